// The video pane following its session through the service: notices 66 to
// 70 of its window, the message / "No Video" / "Resume" areas, the 30 s live
// retry, the playing marks, and the notices of the result handlers.

#include "video/video_play.h"

#include "video/custom_slider.h"
#include "video/playing_channels.h"
#include "video/video_backthread.h"
#include "video/video_label.h"
#include "video/video_playbackmgr.h"
#include "video/video_playctrl.h"
#include "video/video_playmanualstatus.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"
#include "video/video_seqdisplay.h"

#include "video_svc_fixture.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace video_test;

namespace {

// Notices as "<kind> <text>", each taken off the notice window at once so
// that the next one shows too.
class NoticeLog : public QObject
{
public:
    // Records a notice as its type and its text, so type 1 with "No recording for the specified
    // time." becomes "1 No recording for the specified time.". The log is the context of the
    // connection, so a log on a test's stack stops listening when it goes out of scope.
    NoticeLog()
    {
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& oMsg) {
            // The text is filled in last, so a percent sign and digit inside a notice are not
            // taken for a place marker.
            lstText << QStringLiteral("%1 %2").arg(oMsg.lType).arg(oMsg.strMsg);
            // The hide waits for the next pass of the event loop, so the code that emitted the
            // signal has returned before its window is hidden.
            QTimer::singleShot(0, PopInfo::GetInstance(), &QWidget::hide);
        });
    }
    // Texts in order of arrival. The tests compare the whole list, so a surplus notice fails them
    // as a missing one does.
    QStringList lstText;
};

// Gives the name the service holds for the channel, for building expected tooltips and messages
// without fixing the name here. It is empty if the service has no such channel.
QString ChannelName(CHN_ID lChnId)
{
    CChannelBean oChn;
    // Any non-zero result counts as failure. The early return keeps the name of an unfilled record
    // out of the comparisons.
    if (CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) != 0)
        return QString();
    return QString::fromStdString(oChn.strName);
}

} // namespace

// The tests share one running service and a few process-wide singletons, and build a fresh pane in
// m_pPane. What a test changes in the shared parts is put back in cleanup().
class tst_VideoPlayEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void liveSessionFollowsNotices();
    void codesOutsideTheRangeAreDroppedAtOnce_data();
    void codesOutsideTheRangeAreDroppedAtOnce();
    void errorNoticeSetsTheMessage();
    void errorForAnUnknownChannelKeepsTheText();
    void refusedLiveRequestSaysWhy();
    void lostLiveIsRetriedByTheTick();
    void endNoticesGoToTheWorker();
    void replayNoticeReplaysAtItsTime();
    void playbackPaneAreas();
    void playingMarksFollowTheSession_data();
    void playingMarksFollowTheSession();
    void resultNotices_data();
    void resultNotices();
    void sliderFollowsThePlaybackState();
    void overlayGeometry();

private:
    // Returns a pane that m_pPane owns. A further call destroys the earlier pane, so a pointer
    // from before must not be used after it. The default screen -1 is the "single pane" row of the
    // marks table, where no playing mark is expected.
    VideoPlay* MakePane(bool bLive, int nIndex = 0, int nScreen = -1);

    SvcFixture m_oSvc;
    // Declared after m_oSvc and therefore destroyed before it, so a pane still held at the end
    // goes before the service fixture.
    std::unique_ptr<VideoPlay> m_pPane;
};

void tst_VideoPlayEvents::initTestCase()
{
    // If this check fails, Qt Test runs none of the test functions, so they may take a started
    // service for granted.
    QVERIFY(m_oSvc.Start());
}

void tst_VideoPlayEvents::cleanupTestCase()
{
    m_oSvc.Stop();
    // The notice window is released this late because cleanup() asks for the instance after every
    // test and would otherwise work on a released one.
    PopInfo::ReleaseInstance();
}

void tst_VideoPlayEvents::init()
{
    // Paired with StopLogCapture() in cleanup(), so the capture spans exactly one test function or
    // data row.
    svc_test::StartLogCapture();
}

