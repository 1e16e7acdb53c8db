/*
 * Plays a live session on an operator's window through m_svc and hands it to a wall sub-window
 * with AvPlayTransByWnd(), which finds the session by the window handle. The tests then compare
 * the sub-window record, the notices and the returned session number, and check that stopping or
 * handing over on one side does not disturb the other. The refusal rows cover targets and states
 * that must change nothing, and the last test runs the hand-over against a stop of the service.
 */
#include "wall_site_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"

#include <QtTest>

// A live session of a window on the operator's screen handed to a wall
// sub-window (AvPlayTransByWnd).
class tst_WallPlayTransSvc : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void handsLiveSessionToSubWindow_data();
    void handsLiveSessionToSubWindow();
    void refused_data();
    void refused();
    void sessionFollowsItsWindow();
    void handsOverWhileTheServiceStops();
};

namespace {

const CHN_ID kA2 = MakeChnId(2, 101);
const DEV_ID kDecoder = 302;

// Turns a window number into the handle type the service takes. The pointer only carries the
// number and is not dereferenced here; going through quintptr gives the cast an integer of pointer
// width.
void* Hwnd(quint64 id)
{
    return reinterpret_cast<void*>(quintptr(id));
}

QString describe(const CVideoWallSceneSubWndInfo& s)
{
    return QStringLiteral("chn %1 type %2 stream %3 play %4")
        .arg(s.lChnId)
        .arg(s.nChnType)
        .arg(s.nStream)
        .arg(s.nPlayType);
}

} // namespace

void tst_WallPlayTransSvc::init()
{
    StartWallSite();
}

void tst_WallPlayTransSvc::cleanup()
{
    LeaveWallSite();
}

void tst_WallPlayTransSvc::handsLiveSessionToSubWindow_data()
{
    QTest::addColumn<quint64>("hwnd");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("subWnd");
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("stream");

    // X11 window ids are small integers, never addresses.
    QTest::newRow("X11 id, empty window") << quint64(0x3a00007) << kEmptyWnd << 0 << qint64(kB1) << 1;
    QTest::newRow("low id, replaces a live") << quint64(0x21) << kSplitWnd << 0 << qint64(kA2) << 0;
    // The highest bit of a 32-bit id is set here, so a handle treated as a signed or shortened
    // number on the way could no longer find its session.
    QTest::newRow("32-bit top id, last sub-window") << quint64(0xfffffffeu) << kSplitWnd << 3 << qint64(kB1) << 2;
}

void tst_WallPlayTransSvc::handsLiveSessionToSubWindow()
{
    QFETCH(quint64, hwnd);
    QFETCH(int, wndId);
    QFETCH(int, subWnd);
    QFETCH(qint64, chn);
    QFETCH(int, stream);

    QCOMPARE(m_svc->AvPlayLive(chn, Hwnd(hwnd), stream), 0);
    unsigned session = 0;
    QCOMPARE(m_svc->AvGetPlaySessioID(Hwnd(hwnd), session), 0);
    QVERIFY(session != 0);
    QVERIFY(ClearNotices());

    // out starts at 0 and the session was checked to differ from that, so the equality below shows
    // that the call filled it in, and with the running session's number, not a new one.
    unsigned out = 0;
    QCOMPARE(m_svc->AvPlayTransByWnd(Hwnd(hwnd), kRxcWall, wndId, subWnd, out), 0);
    QCOMPARE(out, session);
    QCOMPARE(describe(SubWnd(wndId, subWnd)),
             QStringLiteral("chn %1 type 0 stream %2 play %3").arg(chn).arg(stream).arg(int(WALL_PLAY_LIVE)));
    QCOMPARE(WndNoticeTexts(), QStringList(QStringLiteral("2:%1@%2").arg(wndId).arg(kRxcWall)));

    // The session on the operator's screen goes on.
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(Hwnd(hwnd), st), 0);
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE));
    QCOMPARE(st.lChnId, chn);
    m_svc->AvStopPlay(Hwnd(hwnd));
}

void tst_WallPlayTransSvc::refused_data()
{
    QTest::addColumn<bool>("live");            // a live session runs on the window
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("subWnd");
    QTest::addColumn<bool>("decoderOffline");
    QTest::addColumn<bool>("alarmLive");       // an alarm-linked live plays in the target
    QTest::addColumn<int>("code");

    QTest::newRow("unknown wall") << true << qint64(99) << kSplitWnd << 0 << false << false << 8;
    QTest::newRow("unknown window") << true << qint64(kRxcWall) << 99 << 0 << false << false << 8;
    QTest::newRow("sub-window past the layout") << true << qint64(kRxcWall) << kSplitWnd << 4 << false << false << 2;
    QTest::newRow("negative sub-window") << true << qint64(kRxcWall) << kEmptyWnd << -1 << false << false << 2;
    // Sub-window 1 is wrong for this window and no live runs either: the expected 2 instead of 8
    // fixes the order of the two checks.
    QTest::newRow("sub-window checked before the session")
        << false << qint64(kRxcWall) << kEmptyWnd << 1 << false << false << 2;
    QTest::newRow("no session") << false << qint64(kRxcWall) << kEmptyWnd << 0 << false << false << 8;
    // The session is missing and the decoder is offline; 8 instead of 2059 shows which is looked
    // at first.
    QTest::newRow("session checked before the decoder")
        << false << qint64(kRxcWall) << kEmptyWnd << 0 << true << false << 8;
    QTest::newRow("decoder offline") << true << qint64(kRxcWall) << kEmptyWnd << 0 << true << false << 2059;
    QTest::newRow("alarm-linked live plays there")
        << true << qint64(kRxcWall) << kEmptyWnd << 0 << false << true << 2091;
}

