// The service checks the logged-in user's rights on every change of a wall,
// a scene, a scene plan or a sequence.
#include "tests/svc/wall/wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/video/beans_video.h"
#include "tests/rights_matrix.h"

#include <QtTest>

#include <atomic>

namespace {

// Counts every notice of the groups it is attached to.
class NoticeCounter : public IObserver<CEventBean>
{
public:
    // The event is not read, only counted. The atomic counter lets Update run on another thread
    // than the one that reads Count().
    void Update(CEventBean*) override { ++m_count; }
    int Count() const { return m_count; }
    void Clear() { m_count = 0; }

private:
    std::atomic<int> m_count{0};
};

// What the demo site's users may do.
enum Op {
    // Run() switches on these values. The test rows carry an index into changes() instead, and the
    // Op is taken from the entry found there.
    OpAddWindow,
    OpCloseWindow,
    OpSetLayout,
    OpPlayLive,
    OpStopPlay,
    OpWindowSequence,
    OpWindowCodes,
    OpSwitchScene,
    OpAddScene,
    OpSaveScene,
    OpRenameScene,
    OpDeleteScene,
    OpEditWall,
    OpDeleteWall,
    OpAddScenePlan,
    OpDeleteScenePlan,
    OpStartScenePlan,
    OpAddSequence,
    OpDeleteSequence,
};

// A scene plan that shows one scene every interval seconds.
CPatrolPlanInfo intervalPlan(const char* name, int interval, qint64 sceneId)
{
    CPatrolPlanInfo plan;
    plan.strPlanName = name;
    plan.nPlanMode = PLAN_MODE_INTERVAL;
    plan.intervalInfo.nInterval = interval;
    plan.intervalInfo.lstResId = {sceneId};
    return plan;
}

// Login() compares with kAdmin to pick the password, so the two names serve both as labels of the
// rows and as login names.
const QString kAdmin = QStringLiteral("admin");
const QString kOperator = QStringLiteral("operator");

// The user's own wall-edit right (nWallRight), beside the role's rights.
constexpr int kWallEdit = 1000;

// The demo's users and what they hold.
const QList<rights_matrix::Role>& users()
{
    // Only rights that changes() asks for matter here. The operator's role also holds right 9,
    // which is left out because no entry of changes() needs it.
    static const QList<rights_matrix::Role> list = {
        {kAdmin, {7, 8, 11, 12, kWallEdit}},
        // Wall operation and sequences; no walls, wall edit or scene plans.
        {kOperator, {8, 11}},
    };
    return list;
}

// One change to try with each user: what Run() does, how the row is labelled, what the log calls
// it and which rights it takes.
struct Change
{
    Op op;
    const char* name;
    // The operation as the service's log names it; a refusal is looked for as this text followed
    // by " refused".
    const char* operation;
    // The first list holds rights that are all needed, the second holds alternatives of which one
    // is enough. {{8, kWallEdit}, {}} therefore refuses the operator, who has 8 but not the
    // wall-edit right.
    rights_matrix::Need need;
};

// A test row finds its entry by position, so changeCheckedPerUser_data() has to hand the
// operations over in this same order.
const QList<Change>& changes()
{
    static const QList<Change> list = {
        // Wall operation: right 8.
        {OpAddWindow, "open window", "VideoWallAddSceneWnd", {{8}, {}}},
        {OpCloseWindow, "close window", "VideoWallDelSceneWnd", {{8}, {}}},
        {OpSetLayout, "window layout", "VideoWallSetLayout", {{8}, {}}},
        {OpPlayLive, "play live", "VideoWallRealPlay", {{8}, {}}},
        {OpStopPlay, "stop play", "VideoWallStopPlay", {{8}, {}}},
        {OpWindowSequence, "sequence on a window", "VideoWallStartPatrolToScene", {{8}, {}}},
        // (the decoder keeps window codes without a notice)
        {OpWindowCodes, "window codes", "DevSetOsdContentInfo", {{8}, {}}},
        {OpSwitchScene, "switch scene", "VideoWallEnableScene", {{8}, {}}},
        // Scenes: the wall-edit right too; walls: right 7 and the wall-edit right.
        {OpAddScene, "add scene", "VideoWallAddScene", {{8, kWallEdit}, {}}},
        {OpSaveScene, "save scene", "VideoWallSaveScene", {{8, kWallEdit}, {}}},
        {OpRenameScene, "rename scene", "VideoWallEditSceneName", {{8, kWallEdit}, {}}},
        {OpDeleteScene, "delete scene", "VideoWallDelScene", {{8, kWallEdit}, {}}},
        {OpEditWall, "edit wall", "VideoWallEditWall", {{7, kWallEdit}, {}}},
        {OpDeleteWall, "delete wall", "VideoWallDelWall", {{7, kWallEdit}, {}}},
        // Scene plans: right 12.
        {OpAddScenePlan, "add scene plan", "ScenePlanAddElement", {{12}, {}}},
        {OpDeleteScenePlan, "delete scene plan", "ScenePlanDeleteElement", {{12}, {}}},
        {OpStartScenePlan, "start scene plan", "ScenePlanCtrled", {{12}, {}}},
        // Sequences: right 11.
        {OpAddSequence, "add sequence", "PatrolAddElement", {{11}, {}}},
        {OpDeleteSequence, "delete sequence", "PatrolDelElements", {{11}, {}}},
    };
    return list;
}

} // namespace

