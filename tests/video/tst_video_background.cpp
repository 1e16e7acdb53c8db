// The pane's session worker on a thread of its own, against the service
// library: answers of its play, search, tag and lock requests, requests that
// get no answer, and requests and answers that carry copies.

#include "video/video_background.h"
#include "video/video_playbackmgr.h"

#include "video_svc_fixture.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSemaphore>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace video_test;

namespace {

// Answers of the worker as they arrive on the GUI thread, one text each.
struct AnswerLog
{
    // Holds one text per logged answer in arrival order. Tests compare the whole list, so an
    // extra, missing or reordered answer makes them fail.
    QStringList lstText;
    // This list and the two below grow together, one entry for each finish_playback or
    // finish_fileplayback answer, so equal indexes describe the same answer. A "norecord" adds a
    // text but no entry here.
    QList<CHN_ID> lstPlaybackChn;
    QList<uint> lstPlaybackSrc;
    QList<int> lstPlaybackRet;
};

// The first segment a run may start from (smart-search segments never do).
CRecordBean FirstPlayable(const RECORD_LIST& lstRecord)
{
    // The length test is strict: a segment of 60 s is skipped, one of 61 s qualifies. With no
    // match a default record comes back; recordFormAnswers and searchAndPlayback take nEndTime > 0
    // as the sign of a hit. The minimum leaves room for tests that start 30 s inside the segment.
    for (const CRecordBean& oRec : lstRecord)
    {
        if (oRec.nRecordType != RECORD_TYPE_SMART && oRec.nEndTime - oRec.nStartTime > 60)
            return oRec;
    }
    return CRecordBean();
}

} // namespace

// Drives a VideoBackground living on its own thread from test slots on the GUI thread. A test
// queues requests with Send(), waits in Drain() until they have been served, then compares m_oLog,
// the library's session state or its call journal. Connect() turns the worker's signals into log
// texts, and tests needing the payload itself add connections of their own. Since requests run
// later and on another thread, closures take their arguments by value, and results are read after
// Drain().
class tst_VideoBackground : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so every row
    // starts with a new worker, pane and log.
    void init();
    void cleanup();

    // A slot named like a test plus _data supplies that test's rows. Qt Test finds it by this
    // suffix, so both names have to change together.
    void noRecordAnswers_data();
    void noRecordAnswers();
    void emptyListPlaysNothing();
    void runPlaysTheChosenSpan();
    void recordFormWithoutRunReportsNoRecord();
    void recordFormSearchAnswerIsACopy();
    void instantPlaybackPlaysTheFoundSource();
    void fileRequestsCarryTheirOwnRecord();
    void smartSearchUsesTheBlocksAsSent();
    void startSearchAnswers_data();
    void startSearchAnswers();
    void dayTagAndLockSearchOnlyForCentre();
    void tagAndLockRoundTrip();
    void multiChannelTagsListEveryChannel();
    void silentAndAlwaysAnswered();
    void syncKeepsTheSessionOnTheMaster_data();
    void syncKeepsTheSessionOnTheMaster();
    void syncedPaneJoinsTheMasterOnPlayAndSeek();
    void syncedPaneAtItsRunsEndIsLeftAlone();
    void syncedPlayRequestStartsAtTheMaster_data();
    void syncedPlayRequestStartsAtTheMaster();
    void recordFormAnswers_data();
    void recordFormAnswers();
    void searchAndPlayback();
    void requestsAnsweredBySilence();
    void localRecordSearchOnePerChannel();

private:
    // Runs fn on the worker's thread, in request order.
    void Send(std::function<void()> fn);
    // Holds the worker until Release().
    void Hold();
    // One Release() belongs to each Hold(). Without it the worker stays blocked, Drain() times out
    // and the thread cannot finish in cleanup().
    void Release();
    // Sends a request that always answers and waits for it: every request
    // sent before has been served.
    bool Drain();
    void Connect();
    // Opens a device run of 100 s on the pane at the speed; its start, 0
    // when the demo site has no long enough recording.
    N_TIME_T PlaySyncRun(int nSpeed);

    SvcFixture m_oSvc;
    QThread* m_pThread = nullptr;
    VideoBackground* m_pWorker = nullptr;
    QWidget* m_pPane = nullptr;
    // Native handle of m_pPane, valid while that widget lives. It is the key by which the service
    // library finds the pane's session.
    N_HWND m_hWnd = nullptr;
    AnswerLog m_oLog;
    // Starts without permits, so the acquire() queued by Hold() blocks until Release() adds one.
    QSemaphore m_oHold;
    // The number of "time 0" texts the log must contain once the latest Drain() is served. A test
    // that empties m_oLog midway has to set this back to 0 as well.
    int m_nDrains = 0;
    CRecordBean m_oSyncSeg;   // the recording PlaySyncRun plays from
};

void tst_VideoBackground::init()
{
    // Answers cross from the worker's thread to the GUI thread as queued signals, and Qt can copy
    // their arguments only if the types are registered. That has to happen before the connections
    // are made.
    RegisterVideoMetaTypes();
    QVERIFY(m_oSvc.Start());
    m_pPane = new QWidget;
    // The pane is not shown in these tests; it exists to give the library a real window handle.
    m_pPane->setAttribute(Qt::WA_NativeWindow);
    m_pPane->resize(320, 240);
    m_hWnd = reinterpret_cast<N_HWND>(m_pPane->winId());
    m_oLog = AnswerLog();
    m_nDrains = 0;
    // The sync clock runs on the video clock, which stands still here.
    SyncClock::SetTimeSource([] { return svc_test::ClockMs(); });
    // The worker is created without a parent because moveToThread() refuses an object that has
    // one. cleanup() therefore deletes it by hand.
    m_pThread = new QThread;
    m_pWorker = new VideoBackground;
    m_pWorker->moveToThread(m_pThread);
    // Connecting before the thread starts means no answer can be emitted while nobody listens.
    Connect();
    m_pThread->start();
}

void tst_VideoBackground::cleanup()
{
    // The thread has to end before the worker is deleted, otherwise the worker could be destroyed
    // in the middle of a request. If the wait times out, QVERIFY returns here and the deletes
    // below are not reached.
    m_pThread->quit();
    QVERIFY(m_pThread->wait(10000));
    delete m_pWorker;
    delete m_pThread;
    // Ends the session a test may have left on the pane while its window handle still exists; the
    // widget is deleted right after.
    CServiceManager::GetInstance()->AvStopPlay(m_hWnd);
    delete m_pPane;
    // The clock source from init() is not tied to this test object, so it is taken out again
    // before the service behind it stops.
    SyncClock::SetTimeSource(nullptr);
    m_oSvc.Stop();
}

void tst_VideoBackground::Send(std::function<void()> fn)
{
    // With the worker as context and a queued connection, fn runs in the event loop of the
    // worker's thread. Calls posted from here are served in the order sent. The caller goes on at
    // once, so fn must not refer to locals that may be gone by then.
    QMetaObject::invokeMethod(m_pWorker, std::move(fn), Qt::QueuedConnection);
}

void tst_VideoBackground::Hold()
{
    // The worker blocks inside this one event, and requests sent afterwards pile up behind it.
    // This lets a test change its own data between sending a request and its being served.
    Send([this] { m_oHold.acquire(); });
}

void tst_VideoBackground::Release()
{
    // May come before the worker has reached acquire(): the semaphore keeps the permit, and the
    // later acquire() passes straight through.
    m_oHold.release();
}

