// Window change notices on the wall canvas against the demo site's 3 x 3 RXC
// wall: windows added, changed and deleted elsewhere reach the canvas's
// panes and its scene; other walls' windows are ignored; a failed re-read
// keeps what the canvas shows; a changed layer renumbers the layers.

#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/wall/wall_test_util.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const WALL_ID RXC_WALL = 2;     // windows 1 (screens 1,2,4,5), 2 (screen 6), 3 (screen 9)
// A second wall id, so a notice can name a wall that the canvas does not show.
const WALL_ID OTHER_WALL = 1;

// Passed as plain ints to UpdateWnds() and ApplyWndChanges(). unknownChangeType() relies on 5
// lying outside these values.
enum { ADDED = 0, DELETED = 1, CHANGED = 2 };

// Keeps the order of the panes, so comparing the result with a list of ids checks the layer order
// as well as which windows are there.
QList<int> IdsOf(const QList<WallScreen*>& lstScreen)
{
    QList<int> lstId;
    for (WallScreen* pScreen : lstScreen)
        lstId << pScreen->GetWndId();
    return lstId;
}

// The same for the scene's window records. Comparing both lists shows that the panes and the scene
// handed out agree.
QList<int> IdsOf(const std::list<CVideoWallSceneWndBean>& lstWnd)
{
    QList<int> lstId;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
        lstId << oWnd.m_nWndId;
    return lstId;
}

using wall_test::PaneOf;

} // namespace

// Each test changes the wall in the service first and then hands the canvas a notice of the
// change, as if another client had made it. The canvas does not learn of the change before
// UpdateWnds() or ApplyWndChanges() is called, so what it shows afterwards comes from the notice
// and the re-read it causes.
class tst_WallSceneNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addedWindow_data();
    void addedWindow();
    void addedWindowAlreadyShown();
    void changedWindow();
    void changedWindowMaximised();
    void deletedWindow_data();
    void deletedWindow();
    void otherWallIgnored_data();
    void otherWallIgnored();
    void failedReadKeepsPanes_data();
    void failedReadKeepsPanes();
    void highLayerRenumbers();
    void unknownChangeType();
    void wideWindowIdIgnored();
    void addedWindowStackedByLayer();
    void batchOfWindows_data();
    void batchOfWindows();

private:
    // The RXC wall's canvas with its current scene.
    static std::unique_ptr<WallScene> MakeCanvas();
    // Opens a window on the wall in the service; its id.
    int AddServiceWnd(const QRectF& rcArea, int nLayer);
    // Gives a window of the wall that area in the service; its answer.
    int MoveServiceWnd(int nWndId, const QRectF& rcArea);

    wall_test::DemoService m_oDemo;
    // Not owned. It is set between init() and cleanup() and null outside them.
    CServiceManager* m_pSvc = nullptr;
};

void tst_WallSceneNotice::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

// Qt Test runs this before each test function and before each of its data rows, so the windows one
// row adds are not left to the next.
void tst_WallSceneNotice::init()
{
    // On failure QCOMPARE returns from init() at once, so m_pSvc stays null.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
}

void tst_WallSceneNotice::cleanup()
{
    // The tests start the capture but leave stopping it to this place, because a failed check
    // returns from the test early and would skip a stop at its end.
    svc_test::StopLogCapture();
    m_oDemo.Stop();
    m_pSvc = nullptr;
}

std::unique_ptr<WallScene> tst_WallSceneNotice::MakeCanvas()
{
    // The qualified name is needed: a plain MakeCanvas would find this member function and not the
    // helper.
    std::unique_ptr<WallScene> pCanvas = wall_test::MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    return pCanvas;
}

// Returns 0 when the service refuses the window, so callers check for an id above 0 before they
// use it. The service writes the new id into oWnd during the call.
int tst_WallSceneNotice::AddServiceWnd(const QRectF& rcArea, int nLayer)
{
    CVideoWallSceneWndInfo oWnd;
    oWnd.m_rcWnd = rcArea;
    oWnd.m_nLayer = nLayer;
    // A number that none of the wall's three windows has; addedWindow() looks for it in the new
    // pane to see that the record came from the service.
    oWnd.m_nWndNo = 9;
    if (m_pSvc->VideoWallAddSceneWnd(RXC_WALL, oWnd) != 0)
        return 0;
    return oWnd.m_nWndId;
}

