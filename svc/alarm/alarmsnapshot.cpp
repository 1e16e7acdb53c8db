/*
 * Draws the picture that belongs to an alarm and encodes it as JPEG. Jpeg calls Draw, which leaves
 * intrusion and line crossing alarms to drawBehaviour and gives other types a plain frame on a
 * coloured ground; both ways end with the alarm's data set as text. The variations of a scene come
 * from one Dice seeded with the alarm and pos, so the same input gives the same scene. The order
 * of the Pick calls matters: adding or moving one changes everything drawn from later picks.
 */
#include "alarmsnapshot.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPen>

namespace {

// A small deterministic generator for the drawings.
struct Dice
{
    quint64 state;
    // Gives 0 to n - 1; n is the divisor and must be above 0. The upper 31 bits of the state are
    // used because the low bits of a multiply-and-add generator repeat in short cycles. The
    // unsigned state may wrap freely.
    int Pick(int n)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((state >> 33) % quint64(n));
    }
};

// A person walking, feet at foot, height h.
void drawPerson(QPainter& p, const QPointF& foot, double h, Dice& dice)
{
    static const QColor shirts[] = {QColor(40, 70, 150), QColor(170, 40, 40), QColor(230, 230, 230),
                                    QColor(40, 120, 60), QColor(200, 150, 40)};
    static const QColor skins[] = {QColor(241, 204, 170), QColor(224, 172, 130), QColor(178, 125, 90)};
    const double w = h * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 35, 45));
    // Legs in a stride.
    QPainterPath legs;
    // y grows downwards, so body parts subtract from the feet. With h 100 the legs reach 48 up,
    // the shirt spans 44 to 82 and the head 81 to 99; the overlaps leave no gaps.
    legs.moveTo(foot.x() - w * 0.45, foot.y());
    legs.lineTo(foot.x() - w * 0.2, foot.y() - h * 0.48);
    legs.lineTo(foot.x() + w * 0.2, foot.y() - h * 0.48);
    legs.lineTo(foot.x() + w * 0.45, foot.y());
    legs.lineTo(foot.x() + w * 0.25, foot.y());
    legs.lineTo(foot.x(), foot.y() - h * 0.3);
    legs.lineTo(foot.x() - w * 0.25, foot.y());
    legs.closeSubpath();
    p.drawPath(legs);
    // The arguments 5 here and 3 below are the lengths of shirts and skins and must change with
    // them, or an index could run past the end.
    p.setBrush(shirts[dice.Pick(5)]);
    p.drawRoundedRect(QRectF(foot.x() - w / 2, foot.y() - h * 0.82, w, h * 0.38), w * 0.2, w * 0.2);
    p.setBrush(skins[dice.Pick(3)]);
    p.drawEllipse(QPointF(foot.x(), foot.y() - h * 0.9), h * 0.08, h * 0.09);
}

