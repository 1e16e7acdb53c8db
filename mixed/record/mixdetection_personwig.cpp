/*
 * Builds one card of the record table and fills it from a stored record, with the picture on top
 * and the time and a grid of captioned values below. The constructor creates the labels and gives
 * the value labels one shared object name; SetRecord then reaches them through Value by their
 * separate value names. Filling sets the picture and the texts anew, so a card can take another
 * record.
 */
#include "mixdetection_personwig.h"

#include "mixdetection_cardpicture.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_picfit.h"
#include "mixed/mix_texts.h"
#include "svc/commonutil.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MixDetectionPersonWig::MixDetectionPersonWig(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionPersonWig"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(1, 1, 1, 1);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(QFrame::Raised);
    pOuter->addWidget(pFrame);
    // The picture above the texts: five cards share a row of the table.
    auto* pRow = new QVBoxLayout(pFrame);
    pRow->setSpacing(8);
    pRow->setContentsMargins(10, 10, 10, 10);
    m_pPic = new QLabel(pFrame);
    m_pPic->setObjectName(QStringLiteral("PersonPicLab"));
    m_pPic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pPic->setLineWidth(0);
    pRow->addWidget(m_pPic, 0, Qt::AlignHCenter);
    auto* pCol = new QVBoxLayout;
    pCol->setSpacing(8);
    auto* pTime = new QLabel(pFrame);
    // The object name is overwritten below, so the name used for the lookup is kept in a property.
    pTime->setProperty("valueName", QStringLiteral("oPassTimeLab"));
    pCol->addWidget(pTime);
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(10);
    pGrid->setVerticalSpacing(6);
    MixValueRows::Add(pGrid, pFrame,
                      {{"oChnNameLab", tr("Camera Name")},
                       {"AgeLab", tr("Age")},
                       {"GenderLab", tr("Gender")},
                       {"CoatLab", tr("Upper Garment")},
                       {"TrousersLab", tr("Lower Garment")}},
                      "TipText");
    pGrid->setColumnStretch(1, 1);
    pCol->addLayout(pGrid);
    pCol->addStretch();
    pRow->addLayout(pCol, 1);
    // The value labels end up with one object name, so a single style rule can cover them; a label
    // without the property, such as the picture, keeps its own. The loop finds only labels that
    // already exist, so it has to follow the rows above.
    for (QLabel* pValue : findChildren<QLabel*>()) {
        if (pValue->property("valueName").isValid())
            pValue->setObjectName(QStringLiteral("OptionValueLabel"));
    }
    // Named first: the sheet polishes the labels by their names.
    setStyleSheet(QStringLiteral("#frame{border:2px solid #ffffff; background-color: #ffffff;}"));
}

MixDetectionPersonWig::~MixDetectionPersonWig() = default;

QLabel* MixDetectionPersonWig::Value(const char* pszName) const
{
    // SetRecord uses the result unchecked, so a name asked for there must be one that the
    // constructor gave out.
    return MixValueRows::Find(this, pszName);
}

QSize MixDetectionPersonWig::PictureSize(const QSize& szPicture, const QSize& szLabel)
{
    return MixCardPicture::FitToLabel(szPicture, szLabel, 100, 145);
}

void MixDetectionPersonWig::SetRecord(const CStructNoMotorVheicleRecordLogInfo& record)
{
    const QPixmap pic = MixPicFit::Decode(record.nonMotorPicture);
    m_pPic->clear();
    m_pPic->setAlignment(Qt::AlignCenter);
    const QSize sz = PictureSize(pic.size(), m_pPic->geometry().size());
    // A null pixmap has the size 0 by 0. The second test also catches a fitted size without width
    // or height, which could not be drawn.
    if (pic.isNull() || sz.isEmpty())
        MixCardPicture::ShowPlaceholder(m_pPic, MixPicFit::kPersonPlaceholder);
    else
        m_pPic->setPixmap(MixCardPicture::Scaled(pic, sz));
    Value("oPassTimeLab")->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.snapTime)));
    Value("oChnNameLab")->setText(record.cameraName);
    // A record without riders shows none, whatever a card showed before.
    QString strAge, strGender, strCoat, strTrousers;
    // first() must not be called on an empty list, hence the guard. Further riders of the record
    // are not shown.
    if (!record.riders.isEmpty()) {
        const PersonAttr& rider = record.riders.first();
        strAge = MixDetectionTexts::AgeGroupText(rider.ageGroup);
        strGender = FaceLibTexts::GenderText(rider.gender);
        strCoat = MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve);
        strTrousers = MixDetectionTexts::LowerGarmentText(rider.lowerColor, rider.trousers);
    }
    Value("AgeLab")->setText(strAge);
    Value("GenderLab")->setText(strGender);
    Value("CoatLab")->setText(strCoat);
    Value("TrousersLab")->setText(strTrousers);
}
