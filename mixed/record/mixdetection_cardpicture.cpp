#include "mixdetection_cardpicture.h"
#include "widgets/pictures/picture_decode.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariant>

namespace MixCardPicture {

QSize FitToFrame(const QSize& szPicture, const QSize& szFrame)
{
    return FitToLabel(szPicture, szFrame, szFrame.width(), szFrame.height());
}

QSize FitToLabel(const QSize& szPicture, const QSize& szLabel, int nWidth, int nHeight)
{
    if (szPicture.width() <= 0 || szPicture.height() <= 0 || szLabel.height() <= 0)
        return QSize();
    const double dPicture = double(szPicture.width()) / szPicture.height();
    const double dLabel = double(szLabel.width()) / szLabel.height();
    if (dPicture > dLabel)
        return QSize(nWidth, int(qint64(szPicture.height()) * nWidth / szPicture.width()));
    return QSize(int(qint64(szPicture.width()) * nHeight / szPicture.height()), nHeight);
}

QPixmap Scaled(const QPixmap& pic, const QSize& sz)
{
    if (pic.isNull() || sz.isEmpty())
        return QPixmap();
    return pic.scaled(sz, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void ShowPlaceholder(QLabel* pLabel, const char* pszPath)
{
    QPixmap pic = FilePixmap(QString::fromLatin1(pszPath));
    pLabel->setScaledContents(true);
    if (!pic.isNull() && pLabel->width() > 0 && pLabel->height() > 0)
        pic = pic.scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    pLabel->setPixmap(pic);
}

} // namespace MixCardPicture

namespace MixValueRows {

void Add(QGridLayout* pGrid, QWidget* pParent, const std::vector<Row>& rows, const char* pszCaptionName)
{
    int nRow = 0;
    for (const Row& row : rows) {
        auto* pCaption = new QLabel(row.strCaption, pParent);
        pCaption->setObjectName(QLatin1String(pszCaptionName));
        auto* pValue = new QLabel(pParent);
        pValue->setProperty("valueName", QLatin1String(row.pszValue));
        pGrid->addWidget(pCaption, nRow, 0);
        pGrid->addWidget(pValue, nRow, 1);
        ++nRow;
    }
}

QLabel* Find(const QWidget* pOwner, const char* pszName)
{
    for (QLabel* pValue : pOwner->findChildren<QLabel*>()) {
        if (pValue->property("valueName").toString() == QLatin1String(pszName))
            return pValue;
    }
    return nullptr;
}

} // namespace MixValueRows
