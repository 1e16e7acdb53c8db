#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"

#include <QtTest>

// Window codes of a wall (the OSD content of a wall id): kept per wall while
// the service runs, only on walls whose decoder shows window codes.
class tst_WallWndCodeSvc : public QObject, private DemoSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void switchReadsBack();
    void decoderListingOffersWindowCodes();
    void entryReadsBackWhole();
    void wallsWithoutWindowCodes_data();
    void wallsWithoutWindowCodes();
    void badContentChangesNothing();
    void decoderContentStaysApart();
};

namespace {

tagOsdContent WndCode(int enable)
{
    tagOsdContent c;
    c.nOsdCount = 1;
    c.arrItem[0].nOsdEnable = enable;
    c.arrItem[0].nItemFlag = 1;
    c.arrItem[0].nPosX = 1;
    c.arrItem[0].nPosY = 1;
    c.arrItem[0].nOsdKind = OSD_KIND_WND_CODE;
    return c;
}

tagOsdContent Query()
{
    tagOsdContent c = WndCode(0);
    c.nQueryType = OSD_KIND_WND_CODE;
    return c;
}

} // namespace

void tst_WallWndCodeSvc::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_WallWndCodeSvc::cleanup()
{
    LeaveDemoSite();
}

void tst_WallWndCodeSvc::switchReadsBack()
{
    // Nothing set yet: no entry, so the codes are off.
    tagOsdContent q = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, q), 0);
    QCOMPARE(q.nOsdCount, 0);

    tagOsdContent on = WndCode(1);
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, on), 0);
    q = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, q), 0);
    QCOMPARE(q.nOsdCount, 1);
    QCOMPARE(q.arrItem[0].nOsdEnable, 1);
    QCOMPARE(q.arrItem[0].nOsdKind, int(OSD_KIND_WND_CODE));

    // Another kind asked: none.
    tagOsdContent other;
    other.nQueryType = OSD_KIND_OUTPUT_LOCATING;
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, other), 0);
    QCOMPARE(other.nOsdCount, 0);

    tagOsdContent off = WndCode(0);
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, off), 0);
    q = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, q), 0);
    QCOMPARE(q.arrItem[0].nOsdEnable, 0);
}

void tst_WallWndCodeSvc::decoderListingOffersWindowCodes()
{
    // The wall page asks the decoder listing (id 0) whether it shows codes.
    tagOsdCapabilities cap;
    cap.nWndCode = 7;
    QCOMPARE(m_svc->DecGetOsdCapability(0, cap), 0);
    QVERIFY(cap.nWndCode != 0);
    // A decoder without them says so.
    QCOMPARE(m_svc->DecGetOsdCapability(301, cap), 0);
    QCOMPARE(cap.nWndCode, 0);
}

void tst_WallWndCodeSvc::entryReadsBackWhole()
{
    // The field the client leaves alone, the position and the text come
    // back as sent, and a later switch replaces them.
    tagOsdContent on = WndCode(1);
    on.arrItem[0].nReserved = 12345;
    on.arrItem[0].nPosX = 4;
    on.arrItem[0].nPosY = 9;
    qstrcpy(on.arrItem[0].szOsdText, "W1");
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, on), 0);
    tagOsdContent q = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, q), 0);
    QCOMPARE(q.nOsdCount, 1);
    QCOMPARE(q.arrItem[0].nReserved, 12345);
    QCOMPARE(q.arrItem[0].nPosX, 4);
    QCOMPARE(q.arrItem[0].nPosY, 9);
    QCOMPARE(QByteArray(q.arrItem[0].szOsdText), QByteArray("W1"));
    QCOMPARE(q.nQueryType, int(OSD_KIND_WND_CODE));

    tagOsdContent off = WndCode(0);
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, off), 0);
    q = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, q), 0);
    QCOMPARE(q.arrItem[0].nOsdEnable, 0);
    QCOMPARE(q.arrItem[0].nReserved, 0);
    QCOMPARE(QByteArray(q.arrItem[0].szOsdText), QByteArray());
}

void tst_WallWndCodeSvc::wallsWithoutWindowCodes_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("result");
    QTest::newRow("decoder wall on a decoder without codes") << qint64(1) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("operator wall") << qint64(3) << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("no such wall") << qint64(77) << int(SVC_ERR_NOT_FOUND);
}

void tst_WallWndCodeSvc::wallsWithoutWindowCodes()
{
    QFETCH(qint64, id);
    QFETCH(int, result);
    tagOsdContent on = WndCode(1);
    QCOMPARE(m_svc->DevSetOsdContentInfo(id, on), result);
    tagOsdContent q = Query();
    q.nOsdCount = 5;
    QCOMPARE(m_svc->DevGetOsdContentInfo(id, q), result);
    QCOMPARE(q.nOsdCount, 5);       // a failed read leaves the record alone
}

void tst_WallWndCodeSvc::badContentChangesNothing()
{
    tagOsdContent on = WndCode(1);
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, on), 0);
    tagOsdContent bad = WndCode(2);
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, bad), int(SVC_ERR_INVALID_PARAM));
    bad = WndCode(0);
    bad.nOsdCount = 33;
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, bad), int(SVC_ERR_INVALID_PARAM));
    tagOsdContent q = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(2, q), 0);
    QCOMPARE(q.arrItem[0].nOsdEnable, 1);
}

void tst_WallWndCodeSvc::decoderContentStaysApart()
{
    // A decoder's own content (output locating) is not a wall's window codes.
    tagOsdContent on = WndCode(1);
    QCOMPARE(m_svc->DevSetOsdContentInfo(2, on), 0);
    tagOsdContent dec = Query();
    QCOMPARE(m_svc->DevGetOsdContentInfo(302, dec), 0);
    QCOMPARE(dec.nOsdCount, 0);
    tagOsdContent all;
    QCOMPARE(m_svc->DevGetOsdContentInfo(0, all), 0);
    QCOMPARE(all.nOsdCount, 0);
}

QTEST_APPLESS_MAIN(tst_WallWndCodeSvc)
#include "tst_wall_wndcode_svc.moc"
