#include "face_livepics.h"

#include "widgets/pictures/missing_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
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

QImage CutOut(const QImage& scene, const CFaceRecordLogInfo& record)
{
    if (scene.isNull())
        return QImage();
    // Clipped to the picture: a face on the edge never gets a padded border.
    return scene.copy(FaceRect(record, scene.width(), scene.height()).intersected(scene.rect()));
}

QImage DecodeCutOut(const CPicFile& scene, const CFaceRecordLogInfo& record)
{
    if (scene.baData.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(scene.baData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid())
        return CutOut(reader.read(), record);
    const QRect rect = FaceRect(record, size.width(), size.height()).intersected(QRect(QPoint(0, 0), size));
    if (rect.isEmpty())
        return QImage();
    reader.setClipRect(rect);
    QImage face = reader.read();
    // A reader that ignores the clip hands the whole picture.
    if (face.size() == size && size != rect.size())
        face = face.copy(rect);
    return face;
}

void DrawFaceFrame(QPaintDevice* pDevice, const QRect& rect)
{
    QPainter painter(pDevice);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 2));
    painter.drawRect(rect);
    painter.end();
}

QImage DecodeImage(const CPicFile& pic, const QSize& size)
{
    if (pic.baData.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(pic.baData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

QPixmap FailPicture()
{
    return QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
}

QImage FailImage()
{
    return QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
}

QPixmap Stretched(const QPixmap& pixmap, int width, int height)
{
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap Missing(int width, int height)
{
    return MissingPicture::Pixmap(QSize(width, height));
}

QImage MissingImage(int width, int height)
{
    return MissingPicture::Image(QSize(width, height));
}

QPixmap Placeholder(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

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
