/*
 * Drives the one LoginDlg instance of the process against a demo service and checks how logins,
 * locking, user switches and reconnections end. Message texts land in m_lstMsg, and a hook records
 * the login workers and lets a test replace their attempt. A test fills the form or ends the
 * session through the test seam, then waits until the main window, a message or an idle dialog
 * shows the result. Dialog and service live on between tests, so init and cleanup must bring back
 * an empty record and a logged-out session, and a test that uses up password attempts ends with a
 * right login.
 */
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/login/login_progress.h"
#include "app/login/login_secret.h"
#include "app/login/login_thread.h"
#include "app/login/server_history.h"
#include "ui_login_dlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "app_test_env.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include "widgets/inputs/customedit.h"
#include "tests/stays_still.h"

#include <QtTest>

#include <memory>

namespace {
const char kAddr[] = "127.0.0.1";
const int kPort = 9000;
const char kAdminPwd[] = "123456";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}
} // namespace

class tst_LoginDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void emptyRecordFillsDefaults();
    void invalidInputIsRefused_data();
    void invalidInputIsRefused();
    void passwordStoredOnlyWhenAsked_data();
    void passwordStoredOnlyWhenAsked();
    void wrongPasswordShowsAttemptsLeft();
    void returnTwiceStartsOneWorker();
    void reloginReasons_data();
    void reloginReasons();
    void rightsNoticeFollowsReason();
    void pushedEndIgnoredWithoutPush();
    void lockAndUnlock();
    void loginTypeChoiceOffered_data();
    void loginTypeChoiceOffered();
    void cancelledReconnectionLateSuccessLoggedOut();
    void loginAfterCancelWaitsForStaleWorker();
    void reconnectionAfterAutoLogin();
    void failedUserSwitchKeepsTheSession();
    void reloginRefillsOnlySavedPassword();
    void deviceSessionSwitchesUser();

private:
    void FillForm(const QString& strUser, const QString& strPwd, bool bSave = false, bool bAuto = false);
    bool LogIn(const QString& strUser = QStringLiteral("admin"), const QString& strPwd = QString::fromLatin1(kAdminPwd));
    bool FrameShown() const;

    QTemporaryDir m_oDir;
    LoginDlg* m_pDlg = nullptr;
    // Texts the dialog wanted to show, oldest first. init empties the list, and a test does so
    // itself before a step whose messages it counts.
    QStringList m_lstMsg;
    QMutex m_oHookLock;
    // Per worker started, whether it retries; read at start, as a worker is
    // deleted once its result has been handled.
    QList<bool> m_lstWorkerRetry;
    // When set, it is called with a worker as the dialog starts it, before the login attempt runs,
    // so a test can put in an attempt of its own. init clears it for the next test.
    std::function<void(LoginThread*)> m_fnPrepare;
};

void tst_LoginDlg::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(app_test::StartDemoService(m_oDir.path()), 0);
    LoginDlg::SetMessageHandler([this](int, const QString& strText) {
        m_lstMsg << strText;
        return 1;
    });
    LoginDlg::SetWorkerHook([this](LoginThread* p) {
        m_lstWorkerRetry << p->IsRetry();
        if (m_fnPrepare)
            m_fnPrepare(p);
    });
    m_pDlg = LoginDlg::GetInstance();
    QVERIFY(m_pDlg);
    QCOMPARE(LoginDlg::GetInstance(), m_pDlg);
}

void tst_LoginDlg::init()
{
    // The record is emptied before the mode is set and the dialog shown, or the form could come up
    // with the user and password a former test saved.
    Svc()->ResetSysConfig(SYSCFG_STARTUP);
    m_lstMsg.clear();
    m_lstWorkerRetry.clear();
    m_fnPrepare = nullptr;
    m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
    m_pDlg->show();
}

void tst_LoginDlg::cleanup()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    m_pDlg->hide();
    svc_test::SetSubscribePush(0);
}

void tst_LoginDlg::cleanupTestCase()
{
    // The hook holds this fixture, so it is taken out before the program is wound down.
    LoginDlg::SetWorkerHook(nullptr);
    app_test::EndProgramTest(m_pDlg);
}

