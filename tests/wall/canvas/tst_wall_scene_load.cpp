// Scenes on the wall canvas against the demo site: the current scene of the
// 3 x 3 RXC wall becomes window panes with the records' areas and comes back
// from the canvas; automatic windows on an empty decoder wall; when loading
// does nothing; layer order, maximised windows, selection, show types, the
// service's wall notices (queued to the GUI thread), window orderings and
// the area helpers.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "video/video_types.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/notices_capture.h"
#include "framework/txt_errcode.h"
#include "tests/wall/wall_test_util.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Builds wall canvases against a demo service and checks how scene records become window screens
// with panes and how they are read back. Scenes come either from the service through LoadCurScene
// or from MakeScene through SetScene. ServiceScene reads the service's own scene, so that tests
// can tell whether loading has changed it. MakeCanvas can alter the canvas's copy of the wall and
// capability while the service keeps its own. Service notices are injected, waited for and then
// run on the GUI thread with processEvents.
const WALL_ID DECODER_WALL = 1;     // 2 x 2 decoder wall, windows fixed to the screens, empty scene
const WALL_ID RXC_WALL = 2;         // 3 x 3 RXC wall with three windows

// The few fields of a window that most scenes here need; the area is in position units, 10080 per
// screen in both directions.
struct WndSpec
{
    int nId;
    int nNo;
    int nLayer;
    QRectF rcArea;
};

// Records keep the order of the list, whatever their layers. Fields not named in WndSpec keep
// their defaults and no sub-window is added, so a test that needs more sets it afterwards.
CVideoWallScene MakeScene(const QList<WndSpec>& lstSpec)
{
    CVideoWallScene oScene;
    for (const WndSpec& oSpec : lstSpec) {
        CVideoWallSceneWndBean oWnd;
        oWnd.m_nWndId = oSpec.nId;
        oWnd.m_nWndNo = oSpec.nNo;
        oWnd.m_nLayer = oSpec.nLayer;
        oWnd.m_rcWnd = oSpec.rcArea;
        oScene.m_lstWnd.push_back(oWnd);
    }
    return oScene;
}

// Ids in the order of the canvas's list, which is layer order with the lowest first.
QList<int> IdsOf(const QList<WallScreen*>& lstScreen)
{
    QList<int> lstId;
    for (WallScreen* pScreen : lstScreen)
        lstId << pScreen->GetWndId();
    return lstId;
}

using wall_test::MakeCanvas;

} // namespace

class tst_WallSceneLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadCurSceneShowsWindows();
    void loadCurSceneOpensWindowPerScreen_data();
    void loadCurSceneOpensWindowPerScreen();
    void loadCurSceneDoesNothing_data();
    void loadCurSceneDoesNothing();
    void loadCurSceneReadFailure_data();
    void loadCurSceneReadFailure();
    void sceneRecordsRoundTrip_data();
    void sceneRecordsRoundTrip();
    void setSceneReplacesPanesInLayerOrder();
    void setSceneKeepsShownWindows_data();
    void setSceneKeepsShownWindows();
    void maximisedWindowShownLarger_data();
    void maximisedWindowShownLarger();
    void selection();
    void windowSignalsPassOn();
    void showType_data();
    void showType();
    void wallNoticesQueued_data();
    void wallNoticesQueued();
    void sequenceNoticePassedOn();
    void failedWallReadKeepsWall();
    void previewAll();
    void orderings_data();
    void orderings();
    void unboundCell_data();
    void unboundCell();
    void minimumSize_data();
    void minimumSize();

private:
    // Asks the service, not a canvas. Windows that the canvas opens by itself appear here only if
    // they were really stored.
    CVideoWallScene ServiceScene(WALL_ID lWallId);

    wall_test::DemoService m_oDemo;
    // Valid only between init and cleanup; it is fetched again for each started service.
    CServiceManager* m_pSvc = nullptr;
};

void tst_WallSceneLoad::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
}

void tst_WallSceneLoad::init()
{
    // A service of its own per test: loading may add windows to a wall.
    QCOMPARE(m_oDemo.Start(), 0);
    m_pSvc = CServiceManager::GetInstance();
}

void tst_WallSceneLoad::cleanup()
{
    // Called after each test, so a capture started by showType ends even when one of its checks
    // fails and returns early.
    svc_test::StopLogCapture();
    m_oDemo.Stop();
    m_pSvc = nullptr;
}

CVideoWallScene tst_WallSceneLoad::ServiceScene(WALL_ID lWallId)
{
    // The wall is read first because the call for the current scene needs its type.
    CVideoWallInfo oWall;
    m_pSvc->VideoWallGetWall(lWallId, oWall);
    CVideoWallScene oScene;
    m_pSvc->VideoWallGetCurScene(lWallId, oWall.GetType(), oScene);
    return oScene;
}

