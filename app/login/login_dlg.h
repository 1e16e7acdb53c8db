#pragma once
// The one login dialog of the process: the login form, the login workers and
// what follows a login (main window, session initialisation), the
// reconnection after a lost connection, the forced relogin, locking and
// switching the user. Created on first use and kept for the whole run.
//
// Modes: 0 login, 1 switch user, 3 lock, 4 forced relogin.
//
// Login results are matched to the worker they were started for: a result
// of a worker the dialog no longer waits for (a cancelled reconnection) is
// ignored, and a session such a worker opened anyway is logged out. A login
// asked for while such a worker is still finishing starts once it is gone.

#include "framework/waittaskdialog.h"
#include "svc/device/beans_device.h"
#include "svc/session/beans_session.h"
#include "svc/settings/beans_settings.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QPoint>

#include <functional>

class CSwitchUserBackgroud;
class Frame;
class LoginCbxDelegate;
class LoginCloudDevice;
class LoginProgress;
class LoginThread;
class QButtonGroup;
class QThread;
class QWidget;

namespace Ui {
class LoginDlg;
}

class LoginDlg : public WaitTaskDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        ModeLogin = 0,
        ModeSwitchUser = 1,
        ModeSwitchCloudDev = 2,
        ModeLock = 3,
        ModeRelogin = 4
    };

    static LoginDlg* GetInstance();
    // Deletes the dialog and its main window, when there is one.
    static void ReleaseInstance();

    LoginDlg(int nMode, QWidget* parent = nullptr);
    ~LoginDlg() override;

    void SetDlgMode(int nMode);
    int GetDlgMode() const { return m_nDlgMode; }
    void RestoreLoginFormMode();
    void MoveToMainScreen();

    // The automatic login at start; false when it is off or failed.
    bool AutoLogin();
    // The main window's requests: 1 switch user, 2 switch cloud device,
    // 3 lock, 4 forced relogin with a reason. 1 for a reason without a
    // message, else 0.
    int ShowForMode(int nMode, unsigned int nReason);
    void ReturnLoginForm();
    void Logout(bool bSessionLogout);
    void SetProgress(int nStep);
    int ChooseCloudDevice(bool bFromParam);
    bool CheckLoginResult(int nResult, bool& bQuit);
    // The version-aware result check: the older-server notice and the
    // client upgrade; no login flow calls it.
    bool CheckLoginVersion(int nResult, bool& bQuit);

    // Service thread: session ended (55, 105).
    void Update(CEventBean* pEvent) override;

    // Where the dialog's messages go; default: the program's message box.
    static void SetMessageHandler(std::function<int(int, const QString&)> fnHandler);

    // For the main window and tests.
    Frame* GetFrame() const { return m_pFrame; }
    LoginProgress* GetProgress() const { return m_pProgress; }
    LoginCloudDevice* CloudDevDlg() const { return m_pCloudDevDlg; }
    bool IsCloudLogin() const { return m_bCloudLogin; }
    Ui::LoginDlg* Form() const { return m_pUi; }
    bool IsReconnecting() const { return m_pReloginThread != nullptr; }
    bool HasPendingLogin() const { return m_pPendingLogin != nullptr; }
    // The worker of the running reconnection (null when none).
    LoginThread* ReloginThread() const { return m_pReloginThread; }
    // Test seam: called with every worker the dialog creates, before it starts.
    static void SetWorkerHook(std::function<void(LoginThread*)> fnHook);

public slots:
    void FullModeLogin(bool bLogout, CDeviceBean device);
    void OnLoadFinished();
    void OnRelogin(int nParam);
    void slotLogoutAlarm(int nValue);
    void slotRejectRelogin();
    void slotRecover();

signals:
    void relogin_event(int nReason);
    void sigRoleUpdate_Logout(int nValue);
    void sig_initSvc();

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnDeleteItem(QModelIndex index);
    void onEditIPTextChanged(const QString& strText);
    void OnLanguageChanged(const QString& strText);
    void OnLoginFormModeChanged(int nIndex);
    void onBtnIPClicked(bool bChecked);
    void onBtnCloudClicked(bool bChecked);
    void OnClearVisable(const QString& strText);
    void OnClearPwd();
    void on_btnLoginServe_clicked();
    void on_btn_Close_clicked();
    void on_btnLogin_clicked();

private:
    void InitLanguageList();
    void ApplyLogoStyle(const QString& strCode);
    void SelectCloudRegion(int nRegion);
    void LoadServerHistory();
    void SaveServerHistory();
    void RemoveServerHistory(const QString& strAddr);
    void SetInputLimits();
    void RetranslateTexts();

    void SaveLoginParams();
    void SaveLanguage();
    void EnterMainFrame();
    void CheckCollectRoot();
    void CloseOtherWindows();
    // Starts a login worker now, or once a worker no longer wanted has ended.
    void RunWorker(LoginThread* pThread, bool bShowWait);
    void ShowMsg(const QString& strText);
    // The typed password, or the saved one for the current login type.
    QString SavedPassword(const CStartupParam& param) const;
    QString SelectedLanguage() const;
    int SelectedRegion() const;

    Ui::LoginDlg* m_pUi = nullptr;
    int m_nDlgMode = ModeLogin;
    QThread* m_pInitThread = nullptr;
    CSwitchUserBackgroud* m_pInitWorker = nullptr;
    QPoint m_ptDragStart;
    bool m_bDragging = false;
    bool m_bCloudLogin = false;
    LoginCbxDelegate* m_pServerDelegate = nullptr;
    QButtonGroup* m_pLoginTypeGroup = nullptr;
    bool m_bAddrEditMode = false;
    LoginCloudDevice* m_pCloudDevDlg = nullptr; // the cloud device chooser; owned
    LoginProgress* m_pProgress = nullptr;
    Frame* m_pFrame = nullptr;
    // Bumped by every logout: a deferred entry into the main window that
    // is older does not run.
    quint64 m_nEnterSerial = 0;
    QString m_strFrameLanguage; // the language m_pFrame was built in
    CLoginServerInfo m_oLoginInfo;
    bool m_bRelogin = false;
    LoginThread* m_pReloginThread = nullptr;
    int m_nReloginReason = -1;
    bool m_bHandleResult = true;
    int m_nCallbackResult = 0;

    quint64 m_nWantedSerial = 0;           // the worker whose result counts
    LoginThread* m_pPendingLogin = nullptr; // waits for an unwanted worker to end
    bool m_bPendingShowWait = true;

    static LoginDlg* s_pInstance;
};
