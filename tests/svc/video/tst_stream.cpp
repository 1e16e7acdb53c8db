/*
 * Checks which stream of a channel the service answers for a requested one, which streams its
 * filter keeps, and for which devices it reports enhanced configuration. Tests with a data table
 * run once per row, and the service is started on the demo site before each run. Channels are
 * built in memory, while the devices, except one with an unknown id, are read from the service.
 */
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"

#include <QtTest>

// Playable streams of a channel and the on-demand recording of devices.
class tst_Stream : public QObject, private DemoSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void realSupportStream_data();
    void realSupportStream();
    void reserveSupportStream();
    void reserveFailureEmptiesList();
    void enhancedCfg_data();
    void enhancedCfg();

private:
    static CChannelBean Channel(const QList<QPair<int, int>>& streams);
};

void tst_Stream::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_Stream::cleanup()
{
    LeaveDemoSite();
}

// (stream type, codec) pairs.
CChannelBean tst_Stream::Channel(const QList<QPair<int, int>>& streams)
{
    CChannelBean chn;
    chn.lChnId = 1;
    for (const auto& p : streams) {
        CVideoStreamDetailInfo s;
        s.nStreamType = p.first;
        s.nCodec = p.second;
        chn.lstStream.push_back(s);
    }
    return chn;
}

typedef QList<QPair<int, int>> StreamList;
// The typedef is needed because the macro takes one argument and the comma inside the pair would
// split it. Columns and QFETCH carry the list as this type.
Q_DECLARE_METATYPE(StreamList)

void tst_Stream::realSupportStream_data()
{
    QTest::addColumn<StreamList>("streams");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("playable");
    // The stream number left in the in/out argument after the call.
    QTest::addColumn<int>("answered");

    const StreamList mainSub = {{0, 1}, {1, 1}};
    QTest::newRow("main offered") << mainSub << 0 << true << 0;
    QTest::newRow("sub offered") << mainSub << 1 << true << 1;
    // Type 2 is not in the list {0, 1}, so the request comes back as 1.
    QTest::newRow("third missing: nearest below") << mainSub << 2 << true << 1;
    QTest::newRow("main missing: nearest above") << StreamList{{1, 1}, {2, 1}} << 0 << true << 1;
    QTest::newRow("main undecodable: sub") << StreamList{{0, 9}, {1, 2}} << 0 << true << 1;
    // Codecs 9 and 7 are both turned down; on failure the requested number stays as it was.
    QTest::newRow("nothing decodes") << StreamList{{0, 9}, {1, 7}} << 0 << false << 0;
    QTest::newRow("no streams") << StreamList{} << 1 << false << 1;
}

void tst_Stream::realSupportStream()
{
    QFETCH(StreamList, streams);
    QFETCH(int, requested);
    QFETCH(bool, playable);
    QFETCH(int, answered);

    CChannelBean chn = Channel(streams);
    int stream = requested;
    QCOMPARE(m_svc->GetRealSupportStream(chn, stream), playable);
    QCOMPARE(stream, answered);
}

void tst_Stream::reserveSupportStream()
{
    // Type 3 goes although its codec 1 is accepted for type 0, and type 1 goes for codec 9. Types
    // 0 and 2 stay in their order.
    CChannelBean chn = Channel({{0, 1}, {3, 1}, {1, 9}, {2, 2}});
    QVERIFY(m_svc->ReserveSupportStream(chn));
    QList<int> types;
    for (const CVideoStreamDetailInfo& s : chn.lstStream)
        types << s.nStreamType;
    // The parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(types, (QList<int>{0, 2}));
}

void tst_Stream::reserveFailureEmptiesList()
{
    svc_test::FailOperation("ReserveSupportStream", SVC_ERR_FAILED);
    // Both streams would pass the filter, so the empty list comes from the failure.
    CChannelBean chn = Channel({{0, 1}, {1, 1}});
    QVERIFY(!m_svc->ReserveSupportStream(chn));
    QVERIFY(chn.lstStream.empty());
    int stream = 0;
    svc_test::FailOperation("GetRealSupportStream", SVC_ERR_FAILED);
    QVERIFY(!m_svc->GetRealSupportStream(chn, stream));
}

void tst_Stream::enhancedCfg_data()
{
    // The cells need the column's exact type, hence the qint64 casts in the rows.
    QTest::addColumn<qint64>("devId");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("expected");

    QTest::newRow("online recorder") << qint64(101) << 1 << true;
    QTest::newRow("offline recorder") << qint64(101) << 0 << false;
    QTest::newRow("online camera") << qint64(201) << 1 << true;
    // Being online is not enough: this device is refused with status 1.
    QTest::newRow("decoder") << qint64(301) << 1 << false;
}

void tst_Stream::enhancedCfg()
{
    QFETCH(qint64, devId);
    QFETCH(int, status);
    QFETCH(bool, expected);

    // Set before the device is read, so the bean is filled after the change.
    QCOMPARE(svc_test::SetDeviceStatus(devId, status), 0);
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(devId, dev), 0);
    QCOMPARE(m_svc->GetDevEnhanedCfg(dev), expected);

    CDeviceBean unknown;
    unknown.lDevId = 999999;
    unknown.nDevType = 1;
    QVERIFY(!m_svc->GetDevEnhanedCfg(unknown));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Stream)
#include "tst_stream.moc"
