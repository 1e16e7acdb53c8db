// Opening the e-map from its tile on the home page of a logged-in main
// window on the demo installation (the geographic map enabled): the time
// until the GUI thread handles the next input, until the page shows, the
// longest GUI-thread stretch while the map comes, and the time until the map
// is drawn (the web page's markers in place), cold (the first opening in the
// process) and warm (after its tab was closed); against the opening of the
// alarm records page from its tile in the same process. The program starts
// the web engine with the first map view; the baseline is a second series
// in which the web engine is started on the idle home page, two seconds
// after the window shows, as a former start did. Each run is a fresh process
// of this program on its own data folder.
//
//   bench_emap_open            runs and prints the table
//   bench_emap_open --child <data folder> [warmup]
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/startup/startup.h"
#include "ui_login_dlg.h"

#include "bench_demo_site.h"
#include "bench_program.h"
#include "bench_timing.h"

#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "emap/mapwidget.h"
#include "framework/pageform.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/app/home_tile.h"
#include "widgets/buttons/module_btn.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>
#include <functional>
#include <map>

#include <unistd.h>

namespace {

const int kIdleMs = 3000;
// The former start of the web engine: after the main window shows.
const int kFormerWarmUpMs = 2000;

// The former start: the map's profile and a blank page loaded in a turn of
// its own, the page gone once loaded.
void formerWarmUp(QObject* pOwner)
{
    QWebEngineProfile* pProfile = QWebEngineProfile::defaultProfile();
    pProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    pProfile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QTimer::singleShot(0, pOwner, [pProfile, pOwner] {
        auto* pPage = new QWebEnginePage(pProfile, pOwner);
        QObject::connect(pPage, &QWebEnginePage::loadFinished, pPage, &QObject::deleteLater);
        pPage->setUrl(QUrl(QStringLiteral("about:blank")));
    });
}

// Stands for the operator's next input: posted right after the click, it is
// handled once the GUI thread is free again.
class InputProbe : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        dMs = bench::MsSince(*pTimer);
        return true;
    }
    const QElapsedTimer* pTimer = nullptr;
    double dMs = -1;
};

bool markersDrawn(MapForm* pPage)
{
    // the page makes its view itself: asking for it here would start the
    // web engine outside the page's own turns
    if (!pPage->HasWebView())
        return false;
    CustomWebView* pWeb = pPage->WebView();
    bool bDone = false;
    bool bDrawn = false;
    pWeb->page()->runJavaScript(
        QStringLiteral("window.channelReady === true && typeof gisMarkerCount === 'function' && gisMarkerCount() > 0"),
        [&](const QVariant& v) {
            bDrawn = v.toBool();
            bDone = true;
        });
    bench::WaitFor([&bDone] { return bDone; }, 10000);
    return bDrawn;
}

// One opening from the tile: "<key>_input", "_shown", "_longest", "_drawn".
bool openFromTile(Frame* pFrame, int nBtn, int nPage, const std::function<bool(PageForm*)>& fnDrawn,
                  const QString& strKey)
{
    QAbstractButton* pTile = app_test::HomeTile(pFrame, nBtn);
    if (!pTile)
        return false;
    bench::Drain();
    InputProbe oProbe;
    QElapsedTimer timer;
    oProbe.pTimer = &timer;
    bench::App()->ResetLongest();
    timer.start();
    pTile->click();
    // the click's own work counts as one stretch
    const double dClick = bench::MsSince(timer);
    QCoreApplication::postEvent(&oProbe, new QEvent(QEvent::User));
    PageForm* pPage = nullptr;
    if (!bench::WaitFor(
            [&] {
                pPage = pFrame->FindPage(nPage);
                return pPage && pPage->isVisible();
            },
            60000))
        return false;
    QCoreApplication::processEvents(); // its first paint
    const double dShown = bench::MsSince(timer);
    bench::WaitFor([&oProbe] { return oProbe.dMs >= 0; }, 60000);
    double dDrawn = -1;
    if (bench::WaitFor([&] { return fnDrawn(pPage); }, 60000))
        dDrawn = bench::MsSince(timer);
    // the GUI thread while the map comes, and a moment after it
    bench::RunFor(1000);
    std::printf("%s_input=%.1f %s_shown=%.1f %s_longest=%.1f %s_drawn=%.1f ", qPrintable(strKey), oProbe.dMs,
                qPrintable(strKey), dShown, qPrintable(strKey), std::max(dClick, bench::App()->Longest()), qPrintable(strKey), dDrawn);
    return true;
}

int runChild(const QString& strDataDir, bool bWarmUp)
{
    LoginDlg* pDlg = bench::PrepareDemoLogin(strDataDir);
    if (!pDlg)
        return 1;
    Ui::LoginDlg* ui = pDlg->Form();
    ui->btnLogin->click();
    if (!bench::WaitFor([pDlg] { return pDlg->GetFrame() && pDlg->GetFrame()->isVisible(); }, 120000)) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }
    Frame* pFrame = pDlg->GetFrame();
    // the operator looks at the home page a moment
    bench::App()->ResetLongest();
    // (the baseline starts the web engine meanwhile)
    if (bWarmUp)
        QTimer::singleShot(kFormerWarmUpMs, pFrame, [pFrame] { formerWarmUp(pFrame); });
    bench::RunFor(kIdleMs);
    if (!bWarmUp && CustomWebView::EngineStarted()) {
        std::fprintf(stderr, "the web engine started on the idle home page\n");
        return 1;
    }
    std::printf("idle_longest=%.1f ", bench::App()->Longest());

    const auto fnShown = [](PageForm*) { return true; };
    if (!openFromTile(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD, fnShown, QStringLiteral("base")))
        return 1;
    const auto fnMap = [](PageForm* pPage) {
        auto* pMap = qobject_cast<MapForm*>(pPage);
        if (!pMap)
            return false;
        if (!pMap->IsGisShown())
            return pMap->MapView()->CurrentMap().lId != -1;
        return markersDrawn(pMap);
    };
    if (!openFromTile(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP, fnMap, QStringLiteral("cold")))
        return 1;
    // the tab closed, the page opened again
    pFrame->GetTabWidget()->RemovePage(TAB_PAGE_EMAP, true);
    bench::RunFor(1000);
    if (!openFromTile(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP, fnMap, QStringLiteral("warm")))
        return 1;
    std::printf("\n");
    pDlg->Logout(true);
    CServiceManager::GetInstance()->CleanupService();
    std::fflush(stdout);
    // The singletons of the program are not torn down one by one.
    std::_Exit(0);
}

