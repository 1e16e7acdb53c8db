/*
 * Takes a wait dialog through the life of a task: start, refusal of a second one, result, and
 * destruction of the dialog while the task still runs. Each task shares a TaskProbe with its test,
 * so the test can hold the task until Open() and read its counters after the task object is gone.
 * The dialog under test records result calls in m_lstCalls, and the checks read them from there.
 * Results arrive while events are processed, so tests wait with QTRY_ macros after opening a gate.
 */
#include "test_tasks.h"

#include "framework/waittaskdialog.h"
#include "framework/waitwidget.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "tests/stays_still.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using ProbeDialog = ResultProbe<WaitTaskDialog>;

class tst_WaitTaskDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void nullThreadIsLogged();
    void taskRuns_data();
    void taskRuns();
    void secondTaskIsDestroyedUnstarted();
    void taskFromHandlerIsRefused();
    void overlayFollowsResizeAndRefusesClose();
    void destroyWhileRunning();

private:
    // A member, so the directory exists for as long as the tests run; QTemporaryDir removes it on
    // destruction.
    QTemporaryDir m_dataDir;
};

void tst_WaitTaskDialog::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    // QTemporaryDir::path() has no trailing separator, so one is added.
    svc_test::SetDataPath(m_dataDir.path() + QLatin1Char('/'));
}

void tst_WaitTaskDialog::construction()
{
    ProbeDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogBK"));
    QVERIFY(dialog.GetWaitWidget() != nullptr);
    QCOMPARE(dialog.GetWaitWidget()->parentWidget(), &dialog);
    QVERIFY(!dialog.GetWaitWidget()->IsSmall());
    QVERIFY(!dialog.IsWaitShown());
    QVERIFY(!dialog.IsTaskRunning());
}

void tst_WaitTaskDialog::nullThreadIsLogged()
{
    ProbeDialog dialog;
    dialog.show();
    svc_test::StartLogCapture();
    dialog.StartTask(nullptr);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    // Stopped before the checks, because a failing QCOMPARE returns from the test at once and
    // would leave the capture on.
    svc_test::StopLogCapture();

    QCOMPARE(lstLog.size(), 1);
    QCOMPARE(lstLog.first().level, 4);
    QCOMPARE(lstLog.first().source, QStringLiteral("waitingdlg"));
    QCOMPARE(lstLog.first().text, QStringLiteral("pThread is null"));
    QVERIFY(!dialog.IsTaskRunning());
    QVERIFY(!dialog.IsWaitShown());
}

void tst_WaitTaskDialog::taskRuns_data()
{
    QTest::addColumn<bool>("showWait");
    QTest::addColumn<int>("ret");
    QTest::newRow("interactive, success") << true << 0;
    QTest::newRow("interactive, failure") << true << 5013;
    // Without the overlay the task must still run and deliver its result.
    QTest::newRow("automatic, failure") << false << 9;
}

void tst_WaitTaskDialog::taskRuns()
{
    QFETCH(bool, showWait);
    QFETCH(int, ret);
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    dialog.SetShowWait(showWait);

    auto pProbe = std::make_shared<TaskProbe>();
    dialog.StartTask(new GateTask(ret, pProbe));
    QVERIFY(dialog.IsTaskRunning());
    QCOMPARE(dialog.IsWaitShown(), showWait);
    if (showWait)
        QCOMPARE(dialog.GetWaitWidget()->geometry(), QRect(0, 0, 300, 200));

    pProbe->Open();
    QTRY_COMPARE(dialog.m_lstCalls.size(), 1);
    const ProbeDialog::Call call = dialog.m_lstCalls.first();
    QCOMPARE(call.nRet, ret);
    // Recorded during the handler call: the thread object still exists there and its output can be
    // read, for example 50130 for result 5013. The overlay is already down by then, and the thread
    // is gone once the handler has returned.
    QVERIFY(call.bThreadAlive);
    QCOMPARE(call.nOutput, ret * 10);
    QVERIFY(!call.bOverlayShown);
    QVERIFY(dialog.m_pLastThread.isNull());
    QVERIFY(!dialog.IsTaskRunning());
    QVERIFY(!dialog.IsWaitShown());
}

