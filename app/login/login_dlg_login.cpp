/*
 * Takes a login from the button to the main window. on_btnLogin_clicked checks the input, deals
 * with the current session as the mode requires and gives a worker to RunWorker. OnTaskResult
 * compares the finished worker with m_nWantedSerial, then reports the failure or saves the
 * settings and calls EnterMainFrame. That builds the pages and emits sig_initSvc, and
 * OnLoadFinished shows the window once the initialisation is done. AutoLogin and FullModeLogin
 * call the service directly, without a worker, and join the same path at EnterMainFrame.
 */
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
#include "framework/session_events.h"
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

// ---- login -------------------------------------------------------------------

void LoginDlg::ShowMsg(const QString& strText)
{
    // A handler replaces the message box completely, so the flow can run without a modal window;
    // its return value is not used.
    if (s_fnMessageHandler)
        s_fnMessageHandler(MyMessagBox::KindOk, strText);
    else
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
}

bool LoginDlg::CheckLoginResult(int nResult, bool& bQuit)
{
    bQuit = false;
    if (nResult == 0)
        return true;
    // Asked after the failure, because the text may need the remaining tries and the lock time
    // that the failed login left behind.
    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    ShowMsg(LoginResult::FailureText(nResult, user.nRemainTimes, user.nLockMinutes));
    return false;
}

bool LoginDlg::CheckLoginVersion(int nResult, bool& bQuit)
{
    bQuit = false;
    // A reconnection gets no notices and no upgrade offer; only its result counts.
    if (m_bRelogin)
        return nResult == 0;
    if (nResult == SVC_ERR_LOGIN_STANDBY_SERVER) {
        ShowMsg(tr("Login failed. You cannot log in to a slave or secondary server."));
        Logout(true);
        return false;
    }
    if (Svc()->IsStandby() != 0)
        ShowMsg(tr("The primary server is down, and you are logging in to the secondary server. For service "
                   "stability, please restore the primary server as soon as possible."));

    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    if (user.nVerMismatch != 0) {
        if (nResult == SVC_ERR_LOGIN_CLIENT_MISMATCH) {
            ShowMsg(tr("Login failed. Please download a client version that matches the server version."));
            Logout(true);
            return false;
        }
        // When the result itself demands an upgrade, the choice is preset and the notice is
        // skipped. Otherwise the operator chooses, and ActionFor weighs the choice together with
        // the result.
        int nChoice = LoginLowerVerDlg::ChoiceUpgrade;
        if (nResult != SVC_ERR_LOGIN_CLIENT_UPGRADE) {
            LoginLowerVerDlg oNotice(this);
            nChoice = oNotice.exec();
        }
        switch (LoginLowerVerDlg::ActionFor(nChoice, nResult)) {
        case LoginLowerVerDlg::ActionProceed:
            return true;
        case LoginLowerVerDlg::ActionUpgrade: {
            const CCloudDevBean oDev = m_pCloudDevDlg ? m_pCloudDevDlg->ChosenDevice() : CCloudDevBean();
            LoginVerDlg oUpgrade(m_oLoginInfo, oDev, m_bCloudLogin, this);
            // Accepting the upgrade asks the caller to quit. Accepted or not, the session ends and
            // the result is false, so this login does not go on.
            if (oUpgrade.exec() == QDialog::Accepted) {
                bQuit = true;
                reject();
            }
            Logout(true);
            return false;
        }
        case LoginLowerVerDlg::ActionRefuse:
            // Continue does not carry a failed login into the main window.
            if (nChoice == LoginLowerVerDlg::ChoiceContinue)
                ShowMsg(LoginResult::FailureText(nResult, user.nRemainTimes, user.nLockMinutes));
            Logout(true);
            return false;
        }
    }
    if (nResult != 0) {
        ShowMsg(LoginResult::FailureText(nResult, user.nRemainTimes, user.nLockMinutes));
        return false;
    }
    return true;
}

