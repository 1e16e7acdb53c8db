/*
 * Supplies the one schema step for vehicle monitoring: a table of tasks, a table of the single
 * vehicles they name, and two flag tables of the libraries and members left monitored. The flags
 * are kept apart from the tasks, so a changed task and what is monitored now can differ until the
 * flags are rebuilt.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the vehicle monitoring tasks in the store's one version history.
std::vector<CSchema::Step> CSchema::VehicleTaskSteps()
{
    // IF NOT EXISTS lets the statements run on a store that already has the tables. SQLite acts on
    // the cascade from vehicle_tasks only where foreign keys are switched on for the connection.
    // member_id has no reference, so rows of a removed member must be deleted by code, which the
    // index on member_id serves.
    return {
        {108,
         QStringLiteral("vehicle monitoring tasks and the monitor flags they leave"),
         {
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_tasks ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL UNIQUE,"
                            " enable INTEGER NOT NULL DEFAULT 1,"
                            " start_time INTEGER NOT NULL DEFAULT 0,"
                            " end_time INTEGER NOT NULL DEFAULT 0,"
                            " alarm_type INTEGER NOT NULL DEFAULT 0,"
                            " reason INTEGER NOT NULL DEFAULT 65535,"
                            " remarks TEXT NOT NULL DEFAULT '',"
                            " lib_id INTEGER NOT NULL DEFAULT 0)"),   // 0: single vehicles
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_task_vehicles ("
                            " task_id INTEGER NOT NULL REFERENCES vehicle_tasks(id) ON DELETE CASCADE,"
                            " member_id INTEGER NOT NULL,"
                            " plate TEXT NOT NULL DEFAULT '',"
                            " PRIMARY KEY (task_id, member_id)) WITHOUT ROWID"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_task_vehicles_member"
                            " ON vehicle_task_vehicles (member_id)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS vehicle_tasks_lib ON vehicle_tasks (lib_id)"),
             // What the last finished background work left monitored.
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_monitor_libs (lib_id INTEGER PRIMARY KEY)"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS vehicle_monitor_members (member_id INTEGER PRIMARY KEY)"),
         }},
    };
}
