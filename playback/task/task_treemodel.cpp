/*
 * Holds task groups and their rows as a tree of nodes, feeds it to a QTreeView and paints it. A
 * root that is never shown owns the groups, each node owns its children, and model indexes carry
 * raw node pointers, so an index must not be used once its node is deleted. The delegate reads the
 * nodes directly and works out a group's progress and tally from its rows at each paint. The view
 * writes the fold state back into the nodes for the arrow. AddTaskGroup sends no row signals, so
 * Refresh has to follow before a view can rely on the new group.
 */
#include "task_treemodel.h"
#include "widgets/pictures/picture_decode.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

namespace {

const QColor kDeviceSelected(0x5A, 0x70, 0x91);
const QColor kDeviceHover(0x36, 0x3A, 0x40);
const QColor kDeviceNormal(0x22, 0x27, 0x30);
const QColor kTreeGroupRow(0x19, 0x24, 0x33);
const QColor kTreeRowLine(0x2F, 0x36, 0x3C);
// Width of the icon strip at the right end of a group row. PaintGroup draws into it and the view's
// mouseMoveEvent tests for it, so both must use this one value.
const int kIconArea = 32;

} // namespace

// ---- node ----------------------------------------------------------------------------

TaskTreeItem::TaskTreeItem(TaskTreeItem* pParent)
    : m_pParent(pParent)
{
}

TaskTreeItem::~TaskTreeItem()
{
    // Each child's destructor does the same, so the whole subtree goes.
    qDeleteAll(m_listChild);
}

void TaskTreeItem::AppendChild(TaskTreeItem* pChild)
{
    // The node takes ownership but does not take the child out of another list, so pass one that
    // is in none; otherwise two parents would delete it. Constructing a node with a parent only
    // sets the pointer and does not list it there.
    pChild->m_pParent = this;
    m_listChild.append(pChild);
}

void TaskTreeItem::PrependChild(TaskTreeItem* pChild)
{
    pChild->m_pParent = this;
    m_listChild.prepend(pChild);
}

void TaskTreeItem::InsertChild(int nRow, TaskTreeItem* pChild)
{
    pChild->m_pParent = this;
    // A row out of range is clamped: with 3 children, -1 inserts at the front and 9 at the end.
    m_listChild.insert(qBound(0, nRow, m_listChild.size()), pChild);
}

void TaskTreeItem::RemoveChild(TaskTreeItem* pChild)
{
    // A pointer that is not a child of this node is ignored. A child that is found is deleted with
    // its subtree, so the caller's pointer is dead afterwards.
    const int n = m_listChild.indexOf(pChild);
    if (n < 0)
        return;
    delete m_listChild.takeAt(n);
}

TaskTreeItem* TaskTreeItem::Child(int nRow) const
{
    return nRow >= 0 && nRow < m_listChild.size() ? m_listChild.at(nRow) : nullptr;
}

int TaskTreeItem::Row() const
{
    // Searching the parent's list means no stored row number has to be corrected when siblings
    // come or go. The result is 0 for the root and for a node its parent does not list yet.
    return m_pParent ? qMax(0, m_pParent->m_listChild.indexOf(const_cast<TaskTreeItem*>(this))) : 0;
}

QVariant TaskTreeItem::Data(int nColumn) const
{
    // Serves the display role only. UpgradeDelegate paints from m_info, so changing these texts
    // does not change how a row looks.
    switch (nColumn) {
    case 0:
        return m_info.strTitle + QStringLiteral("\nDevType:") + m_info.strDevType + QStringLiteral(" Address:")
               + m_info.strAddress;
    case 1:
        return m_info.strCurVersion + QLatin1Char('\n') + m_info.strNewVersion;
    case 2:
        return 1;
    default:
        return QVariant();
    }
}

int TaskTreeItem::AverageProgress() const
{
    if (m_listChild.isEmpty())
        return 0;
    int nSum = 0;
    for (const TaskTreeItem* p : m_listChild)
        nSum += p->m_info.nProgress;
    // Integer division rounds down: 100, 100 and 99 give 299 / 3 = 99. As long as no row exceeds
    // 100, a group therefore reaches 100 only when all its rows have, which PaintGroup uses to
    // choose the icon.
    return nSum / m_listChild.size();
}

bool TaskTreeItem::AnyWaiting() const
{
    for (const TaskTreeItem* p : m_listChild) {
        if (p->m_info.nStatus == 1)
            return true;
    }
    return false;
}