void tst_WallSceneLoad::loadCurSceneShowsWindows()
{
    const CVideoWallScene oService = ServiceScene(RXC_WALL);
    QCOMPARE(int(oService.m_lstWnd.size()), 3);

    auto pCanvas = MakeCanvas(RXC_WALL);
    // Making a canvas does not load its scene; that takes the separate call below.
    QVERIFY(pCanvas->IsSceneEmpty());
    pCanvas->LoadCurScene();
    QVERIFY(!pCanvas->IsSceneEmpty());

    const QList<WallScreen*>& lstScreen = pCanvas->GetScreenList();
    QCOMPARE(lstScreen.size(), 3);
    // Walks the service's records alongside the canvas's list. Both sizes were checked to be 3
    // above, so the iterator stays within the list.
    auto itWnd = oService.m_lstWnd.begin();
    for (WallScreen* pScreen : lstScreen) {
        const CVideoWallSceneWndBean& oRecord = *itWnd++;
        QCOMPARE(pScreen->GetWndId(), oRecord.m_nWndId);
        QCOMPARE(pScreen->GetWndBean().m_rcWnd, oRecord.m_rcWnd);
        QCOMPARE(pScreen->GetArea(), oRecord.m_rcWnd);
        QVERIFY(pScreen->isVisible());
        QCOMPARE(pScreen->parentWidget(), pCanvas.get());
        // Placed through the canvas's conversions.
        const QRectF rcExpected = pCanvas->PosToScreenRect(oRecord.m_rcWnd);
        // One pixel of tolerance, since the conversion gives fractions and a widget sits on whole
        // pixels.
        QVERIFY2(qAbs(pScreen->x() - rcExpected.left()) <= 1 && qAbs(pScreen->y() - rcExpected.top()) <= 1,
                 qPrintable(QStringLiteral("window %1 at %2,%3").arg(oRecord.m_nWndId).arg(pScreen->x()).arg(pScreen->y())));
        QCOMPARE(pScreen->GetPaneList().size(), int(oRecord.m_mapSubWnd.size()));
    }

    // Handed back in layer order with the sub-windows the panes show.
    const CVideoWallScene& oBack = pCanvas->GetCurScene();
    // The sizes are compared before the second iterator is used, so a short scene fails here and
    // is not read past its end.
    QCOMPARE(oBack.m_lstWnd.size(), oService.m_lstWnd.size());
    auto itBack = oBack.m_lstWnd.begin();
    for (const CVideoWallSceneWndBean& oRecord : oService.m_lstWnd) {
        QCOMPARE(itBack->m_nWndId, oRecord.m_nWndId);
        QCOMPARE(itBack->m_rcWnd, oRecord.m_rcWnd);
        QVERIFY(itBack->m_mapSubWnd == oRecord.m_mapSubWnd);
        ++itBack;
    }
    // Loading does not add windows to a wall that has some.
    QCOMPARE(int(ServiceScene(RXC_WALL).m_lstWnd.size()), 3);
}

void tst_WallSceneLoad::loadCurSceneOpensWindowPerScreen_data()
{
    // 0 means that no binding is removed.
    QTest::addColumn<int>("unboundScreen");
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<QList<int>>("screens");    // screens that get a window, in number order

    QTest::newRow("every screen bound") << 0 << false << QList<int>{1, 2, 3, 4};
    // A screen's own binding counts, not its neighbours'.
    QTest::newRow("screen 3 unbound") << 3 << false << QList<int>{1, 2, 4};
    QTest::newRow("screen 1 unbound") << 1 << false << QList<int>{2, 3, 4};
    // A decoder that can roam gets no automatic windows, even with its screens bound and its scene
    // empty.
    QTest::newRow("decoder can roam") << 0 << true << QList<int>{};
}

void tst_WallSceneLoad::loadCurSceneOpensWindowPerScreen()
{
    QFETCH(int, unboundScreen);
    QFETCH(bool, roaming);
    QFETCH(QList<int>, screens);
    const int windows = screens.size();
    QVERIFY(ServiceScene(DECODER_WALL).m_lstWnd.empty());

    // The changes reach only the canvas's copy; the service still has its full wall, so the result
    // shows what the canvas decides by itself.
    auto pCanvas = MakeCanvas(DECODER_WALL, true, 1, [&](CVideoWallInfo& oWall, CRXCCapability& oCap) {
        if (unboundScreen)
            oWall.mapBind.erase(unboundScreen);
        oCap.bRoaming = roaming ? 1 : 0;
    });
    pCanvas->LoadCurScene();

    QCOMPARE(pCanvas->GetScreenList().size(), windows);
    const CVideoWallScene oService = ServiceScene(DECODER_WALL);
    // The opened windows must be stored in the service too, not just shown.
    QCOMPARE(int(oService.m_lstWnd.size()), windows);
    // Numbered 1.. row by row, each over its screen and one unit beyond.
    QList<QPair<int, QRectF>> lstGot;
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        lstGot << qMakePair(pScreen->GetWndNo(), pScreen->GetWndBean().m_rcWnd);
    // The canvas lists windows by layer, so they are sorted by number before being matched with
    // the screens.
    std::sort(lstGot.begin(), lstGot.end(), [](const QPair<int, QRectF>& a, const QPair<int, QRectF>& b) {
        return a.first < b.first;
    });
    for (int n = 0; n < lstGot.size(); ++n) {
        // Screens count from 1, row by row on two columns. Screen 4 is cell 3, in column 1 and row
        // 1, so its window starts at (10080, 10080).
        const int nCell = screens.at(n) - 1;
        // Window numbers have no gaps: with screen 3 unbound, the window on screen 4 gets number
        // 3.
        QCOMPARE(lstGot.at(n).first, n + 1);
        QCOMPARE(lstGot.at(n).second, QRectF((nCell % 2) * 10080, (nCell / 2) * 10080, 10081, 10081));
    }
}

void tst_WallSceneLoad::loadCurSceneDoesNothing_data()
{
    QTest::addColumn<bool>("loadScene");
    QTest::addColumn<int>("sceneMode");

    // Either condition alone is enough to stop loading: the first row forbids it in the usual
    // mode, the second allows it in mode 2.
    QTest::newRow("canvas may not load") << false << 1;
    QTest::newRow("task editor") << true << 2;
}

