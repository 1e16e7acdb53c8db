/*
 * Holds a tree of TreeItem nodes under an invisible root and serves it to views as a Qt item
 * model. Each index carries its node as internal pointer; the row is the node's place among its
 * siblings or, while a keyword filter is on, among the shown ones in m_vecShown. The checked state
 * is kept twice, as a flag in the node and in m_setCheckedItems, and the two have to agree. A
 * reload runs from BeginReload to EndReload, or in one step through ReplaceItems; checks,
 * expansion and current node cross it as TreeItemKey values, which outlive the nodes.
 */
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
    // TREE_NODE_NONE asks for any type here. CollectIds, GetCheckedIds and GetCheckedTexts compare
    // the type directly and do not know this wildcard.
    return nWanted == TREE_NODE_NONE || nWanted == nType;
}

// Visits the nodes below pParent, parents before their children; pParent itself is left out. The
// visitor may change fields of a node but must not add, remove or delete nodes, because the child
// lists are being walked.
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
        // The subtree of one child is searched before the next child is looked at, so a match deep
        // under the first child wins over the second child itself.
        if (TreeItem* pFound = FindFirst(pChild, pred))
            return pFound;
    }
    return nullptr;
}

void RemoveRepeated(QList<qint64>& lst)
{
    QSet<qint64> setSeen;
    setSeen.reserve(lst.size());
    // Keeps the first of equal values and the order: 5, 3, 5, 7, 3 becomes 5, 3, 7. The set is
    // captured by reference because std::remove_if may copy the predicate, and each copy has to
    // see the same set.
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
    // Units that join to "12" before the blank give 12. "Hall" gives 0, and so do an empty list
    // and a number too large for 64 bits.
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
    // With "_" as the third unit the address starts at the fourth. Without one, a list of a single
    // unit leaves an empty text to convert.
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

// One UTF-16 unit case-folded (ASCII without a table lookup).
inline ushort FoldUnit(ushort u)
{
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') ? ushort(u + 32) : u;
    // Half of a surrogate pair has no case of its own and is returned unchanged; ContainsFolded
    // hands texts with such units to QString.
    return QChar::isSurrogate(u) ? u : QChar::toCaseFolded(u);
}

// The keyword folded unit by unit, as the texts are while matching.
QString FoldKey(const QString& strKey)
{
    QString str = strKey;
    // One unit becomes one unit, so the key keeps its length and can be compared with the text
    // position by position.
    for (QChar& ch : str)
        ch = QChar(FoldUnit(ch.unicode()));
    return str;
}

// Whether the text contains the folded key, ignoring case: the text is
// folded as it is read, so matching allocates nothing. Texts with
// characters outside the Basic Multilingual Plane take QString's way.
bool ContainsFolded(const QString& strText, const QString& strFoldedKey)
{
    const int m = strFoldedKey.size();
    const int n = strText.size();
    // An empty key is found in any text, an empty one included.
    if (m == 0)
        return true;
    if (m > n)
        return false;
    const ushort* t = strText.utf16();
    const ushort* k = strFoldedKey.utf16();
    const ushort first = k[0];
    // The last start that leaves room for the key is n - m: with 5 units and a key of 3 the starts
    // are 0, 1 and 2.
    for (int i = 0; i + m <= n; ++i) {
        const ushort u = t[i];
        if (Q_UNLIKELY(QChar::isSurrogate(u)))
            return strText.contains(strFoldedKey, Qt::CaseInsensitive);
        // Most starts fail on the first unit, so the inner loop runs just for the few that could
        // match.
        if (FoldUnit(u) != first)
            continue;
        int j = 1;
        while (j < m && FoldUnit(t[i + j]) == k[j])
            ++j;
        if (j == m)
            return true;
    }
    // The loop above did not look at the last m - 1 units as starts (3 and 4 in the example of 5
    // and 3). A surrogate there still sends the text to QString before the answer becomes false.
    for (int i = n - m + 1; i < n; ++i) {
        if (Q_UNLIKELY(QChar::isSurrogate(t[i])))
            return strText.contains(strFoldedKey, Qt::CaseInsensitive);
    }
    return false;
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
    // The cast is unchecked, so the index must come from a TreeModel. Callers that may get a
    // foreign one test its model first, as GetCurrentItem does.
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : nullptr;
}

TreeItem* TreeModel::NodeOf(const QModelIndex& index) const
{
    // In Qt an invalid index means the top level, and the root stands for it here.
    return index.isValid() ? ItemOf(index) : m_pRoot;
}

QModelIndex TreeModel::IndexOf(const TreeItem* pItem, int nColumn) const
{
    // The root and filtered-out nodes are not rows of the model, so they have no index. Callers
    // must expect an invalid one.
    if (!pItem || pItem == m_pRoot || !pItem->Parent() || pItem->m_bFiltered)
        return QModelIndex();
    return createIndex(RowOf(pItem), nColumn, const_cast<TreeItem*>(pItem));
}

int TreeModel::RowOf(const TreeItem* pItem) const
{
    // Example: of five siblings the second and the fourth are shown. Their m_nRow is 1 and 3,
    // their m_nShownRow 0 and 1. index, rowCount and this choice have to follow the same flag, or
    // views would ask for rows that do not exist.
    return m_bFiltering ? pItem->m_nShownRow : pItem->m_nRow;
}

bool TreeModel::IsHidden(const TreeItem* pItem) const
{
    // A filtered-out node's whole subtree is filtered out with it, so the
    // node's own flag answers.
    return pItem && pItem->Parent() && pItem->m_bFiltered;
}

bool TreeModel::ViewShowsThis() const
{
    // The view may have been given another model. An index of this one would mean nothing to it
    // then.
    return m_pView && m_pView->model() == this;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= m_nColumns)
        return QModelIndex();
    const TreeItem* pParent = NodeOf(parent);
    // Only cells of column 0 have children; rowCount answers 0 for the other columns to match.
    if (!pParent || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    TreeItem* pChild = nullptr;
    if (m_bFiltering) {
        // row is not negative here, so the cast to size_t cannot wrap around to a huge number.
        if (size_t(row) < pParent->m_vecShown.size())
            pChild = pParent->m_vecShown[size_t(row)];
    } else {
        pChild = pParent->Child(row);
    }
    return pChild ? createIndex(row, column, pChild) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    TreeItem* pItem = ItemOf(index);
    if (!pItem)
        return QModelIndex();
    TreeItem* pParent = pItem->Parent();
    // Top-level nodes report an invalid parent, which keeps the root out of the views' sight.
    if (!pParent || pParent == m_pRoot)
        return QModelIndex();
    return createIndex(RowOf(pParent), 0, pParent);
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
    return m_bFiltering ? int(pParentItem->m_vecShown.size()) : pParentItem->ChildCount();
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
        // The colour was wrapped in a QVariant once in the constructor, because views ask for this
        // role on each cell they paint.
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
    // Without ItemIsEnabled the check box is still shown, but TreeItemDelegate draws the node
    // disabled and refuses to toggle it. That is how a tree with check boxes becomes read-only.
    if (index.column() == 0 && m_bCheckable) {
        if (m_bEditable)
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | fLeaf;
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | fLeaf;
    }
    // Reached for the other columns and for column 0 of a tree without check boxes. An editor can
    // open on nodes of the permission type alone, and just while the model is editable.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | fLeaf;
    if (m_bEditable && pItem && pItem->m_oBean.lNodeType == TREE_NODE_PERMISSION_CHN)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole) {
        if (index.column() == 0) {
            if (TreeItem* pItem = ItemOf(index))
                SetCheck(pItem, value.toInt(), false);
        }
        // One signal and one repaint stand for the whole change, however many parents and children
        // SetCheck touched. Listeners are told even if the node already had that state.
        emit check_changed();
        RepaintView();
        return true;
    }
    if (role == Qt::EditRole && index.column() == 0) {
        // The new text is not stored here: the listener gets the index and the value and has to
        // act on them.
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

void TreeModel::SetCheckedFlag(TreeItem* pItem, bool bChecked)
{
    // The flag answers questions about one node at once, while the set lists the checked nodes
    // without a walk through the tree. Changing one without the other makes data and
    // GetCheckedItems disagree.
    pItem->m_bChecked = bChecked;
    if (bChecked)
        m_setCheckedItems.insert(pItem);
    else
        m_setCheckedItems.remove(pItem);
}

void TreeModel::SetCheck(TreeItem* pItem, int nValue, bool bFromParent)
{
    const bool bChecked = nValue == Qt::Checked;
    // A node that already has the wanted state ends the descent, so its children are not visited
    // either.
    if (bChecked == pItem->m_bChecked)
        return;
    if (nValue == Qt::Unchecked || nValue == Qt::Checked) {
        SetCheckedFlag(pItem, bChecked);
        // Parents are worked out again just for the node the change started at. Doing this before
        // the children are set is fine, since a parent's state depends on this node's own flag and
        // on its siblings.
        if (!bFromParent)
            UpdateAncestors(pItem);
    }
    // Children the filter hides keep their state.
    for (TreeItem* pChild : qAsConst(pItem->m_lstChildren)) {
        if (!pChild->m_bFiltered)
            SetCheck(pChild, nValue, true);
    }
}

bool TreeModel::AllVisibleChildrenChecked(const TreeItem* pItem) const
{
    if (!pItem)
        return false;
    // Gives true when no child is visible. Callers for which that would be wrong test for a shown
    // child themselves, as AdjustCheckToChildren and SetCheckedBelow do.
    for (const TreeItem* pChild : qAsConst(pItem->m_lstChildren)) {
        if (!pChild->m_bChecked && !pChild->m_bFiltered)
            return false;
    }
    return true;
}

void TreeModel::UpdateAncestors(TreeItem* pItem)
{
    // Climbs while a parent's state changes and stops at the first one that already fits, because
    // the nodes above it depend on nothing that changed. Example: checking the last unchecked
    // child checks its parent, and then the parent's parent is looked at.
    for (TreeItem* pParent = pItem->Parent(); pParent && pParent != m_pRoot; pParent = pParent->Parent()) {
        const bool bAll = AllVisibleChildrenChecked(pParent);
        if (pParent->m_bChecked && !bAll)
            SetCheckedFlag(pParent, false);
        else if (!pParent->m_bChecked && bAll)
            SetCheckedFlag(pParent, true);
        else
            break;
    }
}

void TreeModel::RepaintView()
{
    // Marks the visible area for painting, which is cheaper than a dataChanged for each node of a
    // large subtree.
    if (m_pView)
        m_pView->viewport()->update();
}

bool TreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (count <= 0)
        return true;
    // The nodes are already in the tree through AppendItem or AdoptItem. This call announces them,
    // so row and count must name the places where they were appended.
    if (!m_bFiltering) {
        beginInsertRows(parent, row, row + count - 1);
        endInsertRows();
        return true;
    }
    // Under a filter the nodes appended since it was applied wait filtered
    // out (row -1); those of a shown parent join the end of its shown rows.
    TreeItem* pParent = NodeOf(parent);
    // Below a filtered-out parent there is nothing to announce. The new nodes wait until the
    // filter runs again.
    if (!pParent || (pParent != m_pRoot && pParent->m_bFiltered))
        return true;
    std::vector<TreeItem*> vecNew;
    // The range is cut to the children that exist: row 3 and count 5 with six children looks at 3,
    // 4 and 5.
    for (int i = qMax(row, 0); i < qMin(row + count, pParent->ChildCount()); ++i) {
        TreeItem* pChild = pParent->m_lstChildren.at(i);
        if (pChild->m_bFiltered && pChild->m_nShownRow < 0)
            vecNew.push_back(pChild);
    }
    if (vecNew.empty())
        return true;
    // The announced rows are counted among the shown ones: after four shown siblings, two new
    // nodes become rows 4 and 5, wherever they stand among all children.
    const int nFirst = int(pParent->m_vecShown.size());
    beginInsertRows(parent, nFirst, nFirst + int(vecNew.size()) - 1);
    for (TreeItem* pChild : vecNew) {
        pChild->m_nShownRow = int(pParent->m_vecShown.size());
        pParent->m_vecShown.push_back(pChild);
        // The new subtree was not filtered: all of it is shown.
        pChild->m_bFiltered = false;
        PreOrder(pChild, [](TreeItem* p) { p->m_bFiltered = false; });
        // PreOrder leaves out its start node, so the list of pChild itself is filled here and
        // numbered after the walk.
        pChild->m_vecShown.assign(pChild->m_lstChildren.cbegin(), pChild->m_lstChildren.cend());
        PreOrder(pChild, [](TreeItem* p) {
            p->m_vecShown.assign(p->m_lstChildren.cbegin(), p->m_lstChildren.cend());
            for (size_t k = 0; k < p->m_vecShown.size(); ++k)
                p->m_vecShown[k]->m_nShownRow = int(k);
        });
        for (size_t k = 0; k < pChild->m_vecShown.size(); ++k)
            pChild->m_vecShown[k]->m_nShownRow = int(k);
    }
    endInsertRows();
    return true;
}

// ---------------------------------------------------------------- building

TreeItem* TreeModel::AppendNode(TreeItem* pParent, CTreeItemBean bean, const QString& strIcon,
                                const QStringList& lstOverlay, const QList<QPair<int, QString>>& lstButtons)
{
    // The prototype lives on the stack for this call; AppendItem makes the real node from it.
    TreeItem oProto;
    oProto.SetBean(std::move(bean));
    oProto.SetIcon(strIcon);
    oProto.SetOverlayIcons(lstOverlay);
    oProto.SetButtons(lstButtons);
    return AppendItem(&oProto, pParent);
}

TreeItem* TreeModel::AppendItem(TreeItem* pProto, TreeItem* pParent)
{
    if (!pProto)
        return nullptr;
    // Copies what describes the node and how it looks. Children, check, expansion and filter state
    // are not taken over, and pProto stays with the caller.
    auto* pItem = new TreeItem(nullptr);
    pItem->m_oBean = pProto->m_oBean;
    pItem->m_bPinyinReady = pProto->m_bPinyinReady;
    pItem->m_lstButtons = pProto->m_lstButtons;
    pItem->m_lstHoverIcons = pProto->m_lstHoverIcons;
    pItem->m_strIcon = pProto->m_strIcon;
    pItem->m_lstOverlayIcons = pProto->m_lstOverlayIcons;
    pItem->m_bSpare = pProto->m_bSpare;
    pItem->m_nTextRole = pProto->m_nTextRole;
    return AdoptItem(pItem, pParent);
}

TreeItem* TreeModel::AdoptItem(TreeItem* pItem, TreeItem* pParent)
{
    // A node that already has a parent is refused, or it would end up in two child lists. On null
    // the caller still holds the node; otherwise it belongs to the tree.
    if (!pItem || pItem == m_pRoot || pItem->Parent())
        return nullptr;
    TreeItem* pOwner = pParent ? pParent : m_pRoot;
    pOwner->AppendChild(pItem);
    if (m_bFiltering) {
        // Not a row of the model until insertRows announces it.
        pItem->m_bFiltered = true;
        pItem->m_nShownRow = -1;
    }
    // During a reload this finds the node that was current before. It has to follow AppendChild,
    // because a node without a parent has the empty key. If several nodes match, the last one
    // stays.
    if (!m_oCurrentKey.IsEmpty() && TreeItemKey::Of(pItem) == m_oCurrentKey)
        m_pCurrentItem = pItem;
    return pItem;
}

void TreeModel::Forget(TreeItem* pItem)
{
    // Current item, checked set and expanded list hold plain pointers. RemoveItem calls this for
    // each node of the subtree before it is taken out, or they would point at nodes that have
    // left.
    if (pItem == m_pCurrentItem)
        m_pCurrentItem = nullptr;
    if (pItem->m_bChecked)
        m_setCheckedItems.remove(pItem);
    if (!m_vecExpandedBefore.empty())
        m_vecExpandedBefore.erase(std::remove(m_vecExpandedBefore.begin(), m_vecExpandedBefore.end(), pItem),
                                  m_vecExpandedBefore.end());
}

void TreeModel::RemoveItem(TreeItem* pItem, TreeItem* pParent)
{
    if (!pItem || pItem == m_pRoot)
        return;
    // The node's real parent counts; pParent is used just when it has none.
    TreeItem* pOwner = pItem->Parent() ? pItem->Parent() : (pParent ? pParent : m_pRoot);
    // Nothing may keep pointing into the subtree.
    Forget(pItem);
    PreOrder(pItem, [this](TreeItem* p) { Forget(p); });
    if (m_bFiltering) {
        auto& vec = pOwner->m_vecShown;
        const auto it = std::find(vec.begin(), vec.end(), pItem);
        // Closes the gap in the shown rows: when shown row 1 of four goes, the nodes at 2 and 3
        // become 1 and 2. No row signals are emitted here.
        if (it != vec.end()) {
            const size_t nFrom = size_t(it - vec.begin());
            vec.erase(it);
            for (size_t i = nFrom; i < vec.size(); ++i)
                vec[i]->m_nShownRow = int(i);
        }
    }
    pOwner->RemoveChild(pItem);
}

void TreeModel::BeginReload(bool bSaveState, bool bClear)
{
    if (bClear)
        ClearItems(bSaveState);
    m_setChecked.clear();
    // The reset stays open until EndReload, and nodes are appended in between. A call without its
    // EndReload would leave the views in the middle of a reset.
    beginResetModel();
    // A reset shows every row again.
    DropFilter();
}

void TreeModel::ClearItems(bool bSaveState)
{
    // An empty tree has nothing to save, and returning here keeps the keys and scroll values of an
    // earlier save for the reload that follows.
    if (!m_pRoot->HasChildren())
        return;
    LeaveItems(bSaveState);
    // Under a filter this counts the shown rows, the ones the views know. With none shown no
    // removal may be announced, as the range 0 to -1 is not valid in Qt.
    const int nRows = rowCount();
    if (nRows > 0)
        beginRemoveRows(QModelIndex(), 0, nRows - 1);
    qDeleteAll(m_pRoot->m_lstChildren);
    m_pRoot->m_lstChildren.clear();
    m_pRoot->m_vecShown.clear();
    // The filter goes before endRemoveRows, so that views asking for rows during that call read
    // the emptied child list.
    m_bFiltering = false;
    m_strFilterKey.clear();
    m_strFoldedKey.clear();
    m_vecExpandedBefore.clear();
    if (nRows > 0)
        endRemoveRows();
}

void TreeModel::LeaveItems(bool bSaveState)
{
    // Cleared first, so that without saving the next restore starts at the top left.
    m_nHScroll = 0;
    m_nVScroll = 0;
    // Has to run before the lines below, since it reads the checked set they empty.
    if (bSaveState)
        SaveState();
    m_setChecked.clear();
    m_setCheckedItems.clear();
    m_pCurrentItem = nullptr;
}

void TreeModel::SaveState()
{
    if (m_bCheckable) {
        m_setCheckedKeys.clear();
        // Leaves are enough: RestoreChecks works out a parent's state from its children, so a
        // parent that has gained an unchecked child comes back unchecked.
        for (const TreeItem* pItem : qAsConst(m_setCheckedItems)) {
            if (!pItem->HasChildren())
                m_setCheckedKeys.insert(TreeItemKey::Of(pItem));
        }
    }
    // Taken from the view as long as the old nodes exist. The key stays usable after they are
    // deleted.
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

std::unique_ptr<TreeItem> TreeModel::ReplaceItems(std::unique_ptr<TreeItem> pRoot, bool bRestore)
{
    // Receives the old top-level nodes and goes back to the caller, who decides when they are
    // freed.
    std::unique_ptr<TreeItem> pOld(new TreeItem);
    if (m_pRoot->HasChildren())
        LeaveItems(bRestore);
    beginResetModel();
    // The old nodes leave without being deleted here (a large tree takes
    // long to free).
    pOld->m_lstChildren.swap(m_pRoot->m_lstChildren);
    // The old nodes must not keep pointing at m_pRoot, which from now on belongs to the new ones.
    for (TreeItem* pTop : qAsConst(pOld->m_lstChildren))
        pTop->m_pParent = pOld.get();
    m_pRoot->m_vecShown.clear();
    DropFilter();
    if (pRoot) {
        for (TreeItem* pTop : qAsConst(pRoot->m_lstChildren))
            m_pRoot->AppendChild(pTop);
        // The nodes now hang below m_pRoot. Emptying the list leaves each of them with one owner
        // when pRoot is destroyed.
        pRoot->m_lstChildren.clear();
        if (!m_oCurrentKey.IsEmpty()) {
            // The last match, as appending node by node finds it.
            PreOrder(m_pRoot, [this](TreeItem* p) {
                if (TreeItemKey::Of(p) == m_oCurrentKey)
                    m_pCurrentItem = p;
            });
        }
    }
    // Closes the reset opened above. The new nodes are not sorted here, so they must arrive in
    // their final order.
    EndReload(false, bRestore);
    return pOld;
}

void TreeModel::DropFilter()
{
    m_vecExpandedBefore.clear();
    if (!m_bFiltering)
        return;
    // Emits nothing, so callers have to stand inside a reset. The m_vecShown lists keep their old
    // content: they are read just while filtering, and the next FilterItems fills them anew
    // because the filter is off.
    m_bFiltering = false;
    m_strFilterKey.clear();
    m_strFoldedKey.clear();
    PreOrder(m_pRoot, [](TreeItem* p) { p->m_bFiltered = false; });
}

void TreeModel::EndReload(bool bSort, bool bRestore)
{
    // Sorting comes before endResetModel, so the views first read the rows in their final order.
    if (bSort)
        SortChildren(m_pRoot);
    endResetModel();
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
            // A node that has lost its children since the save is not marked expanded. The walk
            // goes from parents to children, so a saved branch opens from the top down.
            p->m_bExpanded = p->HasChildren();
            if (m_pView)
                m_pView->expand(IndexOf(p));
        });
    }
    if (m_pView) {
        m_pView->doItemsLayout(); // scroll ranges for the new rows
        // A scroll bar cuts a value to its range, so setting it before the layout would lose the
        // position.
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
    // The loop goes on after an unchecked child: the result is settled then, but later siblings
    // still need their own checks.
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
        const bool bChecked = pChild->HasChildren() ? RestoreChecks(pChild)
                                                    : m_setCheckedKeys.contains(TreeItemKey::Of(pChild));
        // A parent is checked when the call for it reports that its children all are. A node
        // without a match is left as it is.
        if (bChecked)
            SetCheckedFlag(pChild, true);
        else
            bAll = false;
    }
    return bAll;
}

