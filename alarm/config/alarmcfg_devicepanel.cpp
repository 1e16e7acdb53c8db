/*
 * Narrows the device tree to devices that pass FilterDevice and turns a left click into
 * select_chn. InitFilterTree adds a further filter and builds the tree again.
 */
#include "alarmcfg_devicepanel.h"

#include "alarmcfg_source.h"

namespace {

const quint32 kDeviceLinkage = 0x4000;

} // namespace

AlarmCfgDevicePanel::AlarmCfgDevicePanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = false;
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
    // Called from this constructor, where virtual calls already reach this class's FilterDevice;
    // m_pfnDevFilter is still empty then and is skipped.
    InitTree(false, false, false, false);
}

void AlarmCfgDevicePanel::InitFilterTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2,
                                         DevFilter fnFilter)
{
    m_pfnDevFilter = std::move(fnFilter);
    InitTree(bCheckable, bDrag, bDragOpt1, bDragOpt2);
}

bool AlarmCfgDevicePanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    CChannelBean oOwn;
    // The device's own abilities are read from the channel record whose upper 32 bits, the channel
    // part, are zero; the mask also clears the sign bits of a negative id.
    CServiceManager::GetInstance()->GetChnInfo(oDev.lDevId & 0xffffffffLL, oOwn);
    if (!(oOwn.ulAbility & kDeviceLinkage))
        return false;
    if (m_pfnDevFilter && !m_pfnDevFilter(oDev))
        return false;
    if (!DevicePanel::FilterDevice(oDev, bShowDevNode) || oDev.nDevKind != 0)
        return false;
    // Set after the base class has had its say, so an accepted device gets its node whatever the
    // base chose.
    bShowDevNode = true;
    return true;
}

void AlarmCfgDevicePanel::onTreeItemLeftClicked(long nBtn, QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(nBtn, index);
    qint64 lId = -1;
    if (index.isValid() && AlarmCfgClickedSource(index, TREE_NODE_DEVICE, lId))
        emit select_chn(lId);
}
