/*
 * Checks, starts, seeks, pauses, speeds up or slows down and stops recorded video in a sub-window.
 * Its state lies in two places: the sub-window's record has the play type and session, and a
 * wall_playbacks row has the time range, position, pause and speed. PlaybackOf and the control
 * calls accept a row only if its session is the one in the record. The position is not written as
 * time passes: the row keeps a position and the clock it belongs to, and PositionAt works out the
 * current one. Pausing and speed changes therefore store the position reached so far before the
 * new setting applies.
 */
#include "wallstore.h"

#include "screenpowerstore.h"

#include "svc/commonutil.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/view/viewstore.h"
#include "svc/core/svcconfig.h"
#include "wall_layouts.h"
#include "wallseqstore.h"
#include "wallaudiostore.h"
#include "wallpicturestore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include "wallstore_p.h"

using namespace wallstore_p;

// ---- recorded video ------------------------------------------------------------------

namespace {

bool validRecordSrc(int src)
{
    return src == RECSRC_CENTER || src == RECSRC_DEVICE || src == RECSRC_BACKUP;
}

// What CheckPlayback states, on the target read in db.
int checkPlaybackTarget(QSqlDatabase& db, const Target& t, const CVideoWallPlaybackParam& param, ChannelFacts& c)
{
    // CheckPlayback and StartPlayback share these checks and so judge a request alike. c comes
    // back filled for StartPlayback, which hands it to showChannel.
    if (t.decoderStatus != 1)
        return SVC_ERR_DECODER_OFFLINE;
    int code = loadChannel(db, param.lChnId, c);
    if (code != SVC_OK)
        return code;
    // A local input has no recordings.
    if (isLocalInput(c.type))
        return SVC_ERR_INVALID_PARAM;
    // Recordings of the device need the device; stored ones do not.
    code = checkSource(c, t, false, param.nRecordSrc == RECSRC_DEVICE);
    if (code != SVC_OK)
        return code;
    // Only an alarm-linked live blocks a playback; a normal live, a local input or another
    // playback is replaced.
    if (t.cur.nPlayType == WALL_PLAY_ALARM_LIVE)
        return kErrAlarmLivePlaying;
    return SVC_OK;
}

bool readPlayback(QSqlDatabase& db, WALL_ID wallId, int wndId, int subWnd, CWallStore::Playback& out, int& rc)
{
    QSqlQuery q;
    rc = firstRow(db, q,
                  QStringLiteral("SELECT session_id, chn_id, src, rec_type, start_time, end_time, pos_time, pos_clock,"
                                 " paused, speed FROM wall_playbacks WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?"),
                  {wallId, wndId, subWnd}, __LINE__, SVC_ERR_NOT_FOUND);
    if (rc != SVC_OK)
        return false;
    out.session = q.value(0).toInt();
    out.chnId = q.value(1).toLongLong();
    out.src = q.value(2).toInt();
    out.recType = q.value(3).toInt();
    out.startTime = q.value(4).toLongLong();
    out.endTime = q.value(5).toLongLong();
    out.posTime = q.value(6).toLongLong();
    out.posClock = q.value(7).toLongLong();
    out.paused = q.value(8).toInt() != 0;
    out.speed = q.value(9).toInt();
    return true;
}

// The sub-window plays back session (any session for 0).
bool playsSession(const CVideoWallSceneSubWndInfo& sub, int session)
{
    // PlaybackOf uses the 0; controlWallPlayback and StopPlayback refuse a session of 0 before
    // they ask.
    return sub.nPlayType == WALL_PLAY_PLAYBACK && (session == 0 || sub.nSessionId == session);
}

} // namespace

int CWallStore::CheckPlayback(CStore& store, const CVideoWallPlaybackParam& param)
{
    // Reads on the plain connection and changes nothing. Things may differ by the time a playback
    // starts, so StartPlayback runs the same checks again in its transaction.
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    Target t;
    int rc = loadTarget(store, db, param.lWallId, param.nWndId, param.nSubWndId, t);
    if (rc != SVC_OK)
        return rc;
    ChannelFacts c;
    return checkPlaybackTarget(db, t, param, c);
}