bool tst_VideoBackground::Drain()
{
    // Counts this call in, since earlier drains have left their "time 0" texts in the log. The
    // second call, for example, waits for two of them.
    const int nWant = ++m_nDrains;
    // Builds a handle without a session, 0xdead0001 for the first drain, so the request is
    // answered with time 0 and leaves the pane's own session alone.
    N_HWND hNone = reinterpret_cast<N_HWND>(quintptr(0xdead0000) + nWant);
    Send([this, hNone] { m_pWorker->OnGetPlayTime(hNone); });
    // qWaitFor() keeps processing events, which is what delivers the queued answers to the log.
    // Answers to earlier requests were posted to this object before "time 0", so they have arrived
    // by then too. Returns false after 10 s, so callers wrap it in QVERIFY.
    return QTest::qWaitFor([&] { return m_oLog.lstText.count(QStringLiteral("time 0")) >= nWant; }, 10000);
}

void tst_VideoBackground::Connect()
{
    VideoBackground* w = m_pWorker;
    // "<kind> <result>", and the answer's channel, source and result.
    auto logPlayback = [this](const QString& strKind) {
        // The returned slot keeps its own copy of strKind, because it is called long after
        // Connect() has returned. One body serves both signals, and the kind tells them apart in
        // the log.
        return [this, strKind](CHN_ID lChn, int lRet, uint ulSrc) {
            m_oLog.lstText << QStringLiteral("%1 %2").arg(strKind).arg(lRet);
            m_oLog.lstPlaybackChn << lChn;
            m_oLog.lstPlaybackSrc << ulSrc;
            m_oLog.lstPlaybackRet << lRet;
        };
    };
    // The receiver is this object on the GUI thread while the signals come from the worker's
    // thread, so Qt queues them. The log is thus touched by one thread and needs no lock.
    connect(w, &VideoBackground::finish_playback, this, logPlayback(QStringLiteral("playback")));
    connect(w, &VideoBackground::finish_fileplayback, this, logPlayback(QStringLiteral("file")));
    connect(w, &VideoBackground::sig_norecord, this, [this] { m_oLog.lstText << QStringLiteral("norecord"); });
    connect(w, &VideoBackground::finish_get_play_time, this,
            [this](N_TIME_T lTime) { m_oLog.lstText << QStringLiteral("time %1").arg(lTime); });
    connect(w, &VideoBackground::finish_onsetplaypos, this,
            [this](N_TIME_T lTime) { m_oLog.lstText << QStringLiteral("setpos %1").arg(lTime); });
    connect(w, &VideoBackground::finish_changestream, this,
            [this](int nStream) { m_oLog.lstText << QStringLiteral("stream %1").arg(nStream); });
    connect(w, &VideoBackground::finish_recsearch, this,
            [this](CHN_ID, int lRet, QDate, const SrcRecordMap& mapDay) {
                QStringList lstSrc;
                // Each source in the map becomes "number:1" when it has records and "number:0"
                // when its list is empty, such as "2:1,4:0". A source missing from the map leaves
                // no entry, which keeps a failed search distinct from one that found nothing.
                for (auto it = mapDay.constBegin(); it != mapDay.constEnd(); ++it)
                    lstSrc << QStringLiteral("%1:%2").arg(int(it.key())).arg(it.value().empty() ? 0 : 1);
                m_oLog.lstText << QStringLiteral("recsearch %1 [%2]").arg(lRet).arg(lstSrc.join(','));
            });
    // The signal has two overloads: this one answers a single channel's day, the other carries a
    // map of channels and is connected in multiChannelTagsListEveryChannel. QOverload picks by
    // argument types. The same holds for finish_locksearch below.
    connect(w, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch), this,
            [this](int lRet, QDate, const RECORDTAG_LIST& lstTag) {
                m_oLog.lstText << QStringLiteral("tags %1 %2").arg(lRet).arg(lstTag.size());
            });
    connect(w, QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&VideoBackground::finish_locksearch), this,
            [this](int lRet, QDate, const RECORDLOCK_LIST& lstLock) {
                m_oLog.lstText << QStringLiteral("locks %1 %2").arg(lRet).arg(lstLock.size());
            });
}

void tst_VideoBackground::noRecordAnswers_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("dayForm");
    QTest::addColumn<QString>("answer");

    // An empty answer column means no answer is expected. Synchronised, the worker stops the
    // window instead of reporting "norecord", and the test looks for that stop in the call
    // journal.
    QTest::newRow("run form, alone: no record") << false << false << "norecord";
    QTest::newRow("run form, synchronised: window stopped") << true << false << "";
    QTest::newRow("day form, alone: no record") << false << true << "norecord";
    QTest::newRow("day form, synchronised: window stopped") << true << true << "";
}

void tst_VideoBackground::noRecordAnswers()
{
    QFETCH(bool, sync);
    QFETCH(bool, dayForm);
    QFETCH(QString, answer);

    // The checks at the end search the whole journal, so calls made before this test's requests
    // are removed first.
    svc_test::ClearCallJournal();
    const CHN_ID lChn = DemoChannel();
    // Members named inside a [=] closure are read through this when the closure runs, not when it
    // is sent. Copying the handle and the channel into locals fixes their values at the time of
    // sending.
    const N_HWND hWnd = m_hWnd;
    // Sent ahead of the play request, so the worker already knows its mode when the play is
    // served.
    Send([=] { m_pWorker->OnSetSync(sync); });
    // Nothing ends after 11:00:00 going forward.
    const RECORD_LIST lstPlay(Segments(QStringLiteral("10:00:00~10:10:00/1")));
    // Both forms must give the same result. The shorter overload takes channel, records, time,
    // window and speed; the longer one also names the source, here 2.
    if (dayForm)
        Send([=] { m_pWorker->OnPlayback(lChn, lstPlay, T("11:00:00"), hWnd, 3); });
    else
        Send([=] { m_pWorker->OnPlayback(lChn, lstPlay, T("11:00:00"), 2u, 20, hWnd, 3, false); });
    QVERIFY(Drain());
    QStringList lstExpected;
    if (!answer.isEmpty())
        lstExpected << answer;
    // The drain's own "time 0" closes the log. Comparing the full list therefore also proves that
    // a synchronised request was answered by nothing at all.
    lstExpected << QStringLiteral("time 0");
    QCOMPARE(m_oLog.lstText, lstExpected);
    // The journal writes the window as a decimal number, so the handle is converted the same way
    // to match the entry for this pane.
    const QString strStop = QStringLiteral("AvStopPlay %1").arg(reinterpret_cast<quintptr>(hWnd));
    // The stop must appear when synchronised and must be absent when alone, so this one comparison
    // covers both cases.
    QCOMPARE(svc_test::CallJournal().contains(strStop), sync);
    QVERIFY(!svc_test::CallJournal().join(' ').contains(QLatin1String("AvRecordPlay")));
}

void tst_VideoBackground::emptyListPlaysNothing()
{
    svc_test::ClearCallJournal();
    const N_HWND hWnd = m_hWnd;
    // A new worker has not been told to synchronise, so both forms should answer "norecord" as in
    // the rows that play alone. One answer per request gives two in the log.
    Send([=] { m_pWorker->OnPlayback(1, RECORD_LIST(), T("11:00:00"), 2u, 20, hWnd, 3, false); });
    Send([=] { m_pWorker->OnPlayback(1, RECORD_LIST(), T("11:00:00"), hWnd, 3); });
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText, (QStringList{"norecord", "norecord", "time 0"}));
    QVERIFY(!svc_test::CallJournal().join(' ').contains(QLatin1String("AvRecordPlay")));
}

