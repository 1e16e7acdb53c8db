// Building a scene's panes over several turns of the event loop: a big scene
// is spread, its windows and records are the scene's at once, and once the
// turns have run the canvas holds what a build in one go gives; a new scene
// during the build takes over what is left; a window builds its pending
// panes before anything reaches them and when the operator acts on it; the
// stacking helper leaves widgets alone that already lie in order; the wall's
// audio output handed to windows still pending builds nothing and reaches
// the right pane once built, and so does an output the service changed
// during the build; a canvas of many windows shown again shows them over
// several turns.

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_panebase.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/config/wall_grid.h"

#include "tests/wall/wall_test_util.h"
#include "tests/stays_still.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <algorithm>

#include <map>
#include <memory>

namespace {

const WALL_ID RXC_WALL = 2;     // 3 x 3 RXC wall of the demo site

// A scene of one window per screen of the 3 x 3 wall (the first nWindows
// screens; past nine, over the screens again), split as given, with cameras
// on the first nPlaying sub-windows; window ids from nFirstId.
CVideoWallScene GridScene(int nLayout, int nPlaying, int nFirstId = 1, int nWindows = 9)
{
    CVideoWallScene oScene;
    for (int i = 0; i < nWindows; ++i) {
        CVideoWallSceneWndBean oWnd;
        oWnd.m_nWndId = nFirstId + i;
        oWnd.m_nWndNo = i + 1;
        oWnd.m_nLayer = 10 + i;
        oWnd.m_nLayout = nLayout;
        oWnd.m_rcWnd = QRectF((i % 3) * WALL_POS_UNITS, (i / 3 % 3) * WALL_POS_UNITS, WALL_POS_UNITS, WALL_POS_UNITS);
        for (int k = 0; k < nPlaying; ++k) {
            CVideoWallSceneSubWndInfo oSub;
            oSub.nSubWndId = k;
            oSub.lChnId = wall_test::DemoCamera(1 + (i + k) % 4);
            oSub.nPlayType = WALL_PLAY_LIVE;
            oWnd.m_mapSubWnd[k] = oSub;
        }
        oScene.m_lstWnd.push_back(oWnd);
    }
    return oScene;
}

// A hidden pane without a sub-window: a spare the window keeps for a
// bigger layout, not part of what it shows.
bool IsSparePane(const QObject* pObject)
{
    const auto* pPane = qobject_cast<const WallPane*>(pObject);
    return pPane && pPane->isHidden() && pPane->GetSubWndIndex() < 0;
}

// Index of a widget among its parent's child widgets (spare panes left
// out), bottom to top.
int StackIndex(const QWidget* pWidget)
{
    int n = 0;
    for (const QObject* pChild : pWidget->parentWidget()->children()) {
        if (pChild == pWidget)
            return n;
        if (pChild->isWidgetType() && !IsSparePane(pChild))
            ++n;
    }
    return -1;
}

// What the canvas shows of its windows and panes, as text lines.
QStringList Snapshot(WallScene* pCanvas)
{
    QStringList lst;
    QList<int> lstStack;
    for (WallScreen* pScreen : pCanvas->GetScreenList()) {
        lstStack << StackIndex(pScreen);
        lst << QStringLiteral("wnd %1 layout %2 at %3,%4 %5x%6 visible %7 drops %8")
                   .arg(pScreen->GetWndId())
                   .arg(pScreen->GetLayout())
                   .arg(pScreen->x())
                   .arg(pScreen->y())
                   .arg(pScreen->width())
                   .arg(pScreen->height())
                   .arg(pScreen->isVisible())
                   .arg(pScreen->acceptDrops());
        // Built panes only: a snapshot must not build them itself. Spare
        // panes (hidden, without a sub-window) are not shown; the rest in
        // sub-window order, whichever were made first.
        QList<WallPane*> lstPane = pScreen->findChildren<WallPane*>();
        lstPane.erase(std::remove_if(lstPane.begin(), lstPane.end(),
                                     [](WallPane* p) { return IsSparePane(p); }),
                      lstPane.end());
        std::stable_sort(lstPane.begin(), lstPane.end(),
                         [](WallPane* a, WallPane* b) { return a->GetSubWndIndex() < b->GetSubWndIndex(); });
        lst << QStringLiteral("  panes %1 pending %2").arg(lstPane.size()).arg(pScreen->ArePanesPending());
        for (WallPane* pPane : lstPane) {
            int nRow = -1, nCol = -1, nRowSpan = 0, nColSpan = 0;
            for (const auto& oPlace : pScreen->PlacedPanes()) {
                if (oPlace.first != pPane)
                    continue;
                nRow = oPlace.second.nRow;
                nCol = oPlace.second.nCol;
                nRowSpan = oPlace.second.nRowSpan;
                nColSpan = oPlace.second.nColSpan;
            }
            const CVideoWallSceneSubWndInfo& oSub = pPane->GetSubWndInfo();
            lst << QStringLiteral("  sub %1 chn %2 play %3 cell %4,%5 %6x%7 hidden %8 stack %9 mouse %10 drawing %11")
                       .arg(oSub.nSubWndId)
                       .arg(oSub.lChnId)
                       .arg(oSub.nPlayType)
                       .arg(nRow)
                       .arg(nCol)
                       .arg(nRowSpan)
                       .arg(nColSpan)
                       .arg(pPane->isHidden())
                       .arg(StackIndex(pPane))
                       .arg(!pPane->testAttribute(Qt::WA_TransparentForMouseEvents))
                       .arg(pPane->IsDrawing());
            lst << QStringLiteral("    text %1 style %2 selected %3")
                       .arg(pPane->GetText(), QStringLiteral("border %1 back %2")
                                                  .arg(pPane->GetBorder())
                                                  .arg(pPane->GetBackColor().name(QColor::HexArgb)))
                       .arg(pPane->IsSelected());
        }
    }
    // The windows' stacking: only its order counts.
    for (int i = 1; i < lstStack.size(); ++i)
        lst << QStringLiteral("stack %1 %2").arg(i).arg(lstStack.at(i - 1) < lstStack.at(i) ? "above" : "below");
    return lst;
}

// Runs the event loop until the canvas has built its panes.
bool WaitBuilt(WallScene* pCanvas)
{
    return QTest::qWaitFor([pCanvas]() { return !pCanvas->IsBuilding(); }, 10000);
}

using wall_test::MakeCanvas;

} // namespace

