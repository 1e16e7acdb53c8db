/*
 * Plays alarm tasks on video walls from one in-memory entry per wall, held in runs() and guarded
 * by g_runMutex. Apply starts, extends or swaps a task: it sets the wall's windows aside, writes
 * the task's windows to the database, sends the wall events and stores the entry. A play ends only
 * through Step, which writes the saved windows back and erases the entry. Banner and RunningTask
 * just read the entries.
 */
#include "alarmtaskrun.h"

#include "alarmtaskstore.h"
#include "alarmtypes.h"

#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/wallstore.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>

#include <algorithm>
#include <map>

namespace {

struct Running
{
    qint64 taskId = 0;
    // First time at which the play is over: with 130 here, Step leaves the wall alone at 129 and
    // restores it at 130.
    N_TIME_T until = 0;
    std::list<CVideoWallSceneWndBean> kept;
    // The alarm text, kept here only: it never joins the wall's own LEDs.
    CVideoWallLEDBean banner;
    bool hasBanner = false;
};

// The banner's id beside the stored LEDs' ids: one per wall.
constexpr qint64 kBannerIdBase = qint64(1) << 40;

// Held for the whole of Apply, Step, Banner and RunningTask, events included. It is not recursive,
// so nothing they call on the same thread may enter one of the four again.
QMutex g_runMutex;
std::map<WALL_ID, Running>& runs()
{
    static std::map<WALL_ID, Running> m;
    return m;
}

bool runSql(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "alarmtaskrun", line, "alarm task run");
}

