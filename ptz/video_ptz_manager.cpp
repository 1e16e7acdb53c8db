/*
 * Turns presses, moves, releases and wheel notches into service calls, choosing the target by the
 * pane's area status. A press decides between a drag, an event for the player and a camera
 * command; moves carry on from m_ptLast, and the release ends it, partly 200 ms later.
 * UpdateRect() derives m_rcZoom from m_rcPane, so SetPaneRect() has to come first, while
 * SetPaneSize() feeds the relative coordinates. StartCursorTimer() decides whether the mouse
 * steers the camera and runs the timer that ends a wheel zoom.
 */
#include "video_ptz_manager.h"
#include "widgets/pictures/picture_decode.h"

#include "ptz_notice.h"

#include "svc/servicemanager.h"
#include "video/video_playstatusbean.h"

#include <QCursor>
#include <QDateTime>
#include <QMargins>
#include <QPixmap>
#include <QRectF>
#include <QTimer>

#include <cmath>

namespace {

// One clock shared by all managers, built on first use. The reference lets SetClock() replace it
// in place.
std::function<qint64()>& mousePtzClock()
{
    static std::function<qint64()> s_clock;
    return s_clock;
}

qint64 mousePtzNow()
{
    // Calling an empty std::function throws, so the test has to come before the call.
    return mousePtzClock() ? mousePtzClock()() : QDateTime::currentMSecsSinceEpoch();
}

struct CRegion
{
    // Fractions of the pane's width and height, so the table fits a pane of any size.
    double x, y, w, h;
    int cmd;
    const char* cursor;
};

// Tested in this order after the top-right box; the first that holds the point wins.
const CRegion kRegions[] = {
    {0, 0, 0.25, 0.25, PTZ_UP_LEFT, ":/pic/ptz/ptz_leftup.png"},
    {0.25, 0, 0.5, 0.25, PTZ_UP, ":/pic/ptz/ptz_up.png"},
    {0.75, 0, 0.25, 0.25, PTZ_UP_RIGHT, ":/pic/ptz/ptz_rightup.png"},
    {0, 0.25, 0.25, 0.5, PTZ_LEFT, ":/pic/ptz/ptz_left.png"},
    {0, 0.75, 0.25, 0.25, PTZ_DOWN_LEFT, ":/pic/ptz/ptz_leftbottom.png"},
    {0.25, 0.75, 0.5, 0.25, PTZ_DOWN, ":/pic/ptz/ptz_bottom.png"},
    {0.75, 0.75, 0.25, 0.25, PTZ_DOWN_RIGHT, ":/pic/ptz/ptz_rightbottom.png"},
    {0.75, 0.25, 0.25, 0.5, PTZ_RIGHT, ":/pic/ptz/ptz_right.png"},
};

// Containment with the edges included.
bool regionHolds(const QRect& r, int x, int y)
{
    // QRect::contains() would leave out the column at x() + width(). Here neighbours share an edge
    // and the earlier row takes it: in a pane 400 wide, x = 100 at the top belongs to up-left, not
    // to up.
    return x >= r.x() && x <= r.x() + r.width() && y >= r.y() && y <= r.y() + r.height();
}

} // namespace

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* pStatus, N_HWND hWnd)
    : m_pStatus(pStatus)
    , m_hWnd(hWnd)
{
    // A child of this object, so Qt deletes it. It does not run until StartCursorTimer().
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &VideoPtzManager::OnTimeOut);
}

VideoPtzManager::~VideoPtzManager()
{
    m_pTimer->stop();
}

void VideoPtzManager::SetClock(std::function<qint64()> clock)
{
    mousePtzClock() = std::move(clock);
}

CHN_ID VideoPtzManager::ChnId() const
{
    // -1 stands for no channel, also when there is no status object.
    return m_pStatus ? m_pStatus->GetPlayStatus().lChnId : -1;
}

int VideoPtzManager::AreaStatus() const
{
    return m_pStatus ? m_pStatus->GetPlayStatus().nVideoAreaStatus : VIDEOAREA_NORMAL;
}

bool VideoPtzManager::HasNoVideo() const
{
    // A pane with a channel that is not playing yet still counts as having video. A false result
    // also proves m_pStatus non-null, which MousePress() and MouseRelease() rely on.
    return !m_pStatus || (ChnId() == -1 && !m_pStatus->IsPlaying());
}

QRect VideoPtzManager::GetDrawRect() const
{
    // Leaves a border of one pixel on each side: a 400 x 300 pane at (0, 0) gives 398 x 298 at (1,
    // 1).
    return m_rcPane.marginsRemoved(QMargins(1, 1, 1, 1));
}

