// Door access control in the facade: door commands, passage and attendance
// searches, departments.

#include "accessstore.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/searchtexts.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/session/optable.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"

// Works through the doors one by one, so a door that fails does not stop the rest. SVC_OK means
// only that the list was worked through; the outcome of each door is in its nResult. An unknown
// action or a missing right ends the call before any door is touched.
int CServiceManager::DoorSetCommand(tagDoorAction action, std::list<CBatchTaskResult>& lstDoor)
{
    SVC_CALL_ITEMS("DoorSetCommand", lstDoor);
    if (action != DOOR_ACTION_OPEN && action != DOOR_ACTION_CLOSE)
        return SVC_ERR_INVALID_PARAM;
    const int state = action == DOOR_ACTION_OPEN ? DOOR_STATE_OPEN : DOOR_STATE_CLOSED;
    // One line per door: open 290, close 291.
    const int code = action == DOOR_ACTION_OPEN ? 290 : 291;
    // Reads nResult from the item, so it must run after the result of that door is final. The
    // channel name is fetched first because the same call fills devName for the log line.
    const auto logDoor = [&](const CBatchTaskResult& item) {
        QString devName;
        const QString name = SvcOps::ChannelName(*d, item.lId, &devName);
        SvcOps::Log(*d, "DoorSetCommand", item.nResult, name, QString(), devName, code);
    };
    // A refused command still leaves one log line per door. RefusedItems has to come before that
    // loop, since the lines take their result from the items.
    if (const int rightRc = SvcOps::RequireRight(*d, "DoorSetCommand", SvcOps::kDoorControl)) {
        RefusedItems(rightRc, lstDoor);
        for (const CBatchTaskResult& item : lstDoor)
            logDoor(item);
        return rightRc;
    }
    bool anyChanged = false;
    for (CBatchTaskResult& item : lstDoor) {
        CChannelBean chn;
        CDeviceBean dev;
        // An id without a positive channel number is answered as not found without asking the
        // store. The checks below run only while nResult is still SVC_OK, so the first failure is
        // the one reported.
        item.nResult = ChnNoOfChn(item.lId) > 0 ? d->store->Channel(item.lId, chn) : int(SVC_ERR_NOT_FOUND);
        // A channel of another type gets the same answer as a missing one, so a camera id cannot
        // be switched as a door.
        if (item.nResult == SVC_OK && chn.nChnType != CHANNEL_TYPE_DOOR)
            item.nResult = SVC_ERR_NOT_FOUND;
        // The order of the conditions matters: the device is read only when the channel's own
        // status is 1, and dev.nStatus is looked at only after that read succeeded. A device that
        // cannot be read counts as a network error too.
        if (item.nResult == SVC_OK
            && (chn.nStatus != 1 || d->store->Device(DevIdOfChn(item.lId), dev) != SVC_OK || dev.nStatus != 1))
            item.nResult = SVC_ERR_NETWORK;
        // Stays false for a door that failed a check above, so such a door does not cause the
        // event after the loop.
        bool changed = false;
        if (item.nResult == SVC_OK)
            item.nResult = CAccessStore::SetDoorState(*d->store, item.lId, state, changed);
        anyChanged = anyChanged || changed;
        logDoor(item);
    }
    // One event covers the whole batch: ten switched doors cause one notice, and a batch that
    // changed nothing causes none.
    if (anyChanged)
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    return SVC_OK;
}

int CServiceManager::AcsFindInoutRecord(const CAlarmQueryCond& given, std::list<CAcsPersonInoutRrecord>& lstRecord,
                                        unsigned& total)
{
    // The outputs are emptied first, so an early return below cannot leave rows or a total from
    // the caller's previous search.
    lstRecord.clear();
    total = 0;
    SVC_CALL("AcsFindInoutRecord");
    // The caller's condition is const, so the text check works on a copy. The search must use this
    // copy and not the given one, because it is the one that was checked.
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    return CAccessStore::FindInout(*d->store, cond, lstRecord, total, SvcRights::SessionScope(*d));
}

// Continues from a passage given by its time and id, for at most nCount rows, and reports no
// total. Times are whole seconds, so two passages can share one; the id tells them apart.
int CServiceManager::AcsFindInoutRecordAfter(const CAlarmQueryCond& given, N_TIME_T afterTime, qint64 afterId,
                                             unsigned nCount, std::list<CAcsPersonInoutRrecord>& lstRecord)
{
    lstRecord.clear();
    SVC_CALL("AcsFindInoutRecordAfter");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    return CAccessStore::FindInoutAfter(*d->store, cond, afterTime, afterId, nCount, lstRecord,
                                         SvcRights::SessionScope(*d));
}

