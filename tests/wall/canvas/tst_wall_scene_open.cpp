// Opening and editing windows on the wall canvas against the demo site:
// bands in each opening mode, the window limit, temporary ids of the task
// editor, window numbers, split layouts, drops of cameras and local inputs,
// windows placed by coordinates, moves the service refuses and the layer
// order.

#include "wall/canvas/wall_customscreen.h"
#include "wall/canvas/customwall.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_screeninfo.h"
#include "framework/txt_errcode.h"
#include "trees/tree_node_type.h"
#include "trees/treeviewex.h"
#include "video/video_types.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const WALL_ID DECODER_WALL = 1;     // 2 x 2, one window per screen, empty scene
const WALL_ID RXC_WALL = 2;         // 3 x 3, windows anywhere, windows 1..3
// Used for the drag tests, where the wall's login state is varied.
const WALL_ID OPERATOR_WALL = 3;
// The side of one screen in the wall's position units, whatever the screen's pixel size. The 3 x 3
// wall is therefore 30240 units each way.
const double U = 10080;

// Spelled out here so that the tests also catch a changed text.
const QString kLimitText = QStringLiteral("The number of windows exceeds the upper limit.");

using wall_test::PaneOf;
using wall_test::ServiceWnds;
using wall_test::WallEdit;

// Row and column count from 0. On the 3 x 3 wall the screen number is row * 3 + column + 1, so
// Cell(1, 2) starts at (20160, 10080) and is screen 6.
QRectF Cell(int nRow, int nCol)
{
    return QRectF(nCol * U, nRow * U, U, U);
}

// A drag from a resource tree carrying one node.
std::unique_ptr<QMimeData> NodeDrag(int nNodeType, qint64 lId, int nType = TreeViewEx::DRAG_TYPE_NODE)
{
    // The node travels as dynamic properties of the mime object and not as data formats, so
    // hasFormat() and the like would find nothing in it.
    std::unique_ptr<QMimeData> pMime(new QMimeData);
    pMime->setProperty("type", nType);
    pMime->setProperty("lNodeType", nNodeType);
    pMime->setProperty("id", lId);
    return pMime;
}

// Drags the data onto the widget at pt and drops it there when the widget
// takes the drag (Qt delivers the drop to the widget that accepted the
// enter); whether the drop was accepted.
bool DropOn(QWidget* pWidget, const QPoint& pt, QMimeData* pMime)
{
    QDragEnterEvent oEnter(pt, Qt::CopyAction | Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &oEnter);
    // A widget that refuses the enter gets no drop, so false can come from either event.
    if (!oEnter.isAccepted())
        return false;
    QDropEvent oDrop(pt, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &oDrop);
    return oDrop.isAccepted();
}

} // namespace

// Most tests build a canvas over the demo service, act through the canvas or a pane's signals, and
// then compare three places: the pane, the canvas's record and the service. Where the canvas would
// open a dialog, a runner set by the test answers in its place, so no test waits for a user.
class tst_WallSceneOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void temporaryIdsCountDown();
    void bandOverTwoScreens();
    void bandPerScreen();
    void windowLimit();
    void freeWndNo();
    void freeWndNoReadsPanes();
    void split_data();
    void split();
    void splitStopsWhenCloseFails();
    void dragEnter_data();
    void dragEnter();
    void dropOpensAndPlays_data();
    void dropOpensAndPlays();
    void dropOpensNothing_data();
    void dropOpensNothing();
    void openByCoord_data();
    void openByCoord();
    void previewFollowsDialog();
    void editByCoord();
    void editedWindowClosedMeanwhile();
    void refusedMoveRestores_data();
    void refusedMoveRestores();
    void refusedAfterAcceptedMove();
    void draggedWindowRefused();
    void smallDragRestores();
    void layoutWndCount_data();
    void layoutWndCount();
    void layersRenumbered();

private:
    // With nSceneMode 1 the windows opened go to the service. With 2, the task editor, they stay
    // on the canvas under negative ids. fnEdit may change the wall's data and its capability for
    // the canvas under test. The canvas starts without windows until LoadCurScene() or SetScene().
    static std::unique_ptr<WallScene> MakeCanvas(WALL_ID lWallId, int nSceneMode = 1, const WallEdit& fnEdit = {})
    {
        return wall_test::MakeCanvas(lWallId, true, nSceneMode, fnEdit);
    }

    wall_test::DemoService m_oDemo;
    CServiceManager* m_pSvc = nullptr;
};

void tst_WallSceneOpen::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallSceneOpen::init()
{
    // A service of its own per test: the tests add windows to the walls.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
}

void tst_WallSceneOpen::cleanup()
{
    // Stopped here and not in the tests, since a failed check leaves a test early.
    svc_test::StopLogCapture();
    m_oDemo.Stop();
    m_pSvc = nullptr;
}

// Runs first among the tests that open windows in the task editor: the
// counter belongs to the process.
void tst_WallSceneOpen::temporaryIdsCountDown()
{
    // The canvas loads no scene, so the two windows opened below are the only ones on it.
    auto pFirst = MakeCanvas(RXC_WALL, 2);
    QRectF oArea1 = Cell(0, 0);
    QRectF oArea2 = Cell(1, 1);
    QVERIFY(pFirst->OpenWnd(oArea1, 302, true));
    QVERIFY(pFirst->OpenWnd(oArea2, 302, true));
    QCOMPARE(pFirst->GetScreenList().size(), 2);
    QVERIFY(PaneOf(pFirst.get(), -1));
    QVERIFY(PaneOf(pFirst.get(), -2));
    // the new window is the selected one
    QCOMPARE(pFirst->GetSelScreen(), PaneOf(pFirst.get(), -2));
    QVERIFY(pFirst->GetSelPane());

    // another canvas's split goes on from there
    auto pSecond = MakeCanvas(RXC_WALL, 2);
    // The four windows take -3 to -6. A counter per canvas would start at -1 again, and ids from
    // two canvases could collide.
    pSecond->SplitScene(VLAYOUT_4);
    QList<int> lstId;
    for (WallScreen* pScreen : pSecond->GetScreenList())
        lstId << pScreen->GetWndId();
    // Sorted downwards, in the order the ids are given out.
    std::sort(lstId.begin(), lstId.end(), std::greater<int>());
    QCOMPARE(lstId, (QList<int>{-3, -4, -5, -6}));

    // nothing reached the service
    QCOMPARE(int(ServiceWnds(RXC_WALL).size()), 3);
}

