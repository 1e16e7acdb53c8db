// The wall editor in a real X server: a new 2 x 3 decoder wall gets one
// output by dragging it from the decoder tree, the rest automatically, two
// screens spliced, and is stored with its windows; an edit the service
// refuses then leaves that wall as it was. With WC_SHOT_DIR set it saves
// wall_editor.png.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1600x1000x24" tst_wall_configdlg_xvfb

#include "wall/config/decoder_panel.h"
#include "wall/config/wall_cfgpane.h"
#include "wall/config/wall_configdlg.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_splitdlg.h"
#include "wall/config/wall_wnd.h"
#include "widgets/inputs/customedit.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"
#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/wallcfg_test_util.h"

#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace wallcfg_test;

// Drives the wall editor with mouse events sent through the X server and checks the outcome in
// both the widgets and the service. The slots share one running service and run in declaration
// order: createWall stores a wall and leaves its id in m_lNewWall, and the two later tests read
// that wall again. Run without createWall, those two stop at their first check, because the id is
// still 0.
class tst_WallConfigDlgXvfb : public QObject
{
    Q_OBJECT

private:
    CardSiteService m_oSvc;
    WALL_ID m_lNewWall = 0;

    // Mouse events go to the top-level window, so points are mapped into its coordinates. pTop
    // must be an ancestor of pWidget, as mapTo requires.
    static QPoint InWindow(QWidget* pTop, QWidget* pWidget, const QPoint& pt) { return pWidget->mapTo(pTop, pt); }

    // A drag usually runs its own event loop until the drop, so code after the move that starts it
    // would not get a turn. The remaining moves and the release are therefore queued as timers
    // first, 80 ms apart. From (100,200) to (500,300) the pointer passes (300,250) and is released
    // at (502,302). The window must already be shown, otherwise windowHandle() may be null.
    static void MouseDrag(QWidget* pTop, const QPoint& ptFrom, const QPoint& ptTo)
    {
        QWindow* pWin = pTop->windowHandle();
        QTest::mouseMove(pWin, ptFrom);
        QTest::mousePress(pWin, Qt::LeftButton, Qt::NoModifier, ptFrom);
        bool bReleased = false;
        const QPoint ptMid = (ptFrom + ptTo) / 2;
        QTimer::singleShot(80, pTop, [pWin, ptMid]() { QTest::mouseMove(pWin, ptMid); });
        QTimer::singleShot(160, pTop, [pWin, ptTo]() { QTest::mouseMove(pWin, ptTo); });
        QTimer::singleShot(240, pTop, [pWin, ptTo]() { QTest::mouseMove(pWin, ptTo + QPoint(2, 2)); });
        // Releases at the point of the last move, so the drop lands where the pointer was already
        // hovering.
        QTimer::singleShot(320, pTop, [pWin, ptTo, &bReleased]() {
            QTest::mouseRelease(pWin, Qt::LeftButton, Qt::NoModifier, ptTo + QPoint(2, 2));
            bReleased = true;
        });
        QTest::mouseMove(pWin, ptFrom + QPoint(6, 0));
        // A timeout here returns from this helper alone; createWall then finds out through its own
        // check of the target pane.
        QTRY_VERIFY_WITH_TIMEOUT(bReleased, 5000);
        QTest::qWait(50); // the drop's follow-ups run before the next step
    }

    // Rows and columns count from 0. The modifier decides between a fresh selection and adding to
    // it.
    static void ClickCell(QWidget* pTop, WallWnd* pGrid, int nRow, int nCol, Qt::KeyboardModifiers mod)
    {
        WallCfgPane* pPane = pGrid->GetPane(nRow, nCol);
        QVERIFY(pPane);
        QTest::mouseClick(pTop->windowHandle(), Qt::LeftButton, mod, InWindow(pTop, pPane, pPane->rect().center()));
    }

