// The geographic map view with the real page and 2,000 markers, 500 of them
// in alarm: "InitMarkers" built and sent by the client and drawn by the page,
// each "UpdateRedPoint" on the client and in the page, and the longest
// event-loop gap during 10 s of alarm dots; against an empty "InitMarkers"
// round trip measured in the same run.
#include "bench_demo_site.h"
#include "bench_timing.h"

#include "emap/customwebview.h"
#include "emap/jscontext.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWebChannel>
#include <QWebEnginePage>

#include <cstdio>

#include <unistd.h>

namespace {

// Turns the asynchronous runJavaScript into a blocking call: the callback stores the page's value
// and sets bDone while the loop below keeps the event loop turning. If no answer comes within 30 s
// the result stays an invalid QVariant, which callers read as 0, false or an empty map.
QVariant evalJs(QWebEnginePage* pPage, const QString& strScript)
{
    QVariant result;
    bool bDone = false;
    pPage->runJavaScript(strScript, [&](const QVariant& v) {
        result = v;
        bDone = true;
    });
    QElapsedTimer t;
    t.start();
    // The answer arrives through this thread's event loop, so sleeping here instead of processing
    // events would keep bDone false until the time limit. Each turn handles events for 5 ms at
    // most before the limit is checked again.
    while (!bDone && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return result;
}

// Waits until the page holds n markers; the milliseconds it took, or -1.
double waitForCount(QWebEnginePage* pPage, int n)
{
    // Every poll is a full round trip to the page, so the time returned includes the trip that
    // first saw the count. The match is exact: a page holding more than n markers keeps the loop
    // going until the limit.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        if (evalJs(pPage, QStringLiteral("gisMarkerCount()")).toInt() == n)
            return bench::MsSince(t);
    }
    return -1;
}

// The page's own figures of its last run of that command: {n, run, drawn}.
struct PageTiming
{
    // These defaults stand for a command without a recorded run. A negative dDrawn is what
    // waitForTiming takes as not yet drawn.
    int n = 0;
    double dRun = -1;
    double dDrawn = -1;
};

// An empty answer gives the defaults, so a command the page has no figures for counts as 0 runs,
// and its first run then exceeds a count read beforehand.
PageTiming pageTiming(QWebEnginePage* pPage, const char* pCmd)
{
    const QVariantMap v = evalJs(pPage, QStringLiteral("gisTiming('%1')").arg(QLatin1String(pCmd))).toMap();
    PageTiming t;
    if (v.isEmpty())
        return t;
    t.n = v.value(QStringLiteral("n")).toInt();
    t.dRun = v.value(QStringLiteral("run")).toDouble();
    t.dDrawn = v.value(QStringLiteral("drawn")).toDouble();
    return t;
}

// Waits until the page has run and drawn the command more than nBefore times.
PageTiming waitForTiming(QWebEnginePage* pPage, const char* pCmd, int nBefore)
{
    // The caller must read nBefore before sending the command; read later, it could already
    // include the awaited run, and the wait would go on to the limit. On timeout the last reading
    // is returned, which may still hold a negative time or the figures of an earlier run.
    QElapsedTimer t;
    t.start();
    PageTiming r;
    while (t.elapsed() < 30000) {
        r = pageTiming(pPage, pCmd);
        if (r.n > nBefore && r.dDrawn >= 0)
            return r;
    }
    return r;
}

const char* verdict(bool b) { return b ? "ok" : "MISSED"; }

} // namespace

