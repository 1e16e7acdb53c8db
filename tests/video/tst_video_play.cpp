// The video pane's operations: what reaches the worker at which play type
// (stop, stream change, live retry), view resources in and out, the pane
// index bounds, the tooltip, the screen's wall flag and the alarm indicator.

#include "video/video_play.h"
#include "mouseptz_double.h"

#include "video/custom_slider.h"
#include "video/pane_mouseptz.h"
#include "video/pane_smartsearch.h"
#include "video/playing_channels.h"
#include "video/video_background.h"
#include "video/video_backthread.h"
#include "video/video_label.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"
#include "video/video_seqdisplay.h"

#include "video_svc_fixture.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/video_testseam.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace video_test;

// QTest::addColumn and QFETCH carry a CViewRes through the meta-type system, so the type must be
// declared at global scope before playRes_data uses it.
Q_DECLARE_METATYPE(CViewRes)

namespace {

// Builds a view resource of the channel kind for the rows of playRes. The patrol id keeps whatever
// the default constructor gives it.
CViewRes ChannelRes(CHN_ID lChnId, int nStream, int nPreset)
{
    CViewRes oRes;
    oRes.nResType = VIEWRES_CHANNEL;
    oRes.oChnRes.lChnId = lChnId;
    oRes.oChnRes.nStream = nStream;
    oRes.oChnRes.nPreset = nPreset;
    return oRes;
}

// Records what a pane hands to its PTZ manager.
class FakeMousePtz : public video_test::NullMousePtz
{
public:
    FakeMousePtz(N_HWND hWnd, int nIndex)
        : hWnd(hWnd)
        , nIndex(nIndex)
    {
        // Counting up here and down in the destructor lets mousePtzSeam prove that the pane
        // deletes its manager.
        ++s_nLive;
    }
    ~FakeMousePtz() override { --s_nLive; }

    void StartCursorTimer() override { ++nCursorStarts; }
    void SetPaneIndex(int n) override { nIndex = n; }

    N_HWND hWnd;
    int nIndex;
    int nCursorStarts = 0;
    // Static, so that the count can still be read after the object itself has gone.
    static int s_nLive;
};
int FakeMousePtz::s_nLive = 0;

// Records what a pane hands to an attached smart-search object.
class FakeSmartSearch : public PaneSmartSearch
{
public:
    // Keeps the pointers only; smartSearchSeam compares them with the pane's own status bean and
    // handle.
    void SetPane(VideoPlayStatusBean* pStatus, N_HWND h) override
    {
        pBean = pStatus;
        hWnd = h;
    }
    void SetDrawing(bool b) override { bDrawing = b; }
    bool IsDrawing() const override { return bDrawing; }
    void SetRect(const QRect& rc) override { rcPane = rc; }
    void MousePress(int, int) override {}
    void MouseMove(int, int) override {}
    void MouseRelease(int, int) override {}

    VideoPlayStatusBean* pBean = nullptr;
    N_HWND hWnd = nullptr;
    bool bDrawing = false;
    QRect rcPane;
};

// Returns once the pane's worker has served every request queued so far.
bool WorkerServed(VideoPlay* pPane)
{
    // The flag is shared with the queued call, which may still run after a timed-out wait has
    // returned. It is atomic because the worker's thread sets it while the test's thread reads it.
    auto pDone = std::make_shared<std::atomic<bool>>(false);
    // A queued call to the worker runs behind the calls already queued to it, so the flag turns
    // true only after those were served. After ten seconds without it the result is false.
    QMetaObject::invokeMethod(pPane->GetBackground(), [pDone]() { *pDone = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&]() { return pDone->load(); }, 10000);
}

// The worker has served what was queued to it, and its answers sent before
// have reached the pane's thread.
bool AnswersDelivered(VideoPlay* pPane)
{
    // A plain bool is enough here, unlike in WorkerServed: the inner call runs in the
    // application's thread, the same one that waits for it.
    auto pDone = std::make_shared<bool>(false);
    // The marker makes two hops. It first queues behind the requests waiting at the worker, then
    // from there to the application's thread, behind the answers the worker has already posted.
    // When it arrives, those answers have been handled.
    QMetaObject::invokeMethod(
        pPane->GetBackground(),
        [pDone]() { QMetaObject::invokeMethod(qApp, [pDone]() { *pDone = true; }, Qt::QueuedConnection); },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&]() { return *pDone; }, 10000);
}

} // namespace

