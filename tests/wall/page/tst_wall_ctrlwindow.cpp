// The window control bar on the demo site's roaming wall: the four modes
// (sequence, playback, live, idle) and which controls each shows, enables
// and checks; the layout buttons; the speed steps; which window buttons a
// wall offers; the step list acting on the sub-window; the volume and layout
// pop-ups; and the play button that resumes a paused playback.

#include "wall/page/wall_ctrlwindow.h"
#include "wall/page/wall_audiovolume.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_queryrecord.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "video/timeline/playbacktimelineform.h"
#include "sequence/patrol_list.h"
#include "svc/servicemanager.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/playctrl_layout.h"

#include "tests/wall/wall_query_util.h"
#include "tests/wall/wall_test_util.h"
#include "tests/stays_still.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

using wall_test::ChooseStartAndAccept;
using wall_test::DemoCamera;
using wall_test::kRoamingWall;
using wall_test::ServiceSubWnd;

// Lets a QVariant hold the layout, which the signal spies need to record set_layout's argument and
// value<VIDEO_LAYOUT_E>() to read it back.
Q_DECLARE_METATYPE(VIDEO_LAYOUT_E)

namespace {

// Window 1: layout 3, sub-window 0 plays camera 1 live, sub-window 1 empty;
// windows 2 and 3: one empty sub-window each.
const int kSplitWnd = 1;
const int kSeqWnd = 2;
const qint64 kTour = 1;         // "Entrance Tour", four steps
// Differs from kTour on purpose of the checks: a window carries the binding's id, 7, and the
// binding names the sequence, 1. With equal ids a bar that mixed the two up would still pass.
const qint64 kBindId = 7;
// Must not be 0, which volumePopup() uses for a sub-window without audio output.
const qint64 kPortA = 3;        // an audio port of the wall's decoder

// Finds a button by its object name and warns with that name before returning null, as most
// callers use the result unchecked. It does not suit the text buttons: four share the name
// "WallbtnPlayback", so those are picked by position or by text.
QPushButton* Btn(WallCtrlWindow& oBar, const char* pszName)
{
    QPushButton* pBtn = oBar.findChild<QPushButton*>(QLatin1String(pszName));
    if (!pBtn)
        qWarning("no button %s", pszName);
    return pBtn;
}

// A button as the operator sees it: "hidden", or "on"/"off" (enabled),
// with "+checked"/"+unchecked" while it is checkable.
QString Look(const QAbstractButton* pBtn)
{
    // isHidden() tells the button's own state even though many tests never show the bar;
    // isVisible() would be false for every button there.
    if (pBtn->isHidden())
        return QStringLiteral("hidden");
    QString str = pBtn->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
    // A button that is not checkable gets no suffix, so "on" and "on+unchecked" differ and a wrong
    // checkable flag fails the comparison too.
    if (pBtn->isCheckable())
        str += pBtn->isChecked() ? QStringLiteral("+checked") : QStringLiteral("+unchecked");
    return str;
}

QString Shown(const QWidget* pWidget)
{
    return pWidget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
}

} // namespace

// Each test builds its own bar, hands it a pane with SetCurPane() and then compares the buttons,
// the emitted signals or the sub-window's record in the service. The canvas supplies the panes and
// must be loaded before one is asked for. A test changes what a pane seems to play through
// SetRecord() or BindTour(), or really plays through StartPlayback().
class tst_WallCtrlWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every test function and every data row, so each row
    // starts with a new service and a new canvas and may change both freely.
    void init();
    void cleanup();

    void construction();
    void modes_data();
    void modes();
    void noPaneEmptiesTheBar();
    void layoutButtons_data();
    void layoutButtons();
    void playButtonByPlayType_data();
    void playButtonByPlayType();
    void playButtonResumesAPausedPlayback();
    void sequencePauseButton();
    void speedSteps_data();
    void speedSteps();
    void setSpeedShowsWithoutARequest();
    void wndCtrl_data();
    void wndCtrl();
    void stepListShowsWhatTheSubWindowShows();
    void loadingWritesNothingBack();
    void streamChangeReplays();
    void presetMovesTheCamera();
    void clearStopsAndUnbinds();
    void volumePopup_data();
    void volumePopup();
    void layoutPopup();
    void relayedSignals();

private:
    // Looks the window up on the canvas of the moment, so a call made after m_pCanvas was
    // replaced, as in layoutButtons(), finds the new canvas's window.
    WallScreen* Wnd(int nWndId) const { return wall_test::PaneOf(m_pCanvas.get(), nWndId); }
    // The window must exist and nSub must be in range; neither is checked here. Window 1 has
    // sub-windows 0 and 1, windows 2 and 3 only sub-window 0.
    WallPane* Pane(int nWndId, int nSub) const { return Wnd(nWndId)->GetPaneList().at(nSub); }
    // Binds "Entrance Tour" to window 2 on the canvas in that play state.
    void BindTour(int nPlayState);
    // Plays camera 1 back on the empty sub-window 1 of window 1 with its
    // local preview; the pane, null when it could not start.
    WallPane* StartPlayback();
    // Gives a pane a record of its own with that play type and channel.
    static void SetRecord(WallPane* pPane, int nPlayType, CHN_ID lChnId, const CAudioOutInfo& oAudio = CAudioOutInfo());

    wall_test::DemoService m_oDemo;
    std::unique_ptr<WallScene> m_pCanvas;
    // Holds the query dialog beyond StartPlayback(), which hands its pointer to the pane; it lives
    // until cleanup() or the next StartPlayback().
    std::unique_ptr<WallQueryRecord> m_pDlg;
};

void tst_WallCtrlWindow::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
    qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E");
    // Registered by name so that the spies can record a speed_play argument, just as for the
    // layout above.
    qRegisterMetaType<PLAYBACK_SPEED_E>("PLAYBACK_SPEED_E");
}

