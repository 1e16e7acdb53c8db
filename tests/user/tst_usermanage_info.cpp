// The user information dialog: strength of new passwords, rows per mode,
// adding, editing and passwords checked by the service.
#include "user/usermanage_info.h"

#include "user_test_site.h"

#include "tests/notices_capture.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using user_test::Site;

// Drives CUserManageInfo without exec(): a test builds the dialog, fills it through Type and
// presses OK through ClickOk. The outcome is then read from dlg.result(), from the captured
// notices and from the service itself. A fresh site is started for each test function and data
// row, so users added in one test are unknown to the next. Most tests log in first, because the
// dialog works with the session of the shared service manager.
class tst_UserManageInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void passwordLevel_data();
    void passwordLevel();
    void rowsPerMode_data();
    void rowsPerMode();
    void addedUserIsOperatorWithRole();
    void addWithoutRoleRefused();
    void roleOneNeverOffered();
    void editKeepsLevelAndPermissions();
    void ownPasswordCheckedByService();
    void weakPasswordRefused();

private:
    // The password edits carry the style name "ModifyPasswd": old, new,
    // confirmation in that order.
    static void Type(CUserManageInfo& dlg, const char* name, const QString& text)
    {
        // Three edits share the object name "ModifyPasswd", so findChild could not tell them
        // apart. The name given here only selects a position: "editCofirmPassword" is entry 2 of
        // the list and so picks the third edit found.
        const QString strName = QLatin1String(name);
        const QStringList pwd{QStringLiteral("editOldPassword"), QStringLiteral("editPassword"),
                              QStringLiteral("editCofirmPassword")};
        CustomEdit* p = nullptr;
        if (pwd.contains(strName))
            p = dlg.findChildren<CustomEdit*>(QStringLiteral("ModifyPasswd")).value(pwd.indexOf(strName));
        else
            p = dlg.findChild<CustomEdit*>(strName);
        // A failed QVERIFY leaves only this helper; the calling test runs on.
        QVERIFY(p);
        p->setText(text);
    }
    // click() runs the connected slots before it returns, so a caller can read dlg.result() on its
    // next line without an event loop.
    static void ClickOk(CUserManageInfo& dlg)
    {
        auto* p = dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"));
        QVERIFY(p);
        p->click();
    }
    Site m_site;
};

void tst_UserManageInfo::init()
{
    // When this fails, Qt Test does not run the test function itself.
    QVERIFY(m_site.Start());
}

void tst_UserManageInfo::cleanup()
{
    // Runs after each test, so the session is closed and the data folder removed before the next
    // Start().
    m_site.Stop();
}

void tst_UserManageInfo::passwordLevel_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");

    QTest::newRow("empty") << "" << 0;
    // Length alone does not raise the level: nine letters of one class stay at 1, like the three
    // of "abc".
    QTest::newRow("nine lower-case letters") << "abcdefghi" << 1;
    QTest::newRow("eight characters of four classes") << "aB3_cD4@" << 3;
    QTest::newRow("both cases and three digits") << "abcDEF123" << 2;
    // Same length as the row above. Only the last character differs, and trading the third digit
    // for an underscore lifts the level from 2 to 3.
    QTest::newRow("both cases, two digits and an underscore") << "abcDEF12_" << 3;
    QTest::newRow("three characters") << "abc" << 1;
}

void tst_UserManageInfo::passwordLevel()
{
    QFETCH(QString, password);
    QFETCH(int, level);
    QCOMPARE(CUserManageInfo::GetPasswordLevel(password), level);
}

void tst_UserManageInfo::rowsPerMode_data()
{
    // The "name" column stands for two widgets, the user name edit and the role box, which are
    // shown or hidden together.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("old");
    QTest::addColumn<bool>("password");

    QTest::newRow("add") << 0 << true << false << true;
    QTest::newRow("edit") << 1 << true << false << false;
    QTest::newRow("reset") << 2 << false << false << true;
    QTest::newRow("own") << 3 << false << true << true;
}