int main(int argc, char** argv)
{
    // The web engine reads these variables when it starts, so they have to be set before the first
    // page exists. Both choose software rendering, so no GPU is needed.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --disable-component-update");
    qputenv("QT_QUICK_BACKEND", "software");
    // Chromium refuses to start as root with its sandbox on, so it is switched off for that user
    // only.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute has to be set before the
    // application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    bench::BenchApp app(argc, argv);
    const int nSpots = 2000;
    const int nAlarmed = 500;
    QTemporaryDir dir;
    CEmapBean oMap;
    if (!dir.isValid() || !bench::StartMapService(dir.path(), nSpots, oMap))
        return 1;
    std::vector<CEmapPointBean> vecSpots;
    for (const CEmapPointBean& p : oMap.lstPoints)
        if (!p.bMap)
            vecSpots.push_back(p);
    // With at least 500 spots, the index i * size / 500 below is different for each i, so no spot
    // is picked twice. For 2,000 spots it steps by 4: i = 3 picks spot 12 and i = 499 picks spot
    // 1996.
    if (vecSpots.size() < size_t(nAlarmed))
        return 1;
    for (int i = 0; i < nAlarmed; ++i) {
        svc_test::AlarmSpec spec;
        spec.lSourceId = vecSpots[size_t(i) * vecSpots.size() / nAlarmed].lLinkId;
        spec.bLinkLive = false;
        spec.bLinkSound = false;
        if (svc_test::FireAlarm(spec) != 0)
            return 1;
    }
    svc_test::WaitForEvents();

    CustomWebView oView;
    JsContext oCtx;
    QWebChannel oChannel;
    // The object is registered and the signals are connected before LoadPage, so the page finds
    // "context" when it opens its channel and loadFinished cannot pass unheard. Messages from the
    // page go through oCtx to the view, and the view's messages go back the same way.
    oChannel.registerObject(QStringLiteral("context"), &oCtx);
    oView.page()->setWebChannel(&oChannel);
    QObject::connect(&oCtx, &JsContext::sigRecvMsg, &oView, &CustomWebView::slotRecvMsgFromJavaScript);
    QObject::connect(&oView, &CustomWebView::sigSendMsgToJavaScript, &oCtx, &JsContext::slotSendMsgToBS);
    QObject::connect(&oView, &QWebEngineView::loadFinished, &oView, &CustomWebView::slotLoadMap);
    CEmapConfigBean c;
    c.nMapType = 1;
    c.dCenterLon = 110;
    c.dCenterLat = 30;
    c.nInitLevel = 4;
    oView.SetConfig(c);
    oView.SetPagePath(QCoreApplication::applicationDirPath() + QStringLiteral("/html/gis/GISMap.htm"));
    oView.resize(1280, 800);
    oView.show();
    oView.LoadPage();
    QElapsedTimer tLoad;
    tLoad.start();
    // A flag that is still undefined, or an evaluation without an answer, reads as false, so the
    // loop simply asks again. The 60 s limit is checked between evaluations.
    while (evalJs(oView.page(), QStringLiteral("window.channelReady === true")).toBool() != true) {
        if (tLoad.elapsed() > 60000) {
            std::fprintf(stderr, "the page did not load\n");
            return 1;
        }
    }

    // baseline: an empty "InitMarkers" and the page's answer
    QElapsedTimer t;
    bench::Figures oBase;
    // This has to run before any hot spot is added, or the message would not be empty. The
    // evaluation after the refresh adds the page's answer to the measured time.
    for (int r = 0; r < 5; ++r) {
        t.start();
        oView.slotRefreshMarkers();
        evalJs(oView.page(), QStringLiteral("gisMarkerCount()"));
        oBase.Add(bench::MsSince(t));
    }
    const double dBase = oBase.Median();

    // 2,000 markers in degrees, announced the way the map view does
    for (size_t i = 0; i < vecSpots.size() && i < size_t(nSpots); ++i) {
        // The copies are laid out in a grid 50 wide with half a degree between neighbours; i / 50
        // is an integer division that gives the row. Spot 123 is in column 23 of row 2, at
        // longitude 111.5 and latitude 21. 2,000 spots reach 124.5 and 39.5, around the configured
        // centre of 110, 30.
        CEmapPointBean o = vecSpots[i];
        o.dPosX = 100 + (i % 50) * 0.5;
        o.dPosY = 20 + (i / 50) * 0.5;
        oView.slotAddHotspot(o);
    }
    const int nHeld = oView.HeldCount();
    waitForCount(oView.page(), nHeld);
    waitForTiming(oView.page(), "InitMarkers", 0);
    bench::Figures oInit, oDraw, oInitRun, oInitDrawn;
    for (int r = 0; r < 5; ++r) {
        const int nBefore = pageTiming(oView.page(), "InitMarkers").n;
        t.start();
        oView.slotRefreshMarkers();
        oInit.Add(bench::MsSince(t));
        oDraw.Add(waitForCount(oView.page(), nHeld) + oInit.values.back());
        const PageTiming pt = waitForTiming(oView.page(), "InitMarkers", nBefore);
        oInitRun.Add(pt.dRun);
        oInitDrawn.Add(pt.dDrawn);
    }
    // a reload that has every marker drawn anew: the page is emptied first
    bench::Figures oFreshRun, oFreshDrawn;
    for (int r = 0; r < 3; ++r) {
        // The count is read only after this call has returned, so that the refill, not the
        // emptying, is the run waited for.
        evalJs(oView.page(), QStringLiteral("recvMessage('{\"Cmd\":\"InitMarkers\"}')"));
        const int nBefore = pageTiming(oView.page(), "InitMarkers").n;
        oView.slotRefreshMarkers();
        const PageTiming pt = waitForTiming(oView.page(), "InitMarkers", nBefore);
        oFreshRun.Add(pt.dRun);
        oFreshDrawn.Add(pt.dDrawn);
    }
    // the page's baseline: an update that changes nothing, run and drawn
    bench::Figures oIdleDrawn;
    for (int r = 0; r < 5; ++r) {
        const int nBefore = pageTiming(oView.page(), "UpdateRedPoint").n;
        evalJs(oView.page(), QStringLiteral("recvMessage('{\"Cmd\":\"UpdateRedPoint\"}')"));
        oIdleDrawn.Add(waitForTiming(oView.page(), "UpdateRedPoint", nBefore).dDrawn);
    }
    const double dIdle = oIdleDrawn.Median();
    // and one that shows a single dot: what any visible change costs
    bench::Figures oOneDrawn;
    // The marker's own ID is put into the message, so an ID of 7 sends an "IPC" list with the
    // single entry {"ID":7}.
    const QString strOne = QStringLiteral("recvMessage('{\"Cmd\":\"UpdateRedPoint\",\"IPC\":[{\"ID\":%1}]}')")
                               .arg(vecSpots.front().lId);
    // Even rounds show the dot and odd rounds clear it, so each of the three recorded figures
    // measures a change from no dot to one.
    for (int r = 0; r < 6; ++r) {
        const int nBefore = pageTiming(oView.page(), "UpdateRedPoint").n;
        evalJs(oView.page(), r % 2 ? QStringLiteral("recvMessage('{\"Cmd\":\"UpdateRedPoint\"}')") : strOne);
        const PageTiming pt = waitForTiming(oView.page(), "UpdateRedPoint", nBefore);
        if (r % 2 == 0)
            oOneDrawn.Add(pt.dDrawn);
    }
    oView.slotSwitchMode(true);
    bench::Figures oDot, oDotRun, oDotDrawn;
    for (int r = 0; r < 10; ++r) {
        // every other update has the dots off, so that each one changes them all
        const int nBefore = pageTiming(oView.page(), "UpdateRedPoint").n;
        // The clearing message goes straight to the page, past the view, and is waited for but not
        // recorded. Of the ten rounds, the five even ones give figures.
        if (r % 2) {
            evalJs(oView.page(), QStringLiteral("recvMessage('{\"Cmd\":\"UpdateRedPoint\"}')"));
            waitForTiming(oView.page(), "UpdateRedPoint", nBefore);
            continue;
        }
        // Only the client's call is timed here; the page's share comes from its own figures once
        // the run has been drawn.
        t.start();
        oView.slotShowHideDot();
        oDot.Add(bench::MsSince(t));
        const PageTiming pt = waitForTiming(oView.page(), "UpdateRedPoint", nBefore);
        oDotRun.Add(pt.dRun);
        oDotDrawn.Add(pt.dDrawn);
    }
    // The calls follow each other without waiting, and the evaluation after them returns when the
    // page answers. With a round trip of 4 ms and 104 ms in all, each update costs 10 ms; a total
    // below the round trip counts as 0.
    t.start();
    for (int r = 0; r < 10; ++r)
        oView.slotShowHideDot();
    evalJs(oView.page(), QStringLiteral("gisMarkerCount()"));
    // ten updates were queued: their page time, less one round trip, per update
    const double dDotPage = std::max(0.0, bench::MsSince(t) - dBase) / 10;
    const int nDots = evalJs(oView.page(), QStringLiteral("document.querySelectorAll('.gis-alarm').length")).toInt();
    bench::Drain();
    // Clearing the longest gap after the drain keeps the blocking measurements above out of the 10
    // s figure.
    bench::App()->ResetLongest();
    bench::RunFor(10000);
    const double dGap = bench::App()->Longest();

    std::printf("bench_emap_gis: %d markers held, %d in alarm, %d dots on the page\n", nHeld, nAlarmed, nDots);
    std::printf("  baseline: empty InitMarkers round trip (ms)       %8.2f\n", dBase);
    // The floor of 0.01 ms keeps the ratio finite when the baseline measures as 0; the ratios
    // below use it for the same reason.
    std::printf("  InitMarkers built and sent (ms)                   %8.2f  x%.1f  < 100 ms  %s\n", oInit.Median(),
                oInit.Median() / std::max(dBase, 0.01), verdict(oInit.Median() < 100));
    std::printf("  InitMarkers drawn by the page (ms)                %8.2f  x%.1f  < 1000 ms %s\n", oDraw.Median(),
                oDraw.Median() / std::max(dBase, 0.01), verdict(oDraw.Median() < 1000));
    std::printf("    page baseline: an update changing nothing, drawn %7.2f\n", dIdle);
    std::printf("    page baseline: one dot shown, drawn (ms)        %8.2f\n", oOneDrawn.Median());
    std::printf("    page: run (ms)                                  %8.2f\n", oInitRun.Median());
    std::printf("    page: run and drawn (ms)                        %8.2f  x%.1f  < 1000 ms %s\n",
                oInitDrawn.Median(), oInitDrawn.Median() / std::max(dIdle, 0.01), verdict(oInitDrawn.Median() < 1000));
    std::printf("    page: run in an empty page (ms)                 %8.2f\n", oFreshRun.Median());
    std::printf("    page: drawn into an empty page (ms)             %8.2f  x%.1f  < 1000 ms %s\n",
                oFreshDrawn.Median(), oFreshDrawn.Median() / std::max(dIdle, 0.01),
                verdict(oFreshDrawn.Median() < 1000));
    std::printf("  UpdateRedPoint on the client (ms)                 %8.2f          < 20 ms   %s\n", oDot.Median(),
                verdict(oDot.Median() < 20));
    std::printf("  UpdateRedPoint in the page, each (ms)             %8.2f          < 50 ms   %s\n", dDotPage,
                verdict(dDotPage < 50));
    std::printf("    page: 500 dots on, run (ms)                     %8.2f\n", oDotRun.Median());
    // The first ratio is against an update that changes nothing, the last against showing one dot.
    // With 16 ms, 20 ms and 40 ms for none, one and 500 dots, they read x2.5 and x2.0.
    std::printf("    page: 500 dots on, run and drawn (ms)           %8.2f  x%.1f  < 50 ms   %s  (x%.1f one dot)\n",
                oDotDrawn.Median(), oDotDrawn.Median() / std::max(dIdle, 0.01), verdict(oDotDrawn.Median() < 50),
                oDotDrawn.Median() / std::max(oOneDrawn.Median(), 0.01));
    std::printf("  longest GUI event gap in 10 s of dots (ms)        %8.2f          < 50 ms   %s\n", dGap,
                verdict(dGap < 50));
    // A missed target is only printed and does not change the exit code; 1 is returned only when
    // the setup fails or the page does not load.
    return 0;
}
