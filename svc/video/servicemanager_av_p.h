#pragma once
// servicemanager_av.cpp's file-local helpers, shared by its parts (servicemanager_av*.cpp).

#include "svc/servicemanager.h"
#include "svc/commonutil.h"
#include "svc/audio/voice_talk.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/eventroutes.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_sim.h"
#include "svc/core/servicemanager_p.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/wall/wallstore.h"
#include "frame_painter.h"
#include "file_player.h"
#include "local_file.h"
#include "video_file.h"
#include "video_file_jobs.h"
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

#define AV_CALL(name)             \
    engine().Journal(name, hwnd); \
    SVC_CALL(name)

namespace servicemanager_av_p {

enum {
    ERR_CAMERA_OFFLINE = 2020,      // "Camera offline."
    ERR_RECORD_OPENED = 2075,       // "Recording already opened."
    ERR_SNAPSHOT_FAILED = 2078,     // "Single snapshot failed."
    ERR_NO_RECORDING = 5,           // nothing recorded in the span
    ERR_MEDIA_NOT_READY = 5064,     // "Media stream not ready."
    ERR_WRITE_FILE = SVC_ERR_WRITE_FILE
};

inline CPlayEngine& engine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        CPlayEngine::Instance().SetSurfaceListener([](void* hwnd, bool open) {
            // A new session or none: the window's file decoder goes.
            CFilePlayer::Drop(hwnd);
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

inline bool validStream(int stream)
{
    return stream == STREAM_TYPE_MAIN || stream == STREAM_TYPE_SUB || stream == STREAM_TYPE_THIRD || stream == STREAM_TYPE_AUTO;
}

// The channel, whether it is a video channel and whether it is online.
inline int videoChannel(CStore& store, CHN_ID chnId, CChannelBean& chn, bool& online)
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
inline void reportError(void* hwnd, CHN_ID chnId, int code)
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
inline QString readyFolder(const QString& folder)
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

// Ends a running local recording of the window: its file is written on
// the recording worker, named by the channel and the time it began (as
// snapshots are), then filed as a local recording, and code 72 tells its
// path. 0 also when none was running; 8010 when its folder cannot be made.
inline int finishLocalRecording(CServiceManagerPrivate& d, void* hwnd)
{
    CPlayEngine& e = engine();
    const qint64 now = e.NowMs();
    const qint64 wall = e.WallMs();
    CVideoFileSpec spec;
    QString dir;
    QString ext;
    bool was = false;
    e.Modify(hwnd, [&](CPlaySession& s) {
        if (!s.bLocalRecord)
            return 1;
        was = true;
        const qint64 endMs = s.PictureMs(now, wall);
        spec.lChnId = s.lChnId;
        spec.strName = s.strChnName;
        spec.nStream = s.nStream;
        spec.bPtz = s.bPtz;
        spec.nBeginMs = qMin(s.nLocalRecStartMs, endMs);
        spec.nLengthMs = qMax(s.nLocalRecStartMs, endMs) - spec.nBeginMs;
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
    if (folder.isEmpty()) {
        AV_LOG(4, QStringLiteral("Cannot write the local recording into %1").arg(dir));
        return ERR_WRITE_FILE;
    }
    CChannelBean chn;
    if (d.store && d.store->Channel(spec.lChnId, chn) == SVC_OK)
        spec.nFps = CVideoFile::StreamFps(chn, spec.nStream);
    // At least one frame.
    spec.nLengthMs = qMax<qint64>(spec.nLengthMs, 1000 / qMax(1, spec.nFps));
    const QString base = ChannelFilePart(spec.strName, spec.lChnId) + QLatin1Char('_')
                         + QDateTime::fromMSecsSinceEpoch(spec.nBeginMs).toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const QString path = CVideoFileJobs::Instance().Reserve(folder, base, ext);
    CServiceManagerPrivate* pd = &d;
    CVideoFileJobs::Instance().Start(path, spec, [pd, path, spec](int rc, qint64 size) {
        if (rc != SVC_OK) {
            AV_LOG(4, QStringLiteral("Cannot write the local recording %1: %2").arg(path).arg(rc));
            return;
        }
        if (pd->store) {
            CRecordBean rec;
            rec.lChnId = spec.lChnId;
            rec.nStartTime = spec.nBeginMs / 1000;
            rec.nEndTime = (spec.nBeginMs + spec.nLengthMs) / 1000;
            rec.nRecordSrc = RECSRC_LOCAL;
            rec.strFileName = path.toStdString();
            rec.nFileSize = size;
            CRecordStore::AddLocalRecording(*pd->store, rec);
        }
        auto text = std::make_shared<QString>(path);
        pd->bus.Publish(CEventBean(72, spec.lChnId, reinterpret_cast<qint64>(text.get()), 0),
                        CEventRoutes::GroupsFor(72, EVENT_GROUP_LIVE), text);
    });
    return SVC_OK;
}

// The segments of a span in a source: those handed in, else the stored ones.
inline bool spanHasRecording(CStore& store, const CVideoRecordParam& p, N_TIME_T now)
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

inline N_TIME_T wallSecs()
{
    return engine().WallMs() / 1000;
}

// Opens a recorded session (recording or transfer) after the checks.
inline int openRecorded(CServiceManagerPrivate& d, void* hwnd, const CVideoRecordParam& p, CPlaySession::Kind kind)
{
    if (!hwnd || p.nRecordSrc == RECSRC_NONE
        || TimeSpan::Check(p.nBeginTime, p.nEndTime, TimeSpan::Order::EndNotBefore) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    CChannelBean chn;
    bool online = false;
    int rc = videoChannel(*d.store, p.lChnId, chn, online);
    if (rc == SVC_OK)
        rc = SvcRights::SessionScope(d).RequireChannel(p.lChnId);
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
    s.bPtz = chn.bPtz != 0;
    s.nStream = STREAM_TYPE_MAIN;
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
inline int modifyRecorded(void* hwnd, const std::function<int(CPlaySession&, qint64, qint64)>& fn, bool notify = true)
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

inline bool sessionOf(void* hwnd, CPlaySession& s)
{
    return engine().Get(hwnd, s);
}

// The picture for snapshots and frame grabs: the last one drawn, else one made now.
inline QImage currentPicture(void* hwnd, const CPlaySession& s, bool fullSize)
{
    QImage image;
    CSurfaceHub* hub = CSurfaceHub::Instance();
    // A video file's picture is the one decoded last.
    if ((!fullSize || s.bVideoFile) && hub && hub->LastFrame(hwnd, image))
        return image;
    CPlayEngine& e = engine();
    const CFrameState state = CFramePainter::StateOf(s, e.NowMs(), e.WallMs());
    QSize size = state.resolution;
    if (!fullSize)
        size = size.scaled(QSize(704, 576), Qt::KeepAspectRatio).boundedTo(size);
    return CFramePainter::Picture(state, size);
}

} // namespace servicemanager_av_p

