/*
 * Keeps video walls, their windows and what each sub-window plays in a SQL database, and loads
 * walls from a site's JSON. Reads fetch the parent rows first and then attach screens or
 * sub-windows through an index of pointers. The play, stop and bind calls share one path,
 * changeSub: load the record in a write transaction, let a callback edit a copy, and store it only
 * if it differs. These calls change records and report through changed whether anything did.
 * ParseSite must run before InsertSite, which expects the wall and channel rows to exist.
 */
#include "wallstore.h"

#include "commonutil.h"
#include "jsonitems.h"
#include "queryrun.h"
#include "resultcode.h"
#include "store.h"
#include "viewstore.h"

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
#include <cmath>
#include <map>

namespace {

const int kErrNoCamera = 2019;          // "The camera does not exist."
const int kErrCameraOffline = 2020;     // "Camera offline."
const int kErrDecoderOffline = 2059;    // "Decoding device offline."
const int kErrAlarmLivePlaying = 2091;  // "Alarm-triggered video is playing on video wall."
const int kErrTooManyWindows = 12443;   // "The number of windows exceeds the upper limit."
// The largest signed 32-bit number, used as the upper limit for ids in the site file.
const qint64 kMaxId = 2147483647;
const int kStreamAuto = 10;
// The settings key under which nextTaskNo keeps its counter. Under another key the numbering would
// start again at 1.
const char kNextTaskKey[] = "wall.next_task";

// line is the caller's __LINE__, handed down through exec and firstRow so that a log entry points
// at the query and not at this helper.
bool run(QSqlQuery& q, int line)
{
    return RunLoggedQuery(q, "wallstore", line, "wall store query");
}

// Prepares sql on db, binds values in order and runs it (logged on failure).
bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    // Assigning a new query drops the previous result, so a caller may use one q for several
    // statements but must have read its rows first.
    q = QSqlQuery(db);
    q.setForwardOnly(true);
    // After a failed prepare nothing is bound, but the query still goes through run so that the
    // failure reaches the same logging.
    if (!q.prepare(sql))
        return run(q, line);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return run(q, line);
}

// Runs sql like exec and moves to its first row: 0 there, none without a row,
// SVC_ERR_DB_OPERATE when the query fails.
int firstRow(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, int none)
{
    // On SVC_OK q stands on the row and the caller reads q.value directly. none lets each caller
    // choose its own answer for a missing row, such as SVC_ERR_NOT_FOUND for a wall or 2019 for a
    // channel.
    if (!exec(db, q, sql, values, line))
        return SVC_ERR_DB_OPERATE;
    return q.next() ? int(SVC_OK) : none;
}

