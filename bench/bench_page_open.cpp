// Every page of the home page opened from its tile in a logged-in main
// window on the demo installation: per page the time from the click until
// the page is shown (its first paint done) and the longest stretch the GUI
// thread was busy from the click until a second after it (the largest gap
// between the beats of a 2 ms heartbeat timer), the first opening in the
// process and the second (after its tab was closed); against the idle home
// page in the same process. Each run is a fresh process of this program on
// its own data folder.
//
//   bench_page_open [runs]     runs (default 3) and prints the table
//   bench_page_open --child <data folder>
//
// BENCH_PAGES=<tile>,<tile>... (the tiles' numbers) measures those alone.

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/home/module_access.h"
#include "ui_login_dlg.h"

#include "bench_demo_site.h"
#include "bench_program.h"
#include "bench_timing.h"

#include "framework/pageform.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/app/home_tile.h"
#include "widgets/buttons/module_btn.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>


namespace {

const int kAfterMs = 1000;
const double kShownTarget = 300;
const double kStretchTarget = 100;

// The event loop's pulse: the largest gap between two beats is the longest
// the GUI thread did not come back to its loop.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        m_oTimer.setTimerType(Qt::PreciseTimer);
        m_oTimer.setInterval(2);
        connect(&m_oTimer, &QTimer::timeout, this, [this] {
            m_dLongest = std::max(m_dLongest, bench::MsSince(m_oLast));
            m_oLast.start();
        });
        m_oLast.start();
        m_oTimer.start();
    }
    void Reset()
    {
        m_dLongest = 0;
        m_oLast.start();
    }
    // The longest gap, the one still open included.
    double Longest() const { return std::max(m_dLongest, bench::MsSince(m_oLast)); }

private:
    QTimer m_oTimer;
    QElapsedTimer m_oLast;
    double m_dLongest = 0;
};

// The tiles measured: every module with a page, or those of BENCH_PAGES.
std::vector<PAGE_BTN_E> pageTiles()
{
    QStringList lstOnly = QString::fromLatin1(qgetenv("BENCH_PAGES")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<PAGE_BTN_E> vec;
    for (int n = PAGE_BTN_LIVE; n < PAGE_BTN_COUNT; ++n) {
        if (!lstOnly.isEmpty() && !lstOnly.contains(QString::number(n)))
            continue;
        const auto eBtn = static_cast<PAGE_BTN_E>(n);
        const ModuleBtn::BtnAction eAction = ModuleBtn::GetBtnAction(eBtn);
        if (eAction == ModuleBtn::ActionPage || eAction == ModuleBtn::ActionLive)
            vec.push_back(eBtn);
    }
    return vec;
}

TAB_PAGE_E pageOf(PAGE_BTN_E eBtn)
{
    return ModuleBtn::GetBtnAction(eBtn) == ModuleBtn::ActionLive ? TAB_PAGE_LIVE1 : ModuleBtn::GetBtnPage(eBtn);
}

// One opening from the tile: "<btn>_<key>_shown" and "_longest"; false
// when the page did not come.
bool openFromTile(Frame* pFrame, Heartbeat& oBeat, PAGE_BTN_E eBtn, const char* pszKey)
{
    QAbstractButton* pTile = app_test::HomeTile(pFrame, eBtn);
    if (!pTile)
        return false;
    const TAB_PAGE_E ePage = pageOf(eBtn);
    bench::Drain();
    bench::RunFor(200);
    QElapsedTimer timer;
    oBeat.Reset();
    timer.start();
    pTile->click();
    PageForm* pPage = nullptr;
    if (!bench::WaitFor(
            [&] {
                pPage = pFrame->FindPage(ePage);
                return pPage && pPage->isVisible();
            },
            60000)) {
        std::fprintf(stderr, "page %d did not show\n", int(ePage));
        return false;
    }
    QCoreApplication::processEvents(); // its first paint
    const double dShown = bench::MsSince(timer);
    bench::RunFor(kAfterMs);
    std::printf("%d_%s_shown=%.1f %d_%s_longest=%.1f ", int(eBtn), pszKey, dShown, int(eBtn), pszKey,
                oBeat.Longest());
    return true;
}

int runChild(const QString& strDataDir)
{
    LoginDlg* pDlg = bench::PrepareDemoLogin(strDataDir);
    if (!pDlg)
        return 1;
    pDlg->Form()->btnLogin->click();
    if (!bench::WaitFor([pDlg] { return pDlg->GetFrame() && pDlg->GetFrame()->isVisible(); }, 120000)) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }
    Frame* pFrame = pDlg->GetFrame();
    Heartbeat oBeat;
    bench::RunFor(2000);
    oBeat.Reset();
    bench::RunFor(2000);
    std::printf("idle_longest=%.1f ", oBeat.Longest());
    for (PAGE_BTN_E eBtn : pageTiles()) {
        if (ModuleAccess::CheckModuleAccess(eBtn) != 1 || !app_test::HomeTile(pFrame, eBtn))
            continue;
        if (!openFromTile(pFrame, oBeat, eBtn, "first"))
            return 1;
        pFrame->GetTabWidget()->RemovePage(pageOf(eBtn), true);
        bench::RunFor(300);
        if (!openFromTile(pFrame, oBeat, eBtn, "second"))
            return 1;
        pFrame->GetTabWidget()->RemovePage(pageOf(eBtn), true);
        bench::RunFor(300);
    }
    std::printf("\n");
    std::fflush(stdout);
    pDlg->Logout(true);
    CServiceManager::GetInstance()->CleanupService();
    // The singletons of the program are not torn down one by one.
    std::_Exit(0);
}

