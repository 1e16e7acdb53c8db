/*
 * Supplies the video channels of an organisation to the tree and returns the ids of the cameras
 * ticked in it.
 */
#include "favourites/collchn_panel.h"

#include "svc/servicemanager.h"
#include "trees/treemodel.h"

CollChnPanel::CollChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
}

void CollChnPanel::SetModuleType(int nModule)
{
    SetChnType(CHANNEL_TYPE_VIDEO, static_cast<uint>(nModule));
}

bool CollChnPanel::GetCheckedCameraIds(QList<CHN_ID>& lstOut, bool bWholeTree)
{
    // Cleared first, so ids left in the caller's list cannot count towards the result.
    lstOut.clear();
    GetModel()->GetCheckedIds(lstOut, TREE_NODE_CAMERA, bWholeTree, false);
    return !lstOut.isEmpty();
}

void CollChnPanel::GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    const int nRet = CServiceManager::GetInstance()->OrgGetLogicChnList(lOrgId, CHANNEL_TYPE_VIDEO, m_ulAbility, lstChn);
    if (nRet != 0)
        ReportQueryFailure(nRet);
}