void tst_WallSceneOpen::bandOverTwoScreens()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    QCOMPARE(pCanvas->GetScreenList().size(), 3);

    // 400 units inside the top-left of screen 7 to 400 inside the
    // bottom-right of screen 8
    QPointF p1 = pCanvas->PosToScreenPt(QPointF(400, 2 * U + 400));
    QPointF p2 = pCanvas->PosToScreenPt(QPointF(2 * U - 400, 3 * U - 400));
    // The band runs from (400, 20560) to (19760, 29840). Its edges lie 400 units inside screens 7
    // and 8 and are pulled out to the screen borders, which gives (0, 20160) with a size of 20160
    // x 10080.
    pCanvas->OpenWndByDrag(p1, p2);

    const auto lstWnd = ServiceWnds(RXC_WALL);
    QCOMPARE(int(lstWnd.size()), 4);
    // The service lists the window added last at the end.
    const CVideoWallSceneWndBean& oNew = lstWnd.back();
    QCOMPARE(oNew.m_rcWnd, QRectF(0, 2 * U, 2 * U, U));
    QCOMPARE(oNew.m_lDevId, DEV_ID(302));
    // Windows 1 to 3 hold numbers 1 to 3 and layers 1024 to 1026, so the new window gets the next
    // of each.
    QCOMPARE(oNew.m_nWndNo, 4);
    QCOMPARE(oNew.m_nLayer, 1027);

    WallScreen* pScreen = PaneOf(pCanvas.get(), oNew.m_nWndId);
    QVERIFY(pScreen);
    QCOMPARE(pScreen->GetArea(), oNew.m_rcWnd);
    QCOMPARE(pCanvas->GetSelScreen(), pScreen);
    // the highest layer is the last and lies on top
    QCOMPARE(pCanvas->GetScreenList().last(), pScreen);
}

// On a wall with one window per screen the band's start decides: only the screen it starts in is
// filled, however far it is drawn.
void tst_WallSceneOpen::bandPerScreen()
{
    auto pCanvas = MakeCanvas(DECODER_WALL);
    // The cells are in screen order from index 0, so index 1 is screen 2.
    const CHN_ID lScreen2 = pCanvas->GetCellList().at(1).lBindChnId;
    QVERIFY(lScreen2 > 0);

    // from inside screen 2 far into screen 4
    QPointF p1 = pCanvas->PosToScreenPt(QPointF(U + 3000, 2000));
    QPointF p2 = pCanvas->PosToScreenPt(QPointF(2 * U - 10, 2 * U - 10));
    // Drawn from (13080, 2000) to (20150, 20150), over screens 2 and 4; the window still covers
    // screen 2 alone.
    pCanvas->OpenWndByDrag(p1, p2);

    const auto lstWnd = ServiceWnds(DECODER_WALL);
    QCOMPARE(int(lstWnd.size()), 1);
    QCOMPARE(lstWnd.front().m_rcWnd, Cell(0, 1));
    // Here the device of the window is the id bound to the screen, not the one device that windows
    // on the RXC wall carry.
    QCOMPARE(lstWnd.front().m_lDevId, DEV_ID(lScreen2));
    QCOMPARE(pCanvas->GetScreenList().size(), 1);
}

// The limit is the number of screens times the windows per screen, here 9 x 1, and it counts
// sub-windows. Window 1 is split in four, so three windows already make six.
void tst_WallSceneOpen::windowLimit()
{
    // one window per screen: at most 9 sub-windows; the scene has 6
    auto pCanvas = MakeCanvas(RXC_WALL, 1, [](CVideoWallInfo&, CRXCCapability& oCap) { oCap.nWndPerScreen = 1; });
    pCanvas->LoadCurScene();
    QCOMPARE(pCanvas->GetSubWndCount(), 6);

    test_notices::Notices oNotices;
    // Opens up to exactly 9, which is still allowed and brings no notice.
    for (int n = 0; n < 3; ++n) {
        QRectF oArea = Cell(2, n);
        QVERIFY(pCanvas->OpenWnd(oArea, 302, true));
    }
    QCOMPARE(pCanvas->GetSubWndCount(), 9);
    QCOMPARE(oNotices.Count(), 0);

    QRectF oArea = Cell(0, 2);
    // The tenth sub-window is refused before anything is opened: the service and the canvas both
    // stay at 3 + 3 = 6 windows.
    QVERIFY(!pCanvas->OpenWnd(oArea, 302, true));
    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().lType, 1);
    QCOMPARE(lstMsg.first().strMsg, kLimitText);
    QCOMPARE(int(ServiceWnds(RXC_WALL).size()), 6);
    QCOMPARE(pCanvas->GetScreenList().size(), 6);
}

