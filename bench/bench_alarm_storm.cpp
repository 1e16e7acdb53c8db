// An alarm storm: 1,000 alarms a second for 30 s raised by the service's
// alarm seam on a thread of its own, into the latest alarm list (shown) and
// the alarm pop-up view (shown, 16 linked panes playing). Figures: alarms
// delivered, table refreshes (at most one a second), the longest gap of the
// GUI thread's event loop and its longest single event, against the same
// 10 s without alarms; resident memory before, right after and 5 s after
// the storm. Then a correctness check: 300 newest kept, newest first.
//
//   xvfb-run -a build/bin/bench_alarm_storm [seconds] [per second]

#include "bench_timing.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_latest.h"
#include "framework/csubject.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The longest interval between two ticks of a 5 ms timer, less the 5 ms.
class GapMeter : public QObject
{
public:
    GapMeter()
    {
        m_oTimer.setTimerType(Qt::PreciseTimer);
        m_oTimer.setInterval(5);
        connect(&m_oTimer, &QTimer::timeout, this, [this] {
            const double dMs = m_oClock.nsecsElapsed() / 1e6;
            m_oClock.restart();
            m_dLongest = std::max(m_dLongest, dMs - 5.0);
        });
    }
    void Start()
    {
        m_dLongest = 0;
        m_oClock.start();
        m_oTimer.start();
    }
    double Stop()
    {
        m_oTimer.stop();
        return m_dLongest;
    }

private:
    QTimer m_oTimer;
    QElapsedTimer m_oClock;
    double m_dLongest = 0;
};

class CountingObserver : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean*) override { ++nCalls; }
    std::atomic<long> nCalls{0};
};

// Lets the event loop run for nMs.
void runFor(int nMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < nMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    const int nSeconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const int nPerSecond = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir oDir;
    svc_test::SetDataPath(oDir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QCoreApplication::applicationDirPath() + QStringLiteral("/site/demo_site.json"));
    svc_test::SetModulePath(QCoreApplication::applicationDirPath() + QStringLiteral("/"));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->StartupService() != 0
        || pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "cannot start the service on the demo site\n");
        return 1;
    }
    svc_test::SetAlarmRate(0);

    AlarmRecordLatest oList;
    oList.resize(1000, 700);
    oList.show();
    AlarmViewWidget oView(5);
    oView.show();
    CountingObserver oMainWindow;  // where the main window's status bar listens
    GetAlarmSubject()->Attach(&oMainWindow);

    // 16 linked channels per alarm: the two recorders' cameras.
    std::list<CLinkLiveBean> lstLive;
    for (DEV_ID lDev : {101, 102}) {
        for (int nChn = 1; nChn <= 8; ++nChn) {
            CLinkLiveBean b;
            b.m_lChnId = MakeChnId(nChn, lDev);
            b.m_nPlayTime = 0;
            lstLive.push_back(b);
        }
    }
    // One alarm first so that 16 panes play during the storm.
    svc_test::AlarmSpec spec;
    spec.lSourceId = MakeChnId(1, 101);
    spec.bLinkSound = false;
    spec.lstLive = lstLive;
    svc_test::FireAlarm(spec);
    runFor(2500);
    int nPlaying = 0;
    for (int i = 0; i < 16; ++i) {
        if (oView.VideoGrid()->GetPane(i) && oView.VideoGrid()->GetPane(i)->GetPlayStatus().lChnId > 0)
            ++nPlaying;
    }

    // Baseline: the same windows without alarms.
    GapMeter oGaps;
    bench::App()->ResetLongest();
    oGaps.Start();
    runFor(10000);
    const double dBaseGap = oGaps.Stop();
    const double dBaseEvent = bench::App()->Longest();

    const long nRssBefore = bench::ResidentKb();
    const int nRefreshBefore = oList.RefreshCount();
    const long nNotifiedBefore = oMainWindow.nCalls.load();
    std::atomic<bool> bDone{false};
    std::atomic<long> nFired{0};
    qint64 lLastId = 0;
    const long nTotal = static_cast<long>(nSeconds) * nPerSecond;
    std::thread storm([&] {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < nTotal; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000LL / nPerSecond));
            spec.nLevel = static_cast<int>(i % 5);
            if (svc_test::FireAlarm(spec, &lLastId) == 0)
                ++nFired;
        }
        bDone = true;
    });
    bench::App()->ResetLongest();
    oGaps.Start();
    QElapsedTimer oStorm;
    oStorm.start();
    while (!bDone.load())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    storm.join();
    // Until every alarm has reached the list.
    while (oMainWindow.nCalls.load() - nNotifiedBefore < nFired.load() && oStorm.elapsed() < (nSeconds + 60) * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double dStormMs = bench::MsSince(oStorm);
    const double dStormGap = oGaps.Stop();
    const double dStormEvent = bench::App()->Longest();
    const int nRefreshes = oList.RefreshCount() - nRefreshBefore;
    const long nRssAfter = bench::ResidentKb();
    runFor(5000);
    const long nRssSettled = bench::ResidentKb();

    std::printf("alarm storm: %ld alarms fired in %.1f s (%d per second asked), %ld reached the list\n", nFired.load(),
                dStormMs / 1000.0, nPerSecond, oMainWindow.nCalls.load() - nNotifiedBefore);
    std::printf("panes playing in the pop-up: %d\n", nPlaying);
    std::printf("latest list refreshes during the storm: %d (%.2f per second; limit 1)\n", nRefreshes,
                nRefreshes / (dStormMs / 1000.0));
    std::printf("longest event-loop gap: storm %.1f ms, without alarms %.1f ms (target < 50 ms)\n", dStormGap,
                dBaseGap);
    std::printf("longest single GUI event: storm %.1f ms, without alarms %.1f ms\n", dStormEvent, dBaseEvent);
    std::printf("resident memory: before %ld KiB, after %ld KiB, 5 s later %ld KiB (growth %+ld KiB)\n", nRssBefore,
                nRssAfter, nRssSettled, nRssSettled - nRssBefore);
    oList.OnRefreshAllDelay();
    const bool bKept = oList.Alarms().size() == AlarmRecordLatest::kMaxAlarms
                       && oList.Alarms().first().lAlarmId == lLastId
                       && oView.Alarms().size() == AlarmViewWidget::kMaxAlarms;
    std::printf("check: list holds %d (newest %lld, last fired %lld), pop-up holds %d: %s\n", oList.Alarms().size(),
                static_cast<long long>(oList.Alarms().first().lAlarmId), static_cast<long long>(lLastId),
                oView.Alarms().size(), bKept ? "ok" : "FAILED");
    GetAlarmSubject()->Detach(&oMainWindow);
    pSvc->CleanupService();
    return bKept ? 0 : 2;
}