// Sets the fields directly, without key events, and starts nothing; the caller presses Login. With
// the last two arguments left out, no password is to be kept.
void tst_LoginDlg::FillForm(const QString& strUser, const QString& strPwd, bool bSave, bool bAuto)
{
    Ui::LoginDlg* ui = m_pDlg->Form();
    ui->cbxServer->lineEdit()->setText(QString::fromLatin1(kAddr));
    ui->editPort->setText(QString::number(kPort));
    ui->lineEdit_UserName->setText(strUser);
    ui->lineEdit_Pwd->setText(strPwd);
    ui->checkRemPsw->setChecked(bSave);
    ui->checkAutoLogin->setChecked(bAuto);
}

bool tst_LoginDlg::FrameShown() const
{
    // The pointer is tested first, so the answer is also false while there is no main window yet.
    return m_pDlg->GetFrame() && m_pDlg->GetFrame()->isVisible();
}

bool tst_LoginDlg::LogIn(const QString& strUser, const QString& strPwd)
{
    FillForm(strUser, strPwd);
    m_pDlg->Form()->btnLogin->click();
    // The wait keeps the event loop running, because the login is done in a worker thread and its
    // result is handled by the dialog in this one.
    if (!QTest::qWaitFor([this] { return FrameShown(); }, 10000))
        return false;
    // A visible main window is not enough: the service has to have a session and the dialog has to
    // be gone.
    return FrameShown() && Svc()->SessionGetLoginStatus() == 1 && m_pDlg->isHidden();
}

void tst_LoginDlg::emptyRecordFillsDefaults()
{
    Ui::LoginDlg* ui = m_pDlg->Form();
    QCOMPARE(ui->lineEdit_UserName->text(), QStringLiteral("admin"));
    QCOMPARE(ui->lineEdit_Pwd->text(), QStringLiteral("123456"));
    QCOMPARE(ui->cbxServer->lineEdit()->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(ui->checkRemPsw->isChecked());
    // The English edition offers the international cloud region first.
    QCOMPARE(ui->cbxSerArea->currentData().toInt(), 1);
    // Filling the form writes nothing into the start-up record.
    CStartupParam param;
    Svc()->GetSysConfig(SYSCFG_STARTUP, param);
    QVERIFY(param.strUser.empty());
    QVERIFY(param.strPassword.empty());

    // The factory values are the demo installation's: the first Login works
    // and costs no attempt.
    ui->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    QCOMPARE(m_lstMsg, QStringList());
    CUserBean user;
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.strUserName, std::string("admin"));
    QCOMPARE(user.nRemainTimes, 5);
}

void tst_LoginDlg::invalidInputIsRefused_data()
{
    QTest::addColumn<QString>("addr");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    QTest::newRow("space in address") << "127.0.0 .1" << "admin" << "Invalid IP address.";
    QTest::newRow("non-ascii address") << QString::fromUtf8("服务器") << "admin" << "Invalid IP address.";
    QTest::newRow("no user") << "127.0.0.1" << "" << "Please enter the username.";
}

void tst_LoginDlg::invalidInputIsRefused()
{
    QFETCH(QString, addr);
    QFETCH(QString, user);
    QFETCH(QString, message);
    FillForm(user, QString::fromLatin1(kAdminPwd));
    m_pDlg->Form()->cbxServer->lineEdit()->setText(addr);
    m_pDlg->Form()->btnLogin->click();
    // The refusal comes inside click(), before a worker exists, so nothing has to be waited for.
    QCOMPARE(m_lstMsg, QStringList{message});
    QVERIFY(m_lstWorkerRetry.isEmpty());
    QCOMPARE(m_pDlg->Form()->lineEdit_UserName->text(), user); // the form keeps its contents
}

void tst_LoginDlg::passwordStoredOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("autoLogin");
    QTest::newRow("neither") << false << false;
    QTest::newRow("save") << true << false;
    QTest::newRow("auto") << false << true;
}

void tst_LoginDlg::passwordStoredOnlyWhenAsked()
{
    QFETCH(bool, save);
    QFETCH(bool, autoLogin);
    // Keeps its value from one data row to the next. Although cleanup logs out between the rows,
    // the next login has to show the same main window again and not build a second one.
    static Frame* s_pFirstFrame = nullptr;
    FillForm(QStringLiteral("admin"), QString::fromLatin1(kAdminPwd), save, autoLogin);
    m_pDlg->Form()->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    if (!s_pFirstFrame)
        s_pFirstFrame = m_pDlg->GetFrame();
    QCOMPARE(m_pDlg->GetFrame(), s_pFirstFrame); // one main window for every login

    CStartupParam param;
    QCOMPARE(Svc()->GetSysConfig(SYSCFG_STARTUP, param), 0);
    QCOMPARE(param.strUser, std::string("admin"));
    QCOMPARE(param.nSavePwd, save ? 1 : 0);
    QCOMPARE(param.nAutoLogin, autoLogin ? 1 : 0);
    // Automatic login needs the password as much as Save Password does, so either one stores it:
    // with auto alone nSavePwd is 0 and the password is there all the same.
    if (save || autoLogin) {
        QVERIFY(param.strPassword != kAdminPwd);
        QCOMPARE(LoginSecret::Reveal(param.strPassword), QString::fromLatin1(kAdminPwd));
    } else {
        QVERIFY(param.strPassword.empty());
    }
    QVERIFY(ServerHistory(ServerHistory::DefaultIniPath()).Load().contains(QString::fromLatin1(kAddr)));
    QVERIFY(m_lstMsg.isEmpty());
}

