// Recording schedules in the service: plans of cameras, templates, the
// copy to other cameras, and recordings that follow the schedule.
#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/recplan/plan_rules.h"
#include "svc/recplan/recplancopy.h"
#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"
#include "svc/download/beans_download.h"

#include <QDate>
#include <QDateTime>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// The same channel number, 101, on three different devices, so that plans and copies have separate
// cameras to work on.
const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);
const CHN_ID kChnC = MakeChnId(3, 101);

// Blanks all sections of the work-day plan and then fills section 0 of the given day. Equal start
// and end times of 00:00:00 mark a section as unused, which is why a blanked plan still passes the
// service's check. The day is used as an index without a check; the tests count Wednesday as 3 and
// Thursday as 4.
CPlanBean onePeriod(int day, const char* start, const char* end)
{
    CPlanBean plan = PlanRules::WorkDay();
    for (CDayPlanBean& d : plan.arrDayPlan) {
        for (CTimeSectBean& t : d.arrTimeSect)
            t.strStartTime = t.strEndTime = "00:00:00";
    }
    plan.arrDayPlan[day].arrTimeSect[0].strStartTime = start;
    plan.arrDayPlan[day].arrTimeSect[0].strEndTime = end;
    return plan;
}

// An enabled camera plan of one period on one day.
CLocalRecordPlanBean enabledPlan(int day, const char* start, const char* end)
{
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.oPlan = onePeriod(day, start, end);
    return plan;
}

// Seconds of the device's recordings of the channel's day (from dayStart)
// that lie in from..to; -1 when the search fails.
qint64 DeviceSecondsIn(CServiceManager* pSvc, CHN_ID chn, N_TIME_T dayStart, N_TIME_T from, N_TIME_T to)
{
    std::list<CRecordBean> lst;
    // The whole day is searched whatever from and to are, and the clipping is done below. The
    // range is inclusive, so the last second of a day is dayStart + 86399.
    if (pSvc->AvSearchRecord(chn, tagRecordSrc(RECSRC_DEVICE), tagRecordType(RECTYPE_ALL), dayStart, dayStart + 86399,
                             lst) != 0)
        return -1;
    qint64 total = 0;
    for (const CRecordBean& r : lst) {
        // Clips the recording to from..to, both ends included: a recording of 100..199 within
        // 150..160 gives 160 - 150 + 1 = 11 seconds. One that lies outside gets b > e and adds
        // nothing. Recordings that overlap each other would be counted twice.
        const qint64 b = std::max<qint64>(r.nStartTime, from), e = std::min<qint64>(r.nEndTime, to);
        if (b <= e)
            total += e - b + 1;
    }
    return total;
}

// The copy notices in the order they came (kind 2 and 3 of group 14 code 74).
class CopyWatcher : public IObserver<CEventBean>
{
public:
    struct Notice
    {
        int kind = 0;
        qint64 taskId = 0;
        std::list<qint64> targets;      // kind 2
        CNewSubRecplanBean done;        // kind 3
    };
    // Keeps the progress events whose lParam3 is 2 (a copy was accepted) or 3 (one camera is done)
    // and drops the rest. lParam2 carries a pointer whose type depends on that kind, so the kind
    // must be tested before the cast. The payload is copied into the notice, which therefore stays
    // valid whatever becomes of the event after Update returns.
    void Update(CEventBean* e) override
    {
        if (e->nType != EVENT_TASK_PROGRESS || (e->lParam3 != 2 && e->lParam3 != 3))
            return;
        Notice n;
        n.kind = static_cast<int>(e->lParam3);
        n.taskId = e->lParam1;
        if (n.kind == 2)
            n.targets = *reinterpret_cast<const std::list<qint64>*>(e->lParam2);
        else
            n.done = *reinterpret_cast<const CNewSubRecplanBean*>(e->lParam2);
        std::lock_guard<std::mutex> lock(mutex);
        notices.push_back(n);
    }
    // Hands out a copy taken under the lock, so a test can walk through it while further events
    // arrive.
    std::vector<Notice> Notices()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return notices;
    }
    // Counts finished cameras, not finished tasks: a copy to two cameras adds 2. The tests poll
    // this number to learn when the background work is over.
    int DoneCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(std::count_if(notices.begin(), notices.end(), [](const Notice& n) { return n.kind == 3; }));
    }
    // Guards notices, which is filled from event delivery while the test polls it; Update, Notices
    // and DoneCount all take it.
    std::mutex mutex;
    std::vector<Notice> notices;
};

} // namespace

