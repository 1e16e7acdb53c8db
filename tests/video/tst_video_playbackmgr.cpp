// The pane's playback state: what playing a time asks of the worker, the
// record cache and its search answers, speed, the in-pane slider, smart
// search answers, the source of a day and the reset.

#include "playbackmgr_log.h"
#include "video_svc_fixture.h"

#include "video/video_background.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"
#include "tests/notices_capture.h"

#include <QDir>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace video_test;

namespace {

// Channel handed to the answers. A search or playback answer carrying it is what gives the pane
// its channel, so tests that need one feed an answer first. The tests that run the real service
// use DemoChannel() instead.
const CHN_ID kChn = 77;
// Pane number given to MakePane. It comes back as the closing 5 of log lines such as "refresh ...
// 5" and "finish_playback 4 5"; in the "sync" lines the 5 is a speed instead.
const int kPane = 5;

// Builds a day's answer by source. A null string leaves the source out of the map, while an empty,
// non-null string enters it with an empty list. The difference matters: the record cache keeps a
// source that an answer leaves out, but replaces one that comes with an empty list.
SrcRecordMap MapOf(const QString& strSrc1, const QString& strSrc2 = QString(), const QString& strSrc4 = QString(),
                   bool bSrc4 = false)
{
    SrcRecordMap mapDay;
    if (!strSrc1.isNull())
        mapDay.insert(RECORD_SRC_CENTER, Segments(strSrc1));
    if (!strSrc2.isNull())
        mapDay.insert(RECORD_SRC_DEVICE, Segments(strSrc2));
    // bSrc4 enters source 4 even though its string is null, which gives an entry without records,
    // shown as "4:0" in a refresh line.
    if (bSrc4 || !strSrc4.isNull())
        mapDay.insert(RECORD_SRC_BACKUP, Segments(strSrc4));
    return mapDay;
}

} // namespace

// Each test drives m_pMgr directly, playing the worker's part by calling the OnFinish... slots,
// and sets the session it wants in m_pState->Status(). What the manager emits is read back as text
// lines from m_pLog. Take() hands out the lines gathered since the last call, so a Take() whose
// result is dropped marks the end of the setup. Three tests start the real service as well.
class tst_VideoPlaybackMgr : public PlaybackPaneTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void slider_data();
    void slider();
    void playRecord_data();
    void playRecord();
    void getDateRecord();
    void searchAnswerMerges();
    void failedSearchAnswerKeepsCache();
    void smartSearchAnswer();
    void smartOnlyAnswerUsesCachedDay();
    void setPlaySpeed_data();
    void setPlaySpeed();
    void playTimeRequest_data();
    void playTimeRequest();
    void sliderTimerFollowsSession();
    void hasDateRecord();
    void findRecordSrc_data();
    void findRecordSrc();
    void dayWithoutRecord_data();
    void dayWithoutRecord();
    void resetPlayback();
    void playbackAnswer();
    void syncPlayTime();
    void stepSliderTime();
    void playLocalFile();
    void requestSpeedOfTheStoredCode_data();
    void requestSpeedOfTheStoredCode();
    void idlePaneSearchAndPlayStartsForward();

private:
    SvcFixture m_oSvc;
    // True while m_oSvc runs. It is a member so that cleanup() can stop the service even after a
    // failed check has left the test function early.
    bool m_bSvc = false;
};

void tst_VideoPlaybackMgr::init()
{
    // Runs again for every data row, so no row sees the cache, channel or speed left by the one
    // before.
    MakePane(kPane);
    m_bSvc = false;
}

void tst_VideoPlaybackMgr::cleanup()
{
    // syncPlayTime() points the sync clock at the service's test clock. The default source comes
    // back here, before the service stops, so that no later test reads that clock.
    SyncClock::SetTimeSource(nullptr);
    // The pane goes before the service is stopped, so it is dropped while the service can still
    // answer.
    DropPane();
    if (m_bSvc)
        m_oSvc.Stop();
}

void tst_VideoPlaybackMgr::slider_data()
{
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("pos");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("backPos");

    // Positions run from 0 to 1000 over the span: 1000 + 1000 * 250 / 1000 = 1250, and back (1250
    // - 1000) * 1000 / 1000 = 250.
    QTest::newRow("quarter") << qint64(1000) << qint64(2000) << 250 << qint64(1250) << 250;
    QTest::newRow("start") << qint64(1000) << qint64(2000) << 0 << qint64(1000) << 0;
    QTest::newRow("end") << qint64(1000) << qint64(2000) << 1000 << qint64(2000) << 1000;
    // Both directions drop the fraction: 3 * 500 / 1000 = 1.5 gives 1, and 1 * 1000 / 3 gives 333.
    // A position therefore need not survive the round trip.
    QTest::newRow("truncates") << qint64(0) << qint64(3) << 500 << qint64(1) << 333;
    // A day's span of 86399 s: 86399 * 999 / 1000 = 86312.6 gives 86312, and back 86312 * 1000 /
    // 86399 = 998.99 gives 998, one step lower than the position that went in.
    QTest::newRow("large times") << qint64(1765000000) << qint64(1765086399) << 999 << qint64(1765086312) << 998;
    // With begin equal to end there is nothing to divide by: whatever the position, here 700, the
    // time is the begin, and the way back answers 0.
    QTest::newRow("zero-length span") << qint64(500) << qint64(500) << 700 << qint64(500) << 0;
}

// The way back starts from the row's truncated time and not from the original position, so backPos
// shows what the rounding costs.
void tst_VideoPlaybackMgr::slider()
{
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(int, pos);
    QFETCH(qint64, time);
    QFETCH(int, backPos);
    QCOMPARE(VideoPlaybackMgr::SliderTime(begin, end, pos), time);
    QCOMPARE(VideoPlaybackMgr::SliderPos(begin, end, time), backPos);
    if (end > begin)
        QCOMPARE(VideoPlaybackMgr::SliderPos(1000, 2000, 1999), 999);
}