void LoginDlg::on_btnLogin_clicked()
{
    // A click that arrives when the dialog is already hidden must not start another login.
    if (!isVisible())
        return;
    // One login at a time; a worker that is no longer wanted does not count.
    if ((IsTaskRunning() && m_nWantedSerial != 0) || m_pPendingLogin)
        return;

    const QString strAddr = m_pUi->cbxServer->lineEdit()->text();
    if (!LoginResult::CheckUsername(strAddr.toStdString())) {
        ShowMsg(tr("Invalid IP address."));
        return;
    }
    const QString strUser = m_pUi->lineEdit_UserName->text();
    if (strUser.isEmpty()) {
        ShowMsg(tr("Please enter the username."));
        return;
    }
    const QString strPassword = m_pUi->lineEdit_Pwd->text();
    const int nPort = m_pUi->editPort->text().toInt();

    CUserBean user;
    Svc()->SessionQueryUserInfo(user);
    switch (m_nDlgMode) {
    case ModeSwitchUser:
        // Such a session is switched by logging in to the same device as another user: address,
        // port and device name come from the session, and only name and password come from the
        // form.
        if (user.nLoginMode == 1) {
            CDeviceBean device;
            device.strIp = user.strServerIp;
            device.nPort = user.nPort;
            device.strUser = strUser.toStdString();
            device.strPassword = strPassword.toStdString();
            device.strName = user.strDevName;
            // The device answers for the new user before the session ends:
            // refused, the current session stays.
            if (const int nCheck = Svc()->VerifyLoginDev(device)) {
                ShowMsg(LoginResult::FailureText(nCheck, user.nRemainTimes, user.nLockMinutes));
                return;
            }
            // Passing true ends the old session before the new login; by now the device has
            // accepted the new user.
            FullModeLogin(true, device);
            return;
        }
        // The service replaces a server session only when the new login
        // succeeds: a refused one leaves the current session, its pages and
        // alarms. A cloud account logs in beside it, so it ends first.
        if (m_bCloudLogin)
            Logout(true);
        break;
    case ModeLock: {
        // Unlocking is answered on the spot, without a worker and without touching the session.
        const int nUnlock = Svc()->SessionUnlock(strPassword.toStdString());
        if (nUnlock == 0) {
            m_pUi->lineEdit_Pwd->clear();
            accept();
            return;
        }
        // Asked again, because the record read above predates this attempt. If one try was left
        // before a wrong password, only the new record shows 0, and that counts as locked.
        CUserBean after;
        Svc()->SessionQueryUserInfo(after);
        if (nUnlock == SVC_ERR_USER_LOCKED || (nUnlock == SVC_ERR_WRONG_LOGIN && after.nRemainTimes == 0)) {
            // The user is locked as at the login form: the session ends.
            ReturnLoginForm();
            ShowMsg(LoginResult::FailureText(nUnlock, after.nRemainTimes, after.nLockMinutes));
            return;
        }
        // The dialog stays open and locked for the next try.
        ShowMsg(tr("Incorrect password."));
        return;
    }
    case ModeRelogin:
        // Unlike a switch of server user, a forced relogin has no session worth keeping, so it
        // ends before the worker starts.
        Logout(true);
        break;
    default:
        break;
    }

    // From here the worker belongs to RunWorker, which either starts it or keeps it as the pending
    // one.
    auto* pThread = new LoginThread(strAddr.toStdString(), nPort, strUser.toStdString(), strPassword.toStdString(),
                                    SelectedRegion(), m_bCloudLogin, false);
    // Marks an ordinary login, so OnLoadFinished leaves out the secondary-server notice meant for
    // reconnections.
    m_bRelogin = false;
    RunWorker(pThread, true);
}