class tst_WallSceneBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { wall_test::RegisterCanvasMetaTypes(); }
    void init() { QCOMPARE(m_oDemo.Start(), 0); }
    void cleanup() { m_oDemo.Stop(); }

    void bigSceneIsSpread_data();
    void bigSceneIsSpread();
    void spreadBuildEndsAsBuildInOneGo_data();
    void spreadBuildEndsAsBuildInOneGo();
    void newSceneDuringBuildTakesOver();
    void canvasGoesDuringBuild();
    void pendingPanesBuiltWhenReached_data();
    void pendingPanesBuiltWhenReached();
    void raiseInOrder_data();
    void raiseInOrder();
    void raiseInOrderRepaintsWhatMoves_data();
    void raiseInOrderRepaintsWhatMoves();
    void sceneSwitchPaintsEachWidgetOnce_data();
    void sceneSwitchPaintsEachWidgetOnce();
    void audioOutLeavesPanesPending_data();
    void audioOutLeavesPanesPending();
    void manyWindowsShownOverTurns_data();
    void manyWindowsShownOverTurns();
    void audioOutChangedDuringBuild();

private:
    wall_test::DemoService m_oDemo;
};

void tst_WallSceneBuild::bigSceneIsSpread_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("spread");

    QTest::newRow("six windows of four: at once") << 6 << int(VLAYOUT_4) << false;
    QTest::newRow("nine windows of one: at once") << 9 << int(VLAYOUT_1) << false;
    QTest::newRow("nine windows of four: spread") << 9 << int(VLAYOUT_4) << true;
    QTest::newRow("nine windows of sixteen: spread") << 9 << int(VLAYOUT_16) << true;
    QTest::newRow("three windows of 36: spread") << 3 << int(VLAYOUT_36) << true;
}

void tst_WallSceneBuild::bigSceneIsSpread()
{
    QFETCH(int, windows);
    QFETCH(int, layout);
    QFETCH(bool, spread);

    auto pCanvas = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oScene = GridScene(layout, layout == VLAYOUT_1 ? 1 : 2, 1, windows);
    pCanvas->SetScene(oScene);

    QCOMPARE(pCanvas->IsBuilding(), spread);
    const QList<WallScreen*> lstScreen = pCanvas->GetScreenList();
    QCOMPARE(lstScreen.size(), windows);
    int nPending = 0;
    for (WallScreen* pScreen : lstScreen)
        nPending += pScreen->ArePanesPending() ? 1 : 0;
    QCOMPARE(nPending > 0, spread);
    // The first windows are built in the switch itself.
    QVERIFY(!lstScreen.first()->ArePanesPending());
    // The records are the scene's at once, pending or not.
    const CVideoWallScene& oCur = pCanvas->GetCurScene();
    QCOMPARE(int(oCur.m_lstWnd.size()), windows);
    auto itIn = oScene.m_lstWnd.begin();
    for (const CVideoWallSceneWndBean& oWnd : oCur.m_lstWnd) {
        QCOMPARE(oWnd.m_nWndId, itIn->m_nWndId);
        QCOMPARE(oWnd.m_nLayout, layout);
        QCOMPARE(int(oWnd.m_mapSubWnd.size()), WallScreen::PaneCountOf(layout));
        QCOMPARE(oWnd.m_mapSubWnd.at(0).lChnId, itIn->m_mapSubWnd.at(0).lChnId);
        ++itIn;
    }

    QVERIFY(WaitBuilt(pCanvas.get()));
    for (WallScreen* pScreen : lstScreen) {
        QVERIFY(!pScreen->ArePanesPending());
        QCOMPARE(pScreen->findChildren<WallPane*>().size(), WallScreen::PaneCountOf(layout));
    }
}

