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

// ---- session end, relogin, lock, user switch -----------------------------------

void LoginDlg::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    if (pEvent->nType == EVENT_SESSION_ENDED) {
        Svc()->SessionLogout();
        emit relogin_event(static_cast<int>(pEvent->lParam1));
        if (pEvent->lParam3 == 4 || pEvent->lParam3 == 0)
            emit sigRoleUpdate_Logout(static_cast<int>(pEvent->lParam3));
    } else if (pEvent->nType == EVENT_SESSION_PUSHED_END) {
        if (Svc()->SubscribePushInfo() != 0) {
            Svc()->SessionLogout();
            emit relogin_event(static_cast<int>(pEvent->lParam1));
        }
    }
}

void LoginDlg::OnRelogin(int nParam)
{
    // Reconnect a lost server session, when its login data is known.
    const bool bReconnect =
        !m_bCloudLogin && nParam == 3 && m_nDlgMode != ModeLock && !m_oLoginInfo.strIp.empty();
    if (!bReconnect) {
        CloseOtherWindows();
        if (m_pFrame && m_pFrame->isVisible()) {
            ShowForMode(ModeRelogin, static_cast<unsigned int>(nParam));
            Logout(false);
        } else {
            Log(4, __LINE__, QStringLiteral("NetWork Disconnect or system permission change, user has logout."));
        }
        return;
    }

    m_nReloginReason = nParam;
    CloseOtherWindows();
    ReloginMessageBox::ShowMsg(ReloginMessageBox::KindCancel,
                               tr("Reconnecting... Please click Cancel to return to the login page."));
    connect(ReloginMessageBox::GetInstance(), &ReloginMessageBox::sigCancelClicked, this,
            &LoginDlg::slotRejectRelogin, Qt::UniqueConnection);
    Logout(true);
    auto* pThread = new LoginThread(m_oLoginInfo.strIp, m_oLoginInfo.nPort, m_oLoginInfo.strUser,
                                    m_oLoginInfo.strPassword, SelectedRegion(), false, true);
    m_pReloginThread = pThread;
    m_bRelogin = true;
    RunWorker(pThread, false);
}

void LoginDlg::slotRejectRelogin()
{
    m_bHandleResult = false;
    if (m_pReloginThread) {
        if (m_pReloginThread->Serial() == m_nWantedSerial)
            m_nWantedSerial = 0;
        m_pReloginThread->Stop();
        m_pReloginThread = nullptr;
    }
    ReloginMessageBox::ReleaseInstance();
    ShowForMode(ModeRelogin, static_cast<unsigned int>(m_nReloginReason));
    Logout(false);
}

void LoginDlg::slotRecover()
{
    ReloginMessageBox::ReleaseInstance();
}

void LoginDlg::slotLogoutAlarm(int nValue)
{
    const QString strText = LoginResult::RightsNoticeText(nValue);
    if (!strText.isEmpty())
        ShowMsg(strText);
}

void LoginDlg::CloseOtherWindows()
{
    const QWidgetList lstTop = QApplication::topLevelWidgets();
    for (QWidget* pWnd : lstTop) {
        if (!pWnd->isVisible() || pWnd == this || pWnd == m_pFrame || isAncestorOf(pWnd))
            continue;
        if (pWnd->inherits("WidgetForm")) {
            QMetaObject::invokeMethod(pWnd, "StopVideo");
            continue;
        }
        if (pWnd->inherits("AuxiliaryMonitorForm") || pWnd->inherits("Frame"))
            continue;
        pWnd->close();
    }
}

int LoginDlg::ShowForMode(int nMode, unsigned int nReason)
{
    switch (nMode) {
    case ModeSwitchUser:
        SetDlgMode(ModeSwitchUser);
        show();
        raise();
        return 0;
    case ModeSwitchCloudDev:
        SetDlgMode(ModeSwitchUser);
        for (;;) {
            const int nChosen = ChooseCloudDevice(true);
            if (nChosen == -1) {
                if (Svc()->SessionGetLoginStatus() != 1) {
                    show();
                    raise();
                }
                return 0;
            }
            bool bQuit = false;
            if (CheckLoginResult(nChosen, bQuit)) {
                EnterMainFrame();
                return 0;
            }
            if (bQuit) {
                QCoreApplication::exit(0);
                return 0;
            }
        }
    case ModeLock:
        SetDlgMode(ModeLock);
        show();
        raise();
        return 0;
    case ModeRelogin: {
        SetDlgMode(ModeRelogin);
        show();
        raise();
        const QString strText = LoginResult::ReloginReasonText(static_cast<int>(nReason));
        if (strText.isEmpty() || nReason > 8) {
            Log(4, __LINE__, QStringLiteral("Invalid relogin reason %1").arg(nReason));
            return 1;
        }
        ShowMsg(strText);
        return 0;
    }
    default:
        return 0;
    }
}

void LoginDlg::ReturnLoginForm()
{
    Logout(true);
    RestoreLoginFormMode();
    SetDlgMode(ModeLogin);
    show();
    raise();
}

void LoginDlg::Logout(bool bSessionLogout)
{
    // A main window still waiting to be entered is not entered any more.
    ++m_nEnterSerial;
    if (m_pFrame)
        m_pFrame->ShowFrame(false);
    if (bSessionLogout)
        Svc()->SessionLogout();
}
