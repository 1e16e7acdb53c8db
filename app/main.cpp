// wallclient: the operator's client of the video-wall installation.

#include "app/login/login_dlg.h"
#include "app/startup/command_line.h"
#include "app/startup/startup.h"
#include "framework/modelex.h"
#include "platform/termination_watcher.h"
#include "svc/core/beans_core.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/pinyin_manager.h"

#include <QApplication>
#include <QThread>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void RegisterMetaTypes()
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<DEV_ID>("DEV_ID");
}

// Lists sort names in pinyin order; the readings load on the first compare.
int PinyinCompare(const QString& a, const QString& b)
{
    return PinyinManager::GetInstance()->Compare(a, b);
}

} // namespace

int main(int argc, char* argv[])
{
    // --help, --version and a wrong command line end here, before anything
    // is written or a display is opened.
    const int nCommandLine = command_line::Handle(argc, argv);
    if (nCommandLine >= 0)
        return nCommandLine;
#ifdef Q_OS_UNIX
    // What the client writes (settings, dumps, exports) is its user's alone.
    ::umask(077);
#endif
    CCommonUtil::SetFolderName(argv);
    PrepareCrashReports();
    TerminationWatcher::Install();
    PrepareAppConfig();
    RegisterMetaTypes();
    ModelEx::SetTextCompare(&PinyinCompare);
#ifdef Q_OS_WIN
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
#endif
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // The web views of the central-control page and the geographic map.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef Q_OS_UNIX
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("wallclient"));
    app.setApplicationVersion(QStringLiteral(WC_VERSION));
    TerminationWatcher watcher;
    LoadTranslator(ReadLanguageCode());
    ApplyStyleSheet();
    InstallModuleHooks();
    QCoreApplication::processEvents();
    ShowPendingCrashReport();

    CServiceManager* svc = CServiceManager::GetInstance();
    const int nRet = svc ? svc->StartupService() : 1;
    if (nRet != 0) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 5, "main",
                                __LINE__, QStringLiteral("service starup failed"));
        ReportStartupFailure(nRet, svc ? svc->StartupFailure() : QString());
        // Release what a half-done start may hold before ending with its code.
        if (svc)
            svc->CleanupService();
        CServiceManager::DelInstance();
        return nRet;
    }

    // The login dialog lives for the whole run; closing it before any login
    // ends the event loops, as does a termination request.
    LoginDlg* pLogin = LoginDlg::GetInstance();
    bool bRun = pLogin->AutoLogin();
    if (!bRun && !TerminationWatcher::IsRequested())
        bRun = pLogin->exec() == QDialog::Accepted;
    if (bRun && !TerminationWatcher::IsRequested())
        QApplication::exec();

    ShutDownProgram();
    return 0;
}
