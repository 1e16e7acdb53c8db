// Cloud accounts, their devices, the login to a cloud device, the NAT probe
// and the installer paths.
#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/cloud/beans_cloud.h"
#include "svc/site/sitefile.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <vector>

namespace {

// This account is known in region 1: the same name and password with region 0 are refused with
// 5013 in accountLogin_data().
const char kAccount[] = "demo@cloud.example";
const char kAccountPwd[] = "Cloud@123";
const int kRegion = 1;
const char kOnline[] = "VMS-7F3A-0001";   // Head Office VMS, user admin
const char kOnline2[] = "VMS-7F3A-0003";  // Branch Office VMS, user operator
const char kOffline[] = "VMS-7F3A-0002";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Update() and Count() take the same mutex, so notices may arrive on another thread while the test
// counts. The object must be detached before it goes out of scope, because the service holds its
// address.
class Observer : public IObserver<CEventBean>
{
public:
    // Stores a copy of the event, so that seen does not depend on how long e stays alive after the
    // call.
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(*e);
    }
    int Count(int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const CEventBean& e : seen)
            n += e.nType == code ? 1 : 0;
        return n;
    }
    std::mutex mutex;
    std::vector<CEventBean> seen;
};

// Fills in the id alone. SessionLoginCloudDev() takes the device by that id and writes name and
// user back into the bean, which deviceLogin() checks.
CCloudDevBean devOf(const char* id)
{
    CCloudDevBean d;
    d.strDevId = id;
    return d;
}

// Builds the smallest site around the given accounts: one organisation and one user. The parts
// outside cloudAccounts are the same in every row of siteValidation(), so a refusal comes from the
// accounts.
QJsonObject minimalSite(const QJsonArray& cloudAccounts)
{
    // This is the only user of the site, so a cloud device has to name admin as its user; "ghost"
    // is refused.
    QJsonObject user{{"id", 1}, {"name", "admin"}, {"level", 1},
                     {"password", "pbkdf2-sha256$10000$CaZfjY4rBefLO2aRcndtPQ==$eMLpWjPIBifSJpTSWTui5L1y5cVzbiqVwXAxOrrpTb0="}};
    return QJsonObject{{"format", "wallclient-site"},
                       {"version", 1},
                       {"organisations", QJsonArray{QJsonObject{{"id", 1}, {"name", "Root"}}}},
                       {"users", QJsonArray{user}},
                       {"cloudAccounts", cloudAccounts}};
}

// Serves as the default password of the accounts in siteValidation_data(), where a password must
// have the form of a hash to pass.
const char kHash[] = "pbkdf2-sha256$10000$mp8nknmiG6MfbBK6AuDKDw==$1e92QQV4jYuQzWlyCj3KHA72IWSCmsAEwMn6F2NTRTQ=";

} // namespace

// The tests share one service, started once on a temporary data directory, so what one test stores
// is still there for the next. The login to the cloud account also outlives cleanup(), which ends
// just the device session; tests that need an account therefore log in to it themselves first.
class tst_Cloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cloudSessionUnlock_data();
    void cloudSessionUnlock();
    void cloudSessionNamesTheServer();
    void cleanupTestCase();

    void accountLogin_data();
    void accountLogin();
    void deviceListOfTheAccount();
    void failedAccountLoginDropsTheAccount();
    void accountHashRenewedAtLogin();
    void deviceLogin_data();
    void deviceLogin();
    void accountSurvivesDeviceLogout();
    void passwordsNeverLogged();
    void deviceStatusNotice();
    void injectedFailureLeavesListEmpty();
    void natType_data();
    void natType();
    void versionInfo();
    void siteValidation_data();
    void siteValidation();

private:
    QTemporaryDir m_dir;
};

