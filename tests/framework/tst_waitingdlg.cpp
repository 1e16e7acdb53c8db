/*
 * Runs background tasks from wait windows and checks what the user may do meanwhile: which windows
 * are covered, when the overlay appears, where refused input goes and how the result comes back.
 * Most cases hold a task at a gate, look at the covered state, open the gate and let the event
 * loop deliver the result to the probe window, which records the call. Tasks and test share a
 * probe object that outlives both task and window, so it can still be read after either is gone.
 * The later cases drive the overlay widgets and the compiled-in images without tasks.
 */
#include "test_tasks.h"

#include "framework/celebrate.h"
#include "framework/waitingdlg.h"
#include "framework/waitwidget.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/stays_still.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using ProbeWidget = ResultProbe<WaitTaskWidget>;

// Makes a parentless window, so it counts as top-level for the cover rules. With bBlockAll its
// tasks cover all visible wait windows, otherwise only itself. The caller owns it, and resetting
// the pointer is how the cases destroy a window in the middle of a task.
std::unique_ptr<ProbeWidget> NewWindow(bool bShow = true, bool bBlockAll = true)
{
    auto pWnd = std::make_unique<ProbeWidget>(nullptr, bBlockAll, false);
    pWnd->resize(320, 240);
    if (bShow)
        pWnd->show();
    return pWnd;
}

// The area in the widget's own coordinates, always starting at 0,0. An overlay is a child of what
// it covers, so this, and not the widget's geometry(), is what its geometry must equal.
QRect FullRect(const QWidget* pWidget)
{
    return QRect(0, 0, pWidget->width(), pWidget->height());
}

// Paints itself red and counts its paints.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Compared before and after an overlay is shown, to tell whether covered widgets are still
    // painted.
    int m_nPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++m_nPaints;
        QPainter(this).fillRect(rect(), Qt::red);
    }
};

// Takes every drop it is offered.
class DropTarget : public QWidget
{
public:
    explicit DropTarget(QWidget* parent)
        : QWidget(parent)
    {
        setAcceptDrops(true);
    }
    int m_nDrops = 0;

protected:
    void dragEnterEvent(QDragEnterEvent* pEvent) override { pEvent->acceptProposedAction(); }
    void dropEvent(QDropEvent* pEvent) override
    {
        ++m_nDrops;
        pEvent->acceptProposedAction();
    }
};

// Drops some text on the target's centre; true when the target took it.
bool DropOn(DropTarget* pTarget)
{
    QMimeData oData;
    oData.setText(QStringLiteral("channel"));
    const QPoint pos = pTarget->rect().center();
    // The events are built by hand and sent straight to the target, so no real drag is needed and
    // the outcome is known as soon as sendEvent returns.
    QDragEnterEvent oEnter(pos, Qt::CopyAction, &oData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &oEnter);
    QDropEvent oDrop(pos, Qt::CopyAction, &oData, Qt::LeftButton, Qt::NoModifier);
    // Earlier drops stay in the count, so only the difference tells whether this one arrived.
    const int nBefore = pTarget->m_nDrops;
    QApplication::sendEvent(pTarget, &oDrop);
    // Both halves are needed: the enter event must have been accepted and exactly one drop must
    // have reached the handler.
    return oEnter.isAccepted() && pTarget->m_nDrops == nBefore + 1;
}

} // namespace

// The wait delay and the snapshot setting are static, shared by all windows of the process. Cases
// that change them put them back through a scope guard, so the others can count on a delay of 0
// and on snapshots being in use.
class tst_WaitingDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // The delayed overlay and the refused input
    void delayedOverlay_data();
    void delayedOverlay();
    void refusedInputStaysInCoveredWindows();

    // WaitTaskWidget
    void nullThreadIsLogged();
    void secondTaskIsDestroyedUnstarted();
    void resultReachesHandler_data();
    void resultReachesHandler();
    void taskFromHandlerIsRefused();
    void allWindowsCoversVisibleTopLevelWaitWindows();
    void allWindowsWithoutVisibleWindow();
    void overlappingTasksKeepCover();
    void coveredWindowDeletedMeanwhile();
    void explicitShowWaitOutlivesTask();
    void ownOverlayMode_data();
    void ownOverlayMode();
    void destroyWhileRunning();
    void destroyDoesNotWaitForTask();
    void windowDestroyedWithBusyPage();
    void handlerMayDeleteOwner();

    // WaitWidget and Celebrate
    void waitWidgetSetup_data();
    void waitWidgetSetup();
    void overlayFollowsResize_data();
    void overlayFollowsResize();
    void overlayRefusesCloseWhileShown();
    void overlayDimsCoveredArea();
    void overlaySnapshotSparesCoveredWidgets_data();
    void overlaySnapshotSparesCoveredWidgets();
    void overlayTakesMouseNotKeys();
    void celebrate();

    // Compiled-in images
    void images_data();
    void images();

private:
    // The service's data path points into this directory, so it has to live as long as the test
    // object; it is removed with it.
    QTemporaryDir m_dataDir;
};

