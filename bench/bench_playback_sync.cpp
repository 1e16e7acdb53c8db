// The playback page with 16 panes in synchronised playback at x8 over a
// simulated hour (the library's clock advanced second by second, each
// second one tick of the timeline's clock): the largest drift between the
// panes' media positions, against the same 16 panes started together at x8
// without the sync clock; the share of the process CPU spent in the
// timeline's clock ticks; and how long a seek by a click on the timeline
// keeps the caller, against a click with sync off on an idle page.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
//   bench_playback_sync [simulated seconds]

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "playback/page/playback_form.h"
#include "playback/page/playback_videomanager.h"
#include "playback/playback_playctrl.h"
#include "playback/playbacktimelineform.h"
#include "playback/timelineview.h"
#include "playback/timelineviewheader.h"
#include "svc/video_testseam.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

double ThreadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Panes that play back a recording holding the reference time, and the
// spread of their media positions.
struct Spread
{
    int nPlaying = 0;
    qint64 nSpreadMs = 0;
};

bool Recorded(VideoPlaybackMgr* m, N_TIME_T lRef)
{
    const QDate oDate = QDateTime::fromSecsSinceEpoch(lRef).date();
    const auto mapDay = m->GetRecordCache().value(oDate);
    const RECORD_LIST lst = mapDay.value(RECORD_SRC_DEVICE);
    // Away from the ends of a run, where a pane legitimately moves on.
    return std::any_of(lst.begin(), lst.end(), [lRef](const CRecordBean& r) {
        return r.nStartTime + 30 <= lRef && lRef + 30 <= r.nEndTime;
    });
}

Spread MeasureSpread(PlayBackForm* pPage, N_TIME_T lRef)
{
    Spread o;
    qint64 nMin = 0;
    qint64 nMax = 0;
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        VideoPlay* pPane = pPage->Pane(i);
        if (pPane->GetStatusBean()->GetPlayStatus().nPlayType != PLAYTYPE_RECORD
            || !Recorded(pPane->GetPlaybackMgr(), lRef))
            continue;
        const qint64 nMs = svc_test::SessionMediaMs(pPane->GetHwnd());
        if (nMs <= 0)
            continue;
        nMin = o.nPlaying ? qMin(nMin, nMs) : nMs;
        nMax = o.nPlaying ? qMax(nMax, nMs) : nMs;
        ++o.nPlaying;
    }
    o.nSpreadMs = nMax - nMin;
    return o;
}

bool WaitPlaying(PlayBackForm* pPage, int nCount)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        int n = 0;
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i)
            n += pPage->Pane(i)->GetStatusBean()->GetPlayStatus().nPlayType == PLAYTYPE_RECORD ? 1 : 0;
        if (n >= nCount)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

