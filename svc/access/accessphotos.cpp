// Demo photos of the access-control store: registered portraits, generated
// once when the site is seeded, and door-camera frames made from a record id
// when a page is read.

#include "accessstore.h"

#include <QBuffer>
#include <QCache>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>

namespace {

QString initialsOf(const QString& name)
{
    QString out;
    const QStringList words = name.split(QRegExp(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    for (const QString& w : words) {
        if (out.size() < 2)
            out += w.at(0).toUpper();
    }
    return out.isEmpty() ? QStringLiteral("?") : out;
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// Text needs the fonts of a GUI application; without one the picture has none.
bool canDrawText()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The portrait of Portrait, drawn afresh (text: with the initials).
QByteArray draw(const QString& name, qint64 deptId, bool text)
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int((deptId * 67) % 360), 90, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 80, 95));
    p.drawEllipse(QRect(38, 22, 44, 52));
    p.drawRoundedRect(QRect(18, 82, 84, 90), 36, 36);
    if (text) {
        QFont font;
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 96, 120, 40), Qt::AlignCenter, initialsOf(name));
    }
    p.end();
    return jpeg(image);
}

} // namespace

namespace AcsPhotos {

QByteArray Portrait(const QString& name, qint64 deptId)
{
    // Every seeding of the site draws the same people: the latest portraits
    // are kept, by what they are drawn from (the font included).
    static QMutex mutex;
    static QCache<QString, QByteArray> kept(4 * 1024 * 1024);
    const bool text = canDrawText();
    const QString key = QStringLiteral("%1|%2|%3").arg(deptId).arg(text ? QFont().key() : QString(), name);
    {
        QMutexLocker lock(&mutex);
        if (const QByteArray* found = kept.object(key))
            return *found;
    }
    const QByteArray bytes = draw(name, deptId, text);
    QMutexLocker lock(&mutex);
    kept.insert(key, new QByteArray(bytes), qMax(1, int(bytes.size())));
    return bytes;
}

QByteArray Captured(qint64 recordId, const QString& name, const QString& door, N_TIME_T time)
{
    QImage image(160, 120, QImage::Format_RGB32);
    const int shade = 70 + int(recordId % 40);
    image.fill(QColor(shade, shade + 8, shade + 16));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    const int x = 50 + int(recordId % 30);
    p.drawEllipse(QRect(x, 26, 30, 36));
    p.drawRoundedRect(QRect(x - 14, 66, 58, 70), 24, 24);
    if (canDrawText()) {
        QFont font;
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(4, 2, 152, 14), Qt::AlignLeft, door);
        p.drawText(QRect(4, 104, 152, 14), Qt::AlignLeft,
                   QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(x - 10, 72, 50, 24), Qt::AlignCenter, name.isEmpty() ? QStringLiteral("?") : initialsOf(name));
    }
    p.end();
    return jpeg(image);
}

} // namespace AcsPhotos
