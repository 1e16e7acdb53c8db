// Opening the e-map from its tile on the home page of a logged-in main
// window on the demo installation (the geographic map enabled): the time
// until the GUI thread handles the next input, until the page shows, the
// longest GUI-thread stretch while the map comes, and the time until the map
// is drawn (the web page's markers in place), cold (the first opening in the
// process) and warm (after its tab was closed); against the opening of the
// alarm records page from its tile in the same process. The program starts
// the web engine when the pointer comes on the tile, or with the first map
// view; three series side by side: the pointer on the tile a moment before
// the press, the tile pressed at once (the keyboard), and the baseline in
// which the web engine is started on the idle home page, two seconds after
// the window shows, as a former start did. Each run is a fresh process of
// this program on its own data folder.
//
//   bench_emap_open [runs]     runs and prints the table
//   bench_emap_open --child <data folder> [point|keys|warmup]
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
#include <QEnterEvent>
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
// The pointer on the tile before the press.
const int kPointToPressMs = 250;
// One frame at 60 Hz: a page shown sooner than that is not seen sooner.
const double kFrameMs = 1000.0 / 60;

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
// With bPoint the pointer comes on the tile kPointToPressMs before the
// press, as an operator's pointing does (its stretches count too); without
// it the tile is pressed at once (the keyboard).
bool openFromTile(Frame* pFrame, int nBtn, int nPage, const std::function<bool(PageForm*)>& fnDrawn,
                  const QString& strKey, bool bPoint)
{
    QAbstractButton* pTile = app_test::HomeTile(pFrame, nBtn);
    if (!pTile)
        return false;
    bench::Drain();
    InputProbe oProbe;
    QElapsedTimer timer;
    oProbe.pTimer = &timer;
    bench::App()->ResetLongest();
    if (bPoint) {
        const QPointF pt(pTile->width() / 2.0, pTile->height() / 2.0);
        QEnterEvent oEnter(pt, pTile->mapTo(pTile->window(), pt.toPoint()), pTile->mapToGlobal(pt.toPoint()));
        QCoreApplication::sendEvent(pTile, &oEnter);
        bench::RunFor(kPointToPressMs);
    }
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

int runChild(const QString& strDataDir, bool bWarmUp, bool bPoint)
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
    if (!openFromTile(pFrame, PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD, fnShown, QStringLiteral("base"), bPoint))
        return 1;
    const auto fnMap = [](PageForm* pPage) {
        auto* pMap = qobject_cast<MapForm*>(pPage);
        if (!pMap)
            return false;
        if (!pMap->IsGisShown())
            return pMap->MapView()->CurrentMap().lId != -1;
        return markersDrawn(pMap);
    };
    if (!openFromTile(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP, fnMap, QStringLiteral("cold"), bPoint))
        return 1;
    // the tab closed, the page opened again
    pFrame->GetTabWidget()->RemovePage(TAB_PAGE_EMAP, true);
    bench::RunFor(1000);
    if (!openFromTile(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP, fnMap, QStringLiteral("warm"), bPoint))
        return 1;
    std::printf("\n");
    pDlg->Logout(true);
    CServiceManager::GetInstance()->CleanupService();
    std::fflush(stdout);
    // The singletons of the program are not torn down one by one.
    std::_Exit(0);
}

const char* verdict(bool b) { return b ? "ok" : "MISSED"; }

