// The user editor: level and permission texts, levels offered by the
// logged-in user's level, empty password boxes that keep the password.
#include "user/privilege_model.h"
#include "user/userinfo.h"

#include "user_test_site.h"

#include "tests/notices_capture.h"
#include "svc/commonutil.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using user_test::Site;

// Builds the editor on a user read from the service, or on null for a new one, and works its
// widgets by object name without showing it. Edits gather in Record(), and a click on btnPublic
// saves them, after which the result is read from the dialog, by a new login or from the service.
// Each test has its own Site and, where a dialog is built, logs in first, since the levels offered
// and the rows shown depend on the logged-in user and on the user edited.
class tst_UserInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelText_data();
    void levelText();
    void permissionText_data();
    void permissionText();
    void levelsOffered_data();
    void levelsOffered();
    void passwordBoxesStartEmptyAndKeep();
    void newUserIsOperator();
    void operatorRowsAndCheck();
    void ownAccountShowsNoRows();
    void headerClearsEveryPermission();
    void newAdministratorGetsEverything();

private:
    // Matches the text of column 2, while the check box sits in column 0. With -1 a test can also
    // show that a permission is not offered.
    static int RowOf(UserInfo& dlg, const QString& text)
    {
        PrivilegeModel* m = dlg.Model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 2).data().toString() == text)
                return r;
        }
        return -1;
    }
    Site m_site;
};

void tst_UserInfo::init()
{
    QVERIFY(m_site.Start());
}

void tst_UserInfo::cleanup()
{
    m_site.Stop();
}

void tst_UserInfo::levelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Super Administrator";
    QTest::newRow("1") << 1 << "Administrator";
    QTest::newRow("2") << 2 << "Operator";
    // Values just past either end of the known levels give an empty text, not that of the nearest
    // level.
    QTest::newRow("3") << 3 << "";
    QTest::newRow("-1") << -1 << "";
}

void tst_UserInfo::levelText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QCOMPARE(UserInfo::UserLevelText(level), text);
}

void tst_UserInfo::permissionText_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("live view") << 100 << "Live View";
    QTest::newRow("two-way audio") << 500 << "Two-way Audio";
    // 104 has no text although it lies close to the known id 100, so ids are matched exactly.
    QTest::newRow("unknown 104") << 104 << "";
    QTest::newRow("unknown 0") << 0 << "";
}

void tst_UserInfo::permissionText()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(UserInfo::PermissionText(id), text);
}

void tst_UserInfo::levelsOffered_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("admin edits an operator") << "admin" << 2 << QList<int>{2} << true;
    QTest::newRow("super edits an operator") << "root" << 2 << QList<int>{1, 2} << true;
    // In the target column a negative value selects the logged-in admin's own account, id 1, and
    // any other value the operator. The own level must stay in the list to be displayed, but the
    // box is locked.
    QTest::newRow("admin edits itself") << "admin" << -1 << QList<int>{1, 2} << false;
}

void tst_UserInfo::levelsOffered()
{
    QFETCH(QString, login);
    QFETCH(int, target);
    QFETCH(QList<int>, levels);
    QFETCH(bool, enabled);
    // root is added with level 0 for each row, so it is there for the row that logs in with it;
    // admin exists already and has a password of its own.
    QVERIFY(Site::AddUser("root", 0, 1) > 0);
    const qint64 lOp = Site::AddUser("op", 2, 2);
    QCOMPARE(Site::Login(login.toLatin1().constData(),
                         login == QLatin1String("admin") ? user_test::kAdminPwd : user_test::kPwd),
             0);
    CUserBean user;
    CServiceManager::GetInstance()->UserGetElement(target < 0 ? 1 : lOp, user);
    UserInfo dlg(&user);
    auto* pLevel = dlg.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    QList<int> offered;
    for (int i = 0; i < pLevel->count(); ++i)
        offered << pLevel->itemData(i).toInt();
    // Compares the order as well as the values. For the same operator, admin is offered only level
    // 2, while root gets 1 and 2.
    QCOMPARE(offered, levels);
    QCOMPARE(pLevel->isEnabled(), enabled);
    QCOMPARE(dlg.IsSelf(), !enabled);
}

void tst_UserInfo::passwordBoxesStartEmptyAndKeep()
{
    const qint64 lOp = Site::AddUser("op", 2, 2);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserBean user;
    CServiceManager::GetInstance()->UserGetElement(lOp, user);
    UserInfo dlg(&user);
    auto* pPwd = dlg.findChild<CustomEdit*>(QStringLiteral("editPassword"));
    QVERIFY(pPwd->text().isEmpty());
    QVERIFY(dlg.findChild<CustomEdit*>(QStringLiteral("editConfirm"))->text().isEmpty());
    // Only the name is changed and both password boxes stay empty, so saving must go through
    // without asking for a password.
    dlg.findChild<CustomEdit*>(QStringLiteral("editUsername"))->setText(QStringLiteral("op2"));
    dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    // The dialog was never run with exec(); the click is handled directly, and result() stays at
    // Rejected unless the dialog accepts.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The old password under the new name proves both halves: the rename was stored and the empty
    // boxes did not overwrite the password.
    QCOMPARE(Site::Login("op2", user_test::kPwd), 0);
}

