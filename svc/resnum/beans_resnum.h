#pragma once
// Resource numbers of channels, walls and sequences.

#include "svc/core/beans_core.h"

#include <QtGlobal>

// Event codes of group 32 (resource numbers) besides 83 above.
enum {
    EVENT_CHANNEL_NUMBERS_CHANGED = 81,     // channel numbers added, changed or removed
    EVENT_WALL_NUMBERS_CHANGED = 82         // lParam1 the wall
};

// The resource number of one channel stream. nIndex is the entry's key as
// ChnlResGetList reports it (stable while the entry exists); in an add
// request it is only the position and the library writes the key back.
struct CChnlOrderInfo
{
    int nIndex = 0;
    quint32 nResId = 0;         // 1..4294967295, unique among channel numbers
    CHN_ID nChnId = 0;          // the 64-bit channel id
    int nStream = 0;            // 0 main, 1 sub, 2 third
};