std::map<QString, bench::Figures> runSeries(const QString& strDir, int nRuns, const QString& strMode)
{
    std::map<QString, bench::Figures> mapAll;
    for (int r = 0; r < nRuns; ++r) {
        const QStringList lstArgs{strDir + QStringLiteral("/run_%1_%2").arg(strMode).arg(r), strMode};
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
                "  idle home page stretch < 20 ms; the first opening (the pointer on the tile first) no worse\n"
                "  than one with no start of the web engine before the press (from the keyboard): page shown\n"
                "  and map drawn less than one frame (%.1f ms) later\n\n",
                kFrameMs);
    // the program as it is, the pointer on the tile first; the same pressed
    // from the keyboard; the baseline with the former warm-up
    std::map<QString, bench::Figures> mapAll = runSeries(oDir.path(), nRuns, QStringLiteral("point"));
    std::map<QString, bench::Figures> mapKeys = runSeries(oDir.path(), nRuns, QStringLiteral("keys"));
    std::map<QString, bench::Figures> mapWarm = runSeries(oDir.path(), nRuns, QStringLiteral("warmup"));
    if (mapAll.empty() || mapKeys.empty() || mapWarm.empty())
        return 1;
    auto med = [](std::map<QString, bench::Figures>& m, const QByteArray& k) { return m[QLatin1String(k)].Median(); };
    auto worst = [](std::map<QString, bench::Figures>& m, const QByteArray& k) { return m[QLatin1String(k)].Worst(); };
    std::printf("  median of %d processes (worst), ms   %16s %16s %16s %16s %16s\n", nRuns, "alarm records",
                "e-map cold", "cold, keyboard", "cold, warm-up", "e-map warm");
    std::printf("  %-34s %16s %16s %16s %16s %16s\n", "", "", "(no warm-up)", "(no warm-up)", "(baseline)", "");
    for (const char* pszRow : {"input", "shown", "longest", "drawn"}) {
        const QByteArray r(pszRow);
        const QByteArray b = "base_" + r, c = "cold_" + r, w = "warm_" + r;
        std::printf("  %-34s %7.1f (%6.1f) %7.1f (%6.1f) %7.1f (%6.1f) %7.1f (%6.1f) %7.1f (%6.1f)\n",
                    r == "input"     ? "click -> next input handled"
                    : r == "shown"   ? "click -> page shown"
                    : r == "longest" ? "longest GUI-thread stretch"
                                     : "click -> map drawn",
                    med(mapAll, b), worst(mapAll, b), med(mapAll, c), worst(mapAll, c), med(mapKeys, c),
                    worst(mapKeys, c), med(mapWarm, c), worst(mapWarm, c), med(mapAll, w), worst(mapAll, w));
    }
    std::printf("  %-34s %16s %7.1f (%6.1f) %7.1f (%6.1f) %7.1f (%6.1f)\n", "idle home page, longest stretch", "",
                med(mapAll, "idle_longest"), worst(mapAll, "idle_longest"), med(mapKeys, "idle_longest"),
                worst(mapKeys, "idle_longest"), med(mapWarm, "idle_longest"), worst(mapWarm, "idle_longest"));
    std::printf("\n  e-map cold without the warm-up against with it (median): shown x%.2f, drawn x%.2f, "
                "longest x%.2f; from the keyboard: shown x%.2f, drawn x%.2f, longest x%.2f\n",
                med(mapAll, "cold_shown") / std::max(1.0, med(mapWarm, "cold_shown")),
                med(mapAll, "cold_drawn") / std::max(1.0, med(mapWarm, "cold_drawn")),
                med(mapAll, "cold_longest") / std::max(1.0, med(mapWarm, "cold_longest")),
                med(mapKeys, "cold_shown") / std::max(1.0, med(mapWarm, "cold_shown")),
                med(mapKeys, "cold_drawn") / std::max(1.0, med(mapWarm, "cold_drawn")),
                med(mapKeys, "cold_longest") / std::max(1.0, med(mapWarm, "cold_longest")));
    const double dBase = std::max(1.0, med(mapAll, "base_shown"));
    std::printf("  e-map page shown against alarm records: cold x%.2f, warm x%.2f\n\n", med(mapAll, "cold_shown") / dBase,
                med(mapAll, "warm_shown") / dBase);
    const double dColdLongest = std::max(worst(mapAll, "cold_longest"), worst(mapKeys, "cold_longest"));
    const double dIdle = std::max(worst(mapAll, "idle_longest"), worst(mapKeys, "idle_longest"));
    std::printf("  page shown < 300 ms:          cold %s, warm %s\n",
                verdict(std::max(worst(mapAll, "cold_shown"), worst(mapKeys, "cold_shown")) < 300),
                verdict(worst(mapAll, "warm_shown") < 300));
    std::printf("  no GUI-thread stretch > 100:  cold %s, warm %s, idle %s\n", verdict(dColdLongest <= 100),
                verdict(worst(mapAll, "warm_longest") <= 100), verdict(dIdle <= 100));
    std::printf("  map drawn < 1500 ms cold:     %s\n",
                verdict(worst(mapAll, "cold_drawn") >= 0 && worst(mapKeys, "cold_drawn") >= 0
                        && std::max(worst(mapAll, "cold_drawn"), worst(mapKeys, "cold_drawn")) < 1500));
    std::printf("  idle home page stretch < 20:  %s\n", verdict(dIdle < 20));
    // the pointer's start of the engine leaves its threads busy at the
    // press and brings the map sooner
    const double dShownLater = med(mapAll, "cold_shown") - med(mapKeys, "cold_shown");
    const double dDrawnLater = med(mapAll, "cold_drawn") - med(mapKeys, "cold_drawn");
    std::printf("  cold no worse than with no start before the press: shown %+.1f ms, drawn %+.1f ms: %s\n",
                dShownLater, dDrawnLater, verdict(dShownLater < kFrameMs && dDrawnLater < kFrameMs));
    std::printf("  (against the former warm-up: shown %+.1f ms, drawn %+.1f ms)\n",
                med(mapAll, "cold_shown") - med(mapWarm, "cold_shown"),
                med(mapAll, "cold_drawn") - med(mapWarm, "cold_drawn"));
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
    if (lstArgs.size() >= 3 && lstArgs.at(1) == QLatin1String("--child")) {
        const QString strMode = lstArgs.size() > 3 ? lstArgs.at(3) : QString();
        return runChild(lstArgs.at(2), strMode == QLatin1String("warmup"), strMode != QLatin1String("keys"));
    }
    return runAll(lstArgs.size() >= 2 ? std::max(1, lstArgs.at(1).toInt()) : 3);
}
