/*
 * Fills a device tree with video channels and reads their ids back from its model. GetDevChannels
 * gets the channels from the service manager, while GetLogicOrgChannels always hands back an empty
 * list.
 */
#include "permission_camerapanel.h"

#include "user_notice.h"

#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

PermissionCameraPanel::PermissionCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    m_bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

PermissionCameraPanel::~PermissionCameraPanel() = default;

void PermissionCameraPanel::GetDevChannels(const QSet<qint64>& setDevId,
                                           std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    // Any nonzero result is taken as an error code and shown to the user.
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(setDevId, CHANNEL_TYPE_VIDEO, 0, mapChn))
        UserNotice::Error(rc);
}

void PermissionCameraPanel::GetLogicOrgChannels(qint64, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
}

void PermissionCameraPanel::GetAllChnIds(QList<qint64>& lstId)
{
    // lstId is not cleared first, so ids the caller already put there stay in front.
    QList<TreeItem*> items;
    GetModel()->GetAllItems(items);
    for (const TreeItem* p : items) {
        if (p->Record().lNodeType == TREE_NODE_CAMERA)
            lstId.append(p->Record().varId.toLongLong());
    }
}
