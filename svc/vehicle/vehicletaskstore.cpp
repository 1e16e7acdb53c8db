/*
 * Stores the vehicle monitoring tasks and the flags of what they leave monitored. A task that is
 * added or modified is checked, brought into its stored form and written in one write transaction,
 * and the caller gets the stored form back. These edits leave the flag tables alone: applyMonitor
 * rebuilds them from the enabled tasks, and the questions about monitored libraries and members
 * are answered from that result. Methods that take a QSqlDatabase work on the caller's connection
 * and begin no transaction of their own.
 */
#include "vehicletaskstore.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <map>

// The library side asks the tasks through links it offers.
#include "svc/vehicle/vehiclelibstore.h"

namespace {

const char* const kSource = "vehicletaskstore";

// Adds kSource to every statement, so callers pass only __LINE__ and a short label to tell the
// statements apart.
bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

// Expects a query with one numeric column, as SELECT EXISTS gives. A failed query yields false,
// the same answer as no match.
bool exists(QSqlDatabase& db, const QString& sql, const QVariantList& values, int line)
{
    QSqlQuery q(db);
    return run(db, q, sql, values, line, "vehicle task exists") && q.next() && q.value(0).toLongLong() != 0;
}

} // namespace

// Asks the tasks themselves, enabled or not, unlike LibMonitored, which asks the flags. Tasks of
// single vehicles are stored with lib_id 0, so without the test for libId > 0 a call with 0 would
// match them.
bool CVehicleTaskStore::LibInUse(QSqlDatabase& db, qint64 libId)
{
    return libId > 0
           && exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_tasks WHERE lib_id = ?)"), {libId},
                     __LINE__);
}

// Takes the members out of every task and leaves the task rows in place, even a task that loses
// its last vehicle. If one delete fails, the earlier ones have already run, so undoing them is up
// to the caller's transaction.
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

// Deletes as RemoveVehicles does and also reports whether a task lost a vehicle. An empty list, or
// members that no task names, gives true with tasksChanged false.
bool CVehicleTaskStore::DropVehicles(QSqlDatabase& db, const std::vector<qint64>& memberIds, bool& tasksChanged)
{
    tasksChanged = false;
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("DELETE FROM vehicle_task_vehicles WHERE member_id = ?")))
        return false;
    QString error;
    for (qint64 id : memberIds) {
        if (!RunWithValues(q, {id}, error))
            return false;
        // One hit is enough and later misses do not reset it: with 0, 2 and 0 rows deleted for
        // three members the result is true.
        tasksChanged = tasksChanged || q.numRowsAffected() > 0;
    }
    return true;
}

// Answers from the flags of the last applyMonitor, so a vehicle of a task added since then is not
// yet reported. Matches are added to watched, which is not cleared first.
bool CVehicleTaskStore::VehiclesWatched(QSqlDatabase& db, const std::vector<qint64>& memberIds,
                                        std::set<qint64>& watched)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_monitor_members WHERE member_id = ?)")))
        return false;
    QString error;
    for (qint64 id : memberIds) {
        if (!RunWithValues(q, {id}, error) || !q.next())
            return false;
        if (q.value(0).toBool())
            watched.insert(id);
        // Releases the result before the same prepared statement runs again with the next id.
        q.finish();
    }
    return true;
}

// Tells whether the last applyMonitor flagged the library. After its task is disabled or deleted
// the answer stays true until the flags are rebuilt.
bool CVehicleTaskStore::LibMonitored(QSqlDatabase& db, qint64 libId)
{
    return exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_monitor_libs WHERE lib_id = ?)"), {libId},
                  __LINE__);
}

// Covers members named singly by a task as well as those reached through a library, since
// applyMonitor puts both in the same table.
bool CVehicleTaskStore::MemberMonitored(QSqlDatabase& db, qint64 memberId)
{
    return exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_monitor_members WHERE member_id = ?)"),
                  {memberId}, __LINE__);
}

