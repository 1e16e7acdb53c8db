// Play sessions: notices, replacement, speed, spans, files, lost live,
// errors, the end of spans and the detach guarantees.

#include "av_test_util.h"
#include "tests/svc/demosite_fixture.h"
#include "tests/stays_still.h"

#include "svc/resultcode.h"
#include "svc/video/local_file.h"
#include "svc/video/play_session.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <limits>

// Lets QTest carry the function type in a data column, read back with QFETCH. The macro has to
// stand outside any namespace, and the type is spelled out because the alias Op is declared
// further down.
Q_DECLARE_METATYPE(std::function<int(CServiceManager*, void*)>)

namespace {

// A recording as earlier versions wrote them: a text header and packets.
bool writeEarlierRecording(const QString& path, const CLocalFileInfo& info)
{
    // The file object is local, so the data are flushed and the file closed by the time the caller
    // plays the path.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The header is lines of key=value closed by an empty line. A begin of 0 and an end of 20
    // gives "begin=0", "end=20", then "stream=0" and the blank line. badFiles_data feeds variants
    // of the same layout that must be refused.
    const QByteArray header = "WCREC 1\nchannel=" + QByteArray::number(info.lChnId) + "\nbegin="
                              + QByteArray::number(info.nBegin) + "\nend=" + QByteArray::number(info.nEnd)
                              + "\nstream=0\n\n";
    // A short write of either part makes the result false. The body is 752 bytes of 0x47, so each
    // of the four 188-byte packets begins with the transport stream sync byte.
    return file.write(header) == header.size() && file.write(QByteArray(188 * 4, '\x47')) == 188 * 4;
}

// Made-up window handles. They serve as keys for sessions and event receivers, and the tests
// themselves never follow them.
void* const kWnd = reinterpret_cast<void*>(quintptr(0x1001));
void* const kWnd2 = reinterpret_cast<void*>(quintptr(0x1002));
const CHN_ID kChn = MakeChnId(1, 101);          // "A Entrance", online
const CHN_ID kChn2 = MakeChnId(2, 101);         // "A Lobby", online
const CHN_ID kOfflineChn = MakeChnId(8, 101);   // channel offline
const CHN_ID kOfflineDevChn = MakeChnId(1, 103);// device offline

N_TIME_T noonOf(const QDate& d)
{
    // Local time, like the other QDateTime values in these tests, so the day limits and the manual
    // clock agree in whatever time zone the tests run.
    return QDateTime(d, QTime(12, 0)).toSecsSinceEpoch();
}

using Op = std::function<int(CServiceManager*, void*)>;

// Two or more runs of recording on one day.
struct DayRuns
{
    RECORD_LIST first;          // segments of the first run
    // Zero also means "not found yet" while findTwoRuns fills the structure.
    N_TIME_T nextBegin = 0;     // begin of the run after it
    RECORD_LIST last;           // segments of the last run
};

} // namespace

// Each test drives the service through window handles, moves a manual clock instead of waiting,
// lets the delivery thread finish with WaitForPlayEvents, and then checks both the recorded events
// and the status the service reports. Recorded sessions get their span from findTwoRuns and
// paramOf, so they use whatever recordings the demo site holds.
class tst_AvSession : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusNoticeAfterChange_data();
    void statusNoticeAfterChange();
    void statusNoticesCoalesced();
    void newPlayReplacesSession();
    void speedResumesPausedSession();
    void spanAndSpeed_data();
    void spanAndSpeed();
    void seekOutsideSpanRefused();
    void localFileRelativeClock();
    void badFiles_data();
    void badFiles();
    void fileTimesAtTheLimits();
    void longestSpanPlays();
    void sessionTimesSaturate_data();
    void sessionTimesSaturate();
    void liveLostWhenChannelGoesOffline();
    void errorNotice_data();
    void errorNotice();
    void runningSourceFails();
    void spanEndAndReplay();
    void spanEndWithoutLaterRun();
    void transferEndsWith69();
    void detachWaitsForCallback();
    void detachPlayCtrlForgetsWindow();
    void adaptiveStreamFollowsLayout_data();
    void adaptiveStreamFollowsLayout();
    void connectionDelay();
    void stepMovesOneFrame();
    void journalAndCpu();

private:
    // A past day of the channel with at least two runs in source 2.
    bool findTwoRuns(CHN_ID chn, DayRuns& runs);
    CVideoRecordParam paramOf(const RECORD_LIST& run) const;
    // The first of those runs as a play request.
    bool firstRunOf(CHN_ID chn, CVideoRecordParam& p);

    // Receives the events of kWnd in every test, because init attaches it. Tests clear it after
    // their setup, so that later counts cover only the step under test.
    PlayEventRecorder m_events;
};

void tst_AvSession::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    // The clock is set before the service starts and stands still until a test advances it. "Now"
    // is therefore noon on 10 December 2026, and playback positions can be compared exactly.
    svc_test::UseManualClock(noonOf(QDate(2026, 12, 10)));
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    m_events.Clear();
    m_svc->AttachVideoPlayEvent(&m_events, kWnd);
}

void tst_AvSession::cleanup()
{
    // Receivers go first, so no event reaches a recorder while the video state is reset and the
    // demo site is left. The second window is detached too, since some tests use it.
    m_svc->DetachVideoPlayEvent(kWnd);
    m_svc->DetachVideoPlayEvent(kWnd2);
    svc_test::ResetVideo();
    LeaveDemoSite();
}

bool tst_AvSession::findTwoRuns(CHN_ID chn, DayRuns& runs)
{
    // Goes back day by day from 9 December to 1 November 2026 and takes the first day that fits.
    // Starting at yesterday keeps the whole day before the manual clock's noon.
    for (int back = 1; back < 40; ++back) {
        const QDate day = QDate(2026, 12, 10).addDays(-back);
        const N_TIME_T begin = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
        RECORD_LIST segs;
        // The span is inclusive: 86399 seconds after midnight is 23:59:59 on a day of 24 hours. A
        // failed search ends the whole lookup, whereas a day without a match only moves on to the
        // next.
        if (m_svc->AvSearchRecord(chn, RECSRC_DEVICE, RECTYPE_ALL, begin, begin + 86399, segs) != SVC_OK)
            return false;
        // The list is taken to be in time order, so equal keys at both ends mean a single run,
        // which has no neighbour to offer for replay.
        if (segs.empty() || segs.front().nRunKey == segs.back().nRunKey)
            continue;
        // Reset only once a day fits, so the caller's structure is left alone when nothing is
        // found.
        runs = DayRuns();
        const int firstKey = segs.front().nRunKey;
        const int lastKey = segs.back().nRunKey;
        // With the run keys 7, 7, 8, 9 the first run gets two segments, the next begin is the
        // start of the segment with key 8, and the last run gets the segment with key 9.
        for (const CRecordBean& r : segs) {
            if (r.nRunKey == firstKey)
                runs.first.push_back(r);
            else if (!runs.nextBegin)
                runs.nextBegin = r.nStartTime;
            // Not part of the chain above: on a day with exactly two runs the same segment can set
            // the next begin and also belong to the last run.
            if (r.nRunKey == lastKey)
                runs.last.push_back(r);
        }
        return true;
    }
    return false;
}

