#pragma once
// The box-dome linkage pop-up of a pane's control bar: four mode buttons
// (auto-track, track, drag to zoom, link). Hides itself when it loses
// activation and after a choice.

#include "video/video_popup.h"
#include "video/video_types.h"

class QPushButton;

class VideoLinkBall : public VideoPopup
{
    Q_OBJECT
public:
    explicit VideoLinkBall(QWidget* parent = nullptr);
    ~VideoLinkBall() override;

    // Shows or hides the "Track" button.
    void SetManualVisible(bool bVisible);

    QPushButton* btnAuto = nullptr;
    QPushButton* btnManual = nullptr;
    QPushButton* btnRect = nullptr;
    QPushButton* btnClick = nullptr;

signals:
    void sig_SelLinkType(VIDEO_LINK_BALL_E eType);

public slots:
    void on_btnAuto_clicked();
    void on_btnManual_clicked();
    void on_btnRect_clicked();
    void on_btnClick_clicked();

private:
    void Choose(VIDEO_LINK_BALL_E eType);
};