namespace {

const char* const kDemoMark = "vehicle_tasks_seeded";

// taskFrom reads these columns by position, and the INSERT in Add and the SELECT in seedDemo
// supply values in this order. A column added or moved here must be changed in all three places.
const char kTaskColumns[] = "id, name, enable, start_time, end_time, alarm_type, reason, remarks, lib_id";

// Leaves mapVehicles and nVehicleCount unset, because they come from vehicle_task_vehicles. The
// caller fills them.
CVehicleTaskInfo taskFrom(const QSqlQuery& q)
{
    CVehicleTaskInfo t;
    t.lTaskId = q.value(0).toLongLong();
    t.strTaskName = q.value(1).toString().toStdString();
    t.nEnable = q.value(2).toInt();
    t.nStartTime = q.value(3).toLongLong();
    t.nEndTime = q.value(4).toLongLong();
    t.nAlarmType = q.value(5).toInt();
    t.nMonitorReason = q.value(6).toInt();
    t.strRemarks = q.value(7).toString().toStdString();
    t.lLibId = q.value(8).toLongLong();
    return t;
}

// Adds to out without clearing it, so the caller passes an empty map.
bool readVehicles(QSqlDatabase& db, qint64 taskId, std::map<qint64, std::string>& out)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT member_id, plate FROM vehicle_task_vehicles WHERE task_id = ? ORDER BY member_id"),
             {taskId}, __LINE__, "vehicle task vehicles"))
        return false;
    while (q.next())
        out[q.value(0).toLongLong()] = q.value(1).toString().toStdString();
    return true;
}

// Gives SVC_ERR_VEHICLE_TASK_NOT_FOUND for an unknown id and SVC_ERR_DB_OPERATE for a failed
// query. If the vehicles cannot be read, out already holds the task's own fields, so it counts
// only with SVC_OK.
int readTask(QSqlDatabase& db, qint64 taskId, CVehicleTaskInfo& out)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT %1 FROM vehicle_tasks WHERE id = ?").arg(QLatin1String(kTaskColumns)),
             {taskId}, __LINE__, "vehicle task"))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_VEHICLE_TASK_NOT_FOUND;
    out = taskFrom(q);
    q.finish();
    if (!readVehicles(db, taskId, out.mapVehicles))
        return SVC_ERR_DB_OPERATE;
    out.nVehicleCount = int(out.mapVehicles.size());
    return SVC_OK;
}

// The checks of a task record. name gets the trimmed name and plates the
// stored plate of each single vehicle.
int checkTask(QSqlDatabase& db, const CVehicleTaskInfo& task, qint64 selfId, QString& name,
              std::map<qint64, std::string>& plates)
{
    // SvcNames::Check gets the name as sent; the length and the uniqueness below are judged on the
    // trimmed name, which is also what gets stored.
    if (const int rc = SvcNames::Check(task.strTaskName, "strTaskName"))
        return rc;
    name = QString::fromStdString(task.strTaskName).trimmed();
    if (name.isEmpty() || name.size() > CVehicleTaskStore::kMaxNameLength)
        return SVC_ERR_INVALID_PARAM;
    if (QString::fromStdString(task.strRemarks).size() > CVehicleTaskStore::kMaxRemarksLength)
        return SVC_ERR_INVALID_PARAM;
    if ((task.nAlarmType != 0 && task.nAlarmType != 1) || (task.nEnable != 0 && task.nEnable != 1))
        return SVC_ERR_INVALID_PARAM;
    // The reason matters only for alarm type 0, where it must be 1 to 5 or kNoReason. For type 1
    // any value passes, since storedForm replaces it.
    if (task.nAlarmType == 0 && (task.nMonitorReason < 1 || task.nMonitorReason > 5)
        && task.nMonitorReason != CVehicleTaskStore::kNoReason)
        return SVC_ERR_INVALID_PARAM;
    // The three tests together keep both times between 0 and 4294967295, the unsigned 32-bit
    // range: the start cannot lie above the end, nor the end below the start. Equal times are
    // accepted.
    if (task.nStartTime < 0 || task.nEndTime > N_TIME_T(0xffffffffLL) || task.nStartTime > task.nEndTime)
        return SVC_ERR_INVALID_PARAM;
    const bool library = task.lLibId > 0;
    // A task watches either one library or a set of single vehicles. Library 7 with vehicles
    // compares true with true, and no library with no vehicles compares false with false; both are
    // refused.
    if (library == !task.mapVehicles.empty())
        return SVC_ERR_INVALID_PARAM;
    if (library) {
        if (!exists(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM vehicle_libs WHERE id = ?)"), {task.lLibId},
                    __LINE__))
            return SVC_ERR_INVALID_PARAM;
    } else {
        if (task.mapVehicles.size() > size_t(CVehicleTaskStore::kMaxVehicles))
            return SVC_ERR_INVALID_PARAM;
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("SELECT plate FROM vehicle_members WHERE id = ?")))
            return SVC_ERR_DB_OPERATE;
        QString error;
        // Only the ids of the caller's map are used. The plates are read from vehicle_members, so
        // a plate sent by the caller never reaches the store, and one unknown id refuses the whole
        // task.
        for (const auto& v : task.mapVehicles) {
            if (!RunWithValues(q, {v.first}, error))
                return SVC_ERR_DB_OPERATE;
            if (!q.next())
                return SVC_ERR_INVALID_PARAM;
            plates[v.first] = q.value(0).toString().toStdString();
            q.finish();
        }
    }
    // Leaves out selfId so that Modify can keep a task's own name. Add passes 0, which no task
    // has, as its ids start at 1 or higher. Looking first gives SVC_ERR_NAME_EXISTS, where the
    // UNIQUE column alone would only make the write fail.
    QSqlQuery taken(db);
    if (!run(db, taken, QStringLiteral("SELECT COUNT(*) FROM vehicle_tasks WHERE name = ? AND id <> ?"),
             {name, selfId}, __LINE__, "vehicle task name")
        || !taken.next())
        return SVC_ERR_DB_OPERATE;
    if (taken.value(0).toLongLong() > 0)
        return SVC_ERR_NAME_EXISTS;
    return SVC_OK;
}

