/*
 * Turns a scene seed into the places of one or two faces, paints that scene as a JPEG, and
 * converts face rectangles between pixels and ten-thousandths of the picture. Render takes its
 * geometry from LayoutOf, so a box computed from the layout alone fits the painted picture. Layout
 * and backdrop use separately salted generators; within each, the number and order of the draws
 * decide the result. BoxOf rounds up because CutRect rounds down, which makes the way there and
 * back exact.
 */
#include "face_scene.h"

#include "svc/face/face_portrait.h"
#include "svc/face/face_rng.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace FaceScene {

namespace {

constexpr quint64 kSceneSalt = 0x7363656e65736565ull;

// Division rounded up; b must not be 0, which BoxOf ensures by its size check.
quint32 ceilDiv(quint64 a, quint64 b)
{
    return static_cast<quint32>((a + b - 1) / b);
}

QColor sceneColor(CFaceRng& rng, int lo, int hi)
{
    return QColor(lo + rng.Pick(hi - lo), lo + rng.Pick(hi - lo), lo + rng.Pick(hi - lo));
}

// A face of the portrait's proportions, width w, its top left at (x, y).
QRect faceRect(int x, int y, int w)
{
    // Multiplying before dividing keeps the proportions in integer arithmetic.
    const int h = w * FacePortrait::kHeight / FacePortrait::kWidth;
    return QRect(x, y, w, h);
}

// Paints neck and body only; the caller draws the face afterwards, over the top of the neck. The
// body comes after the neck and covers its lower end, and it runs 10 pixels past the picture's
// lower edge so that it is cut off there.
void drawPerson(QPainter& p, const QRect& face, const QColor& clothes)
{
    const int w = face.width();
    const int h = face.height();
    const int neckW = w * 2 / 5;
    p.setPen(Qt::NoPen);
    p.setBrush(clothes.darker(130));
    p.drawRect(face.center().x() - neckW / 2, face.bottom() - h / 10, neckW, h / 4);
    QPainterPath body;
    const int top = face.bottom() + h / 8;
    const int half = w * 6 / 5;
    body.moveTo(face.center().x() - half, kHeight + 10);
    body.lineTo(face.center().x() - half, top + h / 3);
    body.quadTo(face.center().x() - half, top, face.center().x() - half / 2, top);
    body.lineTo(face.center().x() + half / 2, top);
    body.quadTo(face.center().x() + half, top, face.center().x() + half, top + h / 3);
    body.lineTo(face.center().x() + half, kHeight + 10);
    body.closeSubpath();
    p.setBrush(clothes);
    p.drawPath(body);
}

} // namespace

QRect CutRect(const QSize& size, const Box& box)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QRect();
    const quint32 w = static_cast<quint32>(size.width());
    const quint32 h = static_cast<quint32>(size.height());
    const quint32 x0 = w * box.left / 10000;
    const quint32 y0 = h * box.top / 10000;
    const quint32 x1 = w * box.right / 10000;
    const quint32 y1 = h * box.bottom / 10000;
    if (x1 < x0 || y1 < y0)
        return QRect();
    // A QRect made from two points includes both, so a box with equal edges still covers one
    // pixel.
    const QRect r(QPoint(int(x0), int(y0)), QPoint(int(std::min<quint32>(x1, 0x7fffffff)),
                                                   int(std::min<quint32>(y1, 0x7fffffff))));
    // A right edge of 10000 gives x = 1920 in a 1920 wide picture, one past the last column, and
    // is trimmed to 1919 here.
    return r.intersected(QRect(QPoint(0, 0), size));
}

