// Vehicle monitoring tasks: reads, writes and their background work.

#include "vehicletaskstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/resultcode.h"

int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& lstTask)
{
    lstTask.clear();
    SVC_CALL("VehicleGetTaskList");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleGetTaskInfo(qint64 taskId, CVehicleTaskInfo& task)
{
    Q_UNUSED(taskId);
    task = CVehicleTaskInfo();
    SVC_CALL("VehicleGetTaskInfo");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    Q_UNUSED(task);
    SVC_CALL("VehicleAddTaskInfo");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    Q_UNUSED(task);
    SVC_CALL("VehicleModifyTaskInfo");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& lstTask)
{
    SVC_CALL_ITEMS("VehicleDeleteTaskInfoList", lstTask);
    for (CBatchTaskResult& item : lstTask)
        item.nResult = SVC_ERR_NOT_SUPPORTED;
    return SVC_ERR_NOT_SUPPORTED;
}
