// The whole program on the geographic map: "E-map" opens the world outline
// with the demo's markers; centre and zoom are kept; in edit mode a dropped
// camera becomes a marker, a drag is stored, a colour shows and a delete asks
// first; the zone opens its plan; in review mode a double-click opens live
// video, which leaves the screen with the page and comes back with it, an
// alarm shows its dot and "Clear Alarm" takes it, a box selection plays
// back.
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "emap/customwebview.h"
#include "emap/mapform.h"
#include "emap/mapplaybackdlg.h"
#include "emap/maprelation.h"
#include "emap/mapwidget.h"
#include "framework/tab_page.h"
#include "live/live_form.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/message_box_watcher.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"
#include "tests/x11_input.h"
#include "live_window_check.h"
#include "svc/video/video_testseam.h"
#include "video/video_play.h"
#include "video/video_playdlg.h"
#include "video/widget_form.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <cmath>

namespace {

QVariant evalJs(QWebEnginePage* pPage, const QString& strScript)
{
    QVariant result;
    bool bDone = false;
    pPage->runJavaScript(strScript, [&](const QVariant& v) {
        result = v;
        bDone = true;
    });
    if (!QTest::qWaitFor([&] { return bDone; }, 10000))
        return QVariant();
    return result;
}

// The element of the geographic map linked to that channel, or -1.
qint64 spotOf(qint64 lMap, CHN_ID lChn)
{
    std::list<CEmapPointBean> lst;
    CServiceManager::GetInstance()->EmapGetHotZone(lMap, lst);
    for (const CEmapPointBean& o : lst)
        if (!o.bMap && o.lLinkId == lChn)
            return o.lId;
    return -1;
}

qint64 childNamed(qint64 lMap, const std::string& strName)
{
    std::list<CEmapPointBean> lst;
    CServiceManager::GetInstance()->EmapGetHotZone(lMap, lst);
    for (const CEmapPointBean& o : lst)
        if (o.strName == strName)
            return o.lId;
    return -1;
}

} // namespace

class tst_GeoMapE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pointerOnTileStartsEngine();
    void opensAtOnce();
    void opensOnTheWorld();
    void zoomAndCentreKept();
    void editOnTheMap();
    void zoneOpensItsPlan();
    void reviewActions();
    void liveWindowGoesWithThePage();
    void reloadDropsDeleted();

private:
    QVariant Js(const QString& s) { return evalJs(m_pPage->WebView()->page(), s); }
    MapForm* m_pPage = nullptr;
    qint64 m_lWorld = -1;
};

void tst_GeoMapE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    CustomWebView::SetDefaultPagePath(QStringLiteral(WC_BIN_DIR "/html/gis/GISMap.htm"));
    svc_test::StartLogCapture();
    live_check::StartXcbCapture();
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_GeoMapE2e::cleanupTestCase()
{
    // nothing was fetched from the network
    for (const svc_test::LogLine& l : svc_test::CapturedLog())
        QVERIFY2(!l.text.startsWith(QLatin1String("Blocked request")), qPrintable(l.text));
    svc_test::StopLogCapture();
    EndProgram();
    live_check::StopXcbCapture();
}

// The pointer on another tile leaves the web engine alone; on the e-map's
// tile it starts the engine before any click.
void tst_GeoMapE2e::pointerOnTileStartsEngine()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QAbstractButton* pOther = app_test::HomeTile(pFrame, PAGE_BTN_ALARM_RECORD);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_EMAP);
    QVERIFY(pOther && pTile);
    QVERIFY(!CustomWebView::EngineStarted());
    // The pointer is moved again until it is there: the window manager may
    // still move the window after it was shown.
    QTRY_VERIFY((QTest::mouseMove(pOther), pOther->underMouse()));
    QVERIFY(test_wait::StaysStill([] { return !CustomWebView::EngineStarted(); }, 200));
    QTRY_VERIFY((QTest::mouseMove(pTile), CustomWebView::EngineStarted()));
    QVERIFY(!pFrame->FindPage(TAB_PAGE_EMAP));
}

