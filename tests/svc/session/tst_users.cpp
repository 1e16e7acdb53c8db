// Users and roles: who may add, change and delete what, passwords with the
// login lock, role permissions and what they let a user see.
#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"

#include <QtTest>

#include <atomic>

namespace {

// Counts the notices the service sends while attached; noticesOfChanges uses it for
// EVENT_GROUP_USER. The counters are atomic, so the test can poll them while notices are still
// coming in.
class GroupCounter : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        // Type 117 counts as a role change and 118 as a user change. Other types are passed over,
        // so they cannot disturb the exact counts the test compares.
        if (e->nType == 117)
            ++roles;
        else if (e->nType == 118)
            ++users;
    }
    std::atomic<int> roles{0};
    std::atomic<int> users{0};
};

const char kRootPwd[] = "Root_Pass1";
const char kPwd[] = "Some_Pass1";
// Three channels of device 101 with different parts to play: the guard role holds A at level 2,
// has B with an explicit 0, and does not mention C.
const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);
const CHN_ID kChnC = MakeChnId(3, 101);

// Fills just the fields an account needs; the id and the permission lists stay at their defaults.
// Callers keep the result in a variable, because UserAddElement takes the bean by reference and
// writes the new lUserId into it.
CUserBean newUser(const char* name, int level, qint64 role, const char* pwd = kPwd)
{
    CUserBean u;
    u.strUserName = name;
    u.nUserLevel = level;
    u.nRoleId = role;
    u.strPassword = pwd;
    return u;
}

// What a row of the matrix does.
enum Op {
    // The rows carry these values as int and rightsMatrix casts them back for runOp. A new value
    // needs its own case there, or runOp falls through to -1.
    AddUserLevel2,
    AddUserLevel1,
    AddUserLevel0,
    AddUserRole1,
    EditAdmin2,
    EditOp2,
    EditOwnLevel,
    EditOwnRole,
    RaiseOp2ToLevel1,
    DeleteAdmin2,
    DeleteOp2,
    DeleteDefaultUser,
    DeleteSelf,
    ResetOp2,
    ResetAdmin2,
    AddRoleAllGroups,
    AddRoleDevGroup,
    AddRoleChnALevel2,
    AddRoleChnALevel3,
    AddRoleChnB,
    EditGuardRole,
    EditOwnRoleRecord,
    EditDefaultRole,
    DeleteDefaultRole,
    DeleteGuardRole,
};

} // namespace

// The session in m_svc is the state the tests share with their helpers: after login() each call is
// judged by that user's rights, and before the first login nothing is checked. Tests therefore
// prepare data first or as an administrator, and then switch user.
class tst_Users : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and around each data row, so every
    // row of the matrix starts from a new site.
    void init();
    void cleanup();
    void lockedUserListedAndUnlocked();

    void rightsMatrix_data();
    void rightsMatrix();
    void recordsCarryPlaceholder();
    void untouchedPasswordKept();
    void sealedPasswordAccepted();
    void ownPasswordChange();
    void wrongOldPasswordCountsTowardLock();
    void resetClearsLock();
    void duplicateNames();
    void rolePermissionsCollectedAndRevoked();
    void limitedRoleSeesOnlyItsChannels();
    void deletedRoleLeavesUsersWithoutRights();
    void noticesOfChanges();
    void roleLimit();
    void permissionIds_data();
    void permissionIds();
    void permissionsStoredAndChecked();
    void namesOfLowerLevels_data();
    void namesOfLowerLevels();

private:
    // Returns the service's code rather than a bool, so a test can tell a wrong password from a
    // locked user. It may be called while another session is open: rightsMatrix goes from root to
    // the row's user without a logout.
    int login(const std::string& user, const std::string& pwd)
    {
        return m_svc->SessionLogin("127.0.0.1", 9000, user, pwd, LOGIN_FORM_SERVER, std::string());
    }
    // Finds the id by the exact current name, so after a rename the old name gives -1. The answer
    // also depends on who is logged in, because the list is read with that user's rights.
    qint64 idOf(const char* name)
    {
        // A session without the user right finds them in the list read
        // before by a manager.
        std::list<CUserBean> users;
        if (m_svc->UserGetList(users) != 0)
            users = m_known;
        for (const CUserBean& u : users) {
            if (u.strUserName == name)
                return u.lUserId;
        }
        return -1;
    }
    // Filled by rightsMatrix as root, before it logs in as the row's user. Each row overwrites it,
    // since the ids belong to the site set up for that row.
    std::list<CUserBean> m_known;
    int runOp(Op op);

    qint64 m_guardRole = 0;   // holds user management and channel A at level 2
};

