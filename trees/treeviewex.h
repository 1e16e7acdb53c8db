#pragma once
// The view of every resource tree. Turns clicks into button and node
// signals, follows the mouse to highlight row buttons and to show tool tips
// and channel previews, keeps the nodes' expanded flags, and starts the
// program's own drag of tree nodes.
//
// Drag format (QMimeData carrying object properties only):
//   one node    "type" 1002, "id" the node's varId, "nCount" its child count,
//               "lNodeType" its type, "chnList" QVariantList of the ids of
//               the visible camera channels below it;
//   checked     "type" 1004, "idList" QList<qint64> (read it with
//   channels    value<QList<qint64>>() or value<QVariantList>()) of the checked camera
//               channels and then local inputs (by value, tree order, each id
//               once), "id" the in-process address of the same list (valid
//               only while the drag runs; read "idList" instead), "nCount"
//               the number of ids, "lNodeType" 29.
// The checked nodes are unchecked only when the drop was accepted.

#include "trees/tree_node_type.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeView>
#include <QVariant>

class QDrag;
class TreeItem;

class TreeViewEx : public QTreeView
{
    Q_OBJECT

public:
    enum {
        DRAG_TYPE_PANE = 1001,    // pane moved inside the pane grid (not produced here)
        DRAG_TYPE_NODE = 1002,    // one node
        DRAG_TYPE_CHECKED = 1004, // the checked channels and local inputs
        BUTTON_WIDTH = 24,
        BUTTON_PREVIEW = 4        // id of the preview button of channels
    };

    explicit TreeViewEx(QWidget* parent = nullptr);

    void SetDragEnabled(bool bEnable, bool bDragOffline, bool bDragParents, bool bUseDragDistance);
    // Whether models expand every node after a rebuild without restore.
    void SetExpandAll(bool bExpandAll) { m_bExpandAll = bExpandAll; }
    bool IsExpandAll() const { return m_bExpandAll; }
    // Row buttons are counted from the right edge of the row.
    void SetButtonAlignRight(bool bRight) { m_bButtonAlignRight = bRight; }
    // A left press on a node with children toggles it (the view's own
    // expanding is turned off).
    void SetExpandable(bool bExpandable);
    // While either is set, the part of a row left of its buttons counts as
    // a button (id 0) instead of showing the node's tool tip.
    void SetHoverWholeRow(bool bHover) { m_bHoverWholeRow = bHover; }
    void SetHoverWholeRow2(bool bHover) { m_bHoverWholeRow2 = bHover; }
    TreeItem* GetCurrentItem() const;
    // Per-pixel horizontal scrolling with the column sized to its contents.
    void SetHorizontalScroll();

    // The button position under x in the node's row (geometry of the last
    // paint); -1 left of the buttons. The id of the button at a position,
    // -1 outside the node's button list.
    int ButtonPosAt(const TreeItem* pItem, int nX) const;
    static int ButtonIdAt(const TreeItem* pItem, int nPos);

signals:
    void click_left_button(long nBtn, QModelIndex& index);
    void click_right_button(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    void mouse_double_click(QModelIndex& index);
    void item_double_click(QModelIndex& index);
    void mouse_over_button(int nBtn);
    void mouse_over_item(int nBtn, QModelIndex& index);
    void check_expanded();
    void sigMouseLeaveBtn();
    void sigPreviewChange(QPoint pos, QModelIndex& index);

public slots:
    void on_collapsed(QModelIndex index);
    void on_expanded(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    TreeItem* ItemAt(const QModelIndex& index) const;
    void RepaintRow(const QModelIndex& index);
    void StartNodeDrag();
    Qt::DropAction RunDrag(QDrag* pDrag);

    QPoint m_ptPress;
    QPersistentModelIndex m_idxPress; // the row of the last left press
    int m_nClickedButton = -1;
    bool m_bDragEnabled = false;
    bool m_bDragOffline = false;
    bool m_bDragParents = false;
    bool m_bButtonAlignRight = false;
    int m_bExpandAll = 0;
    bool m_bExpandable = false;
    QPoint m_ptPreview;
    QModelIndex m_idxPreview;
    bool m_bHoverWholeRow = false;
    bool m_bHoverWholeRow2 = false;
    bool m_bUseDragDistance = false;
    bool m_bDragArmed = false; // a left press happened since the last drag
};
