// What the wall canvas and its panes take from the service library:
// output sizes, the automatic stream, decoder outputs and inputs, and the
// split layouts of wall windows.

#include "tests/svc/demosite_fixture.h"
#include "wall_format_texts.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The split layouts a wall window may take: every built-in layout with a
// window arrangement whose count agrees with the library's.
const QList<int> kWallLayouts{0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Keeps the order of the list, so the comparisons with kWallLayouts below check the order of the
// layouts as well as which ones there are.
QList<int> toInts(const std::list<tagVideoLayout>& list)
{
    QList<int> out;
    for (tagVideoLayout l : list)
        out << static_cast<int>(l);
    return out;
}

} // namespace

// The CCommonUtil tests with plain numbers run without a service. The others call UseDemoSite()
// first and StartupService() after it, each in its own body, because there is no init() to do it.
class tst_WallHelpers : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void cleanup();

    void realPixel_data();
    void realPixel();
    void defaultWallLayout_data();
    void defaultWallLayout();
    void switchStream_data();
    void switchStream();
    void switchStreamCustomLayout();

    void supportStream_data();
    void supportStream();

    void decoderChannels_data();
    void decoderChannels();
    void offlineDecoder();
    void deviceLayoutList_data();
    void deviceLayoutList();
    void rxcLayoutItems();
};

void tst_WallHelpers::cleanup()
{
    // QtTest runs this after each data row, including those of tests that never called
    // UseDemoSite(). There m_svc is unset and there is no site to leave.
    if (m_svc)
        LeaveDemoSite();
}

void tst_WallHelpers::realPixel_data()
{
    QTest::addColumn<int>("fmt");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The expected sizes come from the front of the format texts, so they need no second table: a
    // text starting with 1920*1080/ gives a width of 1920 and a height of 1080.
    const QRegularExpression size(QStringLiteral("^(\\d+)\\*(\\d+)/"));
    using wall_format_test::kFormatTexts;
    // Pins the table to the formats 0 to 28. The rows after the loop expect 0 x 0 from 30 on, so a
    // longer table has to be matched by a change to them.
    QCOMPARE(wall_format_test::kFormatCount, 29);
    for (int fmt = 0; fmt < wall_format_test::kFormatCount; ++fmt) {
        const QRegularExpressionMatch m = size.match(QLatin1String(kFormatTexts[fmt]));
        QVERIFY(m.hasMatch());
        // The number in front keeps the row names apart even if two formats share a text.
        QTest::addRow("%d %s", fmt, kFormatTexts[fmt]) << fmt << m.captured(1).toInt() << m.captured(2).toInt();
    }
    // Without a size of their own: 0 x 0.
    QTest::newRow("29 no format") << int(VIDEO_FMT_NONE) << 0 << 0;
    QTest::newRow("100 custom") << int(VIDEO_FMT_CUSTOM) << 0 << 0;
    QTest::newRow("-1") << -1 << 0 << 0;
    QTest::newRow("30") << 30 << 0 << 0;
    QTest::newRow("99") << 99 << 0 << 0;
}

void tst_WallHelpers::realPixel()
{
    QFETCH(int, fmt);
    QFETCH(int, width);
    QFETCH(int, height);
    // Neither output starts at 0, so the rows that expect 0 x 0 prove that GetRealPixel writes
    // both values when it finds no size.
    int w = 77, h = 77;
    const int rc = CCommonUtil::GetRealPixel(fmt, w, h);
    // The return value is nonzero on success here, the reverse of the service calls, which answer
    // 0 when all went well.
    QCOMPARE(rc != 0, width > 0);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

// The rows fit one rule: columns are the square root of the count rounded up, and rows are the
// count divided by the columns, rounded up. For 10 that is 4 columns and 3 rows, for 5 it is 3
// columns and 2 rows. A count of zero or less gives 0 x 0.
void tst_WallHelpers::defaultWallLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("negative") << -3 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << 1 << 2;
    QTest::newRow("3") << 3 << 2 << 2;
    QTest::newRow("4") << 4 << 2 << 2;
    QTest::newRow("5") << 5 << 2 << 3;
    QTest::newRow("9") << 9 << 3 << 3;
    QTest::newRow("10") << 10 << 3 << 4;
    QTest::newRow("64") << 64 << 8 << 8;
}

void tst_WallHelpers::defaultWallLayout()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, cols);
    // With -1 as the start value, the rows for 0 and -3 show that the outputs are really set to 0.
    int r = -1, c = -1;
    CCommonUtil::GetDefaultWallLayout(count, r, c);
    QCOMPARE(r, rows);
    QCOMPARE(c, cols);
    // Cells may stay free, as with 3 windows in 2 x 2, but each window must have one.
    if (count > 0)
        QVERIFY(r * c >= count);
}

