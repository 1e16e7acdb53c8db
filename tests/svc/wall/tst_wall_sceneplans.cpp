// Scene sequence plans running on a wall: start, stepping by interval and by
// the times of a 24-hour plan (across midnight), pause, resume, stop, one plan
// per wall, the notices and the refused controls. The library's clock is the
// test's.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/plan_run_util.h"

#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"
#include "svc/wall/wall_testseam.h"

#include <QDateTime>
#include <QtTest>

#include <atomic>

namespace {

const qint64 kWall = 2;
const qint64 kOtherWall = 3;

// Seconds since 1970 of a local date and time.
N_TIME_T LocalAt(int day, const char* time)
{
    return QDateTime(QDate(2026, 1, day), QTime::fromString(QLatin1String(time), QStringLiteral("hh:mm:ss")),
                     Qt::LocalTime)
        .toSecsSinceEpoch();
}

} // namespace

// Time stands still unless a test changes m_now, and At() makes the library step at that time, so
// no test waits for real seconds. The interval plans used here change scene every 30 s. Play state
// 0 is running, 1 stopped and 2 paused; a new plan is stopped.
class tst_WallScenePlans : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheFirstSceneAtOnce();
    void intervalSteps_data();
    void intervalSteps();
    void timetableStepsAcrossMidnight_data();
    void timetableStepsAcrossMidnight();
    void pauseHoldsAndResumeSkipsThePausedTime();
    void stopEndsTheStepping();
    void oneRunningPlanPerWall();
    void refusedControls_data();
    void refusedControls();
    void failureChangesNothing();
    void deletedRunningPlanStopsStepping();
    void planWithoutScenesLeavesTheWall();
    void numbersAndTheShownScene();

private:
    qint64 Scene(const char* name);
    qint64 IntervalPlan(const char* name, const std::list<qint64>& scenes, qint64 wallId = kWall);
    int Ctrl(qint64 planId, int ctrl, qint64 wallId = kWall);
    qint64 CurScene();
    int StateOf(qint64 planId);
    // Moves the clock and lets the library step.
    void At(N_TIME_T t);

    // Atomic, so that the clock can be read from another thread while a test sets it.
    std::atomic<N_TIME_T> m_now{1800000000};
    plan_test::PairNotices m_notices;     // (plan id, wall id) by code
    qint64 m_s1 = 0, m_s2 = 0, m_s3 = 0;
};

void tst_WallScenePlans::init()
{
    m_now = 1800000000;
    // The clock is in place before the service starts, so the start already works with the test's
    // time.
    svc_test::SetClock([this] { return m_now.load(); });
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    m_s1 = Scene("One");
    m_s2 = Scene("Two");
    m_s3 = Scene("Three");
    QVERIFY(m_s1 > 0 && m_s2 > 0 && m_s3 > 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_notices, EVENT_GROUP_SCENE_PLAN), 0);
}

void tst_WallScenePlans::cleanup()
{
    if (m_svc)
        m_svc->DetachServiceEvent(&m_notices, EVENT_GROUP_SCENE_PLAN);
    // Cleared after the receiver is detached, so that no notice is left over for the next test,
    // which uses the same object.
    m_notices.Clear();
    svc_test::ClearFailures();
    LeaveDemoSite();
    // Comes last, since the clock in use reads m_now of this object and the service may ask for
    // the time until LeaveDemoSite() is through.
    svc_test::SetClock(nullptr);
}

// Adds a scene to kWall and returns the id the service wrote into it, or -1 when the add is
// refused. Valid ids are above 0, which init() relies on.
qint64 tst_WallScenePlans::Scene(const char* name)
{
    CVideoWallSceneInfo s;
    s.m_strName = name;
    return m_svc->VideoWallAddScene(kWall, s) == 0 ? s.m_lSceneId : -1;
}

qint64 tst_WallScenePlans::IntervalPlan(const char* name, const std::list<qint64>& scenes, qint64 wallId)
{
    CPatrolPlanInfo p = plan_test::IntervalPlan(name, scenes);
    return m_svc->ScenePlanAddElement(wallId, p) == 0 ? p.lPlanId : -1;
}

int tst_WallScenePlans::Ctrl(qint64 planId, int ctrl, qint64 wallId)
{
    return m_svc->ScenePlanCtrled(wallId, plan_test::PlanCtrl(planId, ctrl));
}

// Asks for kWall whatever wall a test works on. 0 means that the wall has not been given a scene
// yet, -1 that the query failed.
qint64 tst_WallScenePlans::CurScene()
{
    CVideoWallSceneInfo cur;
    return m_svc->VideoWallGetCurSceneInfo(kWall, cur) == 0 ? cur.m_lSceneId : -1;
}