// The stored form of a checked record.
void storedForm(CVehicleTaskInfo& task, const QString& name, std::map<qint64, std::string>& plates)
{
    task.strTaskName = name.toStdString();
    // Any lLibId of 0 or less means single vehicles, and is stored as 0 so that queries need to
    // know only one such value.
    if (task.lLibId <= 0)
        task.lLibId = 0;
    if (task.nAlarmType == 1)
        task.nMonitorReason = CVehicleTaskStore::kNoReason;
    // Puts the plates found by checkTask in place of the caller's. For a library task both maps
    // are empty.
    task.mapVehicles.swap(plates);
    task.nVehicleCount = int(task.mapVehicles.size());
}

// Replaces the whole vehicle list of the task: the old rows go first, so vehicles dropped by a
// change disappear and kept ones do not clash with the primary key. A library task ends with no
// rows.
bool writeVehicles(QSqlDatabase& db, const CVehicleTaskInfo& task)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("DELETE FROM vehicle_task_vehicles WHERE task_id = ?"), {task.lTaskId}, __LINE__,
             "vehicle task vehicles"))
        return false;
    if (task.mapVehicles.empty())
        return true;
    QStringList rows;
    QVariantList values;
    // Each vehicle adds three bound values to a single INSERT, so 100 vehicles bind 300. SQLite
    // limits the bound values of one statement, which matters if kMaxVehicles is raised.
    for (const auto& v : task.mapVehicles) {
        rows << QStringLiteral("(?, ?, ?)");
        values << task.lTaskId << v.first << QString::fromStdString(v.second);
    }
    return run(db, q,
               QStringLiteral("INSERT INTO vehicle_task_vehicles (task_id, member_id, plate) VALUES %1")
                   .arg(rows.join(QLatin1Char(','))),
               values, __LINE__, "vehicle task vehicles");
}