// The service fixture runs for the whole class, while each data row gets its own pane and log
// capture. Many tests write the play status into the pane directly and count the signals it sends
// to the worker, so they need no real session.
class tst_VideoPlay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructionState();
    void toolTipNamesTheWindowWithoutChannel_data();
    void toolTipNamesTheWindowWithoutChannel();
    void stopPlayByPlayType_data();
    void stopPlayByPlayType();
    void stopPlayStopsALoadedSequenceWhenIdle();
    void stopRightAfterAPlayRequest_data();
    void stopRightAfterAPlayRequest();
    void answersOfAnEndedSessionDropped_data();
    void answersOfAnEndedSessionDropped();
    void changeStreamRule_data();
    void changeStreamRule();
    void playRes_data();
    void playRes();
    void getPaneRes_data();
    void getPaneRes();
    void getPaneResReportsALoadedSequence();
    void setPaneIndexBounds_data();
    void setPaneIndexBounds();
    void replayLiveOnlyForALostLivePane_data();
    void replayLiveOnlyForALostLivePane();
    void alarmIndicatorHidesAfterItsTimer();
    void closeStopsAndReportsTheIndex();
    void mousePtzSeam();
    void smartSearchSeam();
    void fisheyeModeOnlyForTheOwnPane();

private:
    // A pane on a screen without playing marks unless told otherwise.
    VideoPlay* MakePane(bool bLive, int nIndex = 0, int nScreen = -1, int nMode = 4);

    // Declared before the pane, so that a pane still alive when the test object is destroyed goes
    // before the service it uses.
    SvcFixture m_oSvc;
    std::unique_ptr<VideoPlay> m_pPane;
};

void tst_VideoPlay::initTestCase()
{
    QVERIFY(m_oSvc.Start());
}

void tst_VideoPlay::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_VideoPlay::init()
{
    // The capture starts before a pane is made, so lines logged during its construction are caught
    // too.
    svc_test::StartLogCapture();
}

void tst_VideoPlay::cleanup()
{
    // The pane goes first, while the log capture and the video state it works with are still in
    // place.
    m_pPane.reset();
    svc_test::StopLogCapture();
    SvcFixture::ResetVideo();
}

VideoPlay* tst_VideoPlay::MakePane(bool bLive, int nIndex, int nScreen, int nMode)
{
    // The test class keeps ownership. The returned pointer is valid until the next MakePane call,
    // an explicit reset of m_pPane or the cleanup after the row.
    m_pPane.reset(new VideoPlay(bLive, nIndex, nScreen, nullptr, nMode));
    return m_pPane.get();
}

void tst_VideoPlay::constructionState()
{
    VideoPlay* p = MakePane(true, 3, 0);
    QCOMPARE(p->objectName(), QStringLiteral("VideoPlay"));
    QVERIFY(p->GetHwnd() != nullptr);
    // The handle belongs to the video area inside the pane, not to the pane's own window. Sessions
    // and signals are identified by this handle throughout the tests.
    QCOMPARE(reinterpret_cast<WId>(p->GetHwnd()), p->GetVideoArea()->winId());
    QVERIFY(p->testAttribute(Qt::WA_NativeWindow));
    QVERIFY(p->acceptDrops());
    QCOMPARE(p->GetPaneIndex(), 3);
    QCOMPARE(p->GetScreen(), 0);
    QVERIFY(p->IsLive());
    QCOMPARE(p->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE));
    QVERIFY(p->GetSlider()->isHidden());
    QCOMPARE(p->GetSlider()->objectName(), QStringLiteral("playbackInVideoSlider"));
    QCOMPARE(p->GetSlider()->maximum(), 1000);
    // A patrol id of -1 stands for no loaded sequence; stopPlayStopsALoadedSequenceWhenIdle
    // expects the same value after a stop.
    QCOMPARE(p->GetSeqDisplay()->GetPatrolId(), qint64(-1));
    QVERIFY(!p->GetSeqDisplay()->IsRunning());
    // Without a PTZ module the pane has no manager.
    QVERIFY(p->GetPtzManager() == nullptr);
    // An idle live pane shows the no-video area alone.
    QVERIFY(!p->GetNoVideoArea()->isHidden());
    QVERIFY(p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetResumeArea()->isHidden());
    // The thread starts asynchronously, so its running state is polled instead of read once.
    QTRY_VERIFY_WITH_TIMEOUT(p->GetBackThread()->isRunning(), 2000);
}

void tst_VideoPlay::toolTipNamesTheWindowWithoutChannel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tip");
    // The index counts from 0 and the shown number from 1, so 0 gives Window1 and 63 gives
    // Window64. These are the two ends of the range that setPaneIndexBounds checks.
    QTest::newRow("first") << 0 << "Window1";
    QTest::newRow("last") << 63 << "Window64";
}

void tst_VideoPlay::toolTipNamesTheWindowWithoutChannel()
{
    QFETCH(int, index);
    QFETCH(QString, tip);
    VideoPlay* p = MakePane(true, index);
    QCOMPARE(p->toolTip(), tip);
}

