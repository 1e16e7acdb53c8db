// Frames drawn per second for 64 live sessions at once, each drawn into its
// own native surface, and the CPU share per session, with the picture's
// crossing element off (the baseline) and on; then the same through a
// pane grid of 64 panes, and how long a layout switch of that grid keeps the
// caller. Run it under the offscreen platform or under xvfb-run; it prints
// its figures.
//
//   bench_video [seconds]

#include "bench_demo_site.h"

#include "svc/video/frame_painter.h"
#include "svc/video/video_testseam.h"
#include "video/layout_manager.h"
#include "video/screen_ids.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

class Pane : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::black); }
};


// The run's name: the baseline without the element crossing the picture, or with it.
const char* sceneName(bool moving)
{
    return moving ? "moving scene" : "baseline, still scene";
}

// Frames drawn, wall seconds and process CPU seconds over a run of the
// event loop.
struct FrameRun
{
    qint64 frames = 0;
    double elapsed = 0;
    double cpu = 0;
};

FrameRun measureFrames(int seconds)
{
    const qint64 frames0 = svc_test::FramesDrawn();
    const double cpu0 = bench::CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    bench::RunFor(seconds * 1000);
    FrameRun run;
    run.elapsed = wall.elapsed() / 1000.0;
    run.cpu = bench::CpuSeconds() - cpu0;
    run.frames = svc_test::FramesDrawn() - frames0;
    return run;
}

