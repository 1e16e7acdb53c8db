#pragma once
// Shades and the fold arrow of the device rows in the face task tables.

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace TaskRowPaint {

// The dark dialog's shades: devices a step lighter than their faces.
inline QColor DeviceRow() { return QColor(0x2B, 0x31, 0x3B); }
inline QColor MemberRow() { return QColor(0x22, 0x27, 0x30); }
inline QColor DeviceText() { return QColor(0xE0, 0xE4, 0xEA); }

// fold 1 (folded) points right, 2 (unfolded) points down, 0 draws nothing;
// a 20 x 20 box at the cell's left edge.
inline void DrawFoldArrow(QPainter* painter, const QRect& cell, int fold)
{
    if (fold != 1 && fold != 2)
        return;
    // The pictures are named for the action: "unfold" on a folded row.
    static const QPixmap s_folded(QStringLiteral(":/pic/tree/tree_unfold.png"));
    static const QPixmap s_unfolded(QStringLiteral(":/pic/tree/tree_fold.png"));
    painter->drawPixmap(QRect(cell.left(), cell.top() + (cell.height() - 20) / 2 - 2, 20, 20),
                        fold == 1 ? s_folded : s_unfolded);
}

} // namespace TaskRowPaint
