#pragma once
// The speed pop-up of a pane's control bar: a vertical slider over the five
// forward speeds 1x to 16x. Hides itself when it loses activation.

#include "video/video_popup.h"

class QLabel;
class QSlider;

class VideoSpeed : public VideoPopup
{
    Q_OBJECT
public:
    explicit VideoSpeed(QWidget* parent = nullptr);
    ~VideoSpeed() override;

    enum
    {
        kSpeedCount = 5
    };
    // Speed code of a slider step (0 to 4), -1 outside.
    static int CodeOfIndex(int nIndex);
    // Slider step of a speed code, -1 for a code outside the table.
    static int IndexOfCode(int nCode);
    // "1x" ... "16x" for the codes of the table.
    static QString SpeedLabel(int nCode);

    // Moves the slider to the step without sending the speed again: the
    // speed that the step stands for is already in force.
    void SetIndex(int nIndex);
    int GetIndex() const;

    QSlider* verticalSlider = nullptr;
    QLabel* labelSpeed = nullptr;

signals:
    void setPlaySpeed(int nSpeed);

public slots:
    void on_verticalSlider_valueChanged(int nIndex);
};