void tst_WallSceneBuild::spreadBuildEndsAsBuildInOneGo_data()
{
    QTest::addColumn<int>("fromLayout");
    QTest::addColumn<int>("toLayout");
    QTest::addColumn<int>("toFirstId");     // the second scene's first window id

    QTest::newRow("same windows, split 16 ways") << int(VLAYOUT_4) << int(VLAYOUT_16) << 1;
    QTest::newRow("same windows, back to four") << int(VLAYOUT_36) << int(VLAYOUT_4) << 1;
    QTest::newRow("same windows, same split") << int(VLAYOUT_16) << int(VLAYOUT_16) << 1;
    QTest::newRow("other windows") << int(VLAYOUT_4) << int(VLAYOUT_16) << 20;
    QTest::newRow("some of the windows") << int(VLAYOUT_16) << int(VLAYOUT_9) << 5;
}

void tst_WallSceneBuild::spreadBuildEndsAsBuildInOneGo()
{
    QFETCH(int, fromLayout);
    QFETCH(int, toLayout);
    QFETCH(int, toFirstId);

    CVideoWallScene oFrom = GridScene(fromLayout, 2);
    // Other cameras in the second scene.
    CVideoWallScene oTo = GridScene(toLayout, 3, toFirstId);
    for (CVideoWallSceneWndBean& oWnd : oTo.m_lstWnd)
        oWnd.m_mapSubWnd[0].lChnId = wall_test::DemoCamera(5);

    // Spread over the turns of the event loop, then in one go, then a
    // canvas that shows the second scene from the start.
    auto pSpread = MakeCanvas(RXC_WALL, false);
    pSpread->SetScene(oFrom);
    QVERIFY(WaitBuilt(pSpread.get()));
    CVideoWallScene oCopy = oTo;
    pSpread->SetScene(oCopy);
    QVERIFY(WaitBuilt(pSpread.get()));

    auto pAtOnce = MakeCanvas(RXC_WALL, false);
    oCopy = oFrom;
    pAtOnce->SetScene(oCopy);
    pAtOnce->FinishBuild();
    oCopy = oTo;
    pAtOnce->SetScene(oCopy);
    pAtOnce->FinishBuild();
    QVERIFY(!pAtOnce->IsBuilding());

    auto pFresh = MakeCanvas(RXC_WALL, false);
    oCopy = oTo;
    pFresh->SetScene(oCopy);
    pFresh->FinishBuild();

    // Layouts and paint requests settle alike.
    QCoreApplication::processEvents();
    const QStringList lstSpread = Snapshot(pSpread.get());
    QCOMPARE(lstSpread, Snapshot(pAtOnce.get()));
    QCOMPARE(lstSpread, Snapshot(pFresh.get()));
    QVERIFY(!lstSpread.join(QLatin1Char('\n')).contains(QLatin1String("pending 1")));
    QVERIFY(!lstSpread.join(QLatin1Char('\n')).contains(QLatin1String("mouse 0")));
}

