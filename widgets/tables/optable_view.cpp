#include "optable_view.h"

#include <QMouseEvent>
#include <QToolTip>

OpTableViewEx::OpTableViewEx(int nOpColumn, QWidget* parent)
    : TableViewEx(parent)
    , m_nOpColumn(nOpColumn)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void OpTableViewEx::SetOperationRect(const QModelIndex& index, const QRect& rc)
{
    if (!index.isValid() || index.row() < 0 || !model() || index.row() >= model()->rowCount())
        return;
    if (m_vecRect.size() <= index.row())
        m_vecRect.resize(model()->rowCount());
    m_vecRect[index.row()] = rc;
}

QRect OpTableViewEx::OperationRect(int nRow) const
{
    return nRow >= 0 && nRow < m_vecRect.size() ? m_vecRect.at(nRow) : QRect();
}

int OpTableViewEx::HoverState(int nRow) const
{
    return nRow >= 0 && nRow < m_vecHover.size() ? m_vecHover.at(nRow) : HOVER_NONE;
}

void OpTableViewEx::SetHover(int nRow, int nState)
{
    if (nRow < 0 || !model() || nRow >= model()->rowCount())
        return;
    if (m_vecHover.size() <= nRow)
        m_vecHover.resize(model()->rowCount());
    m_vecHover[nRow] = nState;
}

QRect OpTableViewEx::EditIconRect(const QRect& rcCell)
{
    return QRect(rcCell.left() + (rcCell.width() - 52) / 2, rcCell.top() + (rcCell.height() - ICON_SIZE) / 2,
                 ICON_SIZE, ICON_SIZE);
}

QRect OpTableViewEx::DelIconRect(const QRect& rcCell)
{
    return QRect(rcCell.right() - (rcCell.width() - 52) / 2 - ICON_SIZE,
                 rcCell.top() + (rcCell.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE);
}

int OpTableViewEx::HitIcon(const QRect& rcCell, const QPoint& pt)
{
    const int nHalfW = (rcCell.width() - 52) / 2;
    const int nHalfH = (rcCell.height() - ICON_SIZE) / 2;
    if (!(rcCell.top() + nHalfH < pt.y() && pt.y() < rcCell.bottom() - nHalfH))
        return HOVER_NONE;
    const int nEditLeft = rcCell.left() + nHalfW;
    if (nEditLeft < pt.x() && pt.x() < nEditLeft + ICON_SIZE)
        return HOVER_EDIT;
    const int nDelRight = rcCell.right() - nHalfW;
    if (nDelRight - ICON_SIZE < pt.x() && pt.x() < nDelRight)
        return HOVER_DEL;
    return HOVER_NONE;
}

void OpTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (m_nHoverRow >= 0)
        SetHover(m_nHoverRow, HOVER_NONE);
    if (!index.isValid()) {
        m_nHoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    m_nHoverRow = index.row();
    if (index.column() != m_nOpColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const int nHit = HitIcon(OperationRect(index.row()), event->pos());
    SetHover(index.row(), nHit);
    if (nHit == HOVER_EDIT) {
        setCursor(Qt::PointingHandCursor);
        QToolTip::showText(event->globalPos(), tr("Edit"));
    } else if (nHit == HOVER_DEL) {
        setCursor(Qt::PointingHandCursor);
        QToolTip::showText(event->globalPos(), tr("Delete"));
    } else {
        setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    }
    dataChanged(index, index);
}

void OpTableViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (m_nHoverRow >= 0)
        SetHover(m_nHoverRow, HOVER_NONE);
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    if (index.column() != m_nOpColumn)
        return;
    const int nHit = HitIcon(OperationRect(index.row()), event->pos());
    if (nHit == HOVER_EDIT)
        emit signalEdit(index.row());
    else if (nHit == HOVER_DEL)
        emit signalDel(index.row());
}
