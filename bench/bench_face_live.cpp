// The realtime face monitoring tab with four playing panes receiving 20
// face results a second through the generator's seam (from a thread of its
// own, as the generator would), for five minutes by default: the longest
// event-loop gap of the GUI thread, the median and worst time to file one
// result, and the resident memory after the first minute and at the end
// (lists at 100, strip at 10). The baseline is the same stream into a feed
// that only frees its copies, measured first in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_face_live [seconds]

#include "bench_demo_site.h"
#include "bench_event_timing.h"
#include "bench_timing.h"

#include "face/live/face_liveform.h"
#include "face/live/face_scenetask.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "video/live_video_manager.h"
#include "video/smart_live_feed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <map>
#include <cstdio>

namespace {

using bench::TimingApp;

const CHN_ID kChannels[] = {MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(1, 102), MakeChnId(1, 201)};

// Raises one result every 50 ms, round the four channels, mixed kinds.
class Stream : public QThread
{
public:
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
            const int kind = n % 5 == 4 ? 2 : (n % 5) % 2;   // match, no-match, ..., snapshot
            if (svc_test::RaiseFaceResult(chn, kind) == 0)
                ++nRaised;
            ++n;
            const qint64 next = qint64(n) * 50;
            const qint64 wait = next - clock.elapsed();
            if (wait > 0)
                QThread::msleep(static_cast<unsigned long>(wait));
        }
    }
};

using Run = bench::LiveRun;

Run stream(TimingApp& app, int seconds)
{
    Stream source;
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
        page = stream(app, seconds);
        nMatch = form.AllMatch().size();
        nNoMatch = form.AllNoMatch().size();
        nStrip = form.SnapList()->count();
        form.StopMonitor();
    }
    // Scene fetches the page left running end before the service goes.
    for (int i = 0; i < 500 && FaceSceneTask::Alive() > 0; ++i)
        bench::RunFor(10);

    std::printf("stream: 20 results/s for %d s\n", seconds);
    std::printf("%-28s %12s %12s\n", "", "baseline", "page");
    std::printf("%-28s %12d %12d\n", "results raised", base.raised, page.raised);
    std::printf("%-28s %12d %12d\n", "results handled", base.filed, page.filed);
    std::printf("%-28s %12.2f %12.2f\n", "longest loop gap (ms)", base.longest, page.longest);
    std::printf("%-28s %12.3f %12.3f\n", "filing median (ms)", base.median, page.median);
    std::printf("%-28s %12.3f %12.3f\n", "filing worst (ms)", base.worst, page.worst);
    std::printf("%-28s %12ld %12ld\n", "RSS after first minute (KiB)", base.kbMinute, page.kbMinute);
    std::printf("%-28s %12ld %12ld\n", "RSS at end (KiB)", base.kbEnd, page.kbEnd);
    std::printf("page: %d matches, %d no-matches kept, %d tiles; live copies left %d\n", nMatch, nNoMatch, nStrip,
                SmartLiveFeed::LiveCopies());
    std::printf("ratios page/baseline: gap %.2f, filing median %.2f; memory growth after minute one %+ld KiB\n",
                base.longest > 0 ? page.longest / base.longest : 0, base.median > 0 ? page.median / base.median : 0,
                page.kbEnd - page.kbMinute);
    const bool ok = page.filed == page.raised && page.raised > 0 && page.longest < 50 && page.median < 2 && nMatch <= 100 && nNoMatch <= 100 && nStrip <= 10
                    && SmartLiveFeed::LiveCopies() == 0;
    std::printf("%s\n", ok ? "targets met" : "TARGETS MISSED");
    std::fflush(stdout);
    pSvc->CleanupService();
    return ok ? 0 : 2;
}
