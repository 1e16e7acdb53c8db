/*
 * Turns mouse input on a tree into row button signals and node drags. A press notes the row and
 * arms a drag; a later move with the left button held disarms it and calls StartNodeDrag, which
 * packs the checked ids or the current node into mime properties and waits in RunDrag for the
 * drop. Moves also hit test the row buttons to drive the highlight, cursor, tool tip and preview
 * signals. Hit tests rely on the rectangles kept in each TreeItem, while the expanded flags follow
 * the view's own collapsed and expanded signals.
 */
#include "trees/treeviewex.h"

#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex_testseam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QThread>
#include <QToolTip>

#include <functional>

namespace {

// Log filters look for these lines of "treeviewex".
constexpr int kLineNoModel = 947;
constexpr int kLineNoItem = 987;

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "treeviewex",
                            nLine, strText);
}

// Returns a reference to one shared function object, empty at first, so what SetDragRunner assigns
// is what RunDrag later tests and calls.
std::function<Qt::DropAction(QDrag*)>& DragRunner()
{
    static std::function<Qt::DropAction(QDrag*)> runner;
    return runner;
}

bool IsChannelWithAddress(int nType)
{
    return nType == TREE_NODE_CAMERA || nType == TREE_NODE_LOCAL_INPUT;
}

} // namespace

namespace trees_test {
void SetDragRunner(std::function<Qt::DropAction(QDrag*)> runner)
{
    DragRunner() = std::move(runner);
}
} // namespace trees_test

TreeViewEx::TreeViewEx(QWidget* parent)
    : QTreeView(parent)
{
    // Registering the types by name lets signals carrying them cross queued connections.
    qRegisterMetaType<TREE_NODE_TYPE_E>("TREE_NODE_TYPE_E");
    qRegisterMetaType<QList<qint64>>("QList<qint64>");
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setHeaderHidden(true);
    // Without tracking, moves would arrive only while a button is held and nothing would react to
    // plain hovering.
    setMouseTracking(true);
    setAutoScroll(false);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QTreeView::collapsed, this, &TreeViewEx::on_collapsed);
    connect(this, &QTreeView::expanded, this, &TreeViewEx::on_expanded);
}

void TreeViewEx::SetDragEnabled(bool bEnable, bool bDragOffline, bool bDragParents, bool bUseDragDistance)
{
    m_bDragEnabled = bEnable;
    m_bDragOffline = bDragOffline;
    m_bDragParents = bDragParents;
    m_bUseDragDistance = bUseDragDistance;
    // mouseMoveEvent tests this mode as well as m_bDragEnabled, so setting the mode elsewhere to
    // one without dragging also stops node drags.
    setDragDropMode(bEnable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

void TreeViewEx::SetExpandable(bool bExpandable)
{
    // Turned off for either argument, so that the view does not toggle a node a second time. It
    // limits user input only: the expand and collapse calls in mousePressEvent still work.
    setItemsExpandable(false);
    m_bExpandable = bExpandable;
}

void TreeViewEx::SetHorizontalScroll()
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

TreeItem* TreeViewEx::ItemAt(const QModelIndex& index) const
{
    // An index of another model class, such as a proxy, gives null here and never reaches ItemOf.
    if (!index.isValid() || !qobject_cast<const TreeModel*>(index.model()))
        return nullptr;
    return TreeModel::ItemOf(index);
}

TreeItem* TreeViewEx::GetCurrentItem() const
{
    return ItemAt(currentIndex());
}

// Right aligned, position 0 is the rightmost button: with a right edge of 299, x 276 to 299 gives
// 0 and x 275 gives 1. Left aligned with buttons from 100, x 100 gives -1, 101 to 123 gives 0 and
// 124 gives 1. The result has no upper limit, so callers must compare it with the button count.
int TreeViewEx::ButtonPosAt(const TreeItem* pItem, int nX) const
{
    if (m_bButtonAlignRight)
        return (pItem->GetRowRect().right() - nX) / BUTTON_WIDTH;
    if (nX <= pItem->GetButtonX())
        return -1;
    return (nX - pItem->GetButtonX()) / BUTTON_WIDTH;
}

int TreeViewEx::ButtonIdAt(const TreeItem* pItem, int nPos)
{
    const auto& lstButtons = pItem->GetButtons();
    if (nPos < 0 || nPos >= lstButtons.size())
        return -1;
    return lstButtons.at(nPos).first;
}

void TreeViewEx::RepaintRow(const QModelIndex& index)
{
    // visualRect covers the index's own cell only, so its top and height are stretched over the
    // full viewport width to reach everything drawn in the row.
    const QRect rc = visualRect(index);
    viewport()->update(QRect(0, rc.top(), viewport()->width(), rc.height()));
}

void TreeViewEx::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    // One drag per press: exec may return while the button is still held.
    m_bDragArmed = event->button() == Qt::LeftButton;
    QModelIndex index = indexAt(event->pos());
    // A drag takes the row pressed, wherever the pointer is when it starts.
    if (event->button() == Qt::LeftButton)
        m_idxPress = index;
    // Rows without an id stop here: they neither toggle nor send a click signal.
    TreeItem* pItem = ItemAt(index);
    if (!pItem || !pItem->HasId())
        return;
    if (m_bExpandable && pItem->HasChildren()) {
        // Children hang below column 0, so the toggle needs that column's index whichever cell was
        // pressed. The item's flag changes in on_expanded or on_collapsed, which these calls reach
        // through the view's signals.
        const QModelIndex idx0 = index.sibling(index.row(), 0);
        if (pItem->IsExpanded())
            collapse(idx0);
        else
            expand(idx0);
    }
    // A press beside the buttons yields -1 or a position past the list, and both become id -1. The
    // left click signal still goes out, so its receiver can tell the node itself from its buttons.
    const long nId = ButtonIdAt(pItem, ButtonPosAt(pItem, event->pos().x()));
    if (event->button() == Qt::LeftButton) {
        m_ptPress = event->pos();
        emit click_left_button(nId, index);
        m_nClickedButton = int(nId);
    } else if (event->button() == Qt::RightButton) {
        emit click_right_button(pItem->GetBean().varId, TREE_NODE_TYPE_E(pItem->GetBean().lNodeType),
                                event->globalPos());
    }
    emit check_expanded();
}

// The base handler is not called, so the view's doubleClicked signal and its edit trigger do not
// occur; the two signals below take their place.
void TreeViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const TreeItem* pItem = ItemAt(index);
    if (!pItem)
        return;
    const QRect& rcIcon = pItem->GetIconRect();
    const QRect& rcText = pItem->GetTextRect();
    // With both rectangles known, the node is one box: an icon of 20 by 16 at (10, 4) with text 80
    // wide covers x 10 to 109 and y 4 to 19. With neither known the flag stays true and the whole
    // row counts as the node.
    bool bOnNode = true;
    if (!rcIcon.isEmpty() && !rcText.isEmpty())
        bOnNode = QRect(rcIcon.topLeft(), QSize(rcIcon.width() + rcText.width(), rcIcon.height()))
                      .contains(event->pos());
    else if (!rcIcon.isEmpty())
        bOnNode = rcIcon.contains(event->pos());
    else if (!rcText.isEmpty())
        bOnNode = rcText.contains(event->pos());
    if (bOnNode)
        emit mouse_double_click(index);
    emit item_double_click(index);
}

void TreeViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);

    bool bDragged = false;
    const DragDropMode eMode = dragDropMode();
    if ((event->buttons() & Qt::LeftButton) && m_bDragEnabled && m_bDragArmed
        && (eMode == QAbstractItemView::DragOnly || eMode == QAbstractItemView::DragDrop)) {
        // The distance is the sum of both axes: moving from (50, 20) to (53, 22) gives 5, enough
        // for the threshold of 1 but not for a start distance of 10.
        const int nThreshold = m_bUseDragDistance ? QApplication::startDragDistance() : 1;
        if ((event->pos() - m_ptPress).manhattanLength() >= nThreshold) {
            // Cleared before the drag starts, because QDrag::exec runs an event loop and a move
            // handled inside it must not begin a second drag.
            m_bDragArmed = false;
            // The view's own handling has moved the current row under the
            // pointer by now: back to the row pressed.
            if (m_idxPress.isValid() && currentIndex() != m_idxPress)
                setCurrentIndex(m_idxPress);
            StartNodeDrag();
            bDragged = true;
        }
    }

    // Looked up only after a possible drag, since a drop may have changed the tree while
    // StartNodeDrag was waiting.
    QModelIndex index = indexAt(event->pos());
    TreeItem* pItem = ItemAt(index);
    if (!pItem)
        return;
    const CTreeItemBean& bean = pItem->GetBean();
    const int nPos = ButtonPosAt(pItem, event->pos().x());
    // With two buttons, positions 0 and 1 are buttons and 2 or more is empty space, which gets the
    // tool tip. Position -1 does too, unless a hover flag turns it into id 0 below.
    if (nPos >= pItem->GetButtons().size() || (nPos < 0 && !m_bHoverWholeRow && !m_bHoverWholeRow2)) {
        pItem->SetHoverButton(-1);
        viewport()->setCursor(Qt::ArrowCursor);
        QString strTip = bean.strText;
        if (IsChannelWithAddress(bean.lNodeType))
            strTip += QStringLiteral("\r\n IP:") + bean.varExtra.toString();
        QToolTip::showText(event->globalPos(), strTip, viewport());
        RepaintRow(index);
        emit sigMouseLeaveBtn();
        return;
    }

    pItem->SetHoverButton(nPos);
    viewport()->setCursor(Qt::PointingHandCursor);
    const int nId = nPos < 0 ? 0 : pItem->GetButtons().at(nPos).first;
    // Entering another row ends the old preview before a new one is announced. On the same row the
    // preview signal simply repeats with the new pointer position.
    if (index != m_idxPreview)
        emit sigMouseLeaveBtn();
    if (bean.nState == 1 && IsChannelWithAddress(bean.lNodeType) && nId == BUTTON_PREVIEW) {
        m_ptPreview = event->globalPos();
        m_idxPreview = index;
        emit sigPreviewChange(m_ptPreview, m_idxPreview);
    }
    if (nId != BUTTON_PREVIEW)
        emit sigMouseLeaveBtn();
    // Comes after sigPreviewChange, so a preview announced by this very move is ended again when a
    // drag has just run.
    if (bDragged)
        emit sigMouseLeaveBtn();
    emit mouse_over_button(nId);
    emit mouse_over_item(nId, index);
    RepaintRow(index);
}

