/*
 * Drives wall playbacks through m_svc and checks them by result code, by the sub-window record in
 * the current scene, by the position stored in wall_playbacks and by the notices sent. Before a
 * test or data row runs, init() searches the device recordings for a day with a gap and keeps its
 * bounds in members; request() builds a playback request over that day from them. A test starts
 * the playback, takes the session number the service wrote into the request and names it in later
 * seek, pause, speed, state or stop calls. The refusal tests spoil a request and check that
 * nothing moved.
 */
#include "wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QtTest>

// Recorded video in wall sub-windows: start (with its checks and the move
// out of a gap), seek, stop, the decoding status of a playback and a
// playback that outlives a restart.
class tst_WallPlaybackSvc : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startMovesOutOfAGap();
    void startKeepsTheGivenSession();
    void startRefused_data();
    void startRefused();
    void seek();
    void seekRefused_data();
    void seekRefused();
    void stop();
    void decodeInfoOfAPlayback();
    void playbackOutlivesARestart();
    void pauseHoldsThePosition();
    void speedMovesThePositionOn_data();
    void speedMovesThePositionOn();
    void controlRefused_data();
    void controlRefused();

private:
    // A request for sub-window 1 of the split window over the found day.
    CVideoWallPlaybackParam request(N_TIME_T start) const;
    // The stored position of the split window's sub-window 1; -1 when none.
    qint64 storedPosition();

    // A past day of kB1 whose device recordings have a gap of at least a
    // minute: the recordings, in time order.
    RECORD_LIST m_day;
    N_TIME_T m_dayEnd = 0;
    N_TIME_T m_gapStart = 0;    // first second after a recording
    N_TIME_T m_nextStart = 0;   // start of the recording after that gap
};

namespace {

const CHN_ID kInput = MakeChnId(101, 302);

QString describe(const CVideoWallSceneSubWndInfo& s)
{
    return QStringLiteral("chn %1 play %2 session %3").arg(s.lChnId).arg(s.nPlayType).arg(s.nSessionId);
}

} // namespace

void tst_WallPlaybackSvc::init()
{
    StartWallSite();
    // Look back from yesterday for a day with a gap between recordings.
    m_day.clear();
    const QDate yesterday = QDate::currentDate().addDays(-1);
    // The search ends with the first day that has a gap, because filling m_nextStart makes this
    // condition false; the break below leaves only the loop over one day's recordings. At most 30
    // days are searched.
    for (int back = 0; back < 30 && m_nextStart == 0; ++back) {
        const QDateTime dayStart(yesterday.addDays(-back), QTime(0, 0));
        const N_TIME_T begin = dayStart.toSecsSinceEpoch();
        const N_TIME_T end = dayStart.addDays(1).toSecsSinceEpoch() - 1;
        RECORD_LIST found;
        QCOMPARE(m_svc->AvSearchRecord(kB1, RECSRC_DEVICE, RECTYPE_ALL, begin, end, found), 0);
        const CRecordBean* prev = nullptr;
        for (const CRecordBean& r : found) {
            // Measured from the last second of one recording to the first of the next. The
            // difference is at least 61, so for a recording that ends at second 1000 and one that
            // starts at 1061, m_gapStart is 1001 and m_gapStart + 30 = 1031 still lies inside the
            // gap.
            if (prev && r.nStartTime - prev->nEndTime > 60) {
                m_day = found;
                m_dayEnd = end;
                m_gapStart = prev->nEndTime + 1;
                m_nextStart = r.nStartTime;
                break;
            }
            prev = &r;
        }
    }
    QVERIFY2(m_nextStart > 0, "no day with a gap between recordings");
    QVERIFY(ClearNotices());
}

void tst_WallPlaybackSvc::cleanup()
{
    // One object serves all test functions, so a value left here would end the search in the next
    // init() before its first round, with m_day already cleared.
    m_nextStart = 0;
    LeaveWallSite();
}

