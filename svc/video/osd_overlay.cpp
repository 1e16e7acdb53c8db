/*
 * Keeps, per window, a pointer to the caller's array of eight areas and paints the shown ones over
 * the picture. The array is not copied, so it has to stay alive until Set is called with null or
 * Reset runs.
 */
#include "osd_overlay.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <map>

namespace {

std::map<void*, COSDArea (*)[8]>& areasByWindow()
{
    static std::map<void*, COSDArea (*)[8]> map;
    return map;
}

} // namespace

void COsdOverlay::Set(void* hwnd, COSDArea (*areas)[8])
{
    if (areas)
        areasByWindow()[hwnd] = areas;
    else
        areasByWindow().erase(hwnd);
}

bool COsdOverlay::Has(void* hwnd)
{
    return areasByWindow().count(hwnd) != 0;
}

void COsdOverlay::Paint(void* hwnd, QPainter& painter)
{
    const auto it = areasByWindow().find(hwnd);
    if (it == areasByWindow().end())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    const QFontMetrics fm(font);
    for (COSDArea& area : *it->second) {
        const QString text = QString::fromStdString(area.strText);
        if (!area.nShow || text.isEmpty())
            continue;
        const QSize size(fm.horizontalAdvance(text) + 8, fm.height() + 4);
        area.rcArea.setSize(size);
        // A frame at the area's corner, the label just above it, so that
        // the device's own text there stays readable.
        painter.setPen(QPen(QColor(255, 210, 0), 1, Qt::DashLine));
        // A one pixel pen draws one pixel past the width and height, so the frame is shrunk to
        // stay inside the area.
        painter.drawRect(area.rcArea.adjusted(0, 0, -1, -1));
        const QRect rcLabel(area.rcArea.left(), area.rcArea.top() - size.height() + 2, size.width(), size.height());
        painter.setPen(QColor(255, 210, 0));
        // A label that would start above the window goes inside the area: top 10 and height 18
        // give 10 - 18 + 2 = -6.
        painter.drawText(rcLabel.top() < 0 ? area.rcArea : rcLabel, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter.restore();
}

void COsdOverlay::Reset()
{
    areasByWindow().clear();
}
