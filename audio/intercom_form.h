#pragma once
// The two-way audio tab of the audio page: a tree of audio channels, the
// video area and the status line above the control bar. A double click on
// an audio channel, or a drop on the video area, asks the service for two-way
// audio with it; everything the tab shows follows the service's voice
// state: the camera's live video for a camera's audio channel, the drop
// picture for a recorder's.

#include "svc/audio/beans_audio.h"
#include "svc/device/beans_device.h"
#include "voice_calls.h"

#include <QWidget>

class IntercomDevice;
class IntercomPanel;
class IntercomPlayCtrl;
class IntercomStatus;
class QGridLayout;
class VideoPlay;

class IntercomForm : public QWidget
{
    Q_OBJECT

public:
    explicit IntercomForm(QWidget* parent = nullptr);
    ~IntercomForm() override;

    // Forced stop and a fresh tree (after each login).
    void InitPage();
    // Stops two-way audio unless a live pane started it.
    void OnPageClose();
    // A voice-state notice; read during the call.
    void SetVoiceStatus(const CVoiceStateInfo* pInfo);

    void SetVoiceCalls(const VoiceCalls& calls) { m_oCalls = calls; }
    VideoPlay* Pane() const { return m_pVideoPlay; }
    IntercomDevice* DropPicture() const { return m_pIntercomDevice; }
    IntercomPanel* Tree() const { return m_pGroup; }
    IntercomStatus* StatusLine() const { return m_pStatus; }
    IntercomPlayCtrl* PlayCtrl() const { return m_pPlayCtrl; }
    bool IsShowDevice() const { return m_bShowDevice; }
    // The video channel last asked of the pane, -1 when it plays nothing.
    qint64 PlayingVideoChnId() const { return m_lPlayingVideoChnId; }

public slots:
    void OnPlayAudio(CHN_ID lChnId);
    void OnCtrlIntercom(bool bStart, bool bForce);

signals:
    // The pane was asked to start two-way audio with the channel (tests).
    void intercom_requested(CHN_ID lChnId);

private slots:
    void OnSetMute(bool bMute);
    void OnSetSilent(bool bSilent);
    void OnSetMicVol(int nValue);
    void OnSetSpeakerVol(int nValue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshView();
    void PlayLinkVideo(CHN_ID lVideoChnId);
    void ClosePane();
    bool CheckBroadcast();

    IntercomPanel* m_pGroup = nullptr;
    QGridLayout* m_pGrid = nullptr;
    IntercomStatus* m_pStatus = nullptr;
    IntercomPlayCtrl* m_pPlayCtrl = nullptr;
    VideoPlay* m_pVideoPlay = nullptr;
    IntercomDevice* m_pIntercomDevice = nullptr;

    VoiceCalls m_oCalls;
    CChannelBean m_oChnInfo;
    bool m_bShowDevice = false;
    CVoiceStateInfo m_oVoiceState;
    qint64 m_lPlayingVideoChnId = -1;
    // The channel id of an unreadable intercom channel, for the status line.
    qint64 m_lUnreadableChnId = 0;
};
