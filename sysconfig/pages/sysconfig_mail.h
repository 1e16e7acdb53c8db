#pragma once
// Settings page of record 11: the mail account and its recipients, and a
// test mail to each filled recipient, sent one after the other on a worker
// thread behind the dialog's wait overlay. The password shows opened and is
// kept sealed.

#include "page_record.h"
#include "svc/settings/beans_settings.h"

#include <QStringList>
#include <QWidget>

class CustomCheck;
class CustomEdit;
class QPushButton;
class TaskThread;
class WaitWidget;

class SysConfigMail : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigMail(QWidget* parent = nullptr);
    ~SysConfigMail() override;

    int SaveConfig();
    // The port: 1 to 65535 (notice and false otherwise).
    bool CheckInput();
    bool IsLoaded() const { return m_oRecord.IsLoaded(); }
    // While test mails are on their way.
    bool IsSending() const { return m_pTask != nullptr; }

    CustomEdit* SMTPSvr = nullptr;
    CustomEdit* Port = nullptr;
    CustomCheck* EnableSSL = nullptr;
    CustomCheck* UseAuth = nullptr;
    CustomEdit* Username = nullptr;
    CustomEdit* Password = nullptr;
    CustomEdit* Sender = nullptr;
    CustomEdit* Receiver1 = nullptr;
    CustomEdit* Receiver2 = nullptr;
    CustomEdit* Receiver3 = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnSend = nullptr;

signals:
    // The last test mail's notice has been given.
    void sigTestMailDone();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnDefault_clicked();
    void on_UseAuth_clicked();
    void on_btnSend_clicked();
    void OnTaskFinished();

private:
    void LoadConfig();
    bool CheckTestMailInput();
    // The page's values as an account; the password sealed.
    CEmailParam AccountOf(const QString& strRecipient) const;
    void SendNext();
    void SetBusy(bool bBusy);

    PageRecord<CEmailParam> m_oRecord{SYSCFG_EMAIL, PageUi::SystemTexts};
    QString m_strShownPassword;
    QStringList m_lstPending;       // recipients still to be mailed
    QString m_strCurrent;           // the recipient on its way
    TaskThread* m_pTask = nullptr;
    WaitWidget* m_pWait = nullptr;
};