// The data path and the site file are set before StartupService(), so that the service starts on
// them. accountHashRenewedAtLogin() later opens wallclient.db in this same directory. If a check
// fails here, QtTest runs none of the tests.
void tst_Cloud::initTestCase()
{
    QVERIFY(m_dir.isValid());
    svc_test::SetDataPath(m_dir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(QStringLiteral(SVC_DEMO_SITE));
    QCOMPARE(Svc()->StartupService(), 0);
}

// Runs before each test and each data row. The NAT answer is set to success, type 6 and no delay,
// and the installer paths are emptied, so a row never sees what an earlier one had set.
void tst_Cloud::init()
{
    svc_test::ClearFailures();
    svc_test::SetNatTypeAnswer(0, 6, 0);
    svc_test::SetVmsVersionInfo(std::string(), std::string());
}

// Runs after failed tests too. deviceStatusNotice() leaves kOnline offline; without the reset,
// later logins to that device would give 2035 instead of 0.
void tst_Cloud::cleanup()
{
    svc_test::ClearFailures();
    svc_test::SetCloudDeviceStatus(kOnline, 1);
    Svc()->SessionLogout();
}

// The service is stopped while m_dir still exists; the directory with the database is removed when
// the test object is destroyed.
void tst_Cloud::cleanupTestCase()
{
    Svc()->CleanupService();
    svc_test::SetNatTypeAnswer(0, 6, -1);
}

// A wrong password, an unknown name and a wrong region all give 5013, so the caller cannot tell
// which part was wrong. Code 2 is for arguments refused as such: an empty name or a region that
// does not exist.
void tst_Cloud::accountLogin_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");

    const QString account = QString::fromLatin1(kAccount);
    const QString pwd = QString::fromLatin1(kAccountPwd);
    QTest::newRow("right") << kRegion << account << pwd << 0;
    // The name is matched without regard to case and with the blanks around it removed.
    QTest::newRow("name in other case, blanks around") << kRegion << QStringLiteral(" Demo@Cloud.Example ") << pwd << 0;
    // Differs from the right password in the case of the first letter alone, which shows that
    // passwords are compared exactly.
    QTest::newRow("wrong password") << kRegion << account << QStringLiteral("cloud@123") << 5013;
    // An empty password counts as a wrong one, unlike an empty account name, which gives code 2.
    QTest::newRow("empty password") << kRegion << account << QString() << 5013;
    QTest::newRow("account of the other region") << 0 << account << pwd << 5013;
    QTest::newRow("unknown account") << kRegion << QStringLiteral("nobody@cloud.example") << pwd << 5013;
    QTest::newRow("empty account") << kRegion << QString() << pwd << 2;
    QTest::newRow("unknown region") << 7 << account << pwd << 2;
}

// The rows run one after another without leaving the cloud account in between. After the row
// "right" the account is still logged in, so the failing rows also show that a refused login drops
// it, with code 5013 as well as with code 2.
void tst_Cloud::accountLogin()
{
    QFETCH(int, region);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(int, expected);

    QCOMPARE(Svc()->SessionLoginCloud(region, account.toStdString(), password.toStdString()), expected);
    std::list<CCloudDevBean> devices;
    // 5010 is the answer when no cloud account is logged in; the list then stays empty.
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), expected == 0 ? 0 : 5010);
    QCOMPARE(devices.empty(), expected != 0);
    // An account login opens no session of its own.
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

void tst_Cloud::deviceListOfTheAccount()
{
    // The sealed form of the password, as the client stores it, works too.
    std::string sealed;
    // The sealed text goes in where the clear password would, so SessionLoginCloud() has to accept
    // both forms.
    QCOMPARE(CCommonUtil::ClearTextEncrypt(kAccountPwd, sealed), 0);
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, sealed), 0);
    std::list<CCloudDevBean> devices;
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
    QStringList seen;
    // Each device becomes one line "id|name|status|user", so a mismatch prints readable text and a
    // single comparison covers fields, number and order.
    for (const CCloudDevBean& d : devices)
        seen << QStringLiteral("%1|%2|%3|%4")
                    .arg(QString::fromStdString(d.strDevId), QString::fromStdString(d.strDevName))
                    .arg(d.nStatus)
                    .arg(QString::fromStdString(d.strUser));
    // Offline devices are listed too, with status 0; they are refused later, at the login to the
    // device.
    QCOMPARE(seen, (QStringList{QStringLiteral("VMS-7F3A-0001|Head Office VMS|1|admin"),
                                QStringLiteral("VMS-7F3A-0002|Warehouse VMS|0|operator"),
                                QStringLiteral("VMS-7F3A-0003|Branch Office VMS|1|operator"),
                                QStringLiteral("VMS-7F3A-0004|Test Lab VMS|0|admin")}));
}

