// UserRights asks the service's own table: for each operation and the
// rights a role holds, the answer is what the service's check would say, and
// a guarded control follows it.
#include "framework/user_rights.h"

#include "tests/svc/demosite_fixture.h"
#include "svc/session/session_testseam.h"

#include <QPushButton>
#include <QtTest>

#include <list>

// Q_DECLARE_METATYPE makes the list a type QVariant can hold, which QTest::addColumn and QFETCH
// need for the rights column. It has to stand at global scope and before the first use.
Q_DECLARE_METATYPE(std::list<int>)

namespace {

const char kUser[] = "rights1";
const char kPassword[] = "Rights_Pass1";

} // namespace

// The cases share one role and one logged-in user, both made once in initTestCase. What varies is
// the set of rights the role holds: Grant replaces it while the session stays open, and init
// empties it before each case and each data row, so no case depends on the rights left by the one
// before.
class tst_UserRights : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void mayCall_data();
    void mayCall();
    void noRightAnswersTheTable();
    void everyRightAllowsAll();
    void noSessionChecksNothing();
    void guardFollowsTheRights();
    void guardKeepsThePagesOwnDisable();

private:
    void Grant(const std::list<int>& rights);
    // Stays 0 until initTestCase has found the role in the service's list; Grant needs the real
    // id.
    qint64 m_nRoleId = 0;
};

// The role has to exist before the user, because the user record carries the role's id. Both are
// added under the admin login, which is then given up for the restricted user whose rights the
// cases change.
void tst_UserRights::initTestCase()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CRoleBean role;
    role.strRoleName = QStringLiteral("Rights table");
    role.nRightsSet = 1;
    QCOMPARE(m_svc->addRoleElement(role), 0);
    std::list<CRoleBean> roles;
    QCOMPARE(m_svc->getRoleList(roles), 0);
    // The id is not taken from the add call, so the list is read back and the role is recognised
    // by its name. If the name is missing, m_nRoleId stays 0 and the check below stops the setup.
    for (const CRoleBean& r : roles)
        if (r.strRoleName == role.strRoleName)
            m_nRoleId = r.nRoleId;
    QVERIFY(m_nRoleId > 0);
    CUserBean user;
    user.strUserName = kUser;
    user.strPassword = kPassword;
    user.nUserLevel = 2;
    user.nRoleId = static_cast<int>(m_nRoleId);
    QCOMPARE(m_svc->UserAddElement(user), 0);
    // The admin session has to end here: the questions put to UserRights are about the user who is
    // logged in, not about a role passed to them.
    m_svc->SessionLogout();
    QCOMPARE(demo_service::Login(kUser, kPassword), 0);
}

void tst_UserRights::cleanupTestCase()
{
    LeaveDemoSite();
}

// Runs before every test function and every row of mayCall. A non-zero answer to the user query is
// taken as no session, which is the state noSessionChecksNothing leaves behind, and the user is
// logged in again.
void tst_UserRights::init()
{
    CUserBean self;
    if (m_svc->SessionQueryUserInfo(self) != 0)
        QCOMPARE(demo_service::Login(kUser, kPassword), 0);
    Grant({});
}

// Replaces the role's whole set, so an empty list takes all rights away. The loop then asks the
// open session for each right, which shows that the change has reached it without a new login.
void tst_UserRights::Grant(const std::list<int>& rights)
{
    QCOMPARE(svc_test::SetRolePermissions(m_nRoleId, rights), 0);
    for (int right : rights)
        QCOMPARE(m_svc->SessionQueryUserPermission(right), 1);
}

