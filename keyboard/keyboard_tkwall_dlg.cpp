/*
 * Fills a two-level tree of decoding devices and the walls that can still be added to the
 * keyboard, then passes the picked wall ids to the service. BuildTree reads devices, keyboard
 * entries and walls afresh and keeps nothing between builds. The wall nodes carry the node type
 * that PickedType returns, which tells them from the device nodes above them.
 */
#include "keyboard/keyboard_tkwall_dlg.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/netkb/beans_netkb.h"
#include "svc/wall/beans_wall.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QSet>

Keyboard_TKWall_Dlg::Keyboard_TKWall_Dlg(QWidget* parent) : KeyboardPickerDlg(parent, "TKWallTree", false)
{
    setObjectName(QStringLiteral("Keyboard_TKWall_Dlg"));
    resize(326, 447);
    Finish();
}

void Keyboard_TKWall_Dlg::BuildTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    TreeModel* pModel = Model();
    pModel->ClearItems(false);
    std::list<qint64> lstDevId;
    // A failed device list ends in an empty tree, with the same closing reset as the normal path.
    if (pSvc->DevGetDeviceList(DEVICE_TYPE_DECODER, lstDevId) != 0) {
        pModel->ResetAndExpand();
        return;
    }
    // Ids of the walls already on the keyboard, collected once so that each wall below costs one
    // hash look-up. An empty set means that every wall is offered.
    QSet<qint64> setKnown;
    std::list<CNetKBTKWallInfo> lstEntry;
    pSvc->NetKBGetTKWall(lstEntry);
    for (const CNetKBTKWallInfo& oEntry : lstEntry)
        setKnown.insert(oEntry.lWallId);
    for (qint64 lDevId : lstDevId) {
        CDeviceBean oDev;
        // A device that cannot be read is left out, and the others are still listed.
        if (pSvc->DevGetElement(lDevId, oDev) != 0)
            continue;
        const bool bOnline = oDev.nStatus == 1;
        CTreeItemBean oDevBean;
        oDevBean.varId = qint64(oDev.lDevId);
        oDevBean.strText = QString::fromStdString(oDev.strName);
        oDevBean.nState = bOnline ? 1 : 0;
        TreeItem oDevProto;
        oDevProto.SetBean(oDevBean);
        oDevProto.SetIcon(bOnline ? QStringLiteral(":/pic/tree_node/dev_RXC.png")
                                  : QStringLiteral(":/pic/tree_node/dev_RXC_offline.png"));
        TreeItem* pDevNode = pModel->AppendItem(&oDevProto, nullptr);
        // The node is already in the tree at this point, so an offline device shows without its
        // walls being asked for.
        if (!bOnline)
            continue;
        std::list<CVideoWallInfo> lstWall;
        pSvc->VideoWallGetListOfDev(oDev.lDevId, lstWall);
        for (const CVideoWallInfo& oWall : lstWall) {
            if (setKnown.contains(oWall.lWallId))
                continue;
            CTreeItemBean oBean;
            oBean.varId = qint64(oWall.lWallId);
            oBean.strText = QString::fromStdString(oWall.strName);
            oBean.lNodeType = TREE_NODE_DECODER_OUTPUT;
            TreeItem oProto;
            oProto.SetBean(oBean);
            oProto.SetIcon(QStringLiteral(":/pic/tree_node/wall.png"));
            pModel->AppendItem(&oProto, pDevNode);
        }
    }
    pModel->ResetAndExpand();
}

int Keyboard_TKWall_Dlg::PickedType() const
{
    return TREE_NODE_DECODER_OUTPUT;
}

QString Keyboard_TKWall_Dlg::NothingText() const
{
    return tr("Please select a GH video wall.");
}

int Keyboard_TKWall_Dlg::Send(std::list<qint64>& lstIds)
{
    return CServiceManager::GetInstance()->NetKBSetTKWall(lstIds);
}
