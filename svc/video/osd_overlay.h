#pragma once
// The OSD preview areas handed over with AvSetOSDAreaRect: drawn over the
// window's picture on the GUI thread. Each shown area with a text gets its
// label at its rectangle's top-left corner and its rectangle the label's
// size, so that the window's owner can hit-test it.

#include "svc/video/beans_video.h"

class QPainter;

class COsdOverlay
{
public:
    // GUI thread. Null areas forget the window.
    static void Set(void* hwnd, COSDArea (*areas)[8]);
    static bool Has(void* hwnd);
    static void Paint(void* hwnd, QPainter& painter);
    static void Reset();
};
