// Window operations of the wall canvas against the demo site: layer order,
// maximise and restore, closing one or every window, stopping and playing
// everything again, locking, numbering by position, playing channel lists
// into consecutive sub-windows and the delayed refresh. The service's own
// records are checked after each operation.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/notices_capture.h"
#include "tests/popup_picker.h"
#include "tests/wall/wall_test_util.h"
#include "tests/stays_still.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const WALL_ID DECODER_WALL = 1;                     // 2 x 2, windows fixed to the screens
const WALL_ID RXC_WALL = wall_test::kRoamingWall;   // 3 x 3, windows 1 (layout 3), 2, 3

// One row describes one window. Areas use wall units in which a screen is 10080 x 10080, so
// QRectF(10080, 0, 10080, 10080) is the second screen of the top row. Layout 0 gives a single pane
// and layout 3 gives four sub-windows. Tests that stay local to the canvas use negative ids, which
// cannot collide with the service's windows 1 to 3.
struct WndSpec
{
    int nId;
    int nNo;
    int nLayout;
    QRectF rcArea;
};

// Layers are handed out from 1024 upward in list order, so the order of the specs is also the
// stacking order: three specs get 1024, 1025 and 1026, the last one on top. Sub-windows are left
// out, so every pane starts without a channel unless the test adds one.
CVideoWallScene MakeScene(const QList<WndSpec>& lstSpec)
{
    CVideoWallScene oScene;
    int nLayer = 1024;
    for (const WndSpec& oSpec : lstSpec) {
        CVideoWallSceneWndBean oWnd;
        oWnd.m_nWndId = oSpec.nId;
        oWnd.m_nWndNo = oSpec.nNo;
        oWnd.m_nLayout = oSpec.nLayout;
        oWnd.m_nLayer = nLayer++;
        oWnd.m_rcWnd = oSpec.rcArea;
        oScene.m_lstWnd.push_back(oWnd);
    }
    return oScene;
}

// Replaces whatever scene the canvas holds. It is used on canvases made with scene mode 2, for
// which MakeCanvas loads nothing.
void ShowScene(WallScene* pCanvas, const QList<WndSpec>& lstSpec)
{
    CVideoWallScene oScene = MakeScene(lstSpec);
    pCanvas->SetScene(oScene);
}

// Keeps the list order, which for GetScreenList runs from the bottom window to the top one. One
// comparison therefore checks both which windows exist and how they are stacked.
QList<int> IdsOf(const QList<WallScreen*>& lstScreen)
{
    QList<int> lstId;
    for (WallScreen* pScreen : lstScreen)
        lstId << pScreen->GetWndId();
    return lstId;
}

// The offscreen platform cannot raise native windows; re-stacking asks it
// many times.
QtMessageHandler g_fnPrevHandler = nullptr;

// Only messages containing this exact text are swallowed. Everything else goes on to the handler
// that was active before, so the test library still logs and counts other warnings.
void DropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& strMsg)
{
    if (strMsg.contains(QLatin1String("does not support raise()")))
        return;
    if (g_fnPrevHandler)
        g_fnPrevHandler(type, context, strMsg);
}

// Expected notices are built from the error code through the same text table, so the tests check
// which error was reported and do not depend on its wording.
QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

// Each test builds its own canvas on a freshly started demo service, operates on it and then
// compares two sides: the panes on the canvas and the records of the service. The starting point
// of the 3 x 3 wall is shared by many expected values: windows 1, 2 and 3 carry numbers 1, 2, 3
// and layers 1024, 1025, 1026; window 1 plays a live camera in sub-window 0 and window 3 shows a
// local input. Canvases in scene mode 2 must leave the service untouched.
class tst_WallSceneOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs init and cleanup around every data row, not just around every test function, so
    // windows closed or moved by one row are back for the next.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. The two names have to match exactly, apart from the suffix.
    void reloadOfShownScene_data();
    void reloadOfShownScene();
    void layerOrder_data();
    void layerOrder();
    void bottomOfOnlyWindow();
    void layersRenumberedAboveLimit();
    void layerRefusedKeepsLayer();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void maximiseReloadsLargeWall_data();
    void maximiseReloadsLargeWall();
    void maximiseLocalOnly();
    void maximiseUnknownState();
    void maximiseWindowServiceLost();
    void delayedRefreshAfterClose();
    void closeWindow_data();
    void closeWindow();
    void closeRefusedKeepsPane();
    void closeLocalOnly();
    void closeAllAsks_data();
    void closeAllAsks();
    void closeAllKeepsRefusedWindow();
    void closeAllRefused();
    void stopAndPlayAll();
    void stopAllFailureShown();
    void stopAllLocalOnly();
    void stopAllUnbindsAfterService_data();
    void stopAllUnbindsAfterService();
    void lockAndUnlockAll();
    void unlockAllLeavesFixedWindows();
    void numberByPosition_data();
    void numberByPosition();
    void numberByPositionService();
    void batchPlaySpreads();
    void batchPlayService();
    void batchPlayAutomaticStream_data();
    void batchPlayAutomaticStream();
    void finishedForAGoneWindow();
    void windowCodesAndFind();
    void ptzSignalsOfSelectedOnly();

private:
    // The wall's canvas with the current scene loaded, outside the task editor.
    static std::unique_ptr<WallScene> MakeCanvas(WALL_ID lWallId, int nSceneMode = 1,
                                                 const wall_test::WallEdit& fnEdit = {});
    CVideoWallSceneWndBean ServiceWnd(int nWnd, WALL_ID lWallId = RXC_WALL);
    bool ServiceHasWnd(int nWnd);

    wall_test::DemoService m_oDemo;
    // Set only between init and cleanup. The helpers below use it without a check, so they can be
    // called only from inside a test.
    CServiceManager* m_pSvc = nullptr;
};

void tst_WallSceneOps::initTestCase()
{
    // The signal spies store arguments as QVariant, which works only for types known to the
    // meta-object system. This has to happen before the first spy is created;
    // ptzSignalsOfSelectedOnly reads a WallScreen pointer back that way.
    wall_test::RegisterCanvasMetaTypes();
    g_fnPrevHandler = qInstallMessageHandler(DropRaiseWarnings);
}

void tst_WallSceneOps::init()
{
    // A failed QCOMPARE returns from init and marks it as failed, so QtTest skips the test body
    // and no test runs against a service that did not start.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
    svc_test::StartLogCapture();
}

void tst_WallSceneOps::cleanup()
{
    // The handler is static and outlives the canvas, while the one set in closeAllAsks captures
    // that test's local variables by reference. Clearing it here also covers a test that left
    // early on a failed check.
    WallScene::SetQuestionHandler({});
    svc_test::StopLogCapture();
    // The canvases are local variables of the tests, so they are already destroyed when the
    // service stops.
    m_oDemo.Stop();
    m_pSvc = nullptr;
}

