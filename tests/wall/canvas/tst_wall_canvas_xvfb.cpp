// The wall canvas in a real X server beside a device panel, logged in to the
// demo site: the 3 x 3 RXC wall shows its screens and the windows of its
// current scene; a camera dragged from the panel's tree onto a window's
// sub-window plays there, and the service and the sub-window agree on what
// plays. With WC_SHOT_DIR set it saves wall_canvas.png after the play.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_wall_canvas_xvfb

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "video/video_types.h"

#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"
#include "trees/device_panel.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

const WALL_ID LARGE_WALL = 2;   // 3 x 3 RXC wall with windows 1, 2 and 3
const int TARGET_WND = 2;       // single-pane window over screen 6, nothing bound

} // namespace

// The slots share one page and one service session and run in the order declared. The first test
// expects the scene as loaded, the drop test expects window 2 to be idle and leaves a camera
// playing there, and the screenshot shows that state, so reordering them changes what they see.
class tst_WallCanvasXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wallShowsScreensAndWindows();
    void cameraDroppedOnSubWindowPlays();
    void screenshot();

private:
    WallScreen* Window(int nWndId) const;
    // The first online camera node of the panel's tree; null when none.
    TreeItem* OnlineCamera() const;

    wall_test::DemoService m_oSvc;
    std::unique_ptr<QWidget> m_pPage;
    DevicePanel* m_pPanel = nullptr;
    WallScene* m_pCanvas = nullptr;
};

void tst_WallCanvasXvfb::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    RegisterVideoMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());

    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);

    m_pPage.reset(new QWidget);
    m_pPage->setWindowTitle(QStringLiteral("Wall canvas"));
    auto* pLayout = new QHBoxLayout(m_pPage.get());
    pLayout->setContentsMargins(4, 4, 4, 4);
    m_pPanel = new DevicePanel(m_pPage.get());
    m_pPanel->setFixedWidth(300);
    m_pPanel->InitTree(false, true, false, false);
    m_pPanel->SetChnType(CHANNEL_TYPE_VIDEO, 0);
    m_pCanvas = new WallScene(true, m_pPage.get());
    // With 4 pixel margins and the panel fixed at 300, the 920 wide page leaves 612 pixels less
    // the layout's spacing for the canvas, and 612 in height. Keep the page size in step with this
    // minimum.
    m_pCanvas->setMinimumSize(600, 600);
    pLayout->addWidget(m_pPanel);
    pLayout->addWidget(m_pCanvas, 1);
    m_pPage->resize(920, 620);
    m_pPage->move(10, 10);
    m_pPage->show();
    // The first test reads pixels back from the X server, which has nothing to show until the
    // window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));

    CRXCCapability oCap;
    QCOMPARE(wall_test::ShowWall(m_pCanvas, LARGE_WALL, oCap), 0);
}

void tst_WallCanvasXvfb::cleanupTestCase()
{
    // The drop test can return early from a failed check before it removes its runner, whose
    // lambda refers to that test's locals. Removing it here keeps it from being called after they
    // are gone.
    trees_test::SetDragRunner(nullptr);
    // The page goes before the service stops, so that the canvas and panel are destroyed while the
    // service they use is still running.
    m_pPage.reset();
    m_oSvc.Stop();
}

WallScreen* tst_WallCanvasXvfb::Window(int nWndId) const
{
    return wall_test::PaneOf(m_pCanvas, nWndId);
}

TreeItem* tst_WallCanvasXvfb::OnlineCamera() const
{
    QList<TreeItem*> lstItem;
    m_pPanel->GetModel()->GetAllItems(lstItem);
    for (TreeItem* pItem : lstItem) {
        if (pItem->GetBean().lNodeType == TREE_NODE_CAMERA && pItem->GetBean().nState == 1)
            return pItem;
    }
    return nullptr;
}

