#include "mixdectection_vehdetail.h"

#include "mixdetection_cardpicture.h"

#include "mixed/mix_picfit.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "recognition/common/vehicle_texts.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const char* const kValues[] = {"oTime", "oName", "oNum", "oPlateCor", "oPlateType", "oVheicleType", "oVehicleCor",
                               "oBrand", "oSpeed"};

} // namespace

MixDectectionVehDetail::MixDectectionVehDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDectectionVehDetail"));
    resize(357, 625);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(11, 11, 11, 11);
    auto* pAll = new QFrame(this);
    pAll->setObjectName(QStringLiteral("frameAll"));
    pAll->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(pAll);
    auto* pAllCol = new QVBoxLayout(pAll);
    pAllCol->setSpacing(0);
    pAllCol->setContentsMargins(0, 0, 0, 0);

    auto* pTitle = new QFrame(pAll);
    pTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    pTitle->setMaximumHeight(29);
    auto* pTitleRow = new QHBoxLayout(pTitle);
    pTitleRow->setSpacing(0);
    pTitleRow->setContentsMargins(10, 0, 0, 0);
    auto* pTitleLabel = new QLabel(tr("Details"), pTitle);
    pTitleLabel->setObjectName(QStringLiteral("OptionLabel"));
    pTitleLabel->setFixedHeight(30);
    pTitleRow->addWidget(pTitleLabel);
    pTitleRow->addStretch();
    pAllCol->addWidget(pTitle);

    auto* pScroll = new QScrollArea(pAll);
    pScroll->setObjectName(QStringLiteral("scrollArea"));
    pScroll->setFrameShape(QFrame::NoFrame);
    pScroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FFFFFF;}"));
    pScroll->setWidgetResizable(false);
    auto* pContents = new QWidget;
    pContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    pContents->setGeometry(0, 0, 300, 569);
    pContents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
    auto* pContentsCol = new QVBoxLayout(pContents);
    pContentsCol->setSpacing(10);
    pContentsCol->setContentsMargins(10, 10, 10, 10);

    m_pPhotoFrame = new QFrame(pContents);
    m_pPhotoFrame->setObjectName(QStringLiteral("frameConPic"));
    auto* pPhotoCol = new QVBoxLayout(m_pPhotoFrame);
    pPhotoCol->setSpacing(10);
    pPhotoCol->setContentsMargins(0, 0, 0, 0);
    m_pPhotoCaption = new QLabel(tr("Vehicle Photo"), m_pPhotoFrame);
    m_pPhotoCaption->setObjectName(QStringLiteral("OptionLabel"));
    m_pPhotoCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pPhoto = new PictureEnlarge(m_pPhotoFrame);
    m_pPhoto->setObjectName(QStringLiteral("oConPic"));
    pPhotoCol->addWidget(m_pPhotoCaption);
    pPhotoCol->addWidget(m_pPhoto);
    pContentsCol->addWidget(m_pPhotoFrame);
    auto* pSection = new QLabel(tr("Captured Info"), pContents);
    pSection->setObjectName(QStringLiteral("labelTitle"));
    pContentsCol->addWidget(pSection);
    m_pScene = new PictureEnlarge(pContents);
    m_pScene->setObjectName(QStringLiteral("oPic"));
    pContentsCol->addWidget(m_pScene);

    auto* pGridRow = new QHBoxLayout;
    pGridRow->setSpacing(6);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(6);
    const struct
    {
        const char* pszValue;
        const char* pszText;
    } rows[] = {{"oTime", QT_TR_NOOP("Snapshot Time")},   {"oName", QT_TR_NOOP("Camera Name")},
                {"oNum", QT_TR_NOOP("Plate No.")},        {"oPlateCor", QT_TR_NOOP("Plate Color")},
                {"oPlateType", QT_TR_NOOP("Plate Type")}, {"oVheicleType", QT_TR_NOOP("Vehicle Type")},
                {"oVehicleCor", QT_TR_NOOP("Vehicle Color")}, {"oBrand", QT_TR_NOOP("Vehicle Logo")},
                {"oSpeed", QT_TR_NOOP("Speed")}};
    int nRow = 0;
    for (const auto& row : rows) {
        auto* pCaption = new QLabel(tr(row.pszText), pContents);
        pCaption->setObjectName(QStringLiteral("OptionLabel"));
        auto* pValue = new QLabel(pContents);
        pValue->setProperty("valueName", QLatin1String(row.pszValue));
        pValue->setObjectName(QStringLiteral("OptionValueLabel"));
        pValue->setWordWrap(true);
        pGrid->addWidget(pCaption, nRow, 0, Qt::AlignTop);
        pGrid->addWidget(pValue, nRow, 1);
        ++nRow;
    }
    pGridRow->addLayout(pGrid);
    pGridRow->addStretch();
    pContentsCol->addLayout(pGridRow);
    pContentsCol->addStretch();
    pScroll->setWidget(pContents);
    pAllCol->addWidget(pScroll, 1);
    m_pPhotoFrame->hide();
}

