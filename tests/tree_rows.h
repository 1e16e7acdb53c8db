#pragma once
// The top-level rows of a tree model by their first column's text.

#include "trees/treemodel.h"

#include <QModelIndex>
#include <QStringList>

namespace tree_rows {

inline QStringList Texts(TreeModel* pModel)
{
    QStringList lst;
    for (int r = 0; r < pModel->rowCount(); ++r)
        lst << pModel->index(r, 0).data().toString();
    return lst;
}

// The row showing strText, invalid without one.
inline QModelIndex Find(TreeModel* pModel, const QString& strText)
{
    for (int r = 0; r < pModel->rowCount(); ++r) {
        if (pModel->index(r, 0).data().toString() == strText)
            return pModel->index(r, 0);
    }
    return QModelIndex();
}

} // namespace tree_rows
