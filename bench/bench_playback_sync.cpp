// The playback page with 16 panes in synchronised playback at x8 over a
// simulated hour (the video clock advanced second by second, the timeline's
// sync clock on the same clock, ticking once a simulated second): the spread
// of the media positions of the panes with footage and the largest
// deviation of a pane from the master clock, against the former rule run in
// the same process (a clock counting its ticks, a check every fifth tick
// with a tolerance of five times the speed, panes ahead paused, panes behind
// moved to the whole second); the share of the process CPU spent in the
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
#include "video/timeline/playbacktimelineform.h"
#include "video/timeline/timelineview.h"
#include "video/timeline/timelineviewheader.h"
#include "svc/commonutil.h"
#include "svc/video/video_testseam.h"
#include "video/sync_clock.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "video/video_background.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

double ThreadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Panes that play back a recording holding the master's time: the spread
// of their media positions and the largest distance of one from the master.
struct Spread
{
    int nPlaying = 0;
    qint64 nSpreadMs = 0;
    qint64 nOffMasterMs = 0;
};

bool Recorded(VideoPlaybackMgr* m, N_TIME_T lRef)
{
    const QDate oDate = QDateTime::fromSecsSinceEpoch(lRef).date();
    const auto mapDay = m->GetRecordCache().value(oDate);
    const RECORD_LIST lst = mapDay.value(RECORD_SRC_DEVICE);
    // Away from the ends of a run, where a pane legitimately moves on; a
    // smart search's segment is no run a pane plays.
    return std::any_of(lst.begin(), lst.end(), [lRef](const CRecordBean& r) {
        return r.nRecordType != RECORD_TYPE_SMART && r.nStartTime + 30 <= lRef && lRef + 30 <= r.nEndTime;
    });
}

Spread MeasureSpread(PlayBackForm* pPage, qint64 nMasterMs)
{
    Spread o;
    qint64 nMin = 0;
    qint64 nMax = 0;
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        VideoPlay* pPane = pPage->Pane(i);
        if (pPane->GetStatusBean()->GetPlayStatus().nPlayType != PLAYTYPE_RECORD
            || !Recorded(pPane->GetPlaybackMgr(), nMasterMs / 1000))
            continue;
        const qint64 nMs = svc_test::SessionMediaMs(pPane->GetHwnd());
        if (nMs <= 0)
            continue;
        nMin = o.nPlaying ? qMin(nMin, nMs) : nMs;
        nMax = o.nPlaying ? qMax(nMax, nMs) : nMs;
        o.nOffMasterMs = qMax(o.nOffMasterMs, qint64(std::llabs(nMs - nMasterMs)));
        ++o.nPlaying;
    }
    o.nSpreadMs = nMax - nMin;
    return o;
}

// The former rule, for the baseline: the clock adds the speed's factor at
// every tick and every fifth tick checks the panes with a tolerance of five
// times the factor, to the whole second; a pane ahead is paused, one behind
// is moved and set to the speed, one without a session in its span plays
// from the clock's time. The checks the pane workers made run here.
class FormerSyncClock
{
public:
    FormerSyncClock(N_TIME_T lStart, int nSpeed)
        : m_dTime(double(lStart))
        , m_nSpeed(nSpeed)
    {
    }

    qint64 TimeMs() const { return qint64(m_dTime) * 1000; }

    void Tick(PlayBackForm* pPage)
    {
        const double dFactor = CCommonUtil::GetPlaybackSpeedMagnification(m_nSpeed);
        m_dTime += dFactor;
        if (m_nCount % 5 != 0) {
            ++m_nCount;
            return;
        }
        m_nCount = 1;
        const N_TIME_T lRef = N_TIME_T(m_dTime);
        const N_TIME_T lTolerance = N_TIME_T(std::fabs(dFactor * 5));
        CServiceManager* pSvc = CServiceManager::GetInstance();
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            VideoPlay* pPane = pPage->Pane(i);
            VideoPlaybackMgr* m = pPane->GetPlaybackMgr();
            if (m->GetChannel() <= 0)
                continue;
            const CPlayStatusBean& oStatus = pPane->GetStatusBean()->GetPlayStatus();
            N_TIME_T lTime = 0;
            const bool bSession = oStatus.nPlayType >= PLAYTYPE_FILE && oStatus.nPlayType <= PLAYTYPE_RECORD_SPEED;
            if (bSession && pSvc->AvGetPlayTime(pPane->GetHwnd(), lTime) == 0 && oStatus.nBeginTime <= lTime
                && lTime <= oStatus.nEndTime) {
                if (lTime > lRef + lTolerance) {
                    pSvc->AvPausePlay(pPane->GetHwnd(), 1);
                } else if (lTime < lRef - lTolerance) {
                    pSvc->AvSetPlayTime(pPane->GetHwnd(), lRef);
                    pSvc->AvSpeedPlay(pPane->GetHwnd(), m_nSpeed);
                }
                continue;
            }
            m->PlayRecord(lRef, RECORD_SRC_DEVICE, m_nSpeed, false, false, false);
        }
    }

