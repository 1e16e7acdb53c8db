#include "trees/logic_device_panel.h"

#include "framework/demo_names.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

namespace {

constexpr int kFirstChannelType = 0;
constexpr int kLastChannelType = 10;

LogicDevicePanel::ConfigOpener& configOpener()
{
    static LogicDevicePanel::ConfigOpener opener;
    return opener;
}

} // namespace

LogicDevicePanel::LogicDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
}

void LogicDevicePanel::SetConfigOpener(ConfigOpener opener)
{
    configOpener() = std::move(opener);
}

const LogicDevicePanel::ConfigOpener& LogicDevicePanel::GetConfigOpener()
{
    return configOpener();
}

QString LogicDevicePanel::LogicOrgName(const COrgBean& oOrg)
{
    if (oOrg.lOrgId == 1)
        return tr("Signal Source");
    if (oOrg.lOrgId == 2)
        return tr("IPC");
    if (oOrg.strCode == "$$ORG_KVMIN")
        return tr("Input Node");
    if (oOrg.strCode == "$$ORG_Favorite")
        return tr("Favorites");
    if (oOrg.strCode == "$$ORG_TVWall")
        return tr("TVWall");
    return DemoNames::Shown(oOrg.strName);
}

void LogicDevicePanel::BuildTree()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstRoot;
    int nRet = pSvc->OrgGetRootOrgList(lstRoot);
    if (nRet != 0) {
        ReportQueryFailure(nRet);
        return;
    }
    if (lstRoot.empty()) {
        DevicePanel::BuildTree();
        return;
    }
    std::list<COrgBean> lstOrg;
    nRet = pSvc->OrgGetOrgList(0, lstOrg);
    if (nRet != 0) {
        ReportQueryFailure(nRet);
        return;
    }
    for (const COrgBean& oOrg : lstOrg) {
        if (BuildCancelled())
            break;
        if (oOrg.lOrgId == 0)
            continue;
        int nOnline = 0;
        int nTotal = 0;
        AddLogicOrgNode(oOrg, nullptr, nOnline, nTotal);
    }
}

void LogicDevicePanel::GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (int nType = kFirstChannelType; nType <= kLastChannelType; ++nType) {
        std::list<CChannelBean> lstOfType;
        const int nRet = pSvc->OrgGetLogicChnList(lOrgId, tagChannelType(nType), 0, lstOfType);
        if (nRet == 0)
            lstChn.splice(lstChn.end(), lstOfType);
        else
            ReportQueryFailure(nRet); // the other types still count
    }
}

TreeItem* LogicDevicePanel::AddLogicOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal)
{
    auto fnOpen = [this](OrgFrame& oFrame) {
        GetLogicOrgChannels(oFrame.oOrg.lOrgId, oFrame.lstChn);
        // A failing sub-organisation query leaves the list empty: the
        // organisation then shows its own channels only.
        CServiceManager::GetInstance()->OrgGetOrgList(oFrame.oOrg.lOrgId, oFrame.lstSub);
        if (oFrame.lstChn.empty() && oFrame.lstSub.empty())
            return false;
        CTreeItemBean bean;
        bean.varId = qint64(oFrame.oOrg.lOrgId);
        bean.strText = LogicOrgName(oFrame.oOrg);
        bean.lNodeType = TREE_NODE_ORG;
        auto* pItem = new TreeItem;
        pItem->SetIcon(QStringLiteral(":/pic/tree_node/group_new_normal.png"));
        pItem->SetBean(std::move(bean));
        AppendNode(pItem, oFrame.pParent);
        oFrame.pItem = pItem;
        return true;
    };
    auto fnLeaves = [this](OrgFrame& oFrame) {
        // Every channel of the list counts, shown or not.
        for (const CChannelBean& oChn : oFrame.lstChn) {
            AddChnNode(oChn, oFrame.pItem);
            ++oFrame.nTotal;
            if (oChn.nStatus == 1)
                ++oFrame.nOnline;
        }
    };
    return BuildOrgSubtree(oOrg, pParent, nOnline, nTotal, fnOpen, fnLeaves);
}
