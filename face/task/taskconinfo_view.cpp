/*
 * Turns mouse moves and presses in the detail table into highlights, cursors, tooltips and
 * signals. A move finds the button under the mouse, stores it in that row's state and asks for a
 * repaint, during which the delegate reads it back through BtnState. A press repeats the hit test,
 * so it does not depend on an earlier move. Which buttons a row has is asked of the model each
 * time.
 */
#include "face/task/taskconinfo_view.h"

#include "face/task/taskconinfo_model.h"

#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QToolTip>

TaskConInfoTableView::TaskConInfoTableView(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    verticalHeader()->setDefaultSectionSize(40);
}

QRect TaskConInfoTableView::DetailRect(const QRect& cell)
{
    const int x = cell.left() + (cell.width() - 52) / 2;
    const int y = cell.top() + (cell.height() - 24) / 2;
    return QRect(x, y, 24, 24);
}

QRect TaskConInfoTableView::ActivateRect(const QRect& cell)
{
    // The 52 pixels are two buttons of 24 and a small gap, centred. In a cell 100 wide starting at
    // x 0, the details button covers 24 to 47 and this one 51 to 74, because QRect::right() is 99
    // there, not 100.
    const int x = cell.right() - (cell.width() - 52) / 2 - 24;
    const int y = cell.top() + (cell.height() - 24) / 2;
    return QRect(x, y, 24, 24);
}

// Strict bounds leave out some edge pixels: in a cell of 100 by 40 at 0, 0 the details button
// answers to x 25 to 47 and y 9 to 30. A button the row does not have is never returned.
int TaskConInfoTableView::HitButton(const QRect& cell, const QPoint& pos, bool hasDetail, bool hasActivate)
{
    const int top = cell.top() + (cell.height() - 24) / 2;
    const int bottom = cell.bottom() - (cell.height() - 24) / 2;
    if (pos.y() <= top || pos.y() >= bottom)
        return kBtnNone;
    const int detailLeft = cell.left() + (cell.width() - 52) / 2;
    if (hasDetail && pos.x() > detailLeft && pos.x() < detailLeft + 24)
        return kBtnDetail;
    const int activateRight = cell.right() - (cell.width() - 52) / 2;
    if (hasActivate && pos.x() > activateRight - 24 && pos.x() < activateRight)
        return kBtnActivate;
    return kBtnNone;
}

// Grows the list to the model's row count on demand and never shrinks it. Growing can move the
// entries, so use the pointer at once and do not keep it.
TaskConInfoTableView::RowState* TaskConInfoTableView::State(int row)
{
    if (row < 0 || !model() || row >= model()->rowCount())
        return nullptr;
    if (row >= m_vecRows.size())
        m_vecRows.resize(model()->rowCount());
    return &m_vecRows[row];
}

const TaskConInfoTableView::RowState* TaskConInfoTableView::State(int row) const
{
    return row >= 0 && row < m_vecRows.size() ? &m_vecRows[row] : nullptr;
}

int TaskConInfoTableView::BtnState(int row) const
{
    const RowState* s = State(row);
    return s ? s->nBtnState : kBtnNone;
}

void TaskConInfoTableView::SetOperRect(int row, const QRect& rect, bool noDetailBtn)
{
    if (RowState* s = State(row)) {
        s->rcOper = rect;
        s->bNoDetailBtn = noDetailBtn;
    }
}

QRect TaskConInfoTableView::OperRect(int row) const
{
    const RowState* s = State(row);
    return s ? s->rcOper : QRect();
}

bool TaskConInfoTableView::RowHas(int row, int button) const
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return false;
    // Answered from the model and not from the recorded bNoDetailBtn, so it also holds for a row
    // that has not been painted yet.
    const QModelIndex idx = model()->index(row, 3);
    const bool device = idx.data(TaskConInfoModelEx::kDeviceRowRole).toBool();
    if (button == kBtnDetail)
        return !device;
    return idx.data(Qt::DisplayRole).toInt() == 0;
}

void TaskConInfoTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    // The old row is cleared before the new hit is stored, or its highlight would stay when the
    // mouse goes to another row. With no hover row, -1, State gives null.
    if (RowState* s = State(m_nHoverRow))
        s->nBtnState = kBtnNone;
    const QModelIndex idx = indexAt(event->pos());
    if (!idx.isValid()) {
        if (m_nHoverRow >= 0 && model() && m_nHoverRow < model()->rowCount())
            update(model()->index(m_nHoverRow, 3));
        m_nHoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int previous = m_nHoverRow;
    m_nHoverRow = idx.row();
    if (previous >= 0 && previous != m_nHoverRow && model() && previous < model()->rowCount())
        update(model()->index(previous, 3));
    if (idx.column() == 3) {
        const int hit = HitButton(visualRect(idx), event->pos(), RowHas(idx.row(), kBtnDetail),
                                  RowHas(idx.row(), kBtnActivate));
        if (RowState* s = State(idx.row()))
            s->nBtnState = hit;
        if (hit == kBtnDetail) {
            setCursor(Qt::PointingHandCursor);
            QToolTip::showText(event->globalPos(), tr("Details"), this);
        } else if (hit == kBtnActivate) {
            setCursor(Qt::PointingHandCursor);
            QToolTip::showText(event->globalPos(), tr("Activate"), this);
        } else {
            setCursor(Qt::ArrowCursor);
            QToolTip::hideText();
        }
        update(idx);
    } else {
        setCursor(idx.column() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TaskConInfoTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex idx = indexAt(event->pos());
    if (!idx.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    // Copied before the signals, whose slots may change the model and make the index stale.
    const int row = idx.row();
    // The arrow's box is 20 pixels wide, and of the two row kinds only member rows, the ones with
    // a details button, can unfold.
    if (idx.column() == 0 && event->pos().x() < 20 && RowHas(row, kBtnDetail)) {
        emit expand_row(row);
    } else if (idx.column() == 3) {
        const int hit = HitButton(visualRect(idx), event->pos(), RowHas(row, kBtnDetail), RowHas(row, kBtnActivate));
        if (hit == kBtnDetail)
            emit show_member(row);
        else if (hit == kBtnActivate)
            emit start_monitor(row);
    }
    // The slots may have changed the rows: only a row that still exists is selected.
    if (model() && row < model()->rowCount())
        TableViewEx::mousePressEvent(event);
}