int CWallStore::StartPlayback(CStore& store, CVideoWallPlaybackParam& param, N_TIME_T position, N_TIME_T clock,
                              bool& changed)
{
    changed = false;
    if (!validRecordSrc(param.nRecordSrc) || param.lChnId <= 0 || param.nSessionId < 0)
        return SVC_ERR_INVALID_PARAM;
    // 0 asks for a new session number, while a positive one is used as given. The number is kept
    // in a local so that param receives it only after the commit.
    int session = param.nSessionId;
    const int rc = changeSub(store, param.lWallId, param.nWndId, param.nSubWndId, changed,
                             [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
                                 ChannelFacts c;
                                 int code = checkPlaybackTarget(db, t, param, c);
                                 if (code == SVC_OK && session == 0)
                                     code = nextNumber(db, kNextPlaybackKey, session);
                                 if (code != SVC_OK)
                                     return code;
                                 // showChannel also reports to a live result, which a playback has
                                 // no use for.
                                 CVideoWallLiveParam unused;
                                 showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, 0, WALL_PLAY_PLAYBACK, session, sub,
                                             unused);
                                 QSqlQuery q;
                                 // Written in the same transaction as the record, so both carry
                                 // the same session. paused and speed are not in the list:
                                 // replacing the row puts them back to the column defaults,
                                 // whatever the previous playback had set.
                                 if (!exec(db, q,
                                           QStringLiteral("INSERT OR REPLACE INTO wall_playbacks (wall_id, wnd_id, sub_wnd,"
                                                          " session_id, chn_id, src, rec_type, start_time, end_time,"
                                                          " pos_time, pos_clock) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                           {param.lWallId, param.nWndId, param.nSubWndId, session, param.lChnId,
                                            param.nRecordSrc, param.nRecordType, param.nStartTime, param.nEndTime,
                                            position, clock},
                                           __LINE__))
                                     return SVC_ERR_DB_OPERATE;
                                 return SVC_OK;
                             });
    // A new start of the same session in the same sub-window leaves the
    // sub-window's record as it was but moves the stored playback.
    if (rc == SVC_OK)
        param.nSessionId = session;
    return rc;
}

int CWallStore::PlaybackOf(CStore& store, WALL_ID wallId, int wndId, int subWnd, Playback& out)
{
    // Reset first, and filled only at the very end, so out holds initial values after any error.
    out = Playback();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    Target t;
    int rc = loadTarget(store, db, wallId, wndId, subWnd, t);
    if (rc != SVC_OK)
        return rc;
    if (!playsSession(t.cur, 0))
        return SVC_ERR_NOT_FOUND;
    Playback p;
    if (!readPlayback(db, wallId, wndId, subWnd, p, rc))
        return rc;
    // A row left from an earlier playback of the sub-window names no running one.
    if (p.session != t.cur.nSessionId)
        return SVC_ERR_NOT_FOUND;
    out = p;
    return SVC_OK;
}

int CWallStore::SeekPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, N_TIME_T position,
                             N_TIME_T clock)
{
    // A seek moves only the wall_playbacks row. The sub-window's record stays equal, so this
    // remains false and is not passed on; changeSub commits all the same.
    bool changed = false;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo&) -> int {
                         if (!playsSession(t.cur, session))
                             return SVC_ERR_NOT_FOUND;
                         QSqlQuery q;
                         // Position and clock must be written together, since PositionAt counts
                         // from the pair. The session in the condition keeps a row of another
                         // playback from being moved.
                         if (!exec(db, q,
                                   QStringLiteral("UPDATE wall_playbacks SET pos_time = ?, pos_clock = ?"
                                                  " WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ? AND session_id = ?"),
                                   {position, clock, wallId, wndId, subWnd, session}, __LINE__))
                             return SVC_ERR_DB_OPERATE;
                         // No matching row is reported as not found. That includes session 0,
                         // which playsSession lets through but no row carries, as StartPlayback
                         // stores numbers from 1 up.
                         return q.numRowsAffected() == 1 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
                     });
}

double CWallStore::PlaybackSpeedFactor(int speed)
{
    // Codes 1 to 7 pick from this table, so 3 is normal speed, and 101 to 107 are the same factors
    // backwards. Codes 201 to 208 double from 2 up to 256, and 301 to 308 do so backwards.
    static const double s_slow[] = {0.25, 0.5, 1, 2, 4, 8, 16};
    if (speed >= 1 && speed <= 7)
        return s_slow[speed - 1];
    if (speed >= 101 && speed <= 107)
        return -s_slow[speed - 101];
    if (speed >= 201 && speed <= 208)
        return double(1 << (speed - 200));
    if (speed >= 301 && speed <= 308)
        return -double(1 << (speed - 300));
    // No valid code gives 0, so SetPlaybackSpeed can use it to recognise an unknown one.
    return 0;
}