void tst_WallSceneLoad::loadCurSceneDoesNothing()
{
    QFETCH(bool, loadScene);
    QFETCH(int, sceneMode);

    auto pCanvas = MakeCanvas(RXC_WALL, loadScene, sceneMode);
    // A window with id -1 that the service does not have. If loading went ahead, the three windows
    // of the RXC wall would replace it.
    CVideoWallScene oOwn = MakeScene({{-1, 1, 1024, QRectF(0, 0, 10080, 10080)}});
    pCanvas->SetScene(oOwn);
    pCanvas->LoadCurScene();
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), QList<int>{-1});

    // Nor does it on the empty decoder wall, which it would fill otherwise.
    auto pDecoder = MakeCanvas(DECODER_WALL, loadScene, sceneMode);
    pDecoder->LoadCurScene();
    QVERIFY(pDecoder->GetScreenList().isEmpty());
    // Checks the service as well: an automatic window would have been stored there.
    QVERIFY(ServiceScene(DECODER_WALL).m_lstWnd.empty());
}

void tst_WallSceneLoad::loadCurSceneReadFailure_data()
{
    QTest::addColumn<int>("windowsBefore");     // windows the decoder wall has in the service
    QTest::addColumn<int>("code");

    QTest::newRow("empty wall") << 0 << 1;
    // The wall really has a window here, so treating the failed read as an empty scene would open
    // windows on top of it.
    QTest::newRow("wall with a window") << 1 << 8;
}

void tst_WallSceneLoad::loadCurSceneReadFailure()
{
    QFETCH(int, windowsBefore);
    QFETCH(int, code);

    if (windowsBefore) {
        CVideoWallSceneWndInfo oWnd;
        oWnd.m_rcWnd = QRectF(10080, 0, 10080, 10080);
        QCOMPARE(m_pSvc->VideoWallAddSceneWnd(DECODER_WALL, oWnd), 0);
    }
    QCOMPARE(int(ServiceScene(DECODER_WALL).m_lstWnd.size()), windowsBefore);

    test_notices::Notices oNotices;
    auto pCanvas = MakeCanvas(DECODER_WALL);
    // Set after the canvas is made, so only the read in LoadCurScene fails. It is cleared before
    // ServiceScene uses the same service call again.
    svc_test::FailOperation("VideoWallGetCurScene", code, 1);
    pCanvas->LoadCurScene();
    svc_test::ClearFailures();

    // The error is shown; no window is opened over what the wall may have.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(code)});
    QCOMPARE(oNotices.All().value(0).lType, 0);
    QVERIFY(pCanvas->GetScreenList().isEmpty());
    QVERIFY(pCanvas->IsSceneEmpty());
    QCOMPARE(int(ServiceScene(DECODER_WALL).m_lstWnd.size()), windowsBefore);
}

void tst_WallSceneLoad::sceneRecordsRoundTrip_data()
{
    QTest::addColumn<WALL_ID>("wall");
    QTest::newRow("decoder wall") << DECODER_WALL;
    QTest::newRow("rxc wall") << RXC_WALL;
    QTest::newRow("operator wall") << WALL_ID(3);
}

void tst_WallSceneLoad::sceneRecordsRoundTrip()
{
    // Three kinds of wall, because a record must come back unchanged whatever the wall allows a
    // user to do.
    QFETCH(WALL_ID, wall);

    // Every field of the window records set, the number too.
    CVideoWallScene oScene = MakeScene({{4, 7, 1030, QRectF(0, 0, 10080, 10080)},
                                        {5, 2, 1031, QRectF(0, 10080, 10080, 10080)},
                                        {6, 0, 1032, QRectF(5000, 5000, 2000, 2000)}});
    // The values alternate from window to window: locked is 0, 1, 0 and full is 1, 0, 1, while
    // only the second window has a sequence. A field that is dropped or taken from a neighbour
    // therefore shows up.
    int n = 0;
    for (CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd) {
        oWnd.m_nLocked = n % 2;
        oWnd.m_nLayout = 0;
        oWnd.m_lDevId = 301 + n;
        oWnd.m_nFull = 1 - n % 2;
        oWnd.m_nSplitIndex = 0;
        oWnd.m_lSeqId = n == 1 ? 77 : -1;
        // Layout 0 has one sub-window: it plays a camera.
        CVideoWallSceneSubWndInfo& oSub = oWnd.m_mapSubWnd[0];
        // The channel id needs more than 32 bits, so passing it through an int on the way would
        // change it.
        oSub.lChnId = CHN_ID(0x100000065LL) + n;
        oSub.nStream = 1;
        oSub.nPlayType = WALL_PLAY_LIVE;
        ++n;
    }

    // This canvas may not load, so the scene set below is the only source of its windows.
    auto pCanvas = MakeCanvas(wall, false);
    pCanvas->SetScene(oScene);
    QCOMPARE(pCanvas->GetScreenList().size(), 3);

    const CVideoWallScene& oBack = pCanvas->GetCurScene();
    QCOMPARE(oBack.m_lstWnd.size(), oScene.m_lstWnd.size());
    auto itBack = oBack.m_lstWnd.begin();
    // Going through both lists in step works because the layers 1030 to 1032 already rise in the
    // order of the records, and the canvas hands windows back by layer.
    for (const CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd) {
        const CVideoWallSceneWndInfo& oGot = *itBack++;
        // The window's own fields are compared as CVideoWallSceneWndInfo; the sub-windows are
        // compared separately below.
        const CVideoWallSceneWndInfo& oSent = oWnd;
        QVERIFY2(oGot == oSent, qPrintable(QStringLiteral("window %1 (number %2) came back as %3 (number %4)")
                                               .arg(oSent.m_nWndId)
                                               .arg(oSent.m_nWndNo)
                                               .arg(oGot.m_nWndId)
                                               .arg(oGot.m_nWndNo)));
        // The iterator has already moved on, so prev goes back to the record just compared.
        const CVideoWallSceneWndBean& oGotBean = *std::prev(itBack);
        QCOMPARE(oGotBean.m_mapSubWnd.size(), size_t(1));
        QVERIFY(oGotBean.m_mapSubWnd.at(0) == oWnd.m_mapSubWnd.at(0));
    }
}