class tst_RightCheck : public QObject, private WallSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoRights_data();
    void demoRights();
    void wallEditRightFollowsRole_data();
    void wallEditRightFollowsRole();
    void changeCheckedPerUser_data();
    void changeCheckedPerUser();
    void refusedBatchMarksEveryItem();
    void roleGrantedLater();
    void viewChangesNeedRight9();

private:
    // Ends the current session first, so a case can change users by calling this again. Every name
    // but kAdmin gets the operator's password.
    int Login(const QString& user)
    {
        m_svc->SessionLogout();
        return m_svc->SessionLogin("127.0.0.1", 9000, user.toStdString(),
                                   user == kAdmin ? "123456" : "Operator@123", LOGIN_FORM_SERVER, std::string());
    }
    // Makes the service call for one Op and returns its result code.
    int Run(int op);
    // A text picture of what the cases may change, compared before and after a call.
    QString State();

    // The groups in which a successful change must give at least one notice, window codes
    // excepted.
    std::list<tagEventGroup> m_groups{EVENT_GROUP_WALL, EVENT_GROUP_DECODER, EVENT_GROUP_SEQUENCE,
                                      EVENT_GROUP_SCENE_PLAN};
    NoticeCounter m_counter;
    // Made by the administrator before each case.
    qint64 m_sceneId = 0;
    qint64 m_planId = 0;
    qint64 m_seqId = 0;
};

// The order matters: the plan refers to the scene's id, so the scene is made first. The
// administrator makes all of it, because the operator may add neither scenes nor scene plans.
void tst_RightCheck::init()
{
    StartWallSite();
    QCOMPARE(Login(kAdmin), 0);
    CVideoWallSceneInfo scene;
    scene.m_strName = "Day";
    QCOMPARE(m_svc->VideoWallAddScene(kRxcWall, scene), 0);
    // The service writes the new id into the struct it was given; the plan and the sequence below
    // are read back the same way.
    m_sceneId = scene.m_lSceneId;
    CPatrolPlanInfo plan = intervalPlan("Rounds", 30, m_sceneId);
    QCOMPARE(m_svc->ScenePlanAddElement(kRxcWall, plan), 0);
    m_planId = plan.lPlanId;
    CPatrolBean seq;
    seq.strName = "Gate Round";
    seq.nInterval = 10;
    CPatrolRes step;
    step.lChnId = kA1;
    seq.vecRes = {step};
    QCOMPARE(m_svc->PatrolAddElement(seq), 0);
    m_seqId = seq.lId;
    // Attached last, but notices of the setup may still be on their way, so a case that counts has
    // to wait for them and clear the counter first.
    QCOMPARE(m_svc->AttachServiceEvent(&m_counter, m_groups), 0);
}

void tst_RightCheck::cleanup()
{
    // The counter is a member of the test and has to be detached while the service is still there,
    // before LeaveWallSite().
    if (m_svc)
        m_svc->DetachServiceEvent(&m_counter, m_groups);
    m_counter.Clear();
    // A failed check leaves the test function at once, so the capture is ended here and not there.
    // Cases that never started one pass through here too.
    svc_test::StopLogCapture();
    LeaveWallSite();
}

