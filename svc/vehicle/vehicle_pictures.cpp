/*
 * Draws the vehicle pictures with QPainter: a plate close-up, a gate scene and a member photo,
 * each returned as JPEG bytes. Each of the three looks into a shared cache first; on a miss it
 * draws from a generator started with the given seed, adds noise, encodes and stores the result.
 * The scene and the photo share one vehicle drawing, which puts the plate on last. The same
 * drawing is offered for a caller's own painter, with a helper that fits its rectangle. Whether a
 * record's scene is missing or broken follows from the record id alone.
 */
#include "vehicle_pictures.h"

#include "svc/face/face_rng.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <list>
#include <utility>

namespace {

struct PlateLook
{
    QColor back;
    QColor text;
};

PlateLook plateLook(int color)
{
    // Code 4, the most frequent one of the demo plates, has no case of its own and gets blue from
    // the default, as unknown codes do.
    switch (color) {
    case 5: return {QColor(236, 190, 30), Qt::black};      // yellow
    case 1: return {QColor(240, 240, 240), Qt::black};     // white
    case 0: return {QColor(20, 20, 20), Qt::white};        // black
    case 8: return {QColor(90, 190, 90), Qt::black};       // green
    case 17: return {QColor(160, 200, 60), Qt::black};     // yellow-green
    case 18: return {QColor(120, 210, 130), Qt::black};    // gradated green
    default: return {QColor(20, 70, 170), Qt::white};      // blue
    }
}

QColor bodyColor(int code)
{
    static const QColor colors[] = {
        QColor(25, 25, 25),    QColor(235, 235, 235), QColor(128, 128, 128), QColor(180, 30, 30),
        QColor(30, 60, 160),   QColor(220, 190, 40),  QColor(230, 120, 30),  QColor(110, 70, 40),
        QColor(40, 130, 60),   QColor(110, 50, 140),  QColor(40, 170, 190),  QColor(230, 140, 170),
        QColor(200, 210, 215), QColor(210, 210, 220), QColor(50, 50, 60),    QColor(200, 200, 190),
        QColor(150, 150, 150), QColor(170, 200, 60),  QColor(110, 200, 120), QColor(120, 110, 100)};
    // Codes outside the table, -1 or 20 for instance, get the last colour. The limit and the
    // fallback index both rely on the table holding 20 entries.
    return code >= 0 && code < 20 ? colors[code] : colors[19];
}

// Text needs the font database of a GUI application; without one the
// characters are drawn as bars.
bool canDrawText()
{
    // The cast gives null both for a plain core application and when there is no application
    // object yet, so bars are drawn in either case.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QFont plateFont(int pixelSize)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    // Set in pixels and not in points, so the characters keep their proportion to the plate
    // whatever the resolution of the device.
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QByteArray jpeg(const QImage& img, int quality)
{
    QByteArray out;
    // The buffer writes straight into out, which must outlive it; quality is JPEG's 0 to 100.
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", quality);
    return out;
}

// Changes one pixel in 40 on average, with repeats possible. One offset goes to all three
// channels, so a pixel gets lighter or darker but hardly changes its hue. For amount 18 the draw
// is 0 to 36 less 18, so -18 to 18, and qBound keeps each channel within 0 to 255.
void addNoise(QImage& img, CFaceRng& rng, int amount)
{
    const int count = img.width() * img.height() / 40;
    for (int i = 0; i < count; ++i) {
        const int x = rng.Pick(img.width());
        const int y = rng.Pick(img.height());
        QColor c = img.pixelColor(x, y);
        const int d = rng.Pick(2 * amount + 1) - amount;
        c.setRgb(qBound(0, c.red() + d, 255), qBound(0, c.green() + d, 255), qBound(0, c.blue() + d, 255));
        img.setPixelColor(x, y, c);
    }
}

// The plate face into rect: rim, rivets, the characters with a dot after
// the second one.
void drawPlateFace(QPainter& p, const QRectF& r, const QString& plate, int plateColor)
{
    // All sizes below are fractions of the rectangle, so the same code serves a close-up and the
    // small plate on a car.
    const PlateLook look = plateLook(plateColor);
    p.setPen(Qt::NoPen);
    p.setBrush(look.back);
    p.drawRoundedRect(r, r.height() * 0.08, r.height() * 0.08);
    p.setPen(QPen(look.text, qMax(1.0, r.height() * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(r.height() * 0.06, r.height() * 0.06, -r.height() * 0.06, -r.height() * 0.06),
                      r.height() * 0.06, r.height() * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(look.text);
    const double rv = r.height() * 0.05;
    p.drawEllipse(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.14), rv, rv);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.2, r.top() + r.height() * 0.14), rv, rv);
    const int n = plate.size();
    // Without characters the plate stays blank, with its rim and rivets. The pen is already off
    // here, as it is at the other end of this function.
    if (n == 0)
        return;
    // The characters share 86 % of the width, leaving 7 % on each side. The extra half cell is the
    // gap for the dot: with 7 characters on a plate 300 wide a cell is 258 / 7.5 = 34.4, and seven
    // cells and the gap fill 240.8 + 17.2 = 258.
    const double cellW = r.width() * 0.86 / (n + 0.5);
    double x = r.left() + r.width() * 0.07;
    const bool text = canDrawText();
    if (text)
        p.setFont(plateFont(int(r.height() * 0.62)));
    for (int i = 0; i < n; ++i) {
        const QRectF cell(x, r.top() + r.height() * 0.16, cellW, r.height() * 0.7);
        if (text) {
            // A glyph wider than its cell (the province's character) is
            // narrowed into it, as a plate writes it, not spread under the next.
            const QString ch = plate.mid(i, 1);
            const double advance = p.fontMetrics().horizontalAdvance(ch);
            // A glyph may take 90 % of its cell. In a cell of 34.4 that is 30.96, so a glyph 40
            // wide is scaled by 0.774; narrower ones are never stretched.
            const double sx = advance > cellW * 0.9 ? cellW * 0.9 / advance : 1.0;
            // Saved and restored for each character; otherwise the shift and the scale would add
            // up from one character to the next.
            p.save();
            p.setPen(look.text);
            p.translate(cell.center());
            p.scale(sx, 1.0);
            // The painter is scaled by sx, so the rectangle is divided by it: cellW / sx wide here
            // comes out as cellW on the picture, and the glyph stays centred and unclipped.
            p.drawText(QRectF(-cellW / (2 * sx), -cell.height() / 2, cellW / sx, cell.height()), Qt::AlignCenter, ch);
            p.restore();
        } else {
            p.setPen(Qt::NoPen);
            // The bar takes the middle 60 % of the cell, in the text colour still set as the brush
            // from the rivets.
            p.drawRect(cell.adjusted(cellW * 0.2, 0, -cellW * 0.2, 0));
        }
        x += cellW;
        // x already stands behind the second character here. The dot sits in the middle of the
        // half-cell gap, then x moves past it. A plate of one character gets no dot.
        if (i == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(look.text);
            p.drawEllipse(QPointF(x + cellW * 0.25, r.center().y()), rv * 0.8, rv * 0.8);
            x += cellW * 0.5;
        }
    }
}

// The body a vehicle type is drawn with, seen from the front.
enum class Body { Saloon, Tall, Van, Truck, Bus, Motorcycle, Tricycle };

// Types without a case, such as 2 and 9, are drawn as a saloon. Picture, body name and fitted
// rectangle all ask this one function, so a type moved to another body changes in all three.
Body bodyOf(int vehicleType)
{
    switch (vehicleType) {
    case 10: case 16: case 17: return Body::Tall;              // SUV, pickup, MPV
    case 3: case 11: case 12: return Body::Van;                // mid-size, minibus, van
    case 4: case 7: case 8: case 15: case 23: case 24: case 25: case 26: return Body::Truck;
    case 1: case 14: case 22: return Body::Bus;
    case 5: case 6: return Body::Motorcycle;
    case 0: return Body::Tricycle;
    default: return Body::Saloon;
    }
}

// The right lamp mirrors the left: it starts 19 % from the edge, which is the margin of 5 % and
// the lamp's 14 %. The outline comes from whatever pen the caller has set.
void drawLights(QPainter& p, const QRectF& car, double y, double size)
{
    p.setBrush(QColor(250, 250, 220));
    p.drawEllipse(QRectF(car.left() + car.width() * 0.05, y, car.width() * 0.14, size));
    p.drawEllipse(QRectF(car.right() - car.width() * 0.19, y, car.width() * 0.14, size));
}

// Draws the vehicle standing on the bottom edge of r and, if plateRect is given, reports where the
// plate went. Each branch has to set pr, because the plate is drawn once, after the branches, on
// top of the body. The painter's pen, brush and font are changed and not restored, so a caller
// sets its own before drawing on.
void drawCar(QPainter& p, const QRectF& r, int vehicleColor, int vehicleType, const QString& plate, int plateColor,
             QRectF* plateRect)
{
    const QColor body = bodyColor(vehicleColor);
    const QColor glass(60, 80, 100);
    const QColor tyre(20, 20, 20);
    const Body kind = bodyOf(vehicleType);
    p.setPen(QPen(body.darker(160), 3));
    QRectF pr;
    if (kind == Body::Motorcycle) {
        // One wheel under a narrow fork, the headlight, the handlebar across.
        const double w = r.width() * 0.34, h = r.height() * 0.9;
        const QRectF bike(r.center().x() - w / 2, r.bottom() - h, w, h);
        // The wheel is drawn before the body, which covers its upper end: the wheel begins at 66 %
        // of the height and the body reaches down to 68 %.
        p.setBrush(tyre);
        p.drawRoundedRect(QRectF(bike.center().x() - w * 0.12, bike.bottom() - h * 0.34, w * 0.24, h * 0.34), 6, 6);
        p.setBrush(body);
        p.drawRoundedRect(QRectF(bike.left() + w * 0.18, bike.top() + h * 0.22, w * 0.64, h * 0.46), 14, 14);
        p.setPen(QPen(QColor(40, 40, 40), qMax(3.0, h * 0.03)));
        p.drawLine(QPointF(r.center().x() - r.width() * 0.3, bike.top() + h * 0.2),
                   QPointF(r.center().x() + r.width() * 0.3, bike.top() + h * 0.2));
        p.setPen(QPen(body.darker(160), 2));
        p.setBrush(QColor(250, 250, 220));
        p.drawEllipse(QPointF(bike.center().x(), bike.top() + h * 0.34), w * 0.16, w * 0.16);
        // The plate is three times as wide as high, as in the other branches, so its characters
        // look the same on each body.
        pr = QRectF(bike.center().x() - w * 0.32, bike.top() + h * 0.5, w * 0.64, w * 0.64 / 3.0);
    } else if (kind == Body::Tricycle) {
        // A narrow cab between the two rear wheels.
        const double h = r.height() * 0.72;
        const QRectF cab(r.left() + r.width() * 0.22, r.bottom() - h, r.width() * 0.56, h);
        p.setBrush(tyre);
        // The wheels start at 28 % above the bottom edge and are 30 % high, so they reach 2 % of
        // the height below r.
        p.drawRect(QRectF(r.left() + r.width() * 0.08, r.bottom() - h * 0.28, r.width() * 0.12, h * 0.3));
        p.drawRect(QRectF(r.right() - r.width() * 0.2, r.bottom() - h * 0.28, r.width() * 0.12, h * 0.3));
        p.setBrush(body);
        p.drawRoundedRect(cab, 14, 14);
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(cab.left() + cab.width() * 0.1, cab.top() + h * 0.08, cab.width() * 0.8, h * 0.38), 8, 8);
        drawLights(p, cab, cab.top() + h * 0.56, h * 0.1);
        pr = QRectF(cab.center().x() - cab.width() * 0.24, cab.top() + h * 0.72, cab.width() * 0.48,
                    cab.width() * 0.48 / 3.0);
    } else {
        const double heights[] = {0.55, 0.7, 0.84, 0.95, 1.0};
        // The index picks from heights, so both must be kept in the same order. In a rectangle 360
        // high a saloon is 198 high and a bus the full 360; both stand on the bottom edge, so a
        // lower body leaves room above it.
        const int shape = kind == Body::Saloon ? 0 : kind == Body::Tall ? 1 : kind == Body::Van ? 2
                                                     : kind == Body::Truck ? 3 : 4;
        const double h = r.height() * heights[shape];
        const QRectF car(r.left(), r.bottom() - h, r.width(), h);
        if (kind == Body::Truck) {
            // The cargo box stands above and beside the cab.
            p.setBrush(body.darker(120));
            p.drawRect(QRectF(car.left(), car.top(), car.width(), h * 0.4));
            // The cabin starts at 30 % of the height while the box ends at 40 %; drawn later, it
            // covers the overlap and no gap shows between them.
            const QRectF cabin(car.left() + car.width() * 0.1, car.top() + h * 0.3, car.width() * 0.8, h * 0.7);
            p.setBrush(body);
            p.drawRoundedRect(cabin, 10, 10);
            p.setBrush(glass);
            p.drawRect(QRectF(cabin.left() + cabin.width() * 0.08, cabin.top() + h * 0.06, cabin.width() * 0.84, h * 0.2));
            p.setBrush(QColor(70, 70, 75));
            // Four thin slats between the headlights, each 2 % of the height with 4.5 % from one
            // to the next.
            for (int i = 0; i < 4; ++i)
                p.drawRect(QRectF(cabin.left() + cabin.width() * 0.3, cabin.top() + h * (0.32 + 0.045 * i),
                                  cabin.width() * 0.4, h * 0.02));
            drawLights(p, cabin, cabin.top() + h * 0.36, h * 0.07);
        } else if (kind == Body::Bus) {
            // A tall box, the destination band over a wide windscreen.
            p.setBrush(body);
            p.drawRoundedRect(car, 10, 10);
            p.setBrush(QColor(30, 30, 30));
            p.drawRect(QRectF(car.left() + car.width() * 0.15, car.top() + h * 0.04, car.width() * 0.7, h * 0.07));
            p.setBrush(glass);
            p.drawRect(QRectF(car.left() + car.width() * 0.06, car.top() + h * 0.14, car.width() * 0.88, h * 0.42));
            drawLights(p, car, car.top() + h * 0.66, h * 0.07);
        } else {
            // A body with the cabin on top; the taller kinds have more cabin.
            const double cabinH = kind == Body::Van ? 0.5 : kind == Body::Tall ? 0.42 : 0.38;
            p.setBrush(body);
            QPainterPath cabin;
            const double inset = kind == Body::Van ? 0.04 : 0.14;
            // The roof is 2 % further in on each side than the base, which makes the cabin a
            // trapezoid. For a saloon the base starts at 20 % of the width and the roof at 22 %,
            // for a van at 10 % and 12 %.
            cabin.moveTo(car.left() + car.width() * (inset + 0.06), car.top() + h * cabinH);
            cabin.lineTo(car.left() + car.width() * inset + car.width() * 0.08, car.top());
            cabin.lineTo(car.right() - car.width() * inset - car.width() * 0.08, car.top());
            cabin.lineTo(car.right() - car.width() * (inset + 0.06), car.top() + h * cabinH);
            cabin.closeSubpath();
            p.drawPath(cabin);
            // The lower body starts at 90 % of the cabin's height and is drawn over it, hiding the
            // cabin's base line. For a saloon it starts at 34.2 % of the height, the cabin ending
            // at 38 %.
            p.drawRoundedRect(QRectF(car.left(), car.top() + h * cabinH * 0.9, car.width(), h * (1 - cabinH * 0.9)), 14,
                              14);
            p.setBrush(glass);
            // The windscreen keeps the same margin on both sides: a saloon's starts at 24 % and is
            // 52 % wide, a van's at 14 % and 72 %. cabinH has to stay above 0.1, or its height
            // would be zero or less.
            p.drawRect(QRectF(car.left() + car.width() * (inset + 0.1), car.top() + h * 0.06,
                              car.width() * (1 - 2 * inset - 0.2), h * (cabinH - 0.1)));
            drawLights(p, car, car.top() + h * (cabinH + 0.12), h * 0.1);
        }
        p.setBrush(tyre);
        // These wheels hang below the body by 5 % of r's height, 18 pixels for 360, so the drawing
        // reaches that far outside r and the caller needs room under it.
        p.drawRect(QRectF(car.left() + car.width() * 0.06, car.bottom(), car.width() * 0.12, r.height() * 0.05));
        p.drawRect(QRectF(car.right() - car.width() * 0.18, car.bottom(), car.width() * 0.12, r.height() * 0.05));
        // The plate is centred at 28 % of the body's width: on one 500 wide it is 140 by about 47.
        pr = QRectF(car.center().x() - car.width() * 0.14, car.bottom() - h * 0.24, car.width() * 0.28,
                    car.width() * 0.28 / 3.0);
    }
    drawPlateFace(p, pr, plate, plateColor);
    if (plateRect)
        *plateRect = pr;
}

// The last pictures drawn, by what they were drawn from.
class PictureCache
{
public:
    bool Find(const QByteArray& key, QByteArray& out)
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->first == key) {
                out = it->second;
                // Moves the entry to the front without copying it, which keeps it longest from
                // being dropped. The loop is left at once, so the changed order does not matter to
                // it.
                m_items.splice(m_items.begin(), m_items, it);
                return true;
            }
        return false;
    }
    void Put(const QByteArray& key, const QByteArray& pic)
    {
        QMutexLocker lock(&m_mutex);
        m_items.emplace_front(key, pic);
        // One entry comes in with each call, so dropping a single one from the back is enough to
        // hold the limit.
        if (m_items.size() > kSize)
            m_items.pop_back();
    }