// The first column is a layout number, not a window count: layout 3 has four windows and layout 7
// has five. Stream 10 asks for the automatic choice.
void tst_WallHelpers::switchStream_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("expected");
    // Automatic: main stream up to four windows, sub stream beyond.
    QTest::newRow("auto 1 window") << 0 << 10 << 0;
    QTest::newRow("auto 2 windows") << 1 << 10 << 0;
    QTest::newRow("auto 4 windows") << 3 << 10 << 0;
    // Layout 4 has as many windows as layout 3 in another arrangement, so the choice must go by
    // the count.
    QTest::newRow("auto 4 windows, 1+3") << 4 << 10 << 0;
    QTest::newRow("auto 5 windows") << 7 << 10 << 1;
    QTest::newRow("auto 9 windows") << 11 << 10 << 1;
    QTest::newRow("auto 16 windows") << 15 << 10 << 1;
    QTest::newRow("auto 64 windows") << 20 << 10 << 1;
    // Window count unknown: the lighter stream.
    QTest::newRow("auto, custom without service") << 22 << 10 << 1;
    QTest::newRow("auto, layout -1") << -1 << 10 << 1;
    QTest::newRow("auto, layout 100") << 100 << 10 << 1;
    // Anything but 10 stays.
    QTest::newRow("main in 64") << 20 << 0 << 0;
    QTest::newRow("sub in 1") << 0 << 1 << 1;
    QTest::newRow("third in 1") << 0 << 2 << 2;
    QTest::newRow("odd value") << 0 << 7 << 7;
    // Layout 11 has nine windows, so an automatic request would become 1 here. That -1 comes back
    // shows that a negative value is not taken for automatic.
    QTest::newRow("negative") << 11 << -1 << -1;
}

void tst_WallHelpers::switchStream()
{
    QFETCH(int, layout);
    QFETCH(int, stream);
    QFETCH(int, expected);
    // The stream is changed in place, so each variant gets its own copy of the request. All
    // variants must give the same answer.
    int pane = stream;
    CCommonUtil::SwitchStreamId(layout, pane);
    QCOMPARE(pane, expected);
    int wall = stream;
    CCommonUtil::SwitchWallStreamId(layout, wall);
    QCOMPARE(wall, expected);
    // The rows with layout -1, and with 100, only go through the int variants, as these numbers
    // lie outside the layouts that are cast to the enum here.
    if (layout >= 0 && layout <= 29) {
        int typed = stream;
        CCommonUtil::SwitchWallStreamId(static_cast<tagVideoLayout>(layout), typed);
        QCOMPARE(typed, expected);
    }
}

void tst_WallHelpers::switchStreamCustomLayout()
{
    QVERIFY(UseDemoSite());
    // The window count of a custom layout comes from what the service holds, so the service must
    // run before the layout is stored and counted.
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    // 24 as three windows (one of 2 x 2 cells); the demo's 22 has six.
    CCustomLayout small;
    small.nId = 24;
    small.nRows = 2;
    small.nCols = 3;
    // Cells run row by row, here 0 0 -1 over 0 0 -1. The four cells with 0 form the one large
    // window and each -1 is a window of its own, which makes 1 + 2 = 3.
    small.lstElems = QList<int>{0, 0, -1, 0, 0, -1};
    QList<CCustomLayout> list{small};
    QCOMPARE(m_svc->CustomLayoutSetElement(list), int(SVC_OK));
    // Checks the count before the streams, so that a wrong count is not mistaken for a wrong limit
    // in the stream choice.
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(24)), 3);

    // Three windows stay within the limit of four and get the main stream. The six of layout 22
    // and the unknown count of slot 25 both get the sub stream.
    int stream = 10;
    CCommonUtil::SwitchStreamId(24, stream);
    QCOMPARE(stream, 0);
    stream = 10;
    CCommonUtil::SwitchWallStreamId(22, stream);
    QCOMPARE(stream, 1);
    stream = 10;
    CCommonUtil::SwitchStreamId(25, stream); // a free slot
    QCOMPARE(stream, 1);
}

