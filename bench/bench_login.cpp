// Login to the demo installation: the time from pressing Enter on the login
// dialog until the main window shows, the longest stretch the GUI thread is
// busy in the seconds after it (while what is not on screen would be built),
// the first opening of each page later, and the resident memory once idle.
// Each run is a fresh process of this program on its own data folder, for
// the start that builds pages when first shown and, as the baseline, the
// former start that built and opened every page before showing the window;
// on a first start and on a restart with a live view of 16 playing panes,
// four more pages open and the live view current. From the same restored
// session: "Exit" from its "Yes" until the process is gone, and "Switch
// User" to the operator from the button until the main window is back (its
// longest GUI stretch against the former switch that deleted the last
// user's pages at once); and
// the process start until the login dialog is on screen, on a fresh data
// folder (the demo seeded) and on a later start.
//
//   bench_login            runs all and prints the table
//   bench_login shift      the start and shift-change rows alone
//   bench_login --child <eager|lazy|atonce> <prepare|measure|exit|switch> <data folder>

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
#include "ui_login_dlg.h"

#include "bench_demo_site.h"
#include "bench_program.h"
#include "bench_timing.h"

#include "framework/pageform.h"
#include "live/live_form.h"
#include "svc/core/core_testseam.h"
#include "svc/counting/counting_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/video/beans_video.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <QTimer>

#include <cstdio>
#include <map>


namespace {

const int kLivePanes = 16;
const int kIdleMs = 3000;
const double kIdleRssTargetMb = 200;
const double kSwitchStretchTargetMs = 100;
// The pages the restart finds open, the live view current.
const QList<int> kSessionPages{TAB_PAGE_PLAYBACK, TAB_PAGE_WALL_OPERATE, TAB_PAGE_DEV_MANAGE, TAB_PAGE_ALARM_RECORD,
                               TAB_PAGE_LIVE1};

// The monotonic clock in ms, the same in every process of the machine.
qint64 monotonicMs()
{
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference();
}

// The parent's clock when it started this process.
qint64 startedAt()
{
    return qEnvironmentVariable("BENCH_LOGIN_T0").toLongLong();
}

// From the "Yes" of "Exit" on: the event loop ends and the process leaves
// as the program's main() does.
int exitFromYes(Frame* pFrame)
{
    Frame::SetQuestionHandler([](const QString&) {
        std::printf("yes_at=%lld ", monotonicMs());
        std::fflush(stdout);
        return 1;
    });
    QTimer::singleShot(0, pFrame, &Frame::OnExit);
    QApplication::exec();
    ShutDownProgram();
    return 0;
}

// "Switch User" to the operator: the button on the dialog until the main
// window is back for the operator.
bool switchUser(LoginDlg* pDlg)
{
    Frame* pFrame = pDlg->GetFrame();
    pFrame->OnSwitchUser();
    if (!bench::WaitFor([pDlg] { return pDlg->isVisible(); }, 10000))
        return false;
    bench::Drain();
    Ui::LoginDlg* ui = pDlg->Form();
    ui->lineEdit_UserName->setText(QStringLiteral("operator"));
    ui->lineEdit_Pwd->setText(QStringLiteral("Operator@123"));
    QElapsedTimer timer;
    timer.start();
    bench::App()->ResetLongest();
    ui->btnLogin->click();
    const auto fnBack = [pDlg] {
        if (!pDlg->GetFrame() || !pDlg->GetFrame()->isVisible() || pDlg->isVisible())
            return false;
        CUserBean user;
        CServiceManager::GetInstance()->SessionQueryUserInfo(user);
        return user.strUserName == "operator";
    };
    if (!bench::WaitFor(fnBack, 60000))
        return false;
    QCoreApplication::processEvents(); // its first paint
    std::printf("switch_ms=%.0f switch_longest_ms=%.1f ", bench::MsSince(timer), bench::App()->Longest());
    return true;
}

// One process: logs in through the dialog and prints "key=value" figures.
int runChild(const QString& strMode, const QString& strStep, const QString& strDataDir)
{
    Frame::SetBuildAllAtStart(strMode == QLatin1String("eager"));
    // the baseline of the switch: the last user's pages deleted at once
    Frame::SetDropPagesAtOnce(strMode == QLatin1String("atonce"));
    // as the program: a first start seeds the people-counting history
    svc_test::SeedCountingHistory(true);
    LoginDlg* pDlg = bench::PrepareDemoLogin(strDataDir);
    if (!pDlg)
        return 1;
    if (startedAt() > 0)
        std::printf("dialog_ms=%lld ", monotonicMs() - startedAt());
    Ui::LoginDlg* ui = pDlg->Form();
    QElapsedTimer timer;
    timer.start();
    ui->btnLogin->click();
    if (!bench::WaitFor([pDlg] { return pDlg->GetFrame() && pDlg->GetFrame()->isVisible(); }, 120000)) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }
    QCoreApplication::processEvents(); // its first paint
    const double dShownMs = bench::MsSince(timer);
    Frame* pFrame = pDlg->GetFrame();