// Every play type in these rows except idle sends a stop. A lost live pane counts as playing,
// although it has no picture.
void tst_VideoPlay::stopPlayByPlayType_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("stopSent");
    QTest::newRow("idle") << int(PLAYTYPE_NONE) << false;
    QTest::newRow("live lost") << int(PLAYTYPE_LIVE_LOST) << true;
    QTest::newRow("live") << int(PLAYTYPE_LIVE) << true;
    QTest::newRow("recordings") << int(PLAYTYPE_RECORD) << true;
    QTest::newRow("recordings with speed") << int(PLAYTYPE_RECORD_SPEED) << true;
}

void tst_VideoPlay::stopPlayByPlayType()
{
    QFETCH(int, playType);
    QFETCH(bool, stopSent);
    VideoPlay* p = MakePane(true);
    // The type is written straight into the pane's status. StopPlay decides by this value, so no
    // session has to be started for the row.
    p->GetPlayStatus().nPlayType = playType;
    // The alarm is raised beforehand to show whether the stop clears it: an idle pane keeps it, a
    // pane with a session loses it.
    p->ShowAlarmFlag();
    QSignalSpy oStop(p, &VideoPlay::stop_play);
    p->StopPlay();
    QCOMPARE(oStop.count(), stopSent ? 1 : 0);
    // The spy stores signal arguments as QVariant, hence the value call to get the handle back.
    if (stopSent)
        QCOMPARE(oStop.at(0).at(0).value<N_HWND>(), p->GetHwnd());
    // The alarm indicator goes with the session only.
    QCOMPARE(p->GetStatusOverlay()->IsAlarm(), !stopSent);
    QVERIFY(p->GetMessageText().isEmpty());
}

void tst_VideoPlay::stopPlayStopsALoadedSequenceWhenIdle()
{
    // Two steps of the demo site's cameras.
    CPatrolBean oPatrol;
    oPatrol.strName = "stop test";
    oPatrol.nInterval = 10;
    oPatrol.bEnable = 1;
    CPatrolRes oStep;
    oStep.lChnId = DemoChannel();
    oPatrol.vecRes.push_back(oStep);
    oStep.lChnId = DemoChannel2();
    oPatrol.vecRes.push_back(oStep);
    // Adding the patrol returns 0 on success and writes the new id into the bean, which the
    // sequence start and the final deletion both use.
    QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(oPatrol), 0);
    QVERIFY(oPatrol.lId > 0);

    VideoPlay* p = MakePane(true);
    p->StartSeqDisplay(oPatrol.lId);
    QVERIFY(p->GetSeqDisplay()->IsRunning());
    // The pane may still read idle: the sequence stops all the same, and so
    // does the session its first step asked for.
    p->GetPlayStatus().nPlayType = PLAYTYPE_NONE;
    // The spy is attached after the sequence start, so the one expected signal can come only from
    // the StopPlay call below.
    QSignalSpy oStop(p, &VideoPlay::stop_play);
    p->StopPlay();
    QCOMPARE(oStop.count(), 1);
    QVERIFY(!p->GetSeqDisplay()->IsRunning());
    QCOMPARE(p->GetSeqDisplay()->GetPatrolId(), qint64(-1));
    // The worker handles both the first step's play request and the stop. Asking the service for
    // the session before both were served could give the wrong answer.
    QVERIFY(WorkerServed(p));
    CPlayStatusBean oSession;
    QVERIFY(!svc_test::SessionState(p->GetHwnd(), oSession));

    // The patrol lives in the service, not in the pane, so it is deleted here to keep it out of
    // the tests that follow.
    std::list<CBatchTaskResult> lstDel;
    CBatchTaskResult oItem;
    oItem.lId = oPatrol.lId;
    lstDel.push_back(oItem);
    CServiceManager::GetInstance()->PatrolDelElements(lstDel);
}

void tst_VideoPlay::stopRightAfterAPlayRequest_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("playType");   // the session's without the stop
    const QStringList lstRequests{"live", "stop and play live", "trans", "search and play", "record by time"};
    // The two lists run in parallel: the entry at index 2, trans, expects PLAYTYPE_RECORD. Each
    // request gives two rows, one stopped at once and one left playing, which makes ten.
    const QList<int> lstTypes{PLAYTYPE_LIVE, PLAYTYPE_LIVE, PLAYTYPE_RECORD, PLAYTYPE_RECORD, PLAYTYPE_RECORD};
    for (int i = 0; i < lstRequests.size(); ++i)
    {
        const QString& strRequest = lstRequests.at(i);
        QTest::newRow(qPrintable(strRequest + QStringLiteral(", stopped at once"))) << strRequest << true
                                                                                   << lstTypes.at(i);
        QTest::newRow(qPrintable(strRequest + QStringLiteral(", left playing"))) << strRequest << false
                                                                                << lstTypes.at(i);
    }
}