void tst_WallCtrlWindow::init()
{
    QCOMPARE(m_oDemo.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pCanvas = wall_test::MakeCanvas(kRoamingWall);
    m_pCanvas->LoadCurScene();
    // Tests address windows 1 to 3 without looking first, so a scene that did not load is caught
    // here and not as a null window later.
    QCOMPARE(m_pCanvas->GetScreenList().size(), 3);
}

void tst_WallCtrlWindow::cleanup()
{
    // Undoes init() from the end: the dialog and the canvas go first, so no widget outlives the
    // service its data came from.
    m_pDlg.reset();
    m_pCanvas.reset();
    m_oDemo.Stop();
}

// Puts the sequence on window 2 by way of a binding: the window holds binding id 7, and the entry
// with id 7 in the scene's patrol list names sequence 1 and the play state. It edits a copy of the
// current scene and gives that back whole, so other scene data stays as it was. Call it before the
// pane is handed to the bar, since the bar reads the state in SetCurPane().
void tst_WallCtrlWindow::BindTour(int nPlayState)
{
    CPatrolSceneWndsBindInfo oBind;
    oBind.lBindId = kBindId;
    oBind.lSeqId = kTour;
    oBind.nPlayState = nPlayState;
    oBind.lstWndId = {kSeqWnd};
    oBind.nWndCount = 1;
    CVideoWallScene oScene = m_pCanvas->GetCurScene();
    oScene.m_lstPatrol = {oBind};
    // The counts are stored beside the lists and have to match them, here one binding with one
    // window.
    oScene.m_nPatrolCount = 1;
    for (CVideoWallSceneWndBean& oWnd : oScene.m_lstWnd)
        oWnd.m_lSeqId = oWnd.m_nWndId == kSeqWnd ? kBindId : -1;
    m_pCanvas->SetScene(oScene);
}

WallPane* tst_WallCtrlWindow::StartPlayback()
{
    // Sub-window 1 is the empty one, so the live picture in sub-window 0 goes on and a test can
    // switch the bar between the two.
    WallPane* pPane = Pane(kSplitWnd, 1);
    m_pDlg.reset(new WallQueryRecord);
    m_pDlg->SetChannel(DemoCamera(1));
    if (!ChooseStartAndAccept(*m_pDlg))
        return nullptr;
    // A playback that starts without its local preview counts as failed too, because the timeline,
    // the speed controls and the play button depend on the preview.
    if (pPane->PlaybackByTime(m_pDlg.get()) != 0 || !pPane->IsPreviewVisible())
        return nullptr;
    return pPane;
}

// Changes the pane's record only and starts no decoding, so a mode can be tested by its play type
// alone. It copies the present record and replaces three fields; the rest, such as stream and
// preset, stays. Leaving oAudio out clears the audio output, it does not keep the old one.
void tst_WallCtrlWindow::SetRecord(WallPane* pPane, int nPlayType, CHN_ID lChnId, const CAudioOutInfo& oAudio)
{
    CVideoWallSceneSubWndInfo oSub = pPane->GetSubWndInfo();
    oSub.nPlayType = nPlayType;
    oSub.lChnId = lChnId;
    oSub.oAudioOut = oAudio;
    pPane->SetSubWndInfo(&oSub);
}

// ---- construction -------------------------------------------------------------------

void tst_WallCtrlWindow::construction()
{
    WallCtrlWindow oBar;
    // 0 is the idle play type, which a bar has before it is given a pane.
    QCOMPARE(oBar.GetPlayType(), 0);
    // The demo decoders offer the local preview that wall playback runs with.
    QVERIFY(oBar.IsPlaybackSupport());
    for (const char* pszName : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout",
                                "WallFullScreen", "WallBtnPlay", "WallBtnStop", "WallBtnLock", "WallBtnBottom",
                                "WallBtnTop", "WallBtnAudio", "GHPatrolPlay", "GHPatrolPrevious", "GHPatrolNext"})
        QVERIFY2(Btn(oBar, pszName), pszName);
    // These four share one object name. modes() relies on their order, live first and playback
    // second.
    QCOMPARE(oBar.findChildren<QPushButton*>(QStringLiteral("WallbtnPlayback")).size(), 4);
    QVERIFY(oBar.findChild<QFrame*>(QStringLiteral("FrameCtrlWindow")));
    QVERIFY(oBar.findChild<QLabel*>(QStringLiteral("WallPlayBackSpeed")));
    QSlider* pSpeed = oBar.findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
    QVERIFY(pSpeed);
    QCOMPARE(pSpeed->minimum(), 0);
    // Twenty positions, 0 to 19, one for each entry of the speed table that speedSteps() samples.
    QCOMPARE(pSpeed->maximum(), 19);
    QVERIFY(Btn(oBar, "WallFullScreen")->isCheckable());
    QVERIFY(Btn(oBar, "WallBtnLock")->isCheckable());
    QVERIFY(Btn(oBar, "WallBtnPlay")->isCheckable());
    // btnStatus (the third of the four text buttons) is never shown.
    int nHidden = 0;
    for (QPushButton* pBtn : oBar.findChildren<QPushButton*>(QStringLiteral("WallbtnPlayback")))
        nHidden += pBtn->isHidden() ? 1 : 0;
    QCOMPARE(nHidden, 1);
    QVERIFY(oBar.GetLayoutPop() && oBar.GetLayoutPop()->isHidden() && !oBar.GetLayoutPop()->HasCustomPart());
    // No pointer has entered the audio button here, so asking for the pop-up is what makes it; it
    // has to come hidden.
    QVERIFY(oBar.GetAudioPop() && oBar.GetAudioPop()->isHidden());
    // The step list of the bar shows steps and is not for editing a sequence.
    QVERIFY(!oBar.GetStepList()->IsEditMode());
    QCOMPARE(Btn(oBar, "WallBtnStop")->toolTip(), QStringLiteral("Stop Decoding"));
    QCOMPARE(Btn(oBar, "WallScreenLayout")->toolTip(), QStringLiteral("More Layout"));
}

// ---- modes --------------------------------------------------------------------------