private:
    static constexpr size_t kSize = 32;
    QMutex m_mutex;
    std::list<std::pair<QByteArray, QByteArray>> m_items;
};

PictureCache& cache()
{
    static PictureCache c;
    return c;
}

// Builds the text a picture is found by; plate AB123 of kind p with values 4 and 7 gives
// "pAB123|4|7|". The kind keeps pictures apart that share plate and values. A new parameter that
// changes a drawing must be added to its key, or the cache would return the picture of another
// value.
QByteArray cacheKey(char kind, const QString& plate, std::initializer_list<qint64> values, const QString& extra = {})
{
    QByteArray key(1, kind);
    key += plate.toUtf8();
    for (qint64 v : values)
        key += '|' + QByteArray::number(v);
    key += '|' + extra.toUtf8();
    return key;
}

} // namespace

namespace VehiclePictures {

QByteArray Plate(const QString& plate, int plateColor, quint64 seed)
{
    const QByteArray key = cacheKey('p', plate, {plateColor, qint64(seed)});
    QByteArray out;
    if (cache().Find(key, out))
        return out;
    // The generator serves the background, the tilt and the noise in turn, so an added draw
    // changes what follows it for the same seed.
    CFaceRng rng(seed);
    QImage img(kPlateWidth, kPlateHeight, QImage::Format_RGB32);
    img.fill(QColor(70 + rng.Pick(40), 70 + rng.Pick(40), 70 + rng.Pick(40)));
    {
        // The painter lives only in this block: it has to be finished before addNoise changes the
        // image's pixels and the image is encoded.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Rotation goes around the origin, so the centre is moved there and back again; without
        // this the plate would swing around the upper left corner. The tilt is at most 3 degrees
        // either way.
        p.translate(kPlateWidth / 2.0, kPlateHeight / 2.0);
        p.rotate(rng.Range(-3.0, 3.0));
        p.translate(-kPlateWidth / 2.0, -kPlateHeight / 2.0);
        drawPlateFace(p, QRectF(8, 8, kPlateWidth - 16, kPlateHeight - 16), plate, plateColor);
    }
    addNoise(img, rng, 18);
    out = jpeg(img, 85);
    cache().Put(key, out);
    return out;
}

QByteArray Scene(const QString& plate, int plateColor, int vehicleColor, int vehicleType, const QString& camera,
                 qint64 snapTime, quint64 seed)
{
    const QByteArray key = cacheKey('s', plate, {plateColor, vehicleColor, vehicleType, snapTime, qint64(seed)}, camera);
    QByteArray out;
    if (cache().Find(key, out))
        return out;
    CFaceRng rng(seed);
    const QDateTime when = QDateTime::fromSecsSinceEpoch(snapTime, Qt::UTC);
    // Day or night goes by local time, the same time that is written into the picture, so the
    // light agrees with the caption. Hours 19 to 5 are night, 6 to 18 are day.
    const int hour = when.toLocalTime().time().hour();
    const bool night = hour < 6 || hour >= 19;
    QImage img(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Sky or roof, then the lane.
        p.fillRect(QRect(0, 0, kSceneWidth, 260), night ? QColor(15, 20, 40) : QColor(150, 180, 210));
        p.fillRect(QRect(0, 260, kSceneWidth, kSceneHeight - 260), night ? QColor(40, 40, 45) : QColor(110, 110, 115));
        p.setPen(QPen(QColor(230, 230, 230), 6, Qt::DashLine));
        p.drawLine(200, kSceneHeight, 470, 260);
        p.drawLine(1080, kSceneHeight, 810, 260);
        // Booth and barrier.
        p.setPen(Qt::NoPen);
        p.setBrush(night ? QColor(60, 60, 70) : QColor(190, 190, 180));
        p.drawRect(QRect(40, 150, 150, 330));
        p.setBrush(QColor(220, 40, 40));
        p.drawRect(QRect(190, 300, 12, 180));
        p.save();
        p.translate(196, 305);
        // The origin is now the barrier's hinge on the post. With y pointing down a negative angle
        // lifts the arm, from level at 0 up to 75 degrees. Its eight red and white pieces of 80
        // make it 640 long.
        p.rotate(-rng.Range(0.0, 75.0));
        for (int i = 0; i < 8; ++i) {
            p.setBrush(i % 2 ? QColor(240, 240, 240) : QColor(220, 40, 40));
            p.drawRect(QRect(i * 80, -8, 80, 16));
        }
        p.restore();
        // Width and distance vary a little with the seed: the vehicle is centred on 640, and its
        // bottom edge lies between 640 and 680.
        const double w = rng.Range(440, 560);
        QRectF plateRect;
        drawCar(p, QRectF(640 - w / 2, 280 + rng.Range(0, 40), w, 360), vehicleColor, vehicleType, plate, plateColor,
                &plateRect);
        if (night) {
            // A faint light over the vehicle, which therefore must be drawn before. drawCar leaves
            // the pen off, so the glow has no outline, and the red frame comes after it to keep
            // its colour.
            p.setBrush(QColor(255, 255, 200, 60));
            p.drawEllipse(QPointF(640, 360), 500, 200);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 40, 40), 3));
        // Frames the detected plate 8 pixels outside its edge, at the place drawCar reported.
        p.drawRect(plateRect.adjusted(-8, -8, 8, 8));
        // Without fonts the captions are left out, not replaced by bars as the plate's characters
        // are.
        if (canDrawText()) {
            QFont f(QStringLiteral("WenQuanYi Micro Hei"));
            f.setPixelSize(28);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRect(20, 10, 800, 40), Qt::AlignLeft | Qt::AlignVCenter, camera);
            p.drawText(QRect(kSceneWidth - 420, 10, 400, 40), Qt::AlignRight | Qt::AlignVCenter,
                       when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }
    addNoise(img, rng, 10);
    out = jpeg(img, 80);
    cache().Put(key, out);
    return out;
}

