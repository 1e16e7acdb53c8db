// The wall canvas of the demo RXC wall in a real X server, worked with the
// mouse as an operator would: a right-drag over free screens opens a window,
// a drag of its body moves it, its bottom-right corner resizes it, the
// window's menu sends it to the bottom and raises it again, maximises and
// restores it and locks it, a split makes it four sub-windows, and the title
// bar's close button closes it; moves too small to count or refused by the
// service leave the window where the service keeps it. After every step the
// service's windows and the canvas (its panes and the records it hands out)
// must agree. With
// WC_SHOT_DIR set it saves wall_overlap.png (overlapping windows, the raised
// one on top) and wall_split.png (a four-way window with a live camera in
// its selected sub-window).
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x1024x24" tst_wall_edit_xvfb

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/wall_screenstatus.h"
#include "video/video_types.h"

#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/video/video_testseam.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const WALL_ID LARGE_WALL = 2;       // 3 x 3 RXC wall: windows 1 (screens 1, 2, 4, 5), 2 (6), 3 (9)
const double UNIT = WALL_POS_UNITS; // one screen in position units
const double WALL_SIZE = 3 * UNIT;

// Where the window goes in each step (position units).
const QRectF OPENED(0, 2 * UNIT, 2 * UNIT, UNIT);                  // screens 7 and 8
const QPointF MOVED_TO(UNIT / 2, UNIT / 2);                        // across windows 1 and 2
const QPointF RESIZED_TO(2.75 * UNIT, 1.75 * UNIT);               // new bottom-right corner

QString RectText(const QRectF& rc)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height());
}

bool Near(double a, double b, double dTolerance)
{
    return std::fabs(a - b) <= dTolerance;
}

// The whole screens an area touches (its edges pulled out to screen edges).
QRectF CoveredScreens(const QRectF& rc)
{
    const double dLeft = std::floor((rc.left() + 1) / UNIT) * UNIT;
    const double dTop = std::floor((rc.top() + 1) / UNIT) * UNIT;
    const double dRight = (std::floor((rc.right() - 1) / UNIT) + 1) * UNIT;
    const double dBottom = (std::floor((rc.bottom() - 1) / UNIT) + 1) * UNIT;
    return QRectF(QPointF(dLeft, dTop), QPointF(dRight, dBottom));
}

} // namespace

// Runs a checking helper and ends the test function when it failed.
#define CHECKED(call)                                                        \
    do {                                                                     \
        call;                                                                \
        if (QTest::currentTestFailed())                                      \
            return;                                                          \
    } while (false)

class tst_WallEditXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rightDragOpensWindow();
    void bodyDragMovesWindow();
    void cornerDragResizesWindow();
    void smallOrRefusedMoveGoesBack();
    void menuSendsToBottomAndRaises();
    void fullMaximisesAndRestores();
    void splitIntoFour();
    void fullOnSplitWindowMaximisesSubWindow();
    void lockedWindowStaysPut();
    void closeButtonClosesWindow();

private:
    // The window whose pixels show at a canvas point; null over free wall.
    WallScreen* WindowAt(const QPoint& pt) const;
    QPoint Px(double dX, double dY) const;
    QRect PxRect(const QRectF& rcPos) const;
    CVideoWallSceneWndBean ServiceWnd(int nWndId, bool& bFound) const;
    // The close button of the window's title bar.
    static QPushButton* TitleClose(WallScreen* pScreen);
    // Mouse input as the X server delivers it: to the native window under
    // the pointer (the window's panes and their ancestors are native), and
    // while a button is held to the window where it went down. Points in
    // canvas pixels.
    QWidget* NativeAt(const QPoint& pt) const;
    void SendMouse(QWidget* pNative, QEvent::Type enType, Qt::MouseButton button, Qt::MouseButtons buttons,
                   const QPoint& pt);
    void Hover(const QPoint& pt);
    void Click(const QPoint& pt);
    // Presses, moves in steps and releases.
    void MouseDrag(Qt::MouseButton button, const QPoint& ptFrom, const QPoint& ptTo);
    // A point on one of the window's sub-windows where the window shows;
    // (-1, -1) when it is covered everywhere.
    QPoint ShownPoint(WallScreen* pScreen) const;
    // Right-clicks a sub-window of the window and clicks the menu entry
    // strEntry; the entries the menu offered (empty when none came up).
    QStringList ChooseFromMenu(WallScreen* pScreen, const QString& strEntry);
    // The service's windows, the canvas's records and its panes agree.
    void CheckWithService();
    // Panes are stacked by layer, and where windows overlap the one with the
    // highest service layer shows.
    void CheckStacking();
    void SaveShot(const QString& strFile);

    wall_test::DemoService m_oSvc;
    std::unique_ptr<QWidget> m_pPage;
    WallScene* m_pCanvas = nullptr;
    int m_nWndId = 0;           // the window the steps work on
    ulong m_ulMouseTime = 1000; // time stamps of the mouse events
    QPointer<WallScreen> m_pWnd;
};