// Looks only at kWall's plans, so a plan of the other wall gives -1 just like one that does not
// exist.
int tst_WallScenePlans::StateOf(qint64 planId)
{
    std::list<CPatrolPlanInfo> plans;
    m_svc->ScenePlanGetList(kWall, plans);
    for (const CPatrolPlanInfo& p : plans) {
        if (p.lPlanId == planId)
            return p.nPlayState;
    }
    return -1;
}

// The clock is set first because the step reads it to find the scene that is due.
void tst_WallScenePlans::At(N_TIME_T t)
{
    m_now = t;
    QCOMPARE(svc_test::StepScenePlans(), 0);
}

void tst_WallScenePlans::startShowsTheFirstSceneAtOnce()
{
    const qint64 plan = IntervalPlan("Rounds", {m_s2, m_s3});
    QVERIFY(plan > 0);
    QCOMPARE(StateOf(plan), 1);
    // Notices from adding the plan may still be on their way. They have to arrive before Clear(),
    // or they would be counted with those of the start.
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();

    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(CurScene(), m_s2);
    QCOMPARE(StateOf(plan), 0);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_notices.Of(EVENT_SCENE_PLANS_CHANGED), (plan_test::Pairs{qMakePair(plan, kWall)}));
    // Kept across a restart, and stepping on.
    m_svc->CleanupService();
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(StateOf(plan), 0);
    At(m_now + 30);
    QCOMPARE(CurScene(), m_s3);
}

// The scene due is the number of whole intervals since the start, counted round the list: 90 / 30
// = 3 is the first scene again. For 30 * 3 * 100 + 65 = 9065 s there are 302 whole intervals, and
// 302 mod 3 = 2 is the third scene. A clock set back to before the start keeps the first.
void tst_WallScenePlans::intervalSteps_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("scene");     // 1..3
    QTest::newRow("just started") << 0 << 1;
    QTest::newRow("before the interval") << 29 << 1;
    QTest::newRow("at the interval") << 30 << 2;
    QTest::newRow("third") << 60 << 3;
    QTest::newRow("round again") << 90 << 1;
    QTest::newRow("many rounds on") << 30 * 3 * 100 + 65 << 3;
    QTest::newRow("clock before the start") << -500 << 1;
}

void tst_WallScenePlans::intervalSteps()
{
    QFETCH(int, after);
    QFETCH(int, scene);
    const qint64 plan = IntervalPlan("Rounds", {m_s1, m_s2, m_s3});
    const N_TIME_T t0 = m_now;
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    // One jump instead of many steps: the scene has to follow from the elapsed time, not from how
    // often the library stepped.
    At(t0 + after);
    const qint64 scenes[] = {m_s1, m_s2, m_s3};
    QCOMPARE(CurScene(), scenes[scene - 1]);
}

// The running entry is the last one that began at or before the time of day. At 00:30 none has
// begun yet that day, the first being 02:00, so the 22:00 entry of the evening before still runs.
// The rows sit on both sides of each change.
void tst_WallScenePlans::timetableStepsAcrossMidnight_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("scene");     // 1..3
    QTest::newRow("evening entry") << 15 << "22:00:00" << 1;
    QTest::newRow("before midnight") << 15 << "23:59:59" << 1;
    QTest::newRow("after midnight") << 16 << "00:30:00" << 1;
    QTest::newRow("night entry") << 16 << "02:00:00" << 2;
    QTest::newRow("last second of the night") << 16 << "07:59:59" << 2;
    QTest::newRow("morning entry") << 16 << "08:00:00" << 3;
    QTest::newRow("afternoon") << 16 << "21:59:59" << 3;
    QTest::newRow("evening again") << 16 << "22:00:01" << 1;
}

