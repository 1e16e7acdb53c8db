#pragma once
// The device tree of the user editor: organisations and the encoding
// devices of category 0 (not the cloud kinds), each with its own node, no
// channels, no online counts.

#include "trees/device_panel.h"

class PermissionDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit PermissionDevicePanel(QWidget* parent = nullptr);
    ~PermissionDevicePanel() override;

    // Appends the id of every device node of the tree.
    void GetAllDevIds(QList<qint64>& lstId);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
    void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn) override;
};
