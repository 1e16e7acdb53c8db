// The audio control bar: what a voice state shows in each mode, that showing
// a state sends nothing back, and the signals of the operator's clicks and
// slider moves.

#include "audio/intercom_playctrl.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>


// Feeds voice states to a bar that is never shown on screen and checks its buttons, sliders and
// signals. A state goes in through SetVoiceState, and the operator's side is played by click and
// setValue on the child widgets. The mode picks which half of the state counts and which start
// button is visible, and takes effect only with the next state, so the tests set the mode first.
// Each test builds its own bar, and nothing is shared between them.
class tst_IntercomPlayCtrl : public QObject
{
    Q_OBJECT
private slots:
    void showsState_data();
    void showsState();
    void stateSendsNothingBack_data();
    void stateSendsNothingBack();
    void clicksAndMoves();
    void modeChangesWithNextState();

private:
    // Reaches the bar's widgets by object name. Both sliders bear the same name, so they are told
    // apart by their order among the children: speaker first, microphone second. Swapping them in
    // the bar would swap them here. ctrl is declared first because the other members are
    // initialised from it.
    struct Bar
    {
        IntercomPlayCtrl ctrl;
        QPushButton* mic = ctrl.findChild<QPushButton*>(QStringLiteral("MicOn"));
        QPushButton* speaker = ctrl.findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
        QPushButton* micVol = ctrl.findChild<QPushButton*>(QStringLiteral("Mic1"));
        QPushButton* speakerVol = ctrl.findChild<QPushButton*>(QStringLiteral("Speaker1"));
        QSlider* sldSpeaker = ctrl.findChildren<QSlider*>(QStringLiteral("hsliderPublic")).value(0);
        QSlider* sldMic = ctrl.findChildren<QSlider*>(QStringLiteral("hsliderPublic")).value(1);
    };
};

namespace {

// Makes a state with a talk, a broadcast, both or neither. The two switch values go to whichever
// is running and are dropped when nothing is. The volumes are set in all cases.
CVoiceStateInfo state(bool bIntercom, bool bBroadcast, int bMic, int bSpeaker, qint64 lVoiceChn, int nMic = 40,
                      int nSpeaker = 60)
{
    CVoiceStateInfo s;
    if (bIntercom) {
        s.oIntercom.lChnId = (qint64(0x100001) << 32) | 201;
        s.oIntercom.bMicOn = bMic;
        s.oIntercom.bSpeakerOn = bSpeaker;
    }
    if (bBroadcast) {
        s.oBroadcast.bBroadcast = 1;
        s.oBroadcast.bMicOn = bMic;
        s.oBroadcast.bSpeakerOn = bSpeaker;
        // 0 stands for a broadcast without a voice channel. The list still gets its one entry, so
        // the broadcast has a target either way.
        s.oBroadcast.nVoiceChnId = lVoiceChn;
        CBatchTaskResult item;
        item.lId = lVoiceChn;
        s.oBroadcast.lstChn.push_back(item);
    }
    s.nMicVol = nMic;
    s.nSpeakerVol = nSpeaker;
    return s;
}

} // namespace

