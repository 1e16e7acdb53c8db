// Devices with their cameras.

#include "devicemap.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"

#include <set>

int CServiceManager::DevGetAllDevAndCameraMap(std::map<qint64, std::list<CCameraInfo>>& mapCamera)
{
    mapCamera.clear();
    SVC_CALL("DevGetAllDevAndCameraMap");
    int rc = 0;
    const auto tree = d->treeCache.Get(*d->store, rc);
    if (!tree)
        return rc;
    device_map::CamerasByDevice(*tree, mapCamera);
    // A role of some cameras lists only those, as the channel lists do.
    const SvcRights::Scope scope = SvcRights::SessionScope(*d);
    if (scope.Limited()) {
        for (auto& entry : mapCamera)
            entry.second.remove_if([&](const CCameraInfo& c) {
                return !scope.SeesChannel(QByteArray::fromStdString(c.strId).toLongLong());
            });
    }
    return 0;
}
