/*
 * Draws test pictures in memory and packs an image into JPEG bytes. The landscape is painted over
 * the gradient, then gets noise written straight into its pixels. Its random numbers come from a
 * fixed seed, so equal sizes give the same scene on every run.
 */
#pragma once
// Pictures without a face for the face checks: a gradient, a landscape, a
// landscape with a face far too small; and a JPEG of an image.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace face_pictures {

inline QByteArray encoded(const QImage& image, int quality = 85)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return out;
}

// A sky-to-green gradient.
inline QImage gradient(int width, int height)
{
    // 32 bits per pixel, which the noise loop in landscape relies on when it reads a row as QRgb.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(90, 160, 235));
    g.setColorAt(1, QColor(60, 170, 70));
    p.fillRect(image.rect(), g);
    return image;
}

// Sky, sun, mountains, a lake and trees, with sensor noise.
inline QImage landscape(int width, int height)
{
    QImage image = gradient(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(QPointF(width * 0.8, height * 0.18), height * 0.07, height * 0.07);
    QPainterPath hills;
    hills.moveTo(0, height * 0.62);
    // Odd points are peaks, even ones valleys, each lowered by a varying offset: for i = 1, 37 %
    // 11 is 4, so the point lies at 0.32 + 4/120, about 0.35 of the height.
    for (int i = 0; i <= 12; ++i)
        hills.lineTo(width * i / 12.0, height * (i % 2 ? 0.32 : 0.5) + (i * 37 % 11) * height / 120.0);
    hills.lineTo(width, height);
    hills.lineTo(0, height);
    p.setBrush(QColor(95, 100, 120));
    p.drawPath(hills);
    p.setBrush(QColor(70, 120, 170));
    p.drawRect(QRectF(0, height * 0.7, width, height * 0.12));
    QRandomGenerator rng(7);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.bounded(width), y = height * (0.62 + rng.bounded(0.3));
        p.setBrush(QColor(30 + rng.bounded(40), 90 + rng.bounded(60), 40));
        p.drawEllipse(QPointF(x, y), 10 + rng.bounded(25), 20 + rng.bounded(40));
    }
    // Painting has to end before the pixels are changed directly.
    p.end();
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One shift from -10 to 10 for all three colours changes brightness more than hue;
            // qBound stops 250 + 10 at 255.
            const int n = int(rng.bounded(21)) - 10;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

} // namespace face_pictures
