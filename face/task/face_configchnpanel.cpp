/*
 * Builds the organisation and device tree on top of DevicePanel, keeping only devices that monitor
 * faces and pass the optional id filter. A build starts in BuildTree(), which empties the id list;
 * AddOrgNode() then opens the organisations, and AddFaceDevNode() adds their devices and records
 * the ids. Filter and capacities are only read while nodes are made, so a change to either shows
 * after a rebuild: SetCapacityList() asks for one itself, SetDevFilter() does not.
 */
#include "face/task/face_configchnpanel.h"

#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

// Log filters look for this line of "faceconfig_dialog".
constexpr int kLineFaceDevNoParent = 236;

// Only status 1 takes the online picture; every other value is drawn as offline.
QString faceDevIcon(const CDeviceBean& oDev)
{
    const bool bOnline = oDev.nStatus == 1;
    switch (oDev.nDevType) {
    case 1:
        return bOnline ? QStringLiteral(":/pic/tree_node/dev_nvr.png") : QStringLiteral(":/pic/tree_node/dev_nvr_offline.png");
    case 2:
        return bOnline ? QStringLiteral(":/pic/tree_node/dev_ipc.png") : QStringLiteral(":/pic/tree_node/dev_ipc_offline.png");
    default:
        return bOnline ? QStringLiteral(":/pic/tree_node/dev_unknown.png")
                       : QStringLiteral(":/pic/tree_node/dev_unknown_offline.png");
    }
}

} // namespace

FaceConfigChnPanel::FaceConfigChnPanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = false;
    InitTree(true, false, false, false);
    SetChnType(tagChannelType(0), 1);
}

void FaceConfigChnPanel::GetDevIds(std::list<qint64>& lstId) const
{
    lstId = m_lstTreeDevId;
}

// Call it before SetCheckable(), as FaceConfigDevice does, so that the rebuild there already sees
// the new filter.
void FaceConfigChnPanel::SetDevFilter(const std::list<qint64>& lstId)
{
    m_lstFilterDevId = lstId;
}

void FaceConfigChnPanel::SetCheckable(bool bCheckable)
{
    InitTree(bCheckable, false, false, false);
    repaint();
}

void FaceConfigChnPanel::SetCapacityList(const std::list<CDevMonitorCapacityInfo>& lst)
{
    m_lstCapacity = lst;
    RefreshTree();
}

bool FaceConfigChnPanel::IsDevAllowed(qint64 lDevId) const
{
    return m_lstFilterDevId.empty()
        || std::find(m_lstFilterDevId.begin(), m_lstFilterDevId.end(), lDevId) != m_lstFilterDevId.end();
}

TreeItem* FaceConfigChnPanel::DeviceItem(qint64 lDevId) const
{
    return m_pModel ? m_pModel->FindItem(QVariant(lDevId), TREE_NODE_DEVICE) : nullptr;
}

void FaceConfigChnPanel::SetDeviceChecked(qint64 lDevId, bool bChecked)
{
    TreeItem* pItem = DeviceItem(lDevId);
    if (pItem)
        m_pModel->setData(m_pModel->IndexOf(pItem), bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// The face ability and the id filter can only narrow the choice: a device that passes both is
// still judged by the base class, which also sets bShowDevNode.
bool FaceConfigChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    if (!(oDev.ulAbility & kAbilityFaceMonitor) || !IsDevAllowed(oDev.lDevId))
        return false;
    return DevicePanel::FilterDevice(oDev, bShowDevNode);
}

void FaceConfigChnPanel::ReloadTree(bool bReset)
{
    DevicePanel::ReloadTree(bReset);
    if (bReset && m_pModel)
        m_pModel->SetExpandAll(true);
}

// Cleared before the base class builds, because AddFaceDevNode() appends during the build. Without
// it the ids of the former tree would stay in the list and appear twice.
void FaceConfigChnPanel::BuildTree()
{
    m_lstTreeDevId.clear();
    DevicePanel::BuildTree();
}

// Hands BuildOrgSubtree() two steps: fnOpen loads an organisation and makes its node, fnLeaves
// hangs the devices under the node that fnOpen left in oFrame.pItem. fnOpen returns false, without
// a node, when a query fails or the organisation is empty.
TreeItem* FaceConfigChnPanel::AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal)
{
    auto fnOpen = [this](OrgFrame& oFrame) {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        int nRet = pSvc->OrgGetDevList(oFrame.oOrg.lOrgId, oFrame.lstDev);
        if (nRet == 0)
            nRet = pSvc->OrgGetOrgList(oFrame.oOrg.lOrgId, oFrame.lstSub);
        if (nRet != 0) {
            ReportQueryFailure(nRet);
            return false;
        }
        // This looks at the lists as queried, before any filter, so an organisation whose devices
        // are all filtered out still gets its node here.
        if (oFrame.lstSub.empty() && oFrame.lstDev.empty())
            return false;
        CTreeItemBean bean;
        bean.varId = qint64(oFrame.oOrg.lOrgId);
        bean.strText = oFrame.oOrg.lOrgId == 1 ? tr("root") : QString::fromStdString(oFrame.oOrg.strName);
        bean.lNodeType = TREE_NODE_ORG;
        auto* pItem = new TreeItem;
        pItem->SetIcon(QStringLiteral(":/pic/tree_node/group_new_normal.png"));
        pItem->SetBean(std::move(bean));
        AppendNode(pItem, oFrame.pParent);
        oFrame.pItem = pItem;
        return true;
    };
    auto fnLeaves = [this](OrgFrame& oFrame) {
        for (const CDeviceBean& oDev : oFrame.lstDev)
            AddFaceDevNode(oDev, oFrame.pItem);
    };
    return BuildOrgSubtree(oOrg, pParent, nOnline, nTotal, fnOpen, fnLeaves);
}

// If a device is listed more than once, the last entry counts. With a maximum of 10000 and 1200
// used the text shows 8800; a device without an entry gets no text.
QString FaceConfigChnPanel::CapacityText(qint64 lDevId) const
{
    const CDevMonitorCapacityInfo* pLast = nullptr;
    for (const CDevMonitorCapacityInfo& info : m_lstCapacity) {
        if (info.m_lDevId == lDevId)
            pLast = &info;
    }
    if (!pLast)
        return QString();
    return tr("(Remaining capacity for face monitoring: %1)").arg(pLast->m_nMaxNum - pLast->m_nUsedNum);
}

void FaceConfigChnPanel::AddFaceDevNode(const CDeviceBean& oDev, TreeItem* pParent)
{
    if (!pParent) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "faceconfig_dialog",
                                kLineFaceDevNoParent, QStringLiteral("pParentItem is null"));
        return;
    }
    bool bShowDevNode = false;
    if (!FilterDevice(oDev, bShowDevNode))
        return;
    CTreeItemBean bean;
    bean.varId = qint64(oDev.lDevId);
    bean.strText = QString::fromStdString(oDev.strName) + CapacityText(oDev.lDevId);
    bean.lNodeType = TREE_NODE_DEVICE;
    bean.nState = oDev.nStatus;
    auto* pItem = new TreeItem;
    pItem->SetIcon(faceDevIcon(oDev));
    pItem->SetBean(std::move(bean));
    AppendNode(pItem, pParent);
    // Recorded only for devices that got a node, which keeps GetDevIds() in step with the tree.
    m_lstTreeDevId.push_back(oDev.lDevId);
}