void tst_WallCanvasXvfb::wallShowsScreensAndWindows()
{
    CVideoWallScene oService;
    CServiceManager::GetInstance()->VideoWallGetCurScene(LARGE_WALL, VIDEOWALL_TYPE_RXC, oService);
    QCOMPARE(m_pCanvas->GetScreenList().size(), int(oService.m_lstWnd.size()));
    // The fixed number keeps the comparison above from passing with two empty lists.
    QCOMPARE(m_pCanvas->GetScreenList().size(), 3);
    for (const CVideoWallSceneWndBean& oRecord : oService.m_lstWnd) {
        WallScreen* pScreen = Window(oRecord.m_nWndId);
        QVERIFY(pScreen);
        QVERIFY(pScreen->isVisible());
        // The area is in wall units and must equal the stored rectangle exactly; the geometry
        // checked next is in canvas pixels and only has to lie inside the canvas.
        QCOMPARE(pScreen->GetArea(), oRecord.m_rcWnd);
        QVERIFY(m_pCanvas->rect().contains(pScreen->geometry()));
    }

    // What the X server shows: the free top-right screen in the wall's own
    // background, the grid line left of it, the margin beyond the wall.
    const QRectF rcFree = m_pCanvas->PosToScreenRect(QRectF(20160, 0, 10080, 10080));
    // Twelve pixels in from the bottom left corner, to stay off the grid lines.
    const QPoint ptFree(int(rcFree.left()) + 12, int(rcFree.bottom()) - 12);
    // Retried because painting reaches the X server some time after the window is exposed. The
    // mask drops the alpha byte, leaving only the colour to compare.
    QTRY_COMPARE_WITH_TIMEOUT(shot_test::ScreenOf(m_pCanvas).pixel(ptFree) & 0xffffff, QRgb(0x202020), 5000);
    const QImage oShown = shot_test::ScreenOf(m_pCanvas);
    QCOMPARE(oShown.pixel(int(rcFree.left()), ptFree.y()) & 0xffffff, QRgb(0x000000));
    // Scaling can leave spare room below the wall or to its right, depending on the canvas's
    // proportions, and the pixel tested lies on the side that has it. When the wall fills the
    // canvas to within two pixels both ways, there is no margin to test.
    if (m_pCanvas->GetDrawHeight() + 2 < m_pCanvas->height())
        QCOMPARE(oShown.pixel(10, m_pCanvas->height() - 1) & 0xffffff, QRgb(0x000000));
    else if (m_pCanvas->GetDrawWidth() + 2 < m_pCanvas->width())
        QCOMPARE(oShown.pixel(m_pCanvas->width() - 1, 10) & 0xffffff, QRgb(0x000000));
}