// Sends one play request and, in half of the rows, a stop before the pane has heard back. The stop
// must still go out and end the session, although the pane's own status reads idle at that moment.
void tst_VideoPlay::stopRightAfterAPlayRequest()
{
    QFETCH(QString, request);
    QFETCH(bool, stop);
    QFETCH(int, playType);

    // A real recording of the demo camera supplies the start and end times. Without one, the
    // requests for recordings would have nothing to play.
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), RECORD_SRC_DEVICE, oDay.lBegin, oDay.lEnd);
    QVERIFY(!lstDay.empty());

    // Both live requests contain this word and get a live pane; the other three get a playback
    // pane.
    const bool bLive = request.contains(QLatin1String("live"));
    VideoPlay* p = MakePane(bLive);
    const N_HWND hWnd = p->GetHwnd();
    QSignalSpy oStop(p, &VideoPlay::stop_play);
    if (request == QLatin1String("live"))
        p->PlayLive(DemoChannel(), VIDEO_STREAM_MAIN);
    else if (request == QLatin1String("stop and play live"))
        p->StopAndPlayLive(DemoChannel(), VIDEO_STREAM_MAIN);
    else if (request == QLatin1String("trans"))
        p->PlayTrans(DemoChannel(), lstDay.front().nStartTime, lstDay.front().nEndTime, RECORD_SRC_DEVICE, 0);
    else if (request == QLatin1String("search and play"))
        p->GetPlaybackMgr()->SearchAndPlayback(DemoChannel(), RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, oDay.oDate);
    else
    {
        CRecordBean oRecord = lstDay.front();
        p->GetPlaybackMgr()->PlayRecordByTime(&oRecord, 0);
    }
    // The pane has not seen any session yet.
    QCOMPARE(p->GetStatusBean()->GetPlayType(), int(PLAYTYPE_NONE));
    // An idle pane sends no stop before a play (StopAndPlayLive).
    QCOMPARE(oStop.count(), 0);
    if (stop)
    {
        p->StopPlay();
        QCOMPARE(oStop.count(), 1);
    }
    QVERIFY(WorkerServed(p));
    CPlayStatusBean oSession;
    // The session is looked up in the service by its handle, because the pane's own status may lag
    // behind it.
    const bool bSession = svc_test::SessionState(hWnd, oSession);
    QCOMPARE(bSession, !stop);
    // Types other than live are all compared as recordings, so a session reported as
    // PLAYTYPE_RECORD_SPEED would match an expected PLAYTYPE_RECORD.
    if (bSession)
        QCOMPARE(oSession.nPlayType == PLAYTYPE_LIVE ? int(PLAYTYPE_LIVE) : int(PLAYTYPE_RECORD), playType);

    // Once the stop was sent, a further stop of the idle pane sends nothing.
    if (stop)
    {
        // The wait runs the event loop, which lets late status updates arrive before the second
        // stop. The count then has to stay at 1.
        QTRY_COMPARE_WITH_TIMEOUT(p->GetStatusBean()->GetPlayType(), int(PLAYTYPE_NONE), 5000);
        p->StopPlay();
        QCOMPARE(oStop.count(), 1);
    }
}

void tst_VideoPlay::answersOfAnEndedSessionDropped_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("next");     // another camera searched after the reset
    // Four requests, each with and without a following search, give eight rows.
    for (const QString& strRequest : QStringList{"search", "search and play", "record by time", "trans"})
    {
        QTest::newRow(qPrintable(strRequest)) << strRequest << false;
        QTest::newRow(qPrintable(strRequest + QStringLiteral(", then another camera"))) << strRequest << true;
    }
}