void tst_WallEditXvfb::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    // As the client runs: native overlays make their ancestors native, not their siblings.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);

    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // A click raises nothing by itself: only layers decide the stacking.
    QCOMPARE(wall_test::SetSelWndOnTop(0), 0);

    m_pPage.reset(new QWidget);
    m_pPage->setWindowTitle(QStringLiteral("Wall editing"));
    auto* pLayout = new QVBoxLayout(m_pPage.get());
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCanvas = new WallScene(true, m_pPage.get());
    pLayout->addWidget(m_pCanvas);
    m_pPage->resize(1280, 800);
    m_pPage->move(0, 0);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage.get()));

    CRXCCapability oCap;
    QCOMPARE(wall_test::ShowWall(m_pCanvas, LARGE_WALL, oCap), 0);
    QVERIFY(oCap.IsRoaming());
    QVERIFY(oCap.bOverlap != 0);
    QCoreApplication::processEvents();

    QCOMPARE(m_pCanvas->GetScreenList().size(), 3);
    QVERIFY(m_pCanvas->GetDrawWidth() > 600);
    QVERIFY(m_pCanvas->GetDrawHeight() > 300);
    CHECKED(CheckWithService());
}

void tst_WallEditXvfb::cleanupTestCase()
{
    m_pPage.reset();
    m_oSvc.Stop();
}

// ---- helpers ------------------------------------------------------------------

WallScreen* tst_WallEditXvfb::WindowAt(const QPoint& pt) const
{
    QWidget* pWidget = m_pCanvas->childAt(pt);
    while (pWidget && pWidget != m_pCanvas) {
        if (auto* pScreen = qobject_cast<WallScreen*>(pWidget))
            return pScreen;
        pWidget = pWidget->parentWidget();
    }
    return nullptr;
}

QPushButton* tst_WallEditXvfb::TitleClose(WallScreen* pScreen)
{
    auto* pTitle = pScreen->findChild<WallScreenStatus*>(QString(), Qt::FindDirectChildrenOnly);
    return pTitle ? pTitle->GetCloseButton() : nullptr;
}

QPoint tst_WallEditXvfb::Px(double dX, double dY) const
{
    return m_pCanvas->PosToScreenPt(QPointF(dX, dY)).toPoint();
}

QRect tst_WallEditXvfb::PxRect(const QRectF& rcPos) const
{
    const QRectF rc = m_pCanvas->PosToScreenRect(rcPos);
    return QRect(qRound(rc.x()), qRound(rc.y()), qRound(rc.width()), qRound(rc.height()));
}

CVideoWallSceneWndBean tst_WallEditXvfb::ServiceWnd(int nWndId, bool& bFound) const
{
    bFound = false;
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(LARGE_WALL)) {
        if (oWnd.m_nWndId == nWndId) {
            bFound = true;
            return oWnd;
        }
    }
    return CVideoWallSceneWndBean();
}

QWidget* tst_WallEditXvfb::NativeAt(const QPoint& pt) const
{
    QWidget* pWidget = m_pCanvas->childAt(pt);
    if (!pWidget)
        pWidget = m_pCanvas;
    while (pWidget->parentWidget() && !pWidget->internalWinId())
        pWidget = pWidget->parentWidget();
    return pWidget;
}

void tst_WallEditXvfb::SendMouse(QWidget* pNative, QEvent::Type enType, Qt::MouseButton button,
                                 Qt::MouseButtons buttons, const QPoint& pt)
{
    QWindow* pWindow = pNative->windowHandle();
    QVERIFY(pWindow);
    const QPoint ptGlobal = m_pCanvas->mapToGlobal(pt);
    // Mapped through the widgets, which move at once: the native window's
    // own place follows the X server later, the later on a busy machine.
    qt_handleMouseEvent(pWindow, pNative->mapFromGlobal(ptGlobal), ptGlobal, buttons, button, enType,
                        Qt::NoModifier, int(++m_ulMouseTime));
    QCoreApplication::processEvents();
}

void tst_WallEditXvfb::Hover(const QPoint& pt)
{
    SendMouse(NativeAt(pt), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, pt);
}

void tst_WallEditXvfb::Click(const QPoint& pt)
{
    Hover(pt);
    QWidget* pNative = NativeAt(pt);
    SendMouse(pNative, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pt);
    SendMouse(pNative, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pt);
    m_ulMouseTime += 1000;  // no double click with the next press
}

void tst_WallEditXvfb::MouseDrag(Qt::MouseButton button, const QPoint& ptFrom, const QPoint& ptTo)
{
    Hover(ptFrom);
    QWidget* pNative = NativeAt(ptFrom);
    SendMouse(pNative, QEvent::MouseButtonPress, button, button, ptFrom);
    const int nSteps = 12;
    for (int i = 1; i <= nSteps; ++i)
        SendMouse(pNative, QEvent::MouseMove, Qt::NoButton, button, ptFrom + (ptTo - ptFrom) * i / nSteps);
    SendMouse(pNative, QEvent::MouseButtonRelease, button, Qt::NoButton, ptTo);
    m_ulMouseTime += 1000;
}

QPoint tst_WallEditXvfb::ShownPoint(WallScreen* pScreen) const
{
    // A press selects the sub-window under it: prefer the selected one, so
    // that a menu opened here acts on what the step selected.
    QList<WallPane*> lstPanes = pScreen->GetPaneList();
    if (WallPane* pSel = pScreen->GetSelPane()) {
        lstPanes.removeAll(pSel);
        lstPanes.prepend(pSel);
    }
    for (WallPane* pPane : lstPanes) {
        if (!pPane->isVisible())
            continue;
        const QRect rc(pPane->mapTo(m_pCanvas, QPoint(0, 0)), pPane->size());
        for (int iy = 1; iy < 4; ++iy) {
            for (int ix = 1; ix < 4; ++ix) {
                const QPoint pt(rc.left() + rc.width() * ix / 4, rc.top() + rc.height() * iy / 4);
                QWidget* pAt = m_pCanvas->childAt(pt);
                while (pAt && pAt != pPane)
                    pAt = pAt->parentWidget();
                if (pAt == pPane && WindowAt(pt) == pScreen)
                    return pt;
            }
        }
    }
    return QPoint(-1, -1);
}