void tst_VideoPlaybackMgr::playRecord_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("playingSrc");   // the source the pane plays now
    QTest::addColumn<bool>("cached");      // the day is cached with source 2 only
    QTest::addColumn<int>("src");
    QTest::addColumn<bool>("smart");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("seekOnly");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("expected");

    // Fields: channel, records in the list, time, source, record type, speed and the smart flag.
    // The 2 after the channel is the size of the cached list that playRecord() sets up.
    const QString strPlay = QStringLiteral("play %1 2 %2 2 20 4 %3");
    // The day's search plays from the time asked, not from the day's start.
    const QString strSearch = QStringLiteral("search_play %1 20 %2 2026-12-10 4 from %3");
    const N_TIME_T lInside = T("10:05:00");
    const N_TIME_T lOutside = T("11:00:00");
    // This row is cached too, but playRecord() then resets the pane, which takes the channel away
    // again.
    QTest::newRow("no channel: nothing") << false << 0 << true << 2 << false << false << false << "10:05:00"
                                         << QStringList();
    // A play needs one definite source. Neither 0 nor the mask of all sources, in the next row,
    // leads to a request, although the day is cached and the time lies in the session's span.
    QTest::newRow("source 0: nothing") << true << 2 << true << 0 << false << false << false << "10:05:00"
                                       << QStringList();
    QTest::newRow("all sources: nothing") << true << 2 << true << 0xffff << false << false << false << "10:05:00"
                                          << QStringList();
    // Seek-only comes before the other decisions: the source differs from the one playing, the day
    // is not cached and 11:00:00 is outside the span, yet a plain seek goes out.
    QTest::newRow("seek only") << true << 4 << false << 2 << false << false << true << "11:00:00"
                               << QStringList{QStringLiteral("seek %1").arg(lOutside)};
    // The span is that of the running session, 10:00:00 to 10:10:00 as playRecord() sets it, and
    // not that of the cached records.
    QTest::newRow("same source inside the span: seeks") << true << 2 << true << 2 << false << false << false
                                                        << "10:05:00"
                                                        << QStringList{QStringLiteral("seek %1").arg(lInside)};
    // Same input as the row before except for force, which turns the cheap seek into a new play of
    // the cached list.
    QTest::newRow("same source inside the span, forced: plays")
        << true << 2 << true << 2 << false << true << false << "10:05:00"
        << QStringList{strPlay.arg(kChn).arg(lInside).arg(0)};
    // No cached record covers 11:00:00, but the day's list does hold the source. The play goes out
    // with the asked time, and no new search is made.
    QTest::newRow("same source outside the span: plays")
        << true << 2 << true << 2 << false << false << false << "11:00:00"
        << QStringList{strPlay.arg(kChn).arg(lOutside).arg(0)};
    // The playing source is 4 and the asked one 2, so a seek is out of the question although the
    // time is in the span.
    QTest::newRow("smart playback of the cached list")
        << true << 4 << true << 2 << true << false << false << "10:05:00"
        << QStringList{strPlay.arg(kChn).arg(lInside).arg(1)};
    // A smart playback depends on the cached list. Where the source is missing it asks for
    // nothing, while the same call without smart, in the next row, falls back to a search.
    QTest::newRow("cached without the source, smart: nothing")
        << true << 2 << true << 4 << true << false << false << "11:00:00" << QStringList();
    QTest::newRow("cached without the source: searches the day")
        << true << 2 << true << 4 << false << false << false << "11:00:00"
        << QStringList{strSearch.arg(kChn).arg(4).arg(lOutside)};
    QTest::newRow("day not cached: searches the day")
        << true << 2 << false << 2 << false << false << false << "11:00:00"
        << QStringList{strSearch.arg(kChn).arg(2).arg(lOutside)};
}

void tst_VideoPlaybackMgr::playRecord()
{
    QFETCH(bool, channel);
    QFETCH(int, playingSrc);
    QFETCH(bool, cached);
    QFETCH(int, src);
    QFETCH(bool, smart);
    QFETCH(bool, force);
    QFETCH(bool, seekOnly);
    QFETCH(QString, time);
    QFETCH(QStringList, expected);

    if (cached)
        m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QString(), QStringLiteral("10:00:00~10:10:00;10:20:00~10:30:00")));
    // This answer tells the manager which source plays now. PlayRecord compares it with the asked
    // source to choose between seek and play.
    if (channel && playingSrc)
        m_pMgr->OnFinishPlayback(kChn, 0, playingSrc);
    // Has to follow the search answer above, since that answer would set the channel again.
    if (!channel)
        m_pMgr->ResetPlayback();
    m_pMgr->PlayRecordByTime(nullptr, 0);   // enters record mode; PlayRecord must leave it
    CPlayStatusBean& oStatus = m_pState->Status();
    // The session is written by hand, as no worker is connected. The stored speed 3 differs from
    // the 4 passed to PlayRecord, so the checks below can tell which of the two was kept.
    oStatus.nPlayType = PLAYTYPE_RECORD;
    oStatus.nBeginTime = T("10:00:00");
    oStatus.nEndTime = T("10:10:00");
    oStatus.nSpeed = 3;
    m_pLog->Take();

    m_pMgr->PlayRecord(T(time), static_cast<RECORD_SRC_E>(src), 4, smart, force, seekOnly);
    QCOMPARE(m_pLog->Take(), expected);
    // A "search_play" counts as a play as well: it leaves record mode and takes the new speed just
    // as "play" does.
    const bool bPlayed = !expected.isEmpty() && !expected.first().startsWith(QLatin1String("seek"));
    // A new play leaves record mode and takes the speed; a seek keeps both.
    if (!expected.isEmpty())
    {
        QCOMPARE(m_pMgr->IsRecordMode(), !bPlayed);
        QCOMPARE(oStatus.nSpeed, bPlayed ? 4 : 3);
    }
    // The blank after "play" matters, since the check is meant for the line that carries a list.
    // That list must be the whole cached one of source 2, not just the records from the asked time
    // on.
    if (expected.value(0).startsWith(QLatin1String("play ")))
        QVERIFY(m_pLog->lastList == m_pMgr->GetRecordCache().value(Day()).value(RECORD_SRC_DEVICE));
}