// Builds the cast of the tests: a role with limited rights and one user for each kind of caller.
// It ends without a login, so each test begins with no session.
void tst_Users::init()
{
    // Some 150 users are added here: Argon2id at its least cost.
    svc_test::SetQuickPasswordHashes(true);
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    // Without a session nothing is checked: the installation's own set-up.
    CRoleBean guard;
    // The guard role has user management but no other group. That lets the matrix tell "may manage
    // users" apart from "may grant this right".
    guard.strRoleName = QStringLiteral("Guards");
    guard.nUserManage = 1;
    // An entry with 0 counts as no grant: limitedRoleSeesOnlyItsChannels expects the guard to see
    // A and not B.
    guard.mapChnPermission = {{kChnA, 2}, {kChnB, 0}};
    QCOMPARE(m_svc->addRoleElement(guard), 0);
    m_guardRole = guard.nRoleId;
    // The matrix uses roles 1 to 3 as the ones that come with the site, and expects changes to
    // role 3 to be refused. The guard role must be a record of its own, or the rows that edit and
    // delete it would meet that rule instead.
    QVERIFY(m_guardRole > 3);
    // Levels run downwards: 0 is the super administrator, 1 an administrator, 2 an operator. The
    // loop copies each bean because the elements of an initializer list are const and
    // UserAddElement needs one it can change.
    for (CUserBean u : {newUser("root", 0, 1, kRootPwd), newUser("admin2", 1, 1), newUser("op2", 2, 2),
                        newUser("guard", 2, m_guardRole)})
        QCOMPARE(m_svc->UserAddElement(u), 0);
}

void tst_Users::cleanup()
{
    // Runs after a failed test too, when some user may still be logged in, so the logout does not
    // depend on how the test ended. The rest undoes init in reverse order.
    m_svc->SessionLogout();
    LeaveDemoSite();
    svc_test::SetQuickPasswordHashes(false);
}

// Carries out one operation as the user who is logged in and returns the service's code for it.
// The value -1 comes from runOp itself: a record could not be read, or the value has no case.
int tst_Users::runOp(Op op)
{
    CUserBean self;
    m_svc->SessionQueryUserInfo(self);
    // Reads the whole record, changes one thing and writes it back. The other fields go back as
    // they were, so a refusal can be put down to that one change. The password returns as the
    // placeholder, which keeps the stored one.
    auto edit = [this](const char* name, const std::function<void(CUserBean&)>& change) {
        CUserBean u;
        // A failed read ends here with -1 instead of the service's code, so that it is not
        // reported as the answer to the edit.
        if (m_svc->UserGetElement(idOf(name), u) != 0)
            return -1;
        change(u);
        return m_svc->UserModifyElement(u);
    };
    // The role starts without any rights and fill adds the ones the row is about, so the result
    // depends on those alone.
    auto addRole = [this](const std::function<void(CRoleBean&)>& fill) {
        CRoleBean r;
        r.strRoleName = QStringLiteral("New role");
        fill(r);
        return m_svc->addRoleElement(r);
    };
    auto del = [this](qint64 id) {
        std::list<qint64> ids{id};
        return m_svc->UserDelElements(ids);
    };
    // Sets another user's password without knowing the old one, which is what makes it a reset and
    // not a change.
    auto reset = [this](const char* name) {
        CUserBean u;
        // A user without user management reads no other record: the id alone.
        if (m_svc->UserGetElement(idOf(name), u) != 0)
            u.lUserId = idOf(name);
        u.strPassword = "Reset_Pass1";
        // The old password is left empty on purpose: the rows check whether the caller's rank is
        // enough without it.
        u.strOldPassword.clear();
        return m_svc->UserModifyPassword(u);
    };
    switch (op) {
    case AddUserLevel2: {
        CUserBean u = newUser("new", 2, 2);
        return m_svc->UserAddElement(u);
    }
    case AddUserLevel1: {
        CUserBean u = newUser("new", 1, 2);
        return m_svc->UserAddElement(u);
    }
    case AddUserLevel0: {
        // Role 2 is the same one that AddUserLevel2 is allowed to give, so the level alone decides
        // here.
        CUserBean u = newUser("new", 0, 2);
        return m_svc->UserAddElement(u);
    }
    case AddUserRole1: {
        // The mirror case: level 2 is allowed for an administrator, so a refusal comes from role
        // 1.
        CUserBean u = newUser("new", 2, 1);
        return m_svc->UserAddElement(u);
    }
    case EditAdmin2:
        return edit("admin2", [](CUserBean& u) { u.strUserName = "admin2b"; });
    case EditOp2:
        return edit("op2", [](CUserBean& u) { u.strUserName = "op2b"; });
    case EditOwnLevel:
        // For an administrator this is a step down from 1 to 2. It shows that the own level is
        // fixed in both directions, not just against a raise.
        return edit(self.strUserName.c_str(), [](CUserBean& u) { u.nUserLevel = 2; });
    case EditOwnRole:
        // Picks whichever of the two roles the user does not have, so the record really changes.
        // The guard holds m_guardRole and so asks for role 2; a user with role 2 would ask for the
        // guard role.
        return edit(self.strUserName.c_str(), [this](CUserBean& u) { u.nRoleId = u.nRoleId == 2 ? m_guardRole : 2; });
    case RaiseOp2ToLevel1:
        return edit("op2", [](CUserBean& u) { u.nUserLevel = 1; });
    case DeleteAdmin2:
        return del(idOf("admin2"));
    case DeleteOp2:
        return del(idOf("op2"));
    case DeleteDefaultUser:
        // Goes by the fixed id 2, an account that comes with the site, and not by a name.
        return del(2);
    case DeleteSelf:
        return del(self.lUserId);
    case ResetOp2:
        return reset("op2");
    case ResetAdmin2:
        return reset("admin2");
    case AddRoleAllGroups:
        return addRole([](CRoleBean& r) { r.nUserManage = r.nDevManage = r.nWallManage = r.nOperatorManage = 1; });
    case AddRoleDevGroup:
        return addRole([](CRoleBean& r) { r.nDevManage = 1; });
    case AddRoleChnALevel2:
        // Measured against the guard's own rights, A at 2 and B at 0: A at 2 is equal and allowed,
        // A at 3 is above it and refused, and B at 1 is refused although 1 is a low level.
        return addRole([](CRoleBean& r) { r.mapChnPermission = {{kChnA, 2}}; });
    case AddRoleChnALevel3:
        return addRole([](CRoleBean& r) { r.mapChnPermission = {{kChnA, 3}}; });
    case AddRoleChnB:
        return addRole([](CRoleBean& r) { r.mapChnPermission = {{kChnB, 1}}; });
    case EditGuardRole: {
        CRoleBean r;
        // Loads the stored role first, so the name is the one field that differs when it is
        // written back.
        m_svc->getRoleBeanByID(m_guardRole, r);
        r.strRoleName = QStringLiteral("Guards 2");
        return m_svc->modifyRoleElement(r);
    }
    case EditOwnRoleRecord: {
        CRoleBean r;
        m_svc->getRoleBeanByID(self.nRoleId, r);
        // Adding to the name gives one that is new, so the refusal cannot be mistaken for a clash
        // of names.
        r.strRoleName += QStringLiteral(" x");
        return m_svc->modifyRoleElement(r);
    }
    case EditDefaultRole: {
        CRoleBean r;
        m_svc->getRoleBeanByID(3, r);
        // Asks for a real change of rights in a default role. rightsMatrix compares nUserManage
        // afterwards and would notice if it had been stored.
        r.nUserManage = 1;
        return m_svc->modifyRoleElement(r);
    }
    case DeleteDefaultRole: {
        std::list<qint64> ids{3};
        return m_svc->delRoleElement(ids);
    }
    case DeleteGuardRole: {
        std::list<qint64> ids{m_guardRole};
        return m_svc->delRoleElement(ids);
    }
    }
    return -1;
}

