#include "devcloud_login.h"
#include "framework/window_front.h"

#include "devcloud_threads.h"
#include "framework/dialog_look.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

DevCloudLogin::DevCloudLogin(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setObjectName(QStringLiteral("DevCloudLogin"));
    setWindowTitle(tr("Cloud Login"));
    setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
    // The look of the program's other dialogs.
    DialogLook::Apply(this);
    resize(363, 232);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(22, 16, 22, 22);
    auto* pTitle = new QLabel(tr("Cloud Login"), this);
    pTitle->setObjectName(QStringLiteral("widgetTitle"));
    pMain->addWidget(pTitle);
    pMain->addSpacing(14);
    auto* pForm = new QFormLayout;
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setMaxLength(64);
    m_pName->setToolTip(tr("%1 to %2 characters").arg(1).arg(64));
    m_pPassword = new QLineEdit(this);
    m_pPassword->setObjectName(QStringLiteral("oPasswordEdit"));
    m_pPassword->setMaxLength(20);
    m_pPassword->setEchoMode(QLineEdit::Password);
    auto* pRow3 = new QHBoxLayout;
    m_pRemember = new QCheckBox(tr("Auto Login"), this);
    m_pRemember->setObjectName(QStringLiteral("cbRemember"));
    m_pRemember->setMinimumWidth(83);
    m_pLogin = new QPushButton(tr("Login"), this);
    m_pLogin->setObjectName(QStringLiteral("btnPublic"));
    m_pLogin->setMinimumWidth(65);
    m_pLogin->setDefault(true);
    m_pLogin->setAutoDefault(false);
    pRow3->addWidget(m_pRemember);
    pRow3->addStretch();
    pRow3->addWidget(m_pLogin);
    pForm->addRow(tr("Username"), m_pName);
    pForm->addRow(tr("Password"), m_pPassword);
    pForm->addRow(QString(), pRow3);
    pMain->addLayout(pForm);
    pMain->addStretch();
    auto* pRow = new QHBoxLayout;
    auto* pReg = new QPushButton(tr("Apply for a new account"), this);
    pReg->setObjectName(QStringLiteral("CommandLinkBtn"));
    auto* pForget = new QPushButton(tr("Forgot Password?"), this);
    pForget->setObjectName(QStringLiteral("CommandLinkBtn"));
    pRow->addWidget(pReg);
    pRow->addStretch();
    pRow->addWidget(pForget);
    pMain->addLayout(pRow);
    setTabOrder(m_pName, m_pPassword);
    setTabOrder(m_pPassword, pReg);
    connect(m_pLogin, &QPushButton::clicked, this, &DevCloudLogin::on_oLogin_clicked);
    connect(m_pPassword, &QLineEdit::returnPressed, this, &DevCloudLogin::on_oLogin_clicked);
    connect(pReg, &QPushButton::clicked, this, &DevCloudLogin::on_btnReg_clicked);
    connect(pForget, &QPushButton::clicked, this, &DevCloudLogin::on_btnForget_clicked);
    LoadUserInfo();
}

QString DevCloudLogin::SettingsFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

void DevCloudLogin::LoadUserInfo()
{
    QSettings oSet(SettingsFile(), QSettings::IniFormat);
    oSet.beginGroup(QStringLiteral("DevCloudUser"));
    std::string strPlain;
    if (CCommonUtil::ClearTextDecrypt(oSet.value(QStringLiteral("Password")).toString().toStdString(), strPlain) != 0)
        strPlain.clear();
    m_pName->setText(oSet.value(QStringLiteral("User")).toString());
    m_pPassword->setText(QString::fromStdString(strPlain));
    m_pRemember->setChecked(oSet.value(QStringLiteral("RememberPassword"), false).toBool());
    oSet.endGroup();
}

void DevCloudLogin::SaveUserInfo()
{
    QSettings oSet(SettingsFile(), QSettings::IniFormat);
    oSet.beginGroup(QStringLiteral("DevCloudUser"));
    oSet.setValue(QStringLiteral("User"), m_pName->text());
    std::string strStored;
    if (m_pRemember->isChecked()
        && CCommonUtil::ClearTextEncrypt(m_pPassword->text().toUtf8().toStdString(), strStored) == 0) {
        oSet.setValue(QStringLiteral("RememberPassword"), true);
        oSet.setValue(QStringLiteral("Password"), QString::fromStdString(strStored));
    } else {
        // Never the plain password.
        oSet.setValue(QStringLiteral("RememberPassword"), false);
        oSet.setValue(QStringLiteral("Password"), QString());
    }
    oSet.endGroup();
}

void DevCloudLogin::on_oLogin_clicked()
{
    auto warn = [](const QString& s) { PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, s)); };
    if (m_pName->text().isEmpty()) {
        warn(tr("Please enter the username."));
        return;
    }
    if (m_pPassword->text().isEmpty()) {
        warn(tr("Please enter the password."));
        return;
    }
    StartTask(new DevCloudLoginThread(m_pName->text(), m_pPassword->text()));
}

void DevCloudLogin::on_btnReg_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(0);
}

void DevCloudLogin::on_btnForget_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(1);
}

void DevCloudLogin::OnTaskResult(int nRet, TaskThread* pThread)
{
    if (nRet == 0) {
        SaveUserInfo();
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
    emit sig_Finish(nRet, pThread);
}

void DevCloudLogin::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    WindowFront::Activate(this);
    m_pLogin->setFocus();
}
