#include "recplan_copypanel.h"

#include "svc/servicemanager.h"

RecPlanCopyPanel::RecPlanCopyPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    m_bShowCount = false;
    SetChnType(CHANNEL_TYPE_VIDEO, 0x1000);
    InitTree(true, false, false, false);
}

QList<qint64>& RecPlanCopyPanel::SourceIds()
{
    static QList<qint64> s_lstIds;
    return s_lstIds;
}

bool RecPlanCopyPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    if (SourceIds().isEmpty() || oChn.nChnStatus != 1 || oChn.nChnType != CHANNEL_TYPE_VIDEO)
        return false;
    if (!(oChn.ulAbility & 0x1000))
        return false;
    CDeviceBean dev;
    CServiceManager::GetInstance()->DevGetElement(SourceIds().first(), dev);
    if (dev.lParentDevId > 0 && oChn.nDevId != dev.lParentDevId)
        return false;
    return LogicDevicePanel::FilterChannel(oChn, lstStatusIcon);
}