bool VideoPtzManager::IsFullView() const
{
    // Holds right after UpdateRect(); Wheel() uses it to end zooming out.
    return QRectF(m_rcZoom) == QRectF(GetDrawRect());
}

bool VideoPtzManager::IsAreaSelectMode() const
{
    const int s = AreaStatus();
    // 3D positioning selects an area only while the PTZ panel is open; the other modes do not
    // depend on the panel.
    return (s == VIDEOAREA_3D_POSITION && m_bPtzPanel) || s == VIDEOAREA_DIGITAL_ZOOM || s == VIDEOAREA_SMART_AREA
           || s == VIDEOAREA_DRAG_ZOOM;
}

bool VideoPtzManager::IsPanMode() const
{
    return AreaStatus() == VIDEOAREA_ZOOM_SHOWN;
}

// ---- modes -----------------------------------------------------------------------------

void VideoPtzManager::StartCursorTimer()
{
    // The flag is worked out only here, so a change of capability or area status takes effect at
    // the next call, not at once.
    m_bMousePtz = m_pStatus && (*m_pStatus->GetCapFlags())[PaneCapFlags::PTZ] && AreaStatus() == VIDEOAREA_NORMAL;
    m_pTimer->start(100);
}

void VideoPtzManager::EnterPane()
{
    StartCursorTimer();
}

void VideoPtzManager::StopTimer()
{
    // With the timer stopped nothing would end a running wheel zoom, so the stop command has to be
    // sent below.
    m_pTimer->stop();
    // A wheel zoom does not go on after the pointer left the pane.
    if (m_bWheelZoom)
        StopWheelZoom();
}

void VideoPtzManager::StopWheelZoom()
{
    CServiceManager::GetInstance()->PtzSetCommand(ChnId(), PTZ_ZOOM_STOP);
    m_bWheelZoom = false;
    // With no direction remembered, the next notch sends a zoom command whichever way it turns.
    m_nLastWheelDir = 0;
}

void VideoPtzManager::OnTimeOut()
{
    // The timer ticks every 100 ms, so the stop goes out roughly 400 to 500 ms after the last
    // notch.
    if (m_bWheelZoom && mousePtzNow() - m_nLastWheelMs >= 400)
        StopWheelZoom();
}

void VideoPtzManager::UpdateRect()
{
    m_rcZoom = GetDrawRect();
}

void VideoPtzManager::SetPaneSize(int nWidth, int nHeight)
{
    m_nPaneWidth = nWidth;
    m_nPaneHeight = nHeight;
}

void VideoPtzManager::ResetMouseMode()
{
    if (m_pStatus && m_pStatus->GetPlayStatus().IsPlayerAjust())
        CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEOAREA_NORMAL);
}

// ---- regions ---------------------------------------------------------------------------

int VideoPtzManager::GetRegionCommand(int x, int y) const
{
    // The point counts from the pane's own corner. In a 400 x 400 pane (390, 10) hits the corner
    // box, (360, 50) is up-right and (200, 200) lies in no region, which gives PTZ_STOP. The box
    // has to be tested first because it lies inside the up-right region.
    const int w = m_rcPane.width();
    const int h = m_rcPane.height();
    if (regionHolds(QRect(w - 25, 0, 25, 25), x, y))
        return PTZ_CORNER_BOX;
    for (const CRegion& r : kRegions) {
        const QRect rc(int(r.x * w), int(r.y * h), int(r.w * w), int(r.h * h));
        if (regionHolds(rc, x, y))
            return r.cmd;
    }
    return PTZ_STOP;
}

bool VideoPtzManager::SendRegionCommand(int x, int y)
{
    // The result tells whether a command for a region went out. Outside the centre each call sends
    // the command, also when the region is the same as before.
    const int nCmd = GetRegionCommand(x, y);
    if (nCmd == PTZ_STOP) {
        // Dragged from a direction into the centre: the camera stops.
        if (m_nLastRegionCmd != PTZ_STOP)
            CServiceManager::GetInstance()->PtzSetCommand(ChnId(), PTZ_STOP);
        // Remembering the stop keeps further moves within the centre from sending it again.
        m_nLastRegionCmd = PTZ_STOP;
        return false;
    }
    CServiceManager::GetInstance()->PtzSetCommand(ChnId(), nCmd);
    m_nLastRegionCmd = nCmd;
    return true;
}

