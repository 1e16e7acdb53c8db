/*
 * Reads and writes video walls, their windows and sub-windows through the store's SQL connection,
 * and supplies the steps that the play operations share. A play operation goes through changeSub,
 * which opens a write transaction, loads the sub-window into a Target, lets a callback edit a copy
 * of the record, stores the copy if it differs and commits. playChannel wraps that for live
 * requests and adds the decoder check and the channel lookup. The list readers build their result
 * aside and swap it in at the end, so a failed query leaves the caller's list empty. Column lists
 * and the functions that read rows by position form pairs and must change together.
 */
#pragma once
// wallstore.cpp's file-local helpers, shared by its parts (wallstore*.cpp).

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

namespace wallstore_p {

const int kErrCameraOffline = 2020;     // "Camera offline."
const int kErrAlarmLivePlaying = 2091;  // "Alarm-triggered video is playing on video wall."
const int kErrTooManyWindows = 12443;   // "The number of windows exceeds the upper limit."
const qint64 kMaxId = 2147483647;
// Keys of the settings rows that nextNumber keeps, each holding the number to hand out next, not
// the last one used.
const char kNextTaskKey[] = "wall.next_task";
const char kNextPlaybackKey[] = "wall.next_playback_session";

// Prepares sql on db, binds values in order and runs it (logged on failure).
inline bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    // Callers pass their own __LINE__, because a line taken here would be the same for all
    // queries.
    return RunLoggedSql(db, q, sql, values, "wallstore", line, "wall store query");
}

// Runs sql like exec and moves to its first row: 0 there, none without a row,
// SVC_ERR_DB_OPERATE when the query fails.
inline int firstRow(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, int none)
{
    // After a 0 the caller reads its columns from q straight away, with no next() of its own.
    return FirstRow(exec(db, q, sql, values, line), q, none);
}

// Tests the stream a request asks for, not the one stored: RealPlay and BindChannel store 0 for a
// local input without passing that 0 through here.
inline bool wallValidStream(int stream)
{
    return stream == STREAM_TYPE_MAIN || stream == STREAM_TYPE_SUB || stream == STREAM_TYPE_THIRD || stream == STREAM_TYPE_AUTO;
}