void tst_WallSceneLoad::setSceneReplacesPanesInLayerOrder()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    // The layers are 30, 10 and 20 for windows 1, 2 and 3, so the ids must come out as 2, 3, 1 and
    // not in the order given.
    CVideoWallScene oFirst = MakeScene({{1, 1, 30, QRectF(0, 0, 10080, 10080)},
                                        {2, 2, 10, QRectF(5000, 5000, 10080, 10080)},
                                        {3, 3, 20, QRectF(8000, 8000, 10080, 10080)}});
    pCanvas->SetScene(oFirst);
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), (QList<int>{2, 3, 1}));
    // Stacked the same way: the highest layer lies on top.
    QList<int> lstStacked;
    // Qt paints later siblings over earlier ones, so the order of the children is the stacking
    // order from bottom to top.
    for (QObject* pChild : pCanvas->children()) {
        if (auto* pScreen = qobject_cast<WallScreen*>(pChild))
            lstStacked << pScreen->GetWndId();
    }
    QCOMPARE(lstStacked, (QList<int>{2, 3, 1}));

    QPointer<WallScreen> pOld = pCanvas->GetScreenList().first();
    // As with a click, the window marks itself selected first and the canvas is told afterwards.
    pOld->SetSelected(true);
    pCanvas->OnScreenSelected(pOld, false);
    QCOMPARE(pCanvas->GetSelScreen(), pOld.data());

    QSignalSpy oSelSpy(pCanvas.get(), &WallScene::select_changed);
    CVideoWallScene oSecond = MakeScene({{7, 1, 1024, QRectF(0, 0, 20160, 20160)}});
    pCanvas->SetScene(oSecond);
    // The pointer clears itself when the widget is destroyed, so the old screen is gone by the
    // time SetScene returns and not at some later event.
    QVERIFY(pOld.isNull());
    QCOMPARE(IdsOf(pCanvas->GetScreenList()), QList<int>{7});
    QCOMPARE(pCanvas->GetSelScreen(), static_cast<WallScreen*>(nullptr));
    QCOMPARE(pCanvas->GetSelPane(), static_cast<WallPane*>(nullptr));
    // Replacing the scene clears the selection with a single signal, although three windows went.
    QCOMPARE(oSelSpy.count(), 1);
    QCOMPARE(int(pCanvas->GetCurScene().m_lstWnd.size()), 1);
}

void tst_WallSceneLoad::setSceneKeepsShownWindows_data()
{
    QTest::addColumn<QString>("change");    // what the second scene changes in window 1
    QTest::addColumn<bool>("kept");         // window 1 keeps its screen and panes
    QTest::addColumn<int>("panes");         // window 1's panes afterwards

    // Rows with "kept" go on using the same widgets, so a changed camera, area or split is applied
    // to them in place. Full, locked and maximised windows get a new screen instead.
    QTest::newRow("nothing") << QString() << true << 4;
    QTest::newRow("another camera") << QStringLiteral("camera") << true << 4;
    QTest::newRow("area and layer") << QStringLiteral("area") << true << 4;
    QTest::newRow("split nine ways") << QStringLiteral("layout") << true << 9;
    QTest::newRow("full") << QStringLiteral("full") << false << 4;
    QTest::newRow("locked") << QStringLiteral("locked") << false << 4;
    QTest::newRow("maximised over the wall") << QStringLiteral("max") << false << 4;
}