// The tile shows the page at once with its waiting note: the web engine and
// the playback dialogs are not started by the click.
void tst_GeoMapE2e::opensAtOnce()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_EMAP);
    QVERIFY(pTile);
    QVERIFY(!pFrame->FindPage(TAB_PAGE_EMAP));
    pTile->click();
    auto* pPage = qobject_cast<MapForm*>(pFrame->FindPage(TAB_PAGE_EMAP));
    QVERIFY(pPage);
    QVERIFY(pPage->isVisible());
    QVERIFY(pPage->findChildren<QWebEngineView*>().isEmpty());
    QVERIFY(pPage->findChildren<MapPlaybackDlg*>().isEmpty());
    QLabel* pWait = pPage->findChild<QLabel*>(QStringLiteral("mapWaitLabel"));
    QVERIFY(pWait);
    QCOMPARE(pWait->text(), QStringLiteral("Loading the map..."));
    QVERIFY(pWait->isVisible());
    Shot(QStringLiteral("00_map_loading.png"));
    // then the map comes in its place
    QTRY_COMPARE_WITH_TIMEOUT(pPage->findChildren<QWebEngineView*>().size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pPage->findChildren<QWebEngineView*>().front()->isVisible(), 5000);
    QVERIFY(!pWait->isVisible());
}

void tst_GeoMapE2e::opensOnTheWorld()
{
    m_pPage = app_test::OpenFromHome<MapForm>(m_pDlg->GetFrame(), PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    QVERIFY(m_pPage);
    QVERIFY(m_pPage->IsGisShown());
    QVERIFY(m_pPage->WebView()->isVisible());
    m_lWorld = m_pPage->WebView()->MapId();
    CEmapPointBean oWorld;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(m_lWorld, oWorld), 0);
    QCOMPARE(QString::fromStdString(oWorld.strName), QStringLiteral("World Map"));
    QTRY_VERIFY_WITH_TIMEOUT(Js("window.channelReady === true").toBool(), 30000);
    // 8 Shanghai cameras, the Chaoyang camera, the Beijing zone
    QTRY_COMPARE_WITH_TIMEOUT(Js("gisMarkerCount()").toInt(), 10, 10000);
    QVERIFY(Js("document.querySelectorAll('path.gis-land').length").toInt() > 0);
    Shot(QStringLiteral("01_world_map.png"), 1500);
}

void tst_GeoMapE2e::zoomAndCentreKept()
{
    QVERIFY(m_pPage);
    QVERIFY(Js("gisSetView(31.2, 121.5, 9)").toBool());
    // the page reports the view a second after it stops moving
    const QString strGroup = CustomWebView::ConfigGroup();
    QVERIFY(!strGroup.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QSettings(CustomWebView::ConfigFile(), QSettings::IniFormat)
                                     .value(strGroup + "/ZoomLevel")
                                     .toInt()
                                 == 9,
                             5000);
    QSettings oSet(CustomWebView::ConfigFile(), QSettings::IniFormat);
    QVERIFY(std::abs(oSet.value(strGroup + "/CenterLongitude").toDouble() - 121.5) < 1e-6);
    QVERIFY(std::abs(oSet.value(strGroup + "/CenterLatitude").toDouble() - 31.2) < 1e-6);
    Shot(QStringLiteral("02_zoomed_on_shanghai.png"));
    // leave the page, come back: a new page loads (it starts on the world)
    // and takes the stored view. The old page is marked, not moved: a move
    // would be stored a second later, maybe before the reload.
    m_pDlg->GetFrame()->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    QVERIFY(Js("window.gisOldPage = true").toBool());
    QSignalSpy loaded(m_pPage->WebView(), &QWebEngineView::loadFinished);
    m_pPage->WebView()->LoadPage();
    QVERIFY(loaded.wait(30000));
    m_pDlg->GetFrame()->GetTabWidget()->SelectPage(TAB_PAGE_EMAP);
    QTRY_VERIFY_WITH_TIMEOUT(Js("window.channelReady === true").toBool(), 30000);
    QVERIFY(Js("window.gisOldPage === undefined").toBool());
    const QVariantList v = Js("gisView()").toList();
    QCOMPARE(v.size(), 3);
    QVERIFY(std::abs(v.at(0).toDouble() - 31.2) < 1e-3);
    QVERIFY(std::abs(v.at(1).toDouble() - 121.5) < 1e-3);
    QCOMPARE(v.at(2).toInt(), 9);
    QTRY_COMPARE_WITH_TIMEOUT(Js("gisMarkerCount()").toInt(), 10, 10000);
    QVERIFY(Js("gisSetView(35.5, 119.0, 5)").toBool());
}

