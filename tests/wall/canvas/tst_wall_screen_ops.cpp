// Wall window operations against the demo RXC wall: split layout changes on
// the decoder and in the task editor, leaving a maximised state first, lock
// toggles and refusals, maximise bookkeeping, the layouts a window may take,
// the window's context menu entries and their actions, raising and the
// window's record when the re-read after a layout change fails.

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <list>
#include <memory>

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "video/video_types.h"
#include "wall/config/wall_grid.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_screenstatus.h"

#include "tests/notices_capture.h"
#include "tests/wall/wall_test_util.h"

// Lets a WallScreen pointer travel in a QVariant, which is how the signal spies below hand back
// the window a signal named.
Q_DECLARE_METATYPE(WallScreen*)

namespace {

const qint64 kWall = wall_test::kRoamingWall;
// Side of one screen in wall positions. The demo wall is three screens each way, so it spans 0 to
// 30240 on both axes.
const qint64 kUnits = 10080;

// Demo windows of the RXC wall: 1 split in four over cells 1, 2, 4, 5 with a
// camera in sub-window 0; 2 one sub-window over cell 6, empty.
const int kSplitWnd = 1;
const int kSingleWnd = 2;

// The other demo decoder: it offers fewer layouts than the RXC walls.
const DEV_ID kMainDecoder = 301;

// Reads the window afresh from the service, so a test can hold the service's record against the
// copy the widget keeps. It goes through VideoWallGetSceneWnd, so a failure armed for that
// operation would hit this helper too if it were called first.
CVideoWallSceneWndBean ServiceWnd(int nWndId)
{
    CVideoWallSceneWndBean oWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(kWall, nWndId, oWnd);
    return oWnd;
}

// Takes a snapshot of the wall's windows. The task editor tests compare two of them to show that
// nothing reached the service.
std::list<CVideoWallSceneWndBean> ServiceWnds()
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(kWall, lstWnd);
    return lstWnd;
}

// Builds the record of a sub-window showing live video of one channel; fields not set here keep
// their defaults.
CVideoWallSceneSubWndInfo Playing(int nIndex, CHN_ID lChn)
{
    CVideoWallSceneSubWndInfo oSub;
    oSub.nSubWndId = nIndex;
    oSub.lChnId = lChn;
    oSub.nStream = 1;
    oSub.nPlayType = WALL_PLAY_LIVE;
    return oSub;
}

// Counts shown panes, which can be fewer than the list holds: a split window with one sub-window
// maximised still has four panes but shows one. isVisible() is also false while a parent is
// hidden, so the canvas must be on show.
int VisiblePanes(WallScreen* pScreen)
{
    int n = 0;
    for (WallPane* pPane : pScreen->GetPaneList())
        n += pPane->isVisible() ? 1 : 0;
    return n;
}

// Keeps the order of the menu, so comparing the result checks the order of the entries as well as
// their presence.
QStringList Texts(const QMenu& oMenu)
{
    QStringList lst;
    for (QAction* pAct : oMenu.actions())
        lst << pAct->text();
    return lst;
}

// Finds an entry by its exact text and gives null when the menu has none, which contextMenu uses
// to skip the checks of an entry that is not offered.
QAction* ActionOf(const QMenu& oMenu, const QString& strText)
{
    for (QAction* pAct : oMenu.actions())
    {
        if (pAct->text() == strText)
            return pAct;
    }
    return nullptr;
}

// Equal means the same layouts in the same order, so a list that was merely reordered counts as
// different.
bool SameLists(const std::list<tagVideoLayout>& a, const std::list<tagVideoLayout>& b)
{
    return a == b;
}

}  // namespace

// Each slot with a _data twin runs once per row of that table, and Qt Test calls init() and
// cleanup() around every row. No row therefore sees the wall changes of another, and cleanup()
// runs even when a check ends the test early.
class tst_WallScreenOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setLayoutOnDecoder_data();
    void setLayoutOnDecoder();
    void setLayoutLeavesMaximisedWindow_data();
    void setLayoutLeavesMaximisedWindow();
    void refusedLayoutAfterLeavingMaximise();
    void setLayoutInTaskEditor();
    void failedReReadKeepsRecord_data();
    void failedReReadKeepsRecord();
    void toggleLock_data();
    void toggleLock();
    void refusedLockKeepsFlag_data();
    void refusedLockKeepsFlag();
    void updateMaxState_data();
    void updateMaxState();
    void layoutItems_data();
    void layoutItems();
    void contextMenu_data();
    void contextMenu();
    void paneMenuReachesWindow();
    void menuActions();
    void layerTopBottom();
    void raiseAll();
    void refreshPanes();

private:
    // A shown canvas of the RXC wall; its current scene is loaded unless in
    // the task editor (scene mode 2).
    void MakeCanvas(int nSceneMode = 1);
    // The canvas keeps the window; the pointer is good until cleanup() destroys the canvas.
    WallScreen* CanvasWindow(int nWndId) const;
    // A window of the canvas built here, with its own capability and wall type.
    WallScreen* NewWindow(const CVideoWallSceneWndBean& oBean, tagVideoWallType enType = VIDEOWALL_TYPE_RXC,
                          int nSceneMode = 1, qint64 lWallId = kWall);
    static CVideoWallSceneWndBean Bean(int nWndId, int nLayout, const QRectF& rcArea);
    static QPushButton* LockIcon(WallScreen* pScreen);

    // Declared before the canvas, so it is destroyed after it, the same order cleanup() keeps.
    wall_test::DemoService m_oSvc;
    std::unique_ptr<WallScene> m_pCanvas;
    // Windows from NewWindow() point at this object, so a test sets its fields here before asking
    // the window anything. Windows loaded by the canvas get the capability read from the service
    // instead.
    CRXCCapability m_oCap;
    // Passed by address to windows from NewWindow(), so both limits must stay in place while such
    // a window lives. MakeCanvas() fills them.
    qint64 m_lMaxX = 0;
    qint64 m_lMaxY = 0;
};