void TreeModel::ResetAndExpand()
{
    // The keyword stays applied: the rows come back filtered as before.
    const QString strKey = m_strFilterKey;
    m_setChecked.clear();
    beginResetModel();
    // This also clears the stored keyword, which is why it was copied first. FilterItems then
    // starts from an unfiltered tree and notes the nodes just expanded as the ones to open again
    // later.
    DropFilter();
    endResetModel();
    ExpandAfterReload();
    if (!strKey.isEmpty())
        FilterItems(strKey);
}

void TreeModel::ExpandAfterReload()
{
    if (!m_pView)
        return;
    auto* pViewEx = qobject_cast<TreeViewEx*>(m_pView);
    // A TreeViewEx set to expand everything opens the whole tree; otherwise just the top level
    // opens.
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
    // expandAll lays out the shown rows only; collapseAll forgets every
    // expanded row. Neither reports each node: the nodes' flags follow here,
    // those of filtered-out nodes too, so that they come back as asked.
    if (bExpand)
        m_pView->expandAll();
    else
        m_pView->collapseAll();
    // While the view shows another model, the calls above did nothing for this one. The flags then
    // become false even when expanding was asked for.
    const bool bShown = ViewShowsThis();
    PreOrder(m_pRoot, [bExpand, bShown](TreeItem* p) { p->m_bExpanded = bShown && bExpand && p->HasChildren(); });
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
        // The numeric keys are read once for each child and not in each comparison, which would
        // parse the same texts again and again.
        std::vector<Entry> vec;
        vec.reserve(size_t(pParent->m_lstChildren.size()));
        for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
            const CTreeItemBean& bean = pChild->m_oBean;
            qint64 lKey = 0;
            switch (bean.lNodeType) {
            case TREE_NODE_DECODER_OUTPUT:
                lKey = bean.varId.toLongLong();
                break;
            case TREE_NODE_WALL_SCENE:
            case TREE_NODE_SCENE_PLAN:
                lKey = LeadingNumber(pChild->GetBean().lstPinyin);
                break;
            case TREE_NODE_DEVICE:
                lKey = AddressNumber(pChild->GetBean().lstPinyin);
                break;
            default:
                break;
            }
            vec.push_back(Entry{pChild, bean.lNodeType, lKey});
        }
        const PinyinManager* pPinyin = PinyinManager::GetInstance();
        // Names compare by their pinyin order straight from the texts, which
        // is the order of their pinyin forms without building them.
        std::stable_sort(vec.begin(), vec.end(), [pPinyin](const Entry& a, const Entry& b) {
            // Nodes group by type first. Within numbered types the number decides, so 9 comes
            // before 10, which a comparison of texts would turn round. Equal keys keep their
            // order, as the sort is stable.
            if (a.nType != b.nType)
                return a.nType < b.nType;
            switch (a.nType) {
            case TREE_NODE_DECODER_OUTPUT:
            case TREE_NODE_WALL_SCENE:
            case TREE_NODE_SCENE_PLAN:
            case TREE_NODE_DEVICE:
                return a.lKey < b.lKey;
            default:
                return pPinyin->Compare(a.pItem->m_oBean.strText, b.pItem->m_oBean.strText) < 0;
            }
        });
        for (int i = 0; i < int(vec.size()); ++i)
            pParent->m_lstChildren[i] = vec[size_t(i)].pItem;
        // The pointers have moved, so m_nRow must be written again before an index is made from
        // it.
        pParent->RenumberFrom(0);
    }
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren))
        SortChildren(pChild);
}

