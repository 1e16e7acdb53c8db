#include "mixdetection_facewig.h"
#include "widgets/pictures/picture_decode.h"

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

namespace {

const QSize kFrameSize(154, 186);

} // namespace

MixDetectionFaceWig::MixDetectionFaceWig(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionFaceWig"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(2, 2, 2, 2);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(pFrame);
    auto* pInner = new QVBoxLayout(pFrame);
    pInner->setSpacing(8);
    pInner->setContentsMargins(6, 6, 6, 6);
    auto* pPictures = new QHBoxLayout;
    pPictures->setSpacing(5);
    auto newPictureFrame = [pFrame](const char* pszName) {
        auto* pPicFrame = new QFrame(pFrame);
        pPicFrame->setObjectName(QLatin1String(pszName));
        pPicFrame->setFixedSize(kFrameSize);
        pPicFrame->setFrameShape(QFrame::NoFrame);
        return pPicFrame;
    };
    m_pFaceFrame = newPictureFrame("frame_2");
    auto* pFaceCol = new QVBoxLayout(m_pFaceFrame);
    pFaceCol->setContentsMargins(0, 0, 0, 0);
    pFaceCol->setSpacing(0);
    m_pFacePic = new QLabel(m_pFaceFrame);
    m_pFacePic->setObjectName(QStringLiteral("FacePicLab"));
    pFaceCol->addWidget(m_pFacePic);
    pFaceCol->addStretch();
    QFrame* pPersonFrame = newPictureFrame("frame_3");
    // The person's middle shows when four cards share a narrow row.
    pPersonFrame->setMinimumWidth(100);
    auto* pPersonRow = new QHBoxLayout(pPersonFrame);
    pPersonRow->setContentsMargins(0, 0, 0, 0);
    pPersonRow->setSpacing(0);
    m_pPersonPic = new QLabel(pPersonFrame);
    m_pPersonPic->setObjectName(QStringLiteral("PersonPicLab"));
    pPersonRow->addWidget(m_pPersonPic);
    pPersonRow->addStretch();
    pPictures->addWidget(m_pFaceFrame);
    pPictures->addWidget(pPersonFrame);
    pInner->addLayout(pPictures);

    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(10);
    MixValueRows::Add(pGrid, pFrame,
                      {{"oPassTimelab", tr("Alarm Time")},
                       {"ChnNamelab", tr("Camera Name")},
                       {"AgeLab", tr("Age")},
                       {"GenderLab", tr("Gender")}},
                      "TipText");
    pGrid->setColumnStretch(2, 1);
    pInner->addLayout(pGrid);
    for (QLabel* pValue : findChildren<QLabel*>()) {
        if (pValue->property("valueName").isValid())
            pValue->setObjectName(QStringLiteral("OptionValueLabel"));
    }
    // Named first: the sheet polishes the labels by their names.
    setStyleSheet(QStringLiteral("#frame{border:2px solid #ffffff; background-color: #ffffff;}"));
}

MixDetectionFaceWig::~MixDetectionFaceWig() = default;

QLabel* MixDetectionFaceWig::Value(const char* pszName) const
{
    return MixValueRows::Find(this, pszName);
}

QSize MixDetectionFaceWig::FaceSize(const QSize& szPicture)
{
    return MixCardPicture::FitToFrame(szPicture, kFrameSize);
}

QSize MixDetectionFaceWig::PersonSize(const QSize& szPicture)
{
    return MixPicFit::HeightFitSize(szPicture, kFrameSize.height());
}

void MixDetectionFaceWig::ShowPicture(QLabel* pLabel, const QByteArray& baData, bool bFace)
{
    const QPixmap pic = MixPicFit::Decode(baData);
    pLabel->clear();
    pLabel->setAlignment(Qt::AlignCenter);
    const QSize sz = bFace ? FaceSize(pic.size()) : PersonSize(pic.size());
    if (pic.isNull() || sz.isEmpty()) {
        const QPixmap placeholder = FilePixmap(QString::fromLatin1(MixPicFit::kPersonPlaceholder));
        pLabel->setPixmap(MixCardPicture::Scaled(placeholder, PlaceholderSize()));
        return;
    }
    pLabel->setPixmap(MixCardPicture::Scaled(pic, sz));
}

void MixDetectionFaceWig::SetRecord(const CStructFaceRecordLogInfo& record)
{
    ShowPicture(m_pFacePic, record.facePicture, true);
    ShowPicture(m_pPersonPic, record.personPicture, false);
    Value("oPassTimelab")->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.snapTime)));
    Value("ChnNamelab")->setText(record.cameraName);
    Value("AgeLab")->setText(MixDetectionTexts::AgeGroupText(record.ageGroup));
    Value("GenderLab")->setText(FaceLibTexts::GenderText(record.gender));
}
