// A pane's sequence display over sequences stored in the service: which step
// plays after start, next, previous, ticks and pauses, what the timer on the
// worker's thread is asked to do, the log lines, and that the display is
// ready on the GUI thread as soon as the pane exists.

#include "video/video_seqdisplay.h"

#include "video/video_backthread.h"
#include "video/video_play.h"

#include "video_svc_fixture.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace video_test;

// The service in m_oSvc runs for the whole class, while init and cleanup give each test function
// and data row a pane of its own. Sequences live in the service, so their ids are kept in
// m_lstAdded for cleanup to remove.
class tst_VideoSeqDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stepping_data();
    void stepping();
    void startLogsAndArmsTheStayTime();
    void startOnARunningSequenceReplacesIt();
    void unreadableOrEmptySequenceEndsStopped_data();
    void unreadableOrEmptySequenceEndsStopped();
    void withoutSequence_data();
    void withoutSequence();
    void displayIsReadyBeforeTheThreadRuns();
    void presetFollowsItsStep();

private:
    qint64 AddPatrol(const QString& strName, int nStay, int nSteps);
    bool HasLog(int nLevel, const QString& strText) const;

    SvcFixture m_oSvc;
    std::unique_ptr<VideoPlay> m_pPane;
    QList<CHN_ID> m_lstChn;  // the demo recorder's first cameras
    QList<qint64> m_lstAdded;
};

void tst_VideoSeqDisplay::initTestCase()
{
    QVERIFY(m_oSvc.Start());
    // All four cameras must be found: AddPatrol takes the channel of step i from m_lstChn.at(i),
    // which also limits its sequences to four steps.
    for (qint64 nNo = 1; nNo <= 4; ++nNo)
    {
        CChannelBean oChn;
        if (CServiceManager::GetInstance()->GetChnInfo(MakeChnId(nNo, 101), oChn) == 0)
            m_lstChn << oChn.lChnId;
    }
    QCOMPARE(m_lstChn.size(), 4);
}

void tst_VideoSeqDisplay::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_VideoSeqDisplay::init()
{
    svc_test::StartLogCapture();
    m_pPane.reset(new VideoPlay(true, 0, 0, nullptr, 4));
}

void tst_VideoSeqDisplay::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so stored sequences do not pile up. The pane
    // goes first, while the sequence it may be playing still exists.
    m_pPane.reset();
    svc_test::StopLogCapture();
    svc_test::ResetVideo();
    std::list<CBatchTaskResult> lstDel;
    for (qint64 lId : m_lstAdded)
    {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstDel.push_back(oItem);
    }
    if (!lstDel.empty())
        CServiceManager::GetInstance()->PatrolDelElements(lstDel);
    m_lstAdded.clear();
}

// Stores a sequence whose step i plays the i-th camera, with stream 0 for even and 1 for odd
// steps, which lets stepping tell the steps apart. Returns the new id, or -1 if the service
// refuses; nSteps may be 0.
qint64 tst_VideoSeqDisplay::AddPatrol(const QString& strName, int nStay, int nSteps)
{
    CPatrolBean oPatrol;
    oPatrol.strName = strName.toStdString();
    oPatrol.nInterval = nStay;
    oPatrol.bEnable = 1;
    for (int i = 0; i < nSteps; ++i)
    {
        CPatrolRes oStep;
        oStep.lChnId = m_lstChn.at(i);
        oStep.nStream = i % 2;
        oPatrol.vecRes.push_back(oStep);
    }
    if (CServiceManager::GetInstance()->PatrolAddElement(oPatrol) != 0)
        return -1;
    // PatrolAddElement writes the new id into the bean passed to it, so it is read only after the
    // call has succeeded.
    m_lstAdded << oPatrol.lId;
    return oPatrol.lId;
}

// The text must match in full and the source must be video_play. The capture starts in init, so
// lines from earlier rows do not count.
bool tst_VideoSeqDisplay::HasLog(int nLevel, const QString& strText) const
{
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
    {
        if (oLine.level == nLevel && oLine.text == strText && oLine.source == QLatin1String("video_play"))
            return true;
    }
    return false;
}