// GetDateRecord returns 1 when it is done at once, with or without a result, and 0 when a search
// has been sent and the answer is still to come.
void tst_VideoPlaybackMgr::getDateRecord()
{
    // Starts with a stale entry to show that the map is emptied even when there is no channel to
    // look up.
    SrcRecordMap mapOut;
    mapOut.insert(RECORD_SRC_CENTER, Segments(QStringLiteral("01:00:00~02:00:00")));
    // No channel.
    QCOMPARE(m_pMgr->GetDateRecord(Day(), &mapOut), 1);
    QVERIFY(mapOut.isEmpty());
    QCOMPARE(m_pLog->Take(), QStringList());

    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00")));
    m_pLog->Take();
    // Cached: a copy and a panel reset.
    QCOMPARE(m_pMgr->GetDateRecord(Day(), &mapOut), 1);
    QCOMPARE(mapOut.keys(), QList<RECORD_SRC_E>{RECORD_SRC_CENTER});
    QCOMPARE(m_pLog->Take(), QStringList{"reset_panel"});
    // Not cached: a search of sources 1, 2 and 4 with the current type.
    QCOMPARE(m_pMgr->GetDateRecord(Day().addDays(-3), &mapOut), 0);
    QVERIFY(mapOut.isEmpty());
    QCOMPARE(m_pLog->Take(), QStringList{QStringLiteral("search %1 2026-12-07 7 20").arg(kChn)});
    // The manager moves to the asked day when it sends the search, without waiting for the answer.
    QCOMPARE(m_pMgr->GetDate(), Day().addDays(-3));
}

void tst_VideoPlaybackMgr::searchAnswerMerges()
{
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00"),
                                                   QStringLiteral("11:00:00~11:10:00")));
    // A refresh line lists source:count pairs, so [1:1,2:1] is one record each of sources 1 and 2.
    // The "err 0" after it clears the pane's message.
    QCOMPARE(m_pLog->Take(), (QStringList{"refresh 2026-12-10 [1:1,2:1] 5", "err 0"}));
    // A second answer for the day replaces source 2, adds source 4, keeps 1.
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QString(), QStringLiteral("11:00:00~11:10:00;12:00:00~12:10:00"),
                                                   QString(), true));
    QCOMPARE(m_pLog->Take(), (QStringList{"refresh 2026-12-10 [1:1,2:2,4:0] 5", "err 0"}));
    const SrcRecordMap mapDay = m_pMgr->GetRecordCache().value(Day());
    QCOMPARE(mapDay.value(RECORD_SRC_CENTER).size(), size_t(1));
    QCOMPARE(mapDay.value(RECORD_SRC_DEVICE).size(), size_t(2));
    QCOMPARE(m_pMgr->GetChannel(), kChn);
}

void tst_VideoPlaybackMgr::failedSearchAnswerKeepsCache()
{
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00")));
    m_pLog->Take();
    // The failed answer carries records on purpose. With a result other than 0 they must not reach
    // the cache, and no refresh may go out.
    m_pMgr->OnFinishRecSearch(kChn, 1, Day(), MapOf(QString(), QStringLiteral("11:00:00~11:10:00")));
    QCOMPARE(m_pLog->Take(), QStringList{"err 1"});
    QCOMPARE(m_pMgr->GetRecordCache().value(Day()).keys(), QList<RECORD_SRC_E>{RECORD_SRC_CENTER});
}

void tst_VideoPlaybackMgr::smartSearchAnswer()
{
    // A second cached day, there to show that the full smart answer below throws it away.
    m_pMgr->OnFinishRecSearch(kChn, 0, Day().addDays(-1), MapOf(QStringLiteral("10:00:00~10:10:00")));
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00")));
    N_BOOL arrBlocks[SMART_MACRO_BLOCKS] = {};
    // The record type turns to smart with the request itself, before an answer is in.
    m_pMgr->SmartSearch(kChn, 7, Day(), arrBlocks, 50, false);
    QCOMPARE(m_pMgr->GetRecordType(), int(RECORD_TYPE_SMART));
    m_pState->Status().nSpeed = 3;
    m_pLog->Take();

    const SrcRecordPair oSmart(RECORD_SRC_DEVICE, Segments(QStringLiteral("13:00:00~13:00:30/1/5;14:00:00~14:00:30/1/5")));
    // The last argument tells whether the answer is smart-only. With false it brings the day's
    // ordinary records too and replaces the cache; smartOnlyAnswerUsesCachedDay() covers true.
    m_pMgr->OnFinishSmartSearch(kChn, 0, Day(), MapOf(QString(), QStringLiteral("10:00:00~10:10:00")), oSmart, false);
    // One date left; the smart hits join the answer only; the day plays again
    // as a smart playback from its start.
    QCOMPARE(m_pMgr->GetRecordCache().keys(), QList<QDate>{Day()});
    QCOMPARE(m_pMgr->GetRecordCache().value(Day()).value(RECORD_SRC_DEVICE).size(), size_t(1));
    QCOMPARE(m_pMgr->GetPlaySrc(), 2u);
    // The refresh shows 1 ordinary and 2 smart records, hence 2:3, while the play carries just the
    // 1 record of the cache. Its last three fields are type 5, the stored speed 3 and the smart
    // flag.
    QCOMPARE(m_pLog->Take(), (QStringList{"refresh 2026-12-10 [2:3] 5",
                                          QStringLiteral("play %1 1 %2 2 5 3 1").arg(kChn).arg(T("00:00:00"))}));
    m_pMgr->OnFinishSmartPlay(0);
    QCOMPARE(m_pLog->Take(), QStringList{"smartplay_success"});
}

void tst_VideoPlaybackMgr::smartOnlyAnswerUsesCachedDay()
{
    m_pMgr->OnFinishRecSearch(kChn, 0, Day().addDays(-1), MapOf(QStringLiteral("10:00:00~10:10:00")));
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00;11:00:00~11:10:00")));
    m_pLog->Take();
    const SrcRecordPair oSmart(RECORD_SRC_CENTER, Segments(QStringLiteral("13:00:00~13:00:30/1/5")));
    // The answer's own map is empty, so the day's records come from the cache: 2 cached records
    // and 1 hit give [1:3]. The other day stays cached, unlike after a full answer.
    m_pMgr->OnFinishSmartSearch(kChn, 0, Day(), SrcRecordMap(), oSmart, true);
    QCOMPARE(m_pMgr->GetRecordCache().size(), 2);
    QCOMPARE(m_pLog->Take().value(0), QStringLiteral("refresh 2026-12-10 [1:3] 5"));

    // A failed smart search only reports.
    m_pMgr->OnFinishSmartSearch(kChn, 7, Day(), SrcRecordMap(), SrcRecordPair(RECORD_SRC_CENTER, {}), true);
    QCOMPARE(m_pLog->Take(), QStringList{"err 7"});
}

