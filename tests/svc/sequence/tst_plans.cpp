// Saved scenes of a wall and the scene and view sequence plans: storage,
// checks, the 24-hour timetable check, notices and forced failures.

#include "tests/svc/video/av_test_util.h"
#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"

#include <QtTest>

namespace {

// Fills both the interval list and the timetable from the same rows, whatever the mode, so each
// plan carries both halves through storage. Rows of mode 0 plans may have an empty start time, and
// the tests expect those plans to be accepted.
CPatrolPlanInfo planOf(const char* name, int mode, const QList<QPair<qint64, QString>>& rows)
{
    CPatrolPlanInfo p;
    p.strPlanName = name;
    p.nPlanMode = mode;
    // Lies inside the accepted range: the tests below see 29 refused and 86400 accepted.
    p.intervalInfo.nInterval = 60;
    for (const auto& r : rows) {
        p.intervalInfo.lstResId.push_back(r.first);
        CPatrolTimeTableInfo e;
        e.lResId = r.first;
        e.strStartTime = r.second.toStdString();
        p.timeTableInfo.lstTimeTable.push_back(e);
    }
    return p;
}

// Flattens a plan into one line so that a mismatch prints readably. Two items 1 and 2 without
// start times and a 60 second interval, named "Views" in mode 0, give "Views||0|60|", then the
// play state, then "1 2 1@ 2@". The plan id is not part of it and is compared separately.
QString describePlan(const CPatrolPlanInfo& p)
{
    QStringList parts;
    parts << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(QString::fromStdString(p.strPlanName), QString::fromStdString(p.strRemark))
                 .arg(p.nPlanMode)
                 .arg(p.intervalInfo.nInterval)
                 .arg(p.nPlayState);
    for (qint64 id : p.intervalInfo.lstResId)
        parts << QString::number(id);
    for (const CPatrolTimeTableInfo& e : p.timeTableInfo.lstTimeTable)
        parts << QStringLiteral("%1@%2").arg(e.lResId).arg(QString::fromStdString(e.strStartTime));
    return parts.join(QLatin1Char(' '));
}

// The timetable check is about times, so every entry gets the same id 1.
std::list<CPatrolTimeTableInfo> timesOf(const QStringList& times)
{
    std::list<CPatrolTimeTableInfo> out;
    for (const QString& t : times) {
        CPatrolTimeTableInfo e;
        e.lResId = 1;
        e.strStartTime = t.toStdString();
        out.push_back(e);
    }
    return out;
}

} // namespace

// The scene plan and view plan groups have a recorder each, so a test can check that a change to
// one kind of plan is told to its own group and that the other stays silent.
class tst_Plans : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cyclicTimeTable_data();
    void cyclicTimeTable();
    void scenesOfAWall();
    void scenePlanRoundTrip();
    void viewPlanRoundTrip();
    void refused_data();
    void refused();
    void namesPerOwner();
    void failureInjected_data();
    void failureInjected();

private:
    // Answers -1 when the list cannot be read or holds no wall. A value is returned because
    // QCOMPARE and QVERIFY leave with a plain return and so cannot be used in a function that has
    // a result.
    qint64 FirstWall();
    PlayEventRecorder m_scenePlans; // group 31
    PlayEventRecorder m_viewPlans;  // group 28
};

void tst_Plans::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    // Both recorders are attached after the service has started and before the test body makes its
    // first change, so the notices of the test's own calls are recorded.
    QCOMPARE(m_svc->AttachServiceEvent(&m_scenePlans, EVENT_GROUP_SCENE_PLAN), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_viewPlans, EVENT_GROUP_VIEW_PLAN), 0);
}

void tst_Plans::cleanup()
{
    // The check lets cleanup run when init stopped before there was a service.
    if (m_svc) {
        m_svc->DetachServiceEvent(&m_scenePlans, EVENT_GROUP_SCENE_PLAN);
        m_svc->DetachServiceEvent(&m_viewPlans, EVENT_GROUP_VIEW_PLAN);
    }
    // The same test object runs all the tests, so what the recorders hold would show up in the
    // next one. They are cleared after being detached, when no further notice can be added.
    m_scenePlans.Clear();
    m_viewPlans.Clear();
    // A failure that was ordered but not used up would otherwise hit a call in a later test.
    svc_test::ClearFailures();
    LeaveDemoSite();
}

