/*
 * Paints four white lines along the widget's inner edge and stores the geometry it had at that
 * paint.
 */
#include "wall_customgrid.h"

#include <QPainter>
#include <QPen>

WallCustomGrid::WallCustomGrid(QWidget* parent)
    : QFrame(parent)
{
}

void WallCustomGrid::paintEvent(QPaintEvent* event)
{
    m_rcLast = geometry();
    {
        QPainter painter(this);
        QPen pen(QColor(255, 255, 255, 255), 1, Qt::SolidLine);
        painter.setPen(pen);
        // The remembered rectangle in the frame's own coordinates.
        const QRect rc(QPoint(0, 0), m_rcLast.size());
        // QRect's right and bottom edges lie at width - 1 and height - 1, so these lines fall
        // inside the widget.
        painter.drawLine(rc.topLeft(), rc.topRight());
        painter.drawLine(rc.bottomLeft(), rc.bottomRight());
        painter.drawLine(rc.topLeft(), rc.bottomLeft());
        painter.drawLine(rc.topRight(), rc.bottomRight());
    }
    QWidget::paintEvent(event);
}
