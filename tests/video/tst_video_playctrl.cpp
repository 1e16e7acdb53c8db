// The pane's control bar and its speed, box-dome linkage and volume pop-ups.

#include "framework/txt_rc.h"
#include "video/video_linkball.h"
#include "video/video_playctrl.h"
#include "video/video_popup.h"
#include "video/video_speed.h"
#include "video/video_volume.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

// Builds a fresh control bar in nearly every test and drives it without any camera service,
// reading results from widget properties and signal spies. Two directions are kept apart
// throughout: an operator's action on a button or pop-up must leave the bar as a signal, while
// state set from outside must be shown without being sent back. The pop-ups are reached through
// accessors that build them on the first call, so merely calling one changes what the bar owns. No
// test relies on another, and the volume pop-up is also tested on its own.
class TestVideoPlayCtrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formButtons_data();
    void formButtons();
    void speedFromPopup_data();
    void speedFromPopup();
    void setSpeedSendsNothing();
    void setSpeedOutsideTable_data();
    void setSpeedOutsideTable();
    void speedButtonOpensPopupAboveIt();
    void linkType_data();
    void linkType();
    void linkPopupChoice_data();
    void linkPopupChoice();
    void linkManualVisible();
    void camInfoText_data();
    void camInfoText();
    void soundAndIntercomSignals();
    void hoverOpensVolume_data();
    void hoverOpensVolume();
    void popupsHideOnDeactivation();
    void showAndHideBar();
    void volumeRows_data();
    void volumeRows();
    void volumeSetState();
    void popupsBuiltOnFirstUse();

private:
    QWidget* m_pFrame = nullptr;
};

void TestVideoPlayCtrl::initTestCase()
{
    // The link pictures live in the Qt resources. If those are not linked into the test, this
    // failure stops the run before any test function, instead of leaving linkType to fail row by
    // row.
    QVERIFY(QFile::exists(QStringLiteral(":/pic/video/link_auto.png")));
}

void TestVideoPlayCtrl::formButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("play") << "btnPlay" << "Resume1" << true << "Play";
    QTest::newRow("snap") << "btnSnap" << "Snapshot" << false << "Snapshot";
    QTest::newRow("rec") << "btnRec" << "RecordStart" << true << "Start Local Recording";
    QTest::newRow("fisheye") << "btnFisheye" << "FishEye" << false << "Fisheye Control";
    QTest::newRow("ptz") << "btnPtz" << "Ptz" << false << "PTZ Control";
    QTest::newRow("zoom") << "btnZoom" << "ZoomStart" << true << "Enable Digital Zoom";
    QTest::newRow("cut") << "btnCut" << "CutBegin" << true << "Start Clipping";
    // A fresh bar has no tool tip on its sound and intercom buttons, and the empty strings in
    // these two rows pin that down.
    QTest::newRow("sound") << "btnSound" << "Sound" << true << "";
    QTest::newRow("intercom") << "btnIntercom" << "Intercom" << true << "";
    QTest::newRow("instant") << "btnPlayBack" << "InstantPlayback" << false << "Instant Playback";
    QTest::newRow("stop") << "btnStop" << "StopInstantPlayback" << false << "Stop Instant Playback";
    QTest::newRow("alarm out") << "btnAlarmOut" << "AlarmOut" << false << "Alarm Output Control";
    QTest::newRow("enhance") << "btnImageEnhance" << "ImageEnhance" << false << "Video Setting";
    QTest::newRow("tracking") << "btn5ePTZ" << "5ePTZ" << true << "Tracking Mode";
    // This tool tip has no trailing space, whereas SetLinkType(0) sets "Auto-Track " with one.
    // Both are compared exactly, so the two texts cannot be merged without changing a test.
    QTest::newRow("link ball") << "btnLinkBall" << "btnLinkBall" << false << "Auto-Track";
    QTest::newRow("speed") << "btnSpeed" << "PlaybackSpeed" << false << "Speed";
}

