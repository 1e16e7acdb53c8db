#pragma once
// The camera tree of the sequence dialog: logical organisations with check
// boxes over camera channels; a double click offers the node's channel.

#include "trees/logic_device_panel.h"

class PatrolChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PatrolChnPanel(QWidget* parent = nullptr);

signals:
    void dbclick_item(CHN_ID lChnId);

protected:
    void onTreeItemDoubleClicked(QModelIndex& index) override;
};