private:
    double m_dTime = 0;
    int m_nSpeed = PLAY_SPEED_NORMAL;
    int m_nCount = 1;
};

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

// What the panes show: per pane its session's media time and state and the
// page's play type.
std::vector<qint64> PaneState(PlayBackForm* pPage)
{
    std::vector<qint64> vec;
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        VideoPlay* pPane = pPage->Pane(i);
        CPlayStatusBean oSession;
        svc_test::SessionState(pPane->GetHwnd(), oSession);
        vec.insert(vec.end(), {svc_test::SessionMediaMs(pPane->GetHwnd()), qint64(oSession.nPlayType),
                               qint64(oSession.bPause), qint64(oSession.nSpeed), qint64(oSession.nBeginTime),
                               qint64(pPane->GetStatusBean()->GetPlayStatus().nPlayType)});
    }
    return vec;
}

// Lets every request queued so far be served: the engine's notices, the GUI
// thread's queue and the queues of the pane workers, round after round (a
// notice leads to a request, a request to a notice) until a round changes
// nothing. The workers serve on their own threads: without this a figure
// would read a pane whose requests are still queued, however much simulated
// time has passed.
void Settle(PlayBackForm* pPage)
{
    std::vector<qint64> vecBefore = PaneState(pPage);
    for (int nRound = 0; nRound < 20; ++nRound) {
        svc_test::WaitForPlayEvents();
        bench::Drain();
        auto pServed = std::make_shared<std::atomic<int>>(0);
        int nWorkers = 0;
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            if (VideoBackground* pWorker = pPage->Pane(i)->GetBackground()) {
                QMetaObject::invokeMethod(pWorker, [pServed] { ++*pServed; }, Qt::QueuedConnection);
                ++nWorkers;
            }
        }
        QElapsedTimer t;
        t.start();
        while (*pServed < nWorkers && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        svc_test::WaitForPlayEvents();
        bench::Drain();
        std::vector<qint64> vecAfter = PaneState(pPage);
        if (nRound > 0 && vecAfter == vecBefore)
            return;
        vecBefore.swap(vecAfter);
    }
}

// Waits until no pane plays from before lTime (the requests were served).
void WaitPlayingFrom(PlayBackForm* pPage, N_TIME_T lTime)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        bool bAll = true;
        for (int i = 0; i < VideoManager::kPlaybackPanes && bAll; ++i) {
            const qint64 nMs = svc_test::SessionMediaMs(pPage->Pane(i)->GetHwnd());
            bAll = nMs < 0 || nMs >= lTime * 1000;
        }
        if (bAll)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// What one run of simulated seconds gave.
struct RunFigures
{
    bench::Figures oSpreads;    // per second, ms
    qint64 nWorstSpread = 0;
    qint64 nWorstOffMaster = 0;
    qint64 nWorstBeforeTick = 0;    // worst spread just before a tick
    int nPlaying = 0;
    int nOverFrame = 0;         // seconds with a spread above one frame interval
    double dTickCpu = 0;        // CPU of the clock's ticks on the GUI thread
    double dCpu = 0;            // process CPU of the run
};