// Qt Test calls this after a failed test as well, while a failing QCOMPARE leaves the test
// function at once. Restoring the shared state here rather than at the end of the tests keeps one
// failure from spreading to the next test.
void tst_VideoPlayEvents::cleanup()
{
    // The pane goes first, so it is no longer there to react when the channel state, the service's
    // video state and the marks are reset below.
    m_pPane.reset();
    svc_test::StopLogCapture();
    // The retry test passes 0 to take the channel away and 1 to bring it back. The -1 here is
    // neither of the two and is passed whether or not the test forced a state.
    svc_test::SetChannelOnline(DemoChannel(), -1);
    svc_test::ResetVideo();
    PopInfo::GetInstance()->hide();
    // The marks live in a singleton. One left over would falsify the counts of the next row in
    // playingMarksFollowTheSession.
    PlayingChannels::Instance()->ClearAll();
}

// The pane gets no parent widget, so the unique_ptr is its one owner. The new pane is constructed
// before an earlier one is deleted, which matters only if a test calls this twice, since cleanup()
// empties the pointer between tests.
VideoPlay* tst_VideoPlayEvents::MakePane(bool bLive, int nIndex, int nScreen)
{
    m_pPane.reset(new VideoPlay(bLive, nIndex, nScreen, nullptr, 4));
    return m_pPane.get();
}

// Plays and stops once and checks what the pane shows in both states. The request and the stop are
// answered later through notices, so the status is polled for up to 5 s. The checks after it do
// not wait, so the areas must have changed along with the status.
void tst_VideoPlayEvents::liveSessionFollowsNotices()
{
    VideoPlay* p = MakePane(true, 2);
    QSignalSpy oRefresh(p, &VideoPlay::refresh_status);
    p->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);
    QVERIFY(oRefresh.count() >= 1);
    // The signal's first value is the pane index passed to MakePane, which lets a receiver with
    // several panes tell them apart.
    QCOMPARE(oRefresh.last().at(0).toInt(), 2);
    QCOMPARE(p->GetPlayStatus().lChnId, DemoChannel());
    QCOMPARE(p->GetPlayStatus().nStream, 1);
    // A session shows the message label, never the no-video area, and the
    // client stops painting over the video.
    QVERIFY(!p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetNoVideoArea()->isHidden());
    QVERIFY(!p->GetVideoArea()->updatesEnabled());
    QCOMPARE(p->toolTip(), ChannelName(DemoChannel()));

    p->StopPlay();
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
    QVERIFY(!p->GetNoVideoArea()->isHidden());
    QVERIFY(p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetVideoArea()->updatesEnabled());
    // An idle pane is named by its position counted from one: index 2 gives "Window3".
    QCOMPARE(p->toolTip(), QStringLiteral("Window3"));
}

// Tests both ends of the accepted range with their outer neighbours: 65 is dropped, 66 and 70
// pass, 71 is dropped. Code 0 stands for a record without a usable code.
void tst_VideoPlayEvents::codesOutsideTheRangeAreDroppedAtOnce_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("queued");
    QTest::newRow("65") << 65 << false;
    QTest::newRow("66") << 66 << true;
    QTest::newRow("70") << 70 << true;
    QTest::newRow("71") << 71 << false;
    QTest::newRow("0") << 0 << false;
}

void tst_VideoPlayEvents::codesOutsideTheRangeAreDroppedAtOnce()
{
    QFETCH(int, code);
    QFETCH(bool, queued);
    VideoPlay* p = MakePane(true);
    QSignalSpy oReport(p, &VideoPlay::report_event);
    // The record lives on this stack frame and Update() gets its address, so what is passed on
    // must not point back to it.
    CEventBean oEvent(code, 0, 0, 0);
    p->Update(&oEvent);
    // Counted right after the call with no event loop in between, so the signal has to be emitted
    // inside Update() itself.
    QCOMPARE(oReport.count(), queued ? 1 : 0);
    if (queued)
    {
        // A copy of the caller's record travels.
        const QVariant vEvent = oReport.at(0).at(0);
        QCOMPARE(QString::fromLatin1(vEvent.typeName()), QStringLiteral("CEventBean"));
        QCOMPARE(static_cast<const CEventBean*>(vEvent.constData())->nType, code);
    }
    // Lets whatever the call queued be delivered while the pane still exists, before cleanup()
    // deletes it.
    QCoreApplication::processEvents();
}

