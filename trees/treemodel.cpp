#include "trees/treemodel.h"

#include "framework/color_define.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/pinyin_manager.h"
#include "trees/treeitem.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QThread>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

// Log filters look for "treemodel:78" when a parent node is missing.
constexpr int kLineParentMissing = 78;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "treemodel",
                            nLine, strText);
}

bool TypeMatches(int nWanted, int nType)
{
    return nWanted == TREE_NODE_NONE || nWanted == nType;
}

template<typename Visit>
void PreOrder(TreeItem* pParent, const Visit& visit)
{
    for (TreeItem* pChild : pParent->Children()) {
        visit(pChild);
        PreOrder(pChild, visit);
    }
}

// The first node below pParent in pre-order for which pred holds.
template<typename Pred>
TreeItem* FindFirst(TreeItem* pParent, const Pred& pred)
{
    for (TreeItem* pChild : pParent->Children()) {
        if (pred(pChild))
            return pChild;
        if (TreeItem* pFound = FindFirst(pChild, pred))
            return pFound;
    }
    return nullptr;
}

void RemoveRepeated(QList<qint64>& lst)
{
    QSet<qint64> setSeen;
    setSeen.reserve(lst.size());
    lst.erase(std::remove_if(lst.begin(), lst.end(), [&setSeen](qint64 l) {
                  if (setSeen.contains(l))
                      return true;
                  setSeen.insert(l);
                  return false;
              }),
              lst.end());
}

void RemoveRepeated(QStringList& lst)
{
    QSet<QString> setSeen;
    setSeen.reserve(lst.size());
    lst.erase(std::remove_if(lst.begin(), lst.end(), [&setSeen](const QString& s) {
                  if (setSeen.contains(s))
                      return true;
                  setSeen.insert(s);
                  return false;
              }),
              lst.end());
}

// The number a wall scene or scene plan starts with: the units before the
// first blank, read as a decimal integer (0 when they are not a number).
qint64 LeadingNumber(const QList<PinyinUnit>& lstUnits)
{
    QString str;
    for (const PinyinUnit& unit : lstUnits) {
        if (unit.strText == QLatin1String(" "))
            break;
        str += unit.strText;
    }
    bool bOk = false;
    const qint64 l = str.toLongLong(&bOk, 10);
    return bOk ? l : 0;
}

// The address of a device node: the units after the first "_" (after the
// first unit when there is none), as an IPv4 number.
quint32 AddressNumber(const QList<PinyinUnit>& lstUnits)
{
    int nStart = 1;
    for (int i = 0; i < lstUnits.size(); ++i) {
        if (lstUnits.at(i).strText == QLatin1String("_")) {
            nStart = i + 1;
            break;
        }
    }
    QString str;
    for (int i = nStart; i < lstUnits.size(); ++i)
        str += lstUnits.at(i).strText;
    return CCommonUtil::ToULongIp(str.toLatin1().constData());
}

} // namespace

TreeModel::TreeModel(QTreeView* pView, bool bCheckable, QObject* parent)
    : QAbstractItemModel(parent)
    , m_bCheckable(bCheckable)
    , m_pView(pView)
    , m_pRoot(new TreeItem(nullptr))
    , m_varForeground(QVariant::fromValue(CLR_ROW_TEXT))
{
}

TreeModel::~TreeModel()
{
    delete m_pRoot;
}

TreeItem* TreeModel::ItemOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

TreeItem* TreeModel::NodeOf(const QModelIndex& index) const
{
    return index.isValid() ? ItemOf(index) : m_pRoot;
}

QModelIndex TreeModel::IndexOf(const TreeItem* pItem, int nColumn) const
{
    if (!pItem || pItem == m_pRoot || !pItem->Parent())
        return QModelIndex();
    return createIndex(pItem->Row(), nColumn, const_cast<TreeItem*>(pItem));
}

