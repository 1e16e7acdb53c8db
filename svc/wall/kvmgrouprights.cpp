#include "kvmgrouprights.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"

namespace SvcKvmRights {

int RequireGroupEdit(CServiceManagerPrivate& d, const std::list<qint64>& orgIds, int newOrgType,
                     const char* operation)
{
    bool kvm = newOrgType == ORG_TYPE_KVM;
    bool channelGroup = newOrgType == ORG_TYPE_CHANNEL_GROUP;
    for (qint64 id : orgIds) {
        COrgBean org;
        if (d.store->OrgBean(id, org) == SVC_OK) {
            kvm = kvm || org.nOrgType == ORG_TYPE_KVM;
            channelGroup = channelGroup || org.nOrgType == ORG_TYPE_CHANNEL_GROUP;
        }
    }
    if (channelGroup) {
        if (const int rc = SvcRights::Require(d, kChannelGroupEdit, operation))
            return rc;
    }
    return kvm ? SvcRights::RequireWallEdit(d, operation) : int(SVC_OK);
}

} // namespace SvcKvmRights