int CServiceManager::AcsQueryAttendanceRecord(const CAlarmQueryCond& given, unsigned& total,
                                              std::list<CAttendanceRecord>& lstRecord)
{
    lstRecord.clear();
    total = 0;
    SVC_CALL("AcsQueryAttendanceRecord");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    // The session's scope goes into the store call as it does for the passage searches, so
    // attendance is asked for under the same scope as the passages it is derived from.
    return CAccessStore::Attendance(*d->store, cond, total, lstRecord, SvcRights::SessionScope(*d));
}

int CServiceManager::GetDeptRoot(COrgBean& root)
{
    root = COrgBean();
    SVC_CALL("GetDeptRoot");
    return CAccessStore::DeptRoot(*d->store, root);
}

int CServiceManager::GetSubDeptOrgList(qint64 deptId, int orgType, std::list<COrgBean>& lstDept)
{
    lstDept.clear();
    SVC_CALL("GetSubDeptOrgList");
    // Departments are the one tree served here. Another type is an invalid parameter, and the list
    // is already empty by then.
    if (orgType != ORG_TYPE_DEPARTMENT)
        return SVC_ERR_INVALID_PARAM;
    return CAccessStore::SubDepts(*d->store, deptId, lstDept);
}

// There is no return code, so a caller cannot tell a refused call from an empty blacklist: both
// give an empty list.
void CServiceManager::AcsGetBlackListList(QList<CAcsBlackListInfo>& lstInfo)
{
    lstInfo.clear();
    // A void method cannot return an error code, so the call object is made by hand and its rc is
    // tested here. The right is checked only if the call itself was accepted.
    CServiceManagerPrivate::Call call(*d, "AcsGetBlackListList");
    if (call.rc || SvcOps::RequireRight(*d, "AcsGetBlackListList", SvcOps::kVisitorConfig))
        return;
    // The store fills a std::list while the interface hands out a QList, so the entries are moved
    // over one by one, which keeps their order.
    std::list<CAcsBlackListInfo> lst;
    CAccessStore::BlackList(*d->store, lst);
    for (CAcsBlackListInfo& info : lst)
        lstInfo << std::move(info);
}

// The log lines name the entry by its id: document numbers stay out of the log.
int CServiceManager::AcsAddPersonBlackList(CAcsBlackListInfo& info)
{
    SVC_CALL("AcsAddPersonBlackList");
    const int rc = CAccessStore::AddBlackList(*d->store, info);
    // A failed add has no id to name, so its line carries an empty text. The log is written in
    // both cases, the event only on success.
    SvcOps::Log(*d, "AcsAddPersonBlackList", rc, rc == SVC_OK ? QString::number(info.uId) : QString());
    if (rc == SVC_OK)
        d->Emit(ACS_EVENT_BLACKLIST_CHANGED, EVENT_GROUP_ACCESS, info.uId);
    return rc;
}

int CServiceManager::AcsModifyPersonBlackList(CAcsBlackListInfo& info)
{
    SVC_CALL("AcsModifyPersonBlackList");
    const int rc = CAccessStore::ModifyBlackList(*d->store, info);
    // The caller supplies the id of an existing entry, so a failed change can be logged with it,
    // unlike a failed add.
    SvcOps::Log(*d, "AcsModifyPersonBlackList", rc, QString::number(info.uId));
    if (rc == SVC_OK)
        d->Emit(ACS_EVENT_BLACKLIST_CHANGED, EVENT_GROUP_ACCESS, info.uId);
    return rc;
}

// Entries are deleted independently, each with its own result and log line. The call returns
// SVC_OK even if some or all of them failed, so callers have to look at nResult.
int CServiceManager::AcsDeletePersonBlackList(std::list<CBatchTaskResult>& lstId)
{
    SVC_CALL_ITEMS("AcsDeletePersonBlackList", lstId);
    bool anyDeleted = false;
    for (CBatchTaskResult& item : lstId) {
        item.nResult = CAccessStore::DeleteBlackList(*d->store, item.lId);
        SvcOps::Log(*d, "AcsDeletePersonBlackList", item.nResult, QString::number(item.lId));
        anyDeleted = anyDeleted || item.nResult == SVC_OK;
    }
    // Sent once after the loop and without an id, since several entries may be gone; a receiver
    // cannot tell from it which ones.
    if (anyDeleted)
        d->Emit(ACS_EVENT_BLACKLIST_CHANGED, EVENT_GROUP_ACCESS);
    return SVC_OK;
}

