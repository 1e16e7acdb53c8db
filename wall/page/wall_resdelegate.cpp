/*
 * Draws each cell through NoFocusDelegate and then, where the index's Qt::UserRole data is true,
 * lays the edit icon on top, vertically centred at the left offset defined by the view.
 */
#include "wall_resdelegate.h"

#include "wall_resviewex.h"

#include <QPainter>

WallResDelegate::WallResDelegate(WallResViewEx* /*pView*/, QObject* parent)
    : NoFocusDelegate(parent), m_oEditIcon(QStringLiteral(":/pic/button/edit_normal.png"))
{
}

void WallResDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.data(Qt::UserRole).toBool()) {
        painter->drawPixmap(option.rect.left() + WallResViewEx::kIconLeft,
                            option.rect.top() + (option.rect.height() - WallResViewEx::kIconSize) / 2, m_oEditIcon);
    }
}
