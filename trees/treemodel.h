#pragma once
// The model of every resource tree: TreeItem nodes under an invisible root,
// bound to one QTreeView for its whole life (it hides rows, expands, scrolls
// and repaints through that view). Keeps check boxes with propagation to
// ancestors and descendants, the keyword filter, the order of siblings, and
// checked, expanded, current node and scroll position across a rebuild.
//
// Building: BeginReload, AppendItem for each node (parents first), EndReload.
// In lookups and collections the type 29 (TREE_NODE_NONE) means any type,
// except in GetCheckedIds, GetCheckedTexts, SetCheckedIds, SetCheckedTexts
// and GetShownIds, which compare the type exactly. "From" nodes are not part
// of their own results: the search covers their descendants (null: the root).

#include "trees/treeitemkey.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QSet>
#include <QStringList>
#include <QVariant>

class QTreeView;
class TreeItem;

class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    TreeModel(QTreeView* pView, bool bCheckable, QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Announces rows already appended with AppendItem.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void SetCheckable(bool bCheckable) { m_bCheckable = bCheckable; }
    bool IsCheckable() const { return m_bCheckable; }
    // Rows enabled and permission levels editable (true at construction).
    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    bool IsEditable() const { return m_bEditable; }
    void SetColumnCount(int nColumns) { m_nColumns = nColumns; }
    // Binds another view (when a panel replaces its model).
    void SetView(QTreeView* pView)
    {
        m_pView = pView;
        ForgetHiddenRows();
    }
    QTreeView* GetView() const { return m_pView; }

    // Building. A null parent means the root.
    TreeItem* AppendItem(TreeItem* pProto, TreeItem* pParent);
    void RemoveItem(TreeItem* pItem, TreeItem* pParent);
    void BeginReload(bool bSaveState, bool bClear);
    void EndReload(bool bSort, bool bRestore);
    void ClearItems(bool bSaveState);
    void ResetAndExpand();
    // The view expands or collapses everything.
    void SetExpandAll(bool bExpand);

    // Shows the rows whose text contains the key (ignoring case), their
    // ancestors and their whole subtrees; a non-empty key expands the view.
    void FilterItems(const QString& strKey);

    // Checks.
    QSet<QPersistentModelIndex>* GetCheckedSet() { return &m_setChecked; }
    void GetCheckedItems(QList<TreeItem*>& lstOut, int nType);
    // Appends the checked nodes below pFrom in pre-order.
    void CollectCheckedItems(QList<TreeItem*>& lstOut, int nType, TreeItem* pFrom);
    // bUnique drops every repeated id (the first stays).
    void GetCheckedIds(QList<qint64>& lstOut, int nType, bool bTreeOrder, bool bUnique);
    void GetCheckedTexts(QStringList& lstOut, int nType, bool bUnique);
    void SetCheckedIds(const QList<qint64>& lstId, int nType, const QModelIndex& parent = QModelIndex());
    void SetCheckedTexts(const QStringList& lstText, int nType, const QModelIndex& parent = QModelIndex());
    void UncheckAll();

    // Lookups.
    QVariant GetCurrentId() const;
    TreeItem* GetCurrentItem() const;
    bool SetCurrentItem(const QVariant& id, int nType, const QModelIndex& parent = QModelIndex());
    TreeItem* FindItem(const QVariant& id, int nType, TreeItem* pFrom = nullptr) const;
    bool FindItemByBean(TreeItem*& pOut, TreeItem* pFrom = nullptr) const;
    void GetShownIds(const QModelIndex& parent, int nType, QList<qint64>& lstOut) const;
    void GetAllItems(QList<TreeItem*>& lstOut, TreeItem* pFrom = nullptr) const;
    void GetLeafItems(QList<TreeItem*>& lstOut, TreeItem* pFrom = nullptr) const;
    // Whether the node is the invisible root.
    bool IsRootItem(const TreeItem* pItem) const { return pItem && pItem == m_pRoot; }
    TreeItem* GetRootItem() const { return m_pRoot; }

    // The index of a node (column 0 unless given); invalid for the root.
    QModelIndex IndexOf(const TreeItem* pItem, int nColumn = 0) const;
    static TreeItem* ItemOf(const QModelIndex& index);
    // Whether the bound view hides the node's row.
    bool IsHidden(const TreeItem* pItem) const;

signals:
    void check_changed();
    void text_changed(QModelIndex index, QVariant value);

private:
    TreeItem* NodeOf(const QModelIndex& index) const; // the root for an invalid index
    bool SetDataInner(const QModelIndex& index, const QVariant& value, int role, bool bFromParent);
    void SetCheckedFlag(TreeItem* pItem, const QModelIndex& index, bool bChecked);
    void UpdateAncestors(const QModelIndex& index);
    bool AllVisibleChildrenChecked(const TreeItem* pItem) const;
    // strKey: the keyword case-folded.
    bool FilterChildren(const QString& strKey, TreeItem* pParent, bool bParentMatched);
    bool ShowRow(TreeItem* pItem, bool bShow);
    QString FilterText(const TreeItem* pItem, bool bTopLevel) const;
    template<typename Match>
    void SetCheckedBelow(TreeItem* pParent, const Match& match);
    // An empty list unchecks everything; otherwise the nodes below the
    // parent are checked by match (parents when all visible children are).
    template<typename Match>
    void ApplyCheckedList(bool bEmptyList, const QModelIndex& parent, const Match& match);
    void UncheckEverything();
    bool RestoreChecks(TreeItem* pParent);
    void SortChildren(TreeItem* pParent);
    void ExpandAfterReload();
    void ExpandAllInView(bool bExpand);
    // Hides in the view the filtered rows whose parent is shown (the rows
    // below them are hidden with them) and shows the rows no longer hidden.
    void SyncHiddenRows();
    // A reset makes the view forget its hidden rows: so does the model.
    void ForgetHiddenRows();
    void SyncExpandedFlags(TreeItem* pParent);
    void RebuildCheckedSet();
    void RepaintView();
    void CollectIds(TreeItem* pParent, int nType, QList<qint64>& lstOut) const;

    bool m_bCheckable = false;
    bool m_bEditable = true;
    QTreeView* m_pView = nullptr;
    TreeItem* m_pRoot = nullptr;
    QSet<TreeItemKey> m_setExpandedKeys;
    QSet<TreeItemKey> m_setCheckedKeys;
    TreeItemKey m_oCurrentKey;
    int m_nHScroll = 0;
    int m_nVScroll = 0;
    TreeItem* m_pCurrentItem = nullptr;
    int m_nColumns = 1;
    QSet<QPersistentModelIndex> m_setChecked;
    // Rows the view hides for the keyword filter: the top of each hidden
    // subtree, so a keystroke touches the view only where it changes.
    QSet<TreeItem*> m_setViewHidden;
    QVariant m_varForeground; // built once: data() must not allocate
};