void tst_UserManageInfo::rowsPerMode()
{
    QFETCH(int, mode);
    QFETCH(bool, name);
    QFETCH(bool, old);
    QFETCH(bool, password);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserBean self;
    CServiceManager::GetInstance()->SessionQueryUserInfo(self);
    // Mode 0 gets no user, as there is none yet; the other modes work on the user of the session.
    CUserManageInfo dlg(mode == 0 ? nullptr : &self, mode);
    // isVisible() is false for the children of a window that was not shown, so the checks below
    // need this call.
    dlg.show();
    QCOMPARE(dlg.findChild<CustomEdit*>(QStringLiteral("editUsername"))->isVisible(), name);
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("comRole"))->isVisible(), name);
    QList<CustomEdit*> edits = dlg.findChildren<CustomEdit*>(QStringLiteral("ModifyPasswd"));
    QCOMPARE(edits.size(), 3);
    QCOMPARE(edits.at(0)->isVisible(), old);         // old password
    QCOMPARE(edits.at(1)->isVisible(), password);    // new password
    // Hidden edits are checked too: none of the three may show plain text in any mode.
    for (CustomEdit* p : edits)
        QCOMPARE(p->echoMode(), QLineEdit::Password);
}

void tst_UserManageInfo::addedUserIsOperatorWithRole()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    test_notices::Notices notices;
    CUserManageInfo dlg(nullptr, CUserManageInfo::ModeAdd);
    Type(dlg, "editUsername", QStringLiteral("newbie"));
    Type(dlg, "editPassword", QStringLiteral("Strong_Pass1"));
    Type(dlg, "editCofirmPassword", QStringLiteral("Strong_Pass1"));
    auto* pRole = dlg.findChild<QComboBox*>(QStringLiteral("comRole"));
    // No role is picked in this test, so the box must hold at least one entry for its first one to
    // be taken as the default.
    QVERIFY(pRole->count() > 0);
    ClickOk(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    std::list<CUserBean> users;
    CServiceManager::GetInstance()->UserGetList(users);
    // Stays default-built when no user has the name, and the name check below then fails.
    CUserBean added;
    for (const CUserBean& u : users) {
        if (u.strUserName == "newbie")
            CServiceManager::GetInstance()->UserGetElement(u.lUserId, added);
    }
    QCOMPARE(added.strUserName, std::string("newbie"));
    // Nothing typed above sets a level; 2 is what the dialog gives a new user by itself.
    QCOMPARE(added.nUserLevel, 2);
    QCOMPARE(added.nRoleId, pRole->itemData(0).toLongLong());
    // Login() ends the admin session first. Its success shows that the typed password reached the
    // service.
    QCOMPARE(Site::Login("newbie", "Strong_Pass1"), 0);
}

void tst_UserManageInfo::addWithoutRoleRefused()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    test_notices::Notices notices;
    CUserManageInfo dlg(nullptr, CUserManageInfo::ModeAdd);
    Type(dlg, "editUsername", QStringLiteral("norole"));
    Type(dlg, "editPassword", QStringLiteral("Strong_Pass1"));
    Type(dlg, "editCofirmPassword", QStringLiteral("Strong_Pass1"));
    // Emptying the box leaves it without a current entry, which stands for "no role chosen". All
    // the other fields are valid, so the role is the only reason for a refusal.
    dlg.findChild<QComboBox*>(QStringLiteral("comRole"))->clear();
    ClickOk(dlg);
    QVERIFY(dlg.result() != QDialog::Accepted);
    QVERIFY(notices.Texts().contains(QStringLiteral("Please select a role.")));
    // The service's own list is searched as well, since a refused dialog alone would not show that
    // no user was added.
    std::list<CUserBean> users;
    CServiceManager::GetInstance()->UserGetList(users);
    for (const CUserBean& u : users)
        QVERIFY(u.strUserName != "norole");
}

void tst_UserManageInfo::roleOneNeverOffered()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserManageInfo dlg(nullptr, CUserManageInfo::ModeAdd);
    auto* pRole = dlg.findChild<QComboBox*>(QStringLiteral("comRole"));
    // Without this, an empty box would pass the next check, because findData() also gives -1
    // there.
    QVERIFY(pRole->count() >= 2);
    QCOMPARE(pRole->findData(1), -1);
}

