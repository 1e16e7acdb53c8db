#pragma once
// Base of the audio tabs' channel trees: audio channels (channel type 4,
// node type 10) with an ability mask. Under a logical organisation, which
// files video channels, the tree shows the audio channels that go with them.

#include "trees/logic_device_panel.h"

class QSplitter;
class QVBoxLayout;

class AudioChannelPanel : public LogicDevicePanel
{
    Q_OBJECT

public:
    explicit AudioChannelPanel(QWidget* parent = nullptr);

    // Puts this tree into a new left column of pSplitter: a framed header
    // button strTitle over the tree. Answers the column's layout, where a tab
    // adds rows beneath the tree.
    QVBoxLayout* PlaceInColumn(QSplitter* pSplitter, const QString& strTitle, int nFrameMargin);

protected:
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
};
