/*
 * Draws artificial portraits from two seeds and marks the JPEG with them. Render looks in its
 * cache and otherwise calls Draw, which fixes the face from the identity, then renders it with
 * changing pose and light until the detector finds a face. The seeds go into a JPEG comment, with
 * a seal over the picture bytes when a face was found. ReadComment and Sealed go the other way,
 * from bytes to seeds and to a check of the seal. Results depend on the order of the random draws,
 * so an added or moved draw changes the pictures of existing seeds.
 */
#include "face_portrait.h"

#include "face_detector.h"
#include "face_rng.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QDataStream>
#include <QImage>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace FacePortrait {

namespace {

using Rng = CFaceRng;

const QColor kSkins[] = {{255, 224, 196}, {241, 194, 160}, {224, 172, 130}, {198, 134, 92},
                         {160, 102, 66},  {120, 74, 46},   {250, 210, 180}, {233, 185, 148}};
const QColor kHair[] = {{30, 24, 20},  {60, 40, 28},   {96, 62, 36},  {140, 96, 54},
                        {196, 160, 98}, {120, 40, 20}, {20, 20, 24},  {80, 60, 50}};
const QColor kIris[] = {{70, 45, 25}, {40, 30, 20}, {60, 100, 150}, {70, 120, 80}, {110, 90, 60}};
const QColor kCollar[] = {{40, 60, 110}, {160, 30, 40}, {30, 30, 34}, {220, 220, 225},
                          {60, 110, 70}, {120, 90, 150}, {200, 150, 60}, {90, 90, 100}};

// The face a seed fixes.
struct Face
{
    bool male = true;
    QColor skin, hair, iris, collar;
    double headW = 0, headH = 0, jaw = 0;
    int hairStyle = 0;          // 0 short, 1 side part, 2 long, 3 bun, 4 bald, 5 curly
    double eyeGap = 0, eyeSize = 0, browTilt = 0, browThick = 0;
    double noseLen = 0, noseW = 0, mouthW = 0, lips = 0, earSize = 0;
    bool glasses = false;
    int beard = 0;              // 0 none, 1 moustache, 2 beard
};

// The features are drawn from one generator in sequence. A given gender skips the first draw, so
// the same identity with gender 0 and with gender 1 can differ in all its features.
Face faceOf(quint64 identity, int gender)
{
    Rng r(identity ^ 0x666163652d736565ull);
    Face f;
    f.male = gender == 1 ? true : gender == 2 ? false : r.Chance(0.5);
    // The numbers given to Pick are the lengths of the colour tables; they must change together,
    // or the index runs past the end or misses the new colours.
    f.skin = kSkins[r.Pick(8)];
    f.hair = kHair[r.Pick(8)];
    // About one face in seven gets grey hair instead. The blue part is at most 215 + 4 = 219,
    // still a valid level.
    if (r.Chance(0.15)) {
        const int g = static_cast<int>(r.Range(150, 215));
        f.hair = QColor(g, g, g + 4);
    }
    f.iris = kIris[r.Pick(5)];
    f.collar = kCollar[r.Pick(8)];
    f.headW = r.Range(0.80, 0.98) * (f.male ? 1.0 : 0.94);
    f.headH = r.Range(0.92, 1.08);
    f.jaw = r.Range(0.55, 0.85) + (f.male ? 0.08 : 0.0);
    // Of the men 12 % are bald, 20 % of the others (17.6 %) curly, and the rest split between
    // short and side part. Of the women 20 % get a bun, 16 % curls and 64 % long hair.
    f.hairStyle = f.male ? (r.Chance(0.12) ? 4 : (r.Chance(0.2) ? 5 : r.Pick(2)))
                         : (r.Chance(0.2) ? 3 : (r.Chance(0.2) ? 5 : 2));
    f.eyeGap = r.Range(0.30, 0.40);
    f.eyeSize = r.Range(0.85, 1.15);
    f.browTilt = r.Range(-6, 8);
    f.browThick = r.Range(3, 7) * (f.male ? 1.2 : 0.8);
    f.noseLen = r.Range(0.85, 1.2);
    f.noseW = r.Range(0.8, 1.25);
    f.mouthW = r.Range(0.8, 1.2);
    f.lips = r.Range(0.6, 1.3);
    f.earSize = r.Range(0.85, 1.15);
    f.glasses = r.Chance(0.25);
    // Drawn last, so the draws skipped for women and beardless men shift no other feature.
    f.beard = f.male && r.Chance(0.3) ? 1 + r.Pick(2) : 0;
    return f;
}

// Scales each channel and clamps it: (255, 224, 196) at 0.92 becomes (234, 206, 180). Factors
// above 1 lighten, and a channel that reaches 255 stays there.
QColor shade(const QColor& c, double k)
{
    return QColor(qBound(0, int(c.red() * k), 255), qBound(0, int(c.green() * k), 255),
                  qBound(0, int(c.blue() * k), 255));
}

// Paints from back to front, each shape covering part of the earlier ones, so the order of the
// blocks is part of the picture. It makes no random draws; position, tilt and size come from the
// transform the caller has set.
void drawFace(QPainter& p, const Face& f)
{
    // Head centred at (0, 0) in a 200-unit frame; the body below.
    const double hw = 70 * f.headW, hh = 92 * f.headH;
    p.setPen(Qt::NoPen);
    // Shoulders and collar.
    QPainterPath body;
    body.moveTo(-150, 260);
    body.cubicTo(-140, 150, -80, 120, 0, 118);
    body.cubicTo(80, 120, 140, 150, 150, 260);
    body.closeSubpath();
    p.setBrush(f.collar);
    p.drawPath(body);
    p.setBrush(shade(f.skin, 0.92));
    p.drawRect(QRectF(-22, 60, 44, 70));
    QPainterPath vneck;
    vneck.moveTo(-30, 118);
    vneck.lineTo(0, 160);
    vneck.lineTo(30, 118);
    vneck.closeSubpath();
    p.drawPath(vneck);
    // Long hair behind the head.
    if (f.hairStyle == 2) {
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(-hw - 14, -hh + 10, 2 * hw + 28, hh * 1.9), 50, 50);
    }
    // Ears.
    p.setBrush(shade(f.skin, 0.95));
    p.drawEllipse(QPointF(-hw + 2, 0), 12 * f.earSize, 22 * f.earSize);
    p.drawEllipse(QPointF(hw - 2, 0), 12 * f.earSize, 22 * f.earSize);
    // Head: an oval with the jaw narrowing below.
    QPainterPath head;
    head.moveTo(0, -hh);
    head.cubicTo(hw * 1.1, -hh, hw, hh * 0.2, hw * f.jaw, hh * 0.75);
    head.quadTo(0, hh * 1.08, -hw * f.jaw, hh * 0.75);
    head.cubicTo(-hw, hh * 0.2, -hw * 1.1, -hh, 0, -hh);
    p.setBrush(f.skin);
    p.drawPath(head);
    // Beard.
    if (f.beard == 2) {
        QPainterPath b;
        // A crescent: the outer edge follows the jaw down to 1.05 hh, the inner one returns at
        // about 0.72 hh, which leaves the cheeks and nose bare.
        b.moveTo(-hw * 0.92, hh * 0.1);
        b.quadTo(-hw * 0.8, hh * 0.95, 0, hh * 1.05);
        b.quadTo(hw * 0.8, hh * 0.95, hw * 0.92, hh * 0.1);
        b.quadTo(hw * 0.5, hh * 0.75, 0, hh * 0.72);
        b.quadTo(-hw * 0.5, hh * 0.75, -hw * 0.92, hh * 0.1);
        p.setBrush(shade(f.hair, 1.05));
        p.drawPath(b);
    }
    // Hair on top.
    p.setBrush(f.hair);
    if (f.hairStyle != 4) {
        QPainterPath top;
        top.moveTo(-hw * 1.02, -hh * 0.05);
        top.cubicTo(-hw * 1.15, -hh * 1.25, hw * 1.15, -hh * 1.25, hw * 1.02, -hh * 0.05);
        // Up is negative, so the smaller factor of the side part brings the hair lower on the
        // forehead.
        const double fringe = f.hairStyle == 1 ? 0.45 : 0.55;
        top.quadTo(hw * 0.9, -hh * fringe, hw * 0.2, -hh * (fringe + 0.1));
        top.quadTo(-hw * 0.6, -hh * (fringe - 0.05), -hw * 1.02, -hh * 0.05);
        p.drawPath(top);
        if (f.hairStyle == 3)
            p.drawEllipse(QPointF(0, -hh * 1.05), hw * 0.4, hh * 0.25);
        if (f.hairStyle == 5) {
            // Nine curls from -hw to +hw in steps of a quarter hw, every second one 8 units lower.
            for (int i = 0; i < 9; ++i)
                p.drawEllipse(QPointF(-hw + i * hw / 4, -hh * 0.8 + (i % 2) * 8), 18, 16);
        }
    } else {
        p.drawEllipse(QPointF(-hw * 0.9, -hh * 0.3), 5, 14);
        p.drawEllipse(QPointF(hw * 0.9, -hh * 0.3), 5, 14);
    }
    // Eyes, in the shadow of their sockets (as in a photograph, the eyes
    // are the darkest band of a face: face detectors look for it).
    const double ex = hw * f.eyeGap * 2.2, ey = -hh * 0.08;
    // Both sockets are painted before either eye. On the narrowest face the eyes are about 42
    // units apart, while a large socket reaches 30 and a large eye 15, so a socket painted later
    // would cover the edge of the other eye.
    for (int side : {-1, 1}) {
        const QPointF c(side * ex / 2 * 1.2, ey);
        QRadialGradient socket(c + QPointF(0, -3), 26 * f.eyeSize);
        socket.setColorAt(0, shade(f.skin, 0.4));
        socket.setColorAt(0.6, shade(f.skin, 0.55));
        socket.setColorAt(1, f.skin);
        p.setBrush(socket);
        p.drawEllipse(c + QPointF(0, -3), 26 * f.eyeSize, 17 * f.eyeSize);
    }
    for (int side : {-1, 1}) {
        // The offset ex / 2 * 1.2 is repeated for the sockets and the lenses of the glasses;
        // change all of them together or the lenses leave the eyes.
        const QPointF c(side * ex / 2 * 1.2, ey);
        p.setBrush(QColor(220, 214, 206));
        p.drawEllipse(c, 13 * f.eyeSize, 7 * f.eyeSize);
        p.setBrush(shade(f.iris, 0.7));
        p.drawEllipse(c, 7 * f.eyeSize, 7 * f.eyeSize);
        p.setBrush(QColor(15, 10, 10));
        p.drawEllipse(c, 2.6 * f.eyeSize, 2.6 * f.eyeSize);
        // Brows.
        p.save();
        // The move and tilt are undone by restore below; otherwise the second eye and all that
        // follows would be drawn shifted and turned.
        p.translate(c + QPointF(0, -16 * f.eyeSize));
        // Multiplying by side mirrors the tilt: a positive browTilt lowers the outer end of both
        // brows.
        p.rotate(side * f.browTilt);
        // Brows darker than the skin whatever the hair.
        p.setBrush(shade(f.hair.lightness() > 90 ? QColor(70, 52, 40) : f.hair, 0.7));
        p.drawRoundedRect(QRectF(-17, -f.browThick / 2 - 1, 34, f.browThick + 2), 3, 3);
        p.restore();
    }
    // Glasses.
    if (f.glasses) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 30, 30), 3));
        const QRectF l(-ex / 2 * 1.2 - 20, ey - 14, 40, 28), rr(ex / 2 * 1.2 - 20, ey - 14, 40, 28);
        p.drawRoundedRect(l, 8, 8);
        p.drawRoundedRect(rr, 8, 8);
        p.drawLine(QPointF(l.right(), ey - 2), QPointF(rr.left(), ey - 2));
        p.drawLine(QPointF(l.left(), ey - 4), QPointF(-hw + 4, ey - 8));
        p.drawLine(QPointF(rr.right(), ey - 4), QPointF(hw - 4, ey - 8));
        // The pen goes off again, or the nose and mouth would get the outline of the frame.
        p.setPen(Qt::NoPen);
    }
    // Nose.
    QPainterPath nose;
    const double nl = 30 * f.noseLen, nw = 9 * f.noseW;
    nose.moveTo(-2, ey + 6);
    nose.quadTo(-nw * 0.4, ey + nl * 0.7, -nw, ey + nl);
    nose.quadTo(0, ey + nl + 8, nw, ey + nl);
    nose.quadTo(nw * 0.4, ey + nl * 0.7, 2, ey + 6);
    p.setBrush(shade(f.skin, 0.86));
    p.drawPath(nose);
    // The shadow under the nose.
    p.setBrush(shade(f.skin, 0.6));
    p.drawEllipse(QPointF(0, ey + nl + 2), nw * 1.1, 4);
    // Moustache.
    const double my = ey + nl + 20;
    if (f.beard >= 1) {
        p.setBrush(shade(f.hair, 1.0));
        p.drawRoundedRect(QRectF(-24 * f.mouthW, my - 11, 48 * f.mouthW, 8), 4, 4);
    }
    // Mouth.
    QPainterPath mouth;
    const double mw = 22 * f.mouthW;
    mouth.moveTo(-mw, my);
    mouth.quadTo(0, my - 6 * f.lips, mw, my);
    mouth.quadTo(0, my + 12 * f.lips, -mw, my);
    p.setBrush(f.male ? QColor(120, 55, 52) : QColor(150, 40, 55));
    p.drawPath(mouth);
}

