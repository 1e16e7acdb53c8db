#include "mixed/live/mixdetection_liveform_info.h"

#include "recognition/common/face_texts.h"
#include "mixed/mix_picfit.h"
#include "mixed/mix_snapitem.h"
#include "mixed/mix_texts.h"
#include "svc/servicemanager.h"
#include "recognition/common/vehicle_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

MixDetectionLiveFormInfo::MixDetectionLiveFormInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveFormInfo"));
    resize(374, 155);
    setMinimumSize(212, 110);
    setMaximumSize(QWIDGETSIZE_MAX, 155);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* pRow = new QHBoxLayout(this);
    pRow->setSpacing(6);
    pRow->setContentsMargins(1, 1, 1, 1);

    auto* pPictures = new QVBoxLayout;
    pPictures->setSpacing(6);
    Main_lab = new QLabel(this);
    Main_lab->setObjectName(QStringLiteral("Main_lab"));
    Main_lab->setMinimumSize(70, 80);
    Second_lab = new QLabel(this);
    Second_lab->setObjectName(QStringLiteral("Second_lab"));
    Second_lab->setMinimumSize(70, 20);
    Second_lab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pPictures->addWidget(Main_lab, 3);
    pPictures->addWidget(Second_lab, 1);
    // The pictures keep a narrow column: the attributes need the room for
    // their captions and values ("Upper Garment", "Black Long Sleeve").
    Main_lab->setFixedWidth(kPictureWidth);
    Second_lab->setFixedWidth(kPictureWidth);
    pRow->addLayout(pPictures, 0);

    auto* pGrid = new QGridLayout;
    pGrid->setVerticalSpacing(10);
    pGrid->setHorizontalSpacing(8);
    pGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    static const char* const kCaptionNames[kRows] = {"label_5", "label_1", "label_2", "label_3", "label_4", "label_6"};
    static const char* const kValueNames[kRows] = {"PlateNolab",   "attributes_1", "attributes_2",
                                                   "attributes_3", "attributes_4", "attributes_5"};
    for (int i = 0; i < kRows; ++i) {
        m_pCaptions[i] = new QLabel(this);
        m_pCaptions[i]->setObjectName(QString::fromLatin1(kCaptionNames[i]));
        m_pCaptions[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pValues[i] = new QLabel(this);
        m_pValues[i]->setObjectName(QString::fromLatin1(kValueNames[i]));
        // The values take the room left and are cut to it, never past the card.
        m_pValues[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_pValues[i]->setMinimumWidth(1);
        pGrid->addWidget(m_pCaptions[i], i + 1, 0);
        pGrid->addWidget(m_pValues[i], i + 1, 1);
    }
    pGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    pGrid->setColumnStretch(1, 1);
    pRow->addLayout(pGrid, 1);

    // Style hooks.
    for (int i = 0; i < kRows; ++i) {
        m_pCaptions[i]->setObjectName(QStringLiteral("TitleLabel"));
        m_pValues[i]->setObjectName(QStringLiteral("ValueLabel"));
    }
}

void MixDetectionLiveFormInfo::SetRow(int nRow, const QString& strCaption)
{
    m_pCaptions[nRow]->setVisible(true);
    m_pValues[nRow]->setVisible(true);
    m_pCaptions[nRow]->setText(strCaption);
}

void MixDetectionLiveFormInfo::SetRow(int nRow, const QString& strCaption, const QString& strValue)
{
    SetRow(nRow, strCaption);
    m_strValues[nRow] = strValue;
    m_pValues[nRow]->setToolTip(strValue);
    ShowValue(nRow);
}

void MixDetectionLiveFormInfo::ShowValue(int nRow)
{
    // Not laid out yet: whole, until the card shows at its width.
    QLabel* pValue = m_pValues[nRow];
    pValue->setText(isVisible() ? pValue->fontMetrics().elidedText(m_strValues[nRow], Qt::ElideRight,
                                                                   qMax(1, pValue->width()))
                                : m_strValues[nRow]);
}

void MixDetectionLiveFormInfo::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    for (int i = 0; i < kRows; ++i)
        ShowValue(i);
}

