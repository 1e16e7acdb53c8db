/*
 * Turns a left or right button release in the rights table into signals: the row becomes current,
 * switch_row goes out, and a hit in column 0 adds click_check.
 */
#include "privilege_view.h"

#include <QHeaderView>
#include <QMouseEvent>

PrivilegeView::PrivilegeView(QWidget* parent) : QTableView(parent)
{
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    // With tracking on, move events arrive even while no button is held.
    setMouseTracking(true);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
}

PrivilegeView::~PrivilegeView() = default;

void PrivilegeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // Column 0 becomes current whichever column was hit, while both signals carry the cell under
    // the mouse.
    setCurrentIndex(index.sibling(index.row(), 0));
    emit switch_row(index);
    if (index.column() == 0 && m_bCheckable)
        emit click_check(index);
}

void PrivilegeView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
}
