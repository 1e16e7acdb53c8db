#pragma once
// The vehicle monitoring tasks in the store and the monitor flags their
// background work leaves on libraries and vehicles. The library side asks
// LibInUse before it deletes a library and calls RemoveVehicles when it
// deletes vehicles; both take the connection of the caller's transaction.

#include "svc/vehicle/beans_vehicle.h"

#include <QSqlDatabase>
#include <QtGlobal>
#include <list>
#include <set>
#include <vector>

class CStore;

class CVehicleTaskStore
{
public:
    enum
    {
        kMaxTasks = 16,
        kMaxNameLength = 64,
        kMaxRemarksLength = 128,
        kMaxVehicles = 32,
        kNoReason = 65535,
    };
    static constexpr qint64 kFirstTaskId = (qint64(1) << 31) + 1;

    // Every task by id; Read: 2122 for an unknown one.
    static int List(CStore& store, std::list<CVehicleTaskInfo>& tasks);
    static int Read(CStore& store, qint64 taskId, CVehicleTaskInfo& task);
    // Writes checked: 2 a bad name, remarks, kind or object, 2033 the name
    // taken, 2104 the 17th task, 2122 unknown (modify, delete). The stored
    // form goes back into task (trimmed name, plate texts, count, reason).
    static int Add(CStore& store, CVehicleTaskInfo& task);
    static int Modify(CStore& store, CVehicleTaskInfo& task);
    static int Delete(CStore& store, qint64 taskId, std::string& name);

    // Whether a task (in use or not) names the library: it may not go.
    static bool LibInUse(QSqlDatabase& db, qint64 libId);
    // Takes deleted vehicles out of the tasks naming them; false on a
    // store failure. tasksChanged: a task lost a vehicle.
    static bool RemoveVehicles(QSqlDatabase& db, const std::list<qint64>& memberIds);
    static bool DropVehicles(QSqlDatabase& db, const std::vector<qint64>& memberIds, bool& tasksChanged);
    // Adds to watched the ids among memberIds the last finished work left
    // monitored.
    static bool VehiclesWatched(QSqlDatabase& db, const std::vector<qint64>& memberIds, std::set<qint64>& watched);
    // The monitor flags left by the last finished work (nMonitor).
    static bool LibMonitored(QSqlDatabase& db, qint64 libId);
    static bool MemberMonitored(QSqlDatabase& db, qint64 memberId);
    static int MonitorFlags(CStore& store, std::set<qint64>& libs, std::set<qint64>& members);
    // Sets the flags from the tasks in use (the end of a piece of work).
    static int ApplyMonitor(CStore& store);

    // The demo tasks, once per store (later calls only check a mark), with
    // the flags they leave; in the transaction of the demo libraries.
    static bool SeedDemo(QSqlDatabase& db);
    // Offers LibMonitored, VehiclesWatched and DropVehicles to the library
    // store (its nMonitor, its deletion guard, its deletes).
    static void LinkLibraries();
};
