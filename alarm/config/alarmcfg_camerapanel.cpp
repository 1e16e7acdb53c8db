#include "alarmcfg_camerapanel.h"

#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QCoreApplication>
#include <QThread>

namespace {

const quint32 kCameraLinkage = 0x2000;

} // namespace

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    m_bShowCount = true;
    SetChnType(CHANNEL_TYPE_VIDEO, kCameraLinkage);
}

void AlarmCfgCameraPanel::InitFilterTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2,
                                         DevFilter fnFilter, ChnFilter fnChnFilter)
{
    m_pfnDevFilter = std::move(fnFilter);
    m_pfnChnFilter = std::move(fnChnFilter);
    InitTree(bCheckable, bDrag, bDragOpt1, bDragOpt2);
}

bool AlarmCfgCameraPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceBean oDev;
    pSvc->DevGetElement(static_cast<qint32>(oChn.lChnId & 0xffffffff), oDev);
    CChannelBean oInfo;
    pSvc->GetChnInfo(oChn.lChnId, oInfo);
    if (!(oInfo.ulAbility & kCameraLinkage))
        return false;
    if (oDev.nDevType == 36870 || oDev.nDevType == 36871)
        lstStatusIcon << QStringLiteral(":/pic/status/cloud_sign.png");
    if (m_pfnChnFilter && !m_pfnChnFilter(oChn))
        return false;
    return !m_pfnDevFilter || m_pfnDevFilter(oDev);
}

void AlarmCfgCameraPanel::onTreeItemLeftClicked(long nBtn, QModelIndex& index)
{
    LogicDevicePanel::onTreeItemLeftClicked(nBtn, index);
    if (!index.isValid())
        return;
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                "voalarmconfig_form", __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    const CTreeItemBean& bean = pItem->GetBean();
    emit select_chn(bean.lNodeType == TREE_NODE_CAMERA ? bean.varId.toLongLong() : -1);
}
