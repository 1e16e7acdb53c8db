#include "login_dlg.h"

#include "ui_login_dlg.h"

#include "cloud_login_device.h"
#include "app/frame/frame.h"
#include "language_list.h"
#include "login_cbx_delegate.h"
#include "login_defaults.h"
#include "login_lower_verdlg.h"
#include "login_progress.h"
#include "login_result.h"
#include "login_secret.h"
#include "login_thread.h"
#include "login_verdlg.h"
#include "server_history.h"
#include "app/startup/startup.h"
#include "switch_user_backgroud.h"

#include "framework/mymessagbox.h"
#include "framework/reloginmessagebox.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/pasteguard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include "login_dlg_p.h"

using namespace login_dlg_p;

// ---- server history, languages, regions ------------------------------------

void LoginDlg::LoadServerHistory()
{
    const QStringList lst = ServerHistory(ServerHistory::DefaultIniPath()).Load();
    QLineEdit* pEdit = m_pUi->cbxServer->lineEdit();
    const QString strText = pEdit->text();
    if (lst.isEmpty()) {
        m_pUi->cbxServer->clear();
        pEdit->setText(strText);
        m_pUi->cbxServer->hide();
        m_pUi->EditIP->show();
        return;
    }
    m_pUi->cbxServer->clear();
    m_pUi->cbxServer->addItems(lst);
    pEdit->setText(strText);
    m_pUi->EditIP->hide();
    m_pUi->cbxServer->show();
}

void LoginDlg::SaveServerHistory()
{
    ServerHistory(ServerHistory::DefaultIniPath()).Add(m_pUi->cbxServer->lineEdit()->text());
}

void LoginDlg::RemoveServerHistory(const QString& strAddr)
{
    ServerHistory(ServerHistory::DefaultIniPath()).Remove(strAddr);
}

void LoginDlg::OnDeleteItem(QModelIndex index)
{
    if (!index.isValid())
        return;
    const QString strText = index.data().toString();
    m_pUi->cbxServer->removeItem(index.row());
    RemoveServerHistory(strText);
    if (m_pUi->cbxServer->count() == 0) {
        m_pUi->cbxServer->hidePopup();
        m_pUi->cbxServer->hide();
        m_pUi->EditIP->clear();
        m_pUi->EditIP->show();
        m_pUi->EditIP->setFocus();
    }
}

void LoginDlg::InitLanguageList()
{
    m_pUi->cbxLanguage->clear();
    CCustomizedInfo info;
    Svc()->GetSysConfig(SYSCFG_CUSTOMIZED, info);
    for (const LanguageEntry& entry : LanguageList::Build(info.mapLanguage, LanguageList::DefaultLangDir()))
        m_pUi->cbxLanguage->addItem(entry.strName, entry.strCode);

    std::string strLang;
    Svc()->GetSysConfig(SYSCFG_LANGUAGE, strLang);
    const QString strCode = QString::fromStdString(strLang);
    m_pUi->cbxLanguage->setCurrentIndex(m_pUi->cbxLanguage->findData(strCode));
    ApplyLogoStyle(strCode);

    int nSelected = 0;
    const QList<RegionEntry> lstRegion = LanguageList::Regions(!info.strIntlOnly.empty(),
                                                               QString::fromStdString(info.strLanguage), nSelected);
    m_pUi->cbxSerArea->clear();
    for (const RegionEntry& region : lstRegion)
        m_pUi->cbxSerArea->addItem(region.strText, region.nCode);
    m_pUi->cbxSerArea->setCurrentIndex(nSelected);
}

void LoginDlg::ApplyLogoStyle(const QString& strCode)
{
    const QString strStyle = LanguageList::LoginLogoStyle(strCode);
    if (strStyle.isEmpty())
        return;
    m_pUi->logo->setStyleSheet(strStyle);
    if (m_pFrame)
        m_pFrame->SetLogoStyle(LanguageList::FrameLogoStyle(strCode));
}

void LoginDlg::SelectCloudRegion(int nRegion)
{
    const int nIndex = m_pUi->cbxSerArea->findData(nRegion);
    if (nIndex >= 0)
        m_pUi->cbxSerArea->setCurrentIndex(nIndex);
}

void LoginDlg::OnLanguageChanged(const QString& /*strText*/)
{
    const QString strCode = m_pUi->cbxLanguage->currentData().toString();
    if (!LanguageList::IsValidCode(strCode)) {
        Log(3, __LINE__, QStringLiteral("Invalid language code [%1]").arg(strCode));
        return;
    }
    LoadTranslator(strCode);
    ApplyLogoStyle(strCode);
    RetranslateTexts();
    MyMessagBox::ReleaseInstance();
    TxtErrCode::ReleaseInstance();
}

QString LoginDlg::SelectedLanguage() const
{
    return m_pUi->cbxLanguage->currentData().toString();
}

int LoginDlg::SelectedRegion() const
{
    return m_pUi->cbxSerArea->currentData().toInt();
}

void LoginDlg::SaveLanguage()
{
    const QString strCode = SelectedLanguage();
    if (!LanguageList::IsValidCode(strCode))
        return;
    std::string strStored;
    Svc()->GetSysConfig(SYSCFG_LANGUAGE, strStored);
    if (strStored == strCode.toStdString())
        return;
    std::string strNew = strCode.toStdString();
    Svc()->SetSysConfig(SYSCFG_LANGUAGE, strNew);
}
