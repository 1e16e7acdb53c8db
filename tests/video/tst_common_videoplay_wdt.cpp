// The alarm-video strip: its form, the speed table, the stopped look, full
// screen with the auto-hiding control bar, and play, pause, frame steps,
// speed and stop driving the pane's playback against demo recordings. With
// WC_SHOT_DIR set (under xvfb-run) it saves video_strip.png.

#include "video/common_videoplay_wdt.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "tests/shot_util.h"
#include "tests/video/video_svc_fixture.h"
#include "tests/stays_still.h"
#include "svc/ptz/ptz_testseam.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QtTest>

using namespace video_test;

namespace {

// Finds a part of the form by object name, at any depth. The result is null if no child has both
// that name and type T, and most callers use it unchecked, so a renamed part ends in a crash
// rather than a failed check.
template <typename T>
T* Part(QWidget& oWidget, const char* pName)
{
    return oWidget.findChild<T*>(QLatin1String(pName));
}

QPushButton* Button(QWidget& oWidget, const char* pName)
{
    return Part<QPushButton>(oWidget, pName);
}

// Delivers the event before returning, without moving the real pointer. It is a bare QEvent with
// no position, so it suits handlers that look at nothing but the type.
void SendEvent(QWidget* pWidget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

// Two groups of tests share this class. The first ones need just a strip and check its parts, the
// speed table and the looks of its states. The playback, closePlay and shot tests call Prepare to
// load recordings and then compare three things: the buttons, the strip's own state and the
// session that the service reports for the pane's window. Buttons change within the click, whereas
// the session follows later and has to be polled.
class tst_CommonVideoPlayWdt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void form_data();
    void form();
    void pane();
    void speedSlider_data();
    void speedSlider();
    void speedOutOfRange();
    void sliderToSpeed_data();
    void sliderToSpeed();
    void resetCtrlState_data();
    void resetCtrlState();
    void fullScreen();
    void autoHidingBar_data();
    void autoHidingBar();
    void playWithoutRecord();
    void playback();
    void closePlay();
    void shot();

private:
    // Hands the strip the day's device recordings of
    // the demo channel and sets the first one to play.
    bool Prepare(CommonVideoPlayWdt& oStrip, CRecordBean& oRecord);

    // One service for the whole run, started before the first test and stopped after the last,
    // while each test makes its own strip.
    SvcFixture m_oSvc;
};

void tst_CommonVideoPlayWdt::initTestCase()
{
    RegisterVideoMetaTypes();
    // QSignalSpy keeps signal arguments as QVariant, so the enum must be known to the meta type
    // system before speedSlider reads it back.
    qRegisterMetaType<PLAYBACK_SPEED_E>("PLAYBACK_SPEED_E");
    // If this fails, Qt Test runs none of the test slots.
    QVERIFY(m_oSvc.Start());
}

void tst_CommonVideoPlayWdt::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_CommonVideoPlayWdt::form_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<bool>("bCheckable");
    QTest::addColumn<QString>("strTip");
    QTest::newRow("prev") << "btnPrevFrame" << true << "Rewind by Frame";
    QTest::newRow("play") << "btnPlay" << true << "Play";
    // Pause is the one button that is not checkable: play and pause trade places by being shown
    // and hidden.
    QTest::newRow("pause") << "btnPause" << false << "Pause";
    QTest::newRow("stop") << "btnStop" << true << "Stop";
    QTest::newRow("next") << "btnNextFrame" << true << "Forward by Frame";
    QTest::newRow("download") << "btnDownload" << true << "Download";
    QTest::newRow("full screen") << "btnVCAFullScreen" << true << "Full Screen";
}

void tst_CommonVideoPlayWdt::form()
{
    QFETCH(QString, strName);
    QFETCH(bool, bCheckable);
    QFETCH(QString, strTip);
    CommonVideoPlayWdt oStrip;
    QPushButton* pButton = oStrip.findChild<QPushButton*>(strName);
    QVERIFY(pButton);
    QCOMPARE(pButton->isCheckable(), bCheckable);
    QVERIFY(!pButton->isChecked());
    QCOMPARE(pButton->toolTip(), strTip);
    QCOMPARE(pButton->size(), QSize(24, 24));
    QCOMPARE(pButton->iconSize(), QSize(16, 16));
    // The buttons bear icons alone, so the tool tip is the only text that names them.
    QVERIFY(pButton->text().isEmpty());
}