void tst_VideoPlaybackMgr::setPlaySpeed_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("sent");

    QTest::newRow("new speed") << int(PLAYTYPE_RECORD) << 3 << 5 << true;
    QTest::newRow("same speed") << int(PLAYTYPE_RECORD) << 5 << 5 << false;
    // Without a session the speed is neither sent nor stored, so a later play still finds the old
    // value in the state.
    QTest::newRow("no session") << int(PLAYTYPE_NONE) << 3 << 5 << false;
    QTest::newRow("backward") << int(PLAYTYPE_RECORD_SPEED) << 3 << 103 << true;
}

void tst_VideoPlaybackMgr::setPlaySpeed()
{
    QFETCH(int, playType);
    QFETCH(int, stored);
    QFETCH(int, speed);
    QFETCH(bool, sent);
    m_pState->Status().nPlayType = playType;
    m_pState->Status().nSpeed = stored;
    // The state takes the new speed along with the request. That is why asking for the same speed
    // again sends nothing.
    m_pMgr->SetPlaySpeed(speed);
    QCOMPARE(m_pLog->Take(), sent ? QStringList{QStringLiteral("speed %1").arg(speed)} : QStringList());
    QCOMPARE(m_pState->Status().nSpeed, sent ? speed : stored);
}

void tst_VideoPlaybackMgr::playTimeRequest_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("playType");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no channel") << false << int(PLAYTYPE_RECORD) << QStringList();
    QTest::newRow("recorded session") << true << int(PLAYTYPE_RECORD) << QStringList{"get_play_time"};
    QTest::newRow("file session") << true << int(PLAYTYPE_FILE) << QStringList{"get_play_time"};
    // A live session has no record time to ask the worker for, so the manager answers time 0 for
    // pane 5 itself.
    QTest::newRow("live session") << true << int(PLAYTYPE_LIVE) << QStringList{"play_time 0 5"};
}

void tst_VideoPlaybackMgr::playTimeRequest()
{
    QFETCH(bool, channel);
    QFETCH(int, playType);
    QFETCH(QStringList, expected);
    // The answer is needed for its channel. The play type it may leave behind is overwritten right
    // after.
    if (channel)
        m_pMgr->OnFinishPlayback(kChn, 0, 2);
    m_pState->Status().nPlayType = playType;
    m_pLog->Take();
    m_pMgr->GetPlayTime();
    QCOMPARE(m_pLog->Take(), expected);
}

void tst_VideoPlaybackMgr::sliderTimerFollowsSession()
{
    m_pMgr->SetSliderMode(true);
    m_pState->Status().nPlayType = PLAYTYPE_RECORD;
    // UpdateByPlayState() takes the play type from the state, so the type has to be set before the
    // call.
    m_pMgr->UpdateByPlayState();
    QVERIFY(m_pMgr->IsSliderTimerActive());
    QCOMPARE(m_pLog->Take(), QStringList());

    m_pState->Status().nPlayType = PLAYTYPE_NONE;
    m_pMgr->UpdateByPlayState();
    QVERIFY(!m_pMgr->IsSliderTimerActive());
    // Both marks are cancelled, clip mark first, then the slider resets.
    QCOMPARE(m_pLog->Take(), (QStringList{"clipReset 5", "lockBtn 0", "lockBegin -1 5", "slider -1"}));
    // A second update without a session must not reset the slider again. Other lines may repeat,
    // so just this one is looked for.
    m_pMgr->UpdateByPlayState();
    QCOMPARE(m_pLog->Take().contains(QStringLiteral("slider -1")), false);

    // Without slider mode no timer starts.
    m_pMgr->SetSliderMode(false);
    m_pState->Status().nPlayType = PLAYTYPE_RECORD;
    m_pMgr->UpdateByPlayState();
    QVERIFY(!m_pMgr->IsSliderTimerActive());
}

void tst_VideoPlaybackMgr::hasDateRecord()
{
    // A day that was not searched yet is no proof of a missing record: the answer is false, but
    // without the "norecord" notice.
    QVERIFY(!m_pMgr->HasDateRecord(Day(), RECORD_SRC_DEVICE));
    QCOMPARE(m_pLog->Take(), QStringList());
    // Source 2 is cached with an empty list and source 4 has no entry. Once the day is cached,
    // both cases count as no record and are reported.
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00"), QStringLiteral("")));
    m_pLog->Take();
    QVERIFY(m_pMgr->HasDateRecord(Day(), RECORD_SRC_CENTER));
    QCOMPARE(m_pLog->Take(), QStringList());
    QVERIFY(!m_pMgr->HasDateRecord(Day(), RECORD_SRC_DEVICE));
    QCOMPARE(m_pLog->Take(), QStringList{"norecord"});
    QVERIFY(!m_pMgr->HasDateRecord(Day(), RECORD_SRC_BACKUP));
    QCOMPARE(m_pLog->Take(), QStringList{"norecord"});
}

void tst_VideoPlaybackMgr::findRecordSrc_data()
{
    QTest::addColumn<int>("playing");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<int>("passed");
    QTest::addColumn<int>("found");

    // Cached day: source 1 only the day before, source 4 in the day.
    QTest::newRow("the playing source wins") << 2 << true << 0 << 2;
    QTest::newRow("first source with a record of the day") << 0 << true << 0 << 4;
    QTest::newRow("not cached: as passed") << 0 << false << 8 << 8;
    // Source 8 is passed over although it plays, and the search falls through to the cached day as
    // if nothing were playing.
    QTest::newRow("local playing source does not count") << 8 << true << 0 << 4;
}

