// The wall operation page reached from the home page after a real login to
// the demo installation, in a real X server: a scene switched on the 3 x 3
// wall, a sequence on one window, and a whole-wall sequence started and
// stopped. With WC_SHOT_DIR set it saves wall_scene_*.png at each step.

#include "app/frame/customform.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "framework/tab_page.h"
#include "framework/waitwidget.h"
#include "sequence/patrol_panel.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_patrolprogress.h"
#include "wall/page/wall_scenepanel.h"
#include "wall/page/wall_videowall.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const WALL_ID kRxcWall = 2;
const qint64 kTour = 1;     // "Entrance Tour"

} // namespace

// The slots run in this order and depend on it. openWallPage() sets the frame and page that the
// others check for first; switchScene() ends with the three windows back, of which
// sequenceOnWindow() needs window 2; and wholeWallSequence() uses the sequence panel opened by the
// test before it.
class tst_WallPageSceneE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openWallPage();
    void switchScene();
    void sequenceOnWindow();
    void wholeWallSequence();

private:
    // Looked up at each call instead of being kept, as the current video wall can change. Null
    // when the page, the area or the wall is missing.
    WallScene* Scene() const
    {
        WallArea* pArea = m_pPage ? m_pPage->findChild<WallArea*>(QStringLiteral("oWallArea")) : nullptr;
        WallVideoWall* pWall = pArea ? pArea->GetCurVideoWall() : nullptr;
        return pWall ? pWall->GetWallScene() : nullptr;
    }
    qint64 CurSceneId() const
    {
        CVideoWallSceneInfo oCur;
        // A failed query gives -1, which cannot be mistaken for the id of a scene just added.
        return CServiceManager::GetInstance()->VideoWallGetCurSceneInfo(kRxcWall, oCur) == 0 ? oCur.m_lSceneId : -1;
    }
    void Shot(const char* pName)
    {
        // Without a shots directory nothing is saved; with one, a picture that cannot be written
        // counts as a test failure.
        if (!m_strShots.isEmpty())
            QVERIFY(app_test::SaveWindowShot(m_pFrame, m_strShots, QString::fromLatin1(pName)));
    }

    Frame* m_pFrame = nullptr;
    WallOperateForm* m_pPage = nullptr;
};

void tst_WallPageSceneE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_WallPageSceneE2e::cleanupTestCase()
{
    EndProgram();
}

void tst_WallPageSceneE2e::openWallPage()
{
    m_pFrame = app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(m_pFrame);
    // Inside the X server's 1280 x 1024 screen, so that the shots show all of it.
    m_pFrame->setGeometry(0, 0, 1270, 900);
    auto* pHome = qobject_cast<CustomForm*>(m_pFrame->GetPage(TAB_PAGE_HOME));
    QVERIFY(pHome);
    // Checked before the module button is used, so that missing access is reported as such and not
    // as a page that did not open.
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_WALL), 1);
    m_pPage = app_test::OpenFromHome<WallOperateForm>(m_pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE);
    QVERIFY(m_pPage);

    // The 3 x 3 wall through its button in the wall list bar.
    WallAddWallBtn* pWallBtn = m_pPage->GetWallBtn(kRxcWall);
    QVERIFY(pWallBtn);
    auto* pText = pWallBtn->findChild<QPushButton*>(QStringLiteral("btnWallOperategrond2"));
    QVERIFY(pText);
    pText->click();
    QTRY_COMPARE(m_pPage->GetCurWallId(), kRxcWall);
    QVERIFY(Scene());
    // The wall can be current before its windows are on the canvas; window 3 is waited for so that
    // the later tests start with a filled scene.
    QTRY_VERIFY(Scene()->FindScreen(3));
    Shot("wall_scene_1_page.png");
}

void tst_WallPageSceneE2e::switchScene()
{
    QVERIFY(m_pPage);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallSceneInfo oFull;
    oFull.m_strName = "Three windows";
    QCOMPARE(pSvc->VideoWallAddScene(kRxcWall, oFull), 0);
    // The add call fills in the scene's id, and the save then stores the wall's present windows
    // under it. "Empty wall" is not saved and stays without windows.
    QCOMPARE(pSvc->VideoWallSaveScene(kRxcWall, oFull.m_lSceneId), 0);
    CVideoWallSceneInfo oEmpty;
    oEmpty.m_strName = "Empty wall";
    QCOMPARE(pSvc->VideoWallAddScene(kRxcWall, oEmpty), 0);
    m_pPage->slotSidebarClick(SIDEBAR_BTN_SCENE);

    // The scene panel asks for the switch; the page runs it as a task.
    auto* pScenes = m_pPage->findChild<WallScenePanel*>(QStringLiteral("oScene"));
    QVERIFY(pScenes);
    emit pScenes->switch_scene(oEmpty.m_lSceneId);
    // The id at the service is compared only after the task has ended. The canvas gets a wait of
    // its own, since it may be redrawn later than that.
    QTRY_VERIFY(!m_pPage->IsTaskRunning());
    QCOMPARE(CurSceneId(), oEmpty.m_lSceneId);
    QTRY_VERIFY(Scene()->IsSceneEmpty());
    QVERIFY(!Scene()->FindScreen(1));
    Shot("wall_scene_2_empty.png");

    // Switching back shows that the windows come from the stored scene: the canvas was empty just
    // before, so all three must have been built again.
    emit pScenes->switch_scene(oFull.m_lSceneId);
    QTRY_VERIFY(!m_pPage->IsTaskRunning());
    QCOMPARE(CurSceneId(), oFull.m_lSceneId);
    QTRY_VERIFY(Scene()->FindScreen(3));
    QVERIFY(Scene()->FindScreen(1));
    QVERIFY(Scene()->FindScreen(2));
    Shot("wall_scene_3_back.png");
}