// Asks the service itself for the rights that users() takes for granted; a change in the demo's
// roles shows up here first.
void tst_RightCheck::demoRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("permission");
    QTest::addColumn<int>("granted");
    QTest::newRow("admin screen control") << kAdmin << 7 << 1;
    QTest::newRow("admin scene plans") << kAdmin << 12 << 1;
    QTest::newRow("operator wall operation") << kOperator << 8 << 1;
    QTest::newRow("operator sequence editing") << kOperator << 11 << 1;
    QTest::newRow("operator no screen control") << kOperator << 7 << 0;
    QTest::newRow("operator no scene plans") << kOperator << 12 << 0;
}

void tst_RightCheck::demoRights()
{
    QFETCH(QString, user);
    QFETCH(int, permission);
    QFETCH(int, granted);
    QCOMPARE(Login(user), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(permission), granted);
}

void tst_RightCheck::wallEditRightFollowsRole_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("wallRight");
    QTest::newRow("admin") << kAdmin << 1;
    QTest::newRow("operator") << kOperator << 0;
}

// This right is a field of the user record and not a number SessionQueryUserPermission() is asked
// for; kWallEdit stands for it in the tables above.
void tst_RightCheck::wallEditRightFollowsRole()
{
    QFETCH(QString, user);
    QFETCH(int, wallRight);
    QCOMPARE(Login(user), 0);
    CUserBean info;
    QCOMPARE(m_svc->SessionQueryUserInfo(info), 0);
    QCOMPARE(info.nWallRight, wallRight);
    // The wall decoders ask for the per-user right.
    CRXCCapability cap;
    QCOMPARE(m_svc->GhDevGetCap(0, cap), 0);
    // The capability is 1 for both users: it says that the right is asked for, not that the user
    // has it.
    QCOMPARE(cap.nUserWallRight, 1);
}