void tst_WallCtrlWindow::modes_data()
{
    // Besides naming the set-up, the scenario steers modes() by its parts: the start picks the
    // pane and its record, while the endings "unsupported" and "editor" switch playback support
    // off or set the alarm-to-wall mode. A new row has to keep to these words.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("playType");
    QTest::addColumn<QString>("timeline");
    // From here on the expectations are in the words of Look() and Shown(), with "live" and
    // "playback" standing for the first two text buttons.
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("playback");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QString>("playTip");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("patrolPause");
    QTest::addColumn<QString>("prevNext");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<int>("steps");

    // Rows: scenario, type, timeline, live, playback, play, tip, stop, pause, prev/next, speed, audio, steps.
    QTest::newRow("idle: no pane") << "none" << 0 << "hidden" << "hidden" << "off" << "off" << "Start Decoding"
                                   << "off" << "hidden" << "hidden" << "hidden" << "off" << 0;
    // An empty sub-window differs from no pane in one point: its audio button is enabled.
    QTest::newRow("idle: empty sub-window") << "empty" << 0 << "hidden" << "hidden" << "off" << "off"
                                            << "Start Decoding" << "off" << "hidden" << "hidden" << "hidden" << "on"
                                            << 0;
    // A channel on the record is enough to enable play and playback even though nothing runs,
    // while stop stays off.
    QTest::newRow("idle: bound, stopped") << "bound" << 0 << "hidden" << "hidden" << "on" << "on"
                                          << "Start Decoding" << "off" << "hidden" << "hidden" << "hidden" << "on"
                                          << 0;
    // Play type 10 is treated as idle: the controls match the bound, stopped row, and the step
    // list stays empty although the type says something is linked.
    QTest::newRow("idle: linked live") << "linked" << 10 << "hidden" << "hidden" << "on" << "on"
                                       << "Start Decoding" << "off" << "hidden" << "hidden" << "hidden" << "on" << 0;
    // The alarm-to-wall editor offers no audio button at all.
    QTest::newRow("idle: alarm-to-wall canvas") << "bound editor" << 0 << "hidden" << "hidden" << "hidden" << "on"
                                                << "Start Decoding" << "off" << "hidden" << "hidden" << "hidden"
                                                << "hidden" << 0;
    QTest::newRow("live") << "live" << 2 << "hidden" << "hidden" << "on" << "off" << "Start Decoding" << "on"
                          << "hidden" << "hidden" << "hidden" << "on" << 1;
    // Play type 11 gets the live mode, so this row equals the one above except for the type.
    QTest::newRow("live: local input type") << "input" << 11 << "hidden" << "hidden" << "on" << "off"
                                            << "Start Decoding" << "on" << "hidden" << "hidden" << "hidden" << "on"
                                            << 1;
    // Without support the playback button is hidden, not just disabled; the other controls stay as
    // in live.
    QTest::newRow("live: no playback support") << "live unsupported" << 2 << "hidden" << "hidden" << "hidden"
                                               << "off" << "Start Decoding" << "on" << "hidden" << "hidden"
                                               << "hidden" << "on" << 1;
    QTest::newRow("live: alarm-to-wall canvas") << "live editor" << 2 << "hidden" << "hidden" << "hidden" << "off"
                                                << "Start Decoding" << "on" << "hidden" << "hidden" << "hidden"
                                                << "hidden" << 1;
    // The pause button is checked while the sequence runs and unchecked while it is paused. The
    // play button is disabled but stays checkable, and the four steps are those of "Entrance
    // Tour".
    QTest::newRow("sequence running") << "sequence" << 6 << "hidden" << "hidden" << "off" << "off+unchecked"
                                      << "Play" << "on" << "on+checked" << "shown" << "hidden" << "off" << 4;
    QTest::newRow("sequence paused") << "sequence paused" << 6 << "hidden" << "hidden" << "off" << "off+unchecked"
                                     << "Play" << "on" << "on+unchecked" << "shown" << "hidden" << "off" << 4;
    QTest::newRow("sequence: no playback support") << "sequence unsupported" << 6 << "hidden" << "hidden"
                                                   << "hidden" << "off+unchecked" << "Play" << "on" << "on+checked"
                                                   << "shown" << "hidden" << "off" << 4;
    // Playback keeps the sequence buttons and the speed controls as the
    // bar had them (here: as built).
    QTest::newRow("playback with preview") << "playback" << 4 << "shown" << "on" << "hidden" << "on+checked"
                                           << "Pause" << "on" << "on" << "shown" << "shown" << "on" << 0;
    QTest::newRow("playback paused") << "playback paused" << 4 << "shown" << "on" << "hidden" << "on+unchecked"
                                     << "Play" << "on" << "on" << "shown" << "shown" << "on" << 0;
    // Once the preview is hidden the playback cannot be steered from the bar: the timeline and the
    // speed go and the play button is disabled and unchecked, yet live and stop remain usable.
    QTest::newRow("playback without preview") << "playback hidden preview" << 4 << "hidden" << "on" << "hidden"
                                              << "off+unchecked" << "Play" << "on" << "on" << "shown" << "hidden"
                                              << "on" << 0;
}

void tst_WallCtrlWindow::modes()
{
    QFETCH(QString, scenario);
    QFETCH(int, playType);

    WallCtrlWindow oBar;
    WallPane* pPane = nullptr;
    // Comparing by prefix lets variants share a branch: "live editor" takes the live sub-window
    // here, and its ending is acted on further down.
    if (scenario == "empty") {
        pPane = Pane(kSplitWnd, 1);
    } else if (scenario.startsWith("bound") || scenario == "linked") {
        pPane = Pane(kSplitWnd, 1);
        // Camera 2 is only written on the record of the empty sub-window, so the bar sees a
        // channel that is not being decoded.
        SetRecord(pPane, scenario == "linked" ? 10 : 0, DemoCamera(2));
    } else if (scenario.startsWith("live")) {
        pPane = Pane(kSplitWnd, 0);
    } else if (scenario == "input") {
        pPane = Pane(kSplitWnd, 1);
        SetRecord(pPane, 11, DemoCamera(2));
    } else if (scenario.startsWith("sequence")) {
        // The binding goes onto the canvas before the pane is fetched and handed to the bar, so
        // the refresh finds the sequence and its play state.
        BindTour(scenario == "sequence paused" ? PATROL_STATE_PAUSED : PATROL_STATE_PLAYING);
        pPane = Pane(kSeqWnd, 0);
    } else if (scenario.startsWith("playback")) {
        pPane = StartPlayback();
        QVERIFY(pPane);
        if (scenario == "playback paused")
            QCOMPARE(pPane->OnPause(), 0);
        if (scenario == "playback hidden preview")
            pPane->OnHidePreview();
    }
    // Both switches are set before SetCurPane(), so the refresh it makes has to respect them; a
    // refresh that showed the playback button again would fail these rows.
    if (scenario.endsWith("unsupported"))
        oBar.SetPlaybackSupport(false);
    if (scenario.endsWith("editor"))
        oBar.SetWndCtrl(true, true, true, 2);
    // A rights word with both bits: the "on" entries above rest on it.
    if (pPane)
        QCOMPARE(pPane->GetChnRights() & 0x3, pPane->GetSubWndInfo().lChnId > 0 ? 0x3 : 0);

    // All the state checked below comes from this single call on a bar that has had no pane
    // before.
    oBar.SetCurPane(pPane);

    QCOMPARE(oBar.GetPlayType(), playType);
    QTEST(Shown(oBar.GetTimeline()), "timeline");
    // The order of the four is that of their creation in the bar: index 0 is live, index 1
    // playback.
    QList<QPushButton*> lstText = oBar.findChildren<QPushButton*>(QStringLiteral("WallbtnPlayback"));
    QTEST(Look(lstText.at(0)), "live");
    QTEST(Look(lstText.at(1)), "playback");
    QTEST(Look(Btn(oBar, "WallBtnPlay")), "play");
    QTEST(Btn(oBar, "WallBtnPlay")->toolTip(), "playTip");
    QTEST(Look(Btn(oBar, "WallBtnStop")), "stop");
    QTEST(Look(Btn(oBar, "GHPatrolPlay")), "patrolPause");
    QTEST(Shown(Btn(oBar, "GHPatrolPrevious")), "prevNext");
    // Previous and next go together, so one data column serves both; the speed label and slider
    // are paired in the same way below.
    QCOMPARE(Shown(Btn(oBar, "GHPatrolNext")), Shown(Btn(oBar, "GHPatrolPrevious")));
    QTEST(Shown(oBar.findChild<QSlider*>(QStringLiteral("PlaybackSpeed"))), "speed");
    QCOMPARE(Shown(oBar.findChild<QLabel*>(QStringLiteral("WallPlayBackSpeed"))),
             Shown(oBar.findChild<QSlider*>(QStringLiteral("PlaybackSpeed"))));
    QTEST(Look(Btn(oBar, "WallBtnAudio")), "audio");
    QTEST(oBar.GetStepList()->Items().size(), "steps");
    QCOMPARE(oBar.IsInPatrol(), playType == 6);
    if (playType == 6) {
        QCOMPARE(Btn(oBar, "GHPatrolPrevious")->toolTip(), QStringLiteral("Previous"));
        QCOMPARE(Btn(oBar, "GHPatrolNext")->toolTip(), QStringLiteral("Next"));
        // The tip names what a click will do: a checked button means a running sequence, so it
        // reads "Pause".
        QCOMPARE(Btn(oBar, "GHPatrolPlay")->toolTip(),
                 Btn(oBar, "GHPatrolPlay")->isChecked() ? QStringLiteral("Pause") : QStringLiteral("Resume"));
    }
}