CVideoRecordParam tst_AvSession::paramOf(const RECORD_LIST& run) const
{
    // The run must not be empty, as its first and last segments are read directly. findTwoRuns
    // ensures this for both runs it returns.
    CVideoRecordParam p;
    p.lChnId = run.front().lChnId;
    // The span reaches from the start of the first segment to the end of the last one, and
    // playback starts at its beginning. Tests that need another position change nStartTime
    // afterwards and leave the span as it is.
    p.nBeginTime = run.front().nStartTime;
    p.nEndTime = run.back().nEndTime;
    p.nStartTime = p.nBeginTime;
    p.nRecordSrc = run.front().nRecordSrc;
    p.nRecordType = RECTYPE_ALL;
    p.nRunKey = run.front().nRunKey;
    p.lstRecord = run;
    return p;
}

bool tst_AvSession::firstRunOf(CHN_ID chn, CVideoRecordParam& p)
{
    DayRuns runs;
    // On failure the parameter is left untouched. Callers wrap the call in QVERIFY, so a site
    // without a suitable day fails the test instead of playing an empty request.
    if (!findTwoRuns(chn, runs))
        return false;
    p = paramOf(runs.first);
    return true;
}

void tst_AvSession::statusNoticeAfterChange_data()
{
    // The three numbers are the status expected after the change. The display ratio is 1 unless
    // the row itself alters it.
    QTest::addColumn<Op>("change");
    QTest::addColumn<int>("playType");
    QTest::addColumn<int>("paused");
    QTest::addColumn<int>("displayRatio");

    // Each change runs on a recorded session that plays forward at 1x.
    QTest::newRow("pause") << Op([](CServiceManager* s, void* w) { return s->AvPausePlay(w, 1); })
                           << int(PLAYTYPE_RECORD) << 1 << 1;
    QTest::newRow("speed") << Op([](CServiceManager* s, void* w) { return s->AvSpeedPlay(w, PBSPEED_F_4); })
                           << int(PLAYTYPE_RECORD) << 0 << 1;
    // A step also pauses the session, so both step rows expect 1 for paused although neither calls
    // AvPausePlay.
    QTest::newRow("step forward") << Op([](CServiceManager* s, void* w) { return s->AvStepForward(w); })
                                  << int(PLAYTYPE_RECORD) << 1 << 1;
    QTest::newRow("step back") << Op([](CServiceManager* s, void* w) { return s->AvStepBack(w); })
                               << int(PLAYTYPE_RECORD) << 1 << 1;
    QTest::newRow("stretch") << Op([](CServiceManager* s, void* w) { return s->AvSetRenderScale(w, 0); })
                             << int(PLAYTYPE_RECORD) << 0 << 0;
    // After a stop the status call still succeeds and answers PLAYTYPE_NONE, with the pause flag
    // at 0 and the ratio at 1.
    QTest::newRow("stop") << Op([](CServiceManager* s, void* w) { return s->AvStopPlay(w); })
                          << int(PLAYTYPE_NONE) << 0 << 1;
    QTest::newRow("live replaces") << Op([](CServiceManager* s, void* w) { return s->AvPlayLive(kChn2, w, 1); })
                                   << int(PLAYTYPE_LIVE) << 0 << 1;
}

void tst_AvSession::statusNoticeAfterChange()
{
    QFETCH(Op, change);
    QFETCH(int, playType);
    QFETCH(int, paused);
    QFETCH(int, displayRatio);

    CVideoRecordParam p;
    QVERIFY(firstRunOf(kChn, p));
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    // Starting the play raises a notice of its own. It is awaited and cleared here, so that the
    // count of 1 below belongs to the change alone.
    QVERIFY(svc_test::WaitForPlayEvents());
    m_events.Clear();

    QCOMPARE(change(m_svc, kWnd), int(SVC_OK));
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 1);

    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, playType);
    QCOMPARE(st.bPause, paused);
    QCOMPARE(st.nDisplayRatio, displayRatio);
    // The playing flag says that there is a session, not that the picture moves: it stays 1 in the
    // rows that end paused.
    QCOMPARE(st.bPlaying, playType != PLAYTYPE_NONE ? 1 : 0);
}

void tst_AvSession::statusNoticesCoalesced()
{
    // Hold the delivery thread in a callback of another window, make five
    // changes on the first window, then let go: one notice covers them.
    PlayEventRecorder blocker;
    // One thread delivers for both windows. While it sits in this callback, nothing can be
    // delivered for the first window.
    m_svc->AttachVideoPlayEvent(&blocker, kWnd2);
    blocker.Hold(true);
    QCOMPARE(m_svc->AvPlayLive(kChn2, kWnd2, 0), int(SVC_OK));
    // The changes must not begin before the thread is really held. Otherwise it could deliver a
    // notice between two of them, and the count would be more than one.
    QVERIFY(blocker.WaitEntered(5000));

    // The stream changes twice, to 1 and then to 2, so the status read later can tell the final
    // state from an intermediate one.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvRealPlayChangeStream(kWnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvSetIvaState(kWnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvSetRenderScale(kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvRealPlayChangeStream(kWnd, 2), int(SVC_OK));

    blocker.Hold(false);
    blocker.Release();
    // This can only finish after the release above, because the pending notice of the first window
    // waits behind the held callback.
    QVERIFY(svc_test::WaitForPlayEvents());
    // The blocker is a local object, so it has to be detached before it goes out of scope.
    m_svc->DetachVideoPlayEvent(kWnd2);
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 1);

    // The notice came after the changes: the status shows all of them.
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nStream, 2);
    QCOMPARE(st.bIvaShow, 1);
    QCOMPARE(st.nDisplayRatio, 0);

    // A change after delivery gets a notice of its own.
    QCOMPARE(m_svc->AvSetIvaState(kWnd, 0), int(SVC_OK));
    // The earlier notice has already gone out, so this change cannot join it and the total rises
    // to 2.
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 2);
}