void tst_WallScreenOps::initTestCase()
{
    // A signal spy can record an argument only if its type is known to the meta-object system at
    // run time, so the types are registered before any spy is made.
    qRegisterMetaType<WallScreen*>();
    qRegisterMetaType<WallPane*>();
    RegisterVideoMetaTypes();
}

void tst_WallScreenOps::init()
{
    // Every test changes the wall: a service of its own.
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(wall_test::SetSelWndOnTop(0), 0);
    // Starts again from defaults, because layoutItems changes the split mode and contextMenu the
    // roaming flag. The base for all tests is a decoder that roams and sets no limit on which
    // windows may be split.
    m_oCap = CRXCCapability();
    m_oCap.bRoaming = 1;
    m_oCap.nSplitMode = 2;
    svc_test::StartLogCapture();
}

void tst_WallScreenOps::cleanup()
{
    svc_test::StopLogCapture();
    // The canvas goes before the service stops, because its windows call the service and must not
    // outlive it.
    m_pCanvas.reset();
    m_oSvc.Stop();
}

void tst_WallScreenOps::MakeCanvas(int nSceneMode)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    QCOMPARE(pSvc->VideoWallGetWall(kWall, oWall), 0);
    QCOMPARE(pSvc->VideoWallGetCap(oWall, oCap), 0);
    m_pCanvas.reset(new WallScene(true));
    m_pCanvas->SetSceneMode(nSceneMode);
    m_pCanvas->resize(600, 600);
    // Shown at once, since the pane checks rely on isVisible(), which needs a visible parent.
    m_pCanvas->show();
    m_pCanvas->SetWallInfo(oWall, oCap);
    // Read only after the wall is set, so that the limits are those of this wall.
    m_lMaxX = m_pCanvas->GetMaxXPos();
    m_lMaxY = m_pCanvas->GetMaxYPos();
    // In the task editor the canvas starts without the wall's windows, and the tests there add
    // their own with NewWindow().
    if (nSceneMode != 2)
        m_pCanvas->LoadCurScene();
}

WallScreen* tst_WallScreenOps::CanvasWindow(int nWndId) const
{
    return wall_test::PaneOf(m_pCanvas.get(), nWndId);
}

// Makes a canvas when the test has none yet. A canvas that already exists is kept as it is, so
// nSceneMode then reaches the new window alone; the task editor tests call MakeCanvas(2) first to
// have both agree.
WallScreen* tst_WallScreenOps::NewWindow(const CVideoWallSceneWndBean& oBean, tagVideoWallType enType,
                                         int nSceneMode, qint64 lWallId)
{
    if (!m_pCanvas)
        MakeCanvas(nSceneMode);
    // The constructor works on a copy, so the bean of the caller stays as it was passed.
    CVideoWallSceneWndBean oCopy = oBean;
    auto* pScreen =
        new WallScreen(&m_lMaxX, &m_lMaxY, lWallId, oCopy, &m_oCap, enType, nSceneMode, m_pCanvas.get());
    WallScene* pCanvas = m_pCanvas.get();
    // The window asks for conversions between positions and pixels through signals that the canvas
    // answers. They are connected before SetWndArea() so that the answers are there when the
    // window is placed.
    connect(pScreen, &WallPaneBase::convert_screen_2_pos_x, pCanvas, &WallScene::OnScreen2PosX);
    connect(pScreen, &WallPaneBase::convert_screen_2_pos_y, pCanvas, &WallScene::OnScreen2PosY);
    connect(pScreen, &WallPaneBase::convert_pos_2_screen, pCanvas, &WallScene::OnPos2Screen);
    connect(pScreen, &WallPaneBase::convert_pos_2_pixel, pCanvas, &WallScene::OnPos2Pixel);
    pScreen->SetWndArea(oBean.m_rcWnd, false);
    pScreen->show();
    return pScreen;
}

// Gives a window record on the roaming decoder. Lock, full, sequence and maximise fields keep
// their defaults for the tests to set. The task editor tests pass -1 as the id, for a window the
// decoder does not have.
CVideoWallSceneWndBean tst_WallScreenOps::Bean(int nWndId, int nLayout, const QRectF& rcArea)
{
    CVideoWallSceneWndBean oBean;
    oBean.m_nWndId = nWndId;
    oBean.m_nWndNo = 9;
    oBean.m_nLayout = nLayout;
    oBean.m_nLayer = 1030;
    oBean.m_rcWnd = rcArea;
    oBean.m_lDevId = wall_test::kRoamingDecoder;
    return oBean;
}

// Callers ask the button isHidden() and not isVisible(): it tells whether the button itself was
// hidden, whatever the state of its parents.
QPushButton* tst_WallScreenOps::LockIcon(WallScreen* pScreen)
{
    return pScreen->findChild<WallScreenStatus*>(QStringLiteral("oTitle"))->GetLockButton();
}

// ---- split layout ---------------------------------------------------------------------------

void tst_WallScreenOps::setLayoutOnDecoder_data()
{
    QTest::addColumn<int>("wndId");
    // Layout values are codes, not pane counts: 0 gives one pane, 3 gives four and 11 gives nine.
    // The steps of a row run one after the other on the same window.
    QTest::addColumn<QList<int>>("layouts");
    QTest::addColumn<QList<int>>("paneCounts");

    QTest::newRow("single window 0 -> 3 -> 0") << kSingleWnd << QList<int>{3, 0} << QList<int>{4, 1};
    QTest::newRow("split window 3 -> 0 -> 3") << kSplitWnd << QList<int>{0, 3} << QList<int>{1, 4};
    QTest::newRow("split window 3 -> 9 panes -> 4 panes") << kSplitWnd << QList<int>{11, 3} << QList<int>{9, 4};
}

