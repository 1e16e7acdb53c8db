#pragma once
// Devices reachable through a cloud account.

#include <string>

// A device reachable through a cloud account.
struct CCloudDevBean
{
    std::string strDevId;
    std::string strDevName;
    int nStatus = 0;                // 1 online, 0 offline
    std::string strUser;
};
