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

#define AV_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_av", __LINE__, text)

namespace {

enum {
    ERR_CAMERA_OFFLINE = 2020,      // "Camera offline."
    ERR_RECORD_OPENED = 2075,       // "Recording already opened."
    ERR_SNAPSHOT_FAILED = 2078,     // "Single snapshot failed."
    ERR_NO_RECORDING = 5,           // nothing recorded in the span
    ERR_MEDIA_NOT_READY = 5064,     // "Media stream not ready."
    ERR_WRITE_FILE = 8010           // "Failed to write file."
};

CPlayEngine& engine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        CPlayEngine::Instance().SetSurfaceListener([](void* hwnd, bool open) {
            if (CSurfaceHub* hub = CSurfaceHub::Instance()) {
                if (open)
                    hub->SessionOpened(hwnd);
                else
                    hub->SessionClosed(hwnd);
            }
        });
    });
    return CPlayEngine::Instance();
}

bool validStream(int stream)
{
    return stream == 0 || stream == 1 || stream == 2 || stream == STREAM_TYPE_AUTO;
}

// The channel, whether it is a video channel and whether it is online.
int videoChannel(CStore& store, CHN_ID chnId, CChannelBean& chn, bool& online)
{
    online = false;
    if (store.Channel(chnId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NO_CAMERA;
    const int forced = CVideoSim::ChannelOnline(chnId);
    if (forced >= 0) {
        online = forced == 1;
    } else {
        CDeviceBean dev;
        online = chn.nStatus == 1 && store.Device(chn.nDevId, dev) == SVC_OK && dev.nStatus == 1;
    }
    return SVC_OK;
}

// Tells the window's observer about a failure; the callers of live play
// learn the outcome only from the window's notices.
void reportError(void* hwnd, CHN_ID chnId, int code)
{
    engine().Publish(hwnd, CEventBean(EVENT_PLAY_ERROR, chnId, code, 0));
}

// A stored settings record, read while a call holds the service.
template <typename T>
bool settingsRecord(CServiceManagerPrivate& d, int type, T& rec)
{
    return d.store && CSettingsRecords::Get(d.store.get(), type, &rec, &typeid(T)) == SVC_OK;
}

// The folder of a settings record made ready for writing: empty when it
// cannot be created.
QString readyFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return QString();
    QString dir = QDir::cleanPath(folder);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        return QString();
    return dir;
}

// Ends a running local recording of the window: writes its file, files it
// as a local recording and sends code 72 with the file's path. 0 also when
// none was running; 8010 when the file cannot be written.
int finishLocalRecording(CServiceManagerPrivate& d, void* hwnd)
{
    CPlayEngine& e = engine();
    const qint64 now = e.NowMs();
    const qint64 wall = e.WallMs();
    CLocalFileInfo info;
    QString dir;
    QString ext;
    bool was = false;
    e.Modify(hwnd, [&](CPlaySession& s) {
        if (!s.bLocalRecord)
            return 1;
        was = true;
        const qint64 endMs = s.PictureMs(now, wall);
        info.lChnId = s.lChnId;
        info.strName = s.strChnName;
        info.nStream = s.nStream;
        info.nBegin = qMin(s.nLocalRecStartMs, endMs) / 1000;
        info.nEnd = qMax(s.nLocalRecStartMs, endMs) / 1000;
        dir = s.strLocalRecDir;
        ext = s.strLocalRecExt;
        s.bLocalRecord = false;
        s.strLocalRecDir.clear();
        s.strLocalRecExt.clear();
        return 0;
    }, true);
    if (!was)
        return SVC_OK;
    // The folder may have gone since the start.
    const QString folder = readyFolder(dir);
    const QString path =
        folder + QStringLiteral("%1_%2.%3").arg(ChannelFilePart(info.strName, info.lChnId)).arg(info.nBegin).arg(ext);
    qint64 size = 0;
    if (folder.isEmpty() || CLocalFile::Write(path, info, &size) != SVC_OK) {
        AV_LOG(4, QStringLiteral("Cannot write the local recording %1").arg(path));
        return ERR_WRITE_FILE;
    }
    if (d.store) {
        CRecordBean rec;
        rec.lChnId = info.lChnId;
        rec.nStartTime = info.nBegin;
        rec.nEndTime = info.nEnd;
        rec.nRecordSrc = RECSRC_LOCAL;
        rec.strFileName = path.toStdString();
        rec.nFileSize = size;
        CRecordStore::AddLocalRecording(*d.store, rec);
    }
    auto text = std::make_shared<QString>(path);
    d.bus.Publish(CEventBean(72, info.lChnId, reinterpret_cast<qint64>(text.get()), 0),
                  CEventRoutes::GroupsFor(72, EVENT_GROUP_LIVE), text);
    return SVC_OK;
}

// The segments of a span in a source: those handed in, else the stored ones.
bool spanHasRecording(CStore& store, const CVideoRecordParam& p, N_TIME_T now)
{
    for (const CRecordBean& r : p.lstRecord) {
        if (r.nEndTime >= p.nBeginTime && r.nStartTime <= p.nEndTime)
            return true;
    }
    std::list<CRecordBean> found;
    CRecordStore::Search(store, p.lChnId, p.nRecordSrc, p.nRecordType ? p.nRecordType : RECTYPE_ALL, p.nBeginTime,
                         p.nEndTime, now, found);
    return !found.empty();
}

N_TIME_T wallSecs()
{
    return engine().WallMs() / 1000;
}

// Opens a recorded session (recording or transfer) after the checks.
int openRecorded(CServiceManagerPrivate& d, void* hwnd, const CVideoRecordParam& p, CPlaySession::Kind kind)
{
    if (!hwnd || p.nEndTime < p.nBeginTime || p.nRecordSrc == RECSRC_NONE)
        return SVC_ERR_INVALID_PARAM;
    CChannelBean chn;
    bool online = false;
    int rc = videoChannel(*d.store, p.lChnId, chn, online);
    if (rc == SVC_OK)
        rc = CVideoSim::SourceFailure(p.nRecordSrc);
    if (rc == SVC_OK && !spanHasRecording(*d.store, p, wallSecs()))
        rc = ERR_NO_RECORDING;
    finishLocalRecording(d, hwnd);
    if (rc != SVC_OK) {
        engine().Close(hwnd);
        reportError(hwnd, p.lChnId, rc);
        return rc;
    }
    CPlayEngine& e = engine();
    CPlaySession s;
    s.eKind = kind;
    s.lChnId = p.lChnId;
    s.strChnName = QString::fromStdString(chn.strName);
    s.nStream = 0;
    s.nPlayType = PLAYTYPE_RECORD;
    s.nSpeed = PBSPEED_F_1;
    s.nSpanBegin = p.nBeginTime;
    s.nSpanEnd = p.nEndTime;
    const N_TIME_T start = p.nStartTime ? qBound(p.nBeginTime, p.nStartTime, p.nEndTime) : p.nBeginTime;
    s.nAnchorMediaMs = start * 1000;
    s.nAnchorClockMs = e.NowMs();
    s.nRecordSrc = p.nRecordSrc;
    s.nRecordType = p.nRecordType;
    s.nRunKey = p.nRunKey;
    s.bSmart = p.nSmart != 0;
    s.nLossResetMs = s.nAnchorClockMs;
    e.Open(hwnd, s);
    return SVC_OK;
}

// Runs fn on a recorded session; 4 for a live one, 8 without a session.
int modifyRecorded(void* hwnd, const std::function<int(CPlaySession&, qint64, qint64)>& fn, bool notify = true)
{
    CPlayEngine& e = engine();
    const qint64 now = e.NowMs();
    const qint64 wall = e.WallMs();
    return e.Modify(hwnd, [&](CPlaySession& s) {
        if (!s.IsRecorded())
            return int(SVC_ERR_NOT_SUPPORTED);
        return fn(s, now, wall);
    }, notify);
}

bool sessionOf(void* hwnd, CPlaySession& s)
{
    return engine().Get(hwnd, s);
}

// The picture for snapshots and frame grabs: the last one drawn, else one made now.
QImage currentPicture(void* hwnd, const CPlaySession& s, bool fullSize)
{
    QImage image;
    CSurfaceHub* hub = CSurfaceHub::Instance();
    if (!fullSize && hub && hub->LastFrame(hwnd, image))
        return image;
    CPlayEngine& e = engine();
    const CFrameState state = CFramePainter::StateOf(s, e.NowMs(), e.WallMs());
    QSize size = state.resolution;
    if (!fullSize)
        size = size.scaled(QSize(704, 576), Qt::KeepAspectRatio).boundedTo(size);
    return CFramePainter::Picture(state, size);
}

} // namespace