void tst_VideoSeqDisplay::stepping_data()
{
    // ops: s start, n next, p prev, t tick, z toggle pause, x stop.
    // steps: the step index each played channel has, in order.
    // timer: what the timer was asked, S<ms> start or T stop, in order.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("timer");

    QTest::newRow("start plays the first step") << "s" << "0" << "S7000";
    // With three steps, going past step 2 returns to 0. Each manual step starts the timer afresh,
    // so the new step gets its full 7 s.
    QTest::newRow("next wraps after the last") << "snnn" << "0 1 2 0" << "S7000 S7000 S7000 S7000";
    QTest::newRow("prev from the first plays the last") << "sp" << "0 2" << "S7000 S7000";
    QTest::newRow("prev then next") << "spn" << "0 2 0" << "S7000 S7000 S7000";
    // A tick asks for no new start: the timer that raised it goes on at the same interval.
    QTest::newRow("ticks step on, timer keeps running") << "sttt" << "0 1 2 0" << "S7000";
    QTest::newRow("pause stops the timer") << "sz" << "0" << "S7000 T";
    QTest::newRow("pause twice restarts the full stay time") << "szz" << "0" << "S7000 T S7000";
    // Stepping does not lift the pause: step 1 plays, but no timer start follows until the next
    // toggle.
    QTest::newRow("next while paused keeps the timer stopped") << "szn" << "0 1" << "S7000 T";
    QTest::newRow("resume after stepping") << "sznz" << "0 1" << "S7000 T S7000";
    // Stop does not halt the timer but restarts it at 30000 ms, the value of RETRY_MS.
    QTest::newRow("stop arms the retry tick") << "sx" << "0" << "S7000 S30000";
    QTest::newRow("stop clears the pause") << "szx" << "0" << "S7000 T S30000";
    QTest::newRow("next after stop does nothing") << "sxn" << "0" << "S7000 S30000";
}

void tst_VideoSeqDisplay::stepping()
{
    QFETCH(QString, ops);
    QFETCH(QString, steps);
    QFETCH(QString, timer);

    const qint64 lId = AddPatrol(QStringLiteral("stepping"), 7, 3);
    QVERIFY(lId > 0);
    VideoSeqDisplay* pSeq = m_pPane->GetSeqDisplay();

    // Connections live as long as this test function.
    QObject oCtx;
    QStringList lstSteps;
    // oCtx lives on the thread where the signals are raised, so the lambdas run inside each call
    // and the lists are complete and in order when the loop ends. An unknown channel would show up
    // as step -1.
    connect(m_pPane.get(), &VideoPlay::play_live, &oCtx, [&](N_HWND, CHN_ID lChnId, int nStream) {
        const int nStep = m_lstChn.indexOf(lChnId);
        lstSteps << QString::number(nStep);
        // Each step plays with its own stream.
        QCOMPARE(nStream, nStep % 2);
    });
    QStringList lstTimer;
    connect(pSeq, &VideoSeqDisplay::start_timer, &oCtx, [&](int n) { lstTimer << QStringLiteral("S%1").arg(n); });
    connect(pSeq, &VideoSeqDisplay::stop_timer, &oCtx, [&]() { lstTimer << QStringLiteral("T"); });

    // A small model of the pause: toggling flips it, stopping clears it, and next, prev and ticks
    // leave it alone. It is compared after each operation, not just at the end.
    bool bPaused = false;
    for (const QChar c : ops)
    {
        switch (c.toLatin1())
        {
        case 's': pSeq->Start(lId); break;
        case 'n': pSeq->Next(); break;
        case 'p': pSeq->Prev(); break;
        case 't': pSeq->OnTimeout(); break;
        case 'z': pSeq->TogglePause(); bPaused = !bPaused; break;
        case 'x': pSeq->Stop(); bPaused = false; break;
        default: QFAIL("unknown op");
        }
        QCOMPARE(pSeq->IsPaused(), bPaused);
    }
    QCOMPARE(lstSteps.join(QLatin1Char(' ')), steps);
    QCOMPARE(lstTimer.join(QLatin1Char(' ')), timer);
    // This holds because no row starts a sequence again after x; a row such as sxs would need
    // another rule here.
    QCOMPARE(pSeq->IsRunning(), !ops.contains(QLatin1Char('x')));
    QCOMPARE(pSeq->GetPatrolId(), ops.contains(QLatin1Char('x')) ? qint64(-1) : lId);
}

