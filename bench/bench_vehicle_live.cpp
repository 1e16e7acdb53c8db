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

#include "bench_live_stream.h"

#include "svc/vehicle/vehicle_testseam.h"
#include "vehicle/live/vehicle_liveform.h"
#include "vehicle/live/vehicle_liverecordmodel.h"
#include "video/live_video_manager.h"
#include "video/smart_live_feed.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using bench::TimingApp;

// The demo's four plate cameras.
const CHN_ID kChannels[] = {MakeChnId(1, 103), MakeChnId(2, 103), MakeChnId(1, 202), MakeChnId(7, 105)};

using Run = bench::LiveRun;

// One plate every 50 ms round the four channels: every third one a
// vehicle of a library that a match task watches, the others plates of no
// vehicle (a not-match task is in use, so some are no-match alarms).
Run stream(TimingApp& app, const std::vector<qint64>& members, int seconds)
{
    return bench::StreamRaises(app, [members](int n) {
        const qint64 member = n % 3 == 0 && !members.empty() ? members[size_t(n / 3) % members.size()] : 0;
        return svc_test::RaiseVehicleResult(kChannels[n % 4], member);
    }, seconds);
}

} // namespace

int main(int argc, char** argv)
{
    TimingApp app(argc, argv);
    const int seconds = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    QTemporaryDir dir;
    if (!bench::StartLiveDemo(app, dir, QStringLiteral(WC_DEMO_SITE)))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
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
        if (!bench::PlayFourPanes(form, kChannels))
            return 1;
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

    bench::PrintLiveRuns("plates", base, page, seconds);
    std::printf("page: %d matches, %d no-matches kept, %d strip items; live copies left %d\n", nMatch, nNoMatch,
                nStrip, SmartLiveFeed::LiveCopies());
    std::printf("row selection with scene fetch: median %.2f ms, worst %.2f ms (%d rows)\n", select.Median(),
                select.Worst(), int(select.values.size()));
    bench::PrintLiveRatios(base, page);
    const bool ok = bench::LiveTargetsMet(page) && nMatch <= 100 && nNoMatch <= 100 && nStrip <= 20
                    && !select.values.empty() && select.Worst() < 50;
    std::printf("%s\n", ok ? "targets met" : "TARGETS MISSED");
    std::fflush(stdout);
    pSvc->CleanupService();
    return ok ? 0 : 2;
}