// The stored form of a number list: 1920 and 1280 become "1920,1280". An empty list gives a null
// text, which InsertSite turns into '' with COALESCE.
QString listText(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QList<int> parseList(const QString& text)
{
    QList<int> out;
    // Splitting an empty text yields one empty part, and toInt makes 0 of it, so without this test
    // an empty column would read as a list with one entry.
    if (text.isEmpty())
        return out;
    for (const QString& part : text.split(QLatin1Char(',')))
        out << part.toInt();
    return out;
}

// The automatic stream is valid as a request. RealPlay and StartLinkLive settle it through
// resolveStream, while BindChannel stores it as given.
bool validStream(int stream)
{
    return stream == 0 || stream == 1 || stream == 2 || stream == kStreamAuto;
}

// Two channel types count as local inputs when read. Records written here use
// CHANNEL_TYPE_LOCAL_INPUT_2 for both.
bool isLocalInput(int chnType)
{
    return chnType == CHANNEL_TYPE_LOCAL_INPUT || chnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

// readWall picks these columns by position, from 0 for id to 15 for scene_ctrl. A column added in
// the middle shifts the later ones and needs the same change there.
const char kWallColumns[] = "id, name, wall_type, device_id, row_count, column_count, video_fmt, res_id, custom_fmt,"
                            " size_set, screen_width, screen_height, col_widths, row_heights, login_state, scene_ctrl";

CVideoWallInfo readWall(const QSqlQuery& q)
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
    // The custom format is held in two places of the record, and both are filled from the one
    // column so that they agree.
    w.stCustom.strFormat = w.strCustomFmt;
    w.nSizeSet = q.value(9).toInt();
    w.szScreen = QSize(q.value(10).toInt(), q.value(11).toInt());
    w.szScreenLast = w.szScreen;
    w.lstColWidth = parseList(q.value(12).toString());
    w.lstRowHeight = parseList(q.value(13).toString());
    w.nLoginState = q.value(14).toInt();
    w.nSceneCtrl = q.value(15).toInt();
    return w;
}

// Reads walls (all, or the one of wallId > 0) with their screen bindings.
int readWalls(CStore& store, WALL_ID wallId, std::list<CVideoWallInfo>& out)
{
    // out is emptied at once and filled only by the swap at the end, so an error leaves it empty.
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // wallId 0 means all walls. args holds a value exactly when the WHERE text holds a
    // placeholder, and the screen query below relies on the same pairing with bindWhere.
    const QString where = wallId > 0 ? QStringLiteral(" WHERE id = ?") : QString();
    QSqlQuery q;
    const QVariantList args = wallId > 0 ? QVariantList{wallId} : QVariantList{};
    if (!exec(db, q, QStringLiteral("SELECT %1 FROM walls%2 ORDER BY sort_order, id").arg(QLatin1String(kWallColumns), where),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CVideoWallInfo> walls;
    // The index points into the list. That works because a std::list never moves its elements when
    // it grows; a vector would leave these pointers dangling.
    QHash<qint64, CVideoWallInfo*> byId;
    while (q.next()) {
        walls.push_back(readWall(q));
        byId.insert(walls.back().lWallId, &walls.back());
    }
    const QString bindWhere = wallId > 0 ? QStringLiteral(" AND s.wall_id = ?") : QString();
    // Screens without an output are left out, and the join also drops a binding whose channel row
    // is gone. The size of mapBind is therefore the number of bound screens, which
    // capabilityOfWall relies on.
    if (!exec(db, q,
              QStringLiteral("SELECT s.wall_id, s.screen_no, s.output_chn_id, c.device_id FROM wall_screens s"
                             " JOIN channels c ON c.id = s.output_chn_id"
                             " WHERE s.output_chn_id IS NOT NULL%1 ORDER BY s.wall_id, s.screen_no")
                  .arg(bindWhere),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        // The walls and the screens come from two separate queries, so a screen may name a wall
        // that the first one did not return. It is skipped.
        CVideoWallInfo* w = byId.value(q.value(0).toLongLong());
        if (!w)
            continue;
        CVideoWallBindInfo bind;
        bind.lChnId = q.value(2).toLongLong();
        bind.lDevId = q.value(3).toLongLong();
        w->mapBind[q.value(1).toLongLong()] = bind;
    }
    out.swap(walls);
    return SVC_OK;
}

// first is the position of sub_wnd in the row: 1 in readWindows, where wnd_id comes before it, and
// 0 in loadTarget. With first 1, the channel type is read from column 3.
CVideoWallSceneSubWndInfo readSubWnd(const QSqlQuery& q, int first)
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

// These twelve columns are matched by position in two places: the offsets in readSubWnd and the
// value list in writeSub, which puts wall_id and wnd_id in front and so binds fourteen values. The
// three must change together.
const char kSubColumns[] = "sub_wnd, chn_id, chn_type, stream, play_type, session_id, preset, signal_state,"
                           " input_state, audio_chn_id, audio_volume, audio_mute";

// false means either that the wall is missing or that the query failed; rc tells which, and
// callers return it as it is.
bool wallExists(QSqlDatabase& db, WALL_ID wallId, int& rc)
{
    QSqlQuery q;
    rc = firstRow(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__, SVC_ERR_NOT_FOUND);
    return rc == SVC_OK;
}

// Windows of a wall (all, or the one of wndId > 0) with their sub-windows.
int readWindows(CStore& store, QSqlDatabase& db, WALL_ID wallId, int wndId, std::list<CVideoWallSceneWndBean>& out)
{
    // As in readWalls, out stays empty on an error. wndId 0 reads all windows, and the same where
    // and args serve both queries below.
    out.clear();
    QSqlQuery q;
    const QString where = wndId > 0 ? QStringLiteral(" AND wnd_id = ?") : QString();
    const QVariantList args = wndId > 0 ? QVariantList{wallId, wndId} : QVariantList{wallId};
    if (!exec(db, q,
              QStringLiteral("SELECT wnd_id, wnd_no, locked, layout, layer, x, y, width, height, device_id, full_flag,"
                             " max_state, split_index, seq_id, seq_paused FROM wall_windows WHERE wall_id = ?%1"
                             " ORDER BY layer, wnd_id")
                  .arg(where),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CVideoWallSceneWndBean> windows;
    // Pointers into the windows list, which stay valid while it grows. They are taken from
    // windows.back() and not from the local w, which ends with each pass.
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
        w.m_lSeqId = q.value(13).toLongLong();
        w.m_bSeqPaused = q.value(14).toInt();
        const int count = CWallStore::SubWindowCount(store, w.m_nLayout);
        // Each sub-window of the layout gets a blank entry first. writeSub deletes empty records,
        // so a missing row is normal and must still show up as an idle sub-window.
        for (int i = 0; i < count; ++i)
            w.m_mapSubWnd[i].nSubWndId = i;
        windows.push_back(w);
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
        // Rows only replace entries made above. With a layout of 4 sub-windows, a stored row for
        // index 6 finds no entry and is dropped from the answer, though it stays in the table.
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
    int decoderStatus = 0;
    int layout = 0;
    // The record as stored before the change. changeSub compares the edited copy with it to decide
    // whether to write.
    CVideoWallSceneSubWndInfo cur;
};

// Checks wall, window and sub-window in that order and fills t. The join means that a wall whose
// decoder has no device row is also reported as SVC_ERR_NOT_FOUND.
int loadTarget(CStore& store, QSqlDatabase& db, WALL_ID wallId, int wndId, int subWnd, Target& t)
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
    // Layout 6 has five sub-windows, so 0 to 4 pass and 5 is refused. A custom layout that cannot
    // be read counts 0, and then no index passes.
    if (subWnd < 0 || subWnd >= CWallStore::SubWindowCount(store, t.layout))
        return SVC_ERR_INVALID_PARAM;
    if (!exec(db, q,
              QStringLiteral("SELECT %1 FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?")
                  .arg(QLatin1String(kSubColumns)),
              {wallId, wndId, subWnd}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // A sub-window without a row is not an error: it is idle, and t.cur is a default record that
    // carries just its number.
    t.cur = CVideoWallSceneSubWndInfo();
    t.cur.nSubWndId = subWnd;
    if (q.next())
        t.cur = readSubWnd(q, 0);
    return SVC_OK;
}

// What the play and bind checks need to know of a channel and its device, read in one query inside
// the transaction of the change.
struct ChannelFacts
{
    int type = 0;
    int status = 0;
    int signal = 0;             // 1: online with a signal
    int interfaceType = 0;
    DEV_ID device = 0;
    int deviceStatus = 0;
};

// 2019 for an id that names no channel.
int loadChannel(QSqlDatabase& db, CHN_ID chnId, ChannelFacts& c)
{
    QSqlQuery q;
    const int rc = firstRow(db, q,
                            QStringLiteral("SELECT c.chn_type, c.status, c.signal_state, c.interface_type,"
                                           " c.device_id, d.status FROM channels c"
                                           " JOIN devices d ON d.id = c.device_id WHERE c.id = ?"),
                            {chnId}, __LINE__, kErrNoCamera);
    if (rc != SVC_OK)
        return rc;
    c.type = q.value(0).toInt();
    // signal joins two columns: status 1 with signal_state 0 gives 1, while status 1 with
    // signal_state 1, or any other status, gives 0.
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
int checkSource(const ChannelFacts& c, const Target& t, bool asInput, bool needOnline)
{
    // The channel's real type decides, so a local input passes even when asInput is false. Its
    // online state is not tested here; for a play request playChannel has already required the
    // wall's decoder, the only device allowed, to be online.
    if (isLocalInput(c.type)) {
        if (c.device != t.decoder)
            return kErrNoCamera;
        return SVC_OK;
    }
    if (c.type != CHANNEL_TYPE_VIDEO)
        return kErrNoCamera;
    // A request that speaks of a local input but names a video channel contradicts itself. It is
    // refused instead of being played as a live.
    if (asInput)
        return SVC_ERR_INVALID_PARAM;
    // Both the channel and its device must be online. BindChannel passes needOnline false, so an
    // offline camera can still be bound.
    if (needOnline && (c.status != 1 || c.deviceStatus != 1))
        return kErrCameraOffline;
    return SVC_OK;
}

// A failed capability query counts as no support, so resolveStream then picks a fixed stream by
// layout.
bool autoStreamSupported(CStore& store)
{
    CRXCCapability cap;
    return store.WallCapability(0, cap) == SVC_OK && cap.bAutoStream;
}

// Stream 10 stays when the decoders choose themselves, else the layout picks.
int resolveStream(CStore& store, int stream, int layout)
{
    // Only the automatic stream is touched: a request for stream 1 returns 1 in any layout. stream
    // is the local copy, which SwitchWallStreamId changes in place.
    if (stream == kStreamAuto && !autoStreamSupported(store))
        CCommonUtil::SwitchWallStreamId(layout, stream);
    return stream;
}

// Compares with a default record of the same number, so each field counts. A stopped sub-window
// that still holds its channel is not empty and keeps its row.
bool isEmptySub(const CVideoWallSceneSubWndInfo& s)
{
    CVideoWallSceneSubWndInfo empty;
    empty.nSubWndId = s.nSubWndId;
    return s == empty;
}

// An empty record is stored as no row at all, matching the blank entries that readWindows and
// loadTarget supply. Deleting a row that does not exist also succeeds.
bool writeSub(QSqlDatabase& db, WALL_ID wallId, int wndId, const CVideoWallSceneSubWndInfo& s)
{
    QSqlQuery q;
    if (isEmptySub(s))
        return exec(db, q, QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?"),
                    {wallId, wndId, s.nSubWndId}, __LINE__);
    return exec(db, q,
                QStringLiteral("INSERT OR REPLACE INTO wall_subwindows (wall_id, wnd_id, %1)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(QLatin1String(kSubColumns)),
                {wallId, wndId, s.nSubWndId, s.lChnId, s.nChnType, s.nStream, s.nPlayType, s.nSessionId, s.nPreset,
                 s.nSignalState, s.nInputState, s.oAudioOut.lChnId, s.oAudioOut.nVolume, s.oAudioOut.nMute},
                __LINE__);
}

// Runs change(target, record) on the addressed sub-window in one write
// transaction and stores the record it leaves, when change answers 0.
template <class Change>
int changeSub(CStore& store, WALL_ID wallId, int wndId, int subWnd, bool& changed, Change change)
{
    // changed turns true only after the commit, so it is false on any error and also when the
    // request left the record as it was.
    changed = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    Target t;
    int rc = loadTarget(store, tx.Db(), wallId, wndId, subWnd, t);
    if (rc != SVC_OK)
        return rc;
    // change gets the loaded target as read-only and edits this copy. The record is read and
    // written in one transaction, so its decision rests on the state it replaces. Each early
    // return below leaves without calling Commit.
    CVideoWallSceneSubWndInfo next = t.cur;
    rc = change(tx.Db(), t, next);
    if (rc != SVC_OK)
        return rc;
    // Asking again for what is already stored succeeds without a write. Stopping an idle
    // sub-window, for example, returns SVC_OK with changed false.
    if (next == t.cur)
        return SVC_OK;
    if (!writeSub(tx.Db(), wallId, wndId, next) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    changed = true;
    return SVC_OK;
}

// The next task number of alarm-linked lives (1, 2, ...), counted in the store.
int nextTaskNo(QSqlDatabase& db, int& taskNo)
{
    // Reads the counter and stores the next value inside the caller's transaction, so a number is
    // used up only if the sub-window record is committed with it. A stored 7 hands out 7 and
    // leaves 8.
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT value FROM settings WHERE key = ?"), {QString::fromLatin1(kNextTaskKey)},
              __LINE__))
        return SVC_ERR_DB_OPERATE;
    taskNo = q.next() ? q.value(0).toInt() : 1;
    // A missing row, a text that is no number and a negative value start the count at 1. Task 0 is
    // never handed out, since the other records use session 0 for no task.
    if (taskNo <= 0)
        taskNo = 1;
    // After 2147483647 the count goes back to 1 instead of overflowing.
    const int following = taskNo == 0x7fffffff ? 1 : taskNo + 1;
    if (!exec(db, q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
              {QString::fromLatin1(kNextTaskKey), QString::number(following)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

// Makes sub show chnId as playType (session: the task number of an
// alarm-linked live) and tells result the play type, task and input state.
void showChannel(const ChannelFacts& c, CHN_ID chnId, int chnType, int stream, int playType, int session,
                 CVideoWallSceneSubWndInfo& sub, CVideoWallLiveParam& result)
{
    // The sub-window number and the audio output are left alone, so sound settings survive a
    // change of picture. A preset of the earlier channel is cleared.
    sub.lChnId = chnId;
    sub.nChnType = chnType;
    sub.nStream = stream;
    sub.nPlayType = playType;
    sub.nSessionId = session;
    sub.nPreset = 0;
    sub.nSignalState = c.signal;
    sub.nInputState = c.interfaceType;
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
    // The answer is built in a copy, so a failed request leaves param as the caller passed it.
    CVideoWallLiveParam result = param;
    const int rc = changeSub(store, param.lWallId, param.nWndId, param.nSubWndId, changed,
                             [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
                                 // The decoder is tested before the channel is looked up: with the
                                 // decoder offline, an unknown camera is answered with 2059 and
                                 // not with 2019.
                                 if (t.decoderStatus != 1)
                                     return kErrDecoderOffline;
                                 ChannelFacts c;
                                 const int code = loadChannel(db, param.lChnId, c);
                                 return code == SVC_OK ? show(db, t, c, sub, result) : code;
                             });
    // This also runs when the record did not change, so the caller gets the play type and input
    // state in that case too.
    if (rc == SVC_OK)
        param = result;
    return rc;
}

} // namespace

// ---- walls ------------------------------------------------------------------------

int CWallStore::Walls(CStore& store, std::list<CVideoWallInfo>& out)
{
    return readWalls(store, 0, out);
}

int CWallStore::Wall(CStore& store, WALL_ID wallId, CVideoWallInfo& out)
{
    out = CVideoWallInfo();
    // In readWalls an id of 0 or less reads all walls, so it has to be stopped here.
    if (wallId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallInfo> walls;
    return OnlyRecord(readWalls(store, wallId, walls), walls, out);
}

// Fills in the values shared by all types, then adds those of wallType. A type outside the switch
// keeps the shared part alone, which Capability uses by passing -1. boundScreens matters only for
// the types that limit windows by screens.
CRXCCapability CWallStore::CapabilityOfType(int wallType, int boundScreens)
{
    CRXCCapability cap;
    // What every decoder of the installation offers.
    cap.nMaxWall = 4;
    cap.nUserWallRight = 1;
    cap.nMaxRows = 8;
    cap.nMaxColumns = 8;
    cap.nDefaultFmt = 20;       // 1920*1080/60Hz
    cap.lstFmt = {14, 18, 20};
    cap.bWeekPlan = 1;
    cap.bDecodeSupport = 1;
    cap.bPreview = 1;
    cap.nMaxPatrol = 16;
    cap.nMaxPatrolChn = 64;
    cap.nMaxScene = 32;
    switch (wallType) {
    case VIDEOWALL_TYPE_DECODER:
    case VIDEOWALL_TYPE_CARD:
        // One window per screen, fixed to it.
        cap.bSplice = wallType == VIDEOWALL_TYPE_CARD ? 1 : 0;
        // The window limit follows the screens: a wall with 6 bound screens takes 6 windows.
        cap.nOpenMode = WALL_OPEN_PER_SCREEN;
        cap.nWndPerScreen = 1;
        cap.nMaxWnd = boundScreens;
        break;
    case VIDEOWALL_TYPE_RXC:
        // Windows anywhere, moved, resized and stacked freely.
        cap.bRoaming = 1;
        cap.bSplice = 1;
        cap.bOverlap = 1;
        cap.bCustomFmt = 1;
        cap.nOpenMode = WALL_OPEN_ANYWHERE;
        cap.nWndPerScreen = 4;
        cap.nMaxWnd = 64;
        cap.nMinWndWidth = 160;
        cap.nMinWndHeight = 90;
        cap.nMaxLed = 8;
        cap.nBaseMapMaxNum = 8;
        cap.strBaseMapFormat = "jpg";
        cap.nBaseMapMaxWidth = 3840;
        cap.nBaseMapMaxHeight = 2160;
        cap.nBaseMapMinWidth = 64;
        cap.nBaseMapMinHeight = 64;
        break;
    case VIDEOWALL_TYPE_KVM:
        // Windows over whole screens.
        cap.nOpenMode = WALL_OPEN_WHOLE_SCREENS;
        cap.nWndPerScreen = 1;
        cap.nMaxWnd = boundScreens;
        break;
    default:
        break;
    }
    return cap;
}

namespace {

// What the wall's decoder offers, by its type and screens (without the
// installation-wide automatic stream).
CRXCCapability capabilityOfWall(const CVideoWallInfo& wall)
{
    // A KVM wall counts its whole grid, so 2 rows of 3 columns give 6 whether or not the screens
    // have outputs. Other types count just the screens bound to an output.
    const int screens = wall.GetType() == VIDEOWALL_TYPE_KVM ? wall.nRows * wall.nColumns
                                                              : static_cast<int>(wall.mapBind.size());
    return CWallStore::CapabilityOfType(wall.nType, screens);
}

} // namespace

int CWallStore::Capability(CStore& store, WALL_ID wallId, CRXCCapability& out)
{
    out = CRXCCapability();
    CRXCCapability base;
    // This call supplies the automatic stream setting and passes on its own error code. The other
    // fields of base are not used.
    int rc = store.WallCapability(wallId, base);
    if (rc != SVC_OK)
        return rc;
    // Wall 0 stands for the installation as a whole and gets the shared values only. For another
    // id, the values of that wall's type replace them.
    CRXCCapability cap = CapabilityOfType(-1, 0);
    if (wallId != 0) {
        CVideoWallInfo wall;
        rc = Wall(store, wallId, wall);
        if (rc != SVC_OK)
            return rc;
        cap = capabilityOfWall(wall);
    }
    // CapabilityOfType has no store and cannot know this setting, so it is added last, after cap
    // has its final value.
    cap.bAutoStream = base.bAutoStream;
    out = cap;
    return SVC_OK;
}

// ---- windows --------------------------------------------------------------------

int CWallStore::SubWindowCount(CStore& store, int layout)
{
    // A custom layout has to be looked up in the store. If that fails the count is 0, which
    // AddWindows and loadTarget answer with SVC_ERR_INVALID_PARAM.
    if (layout >= VLAYOUT_CUSTOM_FIRST && layout <= VLAYOUT_CUSTOM_LAST) {
        CCustomLayout custom;
        return CViewStore::CustomLayout(store, layout, custom) == SVC_OK ? custom.nWndNum : 0;
    }
    return BuiltInSubWindowCount(layout);
}

int CWallStore::BuiltInSubWindowCount(int layout)
{
    // Negative numbers and custom layouts give 0 here. Layouts that may be custom must go through
    // SubWindowCount.
    if (layout < 0 || layout >= VLAYOUT_CUSTOM_FIRST)
        return 0;
    // The decoder splits layout 6 into five sub-windows (the live grid shows four).
    if (layout == 6)
        return 5;
    return CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout));
}

int CWallStore::Windows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndBean>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = SVC_OK;
    // This check tells an unknown wall from a wall without windows: the first returns
    // SVC_ERR_NOT_FOUND, the second SVC_OK with an empty list.
    if (!wallExists(db, wallId, rc))
        return rc;
    return readWindows(store, db, wallId, 0, out);
}

int CWallStore::Window(CStore& store, WALL_ID wallId, int wndId, CVideoWallSceneWndBean& out)
{
    out = CVideoWallSceneWndBean();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // readWindows takes 0 or less as all windows, so such an id is refused before it gets there.
    if (wndId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallSceneWndBean> windows;
    return OnlyRecord(readWindows(store, db, wallId, wndId, windows), windows, out);
}

// Adds the windows together or not at all. They are checked before the transaction starts,
// inserted in one transaction, and wnds receives the assigned ids and numbers only after the
// commit, so on failure the caller's list is unchanged.
int CWallStore::AddWindows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds)
{
    CVideoWallInfo wall;
    const int rc = Wall(store, wallId, wall);
    if (rc != SVC_OK)
        return rc;
    const CRXCCapability cap = capabilityOfWall(wall);
    const double maxX = double(wall.nColumns) * WALL_POS_UNITS, maxY = double(wall.nRows) * WALL_POS_UNITS;
    for (const CVideoWallSceneWndInfo& w : wnds) {
        const QRectF& r = w.m_rcWnd;
        // Comparisons with NaN are false, so a NaN coordinate would slip through the range tests
        // below without this check.
        const bool finite = std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
                            && std::isfinite(r.height());
        // The start must lie on the wall, while the far edge may pass it by one unit: x + width
        // may reach maxX + 1, but x itself must stay below maxX. A layout without sub-windows is
        // refused as well.
        if (!finite || r.width() <= 0 || r.height() <= 0 || r.x() < 0 || r.y() < 0 || r.x() >= maxX || r.y() >= maxY
            || r.x() + r.width() > maxX + 1 || r.y() + r.height() > maxY + 1 || SubWindowCount(store, w.m_nLayout) <= 0)
            return SVC_ERR_INVALID_PARAM;
    }
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // Ids and numbers are read in the same transaction as the inserts, so the new ones are chosen
    // against the rows they will join.
    if (!exec(tx.Db(), q, QStringLiteral("SELECT wnd_id, wnd_no FROM wall_windows WHERE wall_id = ?"), {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    int maxId = 0;
    QSet<int> numbers;
    int count = 0;
    while (q.next()) {
        maxId = qMax(maxId, q.value(0).toInt());
        numbers.insert(q.value(1).toInt());
        ++count;
    }
    // The limit applies to the request as a whole: with 63 windows of 64 in use, adding 2 fails
    // and neither is stored. An nMaxWnd of 0 applies no limit.
    if (cap.nMaxWnd > 0 && count + static_cast<int>(wnds.size()) > cap.nMaxWnd)
        return kErrTooManyWindows;
    std::list<CVideoWallSceneWndInfo> added = wnds;
    for (CVideoWallSceneWndInfo& w : added) {
        // Ids count up from the highest in use, so with 3 and 7 stored the next is 8 and gaps
        // stay. At the largest int the request stops before ++maxId could overflow.
        if (maxId == 0x7fffffff)
            return kErrTooManyWindows;
        w.m_nWndId = ++maxId;
        // A window without a number gets the lowest free one: with 1, 2 and 4 taken it gets 3, and
        // the next gets 5. Each number joins the set at once, so later windows of the same request
        // see it.
        if (w.m_nWndNo <= 0) {
            int no = 1;
            while (numbers.contains(no))
                ++no;
            w.m_nWndNo = no;
        }
        numbers.insert(w.m_nWndNo);
        // Device 0 means the wall's own decoder.
        if (w.m_lDevId == 0)
            w.m_lDevId = wall.lDevId;
        if (!exec(tx.Db(), q,
                  QStringLiteral("INSERT INTO wall_windows (wall_id, wnd_id, wnd_no, layout, layer, x, y, width, height,"
                                 " device_id, locked, full_flag, max_state, split_index, seq_id, seq_paused)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {wallId, w.m_nWndId, w.m_nWndNo, w.m_nLayout, w.m_nLayer, w.m_rcWnd.x(), w.m_rcWnd.y(),
                   w.m_rcWnd.width(), w.m_rcWnd.height(), w.m_lDevId, w.m_nLocked, w.m_nFull, w.m_nMaxState,
                   w.m_nSplitIndex, w.m_lSeqId, w.m_bSeqPaused},
                  __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    wnds.swap(added);
    return SVC_OK;
}

// ---- playing -----------------------------------------------------------------------

int CWallStore::RealPlay(CStore& store, CVideoWallLiveParam& param, bool& changed)
{
    changed = false;
    // Either field may mark the request as a local input. checkSource then compares this with what
    // the channel really is.
    const bool asInput = param.nPlayType == WALL_PLAY_LOCAL_INPUT || param.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
    // Checked before the transaction opens, so a malformed request never takes the write path.
    // Alarm-linked play is not accepted here; StartLinkLive does that.
    if (!validStream(param.nStream) || param.lChnId <= 0
        || (param.nPlayType != WALL_PLAY_LIVE && param.nPlayType != WALL_PLAY_LOCAL_INPUT))
        return SVC_ERR_INVALID_PARAM;
    return playChannel(store, param, changed,
                       [&](QSqlDatabase&, const Target& t, const ChannelFacts& c, CVideoWallSceneSubWndInfo& sub,
                           CVideoWallLiveParam& result) -> int {
                           const int code = checkSource(c, t, asInput, true);
                           if (code != SVC_OK)
                               return code;
                           // An alarm-linked live is not replaced by an ordinary one and has to
                           // end through StopLinkLive first. The source is checked earlier, so a
                           // bad channel reports its own error.
                           if (t.cur.nPlayType == WALL_PLAY_ALARM_LIVE)
                               return kErrAlarmLivePlaying;
                           // A local input has one picture: stream 0.
                           if (isLocalInput(c.type)) {
                               showChannel(c, param.lChnId, CHANNEL_TYPE_LOCAL_INPUT_2, 0, WALL_PLAY_LOCAL_INPUT, 0,
                                           sub, result);
                               // The request may have carried the other local input type or none,
                               // so the answer is set to the type that was stored.
                               result.nChnType = sub.nChnType;
                           } else {
                               // The layout comes from the stored window, not from the request,
                               // because it decides which stream replaces the automatic one.
                               const int stream = resolveStream(store, param.nStream, t.layout);
                               showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, stream, WALL_PLAY_LIVE, 0, sub,
                                           result);
                           }
                           return SVC_OK;
                       });
}

// Shows a camera for an alarm under a new task number, which the caller gets back in param and
// needs for StopLinkLive. It does not look at what is playing, so it also replaces another
// alarm-linked live; the older task number then matches nothing.
int CWallStore::StartLinkLive(CStore& store, CVideoWallLiveParam& param, bool& changed)
{
    changed = false;
    if (!validStream(param.nStream) || param.lChnId <= 0)
        return SVC_ERR_INVALID_PARAM;
    return playChannel(store, param, changed,
                       [&](QSqlDatabase& db, const Target& t, const ChannelFacts& c, CVideoWallSceneSubWndInfo& sub,
                           CVideoWallLiveParam& result) -> int {
                           // Local inputs are turned away before checkSource, which would accept
                           // those of the wall's decoder.
                           int code = isLocalInput(c.type) ? int(SVC_ERR_INVALID_PARAM)
                                                           : checkSource(c, t, false, true);
                           int taskNo = 0;
                           // The number is drawn only for a source that passed, and a database
                           // error in nextTaskNo ends the request in the same way.
                           if (code == SVC_OK)
                               code = nextTaskNo(db, taskNo);
                           if (code != SVC_OK)
                               return code;
                           const int stream = resolveStream(store, param.nStream, t.layout);
                           showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, stream, WALL_PLAY_ALARM_LIVE, taskNo, sub,
                                       result);
                           return SVC_OK;
                       });
}

int CWallStore::StopPlay(CStore& store, WALL_ID wallId, int wndId, int subWnd, bool& changed)
{
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [](QSqlDatabase&, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         // Stopping an idle sub-window is a success that changes nothing.
                         if (t.cur.nPlayType == WALL_PLAY_NONE)
                             return int(SVC_OK);
                         // Lives and local inputs can be stopped here. An alarm-linked live is
                         // refused, since ending it takes its task number.
                         if (t.cur.nPlayType != WALL_PLAY_LIVE && t.cur.nPlayType != WALL_PLAY_LOCAL_INPUT)
                             return int(SVC_ERR_INVALID_PARAM);
                         // The channel and stream stay in the record, so the sub-window remembers
                         // its source while idle and its row is kept.
                         sub.nPlayType = WALL_PLAY_NONE;
                         sub.nSessionId = 0;
                         sub.nPreset = 0;
                         return int(SVC_OK);
                     });
}

int CWallStore::StopLinkLive(CStore& store, WALL_ID wallId, int wndId, int subWnd, int taskNo, bool& changed)
{
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [taskNo](QSqlDatabase&, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         // The task must be the one now playing. If task 5 was replaced by task 6,
                         // a late stop for 5 returns SVC_ERR_NOT_FOUND and leaves 6 running. What
                         // played before the alarm is not brought back.
                         if (t.cur.nPlayType != WALL_PLAY_ALARM_LIVE || t.cur.nSessionId != taskNo)
                             return int(SVC_ERR_NOT_FOUND);
                         sub.nPlayType = WALL_PLAY_NONE;
                         sub.nSessionId = 0;
                         sub.nPreset = 0;
                         return int(SVC_OK);
                     });
}

int CWallStore::BindChannel(CStore& store, WALL_ID wallId, int wndId, int subWnd, CHN_ID chnId, int stream, int bind,
                            bool& changed)
{
    changed = false;
    if (bind != 0 && bind != 1)
        return SVC_ERR_INVALID_PARAM;
    // Channel and stream matter only when binding; with bind 0 they are ignored and may hold
    // anything.
    if (bind == 1 && (chnId <= 0 || !validStream(stream)))
        return SVC_ERR_INVALID_PARAM;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         // The record is built from defaults rather than edited, so play type,
                         // task and preset are reset whatever was playing, an alarm-linked live
                         // included. The number and the audio output are the two things carried
                         // over.
                         CVideoWallSceneSubWndInfo next;
                         next.nSubWndId = t.cur.nSubWndId;
                         next.oAudioOut = t.cur.oAudioOut;
                         // With bind 0 the defaults remain. If the audio output is at its default
                         // too, the record is empty and writeSub deletes the row.
                         if (bind == 1) {
                             ChannelFacts c;
                             int code = loadChannel(db, chnId, c);
                             // The source rules of RealPlay apply, except that the camera may be
                             // offline: a binding says what belongs in the sub-window and starts
                             // nothing.
                             if (code == SVC_OK)
                                 code = checkSource(c, t, false, false);
                             if (code != SVC_OK)
                                 return code;
                             const bool input = isLocalInput(c.type);
                             next.lChnId = chnId;
                             next.nChnType = input ? int(CHANNEL_TYPE_LOCAL_INPUT_2) : int(CHANNEL_TYPE_VIDEO);
                             // A local input is kept at stream 0. For a camera the requested
                             // stream is stored unresolved, so an automatic 10 stays 10.
                             next.nStream = input ? 0 : stream;
                             next.nSignalState = c.signal;
                             next.nInputState = c.interfaceType;
                         }
                         sub = next;
                         return int(SVC_OK);
                     });
}

// ---- site file ------------------------------------------------------------------------

namespace {

// A list of whole numbers min..max with exactly count entries.
bool pixelList(const QJsonObject& o, const char* key, const QString& path, int count, QList<int>& out, QString& error)
{
    // An empty list passes and leaves out empty. ParseSite decides later whether that is allowed,
    // depending on sizeSet.
    QJsonArray list;
    if (!JsonList(o, key, path, false, list, error))
        return false;
    out.clear();
    if (list.isEmpty())
        return true;
    if (list.size() != count)
        return JsonFail(error, QStringLiteral("%1.%2 must list %3 entries").arg(path, QLatin1String(key)).arg(count));
    for (const QJsonValue& v : list) {
        // The comparison with floor refuses fractions: 1920 passes and 1920.5 does not. A text
        // fails at isDouble, and the limits keep the later cast to int in range.
        const double d = v.toDouble(-1);
        if (!v.isDouble() || std::floor(d) != d || d < 1 || d > 16384)
            return JsonFail(error, QStringLiteral("%1.%2 must hold whole numbers from 1 to 16384")
                                       .arg(path, QLatin1String(key)));
        out << static_cast<int>(d);
    }
    return true;
}

// Reads one sub-window entry and resolves its device and channel number to a channel id. Its type
// is taken from the channels map, so an entry can name only channels that the same site data
// declares.
bool parseSubWnd(const QJsonObject& obj, const QString& path, int count, qint64 decoder,
                 const QHash<qint64, int>& channels, CWallStore::SiteSubWnd& s, QString& error)
{
    qint64 device = 0, no = 0;
    // The highest index follows the layout: count 5 allows 0 to 4. qMax avoids an upper limit of
    // -1 for a count of 0.
    if (!JsonInt(obj, "index", path, 0, qMax(0, count - 1), true, 0, s.index, error)
        || !JsonInt(obj, "device", path, qint64(1), kMaxId, true, qint64(0), device, error)
        || !JsonInt(obj, "no", path, qint64(1), kMaxId, true, qint64(0), no, error)
        || !JsonInt(obj, "stream", path, 0, kStreamAuto, false, 0, s.stream, error))
        return false;
    // The range above lets 3 to 9 through, and this test refuses them.
    if (!validStream(s.stream))
        return JsonFail(error, QStringLiteral("%1.stream must be 0, 1, 2 or 10").arg(path));
    s.chnId = MakeChnId(no, device);
    const auto it = channels.constFind(s.chnId);
    if (it == channels.constEnd())
        return JsonFail(error, QStringLiteral("%1: device %2 has no channel %3").arg(path).arg(device).arg(no));
    s.chnType = it.value();
    // A local input must belong to the wall's own decoder, the rule that checkSource applies when
    // playing. A stream given for it is replaced by 0.
    if (isLocalInput(s.chnType)) {
        if (device != decoder)
            return JsonFail(error, QStringLiteral("%1: a local input must be one of the wall's decoder").arg(path));
        s.stream = 0;
    } else if (s.chnType != CHANNEL_TYPE_VIDEO) {
        return JsonFail(error,
                        QStringLiteral("%1: channel %2 of device %3 is neither a video channel nor a local input")
                            .arg(path)
                            .arg(no)
                            .arg(device));
    }
    return true;
}

// Reads one window with its area and sub-windows. Custom layouts are outside the accepted range,
// because their sub-window count is kept in the store, which is not at hand while parsing.
bool parseWindow(const QJsonObject& obj, const QString& path, int rows, int columns, qint64 decoder,
                 const QHash<qint64, int>& channels, CWallStore::SiteWnd& w, QString& error)
{
    QJsonArray area, subs;
    if (!JsonInt(obj, "id", path, 1, 0x7fffffff, true, 0, w.id, error)
        || !JsonInt(obj, "no", path, 0, 0x7fffffff, false, 0, w.no, error)
        || !JsonInt(obj, "layout", path, 0, VLAYOUT_CUSTOM_FIRST - 1, false, 0, w.layout, error)
        || !JsonInt(obj, "layer", path, 0, 0x7fffffff, false, 0, w.layer, error)
        || !JsonInt(obj, "locked", path, 0, 1, false, 0, w.locked, error)
        || !JsonList(obj, "area", path, false, area, error)
        || !JsonList(obj, "subWindows", path, false, subs, error))
        return false;
    // Number 0 or none falls back to the id, so window 7 becomes number 7.
    if (w.no == 0)
        w.no = w.id;
    const double maxX = double(columns) * WALL_POS_UNITS, maxY = double(rows) * WALL_POS_UNITS;
    double v[4] = {0, 0, 0, 0};
    bool ok = area.size() == 4;
    // With fewer or more than four entries ok is already false and the loop does not run. A value
    // that is no number ends it early, and the limits below are then not evaluated.
    for (int i = 0; ok && i < 4; ++i) {
        ok = area.at(i).isDouble();
        v[i] = area.at(i).toDouble();
    }
    // Inside the wall, one unit of slack at the far edges.
    ok = ok && v[0] >= 0 && v[1] >= 0 && v[2] > 0 && v[3] > 0 && v[0] + v[2] <= maxX + 1 && v[1] + v[3] <= maxY + 1;
    if (!ok)
        return JsonFail(error, QStringLiteral("%1.area must be [x, y, width, height] inside the wall (%2 x %3 units)")
                                   .arg(path)
                                   .arg(maxX)
                                   .arg(maxY));
    w.x = v[0];
    w.y = v[1];
    w.w = v[2];
    w.h = v[3];
    const int count = CWallStore::BuiltInSubWindowCount(w.layout);
    QSet<int> used;
    for (int s = 0; s < subs.size(); ++s) {
        const QString spath = QStringLiteral("%1.subWindows[%2]").arg(path).arg(s);
        QJsonObject sobj;
        CWallStore::SiteSubWnd sub;
        if (!JsonObjectAt(subs, s, spath, sobj, error) || !parseSubWnd(sobj, spath, count, decoder, channels, sub, error))
            return false;
        // One sub-window can hold one source, so a second entry with the same index is an error
        // and does not overwrite the first.
        if (used.contains(sub.index))
            return JsonFail(error, QStringLiteral("%1.index %2 is listed twice").arg(spath).arg(sub.index));
        used.insert(sub.index);
        w.subWnds.push_back(sub);
    }
    return true;
}

} // namespace

bool CWallStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    // The result is built in a local Site and moved to out as the last step, so a failure leaves
    // out empty.
    out = Site();
    const QHash<qint64, int> channels = SiteChannelTypes(root);
    QJsonArray walls;
    if (!JsonList(root, "walls", QStringLiteral("site"), false, walls, error))
        return false;
    Site site;
    for (int i = 0; i < walls.size(); ++i) {
        const QString path = QStringLiteral("walls[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(walls, i, path, obj, error))
            return false;
        SiteWall w;
        int rows = 0, columns = 0;
        qint64 decoder = 0;
        QJsonArray size, windows;
        // The chain runs in order and stops at the first failure. rows and columns must come
        // before the pixelList calls, which use them as the required lengths.
        if (!JsonInt(obj, "id", path, qint64(1), kMaxId, true, qint64(0), w.id, error)
            || !JsonInt(obj, "rows", path, 1, 64, true, 0, rows, error)
            || !JsonInt(obj, "columns", path, 1, 64, true, 0, columns, error)
            || !JsonInt(obj, "device", path, qint64(1), kMaxId, true, qint64(0), decoder, error)
            || !JsonInt(obj, "sizeSet", path, 0, 1, false, 0, w.sizeSet, error)
            || !JsonInt(obj, "loginState", path, 0, 255, false, 0, w.loginState, error)
            || !JsonList(obj, "screenSize", path, false, size, error)
            || !pixelList(obj, "columnWidths", path, columns, w.colWidths, error)
            || !pixelList(obj, "rowHeights", path, rows, w.rowHeights, error)
            || !JsonList(obj, "windows", path, false, windows, error))
            return false;
        // A missing or null format is read as an empty text; any other kind of value than a text
        // is refused.
        const QJsonValue custom = obj.value(QLatin1String("customFormat"));
        if (!custom.isUndefined() && !custom.isNull() && !custom.isString())
            return JsonFail(error, QStringLiteral("%1.customFormat must be a text").arg(path));
        w.customFmt = custom.toString();
        if (!size.isEmpty()) {
            // A wrong number of entries or an entry that is no number becomes -1 and fails the
            // test for at least 1, so one message covers all these cases.
            const double sw = size.size() == 2 ? size.at(0).toDouble(-1) : -1;
            const double sh = size.size() == 2 ? size.at(1).toDouble(-1) : -1;
            if (sw < 1 || sh < 1 || sw > 16384 || sh > 16384 || std::floor(sw) != sw || std::floor(sh) != sh)
                return JsonFail(error, QStringLiteral("%1.screenSize must be [width, height] in pixels").arg(path));
            w.screenWidth = static_cast<int>(sw);
            w.screenHeight = static_cast<int>(sh);
        }
        // Size setting 1 depends on both lists. Their lengths were checked above, but empty ones
        // had passed.
        if (w.sizeSet == 1 && (w.colWidths.isEmpty() || w.rowHeights.isEmpty()))
            return JsonFail(error, QStringLiteral("%1: sizeSet 1 needs columnWidths and rowHeights").arg(path));
        QSet<int> ids;
        for (int k = 0; k < windows.size(); ++k) {
            const QString wpath = QStringLiteral("%1.windows[%2]").arg(path).arg(k);
            QJsonObject wobj;
            SiteWnd wnd;
            if (!JsonObjectAt(windows, k, wpath, wobj, error)
                || !parseWindow(wobj, wpath, rows, columns, decoder, channels, wnd, error))
                return false;
            // Ids must differ within one wall; another wall may use the same ones.
            if (ids.contains(wnd.id))
                return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(wpath).arg(wnd.id));
            ids.insert(wnd.id);
            w.windows.push_back(wnd);
        }
        site.walls.push_back(w);
    }
    out = std::move(site);
    return true;
}

// Writes a parsed Site through the caller's connection and leaves the transaction to the caller:
// after false, earlier rows may already be written.
bool CWallStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery wall(db), wnd(db), sub(db);
    // Null texts from empty lists are stored as '' by COALESCE. The wall row is updated, not
    // created, and the window insert reads its device_id from it. The sub-window insert selects
    // from channels, working out the signal state as loadChannel does, so it adds no row for an
    // unknown channel.
    if (!wall.prepare(QStringLiteral("UPDATE walls SET custom_fmt = COALESCE(?, ''), size_set = ?, screen_width = ?,"
                                     " screen_height = ?, col_widths = COALESCE(?, ''), row_heights = COALESCE(?, ''),"
                                     " login_state = ? WHERE id = ?"))
        || !wnd.prepare(QStringLiteral("INSERT INTO wall_windows (wall_id, wnd_id, wnd_no, layout, layer, x, y, width,"
                                       " height, device_id, locked) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                       " (SELECT device_id FROM walls WHERE id = ?), ?)"))
        || !sub.prepare(QStringLiteral("INSERT INTO wall_subwindows (wall_id, wnd_id, sub_wnd, chn_id, chn_type, stream,"
                                       " play_type, signal_state, input_state)"
                                       " SELECT ?, ?, ?, id, ?, ?, ?, CASE WHEN status = 1 AND signal_state = 0 THEN 1 ELSE 0 END,"
                                       " interface_type FROM channels WHERE id = ?"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteWall& w : site.walls) {
        // The values follow the order of the placeholders, with the wall's id last for the WHERE
        // clause.
        if (!RunWithValues(wall, {w.customFmt, w.sizeSet, w.screenWidth, w.screenHeight, listText(w.colWidths),
                                  listText(w.rowHeights), w.loginState, w.id},
                           error))
            return false;
        for (const SiteWnd& n : w.windows) {
            // The second w.id feeds the inner SELECT for device_id; n.locked comes after it
            // because that is the last column.
            if (!RunWithValues(wnd, {w.id, n.id, n.no, n.layout, n.layer, n.x, n.y, n.w, n.h, w.id, n.locked}, error))
                return false;
            for (const SiteSubWnd& s : n.subWnds) {
                // Imported sub-windows are stored as playing: a local input under its own play
                // type, a camera as a live with channel type 0.
                const bool input = isLocalInput(s.chnType);
                if (!RunWithValues(sub, {w.id, n.id, s.index, input ? int(CHANNEL_TYPE_LOCAL_INPUT_2) : 0, s.stream,
                                         input ? int(WALL_PLAY_LOCAL_INPUT) : int(WALL_PLAY_LIVE), s.chnId},
                                   error))
                    return false;
            }
        }
    }
    return true;
}