// The free number is the lowest one not in use, so a gap is filled first. With 1, 2 and 4 taken it
// is 3, and once 3 is taken too it is 5.
void tst_WallSceneOpen::freeWndNo()
{
    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    CVideoWallScene oScene;
    for (int nNo : {1, 2, 4}) {
        CVideoWallSceneWndBean oWnd;
        // Negative ids, as windows of the task editor have, here -101, -102 and -104.
        oWnd.m_nWndId = -100 - nNo;
        oWnd.m_nWndNo = nNo;
        oWnd.m_nLayer = 1024 + nNo;
        oWnd.m_rcWnd = Cell(0, nNo % 3);
        oScene.m_lstWnd.push_back(oWnd);
    }
    pCanvas->SetScene(oScene);
    QCOMPARE(pCanvas->GetFreeWndNo(), 3);

    QRectF oArea = Cell(2, 2);
    QVERIFY(pCanvas->OpenWnd(oArea, 302, true));
    QCOMPARE(pCanvas->GetSelScreen()->GetWndNo(), 3);
    QCOMPARE(pCanvas->GetFreeWndNo(), 5);
}

void tst_WallSceneOpen::freeWndNoReadsPanes()
{
    // The number must come from the panes. Read from the scene list, which is still empty here, it
    // would be 1 again and two windows would share it.
    auto pCanvas = MakeCanvas(RXC_WALL, 2);
    // a pane the scene list has not taken in yet
    CVideoWallSceneWndBean oWnd;
    oWnd.m_nWndId = -500;
    oWnd.m_nWndNo = 1;
    oWnd.m_rcWnd = Cell(0, 0);
    // Makes the pane directly, without SetScene(), so the scene list has no record of it.
    pCanvas->CreateScreen(oWnd);

    QRectF oArea = Cell(1, 1);
    QVERIFY(pCanvas->OpenWnd(oArea, 302, true));
    QCOMPARE(pCanvas->GetSelScreen()->GetWndNo(), 2);
}

void tst_WallSceneOpen::split_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("perScreen");     // windows per screen: the limit is 9 times it
    QTest::addColumn<QList<int>>("custom"); // rows and columns typed in the custom dialog
    QTest::addColumn<int>("windows");       // on the service afterwards
    QTest::addColumn<bool>("notice");

    QTest::newRow("4") << int(VLAYOUT_4) << 4 << QList<int>() << 4 << false;
    QTest::newRow("32") << int(VLAYOUT_32) << 4 << QList<int>() << 32 << false;
    QTest::newRow("5 opens nothing") << 5 << 4 << QList<int>() << 3 << false;
    // The limit is 9 x 2 = 18, and 64 windows are over it, so the split is refused with a notice
    // and the old windows stay.
    QTest::newRow("64 above a limit of 18") << int(VLAYOUT_64) << 2 << QList<int>() << 3 << true;
    // Layout 21 asks for rows and columns in a dialog; 2 x 3 gives six windows.
    QTest::newRow("custom 2 x 3") << 21 << 4 << QList<int>{2, 3} << 6 << false;
    // With 21 an empty list makes the dialog answer Rejected, which ends the split without a
    // notice.
    QTest::newRow("custom cancelled") << 21 << 4 << QList<int>() << 3 << false;
    // 4 x 3 = 12 windows against a limit of 9 x 1. The typed numbers are checked against the same
    // limit as the fixed layouts.
    QTest::newRow("custom above the limit") << 21 << 1 << QList<int>{4, 3} << 3 << true;
    // 0 stands for a row field left empty, as the runner in split() shows. The dialog is accepted,
    // yet nothing is opened.
    QTest::newRow("custom with an empty field") << 21 << 4 << QList<int>{0, 3} << 3 << false;
    QTest::newRow("value past the layouts") << 40 << 4 << QList<int>() << 3 << false;
}

// A split replaces the whole scene: the old windows are closed and the layout's windows opened. A
// refused or cancelled one leaves the three old windows in place.
void tst_WallSceneOpen::split()
{
    QFETCH(int, layout);
    QFETCH(int, perScreen);
    QFETCH(QList<int>, custom);
    QFETCH(int, windows);
    QFETCH(bool, notice);

    auto pCanvas = MakeCanvas(RXC_WALL, 1, [perScreen](CVideoWallInfo&, CRXCCapability& oCap) {
        oCap.nWndPerScreen = perScreen;
    });
    pCanvas->LoadCurScene();
    int nDialogs = 0;
    // Called in place of showing the dialog; its return value is taken as the dialog's result.
    pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        ++nDialogs;
        auto* pCustom = qobject_cast<CustomWall*>(pDlg);
        if (!pCustom)
            return int(QDialog::Rejected);
        // proposed: the wall's rows and columns
        auto* pRow = pCustom->findChild<QLineEdit*>(QStringLiteral("oRow"));
        auto* pCol = pCustom->findChild<QLineEdit*>(QStringLiteral("oCol"));
        if (!pRow || !pCol || pRow->text() != QLatin1String("3") || pCol->text() != QLatin1String("3"))
            return -1;
        if (custom.isEmpty())
            return int(QDialog::Rejected);
        // The typed values replace the proposed 3 x 3; a 0 clears the row field.
        pRow->setText(custom.at(0) > 0 ? QString::number(custom.at(0)) : QString());
        pCol->setText(QString::number(custom.at(1)));
        return int(QDialog::Accepted);
    });

    test_notices::Notices oNotices;
    // The cast lets the rows pass values that are no layout, such as 40. The canvas has to turn
    // them down itself.
    pCanvas->SplitScene(static_cast<VIDEO_LAYOUT_E>(layout));

    // Proves that just the custom layout opens a dialog, and that it does so once.
    QCOMPARE(nDialogs, layout == 21 ? 1 : 0);
    const auto lstWnd = ServiceWnds(RXC_WALL);
    QCOMPARE(int(lstWnd.size()), windows);
    QCOMPARE(pCanvas->GetScreenList().size(), windows);
    const QStringList lstText = oNotices.Texts();
    QCOMPARE(lstText, notice ? QStringList{kLimitText} : QStringList());
    // Three is the demo scene's own count, and no successful row expects it, so it marks the rows
    // in which the split must not happen.
    if (windows == 3) {
        // the scene was left alone
        QCOMPARE(lstWnd.front().m_rcWnd, QRectF(0, 0, 2 * U, 2 * U));
        return;
    }

    // numbered 1.. in layout order, locked, on the wall's decoder, on the wall
    QList<int> lstNo;
    double dArea = 0;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd) {
        lstNo << oWnd.m_nWndNo;
        QCOMPARE(oWnd.m_nLocked, 1);
        QCOMPARE(oWnd.m_lDevId, DEV_ID(302));
        // The tolerance takes up rounding where the wall's width is divided among the columns.
        QVERIFY(oWnd.m_rcWnd.left() >= 0 && oWnd.m_rcWnd.right() <= 3 * U + 1e-6);
        dArea += oWnd.m_rcWnd.width() * oWnd.m_rcWnd.height();
    }
    // The order in which the service lists the windows is not the point here, just that the
    // numbers 1 to n are each used once.
    std::sort(lstNo.begin(), lstNo.end());
    QList<int> lstExpected;
    for (int n = 1; n <= windows; ++n)
        lstExpected << n;
    QCOMPARE(lstNo, lstExpected);
    // the windows tile the whole wall
    QVERIFY2(qAbs(dArea - 9 * U * U) < 9 * U * U * 1e-3, qPrintable(QString::number(dArea)));
    // Windows opened by a split are locked in the service, and their panes must show this by not
    // being movable.
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        QVERIFY(pScreen->IsFixed());
}

