#include "vehicle_livechnpanel.h"

#include "trees/treeviewex.h"

VehicleLiveChnPanel::VehicleLiveChnPanel(const LiveTreeModel::Registry* pPlaying, QWidget* parent)
    : LiveVideoBasePanel(parent)
{
    SetModel(new LiveTreeModel(findChild<TreeViewEx*>(), pPlaying, false, this));
    InitTree(false, true, false, true);
}

bool VehicleLiveChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    if (oChn.nVehicleAbility == 0)
        return false;
    lstStatusIcon.clear();
    return DevicePanel::FilterChannel(oChn, lstStatusIcon);
}

void VehicleLiveChnPanel::RepaintMarks()
{
    update();
    if (auto* pView = findChild<TreeViewEx*>())
        pView->viewport()->update();
}