// The rows mostly come in pairs that differ in one thing, the caller or the target, so that a
// failing row points at one rule. The user and password must match an account of the site or of
// init.
void tst_Users::rightsMatrix_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("rc");

    const QString admin = QStringLiteral("admin"), adminPwd = QStringLiteral("123456");
    const QString root = QStringLiteral("root"), rootPwd = QLatin1String(kRootPwd);
    const QString oper = QStringLiteral("operator"), operPwd = QStringLiteral("Operator@123");
    const QString guard = QStringLiteral("guard"), pwd = QLatin1String(kPwd);
    const int refused = SVC_ERR_NO_PERMISSION;

    // The rule behind the level rows is that a user acts on levels strictly below its own. An
    // administrator (1) may add level 2 but not 1; the super administrator (0) may add 1 but not
    // 0.
    QTest::newRow("admin adds an operator") << admin << adminPwd << int(AddUserLevel2) << 0;
    QTest::newRow("admin adds an administrator") << admin << adminPwd << int(AddUserLevel1) << refused;
    QTest::newRow("admin adds a super administrator") << admin << adminPwd << int(AddUserLevel0) << refused;
    QTest::newRow("super adds an administrator") << root << rootPwd << int(AddUserLevel1) << 0;
    QTest::newRow("super adds a super administrator") << root << rootPwd << int(AddUserLevel0) << refused;
    QTest::newRow("operator adds a user") << oper << operPwd << int(AddUserLevel2) << refused;
    QTest::newRow("admin gives the built-in role") << admin << adminPwd << int(AddUserRole1) << refused;
    QTest::newRow("super gives the built-in role") << root << rootPwd << int(AddUserRole1) << 0;
    QTest::newRow("admin edits an administrator") << admin << adminPwd << int(EditAdmin2) << refused;
    QTest::newRow("super edits an administrator") << root << rootPwd << int(EditAdmin2) << 0;
    QTest::newRow("admin edits an operator") << admin << adminPwd << int(EditOp2) << 0;
    QTest::newRow("admin raises an operator") << admin << adminPwd << int(RaiseOp2ToLevel1) << refused;
    QTest::newRow("super raises an operator") << root << rootPwd << int(RaiseOp2ToLevel1) << 0;
    QTest::newRow("admin changes own level") << admin << adminPwd << int(EditOwnLevel) << refused;
    // The guard does hold user management, so this is refused because the record is its own, not
    // for want of the right.
    QTest::newRow("guard changes own role") << guard << pwd << int(EditOwnRole) << refused;
    QTest::newRow("admin deletes an administrator") << admin << adminPwd << int(DeleteAdmin2) << refused;
    QTest::newRow("super deletes an administrator") << root << rootPwd << int(DeleteAdmin2) << 0;
    QTest::newRow("admin deletes an operator") << admin << adminPwd << int(DeleteOp2) << 0;
    QTest::newRow("operator deletes an operator") << oper << operPwd << int(DeleteOp2) << refused;
    // Rank does not help here: even level 0 may not delete this default user, just as it may not
    // change the default roles further down.
    QTest::newRow("super deletes default user 2") << root << rootPwd << int(DeleteDefaultUser) << refused;
    QTest::newRow("admin deletes itself") << admin << adminPwd << int(DeleteSelf) << refused;
    QTest::newRow("admin resets an operator") << admin << adminPwd << int(ResetOp2) << 0;
    QTest::newRow("admin resets an administrator") << admin << adminPwd << int(ResetAdmin2) << refused;
    QTest::newRow("operator resets an operator") << oper << operPwd << int(ResetOp2) << refused;
    QTest::newRow("admin adds a role with every group") << admin << adminPwd << int(AddRoleAllGroups) << 0;
    QTest::newRow("operator adds a role") << oper << operPwd << int(AddRoleChnALevel2) << refused;
    QTest::newRow("guard grants a group it lacks") << guard << pwd << int(AddRoleDevGroup) << refused;
    QTest::newRow("guard grants its own level") << guard << pwd << int(AddRoleChnALevel2) << 0;
    QTest::newRow("guard grants a higher level") << guard << pwd << int(AddRoleChnALevel3) << refused;
    QTest::newRow("guard grants a channel it lacks") << guard << pwd << int(AddRoleChnB) << refused;
    // Editing and deleting the role one holds are both refused, while the administrator, who holds
    // another role, may do both to the same record.
    QTest::newRow("guard edits its own role") << guard << pwd << int(EditOwnRoleRecord) << refused;
    QTest::newRow("admin edits another role") << admin << adminPwd << int(EditGuardRole) << 0;
    QTest::newRow("super edits a default role") << root << rootPwd << int(EditDefaultRole) << refused;
    QTest::newRow("super deletes a default role") << root << rootPwd << int(DeleteDefaultRole) << refused;
    QTest::newRow("admin deletes a role") << admin << adminPwd << int(DeleteGuardRole) << 0;
    QTest::newRow("guard deletes its own role") << guard << pwd << int(DeleteGuardRole) << refused;
}