#define AV_CALL(name)             \
    engine().Journal(name, hwnd); \
    SVC_CALL(name)

// ---- screens ----------------------------------------------------------------------

void CServiceManager::AvSetScreenWnd(int screen, void* hwnds[64])
{
    engine().SetScreenWnds(screen, hwnds, 64);
}

int CServiceManager::AvSetLayout(int screen, tagVideoLayout layout)
{
    void* hwnd = nullptr;
    AV_CALL("AvSetLayout");
    if (layout < 0 || layout > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    engine().SetLayout(screen, layout);
    return SVC_OK;
}

int CServiceManager::SetLastScreenState(int screen, tagVideoLayout layout, qint64 viewId)
{
    void* hwnd = nullptr;
    AV_CALL("SetLastScreenState");
    if (layout < 0 || layout > VLAYOUT_CUSTOM_LAST)
        return SVC_ERR_INVALID_PARAM;
    engine().SetLastScreenState(screen, layout, viewId);
    return SVC_OK;
}

int CServiceManager::GetLastScreenState(int screen, tagVideoLayout& layout, qint64& viewId)
{
    void* hwnd = nullptr;
    AV_CALL("GetLastScreenState");
    int l = 0;
    qint64 v = 0;
    if (!engine().LastScreenState(screen, l, v))
        return SVC_ERR_NOT_FOUND;       // the caller's presets stay
    layout = static_cast<tagVideoLayout>(l);
    viewId = v;
    return SVC_OK;
}

// ---- notices and windows -----------------------------------------------------------

void CServiceManager::AttachVideoPlayEvent(IObserver<CEventBean>* pObserver, void* hwnd)
{
    engine().Attach(pObserver, hwnd);
}

void CServiceManager::DetachVideoPlayEvent(void* hwnd)
{
    engine().Detach(hwnd);
}

void CServiceManager::DetachPlayCtrl(void* hwnd)
{
    engine().Journal("DetachPlayCtrl", hwnd);
    finishLocalRecording(*d, hwnd);
    // Removes the surface before returning when called on the GUI thread.
    engine().Forget(hwnd);
}

// ---- live -------------------------------------------------------------------------

int CServiceManager::AvPlayLive(qint64 chnId, void* hwnd, int stream)
{
    engine().Journal("AvPlayLive", hwnd);
    CServiceManagerPrivate::Call call(*d, "AvPlayLive");
    int rc = call.rc;
    if (rc == SVC_OK && (!hwnd || !validStream(stream)))
        rc = SVC_ERR_INVALID_PARAM;
    CChannelBean chn;
    bool online = false;
    if (rc == SVC_OK)
        rc = videoChannel(*d->store, chnId, chn, online);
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
    s.bAutoStream = stream == 10;
    s.nStream = stream == 10 ? e.ResolveAutoStream(hwnd) : stream;
    s.nLossResetMs = e.NowMs();
    if (!online) {
        // Kept as "live lost" so that the pane retries.
        s.nPlayType = PLAYTYPE_LIVE_LOST;
        e.Open(hwnd, s);
        reportError(hwnd, chnId, ERR_CAMERA_OFFLINE);
        return ERR_CAMERA_OFFLINE;
    }
    s.nPlayType = PLAYTYPE_LIVE;
    const int delay = e.ConnectDelay();
    s.bConnecting = delay > 0;
    s.nConnectAtMs = s.nLossResetMs + delay;
    e.Open(hwnd, s);
    return SVC_OK;
}

int CServiceManager::AvRealPlayChangeStream(void* hwnd, int stream)
{
    AV_CALL("AvRealPlayChangeStream");
    if (!validStream(stream))
        return SVC_ERR_INVALID_PARAM;
    const int resolved = stream == 10 ? engine().ResolveAutoStream(hwnd) : stream;
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        if (s.eKind != CPlaySession::Live)
            return int(SVC_ERR_NOT_SUPPORTED);
        s.nStream = resolved;
        s.bAutoStream = stream == 10;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvStopPlay(void* hwnd)
{
    AV_CALL("AvStopPlay");
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        COsdOverlay::Set(hwnd, nullptr);
    else if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [hwnd] { COsdOverlay::Set(hwnd, nullptr); },
                                  Qt::QueuedConnection);
    finishLocalRecording(*d, hwnd);
    engine().Close(hwnd);
    return SVC_OK;
}

// ---- recorded sessions ------------------------------------------------------------

int CServiceManager::AvRecordPlay(void* hwnd, CVideoRecordParam& param)
{
    AV_CALL("AvRecordPlay");
    return openRecorded(*d, hwnd, param, CPlaySession::Record);
}

int CServiceManager::AvPlayTransByTime(void* hwnd, qint64 chnId, N_TIME_T begin, N_TIME_T end, tagRecordSrc src,
                                       unsigned session)
{
    Q_UNUSED(session);
    AV_CALL("AvPlayTransByTime");
    CVideoRecordParam p;
    p.lChnId = chnId;
    p.nBeginTime = begin;
    p.nEndTime = end;
    p.nStartTime = begin;
    p.nRecordSrc = src;
    p.nRecordType = RECTYPE_ALL;
    return openRecorded(*d, hwnd, p, CPlaySession::Transfer);
}

int CServiceManager::AvPlayTransByWnd(void* hwnd, qint64 wallId, int wndId, int subWnd, unsigned& out)
{
    // hwnd is a native window id (an X11 window on Linux): only a key of the
    // play engine, never read through.
    AV_CALL("AvPlayTransByWnd");
    CVideoWallSceneWndBean wnd;
    int rc = CWallStore::Window(*d->store, wallId, wndId, wnd);
    if (rc != SVC_OK)
        return rc;
    if (subWnd < 0 || subWnd >= CWallStore::SubWindowCount(*d->store, wnd.m_nLayout))
        return SVC_ERR_INVALID_PARAM;
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.eKind != CPlaySession::Live || s.nPlayType != PLAYTYPE_LIVE)
        return SVC_ERR_NOT_FOUND;
    // The sub-window takes the session's channel and stream live, checked and
    // stored as any live request (decoder online, channel, alarm-linked live).
    CVideoWallLiveParam param;
    param.lWallId = wallId;
    param.nWndId = wndId;
    param.nSubWndId = subWnd;
    param.lChnId = s.lChnId;
    param.nStream = s.nStream;
    param.nPlayType = WALL_PLAY_LIVE;
    // Not through VideoWallRealPlay: the service is held already, and a
    // second hold waits behind a stop that waits for this one.
    bool changed = false;
    rc = CWallStore::RealPlay(*d->store, param, changed);
    if (changed)
        d->EmitWnds(wallId, {wndId}, WALL_EVENT_CHANGED);
    if (rc != SVC_OK)
        return LogSubWndResult(rc, "servicemanager_av", __LINE__, "AvPlayTransByWnd", wallId, wndId, subWnd);
    out = s.nId;
    return SVC_OK;
}