void MixDetectionLiveFormInfo::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // The labels have their new widths once the layout ran.
    if (layout())
        layout()->activate();
    for (int i = 0; i < kRows; ++i)
        ShowValue(i);
}

void MixDetectionLiveFormInfo::SetSnapInfo(const CMixSnapItem& item)
{
    if (item.nType == MIXDETECTION_TYPE_PERSON)
        SetPersonInfo(item.oPersonInfo);
    else if (item.nType == MIXDETECTION_TYPE_NONMOTOR)
        SetNonMotorVehicleInfo(item.oNonMotorInfo);
}

void MixDetectionLiveFormInfo::SetPersonInfo(const CStructPersonInfo& person)
{
    MixPicFit::ShowHeightFit(Main_lab, person.personPicture, 137, MixPicFit::kPersonPlaceholder, true);
    Second_lab->hide();
    Second_lab->clear();
    SetRow(0, tr("Gender"), FaceLibTexts::GenderText(person.gender));
    SetRow(1, tr("Age"), MixDetectionTexts::AgeGroupText(person.ageGroup));
    SetRow(2, tr("Upper Garment"), MixDetectionTexts::UpperGarmentText(person.upperColor, person.sleeve));
    SetRow(3, tr("Lower Garment"), MixDetectionTexts::LowerGarmentText(person.lowerColor, person.trousers));
    SetRow(4, tr("Shoe Style"), MixDetectionTexts::ShoesText(person.shoes));
    SetRow(5, tr("Hairstyle"), MixDetectionTexts::HairText(person.hair));
}

void MixDetectionLiveFormInfo::SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& nonMotor)
{
    MixPicFit::ShowHeightFit(Main_lab, nonMotor.nonMotorPicture, 137, MixPicFit::kNonMotorPlaceholder, true);
    Second_lab->clear();
    Second_lab->hide();
    // Without riders the rider rows are emptied: a reused card shows
    // nothing of the snapshot it showed before.
    if (!nonMotor.riders.isEmpty()) {
        const PersonAttr& rider = nonMotor.riders.first();
        SetRow(0, tr("Gender"), FaceLibTexts::GenderText(rider.gender));
        SetRow(1, tr("Age"), MixDetectionTexts::AgeGroupText(rider.ageGroup));
        SetRow(2, tr("Upper Garment"), MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve));
    } else {
        SetRow(0, tr("Gender"), QString());
        SetRow(1, tr("Age"), QString());
        SetRow(2, tr("Upper Garment"), QString());
    }
    SetRow(3, tr("Direction"), MixDetectionTexts::DirectionText(nonMotor.direction));
    SetRow(4, tr("Speed"), MixDetectionTexts::SpeedText(nonMotor.speedLevel));
    SetRow(5, tr("Vehicle Type"), MixDetectionTexts::NonMotorTypeText(nonMotor.nonMotorType));
}

void MixDetectionLiveFormInfo::SetVehicleInfo(const CStructVehicleInfo& vehicle)
{
    MixPicFit::ShowBoxFit(Main_lab, vehicle.vehiclePicture, 137);
    MixPicFit::ShowPlate(Second_lab, vehicle.platePicture);
    QString strLogo;
    if (CServiceManager::GetInstance()->VehicleGetCarLogoName(vehicle.logoCode, strLogo) != 0)
        strLogo.clear();
    SetRow(0, tr("Plate No."), vehicle.plateNo);
    SetRow(1, tr("Vehicle Type"), VehicleTexts::VehicleTypeText(vehicle.vehicleType));
    SetRow(2, tr("Vehicle Color"), VehicleTexts::VehicleColorText(vehicle.vehicleColor));
    SetRow(3, tr("Vehicle Logo"), strLogo);
    SetRow(4, tr("Direction"), MixDetectionTexts::DirectionText(vehicle.direction));
    SetRow(5, tr("Speed"), MixDetectionTexts::SpeedText(vehicle.speedLevel));
}
