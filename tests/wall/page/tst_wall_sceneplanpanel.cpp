// The scene sequence plan panel: the list (numbers, order, icons and
// buttons by state, keyword), start, pause, resume and stop from the rows
// and from the page, the one current plan, the question for plans without
// scenes, the limit of Add, the refusals of Edit and Delete, failures, and
// the reloads on notice 114 while the library steps the wall by its clock.

#include "wall/page/sceneplanpanel.h"

#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/wall/wall_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "../../demo_service.h"
#include "../../notices_capture.h"
#include "tests/message_box_watcher.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Checks the plan panel from three sides: the plan state and shown scene in the service, the
// panel's own current plan and rows, and the signals the page receives, recorded by StateSignals.
// init() gives every test a new data directory, a clock that moves when the test moves it, and the
// two scenes the plans use. In the values compared here, play state 0 is running, 1 stopped and 2
// paused. A press on a row takes effect at once, while changes made directly in the service need
// Settle() before the panel shows them.
const qint64 kWall = 2;
// Its plans must not be listed, but a notice about them still reloads the panel.
const qint64 kOtherWall = 3;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The panel's state signals as "play <id>", "pause <id>", "stop <wall>".
class StateSignals
{
public:
    // Recording starts with construction. Created before SetWallId() it also holds the signal of
    // the first load; created after it, just what the test causes.
    explicit StateSignals(ScenePlanPanel& panel)
    {
        QObject::connect(&panel, &ScenePlanPanel::signal_PlayScenePlan, [this](WALL_ID lWall, CPatrolPlanInfo plan) {
            seen << QStringLiteral("play %1 on %2").arg(plan.lPlanId).arg(lWall);
        });
        QObject::connect(&panel, &ScenePlanPanel::signal_PauseScenePlan,
                         [this](CPatrolPlanInfo plan) { seen << QStringLiteral("pause %1").arg(plan.lPlanId); });
        QObject::connect(&panel, &ScenePlanPanel::signal_StopScenePlan,
                         [this](WALL_ID lWall) { seen << QStringLiteral("stop %1").arg(lWall); });
    }
    // Kept in order of arrival, so comparing the whole list also finds signals that are missing,
    // doubled or out of order.
    QStringList seen;
};

// Has to build the same text as the recorder above, as Pause() and Stop() do; change the formats
// together.
QString Play(qint64 plan)
{
    return QStringLiteral("play %1 on %2").arg(plan).arg(kWall);
}
QString Pause(qint64 plan)
{
    return QStringLiteral("pause %1").arg(plan);
}
// Names the wall and no plan, because the stop signal carries the wall id alone.
QString Stop()
{
    return QStringLiteral("stop %1").arg(kWall);
}

} // namespace

class tst_WallScenePlanPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wallWithoutPlans();
    void listsByNumberWithStateLooks();
    void playPauseResumeStopFromTheRows();
    void otherPlanWhileOneIsCurrent();
    void pageControls();
    void pageControlsWithoutPlanCallNothing_data();
    void pageControlsWithoutPlanCallNothing();
    void failedControlsChangeNothing_data();
    void failedControlsChangeNothing();
    void planWithoutScenesAsksFirst_data();
    void planWithoutScenesAsksFirst();
    void noticesFollowTheLibrary();
    void failedLoadLeavesNoCurrentPlan();
    void oneRuleForTheCurrentPlan();
    void addStopsAtTheLimit_data();
    void addStopsAtTheLimit();
    void editAndDeleteRefusals_data();
    void editAndDeleteRefusals();
    void deleteAsksAndRemoves();
    void keywordStaysAfterReload();

private:
    qint64 Scene(const char* name);
    qint64 Plan(const char* name, std::list<qint64> scenes, int number = 0, qint64 wallId = kWall);
    qint64 CurScene();
    int StateOf(qint64 planId);
    TreeItem* Row(ScenePlanPanel& panel, qint64 planId);
    QStringList Rows(ScenePlanPanel& panel);
    void Press(ScenePlanPanel& panel, qint64 planId, int button);
    void Settle();

    // Holds the service's database file. A pointer lets cleanup() remove the directory at a chosen
    // moment, after the service is gone.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Atomic because the clock callback reads it whenever the library asks for the time, which
    // need not be on the test's thread.
    std::atomic<N_TIME_T> m_now{1800000000};
    qint64 m_s1 = 0;
    qint64 m_s2 = 0;
};