void tst_WallHelpers::supportStream_data()
{
    QTest::addColumn<int>("chnType");
    QTest::addColumn<QList<int>>("codecs"); // codec of stream 0, 1, ... (-1: stream not offered)
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<int>("answered");
    // The automatic stream goes out as it is while anything decodes.
    QTest::newRow("auto, main and sub") << 0 << QList<int>{1, 1} << 10 << true << 10;
    // In these rows codecs 1 and 2 decode and 9 does not. One decodable stream is enough for a
    // yes, and the answer stays 10 instead of naming stream 1.
    QTest::newRow("auto, only sub decodes") << 0 << QList<int>{9, 2} << 10 << true << 10;
    QTest::newRow("auto, nothing decodes") << 0 << QList<int>{9, 9} << 10 << false << 10;
    QTest::newRow("auto, no streams") << 0 << QList<int>() << 10 << false << 10;
    // A fixed stream: that one or the nearest that decodes.
    QTest::newRow("main") << 0 << QList<int>{1, 1} << 0 << true << 0;
    // Streams 0 and 1 both decode, so the request for 2 must fall to 1 and not all the way to 0.
    QTest::newRow("third: nearest below") << 0 << QList<int>{1, 1} << 2 << true << 1;
    // Decoder local inputs have no encoded streams; the decoder shows them.
    QTest::newRow("local input, auto") << 8 << QList<int>() << 10 << true << 10;
    // The same empty stream list is refused for channel type 0 above, so it is the types 8 and 10
    // that make these rows playable.
    QTest::newRow("local input, main") << 8 << QList<int>() << 0 << true << 0;
    QTest::newRow("input of the second kind") << 10 << QList<int>() << 1 << true << 1;
}

void tst_WallHelpers::supportStream()
{
    QFETCH(int, chnType);
    QFETCH(QList<int>, codecs);
    QFETCH(int, requested);
    QFETCH(bool, playable);
    QFETCH(int, answered);
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    CChannelBean chn;
    chn.nChnType = chnType;
    for (int i = 0; i < codecs.size(); ++i) {
        CVideoStreamDetailInfo s;
        // The position in the list becomes the stream number: {9, 2} is a main stream with codec 9
        // and a sub stream with codec 2.
        s.nStreamType = i;
        s.nCodec = codecs[i];
        chn.lstStream.push_back(s);
    }
    int stream = requested;
    // The stream goes in as the request and comes out as the one to ask for. In the rows that are
    // not playable it keeps the requested value.
    QCOMPARE(m_svc->GetRealSupportStream(chn, stream), playable);
    QCOMPARE(stream, answered);
}

void tst_WallHelpers::decoderChannels_data()
{
    QTest::addColumn<qint64>("chnId");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("hasSignal");
    QTest::addColumn<int>("interfaceType");
    // MakeChnId takes the channel number first and the device second. In these rows 1 and 9 are
    // outputs of type 1, 101 is a local input of type 8, and 201 and 202 are inputs of type 10.
    QTest::newRow("output") << qint64(MakeChnId(1, 301)) << 0 << QStringLiteral("Decoder 1 Output 1") << 1 << 1 << 1
                            << 0;
    QTest::newRow("output of decoder 2") << qint64(MakeChnId(9, 302)) << 0 << QStringLiteral("Decoder 2 Output 9") << 1
                                         << 1 << 1 << 0;
    QTest::newRow("local input") << qint64(MakeChnId(101, 301)) << 0 << QStringLiteral("Decoder 1 HDMI In 1") << 8 << 1
                                 << 1 << 0;
    QTest::newRow("input with signal") << qint64(MakeChnId(201, 301)) << 0 << QStringLiteral("Decoder 1 Input HDMI")
                                       << 10 << 1 << 1 << 2;
    // Decoder 1 is online, as the row before shows, yet the status is 0: for this input it is 0
    // together with the signal.
    QTest::newRow("input without signal")
        << qint64(MakeChnId(202, 301)) << 0 << QStringLiteral("Decoder 1 Input VGA") << 10 << 0 << 0 << 1;
    QTest::newRow("offline input") << qint64(MakeChnId(201, 302)) << 0 << QStringLiteral("Decoder 2 Input DVI") << 10
                                   << 0 << 0 << 3;
    // After a failed lookup bHasSignal still reads 1, so a caller has to look at the return code
    // before it trusts the flag.
    QTest::newRow("unknown number") << qint64(MakeChnId(99, 301)) << int(SVC_ERR_NOT_FOUND) << QString() << 0 << 0 << 1
                                    << 0;
    QTest::newRow("unknown device") << qint64(MakeChnId(1, 999)) << int(SVC_ERR_NOT_FOUND) << QString() << 0 << 0 << 1
                                    << 0;
}

void tst_WallHelpers::decoderChannels()
{
    QFETCH(qint64, chnId);
    QFETCH(int, rc);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, hasSignal);
    QFETCH(int, interfaceType);
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));

    CChannelBean chn;
    // Neither the preset type nor the old name may survive the call: outputs must come back as
    // type 1, and failed lookups as type 0 with an empty name.
    chn.nChnType = 8; // as the pane presets it
    chn.strName = "left over";
    QCOMPARE(m_svc->GetChnInfo(chnId, chn), rc);
    QCOMPARE(QString::fromStdString(chn.strName), name);
    QCOMPARE(chn.nChnType, type);
    QCOMPARE(chn.nStatus, status);
    QCOMPARE(chn.bHasSignal, hasSignal);
    QCOMPARE(chn.nInterfaceType, interfaceType);
    if (rc == SVC_OK) {
        QCOMPARE(chn.lChnId, chnId);
        // Both device fields must equal the device id that is packed into the channel id.
        QCOMPARE(chn.nDevId, DevIdOfChn(chnId));
        QCOMPARE(chn.lChnDevId, DevIdOfChn(chnId));
        QVERIFY(chn.nPrivilege & 1); // live
        // Layouts are only listed when a decoder itself is asked for by its device id, as in
        // deviceLayoutList.
        QVERIFY(chn.lstLayout.empty());
    } else {
        // A failed lookup must not leave ids behind that a pane could go on using.
        QCOMPARE(chn.lChnId, qint64(0));
        QCOMPARE(chn.nDevId, qint64(0));
        QCOMPARE(chn.lChnDevId, qint64(0));
    }
}

