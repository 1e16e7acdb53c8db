#pragma once
// A sound player for whole-program tests with alarms: every sound ends at
// once, nothing is played.

#include "platform/alarm_sound.h"

#include <QString>
#include <QTimer>

class QuietSoundPlayer : public ISoundPlayer
{
public:
    using ISoundPlayer::ISoundPlayer;
    void Play(const QString&) override
    {
        QTimer::singleShot(0, this, [this] { emit finished(); });
    }
    void Stop() override {}
};
