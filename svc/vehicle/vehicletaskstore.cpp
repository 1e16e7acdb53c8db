#include "vehicletaskstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

const char* const kSource = "vehicletaskstore";

bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

bool exists(QSqlDatabase& db, const QString& sql, const QVariantList& values, int line)
{
    QSqlQuery q(db);
    return run(db, q, sql, values, line, "vehicle task exists") && q.next() && q.value(0).toLongLong() != 0;
}

} // namespace

bool CVehicleTaskStore::LibInUse(QSqlDatabase& db, qint64 libId)
{
    return libId > 0
           && exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_tasks WHERE lib_id = ?)"), {libId},
                     __LINE__);
}

bool CVehicleTaskStore::RemoveVehicles(QSqlDatabase& db, const std::list<qint64>& memberIds)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("DELETE FROM vehicle_task_vehicles WHERE member_id = ?")))
        return false;
    QString error;
    for (qint64 id : memberIds) {
        if (!RunWithValues(q, {id}, error))
            return false;
    }
    return true;
}

bool CVehicleTaskStore::LibMonitored(QSqlDatabase& db, qint64 libId)
{
    return exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_monitor_libs WHERE lib_id = ?)"), {libId},
                  __LINE__);
}

bool CVehicleTaskStore::MemberMonitored(QSqlDatabase& db, qint64 memberId)
{
    return exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_monitor_members WHERE member_id = ?)"),
                  {memberId}, __LINE__);
}
