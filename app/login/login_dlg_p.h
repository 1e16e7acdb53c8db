#pragma once
// login_dlg.cpp's file-local helpers, shared by its parts (login_dlg*.cpp).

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
#include "svc/resultcode.h"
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

namespace login_dlg_p {

inline std::function<int(int, const QString&)> s_fnMessageHandler;
inline std::function<void(LoginThread*)> s_fnWorkerHook;

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "login_dlg",
                            nLine, strText);
}

// What the login form shows in mode 0: the start-up record, or the
// installation's defaults when the record holds no server, user or password.
struct FormValues
{
    QString strAddr;
    int nPort = 0;
    QString strUser;
    QString strPassword;
    QString strCloudUser;
    QString strCloudPwd;
    int nSavePwd = 0;
    int nAutoLogin = 0;
    int nLoginType = 0;
    int nCloudRegion = 0;
};

inline FormValues ReadFormValues(CStartupParam& param)
{
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    FormValues v;
    v.strAddr = QString::fromStdString(param.strServerIp);
    v.nPort = param.nPort;
    v.strUser = QString::fromStdString(param.strUser);
    v.strCloudUser = QString::fromStdString(param.strCloudUser);
    v.nSavePwd = param.nSavePwd;
    v.nAutoLogin = param.nAutoLogin;
    v.nLoginType = param.nLoginType;
    v.nCloudRegion = param.nCloudRegion;
    // A password stored only for the automatic login is not shown.
    if (param.nSavePwd == 1) {
        v.strPassword = LoginSecret::Reveal(param.strPassword);
        v.strCloudPwd = LoginSecret::Reveal(param.strCloudPwd);
    }
    if (param.strServerIp.empty() && param.strUser.empty() && param.strPassword.empty()) {
        LoginDefaults(ServerHistory::DefaultIniPath()).Read(v.strAddr, v.strUser, v.strPassword);
        v.nSavePwd = 1;
        // Nothing stored yet: the region list keeps its edition's choice.
        v.nCloudRegion = -1;
    }
    return v;
}

} // namespace login_dlg_p

