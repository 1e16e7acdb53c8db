// The pane's state record: control-bar buttons per state, overlay
// indicators, capability flags and the composed menu; and the pane's actions.

#include "video/action_manager.h"
#include "video/video_playctrl.h"
#include "video/video_playmanualstatus.h"
#include "video/video_playstatus.h"
#include "video/video_playstatusbean.h"

#include "video_svc_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <initializer_list>

namespace {

int Caps(std::initializer_list<int> bits)
{
    // Each number is a bit position, not a mask: {5, 6} gives 32 + 64 = 96. A position listed
    // twice changes nothing, and an empty list gives 0.
    int n = 0;
    for (int b : bits)
        n |= 1 << b;
    return n;
}

// Every capability bit the pane reads, without the fisheye bit 0.
const int kAllCaps = Caps({2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});

// One pane's bar, overlays and state record.
struct Pane
{
    // Must stay the first member, since the three widgets below take its address as their parent.
    // The bean comes last because it is built from their pointers, and so it is destroyed before
    // the frame.
    QWidget frame;
    VideoPlayCtrl* bar = new VideoPlayCtrl(nullptr, true, &frame);
    video_playmanualstatus* manual = new video_playmanualstatus(&frame);
    VideoPlayStatus* status = new VideoPlayStatus(manual, &frame);
    VideoPlayStatusBean bean{bar, status, manual};

    // Two refreshes as the pane makes them: status first, capability second.
    void Refresh(const CPlayStatusBean& st, int nCaps, bool bLive, int nScreen)
    {
        // A button can depend on both calls: whether Play shows follows from the play type and
        // from the screen, which arrives with the capabilities. In the first round UpdateStatus
        // still works with the screen of the previous refresh, or -1 on a new bean; the second
        // round sees both new values.
        for (int i = 0; i < 2; ++i) {
            bean.UpdateStatus(st, bLive);
            bean.UpdateCapability(nCaps, bLive, nScreen);
        }
    }

    QString Shown() const
    {
        // The table fixes the order of the names in the expected strings. isHidden() is used, so
        // the result does not need the frame to be on screen.
        const QPair<QPushButton*, const char*> buttons[] = {
            {bar->btnPlay, "Play"},         {bar->btnSnap, "Snap"},        {bar->btnRec, "Rec"},
            {bar->btnFisheye, "Fisheye"},   {bar->btnPtz, "Ptz"},          {bar->btnZoom, "Zoom"},
            {bar->btnCut, "Cut"},           {bar->btnSound, "Sound"},      {bar->btnIntercom, "Intercom"},
            {bar->btnPlayBack, "PlayBack"}, {bar->btnStop, "Stop"},        {bar->btnAlarmOut, "AlarmOut"},
            {bar->btnImageEnhance, "ImageEnhance"}, {bar->btn5ePTZ, "Tracking"}, {bar->btnLinkBall, "LinkBall"}};
        QStringList lst;
        for (const auto& b : buttons) {
            if (!b.first->isHidden())
                lst << QLatin1String(b.second);
        }
        return lst.join(QLatin1Char(','));
    }
};

// Builds the smallest record a test needs. Fields not set here keep the defaults of
// CPlayStatusBean; tests add pause, recording or channel to the returned copy.
CPlayStatusBean Status(int nType, int nArea = VIDEOAREA_NORMAL)
{
    CPlayStatusBean st;
    st.nPlayType = nType;
    // Derived from the type, so a record cannot claim to play while its type is PLAYTYPE_NONE.
    st.bPlaying = nType != PLAYTYPE_NONE;
    st.nVideoAreaStatus = nArea;
    return st;
}

// The menu as text: "-" for a separator, "*" after a checked entry, a
// submenu's entries in brackets.
QString DumpMenu(const QMenu* pMenu)
{
    QStringList lst;
    for (QAction* p : pMenu->actions()) {
        // A separator is written as "-" and skips the rest, as it has neither a text of interest
        // nor a submenu.
        if (p->isSeparator()) {
            lst << QStringLiteral("-");
            continue;
        }
        QString str = p->text();
        if (p->isChecked())
            str += QLatin1Char('*');
        // Goes one level deep, which is enough for the ratio, linkage and stream submenus. A
        // checked Scale beside Stretch gives "Display Ratio[Scale*,Stretch]"; a submenu without
        // entries still gives "[]".
        if (p->menu()) {
            QStringList sub;
            for (QAction* s : p->menu()->actions())
                sub << s->text() + (s->isChecked() ? QStringLiteral("*") : QString());
            str += QLatin1Char('[') + sub.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        lst << str;
    }
    return lst.join(QLatin1Char(';'));
}

} // namespace

// Most tests feed a fresh Pane with a play status and a capability mask through Refresh, then read
// the result from the buttons, overlays, flags or menu. Numbers in the data rows are raw play
// types and screens: type 2 serves the live rows, 3 the local file, 4 recordings and instant
// playback, 5 speed control. The demo site is shared by the whole run and supplies the channel
// that the menu tests need, so a test that changes a device there has to put it back.
class TestVideoPlayStatusBean : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void constructorState();
    void buttonMatrix_data();
    void buttonMatrix();
    void playButtons_data();
    void playButtons();
    void setters_data();
    void setters();
    void guardedSetters_data();
    void guardedSetters();
    void statusOverlays();
    void linkType_data();
    void linkType();
    void capabilityFlags_data();
    void capabilityFlags();
    void fullFeatureFlagStays();
    void screenSets_data();
    void screenSets();
    void menu_data();
    void menu();
    void streamMenuFollowsChannel();
    void centralRecordingByDevice();
    void actions();

private:
    video_test::DemoSite m_oSite;
    CHN_ID m_lNvrChn = -1;      // a camera of the recorder 101
    CHN_ID m_lEncoderChn = -1;  // a camera of a device that is no recorder or camera
};