void tst_Cloud::cloudSessionUnlock_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("unlocks");
    QTest::newRow("the account's password") << QString::fromLatin1(kAccountPwd) << true;
    // The server knows kOnline's user as admin, and this password opens a direct login in
    // cloudSessionNamesTheServer(). It must not unlock a session that came through the cloud.
    QTest::newRow("the server admin's password") << QStringLiteral("123456") << false;
    QTest::newRow("wrong") << QStringLiteral("Cloud@1234") << false;
    QTest::newRow("empty") << QString() << false;
}

// A session reached through a cloud account opens with that account's own
// password.
void tst_Cloud::cloudSessionUnlock()
{
    QFETCH(QString, password);
    QFETCH(bool, unlocks);
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    CCloudDevBean dev = devOf(kOnline);
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), 0);
    // Compares success with the expectation and leaves the code of a refusal open.
    QCOMPARE(Svc()->SessionUnlock(password.toStdString()) == 0, unlocks);
    // Holds for the refused rows as well: a failed unlock does not end the session.
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
}

// The status bar's model and version: a session reached through the cloud
// names the same server as one logged in directly.
void tst_Cloud::cloudSessionNamesTheServer()
{
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    CCloudDevBean dev = devOf(kOnline);
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), 0);
    CUserBean cloud;
    QCOMPARE(Svc()->SessionQueryUserInfo(cloud), 0);
    // The cloud session has to end before the direct login, so that the second query describes a
    // session of its own.
    Svc()->SessionLogout();
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()), 0);
    CUserBean direct;
    QCOMPARE(Svc()->SessionQueryUserInfo(direct), 0);
    // Without these two checks, empty model and version strings on both sides would compare as
    // equal and the test would pass.
    QVERIFY(!direct.strDevModel.empty());
    QVERIFY(!direct.strDevVersion.empty());
    QCOMPARE(cloud.strDevModel, direct.strDevModel);
    QCOMPARE(cloud.strDevVersion, direct.strDevVersion);
}

// A failed login does not fall back to the account that was logged in before. After it both the
// device list and the login to a device answer 5010, although the first login had succeeded, and
// no session is opened.
void tst_Cloud::failedAccountLoginDropsTheAccount()
{
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, "wrong"), 5013);
    std::list<CCloudDevBean> devices;
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 5010);
    CCloudDevBean dev = devOf(kOnline);
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), 5010);
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

// The site file's accounts carry the PBKDF2 form; a successful login
// stores Argon2id in its place, and the password still opens the account.
void tst_Cloud::accountHashRenewedAtLogin()
{
    // Reads the site file directly to confirm the starting point: had the accounts been in the
    // Argon2id form already, the check further down would prove nothing about a renewal.
    QFile site(QStringLiteral(SVC_DEMO_SITE));
    QVERIFY(site.open(QIODevice::ReadOnly));
    const QJsonArray accounts = QJsonDocument::fromJson(site.readAll()).object().value("cloudAccounts").toArray();
    // The loop below would pass on an empty array without having checked an account.
    QVERIFY(!accounts.isEmpty());
    for (const QJsonValue& a : accounts)
        QVERIFY(a.toObject().value("password").toString().startsWith(QStringLiteral("pbkdf2-sha256$")));

    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    QString stored;
    {
        // Uses a connection name of its own, apart from the connections of the service. The inner
        // block ends before removeDatabase(), because Qt requires that no QSqlDatabase or
        // QSqlQuery object still uses the connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cloud_raw"));
        db.setDatabaseName(m_dir.path() + QStringLiteral("/wallclient.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT password_hash FROM cloud_accounts WHERE name = ? COLLATE NOCASE"));
        q.addBindValue(QString::fromLatin1(kAccount));
        // A query that runs but finds no row fails here as well, so value(0) is read from a valid
        // row.
        QVERIFY(q.exec() && q.next());
        stored = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cloud_raw"));
    QVERIFY2(stored.startsWith(QStringLiteral("$argon2id$")), qPrintable(stored));
    // The renewed hash must still refuse a wrong password; success with the right one alone would
    // not show that.
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, "Cloud@1234"), 5013);
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
}