// Both types are treated alike, and RealPlay and BindChannel store either one as
// CHANNEL_TYPE_LOCAL_INPUT_2.
inline bool isLocalInput(int chnType)
{
    return chnType == CHANNEL_TYPE_LOCAL_INPUT || chnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

// readWall takes these by position, from id at 0 to screen_last_height at 19. A new column belongs
// at the end, as one put in between shifts the indexes after it.
const char kWallColumns[] = "id, name, wall_type, device_id, row_count, column_count, video_fmt, res_id, custom_fmt,"
                            " size_set, screen_width, screen_height, col_widths, row_heights, login_state, scene_ctrl,"
                            " custom_advanced, custom_timing, screen_last_width, screen_last_height";

// q must stand on a row of a kWallColumns query. Screen bindings and screen formats are not in
// that row; readWalls adds them afterwards.
inline CVideoWallInfo readWall(const QSqlQuery& q)
{
    CVideoWallInfo w;
    w.lWallId = q.value(0).toLongLong();
    w.strName = q.value(1).toString().toStdString();
    w.nType = q.value(2).toInt();
    w.lDevId = q.value(3).toLongLong();
    w.nRows = q.value(4).toInt();
    w.nColumns = q.value(5).toInt();
    w.nVideoFmt = q.value(6).toInt();
    w.nResId = q.value(7).toInt();
    w.strCustomFmt = q.value(8).toString().toStdString();
    w.stCustom.strFormat = w.strCustomFmt;
    w.nSizeSet = q.value(9).toInt();
    w.szScreen = QSize(q.value(10).toInt(), q.value(11).toInt());
    // Out of step with the lines around it, because this pair stands at the end of kWallColumns.
    w.szScreenLast = QSize(q.value(18).toInt(), q.value(19).toInt());
    w.lstColWidth = CWallStore::ParseList(q.value(12).toString());
    w.lstRowHeight = CWallStore::ParseList(q.value(13).toString());
    w.nLoginState = q.value(14).toInt();
    w.nSceneCtrl = q.value(15).toInt();
    w.stCustom.nAdvanced = q.value(16).toInt();
    const QList<int> timing = CWallStore::ParseList(q.value(17).toString());
    // The timing counts only as a full set of eight numbers, the four horizontal ones first. With
    // any other count all eight fields keep their initial values, so a half-filled timing cannot
    // arise.
    if (timing.size() == 8) {
        w.stCustom.nHTotal = timing.at(0);
        w.stCustom.nHFrontPorch = timing.at(1);
        w.stCustom.nHSyncWidth = timing.at(2);
        w.stCustom.nHSyncPolarity = timing.at(3);
        w.stCustom.nVTotal = timing.at(4);
        w.stCustom.nVFrontPorch = timing.at(5);
        w.stCustom.nVSyncWidth = timing.at(6);
        w.stCustom.nVSyncPolarity = timing.at(7);
    }
    return w;
}

// Reads walls (all, or the one of wallId > 0) with their screen bindings.
inline int readWalls(CStore& store, WALL_ID wallId, std::list<CVideoWallInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    const QString where = wallId > 0 ? QStringLiteral(" WHERE id = ?") : QString();
    QSqlQuery q;
    // Both queries below have one placeholder exactly when wallId > 0, so they can share this
    // list.
    const QVariantList args = wallId > 0 ? QVariantList{wallId} : QVariantList{};
    if (!exec(db, q, QStringLiteral("SELECT %1 FROM walls%2 ORDER BY sort_order, id").arg(QLatin1String(kWallColumns), where),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CVideoWallInfo> walls;
    // The pointers stay valid while walls grows because a std::list does not move its elements; a
    // vector would break them.
    QHash<qint64, CVideoWallInfo*> byId;
    while (q.next()) {
        walls.push_back(readWall(q));
        byId.insert(walls.back().lWallId, &walls.back());
    }
    // This starts with AND, which is why the query carries the neutral condition 1 = 1 to attach
    // it to.
    const QString bindWhere = wallId > 0 ? QStringLiteral(" AND s.wall_id = ?") : QString();
    // The LEFT JOIN keeps a screen whose output channel is null or has no row, since its format is
    // still wanted.
    if (!exec(db, q,
              QStringLiteral("SELECT s.wall_id, s.screen_no, s.output_chn_id, c.device_id, s.screen_fmt FROM wall_screens s"
                             " LEFT JOIN channels c ON c.id = s.output_chn_id"
                             " WHERE 1 = 1%1 ORDER BY s.wall_id, s.screen_no")
                  .arg(bindWhere),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        // Gives null for a wall that the first query did not return; its screens are passed over.
        CVideoWallInfo* w = byId.value(q.value(0).toLongLong());
        if (!w)
            continue;
        const qint64 screen = q.value(1).toLongLong();
        const int fmt = q.value(4).toInt();
        // Stored ahead of the binding check, so a screen without a channel can have a format here
        // and no entry in mapBind.
        if (fmt != VIDEO_FMT_NONE)
            w->mapScreenFmt[screen] = fmt;
        if (q.value(2).isNull() || q.value(3).isNull())
            continue;
        CVideoWallBindInfo bind;
        bind.lChnId = q.value(2).toLongLong();
        bind.lDevId = q.value(3).toLongLong();
        w->mapBind[screen] = bind;
    }
    CScreenPowerStore::FillWallStates(store, walls);
    // An unknown wallId is no error here: the answer is SVC_OK with an empty list. Use wallExists
    // where the difference matters.
    out.swap(walls);
    return SVC_OK;
}

// first is the position of sub_wnd in the row, and the other columns of kSubColumns follow it in
// order. loadTarget selects them alone and passes 0; readWindows puts wnd_id in front and passes
// 1.
inline CVideoWallSceneSubWndInfo readSubWnd(const QSqlQuery& q, int first)
{
    CVideoWallSceneSubWndInfo s;
    s.nSubWndId = q.value(first).toInt();
    s.lChnId = q.value(first + 1).toLongLong();
    s.nChnType = q.value(first + 2).toInt();
    s.nStream = q.value(first + 3).toInt();
    s.nPlayType = q.value(first + 4).toInt();
    s.nSessionId = q.value(first + 5).toInt();
    s.nPreset = q.value(first + 6).toInt();
    s.nSignalState = q.value(first + 7).toInt();
    s.nInputState = q.value(first + 8).toInt();
    s.oAudioOut.lChnId = q.value(first + 9).toLongLong();
    s.oAudioOut.nVolume = q.value(first + 10).toInt();
    s.oAudioOut.nMute = q.value(first + 11).toInt();
    return s;
}

// Shared by readSubWnd and writeSub. These twelve columns plus wall_id and wnd_id make the
// fourteen placeholders of the insert, so a new column changes all three places.
const char kSubColumns[] = "sub_wnd, chn_id, chn_type, stream, play_type, session_id, preset, signal_state,"
                           " input_state, audio_chn_id, audio_volume, audio_mute";

// False means either no such wall or a failed query; rc tells the two apart, as SVC_ERR_NOT_FOUND
// or SVC_ERR_DB_OPERATE.
inline bool wallExists(QSqlDatabase& db, WALL_ID wallId, int& rc)
{
    QSqlQuery q;
    rc = firstRow(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__, SVC_ERR_NOT_FOUND);
    return rc == SVC_OK;
}

// Windows of a wall (all, or the one of wndId > 0) with their sub-windows.
inline int readWindows(CStore& store, QSqlDatabase& db, WALL_ID wallId, int wndId, std::list<CVideoWallSceneWndBean>& out)
{
    out.clear();
    QSqlQuery q;
    const QString where = wndId > 0 ? QStringLiteral(" AND wnd_id = ?") : QString();
    // Serves both queries below, so the wall id has to be the first placeholder in each and the
    // window id the second.
    const QVariantList args = wndId > 0 ? QVariantList{wallId, wndId} : QVariantList{wallId};
    if (!exec(db, q,
              QStringLiteral("SELECT wnd_id, wnd_no, locked, layout, layer, x, y, width, height, device_id, full_flag,"
                             " max_state, split_index,"
                             // The binding listing the window, and whether it is paused.
                             " COALESCE((SELECT bw.bind_id FROM wall_seq_binding_wnds bw"
                             " WHERE bw.wall_id = wall_windows.wall_id AND bw.wnd_id = wall_windows.wnd_id), -1),"
                             " COALESCE((SELECT b.play_state = 2 FROM wall_seq_binding_wnds bw"
                             " JOIN wall_seq_bindings b ON b.id = bw.bind_id"
                             " WHERE bw.wall_id = wall_windows.wall_id AND bw.wnd_id = wall_windows.wnd_id), 0)"
                             " FROM wall_windows WHERE wall_id = ?%1"
                             " ORDER BY layer, wnd_id")
                  .arg(where),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CVideoWallSceneWndBean> windows;
    std::map<int, CVideoWallSceneWndBean*> byId;
    while (q.next()) {
        CVideoWallSceneWndBean w;
        w.m_nWndId = q.value(0).toInt();
        w.m_nWndNo = q.value(1).toInt();
        w.m_nLocked = q.value(2).toInt();
        w.m_nLayout = q.value(3).toInt();
        w.m_nLayer = q.value(4).toInt();
        w.m_rcWnd = QRectF(q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toDouble());
        w.m_lDevId = q.value(9).toLongLong();
        w.m_nFull = q.value(10).toInt();
        w.m_nMaxState = q.value(11).toInt();
        w.m_nSplitIndex = q.value(12).toInt();
        // -1 when no binding lists the window; the paused flag is then 0.
        w.m_lSeqId = q.value(13).toLongLong();
        w.m_bSeqPaused = q.value(14).toInt();
        // Each sub-window of the layout gets an entry, even without a stored row, because writeSub
        // keeps no row for an empty one. If the layout counts four, entries 0 to 3 exist, and a
        // stored row numbered 5 finds none and is left out below.
        const int count = CWallStore::SubWindowCount(store, w.m_nLayout);
        for (int i = 0; i < count; ++i)
            w.m_mapSubWnd[i].nSubWndId = i;
        windows.push_back(w);
        // Points at the copy inside the list, which stays in place as more windows are added; the
        // address of the local w would not do.
        byId[w.m_nWndId] = &windows.back();
    }
    if (!exec(db, q,
              QStringLiteral("SELECT wnd_id, %1 FROM wall_subwindows WHERE wall_id = ?%2")
                  .arg(QLatin1String(kSubColumns), where),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        auto it = byId.find(q.value(0).toInt());
        if (it == byId.end())
            continue;
        CVideoWallSceneSubWndInfo s = readSubWnd(q, 1);
        // A sub-window beyond the window's layout is not shown.
        auto sub = it->second->m_mapSubWnd.find(s.nSubWndId);
        if (sub != it->second->m_mapSubWnd.end())
            sub->second = s;
    }
    out.swap(windows);
    return SVC_OK;
}

// One sub-window addressed by a play operation, read inside its transaction.
struct Target
{
    int wallType = 0;
    DEV_ID decoder = 0;
    // The status column of the wall's device; playChannel goes on only when it is 1.
    int decoderStatus = 0;
    int layout = 0;
    // The record as stored, or an empty one with just its number when there is no row. changeSub
    // compares the edited copy with it to see whether anything changed.
    CVideoWallSceneSubWndInfo cur;
};

// An unknown wall or window gives SVC_ERR_NOT_FOUND, and so does a wall whose device has no row,
// since the join drops it. It opens no transaction of its own: changeSub calls it inside one,
// CheckPlayback and PlaybackOf on the plain connection.
inline int loadTarget(CStore& store, QSqlDatabase& db, WALL_ID wallId, int wndId, int subWnd, Target& t)
{
    QSqlQuery q;
    int rc = firstRow(db, q,
                      QStringLiteral("SELECT w.wall_type, w.device_id, d.status FROM walls w"
                                     " JOIN devices d ON d.id = w.device_id WHERE w.id = ?"),
                      {wallId}, __LINE__, SVC_ERR_NOT_FOUND);
    if (rc != SVC_OK)
        return rc;
    t.wallType = q.value(0).toInt();
    t.decoder = q.value(1).toLongLong();
    t.decoderStatus = q.value(2).toInt();
    rc = firstRow(db, q, QStringLiteral("SELECT layout FROM wall_windows WHERE wall_id = ? AND wnd_id = ?"),
                  {wallId, wndId}, __LINE__, SVC_ERR_NOT_FOUND);
    if (rc != SVC_OK)
        return rc;
    t.layout = q.value(0).toInt();
    // Numbers start at 0: in a layout of four, 3 passes and 4 is refused.
    if (subWnd < 0 || subWnd >= CWallStore::SubWindowCount(store, t.layout))
        return SVC_ERR_INVALID_PARAM;
    if (!exec(db, q,
              QStringLiteral("SELECT %1 FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?")
                  .arg(QLatin1String(kSubColumns)),
              {wallId, wndId, subWnd}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // A missing row is the normal state of an empty sub-window, not an error, so the record is set
    // up before the row is looked for.
    t.cur = CVideoWallSceneSubWndInfo();
    t.cur.nSubWndId = subWnd;
    if (q.next())
        t.cur = readSubWnd(q, 0);
    return SVC_OK;
}

// What the play checks need to know of a channel and its device, taken in one query; filled only
// when loadChannel returns SVC_OK.
struct ChannelFacts
{
    int type = 0;
    int status = 0;
    // Derived from two columns: status 1 with signal_state 0 gives 1, and any other pair gives 0.
    int signal = 0;             // 1: online with a signal
    int interfaceType = 0;
    DEV_ID device = 0;
    int deviceStatus = 0;
};

// 2019 for an id that names no channel.
inline int loadChannel(QSqlDatabase& db, CHN_ID chnId, ChannelFacts& c)
{
    // The join also needs the device's row, so a channel whose device is missing counts as
    // unknown.
    QSqlQuery q;
    const int rc = firstRow(db, q,
                            QStringLiteral("SELECT c.chn_type, c.status, c.signal_state, c.interface_type,"
                                           " c.device_id, d.status FROM channels c"
                                           " JOIN devices d ON d.id = c.device_id WHERE c.id = ?"),
                            {chnId}, __LINE__, SVC_ERR_NO_CAMERA);
    if (rc != SVC_OK)
        return rc;
    c.type = q.value(0).toInt();
    c.status = q.value(1).toInt();
    // The input-state pair: has a signal (as CChannelBean::bHasSignal), interface kind.
    c.signal = q.value(1).toInt() == 1 && q.value(2).toInt() == 0 ? 1 : 0;
    c.interfaceType = q.value(3).toInt();
    c.device = q.value(4).toLongLong();
    c.deviceStatus = q.value(5).toInt();
    return SVC_OK;
}

// What a sub-window may show: a video channel, or a local input of the
// wall's own decoder. asInput: the request names a local input.
inline int checkSource(const ChannelFacts& c, const Target& t, bool asInput, bool needOnline)
{
    // Decided before asInput and needOnline are looked at: a local input is accepted whatever its
    // status, as long as it sits on the target's decoder.
    if (isLocalInput(c.type)) {
        if (c.device != t.decoder)
            return SVC_ERR_NO_CAMERA;
        return SVC_OK;
    }
    if (c.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NO_CAMERA;
    if (asInput)
        return SVC_ERR_INVALID_PARAM;
    // Channel and device must both have status 1. BindChannel passes false for needOnline and so
    // accepts a camera that is offline.
    if (needOnline && (c.status != 1 || c.deviceStatus != 1))
        return kErrCameraOffline;
    return SVC_OK;
}

// A capability that cannot be read counts as not supported, and the layout then picks the stream.
// cap is looked at only after a successful call.
inline bool autoStreamSupported(CStore& store)
{
    CRXCCapability cap;
    return store.WallCapability(0, cap) == SVC_OK && cap.bAutoStream;
}

// Stream 10 stays when the decoders choose themselves, else the layout picks.
inline int resolveStream(CStore& store, int stream, int layout)
{
    // stream is this function's own copy, so the request keeps the automatic value and only the
    // returned stream goes into the record.
    if (stream == STREAM_TYPE_AUTO && !autoStreamSupported(store))
        CCommonUtil::SwitchWallStreamId(layout, stream);
    return stream;
}

// The number is copied first, so that it alone does not make a record count as filled. A channel
// that is bound but not playing, or a changed audio setting, does.
inline bool isEmptySub(const CVideoWallSceneSubWndInfo& s)
{
    CVideoWallSceneSubWndInfo empty;
    empty.nSubWndId = s.nSubWndId;
    return s == empty;
}

inline bool writeSub(QSqlDatabase& db, WALL_ID wallId, int wndId, const CVideoWallSceneSubWndInfo& s)
{
    QSqlQuery q;
    // Deleting loses nothing, since loadTarget and readWindows read a missing row as the same
    // empty record. It also succeeds when there was no row.
    if (isEmptySub(s))
        return exec(db, q, QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?"),
                    {wallId, wndId, s.nSubWndId}, __LINE__);
    // Replaces the whole row, so s must carry the parts meant to survive, such as the audio
    // output, and not just the changed fields.
    return exec(db, q,
                QStringLiteral("INSERT OR REPLACE INTO wall_subwindows (wall_id, wnd_id, %1)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(QLatin1String(kSubColumns)),
                {wallId, wndId, s.nSubWndId, s.lChnId, s.nChnType, s.nStream, s.nPlayType, s.nSessionId, s.nPreset,
                 s.nSignalState, s.nInputState, s.oAudioOut.lChnId, s.oAudioOut.nVolume, s.oAudioOut.nMute},
                __LINE__);
}

// Runs change(target, record) on the addressed sub-window in one write
// transaction and, when change answers 0, stores the record it leaves and
// commits.
template <class Change>
int changeSub(CStore& store, WALL_ID wallId, int wndId, int subWnd, bool& changed, Change change)
{
    changed = false;
    // Opened before the read, so that the record change sees and the one written belong to the
    // same transaction. The returns ahead of Commit leave without committing.
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    Target t;
    int rc = loadTarget(store, tx.Db(), wallId, wndId, subWnd, t);
    if (rc != SVC_OK)
        return rc;
    CVideoWallSceneSubWndInfo next = t.cur;
    // change judges by t and edits next. It must leave next.nSubWndId alone, which writeSub uses
    // as part of the key. With an error code nothing it wrote through the connection is committed.
    rc = change(tx.Db(), t, next);
    if (rc != SVC_OK)
        return rc;
    // change may have written beside the record: the transaction commits
    // also when the record stays.
    const bool differs = next != t.cur;
    if ((differs && !writeSub(tx.Db(), wallId, wndId, next)) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Set only after the commit, so true means that a different record is really stored.
    changed = differs;
    return SVC_OK;
}

// The next number of a counter kept in the store's settings under key
// (1, 2, ...): task numbers of alarm-linked lives, wall playback sessions.
inline int nextNumber(QSqlDatabase& db, const char* key, int& number)
{
    // Reading and storing are two statements, so call this inside a write transaction; otherwise
    // two callers could draw the same number.
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT value FROM settings WHERE key = ?"), {QString::fromLatin1(key)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Without a row the first call gives 1 and stores 2; the next gives 2 and stores 3. A stored
    // text that is no number reads as 0 and starts again at 1.
    number = q.next() ? q.value(0).toInt() : 1;
    if (number <= 0)
        number = 1;
    // After 2147483647 the count returns to 1, because adding one would overflow. 0 is never
    // handed out, which leaves it free to mean "no session given" in the playback calls.
    const int following = number == 0x7fffffff ? 1 : number + 1;
    if (!exec(db, q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
              {QString::fromLatin1(key), QString::number(following)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

inline int nextTaskNo(QSqlDatabase& db, int& taskNo)
{
    return nextNumber(db, kNextTaskKey, taskNo);
}

// Makes sub show chnId as playType (session: the task number of an
// alarm-linked live) and tells result the play type, task and input state.
inline void showChannel(const ChannelFacts& c, CHN_ID chnId, int chnType, int stream, int playType, int session,
                 CVideoWallSceneSubWndInfo& sub, CVideoWallLiveParam& result)
{
    // nSubWndId and oAudioOut are left as they were, so audio settings outlive a change of
    // channel.
    sub.lChnId = chnId;
    sub.nChnType = chnType;
    sub.nStream = stream;
    sub.nPlayType = playType;
    sub.nSessionId = session;
    sub.nPreset = 0;
    sub.nSignalState = c.signal;
    sub.nInputState = c.interfaceType;
    // The stream and channel type in result are not touched here; RealPlay sets the channel type
    // itself for a local input.
    result.nPlayType = playType;
    result.nTaskNo = session;
    result.nSignalState = c.signal;
    result.nInputState = c.interfaceType;
}

// Plays param's channel in its sub-window: the wall's decoder must be online
// and the channel known; show(db, target, channel, record, result) checks the
// rest and fills the record in. param becomes result when all went well.
template <class Show>
int playChannel(CStore& store, CVideoWallLiveParam& param, bool& changed, Show show)
{
    // The work goes on in a copy, so a failed check, query or commit leaves param as the caller
    // passed it.
    CVideoWallLiveParam result = param;
    const int rc = changeSub(store, param.lWallId, param.nWndId, param.nSubWndId, changed,
                             [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
                                 // Comes before the channel lookup: an unknown channel on an
                                 // offline decoder is reported as SVC_ERR_DECODER_OFFLINE.
                                 if (t.decoderStatus != 1)
                                     return SVC_ERR_DECODER_OFFLINE;
                                 ChannelFacts c;
                                 const int code = loadChannel(db, param.lChnId, c);
                                 return code == SVC_OK ? show(db, t, c, sub, result) : code;
                             });
    if (rc == SVC_OK)
        param = result;
    return rc;
}

// Window positions count this many units per screen, across and down alike, so a wall three
// screens wide ends at 3 * kScreenUnits.
const double kScreenUnits = WALL_POS_UNITS;
const double kSlack = 1.0;      // units an edge may be off a screen edge or another window

// Where a window may stand: finite, not empty, on a wall of columns x rows
// screens (a far edge may pass the wall by one unit).
inline bool areaOnWall(const QRectF& r, int columns, int rows)
{
    const double maxX = double(columns) * kScreenUnits, maxY = double(rows) * kScreenUnits;
    const bool finite = std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
                        && std::isfinite(r.height());
    // The slack applies to the far edges only. On two columns a window may end at maxX + 1, but it
    // must begin below maxX, and a start at -0.5 is refused.
    return finite && r.width() > 0 && r.height() > 0 && r.x() >= 0 && r.y() >= 0 && r.x() < maxX && r.y() < maxY
           && r.x() + r.width() <= maxX + kSlack && r.y() + r.height() <= maxY + kSlack;
}

} // namespace wallstore_p

