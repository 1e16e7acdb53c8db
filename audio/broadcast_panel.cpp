#include "broadcast_panel.h"

BroadcastPanel::BroadcastPanel(QWidget* parent)
    : AudioChannelPanel(parent)
{
    // The kinds first, so that the tree is built once.
    m_setChnType = {CHANNEL_TYPE_AUDIO};
    m_ulAbility = 32;
    InitTree(true, false, false, false);
}