bool TreeModel::IsHidden(const TreeItem* pItem) const
{
    if (!m_pView || !pItem || !pItem->Parent() || m_pView->model() != this)
        return false;
    // The filter keeps the state of every row; the view hides only the top of
    // each hidden subtree.
    return pItem->m_bFiltered;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* pParent = NodeOf(parent);
    TreeItem* pChild = pParent ? pParent->Child(row) : nullptr;
    return pChild ? createIndex(row, column, pChild) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    TreeItem* pItem = ItemOf(index);
    if (!pItem)
        return QModelIndex();
    TreeItem* pParent = pItem->Parent();
    if (!pParent || pParent == m_pRoot)
        return QModelIndex();
    return createIndex(pParent->Row(), 0, pParent);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const TreeItem* pParentItem = NodeOf(parent);
    if (!pParentItem) {
        Log(4, kLineParentMissing, QStringLiteral("pParentItem is null"));
        return 0;
    }
    return pParentItem->ChildCount();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return m_nColumns;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::CheckStateRole: {
        const TreeItem* pItem = ItemOf(index);
        if (index.column() != 0 || !pItem)
            return QVariant();
        return int(pItem->m_bChecked ? Qt::Checked : Qt::Unchecked);
    }
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const TreeItem* pItem = ItemOf(index);
        return pItem ? pItem->Data(index.column()) : QVariant();
    }
    case Qt::ForegroundRole:
        return m_varForeground;
    default:
        return QVariant();
    }
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const TreeItem* pItem = ItemOf(index);
    // Nodes get children only inside a rebuild: a leaf tells the view that
    // it has none, so expanding a large tree skips the leaves.
    const Qt::ItemFlags fLeaf = pItem && !pItem->HasChildren() ? Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    if (index.column() == 0 && m_bCheckable) {
        if (m_bEditable)
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | fLeaf;
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | fLeaf;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | fLeaf;
    if (m_bEditable && pItem && pItem->m_oBean.lNodeType == TREE_NODE_PERMISSION_CHN)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool bResult = SetDataInner(index, value, role, false);
    if (role == Qt::CheckStateRole) {
        emit check_changed();
        RepaintView();
    }
    return bResult;
}

void TreeModel::SetCheckedFlag(TreeItem* pItem, const QModelIndex& index, bool bChecked)
{
    const bool bWasChecked = pItem->m_bChecked;
    pItem->m_bChecked = bChecked;
    if (bChecked)
        m_setChecked.insert(QPersistentModelIndex(index));
    else if (bWasChecked) // an unchecked node is never in the set
        m_setChecked.remove(QPersistentModelIndex(index));
}

bool TreeModel::SetDataInner(const QModelIndex& index, const QVariant& value, int role, bool bFromParent)
{
    if (role == Qt::CheckStateRole && index.column() == 0) {
        TreeItem* pItem = ItemOf(index);
        const int nValue = value.toInt();
        const bool bChecked = nValue == Qt::Checked;
        if (!pItem || bChecked == pItem->m_bChecked)
            return true;
        if (nValue == Qt::Unchecked || nValue == Qt::Checked) {
            SetCheckedFlag(pItem, index, bChecked);
            if (!bFromParent)
                UpdateAncestors(index);
        }
        for (TreeItem* pChild : qAsConst(pItem->m_lstChildren)) {
            if (!IsHidden(pChild))
                SetDataInner(createIndex(pChild->Row(), 0, pChild), value, role, true);
        }
        return true;
    }
    if (role == Qt::EditRole && index.column() == 0) {
        emit text_changed(index, value);
        return true;
    }
    if (role == Qt::EditRole && index.column() == 1) {
        if (TreeItem* pItem = ItemOf(index)) {
            pItem->m_oBean.nPermission = value.toInt();
            emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        }
        return true;
    }
    return true;
}

bool TreeModel::AllVisibleChildrenChecked(const TreeItem* pItem) const
{
    if (!pItem)
        return false;
    for (const TreeItem* pChild : qAsConst(pItem->m_lstChildren)) {
        if (!pChild->m_bChecked && !IsHidden(pChild))
            return false;
    }
    return true;
}

void TreeModel::UpdateAncestors(const QModelIndex& index)
{
    QModelIndex idxParent = parent(index);
    while (idxParent.isValid()) {
        TreeItem* pParent = ItemOf(idxParent);
        const bool bAll = AllVisibleChildrenChecked(pParent);
        if (pParent->m_bChecked && !bAll)
            SetCheckedFlag(pParent, idxParent, false);
        else if (!pParent->m_bChecked && bAll)
            SetCheckedFlag(pParent, idxParent, true);
        else
            break;
        idxParent = parent(idxParent);
    }
}

void TreeModel::RepaintView()
{
    if (m_pView)
        m_pView->viewport()->update();
}