int CServiceManager::AvGetPlaySessioID(void* hwnd, unsigned& session)
{
    session = 0;
    AV_CALL("AvGetPlaySessioID");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    session = s.nId;
    return SVC_OK;
}

int CServiceManager::AvFilePlay(void* hwnd, const QString& path)
{
    AV_CALL("AvFilePlay");
    if (!hwnd)
        return SVC_ERR_INVALID_PARAM;
    CLocalFileInfo info;
    if (int rc = CLocalFile::Read(path, info))
        return rc;
    finishLocalRecording(*d, hwnd);
    CPlayEngine& e = engine();
    CPlaySession s;
    s.eKind = CPlaySession::File;
    s.lChnId = info.lChnId;
    s.strChnName = info.strName;
    s.nStream = info.nStream;
    s.nPlayType = PLAYTYPE_RECORD_SPEED;
    s.nSpeed = PBSPEED_F_1;
    s.nSpanBegin = 0;
    s.nSpanEnd = qMax<N_TIME_T>(1, info.nEnd - info.nBegin);
    s.nFileOrigin = info.nBegin;
    s.nAnchorMediaMs = 0;
    s.nAnchorClockMs = e.NowMs();
    s.nRecordSrc = RECSRC_LOCAL;
    s.strFilePath = path;
    s.nLossResetMs = s.nAnchorClockMs;
    e.Open(hwnd, s);
    return SVC_OK;
}