// Rebuilds both flag tables from the enabled tasks; the deletes clear what disabled or removed
// tasks left. With enabled tasks on library 7, holding members 1 and 2, and on single vehicles 2
// and 9, the flags become library 7 and members 1, 2 and 9. A task's start and end times play no
// part. It belongs in a transaction, or readers could find the tables empty halfway.
bool applyMonitor(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return run(db, q, QStringLiteral("DELETE FROM vehicle_monitor_libs"), {}, __LINE__, "vehicle monitor libs")
           && run(db, q,
                  QStringLiteral("INSERT OR IGNORE INTO vehicle_monitor_libs (lib_id) SELECT DISTINCT lib_id"
                                 " FROM vehicle_tasks WHERE enable = 1 AND lib_id > 0"),
                  {}, __LINE__, "vehicle monitor libs")
           && run(db, q, QStringLiteral("DELETE FROM vehicle_monitor_members"), {}, __LINE__, "vehicle monitor members")
           && run(db, q,
                  QStringLiteral("INSERT OR IGNORE INTO vehicle_monitor_members (member_id)"
                                 " SELECT v.member_id FROM vehicle_task_vehicles v"
                                 " JOIN vehicle_tasks t ON t.id = v.task_id WHERE t.enable = 1"
                                 " UNION SELECT l.member_id FROM vehicle_lib_members l"
                                 " JOIN vehicle_tasks t ON t.lib_id = l.lib_id WHERE t.enable = 1"),
                  {}, __LINE__, "vehicle monitor members");
}

} // namespace

// Reads all tasks and then all vehicles, two queries however many tasks there are. On an error
// tasks is left empty, never half filled.
int CVehicleTaskStore::List(CStore& store, std::list<CVehicleTaskInfo>& tasks)
{
    tasks.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT %1 FROM vehicle_tasks ORDER BY id").arg(QLatin1String(kTaskColumns)), {},
             __LINE__, "vehicle tasks"))
        return SVC_ERR_DB_OPERATE;
    std::list<CVehicleTaskInfo> out;
    std::map<qint64, CVehicleTaskInfo*> byId;
    while (q.next()) {
        out.push_back(taskFrom(q));
        // The pointers stay valid because a std::list does not move its elements as it grows; a
        // vector could.
        byId[out.back().lTaskId] = &out.back();
    }
    QSqlQuery v(db);
    if (!run(db, v, QStringLiteral("SELECT task_id, member_id, plate FROM vehicle_task_vehicles"), {}, __LINE__,
             "vehicle task vehicles"))
        return SVC_ERR_DB_OPERATE;
    while (v.next()) {
        const auto it = byId.find(v.value(0).toLongLong());
        // Vehicle rows whose task was not in the first result are passed over.
        if (it != byId.end())
            it->second->mapVehicles[v.value(1).toLongLong()] = v.value(2).toString().toStdString();
    }
    for (CVehicleTaskInfo& t : out)
        t.nVehicleCount = int(t.mapVehicles.size());
    tasks.swap(out);
    return SVC_OK;
}

int CVehicleTaskStore::Read(CStore& store, qint64 taskId, CVehicleTaskInfo& task)
{
    task = CVehicleTaskInfo();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    // Reads into a local first, so that after an error task is empty and not partly filled.
    CVehicleTaskInfo read;
    const int rc = readTask(db, taskId, read);
    if (rc == SVC_OK)
        task = read;
    return rc;
}

int CVehicleTaskStore::Add(CStore& store, CVehicleTaskInfo& task)
{
    // Changes go to a copy, and task takes it over only after success, so a refused task comes
    // back as it was sent.
    CVehicleTaskInfo stored = task;
    // The name check, the count and the choice of id need the same write transaction as the
    // insert, or two callers could arrive at the same id. The lambda's return type is deduced, so
    // its returns must all be int, hence the casts.
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
            QString name;
        std::map<qint64, std::string> plates;
        if (const int check = checkTask(db, task, 0, name, plates))
            return check;
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("SELECT COUNT(*), COALESCE(MAX(id), 0) FROM vehicle_tasks"), {}, __LINE__,
                 "vehicle task count")
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        if (q.value(0).toLongLong() >= kMaxTasks)
            return int(SVC_ERR_TASKS_FULL);
        // In an empty table the highest id reads as 0, and 0 + 1 gives way to kFirstTaskId unless
        // that is 1. The id after the highest is taken, so deleting the newest task frees its id
        // for the next one.
        stored.lTaskId = std::max(q.value(1).toLongLong() + 1, kFirstTaskId);
        q.finish();
        storedForm(stored, name, plates);
        if (!run(db, q,
                 QStringLiteral("INSERT INTO vehicle_tasks (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(QLatin1String(kTaskColumns)),
                 {stored.lTaskId, name, stored.nEnable, stored.nStartTime, stored.nEndTime, stored.nAlarmType,
                  stored.nMonitorReason, QString::fromStdString(stored.strRemarks), stored.lLibId},
                 __LINE__, "vehicle task add")
            || !writeVehicles(db, stored))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    if (rc == SVC_OK)
        task = stored;
    return rc;
}

