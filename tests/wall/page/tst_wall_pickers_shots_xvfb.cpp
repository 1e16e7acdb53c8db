// "Select Video Wall" with the roaming wall loaded and a sub-window chosen,
// and the wall PTZ pop-up aimed at a PTZ camera, in a real X server with the
// program's style sheet: both draw their pictures and controls. With
// WC_SHOT_DIR set it saves wall_select_dlg.png and wall_ptz_popup.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a tst_wall_pickers_shots_xvfb

#include "wall/page/wall_select_dlg.h"
#include "wall/page/wall_tk_ptz.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "tests/shot_util.h"

#include "../wall_test_util.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace wall_test;

class TstWallPickersShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wallSelectDlg();
    void ptzPopup();

private:
    DemoService m_oSvc;
};

void TstWallPickersShots::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(shot_test::LoadAppStyleSheet());
    RegisterCanvasMetaTypes();
    QCOMPARE(m_oSvc.Start(), 0);
}

void TstWallPickersShots::cleanupTestCase()
{
    m_oSvc.Stop();
}

void TstWallPickersShots::wallSelectDlg()
{
    WallSelectDlg oDlg;
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    QComboBox* pCbx = oDlg.GetWallBox();
    pCbx->setCurrentIndex(pCbx->findData(QVariant::fromValue<qint64>(kRoamingWall)));
    oDlg.OnSelWall(pCbx->currentIndex());
    WallScreen* pScreen = PaneOf(oDlg.GetScene(), 1);
    QVERIFY(pScreen && !pScreen->GetPaneList().isEmpty());
    WallPane* pPane = pScreen->GetPaneList().first();
    emit pPane->pane_selected(pPane, false);
    QTRY_VERIFY_WITH_TIMEOUT(oDlg.GetScene()->GetSelPane() == pPane, 5000);
    QVERIFY(oDlg.GetScene()->GetSelPane() == pPane);

    const QImage oShot = oDlg.screen()->grabWindow(oDlg.winId()).toImage();
    QVERIFY(!oShot.isNull());
    // The canvas draws the wall's grid and windows: far more than a blank form.
    QVERIFY2(shot_test::DistinctColours(oShot) > 8, qPrintable(QString::number(shot_test::DistinctColours(oShot))));
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_select_dlg.png")));
}

void TstWallPickersShots::ptzPopup()
{
    QWidget oHost;
    oHost.setObjectName(QStringLiteral("shotHost"));
    oHost.setStyleSheet(QStringLiteral("QWidget#shotHost { background: #14151B; }"));
    oHost.resize(480, 220);
    oHost.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oHost));
    auto* pPtz = new WallTkPtz(&oHost);
    pPtz->SetPtzChannel(QStringLiteral("Window"), CDeviceBean(), MakeChnId(1, 201));
    pPtz->SetShow(true);
    pPtz->move(oHost.mapToGlobal(QPoint(30, 30)));
    pPtz->show();
    QVERIFY(QTest::qWaitForWindowExposed(pPtz));
    QTest::qWait(200); // the picture reaches the screen; no signal says so
    QVERIFY(!pPtz->findChild<QLabel*>(QStringLiteral("Name"))->text().isEmpty());

    const QImage oShot = pPtz->screen()->grabWindow(pPtz->winId()).toImage();
    QVERIFY(!oShot.isNull());
    QCOMPARE(oShot.size(), pPtz->size());
    // The pad's arrow pictures and the auxiliary icons show.
    QVERIFY2(shot_test::DistinctColours(oShot, 1) > 8, qPrintable(QString::number(shot_test::DistinctColours(oShot, 1))));
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_ptz_popup.png")));
}

QTEST_MAIN(TstWallPickersShots)
#include "tst_wall_pickers_shots_xvfb.moc"