// ----------------------------------------------------------------- filter

bool TreeModel::TopLevelMatches(const TreeItem* pItem, const QString& strKey) const
{
    if (strKey.isEmpty())
        return true;
    if (pItem->m_oBean.lNodeType == TREE_NODE_ORG) {
        // An organisation at the top is found by its own name, not by the
        // text it shows (which carries counts or a fixed label).
        COrgBean org;
        CServiceManager::GetInstance()->OrgGetOrgBean(pItem->m_oBean.varId.toLongLong(), org);
        return ContainsFolded(TxtRc::SignalSourceName(org), strKey);
    }
    // Other top-level nodes are tested by their text, like the nodes further down.
    return ContainsFolded(pItem->m_oBean.strText, strKey);
}

void TreeModel::SetShown(TreeItem* pItem, bool bShow)
{
    pItem->m_bFiltered = !bShow;
}

void TreeModel::FilterItems(const QString& strKey)
{
    const QString strFolded = FoldKey(strKey);
    m_setChecked.clear(); // GetCheckedSet makes it again
    m_vecCheckChanged.clear();
    if (strFolded.isEmpty() && !m_bFiltering) {
        // Nothing was filtered out: only the parents' check states follow.
        ShowAll(m_pRoot);
        // ShowAll collected the parents whose state changed. The rows stayed the same, so no
        // layout change is announced.
        AnnounceCheckChanges();
        RepaintView();
        return;
    }
    if (!m_bFiltering) {
        // The expanded nodes as the operator left them, to open again the
        // ones the filter hides when the keyword is cleared.
        m_vecExpandedBefore.clear();
        PreOrder(m_pRoot, [this](TreeItem* p) {
            if (p->m_bExpanded)
                m_vecExpandedBefore.push_back(p);
        });
    }
    // Matches of a longer key are matches of the shorter one it contains, so
    // the rows still shown are the only candidates.
    const bool bNarrow = m_bFiltering && !strFolded.isEmpty() && strFolded.contains(m_strFoldedKey);

    // A layout change, unlike a reset, lets the views keep selection, current index and expanded
    // nodes for rows that stay. The persistent indexes have to be moved by hand below.
    emit layoutAboutToBeChanged();
    const QModelIndexList lstFrom = persistentIndexList();
    std::vector<TreeItem*> vecReturning;
    if (strFolded.isEmpty()) {
        // Gathered before ShowAll clears the filtered flags, which tell which of the earlier
        // expanded nodes were hidden.
        for (TreeItem* p : m_vecExpandedBefore) {
            if (p->m_bFiltered && p->HasChildren())
                vecReturning.push_back(p);
        }
        m_vecExpandedBefore.clear();
        ShowAll(m_pRoot);
        m_bFiltering = false;
        m_strFilterKey.clear();
        m_strFoldedKey.clear();
    } else {
        // From "ca" to "cam" the nodes still shown are tested again and no others; from "cam" to
        // "ca" or "dom" the whole tree is.
        FilterChildren(strFolded, m_pRoot, false, bNarrow);
        m_bFiltering = true;
        m_strFilterKey = strKey;
        m_strFoldedKey = strFolded;
    }

    QModelIndexList lstTo;
    lstTo.reserve(lstFrom.size());
    for (const QModelIndex& idx : lstFrom) {
        TreeItem* pItem = ItemOf(idx);
        // RowOf goes by m_bFiltering, so the flag had to be set before this point. A node now
        // shown second among its siblings gets row 1; a hidden one gets an invalid index and the
        // views let go of it.
        lstTo.append(pItem && !pItem->m_bFiltered ? createIndex(RowOf(pItem), idx.column(), pItem) : QModelIndex());
    }
    changePersistentIndexList(lstFrom, lstTo);
    emit layoutChanged();
    // Comes after layoutChanged, because the indexes it sends carry the new rows.
    AnnounceCheckChanges();

    if (ViewShowsThis()) {
        if (m_bFiltering) {
            // Every shown node opens.
            m_pView->expandAll();
            // expandAll does not report single nodes, so their flags are set here. The walk
            // follows the shown lists and marks the nodes with something shown below them.
            std::vector<TreeItem*> vecStack{m_pRoot};
            while (!vecStack.empty()) {
                TreeItem* p = vecStack.back();
                vecStack.pop_back();
                for (TreeItem* pChild : p->m_vecShown) {
                    if (!pChild->m_vecShown.empty()) {
                        pChild->m_bExpanded = true;
                        vecStack.push_back(pChild);
                    }
                }
            }
        } else {
            // The list was made from parents to children, so a parent opens before the nodes
            // inside it.
            for (TreeItem* p : vecReturning) {
                p->m_bExpanded = true;
                m_pView->expand(IndexOf(p));
            }
        }
    }
    RepaintView();
}