std::unique_ptr<WallScene> tst_WallSceneOps::MakeCanvas(WALL_ID lWallId, int nSceneMode,
                                                        const wall_test::WallEdit& fnEdit)
{
    std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(lWallId, true, nSceneMode, fnEdit);
    // In scene mode 2 the canvas stays empty until the test sets a scene of its own. In the other
    // modes the service's current scene is loaded at once, so any change to the service that the
    // canvas should see must be made before this call.
    if (nSceneMode != 2)
        pCanvas->LoadCurScene();
    return pCanvas;
}

CVideoWallSceneWndBean tst_WallSceneOps::ServiceWnd(int nWnd, WALL_ID lWallId)
{
    CVideoWallSceneWndBean oWnd;
    // The return code is dropped, so this helper suits comparisons of fields of a window known to
    // exist. To ask whether a window exists, use ServiceHasWnd, which goes by the return code.
    oWnd.m_nWndId = -1;
    m_pSvc->VideoWallGetSceneWnd(lWallId, nWnd, oWnd);
    return oWnd;
}

bool tst_WallSceneOps::ServiceHasWnd(int nWnd)
{
    CVideoWallSceneWndBean oWnd;
    return m_pSvc->VideoWallGetSceneWnd(RXC_WALL, nWnd, oWnd) == 0;
}

// ---- reloading the scene -----------------------------------------------------------

void tst_WallSceneOps::reloadOfShownScene_data()
{
    QTest::addColumn<bool>("keepShown");
    QTest::addColumn<bool>("serviceChanged");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("notice of the scene shown: nothing applied") << true << false << false;
    QTest::newRow("notice of a changed scene: set again") << true << true << true;
    QTest::newRow("plain reload: set again") << false << false << true;
}

void tst_WallSceneOps::reloadOfShownScene()
{
    QFETCH(bool, keepShown);
    QFETCH(bool, serviceChanged);
    QFETCH(bool, reloaded);
    auto pCanvas = MakeCanvas(RXC_WALL);
    QPointer<WallScreen> pScreen = pCanvas->FindScreen(2);
    QVERIFY(pScreen);
    // The selection serves as the marker for a reload: setting a scene clears it and emits
    // select_changed, while a skipped reload leaves it alone.
    pCanvas->OnScreenSelected(pScreen, false);
    QCOMPARE(pCanvas->GetSelScreen(), pScreen.data());
    QVERIFY(pCanvas->ShowsScene(pCanvas->GetCurScene()));
    if (serviceChanged) {
        // The edit goes straight to the service and bypasses the canvas, so the scene shown
        // becomes outdated. Window 2 changes from number 2 to 12, which is enough for the scenes
        // to differ.
        CVideoWallSceneWndInfo oWnd = ServiceWnd(2);
        oWnd.m_nWndNo += 10;
        QCOMPARE(m_pSvc->VideoWallEditSceneWnd(RXC_WALL, oWnd), 0);
    }

    // Created after the selection above, so the spy counts only signals caused by the reload.
    QSignalSpy spySelect(pCanvas.get(), &WallScene::select_changed);
    pCanvas->LoadCurScene(keepShown);
    QCOMPARE(!spySelect.isEmpty(), reloaded); // setting a scene drops the selection
    QCOMPARE(pCanvas->GetSelScreen() == pScreen.data(), !reloaded);
    QVERIFY(pCanvas->FindScreen(2));
    // Holds in all rows: either the canvas took over the new number or there was no new number to
    // take.
    QCOMPARE(pCanvas->FindScreen(2)->GetWndNo(), ServiceWnd(2).m_nWndNo);
    QVERIFY(pCanvas->ShowsScene(pCanvas->GetCurScene()));
}

// ---- layers ---------------------------------------------------------------------

void tst_WallSceneOps::layerOrder_data()
{
    // Steps: "T<n>" raises window n to the top, "B<n>" sends it to the bottom.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("layers");     // windows 1, 2, 3 afterwards
    QTest::addColumn<QList<int>>("stacking");   // window ids from bottom to top

    // Window 3 is already on top, so raising it changes no layer.
    QTest::newRow("topmost stays") << QStringList{"T3"} << QList<int>{1024, 1025, 1026} << QList<int>{1, 2, 3};
    // Raising window 3 must not use up a layer number either. The counter stays at 1026, and
    // window 1 then gets 1027, not 1028.
    QTest::newRow("topmost stays, counter too")
        << QStringList{"T3", "T1"} << QList<int>{1027, 1025, 1026} << QList<int>{2, 3, 1};
    QTest::newRow("lower window raised") << QStringList{"T1"} << QList<int>{1027, 1025, 1026} << QList<int>{2, 3, 1};
    // Each effective raise takes the next number: window 1 gets 1027, then window 2 gets 1028.
    // Window 3 keeps 1026 and ends up lowest.
    QTest::newRow("two raises") << QStringList{"T1", "T2"} << QList<int>{1027, 1028, 1026} << QList<int>{3, 1, 2};
    // Sending to the bottom takes the lowest layer in the scene minus one: 1024 - 1 = 1023.
    QTest::newRow("to the bottom") << QStringList{"B3"} << QList<int>{1024, 1025, 1023} << QList<int>{3, 1, 2};
    // Unlike a raise of the topmost window, lowering the bottom window is not skipped: it goes
    // from 1024 to 1023 and then to 1022, with the stacking unchanged.
    QTest::newRow("bottom window goes lower")
        << QStringList{"B1", "B1"} << QList<int>{1022, 1025, 1026} << QList<int>{1, 2, 3};
}

void tst_WallSceneOps::layerOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, layers);
    QFETCH(QList<int>, stacking);

    auto pCanvas = MakeCanvas(RXC_WALL);
    for (const QString& strStep : steps) {
        // The number after the letter is the window id, so "T3" addresses window 3. A step without
        // a valid number gives 0 and fails the check on the next line.
        WallScreen* pScreen = pCanvas->FindScreen(strStep.mid(1).toInt());
        QVERIFY(pScreen);
        if (strStep.startsWith(QLatin1Char('T')))
            pCanvas->OnScreenToTop(pScreen);
        else
            pCanvas->OnScreenToBottom(pScreen);
    }
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        // The layers are listed by window id, hence the index nWnd - 1. Canvas and service must
        // both hold the new value, since a later reload takes the layers from the service.
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetLayer(), layers.at(nWnd - 1));
        QCOMPARE(ServiceWnd(nWnd).m_nLayer, layers.at(nWnd - 1));
    }
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), stacking);
    // Stacked on the canvas in the same order.
    const QObjectList& lstChild = pCanvas->children();
    // Qt paints sibling widgets in the order of the parent's child list, later ones on top.
    // Comparing the lowest and the highest window shows that the widgets were re-stacked, not only
    // the list of screens.
    QVERIFY(lstChild.indexOf(pCanvas->FindScreen(stacking.at(0)))
            < lstChild.indexOf(pCanvas->FindScreen(stacking.at(2))));
}