// Tests the schedule calls of the service against the fixture's demo site. QtTest runs init before
// and cleanup after each test function and each data row, so a row starts with a newly started
// service and may change plans, templates and clock freely. The copy tests have a common course:
// attach a CopyWatcher, optionally hold the copy tasks, call CopyRecplan, wait for the notices,
// detach, then read the plans back from the cameras.
class tst_RecPlan : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkRefusesMalformed_data();
    void checkRefusesMalformed();
    void planRoundTrip();
    void defaultPlanIsAllDay();
    void channelsWithoutScheduleRefused();
    void templates();
    void templateNames_data();
    void templateNames();
    void copyRunsInBackground();
    void copyReportsEveryCamera_data();
    void copyReportsEveryCamera();
    void copyRefusesBadRequests_data();
    void copyRefusesBadRequests();
    void copyEndsWithItsSession();
    void copyEndsWhenServiceStops();
    void recordingsFollowSchedule();
    void scheduleRecordsFromWhenItIsSet();
    void failedSaveKeepsPlanAndItsStart();

private:
    // Passes the service's result code through, 0 for success. Both sessions of
    // copyEndsWithItsSession are opened with it, so they differ in nothing but being two sessions.
    int login(const std::string& user, const std::string& pwd)
    {
        return m_svc->SessionLogin("127.0.0.1", 9000, user, pwd, LOGIN_FORM_SERVER, std::string());
    }
};

// The demo site has to be in place before the service starts on it. A check that fails here keeps
// the test function from running.
void tst_RecPlan::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    CRecPlanCopyTasks::SetStepDelay(0);
}

// Runs after a failed test as well, so it undoes whatever one may have left behind. Hold and step
// delay are static and would carry over into the next test. The hold is released before the
// service is stopped, and the demo site is left last, when the service no longer works on it.
void tst_RecPlan::cleanup()
{
    CRecPlanCopyTasks::Hold(false);
    CRecPlanCopyTasks::SetStepDelay(-1);
    m_svc->SessionLogout();
    m_svc->CleanupService();
    svc_test::SetClock(nullptr);
    LeaveDemoSite();
}

void tst_RecPlan::checkRefusesMalformed_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("start2");
    QTest::addColumn<QString>("end2");
    QTest::addColumn<int>("rc");
    // 24:00:00 is a valid end and stands for the end of the day; the second section, 00:00:00 to
    // 00:00:00, counts as unused.
    QTest::newRow("whole day") << "00:00:00" << "24:00:00" << "00:00:00" << "00:00:00" << 0;
    QTest::newRow("two apart") << "08:00:00" << "12:00:00" << "12:01:00" << "18:00:00" << 0;
    // A section that starts at the very time the one before it ends is refused like an overlap.
    // The row above leaves a minute between the two and passes.
    QTest::newRow("touching") << "08:00:00" << "12:00:00" << "12:00:00" << "18:00:00" << 2;
    QTest::newRow("overlap") << "08:00:00" << "13:00:00" << "12:00:00" << "18:00:00" << 2;
    QTest::newRow("backwards") << "12:00:00" << "08:00:00" << "00:00:00" << "00:00:00" << 2;
    QTest::newRow("past the day") << "08:00:00" << "25:00:00" << "00:00:00" << "00:00:00" << 2;
    QTest::newRow("garbage") << "8 o'clock" << "12:00:00" << "00:00:00" << "00:00:00" << 2;
}

void tst_RecPlan::checkRefusesMalformed()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, start2);
    QFETCH(QString, end2);
    QFETCH(int, rc);
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    // Both sections go into the same day, index 3, as the overlap rule concerns the sections of
    // one day.
    plan.oPlan = onePeriod(3, start.toLatin1().constData(), end.toLatin1().constData());
    plan.oPlan.arrDayPlan[3].arrTimeSect[1].strStartTime = start2.toStdString();
    plan.oPlan.arrDayPlan[3].arrTimeSect[1].strEndTime = end2.toStdString();
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnA, plan), rc);
}

