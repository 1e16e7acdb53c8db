// The wall operation page takes the service's window notices in bursts: on a
// generated wall whose every screen holds a playing window, a run of window
// changes, deletions and additions from the service rebuilds the canvas
// once and leaves it showing what the service has. A scene switch to other
// windows hands the old windows and panes to the new ones, each showing the
// new scene's channel, also when the switch's window notices are handled
// before its end.

#include "wall/page/wall_operateform.h"

#include "wall/canvas/wall_pane.h"
#include "wall/config/wall_grid.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_videowall.h"

#include "../wall_test_util.h"
#include "bigwall_site.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <list>
#include <memory>

using namespace wall_test;

namespace {

// Window id -> (number, area) as the service has them and as a canvas shows them.
typedef QMap<int, QPair<int, QRectF>> WndMap;

WndMap ServiceWndMap(qint64 lWallId)
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd);
    WndMap mapWnd;
    for (const CVideoWallSceneWndBean& oWnd : lstWnd)
        mapWnd.insert(oWnd.m_nWndId, qMakePair(oWnd.m_nWndNo, oWnd.m_rcWnd));
    return mapWnd;
}

WndMap CanvasWndMap(WallScene* pScene)
{
    WndMap mapWnd;
    for (WallScreen* pScreen : pScene->GetScreenList())
        mapWnd.insert(pScreen->GetWndId(), qMakePair(pScreen->GetWndNo(), pScreen->GetWndBean().m_rcWnd));
    return mapWnd;
}

COMMON_ID CurSceneId(qint64 lWallId)
{
    CVideoWallSceneInfo oCur;
    return CServiceManager::GetInstance()->VideoWallGetCurSceneInfo(lWallId, oCur) == 0 ? oCur.m_lSceneId : -1;
}

// Every notice sent so far handled, and every pane built.
void Settle(WallArea* pArea, WallScene* pScene)
{
    for (int i = 0; i < 3; ++i) {
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!pArea->HasQueuedSceneWnds() && !pScene->IsBuilding());
}

} // namespace

class tst_WallOperateFormNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void burstRebuildsTheCanvasOnce_data();
    void burstRebuildsTheCanvasOnce();
    void sceneSwitchHandsWindowsOn_data();
    void sceneSwitchHandsWindowsOn();
    void sceneSetElsewhereAfterASwitchIsShown_data();
    void sceneSetElsewhereAfterASwitchIsShown();

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<WallOperateForm> m_pPage;
};

void tst_WallOperateFormNotices::initTestCase()
{
    RegisterCanvasMetaTypes();
}

void tst_WallOperateFormNotices::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    QCOMPARE(bigwall_site::Start(m_pDir->path(), 2, 3), 0);
    QCOMPARE(bigwall_site::LoginAdmin(), 0);
    m_pPage.reset(new WallOperateForm);
    m_pPage->resize(1200, 800);
    m_pPage->show();
    m_pPage->InitPage();
}

void tst_WallOperateFormNotices::cleanup()
{
    m_pPage.reset();
    svc_test::ClearFailures();
    bigwall_site::Stop();
    m_pDir.reset();
}

void tst_WallOperateFormNotices::burstRebuildsTheCanvasOnce_data()
{
    QTest::addColumn<int>("rounds");        // each renumbers every window
    QTest::addColumn<bool>("deleteOne");    // then window 2 is closed
    QTest::addColumn<bool>("addOne");       // then a window is opened
    QTest::newRow("one round") << 1 << false << false;
    QTest::newRow("many rounds") << 30 << false << false;
    QTest::newRow("changed, then closed") << 5 << true << false;
    QTest::newRow("closed, and another opened") << 3 << true << true;
}

