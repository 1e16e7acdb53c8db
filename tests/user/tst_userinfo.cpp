// The user editor: level and permission texts, levels offered by the
// logged-in user's level, empty password boxes that keep the password.
#include "user/userinfo.h"

#include "user_test_site.h"

#include "tests/notices_capture.h"
#include "widgets/customedit.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using user_test::Site;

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

private:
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
    QTest::newRow("admin edits itself") << "admin" << -1 << QList<int>{1, 2} << false;
}

void tst_UserInfo::levelsOffered()
{
    QFETCH(QString, login);
    QFETCH(int, target);
    QFETCH(QList<int>, levels);
    QFETCH(bool, enabled);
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
    dlg.findChild<CustomEdit*>(QStringLiteral("editUsername"))->setText(QStringLiteral("op2"));
    dlg.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Site::Login("op2", user_test::kPwd), 0);
}

void tst_UserInfo::newUserIsOperator()
{
    QVERIFY(Site::AddUser("root", 0, 1) > 0);
    QCOMPARE(Site::Login("root", user_test::kPwd), 0);
    UserInfo dlg(nullptr);
    auto* pLevel = dlg.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    QCOMPARE(pLevel->currentData().toInt(), 2);
}

QTEST_MAIN(tst_UserInfo)
#include "tst_userinfo.moc"
