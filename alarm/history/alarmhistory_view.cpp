/*
 * Turns mouse positions over the results table into a cursor shape and signals for the picture
 * icon. Icon cells are stored from outside through SetIconRect, one slot per row; the mouse
 * handlers find the cell under the pointer and let InIcon decide. The stored cells are only as
 * fresh as the last paint or clear, so they must be cleared when the rows change.
 */
#include "alarmhistory_view.h"

#include "alarmhistory_model.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* parent) : TableViewEx(parent)
{
    // Without tracking, move events arrive only while a button is held, and hovering would not
    // change the cursor.
    setMouseTracking(true);
    ClearIconRects();
}

void AlarmRecordHistoryViewEx::ClearIconRects()
{
    m_listIconRects.clear();
    for (int i = 0; i < kIconRects; ++i)
        m_listIconRects << QRect();
}

void AlarmRecordHistoryViewEx::SetIconRect(const QModelIndex& index, const QRect& rc)
{
    if (index.isValid() && index.row() < m_listIconRects.size())
        m_listIconRects[index.row()] = rc;
}

bool AlarmRecordHistoryViewEx::InIcon(int nRow, const QPoint& pt) const
{
    if (nRow < 0 || nRow >= m_listIconRects.size())
        return false;
    // A cell with left 100 is hit from x 101 to 115; a row with no stored cell has a null
    // rectangle and is never hit.
    const QRect& r = m_listIconRects.at(nRow);
    return !r.isNull() && pt.x() > r.left() && pt.x() < r.left() + kIconSize && pt.y() > r.top()
           && pt.y() < r.bottom();
}

void AlarmRecordHistoryViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    m_nHoverIconRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == ALarmHistoryModelEx::kPreviewColumn) {
        if (InIcon(index.row(), event->pos())) {
            m_nHoverIconRow = index.row();
            setCursor(Qt::PointingHandCursor);
        } else {
            setCursor(Qt::ArrowCursor);
        }
        update(index);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void AlarmRecordHistoryViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // There is no selection model until a model is set.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() != ALarmHistoryModelEx::kPreviewColumn)
        emit pressAlarmInfo(index.row());
    else if (InIcon(index.row(), event->pos()))
        emit getAlarmInfoSignal(index.row());
}