void tst_WallOperateFormNotices::burstRebuildsTheCanvasOnce()
{
    QFETCH(int, rounds);
    QFETCH(bool, deleteOne);
    QFETCH(bool, addOne);
    WallOperateForm& oPage = *m_pPage;
    QCOMPARE(oPage.GetCurWallId(), bigwall_site::kBigWall);
    auto* pArea = oPage.findChild<WallArea*>(QStringLiteral("oWallArea"));
    QVERIFY(pArea);
    WallScene* pScene = pArea->FindVideoWall(bigwall_site::kBigWall)->GetWallScene();
    WallScene* pSmall = pArea->FindVideoWall(bigwall_site::kSmallWall)->GetWallScene();
    QCOMPARE(pScene->GetScreenList().size(), 6);
    QCOMPARE(CanvasWndMap(pScene), ServiceWndMap(bigwall_site::kBigWall));
    const WndMap mapSmall = CanvasWndMap(pSmall);

    // Every change is made and its notice sent before the page's thread
    // gets to any of them: one burst.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
    QSignalSpy spy(pArea, &WallArea::refreshctrlpanel);
    // The canvas as each refresh of the control panel found it.
    QList<WndMap> lstAtRefresh;
    connect(pArea, &WallArea::refreshctrlpanel, this, [&] { lstAtRefresh.append(CanvasWndMap(pScene)); });
    int nNotices = 0;
    for (int r = 0; r < rounds; ++r) {
        std::list<CVideoWallSceneWndBean> lstWnd;
        QCOMPARE(pSvc->VideoWallGetSceneWndList(bigwall_site::kBigWall, lstWnd), 0);
        for (const CVideoWallSceneWndBean& oWnd : lstWnd) {
            CVideoWallSceneWndInfo oInfo = oWnd;
            oInfo.m_nWndNo = 100 * (r + 1) + oWnd.m_nWndId;
            QCOMPARE(pSvc->VideoWallEditSceneWnd(bigwall_site::kBigWall, oInfo), 0);
            ++nNotices;
        }
    }
    if (deleteOne) {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 2;
        QCOMPARE(pSvc->VideoWallDelSceneWnd(bigwall_site::kBigWall, items), 0);
    }
    if (addOne) {
        CVideoWallSceneWndInfo oWnd;
        oWnd.m_nLayout = 3;
        oWnd.m_rcWnd = QRectF(10080, 0, 5040, 5040);
        QCOMPARE(pSvc->VideoWallAddSceneWnd(bigwall_site::kBigWall, oWnd), 0);
        QVERIFY(oWnd.m_nWndId > 0);
    }
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(nNotices >= 6);
    QCOMPARE(spy.count(), 0);

    QTRY_COMPARE(CanvasWndMap(pScene), ServiceWndMap(bigwall_site::kBigWall));
    // A new window's layer is written back by the canvas, and that change
    // comes back as a notice of its own: let it arrive.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
    }
    QVERIFY(!pArea->HasQueuedSceneWnds());
    const WndMap mapFinal = ServiceWndMap(bigwall_site::kBigWall);
    QCOMPARE(CanvasWndMap(pScene), mapFinal);
    // The whole burst went into the first rebuild; whatever followed was the
    // echo of the canvas's own layer write and changed no window.
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.count(), lstAtRefresh.size());
    for (int i = 0; i < spy.count(); ++i) {
        QCOMPARE(spy.at(i).at(0).toLongLong(), bigwall_site::kBigWall);
        QCOMPARE(lstAtRefresh.at(i), mapFinal);
    }
    if (!addOne)
        QCOMPARE(spy.count(), 1);
    QCOMPARE(pSmall->GetScreenList().size(), 1);
    QCOMPARE(CanvasWndMap(pSmall), mapSmall);
    // The control panel follows the rebuilt canvas.
    QCOMPARE(oPage.findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel"))->GetWallScene(), pScene);
}

void tst_WallOperateFormNotices::sceneSwitchHandsWindowsOn_data()
{
    // The switch's window notices (every old window closed, every new one
    // opened) handled before the switch ends, as when the page's thread
    // gets to them first.
    QTest::addColumn<bool>("noticesFirst");
    QTest::addColumn<bool>("otherWindows"); // else the same windows, other cameras
    QTest::newRow("other windows") << false << true;
    QTest::newRow("other windows, their notices first") << true << true;
    QTest::newRow("other cameras") << false << false;
}

