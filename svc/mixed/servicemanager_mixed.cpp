// Mixed-traffic records, scene pictures and vehicle makes.

#include "svc/core/servicemanager_p.h"
#include "svc/mixed_testseam.h"
#include "svc/resultcode.h"

int CServiceManager::GetFaceRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                           QList<CStructFaceRecordLogInfo>& records)
{
    Q_UNUSED(cond);
    total = 0;
    records.clear();
    SVC_CALL("GetFaceRecordByDetail");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::GetNonVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                                 QList<CStructNoMotorVheicleRecordLogInfo>& records)
{
    Q_UNUSED(cond);
    total = 0;
    records.clear();
    SVC_CALL("GetNonVehicleRecordByDetail");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::GetVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                              QList<CStructVehicleRecordLogInfo>& records)
{
    Q_UNUSED(cond);
    total = 0;
    records.clear();
    SVC_CALL("GetVehicleRecordByDetail");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::GetSystemPicture(const CAlarmSnapshotPic& scene, CPicFile& picture)
{
    Q_UNUSED(scene);
    picture = CPicFile();
    SVC_CALL("GetSystemPicture");
    return SVC_ERR_IMAGE_NOT_EXIST;
}

int CServiceManager::VehicleGetCarLogoIdList(std::list<QString>& lstId)
{
    lstId.clear();
    SVC_CALL("VehicleGetCarLogoIdList");
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::VehicleGetCarLogoName(const QString& id, QString& name)
{
    Q_UNUSED(id);
    name.clear();
    SVC_CALL("VehicleGetCarLogoName");
    return SVC_ERR_NOT_FOUND;
}

void CServiceManager::InitCarLogo() {}

namespace svc_test {

int RaiseMixedReport(CHN_ID, const CStructDataInfo&, bool)
{
    return SVC_ERR_NOT_FOUND;
}

int MakeMixedReport(CHN_ID, quint64, CStructDataInfo& out)
{
    out = CStructDataInfo();
    return SVC_ERR_NOT_FOUND;
}

void SetMixedGeneratorManual(bool) {}

int AdvanceMixedGenerator(int)
{
    return 0;
}

int StoreMixedRecords(int, qint64, N_TIME_T, N_TIME_T, quint64)
{
    return SVC_ERR_NOT_SUPPORTED;
}

qint64 MixedRecordCount(int)
{
    return 0;
}

int HeldMixedReports()
{
    return 0;
}

} // namespace svc_test
