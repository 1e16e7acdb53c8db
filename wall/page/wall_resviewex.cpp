/*
 * Turns mouse positions over the operation column into a hand cursor and an editWallInfo signal.
 * Press and move both go through EditIconRowAt, so the hand appears just where a left press works.
 */
#include "wall_resviewex.h"

#include "wall_resmodelex.h"

#include <QMouseEvent>

WallResViewEx::WallResViewEx(QWidget* parent) : TableViewEx(parent)
{
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
}

bool WallResViewEx::InIconZone(const QRect& rcCell, const QPoint& pos)
{
    // A cell whose left edge is at 50 accepts x from 151 to 165; 150 and 166 are already outside.
    return pos.x() > rcCell.left() + kIconLeft && pos.x() < rcCell.left() + kIconLeft + kIconSize
           && pos.y() > rcCell.top() && pos.y() < rcCell.bottom();
}

int WallResViewEx::EditIconRowAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || index.column() != WallResModelEx::kColOperation)
        return -1;
    return InIconZone(visualRect(index), pos) ? index.row() : -1;
}

void WallResViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int nRow = EditIconRowAt(event->pos());
    if (nRow >= 0)
        emit editWallInfo(nRow);
}

void WallResViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // The base also forgets the hovered row over empty space below the rows.
    TableViewEx::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index.column() == WallResModelEx::kColOperation) {
        setCursor(EditIconRowAt(event->pos()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update(visualRect(index));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}
