/*
 * Turns JSON descriptions into e-map pictures: floor plans become JPEG data, icons PNG data.
 * Render picks the way by kind and answers an empty array when a description cannot be used. Plan
 * sizes scale with unitOf, one hundredth of the shorter side, and planTexts lays out the texts
 * once for both drawing and measuring, so TextRects and WallRects describe what renderPlan paints.
 * Validate gives a message for a bad size, room or corridor, whereas drawing leaves out the
 * rectangles it cannot read. No state is kept between calls.
 */
#include "emapplan.h"

#include "svc/emap/beans_emap.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <cmath>

namespace {

// Both limits are inclusive. The largest plan needs 8000 * 8000 * 4 = 256000000 bytes while it is
// drawn, as its format takes 4 bytes per pixel.
const int kPlanMinSide = 480;
const int kPlanMaxSide = 8000;

// Reads [x, y, width, height]. Anything but four numbers with a positive width and height answers
// false; r may already be changed then, so use it only on true.
bool readRect(const QJsonValue& v, QRectF& r)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        return false;
    for (const QJsonValue& x : a) {
        if (!x.isDouble())
            return false;
    }
    r = QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
    return r.width() > 0 && r.height() > 0;
}

// Drawing and measuring both take the font from here; a different font in one of them would make
// TextRects wrong.
QFont labelFont(int pixelSize)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

const int kLabelFlags = Qt::AlignCenter | Qt::TextWordWrap;

void drawLabel(QPainter& p, const QRectF& r, const QString& label, int pixelSize, const QColor& colour)
{
    if (label.isEmpty() || !CEmapPlan::CanDrawText())
        return;
    p.setFont(labelFont(pixelSize));
    p.setPen(colour);
    p.drawText(r, kLabelFlags, label);
}

// One text of a plan: where it is laid out, and how.
struct PlanText
{
    QRectF rect;
    QString text;
    int pixel = 0;
    QColor colour;
};

double unitOf(int w, int h)
{
    return std::min(w, h) / 100.0;
}

// The texts of a plan of w x h pixels. A room's name runs along its top
// side, leaving the room's body to the spots placed in it.
QList<PlanText> planTexts(const QJsonObject& plan, int w, int h)
{
    QList<PlanText> texts;
    const double unit = unitOf(w, h);
    for (const QJsonValue& v : plan.value(QStringLiteral("rooms")).toArray()) {
        const QJsonObject room = v.toObject();
        QRectF r;
        if (!readRect(room.value(QStringLiteral("rect")), r))
            continue;
        // Text height follows the plan but shrinks in low rooms, never under 18: with unit 12 a
        // room 100 high gives min(24, 20) = 20, one 60 high gives 12 and is raised to 18.
        const int pixel = static_cast<int>(std::max(18.0, std::min(unit * 2.0, r.height() / 5)));
        const QRectF band(r.left() + unit, r.top() + unit * 0.8, r.width() - 2 * unit,
                          std::min(r.height() - 2 * unit, pixel * 2.6));
        texts.append({band, room.value(QStringLiteral("name")).toString(), pixel, QColor(40, 40, 40)});
    }
    texts.append({QRectF(0, 0, w, unit * 6), plan.value(QStringLiteral("title")).toString(),
                  static_cast<int>(unit * 3), QColor(30, 30, 30)});
    // Must equal barY in renderPlan, or the label leaves its bar, which ends at 24 units, just
    // left of the text.
    const double barY = h - unit * 1.6;
    texts.append({QRectF(unit * 25, barY - unit * 1.5, unit * 8, unit * 3), QStringLiteral("20 m"),
                  static_cast<int>(unit * 1.6), QColor(40, 40, 40)});
    return texts;
}

bool planSize(const QJsonObject& plan, int& w, int& h)
{
    const QJsonArray size = plan.value(QStringLiteral("size")).toArray();
    // Missing entries and values that are no whole numbers both become 0, which fails the lower
    // limit.
    w = size.at(0).toInt();
    h = size.at(1).toInt();
    return w >= kPlanMinSide && h >= kPlanMinSide && w <= kPlanMaxSide && h <= kPlanMaxSide;
}