bool TreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0)
        return true;
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

// ---------------------------------------------------------------- building

TreeItem* TreeModel::AppendItem(TreeItem* pProto, TreeItem* pParent)
{
    if (!pProto)
        return nullptr;
    TreeItem* pOwner = pParent ? pParent : m_pRoot;
    auto* pItem = new TreeItem(pOwner);
    // The prototype's record carries the pinyin forms of its text already.
    pItem->m_oBean = pProto->m_oBean;
    pItem->m_lstButtons = pProto->m_lstButtons;
    pItem->m_lstHoverIcons = pProto->m_lstHoverIcons;
    pItem->m_strIcon = pProto->m_strIcon;
    pItem->m_lstOverlayIcons = pProto->m_lstOverlayIcons;
    pItem->m_bSpare = pProto->m_bSpare;
    pItem->m_nTextRole = pProto->m_nTextRole;
    pOwner->AppendChild(pItem);
    if (!m_oCurrentKey.IsEmpty() && TreeItemKey::Of(pItem) == m_oCurrentKey)
        m_pCurrentItem = pItem;
    return pItem;
}

void TreeModel::RemoveItem(TreeItem* pItem, TreeItem* pParent)
{
    if (!pItem || pItem == m_pRoot)
        return;
    TreeItem* pOwner = pItem->Parent() ? pItem->Parent() : (pParent ? pParent : m_pRoot);
    // Nothing may keep pointing into the subtree.
    QSet<const TreeItem*> setGone;
    setGone.insert(pItem);
    PreOrder(pItem, [&setGone](TreeItem* p) { setGone.insert(p); });
    if (setGone.contains(m_pCurrentItem))
        m_pCurrentItem = nullptr;
    for (const TreeItem* p : qAsConst(setGone))
        m_setViewHidden.remove(const_cast<TreeItem*>(p));
    for (auto it = m_setChecked.begin(); it != m_setChecked.end();) {
        if (setGone.contains(ItemOf(*it)))
            it = m_setChecked.erase(it);
        else
            ++it;
    }
    pOwner->RemoveChild(pItem);
}

void TreeModel::BeginReload(bool bSaveState, bool bClear)
{
    if (bClear)
        ClearItems(bSaveState);
    beginResetModel();
}

void TreeModel::ClearItems(bool bSaveState)
{
    if (!m_pRoot->HasChildren())
        return;
    m_nHScroll = 0;
    m_nVScroll = 0;
    if (bSaveState) {
        if (m_bCheckable) {
            m_setCheckedKeys.clear();
            for (const QPersistentModelIndex& idx : qAsConst(m_setChecked)) {
                const TreeItem* pItem = ItemOf(idx);
                if (pItem && !pItem->HasChildren())
                    m_setCheckedKeys.insert(TreeItemKey::Of(pItem));
            }
        }
        m_oCurrentKey = TreeItemKey::Of(GetCurrentItem());
        m_setExpandedKeys.clear();
        PreOrder(m_pRoot, [this](TreeItem* p) {
            if (p->m_bExpanded)
                m_setExpandedKeys.insert(TreeItemKey::Of(p));
        });
        if (m_pView) {
            m_nVScroll = m_pView->verticalScrollBar()->value();
            m_nHScroll = m_pView->horizontalScrollBar()->value();
        }
    }
    m_setChecked.clear();
    m_pCurrentItem = nullptr;
    m_setViewHidden.clear();
    beginRemoveRows(QModelIndex(), 0, m_pRoot->ChildCount() - 1);
    qDeleteAll(m_pRoot->m_lstChildren);
    m_pRoot->m_lstChildren.clear();
    endRemoveRows();
}

void TreeModel::EndReload(bool bSort, bool bRestore)
{
    if (bSort)
        SortChildren(m_pRoot);
    const bool bStaleChecks = !m_setChecked.isEmpty();
    endResetModel();
    ForgetHiddenRows();
    if (bStaleChecks)
        RebuildCheckedSet(); // the reset invalidated the persistent indexes
    if (!bRestore) {
        ExpandAfterReload();
        return;
    }
    if (m_bCheckable)
        RestoreChecks(m_pRoot);
    if (!m_setExpandedKeys.isEmpty()) {
        PreOrder(m_pRoot, [this](TreeItem* p) {
            if (!m_setExpandedKeys.contains(TreeItemKey::Of(p)))
                return;
            p->m_bExpanded = p->HasChildren();
            if (m_pView)
                m_pView->expand(IndexOf(p));
        });
    }
    if (m_pView) {
        m_pView->doItemsLayout(); // scroll ranges for the new rows
        m_pView->verticalScrollBar()->setValue(m_nVScroll);
        m_pView->horizontalScrollBar()->setValue(m_nHScroll);
        if (m_pCurrentItem)
            m_pView->setCurrentIndex(IndexOf(m_pCurrentItem));
    }
}