void tst_VideoSeqDisplay::startLogsAndArmsTheStayTime()
{
    // A name with a place marker of its own is logged as it stands.
    const QString strName = QStringLiteral("Lobby %1 round");
    const qint64 lId = AddPatrol(strName, 12, 2);
    VideoSeqDisplay* pSeq = m_pPane->GetSeqDisplay();
    pSeq->Start(lId);
    const QString strWnd = QString::number(reinterpret_cast<quintptr>(m_pPane->GetHwnd()), 16);
    // The arg overload with several strings fills all markers in one pass, so the %1 inside the
    // name survives. Chained arg calls would put the id there instead.
    QVERIFY(HasLog(2, QStringLiteral("Start wnd [%1] seq display [%2][%3]").arg(strWnd, strName, QString::number(lId))));
    // The timer on the worker's thread takes the stay time.
    QTimer* pTimer = m_pPane->GetBackThread()->GetTimer();
    // The request crosses to the worker's thread and may take effect only after Start has
    // returned, hence the polling. A stay of 12 s gives 12000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(pTimer->interval(), 12000, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pTimer->isActive(), 5000);

    pSeq->TogglePause();
    QTRY_VERIFY_WITH_TIMEOUT(!pTimer->isActive(), 5000);

    pSeq->Stop();
    QVERIFY(HasLog(2, QStringLiteral("Stop wnd [%1] seq display [%2][%3]").arg(strWnd, strName, QString::number(lId))));
    QTRY_COMPARE_WITH_TIMEOUT(pTimer->interval(), int(VideoSeqDisplay::RETRY_MS), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pTimer->isActive(), 5000);
    QVERIFY(!pSeq->IsPaused());
    // The name and steps stay in the record.
    QCOMPARE(pSeq->GetPatrol().strName, std::string("Lobby %1 round"));
    QCOMPARE(int(pSeq->GetPatrol().vecRes.size()), 2);
}

void tst_VideoSeqDisplay::startOnARunningSequenceReplacesIt()
{
    const qint64 lFirst = AddPatrol(QStringLiteral("first"), 5, 3);
    const qint64 lSecond = AddPatrol(QStringLiteral("second"), 9, 2);
    VideoSeqDisplay* pSeq = m_pPane->GetSeqDisplay();
    pSeq->Start(lFirst);
    pSeq->Next();
    pSeq->TogglePause();
    // Created once the first sequence is at step 1 and paused, so it counts only what the second
    // Start plays: one channel, that of step 0.
    QSignalSpy oLive(m_pPane.get(), &VideoPlay::play_live);
    pSeq->Start(lSecond);
    QCOMPARE(pSeq->GetPatrolId(), lSecond);
    QCOMPARE(pSeq->GetStepIndex(), 0);
    QVERIFY(!pSeq->IsPaused());
    QCOMPARE(pSeq->StayMs(), 9000);
    QCOMPARE(oLive.count(), 1);
    QCOMPARE(oLive.at(0).at(1).value<CHN_ID>(), m_lstChn.at(0));
}

void tst_VideoSeqDisplay::unreadableOrEmptySequenceEndsStopped_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("unknown id") << false;
    QTest::newRow("no steps") << true;
}

void tst_VideoSeqDisplay::unreadableOrEmptySequenceEndsStopped()
{
    QFETCH(bool, stored);
    const qint64 lId = stored ? AddPatrol(QStringLiteral("empty"), 10, 0) : qint64(424242);
    // AddPatrol returns -1 on failure; without this check the row for no steps could pass merely
    // because the id is unknown.
    QVERIFY(lId > 0);
    VideoSeqDisplay* pSeq = m_pPane->GetSeqDisplay();
    QSignalSpy oStart(pSeq, &VideoSeqDisplay::start_timer);
    QSignalSpy oLive(m_pPane.get(), &VideoPlay::play_live);
    pSeq->Start(lId);
    QVERIFY(!pSeq->IsRunning());
    QCOMPARE(pSeq->GetPatrolId(), qint64(-1));
    QCOMPARE(oLive.count(), 0);
    // Stopped: the 30 s tick is armed and the stop line written.
    QCOMPARE(oStart.count(), 1);
    QCOMPARE(oStart.at(0).at(0).toInt(), int(VideoSeqDisplay::RETRY_MS));
    bool bStopLine = false;
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
        bStopLine = bStopLine || (oLine.level == 2 && oLine.text.startsWith(QStringLiteral("Stop wnd [")));
    QVERIFY(bStopLine);
}