    // What the GUI thread does once the window shows.
    bench::App()->ResetLongest();
    bench::RunFor(kIdleMs);
    const double dLongestMs = bench::App()->Longest();
    const long lRssKb = bench::ResidentKb();

    int nBuilt = 0;
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        nBuilt += pFrame->FindPage(nPage) ? 1 : 0;
    std::printf("shown_ms=%.0f longest_ms=%.1f rss_kb=%ld built=%d tabs=%d\n", dShownMs, dLongestMs, lRssKb, nBuilt,
                int(pFrame->GetTabWidget()->GetOpenPages().size()));

    if (strStep == QLatin1String("exit")) {
        // a web map open too: the exit must end it cleanly
        if (strMode == QLatin1String("web")) {
            pFrame->GotoPage(TAB_PAGE_EMAP);
            bench::RunFor(3000);
        }
        return exitFromYes(pFrame);
    }
    if (strStep == QLatin1String("switch")) {
        if (!switchUser(pDlg))
            return 1;
        std::printf("\n");
        pDlg->Logout(true);
    } else if (strStep == QLatin1String("prepare")) {
        // The session the restart comes back to.
        for (int nPage : kSessionPages)
            pFrame->GotoPage(static_cast<TAB_PAGE_E>(nPage));
        auto* pLive = qobject_cast<LiveForm*>(pFrame->GetPage(TAB_PAGE_LIVE1));
        const std::vector<CHN_ID> vecChn = bench::OnlineChannels(CServiceManager::GetInstance());
        if (!pLive || vecChn.empty()) {
            std::fprintf(stderr, "no live view or no channel\n");
            return 1;
        }
        CViewBean oView;
        oView.nKind = VIEW_KIND_CUSTOM;
        oView.nLayout = VLAYOUT_16;
        for (int i = 0; i < kLivePanes; ++i) {
            CViewRes oRes;
            oRes.nResType = VIEWRES_CHANNEL;
            oRes.oChnRes.lChnId = vecChn[size_t(i) % vecChn.size()];
            oRes.oChnRes.nStream = 1;
            oView.mapRes[i] = oRes;
        }
        pLive->OnPlayView(oView);
        bench::RunFor(1500);
        pDlg->Logout(true);
    } else {
        // The first opening of each page the session did not build.
        double dWorst = 0;
        int nWorstPage = -1;
        for (int nPage = 1; nPage < TAB_PAGE_COUNT; ++nPage) {
            if (!pFrame->IsPageAvailable(nPage) || pFrame->FindPage(nPage)
                || Frame::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)) != 1)
                continue;
            QElapsedTimer tOpen;
            tOpen.start();
            pFrame->GotoPage(static_cast<TAB_PAGE_E>(nPage));
            QCoreApplication::processEvents();
            const double dMs = bench::MsSince(tOpen);
            if (dMs > dWorst) {
                dWorst = dMs;
                nWorstPage = nPage;
            }
        }
        std::printf("first_open_worst_ms=%.0f first_open_worst_page=%d\n", dWorst, nWorstPage);
        pDlg->Logout(true);
    }
    CServiceManager::GetInstance()->CleanupService();
    std::fflush(stdout);
    // The singletons of the program are not torn down one by one.
    std::_Exit(0);
}

bool copyFolder(const QString& strFrom, const QString& strTo)
{
    QDir().mkpath(strTo);
    QDirIterator it(strFrom, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        const QString strTarget = strTo + strPath.mid(strFrom.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(strTarget);
        } else if (!QFile::copy(strPath, strTarget)) {
            return false;
        }
    }
    return true;
}

