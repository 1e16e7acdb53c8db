#include "wall_resdelegate.h"

#include "wall_resviewex.h"

#include <QPainter>

WallResDelegate::WallResDelegate(WallResViewEx* /*pView*/, QObject* parent)
    : QStyledItemDelegate(parent), m_oEditIcon(QStringLiteral(":/pic/button/edit_normal.png"))
{
}

void WallResDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    opt.palette.setColor(QPalette::HighlightedText, index.data(Qt::ForegroundRole).value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);

    const QPen oldPen = painter->pen();
    painter->setPen(QColor(0x2F, 0x36, 0x3C));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(oldPen);

    if (index.data(Qt::UserRole).toBool()) {
        painter->drawPixmap(opt.rect.left() + WallResViewEx::kIconLeft,
                            opt.rect.top() + (opt.rect.height() - WallResViewEx::kIconSize) / 2, m_oEditIcon);
    }
}