// Runs nSeconds simulated seconds: the video clock moves one second, the
// clock ticks once (fnTick, timed) and the spread is taken against the
// master's time (fnMaster).
RunFigures RunSimulated(PlayBackForm* pPage, int nSeconds, const std::function<void()>& fnTick,
                        const std::function<qint64()>& fnMaster)
{
    RunFigures o;
    const double dCpu0 = bench::CpuSeconds();
    for (int s = 0; s < nSeconds; ++s) {
        svc_test::AdvanceClock(1000);
        // Also just before the tick: what a second without a check left.
        Settle(pPage);
        const Spread oBefore = MeasureSpread(pPage, fnMaster());
        o.nWorstBeforeTick = qMax(o.nWorstBeforeTick, oBefore.nSpreadMs);
        const double d0 = ThreadCpuSeconds();
        fnTick();
        o.dTickCpu += ThreadCpuSeconds() - d0;
        Settle(pPage);
        const Spread oSpread = MeasureSpread(pPage, fnMaster());
        o.nPlaying = qMax(o.nPlaying, oSpread.nPlaying);
        o.nWorstSpread = qMax(o.nWorstSpread, oSpread.nSpreadMs);
        o.nWorstOffMaster = qMax(o.nWorstOffMaster, oSpread.nOffMasterMs);
        o.nOverFrame += oSpread.nSpreadMs > SyncClock::kFrameIntervalMs ? 1 : 0;
        o.oSpreads.Add(double(oSpread.nSpreadMs));
    }
    o.dCpu = bench::CpuSeconds() - dCpu0;
    return o;
}

void PrintRun(const char* szName, const RunFigures& o, int nSeconds)
{
    std::printf("  %s: spread median %.0f ms, worst %lld ms (%lld ms just before a tick); farthest pane from the "
                "master %lld ms;\n    %d of %d seconds above one frame interval (up to %d panes with footage)\n",
                szName, o.oSpreads.Median(), o.nWorstSpread, o.nWorstBeforeTick, o.nWorstOffMaster, o.nOverFrame,
                nSeconds, o.nPlaying);
}

double Ratio(double dNew, double dOld)
{
    return dOld > 0 ? dNew / dOld : 0;
}