// Uses up to three sessions: root reads the state before, the row's user tries the operation, and
// after a refusal root reads the state again for comparison.
void tst_Users::rightsMatrix()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, op);
    QFETCH(int, rc);
    // The users and roles as the super administrator reads them (the list
    // of users asks the user management right).
    auto read = [this](std::list<CUserBean>& users, std::list<CRoleBean>& roles) {
        // The login has to come first; && stops at the first failure, so the lists are not read
        // under the wrong user.
        return login("root", kRootPwd) == 0 && m_svc->UserGetList(users) == 0 && m_svc->getRoleList(roles) == 0;
    };
    std::list<CUserBean> before;
    std::list<CRoleBean> rolesBefore;
    QVERIFY(read(before, rolesBefore));
    // Must be kept before the next login, because idOf falls back on it when the row's user cannot
    // read the list.
    m_known = before;
    QCOMPARE(login(user.toStdString(), password.toStdString()), 0);
    QCOMPARE(runOp(static_cast<Op>(op)), rc);
    if (rc != 0) {
        // A refusal changes nothing.
        std::list<CUserBean> after;
        std::list<CRoleBean> rolesAfter;
        QVERIFY(read(after, rolesAfter));
        // The sizes are compared before the loops. A failed QCOMPARE leaves the function, so the
        // iterators over the earlier lists cannot run past their end.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(rolesAfter.size(), rolesBefore.size());
        auto b = before.begin();
        // Pairs the records by position, which relies on the service listing them in the same
        // order both times. Name, level and role are the fields that the edit operations try to
        // change.
        for (const CUserBean& u : after) {
            QCOMPARE(u.strUserName, b->strUserName);
            QCOMPARE(u.nUserLevel, b->nUserLevel);
            QCOMPARE(u.nRoleId, b->nRoleId);
            ++b;
        }
        auto rb = rolesBefore.begin();
        for (const CRoleBean& r : rolesAfter) {
            QCOMPARE(r.strRoleName, rb->strRoleName);
            // Together with the name this covers the refused role edits: EditOwnRoleRecord changes
            // the name and EditDefaultRole the user management flag.
            QCOMPARE(r.nUserManage, rb->nUserManage);
            ++rb;
        }
    }
}