// Qt Test runs this once before the other tests and skips them if a check fails here, so they can
// rely on a started site and a valid m_lNvrChn.
void TestVideoPlayStatusBean::initTestCase()
{
    QVERIFY(m_oSite.Start());
    m_lNvrChn = video_test::DemoSite::FirstCamera().lChnId;
    QVERIFY(m_lNvrChn != -1);
}

// Runs once after the last test, so the site stays up for the whole run.
void TestVideoPlayStatusBean::cleanupTestCase()
{
    svc_test::ClearFailures();
    m_oSite.Stop();
}

// Pins the state before the first update. Sound, Intercom and ImageEnhance are already hidden,
// while buttons such as Play, Stop and Fisheye still show although no capability has been
// reported; the first refresh sorts them out.
void TestVideoPlayStatusBean::constructorState()
{
    Pane pane;
    QCOMPARE(pane.Shown(),
             QStringLiteral("Play,Snap,Rec,Fisheye,Ptz,Zoom,Cut,PlayBack,Stop,AlarmOut,Tracking,LinkBall"));
    QVERIFY(!pane.bar->btnRec->isChecked());
    QCOMPARE(pane.bar->btnRec->toolTip(), QStringLiteral("Start Local Recording"));
    QVERIFY(!pane.bar->btnCut->isChecked());
    QCOMPARE(pane.bar->btnCut->toolTip(), QStringLiteral("Start Clipping"));
    QVERIFY(!pane.status->IsRecording());
    QVERIFY(!pane.status->IsIntercom());
    QVERIFY(pane.bean.IsIdle());
    QVERIFY(!pane.bean.IsPlaying());
    // -1 stands for no screen given yet. The screenSets row for -1 expects it to belong to none of
    // the screen sets.
    QCOMPARE(pane.bean.GetScreen(), -1);
    for (int i = 0; i < PaneCapFlags::COUNT; ++i)
        QVERIFY2(!(*pane.bean.GetCapFlags())[i], qPrintable(QString::number(i)));
}

// Which buttons show depends on five inputs at once: capability mask, live or playback pane,
// screen, play type and video area. Neighbouring rows mostly differ in one or two of them, so a
// failing row points to the input whose handling changed.
void TestVideoPlayStatusBean::buttonMatrix_data()
{
    QTest::addColumn<int>("caps");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("shown");

    QTest::newRow("live camera, live page")
        << kAllCaps << true << 0 << 2 << 0
        << "Snap,Rec,Ptz,Zoom,Cut,Sound,Intercom,PlayBack,AlarmOut,ImageEnhance,Tracking,LinkBall";
    // Type 5 brings Play but not Stop. The pane is not live, so Intercom, AlarmOut and
    // ImageEnhance are gone although their bits are set in the mask.
    QTest::newRow("playback page, speed control")
        << kAllCaps << false << 1 << 5 << 0 << "Play,Snap,Rec,Ptz,Zoom,Cut,Sound,PlayBack,Tracking,LinkBall";
    // The same live pane and mask as in the first row, but with type 4: Play and Stop appear, Rec
    // and Cut disappear.
    QTest::newRow("instant playback in a live pane")
        << kAllCaps << true << 0 << 4 << 0
        << "Play,Snap,Ptz,Zoom,Sound,Intercom,PlayBack,Stop,AlarmOut,ImageEnhance,Tracking,LinkBall";
    // Type 4 again, now on the playback page, where the pane has no Play button of its own and Rec
    // and Cut are back.
    QTest::newRow("recordings on the playback page")
        << kAllCaps << false << 1 << 4 << 0 << "Snap,Rec,Ptz,Zoom,Cut,Sound,PlayBack,Tracking,LinkBall";
    QTest::newRow("recordings in the map dialog")
        << kAllCaps << false << 11 << 4 << 0 << "Snap,Rec,Ptz,Zoom,Cut,Sound,PlayBack,Tracking,LinkBall";
    // Screen 15 differs from the playback page in three buttons: Play is added, Ptz and Cut are
    // removed.
    QTest::newRow("recordings in the pane dialog")
        << kAllCaps << false << 15 << 4 << 0 << "Play,Snap,Rec,Zoom,Sound,PlayBack,Tracking,LinkBall";
    // Bits 12 and 15 are taken out of the mask, which accounts for PlayBack and Tracking. Ptz and
    // Cut are missing because of the screen, as their bits are still set.
    QTest::newRow("audio page") << (kAllCaps & ~Caps({12, 15})) << true << 6 << 2 << 0
                                << "Snap,Rec,Zoom,Sound,Intercom,AlarmOut,ImageEnhance,LinkBall";
    // Screen 13 is not a full-feature screen but does belong to the PTZ screens, so bit 7 alone is
    // enough for the button.
    QTest::newRow("wall preview, PTZ camera") << Caps({7}) << true << 13 << 2 << 0 << "Ptz";
    // Bit 0 wins over bit 7: a fisheye camera gets the Fisheye button in place of Ptz.
    QTest::newRow("fisheye with PTZ bit") << Caps({0, 7}) << true << 0 << 2 << 0 << "Fisheye";
    QTest::newRow("fisheye adjusting hides zoom") << Caps({0, 2}) << true << 0 << 2 << int(VIDEOAREA_FISHEYE)
                                                  << "Fisheye";
    QTest::newRow("no capabilities") << 0 << true << 0 << 2 << 0 << "";
    // Bits without a button must have no effect, however they are combined.
    QTest::newRow("unused bits") << Caps({1, 3, 4, 17, 20}) << true << 0 << 2 << 0 << "";
}