void tst_WallSceneOps::bottomOfOnlyWindow()
{
    // The delete call takes its window ids in the lId field of a result list. Windows 2 and 3 are
    // removed before the canvas is made, so it loads window 1 alone.
    std::list<CBatchTaskResult> lstDel(2);
    lstDel.front().lId = 2;
    lstDel.back().lId = 3;
    QCOMPARE(m_pSvc->VideoWallDelSceneWnd(RXC_WALL, lstDel), 0);

    auto pCanvas = MakeCanvas(RXC_WALL);
    QCOMPARE(pCanvas->GetScreenList().size(), 1);
    WallScreen* pScreen = pCanvas->FindScreen(1);
    QCOMPARE(pScreen->GetLayer(), 1024);
    pCanvas->OnScreenToBottom(pScreen);
    // With no other window to go below, the window still moves one under its own layer, from 1024
    // to 1023.
    QCOMPARE(pScreen->GetLayer(), 1023);
    QCOMPARE(ServiceWnd(1).m_nLayer, 1023);
}

void tst_WallSceneOps::layersRenumberedAboveLimit()
{
    // Set in the service before the canvas loads, so the highest layer is already 2048 and the
    // next raise would need 2049.
    QCOMPARE(m_pSvc->VideoWallSetLayer(RXC_WALL, 1, 2048), 0);
    auto pCanvas = MakeCanvas(RXC_WALL);
    // Window 2 goes above 2048: every window is renumbered from 1024 in
    // stacking order (3, 1, 2).
    pCanvas->OnScreenToTop(pCanvas->FindScreen(2));
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{3, 1, 2}));
    // Listed by window id, while the stacking above is listed from the bottom: window 3 gets 1024,
    // window 1 gets 1025 and window 2 gets 1026.
    const QList<int> lstExpected{1025, 1026, 1024};
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetLayer(), lstExpected.at(nWnd - 1));
        QCOMPARE(ServiceWnd(nWnd).m_nLayer, lstExpected.at(nWnd - 1));
    }
    // The counter continues after them.
    pCanvas->OnScreenToTop(pCanvas->FindScreen(3));
    // After the renumbering the highest layer is 1026, so raising window 3 gives 1027 and not a
    // number above 2048.
    QCOMPARE(ServiceWnd(3).m_nLayer, 1027);
}

void tst_WallSceneOps::layerRefusedKeepsLayer()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    // The arguments are the operation, the error code it returns and how many calls are refused.
    // Later calls go through again, which the second raise in this test relies on.
    svc_test::FailOperation("VideoWallSetLayer", 1, 1);
    pCanvas->OnScreenToTop(pCanvas->FindScreen(1));
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(1)});
    QCOMPARE(pCanvas->FindScreen(1)->GetLayer(), 1024);
    QCOMPARE(ServiceWnd(1).m_nLayer, 1024);
    // The counter advanced all the same.
    pCanvas->OnScreenToTop(pCanvas->FindScreen(1));
    // The refused raise had already taken 1027, so the second attempt gets 1028. A gap in the
    // numbers does no harm, because only their order counts for the stacking.
    QCOMPARE(ServiceWnd(1).m_nLayer, 1028);
}

// ---- maximise ---------------------------------------------------------------------

void tst_WallSceneOps::maximiseAndRestore_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("split");             // selected sub-window
    QTest::addColumn<QList<int>>("states");     // maximise states accepted after maximising

    // A single-pane window may be enlarged to the screens it touches or to the whole wall, and
    // either state is accepted here. A split value of 0 means that no pane is selected first.
    QTest::newRow("single-pane window") << 2 << 0 << QList<int>{WALL_MAX_SCREENS, WALL_MAX_WALL};
    // With a sub-window selected in a split window, maximising enlarges that sub-window inside its
    // window instead of the window on the wall.
    QTest::newRow("sub-window of a split window") << 1 << 2 << QList<int>{WALL_MAX_SUB_WND};
}

void tst_WallSceneOps::maximiseAndRestore()
{
    QFETCH(int, wnd);
    QFETCH(int, split);
    QFETCH(QList<int>, states);

    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    WallScreen* pScreen = pCanvas->FindScreen(wnd);
    // The window record keeps the normal area while the window is maximised; only the area shown,
    // GetArea, changes. Restoring depends on this, so the stored area is compared again after
    // maximising.
    const QRectF rcStored = pScreen->GetWndBean().m_rcWnd;
    if (split > 0)
        pScreen->onPaneSelected(pScreen->GetPaneList().at(split), false);

    pCanvas->MaximizeWnd(pScreen);
    const int nState = pScreen->GetWndBean().m_nMaxState;
    QVERIFY2(states.contains(nState), qPrintable(QString::number(nState)));
    QCOMPARE(ServiceWnd(wnd).m_nMaxState, nState);
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, rcStored);
    if (nState == WALL_MAX_SCREENS)
        QCOMPARE(pScreen->GetArea(), pCanvas->GetCoveredScreens(rcStored));
    else if (nState == WALL_MAX_WALL)
        QCOMPARE(pScreen->GetArea(), pCanvas->GetWholeWall());
    else
        QCOMPARE(ServiceWnd(wnd).m_nSplitIndex, split);

    // The same call toggles: a window that is already maximised is restored to its normal area.
    pCanvas->MaximizeWnd(pScreen);
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(ServiceWnd(wnd).m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(pScreen->GetArea(), ServiceWnd(wnd).m_rcWnd);
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallSceneOps::maximiseReloadsLargeWall_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("viaMenu");      // "Full" picked in the sub-window's context menu
    QTest::addColumn<bool>("reloaded");

    // The rows lie on both sides of the size at which maximising triggers a reload: 9 x 8 is 72
    // screens and reloads, 8 x 8 is 64 and does not.
    QTest::newRow("9 x 8") << 9 << 8 << false << true;
    QTest::newRow("9 x 8, sub-window menu") << 9 << 8 << true << true;
    QTest::newRow("8 x 8") << 8 << 8 << false << false;
    QTest::newRow("8 x 8, sub-window menu") << 8 << 8 << true << false;
}

