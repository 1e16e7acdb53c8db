#include "wall_site_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"

#include <QtTest>

// What the sub-windows of wall windows play: live, local inputs,
// alarm-linked live, stops and channel bindings, with their notices.
class tst_WallPlay : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void liveIntoSubWindow();
    void localInput_data();
    void localInput();
    void automaticStream_data();
    void automaticStream();
    void stopKeepsTheChannel();
    void alarmLinkedLive();
    void bindAndRelease();
    void playRefused_data();
    void playRefused();
    void stopRefused_data();
    void stopRefused();
    void injectedFailureChangesNothing_data();
    void injectedFailureChangesNothing();

};

namespace {

const CHN_ID kDec1Out1 = MakeChnId(1, 301);

QString describe(const CVideoWallSceneSubWndInfo& s)
{
    return QStringLiteral("chn %1 type %2 stream %3 play %4 session %5")
        .arg(s.lChnId)
        .arg(s.nChnType)
        .arg(s.nStream)
        .arg(s.nPlayType)
        .arg(s.nSessionId);
}

QString describe(const CVideoWallLiveParam& p)
{
    return QStringLiteral("%1/%2/%3 chn %4 stream %5 play %6 type %7 task %8 input %9/%10")
        .arg(p.lWallId)
        .arg(p.nWndId)
        .arg(p.nSubWndId)
        .arg(p.lChnId)
        .arg(p.nStream)
        .arg(p.nPlayType)
        .arg(p.nChnType)
        .arg(p.nTaskNo)
        .arg(p.nSignalState)
        .arg(p.nInputState);
}

} // namespace

void tst_WallPlay::init()
{
    StartWallSite();
}

void tst_WallPlay::cleanup()
{
    LeaveWallSite();
}

void tst_WallPlay::liveIntoSubWindow()
{
    CVideoWallLiveParam p = LiveRequest(kSplitWnd, 1, kB1, 1);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    // The request comes back with the play type and the input state found.
    QCOMPARE(describe(p), QStringLiteral("2/1/1 chn %1 stream 1 play 2 type 0 task 0 input 1/0").arg(kB1));
    QCOMPARE(describe(SubWnd(kSplitWnd, 1)), QStringLiteral("chn %1 type 0 stream 1 play 2 session 0").arg(kB1));
    // The other sub-windows are untouched.
    QCOMPARE(describe(SubWnd(kSplitWnd, 0)), QStringLiteral("chn %1 type 0 stream 0 play 2 session 0").arg(kA1));
    QCOMPARE(SubWnd(kSplitWnd, 2).lChnId, qint64(0));
    // The caller's own observer hears of the changed window.
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2"});

    // Playing the same again changes nothing and tells nothing.
    CVideoWallLiveParam again = LiveRequest(kSplitWnd, 1, kB1, 1);
    QCOMPARE(m_svc->VideoWallRealPlay(again), 0);
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2"});
}

void tst_WallPlay::localInput_data()
{
    QTest::addColumn<CHN_ID>("input");
    QTest::addColumn<int>("playType");   // of the request
    QTest::addColumn<int>("chnType");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("signal");     // input state left in the request
    QTest::addColumn<int>("interfaceKind");

    QTest::newRow("local-input form") << MakeChnId(101, 302) << int(WALL_PLAY_LOCAL_INPUT) << 10 << 0 << 1 << 0;
    QTest::newRow("ordinary form of an input node") << MakeChnId(202, 302) << int(WALL_PLAY_LIVE) << 0 << 10 << 1 << 6;
    QTest::newRow("input without signal still plays") << MakeChnId(201, 302) << int(WALL_PLAY_LOCAL_INPUT) << 10 << 0
                                                       << 0 << 3;
}

