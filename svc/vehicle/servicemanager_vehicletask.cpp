// Vehicle monitoring tasks: reads, writes and their background work, which
// runs as the recognition tasks' one piece of work (FaceGetTaskProgress).

#include "vehicletaskstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/svcconfig.h"
#include "svc/face/facetaskwork.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {

const char* const kSource = "servicemanager_vehicletask";

enum
{
    kEventVehicleLib = 92,
    kEventVehicleTasks = 100,
};

qint64 now()
{
    return CSvcConfig::Instance().Now();
}

// The end of a piece of vehicle work: the monitor flags follow the tasks
// in use, then the library list and the task page hear of it.
void workEnded(CServiceManagerPrivate& d)
{
    // A failure here is only logged: both notices below still go out, so open pages read the tasks
    // and libraries again either way.
    if (CVehicleTaskStore::ApplyMonitor(*d.store) != SVC_OK)
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, kSource, __LINE__,
                                QStringLiteral("The vehicle monitor flags were not updated"));
    d.Emit(kEventVehicleTasks, EVENT_GROUP_VEHICLE_TASK, -1, 0, -1);
    d.Emit(kEventVehicleLib, EVENT_GROUP_VEHICLE_LIB, -1, 0, -1);
}

// A write under the task lock: refused with 2113 while work runs; an
// accepted write starts the vehicle work.
template <typename Fn>
int writeWithWork(CServiceManagerPrivate& d, Fn write)
{
    // The lock is held from Settle through StartWork, so no other write that takes it can slip in
    // between the question whether work runs and the start of new work. Settle comes first because
    // Running has to be asked about the state it leaves.
    QMutexLocker lock(&CFaceTaskStore::Lock());
    const FaceTaskWork::Settled settled = FaceTaskWork::Settle(d);
    // While work runs, write is not called at all, so a refused request changes nothing. Callers
    // that fill outputs inside write must not count on them then.
    int rc = CFaceTaskStore::Running() ? int(SVC_ERR_TASK_DEPLOYING) : write();
    // From here on the result is that of StartWork, which gets workEnded to call at the end of the
    // work.
    if (rc == SVC_OK)
        rc = CFaceTaskStore::StartWork(now(), &workEnded);
    // The lock is released before Publish, so a listener that asks for the task lock does not wait
    // for this write.
    lock.unlock();
    FaceTaskWork::Publish(d, settled);
    return rc;
}

} // namespace

int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& lstTask)
{
    lstTask.clear();
    SVC_CALL("VehicleGetTaskList");
    return CVehicleTaskStore::List(*d->store, lstTask);
}

int CServiceManager::VehicleGetTaskInfo(qint64 taskId, CVehicleTaskInfo& task)
{
    task = CVehicleTaskInfo();
    SVC_CALL("VehicleGetTaskInfo");
    return CVehicleTaskStore::Read(*d->store, taskId, task);
}

int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    SVC_CALL("VehicleAddTaskInfo");
    // Taken before the write, because the store gets the task by reference. The log then shows the
    // name the caller sent, also for a refused write.
    const QString name = QString::fromStdString(task.strTaskName).trimmed();
    const int rc = writeWithWork(*d, [&] { return CVehicleTaskStore::Add(*d->store, task); });
    SvcOps::Log(*d, "VehicleAddTaskInfo", rc, name);
    return LogOperationResult(rc, kSource, __LINE__, "VehicleAddTaskInfo", name);
}

int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    SVC_CALL("VehicleModifyTaskInfo");
    const QString name = QString::fromStdString(task.strTaskName).trimmed();
    const int rc = writeWithWork(*d, [&] { return CVehicleTaskStore::Modify(*d->store, task); });
    SvcOps::Log(*d, "VehicleModifyTaskInfo", rc, name);
    return LogOperationResult(rc, kSource, __LINE__, "VehicleModifyTaskInfo", name);
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& lstTask)
{
    SVC_CALL_ITEMS("VehicleDeleteTaskInfoList", lstTask);
    // An empty list is refused before the lock is taken and before any work is settled.
    if (lstTask.empty())
        return SVC_ERR_INVALID_PARAM;
    // The outcomes are gathered under the task lock and logged after it is released, so the log
    // writes do not hold up other task calls.
    std::list<std::pair<int, QString>> lines;
    bool any = false;
    const int rc = writeWithWork(*d, [&] {
        for (CBatchTaskResult& item : lstTask) {
            std::string name;
            item.nResult = CVehicleTaskStore::Delete(*d->store, item.lId, name);
            item.strName = name;
            any = any || item.nResult == SVC_OK;
            // An id without a task has no name, so its line shows the id.
            lines.emplace_back(item.nResult, name.empty() ? QString::number(item.lId) : QString::fromStdString(name));
        }
        // No work when nothing was deleted.
        return any ? int(SVC_OK) : int(SVC_ERR_VEHICLE_TASK_NOT_FOUND);
    });
    // With this code the loop above did not run, so each item still needs its result. One log line
    // without a name stands for the whole request.
    if (rc == SVC_ERR_TASK_DEPLOYING) {
        for (CBatchTaskResult& item : lstTask)
            item.nResult = rc;
        SvcOps::Log(*d, "VehicleDeleteTaskInfoList", rc);
        return LogOperationResult(rc, kSource, __LINE__, "VehicleDeleteTaskInfoList", QString());
    }
    for (const auto& line : lines) {
        SvcOps::Log(*d, "VehicleDeleteTaskInfoList", line.first, line.second);
        // Each item gets a line in the operation log; LogOperationResult hears only of the failed
        // ones.
        if (line.first != SVC_OK)
            LogOperationResult(line.first, kSource, __LINE__, "VehicleDeleteTaskInfoList", line.second);
    }
    // Once the deletions were tried the call itself succeeds, even if no task was found; the
    // caller must read nResult of each item.
    return SVC_OK;
}

namespace svc_test {

int VehicleMonitorFlags(std::set<qint64>& libs, std::set<qint64>& members)
{
    // Both sets are emptied first, so a run that is refused leaves no flags from an earlier call.
    libs.clear();
    members.clear();
    return WithRunning([&](CServiceManagerPrivate& d) {
        return CVehicleTaskStore::MonitorFlags(*d.store, libs, members);
    });
}

} // namespace svc_test