void TestVideoPlayStatusBean::buttonMatrix()
{
    QFETCH(int, caps);
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(int, type);
    QFETCH(int, area);
    QFETCH(QString, shown);

    // A new Pane per row, because flags and buttons left by an earlier refresh could change the
    // result.
    Pane pane;
    pane.Refresh(Status(type, area), caps, live, screen);
    QCOMPARE(pane.Shown(), shown);
}

// Type 4 in a live pane is instant playback and the one case with a Stop button. In a playback
// pane type 4 shows Play on screens 14 and 15 but not on 1 and 11, while type 5 shows it on screen
// 1.
void TestVideoPlayStatusBean::playButtons_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("instant");

    QTest::newRow("instant playback") << true << 4 << 0 << false << true << true << true;
    QTest::newRow("instant playback paused") << true << 4 << 0 << true << true << true << true;
    QTest::newRow("speed control") << false << 5 << 1 << false << true << false << false;
    QTest::newRow("speed control paused") << false << 5 << 1 << true << true << false << false;
    QTest::newRow("recordings, playback page") << false << 4 << 1 << false << false << false << false;
    QTest::newRow("recordings, map dialog") << false << 4 << 11 << false << false << false << false;
    QTest::newRow("recordings, wall preview") << false << 4 << 14 << false << true << false << false;
    QTest::newRow("recordings, pane dialog") << false << 4 << 15 << true << true << false << false;
    QTest::newRow("live") << true << 2 << 0 << false << false << false << false;
    QTest::newRow("idle") << true << 0 << 0 << false << false << false << false;
}

void TestVideoPlayStatusBean::playButtons()
{
    QFETCH(bool, live);
    QFETCH(int, type);
    QFETCH(int, screen);
    QFETCH(bool, paused);
    QFETCH(bool, play);
    QFETCH(bool, stop);
    QFETCH(bool, instant);

    Pane pane;
    // The reverse of the order in Refresh. The screen has to be known before UpdateStatus decides
    // about Play, so with this order a single pass is enough.
    pane.bean.UpdateCapability(0, live, screen);
    CPlayStatusBean st = Status(type);
    st.bPause = paused;
    pane.bean.UpdateStatus(st, live);
    QCOMPARE(!pane.bar->btnPlay->isHidden(), play);
    QCOMPARE(!pane.bar->btnStop->isHidden(), stop);
    QCOMPARE(pane.status->IsInstant(), instant);
    QCOMPARE(pane.status->IsPaused(), paused);
    // Tool tip and check state are compared only where the button shows. Checked means running: an
    // unpaused pane has a checked button with the tip "Pause", a paused one an unchecked button
    // with the tip "Play".
    if (play) {
        // The tool tip names what a click does.
        QCOMPARE(pane.bar->btnPlay->isChecked(), !paused);
        QCOMPARE(pane.bar->btnPlay->toolTip(), paused ? QStringLiteral("Play") : QStringLiteral("Pause"));
    }
}

// The tip names what the next click does, so the on rows carry the words for switching off, for
// example "Stop Clipping" while clipping runs.
void TestVideoPlayStatusBean::setters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("recording on") << "rec" << true << "Stop Local Recording";
    QTest::newRow("recording off") << "rec" << false << "Start Local Recording";
    QTest::newRow("zoom on") << "zoom" << true << "Disable Digital Zoom";
    QTest::newRow("zoom off") << "zoom" << false << "Enable Digital Zoom";
    QTest::newRow("tracking on") << "tracking" << true << "Disable Tracking Mode";
    QTest::newRow("tracking off") << "tracking" << false << "Enable Tracking Mode";
    QTest::newRow("clipping on") << "cut" << true << "Stop Clipping";
    QTest::newRow("clipping off") << "cut" << false << "Start Clipping";
    QTest::newRow("sound on") << "sound" << true << "Turn Audio Off";
    QTest::newRow("sound off") << "sound" << false << "Turn Audio On";
    QTest::newRow("intercom on") << "intercom" << true << "Stop Two-way Audio";
    QTest::newRow("intercom off") << "intercom" << false << "Start Two-way Audio";
}

