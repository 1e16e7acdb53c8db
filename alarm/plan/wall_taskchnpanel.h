#pragma once
// The camera tree of the alarm-to-wall task editor: video channels with
// check boxes, a drag source for the wall canvas.

#include "trees/device_panel.h"

class WallTaskChnPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit WallTaskChnPanel(QWidget* parent = nullptr);

    // Selects and shows the camera node of the channel (64-bit id); true
    // when the tree holds it.
    bool SetCurrentChn(CHN_ID lChnId);
};
