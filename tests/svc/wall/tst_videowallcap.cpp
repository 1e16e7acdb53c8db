/*
 * Checks what the service reports about automatic streams, from before startup to after a restart.
 * A test sets the installation-wide switch through the test seam and reads it back with
 * VideoWallGetCap. The record is usually filled with a non-zero flag beforehand, so a zero
 * afterwards shows that the call wrote it. Failing calls must leave the flag at 0 too.
 */
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"

#include <QtTest>

// Capability of the walls' decoders (VideoWallGetCap).
class tst_VideoWallCap : public QObject, private DemoSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void beforeStartup();
    void defaultIsWithoutAutoStream();
    void autoStream_data();
    void autoStream();
    void failureLeavesRecordEmpty_data();
    void failureLeavesRecordEmpty();
    void settingSurvivesRestart();
};

void tst_VideoWallCap::init()
{
    QVERIFY(UseDemoSite());
    // beforeStartup needs a service that is set up but not started; the other tests start it here.
    if (QByteArray(QTest::currentTestFunction()) != "beforeStartup")
        QCOMPARE(m_svc->StartupService(), 0);
}

void tst_VideoWallCap::cleanup()
{
    LeaveDemoSite();
}

void tst_VideoWallCap::beforeStartup()
{
    CVideoWallInfo wall;
    CRXCCapability cap;
    cap.bAutoStream = 1;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), int(SVC_ERR_FAILED));
    QCOMPARE(int(cap.bAutoStream), 0);
    QCOMPARE(svc_test::SetWallAutoStream(true), int(SVC_ERR_FAILED));
}

void tst_VideoWallCap::defaultIsWithoutAutoStream()
{
    CVideoWallInfo wall;
    CRXCCapability cap;
    cap.bAutoStream = 1;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(int(cap.bAutoStream), 0);
}

// Wall id 0 asks about the installation as a whole and succeeds, while -1 is treated as an unknown
// wall. For failing rows the flag is 0 although the switch is on.
void tst_VideoWallCap::autoStream_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("flag");

    QTest::newRow("no particular wall, supported") << true << qint64(0) << 0 << 1;
    QTest::newRow("no particular wall, unsupported") << false << qint64(0) << 0 << 0;
    QTest::newRow("demo wall 1, supported") << true << qint64(1) << 0 << 1;
    QTest::newRow("demo wall 2, unsupported") << false << qint64(2) << 0 << 0;
    QTest::newRow("unknown wall") << true << qint64(77) << int(SVC_ERR_NOT_FOUND) << 0;
    QTest::newRow("negative wall id") << true << qint64(-1) << int(SVC_ERR_NOT_FOUND) << 0;
}

void tst_VideoWallCap::autoStream()
{
    QFETCH(bool, supported);
    QFETCH(qint64, wallId);
    QFETCH(int, result);
    QFETCH(int, flag);

    QCOMPARE(svc_test::SetWallAutoStream(supported), 0);
    CVideoWallInfo wall;
    wall.lWallId = wallId;
    CRXCCapability cap;
    // 7 is neither possible answer, so an untouched record fails in every row.
    cap.bAutoStream = 7;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), result);
    QCOMPARE(int(cap.bAutoStream), flag);
}

void tst_VideoWallCap::failureLeavesRecordEmpty_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("failed") << int(SVC_ERR_FAILED);
    QTest::newRow("timeout") << int(SVC_ERR_TIMEOUT);
}

void tst_VideoWallCap::failureLeavesRecordEmpty()
{
    QFETCH(int, code);
    QCOMPARE(svc_test::SetWallAutoStream(true), 0);
    // The last argument limits the forced failure to one call.
    svc_test::FailOperation("VideoWallGetCap", code, 1);

    CVideoWallInfo wall;
    CRXCCapability cap;
    cap.bAutoStream = 1;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), code);
    QCOMPARE(int(cap.bAutoStream), 0);

    // The forced failure was for one call only.
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(int(cap.bAutoStream), 1);
}

// The switch is not set again after the restart, so the 1 can only come from what was stored.
void tst_VideoWallCap::settingSurvivesRestart()
{
    QCOMPARE(svc_test::SetWallAutoStream(true), 0);
    m_svc->CleanupService();
    QCOMPARE(m_svc->StartupService(), 0);
    CVideoWallInfo wall;
    CRXCCapability cap;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(int(cap.bAutoStream), 1);
}

QTEST_GUILESS_MAIN(tst_VideoWallCap)
#include "tst_videowallcap.moc"