void tst_WallOperateFormNotices::sceneSwitchHandsWindowsOn()
{
    QFETCH(bool, noticesFirst);
    QFETCH(bool, otherWindows);
    const WALL_ID lWall = bigwall_site::kBigWall;
    COMMON_ID lA = 0, lB = 0, lC = 0;
    QCOMPARE(bigwall_site::AddTwoScenes(lWall, lA, lB), 0);
    QCOMPARE(bigwall_site::AddOtherWindowsScene(lWall, lA, lC), 0);
    WallOperateForm& oPage = *m_pPage;
    auto* pArea = oPage.findChild<WallArea*>(QStringLiteral("oWallArea"));
    QVERIFY(pArea);
    WallScene* pScene = pArea->FindVideoWall(lWall)->GetWallScene();
    Settle(pArea, pScene);
    QCOMPARE(CurSceneId(lWall), lA);
    QCOMPARE(CanvasWndMap(pScene), ServiceWndMap(lWall));

    // There and back and there again: the second time the nine-way windows
    // take the panes the four-way ones left as spares.
    const QList<COMMON_ID> lstRoute = otherWindows ? QList<COMMON_ID>{lC, lA, lC} : QList<COMMON_ID>{lB, lA};
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const COMMON_ID lTarget : lstRoute) {
        const QList<WallScreen*> lstBefore = pScene->GetScreenList();
        QCOMPARE(lstBefore.size(), 6);
        const QSet<WallScreen*> setBefore(lstBefore.begin(), lstBefore.end());
        std::list<CEventRes> lstGone;
        for (WallScreen* pScreen : lstBefore) {
            CEventRes oRes;
            oRes.lId = pScreen->GetWndId();
            oRes.lWallId = lWall;
            lstGone.push_back(oRes);
        }

        oPage.OnSwitchscene(lTarget);
        QVERIFY(oPage.IsTaskRunning());
        if (noticesFirst) {
            // The service has switched; the page has not yet heard of the end.
            QElapsedTimer oWait;
            oWait.start();
            while (CurSceneId(lWall) != lTarget && oWait.elapsed() < 10000)
                QThread::msleep(2);
            QCOMPARE(CurSceneId(lWall), lTarget);
            QVERIFY(oPage.IsTaskRunning());
            pArea->QueueSceneWnds(lstGone, WALL_EVENT_DELETED);
            pArea->FlushSceneWnds();
            QCOMPARE(pScene->GetScreenList().size(), 6);
        }
        QTRY_VERIFY(!oPage.IsTaskRunning());
        Settle(pArea, pScene);
        pScene->FinishBuild();
        QCOMPARE(CurSceneId(lWall), lTarget);

        // The new scene's windows, every one on a screen of the old scene.
        std::list<CVideoWallSceneWndBean> lstWnd;
        QCOMPARE(pSvc->VideoWallGetSceneWndList(lWall, lstWnd), 0);
        QCOMPARE(CanvasWndMap(pScene), ServiceWndMap(lWall));
        QCOMPARE(int(lstWnd.size()), 6);
        for (const CVideoWallSceneWndBean& oWnd : lstWnd) {
            WallScreen* pScreen = pScene->FindScreen(oWnd.m_nWndId);
            QVERIFY(pScreen);
            QVERIFY2(setBefore.contains(pScreen), "a window of the new scene got a new screen");
            QCOMPARE(pScreen->GetLayout(), static_cast<VIDEO_LAYOUT_E>(oWnd.m_nLayout));
            const QList<WallPane*>& lstPane = pScreen->GetPaneList();
            QCOMPARE(lstPane.size(), WallScreen::PaneCountOf(oWnd.m_nLayout));
            // Each pane shows the new record's channel, not the old window's.
            for (int i = 0; i < lstPane.size(); ++i) {
                WallPane* pPane = lstPane.at(i);
                QVERIFY(pPane->isVisibleTo(pScreen));
                QCOMPARE(pPane->GetWndId(), oWnd.m_nWndId);
                QCOMPARE(pPane->GetSubWndIndex(), i);
                const auto it = oWnd.m_mapSubWnd.find(i);
                const CHN_ID lChn = it != oWnd.m_mapSubWnd.end() ? it->second.lChnId : 0;
                QCOMPARE(pPane->GetSubWndInfo().lChnId, lChn);
                QCOMPARE(pPane->GetErrCode(), 0);
                QString strName;
                CChannelBean oChn;
                if (lChn > 0 && pSvc->GetChnInfo(lChn, oChn) == 0)
                    strName = QString::fromStdString(oChn.strName);
                QCOMPARE(pPane->GetText(), strName);
                // Played or not, as a pane built for the record would be.
                QCOMPARE(pPane->GetBackColor() == QColor(0x1F, 0x2F, 0x44), lChn > 0);
            }
        }
    }
    // The records the canvas hands on are the new scene's.
    QCOMPARE(int(pScene->GetCurScene().m_lstWnd.size()), 6);
}