void tst_WallPageSceneE2e::sequenceOnWindow()
{
    QVERIFY(m_pPage);
    m_pPage->slotSidebarClick(SIDEBAR_BTN_PATROL);
    auto* pPatrols = m_pPage->findChild<PatrolPanel*>(QStringLiteral("oPatrol"));
    QVERIFY(pPatrols);
    // The panel may still be loading its list, so the selection is tried until the sequence is
    // there.
    QTRY_VERIFY(pPatrols->SelectPatrol(int(kTour)));
    WallScreen* pScreen = Scene()->FindScreen(2);
    QVERIFY(pScreen);
    // The window is selected first because the signal carries only the sequence id; the page takes
    // the target from the canvas selection.
    Scene()->OnScreenSelected(pScreen, false);
    emit pPatrols->play_Patrol(kTour);

    CVideoWallScene oScene;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetCurScene(kRxcWall, VIDEOWALL_TYPE_RXC, oScene), 0);
    QCOMPARE(int(oScene.m_lstPatrol.size()), 1);
    // Refers into oScene's list, so oScene has to live as long as oBind is used.
    const CPatrolSceneWndsBindInfo& oBind = oScene.m_lstPatrol.front();
    QCOMPARE(oBind.lSeqId, kTour);
    // The binding must name window 2 alone; a sequence bound to the whole wall or to another
    // window fails here.
    QCOMPARE(QList<int>(oBind.lstWndId.begin(), oBind.lstWndId.end()), QList<int>{2});
    QCOMPARE(oBind.nPlayState, int(PATROL_STATE_PLAYING));
    // The window is looked up again on each try, since the canvas may rebuild it when the sequence
    // starts. It carries the id of the binding, not that of the sequence.
    QTRY_COMPARE(Scene()->FindScreen(2)->GetPatrolId(), oBind.lBindId);
    Shot("wall_scene_4_window_sequence.png");
}

void tst_WallPageSceneE2e::wholeWallSequence()
{
    QVERIFY(m_pPage);
    auto* pPatrols = m_pPage->findChild<PatrolPanel*>(QStringLiteral("oPatrol"));
    QVERIFY(pPatrols);
    QVERIFY(pPatrols->SelectPatrol(int(kTour)));
    auto* pToWall = pPatrols->findChild<QPushButton*>(QStringLiteral("btnPlayToWall"));
    QVERIFY(pToWall);
    pToWall->click();

    WallPatrolProgress* pBar = m_pPage->GetPatrolProgress();
    QTRY_VERIFY(pBar->isVisible());
    int nCount = 0;
    // Starts at a value other than the expected 1, so a call that leaves the status unset cannot
    // pass.
    tagPatrolStatus eStatus = 255;
    QCOMPARE(CServiceManager::GetInstance()->GetPatrolStatus(kRxcWall, nCount, eStatus), 0);
    QCOMPARE(nCount, 1);
    QCOMPARE(eStatus, 1);
    Shot("wall_scene_5_wall_sequence.png");

    auto* pStop = pBar->findChild<QPushButton*>(QStringLiteral("btnPatrolStop"));
    QVERIFY(pStop);
    pStop->click();
    // The bar has to go within the click itself, while the busy overlay stays until the notice
    // comes and is waited for below.
    QVERIFY(!pBar->isVisible());
    QCOMPARE(CServiceManager::GetInstance()->GetPatrolStatus(kRxcWall, nCount, eStatus), 0);
    QCOMPARE(nCount, 0);
    // The scene notice of the stop ends the busy overlay.
    QTRY_VERIFY(!m_pPage->IsWaitingStop());
    QVERIFY(!m_pPage->GetWaitWidget()->isVisible());
    // Checked a second time because the notice handled in between must not bring the bar up again.
    QVERIFY(!pBar->isVisible());
    Shot("wall_scene_6_stopped.png");
}

QTEST_MAIN(tst_WallPageSceneE2e)
#include "tst_wall_page_scene_e2e_xvfb.moc"