int CServiceManager::AvGetFileTime(void* hwnd, int& length)
{
    length = 0;
    AV_CALL("AvGetFileTime");
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.eKind != CPlaySession::File)
        return SVC_ERR_NOT_FOUND;
    length = static_cast<int>(s.nSpanEnd);
    return SVC_OK;
}

int CServiceManager::AvPausePlay(void* hwnd, int pause)
{
    AV_CALL("AvPausePlay");
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64 wall) {
        s.Anchor(now, wall);
        s.bPaused = pause != 0;
        return int(SVC_OK);
    });
}

int CServiceManager::AvSpeedPlay(void* hwnd, tagPlaybackSpeed speed)
{
    AV_CALL("AvSpeedPlay");
    if (CCommonUtil::GetPlaybackSpeedMagnification(speed) <= 0)
        return SVC_ERR_INVALID_PARAM;
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64 wall) {
        s.Anchor(now, wall);
        s.nSpeed = speed;
        // A speed also resumes a paused session.
        s.bPaused = false;
        if (s.bEnded) {
            const bool atEnd = s.IsForward() ? s.nAnchorMediaMs >= s.nSpanEnd * 1000 + 999
                                             : s.nAnchorMediaMs <= s.nSpanBegin * 1000;
            s.bEnded = atEnd;
        }
        return int(SVC_OK);
    });
}

int CServiceManager::AvGetPlaySpeed(void* hwnd, tagPlaybackSpeed& speed)
{
    speed = PBSPEED_NONE;
    AV_CALL("AvGetPlaySpeed");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (!s.IsRecorded())
        return SVC_ERR_NOT_SUPPORTED;
    speed = static_cast<tagPlaybackSpeed>(s.nSpeed);
    return SVC_OK;
}

int CServiceManager::AvSetPlayTime(void* hwnd, N_TIME_T time)
{
    AV_CALL("AvSetPlayTime");
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64) {
        if (time < s.nSpanBegin || time > s.nSpanEnd)
            return int(SVC_ERR_INVALID_PARAM);
        s.nAnchorMediaMs = time * 1000;
        s.nAnchorClockMs = now;
        s.bEnded = false;
        return int(SVC_OK);
    });
}

int CServiceManager::AvGetPlayTime(void* hwnd, N_TIME_T& time)
{
    time = 0;
    AV_CALL("AvGetPlayTime");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    CPlayEngine& e = engine();
    time = s.MediaMs(e.NowMs(), e.WallMs()) / 1000;
    return SVC_OK;
}

int CServiceManager::AvSetPlayTimeMs(void* hwnd, qint64 ms)
{
    AV_CALL("AvSetPlayTimeMs");
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64) {
        if (ms < s.nSpanBegin * 1000 || ms > s.nSpanEnd * 1000 + 999)
            return int(SVC_ERR_INVALID_PARAM);
        s.nAnchorMediaMs = ms;
        s.nAnchorClockMs = now;
        s.bEnded = false;
        return int(SVC_OK);
    });
}

int CServiceManager::AvGetPlayTimeMs(void* hwnd, qint64& ms)
{
    ms = 0;
    AV_CALL("AvGetPlayTimeMs");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    CPlayEngine& e = engine();
    ms = s.MediaMs(e.NowMs(), e.WallMs());
    return SVC_OK;
}

static int stepFrame(void* hwnd, int direction)
{
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64 wall) {
        s.Anchor(now, wall);
        s.bPaused = true;
        s.nAnchorMediaMs = qBound(s.nSpanBegin * 1000, s.nAnchorMediaMs + direction * 40, s.nSpanEnd * 1000 + 999);
        s.bEnded = false;
        return int(SVC_OK);
    });
}

int CServiceManager::AvStepBack(void* hwnd)
{
    AV_CALL("AvStepBack");
    return stepFrame(hwnd, -1);
}

int CServiceManager::AvStepForward(void* hwnd)
{
    AV_CALL("AvStepForward");
    return stepFrame(hwnd, 1);
}

int CServiceManager::AvGetPlaySrc(void* hwnd, tagRecordSrc& src)
{
    src = RECSRC_NONE;
    AV_CALL("AvGetPlaySrc");
    CPlaySession s;
    if (!sessionOf(hwnd, s) || !s.IsRecorded())
        return SVC_ERR_NOT_FOUND;
    src = static_cast<tagRecordSrc>(s.nRecordSrc);
    return SVC_OK;
}

void CServiceManager::AvOnReportEvent(void* hwnd, CEventBean* pEvent)
{
    engine().Journal("AvOnReportEvent", hwnd);
    CServiceManagerPrivate::Call call(*d, "AvOnReportEvent");
    if (call.rc || !pEvent || (pEvent->nType != EVENT_PLAY_SPAN_END && pEvent->nType != EVENT_PLAY_END))
        return;
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.eKind != CPlaySession::Record || !s.bEnded)
        return;
    // Replay from the next run of the same day, in the playing direction.
    const bool forward = s.IsForward();
    const QDate day = QDateTime::fromSecsSinceEpoch(forward ? s.nSpanEnd : s.nSpanBegin).date();
    const N_TIME_T dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T dayEnd = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1;
    std::list<CRecordBean> segs;
    if (CRecordStore::Search(*d->store, s.lChnId, s.nRecordSrc, RECTYPE_ALL, dayStart, dayEnd, wallSecs(), segs))
        return;
    N_TIME_T at = -1;
    if (forward) {
        for (const CRecordBean& r : segs) {
            if (r.nStartTime > s.nSpanEnd && r.nRecordType != RECTYPE_SMART) {
                at = r.nStartTime;
                break;
            }
        }
    } else {
        for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
            if (it->nEndTime < s.nSpanBegin && it->nRecordType != RECTYPE_SMART) {
                at = it->nEndTime;
                break;
            }
        }
    }
    if (at >= 0)
        engine().Publish(hwnd, CEventBean(EVENT_PLAY_REPLAY, s.lChnId, 0, at));
}

