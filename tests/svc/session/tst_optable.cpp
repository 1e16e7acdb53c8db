// The service's table of operations: every operation of the facade has its
// row, an open read its reason; a user whose role holds no right is refused
// every operation that asks one, nothing changes, and the reads it may make
// give it its own records only.
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/beans.h"
#include "svc/session/session_testseam.h"
#include "tests/rights_matrix.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <map>

namespace {

using OpCall = std::function<int(CServiceManager*)>;

// One call of each operation whose row asks a right, arguments empty.
const std::map<QString, OpCall>& tableCalls()
{
    static const std::map<QString, OpCall> calls = {
#include "optable_calls.inc"
    };
    return calls;
}

// Every operation of the facade, as its declarations name it.
const QStringList& facadeOps()
{
    static const QStringList ops = {
#include "facade_ops.inc"
    };
    return ops;
}

// The operations with a call, in the order of their names.
const QStringList& callNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const auto& call : tableCalls())
            out << call.first;
        return out;
    }();
    return names;
}

// What a row of the table asks of the user's rights.
rights_matrix::Need needOf(const svc_test::OperationRow& row)
{
    switch (row.join) {
    case 1: // either right
        return {{}, {row.right, row.second}};
    case 2: // both
        return {{row.right, row.second}, {}};
    case 3: // any from right to second
        return {{}, rights_matrix::Span(row.right, row.second)};
    default:
        return {{row.right}, {}};
    }
}

class NoticeCounter : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        ++m_count;
        m_last = e ? e->nType : -1;
    }
    int Last() const { return m_last; }
    int Count() const { return m_count; }

private:
    std::atomic<int> m_count{0};
    std::atomic<int> m_last{-1};
};

const char kUser[] = "norights";
const char kPassword[] = "NoRights@123";

} // namespace

class tst_OpTable : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // One service for the whole run: a refused call changes nothing.
    void initTestCase();
    void cleanupTestCase();

    void everyRowHasItsCall();
    void everyOperationHasItsRow();
    void refusedWithoutRights_data();
    void refusedWithoutRights();
    void refusedByArguments_data();
    void refusedByArguments();
    void refusalIsLogged();
    void readsByIdRefused_data();
    void readsByIdRefused();
    void ownRecordsOnly();

private:
    // A role holding no right and a user in it, logged in.
    void loginWithoutRights();

    // Records of the demo site, read by the administrator.
    qint64 m_adminId = 0;
    qint64 m_ownId = 0;
    qint64 m_pictureId = 0;
    qint64 m_mapId = 0;
    qint64 m_planId = 0;
};

void tst_OpTable::initTestCase()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    loginWithoutRights();
}

void tst_OpTable::cleanupTestCase()
{
    LeaveDemoSite();
}

void tst_OpTable::loginWithoutRights()
{
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CUserBean admin;
    QCOMPARE(m_svc->SessionQueryUserInfo(admin), 0);
    m_adminId = admin.lUserId;
    std::list<CEmapPic> pictures;
    QCOMPARE(m_svc->PicQueryElement(pictures), 0);
    QVERIFY(!pictures.empty());
    m_pictureId = pictures.front().lId;
    std::list<CEmapPointBean> maps;
    QCOMPARE(m_svc->EmapGetHotZone(0, maps), 0);
    QVERIFY(!maps.empty());
    m_mapId = maps.front().lId;
    std::list<CAlarmPlanInfo> plans;
    QCOMPARE(m_svc->AlarmGetAllPlans(plans), 0);
    QVERIFY(!plans.empty());
    m_planId = plans.front().m_lPlanId;
    CRoleBean role;
    role.strRoleName = QStringLiteral("No rights");
    role.nRightsSet = 1;
    QCOMPARE(m_svc->addRoleElement(role), 0);
    std::list<CRoleBean> roles;
    QCOMPARE(m_svc->getRoleList(roles), 0);
    qint64 roleId = 0;
    for (const CRoleBean& r : roles) {
        if (r.strRoleName == role.strRoleName)
            roleId = r.nRoleId;
    }
    QVERIFY(roleId > 0);
    std::list<int> held;
    QCOMPARE(svc_test::RolePermissions(roleId, held), 0);
    QVERIFY(held.empty());
    CUserBean user;
    user.strUserName = kUser;
    user.strPassword = kPassword;
    user.nUserLevel = 2;
    user.nRoleId = static_cast<int>(roleId);
    QCOMPARE(m_svc->UserAddElement(user), 0);
    m_svc->SessionLogout();
    QCOMPARE(demo_service::Login(kUser, kPassword), 0);
    for (int right = 0; right <= 38; ++right)
        QCOMPARE(m_svc->SessionQueryUserPermission(right), 0);
    CUserBean self;
    QCOMPARE(m_svc->SessionQueryUserInfo(self), 0);
    m_ownId = self.lUserId;
    QVERIFY(m_ownId > 0 && m_ownId != m_adminId);
}