void tst_WallScenePlanPanel::init()
{
    // Tests move the clock forward, so it is set back for the next one.
    m_now = 1800000000;
    // Installed before the service starts, so that the service does not begin on the real time.
    svc_test::SetClock([this] { return m_now.load(); });
    m_dir.reset(new QTemporaryDir);
    QCOMPARE(demo_service::StartOnDemoSite(m_dir->path()), 0);
    m_s1 = Scene("One");
    m_s2 = Scene("Two");
    // Uses up the notices of the two new scenes, so they do not arrive later in a panel under
    // test.
    Settle();
}

void tst_WallScenePlanPanel::cleanup()
{
    // The order matters. Forced failures are dropped so that they do not reach the next test. The
    // service goes before the directory that holds its database, and the clock is released last
    // because its callback uses this object for as long as the service may ask for the time.
    svc_test::ClearFailures();
    demo_service::Drop();
    m_dir.reset();
    svc_test::SetClock(nullptr);
}

qint64 tst_WallScenePlanPanel::Scene(const char* name)
{
    CVideoWallSceneInfo s;
    s.m_strName = name;
    return Svc()->VideoWallAddScene(kWall, s) == 0 ? s.m_lSceneId : -1;
}

// Stores a plan with a 30 second interval, stopped until something starts it. The service fills in
// the id, which is returned, or -1 on refusal. Number 0 gives a row without a number.
qint64 tst_WallScenePlanPanel::Plan(const char* name, std::list<qint64> scenes, int number, qint64 wallId)
{
    CPatrolPlanInfo p;
    p.strPlanName = name;
    p.nPlanNo = number;
    p.intervalInfo.nInterval = 30;
    p.intervalInfo.lstResId = scenes;
    return Svc()->ScenePlanAddElement(wallId, p) == 0 ? p.lPlanId : -1;
}

// Asks the service which scene the wall shows, so it tests the effect of a plan and not the
// panel's idea of it. A failed call gives -1.
qint64 tst_WallScenePlanPanel::CurScene()
{
    CVideoWallSceneInfo cur;
    return Svc()->VideoWallGetCurSceneInfo(kWall, cur) == 0 ? cur.m_lSceneId : -1;
}

// Reads the state from the service and not from the row. -1 means that the plan is not in the
// list, which is how deleteAsksAndRemoves() sees that it is gone.
int tst_WallScenePlanPanel::StateOf(qint64 planId)
{
    std::list<CPatrolPlanInfo> plans;
    Svc()->ScenePlanGetList(kWall, plans);
    for (const CPatrolPlanInfo& p : plans) {
        if (p.lPlanId == planId)
            return p.nPlayState;
    }
    return -1;
}

// Finds the row by plan id and node type, hidden or not. The id has to be passed as an int; null
// means there is no such row.
TreeItem* tst_WallScenePlanPanel::Row(ScenePlanPanel& panel, qint64 planId)
{
    return panel.Model()->FindItem(QVariant(int(planId)), 21);
}

QStringList tst_WallScenePlanPanel::Rows(ScenePlanPanel& panel)
{
    QStringList out;
    for (int i = 0; i < panel.Model()->rowCount(); ++i) {
        if (!panel.Tree()->isRowHidden(i, QModelIndex()))
            out << panel.Model()->index(i, 0).data().toString();
    }
    return out;
}

// Button 1 is start, pause or resume depending on the plan's state, and button 2 is stop. The
// signal is emitted whether or not the row shows that button, which allows pressing stop on a plan
// that is not running.
void tst_WallScenePlanPanel::Press(ScenePlanPanel& panel, qint64 planId, int button)
{
    TreeItem* pItem = Row(panel, planId);
    QVERIFY(pItem);
    QModelIndex index = panel.Model()->IndexOf(pItem);
    emit panel.Tree()->click_left_button(button, index);
}