void tst_WallSceneOps::maximiseReloadsLargeWall()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, viaMenu);
    QFETCH(bool, reloaded);

    // The canvas takes the wall as larger than the service's 3 x 3.
    auto pCanvas = MakeCanvas(RXC_WALL, 1, [&](CVideoWallInfo& oWall, CRXCCapability&) {
        oWall.nColumns = columns;
        oWall.nRows = rows;
    });
    QPointer<WallScreen> pScreen = pCanvas->FindScreen(2);
    if (viaMenu) {
        // The request comes from inside the window: the pane's menu is still
        // open on the stack when the canvas maximises.
        QPointer<WallPane> pPane = pScreen->GetPaneList().at(0);
        // The picker must exist before the event is sent, because sendEvent does not return until
        // the menu has been closed again. Created afterwards, it would come too late to choose an
        // entry.
        test_popup::PopupPicker oPicker(QStringLiteral("Full"));
        const QPoint ptAt = pPane->rect().center();
        QContextMenuEvent oEvent(QContextMenuEvent::Mouse, ptAt, pPane->mapToGlobal(ptAt));
        QApplication::sendEvent(pPane, &oEvent);
        QVERIFY(oPicker.Picked());
    } else {
        pCanvas->MaximizeWnd(pScreen);
    }
    // The reload waits for control to return; setting the scene clears the
    // selection.
    QSignalSpy oReload(pCanvas.get(), &WallScene::select_changed);
    // Delivers only the queued calls addressed to the canvas, without running the event loop. The
    // result therefore does not depend on timing, and timers such as the delayed refresh do not
    // get in between.
    QCoreApplication::sendPostedEvents(pCanvas.get(), QEvent::MetaCall);
    QCOMPARE(!oReload.isEmpty(), reloaded);
    // The window is looked up again by id, since a reload sets the whole scene anew and an earlier
    // pointer need not be the current pane.
    WallScreen* pNow = pCanvas->FindScreen(2);
    QVERIFY(pNow);
    QVERIFY(pNow->GetWndBean().m_nMaxState == WALL_MAX_SCREENS || pNow->GetWndBean().m_nMaxState == WALL_MAX_WALL);
    QCOMPARE(pCanvas->GetScreenList().size(), 3);
}

void tst_WallSceneOps::maximiseLocalOnly()
{
    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    // Window -1 is split in four and covers 2 x 2 screens. Window -2 lies inside a single screen
    // without filling it.
    ShowScene(pCanvas.get(), {{-1, 1, 3, QRectF(0, 0, 20160, 20160)}, {-2, 2, 0, QRectF(21000, 11000, 5000, 4000)}});
    WallScreen* pSplit = pCanvas->FindScreen(-1);
    WallScreen* pSingle = pCanvas->FindScreen(-2);

    pCanvas->MaximizeWnd(pSplit);
    // Without a service there is no maximised state for a sub-window: the split is given up and
    // one pane remains.
    QCOMPARE(pSplit->GetWndBean().m_nLayout, 0);
    QCOMPARE(pSplit->GetPaneList().size(), 1);

    pCanvas->MaximizeWnd(pSingle);
    // The window is fitted to the screens it touches. Its left edge 21000 lies in the column
    // starting at 20160 and its top 11000 in the row starting at 10080; the right edge 26000 and
    // the bottom 15000 stay within that screen, so exactly one screen is filled.
    QCOMPARE(pSingle->GetWndBean().m_rcWnd, QRectF(20160, 10080, 10080, 10080));
    // The new area is written into the window record itself, so the window does not count as
    // maximised.
    QCOMPARE(pSingle->GetWndBean().m_nMaxState, int(WALL_MAX_NONE));
    // Nothing reached the service.
    QCOMPARE(ServiceWnd(1).m_nLayout, 3);
    QCOMPARE(ServiceWnd(2).m_nMaxState, int(WALL_MAX_NONE));
}

void tst_WallSceneOps::maximiseUnknownState()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    WallScreen* pScreen = pCanvas->FindScreen(2);
    // Moves the pane on the canvas only, so that its return to the service's position can be seen
    // below.
    pScreen->SetWndArea(QRectF(0, 0, 5000, 5000), false);
    // The state 7 is set on the canvas only. Any state other than "not maximised" is taken as
    // maximised, so the next call restores the window.
    pScreen->GetWndBean().m_nMaxState = 7;

    pCanvas->MaximizeWnd(pScreen);
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(ServiceWnd(2).m_nMaxState, int(WALL_MAX_NONE));
    // Placed where the service has the window.
    QCOMPARE(pScreen->GetArea(), ServiceWnd(2).m_rcWnd);
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallSceneOps::maximiseWindowServiceLost()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    WallScreen* pScreen = pCanvas->FindScreen(2);
    const QRectF rcArea = pScreen->GetArea();
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = 2;
    // The window disappears from the service while the canvas still shows it. Maximising then
    // fails with code 8, and neither the state nor the area on the canvas may change.
    QCOMPARE(m_pSvc->VideoWallDelSceneWnd(RXC_WALL, lstDel), 0);

    pCanvas->MaximizeWnd(pScreen);
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(8)});
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(pScreen->GetArea(), rcArea);
}

void tst_WallSceneOps::delayedRefreshAfterClose()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    QPointer<WallScreen> pScreen = pCanvas->FindScreen(1);
    pScreen->onPaneSelected(pScreen->GetPaneList().at(1), false);
    pCanvas->MaximizeWnd(pScreen);
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_SUB_WND));

    // Closed before the 200 ms refresh comes due.
    pCanvas->OnScreenClosed(pScreen);
    // The pane is destroyed only once the event loop runs, so the test waits for it and does not
    // check right after closing.
    QTRY_VERIFY_WITH_TIMEOUT(pScreen.isNull(), 2000);
    // 300 ms is longer than the refresh delay, so the refresh comes due within this wait and finds
    // its window gone.
    test_wait::StaysStill(300);
    QCOMPARE(pCanvas->GetScreenList().size(), 2);
    QVERIFY(!ServiceHasWnd(1));
}

// ---- closing windows ----------------------------------------------------------------

void tst_WallSceneOps::closeWindow_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<bool>("removed");

    QTest::newRow("window of the service") << 2 << true;
    // Window 7 is added to the canvas only. The service accepts the delete call as such but
    // reports a failure for this one item.
    QTest::newRow("window the service does not know") << 7 << false;
}

void tst_WallSceneOps::closeWindow()
{
    QFETCH(int, wnd);
    QFETCH(bool, removed);

    auto pCanvas = MakeCanvas(RXC_WALL);
    if (wnd == 7) {
        CVideoWallScene oScene = pCanvas->GetCurScene();
        oScene.m_lstWnd.push_back(MakeScene({{7, 4, 0, QRectF(0, 20160, 10080, 10080)}}).m_lstWnd.front());
        pCanvas->SetScene(oScene);
    }
    const int nBefore = pCanvas->GetScreenList().size();
    QPointer<WallScreen> pScreen = pCanvas->FindScreen(wnd);
    // Selected before the spy is created, so the single signal counted below comes from closing.
    // It is emitted in both rows, whether or not the window could be removed.
    pCanvas->OnScreenSelected(pScreen, false);
    QSignalSpy oSpy(pCanvas.get(), &WallScene::select_changed);

    pCanvas->OnScreenClosed(pScreen);
    QCOMPARE(oSpy.size(), 1);
    QCOMPARE(pCanvas->FindScreen(wnd) == nullptr, removed);
    QCOMPARE(pCanvas->GetScreenList().size(), removed ? nBefore - 1 : nBefore);
    QCOMPARE(pCanvas->GetSelScreen() == nullptr, removed);
    // The scene handed out must lose the window together with the pane; otherwise a later SetScene
    // with it would bring the closed window back.
    QCOMPARE(int(pCanvas->GetCurScene().m_lstWnd.size()), pCanvas->GetScreenList().size());
    const bool bLogged = wall_test::HasLine(svc_test::CapturedLog(), "wall_scene", 3,
                                            QStringLiteral("Del wall screen [7] failed (ret: 8)"));
    // A failure of a single item is written to the log with its return code. A delete call refused
    // as a whole shows a notice instead, see closeRefusedKeepsPane.
    QCOMPARE(bLogged, !removed);
    if (removed) {
        QVERIFY(!ServiceHasWnd(wnd));
        // The pane leaves the list at once but is deleted later from the event loop, because the
        // request to close can come from the pane itself.
        QTRY_VERIFY(pScreen.isNull());
    } else {
        QVERIFY(pScreen);
    }
}

