/*
 * Draws a grey line down the middle in place of QLabel's own painting, which is not called, so a
 * text set on the label stays unseen.
 */
#include "customlabelbtn.h"

#include <QPainter>
#include <QPen>

namespace {
const QColor kBarColor(0x66, 0x66, 0x66);
const int kBarWidth = 4;
const int kBarInset = 10;
} // namespace

CustomLabelBtn::CustomLabelBtn(QWidget* parent)
    : QLabel(parent)
{
}

void CustomLabelBtn::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(kBarColor, kBarWidth));
    const int x = width() / 2;
    // A label 30 pixels high gets a line from y 10 to y 20.
    painter.drawLine(x, kBarInset, x, height() - kBarInset);
}
