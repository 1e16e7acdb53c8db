/*
 * Edits the mail account and sends a test letter to each recipient entered. Loading decrypts the
 * password for display and remembers the shown text, so that saving encrypts again only after an
 * edit. The test takes its values from the fields rather than from the record, so it works before
 * saving. on_btnSend_clicked fills a queue, SendNext starts one task for its head, and
 * OnTaskFinished reports the outcome and calls SendNext again until the queue is empty. m_pTask is
 * set while a letter is under way and guards against a second start.
 */
#include "sysconfig_mail.h"
#include "framework/window_front.h"

#include "page_form.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "framework/waitwidget.h"
#include "svc/commonutil.h"
#include "svc/mail/beans_mail.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Holds its own copies of account and letter, so the sending touches neither the widgets nor the
// page, which may be destroyed while it runs.
class MailTask : public TaskThread
{
public:
    MailTask(const CEmailParam& account, const CEmailLetter& letter) : m_oAccount(account), m_oLetter(letter) {}

protected:
    int DoTask() override { return CServiceManager::GetInstance()->SendMail(m_oAccount, m_oLetter); }

private:
    CEmailParam m_oAccount;
    CEmailLetter m_oLetter;
};

// Gives the encrypted form in which the record and the mail service take the password. When
// encryption fails, any partial output is dropped and the result is empty.
std::string sealed(const QString& strPlain)
{
    std::string strOut;
    if (CCommonUtil::Encrypt(strPlain.toStdString(), strOut) != 0)
        strOut.clear();
    return strOut;
}

void limitTo(CustomEdit* pEdit, const QString& strPattern, const QString& strRule)
{
    pEdit->SetInputLimit(5, 32, 0);
    // This caps the total length; the address pattern alone would allow 32 + 1 + 32 = 65
    // characters.
    pEdit->setMaxLength(32);
    // The edit owns the validator. Both patterns also match an empty text, so recipients that are
    // not used can stay blank.
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(strPattern), pEdit));
    pEdit->SetRuleText(strRule);
    pEdit->setToolTip(strRule);
}

} // namespace

SysConfigMail::SysConfigMail(QWidget* parent)
    : QWidget(parent)
{
    PageForm::Frame oFrame = PageForm::Build(this, tr("Default"));
    btnDefault = oFrame.pDefault;
    auto* pGrid = new QGridLayout;
    SMTPSvr = new CustomEdit(this);
    Port = new CustomEdit(this);
    Port->setMaximumWidth(60);
    EnableSSL = new CustomCheck(this);
    UseAuth = new CustomCheck(this);
    Username = new CustomEdit(this);
    Password = new CustomEdit(this);
    Sender = new CustomEdit(this);
    Receiver1 = new CustomEdit(this);
    Receiver2 = new CustomEdit(this);
    Receiver3 = new CustomEdit(this);
    pGrid->addWidget(new QLabel(tr("SMTP Server"), this), 0, 0);
    pGrid->addWidget(SMTPSvr, 0, 1);
    pGrid->addWidget(new QLabel(tr("Port"), this), 1, 0);
    auto* pPortRow = new QHBoxLayout;
    pPortRow->addWidget(Port);
    pPortRow->addStretch(1);
    pPortRow->addWidget(EnableSSL);
    pGrid->addLayout(pPortRow, 1, 1);
    pGrid->addWidget(UseAuth, 2, 0, 1, 2);
    auto* pUserLabel = new QLabel(tr("Username"), this);
    pUserLabel->setIndent(13);
    auto* pPwdLabel = new QLabel(tr("Password"), this);
    pPwdLabel->setIndent(13);
    pGrid->addWidget(pUserLabel, 3, 0);
    pGrid->addWidget(Username, 3, 1);
    pGrid->addWidget(pPwdLabel, 4, 0);
    pGrid->addWidget(Password, 4, 1);
    pGrid->setRowMinimumHeight(5, 13);
    pGrid->addWidget(new QLabel(tr("Sender"), this), 6, 0);
    pGrid->addWidget(Sender, 6, 1);
    pGrid->addWidget(new QLabel(tr("Recipient1"), this), 7, 0);
    pGrid->addWidget(Receiver1, 7, 1);
    pGrid->addWidget(new QLabel(tr("Recipient2"), this), 8, 0);
    pGrid->addWidget(Receiver2, 8, 1);
    pGrid->addWidget(new QLabel(tr("Recipient3"), this), 9, 0);
    pGrid->addWidget(Receiver3, 9, 1);
    pGrid->setColumnMinimumWidth(1, 260);
    oFrame.pRows->addRow(pGrid);
    btnSend = new QPushButton(tr("Send Test Email"), this);
    btnSend->setObjectName(QStringLiteral("btnPublic"));
    // Build ended this row with a stretch, so the button sits at the right, opposite Default.
    oFrame.pBottom->addWidget(btnSend);

    limitTo(SMTPSvr, QStringLiteral("[A-Za-z0-9.:\\-]{0,32}"),
            tr("1 to 32 characters: letters (a-z, A-Z), digits (0-9), dots (.), hyphens (-) and colons (:)."));
    Port->SetNumRange(65535, 0, nullptr);
    Username->SetInputLimit(3, 32, 0);
    Password->SetInputLimit(4, 32, 0);
    // The part from the at sign on is optional: "ops" and "ops@host" match, while "a@b@c" does
    // not, since neither part may contain an at sign.
    const QString strAddress = QStringLiteral("[^@\\s]{0,32}(@[^@\\s]{0,32})?");
    const QString strAddressRule = tr("Up to 32 characters: an e-mail address with one at sign (@) and no spaces.");
    for (CustomEdit* pEdit : {Sender, Receiver1, Receiver2, Receiver3})
        limitTo(pEdit, strAddress, strAddressRule);
    EnableSSL->setText(tr("Enable TLS/SSL"));
    UseAuth->setText(tr("Enable Server Authentication"));

    connect(btnDefault, &QPushButton::clicked, this, &SysConfigMail::on_btnDefault_clicked);
    connect(btnSend, &QPushButton::clicked, this, &SysConfigMail::on_btnSend_clicked);
    connect(UseAuth, QOverload<>::of(&CustomCheck::clicked), this, &SysConfigMail::on_UseAuth_clicked);
    LoadConfig();
    // LoadConfig returns early when the record cannot be read, so the two login fields are brought
    // in line with the check box here in any case.
    on_UseAuth_clicked();
}