void tst_AvSession::newPlayReplacesSession()
{
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    unsigned first = 0;
    QCOMPARE(m_svc->AvGetPlaySessioID(kWnd, first), int(SVC_OK));
    // A running session has an id other than 0. The replacement has to get a different one, which
    // lets a caller notice that the window now plays something else.
    QVERIFY(first != 0);

    CVideoRecordParam p;
    // The recording comes from another channel than the live picture, so the channel in the status
    // also proves that the session was replaced.
    QVERIFY(firstRunOf(kChn2, p));
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));

    unsigned second = 0;
    QCOMPARE(m_svc->AvGetPlaySessioID(kWnd, second), int(SVC_OK));
    QVERIFY(second != first);
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_RECORD));
    QCOMPARE(st.lChnId, kChn2);
    QCOMPARE(st.nBeginTime, p.nBeginTime);

    // And live again replaces the recording: no span any more.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE));
    QCOMPARE(st.lChnId, kChn);
    QCOMPARE(st.nStream, 1);
    // The status object is reused from the recording, whose begin was not 0, so a zero here means
    // the service really cleared the span.
    QCOMPARE(st.nBeginTime, N_TIME_T(0));
}

void tst_AvSession::speedResumesPausedSession()
{
    CVideoRecordParam p;
    QVERIFY(firstRunOf(kChn, p));
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    QCOMPARE(m_svc->AvPausePlay(kWnd, 1), int(SVC_OK));
    // Five seconds pass while paused. They must not be made up after resuming: the position
    // checked at the end is 10 seconds past the begin, not 15 or 20.
    svc_test::AdvanceClock(5000);
    N_TIME_T t = 0;
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    QCOMPARE(t, p.nBeginTime);              // paused: time stands

    // There is no separate resume call. Choosing a speed clears the pause and sets the new rate in
    // one step.
    QCOMPARE(m_svc->AvSpeedPlay(kWnd, PBSPEED_F_2), int(SVC_OK));
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.bPause, 0);
    QCOMPARE(st.nSpeed, int(PBSPEED_F_2));
    svc_test::AdvanceClock(5000);
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    QCOMPARE(t, p.nBeginTime + 10);         // 5 s at 2x
}

void tst_AvSession::spanAndSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("advanceMs");
    QTest::addColumn<qint64>("expectedMoveMs");

    // The expected move is the clock advance times the speed: 10000 ms at a quarter gives 2500 ms,
    // and 5000 ms at backward 4x gives -20000 ms.
    QTest::newRow("normal") << int(PBSPEED_F_1) << qint64(10000) << qint64(10000);
    QTest::newRow("quarter") << int(PBSPEED_F_1_4) << qint64(10000) << qint64(2500);
    QTest::newRow("16x") << int(PBSPEED_F_16) << qint64(10000) << qint64(160000);
    QTest::newRow("fast 32x") << int(PBSPEED_FF_32) << qint64(1000) << qint64(32000);
    QTest::newRow("backward 1x") << int(PBSPEED_B_1) << qint64(10000) << qint64(-10000);
    QTest::newRow("backward 4x") << int(PBSPEED_B_4) << qint64(5000) << qint64(-20000);
}

void tst_AvSession::spanAndSpeed()
{
    QFETCH(int, speed);
    QFETCH(qint64, advanceMs);
    QFETCH(qint64, expectedMoveMs);

    CVideoRecordParam p;
    QVERIFY(firstRunOf(kChn, p));
    // Playback starts 200 seconds in. The largest forward move is 160 seconds and the largest
    // backward move 20, so positions run from 180 to 360 seconds and no row hits an end of a span
    // longer than 400.
    QVERIFY(p.nEndTime - p.nBeginTime > 400);
    p.nStartTime = p.nBeginTime + 200;
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    QCOMPARE(m_svc->AvSpeedPlay(kWnd, speed), int(SVC_OK));

    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nBeginTime, p.nBeginTime);
    QCOMPARE(st.nEndTime, p.nEndTime);
    QCOMPARE(st.nSpeed, speed);
    // The speed is read in two ways, from the status and from its own getter, and both must agree.
    // The start value PBSPEED_NONE shows that the getter wrote its result.
    tagPlaybackSpeed got = PBSPEED_NONE;
    QCOMPARE(m_svc->AvGetPlaySpeed(kWnd, got), int(SVC_OK));
    QCOMPARE(int(got), speed);

    svc_test::AdvanceClock(advanceMs);
    // Times are in milliseconds here. The last second of the span counts in full, so the upper
    // limit is the end times 1000 plus 999.
    const qint64 expected = qBound(p.nBeginTime * 1000, p.nStartTime * 1000 + expectedMoveMs, p.nEndTime * 1000 + 999);
    QCOMPARE(svc_test::SessionMediaMs(kWnd), expected);
    N_TIME_T t = 0;
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    // The play time is the media time cut down to whole seconds, so a move of 2500 ms reads as 2
    // seconds past the start.
    QCOMPARE(t, expected / 1000);
}