void tst_WaitingDlg::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    svc_test::SetDataPath(m_dataDir.path() + QLatin1Char('/'));
    // The cover rules with the overlay shown at once; the delayed overlay
    // has its own cases below.
    WaitTaskWidget::SetWaitDelay(0);
}

void tst_WaitingDlg::delayedOverlay_data()
{
    // Whether the delay runs out while the task is still held; if not, no overlay may be made at
    // all.
    QTest::addColumn<bool>("outlastsDelay");
    QTest::addColumn<bool>("smallOwn"); // the pane's own overlay, not all windows
    QTest::newRow("quick task, all windows") << false << false;
    QTest::newRow("long task, all windows") << true << false;
    QTest::newRow("quick task, own overlay") << false << true;
    QTest::newRow("long task, own overlay") << true << true;
}

void tst_WaitingDlg::delayedOverlay()
{
    QFETCH(bool, outlastsDelay);
    QFETCH(bool, smallOwn);
    WaitTaskWidget::SetWaitDelay(WaitTaskWidget::kDefaultWaitDelay);
    // A failing QVERIFY returns from the function at once. The guard still sets the delay back to
    // 0, which the other cases rely on.
    const auto restore = qScopeGuard([] { WaitTaskWidget::SetWaitDelay(0); });

    auto pMain = NewWindow();
    // With its own overlay the owner is a pane inside the window and is deleted with it; otherwise
    // the window itself starts the task.
    auto* pOwner = smallOwn ? new ProbeWidget(pMain.get(), false, true) : pMain.get();
    pOwner->setGeometry(0, 0, 300, 220);
    auto* pButton = new QPushButton(QStringLiteral("go"), pOwner);
    pButton->setGeometry(10, 10, 80, 30);
    auto* pTarget = new DropTarget(pOwner);
    pTarget->setGeometry(100, 10, 80, 80);
    pOwner->show();
    QSignalSpy spyClicked(pButton, &QPushButton::clicked);

    auto pProbe = std::make_shared<TaskProbe>();
    // The gate keeps the task from ending until Open is called, so the checks below cannot race
    // with its result. The 6 is the value the handler must receive.
    pOwner->StartTask(new GateTask(6, pProbe));
    QTRY_VERIFY(pProbe->bEntered);
    // Input is refused at once; the overlay waits for the delay.
    QVERIFY(pOwner->IsInputRefused());
    QVERIFY(!pOwner->IsWaitShown());
    // mouseClick sends its events to the button itself, without looking for what lies on top. The
    // click is therefore refused by the input rule, both now and later when the overlay covers the
    // button.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spyClicked.count(), 0);
    QVERIFY(!DropOn(pTarget));

    // The timer is found by its object name, so renaming it in the widget breaks this case.
    auto* pTimer = pOwner->findChild<QTimer*>(QStringLiteral("waitDelayTimer"));
    QVERIFY(pTimer);
    QVERIFY(pTimer->isActive());
    QCOMPARE(pTimer->interval(), WaitTaskWidget::kDefaultWaitDelay);
    if (outlastsDelay) {
        // Fires the timer by hand, so the case need not sit through the real delay. The signal is
        // invoked by name because QTimer::timeout is private and cannot be emitted from here.
        QVERIFY(QMetaObject::invokeMethod(pTimer, "timeout"));
        QVERIFY(pOwner->IsWaitShown());
        QCOMPARE(pOwner->GetWaitWidget()->IsSmall(), smallOwn);
        QCOMPARE(pOwner->GetWaitWidget()->geometry(), FullRect(pOwner));
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(spyClicked.count(), 0);
        QVERIFY(!DropOn(pTarget));
    }

    // The result is delivered through the event loop, which QTRY_COMPARE keeps running until the
    // handler has been called.
    pProbe->Open();
    QTRY_COMPARE(pOwner->m_lstCalls.size(), 1);
    QCOMPARE(pOwner->m_lstCalls.first().nRet, 6);
    // The end of the task must also stop the delay timer; were it left running, a quick task would
    // be followed by an overlay with nothing to wait for.
    QVERIFY(!pTimer->isActive());
    QVERIFY(!pOwner->IsWaitShown());
    if (!outlastsDelay)
        QVERIFY(!pOwner->GetWaitWidget()); // never made, never flashed
    // Input is taken again.
    QVERIFY(!pOwner->IsInputRefused());
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spyClicked.count(), 1);
    QVERIFY(DropOn(pTarget));
}

