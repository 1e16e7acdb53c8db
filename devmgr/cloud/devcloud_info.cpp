/*
 * Shows one small form that serves two jobs, chosen by SetDevice: adding a device by name and
 * register code, or renaming an existing one. The OK handler checks the fields, fills m_oDevice
 * and calls the service itself. The dialog closes as accepted only when the service returned 0, so
 * a caller can take Accepted as the sign to query its list again.
 */
#include "devcloud_info.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "svc/cloud/beans_cloud.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DevCloudInfo::DevCloudInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudInfo"));
    setWindowTitle(tr("Device Info"));
    SetTitle(tr("Device Info"));
    resize(341, 211);
    auto* pMain = new QVBoxLayout(this);
    pMain->addSpacing(30);
    auto* pGrid = new QGridLayout;
    auto* pNameLabel = new QLabel(tr("Device Name"), this);
    pNameLabel->setObjectName(QStringLiteral("oMediaCodeLabel"));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedSize(220, 20);
    m_pCodeLabel = new QLabel(tr("Register Code"), this);
    m_pCodeLabel->setObjectName(QStringLiteral("oMediaPortLabel"));
    m_pCodeLabel->setMinimumSize(95, 20);
    m_pCode = new CustomEdit(this);
    m_pCode->setObjectName(QStringLiteral("oRegNumEdit"));
    m_pCode->setFixedSize(220, 20);
    m_pSync = new CustomCheck(this);
    m_pSync->setObjectName(QStringLiteral("syncCloud"));
    pGrid->addWidget(pNameLabel, 0, 0);
    pGrid->addWidget(m_pName, 0, 1);
    pGrid->addWidget(m_pCodeLabel, 1, 0);
    pGrid->addWidget(m_pCode, 1, 1);
    pGrid->addWidget(m_pSync, 2, 0, 1, 2);
    pMain->addLayout(pGrid);
    pMain->addSpacing(6);
    auto* pRow = new QHBoxLayout;
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->addStretch();
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("oAddOk"));
    m_pOk->setFixedWidth(65);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("oAddCancel"));
    pCancel->setFixedWidth(65);
    pRow->addWidget(m_pOk);
    pRow->addWidget(pCancel);
    pMain->addLayout(pRow);
    connect(m_pOk, &QPushButton::clicked, this, &DevCloudInfo::on_oAddOk_clicked);
    connect(pCancel, &QPushButton::clicked, this, &DevCloudInfo::on_oAddCancel_clicked);

    m_pName->SetInputLimit(1, kMaxName, 1);
    m_pCode->SetInputLimit(5, 30, 1);
    m_pSync->setText(tr("Sync to Cloud"));
    m_pSync->setChecked(true);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pOk->setObjectName(QStringLiteral("btnPublic"));
    TxtRc::SetDefaultButton(m_pOk);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Starts in add mode, so a dialog that never gets a device still has a defined state.
    SetDevice(nullptr);
}

// Add mode returns early and leaves the name and code fields as the constructor made them, with
// the sync box hidden. Rename mode hides the code field instead and offers the sync box.
void DevCloudInfo::SetDevice(const CDeviceBean* pDevice)
{
    m_bAdd = pDevice == nullptr;
    if (m_bAdd) {
        m_pOk->setText(tr("Add"));
        m_pSync->hide();
        return;
    }
    // The local name, or the cloud's name while the device has none here.
    std::string alias = CServiceManager::GetInstance()->MyCloudGetAlias(pDevice->lDevId);
    if (alias.empty())
        alias = pDevice->strName;
    m_pName->setText(QString::fromUtf8(alias.c_str()));
    // Filled although the field is hidden below: the OK handler reads the code from this edit in
    // both modes and refuses an empty one.
    m_pCode->setText(QString::fromUtf8(pDevice->strRegCode.c_str()));
    m_pCodeLabel->hide();
    m_pCode->hide();
    // The copy supplies lDevId for the rename, so the caller's pointer is not needed after this
    // call.
    m_oDevice = *pDevice;
    m_pOk->setText(tr("OK"));
    m_pSync->show();
}

void DevCloudInfo::on_oAddCancel_clicked()
{
    reject();
}

// The checks run in order and stop at the first failure, leaving the dialog open with the input
// intact.
void DevCloudInfo::on_oAddOk_clicked()
{
    auto warn = [](const QString& s) { PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, s)); };
    const QString strName = m_pName->text();
    if (strName.isEmpty()) {
        warn(tr("The device name cannot be empty."));
        return;
    }
    // size() counts UTF-16 units, not UTF-8 bytes: with kMaxName 64, a name of 63 units passes and
    // one of 64 is refused.
    if (strName.size() >= kMaxName) {
        warn(tr("The device name too long."));
        return;
    }
    const QString strCode = m_pCode->text();
    if (strCode.isEmpty()) {
        warn(tr("Please enter the register code."));
        return;
    }
    m_oDevice.nDevClass = 0;
    m_oDevice.nDevType = DEV_TYPE_CLOUD_FIRST;
    m_oDevice.strName = strName.toUtf8().toStdString();
    m_oDevice.strRegCode = strCode.toUtf8().toStdString();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Adding sends the whole record; renaming sends only the id, the new name and the sync choice
    // as 1 or 0.
    const int nRet = m_bAdd ? pSvc->DevAddElement(m_oDevice, -1)
                            : pSvc->MyCloudRenameDevice(m_oDevice.lDevId, m_oDevice.strName.c_str(),
                                                        m_pSync->isChecked() ? 1 : 0);
    // A refusal by the service also keeps the dialog open, so the user can correct the input and
    // press OK again.
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}