int runAll(int nRuns)
{
    QTemporaryDir oDir;
    if (!oDir.isValid())
        return 1;
    std::printf("bench_page_open: each home tile to its page in the logged-in main window, demo installation\n");
    std::printf("  targets: page shown < %.0f ms, no GUI-thread stretch > %.0f ms\n\n", kShownTarget, kStretchTarget);
    std::map<QString, bench::Figures> mapAll = bench::RunChildren(nRuns, oDir.path());
    if (mapAll.empty())
        return 1;
    const auto med = [&mapAll](const QString& strKey) { return mapAll[strKey].Median(); };
    std::printf("  median of %d processes, ms               first: shown  longest    second: shown  longest\n", nRuns);
    int nMissed = 0;
    double dWorstShown = 0, dWorstLongest = 0;
    for (PAGE_BTN_E eBtn : pageTiles()) {
        const QString strBtn = QString::number(int(eBtn));
        if (!mapAll.count(strBtn + QStringLiteral("_first_shown")))
            continue;
        double arr[4];
        int i = 0;
        bool bOk = true;
        for (const char* pszKey : {"_first_shown", "_first_longest", "_second_shown", "_second_longest"}) {
            arr[i] = med(strBtn + QLatin1String(pszKey));
            bOk = bOk && arr[i] < ((i % 2) ? kStretchTarget : kShownTarget);
            ++i;
        }
        dWorstShown = std::max({dWorstShown, arr[0], arr[2]});
        dWorstLongest = std::max({dWorstLongest, arr[1], arr[3]});
        nMissed += bOk ? 0 : 1;
        std::printf("  %-36s %13.0f %8.0f %15.0f %8.0f  %s\n", qPrintable(ModuleBtn::GetBtnText(eBtn)), arr[0], arr[1],
                    arr[2], arr[3], bOk ? "ok" : "MISSED");
    }
    const double dIdle = std::max(1.0, med(QStringLiteral("idle_longest")));
    std::printf("\n  longest GUI-thread stretch on the idle home page (2 s): %.1f ms\n", dIdle);
    std::printf("  worst page shown %.0f ms (x%.1f the target), worst stretch %.0f ms (x%.1f the idle page)\n",
                dWorstShown, dWorstShown / kShownTarget, dWorstLongest, dWorstLongest / dIdle);
    std::printf("  pages missing a target: %d\n", nMissed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::PrepareProgramEnv();
    bench::BenchApp app(argc, argv);
    const QStringList lstArgs = app.arguments();
    if (lstArgs.size() == 3 && lstArgs.at(1) == QLatin1String("--child"))
        return runChild(lstArgs.at(2));
    return runAll(lstArgs.size() >= 2 ? std::max(1, lstArgs.at(1).toInt()) : 3);
}