MixDectectionVehDetail::~MixDectectionVehDetail() = default;

QLabel* MixDectectionVehDetail::Value(const char* pszName) const
{
    return MixValueRows::Find(this, pszName);
}

QString MixDectectionVehDetail::SpeedText(float fSpeed, int nUnit)
{
    return QStringLiteral("%1%2").arg(double(fSpeed)).arg(VehicleTexts::SpeedUnitText(nUnit));
}

void MixDectectionVehDetail::SetVehicleRecord(const CStructVehicleRecordLogInfo& record)
{
    m_pScene->Clear();
    CPicFile oFile;
    CServiceManager::GetInstance()->GetSystemPicture(record.scenePicture, oFile);
    m_pScene->SetPixMapFixedWidth(MixPicFit::Decode(oFile.baData), 260);
    m_pScene->SetEnlargeBtnToolTip(tr("Show Original Snapshot"));

    const QString strPlate = QString::fromStdString(record.plateNo);
    m_oPhoto = MixPicFit::Decode(record.vehiclePicture);
    m_pPhotoCaption->clear();
    if (m_oPhoto.isNull()) {
        m_pPhotoCaption->setText(tr("Plate No.") + QStringLiteral(" %1").arg(strPlate));
        m_pPhoto->hide();
    } else {
        m_pPhotoCaption->setText(tr("Vehicle Photo"));
        m_pPhoto->SetPixMapFixedWidth(m_oPhoto, 160);
        m_pPhoto->SetEnlargeBtnToolTip(tr("Show Vehicle Photo"));
        m_pPhoto->show();
    }
    m_pPhotoFrame->show();

    Value("oName")->setText(record.cameraName);
    Value("oNum")->setText(strPlate);
    Value("oPlateCor")->setText(VehicleTexts::PlateColorText(record.plateColor));
    Value("oPlateType")->setText(VehicleTexts::PlateTypeText(record.plateType));
    Value("oSpeed")->setText(SpeedText(record.speed, record.speedUnit));
    Value("oVehicleCor")->setText(VehicleTexts::VehicleColorText(record.vehicleColor));
    Value("oTime")->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(record.snapTime)));
    Value("oVheicleType")->setText(VehicleTexts::VehicleTypeText(record.vehicleType));
    // The make, as the detail dialog shows it.
    QString strBrand;
    if (CServiceManager::GetInstance()->VehicleGetCarLogoName(record.logoCode, strBrand) != 0)
        strBrand.clear();
    Value("oBrand")->setText(strBrand);
}

void MixDectectionVehDetail::ClearRecord()
{
    m_pScene->Clear();
    m_pPhoto->Clear();
    for (const char* pszName : kValues)
        Value(pszName)->clear();
}