void tst_CommonVideoPlayWdt::pane()
{
    CommonVideoPlayWdt oStrip;
    // Child widgets report isVisible() as false until their window is shown, so the visibility
    // checks below depend on this call.
    oStrip.show();
    VideoPlay* pPane = oStrip.GetVideoPlay();
    QVERIFY(pPane);
    QVERIFY(!pPane->IsLive());
    QCOMPARE(pPane->GetPaneIndex(), 0);
    QCOMPARE(pPane->GetScreen(), -1);
    QCOMPARE(pPane->parentWidget(), Part<QWidget>(oStrip, "oVideoPlay"));

    QSlider* pSlider = Part<QSlider>(oStrip, "PlaybackSpeed");
    QVERIFY(pSlider);
    QVERIFY(!pSlider->isVisible());
    QCOMPARE(pSlider->minimum(), 0);
    QCOMPARE(pSlider->maximum(), 19);
    // Position 11 is normal speed, between 1/2x at 10 and 2x at 12.
    QCOMPARE(pSlider->value(), 11);
    QCOMPARE(pSlider->pageStep(), 1);
    QCOMPARE(pSlider->toolTip(), QStringLiteral("Speed"));
    // Empty although the slider already has a position: the label gets its text when the speed
    // changes.
    QVERIFY(Part<QLabel>(oStrip, "LabelSpeed")->text().isEmpty());
    QCOMPARE(Part<QLabel>(oStrip, "labelback")->text(), QStringLiteral("Alarm Video"));
    QVERIFY(Part<QFrame>(oStrip, "frameVideoCtrl")->isVisible());
    QVERIFY(Part<QFrame>(oStrip, "frameback")->isVisible());
    QVERIFY(!Part<QFrame>(oStrip, "blankframe")->isVisible());
    QVERIFY(Button(oStrip, "btnPlay")->isVisible());
}

void tst_CommonVideoPlayWdt::speedSlider_data()
{
    QTest::addColumn<int>("nPos");
    QTest::addColumn<int>("nSpeed");
    QTest::addColumn<QString>("strText");
    // Backward speeds fill positions 0 to 8 and halve with each step, from -256x to -1x; forward
    // speeds begin with 1/4x at 9 and double up to 256x at 19. Position 11 cannot be a row here:
    // the slider starts there, so setting it again would emit nothing.
    QTest::newRow("slowest back") << 0 << 308 << "-256x";
    QTest::newRow("back -8") << 5 << 303 << "-8x";
    QTest::newRow("back -4") << 6 << 105 << "-4x";
    QTest::newRow("back -1") << 8 << 103 << "-1x";
    QTest::newRow("quarter") << 9 << 1 << "1/4x";
    QTest::newRow("half") << 10 << 2 << "1/2x";
    QTest::newRow("4x") << 13 << 5 << "4x";
    QTest::newRow("8x") << 14 << 203 << "8x";
    QTest::newRow("256x") << 19 << 208 << "256x";
}

void tst_CommonVideoPlayWdt::speedSlider()
{
    QFETCH(int, nPos);
    QFETCH(int, nSpeed);
    QFETCH(QString, strText);
    CommonVideoPlayWdt oStrip;
    QSignalSpy oSpeed(&oStrip, &CommonVideoPlayWdt::changePlaySpeed);
    // Works on the hidden slider too, as setValue emits its signal whether the widget is visible
    // or not.
    Part<QSlider>(oStrip, "PlaybackSpeed")->setValue(nPos);
    QCOMPARE(oSpeed.count(), 1);
    QCOMPARE(int(oSpeed.at(0).at(0).value<PLAYBACK_SPEED_E>()), nSpeed);
    QCOMPARE(Part<QLabel>(oStrip, "LabelSpeed")->text(), strText);
}

void tst_CommonVideoPlayWdt::speedOutOfRange()
{
    CommonVideoPlayWdt oStrip;
    QSignalSpy oSpeed(&oStrip, &CommonVideoPlayWdt::changePlaySpeed);
    // A valid speed first, so that the label holds a text that a refused position could wrongly
    // replace.
    oStrip.OnSpeedChanged(13);
    QCOMPARE(oSpeed.count(), 1);
    const QString strText = Part<QLabel>(oStrip, "LabelSpeed")->text();
    // Called directly, since the slider itself would limit 20 to 19 and -1 to 0 and the range
    // check would not be reached.
    oStrip.OnSpeedChanged(20);
    oStrip.OnSpeedChanged(-1);
    QCOMPARE(oSpeed.count(), 1);
    QCOMPARE(Part<QLabel>(oStrip, "LabelSpeed")->text(), strText);
}