void TestVideoPlayCtrl::formButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, objectName);
    QFETCH(bool, checkable);
    QFETCH(QString, toolTip);

    VideoPlayCtrl bar(nullptr, true);
    // Object names differ from member names (btnPlay is called "Resume1"), so findChild could not
    // look a row up by its button column. The table maps member names to pointers, and a mistyped
    // name yields null, which the check below catches.
    const QHash<QString, QPushButton*> buttons{
        {"btnPlay", bar.btnPlay},         {"btnSnap", bar.btnSnap},         {"btnRec", bar.btnRec},
        {"btnFisheye", bar.btnFisheye},   {"btnPtz", bar.btnPtz},           {"btnZoom", bar.btnZoom},
        {"btnCut", bar.btnCut},           {"btnSound", bar.btnSound},       {"btnIntercom", bar.btnIntercom},
        {"btnPlayBack", bar.btnPlayBack}, {"btnStop", bar.btnStop},         {"btnAlarmOut", bar.btnAlarmOut},
        {"btnImageEnhance", bar.btnImageEnhance}, {"btn5ePTZ", bar.btn5ePTZ}, {"btnLinkBall", bar.btnLinkBall},
        {"btnSpeed", bar.btnSpeed}};
    QPushButton* p = buttons.value(button);
    QVERIFY(p);
    QCOMPARE(p->objectName(), objectName);
    QCOMPARE(p->isCheckable(), checkable);
    QCOMPARE(p->toolTip(), toolTip);
    // The bar is never shown here, so isVisible would be false for every button. isHidden reports
    // only an explicit hide, which is expected of btnImageEnhance alone.
    QCOMPARE(p->isHidden(), button == QLatin1String("btnImageEnhance"));
    QCOMPARE(bar.height(), 22);
    // A new bar starts in its hidden state: ShowBar has to be called before it counts as shown.
    QVERIFY(bar.IsBarHidden());
    QVERIFY(bar.testAttribute(Qt::WA_NativeWindow));
}

void TestVideoPlayCtrl::speedFromPopup_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    // Codes run in step with the slider, code = index + 3, and the label doubles at each step:
    // index 2 gives code 5 and "4x", index 4 gives code 7 and "16x".
    QTest::newRow("1x") << 0 << 3 << "1x";
    QTest::newRow("2x") << 1 << 4 << "2x";
    QTest::newRow("4x") << 2 << 5 << "4x";
    QTest::newRow("8x") << 3 << 6 << "8x";
    QTest::newRow("16x") << 4 << 7 << "16x";
}

void TestVideoPlayCtrl::speedFromPopup()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(QString, label);

    VideoPlayCtrl bar(nullptr, false);
    VideoSpeed* pSpeed = bar.SpeedPopup();
    QCOMPARE(pSpeed->verticalSlider->objectName(), QStringLiteral("playBackVerSlider"));
    QCOMPARE(pSpeed->verticalSlider->minimum(), 0);
    QCOMPARE(pSpeed->verticalSlider->maximum(), 4);
    QSignalSpy spy(&bar, &VideoPlayCtrl::setPlaySpeed);
    // Start elsewhere so that every row moves the slider.
    pSpeed->verticalSlider->setValue(index == 4 ? 0 : 4);
    // Moving the slider to 4 sends a speed of its own. Left in the spy, it would make the count
    // below 2 instead of 1.
    spy.clear();

    pSpeed->verticalSlider->setValue(index);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), code);
    QCOMPARE(pSpeed->labelSpeed->text(), label);
    // The label is held against both the literal and the shared text table, so the pop-up and
    // TxtRc cannot drift apart unnoticed.
    QCOMPARE(pSpeed->labelSpeed->text(), TxtRc::PlaySpeedText(code) + QLatin1Char('x'));
    // The static lookups must undo each other: for the 8x row, index 3 gives code 6 and code 6
    // gives index 3.
    QCOMPARE(VideoSpeed::CodeOfIndex(index), code);
    QCOMPARE(VideoSpeed::IndexOfCode(code), index);
}

void TestVideoPlayCtrl::setSpeedSendsNothing()
{
    // The operator picks 4x; once the service took it the pane shows it:
    // the speed must go out once, not twice.
    VideoPlayCtrl bar(nullptr, false);
    QSignalSpy spy(&bar, &VideoPlayCtrl::setPlaySpeed);
    bar.SpeedPopup()->verticalSlider->setValue(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);

    // This plays the part of the service's confirmation. The slider already stands at index 2, and
    // the count must stay at the one signal the operator's move caused.
    bar.SetSpeed(5);
    QCOMPARE(bar.btnSpeed->text(), QStringLiteral("4x"));
    QCOMPARE(bar.SpeedPopup()->GetIndex(), 2);
    QCOMPARE(spy.count(), 1);

    // A speed set from elsewhere (e.g. a reset to 1x) moves the slider silently.
    bar.SetSpeed(3);
    QCOMPARE(bar.btnSpeed->text(), QStringLiteral("1x"));
    QCOMPARE(bar.SpeedPopup()->GetIndex(), 0);
    // The label has to follow a silent move as well, so its update must not depend on setPlaySpeed
    // being sent.
    QCOMPARE(bar.SpeedPopup()->labelSpeed->text(), QStringLiteral("1x"));
    QCOMPARE(spy.count(), 1);
}