// Injects an error for the pane's window during a live session and expects "<channel name>:<error
// text>" in both the message and the label.
void tst_VideoPlayEvents::errorNoticeSetsTheMessage()
{
    VideoPlay* p = MakePane(true);
    // The label's own text is compared with the full message below, so the pane gets a known and
    // roomy size first.
    p->resize(800, 400);
    p->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);

    // The expected words are looked up for this code in the same table, so the test does not
    // depend on how the error is worded.
    const int nCode = 2020;
    svc_test::InjectPlayEvent(p->GetHwnd(), CEventBean(EVENT_PLAY_ERROR, DemoChannel(), nCode, 0));
    const QString strExpect =
        ChannelName(DemoChannel()) + QStringLiteral(":") + TxtErrCode::GetInstance()->GetErrTextInSentence(nCode);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetMessageText(), strExpect, 5000);
    // Compared without a second wait: once the message text is set, the label must already show
    // it.
    QCOMPARE(p->GetMessageLabel()->text(), strExpect);
    QVERIFY(!p->GetMessageLabel()->isHidden());

    // Code 0 clears the message and the label.
    p->setErrMsg(0);
    // The session is still live here, so it is the code 0 that empties the text and not the end of
    // playing.
    QVERIFY(p->GetMessageText().isEmpty());
    QVERIFY(p->GetMessageLabel()->text().isEmpty());
}

// The message needs the channel's name, and the service has none for this channel. setErrMsg()
// then leaves the text as it was, which is empty in a new pane, but still brings the areas up to
// date.
void tst_VideoPlayEvents::errorForAnUnknownChannelKeepsTheText()
{
    VideoPlay* p = MakePane(true);
    // GetPlayStatus() hands out the pane's own status, so these two writes fake a live session. No
    // request is sent, and the checks need no waiting.
    p->GetPlayStatus().nPlayType = PLAYTYPE_LIVE;
    p->GetPlayStatus().lChnId = MakeChnId(99, 9999);
    p->setErrMsg(2020);
    QVERIFY(p->GetMessageText().isEmpty());
    // ResetPanel ran all the same: a session shows the message label.
    QVERIFY(!p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetNoVideoArea()->isHidden());
}

// Walks through refusal, successful play, stop, second refusal and second stop on one pane, to
// show that the reason appears each time and is removed by whatever replaces it.
void tst_VideoPlayEvents::refusedLiveRequestSaysWhy()
{
    VideoPlay* p = MakePane(true);
    p->resize(800, 400);
    // Refused before a session opens (a stream the service does not know):
    // the pane names the channel asked for and the reason, where it would
    // show its no-video area.
    const int nBadStream = 99;
    p->PlayLive(DemoChannel(), nBadStream);
    const QString strExpect = ChannelName(DemoChannel()) + QStringLiteral(":")
                              + TxtErrCode::GetInstance()->GetErrTextInSentence(SVC_ERR_INVALID_PARAM);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetMessageText(), strExpect, 5000);
    // The pane is idle, a state that would otherwise show the no-video area. The checks that
    // follow require the message label to take its place.
    QCOMPARE(p->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE));
    QCOMPARE(p->GetMessageLabel()->text(), strExpect);
    QVERIFY(!p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetNoVideoArea()->isHidden());

    // A request that plays takes the reason away.
    p->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);
    // Checked without a wait once the type reads live, so the old reason must be gone by the time
    // the new session shows in the status.
    QVERIFY(p->GetMessageText().isEmpty());
    QVERIFY(p->GetMessageLabel()->text().isEmpty());

    // So does a stop: the pane shows its no-video area again.
    p->StopPlay();
    // Waits until the live session has ended, so the second refusal meets an idle pane just as the
    // first one did.
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
    p->PlayLive(DemoChannel(), nBadStream);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetMessageText(), strExpect, 5000);
    p->StopPlay();
    // Nothing is playing at this stop, so there is no session whose end could clear the reason.
    // StopPlay() has to do it before it returns.
    QVERIFY(p->GetMessageText().isEmpty());
    QVERIFY(p->GetMessageLabel()->isHidden());
    QVERIFY(!p->GetNoVideoArea()->isHidden());
}