// The tests take this request and change single fields. The control and session fields keep their
// defaults, so a seek has to fill in nCtrlType, nSessionId and nSeekTime itself. The span runs to
// the end of the day whatever the start is.
CVideoWallPlaybackParam tst_WallPlaybackSvc::request(N_TIME_T start) const
{
    CVideoWallPlaybackParam p;
    p.lWallId = kRxcWall;
    p.nWndId = kSplitWnd;
    p.nSubWndId = 1;
    p.lChnId = kB1;
    p.nStartTime = start;
    p.nEndTime = m_dayEnd;
    p.nRecordType = RECTYPE_ALL;
    p.nRecordSrc = RECSRC_DEVICE;
    return p;
}

// Reads the position from the database and not through a playback call, so it shows what was
// really saved. The statement is fixed to sub-window 1 of the split window: a playback in
// kEmptyWnd does not show here.
qint64 tst_WallPlaybackSvc::storedPosition()
{
    const QVariant pos = StoredValue(
        QStringLiteral("SELECT pos_time FROM wall_playbacks WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = 1"),
        {kRxcWall, kSplitWnd});
    return pos.isValid() ? pos.toLongLong() : -1;
}

void tst_WallPlaybackSvc::startMovesOutOfAGap()
{
    CVideoWallPlaybackParam p = request(m_gapStart + 30);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    QVERIFY(p.nSessionId > 0);
    QCOMPARE(describe(SubWnd(kSplitWnd, 1)), QStringLiteral("chn %1 play 4 session %2").arg(kB1).arg(p.nSessionId));
    // The playback shows the next recording's first second.
    QCOMPARE(storedPosition(), qint64(m_nextStart));
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2"});

    // A second playback gets a session of its own.
    CVideoWallPlaybackParam other = request(m_day.front().nStartTime);
    other.nWndId = kEmptyWnd;
    other.nSubWndId = 0;
    QCOMPARE(m_svc->VideoWallPlaybackByTime(other), 0);
    QVERIFY(other.nSessionId > 0 && other.nSessionId != p.nSessionId);
}

void tst_WallPlaybackSvc::startKeepsTheGivenSession()
{
    const CRecordBean& first = m_day.front();
    // The first recording has to last at least ten seconds for this start to lie inside it and for
    // the position below to hold.
    CVideoWallPlaybackParam p = request(first.nStartTime + 10);
    p.nSessionId = 4711;
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    QCOMPARE(p.nSessionId, 4711);
    QCOMPARE(SubWnd(kSplitWnd, 1).nSessionId, 4711);
    // Inside a recording the start is kept as asked.
    QCOMPARE(storedPosition(), qint64(first.nStartTime + 10));
    // The live in sub-window 0 is untouched.
    QCOMPARE(describe(SubWnd(kSplitWnd, 0)), QStringLiteral("chn %1 play 2 session 0").arg(kA1));
}

// The first word of change names the field or condition to spoil, the second its value. Result 8
// answers a wall or window that does not exist and 2 a value that is not accepted; the codes from
// 2019 up go with the state of the camera, the recordings, the decoder or the target.
void tst_WallPlaybackSvc::startRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");

    QTest::newRow("unknown wall") << "wall 77" << 8;
    QTest::newRow("unknown window") << "window 99" << 8;
    QTest::newRow("sub-window beyond the layout") << "sub 4" << 2;
    QTest::newRow("negative sub-window") << "sub -1" << 2;
    QTest::newRow("no channel") << "chn 0" << 2;
    QTest::newRow("unknown channel") << "chn unknown" << 2019;
    QTest::newRow("local input") << "chn input" << 2;
    QTest::newRow("source 3") << "src 3" << 2;
    QTest::newRow("local recordings") << "src 8" << 2;
    QTest::newRow("end before start") << "end early" << 2;
    QTest::newRow("device recordings of an offline camera") << "chn offline" << 2020;
    QTest::newRow("nothing recorded after the start") << "start after last" << 2057;
    QTest::newRow("decoder offline") << "decoder offline" << 2059;
    QTest::newRow("alarm-linked live there") << "alarm live" << 2091;
}

