#include "devcloud_info.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DevCloudInfo::DevCloudInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudInfo"));
    resize(380, 220);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, 44, 22, 16);
    auto* pForm = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setMaxLength(kMaxName);
    m_pCode = new QLineEdit(this);
    m_pCode->setObjectName(QStringLiteral("oRegCodeEdit"));
    m_pCode->setMaxLength(kMaxRegCode);
    m_pSync = new QCheckBox(tr("Sync to Cloud"), this);
    m_pSync->setObjectName(QStringLiteral("cbSync"));
    pForm->addRow(tr("Device Name"), m_pName);
    pForm->addRow(tr("Register Code"), m_pCode);
    pForm->addRow(QString(), m_pSync);
    pMain->addLayout(pForm);
    pMain->addStretch();
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    pMain->addLayout(pRow);
    connect(pOk, &QPushButton::clicked, this, &DevCloudInfo::OnOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetDevice(nullptr);
}

void DevCloudInfo::SetDevice(const CDeviceBean* pDev)
{
    m_bAdd = pDev == nullptr;
    m_oDev = pDev ? *pDev : CDeviceBean();
    SetTitle(m_bAdd ? tr("Add Cloud Device") : tr("Edit Cloud Device"));
    const std::string alias = pDev ? CServiceManager::GetInstance()->MyCloudGetAlias(pDev->lDevId) : std::string();
    m_pName->setText(QString::fromStdString(alias.empty() ? m_oDev.strName : alias));
    m_pCode->setText(QString::fromStdString(m_oDev.strRegCode));
    // Renaming needs no register code; a shared device is renamed locally.
    m_pCode->setEnabled(m_bAdd);
    m_pSync->setVisible(!m_bAdd);
    m_pSync->setEnabled(!m_bAdd && m_oDev.strOwner.empty());
    m_pSync->setChecked(false);
}

void DevCloudInfo::OnOk()
{
    auto warn = [](const QString& s) { PopInfo::GetInstance()->ShowMsg(PopMsg(0, s)); };
    const QString strName = m_pName->text().trimmed();
    if (strName.isEmpty()) {
        warn(tr("Please enter the device name."));
        return;
    }
    if (strName.size() > kMaxName) {
        warn(tr("The device name can have up to %1 characters.").arg(kMaxName));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    if (m_bAdd) {
        const QString strCode = m_pCode->text().trimmed();
        if (strCode.isEmpty()) {
            warn(tr("Please enter the register code."));
            return;
        }
        if (strCode.size() > kMaxRegCode) {
            warn(tr("The register code can have up to %1 characters.").arg(kMaxRegCode));
            return;
        }
        m_oDev = CDeviceBean();
        m_oDev.strName = strName.toStdString();
        m_oDev.strRegCode = strCode.toStdString();
        m_oDev.nDevClass = 0;
        m_oDev.nDevType = DEV_TYPE_CLOUD_FIRST;
        nRet = pSvc->DevAddElement(m_oDev, -1);
    } else {
        nRet = pSvc->MyCloudRenameDevice(m_oDev.lDevId, strName.toUtf8().constData(), m_pSync->isChecked() ? 1 : 0);
    }
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}