void TreeModel::AnnounceCheckChanges()
{
    for (TreeItem* pItem : m_vecCheckChanged) {
        const QModelIndex idx = IndexOf(pItem);
        // A node that the filter hides has no row to report; its changed state is seen when it
        // comes back.
        if (idx.isValid())
            emit dataChanged(idx, idx, {Qt::CheckStateRole});
    }
    m_vecCheckChanged.clear();
}

void TreeModel::ShowAll(TreeItem* pParent)
{
    for (TreeItem* pChild : qAsConst(pParent->m_lstChildren)) {
        // A node the filter hid comes back closed (the view forgot it),
        // unless it is one to open again.
        if (pChild->m_bFiltered)
            pChild->m_bExpanded = false;
        pChild->m_bFiltered = false;
        // The children come first, because the check of pParent below is worked out from theirs.
        ShowAll(pChild);
    }
    if (m_bCheckable && pParent != m_pRoot && pParent->HasChildren())
        AdjustCheckToChildren(pParent, true);
}

void TreeModel::AdjustCheckToChildren(TreeItem* pParent, bool bAnyShown)
{
    // Example: a and b are checked, c is not, so the parent is unchecked. A filter that hides c
    // turns the parent checked, and clearing the filter brings c back and unchecks it again.
    const bool bAll = AllVisibleChildrenChecked(pParent);
    if (pParent->m_bChecked && !bAll) {
        SetCheckedFlag(pParent, false);
        m_vecCheckChanged.push_back(pParent);
    } else if (!pParent->m_bChecked && bAll && bAnyShown) {
        // A node whose children are all filtered out keeps its state: it
        // must not turn checked behind the operator's back.
        SetCheckedFlag(pParent, true);
        m_vecCheckChanged.push_back(pParent);
    }
}

