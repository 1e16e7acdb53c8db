#pragma once
// For the video benchmarks: the service started on a fresh data folder with
// the demo site, and the demo site's online video channels.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"

#include <QString>

#include <list>
#include <vector>

namespace bench {

// Starts the service on the data folder strDataDir; false when it does not run.
inline bool StartService(const QString& strDataDir)
{
    svc_test::SetDataPath(strDataDir + QStringLiteral("/"));
    return CServiceManager::GetInstance()->StartupService() == SVC_OK;
}

// The online video channels of the online encoders, in the service's order.
inline std::vector<CHN_ID> OnlineChannels(CServiceManager* svc)
{
    std::vector<CHN_ID> channels;
    std::list<qint64> devIds;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devIds);
    for (qint64 dev : devIds) {
        CDeviceBean bean;
        std::list<CChannelBean> list;
        if (svc->DevGetElement(dev, bean) != SVC_OK || bean.nStatus != 1)
            continue;
        svc->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, list);
        for (const CChannelBean& c : list) {
            if (c.nStatus == 1)
                channels.push_back(c.lChnId);
        }
    }
    return channels;
}

} // namespace bench
