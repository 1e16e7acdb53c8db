#include "alarmlink_panels.h"

LinkLivePanel::LinkLivePanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(CHANNEL_TYPE_VIDEO, 1);
}

LinkPresetPanel::LinkPresetPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(CHANNEL_TYPE_VIDEO, 8);
}

LinkSwitchPanel::LinkSwitchPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(CHANNEL_TYPE_ALARM_OUT, 0);
}
