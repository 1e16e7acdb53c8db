#pragma once
// Plays back one short recording, the video of an alarm, in a single playback
// pane with its own control bar: frame back, play, pause, stop, frame
// forward, a speed slider, a clip download and a full-screen toggle. The
// caller hands the recording search result (FinishRecSearch) and the record
// to play (SetRecordBean); the operator then presses play. While full screen
// the control bar hides when the pointer leaves it and comes back over the
// thin strip below the video.

#include "video/video_types.h"

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;
class VideoPlay;

class CommonVideoPlayWdt : public QWidget
{
    Q_OBJECT
public:
    explicit CommonVideoPlayWdt(QWidget* parent = nullptr);
    ~CommonVideoPlayWdt() override;

    // The record that play starts. Until one is set (and again after
    // ClosePlay) play and download do nothing.
    void SetRecordBean(const CRecordBean& oRecord);
    const CRecordBean& GetRecordBean() const { return m_oRecord; }
    bool HasRecord() const { return m_bHasRecord; }
    // Hands a search result to the pane's playback state, which takes the map.
    void FinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, const QMap<RECORD_SRC_E,RECORD_LIST>& mapRecords);
    void ResetCtrlState(bool bEnable);
    void SetFullScreenState(bool bOn);
    bool IsFullScreenState() const { return m_bFullScreen; }
    void SetPlayAreaHidden(bool bHide);
    void SetPaused(bool bPaused);
    bool IsPaused() const { return m_bPaused; }
    // Closes the pane's playback and forgets the record.
    void ClosePlay();
    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }
    // Moves the speed slider to the first position of the value; a value not
    // in the table leaves it where it is.
    void SetSliderSpeed(PLAYBACK_SPEED_E enSpeed);
    // The speed table in slider order.
    static const QVector<PLAYBACK_SPEED_E>& SpeedTable();

signals:
    void changePlaySpeed(PLAYBACK_SPEED_E enSpeed);
    void btnPlayBackFullScreenClicked();

public slots:
    void OnBtnPlayClicked();
    void OnBtnPauseClicked();
    void OnBtnStopClicked();
    void OnBtnPrevFrameClicked();
    void OnBtnNextFrameClicked();
    void OnBtnBackDownloadClicked();
    void OnBtnBackFullScreenClicked();
    void OnSpeedChanged(int lValue);
    void OnSpeedPlay(PLAYBACK_SPEED_E enSpeed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frameback = nullptr;
        QHBoxLayout* horizontalLayout_18 = nullptr;
        QLabel* labelback = nullptr;
        QWidget* oVideoPlay = nullptr;
        QVBoxLayout* verticalLayout_2 = nullptr;
        QHBoxLayout* videoPlay_horizontalLayout = nullptr;
        QFrame* blankframe = nullptr;
        QFrame* frameVideoCtrl = nullptr;
        QHBoxLayout* horizontalLayout_13 = nullptr;
        QPushButton* btnPrevFrame = nullptr;
        QPushButton* btnPlay = nullptr;
        QPushButton* btnPause = nullptr;
        QPushButton* btnStop = nullptr;
        QPushButton* btnNextFrame = nullptr;
        QSlider* sldSpeed = nullptr;
        QLabel* label_speed = nullptr;
        QPushButton* btnBackDownload = nullptr;
        QPushButton* btnBackFullScreen = nullptr;
    };
    void SetupForm();
    void ShowPlayButton();
    // Stops the pane (bClose: closes its playback as well).
    void StopPane(bool bClose);

    Form* ui = nullptr;
    VideoPlay* m_pVideoPlay = nullptr;
    CRecordBean m_oRecord;
    bool m_bPaused = false;
    bool m_bFullScreen = false;
    bool m_bHasRecord = false;
};
