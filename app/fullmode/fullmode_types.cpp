/*
 * Registers the record types with Qt so that queued signals can copy them.
 */
#include "fullmode_types.h"

void RegisterFullModeTypes()
{
    qRegisterMetaType<CDeviceBean>("CDeviceBean");
    qRegisterMetaType<DEV_LOGINCOMMDEVICES>("DEV_LOGINCOMMDEVICES");
    // A queued reference argument is looked up by this name.
    qRegisterMetaType<DEV_LOGINCOMMDEVICES>("DEV_LOGINCOMMDEVICES&");
    qRegisterMetaType<CDiscoveryBean>("CDiscoveryBean");
}