void tst_WallScenePlanPanel::Settle()
{
    // Needed after calls that go to the service directly; results of Press() are read without it.
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void tst_WallScenePlanPanel::wallWithoutPlans()
{
    // Gives the service a plan on another wall, so the empty list below shows that plans are
    // filtered by wall.
    Plan("Elsewhere", {}, 0, kOtherWall);
    ScenePlanPanel panel;
    StateSignals states(panel);
    QCOMPARE(panel.Model()->rowCount(), 0);
    panel.SetWallId(kWall, 4);
    QCOMPARE(panel.Model()->rowCount(), 0);
    // Loading a wall without a current plan also tells the page, once, that nothing is running.
    QCOMPARE(states.seen, QStringList{Stop()});
    QVERIFY(panel.IsIdle());
    QVERIFY(panel.findChild<QFrame*>(QStringLiteral("ScenePanelFrame")));
    QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->toolTip(), QStringLiteral("Delete"));
}

void tst_WallScenePlanPanel::listsByNumberWithStateLooks()
{
    // Stored as 10, 2, none and 7; sorted by number the one without a number comes first and 10
    // last, where text order would put "10 Ten" before "2 Two".
    const qint64 ten = Plan("Ten", {m_s1}, 10);
    const qint64 two = Plan("Two", {m_s1}, 2);
    const qint64 none = Plan("Plain", {m_s1});
    const qint64 seven = Plan("Seven", {m_s2}, 7);
    CSeqPlanPlayCtrlInfo start;
    start.lPlanId = seven;
    start.nCtrl = SEQ_PLAN_CTRL_START;
    // Started through the service before the panel exists, so the looks checked below come from
    // the loaded state and not from a press.
    QCOMPARE(Svc()->ScenePlanCtrled(kWall, start), 0);
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    QCOMPARE(Rows(panel), (QStringList{"Plain", "2 Two", "7 Seven", "10 Ten"}));
    QCOMPARE(panel.CurPlanId(), seven);
    QCOMPARE(Row(panel, seven)->GetIcon(), QStringLiteral(":pic/tree_node/sceneplan_playing_sign.png"));
    QCOMPARE(Row(panel, ten)->GetIcon(), QStringLiteral(":pic/tree_node/sceneplan_stop_sign.png"));
    // Running: pause and stop; stopped: play only.
    QCOMPARE(Row(panel, seven)->GetButtons(),
             (QList<QPair<int, QString>>{{1, ":pic/tree/pause_viewplan.png"}, {2, ":pic/tree/stop_viewplan.png"}}));
    // Play and pause share button id 1 and differ in the picture alone, so a handler has to decide
    // by the plan's state.
    QCOMPARE(Row(panel, two)->GetButtons(), (QList<QPair<int, QString>>{{1, ":pic/tree/start_viewplay.png"}}));
    QCOMPARE(Row(panel, none)->GetBean().lNodeType, 21);
    // Paused: play and stop.
    QVERIFY(panel.PauseScenePlan());
    // There is no Settle() in between: the row has to change its look before PauseScenePlan()
    // returns.
    QCOMPARE(Row(panel, seven)->GetIcon(), QStringLiteral(":pic/tree_node/sceneplan_pause_sign.png"));
    QCOMPARE(Row(panel, seven)->GetButtons(),
             (QList<QPair<int, QString>>{{1, ":pic/tree/start_viewplay.png"}, {2, ":pic/tree/stop_viewplan.png"}}));
}

