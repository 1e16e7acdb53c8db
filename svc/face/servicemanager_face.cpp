// Face libraries, members, custom attributes and the monitoring tasks'
// read side.

#include "facestore.h"
#include "svc/core/eventroutes.h"
#include "svc/core/searchtexts.h"
#include "svc/core/servicemanager_p.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"

#include <memory>

namespace {

const char* const kFaceSource = "servicemanager_face";

enum
{
    kEventLibrary = 88,
    kEventAttributes = 89,
    kEventMembers = 90,
    kEventLibraryMembers = 91,
    kEventTasks = 95,
};

// A notice whose lParam1 points to a list of ids, kept alive until delivered.
void emitIds(CServiceManagerPrivate& d, int code, const std::list<qint64>& ids, qint64 kind)
{
    auto list = std::make_shared<std::list<qint64>>(ids);
    d.bus.Publish(CEventBean(code, reinterpret_cast<qint64>(list.get()), kind, 0),
                  CEventRoutes::GroupsFor(code, EVENT_GROUP_FACE_LIB), list);
}

// The notices of a change of members: 90 (members, kind) and 91 (libraries).
void emitChange(CServiceManagerPrivate& d, const CFaceChange& change, qint64 kind)
{
    if (!change.members.empty())
        emitIds(d, kEventMembers, change.members, kind);
    if (!change.libs.empty())
        emitIds(d, kEventLibraryMembers, std::list<qint64>(change.libs.begin(), change.libs.end()), 0);
    if (change.tasks)
        d.Emit(kEventTasks, EVENT_GROUP_FACE_TASK, -1, 0, -1);
}

int faceLogged(int rc, int line, const char* operation, const QString& subject = QString())
{
    return LogOperationResult(rc, kFaceSource, line, operation, subject);
}

// Member ids for a log line: the first 20 and how many more.
// Reads answered by a bool or deciding their right themselves ask this.
int requireAnyFaceRight(CServiceManagerPrivate& d, const char* op)
{
    const SvcOps::OpRow row{op, SvcOps::kFaceLib, SvcOps::kFacePassRecord, SvcOps::kAnyOf, -1, false};
    return SvcOps::Require(d, row);
}

QString idsText(const std::list<qint64>& ids)
{
    constexpr size_t kShown = 20;
    if (ids.size() <= kShown)
        return OpLog::IdsText(ids);
    std::list<qint64> first(ids.begin(), std::next(ids.begin(), kShown));
    return QStringLiteral("%1,... (%2 in all)").arg(OpLog::IdsText(first)).arg(ids.size());
}

} // namespace

int CServiceManager::FaceGetAllLib(std::list<CFaceLibInfo>& lstLib)
{
    lstLib.clear();
    SVC_CALL("FaceGetAllLib");
    return CFaceStore::Libraries(*d->store, lstLib);
}

int CServiceManager::FaceGetLibInfo(qint64 libId, CFaceLibInfo& lib)
{
    lib = CFaceLibInfo();
    SVC_CALL("FaceGetLibInfo");
    return CFaceStore::Library(*d->store, libId, lib);
}

int CServiceManager::FaceAddLib(CFaceLibInfo& lib)
{
    SVC_CALL("FaceAddLib");
    const int rc = CFaceStore::AddLibrary(*d->store, lib);
    SvcOps::Log(*d, "FaceAddLib", rc, lib.m_strLibName.trimmed());
    if (rc == SVC_OK)
        d->Emit(kEventLibrary, EVENT_GROUP_FACE_LIB, lib.m_lLibId, 0);
    return faceLogged(rc, __LINE__, "FaceAddLib");
}

int CServiceManager::FaceEditLib(CFaceLibInfo& lib)
{
    SVC_CALL("FaceEditLib");
    const int rc = CFaceStore::RenameLibrary(*d->store, lib);
    SvcOps::Log(*d, "FaceEditLib", rc, lib.m_strLibName.trimmed());
    if (rc == SVC_OK)
        d->Emit(kEventLibrary, EVENT_GROUP_FACE_LIB, lib.m_lLibId, 2);
    return faceLogged(rc, __LINE__, "FaceEditLib", QString::number(lib.m_lLibId));
}

int CServiceManager::FaceDeleteLib(qint64 libId, int withFaces)
{
    SVC_CALL("FaceDeleteLib");
    CFaceLibInfo lib;
    CFaceStore::Library(*d->store, libId, lib);
    CFaceChange change;
    const int rc = CFaceStore::DeleteLibrary(*d->store, libId, withFaces == 1, change);
    const bool root = libId == CFaceStore::kRootLib;
    SvcOps::Log(*d, "FaceDeleteLib", rc, lib.m_strLibName.isEmpty() ? QString::number(libId) : lib.m_strLibName,
                QString(), QString(), root ? 173 : -1);
    if (rc == SVC_OK) {
        d->Emit(kEventLibrary, EVENT_GROUP_FACE_LIB, libId, 1);
        emitChange(*d, change, 1);
    }
    return faceLogged(rc, __LINE__, "FaceDeleteLib", QString::number(libId));
}