void tst_RecPlan::planRoundTrip()
{
    CLocalRecordPlanBean before;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnA, before), 0);
    // A camera starts with its schedule off. The copy tests rely on this too, when they take
    // nEnable 0 as the sign that nothing was configured.
    QCOMPARE(before.nEnable, 0);
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.nSupportHoliday = 1;
    plan.oPlan = onePeriod(1, "08:00:00", "09:30:00");
    CExPlanBean ex;
    // A holiday entry carries its own sections for one date, next to the weekly plan. It is part
    // of oPlan, so the comparison after the round trip covers it.
    ex.strDate = "2025-12-25";
    ex.arrTimeSect[0].strStartTime = "10:00:00";
    ex.arrTimeSect[0].strEndTime = "11:00:00";
    plan.oPlan.lstExPlan.push_back(ex);
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnA, plan), 0);
    CLocalRecordPlanBean after;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnA, after), 0);
    QCOMPARE(after.nEnable, 1);
    QVERIFY(!(after.oPlan != plan.oPlan));
    // Two holiday dates alike are refused, nothing stored.
    plan.oPlan.lstExPlan.push_back(ex);
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnA, plan), 2);
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnA, after), 0);
    // The refused plan held the date twice; one entry here shows that the plan saved before is
    // still the stored one.
    QCOMPARE(after.oPlan.lstExPlan.size(), size_t(1));
}

void tst_RecPlan::defaultPlanIsAllDay()
{
    CLocalRecordPlanBean plan;
    QCOMPARE(m_svc->CameraGetDefaultLocalRecordPlan(kChnA, plan), 0);
    // The default comes enabled, unlike the stored plan of an untouched camera, which
    // planRoundTrip finds switched off.
    QCOMPARE(plan.nEnable, 1);
    for (const CDayPlanBean& day : plan.oPlan.arrDayPlan) {
        QCOMPARE(day.arrTimeSect[0].strStartTime, std::string("00:00:00"));
        QCOMPARE(day.arrTimeSect[0].strEndTime, std::string("24:00:00"));
    }
}

void tst_RecPlan::channelsWithoutScheduleRefused()
{
    CLocalRecordPlanBean plan;
    // A device id is no camera; an unknown channel neither.
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(1, plan), int(SVC_ERR_NO_CAMERA));
    // An id built in the proper way, but for a device the demo site does not have.
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(MakeChnId(999, 1), plan), int(SVC_ERR_NO_CAMERA));
    std::list<CChannelBean> lstChn;
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0x1000, lstChn), 0);
    QVERIFY(!lstChn.empty());
}

void tst_RecPlan::templates()
{
    std::list<qint64> ids;
    QCOMPARE(m_svc->TempQueryElement(ids), 0);
    QVERIFY(ids.size() >= 3);
    QCOMPARE(ids.front(), qint64(1));
    CPlanTemplateBean workDay;
    QCOMPARE(m_svc->TempGetElement(2, workDay), 0);
    // Day 1 has working hours from 08:00:00, while the first section of day 6 is unused and so
    // ends at 00:00:00.
    QCOMPARE(workDay.oPlan.arrDayPlan[1].arrTimeSect[0].strStartTime, std::string("08:00:00"));
    QCOMPARE(workDay.oPlan.arrDayPlan[6].arrTimeSect[0].strEndTime, std::string("00:00:00"));
    // The built-in ones are read-only.
    workDay.strTemplateName = "Mine";
    QCOMPARE(m_svc->TempModifyElement(workDay), int(SVC_ERR_NOT_SUPPORTED));
    CPlanTemplateBean tpl;
    // Template 3 can be changed, unlike template 2 above. It is read first so that the save
    // carries its id and all fields the test does not touch.
    QCOMPARE(m_svc->TempGetElement(3, tpl), 0);
    tpl.strTemplateName = "Nights";
    tpl.oPlan = onePeriod(5, "20:00:00", "24:00:00");
    QCOMPARE(m_svc->TempModifyElement(tpl), 0);
    CPlanTemplateBean back;
    QCOMPARE(m_svc->TempGetElement(3, back), 0);
    QVERIFY(!(back != tpl));
    // An id without a template answers an error of its own, not an empty template.
    QCOMPARE(m_svc->TempGetElement(42, back), int(SVC_ERR_NOT_FOUND));
}

