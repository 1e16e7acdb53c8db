// Play sessions in native windows: the Av* operations of the facade.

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
#include "svc/wall/wallstore.h"
#include "frame_painter.h"
#include "local_file.h"
#include "video_file.h"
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

#include <cmath>
#include <mutex>
#include "servicemanager_av_p.h"

using namespace servicemanager_av_p;

// ---- recorded sessions ------------------------------------------------------------

int CServiceManager::AvRecordPlay(void* hwnd, CVideoRecordParam& param)
{
    AV_CALL("AvRecordPlay");
    // A refused request is not neutral: whatever the window played before is closed, its local
    // recording is finished and the error is published. With a null window or a bad span it
    // returns before touching anything.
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
    // Playback starts at the beginning of the span. No segments are handed in with the parameter,
    // so the check for recordings searches the store.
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
    SVC_NEED_WALL(wallId);
    CVideoWallSceneWndBean wnd;
    int rc = CWallStore::Window(*d->store, wallId, wndId, wnd);
    if (rc != SVC_OK)
        return rc;
    // Sub-windows count from 0: a layout with four of them takes 0 to 3.
    if (subWnd < 0 || subWnd >= CWallStore::SubWindowCount(*d->store, wnd.m_nLayout))
        return SVC_ERR_INVALID_PARAM;
    CPlaySession s;
    // A session that is still connecting passes, as its play type is live already; one whose
    // camera was offline at opening is "live lost" and is refused.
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
    // Sent before rc is looked at, because the store reports a change separately from its result
    // and the wall's observers must hear of it even when the request failed.
    if (changed)
        d->EmitWnds(wallId, {wndId}, WALL_EVENT_CHANGED);
    if (rc != SVC_OK)
        return LogSubWndResult(rc, "servicemanager_av", __LINE__, "AvPlayTransByWnd", wallId, wndId, subWnd);
    // Written on success alone; after a failure the caller's value is unchanged.
    out = s.nId;
    return SVC_OK;
}

int CServiceManager::AvGetPlaySessioID(void* hwnd, unsigned& session)
{
    // Cleared ahead of the checks, so that a failing call leaves 0 and not an old id.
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
    // Filled completely before the window is touched: a file that is refused leaves the current
    // session and its local recording running.
    CPlaySession s;
    const auto refused = [&](int rc, const QString& why) {
        AV_LOG(3, QStringLiteral("File [%1] not played: %2").arg(path, why));
        return rc;
    };
    if (CLocalFile::IsOwn(path)) {
        // A recording of an earlier version: its pictures are generated.
        CLocalFileInfo info;
        if (int rc = CLocalFile::Read(path, info))
            return refused(rc, rc == SVC_ERR_FILE_MISSING ? QStringLiteral("it is no regular file")
                                                          : QStringLiteral("its recording header cannot be read"));
        s.lChnId = info.lChnId;
        s.strChnName = info.strName;
        s.nStream = info.nStream;
        // File sessions count seconds from 0, and nFileOrigin keeps the moment the recording
        // began. A recording that begins and ends in the same second still gets a span of 1.
        s.nSpanEnd = qMax<N_TIME_T>(1, info.nEnd - info.nBegin);
        s.nFileOrigin = info.nBegin;
    } else {
        CVideoFileInfo info;
        QString why;
        if (int rc = CVideoFile::Probe(path, info, &why))
            return refused(rc, why);
        s.lChnId = info.lChnId;
        s.strChnName = info.strName.isEmpty() ? QFileInfo(path).completeBaseName() : info.strName;
        // Whole seconds, cut off: 12700 ms gives 12 and 400 ms gives 1. The rest of the last
        // second stays reachable, as positions up to nSpanEnd * 1000 + 999 are accepted.
        s.nSpanEnd = qMax<qint64>(1, info.nDurationMs / 1000);
        s.nFileOrigin = info.nBeginMs / 1000;
        s.bVideoFile = true;
        s.fileSize = info.size;
        // The length of one frame in whole ms: 40 at 25 fps, 33 at 30 fps.
        s.nFrameMs = qBound(1, qRound(1000.0 / info.dFps), 1000);
        // 0 marks a rate outside 1 to 1000 as unusable; steppedMs then steps by nFrameMs.
        s.dFileFps = info.dFps >= 1 && info.dFps <= 1000 ? info.dFps : 0;
    }
    finishLocalRecording(*d, hwnd);
    CPlayEngine& e = engine();
    s.eKind = CPlaySession::File;
    s.nPlayType = PLAYTYPE_RECORD_SPEED;
    s.nSpeed = PBSPEED_F_1;
    s.nSpanBegin = 0;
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
    // The span of a file begins at 0, so its end is also its length in seconds.
    length = static_cast<int>(s.nSpanEnd);
    return SVC_OK;
}

