// The task window following 100 download tasks that report progress every
// 100 ms from the service's thread: the time of one coalesced refresh of the
// table (all notices of a round handled, then one repaint), the longest GUI
// event, and the GUI thread's CPU share; against the same rounds repainting
// after every single notice.

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "playback/task/task_window.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QThread>

#include <thread>
#include <cstdio>
#include <ctime>

namespace {

const int kTasks = 100;
const int kRounds = 40;
const int kPeriodMs = 100;

double ThreadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the event loop, sleeping while nothing comes, for ms milliseconds.
void IdleFor(int ms)
{
    QEventLoop oLoop;
    QTimer::singleShot(ms, &oLoop, &QEventLoop::quit);
    oLoop.exec();
}

CDownloadTaskBean Task(int nId, int nState, int nProgress)
{
    CDownloadTaskBean oTask;
    oTask.nTaskId = nId;
    oTask.nState = nState;
    oTask.nProgress = nProgress;
    oTask.lChnId = MakeChnId(1 + nId % 8, 101 + nId % 5);
    oTask.nStartTime = 1765353600 + nId * 60;
    oTask.nEndTime = oTask.nStartTime + 600;
    oTask.strSavePath = "/tmp/downloads/";
    oTask.strFileName = QStringLiteral("%1_clip_%2.ts").arg(oTask.lChnId).arg(nId).toStdString();
    return oTask;
}

void Notify(TaskWindow& oWnd, int nId, int nState, int nProgress)
{
    CDownloadTaskBean oTask = Task(nId, nState, nProgress);
    CEventBean oEvent(EVENT_TASK_PROGRESS, nId, reinterpret_cast<qint64>(&oTask), 1);
    oWnd.Update(&oEvent);
}

struct Result
{
    bench::Figures refresh;     // ms per round on the GUI thread
    double dCpuShare = 0;       // GUI thread CPU / wall time
    double dLongest = 0;        // longest single GUI event
};

// Rounds of progress reports: each round a thread of its own reports all
// tasks (as the service's thread does), the GUI thread handles the queued
// notices and paints; then the loop runs on until the next 100 ms tick.
// bEach: the table repaints after every notice.
Result Run(TaskWindow& oWnd, bool bEach)
{
    Result oResult;
    QObject oRepaint;
    if (bEach)
        QObject::connect(&oWnd, &TaskWindow::update_status, &oRepaint,
                         [&oWnd] { oWnd.DownloadTable()->viewport()->repaint(); });
    bench::App()->ResetLongest();
    const double dCpu0 = ThreadCpuSeconds();
    QElapsedTimer oWall;
    oWall.start();
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer oTick;
        oTick.start();
        std::thread oFeeder([&oWnd, r] {
            for (int i = 1; i <= kTasks; ++i)
                Notify(oWnd, i, DOWNLOAD_STATE_RUNNING, (r * 100 / kRounds + i) % 100);
        });
        oFeeder.join();
        QElapsedTimer t;
        t.start();
        // The notices, the coalesced repaint request and its paint.
        bench::Drain();
        oResult.refresh.Add(t.nsecsElapsed() / 1e6);
        if (oTick.elapsed() < kPeriodMs)
            IdleFor(int(kPeriodMs - oTick.elapsed()));
    }
    oResult.dCpuShare = (ThreadCpuSeconds() - dCpu0) / (oWall.nsecsElapsed() / 1e9);
    oResult.dLongest = bench::App()->Longest();
    return oResult;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    QTemporaryDir oDir;
    svc_test::SetSiteFile(QStringLiteral(WC_SOURCE_DIR "/svc/data/demo_site.json"));
    if (!oDir.isValid() || !bench::StartService(oDir.path())) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    TaskWindow oWnd;
    oWnd.resize(1176, 713);
    oWnd.show();
    for (int i = 1; i <= kTasks; ++i)
        Notify(oWnd, i, DOWNLOAD_STATE_WAITING, 0);
    bench::Drain();
    if (oWnd.Tasks().size() != kTasks) {
        std::fprintf(stderr, "expected %d rows, got %d\n", kTasks, int(oWnd.Tasks().size()));
        return 1;
    }

    // One round first, so that fonts and pictures are loaded before timing.
    for (int i = 1; i <= kTasks; ++i)
        Notify(oWnd, i, DOWNLOAD_STATE_RUNNING, 1);
    bench::Drain();
    const Result oCoalesced = Run(oWnd, false);
    const Result oEach = Run(oWnd, true);
    std::printf("task window, %d downloads reporting every %d ms, %d rounds\n", kTasks, kPeriodMs, kRounds);
    std::printf("  coalesced refresh per round: median %.2f ms, worst %.2f ms (longest GUI event %.2f ms)\n",
                oCoalesced.refresh.Median(), oCoalesced.refresh.Worst(), oCoalesced.dLongest);
    std::printf("  GUI thread CPU share: %.1f %%\n", oCoalesced.dCpuShare * 100);
    std::printf("  baseline, repaint per notice: median %.2f ms, worst %.2f ms, CPU share %.1f %%\n",
                oEach.refresh.Median(), oEach.refresh.Worst(), oEach.dCpuShare * 100);
    std::printf("  ratio coalesced / per notice: median %.3f, CPU %.3f\n",
                oCoalesced.refresh.Median() / qMax(1e-9, oEach.refresh.Median()),
                oCoalesced.dCpuShare / qMax(1e-9, oEach.dCpuShare));
    std::printf("  target: under 16 ms per refresh: %s\n", oCoalesced.refresh.Worst() < 16.0 ? "met" : "missed");
    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