// An intrusion or line crossing: the camera's scene (a lit forecourt before
// a building), the rule drawn on it (a zone or a line with its direction)
// and the person crossing it in the detection box.
QImage drawBehaviour(const CAlarmBean& alarm, int pos)
{
    // pos is part of the seed, so the pictures of one alarm differ from each other. qHash gets no
    // seed of its own and therefore does not vary from run to run.
    Dice dice{quint64(alarm.lSourceId) * 1000003ULL ^ quint64(qHash(QByteArray::fromStdString(alarm.strAlarmTime)))
              ^ quint64(pos + 1) * 7919ULL};
    QImage img(640, 360, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool night = dice.Pick(4) == 0;
    // Sky or hall ceiling, the building with windows and a door, the floor.
    p.fillRect(QRect(0, 0, 640, 150), night ? QColor(25, 30, 50) : QColor(150, 175, 200));
    p.fillRect(QRect(0, 40 + dice.Pick(20), 640, 130), night ? QColor(60, 60, 70) : QColor(170, 160, 150));
    p.setPen(Qt::NoPen);
    for (int x = 30 + dice.Pick(30); x < 620; x += 90)
        p.fillRect(QRect(x, 80, 50, 40), night ? QColor(220, 200, 120) : QColor(90, 110, 130));
    p.fillRect(QRect(260 + dice.Pick(80), 110, 70, 80), QColor(70, 55, 45));
    QPolygonF floor;
    floor << QPointF(0, 190) << QPointF(640, 190) << QPointF(640, 360) << QPointF(0, 360);
    p.setBrush(night ? QColor(55, 58, 60) : QColor(128, 128, 122));
    p.drawPolygon(floor);
    p.setPen(QPen(night ? QColor(70, 72, 76) : QColor(110, 110, 105), 2));
    // Floor lines spread towards the viewer: i - 4 runs from -3 to 3, 40 apart at the top and 160
    // at the bottom. For i = 7 the line goes from x 440 to 800 and is clipped at the picture's
    // edge.
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(320 + (i - 4) * 40, 190), QPointF(320 + (i - 4) * 160, 360));
    // The feet lie at y 250 to 329, just above the black strip at 330. The height grows from 80 to
    // about 135 as the person comes nearer.
    const double foot = 250 + dice.Pick(80);
    const double height = 80 + (foot - 250) * 0.7;
    double x = 120 + dice.Pick(400);
    if (alarm.nAlarmType == ALARM_TYPE_INTRUSION) {
        // The guarded zone on the floor; the person has stepped into it.
        const double zx = 140 + dice.Pick(140), zw = 220 + dice.Pick(100);
        QPolygonF zone;
        zone << QPointF(zx + 40, 215) << QPointF(zx + zw - 40, 215) << QPointF(zx + zw, 345) << QPointF(zx, 345);
        p.setPen(QPen(QColor(230, 40, 40), 3));
        p.setBrush(QColor(230, 40, 40, 70));
        p.drawPolygon(zone);
        // Keeps the feet inside the slanted zone even at its narrowest: at y 250 the left edge
        // lies about 29 right of zx, so 30 is just enough, and the right side mirrors this. zw is
        // at least 220, so Pick gets 160 or more.
        x = zx + 30 + dice.Pick(int(zw) - 60);
    } else {
        // The line across the floor with the arrow of the watched direction;
        // the person astride it.
        const double lx0 = 60 + dice.Pick(120), lx1 = 460 + dice.Pick(120);
        const double ly0 = 230 + dice.Pick(90), ly1 = 230 + dice.Pick(90);
        p.setPen(QPen(QColor(250, 220, 30), 4));
        p.drawLine(QPointF(lx0, ly0), QPointF(lx1, ly1));
        const QPointF mid((lx0 + lx1) / 2, (ly0 + ly1) / 2);
        p.drawLine(mid, mid + QPointF(0, -28));
        p.drawLine(mid + QPointF(0, -28), mid + QPointF(-7, -18));
        p.drawLine(mid + QPointF(0, -28), mid + QPointF(7, -18));
        // The person stands 20 to 79 percent along the line and is sized by the line's y there.
        // From (100, 230) to (500, 310) with x 300, onLine is 270 and the height 108. The ends are
        // at least 281 apart, so the division below is defined.
        x = lx0 + (lx1 - lx0) * (0.2 + dice.Pick(60) / 100.0);
        const double onLine = ly0 + (ly1 - ly0) * (x - lx0) / (lx1 - lx0);
        drawPerson(p, QPointF(x, onLine + 6), 80 + (onLine - 230) * 0.7, dice);
        const double h = 80 + (onLine - 230) * 0.7;
        p.setPen(QPen(QColor(230, 40, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x - h * 0.25, onLine + 6 - h * 1.02, h * 0.5, h * 1.06));
        p.fillRect(0, 330, 640, 30, QColor(10, 10, 10));
        p.end();
        return img;
    }
    drawPerson(p, QPointF(x, foot), height, dice);
    p.setPen(QPen(QColor(250, 220, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x - height * 0.25, foot - height * 1.02, height * 0.5, height * 1.06));
    // Drawn last to lie over what reaches below 330: the detection box ends 0.04 of the height
    // under the feet, so at y 334 for feet at 329.
    p.fillRect(0, 330, 640, 30, QColor(10, 10, 10));
    p.end();
    return img;
}

} // namespace

namespace AlarmSnapshot {

QImage Draw(const CAlarmBean& alarm, int pos)
{
    const bool behaviour = alarm.nAlarmType == ALARM_TYPE_INTRUSION || alarm.nAlarmType == ALARM_TYPE_CROSS_LINE;
    QImage img(640, 360, QImage::Format_RGB32);
    // The remainder keeps the red part between 30 and 170, and below it keeps the frame in the
    // picture: at pos 7 it spans x 480 to 640.
    img.fill(QColor(30 + 20 * (pos % 8), 45, 60));
    if (behaviour) {
        img = drawBehaviour(alarm, pos);
    } else {
        // The painter lives only in this block, so it has finished with img before the text is
        // set.
        QPainter p(&img);
        p.setPen(QPen(QColor(200, 60, 60), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(200 + 40 * (pos % 8), 120, 160, 140);
        p.fillRect(0, 330, 640, 30, QColor(10, 10, 10));
    }
    // Set after the drawing, because drawBehaviour returns a new image that would replace one
    // already carrying the text. Pictures are numbered from 1 here: pos 0 is written as #1.
    img.setText(QStringLiteral("Description"), QStringLiteral("%1 %2 %3 #%4")
                                                   .arg(QString::fromStdString(alarm.strSource),
                                                        QString::fromStdString(alarm.strAlarmTime))
                                                   .arg(alarm.nAlarmType)
                                                   .arg(pos + 1));
    return img;
}

QByteArray Jpeg(const CAlarmBean& alarm, int pos)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may have written some bytes already, so a fresh empty array is returned
    // instead of the buffer.
    if (!Draw(alarm, pos).save(&buffer, "JPG", 85))
        return QByteArray();
    return bytes;
}

} // namespace AlarmSnapshot
