// Closing video panes whose workers are stuck in a slow service call: a grid
// of 64 closes within a short bound, and once the calls return the workers
// and threads go away and no session outlives its pane.

#include "video/video_play.h"

#include "video/video_background.h"
#include "video/video_backthread.h"
#include "video/video_playbackmgr.h"

#include "video_svc_fixture.h"

#include "svc/video/video_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace video_test;

namespace {

// Holds workers inside a "slow connect" until released; releases on its own
// after a long limit so that a pane waiting without limit fails the test by
// time instead of hanging it.
class SlowConnect
{
public:
    explicit SlowConnect(int nLimitMs)
        : m_watchdog([this, nLimitMs] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_cv.wait_for(lock, std::chrono::milliseconds(nLimitMs), [this] { return m_bDone; }))
                m_bTimedOut = true;
            lock.unlock();
            m_oGate.release(1000);
        })
    {
    }
    ~SlowConnect()
    {
        Release();
        m_watchdog.join();
    }

    // Queues the slow call on the pane's worker: it waits for the release,
    // then opens a live session on the pane's window, as a connect that
    // finally succeeds would.
    void Block(VideoPlay* pPane, CHN_ID lChnId)
    {
        const N_HWND hWnd = pPane->GetHwnd();
        QMetaObject::invokeMethod(pPane->GetBackground(), [this, hWnd, lChnId] {
            m_oEntered.release();
            m_oGate.acquire();
            CServiceManager::GetInstance()->AvPlayLive(lChnId, hWnd, 1);
        }, Qt::QueuedConnection);
    }

    bool WaitEntered(int nCount) { return m_oEntered.tryAcquire(nCount, 10000); }

    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bDone)
                return;
            m_bDone = true;
        }
        m_cv.notify_all();
    }

    bool TimedOut()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bTimedOut;
    }

private:
    QSemaphore m_oEntered;
    QSemaphore m_oGate;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bDone = false;
    bool m_bTimedOut = false;
    std::thread m_watchdog;
};

bool HasSession(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    return svc_test::SessionState(hWnd, oStatus);
}

} // namespace

class tst_VideoPlayClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void gridOfBusyPanesClosesQuickly_data();
    void gridOfBusyPanesClosesQuickly();
    void idlePaneClosesCompletely();
    void beginCloseStopsNoticesAndSession();
    void answersQueuedToDeletedPaneGoWithIt();

private:
    SvcFixture m_oSvc;
};

void tst_VideoPlayClose::initTestCase()
{
    QVERIFY(m_oSvc.Start());
}

void tst_VideoPlayClose::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_VideoPlayClose::cleanup()
{
    svc_test::ResetVideo();
}

void tst_VideoPlayClose::gridOfBusyPanesClosesQuickly_data()
{
    QTest::addColumn<bool>("twoStep");
    QTest::addColumn<int>("boundMs");
    // BeginClose on all, WaitClosed on all, then delete: the grid's way.
    QTest::newRow("begin all, wait all") << true << 2500;
    // Plain deletes: each pane waits only briefly.
    QTest::newRow("destructor alone") << false << 6000;
}

void tst_VideoPlayClose::gridOfBusyPanesClosesQuickly()
{
    QFETCH(bool, twoStep);
    QFETCH(int, boundMs);
    const int nPanes = 64;

    QList<VideoPlay*> lstPane;
    QList<N_HWND> lstWnd;
    QList<QPointer<VideoBackground> > lstWorker;
    QList<QPointer<VideoBackThread> > lstThread;
    // A guard against a hang only: making 64 panes may take long under a
    // sanitizer on a loaded machine.
    SlowConnect oSlow(120000);
    for (int i = 0; i < nPanes; ++i)
    {
        VideoPlay* pPane = new VideoPlay(true, i, 0, nullptr, 4);
        lstPane << pPane;
        lstWnd << pPane->GetHwnd();
        lstWorker << pPane->GetBackground();
        lstThread << pPane->GetBackThread();
        oSlow.Block(pPane, DemoChannel());
    }
    QVERIFY(oSlow.WaitEntered(nPanes));

    QElapsedTimer oTime;
    oTime.start();
    if (twoStep)
    {
        for (VideoPlay* pPane : lstPane)
            pPane->BeginClose();
        for (VideoPlay* pPane : lstPane)
            QVERIFY(!pPane->WaitClosed(5));
    }
    qDeleteAll(lstPane);
    lstPane.clear();
    const qint64 nElapsed = oTime.elapsed();
    QVERIFY2(nElapsed < boundMs, qPrintable(QStringLiteral("closing took %1 ms").arg(nElapsed)));
    QVERIFY(!oSlow.TimedOut());

    // The calls return and open their sessions on the closed windows; each
    // finished worker stops its window again and goes away with its thread.
    oSlow.Release();
    for (int i = 0; i < nPanes; ++i)
    {
        QTRY_VERIFY_WITH_TIMEOUT(lstThread.at(i).isNull(), 10000);
        QVERIFY(lstWorker.at(i).isNull());
    }
    for (N_HWND hWnd : lstWnd)
        QVERIFY2(!HasSession(hWnd), "a session outlived its pane");
}