// The 16 panes search the day and play it on their own (a pane that ran out
// of recordings may have lost its channel).
bool StartPanes(PlayBackForm* pPage, const QList<CHN_ID>& lstIds, const QDate& oDay)
{
    for (int i = 0; i < lstIds.size(); ++i) {
        VideoPlaybackMgr* m = pPage->PaneMgr(i);
        m->SetSync(false);
        m->SearchAndPlayback(lstIds.at(i), RECORD_SRC_DEVICE, 20, oDay);
    }
    // Served first: panes still playing an earlier run would count.
    Settle(pPage);
    return WaitPlaying(pPage, 8);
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
    // The sync clock runs on the video clock.
    const QDate oToday(2026, 3, 10);
    const N_TIME_T lNow = QDateTime(oToday, QTime(12, 0)).toSecsSinceEpoch();
    svc_test::SetClock([lNow] { return lNow; });
    svc_test::UseManualClock(lNow);
    SyncClock::SetTimeSource([] { return svc_test::ClockMs(); });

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
    if (!StartPanes(pPage.get(), lstIds, oDay)) {
        std::fprintf(stderr, "the panes did not play\n");
        return 1;
    }
    pPage->Timeline()->SetDate(oDay);
    const N_TIME_T lStart = QDateTime(oDay, QTime(9, 0)).toSecsSinceEpoch();
    const int nSpeed = 6;   // x8
    N_TIME_T lClicked = lStart;
    pPage->Timeline()->SetDate(oDay);
    ClickAt(pPage.get(), lStart, &lClicked);

    // Baseline: the former rule from the clicked time, started as the page
    // started it (every pane stopped, then played from the time in sync
    // mode, where a pane without a run stops); the page's own sync off.
    for (int i = 0; i < 16; ++i) {
        pPage->Pane(i)->StopPlay();
        pPage->PaneMgr(i)->SetSync(true);
        pPage->PaneMgr(i)->PlayRecord(lClicked, RECORD_SRC_DEVICE, nSpeed, false, false, false);
    }
    WaitPlayingFrom(pPage.get(), lClicked);
    Settle(pPage.get());
    FormerSyncClock oFormer(lClicked, nSpeed);
    PlayBackForm* pRaw = pPage.get();
    const RunFigures oBase = RunSimulated(
        pRaw, nSeconds, [&oFormer, pRaw] { oFormer.Tick(pRaw); }, [&oFormer] { return oFormer.TimeMs(); });

    // Sync at x8 from a click on the same time.
    if (!StartPanes(pRaw, lstIds, oDay)) {
        std::fprintf(stderr, "the panes did not play again\n");
        return 1;
    }
    pPage->OnSyncPlay(true);
    pPage->OnChangeSpeed(PLAYBACK_SPEED_E(nSpeed));
    pPage->Timeline()->SetDate(oDay);
    ClickAt(pRaw, lStart, &lClicked);
    std::printf("sync started at %s (asked %s)\n", qPrintable(QDateTime::fromSecsSinceEpoch(lClicked).toString()),
                qPrintable(QDateTime::fromSecsSinceEpoch(lStart).toString()));
    Settle(pRaw);
    WaitPlaying(pRaw, 8);
    PlayBackTimelineForm* pTimeline = pPage->Timeline();
    const RunFigures oSync = RunSimulated(
        pRaw, nSeconds, [pTimeline] { pTimeline->OnSyncTimeOut(); },
        [pTimeline] { return pTimeline->GetSyncPoint().MediaAt(svc_test::ClockMs()); });

    // Seeks by click, sync on (16 panes) and off on an idle page; the timeline
    // shows a pane that still holds its channel.
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        if (pPage->PaneMgr(i)->GetChannel() > 0) {
            pPage->VideoGrid()->SetSelPane(i);
            break;
        }
    }
    pPage->Timeline()->SetDate(oDay);
    bench::Drain();
    int nSeeks = 0;
    QObject::connect(pTimeline, &PlayBackTimelineForm::playSyncRecord, pTimeline, [&nSeeks] { ++nSeeks; });
    bench::Figures oSeek;
    for (int i = 0; i < 20; ++i) {
        oSeek.Add(ClickAt(pRaw, lStart + 600 * (i + 1)));
        bench::Drain();
    }
    const int nSeeksSync = nSeeks;
    pPage->OnCloseAll();
    pPage->OnSyncPlay(false);
    bench::Drain();
    bench::Figures oIdle;
    for (int i = 0; i < 20; ++i) {
        oIdle.Add(ClickAt(pRaw, lStart + 600 * (i + 1)));
        bench::Drain();
    }

    std::printf("16 panes, x%g, %d simulated seconds; one frame interval at 25 fps: %d ms\n",
                CCommonUtil::GetPlaybackSpeedMagnification(nSpeed), nSeconds, int(SyncClock::kFrameIntervalMs));
    PrintRun("master clock, every tick", oSync, nSeconds);
    PrintRun("former rule (baseline) ", oBase, nSeconds);
    std::printf("  ratio to the baseline: worst spread %.4f, median spread %.4f, seconds above a frame %.4f\n",
                Ratio(double(oSync.nWorstSpread), double(oBase.nWorstSpread)),
                Ratio(oSync.oSpreads.Median(), oBase.oSpreads.Median()),
                Ratio(double(oSync.nOverFrame), double(oBase.nOverFrame)));
    std::printf("  timeline clock ticks: %.3f s CPU of %.3f s process CPU (%.2f %%), %.3f ms a tick (%.3f %% of one "
                "core at a tick a second);\n    baseline's ticks %.3f s of %.3f s (%.2f %%, its worker checks counted "
                "there too), %.3f ms a tick; ratio of tick CPU %.2f\n",
                oSync.dTickCpu, oSync.dCpu, oSync.dCpu > 0 ? 100.0 * oSync.dTickCpu / oSync.dCpu : 0.0,
                1000.0 * oSync.dTickCpu / nSeconds, 100.0 * oSync.dTickCpu / nSeconds, oBase.dTickCpu, oBase.dCpu,
                oBase.dCpu > 0 ? 100.0 * oBase.dTickCpu / oBase.dCpu : 0.0, 1000.0 * oBase.dTickCpu / nSeconds,
                Ratio(oSync.dTickCpu, oBase.dTickCpu));
    std::printf("  seek by click, sync on, 16 panes: median %.2f ms, worst %.2f ms (target < 100 ms; %d of 20 seeks "
                "restarted the clock)\n",
                oSeek.Median(), oSeek.Worst(), nSeeksSync);
    std::printf("  click, sync off, idle page:       median %.2f ms, worst %.2f ms (baseline; ratio of medians %.1f)\n",
                oIdle.Median(), oIdle.Worst(), Ratio(oSeek.Median(), oIdle.Median()));
    pPage.reset();
    SyncClock::SetTimeSource(nullptr);
    svc_test::UseRealClock();
    svc_test::SetClock(nullptr);
    CServiceManager::DelInstance();
    return 0;
}
