// The wall list bar and the resource side bar in a real X server with the
// program's style sheet: the pictures show, the overflow menu button and
// menu appear when walls do not fit. With WC_SHOT_DIR set it saves
// wall_listbar.png and wall_sidebar.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a tst_wall_page_shots_xvfb

#include "wall/page/sidebar.h"
#include "wall/page/sidebar_item.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_custommenu.h"

#include "tests/shot_util.h"
#include "tests/stays_still.h"

#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Builds the wall list bar and the resource side bar on bare pages, drives each into the state
// worth picturing and grabs the page from the screen. A picture passes when it is not null and the
// strip that matters holds more than eight distinct colours; only then is it offered for saving.
// The style sheet is loaded once, ahead of both tests, because they judge the bars as the program
// draws them. The small helper here makes the wall records that the list bar's buttons are built
// from.
CVideoWallInfo Wall(WALL_ID lId, int nNumber, const char* szName)
{
    CVideoWallInfo oWall;
    oWall.lWallId = lId;
    oWall.nResId = nNumber;
    oWall.strName = szName;
    return oWall;
}

} // namespace

class TstWallPageShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wallListBar();
    void sideBar();
};

void TstWallPageShots::initTestCase()
{
    // A skip in initTestCase skips the whole test class, so neither picture test runs on the
    // offscreen platform.
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(shot_test::LoadAppStyleSheet());
}

void TstWallPageShots::wallListBar()
{
    QWidget oPage;
    shot_test::SetPageBackground(oPage, QStringLiteral("#14151B"));
    auto* pLayout = new QVBoxLayout(&oPage);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBar = new WallCustomMenu(&oPage);
    pLayout->addWidget(pBar);
    pLayout->addStretch();
    // The width is part of the test: seven walls, one with a long name, must not fit into it. A
    // much wider page could leave the overflow list empty and fail the checks below.
    oPage.resize(760, 250);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));

    const CVideoWallInfo arrWalls[] = {
        Wall(1, 1, "Lobby"), Wall(2, 2, "Control Room"), Wall(3, 0, "Parking"),
        Wall(4, 4, "Entrance East Gate and Loading Bay Monitoring"), Wall(5, 5, "Server Hall"),
        Wall(6, 6, "Warehouse"), Wall(7, 0, "Roof"),
    };
    pBar->SetCurWall(1);
    QList<WallAddWallBtn*> lstBtns;
    for (const CVideoWallInfo& oWall : arrWalls)
    {
        auto* pBtn = new WallAddWallBtn(oWall, true, &oPage, false);
        lstBtns << pBtn;
        pBar->AddWallBtn(pBtn);
    }
    // Sorting the buttons into bar and menu may finish after AddWallBtn returns, so both lists are
    // polled while events run, for at most five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!pBar->ShownBtns().isEmpty() && !pBar->OverflowBtns().isEmpty(), 5000);
    QVERIFY(!pBar->ShownBtns().isEmpty());
    QVERIFY(!pBar->OverflowBtns().isEmpty());
    auto* pMore = pBar->findChild<QPushButton*>(QStringLiteral("btnWallHideMenuGround"));
    QVERIFY(pMore->isVisible());
    // every shown button lies inside the bar
    for (WallAddWallBtn* pBtn : pBar->ShownBtns())
    {
        QVERIFY(pBtn->isVisible());
        // mapTo gives the button's corner in bar coordinates whatever widgets lie between them. In
        // a bar 760 wide, a button at x 700 and 60 wide ends at 759 and passes; one pixel further
        // right fails.
        QVERIFY(pBar->rect().contains(QRect(pBtn->mapTo(pBar, QPoint(0, 0)), pBtn->size())));
    }

    QMenu* pMenu = pMore->menu();
    QVERIFY(pMenu);
    // Lines the menu's right edge up with the button's: a button 30 wide and a menu 200 wide give
    // x = -170. popup() returns at once, where exec() would block the test.
    pMenu->popup(pMore->mapToGlobal(QPoint(pMore->width() - pMenu->sizeHint().width(), pMore->height())));
    QVERIFY(QTest::qWaitForWindowExposed(pMenu));
    QTest::qWait(100); // the picture reaches the screen; no signal says so

    const QImage oShot = oPage.screen()->grabWindow(oPage.winId()).toImage();
    QVERIFY(!oShot.isNull());
    QVERIFY(shot_test::DistinctColours(oShot.copy(0, 0, oShot.width(), 40), 1, 12) > 8);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_listbar.png")));
    pMenu->hide();
    // A deleted widget leaves its parent's child list, so the page's destructor, which runs after
    // this, does not delete a button twice.
    qDeleteAll(lstBtns);
}

void TstWallPageShots::sideBar()
{
    QWidget oPage;
    shot_test::SetPageBackground(oPage, QStringLiteral("#1B1E24"));
    auto* pLayout = new QHBoxLayout(&oPage);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(30);
    auto* pNarrow = new Sidebar(&oPage, false);
    auto* pWide = new Sidebar(&oPage, false);
    for (Sidebar* pBar : {pNarrow, pWide})
    {
        for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
            pBar->SetBtnVisible(SIDEBAR_BTN_E(i), true);
        pBar->SelectBtn(SIDEBAR_BTN_CHANNEL);
        pLayout->addWidget(pBar, 0, Qt::AlignTop);
    }
    pLayout->addStretch();
    oPage.resize(260, 560);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    // the right bar as the pointer finds it: widened, one entry hovered
    QFrame* pFrame = pWide->findChild<QFrame*>(QStringLiteral("barFrame"));
    // The enter event is made by hand and sent straight to the frame, so the result does not hang
    // on where the X pointer happens to be.
    QEnterEvent oEnter(QPointF(5, 5), QPointF(5, 5), pFrame->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(pFrame, &oEnter);
    QFrame* pHovered = pWide->Item(SIDEBAR_BTN_PATROL)->findChild<QFrame*>(QStringLiteral("SidebarItem"));
    QEnterEvent oHover(QPointF(5, 5), QPointF(5, 5), pHovered->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(pHovered, &oHover);
    test_wait::StaysStill(100);
    // Both bars were built alike and only the right one got the enter event, so this also shows
    // that widening is kept per bar.
    QCOMPARE(pNarrow->width(), Sidebar::kNarrowWidth);
    QCOMPARE(pWide->width(), Sidebar::kWideWidth);

    const QImage oShot = oPage.screen()->grabWindow(oPage.winId()).toImage();
    QVERIFY(!oShot.isNull());
    // the icons of the narrow bar show
    QVERIFY(shot_test::DistinctColours(oShot.copy(0, 0, Sidebar::kNarrowWidth, 500), 1, 12) > 8);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_sidebar.png")));
}

QTEST_MAIN(TstWallPageShots)
#include "tst_wall_page_shots_xvfb.moc"