void tst_UserManageInfo::editKeepsLevelAndPermissions()
{
    // An edit that only renames must leave the level, menu permissions, resource permissions and
    // password as they were. The user is added before the login, with permissions that the short
    // list copy does not carry.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean u;
    u.strUserName = "keeper";
    u.nUserLevel = 2;
    u.nRoleId = 2;
    u.strPassword = user_test::kPwd;
    u.lstMenuPerm = {1200};
    CUserPermissionParam p;
    p.nPermType = 100;
    p.lstResId = {MakeChnId(1, 101)};
    u.mapResPerm[100] = p;
    QCOMPARE(pSvc->UserAddElement(u), 0);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    // The list's short copy, as the user list hands it over.
    std::list<CUserBean> users;
    pSvc->UserGetList(users);
    CUserBean shortCopy;
    for (const CUserBean& x : users) {
        if (x.lUserId == u.lUserId)
            shortCopy = x;
    }
    // The premise of the test: the copy handed to the dialog has no menu permissions, so the 1200
    // read back later cannot have come from it.
    QVERIFY(shortCopy.lstMenuPerm.empty());
    CUserManageInfo dlg(&shortCopy, CUserManageInfo::ModeEdit);
    Type(dlg, "editUsername", QStringLiteral("keeper2"));
    ClickOk(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CUserBean back;
    QCOMPARE(pSvc->UserGetElement(u.lUserId, back), 0);
    QCOMPARE(back.strUserName, std::string("keeper2"));
    QCOMPARE(back.nUserLevel, 2);
    QCOMPARE(back.lstMenuPerm, std::list<int>{1200});
    QCOMPARE(back.mapResPerm.size(), size_t(1));
    // The password rows are hidden in this mode, so the old password must still work under the new
    // name.
    QCOMPARE(Site::Login("keeper2", user_test::kPwd), 0);
}

void tst_UserManageInfo::ownPasswordCheckedByService()
{
    // AddUser gives -1 on failure, and the password it sets is kPwd.
    QVERIFY(Site::AddUser("mover", 2, 2) > 0);
    QCOMPARE(Site::Login("mover", user_test::kPwd), 0);
    CUserBean self;
    CServiceManager::GetInstance()->SessionQueryUserInfo(self);
    test_notices::Notices notices;
    {
        CUserManageInfo dlg(&self, CUserManageInfo::ModeOwn);
        Type(dlg, "editOldPassword", QStringLiteral("not it"));
        Type(dlg, "editPassword", QStringLiteral("Moved_Pass2"));
        Type(dlg, "editCofirmPassword", QStringLiteral("Moved_Pass2"));
        ClickOk(dlg);
        // The same dialog object is used for a second try. Only the old password is typed again;
        // the new one and its confirmation must still be there from the first try.
        QVERIFY(dlg.result() != QDialog::Accepted);
        // The right old password now passes: the client compares nothing.
        Type(dlg, "editOldPassword", QString::fromLatin1(user_test::kPwd));
        ClickOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // Read after both tries, so the list still holds the refusal of the first one.
    const QStringList texts = notices.Texts();
    QVERIFY(texts.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_WRONG_LOGIN)));
    // The roles, which an operator may not read, are not asked for.
    QVERIFY2(!texts.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)),
             qPrintable(texts.join(QLatin1Char('|'))));
    // After the change the old password must be refused and the new one accepted; checking only
    // one of them would miss half of the change.
    QCOMPARE(Site::Login("mover", user_test::kPwd), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(Site::Login("mover", "Moved_Pass2"), 0);
}

void tst_UserManageInfo::weakPasswordRefused()
{
    QVERIFY(Site::AddUser("weak", 2, 2) > 0);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserBean u;
    CServiceManager::GetInstance()->UserGetElement(Site::AddUser("weak2", 2, 2), u);
    test_notices::Notices notices;
    CUserManageInfo dlg(&u, CUserManageInfo::ModeReset);
    // passwordLevel_data rates this text at level 2, so a reset asks for more than that. Both
    // fields match, which rules out a refusal over the confirmation.
    Type(dlg, "editPassword", QStringLiteral("abcDEF123"));
    Type(dlg, "editCofirmPassword", QStringLiteral("abcDEF123"));
    ClickOk(dlg);
    QVERIFY(dlg.result() != QDialog::Accepted);
    QVERIFY(notices.Texts().contains(QStringLiteral("Please enter a strong password.")));
    // The refused text must not work as a password, which shows that nothing was saved behind the
    // notice.
    QCOMPARE(Site::Login("weak2", "abcDEF123"), int(SVC_ERR_WRONG_LOGIN));
}

QTEST_MAIN(tst_UserManageInfo)
#include "tst_usermanage_info.moc"