int TaskTreeItem::SucceededCount() const
{
    int n = 0;
    for (const TaskTreeItem* p : m_listChild)
        n += p->m_info.nStatus == 0 ? 1 : 0;
    return n;
}

// ---- delegate ---------------------------------------------------------------------

UpgradeDelegate::UpgradeDelegate(QAbstractItemView* pView, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pView(pView)
{
}

QSize UpgradeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The fixed height matches the 30-pixel title and the two 15-pixel version lines in
    // PaintDevice; change them together.
    return QSize(option.rect.width(), 30);
}

QString UpgradeDelegate::GroupTitle(const TaskTreeItem* pGroup)
{
    QString strPrefix;
    // A type outside 0 to 3 gives an empty title, and PaintGroup then stops after the arrow,
    // without bar, tally or icon.
    switch (pGroup->m_nGroupType) {
    case 2:
        strPrefix = tr("Recording Schedule Configuration(");
        break;
    case 3:
        strPrefix = tr("Alarm Configuration(");
        break;
    case 0:
    case 1:
        break;
    default:
        return QString();
    }
    return strPrefix + QString::number(pGroup->ChildCount()) + tr(" Items)");
}

QString UpgradeDelegate::GroupTally(const TaskTreeItem* pGroup)
{
    // Every status but 0 counts as failed: 5 rows with 3 at status 0 read "3 succeeded, 2 failed."
    const int nOk = pGroup->SucceededCount();
    return QString::number(nOk) + tr(" succeeded, ") + QString::number(pGroup->ChildCount() - nOk) + tr(" failed.");
}

void UpgradeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TaskTreeItem* pItem = TaskTreeModel::ItemOf(index);
    if (!pItem)
        return;
    painter->save();
    // Having children is what makes a node a group here, so a group without rows would be painted
    // as a device row; HideEmptyGroups keeps such groups out of sight.
    if (pItem->HasChildren())
        PaintGroup(painter, option, pItem);
    else
        PaintDevice(painter, option, pItem);
    painter->restore();
}