void tst_VideoPlaybackMgr::findRecordSrc()
{
    QFETCH(int, playing);
    QFETCH(bool, cached);
    QFETCH(int, passed);
    QFETCH(int, found);
    // Source 1 ends at 23:59:59 of the day before, source 2 is empty, and source 4 begins at
    // 23:59:00 and runs on into the next day. Going through them in order, 4 is the first with a
    // record touching the day.
    if (cached)
        m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("-1 10:00:00~-1 23:59:59"), QStringLiteral(""),
                                                       QStringLiteral("23:59:00~+1 00:10:00")));
    if (playing)
        m_pMgr->OnFinishPlayback(kChn, 0, playing);
    QDate oDate = Day();
    // In and out: the passed value stays as it is when neither the playing source nor the cache
    // gives an answer.
    int nSrc = passed;
    m_pMgr->FindRecordSrc(oDate, nSrc);
    QCOMPARE(nSrc, found);
}

void tst_VideoPlaybackMgr::dayWithoutRecord_data()
{
    QTest::addColumn<QString>("src1");
    QTest::addColumn<bool>("without");

    QTest::newRow("a record in the day") << "10:00:00~10:10:00" << false;
    // A record that touches just the day's first or last second does not count. It has to end
    // after 00:00:00, as the next row does with 00:00:01, and begin before 23:59:59.
    QTest::newRow("ends at 00:00:00") << "-1 23:00:00~00:00:00" << true;
    QTest::newRow("ends one second later") << "-1 23:00:00~00:00:01" << false;
    QTest::newRow("begins at 23:59:59") << "23:59:59~+1 00:10:00" << true;
    QTest::newRow("nothing") << "" << true;
}

void tst_VideoPlaybackMgr::dayWithoutRecord()
{
    QFETCH(QString, src1);
    QFETCH(bool, without);
    // With nothing cached the day counts as without record too.
    QVERIFY(m_pMgr->IsDayWithoutRecord());
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(src1));
    QCOMPARE(m_pMgr->IsDayWithoutRecord(), without);
}

void tst_VideoPlaybackMgr::resetPlayback()
{
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QStringLiteral("10:00:00~10:10:00")));
    m_pMgr->OnFinishPlayback(kChn, 0, 1);
    // One tag, so that the empty tag cache after the reset means something.
    m_pMgr->OnFinishTagSearch(0, Day(), RECORDTAG_LIST(1));
    m_pLog->Take();
    m_pMgr->ResetPlayback();
    QCOMPARE(m_pMgr->GetChannel(), CHN_ID(-1));
    QCOMPARE(m_pMgr->GetPlaySrc(), 0u);
    QVERIFY(m_pMgr->GetRecordCache().isEmpty());
    QVERIFY(m_pMgr->GetTagCache().isEmpty());
    // The emptied lists go out before the two finish signals, so listeners have dropped the old
    // day by the time they hear that the channel is gone. The lines still name the day, which the
    // reset leaves alone.
    QCOMPARE(m_pLog->Take(), (QStringList{"refresh 2026-12-10 [] 5", "tags 2026-12-10 [] 5", "locks 2026-12-10 [] 5",
                                          "finish_setchannel", "finish_close_playback", "err 0"}));
}

void tst_VideoPlaybackMgr::playbackAnswer()
{
    m_pMgr->SetSliderMode(true);
    m_pMgr->OnFinishPlayback(kChn, 0, 4);
    QCOMPARE(m_pLog->Take(), (QStringList{"err 0", "finish_playback 4 5", "finish_playback", "slider 0"}));
    QCOMPARE(m_pMgr->GetPlaySrc(), 4u);
    // A failed answer still sends both finish signals, so whoever waits for the playback is
    // released, but the slider is not put back to 0.
    m_pMgr->OnFinishPlayback(kChn, 2019, 1);
    QCOMPARE(m_pLog->Take(), (QStringList{"err 2019", "finish_playback 1 5", "finish_playback"}));
    // The answer for a record file resets the slider before it reports the result, the other way
    // round from OnFinishPlayback, and sends no finish signal.
    m_pMgr->OnFinishRecFilePlayback(kChn, 0, 8);
    QCOMPARE(m_pLog->Take(), (QStringList{"slider 0", "err 0"}));
}

