#include "face/lib/customtreemodel.h"

#include "trees/treeitem.h"

#include <QColor>

CustomTreeModel::CustomTreeModel(QTreeView* pView, QObject* parent)
    : TreeModel(pView, false, parent)
{
}

QVariant CustomTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::ForegroundRole) {
        const TreeItem* pItem = ItemOf(index);
        if (pItem && pItem->Record().nState == 0) {
            static const QVariant s_grey = QColor(0x66, 0x66, 0x66);
            return s_grey;
        }
    }
    return TreeModel::data(index, role);
}
