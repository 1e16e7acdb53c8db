// The e-map page's steps after its first paint with the geographic map on:
// the web engine's start, the geographic map view and the map tree's fill,
// each in a turn of the event loop of its own. A process of its own: the
// web engine must not have started before.
#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "emap/maprelation.h"

#include "emap_test_util.h"

#include <QTimer>
#include <QtTest>

using namespace emap_test;

class tst_MapFormTurns : public QObject
{
    Q_OBJECT
private slots:
    // A pulse timer (as the page benchmark's; timers wait while queued
    // calls follow one another) sees the engine started before the view
    // exists, and the view before the tree is filled; the view then loads
    // its page.
    void stepsAfterPaintInTurnsOfTheirOwn()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        CEmapConfigBean oConfig;
        oConfig.nMapType = 1;
        oConfig.dCenterLon = 116.3974;
        oConfig.dCenterLat = 39.9087;
        oConfig.nInitLevel = 4;
        QVERIFY(svc_test::SetEmapConfig(oConfig) == 0);
        QVERIFY(!CustomWebView::EngineStarted());
        MapForm oPage;
        oPage.resize(1200, 700);
        bool bEngineAlone = false;
        bool bViewAlone = false;
        QTimer oTurns;
        oTurns.setInterval(2);
        oTurns.setTimerType(Qt::PreciseTimer);
        connect(&oTurns, &QTimer::timeout, this, [&] {
            bEngineAlone = bEngineAlone || (CustomWebView::EngineStarted() && !oPage.HasWebView());
            bViewAlone = bViewAlone || (oPage.HasWebView() && oPage.Relation()->RebuildCount() == 0);
        });
        oTurns.start();
        oPage.show();
        QTRY_VERIFY(oPage.HasWebView() && oPage.Relation()->RebuildCount() > 0);
        QVERIFY(bEngineAlone);
        QVERIFY(bViewAlone);
        QTRY_VERIFY(oPage.WebView()->page()->requestedUrl().toLocalFile().endsWith("/html/gis/GISMap.htm"));
    }
};

QTEST_MAIN(tst_MapFormTurns)
#include "tst_mapform_turns.moc"