// Every call gets arguments that are valid for the demo site. A user with the right must get 0 and
// leave State() changed, so a wrong id would fail the granted rows. The -1 results come from here
// and not from the changing call.
int tst_RightCheck::Run(int op)
{
    switch (op) {
    case OpAddWindow: {
        CVideoWallSceneWndInfo wnd;
        // QRectF takes x, y, width and height, so the window reaches from 10080 to 20160 in both
        // directions.
        wnd.m_rcWnd = QRectF(10080, 10080, 10080, 10080);
        return m_svc->VideoWallAddSceneWnd(kRxcWall, wnd);
    }
    case OpCloseWindow: {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kEmptyWnd;
        return m_svc->VideoWallDelSceneWnd(kRxcWall, items);
    }
    case OpSetLayout:
        // The window must not have layout 3 beforehand, or the granted row would find State()
        // unchanged.
        return m_svc->VideoWallSetLayout(kRxcWall, kEmptyWnd, tagVideoLayout(3));
    case OpPlayLive: {
        CVideoWallLiveParam live = LiveRequest(kEmptyWnd, 0, kA1);
        return m_svc->VideoWallRealPlay(live);
    }
    case OpStopPlay:
        // Uses kSplitWnd, not the empty window: its sub-window 0 has to be showing something for
        // the stop to change State().
        return m_svc->VideoWallStopPlay(kRxcWall, kSplitWnd, 0);
    case OpWindowSequence: {
        CPatrolSceneWndsBindInfo bind;
        bind.lSeqId = m_seqId;
        bind.nStayTime = 10;
        // nWndCount has to agree with the length of this list.
        bind.lstWndId = {kEmptyWnd};
        bind.nWndCount = 1;
        return m_svc->VideoWallStartPatrolToScene(kRxcWall, bind);
    }
    case OpWindowCodes: {
        tagOsdContent codes;
        // One item, so only arrItem[0] is filled in.
        codes.nOsdCount = 1;
        codes.arrItem[0].nOsdEnable = 1;
        codes.arrItem[0].nItemFlag = 1;
        codes.arrItem[0].nPosX = 1;
        codes.arrItem[0].nPosY = 1;
        codes.arrItem[0].nOsdKind = OSD_KIND_WND_CODE;
        // Takes the wall's id where a camera's channel could stand; the kind set above marks the
        // item as a window code.
        return m_svc->DevSetOsdContentInfo(kRxcWall, codes);
    }
    case OpSwitchScene:
        // init() adds this scene without switching to it, so the switch shows in the "current
        // scene" line of State().
        return m_svc->VideoWallEnableScene(kRxcWall, m_sceneId);
    case OpAddScene: {
        CVideoWallSceneInfo scene;
        scene.m_strName = "Night";
        return m_svc->VideoWallAddScene(kRxcWall, scene);
    }
    case OpSaveScene:
        return m_svc->VideoWallSaveScene(kRxcWall, m_sceneId);
    case OpRenameScene: {
        CVideoWallSceneInfo scene;
        scene.m_lSceneId = m_sceneId;
        scene.m_lWallId = kRxcWall;
        scene.m_strName = "Evening";
        return m_svc->VideoWallEditSceneName(kRxcWall, scene);
    }
    case OpDeleteScene: {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = m_sceneId;
        return m_svc->VideoWallDelScene(kRxcWall, items);
    }
    case OpEditWall: {
        CVideoWallInfo wall;
        // Reads the wall first, so that only its name differs in the edit. The operator must be
        // able to read it too: a -1 here would fail the row that expects the refusal.
        if (m_svc->VideoWallGetWall(kRxcWall, wall) != 0)
            return -1;
        wall.strName = "Renamed Wall";
        return m_svc->VideoWallEditWall(wall);
    }
    case OpDeleteWall: {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kRxcWall;
        return m_svc->VideoWallDelWall(items);
    }
    case OpAddScenePlan: {
        // Name and interval differ from the "Rounds" plan of init(), which shows the same scene
        // every 30 seconds.
        CPatrolPlanInfo plan = intervalPlan("More rounds", 60, m_sceneId);
        return m_svc->ScenePlanAddElement(kRxcWall, plan);
    }
    case OpDeleteScenePlan:
        return m_svc->ScenePlanDeleteElement(kRxcWall, m_planId);
    case OpStartScenePlan: {
        CSeqPlanPlayCtrlInfo ctrl;
        ctrl.lPlanId = m_planId;
        ctrl.nCtrl = SEQ_PLAN_CTRL_START;
        return m_svc->ScenePlanCtrled(kRxcWall, ctrl);
    }
    case OpAddSequence: {
        CPatrolBean seq;
        seq.strName = "Back Door Round";
        seq.nInterval = 20;
        CPatrolRes step;
        step.lChnId = kB1;
        seq.vecRes = {step};
        return m_svc->PatrolAddElement(seq);
    }
    case OpDeleteSequence: {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = m_seqId;
        return m_svc->PatrolDelElements(items);
    }
    }
    return -1;
}