void tst_WaitTaskDialog::secondTaskIsDestroyedUnstarted()
{
    ProbeDialog dialog;
    dialog.show();
    auto pFirst = std::make_shared<TaskProbe>();
    auto pSecond = std::make_shared<TaskProbe>();
    dialog.StartTask(new GateTask(1, pFirst));
    // The first task must be inside its run before the second is offered.
    QTRY_VERIFY(pFirst->bEntered);
    QPointer<GateTask> pRefused = new GateTask(2, pSecond);
    dialog.StartTask(pRefused);
    // Checked without waiting, so the refused task has to be destroyed by the time StartTask()
    // returns.
    QVERIFY(pRefused.isNull());
    QVERIFY(dialog.IsWaitShown());

    pFirst->Open();
    QTRY_VERIFY(!dialog.IsTaskRunning());
    // Leaves time for a stray second result or run to show up; without it the counts below could
    // pass too early.
    test_wait::StaysStill(50);
    QCOMPARE(dialog.m_lstCalls.size(), 1);
    QCOMPARE(dialog.m_lstCalls.first().nRet, 1);
    QCOMPARE(pSecond->nRuns.load(), 0);
}

void tst_WaitTaskDialog::taskFromHandlerIsRefused()
{
    ProbeDialog dialog;
    auto pFirst = std::make_shared<TaskProbe>();
    auto pSecond = std::make_shared<TaskProbe>();
    QPointer<GateTask> pRefused;
    // Offers a new task from inside the result handler, while the first one is still being
    // finished. It is refused like any second task.
    dialog.m_fnOnResult = [&](TaskThread*) {
        pRefused = NewQuickTask(5, pSecond);
        dialog.StartTask(pRefused);
    };
    QPointer<GateTask> pTask = NewQuickTask(1, pFirst);
    dialog.StartTask(pTask);
    QTRY_COMPARE(dialog.m_lstCalls.size(), 1);
    QVERIFY(pRefused.isNull());
    QVERIFY(pTask.isNull());
    test_wait::StaysStill(50);
    QCOMPARE(pSecond->nRuns.load(), 0);
}

void tst_WaitTaskDialog::overlayFollowsResizeAndRefusesClose()
{
    ProbeDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    dialog.ShowWait(true);
    dialog.resize(500, 350);
    QTRY_COMPARE(dialog.GetWaitWidget()->geometry(), QRect(0, 0, 500, 350));
    // QWidget::close() returns false when the close event is ignored. The overlay alone is enough
    // for that, as no task was started here.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    dialog.ShowWait(false);
    QVERIFY(dialog.close());
}

void tst_WaitTaskDialog::destroyWhileRunning()
{
    // Lives outside the dialog, because m_lstCalls is destroyed with it and could not show a late
    // handler call.
    int nHandlerCalls = 0;
    auto pDialog = std::make_unique<ProbeDialog>();
    pDialog->m_pCallCounter = &nHandlerCalls;
    pDialog->show();
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = new GateTask(0, pProbe); // ignores the stop request
    pDialog->StartTask(pTask);
    QTRY_VERIFY(pProbe->bEntered);

    pDialog.reset();
    QVERIFY(!pTask.isNull()); // not waited for, not deleted while running
    QVERIFY(pTask->isRunning());
    QVERIFY(pTask->IsStop());

    // Only now can the run end. The task must then be deleted with no dialog left, and without a
    // result call.
    pProbe->Open();
    QTRY_VERIFY(pTask.isNull());
    QCOMPARE(nHandlerCalls, 0);
}

QTEST_MAIN(tst_WaitTaskDialog)
#include "tst_waittaskdialog.moc"