// ---- status -------------------------------------------------------------------------

int CServiceManager::AvPlayGetStatus(void* hwnd, CPlayStatusBean& status)
{
    status = CPlayStatusBean();
    AV_CALL("AvPlayGetStatus");
    CPlaySession s;
    if (sessionOf(hwnd, s))
        status = s.Status();
    return SVC_OK;
}

int CServiceManager::AvPlayGetCapability(void* hwnd, unsigned* caps)
{
    if (caps)
        *caps = 0;
    AV_CALL("AvPlayGetCapability");
    if (!caps)
        return SVC_ERR_INVALID_PARAM;
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.nPlayType == PLAYTYPE_NONE)
        return SVC_OK;
    CChannelBean chn;
    bool online = false;
    const bool known = videoChannel(*d->store, s.lChnId, chn, online) == SVC_OK;
    unsigned bits = AVCAP_SNAPSHOT | AVCAP_DIGITAL_ZOOM | AVCAP_LOCAL_RECORD;
    if (s.eKind == CPlaySession::Live) {
        bits |= AVCAP_INSTANT_PLAYBACK | AVCAP_CENTRAL_RECORD | AVCAP_VIDEO_SETTINGS | AVCAP_ALARM_OUT;
        if (known && chn.bPtz)
            bits |= AVCAP_PTZ | AVCAP_LINK | AVCAP_TRACKING;
        if (known && (chn.ulAbility & 0x200))
            bits |= AVCAP_INTERCOM;
    } else {
        bits |= AVCAP_CLIP;
    }
    if (known && (chn.ulAbility & 0x200))
        bits |= AVCAP_SOUND;
    if (known && chn.bFishEye)
        bits |= AVCAP_FISHEYE;
    *caps = bits;
    return SVC_OK;
}

int CServiceManager::AvSetPlayAreaRect(void* hwnd, QRect rect)
{
    AV_CALL("AvSetPlayAreaRect");
    const int rc = engine().Modify(hwnd, [&](CPlaySession& s) {
        s.rcArea = rect.normalized();
        return int(SVC_OK);
    }, false);
    return rc == SVC_ERR_NOT_FOUND ? SVC_OK : rc;
}

int CServiceManager::AvSetRenderScale(void* hwnd, int keepRatio)
{
    AV_CALL("AvSetRenderScale");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nDisplayRatio = keepRatio ? 1 : 0;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvSetIvaState(void* hwnd, int show)
{
    AV_CALL("AvSetIvaState");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.bIvaShow = show != 0;
        return int(SVC_OK);
    }, true);
}

// ---- snapshots, local and central recording ------------------------------------------

int CServiceManager::AvSnapshot(void* hwnd, int manual, QString& file)
{
    Q_UNUSED(manual);
    file.clear();
    AV_CALL("AvSnapshot");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting)
        return ERR_MEDIA_NOT_READY;
    // Folder and format of the stored snapshot settings.
    CSnapshotParam cfg;
    if (!settingsRecord(*d, SYSCFG_SNAPSHOT, cfg))
        return ERR_SNAPSHOT_FAILED;
    const QString dir = readyFolder(cfg.strSavePath);
    if (dir.isEmpty()) {
        AV_LOG(4, QStringLiteral("Cannot create the snapshot folder %1").arg(cfg.strSavePath));
        return ERR_SNAPSHOT_FAILED;
    }
    const QString format = cfg.nPicFormat == 0 ? QStringLiteral("bmp") : QStringLiteral("jpg");
    const QImage picture = currentPicture(hwnd, s, true);
    const qint64 shown = s.PictureMs(engine().NowMs(), engine().WallMs());
    const QString base = ChannelFilePart(s.strChnName, s.lChnId) + QLatin1Char('_')
                         + QDateTime::fromMSecsSinceEpoch(shown).toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString path = dir + QStringLiteral("%1.%2").arg(base, format);
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir + QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(format);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, format == QLatin1String("bmp") ? "BMP" : "JPG", 90)
        || !out.commit()) {
        AV_LOG(4, QStringLiteral("Cannot write the snapshot %1").arg(path));
        return ERR_SNAPSHOT_FAILED;
    }
    file = QDir::cleanPath(path);
    return SVC_OK;
}

