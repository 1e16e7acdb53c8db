/*
 * Writes alarms to the alarms table, acknowledges them and reads them back singly, as a count or
 * in pages. Add and AddMany store the rows, note their source names and then trim the oldest rows,
 * all inside one write transaction. Page remembers the key of its last record so that the
 * following page can go on from there, and every write here clears that memory through
 * ForgetWindows. The retention limit and the remembered ends are shared by the whole process, the
 * first as an atomic, the second under g_windowMutex.
 */
#include "alarmstore.h"

#include "alarmquery.h"

#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QMutex>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

const char* const kSource = "alarmstore";

const QString kColumns = QStringLiteral("SELECT id, alarm_type, sub_type, level, source_id, chn_id, alarm_time,"
                                        " source_name, has_picture, confirmed, confirm_user, confirm_time,"
                                        " confirm_desc FROM alarms");

// A changed limit deletes nothing by itself; it takes effect at the next Add or AddMany.
std::atomic<qint64> g_retention{CAlarmStore::kDefaultRetention};

// Ids only grow (AUTOINCREMENT), so the newest kept alarm minus the limit
// marks the oldest that stays.
bool trim(QSqlDatabase& db, qint64 newestId)
{
    // Read once, so the test and the delete use the same limit even if another thread sets it
    // meanwhile. With limit 1000 and newest id 1005, ids up to 5 go and 6 to 1005 stay. Gaps in
    // the ids mean that fewer rows than the limit are left.
    const qint64 limit = g_retention.load();
    if (newestId <= limit)
        return true;
    QSqlQuery q(db);
    return RunLoggedSql(db, q, QStringLiteral("DELETE FROM alarms WHERE id <= ?"), {newestId - limit}, kSource,
                        __LINE__, "alarm retention");
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The name searches read alarm_source_names: every name written to alarms
// goes there in the same transaction (not by a trigger: one firing per row
// made bulk inserts several times slower).
bool keepNames(QSqlDatabase& db, const QSet<QString>& names)
{
    QSqlQuery q(db);
    for (const QString& name : names)
        if (!RunLoggedSql(db, q, QStringLiteral("INSERT OR IGNORE INTO alarm_source_names (name) VALUES (?)"), {name},
                          kSource, __LINE__, "alarm source name"))
            return false;
    return true;
}

// GetLocalTimeString's text through the C library: pages and exports read
// hundreds of thousands of times, and Qt's formatting is the slow part.
std::string localText(qint64 t)
{
    const time_t tt = static_cast<time_t>(t);
    struct tm local;
    // localtime_r fills the caller's struct, so threads reading alarms at once do not share a
    // buffer. It fails for a time whose year does not fit.
    if (!localtime_r(&tt, &local))
        return CCommonUtil::GetLocalTimeString(t);
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as 2025-01. The remainders
    // hold the fields to their widths, which keeps the text within buf.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", (local.tm_year + 1900) % 10000, (local.tm_mon + 1) % 100,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

// Columns are read by position, so their order here and in kColumns must change together; Page
// also takes the id from column 0 and the time from column 6.
CAlarmBean readAlarm(QSqlQuery& q)
{
    CAlarmBean a;
    a.lAlarmId = q.value(0).toLongLong();
    a.nAlarmType = q.value(1).toInt();
    a.nSubType = q.value(2).toInt();
    a.nLevel = q.value(3).toInt();
    a.lSourceId = q.value(4).toLongLong();
    a.lChnId = q.value(5).toLongLong();
    a.strAlarmTime = localText(q.value(6).toLongLong());
    a.strSource = q.value(7).toString().toStdString();
    a.bHasPicture = q.value(8).toInt() != 0;
    a.bConfirmed = q.value(9).toInt() != 0;
    a.strConfirmUser = q.value(10).toString().toStdString();
    // A NULL column reads as 0, so an alarm nobody acknowledged gets an empty text and not a date
    // in 1970.
    const qint64 confirmTime = q.value(11).toLongLong();
    a.strConfirmTime = confirmTime > 0 ? localText(confirmTime) : std::string();
    a.strConfirmDesc = q.value(12).toString().toStdString();
    return a;
}

} // namespace

int CAlarmStore::Add(CStore& store, CAlarmBean& alarm, N_TIME_T time)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!RunLoggedSql(db, q,
                          QStringLiteral("INSERT INTO alarms (alarm_type, sub_type, level, source_id, chn_id,"
                                         " alarm_time, source_name, has_picture) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          {alarm.nAlarmType, alarm.nSubType, alarm.nLevel, alarm.lSourceId, alarm.lChnId, time,
                           text(alarm.strSource), alarm.bHasPicture ? 1 : 0},
                          kSource, __LINE__, "alarm add"))
            return int(SVC_ERR_DB_OPERATE);
        // The caller's alarm receives its id and time text before the later steps have run, so
        // both count only when the method returns SVC_OK.
        alarm.lAlarmId = q.lastInsertId().toLongLong();
        alarm.strAlarmTime = CCommonUtil::GetLocalTimeString(time);
        if (!keepNames(db, {text(alarm.strSource)}))
            return int(SVC_ERR_DB_OPERATE);
        ForgetWindows();
        return trim(db, alarm.lAlarmId) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

