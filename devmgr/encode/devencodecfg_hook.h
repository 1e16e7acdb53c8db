#pragma once
#include "svc/device/beans_device.h"
// Makes the encoder channel dialog what the wall channel tree's "Config"
// opens, behind the same right check as device management.

struct CChannelBean;

class DevEncodeCfgHook
{
public:
    static void Install();
    // What the wall tree's "Config" does with a channel record: the check,
    // then the dialog (public for tests).
    static void OpenForWallChannel(const CChannelBean& channel);
};
