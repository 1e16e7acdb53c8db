#include "keyboard/keyboard_device_dlg.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/netkb/beans_netkb.h"
#include "svc/view/beans_view.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QHash>
#include <QSet>

#include <map>

namespace {

bool kbIsCloudKind(int nDevType)
{
    return nDevType >= 36867 && nDevType <= 36871;
}

// The devices that may be offered, among setWanted: those that are no
// cloud device. They are found in the organisation tree, the service's copy
// in memory (one read per organisation); a device the tree does not hold is
// read on its own.
QSet<qint64> usableDevices(CServiceManager* pSvc, const QSet<qint64>& setWanted)
{
    QSet<qint64> setUsable;
    QSet<qint64> setSeen;
    std::list<COrgBean> lstPending;
    if (pSvc->OrgGetOrgList(0, lstPending) != 0)
        lstPending.clear();
    while (!lstPending.empty() && setSeen.size() < setWanted.size()) {
        const COrgBean oOrg = lstPending.front();
        lstPending.pop_front();
        std::list<COrgBean> lstChild;
        if (pSvc->OrgGetOrgList(oOrg.lOrgId, lstChild) == 0)
            lstPending.splice(lstPending.end(), lstChild);
        std::list<CDeviceBean> lstDev;
        if (oOrg.nOrgType == ORG_TYPE_DOMAIN || pSvc->OrgGetDevList(oOrg.lOrgId, lstDev) != 0)
            continue;
        for (const CDeviceBean& oDev : lstDev) {
            if (!setWanted.contains(oDev.lDevId))
                continue;
            setSeen.insert(oDev.lDevId);
            if (!kbIsCloudKind(oDev.nDevType))
                setUsable.insert(oDev.lDevId);
        }
    }
    for (qint64 lDevId : setWanted) {
        CDeviceBean oDev;
        if (!setSeen.contains(lDevId) && pSvc->DevGetElement(lDevId, oDev) == 0 && !kbIsCloudKind(oDev.nDevType))
            setUsable.insert(lDevId);
    }
    return setUsable;
}

} // namespace

Keyboard_Device_Dlg::Keyboard_Device_Dlg(QWidget* parent) : KeyboardPickerDlg(parent, "cameraTree", true)
{
    setObjectName(QStringLiteral("Keyboard_Device_Dlg"));
    resize(327, 486);
    Finish();
}

void Keyboard_Device_Dlg::BuildTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QSet<qint64> setKnown;
    std::list<CNetKBCameraInfo> lstEntry;
    pSvc->NetKBGetCamera(lstEntry);
    for (const CNetKBCameraInfo& oEntry : lstEntry)
        setKnown.insert(oEntry.lCameraId);

    TreeModel* pModel = Model();
    pModel->ClearItems(false);
    std::list<CGroupBean> lstGroup;
    if (pSvc->GroupQueryElement(lstGroup, 1) != 0) {
        pModel->ResetAndExpand();
        return;
    }
    // The encoders' video channels, read once: the states of the grouped
    // cameras and the cameras of no group.
    QSet<qint64> setDevId;
    QSet<qint64> setGrouped;
    for (const CGroupBean& oGroup : lstGroup) {
        for (const CCameraBean& oCamera : oGroup.lstCamera) {
            setGrouped.insert(oCamera.lId);
            if (!setKnown.contains(oCamera.lId))
                setDevId.insert(DevIdOfChn(oCamera.lId));
        }
    }
    std::list<qint64> lstEncoder;
    if (pSvc->DevGetDeviceList(DEVICE_TYPE_ENCODER, lstEncoder) == 0) {
        for (qint64 lDevId : lstEncoder)
            setDevId.insert(lDevId);
    }
    std::map<qint64, std::list<CChannelBean>> mapChn;
    if (!setDevId.isEmpty() && pSvc->DevGetChannelList(setDevId, CHANNEL_TYPE_VIDEO, 0, mapChn) != 0)
        mapChn.clear();
    // The cameras that may be offered: online and not on the keyboard; only
    // their devices are looked up.
    QHash<qint64, const CChannelBean*> mapOffered;
    QSet<qint64> setOfferedDev;
    for (const auto& entry : mapChn) {
        for (const CChannelBean& oChn : entry.second) {
            if (oChn.nStatus != 1 || setKnown.contains(oChn.lChnId))
                continue;
            mapOffered.insert(oChn.lChnId, &oChn);
            setOfferedDev.insert(entry.first);
        }
    }
    const QSet<qint64> setUsable = setOfferedDev.isEmpty() ? QSet<qint64>() : usableDevices(pSvc, setOfferedDev);
    // Cameras of no group (one added by address, say) come under the
    // default group, so that every camera can get its number.
    CGroupBean oDefault;
    oDefault.lGroupId = 0;
    for (const auto& entry : mapChn) {
        if (!setUsable.contains(entry.first))
            continue;
        for (const CChannelBean& oChn : entry.second) {
            if (setGrouped.contains(oChn.lChnId) || !mapOffered.contains(oChn.lChnId))
                continue;
            CCameraBean oCamera;
            oCamera.lId = oChn.lChnId;
            oCamera.strName = oChn.strName;
            oDefault.lstCamera.push_back(oCamera);
        }
    }
    if (!oDefault.lstCamera.empty())
        lstGroup.push_back(oDefault);

    for (const CGroupBean& oGroup : lstGroup) {
        QList<const CCameraBean*> lstShown;
        for (const CCameraBean& oCamera : oGroup.lstCamera) {
            // The channel's record comes with its device's video channels.
            if (!mapOffered.contains(oCamera.lId) || !setUsable.contains(DevIdOfChn(oCamera.lId)))
                continue;
            lstShown << &oCamera;
        }
        if (lstShown.isEmpty())
            continue;
        CTreeItemBean oGroupBean;
        oGroupBean.varId = qint64(oGroup.lGroupId);
        oGroupBean.strText = oGroup.lGroupId == 0 ? tr("Default Group") : QString::fromStdString(oGroup.strName);
        oGroupBean.lNodeType = TREE_NODE_ORG;
        TreeItem oGroupProto;
        oGroupProto.SetBean(oGroupBean);
        oGroupProto.SetIcon(QStringLiteral(":/pic/widget/folder_expand.png"));
        TreeItem* pGroupNode = pModel->AppendItem(&oGroupProto, nullptr);
        for (const CCameraBean* pCamera : qAsConst(lstShown)) {
            CTreeItemBean oBean;
            oBean.varId = qint64(pCamera->lId);
            oBean.strText = QString::fromStdString(pCamera->strName);
            oBean.lNodeType = TREE_NODE_CAMERA;
            oBean.nState = 1;
            TreeItem oProto;
            oProto.SetBean(oBean);
            oProto.SetIcon(QStringLiteral(":/pic/tree_node/dev_ipc.png"));
            pModel->AppendItem(&oProto, pGroupNode);
        }
    }
    pModel->ResetAndExpand();
}

int Keyboard_Device_Dlg::PickedType() const
{
    return TREE_NODE_CAMERA;
}

QString Keyboard_Device_Dlg::NothingText() const
{
    return tr("Select a camera.");
}

int Keyboard_Device_Dlg::Send(std::list<qint64>& lstIds)
{
    return CServiceManager::GetInstance()->NetKBSetCamera(lstIds);
}