void tst_WaitingDlg::refusedInputStaysInCoveredWindows()
{
    // A window the task does not cover keeps taking input, and a second
    // task's cover outlives the first one's end.
    WaitTaskWidget::SetWaitDelay(WaitTaskWidget::kDefaultWaitDelay);
    const auto restore = qScopeGuard([] { WaitTaskWidget::SetWaitDelay(0); });
    auto pMain = NewWindow();
    auto pScreen2 = NewWindow(false); // shown once the first task runs
    auto pPlain = std::make_unique<QWidget>(); // not a WaitTaskWidget: not covered
    pPlain->resize(100, 60);
    auto* pPlainButton = new QPushButton(QStringLiteral("b"), pPlain.get());
    pPlain->show();
    auto* pButton = new QPushButton(QStringLiteral("a"), pMain.get());
    pButton->show();
    QSignalSpy spyMain(pButton, &QPushButton::clicked);
    QSignalSpy spyPlain(pPlainButton, &QPushButton::clicked);

    auto pProbe1 = std::make_shared<TaskProbe>();
    auto pProbe2 = std::make_shared<TaskProbe>();
    // pScreen2 is still hidden, so this task covers pMain alone. The second one, started after the
    // show, covers both, which leaves pMain under two tasks and pScreen2 under one.
    pMain->StartTask(new GateTask(1, pProbe1));
    pScreen2->show();
    pScreen2->StartTask(new GateTask(2, pProbe2)); // covers both windows
    QTest::mouseClick(pButton, Qt::LeftButton);
    QTest::mouseClick(pPlainButton, Qt::LeftButton);
    QCOMPARE(spyMain.count(), 0);
    QCOMPARE(spyPlain.count(), 1);

    // Ending the first task takes one of pMain's two covers away. Input may only return when the
    // second has gone as well.
    pProbe1->Open();
    QTRY_COMPARE(pMain->m_lstCalls.size(), 1);
    QVERIFY(pMain->IsInputRefused()); // the second task still runs
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spyMain.count(), 0);
    pProbe2->Open();
    QTRY_COMPARE(pScreen2->m_lstCalls.size(), 1);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spyMain.count(), 1);
}

void tst_WaitingDlg::nullThreadIsLogged()
{
    auto pWnd = NewWindow();
    svc_test::StartLogCapture();
    pWnd->StartTask(nullptr);
    // The lines are copied out and the capture is stopped before the first check, so a failing
    // check cannot leave the capture on for later cases.
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    QCOMPARE(lstLog.size(), 1);
    QCOMPARE(lstLog.first().level, 4);
    QCOMPARE(lstLog.first().source, QStringLiteral("waitingdlg"));
    QCOMPARE(lstLog.first().text, QStringLiteral("pThread is null"));
    QVERIFY(lstLog.first().line > 0);
    QVERIFY(!pWnd->IsTaskRunning());
    QVERIFY(!pWnd->IsWaitShown());
}

void tst_WaitingDlg::secondTaskIsDestroyedUnstarted()
{
    auto pWnd = NewWindow();
    auto pFirst = std::make_shared<TaskProbe>();
    auto pSecond = std::make_shared<TaskProbe>();
    pWnd->StartTask(new GateTask(11, pFirst));
    QTRY_VERIFY(pFirst->bEntered);

    // StartTask takes the task over even when it refuses it. The QPointer turns null as soon as
    // the object is deleted, so the check right after the call shows that the refused task is
    // destroyed before StartTask returns.
    QPointer<GateTask> pRefused = new GateTask(22, pSecond);
    pWnd->StartTask(pRefused);
    QVERIFY(pRefused.isNull());
    QVERIFY(pWnd->IsTaskRunning());
    QVERIFY(pWnd->IsWaitShown());

    pFirst->Open();
    QTRY_VERIFY(!pWnd->IsTaskRunning());
    test_wait::StaysStill(50); // a second delivery would arrive within this
    QCOMPARE(pWnd->m_lstCalls.size(), 1);
    QCOMPARE(pWnd->m_lstCalls.first().nRet, 11);
    // The refused task's probe was never touched, so it was deleted without having run.
    QCOMPARE(pSecond->nRuns.load(), 0);
}

// The task's return value must reach the handler unchanged whatever its sign or size; it is not
// reduced to success or failure.
void tst_WaitingDlg::resultReachesHandler_data()
{
    QTest::addColumn<int>("ret");
    QTest::newRow("success") << 0;
    QTest::newRow("failed") << 1;
    QTest::newRow("window number") << 2056;
    QTest::newRow("negative") << -7;
}

void tst_WaitingDlg::resultReachesHandler()
{
    QFETCH(int, ret);
    auto pWnd = NewWindow();
    auto pProbe = std::make_shared<TaskProbe>();
    pWnd->StartTask(new GateTask(ret, pProbe));
    QVERIFY(pWnd->IsTaskRunning());
    QVERIFY(pWnd->IsWaitShown()); // shown at once, no delay
    pProbe->Open();

    QTRY_COMPARE(pWnd->m_lstCalls.size(), 1);
    // The probe filled this record while the handler was running, so it tells the state at that
    // moment and not the state now.
    const ProbeWidget::Call call = pWnd->m_lstCalls.first();
    QCOMPARE(call.nRet, ret);
    QVERIFY(call.bThreadAlive);
    // The output is read from the task inside the handler and is ten times the return value: 2056
    // gives 20560, -7 gives -70. This is why the thread must still be alive there.
    QCOMPARE(call.nOutput, ret * 10);
    QVERIFY(!call.bOverlayShown); // gone before the handler runs
    // The finished task still counts as running during its handler, and taskFromHandlerIsRefused
    // follows from that.
    QVERIFY(call.bRunning);
    // Deleted once the handler has returned.
    QVERIFY(pWnd->m_pLastThread.isNull());
    QVERIFY(!pWnd->IsTaskRunning());
    QVERIFY(!pWnd->IsWaitShown());
}

