/*
 * Follows the mouse to tell whether it is over a preview area. SetPreviewRect stores the one
 * current area, and each mouse move tests against it, sets m_nPreviewRow and picks the cursor.
 */
#include "alarmrecord_view.h"

#include <QMouseEvent>

namespace {
const int kMaxRows = 300;
const int kPreviewWidth = 16;
}

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* parent) : TableViewEx(parent), m_listPreviewRect(kMaxRows)
{
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void AlarmRecordViewEx::SetPreviewRect(const QModelIndex& index, const QRect& rc)
{
    m_listPreviewRect.fill(QRect());
    if (index.isValid() && index.row() < kMaxRows)
        m_listPreviewRect[index.row()] = rc;
}

void AlarmRecordViewEx::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    m_nPreviewRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != 6) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // A row without a stored area yields a null rectangle, whose bottom lies above its top, so the
    // test below fails.
    const QRect rc = index.row() < kMaxRows ? m_listPreviewRect.at(index.row()) : QRect();
    const QPoint pt = event->pos();
    // The edges do not count: with left at 600, x from 601 to 615 hits.
    if (pt.x() > rc.left() && pt.x() < rc.left() + kPreviewWidth && pt.y() > rc.top() && pt.y() < rc.bottom()) {
        m_nPreviewRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    update(index);
}

void AlarmRecordViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    // A press on empty space drops the current cell; NoUpdate leaves the selection as it is.
    if (!indexAt(event->pos()).isValid() && selectionModel())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* event)
{
    TableViewEx::hideEvent(event);
    emit hideViewSig();
}
