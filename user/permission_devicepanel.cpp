/*
 * Limits a device tree to selected devices without channels and reads the device ids back from its
 * model. FilterDevice chooses the devices, and GetDevChannels empties the channel map.
 */
#include "permission_devicepanel.h"

#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

PermissionDevicePanel::PermissionDevicePanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

PermissionDevicePanel::~PermissionDevicePanel() = default;

bool PermissionDevicePanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    // Set even for a device that is then turned down.
    bShowDevNode = true;
    // Kind 0 alone is not enough: the three listed types are left out as well.
    return oDev.nDevKind == 0 && oDev.nDevType != 36867 && oDev.nDevType != 36868 && oDev.nDevType != 36869;
}

void PermissionDevicePanel::GetDevChannels(const QSet<qint64>&, std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
}

void PermissionDevicePanel::GetAllDevIds(QList<qint64>& lstId)
{
    QList<TreeItem*> items;
    GetModel()->GetAllItems(items);
    for (const TreeItem* p : items) {
        // Organisation nodes come in the same item list and are passed over.
        if (p->Record().lNodeType == TREE_NODE_DEVICE)
            lstId.append(p->Record().varId.toLongLong());
    }
}