// The pane's session ends (as a new search starts it) while the worker has
// not answered its requests yet: those answers come afterwards and leave the
// pane as the reset and the new search made it.
void tst_VideoPlay::answersOfAnEndedSessionDropped()
{
    QFETCH(QString, request);
    QFETCH(bool, next);

    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), RECORD_SRC_DEVICE, oDay.lBegin, oDay.lEnd);
    QVERIFY(!lstDay.empty());
    // The second camera needs recordings on the same day too, as the cache check further down
    // expects its records there.
    QVERIFY(!SvcFixture::Search(DemoChannel2(), RECORD_SRC_DEVICE, oDay.lBegin, oDay.lEnd).empty());

    VideoPlay* p = MakePane(false);
    VideoPlaybackMgr* m = p->GetPlaybackMgr();
    QTRY_VERIFY_WITH_TIMEOUT(p->GetBackThread()->isRunning(), 2000);
    if (request == QLatin1String("search"))
        m->SearchRecord(DemoChannel(), RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, oDay.oDate);
    else if (request == QLatin1String("search and play"))
        m->SearchAndPlayback(DemoChannel(), RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, oDay.oDate);
    else if (request == QLatin1String("record by time"))
    {
        CRecordBean oRecord = lstDay.front();
        m->PlayRecordByTime(&oRecord, 0);
    }
    else
        p->PlayTrans(DemoChannel(), lstDay.front().nStartTime, lstDay.front().nEndTime, RECORD_SRC_DEVICE, 0);
    // The spies start after the request and before the stop, so they see only what the reset and
    // the late answers cause. QOverload picks the finish_playback signal without arguments.
    QSignalSpy oPlayed(m, QOverload<>::of(&VideoPlaybackMgr::finish_playback));
    QSignalSpy oSetChannel(m, &VideoPlaybackMgr::finish_setchannel);
    // No events are processed between the request and the reset, so answers queued to the pane
    // cannot be handled before its session has ended.
    p->StopPlay();
    m->ResetPlayback();
    // Checked before the event loop runs again: the channel change is reported during these calls
    // and not by a later answer.
    QCOMPARE(oSetChannel.count(), 1);
    if (next)
        m->SearchRecord(DemoChannel2(), RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, oDay.oDate);
    QVERIFY(AnswersDelivered(p));

    QCOMPARE(oPlayed.count(), 0);
    // A reset leaves channel -1. With a following search the new camera must stand, even though
    // the first camera's answer comes in before the new one.
    QCOMPARE(m->GetChannel(), next ? DemoChannel2() : CHN_ID(-1));
    // A search alone does not start playing, so the source stays at none in both kinds of row.
    QCOMPARE(m->GetPlaySrc(), uint(RECORD_SRC_NONE));
    if (next)
    {
        // The cache is keyed by day, then by record source. Both cameras were searched for the
        // same day, so the day alone proves nothing; the channel of each record shows whose answer
        // was stored.
        QCOMPARE(m->GetRecordCache().keys(), QList<QDate>{oDay.oDate});
        const RECORD_LIST lstCached = m->GetRecordCache().value(oDay.oDate).value(RECORD_SRC_DEVICE);
        QVERIFY(!lstCached.empty());
        QVERIFY(std::all_of(lstCached.begin(), lstCached.end(),
                            [](const CRecordBean& r) { return r.lChnId == DemoChannel2(); }));
    }
    else
        QVERIFY(m->GetRecordCache().isEmpty());
    // The answers of the new session pass.
    m->SearchAndPlayback(DemoChannel(), RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, oDay.oDate);
    QVERIFY(AnswersDelivered(p));
    QCOMPARE(oPlayed.count(), 1);
    QCOMPARE(m->GetChannel(), DemoChannel());
    QCOMPARE(m->GetPlaySrc(), uint(RECORD_SRC_DEVICE));
}

// Stream 10 is the automatic choice and is sent only for a visible pane that plays live and
// records neither locally nor centrally. The streams 0, 1 and 2 are sent in each of their rows,
// even when the pane is idle, hidden or recording.
void tst_VideoPlay::changeStreamRule_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("localRecord");
    QTest::addColumn<bool>("centralRecord");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("sent");

    QTest::newRow("auto, live") << 10 << int(PLAYTYPE_LIVE) << false << false << false << true;
    QTest::newRow("auto, live, recording locally") << 10 << int(PLAYTYPE_LIVE) << true << false << false << false;
    QTest::newRow("auto, live, recording centrally") << 10 << int(PLAYTYPE_LIVE) << false << true << false << false;
    QTest::newRow("auto, live, pane hidden") << 10 << int(PLAYTYPE_LIVE) << false << false << true << false;
    QTest::newRow("auto, idle") << 10 << int(PLAYTYPE_NONE) << false << false << false << false;
    QTest::newRow("auto, live lost") << 10 << int(PLAYTYPE_LIVE_LOST) << false << false << false << false;
    QTest::newRow("auto, recordings") << 10 << int(PLAYTYPE_RECORD) << false << false << false << false;
    QTest::newRow("sub, recording locally") << 1 << int(PLAYTYPE_LIVE) << true << false << false << true;
    QTest::newRow("main, idle") << 0 << int(PLAYTYPE_NONE) << false << false << false << true;
    QTest::newRow("third, hidden, recording") << 2 << int(PLAYTYPE_LIVE) << true << true << true << true;
}

void tst_VideoPlay::changeStreamRule()
{
    QFETCH(int, stream);
    QFETCH(int, playType);
    QFETCH(bool, localRecord);
    QFETCH(bool, centralRecord);
    QFETCH(bool, hidden);
    QFETCH(bool, sent);

    VideoPlay* p = MakePane(true);
    // A widget stays hidden until it is shown, so the hidden rows just leave this call out.
    if (!hidden)
        p->show();
    // This is a reference to the pane's own status, so the assignments below change what
    // ChangeStream reads.
    CPlayStatusBean& oStatus = p->GetPlayStatus();
    oStatus.nPlayType = playType;
    oStatus.bLocalRecord = localRecord;
    oStatus.bManualRecord = centralRecord;
    QSignalSpy oChange(p, &VideoPlay::change_stream);
    p->ChangeStream(stream, true);
    QCOMPARE(oChange.count(), sent ? 1 : 0);
    if (sent)
    {
        QCOMPARE(oChange.at(0).at(0).value<N_HWND>(), p->GetHwnd());
        QCOMPARE(oChange.at(0).at(1).toInt(), stream);
        QCOMPARE(oChange.at(0).at(2).toBool(), true);
    }
}