void tst_WallSceneBuild::newSceneDuringBuildTakesOver()
{
    auto pCanvas = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oFirst = GridScene(VLAYOUT_4, 2);
    pCanvas->SetScene(oFirst);
    CVideoWallScene oBig = GridScene(VLAYOUT_36, 2);
    pCanvas->SetScene(oBig);
    QVERIFY(pCanvas->IsBuilding());
    QPointer<WallScreen> pLast = pCanvas->GetScreenList().last();
    QVERIFY(pLast->ArePanesPending());

    // One turn of the build, then a scene of the first five windows only,
    // split nine ways.
    QTest::qWait(0); // one turn of the event loop
    CVideoWallScene oThird = GridScene(VLAYOUT_9, 1, 1, 5);
    CVideoWallScene oCopy = oThird;
    pCanvas->SetScene(oCopy);
    // The windows the third scene has not are gone with their pending panes.
    QVERIFY(!pLast);
    QCOMPARE(pCanvas->GetScreenList().size(), 5);
    QVERIFY(WaitBuilt(pCanvas.get()));

    auto pDirect = MakeCanvas(RXC_WALL, false);
    oCopy = oThird;
    pDirect->SetScene(oCopy);
    pDirect->FinishBuild();
    QCoreApplication::processEvents();
    QCOMPARE(Snapshot(pCanvas.get()), Snapshot(pDirect.get()));
    // No turn is left over.
    test_wait::StaysStill(20);
    QCOMPARE(Snapshot(pCanvas.get()), Snapshot(pDirect.get()));
}

void tst_WallSceneBuild::canvasGoesDuringBuild()
{
    auto pCanvas = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oBig = GridScene(VLAYOUT_36, 2);
    pCanvas->SetScene(oBig);
    QVERIFY(pCanvas->IsBuilding());
    QPointer<WallScreen> pLast = pCanvas->GetScreenList().last();
    pCanvas.reset();
    QVERIFY(!pLast);
    // The next turn finds nothing to build.
    test_wait::StaysStill(20);

    // Clearing the windows ends the build as well.
    pCanvas = MakeCanvas(RXC_WALL, false);
    oBig = GridScene(VLAYOUT_36, 2);
    pCanvas->SetScene(oBig);
    QVERIFY(pCanvas->IsBuilding());
    pCanvas->ClearWndPanes();
    QVERIFY(!pCanvas->IsBuilding());
    QVERIFY(pCanvas->GetScreenList().isEmpty());
    test_wait::StaysStill(20);
}

void tst_WallSceneBuild::pendingPanesBuiltWhenReached_data()
{
    QTest::addColumn<QString>("reach");

    QTest::newRow("pane list") << QStringLiteral("list");
    QTest::newRow("selection") << QStringLiteral("select");
    QTest::newRow("sub-window update") << QStringLiteral("update");
    QTest::newRow("pane styles") << QStringLiteral("style");
    QTest::newRow("mouse press") << QStringLiteral("press");
    QTest::newRow("double click") << QStringLiteral("dblclick");
}

