// Favourite folders and organisation groups: add, rename, delete, unfile.

#include "favouritestore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/kvmgrouprights.h"

namespace {

// A failed operation on the organisation or channel id, logged.
int favLogged(int rc, int line, const char* operation, qint64 id)
{
    return LogOperationResult(rc, "servicemanager_favourite", line, operation, QStringLiteral("[%1]").arg(id));
}

// Channels were filed into or taken out of the organisation: the
// organisation changed (35), and so did the channel lists of the logical
// trees, which hear only channel notices (34).
void favFilingChanged(CServiceManagerPrivate& d, ORG_ID orgId)
{
    d.Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, orgId);
    d.Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE, orgId);
}

} // namespace

// The channels filed under a logical organisation (none for a physical one);
// the favourites module numbers stand for their ability masks.
int CServiceManager::OrgGetLogicChnList(ORG_ID orgId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManagerPrivate::Call call(*d, "OrgGetLogicChnList");
    if (call.rc)
        return call.rc;
    bool logical = false;
    if (int rc = d->store->OrgIsLogical(orgId, logical))
        return rc;
    if (!logical)
        return SVC_OK;
    const int rc = d->store->OrgChannels(orgId, type, CFavouriteStore::ModuleAbility(mask), lstChn);
    SvcRights::KeepVisibleChannels(*d, lstChn);
    return rc;
}

int CServiceManager::AddOrgInfo(COrgBean& org)
{
    SVC_CALL("AddOrgInfo");
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {}, org.nOrgType, "AddOrgInfo"))
        return rightRc;
    const int rc = CFavouriteStore::Add(*d->store, org);
    if (rc != SVC_OK)
        return favLogged(rc, __LINE__, "AddOrgInfo", org.lParentId);
    d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, org.lOrgId);
    return SVC_OK;
}

int CServiceManager::ModifyOrgInfo(COrgBean org)
{
    SVC_CALL("ModifyOrgInfo");
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {org.lOrgId}, -1, "ModifyOrgInfo"))
        return rightRc;
    const int rc = CFavouriteStore::Rename(*d->store, org);
    if (rc != SVC_OK)
        return favLogged(rc, __LINE__, "ModifyOrgInfo", org.lOrgId);
    d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, org.lOrgId);
    return SVC_OK;
}

int CServiceManager::BatchDeleteOrgInfo(const std::list<qint64>& ids)
{
    SVC_CALL("BatchDeleteOrgInfo");
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, ids, -1, "BatchDeleteOrgInfo"))
        return rightRc;
    bool unfiled = false;
    const int rc = CFavouriteStore::Delete(*d->store, ids, unfiled);
    if (rc != SVC_OK)
        return favLogged(rc, __LINE__, "BatchDeleteOrgInfo", ids.empty() ? 0 : ids.front());
    if (unfiled)
        favFilingChanged(*d, ids.front());
    else if (!ids.empty())
        d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, ids.front());
    return SVC_OK;
}

int CServiceManager::OrgGetLogicOrgBean(ORG_ID orgId, COrgBean& org)
{
    org = COrgBean();
    SVC_CALL("OrgGetLogicOrgBean");
    return CFavouriteStore::LogicBean(*d->store, orgId, org);
}

int CServiceManager::AvDelChnsByOrg(qint64 orgId, const QSet<qint64>& ids)
{
    SVC_CALL("AvDelChnsByOrg");
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {orgId}, -1, "AvDelChnsByOrg"))
        return rightRc;
    bool removed = false;
    const int rc = CFavouriteStore::Unfile(*d->store, orgId, ids, removed);
    if (rc != SVC_OK)
        return favLogged(rc, __LINE__, "AvDelChnsByOrg", orgId);
    if (removed)
        favFilingChanged(*d, orgId);
    return SVC_OK;
}

int CServiceManager::AvDelOneChn(qint64 chnId)
{
    SVC_CALL("AvDelOneChn");
    const int rc = CFavouriteStore::UnfileFavourite(*d->store, chnId);
    if (rc != SVC_OK)
        return favLogged(rc, __LINE__, "AvDelOneChn", chnId);
    favFilingChanged(*d, chnId);
    return SVC_OK;
}