std::map<QString, double> runProcess(const QString& strMode, const QString& strStep, const QString& strDir)
{
    qputenv("BENCH_LOGIN_T0", QByteArray::number(monotonicMs()));
    std::map<QString, double> m = bench::RunChild({strMode, strStep, strDir});
    if (m.count(QStringLiteral("yes_at")))
        m[QStringLiteral("exit_ms")] = double(monotonicMs()) - m[QStringLiteral("yes_at")];
    return m;
}

double figure(const std::map<QString, double>& m, const char* pszKey)
{
    return m.count(QLatin1String(pszKey)) ? m.at(QLatin1String(pszKey)) : -1;
}

void printRow(const char* pszName, const char* pszKey, const std::map<QString, double>& eager,
              const std::map<QString, double>& lazy, double dScale, const char* pszUnit)
{
    const double dEager = eager.count(QLatin1String(pszKey)) ? eager.at(QLatin1String(pszKey)) * dScale : -1;
    const double dLazy = lazy.count(QLatin1String(pszKey)) ? lazy.at(QLatin1String(pszKey)) * dScale : -1;
    if (*pszUnit)
        std::printf("  %-44s %10.1f %10.1f %-2s  x%.2f\n", pszName, dEager, dLazy, pszUnit, dLazy > 0 ? dEager / dLazy : 0);
    else
        std::printf("  %-44s %10.0f %10.0f\n", pszName, dEager, dLazy);
}