void tst_WallPlayTransSvc::refused()
{
    QFETCH(bool, live);
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, subWnd);
    QFETCH(bool, decoderOffline);
    QFETCH(bool, alarmLive);
    QFETCH(int, code);

    void* const hwnd = Hwnd(0x3a00011);
    if (live)
        QCOMPARE(m_svc->AvPlayLive(kB1, hwnd, 1), 0);
    if (alarmLive) {
        CVideoWallLiveParam p = LiveRequest(kEmptyWnd, 0, kA1, 1);
        p.nPlayType = WALL_PLAY_ALARM_LIVE;
        QCOMPARE(m_svc->VideoWallStartLive(p), 0);
    }
    if (decoderOffline)
        QCOMPARE(svc_test::SetDeviceStatus(kDecoder, 0), 0);
    // Taken after the alarm live has started, so that live belongs to the state that has to stay.
    // Both existing windows the rows aim at are covered.
    const QString before = describe(SubWnd(kEmptyWnd, 0)) + QLatin1Char('|') + describe(SubWnd(kSplitWnd, 0));
    QVERIFY(ClearNotices());

    // An arbitrary number that a refused call must leave as it is.
    unsigned out = 77;
    QCOMPARE(m_svc->AvPlayTransByWnd(hwnd, wallId, wndId, subWnd, out), code);
    QCOMPARE(out, 77u);
    QCOMPARE(describe(SubWnd(kEmptyWnd, 0)) + QLatin1Char('|') + describe(SubWnd(kSplitWnd, 0)), before);
    QCOMPARE(WndNoticeTexts(), QStringList());
    m_svc->AvStopPlay(hwnd);
}

void tst_WallPlayTransSvc::sessionFollowsItsWindow()
{
    // Each window hands its own session; a stopped one hands nothing.
    void* const first = Hwnd(0x3a00021);
    void* const second = Hwnd(0x3a00022);
    QCOMPARE(m_svc->AvPlayLive(kA2, first, 0), 0);
    QCOMPARE(m_svc->AvPlayLive(kB1, second, 1), 0);
    unsigned out1 = 0, out2 = 0;
    // Handed over in the opposite order to the starts, so a service that took the first or the
    // latest session instead of the window's own would put a wrong channel into one of the
    // sub-windows.
    QCOMPARE(m_svc->AvPlayTransByWnd(second, kRxcWall, kSplitWnd, 1, out2), 0);
    QCOMPARE(m_svc->AvPlayTransByWnd(first, kRxcWall, kSplitWnd, 2, out1), 0);
    QVERIFY(out1 != out2);
    QCOMPARE(SubWnd(kSplitWnd, 1).lChnId, kB1);
    QCOMPARE(SubWnd(kSplitWnd, 2).lChnId, kA2);

    QCOMPARE(m_svc->AvStopPlay(first), 0);
    // The sub-window that took the session over goes on showing its live.
    QCOMPARE(describe(SubWnd(kSplitWnd, 2)),
             QStringLiteral("chn %1 type 0 stream 0 play %2").arg(kA2).arg(int(WALL_PLAY_LIVE)));
    unsigned out = 5;
    QCOMPARE(m_svc->AvPlayTransByWnd(first, kRxcWall, kEmptyWnd, 0, out), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(SubWnd(kEmptyWnd, 0).nPlayType, int(WALL_PLAY_NONE));
    m_svc->AvStopPlay(second);
}

void tst_WallPlayTransSvc::handsOverWhileTheServiceStops()
{
    void* const hwnd = Hwnd(0x3a00031);
    QCOMPARE(m_svc->AvPlayLive(kB1, hwnd, 1), 0);
    // The library's clock is read while the hand-over holds the service:
    // there a stop of the service starts and waits for it.
    int rc = -1;
    unsigned out = 0;
    // rc and out are filled inside the lambda; rc keeps its -1 if the lambda never ran.
    QVERIFY(RunWhileServiceStops([&] { rc = m_svc->AvPlayTransByWnd(hwnd, kRxcWall, kEmptyWnd, 0, out); }));
    QCOMPARE(rc, 0);
    QVERIFY(out != 0);
    // The sub-window took the live before the service stopped.
    QCOMPARE(m_svc->StartupService(), 0);
    // The service was stopped and started again before this query, so the live seen here is one
    // that was kept across the stop.
    QCOMPARE(SubWnd(kEmptyWnd, 0).lChnId, kB1);
    m_svc->AvStopPlay(hwnd);
}

QTEST_GUILESS_MAIN(tst_WallPlayTransSvc)
#include "tst_wall_playtrans_svc.moc"