// Reads the whole record first and writes it back with a new area, so the window's layer, number
// and sub-windows stay as they were.
int tst_WallSceneNotice::MoveServiceWnd(int nWndId, const QRectF& rcArea)
{
    CVideoWallSceneWndBean oWnd;
    const int nRet = m_pSvc->VideoWallGetSceneWnd(RXC_WALL, nWndId, oWnd);
    if (nRet != 0)
        return nRet;
    oWnd.m_rcWnd = rcArea;
    return m_pSvc->VideoWallEditSceneWnd(RXC_WALL, oWnd);
}

void tst_WallSceneNotice::addedWindow_data()
{
    QTest::addColumn<qint64>("wallOfNotice");
    // Wall ids 0 and -1 are taken as this wall, so all three rows expect the same result.
    QTest::newRow("this wall") << qint64(RXC_WALL);
    QTest::newRow("wall 0") << qint64(0);
    QTest::newRow("wall -1") << qint64(-1);
}

void tst_WallSceneNotice::addedWindow()
{
    QFETCH(qint64, wallOfNotice);
    auto pCanvas = MakeCanvas();
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
    // 20160 is 2 x 10080, so this is the third column of the top row: screen 3, which windows 1 to
    // 3 leave free. Layer 1027 is one above theirs, 1024 to 1026.
    const QRectF rcArea(20160, 0, 10080, 10080);
    const int nWndId = AddServiceWnd(rcArea, 1027);
    QVERIFY(nWndId > 0);

    // UpdateWnds() takes window ids as keys and the id of the wall each one belongs to as the
    // value.
    std::map<COMMON_ID, COMMON_ID> mapWnd{{nWndId, wallOfNotice}};
    QVERIFY(pCanvas->UpdateWnds(mapWnd, ADDED));

    WallScreen* pNew = PaneOf(pCanvas.get(), nWndId);
    QVERIFY(pNew);
    QCOMPARE(pNew->GetWndBean().m_rcWnd, rcArea);
    QCOMPARE(pNew->GetWndNo(), 9);
    // A child widget made while its parent is already visible stays hidden until it is shown, so
    // this checks that the canvas shows the new pane.
    QVERIFY(pNew->isVisible());
    // The scene handed out holds it.
    QCOMPARE(IdsOf(pCanvas->GetCurScene().m_lstWnd), (QList<int>{1, 2, 3, nWndId}));
}

void tst_WallSceneNotice::addedWindowAlreadyShown()
{
    auto pCanvas = MakeCanvas();
    // The guarded pointer turns null if the pane is destroyed. A pane recreated at the same
    // address would therefore still fail the comparison below.
    QPointer<WallScreen> pBefore = PaneOf(pCanvas.get(), 2);
    std::map<COMMON_ID, COMMON_ID> mapWnd{{2, RXC_WALL}};
    // False means the notice changed nothing on the canvas; a repeated notice must not make a
    // second pane.
    QVERIFY(!pCanvas->UpdateWnds(mapWnd, ADDED));
    QCOMPARE(PaneOf(pCanvas.get(), 2), pBefore.data());
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
}