void tst_RecPlan::templateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rc");
    QTest::newRow("empty") << QString() << 2;
    QTest::newRow("blanks") << QStringLiteral("   ") << 2;
    // This row and the next pin the limit from both sides: 65 characters are refused, 64 are
    // accepted.
    QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << 2;
    QTest::newRow("64 characters") << QString(64, QLatin1Char('x')) << 0;
    QTest::newRow("another's") << QStringLiteral("Taken") << int(SVC_ERR_NAME_EXISTS);
}

void tst_RecPlan::templateNames()
{
    QFETCH(QString, name);
    QFETCH(int, rc);
    CPlanTemplateBean other;
    // Template 4 takes the name first, so that the row "another's" collides with it. In the other
    // rows this save makes no difference to the result.
    QCOMPARE(m_svc->TempGetElement(4, other), 0);
    other.strTemplateName = "Taken";
    QCOMPARE(m_svc->TempModifyElement(other), 0);
    CPlanTemplateBean tpl;
    QCOMPARE(m_svc->TempGetElement(3, tpl), 0);
    tpl.strTemplateName = name.toStdString();
    QCOMPARE(m_svc->TempModifyElement(tpl), rc);
    CPlanTemplateBean back;
    QCOMPARE(m_svc->TempGetElement(3, back), 0);
    // After a refusal the template must still be without a name, as it was before the call; an
    // accepted name comes back unchanged.
    QCOMPARE(back.strTemplateName, rc == 0 ? tpl.strTemplateName : std::string());
}

void tst_RecPlan::copyRunsInBackground()
{
    CopyWatcher watcher;
    QCOMPARE(m_svc->AttachServiceEvent(&watcher, EVENT_GROUP_TASK), 0);
    CLocalRecordPlanBean plan = enabledPlan(2, "06:00:00", "07:00:00");
    // The order matters: cameras are configured and reported in the order of this list.
    std::list<qint64> targets{kChnB, kChnC};
    // Held: nothing is configured yet when the call has answered.
    CRecPlanCopyTasks::Hold(true);
    int taskId = 0;
    QCOMPARE(m_svc->CopyRecplan(targets, plan, 0, &taskId), 0);
    QVERIFY(taskId > 0);
    // Lets the pending events arrive, so that the count of exactly one notice below means
    // something.
    QVERIFY(svc_test::WaitForEvents());
    CLocalRecordPlanBean back;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnB, back), 0);
    QCOMPARE(back.nEnable, 0);
    std::vector<CopyWatcher::Notice> seen = watcher.Notices();
    QCOMPARE(int(seen.size()), 1);
    QCOMPARE(seen[0].kind, 2);
    QCOMPARE(seen[0].taskId, qint64(taskId));
    // The start notice names all target cameras at once, before any of them is configured.
    QCOMPARE(seen[0].targets, targets);
    // A second copy gets a task of its own and waits behind the first.
    std::list<qint64> second{kChnA};
    int secondId = 0;
    QCOMPARE(m_svc->CopyRecplan(second, plan, 0, &secondId), 0);
    QVERIFY(secondId != taskId);
    CRecPlanCopyTasks::Hold(false);
    // Three cameras over both tasks, 2 + 1. The work runs in the background, so the count is
    // polled rather than read once.
    QTRY_COMPARE(watcher.DoneCount(), 3);
    // Waits again before detaching, so that a surplus notice would still be recorded and break the
    // count of 5 below.
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&watcher, EVENT_GROUP_TASK);
    seen = watcher.Notices();
    QCOMPARE(int(seen.size()), 5);
    // Both start notices precede all results, because the second copy was accepted while the first
    // was held. The results then follow task by task: two cameras of the first, one of the second.
    const std::vector<std::pair<int, qint64>> order{{2, taskId}, {2, secondId}, {3, taskId}, {3, taskId}, {3, secondId}};
    for (size_t i = 0; i < order.size(); ++i) {
        QCOMPARE(seen[i].kind, order[i].first);
        QCOMPARE(seen[i].taskId, order[i].second);
    }
    QCOMPARE(seen[2].done.nTaskId, taskId);
    QCOMPARE(seen[2].done.lDevId, kChnB);
    // nIndex counts from 1 up to nCount, so the two cameras report 1 of 2 and 2 of 2.
    QCOMPARE(seen[2].done.nIndex, 1);
    QCOMPARE(seen[2].done.nCount, 2);
    QCOMPARE(seen[3].done.lDevId, kChnC);
    QCOMPARE(seen[3].done.nIndex, 2);
    QCOMPARE(seen[4].done.nTaskId, secondId);
    // kChnB and kChnC got the plan from the first copy, kChnA from the second.
    for (CHN_ID chn : {kChnA, kChnB, kChnC}) {
        QCOMPARE(m_svc->CameraGetLocalRecordPlan(chn, back), 0);
        QCOMPARE(back.nEnable, 1);
        QVERIFY(!(back.oPlan != plan.oPlan));
    }
}

