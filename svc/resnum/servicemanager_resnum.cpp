// Resource numbers of channel streams and walls.

#include "resnumstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

namespace {

const char kResNumSource[] = "servicemanager_resnum";

} // namespace

int CServiceManager::ChnlResGetList(std::list<CChnlOrderInfo>& lstEntry)
{
    // Emptied ahead of SVC_CALL, so no earlier entries remain however the call ends.
    lstEntry.clear();
    SVC_CALL("ChnlResGetList");
    return CResNumStore::Channels(*d->store, lstEntry);
}

int CServiceManager::ChnlResAddElement(std::list<CChnlOrderInfo>& lstEntry)
{
    SVC_CALL("ChnlResAddElement");
    bool added = false;
    const int rc = CResNumStore::AddChannels(*d->store, lstEntry, added);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kResNumSource, __LINE__, "ChnlResAddElement");
    // When every stream had its number already, nothing was stored and no event goes out; lstEntry
    // still carries the keys and numbers found.
    if (added)
        d->Emit(EVENT_CHANNEL_NUMBERS_CHANGED, EVENT_GROUP_RES_NUMBER);
    return SVC_OK;
}

int CServiceManager::ChnlResModifyElement(CChnlOrderInfo& entry)
{
    SVC_CALL("ChnlResModifyElement");
    const int rc = CResNumStore::ModifyChannel(*d->store, entry);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kResNumSource, __LINE__, "ChnlResModifyElement");
    // Sent after the store has committed. It goes out even if the values equal the old ones, as
    // the store does not compare them.
    d->Emit(EVENT_CHANNEL_NUMBERS_CHANGED, EVENT_GROUP_RES_NUMBER);
    return SVC_OK;
}

int CServiceManager::ChnlResDeleteElement(std::list<CChnlOrderInfo>& lstEntry)
{
    SVC_CALL("ChnlResDeleteElement");
    const int rc = CResNumStore::DeleteChannels(*d->store, lstEntry);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kResNumSource, __LINE__, "ChnlResDeleteElement");
    // An empty list succeeds in the store without removing anything, so there is no change to
    // announce.
    if (!lstEntry.empty())
        d->Emit(EVENT_CHANNEL_NUMBERS_CHANGED, EVENT_GROUP_RES_NUMBER);
    return SVC_OK;
}

int CServiceManager::WallResModifylement(CVideoWallInfo& wall)
{
    SVC_CALL("WallResModifylement");
    // Only the wall's id and number are used; other fields of wall are not stored by this call.
    const int rc = CResNumStore::SetWallNumber(*d->store, wall.lWallId, wall.nResId);
    if (rc != SVC_OK)
        return LogOperationResult(rc, kResNumSource, __LINE__, "WallResModifylement");
    // Unlike the channel events, this one names the object that changed.
    d->Emit(EVENT_WALL_NUMBERS_CHANGED, EVENT_GROUP_RES_NUMBER, wall.lWallId);
    return SVC_OK;
}
