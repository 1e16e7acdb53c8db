#pragma once
// The alarm control panels (device categories 3 and 6) of the installation,
// each with a node of its own, without channel nodes or counts.

#include "trees/device_panel.h"

class AlarmHostCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmHostCtrlPanel(QWidget* parent = nullptr);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
};
