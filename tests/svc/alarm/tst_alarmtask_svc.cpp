// Alarm-to-wall tasks of the library: the demo tasks, the round trip with
// mapped window ids, the checks, deletion leaving the plans, the rights,
// and a fired alarm putting its task on the wall and the wall coming back.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/session/session_testseam.h"

#include <QMutex>
#include <QtTest>

#include <functional>

namespace {

// Ids of the demo site's walls, which the tests tell apart by their rules: kMainWall takes windows
// on whole screens, kLargeWall takes free rectangles, and a task for kOperatorWall is refused with
// SVC_ERR_NOT_SUPPORTED. They must stay in step with the demo data.
const WALL_ID kMainWall = 1;
const WALL_ID kLargeWall = 2;
const WALL_ID kOperatorWall = 3;
const CHN_ID kLobby = MakeChnId(1, 201);
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);

// Collects event codes in the order they arrive. Update and Count take the same mutex, so an event
// may be delivered while a test is counting. Tests call WaitForEvents before Count; without that
// wait a count could be read before its event has arrived.
class EventSink : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* pEvent) override
    {
        // Only the code is kept, so nothing here depends on how long pEvent lives after the call.
        QMutexLocker lock(&mutex);
        codes << pEvent->nType;
    }
    int Count(int code)
    {
        QMutexLocker lock(&mutex);
        return codes.count(code);
    }
    QMutex mutex;
    QList<int> codes;
};

// With chn left at 0 the window gets no sub-window entry at all; otherwise the channel goes into
// sub-window 0. Tests that index m_mapSubWnd[0] or at(0) rely on a channel having been given.
CVideoWallSceneWndBean window(int id, int no, const QRectF& area, CHN_ID chn = 0, int layout = 0)
{
    CVideoWallSceneWndBean w;
    w.m_nWndId = id;
    w.m_nWndNo = no;
    w.m_nLayout = layout;
    w.m_rcWnd = area;
    w.m_lSeqId = 0;
    if (chn) {
        CVideoWallSceneSubWndInfo s;
        s.nSubWndId = 0;
        s.lChnId = chn;
        s.nStream = 1;
        w.m_mapSubWnd[0] = s;
    }
    return w;
}

// A task of the Main Wall (2 x 2 screens) with two new windows.
CVideoWallScene mainTask(const char* name = "Gate alarm")
{
    CVideoWallScene t;
    // An add wants -1 here; any other id, such as the 5 in the "id not -1" row, is refused as an
    // invalid parameter.
    t.m_lSceneId = -1;
    t.m_lWallId = kMainWall;
    t.m_strName = name;
    t.m_strDesc = "remarks";
    t.m_strAlarmText = QStringLiteral("Alarm ${0} at ${1}");
    t.m_nFontSize = 96;
    t.m_nTextPos = 2;
    // Window number 2 is put in before number 1 on purpose: the round trip can then show that
    // windows come back sorted by number. The front of this list is therefore the right-hand
    // screen at x = 10080, which is the window the refusal rows spoil. Both ids are negative
    // placeholders that the service replaces.
    t.m_lstWnd.push_back(window(-2, 2, QRectF(10080, 0, 10080, 10080), kA2));
    t.m_lstWnd.push_back(window(-1, 1, QRectF(0, 0, 10080, 10080), kA1));
    return t;
}

// AlarmAddTask takes the task but its caller here gets no id from it, so tests find the new task
// by its name. The comparison is exact, so pass the name as stored, without outer blanks. The
// first match wins, and -1 means that no listed task has the name.
qint64 taskIdOf(CServiceManager* pSvc, const QString& name)
{
    std::list<CVideoWallSceneInfo> all;
    pSvc->AlarmGetAllTasks(all);
    for (const CVideoWallSceneInfo& t : all) {
        if (QString::fromStdString(t.m_strName) == name)
            return t.m_lSceneId;
    }
    return -1;
}