void tst_OpTable::everyRowHasItsCall()
{
    const QList<svc_test::OperationRow> rows = svc_test::OperationRows();
    QVERIFY(rows.size() > 200);
    QSet<QString> names;
    for (const svc_test::OperationRow& row : rows) {
        QVERIFY2(!names.contains(row.op), qPrintable(row.op));
        names.insert(row.op);
        QVERIFY2(row.right >= -2 && row.right <= 38, qPrintable(row.op));
        // A read open to every user says why.
        QVERIFY2(row.right != -2 || !row.why.isEmpty(), qPrintable(row.op));
        const bool asks = row.right >= 0 && !row.byArgs;
        QVERIFY2(asks == (tableCalls().count(row.op) == 1), qPrintable(row.op));
    }
    for (const auto& call : tableCalls())
        QVERIFY2(names.contains(call.first), qPrintable(call.first));
}

void tst_OpTable::everyOperationHasItsRow()
{
    QSet<QString> rows;
    for (const svc_test::OperationRow& row : svc_test::OperationRows())
        rows.insert(row.op);
    QVERIFY(facadeOps().size() > 500);
    QStringList missing;
    for (const QString& op : facadeOps()) {
        if (!rows.contains(op))
            missing << op;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row: ") + missing.join(QStringLiteral(", "))));
    // And no row names an operation the facade does not have.
    const QSet<QString> ops(facadeOps().begin(), facadeOps().end());
    for (const QString& op : rows)
        QVERIFY2(ops.contains(op), qPrintable(op));
}

void tst_OpTable::refusedWithoutRights_data()
{
    QList<rights_matrix::Op> ops;
    for (const QString& name : callNames()) {
        for (const svc_test::OperationRow& row : svc_test::OperationRows()) {
            if (row.op == name)
                ops.push_back({name, needOf(row)});
        }
    }
    QCOMPARE(ops.size(), callNames().size());
    rights_matrix::AddRows({{QStringLiteral("no rights"), {}}}, ops);
}

void tst_OpTable::refusedWithoutRights()
{
    const rights_matrix::Row row = rights_matrix::Fetch();
    const QString op = callNames().at(row.op);
    // The login's own progress notices are gone first.
    QVERIFY(svc_test::WaitForEvents());
    NoticeCounter notices;
    std::list<tagEventGroup> groups;
    for (int g = 0; g < 30; ++g)
        groups.push_back(static_cast<tagEventGroup>(g));
    QCOMPARE(m_svc->AttachServiceEvent(&notices, groups), 0);
    const QByteArray before = svc_test::StoreFingerprint();
    QVERIFY(!before.isEmpty());
    unsigned linesBefore = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &linesBefore), 0);
    QCOMPARE(tableCalls().at(op)(m_svc), row.rc);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(svc_test::StoreFingerprint(), before);
    QVERIFY2(notices.Count() == 0, qPrintable(QString::number(notices.Last())));
    m_svc->DetachServiceEvent(&notices, groups);
    // A refused change with a line of its own leaves it, failed, under the user.
    int code = -1;
    for (const svc_test::OperationRow& row : svc_test::OperationRows()) {
        if (row.op == op)
            code = row.logCode;
    }
    if (code < 0)
        return;
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
    QCOMPARE(count, linesBefore + 1);
    std::list<CLogBean> lines;
    QCOMPARE(m_svc->LogGetElement(0, 1, lines), 0);
    QVERIFY(!lines.empty());
    // The code of the row, or of the variant its arguments chose (unbind for bind).
    QVERIFY2(lines.front().nLogCode == code || lines.front().nLogCode == code + 1,
             qPrintable(QString::number(lines.front().nLogCode)));
    QCOMPARE(lines.front().nResult, int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(QString::fromStdString(lines.front().strUserName), QString::fromLatin1(kUser));
}

void tst_OpTable::refusedByArguments_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("video settings") << 0;
    QTest::newRow("settings reset") << 1;
    QTest::newRow("arm a partition") << 2;
    QTest::newRow("camera OSD") << 3;
    QTest::newRow("another user's password") << 4;
    QTest::newRow("linkage") << 5;
}

