#include "picture_decode.h"

#include "svc/core/picturegate.h"

#include <QLabel>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QVariant>

namespace {

const char* const kGeneration = "wcPictureGeneration";

} // namespace

bool LoadPicture(QPixmap& pix, const QByteArray& data, const QSize& shown)
{
    pix = data.isEmpty() ? QPixmap() : QPixmap::fromImage(CPictureGate::Decode(data, shown));
    return !pix.isNull();
}

void ShowPicture(QLabel* label, const QByteArray& data, const QSize& shown, const QSize& limit,
                 const std::function<QPixmap(const QPixmap&)>& fit)
{
    if (!label)
        return;
    const quint64 generation = label->property(kGeneration).toULongLong() + 1;
    label->setProperty(kGeneration, generation);
    const QSize size = CPictureGate::HeaderSize(data);
    const bool within = size.isValid() && !size.isEmpty() && size.width() <= limit.width()
                        && size.height() <= limit.height();
    if (!within || (size.width() <= CPictureGate::kThumbnailSide && size.height() <= CPictureGate::kThumbnailSide)) {
        QPixmap pix;
        if (within)
            LoadPicture(pix, data, shown);
        label->setPixmap(fit(pix));
        return;
    }
    // Until the picture is ready the label shows nothing of the one before.
    label->clear();
    QPointer<QLabel> guard(label);
    QThreadPool::globalInstance()->start(QRunnable::create([guard, generation, data, shown, limit, fit]() {
        const QImage image = CPictureGate::Decode(data, shown, limit);
        QLabel* target = guard.data();
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target,
            [guard, generation, image, fit]() {
                if (guard && guard->property(kGeneration).toULongLong() == generation)
                    guard->setPixmap(fit(QPixmap::fromImage(image)));
            },
            Qt::QueuedConnection);
    }));
}

void CancelPicture(QLabel* label)
{
    if (label)
        label->setProperty(kGeneration, label->property(kGeneration).toULongLong() + 1);
}
