#include "login_lower_verdlg.h"

#include "ui_login_lower_verdlg.h"

#include "framework/txt_rc.h"

LoginLowerVerDlg::LoginLowerVerDlg(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::LoginLowerVerDlg)
{
    m_pUi->setupUi(this);
    m_pUi->label->setText(tr("A new server version is available. Please upgrade the server."));
    // Renamed for the style sheet after the slots have been bound by name.
    m_pUi->btnContinue->setObjectName(QStringLiteral("btnOk"));
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pUi->btnDownload->setObjectName(QStringLiteral("btnStep"));
    TxtRc::SetDefaultButton(m_pUi->btnContinue);
}

LoginLowerVerDlg::~LoginLowerVerDlg()
{
    delete m_pUi;
}

LoginLowerVerDlg::Action LoginLowerVerDlg::ActionFor(int nChoice, int nLoginResult)
{
    switch (nChoice) {
    case ChoiceContinue:
        return nLoginResult == 0 ? ActionProceed : ActionRefuse;
    case ChoiceUpgrade:
        return ActionUpgrade;
    default:
        return ActionRefuse;
    }
}

void LoginLowerVerDlg::on_btnDownload_clicked()
{
    setResult(ChoiceUpgrade);
    hide();
}

void LoginLowerVerDlg::on_btnContinue_clicked()
{
    setResult(ChoiceContinue);
    hide();
}

void LoginLowerVerDlg::on_btnCancel_clicked()
{
    OnCloseWindow();
}

void LoginLowerVerDlg::OnCloseWindow()
{
    setResult(ChoiceCancel);
    hide();
}

void LoginLowerVerDlg::reject()
{
    OnCloseWindow();
}
