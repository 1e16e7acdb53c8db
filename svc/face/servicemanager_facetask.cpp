// Face monitoring tasks: writes, deployment and its follow-up.

#include "facetaskstore.h"
#include "facetaskwork.h"
#include "svc/cleanup_hooks.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/svcconfig.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/face/face_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QMutexLocker>

namespace {

const char* const kSource = "servicemanager_facetask";

enum
{
    kEventLibrary = 88,
    kEventTasks = 95,
};

qint64 now()
{
    return CSvcConfig::Instance().Now();
}

// A stopped service forgets its deployment.
const bool g_resetOnCleanup = (svc_hooks::AddCleanupHook([] {
                                   QMutexLocker lock(&CFaceTaskStore::Lock());
                                   CFaceTaskStore::Reset();
                               }),
                               true);

// The task lock, held by every task call.
class TaskLock
{
public:
    explicit TaskLock(CServiceManagerPrivate& d) : m_lock(&CFaceTaskStore::Lock()) { Q_UNUSED(d); }
    void Unlock() { m_lock.unlock(); }

private:
    QMutexLocker m_lock;
};

// The notices of a deployment's end, or what the other module's work
// publishes.
void emitEnded(CServiceManagerPrivate& d, const CFaceTaskStore::WorkEnded& ended)
{
    if (ended) {
        ended(d);
        return;
    }
    d.Emit(kEventTasks, EVENT_GROUP_FACE_TASK, -1, 0, -1);
    d.Emit(kEventLibrary, EVENT_GROUP_FACE_TASK, -1, 0, -1);
}

// Ends a deployment whose time is over and publishes its notices (after
// the lock is given back).
void settle(CServiceManagerPrivate& d, TaskLock& lock, bool force = false)
{
    CFaceTaskStore::WorkEnded by;
    const bool ended = CFaceTaskStore::Settle(*d.store, now(), force, &by);
    lock.Unlock();
    if (ended)
        emitEnded(d, by);
}

int taskLogged(int rc, int line, const char* operation, const QString& subject)
{
    return LogOperationResult(rc, kSource, line, operation, subject);
}

} // namespace

int CServiceManager::FaceAddTaskInfo(CFaceTaskInfo& task)
{
    SVC_CALL("FaceAddTaskInfo");
    TaskLock lock(*d);
    CFaceTaskStore::WorkEnded endedBy;
    const bool ended = CFaceTaskStore::Settle(*d->store, now(), false, &endedBy);
    const QString name = QString::fromStdString(task.m_strTaskName).trimmed();
    int rc = CFaceTaskStore::Running() ? int(SVC_ERR_TASK_DEPLOYING) : CFaceTaskStore::AddTask(*d->store, task);
    if (rc == SVC_OK)
        rc = CFaceTaskStore::StartTask(*d->store, task.m_lTaskId, now());
    lock.Unlock();
    if (ended)
        emitEnded(*d, endedBy);
    SvcOps::Log(*d, "FaceAddTaskInfo", rc, name);
    if (rc == SVC_OK)
        d->Emit(kEventTasks, EVENT_GROUP_FACE_TASK, task.m_lTaskId, 0, -1);
    return taskLogged(rc, __LINE__, "FaceAddTaskInfo", name);
}

int CServiceManager::FaceModifyTaskInfo(CFaceTaskInfo& task)
{
    SVC_CALL("FaceModifyTaskInfo");
    TaskLock lock(*d);
    CFaceTaskStore::WorkEnded endedBy;
    const bool ended = CFaceTaskStore::Settle(*d->store, now(), false, &endedBy);
    const QString name = QString::fromStdString(task.m_strTaskName).trimmed();
    CFaceTaskInfo before;
    int rc = CFaceTaskStore::Running() ? int(SVC_ERR_TASK_DEPLOYING) : CFaceTaskStore::ModifyTask(*d->store, task, before);
    if (rc == SVC_OK)
        rc = CFaceTaskStore::StartTask(*d->store, task.m_lTaskId, now());
    lock.Unlock();
    if (ended)
        emitEnded(*d, endedBy);
    SvcOps::Log(*d, "FaceModifyTaskInfo", rc, name);
    if (rc == SVC_OK) {
        d->Emit(kEventTasks, EVENT_GROUP_FACE_TASK, task.m_lTaskId, 2, -1);
        if (before.m_nStatus != task.m_nStatus)
            d->Emit(kEventLibrary, EVENT_GROUP_FACE_TASK, -1, 0, -1);
    }
    return taskLogged(rc, __LINE__, "FaceModifyTaskInfo", name);
}