void tst_VideoPlayClose::idlePaneClosesCompletely()
{
    VideoPlay* pPane = new VideoPlay(true, 0, 0, nullptr, 4);
    const N_HWND hWnd = pPane->GetHwnd();
    pPane->PlayLive(DemoChannel(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(HasSession(hWnd), 5000);
    QPointer<VideoBackground> pWorker = pPane->GetBackground();
    svc_test::ClearCallJournal();
    pPane->BeginClose();
    QVERIFY(pPane->WaitClosed(5000));
    QVERIFY(pPane->GetBackThread()->isFinished());
    // Waiting again returns at once.
    QVERIFY(pPane->WaitClosed(0));
    delete pPane;
    QVERIFY(pWorker.isNull());
    QVERIFY(!HasSession(hWnd));
    // The library forgot the window.
    QVERIFY(svc_test::CallJournal().contains(QStringLiteral("DetachPlayCtrl %1").arg(reinterpret_cast<quintptr>(hWnd))));
}

void tst_VideoPlayClose::beginCloseStopsNoticesAndSession()
{
    std::unique_ptr<VideoPlay> pPane(new VideoPlay(true, 0, 0, nullptr, 4));
    pPane->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);
    pPane->BeginClose();
    QVERIFY(pPane->IsClosing());
    QVERIFY(!HasSession(pPane->GetHwnd()));
    // No notice reaches a closing pane, and no request reaches its worker.
    QSignalSpy oReport(pPane.get(), &VideoPlay::report_event);
    svc_test::InjectPlayEvent(pPane->GetHwnd(), CEventBean(EVENT_PLAY_STATUS, 0, 0, 0));
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(oReport.count(), 0);
    pPane->PlayLive(DemoChannel(), 1);
    QVERIFY(pPane->WaitClosed(5000));
    QVERIFY(!HasSession(pPane->GetHwnd()));
}

// Notices and worker answers still queued when the pane goes are dropped with
// their copies; none reaches the deleted pane or its playback state (the
// sanitizer run shows a leak or a use after free otherwise).
void tst_VideoPlayClose::answersQueuedToDeletedPaneGoWithIt()
{
    auto* pPane = new VideoPlay(false, 0, 0, nullptr, 4);
    QPointer<VideoPlaybackMgr> pMgr = pPane->GetPlaybackMgr();
    QSignalSpy oReport(pPane, &VideoPlay::report_event);
    CEventBean oEvent(EVENT_PLAY_STATUS, 0, 0, 0);
    pPane->Update(&oEvent);
    QCOMPARE(oReport.count(), 1);
    // The worker's answers, queued to the playback state on this thread.
    VideoBackground* pWorker = pPane->GetBackground();
    const QDate oDay(2026, 12, 10);
    SrcRecordMap mapDay;
    mapDay.insert(RECORD_SRC_CENTER, RECORD_LIST(1));
    emit pWorker->finish_recsearch(DemoChannel(), 0, oDay, mapDay);
    emit pWorker->finish_tagsearch(0, oDay, RECORDTAG_LIST(2));
    emit pWorker->finish_locksearch(0, oDay, RECORDLOCK_LIST(2));
    emit pWorker->finish_search(ChnRecordMap{{DemoChannel(), RECORD_LIST(3)}});
    emit pWorker->finish_search(ChnSnapMap{{DemoChannel(), SNAP_LIST(3)}});
    emit pWorker->finish_search(RecordPair(CRecordBean(), RECORD_LIST(3)));
    emit pWorker->finish_alarmrec_search(ChnSrcRecordMap{{DemoChannel(), mapDay}});
    emit pWorker->finish_tagsearch(ChnTagMap{{DemoChannel(), RECORDTAG_LIST(2)}});
    emit pWorker->finish_locksearch(ChnLockMap{{DemoChannel(), RECORDLOCK_LIST(2)}});
    emit pWorker->finish_addtag(0, oDay, CPlaybackTagInfo());
    emit pWorker->finish_modify_del(0, oDay, CPlaybackTagInfo(), true);
    emit pWorker->finish_modify_del(0, CPlaybackTagInfo(), false);
    emit pWorker->finish_addlock(0, CPlaybackLockInfo());
    emit pWorker->finish_dellock(0, CPlaybackLockInfo());
    emit pWorker->finish_rec_dailystatus(CRecMonthResult());
    // Nothing served yet.
    QVERIFY(pMgr->GetRecordCache().isEmpty());
    QVERIFY(pPane->WaitClosed(5000));
    delete pPane;
    QVERIFY(pMgr.isNull());
    QCoreApplication::processEvents();
}

QTEST_MAIN(tst_VideoPlayClose)
#include "tst_video_play_close.moc"