void tst_WallSceneNotice::changedWindow()
{
    auto pCanvas = MakeCanvas();
    WallScreen* pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);

    // Right edge 20160 + 8000 = 28160 and bottom 6000, both inside screen 3, so the window moves
    // from screen 6 and shrinks.
    const QRectF rcNew(20160, 0, 8000, 6000);
    QCOMPARE(MoveServiceWnd(2, rcNew), 0);

    std::map<COMMON_ID, COMMON_ID> mapWnd{{2, RXC_WALL}};
    QVERIFY(pCanvas->UpdateWnds(mapWnd, CHANGED));
    // The pane is updated in place. Pointers to it, such as the canvas's selection, stay valid
    // over a change.
    QCOMPARE(PaneOf(pCanvas.get(), 2), pScreen);
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, rcNew);
    QCOMPARE(pScreen->GetArea(), rcNew);
    const QRectF rcWidget = pCanvas->PosToScreenRect(rcNew);
    // PosToScreenRect() gives fractions of a pixel while a widget sits on whole pixels, hence the
    // tolerance of one.
    QVERIFY(qAbs(pScreen->x() - rcWidget.left()) <= 1 && qAbs(pScreen->y() - rcWidget.top()) <= 1);
    QCOMPARE(pCanvas->GetCurScene().m_lstWnd.size(), size_t(3));
    for (const CVideoWallSceneWndBean& oBack : pCanvas->GetCurScene().m_lstWnd) {
        if (oBack.m_nWndId == 2)
            QCOMPARE(oBack.m_rcWnd, rcNew);
    }
}

void tst_WallSceneNotice::changedWindowMaximised()
{
    auto pCanvas = MakeCanvas();
    // Window 3 (screen 9) becomes a smaller window inside screen 9, then is
    // maximised over the screens it touches.
    const QRectF rcOwn(21000, 21000, 5000, 5000);
    // The own area is set before maximising, so that the record (21000 to 26000 both ways) and the
    // shown area (20160 to 30240) differ and cannot be mistaken for each other.
    QCOMPARE(MoveServiceWnd(3, rcOwn), 0);
    tagZoomMode zoom;
    QCOMPARE(m_pSvc->VideoWallMaxWnd(RXC_WALL, 3, 1, zoom), 0);

    std::map<COMMON_ID, COMMON_ID> mapWnd{{3, RXC_WALL}};
    QVERIFY(pCanvas->UpdateWnds(mapWnd, CHANGED));
    WallScreen* pScreen = PaneOf(pCanvas.get(), 3);
    QVERIFY(pScreen);
    QCOMPARE(pScreen->GetWndBean().m_nMaxState, int(WALL_MAX_SCREENS));
    // Maximising leaves the window's own area in the record. The canvas works out the shown area
    // from the state and the screens touched, and GetArea() returns that one.
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, rcOwn);
    // Shown over screen 9.
    QCOMPARE(pScreen->GetArea(), QRectF(20160, 20160, 10080, 10080));
}

void tst_WallSceneNotice::deletedWindow_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("not selected") << false;
    QTest::newRow("selected") << true;
}

// Deletes window 2 while either it or window 1 is selected. Deleting the selected window clears
// the selection and reports it once; deleting another leaves the selection alone.
void tst_WallSceneNotice::deletedWindow()
{
    QFETCH(bool, selected);
    auto pCanvas = MakeCanvas();
    QPointer<WallScreen> pScreen = PaneOf(pCanvas.get(), 2);
    QVERIFY(pScreen);
    WallScreen* pOther = PaneOf(pCanvas.get(), 1);
    WallScreen* pSel = selected ? pScreen.data() : pOther;
    // The selection is kept in two places, the pane's own mark and the canvas's current pane, so
    // the test sets both.
    pSel->SetSelected(true);
    pCanvas->OnScreenSelected(pSel, false);

    // The service takes a batch: one entry per window, with the id to delete in lId.
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = 2;
    QCOMPARE(m_pSvc->VideoWallDelSceneWnd(RXC_WALL, lstDel), 0);

    // Created after the selection above, so it counts just the signals that come from the
    // deletion.
    QSignalSpy oSelSpy(pCanvas.get(), &WallScene::select_changed);
    std::map<COMMON_ID, COMMON_ID> mapWnd{{2, RXC_WALL}};
    QVERIFY(pCanvas->UpdateWnds(mapWnd, DELETED));
    // The pane must be gone when UpdateWnds() returns. The test runs no event loop here that could
    // carry out a later deletion.
    QVERIFY(pScreen.isNull());
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 3}));
    QCOMPARE(IdsOf(pCanvas->GetCurScene().m_lstWnd), (QList<int>{1, 3}));
    if (selected) {
        QCOMPARE(pCanvas->GetSelScreen(), static_cast<WallScreen*>(nullptr));
        QCOMPARE(oSelSpy.count(), 1);
    } else {
        QCOMPARE(pCanvas->GetSelScreen(), pOther);
    }

    // Deleted again: nothing left to delete.
    QVERIFY(!pCanvas->UpdateWnds(mapWnd, DELETED));
}