// The newest request wins: its serial becomes the wanted one at once, and the result of any
// earlier worker no longer counts.
void LoginDlg::RunWorker(LoginThread* pThread, bool bShowWait)
{
    if (s_fnWorkerHook)
        s_fnWorkerHook(pThread);
    // Noted before the start, so that even an immediate result is recognised as the awaited one.
    m_nWantedSerial = pThread->Serial();
    m_bHandleResult = true;
    if (IsTaskRunning()) {
        // A worker nobody waits for is still finishing its attempt: this one
        // starts when that has ended (OnTaskResult).
        delete m_pPendingLogin;
        // At most one worker waits. The one it replaces had not been started, so deleting it
        // interrupts nothing.
        m_pPendingLogin = pThread;
        m_bPendingShowWait = bShowWait;
        // The wait display appears now, although the worker itself starts later; otherwise the
        // click would seem to have no effect.
        if (bShowWait)
            ShowWait(true);
        return;
    }
    SetShowWait(bShowWait);
    StartTask(pThread);
}

void LoginDlg::OnTaskResult(int nRet, TaskThread* pThread)
{
    // Results of other kinds of task are none of this handler's business and end here.
    auto* pLogin = qobject_cast<LoginThread*>(pThread);
    if (!pLogin)
        return;
    // Compared before the wanted serial is cleared below. If worker 4 was given up and worker 5 is
    // wanted, the result of 4 is not current, and 5 stays awaited.
    const bool bCurrent = pLogin->Serial() == m_nWantedSerial;
    const bool bRetry = pLogin->IsRetry();
    // Cleared for every outcome, so IsReconnecting is already false while the result is handled.
    if (pLogin == m_pReloginThread)
        m_pReloginThread = nullptr;
    if (bCurrent) {
        // 0 means that no result is awaited, which lets on_btnLogin_clicked accept a new login.
        m_nWantedSerial = 0;
        ReloginMessageBox::ReleaseInstance();
    }

    if (m_pPendingLogin) {
        // Started once this handler has returned and the finished worker is gone.
        QTimer::singleShot(0, this, [this] {
            // Taken out of the member before it starts; otherwise the next RunWorker or the
            // destructor could delete a running worker.
            LoginThread* pNext = m_pPendingLogin;
            m_pPendingLogin = nullptr;
            // The pending login may have been dropped between scheduling this call and running it.
            if (!pNext)
                return;
            // Another serial means this login is no longer wanted. It was not started, so it is
            // simply deleted.
            if (pNext->Serial() != m_nWantedSerial) {
                delete pNext;
                return;
            }
            SetShowWait(m_bPendingShowWait);
            StartTask(pNext);
        });
    }

    switch (LoginResult::Decide(bCurrent, m_bHandleResult, bRetry, nRet)) {
    case LoginResult::Ignore:
        Log(2, __LINE__, QStringLiteral("Result %1 of a cancelled login ignored").arg(nRet));
        return;
    case LoginResult::LogoutLate:
        // Nobody waits for this session any more: end it before another starts.
        Log(2, __LINE__, QStringLiteral("A cancelled login succeeded late; its session is ended"));
        // The pending worker starts only from the event loop, after this handler has returned, so
        // the logout cannot hit its session.
        Svc()->SessionLogout();
        return;
    case LoginResult::EnterSession:
        break;
    case LoginResult::ShowFailure:
    case LoginResult::ShowFailureRelogin: {
        // A failed cloud account login is explained by the general error text; the tries and lock
        // time of a server user are not consulted.
        if (m_bCloudLogin && !bRetry) {
            ShowMsg(TxtErrCode::GetInstance()->GetErrText(nRet));
            return;
        }
        bool bQuit = false;
        CheckLoginResult(nRet, bQuit);
        if (bQuit) {
            QCoreApplication::exit(0);
            return;
        }
        if (bRetry) {
            ReloginMessageBox::ReleaseInstance();
            // A failed reconnection turns into the forced relogin, shown with the reason held in
            // m_nReloginReason, so that the operator can log in by hand.
            ShowForMode(ModeRelogin, static_cast<unsigned int>(m_nReloginReason));
            Logout(false);
        } else if (m_nDlgMode == ModeSwitchUser && Svc()->SessionGetLoginStatus() != 1) {
            // The old session is gone: closing a switch-user dialog now would
            // end the program. Offer the full login form instead.
            const QString strUser = m_pUi->lineEdit_UserName->text();
            SetDlgMode(ModeRelogin);
            // SetDlgMode has just written its own name into the field; the name typed for the
            // failed switch is put back. The password is emptied because a saved one would belong
            // to the other name.
            m_pUi->lineEdit_UserName->setText(strUser);
            m_pUi->lineEdit_Pwd->clear();
            m_pUi->lineEdit_Pwd->setFocus();
        }
        return;
    }
    }

    // A cloud login has reached only the account so far; the session still needs a device. The
    // chooser comes back after each failed device until one works.
    if (m_bCloudLogin && !bRetry) {
        for (;;) {
            const int nChosen = ChooseCloudDevice(false);
            // The chooser was left without a device. accept() is not reached, so the login form
            // stays open.
            if (nChosen == -1)
                return;
            bool bQuit = false;
            if (CheckLoginResult(nChosen, bQuit))
                break;
            if (bQuit) {
                QCoreApplication::exit(0);
                return;
            }
        }
    } else {
        // Taken from the worker and not from the form, so the record holds what this login really
        // used, whatever the fields contain by now.
        m_oLoginInfo.strIp = pLogin->Address();
        m_oLoginInfo.nPort = pLogin->Port();
        m_oLoginInfo.strUser = pLogin->User();
        m_oLoginInfo.strPassword = pLogin->Password();
    }
    // A reconnection brings back the session the stored settings describe.
    if (!bRetry)
        SaveLoginParams();
    // The form closes before the main window is prepared; the dialog object itself stays and is
    // used again.
    accept();
    EnterMainFrame();
}

