#pragma once
// The camera tree of the user editor: the organisation tree with the video
// channels of its devices (one channel query for all devices), nothing
// under logical organisations, no online counts.

#include "trees/logic_device_panel.h"

class PermissionCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PermissionCameraPanel(QWidget* parent = nullptr);
    ~PermissionCameraPanel() override;

    // Appends the id of every camera channel node of the tree.
    void GetAllChnIds(QList<qint64>& lstId);

protected:
    void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn) override;
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
};