// A window holds one task at a time, and the slot is freed only after the handler has returned. A
// task started from within the handler is thus treated like any second task: deleted and never
// run.
void tst_WaitingDlg::taskFromHandlerIsRefused()
{
    auto pWnd = NewWindow();
    auto pFirst = std::make_shared<TaskProbe>();
    auto pSecond = std::make_shared<TaskProbe>();
    QPointer<GateTask> pRefused;
    bool bFinishedAliveInHandler = false;
    pWnd->m_fnOnResult = [&](TaskThread* pThread) {
        pRefused = NewQuickTask(5, pSecond);
        pWnd->StartTask(pRefused);
        bFinishedAliveInHandler = !QPointer<TaskThread>(pThread).isNull();
    };
    QPointer<GateTask> pTask = NewQuickTask(1, pFirst);
    pWnd->StartTask(pTask);

    QTRY_COMPARE(pWnd->m_lstCalls.size(), 1);
    QVERIFY(pRefused.isNull());
    QVERIFY(bFinishedAliveInHandler);
    QVERIFY(pTask.isNull());
    QVERIFY(!pWnd->IsTaskRunning());
    // Gives a refused task that was started by mistake time to run or to deliver a second result.
    test_wait::StaysStill(50);
    QCOMPARE(pSecond->nRuns.load(), 0);
    QCOMPARE(pWnd->m_lstCalls.size(), 1);
}

// A window is covered if it is a wait window, top-level and visible. Of the five widgets here only
// pMain and pScreen2 meet all three: pHidden is not shown, plain is an ordinary QWidget and pPage
// is a child.
void tst_WaitingDlg::allWindowsCoversVisibleTopLevelWaitWindows()
{
    auto pMain = NewWindow();
    auto pScreen2 = NewWindow();
    auto pHidden = NewWindow(false);
    QWidget plain;
    plain.show();
    auto* pPage = new ProbeWidget(pMain.get(), true);
    pPage->setGeometry(10, 10, 100, 80);
    pPage->show();

    auto pProbe = std::make_shared<TaskProbe>();
    pPage->StartTask(new GateTask(0, pProbe));

    QVERIFY(pMain->IsWaitShown());
    QVERIFY(pScreen2->IsWaitShown());
    QCOMPARE(pMain->GetWaitWidget()->geometry(), FullRect(pMain.get()));
    QVERIFY(!pMain->GetWaitWidget()->IsSmall());
    QVERIFY(!pHidden->IsWaitShown());
    QVERIFY(!pPage->IsWaitShown()); // a page is covered through its window
    QVERIFY(plain.findChild<WaitWidget*>() == nullptr);

    pProbe->Open();
    QTRY_COMPARE(pPage->m_lstCalls.size(), 1);
    QVERIFY(!pMain->IsWaitShown());
    QVERIFY(!pScreen2->IsWaitShown());
    QVERIFY(!pHidden->IsWaitShown());
}

// With no visible window there is nothing to cover, so no overlay is created, but the task must
// still run and report its 3.
void tst_WaitingDlg::allWindowsWithoutVisibleWindow()
{
    auto pOwner = NewWindow(false);
    auto pProbe = std::make_shared<TaskProbe>();
    pOwner->StartTask(NewQuickTask(3, pProbe));
    QVERIFY(pOwner->GetWaitWidget() == nullptr);
    QTRY_COMPARE(pOwner->m_lstCalls.size(), 1);
    QCOMPARE(pOwner->m_lstCalls.first().nRet, 3);
}

// Each task covers both windows, so each window is held twice. The end of the first task leaves
// one hold, and only the end of the second uncovers them. Uncovering everything at the first end
// would open pScreen2 to input in the middle of its own task.
void tst_WaitingDlg::overlappingTasksKeepCover()
{
    auto pMain = NewWindow();
    auto pScreen2 = NewWindow();
    auto pProbe1 = std::make_shared<TaskProbe>();
    auto pProbe2 = std::make_shared<TaskProbe>();
    pMain->StartTask(new GateTask(1, pProbe1));
    pScreen2->StartTask(new GateTask(2, pProbe2));
    QVERIFY(pMain->IsWaitShown());
    QVERIFY(pScreen2->IsWaitShown());

    pProbe1->Open();
    QTRY_COMPARE(pMain->m_lstCalls.size(), 1);
    // The second task still runs: both windows stay covered.
    QVERIFY(pScreen2->IsTaskRunning());
    QVERIFY(pMain->IsWaitShown());
    QVERIFY(pScreen2->IsWaitShown());

    pProbe2->Open();
    QTRY_COMPARE(pScreen2->m_lstCalls.size(), 1);
    QVERIFY(!pMain->IsWaitShown());
    QVERIFY(!pScreen2->IsWaitShown());
}