const char* verdict(bool b) { return b ? "ok" : "MISSED"; }

std::map<QString, bench::Figures> runSeries(const QString& strDir, int nRuns, bool bWarmUp)
{
    std::map<QString, bench::Figures> mapAll;
    for (int r = 0; r < nRuns; ++r) {
        QStringList lstArgs{strDir + QStringLiteral("/run%1%2").arg(bWarmUp ? "w" : "").arg(r)};
        if (bWarmUp)
            lstArgs << QStringLiteral("warmup");
        const std::map<QString, double> m = bench::RunChild(lstArgs);
        if (m.empty())
            return {};
        for (const auto& it : m)
            mapAll[it.first].Add(it.second);
    }
    return mapAll;
}

int runAll(int nRuns)
{
    QTemporaryDir oDir;
    if (!oDir.isValid())
        return 1;
    std::printf("bench_emap_open: the e-map tile on the home page to the page and the map, demo installation\n");
    std::printf("  targets: page shown < 300 ms, no GUI-thread stretch > 100 ms, map drawn < 1500 ms cold,\n"
                "  idle home page stretch < 20 ms\n\n");
    std::map<QString, bench::Figures> mapAll = runSeries(oDir.path(), nRuns, false);
    std::map<QString, bench::Figures> mapCold = runSeries(oDir.path(), nRuns, true);
    if (mapAll.empty() || mapCold.empty())
        return 1;
    auto med = [&mapAll](const char* psz) { return mapAll[QLatin1String(psz)].Median(); };
    auto worst = [&mapAll](const char* psz) { return mapAll[QLatin1String(psz)].Worst(); };
    std::printf("  median of %d processes (worst)      %18s %18s %18s\n", nRuns, "alarm records", "e-map cold",
                "e-map warm");
    for (const char* pszRow : {"input", "shown", "longest", "drawn"}) {
        const QString strRow = QString::fromLatin1(pszRow);
        const QByteArray b = ("base_" + strRow).toLatin1();
        const QByteArray c = ("cold_" + strRow).toLatin1();
        const QByteArray w = ("warm_" + strRow).toLatin1();
        std::printf("  %-34s %9.1f (%6.1f) %9.1f (%6.1f) %9.1f (%6.1f) ms\n",
                    strRow == "input"     ? "click -> next input handled"
                    : strRow == "shown"   ? "click -> page shown"
                    : strRow == "longest" ? "longest GUI-thread stretch"
                                          : "click -> map drawn",
                    med(b), worst(b), med(c), worst(c), med(w), worst(w));
    }
    std::printf("  longest GUI-thread stretch on the idle home page (3 s): %.1f (%.1f) ms\n", med("idle_longest"),
                worst("idle_longest"));
    auto medN = [&mapCold](const char* psz) { return mapCold[QLatin1String(psz)].Median(); };
    auto worstN = [&mapCold](const char* psz) { return mapCold[QLatin1String(psz)].Worst(); };
    std::printf("\n  baseline: the web engine started on the idle home page (median of %d processes, worst):\n",
                nRuns);
    std::printf("  %-34s %9.1f (%6.1f) ms\n", "idle home page, longest stretch", medN("idle_longest"),
                worstN("idle_longest"));
    for (const char* pszRow : {"shown", "longest", "drawn"}) {
        const QByteArray c = (QByteArray("cold_") + pszRow);
        std::printf("  e-map cold: %-22s %9.1f (%6.1f) ms, x%.2f without it\n", pszRow, medN(c), worstN(c),
                    med(c) / std::max(1.0, medN(c)));
    }
    std::printf("\n");
    const double dBase = std::max(1.0, med("base_shown"));
    std::printf("  e-map page shown against alarm records: cold x%.2f, warm x%.2f\n\n", med("cold_shown") / dBase,
                med("warm_shown") / dBase);
    std::printf("  page shown < 300 ms:          cold %s, warm %s\n", verdict(worst("cold_shown") < 300),
                verdict(worst("warm_shown") < 300));
    std::printf("  no GUI-thread stretch > 100:  cold %s, warm %s, idle %s\n", verdict(worst("cold_longest") <= 100),
                verdict(worst("warm_longest") <= 100), verdict(worst("idle_longest") <= 100));
    std::printf("  map drawn < 1500 ms cold:     %s\n", verdict(worst("cold_drawn") >= 0 && worst("cold_drawn") < 1500));
    std::printf("  idle home page stretch < 20:  %s\n", verdict(worst("idle_longest") < 20));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // as the program starts
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    bench::BenchApp app(argc, argv);
    const QStringList lstArgs = app.arguments();
    if (lstArgs.size() >= 3 && lstArgs.at(1) == QLatin1String("--child"))
        return runChild(lstArgs.at(2), lstArgs.size() > 3 && lstArgs.at(3) == QLatin1String("warmup"));
    return runAll(lstArgs.size() >= 2 ? std::max(1, lstArgs.at(1).toInt()) : 3);
}