// Each row names an operation, the complete set of rights the role holds and the expected answer.
// Rows with a neighbouring or unrelated right matter as much as the empty ones: 33 must not pass
// for 34 when a schedule is saved.
void tst_UserRights::mayCall_data()
{
    QTest::addColumn<QByteArray>("op");
    QTest::addColumn<std::list<int>>("rights");
    QTest::addColumn<bool>("may");

    QTest::newRow("schedule save, none") << QByteArray("CameraSetLocalRecordPlan") << std::list<int>{} << false;
    QTest::newRow("schedule save, 34") << QByteArray("CameraSetLocalRecordPlan") << std::list<int>{34} << true;
    QTest::newRow("schedule save, 33 only") << QByteArray("CameraSetLocalRecordPlan") << std::list<int>{33} << false;
    QTest::newRow("schedule copy, 34") << QByteArray("CopyRecplan") << std::list<int>{34} << true;
    QTest::newRow("template, none") << QByteArray("TempModifyElement") << std::list<int>{} << false;
    QTest::newRow("acknowledge, none") << QByteArray("AlarmCheck") << std::list<int>{} << false;
    QTest::newRow("acknowledge, 35") << QByteArray("AlarmCheck") << std::list<int>{35} << true;
    QTest::newRow("acknowledge, alarm config") << QByteArray("AlarmCheck") << std::list<int>{2} << false;
    // Alternatives: 14 alone or 15 alone is enough, and only the empty set is refused.
    QTest::newRow("outputs, partition") << QByteArray("AlarmOutTrigger") << std::list<int>{14} << true;
    QTest::newRow("outputs, zone") << QByteArray("AlarmOutTrigger") << std::list<int>{15} << true;
    QTest::newRow("outputs, none") << QByteArray("AlarmOutTrigger") << std::list<int>{} << false;
    // Here the rights are joined by "and": 8 alone and 12 alone are both refused, 8 with 12 is
    // allowed.
    QTest::newRow("scene plan, operate only") << QByteArray("ScenePlanCtrled") << std::list<int>{8} << false;
    QTest::newRow("scene plan, plan only") << QByteArray("ScenePlanCtrled") << std::list<int>{12} << false;
    QTest::newRow("scene plan, both") << QByteArray("ScenePlanCtrled") << std::list<int>{8, 12} << true;
    // Any right of a range: the first, the last or one between.
    QTest::newRow("hot zones, view only") << QByteArray("EmapGetHotZone") << std::list<int>{4} << true;
    QTest::newRow("hot zones, edit only") << QByteArray("EmapGetHotZone") << std::list<int>{3} << true;
    QTest::newRow("hot zones, none") << QByteArray("EmapGetHotZone") << std::list<int>{36} << false;
    QTest::newRow("face libraries, a record right between") << QByteArray("FaceGetAllLib") << std::list<int>{22} << true;
    QTest::newRow("face libraries, pass records") << QByteArray("FaceGetAllLib") << std::list<int>{24} << true;
    QTest::newRow("arm by arguments, zone") << QByteArray("AlarmPointSetCommand") << std::list<int>{15} << true;
    QTest::newRow("arm by arguments, none") << QByteArray("AlarmPointSetCommand") << std::list<int>{} << false;
    QTest::newRow("settings by arguments, none") << QByteArray("SetSysConfig") << std::list<int>{} << false;
    QTest::newRow("preset, live") << QByteArray("PtzSetPreset") << std::list<int>{0} << true;
    QTest::newRow("preset, playback") << QByteArray("PtzSetPreset") << std::list<int>{1} << false;
    QTest::newRow("view save, 9") << QByteArray("ViewAddElement") << std::list<int>{9} << true;
    QTest::newRow("sequence edit, 12") << QByteArray("PatrolModifyElement") << std::list<int>{12} << false;
    QTest::newRow("resource id, 32") << QByteArray("ChnlResAddElement") << std::list<int>{32} << true;
    // The same right 8 is refused for one wall operation and allowed for the next, so the answer
    // belongs to the operation and not to the group it is in.
    QTest::newRow("add wall, operate only") << QByteArray("VideoWallAddWall") << std::list<int>{8} << false;
    QTest::newRow("save scene, operate only") << QByteArray("VideoWallSaveScene") << std::list<int>{8} << true;
    // The last three rows hold no rights and are still allowed: an operation that asks for none, a
    // name the table does not know, and a null name.
    QTest::newRow("own session") << QByteArray("SessionLogout") << std::list<int>{} << true;
    QTest::newRow("no row") << QByteArray("NoSuchOperation") << std::list<int>{} << true;
    QTest::newRow("null") << QByteArray() << std::list<int>{} << true;
}

