#include "mixdetection_novehdetail.h"
#include "widgets/pictures/picture_decode.h"

#include "mixdetection_cardpicture.h"

#include "mixed/mix_picfit.h"
#include "mixed/mix_texts.h"

#include "recognition/common/face_texts.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "recognition/common/vehicle_texts.h"
#include "widgets/labels/customelidedtext.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kPictureGrey(187, 187, 187);

QLabel* newPictureLabel(QWidget* pParent, const char* pszName)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(pszName));
    pLabel->setAlignment(Qt::AlignCenter);
    return pLabel;
}

QLabel* newTitle(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(QLatin1String(pszName));
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return pLabel;
}

} // namespace

struct DetailRow
{
    const char* pszCaption;
    const char* pszValue;
    const char* pszText;
};

MixDetectionNoVehDetail::MixDetectionNoVehDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectionNoVehDetail"));
    resize(1256, 562);
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout_6"));
    pMain->setSpacing(6);
    pMain->setContentsMargins(11, kTitleHeight, 11, 11);
    auto* pUpper = new QHBoxLayout;
    pUpper->setSpacing(10);

    auto newValue = [](QWidget* pParent, const char* pszName) {
        auto* pEdit = new CustomElidedText(pParent);
        pEdit->setObjectName(QLatin1String(pszName));
        pEdit->setReadOnly(true);
        // Room for a garment such as "Silvery White Long Sleeve".
        pEdit->setMinimumWidth(150);
        return pEdit;
    };
    auto addRows = [&newValue](QWidget* pParent, QFormLayout* pForm, const std::vector<DetailRow>& rows) {
        for (const DetailRow& row : rows) {
            auto* pCaption = new QLabel(tr(row.pszText), pParent);
            pCaption->setObjectName(QLatin1String(row.pszCaption));
            pForm->addRow(pCaption, newValue(pParent, row.pszValue));
        }
    };

    // The scene, the camera and the time.
    auto* pSnapCol = new QVBoxLayout;
    pSnapCol->setSpacing(10);
    pSnapCol->setContentsMargins(0, 10, 0, 0);
    auto* pSnapCaption = newTitle(this, "label_31", tr("Snapshot"));
    pSnapCaption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pSnapCol->addWidget(pSnapCaption);
    m_pPano = new PictureEnlarge(this);
    m_pPano->setObjectName(QStringLiteral("PanoImage"));
    m_pPano->setFixedWidth(614);
    m_pPano->setMinimumHeight(335);
    m_pPano->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pSnapCol->addWidget(m_pPano);
    auto* pSourceForm = new QFormLayout;
    pSourceForm->setHorizontalSpacing(20);
    pSourceForm->setVerticalSpacing(10);
    pSourceForm->setContentsMargins(0, 10, 0, 0);
    m_pAlarmSource = new QLineEdit(this);
    m_pAlarmSource->setObjectName(QStringLiteral("AlarmSourceEdit"));
    m_pAlarmSource->setReadOnly(true);
    m_pTime = new QLineEdit(this);
    m_pTime->setObjectName(QStringLiteral("TimeEdit"));
    m_pTime->setReadOnly(true);
    auto* pSourceCaption = new QLabel(tr("Alarm Source"), this);
    pSourceCaption->setObjectName(QStringLiteral("label_33"));
    auto* pTimeCaption = new QLabel(tr("Snapshot Time"), this);
    pTimeCaption->setObjectName(QStringLiteral("label_34"));
    pSourceForm->addRow(pSourceCaption, m_pAlarmSource);
    pSourceForm->addRow(pTimeCaption, m_pTime);
    pSnapCol->addLayout(pSourceForm);
    pSnapCol->addStretch();
    pUpper->addLayout(pSnapCol);

    // The motor vehicle.
    m_pMotorVehicleWig = new QFrame(this);
    m_pMotorVehicleWig->setObjectName(QStringLiteral("MotorVehicleWig"));
    auto* pVehicleRow = new QHBoxLayout(m_pMotorVehicleWig);
    pVehicleRow->setSpacing(10);
    pVehicleRow->setContentsMargins(0, 0, 0, 0);
    auto* pVehicleCol = new QVBoxLayout;
    pVehicleCol->setSpacing(0);
    pVehicleCol->setContentsMargins(0, 10, 0, 0);
    pVehicleCol->addWidget(newTitle(m_pMotorVehicleWig, "label_littleInfo_4", tr("Motor Vehicle Info")));
    pVehicleCol->addSpacing(10);
    m_pVehiclePic = newPictureLabel(m_pMotorVehicleWig, "label_PicMotorVehicle");
    m_pVehiclePic->setFixedSize(VehiclePictureSize());
    m_pPlatePic = newPictureLabel(m_pMotorVehicleWig, "label_PicMotorVehiclePlate");
    m_pPlatePic->setFixedSize(140, 60);
    pVehicleCol->addWidget(m_pVehiclePic);
    pVehicleCol->addWidget(m_pPlatePic);
    pVehicleCol->addStretch();
    pVehicleRow->addLayout(pVehicleCol);
    auto* pVehicleForm = new QFormLayout;
    pVehicleForm->setHorizontalSpacing(10);
    pVehicleForm->setVerticalSpacing(6);
    pVehicleForm->setContentsMargins(0, 32, 0, 0);
    addRows(m_pMotorVehicleWig, pVehicleForm,
            {{"labelPlateCor", "oPlateCor", QT_TR_NOOP("Plate Color")},
             {"labelPlateType", "oPlateType", QT_TR_NOOP("Plate Type")},
             {"labelVehicleType", "oVheicleType", QT_TR_NOOP("Vehicle Type")},
             {"labelVehicleCor", "oVehicleCor", QT_TR_NOOP("Vehicle Color")},
             {"label_8", "oBrand", QT_TR_NOOP("Vehicle Logo")},
             {"labelDirection", "oDirention", QT_TR_NOOP("Direction")},
             {"labelSpeed", "oSpeed", QT_TR_NOOP("Speed")}});
    auto* pVehicleFormCol = new QVBoxLayout;
    pVehicleFormCol->addLayout(pVehicleForm);
    pVehicleFormCol->addStretch();
    pVehicleRow->addLayout(pVehicleFormCol);
    pUpper->addWidget(m_pMotorVehicleWig);

    // The face.
    m_pFacewig = new QFrame(this);
    m_pFacewig->setObjectName(QStringLiteral("Facewig"));
    auto* pFaceCol = new QVBoxLayout(m_pFacewig);
    pFaceCol->setSpacing(10);
    pFaceCol->setContentsMargins(0, 10, 0, 0);
    pFaceCol->addWidget(newTitle(m_pFacewig, "label_32", tr("Face Info")));
    m_pFacePic = newPictureLabel(m_pFacewig, "FacePiclab");
    m_pFacePic->setFixedSize(180, 137);
    pFaceCol->addWidget(m_pFacePic);
    auto* pFaceForm = new QFormLayout;
    pFaceForm->setHorizontalSpacing(10);
    pFaceForm->setVerticalSpacing(10);
    // The "Gender" row's field is AgeGroupEdit and the "Age" row's GenderEdit.
    addRows(m_pFacewig, pFaceForm,
            {{"label_49", "AgeGroupEdit", QT_TR_NOOP("Gender")},
             {"label_51", "GenderEdit", QT_TR_NOOP("Age")},
             {"label_53", "EthicEdit", QT_TR_NOOP("Ethnicity")},
             {"label_55", "GlassFlagEdit", QT_TR_NOOP("Glasses Type")}});
    for (const char* pszName : {"AgeGroupEdit", "GenderEdit", "EthicEdit", "GlassFlagEdit"}) {
        Value(pszName)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    pFaceCol->addLayout(pFaceForm);
    pFaceCol->addStretch();
    pUpper->addWidget(m_pFacewig);

    // The person.
    m_pPersonWig = new QFrame(this);
    m_pPersonWig->setObjectName(QStringLiteral("PersonWig"));
    m_pPersonWig->setFrameShape(QFrame::NoFrame);
    auto* pPersonCol = new QVBoxLayout(m_pPersonWig);
    pPersonCol->setSpacing(10);
    pPersonCol->setContentsMargins(0, 10, 0, 0);
    pPersonCol->addWidget(newTitle(m_pPersonWig, "label_48", tr("Person Info")));
    auto* pPicFrame = new QFrame(m_pPersonWig);
    pPicFrame->setObjectName(QStringLiteral("frame"));
    pPicFrame->setFixedSize(180, 137);
    auto* pPicCol = new QVBoxLayout(pPicFrame);
    pPicCol->setContentsMargins(0, 0, 0, 0);
    pPicCol->setSpacing(0);
    m_pPersonPic = newPictureLabel(pPicFrame, "PersonPic");
    pPicCol->addWidget(m_pPersonPic);
    pPersonCol->addWidget(pPicFrame);
    auto* pPersonForm = new QFormLayout;
    pPersonForm->setHorizontalSpacing(10);
    pPersonForm->setVerticalSpacing(4);
    addRows(m_pPersonWig, pPersonForm,
            {{"label_1", "lineEdit", QT_TR_NOOP("Gender")},
             {"label_2", "lineEdit_2", QT_TR_NOOP("Age")},
             {"label_3", "lineEdit_3", QT_TR_NOOP("Upper Garment")},
             {"label_4", "lineEdit_4", QT_TR_NOOP("Lower Garment")},
             {"label_5", "lineEdit_5", QT_TR_NOOP("Shoe Style")},
             {"label_6", "lineEdit_6", QT_TR_NOOP("Hairstyle")},
             {"label_7", "lineEdit_7", QT_TR_NOOP("Bag Style")},
             {"label", "NoVeSpeedLab", QT_TR_NOOP("Speed")},
             {"label_10", "NoVehDireLab", QT_TR_NOOP("Direction")},
             {"label_12", "NoVehTypeLab", QT_TR_NOOP("Non-Motor Vehicle Type")}});
    pPersonCol->addLayout(pPersonForm);
    pPersonCol->addStretch();
    pUpper->addWidget(m_pPersonWig);
    pMain->addLayout(pUpper, 1);

    auto* pLower = new QHBoxLayout;
    pLower->setSpacing(6);
    pLower->addStretch();
    auto newButton = [this, pLower](const char* pszName, const QString& strText) {
        auto* pBtn = new QPushButton(strText, this);
        pBtn->setObjectName(QLatin1String(pszName));
        pBtn->setMinimumWidth(120);
        pBtn->setFixedHeight(30);
        pLower->addWidget(pBtn);
        return pBtn;
    };
    m_pLastBtn = newButton("LastBtn", tr("Previous"));
    m_pNextBtn = newButton("NextBtn", tr("Next"));
    m_pCloseBtn = newButton("CloseBtn", tr("Close"));
    pMain->addLayout(pLower);

    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("Details"));
    SetTitle(windowTitle());
    m_pNextBtn->setObjectName(QStringLiteral("btnMixStep"));
    m_pLastBtn->setObjectName(QStringLiteral("btnMixStep"));
    m_pCloseBtn->setObjectName(QStringLiteral("btnMixClose"));
}

