/*
 * Maps the steps of a slider to playback speed codes and shows the chosen speed in a label. A move
 * by the user runs on_verticalSlider_valueChanged, which emits the code, while SetIndex blocks the
 * slider's signals and sets the label itself.
 */
#include "video_speed.h"

#include "framework/txt_rc.h"

#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace {
// The array index is the slider step: step 0 gives code 3, normal speed, and step 4 gives code 7,
// 16x.
const int kSpeedCodes[VideoSpeed::kSpeedCount] = {3, 4, 5, 6, 7};
} // namespace

VideoSpeed::VideoSpeed(QWidget* parent)
    : VideoPopup(parent)
{
    setObjectName(QStringLiteral("VideoSpeed"));
    resize(30, 148);
    QFrame* pFrame = Frame();
    pFrame->setMinimumSize(30, 148);
    pFrame->setMaximumSize(30, 150);

    verticalSlider = new QSlider(Qt::Vertical, pFrame);
    verticalSlider->setObjectName(QStringLiteral("verticalSlider"));
    verticalSlider->setGeometry(5, 10, 20, 100);
    verticalSlider->setFixedSize(20, 100);
    verticalSlider->setPageStep(1);
    verticalSlider->setRange(0, kSpeedCount - 1);
    labelSpeed = new QLabel(QStringLiteral("1x"), pFrame);
    labelSpeed->setObjectName(QStringLiteral("labelSpeed"));
    labelSpeed->setGeometry(0, 120, 30, 25);
    labelSpeed->setMinimumWidth(30);
    labelSpeed->setAlignment(Qt::AlignCenter);

    // The automatic connection matches on_verticalSlider_valueChanged by object name, so the
    // slider must still be called verticalSlider here and can be renamed only afterwards.
    QMetaObject::connectSlotsByName(this);
    verticalSlider->setObjectName(QStringLiteral("playBackVerSlider"));
}

VideoSpeed::~VideoSpeed() = default;

int VideoSpeed::CodeOfIndex(int nIndex)
{
    if (nIndex < 0 || nIndex >= kSpeedCount)
        return -1;
    return kSpeedCodes[nIndex];
}

int VideoSpeed::IndexOfCode(int nCode)
{
    for (int i = 0; i < kSpeedCount; ++i) {
        if (kSpeedCodes[i] == nCode)
            return i;
    }
    return -1;
}

QString VideoSpeed::SpeedLabel(int nCode)
{
    return TxtRc::PlaySpeedText(nCode) + QLatin1Char('x');
}

void VideoSpeed::SetIndex(int nIndex)
{
    const int nCode = CodeOfIndex(nIndex);
    if (nCode < 0)
        return;
    {
        const QSignalBlocker blocker(verticalSlider);
        verticalSlider->setValue(nIndex);
    }
    // The blocked signal would have set the label too, so it is set here.
    labelSpeed->setText(SpeedLabel(nCode));
}

int VideoSpeed::GetIndex() const
{
    return verticalSlider->value();
}

void VideoSpeed::on_verticalSlider_valueChanged(int nIndex)
{
    const int nCode = CodeOfIndex(nIndex);
    if (nCode < 0)
        return;
    emit setPlaySpeed(nCode);
    labelSpeed->setText(SpeedLabel(nCode));
}