void tst_VideoPlaybackMgr::syncPlayTime()
{
    m_bSvc = m_oSvc.Start();
    QVERIFY(m_bSvc);
    // A real day of the demo channel is needed here, because the session below is opened by the
    // service and not written into the state by hand.
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    const RECORD_LIST lstDay = SvcFixture::Search(DemoChannel(), 2, oDay.lBegin, oDay.lEnd);
    QVERIFY(!lstDay.empty());
    const CRecordBean oSeg = lstDay.front();

    // A recorded session inside its span: the worker nudges it.
    CVideoRecordParam oParam;
    oParam.lChnId = DemoChannel();
    oParam.nBeginTime = oSeg.nStartTime;
    oParam.nEndTime = oSeg.nEndTime;
    oParam.nStartTime = oSeg.nStartTime + 5;
    oParam.nRecordSrc = 2;
    const N_HWND hWnd = m_pMgr->GetHwnd();
    QCOMPARE(CServiceManager::GetInstance()->AvRecordPlay(hWnd, oParam), 0);
    CPlayStatusBean& oStatus = m_pState->Status();
    // Copies the service's session into the pane's state, which is where SyncPlayTime finds the
    // play type and the span.
    QCOMPARE(CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, oStatus), 0);
    m_pMgr->OnFinishRecSearch(DemoChannel(), 0, oDay.oDate, SrcRecordMap{{RECORD_SRC_DEVICE, lstDay}});
    m_pLog->Take();
    // The sync clock on the video clock, which stands still here; 2.5 s
    // after it was set at x4 it stands 10 s further.
    SyncClock::SetTimeSource([] { return svc_test::ClockMs(); });
    CSyncPoint oRef;
    // The clock's point is 10.25 s into the segment, taken 2.5 s ago. At x4 that makes 10.25 + 10
    // = 20.25 s, and the play requests below carry whole seconds, hence nStartTime + 20.
    oRef.nMediaMs = (oSeg.nStartTime + 10) * 1000 + 250;
    oRef.nClockMs = svc_test::ClockMs() - 2500;
    oRef.nSpeed = 5;
    oRef.bRunning = true;
    const QString strSync = QStringLiteral("sync %1@%2 5 1 40").arg(oRef.nMediaMs).arg(oRef.nClockMs);
    m_pMgr->SyncPlayTime(RECORD_SRC_DEVICE, oRef, 40);
    QCOMPARE(m_pLog->Take(), QStringList{strSync});

    // The pane's time outside the span it plays: the pane plays the clock's
    // time itself; a source not searched yet is searched and played from it.
    oStatus.nBeginTime = oSeg.nEndTime + 100;
    oStatus.nEndTime = oSeg.nEndTime + 200;
    // The sync line goes out first even though the pane then starts a new play, and the panel is
    // reset last.
    m_pMgr->SyncPlayTime(RECORD_SRC_BACKUP, oRef, 40);
    QCOMPARE(m_pLog->Take(),
             (QStringList{strSync,
                          QStringLiteral("search_play %1 20 4 %2 5 from %3")
                              .arg(DemoChannel())
                              .arg(oDay.oDate.toString(Qt::ISODate))
                              .arg(oSeg.nStartTime + 20),
                          "reset_panel"}));

    // No session: the same, from the cached list.
    CServiceManager::GetInstance()->AvStopPlay(hWnd);
    // Stopping the session in the service does not reach the pane's state in this setup, so the
    // state is told by hand.
    oStatus.nPlayType = PLAYTYPE_NONE;
    // The play takes speed 5 from the clock, not the one stored in the pane's state.
    m_pMgr->SyncPlayTime(RECORD_SRC_DEVICE, oRef, 40);
    QCOMPARE(m_pLog->Take(), (QStringList{strSync,
                                          QStringLiteral("play %1 %2 %3 2 20 5 0")
                                              .arg(DemoChannel())
                                              .arg(lstDay.size())
                                              .arg(oSeg.nStartTime + 20),
                                          "reset_panel"}));

    // No session and nothing of the source ahead of the clock on its day:
    // no request at every tick; the pane is told once that it waits.
    CRecordBean oMorning;
    // One record from 10 to 10:10 hours into the day. The answer below puts it in place of source
    // 2's whole list.
    oMorning.lChnId = DemoChannel();
    oMorning.nStartTime = oDay.lBegin + 10 * 3600;
    oMorning.nEndTime = oMorning.nStartTime + 600;
    oMorning.nRecordSrc = RECORD_SRC_DEVICE;
    m_pMgr->OnFinishRecSearch(DemoChannel(), 0, oDay.oDate, SrcRecordMap{{RECORD_SRC_DEVICE, RECORD_LIST{oMorning}}});
    m_pLog->Take();
    CSyncPoint oLate = oRef;
    // An hour after the record's end, so nothing of source 2 is left for the clock to reach on
    // that day.
    oLate.nMediaMs = (oMorning.nEndTime + 3600) * 1000;
    QVERIFY(!m_pMgr->IsWaitingForClock());
    m_pMgr->SyncPlayTime(RECORD_SRC_DEVICE, oLate, 40);
    // While there is nothing to play, not even the sync line goes to the worker. The first call
    // resets the panel and the second is silent.
    QCOMPARE(m_pLog->Take(), QStringList{"reset_panel"});
    QVERIFY(m_pMgr->IsWaitingForClock());
    m_pMgr->SyncPlayTime(RECORD_SRC_DEVICE, oLate, 40);
    QCOMPARE(m_pLog->Take(), QStringList());
    // Before it: played, and the wait with its "No Video" ends first.
    oLate.nMediaMs = (oMorning.nStartTime - 3600) * 1000;
    m_pMgr->SyncPlayTime(RECORD_SRC_DEVICE, oLate, 40);
    const QStringList lstPlayed = m_pLog->Take();
    QCOMPARE(lstPlayed.size(), 4);
    QCOMPARE(lstPlayed.first(), QStringLiteral("err 0"));
    QVERIFY(!m_pMgr->IsWaitingForClock());
    // Sync off ends a wait too.
    oLate.nMediaMs = (oMorning.nEndTime + 3600) * 1000;
    m_pMgr->SyncPlayTime(RECORD_SRC_DEVICE, oLate, 40);
    QVERIFY(m_pMgr->IsWaitingForClock());
    m_pLog->Take();
    m_pMgr->SetSync(false);
    QVERIFY(!m_pMgr->IsWaitingForClock());
    QVERIFY(m_pLog->Take().contains(QStringLiteral("err 0")));

    // A change of the clock goes to the worker as it is.
    m_pMgr->SetSyncClock(oRef);
    // SetSyncClock is not given the 40 that SyncPlayTime was, yet the line ends with it as well,
    // so the text built earlier fits here too.
    QCOMPARE(m_pLog->Take(), QStringList{strSync});
}

void tst_VideoPlaybackMgr::stepSliderTime()
{
    CRecordBean oRecord;
    oRecord.nStartTime = 1000;
    oRecord.nEndTime = 2000;
    // The slider spans this record, 1000 to 2000, while the session set below covers just 1000 to
    // 1500. The two spans decide different things: the record turns positions into times, the
    // session decides between seek and play.
    m_pMgr->PlayRecordByTime(&oRecord, 0);
    CPlayStatusBean& oStatus = m_pState->Status();
    oStatus.nBeginTime = 1000;
    oStatus.nEndTime = 1500;
    oStatus.nSpeed = 3;
    m_pLog->Take();

    // Position 250 is time 1250. A step of 30 s gives 1280, inside the session, so a seek goes out
    // and the position moves to 280.
    int nPos = 250;    // 1250
    m_pMgr->StepSliderTime(30, &nPos);
    QCOMPARE(m_pLog->Take(), QStringList{"seek 1280"});
    QCOMPARE(nPos, 280);
    // Outside the session's span: the record plays from that time.
    nPos = 600;
    m_pMgr->StepSliderTime(30, &nPos);
    QCOMPARE(m_pLog->Take(), QStringList{"play_record 1000 2000 1630 3"});
    QCOMPARE(nPos, 600);
    // A position set directly takes the same way: 100 is time 1100, inside the session, so it is a
    // seek.
    m_pMgr->OnSetPlayPos(100);
    QCOMPARE(m_pLog->Take(), QStringList{"seek 1100"});
}

