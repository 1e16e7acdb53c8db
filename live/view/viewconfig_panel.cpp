/*
 * Keeps the ids of the channels bound to windows of the edited view and adds the bound icon to a
 * channel's tree row while its id is in that list.
 */
#include "viewconfig_panel.h"

#include "trees/tree_node_type.h"
#include "trees/treemodel.h"

ViewConfigPanel::ViewConfigPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, true, true, false);
    SetChnType(static_cast<tagChannelType>(0), 1);
}

void ViewConfigPanel::AddBindMark(CHN_ID lChnId)
{
    m_lstMark.append(lChnId);
}

void ViewConfigPanel::RemoveBindMark(CHN_ID lChnId)
{
    // With an id listed twice, one removal leaves it marked.
    m_lstMark.removeOne(lChnId);
}

void ViewConfigPanel::SelectChannel(CHN_ID lChnId)
{
    if (GetModel())
        GetModel()->SetCurrentItem(QVariant(qint64(lChnId)), TREE_NODE_CAMERA);
}

bool ViewConfigPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    lstStatusIcon.clear();
    if (m_lstMark.contains(oChn.lChnId))
        lstStatusIcon << QStringLiteral(":/pic/status/res_bind.png");
    // The base filter gets the list with the bound icon already in it.
    return LogicDevicePanel::FilterChannel(oChn, lstStatusIcon);
}
