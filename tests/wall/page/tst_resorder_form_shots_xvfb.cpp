// The resource-number page on its "Video Wall" tab in a real X server with
// the program's style sheet: every wall's row shows its number and name and
// the edit icon. With WC_SHOT_DIR set it saves resorder_wall.png there.
//
//   WC_SHOT_DIR=/work/shots/p25 xvfb-run -a tst_resorder_form_shots_xvfb

#include "wall/page/resorder_form.h"
#include "wall/page/wall_resinfo.h"
#include "wall/page/wall_resmodelex.h"
#include "wall/page/wall_resviewex.h"

#include "tests/demo_service.h"
#include "tests/shot_util.h"

#include <QTabWidget>
#include <QtTest>

class tst_ResOrderFormShots : public QObject
{
    Q_OBJECT
private slots:
    void wallTab();
};

void tst_ResOrderFormShots::wallTab()
{
    WC_SHOT_DIR_OR_SKIP(strDir);
    QVERIFY(shot_test::LoadAppStyleSheet());
    demo_service::Fixture oSvc;
    QCOMPARE(oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    std::list<CVideoWallInfo> lstWall;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetList(lstWall), 0);
    const int arrNumbers[] = {12, 5, 4};
    int nWall = 0;
    for (CVideoWallInfo& oWall : lstWall) {
        oWall.nResId = arrNumbers[nWall++ % 3];
        QCOMPARE(CServiceManager::GetInstance()->WallResModifylement(oWall), 0);
    }
    QVERIFY(svc_test::WaitForEvents());
    {
        ResOrderForm oPage;
        oPage.InitPage();
        oPage.TabWidget()->setCurrentIndex(1);
        oPage.resize(983, 706);
        oPage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oPage));
        WallResInfo* pList = oPage.WallList();
        QTRY_COMPARE(pList->Walls().size(), int(lstWall.size()));
        // Rows in number order: 4, 5, 12.
        QStringList lstIds;
        for (int r = 0; r < pList->Model()->rowCount(); ++r)
            lstIds << pList->Model()->index(r, WallResModelEx::kColId).data().toString();
        QCOMPARE(lstIds, (QStringList{"4", "5", "12"}));
        pList->Model()->setData(pList->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QTest::qWait(100); // the picture reaches the screen; no signal says so

        const QImage oShot = oPage.screen()->grabWindow(oPage.winId()).toImage();
        QVERIFY(!oShot.isNull());
        // The edit icon of every row is drawn.
        WallResViewEx* pView = pList->View();
        for (int r = 0; r < pList->Model()->rowCount(); ++r) {
            const QRect rcCell = pView->visualRect(pList->Model()->index(r, WallResModelEx::kColOperation));
            const QPoint oTopLeft = pView->viewport()->mapTo(&oPage, rcCell.topLeft());
            const QRect rcIcon(oTopLeft.x() + WallResViewEx::kIconLeft,
                               oTopLeft.y() + (rcCell.height() - WallResViewEx::kIconSize) / 2,
                               WallResViewEx::kIconSize, WallResViewEx::kIconSize);
            QVERIFY2(shot_test::DistinctColours(oShot.copy(rcIcon), 1, 4) > 2, qPrintable(QString::number(r)));
        }
        QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("resorder_wall.png")));
    }
    oSvc.Stop();
}

QTEST_MAIN(tst_ResOrderFormShots)
#include "tst_resorder_form_shots_xvfb.moc"
