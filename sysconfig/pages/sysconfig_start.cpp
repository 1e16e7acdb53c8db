#include "sysconfig_start.h"

#include "page_form.h"
#include "svc/commonutil.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SysConfigStart::SysConfigStart(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    CCustomizedInfo oInfo;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_CUSTOMIZED, oInfo);
    EnableAutoLogin = new CustomCheck(this);
    EnableAutoLogin->setText(tr("Enable Auto Login to %1").arg(QString::fromStdString(oInfo.strClientName)));
    EnableAutoLoginSys = new CustomCheck(this);
    EnableAutoLoginSys->setText(tr("Enable Auto Login to Windows"));
    frameWinSysInfo = new QFrame(this);
    auto* pGrid = new QGridLayout(frameWinSysInfo);
    pGrid->setContentsMargins(13, 0, 0, 0);
    userNameEdit = new CustomEdit(frameWinSysInfo);
    passWordEdit = new CustomEdit(frameWinSysInfo);
    pGrid->addWidget(new QLabel(tr("Username"), frameWinSysInfo), 0, 0);
    pGrid->addWidget(userNameEdit, 0, 1);
    pGrid->addWidget(new QLabel(tr("Password"), frameWinSysInfo), 1, 0);
    pGrid->addWidget(passWordEdit, 1, 1);
    auto* pColumn = new QVBoxLayout;
    pColumn->addWidget(EnableAutoLogin);
    pColumn->addWidget(EnableAutoLoginSys);
    pColumn->addWidget(frameWinSysInfo);
    oFrame.pRows->addRow(pColumn);

    connect(EnableAutoLoginSys, QOverload<>::of(&CustomCheck::clicked), this, &SysConfigStart::changeSysInfoState);
    userNameEdit->SetInputLimit(1, 32, 1);
    passWordEdit->SetInputLimit(4, 127, 1);
    connect(btnDefault, &QPushButton::clicked, this, &SysConfigStart::on_btnDefault_clicked);
    LoadConfig();
}

void SysConfigStart::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CStartupParam& r = m_oRecord.Kept();
    EnableAutoLogin->setChecked(r.nAutoLogin == 1);
    EnableAutoLoginSys->setChecked(r.bWinAutoLogin == 1);
    userNameEdit->setEnabled(r.bWinAutoLogin == 1);
    passWordEdit->setEnabled(r.bWinAutoLogin == 1);
    userNameEdit->setText(QString::fromStdString(r.strWinUser));
    std::string strPlain;
    if (CCommonUtil::ClearTextDecrypt(r.strWinPassword, strPlain) != 0)
        strPlain.clear();
    m_strShownPassword = QString::fromStdString(strPlain);
    std::fill(strPlain.begin(), strPlain.end(), '\0');
    passWordEdit->setText(m_strShownPassword);
}

int SysConfigStart::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CStartupParam r = m_oRecord.Kept();
    r.nAutoLogin = EnableAutoLogin->isChecked() ? 1 : 0;
    r.bWinAutoLogin = EnableAutoLoginSys->isChecked() ? 1 : 0;
    r.strWinUser = userNameEdit->text().toStdString();
    // An untouched password keeps its sealed form; a new one goes as typed
    // and the service seals it.
    if (passWordEdit->text() != m_strShownPassword)
        r.strWinPassword = passWordEdit->text().toStdString();
    return m_oRecord.Store(r);
}

bool SysConfigStart::CheckInput()
{
    if (!m_oRecord.IsLoaded())
        return true;
    if (EnableAutoLoginSys->isChecked() && userNameEdit->text().isEmpty()) {
        PageUi::Notice(PopMsg::Kind::Info, tr("Please enter the username."));
        return false;
    }
    return true;
}

void SysConfigStart::changeSysInfoState()
{
    userNameEdit->setEnabled(EnableAutoLoginSys->isChecked());
    passWordEdit->setEnabled(EnableAutoLoginSys->isChecked());
}

void SysConfigStart::on_btnDefault_clicked()
{
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
