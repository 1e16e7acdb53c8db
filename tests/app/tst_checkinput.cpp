/*
 * Feeds the idle watcher a made-up clock and a stored lock setting, then checks when it emits
 * sigLock. Tests write the two ticks with setIdle and the setting with SetLock, and CheckNow then
 * decides from both without waiting for real time. The tick function installed in initTestCase
 * serves all the tests, while cleanup releases the watcher after each test or data row, so that no
 * idle state carries over. The later tests cover the timer, queued events and the end of the
 * thread.
 */
#include "app/login/checkinput_thread.h"

#include "platform/idle_time.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "app_test_env.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// Milliseconds in 32 bits, like the samples they fill. Atomic, so the tick function can be called
// from a thread other than the test's.
std::atomic<quint32> g_tick{0};
std::atomic<quint32> g_lastInput{0};

void setIdle(quint32 nTick, quint32 nLastInput)
{
    g_tick = nTick;
    g_lastInput = nLastInput;
}

} // namespace

class tst_CheckInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void lockRule_data();
    void lockRule();
    void oncePerIdlePeriod();
    void neverWhileLocked();
    void tickWrap();
    void timerChecksEveryThreeSeconds();
    void otherEventsReachQt();
    void releaseWithoutInstanceOrStart();

private:
    void SetLock(int nLock, unsigned nMinutes)
    {
        CLockAppParam p;
        p.bLockApp = nLock;
        p.nLockMinutes = nMinutes;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_LOCK, p), 0);
    }

    QTemporaryDir m_oDir;
};

void tst_CheckInput::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    IdleTime::SetSource([] { return IdleTime::Sample{g_tick.load(), g_lastInput.load()}; });
}

void tst_CheckInput::cleanup()
{
    CCheckInputThread::ReleaseInstance();
}

void tst_CheckInput::cleanupTestCase()
{
    IdleTime::SetSource(nullptr);
    CServiceManager::GetInstance()->CleanupService();
}

void tst_CheckInput::lockRule_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qint64>("idleMs");
    QTest::addColumn<bool>("fires");

    // The limit is minutes times 60000 ms and counts as reached at equality: 5 min is 300000, so
    // 298000 stays quiet and 300000 fires. A limit of 61 min stays quiet even at 100000000 ms, far
    // past its 3660000.
    QTest::newRow("on, 5 min, idle 4:58") << 1 << 5 << qint64(298000) << false;
    QTest::newRow("on, 5 min, idle 5:00") << 1 << 5 << qint64(300000) << true;
    QTest::newRow("on, 5 min, idle 7:00") << 1 << 5 << qint64(420000) << true;
    QTest::newRow("on, 0 min") << 1 << 0 << qint64(3600000) << false;
    QTest::newRow("on, 60 min, idle 60:00") << 1 << 60 << qint64(3600000) << true;
    QTest::newRow("on, 61 min") << 1 << 61 << qint64(100000000) << false;
    QTest::newRow("off") << 0 << 5 << qint64(100000000) << false;
}

void tst_CheckInput::lockRule()
{
    QFETCH(int, lock);
    QFETCH(int, minutes);
    QFETCH(qint64, idleMs);
    QFETCH(bool, fires);
    SetLock(lock, static_cast<unsigned>(minutes));
    // Idle time is the difference of the two ticks: for 298000 they are 299000 and 1000.
    setIdle(static_cast<quint32>(idleMs) + 1000u, 1000u);
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    QSignalSpy spy(pWatcher, &CCheckInputThread::sigLock);
    QCOMPARE(pWatcher->CheckNow(), fires);
    QCOMPARE(spy.count(), fires ? 1 : 0);
}

void tst_CheckInput::oncePerIdlePeriod()
{
    SetLock(1, 5);
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    QSignalSpy spy(pWatcher, &CCheckInputThread::sigLock);
    setIdle(400000, 0);
    QVERIFY(pWatcher->CheckNow());
    // Still idle three and six seconds later: no repeat.
    setIdle(403000, 0);
    QVERIFY(!pWatcher->CheckNow());
    setIdle(406000, 0);
    QVERIFY(!pWatcher->CheckNow());
    QCOMPARE(spy.count(), 1);
    // Input, then idle again past the limit: one more request.
    setIdle(407000, 406500);
    // Idle for 500 ms: no request, but this check shows the watcher the new input. Later 707000 -
    // 406500 = 300500 ms passes the limit of 300000.
    QVERIFY(!pWatcher->CheckNow());
    setIdle(407000 + 300000, 406500);
    QVERIFY(pWatcher->CheckNow());
    QCOMPARE(spy.count(), 2);
}