void tst_WallSceneOps::closeRefusedKeepsPane()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    WallScreen* pScreen = pCanvas->FindScreen(2);
    pCanvas->OnScreenSelected(pScreen, false);
    // Here the whole call is refused, not one item in it, so the user sees a notice and the pane,
    // the selection and the service's record all stay.
    svc_test::FailOperation("VideoWallDelSceneWnd", 1, 1);
    pCanvas->OnScreenClosed(pScreen);
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(1)});
    QCOMPARE(pCanvas->FindScreen(2), pScreen);
    QCOMPARE(pCanvas->GetSelScreen(), pScreen);
    QVERIFY(ServiceHasWnd(2));
}

void tst_WallSceneOps::closeLocalOnly()
{
    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    ShowScene(pCanvas.get(), {{-1, 1, 0, QRectF(0, 0, 10080, 10080)},
                              {-2, 2, 0, QRectF(10080, 0, 10080, 10080)},
                              {-3, 3, 0, QRectF(20160, 0, 10080, 10080)}});
    pCanvas->OnScreenClosed(pCanvas->FindScreen(-2));
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{-1, -3}));
    QCOMPARE(int(pCanvas->GetCurScene().m_lstWnd.size()), 2);
    // Returns true once no window is left on the canvas.
    QVERIFY(pCanvas->DeleteAllWnds());
    QVERIFY(pCanvas->GetScreenList().isEmpty());
    QVERIFY(pCanvas->IsSceneEmpty());
    // The service's windows are untouched.
    for (int nWnd = 1; nWnd <= 3; ++nWnd)
        QVERIFY(ServiceHasWnd(nWnd));
}

void tst_WallSceneOps::closeAllAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    // The handler answers with an int: 1 closes the windows and 0 keeps them.
    QTest::newRow("yes") << 1 << true;
    QTest::newRow("no") << 0 << false;
}

void tst_WallSceneOps::closeAllAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);

    QStringList lstAsked;
    // Replaces the dialog, which would otherwise wait for a user, and records the text of each
    // question so the test can count them.
    WallScene::SetQuestionHandler([&](const QString& strText) {
        lstAsked << strText;
        return answer;
    });
    auto pCanvas = MakeCanvas(RXC_WALL);
    QCOMPARE(pCanvas->AskDeleteAllWnds(), closed);
    QCOMPARE(lstAsked, QStringList{QStringLiteral("Close all windows on this wall?")});
    QCOMPARE(pCanvas->GetScreenList().isEmpty(), closed);
    QCOMPARE(pCanvas->IsSceneEmpty(), closed);
    CVideoWallScene oService;
    m_pSvc->VideoWallGetCurScene(RXC_WALL, VIDEOWALL_TYPE_RXC, oService);
    QCOMPARE(int(oService.m_lstWnd.size()), closed ? 0 : 3);

    // Nothing left to close: no question.
    if (closed) {
        // An empty wall counts as closed, so the call returns true straight away and the number of
        // questions stays at 1.
        QVERIFY(pCanvas->AskDeleteAllWnds());
        QCOMPARE(lstAsked.size(), 1);
    }
}

void tst_WallSceneOps::closeAllKeepsRefusedWindow()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    CVideoWallScene oScene = pCanvas->GetCurScene();
    oScene.m_lstWnd.push_back(MakeScene({{7, 4, 0, QRectF(0, 20160, 10080, 10080)}}).m_lstWnd.front());
    pCanvas->SetScene(oScene);
    QSignalSpy oSpy(pCanvas.get(), &WallScene::select_changed);

    // The result is false as soon as one window remains, even though windows 1, 2 and 3 were
    // deleted in the service and on the canvas.
    QVERIFY(!pCanvas->DeleteAllWnds());
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), QList<int>{7});
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_scene", 3,
                               QStringLiteral("Del wall screen [7] failed (ret: 8)")));
    // One signal is sent for the whole operation, not one for each closed window.
    QCOMPARE(oSpy.size(), 1);
    QCOMPARE(int(pCanvas->GetCurScene().m_lstWnd.size()), 1);
    CVideoWallScene oService;
    m_pSvc->VideoWallGetCurScene(RXC_WALL, VIDEOWALL_TYPE_RXC, oService);
    QVERIFY(oService.m_lstWnd.empty());
}

void tst_WallSceneOps::closeAllRefused()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    svc_test::FailOperation("VideoWallDelSceneWnd", 1, 1);
    // When the call itself fails, no pane is removed, as the service still has all three windows.
    QVERIFY(!pCanvas->DeleteAllWnds());
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(1)});
    QCOMPARE(pCanvas->GetScreenList().size(), 3);
}

// ---- stop and play everything -------------------------------------------------------

void tst_WallSceneOps::stopAndPlayAll()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    WallScreen* pLive = pCanvas->FindScreen(1);
    WallScreen* pInput = pCanvas->FindScreen(3);
    QCOMPARE(pLive->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pInput->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    // Remembered to show that stopping clears only the play type. PlayAll needs the assigned
    // channel to know what to start again.
    const CHN_ID lCamera = pLive->GetPaneList().at(0)->GetSubWndInfo().lChnId;

    pCanvas->StopAll();
    // The work runs in a background task, so it is still under way when StopAll returns. The wait
    // below keeps the event loop running, through which the results reach the panes.
    QVERIFY(pCanvas->IsTaskRunning());
    QTRY_VERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pLive->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
    // The stopped pane no longer says that it showed a local input, yet PlayAll must bring back
    // that type and not live video, as checked further down.
    QCOMPARE(pInput->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 1, 0).nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).nPlayType, int(WALL_PLAY_NONE));
    // The channels stay assigned.
    QCOMPARE(pLive->GetPaneList().at(0)->GetSubWndInfo().lChnId, lCamera);

    // Nothing plays any more: no task.
    pCanvas->StopAll();
    QVERIFY(!pCanvas->IsTaskRunning());

    pCanvas->PlayAll();
    QVERIFY(pCanvas->IsTaskRunning());
    QTRY_VERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pLive->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pInput->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    QCOMPARE(pLive->GetPaneList().at(0)->GetErrCode(), 0);
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 1, 0).nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 1, 0).lChnId, lCamera);
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    // The scene handed out follows.
    QCOMPARE(pCanvas->GetCurScene().m_lstWnd.front().m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LIVE));

    // Everything plays: nothing to start.
    pCanvas->PlayAll();
    QVERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallSceneOps::stopAllFailureShown()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    // Only the first stop call is refused. The task carries on with the remaining items and the
    // error is shown once it has ended.
    svc_test::FailOperation("VideoWallStopPlay", 5, 1);
    pCanvas->StopAll();
    QTRY_VERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(5)});
    // The first item (window 1) was refused and keeps playing; window 3 stopped.
    QCOMPARE(pCanvas->FindScreen(1)->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 1, 0).nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pCanvas->FindScreen(3)->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
}