// Box blur of radius 1 (passes times).
void blur(QImage& img, int passes)
{
    for (int n = 0; n < passes; ++n) {
        // The sums must read unblurred neighbours, and img is overwritten row by row, so each pass
        // reads from a copy.
        QImage src = img.copy();
        // The outermost rows and columns keep their values, as their 3 x 3 neighbourhood would
        // reach outside the image.
        for (int y = 1; y < img.height() - 1; ++y) {
            QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y));
            const QRgb* a = reinterpret_cast<const QRgb*>(src.constScanLine(y - 1));
            const QRgb* b = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            const QRgb* c = reinterpret_cast<const QRgb*>(src.constScanLine(y + 1));
            for (int x = 1; x < img.width() - 1; ++x) {
                int r = 0, g = 0, bl = 0;
                for (const QRgb* row : {a, b, c}) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        r += qRed(row[x + dx]);
                        g += qGreen(row[x + dx]);
                        bl += qBlue(row[x + dx]);
                    }
                }
                out[x] = qRgb(r / 9, g / 9, bl / 9);
            }
        }
    }
}

} // namespace

QByteArray CommentText(quint64 identity, quint64 rendering)
{
    // Seeds 7 and 9 give wcface:v1;id=7;r=9. ReadComment parses this form and sealOf hashes it, so
    // a changed format makes existing seals fail.
    return QByteArray("wcface:v1;id=") + QByteArray::number(identity) + ";r=" + QByteArray::number(rendering);
}