void tst_VideoSeqDisplay::withoutSequence_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("logged");
    QTest::newRow("prev") << "p" << true;
    QTest::newRow("toggle pause") << "z" << true;
    // Prev and toggle pause report the missing sequence at level 3, while next returns without
    // that line. None of the three emits a signal.
    QTest::newRow("next") << "n" << false;
}

void tst_VideoSeqDisplay::withoutSequence()
{
    QFETCH(QString, op);
    QFETCH(bool, logged);
    VideoSeqDisplay* pSeq = m_pPane->GetSeqDisplay();
    QSignalSpy oStart(pSeq, &VideoSeqDisplay::start_timer);
    QSignalSpy oStop(pSeq, &VideoSeqDisplay::stop_timer);
    QSignalSpy oLive(m_pPane.get(), &VideoPlay::play_live);
    if (op == QLatin1String("p"))
        pSeq->Prev();
    else if (op == QLatin1String("z"))
        pSeq->TogglePause();
    else
        pSeq->Next();
    QCOMPARE(HasLog(3, QStringLiteral("Invalid res [-1]")), logged);
    QVERIFY(!pSeq->IsPaused());
    QCOMPARE(oStart.count() + oStop.count() + oLive.count(), 0);
}

void tst_VideoSeqDisplay::displayIsReadyBeforeTheThreadRuns()
{
    // A sequence started right after the pane is built keeps running: the
    // display's reset happened on the GUI thread in the constructor, not
    // later on the worker's thread.
    const qint64 lId = AddPatrol(QStringLiteral("early"), 6, 2);
    // Whether the worker's thread gets going before or after StartSeqDisplay can change from run
    // to run, so the case is tried with twenty panes.
    for (int i = 0; i < 20; ++i)
    {
        std::unique_ptr<VideoPlay> pPane(new VideoPlay(true, i, 0, nullptr, 4));
        QCOMPARE(pPane->GetSeqDisplay()->GetPatrolId(), qint64(-1));
        pPane->StartSeqDisplay(lId);
        QTimer* pTimer = pPane->GetBackThread()->GetTimer();
        // The interval reaches 6000 only once the worker's thread has handled the request, so the
        // checks on the display below are made with that thread already running.
        QTRY_COMPARE_WITH_TIMEOUT(pTimer->interval(), 6000, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(pTimer->isActive(), 5000);
        QVERIFY(pPane->GetSeqDisplay()->IsRunning());
        QCOMPARE(pPane->GetSeqDisplay()->GetPatrolId(), lId);
    }
}

void tst_VideoSeqDisplay::presetFollowsItsStep()
{
    CPatrolBean oPatrol;
    oPatrol.strName = "presets";
    oPatrol.nInterval = 5;
    CPatrolRes oStep;
    oStep.lChnId = m_lstChn.at(0);
    oStep.nPreset = 3;
    oPatrol.vecRes.push_back(oStep);
    // push_back stores a copy, so reusing oStep leaves the first step with its preset 3.
    oStep.lChnId = m_lstChn.at(1);
    oStep.nPreset = 0;
    oPatrol.vecRes.push_back(oStep);
    QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(oPatrol), 0);
    // This sequence is stored without AddPatrol, so its id has to be listed here for cleanup to
    // delete it.
    m_lstAdded << oPatrol.lId;

    QSignalSpy oPreset(m_pPane.get(), &VideoPlay::goto_preset);
    VideoSeqDisplay* pSeq = m_pPane->GetSeqDisplay();
    pSeq->Start(oPatrol.lId);
    QCOMPARE(oPreset.count(), 1);
    QCOMPARE(oPreset.at(0).at(0).value<CHN_ID>(), m_lstChn.at(0));
    QCOMPARE(oPreset.at(0).at(1).toInt(), 3);
    pSeq->Next();
    // The second step has preset 0, so playing it sends no further goto_preset and the count stays
    // at 1.
    QCOMPARE(oPreset.count(), 1);
}

QTEST_MAIN(tst_VideoSeqDisplay)
#include "tst_video_seqdisplay.moc"