int CAlarmStore::Get(CStore& store, qint64 alarmId, CAlarmBean& alarm)
{
    alarm = CAlarmBean();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 kColumns + QStringLiteral(" WHERE id = ?"),
                                 {alarmId});
    std::list<CAlarmBean> found;
    if (rc == SVC_OK)
        ReadRows(q, found, readAlarm);
    return OnlyRecord(rc, found, alarm);
}

int CAlarmStore::Find(CStore& store, qint64 sourceId, N_TIME_T time, int type, CAlarmBean& alarm)
{
    alarm = CAlarmBean();
    QSqlQuery q;
    // Several alarms can share source, second and type; the highest id, the one added last, is
    // taken. Only its id is read here, and Get fetches the record.
    int rc = RunStoreQuery(store, q,
                           QStringLiteral("SELECT id FROM alarms WHERE source_id = ? AND alarm_time = ? AND alarm_type = ?"
                                          " ORDER BY id DESC LIMIT 1"),
                           {sourceId, time, type});
    if (rc != SVC_OK)
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    return Get(store, q.value(0).toLongLong(), alarm);
}

int CAlarmStore::Check(CStore& store, const std::list<qint64>& ids, const std::string& user, N_TIME_T time,
                       const std::string& remarks)
{
    if (ids.empty())
        return SVC_ERR_INVALID_PARAM;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        // An alarm that is already acknowledged is overwritten with the new user, time and
        // remarks.
        for (qint64 id : ids) {
            QSqlQuery q(db);
            if (!RunLoggedSql(db, q,
                              QStringLiteral("UPDATE alarms SET confirmed = 1, confirm_user = ?, confirm_time = ?,"
                                             " confirm_desc = ? WHERE id = ?"),
                              {text(user), time, text(remarks), id}, kSource, __LINE__, "alarm check"))
                return int(SVC_ERR_DB_OPERATE);
            // No row changed means that the id is unknown, and the call stops there with an error.
            // An id listed twice passes, because SQLite counts a matched row as changed even when
            // its values stay the same.
            if (q.numRowsAffected() != 1)
                return int(SVC_ERR_NOT_FOUND);
        }
        // Acknowledging moves records as well: in a search for unacknowledged alarms the rows just
        // changed drop out and later offsets shift.
        ForgetWindows();
        return int(SVC_OK);
    });
}

int CAlarmStore::Count(CStore& store, const CAlarmFilter& filter, unsigned int& total)
{
    total = 0;
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT COUNT(*) FROM alarms") + filter.strWhere,
                                 filter.lstValues);
    if (rc != SVC_OK)
        return rc;
    if (q.next())
        total = static_cast<unsigned int>(q.value(0).toLongLong());
    return SVC_OK;
}

namespace {

// Where the last windows of recent searches ended: a window that starts
// there continues from the last record's key instead of skipping the
// records before it (exports and next pages read in sequence).
struct WindowEnd
{
    // The search this end belongs to, as filterKey writes it.
    QString strKey;
    // The offset just past the window: one that starts at 100 and holds 50 records leaves 150.
    quint32 nNext = 0;
    // Time and id of the window's last record, which together give its exact place in the sort
    // order.
    qint64 lTime = 0;
    qint64 lId = 0;
};

QMutex g_windowMutex;
QList<WindowEnd> g_windowEnds;
const int kWindowEnds = 8;

QString filterKey(const CAlarmFilter& filter)
{
    // The separator keeps the values apart: without it "ab", "c" and "a", "bc" would make the same
    // key, and one search could continue from the other's record.
    QString key = filter.strWhere;
    for (const QVariant& v : filter.lstValues)
        key += QLatin1Char('\x1f') + v.toString();
    return key;
}

bool findWindowEnd(const QString& key, quint32 start, WindowEnd& out)
{
    QMutexLocker lock(&g_windowMutex);
    for (const WindowEnd& w : qAsConst(g_windowEnds)) {
        // Only the same search at exactly the next offset matches; a repeated page or a jump finds
        // nothing, and Page then uses OFFSET.
        if (w.strKey == key && w.nNext == start) {
            out = w;
            return true;
        }
    }
    return false;
}

void keepWindowEnd(const WindowEnd& end)
{
    QMutexLocker lock(&g_windowMutex);
    // One end is kept for each search. Two readers of the same search at different places displace
    // each other's end, which costs speed but not correctness.
    for (int i = 0; i < g_windowEnds.size(); ++i) {
        if (g_windowEnds[i].strKey == end.strKey) {
            g_windowEnds.removeAt(i);
            break;
        }
    }
    g_windowEnds.prepend(end);
    // The front holds the end kept last, so a ninth search pushes out the one whose end was stored
    // longest ago.
    while (g_windowEnds.size() > kWindowEnds)
        g_windowEnds.removeLast();
}

} // namespace

