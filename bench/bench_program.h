#pragma once
// For the benchmarks of the whole program: the service on the demo
// installation in a data folder of its own, the program folder for the
// pictures and style, and the login dialog filled in for the administrator.

#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
#include "ui_login_dlg.h"

#include "bench_timing.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QDir>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <map>

#include <unistd.h>

namespace bench {

// Turns the events until fnDone holds; false after nMs.
inline bool WaitFor(const std::function<bool()>& fnDone, int nMs)
{
    QElapsedTimer t;
    t.start();
    while (!fnDone()) {
        if (t.elapsed() > nMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

// The service started on the demo site in strDataDir; the login dialog
// shown with the administrator's entries, ready for its button. Null when
// the service did not start.
inline LoginDlg* PrepareDemoLogin(const QString& strDataDir)
{
    const QString strBin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    svc_test::SetModulePath(strBin);
    QDir::setCurrent(strBin);
    ApplyStyleSheet();
    svc_test::SetDataPath(strDataDir + QLatin1Char('/'));
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (CServiceManager::GetInstance()->StartupService() != 0) {
        std::fprintf(stderr, "the service did not start\n");
        return nullptr;
    }
    LoginDlg::SetMessageHandler([](int, const QString&) { return 1; });
    LoginDlg* pDlg = LoginDlg::GetInstance();
    pDlg->SetDlgMode(LoginDlg::ModeLogin);
    pDlg->show();
    Drain();
    Ui::LoginDlg* ui = pDlg->Form();
    ui->cbxServer->lineEdit()->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QStringLiteral("9000"));
    ui->lineEdit_UserName->setText(QStringLiteral("admin"));
    ui->lineEdit_Pwd->setText(QStringLiteral("123456"));
    return pDlg;
}

// Before the application object, as the program starts: the offscreen
// platform unless one is given, the web engine's settings for it and the
// program's application attributes.
inline void PrepareProgramEnv()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Runs this program again with the arguments ("--child", ...) and reads the
// "key=value" figures it prints; empty when the run failed.
inline std::map<QString, double> RunChild(const QStringList& lstArgs)
{
    std::map<QString, double> mapFigures;
    QProcess oProc;
    oProc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    oProc.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + lstArgs);
    if (!oProc.waitForFinished(300000) || oProc.exitCode() != 0) {
        std::fprintf(stderr, "the run %s failed\n", qPrintable(lstArgs.join(QLatin1Char(' '))));
        return mapFigures;
    }
    for (const QByteArray& word : oProc.readAllStandardOutput().simplified().split(' ')) {
        const int nEq = word.indexOf('=');
        if (nEq > 0)
            mapFigures[QString::fromLatin1(word.left(nEq))] = word.mid(nEq + 1).toDouble();
    }
    return mapFigures;
}

// RunChild nRuns times with the data folders strDir/run0, run1, ...: each
// figure's values over the runs; empty when a run failed.
inline std::map<QString, Figures> RunChildren(int nRuns, const QString& strDir)
{
    std::map<QString, Figures> mapAll;
    for (int r = 0; r < nRuns; ++r) {
        const std::map<QString, double> m = RunChild({strDir + QStringLiteral("/run%1").arg(r)});
        if (m.empty())
            return {};
        for (const auto& it : m)
            mapAll[it.first].Add(it.second);
    }
    return mapAll;
}

} // namespace bench