void tst_WaitingDlg::coveredWindowDeletedMeanwhile()
{
    auto pMain = NewWindow();
    auto pScreen2 = NewWindow();
    auto pProbe = std::make_shared<TaskProbe>();
    pMain->StartTask(new GateTask(0, pProbe));
    QVERIFY(pScreen2->IsWaitShown());
    // The window goes while the task started by pMain still covers it. When that task ends, the
    // uncovering must pass over the deleted window and still reach pMain.
    pScreen2.reset();

    pProbe->Open();
    QTRY_COMPARE(pMain->m_lstCalls.size(), 1);
    QVERIFY(!pMain->IsWaitShown());
}

// ShowWait and running tasks are separate reasons for the overlay, and it is hidden only when
// neither holds. First the task ends and ShowWait(true) remains; then ShowWait(false) comes and
// the task remains.
void tst_WaitingDlg::explicitShowWaitOutlivesTask()
{
    auto pMain = NewWindow();
    pMain->ShowWait(true);
    QVERIFY(pMain->IsWaitShown());
    QCOMPARE(pMain->GetWaitWidget()->geometry(), FullRect(pMain.get()));

    auto pProbe = std::make_shared<TaskProbe>();
    pMain->StartTask(NewQuickTask(0, pProbe));
    QTRY_COMPARE(pMain->m_lstCalls.size(), 1);
    QVERIFY(pMain->IsWaitShown()); // still loading: ShowWait(true) is in force

    // And the other way round: ShowWait(false) does not uncover a running task.
    auto pProbe2 = std::make_shared<TaskProbe>();
    // Started while ShowWait(true) is still in force, so the call below takes away one of two
    // reasons.
    pMain->StartTask(new GateTask(0, pProbe2));
    pMain->ShowWait(false);
    QVERIFY(pMain->IsWaitShown());
    pProbe2->Open();
    QTRY_COMPARE(pMain->m_lstCalls.size(), 2);
    QVERIFY(!pMain->IsWaitShown());
}

void tst_WaitingDlg::ownOverlayMode_data()
{
    QTest::addColumn<bool>("small");
    QTest::newRow("small") << true;
    QTest::newRow("large") << false;
}

// With bBlockAll false the task covers just the pane that started it. The pane lies at 20,20 in
// its window, but the overlay is the pane's child and must sit at 0,0 with 200 by 150.
void tst_WaitingDlg::ownOverlayMode()
{
    QFETCH(bool, small);
    auto pMain = NewWindow();
    auto* pPane = new ProbeWidget(pMain.get(), false, small);
    pPane->setGeometry(20, 20, 200, 150);
    pPane->show();

    auto pProbe = std::make_shared<TaskProbe>();
    pPane->StartTask(new GateTask(4, pProbe));
    QVERIFY(pPane->IsWaitShown());
    QCOMPARE(pPane->GetWaitWidget()->IsSmall(), small);
    QCOMPARE(pPane->GetWaitWidget()->parentWidget(), pPane);
    QCOMPARE(pPane->GetWaitWidget()->geometry(), FullRect(pPane));
    QVERIFY(!pMain->IsWaitShown());

    pProbe->Open();
    QTRY_COMPARE(pPane->m_lstCalls.size(), 1);
    QCOMPARE(pPane->m_lstCalls.first().nRet, 4);
    QVERIFY(!pPane->IsWaitShown());
}

void tst_WaitingDlg::destroyWhileRunning()
{
    auto pOther = NewWindow();
    auto pOwner = NewWindow();
    int nHandlerCalls = 0;
    // The count is kept outside the owner, whose own list of calls is destroyed with it.
    pOwner->m_pCallCounter = &nHandlerCalls;
    auto pProbe = std::make_shared<TaskProbe>();
    // The third argument makes the task watch for the stop request, so it ends without the gate
    // being opened.
    QPointer<GateTask> pTask = new GateTask(0, pProbe, true); // polls IsStop
    pOwner->StartTask(pTask);
    QTRY_VERIFY(pProbe->bEntered);
    QVERIFY(pOther->IsWaitShown());
    QSignalSpy spyDestroyed(pTask.data(), &QObject::destroyed);

    // Destroying the owner asks the task to stop, takes its covers off the other windows at once
    // and cuts off the handler. The task object deletes itself later, when its thread has ended.
    pOwner.reset();
    QVERIFY(!pOther->IsWaitShown()); // its cover went with the owner

    QTRY_VERIFY(pTask.isNull());
    QCOMPARE(spyDestroyed.count(), 1);
    // The probe is held by a shared pointer, so it can be read although the task is already
    // deleted.
    QVERIFY(pProbe->bStopSeen);
    QCOMPARE(nHandlerCalls, 0);
}

