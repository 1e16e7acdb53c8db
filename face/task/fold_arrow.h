#pragma once
// The fold arrow of a device row in the face task tables.

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace FoldArrow {

// fold 1 (folded) points right, 2 (unfolded) points down, 0 draws nothing;
// a 20 x 20 box at the cell's left edge.
inline void Draw(QPainter* painter, const QRect& cell, int fold)
{
    if (fold != 1 && fold != 2)
        return;
    static const QPixmap s_folded(QStringLiteral(":/pic/tree/tree_fold.png"));
    static const QPixmap s_unfolded(QStringLiteral(":/pic/tree/tree_unfold.png"));
    painter->drawPixmap(QRect(cell.left(), cell.top() + (cell.height() - 20) / 2 - 2, 20, 20),
                        fold == 1 ? s_folded : s_unfolded);
}

} // namespace FoldArrow