void tst_VideoBackground::runPlaysTheChosenSpan()
{
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    QVERIFY(!lstDay.empty());
    const CRecordBean oFirst = FirstPlayable(lstDay);
    // The middle of the segment lies well away from both ends. A segment of 600 s, for instance,
    // is entered 300 s after its start.
    const N_TIME_T lPlay = oFirst.nStartTime + (oFirst.nEndTime - oFirst.nStartTime) / 2;
    // ChooseRun is called here directly to obtain the expected span. The session opened through
    // the worker must then have exactly this begin and end.
    const VideoBackground::CPlayRun oRun = VideoBackground::ChooseRun(lstDay, lPlay, 3, false);
    QVERIFY(oRun.bFound);

    const CHN_ID lChn = DemoChannel();
    const N_HWND hWnd = m_hWnd;
    const RECORD_LIST lstPlay(lstDay);
    Send([=] { m_pWorker->OnPlayback(lChn, lstPlay, lPlay, 2u, 20, hWnd, 3, false); });
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText.first(), QStringLiteral("playback 0"));
    QCOMPARE(m_oLog.lstPlaybackSrc, QList<uint>{2u});
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(hWnd, oStatus));
    QCOMPARE(oStatus.nBeginTime, oRun.lBegin);
    QCOMPARE(oStatus.nEndTime, oRun.lEnd);
    QCOMPARE(oStatus.lChnId, lChn);
    N_TIME_T lNow = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTime(hWnd, lNow), 0);
    // The times can be compared exactly, although some real time has passed, because the video
    // clock does not advance by itself.
    QCOMPARE(lNow, lPlay);
    // The asked time lies inside the run, so ChooseRun must keep it as the start and not move it
    // to the beginning of the run.
    QCOMPARE(oRun.lStart, lPlay);
}

void tst_VideoBackground::recordFormWithoutRunReportsNoRecord()
{
    CRecordBean oRecord;
    oRecord.lChnId = DemoChannel();
    oRecord.nStartTime = T("10:00:00");
    oRecord.nEndTime = T("10:30:00");
    oRecord.nRecordSrc = 2;
    // The record claims 10:00 to 10:30 but its only segment ends at 10:10. The asked 10:45 lies
    // behind both, so neither the record's span nor the segment offers something to play.
    const RecordPair oPair(oRecord, Segments(QStringLiteral("10:00:00~10:10:00/1")));
    const N_HWND hWnd = m_hWnd;
    svc_test::ClearCallJournal();
    Send([=] { m_pWorker->OnPlayback(oPair, T("10:45:00"), hWnd, 3); });
    QVERIFY(Drain());
    // No run fits: no record, not a success.
    QCOMPARE(m_oLog.lstText, (QStringList{"norecord", "time 0"}));
    QVERIFY(!svc_test::CallJournal().join(' ').contains(QLatin1String("AvRecordPlay")));
}

void tst_VideoBackground::recordFormSearchAnswerIsACopy()
{
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    QVERIFY(!lstDay.empty());

    // The receiver gets the segments found, on the worker's own thread, while
    // the worker still has to play them.
    RECORD_LIST lstSeen;
    // The direct connection runs the lambda inside the worker's emit, before the worker goes on to
    // play. A queued one would copy the argument and run too late to observe the list as it is at
    // that moment.
    connect(m_pWorker, QOverload<const RecordPair&>::of(&VideoBackground::finish_search), m_pWorker,
            [&lstSeen](const RecordPair& oFound) { lstSeen = oFound.second; }, Qt::DirectConnection);

    CRecordBean oRecord;
    oRecord.lChnId = DemoChannel();
    oRecord.nStartTime = oDay.lBegin;
    oRecord.nEndTime = oDay.lEnd;
    oRecord.nRecordSrc = 2;
    // The empty segment list makes the worker search the record's channel, source and time span
    // itself, which is what triggers finish_search.
    const RecordPair oPair(oRecord, RECORD_LIST());
    const N_HWND hWnd = m_hWnd;
    Send([=] { m_pWorker->OnPlayback(oPair, 0, hWnd, 3); });
    QVERIFY(Drain());
    // lstSeen is written on the worker's thread and read here without a lock. That works because
    // Drain() has already received an answer sent after the write.
    QVERIFY(lstSeen == lstDay);
    QCOMPARE(m_oLog.lstText.first(), QStringLiteral("playback 0"));
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(hWnd, oStatus));
    // With a start time of 0 the session has to cover the first segment found, not the whole span
    // of the record.
    QCOMPARE(oStatus.nBeginTime, lstDay.front().nStartTime);
    QCOMPARE(oStatus.nEndTime, lstDay.front().nEndTime);
}

void tst_VideoBackground::instantPlaybackPlaysTheFoundSource()
{
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    // The device fails: the search finds the centre's records.
    svc_test::FailSource(2, 2041);
    RECORD_LIST lstFound;
    RECORD_SRC_E enFound = RECORD_SRC_NONE;
    // Called directly on the GUI thread and not through Send(). No request is queued at this
    // point, so the worker's thread is idle meanwhile.
    QCOMPARE(m_pWorker->SearchRecordSync(DemoChannel(), oDay.lBegin, oDay.lEnd, 0xffff, &lstFound, &enFound), 0);
    QCOMPARE(int(enFound), 1);
    QVERIFY(!lstFound.empty());

    VideoPlaybackMgr oMgr(nullptr, m_hWnd, 3);
    using PlayDay = QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, N_HWND, int>;
    // Signal and slot are both overloaded, and PlayDay selects the five-argument form on each
    // side. That form has no source parameter, so the worker has to take the source from the
    // records.
    connect(&oMgr, PlayDay::of(&VideoPlaybackMgr::play_record), m_pWorker, PlayDay::of(&VideoBackground::OnPlayback),
            Qt::QueuedConnection);
    oMgr.InstantPlayback(DemoChannel(), lstFound, lstFound.front().nStartTime, lstFound.back().nEndTime);
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText.first(), QStringLiteral("playback 0"));
    // Source 1 must be reported by the answer and, below, by the library's session. A worker that
    // assumed the device, source 2, would fail both checks.
    QCOMPARE(m_oLog.lstPlaybackSrc, QList<uint>{1u});
    tagRecordSrc enPlaying = RECSRC_NONE;
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlaySrc(m_hWnd, enPlaying), 0);
    QCOMPARE(int(enPlaying), 1);
}

void tst_VideoBackground::fileRequestsCarryTheirOwnRecord()
{
    // Each channel's first record of its own full day.
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    const DaySpan oDay2 = SvcFixture::FullDaySpan(DemoChannel2());
    QVERIFY(oDay.oDate.isValid() && oDay2.oDate.isValid());
    const RECORD_LIST lstOne = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    const RECORD_LIST lstTwo = SvcFixture::Search(DemoChannel2(), 2, oDay2.lBegin, oDay2.lEnd);
    QVERIFY(!lstOne.empty() && !lstTwo.empty());
    // Copies are taken because the test alters oFirst later, and because the manager is handed a
    // pointer to the record.
    CRecordBean oFirst = lstOne.front();
    CRecordBean oSecond = lstTwo.front();

    VideoPlaybackMgr oMgr(nullptr, m_hWnd, 0);
    connect(&oMgr, &VideoPlaybackMgr::sigPlayRecordByFile, m_pWorker, &VideoBackground::OnPlaybackByFile,
            Qt::QueuedConnection);
    // While the worker is busy the current record is overwritten by a second
    // file play: the first request still plays the first record.
    Hold();
    // Both calls return while the worker is still blocked, so two requests wait in its queue
    // before either one is served.
    oMgr.PlayRecordByFile(&oFirst);
    oMgr.PlayRecordByFile(&oSecond);
    // The caller's own record changes as well. If the request carried a pointer to it, the first
    // answer would name channel 0.
    oFirst.lChnId = 0;
    Release();
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText.mid(0, 2), (QStringList{"file 0", "file 0"}));
    QCOMPARE(m_oLog.lstPlaybackChn, (QList<CHN_ID>{DemoChannel(), DemoChannel2()}));
    CPlayStatusBean oStatus;
    // Both files play in the same window, so the session left at the end belongs to the second
    // record.
    QVERIFY(svc_test::SessionState(m_hWnd, oStatus));
    QCOMPARE(oStatus.nBeginTime, oSecond.nStartTime);
    QCOMPARE(oStatus.nEndTime, oSecond.nEndTime);
}