void tst_WallSceneOps::stopAllLocalOnly()
{
    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    // Window -1 gets a live camera and window -2 a sequence, so one StopAll has to handle both
    // kinds of content.
    CVideoWallScene oScene = MakeScene({{-1, 1, 0, QRectF(0, 0, 10080, 10080)}, {-2, 2, 0, QRectF(10080, 0, 10080, 10080)}});
    auto it = oScene.m_lstWnd.begin();
    CVideoWallSceneSubWndInfo oSub;
    oSub.lChnId = wall_test::DemoCamera(1);
    oSub.nPlayType = WALL_PLAY_LIVE;
    it->m_mapSubWnd[0] = oSub;
    ++it;
    // A sequence id other than 0 marks the window as showing a sequence, which is what IsInPatrol
    // reports.
    it->m_lSeqId = 5;
    pCanvas->SetScene(oScene);

    pCanvas->StopAll();
    // With no service involved the panes change during the call itself and no task is started, so
    // the results can be checked without waiting.
    QVERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pCanvas->FindScreen(-1)->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
    QVERIFY(!pCanvas->FindScreen(-2)->IsInPatrol());

    pCanvas->PlayAll();
    QVERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(pCanvas->FindScreen(-1)->GetPaneList().at(0)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
}

void tst_WallSceneOps::stopAllUnbindsAfterService_data()
{
    QTest::addColumn<int>("failure");

    QTest::newRow("stopped") << 0;
    QTest::newRow("refused") << 5;
}

void tst_WallSceneOps::stopAllUnbindsAfterService()
{
    QFETCH(int, failure);

    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    // Window 3 shows a sequence.
    WallScreen* pScreen = pCanvas->FindScreen(3);
    // The sequence is bound on the canvas only. The service still has window 3 with its local
    // input, which is why the refused row expects that play type there.
    CVideoWallSceneWndBean oBound = *pScreen->CollectWndBean();
    oBound.m_lSeqId = 5;
    pScreen->SetWndBean(oBound);
    QVERIFY(pScreen->IsInPatrol());
    if (failure != 0)
        svc_test::FailOperation("VideoWallStopSeqDisplay", failure, 1);

    pCanvas->StopAll();
    // Nothing changes before the service has answered.
    QVERIFY(pScreen->IsInPatrol());
    // The event loop has not run since StopAll, so no answer can have arrived before this wait.
    // Unbinding earlier would lose the sequence when the service refuses.
    QTRY_VERIFY(!pCanvas->IsTaskRunning());
    if (failure == 0) {
        QVERIFY(!pScreen->IsInPatrol());
        QCOMPARE(pScreen->CollectWndBean()->m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_NONE));
        QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).nPlayType, int(WALL_PLAY_NONE));
        QCOMPARE(oNotices.Count(), 0);
    } else {
        // After a refusal the pane keeps sequence 5, so it still agrees with what the service is
        // showing and can be stopped again.
        QCOMPARE(pScreen->GetPatrolId(), qint64(5));
        QCOMPARE(oNotices.Texts(), QStringList{ErrText(failure)});
        QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    }
}

// ---- lock ------------------------------------------------------------------------------

void tst_WallSceneOps::lockAndUnlockAll()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    QSignalSpy oSpy(pCanvas.get(), &WallScene::select_changed);
    pCanvas->LockAll();
    // One signal for the whole wall, not one per window. The spy keeps counting, so the total
    // after unlocking is 2.
    QCOMPARE(oSpy.size(), 1);
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetWndBean().m_nLocked, 1);
        QCOMPARE(ServiceWnd(nWnd).m_nLocked, 1);
    }
    pCanvas->UnlockAll();
    QCOMPARE(oSpy.size(), 2);
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetWndBean().m_nLocked, 0);
        QCOMPARE(ServiceWnd(nWnd).m_nLocked, 0);
    }
}

void tst_WallSceneOps::unlockAllLeavesFixedWindows()
{
    // The decoder wall's windows cannot move: they look locked without a
    // lock flag, and unlocking all must not lock them.
    auto pCanvas = MakeCanvas(DECODER_WALL);
    QCOMPARE(pCanvas->GetScreenList().size(), 4);
    pCanvas->UnlockAll();
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        // Checks the stored flag and not how the window looks, since these windows look locked
        // with the flag at 0. A plain toggle of the visible state would set it to 1.
        QCOMPARE(pScreen->GetWndBean().m_nLocked, 0);
        QCOMPARE(ServiceWnd(pScreen->GetWndId(), DECODER_WALL).m_nLocked, 0);
    }
}

// ---- numbering ------------------------------------------------------------------------

void tst_WallSceneOps::numberByPosition_data()
{
    QTest::addColumn<QList<QRectF>>("areas");
    QTest::addColumn<QList<int>>("numbers");    // of the windows in the given order

    // The top edge decides first, then the left edge. The second window at (0, 0) gets 1, the
    // first at (20160, 0) gets 2, and the third, one row lower, gets 3 although it lies at the far
    // left.
    QTest::newRow("top, then left")
        << QList<QRectF>{QRectF(20160, 0, 5000, 5000), QRectF(0, 0, 5000, 5000), QRectF(0, 10080, 5000, 5000)}
        << QList<int>{2, 1, 3};
    // Size plays no part. For equal corners the sort must be stable, or the numbers could change
    // between two runs on the same wall.
    QTest::newRow("equal corners keep the scene order")
        << QList<QRectF>{QRectF(0, 0, 5000, 5000), QRectF(0, 0, 8000, 8000), QRectF(0, 0, 100, 100)}
        << QList<int>{1, 2, 3};
    QTest::newRow("lower row first in the scene")
        << QList<QRectF>{QRectF(0, 20160, 5000, 5000), QRectF(10080, 10080, 5000, 5000), QRectF(20160, 0, 5000, 5000)}
        << QList<int>{3, 2, 1};
}