void tst_UserInfo::newUserIsOperator()
{
    QVERIFY(Site::AddUser("root", 0, 1) > 0);
    // Logged in as root, both levels 1 and 2 are on offer, so the preset 2 is a choice and not the
    // only entry.
    QCOMPARE(Site::Login("root", user_test::kPwd), 0);
    UserInfo dlg(nullptr);
    auto* pLevel = dlg.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    QCOMPARE(pLevel->currentData().toInt(), 2);
}

void tst_UserInfo::operatorRowsAndCheck()
{
    const qint64 lOp = Site::AddUser("op", 2, 2);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserBean user;
    CServiceManager::GetInstance()->UserGetElement(lOp, user);
    UserInfo dlg(&user);
    // These permissions must have no row at all for a level 2 user, not merely an unchecked one.
    for (const char* text : {"Edit E-map", "Device Management", "Recording Schedule", "User Management",
                             "Client Configuration"})
        QCOMPARE(RowOf(dlg, QLatin1String(text)), -1);
    const int nLive = RowOf(dlg, QStringLiteral("Live View"));
    QVERIFY(nLive >= 0);
    QVERIFY(dlg.Model()->Checked().isEmpty());
    const QModelIndex idx = dlg.Model()->index(nLive, 0);
    dlg.Model()->setData(idx, Qt::Checked, Qt::CheckStateRole);
    // setData() ticks the box in the model, and this slot then carries the tick over into
    // Record(). Both are needed, as in a real click.
    QMetaObject::invokeMethod(&dlg, "OnClickCheck", Q_ARG(QModelIndex, idx));
    const int n = CCommonUtil::ConvertPermToNormal(100, 0);
    QCOMPARE(dlg.Record().mapResPerm.count(n), size_t(1));
    QVERIFY(dlg.Record().mapResPerm.at(n).lstResId.empty());   // no camera for a level 2 user
    dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    CUserBean back;
    // Reads the user again from the service, because Record() alone would not show that the
    // permission was saved.
    CServiceManager::GetInstance()->UserGetElement(lOp, back);
    QCOMPARE(back.mapResPerm.count(n), size_t(1));
}

void tst_UserInfo::ownAccountShowsNoRows()
{
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserBean self;
    CServiceManager::GetInstance()->UserGetElement(1, self);
    UserInfo dlg(&self);
    QCOMPARE(dlg.Model()->rowCount(), 0);
    // The own account has no rows, so the header click must cope with an empty model and tick
    // nothing.
    QMetaObject::invokeMethod(&dlg, "onTableViewHeaderClicked", Q_ARG(int, 0));
    QVERIFY(dlg.Model()->Checked().isEmpty());
}

void tst_UserInfo::headerClearsEveryPermission()
{
    CUserBean u;
    u.strUserName = "perm";
    u.nUserLevel = 2;
    u.nRoleId = 2;
    u.strPassword = user_test::kPwd;
    u.lstMenuPerm = {300};   // not a row for a level 2 user
    QCOMPARE(CServiceManager::GetInstance()->UserAddElement(u), 0);
    QCOMPARE(Site::Login("admin", user_test::kAdminPwd), 0);
    CUserBean user;
    // u.lUserId is filled in by UserAddElement, which is why the bean is passed as a variable and
    // its id used only afterwards.
    CServiceManager::GetInstance()->UserGetElement(u.lUserId, user);
    UserInfo dlg(&user);
    // The first click ticks the rows shown, the second clears them. Permission 300 has no row
    // here, yet it must go too, or the user would keep a right the dialog does not display.
    QMetaObject::invokeMethod(&dlg, "onTableViewHeaderClicked", Q_ARG(int, 0));
    QCOMPARE(dlg.Model()->Checked().size(), dlg.Model()->rowCount());
    QMetaObject::invokeMethod(&dlg, "onTableViewHeaderClicked", Q_ARG(int, 0));
    QVERIFY(dlg.Record().lstMenuPerm.empty());
    QVERIFY(dlg.Record().mapResPerm.empty());
}

void tst_UserInfo::newAdministratorGetsEverything()
{
    QVERIFY(Site::AddUser("root", 0, 1) > 0);
    QCOMPARE(Site::Login("root", user_test::kPwd), 0);
    UserInfo dlg(nullptr);
    auto* pLevel = dlg.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    // A new user starts at level 2, so choosing 1 is a real change and makes the dialog rebuild
    // its rows. Were the level not offered, findData() would give -1 and the counts below would
    // fail.
    pLevel->setCurrentIndex(pLevel->findData(1));
    QCOMPARE(dlg.Model()->rowCount(), PERMISSION_CAPABILITY_COUNT);
    QCOMPARE(dlg.Model()->Checked().size(), PERMISSION_CAPABILITY_COUNT);
    const int n = CCommonUtil::ConvertPermToNormal(500, 1);
    QVERIFY(dlg.Record().mapResPerm.count(n));
    // The same empty list stands for no camera at all in operatorRowsAndCheck; its meaning depends
    // on the level of the user.
    QVERIFY(dlg.Record().mapResPerm.at(n).lstResId.empty());   // every device
}

QTEST_MAIN(tst_UserInfo)
#include "tst_userinfo.moc"