void tst_WallSceneBuild::pendingPanesBuiltWhenReached()
{
    QFETCH(QString, reach);

    auto pCanvas = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oFirst = GridScene(VLAYOUT_4, 2);
    pCanvas->SetScene(oFirst);
    pCanvas->FinishBuild();
    CVideoWallScene oBig = GridScene(VLAYOUT_16, 3);
    pCanvas->SetScene(oBig);
    WallScreen* pScreen = pCanvas->GetScreenList().last();
    QVERIFY(pScreen->ArePanesPending());

    // Pending: the old panes show what they showed and let the pointer
    // through; the window takes drags; its record is the new scene's.
    const QList<WallPane*> lstOld = pScreen->findChildren<WallPane*>();
    QCOMPARE(lstOld.size(), 4);
    for (WallPane* pPane : lstOld) {
        QVERIFY(pPane->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(pPane->GetSubWndInfo().nSubWndId < 2, pPane->GetSubWndInfo().lChnId > 0);
    }
    QVERIFY(pScreen->acceptDrops());
    // One sub-window record per pane to be, as the built panes give them.
    const CVideoWallSceneWndBean oRecord = *pScreen->CollectWndBean();
    QCOMPARE(oRecord.m_nLayout, int(VLAYOUT_16));
    QCOMPARE(int(oRecord.m_mapSubWnd.size()), 16);
    for (const auto& oSub : oRecord.m_mapSubWnd) {
        QCOMPARE(oSub.second.nSubWndId, oSub.first);
        QCOMPARE(oSub.second.lChnId > 0, oSub.first < 3);
    }
    QVERIFY(pScreen->ArePanesPending());

    if (reach == QLatin1String("list")) {
        QCOMPARE(pScreen->GetPaneList().size(), 16);
    } else if (reach == QLatin1String("select")) {
        pScreen->SetSelected(true);
        QVERIFY(pScreen->GetSelPane());
        QCOMPARE(pScreen->GetSelPane()->GetSubWndIndex(), 0);
    } else if (reach == QLatin1String("update")) {
        CVideoWallSceneSubWndInfo oSub;
        oSub.nSubWndId = 12;
        oSub.lChnId = wall_test::DemoCamera(2);
        oSub.nPlayType = WALL_PLAY_LIVE;
        pScreen->UpdateSubWnd(&oSub, 0);
    } else if (reach == QLatin1String("style")) {
        pScreen->StylePanes(true);
    } else {
        const QPoint ptCentre = pScreen->rect().center();
        if (reach == QLatin1String("press"))
            QTest::mousePress(pScreen, Qt::LeftButton, Qt::NoModifier, ptCentre);
        else
            QTest::mouseDClick(pScreen, Qt::LeftButton, Qt::NoModifier, ptCentre);
        QTest::mouseRelease(pScreen, Qt::LeftButton, Qt::NoModifier, ptCentre);
    }

    QVERIFY(!pScreen->ArePanesPending());
    QVERIFY(!pScreen->acceptDrops());
    const QList<WallPane*> lstPane = pScreen->findChildren<WallPane*>();
    QCOMPARE(lstPane.size(), 16);
    for (WallPane* pPane : lstPane) {
        QVERIFY(!pPane->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!pPane->isHidden());
    }
    const QList<WallPane*>& lstOrdered = pScreen->GetPaneList();
    QCOMPARE(lstOrdered.at(2)->GetSubWndInfo().lChnId, oRecord.m_mapSubWnd.at(2).lChnId);
    const CVideoWallSceneWndBean oBuilt = *pScreen->CollectWndBean();
    QCOMPARE(int(oBuilt.m_mapSubWnd.size()), 16);
    if (reach != QLatin1String("update") && reach != QLatin1String("style")) {
        for (const auto& oSub : oBuilt.m_mapSubWnd)
            QCOMPARE(oSub.second.lChnId, oRecord.m_mapSubWnd.at(oSub.first).lChnId);
    }
    if (reach == QLatin1String("update"))
        QCOMPARE(lstOrdered.at(12)->GetSubWndInfo().lChnId, wall_test::DemoCamera(2));
    else
        QCOMPARE(lstOrdered.at(12)->GetSubWndInfo().lChnId, CHN_ID(0));
    // The build goes on with the other windows.
    QVERIFY(WaitBuilt(pCanvas.get()));
}

void tst_WallSceneBuild::raiseInOrder_data()
{
    QTest::addColumn<QList<int>>("order");      // the widgets to raise, by creation index
    QTest::addColumn<QList<int>>("expected");   // the stacking afterwards, bottom to top
    QTest::addColumn<bool>("native");           // the last widget has a native window
    QTest::addColumn<bool>("repainted");        // the widgets are painted again

    QTest::newRow("on top in order") << QList<int>{1, 2, 3} << QList<int>{0, 1, 2, 3} << false << false;
    QTest::newRow("on top out of order") << QList<int>{2, 1, 3} << QList<int>{0, 2, 1, 3} << false << true;
    QTest::newRow("another above them") << QList<int>{0, 1, 2} << QList<int>{3, 0, 1, 2} << false << true;
    QTest::newRow("the top one") << QList<int>{3} << QList<int>{0, 1, 2, 3} << false << false;
    QTest::newRow("a lower one") << QList<int>{1} << QList<int>{0, 2, 3, 1} << false << true;
    QTest::newRow("native, in order") << QList<int>{2, 3} << QList<int>{0, 1, 2, 3} << true << false;
}

namespace {

// Counts paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int nPaints = 0;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++nPaints;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

} // namespace

void tst_WallSceneBuild::raiseInOrder()
{
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, expected);
    QFETCH(bool, native);
    QFETCH(bool, repainted);

    QWidget oParent;
    oParent.resize(200, 200);
    QList<QWidget*> lstChild;
    for (int i = 0; i < 4; ++i) {
        auto* pChild = new QWidget(&oParent);
        pChild->setGeometry(10 * i, 10 * i, 50, 50);
        pChild->setAutoFillBackground(true);
        lstChild << pChild;
    }
    // A timer among the children does not count.
    new QTimer(&oParent);
    if (native)
        lstChild.last()->winId();
    oParent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oParent));
    QCoreApplication::processEvents();

    PaintCounter oCounter;
    for (QWidget* pChild : qAsConst(lstChild))
        pChild->installEventFilter(&oCounter);
    QList<QWidget*> lstRaise;
    for (int n : qAsConst(order))
        lstRaise << lstChild.at(n);
    WallPaneBase::RaiseInOrder(lstRaise);
    QList<int> lstStack;
    for (const QObject* pObj : oParent.children()) {
        if (pObj->isWidgetType())
            lstStack << lstChild.indexOf(static_cast<QWidget*>(const_cast<QObject*>(pObj)));
    }
    QCOMPARE(lstStack, expected);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (!native)
        QCOMPARE(oCounter.nPaints > 0, repainted);
    WallPaneBase::RaiseInOrder({});
}

