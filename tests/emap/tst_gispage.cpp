// The real geographic map page in a web view: it loads from disk, its channel
// comes up, markers arrive, a double-click comes back, the outline is drawn.
#include "emap/customwebview.h"
#include "emap/gismessages.h"
#include "emap/jscontext.h"

#include "emap_test_util.h"

#include <QImage>
#include <QJsonArray>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QtTest>

using namespace emap_test;

namespace {

// runJavaScript() answers through the event loop, so this waits there up to 10 s and makes the
// call look synchronous. On a timeout it returns an invalid QVariant, which toBool() reads as
// false and toInt() as 0.
QVariant evalJs(QWebEnginePage* pPage, const QString& strScript)
{
    QVariant result;
    // A separate flag marks the end, because a script that yields undefined also gives an invalid
    // QVariant and could not be told from no answer yet.
    bool bDone = false;
    pPage->runJavaScript(strScript, [&](const QVariant& v) {
        result = v;
        bDone = true;
    });
    if (!QTest::qWaitFor([&] { return bDone; }, 10000))
        return QVariant();
    return result;
}

} // namespace

// Both tests wire the same loop by hand. Page messages leave JsContext as sigRecvMsg and enter the
// view's slot; the view's sigSendMsgToJavaScript goes back through the context's slotSendMsgToBS.
// Each test builds its own site, view and channel, so no marker or message carries over from one
// to the other.
class tst_GisPage : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy looks up argument types by name at run time, so the type is registered under the
    // spelling used in signal signatures.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void pageWorks()
    {
        Site site;
        QVERIFY(site.IsOk());
        CustomWebView view;
        JsContext ctx;
        QWebChannel channel;
        // The name is the key under which the page's script finds the object. Registering before
        // the page connects puts the object into the channel's first handshake.
        channel.registerObject(QStringLiteral("context"), &ctx);
        view.page()->setWebChannel(&channel);
        QStringList received;
        connect(&ctx, &JsContext::sigRecvMsg, &view, &CustomWebView::slotRecvMsgFromJavaScript);
        // Connected after the view's own slot, so the view handles a message before it is logged.
        // Both run within one emission, and the test sees either both effects or none.
        connect(&ctx, &JsContext::sigRecvMsg, this, [&](const QString& s) { received << s; });
        connect(&view, &CustomWebView::sigSendMsgToJavaScript, &ctx, &JsContext::slotSendMsgToBS);
        // Connected before the page is loaded and before the spy below, so slotLoadMap has run by
        // the time the spy counts the signal.
        connect(&view, &QWebEngineView::loadFinished, &view, &CustomWebView::slotLoadMap);
        QSignalSpy zone(&view, &CustomWebView::sigDbClickHotZone);

        CEmapConfigBean c;
        c.nMapType = 1;
        c.dCenterLon = 116.3974;
        c.dCenterLat = 39.9087;
        c.nInitLevel = 3;
        view.SetConfig(c);
        CEmapPointBean spot;
        // This is 2^32 + 1. Cut to 32 bits anywhere on the way it would become 1, so a lost upper
        // half shows up.
        spot.lId = Q_INT64_C(4294967297);
        spot.lLinkId = Camera(1);
        spot.dPosX = 116.4;
        spot.dPosY = 39.9;
        // Both quote kinds and a closing script tag: the name has to pass through message text,
        // script and document and still come out as plain characters.
        spot.strName = "a'b\"c</script>";
        view.slotAddHotspot(spot);
        CEmapPointBean zoneBean;
        zoneBean.lId = 12;
        zoneBean.bMap = 1;
        zoneBean.dPosX = 121.47;
        zoneBean.dPosY = 31.23;
        zoneBean.strName = "北京分部";
        view.slotAddHotspot(zoneBean);

        view.SetPagePath(QStringLiteral(WC_GIS_PAGE));
        // The spy has to exist before LoadPage(), otherwise wait() could miss the signal.
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.resize(800, 500);
        view.show();
        view.LoadPage();
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.at(0).at(0).toBool(), true);
        // loadFinished covers the document only. The channel handshake ends later, so readiness is
        // polled from the page's own flag.
        QTRY_VERIFY_WITH_TIMEOUT(evalJs(view.page(), "window.channelReady === true").toBool(), 15000);
        // the start-up messages reached the page before the channel was up
        QTRY_COMPARE_WITH_TIMEOUT(evalJs(view.page(), "gisMarkerCount()").toInt(), 2, 10000);
        // Sorting makes the result independent of the order of the elements in the document; 'a'
        // sorts before the Chinese characters by code unit.
        QCOMPARE(evalJs(view.page(), "Array.from(document.querySelectorAll('.gis-name')).map(function (e) "
                                     "{ return e.textContent; }).sort().join('|')")
                     .toString(),
                 QString::fromUtf8("a'b\"c</script>|北京分部"));
        // The count is exact, so a script element that a name or message adds to the document
        // fails here. It has to follow when the page itself gains or loses a script.
        QCOMPARE(evalJs(view.page(), "document.querySelectorAll('script').length").toInt(), 5);

        QVERIFY(evalJs(view.page(), "gisMarkerFire(12, 'dblclick')").toBool());
        // The fired event returns to C++ asynchronously through the channel, hence the retry. Once
        // the spy has its entry, received.last() is the double-click message.
        QTRY_COMPARE_WITH_TIMEOUT(zone.count(), 1, 5000);
        QJsonObject o;
        QVERIFY(GisMessages::Parse(received.last(), o));
        QCOMPARE(o.value("Cmd").toString(), QStringLiteral("DoubleClick"));
        QCOMPARE(GisMessages::ReadId(o.value("ID")), qint64(12));

        // a 64-bit id survives the round trip through the page
        QVERIFY(evalJs(view.page(), "gisMarkerFire(4294967297, 'dblclick')").toBool());
        // Until the second message arrives, last() is still the one for id 12, so the content is
        // polled and not the length of the list.
        QTRY_VERIFY_WITH_TIMEOUT(received.last().contains("4294967297"), 5000);

        // land is drawn: the outline's paths exist and the grab holds land colour beside sea blue
        QVERIFY(evalJs(view.page(), "document.querySelectorAll('path.gis-land').length").toInt() > 0);
        bool bLand = false, bSea = false;
        // The macro evaluates the lambda anew on each try, so each try takes a fresh grab. The
        // flags are reset inside it, which means both colours must occur in the same picture.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     const QImage img = view.grab().toImage();
                                     bLand = bSea = false;
                                     // A step of 7 pixels keeps the scan cheap: an 800 x 500 image
                                     // needs 115 x 72 = 8280 probes. The match is exact, so
                                     // blended edge pixels do not count.
                                     for (int y = 0; y < img.height(); y += 7)
                                         for (int x = 0; x < img.width(); x += 7) {
                                             const QRgb p = img.pixel(x, y);
                                             bLand = bLand || p == qRgb(0xee, 0xf0, 0xe2);
                                             bSea = bSea || p == qRgb(0xa9, 0xcf, 0xe8);
                                         }
                                     return bLand && bSea;
                                 }()),
                                 10000);
        // A by-product on request: with WC_SHOT_DIR unset or empty no picture is written, and no
        // check depends on it.
        if (!qEnvironmentVariableIsEmpty("WC_SHOT_DIR"))
            view.grab().save(qEnvironmentVariable("WC_SHOT_DIR") + "/gis_page.png");
    }

    // Another client deleted an element and changed one: the reload leaves
    // the page with exactly the service's list; an unchanged marker stays as
    // it was, with its dot, and a changed one shows its new name.
    void reloadDropsDeleted()
    {
        Site site;
        QVERIFY(site.IsOk());
        CustomWebView view;
        JsContext ctx;
        QWebChannel channel;
        channel.registerObject(QStringLiteral("context"), &ctx);
        view.page()->setWebChannel(&channel);
        connect(&ctx, &JsContext::sigRecvMsg, &view, &CustomWebView::slotRecvMsgFromJavaScript);
        connect(&view, &CustomWebView::sigSendMsgToJavaScript, &ctx, &JsContext::slotSendMsgToBS);
        connect(&view, &QWebEngineView::loadFinished, &view, &CustomWebView::slotLoadMap);
        CEmapConfigBean c;
        c.nMapType = 1;
        c.nInitLevel = 4;
        view.SetConfig(c);
        const char* names[] = {"one", "two", "three"};
        // The number gives the id, the camera and the place: spot(2, "two") is id 2 on Camera(2)
        // at 118.0, 39.0, so no two markers coincide.
        auto spot = [&](int n, const char* pName) {
            CEmapPointBean o;
            o.lId = n;
            o.lLinkId = Camera(n);
            o.dPosX = 116.0 + n;
            o.dPosY = 39.0;
            o.strName = pName;
            return o;
        };
        for (int n = 1; n <= 3; ++n) {
            CEmapPointBean o = spot(n, names[n - 1]);
            view.slotAddHotspot(o);
        }
        view.SetPagePath(QStringLiteral(WC_GIS_PAGE));
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.resize(800, 500);
        view.show();
        view.LoadPage();
        QVERIFY(loaded.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(evalJs(view.page(), "window.channelReady === true").toBool(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(evalJs(view.page(), "gisMarkerCount()").toInt(), 3, 10000);
        // a dot and a tag on marker 1, to see that it is kept
        QVERIFY(evalJs(view.page(), "recvMessage('{\"Cmd\":\"UpdateRedPoint\",\"IPC\":[{\"ID\":1}]}'); "
                                    "document.querySelector('[title=\"one\"]').dataset.kept = 'yes'; true")
                    .toBool());
        QVERIFY(evalJs(view.page(), "gisMarkerAlarm(1)").toBool());

        // A reload is three steps: clear, add the full list again, then report the end of it. Spot
        // 2 is left out, spot 1 is repeated unchanged, and spot 3 keeps its id under a new name.
        view.slotClearPoints();
        CEmapPointBean o1 = spot(1, "one");
        view.slotAddHotspot(o1);
        CEmapPointBean o3 = spot(3, "three changed");
        view.slotAddHotspot(o3);
        view.slotPointsLoaded();
        QTRY_COMPARE_WITH_TIMEOUT(evalJs(view.page(), "gisMarkerCount()").toInt(), 2, 10000);
        QVERIFY(evalJs(view.page(), "gisMarkerLatLng(2) === null").toBool());
        // nothing left behind in the document
        QCOMPARE(evalJs(view.page(), "document.querySelectorAll('.leaflet-marker-icon').length").toInt(), 2);
        QCOMPARE(evalJs(view.page(), "Array.from(document.querySelectorAll('.gis-name')).map(function (e) "
                                     "{ return e.textContent; }).sort().join('|')")
                     .toString(),
                 QStringLiteral("one|three changed"));
        // The tag sits on the DOM element itself. A marker removed and built again would have the
        // same title but no tag, so this tells keeping from rebuilding.
        QCOMPARE(evalJs(view.page(), "document.querySelector('[title=\"one\"]').dataset.kept").toString(),
                 QStringLiteral("yes"));
        QVERIFY(evalJs(view.page(), "gisMarkerAlarm(1)").toBool());
        QVERIFY(!evalJs(view.page(), "gisMarkerAlarm(3)").toBool());

        // an alarm that comes while its marker is filtered out shows when it is back
        QVERIFY(evalJs(view.page(), "recvMessage('{\"Cmd\":\"ChannelTypeSwitch\",\"Type\":[2]}'); "
                                    "recvMessage('{\"Cmd\":\"UpdateRedPoint\",\"IPC\":[{\"ID\":3}]}'); "
                                    "document.querySelector('[title=\"three changed\"]') === null")
                    .toBool());
        QVERIFY(evalJs(view.page(), "recvMessage('{\"Cmd\":\"ChannelTypeSwitch\",\"Type\":[0]}'); "
                                    "document.querySelector('[title=\"three changed\"]').classList"
                                    ".contains('gis-alarm')")
                    .toBool());
        // The last UpdateRedPoint listed id 3 alone. The list stands for the whole set of alarms,
        // so marker 1 loses the dot it had kept through the reload.
        QVERIFY(!evalJs(view.page(), "gisMarkerAlarm(1)").toBool());

        // an id listed twice is one marker, the last one
        QVERIFY(evalJs(view.page(), "recvMessage(JSON.stringify({Cmd: 'InitMarkers', IPC: ["
                                    "{ID: 7, MarkerType: 0, Lon: '1', Lat: '2', Name: 'first'},"
                                    "{ID: 7, MarkerType: 0, Lon: '1', Lat: '2', Name: 'last'}]})); true")
                    .toBool());
        // One marker in total also shows that InitMarkers replaced markers 1 and 3 from the steps
        // before.
        QCOMPARE(evalJs(view.page(), "gisMarkerCount()").toInt(), 1);
        QCOMPARE(evalJs(view.page(), "Array.from(document.querySelectorAll('.gis-name')).map(function (e) "
                                     "{ return e.textContent; }).join('|')")
                     .toString(),
                 QStringLiteral("last"));
    }
};

QTEST_MAIN(tst_GisPage)
#include "tst_gispage.moc"