void tst_LoginDlg::wrongPasswordShowsAttemptsLeft()
{
    FillForm(QStringLiteral("operator"), QStringLiteral("wrong-password"));
    m_pDlg->Form()->btnLogin->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_lstMsg.size(), 1, 10000);
    CUserBean user;
    // No session came about, so the return value is ignored and just the attempts left are taken
    // to build the expected text: after one wrong login out of five it says 4.
    Svc()->SessionQueryUserInfo(user);
    QVERIFY(user.nRemainTimes > 0);
    QCOMPARE(m_lstMsg.first(), QStringLiteral("Incorrect username or password. Locked after %1 failed attempts.")
                                   .arg(user.nRemainTimes));
    QVERIFY(m_pDlg->isVisible());
    QVERIFY(!FrameShown());
    QCOMPARE(m_pDlg->Form()->lineEdit_UserName->text(), QStringLiteral("operator"));
    // a right login afterwards resets the counter for the next tests
    QVERIFY(LogIn(QStringLiteral("operator"), QStringLiteral("Operator@123")));
}

void tst_LoginDlg::returnTwiceStartsOneWorker()
{
    FillForm(QStringLiteral("admin"), QString::fromLatin1(kAdminPwd));
    // The second key comes while the login of the first is still under way, and must not start
    // another worker.
    QTest::keyClick(m_pDlg, Qt::Key_Return);
    QTest::keyClick(m_pDlg, Qt::Key_Enter);
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    QCOMPARE(m_lstWorkerRetry.size(), 1);
}

// Reasons 6 and 7 share a text. Reason 9 has none, and ShowForMode then returns 1 in place of 0
// while the dialog is shown all the same.
void tst_LoginDlg::reloginReasons_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("result");
    QTest::newRow("2 server restart") << 2 << "Server is restarting. Please log in again." << 0;
    QTest::newRow("3 disconnected") << 3 << "Disconnected from server. Please log in again." << 0;
    QTest::newRow("6 alarms") << 6 << "An alarm subscription exception has occurred. Please log in again." << 0;
    QTest::newRow("7 alarms") << 7 << "An alarm subscription exception has occurred. Please log in again." << 0;
    QTest::newRow("9 none") << 9 << QString() << 1;
}

void tst_LoginDlg::reloginReasons()
{
    QFETCH(int, reason);
    QFETCH(QString, message);
    QFETCH(int, result);
    // Hidden first, so that the visible dialog further down is the work of ShowForMode.
    m_pDlg->hide();
    QCOMPARE(m_pDlg->ShowForMode(LoginDlg::ModeRelogin, static_cast<unsigned>(reason)), result);
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeRelogin));
    QVERIFY(m_pDlg->isVisible()); // shown also without a message
    QCOMPARE(m_lstMsg, message.isEmpty() ? QStringList() : QStringList{message});
}

void tst_LoginDlg::rightsNoticeFollowsReason()
{
    QVERIFY(LogIn());
    // This end of the session brings two texts, and their order is part of the check.
    QCOMPARE(svc_test::EndSession(0, 4), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_lstMsg.size(), 2, 5000);
    QCOMPARE(m_lstMsg.at(0), QStringLiteral("Your permission has been changed. Please log in again."));
    QCOMPARE(m_lstMsg.at(1), QStringLiteral("The user information has been changed,Please log in agin."));
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeRelogin));
    QVERIFY(!FrameShown());
}

