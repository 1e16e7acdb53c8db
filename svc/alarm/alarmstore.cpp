#include "alarmstore.h"

#include "alarmquery.h"

#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

const char* const kSource = "alarmstore";

const QString kColumns = QStringLiteral("SELECT id, alarm_type, sub_type, level, source_id, chn_id, alarm_time,"
                                        " source_name, has_picture, confirmed, confirm_user, confirm_time,"
                                        " confirm_desc FROM alarms");

std::atomic<qint64> g_retention{CAlarmStore::kDefaultRetention};

// Ids only grow (AUTOINCREMENT), so the newest kept alarm minus the limit
// marks the oldest that stays.
bool trim(QSqlDatabase& db, qint64 newestId)
{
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

CAlarmBean readAlarm(QSqlQuery& q)
{
    CAlarmBean a;
    a.lAlarmId = q.value(0).toLongLong();
    a.nAlarmType = q.value(1).toInt();
    a.nSubType = q.value(2).toInt();
    a.nLevel = q.value(3).toInt();
    a.lSourceId = q.value(4).toLongLong();
    a.lChnId = q.value(5).toLongLong();
    a.strAlarmTime = CCommonUtil::GetLocalTimeString(q.value(6).toLongLong());
    a.strSource = q.value(7).toString().toStdString();
    a.bHasPicture = q.value(8).toInt() != 0;
    a.bConfirmed = q.value(9).toInt() != 0;
    a.strConfirmUser = q.value(10).toString().toStdString();
    const qint64 confirmTime = q.value(11).toLongLong();
    a.strConfirmTime = confirmTime > 0 ? CCommonUtil::GetLocalTimeString(confirmTime) : std::string();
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
        alarm.lAlarmId = q.lastInsertId().toLongLong();
        alarm.strAlarmTime = CCommonUtil::GetLocalTimeString(time);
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
        for (qint64 id : ids) {
            QSqlQuery q(db);
            if (!RunLoggedSql(db, q,
                              QStringLiteral("UPDATE alarms SET confirmed = 1, confirm_user = ?, confirm_time = ?,"
                                             " confirm_desc = ? WHERE id = ?"),
                              {text(user), time, text(remarks), id}, kSource, __LINE__, "alarm check"))
                return int(SVC_ERR_DB_OPERATE);
            if (q.numRowsAffected() != 1)
                return int(SVC_ERR_NOT_FOUND);
        }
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

int CAlarmStore::Page(CStore& store, const CAlarmFilter& filter, quint32 start, quint32 count,
                      std::list<CAlarmBean>& page)
{
    page.clear();
    if (count == 0)
        return SVC_OK;
    QVariantList values = filter.lstValues;
    values << qint64(count) << qint64(start);
    QSqlQuery q;
    // The time index gives this order (the id is its last column).
    const int rc = RunStoreQuery(store, q,
                                 kColumns + filter.strWhere
                                     + QStringLiteral(" ORDER BY alarm_time DESC, id DESC LIMIT ? OFFSET ?"),
                                 values);
    if (rc == SVC_OK)
        ReadRows(q, page, readAlarm);
    return rc;
}

int CAlarmStore::AddMany(CStore& store, const std::vector<CAlarmBean>& alarms, const std::vector<N_TIME_T>& times)
{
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
        for (size_t i = 0; i < alarms.size(); ++i) {
            const CAlarmBean& a = alarms[i];
            q.bindValue(0, a.nAlarmType);
            q.bindValue(1, a.nSubType);
            q.bindValue(2, a.nLevel);
            q.bindValue(3, a.lSourceId);
            q.bindValue(4, a.lChnId);
            q.bindValue(5, times[i]);
            q.bindValue(6, text(a.strSource));
            q.bindValue(7, a.bHasPicture ? 1 : 0);
            q.bindValue(8, a.bConfirmed ? 1 : 0);
            q.bindValue(9, text(a.strConfirmUser));
            q.bindValue(10, a.bConfirmed ? times[i] : 0);
            q.bindValue(11, text(a.strConfirmDesc));
            if (!RunLoggedQuery(q, kSource, __LINE__, "alarm bulk add"))
                return int(SVC_ERR_DB_OPERATE);
            newest = q.lastInsertId().toLongLong();
        }
        return trim(db, newest) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

void CAlarmStore::SetRetention(qint64 maxAlarms)
{
    g_retention = maxAlarms > 0 ? maxAlarms : kDefaultRetention;
}

qint64 CAlarmStore::Retention()
{
    return g_retention.load();
}
