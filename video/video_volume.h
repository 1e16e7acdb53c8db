#pragma once
// Volume pop-up of a pane's control bar: the speaker row (sound) or the
// speaker and microphone rows (two-way audio). Switches and volumes go to the
// service at once. Hides itself when it loses activation.

#include "video/video_popup.h"

class QPushButton;
class QSlider;

class VideoVolume : public VideoPopup
{
    Q_OBJECT
public:
    VideoVolume(bool bSpeaker, bool bMic, QWidget* parent = nullptr);
    ~VideoVolume() override;

    // Shows the state without sending it back to the service.
    void SetState(bool bSpeakerOn, int nSpeakerVolume, bool bMicOn, int nMicVolume);

    QPushButton* btnSpeaker = nullptr;
    QPushButton* btnMic = nullptr;
    QSlider* sldSpeaker = nullptr;
    QSlider* sldMic = nullptr;

public slots:
    void on_btnSpeaker_clicked(bool checked);
    void on_btnMic_clicked(bool checked);
    void OnSldSpeakerValueChanged(int nValue);
    void OnSldMicValueChanged(int nValue);

private:
    void UpdateToolTips();
};