void tst_WallScenePlans::timetableStepsAcrossMidnight()
{
    QFETCH(int, day);
    QFETCH(QString, time);
    QFETCH(int, scene);
    CPatrolPlanInfo p;
    p.strPlanName = "Day and night";
    p.nPlanMode = PLAN_MODE_24H;
    // Not in order of time: the first entry of the list is the latest of the day, so the place in
    // the list must not decide which one runs.
    const std::pair<qint64, const char*> entries[] = {{m_s1, "22:00:00"}, {m_s2, "02:00:00"}, {m_s3, "08:00:00"}};
    for (const auto& e : entries) {
        CPatrolTimeTableInfo entry;
        entry.lResId = e.first;
        entry.strStartTime = e.second;
        p.timeTableInfo.lstTimeTable.push_back(entry);
    }
    QCOMPARE(m_svc->ScenePlanAddElement(kWall, p), 0);
    // Started in the afternoon: the morning entry runs.
    m_now = LocalAt(15, "15:00:00");
    QCOMPARE(Ctrl(p.lPlanId, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(CurScene(), m_s3);
    At(LocalAt(day, time.toLatin1().constData()));
    const qint64 scenes[] = {m_s1, m_s2, m_s3};
    QCOMPARE(CurScene(), scenes[scene - 1]);
}

void tst_WallScenePlans::pauseHoldsAndResumeSkipsThePausedTime()
{
    const qint64 plan = IntervalPlan("Rounds", {m_s1, m_s2, m_s3});
    const N_TIME_T t0 = m_now;
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    At(t0 + 40);
    QCOMPARE(CurScene(), m_s2);
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_PAUSE), 0);
    QCOMPARE(StateOf(plan), 2);
    At(t0 + 1000);
    QCOMPARE(CurScene(), m_s2);
    // Paused again: nothing changes.
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_PAUSE), 0);
    // The repeated pause comes 960 s after the first. Had it moved the moment of the pause, the
    // resume would count 1000 s as passed instead of 40.
    QCOMPARE(StateOf(plan), 2);
    // 40 s had passed before the pause: 20 s more reach the third scene.
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_RESUME), 0);
    QCOMPARE(StateOf(plan), 0);
    // 40 + 19 = 59 s is still within the second interval and 40 + 20 = 60 s begins the third; the
    // 960 s of the pause are left out.
    At(t0 + 1000 + 19);
    QCOMPARE(CurScene(), m_s2);
    At(t0 + 1000 + 20);
    QCOMPARE(CurScene(), m_s3);
}

void tst_WallScenePlans::stopEndsTheStepping()
{
    const qint64 plan = IntervalPlan("Rounds", {m_s1, m_s2});
    const N_TIME_T t0 = m_now;
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_STOP), 0);
    QCOMPARE(StateOf(plan), 1);
    At(t0 + 30);
    QCOMPARE(CurScene(), m_s1);
    // Stopping a stopped plan: no change and no notice.
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_STOP), 0);
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(m_notices.Of(EVENT_SCENE_PLANS_CHANGED).isEmpty());
    // Started again: from its first scene.
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    // Started again at t0 + 30, the plan is 15 s old here and shows its first scene. Counted from
    // the first start it would be 45 s old and show m_s2.
    At(t0 + 45);
    QCOMPARE(CurScene(), m_s1);
}

void tst_WallScenePlans::oneRunningPlanPerWall()
{
    const qint64 a = IntervalPlan("A", {m_s1, m_s2});
    const qint64 b = IntervalPlan("B", {m_s3});
    const qint64 other = IntervalPlan("Other wall", {m_s1}, kOtherWall);
    QVERIFY(a > 0 && b > 0 && other > 0);
    QCOMPARE(Ctrl(a, SEQ_PLAN_CTRL_START), 0);
    // A paused plan still holds the wall, so starting b has to stop a and not just begin beside
    // it.
    QCOMPARE(Ctrl(a, SEQ_PLAN_CTRL_PAUSE), 0);
    QCOMPARE(Ctrl(other, SEQ_PLAN_CTRL_START, kOtherWall), 0);
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();
    QCOMPARE(Ctrl(b, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(StateOf(a), 1);
    QCOMPARE(StateOf(b), 0);
    QCOMPARE(CurScene(), m_s3);
    QVERIFY(svc_test::WaitForEvents());
    // One notice for the plan that was put aside and one for the plan that started, in that order.
    QCOMPARE(m_notices.Of(EVENT_SCENE_PLANS_CHANGED),
             (plan_test::Pairs{qMakePair(a, kWall), qMakePair(b, kWall)}));
    // The other wall's plan runs on.
    std::list<CPatrolPlanInfo> plans;
    QCOMPARE(m_svc->ScenePlanGetList(kOtherWall, plans), 0);
    QCOMPARE(plans.front().nPlayState, 0);
}

// Pause and resume need a plan that was started, whereas stopping a stopped plan is accepted, as
// stopEndsTheStepping() shows. A stop is therefore refused here only for a plan that does not
// exist.
void tst_WallScenePlans::refusedControls_data()
{
    QTest::addColumn<QString>("which");   // the plan: "mine", "other wall's", "none"
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<int>("ctrl");
    QTest::addColumn<int>("rc");
    QTest::newRow("unknown control") << "mine" << kWall << 4 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative control") << "mine" << kWall << -1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("pause a stopped plan") << "mine" << kWall << int(SEQ_PLAN_CTRL_PAUSE) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("resume a stopped plan") << "mine" << kWall << int(SEQ_PLAN_CTRL_RESUME) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no plan") << "none" << kWall << int(SEQ_PLAN_CTRL_STOP) << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("another wall's plan") << "other wall's" << kWall << int(SEQ_PLAN_CTRL_START)
                                         << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("unknown wall") << "mine" << qint64(987654) << int(SEQ_PLAN_CTRL_START) << int(SVC_ERR_NOT_FOUND);
}

void tst_WallScenePlans::refusedControls()
{
    QFETCH(QString, which);
    QFETCH(qint64, wall);
    QFETCH(int, ctrl);
    QFETCH(int, rc);
    const qint64 mine = IntervalPlan("Mine", {m_s1});
    const qint64 others = IntervalPlan("Theirs", {m_s1}, kOtherWall);
    const qint64 plan = which == "mine" ? mine : which == "none" ? -1 : others;
    QVERIFY(svc_test::WaitForEvents());
    m_notices.Clear();
    QCOMPARE(Ctrl(plan, ctrl, wall), rc);
    QCOMPARE(StateOf(mine), 1);
    QCOMPARE(CurScene(), qint64(0));
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(m_notices.Of(EVENT_SCENE_PLANS_CHANGED).isEmpty());
}

void tst_WallScenePlans::failureChangesNothing()
{
    const qint64 plan = IntervalPlan("Rounds", {m_s1});
    // Armed for one call, so the same start goes through the second time and shows that the failed
    // one left nothing in its way.
    svc_test::FailOperation("ScenePlanCtrled", SVC_ERR_SERVER_BUSY, 1);
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), int(SVC_ERR_SERVER_BUSY));
    QCOMPARE(StateOf(plan), 1);
    QCOMPARE(CurScene(), qint64(0));
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(CurScene(), m_s1);
}

