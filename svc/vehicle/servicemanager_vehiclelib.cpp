// Vehicle libraries and their members: the library's writes and reads.
// Log lines name vehicles by id: plates are personal data.

#include "vehiclelibstore.h"
#include "svc/core/searchtexts.h"
#include "svc/core/servicemanager_p.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QMutex>

#include <memory>

namespace {

const char* const kVehicleLibSource = "servicemanager_vehiclelib";

enum
{
    kEventLibrary = 92,
    kEventVehicles = 93,
    kEventLibraryContents = 94,
    kEventTasks = 100,
    kLogClearRoot = 368,
};

// A notice whose lParam1 points to a list of CEventRes, kept alive until
// delivered; nothing for an empty list.
template <typename Ids>
void emitRes(CServiceManagerPrivate& d, int code, const Ids& ids, qint64 p2)
{
    if (ids.empty())
        return;
    // The event carries the list only as an address in an integer, which owns nothing. The shared
    // pointer therefore goes to Publish as well; without it the list would end with this function.
    auto list = std::make_shared<std::list<CEventRes>>();
    for (qint64 id : ids) {
        CEventRes res;
        res.lId = id;
        list->push_back(res);
    }
    d.bus.Publish(CEventBean(code, reinterpret_cast<qint64>(list.get()), p2, 0),
                  {static_cast<long long>(EVENT_GROUP_VEHICLE_LIB)}, list);
}

// Turns what a store write reports as changed into notices. Empty id lists send nothing, so a
// caller fills in only the parts that apply. A change that touches tasks is sent to both the
// library and the task group, since either may have listeners.
void emitChange(CServiceManagerPrivate& d, const CVehicleLibChange& change)
{
    emitRes(d, kEventVehicles, change.vehicles, 1);
    emitRes(d, kEventLibraryContents, change.libs, 0);
    if (change.tasks) {
        d.Emit(kEventTasks, EVENT_GROUP_VEHICLE_LIB, -1, 0, -1);
        d.Emit(kEventTasks, EVENT_GROUP_VEHICLE_TASK, -1, 0, -1);
    }
}

// Callers return this result as their own, so what LogOperationResult returns is what the client
// gets.
int logged(int rc, int line, const char* operation, const QString& subject = QString())
{
    return LogOperationResult(rc, kVehicleLibSource, line, operation, subject);
}

// Vehicle ids for a log line: the first 20 and how many more.
QString idsText(const std::list<qint64>& ids)
{
    // The number in the text is the size of the whole list, not the rest: 25 ids give the first 20
    // and "(25 in all)". Exactly 20 ids are still written in full. The early return also keeps
    // std::next within the list.
    constexpr size_t kShown = 20;
    if (ids.size() <= kShown)
        return OpLog::IdsText(ids);
    std::list<qint64> first(ids.begin(), std::next(ids.begin(), kShown));
    return QStringLiteral("%1,... (%2 in all)").arg(OpLog::IdsText(first)).arg(ids.size());
}

QString libText(CServiceManagerPrivate& d, qint64 libId)
{
    // The result of the lookup is not needed: when it leaves the name empty, the id stands in for
    // it, so a log line has a subject even for an unknown library.
    QString name;
    CVehicleLibStore::LibraryName(*d.store, libId, name);
    return name.isEmpty() ? QString::number(libId) : name;
}

// Gives each id of a refused batch the same code, so a caller that reads only the item results
// still sees the refusal. Returns rc so that the refusal can be answered in one statement.
int failItems(const std::list<qint64>& ids, int rc, std::list<CBatchTaskResult>& results)
{
    results.clear();
    for (qint64 id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = rc;
        results.push_back(r);
    }
    return rc;
}

// The members a site file asked for reach the root at the first use of the
// libraries after a start, not in the start itself. A failure is logged
// and tried again at the next use.
void seedSiteMembers(CServiceManagerPrivate& d)
{
    // One mutex for the whole process, held through the seeding: two first uses at once take turns
    // instead of seeding side by side. The caller goes on after a failure, so a read still answers
    // with the members that are there.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (CVehicleLibStore::SeedPendingSite(*d.store) != SVC_OK)
        LogOperationResult(SVC_ERR_DB_OPERATE, kVehicleLibSource, __LINE__, "seeding the site's vehicle members");
}

} // namespace

