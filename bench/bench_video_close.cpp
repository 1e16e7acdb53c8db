// How long closing a grid of 64 playing panes keeps the caller when every
// pane's worker hangs in a slow call, against the same grid whose workers
// are idle (the baseline, measured in the same run). The grid waits at most
// VideoManager::CLOSE_WAIT_MS for its workers; the figures show what it
// costs on this machine. Run it under the offscreen platform or under
// xvfb-run; it prints its figures.
//
//   bench_video_close [rounds]

#include "bench_demo_site.h"

#include "svc/video/video_testseam.h"
#include "video/screen_ids.h"
#include "video/video_backthread.h"
#include "video/video_background.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

namespace {

const int kPanes = 64;

void spinEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One grid of 64 live panes closed; with hang, each pane's worker is held in
// a call until the grid is gone. Milliseconds the close kept the caller, -1
// when the panes did not play.
double closeGrid(const std::vector<CHN_ID>& channels, bool hang)
{
    std::unique_ptr<QWidget> page(new QWidget);
    page->resize(1280, 720);
    VideoManager* grid = new VideoManager(page.get());
    grid->resize(page->size());
    grid->Init(ScreenId::kLive1, true, 0);
    page->show();
    grid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(20));
    for (int i = 0; i < kPanes; ++i)
        grid->GetPane(i)->PlayLive(channels[i % channels.size()], 1);
    QElapsedTimer waitPlay;
    waitPlay.start();
    int playing = 0;
    while (playing < kPanes && waitPlay.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        playing = 0;
        for (int i = 0; i < kPanes; ++i)
            playing += grid->GetPane(i)->GetPlayStatus().nPlayType == PLAYTYPE_LIVE ? 1 : 0;
    }
    spinEvents(200);

    auto release = std::make_shared<QSemaphore>();
    std::vector<QPointer<QThread>> threads;
    for (int i = 0; i < kPanes; ++i) {
        VideoPlay* pane = grid->GetPane(i);
        threads.emplace_back(pane->GetBackThread());
        if (hang) {
            // Held until released below, at most a minute.
            QMetaObject::invokeMethod(
                pane->GetBackground(), [release]() { release->tryAcquire(1, 60000); }, Qt::QueuedConnection);
        }
    }
    QElapsedTimer closing;
    closing.start();
    page.reset();
    const double ms = closing.nsecsElapsed() / 1e6;
    release->release(kPanes);
    // Every worker ends once its call returned.
    QElapsedTimer waitEnd;
    waitEnd.start();
    for (const QPointer<QThread>& thread : threads) {
        while (thread && !thread->isFinished() && waitEnd.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    spinEvents(100);
    return playing == kPanes ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    if (!bench::StartService(dir.path())) {
        std::fprintf(stderr, "service start failed\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = bench::OnlineChannels(CServiceManager::GetInstance());
    if (channels.empty()) {
        std::fprintf(stderr, "no online channel\n");
        return 1;
    }

    std::vector<double> idle;
    std::vector<double> hanging;
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        const double a = closeGrid(channels, false);
        svc_test::ResetVideo();
        const double b = closeGrid(channels, true);
        svc_test::ResetVideo();
        ok = ok && a >= 0 && b >= 0;
        idle.push_back(a);
        hanging.push_back(b);
    }

    const double idleMs = median(idle);
    const double hangMs = median(hanging);
    std::printf("platform: %s, %d rounds\n", qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("close of 64 live panes, idle workers (baseline): median %.1f ms, max %.1f ms\n", idleMs,
                *std::max_element(idle.begin(), idle.end()));
    std::printf("close of 64 live panes, hanging workers: median %.1f ms, max %.1f ms (wait bound %d ms)\n", hangMs,
                *std::max_element(hanging.begin(), hanging.end()), int(VideoManager::CLOSE_WAIT_MS));
    std::printf("hanging / idle: %.1f x; hanging minus wait bound: %.1f ms\n", idleMs > 0 ? hangMs / idleMs : 0.0,
                hangMs - VideoManager::CLOSE_WAIT_MS);

    svc_test::ResetVideo();
    CServiceManager::DelInstance();
    return ok ? 0 : 2;
}
