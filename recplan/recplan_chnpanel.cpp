#include "recplan_chnpanel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

namespace {

constexpr unsigned kAbilityRecordPlan = 0x1000;

void showError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

} // namespace

RecPlanChnPanel::RecPlanChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    SetChnType(CHANNEL_TYPE_VIDEO, 0);
    InitTree(false, false, false, false);
}

void RecPlanChnPanel::GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
    if (const int rc = CServiceManager::GetInstance()->DevGetChannelList(setDevId, CHANNEL_TYPE_VIDEO, 0, mapChn))
        showError(rc);
}

void RecPlanChnPanel::GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    if (const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(lOrgId, CHANNEL_TYPE_VIDEO,
                                                                         kAbilityRecordPlan, lstChn))
        showError(rc);
}