void tst_WallScreenOps::setLayoutOnDecoder()
{
    QFETCH(int, wndId);
    QFETCH(QList<int>, layouts);
    QFETCH(QList<int>, paneCounts);

    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(wndId);
    QVERIFY(pScreen);
    // Kept for its area: a change of split must leave the window where it was.
    const CVideoWallSceneWndBean oBefore = ServiceWnd(wndId);
    test_notices::Notices oNotices;

    for (int i = 0; i < layouts.size(); ++i)
    {
        const int nLayout = layouts.at(i);
        pScreen->SetLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));

        // Read again after each step, because the panes are compared below with what the service
        // holds now.
        const CVideoWallSceneWndBean oSvc = ServiceWnd(wndId);
        QCOMPARE(oSvc.m_nLayout, nLayout);
        QCOMPARE(int(pScreen->GetLayout()), nLayout);
        QCOMPARE(pScreen->GetWndBean().m_rcWnd, oBefore.m_rcWnd);
        // The list size and the visible count are both checked, so a pane left over from the old
        // split and a new pane that was never shown are each noticed. Going from nine panes to
        // four must leave four in both.
        QCOMPARE(pScreen->GetPaneList().size(), paneCounts.at(i));
        QCOMPARE(VisiblePanes(pScreen), paneCounts.at(i));
        // Every pane shows what the decoder's sub-window holds.
        for (WallPane* pPane : pScreen->GetPaneList())
        {
            const int nIndex = pPane->GetSubWndIndex();
            auto it = oSvc.m_mapSubWnd.find(nIndex);
            QVERIFY2(it != oSvc.m_mapSubWnd.end(), qPrintable(QStringLiteral("sub-window %1").arg(nIndex)));
            QVERIFY2(pPane->GetSubWndInfo() == it->second, qPrintable(QStringLiteral("sub-window %1").arg(nIndex)));
        }
    }
    if (wndId == kSplitWnd)
    {
        // The camera of sub-window 0 survived the changes.
        QCOMPARE(pScreen->GetPaneList().first()->GetSubWndInfo().lChnId, wall_test::DemoCamera(1));
    }
    // A change that succeeds stays silent; notices are for refusals.
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallScreenOps::setLayoutLeavesMaximisedWindow_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("maxState");
    QTest::addColumn<QRectF>("shown");

    // The window lies across four screens.
    QTest::newRow("over the screens it touches") << int(ZOOM_MODE_SCREENS) << int(WALL_MAX_SCREENS)
                                                 << QRectF(0, 0, 2 * kUnits, 2 * kUnits);
    QTest::newRow("over the whole wall") << int(ZOOM_MODE_WALL) << int(WALL_MAX_WALL)
                                         << QRectF(0, 0, 3 * kUnits, 3 * kUnits);
}

void tst_WallScreenOps::setLayoutLeavesMaximisedWindow()
{
    QFETCH(int, zoom);
    QFETCH(int, maxState);
    QFETCH(QRectF, shown);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneWndInfo oNew;
    // Runs from 5000 to 15080 on both axes and so crosses the screen edge at 10080. It touches
    // columns 0 and 1 and rows 0 and 1, which is why the smaller maximise shows it from 0 to
    // 20160.
    oNew.m_rcWnd = QRectF(5000, 5000, kUnits, kUnits);
    oNew.m_nLayer = 1030;
    // Added through the service before the canvas exists, so that loading the current scene brings
    // the window in. The call writes the new id into the bean, which is read next.
    QCOMPARE(pSvc->VideoWallAddSceneWnd(kWall, oNew), 0);
    const int nWndId = oNew.m_nWndId;
    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(nWndId);
    QVERIFY(pScreen);

    // Maximised on the decoder, and shown so by the canvas.
    tagZoomMode enZoom = ZOOM_MODE_NONE;
    QCOMPARE(pSvc->VideoWallMaxWnd(kWall, nWndId, 1, enZoom), 0);
    // The zoom comes from the row and not from enZoom, so both shown sizes can be tried after the
    // same service call.
    pScreen->UpdateMaxState(0, static_cast<tagZoomMode>(zoom));
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, maxState);
    // UpdateMaxState() changes the record of the window; this call gives it the larger area on the
    // canvas.
    m_pCanvas->ApplyWndZoom(pScreen);
    QCOMPARE(pScreen->GetArea(), shown);

    pScreen->SetLayout(VLAYOUT_4);

    // The decoder keeps the window where it was shown, restored and split.
    const CVideoWallSceneWndBean oSvc = ServiceWnd(nWndId);
    // The stored area moves to the shown one. In the first row it goes from 5000, 5000 with a side
    // of 10080 to 0, 0 with a side of 20160, so the window does not jump back when it is split.
    QCOMPARE(oSvc.m_rcWnd, shown);
    QCOMPARE(oSvc.m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(oSvc.m_nLayout, int(VLAYOUT_4));
    // The window's own record must match the decoder, or the next maximise would start from a
    // state that no longer holds.
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, shown);
    QCOMPARE(pScreen->GetArea(), shown);
    QCOMPARE(pScreen->GetPaneList().size(), 4);
}