    // Asks the service, not a dialog, so a list taken before an action and one taken after it show
    // whether the stored windows changed.
    static std::list<CVideoWallSceneWndBean> Windows(WALL_ID lWallId)
    {
        std::list<CVideoWallSceneWndBean> lstWnd;
        CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd);
        return lstWnd;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all tests of the class, and it comes before the service is
        // started.
        if (shot_test::Offscreen())
            QSKIP("needs a real X server");
        shot_test::LoadAppStyleSheet();
        QCOMPARE(m_oSvc.Start(), 0);
    }
    void cleanupTestCase() { m_oSvc.Stop(); }

    void createWall()
    {
        test_notices::Notices notices;
        // The third argument is the wall to edit, as in refusedEditLeavesWall; -1 opens the editor
        // for a new one.
        WallConfigDlg dlg(0, nullptr, -1);
        dlg.resize(1250, 656);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        WallWnd* pGrid = dlg.findChild<WallWnd*>();
        DecoderPanel* pPanel = dlg.findChild<DecoderPanel*>();
        QVERIFY(pGrid && pPanel);
        dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Editor Wall"));
        dlg.findChild<CustomEdit*>(QStringLiteral("oRow"))->setText(QStringLiteral("2"));
        dlg.findChild<CustomEdit*>(QStringLiteral("oColumn"))->setText(QStringLiteral("3"));
        QCOMPARE(dlg.GetWallInfo().nRows, 2);
        QCOMPARE(dlg.GetWallInfo().nColumns, 3);
        // Starts from an empty grid, so a bound target pane below can be put down to the drag.
        pGrid->UnbindAll();
        QVERIFY(pGrid->GetBoundChannels().empty());

        // one output dragged from the tree onto the last screen
        std::list<CHN_ID> lstShown;
        pPanel->GetShownChannelIds(lstShown);
        // Three are needed: one for the drag and two for the neighbouring screens that get
        // spliced.
        QVERIFY2(lstShown.size() >= 3, "too few outputs offered");
        const CHN_ID lDragged = lstShown.back();
        QList<TreeItem*> lstAll;
        pPanel->GetModel()->GetAllItems(lstAll);
        QModelIndex oIndex;
        for (TreeItem* pItem : qAsConst(lstAll))
        {
            // Items are matched by id, so the test does not depend on how the tree groups its
            // outputs.
            if (pItem->GetBean().varId.toLongLong() == lDragged)
                oIndex = pPanel->GetModel()->IndexOf(pItem);
        }
        QVERIFY(oIndex.isValid());
        TreeViewEx* pView = pPanel->GetTreeView();
        // visualRect() is empty for an item under a collapsed parent, and a row scrolled out of
        // view could not be pressed.
        pView->expandAll();
        pView->scrollTo(oIndex);
        QTest::qWait(50); // the layout settles; no signal says so
        const QRect rcRow = pView->visualRect(oIndex);
        QVERIFY(!rcRow.isEmpty());
        WallCfgPane* pTarget = pGrid->GetPane(1, 2);
        // visualRect() is in viewport coordinates, so the press point is mapped from the viewport
        // and not from the view.
        MouseDrag(&dlg, InWindow(&dlg, pView->viewport(), QPoint(rcRow.left() + 40, rcRow.center().y())),
                  InWindow(&dlg, pTarget, pTarget->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(pTarget->IsBound(), 2000);
        QCOMPARE(pTarget->GetChannelId(), lDragged);

        // the rest automatically
        dlg.AutoBind();
        // Kept for the checks after saving: the number of stored bindings, and the number of
        // windows less one for the splice.
        const int nBound = int(pGrid->GetBoundChannels().size());
        QVERIFY(nBound >= 3);
        QVERIFY(pGrid->GetPane(0, 0)->IsBound() && pGrid->GetPane(0, 1)->IsBound());

        // splice the first two screens
        ClickCell(&dlg, pGrid, 0, 0, Qt::NoModifier);
        ClickCell(&dlg, pGrid, 0, 1, Qt::ControlModifier);
        QCOMPARE(pGrid->GetSelected().size(), 2);
        pGrid->SpliceScreens();
        QVERIFY(pGrid->GetPane(0, 0)->IsSpliced());
        QTest::qWait(150); // the picture reaches the screen; no signal says so

        if (!qEnvironmentVariable("WC_SHOT_DIR").isEmpty())
        {
            const QImage oShot = shot_test::ScreenOf(&dlg);
            // A blank grab would hold hardly any colours, so this catches a picture taken before
            // anything was painted.
            QVERIFY(shot_test::DistinctColours(oShot) > 4);
            QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_editor.png")));
        }

        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // Checked before the result, so that a refused save reports the text of its notice.
        QVERIFY2(notices.Texts().isEmpty(), qPrintable(notices.Texts().join('|')));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const CVideoWallInfo oSaved = dlg.GetWallInfo();
        QVERIFY(oSaved.lWallId > 0);
        // Kept before the remaining checks, so the later tests can still run if one of those
        // fails.
        m_lNewWall = oSaved.lWallId;

        const CVideoWallInfo oStored = WallOf(m_lNewWall);
        QCOMPARE(QString::fromStdString(oStored.strName), QStringLiteral("Editor Wall"));
        QCOMPARE(oStored.nRows, 2);
        QCOMPARE(oStored.nColumns, 3);
        QCOMPARE(int(oStored.mapBind.size()), nBound);
        // Bindings are keyed by screen number from 1, row by row: row 1, column 2 of three columns
        // is 1 * 3 + 2 + 1 = 6.
        QCOMPARE(oStored.mapBind.at(6).lChnId, lDragged);
        // one window per bound screen, the spliced pair in one
        const std::list<CVideoWallSceneWndBean> lstWnd = Windows(m_lNewWall);
        // The spliced pair shares a window, so six bound screens would give five windows.
        QCOMPARE(int(lstWnd.size()), nBound - 1);
        bool bWide = false;
        for (const CVideoWallSceneWndBean& oWnd : lstWnd)
            bWide = bWide || qRound(oWnd.m_rcWnd.width()) == 2 * 10080;
        QVERIFY(bWide);

        // the wall on a canvas: one pane per window
        CVideoWallInfo oCanvasWall = oStored;
        CRXCCapability oCap;
        QCOMPARE(CServiceManager::GetInstance()->VideoWallGetCap(oCanvasWall, oCap), 0);
        WallScene oCanvas(true);
        oCanvas.SetSceneMode(1);
        oCanvas.resize(600, 400);
        oCanvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oCanvas));
        // The canvas gets its wall and capability before the scene is loaded, since LoadCurScene
        // takes no arguments of its own.
        oCanvas.SetWallInfo(oCanvasWall, oCap);
        oCanvas.LoadCurScene();
        QCOMPARE(oCanvas.GetScreenList().size(), nBound - 1);
    }

    // The splice screens dialog shows the new wall's splice as the editor
    // stored it, and its OK leaves those windows as they are.
    void spliceDialogShowsSplice()
    {
        QVERIFY(m_lNewWall > 0);
        const std::list<CVideoWallSceneWndBean> lstBefore = Windows(m_lNewWall);
        test_notices::Notices notices;
        CVideoWallScene oScene;
        oScene.m_lWallId = m_lNewWall;
        WallSplitDlg dlg(oScene, 1);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        WallWnd* pGrid = dlg.findChild<WallWnd*>();
        QVERIFY(pGrid);
        WallCfgPane* pOrigin = pGrid->GetPane(0, 0);
        QVERIFY(pOrigin->IsSpliced());
        QCOMPARE(pOrigin->GetColSpan(), 2);
        // The origin pane spans both columns, so the pane it covers is hidden.
        QVERIFY(!pGrid->GetPane(0, 1)->isVisible());
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY2(notices.Texts().isEmpty(), qPrintable(notices.Texts().join('|')));
        // List comparison covers the order of the windows as well as their contents.
        QVERIFY(Windows(m_lNewWall) == lstBefore);
    }

    void refusedEditLeavesWall()
    {
        QVERIFY(m_lNewWall > 0);
        const CVideoWallInfo oBefore = WallOf(m_lNewWall);
        const std::list<CVideoWallSceneWndBean> lstBefore = Windows(m_lNewWall);
        test_notices::Notices notices;
        WallConfigDlg dlg(0, nullptr, m_lNewWall);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Other Name"));
        dlg.findChild<WallWnd*>()->UnbindAll();
        dlg.AutoBind();
        // Set right before OK and cleared right after it, so that opening the dialog and the reads
        // that follow are not affected.
        svc_test::FailOperation("VideoWallEditWall", 14);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        svc_test::ClearFailures();
        // result() is 0 for a cancelled dialog too; being still visible is what shows that the
        // refusal left the editor open.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(notices.Texts().size(), 1);
        const CVideoWallInfo oAfter = WallOf(m_lNewWall);
        QCOMPARE(oAfter.strName, oBefore.strName);
        QCOMPARE(oAfter.mapBind.size(), oBefore.mapBind.size());
        QVERIFY(Windows(m_lNewWall) == lstBefore);
    }
};

QTEST_MAIN(tst_WallConfigDlgXvfb)
#include "tst_wall_configdlg_xvfb.moc"
