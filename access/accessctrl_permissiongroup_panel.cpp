/*
 * Shows the doors inside or outside a stored id set, depending on one flag. UpdateChnIds and
 * ClearChnIds change only the set, so callers finish their changes and then refresh the tree.
 */
#include "accessctrl_permissiongroup_panel.h"

#include "trees/treemodel.h"

namespace {
constexpr uint kDoorAbility = 128;
}

AccessCtrlPermissionGroupPanel::AccessCtrlPermissionGroupPanel(QWidget* parent) : DevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(CHANNEL_TYPE_DOOR, kDoorAbility);
}

AccessCtrlPermissionGroupPanel::~AccessCtrlPermissionGroupPanel() = default;

void AccessCtrlPermissionGroupPanel::SetShowMode(bool bShowSelected)
{
    m_bShowSelected = bShowSelected;
    ResetTree();
}

void AccessCtrlPermissionGroupPanel::UpdateChnIds(const QSet<qint64>& setId, bool bAdd)
{
    if (bAdd)
        m_setChnId.unite(setId);
    else
        m_setChnId.subtract(setId);
}

void AccessCtrlPermissionGroupPanel::ClearChnIds()
{
    m_setChnId.clear();
}

void AccessCtrlPermissionGroupPanel::GetChnIds(QSet<qint64>& setId) const
{
    setId = m_setChnId;
}

void AccessCtrlPermissionGroupPanel::RebuildNow()
{
    ReloadTree(false);
}

QList<qint64> AccessCtrlPermissionGroupPanel::ShownDoorIds() const
{
    QList<qint64> lst;
    if (m_pModel)
        m_pModel->GetShownIds(QModelIndex(), TREE_NODE_DOOR, lst);
    return lst;
}

bool AccessCtrlPermissionGroupPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    lstStatusIcon.clear();
    // A door passes when its membership equals the mode. With 7 in the set, the picker in selected
    // mode keeps 7 and drops 8, and the other one does the reverse; what passes still has to
    // satisfy the base filter.
    if (m_setChnId.contains(oChn.lChnId) != m_bShowSelected)
        return false;
    return DevicePanel::FilterChannel(oChn, lstStatusIcon);
}