void TestVideoPlayStatusBean::setters()
{
    QFETCH(QString, setter);
    QFETCH(bool, on);
    QFETCH(QString, toolTip);

    Pane pane;
    // A live pane on screen 0 with the full mask, so that the capability checks in the sound,
    // intercom and tracking setters let the change through.
    pane.Refresh(Status(PLAYTYPE_LIVE), kAllCaps, true, 0);
    // Start from the opposite state so that every row changes something.
    QPushButton* pButton = nullptr;
    auto apply = [&](bool b) {
        if (setter == QLatin1String("rec")) {
            pane.bean.SetLocalRecording(b);
            pButton = pane.bar->btnRec;
        } else if (setter == QLatin1String("zoom")) {
            // The call has to return false for both values here. A failing check leaves only the
            // lambda, before pButton is set; the null check after the two calls then stops the
            // test.
            QVERIFY(!pane.bean.SetDigitalZoom(b));
            pButton = pane.bar->btnZoom;
        } else if (setter == QLatin1String("tracking")) {
            pane.bean.SetTrackingMode(b);
            pButton = pane.bar->btn5ePTZ;
        } else if (setter == QLatin1String("cut")) {
            pane.bean.SetClipping(b);
            pButton = pane.bar->btnCut;
        } else if (setter == QLatin1String("sound")) {
            pane.bean.SetSound(b);
            pButton = pane.bar->btnSound;
        } else {
            pane.bean.SetIntercom(b);
            pButton = pane.bar->btnIntercom;
        }
    };
    // A setter that did nothing could pass a row whose value equals the initial state. Going
    // through the opposite value first rules that out.
    apply(!on);
    apply(on);
    QVERIFY(pButton);
    QVERIFY(!pButton->isHidden());
    QCOMPARE(pButton->isChecked(), on);
    QCOMPARE(pButton->toolTip(), toolTip);

    // The button alone is not enough: recording and intercom must also reach the stored state and
    // the status overlay, clipping the stored state.
    if (setter == QLatin1String("rec")) {
        QCOMPARE(pane.bean.IsLocalRecording(), on);
        QCOMPARE(pane.status->IsRecording(), on);
    } else if (setter == QLatin1String("cut")) {
        QCOMPARE(pane.bean.IsClipping(), on);
    } else if (setter == QLatin1String("intercom")) {
        QCOMPARE(pane.bean.GetPlayStatus().bIntercom != 0, on);
        QCOMPARE(pane.status->IsIntercom(), on);
    }
}

// The three setters that test a capability first: bit 9 for sound, 11 for intercom and 15 for
// tracking.
void TestVideoPlayStatusBean::guardedSetters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::newRow("sound") << "sound";
    QTest::newRow("intercom") << "intercom";
    QTest::newRow("tracking") << "tracking";
}

void TestVideoPlayStatusBean::guardedSetters()
{
    QFETCH(QString, setter);
    // A channel without the capability: the setter only hides its button.
    Pane pane;
    // Clears the three guarded bits and keeps the rest, so the setter can be stopped by nothing
    // but its own missing capability.
    pane.Refresh(Status(PLAYTYPE_LIVE), kAllCaps & ~Caps({9, 11, 15}), true, 0);
    QPushButton* pButton = setter == QLatin1String("sound")      ? pane.bar->btnSound
                           : setter == QLatin1String("intercom") ? pane.bar->btnIntercom
                                                                 : pane.bar->btn5ePTZ;
    // The refresh has hidden the button already. It is shown again and given a marker text, so
    // that the test can tell that the setter hides it and leaves the tool tip alone.
    pButton->show();
    pButton->setToolTip(QStringLiteral("before"));
    // Switched on directly at the overlay, past the bean, to see which setter turns it off again.
    pane.status->SetIntercom(true);
    if (setter == QLatin1String("sound"))
        pane.bean.SetSound(true);
    else if (setter == QLatin1String("intercom"))
        pane.bean.SetIntercom(true);
    else
        pane.bean.SetTrackingMode(true);
    QVERIFY(pButton->isHidden());
    QVERIFY(!pButton->isChecked());
    QCOMPARE(pButton->toolTip(), QStringLiteral("before"));
    // Only the intercom setter switches the overlay's indicator off.
    QCOMPARE(pane.status->IsIntercom(), setter != QLatin1String("intercom"));
    // Although the intercom row asked for true, the stored word stays 0: a refused request must
    // not be remembered.
    QCOMPARE(pane.bean.GetPlayStatus().bIntercom, 0);
}

void TestVideoPlayStatusBean::statusOverlays()
{
    Pane pane;
    // isVisible() is true only while the parent is visible too, so the frame has to be shown for
    // the check on the central recording overlay.
    pane.frame.show();
    CPlayStatusBean st = Status(PLAYTYPE_LIVE);
    st.bLocalRecord = 1;
    st.bManualRecord = 1;
    st.bPause = 1;
    st.bIntercom = 1;
    pane.Refresh(st, kAllCaps, true, 0);
    QVERIFY(pane.status->IsRecording());
    QVERIFY(pane.status->IsPaused());
    QVERIFY(pane.status->IsIntercom());
    QVERIFY(pane.manual->IsCentralRecording());
    QVERIFY(pane.manual->isVisible());
    QVERIFY(pane.bean.IsLocalRecording());
    QVERIFY(pane.bean.IsCentralRecording());
    // The record button reflects the recording through the capability update.
    QVERIFY(pane.bar->btnRec->isChecked());

    // The setter has to update the overlay and the stored word by itself, without a refresh.
    pane.bean.SetCentralRecording(false);
    QVERIFY(!pane.manual->IsCentralRecording());
    QVERIFY(pane.manual->isHidden());
    QVERIFY(!pane.bean.IsCentralRecording());

    // A fresh record has the recording, pause and intercom words at their defaults. The refresh
    // must clear the indicators and not merely add new ones.
    pane.Refresh(Status(PLAYTYPE_LIVE), kAllCaps, true, 0);
    QVERIFY(!pane.status->IsRecording());
    QVERIFY(!pane.status->IsPaused());
    QVERIFY(!pane.status->IsIntercom());
}