void tst_WallCtrlWindow::noPaneEmptiesTheBar()
{
    WallCtrlWindow oBar;
    CAudioOutInfo oAudio;
    oAudio.lChnId = kPortA;
    oAudio.nVolume = 40;
    // Gives the bar an audio output to lose. The check two lines down proves it was taken over,
    // since a new bar would pass the comparison with an empty CAudioOutInfo anyway.
    SetRecord(Pane(kSplitWnd, 0), 2, DemoCamera(1), oAudio);
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    QCOMPARE(oBar.GetAudioOut().lChnId, kPortA);

    oBar.SetCurPane(nullptr);
    for (const char* pszName : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout",
                                "WallBtnTop", "WallBtnBottom", "WallBtnAudio", "WallBtnStop"})
        QVERIFY2(!Btn(oBar, pszName)->isEnabled(), pszName);
    // Disabling is not enough for the two checkable buttons: a check mark left from the last
    // window would show a state that belongs to no window.
    QCOMPARE(Look(Btn(oBar, "WallBtnLock")), QStringLiteral("off+unchecked"));
    QCOMPARE(Look(Btn(oBar, "WallFullScreen")), QStringLiteral("off+unchecked"));
    for (QPushButton* pBtn : oBar.findChildren<QPushButton*>(QStringLiteral("WallbtnPlayback"))) {
        // Picked by text because the four buttons share a name; whether live and playback are
        // enabled here is covered by modes().
        if (pBtn->text() == QLatin1String("Status") || pBtn->text() == QLatin1String("Close Window"))
            QVERIFY(!pBtn->isEnabled());
    }
    QVERIFY(oBar.GetAudioOut() == CAudioOutInfo());
    QVERIFY(oBar.GetLayoutPop()->GetShownLayouts().isEmpty());
    QVERIFY(oBar.GetStepList()->Items().isEmpty());
}

void tst_WallCtrlWindow::layoutButtons_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("enabled");   // 1 4 9 16 more

    QTest::newRow("window may be split") << true << "11111";
    QTest::newRow("decoder splits no window") << false << "00000";
}

void tst_WallCtrlWindow::layoutButtons()
{
    QFETCH(bool, split);
    if (!split) {
        // Takes the place of the canvas from init(), with the split mode set to 0 in the decoder's
        // capability before the scene is loaded. The load has to be repeated because the first one
        // went to the old canvas.
        m_pCanvas = wall_test::MakeCanvas(kRoamingWall, true, 1,
                                          [](CVideoWallInfo&, CRXCCapability& oCap) { oCap.nSplitMode = 0; });
        m_pCanvas->LoadCurScene();
    }
    WallCtrlWindow oBar;
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    // Collected into one string such as "11111", so a failure shows at once which of the five
    // buttons is wrong.
    QString strEnabled;
    for (const char* pszName : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout"})
        strEnabled += Btn(oBar, pszName)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QTEST(strEnabled, "enabled");
    // The pop-up offers exactly what the window allows.
    std::list<tagVideoLayout> lstAllowed;
    Wnd(kSplitWnd)->GetLayoutItems(lstAllowed);
    QList<int> lstExpected;
    for (tagVideoLayout enLayout : lstAllowed)
        lstExpected << int(enLayout);
    // Both lists are sorted, as the test is about which layouts are offered and not about their
    // order.
    std::sort(lstExpected.begin(), lstExpected.end());
    QList<int> lstShown = oBar.GetLayoutPop()->GetShownLayouts();
    std::sort(lstShown.begin(), lstShown.end());
    QCOMPARE(lstShown, lstExpected);
    QCOMPARE(lstShown.isEmpty(), !split);

    // The buttons ask for their layouts.
    QSignalSpy oLayout(&oBar, &WallCtrlWindow::set_layout);
    // Builds the slot name from the button name, so "WallScreen4" becomes "on_btn4_clicked".
    // Calling the slot by name works whether the button is enabled or not, which is why four
    // signals are expected in the row without splitting as well; click() on a disabled button
    // would do nothing.
    for (const char* pszName : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16"})
        QMetaObject::invokeMethod(&oBar, QString("on_%1_clicked").arg(QString(pszName).replace("WallScreen", "btn")).toLatin1());
    QCOMPARE(oLayout.count(), 4);
    QCOMPARE(oLayout.at(0).at(0).value<VIDEO_LAYOUT_E>(), VLAYOUT_1);
    QCOMPARE(oLayout.at(1).at(0).value<VIDEO_LAYOUT_E>(), VLAYOUT_4);
    QCOMPARE(oLayout.at(2).at(0).value<VIDEO_LAYOUT_E>(), VLAYOUT_9);
    QCOMPARE(oLayout.at(3).at(0).value<VIDEO_LAYOUT_E>(), VLAYOUT_16);
}

// ---- play button --------------------------------------------------------------------

void tst_WallCtrlWindow::playButtonByPlayType_data()
{
    QTest::addColumn<int>("playType");
    QTest::addColumn<int>("liveViews");
    QTest::addColumn<QString>("tip");

    QTest::newRow("nothing plays: live view") << 0 << 1 << "Play";
    // The button is enabled for type 10, but a click on it must not ask for a live view. The tip
    // still changes from "Start Decoding" to "Play".
    QTest::newRow("linked live: no signal") << 10 << 0 << "Play";
}

void tst_WallCtrlWindow::playButtonByPlayType()
{
    QFETCH(int, playType);
    WallCtrlWindow oBar;
    WallPane* pPane = Pane(kSplitWnd, 1);
    SetRecord(pPane, playType, DemoCamera(2));
    oBar.SetCurPane(pPane);
    QSignalSpy oLive(&oBar, &WallCtrlWindow::live_view);
    QSignalSpy oPause(&oBar, &WallCtrlWindow::pause_play);
    // An idle sub-window has nothing to pause, so in neither row may the click be taken for a
    // pause.
    Btn(oBar, "WallBtnPlay")->click();
    QTEST(oLive.count(), "liveViews");
    QCOMPARE(oPause.count(), 0);
    QTEST(Btn(oBar, "WallBtnPlay")->toolTip(), "tip");
}

// The play button of a playback follows its pause state, so a paused
// playback can be resumed from the bar; also after a live or idle refresh
// made the button non-checkable.
void tst_WallCtrlWindow::playButtonResumesAPausedPlayback()
{
    WallCtrlWindow oBar;
    WallPane* pPlayback = StartPlayback();
    QVERIFY(pPlayback);
    // As the panel connects it.
    connect(&oBar, &WallCtrlWindow::pause_play, pPlayback, [pPlayback](bool bPause) {
        // The signal carries true for pause and false for resume. The pane is also the
        // connection's context object, so the connection ends with the pane.
        if (bPause)
            pPlayback->OnPause();
        else
            pPlayback->OnResume();
    });
    QSignalSpy oPause(&oBar, &WallCtrlWindow::pause_play);
    QPushButton* pPlay = Btn(oBar, "WallBtnPlay");

    // A live refresh makes the button plain. Going through it first proves that the playback
    // refresh makes it checkable again, without which the checked state could not carry the pause
    // state.
    oBar.SetCurPane(Pane(kSplitWnd, 0));    // live: not checkable
    QVERIFY(!pPlay->isCheckable());
    oBar.SetCurPane(pPlayback);
    QCOMPARE(Look(pPlay), QStringLiteral("on+checked"));

    // The session id is needed to ask the service about this playback, and it is taken before the
    // first pause.
    const CVideoWallSceneSubWndInfo oSub = pPlayback->GetSubWndInfo();
    bool bPaused = false;
    int nSpeed = 0;
    N_TIME_T lPos = 0;
    pPlay->click();
    QCOMPARE(oPause.count(), 1);
    QCOMPARE(oPause.at(0).at(0).toBool(), true);
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetPlaybackState(kRoamingWall, kSplitWnd, 1, oSub.nSessionId,
                                                                       bPaused, nSpeed, lPos),
             0);
    // The answer comes from the service, so the pause has gone from the button through the signal
    // and the pane to the playback, not just changed the button's look.
    QVERIFY(bPaused);
    // The tip has changed with the click itself, before the bar is refreshed.
    QCOMPARE(pPlay->toolTip(), QStringLiteral("Play"));

    // The panel refreshes after its action: the button stays a resume button.
    oBar.SetCurPane(pPlayback);
    // The refresh reads the pause state from the pane. If it set the button checked again, the
    // next click would uncheck it and ask for a second pause, and the playback could not be
    // resumed.
    QCOMPARE(Look(pPlay), QStringLiteral("on+unchecked"));
    pPlay->click();
    QCOMPARE(oPause.count(), 2);
    QCOMPARE(oPause.at(1).at(0).toBool(), false);
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetPlaybackState(kRoamingWall, kSplitWnd, 1, oSub.nSessionId,
                                                                       bPaused, nSpeed, lPos),
             0);
    QVERIFY(!bPaused);
    oBar.SetCurPane(pPlayback);
    QCOMPARE(Look(pPlay), QStringLiteral("on+checked"));
    QCOMPARE(pPlay->toolTip(), QStringLiteral("Pause"));
}