void TreeViewEx::leaveEvent(QEvent* event)
{
    QTreeView::leaveEvent(event);
    emit sigMouseLeaveBtn();
}

void TreeViewEx::dragEnterEvent(QDragEnterEvent* event)
{
    // RunDrag offers MoveAction alone, so drags from this view are answered with exactly that;
    // drags from elsewhere keep the action they propose.
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

// Skipping the base handler means acceptance does not depend on the index under the pointer.
void TreeViewEx::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TreeViewEx::on_collapsed(QModelIndex index)
{
    // Nodes without children keep their flag as it was.
    if (TreeItem* pItem = ItemAt(index)) {
        if (pItem->HasChildren())
            pItem->SetExpanded(false);
    }
}

void TreeViewEx::on_expanded(QModelIndex index)
{
    if (TreeItem* pItem = ItemAt(index)) {
        if (pItem->HasChildren())
            pItem->SetExpanded(true);
    }
}

// Blocks until the drag ends and returns the drop's action, IgnoreAction when nothing took it. The
// drag owns its mime data, so both go together; a runner bypasses exec, hence the explicit
// deleteLater.
Qt::DropAction TreeViewEx::RunDrag(QDrag* pDrag)
{
    if (DragRunner()) {
        const Qt::DropAction eResult = DragRunner()(pDrag);
        pDrag->deleteLater();
        return eResult;
    }
    // Qt disposes of the drag object once the drag has ended.
    return pDrag->exec(Qt::MoveAction);
}

void TreeViewEx::StartNodeDrag()
{
    auto* pModel = qobject_cast<TreeModel*>(model());
    if (!pModel) {
        Log(4, kLineNoModel, QStringLiteral("pModel is null"));
        return;
    }

    // Checked channels take precedence over the row pressed. With none checked, control falls
    // through to the single node drag.
    if (pModel->IsCheckable()) {
        QList<qint64> lstId;
        pModel->GetCheckedIds(lstId, TREE_NODE_CAMERA, true, true);
        QList<qint64> lstInput;
        pModel->GetCheckedIds(lstInput, TREE_NODE_LOCAL_INPUT, true, true);
        lstId += lstInput;
        if (!lstId.isEmpty()) {
            auto* pMime = new QMimeData;
            pMime->setProperty("type", int(DRAG_TYPE_CHECKED));
            // The address points at a local list, which stays alive because RunDrag returns before
            // this block ends.
            pMime->setProperty("id", qint64(reinterpret_cast<quintptr>(&lstId)));
            pMime->setProperty("idList", QVariant::fromValue(lstId));
            pMime->setProperty("nCount", lstId.size());
            pMime->setProperty("lNodeType", int(TREE_NODE_NONE));
            auto* pDrag = new QDrag(this);
            pDrag->setMimeData(pMime);
            pDrag->setPixmap(QPixmap(QStringLiteral(":/pic/tree_node/chn_video.png")));
            if (RunDrag(pDrag) != Qt::IgnoreAction)
                pModel->UncheckAll();
            return;
        }
    }

    // mouseMoveEvent has already put the current row back to the one pressed, so this is the node
    // the user took hold of.
    TreeItem* pItem = GetCurrentItem();
    if (!pItem) {
        Log(4, kLineNoItem, QStringLiteral("pTreeItem is null"));
        return;
    }
    const CTreeItemBean& bean = pItem->GetBean();
    if (bean.nState != 1 && !m_bDragOffline)
        return;
    if (pItem->HasChildren() && !m_bDragParents)
        return;

    QList<qint64> lstChn;
    pModel->GetShownIds(pModel->IndexOf(pItem), TREE_NODE_CAMERA, lstChn);
    QVariantList lstChnVar;
    lstChnVar.reserve(lstChn.size());
    // qAsConst keeps the loop from detaching the list, and the copy into a QVariantList lets
    // receivers read the ids without knowing a registered list type.
    for (qint64 lId : qAsConst(lstChn))
        lstChnVar.append(lId);

    auto* pMime = new QMimeData;
    pMime->setProperty("type", int(DRAG_TYPE_NODE));
    pMime->setProperty("id", bean.varId);
    pMime->setProperty("nCount", pItem->ChildCount());
    pMime->setProperty("lNodeType", bean.lNodeType);
    pMime->setProperty("chnList", lstChnVar);
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    pDrag->setPixmap(QPixmap(pItem->GetIcon()));
    // The result is not needed, as no checks have to be cleared. Do not use pItem or bean after
    // this call: the drop may have changed the tree.
    RunDrag(pDrag);
}