void tst_AvSession::seekOutsideSpanRefused()
{
    CVideoRecordParam p;
    QVERIFY(firstRunOf(kChn, p));
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    QCOMPARE(m_svc->AvSetPlayTime(kWnd, p.nBeginTime + 60), int(SVC_OK));
    N_TIME_T t = 0;
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    QCOMPARE(t, p.nBeginTime + 60);
    // One second past either end is enough to be refused. The position is not pulled to the
    // nearest end but stays where the last good seek put it.
    QCOMPARE(m_svc->AvSetPlayTime(kWnd, p.nEndTime + 1), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->AvSetPlayTime(kWnd, p.nBeginTime - 1), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    QCOMPARE(t, p.nBeginTime + 60);         // unchanged
    // Live sessions cannot seek; no session answers 8 and time 0.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd2, 0), int(SVC_OK));
    // The time itself lies in a valid recorded span, so the refusal comes from the live session
    // and not from the value.
    QCOMPARE(m_svc->AvSetPlayTime(kWnd2, p.nBeginTime), int(SVC_ERR_NOT_SUPPORTED));
    void* none = reinterpret_cast<void*>(quintptr(0x9999));
    // A value that cannot be the answer, so that the 0 below proves the output is written even
    // when the call fails.
    t = 77;
    QCOMPARE(m_svc->AvGetPlayTime(none, t), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(t, N_TIME_T(0));
}

void tst_AvSession::localFileRelativeClock()
{
    // The path of the finished recording is not returned by AvStopRecord. It arrives in an event
    // of the live group, so the recorder must listen before the recording begins.
    GroupEventRecorder live;
    QCOMPARE(m_svc->AttachServiceEvent(&live, EVENT_GROUP_LIVE), int(SVC_OK));
    svc_test::SetRecordDir(m_dir->path() + QStringLiteral("/rec"));

    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStartRecord(kWnd), int(SVC_OK));
    QCOMPARE(m_svc->AvStartRecord(kWnd), 2075);     // already recording
    svc_test::AdvanceClock(20000);
    QCOMPARE(m_svc->AvStopRecord(kWnd), int(SVC_OK));
    // First the file has to be finished, then its event delivered. Only after both waits may the
    // local recorder be detached and its path read.
    QVERIFY(svc_test::WaitForLocalRecordings());
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&live, EVENT_GROUP_LIVE);
    QCOMPARE(live.Paths().size(), 1);
    const QString path = live.Paths().first();
    QVERIFY(QFile::exists(path));

    // The recording is filed as a local recording of the channel.
    const N_TIME_T now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)).toSecsSinceEpoch();
    RECORD_LIST local;
    // The search window reaches a minute to each side of the recording. The recording itself must
    // be filed with exact times: it starts at noon and ends 20 seconds later, as far as the clock
    // was advanced.
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_LOCAL, RECTYPE_ALL, now - 60, now + 60, local), int(SVC_OK));
    QCOMPARE(int(local.size()), 1);
    QCOMPARE(local.front().nStartTime, now);
    QCOMPARE(local.front().nEndTime, now + 20);
    QCOMPARE(QString::fromStdString(local.front().strFileName), path);

    // The file plays in the second window, while the first keeps its live session.
    QCOMPARE(m_svc->AvFilePlay(kWnd2, path), int(SVC_OK));
    int length = 0;
    QCOMPARE(m_svc->AvGetFileTime(kWnd2, length), int(SVC_OK));
    QCOMPARE(length, 20);
    // A file session counts from 0 at the start of the file, not in calendar time. The start value
    // -1 makes sure the 0 was really written.
    N_TIME_T t = -1;
    QCOMPARE(m_svc->AvGetPlayTime(kWnd2, t), int(SVC_OK));
    QCOMPARE(t, N_TIME_T(0));
    svc_test::AdvanceClock(5000);
    QCOMPARE(m_svc->AvGetPlayTime(kWnd2, t), int(SVC_OK));
    QCOMPARE(t, N_TIME_T(5));
    QCOMPARE(m_svc->AvSetPlayTime(kWnd2, 15), int(SVC_OK));
    QCOMPARE(m_svc->AvGetPlayTime(kWnd2, t), int(SVC_OK));
    QCOMPARE(t, N_TIME_T(15));
    // The file is 20 seconds long, so 21 is the first whole second outside it.
    QCOMPARE(m_svc->AvSetPlayTime(kWnd2, 21), int(SVC_ERR_INVALID_PARAM));
    tagPlaybackSpeed speed = PBSPEED_NONE;
    QCOMPARE(m_svc->AvGetPlaySpeed(kWnd2, speed), int(SVC_OK));
    QCOMPARE(int(speed), int(PBSPEED_F_1));
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd2, st), int(SVC_OK));
    // A file reports PLAYTYPE_RECORD_SPEED, unlike a recorded session, which reports
    // PLAYTYPE_RECORD. Its span is relative as well, so the end is 20 and not a date.
    QCOMPARE(st.nPlayType, int(PLAYTYPE_RECORD_SPEED));
    QCOMPARE(st.lChnId, kChn);
    QCOMPARE(st.nEndTime, N_TIME_T(20));
}

void tst_AvSession::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");    // in the refusal's log line

    const QString header = QStringLiteral("its recording header cannot be read");
    // With "create" false no file is written, and the content column is ignored.
    QTest::newRow("missing") << QByteArray() << false << 5009 << QStringLiteral("it does not exist");
    // Not a video: "File corrupted."
    QTest::newRow("empty") << QByteArray() << true << 8011 << QStringLiteral("its container cannot be read");
    QTest::newRow("not a recording") << QByteArray("\x47\x00\x11 random bytes") << true << 8011
                                     << QStringLiteral("its container cannot be read");
    // A recording of an earlier version that cannot be read.
    QTest::newRow("end before begin")
        << QByteArray("WCREC 1\nchannel=1\nbegin=100\nend=50\n\n") << true << 8013 << header;
    QTest::newRow("no channel") << QByteArray("WCREC 1\nbegin=100\nend=150\n\n") << true << 8013 << header;
    QTest::newRow("bad number")
        << QByteArray("WCREC 1\nchannel=x1\nbegin=100\nend=150\n\n") << true << 8013 << header;
    // The lowest and highest 64-bit numbers parse as valid integers, so they have to be refused by
    // range. Converting them to milliseconds would overflow.
    QTest::newRow("lowest begin")
        << QByteArray("WCREC 1\nchannel=1\nbegin=-9223372036854775808\nend=50\n\n") << true << 8013 << header;
    QTest::newRow("highest end")
        << QByteArray("WCREC 1\nchannel=1\nbegin=0\nend=9223372036854775807\n\n") << true << 8013 << header;
    // Here even end minus begin does not fit into 64 bits, so the span cannot simply be computed
    // first and compared with a limit afterwards.
    QTest::newRow("both extreme")
        << QByteArray("WCREC 1\nchannel=1\nbegin=-9223372036854775807\nend=9223372036854775807\n\n") << true
        << 8013 << header;
    // One second before the epoch: the smallest step below the lowest begin that
    // fileTimesAtTheLimits plays.
    QTest::newRow("before 1970")
        << QByteArray("WCREC 1\nchannel=1\nbegin=-1\nend=50\n\n") << true << 8013 << header;
    // 4102444800 is the start of 2100 in UTC, and this end lies one second later.
    QTest::newRow("after 2099")
        << QByteArray("WCREC 1\nchannel=1\nbegin=0\nend=4102444801\n\n") << true << 8013 << header;
    // 3147483648 minus 1000000000 is 2147483648, one more than a 32-bit int can hold, and
    // AvGetFileTime returns the length as an int.
    QTest::newRow("span of 2^31 s")
        << QByteArray("WCREC 1\nchannel=1\nbegin=1000000000\nend=3147483648\n\n") << true << 8013 << header;
    // The end is one second lower than in the row "after 2099", but a span of 4102444800 seconds
    // is far too long for an int length.
    QTest::newRow("span 1970 to 2100")
        << QByteArray("WCREC 1\nchannel=1\nbegin=0\nend=4102444800\n\n") << true << 8013 << header;
}

