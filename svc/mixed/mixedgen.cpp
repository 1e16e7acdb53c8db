/*
 * Makes up mixed-traffic batches of persons, faces, non-motor vehicles and motor vehicles from one
 * 64-bit seed, and draws their pictures with QPainter. Make() expands the seed through a single
 * random stream into coded attributes and one further seed per picture, and the picture functions
 * then use only those seeds and the attributes. The wide scene picture is not drawn with the
 * batch: its objects carry a text key, from which SceneSeedOf() recovers the seed and Scene()
 * rebuilds the same batch and draws it. No state survives between calls, so the order of the draws
 * is what ties a seed to its content; adding, dropping or moving a draw changes what later draws
 * yield.
 */
#include "mixedgen.h"

#include "carlogos.h"
#include "svc/face/face_rng.h"
#include "svc/vehicle/demo_plates.h"
#include "svc/vehicle/vehicle_pictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The low 62 bits. Seeds stay within them, and SceneSeedOf() rejects numbers above this value, so
// the two ends have to share the constant.
constexpr quint64 kSeedMask = (quint64(1) << 62) - 1;
const char kScenePrefix[] = "mix:scene:";

// A code of a table of n entries; about 2 % lie outside it.
int code(CFaceRng& rng, int n)
{
    // The stray codes lie just past either end: for n = 5 they are 5, 6, 7 or -1, -2. Readers of
    // these codes therefore have to cope with values that have no table entry.
    if (rng.Chance(0.02))
        return rng.Chance(0.5) ? n + rng.Pick(3) : -1 - rng.Pick(2);
    return rng.Pick(n);
}

// One of the codes by their weights, with code()'s 2 % outside the table of n.
template <size_t N>
int weighted(CFaceRng& rng, int n, const int (&codes)[N], const int (&weights)[N])
{
    // The stray codes depend on n, the size of the full code table, and not on N, the number of
    // codes listed with a weight.
    if (rng.Chance(0.02))
        return rng.Chance(0.5) ? n + rng.Pick(3) : -1 - rng.Pick(2);
    int sum = 0;
    for (int w : weights)
        sum += w;
    // The roll walks down the weights until it falls inside one. With clothColor()'s weights 3,
    // 22, 10 a roll of 30 becomes 27, then 5, which is below 10, so the third code is taken.
    int roll = rng.Pick(sum);
    for (size_t i = 0; i < N; ++i) {
        if (roll < weights[i])
            return codes[i];
        roll -= weights[i];
    }
    // Not reached while the weights are positive, as the roll is below their sum; it gives the
    // function a value on each path.
    return codes[N - 1];
}

// Clothes: the colours cloth has (not "Transparent", "No Color" or the plate greens).
int clothColor(CFaceRng& rng)
{
    // Codes and weights pair up by position, and the template takes both arrays with the same N,
    // so lists of unequal length do not compile. These weights add up to 100 and read as
    // percentages, but weighted() sums them itself and does not need that.
    static const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 20};
    static const int weights[] = {3, 22, 10, 14, 6, 12, 3, 2, 6, 4, 2, 2, 3, 2, 5, 3, 1};
    return weighted(rng, MixedGen::kColors, codes, weights);
}

// The colours plates come in: blue, yellow, the new-energy greens, white, black.
int plateColor(CFaceRng& rng)
{
    static const int codes[] = {4, 5, 8, 17, 18, 1, 0};
    static const int weights[] = {62, 16, 8, 4, 4, 4, 2};
    return weighted(rng, MixedGen::kPlateColors, codes, weights);
}

// Car paint: mostly white, black, grey and silver.
int paintColor(CFaceRng& rng)
{
    static const int codes[] = {1, 0, 2, 13, 3, 4, 7, 5, 8, 14, 6};
    static const int weights[] = {26, 20, 14, 14, 7, 7, 3, 3, 2, 3, 1};
    return weighted(rng, MixedGen::kVehicleColors, codes, weights);
}

// Street traffic: mostly cars, some vans, buses, lorries and motorcycles.
int vehicleType(CFaceRng& rng)
{
    // A vehicle with a plate draws from this table twice in Make(): once from the batch's stream
    // and once from the plate's own, and the second result is the one kept.
    static const int codes[] = {9, 20, 21, 10, 17, 12, 11, 1, 14, 15, 23, 16, 6, 5, 0, 2, 3, 28};
    static const int weights[] = {22, 8, 8, 14, 6, 6, 3, 3, 2, 3, 3, 3, 5, 2, 2, 5, 3, 2};
    return weighted(rng, MixedGen::kVehicleTypes, codes, weights);
}

// The colour to paint a garment in by its code. The stray codes from code() get a dark grey
// instead of reading outside the table. The check is against kColors and not the array's length,
// so the table needs an entry for each code below kColors.
QColor colorOf(int code)
{
    static const QColor colors[] = {
        QColor(128, 128, 128), QColor(25, 25, 25),    QColor(240, 240, 240), QColor(120, 120, 120),
        QColor(200, 30, 30),   QColor(30, 70, 180),   QColor(230, 200, 40),  QColor(235, 130, 30),
        QColor(120, 75, 40),   QColor(40, 140, 60),   QColor(120, 50, 150),  QColor(40, 180, 200),
        QColor(240, 150, 180), QColor(210, 230, 240), QColor(215, 215, 225), QColor(45, 45, 55),
        QColor(220, 220, 200), QColor(160, 160, 160), QColor(170, 200, 60),  QColor(110, 200, 120),
        QColor(150, 110, 90)};
    return code >= 0 && code < MixedGen::kColors ? colors[code] : QColor(100, 100, 100);
}

// A JPEG of the picture; figure: what it shows, in its comment
// ("Figure: bus", MixedGen::kFigureKey).
QByteArray jpeg(QImage img, const char* figure = nullptr)
{
    // The text has to be set before saving, since Qt writes an image's text entries into the JPEG
    // as it encodes. The image is passed by value, so the caller's copy stays untagged.
    if (figure)
        img.setText(QLatin1String(MixedGen::kFigureKey), QLatin1String(figure));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // The result of save() is not looked at; the caller gets whatever bytes reached the buffer.
    img.save(&buf, "JPG", 80);
    return out;
}

