#include "vehicle_livedetail.h"

#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "vehicle/record/vehicle_recordcond.h"
#include "vehicle/vehicle_form.h"
#include "widgets/pictures/missing_picture.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VehicleLiveDetail::VehicleLiveDetail(bool bAlarm, QWidget* parent) : RecognitionLiveDetail(parent)
{
    // The ids travel whole through the signals, also queued or spied.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    resize(bAlarm ? QSize(572, 481) : QSize(575, 482));
    setWindowTitle(tr("Details"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 0, 0, 0);
    auto* pBody = new QVBoxLayout;
    pBody->setSpacing(10);
    pBody->setContentsMargins(20, 40, 20, 10);

    auto* pUpper = new QHBoxLayout;
    pUpper->setSpacing(10);
    auto* pLeft = new QVBoxLayout;
    auto* label_4 = new QLabel(tr("Original Snapshot"), this);
    label_4->setObjectName(QStringLiteral("label_4"));
    m_pScene = new PictureEnlarge(this);
    m_pScene->setObjectName(bAlarm ? QStringLiteral("widget_largePic") : QStringLiteral("widget"));
    m_pScene->setMinimumSize(400, 225);
    pLeft->addWidget(label_4);
    pLeft->addWidget(m_pScene, 1);
    m_pRightColumn = new QVBoxLayout;
    m_pRightColumn->setSpacing(18);
    auto* pPlateHead = new QLabel(tr("Plate Image"), this);
    pPlateHead->setObjectName(bAlarm ? QStringLiteral("label") : QStringLiteral("label_6"));
    label_littlePic = new QLabel(this);
    label_littlePic->setObjectName(QStringLiteral("label_littlePic"));
    label_littlePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_littlePic->setMinimumWidth(200);
    m_pRightColumn->addWidget(pPlateHead);
    m_pRightColumn->addWidget(label_littlePic, 1);
    pUpper->addLayout(pLeft, 1);
    pUpper->addLayout(m_pRightColumn);
    pBody->addLayout(pUpper, 1);

    auto* frameDetails = new QFrame(this);
    frameDetails->setObjectName(QStringLiteral("PanelFrame5"));
    auto* pDetails = new QVBoxLayout(frameDetails);
    pDetails->setContentsMargins(0, 0, 0, 10);
    auto* btnTitle = new QPushButton(bAlarm ? tr("Alarm Info") : tr("Snapshot Info"), frameDetails);
    btnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    btnTitle->setFixedHeight(30);
    pDetails->addWidget(btnTitle);
    auto* pColumns = new QHBoxLayout;
    auto* pLeftRows = new QFormLayout;
    auto* pRightRows = new QFormLayout;
    for (QFormLayout* pForm : {pLeftRows, pRightRows}) {
        pForm->setHorizontalSpacing(14);
        pForm->setVerticalSpacing(14);
    }
    pLeftRows->setContentsMargins(10, 14, 0, 0);
    pRightRows->setContentsMargins(0, 14, 0, 0);
    AddRow(pLeftRows, "Time", tr("Snapshot Time"), "labelPassingTime");
    AddRow(pLeftRows, "ChnName", tr("Camera Name"), "labelChnName");
    AddRow(pLeftRows, "PlateNum", tr("Plate No."), "labelPlateNum");
    AddRow(pLeftRows, "PlateCor", tr("Plate Color"), "labelPlateColor");
    AddRow(pLeftRows, "PlateType", tr("Plate Type"), "labelPlateType");
    AddRow(pRightRows, "VehicleType", tr("Vehicle Type"), "labelVehicleType");
    AddRow(pRightRows, "VehicleCor", tr("Vehicle Color"), "labelVehicleColor");
    if (bAlarm)
        AddRow(pRightRows, "Cause", tr("Cause"), "labelCause");
    AddRow(pRightRows, "Speed", tr("Speed"), "labelSpeed");
    if (!bAlarm)
        AddRow(pRightRows, "label_23", QString(), "label_24");
    pColumns->addLayout(pLeftRows, 1);
    pColumns->addLayout(pRightRows, 1);
    pDetails->addLayout(pColumns);
    pBody->addWidget(frameDetails);
    pRoot->addLayout(pBody, 1);

    auto* downframe = new QFrame(this);
    downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    downframe->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    auto* pButtons = new QHBoxLayout(downframe);
    pButtons->setContentsMargins(20, 9, 10, 9);
    pButtons->addStretch();
    AddStepButtons(downframe, pButtons, tr("Previous"), tr("Next"), tr("Cancel"));
    pRoot->addWidget(downframe);
    btnPre->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    TxtRc::SetDefaultButton(btnNext);
}

QLabel* VehicleLiveDetail::AddRow(QFormLayout* pForm, const char* pszCaptionName, const QString& strCaption,
                                  const char* pszValueName)
{
    auto* pCaption = new QLabel(strCaption, this);
    pCaption->setObjectName(strCaption.isEmpty() ? QString::fromLatin1(pszCaptionName) : QStringLiteral("OptionLabel"));
    pCaption->setProperty("formName", QString::fromLatin1(pszCaptionName));
    auto* pValue = new QLabel(this);
    pValue->setObjectName(QString::fromLatin1(pszValueName));
    pValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pForm->addRow(pCaption, pValue);
    return pValue;
}

QLabel* VehicleLiveDetail::Value(const char* pszName) const
{
    return findChild<QLabel*>(QString::fromLatin1(pszName));
}

bool VehicleLiveDetail::ScenePixmaps(const QByteArray& baData, QPixmap& shown, QPixmap& full)
{
    QImage image = CPictureGate::Decode(baData, QSize());
    bool bOk = !image.isNull() && image.width() > 0 && image.height() > 0;
    if (!bOk)
        image = MissingPicture::Image(QSize(154, 186));
    full = QPixmap::fromImage(image);
    if (image.width() <= 0) {
        shown = QPixmap();
        return false;
    }
    shown = QPixmap::fromImage(
        image.scaled(400, image.height() * 400 / image.width(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return bOk;
}

QPixmap VehicleLiveDetail::PlatePixmap(const QByteArray& baData)
{
    QImage image = CPictureGate::Decode(baData, QSize(200, 200));
    if (image.isNull() || image.width() <= 0)
        image.load(QStringLiteral(":/pic/status/vehicle_unidentified_details.png"));
    return PictureEnlarge::Framed(QPixmap::fromImage(image), 200);
}

void VehicleLiveDetail::ShowRecord(const CVehicleRecordLogInfo& record)
{
    m_lAlarmId = record.lRecordId;
    m_lEventType = record.nRecordType;
    QPixmap shown;
    QPixmap full;
    // Enlarging follows the flag at the moment the picture is handed over.
    m_pScene->SetEnlargeEnabled(true);
    if (!ScenePixmaps(record.baBigPicData, shown, full))
        m_pScene->SetEnlargeEnabled(false);
    m_pScene->SetPixmapWithBorder(shown, full);
    label_littlePic->setPixmap(PlatePixmap(record.baSmallPicData));
    Value("labelChnName")->setText(QString::fromStdString(record.strChnName));
    Value("labelPassingTime")->setText(VehicleRecordCond::TimeText(record.nSnapTime));
    Value("labelPlateColor")->setText(VehicleForm::PlateColorText(record.nPlateColor));
    Value("labelPlateNum")->setText(QString::fromStdString(record.strPlateNo));
    Value("labelPlateType")->setText(VehicleForm::PlateTypeText(record.nPlateType));
    Value("labelSpeed")->setText(VehicleRecordCond::SpeedText(record.fSpeed, record.nSpeedUnit));
    Value("labelVehicleColor")->setText(VehicleForm::VehicleColorText(record.nVehicleColor));
    Value("labelVehicleType")->setText(VehicleForm::VehicleTypeText(record.nVehicleType));
}