void tst_WallPlay::localInput()
{
    QFETCH(CHN_ID, input);
    QFETCH(int, playType);
    QFETCH(int, chnType);
    QFETCH(int, stream);
    QFETCH(int, signal);
    QFETCH(int, interfaceKind);

    CVideoWallLiveParam p = LiveRequest(kEmptyWnd, 0, input, stream);
    p.nPlayType = playType;
    p.nChnType = chnType;
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    QCOMPARE(p.nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    QCOMPARE(p.nChnType, 10);
    QCOMPARE(p.nSignalState, signal);
    QCOMPARE(p.nInputState, interfaceKind);
    const CVideoWallSceneSubWndInfo s = SubWnd(kEmptyWnd, 0);
    QCOMPARE(describe(s), QStringLiteral("chn %1 type 10 stream 0 play 11 session 0").arg(input));
    QCOMPARE(s.nSignalState, signal);
    QCOMPARE(s.nInputState, interfaceKind);

    // A local input stops like a live.
    QCOMPARE(m_svc->VideoWallStopPlay(kRxcWall, kEmptyWnd, 0), 0);
    QCOMPARE(SubWnd(kEmptyWnd, 0).nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(WndNoticeTexts(), QStringList({"2:2@2", "2:2@2"}));
}

void tst_WallPlay::automaticStream_data()
{
    QTest::addColumn<bool>("decoderChooses");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("stored");

    int split = 10, single = 10;
    CCommonUtil::SwitchWallStreamId(VLAYOUT_4, split);
    CCommonUtil::SwitchWallStreamId(VLAYOUT_1, single);
    QVERIFY(split != 10 && single != 10);
    QTest::newRow("decoder chooses: 10 stays") << true << kSplitWnd << 10 << 10;
    QTest::newRow("4 panes: the layout decides") << false << kSplitWnd << 10 << split;
    QTest::newRow("1 pane: the layout decides") << false << kEmptyWnd << 10 << single;
    QTest::newRow("a given stream stays") << false << kSplitWnd << 2 << 2;
}

void tst_WallPlay::automaticStream()
{
    QFETCH(bool, decoderChooses);
    QFETCH(int, wndId);
    QFETCH(int, stream);
    QFETCH(int, stored);

    QCOMPARE(svc_test::SetWallAutoStream(decoderChooses), 0);
    CVideoWallLiveParam p = LiveRequest(wndId, 0, kB1, stream);
    QCOMPARE(m_svc->VideoWallRealPlay(p), 0);
    QCOMPARE(SubWnd(wndId, 0).nStream, stored);
}

void tst_WallPlay::stopKeepsTheChannel()
{
    QCOMPARE(m_svc->VideoWallStopPlay(kRxcWall, kSplitWnd, 0), 0);
    QCOMPARE(describe(SubWnd(kSplitWnd, 0)), QStringLiteral("chn %1 type 0 stream 0 play 0 session 0").arg(kA1));
    // Nothing plays any more: a second stop is no change.
    QCOMPARE(m_svc->VideoWallStopPlay(kRxcWall, kSplitWnd, 0), 0);
    QCOMPARE(m_svc->VideoWallStopPlay(kRxcWall, kEmptyWnd, 0), 0);
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2"});
}

void tst_WallPlay::alarmLinkedLive()
{
    CVideoWallLiveParam p = LiveRequest(kEmptyWnd, 0, kA1, 1);
    p.nPlayType = WALL_PLAY_ALARM_LIVE;
    QCOMPARE(m_svc->VideoWallStartLive(p), 0);
    QVERIFY(p.nTaskNo > 0);
    QCOMPARE(p.nPlayType, int(WALL_PLAY_ALARM_LIVE));
    QCOMPARE(describe(SubWnd(kEmptyWnd, 0)), QStringLiteral("chn %1 type 0 stream 1 play 10 session %2").arg(kA1).arg(p.nTaskNo));

    // Another alarm takes the input window over with a task number of its own.
    CVideoWallLiveParam other = LiveRequest(kInputWnd, 0, kB1, 0);
    QCOMPARE(m_svc->VideoWallStartLive(other), 0);
    QVERIFY(other.nTaskNo > 0 && other.nTaskNo != p.nTaskNo);
    QCOMPARE(SubWnd(kInputWnd, 0).nPlayType, int(WALL_PLAY_ALARM_LIVE));

    // A live cannot replace it, nor does a live stop end it.
    const CVideoWallSceneSubWndInfo running = SubWnd(kEmptyWnd, 0);
    CVideoWallLiveParam live = LiveRequest(kEmptyWnd, 0, kB1);
    QCOMPARE(m_svc->VideoWallRealPlay(live), 2091);
    QCOMPARE(m_svc->VideoWallStopPlay(kRxcWall, kEmptyWnd, 0), int(SVC_ERR_INVALID_PARAM));
    // Only its own task number stops it.
    QCOMPARE(m_svc->VideoWallStopLinkLive(kRxcWall, kEmptyWnd, 0, other.nTaskNo), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallStopLinkLive(kRxcWall, kEmptyWnd, 0, 0), int(SVC_ERR_NOT_FOUND));
    QVERIFY(SubWnd(kEmptyWnd, 0) == running);
    QCOMPARE(m_svc->VideoWallStopLinkLive(kRxcWall, kEmptyWnd, 0, p.nTaskNo), 0);
    QCOMPARE(describe(SubWnd(kEmptyWnd, 0)), QStringLiteral("chn %1 type 0 stream 1 play 0 session 0").arg(kA1));
    QCOMPARE(m_svc->VideoWallStopLinkLive(kRxcWall, kEmptyWnd, 0, p.nTaskNo), int(SVC_ERR_NOT_FOUND));

    QCOMPARE(WndNoticeTexts(), QStringList({"2:2@2", "2:3@2", "2:2@2"}));
}

void tst_WallPlay::bindAndRelease()
{
    // Binding stores the channel without playing it, also over a live.
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kEmptyWnd, 0, kB1, 1, 1), 0);
    QCOMPARE(describe(SubWnd(kEmptyWnd, 0)), QStringLiteral("chn %1 type 0 stream 1 play 0 session 0").arg(kB1));
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kSplitWnd, 0, kB1, 0, 1), 0);
    QCOMPARE(describe(SubWnd(kSplitWnd, 0)), QStringLiteral("chn %1 type 0 stream 0 play 0 session 0").arg(kB1));
    // An offline camera may be bound; it is played later.
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kSplitWnd, 3, kParkingIn, 1, 1), 0);
    QCOMPARE(SubWnd(kSplitWnd, 3).lChnId, kParkingIn);
    // Releasing stops what plays and leaves nothing bound.
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kInputWnd, 0, MakeChnId(101, 302), 0, 0), 0);
    QVERIFY(SubWnd(kInputWnd, 0) == CVideoWallSceneSubWndInfo());
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kEmptyWnd, 0, kB1, 1, 0), 0);
    QCOMPARE(SubWnd(kEmptyWnd, 0).lChnId, qint64(0));
    QCOMPARE(WndNoticeTexts(), QStringList({"2:2@2", "2:1@2", "2:1@2", "2:3@2", "2:2@2"}));

    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kEmptyWnd, 0, kB1, 1, 2), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kEmptyWnd, 0, MakeChnId(9, 101), 1, 1), 2019);
    QCOMPARE(m_svc->VideoWallSubWndBindChn(kRxcWall, kEmptyWnd, 0, kB1, 5, 1), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(SubWnd(kEmptyWnd, 0).lChnId, qint64(0));
}

