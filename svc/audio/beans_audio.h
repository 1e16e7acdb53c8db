#pragma once
// Audio: the broadcast notice. The voice-state records (CVoiceStateInfo and
// its parts) sit with the play sessions in beans_video.h.

#include "svc/video/beans_video.h"

#include <QMetaType>

enum {
    EVENT_BROADCAST_CHANGED = 39    // group 1: a broadcast started, stopped or changed
};

// Voice-state notices travel by value through queued connections.
Q_DECLARE_METATYPE(CVoiceStateInfo)