void CServiceManager::AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& lstGroup)
{
    lstGroup.clear();
    CServiceManagerPrivate::Call call(*d, "AcsGetPermissionGroupList");
    // The check goes by the method's name here, where the blacklist query asks for one particular
    // right. A refusal shows as an empty list.
    if (call.rc || SvcOps::Require(*d, "AcsGetPermissionGroupList"))
        return;
    CAccessStore::Groups(*d->store, lstGroup);
}

int CServiceManager::AcsGetPermissionGroupInfo(qint64 groupId, CAcsPermissionGroupInfo& info)
{
    // Reset to the defaults first, so that a failed lookup does not leave the fields of a group
    // read earlier.
    info = CAcsPermissionGroupInfo();
    SVC_CALL("AcsGetPermissionGroupInfo");
    return CAccessStore::Group(*d->store, groupId, info);
}

int CServiceManager::AcsAddPermissionGroup(CAcsPermissionGroupInfo& info)
{
    SVC_CALL("AcsAddPermissionGroup");
    const int rc = CAccessStore::AddGroup(*d->store, info);
    SvcOps::Log(*d, "AcsAddPermissionGroup", rc, info.strGroupName);
    // The id is taken from info after the store call, so the event names the group just added. It
    // must not be read before AddGroup has run.
    if (rc == SVC_OK)
        d->Emit(ACS_EVENT_GROUPS_CHANGED, EVENT_GROUP_ACCESS, info.lGroupId);
    return rc;
}

int CServiceManager::AcsModifyPermissionGroup(CAcsPermissionGroupInfo& info)
{
    SVC_CALL("AcsModifyPermissionGroup");
    const int rc = CAccessStore::ModifyGroup(*d->store, info);
    SvcOps::Log(*d, "AcsModifyPermissionGroup", rc, info.strGroupName);
    if (rc == SVC_OK)
        d->Emit(ACS_EVENT_GROUPS_CHANGED, EVENT_GROUP_ACCESS, info.lGroupId);
    return rc;
}

int CServiceManager::AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& lstId)
{
    SVC_CALL_ITEMS("AcsDeleteAcsPermissionGroup", lstId);
    bool anyDeleted = false;
    for (CBatchTaskResult& item : lstId) {
        QString name;
        // The store hands the name back from the delete itself, because afterwards the group can
        // no longer be looked up. If it gives none, the log line falls back to the id.
        item.nResult = CAccessStore::DeleteGroup(*d->store, item.lId, name);
        SvcOps::Log(*d, "AcsDeleteAcsPermissionGroup", item.nResult, name.isEmpty() ? QString::number(item.lId) : name);
        anyDeleted = anyDeleted || item.nResult == SVC_OK;
    }
    // One event without an id for the whole batch, and only if at least one group was really
    // deleted.
    if (anyDeleted)
        d->Emit(ACS_EVENT_GROUPS_CHANGED, EVENT_GROUP_ACCESS);
    return SVC_OK;
}

void CServiceManager::GetAllAcsTemplate(std::list<CPlanTemplateInfo>& lstTemplate)
{
    lstTemplate.clear();
    CServiceManagerPrivate::Call call(*d, "GetAllAcsTemplate");
    // Leaves the list empty both when the call is refused and when the check by method name fails.
    if (call.rc || SvcOps::Require(*d, "GetAllAcsTemplate"))
        return;
    CAccessStore::Templates(*d->store, lstTemplate);
}

int CServiceManager::AcsFindPersonList(const CAlarmQueryCond& given, unsigned& total,
                                       std::list<CAcsPersonBasicInfo>& lstPerson)
{
    lstPerson.clear();
    total = 0;
    SVC_CALL("AcsFindPersonList");
    // Checked as a copy, in the same way as the passage searches; a condition that fails the check
    // returns an empty list and a total of 0.
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    return CAccessStore::FindPersons(*d->store, cond, total, lstPerson);
}

int CServiceManager::AcsFindPersonRegisterRecord(const CAlarmQueryCond& given,
                                                 std::list<CAcsPersonRegisterRecord>& lstRecord, unsigned& total)
{
    lstRecord.clear();
    total = 0;
    SVC_CALL("AcsFindPersonRegisterRecord");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    return CAccessStore::FindVisitors(*d->store, cond, lstRecord, total);
}