void tst_WallPlay::playRefused_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("subWnd");
    QTest::addColumn<CHN_ID>("chn");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("playType");
    QTest::addColumn<int>("chnType");
    QTest::addColumn<bool>("decoderOffline");
    QTest::addColumn<int>("result");

    const int live = WALL_PLAY_LIVE, input = WALL_PLAY_LOCAL_INPUT;
    QTest::newRow("unknown wall") << qint64(77) << kSplitWnd << 0 << kB1 << 1 << live << 0 << false << 8;
    QTest::newRow("wall without that window") << qint64(1) << kSplitWnd << 0 << kB1 << 1 << live << 0 << false << 8;
    QTest::newRow("unknown window") << kRxcWall << 99 << 0 << kB1 << 1 << live << 0 << false << 8;
    QTest::newRow("negative sub-window") << kRxcWall << kSplitWnd << -1 << kB1 << 1 << live << 0 << false << 2;
    QTest::newRow("sub-window beyond 4 panes") << kRxcWall << kSplitWnd << 4 << kB1 << 1 << live << 0 << false << 2;
    QTest::newRow("second pane of a single window") << kRxcWall << kEmptyWnd << 1 << kB1 << 1 << live << 0 << false
                                                    << 2;
    QTest::newRow("no channel") << kRxcWall << kSplitWnd << 1 << CHN_ID(0) << 1 << live << 0 << false << 2;
    QTest::newRow("unknown channel") << kRxcWall << kSplitWnd << 1 << MakeChnId(9, 101) << 1 << live << 0 << false
                                     << 2019;
    QTest::newRow("decoder output") << kRxcWall << kSplitWnd << 1 << kDec1Out1 << 1 << live << 0 << false << 2019;
    QTest::newRow("offline camera") << kRxcWall << kSplitWnd << 1 << kParkingIn << 1 << live << 0 << false << 2020;
    QTest::newRow("camera as a local input") << kRxcWall << kSplitWnd << 1 << kB1 << 0 << input << 10 << false << 2;
    QTest::newRow("input of another decoder") << kRxcWall << kSplitWnd << 1 << MakeChnId(101, 301) << 0 << input
                                              << 10 << false << 2019;
    QTest::newRow("stream 3") << kRxcWall << kSplitWnd << 1 << kB1 << 3 << live << 0 << false << 2;
    QTest::newRow("play type of a playback") << kRxcWall << kSplitWnd << 1 << kB1 << 1 << int(WALL_PLAY_PLAYBACK)
                                             << 0 << false << 2;
    QTest::newRow("decoder offline") << kRxcWall << kSplitWnd << 1 << kB1 << 1 << live << 0 << true << 2059;
}

