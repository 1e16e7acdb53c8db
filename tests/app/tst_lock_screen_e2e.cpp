// The lock screen in the whole program, in a real X server: wrong passwords
// count as wrong logins; the fifth locks the user, ends the session and
// brings back the login form, where the locked user is refused too.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "svc/servicemanager.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/core/core_testseam.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/oplog_lines.h"

#include <QtTest>

namespace {

const char kAdminPwd[] = "123456";
const char kOperatorPwd[] = "Operator@123";

} // namespace

class tst_LockScreenE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fifthWrongPasswordReturnsToTheLoginForm();

private:
    // Types strPassword into the lock screen and presses its button.
    void TypeAndPress(const QString& strPassword);

    QStringList m_lstMsg;
};

void tst_LockScreenE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    app_test::StandClocksAtAfternoon();
    QVERIFY(StartProgram());
    svc_test::SetAlarmRate(0);
    LoginDlg::SetMessageHandler([this](int, const QString& strText) {
        m_lstMsg << strText;
        return 1;
    });
}

void tst_LockScreenE2e::cleanupTestCase()
{
    LoginDlg::SetMessageHandler(nullptr);
    EndProgram();
    svc_test::SetAlarmRate(-1);
    app_test::RunClocksFree();
}

void tst_LockScreenE2e::TypeAndPress(const QString& strPassword)
{
    Ui::LoginDlg* ui = m_pDlg->Form();
    ui->lineEdit_Pwd->clear();
    ui->lineEdit_Pwd->setFocus();
    QTest::keyClicks(ui->lineEdit_Pwd, strPassword);
    QCOMPARE(ui->lineEdit_Pwd->text(), strPassword);
    ui->btnLogin->click();
}

void tst_LockScreenE2e::fifthWrongPasswordReturnsToTheLoginForm()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QString::fromLatin1(kOperatorPwd)));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame->isVisible());

    pFrame->OnLockUser();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 10000));
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeLock));
    QCOMPARE(m_pDlg->Form()->lineEdit_UserName->text(), QStringLiteral("operator"));

    // Four wrong passwords: the lock screen stays over the session.
    for (int n = 1; n <= 4; ++n) {
        m_lstMsg.clear();
        TypeAndPress(QStringLiteral("wrong-%1").arg(n));
        QCOMPARE(m_lstMsg, QStringList{QStringLiteral("Incorrect password.")});
        QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeLock));
        QVERIFY(m_pDlg->isVisible());
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    }
    Shot(m_pDlg, QStringLiteral("lock_screen_fourth_wrong.png"));

    // The fifth locks the user: the session ends, the login form is back.
    m_lstMsg.clear();
    TypeAndPress(QStringLiteral("wrong-5"));
    QCOMPARE(m_lstMsg, QStringList{QStringLiteral("The user has been locked. Please try again in 30 minutes.")});
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeLogin));
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!pFrame->isVisible(), 10000);
    Ui::LoginDlg* ui = m_pDlg->Form();
    QVERIFY(ui->lineEdit_UserName->isEnabled());
    QVERIFY(ui->cbxServer->isEnabled());
    QVERIFY(ui->btn_Close->isVisible());
    Shot(m_pDlg, QStringLiteral("lock_screen_locked_login_form.png"));

    // The locked user is refused at the login form too, even with the
    // right password.
    m_lstMsg.clear();
    ui->cbxServer->lineEdit()->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QStringLiteral("9000"));
    ui->lineEdit_UserName->setText(QStringLiteral("operator"));
    ui->lineEdit_Pwd->setText(QString::fromLatin1(kOperatorPwd));
    ui->btnLogin->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_lstMsg.size(), 1, 10000);
    QCOMPARE(m_lstMsg.first(), QStringLiteral("The user has been locked. Please try again in 30 minutes."));
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->IsTaskRunning(), 10000);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QVERIFY(!pFrame->isVisible());

    // The administrator reads each refused unlock as a failed login, then
    // the logout and the refused login.
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QString::fromLatin1(kAdminPwd)));
    const QStringList lstLines = OpLogLines();
    const int nLogin = lstLines.lastIndexOf(QStringLiteral("0 operator 0"));
    QVERIFY2(nLogin >= 0, qPrintable(lstLines.join(QLatin1String(", "))));
    const QStringList lstExpected{QStringLiteral("1 operator 5013"), QStringLiteral("1 operator 5013"),
                                  QStringLiteral("1 operator 5013"), QStringLiteral("1 operator 5013"),
                                  QStringLiteral("1 operator 5013"), QStringLiteral("2 operator 0"),
                                  QStringLiteral("1 operator 2065"), QStringLiteral("0 admin 0")};
    QCOMPARE(lstLines.mid(nLogin + 1), lstExpected);
}

QTEST_MAIN(tst_LockScreenE2e)
#include "tst_lock_screen_e2e.moc"
