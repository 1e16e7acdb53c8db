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

namespace {

const int kErrCameraOffline = 2020;     // "Camera offline."
const int kErrAlarmLivePlaying = 2091;  // "Alarm-triggered video is playing on video wall."
const int kErrTooManyWindows = 12443;   // "The number of windows exceeds the upper limit."
const qint64 kMaxId = 2147483647;
const char kNextTaskKey[] = "wall.next_task";
const char kNextPlaybackKey[] = "wall.next_playback_session";

// Prepares sql on db, binds values in order and runs it (logged on failure).
bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallstore", line, "wall store query");
}

// Runs sql like exec and moves to its first row: 0 there, none without a row,
// SVC_ERR_DB_OPERATE when the query fails.
int firstRow(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, int none)
{
    return FirstRow(exec(db, q, sql, values, line), q, none);
}

bool wallValidStream(int stream)
{
    return stream == 0 || stream == 1 || stream == 2 || stream == STREAM_TYPE_AUTO;
}

bool isLocalInput(int chnType)
{
    return chnType == CHANNEL_TYPE_LOCAL_INPUT || chnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

const char kWallColumns[] = "id, name, wall_type, device_id, row_count, column_count, video_fmt, res_id, custom_fmt,"
                            " size_set, screen_width, screen_height, col_widths, row_heights, login_state, scene_ctrl,"
                            " custom_advanced, custom_timing, screen_last_width, screen_last_height";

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
    w.stCustom.strFormat = w.strCustomFmt;
    w.nSizeSet = q.value(9).toInt();
    w.szScreen = QSize(q.value(10).toInt(), q.value(11).toInt());
    w.szScreenLast = QSize(q.value(18).toInt(), q.value(19).toInt());
    w.lstColWidth = CWallStore::ParseList(q.value(12).toString());
    w.lstRowHeight = CWallStore::ParseList(q.value(13).toString());
    w.nLoginState = q.value(14).toInt();
    w.nSceneCtrl = q.value(15).toInt();
    w.stCustom.nAdvanced = q.value(16).toInt();
    const QList<int> timing = CWallStore::ParseList(q.value(17).toString());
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
int readWalls(CStore& store, WALL_ID wallId, std::list<CVideoWallInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    const QString where = wallId > 0 ? QStringLiteral(" WHERE id = ?") : QString();
    QSqlQuery q;
    const QVariantList args = wallId > 0 ? QVariantList{wallId} : QVariantList{};
    if (!exec(db, q, QStringLiteral("SELECT %1 FROM walls%2 ORDER BY sort_order, id").arg(QLatin1String(kWallColumns), where),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CVideoWallInfo> walls;
    QHash<qint64, CVideoWallInfo*> byId;
    while (q.next()) {
        walls.push_back(readWall(q));
        byId.insert(walls.back().lWallId, &walls.back());
    }
    const QString bindWhere = wallId > 0 ? QStringLiteral(" AND s.wall_id = ?") : QString();
    if (!exec(db, q,
              QStringLiteral("SELECT s.wall_id, s.screen_no, s.output_chn_id, c.device_id, s.screen_fmt FROM wall_screens s"
                             " LEFT JOIN channels c ON c.id = s.output_chn_id"
                             " WHERE 1 = 1%1 ORDER BY s.wall_id, s.screen_no")
                  .arg(bindWhere),
              args, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CVideoWallInfo* w = byId.value(q.value(0).toLongLong());
        if (!w)
            continue;
        const qint64 screen = q.value(1).toLongLong();
        const int fmt = q.value(4).toInt();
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
    out.swap(walls);
    return SVC_OK;
}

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

const char kSubColumns[] = "sub_wnd, chn_id, chn_type, stream, play_type, session_id, preset, signal_state,"
                           " input_state, audio_chn_id, audio_volume, audio_mute";

bool wallExists(QSqlDatabase& db, WALL_ID wallId, int& rc)
{
    QSqlQuery q;
    rc = firstRow(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__, SVC_ERR_NOT_FOUND);
    return rc == SVC_OK;
}

// Windows of a wall (all, or the one of wndId > 0) with their sub-windows.
int readWindows(CStore& store, QSqlDatabase& db, WALL_ID wallId, int wndId, std::list<CVideoWallSceneWndBean>& out)
{
    out.clear();
    QSqlQuery q;
    const QString where = wndId > 0 ? QStringLiteral(" AND wnd_id = ?") : QString();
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
        w.m_lSeqId = q.value(13).toLongLong();
        w.m_bSeqPaused = q.value(14).toInt();
        const int count = CWallStore::SubWindowCount(store, w.m_nLayout);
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
    CVideoWallSceneSubWndInfo cur;
};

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
    if (subWnd < 0 || subWnd >= CWallStore::SubWindowCount(store, t.layout))
        return SVC_ERR_INVALID_PARAM;
    if (!exec(db, q,
              QStringLiteral("SELECT %1 FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?")
                  .arg(QLatin1String(kSubColumns)),
              {wallId, wndId, subWnd}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    t.cur = CVideoWallSceneSubWndInfo();
    t.cur.nSubWndId = subWnd;
    if (q.next())
        t.cur = readSubWnd(q, 0);
    return SVC_OK;
}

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
int checkSource(const ChannelFacts& c, const Target& t, bool asInput, bool needOnline)
{
    if (isLocalInput(c.type)) {
        if (c.device != t.decoder)
            return SVC_ERR_NO_CAMERA;
        return SVC_OK;
    }
    if (c.type != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NO_CAMERA;
    if (asInput)
        return SVC_ERR_INVALID_PARAM;
    if (needOnline && (c.status != 1 || c.deviceStatus != 1))
        return kErrCameraOffline;
    return SVC_OK;
}

bool autoStreamSupported(CStore& store)
{
    CRXCCapability cap;
    return store.WallCapability(0, cap) == SVC_OK && cap.bAutoStream;
}

// Stream 10 stays when the decoders choose themselves, else the layout picks.
int resolveStream(CStore& store, int stream, int layout)
{
    if (stream == STREAM_TYPE_AUTO && !autoStreamSupported(store))
        CCommonUtil::SwitchWallStreamId(layout, stream);
    return stream;
}

bool isEmptySub(const CVideoWallSceneSubWndInfo& s)
{
    CVideoWallSceneSubWndInfo empty;
    empty.nSubWndId = s.nSubWndId;
    return s == empty;
}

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
// transaction and, when change answers 0, stores the record it leaves and
// commits.
template <class Change>
int changeSub(CStore& store, WALL_ID wallId, int wndId, int subWnd, bool& changed, Change change)
{
    changed = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    Target t;
    int rc = loadTarget(store, tx.Db(), wallId, wndId, subWnd, t);
    if (rc != SVC_OK)
        return rc;
    CVideoWallSceneSubWndInfo next = t.cur;
    rc = change(tx.Db(), t, next);
    if (rc != SVC_OK)
        return rc;
    // change may have written beside the record: the transaction commits
    // also when the record stays.
    const bool differs = next != t.cur;
    if ((differs && !writeSub(tx.Db(), wallId, wndId, next)) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    changed = differs;
    return SVC_OK;
}

// The next number of a counter kept in the store's settings under key
// (1, 2, ...): task numbers of alarm-linked lives, wall playback sessions.
int nextNumber(QSqlDatabase& db, const char* key, int& number)
{
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT value FROM settings WHERE key = ?"), {QString::fromLatin1(key)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    number = q.next() ? q.value(0).toInt() : 1;
    if (number <= 0)
        number = 1;
    const int following = number == 0x7fffffff ? 1 : number + 1;
    if (!exec(db, q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
              {QString::fromLatin1(key), QString::number(following)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int nextTaskNo(QSqlDatabase& db, int& taskNo)
{
    return nextNumber(db, kNextTaskKey, taskNo);
}

// Makes sub show chnId as playType (session: the task number of an
// alarm-linked live) and tells result the play type, task and input state.
void showChannel(const ChannelFacts& c, CHN_ID chnId, int chnType, int stream, int playType, int session,
                 CVideoWallSceneSubWndInfo& sub, CVideoWallLiveParam& result)
{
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
    CVideoWallLiveParam result = param;
    const int rc = changeSub(store, param.lWallId, param.nWndId, param.nSubWndId, changed,
                             [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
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

const double kScreenUnits = WALL_POS_UNITS;
const double kSlack = 1.0;      // units an edge may be off a screen edge or another window

// Where a window may stand: finite, not empty, on a wall of columns x rows
// screens (a far edge may pass the wall by one unit).
bool areaOnWall(const QRectF& r, int columns, int rows)
{
    const double maxX = double(columns) * kScreenUnits, maxY = double(rows) * kScreenUnits;
    const bool finite = std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
                        && std::isfinite(r.height());
    return finite && r.width() > 0 && r.height() > 0 && r.x() >= 0 && r.y() >= 0 && r.x() < maxX && r.y() < maxY
           && r.x() + r.width() <= maxX + kSlack && r.y() + r.height() <= maxY + kSlack;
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
    if (wallId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallInfo> walls;
    return OnlyRecord(readWalls(store, wallId, walls), walls, out);
}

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
    cap.lstDisplayProtocol = {"ZE", "ZE-A", "MODBUS", "HIKVISION", "DAHUA", "LG"};
    cap.bDecodeSupport = 1;
    cap.bPreview = 1;
    cap.bDecodes = wallType == VIDEOWALL_TYPE_KVM ? 0 : 1;
    cap.nMaxPatrol = 16;
    cap.nMaxPatrolChn = 64;
    cap.nMaxScene = 32;
    cap.nMaxScenePlan = 8;
    // Background pictures, counted over all walls.
    cap.nBaseMapMaxNum = CWallPictureStore::kMaxPictures;
    cap.strBaseMapFormat = "JPEG,BMP";
    cap.nBaseMapMaxWidth = 7680;
    cap.nBaseMapMaxHeight = 4320;
    cap.nBaseMapMinWidth = 720;
    cap.nBaseMapMinHeight = 576;
    switch (wallType) {
    case VIDEOWALL_TYPE_DECODER:
    case VIDEOWALL_TYPE_CARD:
        // One window per screen, fixed to it.
        cap.bSplice = wallType == VIDEOWALL_TYPE_CARD ? 1 : 0;
        cap.nOpenMode = WALL_OPEN_PER_SCREEN;
        cap.nWndPerScreen = 1;
        cap.nMaxWnd = boundScreens;
        cap.nSplitMode = 1;
        break;
    case VIDEOWALL_TYPE_RXC:
        // Windows anywhere, moved, resized and stacked freely.
        cap.bRoaming = 1;
        cap.bSplice = 1;
        cap.bOverlap = 1;
        cap.bCustomFmt = 1;
        cap.nOpenMode = WALL_OPEN_ANYWHERE;
        cap.nSplitMode = 2;
        cap.nWndPerScreen = 4;
        // 64 windows, more on a wall of more than 16 screens.
        cap.nMaxWnd = std::max(64, cap.nWndPerScreen * boundScreens);
        cap.nMinWndWidth = 160;
        cap.nMinWndHeight = 90;
        cap.nMaxLed = 8;
        cap.nMaxLedLines = 4;
        cap.nMaxLedTextLen = 384;
        cap.nMaxScrollLed = 2;
        cap.nMaxFontSize = 1024;
        cap.nMaxFontSpacing = 256;
        cap.nMaxStaticTextLen = 768;
        cap.nMaxTimeLed = 2;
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

// Settings that hold the preview and input configuration capability.
const char* const kWallPreviewCapKeys[4] = {"wall.cap.chnPreview", "wall.cap.inputPreview",
                                            "wall.cap.previewOverride", "wall.cap.inputCfg"};

// What the wall's decoder offers, by its type and screens (without the
// installation-wide automatic stream).
CRXCCapability capabilityOfWall(const CVideoWallInfo& wall)
{
    const int screens = wall.GetType() == VIDEOWALL_TYPE_KVM ? wall.nRows * wall.nColumns
                                                              : static_cast<int>(wall.mapBind.size());
    return CWallStore::CapabilityOfType(wall.nType, screens);
}

} // namespace

int CWallStore::Capability(CStore& store, WALL_ID wallId, CRXCCapability& out)
{
    out = CRXCCapability();
    CRXCCapability base;
    int rc = store.WallCapability(wallId, base);
    if (rc != SVC_OK)
        return rc;
    CRXCCapability cap = CapabilityOfType(-1, 0);
    if (wallId != 0) {
        CVideoWallInfo wall;
        rc = Wall(store, wallId, wall);
        if (rc != SVC_OK)
            return rc;
        cap = capabilityOfWall(wall);
        cap.bAudioPort = CWallAudioStore::ReportsPorts(store, wall.lDevId) ? 1 : 0;
        // A decoder unit that joins screens offers splicing on its decoder walls.
        if (wall.GetType() == VIDEOWALL_TYPE_DECODER) {
            QSqlDatabase db = store.Connection();
            QSqlQuery q;
            if (!exec(db, q, QStringLiteral("SELECT splice FROM decoder_splice WHERE device_id = ?"), {wall.lDevId},
                      __LINE__))
                return SVC_ERR_DB_OPERATE;
            if (q.next())
                cap.bSplice = q.value(0).toInt() ? 1 : 0;
        }
    }
    cap.bAutoStream = base.bAutoStream;
    cap.bDecodeSupport = cap.bDecodeSupport && base.bDecodeSupport ? 1 : 0;
    // Preview and input configuration offered by the installation's decoders.
    int preview[4] = {1, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        QString value;
        if (store.ReadSetting(QString::fromLatin1(kWallPreviewCapKeys[i]), value))
            preview[i] = value.toInt();
    }
    cap.bChnPreview = preview[0] != 0 ? 1 : 0;
    cap.bLocalInPreview = preview[1] != 0 ? 1 : 0;
    cap.nPreviewOverride = preview[2];
    cap.nInputCfg = preview[3];
    CScreenPowerStore::ApplyPlanKind(store, cap);
    out = cap;
    return SVC_OK;
}

int CWallStore::SetPreviewCapability(CStore& store, int chnPreview, int inputPreview, int previewOverride,
                                     int inputCfg)
{
    const int values[4] = {chnPreview, inputPreview, previewOverride, inputCfg};
    for (int i = 0; i < 4; ++i) {
        if (!store.WriteSetting(QString::fromLatin1(kWallPreviewCapKeys[i]), QString::number(values[i])))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

// ---- windows --------------------------------------------------------------------

int CWallStore::SubWindowCount(CStore& store, int layout)
{
    if (layout >= VLAYOUT_CUSTOM_FIRST && layout <= VLAYOUT_CUSTOM_LAST) {
        CCustomLayout custom;
        return CViewStore::CustomLayout(store, layout, custom) == SVC_OK ? custom.nWndNum : 0;
    }
    return BuiltInSubWindowCount(layout);
}

int CWallStore::BuiltInSubWindowCount(int layout)
{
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
    if (!wallExists(db, wallId, rc))
        return rc;
    std::list<CVideoWallSceneWndBean> windows;
    rc = readWindows(store, db, wallId, 0, windows);
    if (rc == SVC_OK)
        rc = CWallSeqStore::ShowSequences(store, wallId, CSvcConfig::Instance().Now(), windows);
    if (rc == SVC_OK)
        out.swap(windows);
    return rc;
}

int CWallStore::Window(CStore& store, WALL_ID wallId, int wndId, CVideoWallSceneWndBean& out)
{
    out = CVideoWallSceneWndBean();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (wndId <= 0)
        return SVC_ERR_NOT_FOUND;
    std::list<CVideoWallSceneWndBean> windows;
    int rc = readWindows(store, db, wallId, wndId, windows);
    if (rc == SVC_OK)
        rc = CWallSeqStore::ShowSequences(store, wallId, CSvcConfig::Instance().Now(), windows);
    return OnlyRecord(rc, windows, out);
}

int CWallStore::AddWindows(CStore& store, WALL_ID wallId, std::list<CVideoWallSceneWndInfo>& wnds)
{
    CVideoWallInfo wall;
    const int rc = Wall(store, wallId, wall);
    if (rc != SVC_OK)
        return rc;
    const CRXCCapability cap = capabilityOfWall(wall);
    for (const CVideoWallSceneWndInfo& w : wnds) {
        if (!areaOnWall(w.m_rcWnd, wall.nColumns, wall.nRows) || SubWindowCount(store, w.m_nLayout) <= 0)
            return SVC_ERR_INVALID_PARAM;
    }
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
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
    if (cap.nMaxWnd > 0 && count + static_cast<int>(wnds.size()) > cap.nMaxWnd)
        return kErrTooManyWindows;
    std::list<CVideoWallSceneWndInfo> added = wnds;
    for (CVideoWallSceneWndInfo& w : added) {
        if (maxId == 0x7fffffff)
            return kErrTooManyWindows;
        w.m_nWndId = ++maxId;
        if (w.m_nWndNo <= 0) {
            int no = 1;
            while (numbers.contains(no))
                ++no;
            w.m_nWndNo = no;
        }
        numbers.insert(w.m_nWndNo);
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

// ---- editing windows -----------------------------------------------------------------

namespace {

struct WallFacts
{
    CVideoWallInfo wall;
    CRXCCapability cap;
};

bool onScreenEdge(double v)
{
    return std::fabs(v - std::round(v / kScreenUnits) * kScreenUnits) <= kSlack;
}

bool sameArea(const QRectF& a, const QRectF& b)
{
    return std::fabs(a.left() - b.left()) <= kSlack && std::fabs(a.top() - b.top()) <= kSlack
           && std::fabs(a.right() - b.right()) <= kSlack && std::fabs(a.bottom() - b.bottom()) <= kSlack;
}

void stopSub(CVideoWallSceneSubWndInfo& s)
{
    s.nPlayType = WALL_PLAY_NONE;
    s.nSessionId = 0;
    s.nPreset = 0;
}

bool writeWindow(QSqlDatabase& db, WALL_ID wallId, const CVideoWallSceneWndInfo& w)
{
    QSqlQuery q;
    return exec(db, q,
                QStringLiteral("UPDATE wall_windows SET wnd_no = ?, locked = ?, layout = ?, layer = ?, x = ?, y = ?,"
                               " width = ?, height = ?, device_id = ?, full_flag = ?, max_state = ?, split_index = ?,"
                               " seq_id = ?, seq_paused = ? WHERE wall_id = ? AND wnd_id = ?"),
                {w.m_nWndNo, w.m_nLocked, w.m_nLayout, w.m_nLayer, w.m_rcWnd.x(), w.m_rcWnd.y(), w.m_rcWnd.width(),
                 w.m_rcWnd.height(), w.m_lDevId, w.m_nFull, w.m_nMaxState, w.m_nSplitIndex, w.m_lSeqId,
                 w.m_bSeqPaused, wallId, w.m_nWndId},
                __LINE__);
}

// Runs change(db, facts, window) on the stored window in one write
// transaction and stores what it leaves: the window's row, the sub-windows
// that differ, and no rows beyond a changed layout.
template <class Change>
int changeWindow(CStore& store, WALL_ID wallId, int wndId, bool& changed, Change change)
{
    changed = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    // The transaction's connection is this thread's: the reads below see it.
    WallFacts facts;
    int rc = CWallStore::Wall(store, wallId, facts.wall);
    if (rc != SVC_OK)
        return rc;
    if (wndId <= 0)
        return SVC_ERR_NOT_FOUND;
    facts.cap = capabilityOfWall(facts.wall);
    std::list<CVideoWallSceneWndBean> found;
    CVideoWallSceneWndBean cur;
    rc = OnlyRecord(readWindows(store, tx.Db(), wallId, wndId, found), found, cur);
    if (rc != SVC_OK)
        return rc;
    CVideoWallSceneWndBean next = cur;
    rc = change(tx.Db(), facts, next);
    if (rc != SVC_OK)
        return rc;
    if (next == cur)
        return SVC_OK;
    next.m_nWndId = cur.m_nWndId;
    if (!writeWindow(tx.Db(), wallId, next))
        return SVC_ERR_DB_OPERATE;
    if (next.m_nLayout != cur.m_nLayout) {
        QSqlQuery q;
        if (!exec(tx.Db(), q,
                  QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd >= ?"),
                  {wallId, wndId, CWallStore::SubWindowCount(store, next.m_nLayout)}, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    for (const auto& entry : next.m_mapSubWnd) {
        const auto old = cur.m_mapSubWnd.find(entry.first);
        const bool differs = old == cur.m_mapSubWnd.end() || old->second != entry.second;
        if (differs && !writeSub(tx.Db(), wallId, wndId, entry.second))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    changed = true;
    return SVC_OK;
}

// Gives the window a layout its wall's decoder offers (2 otherwise): the
// sub-windows beyond the new count go with what they play; a maximised
// sub-window beyond it is restored.
int applyLayout(CStore& store, QSqlDatabase& db, const WallFacts& facts, CVideoWallSceneWndBean& w, int layout)
{
    if (layout == w.m_nLayout)
        return SVC_OK;
    std::list<tagVideoLayout> offered = WallLayoutItems();
    if (facts.wall.lDevId != 0) {
        const int rc = CWallStore::DecoderLayouts(db, facts.wall.lDevId, offered);
        if (rc != SVC_OK)
            return rc;
    }
    if (std::find(offered.begin(), offered.end(), static_cast<tagVideoLayout>(layout)) == offered.end())
        return SVC_ERR_INVALID_PARAM;
    const int count = CWallStore::SubWindowCount(store, layout);
    if (count <= 0)
        return SVC_ERR_INVALID_PARAM;
    w.m_nLayout = layout;
    for (auto it = w.m_mapSubWnd.begin(); it != w.m_mapSubWnd.end();)
        it = it->first >= count ? w.m_mapSubWnd.erase(it) : std::next(it);
    for (int i = 0; i < count; ++i)
        w.m_mapSubWnd[i].nSubWndId = i;
    if (w.m_nSplitIndex >= count) {
        w.m_nSplitIndex = 0;
        if (w.m_nMaxState == WALL_MAX_SUB_WND)
            w.m_nMaxState = WALL_MAX_NONE;
    }
    return SVC_OK;
}

// Whether area may hold a window of a wall whose windows cannot roam: whole
// screens, exactly one where each screen opens a window of its own.
bool fitsFixedScreens(const QRectF& area, const CRXCCapability& cap)
{
    if (!CWallStore::IsWholeScreens(area))
        return false;
    if (cap.nOpenMode == WALL_OPEN_PER_SCREEN)
        return std::fabs(area.width() - kScreenUnits) <= kSlack && std::fabs(area.height() - kScreenUnits) <= kSlack;
    return true;
}

// 2 when area overlaps another window of the wall than wndId.
int checkNoOverlap(QSqlDatabase& db, WALL_ID wallId, int wndId, const QRectF& area)
{
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT x, y, width, height FROM wall_windows WHERE wall_id = ? AND wnd_id <> ?"),
              {wallId, wndId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        const QRectF other(q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble());
        if (CWallStore::Overlaps(area, other))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

bool isFlag(int v)
{
    return v == 0 || v == 1;
}

} // namespace

int CWallStore::EditWindow(CStore& store, WALL_ID wallId, const CVideoWallSceneWndInfo& wnd, bool& changed)
{
    changed = false;
    if (!isFlag(wnd.m_nLocked) || !isFlag(wnd.m_nFull) || wnd.m_nWndNo <= 0 || wnd.m_nLayer < 0)
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wnd.m_nWndId, changed,
                        [&](QSqlDatabase& db, const WallFacts& facts, CVideoWallSceneWndBean& next) -> int {
                            if (wnd.m_rcWnd != next.m_rcWnd) {
                                const QRectF& area = wnd.m_rcWnd;
                                if (!areaOnWall(area, facts.wall.nColumns, facts.wall.nRows)
                                    || (!facts.cap.bRoaming && !fitsFixedScreens(area, facts.cap)))
                                    return int(SVC_ERR_INVALID_PARAM);
                                if (!facts.cap.bOverlap) {
                                    const int code = checkNoOverlap(db, wallId, next.m_nWndId, area);
                                    if (code != SVC_OK)
                                        return code;
                                }
                                next.m_rcWnd = area;
                                // A moved window is no longer shown maximised.
                                if (next.m_nMaxState == WALL_MAX_SCREENS || next.m_nMaxState == WALL_MAX_WALL)
                                    next.m_nMaxState = WALL_MAX_NONE;
                            }
                            if (wnd.m_nLayer != next.m_nLayer) {
                                if (!facts.cap.bRoaming)
                                    return int(SVC_ERR_NOT_SUPPORTED);
                                next.m_nLayer = wnd.m_nLayer;
                            }
                            next.m_nWndNo = wnd.m_nWndNo;
                            next.m_nLocked = wnd.m_nLocked;
                            next.m_nFull = wnd.m_nFull;
                            if (wnd.m_lDevId > 0)
                                next.m_lDevId = wnd.m_lDevId;
                            return applyLayout(store, db, facts, next, wnd.m_nLayout);
                        });
}

int CWallStore::DeleteWindows(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items,
                              std::list<int>& deleted)
{
    deleted.clear();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = SVC_OK;
    if (!wallExists(tx.Db(), wallId, rc))
        return rc;
    std::list<CBatchTaskResult> result = items;
    std::list<int> gone;
    QSqlQuery q;
    for (CBatchTaskResult& item : result) {
        item.nResult = SVC_ERR_NOT_FOUND;
        if (item.lId <= 0 || item.lId > kMaxId)
            continue;
        const int wndId = static_cast<int>(item.lId);
        // The window leaves its sequence binding; the sub-windows go with
        // the window (and what they play with them).
        if (CWallSeqStore::LeaveBinding(tx.Db(), wallId, wndId) != SVC_OK
            || !exec(tx.Db(), q, QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ?"),
                  {wallId, wndId}, __LINE__)
            || !exec(tx.Db(), q, QStringLiteral("DELETE FROM wall_windows WHERE wall_id = ? AND wnd_id = ?"),
                     {wallId, wndId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (q.numRowsAffected() == 1) {
            item.nResult = SVC_OK;
            gone.push_back(wndId);
        }
    }
    if (!gone.empty() && !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    items.swap(result);
    deleted.swap(gone);
    return SVC_OK;
}

int CWallStore::SetLayer(CStore& store, WALL_ID wallId, int wndId, int layer, bool& changed)
{
    changed = false;
    if (layer < 0)
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wndId, changed,
                        [layer](QSqlDatabase&, const WallFacts& facts, CVideoWallSceneWndBean& next) {
                            if (!facts.cap.bRoaming)
                                return int(SVC_ERR_NOT_SUPPORTED);
                            next.m_nLayer = layer;
                            return int(SVC_OK);
                        });
}

int CWallStore::SetLayout(CStore& store, WALL_ID wallId, int wndId, int layout, bool& changed)
{
    return changeWindow(store, wallId, wndId, changed,
                        [&](QSqlDatabase& db, const WallFacts& facts, CVideoWallSceneWndBean& next) {
                            return applyLayout(store, db, facts, next, layout);
                        });
}

int CWallStore::SetLocked(CStore& store, WALL_ID wallId, int wndId, int locked, bool& changed)
{
    changed = false;
    if (!isFlag(locked))
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wndId, changed,
                        [locked](QSqlDatabase&, const WallFacts&, CVideoWallSceneWndBean& next) {
                            next.m_nLocked = locked;
                            return int(SVC_OK);
                        });
}

int CWallStore::MaxWindow(CStore& store, WALL_ID wallId, int wndId, int max, tagZoomMode& zoom, bool& changed)
{
    zoom = ZOOM_MODE_NONE;
    changed = false;
    if (!isFlag(max))
        return SVC_ERR_INVALID_PARAM;
    tagZoomMode result = ZOOM_MODE_NONE;
    const int rc = changeWindow(store, wallId, wndId, changed,
                                [&](QSqlDatabase&, const WallFacts& facts, CVideoWallSceneWndBean& next) {
                                    if (max == 0) {
                                        next.m_nMaxState = WALL_MAX_NONE;
                                        return int(SVC_OK);
                                    }
                                    // Over the screens it touches; over the whole
                                    // wall when it fills them already.
                                    const QRectF covered =
                                        CoveredScreens(next.m_rcWnd, facts.wall.nColumns, facts.wall.nRows);
                                    const bool fills = sameArea(covered, next.m_rcWnd);
                                    next.m_nMaxState = fills ? WALL_MAX_WALL : WALL_MAX_SCREENS;
                                    result = fills ? ZOOM_MODE_WALL : ZOOM_MODE_SCREENS;
                                    return int(SVC_OK);
                                });
    if (rc == SVC_OK)
        zoom = result;
    return rc;
}

int CWallStore::MaxSubWindow(CStore& store, WALL_ID wallId, int wndId, int splitIndex, int max, bool& changed)
{
    changed = false;
    if (!isFlag(max))
        return SVC_ERR_INVALID_PARAM;
    return changeWindow(store, wallId, wndId, changed,
                        [&](QSqlDatabase&, const WallFacts&, CVideoWallSceneWndBean& next) {
                            if (splitIndex < 0 || splitIndex >= SubWindowCount(store, next.m_nLayout))
                                return int(SVC_ERR_INVALID_PARAM);
                            if (max == 1) {
                                next.m_nMaxState = WALL_MAX_SUB_WND;
                                next.m_nSplitIndex = splitIndex;
                            } else if (next.m_nMaxState == WALL_MAX_SUB_WND) {
                                next.m_nMaxState = WALL_MAX_NONE;
                            }
                            return int(SVC_OK);
                        });
}

int CWallStore::StopWindowSequence(CStore& store, WALL_ID wallId, int wndId, bool& changed)
{
    return changeWindow(store, wallId, wndId, changed,
                        [&](QSqlDatabase& db, const WallFacts&, CVideoWallSceneWndBean& next) {
                            const int rc = CWallSeqStore::LeaveBinding(db, wallId, wndId);
                            if (rc != SVC_OK)
                                return rc;
                            for (auto& entry : next.m_mapSubWnd)
                                stopSub(entry.second);
                            next.m_lSeqId = -1;
                            next.m_bSeqPaused = 0;
                            return int(SVC_OK);
                        });
}

QRectF CWallStore::CoveredScreens(const QRectF& area, int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return area;
    auto cell = [](double v, int count) {
        return qBound(0, static_cast<int>(std::floor(v / kScreenUnits)), count - 1);
    };
    const int left = cell(area.left() + kSlack, columns), top = cell(area.top() + kSlack, rows);
    const int right = qMax(left, cell(area.right() - kSlack, columns));
    const int bottom = qMax(top, cell(area.bottom() - kSlack, rows));
    return QRectF(QPointF(left * kScreenUnits, top * kScreenUnits),
                  QPointF((right + 1) * kScreenUnits, (bottom + 1) * kScreenUnits));
}

bool CWallStore::IsWholeScreens(const QRectF& area)
{
    return onScreenEdge(area.left()) && onScreenEdge(area.top()) && onScreenEdge(area.right())
           && onScreenEdge(area.bottom()) && std::round(area.width() / kScreenUnits) >= 1
           && std::round(area.height() / kScreenUnits) >= 1;
}

bool CWallStore::Overlaps(const QRectF& a, const QRectF& b)
{
    const QRectF shared = a.intersected(b);
    return shared.width() > kSlack && shared.height() > kSlack;
}

// ---- stored number lists ---------------------------------------------------------

QString CWallStore::ListText(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

QList<int> CWallStore::ParseList(const QString& text)
{
    QList<int> out;
    if (text.isEmpty())
        return out;
    for (const QString& part : text.split(QLatin1Char(',')))
        out << part.toInt();
    return out;
}

// ---- decoders ----------------------------------------------------------------------

namespace {

// A decoder's row: 0 and q on it, 8 when devId is no decoder.
int decoderRow(QSqlDatabase& db, DEV_ID devId, QSqlQuery& q)
{
    const int rc = firstRow(db, q,
                            QStringLiteral("SELECT d.dev_class, c.device_id, c.wall_layouts, c.osd_support, c.osd_kinds,"
                                           " c.wnd_code FROM devices d LEFT JOIN decoder_caps c ON c.device_id = d.id"
                                           " WHERE d.id = ?"),
                            {devId}, __LINE__, SVC_ERR_NOT_FOUND);
    if (rc != SVC_OK)
        return rc;
    return q.value(0).toInt() == DEVICE_TYPE_DECODER ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
}

} // namespace

int CWallStore::DecoderLayouts(QSqlDatabase& db, DEV_ID devId, std::list<tagVideoLayout>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = decoderRow(db, devId, q);
    if (rc != SVC_OK)
        return rc;
    if (q.value(2).isNull()) {
        out = WallLayoutItems();
        return SVC_OK;
    }
    for (int layout : ParseList(q.value(2).toString()))
        out.push_back(static_cast<tagVideoLayout>(layout));
    return SVC_OK;
}

int CWallStore::OsdCapability(CStore& store, qint64 id, tagOsdCapabilities& out)
{
    out = tagOsdCapabilities();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (id <= 0)
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    if (ChnNoOfChn(id) != 0) {
        const int rc = firstRow(db, q, QStringLiteral("SELECT 1 FROM channels WHERE id = ?"), {id}, __LINE__,
                                SVC_ERR_NOT_FOUND);
        if (rc != SVC_OK)
            return rc;
    }
    const int rc = decoderRow(db, DevIdOfChn(id), q);
    if (rc != SVC_OK)
        return rc;
    tagOsdCapabilities cap;
    if (!q.value(1).isNull()) {
        cap.nOsdSupport = q.value(3).toInt();
        cap.nWndCode = q.value(5).toInt();
        for (int kind : ParseList(q.value(4).toString())) {
            if (cap.nOsdKindCount < unsigned(tagOsdCapabilities::MAX_KINDS))
                cap.arrOsdKind[cap.nOsdKindCount++] = kind;
        }
    }
    out = cap;
    return SVC_OK;
}

// ---- playing -----------------------------------------------------------------------

int CWallStore::RealPlay(CStore& store, CVideoWallLiveParam& param, bool& changed)
{
    changed = false;
    const bool asInput = param.nPlayType == WALL_PLAY_LOCAL_INPUT || param.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
    if (!wallValidStream(param.nStream) || param.lChnId <= 0
        || (param.nPlayType != WALL_PLAY_LIVE && param.nPlayType != WALL_PLAY_LOCAL_INPUT))
        return SVC_ERR_INVALID_PARAM;
    return playChannel(store, param, changed,
                       [&](QSqlDatabase&, const Target& t, const ChannelFacts& c, CVideoWallSceneSubWndInfo& sub,
                           CVideoWallLiveParam& result) -> int {
                           const int code = checkSource(c, t, asInput, true);
                           if (code != SVC_OK)
                               return code;
                           if (t.cur.nPlayType == WALL_PLAY_ALARM_LIVE)
                               return kErrAlarmLivePlaying;
                           // A local input has one picture: stream 0.
                           if (isLocalInput(c.type)) {
                               showChannel(c, param.lChnId, CHANNEL_TYPE_LOCAL_INPUT_2, 0, WALL_PLAY_LOCAL_INPUT, 0,
                                           sub, result);
                               result.nChnType = sub.nChnType;
                           } else {
                               const int stream = resolveStream(store, param.nStream, t.layout);
                               showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, stream, WALL_PLAY_LIVE, 0, sub,
                                           result);
                           }
                           return SVC_OK;
                       });
}

int CWallStore::StartLinkLive(CStore& store, CVideoWallLiveParam& param, bool& changed)
{
    changed = false;
    if (!wallValidStream(param.nStream) || param.lChnId <= 0)
        return SVC_ERR_INVALID_PARAM;
    return playChannel(store, param, changed,
                       [&](QSqlDatabase& db, const Target& t, const ChannelFacts& c, CVideoWallSceneSubWndInfo& sub,
                           CVideoWallLiveParam& result) -> int {
                           int code = isLocalInput(c.type) ? int(SVC_ERR_INVALID_PARAM)
                                                           : checkSource(c, t, false, true);
                           int taskNo = 0;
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
                         if (t.cur.nPlayType == WALL_PLAY_NONE)
                             return int(SVC_OK);
                         if (t.cur.nPlayType != WALL_PLAY_LIVE && t.cur.nPlayType != WALL_PLAY_LOCAL_INPUT)
                             return int(SVC_ERR_INVALID_PARAM);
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
    if (bind == 1 && (chnId <= 0 || !wallValidStream(stream)))
        return SVC_ERR_INVALID_PARAM;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) {
                         CVideoWallSceneSubWndInfo next;
                         next.nSubWndId = t.cur.nSubWndId;
                         next.oAudioOut = t.cur.oAudioOut;
                         if (bind == 1) {
                             ChannelFacts c;
                             int code = loadChannel(db, chnId, c);
                             if (code == SVC_OK)
                                 code = checkSource(c, t, false, false);
                             if (code != SVC_OK)
                                 return code;
                             const bool input = isLocalInput(c.type);
                             next.lChnId = chnId;
                             next.nChnType = input ? int(CHANNEL_TYPE_LOCAL_INPUT_2) : int(CHANNEL_TYPE_VIDEO);
                             next.nStream = input ? 0 : stream;
                             next.nSignalState = c.signal;
                             next.nInputState = c.interfaceType;
                         }
                         sub = next;
                         return int(SVC_OK);
                     });
}

// ---- recorded video ------------------------------------------------------------------

namespace {

bool validRecordSrc(int src)
{
    return src == RECSRC_CENTER || src == RECSRC_DEVICE || src == RECSRC_BACKUP;
}

// What CheckPlayback states, on the target read in db.
int checkPlaybackTarget(QSqlDatabase& db, const Target& t, const CVideoWallPlaybackParam& param, ChannelFacts& c)
{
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
    return sub.nPlayType == WALL_PLAY_PLAYBACK && (session == 0 || sub.nSessionId == session);
}

} // namespace

int CWallStore::CheckPlayback(CStore& store, const CVideoWallPlaybackParam& param)
{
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
    int session = param.nSessionId;
    const int rc = changeSub(store, param.lWallId, param.nWndId, param.nSubWndId, changed,
                             [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
                                 ChannelFacts c;
                                 int code = checkPlaybackTarget(db, t, param, c);
                                 if (code == SVC_OK && session == 0)
                                     code = nextNumber(db, kNextPlaybackKey, session);
                                 if (code != SVC_OK)
                                     return code;
                                 CVideoWallLiveParam unused;
                                 showChannel(c, param.lChnId, CHANNEL_TYPE_VIDEO, 0, WALL_PLAY_PLAYBACK, session, sub,
                                             unused);
                                 QSqlQuery q;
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
    bool changed = false;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo&) -> int {
                         if (!playsSession(t.cur, session))
                             return SVC_ERR_NOT_FOUND;
                         QSqlQuery q;
                         if (!exec(db, q,
                                   QStringLiteral("UPDATE wall_playbacks SET pos_time = ?, pos_clock = ?"
                                                  " WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ? AND session_id = ?"),
                                   {position, clock, wallId, wndId, subWnd, session}, __LINE__))
                             return SVC_ERR_DB_OPERATE;
                         return q.numRowsAffected() == 1 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
                     });
}

double CWallStore::PlaybackSpeedFactor(int speed)
{
    static const double s_slow[] = {0.25, 0.5, 1, 2, 4, 8, 16};
    if (speed >= 1 && speed <= 7)
        return s_slow[speed - 1];
    if (speed >= 101 && speed <= 107)
        return -s_slow[speed - 101];
    if (speed >= 201 && speed <= 208)
        return double(1 << (speed - 200));
    if (speed >= 301 && speed <= 308)
        return -double(1 << (speed - 300));
    return 0;
}

N_TIME_T CWallStore::Playback::PositionAt(N_TIME_T clock) const
{
    N_TIME_T pos = posTime;
    if (!paused && clock > posClock)
        pos += static_cast<N_TIME_T>(std::floor(double(clock - posClock) * PlaybackSpeedFactor(speed)));
    return std::min(std::max(pos, startTime), endTime);
}

namespace {

// Folds the shown second into pos_time at clock and writes paused and
// speed; the sub-window must play session.
int controlWallPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, int paused, int speed,
                        N_TIME_T clock)
{
    bool changed = false;
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo&) -> int {
                         if (session == 0 || !playsSession(t.cur, session))
                             return SVC_ERR_NOT_FOUND;
                         CWallStore::Playback p;
                         int rc = SVC_OK;
                         if (!readPlayback(db, wallId, wndId, subWnd, p, rc))
                             return rc;
                         if (p.session != session)
                             return SVC_ERR_NOT_FOUND;
                         const N_TIME_T pos = p.PositionAt(clock);
                         QSqlQuery q;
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
    return controlWallPlayback(store, wallId, wndId, subWnd, session, pause ? 1 : 0, 0, clock);
}

int CWallStore::SetPlaybackSpeed(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, int speed,
                                 N_TIME_T clock)
{
    if (PlaybackSpeedFactor(speed) == 0)
        return SVC_ERR_INVALID_PARAM;
    return controlWallPlayback(store, wallId, wndId, subWnd, session, -1, speed, clock);
}

int CWallStore::StopPlayback(CStore& store, WALL_ID wallId, int wndId, int subWnd, int session, bool& changed)
{
    return changeSub(store, wallId, wndId, subWnd, changed,
                     [&](QSqlDatabase& db, const Target& t, CVideoWallSceneSubWndInfo& sub) -> int {
                         if (session == 0 || !playsSession(t.cur, session))
                             return SVC_ERR_NOT_FOUND;
                         QSqlQuery q;
                         if (!exec(db, q,
                                   QStringLiteral("DELETE FROM wall_playbacks WHERE wall_id = ? AND wnd_id = ?"
                                                  " AND sub_wnd = ?"),
                                   {wallId, wndId, subWnd}, __LINE__))
                             return SVC_ERR_DB_OPERATE;
                         sub.nPlayType = WALL_PLAY_NONE;
                         sub.nSessionId = 0;
                         sub.nPreset = 0;
                         return SVC_OK;
                     });
}

// ---- site file ------------------------------------------------------------------------

namespace {

// A list of whole numbers min..max with exactly count entries.
bool pixelList(const QJsonObject& o, const char* key, const QString& path, int count, QList<int>& out, QString& error)
{
    QJsonArray list;
    if (!JsonList(o, key, path, false, list, error))
        return false;
    out.clear();
    if (list.isEmpty())
        return true;
    if (list.size() != count)
        return JsonFail(error, QStringLiteral("%1.%2 must list %3 entries").arg(path, QLatin1String(key)).arg(count));
    for (const QJsonValue& v : list) {
        qint64 n = 0;
        if (!JsonWhole(v, 1, 16384, n))
            return JsonFail(error, QStringLiteral("%1.%2 must hold whole numbers from 1 to 16384")
                                       .arg(path, QLatin1String(key)));
        out << static_cast<int>(n);
    }
    return true;
}

bool parseSubWnd(const QJsonObject& obj, const QString& path, int count, qint64 decoder,
                 const QHash<qint64, int>& channels, CWallStore::SiteSubWnd& s, QString& error)
{
    qint64 device = 0, no = 0;
    if (!JsonInt(obj, "index", path, 0, qMax(0, count - 1), true, 0, s.index, error)
        || !JsonInt(obj, "device", path, qint64(1), kMaxId, true, qint64(0), device, error)
        || !JsonInt(obj, "no", path, qint64(1), kMaxId, true, qint64(0), no, error)
        || !JsonInt(obj, "stream", path, 0, STREAM_TYPE_AUTO, false, 0, s.stream, error))
        return false;
    if (!wallValidStream(s.stream))
        return JsonFail(error, QStringLiteral("%1.stream must be 0, 1, 2 or 10").arg(path));
    s.chnId = MakeChnId(no, device);
    const auto it = channels.constFind(s.chnId);
    if (it == channels.constEnd())
        return JsonFail(error, QStringLiteral("%1: device %2 has no channel %3").arg(path).arg(device).arg(no));
    s.chnType = it.value();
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
    if (w.no == 0)
        w.no = w.id;
    const double maxX = double(columns) * WALL_POS_UNITS, maxY = double(rows) * WALL_POS_UNITS;
    double v[4] = {0, 0, 0, 0};
    bool ok = area.size() == 4;
    for (int i = 0; ok && i < 4; ++i) {
        ok = area.at(i).isDouble();
        v[i] = area.at(i).toDouble();
    }
    ok = ok && areaOnWall(QRectF(v[0], v[1], v[2], v[3]), columns, rows);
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
        if (used.contains(sub.index))
            return JsonFail(error, QStringLiteral("%1.index %2 is listed twice").arg(spath).arg(sub.index));
        used.insert(sub.index);
        w.subWnds.push_back(sub);
    }
    return true;
}

// A list of whole numbers from min to max, each once.
bool numberList(const QJsonObject& o, const char* key, const QString& path, int min, int max, QList<int>& out,
                QString& error)
{
    QJsonArray list;
    if (!JsonList(o, key, path, false, list, error))
        return false;
    out.clear();
    for (const QJsonValue& v : list) {
        qint64 n = 0;
        if (!JsonWhole(v, min, max, n) || out.contains(static_cast<int>(n)))
            return JsonFail(error, QStringLiteral("%1.%2 must list different whole numbers from %3 to %4")
                                       .arg(path, QLatin1String(key))
                                       .arg(min)
                                       .arg(max));
        out << static_cast<int>(n);
    }
    return true;
}

// The keys "wallLayouts" (the split layouts the decoder's windows offer, of
// the wall layouts) and "osd" ({"support", "kinds", "windowCode"}) of a
// decoder; false with error on a bad value or on another kind of device.
bool parseDecoder(const QJsonObject& obj, const QString& path, CWallStore::SiteDecoder& d, bool& present,
                  QString& error)
{
    d.hasLayouts = obj.contains(QLatin1String("wallLayouts"));
    d.hasOsd = obj.contains(QLatin1String("osd"));
    present = d.hasLayouts || d.hasOsd;
    if (!present)
        return true;
    int devClass = -1, kind = 0;
    if (!JsonInt(obj, "id", path, qint64(1), kMaxId, true, qint64(0), d.id, error)
        || !JsonInt(obj, "kind", path, 0, 0x7fffffff, false, 0, kind, error)
        || !JsonInt(obj, "class", path, 0, 1000, false, -1, devClass, error))
        return false;
    const bool decoder = devClass == DEVICE_TYPE_DECODER
                         || (devClass < 0 && (kind == 4 || kind == 128 || kind == 132 || kind == 136 || kind == 512));
    if (!decoder)
        return JsonFail(error, QStringLiteral("%1: wallLayouts and osd belong to decoders only").arg(path));
    if (d.hasLayouts) {
        if (!numberList(obj, "wallLayouts", path, 0, VLAYOUT_CUSTOM_FIRST - 1, d.layouts, error))
            return false;
        const std::list<tagVideoLayout> items = WallLayoutItems();
        for (int layout : qAsConst(d.layouts)) {
            if (std::find(items.begin(), items.end(), static_cast<tagVideoLayout>(layout)) == items.end())
                return JsonFail(error, QStringLiteral("%1.wallLayouts: %2 is no layout of a wall window")
                                           .arg(path)
                                           .arg(layout));
        }
    }
    if (d.hasOsd) {
        const QJsonValue value = obj.value(QLatin1String("osd"));
        if (!value.isObject())
            return JsonFail(error, QStringLiteral("%1.osd must be an object").arg(path));
        const QJsonObject osd = value.toObject();
        const QString osdPath = path + QStringLiteral(".osd");
        if (!JsonInt(osd, "support", osdPath, 0, 1, true, 0, d.osdSupport, error)
            || !JsonInt(osd, "windowCode", osdPath, 0, 1, false, 0, d.wndCode, error)
            || !numberList(osd, "kinds", osdPath, 1, 255, d.osdKinds, error))
            return false;
        if (d.osdKinds.size() > tagOsdCapabilities::MAX_KINDS)
            return JsonFail(error, QStringLiteral("%1.kinds may list at most %2 kinds")
                                       .arg(osdPath)
                                       .arg(int(tagOsdCapabilities::MAX_KINDS)));
    }
    return true;
}

} // namespace

bool CWallStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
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
        const QJsonValue custom = obj.value(QLatin1String("customFormat"));
        if (!custom.isUndefined() && !custom.isNull() && !custom.isString())
            return JsonFail(error, QStringLiteral("%1.customFormat must be a text").arg(path));
        w.customFmt = custom.toString();
        if (!size.isEmpty()) {
            qint64 sw = 0;
            qint64 sh = 0;
            if (size.size() != 2 || !JsonWhole(size.at(0), 1, 16384, sw) || !JsonWhole(size.at(1), 1, 16384, sh))
                return JsonFail(error, QStringLiteral("%1.screenSize must be [width, height] in pixels").arg(path));
            w.screenWidth = static_cast<int>(sw);
            w.screenHeight = static_cast<int>(sh);
        }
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
            if (ids.contains(wnd.id))
                return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(wpath).arg(wnd.id));
            ids.insert(wnd.id);
            w.windows.push_back(wnd);
        }
        site.walls.push_back(w);
    }
    QJsonArray devices;
    if (!JsonList(root, "devices", QStringLiteral("site"), false, devices, error))
        return false;
    for (int i = 0; i < devices.size(); ++i) {
        const QString path = QStringLiteral("devices[%1]").arg(i);
        QJsonObject obj;
        SiteDecoder d;
        bool present = false;
        if (!JsonObjectAt(devices, i, path, obj, error) || !parseDecoder(obj, path, d, present, error))
            return false;
        if (present)
            site.decoders.push_back(d);
    }
    out = std::move(site);
    return true;
}

bool CWallStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery wall(db), wnd(db), sub(db);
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
    QSqlQuery decoder(db);
    if (!decoder.prepare(QStringLiteral("INSERT INTO decoder_caps (device_id, wall_layouts, osd_support, osd_kinds,"
                                        " wnd_code) VALUES (?, ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteDecoder& d : site.decoders) {
        // No "wallLayouts": every wall layout (a null list).
        const QVariant layouts = d.hasLayouts ? QVariant(ListText(d.layouts)) : QVariant(QVariant::String);
        // An empty kinds list is an empty text (the column takes no null).
        const QString kinds = ListText(d.osdKinds);
        if (!RunWithValues(decoder, {d.id, layouts, d.osdSupport, kinds.isNull() ? QStringLiteral("") : kinds, d.wndCode},
                           error))
            return false;
    }
    for (const SiteWall& w : site.walls) {
        if (!RunWithValues(wall, {w.customFmt, w.sizeSet, w.screenWidth, w.screenHeight, ListText(w.colWidths),
                                  ListText(w.rowHeights), w.loginState, w.id},
                           error))
            return false;
        for (const SiteWnd& n : w.windows) {
            if (!RunWithValues(wnd, {w.id, n.id, n.no, n.layout, n.layer, n.x, n.y, n.w, n.h, w.id, n.locked}, error))
                return false;
            for (const SiteSubWnd& s : n.subWnds) {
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
