#include "userinfo.h"

#include "user_notice.h"
#include "usermanage_info.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/customedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

CustomEdit* formEdit(const char* name, QWidget* parent)
{
    auto* p = new CustomEdit(parent);
    p->setObjectName(QLatin1String(name));
    return p;
}

} // namespace

QString UserInfo::UserLevelText(int nLevel)
{
    switch (nLevel) {
    case 0:
        return tr("Super Administrator");
    case 1:
        return tr("Administrator");
    case 2:
        return tr("Operator");
    default:
        return QString();
    }
}

QString UserInfo::PermissionText(int nId)
{
    switch (nId) {
    case 100: return tr("Live View");
    case 101: return tr("PTZ Control");
    case 102: return tr("Snapshot");
    case 103: return tr("Local Recording");
    case 200: return tr("Play Local Recordings & Snapshots");
    case 201: return tr("Play Remote Recording");
    case 202: return tr("Download Remote Recording");
    case 300: return tr("Edit E-map");
    case 400: return tr("GH Video Wall");
    case 500: return tr("Two-way Audio");
    case 501: return tr("Broadcast");
    case 600: return tr("Group Management");
    case 601: return tr("Encoding Device Management");
    case 602: return tr("Decoding Device Management");
    case 603: return tr("Storage Device Management");
    case 604: return tr("Stream Media Server Management");
    case 605: return tr("Device Management");
    case 700: return tr("Device Configuration");
    case 701: return tr("Device Time Synchronization");
    case 800: return tr("Alarm Configuration");
    case 801: return tr("Alarm Acknowledgement");
    case 900: return tr("Recording Schedule");
    case 1000: return tr("User Management");
    case 1100: return tr("Client Configuration");
    case 1101: {
        CCustomizedInfo info;
        CServiceManager::GetInstance()->GetSysConfig(13, info);
        return tr("Exit %1").arg(QString::fromStdString(info.strSoftwareName));
    }
    case 1200: return tr("People Counting");
    default: return QString();
    }
}

UserInfo::UserInfo(CUserBean* user, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    resize(725, 563);
    setWindowTitle(tr("User Info"));
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(9, 9, 9, 9);
    pGrid->addItem(new QSpacerItem(40, kTitleHeight, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 0, 1, 2);
    auto* pLeft = new QFormLayout;
    pLeft->setObjectName(QStringLiteral("formLayout"));
    m_pLevel = new QComboBox(this);
    m_pLevel->setObjectName(QStringLiteral("cbUserLevel"));
    m_pLevel->setMinimumWidth(95);
    m_pEditUsername = formEdit("editUsername", this);
    pLeft->addRow(tr("User Level"), m_pLevel);
    pLeft->addRow(tr("Username"), m_pEditUsername);
    auto* pRight = new QFormLayout;
    pRight->setObjectName(QStringLiteral("formLayout_2"));
    m_pEditPassword = formEdit("editPassword", this);
    m_pEditConfirm = formEdit("editConfirm", this);
    pRight->addRow(tr("Password"), m_pEditPassword);
    pRight->addRow(tr("Confirm Password"), m_pEditConfirm);
    pGrid->addLayout(pLeft, 1, 0);
    pGrid->addLayout(pRight, 1, 1);
    pGrid->setRowStretch(2, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    m_pBtnOK = new QPushButton(tr("OK"), this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOK);
    pButtons->addWidget(m_pBtnCancel);
    pGrid->addLayout(pButtons, 3, 1);
    QMetaObject::connectSlotsByName(this);

    m_pEditUsername->SetInputLimit(3, 32, 1);
    m_pEditPassword->SetInputLimit(4, 32, 0);
    m_pEditConfirm->SetInputLimit(4, 32, 0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TxtRc::SetDefaultButton(m_pBtnOK);
    m_pBtnOK->setObjectName(QStringLiteral("btnPublic"));
    m_pLevel->setView(new QListView(m_pLevel));
    SetTitle(tr("User Info"));

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean self;
    pSvc->SessionQueryUserInfo(self);
    if (user) {
        m_bAdd = false;
        m_pBtnOK->setText(tr("OK"));
        // The whole record: the list's copy lacks level and permissions.
        if (pSvc->UserGetElement(user->lUserId, m_userBean) != 0)
            m_userBean = *user;
        if (self.strUserName == m_userBean.strUserName) {
            m_bSelf = true;
            m_pLevel->setEnabled(false);
            m_pEditUsername->setEnabled(false);
        }
        for (int j = 0; j <= 2; ++j) {
            if (j > self.nUserLevel || (j == self.nUserLevel && m_bSelf))
                m_pLevel->addItem(UserLevelText(j), j);
        }
        m_pLevel->setCurrentIndex(m_pLevel->findData(m_userBean.nUserLevel));
        m_pEditUsername->setText(QString::fromStdString(m_userBean.strUserName));
        m_bAdmin = m_userBean.nUserLevel != 2;
    } else {
        m_bAdd = true;
        m_pBtnOK->setText(tr("Add"));
        for (int j = 0; j <= 2; ++j) {
            if (j > self.nUserLevel)
                m_pLevel->addItem(UserLevelText(j), j);
        }
        // A new user is an operator unless the operator level is not offered.
        const int nOperator = m_pLevel->findData(2);
        m_pLevel->setCurrentIndex(nOperator >= 0 ? nOperator : m_pLevel->count() - 1);
        m_bAdmin = m_pLevel->currentData().toInt() != 2;
    }
    connect(m_pLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UserInfo::OnUserLevelChanged);
}

UserInfo::~UserInfo() = default;

void UserInfo::OnUserLevelChanged(int index)
{
    m_bAdmin = m_pLevel->itemData(index).toInt() != 2;
}

void UserInfo::on_btnOK_clicked()
{
    if (m_pEditUsername->text().isEmpty()) {
        UserNotice::Info(tr("Please enter a username."));
        return;
    }
    if (m_pEditPassword->text() != m_pEditConfirm->text()) {
        UserNotice::Info(tr("The passwords entered are not the same. Please try again."));
        return;
    }
    // An empty box keeps a stored password; a new administrator needs one.
    if (m_bAdmin && m_bAdd && m_pEditPassword->text().isEmpty()) {
        UserNotice::Info(tr("The admin password must be set."));
        return;
    }
    if (m_pLevel->currentIndex() >= 0)
        m_userBean.nUserLevel = m_pLevel->currentData().toInt();
    m_userBean.strUserName = m_pEditUsername->text().toStdString();
    m_userBean.strPassword = m_pEditPassword->text().isEmpty()
                                 ? std::string(USER_PASSWORD_PLACEHOLDER)
                                 : CUserManageInfo::PasswordForm(m_pEditPassword->text());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int rc = m_bAdd ? pSvc->UserAddElement(m_userBean) : pSvc->UserModifyElement(m_userBean);
    if (rc != 0) {
        UserNotice::Error(rc);
        return;
    }
    accept();
}

void UserInfo::on_btnCancel_clicked()
{
    reject();
}
