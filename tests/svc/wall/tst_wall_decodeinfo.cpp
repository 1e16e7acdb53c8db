// Decoding status of wall sub-windows: result codes, the figures derived
// from what a sub-window plays, and that they stay the same between calls.

#include "wall_decode_record.h"
#include "wall_site_fixture.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QtTest>

using wall_decode_test::FullRecord;

namespace {

const DEV_ID kRecorderA = 101;  // "NVR Building A", 192.0.2.11
const DEV_ID kDecoder = 302;    // "Decoder 2", drives the RXC wall

// Everything but the hashed task id and packet loss, as one line.
QString Describe(const CVideoWallWndDeCodeInfo& i)
{
    return QStringLiteral("wnd=%1 split=%2 state=%3 src=%4 enc=%5/%6 dec=%7 proto=%8 ports=%9>%10 "
                          "media=%11|%12|%13 %14x%15@%16")
        .arg(i.nWndId)
        .arg(i.nSplitId)
        .arg(i.nStreamState)
        .arg(QString::fromStdString(i.strStreamSource), QString::fromStdString(i.strEncodeDevice),
             QString::fromStdString(i.strEncodeChannel), QString::fromStdString(i.strDecodeDevice),
             QString::fromStdString(i.strTransProtocol))
        .arg(i.nSourcePort)
        .arg(i.nDestPort)
        .arg(QString::fromStdString(i.strVideo), QString::fromStdString(i.strAudio),
             QString::fromStdString(i.strStreamType))
        .arg(i.nWidth)
        .arg(i.nHeight)
        .arg(i.nFrameRate);
}

bool SameRecord(const CVideoWallWndDeCodeInfo& a, const CVideoWallWndDeCodeInfo& b)
{
    return Describe(a) == Describe(b) && a.nTaskId == b.nTaskId && a.fPacketLossRate == b.fPacketLossRate;
}

// What the test puts on the wall before asking.
enum Setup {
    AsShipped,          // the demo site's scene
    LiveSubStream,      // "A Corridor 1F" (no audio) on stream 1 in window 1 sub-window 1
    LiveThirdStream,    // "A Lobby" on stream 2, which the camera does not offer
    AlarmLive,          // "A Lobby" as an alarm-linked live in window 2
    RecorderOff,        // the shipped live, then its recorder goes offline
    InputWithoutSignal  // the decoder's DVI input (no signal) in window 2
};

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_WallDecodeInfo : public QObject, protected WallSiteFixture
{
    Q_OBJECT

private slots:
    void init() { StartWallSite(); }
    void cleanup() { LeaveWallSite(); }

    void codes_data();
    void codes();
    void decoderOffline();
    void injectedFailure();
    void figures_data();
    void figures();
    void hashedFiguresAreStable();

private:
    void Prepare(Setup setup);
};

void tst_WallDecodeInfo::codes_data()
{
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("code");

    QTest::newRow("unknown wall") << qint64(99) << 1 << 0 << 8;
    QTest::newRow("wall 0") << qint64(0) << 1 << 0 << 8;
    QTest::newRow("unknown window") << kRxcWall << 99 << 0 << 8;
    QTest::newRow("window 0") << kRxcWall << 0 << 0 << 8;
    QTest::newRow("window of another wall") << qint64(3) << 2 << 0 << 8;
    QTest::newRow("negative sub-window") << kRxcWall << 1 << -1 << 2;
    QTest::newRow("past a one-pane layout") << kRxcWall << 2 << 1 << 2;
    QTest::newRow("past a four-pane layout") << kRxcWall << 1 << 4 << 2;
    QTest::newRow("last of four") << kRxcWall << 1 << 3 << 0;
    QTest::newRow("operator wall") << qint64(3) << 1 << 0 << 0;
}

void tst_WallDecodeInfo::codes()
{
    QFETCH(qint64, wall);
    QFETCH(int, wnd);
    QFETCH(int, sub);
    QFETCH(int, code);

    CVideoWallWndDeCodeInfo info = FullRecord(); // a failure resets every value
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(wall, wnd, sub, info), code);
    if (code != 0) {
        QVERIFY(SameRecord(info, CVideoWallWndDeCodeInfo()));
    } else {
        QCOMPARE(info.nWndId, wnd);
        QCOMPARE(info.nSplitId, sub);
    }
}

void tst_WallDecodeInfo::decoderOffline()
{
    QCOMPARE(svc_test::SetDeviceStatus(kDecoder, 0), 0);
    CVideoWallWndDeCodeInfo info = FullRecord(); // a failure resets every value
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, info), 2059);
    QVERIFY(SameRecord(info, CVideoWallWndDeCodeInfo()));

    QCOMPARE(svc_test::SetDeviceStatus(kDecoder, 1), 0);
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, info), 0);
    QCOMPARE(info.nStreamState, 1);
}

void tst_WallDecodeInfo::injectedFailure()
{
    svc_test::FailOperation("VideoWallGetWndDecodeInfo", 9, 1);
    CVideoWallWndDeCodeInfo info = FullRecord(); // a failure resets every value
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, info), 9);
    QVERIFY(SameRecord(info, CVideoWallWndDeCodeInfo()));
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, info), 0);
}

