#pragma once
// Decoder local inputs in the store: their limits and how each samples its
// signal (adaptive or a custom resolution with optional timing values).

#include "svc/wall/beans_wall.h"

#include <list>

class CStore;

class CWallInputStore
{
public:
    // ---- pure checks ----
    // The limits of an input (the store keeps none of its own).
    static CChnInCapInfo DefaultInputCap(CHN_ID chnId);
    // 0 or 2, as CServiceManager::VideoWallEditConfig describes.
    static int CheckMode(const CImgInModeInfo& mode, const CChnInCapInfo& cap);
    // The timing of mode's size and rate; false (timing untouched) for a
    // size <= 0 or beyond 16 bits or a rate other than 25/30/50/60.
    static bool DefaultTiming(CImgInModeInfo& mode);

    // ---- store ----
    static int InputCaps(CStore& store, std::list<CChnInCapInfo>& out);
    static int InputModes(CStore& store, std::list<CImgInModeInfo>& out);
    // 8 for a channel that is no local input; 2 for a refused mode.
    static int SetInputMode(CStore& store, const CImgInModeInfo& mode);
};