// The video area selects the tool tip of the linkage button: 5, 6 and 7 have their own texts,
// other areas fall back to the automatic one. Area 9 is the one that also checks the tracking
// button.
void TestVideoPlayStatusBean::linkType_data()
{
    QTest::addColumn<bool>("capable");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("tracking");
    QTest::newRow("track") << true << 5 << "Track" << false;
    QTest::newRow("drag to zoom") << true << 6 << "Drag to Zoom" << false;
    QTest::newRow("link") << true << 7 << "Link" << false;
    // The blank at the end of "Auto-Track " belongs to the expected tool tip. The menu entry of
    // the same name has none.
    QTest::newRow("tracking mode") << true << 9 << "Auto-Track " << true;
    QTest::newRow("normal") << true << 0 << "Auto-Track " << false;
    // Area 5 would give "Track", but without bit 16 the linkage text stays at the fallback.
    QTest::newRow("no linkage") << false << 5 << "Auto-Track " << false;
}

void TestVideoPlayStatusBean::linkType()
{
    QFETCH(bool, capable);
    QFETCH(int, area);
    QFETCH(QString, toolTip);
    QFETCH(bool, tracking);
    Pane pane;
    // Emptied first, so that the compared text can only have been set by the refresh.
    pane.bar->btnLinkBall->setToolTip(QString());
    pane.Refresh(Status(PLAYTYPE_LIVE, area), capable ? kAllCaps : (kAllCaps & ~Caps({16})), true, 0);
    QCOMPARE(pane.bar->btnLinkBall->toolTip(), toolTip);
    QCOMPARE(pane.bar->btn5ePTZ->isChecked(), tracking);
    // Bit 15 stays in both masks, so the tracking button shows even without linkage.
    QVERIFY(!pane.bar->btn5ePTZ->isHidden());
}

// Lists the flags expected to be set; the test treats the others as expected to be clear. The
// flags feed the composed menu, while the buttons have rules of their own, so the two can differ
// for the same input.
void TestVideoPlayStatusBean::capabilityFlags_data()
{
    QTest::addColumn<int>("caps");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("set");

    using F = PaneCapFlags;
    // With the full mask on a live page FISHEYE is the flag to be missing, since bit 0 is not part
    // of kAllCaps.
    QTest::newRow("all, live page") << kAllCaps << true << 2 << 0
                                    << QList<int>{F::PTZ, F::DIGITAL_ZOOM, F::SNAPSHOT, F::LOCAL_RECORD, F::CLIP,
                                                  F::INTERCOM_ENTRY, F::ALARM_OUT, F::SOUND, F::INTERCOM,
                                                  F::INSTANT_PLAYBACK, F::CENTRAL_RECORD, F::VIDEO_SETTINGS,
                                                  F::FULL_FEATURE, F::TRACKING, F::LINK_BALL};
    // Instant playback takes LOCAL_RECORD, CLIP and CENTRAL_RECORD away from the live set,
    // although their bits are still in the mask.
    QTest::newRow("all, instant playback") << kAllCaps << true << 4 << 0
                                           << QList<int>{F::PTZ, F::DIGITAL_ZOOM, F::SNAPSHOT, F::INTERCOM_ENTRY,
                                                         F::ALARM_OUT, F::SOUND, F::INTERCOM, F::INSTANT_PLAYBACK,
                                                         F::VIDEO_SETTINGS, F::FULL_FEATURE, F::TRACKING,
                                                         F::LINK_BALL};
    // A playback pane keeps recording and clipping but loses what needs a live camera:
    // INTERCOM_ENTRY, INTERCOM, ALARM_OUT and VIDEO_SETTINGS.
    QTest::newRow("all, playback pane") << kAllCaps << false << 4 << 1
                                        << QList<int>{F::PTZ, F::DIGITAL_ZOOM, F::SNAPSHOT, F::LOCAL_RECORD, F::CLIP,
                                                      F::SOUND, F::INSTANT_PLAYBACK, F::CENTRAL_RECORD,
                                                      F::FULL_FEATURE, F::TRACKING, F::LINK_BALL};
    // CLIP and FULL_FEATURE drop out on screen 15. PTZ stays set here, though the Ptz button is
    // hidden on the same screen: the flag follows the capability, the button also the screen.
    QTest::newRow("all, pane dialog") << kAllCaps << false << 4 << 15
                                      << QList<int>{F::PTZ, F::DIGITAL_ZOOM, F::SNAPSHOT, F::LOCAL_RECORD, F::SOUND,
                                                    F::INSTANT_PLAYBACK, F::CENTRAL_RECORD, F::TRACKING,
                                                    F::LINK_BALL};
    // FULL_FEATURE comes from screen 0 and not from a capability bit. PTZ gives way to FISHEYE, as
    // it does for the buttons.
    QTest::newRow("fisheye with PTZ bit") << Caps({0, 7}) << true << 2 << 0
                                          << QList<int>{F::FISHEYE, F::FULL_FEATURE};
    QTest::newRow("nothing, audio page") << 0 << true << 2 << 6 << QList<int>{};
}

void TestVideoPlayStatusBean::capabilityFlags()
{
    QFETCH(int, caps);
    QFETCH(bool, live);
    QFETCH(int, type);
    QFETCH(int, screen);
    QFETCH(QList<int>, set);
    Pane pane;
    pane.Refresh(Status(type), caps, live, screen);
    const PaneCapFlags& flags = *pane.bean.GetCapFlags();
    // Walks through the whole range instead of the expected list, so a flag that is set by mistake
    // fails as well.
    for (int i = 0; i < PaneCapFlags::COUNT; ++i)
        QVERIFY2(flags[i] == set.contains(i), qPrintable(QStringLiteral("flag %1").arg(i)));
}