void tst_WallSceneOps::numberByPosition()
{
    QFETCH(QList<QRectF>, areas);
    QFETCH(QList<int>, numbers);

    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    // All windows start with number 9, which none of the rows expects, so a window that was
    // skipped would show. The ids are -1, -2, -3 in the order of the areas.
    QList<WndSpec> lstSpec;
    for (int i = 0; i < areas.size(); ++i)
        lstSpec << WndSpec{-(i + 1), 9, 0, areas.at(i)};
    ShowScene(pCanvas.get(), lstSpec);

    pCanvas->SortByPos();
    QVERIFY(!pCanvas->IsTaskRunning());
    for (int i = 0; i < areas.size(); ++i)
        QCOMPARE(pCanvas->FindScreen(-(i + 1))->GetWndNo(), numbers.at(i));
    const CVideoWallScene& oScene = pCanvas->GetCurScene();
    QCOMPARE(int(oScene.m_lstWnd.size()), areas.size());
}

void tst_WallSceneOps::numberByPositionService()
{
    // Numbers out of order in the service: 3, 1, 2 for windows 1, 2, 3.
    const QList<int> lstWrong{3, 1, 2};
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        // The numbers are changed in the service before the canvas is made, so it loads them as
        // the current ones.
        CVideoWallSceneWndInfo oWnd = ServiceWnd(nWnd);
        oWnd.m_nWndNo = lstWrong.at(nWnd - 1);
        QCOMPARE(m_pSvc->VideoWallEditSceneWnd(RXC_WALL, oWnd), 0);
    }
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);

    // The first edit (window 1) is refused: shown after the task, window 1
    // keeps its number, the others take theirs.
    svc_test::FailOperation("VideoWallEditSceneWnd", 5, 1);
    pCanvas->SortByPos();
    QTRY_VERIFY(!pCanvas->IsTaskRunning());
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(5)});
    // By position the windows should get 1, 2, 3. Window 1 was refused and stays at 3, window 2
    // goes from 1 to 2 and window 3 from 2 to 3, so number 3 occurs twice until the next run.
    const QList<int> lstExpected{3, 2, 3};
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetWndNo(), lstExpected.at(nWnd - 1));
        QCOMPARE(ServiceWnd(nWnd).m_nWndNo, lstExpected.at(nWnd - 1));
    }

    // Again without failure: 1, 2, 3, and only window 1 changes.
    pCanvas->SortByPos();
    QTRY_VERIFY(!pCanvas->IsTaskRunning());
    for (int nWnd = 1; nWnd <= 3; ++nWnd) {
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetWndNo(), nWnd);
        QCOMPARE(ServiceWnd(nWnd).m_nWndNo, nWnd);
    }
    // Still only the notice from the first run, as the second one had no failure.
    QCOMPARE(oNotices.Count(), 1);

    // In order already: no task.
    pCanvas->SortByPos();
    QVERIFY(!pCanvas->IsTaskRunning());
}

// ---- batch play -----------------------------------------------------------------------

void tst_WallSceneOps::batchPlaySpreads()
{
    // Four windows of four sub-windows, numbered 1 to 4 (listed out of order).
    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    // Number and id differ on purpose: number 1 is window -3, 2 is -4, 3 is -2 and 4 is -1.
    // Filling by id or by list order would therefore put the channels into other windows than
    // expected.
    ShowScene(pCanvas.get(), {{-1, 4, 3, QRectF(0, 0, 10080, 10080)},
                                 {-2, 3, 3, QRectF(10080, 0, 10080, 10080)},
                                 {-3, 1, 3, QRectF(20160, 0, 10080, 10080)},
                                 {-4, 2, 3, QRectF(0, 10080, 10080, 10080)}});
    QList<CHN_ID> lstChn;
    for (int i = 1; i <= 5; ++i)
        lstChn << wall_test::DemoCamera(i);

    // From sub-window 2 of window number 3: its sub-windows 2 and 3, then 0, 1
    // and 2 of window number 4.
    pCanvas->OnBatchPlay(pCanvas->FindScreen(-2), 2, lstChn, 1, false);
    QVERIFY(!pCanvas->IsTaskRunning());
    auto ChnAt = [&](int nWnd, int nSub) {
        return pCanvas->FindScreen(nWnd)->GetPaneList().at(nSub)->GetSubWndInfo().lChnId;
    };
    // Channel 0 stands for an empty sub-window. Five channels fill two places in number 3 and
    // three in number 4, which leaves the last sub-window of number 4 empty.
    const QList<CHN_ID> lstWnd3{0, 0, lstChn.at(0), lstChn.at(1)};
    const QList<CHN_ID> lstWnd4{lstChn.at(2), lstChn.at(3), lstChn.at(4), 0};
    for (int nSub = 0; nSub < 4; ++nSub) {
        QCOMPARE(ChnAt(-2, nSub), lstWnd3.at(nSub));
        QCOMPARE(ChnAt(-1, nSub), lstWnd4.at(nSub));
        QCOMPARE(ChnAt(-3, nSub), CHN_ID(0));
        QCOMPARE(ChnAt(-4, nSub), CHN_ID(0));
    }
    QCOMPARE(pCanvas->FindScreen(-2)->GetPaneList().at(2)->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));

    // Only this window: the surplus is dropped.
    pCanvas->OnBatchPlay(pCanvas->FindScreen(-3), 3, lstChn, 0, true);
    // Sub-window 3 is the last one of this window, so only the first of the five channels finds a
    // place. Without the limit to this window the second would go to window -4, which has the next
    // number.
    QCOMPARE(ChnAt(-3, 3), lstChn.at(0));
    QCOMPARE(ChnAt(-3, 2), CHN_ID(0));
    QCOMPARE(ChnAt(-4, 0), CHN_ID(0));
}

void tst_WallSceneOps::batchPlayService()
{
    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(RXC_WALL);
    // Window 1 (number 1, four sub-windows) from sub-window 2: sub-windows 2
    // and 3, then the only sub-windows of windows 2 and 3; an unknown channel
    // in the middle.
    const CHN_ID lUnknown = MakeChnId(77, 101);
    // Four channels for exactly four places. The unknown one goes to sub-window 3 of window 1 and
    // must not stop the two behind it.
    QList<CHN_ID> lstChn{wall_test::DemoCamera(2), lUnknown, wall_test::DemoCamera(3), wall_test::DemoCamera(4)};
    pCanvas->OnBatchPlay(pCanvas->FindScreen(1), 2, lstChn, 1, false);
    QTRY_VERIFY(!pCanvas->IsTaskRunning());

    WallPane* pPlayed = pCanvas->FindScreen(1)->GetPaneList().at(2);
    WallPane* pRefused = pCanvas->FindScreen(1)->GetPaneList().at(3);
    WallPane* pNext = pCanvas->FindScreen(2)->GetPaneList().at(0);
    QCOMPARE(pPlayed->GetSubWndInfo().lChnId, lstChn.at(0));
    QCOMPARE(pPlayed->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pPlayed->GetErrCode(), 0);
    QCOMPARE(pRefused->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));
    // The pane keeps the error code of its own failed start, so the user can see which sub-window
    // is affected; the notice below is expected to show the same code.
    QVERIFY(pRefused->GetErrCode() != 0);
    QCOMPARE(pNext->GetSubWndInfo().lChnId, lstChn.at(2));
    QCOMPARE(pNext->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 1, 2).lChnId, lstChn.at(0));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 2, 0).lChnId, lstChn.at(2));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 2, 0).nPlayType, int(WALL_PLAY_LIVE));
    // Window 3 (number 3) takes the last channel in place of its local input.
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).lChnId, lstChn.at(3));
    QCOMPARE(wall_test::ServiceSubWnd(RXC_WALL, 3, 0).nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pCanvas->FindScreen(3)->GetPaneList().at(0)->GetSubWndInfo().lChnId, lstChn.at(3));
    // The refusal is shown once after the task.
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(pRefused->GetErrCode())});
}