// Clicks the device row of the timeline at the x of a time; ms the click
// kept the caller. pClicked: the instant clicked.
double ClickAt(PlayBackForm* pPage, N_TIME_T lTime, N_TIME_T* pClicked = nullptr)
{
    TimelineView* pView = pPage->Timeline()->GetTimelineView();
    TimeLineViewHeader* pHeader = pView->GetHeader();
    const QRect rc = pView->visualRect(pView->model()->index(1, 0));
    const double dFraction = double(lTime - pHeader->GetVisibleStart()) / pHeader->GetShowTime();
    const QPoint pt(rc.left() + int(rc.width() * dFraction), rc.center().y());
    QElapsedTimer t;
    t.start();
    QMouseEvent oPress(QEvent::MouseButtonPress, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QMouseEvent oRelease(QEvent::MouseButtonRelease, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pView->viewport(), &oPress);
    QCoreApplication::sendEvent(pView->viewport(), &oRelease);
    const double dMs = bench::MsSince(t);
    if (pClicked)
        *pClicked = pHeader->GetHoverTime();
    return dMs;
}

// Runs nSeconds simulated seconds: the library's clock moves one second and,
// with bTicks, the timeline's clock ticks once. Returns the largest spread
// and adds the CPU of the ticks to dTickCpu.
qint64 RunSimulated(PlayBackForm* pPage, N_TIME_T lFrom, int nSeconds, bool bTicks, double& dTickCpu, int& nPlaying,
                    bench::Figures& oSpreads)
{
    qint64 nWorst = 0;
    nPlaying = 0;
    for (int s = 0; s < nSeconds; ++s) {
        svc_test::AdvanceClock(1000);
        if (bTicks) {
            const double d0 = ThreadCpuSeconds();
            pPage->Timeline()->OnSyncTimeOut();
            dTickCpu += ThreadCpuSeconds() - d0;
        }
        bench::Drain();
        const Spread o = MeasureSpread(pPage, lFrom + 8 * (s + 1));
        nPlaying = qMax(nPlaying, o.nPlaying);
        nWorst = qMax(nWorst, o.nSpreadMs);
        oSpreads.Add(double(o.nSpreadMs));
    }
    return nWorst;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::BenchApp app(argc, argv);
    const int nSeconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 3600;
    QTemporaryDir dir;
    if (!dir.isValid() || !bench::StartService(dir.path())) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Both clocks at noon of a fixed day; the day before is fully recorded.
    const QDate oToday(2026, 3, 10);
    const N_TIME_T lNow = QDateTime(oToday, QTime(12, 0)).toSecsSinceEpoch();
    svc_test::SetClock([lNow] { return lNow; });
    svc_test::UseManualClock(lNow);

    std::vector<CHN_ID> vecChn = bench::OnlineChannels(pSvc);
    if (vecChn.size() < 16) {
        std::fprintf(stderr, "the demo site has %d online cameras, 16 needed\n", int(vecChn.size()));
        return 1;
    }
    vecChn.resize(16);
    QList<CHN_ID> lstIds(vecChn.begin(), vecChn.end());

    auto pPage = std::make_unique<PlayBackForm>(1);
    pPage->resize(1600, 900);
    pPage->show();
    bench::RunFor(300);
    // 16 panes, yesterday (the timeline's calendar day).
    const QDate oDay = oToday.addDays(-1);
    pPage->VideoGrid()->SetPaneLayoutByNum(16);
    for (int i = 0; i < 16; ++i) {
        VideoPlaybackMgr* m = pPage->PaneMgr(i);
        m->SetSync(false);
        m->SearchAndPlayback(lstIds.at(i), RECORD_SRC_DEVICE, 20, oDay);
    }
    if (!WaitPlaying(pPage.get(), 8)) {
        std::fprintf(stderr, "the panes did not play\n");
        return 1;
    }
    pPage->Timeline()->SetDate(oDay);
    const N_TIME_T lStart = QDateTime(oDay, QTime(9, 0)).toSecsSinceEpoch();

    // Sync at x8 from a click on the timeline.
    pPage->OnSyncPlay(true);
    pPage->OnChangeSpeed(PLAYBACK_SPEED_E(6));
    N_TIME_T lClicked = lStart;
    pPage->Timeline()->SetDate(oDay);
    ClickAt(pPage.get(), lStart, &lClicked);
    std::printf("sync started at %s (asked %s)\n", qPrintable(QDateTime::fromSecsSinceEpoch(lClicked).toString()),
                qPrintable(QDateTime::fromSecsSinceEpoch(lStart).toString()));
    WaitPlaying(pPage.get(), 8);
    double dTickCpu = 0;
    int nSyncPlaying = 0;
    const double dCpu0 = bench::CpuSeconds();
    bench::Figures oSyncSpreads;
    const qint64 nSyncSpread = RunSimulated(pPage.get(), lClicked, nSeconds, true, dTickCpu, nSyncPlaying, oSyncSpreads);
    const double dCpu = bench::CpuSeconds() - dCpu0;

    // Seeks by click, sync on (16 panes) and off on an idle page.
    bench::Figures oSeek;
    for (int i = 0; i < 20; ++i) {
        oSeek.Add(ClickAt(pPage.get(), lStart + 600 * (i + 1)));
        bench::Drain();
    }
    // Baseline: sync off, the 16 panes started together at x8, no clock.
    pPage->OnSyncPlay(false);
    for (int i = 0; i < 16; ++i) {
        pPage->PaneMgr(i)->SetSync(false);
        pPage->PaneMgr(i)->PlayRecord(lStart, RECORD_SRC_DEVICE, 6, false, true, false);
    }
    WaitPlaying(pPage.get(), 8);
    double dUnused = 0;
    int nBasePlaying = 0;
    const double dBaseCpu0 = bench::CpuSeconds();
    bench::Figures oBaseSpreads;
    const qint64 nBaseSpread = RunSimulated(pPage.get(), lStart, nSeconds, false, dUnused, nBasePlaying, oBaseSpreads);
    const double dBaseCpu = bench::CpuSeconds() - dBaseCpu0;

    pPage->OnCloseAll();
    bench::Drain();
    bench::Figures oIdle;
    for (int i = 0; i < 20; ++i) {
        oIdle.Add(ClickAt(pPage.get(), lStart + 600 * (i + 1)));
        bench::Drain();
    }

    std::printf("16 panes, x8, %d simulated seconds\n", nSeconds);
    const auto nOver = std::count_if(oSyncSpreads.values.begin(), oSyncSpreads.values.end(),
                                     [](double d) { return d > 40; });
    std::printf("  drift between panes with footage, sync clock: largest %lld ms, median %.0f ms (up to %d panes), "
                "%d of %d seconds above one frame interval\n",
                nSyncSpread, oSyncSpreads.Median(), nSyncPlaying, int(nOver), int(oSyncSpreads.values.size()));
    std::printf("  drift between panes with footage, no clock:   largest %lld ms, median %.0f ms (up to %d panes, "
                "baseline)\n",
                nBaseSpread, oBaseSpreads.Median(), nBasePlaying);
    std::printf("  one frame interval at 25 fps:             40 ms\n");
    std::printf("  timeline clock ticks: %.3f s CPU of %.3f s process CPU (%.2f %%); baseline run %.3f s\n", dTickCpu,
                dCpu, dCpu > 0 ? 100.0 * dTickCpu / dCpu : 0.0, dBaseCpu);
    std::printf("  seek by click, sync on, 16 panes: median %.2f ms, worst %.2f ms (target < 100 ms)\n", oSeek.Median(),
                oSeek.Worst());
    std::printf("  click, sync off, idle page:       median %.2f ms, worst %.2f ms (baseline)\n", oIdle.Median(),
                oIdle.Worst());
    pPage.reset();
    svc_test::UseRealClock();
    svc_test::SetClock(nullptr);
    CServiceManager::DelInstance();
    return 0;
}