void tst_WallScreenOps::refusedLayoutAfterLeavingMaximise()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(kSplitWnd);
    QVERIFY(pScreen);
    // Sub-window 2 maximised: only its pane shows.
    QCOMPARE(pSvc->VideoWallMaxSubWnd(kWall, kSplitWnd, 2, 1), 0);
    // A split window with no maximise and no zoom takes state 1 with split index 2. The panes
    // follow only with RefreshLayout() on the next line.
    pScreen->UpdateMaxState(2, ZOOM_MODE_NONE);
    pScreen->RefreshLayout();
    QCOMPARE(VisiblePanes(pScreen), 1);
    QVERIFY(pScreen->GetPaneList().at(2)->isVisible());

    test_notices::Notices oNotices;
    // Armed after the setup and for a single call, so the refusal meets the SetLayout() below and
    // nothing before it.
    svc_test::FailOperation("VideoWallSetLayout", 1, 1);
    // Two requests follow from this call: the maximise is left first, which succeeds, then the
    // layout is sent, which is refused. The checks below expect the first to last and the second
    // to change nothing.
    pScreen->SetLayout(VLAYOUT_1);

    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(1)});
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_screen", 4,
                               QStringLiteral("Set layout 0 of wnd 1 failed (ret: 1)")));
    // The layout stays; the maximise left on the decoder is left in the window too.
    QCOMPARE(int(pScreen->GetLayout()), int(VLAYOUT_4));
    QCOMPARE(ServiceWnd(kSplitWnd).m_nLayout, int(VLAYOUT_4));
    QCOMPARE(ServiceWnd(kSplitWnd).m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_NONE));
    // Polled for up to two seconds, because the panes need not be back by the time SetLayout()
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(VisiblePanes(pScreen), 4, 2000);
}

void tst_WallScreenOps::setLayoutInTaskEditor()
{
    MakeCanvas(2);
    CVideoWallSceneWndBean oBean = Bean(-1, VLAYOUT_4, QRectF(0, 0, kUnits, kUnits));
    // Sub-window i plays camera i + 1, so pane 3 must show camera 4 before the layout is changed.
    for (int i = 0; i < 4; ++i)
        oBean.m_mapSubWnd[i] = Playing(i, wall_test::DemoCamera(i + 1));
    WallScreen* pScreen = NewWindow(oBean, VIDEOWALL_TYPE_RXC, 2);
    QCOMPARE(pScreen->GetPaneList().at(3)->GetSubWndInfo().lChnId, wall_test::DemoCamera(4));
    // Taken before the layout changes, to prove at the end that the service's windows are
    // untouched.
    const std::list<CVideoWallSceneWndBean> lstBefore = ServiceWnds();

    const QList<int> lstLayout{VLAYOUT_1, VLAYOUT_4};
    const QList<int> lstCount{1, 4};
    for (int i = 0; i < lstLayout.size(); ++i)
    {
        pScreen->SetLayout(static_cast<VIDEO_LAYOUT_E>(lstLayout.at(i)));
        QCOMPARE(int(pScreen->GetLayout()), lstLayout.at(i));
        // In the task editor a new layout drops every sub-window, including the first. That
        // differs from a window on the decoder, where the camera of sub-window 0 stays.
        QVERIFY(pScreen->GetWndBean().m_mapSubWnd.empty());
        QCOMPARE(pScreen->GetPaneList().size(), lstCount.at(i));
        for (int k = 0; k < pScreen->GetPaneList().size(); ++k)
        {
            // An emptied pane still knows its place: the expected record is a default one with
            // just the index filled in.
            CVideoWallSceneSubWndInfo oEmpty;
            oEmpty.nSubWndId = k;
            QVERIFY2(pScreen->GetPaneList().at(k)->GetSubWndInfo() == oEmpty, qPrintable(QString::number(k)));
        }
    }
    // The id stays -1 and the service list is the same, so the change was kept inside the editor
    // window.
    QCOMPARE(pScreen->GetWndId(), -1);
    QVERIFY(ServiceWnds() == lstBefore);
}

void tst_WallScreenOps::failedReReadKeepsRecord_data()
{
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("paneCount");

    QTest::newRow("split window to one") << kSplitWnd << int(VLAYOUT_1) << 1;
    QTest::newRow("single window split in four") << kSingleWnd << int(VLAYOUT_4) << 4;
}

void tst_WallScreenOps::failedReReadKeepsRecord()
{
    QFETCH(int, wndId);
    QFETCH(int, layout);
    QFETCH(int, paneCount);

    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(wndId);
    QVERIFY(pScreen);
    // A copy, not a reference, because SetLayout() changes the record this would refer to.
    const CVideoWallSceneWndBean oOld = pScreen->GetWndBean();
    const CVideoWallSceneSubWndInfo oFirst = pScreen->GetPaneList().first()->GetSubWndInfo();

    // Fails the next read of a window, which is the one SetLayout() makes once the decoder has
    // taken the layout. ServiceWnd() uses the same operation and is therefore called only after
    // that failure is spent.
    svc_test::FailOperation("VideoWallGetSceneWnd", 1, 1);
    pScreen->SetLayout(static_cast<VIDEO_LAYOUT_E>(layout));

    // The decoder did take the layout; only reading the window back failed.
    QCOMPARE(ServiceWnd(wndId).m_nLayout, layout);
    const CVideoWallSceneWndBean& oNow = pScreen->GetWndBean();
    QCOMPARE(oNow.m_nWndId, oOld.m_nWndId);
    QCOMPARE(oNow.m_nWndNo, oOld.m_nWndNo);
    QCOMPARE(oNow.m_nLayer, oOld.m_nLayer);
    QCOMPARE(oNow.m_rcWnd, oOld.m_rcWnd);
    QCOMPARE(oNow.m_lDevId, oOld.m_lDevId);
    // The one field that moves on: the window records the layout it asked for and keeps the rest
    // of its old record.
    QCOMPARE(oNow.m_nLayout, layout);
    QCOMPARE(pScreen->GetPaneList().size(), paneCount);
    QVERIFY(pScreen->GetPaneList().first()->GetSubWndInfo() == oFirst);
    // Sub-windows beyond the new split must be gone. After a change from four panes to one, index
    // 0 is the only one allowed.
    for (const auto& oEntry : oNow.m_mapSubWnd)
        QVERIFY(oEntry.first < paneCount);
    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_screen", 4,
                               QStringLiteral("Failed to get wnd %1 (ret: 1)").arg(wndId)));
}