int CServiceManager::FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& lstTask)
{
    SVC_CALL_ITEMS("FaceDeleteTaskInfoList", lstTask);
    if (lstTask.empty())
        return SVC_ERR_INVALID_PARAM;
    TaskLock lock(*d);
    CFaceTaskStore::WorkEnded endedBy;
    const bool ended = CFaceTaskStore::Settle(*d->store, now(), false, &endedBy);
    if (CFaceTaskStore::Running()) {
        for (CBatchTaskResult& item : lstTask)
            item.nResult = SVC_ERR_TASK_DEPLOYING;
        lock.Unlock();
        SvcOps::Log(*d, "FaceDeleteTaskInfoList", SVC_ERR_TASK_DEPLOYING);
        return taskLogged(SVC_ERR_TASK_DEPLOYING, __LINE__, "FaceDeleteTaskInfoList", QString());
    }
    std::list<std::pair<int, QString>> lines;
    bool any = false;
    for (CBatchTaskResult& item : lstTask) {
        std::list<CFaceTaskDevResultInfo> withdrawn;
        std::string name;
        item.nResult = CFaceTaskStore::TakeStates(*d->store, item.lId, withdrawn);
        if (item.nResult == SVC_OK)
            item.nResult = CFaceTaskStore::DeleteTask(*d->store, item.lId, name);
        if (item.nResult == SVC_OK) {
            item.strName = name;
            CFaceTaskStore::StartWithdrawal(withdrawn, now());
            any = true;
        }
        lines.emplace_back(item.nResult, name.empty() ? QString::number(item.lId) : QString::fromStdString(name));
    }
    lock.Unlock();
    if (ended)
        emitEnded(*d, endedBy);
    for (const auto& line : lines) {
        SvcOps::Log(*d, "FaceDeleteTaskInfoList", line.first, line.second);
        if (line.first != SVC_OK)
            taskLogged(line.first, __LINE__, "FaceDeleteTaskInfoList", line.second);
    }
    if (any) {
        d->Emit(kEventTasks, EVENT_GROUP_FACE_TASK, -1, 1, -1);
        d->Emit(kEventLibrary, EVENT_GROUP_FACE_TASK, -1, 0, -1);
    }
    return SVC_OK;
}

int CServiceManager::FaceIncrementTaskInfo(qint64 taskId, const tagMonitorType& type,
                                           std::list<CFaceTaskConfigMemberInfo>& lstMember)
{
    Q_UNUSED(type);
    SVC_CALL("FaceIncrementTaskInfo");
    TaskLock lock(*d);
    CFaceTaskStore::WorkEnded endedBy;
    const bool ended = CFaceTaskStore::Settle(*d->store, now(), false, &endedBy);
    const int rc = CFaceTaskStore::StartIncrement(*d->store, taskId, lstMember, now());
    lock.Unlock();
    if (ended)
        emitEnded(*d, endedBy);
    std::list<qint64> ids;
    for (const CFaceTaskConfigMemberInfo& m : lstMember)
        ids.push_back(m.m_lMemberId);
    SvcOps::Log(*d, "FaceIncrementTaskInfo", rc, QString::number(taskId), OpLog::IdsText(ids));
    return taskLogged(rc, __LINE__, "FaceIncrementTaskInfo", QString::number(taskId));
}

int CServiceManager::FaceGetTaskProgress(int& percent)
{
    percent = 0;
    SVC_CALL("FaceGetTaskProgress");
    TaskLock lock(*d);
    const int progress = CFaceTaskStore::Progress(now());
    settle(*d, lock);
    percent = progress;
    return SVC_OK;
}

int CServiceManager::FaceGetTaskResult(std::list<CFaceTaskDevResultInfo>& lstResult)
{
    lstResult.clear();
    SVC_CALL("FaceGetTaskResult");
    TaskLock lock(*d);
    CFaceTaskStore::LastResult(lstResult);
    return SVC_OK;
}

int CServiceManager::GetDevMonitorCapacity(int type, std::list<qint64> lstDevId,
                                           std::list<CDevMonitorCapacityInfo>& lstCapacity)
{
    Q_UNUSED(type);
    lstCapacity.clear();
    SVC_CALL("GetDevMonitorCapacity");
    TaskLock lock(*d);
    return CFaceTaskStore::Capacity(*d->store, lstDevId, lstCapacity);
}

namespace FaceTaskWork {

Settled Settle(CServiceManagerPrivate& d)
{
    Settled s;
    s.ended = CFaceTaskStore::Settle(*d.store, now(), false, &s.by);
    return s;
}

void Publish(CServiceManagerPrivate& d, const Settled& settled)
{
    if (settled.ended)
        emitEnded(d, settled.by);
}

} // namespace FaceTaskWork

namespace svc_test {

int CompleteFaceDeployment()
{
    return WithRunning([](CServiceManagerPrivate& d) {
        TaskLock lock(d);
        settle(d, lock, true);
        return int(SVC_OK);
    });
}

} // namespace svc_test