// A checked mute button means that the sound is off. The idle rows therefore expect both mute
// buttons checked and disabled.
void tst_IntercomPlayCtrl::showsState_data()
{
    QTest::addColumn<bool>("intercomMode");
    QTest::addColumn<CVoiceStateInfo>("info");
    // start/stop button: checked, enabled, tool tip; the other one hidden
    QTest::addColumn<bool>("startChecked");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<QString>("startTip");
    // mute buttons: checked, enabled; sliders enabled
    QTest::addColumn<bool>("micChecked");
    QTest::addColumn<bool>("micEnabled");
    QTest::addColumn<QString>("micTip");
    QTest::addColumn<bool>("speakerChecked");
    QTest::addColumn<bool>("speakerEnabled");
    QTest::addColumn<QString>("speakerTip");

    // The tips name what a click would do, not the present state: a microphone that is on shows
    // "Turn MIC Off".
    const QString on = QStringLiteral("Turn MIC On"), off = QStringLiteral("Turn MIC Off");
    const QString aon = QStringLiteral("Turn Audio On"), aoff = QStringLiteral("Turn Audio Off");
    // The two-way start button is disabled while idle, unlike the broadcast one below. In this bar
    // it can only stop a talk.
    QTest::newRow("two-way idle") << true << state(false, false, 0, 0, 0) << false << false
                                  << "Start Two-way Audio" << true << false << on << true << false << aon;
    QTest::newRow("two-way running, both on") << true << state(true, false, 1, 1, 0) << true << true
                                              << "Stop Two-way Audio" << false << true << off << false << true << aoff;
    QTest::newRow("two-way running, mic on, speaker off")
        << true << state(true, false, 1, 0, 0) << true << true << "Stop Two-way Audio" << false << true << off << true
        << true << aon;
    // A running broadcast has to look like idle in two-way mode; the last row checks the reverse.
    QTest::newRow("two-way mode ignores a broadcast") << true << state(false, true, 1, 1, 5) << false << false
                                                      << "Start Two-way Audio" << true << false << on << true
                                                      << false << aon;
    QTest::newRow("broadcast idle") << false << state(false, false, 0, 0, 0) << false << true
                                    << "Start Voice Broadcast" << true << false << on << true << false << aon;
    // Without a voice channel the speaker can't be switched, so its button is disabled though the
    // speaker is on.
    QTest::newRow("broadcast running, no voice channel")
        << false << state(false, true, 1, 1, 0) << true << true << "Stop Voice Broadcast" << false << true << off
        << false << false << aoff;
    // With a voice channel the speaker button is enabled again. The id is 0x0010000200000065,
    // which needs all 64 bits.
    QTest::newRow("broadcast running, voice channel above 2^31")
        << false << state(false, true, 0, 1, (qint64(0x100002) << 32) | 101) << true << true
        << "Stop Voice Broadcast" << true << true << on << false << true << aoff;
    QTest::newRow("broadcast mode ignores two-way audio") << false << state(true, false, 1, 1, 0) << false << true
                                                          << "Start Voice Broadcast" << true << false << on << true
                                                          << false << aon;
}

void tst_IntercomPlayCtrl::showsState()
{
    QFETCH(bool, intercomMode);
    QFETCH(CVoiceStateInfo, info);
    QFETCH(bool, startChecked);
    QFETCH(bool, startEnabled);
    QFETCH(QString, startTip);
    QFETCH(bool, micChecked);
    QFETCH(bool, micEnabled);
    QFETCH(QString, micTip);
    QFETCH(bool, speakerChecked);
    QFETCH(bool, speakerEnabled);
    QFETCH(QString, speakerTip);
    Bar bar;
    // The mode goes first, since the state is drawn by the mode in force when it arrives.
    bar.ctrl.SetIntercomMode(intercomMode);
    bar.ctrl.SetVoiceState(&info);
    QPushButton* pStart = intercomMode ? bar.mic : bar.speaker;
    QPushButton* pOther = intercomMode ? bar.speaker : bar.mic;
    QCOMPARE(pStart->isChecked(), startChecked);
    QCOMPARE(pStart->isEnabled(), startEnabled);
    QCOMPARE(pStart->toolTip(), startTip);
    // isVisible would be false for both buttons, as the bar isn't shown. isHidden tells whether
    // the bar itself hid one.
    QVERIFY(!pStart->isHidden());
    QVERIFY(pOther->isHidden());
    QCOMPARE(bar.micVol->isChecked(), micChecked);
    QCOMPARE(bar.micVol->isEnabled(), micEnabled);
    QCOMPARE(bar.micVol->toolTip(), micTip);
    QCOMPARE(bar.sldMic->isEnabled(), !micChecked);
    QCOMPARE(bar.speakerVol->isChecked(), speakerChecked);
    QCOMPARE(bar.speakerVol->isEnabled(), speakerEnabled);
    QCOMPARE(bar.speakerVol->toolTip(), speakerTip);
    // The slider follows the switch and not the mute button's enabled flag. With a broadcast and
    // no voice channel the button is disabled and the slider enabled.
    QCOMPARE(bar.sldSpeaker->isEnabled(), !speakerChecked);
    QCOMPARE(bar.sldMic->value(), info.nMicVol);
    QCOMPARE(bar.sldMic->toolTip(), QString::number(info.nMicVol));
    QCOMPARE(bar.sldSpeaker->value(), info.nSpeakerVol);
}

// The volumes differ from one another and between rows, so the sliders have to move when the state
// is drawn.
void tst_IntercomPlayCtrl::stateSendsNothingBack_data()
{
    QTest::addColumn<bool>("intercomMode");
    QTest::addColumn<CVoiceStateInfo>("info");
    QTest::newRow("two-way, new volumes") << true << state(true, false, 1, 1, 0, 200, 10);
    QTest::newRow("broadcast, new volumes") << false << state(false, true, 1, 1, 7, 3, 250);
    QTest::newRow("two-way, idle") << true << state(false, false, 0, 0, 0, 90, 90);
}

