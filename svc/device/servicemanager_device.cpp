// Devices with their cameras.

#include "devicemap.h"
#include "svc/core/servicemanager_p.h"

int CServiceManager::DevGetAllDevAndCameraMap(std::map<qint64, std::list<CCameraInfo>>& mapCamera)
{
    mapCamera.clear();
    SVC_CALL("DevGetAllDevAndCameraMap");
    int rc = 0;
    const auto tree = d->treeCache.Get(*d->store, rc);
    if (!tree)
        return rc;
    device_map::CamerasByDevice(*tree, mapCamera);
    return 0;
}