// Once set, FULL_FEATURE survives a move to a screen without full features, while
// IsFullFeatureScreen() follows the current screen. The menu goes by the flag: this pane still
// offers Snapshot All on screen 13, where a pane that started there does not.
void TestVideoPlayStatusBean::fullFeatureFlagStays()
{
    Pane pane;
    pane.Refresh(Status(PLAYTYPE_LIVE), kAllCaps, true, 0);
    QVERIFY((*pane.bean.GetCapFlags())[PaneCapFlags::FULL_FEATURE]);
    pane.Refresh(Status(PLAYTYPE_LIVE), kAllCaps, true, 13);
    QCOMPARE(pane.bean.GetScreen(), 13);
    QVERIFY(!pane.bean.IsFullFeatureScreen());
    QVERIFY((*pane.bean.GetCapFlags())[PaneCapFlags::FULL_FEATURE]);
    QMenu menu;
    ActionManager actions;
    pane.bean.ComposeMenu(&menu, &actions, true);
    QVERIFY(menu.actions().contains(actions.m_actSnapAll));
}

// Three overlapping sets of screens. Those in the loop belong to all of them, screen 13 only to
// the PTZ set, screen 15 only to the tracking set, and 6, 8, 14 and -1 to none.
void TestVideoPlayStatusBean::screenSets_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("ptz");
    for (int n : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12})
        QTest::addRow("screen %d", n) << n << true << true << true;
    QTest::newRow("wall preview live") << 13 << false << false << true;
    QTest::newRow("wall preview playback") << 14 << false << false << false;
    QTest::newRow("pane dialog") << 15 << false << true << false;
    QTest::newRow("audio page") << 6 << false << false << false;
    QTest::newRow("patrol editor") << 8 << false << false << false;
    QTest::newRow("single pane") << -1 << false << false << false;
}

void TestVideoPlayStatusBean::screenSets()
{
    QFETCH(int, screen);
    QFETCH(bool, full);
    QFETCH(bool, tracking);
    QFETCH(bool, ptz);
    Pane pane;
    // The mask is 0 on purpose: membership in a set depends on the screen alone.
    pane.bean.UpdateCapability(0, true, screen);
    QCOMPARE(pane.bean.IsFullFeatureScreen(), full);
    // The fisheye set has no column of its own, because it must equal the full-feature set.
    QCOMPARE(pane.bean.IsFisheyeScreen(), full);
    QCOMPARE(pane.bean.IsTrackingScreen(), tracking);
    QCOMPARE(pane.bean.IsPtzScreen(), ptz);
}

