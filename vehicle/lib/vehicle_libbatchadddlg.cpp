#include "vehicle/lib/vehicle_libbatchadddlg.h"

#include "recognition/common/face_notice.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "recognition/lib/batch_outcome.h"
#include "svc/commonutil.h"
#include "svc/core/picturegate.h"
#include "svc/servicemanager.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "vehicle/vehicle_form.h"
#include "recognition/common/vehicle_plate.h"
#include "widgets/labels/clickedlabel.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/mappicadd.h"
#include "widgets/pictures/picture_decode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "vehicle_libbatchadddlg", nLine, strText);
}

QComboBox* MakeCombo(QWidget* parent, const char* pszName, int nCount, QString (*fnText)(int))
{
    auto* pCombo = new QComboBox(parent);
    pCombo->setObjectName(QString::fromLatin1(pszName));
    pCombo->setView(new QListView(pCombo));
    for (int i = 0; i < nCount; ++i)
        pCombo->addItem(fnText(i), i);
    return pCombo;
}

} // namespace

VehicleLibBatchAddDlg::VehicleLibBatchAddDlg(const CVehicleInfo& info, bool bAdd, COMMON_ID lLibId, QWidget* parent)
    : DialogEx(parent), m_bAdd(bAdd), m_lLibId(lLibId), m_oOriginal(info)
{
    setObjectName(QStringLiteral("VehicleLibBatchAddDlg"));
    resize(506, 457);
    SetTitle(tr("Vehicle Info"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pGrid = new QGridLayout;
    pGrid->setContentsMargins(30, 20, 30, 10);
    pGrid->setHorizontalSpacing(10);
    pGrid->setVerticalSpacing(12);
    auto* pStar = new QLabel(QStringLiteral("<img src=\":/pic/status/star.png\"/>"), this);
    pStar->setObjectName(QStringLiteral("label_8"));
    pStar->setTextFormat(Qt::RichText);
    pGrid->addWidget(pStar, 1, 0);
    pGrid->addWidget(new QLabel(tr("Plate No."), this), 1, 1);
    m_pPlate = new VehiclePlate(this);
    m_pPlate->setObjectName(QStringLiteral("widplateid"));
    pGrid->addWidget(m_pPlate, 1, 2);
    pGrid->addWidget(new QLabel(tr("Plate Type"), this), 2, 1);
    m_pPlateType = MakeCombo(this, "comb_PlateType", 23, &VehicleForm::PlateTypeText);
    pGrid->addWidget(m_pPlateType, 2, 2);
    pGrid->addWidget(new QLabel(tr("Plate Color"), this), 4, 1);
    m_pPlateColor = MakeCombo(this, "comb_PlateColor", 20, &VehicleForm::PlateColorText);
    pGrid->addWidget(m_pPlateColor, 4, 2);
    auto* pVehTypeLabel = new QLabel(tr("Vehicle Type"), this);
    pVehTypeLabel->setObjectName(QStringLiteral("label_6"));
    pGrid->addWidget(pVehTypeLabel, 5, 1);
    m_pVehType = MakeCombo(this, "comb_VehType", 29, &VehicleForm::VehicleTypeText);
    pGrid->addWidget(m_pVehType, 5, 2);
    pGrid->addWidget(new QLabel(tr("Vehicle Color"), this), 6, 1);
    m_pVehColor = MakeCombo(this, "comb_VehColor", 20, &VehicleForm::VehicleColorText);
    pGrid->addWidget(m_pVehColor, 6, 2);
    auto* pPhotoLabel = new QLabel(tr("Vehicle Photo"), this);
    pGrid->addWidget(pPhotoLabel, 7, 1, Qt::AlignTop);
    auto* pPhotoBox = new QHBoxLayout;
    m_pPicLabel = new ClickedLabel(this);
    m_pPicLabel->setObjectName(QStringLiteral("labelPic"));
    m_pPicLabel->setFixedWidth(164);
    m_pAddTile = new MapPicAdd(this);
    m_pAddTile->setObjectName(QStringLiteral("widget"));
    m_pAddTile->setFixedSize(175, 144);
    pPhotoBox->addWidget(m_pPicLabel);
    pPhotoBox->addWidget(m_pAddTile);
    pPhotoBox->addStretch(1);
    pGrid->addLayout(pPhotoBox, 7, 2);
    pGrid->setColumnStretch(2, 1);
    pMain->addLayout(pGrid);
    pMain->addStretch(1);
    m_pTip = new QLabel(tr("Note: Click Next to save and continue to add a new vehicle."), this);
    m_pTip->setObjectName(QStringLiteral("TipText"));
    m_pTip->setMargin(5);
    pMain->addWidget(m_pTip);
    auto* pButtons = new QFrame(this);
    pButtons->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtonRow = new QHBoxLayout(pButtons);
    pButtonRow->addStretch(1);
    m_pBtnNext = new QPushButton(tr("Next"), pButtons);
    m_pBtnNext->setObjectName(QStringLiteral("btnStep"));
    m_pBtnOk = new QPushButton(tr("Ok"), pButtons);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), pButtons);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtonRow->addWidget(m_pBtnNext);
    pButtonRow->addWidget(m_pBtnOk);
    pButtonRow->addWidget(m_pBtnCancel);
    pMain->addWidget(pButtons);
    TxtRc::SetDefaultButton(m_pBtnOk);

    m_pPlate->InitPlate(false);
    SelectCode(m_pPlateType, 22);
    SelectCode(m_pPlateColor, 19);
    SelectCode(m_pVehColor, 19);
    SelectCode(m_pVehType, 27);
    m_pPicLabel->hide();
    m_pAddTile->SetTipText(tr("Image size up to 2M."));
    m_pPicLabel->SetClickable(true);
    m_pPicLabel->SetShowClose(true);
    pVehTypeLabel->hide();
    m_pVehType->hide();

    if (!m_bAdd) {
        m_lMemberId = info.lMemberId;
        m_pBtnNext->hide();
        m_pTip->hide();
        m_pPlate->SetEditable(false);
        m_pPlate->SetPlateNo(info.strPlateNo);
        SelectCode(m_pPlateType, info.nPlateType);
        SelectCode(m_pPlateColor, info.nPlateColor);
        SelectCode(m_pVehType, info.nVehicleType);
        SelectCode(m_pVehColor, info.nVehicleColor);
        m_oPic.strFileName = info.strPicName;
        m_oPic.baData = info.baPicData;
        if (CPictureGate::HeaderSize(info.baPicData).isValid())
            ShowPhoto(info.baPicData);
    }

    connect(m_pAddTile, &MapPicAdd::pressAddPic, this, &VehicleLibBatchAddDlg::on_picBrower_clicked);
    connect(m_pPicLabel, &ClickedLabel::Clicked, this, &VehicleLibBatchAddDlg::on_picBrower_clicked);
    connect(m_pPicLabel, &ClickedLabel::sig_Close, this, &VehicleLibBatchAddDlg::OnClearPic);
    connect(m_pBtnNext, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::on_btnNext_clicked);
    connect(m_pBtnOk, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::on_btnOk_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::on_btnCancel_clicked);
}