void UpgradeDelegate::PaintDevice(QPainter* painter, const QStyleOptionViewItem& option,
                                  const TaskTreeItem* pItem) const
{
    const QRect rc = option.rect;
    // The item rectangle starts after the tree's indent; reaching 40 pixels further left colours
    // the indent as well.
    const QRect rcBand = rc.adjusted(-40, 0, 0, 0);
    QColor clr = kDeviceNormal;
    if (option.state & QStyle::State_Selected)
        clr = kDeviceSelected;
    else if (option.state & QStyle::State_MouseOver)
        clr = kDeviceHover;
    painter->fillRect(rcBand, clr);
    painter->setPen(kTreeRowLine);
    painter->drawLine(rcBand.bottomLeft(), rcBand.bottomRight());
    painter->setPen(Qt::white);
    const CTaskItemInfo& info = pItem->m_info;
    painter->drawText(QRect(rc.left(), rc.top(), 350, 30), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      info.strTitle);
    if (info.nTaskType == 0) {
        painter->drawText(QRect(rc.left() + 350, rc.top(), 200, 15), Qt::AlignLeft | Qt::AlignVCenter,
                          tr("Current Version") + info.strCurVersion);
        painter->drawText(QRect(rc.left() + 350, rc.top() + 15, 200, 15), Qt::AlignLeft | Qt::AlignVCenter,
                          tr("New Version") + info.strNewVersion);
    }
    // Starts at the same x as the bar or tally in PaintGroup, so the status texts line up below
    // it.
    painter->drawText(QRect(rc.right() - kIconArea - 200, rc.top(), 200, rc.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, info.strStatus);
}

void UpgradeDelegate::PaintGroup(QPainter* painter, const QStyleOptionViewItem& option,
                                 const TaskTreeItem* pItem) const
{
    const QRect rc = option.rect;
    const QRect rcBand = rc.adjusted(-40, 0, 0, 0);
    painter->fillRect(rcBand, kTreeGroupRow);
    painter->setPen(kTreeRowLine);
    painter->drawLine(rcBand.bottomLeft(), rcBand.bottomRight());
    // The fold picture points down (an open group folds), the unfold one right.
    const QPixmap pixFold(pItem->m_bExpanded ? QStringLiteral(":/pic/tree/tree_fold.png")
                                             : QStringLiteral(":/pic/tree/tree_unfold.png"));
    // The arrow sits in the indent, left of the title, and is centred vertically: in a 30-pixel
    // row a 16-pixel picture starts at 4 + 3 = 7.
    painter->drawPixmap(rc.left() - 20, rc.top() + (24 - pixFold.height()) / 2 + (rc.height() - 24) / 2, pixFold);
    const QString strTitle = GroupTitle(pItem);
    if (strTitle.isEmpty())
        return;
    painter->setPen(Qt::white);
    painter->drawText(rc, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strTitle);

    const int nAverage = pItem->AverageProgress();
    const QRect rcBar(rc.right() - kIconArea - 200, rc.top() + (rc.height() - 15) / 2, 200, 15);
    // One row with status 1 is enough to keep the bar. The tally waits until none is left, as it
    // would count such a row as failed.
    if (pItem->AnyWaiting()) {
        QStyleOptionProgressBar bar;
        bar.rect = rcBar;
        bar.minimum = 0;
        bar.maximum = 100;
        bar.progress = nAverage;
        bar.text = QString::number(nAverage) + QLatin1Char('%');
        bar.textVisible = true;
        bar.textAlignment = Qt::AlignCenter;
        // This option is not initialised from a widget, so the enabled flag has to be set by hand
        // or the style would draw the bar as disabled.
        bar.state = QStyle::State_Enabled;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
    } else {
        painter->drawText(QRect(rcBar.left(), rcBar.top(), 200, rc.bottom() - rcBar.top()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, GroupTally(pItem));
    }
    const bool bHover = option.state & QStyle::State_MouseOver;
    QString strIcon;
    // At an average of 99 or less the group shows the stop icon. At 100 a group of type 1 shows
    // the folder icon and the other types show none.
    if (nAverage > 99 && pItem->m_nGroupType == 1)
        strIcon = bHover ? QStringLiteral(":/pic/bigbtn/open_folder_active.png")
                         : QStringLiteral(":/pic/bigbtn/open_folder_normal.png");
    else if (nAverage < 100)
        strIcon = bHover ? QStringLiteral(":/pic/bigbtn/download_stop_active.png")
                         : QStringLiteral(":/pic/bigbtn/download_stop_normal.png");
    if (!strIcon.isEmpty())
        painter->drawPixmap(QRect(rc.right() - kIconArea + 1, rc.top() + (rc.height() - kIconArea) / 2, kIconArea,
                                  kIconArea),
                            FilePixmap(strIcon));
}

// ---- model ---------------------------------------------------------------------------

TaskTreeModel::TaskTreeModel(QAbstractItemView* pView, QObject* parent)
    : QAbstractItemModel(parent)
    , m_pRootItem(new TaskTreeItem)
    , m_pView(qobject_cast<QTreeView*>(pView))
{
    m_pDelegate = new UpgradeDelegate(pView, this);
    if (pView)
        pView->setItemDelegate(m_pDelegate);
}

TaskTreeModel::~TaskTreeModel()
{
    delete m_pRootItem;
}

TaskTreeItem* TaskTreeModel::ItemOf(const QModelIndex& index)
{
    // The cast holds only for indexes made by a TaskTreeModel; those of a proxy model carry other
    // pointers.
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : nullptr;
}

TaskTreeItem* TaskTreeModel::NodeOf(const QModelIndex& index) const
{
    // Unlike ItemOf, this maps the invalid index to the root, since Qt names the top level by an
    // invalid parent.
    return index.isValid() ? static_cast<TaskTreeItem*>(index.internalPointer()) : m_pRootItem;
}

QModelIndex TaskTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= columnCount(parent))
        return QModelIndex();
    TaskTreeItem* pChild = NodeOf(parent)->Child(row);
    return pChild ? createIndex(row, column, pChild) : QModelIndex();
}

QModelIndex TaskTreeModel::parent(const QModelIndex& index) const
{
    TaskTreeItem* pItem = ItemOf(index);
    // Groups report no parent, which keeps the root hidden from views. The index of any other
    // parent is made in column 0, the one column that rowCount gives children to.
    if (!pItem || !pItem->Parent() || pItem->Parent() == m_pRootItem)
        return QModelIndex();
    return createIndex(pItem->Parent()->Row(), 0, pItem->Parent());
}

int TaskTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return NodeOf(parent)->ChildCount();
}

int TaskTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

Qt::ItemFlags TaskTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant TaskTreeModel::data(const QModelIndex& index, int role) const
{
    TaskTreeItem* pItem = ItemOf(index);
    if (!pItem || role != Qt::DisplayRole)
        return QVariant();
    return pItem->Data(index.column());
}

