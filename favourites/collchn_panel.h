#pragma once
// The channel tree of the favourites channel picker: the logical
// organisation tree with check boxes, camera channels only, asked for with
// the favourites module number as mask.

#include "trees/logic_device_panel.h"

class CollChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit CollChnPanel(QWidget* parent = nullptr);

    // Camera channels that the service lists for the module; rebuilds.
    void SetModuleType(int nModule);
    // The ticked camera ids (whole tree: in tree order); repeats kept.
    bool GetCheckedCameraIds(QList<CHN_ID>& lstOut, bool bWholeTree);

protected:
    void GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn) override;
};