void tst_VideoBackground::smartSearchUsesTheBlocksAsSent()
{
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    // The reference result comes straight from the library with every block set, using the same
    // channel, day span and value 50 as the request sent through the worker.
    std::vector<N_BOOL> vecAll(SMART_MACRO_BLOCKS, 1);
    RECORD_LIST lstExpected;
    QCOMPARE(CServiceManager::GetInstance()->AvSmartRecordSearch(DemoChannel(), RECSRC_DEVICE, oDay.lBegin,
                                                                 oDay.lEnd, vecAll.data(), 50, lstExpected),
             0);
    QVERIFY(!lstExpected.empty());

    RECORD_LIST lstSeen;
    // Starts at -1 so that an answer that does not arrive cannot pass for result 0.
    int nSeenRet = -1;
    // The lambda writes to locals by reference. They stay alive for it because the Drain() below
    // delivers the answer before the function returns.
    connect(m_pWorker, &VideoBackground::finish_smartsearch, this,
            [&](CHN_ID, int lRet, QDate, const SrcRecordMap&, const SrcRecordPair& oSmart, bool) {
                nSeenRet = lRet;
                lstSeen = oSmart.second;
            });
    VideoPlaybackMgr oMgr(nullptr, m_hWnd, 0);
    connect(&oMgr, &VideoPlaybackMgr::record_smartsearch, m_pWorker, &VideoBackground::OnSmartSearch,
            Qt::QueuedConnection);
    // The caller's array changes and goes away before the worker runs.
    auto* pBlocks = new N_BOOL[SMART_MACRO_BLOCKS];
    std::fill(pBlocks, pBlocks + SMART_MACRO_BLOCKS, 1);
    Hold();
    // Sent while the worker is held, so the array is certain to be cleared and freed before the
    // search runs. The request must already hold its own copy of the blocks by the time this call
    // returns.
    oMgr.SmartSearch(DemoChannel(), 2, oDay.oDate, pBlocks, 50, true);
    std::fill(pBlocks, pBlocks + SMART_MACRO_BLOCKS, 0);
    delete[] pBlocks;
    Release();
    QVERIFY(Drain());
    QCOMPARE(nSeenRet, 0);
    // A search that read the caller's array late would see cleared or freed blocks. Equality with
    // the reference shows that the blocks were used as they were when sent.
    QVERIFY(lstSeen == lstExpected);
}

void tst_VideoBackground::startSearchAnswers_data()
{
    // The mask adds up source numbers: 1 centre, 2 device, 4 backup, 8 local. 6 therefore asks
    // device and backup, and 7 adds the centre.
    QTest::addColumn<uint>("mask");
    // Number of the source made to fail, 0 for none.
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("dayOffset");  // 0: a full day, 1: tomorrow (empty)
    QTest::addColumn<QStringList>("answers");

    // The local source is not searched by this request, so the map stays empty, yet the request is
    // still answered.
    QTest::newRow("local only: nothing searched, flag 0") << 8u << 0 << 0 << QStringList{"recsearch 0 []"};
    // The flag is 1 here because one source failed and no other had records. The failed device,
    // source 2, is missing from the map, while the backup appears with an empty list.
    QTest::newRow("device failed, backup found nothing: flag 1")
        << 6u << 2 << 1 << QStringList{"recsearch 1 [4:0]"};
    QTest::newRow("nothing found anywhere: flag 0") << 7u << 0 << 1 << QStringList{"recsearch 0 [1:0,2:0,4:0]"};
    QTest::newRow("first source is the device: no tags or locks")
        << 6u << 0 << 0 << QStringList{"recsearch 0 [2:1,4:1]"};
    // Tag and lock answers follow in this row alone, because the first source in the answer is 1.
    // Their order after the record answer is part of the expectation.
    QTest::newRow("first source is the centre: its tags and locks follow")
        << 7u << 0 << 0 << QStringList{"recsearch 0 [1:1,2:1,4:1]", "tags 0 0", "locks 0 0"};
    // The centre fails and drops out of the map, so the device comes first and no tags or locks
    // follow. Records found elsewhere keep the flag at 0 despite the failure.
    QTest::newRow("a failed source with records elsewhere: flag 0")
        << 7u << 1 << 0 << QStringList{"recsearch 0 [2:1,4:1]"};
}

void tst_VideoBackground::startSearchAnswers()
{
    QFETCH(uint, mask);
    QFETCH(int, failing);
    QFETCH(int, dayOffset);
    QFETCH(QStringList, answers);

    // The day after Day() holds no recordings, which gives a search that succeeds with empty
    // lists.
    const QDate oDate = dayOffset ? Day().addDays(1) : SvcFixture::FullDay(DemoChannel());
    QVERIFY(oDate.isValid());
    if (failing)
        svc_test::FailSource(failing, 2041);
    const CHN_ID lChn = DemoChannel();
    Send([=] { m_pWorker->OnStartSearch(lChn, oDate, mask, 20); });
    QVERIFY(Drain());
    // QFETCH made a local copy of the row's list, so the drain's text can be appended without
    // touching the table.
    answers << QStringLiteral("time 0");
    QCOMPARE(m_oLog.lstText, answers);
}

void tst_VideoBackground::dayTagAndLockSearchOnlyForCentre()
{
    const CHN_ID lChn = DemoChannel();
    const QDate oDate = Day();
    // The requests for sources 2 and 4 must stay silent, and those for source 1 are answered even
    // with nothing stored. Sending the silent ones first makes a stray answer show up at the front
    // of the log.
    Send([=] { m_pWorker->OnSearchOneChnIdTag(lChn, oDate, 2); });
    Send([=] { m_pWorker->OnSearchOneChnLock(lChn, oDate, 4); });
    Send([=] { m_pWorker->OnSearchOneChnIdTag(lChn, oDate, 1); });
    Send([=] { m_pWorker->OnSearchOneChnLock(lChn, oDate, 1); });
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText, (QStringList{"tags 0 0", "locks 0 0", "time 0"}));
}

