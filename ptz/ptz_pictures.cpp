/*
 * Paints icons in code on transparent square pixmaps, with all shapes scaled from the size passed
 * in.
 */
#include "ptz_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

QPixmap PtzArrowPixmap(int dx, int dy, int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(QColor(255, 153, 51));
    const double c = size / 2.0;
    if (dx == 0 && dy == 0) {
        p.drawEllipse(QPointF(c, c), c * 0.8, c * 0.8);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c - c * 0.3, c - c * 0.3, c * 0.6, c * 0.6));
        return pix;
    }
    // Screen y grows downwards, so (0, -1) gives -90 degrees and points up. With size 40 the
    // centre is 20 and the tip lies at 0.85 * 20 = 17 from it, at (20, 3).
    const double angle = qAtan2(dy, dx);
    auto at = [&](double r, double a) { return QPointF(c + r * qCos(angle + a), c + r * qSin(angle + a)); };
    QPolygonF arrow;
    arrow << at(c * 0.85, 0) << at(c * 0.6, 2.3) << at(c * 0.25, 2.6) << at(c * 0.25, -2.6) << at(c * 0.6, -2.3);
    p.drawPolygon(arrow);
    return pix;
}

QPixmap PtzGlyphPixmap(const QString& glyph, int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 78, 90));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font(QStringLiteral("DejaVu Sans"));
    // Longer texts get a smaller font: at size 24 one sign is 12 px high, three letters 7 px, and
    // nothing goes below 6.
    font.setPixelSize(std::max(6, size * (glyph.size() > 2 ? 3 : 5) / 10));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
    return pix;
}