void tst_WallDecodeInfo::Prepare(Setup setup)
{
    switch (setup) {
    case AsShipped:
        break;
    case LiveSubStream: {
        CVideoWallLiveParam p = LiveRequest(1, 1, MakeChnId(3, kRecorderA), 1);
        QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
        break;
    }
    case LiveThirdStream: {
        CVideoWallLiveParam p = LiveRequest(1, 2, MakeChnId(2, kRecorderA), 2);
        QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
        break;
    }
    case AlarmLive: {
        CVideoWallLiveParam p = LiveRequest(2, 0, MakeChnId(2, kRecorderA), 0);
        QCOMPARE(m_svc->VideoWallStartLive(p), 0);
        break;
    }
    case RecorderOff:
        QCOMPARE(svc_test::SetDeviceStatus(kRecorderA, 0), 0);
        break;
    case InputWithoutSignal: {
        CVideoWallLiveParam p = LiveRequest(2, 0, MakeChnId(201, kDecoder), 0);
        p.nPlayType = WALL_PLAY_LOCAL_INPUT;
        p.nChnType = CHANNEL_TYPE_LOCAL_INPUT_2;
        QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
        break;
    }
    }
}

void tst_WallDecodeInfo::figures_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("hashed");   // a task id and, when the stream arrives, a packet loss
    QTest::addColumn<QString>("expected");

    // Destination ports: 10000 + 2 x (window x 64 + sub-window).
    QTest::newRow("nothing plays") << AsShipped << 2 << 0 << false
                                   << "wnd=2 split=0 state=0 src= enc=/ dec= proto= ports=-1>-1 media=|| -1x-1@-1";
    QTest::newRow("nothing in sub-window 3") << AsShipped << 1 << 3 << false
                                             << "wnd=1 split=3 state=0 src= enc=/ dec= proto= ports=-1>-1 media=|| -1x-1@-1";
    QTest::newRow("live main stream with audio")
        << AsShipped << 1 << 0 << true
        << "wnd=1 split=0 state=1 src=192.0.2.11 enc=NVR Building A/A Entrance dec=Decoder 2 proto=UDP "
           "ports=554>10128 media=H.264|G.711A|Main Stream 1920x1080@25";
    QTest::newRow("live sub stream without audio")
        << LiveSubStream << 1 << 1 << true
        << "wnd=1 split=1 state=1 src=192.0.2.11 enc=NVR Building A/A Corridor 1F dec=Decoder 2 proto=UDP "
           "ports=554>10130 media=H.264||Sub Stream 704x576@25";
    QTest::newRow("third stream the camera lacks")
        << LiveThirdStream << 1 << 2 << true
        << "wnd=1 split=2 state=1 src=192.0.2.11 enc=NVR Building A/A Lobby dec=Decoder 2 proto=UDP "
           "ports=554>10132 media=H.264|G.711A|Third Stream 352x288@25";
    QTest::newRow("alarm-linked live")
        << AlarmLive << 2 << 0 << true
        << "wnd=2 split=0 state=1 src=192.0.2.11 enc=NVR Building A/A Lobby dec=Decoder 2 proto=UDP "
           "ports=554>10256 media=H.264|G.711A|Main Stream 1920x1080@25";
    QTest::newRow("recorder offline fails without media")
        << RecorderOff << 1 << 0 << false
        << "wnd=1 split=0 state=4 src=192.0.2.11 enc=NVR Building A/A Entrance dec=Decoder 2 proto=UDP "
           "ports=554>10128 media=||Main Stream -1x-1@-1";
    QTest::newRow("local input with a signal")
        << AsShipped << 3 << 0 << true
        << "wnd=3 split=0 state=1 src=192.0.2.32 enc=Decoder 2/Decoder 2 HDMI In 1 dec=Decoder 2 proto=Local "
           "ports=-1>-1 media=|| 1920x1080@60";
    QTest::newRow("local input without a signal")
        << InputWithoutSignal << 2 << 0 << false
        << "wnd=2 split=0 state=4 src=192.0.2.32 enc=Decoder 2/Decoder 2 Input DVI dec=Decoder 2 proto=Local "
           "ports=-1>-1 media=|| -1x-1@-1";
}

void tst_WallDecodeInfo::figures()
{
    QFETCH(Setup, setup);
    QFETCH(int, wnd);
    QFETCH(int, sub);
    QFETCH(bool, hashed);
    QFETCH(QString, expected);

    Prepare(setup);
    if (QTest::currentTestFailed())
        return;
    CVideoWallWndDeCodeInfo info;
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, wnd, sub, info), 0);
    QCOMPARE(Describe(info), expected);
    const bool playing = info.nStreamState != 0;
    QCOMPARE(info.nTaskId >= 0, playing);
    if (hashed) {
        QVERIFY2(info.fPacketLossRate >= 0.0f && info.fPacketLossRate <= 1.0f,
                 qPrintable(QString::number(info.fPacketLossRate)));
    } else {
        QCOMPARE(info.fPacketLossRate, -1.0f);
    }
}

void tst_WallDecodeInfo::hashedFiguresAreStable()
{
    CVideoWallLiveParam p = LiveRequest(1, 1, MakeChnId(3, kRecorderA), 1);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);

    CVideoWallWndDeCodeInfo first, again, other;
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, first), 0);
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, again), 0);
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 1, other), 0);
    QVERIFY(SameRecord(first, again));
    QVERIFY(first.nTaskId != other.nTaskId);

    // The same figures after a restart on the same data.
    QCOMPARE(Restart(), 0);
    CVideoWallWndDeCodeInfo restarted;
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, 1, 0, restarted), 0);
    QVERIFY(SameRecord(first, restarted));
}

QTEST_GUILESS_MAIN(tst_WallDecodeInfo)
#include "tst_wall_decodeinfo.moc"