SysConfigMail::~SysConfigMail()
{
    if (m_pTask) {
        // Signals are cut first, so a task that ends now cannot call OnTaskFinished on a page
        // being destroyed. Abandon takes the place of the wait and delete done there.
        disconnect(m_pTask, nullptr, this, nullptr);
        m_pTask->Abandon();
    }
}

void SysConfigMail::LoadConfig()
{
    if (!m_oRecord.Load(this))
        return;
    const CEmailParam& r = m_oRecord.Kept();
    SMTPSvr->setText(QString::fromStdString(r.strSmtpServer));
    Port->setText(QString::number(r.nSmtpPort));
    EnableSSL->setChecked(r.bEnableSsl == 1);
    UseAuth->setChecked(r.bEnableAuth == 1);
    Username->setText(QString::fromStdString(r.strMailUser));
    std::string strPlain;
    // A password that cannot be decrypted is shown as empty. The remembered text is then empty
    // too, so leaving the field alone keeps the stored password.
    if (CCommonUtil::Decrypt(r.strMailPassword, strPlain) != 0)
        strPlain.clear();
    m_strShownPassword = QString::fromStdString(strPlain);
    // Wipes the local decrypted string. It has to follow the conversion above, or the field would
    // receive the zeros.
    std::fill(strPlain.begin(), strPlain.end(), '\0');
    Password->setText(m_strShownPassword);
    // on_UseAuth_clicked is tied to the click signal, so a load or a reset sets the state of both
    // fields itself.
    Username->setEnabled(r.bEnableAuth == 1);
    Password->setEnabled(r.bEnableAuth == 1);
    Sender->setText(QString::fromStdString(r.strSender));
    Receiver1->setText(QString::fromStdString(r.strReceiver1));
    Receiver2->setText(QString::fromStdString(r.strReceiver2));
    Receiver3->setText(QString::fromStdString(r.strReceiver3));
}

// The port is not checked here, and a text that is no number turns into 0, so CheckInput belongs
// before this call.
int SysConfigMail::SaveConfig()
{
    if (!m_oRecord.IsLoaded())
        return 0;
    CEmailParam r = m_oRecord.Kept();
    r.strSmtpServer = SMTPSvr->text().toStdString();
    r.nSmtpPort = Port->text().toInt();
    r.bEnableSsl = EnableSSL->isChecked() ? 1 : 0;
    r.bEnableAuth = UseAuth->isChecked() ? 1 : 0;
    r.strMailUser = Username->text().toStdString();
    // The sealed forms never compare equal (random nonce): an untouched
    // password keeps the stored one.
    if (Password->text() != m_strShownPassword)
        r.strMailPassword = sealed(Password->text());
    r.strSender = Sender->text().toStdString();
    r.strReceiver1 = Receiver1->text().toStdString();
    r.strReceiver2 = Receiver2->text().toStdString();
    r.strReceiver3 = Receiver3->text().toStdString();
    const int nRc = m_oRecord.Store(r);
    // Moves the comparison base to what is now stored; otherwise the next save would encrypt the
    // same password again and count as a change. After a failure the old base stays, so a retry
    // still sees the edit.
    if (nRc == 0)
        m_strShownPassword = Password->text();
    return nRc;
}

bool SysConfigMail::CheckInput()
{
    // A page that never loaded stores nothing, so its fields must not hold up a save.
    if (!m_oRecord.IsLoaded())
        return true;
    bool bOk = false;
    const int nPort = Port->text().toInt(&bOk);
    // Port 0 fits the range set on the field but is refused here, as is an empty text, for which
    // bOk is false.
    if (!bOk || nPort < 1 || nPort > 65535) {
        PageUi::Notice(PopMsg::Kind::Failure, tr("Please enter a port from 1 to 65535."));
        return false;
    }
    return true;
}