void tst_WallScenePlans::deletedRunningPlanStopsStepping()
{
    const qint64 plan = IntervalPlan("Rounds", {m_s1, m_s2});
    const N_TIME_T t0 = m_now;
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(m_svc->ScenePlanDeleteElement(kWall, plan), 0);
    At(t0 + 30);
    QCOMPARE(CurScene(), m_s1);
}

void tst_WallScenePlans::planWithoutScenesLeavesTheWall()
{
    const qint64 plan = IntervalPlan("Empty", {});
    const qint64 gone = IntervalPlan("Gone scene", {m_s1, 987654});
    QCOMPARE(m_svc->VideoWallEnableScene(kWall, m_s3), 0);
    const N_TIME_T t0 = m_now;
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(StateOf(plan), 0);
    At(t0 + 300);
    QCOMPARE(CurScene(), m_s3);
    // A scene that is gone is passed over: the wall keeps the one before.
    QCOMPARE(Ctrl(gone, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(CurScene(), m_s1);
    // The missing scene is due now and is passed over; 30 s later it is the turn of m_s1 again, so
    // the wall shows that scene throughout.
    At(m_now + 30);
    QCOMPARE(CurScene(), m_s1);
    At(m_now + 30);
    QCOMPARE(CurScene(), m_s1);
}

// Scenes and plans keep a number (0 none, never negative); the scene list
// marks the scene the wall shows.
void tst_WallScenePlans::numbersAndTheShownScene()
{
    CVideoWallSceneInfo numbered;
    numbered.m_strName = "Numbered";
    numbered.m_nNum = 7;
    QCOMPARE(m_svc->VideoWallAddScene(kWall, numbered), 0);
    CVideoWallSceneInfo negative;
    negative.m_strName = "Negative";
    negative.m_nNum = -1;
    QCOMPARE(m_svc->VideoWallAddScene(kWall, negative), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->VideoWallEnableScene(kWall, m_s2), 0);
    std::list<CVideoWallSceneInfo> scenes;
    QCOMPARE(m_svc->VideoWallGetSceneList(kWall, scenes), 0);
    QStringList seen;
    for (const CVideoWallSceneInfo& s : scenes)
        seen << QStringLiteral("%1 %2 %3").arg(QString::fromStdString(s.m_strName)).arg(s.m_nNum).arg(s.m_nActive);
    // Each text is name, number and shown mark. The refused scene is not in the list, and only
    // m_s2, put up just before, has the mark.
    QCOMPARE(seen, (QStringList{"One 0 0", "Two 0 1", "Three 0 0", "Numbered 7 0"}));

    CPatrolPlanInfo p;
    p.strPlanName = "Seven";
    p.nPlanNo = 7;
    QCOMPARE(m_svc->ScenePlanAddElement(kWall, p), 0);
    // The add call filled in p.lPlanId, so the same object can be used to modify the plan.
    p.nPlanNo = 8;
    QCOMPARE(m_svc->ScenePlanModifyElement(kWall, p), 0);
    p.nPlanNo = -1;
    QCOMPARE(m_svc->ScenePlanModifyElement(kWall, p), int(SVC_ERR_INVALID_PARAM));
    std::list<CPatrolPlanInfo> plans;
    QCOMPARE(m_svc->ScenePlanGetList(kWall, plans), 0);
    // Still 8: the refused -1 has not replaced it.
    QCOMPARE(plans.front().nPlanNo, 8);
}

QTEST_MAIN(tst_WallScenePlans)
#include "tst_wall_sceneplans.moc"