namespace {

// Covers the seeds as well as the picture: the same bytes under other seeds get another seal. The
// bytes are those of the JPEG without its comment segment.
QByteArray sealOf(quint64 identity, quint64 rendering, const QByteArray& bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("wcface-seal:v1;");
    hash.addData(CommentText(identity, rendering));
    hash.addData(bytes);
    // Twelve bytes of the digest, written as 24 hex digits.
    return hash.result().left(12).toHex();
}

} // namespace

bool Sealed(const QByteArray& jpeg)
{
    const auto byte = [&](int i) { return static_cast<uchar>(jpeg.at(i)); };
    // The comment must follow the start marker directly, where WithComment puts it; one further
    // back isn't looked at here.
    if (jpeg.size() < 6 || byte(0) != 0xff || byte(1) != 0xd8 || byte(2) != 0xff || byte(3) != 0xfe)
        return false;
    // High byte first, and the length counts its own two bytes: a text of 60 bytes has length 62,
    // starts at 6 and ends at 4 + 62 = 66.
    const int len = (byte(4) << 8) | byte(5);
    if (len < 2 || 4 + len > jpeg.size())
        return false;
    const QByteArray text = jpeg.mid(6, len - 2);
    const int at = text.indexOf(";s=");
    if (!text.startsWith("wcface:v1;") || at < 0)
        return false;
    quint64 identity = 0, rendering = 0;
    if (!ReadComment(jpeg, identity, rendering))
        return false;
    // Cutting the segment out restores the bytes Draw sealed. The whole rest of the text after ;s=
    // is compared, so the seal has to stay the last field.
    return text.mid(at + 3) == sealOf(identity, rendering, jpeg.left(2) + jpeg.mid(4 + len));
}