bool CServiceManager::isFaceLibMonitor(qint64 libId)
{
    CServiceManagerPrivate::Call call(*d, "isFaceLibMonitor");
    // Answers false, not a code: the right is asked here.
    if (call.rc || requireAnyFaceRight(*d, "isFaceLibMonitor") != SVC_OK)
        return false;
    bool inUse = false;
    return CFaceStore::LibraryInUse(*d->store, libId, inUse) == SVC_OK && inUse;
}

int CServiceManager::FaceQueryLib(qint64 libId, const CAlarmQueryCond& given, int& total, std::list<CFaceInfo>& lstFace)
{
    total = 0;
    lstFace.clear();
    SVC_CALL("FaceQueryLib");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    return CFaceStore::Query(*d->store, libId, cond, true, total, lstFace);
}

int CServiceManager::FaceQueryElement(qint64 libId, const CAlarmQueryCond& given, int& total)
{
    total = 0;
    SVC_CALL("FaceQueryElement");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    std::list<CFaceInfo> none;
    return CFaceStore::Query(*d->store, libId, cond, false, total, none);
}

int CServiceManager::FaceGetElement(qint64 libId, int start, int count, std::list<CFaceInfo>& lstFace)
{
    lstFace.clear();
    SVC_CALL("FaceGetElement");
    if (start < 0 || count < 0)
        return SVC_ERR_INVALID_PARAM;
    CAlarmQueryCond cond;
    cond.nStart = static_cast<quint32>(start);
    cond.nCount = static_cast<quint32>(count);
    int total = 0;
    return CFaceStore::Query(*d->store, libId, cond, true, total, lstFace);
}

int CServiceManager::FaceGetMemberInfo(qint64 faceId, CFaceInfo& face)
{
    face = CFaceInfo();
    SVC_CALL("FaceGetMemberInfo");
    return CFaceStore::Member(*d->store, faceId, face);
}

int CServiceManager::FaceEditInfo(CFaceInfo face)
{
    SVC_CALL("FaceEditInfo");
    const int rc = CFaceStore::EditMember(*d->store, face);
    SvcOps::Log(*d, "FaceEditInfo", rc, QString::number(face.m_lFaceId));
    if (rc == SVC_OK) {
        CFaceChange change;
        change.members.push_back(face.m_lFaceId);
        emitChange(*d, change, 1);
    }
    return faceLogged(rc, __LINE__, "FaceEditInfo", QString::number(face.m_lFaceId));
}

int CServiceManager::BatchAddFace(qint64 libId, std::list<CFaceInfo>& lstFace, std::list<CBatchTaskResult>& lstResult)
{
    lstResult.clear();
    CServiceManagerPrivate::Call call(*d, "BatchAddFace");
    if (call.rc)
        return CFaceStore::FailAll(lstFace, call.rc, lstResult);
    CFaceChange change;
    // The log line goes in the change's own transaction; when that does not
    // commit it is written after, as for any operation.
    qint64 purged = 0;
    const SvcOps::OpRow* row = SvcOps::Find("BatchAddFace");
    const int rc = CFaceStore::AddMembers(
        *d->store, libId, lstFace, lstResult, change,
        [&](QSqlDatabase& db, int logRc, const std::list<qint64>& added) {
            return !row || row->logCode < 0
                   || OpLog::WriteInTx(*d, db, logRc, row->logCode, purged, idsText(added), QString::number(libId));
        });
    if (change.logged)
        OpLog::EmitPurged(*d, purged);
    else
        SvcOps::Log(*d, "BatchAddFace", change.members.empty() ? rc : SVC_OK, idsText(change.members),
                    QString::number(libId));
    emitChange(*d, change, 0);
    return faceLogged(rc, __LINE__, "BatchAddFace", QString::number(libId));
}

int CServiceManager::BatchFaceDelete(qint64 libId, std::list<qint64>& lstFaceId, std::list<CBatchTaskResult>& lstResult)
{
    Q_UNUSED(libId);
    lstResult.clear();
    CServiceManagerPrivate::Call call(*d, "BatchFaceDelete");
    if (call.rc)
        return CFaceStore::FailAll(lstFaceId, call.rc, lstResult);
    CFaceChange change;
    const int rc = CFaceStore::DeleteMembers(*d->store, lstFaceId, lstResult, change);
    SvcOps::Log(*d, "BatchFaceDelete", change.members.empty() ? rc : SVC_OK, idsText(change.members));
    emitChange(*d, change, 1);
    return faceLogged(rc, __LINE__, "BatchFaceDelete");
}

