#include "mixdetection_vehiclewig.h"

#include "mixdetection_cardpicture.h"

#include "mixed/mix_picfit.h"
#include "mixed/mix_texts.h"
#include "svc/commonutil.h"
#include "recognition/common/vehicle_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MixDetectionVehicleWig::MixDetectionVehicleWig(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionVehicleWig"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(2, 2, 2, 2);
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
    m_pPic->setObjectName(QStringLiteral("VehiclePicLab"));
    pRow->addWidget(m_pPic, 0, Qt::AlignHCenter);
    auto* pCol = new QVBoxLayout;
    pCol->setSpacing(8);
    auto* pTime = new QLabel(pFrame);
    pTime->setProperty("valueName", QStringLiteral("label_time"));
    pCol->addWidget(pTime);
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(10);
    pGrid->setVerticalSpacing(6);
    pGrid->setColumnStretch(1, 1);
    MixValueRows::Add(pGrid, pFrame,
                      {{"label_plateno", tr("Plate No.")},
                       {"label_cameraname", tr("Camera Name")},
                       {"label_vehicletype", tr("Vehicle Type")},
                       {"label_vehiclecolor", tr("Vehicle Color")},
                       {"label_direction", tr("Direction")}},
                      "TipText");
    pCol->addLayout(pGrid, 1);
    pRow->addLayout(pCol, 1);
    for (QLabel* pValue : findChildren<QLabel*>()) {
        const QString strName = pValue->property("valueName").toString();
        if (!strName.isEmpty())
            pValue->setObjectName(strName == QLatin1String("label_plateno") ? QStringLiteral("PlateLabel")
                                                                            : QStringLiteral("OptionValueLabel"));
    }
    // Named first: the sheet polishes the labels by their names.
    setStyleSheet(QStringLiteral("#frame{border:2px solid #ffffff; background-color: #ffffff;}"));
}

MixDetectionVehicleWig::~MixDetectionVehicleWig() = default;

QLabel* MixDetectionVehicleWig::Value(const char* pszName) const
{
    return MixValueRows::Find(this, pszName);
}

void MixDetectionVehicleWig::SetRecord(const CStructVehicleRecordLogInfo& record)
{
    const QPixmap pic = MixPicFit::Decode(record.vehiclePicture);
    m_pPic->clear();
    if (pic.isNull())
        MixCardPicture::ShowPlaceholder(m_pPic, MixPicFit::kVehicleSnapPlaceholder);
    else
        m_pPic->setPixmap(MixCardPicture::Scaled(pic, PictureSize()));
    Value("label_time")->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.snapTime)));
    Value("label_plateno")->setText(QString::fromStdString(record.plateNo));
    Value("label_cameraname")->setText(record.cameraName);
    Value("label_vehicletype")->setText(VehicleTexts::VehicleTypeText(record.vehicleType));
    Value("label_vehiclecolor")->setText(VehicleTexts::VehicleColorText(record.vehicleColor));
    Value("label_direction")->setText(MixDetectionTexts::DirectionText(record.direction));
}