void tst_UserRights::mayCall()
{
    QFETCH(QByteArray, op);
    QFETCH(std::list<int>, rights);
    QFETCH(bool, may);
    Grant(rights);
    // constData() of a null QByteArray points to an empty string and is never null, so the null
    // row has to be turned into nullptr by hand.
    QCOMPARE(UserRights::MayCall(op.isNull() ? nullptr : op.constData()), may);
}

// Relies on init having emptied the role. A negative right in a row marks an operation that needs
// none, so MayCall must say yes for exactly those rows and no for the others.
void tst_UserRights::noRightAnswersTheTable()
{
    const QList<svc_test::OperationRow> rows = svc_test::OperationRows();
    // Without this an empty or cut-off table would let the loop pass while checking next to
    // nothing.
    QVERIFY(rows.size() > 200);
    for (const svc_test::OperationRow& row : rows)
        QVERIFY2(UserRights::MayCall(row.op.toLatin1().constData()) == (row.right < 0), qPrintable(row.op));
}

void tst_UserRights::everyRightAllowsAll()
{
    std::list<int> all;
    // Grants 0 to 38 inclusive, 39 rights. An operation that comes to need a higher one fails
    // below until this bound is raised.
    for (int right = 0; right <= 38; ++right)
        all.push_back(right);
    Grant(all);
    for (const svc_test::OperationRow& row : svc_test::OperationRows())
        QVERIFY2(UserRights::MayCall(row.op.toLatin1().constData()), qPrintable(row.op));
    QVERIFY(UserRights::Holds(34));
}

// The same two questions are asked before and after the logout: refused for a user without rights,
// allowed once nobody is logged in. Even the right number -1 is then held.
void tst_UserRights::noSessionChecksNothing()
{
    QVERIFY(!UserRights::MayCall("AlarmCheck"));
    QVERIFY(!UserRights::Holds(35));
    m_svc->SessionLogout();
    QVERIFY(UserRights::MayCall("AlarmCheck"));
    QVERIFY(UserRights::Holds(35));
    QVERIFY(UserRights::Holds(-1));
}

// The button's state is the page's wish combined with the right. After each Grant the page is
// shown again before the button is checked, since that is when the guard is expected to take up
// the new rights.
void tst_UserRights::guardFollowsTheRights()
{
    QWidget oPage;
    auto* pBtn = new QPushButton(QStringLiteral("Acknowledge"), &oPage);
    UserRights::Guard(pBtn, "AlarmCheck");
    QVERIFY(!pBtn->isEnabled());
    // The page enabling it does not get past the rights.
    pBtn->setEnabled(true);
    QVERIFY(!pBtn->isEnabled());
    oPage.show();
    QVERIFY(!pBtn->isEnabled());
    oPage.hide();
    Grant({35});
    oPage.show();
    QVERIFY(pBtn->isEnabled());
    oPage.hide();
    Grant({});
    oPage.show();
    QVERIFY(!pBtn->isEnabled());
}

// The guard may only take away, never enable what the page has disabled: with right 34 held, the
// page's own setEnabled(false) survives the show. The page's wish is also remembered through a
// refusal, so the button returns with the right and without another setEnabled call.
void tst_UserRights::guardKeepsThePagesOwnDisable()
{
    Grant({34});
    QWidget oPage;
    auto* pBtn = new QPushButton(QStringLiteral("Save"), &oPage);
    UserRights::Guard(pBtn, "CameraSetLocalRecordPlan");
    QVERIFY(pBtn->isEnabled());
    pBtn->setEnabled(false);
    oPage.show();
    QVERIFY(!pBtn->isEnabled());
    pBtn->setEnabled(true);
    QVERIFY(pBtn->isEnabled());
    // Refused while enabled by the page, then allowed again: it comes back.
    oPage.hide();
    Grant({});
    oPage.show();
    QVERIFY(!pBtn->isEnabled());
    oPage.hide();
    Grant({34});
    oPage.show();
    QVERIFY(pBtn->isEnabled());
}

// The widgets above need the QApplication this main creates. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_UserRights)
#include "tst_user_rights.moc"