// Decides which nodes below pParent are shown and returns whether any is. bParentMatched means
// that a node further up has matched, and then its whole subtree is shown.
bool TreeModel::FilterChildren(const QString& strKey, TreeItem* pParent, bool bParentMatched, bool bNarrow)
{
    const bool bTopLevel = pParent == m_pRoot;
    std::vector<TreeItem*>& vecShown = pParent->m_vecShown;
    if (!bNarrow)
        vecShown.assign(pParent->m_lstChildren.cbegin(), pParent->m_lstChildren.cend());
    // The shown children are a subsequence of the candidates: kept in place.
    size_t nShown = 0;
    // Shown nodes move to the front of the same list: from a, b, c, d with b and d shown, b goes
    // to 0 and d to 1. The write position cannot overtake i, so no candidate is lost before it is
    // read.
    for (size_t i = 0; i < vecShown.size(); ++i) {
        TreeItem* pChild = vecShown[i];
        bool bShow;
        // No test is needed, but the call goes on below, since the shown lists and rows there must
        // be filled as well.
        if (bParentMatched) {
            bShow = true;
            FilterChildren(strKey, pChild, true, bNarrow);
        } else if (bTopLevel ? TopLevelMatches(pChild, strKey) : ContainsFolded(pChild->m_oBean.strText, strKey)) {
            bShow = true;
            FilterChildren(strKey, pChild, true, bNarrow);
        } else {
            // A node that does not match itself stays when something below it does, so that the
            // way to the match can be seen.
            bShow = FilterChildren(strKey, pChild, false, bNarrow);
        }
        // A node filtered out has nothing shown below it (its children
        // were filtered above), so its whole subtree is filtered out.
        SetShown(pChild, bShow);
        if (bShow) {
            pChild->m_nShownRow = int(nShown);
            vecShown[nShown++] = pChild;
        }
    }
    vecShown.resize(nShown);

    if (m_bCheckable && !bTopLevel && pParent->HasChildren())
        AdjustCheckToChildren(pParent, nShown > 0);
    return nShown > 0;
}