void tst_GeoMapE2e::editOnTheMap()
{
    QVERIFY(m_pPage);
    QVERIFY(!m_pPage->IsReviewMode());
    CustomWebView* pView = m_pPage->WebView();
    QTest::qWait(1500); // the map page's scripts settle; no signal says so
    // a camera from the channel tree dropped in the middle of the view
    const CHN_ID lCam = MakeChnId(1, 104);
    QCOMPARE(spotOf(m_lWorld, lCam), qint64(-1));
    const QPoint pt(pView->width() / 2, pView->height() / 2);
    const QVariantList ll = Js(QStringLiteral("(function(){var c=gisView();return [c[0],c[1]];})()")).toList();
    pView->DropChannel(lCam, pt);
    QTRY_VERIFY_WITH_TIMEOUT(spotOf(m_lWorld, lCam) > 0, 5000);
    const qint64 lNew = spotOf(m_lWorld, lCam);
    QTRY_COMPARE_WITH_TIMEOUT(Js("gisMarkerCount()").toInt(), 11, 5000);
    const QVariantList at = Js(QStringLiteral("gisMarkerLatLng(%1)").arg(lNew)).toList();
    QCOMPARE(at.size(), 2);
    // the view's centre is where it was dropped
    QVERIFY(std::abs(at.at(0).toDouble() - ll.at(0).toDouble()) < 0.5);
    QVERIFY(std::abs(at.at(1).toDouble() - ll.at(1).toDouble()) < 0.5);
    Shot(QStringLiteral("03_camera_dropped.png"));

    // dragged, it keeps its new place
    QVERIFY(Js(QStringLiteral("gisMarkerDrag(%1, 36.0, 118.0)").arg(lNew)).toBool());
    CEmapPointBean oRec;
    QTRY_VERIFY_WITH_TIMEOUT(CServiceManager::GetInstance()->EmapGetElement(lNew, oRec) == 0
                                 && std::abs(oRec.dPosX - 118.0) < 1e-6 && std::abs(oRec.dPosY - 36.0) < 1e-6,
                             5000);

    // a colour from the marker's menu
    const int nRedBefore = Js(QStringLiteral("document.querySelectorAll('.gis-style-1').length")).toInt();
    QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'contextmenu')").arg(lNew)).toBool());
    QVERIFY(Js("gisMenuClick('Red') || gisMenuClick('红色')").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(CServiceManager::GetInstance()->EmapGetElement(lNew, oRec) == 0 && oRec.nColor == 1,
                             5000);
    QTRY_VERIFY_WITH_TIMEOUT(
        Js(QStringLiteral("document.querySelectorAll('.gis-style-1').length")).toInt() == nRedBefore + 1, 5000);
    Shot(QStringLiteral("04_colour_changed.png"));

    // deleted after the program's own question; "No" first keeps it
    {
        MessageBoxWatcher oNo(false);
        QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'contextmenu')").arg(lNew)).toBool());
        QVERIFY(Js("gisMenuClick('Delete') || gisMenuClick('删除')").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(oNo.texts.size(), 1, 5000);
        QCOMPARE(oNo.texts.front(), QStringLiteral("Are you sure you want to delete it?"));
    }
    test_wait::StaysStill(300);
    QVERIFY(pView->Holds(lNew));
    {
        MessageBoxWatcher oYes(true);
        QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'contextmenu')").arg(lNew)).toBool());
        QVERIFY(Js("gisMenuClick('Delete') || gisMenuClick('删除')").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(spotOf(m_lWorld, lCam) == -1, 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(Js("gisMarkerCount()").toInt(), 10, 5000);
}

void tst_GeoMapE2e::zoneOpensItsPlan()
{
    QVERIFY(m_pPage);
    const qint64 lZone = childNamed(m_lWorld, "北京分部");
    QVERIFY(lZone > 0);
    QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'dblclick')").arg(lZone)).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->MapView()->CurrentMap().lId, lZone, 5000);
    QTRY_VERIFY(!m_pPage->IsGisShown());
    QVERIFY(m_pPage->MapView()->isVisible());
    QVERIFY(!m_pPage->WebView()->isVisible());
    QVERIFY(m_pPage->MapView()->Items().size() >= 6);
    Shot(QStringLiteral("05_beijing_plan.png"), 300);
    // "Map Resources": the world map picked in the tree leads back
    MapRelation* pTree = m_pPage->Relation();
    QTRY_VERIFY_WITH_TIMEOUT(!pTree->IsRefreshPending(), 3000);
    QList<TreeItem*> lstAll;
    pTree->Model()->GetAllItems(lstAll);
    TreeItem* pNode = nullptr;
    for (TreeItem* p : lstAll)
        if (p->GetText() == QLatin1String("World Map"))
            pNode = p;
    QVERIFY(pNode);
    QModelIndex idx = pTree->Model()->IndexOf(pNode);
    pTree->View()->setCurrentIndex(idx);
    pTree->on_pushTreeItemButton(-1, idx);
    QTRY_VERIFY_WITH_TIMEOUT(m_pPage->IsGisShown(), 5000);
    QVERIFY(m_pPage->WebView()->isVisible());
}

void tst_GeoMapE2e::reviewActions()
{
    QVERIFY(m_pPage);
    CustomWebView* pView = m_pPage->WebView();
    m_pPage->ReviewButton()->click();
    QVERIFY(m_pPage->IsReviewMode());
    QVERIFY(pView->IsReviewMode());
    QVERIFY(Js("gisSetView(31.23, 121.47, 11)").toBool());
    QTest::qWait(800); // the map redraws at the new view; no signal says so
    // a camera marker double-clicked: its live window
    const qint64 lGate = spotOf(m_lWorld, MakeChnId(1, 105));
    QVERIFY(lGate > 0);
    QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'dblclick')").arg(lGate)).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(pView->LiveWindows().contains(MakeChnId(1, 105)), 5000);
    // it plays, and closes without a window system error
    WidgetForm* pLive = pView->LiveWindows().value(MakeChnId(1, 105));
    QVERIFY(QTest::qWaitForWindowExposed(pLive));
    live_check::ClearXcbErrors();
    // its pane draws the camera's pictures on its own window
    const N_HWND hWnd = pLive->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd();
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hWnd), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!svc_test::LastFrame(hWnd).isNull(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(live_check::litShare(svc_test::LastFrame(hWnd)) > 0.2, 5000);
    Shot(QStringLiteral("06_live_window.png"));
    pLive->close();
    QTRY_VERIFY_WITH_TIMEOUT(!pView->LiveWindows().contains(MakeChnId(1, 105)), 3000);
    QTest::qWait(300); // late X errors about the closed window arrive within this
    QCOMPARE(live_check::xcbErrors(), QStringList());
    pView->slotCloseAllLiveWdt();

    // an alarm of the camera: a red dot within a second, "Clear Alarm" takes it
    svc_test::AlarmSpec oSpec;
    oSpec.lSourceId = MakeChnId(1, 105);
    oSpec.bLinkLive = false;
    oSpec.bLinkSound = false;
    QCOMPARE(svc_test::FireAlarm(oSpec), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Js(QStringLiteral("gisMarkerAlarm(%1)").arg(lGate)).toBool(), 3000);
    Shot(QStringLiteral("07_alarm_dot.png"));
    QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'contextmenu')").arg(lGate)).toBool());
    QVERIFY(Js("gisMenuClick('Clear Alarm') || gisMenuClick('清除报警')").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!Js(QStringLiteral("gisMarkerAlarm(%1)").arg(lGate)).toBool(), 3000);

    // a box over two cameras: the list, then "Playback"
    const qint64 lHall = spotOf(m_lWorld, MakeChnId(2, 105));
    QVERIFY(lHall > 0);
    QVERIFY(Js("gisSetView(31.235, 121.486, 13)").toBool());
    QTest::qWait(500); // the map redraws at the new view; no signal says so
    ModalAnswer oList("MapSelList", [this](QDialog* pDlg) {
        Shot(pDlg->window(), QStringLiteral("08_selection_list.png"));
        for (QPushButton* p : pDlg->findChildren<QPushButton*>())
            if (p->text() == QLatin1String("Playback"))
                p->click();
    });
    // around "上海大门" (121.4737, 31.2304) and "上海大厅" (121.4990, 31.2397) only
    QVERIFY(Js("gisBoxSelect(31.2420, 121.4700, 31.2290, 121.5010)").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(oList.Shown(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pView->PlaybackDlg()->isVisible(), 5000);
    Shot(pView->PlaybackDlg(), QStringLiteral("09_playback.png"), 800);
    pView->slotClosePlayback();
    QVERIFY(!pView->PlaybackDlg()->isVisible());
}

// "停车场入口" double-clicked on the world map: its live window stands over
// the main window. The Live View tab hides it at the X server, and the
// e-map's tab brings it back over the main window, still playing.
void tst_GeoMapE2e::liveWindowGoesWithThePage()
{
    QVERIFY(m_pPage);
    CustomWebView* pView = m_pPage->WebView();
    QVERIFY(pView->IsReviewMode());
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    Frame* pFrame = m_pDlg->GetFrame();
    const CHN_ID lChn = MakeChnId(7, 105);
    const qint64 lSpot = spotOf(m_lWorld, lChn);
    QVERIFY(lSpot > 0);
    QVERIFY(Js(QStringLiteral("gisMarkerFire(%1, 'dblclick')").arg(lSpot)).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(pView->LiveWindows().contains(lChn), 5000);
    WidgetForm* pLive = pView->LiveWindows().value(lChn);
    QVERIFY(QTest::qWaitForWindowExposed(pLive));
    QTRY_VERIFY(oX.IsAbove(pLive, pFrame));

    auto* pLivePage = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLivePage);
    QVERIFY(!m_pPage->isVisible());
    QTRY_VERIFY(!oX.IsShown(pLive));
    QVERIFY(!pLive->isVisible());
    QVERIFY(oX.IsShown(pFrame));

    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_EMAP);
    QVERIFY(pView->isVisible());
    QTRY_VERIFY(oX.IsAbove(pLive, pFrame));
    QCOMPARE(pView->LiveWindows().value(lChn), pLive);
    const N_HWND hWnd = pLive->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd();
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hWnd), 5000);
    pView->slotCloseAllLiveWdt();
    QVERIFY(pView->LiveWindows().isEmpty());
}