void tst_WallSceneNotice::otherWallIgnored_data()
{
    QTest::addColumn<int>("changeType");
    QTest::newRow("deleted") << int(DELETED);
    QTest::newRow("changed") << int(CHANGED);
}

void tst_WallSceneNotice::otherWallIgnored()
{
    QFETCH(int, changeType);
    auto pCanvas = MakeCanvas();
    QPointer<WallScreen> pScreen = PaneOf(pCanvas.get(), 1);
    // A copy, not a reference: the pane's record could change under a reference and the comparison
    // below would then compare it with itself.
    const CVideoWallSceneWndBean oBefore = pScreen->GetWndBean();
    // Window 1 changes in the service, but the notice names another wall.
    QCOMPARE(MoveServiceWnd(1, QRectF(0, 0, 10080, 10080)), 0);

    std::map<COMMON_ID, COMMON_ID> mapWnd{{1, OTHER_WALL}};
    // The window id is one the canvas does show, so the wall id alone must stop the notice. Taking
    // it by mistake would remove the pane or give it the moved area.
    QVERIFY(!pCanvas->UpdateWnds(mapWnd, changeType));
    QVERIFY(!pScreen.isNull());
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, oBefore.m_rcWnd);
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
}

void tst_WallSceneNotice::failedReadKeepsPanes_data()
{
    QTest::addColumn<int>("changeType");
    QTest::addColumn<int>("wndId");     // 0: a window added in the service
    QTest::addColumn<QString>("logged");

    // Each row names the message its own path logs; %1 takes the window id once it is known.
    QTest::newRow("changed") << int(CHANGED) << 1 << QStringLiteral("Failed to get wnd %1");
    QTest::newRow("added") << int(ADDED) << 0 << QStringLiteral("Failed to add wnd %1");
}

// Makes the re-read of a window fail and checks that the canvas neither drops a pane, nor
// half-updates one, nor adds an empty one.
void tst_WallSceneNotice::failedReadKeepsPanes()
{
    QFETCH(int, changeType);
    QFETCH(int, wndId);
    QFETCH(QString, logged);

    auto pCanvas = MakeCanvas();
    // The id of an added window is known only after the service has opened it, so the row gives 0
    // and the fetched copy is filled in here.
    if (wndId == 0) {
        wndId = AddServiceWnd(QRectF(20160, 0, 10080, 10080), 1030);
        QVERIFY(wndId > 0);
    }
    // Kept by window id, so the later comparison does not depend on the order of the panes.
    QMap<int, CVideoWallSceneWndBean> mapBefore;
    QMap<int, QRectF> mapGeometry;
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        mapBefore[pScreen->GetWndId()] = pScreen->GetWndBean();
        mapGeometry[pScreen->GetWndId()] = pScreen->geometry();
    }

    svc_test::StartLogCapture();
    // Set after the canvas has loaded and the window has been added, so that the setup is not hit.
    // The failure lasts until ClearFailures().
    svc_test::FailOperation("VideoWallGetSceneWnd", 1);
    std::map<COMMON_ID, COMMON_ID> mapWnd{{wndId, RXC_WALL}};
    QVERIFY(!pCanvas->UpdateWnds(mapWnd, changeType));
    svc_test::ClearFailures();

    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_scene", 4, logged.arg(wndId)));
    // The panes keep their records, sub-windows included, and places.
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        QVERIFY(pScreen->GetWndBean() == mapBefore.value(pScreen->GetWndId()));
        QCOMPARE(QRectF(pScreen->geometry()), mapGeometry.value(pScreen->GetWndId()));
    }
    QCOMPARE(IdsOf(pCanvas->GetCurScene().m_lstWnd), (QList<int>{1, 2, 3}));
}