// ---- lock -------------------------------------------------------------------------------------

void tst_WallScreenOps::toggleLock_data()
{
    QTest::addColumn<int>("sceneMode");
    QTest::newRow("wall operation") << 1;
    QTest::newRow("task editor") << 2;
}

void tst_WallScreenOps::toggleLock()
{
    QFETCH(int, sceneMode);

    WallScreen* pScreen = nullptr;
    if (sceneMode == 2)
    {
        // The editor canvas loads no windows, so the test supplies one that the decoder does not
        // know.
        MakeCanvas(2);
        pScreen = NewWindow(Bean(-1, VLAYOUT_1, QRectF(0, 0, kUnits, kUnits)), VIDEOWALL_TYPE_RXC, 2);
    }
    else
    {
        MakeCanvas();
        pScreen = CanvasWindow(kSingleWnd);
    }
    QVERIFY(pScreen);
    const std::list<CVideoWallSceneWndBean> lstBefore = ServiceWnds();
    test_notices::Notices oNotices;

    // Locks and then unlocks the same window, so both directions are covered from an unlocked
    // start.
    for (int nLocked : {1, 0})
    {
        pScreen->ToggleLock();
        QCOMPARE(pScreen->GetWndBean().m_nLocked, nLocked);
        QCOMPARE(!LockIcon(pScreen)->isHidden(), nLocked == 1);
        QCOMPARE(pScreen->IsFixed(), nLocked == 1);
        // In the task editor the lock lives in the window alone; on the wall it must reach the
        // service as well.
        if (sceneMode == 2)
            QVERIFY(ServiceWnds() == lstBefore);
        else
            QCOMPARE(ServiceWnd(kSingleWnd).m_nLocked, nLocked);
    }
    QCOMPARE(oNotices.Count(), 0);
}

void tst_WallScreenOps::refusedLockKeepsFlag_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("unlocked window") << false;
    QTest::newRow("locked window") << true;
}

void tst_WallScreenOps::refusedLockKeepsFlag()
{
    QFETCH(bool, locked);

    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(kSingleWnd);
    QVERIFY(pScreen);
    // The locked start is reached by a real toggle before the failure is armed, so window and
    // service agree on it.
    if (locked)
        pScreen->ToggleLock();
    QCOMPARE(pScreen->GetWndBean().m_nLocked, locked ? 1 : 0);

    test_notices::Notices oNotices;
    svc_test::FailOperation("VideoWallSetLocked", 2068);
    pScreen->ToggleLock();

    // The flag may change only after the service accepts. Record, service, icon and fixed state
    // must all still tell the old value.
    QCOMPARE(pScreen->GetWndBean().m_nLocked, locked ? 1 : 0);
    QCOMPARE(ServiceWnd(kSingleWnd).m_nLocked, locked ? 1 : 0);
    QCOMPARE(!LockIcon(pScreen)->isHidden(), locked);
    QCOMPARE(pScreen->IsFixed(), locked);
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2068)});
    // The log names the value that was asked for, not the one kept: a locked window asks for 0, an
    // unlocked one for 1.
    QVERIFY(wall_test::HasLine(
        svc_test::CapturedLog(), "wall_screen", 4,
        QStringLiteral("Set lock %1 of wnd %2 failed (ret: 2068)").arg(locked ? 0 : 1).arg(kSingleWnd)));
}

// ---- maximise bookkeeping ---------------------------------------------------------------------

void tst_WallScreenOps::updateMaxState_data()
{
    // Any state other than 0 goes back to 0, whatever the zoom. From 0, zoom 1 leads to state 2
    // and zoom 2 to state 3; zoom 0 on a split window leads to state 1. The split index takes the
    // argument in that last case only: restoring with index 1 and argument 2 leaves 1.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("stateBefore");
    QTest::addColumn<int>("splitBefore");
    QTest::addColumn<int>("splitArg");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<int>("splitAfter");

    QTest::newRow("window over its screens restored") << 0 << 2 << 0 << 3 << 1 << false << 0 << 0;
    QTest::newRow("split window over the wall restored") << 3 << 3 << 1 << 2 << 1 << false << 0 << 1;
    QTest::newRow("single window over its screens") << 0 << 0 << 0 << 3 << 1 << false << 2 << 0;
    QTest::newRow("single window over the wall") << 0 << 0 << 0 << 3 << 2 << true << 3 << 0;
    QTest::newRow("split window: sub-window maximised") << 3 << 0 << 0 << 2 << 0 << false << 1 << 2;
    QTest::newRow("sub-window restored") << 3 << 1 << 2 << 0 << 0 << true << 0 << 2;
    // A state outside 0 to 3 is treated as maximised, so 7 returns to 0 and the zoom of 2 has no
    // effect.
    QTest::newRow("unknown state restored") << 3 << 7 << 1 << 2 << 2 << false << 0 << 1;
}

