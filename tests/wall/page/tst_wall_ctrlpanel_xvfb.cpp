// The wall control panel under the canvas of the demo site's roaming wall in
// a real X server with the program's style sheet: the tool pictures show, the
// window page shows the selected window, the layout pop-up opens above its
// button. With WC_SHOT_DIR set it saves wall_ctrlpanel.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a tst_wall_ctrlpanel_xvfb

#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_wincode.h"
#include "video/playctrl_layout.h"

#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class tst_WallCtrlPanelXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelUnderTheWall();

private:
    wall_test::DemoService m_oSvc;
};

void tst_WallCtrlPanelXvfb::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_WallCtrlPanelXvfb::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_WallCtrlPanelXvfb::panelUnderTheWall()
{
    QWidget oPage;
    shot_test::SetPageBackground(oPage, QStringLiteral("#14151B"));
    auto* pLayout = new QVBoxLayout(&oPage);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pCanvas = new WallScene(true, &oPage);
    auto* pPanel = new WallCtrlPanel(&oPage);
    pLayout->addWidget(pCanvas, 1);
    pLayout->addWidget(pPanel);
    oPage.resize(1100, 560);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));

    CRXCCapability oCap;
    QCOMPARE(wall_test::ShowWall(pCanvas, wall_test::kRoamingWall, oCap), 0);
    auto* pWinCode = new WallWinCode(pPanel);
    pPanel->SetWallScene(pCanvas);
    QCOMPARE(pWinCode->LoadWindowCodeState(), 0);
    WallScreen* pScreen = wall_test::PaneOf(pCanvas, 1);
    QVERIFY(pScreen && !pScreen->GetPaneList().isEmpty());
    pCanvas->OnScreenSelected(pScreen, false);
    pPanel->SetCurPane(pScreen->GetPaneList().first());
    QTest::qWait(100); // the picture reaches the screen; no signal says so

    // Every tool of a roaming wall shows and has a picture.
    QPushButton* pSave = pPanel->GetSaveBtn();
    QVERIFY(pSave->isVisible());
    const QImage oSave = shot_test::ScreenOf(pSave);
    QVERIFY(shot_test::DistinctColours(oSave, 1) > 2);
    QVERIFY(pPanel->GetBorderBtn()->isVisible());

    // The layout pop-up opens above the split button, 5 pixels clear.
    QPushButton* pSplit = pPanel->findChild<QPushButton*>(QStringLiteral("btnSplitPanel"));
    pSplit->click();
    PlayCtrlLayout* pPop = pPanel->GetLayoutPop();
    QVERIFY(QTest::qWaitForWindowExposed(pPop));
    QTRY_COMPARE(pPop->frameGeometry().bottom() + 1 + 5, pSplit->mapToGlobal(QPoint(0, 0)).y());
    QTest::qWait(100); // the picture reaches the screen; no signal says so

    const QImage oShot = oPage.screen()->grabWindow(0, oPage.x(), oPage.y(), oPage.frameGeometry().width(),
                                                   oPage.frameGeometry().height()).toImage();
    QVERIFY(!oShot.isNull());
    const QImage oPanelShot = shot_test::ScreenOf(pPanel);
    QVERIFY(shot_test::DistinctColours(oPanelShot, 2, 20) > 10);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_ctrlpanel.png")));
    pPop->hide();
}

QTEST_MAIN(tst_WallCtrlPanelXvfb)
#include "tst_wall_ctrlpanel_xvfb.moc"