// A rectangle's four sides drawn with a pen of that width.
void addSides(QList<QRectF>& sides, const QRectF& r, double pen)
{
    // A pen is centred on the edge, so half of it lies outside. For a rectangle at 10, 10 of 100 x
    // 50 and pen 4, the top side is at 8, 8 with 104 x 4 and the left one at 8, 8 with 4 x 54.
    const double d = pen / 2;
    sides << QRectF(r.left() - d, r.top() - d, r.width() + pen, pen)
          << QRectF(r.left() - d, r.bottom() - d, r.width() + pen, pen)
          << QRectF(r.left() - d, r.top() - d, pen, r.height() + pen)
          << QRectF(r.right() - d, r.top() - d, pen, r.height() + pen);
}

void drawNorthArrow(QPainter& p, const QPointF& c, double size)
{
    // Pen and brush are restored before the letter, which sits above the circle: with size 40 the
    // circle has radius 24 and the letter's box lies 50 to 28 pixels above the centre.
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), size * 0.04));
    p.setBrush(Qt::white);
    p.drawEllipse(c, size * 0.6, size * 0.6);
    QPolygonF dark, light;
    dark << c + QPointF(0, -size * 0.5) << c + QPointF(size * 0.18, 0) << c;
    light << c + QPointF(0, -size * 0.5) << c + QPointF(-size * 0.18, 0) << c;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawPolygon(dark);
    p.setBrush(QColor(240, 140, 140));
    p.drawPolygon(light);
    QPolygonF south;
    south << c + QPointF(0, size * 0.5) << c + QPointF(size * 0.18, 0) << c + QPointF(-size * 0.18, 0);
    p.setBrush(QColor(90, 90, 90));
    p.drawPolygon(south);
    p.restore();
    drawLabel(p, QRectF(c.x() - size * 0.5, c.y() - size * 1.25, size, size * 0.55), QStringLiteral("N"),
              static_cast<int>(size * 0.4), QColor(40, 40, 40));
}

QByteArray renderPlan(const QJsonObject& plan)
{
    int w = 0, h = 0;
    // Checked before the image is allocated, so the limits also bound its memory.
    if (!planSize(plan, w, h))
        return QByteArray();
    const bool site = plan.value(QStringLiteral("style")).toString() == QLatin1String("site");
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(site ? QColor(214, 228, 200) : QColor(246, 244, 238));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double unit = unitOf(w, h);

    // A faint grid, one line per metre or so.
    p.setPen(QPen(site ? QColor(200, 216, 186) : QColor(232, 230, 222), 1));
    for (int x = 0; x < w; x += 50)
        p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += 50)
        p.drawLine(0, y, w, y);

    // Corridors and roads first, rooms over them.
    for (const QJsonValue& v : plan.value(QStringLiteral("corridors")).toArray()) {
        QRectF r;
        if (!readRect(v, r))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(site ? QColor(150, 150, 150) : QColor(226, 222, 210));
        p.drawRect(r);
        if (site) {
            p.setPen(QPen(QColor(250, 250, 250), unit * 0.3, Qt::DashLine));
            if (r.width() > r.height())
                p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            else
                p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        }
    }
    // The outer wall.
    QRectF outline;
    // The outline is optional: without a readable one no outer wall is drawn. Rooms come later and
    // cover the wall where they meet it.
    if (readRect(plan.value(QStringLiteral("outline")), outline)) {
        p.setPen(QPen(QColor(60, 60, 60), unit * 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(outline);
    }
    const QColor fills[] = {QColor(222, 234, 246), QColor(246, 234, 214), QColor(226, 242, 224),
                            QColor(240, 226, 240), QColor(250, 246, 214), QColor(232, 232, 232)};
    int index = 0;
    for (const QJsonValue& v : plan.value(QStringLiteral("rooms")).toArray()) {
        const QJsonObject room = v.toObject();
        QRectF r;
        if (!readRect(room.value(QStringLiteral("rect")), r))
            continue;
        p.setPen(QPen(QColor(70, 70, 70), unit * (site ? 0.5 : 0.6)));
        // index moves on only for rooms drawn with a fill colour, so an unreadable room takes no
        // colour from the cycle of six.
        p.setBrush(site ? QColor(196, 190, 176) : fills[index++ % 6]);
        p.drawRect(r);
        // A door gap on the side facing the nearest corridor edge.
        if (!site) {
            // index has already moved on: (index + 5) % 6 is the colour just used, 0 for the first
            // room, where index is now 1. At 0.7 units the pen is wider than the 0.6 wall and
            // covers it.
            p.setPen(QPen(fills[(index + 5) % 6].lighter(102), unit * 0.7));
            const double door = std::min(r.width(), r.height()) * 0.18;
            p.drawLine(QPointF(r.center().x() - door / 2, r.bottom()), QPointF(r.center().x() + door / 2, r.bottom()));
        }
    }
    // Labels follow in a loop of their own so that no later room is painted over them.
    for (const PlanText& t : planTexts(plan, w, h))
        drawLabel(p, t.rect, t.text, t.pixel, t.colour);
    drawNorthArrow(p, QPointF(w - unit * 8, unit * 9), unit * 5);
    // Scale bar in the bottom margin, its label beside it.
    const double barY = h - unit * 1.6;
    p.setPen(QPen(QColor(40, 40, 40), unit * 0.4));
    p.drawLine(QPointF(unit * 4, barY), QPointF(unit * 24, barY));
    p.end();

    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 85))
        return QByteArray();
    return out;
}

