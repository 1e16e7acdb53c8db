#pragma once
// Devices reachable through a cloud account.

#include "svc/core/beans_core.h"
#include "svc/device/beans_device.h"

#include <string>

// A device reachable through a cloud account.
struct CCloudDevBean
{
    std::string strDevId;
    std::string strDevName;
    int nStatus = 0;                // 1 online, 0 offline
    std::string strUser;
};

// The device sets of DevGetCloudDeviceList.
enum tagDevCloudType : int {
    DEV_CLOUD_ALL = 0,              // every device of the logged-in account
    DEV_CLOUD_SHARED = 1,           // devices other accounts share with it
    DEV_CLOUD_MANAGED = 2,          // its own devices under this client's management
    DEV_CLOUD_SHARED_MANAGED = 3    // shared devices under this client's management
};

// Cloud device kinds in the installation (nDevType): own 36867, shared 36868.
constexpr int DEV_TYPE_CLOUD_FIRST = 36867;
constexpr int DEV_TYPE_CLOUD_LAST = 36871;
inline bool IsCloudDevType(int type)
{
    return type >= DEV_TYPE_CLOUD_FIRST && type <= DEV_TYPE_CLOUD_LAST;
}

// Channel capability bit of a device that sets its clock on request.
constexpr quint32 CLOUD_CAP_TIME_SYNC = 0x10000;

// A device another account shares, with its share fields.
struct CloudShareDevInfo : public CDeviceBean
{
    std::string strShareDevName;
    std::string strShareDevCode;
    std::string strShareOwner;
    N_TIME_T nShareValidUntil = 0;
};

// One share of a device with another account.
struct CShareDevInfo
{
    std::string strDevName;
    std::string strShareId;         // the share's id, as the service listed it
    std::string strShareTo;
    std::string strRights;
    N_TIME_T nValidUntil = 0;       // seconds since 1970 UTC
    std::string strRemarks;
    qint64 lDevId = 0;
};