// A task that never looks at the stop request must not hold up the destructor, which here runs on
// the GUI thread. The task outlives its owner, finishes in its own time and is then deleted
// without a handler call.
void tst_WaitingDlg::destroyDoesNotWaitForTask()
{
    auto pOwner = NewWindow();
    int nHandlerCalls = 0;
    pOwner->m_pCallCounter = &nHandlerCalls;
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = new GateTask(0, pProbe); // ignores the stop request
    pOwner->StartTask(pTask);
    QTRY_VERIFY(pProbe->bEntered);

    pOwner.reset();
    // The destructor returned while the task still runs.
    QVERIFY(!pTask.isNull());
    QVERIFY(pTask->isRunning());
    QVERIFY(pTask->IsStop());

    // Without this the thread would stay at the gate and the task would never be deleted.
    pProbe->Open();
    QTRY_VERIFY(pTask.isNull());
    QCOMPARE(nHandlerCalls, 0);
}

// Qt deletes child widgets in the QWidget destructor, when the wait-window part of pMain is
// already gone. The page, whose task covers both windows, is thus destroyed after its window: it
// must release pScreen2 and leave pMain alone.
void tst_WaitingDlg::windowDestroyedWithBusyPage()
{
    auto pMain = NewWindow();
    auto pScreen2 = NewWindow();
    pMain->ShowWait(true);
    auto* pPage = new ProbeWidget(pMain.get(), true, false);
    int nHandlerCalls = 0;
    pPage->m_pCallCounter = &nHandlerCalls;
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = new GateTask(0, pProbe, true);
    pPage->StartTask(pTask);
    QVERIFY(pScreen2->IsWaitShown());

    // The main window goes first; its page (the task's owner) follows as a child.
    pMain.reset();
    QVERIFY(!pScreen2->IsWaitShown());
    QTRY_VERIFY(pTask.isNull());
    QCOMPARE(nHandlerCalls, 0);

    // The remaining window works on as before.
    auto pProbe2 = std::make_shared<TaskProbe>();
    // A cover left over from the destroyed page would keep this window covered after its own task
    // has ended.
    pScreen2->StartTask(NewQuickTask(2, pProbe2));
    QTRY_COMPARE(pScreen2->m_lstCalls.size(), 1);
    QVERIFY(!pScreen2->IsWaitShown());
}

void tst_WaitingDlg::handlerMayDeleteOwner()
{
    // A bare pointer, because the handler deletes the window itself and a smart pointer would
    // delete it again.
    auto* pOwner = new ProbeWidget(nullptr, false, false);
    pOwner->show();
    QPointer<ProbeWidget> pGuard(pOwner);
    pOwner->m_fnOnResult = [pOwner](TaskThread*) { delete pOwner; };
    auto pProbe = std::make_shared<TaskProbe>();
    QPointer<GateTask> pTask = NewQuickTask(9, pProbe);
    pOwner->StartTask(pTask);
    // After the handler returns the owner no longer exists, so whatever follows the call must not
    // use it. The finished task must be freed all the same.
    QTRY_VERIFY(pGuard.isNull());
    QTRY_VERIFY(pTask.isNull());
}

void tst_WaitingDlg::waitWidgetSetup_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("small") << true << QStringLiteral(":/pic/gif/loading_s.gif") << QSize(54, 54);
    QTest::newRow("large") << false << QStringLiteral(":/pic/gif/loading.gif") << QSize(100, 100);
}