// Takes the channel offline and back while the pane is live. The ticks are made by calling
// OnTimeout() directly, so the test does not have to wait 30 s for each of them.
void tst_VideoPlayEvents::lostLiveIsRetriedByTheTick()
{
    VideoPlay* p = MakePane(true);
    // The idle display's tick runs every 30 s on the worker's thread.
    QTRY_VERIFY_WITH_TIMEOUT(p->GetBackThread()->GetTimer()->isActive(), 5000);
    QCOMPARE(p->GetBackThread()->GetTimer()->interval(), int(VideoSeqDisplay::RETRY_MS));

    p->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);

    svc_test::SetChannelOnline(DemoChannel(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE_LOST), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!p->GetMessageText().isEmpty(), 5000);
    // Only the channel prefix is compared, which leaves the wording of the reason open.
    QVERIFY(p->GetMessageText().startsWith(ChannelName(DemoChannel()) + QStringLiteral(":")));

    // A tick while the camera is still away asks again and stays lost.
    QSignalSpy oLive(p, &VideoPlay::play_live);
    p->GetSeqDisplay()->OnTimeout();
    // The tick emits its request before it returns, so the count can be read at once.
    QCOMPARE(oLive.count(), 1);
    // The retry must repeat the original request: the same channel, and below it the same stream
    // 1.
    QCOMPARE(oLive.at(0).at(1).value<CHN_ID>(), DemoChannel());
    QCOMPARE(oLive.at(0).at(2).toInt(), 1);
    // The status already read PLAYTYPE_LIVE_LOST before the tick, so polling alone would succeed
    // at once and prove nothing. Waiting for the play events first lets the retry's outcome
    // arrive.
    QVERIFY(svc_test::WaitForPlayEvents());
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE_LOST), 5000);

    // Back online: the next tick brings the video back.
    svc_test::SetChannelOnline(DemoChannel(), 1);
    p->GetSeqDisplay()->OnTimeout();
    // The spy keeps adding up: one request from the tick while offline and one from this tick make
    // 2.
    QCOMPARE(oLive.count(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);

    // A playing pane's tick asks nothing.
    p->GetSeqDisplay()->OnTimeout();
    QCOMPARE(oLive.count(), 2);
}