void tst_WallScreenOps::updateMaxState()
{
    QFETCH(int, layout);
    QFETCH(int, stateBefore);
    QFETCH(int, splitBefore);
    QFETCH(int, splitArg);
    QFETCH(int, zoom);
    QFETCH(bool, locked);
    QFETCH(int, stateAfter);
    QFETCH(int, splitAfter);

    CVideoWallSceneWndBean oBean = Bean(kSingleWnd, layout, QRectF(0, 0, kUnits, kUnits));
    oBean.m_nMaxState = stateBefore;
    oBean.m_nSplitIndex = splitBefore;
    oBean.m_nLocked = locked ? 1 : 0;
    WallScreen* pScreen = NewWindow(oBean);
    // Attached once the window is built and placed, so that selections sent during the setup are
    // not counted.
    QSignalSpy oSpy(pScreen, &WallScreen::ScreenSelected);

    pScreen->UpdateMaxState(splitArg, static_cast<tagZoomMode>(zoom));

    QCOMPARE(pScreen->GetWndBean().m_nMaxState, stateAfter);
    QCOMPARE(pScreen->GetWndBean().m_nSplitIndex, splitAfter);
    QCOMPARE(!LockIcon(pScreen)->isHidden(), locked);
    // One call selects the window once, with true as the second argument; the Lock entry of the
    // menu sends false there.
    QCOMPARE(oSpy.count(), 1);
    QCOMPARE(oSpy.first().at(0).value<WallScreen*>(), pScreen);
    QCOMPARE(oSpy.first().at(1).toBool(), true);
}

// ---- layouts the window may take ----------------------------------------------------------------

void tst_WallScreenOps::layoutItems_data()
{
    QTest::addColumn<int>("splitMode");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<qint64>("devId");
    QTest::addColumn<int>("failCode");     // GetChnInfo made to fail with it, 0 none
    QTest::addColumn<QString>("expect");   // "none", "decoder", "wall" or "unchanged"

    const QRectF rcOne(kUnits, 0, kUnits, kUnits);
    const qint64 lDec = kMainDecoder;
    // Split mode 0 forbids splitting, mode 1 allows it for windows of one screen, and mode 2 sets
    // no limit on the size.
    QTest::newRow("split mode 0") << 0 << rcOne << kWall << lDec << 0 << "none";
    QTest::newRow("one screen only: 10082 wide") << 1 << QRectF(0, 0, 10082, kUnits) << kWall << lDec << 0
                                                 << "none";
    QTest::newRow("one screen only: 10082 high") << 1 << QRectF(0, 0, kUnits, 10082) << kWall << lDec << 0
                                                 << "none";
    // One unit above a screen is still accepted: 10081 passes, while 10082 in either direction
    // gives an empty list.
    QTest::newRow("one screen only: 10081 square") << 1 << QRectF(0, 0, 10081, 10081) << kWall << lDec << 0
                                                   << "decoder";
    QTest::newRow("no limit: two screens wide") << 2 << QRectF(0, 0, 2 * kUnits, kUnits) << kWall << lDec << 0
                                                << "decoder";
    // An unknown wall reads as a wall without a device.
    QTest::newRow("wall without a device") << 2 << rcOne << qint64(99) << lDec << 0 << "wall";
    QTest::newRow("unknown decoder") << 2 << rcOne << kWall << qint64(999) << 0 << "unchanged";
    QTest::newRow("decoder read refused") << 2 << rcOne << kWall << lDec << 1 << "unchanged";
}

void tst_WallScreenOps::layoutItems()
{
    QFETCH(int, splitMode);
    QFETCH(QRectF, area);
    QFETCH(qint64, wallId);
    QFETCH(qint64, devId);
    QFETCH(int, failCode);
    QFETCH(QString, expect);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oDecoder;
    oDecoder.nChnType = 1;
    // Both reference lists are read here, before a failure of GetChnInfo is armed, since this read
    // would meet it too.
    QCOMPARE(pSvc->GetChnInfo(kMainDecoder, oDecoder), 0);
    std::list<tagVideoLayout> lstWall;
    pSvc->RxcGetLayoutItems(0, lstWall);
    // The two lists tell the paths apart.
    QVERIFY(!oDecoder.lstLayout.empty());
    QVERIFY(!lstWall.empty());
    QVERIFY(!SameLists(oDecoder.lstLayout, lstWall));

    // Set before the window is asked, because the window looks at this object through a pointer.
    m_oCap.nSplitMode = splitMode;
    CVideoWallSceneWndBean oBean = Bean(kSingleWnd, VLAYOUT_1, area);
    oBean.m_lDevId = devId;
    WallScreen* pScreen = NewWindow(oBean, VIDEOWALL_TYPE_RXC, 1, wallId);

    test_notices::Notices oNotices;
    // Starts with content on purpose: an empty list would not show whether a failed call had
    // cleared it, or whether a good call had replaced it or added to it.
    const std::list<tagVideoLayout> lstOld{VLAYOUT_32, VLAYOUT_1};
    std::list<tagVideoLayout> lstOut = lstOld;
    if (failCode)
        svc_test::FailOperation("GetChnInfo", failCode);
    const bool bOk = pScreen->GetLayoutItems(lstOut);

    if (expect == QLatin1String("unchanged"))
    {
        QVERIFY(!bOk);
        QVERIFY(SameLists(lstOut, lstOld));
        // The same text is expected for an unknown decoder and for a refused read with code 1, so
        // the notice does not depend on the code.
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Object not found.")});
        return;
    }
    QVERIFY(bOk);
    QCOMPARE(oNotices.Count(), 0);
    // No layouts is a valid answer: the call succeeds and the old content is removed, unlike the
    // failed case above.
    if (expect == QLatin1String("none"))
        QVERIFY(lstOut.empty());
    else if (expect == QLatin1String("decoder"))
        QVERIFY(SameLists(lstOut, oDecoder.lstLayout));
    else
        QVERIFY(SameLists(lstOut, lstWall));
}

// ---- context menu -----------------------------------------------------------------------------

