#pragma once
// For the video benchmarks: the service started on a fresh data folder with
// the demo site, and the demo site's online video channels.

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/emap/beans_emap.h"
#include "svc/device/beans_device.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <ctime>
#include <list>
#include <vector>

namespace bench {

// Starts the service on the data folder strDataDir; false when it does not run.
inline bool StartService(const QString& strDataDir)
{
    svc_test::SetDataPath(strDataDir + QStringLiteral("/"));
    return CServiceManager::GetInstance()->StartupService() == SVC_OK;
}

// Seeds a generated site of nDevices devices with nPerDevice channels each
// into a data folder below strDir and starts the service on it; false (with
// the reason on stderr) when that fails.
inline bool StartGeneratedSite(const QString& strDir, int nDevices, int nPerDevice)
{
    const QString strSite = strDir + QStringLiteral("/site.json");
    QString strError;
    if (!CSiteFile::Save(CSiteGenerator::Generate(nDevices, nPerDevice, 1), strSite, strError, false)) {
        std::fprintf(stderr, "cannot write the site: %s\n", qPrintable(strError));
        return false;
    }
    svc_test::SetDataPath(strDir + QStringLiteral("/data/"));
    svc_test::SetSiteFile(strSite);
    if (CServiceManager::GetInstance()->StartupService() != 0) {
        std::fprintf(stderr, "the service did not start\n");
        return false;
    }
    return true;
}

// Process CPU seconds so far.
inline double CpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the event loop for ms milliseconds.
inline void RunFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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

// Seeds a generated site whose first map holds nSpots spots and 50 hot zones
// into strDir, starts the service on it and gives that map with its elements;
// false (with a message) when any step fails.
inline bool StartMapService(const QString& strDir, int nSpots, CEmapBean& oMap)
{
    QJsonObject site = CSiteGenerator::Generate((nSpots + 9) / 10, 10, 1);
    QString error;
    const QString sitePath = strDir + QStringLiteral("/site.json");
    if (!CSiteGenerator::AddMaps(site, nSpots, 50, 1, error) || !CSiteFile::Save(site, sitePath, error, false)) {
        std::fprintf(stderr, "cannot write the site: %s\n", qPrintable(error));
        return false;
    }
    svc_test::SetSiteFile(sitePath);
    svc_test::SetAlarmRate(0);
    if (!StartService(strDir + QStringLiteral("/data"))) {
        std::fprintf(stderr, "the service did not start\n");
        return false;
    }
    std::list<CEmapPointBean> lstTop;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    return pSvc->EmapGetHotZone(0, lstTop) == SVC_OK && !lstTop.empty()
           && pSvc->EmapGetElement(lstTop.front().lId, oMap) == SVC_OK;
}

} // namespace bench
