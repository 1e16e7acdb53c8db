#pragma once
// A patrol route for the PTZ tests: its points visit the presets in order,
// each with the same pause.

#include "svc/ptz/beans_ptz.h"

#include <initializer_list>

namespace ptz_test {

inline CCruiseBean MakeRoute(int no, const char* name, std::initializer_list<int> presets, int pause = 5)
{
    CCruiseBean c;
    c.nRouteNo = no;
    c.strName = name;
    int i = 0;
    for (int p : presets) {
        CTrackBean t;
        t.nIndex = i++;
        t.nPresetNo = p;
        t.nPauseTime = pause;
        c.lstTrack.push_back(t);
    }
    return c;
}

} // namespace ptz_test
