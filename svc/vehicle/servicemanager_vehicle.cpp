// Vehicle record searches, their pictures and the library members they name.

#include "vehiclestore.h"
#include "vehiclelibstore.h"
#include "svc/core/svcconfig.h"
#include "svc/core/searchtexts.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QThread>

namespace {

int kindRight(int type)
{
    return type == VEHICLE_RECORD_ALARM ? SvcOps::kVehicleAlarmRecord : SvcOps::kVehiclePassRecord;
}

// The demo's plate records reach the present at the first use after a
// start, not in the start itself: a start stays quick. A failure leaves
// the records as they are and is not tried again until the next start.
void fillVehicleDemo(CServiceManagerPrivate& d)
{
    if (!d.vehicleDemoPending.load())
        return;
    QMutexLocker lock(&d.vehicleDemoMutex);
    if (!d.vehicleDemoPending.load())
        return;
    if (CVehicleStore::KeepDemoFilled(*d.store, CSvcConfig::Instance().Now(), d.startedAt.load()) != SVC_OK)
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "servicemanager",
                                __LINE__, QStringLiteral("The demo plate records were not filled up"));
    d.vehicleDemoPending.store(false);
}

} // namespace

int CServiceManager::VehicleRecordGetElement(const CAlarmQueryCond& given, tagVehicleRecordType type,
                                             unsigned int& total, std::list<CVehicleRecordLogInfo>& lstRecord)
{
    total = 0;
    lstRecord.clear();
    SVC_CALL("VehicleRecordGetElement");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    if (type != VEHICLE_RECORD_PASS && type != VEHICLE_RECORD_ALARM)
        return SVC_ERR_INVALID_PARAM;
    SVC_NEED_RIGHT(kindRight(type), "VehicleRecordGetElement");
    const SvcRights::Scope scope = SvcRights::SessionScope(*d);
    fillVehicleDemo(*d);
    return CVehicleStore::Query(*d->store, cond, type, scope.Limited() ? &scope.Channels() : nullptr, total, lstRecord);
}

int CServiceManager::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record)
{
    record.baBigPicData.clear();
    SVC_CALL("VehicleGetRecordPicSingle");
    // Either record right: the kind is the stored record's.
    const int passRc = SvcRights::Require(*d, SvcOps::kVehiclePassRecord, "VehicleGetRecordPicSingle");
    if (passRc != SVC_OK)
        SVC_NEED_RIGHT(SvcOps::kVehicleAlarmRecord, "VehicleGetRecordPicSingle");
    return CVehicleStore::ScenePicture(*d->store, record, SvcRights::SessionScope(*d));
}

int CServiceManager::VehicleGetMemberInfo(qint64 memberId, CVehicleInfo& member)
{
    member = CVehicleInfo();
    SVC_CALL("VehicleGetMemberInfo");
    return CVehicleLibStore::Member(*d->store, memberId, member);
}

int CServiceManager::VehicleGetPlateProvince(std::list<std::string>& lstProvince)
{
    lstProvince.clear();
    SVC_CALL("VehicleGetPlateProvince");
    lstProvince = CVehicleStore::Provinces();
    return SVC_OK;
}

namespace svc_test {

int StoreVehicleRecords(qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        fillVehicleDemo(d);
        return CVehicleStore::StoreRecords(*d.store, count, from, to, seed);
    });
}

} // namespace svc_test