void tst_WallScenePlanPanel::playPauseResumeStopFromTheRows()
{
    const qint64 a = Plan("A", {m_s1, m_s2});
    const qint64 b = Plan("B", {m_s2});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    // Created after the first load, so the stop signal of the idle wall is not in the list.
    StateSignals states(panel);

    Press(panel, a, 1);
    QCOMPARE(StateOf(a), 0);
    // Starting shows the plan's first scene at once, without waiting for an interval to pass.
    QCOMPARE(CurScene(), m_s1);
    QCOMPARE(panel.CurPlanId(), a);
    QVERIFY(!panel.IsIdle());
    QCOMPARE(states.seen, QStringList{Play(a)});

    // The library steps the wall by the clock.
    m_now = m_now + 30;
    // The clock has moved by exactly one interval of 30 seconds, so one step is due: from scene
    // One to Two.
    QCOMPARE(svc_test::StepScenePlans(), 0);
    QCOMPARE(CurScene(), m_s2);

    Press(panel, a, 1);
    QCOMPARE(StateOf(a), 2);
    Press(panel, a, 1);
    QCOMPARE(StateOf(a), 0);
    // A resume reaches the page as another play signal, and the step to the next scene adds no
    // signal.
    QCOMPARE(states.seen, (QStringList{Play(a), Pause(a), Play(a)}));

    // Stop on a row that is not current does nothing.
    Press(panel, b, 2);
    // A is the current plan, so pressing stop on B's row must leave it running.
    QCOMPARE(StateOf(a), 0);
    // The stop button tells the page once.
    states.seen.clear();
    Press(panel, a, 2);
    QCOMPARE(StateOf(a), 1);
    QCOMPARE(states.seen, QStringList{Stop()});
    QVERIFY(panel.IsIdle());
    // A stopped plan is back to the play button alone.
    QCOMPARE(Row(panel, a)->GetButtons().size(), 1);

    // Now another plan may start; double-click starts it too.
    QModelIndex index = panel.Model()->IndexOf(Row(panel, b));
    emit panel.Tree()->mouse_double_click(index);
    QCOMPARE(StateOf(b), 0);
    QCOMPARE(panel.CurPlanId(), b);
    // B holds scene Two only, so the wall shows it right after the start.
    QCOMPARE(CurScene(), m_s2);
}

void tst_WallScenePlanPanel::otherPlanWhileOneIsCurrent()
{
    const qint64 a = Plan("A", {m_s1});
    const qint64 b = Plan("B", {m_s2});
    Settle();
    test_notices::Notices notices;
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    Press(panel, a, 1);
    // Created after A has started, so an empty list at the end means that the refused presses told
    // the page nothing.
    StateSignals states(panel);
    Press(panel, b, 1);
    QModelIndex index = panel.Model()->IndexOf(Row(panel, b));
    emit panel.Tree()->mouse_double_click(index);
    // One notice for the button and one for the double-click: both ways go through the same
    // refusal.
    QCOMPARE(notices.Texts(),
             (QStringList{"Scene sequence is already started.", "Scene sequence is already started."}));
    QCOMPARE(StateOf(a), 0);
    QCOMPARE(StateOf(b), 1);
    QCOMPARE(panel.CurPlanId(), a);
    QVERIFY(states.seen.isEmpty());
}

void tst_WallScenePlanPanel::pageControls()
{
    const qint64 a = Plan("A", {m_s1, m_s2});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    Press(panel, a, 1);
    StateSignals states(panel);
    QVERIFY(panel.PauseScenePlan());
    QCOMPARE(StateOf(a), 2);
    // Paused: the clock moves on, the wall stays.
    m_now = m_now + 100;
    // 100 seconds cover more than three intervals of 30, so a running plan would have moved to Two
    // by now.
    QCOMPARE(svc_test::StepScenePlans(), 0);
    QCOMPARE(CurScene(), m_s1);
    QVERIFY(panel.ResumeScenePlan());
    QCOMPARE(StateOf(a), 0);
    QVERIFY(panel.StopScenePlan());
    QCOMPARE(StateOf(a), 1);
    // The page's controls send the same signals as the buttons in the rows, each once.
    QCOMPARE(states.seen, (QStringList{Pause(a), Play(a), Stop()}));
    QVERIFY(panel.IsIdle());
}

void tst_WallScenePlanPanel::pageControlsWithoutPlanCallNothing_data()
{
    // Same numbering as the steps in failedControlsChangeNothing_data(): 0 stop, 2 pause, 3
    // resume.
    QTest::addColumn<int>("which");
    QTest::newRow("stop") << 0;
    QTest::newRow("pause") << 2;
    QTest::newRow("resume") << 3;
}

