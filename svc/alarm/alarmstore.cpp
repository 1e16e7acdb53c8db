#include "alarmstore.h"

#include "svc/commonutil.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char* const kSource = "alarmstore";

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
        return int(SVC_OK);
    });
}

int CAlarmStore::Get(CStore& store, qint64 alarmId, CAlarmBean& alarm)
{
    alarm = CAlarmBean();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT id, alarm_type, sub_type, level, source_id, chn_id, alarm_time,"
                                                " source_name, has_picture, confirmed, confirm_user, confirm_time,"
                                                " confirm_desc FROM alarms WHERE id = ?"),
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