int CServiceManager::VehicleGetAllLib(std::list<CVehicleLibInfo>& lstLib)
{
    // Emptied before anything else, so a return ahead of the store call leaves no entries from an
    // earlier use of the list.
    lstLib.clear();
    SVC_CALL("VehicleGetAllLib");
    seedSiteMembers(*d);
    return CVehicleLibStore::Libraries(*d->store, lstLib);
}

int CServiceManager::VehicleGetLibInfo(qint64 libId, CVehicleLibInfo& lib)
{
    lib = CVehicleLibInfo();
    SVC_CALL("VehicleGetLibInfo");
    seedSiteMembers(*d);
    return CVehicleLibStore::Library(*d->store, libId, lib);
}

int CServiceManager::VehicleAddLib(CVehicleLibInfo& lib)
{
    SVC_CALL("VehicleAddLib");
    // lib goes in by reference and its lLibId is read only after this call, for the notice. The
    // operation log gets its line for a failure too; the notice goes out only on success.
    const int rc = CVehicleLibStore::AddLibrary(*d->store, lib);
    SvcOps::Log(*d, "VehicleAddLib", rc, QString::fromStdString(lib.strLibName).trimmed());
    if (rc == SVC_OK)
        d->Emit(kEventLibrary, EVENT_GROUP_VEHICLE_LIB, lib.lLibId, 0);
    return logged(rc, __LINE__, "VehicleAddLib");
}

int CServiceManager::VehicleEditLib(CVehicleLibInfo& lib)
{
    SVC_CALL("VehicleEditLib");
    const int rc = CVehicleLibStore::RenameLibrary(*d->store, lib);
    SvcOps::Log(*d, "VehicleEditLib", rc, QString::fromStdString(lib.strLibName).trimmed());
    // The final 0 is the same as for an added library; a deletion sends 1 there.
    if (rc == SVC_OK)
        d->Emit(kEventLibrary, EVENT_GROUP_VEHICLE_LIB, lib.lLibId, 0);
    return logged(rc, __LINE__, "VehicleEditLib", QString::number(lib.lLibId));
}

int CServiceManager::VehicleDeleteLib(qint64 libId, int withVehicles)
{
    SVC_CALL("VehicleDeleteLib");
    // The name has to be read before the deletion. Afterwards the lookup could find nothing and
    // the log line would show only the id.
    const QString name = libText(*d, libId);
    CVehicleLibChange change;
    // Only exactly 1 takes the vehicles along; other values, 2 or -1 for instance, count as no.
    const int rc = CVehicleLibStore::DeleteLibrary(*d->store, libId, withVehicles == 1, change);
    const bool root = libId == CVehicleLibStore::kRootLib;
    // Deleting the root is logged under its own code; -1 is passed for other libraries.
    SvcOps::Log(*d, "VehicleDeleteLib", rc, name, QString(), QString(), root ? kLogClearRoot : -1);
    if (rc == SVC_OK) {
        // The library notice goes first, then those for the vehicles, library contents and tasks
        // that the deletion touched.
        d->Emit(kEventLibrary, EVENT_GROUP_VEHICLE_LIB, libId, 1);
        emitChange(*d, change);
    }
    return logged(rc, __LINE__, "VehicleDeleteLib", QString::number(libId));
}

bool CServiceManager::isVehicleLibMonitor(qint64 libId)
{
    // The call object is made by hand because this method answers a bool and has no result code to
    // return.
    CServiceManagerPrivate::Call call(*d, "isVehicleLibMonitor");
    // Answers false, not a code: the right is asked here.
    if (call.rc)
        return false;
    const SvcOps::OpRow row{"isVehicleLibMonitor", SvcOps::kVehicleLib, SvcOps::kVehicleAlarmRecord, SvcOps::kAnyOf,
                            -1, false};
    if (SvcOps::Require(*d, row) != SVC_OK)
        return false;
    bool inUse = false;
    // A failed lookup answers false as well. A caller can't tell a library that is not in use from
    // a refused or failed question.
    return CVehicleLibStore::LibraryInUse(*d->store, libId, inUse) == SVC_OK && inUse;
}