void tst_WallScenePlanPanel::pageControlsWithoutPlanCallNothing()
{
    QFETCH(int, which);
    // The wall does have a plan, but a stopped one, so the controls have nothing to act on.
    const qint64 a = Plan("A", {m_s1});
    Settle();
    test_notices::Notices notices;
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    QVERIFY(panel.IsIdle());
    // A call would take the forced failure and warn.
    svc_test::FailOperation("ScenePlanCtrled", SVC_ERR_SERVER_BUSY, 1);
    bool ok = true;
    if (which == 0)
        ok = panel.StopScenePlan();
    else if (which == 2)
        ok = panel.PauseScenePlan();
    else
        ok = panel.ResumeScenePlan();
    QVERIFY(!ok);
    // Calling a control while idle returns false without bothering the user.
    QCOMPARE(notices.Count(), 0);
    CSeqPlanPlayCtrlInfo start;
    start.lPlanId = a;
    start.nCtrl = SEQ_PLAN_CTRL_START;
    // The failure was set for one call. That this direct call still meets it proves that the
    // panel's control never reached the service.
    QCOMPARE(Svc()->ScenePlanCtrled(kWall, start), int(SVC_ERR_SERVER_BUSY));
}

void tst_WallScenePlanPanel::failedControlsChangeNothing_data()
{
    QTest::addColumn<int>("step");     // the control that fails after a start
    QTest::addColumn<QString>("notice");
    QTest::newRow("start") << 1 << "Failed to start scene sequence.";
    QTest::newRow("pause") << 2 << "Failed to pause scene sequence.";
    QTest::newRow("resume") << 3 << "Failed to resume scene sequence.";
    QTest::newRow("stop") << 0 << "Failed to stop scene sequence.";
}

void tst_WallScenePlanPanel::failedControlsChangeNothing()
{
    QFETCH(int, step);
    QFETCH(QString, notice);
    const qint64 a = Plan("A", {m_s1});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    // Brings the plan into the state in which the step applies: stopped for start, running for
    // pause and stop, paused for resume.
    if (step != 1)
        Press(panel, a, 1);
    if (step == 3)
        QVERIFY(panel.PauseScenePlan());
    const int stateBefore = StateOf(a);
    const qint64 curBefore = panel.CurPlanId();
    const QList<QPair<int, QString>> buttonsBefore = Row(panel, a)->GetButtons();
    test_notices::Notices notices;
    StateSignals states(panel);
    // Set after the preparation above, which uses the same operation and would otherwise take the
    // single failure itself.
    svc_test::FailOperation("ScenePlanCtrled", SVC_ERR_SERVER_BUSY, 1);
    // One press on button 1 covers start, pause and resume, since the state prepared above decides
    // which of them it means.
    if (step == 0)
        QVERIFY(!panel.StopScenePlan());
    else
        Press(panel, a, 1);
    QCOMPARE(notices.Texts(), QStringList{notice});
    QCOMPARE(notices.All().front().lType, 0);
    // After a failure the service, the current plan and the buttons have to be as they were
    // before, and the page hears nothing.
    QCOMPARE(StateOf(a), stateBefore);
    QCOMPARE(panel.CurPlanId(), curBefore);
    QCOMPARE(Row(panel, a)->GetButtons(), buttonsBefore);
    QVERIFY(states.seen.isEmpty());
}

void tst_WallScenePlanPanel::planWithoutScenesAsksFirst_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("yes");
    QTest::newRow("interval, no") << int(PLAN_MODE_INTERVAL) << false;
    QTest::newRow("interval, yes") << int(PLAN_MODE_INTERVAL) << true;
    QTest::newRow("24-hour, no") << int(PLAN_MODE_24H) << false;
    QTest::newRow("24-hour, yes") << int(PLAN_MODE_24H) << true;
}

