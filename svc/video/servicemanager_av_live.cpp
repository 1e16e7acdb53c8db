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

// ---- live -------------------------------------------------------------------------

int CServiceManager::AvPlayLive(qint64 chnId, void* hwnd, int stream)
{
    // The outcome is carried on in rc instead of being returned at once, so that a refused call
    // still reaches the branch that closes the window and tells its observer.
    engine().Journal("AvPlayLive", hwnd);
    CServiceManagerPrivate::Call call(*d, "AvPlayLive");
    int rc = call.rc;
    if (rc == SVC_OK && (!hwnd || !validStream(stream)))
        rc = SVC_ERR_INVALID_PARAM;
    CChannelBean chn;
    bool online = false;
    if (rc == SVC_OK)
        rc = videoChannel(*d->store, chnId, chn, online);
    if (rc == SVC_OK)
        rc = SvcRights::SessionScope(*d).RequireChannel(chnId);
    // Must come before Close or Open: the recording's channel, stream and start time are read from
    // the session they replace. It runs for a refused request too, since that also ends the old
    // session.
    if (hwnd && d->store)
        finishLocalRecording(*d, hwnd);
    if (rc != SVC_OK) {
        if (hwnd) {
            engine().Close(hwnd);
            reportError(hwnd, chnId, rc);
        }
        return rc;
    }
    CPlayEngine& e = engine();
    CPlaySession s;
    s.eKind = CPlaySession::Live;
    s.lChnId = chnId;
    s.strChnName = QString::fromStdString(chn.strName);
    s.bPtz = chn.bPtz != 0;
    s.bAutoStream = stream == STREAM_TYPE_AUTO;
    // nStream holds a resolved stream even for an automatic choice; bAutoStream keeps the choice
    // itself.
    s.nStream = stream == STREAM_TYPE_AUTO ? e.ResolveAutoStream(hwnd) : stream;
    s.nLossResetMs = e.NowMs();
    if (!online) {
        // Kept as "live lost" so that the pane retries.
        s.nPlayType = PLAYTYPE_LIVE_LOST;
        // A session exists after this although the method returns an error, so a failing result
        // does not mean that the window is empty.
        e.Open(hwnd, s);
        reportError(hwnd, chnId, ERR_CAMERA_OFFLINE);
        return ERR_CAMERA_OFFLINE;
    }
    s.nPlayType = PLAYTYPE_LIVE;
    const int delay = e.ConnectDelay();
    s.bConnecting = delay > 0;
    // With the clock at 10000 and a delay of 300 the session connects at 10300; with a delay of 0
    // it is live at once.
    s.nConnectAtMs = s.nLossResetMs + delay;
    e.Open(hwnd, s);
    return SVC_OK;
}

int CServiceManager::AvRealPlayChangeStream(void* hwnd, int stream)
{
    AV_CALL("AvRealPlayChangeStream");
    if (!validStream(stream))
        return SVC_ERR_INVALID_PARAM;
    const int resolved = stream == STREAM_TYPE_AUTO ? engine().ResolveAutoStream(hwnd) : stream;
    // The session is changed in place, so a local recording keeps running and its file later takes
    // the stream in force when it ends.
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        if (s.eKind != CPlaySession::Live)
            return int(SVC_ERR_NOT_SUPPORTED);
        s.nStream = resolved;
        s.bAutoStream = stream == STREAM_TYPE_AUTO;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvStopPlay(void* hwnd)
{
    AV_CALL("AvStopPlay");
    // The overlay is touched on the GUI thread alone. From another thread its removal is queued,
    // so it may still be set when this method returns.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        COsdOverlay::Set(hwnd, nullptr);
    else if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [hwnd] { COsdOverlay::Set(hwnd, nullptr); },
                                  Qt::QueuedConnection);
    finishLocalRecording(*d, hwnd);
    engine().Close(hwnd);
    return SVC_OK;
}
