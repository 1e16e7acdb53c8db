/*
 * Draws a cell through the standard style on an altered copy of its option, then rules its bottom
 * edge.
 */
#include "nofocusdelegate.h"

#include "color_define.h"

#include <QBrush>
#include <QPainter>

NoFocusDelegate::NoFocusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

NoFocusDelegate::~NoFocusDelegate() = default;

void NoFocusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // Selected text is drawn in HighlightedText, so the model's own colour must go there to
    // survive selection.
    if (foreground.isValid())
        opt.palette.setColor(QPalette::HighlightedText, qvariant_cast<QBrush>(foreground).color());
    QStyledItemDelegate::paint(painter, opt, index);

    // The view's painter goes on to other cells, so its pen is put back.
    const QPen oldPen = painter->pen();
    painter->setPen(CLR_GRID_LINE);
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(oldPen);
}

QSize NoFocusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const
{
    return QSize(option.rect.width(), m_lRowHeight);
}
