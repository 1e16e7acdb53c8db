#pragma once
// The tree model of the custom attribute panel: switched-off attributes
// (the node's state 0) are drawn grey.

#include "trees/treemodel.h"

class CustomTreeModel : public TreeModel
{
    Q_OBJECT
public:
    explicit CustomTreeModel(QTreeView* pView, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
