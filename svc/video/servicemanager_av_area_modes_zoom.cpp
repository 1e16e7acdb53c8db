// Play sessions in native windows: the Av* operations of the facade.

#include "svc/servicemanager.h"

#include "svc/commonutil.h"
#include "svc/audio/voice_talk.h"
#include "svc/session/optable.h"
#include "svc/core/eventroutes.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_sim.h"
#include "svc/core/servicemanager_p.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/store.h"
#include "svc/wall/wallstore.h"
#include "frame_painter.h"
#include "local_file.h"
#include "osd_overlay.h"
#include "play_engine.h"
#include "smart_area.h"
#include "record_store.h"
#include "surface_hub.h"
#include "video_sim.h"
#include "svc/core/filenamepart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QThread>

#include <mutex>
#include "servicemanager_av_p.h"

using namespace servicemanager_av_p;

// ---- area modes, zoom, drawing -------------------------------------------------------

int CServiceManager::AvGetVideoAreaStatus(void* hwnd, tagVideoAreaStatus& status)
{
    // Set before the lookup, so a window without a session reports SVC_ERR_NOT_FOUND together with
    // a defined status.
    status = VIDEOAREA_NORMAL;
    AV_CALL("AvGetVideoAreaStatus");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    status = static_cast<tagVideoAreaStatus>(s.nVideoAreaStatus);
    return SVC_OK;
}