void tst_WaitingDlg::waitWidgetSetup()
{
    QFETCH(bool, small);
    QFETCH(QString, file);
    QFETCH(QSize, frame);

    // Without a parent the overlay is a hidden frameless window of its own; AttachTo turns it into
    // a child of the host, which is why isWindow() is false further down.
    WaitWidget overlay(small);
    QCOMPARE(overlay.objectName(), QStringLiteral("WaitWidget"));
    QVERIFY(overlay.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(overlay.windowType(), Qt::Dialog);
    QVERIFY(overlay.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(overlay.isHidden());
    QCOMPARE(overlay.focusPolicy(), Qt::NoFocus);
    QCOMPARE(overlay.GetMovie()->fileName(), file);
    QVERIFY(overlay.GetMovie()->isValid());
    // The hidden overlay decodes no frames.
    QCOMPARE(overlay.GetMovie()->state(), QMovie::NotRunning);

    QWidget host;
    overlay.AttachTo(&host);
    host.show();
    // The animation is tied to visibility: it starts with show and stops with hide, so a hidden
    // overlay costs no decoding.
    overlay.show();
    QCOMPARE(overlay.GetMovie()->state(), QMovie::Running);
    QCOMPARE(overlay.GetMovie()->frameRect().size(), frame);
    overlay.hide();
    QCOMPARE(overlay.GetMovie()->state(), QMovie::NotRunning);
    host.hide();
    QCOMPARE(overlay.parentWidget(), &host);
    QCOMPARE(overlay.GetAttached(), &host);
    QVERIFY(!overlay.isWindow());
    QVERIFY(overlay.isHidden());
    // host is declared after overlay and so is destroyed before it, and a parent deletes its
    // children. Detaching keeps it from deleting an object that lives on the stack.
    overlay.setParent(nullptr); // host dies first
}

void tst_WaitingDlg::overlayFollowsResize_data()
{
    QTest::addColumn<bool>("small");
    // Half the side of the square label that shows the animation: 30 gives 60 by 60, 50 gives 100
    // by 100.
    QTest::addColumn<int>("half");
    QTest::newRow("small") << true << 30;
    QTest::newRow("large") << false << 50;
}

void tst_WaitingDlg::overlayFollowsResize()
{
    QFETCH(bool, small);
    QFETCH(int, half);
    QWidget host;
    host.resize(400, 300);
    host.show();
    auto* pOverlay = new WaitWidget(small);
    pOverlay->AttachTo(&host);
    pOverlay->setGeometry(FullRect(&host));
    pOverlay->show();
    // The label is centred on the host: 400 by 300 has its centre at 200,150, so the small label
    // starts at 170,120. After the resize to 640 by 480 it starts at 290,210.
    QCOMPARE(pOverlay->GetLabel()->pos(), QPoint(200 - half, 150 - half));
    QCOMPARE(pOverlay->GetLabel()->size(), QSize(2 * half, 2 * half));

    host.resize(640, 480);
    QTRY_COMPARE(pOverlay->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(pOverlay->GetLabel()->pos(), QPoint(320 - half, 240 - half));

    // A hidden overlay does not follow.
    pOverlay->hide();
    host.resize(500, 400);
    // Waits until the host has its new size; only then does the unchanged overlay show that it did
    // not follow.
    QTRY_COMPARE(host.size(), QSize(500, 400));
    QCOMPARE(pOverlay->geometry(), QRect(0, 0, 640, 480));
}

// While the overlay is shown a close of its host is turned down, so close() returns false and the
// window stays. Hiding the overlay is enough to allow it again.
void tst_WaitingDlg::overlayRefusesCloseWhileShown()
{
    QWidget host;
    host.resize(200, 200);
    host.show();
    auto* pOverlay = new WaitWidget(false);
    pOverlay->AttachTo(&host);
    pOverlay->show();

    QVERIFY(!host.close());
    QVERIFY(host.isVisible());

    pOverlay->hide();
    QVERIFY(host.close());
    QVERIFY(!host.isVisible());
}

void tst_WaitingDlg::overlayDimsCoveredArea()
{
    QWidget host;
    // A white background that the host fills itself gives the dimmed pixel a known starting value,
    // whatever the desktop's style.
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, Qt::white);
    host.setPalette(pal);
    host.setAutoFillBackground(true);
    host.resize(200, 200);
    host.show();
    auto* pOverlay = new WaitWidget(false);
    pOverlay->AttachTo(&host);
    pOverlay->setGeometry(FullRect(&host));
    pOverlay->show();

    const QImage image = host.grab().toImage();
    // The large label takes 50 to 150 in both directions of this 200 by 200 host, so the corner
    // shows the dimming alone.
    const QColor corner = image.pixelColor(2, 2);
    // White under black at alpha 150: 255 * (1 - 150/255) = 105.
    QVERIFY2(qAbs(corner.red() - 105) <= 2, qPrintable(corner.name()));
    QCOMPARE(corner.red(), corner.blue());

    pOverlay->hide();
    QCOMPARE(host.grab().toImage().pixelColor(2, 2), QColor(Qt::white));
}

// When shown with snapshots on, the overlay keeps a picture of what it covers and paints that, so
// covered widgets need no repaint at each animation frame. The second row turns this off and
// expects the child to be painted again beneath the overlay.
void tst_WaitingDlg::overlaySnapshotSparesCoveredWidgets_data()
{
    QTest::addColumn<bool>("snapshot");
    QTest::newRow("snapshot") << true;
    QTest::newRow("translucent, as before") << false;
}

void tst_WaitingDlg::overlaySnapshotSparesCoveredWidgets()
{
    QFETCH(bool, snapshot);
    WaitWidget::SetSnapshotBackdrop(snapshot);
    const auto restore = qScopeGuard([] { WaitWidget::SetSnapshotBackdrop(true); });
    QWidget host;
    host.resize(200, 200);
    auto* pChild = new PaintCounter(&host);
    pChild->setGeometry(0, 0, 200, 200);
    host.show();
    // The first paints have to be over before nBefore is taken, otherwise a late one would look
    // like a repaint under the overlay.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY(pChild->m_nPaints > 0);
    auto* pOverlay = new WaitWidget(false);
    pOverlay->AttachTo(&host);
    pOverlay->setGeometry(FullRect(&host));

    const int nBefore = pChild->m_nPaints;
    pOverlay->show();
    QCOMPARE(pOverlay->HasSnapshot(), snapshot);
    pChild->update(); // beneath a snapshot it is not painted either
    // update() only schedules a paint. Emptying the queue, with posted events sent in between,
    // makes an unchanged count mean that the paint was left out and not merely still pending.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (snapshot) {
        QCOMPARE(pChild->m_nPaints, nBefore);
        // The snapshot is dimmed: the child's red under black at alpha 150.
        const QColor oPixel = host.grab().toImage().pixelColor(5, 5);
        QVERIFY2(qAbs(oPixel.red() - 105) <= 2 && oPixel.green() == 0, qPrintable(oPixel.name()));
    } else {
        QVERIFY(pChild->m_nPaints > nBefore);
    }

    // Hiding drops the snapshot, so the next show cannot bring up an old picture, and the child is
    // painted again.
    pOverlay->hide();
    QVERIFY(!pOverlay->HasSnapshot());
    QTRY_VERIFY(pChild->m_nPaints > nBefore);
}

void tst_WaitingDlg::overlayTakesMouseNotKeys()
{
    QWidget host;
    host.resize(300, 200);
    auto* pButton = new QPushButton(QStringLiteral("x"), &host);
    pButton->setGeometry(10, 10, 80, 30);
    host.show();
    auto* pOverlay = new WaitWidget(false);
    pOverlay->AttachTo(&host);
    pOverlay->setGeometry(FullRect(&host));
    pOverlay->show();
    pOverlay->raise();

    // childAt returns the innermost widget at a point, which may be the overlay or its label. The
    // button's centre lies beside the label and the point 150,100 on it, so both parts are seen to
    // stand in the way of the mouse.
    QWidget* pHit = host.childAt(pButton->geometry().center());
    QVERIFY(pHit == pOverlay || pHit->parentWidget() == pOverlay);
    QVERIFY(host.childAt(QPoint(150, 100)) == pOverlay || host.childAt(QPoint(150, 100))->parentWidget() == pOverlay);

    // The overlay leaves the key event unaccepted, and Qt passes an unaccepted key press on to the
    // parent widget.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(pOverlay, &key);
    QVERIFY(!key.isAccepted()); // travels on to the parents

    pOverlay->hide();
    QCOMPARE(host.childAt(pButton->geometry().center()), pButton);
}

void tst_WaitingDlg::celebrate()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    auto* pCelebrate = new Celebrate();
    QCOMPARE(pCelebrate->GetMovie()->fileName(), QStringLiteral(":/pic/gif/celebrate.gif"));
    QVERIFY(pCelebrate->GetMovie()->isValid());
    QVERIFY(pCelebrate->isHidden());
    pCelebrate->AttachTo(&host);
    pCelebrate->setGeometry(FullRect(&host));

    // Moves off the first frame beforehand, so that frame 0 after the show proves a restart and
    // not just a movie that never ran.
    pCelebrate->GetMovie()->jumpToFrame(3);
    pCelebrate->show();
    QCOMPARE(pCelebrate->GetMovie()->currentFrameNumber(), 0); // restarted
    QCOMPARE(pCelebrate->GetMovie()->state(), QMovie::Running);
    // The label fills the whole host here and grows with it, where WaitWidget keeps a fixed size
    // in the centre.
    QCOMPARE(pCelebrate->GetLabel()->geometry(), QRect(0, 0, 400, 300));

    host.resize(600, 500);
    QTRY_COMPARE(pCelebrate->GetLabel()->geometry(), QRect(0, 0, 600, 500));
    QVERIFY(!host.close());

    // Unlike WaitWidget, this overlay is dismissed by a click, and its host can be closed from
    // then on.
    QTest::mouseClick(pCelebrate, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QVERIFY(pCelebrate->isHidden());
    QVERIFY(host.close());
}

// The sizes of the two loading images are the frame sizes waitWidgetSetup expects, so a replaced
// image has to be entered in both tables.
void tst_WaitingDlg::images_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("animated");
    QTest::newRow("loading") << QStringLiteral(":/pic/gif/loading.gif") << QSize(100, 100) << true;
    QTest::newRow("loading_s") << QStringLiteral(":/pic/gif/loading_s.gif") << QSize(54, 54) << true;
    QTest::newRow("celebrate") << QStringLiteral(":/pic/gif/celebrate.gif") << QSize(300, 200) << true;
    QTest::newRow("msg_alarm") << QStringLiteral(":/pic/status/msg_alarm.png") << QSize(32, 32) << false;
    QTest::newRow("msg_info") << QStringLiteral(":/pic/status/msg_info.png") << QSize(32, 32) << false;
}

void tst_WaitingDlg::images()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, animated);

    if (animated) {
        QMovie movie(file);
        QVERIFY(movie.isValid());
        // A still picture would also load as a movie, with a single frame.
        QVERIFY(movie.frameCount() > 1);
        // A QMovie has no current image until a frame has been loaded, so the jump has to come
        // before the size is read.
        QVERIFY(movie.jumpToFrame(0));
        QCOMPARE(movie.currentImage().size(), size);
        // Every frame decodes, and the background is transparent.
        for (int i = 0; i < movie.frameCount(); ++i) {
            QVERIFY2(movie.jumpToFrame(i), qPrintable(QString::number(i)));
            const QImage frame = movie.currentImage();
            QCOMPARE(frame.size(), size);
            // The top left pixel stands for the background: alpha 0 lets what lies behind the
            // image show through in each frame.
            QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        }
    } else {
        const QImage image(file);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
        // Corner and centre together tell a real icon from an empty or a fully opaque picture:
        // alpha 0 at 0,0 and 255 at 16,16 for a 32 by 32 image.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        QVERIFY(!QPixmap(file).isNull());
    }
}

QTEST_MAIN(tst_WaitingDlg)
#include "tst_waitingdlg.moc"