int CServiceManager::AvStartRecord(void* hwnd)
{
    AV_CALL("AvStartRecord");
    CPlaySession current;
    if (!sessionOf(hwnd, current))
        return SVC_ERR_NOT_FOUND;
    // Folder and format of the stored recording settings, checked now so a
    // recording that cannot be written is refused at its start.
    CRecordCfgParam cfg;
    if (!settingsRecord(*d, SYSCFG_RECORD, cfg))
        return ERR_WRITE_FILE;
    const QString dir = readyFolder(cfg.strLocalRecPath);
    if (dir.isEmpty()) {
        AV_LOG(4, QStringLiteral("Cannot create the local recording folder %1").arg(cfg.strLocalRecPath));
        return ERR_WRITE_FILE;
    }
    const QString ext = cfg.nLocalRecFormat == 3 ? QStringLiteral("avi") : QStringLiteral("mp4");
    CPlayEngine& e = engine();
    const qint64 now = e.NowMs();
    const qint64 wall = e.WallMs();
    return e.Modify(hwnd, [&](CPlaySession& s) {
        if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting)
            return int(ERR_MEDIA_NOT_READY);
        if (s.bLocalRecord)
            return int(ERR_RECORD_OPENED);
        s.bLocalRecord = true;
        s.nLocalRecStartMs = s.PictureMs(now, wall);
        s.strLocalRecDir = dir;
        s.strLocalRecExt = ext;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvStopRecord(void* hwnd)
{
    AV_CALL("AvStopRecord");
    CPlaySession s;
    if (!sessionOf(hwnd, s) || !s.bLocalRecord)
        return SVC_ERR_NOT_FOUND;
    return finishLocalRecording(*d, hwnd);
}

int CServiceManager::QueryCpuUtilization(int* percent)
{
    void* hwnd = nullptr;
    AV_CALL("QueryCpuUtilization");
    if (!percent)
        return SVC_ERR_INVALID_PARAM;
    *percent = CVideoSim::Cpu();
    return SVC_OK;
}

int CServiceManager::AvStartManualRec(void* hwnd)
{
    AV_CALL("AvStartManualRec");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        if (s.eKind != CPlaySession::Live || s.nPlayType != PLAYTYPE_LIVE)
            return int(SVC_ERR_NOT_SUPPORTED);
        s.bManualRecord = true;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvStopManualRec(void* hwnd)
{
    AV_CALL("AvStopManualRec");
    CHN_ID chnId = 0;
    const int rc = engine().Modify(hwnd, [&](CPlaySession& s) {
        if (!s.bManualRecord)
            return int(SVC_ERR_NOT_FOUND);
        s.bManualRecord = false;
        chnId = s.lChnId;
        return int(SVC_OK);
    }, true);
    if (rc == SVC_OK)
        d->Emit(73, EVENT_GROUP_LIVE, chnId);
    return rc;
}

// ---- area modes, zoom, drawing -------------------------------------------------------

int CServiceManager::AvGetVideoAreaStatus(void* hwnd, tagVideoAreaStatus& status)
{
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
    if (status < VIDEOAREA_NORMAL || status > VIDEOAREA_TRACKING)
        return SVC_ERR_INVALID_PARAM;
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nVideoAreaStatus = status;
        if (status == VIDEOAREA_NORMAL)
            s.rcZoom = QRectF();
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvSetFishEyePtzFixMode(void* hwnd, tagFisheyePlayerPtzMode ptzMode,
                                            tagFisheyePlayerfFixMode fixMode)
{
    AV_CALL("AvSetFishEyePtzFixMode");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nFishPtzMode = ptzMode;
        s.nFishFixMode = fixMode;
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvGetFishEyePtzFixMode(void* hwnd, tagFisheyePlayerPtzMode& ptzMode,
                                            tagFisheyePlayerfFixMode& fixMode)
{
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
    QRectF zoom;
    if (direction != 0 && rect && !rect->isEmpty()) {
        if (w <= 0 || h <= 0)
            return SVC_ERR_INVALID_PARAM;
        const QRect r = rect->normalized();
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
    const QRectF zoom = area.normalized().intersected(QRectF(0, 0, 1, 1));
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.rcZoom = zoom.isEmpty() ? QRectF() : zoom;
        return int(SVC_OK);
    }, true);
}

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
    if (d->store->Channel(s.lChnId, chn) == SVC_OK && chn.bPtz && paneRect.width() > 0 && paneRect.height() > 0) {
        const double cx = double(r.center().x() - paneRect.left()) / paneRect.width();
        const double cy = double(r.center().y() - paneRect.top()) / paneRect.height();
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
    return sessionOf(hwnd, s) ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

int CServiceManager::AvSetSmartAreaStatus(void* hwnd, int on)
{
    AV_CALL("AvSetSmartAreaStatus");
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        if (on)
            s.nVideoAreaStatus = VIDEOAREA_SMART_AREA;
        else if (s.nVideoAreaStatus == VIDEOAREA_SMART_AREA)
            s.nVideoAreaStatus = VIDEOAREA_NORMAL;
        CSmartArea::SetDrawing(hwnd, on != 0);
        return int(SVC_OK);
    }, true);
}

int CServiceManager::AvCirSmartPaneCoord(void* hwnd, QRect rect)
{
    AV_CALL("AvCirSmartPaneCoord");
    if (!hwnd)
        return SVC_ERR_INVALID_PARAM;
    CSmartArea::SetPaneRect(hwnd, rect);
    return SVC_OK;
}

int CServiceManager::AvSetSmartPaneStatus(void* hwnd, int grid[396])
{
    AV_CALL("AvSetSmartPaneStatus");
    if (!hwnd || !grid)
        return SVC_ERR_INVALID_PARAM;
    CSmartArea::SetGrid(hwnd, grid);
    return SVC_OK;
}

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
    return SVC_OK;
}

// ---- stream facts ---------------------------------------------------------------------

int CServiceManager::AvGetCurStreamID(void* hwnd, int& stream)
{
    stream = 0;
    AV_CALL("AvGetCurStreamID");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    stream = s.nStream;
    return SVC_OK;
}

int CServiceManager::AvVideoGetStatistics(void* hwnd, CStreamStatBean& stat)
{
    stat = CStreamStatBean();
    AV_CALL("AvVideoGetStatistics");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting) {
        stat.nFrameRate = 0;
        stat.nBitRate = 0;
        stat.nLostRate = -1;
        return SVC_OK;
    }
    const qint64 now = engine().NowMs();
    const bool running = !(s.IsRecorded() && (s.bPaused || s.bEnded));
    const qint64 base = s.nStream == 0 ? 4096000 : s.nStream == 1 ? 1024000 : 512000;
    stat.nFrameRate = running ? 25 : 0;
    stat.nBitRate = running ? base + ((now / 1000) % 10) * 8000 : 0;
    // Loss grows slowly from the last reset: 0.01 % per minute, at most 1 %.
    stat.nLostRate = static_cast<int>(qMin<qint64>(100, (now - s.nLossResetMs) / 60000));
    return SVC_OK;
}

int CServiceManager::AvVideoGetEncodeType(void* hwnd, int& type)
{
    type = 0;
    AV_CALL("AvVideoGetEncodeType");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    type = CFramePainter::EncodeType(s.nStream);
    return SVC_OK;
}

int CServiceManager::AvVideoGetPictureSize(void* hwnd, int& w, int& h)
{
    w = h = 0;
    AV_CALL("AvVideoGetPictureSize");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    const QSize size = CFramePainter::Resolution(s.nStream);
    w = size.width();
    h = size.height();
    return SVC_OK;
}

int CServiceManager::AvVideoResetLostPacketRate(void* hwnd)
{
    AV_CALL("AvVideoResetLostPacketRate");
    const qint64 now = engine().NowMs();
    return engine().Modify(hwnd, [&](CPlaySession& s) {
        s.nLossResetMs = now;
        return int(SVC_OK);
    }, false);
}

int CServiceManager::AvGetVideoData(void* hwnd, CVideoData& data)
{
    data = CVideoData();
    AV_CALL("AvGetVideoData");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    if (s.nPlayType == PLAYTYPE_LIVE_LOST || s.bConnecting)
        return ERR_MEDIA_NOT_READY;
    const QImage picture = currentPicture(hwnd, s, false);
    CVideoData out;
    out.data = CFramePainter::ToYuv420(picture, out.nWidth, out.nHeight);
    out.nTime = s.PictureMs(engine().NowMs(), engine().WallMs()) / 1000;
    if (out.data.isEmpty())
        return ERR_MEDIA_NOT_READY;
    data = out;
    return SVC_OK;
}

int CServiceManager::AlarmTriggerEmergency(qint64 chnId)
{
    void* hwnd = nullptr;
    AV_CALL("AlarmTriggerEmergency");
    CChannelBean chn;
    bool online = false;
    return videoChannel(*d->store, chnId, chn, online);
}

int CServiceManager::GetImageEnhanceInfo(qint64 chnId, CImageEnhanceInfo& info)
{
    info = CImageEnhanceInfo();
    void* hwnd = nullptr;
    AV_CALL("GetImageEnhanceInfo");
    CChannelBean chn;
    bool online = false;
    if (int rc = videoChannel(*d->store, chnId, chn, online))
        return rc;
    info = CVideoSim::ImageEnhance(chnId);
    return SVC_OK;
}

int CServiceManager::SetImageEnhanceInfo(qint64 chnId, CImageEnhanceInfo& info)
{
    void* hwnd = nullptr;
    AV_CALL("SetImageEnhanceInfo");
    for (int v : {info.nBrightness, info.nContrast, info.nSaturation, info.nSharpness}) {
        if (v < 0 || v > 255)
            return SVC_ERR_INVALID_PARAM;
    }
    CChannelBean chn;
    bool online = false;
    if (int rc = videoChannel(*d->store, chnId, chn, online))
        return rc;
    CVideoSim::SetImageEnhance(chnId, info);
    return SVC_OK;
}

int CServiceManager::SetImageMarks(const QString& remarks, const QString& jpegPath)
{
    void* hwnd = nullptr;
    AV_CALL("SetImageMarks");
    QImageReader reader(jpegPath);
    QImage image = reader.read();
    if (image.isNull())
        return QFileInfo::exists(jpegPath) ? 5028 : 5009;
    image.setText(QStringLiteral("Remarks"), remarks);
    QSaveFile out(jpegPath);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, reader.format().isEmpty() ? "JPG" : reader.format().constData(), 90)
        || !out.commit())
        return SVC_ERR_IO;
    return SVC_OK;
}

