/*
 * Checks that the event bus hands published events to the observers of their groups, on one thread
 * apart from the publisher's. Recorder is the observer throughout: it notes the code and thread of
 * a call, then runs whatever action the test has set. Most tests drive a Bus of their own; the
 * last two go through CServiceManager with a temporary data folder and the demo site. Delivery is
 * asynchronous, so the codes are read only once the bus is idle, stopped or cleaned up.
 */
#include "svc/core/eventbus.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/stays_still.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using Bus = CEventBus<CEventBean>;

// Records what it receives; an optional action runs inside Update.
class Recorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        {
            // The lock ends before the action runs, so an action may block or call the bus while
            // the test thread reads Codes(). The code is noted first, so an event counts even if
            // its action detaches the observer or changes nType.
            std::lock_guard<std::mutex> lock(mutex);
            codes.push_back(e->nType);
            threads.push_back(QThread::currentThread());
        }
        if (action)
            action(e);
    }

    std::vector<int> Codes()
    {
        // Returns a copy taken under the lock, as the delivering thread may still be appending.
        std::lock_guard<std::mutex> lock(mutex);
        return codes;
    }

    // Not guarded by the mutex: set it before Attach or after Detach, when no call can be running.
    std::function<void(CEventBean*)> action;
    std::mutex mutex;
    std::vector<int> codes;
    std::vector<QThread*> threads;
};

class tst_EventBus : public QObject
{
    Q_OBJECT

private slots:
    void deliveredOnLibraryThread();
    void detachWaitsForCallbackInFlight();
    void detachFromInsideUpdate();
    void attachFromInsideUpdate();
    void severalKeysReceiveOnce();
    void payloadValidDuringCall();
    void nullAndUnknownObservers();
    void stopEndsDelivery();
    void restartAfterStop();

    void routedGroups_data();
    void routedGroups();
    void nothingDeliveredAfterCleanup();
};