// Elements added and deleted behind the page's back, as by another client:
// the notices reload the map, and the page holds exactly the service's list.
void tst_GeoMapE2e::reloadDropsDeleted()
{
    QVERIFY(m_pPage);
    CustomWebView* pView = m_pPage->WebView();
    const int nBefore = Js("gisMarkerCount()").toInt();
    QVERIFY(nBefore > 0);
    CEmapPointBean oNew;
    oNew.bMap = 0;
    oNew.lLinkId = MakeChnId(1, 104);
    oNew.lParentId = m_lWorld;
    oNew.dPosX = 118.0;
    oNew.dPosY = 36.0;
    oNew.strName = "elsewhere";
    QCOMPARE(CServiceManager::GetInstance()->EmapAddElement(oNew), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pView->Holds(oNew.lId), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Js("gisMarkerCount()").toInt(), nBefore + 1, 5000);
    std::list<CBatchTaskResult> lst(1);
    lst.front().lId = oNew.lId;
    QCOMPARE(CServiceManager::GetInstance()->EmapDelHotPoints(lst), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!pView->Holds(oNew.lId), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Js("gisMarkerCount()").toInt(), nBefore, 5000);
    QVERIFY(Js(QStringLiteral("gisMarkerLatLng(%1) === null").arg(oNew.lId)).toBool());
}

QTEST_MAIN(tst_GeoMapE2e)
#include "tst_geomap_e2e_xvfb.moc"
