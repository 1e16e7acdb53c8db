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

// What the picker knows of one device, read once: whether it is read and
// offered (no cloud device), and the online state of each of its video
// channels (a camera that is none of them is unreadable or no camera).
struct KbDevice
{
    bool bUsable = false;
    QHash<qint64, int> mapStatus;
};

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
    // The devices of the cameras to offer, each read once, and the states of
    // their video channels in one query.
    QSet<qint64> setDevId;
    QSet<qint64> setGrouped;
    for (const CGroupBean& oGroup : lstGroup) {
        for (const CCameraBean& oCamera : oGroup.lstCamera) {
            setGrouped.insert(oCamera.lId);
            if (!setKnown.contains(oCamera.lId))
                setDevId.insert(DevIdOfChn(oCamera.lId));
        }
    }
    // Cameras of no group (one added by address, say) come under the
    // default group, so that every camera can get its number.
    std::list<qint64> lstEncoder;
    if (pSvc->DevGetDeviceList(DEVICE_TYPE_ENCODER, lstEncoder) == 0) {
        for (qint64 lDevId : lstEncoder)
            setDevId.insert(lDevId);
    }
    std::map<qint64, std::list<CChannelBean>> mapChn;
    if (!setDevId.isEmpty() && pSvc->DevGetChannelList(setDevId, CHANNEL_TYPE_VIDEO, 0, mapChn) != 0)
        mapChn.clear();
    QHash<qint64, KbDevice> mapDevice;
    for (const auto& entry : mapChn) {
        KbDevice oInfo;
        CDeviceBean oDev;
        if (pSvc->DevGetElement(entry.first, oDev) == 0 && !kbIsCloudKind(oDev.nDevType)) {
            oInfo.bUsable = true;
            for (const CChannelBean& oChn : entry.second)
                oInfo.mapStatus.insert(oChn.lChnId, oChn.nStatus);
        }
        mapDevice.insert(entry.first, oInfo);
    }
    auto device = [&mapDevice](qint64 lDevId) { return mapDevice.value(lDevId); };
    CGroupBean oDefault;
    oDefault.lGroupId = 0;
    for (const auto& entry : mapChn) {
        if (!device(entry.first).bUsable)
            continue;
        for (const CChannelBean& oChn : entry.second) {
            if (setGrouped.contains(oChn.lChnId) || setKnown.contains(oChn.lChnId))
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
            if (setKnown.contains(oCamera.lId))
                continue;
            // The channel's record comes with its device's video channels.
            const KbDevice oDev = device(DevIdOfChn(oCamera.lId));
            if (!oDev.bUsable || oDev.mapStatus.value(oCamera.lId, 0) != 1)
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