void tst_LoginDlg::pushedEndIgnoredWithoutPush()
{
    QVERIFY(LogIn());
    svc_test::SetSubscribePush(0);
    // With its other arguments left out, EndSession(3) starts a reconnection in the tests further
    // down. Here the third one is true and the subscription push is set to 0, so the event has to
    // pass without effect.
    svc_test::EndSession(3, -1, true);
    // The event has to be through before the checks, or they would pass because nothing had
    // happened yet.
    QVERIFY(svc_test::WaitForEvents());
    test_wait::StaysStill(50);
    QVERIFY(FrameShown());
    QVERIFY(m_lstMsg.isEmpty());
    QVERIFY(!m_pDlg->IsReconnecting());
}

void tst_LoginDlg::lockAndUnlock()
{
    QVERIFY(LogIn());
    QCOMPARE(m_pDlg->ShowForMode(LoginDlg::ModeLock, 0), 0);
    Ui::LoginDlg* ui = m_pDlg->Form();
    QVERIFY(m_pDlg->isVisible());
    QCOMPARE(ui->lineEdit_UserName->text(), QStringLiteral("admin"));
    // The lock belongs to the user of the session, so the name is fixed and the password alone is
    // asked for.
    QVERIFY(!ui->lineEdit_UserName->isEnabled());
    QVERIFY(ui->btn_Close->isHidden());
    QVERIFY(ui->lineEdit_Pwd->text().isEmpty());

    // Neither Escape nor close() may take the lock screen away, or the session would be open again
    // without a password.
    QTest::keyClick(m_pDlg, Qt::Key_Escape);
    m_pDlg->close();
    QVERIFY(m_pDlg->isVisible());

    // A short password typed to unlock draws no format notice.
    QSignalSpy refused(ui->lineEdit_Pwd, &CustomEdit::sigInputRefused);
    ui->lineEdit_Pwd->setFocus();
    QTest::keyClicks(ui->lineEdit_Pwd, QStringLiteral("not-it"));
    QTest::keyClick(ui->lineEdit_Pwd, Qt::Key_Return);
    emit ui->lineEdit_Pwd->editingFinished();
    QVERIFY2(refused.isEmpty(), qPrintable(refused.isEmpty() ? QString() : refused.first().first().toString()));
    QCOMPARE(ui->lineEdit_Pwd->text(), QStringLiteral("not-it"));
    // The wrong password refused with that one message.
    m_lstMsg.clear();
    // The list was emptied after the typing, so a message the Return key may have brought does not
    // count and the click must give exactly one.
    ui->btnLogin->click();
    QCOMPARE(m_lstMsg, QStringList{QStringLiteral("Incorrect password.")});
    QVERIFY(m_pDlg->isVisible());

    ui->lineEdit_Pwd->setText(QString::fromLatin1(kAdminPwd));
    // Unlocking finishes inside click(), so the checks follow without a wait.
    ui->btnLogin->click();
    QVERIFY(m_pDlg->isHidden());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    QVERIFY(FrameShown());
    QVERIFY(m_lstWorkerRetry.size() == 1); // the unlock starts no login
}

// The lock screen keeps to the running session, so it offers no choice between cloud and address
// login; the other three modes do.
void tst_LoginDlg::loginTypeChoiceOffered_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("offered");
    QTest::newRow("login") << int(LoginDlg::ModeLogin) << true;
    QTest::newRow("switch user") << int(LoginDlg::ModeSwitchUser) << true;
    QTest::newRow("forced relogin") << int(LoginDlg::ModeRelogin) << true;
    QTest::newRow("lock") << int(LoginDlg::ModeLock) << false;
}

void tst_LoginDlg::loginTypeChoiceOffered()
{
    QFETCH(int, mode);
    QFETCH(bool, offered);
    // Modes other than the plain login are entered from a running session. Reason 3 brings a
    // message in the relogin case, which is dropped here because reloginReasons checks it.
    if (mode != LoginDlg::ModeLogin) {
        QVERIFY(LogIn());
        QCOMPARE(m_pDlg->ShowForMode(mode, 3), 0);
        m_lstMsg.clear();
    }
    Ui::LoginDlg* ui = m_pDlg->Form();
    QVERIFY(m_pDlg->isVisible());
    QCOMPARE(ui->BtnCloudLogin->isVisible(), offered);
    QCOMPARE(ui->BtnIPLogin->isVisible(), offered);
    if (!offered)
        return;
    // The two buttons swap the input fields: cloud shows the server area and hides the address
    // frame, and the address button reverses that. Both ways are checked, so that nothing of the
    // first choice stays behind.
    QTest::mouseClick(ui->BtnCloudLogin, Qt::LeftButton);
    QVERIFY(m_pDlg->IsCloudLogin());
    QVERIFY(ui->cbxSerArea->isVisible());
    QVERIFY(!ui->frame_IP->isVisible());
    QTest::mouseClick(ui->BtnIPLogin, Qt::LeftButton);
    QVERIFY(!m_pDlg->IsCloudLogin());
    QVERIFY(!ui->cbxSerArea->isVisible());
    QVERIFY(ui->frame_IP->isVisible());
}

