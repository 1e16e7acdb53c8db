#include "roleinfo.h"

#include "role_respermission.h"
#include "role_syspermission.h"
#include "user_notice.h"

#include "framework/txt_rc.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

CRoleInfo::CRoleInfo(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CRoleInfo"));
    resize(1077, 615);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    pLayout->addSpacing(kTitleHeight);
    auto* pNameRow = new QHBoxLayout;
    pNameRow->setSpacing(6);
    pNameRow->setContentsMargins(0, 0, 50, 0);
    auto* pLabel = new QLabel(tr("RoleName"), this);
    pLabel->setObjectName(QStringLiteral("lblRoleName"));
    pLabel->setMinimumHeight(25);
    m_pEditName = new CustomEdit(this);
    m_pEditName->setObjectName(QStringLiteral("editRoleName"));
    m_pEditName->setMinimumHeight(25);
    m_pRadioCopy = new QRadioButton(tr("Copy Role"), this);
    m_pRadioCopy->setObjectName(QStringLiteral("radioBtnCopyRole"));
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("comboBox"));
    m_pCombo->setMinimumSize(150, 25);
    pNameRow->addWidget(pLabel);
    pNameRow->addWidget(m_pEditName);
    pNameRow->addStretch();
    pNameRow->addWidget(m_pRadioCopy);
    pNameRow->addWidget(m_pCombo);
    pLayout->addLayout(pNameRow);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pSysTab = new CRoleSysPermission(m_pTabs);
    m_pSysTab->setObjectName(QStringLiteral("tabSysPermission"));
    m_pResTab = new CRoleResPermission(m_pTabs);
    m_pResTab->setObjectName(QStringLiteral("tabResPermission"));
    m_pTabs->addTab(m_pSysTab, tr("System Permission"));
    m_pTabs->addTab(m_pResTab, tr("Resource Permission"));
    m_pTabs->setCurrentIndex(0);
    pLayout->addWidget(m_pTabs, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOK = new QPushButton(tr("OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnOK->setMinimumHeight(30);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnCancel->setMinimumHeight(30);
    pButtons->addWidget(m_pBtnOK);
    pButtons->addWidget(m_pBtnCancel);
    pLayout->addLayout(pButtons);
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetCanMaximize(false);
    SetTitle(tr("Role Information"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pBtnOK->setObjectName(QStringLiteral("btnPublic"));
    m_pEditName->SetInputLimit(1, 32, 1);
    m_pCombo->setView(new QListView(m_pCombo));
    m_pCombo->hide();
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRoleInfo::OnCurIndexChanged);
    TxtRc::SetDefaultButton(m_pBtnOK);
}

CRoleInfo::~CRoleInfo() = default;

void CRoleInfo::SetRoleBean(CRoleBean role)
{
    m_bAdd = false;
    m_roleBean = role;
    m_pEditName->setText(role.strRoleName);
    m_pResTab->SetRoleBean(role);
    m_pSysTab->SetRoleBean(role);
    if (role.nRoleId <= 3) {
        m_pResTab->SetEditable(false);
        m_pSysTab->SetEditable(false);
        m_pBtnOK->setEnabled(false);
        m_pEditName->setEnabled(false);
        m_pRadioCopy->setEnabled(false);
    }
}

int CRoleInfo::CheckRoleName(std::list<CRoleBean> roles, const QString& strName)
{
    for (const CRoleBean& r : roles) {
        if (r.strRoleName == strName)
            return SVC_ERR_NAME_EXISTS;
    }
    return 0;
}

void CRoleInfo::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRoleBean record;
    m_pResTab->GetRoleBean(&record);
    m_pSysTab->GetRoleBean(&record);
    record.strRoleName = m_pEditName->text();
    if (record.strRoleName.isEmpty()) {
        UserNotice::Info(tr("Role name is empty."));
        return;
    }
    int rc = 0;
    if (m_bAdd) {
        CUserManagerCapability cap;
        pSvc->DevGetUserManagerCap(cap);
        std::list<CRoleBean> roles;
        if ((rc = pSvc->getRoleList(roles)) != 0) {
            UserNotice::Error(rc);
            return;
        }
        if ((rc = CheckRoleName(roles, record.strRoleName)) != 0) {
            UserNotice::Error(rc);
            return;
        }
        if (roles.size() >= static_cast<unsigned>(cap.nMaxRoleNum)) {
            UserNotice::Info(tr("Maximum number of roles."));
            return;
        }
        rc = pSvc->addRoleElement(record);
    } else {
        record.nRoleId = m_roleBean.nRoleId;
        rc = pSvc->modifyRoleElement(record);
    }
    // A refused role stays in the editor for another try.
    if (rc != 0) {
        UserNotice::Error(rc);
        return;
    }
    accept();
}

void CRoleInfo::on_btnCancel_clicked()
{
    reject();
}

void CRoleInfo::on_radioBtnCopyRole_clicked()
{
    if (!m_pRadioCopy->isChecked()) {
        m_pCombo->hide();
        return;
    }
    std::list<CRoleBean> roles;
    if (const int rc = CServiceManager::GetInstance()->getRoleList(roles)) {
        m_pRadioCopy->setChecked(false);
        UserNotice::Error(rc);
        return;
    }
    disconnect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRoleInfo::OnCurIndexChanged);
    m_pCombo->clear();
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CRoleInfo::OnCurIndexChanged);
    for (const CRoleBean& r : roles) {
        if (r.nRoleId > 2)
            m_pCombo->addItem(r.strRoleName, r.nRoleId);
    }
    m_pCombo->show();
}

void CRoleInfo::OnCurIndexChanged(int)
{
    const qint64 lId = m_pCombo->currentData().toInt();
    CRoleBean role;
    if (const int rc = CServiceManager::GetInstance()->getRoleBeanByID(lId, role)) {
        UserNotice::Error(rc);
        return;
    }
    m_pResTab->SetRoleBean(role);
    m_pSysTab->SetRoleBean(role);
}
