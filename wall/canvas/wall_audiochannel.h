#pragma once
// One audio output channel of a wall as the canvas lists it.

#include <QString>

struct WallAudioChannel
{
    QString strName;
    bool bInUse = false;    // a sub-window's audio goes there
};