void TestVideoPlayCtrl::setSpeedOutsideTable_data()
{
    QTest::addColumn<int>("code");
    // The slider covers codes 3 to 7 only. The rows take values below, far above, at zero and
    // under zero, all of which must be ignored rather than clamped to the nearest end.
    QTest::newRow("quarter") << 1;
    QTest::newRow("half") << 2;
    QTest::newRow("backwards") << 103;
    QTest::newRow("fast") << 201;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
}

void TestVideoPlayCtrl::setSpeedOutsideTable()
{
    QFETCH(int, code);
    VideoPlayCtrl bar(nullptr, false);
    // Starting from 8x (code 6, index 3) instead of the initial 1x makes a wrong fallback visible:
    // a reset to 1x would change both the button text and the index.
    bar.SetSpeed(6);
    // The spy is attached after the valid speed was set, so it can only record what the rejected
    // code causes.
    QSignalSpy spy(&bar, &VideoPlayCtrl::setPlaySpeed);
    bar.SetSpeed(code);
    QCOMPARE(bar.btnSpeed->text(), QStringLiteral("8x"));
    QCOMPARE(bar.SpeedPopup()->GetIndex(), 3);
    QCOMPARE(spy.count(), 0);
}

void TestVideoPlayCtrl::speedButtonOpensPopupAboveIt()
{
    QWidget frame;
    frame.resize(700, 400);
    VideoPlayCtrl bar(nullptr, false, &frame);
    // The bar lies along the bottom of the frame with a one-pixel margin: it starts at y = 377
    // and, being 22 high, ends one pixel short of 400. That leaves room above it for the pop-up.
    bar.setGeometry(1, 400 - 23, 698, 22);
    frame.show();
    // Global positions are compared below, so the frame must really be on screen before the click.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTest::mouseClick(bar.btnSpeed, Qt::LeftButton);
    VideoSpeed* pSpeed = bar.SpeedPopup();
    QVERIFY(pSpeed->isVisible());
    // The button's position is relative to the bar, hence the mapping through the bar, while the
    // pop-up is a window with a global position. Its bottom edge must meet the button's top: with
    // the button at y = 500 and a pop-up 120 high, the pop-up starts at 380.
    const QPoint ptButton = bar.mapToGlobal(bar.btnSpeed->pos());
    QCOMPARE(pSpeed->pos(), QPoint(ptButton.x(), ptButton.y() - pSpeed->height()));
}

void TestVideoPlayCtrl::linkType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("toolTip");
    // The trailing space belongs to the expected text.
    QTest::newRow("auto") << 0 << ":/pic/video/link_auto.png" << "Auto-Track ";
    QTest::newRow("manual") << 1 << ":/pic/video/link_manual.png" << "Track";
    QTest::newRow("click") << 2 << ":/pic/video/link_click.png" << "Link";
    QTest::newRow("rect") << 3 << ":/pic/video/link_rect.png" << "Drag to Zoom";
    // A type outside 0 to 3 falls back to the picture and tool tip of type 0.
    QTest::newRow("other") << 9 << ":/pic/video/link_auto.png" << "Auto-Track ";
}

void TestVideoPlayCtrl::linkType()
{
    QFETCH(int, type);
    QFETCH(QString, picture);
    QFETCH(QString, toolTip);
    VideoPlayCtrl bar(nullptr, true);
    bar.SetLinkType(type);
    QCOMPARE(bar.btnLinkBall->toolTip(), toolTip);
    // The picture is set through the style sheet and not as a button icon, so the sheet's text is
    // the place to look for it.
    const QString strSheet = bar.btnLinkBall->styleSheet();
    QVERIFY2(strSheet.contains(QStringLiteral("url(%1)").arg(picture)), qPrintable(strSheet));
    QVERIFY(strSheet.contains(QStringLiteral("max-width:24px")));
    QVERIFY(strSheet.contains(QStringLiteral("#62a8f6")));
    // A style sheet that names a missing picture still contains the right url, so the picture is
    // loaded separately to prove that it exists and can be decoded.
    QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
}

