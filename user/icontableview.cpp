/*
 * Finds which of a row's evenly spaced icons lies under the pointer and sets the cursor to match.
 * Cell rectangles arrive through SetIconRect, IconAt tests points against them, and mouseMoveEvent
 * adds the checks for column and RowShowsIcons.
 */
#include "icontableview.h"
#include "widgets/pictures/picture_decode.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSize = 24;
constexpr int kIconStep = 32;

} // namespace

IconTableView::IconTableView(int nOperColumn, int nIcons, QWidget* parent)
    : TableViewEx(parent), m_nOperColumn(nOperColumn), m_nIcons(nIcons)
{
    setMouseTracking(true);
}

IconTableView::~IconTableView() = default;

void IconTableView::SetIconRect(int nRow, const QRect& rc)
{
    if (nRow < 0)
        return;
    // Grows to the highest row reported. Rows skipped on the way hold null rectangles, for which
    // IconAt answers -1.
    if (nRow >= m_vecIconRect.size())
        m_vecIconRect.resize(nRow + 1);
    m_vecIconRect[nRow] = rc;
}

QRect IconTableView::IconRect(int nRow) const
{
    return nRow >= 0 && nRow < m_vecIconRect.size() ? m_vecIconRect.at(nRow) : QRect();
}

int IconTableView::IconAt(int nRow, const QPoint& pos) const
{
    const QRect rc = IconRect(nRow);
    if (rc.isNull() || pos.y() <= rc.top() || pos.y() >= rc.bottom())
        return -1;
    for (int i = 0; i < m_nIcons; ++i) {
        // With the cell's left edge at 100, slot 1 starts at 132 and takes x 133 to 155; x 156 to
        // 164 hits no slot.
        const int nLeft = rc.left() + i * kIconStep;
        if (pos.x() > nLeft && pos.x() < nLeft + kIconSize)
            return i;
    }
    return -1;
}

void IconTableView::DrawIcon(QPainter* painter, const QRect& rcCell, int nSlot, const QString& strPath)
{
    const QPixmap pix = FilePixmap(strPath);
    // Centres by the nominal icon height: a cell 40 high puts the image 8 below its top.
    painter->drawPixmap(rcCell.left() + nSlot * kIconStep, rcCell.top() + (rcCell.height() - kIconSize) / 2, pix);
}

bool IconTableView::RowShowsIcons(int) const
{
    return true;
}

void IconTableView::ResetHover()
{
    viewport()->setCursor(Qt::ArrowCursor);
}

void IconTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != m_nOperColumn || !RowShowsIcons(index.row())
        || IconAt(index.row(), event->pos()) < 0) {
        ResetHover();
        return;
    }
    viewport()->setCursor(Qt::PointingHandCursor);
    update(index);
}