QByteArray MemberPhoto(const QString& plate, int plateColor, int vehicleColor, int vehicleType, quint64 seed)
{
    const QByteArray key = cacheKey('m', plate, {plateColor, vehicleColor, vehicleType, qint64(seed)});
    QByteArray out;
    if (cache().Find(key, out))
        return out;
    CFaceRng rng(seed);
    QImage img(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    img.fill(QColor(90 + rng.Pick(50), 95 + rng.Pick(50), 100 + rng.Pick(50)));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(QRect(0, 150, kPhotoWidth, 90), QColor(80, 80, 85));
        // No plate rectangle is asked for, since the photo marks no plate. The vehicle's bottom
        // edge at 210 lies on the strip of ground from 150 to 240.
        drawCar(p, QRectF(50, 50, 220, 160), vehicleColor, vehicleType, plate, plateColor, nullptr);
    }
    addNoise(img, rng, 8);
    out = jpeg(img, 85);
    cache().Put(key, out);
    return out;
}

void DrawCar(QPainter& p, const QRectF& r, int vehicleColor, int vehicleType, const QString& plate, int plateColor)
{
    // The rectangle is filled as given; BodyRect gives one with the proportions that suit the
    // type.
    drawCar(p, r, vehicleColor, vehicleType, plate, plateColor, nullptr);
}