void tst_WallCtrlWindow::sequencePauseButton()
{
    BindTour(PATROL_STATE_PLAYING);
    WallCtrlWindow oBar;
    oBar.SetCurPane(Pane(kSeqWnd, 0));
    QSignalSpy oPatrol(&oBar, &WallCtrlWindow::patrol_pause);
    QSignalSpy oPrev(&oBar, &WallCtrlWindow::patrol_prev);
    QSignalSpy oNext(&oBar, &WallCtrlWindow::patrol_next);
    QPushButton* pPause = Btn(oBar, "GHPatrolPlay");
    // The button starts checked as the sequence runs, so the click unchecks it and sends true,
    // meaning pause. Nothing is connected to act on it here; the tip follows the button alone.
    pPause->click();
    QCOMPARE(oPatrol.count(), 1);
    QCOMPARE(oPatrol.at(0).at(0).toBool(), true);
    QCOMPARE(pPause->toolTip(), QStringLiteral("Resume"));
    Btn(oBar, "GHPatrolPrevious")->click();
    Btn(oBar, "GHPatrolNext")->click();
    QCOMPARE(oPrev.count(), 1);
    QCOMPARE(oNext.count(), 1);

    // Outside a sequence the pause button asks nothing.
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    // The slot is called by name because the button is hidden in live mode. The count stays at 1,
    // which is the click from before.
    QMetaObject::invokeMethod(&oBar, "on_btn_PatrolPause_clicked");
    QCOMPARE(oPatrol.count(), 1);
}

// ---- speed --------------------------------------------------------------------------

void tst_WallCtrlWindow::speedSteps_data()
{
    // The slider runs from the fastest reverse at 0 over normal speed at 11 to the fastest forward
    // at 19. The codes follow no simple step, as position 12 gives 4 and 13 gives 202, so position
    // and code can be matched only through the table.
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");

    QTest::newRow("slowest back") << 0 << 308 << "-256x";
    QTest::newRow("-2x") << 7 << 104 << "-2x";
    QTest::newRow("-1x") << 8 << 103 << "-1x";
    QTest::newRow("1/4x") << 9 << 1 << "1/4x";
    QTest::newRow("1/2x") << 10 << 2 << "1/2x";
    QTest::newRow("normal") << 11 << 3 << "1x";
    QTest::newRow("2x") << 12 << 4 << "2x";
    QTest::newRow("4x") << 13 << 202 << "4x";
    QTest::newRow("fastest") << 19 << 208 << "256x";
}

void tst_WallCtrlWindow::speedSteps()
{
    QFETCH(int, pos);
    QFETCH(int, code);
    WallCtrlWindow oBar;
    QSlider* pSlider = oBar.findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
    QSignalSpy oSpeed(&oBar, &WallCtrlWindow::speed_play);
    // The operator moves the slider (away first, so that the value changes).
    pSlider->setValue(pos == 5 ? 6 : 5);
    // The move away sends a speed of its own. It is dropped so that the single signal counted next
    // belongs to pos; without the move, a slider already at pos would send nothing.
    oSpeed.clear();
    pSlider->setValue(pos);
    QCOMPARE(oSpeed.count(), 1);
    QCOMPARE(int(oSpeed.at(0).at(0).value<PLAYBACK_SPEED_E>()), code);
    QTEST(oBar.findChild<QLabel*>(QStringLiteral("WallPlayBackSpeed"))->text(), "label");
    QCOMPARE(int(WallCtrlWindow::SpeedCode(pos)), code);

    // Positions outside the table are ignored.
    oSpeed.clear();
    // 20 and -1 lie just outside the range 0 to 19. The slot is called directly because the slider
    // itself would clamp such a value and never pass it on.
    oBar.OnSpeedChanged(20);
    oBar.OnSpeedChanged(-1);
    QCOMPARE(oSpeed.count(), 0);
    QTEST(oBar.findChild<QLabel*>(QStringLiteral("WallPlayBackSpeed"))->text(), "label");
}

