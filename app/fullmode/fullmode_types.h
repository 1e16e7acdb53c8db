#pragma once
// Meta types of the records the direct-login forms pass through signals.
// RegisterFullModeTypes() registers them (also under the names the queued
// connections use); it may be called any number of times.

#include "devmgr/discovery/onlinedev_item.h"
#include "svc/device/beans_device.h"

#include <QMetaType>

Q_DECLARE_METATYPE(CDeviceBean)
Q_DECLARE_METATYPE(DEV_LOGINCOMMDEVICES)

void RegisterFullModeTypes();