// 2035 means that the account has the device but it is offline, 8 that the account has no device
// with this id, the empty id included. The failing rows leave user and name empty, since
// deviceLogin() returns before it compares them.
void tst_Cloud::deviceLogin_data()
{
    QTest::addColumn<QString>("devId");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("devName");

    QTest::newRow("online, admin") << QString::fromLatin1(kOnline) << 0 << QStringLiteral("admin")
                                   << QStringLiteral("Head Office VMS");
    QTest::newRow("online, operator") << QString::fromLatin1(kOnline2) << 0 << QStringLiteral("operator")
                                      << QStringLiteral("Branch Office VMS");
    QTest::newRow("offline") << QString::fromLatin1(kOffline) << 2035 << QString() << QString();
    QTest::newRow("not reached by the account") << QStringLiteral("VMS-0000") << 8 << QString() << QString();
    QTest::newRow("empty id") << QString() << 8 << QString() << QString();
}

void tst_Cloud::deviceLogin()
{
    QFETCH(QString, devId);
    QFETCH(int, expected);
    QFETCH(QString, user);
    QFETCH(QString, devName);

    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    CCloudDevBean dev;
    dev.strDevId = devId.toStdString();
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), expected);
    CUserBean u;
    // The result is not checked, because a refused login leaves no session to ask about. The bean
    // must then still have an empty user name.
    Svc()->SessionQueryUserInfo(u);
    if (expected != 0) {
        QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
        QVERIFY(u.strUserName.empty());
        return;
    }
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    QCOMPARE(QString::fromStdString(u.strUserName), user);
    QCOMPARE(QString::fromStdString(u.strDevName), devName);
    // dev went in with just its id, so name and user here were filled in by the login.
    QCOMPARE(QString::fromStdString(dev.strDevName), devName);
    QCOMPARE(QString::fromStdString(dev.strUser), user);
    QVERIFY(!u.strWebUrl.empty());
    // The session serves the usual session calls.
    QCOMPARE(Svc()->SessionSetCallBack(), 0);
}

// Logging out of a device ends the session but keeps the account, so the list and another device
// can be reached without a new account login. Stopping the service ends the account login too.
void tst_Cloud::accountSurvivesDeviceLogout()
{
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    CCloudDevBean dev = devOf(kOnline);
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    std::list<CCloudDevBean> devices;
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
    QCOMPARE(devices.size(), size_t(4));
    // kOnline2 logs in as operator where kOnline used admin, so the user name below shows that
    // this is the new session and not a remainder of the first.
    CCloudDevBean other = devOf(kOnline2);
    QCOMPARE(Svc()->SessionLoginCloudDev(other), 0);
    CUserBean u;
    QCOMPARE(Svc()->SessionQueryUserInfo(u), 0);
    QCOMPARE(u.strUserName, std::string("operator"));

    // A service stop forgets the account.
    Svc()->CleanupService();
    // Also leaves a running service for the tests that follow.
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 5010);
}