void tst_AvSession::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(int, result);
    QFETCH(QString, reason);

    const QString path = m_dir->path() + QStringLiteral("/bad.ts");
    if (create) {
        // The inner scope closes the file, so the content is on disk before the service opens it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A session that already plays gives the refusal something to spoil. The checks at the end
    // show that it is still live.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    svc_test::StartLogCapture();
    // The guard ends the capture even when a failing check returns early, so it cannot run on into
    // the next test.
    const auto stopCapture = qScopeGuard([] { svc_test::StopLogCapture(); });
    QCOMPARE(m_svc->AvFilePlay(kWnd, path), result);
    // One log line tells why.
    QStringList refusals;
    for (const svc_test::LogLine& line : svc_test::CapturedLog()) {
        // Other lines may be logged meanwhile, so only those that name the file are kept. Exactly
        // one must remain, and it must give the reason of the row.
        if (line.text.contains(path))
            refusals << line.text;
    }
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().contains(reason), qPrintable(refusals.first()));
    // The window's session is left as it was.
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE));
    int length = 5;
    // The window still has its live session, which has no file length. The call answers "not
    // found" and sets the length to 0 in place of the 5 given.
    QCOMPARE(m_svc->AvGetFileTime(kWnd, length), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(length, 0);
}

// The longest span a file may carry plays and seeks to its middle.
void tst_AvSession::longestSpanPlays()
{
    const QString path = m_dir->path() + QStringLiteral("/long.ts");
    CLocalFileInfo info;
    info.lChnId = kChn;
    info.nBegin = 1000000000;
    info.nEnd = info.nBegin + CLocalFile::kMaxLength;
    // The file is written by hand, so its header can claim the longest span although it holds only
    // four packets.
    QVERIFY(writeEarlierRecording(path, info));
    QCOMPARE(m_svc->AvFilePlay(kWnd, path), int(SVC_OK));
    int length = 0;
    QCOMPARE(m_svc->AvGetFileTime(kWnd, length), int(SVC_OK));
    // The longest span has to survive the trip through the int length unchanged.
    QCOMPARE(N_TIME_T(length), CLocalFile::kMaxLength);
    // Half the length is rounded down to a whole second. The same value is compared below, so an
    // odd length does no harm. In milliseconds this position needs 64-bit arithmetic.
    QCOMPARE(m_svc->AvSetPlayTime(kWnd, length / 2), int(SVC_OK));
    N_TIME_T t = -1;
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    QCOMPARE(t, N_TIME_T(length / 2));
    QCOMPARE(m_svc->AvStopPlay(kWnd), int(SVC_OK));
}

// The first and last times a file may carry play as any other file.
void tst_AvSession::fileTimesAtTheLimits()
{
    // The first file begins at 0, and the second ends exactly at CLocalFile::kMaxTime. Both are 20
    // seconds long, so the same checks hold for both.
    for (N_TIME_T begin : {N_TIME_T(0), CLocalFile::kMaxTime - 20}) {
        const QString path = m_dir->path() + QStringLiteral("/limit.ts");
        CLocalFileInfo info;
        info.lChnId = kChn;
        info.nBegin = begin;
        info.nEnd = begin + 20;
        // Both rounds use one path. Opening for writing truncates the old file, and the stop at
        // the end of each round ends the session before the file is written again.
        QVERIFY(writeEarlierRecording(path, info));
        QCOMPARE(m_svc->AvFilePlay(kWnd, path), int(SVC_OK));
        int length = 0;
        QCOMPARE(m_svc->AvGetFileTime(kWnd, length), int(SVC_OK));
        QCOMPARE(length, 20);
        svc_test::AdvanceClock(5000);
        N_TIME_T t = -1;
        QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
        QCOMPARE(t, N_TIME_T(5));
        // Past the end the time stays at the end.
        svc_test::AdvanceClock(60000);
        // Five and then 60 more seconds make 65, but the position is held at the length of 20.
        QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
        QCOMPARE(t, N_TIME_T(20));
        QCOMPARE(m_svc->AvStopPlay(kWnd), int(SVC_OK));
    }
}

void tst_AvSession::sessionTimesSaturate_data()
{
    // The span and the origin are in seconds, the anchor, the clock and the two results in
    // milliseconds. A limit used as seconds therefore already overflows when it is multiplied by
    // 1000.
    const qint64 kMax = std::numeric_limits<qint64>::max();
    const qint64 kMin = std::numeric_limits<qint64>::min();
    QTest::addColumn<qint64>("spanBegin");
    QTest::addColumn<qint64>("spanEnd");
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<qint64>("anchorMs");
    QTest::addColumn<qint64>("nowMs");
    QTest::addColumn<qint64>("media");
    QTest::addColumn<qint64>("picture");

    // The base case: 5000 ms after the anchor the media time is 5000, and the picture time adds
    // the origin of 1000 seconds, which makes 1005000.
    QTest::newRow("ordinary") << qint64(0) << qint64(20) << qint64(1000) << qint64(0) << qint64(5000)
                              << qint64(5000) << qint64(1005000);
    QTest::newRow("span to the end of time") << qint64(0) << kMax << qint64(0) << qint64(0) << qint64(7000)
                                             << qint64(7000) << qint64(7000);
    QTest::newRow("span from the start of time") << kMin << qint64(10) << qint64(0) << qint64(0) << qint64(3000)
                                                 << qint64(3000) << qint64(3000);
    // The origin saturates at the highest value in milliseconds, so the 1000 ms of media time
    // cannot raise it further. The media time itself is unaffected.
    QTest::newRow("origin at the end of time") << qint64(0) << qint64(20) << kMax << qint64(0) << qint64(1000)
                                               << qint64(1000) << kMax;
    // The origin saturates at the lowest value and the media time is added after that, hence the
    // result 1000 above the minimum. Adding first and saturating last would give the plain
    // minimum.
    QTest::newRow("origin at the start of time") << qint64(0) << qint64(20) << kMin << qint64(0) << qint64(1000)
                                                 << qint64(1000) << kMin + 1000;
    // The clock minus the anchor spans the whole 64-bit range and would wrap to -1. Saturated, it
    // gives the highest value for both times.
    QTest::newRow("clock far ahead") << qint64(0) << kMax << qint64(0) << kMin << kMax << kMax << kMax;
    QTest::newRow("anchor at the highest time") << qint64(0) << kMax << qint64(0) << qint64(0) << kMax << kMax
                                                << kMax;
}

