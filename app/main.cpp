// wallclient: the operator's client of the video-wall installation.
// Until the login dialog exists, the program starts the service library,
// reports what the installation holds in the notice window and ends when the
// notice window closes.

#include "framework/modelex.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/beans.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/pinyin_manager.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {

void RegisterMetaTypes()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

// Lists sort names in pinyin order; the readings load on the first compare.
int PinyinCompare(const QString& a, const QString& b)
{
    return PinyinManager::GetInstance()->Compare(a, b);
}

// Counts the organisations, devices and channels below an organisation.
void CountSite(CServiceManager* svc, ORG_ID orgId, int& orgs, int& devices, int& channels)
{
    std::list<COrgBean> lstOrg;
    svc->OrgGetOrgList(orgId, lstOrg);
    for (const COrgBean& org : lstOrg) {
        ++orgs;
        std::list<CDeviceBean> lstDev;
        svc->OrgGetDevList(org.lOrgId, lstDev);
        for (const CDeviceBean& dev : lstDev) {
            ++devices;
            std::list<CChannelBean> lstChn;
            svc->DevGetChannelList(dev.lDevId, CHANNEL_TYPE_VIDEO, 0, lstChn);
            channels += static_cast<int>(lstChn.size());
        }
        CountSite(svc, org.lOrgId, orgs, devices, channels);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    CCommonUtil::SetFolderName(argv);
    RegisterMetaTypes();
    ModelEx::SetTextCompare(&PinyinCompare);

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("wallclient"));

    CServiceManager* svc = CServiceManager::GetInstance();
    const int nRet = svc ? svc->StartupService() : 1;
    if (nRet != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 5, "main",
                                __LINE__, QStringLiteral("service starup failed"));
        if (svc) {
            svc->CleanupService();
        }
        CServiceManager::DelInstance();
        return nRet;
    }

    int orgs = 0;
    int devices = 0;
    int channels = 0;
    CountSite(svc, 0, orgs, devices, channels);
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(1,
               QCoreApplication::translate("main", "Service started: %1 organisations, %2 devices, %3 cameras.")
                   .arg(orgs)
                   .arg(devices)
                   .arg(channels),
               QString(), -1, QString()));

    // The notice window is the only window for now: end with it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [] {
        if (!PopInfo::GetInstance()->isVisible()) {
            QCoreApplication::quit();
        }
    });
    watch.start(500);

    const int nExit = app.exec();
    PopInfo::ReleaseInstance();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return nExit;
}