// About 3 % of the pictures are missing (the device sent none); every
// other is a whole JPEG.
enum class Fate { Drawn, Empty };
// Decides from the seed alone, so a picture that is missing once is missing each time it is asked
// for. Seed 0 is the mark for "no picture": Make() gives it to a vehicle without a plate number,
// and picSeed() cannot return it.
Fate fateOf(quint64 seed)
{
    if (seed == 0)
        return Fate::Empty;
    // The seed is mixed with a constant first, so the fate is not read straight off the number
    // that also starts the picture's own random stream.
    const quint64 r = CFaceRng::Mix(seed ^ 0x5eedf00dull) % 100;
    return r < 3 ? Fate::Empty : Fate::Drawn;
}

// The size of a picture of about w x h, its aspect ratio varied by up to
// spread both ways.
QSize sizeOf(int w, int h, CFaceRng& rng, double spread = 1.25)
{
    // One factor widens and flattens together, which keeps the area about the same. For 120 x 150
    // a factor of 1.25 gives 150 x 120 and 0.8 gives 96 x 187. The floor of 16 pixels keeps small
    // pictures from shrinking to nothing.
    const double f = rng.Range(1 / spread, spread);
    return QSize(qMax(16, int(w * f)), qMax(16, int(h / f)));
}

// Takes one pick from the stream, so callers that draw a head or a body have to call it at a fixed
// place.
QColor skin(CFaceRng& rng)
{
    static const QColor tones[] = {QColor(241, 204, 170), QColor(224, 172, 130), QColor(198, 140, 100),
                                   QColor(150, 100, 70)};
    return tones[rng.Pick(4)];
}

// A head into r: face, hair by its code, glasses by theirs.
void drawHead(QPainter& p, const QRectF& r, int hair, int glasses, const QColor& tone, const QColor& hairColor)
{
    p.setPen(Qt::NoPen);
    // Hair 1 is drawn in two parts: this block behind the face and the cap below in front of it.
    // Hair 2 gets only the cap, and other codes, the stray ones included, leave the head bare.
    if (hair == 1) {                        // long hair behind the face
        p.setBrush(hairColor);
        p.drawRoundedRect(QRectF(r.left() - r.width() * 0.08, r.top(), r.width() * 1.16, r.height() * 1.05),
                          r.width() * 0.4, r.width() * 0.4);
    }
    p.setBrush(tone);
    p.drawEllipse(r);
    p.setBrush(hairColor);
    if (hair == 1 || hair == 2) {
        QPainterPath cap;
        cap.moveTo(r.left(), r.center().y() - r.height() * 0.05);
        // The arc runs from the left edge over the top to the right, the upper half of an ellipse
        // 65 % as high as the head. It ends at 0.325 of the height while the path began at 0.45,
        // so closing it gives a slanting fringe that stays above the eyes at 0.47.
        cap.arcTo(r.adjusted(0, 0, 0, -r.height() * 0.35), 180, -180);
        cap.closeSubpath();
        p.drawPath(cap);
    }
    const double ey = r.top() + r.height() * 0.47;
    const double ex = r.width() * 0.2;
    if (glasses == 1 || glasses == 2 || glasses == 3) {
        p.setBrush(glasses == 2 ? QColor(20, 20, 20) : Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 30), qMax(1.0, r.width() * 0.03)));
        const QSizeF lens(r.width() * 0.26, r.height() * 0.13);
        p.drawRoundedRect(QRectF(QPointF(r.center().x() - ex - lens.width() / 2, ey - lens.height() / 2), lens), 3, 3);
        p.drawRoundedRect(QRectF(QPointF(r.center().x() + ex - lens.width() / 2, ey - lens.height() / 2), lens), 3, 3);
        p.drawLine(QPointF(r.center().x() - ex + lens.width() / 2, ey), QPointF(r.center().x() + ex - lens.width() / 2, ey));
    }
    // Behind glasses of code 2 the eyes are left out; with the other codes they are drawn after
    // the lenses and so lie on top.
    if (glasses != 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 30));
        const double er = r.width() * 0.05;
        p.drawEllipse(QPointF(r.center().x() - ex, ey), er, er);
        p.drawEllipse(QPointF(r.center().x() + ex, ey), er, er);
    }
    p.setPen(QPen(QColor(150, 60, 60), qMax(1.0, r.width() * 0.03)));
    p.drawLine(QPointF(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.75),
               QPointF(r.center().x() + r.width() * 0.12, r.top() + r.height() * 0.75));
}