void tst_WallPlaybackSvc::startRefused()
{
    QFETCH(QString, change);
    QFETCH(int, result);

    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    // Only the first two words count, and some branches need just the first: "start after last" is
    // matched by "start" alone, "chn unknown" by both.
    const QStringList parts = change.split(QLatin1Char(' '));
    const QString what = parts.value(0), value = parts.value(1);
    if (what == "wall")
        p.lWallId = value.toLongLong();
    else if (what == "window")
        p.nWndId = value.toInt();
    else if (what == "sub")
        p.nSubWndId = value.toInt();
    else if (what == "chn")
        p.lChnId = value == "unknown" ? MakeChnId(9, 101) : value == "input" ? kInput
                   : value == "offline" ? kParkingIn : value.toLongLong();
    else if (what == "src")
        p.nRecordSrc = value.toInt();
    else if (what == "end")
        p.nEndTime = p.nStartTime - 1;
    else if (what == "start")
        p.nStartTime = m_day.back().nEndTime + 1;
    else if (what == "decoder")
        QCOMPARE(svc_test::SetDeviceStatus(302, 0), 0);
    else if (what == "alarm") {
        CVideoWallLiveParam alarm = LiveRequest(kSplitWnd, 1, kA1);
        QCOMPARE(m_svc->VideoWallStartLive(alarm), 0);
        QVERIFY(ClearNotices());
    }
    // Taken after the row's preparation, so the comparison below sees only what the refused start
    // itself would change.
    CVideoWallScene before;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, before), 0);

    // A refused start must not hand out a session: the number in the request has to be the same
    // afterwards.
    const int sentSession = p.nSessionId;
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), result);
    QCOMPARE(p.nSessionId, sentSession);

    CVideoWallScene after;
    QCOMPARE(m_svc->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, after), 0);
    QVERIFY(after.m_lstWnd == before.m_lstWnd);
    QCOMPARE(WndNoticeTexts(), QStringList());
    QCOMPARE(storedPosition(), qint64(-1));
}

void tst_WallPlaybackSvc::seek()
{
    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    QVERIFY(ClearNotices());

    // Control type 2 is the seek. The playback is found by window, sub-window and session
    // together, and the channel has to match it too, as the rows of seekRefused_data() show.
    CVideoWallPlaybackParam s = request(m_nextStart + 5);
    s.nCtrlType = 2;
    s.nSessionId = p.nSessionId;
    s.nSeekTime = m_nextStart + 5;
    QCOMPARE(m_svc->VideoWallControlPlayback(s), 0);
    QCOMPARE(storedPosition(), qint64(m_nextStart + 5));
    // The sub-window's record stays: no notice.
    QCOMPARE(describe(SubWnd(kSplitWnd, 1)), QStringLiteral("chn %1 play 4 session %2").arg(kB1).arg(p.nSessionId));
    QCOMPARE(WndNoticeTexts(), QStringList());

    // Back before the start is allowed while it lies in a recording.
    s.nSeekTime = m_day.front().nStartTime;
    QCOMPARE(m_svc->VideoWallControlPlayback(s), 0);
    QCOMPARE(storedPosition(), qint64(m_day.front().nStartTime));
}

// In contrast to a start, a seek that hits a gap is refused with 2057 and not moved on to the next
// recording. Naming a playback that is not there gives 8, while the right playback with the wrong
// channel gives 2.
void tst_WallPlaybackSvc::seekRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");

    QTest::newRow("another session") << "session other" << 8;
    QTest::newRow("no session") << "session 0" << 8;
    QTest::newRow("another sub-window") << "sub 2" << 8;
    QTest::newRow("unknown window") << "window 99" << 8;
    QTest::newRow("another channel") << "chn other" << 2;
    QTest::newRow("control type 1") << "ctrl 1" << 4;
    QTest::newRow("seek into a gap") << "seek gap" << 2057;
    QTest::newRow("seek after the span") << "seek late" << 2057;
}

