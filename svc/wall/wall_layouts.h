#pragma once
// The split layouts a wall decoder offers for its windows.

#include "svc/video/beans_video.h"

#include <list>

// Every built-in layout that a wall window can arrange (0..20 without 5,
// which has no arrangement, and 6, whose window count the library gives as
// the live grid's 4).
inline std::list<tagVideoLayout> WallLayoutItems()
{
    std::list<tagVideoLayout> items;
    for (int layout = 0; layout <= 20; ++layout) {
        if (layout != 5 && layout != 6)
            items.push_back(static_cast<tagVideoLayout>(layout));
    }
    return items;
}