// Media and picture times of sessions with extreme spans, origins and
// clocks saturate instead of wrapping round.
void tst_AvSession::sessionTimesSaturate()
{
    QFETCH(qint64, spanBegin);
    QFETCH(qint64, spanEnd);
    QFETCH(qint64, origin);
    QFETCH(qint64, anchorMs);
    QFETCH(qint64, nowMs);
    QFETCH(qint64, media);
    QFETCH(qint64, picture);
    // The session object is filled by hand and asked directly. No window, file or service call
    // takes part, as extreme values like these could not get in through a file.
    CPlaySession s;
    s.eKind = CPlaySession::File;
    s.nPlayType = PLAYTYPE_RECORD_SPEED;
    s.nSpeed = PBSPEED_F_1;
    s.nSpanBegin = spanBegin;
    s.nSpanEnd = spanEnd;
    s.nFileOrigin = origin;
    // Anchor pair: at the clock time nAnchorClockMs the media stood at nAnchorMediaMs. At 1x the
    // media time is then the clock time passed since the anchor, kept within the span.
    s.nAnchorMediaMs = 0;
    s.nAnchorClockMs = anchorMs;
    QCOMPARE(s.MediaMs(nowMs, 0), media);
    QCOMPARE(s.PictureMs(nowMs, 0), picture);
}

void tst_AvSession::liveLostWhenChannelGoesOffline()
{
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QVERIFY(svc_test::WaitForPlayEvents());
    // The notice of the start is dropped, so that the single status notice below is the one for
    // the loss.
    m_events.Clear();

    // The channel goes away under a running session, without any call for the window. The window
    // must get both an error with code 2020 and a status notice.
    svc_test::SetChannelOnline(kChn, 0);
    QVERIFY(svc_test::WaitForPlayEvents());
    const QList<CEventBean> errors = m_events.Of(EVENT_PLAY_ERROR);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(int(errors.first().lParam2), 2020);
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 1);
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE_LOST));
    QCOMPARE(st.lChnId, kChn);              // kept for the retry

    // The retry while still offline stays lost; once online it plays.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), 2020);
    // A failed retry must not turn the lost session into an empty window, or the channel to retry
    // would be gone.
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE_LOST));
    svc_test::SetChannelOnline(kChn, 1);
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE));
}

void tst_AvSession::errorNotice_data()
{
    QTest::addColumn<Op>("play");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("playType");
    QTest::addColumn<CHN_ID>("chn");    // the status's channel afterwards

    // The service knows no such channel, so there is nothing to retry later: the window ends up
    // without a session and its channel is -1.
    QTest::newRow("unknown channel")
        << Op([](CServiceManager* s, void* w) { return s->AvPlayLive(MakeChnId(42, 101), w, 0); }) << 2019
        << int(PLAYTYPE_NONE) << CHN_ID(-1);
    QTest::newRow("not a video channel")
        << Op([](CServiceManager* s, void* w) { return s->AvPlayLive(MakeChnId(1, 301), w, 0); }) << 2019
        << int(PLAYTYPE_NONE) << CHN_ID(-1);
    // A channel that exists but is offline leaves a lost live session, which keeps its channel.
    // The device row expects the same when the whole device is offline.
    QTest::newRow("channel offline")
        << Op([](CServiceManager* s, void* w) { return s->AvPlayLive(kOfflineChn, w, 0); }) << 2020
        << int(PLAYTYPE_LIVE_LOST) << kOfflineChn;
    QTest::newRow("device offline")
        << Op([](CServiceManager* s, void* w) { return s->AvPlayLive(kOfflineDevChn, w, 0); }) << 2020
        << int(PLAYTYPE_LIVE_LOST) << kOfflineDevChn;
    // The failure is armed inside the function, right before the play. Armed earlier, it would hit
    // the AvPlayLive with which errorNotice sets up the previous session.
    QTest::newRow("injected failure") << Op([](CServiceManager* s, void* w) {
        svc_test::FailOperation("AvPlayLive", 5064, 1);
        return s->AvPlayLive(kChn, w, 0);
    }) << 5064 << int(PLAYTYPE_NONE) << CHN_ID(-1);
    // The source fails before the play begins. runningSourceFails covers the same failure during
    // playback.
    QTest::newRow("failing source") << Op([](CServiceManager* s, void* w) {
        svc_test::FailSource(RECSRC_DEVICE, 5003);
        CVideoRecordParam p;
        p.lChnId = kChn;
        p.nBeginTime = QDateTime(QDate(2026, 12, 1), QTime(0, 0)).toSecsSinceEpoch();
        p.nEndTime = p.nBeginTime + 86399;
        p.nRecordSrc = RECSRC_DEVICE;
        return s->AvRecordPlay(w, p);
    }) << 5003 << int(PLAYTYPE_NONE) << CHN_ID(-1);
    // The source works here, but the manual clock stands at 10 December 2026, so the day asked for
    // has no recordings yet. The result is a different code from that of a failing source.
    QTest::newRow("nothing recorded") << Op([](CServiceManager* s, void* w) {
        CVideoRecordParam p;
        p.lChnId = kChn;
        p.nBeginTime = QDateTime(QDate(2027, 1, 1), QTime(0, 0)).toSecsSinceEpoch();     // the future
        p.nEndTime = p.nBeginTime + 86399;
        p.nRecordSrc = RECSRC_DEVICE;
        return s->AvRecordPlay(w, p);
    }) << 5 << int(PLAYTYPE_NONE) << CHN_ID(-1);
}

void tst_AvSession::errorNotice()
{
    QFETCH(Op, play);
    QFETCH(int, code);
    QFETCH(int, playType);
    QFETCH(CHN_ID, chn);

    // Whatever played before is gone after a failed play.
    QCOMPARE(m_svc->AvPlayLive(kChn2, kWnd, 0), int(SVC_OK));
    QVERIFY(svc_test::WaitForPlayEvents());
    m_events.Clear();

    // The failure is reported twice, by the return value and by one error event, and both must
    // carry the same code.
    QCOMPARE(play(m_svc, kWnd), code);
    QVERIFY(svc_test::WaitForPlayEvents());
    const QList<CEventBean> errors = m_events.Of(EVENT_PLAY_ERROR);
    QCOMPARE(errors.size(), 1);
    // Only the lower 32 bits of the parameter are compared with the code.
    QCOMPARE(int(errors.first().lParam2 & 0xffffffff), code);
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 1);
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, playType);
    // A window left without a session has no channel (-1); a lost live one
    // keeps its channel for the retry.
    QCOMPARE(st.lChnId, chn);
}

void tst_AvSession::runningSourceFails()
{
    CVideoRecordParam p;
    QVERIFY(firstRunOf(kChn, p));
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    // The second window plays live next to the recording. The recorder listens to the first window
    // only, so the counts below do not include events of the second.
    QCOMPARE(m_svc->AvPlayLive(kChn2, kWnd2, 0), int(SVC_OK));
    QVERIFY(svc_test::WaitForPlayEvents());
    m_events.Clear();

    // No call for the window follows: the running session itself has to notice the failure, report
    // it once and end.
    svc_test::FailSource(RECSRC_DEVICE, 5003);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Of(EVENT_PLAY_ERROR).size(), 1);
    QCOMPARE(int(m_events.Of(EVENT_PLAY_ERROR).first().lParam2), 5003);
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_NONE));
    // Live sessions do not depend on a recording source.
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd2, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE));
}