void tst_WallSceneBuild::raiseInOrderRepaintsWhatMoves_data()
{
    QTest::addColumn<QList<int>>("order");      // the widgets to raise, by creation index
    QTest::addColumn<int>("hidden");            // a hidden widget, -1 none
    QTest::addColumn<bool>("pastHidden");       // hidden widgets above the list do not count
    QTest::addColumn<QList<int>>("expected");   // the stacking afterwards, bottom to top
    QTest::addColumn<QList<int>>("painted");    // the widgets painted again

    QTest::newRow("the first two in place, the last below them")
        << QList<int>{2, 3, 0} << -1 << false << QList<int>{1, 2, 3, 0} << QList<int>{0};
    QTest::newRow("a hidden one above them") << QList<int>{0, 1, 2} << 3 << false << QList<int>{3, 0, 1, 2}
                                             << QList<int>{0, 1, 2};
    QTest::newRow("a hidden one above them, passed")
        << QList<int>{0, 1, 2} << 3 << true << QList<int>{0, 1, 2, 3} << QList<int>{};
    QTest::newRow("a hidden one among them, passed")
        << QList<int>{0, 1, 3} << 2 << true << QList<int>{0, 1, 2, 3} << QList<int>{};
}

void tst_WallSceneBuild::raiseInOrderRepaintsWhatMoves()
{
    QFETCH(QList<int>, order);
    QFETCH(int, hidden);
    QFETCH(bool, pastHidden);
    QFETCH(QList<int>, expected);
    QFETCH(QList<int>, painted);

    // Overlapping opaque children: a raise repaints only what it uncovers.
    QWidget oParent;
    oParent.resize(200, 200);
    QList<QWidget*> lstChild;
    for (int i = 0; i < 4; ++i) {
        auto* pChild = new QWidget(&oParent);
        pChild->setGeometry(10 * i, 10 * i, 50, 50);
        pChild->setAutoFillBackground(true);
        lstChild << pChild;
    }
    if (hidden >= 0)
        lstChild.at(hidden)->hide();
    oParent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oParent));
    QCoreApplication::processEvents();

    std::vector<std::unique_ptr<PaintCounter>> vecCounter;
    for (QWidget* pChild : qAsConst(lstChild)) {
        vecCounter.emplace_back(new PaintCounter);
        pChild->installEventFilter(vecCounter.back().get());
    }
    QList<QWidget*> lstRaise;
    for (int n : qAsConst(order))
        lstRaise << lstChild.at(n);
    WallPaneBase::RaiseInOrder(lstRaise, pastHidden);
    QList<int> lstStack;
    for (const QObject* pObj : oParent.children()) {
        if (pObj->isWidgetType())
            lstStack << lstChild.indexOf(static_cast<QWidget*>(const_cast<QObject*>(pObj)));
    }
    QCOMPARE(lstStack, expected);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QList<int> lstPainted;
    for (int i = 0; i < lstChild.size(); ++i) {
        if (vecCounter.at(size_t(i))->nPaints > 0)
            lstPainted << i;
    }
    QCOMPARE(lstPainted, painted);
}

namespace {

// Counts the paint events of every widget on the canvas (the canvas itself
// paints beneath each of them).
class SubtreePaints : public QObject
{
public:
    explicit SubtreePaints(QWidget* pRoot)
        : m_pRoot(pRoot)
    {
        qApp->installEventFilter(this);
    }
    ~SubtreePaints() override { qApp->removeEventFilter(this); }
    std::map<QObject*, int> mapPaints;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && pWatched->isWidgetType()) {
            auto* pWidget = static_cast<QWidget*>(pWatched);
            if (pWidget != m_pRoot && m_pRoot->isAncestorOf(pWidget))
                ++mapPaints[pWatched];
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QWidget* m_pRoot;
};

} // namespace

void tst_WallSceneBuild::sceneSwitchPaintsEachWidgetOnce_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("most");

    // A kept window's panes may paint as it takes the record and again
    // when they are built on a later turn.
    QTest::newRow("the same windows, other cameras") << int(VLAYOUT_16) << int(VLAYOUT_16) << 1 << 2;
    QTest::newRow("other windows, split nine ways") << int(VLAYOUT_4) << int(VLAYOUT_9) << 100 << 1;
}

