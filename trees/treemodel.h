#pragma once
// The model of every resource tree: TreeItem nodes under an invisible root,
// bound to one QTreeView for its whole life (it expands, scrolls and
// repaints through that view). Keeps check boxes with propagation to
// ancestors and descendants, the keyword filter, the order of siblings, and
// checked, expanded, current node and scroll position across a rebuild.
//
// The keyword filter works inside the model: rows it filters out are not
// rows of the model (rowCount, index and parent cover the shown rows only),
// so the view lays out only what it shows. Nodes keep their full children
// lists (TreeItem::Children) whatever the filter.
//
// Building: BeginReload, AppendItem for each node (parents first), EndReload.
// In lookups and collections the type 29 (TREE_NODE_NONE) means any type,
// except in GetCheckedIds, GetCheckedTexts, SetCheckedIds, SetCheckedTexts
// and GetShownIds, which compare the type exactly. "From" nodes are not part
// of their own results: the search covers their descendants (null: the root).

#include "trees/treeitembean.h"
#include "trees/treeitemkey.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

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
    void SetView(QTreeView* pView) { m_pView = pView; }
    QTreeView* GetView() const { return m_pView; }

    // Building. A null parent means the root.
    TreeItem* AppendItem(TreeItem* pProto, TreeItem* pParent);
    // AppendItem of a node made of its record, icon, overlay icons and row
    // buttons.
    TreeItem* AppendNode(TreeItem* pParent, CTreeItemBean bean, const QString& strIcon,
                         const QStringList& lstOverlay = QStringList(),
                         const QList<QPair<int, QString>>& lstButtons = {});
    // AppendItem for a node made with new and filled by the caller, which
    // the model takes over instead of copying it (large trees). The node
    // must not be in a tree yet.
    TreeItem* AdoptItem(TreeItem* pItem, TreeItem* pParent);
    void RemoveItem(TreeItem* pItem, TreeItem* pParent);
    void BeginReload(bool bSaveState, bool bClear);
    void EndReload(bool bSort, bool bRestore);
    void ClearItems(bool bSaveState);
    // Swaps in a tree built apart from the model (the children of pRoot,
    // a node of no tree) in one reset, as BeginReload, appending each node
    // and EndReload(false, bRestore) would. Answers the old nodes under a
    // root of their own, for the caller to delete (on any thread).
    std::unique_ptr<TreeItem> ReplaceItems(std::unique_ptr<TreeItem> pRoot, bool bRestore);
    void ResetAndExpand();
    // The view expands or collapses everything.
    void SetExpandAll(bool bExpand);

    // Shows the rows whose text contains the key (ignoring case), their
    // ancestors and their whole subtrees; a non-empty key expands the view.
    // One layout change of the model per call; a key that extends the
    // previous one looks only at the rows still shown.
    void FilterItems(const QString& strKey);
    // The key last applied (empty when every row is shown).
    const QString& FilterKey() const { return m_strFilterKey; }

    // Checks. The set holds the column-0 index of every checked node; a node
    // the filter hides is represented by an index of its row among all its
    // parent's children (TreeModel::ItemOf gives the node). The set is made
    // afresh by each call.
    QSet<QPersistentModelIndex>* GetCheckedSet();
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

    // The index of a node (column 0 unless given); invalid for the root and
    // for nodes the keyword filter hides.
    QModelIndex IndexOf(const TreeItem* pItem, int nColumn = 0) const;
    static TreeItem* ItemOf(const QModelIndex& index);
    // Whether the keyword filter hides the node.
    bool IsHidden(const TreeItem* pItem) const;

signals:
    void check_changed();
    void text_changed(QModelIndex index, QVariant value);

private:
    TreeItem* NodeOf(const QModelIndex& index) const; // the root for an invalid index
    // The node's row in the model: among the shown children while a filter
    // is active, else among all children.
    int RowOf(const TreeItem* pItem) const;
    void SetCheck(TreeItem* pItem, int nValue, bool bFromParent);
    void SetCheckedFlag(TreeItem* pItem, bool bChecked);
    void UpdateAncestors(TreeItem* pItem);
    bool AllVisibleChildrenChecked(const TreeItem* pItem) const;
    // Filters the children of a node (all of them, or with bNarrow the ones
    // shown so far); answers whether any is shown. strKey: the keyword
    // case-folded.
    bool FilterChildren(const QString& strKey, TreeItem* pParent, bool bParentMatched, bool bNarrow);
    void SetShown(TreeItem* pItem, bool bShow);
    // Shows every node below the parent (the empty keyword).
    void ShowAll(TreeItem* pParent);
    // A checked parent whose visible children are not all checked turns
    // unchecked, and the reverse when some child is shown.
    void AdjustCheckToChildren(TreeItem* pParent, bool bAnyShown);
    void AnnounceCheckChanges();
    bool TopLevelMatches(const TreeItem* pItem, const QString& strKey) const;
    // Drops the filter: every node shown (inside a reset or a layout change).
    void DropFilter();
    template<typename Match>
    void SetCheckedBelow(TreeItem* pParent, const Match& match);
    // An empty list unchecks everything; otherwise the nodes below the
    // parent are checked by match (parents when all visible children are).
    template<typename Match>
    void ApplyCheckedList(bool bEmptyList, const QModelIndex& parent, const Match& match);
    // Before the nodes go: keeps their state for EndReload when asked and
    // drops every pointer to them.
    void LeaveItems(bool bSaveState);
    // Keeps checked leaves, current node, expanded nodes and scroll
    // position for EndReload to restore.
    void SaveState();
    void UncheckEverything();
    bool RestoreChecks(TreeItem* pParent);
    void SortChildren(TreeItem* pParent);
    void ExpandAfterReload();
    void ExpandAllInView(bool bExpand);
    bool ViewShowsThis() const;
    void RepaintView();
    void CollectIds(TreeItem* pParent, int nType, QList<qint64>& lstOut) const;
    void Forget(TreeItem* pItem);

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
    // The checked nodes; GetCheckedSet gives their indexes.
    QSet<TreeItem*> m_setCheckedItems;
    QSet<QPersistentModelIndex> m_setChecked;
    // The keyword filter: active while some key is applied.
    bool m_bFiltering = false;
    QString m_strFilterKey;       // as given
    QString m_strFoldedKey;       // case-folded
    // Nodes whose check state the filter changed, to announce after it.
    std::vector<TreeItem*> m_vecCheckChanged;
    // The nodes expanded when the filter began (restored when it ends).
    std::vector<TreeItem*> m_vecExpandedBefore;
    QVariant m_varForeground; // built once: data() must not allocate
};