void tst_VideoPlay::playRes_data()
{
    QTest::addColumn<CViewRes>("res");
    QTest::addColumn<int>("lives");
    QTest::addColumn<int>("presets");

    QTest::newRow("channel, sub stream") << ChannelRes(DemoChannel(), 1, 0) << 1 << 0;
    QTest::newRow("channel with preset") << ChannelRes(DemoChannel(), 0, 4) << 1 << 1;
    // A channel id must be above 0 to be played. This row carries preset 4 as well, to show that
    // the preset is not sent when the channel is refused.
    QTest::newRow("channel id 0") << ChannelRes(0, 1, 4) << 0 << 0;
    QTest::newRow("negative channel id") << ChannelRes(-1, 1, 0) << 0 << 0;
    CViewRes oSeq;
    oSeq.nResType = VIEWRES_SEQUENCE;
    oSeq.nPatrolId = 987654;  // unknown: the display ends stopped
    // A valid camera is put next to the sequence kind on purpose: a pane that looked at the
    // channel entry first would send one live request here.
    oSeq.oChnRes.lChnId = DemoChannel();
    QTest::newRow("sequence kind never plays its channel entry") << oSeq << 0 << 0;
}

void tst_VideoPlay::playRes()
{
    QFETCH(CViewRes, res);
    QFETCH(int, lives);
    QFETCH(int, presets);
    VideoPlay* p = MakePane(true);
    QSignalSpy oLive(p, &VideoPlay::play_live);
    QSignalSpy oPreset(p, &VideoPlay::goto_preset);
    p->PlayRes(res);
    QCOMPARE(oLive.count(), lives);
    QCOMPARE(oPreset.count(), presets);
    if (lives)
    {
        // In play_live the arguments are the handle, the channel and the stream, in this order;
        // goto_preset has the preset at position 1.
        QCOMPARE(oLive.at(0).at(1).value<CHN_ID>(), res.oChnRes.lChnId);
        QCOMPARE(oLive.at(0).at(2).toInt(), res.oChnRes.nStream);
    }
    if (presets)
        QCOMPARE(oPreset.at(0).at(1).toInt(), res.oChnRes.nPreset);
    // Holds for the sequence row as well, as the unknown patrol id leaves nothing to run.
    QVERIFY(!p->GetSeqDisplay()->IsRunning());
}

void tst_VideoPlay::getPaneRes_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("autoStream");
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("expectStream");

    // The last column has no effect in this row, because the test returns before comparing it.
    QTest::newRow("idle leaves the record") << int(PLAYTYPE_NONE) << false << 1 << false << 0;
    QTest::newRow("live, chosen stream") << int(PLAYTYPE_LIVE) << false << 1 << true << 1;
    // The status holds stream 1, yet the result is 10: the automatic flag wins over the stream
    // playing at the moment, so a saved view keeps the automatic choice.
    QTest::newRow("live, automatic stream") << int(PLAYTYPE_LIVE) << true << 1 << true << 10;
    QTest::newRow("lost live, main") << int(PLAYTYPE_LIVE_LOST) << false << 0 << true << 0;
}

void tst_VideoPlay::getPaneRes()
{
    QFETCH(int, playType);
    QFETCH(bool, autoStream);
    QFETCH(int, stream);
    QFETCH(bool, filled);
    QFETCH(int, expectStream);

    VideoPlay* p = MakePane(true);
    CPlayStatusBean& oStatus = p->GetPlayStatus();
    oStatus.nPlayType = playType;
    oStatus.lChnId = DemoChannel2();
    oStatus.bAutoStream = autoStream;
    oStatus.nStream = stream;

    // A caller's record with its own values.
    CViewRes oRes;
    // These values differ from the status set above, so a write by GetPaneRes to the record of an
    // idle pane would show up in the comparisons.
    oRes.nResType = 7;
    oRes.nPatrolId = 55;
    oRes.oChnRes.lChnId = 12345;
    oRes.oChnRes.nStream = 2;
    oRes.oChnRes.nPreset = 9;
    p->GetPaneRes(oRes);
    if (!filled)
    {
        QCOMPARE(oRes.nResType, 7);
        QCOMPARE(oRes.nPatrolId, qint64(55));
        QCOMPARE(oRes.oChnRes.lChnId, CHN_ID(12345));
        QCOMPARE(oRes.oChnRes.nStream, 2);
        return;
    }
    QCOMPARE(oRes.nResType, int(VIEWRES_CHANNEL));
    QCOMPARE(oRes.oChnRes.lChnId, DemoChannel2());
    QCOMPARE(oRes.oChnRes.nStream, expectStream);
}

