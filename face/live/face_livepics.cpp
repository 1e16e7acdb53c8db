#include "face_livepics.h"

#include <QBuffer>
#include <QImageReader>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

namespace FaceLivePics {

QRect FaceRect(const CFaceRecordLogInfo& record, int width, int height)
{
    const quint32 w = quint32(qMax(0, width));
    const quint32 h = quint32(qMax(0, height));
    const QPoint topLeft(int(w * record.nFaceLeft / 10000u), int(h * record.nFaceTop / 10000u));
    const QPoint bottomRight(int(w * record.nFaceRight / 10000u), int(h * record.nFaceBottom / 10000u));
    return QRect(topLeft, bottomRight);
}

QPixmap CutOut(const QPixmap& scene, const CFaceRecordLogInfo& record)
{
    if (scene.isNull())
        return QPixmap();
    return scene.copy(FaceRect(record, scene.width(), scene.height()));
}

QImage CutOut(const QImage& scene, const CFaceRecordLogInfo& record)
{
    if (scene.isNull())
        return QImage();
    return scene.copy(FaceRect(record, scene.width(), scene.height()));
}

void DrawFaceFrame(QPaintDevice* pDevice, const QRect& rect)
{
    QPainter painter(pDevice);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 2));
    painter.drawRect(rect);
    painter.end();
}

QPixmap Decode(const CPicFile& pic)
{
    QPixmap pixmap;
    if (!pic.baData.isEmpty())
        pixmap.loadFromData(pic.baData);
    return pixmap;
}

QPixmap DecodeStretched(const CPicFile& pic, int width, int height)
{
    if (pic.baData.isEmpty())
        return QPixmap();
    QBuffer buffer;
    buffer.setData(pic.baData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setScaledSize(QSize(width, height));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap FailPicture()
{
    return QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
}

QPixmap Stretched(const QPixmap& pixmap, int width, int height)
{
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace FaceLivePics

namespace FaceLivePics {

CPicFile FacePicFile(const CFaceRecordLogInfo& record, const QPixmap& cutOut)
{
    if (!record.oFacePic.baData.isEmpty() || cutOut.isNull())
        return record.oFacePic;
    CPicFile pic;
    pic.strFileName = QStringLiteral("face_%1.jpg").arg(record.lId);
    QBuffer buffer(&pic.baData);
    buffer.open(QIODevice::WriteOnly);
    cutOut.save(&buffer, "JPG", 90);
    return pic;
}

} // namespace FaceLivePics

namespace FaceLivePics {

CPicFile FacePicFile(const CFaceRecordLogInfo& record, const QImage& cutOut)
{
    if (!record.oFacePic.baData.isEmpty() || cutOut.isNull())
        return record.oFacePic;
    CPicFile pic;
    pic.strFileName = QStringLiteral("face_%1.jpg").arg(record.lId);
    QBuffer buffer(&pic.baData);
    buffer.open(QIODevice::WriteOnly);
    cutOut.save(&buffer, "JPG", 90);
    return pic;
}

QImage DecodeImage(const CPicFile& pic)
{
    QImage image;
    if (!pic.baData.isEmpty())
        image.loadFromData(pic.baData);
    return image;
}

QImage DecodeImageStretched(const CPicFile& pic, int width, int height)
{
    if (pic.baData.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(pic.baData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setScaledSize(QSize(width, height));
    return reader.read();
}

QPixmap Placeholder(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void OffGuiThread(QObject* receiver, std::function<std::function<void()>()> work)
{
    QPointer<QObject> guard(receiver);
    // The application waits for the global pool when it goes.
    QThreadPool::globalInstance()->start(QRunnable::create([guard, work = std::move(work)]() {
        std::function<void()> apply = work();
        if (QCoreApplication* pApp = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                pApp, [guard, apply = std::move(apply)]() {
                    if (guard && apply)
                        apply();
                },
                Qt::QueuedConnection);
        }
    }));
}

} // namespace FaceLivePics