int CVehicleTaskStore::Modify(CStore& store, CVehicleTaskInfo& task)
{
    CVehicleTaskInfo stored = task;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
            CVehicleTaskInfo before;
        // Gives the not-found result for an unknown id. The UPDATE alone would change no row there
        // and still succeed.
        if (const int read = readTask(db, task.lTaskId, before))
            return read;
        QString name;
        std::map<qint64, std::string> plates;
        if (const int check = checkTask(db, task, task.lTaskId, name, plates))
            return check;
        // The vehicle list is replaced as a whole, so task must carry every vehicle it is to keep,
        // not just the new ones.
        storedForm(stored, name, plates);
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("UPDATE vehicle_tasks SET name = ?, enable = ?, start_time = ?, end_time = ?,"
                                " alarm_type = ?, reason = ?, remarks = ?, lib_id = ? WHERE id = ?"),
                 {name, stored.nEnable, stored.nStartTime, stored.nEndTime, stored.nAlarmType, stored.nMonitorReason,
                  QString::fromStdString(stored.strRemarks), stored.lLibId, stored.lTaskId},
                 __LINE__, "vehicle task modify")
            || !writeVehicles(db, stored))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
    if (rc == SVC_OK)
        task = stored;
    return rc;
}

// Hands back the name of the deleted task, which cannot be read afterwards. name is set before the
// deletes, so it may be filled even when they fail.
int CVehicleTaskStore::Delete(CStore& store, qint64 taskId, std::string& name)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
            CVehicleTaskInfo task;
        if (const int read = readTask(db, taskId, task))
            return read;
        name = task.strTaskName;
        QSqlQuery q(db);
        // Removes the vehicle rows explicitly and so does not depend on the cascade of the schema.
        // The monitor flags stay until the next ApplyMonitor.
        return run(db, q, QStringLiteral("DELETE FROM vehicle_task_vehicles WHERE task_id = ?"), {taskId}, __LINE__,
                   "vehicle task delete")
                       && run(db, q, QStringLiteral("DELETE FROM vehicle_tasks WHERE id = ?"), {taskId}, __LINE__,
                              "vehicle task delete")
                   ? int(SVC_OK)
                   : int(SVC_ERR_DB_OPERATE);
    });
}

// Returns the flags of the last rebuild, not the present tasks. If the second query fails, libs is
// already filled, so the sets count only with SVC_OK.
int CVehicleTaskStore::MonitorFlags(CStore& store, std::set<qint64>& libs, std::set<qint64>& members)
{
    libs.clear();
    members.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT lib_id FROM vehicle_monitor_libs"), {}, __LINE__, "vehicle monitor libs"))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        libs.insert(q.value(0).toLongLong());
    if (!run(db, q, QStringLiteral("SELECT member_id FROM vehicle_monitor_members"), {}, __LINE__,
             "vehicle monitor members"))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        members.insert(q.value(0).toLongLong());
    return SVC_OK;
}

// The step that makes edited tasks take effect on the flags. The transaction keeps the four
// statements together.
int CVehicleTaskStore::ApplyMonitor(CStore& store)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        return applyMonitor(db) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
    });
}

