// The live view page on a large site: a generated site of 10,000 devices
// (4 cameras each) in its channel panel and 64 panes playing. Measured, 10
// times each (median and worst), as the time until control returns to the
// event loop:
//   - opening the page (construction, showing, InitPage), and the longest
//     stretch the GUI thread spent in one event until the channel panel's
//     tree (built on a worker) is in;
//   - switching the layout 1 -> 64 -> 1 with the panes playing;
//   - a burst of 10,000 channel notices (group 0, code 34): until the burst
//     is handled, and the longest stretch the GUI thread spent in one event;
// then the process CPU per playing pane of the page against a bare pane
// grid of 64 playing panes (the grid benchmark's set-up) in the same run.
//
// Usage: bench_live_page [devices] [cameras per device] [repetitions] [seconds]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "video/live_video_manager.h"
#include "video/screen_ids.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using bench::App;
using bench::Drain;
using bench::Figures;
using bench::MsSince;


// bTarget: the figure is held against the 100 ms target.
void printRow(const char* pName, const Figures& f, bool bTarget)
{
    const char* pVerdict = !bTarget ? "" : f.Worst() <= 100 ? "within 100 ms" : "OVER 100 ms";
    std::printf("  %-52s median %8.2f ms  worst %8.2f ms  %s\n", pName, f.Median(), f.Worst(), pVerdict);
}

// The first 64 online cameras of the site.
std::vector<CHN_ID> cameras(int nCount)
{
    std::vector<CHN_ID> vec;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstDev;
    pSvc->DevGetDeviceList(DEVICE_TYPE_ENCODER, lstDev);
    for (qint64 lDev : lstDev) {
        std::list<CChannelBean> lst;
        pSvc->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 0, lst);
        for (const CChannelBean& c : lst) {
            if (c.nStatus == 1)
                vec.push_back(c.lChnId);
            if (static_cast<int>(vec.size()) == nCount)
                return vec;
        }
    }
    return vec;
}

// Plays the channels in the grid's first panes and waits until they play.
int playAll(VideoManager* pGrid, const std::vector<CHN_ID>& vecChn)
{
    for (int i = 0; i < 64 && i < static_cast<int>(vecChn.size()); ++i)
        pGrid->GetPane(i)->PlayLive(vecChn[i], 1);
    QElapsedTimer t;
    t.start();
    int nPlaying = 0;
    while (t.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        nPlaying = 0;
        for (int i = 0; i < 64; ++i)
            nPlaying += pGrid->GetPane(i)->GetPlayStatus().nPlayType == PLAYTYPE_LIVE ? 1 : 0;
        if (nPlaying == 64)
            break;
    }
    bench::RunFor(500);
    return nPlaying;
}

// Process CPU share of one core per pane over the run.
double cpuPerPane(int nSeconds)
{
    const double dCpu0 = bench::CpuSeconds();
    QElapsedTimer t;
    t.start();
    bench::RunFor(nSeconds * 1000);
    return 100.0 * (bench::CpuSeconds() - dCpu0) / (t.elapsed() / 1000.0) / 64;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::BenchApp app(argc, argv);
    const QStringList args = app.arguments();
    const int nDevices = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int nPerDevice = args.size() > 2 ? args.at(2).toInt() : 4;
    const int nReps = args.size() > 3 ? qMax(1, args.at(3).toInt()) : 10;
    const int nSeconds = args.size() > 4 ? qMax(1, args.at(4).toInt()) : 5;

    // ---- the site, seeded into a fresh data folder (untimed set-up)
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    if (!bench::StartGeneratedSite(dir.path(), nDevices, nPerDevice))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "the login failed\n");
        return 1;
    }
    const std::vector<CHN_ID> vecChn = cameras(64);
    std::printf("site: %d devices x %d cameras; %zu cameras to play\n", nDevices, nPerDevice, vecChn.size());

    // ---- baseline: a bare grid of 64 playing panes
    double dGridCpu = 0;
    {
        QWidget page;
        page.resize(1920, 1080);
        auto* pGrid = new VideoManager(&page);
        pGrid->resize(page.size());
        pGrid->Init(ScreenId::kPlayback, true, 0);
        page.show();
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(20));
        bench::RunFor(300);
        const int nPlaying = playAll(pGrid, vecChn);
        dGridCpu = cpuPerPane(nSeconds);
        std::printf("bare grid: %d panes playing, CPU per pane %.2f %% of one core\n", nPlaying, dGridCpu);
        pGrid->CloseAllPanes();
        bench::RunFor(300);
    }

    // ---- opening the page
    Figures open, openLongest;
    for (int i = 0; i < nReps; ++i) {
        App()->ResetLongest();
        QElapsedTimer t;
        t.start();
        auto pPage = std::make_unique<LiveForm>(2, 0, nullptr);
        pPage->resize(1920, 1080);
        pPage->show();
        pPage->InitPage();
        open.Add(MsSince(t));
        while (pPage->GetChannelPanel()->IsBuilding() && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        openLongest.Add(App()->Longest());
        Drain();
        bench::RunFor(100);
        pPage.reset();
        Drain();
    }

    LiveForm page(0, 0, nullptr);
    page.resize(1920, 1080);
    page.show();
    page.InitPage();
    bench::RunFor(500);
    LiveVideoManager* pGrid = page.GetVideoManager();
    pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(20));
    const int nPlaying = playAll(pGrid, vecChn);

    // ---- layout 1 -> 64 -> 1 with 64 panes playing
    Figures to64, to1;
    for (int i = 0; i < nReps; ++i) {
        QElapsedTimer t;
        t.start();
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
        to1.Add(MsSince(t));
        bench::RunFor(200);
        t.restart();
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(20));
        to64.Add(MsSince(t));
        bench::RunFor(200);
    }
    bench::RunFor(1000);

    // ---- a burst of 10,000 channel notices
    Figures burst, longest;
    for (int i = 0; i < qMax(1, nReps / 2); ++i) {
        App()->ResetLongest();
        QElapsedTimer t;
        t.start();
        for (int n = 0; n < 10000; ++n)
            svc_test::InjectEvent(CEventBean(34, vecChn[n % vecChn.size()], 0, 0), EVENT_GROUP_DEVICE);
        svc_test::WaitForEvents(30000);
        Drain();
        burst.Add(MsSince(t));
        // The rebuild the burst asked for, once.
        bench::RunFor(1500);
        longest.Add(App()->Longest());
    }

    // ---- CPU per playing pane of the page
    const double dPageCpu = cpuPerPane(nSeconds);

    std::printf("live page: %d panes playing\n", nPlaying);
    printRow("opening the page (new, show, InitPage)", open, true);
    printRow("opening: longest GUI stretch until the tree is in", openLongest, true);
    printRow("layout 64 -> 1 (SetPaneLayout returns)", to1, true);
    printRow("layout 1 -> 64 (SetPaneLayout returns)", to64, true);
    printRow("10,000 channel notices: until handled", burst, false);
    printRow("10,000 channel notices: longest GUI stretch", longest, true);
    std::printf("CPU per playing pane: page %.2f %%, bare grid %.2f %% of one core (ratio %.2f, within 10 %%: %s)\n",
                dPageCpu, dGridCpu, dGridCpu > 0 ? dPageCpu / dGridCpu : 0,
                dGridCpu > 0 && dPageCpu <= dGridCpu * 1.1 ? "yes" : "no");
    pGrid->CloseAllPanes();
    bench::RunFor(300);
    return 0;
}