void tst_CommonVideoPlayWdt::sliderToSpeed_data()
{
    QTest::addColumn<int>("nSpeed");
    QTest::addColumn<int>("nPos");
    // The reverse of the table above: from the speed's code to the slider position.
    QTest::newRow("2x") << 4 << 12;
    QTest::newRow("-2x") << 104 << 7;
    QTest::newRow("-128x") << 307 << 1;
    // A code without a position of its own falls back to 11, normal speed.
    QTest::newRow("16x, not in the table") << 7 << 11;
    QTest::newRow("none") << 0 << 11;
}

void tst_CommonVideoPlayWdt::sliderToSpeed()
{
    QFETCH(int, nSpeed);
    QFETCH(int, nPos);
    CommonVideoPlayWdt oStrip;
    oStrip.SetSliderSpeed(static_cast<PLAYBACK_SPEED_E>(nSpeed));
    QCOMPARE(Part<QSlider>(oStrip, "PlaybackSpeed")->value(), nPos);
}

void tst_CommonVideoPlayWdt::resetCtrlState_data()
{
    QTest::addColumn<bool>("bEnable");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void tst_CommonVideoPlayWdt::resetCtrlState()
{
    QFETCH(bool, bEnable);
    CommonVideoPlayWdt oStrip;
    oStrip.show();
    // The state set up here is the opposite of the stopped look, with play checked and hidden and
    // pause shown, so the checks pass only if ResetCtrlState puts each part back.
    oStrip.SetFullScreenState(true);
    Button(oStrip, "btnPlay")->setChecked(true);
    Button(oStrip, "btnPlay")->hide();
    Button(oStrip, "btnPause")->show();
    oStrip.ResetCtrlState(bEnable);
    for (const char* pName : {"btnPrevFrame", "btnPlay", "btnNextFrame", "btnDownload"})
        QVERIFY2(Button(oStrip, pName)->isEnabled() == bEnable, pName);
    QCOMPARE(Part<QSlider>(oStrip, "PlaybackSpeed")->isEnabled(), bEnable);
    // Stop does not follow bEnable: in both rows it ends up disabled and checked, as nothing is
    // playing.
    QVERIFY(!Button(oStrip, "btnStop")->isEnabled());
    QVERIFY(Button(oStrip, "btnStop")->isChecked());
    QVERIFY(Button(oStrip, "btnPlay")->isVisible());
    QVERIFY(!Button(oStrip, "btnPlay")->isChecked());
    QVERIFY(!Button(oStrip, "btnPause")->isVisible());
    // The full-screen button is left alone.
    QVERIFY(Button(oStrip, "btnVCAFullScreen")->isEnabled());
    // Still checked from SetFullScreenState(true) above; a reset of playback must not end full
    // screen.
    QVERIFY(Button(oStrip, "btnVCAFullScreen")->isChecked());
}

void tst_CommonVideoPlayWdt::fullScreen()
{
    CommonVideoPlayWdt oStrip;
    oStrip.show();
    QSignalSpy oClicked(&oStrip, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked);
    QPushButton* pFull = Button(oStrip, "btnVCAFullScreen");
    // The click is just reported by the signal. The strip's full-screen state is set by the calls
    // below, which the receiver of the signal has to make.
    pFull->click();
    QCOMPARE(oClicked.count(), 1);

    oStrip.SetFullScreenState(true);
    QVERIFY(oStrip.IsFullScreenState());
    QVERIFY(pFull->isChecked());
    QCOMPARE(pFull->toolTip(), QStringLiteral("Exit Full Screen"));
    // Hiding the play area is a step of its own: it takes away the title and the control bar and
    // puts blankframe in their place.
    oStrip.SetPlayAreaHidden(true);
    QVERIFY(!Part<QFrame>(oStrip, "frameback")->isVisible());
    QVERIFY(!Part<QFrame>(oStrip, "frameVideoCtrl")->isVisible());
    QVERIFY(Part<QFrame>(oStrip, "blankframe")->isVisible());

    oStrip.SetFullScreenState(false);
    QVERIFY(!pFull->isChecked());
    QCOMPARE(pFull->toolTip(), QStringLiteral("Full Screen"));
    // Needed as well as leaving the full-screen state, to bring the two frames back and hide
    // blankframe.
    oStrip.SetPlayAreaHidden(false);
    QVERIFY(Part<QFrame>(oStrip, "frameback")->isVisible());
    QVERIFY(Part<QFrame>(oStrip, "frameVideoCtrl")->isVisible());
    QVERIFY(!Part<QFrame>(oStrip, "blankframe")->isVisible());
}

void tst_CommonVideoPlayWdt::autoHidingBar_data()
{
    QTest::addColumn<bool>("bFullScreen");
    QTest::newRow("full screen") << true;
    QTest::newRow("normal") << false;
}

void tst_CommonVideoPlayWdt::autoHidingBar()
{
    QFETCH(bool, bFullScreen);
    CommonVideoPlayWdt oStrip;
    oStrip.show();
    oStrip.SetFullScreenState(bFullScreen);
    QFrame* pBar = Part<QFrame>(oStrip, "frameVideoCtrl");
    QFrame* pBlank = Part<QFrame>(oStrip, "blankframe");

    // In full screen, leaving the bar hides it and shows blankframe, which then waits for the
    // pointer. In the normal state the same event must change nothing.
    SendEvent(pBar, QEvent::Leave);
    QCOMPARE(pBar->isVisible(), !bFullScreen);
    QCOMPARE(pBlank->isVisible(), bFullScreen);
    // Entering the bar or leaving the strip does not bring it back.
    SendEvent(pBlank, QEvent::Leave);
    QCOMPARE(pBar->isVisible(), !bFullScreen);

    if (!bFullScreen)
        pBlank->show(); // the filter must ignore it outside full screen too
    // Entering blankframe is what brings the bar back in full screen.
    SendEvent(pBlank, QEvent::Enter);
    QCOMPARE(pBar->isVisible(), true);
    // Outside full screen the frame shown by hand above has to stay, which proves that the event
    // was ignored and did not merely find nothing to hide.
    QCOMPARE(pBlank->isVisible(), !bFullScreen);
}

void tst_CommonVideoPlayWdt::playWithoutRecord()
{
    CommonVideoPlayWdt oStrip;
    oStrip.show();
    QVERIFY(!oStrip.HasRecord());
    // A click checks a checkable button by itself, so the strip has to uncheck it again when there
    // is no record.
    Button(oStrip, "btnPlay")->click();
    // Nothing to play: the strip keeps its stopped look.
    QVERIFY(Button(oStrip, "btnPlay")->isVisible());
    QVERIFY(!Button(oStrip, "btnPlay")->isChecked());
    QVERIFY(!Button(oStrip, "btnPause")->isVisible());
}

// Reports failure by its result and leaves the check to the caller: QVERIFY contains a plain
// return and cannot be used in a function that returns bool. The caller may use oRecord only if
// the result is true.
bool tst_CommonVideoPlayWdt::Prepare(CommonVideoPlayWdt& oStrip, CRecordBean& oRecord)
{
    const CHN_ID lChn = DemoChannel();
    const DaySpan oDay = SvcFixture::FullDaySpan(lChn);
    if (!oDay.oDate.isValid())
        return false;
    const RECORD_LIST lstRecord = SvcFixture::Search(lChn, 2, oDay.lBegin, oDay.lEnd);
    // Calling front() on an empty list would be undefined, so this check has to come first.
    if (lstRecord.empty())
        return false;
    oRecord = lstRecord.front();
    SrcRecordMap mapDay;
    mapDay.insert(RECORD_SRC_DEVICE, lstRecord);
    // Must come before the two calls that load data, since ClosePlay drops the record and sets the
    // channel back to -1.
    oStrip.ClosePlay();
    oStrip.SetPaused(false);
    oStrip.FinishRecSearch(lChn, 0, oDay.oDate, mapDay);
    oStrip.SetRecordBean(oRecord);
    VideoPlaybackMgr* pMgr = oStrip.GetVideoPlay()->GetPlaybackMgr();
    // Confirms that the channel and the day's recordings have reached the pane's playback manager
    // before a test presses play.
    return pMgr->GetChannel() == lChn && pMgr->GetRecordCache().contains(oDay.oDate);
}

void tst_CommonVideoPlayWdt::playback()
{
    {
        CommonVideoPlayWdt oStrip;
        oStrip.resize(480, 400);
        oStrip.show();
        CRecordBean oRecord;
        QVERIFY(Prepare(oStrip, oRecord));
        // The key under which the service's session for this pane is looked up throughout the
        // test.
        const N_HWND hWnd = oStrip.GetVideoPlay()->GetHwnd();

        // Play starts the record, from its beginning, forwards.
        Button(oStrip, "btnPlay")->click();
        // The session starts some time after the click, so it is polled while the event loop runs,
        // for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType >= PLAYTYPE_RECORD, 10000);
        QCOMPARE(SessionStatus(hWnd).lChnId, oRecord.lChnId);
        // The media position is in milliseconds and the record's start in seconds. The 2 s leave
        // room for pictures played since the start.
        QVERIFY(qAbs(svc_test::SessionMediaMs(hWnd) / 1000 - oRecord.nStartTime) <= 2);
        QCOMPARE(SessionStatus(hWnd).nSpeed, int(PBSPEED_F_1));
        QVERIFY(!Button(oStrip, "btnPlay")->isVisible());
        QVERIFY(Button(oStrip, "btnPause")->isVisible());
        QVERIFY(Button(oStrip, "btnStop")->isEnabled());
        QVERIFY(!Button(oStrip, "btnStop")->isChecked());

        // Pause, then step forward and back by frames.
        Button(oStrip, "btnPause")->click();
        // The strip knows of the pause at once; the session's own flag is awaited two lines
        // further down.
        QVERIFY(oStrip.IsPaused());
        QVERIFY(Button(oStrip, "btnPlay")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 1, 10000);
        // Read only after the session has confirmed the pause. While it still ran, the position
        // would grow by itself and a frame step could not be told from playback.
        const qint64 nPaused = svc_test::SessionMediaMs(hWnd);
        Button(oStrip, "btnNextFrame")->click();
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::SessionMediaMs(hWnd) > nPaused, 10000);
        const qint64 nStepped = svc_test::SessionMediaMs(hWnd);
        Button(oStrip, "btnPrevFrame")->click();
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::SessionMediaMs(hWnd) < nStepped, 10000);
        Button(oStrip, "btnNextFrame")->click();
        // One frame back and one forward must lead to exactly the same position, so equality is
        // asked for here and not just a larger value.
        QTRY_COMPARE_WITH_TIMEOUT(svc_test::SessionMediaMs(hWnd), nStepped, 10000);
        QVERIFY(oStrip.IsPaused());

        // Play after pause and steps resumes where the steps left the picture.
        Button(oStrip, "btnPlay")->click();
        QVERIFY(!oStrip.IsPaused());
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 0, 10000);
        // Playback is running again, so the position may already be past nStepped; a smaller one
        // would mean that it had jumped back.
        QVERIFY(svc_test::SessionMediaMs(hWnd) >= nStepped);

        // Speed: the slider's value reaches the session. The pane takes a
        // speed once it has heard that its record plays (a status notice
        // may come late on a loaded machine).
        QTRY_VERIFY_WITH_TIMEOUT(oStrip.GetVideoPlay()->GetPlayStatus().nPlayType != PLAYTYPE_NONE
                                     && oStrip.GetVideoPlay()->GetPlayStatus().bPause == 0,
                                 10000);
        // Position 13 is 4x in the slider's table.
        Part<QSlider>(oStrip, "PlaybackSpeed")->setValue(13);
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).nSpeed, int(PBSPEED_F_4), 10000);
        // The pane's own status follows the session's, so it is awaited too before the next change
        // of speed.
        QTRY_COMPARE_WITH_TIMEOUT(oStrip.GetVideoPlay()->GetPlayStatus().nSpeed, int(PBSPEED_F_4), 10000);
        Part<QSlider>(oStrip, "PlaybackSpeed")->setValue(11);
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).nSpeed, int(PBSPEED_F_1), 10000);

        // Stop ends the session; play starts the record again.
        Button(oStrip, "btnStop")->click();
        // The buttons show the stopped look right after the click, while the end of the session is
        // polled below.
        QVERIFY(!Button(oStrip, "btnStop")->isEnabled());
        QVERIFY(Button(oStrip, "btnPlay")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType, int(PLAYTYPE_NONE), 10000);
        // Works without another Prepare: stop keeps the strip's record, unlike ClosePlay.
        Button(oStrip, "btnPlay")->click();
        QTRY_VERIFY_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType >= PLAYTYPE_RECORD, 10000);

        // The pane's own resume control counts as play.
        Button(oStrip, "btnPause")->click();
        // The session has to be paused for certain first, or the wait for bPause 0 below could
        // succeed without any resume.
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 1, 10000);
        // Emitting the pane's signal from here stands in for a use of its control; the strip must
        // react as it does to its own play button.
        emit oStrip.GetVideoPlay()->play_record(0);
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).bPause, 0, 10000);
        QVERIFY(Button(oStrip, "btnPause")->isVisible());
    }
}

