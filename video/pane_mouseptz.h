#pragma once
// What a video pane hands to its mouse PTZ manager: mouse and wheel events
// over the video, the pane's index and rectangle, the PTZ panel's open and
// close, the zoom rectangles a snapshot merges, and the reset of the mouse
// mode. The manager itself belongs to the PTZ module; it registers a factory
// here. Without a factory a pane has no manager (VideoPlay::GetPtzManager
// returns null) and leaves mouse PTZ out.

#include "svc/core/beans_core.h"

#include <QPoint>
#include <QRect>

#include <functional>

class QCursor;
class QObject;
class QWidget;
class VideoPlayStatusBean;

class PaneMousePtz
{
public:
    virtual ~PaneMousePtz() = default;

    // The object behind the manager, for owners that connect their PTZ
    // panel to its signals and slots.
    virtual QObject* AsObject() = 0;

    virtual void MousePress(int x, int y) = 0;
    virtual void MouseRelease(int x, int y) = 0;
    // Whether the manager used the move (a drag of the pane is not started then).
    virtual bool MouseMove(int x, int y) = 0;
    virtual void TrackMove(const QPoint& pt) = 0;
    virtual void Wheel(int x, int y, int nDelta) = 0;
    virtual QCursor GetCursor(const QPoint& pt) = 0;
    // Drops the single-click action that a release schedules.
    virtual void SetDoubleClicked() = 0;
    virtual void StartCursorTimer() = 0;
    virtual void StopCursorTimer() = 0;

    virtual void SetPaneIndex(int nPaneIndex) = 0;
    // The pane's video window was re-created under a new handle.
    virtual void SetHwnd(N_HWND hWnd) = 0;
    virtual void SetPaneRect(const QRect& rcPane) = 0;
    virtual void SetPaneSize(int nWidth, int nHeight) = 0;
    // Recomputes the PTZ area after the pane rectangle or the zoom changed.
    virtual void UpdateRect() = 0;

    // The PTZ panel of the grid opened or closed for this pane.
    virtual void ptzOpenedSlot() = 0;
    virtual void ptzClosedSlot() = 0;

    // For the snapshot zoom merge: the pane rectangle and the zoom region
    // shown in it.
    virtual QRect GetPaneRect() const = 0;
    virtual QRect GetZoomRect() const = 0;

    // Leaves the library's mouse mode (fisheye adjustment).
    virtual void ResetMouseMode() = 0;
};

// Builds the manager of one pane from the pane's state record, window handle,
// index and widget; the pane owns (deletes) what it returns.
using PaneMousePtzFactory =
    std::function<PaneMousePtz*(VideoPlayStatusBean* pStatus, N_HWND hWnd, int nPaneIndex, QWidget* pPane)>;

// The registered factory; empty while the PTZ module has not registered one.
// Panes read it when they are built.
inline PaneMousePtzFactory& MousePtzFactory()
{
    static PaneMousePtzFactory s_factory;
    return s_factory;
}
