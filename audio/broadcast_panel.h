#pragma once
// The broadcast tab's tree: checkable audio channels that can broadcast
// (ability 32), no dragging.

#include "audio_channel_panel.h"

class BroadcastPanel : public AudioChannelPanel
{
    Q_OBJECT

public:
    explicit BroadcastPanel(QWidget* parent = nullptr);
};