// A standing figure into r (about 1 : 2.2): head, garments in their
// colours and lengths, shoes, a bag.
void drawFigure(QPainter& p, const QRectF& r, const PersonAttr& a, CFaceRng& rng)
{
    // The skin and hair colours are drawn from the stream before any painting and whatever the
    // attributes are, so a change of clothes does not shift the values that follow.
    const QColor tone = skin(rng);
    const QColor hairColor = rng.Chance(0.8) ? QColor(30, 25, 20) : QColor(120, 80, 40);
    const double w = r.width(), h = r.height();
    const double cx = r.center().x();
    // The parts stack down the rectangle by fractions of its height: head 0.02 to 0.18, body 0.19
    // to 0.52, hips to 0.60, legs to 0.94 and soles at 0.96. Moving one part means moving those
    // below it.
    const QRectF head(cx - w * 0.16, r.top() + h * 0.02, w * 0.32, h * 0.16);
    // Arms behind the body: sleeves, then skin.
    const QRectF body(cx - w * 0.24, r.top() + h * 0.19, w * 0.48, h * 0.33);
    const QColor upper = colorOf(a.upperColor);
    const QColor lower = colorOf(a.lowerColor);
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        const double ax = side < 0 ? body.left() - w * 0.12 : body.right();
        const QRectF arm(ax, body.top() + h * 0.01, w * 0.12, h * 0.3);
        p.setBrush(tone);
        p.drawRoundedRect(arm, 4, 4);
        p.setBrush(upper);
        // The sleeve is painted over a bare arm. A short one (code 1) covers 35 % of it and any
        // other code 92 %, which leaves a hand showing.
        p.drawRoundedRect(QRectF(arm.topLeft(), QSizeF(arm.width(), arm.height() * (a.sleeve == 1 ? 0.35 : 0.92))), 4, 4);
    }
    p.setBrush(upper);
    p.drawRoundedRect(body, 6, 6);
    // Legs: shorts show the knees.
    const QRectF hips(cx - w * 0.22, body.bottom(), w * 0.44, h * 0.08);
    p.setBrush(lower);
    p.drawRect(hips);
    for (int side : {-1, 1}) {
        const double lx = side < 0 ? cx - w * 0.21 : cx + w * 0.02;
        const QRectF leg(lx, hips.bottom(), w * 0.19, h * 0.34);
        p.setBrush(tone);
        p.drawRect(leg);
        p.setBrush(lower);
        // The same way as the arm: trousers of code 1 cover the top 35 % of a bare leg, any other
        // code the whole of it.
        p.drawRect(QRectF(leg.topLeft(), QSizeF(leg.width(), leg.height() * (a.trousers == 1 ? 0.35 : 1.0))));
        // Shoes: boots reach up the leg.
        p.setBrush(a.shoes == 1 ? QColor(70, 45, 25) : QColor(30, 30, 30));
        // The sole stays at the same height for both kinds, as the height is taken off the top: a
        // boot spans 0.88 to 0.96 of the figure, a shoe 0.925 to 0.96.
        const double sh = a.shoes == 1 ? h * 0.08 : h * 0.035;
        p.drawRoundedRect(QRectF(leg.left() - w * 0.02, leg.bottom() - sh + h * 0.02, leg.width() + w * 0.06, sh), 3, 3);
    }
    // The 0 stands for no glasses: PersonAttr carries no glasses code, that one belongs to the
    // face record.
    drawHead(p, head, a.hair, 0, tone, hairColor);
    // A handbag at the side or the straps of a backpack.
    if (a.bag == 1) {
        p.setBrush(QColor(150, 90, 40));
        p.drawRoundedRect(QRectF(body.right() + w * 0.02, body.bottom() - h * 0.06, w * 0.2, h * 0.09), 3, 3);
    } else if (a.bag == 2) {
        p.setPen(QPen(QColor(60, 60, 70), qMax(2.0, w * 0.04)));
        p.drawLine(QPointF(body.left() + w * 0.1, body.top()), QPointF(body.left() + w * 0.1, body.bottom() - h * 0.05));
        p.drawLine(QPointF(body.right() - w * 0.1, body.top()), QPointF(body.right() - w * 0.1, body.bottom() - h * 0.05));
        p.setPen(Qt::NoPen);
    }
}

// A plain, slightly bluish grey. The base is 150 to 209, so with the 10 added for blue it stays
// within 255.
void background(QImage& img, CFaceRng& rng)
{
    const int g = 150 + rng.Pick(60);
    img.fill(QColor(g, g + 5, g + 10));
}

// A rider seated with the hips at hip, the hands at hands and the feet at
// feet; s is the height the person would have standing. Garments in their
// colours and lengths, shoes, a backpack or a handbag, the head by its hair.
void drawRider(QPainter& p, const QPointF& hip, const QPointF& hands, const QPointF& feet, double s,
               const PersonAttr& a, CFaceRng& rng)
{
    const QColor tone = skin(rng);
    const QColor hairColor = rng.Chance(0.8) ? QColor(30, 25, 20) : QColor(120, 80, 40);
    const QColor upper = colorOf(a.upperColor);
    const QColor lower = colorOf(a.lowerColor);
    // Limbs are thick lines, not boxes, so that they can bend at any angle; the floor of 2 pixels
    // keeps them visible on small pictures.
    const double limb = qMax(2.0, s * 0.075);
    const auto segment = [&p](const QPointF& from, const QPointF& to, const QColor& c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
    };
    // The shoulder lies 0.3 s above the hips and 30 % of the way towards the hands, so a far
    // handlebar makes the rider lean further. The backpack, the elbow and the head are all placed
    // from it.
    const QPointF shoulder(hip.x() + (hands.x() - hip.x()) * 0.3, hip.y() - s * 0.3);
    // Painted first, so that the torso drawn later covers its front edge.
    if (a.bag == 2) {                       // a backpack on the back
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(QRectF(shoulder.x() - s * 0.17, shoulder.y() + s * 0.02, s * 0.11, s * 0.2), 3, 3);
    }
    // The thigh forward from the hips, the shin down to the feet; shorts
    // show the shin.
    const QPointF knee(std::max(hip.x() + s * 0.17, feet.x() + s * 0.04), std::min(hip.y() + s * 0.05, feet.y() - s * 0.1));
    segment(hip, knee, lower, limb * 1.25);
    segment(knee, feet, a.trousers == 1 ? tone : lower, limb);
    // segment() leaves its wide coloured pen set, so filled shapes that follow have to switch the
    // outline off again.
    p.setPen(Qt::NoPen);
    p.setBrush(a.shoes == 1 ? QColor(70, 45, 25) : QColor(30, 30, 30));
    const double sh = a.shoes == 1 ? s * 0.08 : s * 0.045;
    p.drawRoundedRect(QRectF(feet.x() - s * 0.03, feet.y() - sh + s * 0.02, s * 0.11, sh), 2, 2);
    // The torso leans to the handlebar; the arm reaches it, a short sleeve
    // shows the forearm.
    segment(hip, shoulder, upper, s * 0.15);
    // The middle of the line from shoulder to hands, lowered a little so that the arm looks bent.
    const QPointF elbow = (shoulder + hands) / 2 + QPointF(0, s * 0.04);
    segment(shoulder, elbow, upper, limb);
    segment(elbow, hands, a.sleeve == 1 ? tone : upper, limb * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(tone);
    p.drawEllipse(hands, limb * 0.6, limb * 0.6);
    if (a.bag == 1) {                       // a handbag on the arm
        p.setBrush(QColor(150, 90, 40));
        p.drawRoundedRect(QRectF(elbow.x() - s * 0.05, elbow.y(), s * 0.1, s * 0.08), 2, 2);
    }
    const double hs = s * 0.15;
    drawHead(p, QRectF(shoulder.x() - hs * 0.42, shoulder.y() - hs * 1.12, hs * 0.84, hs), a.hair, 0, tone,
             hairColor);
}

// Changes the painter's pen and brush and does not restore them; callers set their own before they
// draw the next part.
void drawWheel(QPainter& p, const QPointF& c, double r, double tyre)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(25, 25, 25), tyre));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(150, 150, 155), qMax(1.0, tyre * 0.3)));
    for (int k = 0; k < 3; ++k) {
        const double t = k * 3.14159265 / 3;
        // The tyre is a line centred on radius r, so half its width lies inside. The spokes stop
        // there instead of crossing it. Three lines through the hub, 60 degrees apart, make six
        // spokes.
        const QPointF d(std::cos(t) * (r - tyre / 2), std::sin(t) * (r - tyre / 2));
        p.drawLine(c - d, c + d);
    }
}