// Showing a speed is no request for it: the slider and label move, nothing
// goes out; a code outside the table leaves the slider.
void tst_WallCtrlWindow::setSpeedShowsWithoutARequest()
{
    WallCtrlWindow oBar;
    QSlider* pSlider = oBar.findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
    QLabel* pLabel = oBar.findChild<QLabel*>(QStringLiteral("WallPlayBackSpeed"));
    QSignalSpy oSpeed(&oBar, &WallCtrlWindow::speed_play);
    oBar.SetSpeed(PBSPEED_FF_4);
    // Position 13 is the one that sends code 202 in speedSteps_data(), so showing a speed and
    // choosing it use the same table in both directions.
    QCOMPARE(pSlider->value(), 13);
    QCOMPARE(pLabel->text(), QStringLiteral("4x"));
    oBar.SetSpeed(PBSPEED_F_8);     // 8x forward of the slow range: not on the slider
    oBar.SetSpeed(PBSPEED_NONE);
    // Neither code has a position, so slider and label both keep the 4x from before and still
    // agree with each other.
    QCOMPARE(pSlider->value(), 13);
    QCOMPARE(pLabel->text(), QStringLiteral("4x"));
    QCOMPARE(oSpeed.count(), 0);
}

// ---- window buttons -----------------------------------------------------------------

void tst_WallCtrlWindow::wndCtrl_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("roaming");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<int>("sceneMode");
    // One digit per button in the order given, 1 for shown: "111100" shows top, bottom, lock and
    // close and hides full screen and audio. In these rows roaming decides the first four and full
    // the fifth, while audio needs full, audio and scene mode 1 together.
    QTest::addColumn<QString>("shown");     // top bottom lock close full audio

    QTest::newRow("full, audio, operation") << true << false << true << 1 << "000011";
    QTest::newRow("full, audio, alarm editor") << true << false << true << 2 << "000010";
    QTest::newRow("roaming only") << false << true << true << 1 << "111100";
    QTest::newRow("all, no audio") << true << true << false << 1 << "111110";
    QTest::newRow("none") << false << false << false << 0 << "000000";
    QTest::newRow("audio without full") << false << true << true << 1 << "111100";
}

void tst_WallCtrlWindow::wndCtrl()
{
    QFETCH(bool, full);
    QFETCH(bool, roaming);
    QFETCH(bool, audio);
    QFETCH(int, sceneMode);
    WallCtrlWindow oBar;
    oBar.SetWndCtrl(full, roaming, audio, sceneMode);
    QPushButton* pClose = nullptr;
    for (QPushButton* pBtn : oBar.findChildren<QPushButton*>(QStringLiteral("WallbtnPlayback"))) {
        // The close button has no object name of its own, so its text tells it from the other
        // three.
        if (pBtn->text() == QLatin1String("Close Window"))
            pClose = pBtn;
    }
    QVERIFY(pClose);
    QString strShown;
    for (QWidget* pBtn : {static_cast<QWidget*>(Btn(oBar, "WallBtnTop")), static_cast<QWidget*>(Btn(oBar, "WallBtnBottom")),
                          static_cast<QWidget*>(Btn(oBar, "WallBtnLock")), static_cast<QWidget*>(pClose),
                          static_cast<QWidget*>(Btn(oBar, "WallFullScreen")), static_cast<QWidget*>(Btn(oBar, "WallBtnAudio"))})
        strShown += pBtn->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    QTEST(strShown, "shown");
    QCOMPARE(oBar.GetSceneMode(), sceneMode);
    // The panel may hide or show the audio button on its own.
    oBar.SetAudioVisible(false);
    QVERIFY(Btn(oBar, "WallBtnAudio")->isHidden());
    // Holds in every row, also in "none" where SetWndCtrl() had hidden the button: the last call
    // decides, without looking at the earlier flags.
    oBar.SetAudioVisible(true);
    QVERIFY(!Btn(oBar, "WallBtnAudio")->isHidden());
}

// ---- step list ----------------------------------------------------------------------

void tst_WallCtrlWindow::stepListShowsWhatTheSubWindowShows()
{
    WallCtrlWindow oBar;
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    // A live sub-window is listed as a single step, its own camera.
    QCOMPARE(oBar.GetStepList()->Items().size(), 1);
    QCOMPARE(oBar.GetStepList()->Items().first().lChnId, DemoCamera(1));

    // The sequence's own steps, by the sequence the binding names.
    BindTour(PATROL_STATE_PLAYING);
    oBar.SetCurPane(Pane(kSeqWnd, 0));
    CPatrolBean oTour;
    QCOMPARE(CServiceManager::GetInstance()->PatrolGetElement(kTour, oTour), 0);
    // Window 2 carries id 7, but the steps must be those of sequence 1, so the bar has to go
    // through the binding; using 7 as the sequence would not give this list.
    QCOMPARE(oBar.GetStepList()->Items().size(), int(oTour.vecRes.size()));
    QCOMPARE(oBar.GetStepList()->Items().first().lChnId, oTour.vecRes.front().lChnId);

    // A binding the canvas does not know: the id itself is taken as the sequence.
    Wnd(kSplitWnd)->GetWndBean().m_lSeqId = kTour + 1000;
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    // The sub-window still has its live record, yet the play type is 6: a sequence id on the
    // window comes before what the sub-window plays.
    QCOMPARE(oBar.GetPlayType(), 6);
    QVERIFY(oBar.GetStepList()->Items().isEmpty());
}

// Refreshing loads the sub-window's stream, preset and volume into the
// widgets; none of that goes back to the sub-window or the service.
void tst_WallCtrlWindow::loadingWritesNothingBack()
{
    WallCtrlWindow oBar;
    WallPane* pLive = Pane(kSplitWnd, 0);
    // Taken from the service before the bar sees the pane, to be compared as a whole afterwards,
    // so an altered stream, preset or volume would be noticed.
    const CVideoWallSceneSubWndInfo oBefore = ServiceSubWnd(kRoamingWall, kSplitWnd, 0);
    QSignalSpy oStream(oBar.GetStepList(), &PatrolList::change_stream);
    QSignalSpy oPreset(oBar.GetStepList(), &PatrolList::change_preset);
    QSignalSpy oVolume(&oBar, &WallCtrlWindow::set_SoundVolume);
    QSignalSpy oSound(&oBar, &WallCtrlWindow::set_Sound);
    QSignalSpy oSpeed(&oBar, &WallCtrlWindow::speed_play);
    // Going between a pane and no pane fills and empties the widgets repeatedly, so their values
    // change in later rounds too, and a change signal that slipped out would be counted.
    for (int i = 0; i < 3; ++i) {
        oBar.SetCurPane(pLive);
        oBar.SetSpeed(PBSPEED_F_2);
        oBar.SetCurPane(nullptr);
    }
    // Counts cannot be negative, so a sum of 0 means that each of the five signals stayed silent.
    QCOMPARE(oStream.count() + oPreset.count() + oVolume.count() + oSound.count() + oSpeed.count(), 0);
    QVERIFY(ServiceSubWnd(kRoamingWall, kSplitWnd, 0) == oBefore);
    // A request running in the background would not show in the service's record yet, so the pane
    // is asked as well.
    QVERIFY(!pLive->IsTaskRunning());
}