// ------------------------------------------------------------------ checks

QSet<QPersistentModelIndex>* TreeModel::GetCheckedSet()
{
    // Built anew at each call from the checked nodes. The caller gets a pointer to the member
    // itself, whose content changes with the next call, a filter run or a reload.
    m_setChecked.clear();
    m_setChecked.reserve(m_setCheckedItems.size());
    for (TreeItem* pItem : qAsConst(m_setCheckedItems)) {
        QModelIndex idx = IndexOf(pItem);
        // A checked node hidden by the filter has no shown row. Its index is made from its place
        // among all siblings, so it is still part of the answer.
        if (!idx.isValid() && pItem->Parent())
            idx = createIndex(pItem->m_nRow, 0, pItem);
        m_setChecked.insert(QPersistentModelIndex(idx));
    }
    return &m_setChecked;
}

void TreeModel::UncheckAll()
{
    if (m_setCheckedItems.isEmpty())
        return;
    // SetCheck takes nodes out of m_setCheckedItems, so the loop needs a copy. Passing true skips
    // the parents: a checked parent is in the copy itself.
    const QSet<TreeItem*> setCopy = m_setCheckedItems;
    for (TreeItem* pItem : setCopy)
        SetCheck(pItem, int(Qt::Unchecked), true);
    RepaintView();
    emit check_changed();
}

