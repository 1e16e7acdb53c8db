#pragma once
// The channel form of the device panel: where the service has logical
// organisations (folders of channels), the tree shows them with their
// channels directly below, without devices; otherwise it is the physical
// organisation/device/channel tree of DevicePanel.

#include "trees/device_panel.h"

#include <functional>

class LogicDevicePanel : public DevicePanel
{
    Q_OBJECT

public:
    explicit LogicDevicePanel(QWidget* parent = nullptr);

    // What a channel tree's "Config" opens for a channel record (the encoder
    // channel dialog, installed by the program); without one a tree offers
    // no "Config".
    using ConfigOpener = std::function<void(const CChannelBean&)>;
    static void SetConfigOpener(ConfigOpener opener);
    static const ConfigOpener& GetConfigOpener();

protected:
    void BuildTree() override;
    // The channels filed directly under a logical organisation, of every
    // channel type (the panel's channel kinds do not apply).
    virtual void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn);

    // Null when nothing is below the organisation.
    TreeItem* AddLogicOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal);
    // The organisation's name in the tree (special folders by their code).
    static QString LogicOrgName(const COrgBean& oOrg);
};