QByteArray renderIcon(const QJsonObject& icon, int kind)
{
    // The shapes below use fixed coordinates reaching up to 22, while the ring follows s; a
    // kIconSize smaller than that would cut the shapes off.
    const int s = CEmapPlan::kIconSize;
    QImage image(s, s, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QColor colour(icon.value(QStringLiteral("color")).toString());
    if (!colour.isValid())
        colour = QColor(30, 120, 200);
    const int variant = icon.value(QStringLiteral("variant")).toInt();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(colour);
    switch (kind) {
    case PIC_TYPE_HOTZONE: {
        // A pin over a small square area.
        p.setBrush(colour.lighter(150));
        p.drawRect(QRectF(3, 12, 18, 9));
        p.setBrush(colour);
        QPainterPath pin;
        pin.addEllipse(QRectF(7, 2, 10, 10));
        p.drawPath(pin);
        p.drawLine(QPointF(12, 12), QPointF(12, 17));
        break;
    }
    case PIC_TYPE_PTZ_CAMERA:
        p.drawEllipse(QRectF(4, 3, 16, 14));
        p.setBrush(colour.darker(180));
        p.drawEllipse(QRectF(9, 7, 6, 6));
        p.setBrush(colour);
        p.drawRect(QRectF(6, 18, 12, 3));
        break;
    case PIC_TYPE_CAMERA: {
        p.drawRoundedRect(QRectF(2, 7, 15, 9), 2, 2);
        QPolygonF lens;
        lens << QPointF(17, 9) << QPointF(22, 6) << QPointF(22, 17) << QPointF(17, 14);
        p.drawPolygon(lens);
        p.drawLine(QPointF(7, 16), QPointF(7, 21));
        break;
    }
    case PIC_TYPE_DETECTOR: {
        p.drawEllipse(QRectF(4, 4, 16, 16));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(12, 8), QPointF(12, 13));
        p.drawPoint(QPointF(12, 16.5));
        break;
    }
    case PIC_TYPE_ACCESS:
    default:
        p.drawRect(QRectF(6, 2, 12, 20));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14, 11, 2.5, 2.5));
        break;
    }
    if (variant == 1) {
        // The second style of a kind carries a ring.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour.darker(130), 1));
        // Half a pixel of inset keeps the 1 pixel pen inside the image.
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    }
    p.end();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return out;
}

} // namespace

