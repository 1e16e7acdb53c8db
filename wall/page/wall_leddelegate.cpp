/*
 * Adjusts a copy of the style option, draws the bottom line, puts the pen back and leaves the rest
 * to Qt's stock item painting.
 */
#include "wall_leddelegate.h"

#include <QPainter>

WallLedDelegate::WallLedDelegate(QObject* parent)
    : NoFocusDelegate(parent)
{
}

void WallLedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem oOption(option);
    oOption.state &= ~QStyle::State_HasFocus;
    oOption.palette.setColor(QPalette::HighlightedText, index.data(Qt::ForegroundRole).value<QColor>());
    const QPen oPen = painter->pen();
    painter->setPen(QColor(0x3E, 0x3E, 0x3E));
    painter->drawLine(oOption.rect.bottomLeft(), oOption.rect.bottomRight());
    painter->setPen(oPen);
    // Names Qt's class and so skips the direct base; the focus flag is cleared above for that
    // reason.
    QStyledItemDelegate::paint(painter, oOption, index);
}
