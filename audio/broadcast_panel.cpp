#include "broadcast_panel.h"

BroadcastPanel::BroadcastPanel(QWidget* parent)
    : AudioChannelPanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(CHANNEL_TYPE_AUDIO, 32);
}