void TreeModel::UncheckEverything()
{
    // Emits nothing. ApplyCheckedList resets the model afterwards, which makes the views read the
    // states again.
    PreOrder(m_pRoot, [](TreeItem* p) { p->m_bChecked = false; });
    m_setCheckedItems.clear();
    m_setChecked.clear();
}

void TreeModel::GetCheckedItems(QList<TreeItem*>& lstOut, int nType)
{
    lstOut.clear();
    // The order is that of a hash set, not of the tree, and nodes hidden by the filter are
    // included. CollectCheckedItems gives tree order.
    for (TreeItem* pItem : qAsConst(m_setCheckedItems)) {
        if (TypeMatches(nType, pItem->m_oBean.lNodeType))
            lstOut.append(pItem);
    }
}

void TreeModel::CollectCheckedItems(QList<TreeItem*>& lstOut, int nType, TreeItem* pFrom)
{
    // Adds to lstOut without emptying it, so results of several calls can be joined. pFrom itself
    // is not tested.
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
    if (m_setCheckedItems.isEmpty())
        return;
    // Tree order costs a walk through the whole tree; the other way touches the checked nodes
    // alone but gives them in no fixed order.
    if (bTreeOrder) {
        CollectIds(m_pRoot, nType, lstOut);
    } else {
        for (const TreeItem* pItem : qAsConst(m_setCheckedItems)) {
            if (pItem->m_oBean.lNodeType == nType)
                lstOut.append(pItem->m_oBean.varId.toLongLong());
        }
    }
    // Two checked nodes with the same id give that id twice unless this is asked for.
    if (bUnique)
        RemoveRepeated(lstOut);
}

void TreeModel::GetCheckedTexts(QStringList& lstOut, int nType, bool bUnique)
{
    lstOut.clear();
    for (const TreeItem* pItem : qAsConst(m_setCheckedItems)) {
        if (pItem->m_oBean.lNodeType == nType)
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
            // Children are set first, and then the node is checked if the visible ones all are:
            // with x in the list and y not, their parent stays unchecked. Leaves hidden by the
            // filter are set as well.
            SetCheckedBelow(pChild, match);
            // A node whose children are all hidden is not checked by this.
            bool bAnyVisible = false;
            for (const TreeItem* p : qAsConst(pChild->m_lstChildren))
                bAnyVisible = bAnyVisible || !p->m_bFiltered;
            bChecked = bAnyVisible && AllVisibleChildrenChecked(pChild);
        } else {
            bChecked = match(pChild);
        }
        SetCheckedFlag(pChild, bChecked);
    }
}

