// The local preview of a wall sub-window in a real X server: the roaming
// wall's canvas beside a live view pane (screen 0). "Preview" is chosen from
// the sub-window's own context menu and plays the camera in the preview's
// native window; then the live view pane's session is handed to another
// sub-window, which the service then plays. With WC_SHOT_DIR set it saves
// wall_preview.png.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x1024x24" tst_wall_preview_xvfb

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "tests/notices_capture.h"
#include "tests/popup_picker.h"
#include "tests/shot_util.h"
#include "tests/wall/wall_test_util.h"

#include "svc/servicemanager.h"
#include "video/video_play.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const qint64 kWall = wall_test::kRoamingWall;
const int kSplitWnd = 1;        // four sub-windows, sub-window 0 plays "A Entrance" live

// The play type and channel of the service's session on a native window.
QPair<int, qint64> SessionOf(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    if (CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, oStatus) != 0)
        return qMakePair(0, qint64(0));
    return qMakePair(oStatus.nPlayType, qint64(oStatus.lChnId));
}

WallPane* SubWindowPane(WallScene* pCanvas, int nWnd, int nSub)
{
    WallScreen* pScreen = wall_test::PaneOf(pCanvas, nWnd);
    if (!pScreen)
        return nullptr;
    for (WallPane* pPane : pScreen->GetPaneList()) {
        if (pPane->GetSubWndIndex() == nSub)
            return pPane;
    }
    return nullptr;
}

// Hands the service's window notices (49) to the canvas as the wall
// operation page does.
class WndNoticeRelay : public IObserver<CEventBean>
{
public:
    explicit WndNoticeRelay(WallScene* pCanvas)
        : m_pCanvas(pCanvas)
    {
    }
    void Update(CEventBean* pEvent) override
    {
        if (pEvent->nType != EVENT_WALL_WNDS_CHANGED || pEvent->lParam1 == 0)
            return;
        std::map<COMMON_ID, COMMON_ID> mapWnd;
        for (const CEventRes& oRes : *reinterpret_cast<const std::list<CEventRes>*>(pEvent->lParam1))
            mapWnd[oRes.lId] = oRes.lWallId;
        const int nKind = int(pEvent->lParam2);
        WallScene* pCanvas = m_pCanvas;
        QMetaObject::invokeMethod(pCanvas, [pCanvas, mapWnd, nKind]() mutable { pCanvas->UpdateWnds(mapWnd, nKind); },
                                  Qt::QueuedConnection);
    }

private:
    WallScene* m_pCanvas;
};

} // namespace

class tst_WallPreviewXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void previewAndHandOver();

private:
    wall_test::DemoService m_oSvc;
};

void tst_WallPreviewXvfb::initTestCase()
{
    wall_test::RegisterCanvasMetaTypes();
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_oSvc.Start(), 0);
}