void tst_RecPlan::copyReportsEveryCamera_data()
{
    QTest::addColumn<bool>("unknown");
    // One result per target in target order; 0 means the camera took the plan.
    QTest::addColumn<QList<int>>("results");
    // One camera fails, the others take the plan: a camera that does not
    // exist (the second), or one that refuses (the first).
    QTest::newRow("unknown camera") << true << QList<int>{0, int(SVC_ERR_NO_CAMERA), 0};
    QTest::newRow("camera refuses") << false << QList<int>{int(SVC_ERR_DB_OPERATE), 0, 0};
}

void tst_RecPlan::copyReportsEveryCamera()
{
    QFETCH(bool, unknown);
    QFETCH(QList<int>, results);
    CopyWatcher watcher;
    QCOMPARE(m_svc->AttachServiceEvent(&watcher, EVENT_GROUP_TASK), 0);
    CLocalRecordPlanBean plan = enabledPlan(2, "06:00:00", "07:00:00");
    // The second place holds either an id that does not exist or a normal camera; in the latter
    // case the failure comes from FailOperation below.
    const QList<qint64> ids{kChnB, unknown ? MakeChnId(999, 1) : kChnC, kChnA};
    std::list<qint64> targets(ids.begin(), ids.end());
    if (!unknown)
        svc_test::FailOperation("CameraSetLocalRecordPlan", SVC_ERR_DB_OPERATE, 1);
    // Without the task id argument: a caller that has no use for the id may leave it out.
    QCOMPARE(m_svc->CopyRecplan(targets, plan, 0), 0);
    QTRY_COMPARE(watcher.DoneCount(), 3);
    m_svc->DetachServiceEvent(&watcher, EVENT_GROUP_TASK);
    const std::vector<CopyWatcher::Notice> seen = watcher.Notices();
    QCOMPARE(int(seen.size()), 4);
    QList<int> got;
    QList<qint64> done;
    // Starts at 1 because notice 0 is the start notice, which has no camera result. That leaves 4
    // - 1 = 3 results for three cameras.
    for (size_t i = 1; i < seen.size(); ++i) {
        got << seen[i].done.nResult;
        done << seen[i].done.lDevId;
    }
    QCOMPARE(got, results);
    // A failed camera is reported in its turn too, so the ids come back complete and in the order
    // requested.
    QCOMPARE(done, ids);
    for (int i = 0; i < ids.size(); ++i) {
        CLocalRecordPlanBean back;
        const int rc = m_svc->CameraGetLocalRecordPlan(ids[i], back);
        // A camera that does not exist has no plan to read back; the same error is the expected
        // answer here.
        if (results[i] == SVC_ERR_NO_CAMERA) {
            QCOMPARE(rc, int(SVC_ERR_NO_CAMERA));
            continue;
        }
        QCOMPARE(rc, 0);
        // A camera that refused keeps its earlier state, switched off and with another plan; the
        // others hold the copied one.
        QCOMPARE(back.nEnable, results[i] == 0 ? 1 : 0);
        QCOMPARE(back.oPlan != plan.oPlan, results[i] != 0);
    }
}

// Each row breaks one condition and leaves the other two in order, so a refusal can be traced to
// it. Kind 0 is the one the successful copies use.
void tst_RecPlan::copyRefusesBadRequests_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("malformed");
    QTest::newRow("another kind") << 1 << false << false;
    QTest::newRow("no camera") << 0 << true << false;
    QTest::newRow("malformed schedule") << 0 << false << true;
}