void tst_AvSession::spanEndAndReplay()
{
    DayRuns runs;
    QVERIFY(findTwoRuns(kChn, runs));
    CVideoRecordParam p = paramOf(runs.first);
    // Ten seconds before the end of the span, so the test can stop once before the end and once
    // after it.
    p.nStartTime = p.nEndTime - 10;
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    QCOMPARE(m_svc->AvSpeedPlay(kWnd, PBSPEED_F_1), int(SVC_OK));

    svc_test::AdvanceClock(5000);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_SPAN_END), 0);     // not there yet

    // Eleven seconds in all. That is past the end even if the last second is played in full, which
    // lasts until 10.999 seconds after the start.
    svc_test::AdvanceClock(6000);
    QVERIFY(svc_test::WaitForPlayEvents());
    const QList<CEventBean> ends = m_events.Of(EVENT_PLAY_SPAN_END);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().lParam1, kChn);
    svc_test::AdvanceClock(5000);                           // reported once
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_SPAN_END), 1);
    N_TIME_T t = 0;
    QCOMPARE(m_svc->AvGetPlayTime(kWnd, t), int(SVC_OK));
    // After the end the position stays on the last second of the span, although the clock has gone
    // on.
    QCOMPARE(t, p.nEndTime);

    // Handed back, the next run of the day is offered for replay.
    CEventBean back = ends.first();
    // The receiver hands the span end event back to the service, which looks for the neighbouring
    // run and answers with a replay event. Its lParam3 carries the begin of that run. The event
    // alone triggers no replay.
    m_svc->AvOnReportEvent(kWnd, &back);
    QVERIFY(svc_test::WaitForPlayEvents());
    const QList<CEventBean> replays = m_events.Of(EVENT_PLAY_REPLAY);
    QCOMPARE(replays.size(), 1);
    QCOMPARE(replays.first().lParam3, runs.nextBegin);
    QCOMPARE(replays.first().lParam1, kChn);
}

void tst_AvSession::spanEndWithoutLaterRun()
{
    DayRuns runs;
    QVERIFY(findTwoRuns(kChn, runs));
    CVideoRecordParam p = paramOf(runs.last);
    // The last run of the day is played, so there is no later run to offer. Four seconds are more
    // than enough for the two that remain.
    p.nStartTime = p.nEndTime - 2;
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    svc_test::AdvanceClock(4000);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_SPAN_END), 1);
    CEventBean back = m_events.Of(EVENT_PLAY_SPAN_END).first();
    m_svc->AvOnReportEvent(kWnd, &back);
    QVERIFY(svc_test::WaitForPlayEvents());
    // The absence of a replay event means something only because the wait above let all pending
    // events arrive.
    QCOMPARE(m_events.Count(EVENT_PLAY_REPLAY), 0);

    // Backward from the last run's begin: the run before it is offered.
    m_events.Clear();
    // One second after the begin, so that playing backward soon reaches the start. findTwoRuns
    // ensures that an earlier run exists on that day.
    p.nStartTime = p.nBeginTime + 1;
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    // The manual clock does not move between the two calls, so no forward playback happens before
    // the direction changes.
    QCOMPARE(m_svc->AvSpeedPlay(kWnd, PBSPEED_B_1), int(SVC_OK));
    svc_test::AdvanceClock(3000);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_SPAN_END), 1);
    // Playing backward, the span ends at its begin, and lParam2 names that end.
    QCOMPARE(m_events.Of(EVENT_PLAY_SPAN_END).first().lParam2, p.nBeginTime);
    back = m_events.Of(EVENT_PLAY_SPAN_END).first();
    m_svc->AvOnReportEvent(kWnd, &back);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_REPLAY), 1);
    // Only the order is checked: on a day with more than two runs, the one offered need not be the
    // first.
    QVERIFY(m_events.Of(EVENT_PLAY_REPLAY).first().lParam3 < p.nBeginTime);
}

void tst_AvSession::transferEndsWith69()
{
    DayRuns runs;
    QVERIFY(findTwoRuns(kChn, runs));
    const N_TIME_T end = runs.first.front().nStartTime + 30;
    QCOMPARE(m_svc->AvPlayTransByTime(kWnd, kChn, runs.first.front().nStartTime, end, RECSRC_DEVICE, 7), int(SVC_OK));
    // The transfer covers 30 seconds, and the clock goes one second past them.
    svc_test::AdvanceClock(31000);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_END), 1);
    // A transfer ends with its own event. A span end here would invite the receiver to hand it
    // back and ask for the next run.
    QCOMPARE(m_events.Count(EVENT_PLAY_SPAN_END), 0);
}

void tst_AvSession::detachWaitsForCallback()
{
    m_svc->DetachVideoPlayEvent(kWnd);
    m_events.Clear();
    m_svc->AttachVideoPlayEvent(&m_events, kWnd);
    // Set before the play starts, so the very first callback blocks and WaitEntered can see it.
    m_events.Hold(true);
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QVERIFY(m_events.WaitEntered(5000));

    // Detach from another thread while the callback runs: it must not return
    // before the callback has ended.
    std::atomic<bool> detached{false};
    QThread* t = QThread::create([&] {
        m_svc->DetachVideoPlayEvent(kWnd);
        detached.store(true);
    });
    t->start();
    // The flag has to stay false for 100 ms while the callback is held, which gives a detach that
    // returns too early the time to show itself.
    QVERIFY(test_wait::StaysStill([&] { return !detached.load(); }, 100));
    QVERIFY(!detached.load());
    m_events.Hold(false);
    // Now the callback can end, and only then may the detach return. The thread object is deleted
    // after its thread has finished.
    m_events.Release();
    QVERIFY(t->wait(5000));
    delete t;
    QVERIFY(detached.load());

    // Nothing arrives after the detach.
    const int before = m_events.Events().size();
    QCOMPARE(m_svc->AvSetIvaState(kWnd, 1), int(SVC_OK));
    svc_test::InjectPlayEvent(kWnd, CEventBean(EVENT_PLAY_ERROR, kChn, 1, 0));
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Events().size(), before);
}

