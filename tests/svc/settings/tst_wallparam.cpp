// Settings record 16: the wall client's settings (CWallParam).

#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/settings/beans_settings.h"

#include <QtTest>

// Each test starts from a fresh demo site in init() and checks the outcome through readFlag(), so
// a value counts only once the service hands it back.
class tst_WallParam : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultIsOff();
    void roundTripAndRestart_data();
    void roundTripAndRestart();
    void refused_data();
    void refused();
    void reset();
    void damagedStoredRecord_data();
    void damagedStoredRecord();
    void otherRecordClassRefused();

private:
    int readFlag();
};

void tst_WallParam::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_WallParam::cleanup()
{
    LeaveDemoSite();
}

// The stored flag, or -1 when the read fails.
int tst_WallParam::readFlag()
{
    // Starts from 7, which is neither of the two accepted values nor the -1 for failure. A read
    // that reports SVC_OK without filling the field then matches no expected result.
    CWallParam p;
    p.bSelWndOnTop = 7;
    return m_svc->GetSysConfig(SYSCFG_WALL, p) == SVC_OK ? p.bSelWndOnTop : -1;
}

void tst_WallParam::defaultIsOff()
{
    QCOMPARE(readFlag(), 0);
}

void tst_WallParam::roundTripAndRestart_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("on") << 1;
    QTest::newRow("off after on") << 0;
}

void tst_WallParam::roundTripAndRestart()
{
    QFETCH(int, flag);
    CWallParam p;
    // Writes the opposite value first, so the second write has to change something. For flag 0 the
    // record goes 1, then 0; without the 1, the row would pass on the default alone.
    p.bSelWndOnTop = 1 - flag;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, p), int(SVC_OK));
    p.bSelWndOnTop = flag;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, p), int(SVC_OK));
    QCOMPARE(readFlag(), flag);
    QCOMPARE(Restart(), int(SVC_OK));
    QCOMPARE(readFlag(), flag);
}

void tst_WallParam::refused_data()
{
    QTest::addColumn<int>("flag");
    QTest::newRow("2") << 2;
    QTest::newRow("-1") << -1;
    QTest::newRow("large") << 0x10000;
}

void tst_WallParam::refused()
{
    QFETCH(int, flag);
    // Stores 1 rather than relying on the default 0, so a refused write that cleared the record
    // would show up in the last read.
    CWallParam on;
    on.bSelWndOnTop = 1;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, on), int(SVC_OK));
    CWallParam bad;
    bad.bSelWndOnTop = flag;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, bad), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(readFlag(), 1);
}

void tst_WallParam::reset()
{
    CWallParam on;
    on.bSelWndOnTop = 1;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, on), int(SVC_OK));
    CVideoParam video;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));
    video.nStreamType = 1;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, video), int(SVC_OK));

    QCOMPARE(m_svc->ResetSysConfig(SYSCFG_WALL), int(SVC_OK));
    QCOMPARE(readFlag(), 0);
    // Another record keeps its value.
    CVideoParam read;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_VIDEO, read), int(SVC_OK));
    QCOMPARE(read.nStreamType, 1);
}

void tst_WallParam::damagedStoredRecord_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("flag");
    // The one intact row expects 1. The damaged rows all expect the default 0, so without it they
    // would pass even if the stored text were never read.
    QTest::newRow("sound") << QStringLiteral("{\"selWndOnTop\":1}") << 1;
    QTest::newRow("not json") << QStringLiteral("{selWndOnTop") << 0;
    QTest::newRow("out of range") << QStringLiteral("{\"selWndOnTop\":5}") << 0;
    QTest::newRow("text value") << QStringLiteral("{\"selWndOnTop\":\"1\"}") << 0;
    QTest::newRow("array") << QStringLiteral("[1]") << 0;
}

void tst_WallParam::damagedStoredRecord()
{
    QFETCH(QString, stored);
    QFETCH(int, flag);
    QVERIFY(WriteStoredSetting(QStringLiteral("sysconfig.16"), stored));
    QCOMPARE(readFlag(), flag);
}

void tst_WallParam::otherRecordClassRefused()
{
    CVideoParam video;
    // The 2 is a marker: the refused read below must leave the caller's object as it was.
    video.nStreamType = 2;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_WALL, video), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_WALL, video), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(video.nStreamType, 2);
    // The same mismatch the other way round. The final read shows that none of the three refused
    // calls changed the wall flag.
    CWallParam wall;
    wall.bSelWndOnTop = 1;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_VIDEO, wall), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(readFlag(), 0);
}

QTEST_GUILESS_MAIN(tst_WallParam)
#include "tst_wallparam.moc"