void tst_WallCtrlWindow::streamChangeReplays()
{
    WallCtrlWindow oBar;
    oBar.SetPlaybackSupport(true);
    WallPane* pLive = Pane(kSplitWnd, 0);
    oBar.SetCurPane(pLive);
    const int nOld = ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nStream;
    // Always differs from the old stream: 1 becomes 0 and anything else becomes 1. An edit to the
    // same value could not show that it arrived.
    const int nNew = nOld == 1 ? 0 : 1;
    QAbstractItemModel* pModel = oBar.GetStepList()->Table()->model();
    const QModelIndex oStream = pModel->index(0, 3);
    QVERIFY(pModel->flags(oStream) & Qt::ItemIsEditable);
    // Writes through the model with the edit role, the way a cell editor does, so the whole path
    // from the list over the bar to the sub-window is covered. Column 3 is the stream.
    QVERIFY(pModel->setData(oStream, nNew, Qt::EditRole));
    // The service has the new stream only some time after the edit, so it is polled for up to 10
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nStream, nNew, 10000);
    // The replay changes the stream alone; camera and live mode must come out as they went in.
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).lChnId, DemoCamera(1));
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nPlayType, int(WALL_PLAY_LIVE));

    // A null item is ignored.
    oBar.OnChangeStream(nullptr, nOld);
    // Waits a moment before looking, because an unwanted change would arrive late as well. The
    // ignored call carried the old stream, so its effect would be visible.
    test_wait::StaysStill(50);
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nStream, nNew);
}

void tst_WallCtrlWindow::presetMovesTheCamera()
{
    WallCtrlWindow oBar;
    WallPane* pLive = Pane(kSplitWnd, 0);
    oBar.SetCurPane(pLive);
    std::list<CResourceBean> lstPreset;
    QCOMPARE(CServiceManager::GetInstance()->PtzGetPresetList(DemoCamera(1), lstPreset), 0);
    QVERIFY(!lstPreset.empty());
    const int nPreset = int(lstPreset.back().lId);
    // The signal is raised on the list's behalf, with the pane as the item. The record is checked
    // straight after, so the bar has to handle it before emit returns.
    emit oBar.GetStepList()->change_preset(pLive, DemoCamera(1), nPreset);
    QCOMPARE(pLive->GetSubWndInfo().nPreset, nPreset);

    oBar.OnChangePreset(nullptr, DemoCamera(1), 1);
    QCOMPARE(pLive->GetSubWndInfo().nPreset, nPreset);
}

void tst_WallCtrlWindow::clearStopsAndUnbinds()
{
    WallCtrlWindow oBar;
    WallPane* pLive = Pane(kSplitWnd, 0);
    oBar.SetCurPane(pLive);
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nPlayType, int(WALL_PLAY_LIVE));
    // A null item touches nothing.
    oBar.OnDeleteAll(nullptr);
    QCOMPARE(ServiceSubWnd(kRoamingWall, kSplitWnd, 0).nPlayType, int(WALL_PLAY_LIVE));

    // The list reports that it was cleared, with the sub-window it was given.
    emit oBar.GetStepList()->delete_all(pLive);
    // Read from the service with no waiting, so the stop and the removal of the channel must both
    // be complete when the signal returns.
    const CVideoWallSceneSubWndInfo oAfter = ServiceSubWnd(kRoamingWall, kSplitWnd, 0);
    QCOMPARE(oAfter.nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(oAfter.lChnId, CHN_ID(0));
    QCOMPARE(pLive->GetSubWndInfo().lChnId, CHN_ID(0));
    // Rights belong to the channel, so they go to 0 with it; otherwise the bar could keep enabling
    // buttons for an empty sub-window.
    QCOMPARE(pLive->GetChnRights(), 0);
}

// ---- pop-ups ------------------------------------------------------------------------

void tst_WallCtrlWindow::volumePopup_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("opens");

    QTest::newRow("audio output bound") << "bound" << true;
    // A muted output still opens the pop-up, as it is the place to turn the sound on again. What
    // counts is that a port is bound.
    QTest::newRow("muted output") << "muted" << true;
    QTest::newRow("no audio output") << "none" << false;
    QTest::newRow("window runs a sequence") << "sequence" << false;
    QTest::newRow("audio button disabled") << "disabled" << false;
}

void tst_WallCtrlWindow::volumePopup()
{
    QFETCH(QString, scenario);
    QFETCH(bool, opens);
    WallCtrlWindow oBar;
    oBar.resize(816, 161);
    oBar.show();
    // The bar has to be on screen, since the position checks further down compare global
    // coordinates.
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    CAudioOutInfo oAudio;
    // Channel 0 means no output is bound, while volume and mute are filled in all the same, so
    // only the channel can keep the pop-up shut.
    oAudio.lChnId = scenario == "none" ? 0 : kPortA;
    oAudio.nVolume = 35;
    oAudio.nMute = scenario == "muted" ? 1 : 0;
    WallPane* pPane = Pane(kSplitWnd, 0);
    SetRecord(pPane, 2, DemoCamera(1), oAudio);
    oBar.SetCurPane(pPane);
    if (scenario == "sequence") {
        // Still the audio record of the live sub-window, but the selected
        // window now runs a sequence.
        Wnd(kSplitWnd)->GetWndBean().m_lSeqId = kBindId;
        // The window's id was changed behind the bar's back, so the pane is handed over again to
        // make the bar read it.
        oBar.SetCurPane(pPane);
    }
    // Done after SetCurPane(), which enables the button for a live sub-window and would undo it.
    if (scenario == "disabled")
        Btn(oBar, "WallBtnAudio")->setEnabled(false);

    // The pop-up is made when the pointer first comes onto the button.
    QVERIFY(!oBar.findChild<WallAudioVolume*>());
    QEvent oEnter(QEvent::Enter);
    // sendEvent() delivers at once and needs no real pointer, so the outcome can be read on the
    // next line.
    QCoreApplication::sendEvent(Btn(oBar, "WallBtnAudio"), &oEnter);
    WallAudioVolume* pPop = oBar.GetAudioPop();
    QCOMPARE(oBar.findChildren<WallAudioVolume*>().size(), 1);
    QCOMPARE(!pPop->isHidden(), opens);
    if (!opens)
        return;
    QSlider* pSlider = pPop->findChild<QSlider*>(QStringLiteral("hsliderPublic"));
    QCOMPARE(pSlider->value(), 35);
    QPushButton* pSpeaker = pPop->findChild<QPushButton*>(QStringLiteral("Speaker"));
    // The button is checked while sound is on, the reverse of nMute.
    QCOMPARE(pSpeaker->isChecked(), scenario != "muted");
    // Just above the button, centred on it.
    QPushButton* pAudio = Btn(oBar, "WallBtnAudio");
    const QPoint oBtn = pAudio->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: for a button that
    // starts at y 500 the pop-up's last row is 499 and the two touch.
    QCOMPARE(pPop->geometry().bottom() + 1, oBtn.y());
    // With a button at x 200 that is 30 wide and a pop-up 100 wide, the pop-up starts at 200 + 15
    // - 50 = 165.
    QCOMPARE(pPop->x(), oBtn.x() + pAudio->width() / 2 - pPop->width() / 2);
    // Hiding the bar hides it.
    oBar.hide();
    // The pop-up must not stay on screen without the bar it belongs to; the layout pop-up behaves
    // differently, see layoutPopup().
    QVERIFY(pPop->isHidden());
}