// While a sequence is loaded, GetPaneRes gives the sequence and its patrol id instead of the
// channel of the current step.
void tst_VideoPlay::getPaneResReportsALoadedSequence()
{
    CPatrolBean oPatrol;
    oPatrol.strName = "res test";
    oPatrol.nInterval = 5;
    CPatrolRes oStep;
    oStep.lChnId = DemoChannel();
    oPatrol.vecRes.push_back(oStep);
    QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(oPatrol), 0);

    VideoPlay* p = MakePane(true);
    p->StartSeqDisplay(oPatrol.lId);
    CViewRes oRes;
    p->GetPaneRes(oRes);
    QCOMPARE(oRes.nResType, int(VIEWRES_SEQUENCE));
    QCOMPARE(oRes.nPatrolId, oPatrol.lId);

    // The list is created with one default element, whose id is then filled in.
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = oPatrol.lId;
    CServiceManager::GetInstance()->PatrolDelElements(lstDel);
}

// The pane starts at index 5 and accepts 0 to 63. The values just outside, -1 and 64, leave it at
// 5.
void tst_VideoPlay::setPaneIndexBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expect");
    QTest::newRow("below") << -1 << 5;
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 63 << 63;
    QTest::newRow("above") << 64 << 5;
}

void tst_VideoPlay::setPaneIndexBounds()
{
    QFETCH(int, index);
    QFETCH(int, expect);
    VideoPlay* p = MakePane(true, 5);
    p->SetPaneIndex(index);
    QCOMPARE(p->GetPaneIndex(), expect);
    // The playback manager keeps an index of its own, which has to follow the pane's and must not
    // change on a refused value either.
    QCOMPARE(p->GetPlaybackMgr()->GetPaneIndex(), expect);
    // The number shown is one above the index kept, so after a refused 64 the tooltip still reads
    // Window6.
    QCOMPARE(p->toolTip(), QStringLiteral("Window%1").arg(expect + 1));
    bool bLogged = false;
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
        bLogged = bLogged || (oLine.level == 3 && oLine.text == QStringLiteral("Invalid pane [%1]").arg(index));
    // The log line is expected exactly when the value was refused, and it names the refused value,
    // not the index kept.
    QCOMPARE(bLogged, expect != index);
}

// Only the first two rows send a request: the pane must be a live one and its status must say that
// the live picture was lost.
void tst_VideoPlay::replayLiveOnlyForALostLivePane_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("playType");
    QTest::addColumn<bool>("autoStream");
    QTest::addColumn<int>("sentStream");  // -1: nothing sent

    QTest::newRow("live pane, lost, stream 1") << true << int(PLAYTYPE_LIVE_LOST) << false << 1;
    QTest::newRow("live pane, lost, automatic") << true << int(PLAYTYPE_LIVE_LOST) << true << 10;
    QTest::newRow("live pane, idle") << true << int(PLAYTYPE_NONE) << false << -1;
    QTest::newRow("live pane, playing") << true << int(PLAYTYPE_LIVE) << false << -1;
    QTest::newRow("live pane, recordings") << true << int(PLAYTYPE_RECORD) << false << -1;
    QTest::newRow("playback pane, lost") << false << int(PLAYTYPE_LIVE_LOST) << false << -1;
}

void tst_VideoPlay::replayLiveOnlyForALostLivePane()
{
    QFETCH(bool, live);
    QFETCH(int, playType);
    QFETCH(bool, autoStream);
    QFETCH(int, sentStream);

    VideoPlay* p = MakePane(live);
    CPlayStatusBean& oStatus = p->GetPlayStatus();
    oStatus.nPlayType = playType;
    oStatus.lChnId = DemoChannel();
    oStatus.bAutoStream = autoStream;
    // The stream is 1 in each row, so the 10 expected for the automatic row can come only from the
    // flag.
    oStatus.nStream = 1;
    QSignalSpy oLive(p, &VideoPlay::play_live);
    // The 30 s tick of an idle sequence display is what asks for it.
    p->GetSeqDisplay()->OnTimeout();
    QCOMPARE(oLive.count(), sentStream < 0 ? 0 : 1);
    if (sentStream >= 0)
    {
        QCOMPARE(oLive.at(0).at(0).value<N_HWND>(), p->GetHwnd());
        QCOMPARE(oLive.at(0).at(1).value<CHN_ID>(), DemoChannel());
        QCOMPARE(oLive.at(0).at(2).toInt(), sentStream);
    }
}

void tst_VideoPlay::alarmIndicatorHidesAfterItsTimer()
{
    VideoPlay* p = MakePane(true);
    p->ShowAlarmFlag();
    QVERIFY(p->GetStatusOverlay()->IsAlarm());
    QVERIFY(p->GetAlarmTimer()->isActive());
    QCOMPARE(p->GetAlarmTimer()->interval(), 5000);
    // The timeout, without waiting five seconds.
    QMetaObject::invokeMethod(p->GetAlarmTimer(), "timeout", Qt::DirectConnection);
    QVERIFY(!p->GetStatusOverlay()->IsAlarm());
}