void tst_WallSceneLoad::setSceneKeepsShownWindows()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    QFETCH(int, panes);

    auto pCanvas = MakeCanvas(RXC_WALL);
    CVideoWallScene oFirst = MakeScene({{1, 1, 30, QRectF(0, 0, 10080, 10080)},
                                        {2, 2, 10, QRectF(10080, 0, 10080, 10080)},
                                        {3, 3, 20, QRectF(0, 10080, 10080, 10080)}});
    for (CVideoWallSceneWndBean& oWnd : oFirst.m_lstWnd) {
        oWnd.m_nLayout = VLAYOUT_4;
        CVideoWallSceneSubWndInfo oSub;
        oSub.lChnId = 101;
        oWnd.m_mapSubWnd[0] = oSub;
    }
    pCanvas->SetScene(oFirst);
    // Guarded pointers show after the change whether the same widgets are still alive.
    QPointer<WallScreen> pOne = pCanvas->FindScreen(1);
    QPointer<WallScreen> pThree = pCanvas->FindScreen(3);
    QVERIFY(pOne && pThree);
    QPointer<WallPane> pFirstPane = pOne->GetPaneList().first();
    pOne->SetSelected(true);
    // Window 1 is selected so that the checks below can show that the selection is dropped even if
    // its widgets are kept.
    pCanvas->OnScreenSelected(pOne, false);

    // Window 3 goes, window 4 comes, window 1 as the row says.
    CVideoWallScene oSecond = oFirst;
    // Removes window 3, the last record. The new window 4 is then a copy of window 2 with its own
    // id, number and area.
    oSecond.m_lstWnd.pop_back();
    CVideoWallSceneWndBean oNew = oSecond.m_lstWnd.back();
    oNew.m_nWndId = 4;
    oNew.m_nWndNo = 4;
    oNew.m_rcWnd = QRectF(10080, 10080, 10080, 10080);
    oSecond.m_lstWnd.push_back(oNew);
    CVideoWallSceneWndBean& oOne = oSecond.m_lstWnd.front();
    if (change == QLatin1String("camera"))
        oOne.m_mapSubWnd[0].lChnId = 102;
    else if (change == QLatin1String("area")) {
        oOne.m_rcWnd = QRectF(5000, 5000, 10080, 10080);
        // Layer 40 keeps window 1 above the others at 10, so its place in the order stays the same
        // while its record changes.
        oOne.m_nLayer = 40;
    } else if (change == QLatin1String("layout"))
        oOne.m_nLayout = VLAYOUT_9;
    else if (change == QLatin1String("full"))
        oOne.m_nFull = 1;
    else if (change == QLatin1String("locked"))
        oOne.m_nLocked = 1;
    else if (change == QLatin1String("max"))
        oOne.m_nMaxState = WALL_MAX_WALL;
    // Copied before the call, so the checks below do not depend on what SetScene does with the
    // scene it is given.
    const CVideoWallSceneWndBean oExpected = oOne;

    pCanvas->SetScene(oSecond);
    // Window 3 is gone; its screen and panes now show window 4.
    QVERIFY(!pCanvas->FindScreen(3));
    QVERIFY(pThree);
    // The widgets of a window that left are taken over by the one that came, so its panes must now
    // carry the new id.
    QCOMPARE(pThree.data(), pCanvas->FindScreen(4));
    for (WallPane* pPane : pThree->GetPaneList())
        QCOMPARE(pPane->GetWndId(), 4);
    QCOMPARE(IdsOf(pCanvas->GetScreenList()).size(), 3);
    QVERIFY(pCanvas->FindScreen(4));
    WallScreen* pNow = pCanvas->FindScreen(1);
    QVERIFY(pNow);
    // Checks both directions: where the row says "not kept", the screen has to be another object.
    QCOMPARE(pNow == pOne.data(), kept);
    QCOMPARE(!pFirstPane.isNull(), kept);
    QCOMPARE(pNow->GetPaneList().size(), panes);
    // What the canvas shows and hands back is the new record, nothing selected.
    QCOMPARE(pNow->GetPaneList().first()->GetSubWndInfo().lChnId, oExpected.m_mapSubWnd.at(0).lChnId);
    QCOMPARE(pCanvas->GetSelScreen(), static_cast<WallScreen*>(nullptr));
    QCOMPARE(pCanvas->GetSelPane(), static_cast<WallPane*>(nullptr));
    QVERIFY(!pNow->GetSelPane());
    const CVideoWallScene& oShown = pCanvas->GetCurScene();
    // Found by id, because the place of window 1 in the list depends on its layer.
    auto it = std::find_if(oShown.m_lstWnd.begin(), oShown.m_lstWnd.end(),
                           [](const CVideoWallSceneWndBean& oWnd) { return oWnd.m_nWndId == 1; });
    QVERIFY(it != oShown.m_lstWnd.end());
    QCOMPARE(it->m_rcWnd, oExpected.m_rcWnd);
    QCOMPARE(it->m_nLayer, oExpected.m_nLayer);
    QCOMPARE(it->m_nLayout, oExpected.m_nLayout);
    QCOMPARE(it->m_nFull, oExpected.m_nFull);
    QCOMPARE(it->m_nLocked, oExpected.m_nLocked);
    QCOMPARE(it->m_nMaxState, oExpected.m_nMaxState);
    // Layer order as for new windows.
    int nPrevLayer = -1;
    // Equal layers are allowed; only a step down would break the order.
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        QVERIFY(pScreen->GetLayer() >= nPrevLayer);
        nPrevLayer = pScreen->GetLayer();
    }
}

void tst_WallSceneLoad::maximisedWindowShownLarger_data()
{
    QTest::addColumn<int>("maxState");
    QTest::addColumn<QRectF>("shown");

    const QRectF rcArea(5000, 5000, 10000, 4000);
    QTest::newRow("not maximised") << 0 << rcArea;
    // The area runs from 5000 to 15000 across and 5000 to 9000 down. It touches two columns and
    // one row, so it grows to 20160 by 10080.
    QTest::newRow("over its screens") << 2 << QRectF(0, 0, 20160, 10080);
    // Three screens of 10080 each way give 30240.
    QTest::newRow("over the wall") << 3 << QRectF(0, 0, 30240, 30240);
}

void tst_WallSceneLoad::maximisedWindowShownLarger()
{
    QFETCH(int, maxState);
    QFETCH(QRectF, shown);

    auto pCanvas = MakeCanvas(RXC_WALL);
    const QRectF rcArea(5000, 5000, 10000, 4000);
    CVideoWallScene oScene = MakeScene({{1, 1, 1024, rcArea}});
    oScene.m_lstWnd.front().m_nMaxState = maxState;
    pCanvas->SetScene(oScene);

    WallScreen* pScreen = pCanvas->GetScreenList().value(0);
    QVERIFY(pScreen);
    QCOMPARE(pScreen->GetArea(), shown);
    // The record keeps the window's own area for the way back.
    QCOMPARE(pScreen->GetWndBean().m_rcWnd, rcArea);
    QCOMPARE(pCanvas->GetCurScene().m_lstWnd.front().m_rcWnd, rcArea);
}

