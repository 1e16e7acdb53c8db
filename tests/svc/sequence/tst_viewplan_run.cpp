// View sequence plans running on live pages: start shows the first view at
// once, interval stepping, pause and resume, one plan per page, plans on two
// pages, refused controls, and a deleted plan that stops. The library's clock
// is the test's.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/plan_run_util.h"

#include "svc/resultcode.h"
#include "svc/sequence/sequence_testseam.h"

#include <QtTest>

#include <atomic>

namespace {

const int kPage = 0;
const int kOtherPage = 2;

using plan_test::Pairs;

} // namespace

// The tests move time by hand: At() sets the clock that the library reads and then makes it step
// its view plans. Ctrl() starts, pauses, resumes or stops a plan on a page, and the recorders show
// which views were switched to. No test waits for real seconds to pass.
class tst_ViewPlanRun : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheFirstViewAtOnce();
    void intervalSteps_data();
    void intervalSteps();
    void pauseHoldsAndResumeSkipsThePausedTime();
    void onePlanPerPageAndPagesApart();
    void refusedControls_data();
    void refusedControls();
    void deletedRunningPlanStops();

private:
    qint64 Plan(const char* name, const std::list<qint64>& views);
    int Ctrl(qint64 planId, int ctrl, int page = kPage);
    void At(N_TIME_T t);

    // Atomic so that the library may read the clock from another thread while the test sets it.
    std::atomic<N_TIME_T> m_now{1800000000};
    // Notices 113 (view, page) and 111 (plan, page) as they arrive.
    plan_test::PairNotices m_live{EVENT_VIEW_PLAN_SWITCH};
    plan_test::PairNotices m_plans{EVENT_VIEW_PLAN_SWITCH};
};

void tst_ViewPlanRun::init()
{
    m_now = 1800000000;
    // Set before the service starts, so that its first look at the time already gives the test's
    // clock. The value is put back above because the tests share one object and each moves it on.
    svc_test::SetClock([this] { return m_now.load(); });
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(m_svc->AttachServiceEvent(&m_live, EVENT_GROUP_LIVE), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_plans, EVENT_GROUP_VIEW_PLAN), 0);
}

void tst_ViewPlanRun::cleanup()
{
    if (m_svc) {
        m_svc->DetachServiceEvent(&m_live, EVENT_GROUP_LIVE);
        m_svc->DetachServiceEvent(&m_plans, EVENT_GROUP_VIEW_PLAN);
    }
    m_live.Clear();
    m_plans.Clear();
    LeaveDemoSite();
    // The clock is taken back after the site is left, so that the service keeps one time base
    // until it is gone. The lambda holds this object's address and must not stay behind.
    svc_test::SetClock(nullptr);
}

// Answers the new plan's id, or -1 when the add is refused. The timings in the tests below rest on
// IntervalPlan giving each view 30 seconds.
qint64 tst_ViewPlanRun::Plan(const char* name, const std::list<qint64>& views)
{
    CPatrolPlanInfo p = plan_test::IntervalPlan(name, views);
    return m_svc->ViewPlanAddElement(p) == 0 ? p.lPlanId : -1;
}

int tst_ViewPlanRun::Ctrl(qint64 planId, int ctrl, int page)
{
    return m_svc->ViewPlanCtrled(page, plan_test::PlanCtrl(planId, ctrl));
}

// The clock must be set before the step, as the step looks at the time to decide what is due. A
// failed check here leaves this helper alone; the calling test runs on but is marked as failed.
void tst_ViewPlanRun::At(N_TIME_T t)
{
    m_now = t;
    QCOMPARE(svc_test::StepViewPlans(), 0);
}

void tst_ViewPlanRun::startShowsTheFirstViewAtOnce()
{
    const qint64 plan = Plan("Rounds", {11, 12});
    QVERIFY(plan > 0);
    // The answers used in these tests are 0 for running, 1 for not running on that page and 2 for
    // paused.
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 1);
    QVERIFY(svc_test::WaitForEvents());
    // Drops the notice of adding the plan, so that the one expected below can come from the start
    // alone.
    m_plans.Clear();

    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kOtherPage, plan), 1);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH), (Pairs{qMakePair(qint64(11), qint64(kPage))}));
    // A start is told twice: the view shown goes to the live group and the plan's new state to the
    // view plan group, each with the page.
    QCOMPARE(m_plans.Of(EVENT_VIEW_PLANS_CHANGED), (Pairs{qMakePair(plan, qint64(kPage))}));
    // A step with nothing due says nothing again.
    At(m_now + 10);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH).size(), 1);
}