void TestVideoPlayCtrl::linkPopupChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("toolTip");
    // The button column holds object names inside the pop-up, which differ from its members such
    // as btnAuto and btnManual.
    QTest::newRow("auto") << "LinkAuto" << 0 << "Auto-Track ";
    QTest::newRow("manual") << "LinkManual" << 1 << "Track";
    QTest::newRow("click") << "LinkClick" << 2 << "Link";
    QTest::newRow("rect") << "LinkRect" << 3 << "Drag to Zoom";
}

void TestVideoPlayCtrl::linkPopupChoice()
{
    QFETCH(QString, button);
    QFETCH(int, type);
    QFETCH(QString, toolTip);
    VideoPlayCtrl bar(nullptr, true);
    QList<int> lstTypes;
    // Each choice is stored as an int so that the whole list can be compared with the row's
    // number. That one comparison covers both the value and the fact that it was sent exactly
    // once.
    connect(&bar, &VideoPlayCtrl::sigSelLinkType, this, [&lstTypes](VIDEO_LINK_BALL_E e) { lstTypes << int(e); });
    // Calling the slot directly opens the pop-up without having to show the bar or place a real
    // click.
    bar.on_btnLinkBall_clicked();
    VideoLinkBall* pLink = bar.LinkBallPopup();
    QVERIFY(pLink->isVisible());
    QPushButton* p = pLink->findChild<QPushButton*>(button);
    QVERIFY(p);
    p->click();
    QCOMPARE(lstTypes, QList<int>{type});
    QVERIFY(pLink->isHidden());
    // Nobody calls SetLinkType here, so the bar must update its own button when a choice is made.
    QCOMPARE(bar.btnLinkBall->toolTip(), toolTip);
}

void TestVideoPlayCtrl::linkManualVisible()
{
    VideoPlayCtrl bar(nullptr, true);
    // The pop-up is fetched first, so both calls act on an existing one. The case where the
    // setting comes before the pop-up is covered in popupsBuiltOnFirstUse.
    VideoLinkBall* pLink = bar.LinkBallPopup();
    bar.SetLinkManualVisible(false);
    QVERIFY(pLink->btnManual->isHidden());
    QVERIFY(!pLink->btnAuto->isHidden());
    bar.SetLinkManualVisible(true);
    QVERIFY(!pLink->btnManual->isHidden());
}

void TestVideoPlayCtrl::camInfoText_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("text");
    // The text is the stream name followed by the resolution and rate in brackets. With an empty
    // rate the comma goes too, giving "Sub(704x576)".
    QTest::newRow("live, no rate") << true << "704x576" << "" << 1 << "Sub(704x576)";
    QTest::newRow("live main") << true << "1920x1080" << "4.10Mbps" << 0 << "Main(1920x1080, 4.10Mbps)";
    QTest::newRow("live third") << true << "640x360" << "512kbps" << 2 << "Third(640x360, 512kbps)";
    QTest::newRow("unreadable stream") << true << "704x576" << "" << 10 << "AutoStream(704x576)";
    // A stream number without a name drops only the name; the bracketed part stays.
    QTest::newRow("unknown stream") << true << "704x576" << "" << 7 << "(704x576)";
    // Playback leaves the stream name out even though stream 1 would be "Sub" in live view.
    QTest::newRow("playback") << false << "704x576" << "" << 1 << "(704x576)";
    QTest::newRow("playback with rate") << false << "1920x1080" << "4.10Mbps" << 0 << "(1920x1080, 4.10Mbps)";
    // Without a resolution the whole text is empty, even when the rate and stream are known.
    QTest::newRow("no resolution") << true << "" << "4.10Mbps" << 0 << "";
}

void TestVideoPlayCtrl::camInfoText()
{
    QFETCH(bool, live);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    QFETCH(int, stream);
    QFETCH(QString, text);
    VideoPlayCtrl bar(nullptr, live);
    // Old text is planted first so that the row expecting an empty string proves the label is
    // overwritten, and not just that it was empty from the start.
    bar.labCamInfo->setText(QStringLiteral("stale"));
    bar.SetCamInfoText(resolution, rate, stream);
    QCOMPARE(bar.labCamInfo->text(), text);
    // The static function must give the same text as the label, so it can be relied on without a
    // bar.
    QCOMPARE(VideoPlayCtrl::CamInfoText(live, resolution, rate, stream), text);
}