// The layers start as 1024, 1025 and 1026 for windows 1, 2 and 3. With window 1 raised to 3000 the
// order by layer is 2 (1025), 3 (1026), 1 (3000), and they are renumbered 1024, 1025, 1026 in that
// order.
void tst_WallSceneNotice::highLayerRenumbers()
{
    auto pCanvas = MakeCanvas();
    QCOMPARE(m_pSvc->VideoWallSetLayer(RXC_WALL, 1, 3000), 0);
    std::map<COMMON_ID, COMMON_ID> mapWnd{{1, RXC_WALL}};
    QVERIFY(pCanvas->UpdateWnds(mapWnd, CHANGED));

    // Window 1 now lies on top; the layers are numbered anew from 1024.
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{2, 3, 1}));
    QList<int> lstLayer;
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        lstLayer << pScreen->GetLayer();
    QCOMPARE(lstLayer, (QList<int>{1024, 1025, 1026}));
    QList<int> lstStacked;
    // Qt keeps sibling widgets in stacking order in children(), the topmost last. The cast skips
    // children that are not panes.
    for (QObject* pChild : pCanvas->children()) {
        if (auto* pScreen = qobject_cast<WallScreen*>(pChild))
            lstStacked << pScreen->GetWndId();
    }
    QCOMPARE(lstStacked, (QList<int>{2, 3, 1}));
    CVideoWallSceneWndBean oWnd;
    // Read back from the service: the new numbers are written there too, not just kept in the
    // panes.
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, 1, oWnd), 0);
    QCOMPARE(oWnd.m_nLayer, 1026);
}

void tst_WallSceneNotice::unknownChangeType()
{
    auto pCanvas = MakeCanvas();
    // One window that is shown and one that is not, so an unknown type must neither touch a pane
    // nor create one.
    std::map<COMMON_ID, COMMON_ID> mapWnd{{1, RXC_WALL}, {99, RXC_WALL}};
    QVERIFY(!pCanvas->UpdateWnds(mapWnd, 5));
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
}

// Notices carry 64-bit ids while window ids are ints. (1 << 32) + 2 is 4294967298, which becomes 2
// when cut to 32 bits, so the canvas must check the range before it converts.
void tst_WallSceneNotice::wideWindowIdIgnored()
{
    auto pCanvas = MakeCanvas();
    // The low 32 bits name window 2, which is shown already: no second pane.
    std::map<COMMON_ID, COMMON_ID> mapWnd{{(COMMON_ID(1) << 32) + 2, RXC_WALL}};
    QVERIFY(!pCanvas->UpdateWnds(mapWnd, ADDED));
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
    QCOMPARE(IdsOf(pCanvas->GetCurScene().m_lstWnd), (QList<int>{1, 2, 3}));
}

void tst_WallSceneNotice::addedWindowStackedByLayer()
{
    auto pCanvas = MakeCanvas();
    // Added elsewhere below the shown windows (layers 1024..1026).
    const int nWndId = AddServiceWnd(QRectF(20160, 0, 10080, 10080), 1000);
    QVERIFY(nWndId > 0);
    CVideoWallSceneWndBean oWnd;
    // Confirms that the service kept layer 1000 as given; otherwise the order checked below would
    // prove nothing.
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, nWndId, oWnd), 0);
    QCOMPARE(oWnd.m_nLayer, 1000);

    std::map<COMMON_ID, COMMON_ID> mapWnd{{nWndId, RXC_WALL}};
    QVERIFY(pCanvas->UpdateWnds(mapWnd, ADDED));
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{nWndId, 1, 2, 3}));
    // A new child widget starts on top of its siblings, so the canvas has to restack it to get it
    // below windows 1 to 3.
    QList<int> lstStacked;
    for (QObject* pChild : pCanvas->children()) {
        if (auto* pScreen = qobject_cast<WallScreen*>(pChild))
            lstStacked << pScreen->GetWndId();
    }
    QCOMPARE(lstStacked, (QList<int>{nWndId, 1, 2, 3}));
}

