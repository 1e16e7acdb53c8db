#include "mixed/live/mixdetection_liveform_faceinfo.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_picfit.h"
#include "mixed/mix_snapitem.h"
#include "mixed/mix_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFrame* pictureFrame(const char* pszName, QLabel*& pLabel, const char* pszLabel, QWidget* parent)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QString::fromLatin1(pszName));
    pFrame->setFixedSize(100, 100);
    pFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pLayout = new QVBoxLayout(pFrame);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLabel = new QLabel(pFrame);
    pLabel->setObjectName(QString::fromLatin1(pszLabel));
    pLabel->setFixedSize(100, 100);
    pLayout->addWidget(pLabel);
    return pFrame;
}

} // namespace

MixDetectionLiveFormFaceInfo::MixDetectionLiveFormFaceInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveFormFaceInfo"));
    resize(216, 166);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(1, 1, 1, 1);
    auto* pInner = new QVBoxLayout;
    pInner->setSpacing(10);
    pOuter->addLayout(pInner);

    auto* pPictures = new QHBoxLayout;
    pPictures->setSpacing(10);
    frameface = pictureFrame("frameface", FacePic_lab, "FacePic_lab", this);
    frameperson = pictureFrame("frameperson", PersionPic_lac, "PersionPic_lac", this);
    pPictures->addWidget(frameface);
    pPictures->addWidget(frameperson);
    pInner->addLayout(pPictures);

    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(10);
    auto caption = [this](const char* pszName, const QString& strText) {
        auto* pLabel = new QLabel(strText, this);
        pLabel->setObjectName(QString::fromLatin1(pszName));
        return pLabel;
    };
    auto value = [this](const char* pszName) {
        auto* pLabel = new QLabel(this);
        pLabel->setObjectName(QString::fromLatin1(pszName));
        return pLabel;
    };
    QLabel* pAge = caption("label_3", tr("Age"));
    QLabel* pGender = caption("label_4", tr("Gender"));
    QLabel* pGlasses = caption("label_7", tr("Glasses Type"));
    QLabel* pNation = caption("label", tr("Ethnicity"));
    AgeGroup_lab = value("AgeGroup_lab");
    Gender_Lab = value("Gender_Lab");
    Galsses_lab = value("Galsses_lab");
    label_2 = value("label_2");
    pGrid->addWidget(pAge, 0, 0);
    pGrid->addWidget(AgeGroup_lab, 0, 1);
    pGrid->addWidget(pGender, 0, 2);
    pGrid->addWidget(Gender_Lab, 0, 3);
    pGrid->addWidget(pGlasses, 1, 0);
    pGrid->addWidget(Galsses_lab, 1, 1);
    pGrid->addWidget(pNation, 1, 2);
    pGrid->addWidget(label_2, 1, 3);
    pGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    pInner->addLayout(pGrid);

    // Style hooks.
    for (QLabel* pLabel : {pAge, pGender, pGlasses, pNation})
        pLabel->setObjectName(QStringLiteral("TitleLabel"));
    for (QLabel* pLabel : {AgeGroup_lab, Gender_Lab, Galsses_lab, label_2})
        pLabel->setObjectName(QStringLiteral("ValueLabel"));
    frameface->setObjectName(QStringLiteral("NonPicFrame"));
    frameperson->setObjectName(QStringLiteral("NonPicFrame"));
}

void MixDetectionLiveFormFaceInfo::SetFaceInfo(const CStructFaceInfo& face)
{
    MixPicFit::ShowBoxFit(FacePic_lab, face.facePicture, 100);
    MixPicFit::ShowHeightFit(PersionPic_lac, face.personPicture, 100, MixPicFit::kPersonPlaceholder, false);
    AgeGroup_lab->setText(MixDetectionTexts::AgeGroupText(face.ageGroup));
    Gender_Lab->setText(FaceLibTexts::GenderText(face.gender));
    Galsses_lab->setText(MixDetectionTexts::GlassesText(face.glasses));
    label_2->setText(MixDetectionTexts::NationText(face.nation));
}

void MixDetectionLiveFormFaceInfo::SetSnapInfo(const CMixSnapItem& item)
{
    if (item.nType == MIXDETECTION_TYPE_PERSON)
        SetPersonInfo(item.oPersonInfo);
    else if (item.nType == MIXDETECTION_TYPE_FACE)
        SetFaceInfo(item.oFaceInfo);
}

void MixDetectionLiveFormFaceInfo::SetPersonInfo(const CStructPersonInfo& person)
{
    auto stretched = [](QLabel* pLabel, const QByteArray& baData, int nSide) {
        QPixmap pixmap = MixPicFit::Decode(baData);
        if (pixmap.height() == 0)
            pixmap = MixPicFit::Placeholder(MixPicFit::kPersonPlaceholder);
        pLabel->setPixmap(pixmap.scaled(nSide, nSide, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    };
    stretched(FacePic_lab, person.facePicture, 100);
    stretched(PersionPic_lac, person.personPicture, 102);
    AgeGroup_lab->setText(MixDetectionTexts::AgeGroupText(person.ageGroup));
    Gender_Lab->setText(FaceLibTexts::GenderText(person.gender));
}