void tst_AvSession::detachPlayCtrlForgetsWindow()
{
    svc_test::SetRecordDir(m_dir->path() + QStringLiteral("/rec"));
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStartRecord(kWnd), int(SVC_OK));
    svc_test::AdvanceClock(3000);
    // The control goes away while a recording of 3 seconds is still running, and nobody calls
    // AvStopRecord.
    m_svc->DetachPlayCtrl(kWnd);
    QVERIFY(svc_test::WaitForLocalRecordings());
    CPlayStatusBean st;
    // The seam shows that no session is kept for the window. The public status call hides this
    // difference: it still succeeds and answers PLAYTYPE_NONE.
    QVERIFY(!svc_test::SessionState(kWnd, st));
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_NONE));
    // The running local recording was finished, not lost.
    const N_TIME_T now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)).toSecsSinceEpoch();
    RECORD_LIST local;
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_LOCAL, RECTYPE_ALL, now - 60, now + 60, local), int(SVC_OK));
    // One entry in the search and an existing file together show that the recording was closed and
    // filed.
    QCOMPARE(int(local.size()), 1);
    QVERIFY(QFile::exists(QString::fromStdString(local.front().strFileName)));
}

void tst_AvSession::adaptiveStreamFollowsLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("stream");

    // More panes mean a higher stream number: 0 up to 4 panes, 1 for 9 and 16, 2 from 25 on.
    QTest::newRow("1 pane") << int(VLAYOUT_1) << 0;
    QTest::newRow("4 panes") << int(VLAYOUT_4) << 0;
    QTest::newRow("9 panes") << int(VLAYOUT_9) << 1;
    QTest::newRow("16 panes") << int(VLAYOUT_16) << 1;
    QTest::newRow("25 panes") << int(VLAYOUT_25) << 2;
    QTest::newRow("64 panes") << int(VLAYOUT_64) << 2;
}

void tst_AvSession::adaptiveStreamFollowsLayout()
{
    QFETCH(int, layout);
    QFETCH(int, stream);

    void* panes[64] = {};
    panes[0] = kWnd;
    // The window must be known as a pane of the screen, and the layout must be set, before the
    // play starts. The service finds the stream by way of the window's screen.
    m_svc->AvSetScreenWnd(0, panes);
    QCOMPARE(m_svc->AvSetLayout(0, static_cast<tagVideoLayout>(layout)), int(SVC_OK));
    // Stream 10 asks for automatic choice. The status then shows the stream really chosen and sets
    // the automatic flag.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 10), int(SVC_OK));
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.nStream, stream);
    QCOMPARE(st.bAutoStream, 1);
    int cur = -1;
    QCOMPARE(m_svc->AvGetCurStreamID(kWnd, cur), int(SVC_OK));
    QCOMPARE(cur, stream);
    // An explicit stream is not automatic.
    QCOMPARE(m_svc->AvRealPlayChangeStream(kWnd, 1), int(SVC_OK));
    // With 9 and 16 panes the explicit stream 1 equals the one already playing, yet the automatic
    // flag has to drop there too.
    QCOMPARE(m_svc->AvPlayGetStatus(kWnd, st), int(SVC_OK));
    QCOMPARE(st.bAutoStream, 0);
    QCOMPARE(m_svc->AvRealPlayChangeStream(kWnd, 7), int(SVC_ERR_INVALID_PARAM));
}

void tst_AvSession::connectionDelay()
{
    svc_test::SetConnectDelay(500);
    // The play call succeeds at once although the connection is still open to come. The result
    // only says that the session was accepted.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QVERIFY(svc_test::WaitForPlayEvents());
    m_events.Clear();
    // Not connected yet: no picture to take.
    QString file;
    QCOMPARE(m_svc->AvSnapshot(kWnd, 0, file), 5064);
    // 400 ms is still short of the 500 ms delay, so no notice may come. The next 100 ms reach the
    // delay exactly.
    svc_test::AdvanceClock(400);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 0);
    svc_test::AdvanceClock(100);
    QVERIFY(svc_test::WaitForPlayEvents());
    QCOMPARE(m_events.Count(EVENT_PLAY_STATUS), 1);        // connected
    CStreamStatBean stat;
    // Asked only after the connection is made, when the stream has a frame rate to report.
    QCOMPARE(m_svc->AvVideoGetStatistics(kWnd, stat), int(SVC_OK));
    QCOMPARE(stat.nFrameRate, 25);
}

void tst_AvSession::stepMovesOneFrame()
{
    CVideoRecordParam p;
    QVERIFY(firstRunOf(kChn, p));
    // Ten seconds into the span, so that the steps stay clear of its begin.
    p.nStartTime = p.nBeginTime + 10;
    QCOMPARE(m_svc->AvRecordPlay(kWnd, p), int(SVC_OK));
    const qint64 at = svc_test::SessionMediaMs(kWnd);
    QCOMPARE(m_svc->AvStepForward(kWnd), int(SVC_OK));
    QCOMPARE(m_svc->AvStepForward(kWnd), int(SVC_OK));
    // Two steps of 40 ms each, one frame at 25 frames a second. The step back later leaves 40 of
    // the 80.
    QCOMPARE(svc_test::SessionMediaMs(kWnd), at + 80);
    svc_test::AdvanceClock(1000);                  // stepping pauses
    QCOMPARE(svc_test::SessionMediaMs(kWnd), at + 80);
    QCOMPARE(m_svc->AvStepBack(kWnd), int(SVC_OK));
    QCOMPARE(svc_test::SessionMediaMs(kWnd), at + 40);
    // Live sessions have no frames to step.
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd2, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStepForward(kWnd2), int(SVC_ERR_NOT_SUPPORTED));
}

void tst_AvSession::journalAndCpu()
{
    // Drops the calls that init has made, so the journal can be compared as a whole, including its
    // order.
    svc_test::ClearCallJournal();
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStopPlay(kWnd), int(SVC_OK));
    // The journal names the window by its handle as a decimal number: 0x1001 appears as 4097, so
    // the first entry reads "AvPlayLive 4097".
    const QString id = QString::number(reinterpret_cast<quintptr>(kWnd));
    QCOMPARE(svc_test::CallJournal(),
             QStringList({QStringLiteral("AvPlayLive ") + id, QStringLiteral("AvStopPlay ") + id}));

    svc_test::SetCpu(90);
    int cpu = 0;
    QCOMPARE(m_svc->QueryCpuUtilization(&cpu), int(SVC_OK));
    QCOMPARE(cpu, 90);
    // A negative value takes the fixed load away again. The real figure is unknown to the test, so
    // only its range of 0 to 100 is checked.
    svc_test::SetCpu(-1);
    QCOMPARE(m_svc->QueryCpuUtilization(&cpu), int(SVC_OK));
    QVERIFY(cpu >= 0 && cpu <= 100);
    QCOMPARE(m_svc->QueryCpuUtilization(nullptr), int(SVC_ERR_INVALID_PARAM));
}

// Runs without a GUI application. This is enough because the window handles are mere numbers and
// no window is ever opened.
QTEST_GUILESS_MAIN(tst_AvSession)
#include "tst_av_session.moc"