N_TIME_T CWallStore::Playback::PositionAt(N_TIME_T clock) const
{
    // With posTime 1000 and posClock 500, clock 503 gives 1003 at code 3 and 997 at code 103. A
    // paused playback, or a clock not later than posClock, stays at posTime.
    N_TIME_T pos = posTime;
    // Rounds down in both directions: three units at code 1 are 0.75 and add nothing, while at
    // code 101 they are -0.75 and take off 1.
    if (!paused && clock > posClock)
        pos += static_cast<N_TIME_T>(std::floor(double(clock - posClock) * PlaybackSpeedFactor(speed)));
    // Playback stops at the ends of its range: past the end it stays at endTime, and running
    // backwards it stays at startTime.
    return std::min(std::max(pos, startTime), endTime);
}

namespace {

// Folds the shown second into pos_time at clock and writes paused and
// speed; the sub-window must play session.
int controlWallPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, int paused, int speed,
                        N_TIME_T clock)
{
    // Not handed to the caller, because only the wall_playbacks row is written and the
    // sub-window's record does not change.
    bool changed = false;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo&) -> int {
                         if (session == 0 || !playsSession(t.cur, session))
                             return SVC_ERR_NOT_FOUND;
                         CWallStore::Playback p;
                         int rc = SVC_OK;
                         if (!readPlayback(db, wallId, wndId, subWnd, p, rc))
                             return rc;
                         // The row could belong to an earlier playback of this sub-window, and its
                         // position must not be carried on.
                         if (p.session != session)
                             return SVC_ERR_NOT_FOUND;
                         // Has to be worked out with the old pause and speed, before the new ones
                         // are stored; otherwise the time already played would count at the new
                         // speed. At factor 2, ten units after position 1000 this stores 1020, and
                         // the new speed goes on from there.
                         const N_TIME_T pos = p.PositionAt(clock);
                         QSqlQuery q;
                         // A negative paused and a speed of 0 or less mean "keep the stored
                         // value", which lets one statement serve both callers.
                         if (!exec(db, q,
                                   QStringLiteral("UPDATE wall_playbacks SET pos_time = ?, pos_clock = ?, paused = ?,"
                                                  " speed = ? WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?"),
                                   {pos, clock, paused < 0 ? int(p.paused) : paused, speed <= 0 ? p.speed : speed,
                                    wallId, wndId, subWnd},
                                   __LINE__))
                             return SVC_ERR_DB_OPERATE;
                         return SVC_OK;
                     });
}

} // namespace

int CWallStore::PausePlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, bool pause,
                              N_TIME_T clock)
{
    // On resuming, the position stays and pos_clock moves up to clock, so the time spent paused is
    // not counted as played.
    return controlWallPlayback(store, wallId, wndId, subWnd, session, pause ? 1 : 0, 0, clock);
}

int CWallStore::SetPlaybackSpeed(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, int speed,
                                 N_TIME_T clock)
{
    // Rejects unknown codes before a transaction is opened. It also catches 0 and negative codes,
    // which controlWallPlayback would take as "keep the speed".
    if (PlaybackSpeedFactor(speed) == 0)
        return SVC_ERR_INVALID_PARAM;
    return controlWallPlayback(store, wallId, wndId, subWnd, session, -1, speed, clock);
}

int CWallStore::StopPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, bool& changed)
{
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
                         // Without a session number there is nothing to stop, so a caller has to
                         // know which playback it is ending.
                         if (session == 0 || !playsSession(t.cur, session))
                             return SVC_ERR_NOT_FOUND;
                         QSqlQuery q;
                         // Deletes by place, and finding no row is no error. The row goes in the
                         // same transaction as the record's play type, so neither is left without
                         // the other.
                         if (!exec(db, q,
                                   QStringLiteral("DELETE FROM wall_playbacks WHERE wall_id = ? AND wnd_id = ?"
                                                  " AND sub_wnd = ?"),
                                   {wallId, wndId, subWnd}, __LINE__))
                             return SVC_ERR_DB_OPERATE;
                         // The channel stays in the record, so the sub-window is still bound to it
                         // after the playback ends.
                         sub.nPlayType = WALL_PLAY_NONE;
                         sub.nSessionId = 0;
                         sub.nPreset = 0;
                         return SVC_OK;
                     });
}