void tst_LoginDlg::cancelledReconnectionLateSuccessLoggedOut()
{
    QVERIFY(LogIn());
    // Starts at 0, so an attempt that acquires it blocks in the worker thread until the test
    // releases it. That holds the reconnection in flight while Cancel is pressed.
    QSemaphore gate;
    m_fnPrepare = [&gate](LoginThread* p) {
        if (!p->IsRetry())
            return;
        // The login data are read from the worker here and copied into the lambda, so the attempt
        // does not touch the worker object when it runs.
        const std::string strIp = p->Address();
        const int nPort = p->Port();
        const std::string strUser = p->User();
        const std::string strPwd = p->Password();
        p->SetAttempt([&gate, strIp, nPort, strUser, strPwd] {
            gate.acquire();
            return CServiceManager::GetInstance()->SessionLogin(strIp, nPort, strUser, strPwd, LOGIN_FORM_SERVER,
                                                                std::string());
        });
    };
    QCOMPARE(svc_test::EndSession(3), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_pDlg->IsReconnecting(), 5000);
    QVERIFY(!FrameShown());

    // Cancel takes effect at once, although the worker is still blocked: the dialog goes to the
    // relogin mode and says why.
    m_pDlg->slotRejectRelogin();
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeRelogin));
    QVERIFY(m_pDlg->isVisible());
    QCOMPARE(m_lstMsg, QStringList{QStringLiteral("Disconnected from server. Please log in again.")});

    gate.release(); // the attempt in flight succeeds after the Cancel
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->IsTaskRunning(), 5000);
    // The late attempt did open a session, and the dialog has to end it again. Otherwise the user
    // would be logged in behind a form that asks for a login.
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    test_wait::StaysStill(50);
    QVERIFY(!FrameShown());
    QVERIFY(m_pDlg->isVisible());
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeRelogin));
}

void tst_LoginDlg::loginAfterCancelWaitsForStaleWorker()
{
    QVERIFY(LogIn());
    QSemaphore gate;
    m_fnPrepare = [&gate](LoginThread* p) {
        if (p->IsRetry())
            p->SetAttempt([&gate] {
                gate.acquire();
                // This time the held-back attempt ends in an error, a code other than 0, without
                // calling the service.
                return 2035;
            });
    };
    QCOMPARE(svc_test::EndSession(3), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_pDlg->IsReconnecting(), 5000);
    m_pDlg->slotRejectRelogin();
    // Drops the text that the Cancel brought, so the empty list at the end speaks for the stale
    // worker and the new login.
    m_lstMsg.clear();

    FillForm(QStringLiteral("admin"), QString::fromLatin1(kAdminPwd));
    m_pDlg->Form()->btnLogin->click();
    // The old worker is still waiting at the gate, so this login is kept and starts when that
    // worker is done.
    QVERIFY(m_pDlg->HasPendingLogin());
    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    QVERIFY(m_lstMsg.isEmpty()); // the stale failure showed nothing
    // Three workers: the first login, the cancelled reconnection and the login that had to wait.
    QCOMPARE(m_lstWorkerRetry.size(), 3);
}

void tst_LoginDlg::reconnectionAfterAutoLogin()
{
    CStartupParam param;
    param.nAutoLogin = 1;
    param.strServerIp = kAddr;
    param.nPort = kPort;
    param.strUser = "admin";
    param.strPassword = LoginSecret::Protect(QString::fromLatin1(kAdminPwd), false, true);
    QCOMPARE(Svc()->SetSysConfig(SYSCFG_STARTUP, param), 0);
    m_pDlg->hide();
    QVERIFY(m_pDlg->AutoLogin());
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);

    QCOMPARE(svc_test::EndSession(3), 0);
    // One entry is expected after the reconnection, so the automatic login adds none; otherwise
    // the first entry would be a fresh login and the next check would fail.
    QTRY_COMPARE_WITH_TIMEOUT(m_lstWorkerRetry.size(), 1, 5000);
    QVERIFY(m_lstWorkerRetry.first()); // a reconnection, not a fresh login
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    QVERIFY(m_lstMsg.isEmpty());
}