void tst_WallSceneLoad::selection()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    CVideoWallScene oScene = MakeScene({{1, 1, 1024, QRectF(0, 0, 10080, 10080)},
                                        {2, 2, 1025, QRectF(10080, 0, 10080, 10080)}});
    // Window 2 runs a sequence whose binding id needs more than 32 bits.
    const qint64 lBindId = (qint64(7) << 32) | 5;
    oScene.m_lstWnd.back().m_lSeqId = lBindId;
    pCanvas->SetScene(oScene);
    WallScreen* pFirst = pCanvas->GetScreenList().at(0);
    WallScreen* pSecond = pCanvas->GetScreenList().at(1);

    QSignalSpy oSelectSpy(pCanvas.get(), &WallScene::sig_SelectScreen);
    QSignalSpy oChangedSpy(pCanvas.get(), &WallScene::select_changed);
    QSignalSpy oPatrolSpy(pCanvas.get(), &WallScene::sel_patrol);

    pFirst->SetSelected(true);
    pCanvas->OnScreenSelected(pFirst, false);
    QCOMPARE(pCanvas->GetSelScreen(), pFirst);
    QVERIFY(pCanvas->GetSelPane());
    QCOMPARE(pCanvas->GetSelPane(), pFirst->GetPaneList().first());
    QCOMPARE(oSelectSpy.count(), 1);
    // The first argument is the window selected before, the second the one selected now; at the
    // start there is none before.
    QCOMPARE(oSelectSpy.at(0).at(0).value<WallScreen*>(), static_cast<WallScreen*>(nullptr));
    QCOMPARE(oSelectSpy.at(0).at(1).value<WallScreen*>(), pFirst);
    // Window 1 has no sequence, so nothing is announced for it.
    QCOMPARE(oPatrolSpy.count(), 0);

    // Another window: the first is deselected; its sequence is announced.
    pSecond->SetSelected(true);
    pCanvas->OnScreenSelected(pSecond, false);
    QCOMPARE(pFirst->GetSelPane(), static_cast<WallPane*>(nullptr));
    QCOMPARE(pCanvas->GetSelPane(), pSecond->GetSelPane());
    QCOMPARE(oSelectSpy.at(1).at(0).value<WallScreen*>(), pFirst);
    QCOMPARE(oPatrolSpy.count(), 1);
    QCOMPARE(oPatrolSpy.at(0).at(0).toLongLong(), lBindId);

    // The same window again: both arguments name it, one change signal.
    const int nChanged = oChangedSpy.count();
    pCanvas->OnScreenSelected(pSecond, false);
    QCOMPARE(oSelectSpy.count(), 3);
    QCOMPARE(oSelectSpy.at(2).at(0).value<WallScreen*>(), pSecond);
    QCOMPARE(oSelectSpy.at(2).at(1).value<WallScreen*>(), pSecond);
    QCOMPARE(oChangedSpy.count(), nChanged + 1);
    // Selecting the same window again does not switch it off.
    QVERIFY(pSecond->GetSelPane());

    pCanvas->ClearSelScreen();
    QCOMPARE(pCanvas->GetSelScreen(), static_cast<WallScreen*>(nullptr));
    QCOMPARE(pCanvas->GetSelPane(), static_cast<WallPane*>(nullptr));
    QCOMPARE(pSecond->GetSelPane(), static_cast<WallPane*>(nullptr));
    // One more signal for clearing, on top of the one from the repeated selection.
    QCOMPARE(oChangedSpy.count(), nChanged + 2);
}

void tst_WallSceneLoad::windowSignalsPassOn()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    WallScreen* pScreen = pCanvas->GetScreenList().value(1);
    QVERIFY(pScreen);

    QSignalSpy oChnSpy(pCanvas.get(), &WallScene::sel_chn);
    QSignalSpy oAlarmSpy(pCanvas.get(), &WallScene::alarm_screen_changed);
    QSignalSpy oTimeSpy(pCanvas.get(), &WallScene::refresh_play_time);
    // The window's signals are emitted directly, so this checks only that the canvas has connected
    // them and passes them on.
    emit pScreen->sel_chn(CHN_ID(0x500000065LL));
    emit pScreen->alarm_screen_changed();
    emit pScreen->refresh_play_time(N_TIME_T(1700000000), nullptr);
    QCOMPARE(oChnSpy.count(), 1);
    // The id must keep its upper 32 bits on the way through the canvas.
    QCOMPARE(oChnSpy.at(0).at(0).value<CHN_ID>(), CHN_ID(0x500000065LL));
    QCOMPARE(oAlarmSpy.count(), 1);
    QCOMPARE(oTimeSpy.count(), 1);

    // A window that reports its selection becomes the canvas's selection.
    emit pScreen->ScreenSelected(pScreen, false);
    QCOMPARE(pCanvas->GetSelScreen(), pScreen);

    // The coordinates presentation reaches every window's title bar.
    QRectF oPixel;
    // The result comes back through the second argument, so the canvas has to fill it in before
    // emit returns. One whole screen of 10080 units each way is 1920 x 1080 pixels.
    emit pScreen->convert_pos_2_pixel(QRectF(0, 0, 10080, 10080), oPixel);
    QCOMPARE(oPixel, QRectF(0, 0, 1920, 1080));
}

void tst_WallSceneLoad::showType_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("showType");
    QTest::addColumn<bool>("windowsShown");
    QTest::addColumn<bool>("logged");

    // Type 1 comes first so that going back to 0 has to show the windows again.
    QTest::newRow("windows") << QList<int>{1, 0} << 0 << true << false;
    QTest::newRow("virtual LEDs") << QList<int>{1} << 1 << false << false;
    QTest::newRow("pictures") << QList<int>{2} << 2 << false << false;
    // Type 3 is not stored: the canvas stays with the type it had, LEDs in this row and windows in
    // the next.
    QTest::newRow("3 keeps the type") << QList<int>{1, 3} << 1 << false << false;
    QTest::newRow("3 after windows") << QList<int>{0, 3} << 0 << true << false;
    // An unknown type is still taken over, hides the windows and writes a log line.
    QTest::newRow("invalid type") << QList<int>{7} << 7 << false << true;
}