void tst_VideoBackground::tagAndLockRoundTrip()
{
    // Add and modify answers share this list, and lstRet collects the results of all four request
    // kinds. Their sizes show how many answers have arrived after each step.
    QList<CPlaybackTagInfo> lstTagAnswers;
    QList<int> lstRet;
    connect(m_pWorker, &VideoBackground::finish_addtag, this,
            [&](int lRet, QDate oDate, const CPlaybackTagInfo& oTag) {
                lstRet << lRet;
                // Inside a lambda a failing QCOMPARE leaves just the lambda. The tag is then not
                // stored, and the size check after the first drain fails too.
                QCOMPARE(oDate, Day());
                lstTagAnswers << oTag;
            });
    connect(m_pWorker, QOverload<int, const CPlaybackTagInfo&, bool>::of(&VideoBackground::finish_modify_del), this,
            [&](int lRet, const CPlaybackTagInfo& oTag, bool) {
                lstRet << lRet;
                lstTagAnswers << oTag;
            });
    QList<CPlaybackLockInfo> lstLockAnswers;
    connect(m_pWorker, &VideoBackground::finish_addlock, this, [&](int lRet, const CPlaybackLockInfo& oLock) {
        lstRet << lRet;
        lstLockAnswers << oLock;
    });
    connect(m_pWorker, &VideoBackground::finish_dellock, this, [&](int lRet, const CPlaybackLockInfo& oLock) {
        lstRet << lRet;
        lstLockAnswers << oLock;
    });

    CPlaybackTagInfo oTag;
    oTag.lChnId = DemoChannel();
    oTag.lTagTime = T("09:00:00");
    oTag.strTagName = "door";
    Send([=] { m_pWorker->OnAddTag(oTag, 1); });
    QVERIFY(Drain());
    QCOMPARE(lstRet, QList<int>{0});
    // The tag travels back, now with its identifier and source.
    QCOMPARE(lstTagAnswers.size(), 1);
    // Taken from the answer, not from oTag, because the identifier needed to change the tag exists
    // only there.
    CPlaybackTagInfo oAdded = lstTagAnswers.at(0);
    QCOMPARE(oAdded.strTagName, std::string("door"));
    QVERIFY(!oAdded.strTagId.empty());
    QCOMPARE(oAdded.nRecordSrc, 1);

    oAdded.strTagName = "gate";
    // With these flags the request changes the stored tag: the search below finds the new name.
    // The answer has to carry the same identifier as the one that was added.
    Send([=] { m_pWorker->OnModifyOrDelTag(oAdded, false, true); });
    QVERIFY(Drain());
    QCOMPARE(lstRet, (QList<int>{0, 0}));
    QCOMPARE(lstTagAnswers.value(1).strTagId, oAdded.strTagId);
    std::string strKey;
    RECORDTAG_LIST lstStored;
    // Searches the whole day: adding 86399 s to 00:00:00 gives 23:59:59.
    const N_TIME_T lDay = T("00:00:00");
    QCOMPARE(CServiceManager::GetInstance()->AvSearchRecordTags(DemoChannel(), RECSRC_CENTER, lDay, lDay + 86399,
                                                                strKey, lstStored),
             0);
    // Exactly one stored tag proves that the change replaced the old one and did not add a second
    // under the new name.
    QCOMPARE(lstStored.size(), size_t(1));
    QCOMPARE(lstStored.front().strTagName, std::string("gate"));

    CPlaybackLockInfo oLock;
    oLock.lChnId = DemoChannel();
    oLock.nStartTime = T("-1 10:00:00");
    oLock.nEndTime = T("-1 10:05:00");
    Send([=] { m_pWorker->OnAddLock(oLock); });
    QVERIFY(Drain());
    QCOMPARE(lstRet, (QList<int>{0, 0, 0}));
    // The lock travels back with the identifier it was stored under; the
    // delete request names that one.
    QCOMPARE(lstLockAnswers.size(), 1);
    // The delete request is built from the answered lock because oLock itself never received an
    // identifier.
    const CPlaybackLockInfo oStored = lstLockAnswers.at(0);
    QVERIFY(!oStored.strLockId.empty());
    Send([=] { m_pWorker->OnDelLock(oStored); });
    QVERIFY(Drain());
    QCOMPARE(lstRet, (QList<int>{0, 0, 0, 0}));
    QCOMPARE(lstLockAnswers.size(), 2);
    QCOMPARE(lstLockAnswers.at(1).strLockId, oStored.strLockId);
    // Both the add and the delete answer must repeat the channel and span of the request. qAsConst
    // keeps the loop from detaching the list.
    for (const CPlaybackLockInfo& oAnswer : qAsConst(lstLockAnswers))
    {
        QCOMPARE(oAnswer.lChnId, oLock.lChnId);
        QCOMPARE(oAnswer.nStartTime, oLock.nStartTime);
        QCOMPARE(oAnswer.nEndTime, oLock.nEndTime);
    }
}

void tst_VideoBackground::multiChannelTagsListEveryChannel()
{
    CPlaybackTagInfo oTag;
    oTag.lChnId = DemoChannel();
    oTag.lTagTime = T("08:00:00");
    oTag.strTagName = "x";
    std::string strId;
    // The tag is stored directly through the library, so the search requests are the first thing
    // the worker is asked to do here.
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnTag(oTag, RECSRC_CENTER, strId), 0);

    // The outer list has one entry per answer and the inner one holds the channels of that answer.
    // This catches an answer sent per channel as well as a missing channel.
    QList<QList<CHN_ID>> lstTagKeys;
    QList<int> lstTagSizes;
    connect(m_pWorker, QOverload<const ChnTagMap&>::of(&VideoBackground::finish_tagsearch), this,
            [&](const ChnTagMap& mapTag) {
                QList<CHN_ID> lstKeys;
                for (const auto& oEntry : mapTag)
                {
                    lstKeys << oEntry.first;
                    // Sizes are stored flat, in the order the map lists its channels.
                    lstTagSizes << int(oEntry.second.size());
                }
                lstTagKeys << lstKeys;
            });
    QList<QList<CHN_ID>> lstLockKeys;
    connect(m_pWorker, QOverload<const ChnLockMap&>::of(&VideoBackground::finish_locksearch), this,
            [&](const ChnLockMap& mapLock) {
                QList<CHN_ID> lstKeys;
                for (const auto& oEntry : mapLock)
                    lstKeys << oEntry.first;
                lstLockKeys << lstKeys;
            });
    const QList<CHN_ID> lstChn{DemoChannel(), DemoChannel2()};
    const N_TIME_T lBegin = T("00:00:00");
    Send([=] { m_pWorker->OnSearchRecordTags(lstChn, lBegin, lBegin + 86399, 1, QString()); });
    Send([=] { m_pWorker->OnSearchRecordLocks(lstChn, lBegin, lBegin + 86399, 1); });
    QVERIFY(Drain());
    QList<CHN_ID> lstBoth{DemoChannel(), DemoChannel2()};
    // The map is expected to list channels in ascending order, and nothing here fixes which demo
    // channel has the smaller number. Sorting makes the comparison independent of that.
    std::sort(lstBoth.begin(), lstBoth.end());
    // One answer must name both channels, although only the first has a tag and neither was given
    // a lock here.
    QCOMPARE(lstTagKeys, QList<QList<CHN_ID>>{lstBoth});
    QCOMPARE(lstLockKeys, QList<QList<CHN_ID>>{lstBoth});
    // The index is 0 or 1, so 1 - nFirst is the other channel. value() also yields 0 for an index
    // out of range; the key comparison above has already shown that there are two entries.
    const int nFirst = lstBoth.indexOf(DemoChannel());
    QCOMPARE(lstTagSizes.value(nFirst), 1);
    QCOMPARE(lstTagSizes.value(1 - nFirst), 0);
}

void tst_VideoBackground::silentAndAlwaysAnswered()
{
    const N_HWND hWnd = m_hWnd;
    const CHN_ID lChn = DemoChannel();
    // A live session: a stream change with bTip false has no answer; with
    // bTip true it has one.
    QCOMPARE(CServiceManager::GetInstance()->AvPlayLive(lChn, hWnd, 0), 0);
    // The same change is requested twice, differing in bTip alone. A single "stream 1" in the log
    // therefore comes from the second request.
    Send([=] { m_pWorker->OnChangeStream(hWnd, 1, false); });
    Send([=] { m_pWorker->OnChangeStream(hWnd, 1, true); });
    // A seek answers whatever its result.
    Send([=] { m_pWorker->OnSetPlayPos(1234, hWnd); });
    // This and the next three requests must leave nothing in the log. The stop comes first, so the
    // pause and the step are served after the session has been told to end.
    Send([=] { m_pWorker->OnStopPlay(hWnd); });
    Send([=] { m_pWorker->OnPausePlay(hWnd, true); });
    Send([=] { m_pWorker->OnStepForward(hWnd); });
    Send([=] { m_pWorker->OnGotoPreset(lChn, 1); });
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText, (QStringList{"stream 1", "setpos 1234", "time 0"}));
}