QByteArray WithComment(const QByteArray& jpeg, const QByteArray& comment)
{
    // Such input comes back unchanged. The length field has 16 bits and includes itself, so the
    // limit of 65000 keeps the text within what a segment can hold.
    if (jpeg.size() < 2 || comment.size() > 65000)
        return jpeg;
    QByteArray segment;
    segment.append(char(0xff)).append(char(0xfe));
    const int len = comment.size() + 2;
    segment.append(char((len >> 8) & 0xff)).append(char(len & 0xff));
    segment.append(comment);
    QByteArray out = jpeg.left(2);
    out.append(segment);
    out.append(jpeg.mid(2));
    return out;
}

// Walks the segments from the front until a comment gives both seeds. Both outputs are 0 whenever
// it returns false for want of such a comment.
bool ReadComment(const QByteArray& jpeg, quint64& identity, quint64& rendering)
{
    identity = rendering = 0;
    const auto byte = [&](int i) { return static_cast<uchar>(jpeg.at(i)); };
    if (jpeg.size() < 4 || byte(0) != 0xff || byte(1) != 0xd8)
        return false;
    int pos = 2;
    while (pos + 4 <= jpeg.size()) {
        if (byte(pos) != 0xff)
            return false;
        const uchar marker = byte(pos + 1);
        if (marker == 0xda || marker == 0xd9)   // image data or end: no more headers
            return false;
        const int len = (byte(pos + 2) << 8) | byte(pos + 3);
        // Checked before the text is cut out, so a damaged length ends the search and can't lead
        // past the data or stall the loop.
        if (len < 2 || pos + 2 + len > jpeg.size())
            return false;
        if (marker == 0xfe) {
            const QByteArray text = jpeg.mid(pos + 4, len - 2);
            if (text.startsWith("wcface:v1;")) {
                bool okId = false, okR = false;
                // Unknown fields are passed over, so a sealed comment reads the same as one
                // without a seal.
                for (const QByteArray& part : text.mid(10).split(';')) {
                    if (part.startsWith("id="))
                        identity = part.mid(3).toULongLong(&okId);
                    else if (part.startsWith("r="))
                        rendering = part.mid(2).toULongLong(&okR);
                }
                if (okId && okR)
                    return true;
                // One seed without the other counts for nothing; the search goes on with the next
                // segment.
                identity = rendering = 0;
            }
        }
        // The length leaves out the two marker bytes: from position 2 a length of 62 leads to 66.
        pos += 2 + len;
    }
    return false;
}

