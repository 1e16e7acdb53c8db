#pragma once
// The channel tree of the multi-channel download window: the playback
// channel tree narrowed to video channels whose recordings can be
// downloaded (channel type 0, ability mask 4). A refused query is shown
// with its text.

#include "playback/playback_videochnpanel.h"

class MultiDownloadChnPanel : public PlaybackVideoChnPanel
{
    Q_OBJECT
public:
    explicit MultiDownloadChnPanel(QWidget* parent = nullptr);
    ~MultiDownloadChnPanel() override;

    enum { kChannelType = 0, kAbilityMask = 4 };

protected:
    void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn) override;
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
};