MixDetectionNoVehDetail::~MixDetectionNoVehDetail() = default;

CustomElidedText* MixDetectionNoVehDetail::Value(const char* pszName) const
{
    return findChild<CustomElidedText*>(QLatin1String(pszName));
}

QLabel* MixDetectionNoVehDetail::Caption(const char* pszName) const
{
    return findChild<QLabel*>(QLatin1String(pszName));
}

QSize MixDetectionNoVehDetail::PersonPictureSize(const QSize& szPicture)
{
    return MixPicFit::HeightFitSize(szPicture, 137);
}

void MixDetectionNoVehDetail::SetText(const char* pszName, const QString& strText)
{
    if (CustomElidedText* pValue = Value(pszName))
        pValue->SetText(strText);
}

void MixDetectionNoVehDetail::SetLabelBackground(QLabel* pLabel, const QColor& color)
{
    QPalette palette = pLabel->palette();
    palette.setColor(QPalette::Window, color);
    pLabel->setPalette(palette);
    pLabel->setAutoFillBackground(true);
}

void MixDetectionNoVehDetail::ShowPanorama(const CAlarmSnapshotPic& scene, const char* pszPlaceholder)
{
    m_pPano->Clear();
    CPicFile oFile;
    CServiceManager::GetInstance()->GetSystemPicture(scene, oFile);
    const QPixmap pic = MixPicFit::Decode(oFile.baData);
    if (pic.isNull()) {
        m_pPano->SetBackgroundColor(kPictureGrey);
        m_pPano->SetPixmap(FilePixmap(QLatin1String(pszPlaceholder)));
    } else {
        m_pPano->SetPixMapFixedWidth(pic, 614);
    }
}