void tst_OpTable::refusedByArguments()
{
    QFETCH(int, which);
    const QByteArray before = svc_test::StoreFingerprint();
    int rc = 0;
    switch (which) {
    case 0: {
        CVideoParam video;
        rc = m_svc->SetSysConfig(SYSCFG_VIDEO, video);
        break;
    }
    case 1:
        rc = m_svc->ResetSysConfig(SYSCFG_AUDIO);
        break;
    case 2: {
        std::list<CBatchTaskResult> points(1);
        points.front().lId = 1;
        rc = m_svc->AlarmPointSetCommand(ALARM_POINT_ARM, points);
        QCOMPARE(points.front().nResult, int(SVC_ERR_NO_PERMISSION));
        break;
    }
    case 3: {
        // The first camera of the demo's first encoder.
        std::list<qint64> devices;
        QCOMPARE(m_svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices), 0);
        QVERIFY(!devices.empty());
        tagOsdContent content{};
        rc = m_svc->DevSetOsdContentInfo(MakeChnId(1, devices.front()), content);
        break;
    }
    case 4: {
        CUserBean other;
        other.lUserId = 2;
        other.strPassword = "Other@1234";
        rc = m_svc->UserModifyPassword(other);
        break;
    }
    case 5: {
        CAlarmLinkActCfg cfg;
        rc = m_svc->AlarmSetLink(1, 0, std::string(), cfg);
        break;
    }
    default:
        QFAIL("no such case");
    }
    QCOMPARE(rc, int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(svc_test::StoreFingerprint(), before);
}

void tst_OpTable::refusalIsLogged()
{
    // A refused change leaves a failed line under the user's name.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 1;
    QCOMPARE(m_svc->PatrolDelElements(items), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(items.front().nResult, int(SVC_ERR_NO_PERMISSION));
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
    std::list<CLogBean> lines;
    QCOMPARE(m_svc->LogGetElement(0, 0, lines), 0);
    QVERIFY(!lines.empty());
    QCOMPARE(lines.front().nLogCode, 149);
    QCOMPARE(lines.front().nResult, int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(QString::fromStdString(lines.front().strUserName), QString::fromLatin1(kUser));
}

// Reads of one record by its id, beside list reads that refuse: refused,
// and the out-record stays empty.
void tst_OpTable::readsByIdRefused_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("another user") << 0;
    QTest::newRow("roles") << 1;
    QTest::newRow("a role") << 2;
    QTest::newRow("a map picture") << 3;
    QTest::newRow("a map") << 4;
    QTest::newRow("an alarm plan") << 5;
    QTest::newRow("the alarm plans' wall tasks") << 6;
}

void tst_OpTable::readsByIdRefused()
{
    QFETCH(int, which);
    bool empty = false;
    int rc = 0;
    switch (which) {
    case 0: {
        CUserBean user;
        rc = m_svc->UserGetElement(m_adminId, user);
        empty = user.strUserName.empty() && user.lUserId == 0;
        break;
    }
    case 1: {
        std::list<CRoleBean> roles;
        rc = m_svc->getRoleList(roles);
        empty = roles.empty();
        break;
    }
    case 2: {
        CRoleBean role;
        rc = m_svc->getRoleBeanByID(1, role);
        empty = role.strRoleName.isEmpty();
        break;
    }
    case 3: {
        CEmapPic pic;
        rc = m_svc->PicGetElement(m_pictureId, pic);
        empty = pic.strName.isEmpty() && pic.strPath.isEmpty();
        break;
    }
    case 4: {
        CEmapBean map;
        rc = m_svc->EmapGetElement(m_mapId, map);
        empty = map.strName.empty();
        break;
    }
    case 5: {
        CAlarmPlanBean plan;
        rc = m_svc->AlarmGetPlan(m_planId, plan);
        empty = plan.m_strName.empty();
        break;
    }
    case 6: {
        std::list<CVideoWallSceneInfo> tasks;
        rc = m_svc->AlarmGetAllTasks(tasks);
        empty = tasks.empty();
        break;
    }
    default:
        QFAIL("no such case");
    }
    QCOMPARE(rc, int(SVC_ERR_NO_PERMISSION));
    QVERIFY(empty);
}

// What every user may read gives it its own records: its user record (for
// the password change) and its own operation-log lines.
void tst_OpTable::ownRecordsOnly()
{
    std::list<CUserBean> users;
    QCOMPARE(m_svc->UserQueryElement(users), 0);
    QCOMPARE(int(users.size()), 1);
    QCOMPARE(users.front().lUserId, m_ownId);
    QCOMPARE(QString::fromStdString(users.front().strUserName), QString::fromLatin1(kUser));
    CUserBean self;
    QCOMPARE(m_svc->UserGetElement(m_ownId, self), 0);
    QCOMPARE(QString::fromStdString(self.strUserName), QString::fromLatin1(kUser));
    unsigned count = 0;
    QCOMPARE(m_svc->LogQueryElement("fl_log_type!= 0 ", &count), 0);
    QVERIFY(count > 0);
    std::list<CLogBean> lines;
    QCOMPARE(m_svc->LogGetElement(0, 0, lines), 0);
    QCOMPARE(unsigned(lines.size()), count);
    for (const CLogBean& line : lines)
        QCOMPARE(QString::fromStdString(line.strUserName), QString::fromLatin1(kUser));
}

QTEST_MAIN(tst_OpTable)
#include "tst_optable.moc"