// A state's volumes and switches are shown, never sent back to the service.
void tst_IntercomPlayCtrl::stateSendsNothingBack()
{
    QFETCH(bool, intercomMode);
    QFETCH(CVoiceStateInfo, info);
    Bar bar;
    bar.ctrl.SetIntercomMode(intercomMode);
    // The spies are in place before the first state, because drawing it already moves sliders and
    // toggles buttons.
    QSignalSpy mic(&bar.ctrl, &IntercomPlayCtrl::set_mic_vol), speaker(&bar.ctrl, &IntercomPlayCtrl::set_speaker_vol),
        mute(&bar.ctrl, &IntercomPlayCtrl::set_mute), silent(&bar.ctrl, &IntercomPlayCtrl::set_silent),
        intercom(&bar.ctrl, &IntercomPlayCtrl::ctrl_intercom), broadcast(&bar.ctrl, &IntercomPlayCtrl::ctrl_broadcast);
    bar.ctrl.SetVoiceState(&info);
    // The second state changes the volumes alone, for example the microphone from 200 to 17, so
    // the silence must hold for later states too.
    info.nMicVol = 17;
    info.nSpeakerVol = 18;
    bar.ctrl.SetVoiceState(&info);
    // Proves that the slider did move; otherwise the zero counts below would prove nothing.
    QCOMPARE(bar.sldMic->value(), 17);
    for (QSignalSpy* p : {&mic, &speaker, &mute, &silent, &intercom, &broadcast})
        QCOMPARE(p->count(), 0);
}

void tst_IntercomPlayCtrl::clicksAndMoves()
{
    Bar bar;
    bar.ctrl.SetIntercomMode(true);
    // Both volumes start at 10, so the first step to 11 is a real change. A slider set to the
    // value it has emits nothing.
    const CVoiceStateInfo running = state(true, false, 1, 1, 0, 10, 10);
    bar.ctrl.SetVoiceState(&running);
    QSignalSpy mic(&bar.ctrl, &IntercomPlayCtrl::set_mic_vol), mute(&bar.ctrl, &IntercomPlayCtrl::set_mute),
        intercom(&bar.ctrl, &IntercomPlayCtrl::ctrl_intercom);
    // Moving from 10 to 13 one step at a time: 11, 12, 13.
    for (int v = 11; v <= 13; ++v)
        bar.sldMic->setValue(v);
    QCOMPARE(mic.count(), 3);
    // Each step is reported by itself, and the last report carries the final value.
    QCOMPARE(mic.at(2).at(0).toInt(), 13);
    QCOMPARE(bar.sldMic->toolTip(), QStringLiteral("13"));
    bar.micVol->click();
    QCOMPARE(mute.count(), 1);
    // The microphone was on, so the click asks for mute.
    QCOMPARE(mute.at(0).at(0).toBool(), true);
    // The tool tip changes with the next state only.
    QCOMPARE(bar.micVol->toolTip(), QStringLiteral("Turn MIC Off"));
    bar.mic->click();
    QCOMPARE(intercom.count(), 1);
    // The talk is running, so the first argument is false, a request to stop.
    QCOMPARE(intercom.at(0).at(0).toBool(), false);
    QCOMPARE(intercom.at(0).at(1).toBool(), true);
    // A disabled slider sends nothing.
    const CVoiceStateInfo muted = state(true, false, 0, 1, 0, 13, 10);
    bar.ctrl.SetVoiceState(&muted);
    // Cleared after the new state is set, so that only the move below counts.
    mic.clear();
    // setValue works on a disabled slider as well. The value changes to 50, and the bar has to
    // keep that to itself.
    bar.sldMic->setValue(50);
    QCOMPARE(mic.count(), 0);
}

// A bar whose mode was never set behaves as two-way. Changing the mode redraws nothing until a
// state arrives, so the second check still finds the broadcast button hidden.
void tst_IntercomPlayCtrl::modeChangesWithNextState()
{
    Bar bar;
    const CVoiceStateInfo idle;
    bar.ctrl.SetVoiceState(&idle);
    QVERIFY(bar.speaker->isHidden());
    bar.ctrl.SetIntercomMode(false);
    QVERIFY(bar.speaker->isHidden());
    bar.ctrl.SetVoiceState(&idle);
    QVERIFY(!bar.speaker->isHidden());
    QVERIFY(bar.mic->isHidden());
    QSignalSpy broadcast(&bar.ctrl, &IntercomPlayCtrl::ctrl_broadcast);
    bar.speaker->click();
    QCOMPARE(broadcast.count(), 1);
    // Nothing is running, so the click asks for a start.
    QCOMPARE(broadcast.at(0).at(0).toBool(), true);
}

QTEST_MAIN(tst_IntercomPlayCtrl)
#include "tst_intercom_playctrl.moc"