void tst_RecPlan::copyRefusesBadRequests()
{
    QFETCH(int, kind);
    QFETCH(bool, empty);
    QFETCH(bool, malformed);
    CopyWatcher watcher;
    QCOMPARE(m_svc->AttachServiceEvent(&watcher, EVENT_GROUP_TASK), 0);
    // The malformed variant ends at 06:00:00 before it starts at 07:00:00, the same fault as the
    // row "backwards" of checkRefusesMalformed.
    CLocalRecordPlanBean plan = malformed ? enabledPlan(2, "07:00:00", "06:00:00") : enabledPlan(2, "06:00:00", "07:00:00");
    std::list<qint64> targets;
    if (!empty)
        targets.push_back(kChnB);
    // Preset to -1 so that the 0 expected below proves the refused call wrote the id itself.
    int taskId = -1;
    QCOMPARE(m_svc->CopyRecplan(targets, plan, kind, &taskId), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(taskId, 0);
    // Gives a wrongly sent notice time to arrive; without the wait the empty list would prove
    // nothing.
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&watcher, EVENT_GROUP_TASK);
    QVERIFY(watcher.Notices().empty());
}

void tst_RecPlan::copyEndsWithItsSession()
{
    QCOMPARE(login("admin", "123456"), 0);
    CopyWatcher watcher;
    QCOMPARE(m_svc->AttachServiceEvent(&watcher, EVENT_GROUP_TASK), 0);
    CLocalRecordPlanBean plan = enabledPlan(3, "06:00:00", "07:00:00");
    std::list<qint64> targets{kChnB, kChnC};
    // Keeps the copy waiting until the session it was requested in has ended.
    CRecPlanCopyTasks::Hold(true);
    QCOMPARE(m_svc->CopyRecplan(targets, plan, 0), 0);
    // A user switch while the copy waits: nothing is configured under the
    // new session, every camera answers that the user is offline.
    QCOMPARE(m_svc->SessionLogout(), 0);
    // The same user logs in again, yet the copy must not go on: it belongs to the session, not to
    // the user's name.
    QCOMPARE(login("admin", "123456"), 0);
    CRecPlanCopyTasks::Hold(false);
    // The copy is not dropped silently. Both cameras still report, so a client that counts results
    // reaches the end.
    QTRY_COMPARE(watcher.DoneCount(), 2);
    m_svc->DetachServiceEvent(&watcher, EVENT_GROUP_TASK);
    for (const CopyWatcher::Notice& n : watcher.Notices()) {
        // Skips the start notice, whose done member holds no result from the service.
        if (n.kind == 3)
            QCOMPARE(n.done.nResult, int(SVC_ERR_USER_OFFLINE));
    }
    CLocalRecordPlanBean back;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnB, back), 0);
    QCOMPARE(back.nEnable, 0);
}

void tst_RecPlan::copyEndsWhenServiceStops()
{
    CLocalRecordPlanBean plan = enabledPlan(3, "06:00:00", "07:00:00");
    std::list<qint64> targets{kChnB, kChnC};
    // Without the hold the copy could finish before the service is stopped, and there would be
    // nothing left to end.
    CRecPlanCopyTasks::Hold(true);
    QCOMPARE(m_svc->CopyRecplan(targets, plan, 0), 0);
    // The stop ends the held copy instead of waiting for it.
    m_svc->CleanupService();
    // Asked with a wait of 0, so the tasks must be idle by the time CleanupService has returned.
    QVERIFY(CRecPlanCopyTasks::Instance().WaitIdle(0));
    CRecPlanCopyTasks::Hold(false);
    // Started again with the hold released: a copy that had survived the stop could now run and
    // would show in the plan read below.
    QCOMPARE(m_svc->StartupService(), 0);
    CLocalRecordPlanBean back;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnB, back), 0);
    QCOMPARE(back.nEnable, 0);
}

