#pragma once
// Turns the mouse on one video pane into PTZ commands (regions and wheel),
// digital zoom steps, panning of a zoomed picture and area selections, and
// chooses the pane's pointer. Draws nothing: the service draws into the
// pane's window.

#include "svc/ptz/beans_ptz.h"
#include "svc/video/beans_video.h"
#include "video/pane_mouseptz.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QTimer;
class VideoPlayStatusBean;

class VideoPtzManager : public QObject, public PaneMousePtz
{
    Q_OBJECT
public:
    VideoPtzManager(VideoPlayStatusBean* pStatus, N_HWND hWnd);
    ~VideoPtzManager() override;

    // The clock (ms) of the wheel's stop delay; null restores the system clock.
    static void SetClock(std::function<qint64()> clock);

    // The command (tagPtzCmd) of the region under (x, y); 0x0908 in the centre.
    int GetRegionCommand(int x, int y) const;
    // Hundredths of a percent (0..10000) of the point in the pane; false
    // (and (0, 0)) for a pane without size.
    bool ToRelativePoint(const QPoint& pt, QPoint& out) const;
    void ResetDisplay(const QRect& rect);
    void EnterPane();
    void StopTimer();
    bool HoverMove(int x, int y);
    bool IsMousePtz() const { return m_bMousePtz; }
    bool IsPtzPanelOpen() const { return m_bPtzPanel; }

    // PaneMousePtz
    QObject* AsObject() override { return this; }
    void MousePress(int x, int y) override;
    void MouseRelease(int x, int y) override;
    bool MouseMove(int x, int y) override;
    void TrackMove(const QPoint& pt) override { HoverMove(pt.x(), pt.y()); }
    void Wheel(int x, int y, int nDelta) override;
    QCursor GetCursor(const QPoint& pt) override;
    void SetDoubleClicked() override { m_bDoubleClicked = true; }
    void StartCursorTimer() override;
    void StopCursorTimer() override { StopTimer(); }
    void SetPaneIndex(int nPaneIndex) override { m_nPaneIndex = nPaneIndex; }
    void SetHwnd(N_HWND hWnd) override { m_hWnd = hWnd; }
    void SetPaneRect(const QRect& rcPane) override { m_rcPane = rcPane; }
    void SetPaneSize(int nWidth, int nHeight) override;
    void UpdateRect() override;
    void ResetMouseMode() override;
    QRect GetPaneRect() const override { return m_rcPane; }
    QRect GetZoomRect() const override { return m_rcZoom; }

public slots:
    void OnTimeOut();
    void OnMouseReleaseLater();
    void ptzOpenedSlot() override { m_bPtzPanel = true; }
    void ptzClosedSlot() override { m_bPtzPanel = false; }

private:
    bool SendRegionCommand(int x, int y);
    void SendMouseEvent(int x, int y, int nDelta, tagMouseMoveMode eMode);
    QRect GetDrawRect() const;
    bool IsFullView() const;
    bool IsAreaSelectMode() const;
    bool IsPanMode() const;
    bool HasNoVideo() const;
    int AreaStatus() const;
    CHN_ID ChnId() const;
    void DrawSelection(const QPoint& pt);
    void PanZoomArea(const QPoint& pt);
    void StopWheelZoom();

    VideoPlayStatusBean* m_pStatus = nullptr;
    N_HWND m_hWnd = nullptr;
    int m_nPaneIndex = 0;
    bool m_bDoubleClicked = false;
    bool m_bWheelZoom = false;
    bool m_bPtzPanel = false;
    bool m_bMousePtz = false;
    bool m_bDrag = false;
    int m_nLastRegionCmd = PTZ_STOP;    // the region command the press or last move sent
    QTimer* m_pTimer = nullptr;
    qint64 m_nLastWheelMs = 0;
    QRect m_rcPane;
    QRect m_rcZoom;
    QPoint m_ptPress;
    QPoint m_ptRelease;
    QPoint m_ptLast;
    int m_nPaneWidth = 0;
    int m_nPaneHeight = 0;
    int m_nLastWheelDir = 0;
};