void MixDetectionNoVehDetail::ShowPersonPicture(QLabel* pLabel, const QByteArray& baPicture,
                                                const char* pszPlaceholder)
{
    pLabel->clear();
    const QPixmap pic = MixPicFit::Decode(baPicture);
    if (pic.height() != 0) {
        SetLabelBackground(pLabel, kPictureGrey);
        pLabel->setAlignment(Qt::AlignCenter);
        pLabel->setScaledContents(false);
        pLabel->setPixmap(pic.scaled(PersonPictureSize(pic.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
        MixCardPicture::ShowPlaceholder(pLabel, pszPlaceholder);
    }
}

void MixDetectionNoVehDetail::ShowSourceAndTime(const QString& strCamera, N_TIME_T nSnapTime)
{
    m_pAlarmSource->setText(strCamera);
    m_pTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(nSnapTime)));
}

void MixDetectionNoVehDetail::ShowRider(const PersonAttr& rider)
{
    SetText("lineEdit", FaceLibTexts::GenderText(rider.gender));
    SetText("lineEdit_2", MixDetectionTexts::AgeGroupText(rider.ageGroup));
    SetText("lineEdit_3", MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve));
    SetText("lineEdit_4", MixDetectionTexts::LowerGarmentText(rider.lowerColor, rider.trousers));
    SetText("lineEdit_5", MixDetectionTexts::ShoesText(rider.shoes));
    SetText("lineEdit_6", MixDetectionTexts::HairText(rider.hair));
    SetText("lineEdit_7", MixDetectionTexts::BagText(rider.bag));
}

