// Favourite folders and organisation groups: add, rename, delete, unfile.

#include "favouritestore.h"
#include "grouplog.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/kvmgrouprights.h"

#include <QStringList>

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
    SvcRights::SessionScope(*d).KeepListed(lstChn);
    return rc;
}

int CServiceManager::AddOrgInfo(COrgBean& org)
{
    SVC_CALL("AddOrgInfo");
    const QString name = QString::fromStdString(org.strName).trimmed();
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {}, org.nOrgType, "AddOrgInfo"))
        return GroupLog::Write(*d, "AddOrgInfo", org.nOrgType, rightRc, name);
    const int rc = CFavouriteStore::Add(*d->store, org);
    if (rc != SVC_OK)
        return GroupLog::Write(*d, "AddOrgInfo", org.nOrgType, favLogged(rc, __LINE__, "AddOrgInfo", org.lParentId),
                               name);
    d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, org.lOrgId);
    return GroupLog::Write(*d, "AddOrgInfo", org.nOrgType, SVC_OK, GroupLog::NameOf(*d, org.lOrgId));
}

int CServiceManager::ModifyOrgInfo(COrgBean org)
{
    SVC_CALL("ModifyOrgInfo");
    const int type = GroupLog::TypeOf(*d, org.lOrgId);
    const QString name = QString::fromStdString(org.strName).trimmed();
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {org.lOrgId}, -1, "ModifyOrgInfo"))
        return GroupLog::Write(*d, "ModifyOrgInfo", type, rightRc, name);
    const int rc = CFavouriteStore::Rename(*d->store, org);
    if (rc != SVC_OK)
        return GroupLog::Write(*d, "ModifyOrgInfo", type, favLogged(rc, __LINE__, "ModifyOrgInfo", org.lOrgId),
                               name);
    d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, org.lOrgId);
    return GroupLog::Write(*d, "ModifyOrgInfo", type, SVC_OK, GroupLog::NameOf(*d, org.lOrgId));
}

int CServiceManager::BatchDeleteOrgInfo(const std::list<qint64>& ids)
{
    SVC_CALL("BatchDeleteOrgInfo");
    // The names and kind as stored, read before they go.
    int type = -1;
    QStringList names;
    for (qint64 id : ids) {
        const int t = GroupLog::TypeOf(*d, id);
        if (GroupLog::LoggedType(t))
            type = t;
        names << GroupLog::NameOf(*d, id);
    }
    const QString name = names.join(QLatin1Char(','));
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, ids, -1, "BatchDeleteOrgInfo"))
        return GroupLog::Write(*d, "BatchDeleteOrgInfo", type, rightRc, name);
    bool unfiled = false;
    const int rc = CFavouriteStore::Delete(*d->store, ids, unfiled);
    if (rc != SVC_OK)
        return GroupLog::Write(*d, "BatchDeleteOrgInfo", type,
                               favLogged(rc, __LINE__, "BatchDeleteOrgInfo", ids.empty() ? 0 : ids.front()), name);
    if (unfiled)
        favFilingChanged(*d, ids.front());
    else if (!ids.empty())
        d->Emit(EVENT_ORGS_CHANGED, EVENT_GROUP_DEVICE, ids.front());
    return GroupLog::Write(*d, "BatchDeleteOrgInfo", type, SVC_OK, name);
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
    const int type = GroupLog::TypeOf(*d, orgId);
    const QString members = GroupLog::MemberNames(*d, type, ids);
    const QString group = GroupLog::NameOf(*d, orgId);
    if (const int rightRc = SvcKvmRights::RequireGroupEdit(*d, {orgId}, -1, "AvDelChnsByOrg"))
        return GroupLog::Write(*d, "AvDelChnsByOrg", type, rightRc, members, group);
    bool removed = false;
    const int rc = CFavouriteStore::Unfile(*d->store, orgId, ids, removed);
    if (rc != SVC_OK)
        return GroupLog::Write(*d, "AvDelChnsByOrg", type, favLogged(rc, __LINE__, "AvDelChnsByOrg", orgId),
                               members, group);
    if (removed)
        favFilingChanged(*d, orgId);
    return GroupLog::Write(*d, "AvDelChnsByOrg", type, SVC_OK, members, group);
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
