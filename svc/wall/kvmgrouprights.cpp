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
    for (qint64 id : orgIds) {
        COrgBean org;
        if (!kvm && d.store->OrgBean(id, org) == SVC_OK)
            kvm = org.nOrgType == ORG_TYPE_KVM;
    }
    return kvm ? SvcRights::RequireWallEdit(d, operation) : int(SVC_OK);
}

} // namespace SvcKvmRights
