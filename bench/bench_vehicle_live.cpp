// The realtime vehicle monitoring tab with four playing panes on the demo's
// plate cameras receiving 5 plates a second each (20 a second) through the
// generator's seam, from a thread of its own as the generator would, for
// five minutes by default, the match table shown and "Refresh
// Automatically" on: the longest event-loop gap of the GUI thread, the
// median and worst time to file one result, the resident memory after the
// first minute and at the end (lists at 100, strip at 20), and the time of
// a row selection with its scene fetch. The baseline is the same stream
// into a feed that only frees its copies, measured first in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_vehicle_live [seconds]

#include "bench_demo_site.h"
#include "bench_event_timing.h"
#include "bench_timing.h"

#include "svc/vehicle/vehicle_testseam.h"
#include "svc/session/beans_session.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "video/live_video_manager.h"
#include "video/smart_live_feed.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <vector>

namespace {

using bench::TimingApp;

// The demo's four plate cameras.
const CHN_ID kChannels[] = {MakeChnId(1, 103), MakeChnId(2, 103), MakeChnId(1, 202), MakeChnId(7, 105)};

// Raises one plate every 50 ms round the four channels: every third one a
// vehicle of a library that a match task watches, the others plates of no
// vehicle (a not-match task is in use, so some are no-match alarms).
class Stream : public QThread
{
public:
    std::vector<qint64> members;
    std::atomic<bool> bStop{false};
    std::atomic<int> nRaised{0};

protected:
    void run() override
    {
        int n = 0;
        QElapsedTimer clock;
        clock.start();
        while (!bStop) {
            const CHN_ID chn = kChannels[n % 4];
            const qint64 member = n % 3 == 0 && !members.empty() ? members[size_t(n / 3) % members.size()] : 0;
            if (svc_test::RaiseVehicleResult(chn, member) == 0)
                ++nRaised;
            ++n;
            const qint64 wait = qint64(n) * 50 - clock.elapsed();
            if (wait > 0)
                QThread::msleep(static_cast<unsigned long>(wait));
        }
    }
};

using Run = bench::LiveRun;

Run stream(TimingApp& app, const std::vector<qint64>& members, int seconds)
{
    Stream source;
    source.members = members;
    return bench::StreamFor(app, source, seconds);
}

} // namespace

int main(int argc, char** argv)
{
    TimingApp app(argc, argv);
    QFile oSheet(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_wall.qss"));
    if (oSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(oSheet.readAll()));
    const int seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (!dir.isValid() || !bench::StartService(dir.path()))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    // The demo's parking recorder is offline; its gates come online.
    svc_test::SetDeviceStatus(103, 1);
    svc_test::SetVehicleGeneratorManual(true);
    // Vehicles of the libraries the match tasks in use watch.
    std::vector<qint64> members;
    std::list<CVehicleTaskInfo> tasks;
    pSvc->VehicleGetTaskList(tasks);
    for (const CVehicleTaskInfo& task : tasks) {
        if (task.nEnable != 1 || task.nAlarmType != 0 || task.lLibId <= 0)
            continue;
        std::list<CVehicleInfo> lst;
        pSvc->VehicleGetElement(0, 50, task.lLibId, lst);
        for (const CVehicleInfo& v : lst)
            members.push_back(v.lMemberId);
    }
    int nWnd = 0;
    auto subscribe = [&] {
        for (CHN_ID chn : kChannels)
            pSvc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, chn, reinterpret_cast<N_HWND>(quintptr(0x9000 + ++nWnd)));
    };

    // Baseline: a feed that files nothing, only frees its copies.
    Run base;
    {
        SmartLiveFeedOf<CVehicleRecordLogInfo> feed(SMART_SUBSCRIBE_VEHICLE, EVENT_GROUP_VEHICLE_LIVE,
                                                    VehicleLiveForm::kPlateResultCode, nullptr);
        app.pWatched = &feed;
        subscribe();
        base = stream(app, members, seconds);
        pSvc->SmartSubscribeClear();
    }

    // The page: four panes playing the four plate cameras.
    Run page;
    int nMatch = 0, nNoMatch = 0, nStrip = 0;
    bench::Figures select;
    {
        VehicleLiveForm form;
        form.resize(1600, 1000);
        form.show();
        form.on_btnLayout04_clicked();
        for (int i = 0; i < 4; ++i) {
            form.Video()->SetSelPane(i);
            form.Video()->OnPlayStream(kChannels[i], 0);
        }
        bench::Drain();
        bench::RunFor(1000);
        if (form.SubscribedChannels().size() < 4) {
            std::fprintf(stderr, "the panes did not subscribe (%d)\n", int(form.SubscribedChannels().size()));
            return 1;
        }
        app.pWatched = form.Feed();
        page = stream(app, members, seconds);
        nMatch = form.AllMatch().size();
        nNoMatch = form.AllNoMatch().size();
        nStrip = form.SnapList()->count();
        // Row selections, each with its scene fetch (rows not shown before).
        for (int row = 1; row < std::min(41, nMatch); row += 2) {
            QElapsedTimer timer;
            timer.start();
            form.MatchTable()->selectRow(row);
            select.Add(timer.nsecsElapsed() / 1e6);
        }
        form.StopMonitor();
    }

    std::printf("stream: 20 plates/s for %d s\n", seconds);
    std::printf("%-28s %12s %12s\n", "", "baseline", "page");
    std::printf("%-28s %12d %12d\n", "plates raised", base.raised, page.raised);
    std::printf("%-28s %12d %12d\n", "plates handled", base.filed, page.filed);
    std::printf("%-28s %12.2f %12.2f\n", "longest loop gap (ms)", base.longest, page.longest);
    std::printf("%-28s %12.3f %12.3f\n", "filing median (ms)", base.median, page.median);
    std::printf("%-28s %12.3f %12.3f\n", "filing worst (ms)", base.worst, page.worst);
    std::printf("%-28s %12ld %12ld\n", "RSS after first minute (KiB)", base.kbMinute, page.kbMinute);
    std::printf("%-28s %12ld %12ld\n", "RSS at end (KiB)", base.kbEnd, page.kbEnd);
    std::printf("page: %d matches, %d no-matches kept, %d strip items; live copies left %d\n", nMatch, nNoMatch,
                nStrip, SmartLiveFeed::LiveCopies());
    std::printf("row selection with scene fetch: median %.2f ms, worst %.2f ms (%d rows)\n", select.Median(),
                select.Worst(), int(select.values.size()));
    std::printf("ratios page/baseline: gap %.2f, filing median %.2f; memory growth after minute one %+ld KiB\n",
                base.longest > 0 ? page.longest / base.longest : 0, base.median > 0 ? page.median / base.median : 0,
                page.kbEnd - page.kbMinute);
    const bool ok = page.filed == page.raised && page.raised > 0 && page.longest < 50 && page.median < 2
                    && nMatch <= 100 && nNoMatch <= 100 && nStrip <= 20 && SmartLiveFeed::LiveCopies() == 0
                    && !select.values.empty() && select.Worst() < 50;
    std::printf("%s\n", ok ? "targets met" : "TARGETS MISSED");
    std::fflush(stdout);
    pSvc->CleanupService();
    return ok ? 0 : 2;
}
