#include "tests/svc/demosite_fixture.h"
#include "tests/oplog_lines.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHostInfo>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const char kAdmin[] = "admin";
const char kAdminPassword[] = "123456";
const int kConnectTimeoutMs = 300;

class SessionObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back(*e);
        }
        if (onEvent)
            onEvent(*e);
    }
    std::vector<CEventBean> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<CEventBean> out;
        out.swap(seen);
        return out;
    }
    std::function<void(const CEventBean&)> onEvent;
    std::mutex mutex;
    std::vector<CEventBean> seen;
};

std::vector<CEventBean> withCode(const std::vector<CEventBean>& events, int code)
{
    std::vector<CEventBean> out;
    for (const CEventBean& e : events) {
        if (e.nType == code)
            out.push_back(e);
    }
    return out;
}

} // namespace

class tst_Session : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void callsBeforeStartup();
    void loginAndUserRecord();
    void serverWithoutFacts();
    void serverAddress_data();
    void serverAddress();
    void sealedPasswordAccepted();
    void wrongPasswordCountsDownThenLocks();
    void lockExpiresWithTheClock();
    void successResetsTheCounter();
    void countersSurviveRestart();
    void unknownUser();
    void queryWithoutAnySession();
    void logoutTwice();
    void logoutFromInsideTheNotice();
    void sessionLogLines_data();
    void sessionLogLines();
    void failedSwitchKeepsTheSession();
    void refusedPasswordChangeIsLogged_data();
    void refusedPasswordChangeIsLogged();
    void unlock();
    void wrongUnlocksCountAsWrongLogins_data();
    void wrongUnlocksCountAsWrongLogins();
    void sessionEndNotices_data();
    void sessionEndNotices();
    void loginProgressNotices();
    void sessionFlags();
    void fullModeNotYetSupported();
    void injectedFailure();
    void collectRootInDemo();

private:
    int login(const std::string& user = kAdmin, const std::string& password = kAdminPassword,
              const std::string& address = "127.0.0.1", int port = 9000)
    {
        return m_svc->SessionLogin(address, port, user, password, LOGIN_FORM_SERVER, std::string());
    }
    CUserBean query(int* rc = nullptr)
    {
        CUserBean u;
        u.strUserName = "junk";
        u.nRemainTimes = 99;
        const int r = m_svc->SessionQueryUserInfo(u);
        if (rc)
            *rc = r;
        return u;
    }

    // The operation log's lines, oldest first, as "code user result", read
    // by the administrator (whose reading login is the last line).
    QStringList logLines()
    {
        m_svc->SessionLogout();
        if (login() != 0)
            return {QStringLiteral("administrator login refused")};
        return OpLogLines();
    }

    std::shared_ptr<std::atomic<qint64>> m_now;
};

void tst_Session::init()
{
    QVERIFY(UseDemoSite());
    svc_test::SetConnectTimeout(kConnectTimeoutMs);
    m_now = std::make_shared<std::atomic<qint64>>(1700000000);
    std::shared_ptr<std::atomic<qint64>> now = m_now;
    svc_test::SetClock([now] { return static_cast<N_TIME_T>(now->load()); });
    if (QByteArray(QTest::currentTestFunction()) != "callsBeforeStartup")
        QCOMPARE(m_svc->StartupService(), 0);
}