// Checks the three ways to read a user: the list, the single record and the session. None of them
// may hand out the stored hash.
void tst_Users::recordsCarryPlaceholder()
{
    QCOMPARE(login("admin", "123456"), 0);
    std::list<CUserBean> users;
    QCOMPARE(m_svc->UserGetList(users), 0);
    // The four users of init plus at least admin and operator make six; a shorter list would leave
    // accounts unchecked.
    QVERIFY(users.size() >= 6);
    CUserBean one, session;
    QCOMPARE(m_svc->UserGetElement(1, one), 0);
    QCOMPARE(m_svc->SessionQueryUserInfo(session), 0);
    users.push_back(one);
    users.push_back(session);
    for (const CUserBean& u : users) {
        QCOMPARE(u.strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
        QVERIFY(u.strPassword.find("pbkdf2") == std::string::npos);
    }
    QCOMPARE(one.strUserName, std::string("admin"));
    QCOMPARE(one.strRoleName, std::string("Administrator"));
}

// The placeholder that a read returns must not be stored as a new password when the record is
// saved. The login at the end proves both halves: the name changed and the password did not.
void tst_Users::untouchedPasswordKept()
{
    QCOMPARE(login("admin", "123456"), 0);
    CUserBean u;
    QCOMPARE(m_svc->UserGetElement(idOf("op2"), u), 0);
    u.strUserName = "op2renamed";
    QCOMPARE(m_svc->UserModifyElement(u), 0);
    u.strPassword.clear();   // an empty box keeps it as well
    QCOMPARE(m_svc->UserModifyElement(u), 0);
    m_svc->SessionLogout();
    QCOMPARE(login("op2renamed", kPwd), 0);
}

// A password may also arrive in the form CCommonUtil::Encrypt produces. The login with the plain
// text shows that the service opened it, and did not take the sealed text itself as the password.
void tst_Users::sealedPasswordAccepted()
{
    QCOMPARE(login("admin", "123456"), 0);
    std::string sealed;
    QCOMPARE(CCommonUtil::Encrypt("Sealed_Pass1", sealed), 0);
    CUserBean u = newUser("sealed", 2, 2, sealed.c_str());
    QCOMPARE(m_svc->UserAddElement(u), 0);
    m_svc->SessionLogout();
    QCOMPARE(login("sealed", "Sealed_Pass1"), 0);
}

// A user changes the own password with UserModifyPassword and the old password. Leaving the old
// one out is answered with a missing permission, unlike a wrong old one, which counts as a failed
// login.
void tst_Users::ownPasswordChange()
{
    QCOMPARE(login("op2", kPwd), 0);
    CUserBean self;
    QCOMPARE(m_svc->SessionQueryUserInfo(self), 0);
    self.strOldPassword = kPwd;
    self.strPassword = "New_Pass22";
    QCOMPARE(m_svc->UserModifyPassword(self), 0);
    // Without the old password the own password does not change.
    self.strOldPassword.clear();
    self.strPassword = "Other_Pass3";
    QCOMPARE(m_svc->UserModifyPassword(self), int(SVC_ERR_NO_PERMISSION));
    // Nor through the record.
    CUserBean rec;
    // op2 has no user management but may read its own record, which is why the edit through it has
    // to be refused separately.
    QCOMPARE(m_svc->UserGetElement(self.lUserId, rec), 0);
    rec.strPassword = "Other_Pass3";
    QCOMPARE(m_svc->UserModifyElement(rec), int(SVC_ERR_NO_PERMISSION));
    m_svc->SessionLogout();
    // The first password no longer works, and the one from the accepted change does, so neither
    // refused call left a trace.
    QCOMPARE(login("op2", kPwd), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(login("op2", "New_Pass22"), 0);
}

void tst_Users::wrongOldPasswordCountsTowardLock()
{
    // The clock stands still, so neither the count of wrong tries nor the lock can run out during
    // the test.
    svc_test::SetClock([] { return N_TIME_T(1800000000); });
    QCOMPARE(login("op2", kPwd), 0);
    CUserBean self;
    QCOMPARE(m_svc->SessionQueryUserInfo(self), 0);
    self.strPassword = "New_Pass22";
    self.strOldPassword = "wrong";
    // Four wrong old passwords, one short of the limit. They go to the same count as logins, so 4
    // here and 1 below make 5.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_svc->UserModifyPassword(self), int(SVC_ERR_WRONG_LOGIN));
    m_svc->SessionLogout();
    // The fifth wrong try, here a login, locks the user.
    QCOMPARE(login("op2", "wrong"), int(SVC_ERR_WRONG_LOGIN));
    // The fifth try is still answered as a wrong login; the lock shows from the next one on, even
    // with the right password.
    QCOMPARE(login("op2", kPwd), int(SVC_ERR_USER_LOCKED));
    // Neither init nor cleanup touches the clock, so a test that sets it gives it back at its end.
    svc_test::SetClock(nullptr);
}

void tst_Users::resetClearsLock()
{
    // With the time fixed the lock cannot simply expire, so the login at the end can succeed only
    // because the reset lifted it.
    svc_test::SetClock([] { return N_TIME_T(1800000000); });
    for (int i = 0; i < 5; ++i)
        QCOMPARE(login("op2", "wrong"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(login("op2", kPwd), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(login("admin", "123456"), 0);
    CUserBean u;
    QCOMPARE(m_svc->UserGetElement(idOf("op2"), u), 0);
    u.strPassword = "Reset_Pass1";
    QCOMPARE(m_svc->UserModifyPassword(u), 0);
    m_svc->SessionLogout();
    QCOMPARE(login("op2", "Reset_Pass1"), 0);
    svc_test::SetClock(nullptr);
}

// Names of users clash without regard to case ("OP2" against "op2"), while names of roles do not.
// Both are checked when adding and when changing.
void tst_Users::duplicateNames()
{
    QCOMPARE(login("admin", "123456"), 0);
    CUserBean u = newUser("OP2", 2, 2);
    QCOMPARE(m_svc->UserAddElement(u), int(SVC_ERR_NAME_EXISTS));
    CUserBean op2;
    QCOMPARE(m_svc->UserGetElement(idOf("op2"), op2), 0);
    op2.strUserName = "guard";
    QCOMPARE(m_svc->UserModifyElement(op2), int(SVC_ERR_NAME_EXISTS));
    CRoleBean r;
    r.strRoleName = QStringLiteral("Guards");
    QCOMPARE(m_svc->addRoleElement(r), int(SVC_ERR_NAME_EXISTS));
    r.strRoleName = QStringLiteral("guards");   // names of roles compare exactly
    QCOMPARE(m_svc->addRoleElement(r), 0);
    // r now carries the id of the role "guards" just added, so this renames that role onto the
    // name of another one.
    r.strRoleName = QStringLiteral("Guards");
    QCOMPARE(m_svc->modifyRoleElement(r), int(SVC_ERR_NAME_EXISTS));
}

// Follows a role from its storing, through what its user may do, to the withdrawal of its rights.
// The user logs in anew after each change before the permissions are asked.
void tst_Users::rolePermissionsCollectedAndRevoked()
{
    QCOMPARE(login("admin", "123456"), 0);
    CRoleBean r;
    r.strRoleName = QStringLiteral("Wall crew");
    // A group right is a yes or no: 5 is stored and reads back as 1.
    r.nWallManage = 5;
    r.nDevManage = 1;
    // Of the three entries two come back, A at 1 and C at 3. B with 0 is not kept as a grant.
    r.mapChnPermission = {{kChnA, 1}, {kChnC, 3}, {kChnB, 0}};
    r.mapWallPermission = {{1, 1}};
    QCOMPARE(m_svc->addRoleElement(r), 0);
    CRoleBean back;
    QCOMPARE(m_svc->getRoleBeanByID(r.nRoleId, back), 0);
    QCOMPARE(back.strRoleName, r.strRoleName);
    QCOMPARE(back.nWallManage, 1);
    QCOMPARE(back.nDevManage, 1);
    QCOMPARE(back.nUserManage, 0);
    QCOMPARE(back.mapChnPermission, (std::map<qint64, int>{{kChnA, 1}, {kChnC, 3}}));
    QCOMPARE(back.mapWallPermission, (std::map<qint64, int>{{1, 1}}));
    CUserBean u = newUser("crew", 2, r.nRoleId);
    QCOMPARE(m_svc->UserAddElement(u), 0);
    m_svc->SessionLogout();
    QCOMPARE(login("crew", kPwd), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 1);    // live view
    QCOMPARE(m_svc->SessionQueryUserPermission(32), 1);   // device management
    QCOMPARE(m_svc->SessionQueryUserPermission(7), 1);    // wall management
    QCOMPARE(m_svc->SessionQueryUserPermission(33), 0);   // user management
    m_svc->SessionLogout();

    // Revoked: the groups and the channels go.
    QCOMPARE(login("admin", "123456"), 0);
    back.nWallManage = 0;
    back.nDevManage = 0;
    // Rights are withdrawn by sending the channels with level 0; after that the role reads back
    // with an empty map.
    back.mapChnPermission = {{kChnA, 0}, {kChnC, 0}};
    back.mapWallPermission = {{1, 0}};
    QCOMPARE(m_svc->modifyRoleElement(back), 0);
    // A new bean, so that nothing left over from the first read can be taken for an answer.
    CRoleBean again;
    QCOMPARE(m_svc->getRoleBeanByID(r.nRoleId, again), 0);
    QCOMPARE(again.nWallManage, 0);
    QCOMPARE(again.nDevManage, 0);
    QVERIFY(again.mapChnPermission.empty());
    m_svc->SessionLogout();
    QCOMPARE(login("crew", kPwd), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(0), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(32), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(7), 0);
}

// The administrator's list is the measure: with more than two channels on the device, the guard's
// single one is clearly a part of it.
void tst_Users::limitedRoleSeesOnlyItsChannels()
{
    std::list<CChannelBean> all;
    QCOMPARE(login("admin", "123456"), 0);
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, all), 0);
    QVERIFY(all.size() > 2);
    m_svc->SessionLogout();
    QCOMPARE(login("guard", kPwd), 0);
    std::list<CChannelBean> seen;
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, seen), 0);
    QCOMPARE(ChnIdsOf(seen), QList<qint64>{kChnA});
    std::map<qint64, std::list<CChannelBean>> byDev;
    QCOMPARE(m_svc->DevGetChannelList(QSet<qint64>{101, 102}, CHANNEL_TYPE_VIDEO, 0, byDev), 0);
    // Two devices are asked for but one comes back: a device without a channel the guard may see
    // has no entry at all, not an empty one.
    QCOMPARE(byDev.size(), size_t(1));
    QCOMPARE(ChnIdsOf(byDev[101]), QList<qint64>{kChnA});
    // The map of every device's cameras holds no other camera either.
    std::map<qint64, std::list<CCameraInfo>> cameras;
    QCOMPARE(m_svc->DevGetAllDevAndCameraMap(cameras), 0);
    QStringList camIds;
    for (const auto& dev : cameras)
        for (const CCameraInfo& c : dev.second)
            camIds << QString::fromStdString(c.strId);
    // The camera's id is the channel id as decimal text. The ids of all devices are gathered
    // first, so a camera too many on any device would show.
    QCOMPARE(camIds, QStringList{QString::number(kChnA)});
    m_svc->SessionLogout();
    // The demo operator's default role sees everything.
    QCOMPARE(login("operator", "Operator@123"), 0);
    // seen still holds the guard's channel; the size fits only if the call replaces the list and
    // does not add to it.
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, seen), 0);
    QCOMPARE(seen.size(), all.size());
}

