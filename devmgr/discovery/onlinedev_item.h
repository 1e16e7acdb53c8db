#pragma once
// One row of the online device lists: the discovery answer, whether the row
// is checked and whether the device is already in the system.

#include "svc/device/beans_device.h"

#include <QList>
#include <QMetaType>

Q_DECLARE_METATYPE(CDiscoveryBean)

struct COnLineDevItem
{
    CDiscoveryBean oBean;
    bool bCheck = false;
    bool bAdded = false;
};

// Whether the list holds a row of the same device.
inline bool ContainsDevice(const QList<COnLineDevItem>& lst, const CDiscoveryBean& oBean)
{
    for (const COnLineDevItem& item : lst) {
        if (item.oBean == oBean)
            return true;
    }
    return false;
}