QStringList tst_WallEditXvfb::ChooseFromMenu(WallScreen* pScreen, const QString& strEntry)
{
    const QPoint pt = ShownPoint(pScreen);
    if (pt.x() < 0)
        return QStringList();

    // The menu runs its own loop: pick the entry from inside it, with the
    // pointer, as the operator does.
    QStringList lstTexts;
    QTimer oPoll;
    oPoll.setInterval(10);
    connect(&oPoll, &QTimer::timeout, this, [&]() {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu || !pMenu->isVisible() || !pMenu->windowHandle())
            return;
        oPoll.stop();
        QAction* pChosen = nullptr;
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->isSeparator())
                continue;
            lstTexts << pAction->text();
            if (pAction->text() == strEntry && pAction->isEnabled() && pAction->isVisible())
                pChosen = pAction;
        }
        QWindow* pWindow = pMenu->windowHandle();
        // The right button comes up over the menu.
        qt_handleMouseEvent(pWindow, pWindow->mapFromGlobal(m_pCanvas->mapToGlobal(pt)), m_pCanvas->mapToGlobal(pt),
                            Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                            int(++m_ulMouseTime));
        m_ulMouseTime += 1000;
        if (!pChosen) {
            pMenu->close();
            return;
        }
        const QPoint ptEntry = pMenu->actionGeometry(pChosen).center();
        const QPoint ptGlobal = pMenu->mapToGlobal(ptEntry);
        qt_handleMouseEvent(pWindow, ptEntry, ptGlobal, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                            int(++m_ulMouseTime));
        qt_handleMouseEvent(pWindow, ptEntry, ptGlobal, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, int(++m_ulMouseTime));
        qt_handleMouseEvent(pWindow, ptEntry, ptGlobal, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, int(++m_ulMouseTime));
        m_ulMouseTime += 1000;
        // A menu the click did not close must not hold the test.
        QTimer::singleShot(2000, pMenu, [pMenu]() { pMenu->close(); });
    });
    oPoll.start();
    Hover(pt);
    // On X11 the menu comes up with the press.
    SendMouse(NativeAt(pt), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, pt);
    oPoll.stop();
    if (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    QCoreApplication::processEvents();
    return lstTexts;
}

void tst_WallEditXvfb::CheckWithService()
{
    const std::list<CVideoWallSceneWndBean> lstService = wall_test::ServiceWnds(LARGE_WALL);
    QVERIFY(!lstService.empty());
    const CVideoWallScene& oScene = m_pCanvas->GetCurScene();
    QCOMPARE(int(oScene.m_lstWnd.size()), int(lstService.size()));
    QCOMPARE(m_pCanvas->GetScreenList().size(), int(lstService.size()));

    for (const CVideoWallSceneWndBean& oSvc : lstService) {
        const CVideoWallSceneWndBean* pShown = nullptr;
        for (const CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd) {
            if (oWnd.m_nWndId == oSvc.m_nWndId)
                pShown = &oWnd;
        }
        QVERIFY2(pShown, qPrintable(QStringLiteral("window %1 of the service is not on the canvas").arg(oSvc.m_nWndId)));
        const QString strWnd = QStringLiteral("window %1").arg(oSvc.m_nWndId);
        QVERIFY2(pShown->m_rcWnd == oSvc.m_rcWnd,
                 qPrintable(strWnd + QStringLiteral(": canvas area %1, service area %2")
                                         .arg(RectText(pShown->m_rcWnd), RectText(oSvc.m_rcWnd))));
        QCOMPARE(pShown->m_nLayer, oSvc.m_nLayer);
        QCOMPARE(pShown->m_nLayout, oSvc.m_nLayout);
        QCOMPARE(pShown->m_nLocked, oSvc.m_nLocked);
        QCOMPARE(pShown->m_nMaxState, oSvc.m_nMaxState);
        QCOMPARE(pShown->m_nWndNo, oSvc.m_nWndNo);
        for (const auto& oSub : oSvc.m_mapSubWnd) {
            const auto it = pShown->m_mapSubWnd.find(oSub.first);
            QVERIFY2(it != pShown->m_mapSubWnd.end(),
                     qPrintable(strWnd + QStringLiteral(": no sub-window %1 on the canvas").arg(oSub.first)));
            QCOMPARE(it->second.lChnId, oSub.second.lChnId);
            QCOMPARE(it->second.nPlayType, oSub.second.nPlayType);
        }

        // The pane lies where the record says, widened when maximised.
        WallScreen* pScreen = wall_test::PaneOf(m_pCanvas, oSvc.m_nWndId);
        QVERIFY(pScreen);
        QVERIFY2(pScreen->isVisible(), qPrintable(strWnd + QStringLiteral(" is hidden")));
        QRectF rcShown = oSvc.m_rcWnd;
        if (oSvc.m_nMaxState == WALL_MAX_SCREENS)
            rcShown = CoveredScreens(oSvc.m_rcWnd);
        else if (oSvc.m_nMaxState == WALL_MAX_WALL)
            rcShown = QRectF(0, 0, WALL_SIZE, WALL_SIZE);
        const QRect rcExpected = PxRect(rcShown);
        const QRect rcPane = pScreen->geometry();
        const bool bPlaced = qAbs(rcPane.left() - rcExpected.left()) <= 1 && qAbs(rcPane.top() - rcExpected.top()) <= 1
                             && qAbs(rcPane.width() - rcExpected.width()) <= 1
                             && qAbs(rcPane.height() - rcExpected.height()) <= 1;
        QVERIFY2(bPlaced, qPrintable(strWnd + QStringLiteral(": pane at %1,%2 %3x%4, expected %5,%6 %7x%8")
                                                  .arg(rcPane.x()).arg(rcPane.y()).arg(rcPane.width())
                                                  .arg(rcPane.height()).arg(rcExpected.x()).arg(rcExpected.y())
                                                  .arg(rcExpected.width()).arg(rcExpected.height())));
        // Every sub-window shows, or the maximised one alone.
        QList<int> lstShown;
        for (WallPane* pPane : pScreen->GetPaneList()) {
            if (pPane->isVisibleTo(pScreen))
                lstShown << pPane->GetSubWndIndex();
        }
        if (oSvc.m_nMaxState == WALL_MAX_SUB_WND)
            QCOMPARE(lstShown, QList<int>({oSvc.m_nSplitIndex}));
        else
            QCOMPARE(lstShown.size(),
                     CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(oSvc.m_nLayout)));
    }
}

