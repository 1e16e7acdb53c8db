// Stores an automatic login to the demo installation (127.0.0.1:9000, admin)
// in the data folder given by --data-dir, as the login dialog does when
// "Auto Login" is checked, for the installed-program test.

#include "app/login/login_secret.h"
#include "svc/settings/beans_settings.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    CCommonUtil::SetFolderName(argv);
    QApplication app(argc, argv);
    QTextStream err(stderr);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = pSvc->StartupService();
    if (nRet != 0) {
        err << "install_autologin: the service did not start (" << nRet << ")\n";
        return 1;
    }
    CStartupParam param;
    pSvc->GetSysConfig(SYSCFG_STARTUP, param);
    param.nAutoLogin = 1;
    param.nSavePwd = 0;
    param.nLoginType = 0;
    param.strServerIp = "127.0.0.1";
    param.nPort = 9000;
    param.strUser = "admin";
    param.strPassword = LoginSecret::Protect(QStringLiteral("123456"), false, true);
    nRet = param.strPassword.empty() ? -1 : pSvc->SetSysConfig(SYSCFG_STARTUP, param);
    pSvc->CleanupService();
    CServiceManager::DelInstance();
    if (nRet != 0)
        err << "install_autologin: the login settings were not stored (" << nRet << ")\n";
    return nRet == 0 ? 0 : 1;
}
