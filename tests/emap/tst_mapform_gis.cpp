// The e-map page with the geographic map enabled: its element, the chosen
// view, the page file loaded only when shown, and the settings turned off.
#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "emap/maprelation.h"
#include "emap/mapwidget.h"

#include "emap_test_util.h"
#include "tests/stays_still.h"

#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace emap_test;

namespace {

CEmapConfigBean gisConfig()
{
    CEmapConfigBean c;
    c.nMapType = 1;
    c.dCenterLon = 116.3974;
    c.dCenterLat = 39.9087;
    c.nInitLevel = 4;
    return c;
}

// The top-level elements without a picture.
QList<CEmapPointBean> gisElements()
{
    std::list<CEmapPointBean> lst;
    CServiceManager::GetInstance()->EmapGetHotZone(0, lst);
    QList<CEmapPointBean> out;
    for (const CEmapPointBean& o : lst)
        if (o.bMap && o.lLinkId == 0)
            out << o;
    return out;
}

// What the page had at its first paint.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(MapForm* pPage)
        : m_pPage(pPage)
    {
        pPage->installEventFilter(this);
    }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == m_pPage && pEvent->type() == QEvent::Paint && !bPainted) {
            bPainted = true;
            nRebuildsThen = m_pPage->Relation()->RebuildCount();
            bWebViewThen = m_pPage->HasWebView();
        }
        return false;
    }
    bool bPainted = false;
    int nRebuildsThen = -1;
    bool bWebViewThen = true;

private:
    MapForm* m_pPage;
};

} // namespace