void LoginDlg::SaveLoginParams()
{
    CStartupParam param;
    // The whole record is read first, because only the account of the current login type is
    // replaced. After a cloud login the stored server user and password are still there, and the
    // other way round.
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    const bool bAuto = m_pUi->checkAutoLogin->isChecked();
    const bool bSave = m_pUi->checkRemPsw->isChecked();
    param.nAutoLogin = bAuto ? 1 : 0;
    param.nSavePwd = bSave ? 1 : 0;
    param.strServerIp = m_pUi->cbxServer->lineEdit()->text().toStdString();
    param.nPort = m_pUi->editPort->text().toInt();
    param.nLoginType = m_bCloudLogin ? 1 : 0;
    const QString strPassword = m_pUi->lineEdit_Pwd->text();
    if (m_bCloudLogin) {
        param.nCloudRegion = SelectedRegion();
        param.strCloudUser = m_pUi->lineEdit_UserName->text().toStdString();
        // Stored in the form Protect returns; AutoLogin turns it back with Reveal.
        param.strCloudPwd = LoginSecret::Protect(strPassword, bSave, bAuto);
    } else {
        param.strUser = m_pUi->lineEdit_UserName->text().toStdString();
        param.strPassword = LoginSecret::Protect(strPassword, bSave, bAuto);
    }
    // A failure to store is only logged, since the login itself has succeeded and goes on.
    if (Svc()->SetSysConfig(SYSCFG_STARTUP, param) != 0)
        Log(4, __LINE__, QStringLiteral("Cannot store the login settings"));
    SaveServerHistory();
}