// A refused switch keeps the session and the main window, says why and
// leaves the dialog in its mode for another try, which then switches.
void tst_LoginDlg::failedUserSwitchKeepsTheSession()
{
    QVERIFY(LogIn());
    m_pDlg->ShowForMode(LoginDlg::ModeSwitchUser, 0);
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeSwitchUser));
    QCOMPARE(m_pDlg->Form()->btnLogin->text(), QStringLiteral("Switch User"));
    m_pDlg->Form()->lineEdit_UserName->setText(QStringLiteral("operator"));
    m_pDlg->Form()->lineEdit_Pwd->setText(QStringLiteral("wrong-password"));
    m_pDlg->Form()->btnLogin->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_lstMsg.size(), 1, 10000);
    // One wrong password leaves 4 of the 5 attempts, which also needs the operator's counter to be
    // full when the test starts.
    QCOMPARE(m_lstMsg.first(), QStringLiteral("Incorrect username or password. Locked after 4 failed attempts."));
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    CUserBean user;
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.strUserName, std::string("admin"));
    QVERIFY(FrameShown());
    QCOMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeSwitchUser));
    QVERIFY(m_pDlg->isVisible());
    QCOMPARE(m_pDlg->Form()->lineEdit_UserName->text(), QStringLiteral("operator"));

    m_pDlg->Form()->lineEdit_Pwd->setText(QStringLiteral("Operator@123"));
    m_pDlg->Form()->btnLogin->click();
    // The main window stays visible during a switch, so FrameShown() alone would be true before
    // the worker is done; the hidden dialog marks the end.
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown() && m_pDlg->isHidden(), 10000);
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.strUserName, std::string("operator"));
    QCOMPARE(m_lstMsg.size(), 1);
}

// Switch User in a session opened on a full-mode device: a refused user is
// told so (not "locked") and the session stays; the device's user switches.
void tst_LoginDlg::deviceSessionSwitchesUser()
{
    // Logs in through the service and not the form, so that the session belongs to a device, whose
    // admin has another password than the server's.
    QCOMPARE(Svc()->SessionLogin("192.168.10.21", 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Decoder Hall A"),
             0);
    m_pDlg->ShowForMode(LoginDlg::ModeSwitchUser, 0);
    m_pDlg->Form()->lineEdit_UserName->setText(QStringLiteral("admin"));
    m_pDlg->Form()->lineEdit_Pwd->setText(QStringLiteral("wrong-password"));
    m_pDlg->Form()->btnLogin->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_lstMsg.size(), 1, 10000);
    QVERIFY2(!m_lstMsg.first().contains(QStringLiteral("locked. Please try again")), qPrintable(m_lstMsg.first()));
    QVERIFY(m_lstMsg.first().startsWith(QStringLiteral("Incorrect username or password")));
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);

    m_pDlg->Form()->lineEdit_Pwd->setText(QStringLiteral("Dec@1234"));
    m_pDlg->Form()->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    CUserBean user;
    QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.nLoginMode, 1);
    QCOMPARE(user.strUserName, std::string("admin"));
    QCOMPARE(m_lstMsg.size(), 1);
}

void tst_LoginDlg::reloginRefillsOnlySavedPassword()
{
    // Logged in without Save Password: the forced relogin offers no password.
    FillForm(QStringLiteral("admin"), QString::fromLatin1(kAdminPwd), false, false);
    m_pDlg->Form()->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    // The login above wrote a record without a password, and the relogin form must not fill in the
    // one the session was opened with.
    m_pDlg->ShowForMode(LoginDlg::ModeRelogin, 1);
    QVERIFY(m_pDlg->Form()->lineEdit_Pwd->text().isEmpty());
    QCOMPARE(m_pDlg->Form()->lineEdit_UserName->text(), QStringLiteral("admin"));

    // With Save Password the saved one comes back, not the session's record.
    FillForm(QStringLiteral("admin"), QString::fromLatin1(kAdminPwd), true, false);
    m_pDlg->Form()->btnLogin->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrameShown(), 10000);
    m_pDlg->ShowForMode(LoginDlg::ModeRelogin, 1);
    QCOMPARE(m_pDlg->Form()->lineEdit_Pwd->text(), QString::fromLatin1(kAdminPwd));
}

// The slots run in the order of their declaration, and the moc include is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_LoginDlg)
#include "tst_login_dlg.moc"