// Covers a wrong password, an unknown account and a successful login. The results are ignored,
// since just the written lines matter.
void tst_Cloud::passwordsNeverLogged()
{
    svc_test::StartLogCapture();
    Svc()->SessionLoginCloud(kRegion, kAccount, "Wrong#Pass1");
    Svc()->SessionLoginCloud(kRegion, "nobody", "Other#Pass2");
    Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd);
    const QList<svc_test::LogLine> lines = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    // An empty capture would pass the loop below unnoticed; three logins must have left at least
    // three lines.
    QVERIFY(lines.size() >= 3);
    for (const svc_test::LogLine& l : lines) {
        QVERIFY2(!l.text.contains(QLatin1String("Wrong#Pass1")) && !l.text.contains(QLatin1String("Other#Pass2"))
                     && !l.text.contains(QLatin1String(kAccountPwd)),
                 qPrintable(l.text));
    }
}

// A change of status is announced once and also decides whether the next login to the device
// succeeds.
void tst_Cloud::deviceStatusNotice()
{
    Observer obs;
    QCOMPARE(Svc()->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);
    QCOMPARE(svc_test::SetCloudDeviceStatus(kOnline, 0), 0);
    QCOMPARE(svc_test::SetCloudDeviceStatus(kOnline, 0), 0); // no change, no notice
    QCOMPARE(svc_test::SetCloudDeviceStatus("VMS-0000", 1), 8);
    // Waits until the queued events are delivered. Detaching or counting earlier could miss the
    // notice.
    QVERIFY(svc_test::WaitForEvents());
    // obs lives on the stack, so it is detached before the test function ends.
    Svc()->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    // Of the three calls, the first changed something, the second set the same status again and
    // the third named an unknown device, which makes one notice.
    QCOMPARE(obs.Count(2), 1);

    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    CCloudDevBean dev = devOf(kOnline);
    // The device is still offline from the call above; cleanup() puts it back online.
    QCOMPARE(Svc()->SessionLoginCloudDev(dev), 2035);
}

void tst_Cloud::injectedFailureLeavesListEmpty()
{
    QCOMPARE(Svc()->SessionLoginCloud(kRegion, kAccount, kAccountPwd), 0);
    // The failure applies to one call: the first query gives 1001 and the second works again.
    svc_test::FailOperation("SessiongGetCloudDeviceInfo", 1001, 1);
    // The list starts with an entry, so that an empty list afterwards proves the failing call
    // cleared it.
    std::list<CCloudDevBean> devices{devOf("stale")};
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 1001);
    QVERIFY(devices.empty());
    QCOMPARE(Svc()->SessiongGetCloudDeviceInfo(devices), 0);
    QCOMPARE(devices.size(), size_t(4));
}

void tst_Cloud::natType_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedType");

    QTest::newRow("full cone, international") << 1 << 0 << 4 << 0 << 0 << 4;
    QTest::newRow("symmetric, other region, slow") << 0 << 0 << 7 << 150 << 0 << 7;
    // The probe is set to report type 5, but 0 is expected: the type of a failed probe is not
    // passed on.
    QTest::newRow("probe fails") << 1 << 1 << 5 << 0 << 1 << 0;
    // The delay of 150 ms is there to show that no probe ran: a refusal must come back in less
    // time.
    QTest::newRow("unknown region") << 3 << 0 << 4 << 150 << 2 << 0;
}

// A successful call must last at least as long as the set delay, so it waited for the probe. For
// the failed probe, code 1, the time is not checked.
void tst_Cloud::natType()
{
    QFETCH(int, region);
    QFETCH(int, answer);
    QFETCH(int, type);
    QFETCH(int, delayMs);
    QFETCH(int, expected);
    QFETCH(int, expectedType);

    svc_test::SetNatTypeAnswer(answer, type, delayMs);
    // Starts at -1, so that the expected 0 in failing rows can only have been written by
    // GetNatType().
    int got = -1;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Svc()->GetNatType(region, got), expected);
    QCOMPARE(got, expectedType);
    if (expected == 0)
        QVERIFY(timer.elapsed() >= delayMs);
    else if (expected == 2)
        QVERIFY(timer.elapsed() < delayMs); // refused before probing
}

