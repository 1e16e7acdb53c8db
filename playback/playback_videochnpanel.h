#pragma once
// The playback channel tree: the logical organisation tree (or the device
// tree) with camera channels, checkable, with the favourite star on channel
// nodes while the installation has favourites and the bound mark on the
// channels that the page searched or plays. In smart mode (type 300) a
// click picks one channel.

#include "trees/logic_device_panel.h"

#include <QMutex>

#include <atomic>

class PlaybackVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    // bAsync: the tree is built on a worker (SetAsyncBuild).
    explicit PlaybackVideoChnPanel(QWidget* parent = nullptr, bool bAsync = false);
    ~PlaybackVideoChnPanel() override;

    bool IsColFlagShown() const { return m_bShowColBtn; }
    // Rebuilds with check boxes unless the type is 300 (smart search).
    void SetPlaybackType(int nType);
    int GetPlaybackType() const { return m_nPlaybackType; }
    CHN_ID GetSmartChannel() const { return m_lSmartChn; }

    // Channels shown with the bound mark from the next tree build on (a
    // build on the worker reads them meanwhile); false when unchanged.
    bool SetBoundChannels(const QList<CHN_ID>& lstChn);
    QList<CHN_ID> BoundChannels() const;

signals:
    // Smart mode: the channel clicked, -1 for another node.
    void select_chn(CHN_ID lChnId);

public slots:
    // Favourite stars on channel nodes from the next tree build on.
    void OnShowColFlag(bool bNeed);

protected:
    // For a derived panel whose own queries build the tree: it calls
    // InitTree itself, so the tree is not read twice.
    struct DerivedBuilds
    {
    };
    PlaybackVideoChnPanel(QWidget* parent, DerivedBuilds);

    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
    void onTreeItemLeftClicked(long nBtn, QModelIndex& index) override;
    bool GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override;

private:
    std::atomic<bool> m_bShowColBtn{true};
    mutable QMutex m_boundMutex;
    QList<CHN_ID> m_lstBound;
    int m_nPlaybackType = 0;
    CHN_ID m_lSmartChn = -1;
};
