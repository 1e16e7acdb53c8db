// The scene panel beside the scene sequence plan panel in a real X server
// with the program's style sheet: numbered scenes with the shown one marked,
// plans with their state pictures and the buttons of the selected rows.
// With WC_SHOT_DIR set it saves wall_scenepanel.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a tst_wall_scenepanels_xvfb

#include "wall/page/sceneplanpanel.h"
#include "wall/page/wall_scenepanel.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "tests/demo_service.h"
#include "tests/shot_util.h"
#include "svc/ptz/ptz_testseam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Fills one wall with four scenes and three plans, puts the two panels side by side on a page and
// grabs the screen. The service is started once for the whole class. The data is stored, one plan
// started and one scene enabled before the panels get their wall, so their first load already
// shows the final state. The picture is checked for its number of colours, which catches an
// unpainted page but does not compare the layout.
const qint64 kWall = 2;

// The panel is moved into a new box under a caption. The box belongs to parent and the panel to
// the box, so both are deleted together with the page.
QWidget* Titled(const QString& strTitle, QWidget* pPanel, QWidget* parent)
{
    auto* pBox = new QWidget(parent);
    auto* pLayout = new QVBoxLayout(pBox);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pTitle = new QLabel(strTitle, pBox);
    pTitle->setStyleSheet(QStringLiteral("color: #C8CDD6; padding: 6px; background: #232733;"));
    pLayout->addWidget(pTitle);
    pPanel->setParent(pBox);
    pLayout->addWidget(pPanel);
    return pBox;
}

} // namespace

class TstWallScenePanelsShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void picturesOfThePanelsLoad();
    void scenesBesidePlans();

private:
    demo_service::Fixture m_svc;
};

void TstWallScenePanelsShot::initTestCase()
{
    // Skipping in initTestCase() skips the test functions of the class as well.
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(shot_test::LoadAppStyleSheet());
    QCOMPARE(m_svc.Start(), 0);
}

void TstWallScenePanelsShot::cleanupTestCase()
{
    m_svc.Stop();
}

void TstWallScenePanelsShot::picturesOfThePanelsLoad()
{
    // QPixmap reports a missing picture just by being null, so each path is loaded on its own and
    // QVERIFY2 prints the one that failed.
    for (const char* path :
         {":pic/tree_node/screen_playing_sign.png", ":pic/tree_node/screen_stop_sign.png",
          ":/pic/button/play_normal.png", ":/pic/button/play_active.png", ":pic/tree_node/sceneplan_playing_sign.png",
          ":pic/tree_node/sceneplan_pause_sign.png", ":pic/tree_node/sceneplan_stop_sign.png",
          ":pic/tree/pause_viewplan.png", ":pic/tree/start_viewplay.png", ":pic/tree/stop_viewplan.png",
          ":/pic/tree/add_normal.png", ":/pic/button/edit_normal.png", ":/pic/button/delete_normal.png"})
        QVERIFY2(!QPixmap(QLatin1String(path)).isNull(), path);
}

void TstWallScenePanelsShot::scenesBesidePlans()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    qint64 day = 0;
    std::list<qint64> scenes;
    // Lobby has number 0 and therefore gets a row without a number.
    for (auto entry : {std::make_pair("Morning", 1), std::make_pair("Day", 2), std::make_pair("Night", 3),
                       std::make_pair("Lobby", 0)}) {
        CVideoWallSceneInfo s;
        s.m_strName = entry.first;
        s.m_nNum = entry.second;
        QCOMPARE(pSvc->VideoWallAddScene(kWall, s), 0);
        scenes.push_back(s.m_lSceneId);
        // Remembers the id of Day, the scene that is enabled and selected later.
        if (entry.second == 2)
            day = s.m_lSceneId;
    }
    qint64 running = 0;
    for (auto entry : {std::make_pair("Weekdays", 1), std::make_pair("Weekend", 2), std::make_pair("Holidays", 0)}) {
        CPatrolPlanInfo p;
        p.strPlanName = entry.first;
        p.nPlanNo = entry.second;
        p.intervalInfo.nInterval = 60;
        p.intervalInfo.lstResId = scenes;
        QCOMPARE(pSvc->ScenePlanAddElement(kWall, p), 0);
        if (entry.second == 1)
            running = p.lPlanId;
    }
    CSeqPlanPlayCtrlInfo start;
    start.lPlanId = running;
    start.nCtrl = SEQ_PLAN_CTRL_START;
    // The start comes before the enabling below. Starting a plan puts up its first scene, here
    // Morning, so in the reverse order Day would lose its marker.
    QCOMPARE(pSvc->ScenePlanCtrled(kWall, start), 0);
    QCOMPARE(pSvc->VideoWallEnableScene(kWall, day), 0);
    QVERIFY(svc_test::WaitForEvents());

    QWidget oPage;
    shot_test::SetPageBackground(oPage, QStringLiteral("#14151B"));
    auto* pLayout = new QHBoxLayout(&oPage);
    pLayout->setContentsMargins(8, 8, 8, 8);
    pLayout->setSpacing(8);
    auto* pScenes = new WallScenePanel;
    auto* pPlans = new ScenePlanPanel;
    pLayout->addWidget(Titled(QStringLiteral("Scenes"), pScenes, &oPage));
    pLayout->addWidget(Titled(QStringLiteral("Scene Sequence"), pPlans, &oPage));
    oPage.resize(560, 300);
    oPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oPage));
    pScenes->SetWallId(kWall);
    // The second argument is the largest number of plans allowed; 8 leaves room above the three
    // stored.
    pPlans->SetWallId(kWall, 8);
    QTest::qWait(100); // the panels fill in; no signal says so
    QCoreApplication::processEvents();
    // Selected rows show their buttons.
    TreeItem* pDay = pScenes->Model()->FindItem(QVariant(day), 17);
    QVERIFY(pDay);
    pScenes->Tree()->setCurrentIndex(pScenes->Model()->IndexOf(pDay));
    // Plan rows are looked up with an int id, scene rows with the 64-bit one, so the key types
    // differ between the two panels.
    TreeItem* pRunning = pPlans->Model()->FindItem(QVariant(int(running)), 21);
    QVERIFY(pRunning);
    pPlans->Tree()->setCurrentIndex(pPlans->Model()->IndexOf(pRunning));
    QCOMPARE(pPlans->CurPlanId(), running);
    QTest::qWait(200); // the picture reaches the screen; no signal says so

    const QImage oShot = shot_test::ScreenOf(&oPage);
    // A blank or plain page has a handful of colours; text, icons and the style sheet take it well
    // above 20.
    QVERIFY(shot_test::DistinctColours(oShot) > 20);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_scenepanel.png")));
}

QTEST_MAIN(TstWallScenePanelsShot)
#include "tst_wall_scenepanels_xvfb.moc"