namespace {

// Tries at a portrait the face detector finds; then the tries of a face
// drawn with middle proportions, more of them each time.
constexpr int kAttempts = 14;
constexpr int kPlainAttempts = 6;

// The face with its proportions moved by part (0 to 1) towards the middle
// of their ranges.
Face towardsMiddle(const Face& f, double part)
{
    // Part 0 keeps the value and part 1 gives the middle: a man's headW of 0.98 at part 0.5
    // becomes 0.935. Colours, hair style, glasses and beard aren't touched here.
    const auto mid = [part](double v, double m) { return v + (m - v) * part; };
    Face g = f;
    g.headW = mid(f.headW, 0.89 * (f.male ? 1.0 : 0.94));
    g.headH = mid(f.headH, 1.0);
    g.jaw = mid(f.jaw, 0.7 + (f.male ? 0.08 : 0.0));
    g.eyeGap = mid(f.eyeGap, 0.35);
    g.eyeSize = mid(f.eyeSize, 1.0);
    g.browTilt = mid(f.browTilt, 1.0);
    g.browThick = mid(f.browThick, 5.0 * (f.male ? 1.2 : 0.8));
    g.noseLen = mid(f.noseLen, 1.0);
    g.noseW = mid(f.noseW, 1.0);
    g.mouthW = mid(f.mouthW, 1.0);
    g.lips = mid(f.lips, 1.0);
    g.earSize = mid(f.earSize, 1.0);
    return g;
}

// One try at a portrait: its pose, light, background and noise come from
// the rendering seed and the attempt.
QByteArray renderOnce(const Face& f, quint64 identity, quint64 rendering, int attempt)
{
    // The attempt is mixed in so that each try gets its own pose, light and noise, while the same
    // seeds and attempt repeat the same picture.
    Rng r(rendering ^ 0x72656e6465722121ull ^ (identity * 0x2545f4914f6cdd1dull)
          ^ (quint64(attempt) * 0x9e3779b97f4a7c15ull));
    const bool live = rendering & kLiveRendering;
    // The last tries face the camera squarely, sharp.
    const bool square = attempt >= kAttempts - 1;
    // Scales the random pose: a live picture turns up to 8 degrees, a library one up to 4.8, and
    // the square tries not at all.
    const double spread = square ? 0.0 : live ? 1.0 : 0.6;
    const double turn = r.Range(-8, 8) * spread;
    const double scale = 1.0 + r.Range(-0.1, 0.1) * spread;
    const double dx = r.Range(-0.1, 0.1) * spread * kWidth * 0.5;
    const double dy = r.Range(-0.1, 0.1) * spread * kHeight * 0.4;
    const double lightAngle = r.Range(0, 6.283185307179586);
    const double lightStrength = r.Range(0.05, 0.3) * (live ? 1.4 : 1.0);
    const int bgTone = static_cast<int>(r.Range(150, 235));
    const QColor bg = QColor::fromHsv(r.Pick(360), static_cast<int>(r.Range(10, 60)), bgTone);
    // Live pictures are blurred in 60 % of cases, by one or two passes; library pictures in 30 %,
    // by one.
    const int blurPasses = r.Chance(live ? 0.6 : 0.3) && !square ? 1 + (live ? r.Pick(2) : 0) : 0;
    const double noise = r.Range(9, live ? 16 : 13);
    const int quality = 75 + r.Pick(18);

    // Blur and noise below read the rows as 32-bit QRgb, so the format can't change alone. The
    // pixels start undefined; the background fill covers them all.
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    {
        // The block ends the painter before blur and noise write to the pixels directly.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, kHeight);
        g.setColorAt(0, bg.lighter(112));
        g.setColorAt(1, bg.darker(118));
        p.fillRect(img.rect(), g);
        p.translate(kWidth / 2.0 + dx, kHeight * 0.42 + dy);
        p.rotate(turn);
        p.scale(scale * 1.25, scale * 1.25);
        drawFace(p, f);
        // Without this the light would be filled into a turned and shifted rectangle and miss
        // parts of the picture.
        p.resetTransform();
        // Light from one side.
        const QPointF lc(kWidth / 2.0 + std::cos(lightAngle) * kWidth, kHeight / 2.0 + std::sin(lightAngle) * kHeight);
        // The centre lies a full width or height away from the middle, so the near side is veiled
        // with white and the far side with black.
        QRadialGradient light(lc, kWidth * 1.6);
        light.setColorAt(0, QColor(255, 255, 255, int(255 * lightStrength)));
        light.setColorAt(1, QColor(0, 0, 0, int(255 * lightStrength)));
        p.fillRect(img.rect(), light);
    }
    if (blurPasses)
        blur(img, blurPasses);
    // Sensor noise.
    for (int y = 0; y < kHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // One value for all three channels, so the noise changes the brightness and hardly the
            // hue.
            const int n = static_cast<int>((r.Unit() - 0.5) * 2 * noise);
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", quality);
    buffer.close();
    return bytes;
}

} // namespace

// Makes up to 20 tries, 14 with the face as drawn and 6 with plainer proportions, and stops at the
// first one the detector accepts. If none is accepted, the last picture is returned without a
// seal.
QByteArray Draw(quint64 identity, quint64 rendering, int gender)
{
    const Face f = faceOf(identity, gender);
    QByteArray bytes;
    bool found = false;
    // A picture without a detectable face is never a portrait: another pose
    // and light are drawn (the same every time for the same seeds).
    for (int attempt = 0; attempt < kAttempts && !found; ++attempt) {
        // Later tries light the face from the front, then leave the glasses
        // off and show light hair in shadow.
        Face g = f;
        if (attempt >= kAttempts / 2)
            g.skin = shade(f.skin, 1.0 + 0.12 * (attempt - kAttempts / 2 + 1));
        // Attempts 11 to 13. Each try starts from f again, so the changes don't pile up except
        // through these conditions.
        if (attempt >= kAttempts - 3) {
            g.glasses = false;
            if (f.hair.lightness() > 110)
                g.hair = shade(f.hair, 0.55);
        }
        if (attempt == kAttempts - 1) {
            g.hairStyle = 0;
            g.beard = 0;
        }
        bytes = renderOnce(g, identity, rendering, attempt);
        found = FaceDetector::FindsInJpeg(bytes);
    }
    // A face of unusual proportions: drawn plain, nearer to the middle and
    // lit more from the front at each try.
    for (int plain = 1; plain <= kPlainAttempts && !found; ++plain) {
        // Part runs from 1/6 to 1, so the last try has exactly the middle proportions.
        Face g = towardsMiddle(f, double(plain) / kPlainAttempts);
        g.skin = shade(f.skin, 1.0 + 0.15 * plain);
        g.glasses = false;
        g.hairStyle = 0;
        g.beard = 0;
        if (f.hair.lightness() > 110)
            g.hair = shade(f.hair, 0.55);
        // Numbers 14 to 19 continue the first loop's: their random streams differ from the earlier
        // ones, and renderOnce draws them square and sharp.
        bytes = renderOnce(g, identity, rendering, kAttempts - 1 + plain);
        found = FaceDetector::FindsInJpeg(bytes);
    }
    // Sealed when its face was found: the face check need not look again.
    QByteArray comment = CommentText(identity, rendering);
    // The seal is taken over the bytes before the comment goes in, which is what Sealed rebuilds.
    if (found)
        comment += ";s=" + sealOf(identity, rendering, bytes);
    return WithComment(bytes, comment);
}

QByteArray Render(quint64 identity, quint64 rendering, int gender)
{
    // Drawing and finding the face costs tens of milliseconds, and the same
    // seeds come back (every seeding of the demo site draws its members): the
    // latest pictures are kept, up to some 16 MB.
    static QMutex mutex;
    // Costs are counted in kilobytes, so 16 * 1024 stands for 16 MB.
    static QCache<QByteArray, QByteArray> kept(16 * 1024);
    QByteArray key;
    // The gender belongs in the key because it changes the face drawn for the same seeds.
    QDataStream(&key, QIODevice::WriteOnly) << identity << rendering << qint32(gender);
    {
        QMutexLocker lock(&mutex);
        // Copied out while the lock is held, since another thread's insert may delete the cached
        // entry.
        if (const QByteArray* found = kept.object(key))
            return *found;
    }
    // Drawn without the lock, so other threads aren't held up. Two of them may draw the same
    // portrait; the bytes are equal and the later insert replaces the earlier.
    const QByteArray bytes = Draw(identity, rendering, gender);
    QMutexLocker lock(&mutex);
    // The cache takes ownership of the new array. A picture under 1024 bytes still costs 1, so no
    // entry is free.
    kept.insert(key, new QByteArray(bytes), qMax(1, int(bytes.size() / 1024)));
    return bytes;
}

} // namespace FacePortrait