class tst_MapFormGis : public QObject
{
    Q_OBJECT
private slots:
    // The pointer on an entry of the page starts the web engine only with
    // the geographic map on (these run first: nothing has started it yet).
    void prepareOpeningWithoutGeographicMap()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        QVERIFY(svc_test::SetEmapConfig(CEmapConfigBean()) == 0);
        QVERIFY(!CustomWebView::EngineStarted());
        MapForm::PrepareOpening();
        QVERIFY(test_wait::StaysStill([] { return !CustomWebView::EngineStarted(); }, 100));
    }

    void prepareOpeningStartsEngine()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        QVERIFY(svc_test::SetEmapConfig(gisConfig()) == 0);
        QVERIFY(!CustomWebView::EngineStarted());
        MapForm::PrepareOpening();
        // in a turn of its own
        QVERIFY(!CustomWebView::EngineStarted());
        QTRY_VERIFY(CustomWebView::EngineStarted());
    }

    // Built and shown in one turn, as from the home page's tile: the page
    // paints before its map tree is filled and before the geographic map
    // view is made; both follow.
    void paintedBeforeTreeAndWebView()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        QVERIFY(svc_test::SetEmapConfig(gisConfig()) == 0);
        MapForm oPage;
        oPage.resize(1200, 700);
        FirstPaint oPaint(&oPage);
        oPage.show();
        QTRY_VERIFY(oPaint.bPainted);
        QCOMPARE(oPaint.nRebuildsThen, 0);
        QVERIFY(!oPaint.bWebViewThen);
        QTRY_VERIFY(oPage.Relation()->RebuildCount() > 0);
        QTRY_VERIFY(oPage.HasWebView());
        QTRY_VERIFY(oPage.WebView()->page()->requestedUrl().toLocalFile().endsWith("/html/gis/GISMap.htm"));
    }

    void geographicViewShown()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        QVERIFY(svc_test::SetEmapConfig(gisConfig()) == 0);
        // without the demo's element the page makes one
        std::list<CBatchTaskResult> lstDel;
        for (const CEmapPointBean& o : gisElements()) {
            CBatchTaskResult r;
            r.lId = o.lId;
            lstDel.push_back(r);
        }
        QCOMPARE(int(lstDel.size()), 1);
        QCOMPARE(CServiceManager::GetInstance()->EmapDelHotZones(lstDel), 0);
        QVERIFY(gisElements().isEmpty());
        std::list<CEmapPointBean> lstBefore;
        CServiceManager::GetInstance()->EmapGetHotZone(0, lstBefore);
        MapForm oPage;
        oPage.resize(1200, 700);
        // no page file before the page is shown
        QVERIFY(oPage.WebView()->page()->requestedUrl().isEmpty());
        const QList<CEmapPointBean> lstGis = gisElements();
        QCOMPARE(lstGis.size(), 1);
        const qint64 lGis = lstGis.front().lId;
        // a picture map is not taken over: its picture stays
        std::list<CEmapPointBean> lstAfter;
        CServiceManager::GetInstance()->EmapGetHotZone(0, lstAfter);
        QCOMPARE(lstAfter.size(), lstBefore.size() + 1);
        for (const CEmapPointBean& o : lstAfter)
            QVERIFY(o.lId == lGis || o.lLinkId != 0);
        QCOMPARE(oPage.MapView()->GetGisMapId(), lGis);
        QCOMPARE(oPage.Relation()->GisMapId(), lGis);
        QCOMPARE(oPage.WebView()->MapId(), lGis);
        QVERIFY(oPage.WebView()->Config().nMapType >= 2);
        oPage.show();
        QVERIFY(oPage.IsGisShown());
        QVERIFY(oPage.WebView()->isVisibleTo(&oPage));
        QVERIFY(!oPage.MapView()->isVisibleTo(&oPage));
        // the web view starts once the page is on the screen
        QTRY_VERIFY(oPage.WebView()->page()->requestedUrl().toLocalFile().endsWith("/html/gis/GISMap.htm"));

        // a second page finds the same element
        {
            MapForm oOther;
            QCOMPARE(oOther.MapView()->GetGisMapId(), lGis);
            QCOMPARE(gisElements().size(), 1);
        }

        // the settings turn the geographic map off: no stale id anywhere
        QVERIFY(svc_test::SetEmapConfig(CEmapConfigBean()) == 0);
        QTRY_COMPARE(oPage.MapView()->GetGisMapId(), qint64(-1));
        QCOMPARE(oPage.Relation()->GisMapId(), qint64(-1));
        QCOMPARE(oPage.WebView()->MapId(), qint64(-1));
        QVERIFY(!oPage.IsGisShown());
        QVERIFY(!oPage.WebView()->isVisibleTo(&oPage));
        QVERIFY(oPage.MapView()->isVisibleTo(&oPage));
    }

    void demoWorldMapTaken()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        QVERIFY(svc_test::SetEmapConfig(gisConfig()) == 0);
        std::list<CEmapPointBean> lstTop;
        CServiceManager::GetInstance()->EmapGetHotZone(0, lstTop);
        QVERIFY(lstTop.size() >= 3);
        // the first top-level element, without a picture
        const CEmapPointBean oWorld = lstTop.front();
        QCOMPARE(QString::fromStdString(oWorld.strName), QStringLiteral("World Map"));
        QCOMPARE(oWorld.lLinkId, qint64(0));
        for (const CEmapPointBean& o : lstTop)
            QVERIFY(o.lId >= oWorld.lId);
        MapForm oPage;
        QCOMPARE(oPage.MapView()->GetGisMapId(), oWorld.lId);
        QCOMPARE(gisElements().size(), 1);

        CEmapBean oMap;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(oWorld.lId, oMap), 0);
        QSet<qint64> setShanghai;
        for (int n = 1; n <= 8; ++n)
            setShanghai.insert(MakeChnId(n, 105));
        int nShanghai = 0;
        bool bChaoyang = false;
        qint64 lZone = -1;
        for (const CEmapPointBean& o : oMap.lstPoints) {
            // degrees, not picture pixels
            QVERIFY2(o.dPosX > 73 && o.dPosX < 135 && o.dPosY > 18 && o.dPosY < 54, o.strName.c_str());
            if (o.bMap && o.strName == "北京分部") {
                lZone = o.lId;
                QVERIFY(std::abs(o.dPosX - 116.4) < 0.1 && std::abs(o.dPosY - 39.9) < 0.1);
            } else if (!o.bMap && setShanghai.contains(o.lLinkId)) {
                ++nShanghai;
                QVERIFY(std::abs(o.dPosX - 121.47) < 0.2 && std::abs(o.dPosY - 31.23) < 0.2);
            } else if (!o.bMap && o.lLinkId == MakeChnId(1, 203)) {
                bChaoyang = true;
            }
        }
        QCOMPARE(nShanghai, 8);
        QVERIFY(bChaoyang);
        // the zone holds a plan with the Beijing recorder's cameras
        QVERIFY(lZone > 0);
        CEmapPointBean oZone;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lZone, oZone), 0);
        CEmapPic oPlan;
        QCOMPARE(CServiceManager::GetInstance()->PicGetElement(oZone.lLinkId, oPlan), 0);
        std::list<CEmapPointBean> lstSpots;
        CServiceManager::GetInstance()->EmapGetHotZone(lZone, lstSpots);
        QSet<qint64> setChn;
        for (const CEmapPointBean& o : lstSpots)
            if (!o.bMap)
                setChn.insert(o.lLinkId);
        // its first two cameras are left for dropping onto a map
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(setChn.contains(MakeChnId(n, 104)), n > 2);
    }

    // The mode buttons on the geographic map: edit closes its live windows
    // before the switch, review asks for the markers after it.
    void modeSwitchOrder()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        QVERIFY(svc_test::SetEmapConfig(gisConfig()) == 0);
        MapForm oPage;
        oPage.resize(1200, 700);
        oPage.show();
        QVERIFY(oPage.IsGisShown());
        QStringList lstOrder;
        connect(&oPage, &MapForm::closeAllLiveWdt, this, [&lstOrder] { lstOrder << "close"; });
        connect(&oPage, &MapForm::sigModeSwitch, this,
                [&lstOrder](bool b) { lstOrder << (b ? "review" : "edit"); });
        connect(&oPage, &MapForm::sigRefreshMarkers, this, [&lstOrder] { lstOrder << "markers"; });
        oPage.ReviewButton()->click();
        QCOMPARE(lstOrder, QStringList({"review", "markers"}));
        lstOrder.clear();
        oPage.EditButton()->click();
        QCOMPARE(lstOrder, QStringList({"close", "edit"}));
        // on a picture map the live windows stay
        oPage.slotSelectMap(-5);
        QVERIFY(!oPage.IsGisShown());
        lstOrder.clear();
        oPage.EditButton()->click();
        QCOMPARE(lstOrder, QStringList({"edit"}));
    }

    void onlyOneGeographicElement()
    {
        Site oSite(true);
        QVERIFY(oSite.IsOk());
        MapWidget oView;
        const qint64 lFirst = oView.InitGisMap("World Map");
        QVERIFY(lFirst > 0);
        QCOMPARE(oView.InitGisMap("Other"), lFirst);
        CEmapPointBean oSecond;
        oSecond.bMap = 1;
        oSecond.strName = "second";
        QVERIFY(CServiceManager::GetInstance()->EmapAddElement(oSecond) != 0);
        QCOMPARE(gisElements().size(), 1);
    }
};

QTEST_MAIN(tst_MapFormGis)
#include "tst_mapform_gis.moc"