// The old windows have to be closed before the new ones open. When closing fails the split stops
// there, so the wall does not end up with two sets of windows.
void tst_WallSceneOpen::splitStopsWhenCloseFails()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallDelSceneWnd", 1);
    pCanvas->SplitScene(VLAYOUT_9);
    svc_test::ClearFailures();

    QCOMPARE(int(ServiceWnds(RXC_WALL).size()), 3);
    QCOMPARE(pCanvas->GetScreenList().size(), 3);
    // One notice with the text of the service's error code, 1 as injected above. Nothing is
    // reported for the windows that were not opened.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(1)});
}

void tst_WallSceneOpen::dragEnter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("kvm");
    // Matters in KVM mode only: there a camera is taken at state 2 and refused at 0, while the
    // rows outside KVM mode are taken at 0.
    QTest::addColumn<int>("loginState");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("camera") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_CAMERA) << false << 0 << true;
    QTest::newRow("local input") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_LOCAL_INPUT) << false << 0
                                 << true;
    QTest::newRow("sequence") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_SEQUENCE) << false << 0 << true;
    QTest::newRow("device") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_DEVICE) << false << 0 << false;
    // The node is a camera as in the first row, so the drag type alone is what gets it refused.
    QTest::newRow("checked channels") << int(TreeViewEx::DRAG_TYPE_CHECKED) << int(TREE_NODE_CAMERA) << false << 0
                                      << false;
    QTest::newRow("kvm logged in") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_CAMERA) << true << 2 << true;
    QTest::newRow("kvm logged out") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_CAMERA) << true << 0
                                    << false;
}

void tst_WallSceneOpen::dragEnter()
{
    QFETCH(int, type);
    QFETCH(int, node);
    QFETCH(bool, kvm);
    QFETCH(int, loginState);
    QFETCH(bool, accepted);

    auto pCanvas = MakeCanvas(OPERATOR_WALL, 1, [loginState](CVideoWallInfo& oWall, CRXCCapability&) {
        oWall.nLoginState = loginState;
    });
    pCanvas->SetKvmMode(kvm);
    auto pMime = NodeDrag(node, wall_test::DemoCamera(1), type);
    QDragEnterEvent oEvent(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, pMime.get(), Qt::LeftButton,
                           Qt::NoModifier);
    // Preset to the opposite of what is expected, so the canvas passes only by setting the flag
    // itself. An event it ignored would keep the wrong value.
    oEvent.setAccepted(!accepted);
    QCoreApplication::sendEvent(pCanvas.get(), &oEvent);
    QCOMPARE(oEvent.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(oEvent.dropAction(), Qt::MoveAction);
}

void tst_WallSceneOpen::dropOpensAndPlays_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("playType");

    // channel ids carry the channel number in the high 32 bits: above 2^31
    QTest::newRow("camera") << int(TREE_NODE_CAMERA) << qint64(wall_test::DemoCamera(1)) << int(WALL_PLAY_LIVE);
    // A local input opens a window in the same way as a camera, but its sub-window plays with
    // another play type.
    QTest::newRow("local input") << int(TREE_NODE_LOCAL_INPUT) << qint64(wall_test::DecoderInput(101))
                                 << int(WALL_PLAY_LOCAL_INPUT);
}

void tst_WallSceneOpen::dropOpensAndPlays()
{
    QFETCH(int, node);
    QFETCH(qint64, id);
    QFETCH(int, playType);
    // Guards the data: with an id below 2^31, a path that cuts the id to 32 bits would go
    // unnoticed.
    QVERIFY(id > (qint64(1) << 31));

    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    // Row 2, column 0 is screen 7, which none of the scene's windows covers.
    const QRectF rcCell = Cell(2, 0);
    // The drop point is in the canvas's pixels, so the middle of the screen is converted from
    // position units first.
    const QPoint ptDrop = pCanvas->PosToScreenRect(rcCell).center().toPoint();
    auto pMime = NodeDrag(node, id);
    QVERIFY(DropOn(pCanvas.get(), ptDrop, pMime.get()));

    const auto lstWnd = ServiceWnds(RXC_WALL);
    QCOMPARE(int(lstWnd.size()), 4);
    // Taken from the service, since the test has no other way to know the id of the window the
    // drop opened.
    const int nWndId = lstWnd.back().m_nWndId;
    QCOMPARE(lstWnd.back().m_rcWnd, rcCell);
    WallScreen* pScreen = PaneOf(pCanvas.get(), nWndId);
    QVERIFY(pScreen);
    QCOMPARE(pCanvas->GetSelScreen(), pScreen);

    // the first sub-window plays what was dropped, the id intact
    QTRY_COMPARE_WITH_TIMEOUT(wall_test::ServiceSubWnd(RXC_WALL, nWndId, 0).lChnId, CHN_ID(id), 5000);
    // Read again after playing has started, because the records fetched above may date from before
    // it.
    CVideoWallSceneWndBean oWnd;
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, nWndId, oWnd), 0);
    QCOMPARE(oWnd.m_mapSubWnd[0].nPlayType, playType);
    // Starting to play must not move or resize the window.
    QCOMPARE(oWnd.m_rcWnd, rcCell);
}