void tst_WallHelpers::offlineDecoder()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(svc_test::SetDeviceStatus(301, 0), 0);
    CChannelBean output, input;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(2, 301), output), int(SVC_OK));
    // An offline decoder is still found and its output keeps its type. Only the status, and for
    // inputs the signal, drop to 0.
    QCOMPARE(output.nChnType, 1);
    QCOMPARE(output.nStatus, 0);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(201, 301), input), int(SVC_OK));
    QCOMPARE(input.nStatus, 0);
    QCOMPARE(input.bHasSignal, 0);
    // The same bean is filled again, so the old 0 has to be overwritten. The signal returns with
    // the device, without a restart of the service.
    QCOMPARE(svc_test::SetDeviceStatus(301, 1), 0);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(201, 301), input), int(SVC_OK));
    QCOMPARE(input.bHasSignal, 1);
}

void tst_WallHelpers::deviceLayoutList_data()
{
    QTest::addColumn<qint64>("devId");
    QTest::addColumn<QList<int>>("layouts");
    // Decoder 1 splits windows into at most 16 (its site record).
    QTest::newRow("decoder 1") << qint64(301) << QList<int>{0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // The five layouts that decoder 1 lacks, 16 to 20, have 17 to 64 windows.
    QTest::newRow("decoder 2") << qint64(302) << kWallLayouts;
    // Devices without wall outputs are found as well, but with an empty list.
    QTest::newRow("recorder") << qint64(101) << QList<int>();
    QTest::newRow("camera") << qint64(201) << QList<int>();
}

void tst_WallHelpers::deviceLayoutList()
{
    QFETCH(qint64, devId);
    QFETCH(QList<int>, layouts);
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    CChannelBean dev;
    dev.nChnType = 1; // as the wall window presets it
    // GetChnInfo also accepts a bare device id in place of a channel id, and then returns that id
    // in lChnId.
    QCOMPARE(m_svc->GetChnInfo(devId, dev), int(SVC_OK));
    QCOMPARE(dev.lChnId, devId);
    QCOMPARE(toInts(dev.lstLayout), layouts);
}

void tst_WallHelpers::rxcLayoutItems()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    // Layout 5 is not in kWallLayouts, so it would show up in the comparison if the call appended
    // to the list instead of replacing it.
    std::list<tagVideoLayout> items{static_cast<tagVideoLayout>(5)};
    QCOMPARE(m_svc->RxcGetLayoutItems(0, items), int(SVC_OK));
    QCOMPARE(toInts(items), kWallLayouts);
    // Every offered layout has the window count that a wall window arranges
    // for it.
    const QMap<int, int> panes{{0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 4},   {6, 5},   {7, 5},
                               {8, 6},   {9, 7},   {10, 8},  {11, 9},  {12, 10}, {13, 10}, {14, 13},
                               {15, 16}, {16, 17}, {17, 25}, {18, 32}, {19, 36}, {20, 64}};
    for (tagVideoLayout l : items) {
        // Must come before the count check, because value() returns 0 for a missing key and the
        // failure would then look like a wrong count.
        QVERIFY2(panes.contains(l), qPrintable(QStringLiteral("layout %1 has no arrangement").arg(l)));
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(l), panes.value(l));
    }

    // Another id is no device-less wall: nothing, and the list emptied.
    QCOMPARE(m_svc->RxcGetLayoutItems(301, items), int(SVC_ERR_NOT_FOUND));
    // The list still held all the wall layouts from the first call, so it is the failing call that
    // emptied it.
    QVERIFY(items.empty());

    // The list is filled once more, so that the emptying can be seen again after the service has
    // been shut down. m_svc stays set, so cleanup() still leaves the site afterwards.
    items.push_back(static_cast<tagVideoLayout>(5));
    m_svc->CleanupService();
    QVERIFY(m_svc->RxcGetLayoutItems(0, items) != SVC_OK);
    QVERIFY(items.empty());
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it belongs to the
// Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(tst_WallHelpers)
#include "tst_wall_helpers.moc"