template<typename Match>
void TreeModel::ApplyCheckedList(bool bEmptyList, const QModelIndex& parent, const Match& match)
{
    // An empty list unchecks the whole tree, whatever parent was passed, and resets the model.
    if (bEmptyList) {
        UncheckEverything();
        ResetAndExpand();
        return;
    }
    if (!parent.isValid()) {
        // The top level: every node is set below.
        m_setCheckedItems.clear();
    }
    // Sets the nodes below pParent. The node itself and those above it keep their state.
    if (TreeItem* pParent = NodeOf(parent))
        SetCheckedBelow(pParent, match);
}

void TreeModel::SetCheckedIds(const QList<qint64>& lstId, int nType, const QModelIndex& parent)
{
    const QSet<qint64> setId(lstId.begin(), lstId.end());
    ApplyCheckedList(lstId.isEmpty(), parent, [&setId, nType](const TreeItem* p) {
        if (p->Record().lNodeType != nType)
            return false;
        bool bOk = false;
        const qint64 lId = p->Record().varId.toLongLong(&bOk);
        // Text ids do not convert and give 0; without bOk they would match an id 0 in the list.
        return bOk && setId.contains(lId);
    });
}

void TreeModel::SetCheckedTexts(const QStringList& lstText, int nType, const QModelIndex& parent)
{
    const QSet<QString> setText(lstText.begin(), lstText.end());
    ApplyCheckedList(lstText.isEmpty(), parent, [&setText, nType](const TreeItem* p) {
        // Compares ids as text, so this also finds nodes whose id is not a number.
        return p->Record().lNodeType == nType && setText.contains(p->Record().varId.toString());
    });
}

// ----------------------------------------------------------------- lookups

TreeItem* TreeModel::GetCurrentItem() const
{
    if (!m_pView)
        return nullptr;
    const QModelIndex idx = m_pView->currentIndex();
    // The view may show another model, whose internal pointers must not be read as TreeItem.
    return idx.model() == this ? ItemOf(idx) : nullptr;
}

QVariant TreeModel::GetCurrentId() const
{
    const TreeItem* pItem = GetCurrentItem();
    // Without a current node the id is -1, so callers always get a value they can convert.
    return pItem ? pItem->m_oBean.varId : QVariant(qint64(-1));
}

TreeItem* TreeModel::FindItem(const QVariant& id, int nType, TreeItem* pFrom) const
{
    // pFrom itself is not a candidate, just the nodes below it. Nodes hidden by the filter are
    // found too.
    return FindFirst(pFrom ? pFrom : m_pRoot, [&id, nType](const TreeItem* p) {
        return TypeMatches(nType, p->m_oBean.lNodeType) && p->m_oBean.varId == id;
    });
}

bool TreeModel::FindItemByBean(TreeItem*& pOut, TreeItem* pFrom) const
{
    if (!pOut)
        return false;
    // pOut goes in as the pattern and comes out as the node found in this tree. Without a match it
    // stays as it was.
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
    // A node the keyword filter hides has no row to become current.
    const QModelIndex idx = IndexOf(pItem);
    if (ViewShowsThis() && idx.isValid()) {
        m_pView->setCurrentIndex(idx);
        m_pView->scrollTo(idx, QAbstractItemView::EnsureVisible);
    }
    // True means that the node exists. It need not have become current: the view may show another
    // model or the filter may hide the node.
    return true;
}

void TreeModel::GetShownIds(const QModelIndex& parent, int nType, QList<qint64>& lstOut) const
{
    lstOut.clear();
    static const QString kRxcIcon = QStringLiteral(":/pic/tree_node/dev_RXC.png");
    const auto collect = [nType, &lstOut](TreeItem* pFrom) {
        PreOrder(pFrom, [nType, &lstOut](TreeItem* p) {
            // Type, icon and filter state decide here; the check state plays no part.
            if (p->m_oBean.lNodeType == nType && p->m_strIcon != kRxcIcon && !p->m_bFiltered)
                lstOut.append(p->m_oBean.varId.toLongLong());
        });
    };
    if (!parent.isValid()) {
        // collect leaves out the node it starts from, so top-level nodes themselves are not
        // listed.
        for (TreeItem* pTop : qAsConst(m_pRoot->m_lstChildren))
            collect(pTop);
    } else if (TreeItem* pItem = ItemOf(parent)) {
        collect(pItem);
    }
}

void TreeModel::GetAllItems(QList<TreeItem*>& lstOut, TreeItem* pFrom) const
{
    lstOut.clear();
    // Parents come before their children. The filter is not asked, so hidden nodes are in the
    // list.
    PreOrder(pFrom ? pFrom : m_pRoot, [&lstOut](TreeItem* p) { lstOut.append(p); });
}

void TreeModel::GetLeafItems(QList<TreeItem*>& lstOut, TreeItem* pFrom) const
{
    lstOut.clear();
    PreOrder(pFrom ? pFrom : m_pRoot, [&lstOut](TreeItem* p) {
        // A leaf is any node without children, whatever its type, so an empty folder counts as
        // one.
        if (!p->HasChildren())
            lstOut.append(p);
    });
}