int CServiceManager::VehicleQueryLib(const CAlarmQueryCond& given, qint64 libId, int& total,
                                     std::list<CVehicleInfo>& lstVehicle)
{
    total = 0;
    lstVehicle.clear();
    SVC_CALL("VehicleQueryLib");
    // The given conditions are const, so the check gets a copy. The query must use that copy and
    // not the original, because the check takes it by reference and may have changed it.
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    seedSiteMembers(*d);
    return CVehicleLibStore::Query(*d->store, libId, cond, true, total, lstVehicle);
}

int CServiceManager::VehicleQueryElement(const CAlarmQueryCond& given, qint64 libId, int& count)
{
    count = 0;
    SVC_CALL("VehicleQueryElement");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    seedSiteMembers(*d);
    // Only the count is wanted: false in the query below asks for no vehicles, and this list is
    // there to fill the parameter.
    std::list<CVehicleInfo> none;
    return CVehicleLibStore::Query(*d->store, libId, cond, false, count, none);
}

int CServiceManager::VehicleGetElement(int start, int count, qint64 libId, std::list<CVehicleInfo>& lstVehicle)
{
    lstVehicle.clear();
    SVC_CALL("VehicleGetElement");
    seedSiteMembers(*d);
    // The test must come before the casts below: as a quint32, a start of -1 would become
    // 4294967295.
    if (start < 0 || count < 0)
        return SVC_ERR_INVALID_PARAM;
    CAlarmQueryCond cond;
    cond.nStart = static_cast<quint32>(start);
    cond.nCount = static_cast<quint32>(count);
    // The query reports a total, but this method has no output for it and drops it.
    int total = 0;
    return CVehicleLibStore::Query(*d->store, libId, cond, true, total, lstVehicle);
}

int CServiceManager::VehicleEditMemberInfo(CVehicleInfo& vehicle)
{
    SVC_CALL("VehicleEditMemberInfo");
    const int rc = CVehicleLibStore::EditMember(*d->store, vehicle);
    SvcOps::Log(*d, "VehicleEditMemberInfo", rc, QString::number(vehicle.lMemberId));
    if (rc == SVC_OK) {
        // The notice names the one vehicle. With libs left empty, emitChange sends no notice about
        // library contents.
        CVehicleLibChange change;
        change.vehicles.push_back(vehicle.lMemberId);
        emitChange(*d, change);
    }
    return logged(rc, __LINE__, "VehicleEditMemberInfo", QString::number(vehicle.lMemberId));
}

int CServiceManager::BatchAddVehicle(qint64 libId, std::list<CVehicleInfo>& lstVehicle,
                                     std::list<CBatchTaskResult>& lstResult)
{
    lstResult.clear();
    // The call object is made by hand so that a refusal can be written into each item. The items
    // are matched by nIndex, the caller's own number, because a vehicle that was not added has no
    // member id to name it by.
    CServiceManagerPrivate::Call call(*d, "BatchAddVehicle");
    if (call.rc) {
        for (const CVehicleInfo& v : lstVehicle) {
            CBatchTaskResult r;
            r.lIndex = v.nIndex;
            r.nResult = call.rc;
            lstResult.push_back(r);
        }
        return call.rc;
    }
    std::list<qint64> added;
    const int rc = CVehicleLibStore::AddMembers(*d->store, libId, lstVehicle, lstResult, added);
    // A batch that added nothing is logged as a failure even if the store returned SVC_OK: three
    // vehicles, none added and rc 0 give SVC_ERR_FAILED in the log. An empty batch is logged with
    // rc as it is. The caller gets rc itself in each case, and the item results tell which
    // vehicles failed.
    SvcOps::Log(*d, "BatchAddVehicle", added.empty() && !lstVehicle.empty() ? (rc ? rc : int(SVC_ERR_FAILED)) : rc,
                idsText(added), libText(*d, libId));
    // This asks what was added and not rc, so a batch that failed halfway still announces the
    // vehicles that did get in. Both the root and the target library are named, as the contents of
    // both are shown anew.
    if (!added.empty()) {
        CVehicleLibChange change;
        change.libs = {CVehicleLibStore::kRootLib, libId};
        emitChange(*d, change);
    }
    return logged(rc, __LINE__, "BatchAddVehicle", QString::number(libId));
}