void TestVideoPlayCtrl::soundAndIntercomSignals()
{
    VideoPlayCtrl bar(nullptr, true);
    QSignalSpy sound(&bar, &VideoPlayCtrl::set_sound);
    QSignalSpy intercom(&bar, &VideoPlayCtrl::set_intercom);

    bar.btnSound->click();
    QCOMPARE(sound.count(), 1);
    QCOMPARE(sound.at(0).at(0).toBool(), true);
    // The volume pop-up is opened by hand so that switching the sound off has something to close.
    // Otherwise the hidden check below would pass trivially.
    bar.SoundVolume()->show();
    bar.btnSound->click();
    QCOMPARE(sound.count(), 2);
    QCOMPARE(sound.at(1).at(0).toBool(), false);
    QVERIFY(bar.SoundVolume()->isHidden());

    bar.btnIntercom->click();
    bar.IntercomVolume()->show();
    bar.btnIntercom->click();
    QCOMPARE(intercom.count(), 2);
    QCOMPARE(intercom.at(0).at(0).toBool(), true);
    QCOMPARE(intercom.at(1).at(0).toBool(), false);
    QVERIFY(bar.IntercomVolume()->isHidden());

    // After two clicks the sound button is already unchecked, yet StopSound must still send false.
    // A version that merely unchecked the button would send nothing here.
    bar.StopSound();
    QCOMPARE(sound.count(), 3);
    QCOMPARE(sound.at(2).at(0).toBool(), false);
}

void TestVideoPlayCtrl::hoverOpensVolume_data()
{
    QTest::addColumn<bool>("intercom");
    QTest::addColumn<bool>("checked");
    QTest::newRow("sound checked") << false << true;
    QTest::newRow("sound unchecked") << false << false;
    QTest::newRow("intercom checked") << true << true;
    QTest::newRow("intercom unchecked") << true << false;
}

void TestVideoPlayCtrl::hoverOpensVolume()
{
    QFETCH(bool, intercom);
    QFETCH(bool, checked);
    QWidget frame;
    frame.resize(700, 400);
    VideoPlayCtrl bar(nullptr, true, &frame);
    bar.setGeometry(1, 377, 698, 22);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QPushButton* pButton = intercom ? bar.btnIntercom : bar.btnSound;
    VideoVolume* pShown = intercom ? bar.IntercomVolume() : bar.SoundVolume();
    VideoVolume* pOther = intercom ? bar.SoundVolume() : bar.IntercomVolume();
    pButton->setChecked(checked);
    // The other volume pop-up is open beforehand, so the test can tell whether hovering closes it.
    pOther->show();

    // The event is sent by hand, which makes the test independent of where the real mouse pointer
    // is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(pButton, &enter);
    QCOMPARE(pShown->isVisible(), checked);
    if (!checked) {
        // Hovering over an unchecked button must change nothing: its own pop-up stays closed and
        // the other one stays open.
        QVERIFY(pOther->isVisible());
        return;
    }
    QVERIFY(pOther->isHidden());
    // Centred above the button.
    const QRect rc = pButton->geometry();
    // The button's geometry is in bar coordinates, so the target is worked out there and then
    // mapped to the screen. With a centre at x = 300 and a pop-up 101 wide, integer division gives
    // a left edge of 300 - 50 = 250.
    const QPoint expected = bar.mapToGlobal(QPoint(rc.center().x() - pShown->width() / 2, rc.top() - pShown->height()));
    QCOMPARE(pShown->pos(), expected);
    // The sound pop-up has only the speaker slider; the intercom one both rows.
    QCOMPARE(pShown->sldMic->isHidden(), !intercom);
    QCOMPARE(pShown->btnMic->isHidden(), !intercom);
    QCOMPARE(pShown->btnSpeaker->isHidden(), !intercom);
    QVERIFY(!pShown->sldSpeaker->isHidden());
    // The speaker button is hidden in the sound pop-up, but it must still carry the checked state
    // of the sound button.
    if (!intercom)
        QVERIFY(pShown->btnSpeaker->isChecked());
}

