/*
 * Walks the nested maps of a tree snapshot, from organisation to devices to channels, and copies
 * the matching channels out. One walk passes over every organisation's devices in a single sweep,
 * the other descends recursively from a starting organisation. Both build a local result and swap
 * it into the caller's container at the end.
 */
#include "devicemap.h"

#include "svc/core/treecache.h"
#include "svc/resultcode.h"

#include <QString>

namespace device_map {

void CamerasByDevice(const CTreeSnapshot& tree, std::map<qint64, std::list<CCameraInfo>>& out)
{
    std::map<qint64, std::list<CCameraInfo>> result;
    for (auto org = tree.devices.constBegin(); org != tree.devices.constEnd(); ++org) {
        for (const CDeviceBean& dev : org.value()) {
            if (dev.nDevClass != DEVICE_TYPE_ENCODER)
                continue;
            // Creates the entry before the channels are looked up, so an encoder without any still
            // appears with an empty list.
            std::list<CCameraInfo>& cameras = result[dev.lDevId];
            const auto chn = tree.channels.constFind(dev.lDevId);
            if (chn == tree.channels.constEnd())
                continue;
            for (const CChannelBean& c : chn.value()) {
                if (c.nChnType != CHANNEL_TYPE_VIDEO)
                    continue;
                CCameraInfo camera;
                camera.strId = QString::number(c.lChnId).toStdString();
                camera.strName = c.strName;
                camera.nStatus = c.nStatus;
                cameras.push_back(std::move(camera));
            }
        }
    }
    out.swap(result);
}

namespace {

void appendSignalSourcesOf(const CTreeSnapshot& tree, ORG_ID orgId, std::list<CChannelBean>& out)
{
    const auto devs = tree.devices.constFind(orgId);
    if (devs != tree.devices.constEnd()) {
        for (const CDeviceBean& dev : devs.value()) {
            const auto chn = tree.channels.constFind(dev.lDevId);
            if (chn == tree.channels.constEnd())
                continue;
            for (const CChannelBean& c : chn.value()) {
                if (c.nChnType == CHANNEL_TYPE_LOCAL_INPUT || c.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2)
                    out.push_back(c);
            }
        }
    }
    const auto children = tree.children.constFind(orgId);
    if (children == tree.children.constEnd())
        return;
    // Depth first: an organisation's own inputs precede those of its children. The recursion ends
    // where an organisation has no children entry, so the tree must hold no cycle.
    for (const COrgBean& child : children.value())
        appendSignalSourcesOf(tree, child.lOrgId, out);
}

} // namespace

int SignalSources(const CTreeSnapshot& tree, ORG_ID orgId, std::list<CChannelBean>& out)
{
    out.clear();
    // The output is already cleared here, so an unknown organisation leaves the caller an empty
    // list, not an old one.
    if (orgId != 0 && !tree.orgType.contains(orgId))
        return SVC_ERR_NOT_FOUND;
    std::list<CChannelBean> result;
    appendSignalSourcesOf(tree, orgId, result);
    out.swap(result);
    return SVC_OK;
}

} // namespace device_map