void tst_VideoPlaybackMgr::playLocalFile()
{
    m_bSvc = m_oSvc.Start();
    QVERIFY(m_bSvc);
    QTemporaryDir oRecDir;
    QVERIFY(oRecDir.isValid());
    svc_test::SetRecordDir(oRecDir.path() + QStringLiteral("/"));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The pane's worker opens the file on its thread; its answer reaches
    // the playback state queued.
    QThread oThread;
    VideoBackground oWorker;
    oWorker.moveToThread(&oThread);
    connect(&oWorker, &VideoBackground::finish_playfile, m_pMgr.get(), &VideoPlaybackMgr::OnFinishPlayFile,
            Qt::QueuedConnection);
    QSignalSpy oAnswers(&oWorker, &VideoBackground::finish_playfile);
    oThread.start();
    // Ends the thread and waits for it, on an early return from a failed check too. Declared after
    // the worker, the thread and the spy, it runs before they are destroyed, so no file is being
    // opened on a worker that is already gone.
    const auto oStop = qScopeGuard([&oThread]() {
        oThread.quit();
        oThread.wait();
    });
    // Has the worker open a file on its own thread and waits up to 10 s for one more answer.
    // Returns false when none came.
    const auto playFile = [&](N_HWND h, const QString& strPath) {
        const int nBefore = oAnswers.count();
        // The handle and the path are captured by value, because the call runs later and on
        // another thread.
        QMetaObject::invokeMethod(&oWorker, [&oWorker, h, strPath]() { oWorker.OnPlayFile(h, strPath); },
                                  Qt::QueuedConnection);
        // The answer is posted to the playback state before the spy sees it.
        const bool bAnswered = QTest::qWaitFor([&]() { return oAnswers.count() > nBefore; }, 10000);
        // The manager's slot is connected queued, so the answer is still in this thread's event
        // queue. Without this step the checks after playFile() would look at the old state.
        QCoreApplication::processEvents();
        return bAnswered;
    };

    // A file that does not exist, or that holds no video, changes nothing
    // and shows nothing (the service's log tells why).
    const N_HWND hWnd = m_pMgr->GetHwnd();
    {
        test_notices::Notices oNotices;
        QVERIFY(playFile(hWnd, oRecDir.filePath(QStringLiteral("missing.ts"))));
        QFile oBad(oRecDir.filePath(QStringLiteral("damaged.ts")));
        QVERIFY(oBad.open(QIODevice::WriteOnly));
        oBad.write(QByteArray("\0\0\0\x18" "ftypmp42") + QByteArray(3000, '\x5a'));
        oBad.close();
        QVERIFY(playFile(hWnd, oBad.fileName()));
        QCOMPARE(oAnswers.at(0).at(1).toInt(), int(SVC_ERR_FILE_MISSING));
        QCOMPARE(oAnswers.at(1).at(1).toInt(), int(SVC_ERR_FILE_CORRUPTED));
        QCOMPARE(oNotices.Texts(), QStringList());
    }
    QVERIFY(!m_pMgr->IsRecordMode());
    // An answer whose session is gone by now (stopped meanwhile) changes nothing.
    m_pMgr->OnFinishPlayFile(hWnd, 0);
    QVERIFY(!m_pMgr->IsRecordMode());
    QCOMPARE(m_pLog->Take(), QStringList());

    // A local recording of 20 seconds.
    QCOMPARE(pSvc->AvPlayLive(DemoChannel(), hWnd, 0), 0);
    QCOMPARE(pSvc->AvStartRecord(hWnd), 0);
    // The recording's length follows the service's test clock: 20000 ms give the 20 seconds
    // checked below without real waiting.
    svc_test::AdvanceClock(20000);
    QCOMPARE(pSvc->AvStopRecord(hWnd), 0);
    // The file is finished in the background, so the folder is not listed before that is done.
    QVERIFY(svc_test::WaitForLocalRecordings());
    const QStringList lstFiles = QDir(oRecDir.path()).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    QCOMPARE(lstFiles.size(), 1);

    // The state needs a session type, since a speed is not sent without one. Speed 0 is no valid
    // code, and opening the file replaces it by 3, which is the "speed 3" line below.
    m_pState->Status().nPlayType = PLAYTYPE_FILE;
    m_pState->Status().nSpeed = 0;
    QVERIFY(playFile(hWnd, oRecDir.filePath(lstFiles.first())));
    QVERIFY(m_pMgr->IsRecordMode());
    QVERIFY(m_pMgr->IsSliderMode());
    QVERIFY(m_pMgr->IsSliderTimerActive());
    // A local file has no time of day: its record runs from 0 to its length in seconds.
    QCOMPARE(m_pMgr->GetCurRecord().first.nStartTime, N_TIME_T(0));
    QCOMPARE(m_pMgr->GetCurRecord().first.nEndTime, N_TIME_T(20));
    QCOMPARE(m_pLog->Take(), QStringList{"speed 3"});
    CPlayStatusBean oStatus;
    // Asks the service itself, to show that the file really plays there and not just in the pane's
    // state.
    QVERIFY(svc_test::SessionState(hWnd, oStatus));
    QVERIFY(oStatus.nPlayType >= PLAYTYPE_FILE && oStatus.nPlayType <= PLAYTYPE_RECORD_SPEED);
}

void tst_VideoPlaybackMgr::requestSpeedOfTheStoredCode_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("stored");     // the state record's speed
    QTest::addColumn<int>("expected");   // the speed the worker is asked for

    // Every way of starting a playback runs through the same eight stored codes, because each one
    // sends a speed and has to replace a bad code by itself.
    const QStringList lstRequests{"search and play", "by time", "by file", "replay", "play with speed"};
    for (const QString& strRequest : lstRequests)
    {
        const QByteArray strName = strRequest.toLatin1();
        // The codes that are kept, 1, 103, 208 and 301, come from different ranges. A check
        // against one lower and one upper limit would let the 8 between them through.
        QTest::newRow((strName + ", idle 0").constData()) << strRequest << 0 << 3;
        QTest::newRow((strName + ", negative").constData()) << strRequest << -3 << 3;
        QTest::newRow((strName + ", between the ranges").constData()) << strRequest << 8 << 3;
        QTest::newRow((strName + ", past the last code").constData()) << strRequest << 309 << 3;
        QTest::newRow((strName + ", 1/4 kept").constData()) << strRequest << 1 << 1;
        QTest::newRow((strName + ", backwards kept").constData()) << strRequest << 103 << 103;
        QTest::newRow((strName + ", fast forward kept").constData()) << strRequest << 208 << 208;
        QTest::newRow((strName + ", fast backwards kept").constData()) << strRequest << 301 << 301;
    }
}