void MixDetectionNoVehDetail::ClearRider()
{
    for (const char* pszName : {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5", "lineEdit_6",
                                "lineEdit_7"})
        SetText(pszName, QString());
}

void MixDetectionNoVehDetail::SetMotionRowsVisible(bool bVisible)
{
    for (const char* pszName : {"label", "label_10", "label_12"})
        Caption(pszName)->setVisible(bVisible);
    for (const char* pszName : {"NoVeSpeedLab", "NoVehDireLab", "NoVehTypeLab"})
        Value(pszName)->setVisible(bVisible);
}

void MixDetectionNoVehDetail::SetStepButtons(bool hasNext, bool hasPrevious)
{
    m_pNextBtn->setVisible(hasNext);
    m_pLastBtn->setVisible(hasPrevious);
}

void MixDetectionNoVehDetail::SetFaceRecord(const CStructFaceRecordLogInfo& record, bool hasNext, bool hasPrevious)
{
    m_pMotorVehicleWig->hide();
    ShowPanorama(record.scenePicture, MixPicFit::kPersonPlaceholder);
    m_pFacewig->show();
    ShowSourceAndTime(record.cameraName, record.snapTime);
    // A face or person without its picture shows a person, not a bicycle.
    ShowPersonPicture(m_pPersonPic, record.personPicture, MixPicFit::kPersonPlaceholder);
    ShowPersonPicture(m_pFacePic, record.facePicture, MixPicFit::kPersonPlaceholder);
    SetText("AgeGroupEdit", FaceLibTexts::GenderText(record.gender));
    SetText("GenderEdit", MixDetectionTexts::AgeGroupText(record.ageGroup));
    SetText("EthicEdit", MixDetectionTexts::NationText(record.nation));
    SetText("GlassFlagEdit", MixDetectionTexts::GlassesText(record.glasses));
    SetText("lineEdit", FaceLibTexts::GenderText(record.gender));
    SetText("lineEdit_2", MixDetectionTexts::AgeGroupText(record.ageGroup));
    SetText("lineEdit_3", MixDetectionTexts::UpperGarmentText(record.upperColor, record.sleeve));
    SetText("lineEdit_4", MixDetectionTexts::LowerGarmentText(record.lowerColor, record.trousers));
    SetText("lineEdit_5", MixDetectionTexts::ShoesText(record.shoes));
    SetText("lineEdit_6", MixDetectionTexts::HairText(record.hair));
    SetText("lineEdit_7", MixDetectionTexts::BagText(record.bag));
    SetMotionRowsVisible(false);
    SetStepButtons(hasNext, hasPrevious);
}