QCursor VideoPtzManager::GetCursor(const QPoint& pt)
{
    if (m_bMousePtz) {
        const int nCmd = GetRegionCommand(pt.x(), pt.y());
        // The corner box is not a row of kRegions, so the loop below would not find it.
        if (nCmd == PTZ_CORNER_BOX)
            return QCursor(Qt::ArrowCursor);
        if (nCmd == PTZ_STOP)
            return QCursor(Qt::OpenHandCursor);
        for (const CRegion& r : kRegions) {
            if (r.cmd == nCmd) {
                const QPixmap pix = FilePixmap(QLatin1String(r.cursor));
                // The hot spot is the middle of the picture, so the arrow is centred on the point
                // that selects the region.
                return QCursor(pix, pix.width() / 2, pix.height() / 2);
            }
        }
    }
    const int s = AreaStatus();
    if (s == VIDEOAREA_ZOOM_SHOWN)
        return QCursor(Qt::OpenHandCursor);
    if (s == 1 || s == 2 || (s >= 4 && s <= 9))
        return QCursor(Qt::ArrowCursor);
    return QCursor(m_pStatus && m_pStatus->IsPlaying() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

bool VideoPtzManager::HoverMove(int x, int y)
{
    if (AreaStatus() != VIDEOAREA_TRACKING)
        return false;
    // The move counts as used in tracking mode even if the pane has no size and SendMouseEvent()
    // drops it.
    SendMouseEvent(x, y, 0, MOUSEMODE_MOVE);
    return true;
}

bool VideoPtzManager::ToRelativePoint(const QPoint& pt, QPoint& out) const
{
    out = QPoint(0, 0);
    if (m_nPaneWidth <= 0 || m_nPaneHeight <= 0)
        return false;
    // Clamping keeps a drag that left the pane within 0..10000, and the doubles keep the division
    // from truncating to 0. In a 640 x 480 pane, (160, 500) becomes (2500, 10000).
    const double x = std::max(0, std::min(pt.x(), m_nPaneWidth));
    const double y = std::max(0, std::min(pt.y(), m_nPaneHeight));
    out = QPoint(int(x / m_nPaneWidth * 100 * 100), int(y / m_nPaneHeight * 100 * 100));
    return true;
}

void VideoPtzManager::SendMouseEvent(int x, int y, int nDelta, tagMouseMoveMode eMode)
{
    QPoint pt;
    if (!ToRelativePoint(QPoint(x, y), pt))
        return;
    CServiceManager::GetInstance()->AvMoveMouseEvent(m_hWnd, eMode, 0, nDelta, pt);
}

// ---- press, move, release --------------------------------------------------------------

void VideoPtzManager::MousePress(int x, int y)
{
    m_ptPress = QPoint(x, y);
    // Once SetDoubleClicked() has set this flag, releases start no area action until the next
    // press clears it.
    m_bDoubleClicked = false;
    if (HasNoVideo())
        return;
    if (IsAreaSelectMode() || IsPanMode())
        m_bDrag = true;
    else if (m_pStatus->GetPlayStatus().IsPlayerAjust())
        SendMouseEvent(x, y, 0, MOUSEMODE_PRESS);
    else if (m_bMousePtz)
        SendRegionCommand(x, y);
    // The first pan step is measured from here.
    m_ptLast = QPoint(x, y);
}

bool VideoPtzManager::MouseMove(int x, int y)
{
    bool bUsed = false;
    if (m_bDrag && IsAreaSelectMode()) {
        DrawSelection(QPoint(x, y));
        bUsed = true;
    } else if (m_bDrag && IsPanMode()) {
        PanZoomArea(QPoint(x, y));
        bUsed = true;
    } else if (m_bMousePtz) {
        bUsed = SendRegionCommand(x, y);
    } else if (m_pStatus && m_pStatus->GetPlayStatus().IsPlayerAjust()) {
        SendMouseEvent(x, y, 0, MOUSEMODE_MOVE);
        bUsed = true;
    }
    // Updated after the branches, because PanZoomArea() needs the previous point to get the
    // distance moved.
    m_ptLast = QPoint(x, y);
    return bUsed;
}

void VideoPtzManager::MouseRelease(int x, int y)
{
    m_bDrag = false;
    // A drag that ends outside the pane is cut off at its edge, so the selected area stays inside.
    m_ptRelease = QPoint(std::max(m_rcPane.left(), std::min(x, m_rcPane.right())),
                         std::max(m_rcPane.top(), std::min(y, m_rcPane.bottom())));
    if (m_bMousePtz) {
        m_nLastRegionCmd = PTZ_STOP;
        // A patrol under way is left alone: the stop is sent only when the camera reports that
        // none is running.
        CIpcCruiseStatus oStatus;
        CServiceManager::GetInstance()->PtzGetCruiseStatus(ChnId(), oStatus);
        if (oStatus.bCruising == 0)
            CServiceManager::GetInstance()->PtzSetCommand(ChnId(), PTZ_STOP);
    }
    if (HasNoVideo())
        return;
    if (m_pStatus->GetPlayStatus().IsPlayerAjust()) {
        SendMouseEvent(x, y, 0, MOUSEMODE_RELEASE);
        return;
    }
    if (m_bDoubleClicked)
        return;
    // Passing this object as context makes Qt drop the call if the manager is destroyed within the
    // 200 ms.
    QTimer::singleShot(200, this, &VideoPtzManager::OnMouseReleaseLater);
}

void VideoPtzManager::OnMouseReleaseLater()
{
    tagVideoAreaStatus eStatus = VIDEOAREA_NORMAL;
    if (!PtzCheck(CServiceManager::GetInstance()->AvGetVideoAreaStatus(m_hWnd, eStatus)))
        return;
    // Releasing above the press point gives 1, level or below gives 0. A press at (50, 200)
    // released at (150, 80) gives 1 and the rectangle from (50, 80) to (150, 200).
    const int nDirection = m_ptRelease.y() < m_ptPress.y() ? 1 : 0;
    QRect rc(QPoint(std::min(m_ptPress.x(), m_ptRelease.x()), std::min(m_ptPress.y(), m_ptRelease.y())),
             QPoint(std::max(m_ptPress.x(), m_ptRelease.x()), std::max(m_ptPress.y(), m_ptRelease.y())));
    if (eStatus == VIDEOAREA_DIGITAL_ZOOM) {
        CServiceManager::GetInstance()->AvDigitalZoom(m_hWnd, nDirection, &rc, m_rcPane.width(), m_rcPane.height());
        if (nDirection == 1)
            m_rcZoom = GetDrawRect();
    } else if ((eStatus == VIDEOAREA_3D_POSITION && m_bPtzPanel) || eStatus == VIDEOAREA_TRACK
               || eStatus == VIDEOAREA_DRAG_ZOOM || eStatus == VIDEOAREA_LINK) {
        CServiceManager::GetInstance()->AvAreaZoom(m_hWnd, nDirection, rc, m_rcPane);
    }
}

void VideoPtzManager::DrawSelection(const QPoint& pt)
{
    // Sorting the corners keeps the rectangle valid whichever way the drag goes.
    const QRect rc(QPoint(std::min(m_ptPress.x(), pt.x()), std::min(m_ptPress.y(), pt.y())),
                   QPoint(std::max(m_ptPress.x(), pt.x()), std::max(m_ptPress.y(), pt.y())));
    CServiceManager::GetInstance()->AvSetDrawWndSize(m_hWnd, rc, m_rcZoom);
}

void VideoPtzManager::PanZoomArea(const QPoint& pt)
{
    if (!m_rcPane.contains(pt))
        return;
    const QRect d = GetDrawRect();
    const QRect z = m_rcZoom;
    // A pane without size has nothing to pan.
    if (d.width() <= 0 || d.height() <= 0)
        return;
    // Positive when the pointer moved left or up; the visible part then moves right or down. Each
    // step is cut to the room left on that side, and is 0 at the edge.
    int mx = m_ptLast.x() - pt.x();
    int my = m_ptLast.y() - pt.y();
    if (mx > 0)
        mx = d.right() == z.right() ? 0 : std::min(mx, d.right() - z.right());
    else if (d.left() == z.left())
        mx = 0;
    else if (std::abs(mx) > z.left())
        mx = -z.left();
    if (my > 0)
        my = d.bottom() == z.bottom() ? 0 : std::min(my, d.bottom() - z.bottom());
    else if (d.top() == z.top())
        my = 0;
    else if (std::abs(my) > z.top())
        my = -z.top();
    // Scales the step to the visible part: with z 100 and d 400 wide, a move of 40 pixels shifts
    // it by 10.
    const double sx = double(mx) * z.width() / d.width();
    const double sy = double(my) * z.height() / d.height();
    QRect n;
    n.setLeft(int(z.left() + sx));
    n.setRight(int(z.right() + sx));
    n.setTop(int(z.top() + sy));
    n.setBottom(int(z.bottom() + sy));
    // A step that truncates to the same rectangle needs no call.
    if (n != z) {
        CServiceManager::GetInstance()->AvSetZoomOutDrawWndSize(m_hWnd, n, m_rcZoom);
        CServiceManager::GetInstance()->AvDigitalZoom(m_hWnd, 0, &n, m_rcPane.width(), m_rcPane.height());
    }
}

// ---- wheel -----------------------------------------------------------------------------

void VideoPtzManager::Wheel(int x, int y, int nDelta)
{
    if (!m_pStatus || !m_pStatus->IsPlaying())
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const CPlayStatusBean& st = m_pStatus->GetPlayStatus();
    if (st.IsPlayerAjust()) {
        SendMouseEvent(x, y, nDelta, MOUSEMODE_WHEEL);
        return;
    }
    if (st.IsDigitalZoom()) {
        const QRect d = GetDrawRect();
        pSvc->SetDrawClientSize(m_hWnd, d);
        const int r = d.right();
        const int b = d.bottom();
        const QRect z = m_rcZoom;
        if (nDelta > 0) {
            // The zero tests guard the integer divisions. With r = 399 a width of 20 gives 19 and
            // still zooms in, while 19 gives 21 and stops.
            if (z.width() == 0 || z.height() == 0 || r / z.width() > 20 || b / z.height() > 20)
                return;
            QRect rc;
            // Keeps 80 % of the distance from the pointer to each edge, so the point under the
            // pointer stays put. With x = 100 and r = 400 the new part runs from 20 to 340.
            rc.setLeft(int(x - 0.8 * x));
            rc.setTop(int(y - 0.8 * y));
            rc.setRight(int(x + 0.8 * (r - x)));
            rc.setBottom(int(y + 0.8 * (b - y)));
            pSvc->AvSetDrawWndSize(m_hWnd, rc, m_rcZoom);
            pSvc->AvDigitalZoom(m_hWnd, 0, &rc, m_rcPane.width(), m_rcPane.height());
        } else if (nDelta < 0) {
            if (IsFullView())
                return;
            const double dw = z.width() * 0.25;
            const double dh = z.height() * 0.25;
            double left, right, top, bottom;
            // An edge already at the border cannot give way and would make the divisor below 0, so
            // the left side takes the whole growth.
            if (z.right() == r) {
                left = z.left() - dw;
                right = z.right();
            } else {
                // Splits the growth by the gaps on both sides, so that they close together. With a
                // left gap of 60, a right gap of 30 and a width of 100, k is 2: of the 25 added
                // pixels about 16.7 go left and 8.3 right.
                const double k = std::abs(double(z.left()) / (r - z.right()));
                left = z.left() - dw * k / (1 + k);
                right = z.right() + dw / (1 + k);
            }
            if (z.bottom() == b) {
                top = z.top() - dh;
                bottom = z.bottom();
            } else {
                const double k = std::abs(double(z.top()) / (b - z.bottom()));
                top = z.top() - dh * k / (1 + k);
                bottom = z.bottom() + dh / (1 + k);
            }
            QRect rc;
            rc.setLeft(int(left));
            rc.setTop(int(top));
            rc.setRight(int(right));
            rc.setBottom(int(bottom));
            pSvc->AvSetZoomOutDrawWndSize(m_hWnd, rc, m_rcZoom);
            pSvc->AvDigitalZoom(m_hWnd, 0, &rc, m_rcPane.width(), m_rcPane.height());
        }
        return;
    }
    if (!m_bMousePtz)
        return;
    m_bWheelZoom = true;
    // Renewed by each notch, also one that sends nothing, so OnTimeOut() does not stop the zoom
    // while the wheel keeps turning.
    m_nLastWheelMs = mousePtzNow();
    int nRet = 0;
    // The camera zooms until told to stop, so only the first notch and a change of direction send
    // a command: 120, 120, -120 gives zoom in, nothing, zoom out.
    if (nDelta > 0 && m_nLastWheelDir <= 0) {
        nRet = pSvc->PtzSetCommand(ChnId(), PTZ_ZOOM_IN);
        m_nLastWheelDir = nDelta;
    } else if (nDelta < 0 && m_nLastWheelDir >= 0) {
        nRet = pSvc->PtzSetCommand(ChnId(), PTZ_ZOOM_OUT);
        m_nLastWheelDir = nDelta;
    }
    PtzCheck(nRet);
}

void VideoPtzManager::ResetDisplay(const QRect& rect)
{
    // Stored first, since GetDrawRect() and the region tests work from it.
    m_rcPane = rect;
    if (m_pStatus && m_pStatus->GetPlayStatus().IsDigitalZoom())
        CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEOAREA_NORMAL);
    CServiceManager::GetInstance()->AvDigitalZoom(m_hWnd, QRectF(rect), QRectF(rect));
    CServiceManager::GetInstance()->AvRefreshDisplay(m_hWnd, rect.width(), rect.height());
}