Box BoxOf(const QSize& size, const QRect& rect)
{
    Box b;
    // An empty size or rectangle gives the all-zero box.
    if (size.width() <= 0 || size.height() <= 0 || rect.isEmpty())
        return b;
    const QRect r = rect.intersected(QRect(QPoint(0, 0), size));
    const quint64 w = quint64(size.width());
    const quint64 h = quint64(size.height());
    // Pixel 300 of 1920 is 1562.5 and becomes 1563, which CutRect turns back into 300; 1562 would
    // give 299. This holds for sides of up to 10000 pixels. The right and bottom edges are the
    // last pixels inside, as CutRect expects.
    b.left = ceilDiv(quint64(r.left()) * 10000, w);
    b.top = ceilDiv(quint64(r.top()) * 10000, h);
    b.right = ceilDiv(quint64(r.right()) * 10000, w);
    b.bottom = ceilDiv(quint64(r.bottom()) * 10000, h);
    return b;
}

Layout LayoutOf(quint64 sceneSeed)
{
    CFaceRng rng(sceneSeed ^ kSceneSalt);
    Layout l;
    const int w = 150 + rng.Pick(111);
    const bool left = rng.Chance(0.5);
    // The second person goes to the other half. As long as Pick(n) stays below n, a main face on
    // the left ends before x = 980 while the second starts at 1150 or later.
    const int x = left ? 220 + rng.Pick(500) : 1100 + rng.Pick(500);
    const int y = 140 + rng.Pick(260);
    l.face = faceRect(x, y, w);
    l.second = rng.Chance(0.5);
    const int w2 = 80 + rng.Pick(50);
    const int x2 = left ? 1150 + rng.Pick(550) : 150 + rng.Pick(550);
    const int y2 = 220 + rng.Pick(200);
    l.secondFace = faceRect(x2, y2, w2);
    l.secondIdentity = rng.Next() | 1;
    l.secondRendering = rng.Next() | FacePortrait::kLiveRendering;
    // An absent second person reads as an empty rectangle and zero seeds.
    if (!l.second) {
        l.secondFace = QRect();
        l.secondIdentity = 0;
        l.secondRendering = 0;
    }
    return l;
}

QByteArray Render(quint64 sceneSeed, const QByteArray& faceJpeg)
{
    const Layout l = LayoutOf(sceneSeed);
    // A generator of its own, so that more draws for the backdrop do not move the faces.
    CFaceRng rng(sceneSeed ^ (kSceneSalt * 3));
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Wall, floor, a door and a window.
    const QColor wall = sceneColor(rng, 120, 200);
    QLinearGradient g(0, 0, 0, kHeight * 0.7);
    g.setColorAt(0, wall.lighter(115));
    g.setColorAt(1, wall.darker(115));
    p.fillRect(0, 0, kWidth, kHeight * 7 / 10, g);
    const QColor floor = sceneColor(rng, 60, 130);
    p.fillRect(0, kHeight * 7 / 10, kWidth, kHeight - kHeight * 7 / 10, floor);
    p.setPen(Qt::NoPen);
    p.setBrush(sceneColor(rng, 70, 140));
    // Top 180 plus height 576 ends at 756, the line where the floor begins.
    p.drawRect(80 + rng.Pick(1500), 180, 240, kHeight * 7 / 10 - 180);
    p.setBrush(QColor(190, 215, 235));
    p.drawRect(100 + rng.Pick(1400), 120, 320, 220);
    // The person further back first.
    if (l.second) {
        drawPerson(p, l.secondFace, sceneColor(rng, 30, 180));
        const QImage back = QImage::fromData(
            FacePortrait::Render(l.secondIdentity, l.secondRendering, 0), "JPG");
        p.drawImage(l.secondFace, back);
    } else {
        // Takes the same draws as the other branch, so that the main person's clothes do not
        // depend on whether there is a second person.
        sceneColor(rng, 30, 180);
    }
    drawPerson(p, l.face, sceneColor(rng, 30, 180));
    const QImage face = QImage::fromData(faceJpeg, "JPG");
    // A face picture that does not decode leaves the person without a face, and the scene is still
    // made.
    if (!face.isNull())
        p.drawImage(l.face, face);
    // A camera time stamp band.
    p.fillRect(0, 0, kWidth, 36, QColor(0, 0, 0, 90));
    p.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // The quality is part of the result: another value would change the bytes of scenes drawn
    // again later.
    img.save(&buffer, "JPG", 80);
    return out;
}

} // namespace FaceScene
