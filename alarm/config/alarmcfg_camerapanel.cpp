/*
 * Narrows the logical tree to the channels that pass FilterChannel and turns a left click into
 * select_chn. The tree is built in the constructor without extra filters; InitFilterTree stores
 * such filters and builds it again.
 */
#include "alarmcfg_camerapanel.h"

#include "alarmcfg_source.h"

namespace {

const quint32 kCameraLinkage = 0x2000;

} // namespace

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    // The kinds first, so that the tree is built once.
    m_setChnType = {CHANNEL_TYPE_VIDEO};
    m_ulAbility = kCameraLinkage;
    m_bShowCount = true;
    InitTree(false, false, false, false);
    // Signal to signal: a changed check mark is passed on as a changed selection.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmCfgCameraPanel::InitFilterTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2,
                                         DevFilter fnFilter, ChnFilter fnChnFilter)
{
    // Stored before InitTree, so that the rebuilt tree is judged by the new filters.
    m_pfnDevFilter = std::move(fnFilter);
    m_pfnChnFilter = std::move(fnChnFilter);
    InitTree(bCheckable, bDrag, bDragOpt1, bDragOpt2);
}

bool AlarmCfgCameraPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceBean oDev;
    // The lower 32 bits of a channel id are its device's id: channel 0x300000007 belongs to device
    // 7.
    pSvc->DevGetElement(static_cast<qint32>(oChn.lChnId & 0xffffffff), oDev);
    CChannelBean oInfo;
    pSvc->GetChnInfo(oChn.lChnId, oInfo);
    if (!(oInfo.ulAbility & kCameraLinkage))
        return false;
    if (oDev.nDevType == 36870 || oDev.nDevType == 36871)
        lstStatusIcon << QStringLiteral(":/pic/status/cloud_sign.png");
    if (m_pfnChnFilter && !m_pfnChnFilter(oChn))
        return false;
    // An empty filter lets everything through.
    return !m_pfnDevFilter || m_pfnDevFilter(oDev);
}

void AlarmCfgCameraPanel::onTreeItemLeftClicked(long nBtn, QModelIndex& index)
{
    LogicDevicePanel::onTreeItemLeftClicked(nBtn, index);
    qint64 lId = -1;
    if (index.isValid() && AlarmCfgClickedSource(index, TREE_NODE_CAMERA, lId))
        emit select_chn(lId);
}