void tst_VideoPlay::closeStopsAndReportsTheIndex()
{
    VideoPlay* p = MakePane(false, 7);
    p->GetPlayStatus().nPlayType = PLAYTYPE_RECORD;
    QSignalSpy oStop(p, &VideoPlay::stop_play);
    QSignalSpy oClose(p, &VideoPlay::close_wnd);
    p->Close();
    QCOMPARE(oStop.count(), 1);
    QCOMPARE(oClose.count(), 1);
    QCOMPARE(oClose.at(0).at(0).toInt(), 7);
    // Closing also resets the playback manager's channel to -1, the value for no channel.
    QCOMPARE(p->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
}

void tst_VideoPlay::mousePtzSeam()
{
    // The factory has to be in place before the pane is built, since the pane asks for its PTZ
    // manager during construction.
    MousePtzFactory() = [](VideoPlayStatusBean*, N_HWND hWnd, int nIndex, QWidget*) -> PaneMousePtz* {
        return new FakeMousePtz(hWnd, nIndex);
    };
    VideoPlay* p = MakePane(true, 6);
    // The empty factory is put back at once. It would otherwise stay set for later panes, while
    // constructionState relies on a pane without a manager.
    MousePtzFactory() = PaneMousePtzFactory();
    // The cast gives null if the pane holds no manager or one of another type, which the check
    // below catches.
    FakeMousePtz* pPtz = dynamic_cast<FakeMousePtz*>(p->GetPtzManager());
    QVERIFY(pPtz);
    QCOMPARE(pPtz->hWnd, p->GetHwnd());
    QCOMPARE(pPtz->nIndex, 6);
    // The refresh at construction restarted its cursor timer.
    QVERIFY(pPtz->nCursorStarts >= 1);
    p->SetPaneIndex(9);
    QCOMPARE(pPtz->nIndex, 9);
    // A refused index is not passed on, so the manager stays at 9 along with the pane.
    p->SetPaneIndex(64);
    QCOMPARE(pPtz->nIndex, 9);
    // The pane owns it.
    QCOMPARE(FakeMousePtz::s_nLive, 1);
    m_pPane.reset();
    QCOMPARE(FakeMousePtz::s_nLive, 0);
}

void tst_VideoPlay::smartSearchSeam()
{
    VideoPlay* p = MakePane(false);
    // The size is fixed so that the rectangle handed to the smart-search object can be compared
    // with the pane's own later.
    p->resize(320, 240);
    // Without an object: logged, nothing else.
    p->SetSmartAreaStatus(true);
    bool bLogged = false;
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
        bLogged = bLogged || (oLine.level == 3 && oLine.text == QStringLiteral("SmartSearch is null"));
    QVERIFY(bLogged);

    FakeSmartSearch oSmart;
    // Attaching passes the pane's status bean and handle to the object and sets the flag in the
    // bean; detaching below clears the flag and the pane's pointer.
    p->SetSmartSearch(true, &oSmart);
    QCOMPARE(p->GetSmartSearch(), static_cast<PaneSmartSearch*>(&oSmart));
    QCOMPARE(oSmart.pBean, p->GetStatusBean());
    QCOMPARE(oSmart.hWnd, p->GetHwnd());
    QVERIFY(p->GetStatusBean()->m_bSmartSearch);

    // The playback state's smart playback switches the drawing on.
    p->OnOpenSmartAreaDrea();
    QVERIFY(oSmart.IsDrawing());
    // The drawing area is the whole pane in its own coordinates.
    QCOMPARE(oSmart.rcPane, p->rect());
    p->SetSmartAreaStatus(false);
    QVERIFY(!oSmart.IsDrawing());

    // The object is a local while the pane lives until cleanup, so it is detached here before it
    // goes out of scope.
    p->SetSmartSearch(false, &oSmart);
    QVERIFY(p->GetSmartSearch() == nullptr);
    QVERIFY(!p->GetStatusBean()->m_bSmartSearch);
}

void tst_VideoPlay::fisheyeModeOnlyForTheOwnPane()
{
    VideoPlay* p = MakePane(true, 2);
    QSignalSpy oStyle(p, &VideoPlay::set_panestyle);
    // The first argument is the index of the pane meant. This pane has index 2, so a request for 3
    // is ignored and one for 2 is passed on with that index.
    p->SetFisheyeMode(3, 0, 1);
    QCOMPARE(oStyle.count(), 0);
    p->SetFisheyeMode(2, 0, 1);
    QCOMPARE(oStyle.count(), 1);
    QCOMPARE(oStyle.at(0).at(0).toInt(), 2);
}

// Provides main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_VideoPlay)
#include "tst_video_play.moc"