// ---- sound and two-way audio -----------------------------------------------------------

int CServiceManager::AvStartSound(void* hwnd)
{
    AV_CALL("AvStartSound");
    CPlaySession s;
    if (!sessionOf(hwnd, s))
        return SVC_ERR_NOT_FOUND;
    // One pane's sound at a time.
    for (const auto& entry : engine().All()) {
        if (entry.first != hwnd && entry.second.bSound)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bSound = false; return 0; }, true);
    }
    return engine().Modify(hwnd, [](CPlaySession& o) { o.bSound = true; return 0; }, true);
}

int CServiceManager::AvStopSound()
{
    void* hwnd = nullptr;
    AV_CALL("AvStopSound");
    for (const auto& entry : engine().All()) {
        if (entry.second.bSound)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bSound = false; return 0; }, true);
    }
    return SVC_OK;
}

// Two-way audio with chnId (a pane's when paneHwnd is set); ends a running
// broadcast. The voice state and its notices belong to svc/audio.
static int startIntercomOn(CServiceManagerPrivate& d, CHN_ID chnId, int chnType, void* paneHwnd)
{
    for (const auto& entry : engine().All()) {
        if (entry.second.bIntercom && entry.first != paneHwnd)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bIntercom = false; return 0; }, true);
    }
    if (paneHwnd)
        engine().Modify(paneHwnd, [](CPlaySession& o) { o.bIntercom = true; return 0; }, true);
    return SvcAudio::Change(&d, [&](CVoiceStateInfo& voice) {
        voice.oBroadcast.bBroadcast = 0;        // an intercom ends a broadcast
        voice.oBroadcast.nVoiceChnId = 0;
        voice.oIntercom.lChnId = chnId;
        voice.oIntercom.nChnType = chnType;
        voice.oIntercom.bMicOn = 1;
        voice.oIntercom.bSpeakerOn = 1;
        voice.oIntercom.bPaneIntercom = paneHwnd ? 1 : 0;
        return 0;
    });
}