// Expected texts use the notation of DumpMenu. Entry order and separators are part of the
// contract, so moving an entry in the composition means changing the rows here.
void TestVideoPlayStatusBean::menu_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("caps");
    QTest::addColumn<int>("flags"); // 1 maximised, 2 full screen, 4 smart search, 8 clipping, 16 VCA, 32 adjusting
    QTest::addColumn<QString>("menu");

    // An idle pane on a screen without full features has nothing to offer, so the menu is empty
    // and has no stray separator.
    QTest::newRow("idle, audio page") << 0 << true << 6 << kAllCaps << 0 << "";
    QTest::newRow("idle, live page") << 0 << true << 0 << kAllCaps << 0
                                     << "Close All;-;Maximize;Full Screen;-;Client Configuration";
    // 3 is 1 | 2, so both window entries carry a check mark. The mask of 0 makes no difference to
    // an idle pane.
    QTest::newRow("idle, maximised in full screen")
        << 0 << true << 2 << 0 << 3 << "Close All;-;Maximize*;Full Screen*;-;Client Configuration";
    // The reference row for the live page; the live rows below can be read as this one with
    // entries taken out. Sub is checked because the test sets stream 1.
    QTest::newRow("live, everything")
        << 2 << true << 0 << kAllCaps << 0
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize;Full Screen;Digital Zoom;Tracking Mode;"
           "Box-Dome Linkage[Auto-Track*,Drag to Zoom,Link];Instant Playback;Two-way Audio;-;VCA Rule;"
           "Stream Type[Main,Sub*];Snapshot;Continuous Snapshot;Snapshot All;Local Recording;Central Recording;"
           "Alarm Output Control;PTZ Control;Video Settings;Start Clipping;Download;-;Camera Info;"
           "Client Configuration";
    // 1 | 8 | 16 checks Maximize and VCA Rule, while clipping shows in the wording "Stop Clipping"
    // and not in a check mark. The linkage submenu has the extra entry Track, which the rows with
    // the full mask do not have.
    QTest::newRow("live, VCA rules shown, clipping, maximised")
        << 2 << true << 0 << Caps({8, 16}) << (1 | 8 | 16)
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize*;Full Screen;"
           "Box-Dome Linkage[Auto-Track*,Track,Drag to Zoom,Link];-;VCA Rule*;Stream Type[Main,Sub*];"
           "Stop Clipping;Download;-;Camera Info;Client Configuration";
    // Bit 2 is set, yet Digital Zoom is missing while the fisheye view is being adjusted; Fisheye
    // Control takes its place.
    QTest::newRow("live, fisheye adjusting")
        << 2 << true << 0 << Caps({0, 2}) << 32
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize;Full Screen;Fisheye Control;-;VCA Rule;"
           "Stream Type[Main,Sub*];-;Camera Info;Client Configuration";
    // Screen 13 lacks the entries tied to full features, among them Close All, Maximize, Snapshot
    // All and Camera Info. The last group is therefore empty, but its separator remains.
    QTest::newRow("live, wall preview")
        << 2 << true << 13 << kAllCaps << 0
        << "Close;-;Display Ratio[Scale*,Stretch];Digital Zoom;Box-Dome Linkage[Auto-Track*,Drag to Zoom,Link];"
           "Two-way Audio;-;VCA Rule;Stream Type[Main,Sub*];Snapshot;Continuous Snapshot;Local Recording;"
           "Central Recording;Alarm Output Control;PTZ Control;Video Settings;-";
    // Stream Type, both recording entries, clipping and Download are gone against the live row, in
    // step with the flags that instant playback clears.
    QTest::newRow("instant playback in a live pane")
        << 4 << true << 0 << kAllCaps << 0
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize;Full Screen;Digital Zoom;Tracking Mode;"
           "Box-Dome Linkage[Auto-Track*,Drag to Zoom,Link];Instant Playback;Two-way Audio;-;VCA Rule;"
           "Snapshot;Continuous Snapshot;Snapshot All;Alarm Output Control;PTZ Control;Video Settings;-;"
           "Camera Info;Client Configuration";
    // Instant Playback is offered even without its capability bit while it is running, and here it
    // carries the check mark.
    QTest::newRow("instant playback without the instant bit")
        << 4 << true << 0 << Caps({5}) << 0
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize;Full Screen;Instant Playback*;-;VCA Rule;"
           "Snapshot;Continuous Snapshot;Snapshot All;-;Camera Info;Client Configuration";
    QTest::newRow("playback page")
        << 4 << false << 1 << kAllCaps << 0
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize;Full Screen;Digital Zoom;Tracking Mode;"
           "Box-Dome Linkage[Auto-Track*,Drag to Zoom,Link];Instant Playback;-;VCA Rule;Snapshot;"
           "Continuous Snapshot;Snapshot All;Local Recording;Central Recording;Start Clipping;Download;-;"
           "Camera Info;Client Configuration";
    // Smart search removes Display Ratio and Download. Start Clipping stays, although bit 8 brings
    // both clipping and Download in the other rows.
    QTest::newRow("playback page, smart search")
        << 4 << false << 1 << Caps({5, 8}) << 4
        << "Close;Close All;-;Maximize;Full Screen;-;VCA Rule;Snapshot;Continuous Snapshot;Snapshot All;"
           "Start Clipping;-;Camera Info;Client Configuration";
    // Camera Info is left out for type 5, the separator before the last group is not.
    QTest::newRow("speed control: no camera info")
        << 5 << false << 1 << Caps({5}) << 0
        << "Close;Close All;-;Display Ratio[Scale*,Stretch];Maximize;Full Screen;-;VCA Rule;Snapshot;"
           "Continuous Snapshot;Snapshot All;-;Client Configuration";
    // A local file on screen 15: neither Close All nor the window entries, and again a separator
    // at the end.
    QTest::newRow("local file, pane dialog")
        << 3 << false << 15 << Caps({5, 6}) << 0
        << "Close;-;Display Ratio[Scale*,Stretch];-;VCA Rule;Snapshot;Continuous Snapshot;Local Recording;-";
}

void TestVideoPlayStatusBean::menu()
{
    QFETCH(int, type);
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(int, caps);
    QFETCH(int, flags);
    QFETCH(QString, menu);

    Pane pane;
    // Flag 32 is the only one that works through the status record's video area; the window and
    // search flags are set on the bean after the refresh.
    CPlayStatusBean st = Status(type, (flags & 32) ? int(VIDEOAREA_FISHEYE) : int(VIDEOAREA_NORMAL));
    // The Stream Type submenu is filled from the channel, so a real camera is needed for Main and
    // Sub to appear.
    st.lChnId = m_lNvrChn;
    st.nStream = 1;
    st.bIvaShow = (flags & 16) ? 1 : 0;
    pane.Refresh(st, caps, live, screen);
    pane.bean.m_bMaximized = flags & 1;
    pane.bean.m_bFullScreen = flags & 2;
    pane.bean.m_bSmartSearch = flags & 4;
    // Clipping goes through its setter instead of a field and must come after Refresh, which
    // supplies the capabilities first.
    pane.bean.SetClipping(flags & 8);

    // Declared before the menu so that the actions outlive it; the menu only refers to them.
    ActionManager actions;
    QMenu qmenu;
    pane.bean.ComposeMenu(&qmenu, &actions, live);
    QCOMPARE(DumpMenu(&qmenu), menu);
    // Never offered by the composition.
    for (QAction* p : {actions.m_actPlayToWall, actions.m_actPlayLocalRecord, actions.m_actManualAlarm,
                       actions.m_actWndInfo, actions.m_actAudio})
        QVERIFY(!qmenu.actions().contains(p));
}