void tst_WallSceneOpen::dropOpensNothing_data()
{
    QTest::addColumn<QPointF>("where");     // in position units; x < 0: below the wall
    QTest::addColumn<int>("showType");
    QTest::addColumn<int>("node");

    // The negative point is a mark and not a place: dropOpensNothing() swaps it for a pixel below
    // the drawn wall.
    QTest::newRow("black margin") << QPointF(-1, -1) << 0 << int(TREE_NODE_CAMERA);
    // (15120, 25200) is the middle of screen 8, whose binding the test removes.
    QTest::newRow("unbound screen") << QPointF(1.5 * U, 2.5 * U) << 0 << int(TREE_NODE_CAMERA);
    // The middle of screen 7, where dropOpensAndPlays() does open a window. Here the show type is
    // the one thing that prevents it.
    QTest::newRow("editing LEDs") << QPointF(0.5 * U, 2.5 * U) << 1 << int(TREE_NODE_CAMERA);
}

void tst_WallSceneOpen::dropOpensNothing()
{
    QFETCH(QPointF, where);
    QFETCH(int, showType);
    QFETCH(int, node);

    // screen 8 (row 2, column 1) bound to nothing
    auto pCanvas = MakeCanvas(RXC_WALL, 1, [](CVideoWallInfo& oWall, CRXCCapability&) { oWall.mapBind.erase(8); });
    pCanvas->LoadCurScene();
    pCanvas->SetShowType(showType);
    QPoint ptDrop;
    if (where.x() < 0) {
        // The wall is drawn with its own proportions and must leave more than 20 pixels below it;
        // otherwise the point 10 pixels above the bottom edge would hit a screen.
        QVERIFY(pCanvas->GetDrawHeight() < pCanvas->height() - 20);
        ptDrop = QPoint(pCanvas->GetDrawWidth() / 2, pCanvas->height() - 10);
    } else {
        ptDrop = pCanvas->PosToScreenPt(where).toPoint();
    }
    auto pMime = NodeDrag(node, wall_test::DemoCamera(1));
    // Either the enter or the drop may be refused; what counts is that no window is opened in the
    // service or on the canvas.
    QVERIFY(!DropOn(pCanvas.get(), ptDrop, pMime.get()));

    QCOMPARE(int(ServiceWnds(RXC_WALL).size()), 3);
    QCOMPARE(pCanvas->GetScreenList().size(), 3);
}

void tst_WallSceneOpen::openByCoord_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QRectF>("pixels");
    QTest::addColumn<QRectF>("expected");

    // 3 x 3 screens of 1920 x 1080
    QTest::newRow("accepted") << true << QRectF(960, 540, 1920, 1080) << QRectF(0.5 * U, 0.5 * U, U, U);
    // One pixel is 10080 / 1920 = 5.25 units across and 10080 / 1080 = 9.33 down, so the corner is
    // (99.75, 9902.67). That is less than 180 units from the screen borders, nearer than the 400
    // at which a drawn band is pulled to them, yet typed values must stay as they are.
    QTest::newRow("taken exactly, not snapped") << true << QRectF(19, 1061, 1920, 1080)
                                                << QRectF(19 * U / 1920, 1061 * U / 1080, U, U);
    QTest::newRow("cancelled") << false << QRectF(960, 540, 1920, 1080) << QRectF();
}

// Runs the coordinate dialog once and checks the preview frame around it: shown while the dialog
// is open and hidden again whether it is accepted or cancelled.
void tst_WallSceneOpen::openByCoord()
{
    QFETCH(bool, accept);
    QFETCH(QRectF, pixels);
    QFETCH(QRectF, expected);

    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    QSignalSpy oCoord(pCanvas.get(), &WallScene::show_screen_coord);
    bool bPreviewShown = false;
    pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        auto* pInfo = qobject_cast<WallScreenInfo*>(pDlg);
        if (!pInfo)
            return int(QDialog::Rejected);
        auto* pPreview = pCanvas->findChild<WallCustomScreen*>();
        // Looked at while the dialog is running, since the frame is hidden again when
        // OpenWndByCoord() returns. One signal by now means that the coordinates were switched on
        // before the dialog opened.
        bPreviewShown = pPreview && pPreview->isVisible() && oCoord.size() == 1;
        // Set in the cancelled row too, to show that the area is then dropped.
        pInfo->SetRect(pixels);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    pCanvas->OpenWndByCoord();

    QVERIFY(bPreviewShown);
    // One signal switches the coordinates on and one switches them off; cancelling must not skip
    // the second.
    QCOMPARE(oCoord.size(), 2);
    QCOMPARE(oCoord.at(0).at(0).toBool(), true);
    QCOMPARE(oCoord.at(1).at(0).toBool(), false);
    auto* pPreview = pCanvas->findChild<WallCustomScreen*>();
    QVERIFY(pPreview && !pPreview->isVisible());

    const auto lstWnd = ServiceWnds(RXC_WALL);
    QCOMPARE(int(lstWnd.size()), accept ? 4 : 3);
    if (!accept)
        return;
    const QRectF& rc = lstWnd.back().m_rcWnd;
    // Converting pixels to units leaves rounding errors in the doubles, so the sides are compared
    // with a small tolerance and printed when they differ.
    QVERIFY2(qAbs(rc.left() - expected.left()) < 1e-6 && qAbs(rc.top() - expected.top()) < 1e-6
                 && qAbs(rc.width() - expected.width()) < 1e-6 && qAbs(rc.height() - expected.height()) < 1e-6,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height())));
}