void tst_WallPreviewXvfb::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_WallPreviewXvfb::previewAndHandOver()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const CHN_ID lCameraA = wall_test::DemoCamera(1);
    const CHN_ID lLobby = wall_test::DemoCamera(2);

    // The wall page's canvas on the left, a live view pane on the right.
    QWidget oTop;
    oTop.resize(1100, 560);
    QHBoxLayout* pLayout = new QHBoxLayout(&oTop);
    WallScene* pCanvas = new WallScene(true, &oTop);
    pCanvas->SetSceneMode(1);
    pCanvas->setMinimumSize(540, 540);
    pLayout->addWidget(pCanvas, 1);
    VideoPlay* pLive = new VideoPlay(true, 0, 0, &oTop, 4);
    pLive->setMinimumSize(480, 360);
    pLayout->addWidget(pLive, 1);
    oTop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oTop));
    CRXCCapability oCap;
    QCOMPARE(wall_test::ShowWall(pCanvas, kWall, oCap), 0);
    WndNoticeRelay oRelay(pCanvas);
    QCOMPARE(pSvc->AttachServiceEvent(&oRelay, EVENT_GROUP_WALL), 0);
    QVERIFY(oCap.bPreview);

    WallPane* pPane = SubWindowPane(pCanvas, kSplitWnd, 0);
    QVERIFY(pPane);
    QCOMPARE(pPane->GetSubWndInfo().lChnId, lCameraA);
    QCOMPARE(pPane->GetSubWndInfo().nPlayType, int(WALL_PLAY_LIVE));

    // "Preview" from the sub-window's own context menu, clicked as the
    // operator does.
    test_popup::PopupPicker oPicker(QStringLiteral("Preview"));
    const QPoint ptClick = pPane->rect().center();
    QContextMenuEvent oEvent(QContextMenuEvent::Mouse, ptClick, pPane->mapToGlobal(ptClick));
    QCoreApplication::sendEvent(pPane, &oEvent);
    const QStringList lstEntries = oPicker.Texts();
    QVERIFY2(lstEntries.contains(QStringLiteral("Preview")), qPrintable(lstEntries.join(QLatin1Char(','))));
    QVERIFY(lstEntries.contains(QStringLiteral("Window Info")));

    QVERIFY(pPane->IsPreviewVisible());
    VideoPlay* pPreview = pPane->GetPreview();
    QVERIFY(pPreview);
    // The library draws into the preview's own X window.
    const N_HWND hPreview = reinterpret_cast<N_HWND>(pPreview->GetVideoArea()->winId());
    QCOMPARE(pPreview->GetHwnd(), hPreview);
    QCOMPARE(pPane->GetPreviewHwnd(), hPreview);
    QTRY_COMPARE_WITH_TIMEOUT(SessionOf(hPreview), qMakePair(2, qint64(lCameraA)), 5000);

    // The live view pane plays another camera; its session goes to
    // sub-window 1 of the same window.
    pLive->PlayLive(lLobby, 1);
    QTRY_COMPARE_WITH_TIMEOUT(SessionOf(pLive->GetHwnd()), qMakePair(2, qint64(lLobby)), 5000);
    unsigned nSession = 0;
    QCOMPARE(pSvc->AvGetPlaySessioID(pLive->GetHwnd(), nSession), 0);
    WallPane* pTarget = SubWindowPane(pCanvas, kSplitWnd, 1);
    QVERIFY(pTarget);
    test_notices::Notices oNotices;
    pTarget->PlayTransByWnd(pLive->GetHwnd());
    QCOMPARE(oNotices.Count(), 0);
    QCOMPARE(pTarget->GetSubWndInfo().nSessionId, int(nSession));
    const CVideoWallSceneSubWndInfo oSvc = wall_test::ServiceSubWnd(kWall, kSplitWnd, 1);
    QCOMPARE(oSvc.lChnId, lLobby);
    QCOMPARE(oSvc.nPlayType, int(WALL_PLAY_LIVE));
    QCOMPARE(oSvc.nStream, 1);
    // The canvas takes the wall's notice: the sub-window shows the camera,
    // and the first sub-window's preview goes on.
    QTRY_COMPARE_WITH_TIMEOUT(SubWindowPane(pCanvas, kSplitWnd, 1)->GetSubWndInfo().lChnId, lLobby, 5000);
    pPane = SubWindowPane(pCanvas, kSplitWnd, 0);
    QVERIFY(pPane && pPane->IsPreviewVisible());
    QCOMPARE(SessionOf(hPreview), qMakePair(2, qint64(lCameraA)));
    QCOMPARE(SessionOf(pLive->GetHwnd()), qMakePair(2, qint64(lLobby)));

    // Let a few frames reach the native windows, then look at all of it.
    QTest::qWait(1500); // frames reach the native windows; no signal says so
    const QImage oShot = oTop.screen()->grabWindow(oTop.winId()).toImage();
    QCOMPARE(oShot.size(), oTop.size());
    const QRect rcPreview(pPreview->mapTo(&oTop, QPoint(0, 0)), pPreview->size());
    QVERIFY2(shot_test::DistinctColours(oShot.copy(rcPreview), 3, 40) > 8, "the preview shows nearly nothing");
    const QRect rcLive(pLive->mapTo(&oTop, QPoint(0, 0)), pLive->size());
    QVERIFY2(shot_test::DistinctColours(oShot.copy(rcLive), 3, 40) > 8, "the live pane shows nearly nothing");

    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_preview.png")));
    pLive->StopPlay();
    pPane->OnClose();
    pSvc->DetachServiceEvent(&oRelay, EVENT_GROUP_WALL);
}

QTEST_MAIN(tst_WallPreviewXvfb)
#include "tst_wall_preview_xvfb.moc"
