#include "picture_decode.h"

#include "svc/core/picturegate.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QVariant>

namespace {

const char* const kGeneration = "wcPictureGeneration";

} // namespace

QPixmap FilePixmap(const QString& path)
{
    const QFileInfo info(path);
    const QString key = QStringLiteral("wc_picture_") + info.absoluteFilePath() + QLatin1Char('_')
                        + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('_')
                        + QString::number(info.size());
    QPixmap pix;
    if (!QPixmapCache::find(key, &pix)) {
        pix = QPixmap::fromImage(CPictureGate::DecodeFile(path, QSize()));
        QPixmapCache::insert(key, pix);
    }
    return pix;
}

QIcon FileIcon(const QString& path)
{
    const QPixmap pix = FilePixmap(path);
    return pix.isNull() ? QIcon() : QIcon(pix);
}

bool LoadPicture(QPixmap& pix, const QByteArray& data, const QSize& shown)
{
    pix = data.isEmpty() ? QPixmap() : QPixmap::fromImage(CPictureGate::Decode(data, shown));
    return !pix.isNull();
}

bool DecodePicture(QObject* owner, const QByteArray& data, const QSize& shown, const QSize& limit,
                   const std::function<void(const QPixmap&)>& done)
{
    if (!owner)
        return true;
    const quint64 generation = owner->property(kGeneration).toULongLong() + 1;
    owner->setProperty(kGeneration, generation);
    const QSize size = CPictureGate::HeaderSize(data);
    const bool within = size.isValid() && !size.isEmpty() && size.width() <= limit.width()
                        && size.height() <= limit.height();
    if (!within || (size.width() <= CPictureGate::kThumbnailSide && size.height() <= CPictureGate::kThumbnailSide)) {
        QPixmap pix;
        if (within)
            LoadPicture(pix, data, shown);
        done(pix);
        return true;
    }
    QPointer<QObject> guard(owner);
    QThreadPool::globalInstance()->start(QRunnable::create([guard, generation, data, shown, limit, done]() {
        const QImage image = CPictureGate::Decode(data, shown, limit);
        QObject* target = guard.data();
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target,
            [guard, generation, image, done]() {
                if (guard && guard->property(kGeneration).toULongLong() == generation)
                    done(QPixmap::fromImage(image));
            },
            Qt::QueuedConnection);
    }));
    return false;
}

void ShowPicture(QLabel* label, const QByteArray& data, const QSize& shown, const QSize& limit,
                 const std::function<QPixmap(const QPixmap&)>& fit)
{
    if (!label)
        return;
    const bool bAtOnce = DecodePicture(label, data, shown, limit, [label, fit](const QPixmap& pix) {
        label->setPixmap(fit(pix));
    });
    // Until the picture is ready the label shows nothing of the one before.
    if (!bAtOnce)
        label->clear();
}

void CancelPicture(QObject* owner)
{
    if (owner)
        owner->setProperty(kGeneration, owner->property(kGeneration).toULongLong() + 1);
}