// The area in the dialog is in output pixels and the frame in canvas pixels, so each side is
// scaled by drawn size over output size.
void tst_WallSceneOpen::previewFollowsDialog()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    auto* pPreview = pCanvas->findChild<WallCustomScreen*>();
    QVERIFY(pPreview);
    // 5760 x 3240 output pixels drawn on 600 x 337
    const int nW = pCanvas->GetDrawWidth();
    const int nH = pCanvas->GetDrawHeight();
    QRect oArea(1920, 1080, 960, 540);
    pCanvas->OnWndAreaChanged(oArea);
    // At 600 x 337 this gives x = 1920 * 600 / 5760 = 200 and width 100, y = 1080 * 337 / 3240 =
    // 112.3 rounded to 112, and height 56.
    QCOMPARE(pPreview->geometry(), QRect(qRound(1920.0 * nW / 5760), qRound(1080.0 * nH / 3240),
                                         qRound(960.0 * nW / 5760), qRound(540.0 * nH / 3240)));

    // no output size yet: logged, the frame stays
    auto pEmpty = MakeCanvas(RXC_WALL, 1, [](CVideoWallInfo& oWall, CRXCCapability&) { oWall.nVideoFmt = 9999; });
    // The scaling divides by this size, so a width of 0 has to be caught before it.
    QCOMPARE(pEmpty->GetRealWidth(), 0);
    auto* pEmptyPreview = pEmpty->findChild<WallCustomScreen*>();
    QVERIFY(pEmptyPreview);
    const QRect rcBefore = pEmptyPreview->geometry();
    svc_test::StartLogCapture();
    pEmpty->OnWndAreaChanged(oArea);
    QVERIFY(wall_test::HasLine(wall_test::LogOf("wall_scene"), "wall_scene", 4, QStringLiteral("Invalid param")));
    QCOMPARE(pEmptyPreview->geometry(), rcBefore);
}

void tst_WallSceneOpen::editByCoord()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    WallScreen* pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);
    QRectF oPreset;
    pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        auto* pInfo = qobject_cast<WallScreenInfo*>(pDlg);
        if (!pInfo)
            return int(QDialog::Rejected);
        // Read before it is overwritten: this is the area the canvas gave the dialog, checked
        // below against the window's place.
        pInfo->GetRect(oPreset);
        // 2160 pixels down is the top of the third row, and 960 x 540 is half a screen each way,
        // so in units the window becomes (0, 20160) with a size of 5040 x 5040.
        pInfo->SetRect(QRectF(0, 2160, 960, 540));
        return int(QDialog::Accepted);
    });
    // the window's edit button
    emit pScreen->edit_screen(pScreen->GetWndBean());

    // window 2 is screen 6: 3840, 1080 in output pixels
    QCOMPARE(oPreset, QRectF(3840, 1080, 1920, 1080));
    const QRectF rcNew(0, 2 * U, 0.5 * U, 0.5 * U);
    CVideoWallSceneWndBean oWnd;
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, 2, oWnd), 0);
    QCOMPARE(oWnd.m_rcWnd, rcNew);
    // An accepted edit reaches the service, the pane's place and the pane's record, and all three
    // must agree.
    QCOMPARE(pScreen->GetArea(), rcNew);
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, rcNew);
}

// The dialog runs an event loop of its own, so the pane it was opened for can disappear before it
// returns. The canvas must look the window up again and not use the old pointer.
void tst_WallSceneOpen::editedWindowClosedMeanwhile()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    QPointer<WallScreen> pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);
    pCanvas->SetDialogRunner([&](QDialog* pDlg) {
        auto* pInfo = qobject_cast<WallScreenInfo*>(pDlg);
        if (!pInfo)
            return int(QDialog::Rejected);
        // the window is closed while the dialog runs
        emit pScreen->close_screen(pScreen);
        // Carries out pending deleteLater() calls at once, as a running dialog's loop could, so
        // the pane is really gone before the answer is given.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pInfo->SetRect(QRectF(0, 2160, 960, 540));
        return int(QDialog::Accepted);
    });
    test_notices::Notices oNotices;
    svc_test::StartLogCapture();
    emit pScreen->edit_screen(pScreen->GetWndBean());

    QVERIFY(pScreen.isNull());
    QVERIFY(!PaneOf(pCanvas.get(), 2));
    // The user closed the window, so the dropped edit is written to the log and not shown as an
    // error.
    QCOMPARE(oNotices.Count(), 0);
    QVERIFY(wall_test::HasLine(wall_test::LogOf("wall_scene"), "wall_scene", 3,
                               QStringLiteral("Window 2 closed while its area was edited")));
    QCOMPARE(int(ServiceWnds(RXC_WALL).size()), 2);
}