void tst_RecPlan::recordingsFollowSchedule()
{
    // A Wednesday two days back, all of it over.
    const QDate day(2025, 3, 12);
    const N_TIME_T dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    // Three days after the start of the Wednesday, which puts its end two days back. The time is
    // captured by value because the clock function stays installed until cleanup, after the locals
    // here are gone.
    svc_test::SetClock([dayStart] { return dayStart + 3 * 86400; });
    auto recordedSeconds = [&](CHN_ID chn, N_TIME_T from, N_TIME_T to) {
        return DeviceSecondsIn(m_svc, chn, dayStart, from, to);
    };
    // Find a camera whose Wednesday has recordings without a schedule.
    CHN_ID chn = 0;
    // Tries channels 101 to 104 of devices 1 to 3 and stops at the first with more than an hour of
    // recordings. The test then does not depend on which demo camera happens to have some.
    for (int dev = 1; dev <= 3 && !chn; ++dev) {
        for (int no = 101; no <= 104 && !chn; ++no) {
            if (recordedSeconds(MakeChnId(dev, no), dayStart, dayStart + 86399) > 3600)
                chn = MakeChnId(dev, no);
        }
    }
    QVERIFY(chn);
    // Measured before any schedule is set, as the value the last check compares with.
    const qint64 unscheduled = recordedSeconds(chn, dayStart, dayStart + 86399);
    // Another camera gets a schedule of 12:00 to 15:00 on Wednesdays: the
    // day was recorded under it (days are made once, when first asked for).
    const CHN_ID other = chn == kChnA ? kChnB : kChnA;
    CLocalRecordPlanBean plan = enabledPlan(3, "12:00:00", "15:00:00");
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(other, plan), 0);
    // Adds the time before and after the period. Ranges are inclusive, so the first ends at
    // 11:59:59 and the second begins at 15:00:00, leaving out exactly the three scheduled hours.
    const qint64 outside = recordedSeconds(other, dayStart, dayStart + 12 * 3600 - 1)
                           + recordedSeconds(other, dayStart + 15 * 3600, dayStart + 86399);
    QCOMPARE(outside, qint64(0));
    QVERIFY(recordedSeconds(other, dayStart, dayStart + 86399) <= 3 * 3600);
    // The camera without a schedule records as before.
    QCOMPARE(recordedSeconds(chn, dayStart, dayStart + 86399), unscheduled);
}

// A camera that takes a schedule records on the device from the schedule's
// next period on, whatever it had recorded before; saving the same schedule
// again keeps that start. The afternoon of a fixed Thursday.
void tst_RecPlan::scheduleRecordsFromWhenItIsSet()
{
    const QDate day(2026, 12, 10);
    const N_TIME_T dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    // Noon, an hour before the period begins; from here on the time moves when AdvanceClock is
    // called.
    svc_test::UseManualClock(dayStart + 12 * 3600);
    // Restores the real clock in its destructor, since a failing QCOMPARE returns from the
    // function early and would skip a plain call at the end.
    struct ClockBack
    {
        ~ClockBack() { svc_test::UseRealClock(); }
    } oClockBack;
    auto recorded = [&](N_TIME_T from, N_TIME_T to) { return DeviceSecondsIn(m_svc, kChnB, dayStart, from, to); };
    // dayOfWeek answers 4 for a Thursday, which agrees with the plan's index for that day.
    CLocalRecordPlanBean plan = enabledPlan(day.dayOfWeek(), "13:00:00", "16:00:00");
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnB, plan), 0);
    QCOMPARE(recorded(dayStart + 12 * 3600, dayStart + 86399), qint64(0));
    // Half an hour into its period: all of it recorded.
    svc_test::AdvanceClock(qint64(5400) * 1000);
    // From 13:00:00 to 13:30:00 with both ends counted: 1800 + 1 seconds.
    QCOMPARE(recorded(dayStart + 13 * 3600, dayStart + 13 * 3600 + 1800), qint64(1801));
    QCOMPARE(recorded(dayStart + 12 * 3600, dayStart + 13 * 3600 - 1), qint64(0));
    // Saved again in the middle of the period. If this counted as a new start, the half hour
    // already recorded would be lost from the next result.
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnB, plan), 0);
    QCOMPARE(recorded(dayStart + 13 * 3600, dayStart + 13 * 3600 + 1800), qint64(1801));
    // The next Thursday records its whole period.
    const N_TIME_T nextStart = QDateTime(day.addDays(7), QTime(0, 0)).toSecsSinceEpoch();
    // The clock stands at 13:30 of the first Thursday. Taking that off the midnight after the next
    // Thursday moves it to the end of that day, when the whole period is over.
    svc_test::AdvanceClock(qint64(nextStart + 86400 - (dayStart + 13 * 3600 + 1800)) * 1000);
    std::list<CRecordBean> lst;
    QCOMPARE(m_svc->AvSearchRecord(kChnB, tagRecordSrc(RECSRC_DEVICE), tagRecordType(RECTYPE_ALL), nextStart,
                                   nextStart + 86399, lst), 0);
    qint64 total = 0;
    for (const CRecordBean& r : lst) {
        // Searched directly rather than through DeviceSecondsIn, because the limits of each
        // recording count here. The end is inclusive, so the last one allowed is 15:59:59 and a
        // full period adds up to 10800 seconds.
        QVERIFY(r.nStartTime >= nextStart + 13 * 3600 && r.nEndTime < nextStart + 16 * 3600);
        total += r.nEndTime - r.nStartTime + 1;
    }
    QCOMPARE(total, qint64(3 * 3600));
}