void tst_WallSceneBuild::sceneSwitchPaintsEachWidgetOnce()
{
    QFETCH(int, first);
    QFETCH(int, layout);
    QFETCH(int, firstId);
    QFETCH(int, most);

    auto pCanvas = MakeCanvas(RXC_WALL, false);
    pCanvas->show();
    QVERIFY(QTest::qWaitForWindowExposed(pCanvas.get()));
    CVideoWallScene oFirst = GridScene(first, 2);
    pCanvas->SetScene(oFirst);
    QVERIFY(WaitBuilt(pCanvas.get()));
    QCoreApplication::processEvents();

    // Spread over several turns: the old panes are not repainted before
    // the new ones.
    CVideoWallScene oNext = GridScene(layout, 2, firstId);
    for (CVideoWallSceneWndBean& oWnd : oNext.m_lstWnd) {
        for (auto& oEntry : oWnd.m_mapSubWnd)
            oEntry.second.lChnId = wall_test::DemoCamera(1 + (oWnd.m_nWndNo + oEntry.first + 1) % 4);
    }
    SubtreePaints oPaints(pCanvas.get());
    pCanvas->SetScene(oNext);
    QVERIFY(WaitBuilt(pCanvas.get()));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QVERIFY(!oPaints.mapPaints.empty());
    int nPanes = 0;
    for (const auto& oEntry : oPaints.mapPaints) {
        nPanes += qobject_cast<WallPane*>(oEntry.first) ? 1 : 0;
        QVERIFY2(oEntry.second <= most, oEntry.first->metaObject()->className());
    }
    QVERIFY(nPanes >= int(oNext.m_lstWnd.size()));
}

void tst_WallSceneBuild::audioOutLeavesPanesPending_data()
{
    QTest::addColumn<int>("windowIndex");   // the window of the output (in scene order)
    QTest::addColumn<int>("subWnd");        // its sub-window; -1: another window's
    QTest::addColumn<int>("otherWnd");      // > 0: the output is on this window id

    QTest::newRow("playing sub-window") << 8 << 1 << 0;
    QTest::newRow("sub-window without a record") << 8 << 7 << 0;
    QTest::newRow("first sub-window") << 7 << 0 << 0;
    QTest::newRow("a window not on the canvas") << 8 << 1 << 500;
}

void tst_WallSceneBuild::audioOutLeavesPanesPending()
{
    QFETCH(int, windowIndex);
    QFETCH(int, subWnd);
    QFETCH(int, otherWnd);

    // Two playing sub-windows of nine: the rest have no record.
    CVideoWallScene oScene = GridScene(VLAYOUT_9, 2);
    for (CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd)
        oWnd.m_mapSubWnd[0].oAudioOut.lChnId = 77;

    auto pSpread = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oCopy = oScene;
    pSpread->SetScene(oCopy);
    WallScreen* pScreen = pSpread->GetScreenList().at(windowIndex);
    QVERIFY(pScreen->ArePanesPending());

    CVideoWallAudioOut oOut;
    oOut.lWallId = RXC_WALL;
    oOut.nWndId = otherWnd > 0 ? otherWnd : pScreen->GetWndId();
    oOut.nSubWndId = subWnd;
    oOut.oAudioOut.lChnId = 42;
    oOut.oAudioOut.nVolume = 60;
    pScreen->SetAudioOut(oOut);
    QVERIFY(pScreen->ArePanesPending());
    QCOMPARE(pScreen->findChildren<WallPane*>().size(), 0);

    // The same output on the window built at once.
    auto pAtOnce = MakeCanvas(RXC_WALL, false);
    oCopy = oScene;
    pAtOnce->SetScene(oCopy);
    pAtOnce->FinishBuild();
    WallScreen* pBuilt = pAtOnce->GetScreenList().at(windowIndex);
    pBuilt->SetAudioOut(oOut);

    QCOMPARE(*pScreen->CollectWndBean(), *pBuilt->CollectWndBean());
    QVERIFY(WaitBuilt(pSpread.get()));
    QVERIFY(!pScreen->ArePanesPending());
    QCOMPARE(*pScreen->CollectWndBean(), *pBuilt->CollectWndBean());
    const QList<WallPane*>& lstPane = pScreen->GetPaneList();
    QCOMPARE(lstPane.size(), WallScreen::PaneCountOf(VLAYOUT_9));
    for (WallPane* pPane : lstPane) {
        const bool bOut = otherWnd == 0 && pPane->GetSubWndIndex() == subWnd;
        QCOMPARE(pPane->GetSubWndInfo().oAudioOut, bOut ? oOut.oAudioOut : CAudioOutInfo());
    }
    QCoreApplication::processEvents();
    QCOMPARE(Snapshot(pSpread.get()), Snapshot(pAtOnce.get()));
}

void tst_WallSceneBuild::manyWindowsShownOverTurns_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("spread");

    QTest::newRow("64 windows: at once") << 64 << false;
    QTest::newRow("100 windows: over turns") << 100 << true;
}

