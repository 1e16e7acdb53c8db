#pragma once
// The control bar of both audio tabs: in two-way mode a button that stops
// the two-way audio, in broadcast mode one that starts and stops the
// broadcast; in both the microphone and speaker mute buttons with their
// volume sliders. It calls no service operation: clicks and slider moves
// become signals, and it shows the voice state its host hands it. Showing a
// state sends nothing back (no click, no volume).

#include "svc/audio/beans_audio.h"

#include <QWidget>

class QFrame;
class QPushButton;
class QSlider;

class IntercomPlayCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomPlayCtrl(QWidget* parent = nullptr);

    // The display changes with the next SetVoiceState.
    void SetIntercomMode(bool bIntercom);
    bool IsIntercomMode() const { return m_bIntercom; }
    // Reads the state during the call.
    void SetVoiceState(const CVoiceStateInfo* pInfo);

signals:
    void ctrl_intercom(bool bStart, bool bForce);
    void ctrl_broadcast(bool bStart);
    void set_mute(bool bMute);
    void set_silent(bool bSilent);
    void set_mic_vol(int nValue);
    void set_speaker_vol(int nValue);

private slots:
    void on_btnMic_clicked();
    void on_btnSpeaker_clicked();
    void on_btnMicVol_clicked();
    void on_btnSpeakerVol_clicked();
    void onMicVolChanged(int value);
    void onSpeakerVolChanged(int value);

private:
    QFrame* m_pFrame = nullptr;
    QPushButton* m_pBtnSpeakerVol = nullptr;
    QSlider* m_pSldSpeaker = nullptr;
    QPushButton* m_pBtnMicVol = nullptr;
    QSlider* m_pSldMic = nullptr;
    QPushButton* m_pBtnSpeaker = nullptr;
    QPushButton* m_pBtnMic = nullptr;
    bool m_bIntercom = true;
};
