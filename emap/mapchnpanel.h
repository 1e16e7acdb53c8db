#pragma once
// The channel tree of the e-map page: logical organisations with the
// channels of the chosen kinds, below devices of the chosen sub-kinds;
// nodes are dragged onto the picture map.

#include "map_types.h"
#include "trees/logic_device_panel.h"

#include <QList>
#include <QSet>

class MapChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit MapChnPanel(QWidget* parent = nullptr);

    // The device sub-kinds and channel kinds shown (channels queried in
    // that order); rebuilds the tree.
    void SetTypeFilter(const QSet<int>& setDevType, QList<CHN_TYPE_E>& lstChnType);
    void SetDragEnabled(bool b);

    const QSet<int>& DevTypes() const { return m_setDevType; }
    const QList<CHN_TYPE_E>& ChnTypes() const { return m_lstChnType; }

protected:
    // Video channels by the logical organisations they are filed in; alarm
    // inputs and doors, which are not filed, below their devices.
    void BuildTree() override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
    void GetOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
    void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn) override;

private:
    QSet<int> m_setDevType;
    QList<CHN_TYPE_E> m_lstChnType;
};
