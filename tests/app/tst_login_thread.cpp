#include "app/login/login_thread.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

namespace {
// A worker that is deleted even when a check fails.
struct Worker
{
    explicit Worker(bool bRetry)
        : p(new LoginThread("127.0.0.1", 9000, "admin", "secret", 1, false, bRetry))
    {
    }
    ~Worker()
    {
        p->Stop();
        p->wait(5000);
        delete p;
    }
    LoginThread* p;
};

bool RunToEnd(LoginThread* p, int nMs = 5000)
{
    p->start();
    // Waits on the thread itself: a signal spy misses a thread that has
    // already finished before the wait begins.
    return p->wait(nMs);
}
} // namespace

class tst_LoginThread : public QObject
{
    Q_OBJECT
private slots:
    void retryCounts_data();
    void retryCounts();
    void stopBeforeStartMakesNoAttempt();
    void stopWakesTheRetryWait();
    void singleLoginDoesNotRetry();
    void serialsDiffer();
};

void tst_LoginThread::retryCounts_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("result");
    QTest::newRow("first try") << QList<int>{0} << 1 << 0;
    QTest::newRow("second try") << QList<int>{2035, 0} << 2 << 0;
    QTest::newRow("third try") << QList<int>{2035, 2035, 0} << 3 << 0;
    QTest::newRow("all fail: last code") << QList<int>{2035, 9, 5013} << 3 << 5013;
}

void tst_LoginThread::retryCounts()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, attempts);
    QFETCH(int, result);
    Worker w(true);
    std::atomic<int> nCall(0);
    w.p->SetAttempt([&] { return answers.value(nCall++, 0); });
    // A long interval: no wait may follow the last failure, so three
    // failures still end at once.
    w.p->SetRetryInterval(0);
    QVERIFY(RunToEnd(w.p));
    QCOMPARE(w.p->Attempts(), attempts);
    QCOMPARE(w.p->GetResult(), result);
}

void tst_LoginThread::stopBeforeStartMakesNoAttempt()
{
    Worker w(true);
    std::atomic<int> nCall(0);
    w.p->SetAttempt([&] { ++nCall; return 0; });
    w.p->Stop();
    QVERIFY(RunToEnd(w.p));
    QCOMPARE(w.p->GetResult(), -1);
    QCOMPARE(nCall.load(), 0);
}

void tst_LoginThread::stopWakesTheRetryWait()
{
    Worker w(true);
    QSemaphore firstDone;
    w.p->SetAttempt([&] { firstDone.release(); return 2035; });
    w.p->SetRetryInterval(60 * 1000);
    QElapsedTimer timer;
    timer.start();
    w.p->start();
    QVERIFY(firstDone.tryAcquire(1, 5000));
    QTest::qWait(50); // let it enter the wait
    w.p->Stop();
    QVERIFY(w.p->wait(30000));
    // Well under the minute of the retry wait, with room for a loaded machine.
    QVERIFY2(timer.elapsed() < 30000, "the stop request did not end the retry wait");
    QCOMPARE(w.p->Attempts(), 1);
    QCOMPARE(w.p->GetResult(), 2035);
}

void tst_LoginThread::singleLoginDoesNotRetry()
{
    Worker w(false);
    w.p->SetAttempt([] { return 5013; });
    w.p->SetRetryInterval(60 * 1000);
    QVERIFY(RunToEnd(w.p));
    QCOMPARE(w.p->Attempts(), 1);
    QCOMPARE(w.p->GetResult(), 5013);
}

void tst_LoginThread::serialsDiffer()
{
    Worker a(false);
    Worker b(true);
    QVERIFY(a.p->Serial() != b.p->Serial());
    QCOMPARE(b.p->Address(), std::string("127.0.0.1"));
    QCOMPARE(b.p->Port(), 9000);
    QCOMPARE(b.p->User(), std::string("admin"));
    QVERIFY(b.p->IsRetry());
    QVERIFY(!a.p->IsRetry());
}

QTEST_GUILESS_MAIN(tst_LoginThread)
#include "tst_login_thread.moc"