void tst_WallSceneLoad::showType()
{
    QFETCH(QList<int>, types);
    QFETCH(int, showType);
    QFETCH(bool, windowsShown);
    QFETCH(bool, logged);

    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    QVERIFY(!pCanvas->GetScreenList().isEmpty());
    svc_test::StartLogCapture();
    for (int nType : types)
        pCanvas->SetShowType(nType);

    QCOMPARE(pCanvas->GetShowType(), showType);
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        QCOMPARE(pScreen->isVisible(), windowsShown);
    // Checked in each row, so the valid types also prove that they do not write this line.
    QCOMPARE(wall_test::HasLine(svc_test::CapturedLog(), "wall_scene", 3,
                                QStringLiteral("Invalid show type [%1]").arg(showType)),
             logged);
}

void tst_WallSceneLoad::wallNoticesQueued_data()
{
    QTest::addColumn<qint64>("kind");
    QTest::addColumn<bool>("refreshed");

    QTest::newRow("kvm control on") << qint64(3) << true;
    QTest::newRow("kvm control off") << qint64(4) << true;
    // Only the low 32 bits of the parameter give the kind: 0x100000003 is treated as 3.
    QTest::newRow("kind in the low 32 bits") << qint64(0x100000003LL) << true;
    QTest::newRow("wall edited") << qint64(2) << false;
    QTest::newRow("wall added") << qint64(0) << false;
}