void tst_VideoBackground::syncKeepsTheSessionOnTheMaster_data()
{
    // The pane plays a run of 100 s; offsets in ms from the run's start. The
    // master's point may have been taken a while ago on the video clock.
    QTest::addColumn<bool>("sync");
    // Speeds are the library's codes: 3 plays at x1, 6 at x8, and 103 plays backward.
    QTest::addColumn<int>("paneSpeed");
    QTest::addColumn<bool>("panePaused");
    QTest::addColumn<int>("paneMs");
    // May lie outside the 100 s run: -60000 is a minute before its start and 160000 a minute past
    // its end.
    QTest::addColumn<int>("masterMs");
    QTest::addColumn<int>("masterSpeed");
    QTest::addColumn<bool>("masterRunning");
    // Age of the master's point on the video clock. It moves the expected position only while the
    // master is running.
    QTest::addColumn<int>("agoMs");
    QTest::addColumn<int>("expectMs");
    QTest::addColumn<bool>("expectPaused");
    QTest::addColumn<int>("expectSpeed");

    // The pane stands at 20000 and the master at 25000, so the pane has to jump the 5 s forward
    // and not merely speed up.
    QTest::newRow("lags 5 s: on the master") << true << 3 << false << 20000 << 25000 << 3 << true << 0 << 25000
                                             << false << 3;
    QTest::newRow("leads 3 s: back on the master") << true << 3 << false << 30000 << 27000 << 3 << true << 0
                                                   << 27000 << false << 3;
    // A gap of 30 ms is within the tolerance passed with the request. The pane stays at 30000 and
    // is not moved to 30030, which spares it a seek for each tiny drift.
    QTest::newRow("within a frame: left") << true << 3 << false << 30000 << 30030 << 3 << true << 0 << 30000
                                          << false << 3;
    // 1500 ms at x8 are 12000 ms of recording, so the master is now at 30000 + 12000 = 42000.
    QTest::newRow("master's point 1.5 s old at x8: 12 s on")
        << true << 6 << false << 30000 << 30000 << 6 << true << 1500 << 42000 << false << 6;
    // The positions already agree, so this row isolates the change of speed from 3 to 6.
    QTest::newRow("x1 pane, x8 master: master's speed") << true << 3 << false << 30000 << 30000 << 6 << true << 0
                                                       << 30000 << false << 6;
    QTest::newRow("paused pane, running master: resumed") << true << 3 << true << 30000 << 30500 << 3 << true << 0
                                                          << 30500 << false << 3;
    // A paused master does not move, so the 800 ms age of its point is not added: the pane goes to
    // 31000 and stops there.
    QTest::newRow("running pane, master paused: paused on it")
        << true << 3 << false << 30000 << 31000 << 3 << false << 800 << 31000 << true << 3;
    // The pane cannot go before its run, so it waits paused at offset 0 until the master gets
    // there.
    QTest::newRow("master before the run: waits at its start")
        << true << 3 << false << 4000 << -60000 << 3 << true << 0 << 0 << true << 3;
    // The position is limited to the last millisecond of the run's end second, 100 * 1000 + 999 =
    // 100999. The pane is not paused, so the run can finish.
    QTest::newRow("master past the run: plays out its end")
        << true << 3 << false << 50000 << 160000 << 3 << true << 0 << 100999 << false << 3;
    // Going backward, the lower time is the one further ahead, so a pane at 50000 lags behind a
    // master at 45000.
    QTest::newRow("backward, lags: on the master") << true << 103 << false << 50000 << 45000 << 103 << true << 0
                                                   << 45000 << false << 103;
    // The master differs in both position and speed, and neither may reach a pane that is not
    // synchronised.
    QTest::newRow("not synchronised: left") << false << 3 << false << 20000 << 25000 << 6 << true << 0 << 20000
                                            << false << 3;
}

void tst_VideoBackground::syncKeepsTheSessionOnTheMaster()
{
    QFETCH(bool, sync);
    QFETCH(int, paneSpeed);
    QFETCH(bool, panePaused);
    QFETCH(int, paneMs);
    QFETCH(int, masterMs);
    QFETCH(int, masterSpeed);
    QFETCH(bool, masterRunning);
    QFETCH(int, agoMs);
    QFETCH(int, expectMs);
    QFETCH(bool, expectPaused);
    QFETCH(int, expectSpeed);

    const N_TIME_T lRun = PlaySyncRun(paneSpeed);
    QVERIFY(lRun > 0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The library reports the run's start in seconds, while sync points and the ms calls count
    // milliseconds.
    const qint64 nRunMs = lRun * 1000;
    // Position and pause state are set through the library itself, so the worker finds the session
    // in the row's state when it gets its first request.
    QCOMPARE(pSvc->AvSetPlayTimeMs(m_hWnd, nRunMs + paneMs), 0);
    QCOMPARE(pSvc->AvPausePlay(m_hWnd, panePaused ? 1 : 0), 0);

    CSyncPoint oRef;
    oRef.nMediaMs = nRunMs + masterMs;
    // A point taken earlier has a smaller clock value. With agoMs 1500 the worker must work out
    // those 1500 ms of master movement itself.
    oRef.nClockMs = svc_test::ClockMs() - agoMs;
    oRef.nSpeed = masterSpeed;
    oRef.bRunning = masterRunning;
    const N_HWND hWnd = m_hWnd;
    // The mode has to reach the worker before the sync request, which has no effect while it is
    // off.
    Send([=] { m_pWorker->OnSetSync(sync); });
    Send([=] { m_pWorker->OnSyncPlayTime(hWnd, oRef, SyncClock::kFrameIntervalMs); });
    QVERIFY(Drain());

    qint64 nPaneMs = 0;
    QCOMPARE(pSvc->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    // Exact to the millisecond, since the clock stands still between the correction and this
    // reading.
    QCOMPARE(nPaneMs - nRunMs, qint64(expectMs));
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(m_hWnd, oStatus));
    QCOMPARE(oStatus.bPause != 0, expectPaused);
    QCOMPARE(oStatus.nSpeed, expectSpeed);
}

void tst_VideoBackground::syncedPaneJoinsTheMasterOnPlayAndSeek()
{
    const N_TIME_T lRun = PlaySyncRun(PLAY_SPEED_NORMAL);
    QVERIFY(lRun > 0);
    svc_test::ClearCallJournal();
    const N_HWND hWnd = m_hWnd;
    const CHN_ID lChn = DemoChannel();
    // m_oSyncSeg is filled by PlaySyncRun(), so that call has to come first. The list holds the
    // whole recording, which is longer than the 100 s run opened from it.
    const RECORD_LIST lstRun{m_oSyncSeg};
    // The master was set at the run's start + 10 s at x8, half a second ago.
    CSyncPoint oRef;
    oRef.nMediaMs = (lRun + 10) * 1000;
    oRef.nClockMs = svc_test::ClockMs() - 500;
    oRef.nSpeed = 6;
    oRef.bRunning = true;
    // Half a second at x8 is 4000 ms, so the master stands 14 s into the run while the play
    // request below asks for 10 s.
    const qint64 nMaster = oRef.nMediaMs + 4000;
    Send([=] { m_pWorker->OnSetSync(true); });
    // The worker keeps this point: the play and the seek that follow carry no master time of their
    // own, yet both must end up on it.
    Send([=] { m_pWorker->OnSyncPlayTime(hWnd, oRef, SyncClock::kFrameIntervalMs); });
    // A play from the whole second the page asked for starts on the master.
    Send([=] { m_pWorker->OnPlayback(lChn, lstRun, lRun + 10, 2u, 20, hWnd, 6, false); });
    QVERIFY(Drain());
    qint64 nPaneMs = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    QCOMPARE(nPaneMs, nMaster);
    // A seek elsewhere is brought back.
    Send([=] { m_pWorker->OnSetPlayPos(lRun + 60, hWnd); });
    QVERIFY(Drain());
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    // The same value as before the seek, because the master's position is worked out from a clock
    // that has not moved.
    QCOMPARE(nPaneMs, nMaster);
    // Out of sync the clock is forgotten: the seek stays.
    Send([=] { m_pWorker->OnSetSync(false); });
    Send([=] { m_pWorker->OnSetPlayPos(lRun + 60, hWnd); });
    QVERIFY(Drain());
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    QCOMPARE(nPaneMs, (lRun + 60) * 1000);
}

void tst_VideoBackground::syncedPaneAtItsRunsEndIsLeftAlone()
{
    // The run has played out: the master is past it and the library has
    // reported its end.
    const N_TIME_T lRun = PlaySyncRun(6);
    QVERIFY(lRun > 0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Five seconds before the end, at x8. The 2000 ms added below are worth 16 s of recording,
    // enough to carry the pane past the end.
    QCOMPARE(pSvc->AvSetPlayTimeMs(m_hWnd, (lRun + 95) * 1000), 0);
    svc_test::AdvanceClock(2000);
    qint64 nPaneMs = 0;
    QCOMPARE(pSvc->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    // The pane stops at the last millisecond of the end second and does not reach 95 + 16 = 111 s.
    QCOMPARE(nPaneMs, (lRun + 100) * 1000 + 999);
    CSyncPoint oRef;
    // 111 s is where the pane would be had its run gone on, so the master is 10 s past the end.
    oRef.nMediaMs = (lRun + 111) * 1000;
    oRef.nClockMs = svc_test::ClockMs();
    oRef.nSpeed = 6;
    oRef.bRunning = true;
    const N_HWND hWnd = m_hWnd;
    // Cleared after the set-up, whose own seek and start would otherwise count as calls made by
    // the worker.
    svc_test::ClearCallJournal();
    Send([=] { m_pWorker->OnSetSync(true); });
    // Sync requests repeat while playing, so several in a row must leave the finished run
    // untouched, not just the first.
    for (int i = 0; i < 3; ++i)
        Send([=] { m_pWorker->OnSyncPlayTime(hWnd, oRef, SyncClock::kFrameIntervalMs); });
    QVERIFY(Drain());
    // Nothing moved, paused or restarted it: the library goes on to the next run itself.
    const QStringList lstCalls = svc_test::CallJournal();
    // The pattern is anchored and ends in a space so that it matches a whole call name.
    // "AvSetPlayTime " does not match an entry for AvSetPlayTimeMs.
    for (const char* szOp : {"AvSetPlayTimeMs", "AvSetPlayTime", "AvPausePlay", "AvSpeedPlay", "AvRecordPlay"})
        QVERIFY2(lstCalls.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(szOp)))).isEmpty(),
                 qPrintable(lstCalls.join(QStringLiteral(", "))));
    QCOMPARE(pSvc->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    QCOMPARE(nPaneMs, (lRun + 100) * 1000 + 999);
}

void tst_VideoBackground::syncedPlayRequestStartsAtTheMaster_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("masterDay");     // days from the request's day
    QTest::addColumn<bool>("atMaster");     // else at the first run's start
    QTest::newRow("synchronised") << true << 0 << true;
    QTest::newRow("alone") << false << 0 << false;
    // Synchronised, but the master's time lies in neither run, so the request's own start applies,
    // just as for a pane alone.
    QTest::newRow("master on another day") << true << -1 << false;
}

