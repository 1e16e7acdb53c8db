#pragma once
// Small helpers that build resource trees for the tree tests.

#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <vector>

namespace tree_test {

struct NodeSpec
{
    NodeSpec(qint64 i = 0, int t = TREE_NODE_NONE, const QString& s = QString(), std::vector<NodeSpec> c = {},
             int st = 1, const QString& ic = QString())
        : id(i), type(t), text(s), children(std::move(c)), state(st), icon(ic)
    {
    }

    qint64 id = 0;
    int type = TREE_NODE_NONE;
    QString text;
    std::vector<NodeSpec> children;
    int state = 1;
    QString icon;
    QVariant extra = qint64(0);
};

inline TreeItem* AddNode(TreeModel& model, TreeItem* pParent, const NodeSpec& spec)
{
    TreeItem proto;
    CTreeItemBean bean;
    bean.varId = spec.id;
    bean.strText = spec.text;
    bean.lNodeType = spec.type;
    bean.nState = spec.state;
    bean.varExtra = spec.extra;
    proto.SetBean(bean);
    proto.SetIcon(spec.icon);
    TreeItem* pItem = model.AppendItem(&proto, pParent);
    for (const NodeSpec& child : spec.children)
        AddNode(model, pItem, child);
    return pItem;
}

// A whole rebuild as the panels do it.
inline void Build(TreeModel& model, const std::vector<NodeSpec>& roots, bool bSaveAndRestore = false,
                  bool bSort = false)
{
    model.BeginReload(bSaveAndRestore, true);
    for (const NodeSpec& root : roots)
        AddNode(model, nullptr, root);
    model.EndReload(bSort, bSaveAndRestore);
}

// Organisations, devices and camera channels used by most tests.
//   1 Headquarters (org)
//     10 NVR_192.0.2.11 (device): 100 A Lobby, 101 A Roof
//     11 NVR_192.0.2.12 (device): 110 B Entrance
//     120 Gate (camera)
//   2 Remote (org)
//     200 Remote Cam (camera)
inline std::vector<NodeSpec> SampleTree()
{
    return {
        {1, TREE_NODE_ORG, QStringLiteral("Headquarters"),
         {{10, TREE_NODE_DEVICE, QStringLiteral("NVR_192.0.2.11"),
           {{100, TREE_NODE_CAMERA, QStringLiteral("A Lobby")}, {101, TREE_NODE_CAMERA, QStringLiteral("A Roof")}}},
          {11, TREE_NODE_DEVICE, QStringLiteral("NVR_192.0.2.12"), {{110, TREE_NODE_CAMERA, QStringLiteral("B Entrance")}}},
          {120, TREE_NODE_CAMERA, QStringLiteral("Gate")}}},
        {2, TREE_NODE_ORG, QStringLiteral("Remote"), {{200, TREE_NODE_CAMERA, QStringLiteral("Remote Cam")}}},
    };
}

inline TreeItem* Find(const TreeModel& model, qint64 id)
{
    return model.FindItem(QVariant(id), TREE_NODE_NONE);
}

// Ids of the nodes whose check flag is set, ascending.
inline QList<qint64> FlaggedIds(const TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetAllItems(all);
    QList<qint64> ids;
    for (const TreeItem* p : qAsConst(all))
        if (p->IsChecked())
            ids << p->GetBean().varId.toLongLong();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Ids of the nodes in the model's checked set, ascending.
inline QList<qint64> SetIds(TreeModel& model)
{
    QList<qint64> ids;
    for (const QPersistentModelIndex& idx : qAsConst(*model.GetCheckedSet()))
        ids << TreeModel::ItemOf(idx)->GetBean().varId.toLongLong();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace tree_test