void tst_WallSceneOps::batchPlayAutomaticStream_data()
{
    // A requested stream of 10 means automatic, and the rows cover who decides it. If the decoders
    // can choose, 10 is passed on. If not, the stream from the video settings is used, here 1. If
    // the settings are automatic too, the canvas decides by the layout and a single pane gets 0,
    // the main stream. A fixed request such as 1 is taken as it is.
    QTest::addColumn<bool>("decoderAuto");      // the decoders take the automatic stream
    QTest::addColumn<int>("settingsStream");    // stream of the video settings
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stream");            // the sub-window's stream afterwards

    QTest::newRow("decoders choose") << true << 1 << 10 << 10;
    QTest::newRow("single pane picks the main stream") << false << 10 << 10 << 0;
    QTest::newRow("settings stream") << false << 1 << 10 << 1;
    QTest::newRow("fixed stream requested") << false << 10 << 1 << 1;
}

void tst_WallSceneOps::batchPlayAutomaticStream()
{
    QFETCH(bool, decoderAuto);
    QFETCH(int, settingsStream);
    QFETCH(int, requested);
    QFETCH(int, stream);

    QCOMPARE(svc_test::SetWallAutoStream(decoderAuto), 0);
    CVideoParam oVideo;
    // The settings are read first and only the stream is changed, so the other video settings are
    // written back as they were.
    m_pSvc->GetSysConfig(SYSCFG_VIDEO, oVideo);
    oVideo.nStreamType = settingsStream;
    QCOMPARE(m_pSvc->SetSysConfig(SYSCFG_VIDEO, oVideo), 0);

    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    ShowScene(pCanvas.get(), {{-1, 1, 0, QRectF(0, 0, 10080, 10080)}});
    QList<CHN_ID> lstChn{wall_test::DemoCamera(2)};
    // Runs on a local canvas, so the chosen stream is already in the pane when the call returns
    // and no task has to be awaited.
    pCanvas->OnBatchPlay(pCanvas->FindScreen(-1), 0, lstChn, requested, true);
    const CVideoWallSceneSubWndInfo& oSub = pCanvas->FindScreen(-1)->GetPaneList().at(0)->GetSubWndInfo();
    QCOMPARE(oSub.lChnId, lstChn.at(0));
    QCOMPARE(oSub.nStream, stream);
}

void tst_WallSceneOps::finishedForAGoneWindow()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    // The numbers are noted before the calls, so that a record applied to the wrong window would
    // show.
    QList<int> lstNo;
    for (int nWnd = 1; nWnd <= 3; ++nWnd)
        lstNo << pCanvas->FindScreen(nWnd)->GetWndBean().m_nWndNo;
    // A record for a window that is gone is simply dropped.
    pCanvas->OnOperateFinished(CVideoWallSceneSubWndInfo(), 99, 0);
    // Results of a task can arrive after their window was closed. Id 99 matches no window, so
    // number 42 must not turn up anywhere.
    CVideoWallSceneWndInfo oGone;
    oGone.m_nWndId = 99;
    oGone.m_nWndNo = 42;
    pCanvas->OnOperateFinished(oGone);
    pCanvas->OnStopPlayFinished(99, 0);
    for (int nWnd = 1; nWnd <= 3; ++nWnd)
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetWndBean().m_nWndNo, lstNo.at(nWnd - 1));
}

void tst_WallSceneOps::windowCodesAndFind()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    QVERIFY(!pCanvas->FindScreen(99));
    for (int nWnd = 1; nWnd <= 3; ++nWnd)
        QCOMPARE(pCanvas->FindScreen(nWnd)->GetWndId(), nWnd);
    // Windows opened after the switch take it too.
    pCanvas->SetShowWndCode(true);
    CVideoWallScene oScene = pCanvas->GetCurScene();
    // Number 8 differs from id 1, so the label text tells which of the two is shown: the id while
    // window codes are on, the number once they are off.
    oScene.m_lstWnd.front().m_nWndNo = 8;
    pCanvas->SetScene(oScene);
    // The label is fetched after SetScene, because setting the scene can replace the panes and
    // what they contain.
    QLabel* pLabel = pCanvas->FindScreen(1)->findChild<QLabel*>(QStringLiteral("labelWndNo"));
    QVERIFY(pLabel);
    QCOMPARE(pLabel->text(), QStringLiteral("1"));
    pCanvas->SetShowWndCode(false);
    QCOMPARE(pLabel->text(), QStringLiteral("8"));
}

void tst_WallSceneOps::ptzSignalsOfSelectedOnly()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    WallScreen* pSel = pCanvas->FindScreen(1);
    WallScreen* pOther = pCanvas->FindScreen(2);
    pCanvas->OnScreenSelected(pSel, false);
    QSignalSpy oSupport(pCanvas.get(), &WallScene::support_ptz);
    QSignalSpy oShow(pCanvas.get(), &WallScene::show_ptz);

    // Window 2 is not selected, so its requests must not reach the outside; listeners would
    // otherwise show PTZ controls for a window the user is not working in.
    pCanvas->OnSupportPtz(pOther);
    pCanvas->OnShowPtz(pOther, true);
    QCOMPARE(oSupport.size(), 0);
    QCOMPARE(oShow.size(), 0);

    pCanvas->OnSupportPtz(pSel);
    pCanvas->OnShowPtz(pSel, true);
    QCOMPARE(oSupport.size(), 1);
    QCOMPARE(oSupport.at(0).at(0).value<WallScreen*>(), pSel);
    QCOMPARE(oShow.size(), 1);
    // The second argument carries the show flag on unchanged; the first signal passes the window
    // itself.
    QCOMPARE(oShow.at(0).at(1).toBool(), true);
}

// Creates the QApplication that the widgets need and runs all test slots. The moc file has to be
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tst_WallSceneOps)
#include "tst_wall_scene_ops.moc"