void tst_WallPlaybackSvc::seekRefused()
{
    QFETCH(QString, change);
    QFETCH(int, result);

    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    // This is the start of the first recording, while s below aims at m_nextStart by default, so a
    // seek that went through by mistake would show as a different position.
    const qint64 position = storedPosition();

    CVideoWallPlaybackParam s = request(m_nextStart);
    s.nCtrlType = 2;
    s.nSessionId = p.nSessionId;
    s.nSeekTime = m_nextStart;
    const QStringList parts = change.split(QLatin1Char(' '));
    const QString what = parts.value(0), value = parts.value(1);
    if (what == "session")
        s.nSessionId = value == "other" ? p.nSessionId + 1 : 0;
    else if (what == "sub")
        s.nSubWndId = value.toInt();
    else if (what == "window")
        s.nWndId = value.toInt();
    else if (what == "chn")
        s.lChnId = kA1;
    else if (what == "ctrl")
        s.nCtrlType = value.toInt();
    else if (what == "seek")
        s.nSeekTime = value == "gap" ? m_gapStart + 30 : m_dayEnd + 1;
    QCOMPARE(m_svc->VideoWallControlPlayback(s), result);
    QCOMPARE(storedPosition(), position);
}

void tst_WallPlaybackSvc::stop()
{
    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    QVERIFY(ClearNotices());

    // Another session, or the live stop, leaves the playback running.
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kSplitWnd, 1, p.nSessionId + 1), 8);
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kSplitWnd, 1, 0), 8);
    QCOMPARE(m_svc->VideoWallStopPlay(kRxcWall, kSplitWnd, 1), 2);
    QCOMPARE(SubWnd(kSplitWnd, 1).nPlayType, int(WALL_PLAY_PLAYBACK));
    QCOMPARE(WndNoticeTexts(), QStringList());

    // Only the call with the playback's own number ends it. Play type and session go back to 0 and
    // the stored position is gone, so the same call made again finds nothing and gives 8.
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kSplitWnd, 1, p.nSessionId), 0);
    // The channel stays bound.
    QCOMPARE(describe(SubWnd(kSplitWnd, 1)), QStringLiteral("chn %1 play 0 session 0").arg(kB1));
    QCOMPARE(storedPosition(), qint64(-1));
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2"});
    // Nothing runs any more.
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kSplitWnd, 1, p.nSessionId), 8);
    // A live sub-window has no playback to stop.
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kSplitWnd, 0, 0), 8);
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kInputWnd, 1, 1), 2);
}

void tst_WallPlaybackSvc::decodeInfoOfAPlayback()
{
    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    CVideoWallWndDeCodeInfo info;
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, kSplitWnd, 1, info), 0);
    QCOMPARE(info.nStreamState, 1);
    QCOMPARE(QString::fromStdString(info.strStreamType), QStringLiteral("Playback"));
    QVERIFY(info.nWidth > 0 && info.nFrameRate > 0);

    // Centre recordings come from the central storage, also while the
    // camera is offline.
    CVideoWallPlaybackParam centre = request(0);
    centre.nWndId = kEmptyWnd;
    centre.nSubWndId = 0;
    centre.lChnId = kParkingIn;
    centre.nRecordSrc = RECSRC_CENTER;
    // m_dayEnd is the last second of the day, and 86399 seconds earlier is its first: from
    // 23:59:59 back to 00:00:00 on a day of 24 hours. The centre may have recorded at other times
    // than the device, so the whole day is asked for.
    centre.nStartTime = m_dayEnd - 86399;
    const int rc = m_svc->VideoWallPlaybackByTime(centre);
    if (rc == 2057)
        return;     // the day holds no centre recordings of that camera
    QCOMPARE(rc, 0);
    QCOMPARE(m_svc->VideoWallGetWndDecodeInfo(kRxcWall, kEmptyWnd, 0, info), 0);
    QCOMPARE(QString::fromStdString(info.strStreamSource), QStringLiteral("Central Storage"));
    QCOMPARE(info.nStreamState, 1);
}

