#pragma once
// The button strip along the bottom edge of a video pane: play/pause,
// snapshot, recording, fisheye, PTZ, zoom, clipping, sound, two-way audio,
// instant playback, stop, alarm output, video settings, tracking mode,
// box-dome linkage and speed, then the stream, resolution and bit rate of the
// pane's video. The pane's state record decides which buttons show.

#include "svc/core/beans_core.h"
#include "video/video_types.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class VideoLinkBall;
class VideoSpeed;
class VideoVolume;

class VideoPlayCtrl : public QWidget
{
    Q_OBJECT
public:
    VideoPlayCtrl(N_HWND hWnd, bool bLive, QWidget* parent = nullptr);
    ~VideoPlayCtrl() override;

    // Refreshes the information label now and every 200 ms, raises the bar.
    void ShowBar();
    // Stops the refresh, hides the pop-ups and lowers the bar beneath the video.
    void HideBar();
    bool IsBarHidden() const { return m_bHidden; }

    // Shows a speed code of the speed table on the button and the slider;
    // other codes change nothing.
    void SetSpeed(int nSpeed);
    void SetHwnd(N_HWND hWnd) { m_hWnd = hWnd; }
    void SetLinkType(int nType);
    void SetLinkManualVisible(bool bVisible);
    void SetCamInfoText(const QString& strResolution, const QString& strRate, int nStream);
    // The information label's text for a live or a playback bar.
    static QString CamInfoText(bool bLive, const QString& strResolution, const QString& strRate, int nStream);
    void StopSound();

    // The pop-ups, each built on first use with the state set before.
    VideoVolume* SoundVolume();
    VideoVolume* IntercomVolume();
    VideoSpeed* SpeedPopup();
    VideoLinkBall* LinkBallPopup();
    QTimer* RefreshTimer() const { return m_pTimer; }

    // The form's buttons, reached directly by the pane and its state record.
    QPushButton* btnPlay = nullptr;
    QPushButton* btnSnap = nullptr;
    QPushButton* btnRec = nullptr;
    QPushButton* btnFisheye = nullptr;
    QPushButton* btnPtz = nullptr;
    QPushButton* btnZoom = nullptr;
    QPushButton* btnCut = nullptr;
    QPushButton* btnSound = nullptr;
    QPushButton* btnIntercom = nullptr;
    QPushButton* btnPlayBack = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnAlarmOut = nullptr;
    QPushButton* btnImageEnhance = nullptr;
    QPushButton* btn5ePTZ = nullptr;
    QPushButton* btnLinkBall = nullptr;
    QPushButton* btnSpeed = nullptr;
    QLabel* labCamInfo = nullptr;

signals:
    void set_intercom(bool bOn);
    void set_sound(bool bOn);
    void setPlaySpeed(int nSpeed);
    void sigSelLinkType(VIDEO_LINK_BALL_E eType);

public slots:
    void on_btnSpeed_clicked();
    void OnSoundClicked(bool bOn);
    void OnIntercomClicked(bool bOn);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnUpdateCamInfo();
    void OnSelLinkType(VIDEO_LINK_BALL_E eType);
    void on_btnLinkBall_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    void BuildForm();
    // The sound or intercom volume pop-up in pSlot, built on first use.
    VideoVolume* Volume(VideoVolume*& pSlot, bool bIntercom);
    QPoint PopupAbove(QPushButton* pButton, QWidget* pPopup, bool bCentred) const;
    void ShowVolume(VideoVolume* pShow, VideoVolume* pHide, QPushButton* pButton, bool bIntercom);
    // Hides the pop-ups built so far, but the box-dome one.
    void HidePopups();

    VideoVolume* m_pSoundVolume = nullptr;
    VideoVolume* m_pIntercomVolume = nullptr;
    VideoSpeed* m_pSpeed = nullptr;
    VideoLinkBall* m_pLinkBall = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_nSpeedIndex = 0;
    bool m_bLinkManualVisible = true;
    N_HWND m_hWnd = nullptr;
    bool m_bHidden = true;
    bool m_bLive = true;
};