void tst_WallSceneOpen::refusedMoveRestores_data()
{
    QTest::addColumn<int>("maxState");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QRectF>("shown");      // where the pane goes back to
    QTest::addColumn<QRectF>("record");     // the window record's area afterwards

    // (21160, 11080) with a size of 5000 x 5000 lies wholly inside screen 6, so it differs from
    // the screen's own area, which a maximised pane covers.
    const QRectF rcStored(2 * U + 1000, U + 1000, 5000, 5000);
    QTest::newRow("plain") << 0 << true << rcStored << rcStored;
    // Two areas have to come back: the pane returns to the screen it was maximised over, the
    // record to the window's own area.
    QTest::newRow("maximised over its screens") << 2 << true << Cell(1, 2) << rcStored;
    QTest::newRow("maximised over the wall") << 3 << true << QRectF(0, 0, 3 * U, 3 * U) << rcStored;
    // The scene list has no record to restore from, and window 2 in the service covers the whole
    // of screen 6, so the old area has to come from what the pane itself shows.
    QTest::newRow("not in the scene list") << 0 << false << rcStored << rcStored;
}

// Imitates the end of a drag that the service refuses. The canvas must undo both the pane's place
// and the record the pane has already changed.
void tst_WallSceneOpen::refusedMoveRestores()
{
    QFETCH(int, maxState);
    QFETCH(bool, listed);
    QFETCH(QRectF, shown);
    QFETCH(QRectF, record);

    auto pCanvas = MakeCanvas(RXC_WALL);
    // window 2 of the service, inside screen 6
    CVideoWallSceneWndBean oWnd;
    oWnd.m_nWndId = 2;
    oWnd.m_nWndNo = 2;
    oWnd.m_nLayer = 1025;
    oWnd.m_rcWnd = QRectF(2 * U + 1000, U + 1000, 5000, 5000);
    oWnd.m_nMaxState = maxState;
    WallScreen* pScreen = nullptr;
    if (listed) {
        CVideoWallScene oScene;
        oScene.m_lstWnd.push_back(oWnd);
        pCanvas->SetScene(oScene);
        pScreen = PaneOf(pCanvas.get(), 2);
    } else {
        // Makes the pane without SetScene(), so the canvas shows a window its scene list does not
        // know.
        pScreen = pCanvas->CreateScreen(oWnd);
    }
    QVERIFY(pScreen);

    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallEditSceneWnd", 8);
    // A reference to the pane's own record, not a copy. The move is written into it before the
    // signal, so the old area is no longer there to go back to.
    CVideoWallSceneWndBean& oRecord = pScreen->GetWndBean();
    oRecord.m_rcWnd = QRectF(3000, 3000, 5000, 5000);
    emit pScreen->screen_moved(oRecord);
    svc_test::ClearFailures();

    const QList<PopMsg> lstMsg = oNotices.All();
    QCOMPARE(lstMsg.size(), 1);
    QCOMPARE(lstMsg.first().lType, 0);
    // The notice carries the text of the code the service returned, here the injected 8.
    QCOMPARE(lstMsg.first().strMsg, TxtErrCode::GetInstance()->GetErrText(8));
    QCOMPARE(pScreen->GetArea(), shown);
    const QRectF rcPixels = pCanvas->PosToScreenRect(shown);
    // The pane must sit on the same whole pixels as when it was first placed, so each side is
    // rounded on its own.
    QCOMPARE(pScreen->geometry(), QRect(qRound(rcPixels.x()), qRound(rcPixels.y()), qRound(rcPixels.width()),
                                        qRound(rcPixels.height())));
    QCOMPARE(oRecord.m_rcWnd, record);
    // Undoing the move must not end a maximised state.
    QCOMPARE(oRecord.m_nMaxState, maxState);
}

void tst_WallSceneOpen::refusedAfterAcceptedMove()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    WallScreen* pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);
    CVideoWallSceneWndBean& oRecord = pScreen->GetWndBean();

    // taken, and snapped to the screen
    oRecord.m_rcWnd = QRectF(200, 2 * U + 300, U - 100, U - 400);
    // The area (200, 20460) to (10180, 30140) has each edge within 300 units of a border of screen
    // 7, so it snaps to (0, 20160) with a size of 10080 x 10080.
    emit pScreen->screen_moved(oRecord);
    QCOMPARE(oRecord.m_rcWnd, Cell(2, 0));
    QCOMPARE(pScreen->GetArea(), Cell(2, 0));

    test_notices::Notices oNotices;
    // Set after the first move, so that one is accepted and the second refused.
    svc_test::FailOperation("VideoWallEditSceneWnd", 1);
    oRecord.m_rcWnd = Cell(2, 1);
    emit pScreen->screen_moved(oRecord);
    svc_test::ClearFailures();

    // back where the service has it, not where the scene started
    QCOMPARE(oNotices.Count(), 1);
    // The accepted move must have replaced the area kept for undoing; a stale one would send the
    // window back to screen 6, where it was loaded.
    QCOMPARE(oRecord.m_rcWnd, Cell(2, 0));
    QCOMPARE(pScreen->GetArea(), Cell(2, 0));
    CVideoWallSceneWndBean oService;
    m_pSvc->VideoWallGetSceneWnd(RXC_WALL, 2, oService);
    QCOMPARE(oService.m_rcWnd, Cell(2, 0));
}

void tst_WallSceneOpen::draggedWindowRefused()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    WallScreen* pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);
    // A fixed pane would not follow the mouse, and the test would then pass without any move.
    QVERIFY(!pScreen->IsFixed());
    const QRect rcBefore = pScreen->geometry();

    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallEditSceneWnd", 1);
    // events sent to the window itself drive its pane base
    const QPoint ptStart = pScreen->mapToGlobal(QPoint(rcBefore.width() / 2, 2));
    // The press is two pixels below the pane's top edge, in the middle of its width.
    wall_test::Press(pScreen, ptStart);
    wall_test::Drag(pScreen, ptStart + QPoint(-150, 60));
    // The pane follows the mouse during the drag; the service is asked when the button is
    // released.
    QVERIFY(pScreen->geometry() != rcBefore);
    wall_test::Release(pScreen, ptStart + QPoint(-150, 60));
    svc_test::ClearFailures();

    QCOMPARE(oNotices.Count(), 1);
    // Compared in pixels, with the geometry taken before the press, so the pane must return
    // without a shift from rounding.
    QCOMPARE(pScreen->geometry(), rcBefore);
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, Cell(1, 2));
}