void tst_WallEditXvfb::CheckStacking()
{
    const QList<WallScreen*>& lstScreen = m_pCanvas->GetScreenList();
    const QObjectList& lstChild = m_pCanvas->children();
    for (int i = 1; i < lstScreen.size(); ++i) {
        QVERIFY(lstScreen.at(i - 1)->GetLayer() <= lstScreen.at(i)->GetLayer());
        QVERIFY2(lstChild.indexOf(lstScreen.at(i - 1)) < lstChild.indexOf(lstScreen.at(i)),
                 qPrintable(QStringLiteral("window %1 (layer %2) lies above window %3 (layer %4)")
                                .arg(lstScreen.at(i - 1)->GetWndId()).arg(lstScreen.at(i - 1)->GetLayer())
                                .arg(lstScreen.at(i)->GetWndId()).arg(lstScreen.at(i)->GetLayer())));
    }

    const std::list<CVideoWallSceneWndBean> lstService = wall_test::ServiceWnds(LARGE_WALL);
    auto layerOf = [&](int nWndId) {
        for (const CVideoWallSceneWndBean& oWnd : lstService) {
            if (oWnd.m_nWndId == nWndId)
                return oWnd.m_nLayer;
        }
        return -1;
    };
    int nOverlaps = 0;
    for (int i = 0; i < lstScreen.size(); ++i) {
        for (int j = i + 1; j < lstScreen.size(); ++j) {
            WallScreen* pA = lstScreen.at(i);
            WallScreen* pB = lstScreen.at(j);
            const QRect rcBoth = pA->geometry().intersected(pB->geometry());
            if (rcBoth.width() < 6 || rcBoth.height() < 6)
                continue;
            ++nOverlaps;
            const QPoint pt = rcBoth.center();
            WallScreen* pTop = nullptr;
            for (WallScreen* pScreen : lstScreen) {
                if (pScreen->geometry().contains(pt) && (!pTop || layerOf(pScreen->GetWndId()) > layerOf(pTop->GetWndId())))
                    pTop = pScreen;
            }
            WallScreen* pShown = WindowAt(pt);
            QVERIFY2(pShown == pTop,
                     qPrintable(QStringLiteral("at %1,%2 window %3 shows, the service's top layer is window %4")
                                    .arg(pt.x()).arg(pt.y()).arg(pShown ? pShown->GetWndId() : 0)
                                    .arg(pTop ? pTop->GetWndId() : 0)));
        }
    }
    QVERIFY2(nOverlaps > 0, "no windows overlap");
}

void tst_WallEditXvfb::SaveShot(const QString& strFile)
{
    if (qEnvironmentVariable("WC_SHOT_DIR").isEmpty())
        return;
    // The menus of the step are gone from the screen, and what the X server
    // shows has settled (two grabs alike).
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 2000);
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(pTop))
            QTRY_VERIFY_WITH_TIMEOUT(!pTop->isVisible(), 2000);
    }
    m_pPage->repaint();
    QImage oShot;
    QImage oLast;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50); // grabbed until two pictures agree: the picture settles
        oShot = m_pPage->screen()->grabWindow(m_pPage->winId()).toImage();
        if (i > 0 && oShot == oLast)
            break;
        oLast = oShot;
    }
    QVERIFY(!oShot.isNull());
    QVERIFY(shot_test::DistinctColours(oShot) > 8);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, strFile));
}

// ---- the steps, in order ---------------------------------------------------------