bool TreeModel::RestoreChecks(TreeItem* pParent)
{
    if (m_setCheckedKeys.isEmpty())
        return false;
    bool bAll = true;
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
        const bool bChecked = pChild->HasChildren() ? RestoreChecks(pChild)
                                                    : m_setCheckedKeys.contains(TreeItemKey::Of(pChild));
        if (bChecked)
            SetCheckedFlag(pChild, IndexOf(pChild), true);
        else
            bAll = false;
    }
    return bAll;
}

void TreeModel::RebuildCheckedSet()
{
    m_setChecked.clear();
    PreOrder(m_pRoot, [this](TreeItem* p) {
        if (p->m_bChecked)
            m_setChecked.insert(QPersistentModelIndex(IndexOf(p)));
    });
}

void TreeModel::ResetAndExpand()
{
    const bool bStaleChecks = !m_setChecked.isEmpty();
    beginResetModel();
    endResetModel();
    ForgetHiddenRows();
    if (bStaleChecks)
        RebuildCheckedSet();
    ExpandAfterReload();
}

void TreeModel::ExpandAfterReload()
{
    if (!m_pView)
        return;
    auto* pViewEx = qobject_cast<TreeViewEx*>(m_pView);
    if (pViewEx && pViewEx->IsExpandAll()) {
        ExpandAllInView(true);
        return;
    }
    for (TreeItem* pTop : qAsConst(m_pRoot->m_lstChildren)) {
        pTop->m_bExpanded = pTop->HasChildren();
        m_pView->expand(IndexOf(pTop));
    }
}

void TreeModel::SetExpandAll(bool bExpand)
{
    ExpandAllInView(bExpand);
}

void TreeModel::ExpandAllInView(bool bExpand)
{
    if (!m_pView)
        return;
    // expandAll and collapseAll emit no expanded/collapsed signals: the
    // nodes' flags are brought in line here.
    if (bExpand)
        m_pView->expandAll();
    else
        m_pView->collapseAll();
    SyncExpandedFlags(m_pRoot);
}

void TreeModel::SyncExpandedFlags(TreeItem* pParent)
{
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
        if (!pChild->HasChildren()) {
            pChild->m_bExpanded = false;
            continue;
        }
        pChild->m_bExpanded = m_pView->model() == this && m_pView->isExpanded(IndexOf(pChild));
        SyncExpandedFlags(pChild);
    }
}

void TreeModel::SortChildren(TreeItem* pParent)
{
    if (pParent->m_lstChildren.size() > 1) {
        struct Entry
        {
            TreeItem* pItem;
            int nType;
            qint64 lKey; // id, leading number or address, by type
        };
        std::vector<Entry> vec;
        vec.reserve(pParent->m_lstChildren.size());
        for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
            const CTreeItemBean& bean = pChild->m_oBean;
            qint64 lKey = 0;
            switch (bean.lNodeType) {
            case TREE_NODE_DECODER_OUTPUT:
                lKey = bean.varId.toLongLong();
                break;
            case TREE_NODE_WALL_SCENE:
            case TREE_NODE_SCENE_PLAN:
                lKey = LeadingNumber(bean.lstPinyin);
                break;
            case TREE_NODE_DEVICE:
                lKey = AddressNumber(bean.lstPinyin);
                break;
            default:
                break;
            }
            vec.push_back(Entry{pChild, bean.lNodeType, lKey});
        }
        const PinyinManager* pPinyin = PinyinManager::GetInstance();
        std::stable_sort(vec.begin(), vec.end(), [pPinyin](const Entry& a, const Entry& b) {
            if (a.nType != b.nType)
                return a.nType < b.nType;
            switch (a.nType) {
            case TREE_NODE_DECODER_OUTPUT:
            case TREE_NODE_WALL_SCENE:
            case TREE_NODE_SCENE_PLAN:
            case TREE_NODE_DEVICE:
                return a.lKey < b.lKey;
            default:
                return pPinyin->CompareUnits(a.pItem->m_oBean.lstPinyin, b.pItem->m_oBean.lstPinyin) < 0;
            }
        });
        for (int i = 0; i < int(vec.size()); ++i)
            pParent->m_lstChildren[i] = vec[size_t(i)].pItem;
        pParent->RenumberFrom(0);
    }
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren))
        SortChildren(pChild);
}

