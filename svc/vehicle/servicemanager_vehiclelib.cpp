// Vehicle libraries and their members: the library's writes and reads.

#include "svc/core/servicemanager_p.h"
#include "svc/resultcode.h"
#include "svc/svc_testseam.h"

int CServiceManager::VehicleGetAllLib(std::list<CVehicleLibInfo>& lstLib)
{
    lstLib.clear();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleGetLibInfo(qint64 libId, CVehicleLibInfo& lib)
{
    Q_UNUSED(libId);
    lib = CVehicleLibInfo();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleAddLib(CVehicleLibInfo& lib)
{
    Q_UNUSED(lib);
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleEditLib(CVehicleLibInfo& lib)
{
    Q_UNUSED(lib);
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleDeleteLib(qint64 libId, int withVehicles)
{
    Q_UNUSED(libId);
    Q_UNUSED(withVehicles);
    return SVC_ERR_NOT_SUPPORTED;
}

bool CServiceManager::isVehicleLibMonitor(qint64 libId)
{
    Q_UNUSED(libId);
    return false;
}

int CServiceManager::VehicleQueryLib(const CAlarmQueryCond& cond, qint64 libId, int& total,
                                     std::list<CVehicleInfo>& lstVehicle)
{
    Q_UNUSED(cond);
    Q_UNUSED(libId);
    total = 0;
    lstVehicle.clear();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleQueryElement(const CAlarmQueryCond& cond, qint64 libId, int& count)
{
    Q_UNUSED(cond);
    Q_UNUSED(libId);
    count = 0;
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleGetElement(int start, int count, qint64 libId, std::list<CVehicleInfo>& lstVehicle)
{
    Q_UNUSED(start);
    Q_UNUSED(count);
    Q_UNUSED(libId);
    lstVehicle.clear();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleEditMemberInfo(CVehicleInfo& vehicle)
{
    Q_UNUSED(vehicle);
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::BatchAddVehicle(qint64 libId, std::list<CVehicleInfo>& lstVehicle,
                                     std::list<CBatchTaskResult>& lstResult)
{
    Q_UNUSED(libId);
    lstResult.clear();
    for (const CVehicleInfo& v : lstVehicle) {
        CBatchTaskResult r;
        r.lIndex = v.nIndex;
        r.nResult = SVC_ERR_NOT_SUPPORTED;
        lstResult.push_back(r);
    }
    return SVC_ERR_NOT_SUPPORTED;
}

static int failEach(const std::list<qint64>& ids, std::list<CBatchTaskResult>& lstResult)
{
    lstResult.clear();
    for (qint64 id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = SVC_ERR_NOT_SUPPORTED;
        lstResult.push_back(r);
    }
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::BatchVehicleDelete(std::list<qint64>& lstVehicleId, std::list<CBatchTaskResult>& lstResult)
{
    return failEach(lstVehicleId, lstResult);
}

int CServiceManager::VehicleWipeVehicleInfo(std::list<qint64>& lstVehicleId, qint64 libId,
                                            std::list<CBatchTaskResult>& lstResult)
{
    Q_UNUSED(libId);
    return failEach(lstVehicleId, lstResult);
}

int CServiceManager::VehicleWipeInfoCancel(std::list<qint64>& lstVehicleId, qint64 libId,
                                           std::list<CBatchTaskResult>& lstResult)
{
    Q_UNUSED(libId);
    return failEach(lstVehicleId, lstResult);
}

namespace svc_test {

int SeedVehicleMembers(qint64 lib, int count, quint64 seed)
{
    Q_UNUSED(lib);
    Q_UNUSED(count);
    Q_UNUSED(seed);
    return SVC_ERR_NOT_SUPPORTED;
}

void SetVehicleLibLimit(int limit)
{
    Q_UNUSED(limit);
}

} // namespace svc_test