void tst_WallCtrlWindow::layoutPopup()
{
    WallCtrlWindow oBar;
    oBar.resize(816, 161);
    oBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oBar));
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    PlayCtrlLayout* pPop = oBar.GetLayoutPop();
    QPushButton* pMore = Btn(oBar, "WallScreenLayout");
    QVERIFY(pMore->isEnabled());
    oBar.on_btnLayout_clicked();
    QVERIFY(pPop->isVisible());
    // Its bottom ends 5 pixels above the button.
    const QPoint oBtn = oBar.mapToGlobal(pMore->pos());
    QCOMPARE(pPop->x(), oBtn.x());
    // For a button at y 500 and a pop-up 120 high, the pop-up starts at 375: it covers 375 to 494
    // and leaves five free rows.
    QCOMPARE(pPop->y() + pPop->height() + 5, oBtn.y());

    // A layout picked in it reaches the panel.
    QSignalSpy oLayout(&oBar, &WallCtrlWindow::set_layout);
    const QList<int> lstShown = pPop->GetShownLayouts();
    QVERIFY(!lstShown.isEmpty());
    // Which layouts are shown depends on what the window allows, so the last one offered is picked
    // and the signal is compared with it, not with a fixed layout.
    pPop->GetLayoutButton(lstShown.last())->click();
    QCOMPARE(oLayout.count(), 1);
    QCOMPARE(int(oLayout.at(0).at(0).value<VIDEO_LAYOUT_E>()), lstShown.last());
    // Picking a layout also closes the pop-up, so the next call of the slot opens it again.
    QVERIFY(pPop->isHidden());

    // A second click closes it; hiding the bar leaves it alone.
    oBar.on_btnLayout_clicked();
    QVERIFY(pPop->isVisible());
    oBar.on_btnLayout_clicked();
    QVERIFY(pPop->isHidden());
    oBar.on_btnLayout_clicked();
    oBar.hide();
    QVERIFY(pPop->isVisible());
    // Hiding the bar did not close it, so the test does.
    pPop->hide();
}

// Buttons and the timeline reach the panel as the bar's signals.
void tst_WallCtrlWindow::relayedSignals()
{
    WallCtrlWindow oBar;
    // A live sub-window enables the stop and audio buttons clicked below; on a disabled button
    // click() sends nothing.
    oBar.SetCurPane(Pane(kSplitWnd, 0));
    QSignalSpy oTop(&oBar, &WallCtrlWindow::set_top);
    QSignalSpy oBottom(&oBar, &WallCtrlWindow::set_bottom);
    QSignalSpy oLock(&oBar, &WallCtrlWindow::set_lock);
    QSignalSpy oStop(&oBar, &WallCtrlWindow::stop_play);
    QSignalSpy oMax(&oBar, &WallCtrlWindow::maximize);
    QSignalSpy oAudio(&oBar, &WallCtrlWindow::sig_Audio);
    QSignalSpy oSearch(&oBar, &WallCtrlWindow::play_back);
    QSignalSpy oSlider(&oBar, &WallCtrlWindow::onlin_changeslider);
    QSignalSpy oRecord(&oBar, &WallCtrlWindow::play_record);
    QSignalSpy oTime(&oBar, &WallCtrlWindow::get_play_time);
    QSignalSpy oVolume(&oBar, &WallCtrlWindow::set_SoundVolume);
    QSignalSpy oSound(&oBar, &WallCtrlWindow::set_Sound);
    Btn(oBar, "WallBtnTop")->click();
    Btn(oBar, "WallBtnBottom")->click();
    Btn(oBar, "WallBtnStop")->click();
    Btn(oBar, "WallBtnAudio")->click();
    QPushButton* pLock = Btn(oBar, "WallBtnLock");
    // Lock and, at the end, full screen are tested only where the bar has enabled them, because a
    // disabled button would leave the count at 0.
    if (pLock->isEnabled()) {
        pLock->click();
        QCOMPARE(oLock.count(), 1);
        // The tip names the next action, so after a click that checked the button it reads
        // "Unlock".
        QCOMPARE(pLock->toolTip(), pLock->isChecked() ? QStringLiteral("Unlock") : QStringLiteral("Lock"));
    }
    // These are called on the timeline itself, so just the way from it through the bar is tested
    // and not the controls inside it.
    oBar.GetTimeline()->click_search();
    oBar.GetTimeline()->time_changeslider(true);
    oBar.GetTimeline()->playRecord(1234, RECORD_SRC_DEVICE);
    oBar.GetTimeline()->get_play_time();
    // Unlike a refresh, a value set on the pop-up has to go out: 44 arrives as set_SoundVolume and
    // false as set_Sound, once each.
    oBar.GetAudioPop()->setsldSpeakerValue(44);
    oBar.GetAudioPop()->setSpeaker(false);
    QCOMPARE(oTop.count(), 1);
    QCOMPARE(oBottom.count(), 1);
    QCOMPARE(oStop.count(), 1);
    QCOMPARE(oAudio.count(), 1);
    QCOMPARE(oSearch.count(), 1);
    QCOMPARE(oSlider.count(), 1);
    QCOMPARE(oSlider.at(0).at(0).toBool(), true);
    QCOMPARE(oRecord.count(), 1);
    QCOMPARE(oRecord.at(0).at(0).value<N_TIME_T>(), N_TIME_T(1234));
    QCOMPARE(oTime.count(), 1);
    QCOMPARE(oVolume.count(), 1);
    QCOMPARE(oVolume.at(0).at(0).toInt(), 44);
    QCOMPARE(oSound.count(), 1);
    QCOMPARE(oSound.at(0).at(0).toBool(), false);
    if (Btn(oBar, "WallFullScreen")->isEnabled()) {
        Btn(oBar, "WallFullScreen")->click();
        QCOMPARE(oMax.count(), 1);
    }
}

QTEST_MAIN(tst_WallCtrlWindow)
#include "tst_wall_ctrlwindow.moc"
