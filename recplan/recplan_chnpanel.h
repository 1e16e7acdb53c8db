#pragma once
// The camera tree of the recording schedule page: the logical organisation
// tree of cameras, without check boxes or dragging.

#include "trees/logic_device_panel.h"

class RecPlanChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit RecPlanChnPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn) override;
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
};