// Injects end notices into a playback pane and counts play_event. The spy is not cleared, so the
// expected count grows by one per notice, from 1 to 4.
void tst_VideoPlayEvents::endNoticesGoToTheWorker()
{
    VideoPlay* p = MakePane(false);
    QSignalSpy oPlayEvent(p, &VideoPlay::play_event);

    // 69 is handed on as a copy.
    svc_test::InjectPlayEvent(p->GetHwnd(), CEventBean(EVENT_PLAY_END, DemoChannel(), 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(oPlayEvent.count(), 1, 5000);
    QCOMPARE(oPlayEvent.at(0).at(0).value<N_HWND>(), p->GetHwnd());

    // 68 without a channel in the playback state: only handed on.
    svc_test::InjectPlayEvent(p->GetHwnd(), CEventBean(EVENT_PLAY_SPAN_END, 0, 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(oPlayEvent.count(), 2, 5000);

    // 68 with a channel whose record-source word names neither device nor
    // backup storage: the playback state is reset first.
    emit p->finished_search(DemoChannel(), 0, Day(), SrcRecordMap());
    // Read directly after the emit, so the pane's handler must have stored the channel by the time
    // the signal returns.
    QCOMPARE(p->GetPlaybackMgr()->GetChannel(), DemoChannel());
    CChannelBean oChn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(DemoChannel(), oChn), 0);
    // The expectation follows the service's own data. With neither of the two bits set the state
    // is reset and the channel becomes -1; with one or both set the channel stays.
    const bool bReset = (oChn.nRecordSrc & (RECORD_SRC_DEVICE | RECORD_SRC_BACKUP)) == 0;
    svc_test::InjectPlayEvent(p->GetHwnd(), CEventBean(EVENT_PLAY_SPAN_END, DemoChannel(), 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(oPlayEvent.count(), 3, 5000);
    // There is no wait of its own here. The reset has to be done before play_event is emitted,
    // because the line above returns as soon as that signal is counted.
    QCOMPARE(p->GetPlaybackMgr()->GetChannel(), bReset ? CHN_ID(-1) : DemoChannel());

    // 68 for a channel the service does not know: reset.
    emit p->finished_search(MakeChnId(99, 9999), 0, Day(), SrcRecordMap());
    // The notice carries channel 0, while the unknown channel was stored by finished_search. The
    // reset therefore depends on the channel in the playback state, not on the one in the notice.
    svc_test::InjectPlayEvent(p->GetHwnd(), CEventBean(EVENT_PLAY_SPAN_END, 0, 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(oPlayEvent.count(), 4, 5000);
    QCOMPARE(p->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
}

// Checks that a replay notice makes the playback manager ask for the recording at the time in the
// notice. The pane itself is a live one.
void tst_VideoPlayEvents::replayNoticeReplaysAtItsTime()
{
    VideoPlay* p = MakePane(true);
    VideoPlaybackMgr* pMgr = p->GetPlaybackMgr();
    // An instant playback puts the state in record mode.
    pMgr->InstantPlayback(DemoChannel(), RECORD_LIST(), T("11:50:00"), T("11:55:30"));
    // play_record is overloaded, so the signature has to be spelled out to choose the one carrying
    // time and window.
    QSignalSpy oPlay(pMgr, QOverload<const RecordPair&, N_TIME_T, N_HWND, int>::of(
                               &VideoPlaybackMgr::play_record));
    // Lies inside the instant playback's span of 11:50:00 to 11:55:30.
    const N_TIME_T lTime = T("11:52:00");
    // The high half of the third value is not part of the time.
    const qint64 lParam3 = (qint64(1) << 32) | static_cast<quint32>(lTime);
    // Bit 32 is set on purpose. Read as a whole the value would be 4294967296 more than lTime, so
    // the comparison below holds only if the low 32 bits alone are used. The quint32 cast keeps a
    // sign from spilling into the upper half.
    svc_test::InjectPlayEvent(p->GetHwnd(), CEventBean(EVENT_PLAY_REPLAY, DemoChannel(), 0, lParam3));
    QTRY_COMPARE_WITH_TIMEOUT(oPlay.count(), 1, 5000);
    QCOMPARE(oPlay.at(0).at(1).value<N_TIME_T>(), lTime);
    QCOMPARE(oPlay.at(0).at(2).value<N_HWND>(), p->GetHwnd());
}

// Takes one pane through the no-video area, the "No Video" label, the resume area and an error
// message, in that order. The pane is not shown, so isVisible() would be false for all of them;
// isHidden() still tells which area the pane has hidden itself.
void tst_VideoPlayEvents::playbackPaneAreas()
{
    VideoPlay* p = MakePane(false, 4);
    p->resize(640, 360);
    // Without a channel: the no-video area.
    p->ResetPanel();
    QVERIFY(!p->GetNoVideoArea()->isHidden());
    QVERIFY(p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetResumeArea()->isHidden());

    // A channel without recordings on its date: "No Video" in the label.
    emit p->finished_search(DemoChannel(), 0, Day(), SrcRecordMap());
    p->ResetPanel();
    // The words are stored as the pane's message text. That is why the next step clears them with
    // setErrMsg(0): a stored message would keep the resume area away.
    QCOMPARE(p->GetMessageText(), QStringLiteral("No Video"));
    QCOMPARE(p->GetMessageLabel()->text(), QStringLiteral("No Video"));
    QVERIFY(!p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetNoVideoArea()->isHidden());
    QVERIFY(p->GetResumeArea()->isHidden());

    // With recordings on the date: the resume area, whose button asks for
    // the pane's recordings.
    p->setErrMsg(0);
    SrcRecordMap mapDay;
    // One half-hour segment under the device source is enough to make the date count as recorded.
    mapDay.insert(RECORD_SRC_DEVICE, Segments(QStringLiteral("10:00:00~10:30:00")));
    emit p->finished_search(DemoChannel(), 0, Day(), mapDay);
    p->ResetPanel();
    QVERIFY(!p->GetResumeArea()->isHidden());
    QVERIFY(p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetNoVideoArea()->isHidden());
    QSignalSpy oRecord(p, &VideoPlay::play_record);
    p->GetResumeButton()->click();
    QCOMPARE(oRecord.count(), 1);
    // The button reports the index of its pane, the 4 given to MakePane above.
    QCOMPARE(oRecord.at(0).at(0).toInt(), 4);

    // A message wins over the resume area.
    p->setErrMsg(2020);
    QVERIFY(!p->GetMessageText().isEmpty());
    QVERIFY(!p->GetMessageLabel()->isHidden());
    QVERIFY(p->GetResumeArea()->isHidden());
}

// Screens 0, 4, 7, 9, 10 and 12 keep marks, and of these 9, 10 and 12 also send the status signal.
// Screens 1 and -1 do neither.
void tst_VideoPlayEvents::playingMarksFollowTheSession_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("statusSignal");
    QTest::newRow("live view 0") << 0 << true << false;
    QTest::newRow("live view 4") << 4 << true << false;
    QTest::newRow("people counting") << 7 << true << false;
    QTest::newRow("face") << 9 << true << true;
    QTest::newRow("mixed traffic") << 10 << true << true;
    QTest::newRow("vehicle") << 12 << true << true;
    QTest::newRow("playback page") << 1 << false << false;
    QTest::newRow("single pane") << -1 << false << false;
}

// Follows the mark of one window as it is set, replaced by another channel, removed by a stop and
// removed by deleting the pane. Rows without marks run the same steps and must find nothing
// throughout.
void tst_VideoPlayEvents::playingMarksFollowTheSession()
{
    QFETCH(int, screen);
    QFETCH(bool, marked);
    QFETCH(bool, statusSignal);
    VideoPlay* p = MakePane(true, 0, screen);
    QSignalSpy oChanged(PlayingChannels::Instance(), &PlayingChannels::changed);
    // (type, channel, window) of every status signal.
    QList<std::tuple<int, CHN_ID, N_HWND> > lstStatus;
    // The lambda refers to the local list, while the pane lives on until cleanup() if a check
    // fails. This context object is destroyed before the list and cuts the connection, so a late
    // signal cannot reach a list that is gone.
    QObject oCtx;
    connect(p, &VideoPlay::playstatus_changed, &oCtx,
            [&lstStatus](VIDEO_PLAY_TYPE_E e, CHN_ID c, N_HWND h) { lstStatus << std::make_tuple(int(e), c, h); });
    p->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);
    QCOMPARE(PlayingChannels::Instance()->IsPlaying(screen, DemoChannel()), marked);
    // The lookup by window gives -1 where the window has no mark.
    QCOMPARE(PlayingChannels::Instance()->ChannelOf(screen, p->GetHwnd()), marked ? DemoChannel() : CHN_ID(-1));
    QCOMPARE(oChanged.isEmpty(), !marked);
    QCOMPARE(lstStatus.isEmpty(), !statusSignal);
    // The guard is needed because last() must not be called on an empty list.
    if (statusSignal)
        QCOMPARE(lstStatus.last(), std::make_tuple(int(VIDEO_PLAY_LIVE), DemoChannel(), p->GetHwnd()));

    // Another channel replaces the mark of the window.
    p->PlayLive(DemoChannel2(), 1);
    // Waits for the channel and not for the type, because the type may still read live from the
    // first session.
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().lChnId, DemoChannel2(), 5000);
    QCOMPARE(PlayingChannels::Instance()->IsPlaying(screen, DemoChannel()), false);
    QCOMPARE(PlayingChannels::Instance()->IsPlaying(screen, DemoChannel2()), marked);

    p->StopPlay();
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
    QCOMPARE(PlayingChannels::Instance()->Count(screen), 0);

    // A pane going away leaves no mark behind.
    p->PlayLive(DemoChannel(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(p->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);
    // Deleted while playing and without StopPlay(), so removing the mark is up to the pane's
    // destruction. From here on p dangles, which is why the check asks by screen and not by
    // window.
    m_pPane.reset();
    QCOMPARE(PlayingChannels::Instance()->Count(screen), 0);
}

// A notice is written as NoticeLog records it. In this table successes have type 1 and failures
// type 0, and "%err" stands for the text of the code in the arg column.
void tst_VideoPlayEvents::resultNotices_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("notice");  // empty: none

    QTest::newRow("main stream") << "OnFinishChangeStream" << 0 << "1 Switched to main stream successfully.";
    QTest::newRow("sub stream") << "OnFinishChangeStream" << 1 << "1 Switched to sub stream successfully.";
    QTest::newRow("third stream") << "OnFinishChangeStream" << 2 << "1 Switched to third stream successfully.";
    QTest::newRow("automatic stream") << "OnFinishChangeStream" << 10 << "";
    QTest::newRow("memory") << "slotShowMessage" << 5 << "0 Insufficient memory.";
    QTest::newRow("other message") << "slotShowMessage" << 4 << "";
    QTest::newRow("sound ok") << "OnFinishPlaySound" << 0 << "";
    QTest::newRow("sound failed") << "OnFinishPlaySound" << 2020 << "0 %err";
}

void tst_VideoPlayEvents::resultNotices()
{
    QFETCH(QString, handler);
    QFETCH(int, arg);
    QFETCH(QString, notice);
    // Changes the fetched copy only and has no effect on rows without the marker. The text comes
    // from GetErrText(), not from GetErrTextInSentence() as in the pane's own messages.
    notice.replace(QStringLiteral("%err"), TxtErrCode::GetInstance()->GetErrText(arg));
    VideoPlay* p = MakePane(true);
    NoticeLog oLog;
    // Calls the handler by name, so a renamed handler or a changed parameter is noticed at run
    // time: invokeMethod then returns false. The direct connection makes the call finish before
    // the log is read.
    QVERIFY(QMetaObject::invokeMethod(p, handler.toLatin1().constData(), Qt::DirectConnection, Q_ARG(int, arg)));
    if (notice.isEmpty())
        QVERIFY(oLog.lstText.isEmpty());
    else
        QCOMPARE(oLog.lstText, QStringList{notice});
}

// The slider takes a position to show or -1 to hide. isVisible() is true only inside a shown
// window, so the pane is shown first.
void tst_VideoPlayEvents::sliderFollowsThePlaybackState()
{
    VideoPlay* p = MakePane(false);
    p->show();
    p->OnRefreshSlider(250);
    QVERIFY(p->GetSlider()->isVisible());
    QCOMPARE(p->GetSlider()->value(), 250);
    p->OnRefreshSlider(-1);
    QVERIFY(!p->GetSlider()->isVisible());
    // Created after the slider calls, so the list holds just what OnNoRecord() reports.
    NoticeLog oLog;
    p->OnNoRecord();
    QCOMPARE(oLog.lstText, QStringList{QStringLiteral("1 No recording for the specified time.")});
}

void tst_VideoPlayEvents::overlayGeometry()
{
    VideoPlay* p = MakePane(false);
    p->resize(400, 300);
    p->show();
    // Waits for the window to be on screen, so later resize events do not move the overlays
    // between placing and measuring them.
    QVERIFY(QTest::qWaitForWindowExposed(p));
    p->ResizeCtrlStatus();
    p->ResizeCtrlManual();
    QWidget* pBar = p->GetPlayCtrl();
    // Taken from the widget because it is not fixed by this test. With a height of 30, for
    // example, the bar starts at 300 - 30 - 1 = 269 and ends at row 298, leaving one row free
    // below it.
    const int nBarH = pBar->height();
    QCOMPARE(pBar->geometry(), QRect(1, 300 - nBarH - 1, 400, nBarH));
    // The bar is sent back at start: the slider sits at the bottom.
    QCOMPARE(p->GetSlider()->geometry(), QRect(1, 300 - 8, 400, 8));
    QWidget* pStatus = p->GetStatusOverlay();
    // Placed against the right edge: an overlay 150 wide would start at x = 250. The manual status
    // takes the left edge in the same row.
    QCOMPARE(pStatus->pos(), QPoint(400 - pStatus->width(), 1));
    QCOMPARE(p->GetManualStatus()->pos(), QPoint(0, 1));
}

// The include below has to stay, because the Q_OBJECT class is defined in this .cpp and its
// generated code must be compiled with it.
QTEST_MAIN(tst_VideoPlayEvents)
#include "tst_video_play_events.moc"