void tst_WallScenePlanPanel::planWithoutScenesAsksFirst()
{
    QFETCH(int, mode);
    QFETCH(bool, yes);
    CPatrolPlanInfo p;
    p.strPlanName = "Empty";
    p.nPlanMode = mode;
    // The other mode's list does not count.
    if (mode == PLAN_MODE_24H)
        p.intervalInfo.lstResId = {m_s1};
    QCOMPARE(Svc()->ScenePlanAddElement(kWall, p), 0);
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    // Has to be waiting before the press, because the question blocks Press() until it is
    // answered.
    MessageBoxWatcher answer(yes);
    Press(panel, p.lPlanId, 1);
    QCOMPARE(answer.texts, QStringList{"No scenes in the plan. Continue?"});
    // Yes starts the plan although it has no scenes; no leaves it stopped.
    QCOMPARE(StateOf(p.lPlanId), yes ? 0 : 1);
    QCOMPARE(panel.IsIdle(), !yes);
}

void tst_WallScenePlanPanel::noticesFollowTheLibrary()
{
    const qint64 a = Plan("A", {m_s1});
    const qint64 b = Plan("B", {m_s2});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    StateSignals states(panel);
    // Another operator starts, pauses and stops plans of the wall.
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = b;
    ctrl.nCtrl = SEQ_PLAN_CTRL_START;
    QCOMPARE(Svc()->ScenePlanCtrled(kWall, ctrl), 0);
    // The panel took no part in this call, so it learns of the start from the notice.
    Settle();
    QCOMPARE(panel.CurPlanId(), b);
    QCOMPARE(Row(panel, b)->GetIcon(), QStringLiteral(":pic/tree_node/sceneplan_playing_sign.png"));
    // Compares the last signal alone, so it does not matter how many reloads one control causes.
    QCOMPARE(states.seen.last(), Play(b));
    ctrl.nCtrl = SEQ_PLAN_CTRL_PAUSE;
    QCOMPARE(Svc()->ScenePlanCtrled(kWall, ctrl), 0);
    Settle();
    QCOMPARE(states.seen.last(), Pause(b));
    // Starting A stops B in the library.
    ctrl.lPlanId = a;
    ctrl.nCtrl = SEQ_PLAN_CTRL_START;
    // The service accepts this while B is paused. The refusal to start a second plan belongs to
    // the panel, which this call goes around.
    QCOMPARE(Svc()->ScenePlanCtrled(kWall, ctrl), 0);
    Settle();
    QCOMPARE(panel.CurPlanId(), a);
    QCOMPARE(Row(panel, b)->GetIcon(), QStringLiteral(":pic/tree_node/sceneplan_stop_sign.png"));
    QCOMPARE(states.seen.last(), Play(a));
    ctrl.nCtrl = SEQ_PLAN_CTRL_STOP;
    QCOMPARE(Svc()->ScenePlanCtrled(kWall, ctrl), 0);
    Settle();
    QVERIFY(panel.IsIdle());
    QCOMPARE(states.seen.last(), Stop());
    // A notice about another wall reloads this wall's plans as well.
    const int before = states.seen.size();
    Plan("Elsewhere", {}, 0, kOtherWall);
    Settle();
    // A reload reports the state even if it has not changed: the wall was idle before, and the
    // page is told to stop once more.
    QCOMPARE(states.seen.size(), before + 1);
    QCOMPARE(states.seen.last(), Stop());
}

void tst_WallScenePlanPanel::failedLoadLeavesNoCurrentPlan()
{
    const qint64 a = Plan("A", {m_s1});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    Press(panel, a, 1);
    QCOMPARE(panel.CurPlanId(), a);
    // Uses up the notices of the start, so that they cannot reload the list later and add a second
    // stop signal to those counted below.
    Settle();
    test_notices::Notices notices;
    StateSignals states(panel);
    // Given without a count, unlike the single failures elsewhere, so it lasts until
    // ClearFailures().
    svc_test::FailOperation("ScenePlanGetList", SVC_ERR_SERVER_BUSY);
    svc_test::InjectEvent(CEventBean(EVENT_SCENE_PLANS_CHANGED, 0, 0, 0), EVENT_GROUP_SCENE_PLAN);
    Settle();
    QCOMPARE(panel.Model()->rowCount(), 0);
    // -1 is the id for no current plan, so a failed load is treated like an idle wall.
    QCOMPARE(panel.CurPlanId(), qint64(-1));
    QVERIFY(panel.IsIdle());
    QCOMPARE(states.seen, QStringList{Stop()});
    // The reload was not asked for by the user, so its failure raises no notice.
    QCOMPARE(notices.Count(), 0);
    // Nothing is sent for a plan the panel no longer knows.
    QVERIFY(!panel.StopScenePlan());
    // StateOf() reads the same list, so the failure has to be lifted before the service can be
    // asked.
    svc_test::ClearFailures();
    // The plan still runs in the service; the panel has merely lost sight of it.
    QCOMPARE(StateOf(a), 0);
}