namespace {

// The demo tasks, once: a mark in the settings remembers it.
bool seedDemo(QSqlDatabase& db)
{
    const qint64 kFirstTaskId = CVehicleTaskStore::kFirstTaskId;
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("SELECT COUNT(*) FROM settings WHERE key = ?"), {QLatin1String(kDemoMark)},
             __LINE__, "vehicle task demo mark")
        || !q.next())
        return false;
    // Once the mark is there nothing is seeded, so demo tasks that were changed or deleted do not
    // come back.
    if (q.value(0).toLongLong() == 0) {
        q.finish();
        const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        // The texts carry no time zone, so Qt reads them as local time. The end in 2036 lies
        // within the 32-bit range that checkTask demands.
        const qint64 start = QDateTime::fromString(QStringLiteral("2001-01-01 00:00:00"), format).toSecsSinceEpoch();
        const qint64 end = QDateTime::fromString(QStringLiteral("2036-12-31 23:59:59"), format).toSecsSinceEpoch();
        // The demo tasks take the ids first to first + 3. The bound values follow the order of the
        // question marks in the text: the two times of the outer SELECT, then the four ids. A task
        // with no library name keeps lib_id 0 through COALESCE; only first + 2 is such a task, and
        // it gets up to three staff cars. OR IGNORE leaves rows alone that already hold an id or
        // name.
        const qint64 first = kFirstTaskId;
        // The libraries by name; a task whose library is gone is left out.
        const bool ok =
            run(db, q,
                QStringLiteral("INSERT OR IGNORE INTO vehicle_tasks (%1)"
                               " SELECT t.id, t.name, t.enable, ?, ?, t.alarm_type, t.reason, '', COALESCE(l.id, 0)"
                               " FROM (SELECT ? AS id, 'Stolen Vehicles' AS name, 1 AS enable, 0 AS alarm_type,"
                               "  2 AS reason, 'Stolen Vehicles' AS lib"
                               " UNION ALL SELECT ?, 'Suspects at the Gates', 1, 0, 3, 'Suspects'"
                               " UNION ALL SELECT ?, 'Staff Cars Only', 1, 1, 65535, NULL"
                               " UNION ALL SELECT ?, 'Visitors', 0, 0, 4, 'Visitors') t"
                               " LEFT JOIN vehicle_libs l ON l.name = t.lib"
                               " WHERE t.lib IS NULL OR l.id IS NOT NULL")
                    .arg(QLatin1String(kTaskColumns)),
                {start, end, first, first + 1, first + 2, first + 3}, __LINE__, "vehicle demo tasks")
            && run(db, q,
                   QStringLiteral("INSERT OR IGNORE INTO vehicle_task_vehicles (task_id, member_id, plate)"
                                  " SELECT ?, m.id, m.plate FROM vehicle_members m JOIN vehicle_lib_members lm"
                                  " ON lm.member_id = m.id JOIN vehicle_libs l ON l.id = lm.lib_id"
                                  " WHERE l.name = 'Staff Cars' AND EXISTS (SELECT 1 FROM vehicle_tasks WHERE id = ?)"
                                  " ORDER BY m.id LIMIT 3"),
                   {first + 2, first + 2}, __LINE__, "vehicle demo task vehicles")
            // Without staff cars the single-vehicle task cannot stand.
            && run(db, q,
                   QStringLiteral("DELETE FROM vehicle_tasks WHERE id = ? AND NOT EXISTS"
                                  " (SELECT 1 FROM vehicle_task_vehicles WHERE task_id = ?)"),
                   {first + 2, first + 2}, __LINE__, "vehicle demo tasks")
            && applyMonitor(db)
            && run(db, q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')"),
                   {QLatin1String(kDemoMark)}, __LINE__, "vehicle task demo mark");
        // The chain stops at its first failure and the mark is written last, so a failed seeding
        // is not remembered as done. Rows written before the failure are left to the caller's
        // transaction.
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool CVehicleTaskStore::SeedDemo(QSqlDatabase& db)
{
    return seedDemo(db);
}

// Hands the library store plain function pointers, so each function must keep the signature its
// link declares. libraryInUse is answered by LibMonitored, so a library counts as in use by the
// flags of the last rebuild, not by the tasks that name it.
void CVehicleTaskStore::LinkLibraries()
{
    CVehicleTaskLinks links;
    links.libraryInUse = &CVehicleTaskStore::LibMonitored;
    links.vehiclesWatched = &CVehicleTaskStore::VehiclesWatched;
    links.dropVehicles = &CVehicleTaskStore::DropVehicles;
    CVehicleLibStore::SetTaskLinks(links);
}
