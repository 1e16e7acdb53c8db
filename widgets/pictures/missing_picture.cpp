/*
 * Paints in layers: plain grey, the resource picture stretched over it, then a nearly opaque band
 * carrying the text. If the resource cannot be decoded, the grey and the text still appear. Pixmap
 * converts the result and, as it creates a QPixmap, belongs on the GUI thread.
 */
#include "missing_picture.h"
#include "svc/core/picturegate.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace MissingPicture {

const char* const kPerson = ":/pic/status/load_pic_fail_2.png";
const char* const kVehicle = ":/pic/status/vehicle_unidentified_snap.png";

QString Text()
{
    return QCoreApplication::translate("MissingPicture", "No image.");
}

QImage Image(const QSize& size, const char* pszPicture)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const QImage picture = CPictureGate::DecodeFile(QString::fromLatin1(pszPicture), QSize());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xe6, 0xea, 0xee));
    QPainter painter(&image);
    if (!picture.isNull())
        painter.drawImage(image.rect(), picture);
    // A band below the middle, clear of a caption along the foot.
    const int nText = qBound(10, size.height() / 12, 16);
    // Limiting the band to the image height keeps the upper bound of nTop from going negative. For
    // 100 x 123 the text is 10 pixels high and the band 20, starting at y 76.
    const int nBand = qMin(size.height(), nText * 2);
    const int nTop = qBound(0, size.height() * 62 / 100, size.height() - nBand);
    const QRect band(0, nTop, size.width(), nBand);
    painter.fillRect(band, QColor(0xe6, 0xea, 0xee, 220));
    QFont font = painter.font();
    font.setPixelSize(nText);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x3c, 0x46, 0x50));
    // qMax covers images narrower than 4 pixels.
    const QString strText = QFontMetrics(font).elidedText(Text(), Qt::ElideRight, qMax(0, size.width() - 4));
    painter.drawText(band, Qt::AlignCenter, strText);
    return image;
}

QPixmap Pixmap(const QSize& size, const char* pszPicture)
{
    return QPixmap::fromImage(Image(size, pszPicture));
}

} // namespace MissingPicture