// The included moc output is needed because a class with Q_OBJECT is declared in this source file.
// It refers to the slots by their declarations, so batchOfWindows() can be defined after it.
QTEST_MAIN(tst_WallSceneNotice)
#include "tst_wall_scene_notice.moc"

void tst_WallSceneNotice::batchOfWindows_data()
{
    // A batch reads the wall's window list once; when that read fails each
    // window is read on its own. Either way the same windows result.
    QTest::addColumn<bool>("listFails");
    QTest::newRow("one list read") << false;
    QTest::newRow("list read fails: window by window") << true;
}

// Applies three changes in one call and expects the same panes whether the list read works or the
// canvas falls back to single reads.
void tst_WallSceneNotice::batchOfWindows()
{
    QFETCH(bool, listFails);
    auto pCanvas = MakeCanvas();
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{1, 2, 3}));
    // In the service: window 1 moved, window 4 added, window 3 deleted
    // without its notice in this batch (its stale change finds nothing).
    const QRectF rcMoved(0, 0, 10080, 10080);
    QCOMPARE(MoveServiceWnd(1, rcMoved), 0);
    const int nAdded = AddServiceWnd(QRectF(20160, 10080, 10080, 10080), 1030);
    QVERIFY(nAdded > 0);
    std::list<CBatchTaskResult> lstDel(1);
    lstDel.front().lId = 3;
    QCOMPARE(m_pSvc->VideoWallDelSceneWnd(RXC_WALL, lstDel), 0);

    svc_test::StartLogCapture();
    // Set after the setup above, so it meets the batch's own list read. Single window reads still
    // work in both rows.
    if (listFails)
        svc_test::FailOperation("VideoWallGetSceneWndList", 1);
    // Unlike UpdateWnds(), this takes the change type as the value and no wall id, so the changes
    // are taken to be for the canvas's own wall.
    const std::map<COMMON_ID, int> mapChange{{1, CHANGED}, {3, CHANGED}, {nAdded, ADDED}};
    // True although window 3 cannot be read: one failed window does not hold back the other two.
    QVERIFY(pCanvas->ApplyWndChanges(mapChange));
    svc_test::ClearFailures();

    QVERIFY(wall_test::HasLine(svc_test::CapturedLog(), "wall_scene", 4, QStringLiteral("Failed to get wnd 3")));
    // Sorted, because this checks which windows are shown and not their layers. Window 3 keeps its
    // pane, since a change whose read fails leaves the pane alone.
    QList<int> lstIds = IdsOf(pCanvas->GetScreenList());
    std::sort(lstIds.begin(), lstIds.end());
    QCOMPARE(lstIds, (QList<int>{1, 2, 3, nAdded}));
    QCOMPARE(pCanvas->FindScreen(1)->GetWndBean().m_rcWnd, rcMoved);
    CVideoWallSceneWndBean oAdded;
    QCOMPARE(m_pSvc->VideoWallGetSceneWnd(RXC_WALL, nAdded, oAdded), 0);
    // Compares the whole record with a fresh single read, so a record taken from the list must be
    // as complete as one read alone.
    QVERIFY(pCanvas->FindScreen(nAdded)->GetWndBean() == oAdded);
    // Single reads afterwards go to the service again.
    QCOMPARE(MoveServiceWnd(2, QRectF(10080, 10080, 10080, 10080)), 0);
    // Window 2 was moved after the batch. If the list read for the batch were still in use, its
    // pane would keep the old area.
    const std::map<COMMON_ID, int> mapOne{{2, CHANGED}};
    QVERIFY(pCanvas->ApplyWndChanges(mapOne));
    QCOMPARE(pCanvas->FindScreen(2)->GetWndBean().m_rcWnd, QRectF(10080, 10080, 10080, 10080));
}
