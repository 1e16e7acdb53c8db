#pragma once
// The smart-search area object of the playback page as a video pane sees it:
// the page attaches it to a pane (VideoPlay::SetSmartSearch), the pane hands
// it its state record and window handle, routes mouse events to it while its
// drawing flag is set and tells it the pane rectangle. The pane never owns it.

#include "svc/core/beans_core.h"

#include <QRect>

class VideoPlayStatusBean;

class PaneSmartSearch
{
public:
    virtual ~PaneSmartSearch() = default;

    virtual void SetPane(VideoPlayStatusBean* pStatus, N_HWND hWnd) = 0;
    virtual void SetDrawing(bool bDrawing) = 0;
    virtual bool IsDrawing() const = 0;
    virtual void SetRect(const QRect& rcPane) = 0;

    virtual void MousePress(int x, int y) = 0;
    virtual void MouseMove(int x, int y) = 0;
    virtual void MouseRelease(int x, int y) = 0;
};