void tst_WallEditXvfb::rightDragOpensWindow()
{
    test_notices::Notices oNotices;
    const QPoint ptFrom = Px(OPENED.left() + 300, OPENED.top() + 400);
    const QPoint ptTo = Px(OPENED.right() - 300, OPENED.bottom() - 400);

    // Shorter than the start-drag distance: nothing opens.
    MouseDrag(Qt::RightButton, ptFrom, ptFrom + QPoint(QApplication::startDragDistance() / 3, 0));
    QCOMPARE(int(wall_test::ServiceWnds(LARGE_WALL).size()), 3);
    QCOMPARE(m_pCanvas->GetScreenList().size(), 3);

    // While the right button is held the canvas shows the cross cursor and a
    // black band from the press point to the pointer.
    const QPoint ptInBand = ptFrom + QPoint(12, 12);
    QCOMPARE(shot_test::ScreenOf(m_pCanvas).pixel(ptInBand) & 0xffffff, QRgb(0x202020));
    Hover(ptFrom);
    // Nothing of the canvas lies there: the press reaches the native window
    // holding the canvas (the canvas's own when it has one), and the canvas.
    QVERIFY(!m_pCanvas->childAt(ptFrom));
    QWidget* pNative = NativeAt(ptFrom);
    QCOMPARE(pNative, m_pCanvas->internalWinId() ? static_cast<QWidget*>(m_pCanvas) : m_pCanvas->nativeParentWidget());
    SendMouse(pNative, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, ptFrom);
    QCOMPARE(m_pCanvas->cursor().shape(), Qt::CrossCursor);
    for (int i = 1; i <= 12; ++i)
        SendMouse(pNative, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, ptFrom + (ptTo - ptFrom) * i / 12);
    QTRY_COMPARE_WITH_TIMEOUT(shot_test::ScreenOf(m_pCanvas).pixel(ptInBand) & 0xffffff, QRgb(0x000000), 2000);
    QCOMPARE(int(wall_test::ServiceWnds(LARGE_WALL).size()), 3);
    SendMouse(pNative, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, ptTo);
    m_ulMouseTime += 1000;
    QCOMPARE(m_pCanvas->cursor().shape(), Qt::ArrowCursor);

    const std::list<CVideoWallSceneWndBean> lstService = wall_test::ServiceWnds(LARGE_WALL);
    QCOMPARE(int(lstService.size()), 4);
    CVideoWallSceneWndBean oNew;
    int nMaxOtherLayer = 0;
    for (const CVideoWallSceneWndBean& oWnd : lstService) {
        if (oWnd.m_nWndId > 3)
            oNew = oWnd;
        else
            nMaxOtherLayer = qMax(nMaxOtherLayer, oWnd.m_nLayer);
    }
    QVERIFY(oNew.m_nWndId > 3);
    m_nWndId = oNew.m_nWndId;
    m_pWnd = wall_test::PaneOf(m_pCanvas, m_nWndId);
    QVERIFY(m_pWnd);

    // The band's corners lay within 500 units of the screen edges: the
    // window covers screens 7 and 8 exactly.
    QVERIFY2(Near(oNew.m_rcWnd.left(), OPENED.left(), 1) && Near(oNew.m_rcWnd.top(), OPENED.top(), 1)
                 && Near(oNew.m_rcWnd.right(), OPENED.right(), 1) && Near(oNew.m_rcWnd.bottom(), OPENED.bottom(), 1),
             qPrintable(QStringLiteral("opened at %1").arg(RectText(oNew.m_rcWnd))));
    QCOMPARE(oNew.m_nLayout, int(VLAYOUT_1));
    QCOMPARE(oNew.m_nWndNo, 4);
    QVERIFY(oNew.m_nLayer > nMaxOtherLayer);
    QCOMPARE(m_pWnd->GetArea(), oNew.m_rcWnd);

    // The new window is the selected one, its title bar shows.
    QCOMPARE(m_pCanvas->GetSelScreen(), m_pWnd.data());
    QVERIFY(m_pWnd->GetSelPane());
    QPushButton* pClose = TitleClose(m_pWnd);
    QVERIFY(pClose);
    QVERIFY(pClose->isVisible());
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

void tst_WallEditXvfb::bodyDragMovesWindow()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    bool bFound = false;

    // Pulled far past the right and bottom of the wall (and of the page):
    // the window stops at the wall's edges, over screens 8 and 9.
    QRect rcPane = m_pWnd->geometry();
    QPoint ptGrab = rcPane.center();
    QCOMPARE(WindowAt(ptGrab), m_pWnd.data());
    MouseDrag(Qt::LeftButton, ptGrab, ptGrab + QPoint(700, 400));
    QRectF rc = ServiceWnd(m_nWndId, bFound).m_rcWnd;
    QVERIFY(bFound);
    QVERIFY2(Near(rc.left(), UNIT, 1) && Near(rc.top(), 2 * UNIT, 1) && Near(rc.right(), WALL_SIZE, 1)
                 && Near(rc.bottom(), WALL_SIZE, 1),
             qPrintable(QStringLiteral("pushed to %1").arg(RectText(rc))));
    CHECKED(CheckWithService());
    const QRectF rcBefore = rc;

    // Grab the middle of the sub-window again and pull it up by one and a
    // half screens and left by half a screen.
    rcPane = m_pWnd->geometry();
    ptGrab = rcPane.center();
    const QPoint ptDelta = Px(MOVED_TO.x(), MOVED_TO.y()) - rcPane.topLeft();
    MouseDrag(Qt::LeftButton, ptGrab, ptGrab + ptDelta);

    const CVideoWallSceneWndBean oMoved = ServiceWnd(m_nWndId, bFound);
    QVERIFY(bFound);
    rc = oMoved.m_rcWnd;
    // One pixel is about 24 units across and 42 down.
    QVERIFY2(Near(rc.left(), MOVED_TO.x(), 90) && Near(rc.top(), MOVED_TO.y(), 90),
             qPrintable(QStringLiteral("moved to %1").arg(RectText(rc))));
    // A moved window keeps its size in position units exactly.
    QCOMPARE(rc.width(), rcBefore.width());
    QCOMPARE(rc.height(), rcBefore.height());
    QCOMPARE(oMoved.m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(m_pWnd->GetArea(), rc);
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

void tst_WallEditXvfb::cornerDragResizesWindow()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    bool bFound = false;
    const QRectF rcBefore = ServiceWnd(m_nWndId, bFound).m_rcWnd;
    QVERIFY(bFound);

    const QPoint ptCorner = m_pWnd->geometry().bottomRight() - QPoint(4, 4);
    Hover(ptCorner - QPoint(30, 30));
    Hover(ptCorner);
    QVERIFY2(m_pWnd->GetGrip() == WallPaneBase::GRIP_BOTTOMRIGHT,
             qPrintable(QStringLiteral("grip %1 over the bottom-right corner").arg(m_pWnd->GetGrip())));
    QCOMPARE(m_pWnd->cursor().shape(), Qt::SizeFDiagCursor);

    // The dragged corner follows the pointer itself.
    const QPoint ptTarget = Px(RESIZED_TO.x(), RESIZED_TO.y());
    MouseDrag(Qt::LeftButton, ptCorner, ptTarget);
    QCOMPARE(m_pWnd->GetGrip(), int(WallPaneBase::GRIP_NONE));

    const CVideoWallSceneWndBean oResized = ServiceWnd(m_nWndId, bFound);
    QVERIFY(bFound);
    const QRectF& rc = oResized.m_rcWnd;
    // The top-left corner stays, the bottom-right follows the mouse.
    QCOMPARE(rc.left(), rcBefore.left());
    QCOMPARE(rc.top(), rcBefore.top());
    QVERIFY2(Near(rc.right(), RESIZED_TO.x(), 90) && Near(rc.bottom(), RESIZED_TO.y(), 90),
             qPrintable(QStringLiteral("resized to %1").arg(RectText(rc))));
    QCOMPARE(m_pWnd->GetArea(), rc);
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

void tst_WallEditXvfb::smallOrRefusedMoveGoesBack()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    bool bFound = false;
    const QRectF rcStart = ServiceWnd(m_nWndId, bFound).m_rcWnd;
    QVERIFY(bFound);

    // Two pixels (under 100 units on every edge): nothing is sent, the pane
    // goes back over its area.
    QPoint ptGrab = m_pWnd->geometry().center();
    MouseDrag(Qt::LeftButton, ptGrab, ptGrab + QPoint(2, 0));
    QCOMPARE(ServiceWnd(m_nWndId, bFound).m_rcWnd, rcStart);
    QCOMPARE(m_pWnd->GetWndBean().m_rcWnd, rcStart);
    CHECKED(CheckWithService());

    // A move the service takes, then at once one it refuses: the pane goes
    // back to where the service keeps it, with the refusal's text shown.
    ptGrab = m_pWnd->geometry().center();
    MouseDrag(Qt::LeftButton, ptGrab, ptGrab + QPoint(10, 0));
    const QRectF rcTaken = ServiceWnd(m_nWndId, bFound).m_rcWnd;
    QVERIFY(Near(rcTaken.left() - rcStart.left(), 10 * WALL_SIZE / m_pCanvas->GetDrawWidth(), 30));
    QCOMPARE(oNotices.Count(), 0);
    const int nRefusal = 2;
    svc_test::FailOperation("VideoWallEditSceneWnd", nRefusal, 1);
    ptGrab = m_pWnd->geometry().center();
    MouseDrag(Qt::LeftButton, ptGrab, ptGrab + QPoint(-120, 60));
    svc_test::ClearFailures();
    QCOMPARE(ServiceWnd(m_nWndId, bFound).m_rcWnd, rcTaken);
    QVERIFY2(m_pWnd->GetWndBean().m_rcWnd == rcTaken,
             qPrintable(QStringLiteral("the window keeps %1 after the refusal, the service %2")
                            .arg(RectText(m_pWnd->GetWndBean().m_rcWnd), RectText(rcTaken))));
    QCOMPARE(m_pWnd->GetArea(), rcTaken);
    const QList<PopMsg> lstShown = oNotices.All();
    QCOMPARE(lstShown.size(), 1);
    QCOMPARE(lstShown.first().lType, 0);
    QCOMPARE(lstShown.first().strMsg, TxtErrCode::GetInstance()->GetErrText(nRefusal));
    CHECKED(CheckWithService());
}

void tst_WallEditXvfb::menuSendsToBottomAndRaises()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    // The window now overlaps windows 1 and 2.
    bool bFound = false;
    const QRectF rcWnd = ServiceWnd(m_nWndId, bFound).m_rcWnd;
    QVERIFY(bFound);
    QVERIFY(rcWnd.intersects(ServiceWnd(1, bFound).m_rcWnd));
    QVERIFY(rcWnd.intersects(ServiceWnd(2, bFound).m_rcWnd));

    // The window's entries follow the sub-window's own, in this order.
    const QStringList lstTexts = ChooseFromMenu(m_pWnd, QStringLiteral("Bottom"));
    const int nTop = lstTexts.indexOf(QStringLiteral("Top"));
    QVERIFY2(nTop >= 0, qPrintable(lstTexts.join(QLatin1Char(','))));
    QCOMPARE(lstTexts.mid(nTop, 4), QStringList({QStringLiteral("Top"), QStringLiteral("Bottom"),
                                                 QStringLiteral("Lock"), QStringLiteral("Full")}));
    int nLayer = ServiceWnd(m_nWndId, bFound).m_nLayer;
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(LARGE_WALL)) {
        if (oWnd.m_nWndId != m_nWndId)
            QVERIFY2(oWnd.m_nLayer > nLayer, qPrintable(QStringLiteral("window %1 layer %2, sent to bottom %3")
                                                            .arg(oWnd.m_nWndId).arg(oWnd.m_nLayer).arg(nLayer)));
    }
    QCOMPARE(m_pCanvas->GetScreenList().first(), m_pWnd.data());
    CHECKED(CheckStacking());
    CHECKED(CheckWithService());

    // Now covered in part: the menu comes from its uncovered part.
    QVERIFY(!ChooseFromMenu(m_pWnd, QStringLiteral("Top")).isEmpty());
    nLayer = ServiceWnd(m_nWndId, bFound).m_nLayer;
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(LARGE_WALL)) {
        if (oWnd.m_nWndId != m_nWndId)
            QVERIFY2(oWnd.m_nLayer < nLayer, qPrintable(QStringLiteral("window %1 layer %2, raised %3")
                                                            .arg(oWnd.m_nWndId).arg(oWnd.m_nLayer).arg(nLayer)));
    }
    QCOMPARE(m_pCanvas->GetScreenList().last(), m_pWnd.data());
    CHECKED(CheckStacking());
    CHECKED(CheckWithService());

    // Raising the topmost window again changes nothing.
    QVERIFY(!ChooseFromMenu(m_pWnd, QStringLiteral("Top")).isEmpty());
    QCOMPARE(ServiceWnd(m_nWndId, bFound).m_nLayer, nLayer);
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));

    CHECKED(SaveShot(QStringLiteral("wall_overlap.png")));
}

