#pragma once
// The cameras whose alarm linkage may be edited (ability 0x2000) in the
// logical organisation tree; cameras of cloud devices carry the cloud mark.
// A click reports the clicked camera (-1 for any other node). Extra
// filters (InitFilterTree) judge a camera by its device and by itself.

#include "trees/logic_device_panel.h"

#include <functional>

class AlarmCfgCameraPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    using DevFilter = std::function<bool(const CDeviceBean&)>;
    using ChnFilter = std::function<bool(const CChannelBean&)>;

    explicit AlarmCfgCameraPanel(QWidget* parent = nullptr);

    void InitFilterTree(bool bCheckable, bool bDrag, bool bDragOpt1, bool bDragOpt2, DevFilter fnFilter,
                        ChnFilter fnChnFilter = ChnFilter());

signals:
    void select_chn(CHN_ID lChnId);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override;
    void onTreeItemLeftClicked(long nBtn, QModelIndex& index) override;

private:
    DevFilter m_pfnDevFilter;
    ChnFilter m_pfnChnFilter;
};