void tst_Users::deletedRoleLeavesUsersWithoutRights()
{
    QCOMPARE(login("admin", "123456"), 0);
    std::list<qint64> ids{m_guardRole, 99999};   // a vanished id is no failure
    QCOMPARE(m_svc->delRoleElement(ids), 0);
    CUserBean g;
    QCOMPARE(m_svc->UserGetElement(idOf("guard"), g), 0);
    // Users of a deleted role are set to role 0 and keep no dangling id. They can still log in but
    // have lost its rights, as the check of user management below shows.
    QCOMPARE(g.nRoleId, qint64(0));
    QCOMPARE(g.strRoleName, std::string());
    m_svc->SessionLogout();
    QCOMPARE(login("guard", kPwd), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(33), 0);
}

void tst_Users::noticesOfChanges()
{
    // The notices of the set-up are delivered before the restart ends.
    QCOMPARE(Restart(), 0);
    // Lives on the stack and is attached by pointer, so it has to be detached before the function
    // ends.
    GroupCounter counter;
    m_svc->AttachServiceEvent(&counter, EVENT_GROUP_USER);
    QCOMPARE(login("admin", "123456"), 0);
    CUserBean u = newUser("n1", 2, 2);
    QCOMPARE(m_svc->UserAddElement(u), 0);
    CRoleBean r;
    r.strRoleName = QStringLiteral("R");
    QCOMPARE(m_svc->addRoleElement(r), 0);
    // Notices arrive some time after the call has returned, so QTRY_COMPARE keeps checking until
    // the count fits or its timeout passes.
    QTRY_COMPARE(counter.users.load(), 1);
    QTRY_COMPARE(counter.roles.load(), 1);
    // A refused change tells nothing.
    CUserBean bad = newUser("n2", 0, 2);
    QCOMPARE(m_svc->UserAddElement(bad), int(SVC_ERR_NO_PERMISSION));
    m_svc->DetachServiceEvent(&counter, EVENT_GROUP_USER);
    QCOMPARE(counter.users.load(), 1);
}