void tst_EventBus::deliveredOnLibraryThread()
{
    Bus bus;
    bus.Start();
    Recorder r;
    QCOMPARE(bus.Attach(&r, {0}), 0);
    for (int i = 0; i < 5; ++i)
        bus.Publish(CEventBean(i, 0, 0, 0), {0});
    QVERIFY(bus.WaitIdle(5000));
    QCOMPARE(r.Codes(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Every call must come on the same thread, and that thread is not the publisher's.
    for (QThread* t : r.threads) {
        QVERIFY(t != QThread::currentThread());
        QCOMPARE(t, r.threads.front());
    }
    // r is declared after bus and so destroyed before it; detaching first leaves the bus no
    // pointer to a dead observer.
    bus.Detach(&r, {0});
}

void tst_EventBus::detachWaitsForCallbackInFlight()
{
    Bus bus;
    bus.Start();
    Recorder r;
    // entered tells the test that the callback has begun; release holds it there until the test
    // lets go.
    QSemaphore entered, release;
    std::atomic<bool> inUpdate{false};
    r.action = [&](CEventBean*) {
        inUpdate = true;
        entered.release();
        release.acquire();
        inUpdate = false;
    };
    bus.Attach(&r, {3});
    bus.Publish(CEventBean(1, 0, 0, 0), {3});
    QVERIFY(entered.tryAcquire(1, 5000));

    std::atomic<bool> detached{false};
    // Starts as true, so the check at the end passes only if the detacher really stored false.
    std::atomic<bool> inUpdateAtReturn{true};
    // Detach runs on a second thread because it blocks until the callback ends. On the test
    // thread, release.release() would never be reached.
    std::thread detacher([&] {
        bus.Detach(&r, {3});
        inUpdateAtReturn = inUpdate.load();
        detached = true;
    });
    // The detach must still be waiting while the callback runs.
    QVERIFY(test_wait::StaysStill([&] { return !detached.load(); }, 50));
    QVERIFY(!detached.load());
    release.release();
    detacher.join();
    QVERIFY(detached.load());
    QVERIFY(!inUpdateAtReturn.load());

    // Without this, an event 2 delivered by mistake would hang in release.acquire() instead of
    // showing up in the codes.
    r.action = nullptr;
    bus.Publish(CEventBean(2, 0, 0, 0), {3});
    QVERIFY(bus.WaitIdle(5000));
    QCOMPARE(r.Codes(), std::vector<int>{1});
}

void tst_EventBus::detachFromInsideUpdate()
{
    Bus bus;
    bus.Start();
    Recorder r;
    // Runs on the delivering thread, where waiting for the callback to end would mean waiting for
    // itself. Event 2 must not arrive, even if it was queued before the detach.
    r.action = [&](CEventBean*) { bus.Detach(&r, {0}); };
    bus.Attach(&r, {0});
    bus.Publish(CEventBean(1, 0, 0, 0), {0});
    bus.Publish(CEventBean(2, 0, 0, 0), {0});
    QVERIFY(bus.WaitIdle(5000));   // no deadlock
    QCOMPARE(r.Codes(), std::vector<int>{1});
}

void tst_EventBus::attachFromInsideUpdate()
{
    Bus bus;
    bus.Start();
    Recorder first, second;
    first.action = [&](CEventBean* e) {
        if (e->nType == 1)
            bus.Attach(&second, {0});
        // Publishing from a callback must not deadlock either.
        if (e->nType == 1)
            bus.Publish(CEventBean(3, 0, 0, 0), {0});
    };
    bus.Attach(&first, {0});
    bus.Publish(CEventBean(1, 0, 0, 0), {0});
    bus.Publish(CEventBean(2, 0, 0, 0), {0});
    QVERIFY(bus.WaitIdle(5000));
    QVERIFY(bus.WaitIdle(5000));
    // 3 is queued from inside the callback of 1: before or after 2.
    std::vector<int> firstCodes = first.Codes();
    std::vector<int> secondCodes = second.Codes();
    std::sort(firstCodes.begin(), firstCodes.end());
    std::sort(secondCodes.begin(), secondCodes.end());
    QCOMPARE(firstCodes, (std::vector<int>{1, 2, 3}));
    // second was attached during the delivery of 1 and does not get that event, only later ones.
    QCOMPARE(secondCodes, (std::vector<int>{2, 3}));
    bus.Detach(&first, {0});
    bus.Detach(&second, {0});
}

void tst_EventBus::severalKeysReceiveOnce()
{
    Bus bus;
    bus.Start();
    Recorder both, wallOnly;
    // An observer registered under two keys gets an event sent to both keys once, not twice.
    bus.Attach(&both, {EVENT_GROUP_WALL, EVENT_GROUP_SEQUENCE});
    bus.Attach(&wallOnly, {EVENT_GROUP_WALL});
    bus.Publish(CEventBean(64, 0, 0, 0), {EVENT_GROUP_WALL, EVENT_GROUP_SEQUENCE});
    // Nobody is attached to this group, so the event reaches neither recorder.
    bus.Publish(CEventBean(63, 0, 0, 0), {EVENT_GROUP_VIEW});
    QVERIFY(bus.WaitIdle(5000));
    QCOMPARE(both.Codes(), std::vector<int>{64});
    QCOMPARE(wallOnly.Codes(), std::vector<int>{64});

    // Leaving one group keeps the other.
    QCOMPARE(bus.Detach(&both, {EVENT_GROUP_WALL}), 0);
    // both still hears this event through the sequence group, hence 64 twice below.
    bus.Publish(CEventBean(64, 0, 0, 0), {EVENT_GROUP_WALL, EVENT_GROUP_SEQUENCE});
    QVERIFY(bus.WaitIdle(5000));
    QCOMPARE(both.Codes(), (std::vector<int>{64, 64}));
    bus.Detach(&both, {EVENT_GROUP_SEQUENCE});
    bus.Detach(&wallOnly, {EVENT_GROUP_WALL});
}

void tst_EventBus::payloadValidDuringCall()
{
    Bus bus;
    bus.Start();
    Recorder r;
    std::vector<qint64> seen;
    r.action = [&](CEventBean* e) {
        // lParam1 carries the address of the list as an integer, so the cast must name exactly the
        // type that was published. The numbers are copied because the list is gone after delivery.
        const auto* ids = reinterpret_cast<const std::list<qint64>*>(e->lParam1);
        seen.assign(ids->begin(), ids->end());
        e->nType = -1;   // an observer's change must not reach the next observer
    };
    Recorder other;
    bus.Attach(&r, {18});
    bus.Attach(&other, {18});

    // Watches the list without keeping it alive, so it can tell when the last owner lets go.
    std::weak_ptr<std::list<qint64>> watch;
    {
        auto ids = std::make_shared<std::list<qint64>>(std::list<qint64>{11, 22, 33});
        watch = ids;
        const CEventBean e(90, reinterpret_cast<qint64>(ids.get()), 0, 0);
        // The event holds only a raw address; passing ids as well keeps the list alive until
        // delivery. Without it the address would dangle once this block ends.
        bus.Publish(e, {18}, ids);
    }   // the publisher's reference is gone before delivery
    QVERIFY(bus.WaitIdle(5000));
    QCOMPARE(seen, (std::vector<qint64>{11, 22, 33}));
    QCOMPARE(other.Codes(), std::vector<int>{90});
    QVERIFY(watch.expired());   // released after delivery
    bus.Detach(&r, {18});
    bus.Detach(&other, {18});
}

void tst_EventBus::nullAndUnknownObservers()
{
    Bus bus;
    Recorder r;
    // The bus is never started here: registering works without it. The results are 0 for done, 2
    // for a null observer and 8 for one that is not registered.
    QCOMPARE(bus.Attach(nullptr, {0}), 2);
    QCOMPARE(bus.Detach(nullptr, {0}), 2);
    QCOMPARE(bus.Detach(&r, {0}), 8);
    QCOMPARE(bus.Attach(&r, {0}), 0);
    QCOMPARE(bus.Attach(&r, {0}), 0);   // twice is one registration
    QCOMPARE(bus.Detach(&r, {0}), 0);
    // Registrations are not counted, so one Detach undoes both calls of Attach.
    QCOMPARE(bus.Detach(&r, {0}), 8);
}

void tst_EventBus::stopEndsDelivery()
{
    Bus bus;
    bus.Start();
    Recorder r;
    std::atomic<bool> stopped{false};
    std::atomic<int> lateCalls{0};
    QSemaphore entered;
    r.action = [&](CEventBean*) {
        // stopped is set only after Stop has returned, so a call that sees it came too late.
        if (stopped)
            ++lateCalls;
        entered.release();
        QThread::msleep(2);
    };
    bus.Attach(&r, {0});
    // At 2 ms or more for each call, 200 events need at least 400 ms, so Stop finds most of them
    // still queued.
    for (int i = 0; i < 200; ++i)
        bus.Publish(CEventBean(i, 0, 0, 0), {0});
    QVERIFY(entered.tryAcquire(1, 5000));
    bus.Stop();
    stopped = true;
    const size_t atStop = r.Codes().size();
    QVERIFY(atStop < 200);   // the rest was dropped
    bus.Publish(CEventBean(999, 0, 0, 0), {0});   // ignored while stopped
    QVERIFY(test_wait::StaysStill([&] { return r.Codes().size() == atStop; }, 20));
    QCOMPARE(r.Codes().size(), atStop);
    QCOMPARE(lateCalls.load(), 0);
    QVERIFY(!bus.IsRunning());
}

void tst_EventBus::restartAfterStop()
{
    Bus bus;
    Recorder r;
    // Attached before the first Start and never again: the registration has to outlast the stop
    // and restart.
    bus.Attach(&r, {0});
    bus.Start();
    bus.Stop();
    bus.Start();
    bus.Publish(CEventBean(5, 0, 0, 0), {0});
    QVERIFY(bus.WaitIdle(5000));
    QCOMPARE(r.Codes(), std::vector<int>{5});
    bus.Detach(&r, {0});
}

void tst_EventBus::routedGroups_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("sentTo");
    QTest::addColumn<QList<int>>("reached");

    // A code sent to one group of a pair must reach both: 64 goes to 7 and 11 whichever of them it
    // was sent to. Code 88 has no partner group and stays in 18.
    QTest::newRow("64 from walls") << 64 << int(EVENT_GROUP_WALL) << QList<int>{7, 11};
    QTest::newRow("64 from sequences") << 64 << int(EVENT_GROUP_SEQUENCE) << QList<int>{7, 11};
    QTest::newRow("72 live") << 72 << int(EVENT_GROUP_LIVE) << QList<int>{13, 30};
    QTest::newRow("73 second live group") << 73 << int(EVENT_GROUP_LIVE_2) << QList<int>{13, 30};
    QTest::newRow("113") << 113 << int(EVENT_GROUP_LIVE) << QList<int>{13, 30};
    QTest::newRow("55 session") << 55 << int(EVENT_GROUP_SESSION) << QList<int>{8, 23};
    QTest::newRow("105 login") << 105 << int(EVENT_GROUP_LOGIN) << QList<int>{8, 23};
    QTest::newRow("88 stays in its group") << 88 << int(EVENT_GROUP_FACE_LIB) << QList<int>{18};
    QTest::newRow("33 devices") << 33 << int(EVENT_GROUP_DEVICE) << QList<int>{0};
}

void tst_EventBus::routedGroups()
{
    QFETCH(int, code);
    QFETCH(int, sentTo);
    QFETCH(QList<int>, reached);

    QTemporaryDir dir;
    // Both settings come before the startup, so the service works in the temporary folder with the
    // demo site.
    svc_test::SetDataPath(dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QStringLiteral(SVC_DEMO_SITE));
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);

    // Holds every group named in the rows, so an event that strays into another pair's group is
    // noticed.
    const QList<int> groups{0, 7, 8, 11, 13, 18, 23, 30};
    // Held by pointer because a Recorder contains a mutex and cannot be moved, and its address
    // must stay the same while the vector grows.
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (int g : groups) {
        recorders.emplace_back(new Recorder);
        svc->AttachServiceEvent(recorders.back().get(), tagEventGroup(g));
    }
    Recorder all;   // attached to every group: receives once
    std::list<tagEventGroup> allGroups;
    for (int g : groups)
        allGroups.push_back(tagEventGroup(g));
    svc->AttachServiceEvent(&all, allGroups);

    CServiceManager::ReportEventW(CEventBean(code, 1, 2, 3), tagEventGroup(sentTo));
    QVERIFY(svc_test::WaitForEvents());

    for (int i = 0; i < groups.size(); ++i) {
        // Groups outside the row's list must have received nothing at all.
        const std::vector<int> expected = reached.contains(groups.at(i)) ? std::vector<int>{code} : std::vector<int>{};
        QCOMPARE(recorders[size_t(i)]->Codes(), expected);
        svc->DetachServiceEvent(recorders[size_t(i)].get(), tagEventGroup(groups.at(i)));
    }
    QCOMPARE(all.Codes(), std::vector<int>{code});
    svc->DetachServiceEvent(&all, allGroups);
    // Comes while the data folder still exists; dir deletes it when the function returns.
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
}

