#pragma once
// The devices whose alarm linkage may be edited: organisations and device
// nodes only, without counts. A click reports the clicked device (-1 for
// any other node). An extra filter (InitFilterTree) narrows the devices.

#include "trees/device_panel.h"

#include <functional>

class AlarmCfgDevicePanel : public DevicePanel
{
    Q_OBJECT
public:
    using DevFilter = std::function<bool(const CDeviceBean&)>;

    explicit AlarmCfgDevicePanel(QWidget* parent = nullptr);

    // Installs the filter (may be empty) and rebuilds the tree with check
    // boxes as asked.
    void InitFilterTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2, DevFilter fnFilter);

signals:
    void select_chn(DEV_ID lDevId);

protected:
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override;
    void onTreeItemLeftClicked(long nBtn, QModelIndex& index) override;

private:
    DevFilter m_pfnDevFilter;
};
