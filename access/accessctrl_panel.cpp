/*
 * Narrows the inherited device tree through the FilterDevice override and chains one base-class
 * signal to another, so it needs no slot of its own.
 */
#include "accessctrl_panel.h"

AccessCtrlPanel::AccessCtrlPanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::tree_refresh, this, &DevicePanel::sel_changed);
}

bool AccessCtrlPanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    if (oDev.nDevClass != 3 && oDev.nDevClass != DEVICE_TYPE_ACCESS)
        return false;
    bShowDevNode = true;
    return true;
}
