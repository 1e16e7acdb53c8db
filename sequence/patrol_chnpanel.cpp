/*
 * Announces the record id of a double-clicked tree item before LogicDevicePanel handles the event;
 * an index without an item announces nothing.
 */
#include "patrol_chnpanel.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"

PatrolChnPanel::PatrolChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(true, false, false, false);
    SetChnType(tagChannelType(0), 1);
}

void PatrolChnPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    if (TreeItem* pItem = TreeModel::ItemOf(index))
        emit dbclick_item(pItem->Record().varId.toLongLong());
    LogicDevicePanel::onTreeItemDoubleClicked(index);
}
