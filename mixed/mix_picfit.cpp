/*
 * Decodes picture bytes and fits the result into labels: by a box, by a given height or by the
 * label's own size. The Show functions clear the label, decode, and set either the scaled picture
 * or, when its height is 0, a placeholder.
 */
#include "mixed/mix_picfit.h"

#include "widgets/pictures/picture_decode.h"

#include <QLabel>

namespace MixPicFit {

const char* const kPersonPlaceholder = ":/pic/status/person_unidentified_snap.png";
const char* const kNonMotorPlaceholder = ":/pic/status/nonmotorvehicle_unidentified_snap.png";
const char* const kVehicleSnapPlaceholder = ":/pic/status/vehicle_unidentified_snap.png";
const char* const kVehicleListPlaceholder = ":/pic/status/vehicle_unidentified_list.png";
const char* const kVehicleDetailsPlaceholder = ":/pic/status/vehicle_unidentified_details.png";

// Reports no failure of its own; a pixmap left empty, with height 0, is the sign callers test for.
QPixmap Decode(const QByteArray& baData)
{
    QPixmap pixmap;
    LoadPicture(pixmap, baData);
    return pixmap;
}

QPixmap Placeholder(const char* pszPath)
{
    return FilePixmap(QString::fromLatin1(pszPath));
}

// Compares the picture's shape with the label's to choose which side gets nBox. A 400 by 200
// picture for a 100 by 100 label with nBox 90 compares 2.0 with 1.0, so the width becomes 90 and
// the height 200 * 90 / 400 = 45.
QSize BoxFitSize(const QSize& szPicture, const QSize& szLabel, int nBox)
{
    if (szPicture.width() <= 0 || szPicture.height() <= 0)
        return QSize();
    const double dPicture = double(szPicture.width()) / szPicture.height();
    const double dLabel = szLabel.height() > 0 ? double(szLabel.width()) / szLabel.height() : 0.0;
    if (dPicture > dLabel)
        return QSize(nBox, int(qint64(szPicture.height()) * nBox / szPicture.width()));
    return QSize(int(qint64(szPicture.width()) * nBox / szPicture.height()), nBox);
}

QSize HeightFitSize(const QSize& szPicture, int nHeight)
{
    if (szPicture.height() <= 0)
        return QSize();
    // Widened before the multiplication, so a large picture can't overflow int; the division drops
    // the fraction.
    return QSize(int(qint64(szPicture.width()) * nHeight / szPicture.height()), nHeight);
}

namespace {

void showSmallPlaceholder(QLabel* pLabel, const char* pszPath)
{
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setScaledContents(false);
    pLabel->setPixmap(Placeholder(pszPath).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

void ShowBoxFit(QLabel* pLabel, const QByteArray& baData, int nBox)
{
    pLabel->clear();
    pLabel->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap = Decode(baData);
    // A label of height 0 has no shape to fit to, so it gets the placeholder even if the picture
    // decoded.
    if (pixmap.height() == 0 || pLabel->geometry().height() == 0) {
        showSmallPlaceholder(pLabel, kPersonPlaceholder);
        return;
    }
    pLabel->setScaledContents(false);
    const QSize sz = BoxFitSize(pixmap.size(), pLabel->geometry().size(), nBox);
    pLabel->setPixmap(pixmap.scaled(sz, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void ShowHeightFit(QLabel* pLabel, const QByteArray& baData, int nHeight, const char* pszPlaceholder,
                   bool bStretchPlaceholder)
{
    pLabel->clear();
    const QPixmap pixmap = Decode(baData);
    if (pixmap.height() != 0) {
        // Set anew for each picture, because a stretched placeholder shown earlier leaves scaled
        // contents switched on in the same label.
        pLabel->setAlignment(Qt::AlignCenter);
        pLabel->setScaledContents(false);
        pLabel->setPixmap(
            pixmap.scaled(HeightFitSize(pixmap.size(), nHeight), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return;
    }
    if (!bStretchPlaceholder) {
        showSmallPlaceholder(pLabel, pszPlaceholder);
        return;
    }
    pLabel->setScaledContents(true);
    pLabel->setPixmap(
        Placeholder(pszPlaceholder).scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void ShowPlate(QLabel* pLabel, const QByteArray& baData)
{
    pLabel->clear();
    QPixmap pixmap = Decode(baData);
    if (pixmap.height() == 0)
        pixmap = Placeholder(kVehicleListPlaceholder);
    pLabel->setScaledContents(true);
    pLabel->setPixmap(pixmap.scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    // Brings the label back even if it was hidden before.
    pLabel->show();
}

} // namespace MixPicFit