int CServiceManager::AvPausePlay(void* hwnd, int pause)
{
    AV_CALL("AvPausePlay");
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64 wall) {
        // The position is brought up to now before the pause flag changes, so that the time played
        // so far is kept.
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
        // Must precede the new speed, which would otherwise count for the time already played: 5 s
        // played at single speed would turn into 20 s on a change to fourfold.
        s.Anchor(now, wall);
        s.nSpeed = speed;
        // A speed also resumes a paused session.
        s.bPaused = false;
        // An ended session stays ended if it still stands at the limit of the new direction. After
        // a forward end at span end 100, position 100999, a reverse speed clears the flag and a
        // forward one keeps it.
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
        // A time outside the span is refused, not moved to its edge; both edges are allowed.
        if (time < s.nSpanBegin || time > s.nSpanEnd)
            return int(SVC_ERR_INVALID_PARAM);
        // Both anchors are replaced, so no Anchor call is needed first. A paused session stays
        // paused at the new place.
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
    // Not limited to recorded sessions: a live one gets an answer too.
    time = s.MediaMs(e.NowMs(), e.WallMs()) / 1000;
    return SVC_OK;
}

int CServiceManager::AvSetPlayTimeMs(void* hwnd, qint64 ms)
{
    AV_CALL("AvSetPlayTimeMs");
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64) {
        // The last second of the span counts in full: with a span end of 100, 100999 is accepted
        // and 101000 is refused.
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

// The media time of the frame direction frames from the one shown at ms: a
// video file's frames begin at i * 1000 / fps ms, rounded (as its decoder
// gives them), so that whole-ms steps do not drift off its frames.
static qint64 steppedMs(const CPlaySession& s, qint64 ms, int direction)
{
    if (s.dFileFps <= 0)
        return ms + direction * s.nFrameMs;
    // Half a ms makes up for the rounding of frame starts. At 30 fps frame 1 starts at 33.3 ms,
    // given as 33: 33.5 * 0.03 is 1.005, so frame 1, while 33 * 0.03 is 0.99 and would give frame
    // 0. One step forward leads to 67.
    const qint64 shown = static_cast<qint64>(std::floor((ms + 0.5) * s.dFileFps / 1000.0));
    return std::llround((shown + direction) * 1000.0 / s.dFileFps);
}

static int stepFrame(void* hwnd, int direction)
{
    return modifyRecorded(hwnd, [&](CPlaySession& s, qint64 now, qint64 wall) {
        // Gives the position shown now, from which the step is counted; stepping then leaves the
        // session paused.
        s.Anchor(now, wall);
        s.bPaused = true;
        // Steps past either edge stop there without an error, unlike a seek outside the span.
        s.nAnchorMediaMs =
            qBound(s.nSpanBegin * 1000, steppedMs(s, s.nAnchorMediaMs, direction), s.nSpanEnd * 1000 + 999);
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
    // A live session counts as not found here, whereas AvGetPlaySpeed reports it as not supported.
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
    // The event may be out of date: a seek, a step or a new session since then leaves bEnded
    // unset, and no replay is offered. Transfers and files are left out as well.
    if (!sessionOf(hwnd, s) || s.eKind != CPlaySession::Record || !s.bEnded)
        return;
    // Replay from the next run of the same day, in the playing direction.
    const bool forward = s.IsForward();
    // A span across midnight belongs to the day on which playback ended: that of its end going
    // forward, that of its beginning in reverse.
    const QDate day = QDateTime::fromSecsSinceEpoch(forward ? s.nSpanEnd : s.nSpanBegin).date();
    const N_TIME_T dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    // Taken from the next midnight and not by adding 86400, so that days with a clock change keep
    // their true length.
    const N_TIME_T dayEnd = QDateTime(day.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1;
    std::list<CRecordBean> segs;
    if (CRecordStore::Search(*d->store, s.lChnId, s.nRecordSrc, RECTYPE_ALL, dayStart, dayEnd, wallSecs(), segs))
        return;
    N_TIME_T at = -1;
    if (forward) {
        for (const CRecordBean& r : segs) {
            // The first match is taken, which relies on the segments being in time order. After a
            // span ending at 10:00, runs from 09:00 and 10:30 give 10:30.
            if (r.nStartTime > s.nSpanEnd && r.nRecordType != RECTYPE_SMART) {
                at = r.nStartTime;
                break;
            }
        }
    } else {
        for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
            if (it->nEndTime < s.nSpanBegin && it->nRecordType != RECTYPE_SMART) {
                // Reverse play enters a run from its end, so the end time is the place to go on
                // from.
                at = it->nEndTime;
                break;
            }
        }
    }
    // Nothing is opened here: the observer is told where to go on. Without another run that day at
    // stays -1 and no notice is sent.
    if (at >= 0)
        engine().Publish(hwnd, CEventBean(EVENT_PLAY_REPLAY, s.lChnId, 0, at));
}