// Runs without a session, so rights play no part and the limit alone can refuse a role.
void tst_Users::roleLimit()
{
    CUserManagerCapability cap;
    QCOMPARE(m_svc->DevGetUserManagerCap(cap), 0);
    QVERIFY(cap.nMaxRoleNum > 4);
    std::list<CRoleBean> roles;
    QCOMPARE(m_svc->getRoleList(roles), 0);
    // Starts from the roles already there. With 4 roles and a limit of, say, 16, n runs from 4 to
    // 15 and adds twelve; putting n into the name keeps the names from clashing.
    for (int n = int(roles.size()); n < cap.nMaxRoleNum; ++n) {
        CRoleBean r;
        r.strRoleName = QStringLiteral("role %1").arg(n);
        QCOMPARE(m_svc->addRoleElement(r), 0);
    }
    CRoleBean extra;
    extra.strRoleName = QStringLiteral("one too many");
    QCOMPARE(m_svc->addRoleElement(extra), int(SVC_ERR_RANGE));
}

void tst_Users::permissionIds_data()
{
    // menu is the expected result of IsMenuPermissionType. camera and device say whether
    // ConvertPermToNormal knows the id with 0 or 1 as its second argument.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("menu");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("device");

    QTest::newRow("live view") << 100 << 0 << true << false;
    QTest::newRow("two-way audio") << 500 << 0 << true << true;
    QTest::newRow("alarm configuration") << 800 << 0 << true << true;
    QTest::newRow("device configuration") << 700 << 0 << true << true;
    QTest::newRow("user management") << 1000 << 1 << true << false;
    QTest::newRow("unknown") << 104 << 0 << false << false;
}

void tst_Users::permissionIds()
{
    QFETCH(int, id);
    QFETCH(int, menu);
    QFETCH(bool, camera);
    QFETCH(bool, device);
    QCOMPARE(CCommonUtil::IsMenuPermissionType(id), menu);
    const int n0 = CCommonUtil::ConvertPermToNormal(id, 0);
    const int n1 = CCommonUtil::ConvertPermToNormal(id, 1);
    // -1 means that the id has no counterpart on that side, so the columns need to say just
    // whether there is one.
    QCOMPARE(n0 != -1, camera);
    QCOMPARE(n1 != -1, device);
    // An id known on both sides must lead to two different values, or the sides could not be told
    // apart; 700 is exempt from this.
    if (camera && device && id != 700)
        QVERIFY(n0 != n1);
}

// Permissions are stored with the user, apart from the role: menu ids in one list, and channels
// under the type that covers them.
void tst_Users::permissionsStoredAndChecked()
{
    QCOMPARE(login("admin", "123456"), 0);
    CUserBean u = newUser("perm", 2, 2);
    u.lstMenuPerm = {1000};
    CUserPermissionParam p;
    p.nPermType = 100;
    p.lstResId = {kChnA, kChnB};
    // The type stands both in the record and as the key of the map, and the two agree here.
    u.mapResPerm[100] = p;
    QCOMPARE(m_svc->UserAddElement(u), 0);
    CUserBean back;
    QCOMPARE(m_svc->UserGetElement(u.lUserId, back), 0);
    QCOMPARE(back.lstMenuPerm, std::list<int>{1000});
    QCOMPARE(back.mapResPerm.size(), size_t(1));
    QCOMPARE(back.mapResPerm[100].lstResId, (std::list<qint64>{kChnA, kChnB}));
    QCOMPARE(back.nUserLevel, 2);
    // An id that is no permission is refused.
    back.lstMenuPerm.push_back(4242);
    // The rest of the record is as the service returned it, so the added 4242 is what makes it
    // invalid, and even the administrator is refused.
    QCOMPARE(m_svc->UserModifyElement(back), int(SVC_ERR_INVALID_PARAM));
    m_svc->SessionLogout();
    // The guard (level 2, no permissions) cannot grant permissions.
    QCOMPARE(login("guard", kPwd), 0);
    CUserBean v = newUser("perm2", 2, m_guardRole);
    v.lstMenuPerm = {1000};
    QCOMPARE(m_svc->UserAddElement(v), int(SVC_ERR_NO_PERMISSION));
}