void tst_VideoPlaybackMgr::requestSpeedOfTheStoredCode()
{
    QFETCH(QString, request);
    QFETCH(int, stored);
    QFETCH(int, expected);

    // Gathers the speeds from the four signals that can start a playback. Comparing with a list of
    // one also shows that a request sends exactly one of them, and that the setup sends none.
    QList<int> lstSpeeds;
    connect(m_pMgr.get(), &VideoPlaybackMgr::search_and_playback, this,
            [&](const CSearchRecordInfo&, uint, QDate, N_HWND, int nSpeed) { lstSpeeds << nSpeed; });
    connect(m_pMgr.get(), QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(&VideoPlaybackMgr::play_record),
            this, [&](const RecordPair&, N_TIME_T, N_HWND, int nSpeed) { lstSpeeds << nSpeed; });
    connect(m_pMgr.get(),
            QOverload<CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int, bool>::of(
                &VideoPlaybackMgr::play_record),
            this,
            [&](CHN_ID, const RECORD_LIST&, N_TIME_T, uint, int, N_HWND, int nSpeed, bool) { lstSpeeds << nSpeed; });
    connect(m_pMgr.get(), &VideoPlaybackMgr::sigPlayRecordByFile, this,
            [&](const CRecordBean&, N_HWND, int nSpeed) { lstSpeeds << nSpeed; });

    CRecordBean oRecord = Segments(QStringLiteral("10:00:00~10:10:00")).front();
    m_pMgr->OnFinishRecSearch(kChn, 0, Day(), MapOf(QString(), QStringLiteral("10:00:00~10:10:00")));
    m_pMgr->OnFinishPlayback(kChn, 0, RECORD_SRC_DEVICE);
    // Set after the answers, right before the request, so that nothing in the setup can replace
    // the bad code.
    m_pState->Status().nSpeed = stored;
    // PlayRecord, in the last branch, is handed the stored code as its argument, while the other
    // ways are not passed a speed and take it from the state. Replay and PlayRecord are called so
    // that a play goes out, since a seek carries no speed.
    if (request == QLatin1String("search and play"))
        m_pMgr->SearchAndPlayback(kChn, RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, Day());
    else if (request == QLatin1String("by time"))
        m_pMgr->PlayRecordByTime(&oRecord, 0);
    else if (request == QLatin1String("by file"))
        m_pMgr->PlayRecordByFile(&oRecord);
    else if (request == QLatin1String("replay"))
        m_pMgr->Replay(T("10:05:00"), false, true);
    else
        m_pMgr->PlayRecord(T("10:05:00"), RECORD_SRC_DEVICE, stored, false, true, false);
    QCOMPARE(lstSpeeds, QList<int>{expected});
    // IsValidSpeed has to agree with the requests: a code is valid exactly when it was sent
    // unchanged.
    QCOMPARE(VideoPlaybackMgr::IsValidSpeed(stored), stored == expected);
}

void tst_VideoPlaybackMgr::idlePaneSearchAndPlayStartsForward()
{
    m_bSvc = m_oSvc.Start();
    QVERIFY(m_bSvc);
    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());

    // The worker serves the requests at once.
    VideoBackground oWorker;
    connect(m_pMgr.get(), &VideoPlaybackMgr::search_and_playback, &oWorker, &VideoBackground::OnSearchAndPlayback);
    connect(&oWorker, &VideoBackground::finish_recsearch, m_pMgr.get(), &VideoPlaybackMgr::OnFinishRecSearch);
    connect(&oWorker, &VideoBackground::finish_playback, m_pMgr.get(), &VideoPlaybackMgr::OnFinishPlayback);

    // A pane that never played: its record says speed 0.
    QCOMPARE(m_pState->Status().nPlayType, int(PLAYTYPE_NONE));
    QCOMPARE(m_pState->Status().nSpeed, 0);
    m_pMgr->SearchAndPlayback(DemoChannel(), RECORD_SRC_DEVICE, RECORD_TYPE_NORMAL, oDay.oDate);

    const N_HWND hWnd = m_pMgr->GetHwnd();
    CPlayStatusBean oSession;
    QVERIFY(svc_test::SessionState(hWnd, oSession));
    // The 0 of the idle pane must not reach the service; the session runs forward at normal speed.
    QCOMPARE(oSession.nSpeed, int(PLAY_SPEED_NORMAL));
    // At the start of the day's first run the worker found (smart-search
    // records are not played).
    const RECORD_LIST lstFound = m_pMgr->GetRecordCache().value(oDay.oDate).value(RECORD_SRC_DEVICE);
    QVERIFY(!lstFound.empty());
    // Starts at the day's end and takes the earliest run. A run that began the day before counts
    // from the day's first second, so one from 23:50 to 00:10 gives lBegin.
    N_TIME_T lFirst = oDay.lEnd;
    for (const CRecordBean& oSeg : lstFound)
    {
        if (oSeg.nRecordType != RECTYPE_SMART && oSeg.nEndTime >= oDay.lBegin)
            lFirst = std::min(lFirst, std::max(oDay.lBegin, oSeg.nStartTime));
    }
    N_TIME_T lTime = 0;
    // The service's clock is not moved in this test, so the play time still equals the starting
    // point.
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTime(hWnd, lTime), 0);
    QCOMPARE(Text(lTime), Text(lFirst));
    QCOMPARE(m_pMgr->GetPlaySrc(), uint(RECORD_SRC_DEVICE));
    CServiceManager::GetInstance()->AvStopPlay(hWnd);
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file, and
// its generated code needs to see that definition.
QTEST_MAIN(tst_VideoPlaybackMgr)
#include "tst_video_playbackmgr.moc"