void VehicleLibBatchAddDlg::SelectCode(QComboBox* pCombo, int nCode)
{
    pCombo->setCurrentIndex(pCombo->findData(nCode));
}

void VehicleLibBatchAddDlg::ShowPhoto(const QByteArray& baData)
{
    // Decoded at the label's width, off the GUI thread when larger than a
    // thumbnail; nothing past a photo's limit is decoded.
    ShowPicture(m_pPicLabel, baData, QSize(160, 160 * 8), CPictureGate::Photo().limit, [](const QPixmap& pix) {
        return pix.isNull() || pix.width() <= 0
                   ? QPixmap()
                   : pix.scaled(160, pix.height() * 160 / pix.width(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
    m_pAddTile->hide();
    m_pPicLabel->show();
}

CVehicleInfo VehicleLibBatchAddDlg::Collected() const
{
    CVehicleInfo info;
    // A code the combo could not show (the edited record's own) is kept.
    auto code = [](const QComboBox* pCombo, int nKeep) {
        return pCombo->currentIndex() < 0 ? nKeep : pCombo->currentData().toInt();
    };
    info.nVehicleColor = code(m_pVehColor, m_oOriginal.nVehicleColor);
    info.nVehicleType = code(m_pVehType, m_oOriginal.nVehicleType);
    info.nPlateType = code(m_pPlateType, m_oOriginal.nPlateType);
    info.nPlateColor = code(m_pPlateColor, m_oOriginal.nPlateColor);
    m_pPlate->GetPlateNo(info.strPlateNo);
    info.strPicName = m_oPic.strFileName;
    info.baPicData = m_oPic.baData;
    return info;
}

int VehicleLibBatchAddDlg::AddVehicle(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult)
{
    return CServiceManager::GetInstance()->BatchAddVehicle(m_lLibId, lstInfo, lstResult);
}

int VehicleLibBatchAddDlg::EditVehicle(CVehicleInfo& info)
{
    return CServiceManager::GetInstance()->VehicleEditMemberInfo(info);
}

bool VehicleLibBatchAddDlg::Save()
{
    if (m_pPlate->IsEmpty()) {
        FaceNotice::Warn(tr("The vehicle plate number must not be empty."));
        return false;
    }
    CVehicleInfo info = Collected();
    if (!m_bAdd) {
        info.lMemberId = m_lMemberId;
        if (const int nRet = EditVehicle(info)) {
            FaceNotice::Warn(VehicleMemberCsv::CodeText(nRet));
            return false;
        }
        return true;
    }
    info.nIndex = 1;
    std::list<CVehicleInfo> lstInfo{info};
    std::list<CBatchTaskResult> lstResult;
    const int nRet = AddVehicle(lstInfo, lstResult);
    if (lstResult.empty()) {
        Log(2, __LINE__, QStringLiteral("BatchAddResult size is zero"));
        FaceNotice::Error(nRet != 0 ? nRet : 1);
        return false;
    }
    const QString strPlate = QString::fromStdString(info.strPlateNo);
    // Every refusal is shown with its own text; the form keeps its input.
    if (const int nResult = lstResult.front().nResult) {
        m_setRefused.insert(strPlate);
        FaceNotice::Warn(VehicleMemberCsv::CodeText(nResult));
        return false;
    }
    m_setRefused.remove(strPlate);
    ++m_nAdded;
    return true;
}

void VehicleLibBatchAddDlg::done(int nResult)
{
    if (m_bAdd && (m_nAdded > 0 || !m_setRefused.isEmpty()))
        BatchOutcome::Notify(m_nAdded, m_setRefused.size());
    DialogEx::done(nResult);
}

void VehicleLibBatchAddDlg::on_btnNext_clicked()
{
    if (!Save())
        return;
    OnClearPic();
    m_pPlate->InitPlate(false);
}

void VehicleLibBatchAddDlg::on_btnOk_clicked()
{
    if (Save())
        accept();
}

void VehicleLibBatchAddDlg::on_btnCancel_clicked()
{
    reject();
}

bool VehicleLibBatchAddDlg::LoadPhoto(const QString& strFile)
{
    QFile file(strFile);
    // The size first: an oversized file is never decoded.
    if (QFileInfo(strFile).size() > VehicleMemberCsv::kMaxPhotoBytes) {
        FaceNotice::Warn(tr("Failed to read the image because its size exceeds 2M."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        FaceNotice::Warn(tr("Failed to read the image."));
        return false;
    }
    const QByteArray baData = file.readAll();
    // The header first: a photo past its limit or damaged is refused with its reason.
    CPictureGate::Kind kind = CPictureGate::Photo();
    kind.formatError = kind.damagedError;
    if (const int rc = CPictureGate::Check(baData, kind)) {
        FaceNotice::Warn(rc == kind.damagedError ? tr("Failed to read the image.")
                                                 : TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    m_oPic.strFileName = CCommonUtil::GetFileName(strFile);
    m_oPic.baData = baData;
    ShowPhoto(baData);
    return true;
}

void VehicleLibBatchAddDlg::on_picBrower_clicked()
{
    const QString strFile = FileDialogs::OpenFile(this, tr("Select Image"), QString(), FileDialogs::Snapshots,
                                                  tr("Images (*.jpg)"));
    if (!strFile.isEmpty())
        LoadPhoto(strFile);
}

void VehicleLibBatchAddDlg::OnClearPic()
{
    CancelPicture(m_pPicLabel);
    m_pPicLabel->clear();
    m_pPicLabel->hide();
    m_pAddTile->show();
    m_oPic = CPicFile();
}
