#pragma once
// The box-dome linkage pop-up of a pane's control bar: four mode buttons
// (auto-track, track, drag to zoom, link). Hides itself when it loses
// activation and after a choice.

#include "video/video_types.h"

#include <QWidget>

class QPushButton;

class VideoLinkBall : public QWidget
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(VIDEO_LINK_BALL_E eType);
};
