#pragma once
// For the alarm configuration tests: the nodes of a tree panel by type, a
// click on one, and a message box stand-in that answers the editor's
// questions.

#include "trees/device_panel.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QtTest>

namespace alarmcfg_test {

// The index of every node of that type, depth first in tree order.
inline void CollectNodes(TreeModel* pModel, const QModelIndex& parent, int nType, QList<QModelIndex>& out)
{
    for (int i = 0; i < pModel->rowCount(parent); ++i) {
        const QModelIndex idx = pModel->index(i, 0, parent);
        const TreeItem* pItem = TreeModel::ItemOf(idx);
        if (pItem && pItem->GetBean().lNodeType == nType)
            out << idx;
        CollectNodes(pModel, idx, nType, out);
    }
}

inline QList<qint64> NodeIds(DevicePanel* pPanel, int nType)
{
    QList<QModelIndex> lst;
    CollectNodes(pPanel->GetModel(), QModelIndex(), nType, lst);
    QList<qint64> ids;
    for (const QModelIndex& idx : lst)
        ids << TreeModel::ItemOf(idx)->GetBean().varId.toLongLong();
    return ids;
}

// The first node of that type and id; invalid when there is none.
inline QModelIndex NodeOf(DevicePanel* pPanel, int nType, qint64 lId)
{
    QList<QModelIndex> lst;
    CollectNodes(pPanel->GetModel(), QModelIndex(), nType, lst);
    for (const QModelIndex& idx : lst) {
        if (TreeModel::ItemOf(idx)->GetBean().varId.toLongLong() == lId)
            return idx;
    }
    return QModelIndex();
}

// Clicks the node of that type and id as the operator does; false when it
// is not shown. No events run between finding the node and clicking it: a
// rebuild would take it away.
inline bool ClickNode(DevicePanel* pPanel, int nType, qint64 lId)
{
    const QModelIndex idx = NodeOf(pPanel, nType, lId);
    auto* pView = pPanel->findChild<TreeViewEx*>();
    if (!idx.isValid() || !pView)
        return false;
    pView->scrollTo(idx);
    const QRect rc = pView->visualRect(idx);
    if (!rc.isValid())
        return false;
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    return true;
}

inline bool Check(DevicePanel* pPanel, int nType, qint64 lId)
{
    const QModelIndex idx = NodeOf(pPanel, nType, lId);
    return idx.isValid() && pPanel->GetModel()->setData(idx, Qt::Checked, Qt::CheckStateRole);
}

// Answers questions with a fixed answer and keeps their texts.
struct Asker
{
    int nAnswer = 1;
    QStringList lstAsked;
    int operator()(const QString& strText)
    {
        lstAsked << strText;
        return nAnswer;
    }
};

} // namespace alarmcfg_test
