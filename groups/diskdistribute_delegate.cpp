/*
 * Paints a row in two steps: the base class draws the cell as the model describes it, then the
 * name, the capacity bar or the sum is drawn over it from the two lists. RowUsable guards the
 * second step, so the arithmetic in paint can rely on a total above 0 and on amounts that fit in
 * it. The lists are shared with their owner and read afresh at each paint, so a changed amount
 * shows at the next repaint.
 */
#include "diskdistribute_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

DiskDistributeDelegate::DiskDistributeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void DiskDistributeDelegate::SetDiskData(QList<CDiskDistributeBean>* pDiskList, QList<uint>* pAddList)
{
    // Only the pointers are kept, so both lists must outlive their use here or be replaced by
    // another call. Null is allowed: RowUsable then refuses every row.
    m_pDiskList = pDiskList;
    m_pAddList = pAddList;
}

bool DiskDistributeDelegate::RowUsable(const QList<CDiskDistributeBean>* pDiskList, const QList<uint>* pAddList,
                                       int nRow)
{
    if (!pDiskList || !pAddList || nRow < 0 || nRow >= pDiskList->size() || nRow >= pAddList->size())
        return false;
    const CDiskDistributeBean& oDisk = pDiskList->at(nRow);
    // The sum is taken in 64 bits because two large int values could overflow. With a total of
    // 1000, 200 assigned and 300 free pass, leaving 500 used elsewhere; 800 and 300 do not.
    return oDisk.nTotal > 0 && oDisk.nAssigned >= 0 && oDisk.nRemain >= 0
           && qint64(oDisk.nAssigned) + oDisk.nRemain <= oDisk.nTotal;
}

void DiskDistributeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem oOption(option);
    // Without the focus flag the style draws no focus frame, and with the model's own colour as
    // highlight colour a selected row keeps its text colour.
    oOption.state &= ~QStyle::State_HasFocus;
    oOption.palette.setColor(QPalette::HighlightedText, index.data(Qt::ForegroundRole).value<QColor>());
    QStyledItemDelegate::paint(painter, oOption, index);
    // Rows the lists do not cover, or with no usable total, show what the
    // model shows and nothing more.
    if (!RowUsable(m_pDiskList, m_pAddList, index.row()))
        return;
    const CDiskDistributeBean& oDisk = m_pDiskList->at(index.row());
    const QRect rc = option.rect;
    switch (index.column()) {
    case 0:
        painter->drawText(rc, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(oDisk.strName));
        break;
    case 1: {
        const double dTotal = oDisk.nTotal;
        // The added amount never reaches past the free amount.
        const uint nAdd = qMin<uint>(m_pAddList->at(index.row()), uint(oDisk.nRemain));
        // Worked example: total 1000, assigned 200, free 300, added 100 and a width of 200 give w1
        // = 100, w2 = 40 and w3 = 20. Because dTotal is a double the divisions keep their
        // fraction; only the final pixel count is cut to an int.
        const int nW = rc.width();
        const int w1 = int((dTotal - oDisk.nAssigned - oDisk.nRemain) / dTotal * nW);
        const int w2 = int(oDisk.nAssigned / dTotal * nW);
        const int w3 = int(nAdd / dTotal * nW);
        // 18 pixels are cut off above and below, so the row must be higher than 36 for a band to
        // remain. The upper strip takes the total, the lower one the arrow.
        const QRect rcBand = rc.adjusted(0, 18, 0, -18);
        painter->fillRect(rcBand.adjusted(0, 0, -3, 0), QColor(0xe1, 0xe1, 0xe1));
        QRect rcSeg1(QPoint(rc.left(), rcBand.top()), QPoint(rc.left() + w1, rcBand.bottom()));
        painter->fillRect(rcSeg1, QColor(0xff, 0x00, 0x00));
        // A QRect built from two points includes both, so each segment starts on the last pixel
        // column of the one before and no gap can show.
        QRect rcSeg2(QPoint(rcSeg1.right(), rcBand.top()), QPoint(rcSeg1.right() + w2, rcBand.bottom()));
        if (oDisk.nAssigned != 0)
            painter->fillRect(rcSeg2, QColor(0x00, 0x00, 0xff));
        // Worked out even when nothing is added, since the arrow hangs from its right edge; with
        // w3 = 0 that is the end of the assigned part.
        QRect rcSeg3(QPoint(rcSeg2.right(), rcBand.top()), QPoint(rcSeg2.right() + w3, rcBand.bottom()));
        if (nAdd != 0)
            painter->fillRect(rcSeg3, QColor(0x00, 0xff, 0x00));
        painter->setPen(QColor(0xff, 0xff, 0xff));
        painter->drawText(QRect(rc.left(), rc.top(), rc.width(), 18), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::number(oDisk.nTotal));
        const QPixmap oArrow = QPixmap(QStringLiteral(":/png/arrow.png"))
                                   .scaled(14, 14, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Half of the arrow's 14 pixels lie on each side of the segment's end, so it points at
        // that spot.
        const QRect rcArrow(rcSeg3.right() - 7, rcBand.bottom(), 14, 14);
        QApplication::style()->drawItemPixmap(painter, rcArrow, Qt::AlignCenter, oArrow);
        break;
    }
    case 2: {
        // Capped in the same way as for the bar, so the number and the green part agree.
        const uint nAdd = qMin<uint>(m_pAddList->at(index.row()), uint(oDisk.nRemain));
        painter->drawText(rc.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::number(qint64(oDisk.nAssigned) + nAdd));
        break;
    }
    default:
        break;
    }
}