void TestVideoPlayCtrl::popupsHideOnDeactivation()
{
    VideoPlayCtrl bar(nullptr, true);
    // Filling the list calls every accessor, so all four pop-ups exist before the loop starts.
    const QList<QWidget*> popups{bar.SpeedPopup(), bar.LinkBallPopup(), bar.SoundVolume(), bar.IntercomVolume()};
    for (QWidget* p : popups) {
        QVERIFY(p->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(p->windowType(), Qt::Dialog);
        p->show();
        QVERIFY(p->isVisible());
        // A synthetic deactivation avoids depending on the window manager to move the focus.
        QEvent deactivate(QEvent::WindowDeactivate);
        const bool bHandled = QCoreApplication::sendEvent(p, &deactivate);
        QVERIFY2(p->isHidden(), qPrintable(p->objectName()));
        // sendEvent returns what the receiver's event handling returned, so the pop-up must report
        // the event as handled besides hiding itself.
        QVERIFY(bHandled);
    }
}

void TestVideoPlayCtrl::showAndHideBar()
{
    QWidget frame;
    // The video widget is created before the bar and gives it a sibling to be stacked above or
    // beneath; without it the child index could not tell raised from lowered.
    QWidget video(&frame);
    VideoPlayCtrl bar(nullptr, true, &frame);
    frame.show();
    QVERIFY(bar.IsBarHidden());

    bar.ShowBar();
    QVERIFY(!bar.IsBarHidden());
    QVERIFY(bar.RefreshTimer()->isActive());
    QCOMPARE(bar.RefreshTimer()->interval(), 200);
    // Raised above the video area.
    QCOMPARE(frame.children().indexOf(&bar), frame.children().size() - 1);

    // The pop-ups are windows of their own, so lowering the bar would leave them on screen.
    // HideBar has to close them itself.
    bar.SpeedPopup()->show();
    bar.SoundVolume()->show();
    bar.IntercomVolume()->show();
    bar.HideBar();
    QVERIFY(bar.IsBarHidden());
    QVERIFY(!bar.RefreshTimer()->isActive());
    QVERIFY(bar.SpeedPopup()->isHidden());
    QVERIFY(bar.SoundVolume()->isHidden());
    QVERIFY(bar.IntercomVolume()->isHidden());
    // Lowered beneath the video, not hidden as a widget.
    QVERIFY(bar.isVisible());
    QCOMPARE(frame.children().indexOf(&bar), 0);

    // A hidden bar makes no queries.
    bar.ShowBar();
    // This hides the widget itself and bypasses HideBar, so the timer must also stop on a plain
    // hide.
    bar.hide();
    QVERIFY(!bar.RefreshTimer()->isActive());
}

void TestVideoPlayCtrl::volumeRows_data()
{
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<QString>("shown");
    // A toggle button appears only when both rows are present. With a single row its slider stands
    // alone, as in this row and in "mic only".
    QTest::newRow("sound") << true << false << "sldSpeaker";
    QTest::newRow("intercom") << true << true << "btnSpeaker,sldSpeaker,btnMic,sldMic";
    QTest::newRow("mic only") << false << true << "sldMic";
}

void TestVideoPlayCtrl::volumeRows()
{
    QFETCH(bool, speaker);
    QFETCH(bool, mic);
    QFETCH(QString, shown);
    VideoVolume volume(speaker, mic);
    QStringList lst;
    // Names are collected in the same fixed order as in the data rows, since the joined strings
    // are compared as a whole.
    if (!volume.btnSpeaker->isHidden())
        lst << "btnSpeaker";
    if (!volume.sldSpeaker->isHidden())
        lst << "sldSpeaker";
    if (!volume.btnMic->isHidden())
        lst << "btnMic";
    if (!volume.sldMic->isHidden())
        lst << "sldMic";
    QCOMPARE(lst.join(QLatin1Char(',')), shown);
    QCOMPARE(volume.sldSpeaker->maximum(), 255);
    QCOMPARE(volume.sldMic->maximum(), 255);
    QVERIFY(volume.btnSpeaker->isCheckable());
    QVERIFY(volume.btnMic->isCheckable());
    QCOMPARE(volume.btnSpeaker->objectName(), QStringLiteral("Speaker"));
    QCOMPARE(volume.windowTitle(), QStringLiteral("Volume"));
}

void TestVideoPlayCtrl::volumeSetState()
{
    VideoVolume volume(true, true);
    QSignalSpy speakerSpy(volume.sldSpeaker, &QSlider::valueChanged);
    // The arguments are the speaker's state and volume, then the microphone's. A row that is off
    // has its slider disabled but still takes its value, here 35.
    volume.SetState(true, 200, false, 35);
    QVERIFY(volume.btnSpeaker->isChecked());
    QVERIFY(volume.sldSpeaker->isEnabled());
    QCOMPARE(volume.sldSpeaker->value(), 200);
    QCOMPARE(volume.sldSpeaker->toolTip(), QStringLiteral("200"));
    QVERIFY(!volume.btnMic->isChecked());
    QVERIFY(!volume.sldMic->isEnabled());
    QCOMPARE(volume.sldMic->value(), 35);
    QCOMPARE(volume.sldMic->toolTip(), QStringLiteral("35"));
    // The tool tips name what a click would do and not the current state, so a speaker that is on
    // reads "Turn Audio Off".
    QCOMPARE(volume.btnSpeaker->toolTip(), QStringLiteral("Turn Audio Off"));
    QCOMPARE(volume.btnMic->toolTip(), QStringLiteral("Turn MIC On"));
    // Showing the service's state does not send it back.
    QCOMPARE(speakerSpy.count(), 0);

    // The second call swaps both states and uses the two ends of the range, 0 and 255.
    volume.SetState(false, 0, true, 255);
    QCOMPARE(volume.btnSpeaker->toolTip(), QStringLiteral("Turn Audio On"));
    QCOMPARE(volume.btnMic->toolTip(), QStringLiteral("Turn MIC Off"));
    QVERIFY(!volume.sldSpeaker->isEnabled());
    QVERIFY(volume.sldMic->isEnabled());

    // An operator's move updates the tool tip at once.
    volume.sldMic->setValue(77);
    QCOMPARE(volume.sldMic->toolTip(), QStringLiteral("77"));
}

void TestVideoPlayCtrl::popupsBuiltOnFirstUse()
{
    // A page opens many panes whose bars are never used: no pop-up exists
    // until it is asked for, and the state set before reaches it then.
    QWidget frame;
    VideoPlayCtrl bar(nullptr, false, &frame);
    // Both settings are made while no pop-up exists, so the bar has to remember them and apply
    // them when it builds one.
    bar.SetSpeed(6);
    bar.SetLinkManualVisible(false);
    frame.show();
    bar.ShowBar();
    bar.HideBar();
    bar.hide();
    // The second click switches the sound off, which normally closes its volume pop-up. That step
    // must cope with a missing pop-up and must not create one just to hide it.
    bar.btnSound->click();
    bar.btnSound->click();
    QCOMPARE(bar.findChildren<VideoPopup*>().size(), 0);

    // The spy is in place before the pop-up is built, so it would catch the slider's initial move
    // to index 3 being sent out as a speed.
    QSignalSpy spy(&bar, &VideoPlayCtrl::setPlaySpeed);
    VideoSpeed* pSpeed = bar.SpeedPopup();
    QCOMPARE(pSpeed->parent(), &bar);
    QVERIFY(pSpeed->isHidden());
    QCOMPARE(pSpeed->GetIndex(), 3);
    QCOMPARE(pSpeed->labelSpeed->text(), QStringLiteral("8x"));
    QCOMPARE(pSpeed->verticalSlider->objectName(), QStringLiteral("playBackVerSlider"));
    QCOMPARE(spy.count(), 0);
    pSpeed->verticalSlider->setValue(1);
    QCOMPARE(spy.count(), 1);
    // A repeated call must return the existing pop-up, since callers keep pointers and connections
    // to it.
    QCOMPARE(bar.SpeedPopup(), pSpeed);

    VideoLinkBall* pLink = bar.LinkBallPopup();
    QVERIFY(pLink->btnManual->isHidden());
    QVERIFY(!pLink->btnAuto->isHidden());
    QSignalSpy linkSpy(&bar, &VideoPlayCtrl::sigSelLinkType);
    pLink->btnRect->click();
    QCOMPARE(linkSpy.count(), 1);
    QCOMPARE(bar.btnLinkBall->toolTip(), QStringLiteral("Drag to Zoom"));

    QVERIFY(bar.SoundVolume() != bar.IntercomVolume());
    // The speed, link, sound and intercom pop-ups make four. A larger number would mean that an
    // accessor had built a second copy.
    QCOMPARE(bar.findChildren<VideoPopup*>().size(), 4);
}

QTEST_MAIN(TestVideoPlayCtrl)
#include "tst_video_playctrl.moc"