// ----------------------------------------------------------------- filter

QString TreeModel::FilterText(const TreeItem* pItem, bool bTopLevel) const
{
    if (bTopLevel && pItem->m_oBean.lNodeType == TREE_NODE_ORG) {
        COrgBean org;
        CServiceManager::GetInstance()->OrgGetOrgBean(pItem->m_oBean.varId.toLongLong(), org);
        return TxtRc::SignalSourceName(org);
    }
    return pItem->m_oBean.strText;
}

bool TreeModel::ShowRow(TreeItem* pItem, bool bShow)
{
    if (!m_pView || m_pView->model() != this)
        return bShow;
    pItem->m_bFiltered = !bShow;
    return bShow;
}

void TreeModel::SyncHiddenRows()
{
    if (!m_pView || m_pView->model() != this)
        return;
    // The tops of the hidden subtrees: filtered rows below shown parents.
    QSet<TreeItem*> setHidden;
    setHidden.reserve(m_setViewHidden.size());
    std::vector<const TreeItem*> vecShown{m_pRoot};
    while (!vecShown.empty()) {
        const TreeItem* pParent = vecShown.back();
        vecShown.pop_back();
        for (TreeItem* pChild : pParent->Children()) {
            if (pChild->m_bFiltered)
                setHidden.insert(pChild);
            else if (pChild->HasChildren())
                vecShown.push_back(pChild);
        }
    }
    for (TreeItem* pItem : qAsConst(m_setViewHidden)) {
        if (!setHidden.contains(pItem))
            m_pView->setRowHidden(pItem->Row(), IndexOf(pItem->Parent()), false);
    }
    for (TreeItem* pItem : qAsConst(setHidden)) {
        if (!m_setViewHidden.contains(pItem))
            m_pView->setRowHidden(pItem->Row(), IndexOf(pItem->Parent()), true);
    }
    m_setViewHidden.swap(setHidden);
}

void TreeModel::ForgetHiddenRows()
{
    m_setViewHidden.clear();
    PreOrder(m_pRoot, [](TreeItem* p) { p->m_bFiltered = false; });
}

void TreeModel::FilterItems(const QString& strKey)
{
    // Folded key against the nodes' folded texts: the same as comparing
    // ignoring case, without folding every text at every keystroke.
    const QString strFoldedKey = strKey.toCaseFolded();
    for (TreeItem* pTop : qAsConst(m_pRoot->m_lstChildren)) {
        const bool bMatch = strKey.isEmpty() || FilterText(pTop, true).contains(strKey, Qt::CaseInsensitive);
        if (bMatch) {
            ShowRow(pTop, true);
            FilterChildren(strFoldedKey, pTop, true);
        } else {
            ShowRow(pTop, FilterChildren(strFoldedKey, pTop, false));
        }
    }
    SyncHiddenRows();
    if (!strKey.isEmpty())
        ExpandAllInView(true);
    RepaintView();
}

bool TreeModel::FilterChildren(const QString& strKey, TreeItem* pParent, bool bParentMatched)
{
    bool bAnyShown = false;
    bool bAnyVisible = false;
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
        const bool bMatch = bParentMatched || strKey.isEmpty() || pChild->FoldedText().contains(strKey);
        bool bShown;
        if (bMatch) {
            bShown = ShowRow(pChild, true);
            FilterChildren(strKey, pChild, true);
        } else {
            bShown = ShowRow(pChild, FilterChildren(strKey, pChild, false));
        }
        bAnyShown = bAnyShown || bShown;
        bAnyVisible = bAnyVisible || !IsHidden(pChild);
    }
    if (m_bCheckable && pParent != m_pRoot && pParent->HasChildren()) {
        const bool bAll = AllVisibleChildrenChecked(pParent);
        const QModelIndex idx = IndexOf(pParent);
        if (pParent->m_bChecked && !bAll) {
            SetCheckedFlag(pParent, idx, false);
            emit dataChanged(idx, idx, {Qt::CheckStateRole});
        } else if (!pParent->m_bChecked && bAll && bAnyVisible) {
            // A node whose children are all filtered out keeps its state: it
            // must not turn checked behind the operator's back.
            SetCheckedFlag(pParent, idx, true);
            emit dataChanged(idx, idx, {Qt::CheckStateRole});
        }
    }
    return bAnyShown;
}