void tst_EventBus::nothingDeliveredAfterCleanup()
{
    QTemporaryDir dir;
    svc_test::SetDataPath(dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QStringLiteral(SVC_DEMO_SITE));
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);

    Recorder r;
    std::atomic<bool> cleaned{false};
    std::atomic<int> lateCalls{0};
    r.action = [&](CEventBean*) {
        if (cleaned)
            ++lateCalls;
        QThread::msleep(1);
    };
    QCOMPARE(svc->AttachServiceEvent(&r, EVENT_GROUP_VIEW), 0);
    // The calls take at least 1 ms each, so the cleanup is likely to begin with events still
    // waiting.
    for (int i = 0; i < 100; ++i)
        CServiceManager::ReportEventW(CEventBean(63, i, 0, 0), EVENT_GROUP_VIEW);
    svc->CleanupService();
    cleaned = true;
    const size_t atCleanup = r.Codes().size();
    // Reporting to a service that has been cleaned up must be harmless and reach nobody.
    CServiceManager::ReportEventW(CEventBean(63, 0, 0, 0), EVENT_GROUP_VIEW);
    test_wait::StaysStill(20);
    QCOMPARE(r.Codes().size(), atCleanup);
    QCOMPARE(lateCalls.load(), 0);

    svc->CleanupService();   // twice is harmless
    // The cleanup ends delivery but keeps the registration, so the detach still finds it and
    // returns 0.
    QCOMPARE(svc->DetachServiceEvent(&r, EVENT_GROUP_VIEW), 0);
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
}

QTEST_GUILESS_MAIN(tst_EventBus)
#include "tst_eventbus.moc"