// Flattens a wall to its channels, in window list order and, within a window, by rising sub-window
// id, since m_mapSubWnd is a map. Empty sub-windows are skipped. Comparing two such lists also
// compares the order, which is how the alarm tests prove that the wall came back as it was.
QList<CHN_ID> wallChannels(CServiceManager* pSvc, WALL_ID wallId)
{
    std::list<CVideoWallSceneWndBean> wnds;
    pSvc->VideoWallGetSceneWndList(wallId, wnds);
    QList<CHN_ID> out;
    for (const CVideoWallSceneWndBean& w : wnds) {
        for (const auto& s : w.m_mapSubWnd) {
            if (s.second.lChnId)
                out << s.second.lChnId;
        }
    }
    return out;
}

} // namespace

// QtTest runs init and cleanup around each test function and each data row, so every case begins
// with the demo site, a started service and an administrator logged in. That is why tests may
// count on task ids 1 and 2 and on exactly two tasks being there.
class tst_AlarmTaskSvc : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        // The site has to be in place before the service starts, and the service has to run before
        // anyone can log in.
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // The alarm tests install clocks that hold a local variable by reference. Taking the clock
        // away here covers a test that a failed QCOMPARE left early as well as one that ran to its
        // end.
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    void demoTasksAreSeeded()
    {
        std::list<CVideoWallSceneInfo> all;
        QCOMPARE(m_svc->AlarmGetAllTasks(all), 0);
        QCOMPARE(int(all.size()), 2);
        QCOMPARE(QString::fromStdString(all.front().m_strName), QStringLiteral("Lobby alarm"));
        QCOMPARE(all.front().m_lWallId, kMainWall);
        QCOMPARE(all.back().m_lWallId, kLargeWall);
        CVideoWallScene lobby;
        QCOMPARE(m_svc->AlarmGetTask(all.front().m_lSceneId, lobby), 0);
        QCOMPARE(int(lobby.m_lstWnd.size()), 4);
        QCOMPARE(lobby.m_lstWnd.front().m_mapSubWnd.at(0).lChnId, kLobby);
        QCOMPARE(lobby.m_strAlarmText, QStringLiteral("${0} ${1}"));
        // The demo plan starts it for 20 s.
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(m_svc->AlarmGetAllPlans(plans), 0);
        CAlarmPlanBean plan;
        QCOMPARE(m_svc->AlarmGetPlan(plans.front().m_lPlanId, plan), 0);
        const CLinkWallBean& wall = plan.m_lstLinkRule.front().m_lstLinkWall.front();
        QCOMPARE(wall.m_nTaskId, all.front().m_lSceneId);
        QCOMPARE(wall.m_nPlayTime, 20);
        CVideoWallScene none;
        // Adding 2^32 leaves the low 32 bits equal to those of a real task id. If the id were cut
        // to 32 bits on the way, the lobby task would be found; NOT_FOUND shows that the full
        // width is used.
        QCOMPARE(m_svc->AlarmGetTask(0x100000000LL + all.front().m_lSceneId, none), int(SVC_ERR_NOT_FOUND));
        QVERIFY(none.m_lstWnd.empty());
    }

    // Follows one task through add, read, modify and read again, counting the change event after
    // each write.
    void roundTripMapsWindowIds()
    {
        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN), 0);
        // The blanks around the name are there to be trimmed: the lookup below uses the bare name
        // and would return -1 if they had been stored.
        CVideoWallScene t = mainTask("  Gate alarm  ");
        QCOMPARE(m_svc->AlarmAddTask(t), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(sink.Count(EVENT_ALARM_TASKS_CHANGED), 1);
        const qint64 id = taskIdOf(m_svc, QStringLiteral("Gate alarm"));
        QVERIFY(id > 0);
        CVideoWallScene back;
        QCOMPARE(m_svc->AlarmGetTask(id, back), 0);
        QCOMPARE(back.m_lSceneId, id);
        QCOMPARE(back.m_strDesc, std::string("remarks"));
        QCOMPARE(back.m_strAlarmText, QStringLiteral("Alarm ${0} at ${1}"));
        QCOMPARE(back.m_nFontSize, 96);
        QCOMPARE(back.m_nTextPos, 2);
        QCOMPARE(int(back.m_lstWnd.size()), 2);
        // Ordered by number, the temporary ids replaced by distinct positive ones.
        QCOMPARE(back.m_lstWnd.front().m_nWndNo, 1);
        QCOMPARE(back.m_lstWnd.front().m_rcWnd, QRectF(0, 0, 10080, 10080));
        QVERIFY(back.m_lstWnd.front().m_nWndId > 0);
        QVERIFY(back.m_lstWnd.back().m_nWndId > 0);
        QVERIFY(back.m_lstWnd.front().m_nWndId != back.m_lstWnd.back().m_nWndId);
        // The last window is number 2, the one mainTask listed first, so its channel must have
        // moved with it when the windows were sorted.
        QCOMPARE(back.m_lstWnd.back().m_mapSubWnd.at(0).lChnId, kA2);
        QCOMPARE(back.m_lstWnd.back().m_mapSubWnd.at(0).nStream, 1);

        // Whole replacement.
        back.m_lstWnd.pop_back();
        // A font size of 0 is accepted although 47 is refused as too small, so 0 lies outside the
        // range check.
        back.m_nFontSize = 0;
        QCOMPARE(m_svc->AlarmModifyTask(back), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(sink.Count(EVENT_ALARM_TASKS_CHANGED), 2);
        CVideoWallScene again;
        QCOMPARE(m_svc->AlarmGetTask(id, again), 0);
        QCOMPARE(int(again.m_lstWnd.size()), 1);
        QCOMPARE(again.m_nFontSize, 0);
        CVideoWallScene unknown = back;
        // Same low 32 bits as the existing task, so a truncated id would overwrite that task
        // instead of being refused.
        unknown.m_lSceneId = id + 0x100000000LL;
        QCOMPARE(m_svc->AlarmModifyTask(unknown), int(SVC_ERR_NOT_FOUND));
        // The service was given the address of a local object, so the sink is detached before it
        // goes out of scope.
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN);
    }

    // Each row carries a function that spoils an otherwise valid mainTask and the code the add
    // must then return. Rows should break one rule at a time; with two broken, the code would
    // depend on the order of the service's checks.
    void checksRefuse_data()
    {
        QTest::addColumn<std::function<void(CVideoWallScene&)>>("spoil");
        QTest::addColumn<int>("rc");
        using F = std::function<void(CVideoWallScene&)>;
        QTest::newRow("id not -1") << F([](CVideoWallScene& t) { t.m_lSceneId = 5; }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("blank name") << F([](CVideoWallScene& t) { t.m_strName = "   "; }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("name of 65") << F([](CVideoWallScene& t) { t.m_strName = std::string(65, 'n'); })
                                    << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("remarks of 129") << F([](CVideoWallScene& t) { t.m_strDesc = std::string(129, 'r'); })
                                        << int(SVC_ERR_INVALID_PARAM);
        // 0x100000001 is 2^32 + 1. Cut to 32 bits it would be kMainWall and the add would pass.
        QTest::newRow("unknown wall") << F([](CVideoWallScene& t) { t.m_lWallId = 0x100000001LL; })
                                      << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("wall that does not decode") << F([](CVideoWallScene& t) {
            t.m_lWallId = kOperatorWall;
            // The windows are removed so that the refusal can come from the wall itself and not
            // from a window or channel that does not fit it.
            t.m_lstWnd.clear();
        }) << int(SVC_ERR_NOT_SUPPORTED);
        QTest::newRow("off the wall") << F([](CVideoWallScene& t) {
            // The window starts at 10080 and is 20160 wide, so it ends at 30240, while two screens
            // of 10080 end at 20160.
            t.m_lstWnd.front().m_rcWnd = QRectF(10080, 0, 20160, 10080);
        }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("not whole screens") << F([](CVideoWallScene& t) {
            // 5040 is half a screen. The window lies within the wall, so only the whole-screen
            // rule can refuse it.
            t.m_lstWnd.front().m_rcWnd = QRectF(10080, 0, 5040, 10080);
        }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown layout") << F([](CVideoWallScene& t) { t.m_lstWnd.front().m_nLayout = 99; })
                                        << int(SVC_ERR_INVALID_PARAM);
        // The window keeps layout 0 and its valid sub-window 0; the added entry has a known
        // channel, so its position 3 is what gets refused.
        QTest::newRow("sub-window beyond layout") << F([](CVideoWallScene& t) {
            CVideoWallSceneSubWndInfo s;
            s.nSubWndId = 3;
            s.lChnId = kA1;
            t.m_lstWnd.front().m_mapSubWnd[3] = s;
        }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown channel") << F([](CVideoWallScene& t) {
            t.m_lstWnd.front().m_mapSubWnd[0].lChnId = MakeChnId(99, 101);
        }) << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown stream") << F([](CVideoWallScene& t) { t.m_lstWnd.front().m_mapSubWnd[0].nStream = 5; })
                                        << int(SVC_ERR_INVALID_PARAM);
        // A plain character costs 3 and the budget is 126: 42 characters use it up exactly, and
        // the 43rd brings the text to 129.
        QTest::newRow("text over budget") << F([](CVideoWallScene& t) { t.m_strAlarmText = QString(43, 'x'); })
                                          << int(SVC_ERR_INVALID_PARAM);
        // Each expression costs 36 whatever its length in the text, so three cost 108 and six
        // plain characters add 18, which makes exactly 126. The x appended below takes it to 129.
        // The passing side of this edge is in budgetEdgesPass_data.
        QTest::newRow("tokens over budget") << F([](CVideoWallScene& t) {
            t.m_strAlarmText = QStringLiteral("${0}${1}${2}xxxxxx");   // 108 + 18
            t.m_strAlarmText += QStringLiteral("x");
        }) << int(SVC_ERR_INVALID_PARAM);
        // Expressions 0, 1 and 2 are accepted elsewhere in these tests, so 3 is the first number
        // out of range.
        QTest::newRow("expression 3") << F([](CVideoWallScene& t) { t.m_strAlarmText = QStringLiteral("${3}"); })
                                      << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("font 47") << F([](CVideoWallScene& t) { t.m_nFontSize = 47; }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("font 1025") << F([](CVideoWallScene& t) { t.m_nFontSize = 1025; }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("position 3") << F([](CVideoWallScene& t) { t.m_nTextPos = 3; }) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("an LED") << F([](CVideoWallScene& t) { t.m_lstLed.push_back(CVideoWallLEDBean()); })
                                << int(SVC_ERR_INVALID_PARAM);
        // The front window has number 2 and the back one number 1, so this change makes them
        // collide.
        QTest::newRow("two windows numbered 1") << F([](CVideoWallScene& t) { t.m_lstWnd.front().m_nWndNo = 1; })
                                                << int(SVC_ERR_INVALID_PARAM);
    }

    void checksRefuse()
    {
        QFETCH(std::function<void(CVideoWallScene&)>, spoil);
        QFETCH(int, rc);
        CVideoWallScene t = mainTask();
        spoil(t);
        // The fingerprint is taken after the spoiling and just before the call, so the comparison
        // covers the add alone: a refused add must leave nothing in the store, not even a part of
        // the task.
        const QByteArray before = svc_test::StoreFingerprint();
        QCOMPARE(m_svc->AlarmAddTask(t), rc);
        QCOMPARE(svc_test::StoreFingerprint(), before);
    }

    // The accepted side of the text budget: both filled texts cost exactly 126, and a task may
    // also have no alarm text.
    void budgetEdgesPass_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("42 characters") << QString(42, 'x');
        QTest::newRow("three expressions and 6") << QStringLiteral("${0}${1}${2}xxxxxx");
        QTest::newRow("empty") << QString();
    }

    void budgetEdgesPass()
    {
        QFETCH(QString, text);
        CVideoWallScene t = mainTask();
        t.m_strAlarmText = text;
        QCOMPARE(m_svc->AlarmAddTask(t), 0);
    }

    // The windows the wall page opens on an empty wall, one unit larger than
    // their screens, go into a task on whole screens; two units is no screen.
    void screenPlusOneUnitIsItsScreen_data()
    {
        // The third column is what must be read back. For the refused row it is unused, because
        // the test returns before comparing it.
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QRectF>("stored");
        QTest::newRow("first screen + 1") << QRectF(0, 0, 10081, 10081) << 0 << QRectF(0, 0, 10080, 10080);
        // This window ends at 20161, one unit past the wall's edge at 20160. It still passes, so
        // the extra unit has to be taken off before the bounds are judged.
        QTest::newRow("last screen + 1") << QRectF(10080, 10080, 10081, 10081) << 0
                                         << QRectF(10080, 10080, 10080, 10080);
        QTest::newRow("screen + 2") << QRectF(10080, 0, 10082, 10080) << int(SVC_ERR_INVALID_PARAM) << QRectF();
    }
    void screenPlusOneUnitIsItsScreen()
    {
        QFETCH(QRectF, rect);
        QFETCH(int, rc);
        QFETCH(QRectF, stored);
        // The row's tag goes into the task name, so the lookup by name further down finds the task
        // of this very row.
        const QByteArray name = QByteArray("Screens ") + QTest::currentDataTag();
        CVideoWallScene t = mainTask(name.constData());
        t.m_lstWnd.front().m_rcWnd = rect;
        // Removes the window on the first screen. Otherwise the "first screen + 1" row would place
        // two windows on the same screen and no longer test the size alone.
        t.m_lstWnd.pop_back();
        QCOMPARE(m_svc->AlarmAddTask(t), rc);
        if (rc != 0)
            return;
        CVideoWallScene back;
        QCOMPARE(m_svc->AlarmGetTask(taskIdOf(m_svc, QString::fromStdString(t.m_strName)), back), 0);
        QCOMPARE(back.m_lstWnd.front().m_rcWnd, stored);
    }

    // The rectangle is neither aligned to a screen nor a whole screen in size, and it overlaps the
    // second window, which covers 0 to 10080 both ways. kMainWall refuses windows off the screen
    // grid; kLargeWall has to take them.
    void roamingWallTakesFreeRectangles()
    {
        CVideoWallScene t = mainTask();
        t.m_lWallId = kLargeWall;
        t.m_lstWnd.front().m_rcWnd = QRectF(5000, 3000, 12000, 9000);
        QCOMPARE(m_svc->AlarmAddTask(t), 0);
    }

    void planChecksRefuseUnknownTasks()
    {
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(m_svc->AlarmGetAllPlans(plans), 0);
        CAlarmPlanBean plan;
        QCOMPARE(m_svc->AlarmGetPlan(plans.front().m_lPlanId, plan), 0);
        // Task 1 exists and 2^32 + 1 has the same low 32 bits, so a check on a shortened id would
        // let this link through.
        plan.m_lstLinkRule.front().m_lstLinkWall.front().m_nTaskId = 0x100000001LL;
        QCOMPARE(m_svc->AlarmModifyPlan(plan.m_lPlanId, plan), int(SVC_ERR_NOT_FOUND));
    }

    // Carries a task id above 32 bits through the store, a plan's wall link and the task lookup.
    // 4294967298 is 2^32 + 2, so if any step shortened it, it would turn into 2 and the
    // comparisons would fail.
    void taskIdsAbove32BitsInPlans()
    {
        // The service is stopped before its database is edited directly and started again
        // afterwards, so that it works from the changed row. The restart needs a new login before
        // the calls below.
        m_svc->CleanupService();
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE alarm_tasks SET id = 4294967298 WHERE id = 2")}));
        // Only the task's own row was changed, so the link to the new id is made below through the
        // service and not in the store.
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(m_svc->AlarmGetAllPlans(plans), 0);
        CAlarmPlanBean plan;
        QCOMPARE(m_svc->AlarmGetPlan(plans.back().m_lPlanId, plan), 0);
        CLinkWallBean wall;
        wall.m_nTaskId = 4294967298LL;
        plan.m_lstLinkRule.front().m_lstLinkWall.push_back(wall);
        QCOMPARE(m_svc->AlarmModifyPlan(plan.m_lPlanId, plan), 0);
        CAlarmPlanBean back;
        QCOMPARE(m_svc->AlarmGetPlan(plan.m_lPlanId, back), 0);
        QCOMPARE(back.m_lstLinkRule.front().m_lstLinkWall.front().m_nTaskId, 4294967298LL);
        CVideoWallScene task;
        QCOMPARE(m_svc->AlarmGetTask(4294967298LL, task), 0);
        QCOMPARE(task.m_lSceneId, 4294967298LL);
    }

    void deletingLeavesThePlans()
    {
        EventSink sink;
        QCOMPARE(m_svc->AttachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN), 0);
        // A batch with one existing and one unknown id: the call as a whole returns 0, and each
        // item reports its own outcome in nResult. Callers must look at the items to learn what
        // was deleted.
        std::list<CBatchTaskResult> items(2);
        items.front().lId = 1;
        items.back().lId = 77;
        QCOMPARE(m_svc->AlarmDelTask(items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_NOT_FOUND));
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(sink.Count(EVENT_ALARM_TASKS_CHANGED), 1);
        // Task 1 was linked from a plan, so deleting it changes that plan too and one plan event
        // is expected beside the task event.
        QCOMPARE(sink.Count(EVENT_ALARM_PLAN_CHANGED), 1);
        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(m_svc->AlarmGetAllPlans(plans), 0);
        CAlarmPlanBean plan;
        QCOMPARE(m_svc->AlarmGetPlan(plans.front().m_lPlanId, plan), 0);
        // Only the wall link to the deleted task goes; the rule and the plan that held it remain.
        QVERIFY(plan.m_lstLinkRule.front().m_lstLinkWall.empty());
        QCOMPARE(int(plan.m_lstLinkRule.front().m_lstLinkLive.size()), 2);   // the rest stays
        m_svc->DetachServiceEvent(&sink, EVENT_GROUP_ALARM_PLAN);
    }

    void operatorIsRefused()
    {
        // Logging in again replaces the administrator from init; no logout is needed in between.
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        const QByteArray before = svc_test::StoreFingerprint();
        CVideoWallScene t = mainTask();
        QCOMPARE(m_svc->AlarmAddTask(t), int(SVC_ERR_NO_PERMISSION));
        // Task 1 exists, so the refusal can only be about rights and not about an unknown id.
        t.m_lSceneId = 1;
        QCOMPARE(m_svc->AlarmModifyTask(t), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 1;
        QCOMPARE(m_svc->AlarmDelTask(items), int(SVC_ERR_NO_PERMISSION));
        // When the whole batch is refused, the code is also written to each item, so a caller that
        // reads only the items does not take them for done.
        QCOMPARE(items.front().nResult, int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(svc_test::StoreFingerprint(), before);
        // The tasks are the alarm configuration's to read as well.
        std::list<CVideoWallSceneInfo> all;
        QCOMPARE(m_svc->AlarmGetAllTasks(all), int(SVC_ERR_NO_PERMISSION));
        // A refused read must leave its output empty, so nothing of the task list leaks through
        // the parameter.
        QVERIFY(all.empty());
        CVideoWallScene one;
        QCOMPARE(m_svc->AlarmGetTask(1, one), int(SVC_ERR_NO_PERMISSION));
        QVERIFY(one.m_strName.empty());
        // The same list is filled once the administrator is back, and still holds two tasks: the
        // refused calls removed and added none.
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->AlarmGetAllTasks(all), 0);
        QCOMPARE(int(all.size()), 2);
    }

    void changesAreLogged()
    {
        CVideoWallScene t = mainTask("Logged task");
        QCOMPARE(m_svc->AlarmAddTask(t), 0);
        std::list<CBatchTaskResult> items(1);
        // The id is looked up while the task still exists; after the delete its name would no
        // longer be found and -1 would be sent.
        items.front().lId = taskIdOf(m_svc, QStringLiteral("Logged task"));
        QCOMPARE(m_svc->AlarmDelTask(items), 0);
        unsigned count = 0;
        // The query comes first, and LogGetElement then fetches the lines for it.
        QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
        std::list<CLogBean> lines;
        QCOMPARE(m_svc->LogGetElement(0, 0, lines), 0);
        // Must hold before the checks below, which dereference the first and the second line.
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.front().nLogCode, 230);
        QCOMPARE(QString::fromStdString(lines.front().strParam1), QStringLiteral("Logged task"));
        QCOMPARE(std::next(lines.begin())->nLogCode, 228);
    }

    // Plays a fired alarm through on a controlled clock: the task takes the wall, a repeat extends
    // it, and when the time is up the windows and LEDs are as before.
    void firedAlarmTakesOverAndRestores()
    {
        N_TIME_T now = 1800000000;  // a Friday, within the demo plan's template
        // The function captures now by reference, so adding to now further down moves the
        // service's clock without installing it again.
        svc_test::SetClock([&now] { return now; });
        // The state before the alarm has to be taken now, because the task's windows replace these
        // as soon as it fires.
        const QList<CHN_ID> before = wallChannels(m_svc, kMainWall);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        const int ledsBefore = int(leds.size());

        svc_test::AlarmSpec spec;
        spec.nAlarmType = 904;
        spec.lSourceId = kLobby;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(svc_test::AlarmTaskOnWall(kMainWall), qint64(1));
        const QList<CHN_ID> during = wallChannels(m_svc, kMainWall);
        // The four channels are those of the four windows of the demo task "Lobby alarm", with
        // kLobby first.
        QCOMPARE(during.size(), 4);
        QCOMPARE(during.front(), kLobby);
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        QCOMPARE(int(leds.size()), ledsBefore + 1);
        // The task's text is "${0} ${1}"; no "${" may be left once the values have been filled in.
        QVERIFY(!QString::fromStdString(leds.back().strText).contains(QLatin1String("${")));

        // A second alarm 15 s later extends the play time.
        now += 15;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        now += 10;
        // Counted from the first alarm this is second 25. The 20 s of play would have run out at
        // 20, so the task is still up only because the second alarm, at 15, moved the end to 35.
        QCOMPARE(svc_test::StepAlarmTasks(), 0);
        QCOMPARE(svc_test::AlarmTaskOnWall(kMainWall), qint64(1));
        // Now at second 36, one past the extended end, so this step must take the task down.
        now += 11;
        QCOMPARE(svc_test::StepAlarmTasks(), 0);
        QCOMPARE(svc_test::AlarmTaskOnWall(kMainWall), qint64(0));
        QCOMPARE(wallChannels(m_svc, kMainWall), before);
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        QCOMPARE(int(leds.size()), ledsBefore);
    }

    // The alarm text is listed with the wall's LEDs while the task plays but
    // never stored: the LED calls do not reach it, and a service stopped
    // during the play leaves neither the text nor the task's windows behind.
    void alarmTextNotStored()
    {
        N_TIME_T now = 1800000000;
        svc_test::SetClock([&now] { return now; });
        const QList<CHN_ID> before = wallChannels(m_svc, kMainWall);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        const int ledsBefore = int(leds.size());
        // Checked before the alarm, so that a banner found later can only come from the played
        // task.
        for (const CVideoWallLEDBean& l : leds)
            QCOMPARE(l.bAlarmText, 0);

        svc_test::AlarmSpec spec;
        spec.nAlarmType = 904;
        spec.lSourceId = kLobby;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        QCOMPARE(int(leds.size()), ledsBefore + 1);
        // A copy, because leds is filled again by the later calls and a reference into it would
        // not survive that.
        const CVideoWallLEDBean banner = leds.back();
        QCOMPARE(banner.bAlarmText, 1);
        QVERIFY(!banner.strText.empty());
        std::list<CBatchTaskResult> items(1);
        items.front().lId = banner.lId;
        // The return code is not compared; what counts is that the list read next still includes
        // the banner.
        m_svc->VideoWallDelLED(kMainWall, items);
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        QCOMPARE(int(leds.size()), ledsBefore + 1);
        // Another wall has no banner.
        std::list<CVideoWallLEDBean> other;
        QCOMPARE(m_svc->VideoWallGetLEDList(kLargeWall, other), 0);
        for (const CVideoWallLEDBean& l : other)
            QCOMPARE(l.bAlarmText, 0);

        // The clock has not moved since the alarm, so the service is stopped in the middle of the
        // play, before the task could end by itself and restore the wall.
        m_svc->CleanupService();
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // The restarted service must not resume the task: no task on the wall, the old channels in
        // the old order, and no banner among the LEDs.
        QCOMPARE(svc_test::AlarmTaskOnWall(kMainWall), qint64(0));
        QCOMPARE(wallChannels(m_svc, kMainWall), before);
        QCOMPARE(m_svc->VideoWallGetLEDList(kMainWall, leds), 0);
        QCOMPARE(int(leds.size()), ledsBefore);
    }
};

// The "spoil" column holds this type, and QtTest handles data columns by meta type, so the type
// has to be declared for addColumn and QFETCH.
Q_DECLARE_METATYPE(std::function<void(CVideoWallScene&)>)

QTEST_GUILESS_MAIN(tst_AlarmTaskSvc)
#include "tst_alarmtask_svc.moc"