qint64 tst_Plans::FirstWall()
{
    std::list<CVideoWallInfo> walls;
    if (m_svc->VideoWallGetList(walls) != 0 || walls.empty())
        return -1;
    return walls.front().lWallId;
}

void tst_Plans::cyclicTimeTable_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<bool>("cyclic");
    // The rule in these rows: going forward round the clock from the first time, each entry must
    // come later than the one before, and the last must stay less than 24 hours after the first.
    // No entry or a single readable one passes.
    QTest::newRow("empty") << QStringList() << true;
    QTest::newRow("one") << QStringList{"08:00:00"} << true;
    QTest::newRow("over midnight once") << QStringList{"08:00:00", "16:00:00", "00:00:00"} << true;
    // A day cut into seven steps of 3 h 25 min 42 6/7 s, with fractions of a second dropped. The
    // last entry is 20 h 34 min 17 s after the first.
    QTest::newRow("seven spread") << QStringList{"08:00:00", "11:25:42", "14:51:25", "18:17:08", "21:42:51",
                                                 "01:08:34", "04:34:17"}
                                  << true;
    // From 08:00:00, 07:00:00 is 23 hours on, the next morning, and 09:00:00 is then 25 hours on,
    // past the full day.
    QTest::newRow("back before the first") << QStringList{"08:00:00", "07:00:00", "09:00:00"} << false;
    QTest::newRow("equal times") << QStringList{"08:00:00", "08:00:00"} << false;
    QTest::newRow("equal later") << QStringList{"08:00:00", "10:00:00", "10:00:00"} << false;
    QTest::newRow("unreadable first") << QStringList{"8 o'clock", "10:00:00"} << false;
    QTest::newRow("unreadable later") << QStringList{"08:00:00", "25:00:00"} << false;
    // The largest span that passes: 07:59:59 is read as 86399 seconds after 08:00:00, one second
    // short of a day.
    QTest::newRow("one second before the first") << QStringList{"08:00:00", "07:59:59"} << true;
    // The offsets from the first time are 12, 23 and 25 hours, so this fails at its fourth entry
    // and not at the passage over midnight.
    QTest::newRow("round twice") << QStringList{"08:00:00", "20:00:00", "07:00:00", "09:00:00"} << false;
}

void tst_Plans::cyclicTimeTable()
{
    QFETCH(QStringList, times);
    QFETCH(bool, cyclic);
    QCOMPARE(CCommonUtil::IsCyclicTimeTable(timesOf(times)), cyclic);
}

void tst_Plans::scenesOfAWall()
{
    const qint64 wall = FirstWall();
    QVERIFY(wall > 0);
    CVideoWallSceneInfo a;
    a.m_strName = "1 Morning";
    CVideoWallSceneInfo b;
    b.m_strName = "2 Evening";
    QCOMPARE(m_svc->VideoWallAddScene(wall, a), int(SVC_OK));
    QCOMPARE(m_svc->VideoWallAddScene(wall, b), int(SVC_OK));
    // The add writes the new id into the scene it was given, and a later scene gets a higher id.
    QVERIFY(a.m_lSceneId > 0 && b.m_lSceneId > a.m_lSceneId);
    std::list<CVideoWallSceneInfo> scenes;
    QCOMPARE(m_svc->VideoWallGetSceneList(wall, scenes), int(SVC_OK));
    QCOMPARE(int(scenes.size()), 2);
    // The order of adding, of ids and of names is the same for these two scenes, so the first in
    // the list is "1 Morning" under any of them.
    QCOMPARE(scenes.front().m_strName, std::string("1 Morning"));
    QCOMPARE(scenes.back().m_lWallId, wall);

    CVideoWallSceneInfo ghost;
    ghost.m_strName = "x";
    // 987654 stands for a wall that does not exist. Adding a scene to it is refused, but listing
    // its scenes below answers SVC_OK with an empty list.
    QCOMPARE(m_svc->VideoWallAddScene(987654, ghost), int(SVC_ERR_NOT_FOUND));
    CVideoWallSceneInfo blank;
    blank.m_strName = "   ";
    QCOMPARE(m_svc->VideoWallAddScene(wall, blank), int(SVC_ERR_INVALID_PARAM));
    // scenes still holds the two entries read above, so finding it empty shows that the call
    // replaced its content.
    QCOMPARE(m_svc->VideoWallGetSceneList(987654, scenes), int(SVC_OK));
    QVERIFY(scenes.empty());
}