// A play request from an earlier time (a day search answered after the
// master started, the replay of the next run) starts a synchronised pane in
// the run that holds the master's time, not in the one the request names.
void tst_VideoBackground::syncedPlayRequestStartsAtTheMaster()
{
    QFETCH(bool, sync);
    QFETCH(int, masterDay);
    QFETCH(bool, atMaster);
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    // More than 700 s are needed because the two runs and the gap take 100 + 300 + 300 s of the
    // recording.
    const auto itLong = std::find_if(lstDay.begin(), lstDay.end(), [](const CRecordBean& oRec) {
        return oRec.nRecordType != RECORD_TYPE_SMART && oRec.nEndTime - oRec.nStartTime > 700;
    });
    QVERIFY(itLong != lstDay.end());
    // Two runs cut from the recording, five minutes apart.
    CRecordBean oFirst = *itLong;
    oFirst.nEndTime = oFirst.nStartTime + 100;
    CRecordBean oLater = *itLong;
    // Counted from the recording's start, the first run covers 0 to 100 s and this one 400 to 700
    // s.
    oLater.nStartTime = oFirst.nEndTime + 300;
    oLater.nEndTime = oLater.nStartTime + 300;
    // A different key makes the two segments separate runs, so choosing between them is a real
    // choice.
    oLater.nRunKey = oFirst.nRunKey + 1;
    const RECORD_LIST lstPlayable{oFirst, oLater};
    CSyncPoint oRef;
    // The master is 40 s into the later run. With masterDay -1 the term subtracts 86400 s, the
    // same time on the day before; with 0 it vanishes.
    oRef.nMediaMs = (oLater.nStartTime + 40 - 86400 * qint64(-masterDay)) * 1000;
    oRef.nClockMs = svc_test::ClockMs();
    oRef.nSpeed = PLAY_SPEED_NORMAL;
    oRef.bRunning = true;
    const N_HWND hWnd = m_hWnd;
    const CHN_ID lChn = DemoChannel();
    const N_TIME_T lDayBegin = oDay.lBegin;
    Send([=] { m_pWorker->OnSetSync(sync); });
    Send([=] { m_pWorker->OnSyncPlayTime(hWnd, oRef, SyncClock::kFrameIntervalMs); });
    // Asks for the day's start, which by itself selects the first run. Only the stored sync point
    // can lead to the later one.
    Send([=] { m_pWorker->OnPlayback(lChn, lstPlayable, lDayBegin, 2u, 20, hWnd, PLAY_SPEED_NORMAL, false); });
    QVERIFY(Drain());
    qint64 nPaneMs = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTimeMs(m_hWnd, nPaneMs), 0);
    // At the master the comparison is in its own milliseconds; otherwise the first run's start in
    // seconds is converted.
    QCOMPARE(nPaneMs, atMaster ? oRef.nMediaMs : qint64(oFirst.nStartTime) * 1000);
}

N_TIME_T tst_VideoBackground::PlaySyncRun(int nSpeed)
{
    // A run of 100 s inside a long device recording, at the speed given.
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    if (!oDay.oDate.isValid())
        return 0;
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    // The run takes the span from 10 s to 110 s after the recording's start, so a length above 130
    // s leaves more than 20 s of recording behind it.
    const auto it = std::find_if(lstDay.begin(), lstDay.end(), [](const CRecordBean& oRec) {
        return oRec.nRecordType != RECORD_TYPE_SMART && oRec.nEndTime - oRec.nStartTime > 130;
    });
    if (it == lstDay.end())
        return 0;
    // Keeps the whole recording, not the 100 s cut, for tests that send a play request of their
    // own afterwards.
    m_oSyncSeg = *it;
    CVideoRecordParam oParam;
    oParam.lChnId = DemoChannel();
    oParam.nBeginTime = it->nStartTime + 10;
    oParam.nEndTime = it->nStartTime + 110;
    oParam.nStartTime = oParam.nBeginTime;
    oParam.nRecordSrc = RECSRC_DEVICE;
    oParam.nRecordType = RECTYPE_ALL;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Opened directly through the library on the GUI thread. The speed is set only after the play
    // succeeded, and a failure of either returns 0, which callers reject with lRun > 0.
    if (pSvc->AvRecordPlay(m_hWnd, oParam) != 0 || pSvc->AvSpeedPlay(m_hWnd, nSpeed) != 0)
        return 0;
    return oParam.nBeginTime;
}