// A non-motor vehicle of its type seen from the side, facing right, with
// its riders seated on it, into r; what it drew ("bicycle", "e-bike",
// "tricycle", "motorcycle", "scooter"). An unknown type is a bicycle.
const char* drawNonMotor(QPainter& p, const QRectF& r, int type, const QList<PersonAttr>& riders, CFaceRng& rng)
{
    const double w = r.width(), h = r.height();
    const QColor frame = QColor::fromHsv(rng.Pick(360), 160, 170);
    const double s = h * 0.8;               // a rider's standing height
    // The wheel radius is the unit for most of the measures below, so one change here scales the
    // vehicle. In the scene's 190 x 140 box it is min(26.6, 24.7) = 24.7, for a scooter 18.5 and
    // for a motorcycle 27.2.
    const double R = std::min(h * 0.19, w * 0.13) * (type == 4 ? 0.75 : type == 3 ? 1.1 : 1.0);
    const double gy = r.bottom() - R - 1;
    // A fifth of the width is left free behind the rear wheel; a passenger sits behind the rider
    // and needs that room.
    const QPointF back(r.left() + w * 0.2 + R, gy), front(r.right() - R - w * 0.04, gy);
    const double span = front.x() - back.x();
    const double line = qMax(2.0, h * 0.025);
    const auto tube = [&](const QPointF& a, const QPointF& b, const QColor& c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    };
    // Each case below has to set these three, as the riders are placed from them after the switch.
    // The pedalled types do it through saddleAndBars(), the motorcycle and the scooter directly.
    QPointF hip, hands, feet;
    // A pedalled frame's saddle and handlebar, and where the rider sits,
    // holds and pedals.
    const auto saddleAndBars = [&](const QPointF& seat, const QPointF& head, const QPointF& pedal) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(seat.x() - R * 0.3, seat.y() - R * 0.15, R * 0.6, R * 0.2), 3, 3);
        const QPointF grip = head + QPointF(R * 0.15, -R * 0.45);
        tube(head, grip, QColor(40, 40, 40), line);
        hip = seat + QPointF(0, -R * 0.12);
        hands = grip;
        feet = pedal;
    };
    const char* drawn = "bicycle";
    switch (type) {
    case 3: {                               // motorcycle: engine, tank, seat
        drawn = "motorcycle";
        drawWheel(p, back, R, R * 0.3);
        drawWheel(p, front, R, R * 0.3);
        const QPointF bar(front.x() - span * 0.14, gy - R * 1.7);
        tube(front, bar, QColor(90, 90, 95), line * 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 75));
        p.drawRoundedRect(QRectF(back.x() + span * 0.28, gy - R * 0.75, span * 0.34, R * 0.7), 4, 4);
        p.setBrush(frame);
        p.drawRoundedRect(QRectF(back.x() - R * 0.3, gy - R * 1.35, span * 0.6, R * 0.45), 6, 6);
        p.drawEllipse(QRectF(back.x() + span * 0.45, gy - R * 1.65, span * 0.32, R * 0.7));
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(back.x(), gy - R * 1.6, span * 0.42, R * 0.3), 5, 5);
        tube(bar, bar + QPointF(-R * 0.3, -R * 0.15), QColor(40, 40, 40), line * 1.2);
        hip = QPointF(back.x() + span * 0.22, gy - R * 1.65);
        hands = bar + QPointF(-R * 0.3, -R * 0.15);
        feet = QPointF(back.x() + span * 0.45, gy - R * 0.15);
        break;
    }
    case 4: {                               // electric scooter: step-through, floorboard
        drawn = "scooter";
        drawWheel(p, back, R, R * 0.35);
        drawWheel(p, front, R, R * 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(frame);
        p.drawRoundedRect(QRectF(back.x() - R * 1.1, gy - R * 1.9, R * 2.6, R * 1.3), R * 0.5, R * 0.5);
        p.drawRect(QRectF(back.x() + R * 1.2, gy - R * 0.75, front.x() - back.x() - R * 1.9, R * 0.4));
        QPainterPath shield;
        shield.moveTo(front.x() - R * 0.9, gy - R * 0.35);
        shield.lineTo(front.x() - R * 0.2, gy - R * 0.9);
        shield.lineTo(front.x() - R * 0.5, gy - R * 3.0);
        shield.lineTo(front.x() - R * 1.1, gy - R * 2.9);
        shield.closeSubpath();
        p.drawPath(shield);
        p.setBrush(QColor(30, 30, 30));
        p.drawRoundedRect(QRectF(back.x() - R * 0.9, gy - R * 2.15, R * 2.0, R * 0.35), 4, 4);
        const QPointF bar(front.x() - R * 0.75, gy - R * 3.1);
        tube(bar, bar + QPointF(-R * 0.4, 0), QColor(40, 40, 40), line * 1.2);
        hip = QPointF(back.x() + R * 0.1, gy - R * 2.2);
        hands = bar + QPointF(-R * 0.4, 0);
        feet = QPointF(back.x() + R * 2.3, gy - R * 0.8);
        break;
    }
    case 2: {                               // tricycle: a cargo box over two rear wheels
        drawn = "tricycle";
        // The second rear wheel is the first one shifted by 0.45 R, drawn earlier so that it shows
        // as the far one. The cargo box then covers the upper part of both.
        drawWheel(p, back + QPointF(R * 0.45, 0), R, line * 1.3);
        drawWheel(p, back, R, line * 1.3);
        drawWheel(p, front, R, line * 1.3);
        p.setPen(QPen(frame.darker(140), line));
        p.setBrush(frame.darker(115));
        p.drawRect(QRectF(back.x() - R * 1.3, gy - R * 1.7, R * 2.9, R * 1.1));
        const QPointF crank(back.x() + span * 0.62, gy + R * 0.05);
        const QPointF seat(back.x() + span * 0.5, gy - R * 1.6), head(front.x() - span * 0.08, gy - R * 1.6);
        tube(QPointF(back.x() + R * 1.6, gy - R * 0.7), crank, frame, line);
        tube(crank, seat, frame, line);
        tube(crank, head, frame, line);
        tube(head, front, frame, line);
        saddleAndBars(seat, head, crank + QPointF(R * 0.25, R * 0.25));
        break;
    }
    // Stray type codes, -1 or those past the table, end here too and give a plain bicycle.
    default: {                              // bicycle, and the e-bike with its battery
        const bool electric = type == 5;
        drawn = electric ? "e-bike" : "bicycle";
        drawWheel(p, back, R, line * (electric ? 2.0 : 1.3));
        drawWheel(p, front, R, line * (electric ? 2.0 : 1.3));
        const QPointF crank(back.x() + span * 0.45, gy + R * 0.1);
        const QPointF seat(back.x() + span * 0.3, gy - R * 1.5), head(front.x() - span * 0.12, gy - R * 1.55);
        tube(back, crank, frame, line);
        tube(back, seat, frame, line);
        tube(seat, crank, frame, line);
        tube(seat, head, frame, line);
        tube(crank, head, frame, line);
        tube(head, front, frame, line);
        if (electric) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 45));
            const QPointF mid = (crank + head) / 2;
            // The battery is drawn level around the middle of the tube from crank to head and
            // turned into its slope. Without save() and restore() the saddle and the riders would
            // be drawn moved and turned as well.
            p.save();
            p.translate(mid);
            p.rotate(std::atan2(head.y() - crank.y(), head.x() - crank.x()) * 180 / 3.14159265);
            p.drawRoundedRect(QRectF(-R * 0.55, -R * 0.2, R * 1.1, R * 0.4), 3, 3);
            p.restore();
        }
        saddleAndBars(seat, head, crank + QPointF(R * 0.25, R * 0.3));
        break;
    }
    }
    // A passenger behind the rider, holding on; then the rider.
    if (riders.size() > 1) {
        // Placed 0.9 R behind the rider and slightly lower, and painted first so that the rider
        // overlaps. Riders beyond the second are not drawn; an empty list gives the bare vehicle
        // and takes nothing more from the stream.
        const QPointF seat2 = hip - QPointF(R * 0.9, -R * 0.05);
        drawRider(p, seat2, seat2 + QPointF(R * 0.7, -s * 0.16), QPointF(seat2.x() + R * 0.35, gy - R * 0.2), s * 0.95,
                  riders.at(1), rng);
    }
    if (!riders.isEmpty())
        drawRider(p, hip, hands, feet, s, riders.first(), rng);
    // A string literal, so the pointer stays valid and nobody has to free it. NonMotorPicture()
    // writes it into the JPEG as the figure's name.
    return drawn;
}

