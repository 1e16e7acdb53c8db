// Demo photos of the access-control store: registered portraits, generated
// when a read first needs them, and door-camera frames made from a record id
// when a page is read; both show the person's face, as the face pages draw
// them (FacePortrait).

#include "accessstore.h"

#include "svc/access/access_testseam.h"

#include "svc/face/face_portrait.h"
#include "svc/face/face_rng.h"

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
#include <QThread>

#include <atomic>

namespace {

std::atomic<int> g_portraits{0};
std::atomic<int> g_portraitsOnAppThread{0};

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

// The face of a person of that name: the same for the same name on every
// build (FNV-1a over the text, mixed).
quint64 identityOf(const QString& name)
{
    quint64 h = 1469598103934665603ull;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return CFaceRng::Mix(h) | (quint64(1) << 42);
}

// The person's face drawn into size: a generated portrait, cropped to fill.
QImage faceImage(const QString& name, quint64 rendering, const QSize& size)
{
    QImage face = QImage::fromData(FacePortrait::Render(identityOf(name), rendering, 0), "JPG");
    if (face.isNull()) {
        face = QImage(size, QImage::Format_RGB32);
        face.fill(QColor(120, 125, 135));
        return face;
    }
    return face.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), size))
        .convertToFormat(QImage::Format_RGB32);
}

// The portrait of Portrait, drawn afresh.
QByteArray draw(const QString& name, qint64 deptId)
{
    return jpeg(faceImage(name, quint64(deptId) * 2 + 1, QSize(120, 150)));
}

} // namespace

namespace AcsPhotos {

QByteArray Portrait(const QString& name, qint64 deptId)
{
    ++g_portraits;
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ++g_portraitsOnAppThread;
    // Every seeding of the site draws the same people: the latest portraits
    // are kept.
    static QMutex mutex;
    static QCache<QString, QByteArray> kept(4 * 1024 * 1024);
    const QString key = QStringLiteral("%1|%2").arg(deptId).arg(name);
    {
        QMutexLocker lock(&mutex);
        if (const QByteArray* found = kept.object(key))
            return *found;
    }
    const QByteArray bytes = draw(name, deptId);
    QMutexLocker lock(&mutex);
    kept.insert(key, new QByteArray(bytes), qMax(1, int(bytes.size())));
    return bytes;
}

QByteArray Captured(qint64 recordId, const QString& name, const QString& door, N_TIME_T time)
{
    // The door camera's frame: the person's face as the camera saw it (an
    // unknown person's of the record), the door and the time over it.
    const quint64 rendering = (quint64(recordId) * 2 + 1) | FacePortrait::kLiveRendering;
    QImage image = faceImage(name.isEmpty() ? QStringLiteral("#%1").arg(recordId) : name, rendering, QSize(160, 120));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (canDrawText()) {
        QFont font;
        font.setPixelSize(11);
        p.setFont(font);
        p.fillRect(QRect(0, 0, 160, 16), QColor(0, 0, 0, 120));
        p.fillRect(QRect(0, 102, 160, 18), QColor(0, 0, 0, 120));
        p.setPen(Qt::white);
        p.drawText(QRect(4, 2, 152, 14), Qt::AlignLeft, door);
        p.drawText(QRect(4, 104, 152, 14), Qt::AlignLeft,
                   QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    p.end();
    return jpeg(image);
}

} // namespace AcsPhotos

int svc_test::AcsPortraitsAsked(bool onAppThread)
{
    return onAppThread ? g_portraitsOnAppThread.load() : g_portraits.load();
}