void tst_WallPlay::playRefused()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, subWnd);
    QFETCH(CHN_ID, chn);
    QFETCH(int, stream);
    QFETCH(int, playType);
    QFETCH(int, chnType);
    QFETCH(bool, decoderOffline);
    QFETCH(int, result);

    if (decoderOffline)
        QCOMPARE(svc_test::SetDeviceStatus(302, 0), 0);
    CVideoWallScene before;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, before), 0);

    CVideoWallLiveParam p = LiveRequest(wndId, subWnd, chn, stream);
    p.lWallId = wallId;
    p.nPlayType = playType;
    p.nChnType = chnType;
    const QString sent = describe(p);
    QCOMPARE(m_svc->VideoWallRealPlay(p), result);
    QCOMPARE(describe(p), sent);
    // The alarm-linked form refuses the same.
    if (playType == int(WALL_PLAY_LIVE)) {
        CVideoWallLiveParam alarm = LiveRequest(wndId, subWnd, chn, stream);
        alarm.lWallId = wallId;
        QCOMPARE(m_svc->VideoWallStartLive(alarm), result);
        QCOMPARE(alarm.nTaskNo, 0);
    }

    CVideoWallScene after;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, after), 0);
    QVERIFY(after.m_lstWnd == before.m_lstWnd);
    QCOMPARE(WndNoticeTexts(), QStringList());
}

void tst_WallPlay::stopRefused_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("subWnd");
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<int>("linkResult");     // VideoWallStopLinkLive with task 1
    QTest::addColumn<int>("bindResult");     // release

    QTest::newRow("unknown wall") << qint64(77) << kSplitWnd << 0 << 8 << 8 << 8;
    QTest::newRow("unknown window") << kRxcWall << 42 << 0 << 8 << 8 << 8;
    QTest::newRow("sub-window beyond the layout") << kRxcWall << kInputWnd << 1 << 2 << 2 << 2;
    QTest::newRow("no alarm-linked live there") << kRxcWall << kSplitWnd << 2 << 0 << 8 << 0;
}

void tst_WallPlay::stopRefused()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, subWnd);
    QFETCH(int, stopResult);
    QFETCH(int, linkResult);
    QFETCH(int, bindResult);

    QCOMPARE(m_svc->VideoWallStopPlay(wallId, wndId, subWnd), stopResult);
    QCOMPARE(m_svc->VideoWallStopLinkLive(wallId, wndId, subWnd, 1), linkResult);
    QCOMPARE(m_svc->VideoWallSubWndBindChn(wallId, wndId, subWnd, 0, 0, 0), bindResult);
    QCOMPARE(WndNoticeTexts(), QStringList());
}

void tst_WallPlay::injectedFailureChangesNothing_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<int>("code");

    QTest::newRow("live") << QByteArray("VideoWallRealPlay") << int(SVC_ERR_TIMEOUT);
    QTest::newRow("alarm-linked live") << QByteArray("VideoWallStartLive") << int(SVC_ERR_FAILED);
    QTest::newRow("stop") << QByteArray("VideoWallStopPlay") << int(SVC_ERR_SERVER_BUSY);
    QTest::newRow("stop alarm-linked live") << QByteArray("VideoWallStopLinkLive") << 2059;
    QTest::newRow("bind") << QByteArray("VideoWallSubWndBindChn") << int(SVC_ERR_TIMEOUT);
}

void tst_WallPlay::injectedFailureChangesNothing()
{
    QFETCH(QByteArray, operation);
    QFETCH(int, code);

    // An alarm-linked live in the empty window, to have something to stop.
    CVideoWallLiveParam alarm = LiveRequest(kEmptyWnd, 0, kA1);
    QCOMPARE(m_svc->VideoWallStartLive(alarm), 0);
    QVERIFY(ClearNotices());
    CVideoWallScene before;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, before), 0);

    svc_test::FailOperation(operation.constData(), code, 1);
    CVideoWallLiveParam p = LiveRequest(kSplitWnd, 1, kB1);
    const QString sent = describe(p);
    int rc = -1;
    if (operation == "VideoWallRealPlay")
        rc = m_svc->VideoWallRealPlay(p);
    else if (operation == "VideoWallStartLive")
        rc = m_svc->VideoWallStartLive(p);
    else if (operation == "VideoWallStopPlay")
        rc = m_svc->VideoWallStopPlay(kRxcWall, kSplitWnd, 0);
    else if (operation == "VideoWallStopLinkLive")
        rc = m_svc->VideoWallStopLinkLive(kRxcWall, kEmptyWnd, 0, alarm.nTaskNo);
    else
        rc = m_svc->VideoWallSubWndBindChn(kRxcWall, kSplitWnd, 0, 0, 0, 0);
    QCOMPARE(rc, code);
    QCOMPARE(describe(p), sent);

    CVideoWallScene after;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, after), 0);
    QVERIFY(after.m_lstWnd == before.m_lstWnd);
    QCOMPARE(WndNoticeTexts(), QStringList());
}

QTEST_GUILESS_MAIN(tst_WallPlay)
#include "tst_wall_play.moc"
