#pragma once
// Base of the audio tabs' channel trees: audio channels (channel type 4,
// node type 10) with an ability mask. Under a logical organisation, which
// files video channels, the tree shows the audio channels that go with them.

#include "trees/logic_device_panel.h"

class AudioChannelPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit AudioChannelPanel(QWidget* parent = nullptr);

protected:
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
};