int runAll(bool bShiftOnly)
{
    QTemporaryDir oDir;
    if (!oDir.isValid())
        return 1;
    const QString strBase = oDir.path();
    std::printf("bench_login: Enter on the login dialog to the main window on the demo installation\n");
    std::printf("  targets: window shown < 1000 ms, longest GUI-thread stretch after it < 100 ms, resident memory once\n"
                "  idle <= %.0f MB\n\n",
                kIdleRssTargetMb);

    struct Scenario
    {
        const char* pszName;
        bool bRestart;
    };
    const QString strPrepared = strBase + QStringLiteral("/prepared");
    bench::Figures oFirstDialog, oLaterDialog;
    if (bShiftOnly && runProcess(QStringLiteral("lazy"), QStringLiteral("prepare"), strPrepared).empty())
        return 1;
    for (const Scenario& sc : {Scenario{"first start", false}, Scenario{"restart, 16 live panes restored", true}}) {
        if (bShiftOnly)
            break;
        std::map<QString, std::map<QString, double>> mapRuns;
        if (sc.bRestart) {
            if (runProcess(QStringLiteral("lazy"), QStringLiteral("prepare"), strPrepared).empty())
                return 1;
        }
        for (const QString& strMode : {QStringLiteral("eager"), QStringLiteral("lazy")}) {
            const QString strData = strBase + QLatin1Char('/') + strMode + (sc.bRestart ? "_restart" : "_first");
            if (sc.bRestart && !copyFolder(strPrepared, strData))
                return 1;
            mapRuns[strMode] = runProcess(strMode, QStringLiteral("measure"), strData);
            if (mapRuns[strMode].empty())
                return 1;
            (sc.bRestart ? oLaterDialog : oFirstDialog).Add(figure(mapRuns[strMode], "dialog_ms"));
        }
        const auto& eager = mapRuns[QStringLiteral("eager")];
        const auto& lazy = mapRuns[QStringLiteral("lazy")];
        std::printf("%s:                          %10s %10s\n", sc.pszName, "build all", "on show");
        printRow("login -> main window shown", "shown_ms", eager, lazy, 1, "ms");
        printRow("longest GUI-thread stretch after it (3 s)", "longest_ms", eager, lazy, 1, "ms");
        printRow("resident memory once idle", "rss_kb", eager, lazy, 1.0 / 1024, "MB");
        printRow("pages built", "built", eager, lazy, 1, "");
        printRow("tabs open", "tabs", eager, lazy, 1, "");
        const double dRssMb = figure(lazy, "rss_kb") / 1024;
        std::printf("  resident memory once idle <= %.0f MB: %s\n", kIdleRssTargetMb,
                    dRssMb > 0 && dRssMb <= kIdleRssTargetMb ? "ok" : "MISSED");
        std::printf("  first opening of a page not built yet: worst %.0f ms (page %.0f)\n\n",
                    lazy.count(QStringLiteral("first_open_worst_ms")) ? lazy.at(QStringLiteral("first_open_worst_ms")) : -1,
                    lazy.count(QStringLiteral("first_open_worst_page")) ? lazy.at(QStringLiteral("first_open_worst_page")) : -1);
    }

    // Shift changes from the restored session, each run its own process.
    const int kRuns = 3;
    bench::Figures oExit, oExitWeb, oSwitch, oSwitchLongest, oSwitchLongestAtOnce;
    for (int r = 0; r < kRuns; ++r) {
        for (const QString& strStep : {QStringLiteral("exit"), QStringLiteral("web"), QStringLiteral("switch"),
                                       QStringLiteral("atonce")}) {
            const QString strData = strBase + QStringLiteral("/%1_%2").arg(strStep).arg(r);
            if (!copyFolder(strPrepared, strData))
                return 1;
            const bool bWeb = strStep == QLatin1String("web");
            const bool bAtOnce = strStep == QLatin1String("atonce");
            const QString strMode = bWeb || bAtOnce ? strStep : QStringLiteral("lazy");
            const QString strChildStep = bWeb ? QStringLiteral("exit") : bAtOnce ? QStringLiteral("switch") : strStep;
            const std::map<QString, double> m = runProcess(strMode, strChildStep, strData);
            if (m.empty())
                return 1;
            oLaterDialog.Add(figure(m, "dialog_ms"));
            if (bWeb) {
                oExitWeb.Add(figure(m, "exit_ms"));
            } else if (strStep == QLatin1String("exit")) {
                oExit.Add(figure(m, "exit_ms"));
            } else if (bAtOnce) {
                oSwitchLongestAtOnce.Add(figure(m, "switch_longest_ms"));
            } else {
                oSwitch.Add(figure(m, "switch_ms"));
                oSwitchLongest.Add(figure(m, "switch_longest_ms"));
            }
        }
    }
    // More fresh data folders for the first start.
    for (int r = 0; r < kRuns; ++r) {
        const std::map<QString, double> m =
            runProcess(QStringLiteral("lazy"), QStringLiteral("measure"), strBase + QStringLiteral("/fresh_%1").arg(r));
        if (m.empty())
            return 1;
        oFirstDialog.Add(figure(m, "dialog_ms"));
    }
    std::printf("start and shift change, restored session (median of runs, worst):    target < 1000 ms\n");
    const auto row = [](const char* pszName, const bench::Figures& f) {
        std::printf("  %-56s %8.0f %8.0f ms  %s\n", pszName, f.Median(), f.Worst(), f.Median() < 1000 ? "ok" : "MISSED");
    };
    row("first start, fresh data folder -> login dialog shown", oFirstDialog);
    row("later start -> login dialog shown", oLaterDialog);
    row("\"Exit\": \"Yes\" -> process gone", oExit);
    row("\"Exit\" with the e-map's web map open too", oExitWeb);
    row("\"Switch User\" to operator -> main window back", oSwitch);
    std::printf("  longest GUI-thread stretch during the switch (median, worst): %.1f %.1f ms  target < %.0f ms  %s\n"
                "    baseline, the last user's pages deleted at once: %.1f %.1f ms  x%.2f\n",
                oSwitchLongest.Median(), oSwitchLongest.Worst(), kSwitchStretchTargetMs,
                oSwitchLongest.Worst() < kSwitchStretchTargetMs ? "ok" : "MISSED", oSwitchLongestAtOnce.Median(),
                oSwitchLongestAtOnce.Worst(), oSwitchLongestAtOnce.Median() / std::max(1.0, oSwitchLongest.Median()));
    std::printf("  first start against a later start: x%.2f\n",
                oFirstDialog.Median() / std::max(1.0, oLaterDialog.Median()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::PrepareProgramEnv();
    bench::BenchApp app(argc, argv);
    const QStringList lstArgs = app.arguments();
    if (lstArgs.size() == 5 && lstArgs.at(1) == QLatin1String("--child"))
        return runChild(lstArgs.at(2), lstArgs.at(3), lstArgs.at(4));
    // "shift": the start and shift-change rows alone.
    return runAll(lstArgs.size() == 2 && lstArgs.at(1) == QLatin1String("shift"));
}
