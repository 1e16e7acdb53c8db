#include "recplan_viewheader.h"

#include <QPainter>

RecPlanViewHeader::RecPlanViewHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(22);
}

void RecPlanViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QColor grid(0x4d, 0x57, 0x66);
    const QColor text(0xff, 0xff, 0xff);
    painter->save();
    painter->setPen(grid);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (logicalIndex == 0) {
        painter->drawLine(rect.bottomRight(), rect.topRight());
        painter->restore();
        return;
    }
    const int h = rect.height() / 8;
    painter->setPen(text);
    painter->drawText(QPoint(rect.left() + 3, rect.top() + 4 * h + 2), QStringLiteral("0"));
    for (int i = 1; i <= 96; ++i) {
        const int x = static_cast<int>(rect.left() + rect.width() * i / 96.0);
        painter->setPen(grid);
        int top = rect.top() + 7 * h;
        if (i % 2 == 0)
            top = rect.top() + 5 * h;
        if (i % 4 == 0)
            top = rect.top() + 3 * h;
        if (i % 8 == 0)
            top = rect.top();
        painter->drawLine(x, rect.bottom(), x, top);
        if (i % 8 == 0 && i < 96) {
            painter->setPen(text);
            painter->drawText(QPoint(x + 3, rect.top() + 4 * h + 2), QString::number(i / 4));
        }
    }
    painter->restore();
}
