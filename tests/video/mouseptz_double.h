/*
 * Gives the PaneMousePtz methods empty bodies or neutral results, so that a derived double
 * overrides just the calls it watches.
 */
#pragma once
// A mouse PTZ manager that does nothing; test doubles override what they watch.

#include "video/pane_mouseptz.h"

#include <QCursor>
#include <QObject>
#include <QRect>

namespace video_test {

class NullMousePtz : public QObject, public PaneMousePtz
{
public:
    // The object is its own QObject, so the pointer lives exactly as long as the double and must
    // not be deleted separately.
    QObject* AsObject() override { return this; }
    void MousePress(int, int) override {}
    void MouseRelease(int, int) override {}
    // Reports false for every move, whatever the position.
    bool MouseMove(int, int) override { return false; }
    void TrackMove(const QPoint&) override {}
    void Wheel(int, int, int) override {}
    QCursor GetCursor(const QPoint&) override { return QCursor(); }
    void SetDoubleClicked() override {}
    void StartCursorTimer() override {}
    void StopCursorTimer() override {}
    void SetPaneIndex(int) override {}
    void SetHwnd(N_HWND) override {}
    void SetPaneRect(const QRect&) override {}
    void SetPaneSize(int, int) override {}
    void UpdateRect() override {}
    void ptzOpenedSlot() override {}
    void ptzClosedSlot() override {}
    // A default QRect is null, with width and height 0.
    QRect GetPaneRect() const override { return QRect(); }
    QRect GetZoomRect() const override { return QRect(); }
    void ResetMouseMode() override {}
};

} // namespace video_test
