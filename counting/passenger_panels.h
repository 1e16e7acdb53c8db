#pragma once
// The channel trees of the people counting page: the real-time tree lists
// the counting channels that type-4 organisations hold directly and marks
// those being counted and those playing on screen 7; the report tree lists
// every counting camera.

#include "video/live_tree_model.h"
#include "video/live_videobase_panel.h"
#include "trees/logic_device_panel.h"

#include <QList>

class PassengerRealChnPanel : public LiveVideoBasePanel
{
    Q_OBJECT
public:
    explicit PassengerRealChnPanel(QWidget* parent = nullptr);

    void SetCountingChannels(const QList<qint64>& lstId);
    // Empties the counting list without rebuilding the tree.
    void ClearCountingChannels() { m_lstCountChnId.clear(); }
    const QList<qint64>& CountingChannels() const { return m_lstCountChnId; }

protected:
    // The organisation tree, whose domain organisations hold channels
    // directly, even where the service also reports logical organisations.
    void BuildTree() override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
    void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn) override;
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;

private:
    void OnPlayingChanged(int nScreen);

    QList<qint64> m_lstCountChnId;
    LiveTreeModel::Registry m_mapPlaying;
};

class PassengerVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
};