void tst_WallSceneBuild::manyWindowsShownOverTurns()
{
    QFETCH(int, windows);
    QFETCH(bool, spread);

    // Single windows over the 3 x 3 wall's screens, again and again.
    const CVideoWallScene oScene = GridScene(VLAYOUT_1, 0, 1, windows);
    auto pCanvas = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oCopy = oScene;
    pCanvas->SetScene(oCopy);
    pCanvas->FinishBuild();
    QCOMPARE(pCanvas->GetScreenList().size(), windows);
    auto countOf = [&pCanvas](bool bVisible) {
        int n = 0;
        for (WallScreen* pScreen : pCanvas->GetScreenList())
            n += (bVisible ? pScreen->isVisible() : !pScreen->isHidden()) ? 1 : 0;
        return n;
    };
    QCOMPARE(countOf(true), windows);
    const QStringList lstShown = Snapshot(pCanvas.get());

    pCanvas->hide();
    QCOMPARE(countOf(false), spread ? 64 : windows);
    QCOMPARE(pCanvas->IsBuilding(), spread);
    pCanvas->show();
    // The first ones with the canvas, the rest on the following turns.
    QCOMPARE(countOf(true), spread ? 64 : windows);
    QCOMPARE(pCanvas->IsBuilding(), spread);
    QVERIFY(WaitBuilt(pCanvas.get()));
    QCOMPARE(countOf(true), windows);
    QCOMPARE(Snapshot(pCanvas.get()), lstShown);

    // All at once when asked for, or for a new scene; none for the LED tab,
    // and all again when it is left.
    pCanvas->hide();
    pCanvas->show();
    pCanvas->FinishBuild();
    QCOMPARE(countOf(true), windows);
    pCanvas->hide();
    pCanvas->show();
    oCopy = oScene;
    pCanvas->SetScene(oCopy);
    QCOMPARE(countOf(true), windows);
    pCanvas->hide();
    pCanvas->show();
    pCanvas->SetShowType(1);
    QVERIFY(!pCanvas->IsBuilding());
    QCOMPARE(countOf(false), 0);
    test_wait::StaysStill(20);
    QCOMPARE(countOf(false), 0);
    pCanvas->SetShowType(0);
    QCOMPARE(countOf(true), windows);
    QVERIFY(!pCanvas->IsBuilding());
}

void tst_WallSceneBuild::audioOutChangedDuringBuild()
{
    // The wall's own windows, split 16 ways: built over several turns.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    QCOMPARE(pSvc->VideoWallGetWall(RXC_WALL, oWall), 0);
    CVideoWallScene oScene;
    QCOMPARE(pSvc->VideoWallGetCurScene(RXC_WALL, oWall.GetType(), oScene), 0);
    QVERIFY(oScene.m_lstWnd.size() >= 3);
    for (CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd)
        oWnd.m_nLayout = VLAYOUT_16;
    // The wall has an output already (the first window's, to port 1).
    CAudioOutInfo oFirst;
    oFirst.lChnId = 1;
    oFirst.nVolume = 50;
    QCOMPARE(pSvc->VideoWallSetSubWndAudioOut(RXC_WALL, oScene.m_lstWnd.front().m_nWndId, 0, oFirst), 0);
    auto pSpread = MakeCanvas(RXC_WALL, false);
    CVideoWallScene oCopy = oScene;
    pSpread->SetScene(oCopy);
    WallScreen* pLast = pSpread->GetScreenList().last();
    QVERIFY(pLast->ArePanesPending());

    // The service sends the last window's sound to port 3 and the canvas
    // hears of it before that window is built.
    CAudioOutInfo oOut;
    oOut.lChnId = 3;
    oOut.nVolume = 50;
    QCOMPARE(pSvc->VideoWallSetSubWndAudioOut(RXC_WALL, pLast->GetWndId(), 0, oOut), 0);
    pSpread->UpdateAudioOut();
    QVERIFY(WaitBuilt(pSpread.get()));

    auto pAtOnce = MakeCanvas(RXC_WALL, false);
    oCopy = oScene;
    pAtOnce->SetScene(oCopy);
    pAtOnce->FinishBuild();
    pAtOnce->UpdateAudioOut();
    WallScreen* pBuilt = pAtOnce->GetScreenList().last();
    QCOMPARE(pLast->GetPaneList().first()->GetSubWndInfo().oAudioOut.lChnId, qint64(3));
    QCOMPARE(*pLast->CollectWndBean(), *pBuilt->CollectWndBean());
}

QTEST_MAIN(tst_WallSceneBuild)
#include "tst_wall_scene_build.moc"
