#include "alarmhost_ctrlpanel.h"

AlarmHostCtrlPanel::AlarmHostCtrlPanel(QWidget* parent) : DevicePanel(parent)
{
    m_bShowCount = false;
    InitTree(false, false, false, false);
    connect(this, &DevicePanel::tree_refresh, this, &DevicePanel::sel_changed);
}

bool AlarmHostCtrlPanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    if (oDev.nDevKind != 3 && oDev.nDevKind != 6)
        return false;
    bShowDevNode = true;
    return true;
}