namespace {

template <typename Run>
int linkOperation(CServiceManagerPrivate& d, const char* op, std::list<qint64>& ids, qint64 libId,
                  std::list<CBatchTaskResult>& results, Run runStore)
{
    results.clear();
    CServiceManagerPrivate::Call call(d, op);
    if (call.rc)
        return CFaceStore::FailAll(ids, call.rc, results);
    CFaceChange change;
    const int rc = runStore(change);
    CFaceLibInfo lib;
    CFaceStore::Library(*d.store, libId, lib);
    SvcOps::Log(d, op, change.members.empty() ? rc : SVC_OK, idsText(change.members),
                lib.m_strLibName.isEmpty() ? QString::number(libId) : lib.m_strLibName);
    emitChange(d, change, 1);
    return faceLogged(rc, __LINE__, op, QString::number(libId));
}

} // namespace

int CServiceManager::FaceWipeFaceInfo(std::list<qint64>& lstFaceId, qint64 libId, std::list<CBatchTaskResult>& lstResult)
{
    return linkOperation(*d, "FaceWipeFaceInfo", lstFaceId, libId, lstResult, [&](CFaceChange& change) {
        return CFaceStore::AssignMembers(*d->store, lstFaceId, libId, lstResult, change);
    });
}

int CServiceManager::FaceWipeFaceCancel(std::list<qint64>& lstFaceId, qint64 libId, std::list<CBatchTaskResult>& lstResult)
{
    return linkOperation(*d, "FaceWipeFaceCancel", lstFaceId, libId, lstResult, [&](CFaceChange& change) {
        return CFaceStore::UnassignMembers(*d->store, lstFaceId, libId, lstResult, change);
    });
}

int CServiceManager::GetAllCustomProperty(std::list<CCustomProperty>& lstProperty)
{
    lstProperty.clear();
    SVC_CALL("GetAllCustomProperty");
    return CFaceStore::Properties(*d->store, lstProperty);
}

int CServiceManager::FaceGetPropertyInfo(qint64 propertyId, CCustomProperty& property)
{
    property = CCustomProperty();
    SVC_CALL("FaceGetPropertyInfo");
    return CFaceStore::Property(*d->store, propertyId, property);
}

int CServiceManager::FaceEditProperty(CCustomProperty& property)
{
    SVC_CALL("FaceEditProperty");
    const int rc = CFaceStore::EditProperty(*d->store, property);
    SvcOps::Log(*d, "FaceEditProperty", rc, QString::number(property.m_lPropertyId));
    if (rc == SVC_OK)
        d->Emit(kEventAttributes, EVENT_GROUP_FACE_LIB, property.m_lPropertyId, 0);
    return faceLogged(rc, __LINE__, "FaceEditProperty", QString::number(property.m_lPropertyId));
}

int CServiceManager::InitCustomProperty(std::list<CCustomProperty> lstProperty)
{
    SVC_CALL("InitCustomProperty");
    // A read while every attribute is stored; adding needs permission 20.
    int rc = requireAnyFaceRight(*d, "InitCustomProperty");
    if (rc != SVC_OK)
        return rc;
    bool missing = false;
    rc = CFaceStore::MissingProperties(*d->store, lstProperty, missing);
    if (rc != SVC_OK || !missing)
        return rc;
    rc = SvcOps::RequireRight(*d, "InitCustomProperty", SvcOps::kFaceLib);
    std::list<qint64> added;
    if (rc == SVC_OK)
        rc = CFaceStore::InitProperties(*d->store, lstProperty, added);
    if (rc != SVC_OK || !added.empty())
        SvcOps::Log(*d, "InitCustomProperty", rc, idsText(added));
    if (!added.empty())
        d->Emit(kEventAttributes, EVENT_GROUP_FACE_LIB, 0, 0);
    return faceLogged(rc, __LINE__, "InitCustomProperty");
}

int CServiceManager::FaceGetTaskListAll(std::list<CFaceTaskInfo>& lstTask)
{
    lstTask.clear();
    SVC_CALL("FaceGetTaskListAll");
    return CFaceStore::Tasks(*d->store, lstTask);
}

int CServiceManager::FaceGetTaskInfo(qint64 taskId, CFaceTaskInfo& task)
{
    task = CFaceTaskInfo();
    SVC_CALL("FaceGetTaskInfo");
    return CFaceStore::Task(*d->store, taskId, task);
}

int CServiceManager::FaceTaskConfigQueryElement(const CAlarmQueryCond& cond, const tagMonitorType& type, qint64 taskId,
                                                int& total)
{
    Q_UNUSED(cond);
    Q_UNUSED(type);
    total = 0;
    SVC_CALL("FaceTaskConfigQueryElement");
    return CFaceStore::TaskMembers(*d->store, taskId, 0, 0, total, nullptr);
}

int CServiceManager::FaceTaskConfigGetElement(int start, int count, const tagMonitorType& type, qint64 taskId,
                                              std::list<CFaceTaskConfigMemberInfo>& lstMember)
{
    Q_UNUSED(type);
    lstMember.clear();
    SVC_CALL("FaceTaskConfigGetElement");
    if (start < 0 || count < 0)
        return SVC_ERR_INVALID_PARAM;
    int total = 0;
    return CFaceStore::TaskMembers(*d->store, taskId, start, count, total, &lstMember);
}