QList<QRectF> CEmapPlan::TextRects(const QJsonObject& plan)
{
    QList<QRectF> rects;
    int w = 0, h = 0;
    // Font metrics need the GUI application too, so without one the list is empty, north arrow
    // included.
    if (!planSize(plan, w, h) || !CanDrawText())
        return rects;
    for (const PlanText& t : planTexts(plan, w, h)) {
        if (t.text.isEmpty())
            continue;
        const QFontMetricsF fm(labelFont(t.pixel));
        // Measures the wrapped text itself, which can be smaller than its band or reach beyond it.
        rects << fm.boundingRect(t.rect, kLabelFlags, t.text);
    }
    // the north arrow and its letter
    const double unit = unitOf(w, h);
    // Bounds the arrow that renderPlan centres 8 units from the right and 9 from the top with size
    // 5: the circle spans 6 to 12 units down and the letter's box starts at 2.75, inside 2.5 to
    // 12.5.
    rects << QRectF(w - unit * 13, unit * 2.5, unit * 10, unit * 10);
    return rects;
}

// The pen widths repeat those of renderPlan and must change with them. An outline and three rooms
// give 4 * 4 = 16 rectangles; unreadable ones add none.
QList<QRectF> CEmapPlan::WallRects(const QJsonObject& plan)
{
    QList<QRectF> sides;
    int w = 0, h = 0;
    if (!planSize(plan, w, h))
        return sides;
    const double unit = unitOf(w, h);
    const bool site = plan.value(QStringLiteral("style")).toString() == QLatin1String("site");
    QRectF r;
    if (readRect(plan.value(QStringLiteral("outline")), r))
        addSides(sides, r, unit * 1.2);
    for (const QJsonValue& v : plan.value(QStringLiteral("rooms")).toArray()) {
        if (readRect(v.toObject().value(QStringLiteral("rect")), r))
            addSides(sides, r, unit * (site ? 0.5 : 0.6));
    }
    return sides;
}

bool CEmapPlan::CanDrawText()
{
    // False for a plain QCoreApplication or none at all; Qt fonts need QGuiApplication, so plans
    // are then drawn without texts.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QByteArray CEmapPlan::Render(const QString& description, int kind)
{
    // Text that is no JSON, or whose top level is an array, gives no object and so an empty
    // result.
    const QJsonDocument doc = QJsonDocument::fromJson(description.toUtf8());
    if (!doc.isObject())
        return QByteArray();
    if (kind == PIC_TYPE_MAP)
        return renderPlan(doc.object());
    if (kind >= PIC_TYPE_HOTZONE && kind <= PIC_TYPE_ACCESS)
        return renderIcon(doc.object(), kind);
    return QByteArray();
}

bool CEmapPlan::Validate(const QJsonObject& plan, int kind, const QString& path, QString& error)
{
    // Icons pass unchecked, since renderIcon has a fallback for each value it reads.
    if (kind != PIC_TYPE_MAP)
        return true;
    const QJsonArray size = plan.value(QStringLiteral("size")).toArray();
    if (size.size() != 2 || !size[0].isDouble() || !size[1].isDouble() || size[0].toInt() < kPlanMinSide
        || size[1].toInt() < kPlanMinSide || size[0].toInt() > kPlanMaxSide || size[1].toInt() > kPlanMaxSide) {
        error = QStringLiteral("%1.size must be [width, height], each %2..%3").arg(path).arg(kPlanMinSide).arg(kPlanMaxSide);
        return false;
    }
    // Missing rooms pass, as toArray then gives an empty list. The index in the message counts
    // from 0.
    const QJsonArray rooms = plan.value(QStringLiteral("rooms")).toArray();
    for (int i = 0; i < rooms.size(); ++i) {
        QRectF r;
        if (!readRect(rooms[i].toObject().value(QStringLiteral("rect")), r)) {
            error = QStringLiteral("%1.rooms[%2].rect must be [x, y, width, height]").arg(path).arg(i);
            return false;
        }
    }
    const QJsonArray corridors = plan.value(QStringLiteral("corridors")).toArray();
    for (int i = 0; i < corridors.size(); ++i) {
        QRectF r;
        if (!readRect(corridors[i], r)) {
            error = QStringLiteral("%1.corridors[%2] must be [x, y, width, height]").arg(path).arg(i);
            return false;
        }
    }
    return true;
}
