// Refreshing the state of one device on request.

#include "svc/core/servicemanager_p.h"

void CServiceManager::DevRefreshElements(DEV_ID devId)
{
    CServiceManagerPrivate::Call call(*d, "DevRefreshElements");
    if (call.rc || devId <= 0)
        return;
    // The states are re-read on the library thread; a change is reported
    // as usual (codes 0, 33, 34).
    CServiceManagerPrivate* priv = d.get();
    d->bus.Post([priv] { priv->RefreshDevices(); });
}