void TestVideoPlayStatusBean::streamMenuFollowsChannel()
{
    Pane pane;
    CPlayStatusBean st = Status(PLAYTYPE_LIVE);
    st.lChnId = m_lNvrChn;
    // Stream 0 checks Main, 1 Sub and 2 Third.
    st.nStream = 0;
    pane.Refresh(st, 0, true, 0);
    ActionManager actions;
    {
        QMenu menu;
        pane.bean.ComposeMenu(&menu, &actions, true);
        QVERIFY(DumpMenu(&menu).contains(QStringLiteral("Stream Type[Main*,Sub]")));
    }
    // An unknown channel leaves the submenu empty; the checks still follow
    // the stream word.
    st.lChnId = 0x7FFFFFFF00LL;
    // Third is not in the empty submenu, so its check state is read from the action itself.
    st.nStream = 2;
    pane.Refresh(st, 0, true, 0);
    {
        QMenu menu;
        pane.bean.ComposeMenu(&menu, &actions, true);
        QVERIFY(DumpMenu(&menu).contains(QStringLiteral("Stream Type[]")));
        QVERIFY(actions.m_actThirdStream->isChecked());
        QVERIFY(!actions.m_actMainStream->isChecked());
    }
    // The menu can be composed again and again from the same actions.
    st.lChnId = m_lNvrChn;
    // The record still holds stream 2. This channel offers just Main and Sub, so neither has a
    // check mark in the loop below.
    pane.Refresh(st, 0, true, 0);
    // Each round destroys its menu before the next one is filled. The shared actions must survive
    // that, and entries must not pile up in the submenu.
    for (int i = 0; i < 3; ++i) {
        QMenu menu;
        pane.bean.ComposeMenu(&menu, &actions, true);
        QVERIFY(DumpMenu(&menu).contains(QStringLiteral("Stream Type[Main,Sub]")));
    }
}

void TestVideoPlayStatusBean::centralRecordingByDevice()
{
    // A recorder offers central recording only while it confirms it (online).
    Pane pane;
    CPlayStatusBean st = Status(PLAYTYPE_LIVE);
    st.lChnId = m_lNvrChn;
    // Bit 13 alone, so that the entry depends on nothing but this capability and the state of the
    // device.
    pane.Refresh(st, Caps({13}), true, 0);
    ActionManager actions;
    {
        QMenu menu;
        pane.bean.ComposeMenu(&menu, &actions, true);
        QVERIFY(menu.actions().contains(actions.m_actCentralRecord));
    }
    // Takes the recorder of m_lNvrChn offline. There is no refresh before the next menu, so
    // ComposeMenu has to look at the device state itself each time.
    QCOMPARE(svc_test::SetDeviceStatus(101, 0), 0);
    {
        QMenu menu;
        pane.bean.ComposeMenu(&menu, &actions, true);
        QVERIFY(!menu.actions().contains(actions.m_actCentralRecord));
    }
    // Back online, both for the last part of this test and for other tests that use the same site.
    QCOMPARE(svc_test::SetDeviceStatus(101, 1), 0);
    // Checked as the central-recording word.
    st.bManualRecord = 1;
    // The changed word reaches the bean only through a refresh; the menu then takes its check mark
    // from there.
    pane.Refresh(st, Caps({13}), true, 0);
    {
        QMenu menu;
        pane.bean.ComposeMenu(&menu, &actions, true);
        QVERIFY(menu.actions().contains(actions.m_actCentralRecord));
        QVERIFY(actions.m_actCentralRecord->isChecked());
    }
}

void TestVideoPlayStatusBean::actions()
{
    ActionManager actions;
    const QList<QAction*> all = actions.AllActions();
    QCOMPARE(all.size(), 40);
    // The set drops duplicates, so an action listed twice would make it smaller than 40.
    QCOMPARE(QSet<QAction*>(all.begin(), all.end()).size(), 40);
    // Matched by visible text, so renaming a checkable action also means changing this list. The
    // clipping entry is absent because its state shows in its wording.
    const QStringList checkable{"Scale", "Stretch", "Maximize", "Full Screen", "Local Recording",
                                "Central Recording", "Tracking Mode", "Digital Zoom", "Instant Playback",
                                "Two-way Audio", "Main", "Sub", "Third", "VCA Rule", "Audio", "Auto-Track",
                                "Track", "Drag to Zoom", "Link"};
    // Compares both ways: an action outside the list must not be checkable. Icons and shortcuts
    // are expected to be empty.
    for (QAction* p : all) {
        QCOMPARE(p->isCheckable(), checkable.contains(p->text()));
        QVERIFY(p->icon().isNull());
        QVERIFY(p->shortcut().isEmpty());
    }
    // Compares the order as well as the members; the menu rows list the entries in the same order.
    QCOMPARE(actions.m_grpStream->actions(),
             (QList<QAction*>{actions.m_actMainStream, actions.m_actSubStream, actions.m_actThirdStream}));
    QCOMPARE(actions.m_grpRatio->actions(), (QList<QAction*>{actions.m_actScale, actions.m_actStretch}));
    QCOMPARE(actions.m_grpLink->actions(), (QList<QAction*>{actions.m_actLinkAuto, actions.m_actLinkManual,
                                                            actions.m_actLinkRect, actions.m_actLinkClick}));
    for (QActionGroup* g : {actions.m_grpStream, actions.m_grpRatio, actions.m_grpLink})
        QVERIFY(g->isExclusive());
    // Exclusive: checking one entry of a group clears the other.
    actions.m_actScale->setChecked(true);
    // Checking Stretch must uncheck Scale without further code, which is what an exclusive
    // QActionGroup does. Composing a menu can thus check one entry and leave the rest to the
    // group.
    actions.m_actStretch->setChecked(true);
    QVERIFY(!actions.m_actScale->isChecked());
}

QTEST_MAIN(TestVideoPlayStatusBean)
#include "tst_video_playstatusbean.moc"