void tst_WallCanvasXvfb::cameraDroppedOnSubWindowPlays()
{
    WallScreen* pScreen = Window(TARGET_WND);
    QVERIFY(pScreen);
    // A guarded pointer, because events are processed while the play is awaited and the pane could
    // be deleted meanwhile. value(0) gives null for an empty list, which the next check reports.
    QPointer<WallPane> pPane = pScreen->GetPaneList().value(0);
    QVERIFY(pPane);
    QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_NONE));

    TreeItem* pCamera = OnlineCamera();
    QVERIFY(pCamera);
    const CHN_ID lCamera = pCamera->GetBean().varId.toLongLong();
    // toLongLong gives 0 when the value is no number, so this also catches a node without a usable
    // channel id.
    QVERIFY(lCamera > 0);

    // The tree's own drag, delivered to the sub-window as the platform would.
    bool bEntered = false;
    // The runner gets the QDrag that the tree built, so the pane sees the tree's own mime data.
    // The drop is sent only after an accepted enter, which is also Qt's rule for real drags.
    trees_test::SetDragRunner([&](QDrag* pDrag) {
        QMimeData* pMime = pDrag->mimeData();
        const QPoint ptAt = pPane->rect().center();
        QDragEnterEvent oEnter(ptAt, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pPane, &oEnter);
        bEntered = oEnter.isAccepted();
        if (!bEntered)
            return Qt::IgnoreAction;
        QDropEvent oDrop(ptAt, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pPane, &oDrop);
        return Qt::MoveAction;
    });

    TreeViewEx* pView = m_pPanel->findChild<TreeViewEx*>();
    QVERIFY(pView);
    const QModelIndex oIndex = m_pPanel->GetModel()->IndexOf(pCamera);
    // A row inside a collapsed branch has an empty visual rectangle, so each ancestor is expanded
    // before the row is scrolled into view.
    for (QModelIndex oUp = oIndex.parent(); oUp.isValid(); oUp = oUp.parent())
        pView->expand(oUp);
    pView->scrollTo(oIndex);
    QCoreApplication::processEvents();
    const QRect rcRow = pView->visualRect(oIndex);
    QVERIFY(!rcRow.isEmpty());
    const QPoint ptPress(rcRow.left() + 30, rcRow.center().y());
    // A drag starts only once the pointer has moved past the start distance; with Qt's default of
    // 10 the move is 15 pixels.
    const QPoint ptMove = ptPress + QPoint(QApplication::startDragDistance() + 5, 0);
    QWidget* pViewport = pView->viewport();
    QMouseEvent oPress(QEvent::MouseButtonPress, ptPress, pViewport->mapToGlobal(ptPress), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &oPress);
    // No button caused the move, but the left one is reported as held; without that the view would
    // see plain hovering and start no drag.
    QMouseEvent oMove(QEvent::MouseMove, ptMove, pViewport->mapToGlobal(ptMove), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pViewport, &oMove);
    QMouseEvent oRelease(QEvent::MouseButtonRelease, ptMove, pViewport->mapToGlobal(ptMove), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &oRelease);
    trees_test::SetDragRunner(nullptr);
    // Stays false both when the pane refused the enter and when the gestures never started a drag.
    QVERIFY(bEntered);

    // The play runs in the sub-window's worker; wait for it to end.
    QTRY_VERIFY_WITH_TIMEOUT(pPane && !pPane->IsTaskRunning(), 10000);
    // The wait above also passes if the worker has not begun yet, so the play itself is confirmed
    // by waiting for the record to turn live.
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE), 10000);

    CVideoWallSceneWndBean oStored;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWnd(LARGE_WALL, TARGET_WND, oStored), 0);
    // Checked first because at() throws for a missing key.
    QVERIFY(oStored.m_mapSubWnd.count(0) == 1);
    const CVideoWallSceneSubWndInfo& oService = oStored.m_mapSubWnd.at(0);
    const CVideoWallSceneSubWndInfo& oShown = pPane->GetSubWndInfo();
    QCOMPARE(oService.lChnId, lCamera);
    QCOMPARE(oShown.lChnId, lCamera);
    // The stream is chosen during the drop, so the two sides are only compared with each other.
    QCOMPARE(oShown.nStream, oService.nStream);
    QCOMPARE(oService.nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(oShown.nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pPane->GetErrCode(), 0);

    // The canvas hands the window back with the played sub-window.
    const CVideoWallScene& oScene = m_pCanvas->GetCurScene();
    bool bFound = false;
    for (const CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd) {
        if (oWnd.m_nWndId != TARGET_WND)
            continue;
        bFound = true;
        QCOMPARE(oWnd.m_mapSubWnd.at(0).lChnId, lCamera);
        QCOMPARE(oWnd.m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LIVE));
    }
    // Without this the loop would pass when the scene no longer holds the window at all.
    QVERIFY(bFound);
}

void tst_WallCanvasXvfb::screenshot()
{
    WC_SHOT_DIR_OR_SKIP(strDir);
    QCoreApplication::processEvents();
    const QImage oShot = m_pPage->screen()->grabWindow(m_pPage->winId()).toImage();
    QVERIFY(!oShot.isNull());
    // More than eight colours rules out a blank or single-coloured grab, which would otherwise be
    // saved as if it were a valid picture.
    QVERIFY(shot_test::DistinctColours(oShot) > 8);
    QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("wall_canvas.png"))));
}

QTEST_MAIN(tst_WallCanvasXvfb)
#include "tst_wall_canvas_xvfb.moc"
