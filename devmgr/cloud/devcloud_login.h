#pragma once
// The cloud account login dialog: name and password, "Auto Login", the
// cloud's registration and password pages. Remembers the name and, with
// "Auto Login", the protected password in "config.ini" after a login.

#include "framework/waittaskdialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TaskThread;

class DevCloudLogin : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudLogin(QWidget* parent = nullptr);

    // "config.ini" of the user data folder.
    static QString SettingsFile();
    void LoadUserInfo();
    void SaveUserInfo();

    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* PasswordEdit() const { return m_pPassword; }
    QCheckBox* RememberCheck() const { return m_pRemember; }
    QPushButton* LoginButton() const { return m_pLogin; }

signals:
    void sig_Finish(int nRet, TaskThread* pThread);

public slots:
    void on_oLogin_clicked();
    void on_btnReg_clicked();
    void on_btnForget_clicked();

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_pName;
    QLineEdit* m_pPassword;
    QCheckBox* m_pRemember;
    QPushButton* m_pLogin;
};