void tst_WallPlaybackSvc::playbackOutlivesARestart()
{
    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    m_svc->DetachServiceEvent(&m_notices, EVENT_GROUP_WALL);
    QCOMPARE(Restart(), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_notices, EVENT_GROUP_WALL), 0);

    // The number from before the restart still has to open the playback, so the seek and the stop
    // below work on what the service took up again.
    CVideoWallPlaybackParam s = request(m_nextStart);
    s.nCtrlType = 2;
    s.nSessionId = p.nSessionId;
    s.nSeekTime = m_nextStart;
    QCOMPARE(m_svc->VideoWallControlPlayback(s), 0);
    QCOMPARE(storedPosition(), qint64(m_nextStart));
    QCOMPARE(m_svc->VideoWallStopPlayback(kRxcWall, kSplitWnd, 1, p.nSessionId), 0);

    // Session numbers handed out after the restart are new ones.
    CVideoWallPlaybackParam other = request(m_day.front().nStartTime);
    other.nWndId = kEmptyWnd;
    other.nSubWndId = 0;
    // The old playback has been stopped by now, so its number is no longer in use. A count that
    // began anew after the restart could hand it out a second time, which the comparison with
    // p.nSessionId rules out.
    QCOMPARE(m_svc->VideoWallPlaybackByTime(other), 0);
    QVERIFY(other.nSessionId > p.nSessionId);
}

// Pause keeps the second shown, resume runs on from it; the state and the
// position survive a restart of the service.
void tst_WallPlaybackSvc::pauseHoldsThePosition()
{
    // The clock has to stand still before the playback starts, since the position is counted from
    // that moment. AdvanceClock() takes milliseconds.
    svc_test::UseManualClock(QDateTime::currentSecsSinceEpoch());
    const N_TIME_T start = m_day.front().nStartTime;
    CVideoWallPlaybackParam p = request(start);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    QVERIFY(ClearNotices());
    bool paused = true;
    int speed = 0;
    N_TIME_T pos = 0;
    QCOMPARE(m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, p.nSessionId, paused, speed, pos), 0);
    QCOMPARE(paused, false);
    QCOMPARE(speed, 3);
    QCOMPARE(pos, start);

    svc_test::AdvanceClock(10000);
    QCOMPARE(m_svc->VideoWallPausePlayback(kRxcWall, kSplitWnd, 1, p.nSessionId, true), 0);
    // Thirty seconds while paused must not count: 10 s before the pause give start + 10, and 5 s
    // after the resume give start + 15, not start + 45.
    svc_test::AdvanceClock(30000);
    QCOMPARE(m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, p.nSessionId, paused, speed, pos), 0);
    QCOMPARE(paused, true);
    QCOMPARE(pos, start + 10);

    m_svc->DetachServiceEvent(&m_notices, EVENT_GROUP_WALL);
    QCOMPARE(Restart(), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_notices, EVENT_GROUP_WALL), 0);
    QCOMPARE(m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, p.nSessionId, paused, speed, pos), 0);
    QCOMPARE(paused, true);
    QCOMPARE(pos, start + 10);

    QCOMPARE(m_svc->VideoWallPausePlayback(kRxcWall, kSplitWnd, 1, p.nSessionId, false), 0);
    svc_test::AdvanceClock(5000);
    QCOMPARE(m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, p.nSessionId, paused, speed, pos), 0);
    QCOMPARE(paused, false);
    QCOMPARE(pos, start + 15);
    // The sub-window's record stays: no notice.
    QCOMPARE(WndNoticeTexts(), QStringList());
    svc_test::UseRealClock();
}

// Each row has a speed code and the seconds the position moves in 8 s of clock time: code 1 is a
// quarter, so 8 / 4 = 2; code 208 is 256 times, so 2048; code 302 runs backwards at 4 times, so
// -32.
void tst_WallPlaybackSvc::speedMovesThePositionOn_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("advanced");   // seconds shown after 8 s

    QTest::newRow("1/4x") << 1 << 2;
    QTest::newRow("1x") << 3 << 8;
    QTest::newRow("2x") << 4 << 16;
    QTest::newRow("256x") << 208 << 2048;
    QTest::newRow("-1x") << 103 << -8;
    QTest::newRow("-4x") << 302 << -32;
}