int CServiceManager::BatchVehicleDelete(std::list<qint64>& lstVehicleId, std::list<CBatchTaskResult>& lstResult)
{
    lstResult.clear();
    CServiceManagerPrivate::Call call(*d, "BatchVehicleDelete");
    // A refused batch answers with one result for each id, as a batch that ran does.
    if (call.rc)
        return failItems(lstVehicleId, call.rc, lstResult);
    CVehicleLibChange change;
    const int rc = CVehicleLibStore::DeleteMembers(*d->store, lstVehicleId, lstResult, change);
    // If the store returns SVC_OK but deleted nothing, the log says not found, while the caller
    // still gets rc and the item results.
    SvcOps::Log(*d, "BatchVehicleDelete", change.vehicles.empty() && rc == SVC_OK ? int(SVC_ERR_NOT_FOUND) : rc,
                idsText(change.vehicles));
    // Runs whatever rc is: the change lists only what the store reports as deleted, and its empty
    // lists send nothing.
    emitChange(*d, change);
    return logged(rc, __LINE__, "BatchVehicleDelete");
}

namespace {

// The shared body of the two methods below, which differ only in join and in the operation name.
// The store fills moved with the ids it changed, and these alone are logged and announced, not all
// the ids asked for.
int wipe(CServiceManagerPrivate& d, const char* op, std::list<qint64>& ids, qint64 libId, bool join,
         std::list<CBatchTaskResult>& results)
{
    results.clear();
    CServiceManagerPrivate::Call call(d, op);
    if (call.rc)
        return failItems(ids, call.rc, results);
    std::list<qint64> moved;
    const int rc = CVehicleLibStore::Wipe(*d.store, ids, libId, join, results, moved);
    SvcOps::Log(d, op, rc, idsText(moved), libText(d, libId));
    // As in BatchAddVehicle, the ids that moved decide about the notice and not rc, so a partial
    // success is heard of.
    if (!moved.empty()) {
        CVehicleLibChange change;
        change.libs.insert(libId);
        // The vehicles' monitoring state follows a library a task uses.
        bool inUse = false;
        // When the library is in no task, or the lookup fails, vehicles stays empty and only the
        // contents notice goes out.
        if (CVehicleLibStore::LibraryInUse(*d.store, libId, inUse) == SVC_OK && inUse)
            change.vehicles = moved;
        emitChange(d, change);
    }
    return logged(rc, __LINE__, op, QString::number(libId));
}

} // namespace

int CServiceManager::VehicleWipeVehicleInfo(std::list<qint64>& lstVehicleId, qint64 libId,
                                            std::list<CBatchTaskResult>& lstResult)
{
    // true joins the vehicles to the library; the cancelling method below passes false to take
    // them out.
    return wipe(*d, "VehicleWipeVehicleInfo", lstVehicleId, libId, true, lstResult);
}

int CServiceManager::VehicleWipeInfoCancel(std::list<qint64>& lstVehicleId, qint64 libId,
                                           std::list<CBatchTaskResult>& lstResult)
{
    return wipe(*d, "VehicleWipeInfoCancel", lstVehicleId, libId, false, lstResult);
}

namespace svc_test {

int SeedVehicleMembers(qint64 lib, int count, quint64 seed)
{
    return WithRunning([&](CServiceManagerPrivate& d) { return CVehicleLibStore::Seed(*d.store, lib, count, seed); });
}

void SetVehicleLibLimit(int limit)
{
    CVehicleLibStore::SetLibLimit(limit);
}

} // namespace svc_test