void tst_ViewPlanRun::intervalSteps_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<qint64>("view");
    // With three views of 30 seconds, view 11 lasts up to second 29, 12 begins at 30 and 13 at 60.
    // At 90 the round starts again, so second 95 shows 11.
    QTest::newRow("first interval") << 29 << qint64(11);
    QTest::newRow("second") << 30 << qint64(12);
    QTest::newRow("third") << 60 << qint64(13);
    QTest::newRow("round again") << 95 << qint64(11);
}

void tst_ViewPlanRun::intervalSteps()
{
    QFETCH(int, after);
    QFETCH(qint64, view);
    const qint64 plan = Plan("Rounds", {11, 12, 13});
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    // Time jumps there in a single step, over several intervals in the later rows. For that reason
    // the last switch is compared and not the number of switches.
    At(m_now + after);
    QVERIFY(svc_test::WaitForEvents());
    const Pairs seen = m_live.Of(EVENT_VIEW_PLAN_SWITCH);
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last(), qMakePair(view, qint64(kPage)));
}

void tst_ViewPlanRun::pauseHoldsAndResumeSkipsThePausedTime()
{
    const qint64 plan = Plan("Rounds", {11, 12});
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    At(m_now + 10);
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_PAUSE), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 2);
    // The clock is now 110 seconds past the start, enough for three changes of view, but the
    // paused plan stays at the one switch made by its start.
    At(m_now + 100);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH).size(), 1);
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_RESUME), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 0);
    // 10 s ran before the pause: the second view is due 20 s after the resume.
    At(m_now + 19);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH).size(), 1);
    // Second 130 on the clock, of which the plan has run 10 + 20 = 30, so the second view is due
    // exactly now.
    At(m_now + 1);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH).last(), qMakePair(qint64(12), qint64(kPage)));
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_STOP), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 1);
}

void tst_ViewPlanRun::onePlanPerPageAndPagesApart()
{
    const qint64 a = Plan("A", {11});
    const qint64 b = Plan("B", {12});
    QCOMPARE(Ctrl(a, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(Ctrl(a, SEQ_PLAN_CTRL_START, kOtherPage), 0);
    // Starting B on a page where A runs takes the page over: A then counts as not running there
    // but goes on undisturbed on the other page.
    QCOMPARE(Ctrl(b, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, a), 1);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, b), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kOtherPage, a), 0);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH),
             (Pairs{qMakePair(qint64(11), qint64(kPage)), qMakePair(qint64(11), qint64(kOtherPage)),
                    qMakePair(qint64(12), qint64(kPage))}));
    // Stopping a plan that does not run on the page changes nothing there.
    QCOMPARE(Ctrl(a, SEQ_PLAN_CTRL_STOP), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, b), 0);
}

void tst_ViewPlanRun::refusedControls_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("ctrl");
    QTest::addColumn<int>("expected");
    QTest::newRow("unknown plan") << false << int(SEQ_PLAN_CTRL_START) << int(SVC_ERR_NOT_FOUND);
    // 7 is not a control code. The plan exists in this row, so the refusal is about the code and
    // not about the plan.
    QTest::newRow("bad code") << true << 7 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("pause a stopped plan") << true << int(SEQ_PLAN_CTRL_PAUSE) << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("resume a stopped plan") << true << int(SEQ_PLAN_CTRL_RESUME) << int(SVC_ERR_INVALID_PARAM);
    // Stopping is accepted when there is nothing to stop, while pause and resume need a plan that
    // is running or paused on the page.
    QTest::newRow("stop a stopped plan") << true << int(SEQ_PLAN_CTRL_STOP) << int(SVC_OK);
}

void tst_ViewPlanRun::refusedControls()
{
    QFETCH(bool, known);
    QFETCH(int, ctrl);
    QFETCH(int, expected);
    const qint64 plan = known ? Plan("Rounds", {11}) : 9999;
    QCOMPARE(Ctrl(plan, ctrl), expected);
    // Holds for the unknown id 9999 too: a plan that does not exist is answered as not running.
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 1);
}

void tst_ViewPlanRun::deletedRunningPlanStops()
{
    const qint64 plan = Plan("Rounds", {11, 12});
    QCOMPARE(Ctrl(plan, SEQ_PLAN_CTRL_START), 0);
    QCOMPARE(m_svc->ViewPlanDeleteElement(plan), 0);
    QCOMPARE(m_svc->ViewPlanGetRunningPlan(kPage, plan), 1);
    // The second view would be due at 30 seconds. The single switch counted below is the one from
    // the start.
    At(m_now + 30);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_live.Of(EVENT_VIEW_PLAN_SWITCH).size(), 1);
}

QTEST_GUILESS_MAIN(tst_ViewPlanRun)
#include "tst_viewplan_run.moc"