// The moment a camera's schedule took effect, as stored (-1 without one);
// read with the service stopped.
qint64 storedSince(const QString& strFile, CHN_ID chn)
{
    // A named connection of its own, so the application's default connection is left alone.
    const QString strConnection = QStringLiteral("recplan_since");
    // Stays -1 when the file cannot be opened or the query fails, too, not just when the camera
    // has no row.
    qint64 since = -1;
    {
        // The inner block destroys the query and the database object before removeDatabase runs;
        // Qt requires that no such object still uses the connection at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
        db.setDatabaseName(strFile);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT set_time FROM rec_plan_since WHERE chn_id = ?"));
            q.addBindValue(chn);
            if (q.exec() && q.next())
                since = q.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(strConnection);
    return since;
}

// A save that fails after the plan was written leaves the old plan and the
// old start time.
void tst_RecPlan::failedSaveKeepsPlanAndItsStart()
{
    const QString strFile = m_dir->path() + QStringLiteral("/wallclient.db");
    const N_TIME_T t0 = QDateTime(QDate(2026, 12, 10), QTime(12, 0)).toSecsSinceEpoch();
    svc_test::UseManualClock(t0);
    struct ClockBack
    {
        ~ClockBack() { svc_test::UseRealClock(); }
    } oClockBack;
    CLocalRecordPlanBean oldPlan = enabledPlan(4, "13:00:00", "16:00:00");
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnB, oldPlan), 0);
    // Stopped so that the file can be read, and then changed, from outside the service.
    m_svc->CleanupService();
    QCOMPARE(storedSince(strFile, kChnB), qint64(t0));
    // The start time cannot be written.
    QVERIFY(RunOnStore(strFile, {QStringLiteral("CREATE TRIGGER since_fails BEFORE INSERT ON rec_plan_since"
                                                " BEGIN SELECT RAISE(ABORT, 'disk full'); END")}));
    // The trigger is stored in the database file, so it is in force for the restarted service and
    // makes its insert into rec_plan_since fail.
    QCOMPARE(m_svc->StartupService(), 0);
    // An hour on, so that a start time wrongly renewed would read t0 + 3600 and could be told from
    // the old one.
    svc_test::AdvanceClock(qint64(3600) * 1000);
    // Differs from the old plan in day and hours, so the comparisons below can tell which of the
    // two is stored.
    CLocalRecordPlanBean newPlan = enabledPlan(2, "08:00:00", "09:00:00");
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnB, newPlan), int(SVC_ERR_DB_OPERATE));
    CLocalRecordPlanBean stored;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnB, stored), 0);
    // Asked of the running service first; the start time is then read from the file after the
    // stop, so plan and start are both covered.
    QVERIFY(!(stored.oPlan != oldPlan.oPlan));
    QCOMPARE(stored.nEnable, 1);
    m_svc->CleanupService();
    QCOMPARE(storedSince(strFile, kChnB), qint64(t0));
    // Once it can be written, both change.
    QVERIFY(RunOnStore(strFile, {QStringLiteral("DROP TRIGGER since_fails")}));
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnB, newPlan), 0);
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnB, stored), 0);
    QVERIFY(!(stored.oPlan != newPlan.oPlan));
    m_svc->CleanupService();
    // The manual clock has not moved since the failed attempt, so the successful save is dated t0
    // + 3600.
    QCOMPARE(storedSince(strFile, kChnB), qint64(t0 + 3600));
    // Leaves the service running, the state in which cleanup finds it after the other tests.
    QCOMPARE(m_svc->StartupService(), 0);
}

// Provides a core application without a GUI, which gives the polling of QTRY_COMPARE an event loop
// to run.
QTEST_GUILESS_MAIN(tst_RecPlan)
#include "tst_recplan.moc"