void tst_Plans::scenePlanRoundTrip()
{
    const qint64 wall = FirstWall();
    QVERIFY(wall > 0);
    // Ids need not name stored scenes: items deleted later stay in the plan.
    CPatrolPlanInfo p = planOf("Day", 1, {{11, "08:00:00"}, {12, "16:00:00"}, {13, "00:00:00"}});
    p.strRemark = "three shifts";
    QCOMPARE(m_svc->ScenePlanAddElement(wall, p), int(SVC_OK));
    QVERIFY(p.lPlanId > 0);
    std::list<CPatrolPlanInfo> plans;
    QCOMPARE(m_svc->ScenePlanGetList(wall, plans), int(SVC_OK));
    QCOMPARE(int(plans.size()), 1);
    QCOMPARE(describePlan(plans.front()), describePlan(p));
    // The id is compared on its own because describePlan() leaves it out.
    QCOMPARE(plans.front().lPlanId, p.lPlanId);

    CPatrolPlanInfo changed = plans.front();
    changed.nPlanMode = 0;
    changed.intervalInfo.nInterval = 86400;
    // An item may occur twice in a plan. The timetable is left as it was, so the comparison below
    // also checks that switching to mode 0 does not drop it.
    changed.intervalInfo.lstResId = {13, 13};
    // The plan to change is found by the lPlanId that changed brought along from the list.
    QCOMPARE(m_svc->ScenePlanModifyElement(wall, changed), int(SVC_OK));
    QCOMPARE(m_svc->ScenePlanGetList(wall, plans), int(SVC_OK));
    QCOMPARE(describePlan(plans.front()), describePlan(changed));

    // Another wall does not see it nor may change it.
    QCOMPARE(m_svc->ScenePlanDeleteElement(wall + 1000, p.lPlanId), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->ScenePlanDeleteElement(wall, p.lPlanId), int(SVC_OK));
    QCOMPARE(m_svc->ScenePlanGetList(wall, plans), int(SVC_OK));
    QVERIFY(plans.empty());

    QVERIFY(svc_test::WaitForEvents());
    QList<QList<qint64>> seen;
    for (const CEventBean& e : m_scenePlans.Of(EVENT_SCENE_PLANS_CHANGED))
        seen << QList<qint64>{e.lParam1, e.lParam2, e.lParam3};
    // Each notice carries the plan id, the kind of change (0 added, 2 modified, 1 deleted) and the
    // wall. The refused delete for another wall is missing here because it changed nothing.
    const QList<QList<qint64>> expected{{p.lPlanId, 0, wall}, {p.lPlanId, 2, wall}, {p.lPlanId, 1, wall}};
    QCOMPARE(seen, expected);
    QCOMPARE(m_viewPlans.Count(EVENT_VIEW_PLANS_CHANGED), 0);
}