// Can run twice for one login: while old pages are still being deleted, the first run only
// arranges the second and returns.
void LoginDlg::EnterMainFrame()
{
    // A user switch replaced the session the main window still shows: its
    // view of that session ends first, and the new one is built once the
    // last session's pages are deleted (one per event).
    Logout(false);
    if (m_pFrame && m_pFrame->DroppedPageCount() > 0) {
        // Read after the logout above, so that this call does not outdate itself. If 7 is noted
        // here and another logout raises the counter to 8, the deferred entry finds a difference
        // and does nothing.
        const quint64 nSerial = m_nEnterSerial;
        m_pFrame->WhenPagesDropped([this, nSerial] {
            // Left to the event loop because EnterMainFrame may delete m_pFrame, which must not
            // happen inside a callback made by m_pFrame.
            QTimer::singleShot(0, this, [this, nSerial] {
                if (nSerial == m_nEnterSerial)
                    EnterMainFrame();
            });
        });
        return;
    }
    // Only remembered here; OnLoadFinished acts on a failure once the window is up.
    m_nCallbackResult = Svc()->SessionSetCallBack();
    SaveLanguage();
    m_pProgress->ShowProgress();
    // Lets the progress window paint before the page building below keeps this thread busy.
    QCoreApplication::processEvents();
    if (m_pFrame && m_strFrameLanguage != SelectedLanguage()) {
        // Built in another language: built again, so that every page, tab
        // and tile speaks the one chosen now.
        delete m_pFrame;
        m_pFrame = nullptr;
    }
    // A window built in the right language is kept and only gets its pages again. It has no
    // parent, so this dialog deletes it.
    if (!m_pFrame) {
        m_pFrame = new Frame(nullptr);
        m_strFrameLanguage = SelectedLanguage();
        m_pFrame->SetLogoStyle(LanguageList::FrameLogoStyle(m_strFrameLanguage));
    }
    m_pFrame->CreatePages();
    // Returns at once: the slot runs on the worker's thread, and OnLoadFinished carries on when it
    // reports back.
    emit sig_initSvc();
}

void LoginDlg::CheckCollectRoot()
{
    qint64 lRoot = -1;
    // Only success matters here; the root id itself is not used. Both signals carry true when a
    // root was found.
    const bool bExists = Svc()->GetCollectRoot(lRoot) == 0;
    emit SessionEvents::GetInstance()->hide_collect(bExists);
    emit SessionEvents::GetInstance()->hide_chn_col_btn(bExists);
}

void LoginDlg::OnLoadFinished()
{
    // Sent before the window is shown, so its collection parts are already settled when it
    // appears.
    CheckCollectRoot();
    if (m_pFrame)
        m_pFrame->ShowFrame(true);
    // Finished only after the main window is shown, so there is no moment without a window on the
    // screen.
    m_pProgress->FinishProgress();
    if (m_bRelogin && Svc()->IsStandby() != 0) {
        ReloginMessageBox::ShowMsg(ReloginMessageBox::KindOk,
                                   tr("The primary server is down, and you have logged in to the secondary server. "
                                      "For service stability, please restore the primary server as soon as "
                                      "possible."));
        // Unique, because several reconnections may meet the same message box object, and one
        // click must run slotRecover once.
        connect(ReloginMessageBox::GetInstance(), &ReloginMessageBox::sigOKClicked, this, &LoginDlg::slotRecover,
                Qt::UniqueConnection);
    }
    // Without the callback the service could not report the end of the session, so the failure is
    // handled as such an end, through the same Update that service events use.
    if (m_nCallbackResult != 0) {
        CEventBean event(EVENT_SESSION_ENDED, 7, 0, -1);
        Update(&event);
    }
}