void tst_WallScenePlanPanel::oneRuleForTheCurrentPlan()
{
    // Two plans left running and paused by an older store.
    const qint64 a = Plan("A", {m_s1});
    const qint64 b = Plan("B", {m_s2});
    const qint64 c = Plan("C", {m_s2});
    Settle();
    {
        // A connection of its own name, apart from the service's. The block makes sure that q and
        // db are gone before removeDatabase(), which must not be called while they still use the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Written into the database directly because the service would not leave this state:
        // starting one plan stops the other. B becomes paused and C running.
        QVERIFY(q.exec(QStringLiteral("UPDATE seq_plans SET play_state = 2 WHERE id = %1").arg(b)));
        QVERIFY(q.exec(QStringLiteral("UPDATE seq_plans SET play_state = 0 WHERE id = %1").arg(c)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    test_notices::Notices notices;
    ScenePlanPanel panel;
    StateSignals states(panel);
    // The recorder already exists here, since the signal of this first load is what the test is
    // about.
    panel.SetWallId(kWall, 8);
    // The plan the page hears of is the plan the panel treats as current.
    QCOMPARE(panel.CurPlanId(), b);
    // B is taken although it is paused and C is running, and the page is told about B alone.
    QCOMPARE(states.seen, QStringList{Pause(b)});
    // C is stored as running, yet it is refused like any plan that is not the current one.
    Press(panel, c, 1);
    QCOMPARE(notices.Texts(), QStringList{"Scene sequence is already started."});
    // B is current and paused, so the same button resumes it.
    Press(panel, b, 1);
    QCOMPARE(StateOf(b), 0);
    QCOMPARE(states.seen.last(), Play(b));
    Q_UNUSED(a);
}

void tst_WallScenePlanPanel::addStopsAtTheLimit_data()
{
    QTest::addColumn<int>("plans");
    QTest::addColumn<int>("limit");
    // With a limit of 0 even the first plan is refused: 0 does not mean unlimited.
    QTest::newRow("no plans allowed") << 0 << 0;
    QTest::newRow("as many as allowed") << 2 << 2;
}

void tst_WallScenePlanPanel::addStopsAtTheLimit()
{
    QFETCH(int, plans);
    QFETCH(int, limit);
    for (int i = 0; i < plans; ++i)
        Plan(QStringLiteral("P%1").arg(i).toUtf8().constData(), {m_s1});
    Settle();
    test_notices::Notices notices;
    ScenePlanPanel panel;
    panel.SetWallId(kWall, limit);
    // A plan dialog that opened would be closed here and counted.
    int dialogs = 0;
    QTimer closer;
    closer.setInterval(10);
    // An open modal dialog would hold click() until it is closed. The timer goes on firing in the
    // dialog's own event loop and rejects it. The class name is compared as text, so the dialog's
    // header is not needed.
    connect(&closer, &QTimer::timeout, [&dialogs] {
        if (auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (pDlg->inherits("PatrolPlanDlg")) {
                ++dialogs;
                pDlg->reject();
            }
        }
    });
    closer.start();
    panel.findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->click();
    // Reaching the limit is enough: 2 plans with a limit of 2 are refused.
    QCOMPARE(notices.Texts(), QStringList{"No more scene sequence plans allowed."});
    QCOMPARE(dialogs, 0);
    // Below the limit the dialog opens.
    panel.SetWallId(kWall, limit + 1);
    // The limit is now one above the number of plans, 1 for none or 3 for two. click() returns
    // after the timer has closed the dialog, so the count is ready to be read.
    panel.findChild<QPushButton*>(QStringLiteral("ScenebtnAdd"))->click();
    QCOMPARE(dialogs, 1);
}

void tst_WallScenePlanPanel::editAndDeleteRefusals_data()
{
    QTest::addColumn<QString>("button");
    // True both starts the plan, which makes it the current one, and selects its row.
    QTest::addColumn<bool>("selectCurrent");
    QTest::addColumn<QString>("notice");
    QTest::newRow("edit without a row") << "ScenebtnEdit" << false << "Please select one item.";
    QTest::newRow("delete without a row") << "ScenebtnDel" << false << "Please select one item.";
    QTest::newRow("edit the current plan") << "ScenebtnEdit" << true << "Cannot edit a scene sequence that is in use.";
    QTest::newRow("delete the current plan") << "ScenebtnDel" << true
                                             << "Cannot delete a scene sequence that is in use.";
}

void tst_WallScenePlanPanel::editAndDeleteRefusals()
{
    QFETCH(QString, button);
    QFETCH(bool, selectCurrent);
    QFETCH(QString, notice);
    const qint64 a = Plan("A", {m_s1});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    if (selectCurrent) {
        Press(panel, a, 1);
        // Selected after the start and right before the click, with no events processed in
        // between, so that a reload cannot drop the selection.
        panel.Tree()->setCurrentIndex(panel.Model()->IndexOf(Row(panel, a)));
    }
    test_notices::Notices notices;
    MessageBoxWatcher answer(true);
    panel.findChild<QPushButton*>(button)->click();
    QCOMPARE(notices.Texts(), QStringList{notice});
    // The watcher would have said yes; its empty list shows that the refusal comes before the
    // question.
    QVERIFY(answer.texts.isEmpty());
    QCOMPARE(StateOf(a), selectCurrent ? 0 : 1);
}

void tst_WallScenePlanPanel::deleteAsksAndRemoves()
{
    const qint64 a = Plan("A", {m_s1});
    const qint64 b = Plan("B", {m_s1});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    panel.Tree()->setCurrentIndex(panel.Model()->IndexOf(Row(panel, b)));
    {
        MessageBoxWatcher no(false);
        panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QCOMPARE(no.texts, QStringList{"Are you sure you want to delete it?"});
        // After "no" the plan is still listed, in its stopped state, and its row stays selected
        // for the next click.
        QCOMPARE(StateOf(b), 1);
    }
    {
        // The library refuses: its text, and the plan stays.
        test_notices::Notices notices;
        // Fails a single call, so the last click of the test goes through to the service.
        svc_test::FailOperation("ScenePlanDeleteElement", SVC_ERR_NOT_FOUND, 1);
        MessageBoxWatcher yes(true);
        panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QCOMPARE(notices.Texts(), QStringList{"Object not found."});
        QVERIFY(Row(panel, b));
    }
    MessageBoxWatcher yes(true);
    panel.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
    QCOMPARE(StateOf(b), -1);
    // Checked without Settle(): the row has to be gone when the click returns, not when the notice
    // arrives.
    QVERIFY(!Row(panel, b));
    QVERIFY(Row(panel, a));
}

void tst_WallScenePlanPanel::keywordStaysAfterReload()
{
    Plan("Morning", {m_s1});
    Plan("Night", {m_s1});
    Settle();
    ScenePlanPanel panel;
    panel.SetWallId(kWall, 8);
    // Raises the edit's signal by name, which works on a plain QObject without the header of its
    // class.
    QMetaObject::invokeMethod(panel.findChild<QObject*>(QStringLiteral("oSearchEdit")), "input_changed",
                              Q_ARG(QString, QStringLiteral("Night")));
    QCOMPARE(Rows(panel), QStringList{"Night"});
    Plan("Nightfall", {m_s1});
    Settle();
    // Nightfall contains the keyword and joins the visible rows, while Morning has to stay hidden
    // after the reload.
    QCOMPARE(Rows(panel), (QStringList{"Night", "Nightfall"}));
}

QTEST_MAIN(tst_WallScenePlanPanel)
#include "tst_wall_sceneplanpanel.moc"