// ------------------------------------------------------------------ checks

void TreeModel::UncheckAll()
{
    if (m_setChecked.isEmpty())
        return;
    const QSet<QPersistentModelIndex> setCopy = m_setChecked;
    for (const QPersistentModelIndex& idx : setCopy) {
        if (idx.isValid())
            SetDataInner(idx, int(Qt::Unchecked), Qt::CheckStateRole, true);
    }
    m_setChecked.clear();
    RepaintView();
    emit check_changed();
}

void TreeModel::UncheckEverything()
{
    PreOrder(m_pRoot, [](TreeItem* p) { p->m_bChecked = false; });
    m_setChecked.clear();
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& lstOut, int nType)
{
    lstOut.clear();
    for (const QPersistentModelIndex& idx : qAsConst(m_setChecked)) {
        TreeItem* pItem = ItemOf(idx);
        if (pItem && TypeMatches(nType, pItem->m_oBean.lNodeType))
            lstOut.append(pItem);
    }
}

void TreeModel::CollectCheckedItems(QList<TreeItem*>& lstOut, int nType, TreeItem* pFrom)
{
    PreOrder(pFrom ? pFrom : m_pRoot, [&lstOut, nType](TreeItem* p) {
        if (p->m_bChecked && TypeMatches(nType, p->m_oBean.lNodeType))
            lstOut.append(p);
    });
}

void TreeModel::CollectIds(TreeItem* pParent, int nType, QList<qint64>& lstOut) const
{
    PreOrder(pParent, [&lstOut, nType](TreeItem* p) {
        if (p->m_bChecked && p->m_oBean.lNodeType == nType)
            lstOut.append(p->m_oBean.varId.toLongLong());
    });
}

void TreeModel::GetCheckedIds(QList<qint64>& lstOut, int nType, bool bTreeOrder, bool bUnique)
{
    lstOut.clear();
    if (m_setChecked.isEmpty())
        return;
    if (bTreeOrder) {
        CollectIds(m_pRoot, nType, lstOut);
    } else {
        for (const QPersistentModelIndex& idx : qAsConst(m_setChecked)) {
            const TreeItem* pItem = ItemOf(idx);
            if (pItem && pItem->m_oBean.lNodeType == nType)
                lstOut.append(pItem->m_oBean.varId.toLongLong());
        }
    }
    if (bUnique)
        RemoveRepeated(lstOut);
}

void TreeModel::GetCheckedTexts(QStringList& lstOut, int nType, bool bUnique)
{
    lstOut.clear();
    for (const QPersistentModelIndex& idx : qAsConst(m_setChecked)) {
        const TreeItem* pItem = ItemOf(idx);
        if (pItem && pItem->m_oBean.lNodeType == nType)
            lstOut.append(pItem->m_oBean.varId.toString());
    }
    if (bUnique)
        RemoveRepeated(lstOut);
}

template<typename Match>
void TreeModel::SetCheckedBelow(TreeItem* pParent, const Match& match)
{
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
        bool bChecked;
        if (pChild->HasChildren()) {
            SetCheckedBelow(pChild, match);
            // A node whose children are all hidden is not checked by this.
            bool bAnyVisible = false;
            for (const TreeItem* p : qAsConst(pChild->m_lstChildren))
                bAnyVisible = bAnyVisible || !IsHidden(p);
            bChecked = bAnyVisible && AllVisibleChildrenChecked(pChild);
        } else {
            bChecked = match(pChild);
        }
        SetCheckedFlag(pChild, IndexOf(pChild), bChecked);
    }
}

template<typename Match>
void TreeModel::ApplyCheckedList(bool bEmptyList, const QModelIndex& parent, const Match& match)
{
    if (bEmptyList) {
        UncheckEverything();
        ResetAndExpand();
        return;
    }
    if (!parent.isValid())
        m_setChecked.clear();
    if (TreeItem* pParent = NodeOf(parent))
        SetCheckedBelow(pParent, match);
}