// What the cases may change: walls, the RXC wall's windows, scenes, scene
// plans and window codes, and the sequences.
QString tst_RightCheck::State()
{
    QStringList out;
    std::list<CVideoWallInfo> walls;
    m_svc->VideoWallGetList(walls);
    for (const CVideoWallInfo& w : walls)
        out << QStringLiteral("wall %1 %2").arg(w.lWallId).arg(QString::fromStdString(w.strName));
    std::list<CVideoWallSceneWndBean> wnds;
    m_svc->VideoWallGetSceneWndList(kRxcWall, wnds);
    for (const CVideoWallSceneWndBean& w : wnds) {
        QStringList subs;
        // Each sub-window becomes index:channel:play type; index 0 with channel 5 and play type 1
        // gives "0:5:1". Starting or stopping a picture changes this part.
        for (const auto& s : w.m_mapSubWnd)
            subs << QStringLiteral("%1:%2:%3").arg(s.first).arg(s.second.lChnId).arg(s.second.nPlayType);
        out << QStringLiteral("window %1 layout %2 seq %3 [%4]")
                   .arg(w.m_nWndId)
                   .arg(w.m_nLayout)
                   .arg(w.m_lSeqId)
                   .arg(subs.join(QLatin1Char(' ')));
    }
    // Switching scenes may leave the list of scenes as it was, so the current one has a line of
    // its own.
    CVideoWallSceneInfo cur;
    m_svc->VideoWallGetCurSceneInfo(kRxcWall, cur);
    out << QStringLiteral("current scene %1").arg(cur.m_lSceneId);
    std::list<CVideoWallSceneInfo> scenes;
    m_svc->VideoWallGetSceneList(kRxcWall, scenes);
    for (const CVideoWallSceneInfo& s : scenes) {
        out << QStringLiteral("scene %1 %2").arg(s.m_lSceneId).arg(QString::fromStdString(s.m_strName));
    }
    std::list<CPatrolPlanInfo> plans;
    m_svc->ScenePlanGetList(kRxcWall, plans);
    // The play state is included because starting a plan changes neither its id nor its name.
    for (const CPatrolPlanInfo& p : plans)
        out << QStringLiteral("plan %1 %2 state %3")
                   .arg(p.lPlanId)
                   .arg(QString::fromStdString(p.strPlanName))
                   .arg(p.nPlayState);
    tagOsdContent codes;
    // The query type is set before the call to ask for window codes. Only their count goes into
    // the picture.
    codes.nQueryType = OSD_KIND_WND_CODE;
    m_svc->DevGetOsdContentInfo(kRxcWall, codes);
    out << QStringLiteral("window codes %1").arg(codes.nOsdCount);
    std::list<CPatrolBean> seqs;
    m_svc->PatrolQueryElement(seqs, 1);
    for (const CPatrolBean& p : seqs)
        out << QStringLiteral("sequence %1 %2").arg(p.lId).arg(QString::fromStdString(p.strName));
    return out.join(QLatin1Char('\n'));
}

// Crosses both users with every change. The administrator holds all the rights asked for; the
// operator, with 8 and 11, may add a sequence (11) but not start a scene plan (12) or edit a wall
// (7 and the wall-edit right).
void tst_RightCheck::changeCheckedPerUser_data()
{
    QList<rights_matrix::Op> ops;
    for (const Change& c : changes())
        ops.push_back({QString::fromLatin1(c.name), c.need});
    rights_matrix::AddRows(users(), ops);
}

void tst_RightCheck::changeCheckedPerUser()
{
    // row.op and row.role are positions in changes() and users(), and row.rc is the result
    // expected from the rights of that pair.
    const rights_matrix::Row row = rights_matrix::Fetch();
    const int op = changes().at(row.op).op;
    const QString operation = QString::fromLatin1(changes().at(row.op).operation);
    const QString user = users().at(row.role).name;
    const int result = row.rc;

    QCOMPARE(Login(user), 0);
    // Taken after the login, so that it is read by the same user as the later picture.
    const QString before = State();
    // Lets the notices of init() and of the login arrive before the counter is cleared; a late one
    // would otherwise count against a refused call.
    QVERIFY(svc_test::WaitForEvents());
    m_counter.Clear();
    svc_test::StartLogCapture();

    QCOMPARE(Run(op), result);

    // Notices may come after the call has returned; without this wait a count of 0 would prove
    // nothing.
    QVERIFY(svc_test::WaitForEvents());
    bool logged = false;
    for (const svc_test::LogLine& line : svc_test::CapturedLog()) {
        // The space before "refused" keeps operations apart whose names begin alike:
        // "VideoWallAddSceneWnd refused" does not match VideoWallAddScene.
        if (line.level == 4 && line.text.startsWith(operation + QStringLiteral(" refused")))
            logged = true;
    }
    // A refusal has to leave the state as it was, send no notice and write its line in the log.
    if (result == SVC_ERR_NO_PERMISSION) {
        QCOMPARE(State(), before);
        QCOMPARE(m_counter.Count(), 0);
        QVERIFY(logged);
    } else {
        // A granted call must really change something; a result of 0 alone would also come from a
        // call that did nothing.
        QVERIFY(State() != before);
        QVERIFY(m_counter.Count() > 0 || op == OpWindowCodes);
        QVERIFY(!logged);
    }
}