// Runs in the calling thread and shows no message: each failure is logged and answered with false.
bool LoginDlg::AutoLogin()
{
    CStartupParam param;
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    if (param.nAutoLogin != 1) {
        Log(2, __LINE__, QStringLiteral("Auto-login is false"));
        return false;
    }
    if (param.nLoginType == 1) {
        // The account, then the device last logged into through it.
        const std::string strCloudPwd = LoginSecret::Reveal(param.strCloudPwd).toStdString();
        int nCloudRet = Svc()->SessionLoginCloud(param.nCloudRegion, param.strCloudUser, strCloudPwd);
        std::list<CCloudDevBean> lstDev;
        // The device list is asked for only after the account login succeeded; after a failure it
        // stays empty and the search finds nothing.
        if (nCloudRet == 0)
            nCloudRet = Svc()->SessiongGetCloudDeviceInfo(lstDev);
        const auto it = std::find_if(lstDev.begin(), lstDev.end(), [&param](const CCloudDevBean& oDev) {
            return oDev.strDevId == param.strCloudDevId;
        });
        // The remembered device is no longer in the account's list. Any nonzero value serves to
        // skip the device login and report the failure.
        if (nCloudRet == 0 && it == lstDev.end())
            nCloudRet = 8;
        if (nCloudRet == 0) {
            CCloudDevBean oDev = *it;
            nCloudRet = Svc()->SessionLoginCloudDev(oDev);
        }
        if (nCloudRet != 0) {
            Log(2, __LINE__, QStringLiteral("Cloud auto-login failed (%1)").arg(nCloudRet));
            return false;
        }
        m_bCloudLogin = true;
        // Emptied so that no earlier server address is left for SetDlgMode to fall back on.
        m_oLoginInfo = CLoginServerInfo();
        m_pProgress->MoveToCenter();
        EnterMainFrame();
        return true;
    }
    const std::string strPassword = LoginSecret::Reveal(param.strPassword).toStdString();
    const int nRet =
        Svc()->SessionLogin(param.strServerIp, param.nPort, param.strUser, strPassword, LOGIN_FORM_SERVER, std::string());
    if (nRet != 0) {
        Log(2, __LINE__, QStringLiteral("Auto-login failed (%1)").arg(nRet));
        return false;
    }
    m_bCloudLogin = false;
    // The same record OnTaskResult fills after a login by hand; SetDlgMode uses its address and
    // user when the session is gone.
    m_oLoginInfo.strIp = param.strServerIp;
    m_oLoginInfo.nPort = param.nPort;
    m_oLoginInfo.strUser = param.strUser;
    m_oLoginInfo.strPassword = strPassword;
    m_pProgress->MoveToCenter();
    EnterMainFrame();
    return true;
}

void LoginDlg::FullModeLogin(bool bLogout, CDeviceBean device)
{
    // This login calls the service directly, so it must not overlap a worker that is using it.
    if (IsTaskRunning()) {
        Log(3, __LINE__, QStringLiteral("A login is running; device login refused"));
        return;
    }
    // The old session ends before the new login is tried, so a failure below leaves no session to
    // go back to.
    if (bLogout)
        Logout(true);
    const int nRet = Svc()->SessionLogin(device.strIp, device.nPort, device.strUser, device.strPassword,
                                         LOGIN_FORM_FULL_DEVICE, device.strName);
    bool bQuit = false;
    if (CheckLoginResult(nRet, bQuit)) {
        // A device session is not reconnected as a server login.
        m_oLoginInfo = CLoginServerInfo();
        accept();
        m_pProgress->MoveToCenter();
        EnterMainFrame();
        return;
    }
    if (bQuit) {
        QCoreApplication::exit(0);
        return;
    }
    // The old session is gone, so the full login form is offered. If no logout was asked for, the
    // form stays as it is.
    if (bLogout) {
        // SetDlgMode does not choose between the small and the full form in login mode, and
        // switching the user had hidden the full one, so the stored choice is restored first.
        RestoreLoginFormMode();
        SetDlgMode(ModeLogin);
        show();
        raise();
    }
}

// Returns -1 when no device was chosen; OnTaskResult treats every other value as the result code
// of the device login, with 0 for success.
int LoginDlg::ChooseCloudDevice(bool bFromParam)
{
    if (!m_pCloudDevDlg) {
        Log(4, __LINE__, QStringLiteral("Pointer of switch cloud dev dlg is null"));
        return -1;
    }
    QString strAccount;
    // When not coming from the login form, the account is read from the settings, because the name
    // field may hold something else. The region comes from the form in both cases.
    if (bFromParam) {
        MoveToMainScreen();
        CStartupParam param;
        Svc()->GetSysConfig(SYSCFG_STARTUP, param);
        strAccount = QString::fromStdString(param.strCloudUser);
    } else {
        strAccount = m_pUi->lineEdit_UserName->text();
    }
    m_pCloudDevDlg->SetAccount(strAccount);
    m_pCloudDevDlg->SetRegion(SelectedRegion());
    return m_pCloudDevDlg->exec();
}

void LoginDlg::SetProgress(int nStep)
{
    if (m_pProgress)
        m_pProgress->OnEventReport(nStep);
}
