#include "test_tasks.h"
#include "tests/stays_still.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class tst_TaskThread : public QObject
{
    Q_OBJECT
private slots:
    void resultOfTask_data();
    void resultOfTask();
    void resultIsZeroBeforeRun();
    void stopRequestReachesTask();
    void stopFlagRoundTrip();
    void abandonUnstartedDeletesAtOnce();
    void abandonFinishedDeletesAtOnce();
    void abandonRunningDeletesAfterFinish();
    void endedComesOnceOnItsThread();
    void abandonedAfterItsEndIsQueuedNeverEnds_data();
    void abandonedAfterItsEndIsQueuedNeverEnds();
};

void tst_TaskThread::resultOfTask_data()
{
    QTest::addColumn<int>("ret");
    QTest::newRow("success") << 0;
    QTest::newRow("failure") << 1;
    QTest::newRow("large code") << 12443;
    QTest::newRow("negative") << -1;
}

void tst_TaskThread::resultOfTask()
{
    QFETCH(int, ret);
    auto pProbe = std::make_shared<TaskProbe>();
    GateTask* pTask = NewQuickTask(ret, pProbe);
    QSignalSpy spyFinished(pTask, &QThread::finished);
    pTask->start();
    QVERIFY(pTask->wait(5000));
    QCOMPARE(pTask->GetResult(), ret);
    QCOMPARE(pTask->m_nOutput, ret * 10);
    QCOMPARE(pProbe->nRuns.load(), 1);
    QTRY_COMPARE(spyFinished.count(), 1);
    delete pTask;
}

void tst_TaskThread::resultIsZeroBeforeRun()
{
    auto pProbe = std::make_shared<TaskProbe>();
    GateTask task(7, pProbe);
    QCOMPARE(task.GetResult(), 0);
    QVERIFY(!task.IsStop());
    QVERIFY(task.parent() == nullptr);
}

void tst_TaskThread::stopRequestReachesTask()
{
    auto pProbe = std::make_shared<TaskProbe>();
    GateTask task(5, pProbe, true);
    task.start();
    QTRY_VERIFY(pProbe->bEntered);
    QVERIFY(task.isRunning());
    task.OnSetStop(true);
    QVERIFY(task.wait(5000));
    QVERIFY(pProbe->bStopSeen);
    QCOMPARE(task.GetResult(), -100);
}

void tst_TaskThread::stopFlagRoundTrip()
{
    auto pProbe = std::make_shared<TaskProbe>();
    GateTask task(0, pProbe);
    task.OnSetStop(true);
    QVERIFY(task.IsStop());
    task.OnSetStop(false);
    QVERIFY(!task.IsStop());
    // run() does not clear a stop request made before the start.
    task.OnSetStop(true);
    pProbe->Open();
    task.start();
    QVERIFY(task.wait(5000));
    QVERIFY(task.IsStop());
}

void tst_TaskThread::abandonUnstartedDeletesAtOnce()
{
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = new GateTask(0, pProbe);
    pTask->Abandon();
    QVERIFY(pTask.isNull());
    QCOMPARE(pProbe->nRuns.load(), 0);
}

void tst_TaskThread::abandonFinishedDeletesAtOnce()
{
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = NewQuickTask(3, pProbe);
    pTask->start();
    QVERIFY(pTask->wait(5000));
    pTask->Abandon();
    QVERIFY(pTask.isNull());
}

void tst_TaskThread::abandonRunningDeletesAfterFinish()
{
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = new GateTask(3, pProbe); // ignores the stop request
    pTask->start();
    QTRY_VERIFY(pProbe->bEntered);
    pTask->Abandon();
    // Still running: not deleted yet, but asked to stop.
    QVERIFY(!pTask.isNull());
    QVERIFY(pTask->IsStop());
    QVERIFY(pTask->isRunning());
    pProbe->Open();
    QTRY_VERIFY(pTask.isNull());
}

void tst_TaskThread::endedComesOnceOnItsThread()
{
    auto pProbe = std::make_shared<TaskProbe>();
    GateTask* pTask = NewQuickTask(4, pProbe);
    QThread* pSeenOn = nullptr;
    int nEnded = 0;
    connect(pTask, &TaskThread::sig_Ended, this, [&] {
        pSeenOn = QThread::currentThread();
        ++nEnded;
        QVERIFY(pTask->isFinished());
    });
    pTask->start();
    QTRY_COMPARE(nEnded, 1);
    QCOMPARE(pSeenOn, thread());
    QVERIFY(test_wait::StaysStill([&] { return nEnded == 1; }, 200));
    delete pTask;
}

void tst_TaskThread::abandonedAfterItsEndIsQueuedNeverEnds_data()
{
    QTest::addColumn<bool>("bRunning");
    QTest::newRow("finished, deleted at once") << false;
    QTest::newRow("still running, deleted later") << true;
}

void tst_TaskThread::abandonedAfterItsEndIsQueuedNeverEnds()
{
    // The owner drops the first task once its end is already on its way and
    // starts another, which may take the first one's address: only the
    // second one's end reaches the owner.
    QFETCH(bool, bRunning);
    auto pFirstProbe = std::make_shared<TaskProbe>();
    auto pSecondProbe = std::make_shared<TaskProbe>();
    QList<TaskThread*> ended;
    GateTask* pFirst = new GateTask(1, pFirstProbe);
    connect(pFirst, &TaskThread::sig_Ended, this, [&] { ended << pFirst; });
    pFirst->start();
    QTRY_VERIFY(pFirstProbe->bEntered);
    if (!bRunning) {
        pFirstProbe->Open();
        QVERIFY(pFirst->wait(5000)); // finished() is queued, not delivered
    }
    QPointer<GateTask> pGone = pFirst;
    pFirst->Abandon();
    GateTask* pSecond = new GateTask(2, pSecondProbe);
    connect(pSecond, &TaskThread::sig_Ended, this, [&] { ended << pSecond; });
    pSecond->start();
    if (bRunning)
        pFirstProbe->Open();
    QTRY_VERIFY(pGone.isNull());
    QVERIFY(test_wait::StaysStill([&] { return ended.isEmpty(); }, 200));
    pSecondProbe->Open();
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(ended.first(), pSecond);
    QCOMPARE(pSecond->GetResult(), 2);
    delete pSecond;
}

QTEST_GUILESS_MAIN(tst_TaskThread)
#include "tst_taskthread.moc"
