#pragma once
// The door tree of the manual control tab: organisations and, below them,
// the access-control devices (types 3 and 7), without check boxes, dragging
// or online counts. Every rebuild is relayed as a selection change, so the
// door table follows the service's device and channel notices.

#include "trees/device_panel.h"

class AccessCtrlPanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit AccessCtrlPanel(QWidget* parent = nullptr);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
};
