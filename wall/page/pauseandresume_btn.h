#pragma once
// The pause/resume button of the sequence progress bar: a left press asks
// for the opposite of the current state and leaves the state to the owner.

#include <QPushButton>

class PauseAndResumeBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PauseAndResumeBtn(QWidget* parent = nullptr);

signals:
    // true: pause wanted (not checked yet), false: resume wanted.
    void btn_left_clicked(bool bPause);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The checked state follows WallPatrolProgress::SetPaused only.
    void nextCheckState() override;
};