// Puts the windows on the wall in place of its present ones.
int replaceWindows(CStore& store, WALL_ID wallId, const std::list<CVideoWallSceneWndBean>& wnds, bool live,
                   std::list<int>& removed, std::list<int>& added)
{
    removed.clear();
    added.clear();
    std::list<CVideoWallSceneWndBean> before;
    if (const int rc = CWallStore::Windows(store, wallId, before))
        return rc;
    for (const CVideoWallSceneWndBean& w : before)
        removed.push_back(w.m_nWndId);
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!runSql(db, q, QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ?"), {wallId}, __LINE__)
            || !runSql(db, q, QStringLiteral("DELETE FROM wall_windows WHERE wall_id = ?"), {wallId}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        // With live the layers are dealt out in list order, 1024, 1025 and so on, and m_nLayer is
        // ignored. A restore writes m_nLayer back as it was.
        int layer = 1024;
        for (const CVideoWallSceneWndBean& w : wnds) {
            if (!runSql(db, q,
                        QStringLiteral("INSERT INTO wall_windows (wall_id, wnd_id, wnd_no, layout, layer, x, y, width,"
                                       " height, device_id, locked, full_flag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {wallId, w.m_nWndId, w.m_nWndNo, w.m_nLayout, live ? layer++ : w.m_nLayer, w.m_rcWnd.x(),
                         w.m_rcWnd.y(), w.m_rcWnd.width(), w.m_rcWnd.height(), w.m_lDevId, w.m_nLocked, w.m_nFull},
                        __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            added.push_back(w.m_nWndId);
            for (const auto& e : w.m_mapSubWnd) {
                const CVideoWallSceneSubWndInfo& s = e.second;
                if (s.lChnId == 0)
                    continue;
                // A task's cameras start live. On a restore only the play types 2 and 11 are kept
                // and any other becomes 0: 11 stays 11, 5 turns into 0.
                const int playType = live ? int(WALL_PLAY_LIVE) : (s.nPlayType == 2 || s.nPlayType == 11 ? s.nPlayType : 0);
                if (!runSql(db, q,
                            QStringLiteral("INSERT INTO wall_subwindows (wall_id, wnd_id, sub_wnd, chn_id, chn_type,"
                                           " stream, play_type, preset) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {wallId, w.m_nWndId, s.nSubWndId, s.lChnId, s.nChnType, s.nStream, playType, s.nPreset},
                            __LINE__))
                    return int(SVC_ERR_DB_OPERATE);
            }
        }
        return int(SVC_OK);
    });
}

// Deletions go out before additions because an id may be in both lists: a task window 1 that
// replaces a kept window 1 must end up as present.
void tellWindows(CServiceManagerPrivate& d, WALL_ID wallId, const std::list<int>& removed, const std::list<int>& added)
{
    d.EmitWnds(wallId, removed, WALL_EVENT_DELETED);
    d.EmitWnds(wallId, added, WALL_EVENT_ADDED);
}

void dropBanner(CServiceManagerPrivate& d, WALL_ID wallId, Running& run)
{
    if (!run.hasBanner)
        return;
    run.hasBanner = false;
    d.EmitItems(EVENT_WALL_LEDS_CHANGED, wallId, {run.banner.lId}, WALL_EVENT_DELETED);
}

// The banner of the alarm text across the wall at the task's position.
bool makeBanner(CServiceManagerPrivate& d, const CVideoWallScene& task, const QString& text, CVideoWallLEDBean& led)
{
    if (text.trimmed().isEmpty())
        return false;
    CVideoWallInfo wall;
    if (CWallStore::Wall(*d.store, task.m_lWallId, wall) != SVC_OK)
        return false;
    // A wall cell is 10080 units wide and high, the banner a quarter cell high. With 3 columns and
    // 2 rows, h is 20160 and bh 2520, so y is 0 for position 0, 8820 for position 1 and 17640 for
    // any other.
    const double w = 10080.0 * std::max(1, wall.nColumns);
    const double h = 10080.0 * std::max(1, wall.nRows);
    const double bh = 10080.0 / 4;
    const double y = task.m_nTextPos == 0 ? 0.0 : task.m_nTextPos == 1 ? (h - bh) / 2 : h - bh;
    led = CVideoWallLEDBean();
    led.lId = kBannerIdBase + task.m_lWallId;
    led.nLedType = 0;
    led.rcArea = QRectF(0, y, w, bh);
    led.strText = text.toStdString();
    // Odd sizes drop to the even one below, 25 to 24; zero or less takes 7 as it is.
    led.oFont.nSize = task.m_nFontSize > 0 ? task.m_nFontSize & ~1 : 7;
    led.oFont.nColor = 0xff0000;
    led.bAlarmText = 1;
    return true;
}

QString typeName(const CAlarmBean& alarm)
{
    std::string sub;
    if (alarm.nSubType > 0 && AlarmTypes::SubTypeName(alarm.nSubType, sub) == SVC_OK)
        return QString::fromStdString(sub);
    return QStringLiteral("alarm type %1").arg(alarm.nAlarmType);
}

} // namespace

namespace AlarmTaskRun {

// Every occurrence is replaced: "${2} at ${0}" with source Gate and type Motion gives "Motion at
// Gate". CAlarmTaskStore::ParseSite refuses texts with other markers, which would stay as written
// here.
QString Expand(const QString& text, const QString& source, const QString& time, const QString& type)
{
    QString out = text;
    out.replace(QLatin1String("${0}"), source);
    out.replace(QLatin1String("${1}"), time);
    out.replace(QLatin1String("${2}"), type);
    return out;
}

void Apply(CServiceManagerPrivate& d, const CAlarmBean& alarm, N_TIME_T now, const std::list<CLinkWallBean>& lstWall)
{
    QMutexLocker lock(&g_runMutex);
    for (const CLinkWallBean& link : lstWall) {
        CVideoWallScene task;
        if (CAlarmTaskStore::Task(*d.store, link.m_nTaskId, task) != SVC_OK)
            continue;
        const WALL_ID wallId = task.m_lWallId;
        // The play lasts at least one unit: at now 1000 a play time of 0 ends at 1001.
        const N_TIME_T until = now + std::max(1, link.m_nPlayTime);
        auto it = runs().find(wallId);
        if (it != runs().end() && it->second.taskId == task.m_lSceneId) {
            // An extension never shortens the play: with 150 stored, an alarm at 100 for 30 leaves
            // 150. The banner keeps the text of the earlier alarm.
            it->second.until = std::max(it->second.until, until);
            continue;
        }
        Running run;
        if (it != runs().end()) {
            // The copy carries kept over. Reading the wall's windows again here would save the
            // first task's windows as the ones to restore.
            run = it->second;
            // Both banners share the wall's one id, so the old one's deletion has to be sent
            // before the new one's addition.
            dropBanner(d, wallId, run);
            run.until = std::max(run.until, until);
        } else {
            if (CWallStore::Windows(*d.store, wallId, run.kept) != SVC_OK)
                continue;
            run.until = until;
        }
        std::list<int> removed, added;
        if (replaceWindows(*d.store, wallId, task.m_lstWnd, true, removed, added) != SVC_OK)
            continue;
        run.taskId = task.m_lSceneId;
        tellWindows(d, wallId, removed, added);
        run.hasBanner = makeBanner(d, task,
                                   Expand(task.m_strAlarmText, QString::fromStdString(alarm.strSource),
                                          QString::fromStdString(alarm.strAlarmTime), typeName(alarm)),
                                   run.banner);
        const qint64 bannerId = run.banner.lId;
        const bool hasBanner = run.hasBanner;
        runs()[wallId] = run;
        if (hasBanner)
            d.EmitItems(EVENT_WALL_LEDS_CHANGED, wallId, {bannerId}, WALL_EVENT_ADDED);
        // The wall page hears of the alarm play with the first camera put on.
        for (const CVideoWallSceneWndBean& w : task.m_lstWnd) {
            const auto sub = std::find_if(w.m_mapSubWnd.begin(), w.m_mapSubWnd.end(),
                                          [](const std::pair<const int, CVideoWallSceneSubWndInfo>& e) { return e.second.lChnId != 0; });
            if (sub == w.m_mapSubWnd.end())
                continue;
            const CHN_ID chnId = sub->second.lChnId;
            // The event takes the channel id as two halves, low 32 bits first: 0x0000000500000003
            // goes out as 3 and 5.
            d.Emit(EVENT_WALL_ALARM_PLAY, EVENT_GROUP_WALL, qint64(quint32(quint64(chnId))),
                   qint64(quint32(quint64(chnId) >> 32)), wallId);
            break;
        }
    }
}

void Step(CServiceManagerPrivate& d, N_TIME_T now, bool force)
{
    QMutexLocker lock(&g_runMutex);
    for (auto it = runs().begin(); it != runs().end();) {
        if (!force && it->second.until > now) {
            ++it;
            continue;
        }
        const WALL_ID wallId = it->first;
        dropBanner(d, wallId, it->second);
        std::list<int> removed, added;
        // live is false here, so the layers come from the kept windows instead of being dealt out
        // anew.
        if (replaceWindows(*d.store, wallId, it->second.kept, false, removed, added) == SVC_OK)
            tellWindows(d, wallId, removed, added);
        else
            LogOperationResult(SVC_ERR_DB_OPERATE, "alarmtaskrun", __LINE__, "AlarmTaskRestore");
        it = runs().erase(it);
    }
}

// Hands out a copy, as the entry may change once the lock is released; led is untouched when there
// is no banner.
bool Banner(WALL_ID wallId, CVideoWallLEDBean& led)
{
    QMutexLocker lock(&g_runMutex);
    const auto it = runs().find(wallId);
    if (it == runs().end() || !it->second.hasBanner)
        return false;
    led = it->second.banner;
    return true;
}

// Looks up by wall and gives the id of the task playing there, 0 when the wall has no entry.
qint64 RunningTask(WALL_ID wallId)
{
    QMutexLocker lock(&g_runMutex);
    const auto it = runs().find(wallId);
    return it == runs().end() ? 0 : it->second.taskId;
}

} // namespace AlarmTaskRun