void tst_WallScreenOps::contextMenu_data()
{
    QTest::addColumn<int>("wallType");
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("locked");
    QTest::addColumn<int>("full");
    QTest::addColumn<qint64>("seqId");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("lockChecked");
    QTest::addColumn<bool>("fullChecked");

    // The order in which the window adds its entries. None are added unless the wall is an RXC
    // wall and the decoder can roam.
    const QStringList lstAll{QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Lock"),
                             QStringLiteral("Full")};
    const QStringList lstNoFull{QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Lock")};
    const QStringList lstNoLock{QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Full")};
    const int nRxc = VIDEOWALL_TYPE_RXC;
    QTest::newRow("decoder wall") << int(VIDEOWALL_TYPE_DECODER) << true << 0 << 0 << 0 << qint64(-1)
                                  << QStringList() << false << false;
    QTest::newRow("operator wall") << int(VIDEOWALL_TYPE_KVM) << true << 0 << 0 << 0 << qint64(-1) << QStringList()
                                   << false << false;
    QTest::newRow("decoder cannot roam") << nRxc << false << 0 << 0 << 0 << qint64(-1) << QStringList() << false
                                         << false;
    QTest::newRow("single window") << nRxc << true << 0 << 0 << 0 << qint64(-1) << lstAll << false << false;
    // The lock takes Full away from a single window only; the locked split window below still
    // offers it.
    QTest::newRow("locked single window: no full") << nRxc << true << 0 << 1 << 0 << qint64(-1) << lstNoFull
                                                   << true << false;
    QTest::newRow("full window: no lock") << nRxc << true << 0 << 0 << 1 << qint64(-1) << lstNoLock << false
                                          << true;
    QTest::newRow("locked split window") << nRxc << true << 3 << 1 << 0 << qint64(-1) << lstAll << true << false;
    // A split window that belongs to a sequence loses Full although it is neither locked nor full.
    QTest::newRow("split window in a sequence") << nRxc << true << 3 << 0 << 0 << qint64(5) << lstNoFull << false
                                                << false;
}

void tst_WallScreenOps::contextMenu()
{
    QFETCH(int, wallType);
    QFETCH(bool, roaming);
    QFETCH(int, layout);
    QFETCH(int, locked);
    QFETCH(int, full);
    QFETCH(qint64, seqId);
    QFETCH(QStringList, entries);
    QFETCH(bool, lockChecked);
    QFETCH(bool, fullChecked);

    m_oCap.bRoaming = roaming ? 1 : 0;
    CVideoWallSceneWndBean oBean = Bean(kSingleWnd, layout, QRectF(0, 0, kUnits, kUnits));
    oBean.m_nLocked = locked;
    oBean.m_nFull = full;
    oBean.m_lSeqId = seqId;
    WallScreen* pScreen = NewWindow(oBean, static_cast<tagVideoWallType>(wallType));

    QMenu oMenu;
    // Stands for an entry already in the menu. The window must add its own after it and leave this
    // one alone.
    QAction* pOwn = oMenu.addAction(QStringLiteral("Play"));
    pScreen->OnContextMenu(oMenu);

    QCOMPARE(Texts(oMenu), QStringList{QStringLiteral("Play")} + entries);
    QCOMPARE(oMenu.actions().first(), pOwn);
    if (QAction* pLock = ActionOf(oMenu, QStringLiteral("Lock")))
    {
        QVERIFY(pLock->isCheckable());
        QCOMPARE(pLock->isChecked(), lockChecked);
    }
    if (QAction* pFull = ActionOf(oMenu, QStringLiteral("Full")))
    {
        QVERIFY(pFull->isCheckable());
        QCOMPARE(pFull->isChecked(), fullChecked);
    }
    // The actions stay the window's.
    for (QAction* pAct : oMenu.actions())
    {
        // A menu deletes the actions it owns. Having the window as parent keeps these alive when
        // the menu goes at the end of the call.
        if (pAct != pOwn)
            QCOMPARE(pAct->parent(), static_cast<QObject*>(pScreen));
    }
}

void tst_WallScreenOps::paneMenuReachesWindow()
{
    WallScreen* pScreen = NewWindow(Bean(kSingleWnd, VLAYOUT_4, QRectF(0, 0, kUnits, kUnits)));
    for (WallPane* pPane : pScreen->GetPaneList())
    {
        QMenu oMenu;
        // Emitted by hand for each pane, to show that every one is wired to the window. The window
        // fills the menu before the emit returns, so it can be compared at once.
        emit pPane->screen_contextmenuevent(oMenu);
        QCOMPARE(Texts(oMenu), (QStringList{QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Lock"),
                                            QStringLiteral("Full")}));
    }
}

void tst_WallScreenOps::menuActions()
{
    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(kSingleWnd);
    QVERIFY(pScreen);
    QMenu oMenu;
    pScreen->OnContextMenu(oMenu);
    QSignalSpy oTop(pScreen, &WallScreen::wnd_to_top);
    QSignalSpy oBottom(pScreen, &WallScreen::wnd_to_bottom);
    QSignalSpy oMax(pScreen, &WallScreen::maximize_wnd);
    QSignalSpy oSel(pScreen, &WallScreen::ScreenSelected);

    // Top and Bottom only announce the wish by signal, with the window as argument; layerTopBottom
    // checks that the layer stays the same.
    ActionOf(oMenu, QStringLiteral("Top"))->trigger();
    QCOMPARE(oTop.count(), 1);
    QCOMPARE(oTop.first().at(0).value<WallScreen*>(), pScreen);
    ActionOf(oMenu, QStringLiteral("Bottom"))->trigger();
    QCOMPARE(oBottom.count(), 1);
    QCOMPARE(oBottom.first().at(0).value<WallScreen*>(), pScreen);

    // Drops whatever selections the first two entries sent, so that the count below belongs to the
    // lock alone.
    oSel.clear();
    ActionOf(oMenu, QStringLiteral("Lock"))->trigger();
    QCOMPARE(pScreen->GetWndBean().m_nLocked, 1);
    QCOMPARE(ServiceWnd(kSingleWnd).m_nLocked, 1);
    QCOMPARE(oSel.count(), 1);
    QCOMPARE(oSel.first().at(1).toBool(), false);
    QCOMPARE(oMax.count(), 0);

    // The full entry is offered again once unlocked.
    ActionOf(oMenu, QStringLiteral("Lock"))->trigger();
    // Entries are chosen when a menu is filled, so a new one is asked for now that the window is
    // unlocked.
    QMenu oAgain;
    pScreen->OnContextMenu(oAgain);
    ActionOf(oAgain, QStringLiteral("Full"))->trigger();
    QCOMPARE(oMax.count(), 1);
    QCOMPARE(oMax.first().at(0).value<WallScreen*>(), pScreen);
}

// ---- layer and stacking -------------------------------------------------------------------------

void tst_WallScreenOps::layerTopBottom()
{
    WallScreen* pScreen = NewWindow(Bean(kSingleWnd, VLAYOUT_4, QRectF(0, 0, kUnits, kUnits)));
    const CVideoWallSceneWndBean oOld = pScreen->GetWndBean();
    pScreen->SetLayer(1500);
    // Comparing whole records shows that SetLayer() changes the layer and no other field.
    CVideoWallSceneWndBean oExpected = oOld;
    oExpected.m_nLayer = 1500;
    QVERIFY(pScreen->GetWndBean() == oExpected);
    QCOMPARE(pScreen->GetLayer(), 1500);

    QSignalSpy oTop(pScreen, &WallScreen::wnd_to_top);
    QSignalSpy oBottom(pScreen, &WallScreen::wnd_to_bottom);
    pScreen->SetTop();
    pScreen->SetBottom();
    QCOMPARE(oTop.count(), 1);
    QCOMPARE(oBottom.count(), 1);
    // SetTop() and SetBottom() emit their signals without picking a new layer, so 1500 remains.
    QCOMPARE(pScreen->GetLayer(), 1500);
}

void tst_WallScreenOps::raiseAll()
{
    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(kSplitWnd);
    QVERIFY(pScreen);
    const QList<WallPane*> lstPane = pScreen->GetPaneList();
    QCOMPARE(lstPane.size(), 4);
    // Each call puts its pane at the very bottom, so lowering 0, 1, 2, 3 in turn leaves 3 lowest
    // and 0 on top, the reverse of the list.
    for (WallPane* pPane : lstPane)
        pPane->lower();
    QFrame* pFrame = pScreen->findChild<QFrame*>(QStringLiteral("WallScreenFrame"));
    QVERIFY(pFrame);

    // Qt keeps child widgets in stacking order, lowest first, so walking the children gives the
    // panes from bottom to top as list indexes.
    auto paneOrder = [&]() {
        QList<int> lst;
        for (QObject* pChild : pFrame->children())
        {
            if (WallPane* pPane = qobject_cast<WallPane*>(pChild))
                lst << lstPane.indexOf(pPane);
        }
        return lst;
    };
    // The last window among the children is the one on top; other kinds of children are passed
    // over.
    auto topWindow = [&]() {
        WallScreen* pTop = nullptr;
        for (QObject* pChild : m_pCanvas->children())
        {
            if (WallScreen* p = qobject_cast<WallScreen*>(pChild))
                pTop = p;
        }
        return pTop;
    };
    QCOMPARE(paneOrder(), (QList<int>{3, 2, 1, 0}));
    // The window must not be on top already, or the check after RaiseAll() would prove nothing.
    QVERIFY(topWindow() != pScreen);

    pScreen->RaiseAll();

    QCOMPARE(topWindow(), pScreen);
    // Raising the panes in list order puts the last one on top, which turns 3, 2, 1, 0 back into
    // 0, 1, 2, 3.
    QCOMPARE(paneOrder(), (QList<int>{0, 1, 2, 3}));
}

void tst_WallScreenOps::refreshPanes()
{
    MakeCanvas();
    WallScreen* pScreen = CanvasWindow(kSplitWnd);
    QVERIFY(pScreen);
    const QList<WallPane*> lstPane = pScreen->GetPaneList();
    QCOMPARE(lstPane.size(), 4);
    // Set before the texts are noted, so the expected text of pane 0 already ends with the error
    // sentence.
    lstPane.at(0)->SetErrCode(2020);
    QStringList lstText;
    for (WallPane* pPane : lstPane)
    {
        lstText << pPane->GetText();
        // A stale label and the related-window border.
        pPane->SetLabel(QStringLiteral("stale"));
        pPane->RefreshStyle(true);
        QCOMPARE(pPane->GetBorder(), int(WallPane::BORDER_RELATED));
    }

    pScreen->RefreshPanes();

    // A refresh rebuilds what the pane shows but must not forget its error.
    QCOMPARE(lstPane.at(0)->GetErrCode(), 2020);
    for (int i = 0; i < lstPane.size(); ++i)
    {
        // The stale label is replaced by the text the pane had before, which shows that the text
        // comes from the pane's state and not from the last label set.
        QCOMPARE(lstPane.at(i)->GetText(), lstText.at(i));
        QVERIFY(lstPane.at(i)->GetBorder() != WallPane::BORDER_RELATED);
    }
    QVERIFY(lstText.at(0).endsWith(TxtErrCode::GetInstance()->GetErrTextInSentence(2020)));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code, required because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(tst_WallScreenOps)
#include "tst_wall_screen_ops.moc"
