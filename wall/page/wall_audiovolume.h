#pragma once
// The volume pop-up of the window control bar: a speaker button that
// switches the sub-window's sound on or off and a volume slider (0..100).
// It only reports the operator's changes; it hides when it loses activation.
#include <QWidget>

class QFrame;
class QPushButton;
class QSlider;

class WallAudioVolume : public QWidget
{
    Q_OBJECT
public:
    explicit WallAudioVolume(QWidget* parent = nullptr);
    ~WallAudioVolume() override;

    // Shows the state of the sub-window's audio output without reporting
    // anything: loading is not an operator change.
    void SetAudioState(bool bOn, int nVolume);

signals:
    // The operator switched the sound (true: on).
    void setSpeaker(bool bOn);
    // The operator moved the slider (while dragging as well).
    void setsldSpeakerValue(int nValue);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private slots:
    void on_btnSpeaker_clicked(bool checked);
    void OnSldSpeakerValueChanged(int action);

private:
    void RefreshSpeakerTip();

    QFrame* frame = nullptr;
    QPushButton* btnSpeaker = nullptr;
    QSlider* sldSpeaker = nullptr;
};
