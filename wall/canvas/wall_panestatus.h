#pragma once
// The small strip of 16 x 16 indicators a sub-window pane lays over its
// picture: alarm animation, alarm button, audio-output icon, play-state icon
// and close button. Passive: the owner sets each child's look and
// visibility; SetStatus shows four of them at once and shrinks the strip.
// A native strip (the default) shows above a native video surface of its
// owner; an owner without one may make it alien and native later.

#include <QWidget>

class QFrame;
class QLabel;
class QMovie;
class QPushButton;

namespace Ui {
class WallPaneStatus;
}

class WallPaneStatus : public QWidget
{
    Q_OBJECT

public:
    explicit WallPaneStatus(QWidget* parent = nullptr, bool bNative = true);
    ~WallPaneStatus() override;

    // Shows or hides the close button, the play-state icon, the alarm
    // animation and the audio-output icon, and resizes the strip to 16
    // pixels per shown item (1 pixel when none shows). Returns the count.
    // The alarm button is left as it is.
    int SetStatus(bool bClose, bool bStatus, bool bAlarming, bool bAudioOut);

    // The form's children, for the owner.
    QFrame* GetFrame() const;
    QLabel* GetAlarmingLabel() const;    // plays the alarm animation
    QPushButton* GetAlarmButton() const; // "AlarmChannel"
    QLabel* GetAudioOutLabel() const;
    QLabel* GetStatusLabel() const;
    QPushButton* GetCloseButton() const; // "CloseBtn3"
    QMovie* GetAlarmMovie() const { return m_pMovie; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::WallPaneStatus* ui;
    QMovie* m_pMovie = nullptr;
};