// Draws the ten attributes of one person, used for pedestrians and for riders alike. The order of
// the calls is part of what a seed means: swapping two of them gives other people for the same
// seed.
PersonAttr personAttr(CFaceRng& rng)
{
    PersonAttr a;
    a.gender = code(rng, MixedGen::kGenders);
    a.ageGroup = code(rng, MixedGen::kAgeGroups);
    a.sleeve = code(rng, MixedGen::kSleeves);
    a.upperColor = clothColor(rng);
    a.trousers = code(rng, MixedGen::kTrousers);
    a.lowerColor = clothColor(rng);
    // Unlike its neighbours this one does not go through code(), so it has no stray values. It is
    // data only: the drawing functions here do not look at it.
    a.hat = rng.Pick(3);
    a.shoes = code(rng, MixedGen::kShoes);
    a.hair = code(rng, MixedGen::kHair);
    a.bag = code(rng, MixedGen::kBags);
    return a;
}

// A seed for one picture. Setting the lowest bit keeps it from being 0, which fateOf() takes for a
// missing picture; the mask keeps it in the 62 bits.
quint64 picSeed(CFaceRng& rng)
{
    return (rng.Next() & kSeedMask) | 1;
}

// The make codes: "1".."40", each a make with a name (a card shows it). The
// draw of the codes the table lacked stays, so the rest of the demo does.
QString logoCode(CFaceRng& rng)
{
    rng.Chance(0.03);
    int id = 1 + rng.Pick(40);
    // A number without a name moves on to the next, and 40 wraps to 1 (40 % 40 + 1). The loop ends
    // only if at least one number from 1 to 40 has a name.
    while (!CarLogos::Named(id))
        id = id % 40 + 1;
    return QString::number(id);
}

} // namespace