void SvcAudio::EndPaneIntercoms()
{
    for (const auto& entry : engine().All()) {
        if (entry.second.bIntercom)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bIntercom = false; return 0; }, true);
    }
}

int CServiceManager::AvStartIntercom(void* hwnd)
{
    AV_CALL("AvStartIntercom");
    CPlaySession s;
    if (!sessionOf(hwnd, s) || s.eKind != CPlaySession::Live)
        return SVC_ERR_NOT_FOUND;
    const int rc = [&]() -> int {
        CChannelBean chn;
        bool online = false;
        if (int rc = videoChannel(*d->store, s.lChnId, chn, online))
            return rc;
        if (!(chn.ulAbility & 0x200))
            return SVC_ERR_NOT_SUPPORTED;
        if (!online)
            return ERR_CAMERA_OFFLINE;
        return startIntercomOn(*d, s.lChnId, CHANNEL_TYPE_VIDEO, hwnd);
    }();
    return SvcOps::Log(*d, "AvStartIntercom", rc, SvcOps::ChannelName(*d, s.lChnId));
}

// An audio channel, or a camera's video channel that has audio.
int CServiceManager::AvStartIntercom(qint64 chnId)
{
    void* hwnd = nullptr;
    AV_CALL("AvStartIntercom");
    const int rc = [&]() -> int {
        CChannelBean chn;
        if (d->store->Channel(chnId, chn) != SVC_OK)
            return SVC_ERR_NO_CAMERA;
        bool online = false;
        if (chn.nChnType == CHANNEL_TYPE_AUDIO) {
            const int forced = CVideoSim::ChannelOnline(chnId);
            online = forced >= 0 ? forced == 1 : chn.nStatus == 1;
        } else if (chn.nChnType == CHANNEL_TYPE_VIDEO) {
            if (int rc = videoChannel(*d->store, chnId, chn, online))
                return rc;
            if (!(chn.ulAbility & 0x200))
                return SVC_ERR_NOT_SUPPORTED;
        } else {
            return SVC_ERR_NOT_SUPPORTED;
        }
        if (!online)
            return ERR_CAMERA_OFFLINE;
        return startIntercomOn(*d, chnId, chn.nChnType, nullptr);
    }();
    return SvcOps::Log(*d, "AvStartIntercom", rc, SvcOps::ChannelName(*d, chnId));
}

int CServiceManager::AvStopIntercom()
{
    void* hwnd = nullptr;
    AV_CALL("AvStopIntercom");
    for (const auto& entry : engine().All()) {
        if (entry.second.bIntercom)
            engine().Modify(entry.first, [](CPlaySession& o) { o.bIntercom = false; return 0; }, true);
    }
    SvcAudio::Change(d.get(), [](CVoiceStateInfo& voice) {
        voice.oIntercom = CIntercomInfo();
        return 0;
    });
    return SVC_OK;
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& state)
{
    state = CVoiceStateInfo();
    void* hwnd = nullptr;
    AV_CALL("AvGetVoiceStatus");
    state = SvcAudio::State();
    return SVC_OK;
}

// A switch or volume of the microphone or speaker, with its notice.
static int setVoice(CServiceManagerPrivate& d, const std::function<void(CVoiceStateInfo&)>& fn)
{
    return SvcAudio::Change(&d, [&fn](CVoiceStateInfo& voice) {
        fn(voice);
        return 0;
    });
}

int CServiceManager::AvMicOpen()
{
    void* hwnd = nullptr;
    AV_CALL("AvMicOpen");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bMicOn = v.oBroadcast.bMicOn = 1; });
}

int CServiceManager::AvMicClose()
{
    void* hwnd = nullptr;
    AV_CALL("AvMicClose");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bMicOn = v.oBroadcast.bMicOn = 0; });
}

int CServiceManager::AvSpeakerOpen()
{
    void* hwnd = nullptr;
    AV_CALL("AvSpeakerOpen");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bSpeakerOn = v.oBroadcast.bSpeakerOn = 1; });
}

int CServiceManager::AvSpeakerClose()
{
    void* hwnd = nullptr;
    AV_CALL("AvSpeakerClose");
    return setVoice(*d, [](CVoiceStateInfo& v) { v.oIntercom.bSpeakerOn = v.oBroadcast.bSpeakerOn = 0; });
}

int CServiceManager::AvSetMicVolume(int volume)
{
    void* hwnd = nullptr;
    AV_CALL("AvSetMicVolume");
    if (volume < 0 || volume > 255)
        return SVC_ERR_INVALID_PARAM;
    return setVoice(*d, [volume](CVoiceStateInfo& v) { v.nMicVol = volume; });
}

int CServiceManager::AvSetSpeakerVolume(int volume)
{
    void* hwnd = nullptr;
    AV_CALL("AvSetSpeakerVolume");
    if (volume < 0 || volume > 255)
        return SVC_ERR_INVALID_PARAM;
    return setVoice(*d, [volume](CVoiceStateInfo& v) { v.nSpeakerVol = volume; });
}