void tst_WallSceneOpen::smallDragRestores()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    WallScreen* pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);
    const QRect rcBefore = pScreen->geometry();

    // one pixel is about 50 units: below what counts as a move
    const QPoint ptStart = pScreen->mapToGlobal(QPoint(rcBefore.width() / 2, 2));
    wall_test::Press(pScreen, ptStart);
    wall_test::Drag(pScreen, ptStart + QPoint(-1, 1));
    // Even a one-pixel drag moves the pane on the screen, so there is something to undo on
    // release.
    QCOMPARE(pScreen->geometry(), rcBefore.translated(-1, 1));
    wall_test::Release(pScreen, ptStart + QPoint(-1, 1));

    // Too small to count as a move, but the pane must still go back, or it would sit a pixel away
    // from the area in its record.
    QCOMPARE(pScreen->geometry(), rcBefore);
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, Cell(1, 2));
}

void tst_WallSceneOpen::layoutWndCount_data()
{
    QTest::addColumn<WALL_ID>("wall");
    QTest::addColumn<bool>("withWindow");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("notice");

    // RXC wall limited to 9 sub-windows; window 1 has 4 of the 6
    QTest::newRow("9 panes: 11 of 9") << RXC_WALL << true << int(VLAYOUT_9) << false << true;
    // The window's own panes are replaced and not added to: 6 - 4 + 6 = 8, within the limit of 9.
    QTest::newRow("6 panes: 8 of 9") << RXC_WALL << true << 8 << true << false;
    // 6 - 4 + 1 = 3. Fewer panes than before can never pass the limit.
    QTest::newRow("to one") << RXC_WALL << true << int(VLAYOUT_1) << true << false;
    // Without a window there is nothing to count, so the answer is no; this is logged and brings
    // no notice.
    QTest::newRow("no window") << RXC_WALL << false << int(VLAYOUT_1) << false << false;
    // The RXC limit does not apply to this wall: even 64 panes are allowed, and the missing window
    // is not looked at.
    QTest::newRow("decoder wall") << DECODER_WALL << false << int(VLAYOUT_64) << true << false;
}

void tst_WallSceneOpen::layoutWndCount()
{
    QFETCH(WALL_ID, wall);
    QFETCH(bool, withWindow);
    QFETCH(int, layout);
    QFETCH(bool, allowed);
    QFETCH(bool, notice);

    // One window per screen makes the limit 9 on the 3 x 3 wall, as in windowLimit().
    auto pCanvas = MakeCanvas(wall, 1, [](CVideoWallInfo&, CRXCCapability& oCap) { oCap.nWndPerScreen = 1; });
    if (wall == RXC_WALL)
        pCanvas->LoadCurScene();
    WallScreen* pScreen = withWindow ? PaneOf(pCanvas.get(), 1) : nullptr;
    test_notices::Notices oNotices;
    svc_test::StartLogCapture();
    QCOMPARE(pCanvas->CheckLayoutWndCount(pScreen, static_cast<VIDEO_LAYOUT_E>(layout)), allowed);
    QCOMPARE(oNotices.Texts(), notice ? QStringList{kLimitText} : QStringList());
    if (!withWindow && wall == RXC_WALL)
        QVERIFY(wall_test::HasLine(wall_test::LogOf("wall_scene"), "wall_scene", 4,
                                   QStringLiteral("pCurScreen is null")));
}

void tst_WallSceneOpen::layersRenumbered()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    CVideoWallScene oScene;
    // Window id and layer. The layers are out of order and far apart, and one lies below 1024, so
    // numbering by id or by position in the list would give another result.
    const QList<QPair<int, int>> lstIdLayer{{1, 3000}, {2, 5}, {3, 1500}};
    for (const auto& idLayer : lstIdLayer) {
        CVideoWallSceneWndBean oWnd;
        oWnd.m_nWndId = idLayer.first;
        oWnd.m_nWndNo = idLayer.first;
        oWnd.m_nLayer = idLayer.second;
        oWnd.m_rcWnd = Cell(0, idLayer.first - 1);
        oScene.m_lstWnd.push_back(oWnd);
    }
    pCanvas->SetScene(oScene);

    // ordered by layer, then numbered from 1024 in that order, on the service too
    const QList<WallScreen*>& lstScreen = pCanvas->GetScreenList();
    QCOMPARE(lstScreen.size(), 3);
    // By layer: window 2 (5), window 3 (1500), window 1 (3000), which then become 1024, 1025 and
    // 1026.
    const QList<int> lstOrder{2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lstScreen.at(i)->GetWndId(), lstOrder.at(i));
        QCOMPARE(lstScreen.at(i)->GetLayer(), 1024 + i);
        CVideoWallSceneWndBean oWnd;
        // The ids are those of the demo wall's real windows, so the new layers can be read back
        // from the service.
        m_pSvc->VideoWallGetSceneWnd(RXC_WALL, lstOrder.at(i), oWnd);
        QCOMPARE(oWnd.m_nLayer, 1024 + i);
    }

    // a window opened next lies above them
    QRectF oArea = Cell(2, 2);
    QVERIFY(pCanvas->OpenWnd(oArea, 302, true));
    // One above the highest renumbered layer, 1026. Without the renumbering it would have to lie
    // above 3000.
    QCOMPARE(pCanvas->GetSelScreen()->GetLayer(), 1027);
    QCOMPARE(pCanvas->GetScreenList().last(), pCanvas->GetSelScreen());
}

// Makes the main function with the application object that the widgets need. The moc output below
// belongs here because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_WallSceneOpen)
#include "tst_wall_scene_open.moc"
