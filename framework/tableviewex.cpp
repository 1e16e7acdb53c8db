#include "tableviewex.h"

#include "nofocusdelegate.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

TableViewEx::TableViewEx(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(40);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new NoFocusDelegate(this));
    setMouseTracking(true);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &TableViewEx::onHeaderClicked);
}

TableViewEx::~TableViewEx() = default;

void TableViewEx::SetCheckable(bool bCheckable)
{
    m_bCheckable = bCheckable;
    if (!isSortingEnabled()) {
        // Enabling sorts at once by the indicator's column: point it at no
        // column so that nothing is sorted before the operator asks.
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        setSortingEnabled(true);
    }
    horizontalHeader()->setSortIndicatorShown(false);
}

void TableViewEx::onHeaderClicked(int lColumn)
{
    const bool bShow = isSortingEnabled() && !(lColumn == 0 && m_bCheckable);
    horizontalHeader()->setSortIndicatorShown(bShow);
}

void TableViewEx::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (FollowClick(event->pos()))
        emit sigMousePressChange();
}

void TableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    FollowClick(event->pos());
}

void TableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    if (!indexAt(event->pos()).isValid())
        emit mouse_over_reset();
}

void TableViewEx::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    emit mouse_over_reset();
    viewport()->update();
}

void TableViewEx::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
}

bool TableViewEx::FollowClick(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        viewport()->update();
        return false;
    }
    if (index.column() == 0)
        return false;
    if (m_bCheckable)
        CheckSelectedRows();
    return true;
}

void TableViewEx::CheckSelectedRows()
{
    QAbstractItemModel* pModel = model();
    QItemSelectionModel* pSelection = selectionModel();
    if (!pModel || !pSelection)
        return;

    const int nRows = pModel->rowCount();
    QVector<bool> vecSelected(nRows, false);
    const QItemSelection selection = pSelection->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.model() != pModel || range.left() > 0 || range.right() < 0)
            continue;
        for (int r = qMax(0, range.top()); r <= range.bottom() && r < nRows; ++r)
            vecSelected[r] = true;
    }

    // Each row ends checked exactly when it is selected; rows already in
    // that state are left alone.
    for (int r = 0; r < nRows; ++r) {
        const QModelIndex cell = pModel->index(r, 0);
        const int nWanted = vecSelected[r] ? Qt::Checked : Qt::Unchecked;
        const QVariant current = pModel->data(cell, Qt::CheckStateRole);
        if (!current.isValid() || current.toInt() != nWanted)
            pModel->setData(cell, nWanted, Qt::CheckStateRole);
    }
}