void MixDetectionNoVehDetail::SetNonMotorRecord(const CStructNoMotorVheicleRecordLogInfo& record, bool hasNext,
                                                bool hasPrevious)
{
    m_pMotorVehicleWig->hide();
    m_pFacewig->hide();
    ShowPanorama(record.scenePicture, MixPicFit::kPersonPlaceholder);
    ShowPersonPicture(m_pPersonPic, record.nonMotorPicture, MixPicFit::kNonMotorPlaceholder);
    for (const char* pszName : {"label_1", "label_2"})
        Caption(pszName)->show();
    for (const char* pszName : {"lineEdit", "lineEdit_2"})
        Value(pszName)->show();
    SetMotionRowsVisible(true);
    ShowSourceAndTime(record.cameraName, record.snapTime);
    // Without riders nothing of the record shown before may stay.
    if (record.riders.isEmpty())
        ClearRider();
    else
        ShowRider(record.riders.first());
    SetText("NoVeSpeedLab", MixDetectionTexts::SpeedText(record.speedLevel));
    SetText("NoVehDireLab", MixDetectionTexts::DirectionText(record.direction));
    SetText("NoVehTypeLab", MixDetectionTexts::NonMotorTypeText(record.nonMotorType));
    SetStepButtons(hasNext, hasPrevious);
}

void MixDetectionNoVehDetail::SetVehicleRecord(const CStructVehicleRecordLogInfo& record, bool hasNext,
                                               bool hasPrevious)
{
    m_pFacewig->hide();
    m_pPersonWig->hide();
    m_pMotorVehicleWig->show();
    ShowPanorama(record.scenePicture, MixPicFit::kVehicleDetailsPlaceholder);

    m_pVehiclePic->clear();
    QPixmap vehicle = MixPicFit::Decode(record.vehiclePicture);
    if (vehicle.isNull())
        vehicle = FilePixmap(QLatin1String(MixPicFit::kVehicleSnapPlaceholder));
    m_pVehiclePic->setPixmap(vehicle.scaled(VehiclePictureSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_pPlatePic->clear();
    QPixmap plate = MixPicFit::Decode(record.platePicture);
    if (plate.isNull())
        plate = FilePixmap(QLatin1String(MixPicFit::kVehicleListPlaceholder));
    m_pPlatePic->setScaledContents(true);
    m_pPlatePic->setPixmap(plate.scaled(m_pPlatePic->size(), Qt::KeepAspectRatio, Qt::FastTransformation));

    ShowSourceAndTime(record.cameraName, record.snapTime);
    SetText("oPlateCor", VehicleTexts::PlateColorText(record.plateColor));
    SetText("oPlateType", VehicleTexts::PlateTypeText(record.plateType));
    SetText("oVheicleType", VehicleTexts::VehicleTypeText(record.vehicleType));
    SetText("oVehicleCor", VehicleTexts::VehicleColorText(record.vehicleColor));
    QString strBrand;
    if (CServiceManager::GetInstance()->VehicleGetCarLogoName(record.logoCode, strBrand) != 0)
        strBrand.clear();
    SetText("oBrand", strBrand);
    SetText("oDirention", MixDetectionTexts::DirectionText(record.direction));
    SetText("oSpeed", MixDetectionTexts::SpeedText(record.speedLevel));
    SetStepButtons(hasNext, hasPrevious);
}

void MixDetectionNoVehDetail::on_LastBtn_clicked()
{
    emit sig_last();
}

void MixDetectionNoVehDetail::on_NextBtn_clicked()
{
    emit sig_next();
}

void MixDetectionNoVehDetail::on_CloseBtn_clicked()
{
    reject();
}
