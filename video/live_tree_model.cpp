#include "live_tree_model.h"

#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"

LiveTreeModel::LiveTreeModel(QTreeView* pView, const Registry* pRegistry, bool bCheckable, QObject* parent)
    : TreeModel(pView, bCheckable, parent)
    , m_pRegistry(pRegistry)
{
}

QVariant LiveTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == TreeItemDelegate::PLAYING_ROLE) {
        const TreeItem* pItem = ItemOf(index);
        return pItem && m_pRegistry && pItem->GetBean().lNodeType == TREE_NODE_CAMERA
               && m_pRegistry->contains(pItem->GetBean().varId.toLongLong());
    }
    return TreeModel::data(index, role);
}