const char* BodyName(int vehicleType)
{
    switch (bodyOf(vehicleType)) {
    case Body::Saloon: return "car";
    case Body::Tall: return "suv";
    case Body::Van: return "van";
    case Body::Truck: return "truck";
    case Body::Bus: return "bus";
    case Body::Motorcycle: return "motorcycle";
    case Body::Tricycle: return "tricycle";
    }
    // Each body returns above; this answers for a value outside the enum and gives the function a
    // return at its end.
    return "car";
}

QRectF BodyRect(const QRectF& area, int vehicleType)
{
    // Width : height of the rectangle DrawCar fills with each body: a car
    // low and wide, a bus taller than wide.
    double aspect = 1.15;
    switch (bodyOf(vehicleType)) {
    case Body::Saloon: aspect = 1.15; break;
    case Body::Tall: aspect = 1.0; break;
    case Body::Van: aspect = 0.9; break;
    case Body::Truck: aspect = 0.88; break;
    case Body::Bus: aspect = 0.8; break;
    case Body::Motorcycle: aspect = 1.0; break;
    case Body::Tricycle: aspect = 1.05; break;
    }
    // The largest rectangle of the wanted shape that fits the area. For a saloon, an area of 200
    // by 100 gives 115 by 100, limited by the height, and one of 100 by 200 gives 100 by about 87,
    // limited by the width.
    const double w = std::min(area.width(), area.height() * aspect);
    const double h = w / aspect;
    // Centred across and set on the bottom edge, so vehicles of different height stand on one
    // line.
    return QRectF(area.center().x() - w / 2, area.bottom() - h, w, h);
}

void DrawPlate(QPainter& p, const QRectF& r, const QString& plate, int plateColor)
{
    drawPlateFace(p, r, plate, plateColor);
}

bool SceneMissing(qint64 recordId)
{
    // About 2 records in 100. The answer is computed from the id and not stored, so a record gives
    // the same one each time.
    return CFaceRng::Mix(quint64(recordId) ^ 0x5ce7e) % 100 < 2;
}

bool SceneBroken(qint64 recordId)
{
    // A missing scene is never also broken, so the two states exclude each other. The other
    // constant gives an independent-looking draw for the same id, and about 1 in 100 of the
    // remaining records is chosen.
    return !SceneMissing(recordId) && CFaceRng::Mix(quint64(recordId) ^ 0xb40e) % 100 < 1;
}

} // namespace VehiclePictures