// The same empty arguments fail before the login and succeed after it, so the answer depends on
// the session.
void tst_Cloud::versionInfo()
{
    svc_test::SetVmsVersionInfo("/doc/VMS_32.exe", "/doc/VMS_64.exe");
    CVMSVerInfo info;
    // A leftover path must not survive the failed call.
    info.strPath32 = "stale";
    QCOMPARE(Svc()->GetVMSVersionInfo(CLoginServerInfo(), CCloudDevBean(), false, info), 1);
    QVERIFY(info.strPath32.empty() && info.strPath64.empty());

    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()), 0);
    QCOMPARE(Svc()->GetVMSVersionInfo(CLoginServerInfo(), CCloudDevBean(), false, info), 0);
    QCOMPARE(info.strPath32, std::string("/doc/VMS_32.exe"));
    QCOMPARE(info.strPath64, std::string("/doc/VMS_64.exe"));
}

void tst_Cloud::siteValidation_data()
{
    QTest::addColumn<QJsonArray>("accounts");
    // Holds the start of the expected message, not the whole text.
    QTest::addColumn<QString>("error"); // empty: valid

    // A valid device; the rows below copy it and change one field, so the message can be tied to
    // that field.
    const QJsonObject dev{{"id", "D1"}, {"name", "VMS"}, {"status", 1}, {"user", "admin"}};
    // Wraps the devices in an otherwise valid account. A row passes a password of its own just
    // where the password is what is tested.
    auto account = [&](const QJsonValue& devices, const QString& password = QString::fromLatin1(kHash)) {
        return QJsonObject{{"id", 1}, {"region", 1}, {"name", "a@b"}, {"password", password}, {"devices", devices}};
    };
    QTest::newRow("valid") << QJsonArray{account(QJsonArray{dev})} << QString();
    QTest::newRow("plain password") << QJsonArray{account(QJsonArray{dev}, QStringLiteral("Cloud@123"))}
                                    << QStringLiteral("cloudAccounts[0].password is not a password hash");
    QJsonObject stranger = dev;
    stranger["user"] = "ghost";
    QTest::newRow("unknown user") << QJsonArray{account(QJsonArray{stranger})}
                                  << QStringLiteral("cloudAccounts[0].devices[0].user names no user");
    // The first entry is accepted and the repeated one is named, hence devices[1].
    QTest::newRow("device twice") << QJsonArray{account(QJsonArray{dev, dev})}
                                  << QStringLiteral("cloudAccounts[0].devices[1]: device id D1 is listed twice");
    QJsonObject badStatus = dev;
    badStatus["status"] = 3;
    QTest::newRow("status 3") << QJsonArray{account(QJsonArray{badStatus})}
                              << QStringLiteral("cloudAccounts[0].devices[0].status must be a whole number");
    // The id is changed to 2 so that just the name collides: "A@B" equals "a@b" when case is
    // ignored, in the same region 1.
    QJsonObject second = account(QJsonArray{});
    second["id"] = 2;
    second["name"] = "A@B";
    QTest::newRow("same name twice in a region") << QJsonArray{account(QJsonArray{}), second}
                                                 << QStringLiteral("cloudAccounts[1]: account id or name used twice");
    QJsonObject bad = account(QJsonArray{});
    bad["region"] = 2;
    QTest::newRow("region 2") << QJsonArray{bad} << QStringLiteral("cloudAccounts[0].region must be");
}

void tst_Cloud::siteValidation()
{
    QFETCH(QJsonArray, accounts);
    QFETCH(QString, error);
    QString got;
    const bool ok = CSiteFile::Validate(minimalSite(accounts), got);
    QCOMPARE(ok, error.isEmpty());
    // An empty expectation matches whatever the text is, so for the valid row the comparison above
    // is the one that counts.
    QVERIFY2(got.startsWith(error), qPrintable(got));
    // The row "plain password" puts this text into the site, and the message about it must not
    // quote it.
    QVERIFY(!got.contains(QLatin1String("Cloud@123")));
}

QTEST_GUILESS_MAIN(tst_Cloud)
#include "tst_cloud.moc"
