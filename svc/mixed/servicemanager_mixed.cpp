// Mixed-traffic records, scene pictures and vehicle makes.

#include "carlogos.h"
#include "mixedgen.h"
#include "mixedlive.h"
#include "mixedstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/mixed/mixed_testseam.h"
#include "svc/recognition/facelive.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <atomic>
#include <set>

namespace {

const char* const kMixedSource = "servicemanager_mixed";

// Runs one search with the session's channels and logs a failure.
template <typename Query, typename List>
int search(CServiceManagerPrivate& d, const char* op, const CAlarmQueryCond& cond, int& total, List& records,
           Query query)
{
    // The scope is a local that outlives the query, so the pointer to its channel list stays
    // valid. A session without limits passes null instead of a list.
    const SvcRights::Scope scope = SvcRights::SessionScope(d);
    CMixedLive::FillDemo(d);
    // The query fills locals, and the caller's total and records change only after success. On
    // failure they keep the empty state the public methods gave them.
    List page;
    int found = 0;
    const int rc = query(*d.store, cond, scope.Limited() ? &scope.Channels() : nullptr, found, page);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kMixedSource, __LINE__, op, QString());
    total = found;
    records.swap(page);
    return SVC_OK;
}

} // namespace

int CServiceManager::GetFaceRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                           QList<CStructFaceRecordLogInfo>& records)
{
    // Reset before anything can return, so a failed call never leaves the caller with an earlier
    // page. The other two record queries do the same.
    total = 0;
    records.clear();
    SVC_CALL("GetFaceRecordByDetail");
    return search(*d, "GetFaceRecordByDetail", cond, total, records, &CMixedStore::QueryFaces);
}

int CServiceManager::GetNonVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                                 QList<CStructNoMotorVheicleRecordLogInfo>& records)
{
    total = 0;
    records.clear();
    SVC_CALL("GetNonVehicleRecordByDetail");
    return search(*d, "GetNonVehicleRecordByDetail", cond, total, records, &CMixedStore::QueryNonMotor);
}

int CServiceManager::GetVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                              QList<CStructVehicleRecordLogInfo>& records)
{
    total = 0;
    records.clear();
    SVC_CALL("GetVehicleRecordByDetail");
    return search(*d, "GetVehicleRecordByDetail", cond, total, records, &CMixedStore::QueryVehicles);
}

int CServiceManager::GetSystemPicture(const CAlarmSnapshotPic& scene, CPicFile& picture)
{
    // The caller's picture is emptied first, so it holds no old name or data when the key leads to
    // no scene.
    picture = CPicFile();
    SVC_CALL("GetSystemPicture");
    // An opaque key only: nothing is ever opened from the text.
    const quint64 seed = MixedGen::SceneSeedOf(scene.strUrl);
    // Seed 0 is the mark for a key that names no scene.
    if (seed == 0)
        return SVC_ERR_IMAGE_NOT_EXIST;
    // The file name is built from the number, so no part of the caller's text gets into it.
    picture.strFileName = QStringLiteral("scene_%1.jpg").arg(seed);
    picture.baData = MixedGen::Scene(seed);
    return SVC_OK;
}

int CServiceManager::VehicleGetCarLogoIdList(std::list<QString>& lstId)
{
    lstId.clear();
    SVC_CALL("VehicleGetCarLogoIdList");
    lstId = CarLogos::Ids();
    return SVC_OK;
}

int CServiceManager::VehicleGetCarLogoName(const QString& id, QString& name)
{
    name.clear();
    SVC_CALL("VehicleGetCarLogoName");
    return CarLogos::Name(id, name);
}

void CServiceManager::InitCarLogo()
{
    CarLogos::Reload();
}

namespace svc_test {

// Sends a given payload as a report of the channel, but only while the channel has a
// SMART_SUBSCRIBE_STRUCT subscription; otherwise it returns SVC_ERR_NOT_FOUND and sends nothing.
int RaiseMixedReport(CHN_ID chnId, const CStructDataInfo& payload, bool store)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        if (!CFaceLive::Instance().Subscriptions().IsSubscribed(SMART_SUBSCRIBE_STRUCT, chnId))
            return int(SVC_ERR_NOT_FOUND);
        // Send works on a copy, so the caller's payload stays as it was whatever is written into
        // it.
        CStructDataInfo copy = payload;
        return CMixedLive::Send(d, chnId, copy, store);
    });
}

int MakeMixedReport(CHN_ID chnId, quint64 n, CStructDataInfo& out)
{
    // Cleared outside the callback, so out is empty even when the callback does not run.
    out = CStructDataInfo();
    return WithRunning([&](CServiceManagerPrivate& d) { return CMixedLive::Make(d, chnId, n, out); });
}

void SetMixedGeneratorManual(bool manual)
{
    CMixedLive::Instance().SetManual(manual);
}

int AdvanceMixedGenerator(int ms)
{
    return CMixedLive::Instance().Advance(ms);
}

// Calls FillDemo before storing, as the searches and MixedRecordCount do before they read, so the
// demo fill comes ahead of the added records.
int StoreMixedRecords(int kind, qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        CMixedLive::FillDemo(d);
        return CMixedStore::StoreRecords(*d.store, kind, count, from, to, seed);
    });
}

qint64 MixedRecordCount(int kind)
{
    // The callback can return only an int code, so the 64-bit count leaves through this captured
    // variable. The code of WithRunning is dropped, and a count that could not be taken reads as
    // 0.
    qint64 count = 0;
    WithRunning([&](CServiceManagerPrivate& d) {
        CMixedLive::FillDemo(d);
        count = CMixedStore::Count(*d.store, kind);
        return int(SVC_OK);
    });
    return count;
}

void SetMixedRecordCap(qint64 cap)
{
    // The cap is set without a store being passed, so it can be called outside WithRunning.
    CMixedStore::SetRecordCap(cap);
}

int HeldMixedReports()
{
    return CMixedLive::HeldReports();
}

} // namespace svc_test