// Needed after each change to the alarms: a new alarm at the top moves every record down by one,
// so a remembered record would no longer match the offset stored with it.
void CAlarmStore::ForgetWindows()
{
    QMutexLocker lock(&g_windowMutex);
    g_windowEnds.clear();
}

int CAlarmStore::Page(CStore& store, const CAlarmFilter& filter, quint32 start, quint32 count,
                      std::list<CAlarmBean>& page)
{
    page.clear();
    if (count == 0)
        return SVC_OK;
    const QString key = filterKey(filter);
    WindowEnd from;
    // Newest first straight from the time index (the id is its last
    // column), whatever the filter.
    QString sql = kColumns + QStringLiteral(" INDEXED BY idx_alarms_time");
    QVariantList values;
    if (start > 0 && findWindowEnd(key, start, from)) {
        // The key bound first: the index range then starts at it.
        sql += QStringLiteral(" WHERE alarm_time <= ? AND (alarm_time < ? OR id < ?)");
        // The last record's time is bound twice, then its id. With time 100 and id 7, the alarm
        // with id 6 at time 100 and all at 99 or earlier follow, while ids 7 and up at time 100
        // are left out as already read.
        values << from.lTime << from.lTime << from.lId;
        // The filter's clause brings its own " WHERE ", which is cut off to join it with AND. Its
        // values come after the three of the key, in the order of the placeholders.
        if (!filter.strWhere.isEmpty())
            sql += QStringLiteral(" AND ") + filter.strWhere.mid(int(qstrlen(" WHERE ")));
        values << filter.lstValues;
        sql += QStringLiteral(" ORDER BY alarm_time DESC, id DESC LIMIT ?");
        values << qint64(count);
    } else {
        // OFFSET makes the database step over all earlier records, so this path gets slower the
        // further a page lies from the start.
        sql += filter.strWhere + QStringLiteral(" ORDER BY alarm_time DESC, id DESC LIMIT ? OFFSET ?");
        values << filter.lstValues << qint64(count) << qint64(start);
    }
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q, sql, values);
    if (rc != SVC_OK)
        return rc;
    WindowEnd end;
    end.strKey = key;
    while (q.next()) {
        page.push_back(readAlarm(q));
        // Overwritten for each row, so the key of the last one remains.
        end.lId = q.value(0).toLongLong();
        end.lTime = q.value(6).toLongLong();
    }
    // An empty page has no last record to continue from, so an end kept earlier for this search
    // stays.
    if (!page.empty()) {
        end.nNext = start + static_cast<quint32>(page.size());
        keepWindowEnd(end);
    }
    return SVC_OK;
}

int CAlarmStore::AddMany(CStore& store, const std::vector<CAlarmBean>& alarms, const std::vector<N_TIME_T>& times)
{
    // alarms[i] belongs to times[i], so the lengths must agree.
    if (alarms.size() != times.size())
        return SVC_ERR_INVALID_PARAM;
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("INSERT INTO alarms (alarm_type, sub_type, level, source_id, chn_id,"
                                      " alarm_time, source_name, has_picture, confirmed, confirm_user,"
                                      " confirm_time, confirm_desc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return int(SVC_ERR_DB_OPERATE);
        qint64 newest = 0;
        // Collects each name once: 10000 alarms from 20 sources need only 20 name inserts.
        QSet<QString> names;
        for (size_t i = 0; i < alarms.size(); ++i) {
            const CAlarmBean& a = alarms[i];
            q.bindValue(0, a.nAlarmType);
            q.bindValue(1, a.nSubType);
            q.bindValue(2, a.nLevel);
            q.bindValue(3, a.lSourceId);
            q.bindValue(4, a.lChnId);
            q.bindValue(5, times[i]);
            const QString name = text(a.strSource);
            names.insert(name);
            q.bindValue(6, name);
            q.bindValue(7, a.bHasPicture ? 1 : 0);
            q.bindValue(8, a.bConfirmed ? 1 : 0);
            q.bindValue(9, text(a.strConfirmUser));
            // An alarm that arrives acknowledged takes its alarm time as the time of
            // acknowledgement; the bean's own text for it is not read. Others store 0, which
            // readAlarm turns into an empty text.
            q.bindValue(10, a.bConfirmed ? times[i] : 0);
            q.bindValue(11, text(a.strConfirmDesc));
            if (!RunLoggedQuery(q, kSource, __LINE__, "alarm bulk add"))
                return int(SVC_ERR_DB_OPERATE);
            newest = q.lastInsertId().toLongLong();
        }
        if (!keepNames(db, names))
            return int(SVC_ERR_DB_OPERATE);
        ForgetWindows();
        // Without any alarms newest is still 0, which is not above the limit, so trim deletes
        // nothing.
        return trim(db, newest) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

void CAlarmStore::SetRetention(qint64 maxAlarms)
{
    // Zero or a negative number restores the default, so no value switches the limit off.
    g_retention = maxAlarms > 0 ? maxAlarms : kDefaultRetention;
}

qint64 CAlarmStore::Retention()
{
    return g_retention.load();
}