bool TaskTreeModel::setData(const QModelIndex&, const QVariant&, int)
{
    return true;
}

bool TaskTreeModel::insertRows(int row, int count, const QModelIndex& parent)
{
    TaskTreeItem* pParent = NodeOf(parent);
    if (count <= 0 || row < 0 || row > pParent->ChildCount())
        return false;
    // The range is announced inclusively and before the nodes change: 2 rows at row 3 are
    // announced as 3 to 4. Views and persistent indexes depend on this order.
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        pParent->InsertChild(row + i, new TaskTreeItem(pParent));
    endInsertRows();
    return true;
}

bool TaskTreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
    TaskTreeItem* pParent = NodeOf(parent);
    if (count <= 0 || row < 0 || row + count > pParent->ChildCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Takes the same row each time, because the following rows move up: removing 2 rows from row 1
    // deletes row 1 twice.
    for (int i = 0; i < count; ++i)
        pParent->RemoveChild(pParent->Child(row));
    endRemoveRows();
    return true;
}

TaskTreeItem* TaskTreeModel::AddTaskGroup(int nTaskId, const QList<CTaskItemInfo>& lstRows, int nKind)
{
    auto* pGroup = new TaskTreeItem(m_pRootItem);
    pGroup->m_nGroupType = nKind;
    pGroup->m_info.nTaskId = nTaskId;
    for (const CTaskItemInfo& info : lstRows) {
        auto* pRow = new TaskTreeItem(pGroup);
        pRow->m_info = info;
        pGroup->AppendChild(pRow);
    }
    // The newest group goes to the top, which moves the existing groups down by one row.
    m_pRootItem->PrependChild(pGroup);
    return pGroup;
}

QModelIndex TaskTreeModel::FindIndex(const TaskTreeItem* pItem, const QModelIndex& parent) const
{
    if (!pItem)
        return QModelIndex();
    // Compares task ids and not pointers, so pItem may be a node outside this tree. The search is
    // depth first and tests a group before its rows, so if they share an id the group is found.
    for (int i = 0; i < rowCount(parent); ++i) {
        const QModelIndex idx = index(i, 0, parent);
        if (ItemOf(idx)->m_info.nTaskId == pItem->m_info.nTaskId)
            return idx;
        const QModelIndex found = FindIndex(pItem, idx);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void TaskTreeModel::Refresh()
{
    // The reset makes the view drop its expanded and hidden rows, so empty groups have to be
    // hidden again after endResetModel, not before.
    beginResetModel();
    endResetModel();
    HideEmptyGroups();
}

void TaskTreeModel::HideEmptyGroups()
{
    // Null also when the model was given a view that is not a QTreeView; no rows are hidden then.
    if (!m_pView)
        return;
    for (int i = 0; i < m_pRootItem->ChildCount(); ++i)
        m_pView->setRowHidden(i, QModelIndex(), !m_pRootItem->Child(i)->HasChildren());
}

// ---- view -----------------------------------------------------------------------------

TaskTreeViewEx::TaskTreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setAlternatingRowColors(false);
    // These two connections keep each node's expanded flag in step with the view, and PaintGroup
    // picks the arrow by that flag.
    connect(this, &QTreeView::collapsed, this, &TaskTreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TaskTreeViewEx::on_expanded);
}

TaskTreeItem* TaskTreeViewEx::CurrentItem() const
{
    return TaskTreeModel::ItemOf(currentIndex());
}

void TaskTreeViewEx::on_collapsed(const QModelIndex& index)
{
    if (TaskTreeItem* p = TaskTreeModel::ItemOf(index))
        p->SetExpanded(false);
}

void TaskTreeViewEx::on_expanded(const QModelIndex& index)
{
    if (TaskTreeItem* p = TaskTreeModel::ItemOf(index))
        p->SetExpanded(true);
}

void TaskTreeViewEx::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && !TaskTreeModel::ItemOf(index))
        return;
    QTreeView::mousePressEvent(event);
}

void TaskTreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        const TaskTreeItem* pItem = TaskTreeModel::ItemOf(index);
        if (!pItem)
            return;
        // Only groups have an icon to press. In a viewport 600 pixels wide the hand cursor shows
        // from x = 568 on.
        const bool bIcon = pItem->HasChildren() && event->pos().x() >= viewport()->width() - kIconArea;
        viewport()->setCursor(bIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTreeView::mouseMoveEvent(event);
}
