// Generated wall sites of up to 16 x 16 screens: the big wall has the size
// asked for (a bigger one is cut to 16 x 16) with a window on every screen,
// and its roaming decoder takes 64 windows, four per screen on a wall of
// more than 16 screens.

#include "tests/wall/page/bigwall_site.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_WallBigSite : public QObject
{
    Q_OBJECT

private slots:
    // The service goes before its data folder: it writes there until it stops.
    void cleanup()
    {
        bigwall_site::Stop();
        m_pDir.reset();
    }
    void windowsOfTheWall_data();
    void windowsOfTheWall();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void tst_WallBigSite::windowsOfTheWall_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("maxWnd");

    QTest::newRow("3 x 3") << 3 << 3 << 9 << 64;
    QTest::newRow("4 x 4") << 4 << 4 << 16 << 64;
    QTest::newRow("8 x 8") << 8 << 8 << 64 << 256;
    QTest::newRow("16 x 16") << 16 << 16 << 256 << 1024;
    QTest::newRow("20 x 12 cut to 16 x 12") << 20 << 12 << 192 << 768;
}

void tst_WallBigSite::windowsOfTheWall()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, screens);
    QFETCH(int, maxWnd);

    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    QCOMPARE(bigwall_site::Start(m_pDir->path(), rows, columns), 0);
    CServiceManager* pSvc = CServiceManager::GetInstance();

    CVideoWallInfo oWall;
    QCOMPARE(pSvc->VideoWallGetWall(bigwall_site::kBigWall, oWall), 0);
    QCOMPARE(oWall.nRows * oWall.nColumns, screens);
    std::list<CVideoWallSceneWndBean> lstWnd;
    QCOMPARE(pSvc->VideoWallGetSceneWndList(bigwall_site::kBigWall, lstWnd), 0);
    QCOMPARE(int(lstWnd.size()), screens);

    CRXCCapability oCap;
    QCOMPARE(pSvc->VideoWallGetCap(oWall, oCap), 0);
    QCOMPARE(oCap.nMaxWnd, maxWnd);

    // Up to the capability windows are added, one more is refused.
    auto fAdd = [pSvc](int nCount) {
        std::list<CVideoWallSceneWndInfo> lstNew;
        for (int i = 0; i < nCount; ++i) {
            CVideoWallSceneWndInfo oInfo;
            oInfo.m_rcWnd = QRectF(0, 0, 10080, 10080);
            oInfo.m_nLayout = VLAYOUT_1;
            lstNew.push_back(oInfo);
        }
        return pSvc->VideoWallAddSceneWnds(bigwall_site::kBigWall, lstNew);
    };
    QCOMPARE(fAdd(maxWnd - screens), 0);
    QCOMPARE(fAdd(1), 12443);
    lstWnd.clear();
    QCOMPARE(pSvc->VideoWallGetSceneWndList(bigwall_site::kBigWall, lstWnd), 0);
    QCOMPARE(int(lstWnd.size()), maxWnd);
}

QTEST_GUILESS_MAIN(tst_WallBigSite)
#include "tst_wall_bigsite.moc"