void TreeModel::SetCheckedIds(const QList<qint64>& lstId, int nType, const QModelIndex& parent)
{
    const QSet<qint64> setId(lstId.begin(), lstId.end());
    ApplyCheckedList(lstId.isEmpty(), parent, [&setId, nType](const TreeItem* p) {
        if (p->GetBean().lNodeType != nType)
            return false;
        bool bOk = false;
        const qint64 lId = p->GetBean().varId.toLongLong(&bOk);
        return bOk && setId.contains(lId);
    });
}

void TreeModel::SetCheckedTexts(const QStringList& lstText, int nType, const QModelIndex& parent)
{
    const QSet<QString> setText(lstText.begin(), lstText.end());
    ApplyCheckedList(lstText.isEmpty(), parent, [&setText, nType](const TreeItem* p) {
        return p->GetBean().lNodeType == nType && setText.contains(p->GetBean().varId.toString());
    });
}

// ----------------------------------------------------------------- lookups

TreeItem* TreeModel::GetCurrentItem() const
{
    if (!m_pView)
        return nullptr;
    const QModelIndex idx = m_pView->currentIndex();
    return idx.model() == this ? ItemOf(idx) : nullptr;
}

QVariant TreeModel::GetCurrentId() const
{
    const TreeItem* pItem = GetCurrentItem();
    return pItem ? pItem->m_oBean.varId : QVariant(qint64(-1));
}

TreeItem* TreeModel::FindItem(const QVariant& id, int nType, TreeItem* pFrom) const
{
    return FindFirst(pFrom ? pFrom : m_pRoot, [&id, nType](const TreeItem* p) {
        return TypeMatches(nType, p->m_oBean.lNodeType) && p->m_oBean.varId == id;
    });
}

bool TreeModel::FindItemByBean(TreeItem*& pOut, TreeItem* pFrom) const
{
    if (!pOut)
        return false;
    const CTreeItemBean bean = pOut->m_oBean;
    TreeItem* pFound = FindFirst(pFrom ? pFrom : m_pRoot, [&bean](const TreeItem* p) { return p->m_oBean == bean; });
    if (!pFound)
        return false;
    pOut = pFound;
    return true;
}

bool TreeModel::SetCurrentItem(const QVariant& id, int nType, const QModelIndex& parent)
{
    TreeItem* pItem = FindItem(id, nType, parent.isValid() ? ItemOf(parent) : nullptr);
    if (!pItem)
        return false;
    if (m_pView && m_pView->model() == this) {
        const QModelIndex idx = IndexOf(pItem);
        m_pView->setCurrentIndex(idx);
        m_pView->scrollTo(idx, QAbstractItemView::EnsureVisible);
    }
    return true;
}

void TreeModel::GetShownIds(const QModelIndex& parent, int nType, QList<qint64>& lstOut) const
{
    lstOut.clear();
    static const QString kRxcIcon = QStringLiteral(":/pic/tree_node/dev_RXC.png");
    const auto collect = [this, nType, &lstOut](TreeItem* pFrom) {
        PreOrder(pFrom, [this, nType, &lstOut](TreeItem* p) {
            if (p->m_oBean.lNodeType == nType && p->m_strIcon != kRxcIcon && !IsHidden(p))
                lstOut.append(p->m_oBean.varId.toLongLong());
        });
    };
    if (!parent.isValid()) {
        for (TreeItem* pTop : qAsConst(m_pRoot->m_lstChildren))
            collect(pTop);
    } else if (TreeItem* pItem = ItemOf(parent)) {
        collect(pItem);
    }
}

void TreeModel::GetAllItems(QList<TreeItem*>& lstOut, TreeItem* pFrom) const
{
    lstOut.clear();
    PreOrder(pFrom ? pFrom : m_pRoot, [&lstOut](TreeItem* p) { lstOut.append(p); });
}

void TreeModel::GetLeafItems(QList<TreeItem*>& lstOut, TreeItem* pFrom) const
{
    lstOut.clear();
    PreOrder(pFrom ? pFrom : m_pRoot, [&lstOut](TreeItem* p) {
        if (!p->HasChildren())
            lstOut.append(p);
    });
}
