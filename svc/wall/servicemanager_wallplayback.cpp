// Recorded video in wall sub-windows (play type 4).
//
// A playback names its channel, source (1 centre, 2 device, 4 backup),
// record type and span [start, end]; it starts at the first recording of
// that source that runs at or after the start time inside the span (a start
// in a gap moves to the next recording). The sub-window keeps the channel,
// play type 4 and the session number: the caller's (the local preview's
// session, so that both show the same) or a new one. The store keeps the
// span and the position shown (start or last seek) with the wall clock of
// that moment, so a playback outlives a restart of the service.

#include "svc/servicemanager.h"

#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/video/play_engine.h"
#include "svc/video/record_store.h"
#include "svc/video/video_sim.h"
#include "wallstore.h"


namespace {

const int kErrNoRecording = 2057;   // "No match found."
const int kCtrlSeek = 2;

N_TIME_T now()
{
    return CPlayEngine::Instance().WallMs() / 1000;
}

int logged(int rc, const char* operation, WALL_ID wallId, int wndId, int subWnd)
{
    return LogSubWndResult(rc, "servicemanager_wallplayback", __LINE__, operation, wallId, wndId, subWnd);
}

// The recordings of the channel's source and type that overlap [begin, end],
// as the service's record search finds them.
int searchRecordings(CStore& store, CHN_ID chnId, int src, int type, N_TIME_T begin, N_TIME_T end,
                     std::list<CRecordBean>& out)
{
    out.clear();
    if (int rc = CVideoSim::SourceFailure(src))
        return rc;
    return CRecordStore::Search(store, chnId, src, type, begin, end, now(), out);
}

// The second a playback from t shows first: t inside a recording, else the
// start of the first recording after it within [t, end]; false when none.
bool firstRecordedSecond(CStore& store, const CVideoWallPlaybackParam& p, N_TIME_T t, N_TIME_T& out, int& rc)
{
    std::list<CRecordBean> found;
    rc = searchRecordings(store, p.lChnId, p.nRecordSrc, p.nRecordType, t, p.nEndTime, found);
    if (rc != SVC_OK)
        return false;
    for (const CRecordBean& r : found) {
        if (r.nEndTime >= t && r.nStartTime <= p.nEndTime) {
            out = std::max(t, r.nStartTime);
            return true;
        }
    }
    rc = kErrNoRecording;
    return false;
}

} // namespace

int CServiceManager::VideoWallPlaybackByTime(CVideoWallPlaybackParam& param)
{
    SVC_CALL("VideoWallPlaybackByTime");
    SVC_NEED_WALL(param.lWallId);
    auto fail = [&](int rc) {
        return logged(rc, "VideoWallPlaybackByTime", param.lWallId, param.nWndId, param.nSubWndId);
    };
    if (param.lChnId <= 0 || param.nSessionId < 0
        || TimeSpan::Check(param.nStartTime, param.nEndTime, TimeSpan::Order::EndNotBefore) != SVC_OK
        || (param.nRecordSrc != RECSRC_CENTER && param.nRecordSrc != RECSRC_DEVICE
            && param.nRecordSrc != RECSRC_BACKUP))
        return fail(SVC_ERR_INVALID_PARAM);
    int rc = CWallStore::CheckPlayback(*d->store, param);
    if (rc != SVC_OK)
        return fail(rc);
    N_TIME_T position = 0;
    if (!firstRecordedSecond(*d->store, param, param.nStartTime, position, rc))
        return fail(rc);

    CVideoWallPlaybackParam result = param;
    bool changed = false;
    rc = CWallStore::StartPlayback(*d->store, result, position, now(), changed);
    if (changed)
        d->EmitWnds(param.lWallId, {param.nWndId}, WALL_EVENT_CHANGED);
    if (rc != SVC_OK)
        return fail(rc);
    param.nSessionId = result.nSessionId;
    return SVC_OK;
}

int CServiceManager::VideoWallControlPlayback(CVideoWallPlaybackParam& param)
{
    SVC_CALL("VideoWallControlPlayback");
    SVC_NEED_WALL(param.lWallId);
    auto fail = [&](int rc) {
        return logged(rc, "VideoWallControlPlayback", param.lWallId, param.nWndId, param.nSubWndId);
    };
    if (param.nCtrlType != kCtrlSeek)
        return fail(SVC_ERR_NOT_SUPPORTED);
    CWallStore::Playback running;
    int rc = CWallStore::PlaybackOf(*d->store, param.lWallId, param.nWndId, param.nSubWndId, running);
    if (rc != SVC_OK)
        return fail(rc);
    if (param.nSessionId != running.session)
        return fail(SVC_ERR_NOT_FOUND);
    if (param.lChnId != running.chnId)
        return fail(SVC_ERR_INVALID_PARAM);

    // The seek time must lie in a recording of the playback's span.
    const N_TIME_T seek = param.nSeekTime;
    bool recorded = false;
    if (seek <= running.endTime) {
        std::list<CRecordBean> found;
        rc = searchRecordings(*d->store, running.chnId, running.src, running.recType, seek, seek, found);
        if (rc != SVC_OK)
            return fail(rc);
        for (const CRecordBean& r : found)
            recorded = recorded || r.IsInRange(seek);
    }
    if (!recorded)
        return fail(kErrNoRecording);
    return fail(CWallStore::SeekPlayback(*d->store, param.lWallId, param.nWndId, param.nSubWndId, running.session,
                                         seek, now()));
}

int CServiceManager::VideoWallStopPlayback(qint64 wallId, int wndId, int subWnd, int session)
{
    SVC_CALL("VideoWallStopPlayback");
    SVC_NEED_WALL(wallId);
    bool changed = false;
    const int rc = CWallStore::StopPlayback(*d->store, wallId, wndId, subWnd, session, changed);
    if (changed)
        d->EmitWnds(wallId, {wndId}, WALL_EVENT_CHANGED);
    return logged(rc, "VideoWallStopPlayback", wallId, wndId, subWnd);
}

int CServiceManager::VideoWallPausePlayback(qint64 wallId, int wndId, int subWnd, int session, bool pause)
{
    SVC_CALL("VideoWallPausePlayback");
    SVC_NEED_WALL(wallId);
    return logged(CWallStore::PausePlayback(*d->store, wallId, wndId, subWnd, session, pause, now()),
                  "VideoWallPausePlayback", wallId, wndId, subWnd);
}

int CServiceManager::VideoWallSetPlaybackSpeed(qint64 wallId, int wndId, int subWnd, int session, int speed)
{
    SVC_CALL("VideoWallSetPlaybackSpeed");
    SVC_NEED_WALL(wallId);
    return logged(CWallStore::SetPlaybackSpeed(*d->store, wallId, wndId, subWnd, session, speed, now()),
                  "VideoWallSetPlaybackSpeed", wallId, wndId, subWnd);
}

int CServiceManager::VideoWallGetPlaybackState(qint64 wallId, int wndId, int subWnd, int session, bool& paused,
                                               int& speed, N_TIME_T& position)
{
    paused = false;
    speed = 0;
    position = 0;
    SVC_CALL("VideoWallGetPlaybackState");
    SVC_NEED_WALL(wallId);
    CWallStore::Playback running;
    const int rc = CWallStore::PlaybackOf(*d->store, wallId, wndId, subWnd, running);
    if (rc != SVC_OK || running.session != session)
        return logged(rc != SVC_OK ? rc : int(SVC_ERR_NOT_FOUND), "VideoWallGetPlaybackState", wallId, wndId, subWnd);
    paused = running.paused;
    speed = running.speed;
    position = running.PositionAt(now());
    return SVC_OK;
}