void tst_WallOperateFormNotices::sceneSetElsewhereAfterASwitchIsShown_data()
{
    // The switch's own notices as they come, or all of them heard before
    // the page handles the switch's end (its read then has them).
    QTest::addColumn<bool>("noticesFirst");
    QTest::newRow("the switch's notices as they come") << false;
    QTest::newRow("the switch's notices heard before its end") << true;
}

void tst_WallOperateFormNotices::sceneSetElsewhereAfterASwitchIsShown()
{
    QFETCH(bool, noticesFirst);
    const WALL_ID lWall = bigwall_site::kBigWall;
    COMMON_ID lA = 0, lB = 0, lC = 0;
    QCOMPARE(bigwall_site::AddTwoScenes(lWall, lA, lB), 0);
    QCOMPARE(bigwall_site::AddOtherWindowsScene(lWall, lA, lC), 0);
    WallOperateForm& oPage = *m_pPage;
    auto* pArea = oPage.findChild<WallArea*>(QStringLiteral("oWallArea"));
    QVERIFY(pArea);
    WallScene* pScene = pArea->FindVideoWall(lWall)->GetWallScene();
    Settle(pArea, pScene);
    QCOMPARE(CurSceneId(lWall), lA);

    oPage.OnSwitchscene(lC);
    QVERIFY(oPage.IsTaskRunning());
    if (noticesFirst) {
        QElapsedTimer oWait;
        oWait.start();
        while (CurSceneId(lWall) != lC && oWait.elapsed() < 10000)
            QThread::msleep(2);
        QCOMPARE(CurSceneId(lWall), lC);
        QVERIFY(svc_test::WaitForEvents());
    }
    QTRY_VERIFY(!oPage.IsTaskRunning());
    Settle(pArea, pScene);
    pScene->FinishBuild();
    QCOMPARE(CanvasWndMap(pScene), ServiceWndMap(lWall));

    // A scene notice heard after the switch's read reloads the canvas.
    QSignalSpy spy(pArea, &WallArea::refreshctrlpanel);
    {
        std::list<CEventRes> lstScene(1);
        lstScene.front().lId = lWall;
        lstScene.front().lWallId = lWall;
        svc_test::InjectEvent(CEventBean(EVENT_WALL_SCENES_CHANGED, reinterpret_cast<qint64>(&lstScene), 2, 0),
                              EVENT_GROUP_WALL);
        QVERIFY(svc_test::WaitForEvents());
    }
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), lWall);

    // Another client sets the scene of the other cameras: shown.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->VideoWallEnableScene(lWall, lB), 0);
    Settle(pArea, pScene);
    pScene->FinishBuild();
    QCOMPARE(CurSceneId(lWall), lB);
    QCOMPARE(CanvasWndMap(pScene), ServiceWndMap(lWall));
    std::list<CVideoWallSceneWndBean> lstWnd;
    QCOMPARE(pSvc->VideoWallGetSceneWndList(lWall, lstWnd), 0);
    for (const CVideoWallSceneWndBean& oWnd : lstWnd) {
        WallScreen* pScreen = pScene->FindScreen(oWnd.m_nWndId);
        QVERIFY(pScreen);
        const QList<WallPane*>& lstPane = pScreen->GetPaneList();
        QCOMPARE(lstPane.size(), WallScreen::PaneCountOf(oWnd.m_nLayout));
        for (int i = 0; i < lstPane.size(); ++i) {
            const auto it = oWnd.m_mapSubWnd.find(i);
            QCOMPARE(lstPane.at(i)->GetSubWndInfo().lChnId, it != oWnd.m_mapSubWnd.end() ? it->second.lChnId : 0);
        }
    }
}

QTEST_MAIN(tst_WallOperateFormNotices)
#include "tst_wall_operateform_notices.moc"