// A site whose server gives no model or version starts, and the user record
// then carries none.
void tst_Session::serverWithoutFacts()
{
    QFile demo(QStringLiteral(SVC_DEMO_SITE));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
    site.insert(QStringLiteral("server"),
                QJsonObject{{QStringLiteral("address"), QStringLiteral("127.0.0.1")}, {QStringLiteral("port"), 9000}});
    CServiceManager::DelInstance();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    const QString path = m_dir->filePath(QStringLiteral("site.json"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(out.write(QJsonDocument(site).toJson()) > 0);
    out.close();
    svc_test::SetDataPath(m_dir->path() + QStringLiteral("/"));
    svc_test::SetSiteFile(path);
    m_svc = CServiceManager::GetInstance();
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(login(), 0);
    const CUserBean u = query();
    QCOMPARE(u.strServerIp, std::string("127.0.0.1"));
    QVERIFY(u.strDevModel.empty());
    QVERIFY(u.strDevVersion.empty());
}

void tst_Session::cleanup()
{
    svc_test::SetSubscribePush(0);
    svc_test::SetStandby(0);
    svc_test::SetConnectTimeout(-1);
    svc_test::SetClock(nullptr);
    LeaveDemoSite();
}

void tst_Session::callsBeforeStartup()
{
    QCOMPARE(login(), int(SVC_ERR_FAILED));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    int rc = 0;
    const CUserBean u = query(&rc);
    QVERIFY(rc != 0);
    QCOMPARE(u.strUserName, std::string());
    QVERIFY(m_svc->SessionUnlock(kAdminPassword) != 0);
    QCOMPARE(svc_test::EndSession(3), int(SVC_ERR_FAILED));
}

void tst_Session::loginAndUserRecord()
{
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    QCOMPARE(login(), 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);
    int rc = -1;
    const CUserBean u = query(&rc);
    QCOMPARE(rc, 0);
    QCOMPARE(u.lUserId, qint64(1));
    QCOMPARE(u.strUserName, std::string(kAdmin));
    QCOMPARE(u.nUserLevel, 1);
    QCOMPARE(u.strRoleName, std::string("Administrator"));
    QCOMPARE(u.strServerIp, std::string("127.0.0.1"));
    QCOMPARE(u.nPort, 9000);
    QCOMPARE(u.nLoginMode, 0);
    QCOMPARE(u.nRemainTimes, 5);
    QCOMPARE(u.nLockMinutes, 30);
    QCOMPARE(u.strWebUrl, std::string("http://127.0.0.1:9000"));
    // What the server reports of itself, from the site file.
    QCOMPARE(u.strDevModel, std::string("VMS-Server 3000"));
    QCOMPARE(u.strDevVersion, std::string("V3.2.0"));
    // Neither the password nor its stored hash comes back: a placeholder.
    QCOMPARE(u.strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    QVERIFY(u.strPassword.find("pbkdf2-sha256$") == std::string::npos);
    QVERIFY(u.strPassword.find(kAdminPassword) == std::string::npos);
}

void tst_Session::serverAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("expected");
    QTest::newRow("site address") << "127.0.0.1" << 9000 << 0;
    QTest::newRow("localhost") << "localhost" << 9000 << 0;
    QTest::newRow("localhost upper case") << "LocalHost" << 9000 << 0;
    QTest::newRow("blanks around") << " 127.0.0.1 " << 9000 << 0;
    QTest::newRow("own host name") << QHostInfo::localHostName() << 9000 << 0;
    QTest::newRow("wrong port") << "127.0.0.1" << 9001 << int(SVC_ERR_NETWORK);
    QTest::newRow("port 0") << "127.0.0.1" << 0 << int(SVC_ERR_NETWORK);
    QTest::newRow("other address") << "192.0.2.7" << 9000 << int(SVC_ERR_NETWORK);
    QTest::newRow("other name") << "vms.example" << 9000 << int(SVC_ERR_NETWORK);
    QTest::newRow("empty") << "" << 9000 << int(SVC_ERR_NETWORK);
}

void tst_Session::serverAddress()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(int, expected);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(login(kAdmin, kAdminPassword, address.toStdString(), port), expected);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(m_svc->SessionGetLoginStatus(), expected == 0 ? 1 : 0);
    if (expected != 0) {
        // A connection attempt that times out, but within its limit.
        QVERIFY2(elapsed >= kConnectTimeoutMs - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        // No user was tried: no counter moved.
        QCOMPARE(login(kAdmin, "wrong-password"), int(SVC_ERR_WRONG_LOGIN));
        QCOMPARE(query().nRemainTimes, 4);
    }
}

void tst_Session::sealedPasswordAccepted()
{
    std::string sealed;
    QCOMPARE(CCommonUtil::Encrypt(kAdminPassword, sealed), 0);
    QCOMPARE(login(kAdmin, sealed), 0);
    QCOMPARE(m_svc->SessionLogout(), 0);
    // A sealed password that does not open is a wrong password.
    sealed[sealed.size() - 2] = sealed[sealed.size() - 2] == 'A' ? 'B' : 'A';
    QCOMPARE(login(kAdmin, sealed), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(query().nRemainTimes, 4);
}

void tst_Session::wrongPasswordCountsDownThenLocks()
{
    for (int left = 4; left >= 1; --left) {
        QCOMPARE(login(kAdmin, "Admin@124"), int(SVC_ERR_WRONG_LOGIN));
        QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
        int rc = -1;
        const CUserBean u = query(&rc);
        QCOMPARE(rc, 0);
        QCOMPARE(u.strUserName, std::string(kAdmin));
        QCOMPARE(u.nRemainTimes, left);
    }
    // The fifth failure locks the user: still 5013, no tries left.
    QCOMPARE(login(kAdmin, "Admin@124"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(query().nRemainTimes, 0);
    QCOMPARE(query().nLockMinutes, 30);
    // Locked: even the right password is refused.
    QCOMPARE(login(), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    const CUserBean u = query();
    QCOMPARE(u.nRemainTimes, 0);
    QCOMPARE(u.nLockMinutes, 30);
}

void tst_Session::lockExpiresWithTheClock()
{
    for (int i = 0; i < 5; ++i)
        QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    m_now->fetch_add(29 * 60 + 1);
    QCOMPARE(login(), int(SVC_ERR_USER_LOCKED));
    QCOMPARE(query().nLockMinutes, 1);  // what is left, rounded up
    m_now->fetch_add(59);
    QCOMPARE(login(), 0);
    QCOMPARE(query().nRemainTimes, 5);
    QCOMPARE(m_svc->SessionLogout(), 0);
    // A fresh set of tries after the lock.
    QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(query().nRemainTimes, 4);
}

void tst_Session::successResetsTheCounter()
{
    QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(query().nRemainTimes, 3);
    QCOMPARE(login(), 0);
    QCOMPARE(m_svc->SessionLogout(), 0);
    QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(query().nRemainTimes, 4);
}

void tst_Session::countersSurviveRestart()
{
    for (int i = 0; i < 3; ++i)
        QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    m_svc->CleanupService();
    CServiceManager::DelInstance();
    m_svc = CServiceManager::GetInstance();
    QCOMPARE(m_svc->StartupService(), 0);
    int rc = 0;
    query(&rc);
    QVERIFY(rc != 0);   // the last attempt is not remembered across a restart
    QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(query().nRemainTimes, 1);
    QCOMPARE(login(kAdmin, "nope"), int(SVC_ERR_WRONG_LOGIN));
    // The lock survives a restart as well.
    m_svc->CleanupService();
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(login(), int(SVC_ERR_USER_LOCKED));
}

void tst_Session::unknownUser()
{
    QCOMPARE(login("nobody", kAdminPassword), int(SVC_ERR_WRONG_LOGIN));
    const CUserBean u = query();
    QCOMPARE(u.strUserName, std::string("nobody"));
    QCOMPARE(u.lUserId, qint64(0));
    QCOMPARE(u.nRemainTimes, 5);
    // User names are exact.
    QCOMPARE(login("ADMIN", kAdminPassword), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(login(), 0);
}

void tst_Session::queryWithoutAnySession()
{
    int rc = 0;
    const CUserBean u = query(&rc);
    QVERIFY(rc != 0);
    QCOMPARE(u.strUserName, std::string());
    QCOMPARE(u.nRemainTimes, 0);
}

void tst_Session::logoutTwice()
{
    QCOMPARE(login(), 0);
    QCOMPARE(m_svc->SessionLogout(), 0);
    QCOMPARE(m_svc->SessionLogout(), 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    int rc = 0;
    const CUserBean u = query(&rc);
    QVERIFY(rc != 0);
    QCOMPARE(u.strUserName, std::string());
    QVERIFY(m_svc->SessionUnlock(kAdminPassword) != 0);
    QCOMPARE(login(), 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);
}

void tst_Session::logoutFromInsideTheNotice()
{
    SessionObserver observer;
    std::atomic<int> first{-1}, second{-1}, status{-1};
    CServiceManager* svc = m_svc;
    observer.onEvent = [&, svc](const CEventBean& e) {
        if (e.nType != EVENT_SESSION_ENDED)
            return;
        first = svc->SessionLogout();
        second = svc->SessionLogout();
        status = svc->SessionGetLoginStatus();
    };
    std::list<tagEventGroup> groups{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION};
    QCOMPARE(m_svc->AttachServiceEvent(&observer, groups), 0);
    QCOMPARE(login(), 0);
    QCOMPARE(svc_test::EndSession(3), 0);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(first.load(), 0);
    QCOMPARE(second.load(), 0);
    QCOMPARE(status.load(), 0);
    QCOMPARE(m_svc->DetachServiceEvent(&observer, groups), 0);
}

// Each login and logout leaves its one line: a failed login no logout, a
// login over an open session the logout of the user it replaces first.
void tst_Session::sessionLogLines_data()
{
    QTest::addColumn<QStringList>("logins");  // "user password" in order
    QTest::addColumn<QStringList>("lines");   // before the reading logout and login
    QTest::newRow("failed login, then a logout")
        << QStringList{"admin wrong", "-"} << QStringList{"1 admin 5013"};
    QTest::newRow("two failed logins")
        << QStringList{"admin wrong", "operator wrong"} << QStringList{"1 admin 5013", "1 operator 5013"};
    QTest::newRow("switch refused") << QStringList{"admin 123456", "operator wrong"}
                                    << QStringList{"0 admin 0", "1 operator 5013", "2 admin 0"};
    QTest::newRow("switch") << QStringList{"admin 123456", "operator Operator@123"}
                            << QStringList{"0 admin 0", "2 admin 0", "0 operator 0", "2 operator 0"};
    QTest::newRow("logout") << QStringList{"operator Operator@123", "-", "-"}
                            << QStringList{"0 operator 0", "2 operator 0"};
}

void tst_Session::sessionLogLines()
{
    QFETCH(QStringList, logins);
    QFETCH(QStringList, lines);
    for (const QString& step : logins) {
        if (step == QLatin1String("-")) {
            QCOMPARE(m_svc->SessionLogout(), 0);
            continue;
        }
        const QStringList parts = step.split(QLatin1Char(' '));
        if (parts.at(0) == QLatin1String("s")) {
            QVERIFY2(m_svc->SessionGetLoginStatus() == parts.at(1).toInt(), qPrintable(step));
            continue;
        }
        login(parts.at(0).toStdString(), parts.at(1).toStdString());
    }
    QCOMPARE(logLines(), lines + QStringList{"0 admin 0"});
}

// A refused login over an open session changes nothing of it: the user, its
// searches' generation and its rights; the refusal's counters are told.
void tst_Session::failedSwitchKeepsTheSession()
{
    QCOMPARE(login(), 0);
    const CUserBean before = query();
    QCOMPARE(login("operator", "wrong"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);
    const CUserBean after = query();
    QCOMPARE(after.strUserName, std::string(kAdmin));
    QCOMPARE(after.lUserId, before.lUserId);
    QCOMPARE(after.nRoleId, before.nRoleId);
    QCOMPARE(after.nRemainTimes, 4);
    QCOMPARE(m_svc->SessionUnlock(kAdminPassword), 0);
    // The switch that succeeds then replaces the session whole.
    QCOMPARE(login("operator", "Operator@123"), 0);
    QCOMPARE(query().strUserName, std::string("operator"));
    QCOMPARE(query().nRemainTimes, 5);
}

// A refused password change is logged with its refusal, as every
// changing operation.
void tst_Session::refusedPasswordChangeIsLogged_data()
{
    QTest::addColumn<QString>("user");       // who asks, with the password "<user> password"
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("target");     // whose password
    QTest::addColumn<QString>("oldPassword"); // empty: a reset
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<int>("code");           // the line's code
    QTest::newRow("own, wrong old password")
        << "operator" << "Operator@123" << "operator" << "Wrong@1234" << "Newer@12345" << 125;
    QTest::newRow("own, without the old password")
        << "operator" << "Operator@123" << "operator" << "" << "Newer@12345" << 126;
    QTest::newRow("operator resets another's")
        << "operator" << "Operator@123" << "admin" << "" << "Newer@12345" << 126;
    QTest::newRow("another's with an old password")
        << "admin" << "123456" << "operator" << "Operator@123" << "Newer@12345" << 125;
    QTest::newRow("admin's own reset") << "admin" << "123456" << "admin" << "" << "Newer@12345" << 126;
}

void tst_Session::refusedPasswordChangeIsLogged()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, target);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(int, code);
    QCOMPARE(login(target.toStdString(), target == QLatin1String("admin") ? kAdminPassword : "Operator@123"), 0);
    CUserBean whose = query();
    QCOMPARE(login(user.toStdString(), password.toStdString()), 0);
    whose.strOldPassword = oldPassword.toStdString();
    whose.strPassword = newPassword.toStdString();
    const int rc = m_svc->UserModifyPassword(whose);
    QVERIFY(rc != 0);
    const QStringList lines = logLines();
    QVERIFY2(lines.contains(QStringLiteral("%1 %2 %3").arg(code).arg(user).arg(rc)),
             qPrintable(lines.join(QLatin1String(", "))));
    // Nothing changed.
    QCOMPARE(login(target.toStdString(), target == QLatin1String("admin") ? kAdminPassword : "Operator@123"), 0);
}

void tst_Session::unlock()
{
    QVERIFY(m_svc->SessionUnlock(kAdminPassword) != 0);   // no session
    QCOMPARE(login(), 0);
    QVERIFY(m_svc->SessionUnlock("12345") != 0);
    QVERIFY(m_svc->SessionUnlock("") != 0);
    QCOMPARE(m_svc->SessionUnlock(kAdminPassword), 0);
    std::string sealed;
    QCOMPARE(CCommonUtil::Encrypt(kAdminPassword, sealed), 0);
    QCOMPARE(m_svc->SessionUnlock(sealed), 0);
    // A wrong unlock keeps the session.
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);
}

void tst_Session::wrongUnlocksCountAsWrongLogins_data()
{
    // Steps "l|u|- password result remain": a login of the operator, an
    // unlock, a logout; remain -1 is not checked. "s n": the login status.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("lines");   // before the reading login
    const QString right = QStringLiteral("Operator@123");
    // The fifth wrong unlock locks the user and ends the session ("s 0"):
    // the right password opens nothing any more, at the lock or the login.
    QTest::newRow("the fifth wrong unlock locks and ends the session")
        << QStringList{"l " + right + " 0 5", "s 1", "u x 5013 4", "u x 5013 3", "u x 5013 2", "u x 5013 1",
                       "u x 5013 0", "s 0", "u " + right + " 1 0", "s 0", "-", "l " + right + " 2065 0", "s 0"}
        << QStringList{"0 operator 0",    "1 operator 5013", "1 operator 5013", "1 operator 5013",
                       "1 operator 5013", "1 operator 5013", "2 operator 0",    "1 operator 2065"};
    QTest::newRow("unlocks and logins count together")
        << QStringList{"l " + right + " 0 5", "u x 5013 4", "u x 5013 3", "-", "l x 5013 2", "l x 5013 1",
                       "l x 5013 0", "l " + right + " 2065 0"}
        << QStringList{"0 operator 0",    "1 operator 5013", "1 operator 5013", "2 operator 0",
                       "1 operator 5013", "1 operator 5013", "1 operator 5013", "1 operator 2065"};
    QTest::newRow("a right unlock starts afresh")
        << QStringList{"l " + right + " 0 5", "u x 5013 4", "u x 5013 3", "u x 5013 2", "u x 5013 1",
                       "u " + right + " 0 5", "u x 5013 4", "u " + right + " 0 5", "-"}
        << QStringList{"0 operator 0",    "1 operator 5013", "1 operator 5013", "1 operator 5013",
                       "1 operator 5013", "1 operator 5013", "2 operator 0"};
}

void tst_Session::wrongUnlocksCountAsWrongLogins()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    for (const QString& step : steps) {
        if (step == QLatin1String("-")) {
            QCOMPARE(m_svc->SessionLogout(), 0);
            continue;
        }
        const QStringList parts = step.split(QLatin1Char(' '));
        if (parts.at(0) == QLatin1String("s")) {
            QVERIFY2(m_svc->SessionGetLoginStatus() == parts.at(1).toInt(), qPrintable(step));
            continue;
        }
        QCOMPARE(parts.size(), 4);
        const std::string password = parts.at(1).toStdString();
        const int rc = parts.at(0) == QLatin1String("l") ? login("operator", password)
                                                         : m_svc->SessionUnlock(password);
        QVERIFY2(rc == parts.at(2).toInt(), qPrintable(step + QStringLiteral(": ") + QString::number(rc)));
        const CUserBean u = query();
        QCOMPARE(u.strUserName, std::string("operator"));
        if (parts.at(3).toInt() >= 0)
            QVERIFY2(u.nRemainTimes == parts.at(3).toInt(),
                     qPrintable(step + QStringLiteral(": ") + QString::number(u.nRemainTimes)));
        if (u.nRemainTimes == 0)
            QCOMPARE(u.nLockMinutes, 30);
    }
    QCOMPARE(logLines(), lines + QStringList{"0 admin 0"});
}

void tst_Session::sessionEndNotices_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<qint64>("rights");
    QTest::addColumn<bool>("push");
    QTest::addColumn<int>("code");
    QTest::newRow("disconnected") << 3 << qint64(-1) << false << 55;
    QTest::newRow("rights changed") << 0 << qint64(0) << false << 55;
    QTest::newRow("user changed") << 1 << qint64(4) << false << 55;
    QTest::newRow("pushed") << 2 << qint64(-1) << true << 105;
}

void tst_Session::sessionEndNotices()
{
    QFETCH(int, reason);
    QFETCH(qint64, rights);
    QFETCH(bool, push);
    QFETCH(int, code);
    SessionObserver both, loginOnly, sessionOnly, other;
    std::list<tagEventGroup> groups{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION};
    QCOMPARE(m_svc->AttachServiceEvent(&both, groups), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&loginOnly, EVENT_GROUP_LOGIN), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&sessionOnly, EVENT_GROUP_SESSION), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&other, EVENT_GROUP_DEVICE), 0);
    QCOMPARE(login(), 0);
    QVERIFY(svc_test::WaitForEvents());
    both.Take();
    loginOnly.Take();
    sessionOnly.Take();

    QCOMPARE(svc_test::EndSession(reason, rights, push), 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    // Once per session end: nothing more without a session.
    QCOMPARE(svc_test::EndSession(reason, rights, push), int(SVC_ERR_FAILED));
    QVERIFY(svc_test::WaitForEvents());
    for (SessionObserver* o : {&both, &loginOnly, &sessionOnly}) {
        const std::vector<CEventBean> seen = o->Take();
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen.front().nType, code);
        QCOMPARE(seen.front().lParam1, qint64(reason));
        QCOMPARE(seen.front().lParam3, rights);
    }
    QVERIFY(other.Take().empty());
    for (SessionObserver* o : {&both, &loginOnly, &sessionOnly, &other}) {
        std::list<tagEventGroup> all{EVENT_GROUP_LOGIN, EVENT_GROUP_SESSION, EVENT_GROUP_DEVICE};
        m_svc->DetachServiceEvent(o, all);
    }
}

void tst_Session::loginProgressNotices()
{
    SessionObserver observer;
    QCOMPARE(m_svc->AttachServiceEvent(&observer, EVENT_GROUP_LOGIN), 0);
    QCOMPARE(login(), 0);
    QVERIFY(svc_test::WaitForEvents());
    const std::vector<CEventBean> progress = withCode(observer.Take(), EVENT_LOGIN_PROGRESS);
    QVERIFY(progress.size() >= 2);
    for (size_t i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i].lParam1 > progress[i - 1].lParam1);
    QVERIFY(progress.front().lParam1 > 0);
    QVERIFY(progress.back().lParam1 <= 28);
    QCOMPARE(m_svc->DetachServiceEvent(&observer, EVENT_GROUP_LOGIN), 0);
}