void tst_Plans::viewPlanRoundTrip()
{
    // Empty start times are accepted in mode 0, and the timetable rows are still stored and read
    // back.
    CPatrolPlanInfo p = planOf("Views", 0, {{1, ""}, {2, ""}});
    QCOMPARE(m_svc->ViewPlanAddElement(p), int(SVC_OK));
    std::list<CPatrolPlanInfo> plans;
    QCOMPARE(m_svc->ViewPlanGetList(plans), int(SVC_OK));
    QCOMPARE(int(plans.size()), 1);
    QCOMPARE(describePlan(plans.front()), describePlan(p));
    // p got its id from the add, so the same object can be used for the modify and the delete.
    p.strPlanName = "Views 2";
    QCOMPARE(m_svc->ViewPlanModifyElement(p), int(SVC_OK));
    QCOMPARE(m_svc->ViewPlanDeleteElement(p.lPlanId), int(SVC_OK));
    // The second delete finds nothing and tells nothing, which is why three kinds and not four are
    // expected below.
    QCOMPARE(m_svc->ViewPlanDeleteElement(p.lPlanId), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    QList<qint64> kinds;
    for (const CEventBean& e : m_viewPlans.Of(EVENT_VIEW_PLANS_CHANGED))
        kinds << e.lParam2;
    QCOMPARE(kinds, QList<qint64>({0, 2, 1}));
    QCOMPARE(m_scenePlans.Count(EVENT_SCENE_PLANS_CHANGED), 0);
}

void tst_Plans::refused_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("empty name") << "name";
    QTest::newRow("blank name") << "blank";
    QTest::newRow("long name") << "long";
    QTest::newRow("long remark") << "remark";
    QTest::newRow("interval 29") << "interval";
    QTest::newRow("mode 2") << "mode";
    // This row puts "07:00:00:00" in the second entry, which has one field too many for a time.
    // Plain 07:00:00 would not do, since it lies 23 hours after 08:00:00 and passes the 24-hour
    // check.
    QTest::newRow("unordered times") << "times";
    QTest::newRow("id 0") << "id";
    QTest::newRow("1025 items") << "many";
}

void tst_Plans::refused()
{
    QFETCH(QString, what);
    // The plan is valid as built, and each row then spoils one thing, so the refusal can be traced
    // to it. It is in mode 1, yet an interval of 29 or an id of 0 in the interval list is refused:
    // both halves are checked whatever the mode.
    CPatrolPlanInfo p = planOf("Plan", 1, {{1, "08:00:00"}, {2, "20:00:00"}});
    if (what == "name")
        p.strPlanName.clear();
    else if (what == "blank")
        p.strPlanName = "  ";
    else if (what == "long")
        p.strPlanName = std::string(65, 'x');
    else if (what == "remark")
        p.strRemark = std::string(129, 'r');
    else if (what == "interval")
        p.intervalInfo.nInterval = 29;
    else if (what == "mode")
        p.nPlanMode = 2;
    else if (what == "times")
        p.timeTableInfo.lstTimeTable.back().strStartTime = "07:00:00:00";
    else if (what == "id")
        p.intervalInfo.lstResId.push_back(0);
    else
        p.intervalInfo.lstResId.resize(1025, 5);
    QCOMPARE(m_svc->ViewPlanAddElement(p), int(SVC_ERR_INVALID_PARAM));
    std::list<CPatrolPlanInfo> plans;
    // The answer alone is not enough; the list is read to show that nothing of the refused plan
    // was stored.
    QCOMPARE(m_svc->ViewPlanGetList(plans), int(SVC_OK));
    QVERIFY(plans.empty());
}

void tst_Plans::namesPerOwner()
{
    const qint64 wall = FirstWall();
    // All three plans have the same content, so the name and the owner alone decide between the
    // different answers below.
    CPatrolPlanInfo a = planOf("Same", 0, {{1, ""}});
    CPatrolPlanInfo b = planOf("Same", 0, {{1, ""}});
    CPatrolPlanInfo c = planOf("Same", 0, {{1, ""}});
    QCOMPARE(m_svc->ScenePlanAddElement(wall, a), int(SVC_OK));
    QCOMPARE(m_svc->ScenePlanAddElement(wall, b), int(SVC_ERR_NAME_EXISTS));
    // A view plan may share a scene plan's name.
    QCOMPARE(m_svc->ViewPlanAddElement(c), int(SVC_OK));
    // A plan keeps its own name when modified.
    QCOMPARE(m_svc->ScenePlanModifyElement(wall, a), int(SVC_OK));
    // b was refused earlier and is not stored, so it can be offered again; for a wall that does
    // not exist the answer is about the wall and not about the name.
    QCOMPARE(m_svc->ScenePlanAddElement(987654, b), int(SVC_ERR_NOT_FOUND));
}