// A user locked by wrong passwords is listed with its lock; the
// administrator lifts it, and the user logs in again.
void tst_Users::lockedUserListedAndUnlocked()
{
    for (int i = 0; i < 5; ++i)   // the fifth wrong password locks
        QVERIFY(login("operator", "wrong") != 0);
    QCOMPARE(login("operator", "Operator@123"), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(login("admin", "123456"), 0);
    // Returns nothing because QCOMPARE leaves the enclosing function with a plain return, which in
    // a lambda must be void. If the user is not listed, out keeps its empty name and the last
    // check fails.
    const auto operatorOf = [this](CUserBean& out) {
        std::list<CUserBean> users;
        QCOMPARE(m_svc->UserGetList(users), 0);
        for (const CUserBean& u : users) {
            if (u.strUserName == "operator")
                out = u;
        }
        QCOMPARE(out.strUserName, std::string("operator"));
    };
    CUserBean locked;
    operatorOf(locked);
    // A locked user has no tries left and some minutes to wait. The clock runs here, so the
    // minutes are checked for being above 0 and not for a number.
    QCOMPARE(locked.nRemainTimes, 0);
    QVERIFY(locked.nLockMinutes > 0);
    // The own account is not the administrator's to unlock.
    QCOMPARE(m_svc->UserUnlock(idOf("admin")), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(m_svc->UserUnlock(locked.lUserId), 0);
    CUserBean unlocked;
    operatorOf(unlocked);
    // Unlocking gives back the full five tries and ends the wait, so the login below works at
    // once.
    QCOMPARE(unlocked.nRemainTimes, 5);
    QCOMPARE(unlocked.nLockMinutes, 0);
    m_svc->SessionLogout();
    QCOMPARE(login("operator", "Operator@123"), 0);
}

// The names the operation log and the alarm records filter by: the caller
// and the users below its level, whatever its rights; names and levels only.
void tst_Users::namesOfLowerLevels_data()
{
    QTest::addColumn<QString>("strUser");
    QTest::addColumn<QString>("strPwd");
    QTest::addColumn<QStringList>("lstNames");
    // The expected names are in sorted order because the test sorts what it gets. They include
    // lead, which the test itself adds, and supervisor, which comes with the site.
    QTest::newRow("level 0") << "root" << kRootPwd
                             << QStringList{"admin", "admin2", "guard", "lead", "op2", "operator", "root", "supervisor"};
    // Others of the same level stay out: admin, lead and supervisor are missing although admin2
    // manages users. The next row gets its names without that right.
    QTest::newRow("level 1 managing users") << "admin2" << kPwd
                                            << QStringList{"admin2", "guard", "op2", "operator"};
    QTest::newRow("level 1 without user management") << "lead" << kPwd
                                                     << QStringList{"guard", "lead", "op2", "operator"};
    // User management does not widen the list: nobody is below level 2, so the guard gets just its
    // own name, like op2.
    QTest::newRow("level 2 managing users") << "guard" << kPwd << QStringList{"guard"};
    QTest::newRow("level 2") << "op2" << kPwd << QStringList{"op2"};
}

void tst_Users::namesOfLowerLevels()
{
    QFETCH(QString, strUser);
    QFETCH(QString, strPwd);
    QFETCH(QStringList, lstNames);
    // An administrator with the operators' role 2, hence without user management. It is added
    // before any login, while rights are not checked.
    CUserBean lead = newUser("lead", 1, 2);
    QCOMPARE(m_svc->UserAddElement(lead), 0);
    std::map<std::string, int> levels;
    std::list<CUserBean> all;
    QCOMPARE(m_svc->UserGetList(all), 0);
    for (const CUserBean& u : all) {
        CUserBean full;
        QCOMPARE(m_svc->UserGetElement(u.lUserId, full), 0);
        // The levels are taken from the full records before the login, since the users tested
        // below may not be able to read them.
        levels[full.strUserName] = full.nUserLevel;
    }
    QCOMPARE(login(strUser.toStdString(), strPwd.toStdString()), 0);
    std::list<CUserBean> named;
    QCOMPARE(m_svc->UserQueryNames(named), 0);
    QStringList lstGot;
    for (const CUserBean& u : named) {
        lstGot << QString::fromStdString(u.strUserName);
        // at() throws on a name that is not in the full list, so an invented name cannot pass
        // unnoticed.
        QCOMPARE(u.nUserLevel, levels.at(u.strUserName));
        // No other field of the record.
        QCOMPARE(u.lUserId, qint64(0));
        QCOMPARE(u.nRoleId, qint64(0));
        QVERIFY(u.strRoleName.empty());
        QVERIFY(u.strPassword.empty());
        QVERIFY(u.lstMenuPerm.empty() && u.mapResPerm.empty());
        // 0 means here that the field was not filled in; for a user who is not locked the full
        // list would show the tries left.
        QCOMPARE(u.nRemainTimes, 0);
    }
    lstGot.sort();
    QCOMPARE(lstGot, lstNames);
}

// Gives the tests a QCoreApplication without a GUI. The moc output is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_Users)
#include "tst_users.moc"