void tst_RightCheck::refusedBatchMarksEveryItem()
{
    QCOMPARE(Login(kOperator), 0);
    std::list<CBatchTaskResult> items(2);
    items.front().lId = m_sceneId;
    // init() makes no scene with this id. It is marked with the same code as the existing one, so
    // the missing right decides the result and not the item.
    items.back().lId = m_sceneId + 1;
    QCOMPARE(m_svc->VideoWallDelScene(kRxcWall, items), int(SVC_ERR_NO_PERMISSION));
    for (const CBatchTaskResult& item : items)
        QCOMPARE(item.nResult, int(SVC_ERR_NO_PERMISSION));
}

// There is no new login between the steps, so the service has to look at the role's current rights
// on each call and not at a copy taken at login.
void tst_RightCheck::roleGrantedLater()
{
    // A right given to the role counts from the next call on.
    QCOMPARE(Login(kOperator), 0);
    CPatrolPlanInfo plan = intervalPlan("Late", 60, m_sceneId);
    QCOMPARE(m_svc->ScenePlanAddElement(kRxcWall, plan), int(SVC_ERR_NO_PERMISSION));
    std::list<int> held;
    QCOMPARE(svc_test::RolePermissions(2, held), 0);
    // The list given back replaces the role's rights, so it is read first and changed; sending 12
    // alone would take away the others.
    held.push_back(12);
    QCOMPARE(svc_test::SetRolePermissions(2, held), 0);
    QCOMPARE(m_svc->ScenePlanAddElement(kRxcWall, plan), 0);
    // Taken away again: refused again.
    held.remove(8);
    // The right taken away is 8 and not the 12 given above, so the call to try is one of wall
    // operation. The list still holds 12.
    QCOMPARE(svc_test::SetRolePermissions(2, held), 0);
    QCOMPARE(m_svc->VideoWallSetLayout(kRxcWall, kEmptyWnd, tagVideoLayout(3)), int(SVC_ERR_NO_PERMISSION));
}

void tst_RightCheck::viewChangesNeedRight9()
{
    // The operator's role holds right 9 in the demo; without it every view
    // change is refused and nothing changes.
    QCOMPARE(Login(kOperator), 0);
    // Made while the role still holds right 9, so that there is a view to rename and delete once
    // the right is gone.
    CViewBean view;
    view.strName = "Gate";
    view.nLayout = 3;
    QCOMPARE(m_svc->ViewAddElement(view), 0);
    // Read after the view was added, so its size already includes it.
    std::list<CViewBean> before;
    QCOMPARE(m_svc->ViewQueryElement(before, 1), 0);
    std::list<int> held;
    QCOMPARE(svc_test::RolePermissions(2, held), 0);
    held.remove(9);
    QCOMPARE(svc_test::SetRolePermissions(2, held), 0);
    // Makes sure the right is gone in the running session before the refusals are tried.
    QCOMPARE(m_svc->SessionQueryUserPermission(9), 0);

    CViewBean added;
    added.strName = "Refused";
    QCOMPARE(m_svc->ViewAddElement(added), int(SVC_ERR_NO_PERMISSION));
    // The copy carries the id the service wrote into view, so the request would rename the stored
    // view if it were allowed.
    CViewBean renamed = view;
    renamed.strName = "Renamed";
    QCOMPARE(m_svc->ViewModifyElement(renamed), int(SVC_ERR_NO_PERMISSION));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = view.lViewId;
    QCOMPARE(m_svc->ViewDelElements(items), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(items.front().nResult, int(SVC_ERR_NO_PERMISSION));
    std::list<CViewBean> views;
    QCOMPARE(m_svc->ViewQueryElement(views, 1), 0);
    // The size shows that nothing was added or deleted; a rename would not alter it, so the stored
    // name is checked as well.
    QCOMPARE(views.size(), before.size());
    CViewBean stored;
    QCOMPARE(m_svc->ViewGetElement(view.lViewId, stored), 0);
    QCOMPARE(stored.strName, std::string("Gate"));

    held.push_back(9);
    QCOMPARE(svc_test::SetRolePermissions(2, held), 0);
    // The very requests refused above now succeed, which shows that only the right stood in their
    // way. The rename comes before the delete, which removes the view.
    QCOMPARE(m_svc->ViewModifyElement(renamed), 0);
    QCOMPARE(m_svc->ViewDelElements(items), 0);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_RightCheck)
#include "tst_rightcheck.moc"