void tst_Plans::failureInjected_data()
{
    // The text serves as the row's name, as the name handed to FailOperation and as the key that
    // picks the call in failureInjected(), so it must match the library's operation name exactly.
    QTest::addColumn<QString>("operation");
    for (const char* op : {"VideoWallGetSceneList", "ScenePlanGetList", "ScenePlanAddElement", "ScenePlanModifyElement",
                           "ScenePlanDeleteElement", "ViewPlanGetList", "ViewPlanAddElement", "ViewPlanModifyElement",
                           "ViewPlanDeleteElement"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

void tst_Plans::failureInjected()
{
    QFETCH(QString, operation);
    // Kept in a local so that the pointer from op.constData() stays valid for the FailOperation
    // call.
    const QByteArray op = operation.toLatin1();
    const qint64 wall = FirstWall();
    CPatrolPlanInfo scenePlan = planOf("S", 0, {{1, ""}});
    CPatrolPlanInfo viewPlan = planOf("V", 0, {{1, ""}});
    // Both plans are stored before the failure is ordered, because two of the operations under
    // test are these very adds.
    QCOMPARE(m_svc->ScenePlanAddElement(wall, scenePlan), int(SVC_OK));
    QCOMPARE(m_svc->ViewPlanAddElement(viewPlan), int(SVC_OK));
    QVERIFY(svc_test::WaitForEvents());
    m_scenePlans.Clear();
    m_viewPlans.Clear();
    // The failure is ordered for one call. The call under test uses it up, so the list calls
    // further down work again even in the rows that fail a list.
    svc_test::FailOperation(op.constData(), int(SVC_ERR_SERVER_BUSY), 1);

    // Each list starts with one default item, so that a failed read which empties its list can be
    // told from one that leaves it alone.
    std::list<CPatrolPlanInfo> plans(1);
    std::list<CVideoWallSceneInfo> scenes(1);
    CPatrolPlanInfo changedScene = scenePlan;
    // The new names make a change that went through in spite of the error visible in the
    // describePlan() comparison.
    changedScene.strPlanName = "S2";
    CPatrolPlanInfo changedView = viewPlan;
    changedView.strPlanName = "V2";
    CPatrolPlanInfo added = planOf("New", 0, {{1, ""}});
    int rc = 0;
    if (op == "VideoWallGetSceneList")
        rc = m_svc->VideoWallGetSceneList(wall, scenes);
    else if (op == "ScenePlanGetList")
        rc = m_svc->ScenePlanGetList(wall, plans);
    else if (op == "ScenePlanAddElement")
        rc = m_svc->ScenePlanAddElement(wall, added);
    else if (op == "ScenePlanModifyElement")
        rc = m_svc->ScenePlanModifyElement(wall, changedScene);
    else if (op == "ScenePlanDeleteElement")
        rc = m_svc->ScenePlanDeleteElement(wall, scenePlan.lPlanId);
    else if (op == "ViewPlanGetList")
        rc = m_svc->ViewPlanGetList(plans);
    else if (op == "ViewPlanAddElement")
        rc = m_svc->ViewPlanAddElement(added);
    else if (op == "ViewPlanModifyElement")
        rc = m_svc->ViewPlanModifyElement(changedView);
    else
        rc = m_svc->ViewPlanDeleteElement(viewPlan.lPlanId);
    QCOMPARE(rc, int(SVC_ERR_SERVER_BUSY));
    QVERIFY(plans.empty() || plans.size() == 1);
    // The list that was not handed to the call still has its item, so this holds only if the one
    // that was read came back empty. The scene list operation needs its own test because its name
    // ends in "SceneList" and not in "GetList".
    if (op.endsWith("GetList") || op == "VideoWallGetSceneList")
        QVERIFY(plans.empty() || scenes.empty());
    // Nothing changed, nothing was told.
    std::list<CPatrolPlanInfo> after;
    QCOMPARE(m_svc->ScenePlanGetList(wall, after), int(SVC_OK));
    // One plan and not two shows that "New" was not stored by the failed add; no plan would mean
    // that the failed delete had gone through.
    QCOMPARE(int(after.size()), 1);
    QCOMPARE(describePlan(after.front()), describePlan(scenePlan));
    QCOMPARE(m_svc->ViewPlanGetList(after), int(SVC_OK));
    QCOMPARE(describePlan(after.front()), describePlan(viewPlan));
    QVERIFY(svc_test::WaitForEvents());
    // Counts every kind of notice in both groups, not just the plan changes.
    QCOMPARE(m_scenePlans.Events().size() + m_viewPlans.Events().size(), 0);
}

QTEST_GUILESS_MAIN(tst_Plans)
#include "tst_plans.moc"