void tst_CommonVideoPlayWdt::closePlay()
{
    {
        CommonVideoPlayWdt oStrip;
        oStrip.show();
        CRecordBean oRecord;
        QVERIFY(Prepare(oStrip, oRecord));
        const N_HWND hWnd = oStrip.GetVideoPlay()->GetHwnd();
        Button(oStrip, "btnPlay")->click();
        // Waits for a running session, since otherwise the later wait for PLAYTYPE_NONE would pass
        // without ClosePlay having ended anything.
        QTRY_VERIFY_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType >= PLAYTYPE_RECORD, 10000);

        QSignalSpy oClosed(oStrip.GetVideoPlay(), &VideoPlay::close_wnd);
        oStrip.ClosePlay();
        // No polling here: the signal must have been emitted, once, by the time ClosePlay returns.
        QCOMPARE(oClosed.count(), 1);
        // A channel of -1 means that the manager holds none. The cast gives both sides of QCOMPARE
        // the same type.
        QCOMPARE(oStrip.GetVideoPlay()->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
        QTRY_COMPARE_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType, int(PLAYTYPE_NONE), 10000);

        // The next alarm without recordings does not replay this one.
        oStrip.SetPaused(false);
        QVERIFY(!oStrip.HasRecord());
        Button(oStrip, "btnPlay")->click();
        QVERIFY(Button(oStrip, "btnPlay")->isVisible());
        // That nothing starts cannot be polled for, so the test lets some time pass before it
        // looks at the session.
        test_wait::StaysStill(300);
        QCOMPARE(SessionStatus(hWnd).nPlayType, int(PLAYTYPE_NONE));
    }
}