void tst_WallEditXvfb::fullMaximisesAndRestores()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    bool bFound = false;
    const QRectF rcArea = ServiceWnd(m_nWndId, bFound).m_rcWnd;
    QVERIFY(bFound);
    const QRect rcNormal = m_pWnd->geometry();

    QVERIFY(ChooseFromMenu(m_pWnd, QStringLiteral("Full")).contains(QStringLiteral("Full")));
    CVideoWallSceneWndBean oMax = ServiceWnd(m_nWndId, bFound);
    QCOMPARE(oMax.m_nMaxState, int(WALL_MAX_SCREENS));
    QCOMPARE(oMax.m_rcWnd, rcArea);
    // The window spreads over the six screens it touches.
    QCOMPARE(CoveredScreens(rcArea), QRectF(0, 0, WALL_SIZE, 2 * UNIT));
    QVERIFY(m_pWnd->geometry() != rcNormal);
    CHECKED(CheckWithService());

    QVERIFY(ChooseFromMenu(m_pWnd, QStringLiteral("Full")).contains(QStringLiteral("Full")));
    oMax = ServiceWnd(m_nWndId, bFound);
    QCOMPARE(oMax.m_nMaxState, int(WALL_MAX_NONE));
    QCOMPARE(oMax.m_rcWnd, rcArea);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWnd->geometry(), rcNormal, 2000);
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