// The position runs with the speed from the moment it was set; it stays
// within the playback's span.
void tst_WallPlaybackSvc::speedMovesThePositionOn()
{
    QFETCH(int, speed);
    QFETCH(int, advanced);
    svc_test::UseManualClock(QDateTime::currentSecsSinceEpoch());
    // Fifty minutes after the start leaves the backward rows room before the beginning of the
    // span. The seek below tells whether that second is recorded at all.
    const N_TIME_T mid = m_day.front().nStartTime + 3000;
    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    p.nStartTime = m_day.front().nStartTime;
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    CVideoWallPlaybackParam s = request(mid);
    s.nCtrlType = 2;
    s.nSessionId = p.nSessionId;
    s.nSeekTime = mid;
    const int seek = m_svc->VideoWallControlPlayback(s);
    if (seek != 0)
        QSKIP("the first recording of the day is shorter than the test needs");

    // These 4 s run at normal speed and must stay in the sum after the change: a speed applied to
    // the whole time since the seek would give 12 s times 256 in the fastest row, not 4 + 2048.
    svc_test::AdvanceClock(4000);
    QCOMPARE(m_svc->VideoWallSetPlaybackSpeed(kRxcWall, kSplitWnd, 1, p.nSessionId, speed), 0);
    svc_test::AdvanceClock(8000);
    bool paused = true;
    int stateSpeed = 0;
    N_TIME_T pos = 0;
    QCOMPARE(m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, p.nSessionId, paused, stateSpeed, pos), 0);
    QCOMPARE(stateSpeed, speed);
    // With code 302 this is mid + 4 - 32 = mid - 28. The two limits are the first and last second
    // of the playback's span; a gap between recordings does not enter the sum.
    const N_TIME_T expected = std::max(std::min(mid + 4 + advanced, m_dayEnd), p.nStartTime);
    QCOMPARE(pos, expected);
    svc_test::UseRealClock();
}

// The speed rows with result 2 name the running session, so the refusal comes from the speed code
// alone; the rows with another session use otherwise valid arguments, so their 8 comes from the
// session alone. 209 is the number right after the valid 208.
void tst_WallPlaybackSvc::controlRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("result");

    QTest::newRow("pause another session") << "pause other" << 8;
    QTest::newRow("pause session 0") << "pause 0" << 8;
    QTest::newRow("speed of no code") << "speed 0" << 2;
    QTest::newRow("speed 99") << "speed 99" << 2;
    QTest::newRow("speed 209") << "speed 209" << 2;
    QTest::newRow("speed of another session") << "speed other" << 8;
    QTest::newRow("state of another session") << "state other" << 8;
}

// Refused controls leave the playback as it was.
void tst_WallPlaybackSvc::controlRefused()
{
    QFETCH(QString, what);
    QFETCH(int, result);
    CVideoWallPlaybackParam p = request(m_day.front().nStartTime);
    QCOMPARE(m_svc->VideoWallPlaybackByTime(p), 0);
    const int other = p.nSessionId + 1;
    bool paused = false;
    int speed = 0;
    N_TIME_T pos = 0;
    // A row whose text matches no branch keeps -1 and fails at the comparison instead of passing
    // unnoticed.
    int rc = -1;
    if (what == "pause other")
        rc = m_svc->VideoWallPausePlayback(kRxcWall, kSplitWnd, 1, other, true);
    else if (what == "pause 0")
        rc = m_svc->VideoWallPausePlayback(kRxcWall, kSplitWnd, 1, 0, true);
    else if (what == "speed 0")
        rc = m_svc->VideoWallSetPlaybackSpeed(kRxcWall, kSplitWnd, 1, p.nSessionId, 0);
    else if (what == "speed 99")
        rc = m_svc->VideoWallSetPlaybackSpeed(kRxcWall, kSplitWnd, 1, p.nSessionId, 99);
    else if (what == "speed 209")
        rc = m_svc->VideoWallSetPlaybackSpeed(kRxcWall, kSplitWnd, 1, p.nSessionId, 209);
    else if (what == "speed other")
        rc = m_svc->VideoWallSetPlaybackSpeed(kRxcWall, kSplitWnd, 1, other, 4);
    else if (what == "state other")
        rc = m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, other, paused, speed, pos);
    QCOMPARE(rc, result);
    QCOMPARE(m_svc->VideoWallGetPlaybackState(kRxcWall, kSplitWnd, 1, p.nSessionId, paused, speed, pos), 0);
    QCOMPARE(paused, false);
    QCOMPARE(speed, 3);
}

QTEST_GUILESS_MAIN(tst_WallPlaybackSvc)
#include "tst_wall_playback_svc.moc"