void tst_CommonVideoPlayWdt::shot()
{
    // Without a directory for the pictures the test is skipped, not failed.
    WC_SHOT_DIR_OR_SKIP(strDir);
    QVERIFY(shot_test::LoadAppStyleSheet());
    {
        CommonVideoPlayWdt oStrip;
        oStrip.setWindowTitle(QStringLiteral("Alarm video"));
        oStrip.setGeometry(40, 40, 560, 420);
        oStrip.show();
        // The picture is taken from the screen, so the window has to be on it first.
        QVERIFY(QTest::qWaitForWindowExposed(&oStrip));
        CRecordBean oRecord;
        QVERIFY(Prepare(oStrip, oRecord));
        svc_test::UseRealClock();
        const N_HWND hWnd = oStrip.GetVideoPlay()->GetHwnd();
        Button(oStrip, "btnPlay")->click();
        QTRY_VERIFY_WITH_TIMEOUT(SessionStatus(hWnd).nPlayType >= PLAYTYPE_RECORD, 10000);
        // The count so far serves as a base: more than ten further frames must be drawn, so that
        // the picture shows running video and not an empty pane.
        const qint64 nFrames = svc_test::FramesDrawn();
        QTRY_VERIFY_WITH_TIMEOUT(svc_test::FramesDrawn() > nFrames + 10, 10000);
        QTest::qWait(300); // the picture reaches the screen; no signal says so
        // Copies what the screen shows in the window's area, which includes video drawn straight
        // to a native window; rendering the widget would leave that out.
        const QPixmap oShot = oStrip.screen()->grabWindow(oStrip.winId());
        QVERIFY(!oShot.isNull());
        // save() creates no directories and returns false if the target cannot be written, which
        // fails the test.
        QVERIFY(oShot.save(QDir(strDir).filePath(QStringLiteral("video_strip.png"))));
    }
    // The style sheet belongs to the whole application, so it is taken off again once the strip is
    // destroyed.
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_CommonVideoPlayWdt)
#include "tst_common_videoplay_wdt.moc"