void tst_WallEditXvfb::splitIntoFour()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    m_pWnd->SetLayout(VLAYOUT_4);
    QCoreApplication::processEvents();

    bool bFound = false;
    const CVideoWallSceneWndBean oSplit = ServiceWnd(m_nWndId, bFound);
    QVERIFY(bFound);
    QCOMPARE(oSplit.m_nLayout, int(VLAYOUT_4));
    QCOMPARE(int(oSplit.m_mapSubWnd.size()), 4);
    QCOMPARE(m_pWnd->GetLayout(), VLAYOUT_4);
    const QList<WallPane*> lstPane = m_pWnd->GetPaneList();
    QCOMPARE(lstPane.size(), 4);
    // Two columns and two rows of sub-windows inside the window.
    QSet<int> setX;
    QSet<int> setY;
    for (int i = 0; i < lstPane.size(); ++i) {
        WallPane* pPane = lstPane.at(i);
        QCOMPARE(pPane->GetSubWndIndex(), i);
        QVERIFY(pPane->isVisible());
        const QRect rcPane(pPane->mapTo(m_pWnd, QPoint(0, 0)), pPane->size());
        QVERIFY(m_pWnd->rect().contains(rcPane));
        QVERIFY(rcPane.width() > 20 && rcPane.height() > 20);
        setX.insert(rcPane.x());
        setY.insert(rcPane.y());
    }
    QCOMPARE(setX.size(), 2);
    QCOMPARE(setY.size(), 2);
    CHECKED(CheckWithService());

    // A camera plays in the second sub-window, which the operator selects.
    const CHN_ID lCamera = wall_test::DemoCamera(2);
    QPointer<WallPane> pPane = lstPane.at(1);
    pPane->PlayStream(lCamera, VIDEO_STREAM_ADAPT, 0);
    QTRY_VERIFY_WITH_TIMEOUT(pPane && !pPane->IsTaskRunning(), 10000);
    QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(pPane->GetErrCode(), 0);
    const CVideoWallSceneSubWndInfo oSub = wall_test::ServiceSubWnd(LARGE_WALL, m_nWndId, 1);
    QCOMPARE(oSub.lChnId, lCamera);
    QCOMPARE(oSub.nPlayType, int(WALL_PLAY_LIVE));
    m_pWnd->onPaneSelected(pPane, false);
    QVERIFY(pPane->IsSelected());
    QCOMPARE(m_pWnd->GetSelPane(), pPane.data());
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));

    CHECKED(SaveShot(QStringLiteral("wall_split.png")));
}

