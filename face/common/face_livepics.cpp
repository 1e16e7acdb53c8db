#include "face_livepics.h"

#include "svc/core/picturegate.h"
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

namespace {

// A reader over a picture's bytes whose header names a format and a size
// within the picture gate's limit: nothing is decoded before that is known.
struct CheckedReader
{
    explicit CheckedReader(const QByteArray& data)
    {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        size = reader.size();
        bOk = !reader.format().isEmpty() && CPictureGate::Within(size);
    }

    QBuffer buffer;
    QImageReader reader;
    QSize size;
    bool bOk = false;
};

} // namespace

QImage DecodeCutOut(const CPicFile& scene, const CFaceRecordLogInfo& record)
{
    CheckedReader in(scene.baData);
    if (!in.bOk)
        return QImage();
    const QRect rect = FaceRect(record, in.size.width(), in.size.height()).intersected(QRect(QPoint(0, 0), in.size));
    if (rect.isEmpty())
        return QImage();
    in.reader.setClipRect(rect);
    QImage face = in.reader.read();
    // A reader that ignores the clip hands the whole picture.
    if (face.size() == in.size && in.size != rect.size())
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
    CheckedReader in(pic.baData);
    if (!in.bOk)
        return QImage();
    if (size.isValid())
        in.reader.setScaledSize(size);
    return in.reader.read();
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
