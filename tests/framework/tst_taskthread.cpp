#include "test_tasks.h"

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

QTEST_GUILESS_MAIN(tst_TaskThread)
#include "tst_taskthread.moc"
