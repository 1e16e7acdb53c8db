// CServiceManager: UI capabilities of the installation, permissions of the
// logged-in user, disk mode.
#include "svc/servicemanager.h"

#include "svc/resultcode.h"
#include "rightcheck.h"
#include "rightsstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"

int CServiceManager::GetUiCapability(int capability)
{
    CServiceManagerPrivate::Call call(*d, "GetUiCapability");
    if (call.rc)
        return 0;
    int offered = 0;
    if (CRightsStore::Capability(*d->store, capability, offered) != SVC_OK)
        return 0;
    return offered;
}

int CServiceManager::SessionQueryUserPermission(int permission)
{
    CServiceManagerPrivate::Call call(*d, "SessionQueryUserPermission");
    if (call.rc)
        return 0;
    if (!d->session.LoggedIn())
        return 0;
    CUserBean user;
    if (d->session.QueryUserInfo(user) != SVC_OK)
        return 0;
    // A direct device login has no role of the installation: the device's
    // own user holds every right the client knows.
    return SvcRights::Holds(*d->store, user, permission) ? 1 : 0;
}

int CServiceManager::GetDiskMode(int kind, int& value)
{
    value = 0;
    CServiceManagerPrivate::Call call(*d, "GetDiskMode");
    if (call.rc)
        return call.rc;
    if (kind != 0)
        return SVC_ERR_INVALID_PARAM;
    return CRightsStore::DiskMode(*d->store, value);
}