namespace MixedGen {

// The seed of a channel's n-th batch, computed without any counter, so the same pair gives the
// same seed in any order of calls. It is odd and hence not 0, which SceneSeedOf() returns for a
// key it cannot read.
quint64 SeedOf(CHN_ID chnId, quint64 n)
{
    return (CFaceRng::Mix(quint64(chnId) * 0x9e3779b97f4a7c15ull ^ CFaceRng::Mix(n + 0x3c1)) & kSeedMask) | 1;
}

// The key that stands in a record in place of the scene picture. SceneSeedOf() has to accept what
// this writes: the prefix and then the seed in plain decimal digits.
QString SceneKey(quint64 seed)
{
    return QLatin1String(kScenePrefix) + QString::number(seed);
}

// The inverse of SceneKey(). Returns 0 for whatever is not such a key: another prefix, no digits,
// a character other than a digit, or a number above kSeedMask.
quint64 SceneSeedOf(const std::string& key)
{
    // Without the terminating zero that sizeof counts, so 10 for this prefix. The length limit of
    // 20 more characters is the digit count of the largest 64-bit number.
    const size_t n = sizeof(kScenePrefix) - 1;
    if (key.size() <= n || key.compare(0, n, kScenePrefix) != 0 || key.size() > n + 20)
        return 0;
    quint64 v = 0;
    for (size_t i = n; i < key.size(); ++i) {
        const char c = key[i];
        if (c < '0' || c > '9')
            return 0;
        // Tests before multiplying, so v cannot overflow. The largest seed is 4611686018427387903:
        // with v at 461168601842738790 a last digit 3 passes, while a 4 lowers the limit to ...789
        // and the key is refused.
        if (v > (kSeedMask - quint64(c - '0')) / 10)
            return 0;
        v = v * 10 + quint64(c - '0');
    }
    return v;
}

// The seed fixes the plate: a fresh stream is started from it, so the caller's own stream is not
// touched beyond the number it passed.
QString RandomPlate(quint64 seed)
{
    CFaceRng rng(seed);
    return DemoPlates::Plate(rng);
}

// Works in two passes. The first draws all attributes and picture seeds from one stream; the
// second, skipped without pictures, only reads them. The flag therefore does not change the batch
// itself, which lets Scene() rebuild it cheaply. The seed lists run parallel to the data lists, so
// an object and its seed have to be added together.
Batch Make(quint64 seed, bool pictures)
{
    Batch b;
    b.seed = seed;
    CFaceRng rng(seed);
    // Shared by all objects of the batch: they carry the key of the scene, not its bytes.
    const CAlarmSnapshotPic scene{SceneKey(seed).toStdString()};
    const int persons = rng.Pick(4);
    for (int i = 0; i < persons; ++i) {
        CStructPersonInfo p;
        const PersonAttr a = personAttr(rng);
        p.gender = a.gender;
        p.ageGroup = a.ageGroup;
        p.sleeve = a.sleeve;
        p.upperColor = a.upperColor;
        p.trousers = a.trousers;
        p.lowerColor = a.lowerColor;
        p.hat = a.hat;
        p.shoes = a.shoes;
        p.hair = a.hair;
        p.bag = a.bag;
        p.scenePicture = scene;
        const quint64 ps = picSeed(rng);
        b.personSeeds.push_back(ps);
        // Some persons show their face.
        int face = -1;
        if (rng.Chance(0.6)) {
            CStructFaceInfo f;
            f.gender = p.gender;
            // Copied, not drawn anew, so that the two records of one person agree on gender and
            // age.
            f.ageGroup = p.ageGroup;
            f.nation = code(rng, kNations);
            f.glasses = code(rng, kGlasses);
            f.scenePicture = scene;
            face = b.data.faces.size();
            b.data.faces.append(f);
            b.faceSeeds.push_back(picSeed(rng));
        }
        b.faceOfPerson.push_back(face);
        b.data.persons.append(p);
    }
    // A few batches carry a face whose person is not made out.
    if (rng.Chance(persons == 0 ? 0.3 : 0.08)) {
        CStructFaceInfo f;
        f.gender = code(rng, kGenders);
        f.ageGroup = code(rng, kAgeGroups);
        f.nation = code(rng, kNations);
        f.glasses = code(rng, kGlasses);
        f.scenePicture = scene;
        b.data.faces.append(f);
        b.faceSeeds.push_back(picSeed(rng));
    }
    const int nonMotor = rng.Pick(3);
    for (int i = 0; i < nonMotor; ++i) {
        CStructNonMotorVehicleInfo v;
        v.nonMotorType = code(rng, kNonMotorTypes);
        v.speedLevel = code(rng, kSpeedLevels);
        v.direction = code(rng, kDirections);
        // Seen in traffic, a non-motor vehicle carries its rider; the draw of
        // the old empty case stays, so the rest of the batch does.
        rng.Next();
        const int riders = rng.Chance(0.8) ? 1 : 2;
        for (int k = 0; k < riders; ++k)
            v.riders.append(personAttr(rng));
        v.scenePicture = scene;
        b.nonMotorSeeds.push_back(picSeed(rng));
        b.data.nonMotorVehicles.append(v);
    }
    const int vehicles = rng.Pick(3);
    for (int i = 0; i < vehicles; ++i) {
        CStructVehicleInfo v;
        v.vehicleType = vehicleType(rng);
        v.vehicleColor = paintColor(rng);
        v.speedLevel = code(rng, kSpeedLevels);
        v.direction = code(rng, kDirections);
        v.logoCode = logoCode(rng);
        // Every vehicle shows its plate (the draw of the plateless case stays).
        rng.Chance(0.05);
        v.plateNo = RandomPlate(rng.Next());
        v.plateType = code(rng, kPlateTypes);
        v.plateColor = plateColor(rng);
        if (!v.plateNo.isEmpty()) {
            // A plate keeps its vehicle: what it looks like follows from the plate.
            CFaceRng look(DemoPlates::Seed(v.plateNo));
            v.vehicleType = vehicleType(look);
            v.vehicleColor = paintColor(look);
            v.logoCode = logoCode(look);
            v.plateType = code(look, kPlateTypes);
            v.plateColor = plateColor(look);
        }
        v.scenePicture = scene;
        b.vehicleSeeds.push_back(picSeed(rng));
        // The 0 keeps plateSeeds as long as the list of vehicles, so that the index below fits
        // both.
        b.plateSeeds.push_back(v.plateNo.isEmpty() ? 0 : picSeed(rng));
        b.data.vehicles.append(v);
    }
    if (!pictures)
        return b;
    // Faces come before persons, because a person's record takes over the finished face picture.
    for (int i = 0; i < b.data.faces.size(); ++i) {
        CStructFaceInfo& f = b.data.faces[i];
        // The face picture should show the same hair as the figure, so it is looked up from the
        // person who owns the face. It stays 0 for a face without a person, and FacePicture() then
        // chooses by gender.
        int hair = 0;
        for (size_t k = 0; k < b.faceOfPerson.size(); ++k)
            if (b.faceOfPerson[k] == i)
                hair = b.data.persons.at(int(k)).hair;
        f.facePicture = FacePicture(f.gender, f.ageGroup, f.glasses, hair, b.faceSeeds[size_t(i)]);
    }
    for (int i = 0; i < b.data.persons.size(); ++i) {
        CStructPersonInfo& p = b.data.persons[i];
        const PersonAttr a{p.gender, p.ageGroup, p.sleeve, p.upperColor, p.trousers,
                           p.lowerColor, p.hat, p.shoes, p.hair, p.bag};
        p.personPicture = PersonPicture(a, b.personSeeds[size_t(i)]);
        const int face = b.faceOfPerson[size_t(i)];
        // The link is filled in both directions: the person gets the face picture and the face the
        // person's. Each picture has its own fate, so either of them may be empty while the other
        // is there.
        if (face >= 0) {
            p.facePicture = b.data.faces.at(face).facePicture;
            b.data.faces[face].personPicture = p.personPicture;
        }
    }
    for (int i = 0; i < b.data.nonMotorVehicles.size(); ++i) {
        CStructNonMotorVehicleInfo& v = b.data.nonMotorVehicles[i];
        v.nonMotorPicture = NonMotorPicture(v.nonMotorType, v.riders, b.nonMotorSeeds[size_t(i)]);
    }
    for (int i = 0; i < b.data.vehicles.size(); ++i) {
        CStructVehicleInfo& v = b.data.vehicles[i];
        v.vehiclePicture = VehiclePicture(v.vehicleType, v.vehicleColor, v.plateNo, v.plateColor, b.vehicleSeeds[size_t(i)]);
        v.platePicture = PlatePicture(v.plateNo, v.plateColor, b.plateSeeds[size_t(i)]);
    }
    return b;
}

// Draws a head and shoulders from the seed. Empty if fateOf() says so; this is settled before the
// stream is started.
QByteArray FacePicture(int gender, int ageGroup, int glasses, int hair, quint64 seed)
{
    switch (fateOf(seed)) {
    case Fate::Empty: return {};
    case Fate::Drawn: break;
    }
    CFaceRng rng(seed);
    QImage img(sizeOf(120, 150, rng), QImage::Format_RGB32);
    background(img, rng);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    const QColor tone = skin(rng);
    // Age group 5 gets grey hair and, below, age group 1 a narrower head; the other groups look
    // alike here.
    const QColor hairColor = ageGroup == 5 ? QColor(200, 200, 200) : QColor(35, 28, 22);
    // Shoulders, then the head; long hair for most women when not coded.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(rng.Pick(360), 90, 120));
    p.drawEllipse(QRectF(w * 0.05, h * 0.8, w * 0.9, h * 0.5));
    // Only 0 counts as not coded. A stray code such as -1 is passed on, and drawHead() then draws
    // no hair.
    const int hairCode = hair != 0 ? hair : (gender == 2 ? 1 : 2);
    const double s = ageGroup == 1 ? 0.5 : 0.58;
    drawHead(p, QRectF(w * (0.5 - s / 2), h * 0.12, w * s, h * 0.66), hairCode, glasses, tone, hairColor);
    // The painter has to let go of the image before it is moved into jpeg() and encoded.
    p.end();
    return jpeg(std::move(img), "face");
}

// The crop of one pedestrian. The attributes come from the record and the seed supplies the rest:
// the size, the background, and the tones of skin and hair.
QByteArray PersonPicture(const PersonAttr& a, quint64 seed)
{
    switch (fateOf(seed)) {
    case Fate::Empty: return {};
    case Fate::Drawn: break;
    }
    CFaceRng rng(seed);
    QImage img(sizeOf(100, 220, rng), QImage::Format_RGB32);
    background(img, rng);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFigure(p, QRectF(img.width() * 0.08, img.height() * 0.03, img.width() * 0.84, img.height() * 0.95), a, rng);
    p.end();
    return jpeg(std::move(img), "pedestrian");
}

// The crop of a vehicle with its riders. What the figure is called in the JPEG comes from the
// drawing itself and not from the type, so a stray type is tagged as the bicycle it shows.
QByteArray NonMotorPicture(int type, const QList<PersonAttr>& riders, quint64 seed)
{
    switch (fateOf(seed)) {
    case Fate::Empty: return {};
    case Fate::Drawn: break;
    }
    CFaceRng rng(seed);
    // About as wide as high: the rider on the vehicle, as a camera cuts it out.
    QImage img(sizeOf(180, 170, rng), QImage::Format_RGB32);
    background(img, rng);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* drawn = drawNonMotor(p, QRectF(img.width() * 0.04, img.height() * 0.04, img.width() * 0.92,
                                               img.height() * 0.92), type, riders, rng);
    p.end();
    return jpeg(std::move(img), drawn);
}

QByteArray VehiclePicture(int vehicleType, int vehicleColor, const QString& plate, int plateColor, quint64 seed)
{
    switch (fateOf(seed)) {
    case Fate::Empty: return {};
    case Fate::Drawn: break;
    }
    CFaceRng rng(seed);
    // Taller than wide, as a camera cuts out a vehicle seen from the front
    // (the cards show it at 100 x 160).
    QImage img(sizeOf(170, 230, rng, 1.1), QImage::Format_RGB32);
    img.fill(QColor(90 + rng.Pick(50), 95 + rng.Pick(50), 100 + rng.Pick(50)));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = img.width(), h = img.height();
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), QColor(80, 80, 85));
    VehiclePictures::DrawCar(p, VehiclePictures::BodyRect(QRectF(w * 0.08, h * 0.22, w * 0.84, h * 0.7), vehicleType),
                             qBound(0, vehicleColor, kVehicleColors - 1), vehicleType, plate, plateColor);
    p.end();
    return jpeg(std::move(img), VehiclePictures::BodyName(vehicleType));
}