void tst_VideoBackground::recordFormAnswers_data()
{
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<QString>("answer");

    QTest::newRow("from the record's start") << true << false << "playback 0";
    // The bare "setpos" is completed in the test, because the time depends on the recording found
    // at run time.
    QTest::newRow("from a time inside: the new position") << false << false << "setpos";
    QTest::newRow("from a time inside, play fails: the failure") << false << true << "playback 2041";
}

void tst_VideoBackground::recordFormAnswers()
{
    QFETCH(bool, fromStart);
    QFETCH(bool, failing);
    QFETCH(QString, answer);

    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 4, oDay.lBegin, oDay.lEnd);
    const CRecordBean oSeg = FirstPlayable(lstDay);
    QVERIFY(oSeg.nEndTime > 0);
    CRecordBean oRecord = oSeg;
    // 0 asks for the record's own start. The other start, 30 s in, is certain to be inside since
    // FirstPlayable() returns segments longer than 60 s.
    const N_TIME_T lStart = fromStart ? 0 : oSeg.nStartTime + 30;
    // Set after the search above, which reads the same source and would fail too if the order were
    // reversed.
    if (failing)
        svc_test::FailSource(4, 2041);
    const RecordPair oPair(oRecord, lstDay);
    const N_HWND hWnd = m_hWnd;
    Send([=] { m_pWorker->OnPlayback(oPair, lStart, hWnd, 3); });
    QVERIFY(Drain());
    if (answer == QLatin1String("setpos"))
        answer = QStringLiteral("setpos %1").arg(lStart);
    QCOMPARE(m_oLog.lstText, (QStringList{answer, "time 0"}));
    if (!failing)
    {
        CPlayStatusBean oStatus;
        QVERIFY(svc_test::SessionState(hWnd, oStatus));
        // From a time inside the record the session itself begins at that time; it is not opened
        // at the record's start and then moved.
        QCOMPARE(oStatus.nBeginTime, fromStart ? oSeg.nStartTime : lStart);
        tagRecordSrc enSrc = RECSRC_NONE;
        QCOMPARE(CServiceManager::GetInstance()->AvGetPlaySrc(hWnd, enSrc), 0);
        QCOMPARE(int(enSrc), 4);
    }
}

void tst_VideoBackground::searchAndPlayback()
{
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    const QDate oDate = oDay.oDate;
    QVERIFY(oDate.isValid());
    const N_HWND hWnd = m_hWnd;
    // Not exactly one channel: dropped.
    CSearchRecordInfo oTwo;
    // Two channels here and none in the second request: both must be dropped without an answer, so
    // the drain's text stands alone.
    oTwo.lstChnId = {DemoChannel(), DemoChannel2()};
    Send([=] { m_pWorker->OnSearchAndPlayback(oTwo, 7, oDate, hWnd, 3, 0); });
    Send([=] { m_pWorker->OnSearchAndPlayback(CSearchRecordInfo(), 7, oDate, hWnd, 3, 0); });
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText, QStringList{"time 0"});
    // Log and counter are reset together. With the counter left at 1, the next Drain() would wait
    // for two "time 0" texts and time out.
    m_oLog = AnswerLog();
    m_nDrains = 0;

    // The device's records of the day play from 00:00:00.
    CSearchRecordInfo oOne;
    oOne.lstChnId = {DemoChannel()};
    oOne.nRecordType = 20;
    // Mask 6 searches device and backup. The search answer comes first, and then the first source
    // with records, 2, is played.
    Send([=] { m_pWorker->OnSearchAndPlayback(oOne, 6, oDate, hWnd, 3, 0); });
    QVERIFY(Drain());
    QCOMPARE(m_oLog.lstText, (QStringList{"recsearch 0 [2:1,4:1]", "playback 0", "time 0"}));
    QCOMPARE(m_oLog.lstPlaybackSrc, QList<uint>{2u});
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    const VideoBackground::CPlayRun oRun = VideoBackground::ChooseRun(lstDay, oDay.lBegin, 3, false);
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(hWnd, oStatus));
    QCOMPARE(oStatus.nBeginTime, oRun.lBegin);
    QCOMPARE(oStatus.nEndTime, oRun.lEnd);

    // A time asked inside the day: played from there; one of another day:
    // from the day's start again.
    const CRecordBean oSeg = FirstPlayable(lstDay);
    QVERIFY(oSeg.nEndTime > 0);
    const N_TIME_T lAsked = oSeg.nStartTime + 30;
    // The second time is an hour past the day's end, so it must be ignored and the day played from
    // the start that ChooseRun gave.
    for (N_TIME_T lTime : {lAsked, oDay.lEnd + 3600})
    {
        Send([=] { m_pWorker->OnSearchAndPlayback(oOne, 2, oDate, hWnd, 3, lTime); });
        // Drained in each pass, so the time read below belongs to this pass's play and not to the
        // one before.
        QVERIFY(Drain());
        N_TIME_T lPlaying = 0;
        QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTime(hWnd, lPlaying), 0);
        QCOMPARE(Text(lPlaying), Text(lTime == lAsked ? lAsked : oRun.lStart));
    }
}

void tst_VideoBackground::requestsAnsweredBySilence()
{
    int nAlarmAnswers = 0;
    connect(m_pWorker, &VideoBackground::finish_alarmrec_search, this,
            [&](const ChnSrcRecordMap&) { ++nAlarmAnswers; });
    // Without a channel the request must stay silent. The count of 1 at the end then belongs to
    // the second request.
    Send([=] { m_pWorker->OnAlarmRecordSearch(CSearchRecordInfo(), 7); });
    CSearchRecordInfo oOne;
    oOne.lstChnId = {DemoChannel()};
    oOne.nBeginTime = T("00:00:00");
    oOne.nEndTime = T("11:00:00");
    Send([=] { m_pWorker->OnAlarmRecordSearch(oOne, 7); });
    QVERIFY(Drain());
    QCOMPARE(nAlarmAnswers, 1);
}

void tst_VideoBackground::localRecordSearchOnePerChannel()
{
    QList<QList<CHN_ID>> lstKeys;
    connect(m_pWorker, QOverload<const ChnRecordMap&>::of(&VideoBackground::finish_search), this,
            [&](const ChnRecordMap& mapRecord) {
                QList<CHN_ID> lstOne;
                for (const auto& oEntry : mapRecord)
                    lstOne << oEntry.first;
                lstKeys << lstOne;
            });
    // One channel is named twice and the order is not sorted. The answer must still be a single
    // map holding each channel once.
    const QList<CHN_ID> lstChn{DemoChannel2(), DemoChannel(), DemoChannel2()};
    Send([=] { m_pWorker->OnStartSearchLocalRec(lstChn, T("00:00:00"), T("12:00:00")); });
    QVERIFY(Drain());
    QList<CHN_ID> lstBoth{DemoChannel(), DemoChannel2()};
    std::sort(lstBoth.begin(), lstBoth.end());
    QCOMPARE(lstKeys, QList<QList<CHN_ID>>{lstBoth});
}

// The tests create a QWidget, so they need the application object that QTEST_MAIN sets up. The
// .moc include below is required because a class with Q_OBJECT is defined in this source file
// itself.
QTEST_MAIN(tst_VideoBackground)
#include "tst_video_background.moc"