bool SysConfigMail::CheckTestMailInput()
{
    // Only the first missing item is reported. Username and password are required only with
    // authentication on, and one recipient out of three is enough. The port is checked last, by
    // CheckInput, which shows its own notice.
    QString strError;
    if (SMTPSvr->text().isEmpty())
        strError = tr("Please enter the SMTP server address.");
    else if (UseAuth->isChecked() && Username->text().isEmpty())
        strError = tr("Please enter the username.");
    else if (UseAuth->isChecked() && Password->text().isEmpty())
        strError = tr("Please enter the password.");
    else if (Receiver1->text().isEmpty() && Receiver2->text().isEmpty() && Receiver3->text().isEmpty())
        strError = tr("Please enter the recipient's address.");
    if (strError.isEmpty())
        return CheckInput();
    PageUi::Notice(PopMsg::Kind::Failure, strError);
    return false;
}

// Builds an account from the current fields with a single recipient, so each letter succeeds or
// fails for one address that the notice can name.
CEmailParam SysConfigMail::AccountOf(const QString& strRecipient) const
{
    CEmailParam r;
    r.strSmtpServer = SMTPSvr->text().toStdString();
    r.nSmtpPort = Port->text().toInt();
    r.bEnableSsl = EnableSSL->isChecked() ? 1 : 0;
    r.bEnableAuth = UseAuth->isChecked() ? 1 : 0;
    r.strMailUser = Username->text().toStdString();
    r.strMailPassword = sealed(Password->text());
    r.strSender = Sender->text().toStdString();
    r.strReceiver1 = strRecipient.toStdString();
    r.strReceiver2.clear();
    r.strReceiver3.clear();
    return r;
}

void SysConfigMail::on_btnSend_clicked()
{
    // Ignores a click while a letter is still being sent, which would otherwise overwrite the
    // queue and the task pointer.
    if (m_pTask || !CheckTestMailInput())
        return;
    m_lstPending.clear();
    for (CustomEdit* pEdit : {Receiver1, Receiver2, Receiver3}) {
        if (!pEdit->text().isEmpty())
            m_lstPending << pEdit->text();
    }
    SetBusy(true);
    SendNext();
}

void SysConfigMail::SendNext()
{
    // This is the end of the chain. With recipients 1 and 3 filled in, two tasks run in turn, and
    // the third call arrives here, frees the buttons and emits the signal.
    if (m_lstPending.isEmpty()) {
        SetBusy(false);
        emit sigTestMailDone();
        return;
    }
    // Remembered because OnTaskFinished needs the address for its notice after it has left the
    // queue.
    m_strCurrent = m_lstPending.takeFirst();
    CEmailLetter oLetter;
    oLetter.strSubject = "Test Mail";
    oLetter.strContent = tr("This is a test mail.").toStdString();
    m_pTask = new MailTask(AccountOf(m_strCurrent), oLetter);
    connect(m_pTask, &TaskThread::sig_Ended, this, &SysConfigMail::OnTaskFinished);
    m_pTask->start();
}

void SysConfigMail::OnTaskFinished()
{
    TaskThread* pTask = m_pTask;
    // Cleared before anything else, so SendNext below can set the next task and the destructor
    // never sees a deleted one.
    m_pTask = nullptr;
    if (!pTask)
        return;
    const int nRc = pTask->GetResult();
    // The result is read while the task still exists, and the thread must have ended before its
    // object is deleted.
    pTask->wait();
    delete pTask;
    if (nRc == 0)
        PageUi::Notice(PopMsg::Kind::Info, tr("Successfully sent mail to [%1].").arg(m_strCurrent));
    else
        PageUi::Notice(PopMsg::Kind::Failure, tr("Failed to send mail to [%1].(%2)").arg(m_strCurrent, TxtErrCode::GetInstance()->GetErrText(nRc)));
    // Runs after a failure as well, so one bad address does not keep the others from being tried.
    SendNext();
}

void SysConfigMail::SetBusy(bool bBusy)
{
    btnSend->setEnabled(!bBusy);
    // A reset during the test would reload the fields from which AccountOf reads the letters still
    // to come.
    btnDefault->setEnabled(!bBusy);
    QWidget* pCover = window();
    // The cover is created at the first test and only shown or hidden afterwards. It is attached
    // to the top-level window, not just to this page.
    if (bBusy && !m_pWait) {
        m_pWait = new WaitWidget(false);
        m_pWait->AttachTo(pCover);
    }
    if (m_pWait)
        m_pWait->setVisible(bBusy);
}

void SysConfigMail::on_UseAuth_clicked()
{
    Username->setEnabled(UseAuth->isChecked());
    Password->setEnabled(UseAuth->isChecked());
}

void SysConfigMail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowFront::Activate(this);
    // Set on each show, so the send button becomes the default button again whenever the page
    // comes back into view.
    TxtRc::SetDefaultButton(btnSend);
}

void SysConfigMail::on_btnDefault_clicked()
{
    // The reload also replaces the remembered password text, so the next save compares against the
    // password after the reset.
    m_oRecord.RunDefault([this] { LoadConfig(); });
}