void tst_WallEditXvfb::fullOnSplitWindowMaximisesSubWindow()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    WallPane* pSel = m_pWnd->GetSelPane();
    QVERIFY(pSel);
    const int nSplit = pSel->GetSubWndIndex();
    QCOMPARE(nSplit, 1);

    // The selected sub-window alone fills the window.
    QVERIFY(ChooseFromMenu(m_pWnd, QStringLiteral("Full")).contains(QStringLiteral("Full")));
    bool bFound = false;
    CVideoWallSceneWndBean oWnd = ServiceWnd(m_nWndId, bFound);
    QVERIFY(bFound);
    QCOMPARE(oWnd.m_nMaxState, int(WALL_MAX_SUB_WND));
    QCOMPARE(oWnd.m_nSplitIndex, nSplit);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pWnd->GetPaneList().value(0) || !m_pWnd->GetPaneList().value(0)->isVisible(), 2000);
    CHECKED(CheckWithService());
    WallPane* pMax = m_pWnd->GetPaneList().value(nSplit);
    QVERIFY(pMax);
    QVERIFY(pMax->width() > m_pWnd->width() * 3 / 4);
    QCOMPARE(pMax->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));

    // And back to four.
    QVERIFY(ChooseFromMenu(m_pWnd, QStringLiteral("Full")).contains(QStringLiteral("Full")));
    oWnd = ServiceWnd(m_nWndId, bFound);
    QCOMPARE(oWnd.m_nMaxState, int(WALL_MAX_NONE));
    QTRY_VERIFY_WITH_TIMEOUT(m_pWnd->GetPaneList().value(0) && m_pWnd->GetPaneList().value(0)->isVisible(), 2000);
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

void tst_WallEditXvfb::lockedWindowStaysPut()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    QVERIFY(!m_pWnd->IsFixed());
    QVERIFY(ChooseFromMenu(m_pWnd, QStringLiteral("Lock")).contains(QStringLiteral("Lock")));
    bool bFound = false;
    const CVideoWallSceneWndBean oLocked = ServiceWnd(m_nWndId, bFound);
    QVERIFY(bFound);
    QCOMPARE(oLocked.m_nLocked, 1);
    QVERIFY(m_pWnd->IsFixed());
    QWidget* pLockIcon = m_pWnd->findChild<QWidget*>(QStringLiteral("LockIcon"));
    QVERIFY(pLockIcon);
    QVERIFY(pLockIcon->isVisibleTo(pLockIcon->parentWidget()));
    bool bChecked = false;
    bool bEnabled = false;
    m_pWnd->GetLockState(bChecked, bEnabled);
    QVERIFY(bChecked);

    // Neither a drag of the body nor of the corner moves it.
    const QRect rcPane = m_pWnd->geometry();
    MouseDrag(Qt::LeftButton, rcPane.center(), rcPane.center() + QPoint(-160, 220));
    QCOMPARE(m_pWnd->geometry(), rcPane);
    const QPoint ptCorner = rcPane.bottomRight() - QPoint(4, 4);
    MouseDrag(Qt::LeftButton, ptCorner, ptCorner + QPoint(-200, -100));
    QCOMPARE(m_pWnd->geometry(), rcPane);
    QCOMPARE(ServiceWnd(m_nWndId, bFound).m_rcWnd, oLocked.m_rcWnd);
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

void tst_WallEditXvfb::closeButtonClosesWindow()
{
    QVERIFY(m_pWnd);
    test_notices::Notices oNotices;
    QPushButton* pClose = TitleClose(m_pWnd);
    QVERIFY(pClose);
    // The title bar shows on the selected window.
    if (!pClose->isVisible())
        m_pWnd->SetSelected(true);
    QVERIFY(pClose->isVisible());
    Click(pClose->mapTo(m_pCanvas, pClose->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(m_pWnd.isNull(), 2000);

    bool bFound = false;
    ServiceWnd(m_nWndId, bFound);
    QVERIFY(!bFound);
    QCOMPARE(int(wall_test::ServiceWnds(LARGE_WALL).size()), 3);
    QVERIFY(!wall_test::PaneOf(m_pCanvas, m_nWndId));
    QVERIFY(m_pCanvas->GetSelScreen() == nullptr);
    CHECKED(CheckWithService());

    // A right-drag that starts in the black margin below the wall opens
    // nothing and says nothing.
    const int nMarginY = (m_pCanvas->GetDrawHeight() + m_pCanvas->height()) / 2;
    QVERIFY(nMarginY > m_pCanvas->GetDrawHeight());
    MouseDrag(Qt::RightButton, QPoint(40, nMarginY), Px(OPENED.right() - 300, OPENED.top() + 400));
    QCOMPARE(int(wall_test::ServiceWnds(LARGE_WALL).size()), 3);

    // One dragged from screen 7 into that margin ends at the wall's bottom;
    // it takes the closed window's number, free again.
    MouseDrag(Qt::RightButton, Px(OPENED.left() + 300, OPENED.top() + 400),
              QPoint(Px(OPENED.right() - 300, 0).x(), nMarginY));
    bool bOpened = false;
    for (const CVideoWallSceneWndBean& oWnd : wall_test::ServiceWnds(LARGE_WALL)) {
        if (oWnd.m_nWndId > 3) {
            bOpened = true;
            QCOMPARE(oWnd.m_nWndNo, 4);
            QVERIFY2(Near(oWnd.m_rcWnd.left(), OPENED.left(), 1) && Near(oWnd.m_rcWnd.top(), OPENED.top(), 1)
                         && Near(oWnd.m_rcWnd.right(), OPENED.right(), 1)
                         && Near(oWnd.m_rcWnd.bottom(), WALL_SIZE, 1),
                     qPrintable(QStringLiteral("opened at %1").arg(RectText(oWnd.m_rcWnd))));
        }
    }
    QVERIFY2(bOpened, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
    CHECKED(CheckWithService());
    QVERIFY2(oNotices.Count() == 0, qPrintable(oNotices.Texts().join(QStringLiteral(" | "))));
}

QTEST_MAIN(tst_WallEditXvfb)
#include "tst_wall_edit_xvfb.moc"