// The visitor log lines carry the name only: ID numbers, phones and photos
// stay out of the log.
int CServiceManager::AcsAddPersonInfo(CAcsPersonInfo& info)
{
    SVC_CALL("AcsAddPersonInfo");
    // The store is given the current time by the caller instead of reading a clock, so the visitor
    // methods here share the service's one time source. info is not const: the new person's id
    // comes back in it.
    const int rc = CAccessStore::AddVisitor(*d->store, info, CSvcConfig::Instance().Now());
    return SvcOps::Log(*d, "AcsAddPersonInfo", rc, QString::fromStdString(info.strName));
}

// Asks the store about a document without registering anybody. No log line is written, so the
// number does not reach the log this way either.
int CServiceManager::AcsCheckVisitorDocument(int idType, const std::string& idNo)
{
    SVC_CALL("AcsCheckVisitorDocument");
    return CAccessStore::CheckNotBlackListed(*d->store, idType, idNo);
}

int CServiceManager::AcsModifyPersonInfo(const CAcsPersonInfo& info)
{
    SVC_CALL("AcsModifyPersonInfo");
    // The store call needs a record it may write to, while the caller's is const. The log line
    // takes the name from the copy, so what the store changes there shows in the log but not in
    // the caller's record.
    CAcsPersonInfo checked = info;
    const int rc = CAccessStore::ModifyVisitor(*d->store, checked);
    return SvcOps::Log(*d, "AcsModifyPersonInfo", rc, QString::fromStdString(checked.strName));
}

// info is question and answer in one: there is no id parameter, so the caller must fill in the
// person before the call. That is why it is not reset first, as the other queries do with their
// outputs.
int CServiceManager::AcsGetPersonInfo(CAcsPersonInfo& info)
{
    SVC_CALL("AcsGetPersonInfo");
    return CAccessStore::PersonInfo(*d->store, info);
}

int CServiceManager::AcsSetPersonPermission(const CAcsPersonPermissionInfo& permission)
{
    SVC_CALL("AcsSetPersonPermission");
    const int rc = CAccessStore::SetPermission(*d->store, permission, CSvcConfig::Instance().Now());
    // Read only to put a name into the log line, so its result is ignored and cannot alter rc. If
    // the person is not found, the name stays empty and the id is logged instead.
    CAcsPersonRecord person;
    CAccessStore::Person(*d->store, permission.lPersonId, person);
    return SvcOps::Log(*d, "AcsSetPersonPermission", rc,
                       person.strName.empty() ? QString::number(permission.lPersonId)
                                              : QString::fromStdString(person.strName));
}

int CServiceManager::AcsGetPersonPermission(qint64 personId, CAcsPersonPermissionInfo& permission)
{
    permission = CAcsPersonPermissionInfo();
    SVC_CALL("AcsGetPersonPermission");
    return CAccessStore::Permission(*d->store, personId, permission);
}

int CServiceManager::AcsSearchVisitorPermissionStatus(qint64 groupId, const CAlarmQueryCond& given,
                                                      std::list<CAcsVisitorPermissionStatus>& lstStatus,
                                                      unsigned& total)
{
    lstStatus.clear();
    total = 0;
    SVC_CALL("AcsSearchVisitorPermissionStatus");
    CAlarmQueryCond cond = given;
    if (const int rc = CheckSearchTexts(cond))
        return rc;
    // The current time goes in with the condition, so the states are judged for the moment of the
    // call and may differ on the next one.
    return CAccessStore::DeliveryStates(*d->store, groupId, cond, CSvcConfig::Instance().Now(), lstStatus, total);
}

// Each visitor is deleted on its own and the call returns SVC_OK regardless, so failures are found
// in nResult only. Unlike the deletes of groups and blacklist entries, no event is sent from here.
int CServiceManager::AcsBatchDeletePerson(std::list<CBatchTaskResult>& lstId)
{
    SVC_CALL_ITEMS("AcsBatchDeletePerson", lstId);
    for (CBatchTaskResult& item : lstId) {
        QString name;
        // The name comes out of the delete for the log line, as the visitor cannot be looked up
        // afterwards; without one the id is logged.
        item.nResult = CAccessStore::DeleteVisitor(*d->store, item.lId, name);
        SvcOps::Log(*d, "AcsBatchDeletePerson", item.nResult, name.isEmpty() ? QString::number(item.lId) : name);
    }
    return SVC_OK;
}