// The plate close up, empty without a plate number whatever the seed is. It carries no figure name
// in its JPEG.
QByteArray PlatePicture(const QString& plate, int plateColor, quint64 seed)
{
    if (plate.isEmpty())
        return {};
    switch (fateOf(seed)) {
    case Fate::Empty: return {};
    case Fate::Drawn: break;
    }
    CFaceRng rng(seed);
    QImage img(sizeOf(140, 40, rng), QImage::Format_RGB32);
    img.fill(QColor(70 + rng.Pick(40), 70 + rng.Pick(40), 70 + rng.Pick(40)));
    QPainter p(&img);
    VehiclePictures::DrawPlate(p, QRectF(3, 3, img.width() - 6, img.height() - 6), plate, plateColor);
    p.end();
    return jpeg(img);
}

// Draws the whole street for a batch from its seed alone, so the picture need not be stored. The
// objects are those Make() gives for the same seed; a change to the draws there changes this
// picture too.
QByteArray Scene(quint64 seed)
{
    const Batch b = Make(seed, false);
    // A separate stream for positions and tones, so that the layout here can change without
    // changing the batch.
    CFaceRng rng(CFaceRng::Mix(seed ^ 0xa11ce));
    QImage img(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A street: sky and buildings, pavement, road with its lane marks.
    p.fillRect(QRect(0, 0, kSceneWidth, 260), QColor(150, 175, 200));
    // The step is drawn anew after each building, 120 to 179 for a width of 100, so gaps of 20 to
    // 79 remain between them.
    for (int x = 0; x < kSceneWidth; x += 120 + rng.Pick(60)) {
        const int h = 80 + rng.Pick(150);
        p.fillRect(QRect(x, 260 - h, 100, h), QColor::fromHsv(rng.Pick(360), 30, 130 + rng.Pick(60)));
    }
    p.fillRect(QRect(0, 260, kSceneWidth, 140), QColor(175, 170, 160));
    p.fillRect(QRect(0, 400, kSceneWidth, 320), QColor(80, 82, 86));
    p.setPen(QPen(QColor(230, 230, 230), 6, Qt::DashLine));
    p.drawLine(0, 560, kSceneWidth, 560);
    // Every object of the batch with a box round it.
    auto box = [&](const QRectF& r, const QColor& c) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 3));
        p.drawRect(r);
    };
    // Fixed steps leave room for the most objects Make() draws: three persons at 40, 160 and 280,
    // two non-motor vehicles at 560 and 790, two vehicles at 80 and 500. Raising a count there
    // needs a look at these steps.
    double x = 40;
    for (int i = 0; i < b.data.persons.size(); ++i) {
        const CStructPersonInfo& ps = b.data.persons.at(i);
        const PersonAttr a{ps.gender, ps.ageGroup, ps.sleeve, ps.upperColor, ps.trousers,
                           ps.lowerColor, ps.hat, ps.shoes, ps.hair, ps.bag};
        const QRectF r(x, 200 + rng.Pick(60), 70, 160);
        drawFigure(p, r, a, rng);
        box(r.adjusted(-4, -4, 4, 4), QColor(60, 220, 60));
        // Sized for the head drawFigure() paints into this 70 x 160 rectangle: about 22 x 26,
        // starting 3 below the top. A change of the head's share there has to be followed here.
        if (b.faceOfPerson[size_t(i)] >= 0)
            box(QRectF(r.center().x() - 14, r.top() - 2, 28, 32), QColor(250, 220, 40));
        x += 120;
    }
    // Faces whose persons are not made out: close to the camera.
    for (int i = 0; i < b.data.faces.size(); ++i) {
        bool linked = false;
        for (int f : b.faceOfPerson)
            linked = linked || f == i;
        if (linked)
            continue;
        const CStructFaceInfo& f = b.data.faces.at(i);
        const QRectF r(kSceneWidth - 140.0 - i * 10, 40, 90, 110);
        // There is no person to take the hair from, so gender decides, as in FacePicture().
        drawHead(p, r, f.gender == 2 ? 1 : 2, f.glasses, skin(rng), QColor(35, 28, 22));
        box(r.adjusted(-6, -6, 6, 6), QColor(250, 220, 40));
    }
    x = 560;
    for (const CStructNonMotorVehicleInfo& v : b.data.nonMotorVehicles) {
        const QRectF r(x, 300 + rng.Pick(40), 190, 140);
        drawNonMotor(p, r, v.nonMotorType, v.riders, rng);
        box(r.adjusted(-4, -4, 4, 4), QColor(60, 160, 250));
        x += 230;
    }
    x = 80;
    for (int i = 0; i < b.data.vehicles.size(); ++i) {
        const CStructVehicleInfo& v = b.data.vehicles.at(i);
        // The top lies at 450 to 489 and the height is 220, so the box ends at 709 at most, within
        // the road painted down to 720. Vehicles come last and so cover what stands behind them.
        const QRectF r(x, 450 + rng.Pick(40), 300, 220);
        VehiclePictures::DrawCar(p, VehiclePictures::BodyRect(r.adjusted(10, 10, -10, -10), v.vehicleType),
                                 qBound(0, v.vehicleColor, kVehicleColors - 1), v.vehicleType, v.plateNo, v.plateColor);
        box(r.adjusted(-4, -4, 4, 4), QColor(250, 90, 60));
        x += 420;
    }
    p.end();
    return jpeg(img);
}

} // namespace MixedGen