int CServiceManager::AvSetVideoAreaStatus(void* hwnd, tagVideoAreaStatus status)
{
    AV_CALL("AvSetVideoAreaStatus");
    // The check relies on the order of the enum: a mode placed after VIDEOAREA_TRACKING would be
    // refused until this bound moves.
    if (status < VIDEOAREA_NORMAL || status > VIDEOAREA_TRACKING)
        return SVC_ERR_INVALID_PARAM;
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nVideoAreaStatus = status;
        // Going back to normal also drops the digital zoom; every other mode keeps the zoomed area
        // as it is.
        if (status == VIDEOAREA_NORMAL)
            s.rcZoom = QRectF();
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvSetFishEyePtzFixMode(void* hwnd, tagFisheyePlayerPtzMode ptzMode,
                                            tagFisheyePlayerfFixMode fixMode)
{
    AV_CALL("AvSetFishEyePtzFixMode");
    // Both modes are written in one Modify call, so they change as a pair; AvGetFishEyePtzFixMode
    // casts them back from the same two fields.
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nFishPtzMode = ptzMode;
        s.nFishFixMode = fixMode;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvGetFishEyePtzFixMode(void* hwnd, tagFisheyePlayerPtzMode& ptzMode,
                                            tagFisheyePlayerfFixMode& fixMode)
{
    // The caller gets these defaults along with SVC_ERR_NOT_FOUND when the window has no session.
    ptzMode = FISHEYE_PTZ_ORIGINAL;
    fixMode = FISHEYE_FIX_CEILING;
    AV_CALL("AvGetFishEyePtzFixMode");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    ptzMode = static_cast<tagFisheyePlayerPtzMode>(s.nFishPtzMode);
    fixMode = static_cast<tagFisheyePlayerfFixMode>(s.nFishFixMode);
    return SVC_OK;
}

int CServiceManager::AvMoveMouseEvent(void* hwnd, tagMouseMoveMode mode, int x, int delta, QPoint& point)
{
    Q_UNUSED(mode);
    Q_UNUSED(x);
    Q_UNUSED(delta);
    Q_UNUSED(point);
    AV_CALL("AvMoveMouseEvent");
    CPlaySession s;
    return sessionOf(hwnd, s) ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CServiceManager::AvDigitalZoom(void* hwnd, int direction, QRect* rect, int w, int h)
{
    AV_CALL("AvDigitalZoom");
    // Stays null for direction 0, a null rect or an empty one, and storing it below then clears
    // the zoom.
    QRectF zoom;
    if (direction != 0 && rect && !rect->isEmpty()) {
        // The pane size is a divisor, so it is checked only when a rectangle is really converted;
        // a reset works with any w and h.
        if (w <= 0 || h <= 0)
            return SVC_ERR_INVALID_PARAM;
        const QRect r = rect->normalized();
        // Pixels become fractions of the pane: x 160, y 90, 320 by 180 in a 640 by 360 pane gives
        // 0.25, 0.25, 0.5, 0.5. The intersection cuts off what was dragged past the edge, so x 480
        // with width 320 keeps only 0.75 to 1.
        zoom = QRectF(double(r.x()) / w, double(r.y()) / h, double(r.width()) / w, double(r.height()) / h)
                   .intersected(QRectF(0, 0, 1, 1));
    }
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.rcZoom = zoom;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvDigitalZoom(void* hwnd, QRectF area, QRectF pane)
{
    Q_UNUSED(pane);
    AV_CALL("AvDigitalZoom");
    // Here the area already comes in fractions, so no pane size is needed; an area from 0.5 to 1.5
    // is cut to 0.5 to 1.
    const QRectF zoom = area.normalized().intersected(QRectF(0, 0, 1, 1));
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        // An area without extent, or wholly outside the picture, clears the zoom with the same
        // null rectangle that the other overload stores.
        s.rcZoom = zoom.isEmpty() ? QRectF() : zoom;
        return int(SVC_OK);
    }, true);
}

// Unlike AvDigitalZoom this moves the camera itself and leaves the session's rcZoom alone, which
// is why it accepts live sessions only.
int CServiceManager::AvAreaZoom(void* hwnd, int direction, QRect rect, QRect paneRect)
{
    AV_CALL("AvAreaZoom");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (s.eKind != CPlaySession::Live)
        return SVC_ERR_NOT_SUPPORTED;
    // A PTZ camera turns to the area's centre and zooms to it (a drag
    // upward, direction 1, zooms out by the same ratio).
    CChannelBean chn;
    const QRect r = rect.normalized();
    // For a channel that is not found or has no PTZ, or a pane without size, nothing moves and the
    // call still succeeds. The size test also guards the divisions below.
    if (d->store->Channel(s.lChnId, chn) == SVC_OK && chn.bPtz && paneRect.width() > 0 && paneRect.height() > 0) {
        // The centre is taken relative to the pane's corner, so rect and paneRect must share one
        // coordinate system.
        const double cx = double(r.center().x() - paneRect.left()) / paneRect.width();
        const double cy = double(r.center().y() - paneRect.top()) / paneRect.height();
        // A click without extent keeps factor 1: the camera is given a new centre but no zoom
        // ratio. Otherwise the smaller ratio wins, so the whole rectangle stays in view: 200 by
        // 100 in an 800 by 600 pane gives min(4, 6) = 4, or 0.25 for direction 1.
        double factor = 1;
        if (r.width() > 0 && r.height() > 0)
            factor = std::min(double(paneRect.width()) / r.width(), double(paneRect.height()) / r.height());
        CPtzSim::AreaZoom(s.lChnId, cx, cy, direction == 1 ? 1 / factor : factor);
    }
    return SVC_OK;
}

int CServiceManager::AvSetDrawWndSize(void* hwnd, QRect rect, QRect& zoomRect)
{
    zoomRect = QRect();
    AV_CALL("AvSetDrawWndSize");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    // Only the corners are put in order, for a drag up or to the left; the rectangle is neither
    // scaled nor clipped, and the session is not changed.
    zoomRect = rect.normalized();
    return SVC_OK;
}

int CServiceManager::AvSetZoomOutDrawWndSize(void* hwnd, QRect rect, QRect& zoomRect)
{
    zoomRect = QRect();
    AV_CALL("AvSetZoomOutDrawWndSize");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    // Same result as in AvSetDrawWndSize; the zoom-out direction makes no difference to the
    // rectangle.
    zoomRect = rect.normalized();
    return SVC_OK;
}

int CServiceManager::SetDrawClientSize(void* hwnd, QRect rect)
{
    Q_UNUSED(rect);
    AV_CALL("SetDrawClientSize");
    return SVC_OK;
}

int CServiceManager::AvRefreshDisplay(void* hwnd, int w, int h)
{
    Q_UNUSED(w);
    Q_UNUSED(h);
    AV_CALL("AvRefreshDisplay");
    CPlaySession s;
    // The size plays no part; the result tells whether the window has a session.
    return sessionOf(hwnd, s) ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CServiceManager::AvSetSmartAreaStatus(void* hwnd, int on)
{
    AV_CALL("AvSetSmartAreaStatus");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        // Switching off resets the status only while smart area is the current mode, so
        // VIDEOAREA_TRACKING, for example, survives it. The zoom is kept, unlike in
        // AvSetVideoAreaStatus.
        if (on)
            s.nVideoAreaStatus = VIDEOAREA_SMART_AREA;
        else if (s.nVideoAreaStatus == VIDEOAREA_SMART_AREA)
            s.nVideoAreaStatus = VIDEOAREA_NORMAL;
        // The drawing flag follows on in either case, even where the status above was left alone.
        CSmartArea::SetDrawing(hwnd, on != 0);
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvCirSmartPaneCoord(void* hwnd, QRect rect)
{
    AV_CALL("AvCirSmartPaneCoord");
    if (!hwnd)
        return SVC_ERR_INVALID_PARAM;
    // The pane rectangle is filed under the window handle, and no session is looked up first.
    CSmartArea::SetPaneRect(hwnd, rect);
    return SVC_OK;
}

int CServiceManager::AvSetSmartPaneStatus(void* hwnd, int grid[396])
{
    AV_CALL("AvSetSmartPaneStatus");
    if (!hwnd || !grid)
        return SVC_ERR_INVALID_PARAM;
    // The 396 in the signature is not enforced by the language; only a null grid is caught, so the
    // caller must pass a full array.
    CSmartArea::SetGrid(hwnd, grid);
    return SVC_OK;
}

// From another thread only the address of the array is captured, not its contents, so the array
// must still exist when the GUI thread gets to the queued call.
int CServiceManager::AvSetOSDAreaRect(void* hwnd, COSDArea (*areas)[8])
{
    AV_CALL("AvSetOSDAreaRect");
    if (!hwnd)
        return SVC_ERR_INVALID_PARAM;
    // The array is the caller's and lives on its GUI thread.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        COsdOverlay::Set(hwnd, areas);
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), [hwnd, areas] { COsdOverlay::Set(hwnd, areas); },
                                  Qt::QueuedConnection);
    // On the queued path this is returned before the overlay has been set, so success there means
    // only that the request was posted.
    return SVC_OK;
}