void tst_WallSceneLoad::wallNoticesQueued()
{
    QFETCH(qint64, kind);
    QFETCH(bool, refreshed);

    auto pCanvas = MakeCanvas(DECODER_WALL, true, 1, [](CVideoWallInfo& oWall, CRXCCapability&) {
        // A name the service does not have. It stays until the canvas reads the wall again, which
        // makes the reading visible.
        oWall.strName = "Local copy";
    });
    QSignalSpy oSpy(pCanvas.get(), &WallScene::sig_WallUpdate);
    svc_test::InjectEvent(CEventBean(45, DECODER_WALL, kind, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    // The signal is already out before the GUI thread handles anything, while the wall itself
    // changes only after processEvents.
    QCOMPARE(oSpy.count(), refreshed ? 1 : 0);
    // The work waits for the GUI thread.
    QCOMPARE(pCanvas->GetWall().strName, std::string("Local copy"));

    QCoreApplication::processEvents();
    // Kinds that do not refresh must leave the canvas's copy alone, even though the events have
    // been processed.
    QCOMPARE(pCanvas->GetWall().strName, std::string(refreshed ? "Main Wall" : "Local copy"));
    QCOMPARE(pCanvas->GetWall().lWallId, DECODER_WALL);
}

void tst_WallSceneLoad::sequenceNoticePassedOn()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    QSignalSpy oSpy(pCanvas.get(), &WallScene::sig_UpdateBindInfo);
    QSignalSpy oWallSpy(pCanvas.get(), &WallScene::sig_WallUpdate);
    svc_test::InjectEvent(CEventBean(64, 7, 1, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(oSpy.count(), 1);
    const QVariant& vEvent = oSpy.at(0).at(0);
    // The type name is checked first because the cast below reads the variant's raw data and is
    // valid only for that type.
    QCOMPARE(QString::fromLatin1(vEvent.typeName()), QStringLiteral("CEventBean"));
    const CEventBean oEvent = *static_cast<const CEventBean*>(vEvent.constData());
    QCOMPARE(oEvent.nType, 64);
    QCOMPARE(oEvent.lParam1, qint64(7));
    QCOMPARE(oEvent.lParam2, qint64(1));
    // An event of type 64 goes out through sig_UpdateBindInfo alone and does not make the canvas
    // read its wall again.
    QCOMPARE(oWallSpy.count(), 0);
}

void tst_WallSceneLoad::failedWallReadKeepsWall()
{
    auto pCanvas = MakeCanvas(DECODER_WALL);
    // Set after MakeCanvas, so the canvas already has its wall and only the reading caused by the
    // notice fails.
    svc_test::FailOperation("VideoWallGetWall", 1);
    svc_test::InjectEvent(CEventBean(45, DECODER_WALL, 3, 0), EVENT_GROUP_WALL);
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();

    // The failed read must not leave an empty wall behind: id, columns, name and drawing width are
    // those from before.
    QCOMPARE(pCanvas->GetWall().lWallId, DECODER_WALL);
    QCOMPARE(pCanvas->GetWall().nColumns, 2);
    QCOMPARE(pCanvas->GetWall().strName, std::string("Main Wall"));
    QVERIFY(pCanvas->GetDrawWidth() > 0);
    // Still drawn: the screen cells, not the blank widget.
    const QImage oShot = pCanvas->grab().toImage();
    // The mask removes the alpha byte, which pixel() includes in its result, and leaves the plain
    // colour of a screen cell.
    QCOMPARE(oShot.pixel(10, 10) & 0xffffff, QRgb(0x202020));
}

void tst_WallSceneLoad::previewAll()
{
    auto pCanvas = MakeCanvas(RXC_WALL);
    pCanvas->LoadCurScene();
    // Held by shared pointers because a signal spy cannot be copied into a list.
    QList<std::shared_ptr<QSignalSpy>> lstSpy;
    for (WallScreen* pScreen : pCanvas->GetScreenList())
        lstSpy << std::make_shared<QSignalSpy>(pScreen, &WallScreen::sig_preview_all);
    QCOMPARE(lstSpy.size(), 3);

    pCanvas->StartPreviewAll();
    pCanvas->StopPreviewAll();
    for (const auto& pSpy : lstSpy) {
        // Two signals per window, first true for the start and then false for the stop.
        QCOMPARE(pSpy->count(), 2);
        QCOMPARE(pSpy->at(0).at(0).toBool(), true);
        QCOMPARE(pSpy->at(1).at(0).toBool(), false);
    }
}

void tst_WallSceneLoad::orderings_data()
{
    QTest::addColumn<int>("noA");
    QTest::addColumn<QRectF>("areaA");
    QTest::addColumn<int>("noB");
    QTest::addColumn<QRectF>("areaB");
    QTest::addColumn<bool>("lessByNo");
    QTest::addColumn<bool>("lessByPos");

    // The top edge decides first: A is higher up and comes first although it lies further right,
    // at 5000 against 0.
    QTest::newRow("lower number, higher up") << 1 << QRectF(5000, 0, 100, 100) << 2 << QRectF(0, 100, 100, 100)
                                             << true << true;
    QTest::newRow("higher number, lower down") << 3 << QRectF(0, 200, 100, 100) << 2 << QRectF(900, 100, 100, 100)
                                               << false << false;
    // With equal tops the left edge decides, 0 before 50. Equal numbers are not less in either
    // direction.
    QTest::newRow("same top, further left") << 4 << QRectF(0, 100, 100, 100) << 4 << QRectF(50, 100, 100, 100)
                                            << false << true;
    // The same corner with different sizes counts as equal. Sorting needs this, because an
    // ordering must never say that an element is less than its equal.
    QTest::newRow("same place") << 2 << QRectF(10, 10, 100, 100) << 2 << QRectF(10, 10, 300, 300) << false
                                << false;
}

void tst_WallSceneLoad::orderings()
{
    QFETCH(int, noA);
    QFETCH(QRectF, areaA);
    QFETCH(int, noB);
    QFETCH(QRectF, areaB);
    QFETCH(bool, lessByNo);
    QFETCH(bool, lessByPos);

    auto pCanvas = MakeCanvas(RXC_WALL);
    // The layers 1024 and 1025 fix the places in the list, so A is at 0 and B at 1 whatever their
    // numbers and positions.
    CVideoWallScene oScene = MakeScene({{1, noA, 1024, areaA}, {2, noB, 1025, areaB}});
    pCanvas->SetScene(oScene);
    WallScreen* pA = pCanvas->GetScreenList().at(0);
    WallScreen* pB = pCanvas->GetScreenList().at(1);
    QCOMPARE(WallScene::LessByWndNo(pA, pB), lessByNo);
    QCOMPARE(WallScene::LessByPos(pA, pB), lessByPos);
}

void tst_WallSceneLoad::unboundCell_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<bool>("onUnbound");

    // Screen 5 (the middle one) is unbound.
    QTest::newRow("inside screen 1") << QRectF(100, 100, 5000, 5000) << false;
    // Screen 5 covers 10080 to 20160 both ways. The window's lower right corner lies exactly on
    // its first point, and edges count as part of the screen.
    QTest::newRow("corner on screen 5's corner") << QRectF(0, 0, 10080, 10080) << true;
    QTest::newRow("inside screen 9") << QRectF(20500, 20500, 1000, 1000) << false;
    QTest::newRow("left edge on screen 5's right edge") << QRectF(20160, 10500, 500, 500) << true;
    // The corners, at 5000 and 25000 each way, lie on screens 1, 3, 7 and 9. Only corners are
    // looked at, so an area that covers screen 5 completely gives false.
    QTest::newRow("across screen 5") << QRectF(5000, 5000, 20000, 20000) << false;
}

void tst_WallSceneLoad::unboundCell()
{
    QFETCH(QRectF, area);
    QFETCH(bool, onUnbound);
    auto pCanvas = MakeCanvas(RXC_WALL, true, 1, [](CVideoWallInfo& oWall, CRXCCapability&) {
        oWall.mapBind.erase(5);
    });
    QCOMPARE(pCanvas->IsOnUnboundCell(area), onUnbound);
}

void tst_WallSceneLoad::minimumSize_data()
{
    QTest::addColumn<bool>("noMinimum");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QRectF>("result");

    // 160 x 90 output pixels on 1920 x 1080 screens: 840 x 840 units.
    QTest::newRow("large enough") << false << QRectF(0, 0, 5000, 5000) << QRectF(0, 0, 5000, 5000);
    QTest::newRow("too narrow grows right") << false << QRectF(1000, 1000, 100, 2000)
                                            << QRectF(1000, 1000, 840, 2000);
    // Growing to the right would end at 30840, past the wall's 30240, so the window moves left to
    // 30240 - 840 = 29400. The next row does the same upwards.
    QTest::newRow("too narrow at the right edge") << false << QRectF(30000, 0, 100, 5000)
                                                  << QRectF(29400, 0, 840, 5000);
    QTest::newRow("too short at the bottom") << false << QRectF(0, 30000, 5000, 100)
                                             << QRectF(0, 29400, 5000, 840);
    // Only the minimum width is set to 0, yet the height of 100 stays as well: without a width the
    // whole rule is off.
    QTest::newRow("no minimum") << true << QRectF(30000, 0, 100, 100) << QRectF(30000, 0, 100, 100);
}

void tst_WallSceneLoad::minimumSize()
{
    QFETCH(bool, noMinimum);
    QFETCH(QRectF, area);
    QFETCH(QRectF, result);
    auto pCanvas = MakeCanvas(RXC_WALL, true, 1, [&](CVideoWallInfo&, CRXCCapability& oCap) {
        // Confirms the minimum of the demo wall that the expected 840 units rest on: 160 * 5.25
        // across and 90 * 9.333... down.
        QCOMPARE(oCap.nMinWndWidth, 160);
        QCOMPARE(oCap.nMinWndHeight, 90);
        if (noMinimum)
            oCap.nMinWndWidth = 0;
    });
    // The rectangle is changed in place, so area holds the result afterwards.
    pCanvas->ApplyMinSize(area);
    QCOMPARE(area, result);
}

QTEST_MAIN(tst_WallSceneLoad)
#include "tst_wall_scene_load.moc"