void tst_CheckInput::neverWhileLocked()
{
    SetLock(1, 5);
    bool bLocked = true;
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    pWatcher->SetLockedQuery([&bLocked] { return bLocked; });
    QSignalSpy spy(pWatcher, &CCheckInputThread::sigLock);
    setIdle(900000, 0);
    QVERIFY(!pWatcher->CheckNow());
    QVERIFY(!pWatcher->CheckNow());
    QCOMPARE(spy.count(), 0);
    // Refusals while locked do not use up the idle period: with the same ticks, the first check
    // after unlocking fires.
    bLocked = false;
    QVERIFY(pWatcher->CheckNow());
    QCOMPARE(spy.count(), 1);
}

void tst_CheckInput::tickWrap()
{
    SetLock(1, 5);
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    QSignalSpy spy(pWatcher, &CCheckInputThread::sigLock);
    // Last input just before the 32-bit tick counter wrapped.
    setIdle(100000u, 0xFFFFFFFFu - 150000u);
    QVERIFY(!pWatcher->CheckNow()); // 250 s idle
    // Unsigned subtraction carries across the wrap: 160000 - (0xFFFFFFFF - 150000) gives 310001
    // ms, above the limit of 300000. The tick of 100000 before it gave 250001.
    setIdle(160000u, 0xFFFFFFFFu - 150000u);
    QVERIFY(pWatcher->CheckNow()); // 310 s idle
    // Sixteen steps from 0xFFFFFFF0 to zero, then five more.
    QCOMPARE(IdleTime::IdleMs(IdleTime::Sample{5u, 0xFFFFFFF0u}), 21u);
}

void tst_CheckInput::timerChecksEveryThreeSeconds()
{
    SetLock(1, 5);
    setIdle(600000, 0);
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    QSignalSpy spy(pWatcher, &CCheckInputThread::sigLock);
    pWatcher->StartCheck();
    QVERIFY(pWatcher->IsChecking());
    // 4500 ms leaves room for the first check at about 3000 ms and ends before a second one at
    // 6000.
    QVERIFY(spy.wait(4500));
    pWatcher->StopCheck();
    QVERIFY(!pWatcher->IsChecking());
    QCOMPARE(spy.count(), 1);
}

// Qt's own events (queued calls, deferred deletes) still work on the watcher.
void tst_CheckInput::otherEventsReachQt()
{
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    bool bCalled = false;
    // The call is posted to the watcher as an event, so it runs only if the watcher passes on
    // events it does not handle itself.
    QMetaObject::invokeMethod(pWatcher, [&bCalled] { bCalled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(bCalled, 2000);
}

void tst_CheckInput::releaseWithoutInstanceOrStart()
{
    CCheckInputThread::ReleaseInstance(); // none: nothing happens
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    QVERIFY(!pWatcher->isRunning());
    QElapsedTimer timer;
    timer.start();
    CCheckInputThread::ReleaseInstance(); // never started: returns at once
    QVERIFY(timer.elapsed() < 20000); // does not wait for a thread that never ran
    // A started watcher ends when released, with its log line.
    pWatcher = CCheckInputThread::GetInstance();
    pWatcher->start();
    QTRY_VERIFY(pWatcher->isRunning());
    // Capture starts before the release, because the line is written while the thread ends, and
    // the lines are read before capture stops.
    svc_test::StartLogCapture();
    CCheckInputThread::ReleaseInstance();
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    bool bQuit = false;
    for (const svc_test::LogLine& line : lines)
        bQuit = bQuit || (line.text == QStringLiteral("task thread quit normally") && line.level == 1);
    QVERIFY(bQuit);
}

QTEST_MAIN(tst_CheckInput)
#include "tst_checkinput.moc"
