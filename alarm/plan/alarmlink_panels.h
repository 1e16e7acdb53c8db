#pragma once
// The checkable channel trees of the trigger action tabs: cameras that play
// live, cameras with presets, alarm outputs.

#include "trees/device_panel.h"

class LinkLivePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LinkLivePanel(QWidget* parent = nullptr);
};

class LinkPresetPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LinkPresetPanel(QWidget* parent = nullptr);
};

class LinkSwitchPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit LinkSwitchPanel(QWidget* parent = nullptr);
};
