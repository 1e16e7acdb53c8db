// The realtime face monitoring tab with four playing panes receiving 20
// face results a second through the generator's seam (from a thread of its
// own, as the generator would), for five minutes by default: the longest
// event-loop gap of the GUI thread, the median and worst time to file one
// result, and the resident memory after the first minute and at the end
// (lists at 100, strip at 10). The baseline is the same stream into a feed
// that only frees its copies, measured first in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_face_live [seconds]

#include "bench_live_stream.h"

#include "face/live/face_liveform.h"
#include "face/live/face_scenetask.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "video/live_video_manager.h"
#include "video/smart_live_feed.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using bench::TimingApp;

const CHN_ID kChannels[] = {MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(1, 102), MakeChnId(1, 201)};

using Run = bench::LiveRun;

// One result every 50 ms, round the four channels, mixed kinds.
Run stream(TimingApp& app, int seconds)
{
    return bench::StreamRaises(app, [](int n) {
        const int kind = n % 5 == 4 ? 2 : (n % 5) % 2;   // match, no-match, ..., snapshot
        return svc_test::RaiseFaceResult(kChannels[n % 4], kind);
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
    svc_test::SetFaceGeneratorManual(true);
    svc_test::SetFaceRecordCap(200000);
    int nWnd = 0;
    auto subscribe = [&] {
        for (CHN_ID chn : kChannels)
            pSvc->SmartSubscribe(SMART_SUBSCRIBE_FACE, chn, reinterpret_cast<N_HWND>(quintptr(0x9000 + ++nWnd)));
    };

    // Baseline: a feed that files nothing, only frees its copies.
    Run base;
    {
        SmartLiveFeedOf<CFaceRecordLogInfo> feed(SMART_SUBSCRIBE_FACE, EVENT_GROUP_FACE_LIVE, 96, nullptr);
        app.pWatched = &feed;
        subscribe();
        base = stream(app, seconds);
        pSvc->SmartSubscribeClear();
    }

    // The page: four panes playing the four face cameras.
    Run page;
    int nMatch = 0, nNoMatch = 0, nStrip = 0;
    {
        FaceLiveForm form;
        if (!bench::PlayFourPanes(form, kChannels))
            return 1;
        app.pWatched = form.Feed();
        page = stream(app, seconds);
        nMatch = form.AllMatch().size();
        nNoMatch = form.AllNoMatch().size();
        nStrip = form.SnapList()->count();
        form.StopMonitor();
    }
    // Scene fetches the page left running end before the service goes.
    for (int i = 0; i < 500 && FaceSceneTask::Alive() > 0; ++i)
        bench::RunFor(10);

    bench::PrintLiveRuns("results", base, page, seconds);
    std::printf("page: %d matches, %d no-matches kept, %d tiles; live copies left %d\n", nMatch, nNoMatch, nStrip,
                SmartLiveFeed::LiveCopies());
    bench::PrintLiveRatios(base, page);
    const bool ok = bench::LiveTargetsMet(page) && nMatch <= 100 && nNoMatch <= 100 && nStrip <= 10;
    std::printf("%s\n", ok ? "targets met" : "TARGETS MISSED");
    std::fflush(stdout);
    pSvc->CleanupService();
    return ok ? 0 : 2;
}