void tst_Session::sessionFlags()
{
    QVERIFY(m_svc->SessionSetCallBack() != 0);  // nothing to subscribe without a session
    QCOMPARE(login(), 0);
    QCOMPARE(m_svc->SessionSetCallBack(), 0);
    QCOMPARE(m_svc->SwitchUserInitialize(), 0);
    QCOMPARE(m_svc->SubscribePushInfo(), 0);
    QCOMPARE(m_svc->IsStandby(), 0);
    svc_test::SetSubscribePush(1);
    svc_test::SetStandby(1);
    QCOMPARE(m_svc->SubscribePushInfo(), 1);
    QCOMPARE(m_svc->IsStandby(), 1);
    svc_test::FailOperation("SessionSetCallBack", 1, 1);
    QCOMPARE(m_svc->SessionSetCallBack(), 1);
    QCOMPARE(m_svc->SessionSetCallBack(), 0);
}

void tst_Session::fullModeNotYetSupported()
{
    // Mode 1 logs in to a login device, never to the server; the server's
    // loopback address is no device address.
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, kAdmin, kAdminPassword, LOGIN_FORM_FULL_DEVICE, "Decoder 1"),
             int(SVC_ERR_INVALID_IP));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
}

void tst_Session::injectedFailure()
{
    svc_test::FailOperation("SessionLogin", SVC_ERR_DB_OPERATE, 1);
    QCOMPARE(login(), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    QCOMPARE(login(), 0);
    svc_test::FailOperation("SessionQueryUserInfo", SVC_ERR_DB_OPERATE, 1);
    int rc = 0;
    const CUserBean u = query(&rc);
    QCOMPARE(rc, int(SVC_ERR_DB_OPERATE));
    QCOMPARE(u.strUserName, std::string());
    QCOMPARE(u.nRemainTimes, 0);
}

void tst_Session::collectRootInDemo()
{
    // The demo's favourites root is the organisation coded "$$ORG_Favorite".
    qint64 root = 42;
    QCOMPARE(m_svc->GetCollectRoot(root), 0);
    QCOMPARE(root, qint64(1030));
    svc_test::FailOperation("GetCollectRoot", SVC_ERR_DB_OPERATE, 1);
    QCOMPARE(m_svc->GetCollectRoot(root), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(root, qint64(-1));
}

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"