// One grid of 64 panes (layout 20) playing live channels: frames per second
// in all and per pane, process CPU, and the time layout switches take to
// return to the caller.
int runGrid(const std::vector<CHN_ID>& channels, int seconds)
{
    QWidget page;
    page.resize(1920, 1080);
    VideoManager* grid = new VideoManager(&page);
    grid->resize(page.size());
    grid->Init(ScreenId::kLive1, true, 0);
    page.show();
    grid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(20));
    bench::RunFor(300);
    for (int i = 0; i < 64; ++i)
        grid->GetPane(i)->PlayLive(channels[i % channels.size()], 1);
    QElapsedTimer waitPlay;
    waitPlay.start();
    int playing = 0;
    while (waitPlay.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        playing = 0;
        for (int i = 0; i < 64; ++i)
            playing += grid->GetPane(i)->GetPlayStatus().nPlayType == PLAYTYPE_LIVE ? 1 : 0;
        if (playing == 64)
            break;
    }
    bench::RunFor(500);

    const FrameRun run = measureFrames(seconds);
    const qint64 frames = run.frames;
    const double elapsed = run.elapsed;
    const double cpu = run.cpu;
    std::printf("grid of 64 panes (layout 20): %d panes playing after %.1f s\n", playing,
                waitPlay.elapsed() / 1000.0);
    std::printf("grid frames drawn: %lld in %.2f s = %.1f frames/s in all, %.1f frames/s per pane\n",
                static_cast<long long>(frames), elapsed, frames / elapsed, frames / elapsed / 64);
    std::printf("grid process CPU: %.1f %% of one core; per pane %.2f %% of one core\n", 100.0 * cpu / elapsed,
                100.0 * cpu / elapsed / 64);

    // Layout switches with every pane playing: time until SetPaneLayout
    // returns (the grid's own work, the service calls and the stream
    // requests it queues), events in between.
    const int order[] = {3, 20, 15, 11, 20, 0, 17, 18, 19, 20, 3, 20};
    std::vector<double> times;
    for (int layout : order) {
        QElapsedTimer t;
        t.start();
        grid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        times.push_back(t.nsecsElapsed() / 1e6);
        bench::RunFor(300);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("layout switch 20 -> 3 -> 20, 15, 11, 20, 0, 17, 18, 19, 20, 3, 20: median %.2f ms, max %.2f ms "
                "(%zu switches)\n",
                sorted[sorted.size() / 2], sorted.back(), sorted.size());

    // The same switches through the layout engine alone (placing, showing
    // and hiding the panes, no service calls), for comparison.
    std::vector<double> engine;
    for (int layout : order) {
        QElapsedTimer t;
        t.start();
        grid->GetLayoutManager()->SetLayout(layout, true);
        engine.push_back(t.nsecsElapsed() / 1e6);
        bench::RunFor(300);
    }
    std::sort(engine.begin(), engine.end());
    std::printf("the same switches in the layout engine alone: median %.2f ms, max %.2f ms\n",
                engine[engine.size() / 2], engine.back());

    QElapsedTimer closing;
    closing.start();
    delete grid;
    std::printf("grid teardown (64 playing panes): %.1f ms\n", closing.nsecsElapsed() / 1e6);
    return playing;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const int sessions = 64;

    QTemporaryDir dir;
    if (!bench::StartService(dir.path())) {
        std::fprintf(stderr, "service start failed\n");
        return 1;
    }
    CServiceManager* svc = CServiceManager::GetInstance();

    // Baseline in the same run: picture generation alone, no surfaces,
    // without and with the element that crosses the picture.
    for (bool moving : {false, true}) {
        CFramePainter::SetMovingScene(moving);
        const char* scene = sceneName(moving);
        CFrameState state;
        state.strName = QStringLiteral("Channel");
        state.strMode = QStringLiteral("LIVE");
        state.resolution = QSize(1920, 1080);
        QElapsedTimer t;
        t.start();
        int n = 0;
        while (t.elapsed() < 1000) {
            state.lChnId = n;
            state.nPictureMs = QDateTime::currentMSecsSinceEpoch();
            const QImage image = CFramePainter::Picture(state, QSize(240, 135));
            n += image.isNull() ? 0 : 1;
        }
        std::printf("picture generation alone (240x135), %s: %.0f pictures/s on one thread\n",
                    scene, n * 1000.0 / t.elapsed());
    }

    // 64 panes in an 8 x 8 grid, 240 x 135 each, each with a live session.
    std::vector<std::unique_ptr<Pane>> panes;
    // Online video channels of the demo site, used in turn.
    const std::vector<CHN_ID> channels = bench::OnlineChannels(svc);
    if (channels.empty()) {
        std::fprintf(stderr, "no online channel\n");
        return 1;
    }
    int played = 0;
    for (int i = 0; i < sessions; ++i) {
        panes.emplace_back(new Pane);
        Pane* pane = panes.back().get();
        pane->setGeometry((i % 8) * 240, (i / 8) * 135, 240, 135);
        pane->show();
    }
    bench::RunFor(300);
    for (int i = 0; i < sessions; ++i) {
        void* hwnd = reinterpret_cast<void*>(panes[i]->winId());
        played += svc->AvPlayLive(channels[i % channels.size()], hwnd, 1) == SVC_OK ? 1 : 0;
    }
    bench::RunFor(500);   // surfaces attached, first frames drawn

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("sessions playing: %d of %d\n", played, sessions);
    // The same sessions without the crossing element first (the baseline),
    // then with it.
    double perSession[2] = {0, 0};
    for (bool moving : {false, true}) {
        CFramePainter::SetMovingScene(moving);
        const char* scene = sceneName(moving);
        const FrameRun run = measureFrames(seconds);
        const qint64 frames = run.frames;
        const double elapsed = run.elapsed;
        const double cpu = run.cpu;
        perSession[moving ? 1 : 0] = 100.0 * cpu / elapsed / sessions;
        std::printf("%s: frames drawn: %lld in %.2f s = %.1f frames/s in all, %.1f frames/s per session"
                    " (target 25)\n",
                    scene, static_cast<long long>(frames), elapsed,
                    frames / elapsed, frames / elapsed / sessions);
        std::printf("%s: process CPU: %.2f s = %.1f %% of one core; per session %.2f %% of one core\n",
                    scene, cpu, 100.0 * cpu / elapsed,
                    perSession[moving ? 1 : 0]);
    }
    std::printf("per session, moving / still: %.2f (target: at most 1.3 %% of one core per session)\n",
                perSession[0] > 0 ? perSession[1] / perSession[0] : 0.0);

    for (int i = 0; i < sessions; ++i)
        svc->AvStopPlay(reinterpret_cast<void*>(panes[i]->winId()));
    panes.clear();
    svc_test::ResetVideo();

    const int gridPlaying = runGrid(channels, seconds);
    svc_test::ResetVideo();
    CServiceManager::DelInstance();
    return played == sessions && gridPlaying == 64 ? 0 : 2;
}
