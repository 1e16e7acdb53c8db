// Login devices of the full mode: list, add, modify, delete, connection
// test, device sessions and discovery answers.

#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <mutex>
#include <optional>
#include <vector>

namespace {

const char kDecA[] = "192.168.10.21";      // decoder, online, port 80
const char kDecB[] = "192.168.10.22";      // decoder, offline, port 8080
const char kDecLobby[] = "192.168.10.23";  // decoder on the network, not listed

// Counts notices by code, so other events of the same group do not disturb a test. The mutex lets
// Update run on another thread while the test thread calls Count.
class EventLog : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        codes.push_back(e->nType);
    }
    int Count(int code)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
    std::mutex mutex;
    std::vector<int> codes;
};

// Keeps every answer together with the thread that delivered it. Both vectors grow under one lock,
// so found[i] and threads[i] belong to the same call.
class DiscoveryLog : public IObserver<CDiscoveryBean>
{
public:
    void Update(CDiscoveryBean* d) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Stores a copy of the bean, so the log does not depend on the pointer staying valid once
        // Update has returned.
        found.push_back(*d);
        threads.push_back(QThread::currentThread());
    }
    std::mutex mutex;
    std::vector<CDiscoveryBean> found;
    std::vector<QThread*> threads;
};

// Builds a full-mode record from the fields a user would type. It sets neither lDevId nor nStatus,
// so a value the tests find there later came from the service.
CDeviceBean Record(const char* name, const char* ip, int port, int subType, const char* user, const char* pwd)
{
    CDeviceBean d;
    d.strName = name;
    d.strIp = ip;
    d.nPort = port;
    d.nDevSubType = subType;
    d.strUser = user;
    d.strPassword = pwd;
    d.nFullMode = 1;
    return d;
}

// Takes a plain int and casts it, so a test can also ask for a number that is no login sub type.
// An outcome other than the list itself is not reported: the caller just gets what is in it.
std::list<CDeviceBean> List(int subType)
{
    std::list<CDeviceBean> out;
    CServiceManager::GetInstance()->GetLoginDevList(static_cast<tagDevSubType>(subType), out, false, false);
    return out;
}

// A copy: the list is often a temporary.
std::optional<CDeviceBean> Find(const std::list<CDeviceBean>& lst, const std::string& ip)
{
    for (const CDeviceBean& d : lst) {
        // Compares the address only and returns the first match; the port plays no part. Tests
        // that depend on the port check nPort themselves.
        if (d.strIp == ip)
            return d;
    }
    return std::nullopt;
}

} // namespace

// Lets a CDeviceBean travel through a test data column. The macro has to stand outside any
// namespace and before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(CDeviceBean)

class tst_LoginDev : public QObject, private DemoSiteFixture
{
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and again before each data row, with cleanup
    // after it, so every row starts its own service on the demo site.
    void init();
    void cleanup();

    void listsBySubType();
    void passwordsSealedInStore();
    // A slot with the suffix _data fills the table for the slot of the same name and is not run as
    // a test itself. Renaming one of the pair means renaming the other.
    void verify_data();
    void verify();
    void verifyHonoursDelayAndFailure();
    void addModifyDelete();
    void badRecordsRefused_data();
    void badRecordsRefused();
    void modifyKeepsPortAndRefusesClash();
    void existenceAndLookup();
    void noPasswordLeavesTheStore_data();
    void noPasswordLeavesTheStore();
    void storedPasswordUsedForTheList_data();
    void storedPasswordUsedForTheList();
    void deviceSession();
    void deviceSessionRefused();
    void refusedDeviceLoginIsNoLock();
    void deviceSessionUnlock_data();
    void deviceSessionUnlock();
    void statusChangeNotified();
    void failureLeavesListEmpty();
    void optionalTextsMayBeAbsent_data();
    void optionalTextsMayBeAbsent();
    void discoveryAnswersOnLibraryThread();
};

void tst_LoginDev::init()
{
    // The site has to be in place before the service starts on it. A failure here makes Qt Test
    // skip the test body.
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_LoginDev::cleanup()
{
    // A failed check returns from the test at once, so a delay set there might never be taken
    // back. Resetting it here keeps it from slowing the tests that follow.
    svc_test::SetLoginDevDelay(0);
    LeaveDemoSite();
}

void tst_LoginDev::listsBySubType()
{
    const std::list<CDeviceBean> dec = List(DEV_SUBTYPE_DECODER);
    QCOMPARE(int(dec.size()), 2);
    // The order matters beyond this test: others take front() as the online decoder and back() as
    // the offline one.
    QCOMPARE(dec.front().strIp, std::string(kDecA));
    QCOMPARE(dec.front().nStatus, 1);
    // The password stays in the store: the record carries the placeholder.
    QCOMPARE(dec.front().strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    // The test hook reads past the public interface, which shows that the placeholder is only what
    // the list hands out and has not replaced the stored password.
    QCOMPARE(svc_test::StoredLoginDevPassword(kDecA, 80), std::string("Dec@1234"));
    QCOMPARE(dec.front().nFullMode, 1);
    QCOMPARE(dec.front().nDevSubType, int(DEV_SUBTYPE_DECODER));
    QCOMPARE(dec.back().strIp, std::string(kDecB));
    QCOMPARE(dec.back().nPort, 8080);
    QCOMPARE(dec.back().nStatus, 0);
    QVERIFY(dec.front().lDevId != dec.back().lDevId);
    QCOMPARE(int(List(DEV_SUBTYPE_WALL_CONTROLLER).size()), 1);
    QCOMPARE(int(List(DEV_SUBTYPE_DISTRIBUTED).size()), 1);
    // A sub type without login devices gives an empty list, not the whole one.
    QCOMPARE(int(List(1).size()), 0);
}

void tst_LoginDev::passwordsSealedInStore()
{
    // Adds a device first, so the check covers a password written by AddLoginDev as well as those
    // that came with the site.
    CDeviceBean d = Record("New", "192.168.20.5", 80, DEV_SUBTYPE_DECODER, "admin", "Secret#99");
    QCOMPARE(m_svc->AddLoginDev(d), 0);
    {
        // A second, named connection looks into the database file itself. The inner block ends the
        // life of db and q before removeDatabase, since Qt wants no open use of a connection when
        // it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // UNION ALL keeps equal rows. A plain UNION would merge them and make the row count below
        // too low.
        QVERIFY(q.exec(QStringLiteral("SELECT password FROM login_devices UNION ALL SELECT password FROM network_devices")));
        int rows = 0;
        while (q.next()) {
            const QString stored = q.value(0).toString();
            // The prefix marks a sealed value; the two checks after it make sure that the prefix
            // was not just put in front of the plain text.
            QVERIFY2(stored.startsWith(QLatin1String("enc1:")), qPrintable(stored));
            QVERIFY(!stored.contains(QLatin1String("Secret#99")));
            QVERIFY(!stored.contains(QLatin1String("Dec@1234")));
            ++rows;
        }
        // Without a lower bound the loop would also pass on empty tables, having checked nothing.
        QVERIFY(rows >= 7);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    const std::optional<CDeviceBean> pAdded = Find(List(DEV_SUBTYPE_DECODER), "192.168.20.5");
    QVERIFY(pAdded);
    QCOMPARE(pAdded->strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    QCOMPARE(svc_test::StoredLoginDevPassword("192.168.20.5", 80), std::string("Secret#99"));
}

void tst_LoginDev::verify_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");

    // Text literals enter the table as QString. The result codes are cast because Qt Test compares
    // the type of each value with that of its column, here int.
    QTest::newRow("online, right credentials") << kDecA << 80 << "admin" << "Dec@1234" << 0;
    // Differs from the right password only in the case of the first letter, so the comparison must
    // be case sensitive.
    QTest::newRow("wrong password") << kDecA << 80 << "admin" << "dec@1234" << int(SVC_ERR_WRONG_LOGIN);
    QTest::newRow("wrong user") << kDecA << 80 << "root" << "Dec@1234" << int(SVC_ERR_WRONG_LOGIN);
    QTest::newRow("empty password") << kDecA << 80 << "admin" << "" << int(SVC_ERR_WRONG_LOGIN);
    QTest::newRow("offline device") << kDecB << 8080 << "admin" << "Dec@1234" << int(SVC_ERR_NETWORK);
    // Address and port together name a device. The right address with port 8080 is answered like
    // an empty place on the network, not like a wrong login.
    QTest::newRow("other port") << kDecA << 8080 << "admin" << "Dec@1234" << int(SVC_ERR_NETWORK);
    QTest::newRow("nobody there") << "192.168.99.9" << 80 << "admin" << "Dec@1234" << int(SVC_ERR_NETWORK);
    // The connection test looks at the network and not at the list, so a device can be tried
    // before it is added.
    QTest::newRow("not listed, on the network") << kDecLobby << 80 << "admin" << "Dec@5678" << 0;
    QTest::newRow("incomplete address") << "192.168.10" << 80 << "admin" << "Dec@1234" << int(SVC_ERR_INVALID_IP);
    QTest::newRow("zero parts") << "0.0.0.0" << 80 << "admin" << "Dec@1234" << int(SVC_ERR_INVALID_IP);
    QTest::newRow("broadcast") << "192.168.10.255" << 80 << "admin" << "Dec@1234" << int(SVC_ERR_INVALID_IP);
}

void tst_LoginDev::verify()
{
    QFETCH(QString, ip);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, expected);
    // The byte arrays are temporaries that live until the end of this statement, which is long
    // enough because Record copies the texts into strings. Sub type 0 shows that the connection
    // test does not need a real one.
    CDeviceBean d = Record("x", ip.toUtf8().constData(), port, 0, user.toUtf8().constData(),
                           password.toUtf8().constData());
    QCOMPARE(m_svc->VerifyLoginDev(d), expected);
}

void tst_LoginDev::verifyHonoursDelayAndFailure()
{
    const CDeviceBean d = Record("x", kDecA, 80, 0, "admin", "Dec@1234");
    svc_test::SetLoginDevDelay(150);
    QElapsedTimer t;
    t.start();
    QCOMPARE(m_svc->VerifyLoginDev(d), 0);
    // Only a lower bound is checked, with 10 ms of slack for the 150 ms delay, so timer rounding
    // or a slow machine does not fail the test.
    QVERIFY(t.elapsed() >= 140);
    svc_test::SetLoginDevDelay(0);
    // The last argument is how many calls fail. With 1, the next call returns the timeout and the
    // one after it succeeds again.
    svc_test::FailOperation("VerifyLoginDev", SVC_ERR_TIMEOUT, 1);
    QCOMPARE(m_svc->VerifyLoginDev(d), int(SVC_ERR_TIMEOUT));
    QCOMPARE(m_svc->VerifyLoginDev(d), 0);
}

void tst_LoginDev::addModifyDelete()
{
    EventLog log;
    // Attached before the first change, so the notice of the add is counted too.
    QCOMPARE(m_svc->AttachServiceEvent(&log, EVENT_GROUP_DEVICE), 0);

    CDeviceBean d = Record("Lobby", kDecLobby, 80, DEV_SUBTYPE_DECODER, "admin", "Dec@5678");
    QCOMPARE(m_svc->AddLoginDev(d), 0);
    // AddLoginDev writes the new id back into the record; the modify and delete calls below depend
    // on it.
    QVERIFY(d.lDevId > 0);
    // Notices may arrive after the call that caused them has returned, so the count is only read
    // once they are through.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(log.Count(EVENT_LOGIN_DEVICES_CHANGED), 1);
    std::list<CDeviceBean> dec = List(DEV_SUBTYPE_DECODER);
    QCOMPARE(int(dec.size()), 3);
    QCOMPARE(dec.back().lDevId, d.lDevId);   // appended in list order
    // Record sets no status, so this 1 comes from the service, which knows the device as online.
    QCOMPARE(dec.back().nStatus, 1);

    CDeviceBean again = d;
    // The same address and port a second time is a duplicate, whatever the rest of the record
    // says.
    QCOMPARE(m_svc->AddLoginDev(again), int(SVC_ERR_EXISTS));

    CDeviceBean changed = d;
    changed.strName = "Lobby decoder";
    QCOMPARE(m_svc->ModifyLoginDev(d.lDevId, changed), 0);
    QCOMPARE(Find(List(DEV_SUBTYPE_DECODER), kDecLobby)->strName, std::string("Lobby decoder"));

    QCOMPARE(m_svc->DelLoginDev(d.lDevId), 0);
    // A second delete of the same id reports that nothing was there instead of passing quietly.
    QCOMPARE(m_svc->DelLoginDev(d.lDevId), int(SVC_ERR_NOT_FOUND));
    QVERIFY(!Find(List(DEV_SUBTYPE_DECODER), kDecLobby));
    QVERIFY(svc_test::WaitForEvents());
    // Only the three changes that happened: refusals change nothing.
    QCOMPARE(log.Count(EVENT_LOGIN_DEVICES_CHANGED), 3);
    // The log lives on the stack, so it has to be detached before the function ends and the
    // observer pointer goes stale.
    QCOMPARE(m_svc->DetachServiceEvent(&log, EVENT_GROUP_DEVICE), 0);
}

void tst_LoginDev::badRecordsRefused_data()
{
    QTest::addColumn<CDeviceBean>("dev");
    QTest::addColumn<int>("expected");
    // Each row starts again from this valid record and spoils one field, so the expected code can
    // only come from that field.
    const CDeviceBean good = Record("D", "192.168.30.1", 80, DEV_SUBTYPE_DECODER, "admin", "p");
    CDeviceBean d = good;
    d.strName = "  ";
    QTest::newRow("blank name") << d << int(SVC_ERR_INVALID_PARAM);
    d = good;
    d.strIp = "192.168.30.";
    QTest::newRow("incomplete address") << d << int(SVC_ERR_INVALID_IP);
    d = good;
    d.strIp = "127.0.0.1";
    QTest::newRow("loopback") << d << int(SVC_ERR_INVALID_IP);
    d = good;
    d.strIp = "192.168.300.1";
    QTest::newRow("octet above 255") << d << int(SVC_ERR_INVALID_IP);
    d = good;
    d.nDevSubType = 4;
    // The value lies outside the sub types that a login device may have.
    QTest::newRow("not a login sub type") << d << int(SVC_ERR_INVALID_PARAM);
    d = good;
    d.nPort = 0;
    QTest::newRow("port 0") << d << int(SVC_ERR_INVALID_PARAM);
    d = good;
    d.strUser.clear();
    QTest::newRow("no user") << d << int(SVC_ERR_INVALID_PARAM);
}

void tst_LoginDev::badRecordsRefused()
{
    QFETCH(CDeviceBean, dev);
    QFETCH(int, expected);
    // Works on a copy because AddLoginDev may write into its argument, and the unchanged dev is
    // needed for the modify call.
    CDeviceBean add = dev;
    QCOMPARE(m_svc->AddLoginDev(add), expected);
    // A refused add gives out no id.
    QCOMPARE(add.lDevId, qint64(0));
    const qint64 existing = List(DEV_SUBTYPE_DECODER).front().lDevId;
    // Uses the id of a listed device, so the refusal comes from the record's content and not from
    // an unknown id. Adding and modifying must return the same code for the same mistake.
    QCOMPARE(m_svc->ModifyLoginDev(existing, dev), expected);
    QCOMPARE(List(DEV_SUBTYPE_DECODER).front().strIp, std::string(kDecA));
}

void tst_LoginDev::modifyKeepsPortAndRefusesClash()
{
    const std::list<CDeviceBean> dec = List(DEV_SUBTYPE_DECODER);
    // Taken from the list as it stands, so it carries the placeholder and not a password, just as
    // when a user renames a device and saves.
    CDeviceBean b = dec.back();
    b.strName = "Hall B renamed";
    QCOMPARE(m_svc->ModifyLoginDev(b.lDevId, b), 0);
    const std::optional<CDeviceBean> pB = Find(List(DEV_SUBTYPE_DECODER), kDecB);
    QVERIFY(pB);
    // 8080 has to survive the rename; the offline decoder is used here because its port is not the
    // usual 80.
    QCOMPARE(pB->nPort, 8080);
    // Changed with the placeholder, the stored password stays.
    QCOMPARE(svc_test::StoredLoginDevPassword(kDecB, 8080), std::string("Dec@1234"));

    CDeviceBean clash = b;
    clash.strIp = kDecA;
    clash.nPort = 80;
    QCOMPARE(m_svc->ModifyLoginDev(b.lDevId, clash), int(SVC_ERR_EXISTS));
    QCOMPARE(m_svc->ModifyLoginDev(424242, b), int(SVC_ERR_NOT_FOUND));
}

void tst_LoginDev::existenceAndLookup()
{
    CDeviceBean probe;
    probe.strIp = kDecA;
    probe.nPort = 80;
    // A sub type of -1 searches all of them. The result reads the other way round from a lookup:
    // SVC_ERR_EXISTS means found, and 0 means the address is free.
    probe.nDevSubType = -1;
    QCOMPARE(m_svc->LoginDevCheckExist(probe), int(SVC_ERR_EXISTS));
    // The decoder's address is free when only wall controllers are searched.
    probe.nDevSubType = DEV_SUBTYPE_WALL_CONTROLLER;
    QCOMPARE(m_svc->LoginDevCheckExist(probe), 0);
    // Being on the network does not count: the lobby decoder is not listed, so its address is
    // free.
    probe.strIp = kDecLobby;
    probe.nDevSubType = -1;
    QCOMPARE(m_svc->LoginDevCheckExist(probe), 0);

    CDeviceBean info;
    info.strIp = kDecA;
    info.nPort = 80;
    // A leftover value that the lookup must overwrite, which shows that the whole record is filled
    // and not just the empty fields.
    info.strName = "stale";
    QCOMPARE(m_svc->GetDevInfoByIpPort(info), 0);
    QCOMPARE(info.strName, std::string("Decoder Hall A"));
    QCOMPARE(info.strUser, std::string("admin"));
    QCOMPARE(info.strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
    QCOMPARE(info.nDevSubType, int(DEV_SUBTYPE_DECODER));

    CDeviceBean unknown;
    unknown.strIp = kDecLobby;
    unknown.nPort = 80;
    // When nothing is found, address and port stay as the question asked, but the stale user is
    // cleared so that it cannot pass for an answer.
    unknown.strUser = "stale";
    QCOMPARE(m_svc->GetDevInfoByIpPort(unknown), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(unknown.strIp, std::string(kDecLobby));
    QCOMPARE(unknown.nPort, 80);
    QVERIFY(unknown.strUser.empty());
}

void tst_LoginDev::noPasswordLeavesTheStore_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("before any login") << false;
    QTest::newRow("logged in") << true;
}

// Neither the list nor the lookup by address hands a password out, before
// a login or in a session.
void tst_LoginDev::noPasswordLeavesTheStore()
{
    QFETCH(bool, loggedIn);
    if (loggedIn)
        QCOMPARE(demo_service::LoginAdmin(), 0);
    int nDevices = 0;
    for (int sub : {DEV_SUBTYPE_DECODER, DEV_SUBTYPE_WALL_CONTROLLER, DEV_SUBTYPE_DISTRIBUTED}) {
        for (const CDeviceBean& dev : List(sub)) {
            ++nDevices;
            QCOMPARE(dev.strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
            // Only address and port are given, so the rest of the record has to come from the
            // lookup.
            CDeviceBean info;
            info.strIp = dev.strIp;
            info.nPort = dev.nPort;
            QCOMPARE(m_svc->GetDevInfoByIpPort(info), 0);
            QCOMPARE(info.strPassword, std::string(USER_PASSWORD_PLACEHOLDER));
            // What the store holds is a password, none of which came out.
            const std::string stored = svc_test::StoredLoginDevPassword(dev.strIp, dev.nPort);
            QVERIFY(!stored.empty() && stored != "<none>");
            QVERIFY(stored != USER_PASSWORD_PLACEHOLDER);
        }
    }
    // Two decoders, one wall controller and one distributed device make 4; fewer would mean that
    // the loops skipped some.
    QVERIFY(nDevices >= 4);
}

void tst_LoginDev::storedPasswordUsedForTheList_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("verified");
    QTest::newRow("online decoder") << QString::fromLatin1(kDecA) << 80 << "admin" << 0;
    QTest::newRow("offline decoder") << QString::fromLatin1(kDecB) << 8080 << "admin" << int(SVC_ERR_NETWORK);
    // The placeholder stands in for the password only: the user name is still checked, so a wrong
    // one is refused although the device is listed.
    QTest::newRow("wrong user") << QString::fromLatin1(kDecA) << 80 << "other" << int(SVC_ERR_WRONG_LOGIN);
    // The placeholder for a device not in the list opens nothing.
    QTest::newRow("device not listed") << QString::fromLatin1(kDecLobby) << 80 << "admin" << int(SVC_ERR_WRONG_LOGIN);
}

// The record of the list logs in as it is: the service takes the stored
// password itself, also for the connection test and the unlock.
void tst_LoginDev::storedPasswordUsedForTheList()
{
    QFETCH(QString, ip);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(int, verified);
    // The name differs from the stored one on purpose; it must play no part in finding the stored
    // password.
    CDeviceBean dev = Record("Any", ip.toLatin1().constData(), port, DEV_SUBTYPE_DECODER,
                             user.toLatin1().constData(), USER_PASSWORD_PLACEHOLDER);
    QCOMPARE(m_svc->VerifyLoginDev(dev), verified);
    // Logging in has to end with the same code as the connection test of the same record, refusals
    // included.
    QCOMPARE(m_svc->SessionLogin(dev.strIp, dev.nPort, dev.strUser, dev.strPassword, LOGIN_FORM_FULL_DEVICE, "Any"),
             verified);
    QCOMPARE(m_svc->SessionGetLoginStatus(), verified == 0 ? 1 : 0);
    // The rest needs an open session, which only the online decoder's row gets.
    if (verified != 0)
        return;
    // The lock screen opens with the device's own password, not with the
    // placeholder.
    QVERIFY(m_svc->SessionUnlock(USER_PASSWORD_PLACEHOLDER) != 0);
    QCOMPARE(m_svc->SessionUnlock("Dec@1234"), 0);
    // A new device cannot be given the placeholder as its password.
    CDeviceBean added = Record("New", "192.168.20.6", 80, DEV_SUBTYPE_DECODER, "admin", USER_PASSWORD_PLACEHOLDER);
    QCOMPARE(m_svc->AddLoginDev(added), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc_test::StoredLoginDevPassword("192.168.20.6", 80), std::string("<none>"));
    // A password given replaces the stored one.
    CDeviceBean listed = *Find(List(DEV_SUBTYPE_DECODER), kDecA);
    listed.strPassword = "Other@1234";
    QCOMPARE(m_svc->ModifyLoginDev(listed.lDevId, listed), 0);
    QCOMPARE(svc_test::StoredLoginDevPassword(kDecA, 80), std::string("Other@1234"));
    // The placeholder now leads to "Other@1234", which the device itself does not accept. The
    // refusal shows that the connection test really uses the stored password and that modifying
    // the list does not change the device.
    QCOMPARE(m_svc->VerifyLoginDev(*Find(List(DEV_SUBTYPE_DECODER), kDecA)), int(SVC_ERR_WRONG_LOGIN));
}

void tst_LoginDev::deviceSession()
{
    QCOMPARE(m_svc->SessionLogin(kDecA, 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Decoder Hall A"), 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);
    CUserBean user;
    QCOMPARE(m_svc->SessionQueryUserInfo(user), 0);
    // Mode 1 is a session on a single device, mode 0 one on the server.
    QCOMPARE(user.nLoginMode, 1);
    QCOMPARE(user.strServerIp, std::string(kDecA));
    QCOMPARE(user.nPort, 80);
    QCOMPARE(user.strDevName, std::string("Decoder Hall A"));
    // The device's own model and version, as the status bar shows them.
    QCOMPARE(user.strDevModel, std::string("DC-3016"));
    QCOMPARE(user.strDevVersion, std::string("V2.1.0"));
    QCOMPARE(user.strUserName, std::string("admin"));
    // The session record leaves the password empty; it does not even carry the placeholder.
    QVERIFY(user.strPassword.empty());
    QCOMPARE(m_svc->SessionLogout(), 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    // A server login afterwards is a mode-0 session again.
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, ""), 0);
    // Reuses the same bean, so the 1 left from the device session has to be overwritten with 0.
    QCOMPARE(m_svc->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.nLoginMode, 0);
}

void tst_LoginDev::deviceSessionRefused()
{
    QCOMPARE(m_svc->SessionLogin(kDecA, 80, "admin", "nope", LOGIN_FORM_FULL_DEVICE, "A"), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    // The credentials are right, but the decoder is offline, so the answer is a network error and
    // not a wrong login.
    QCOMPARE(m_svc->SessionLogin(kDecB, 8080, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "B"),
             int(SVC_ERR_NETWORK));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
}

// A refused device login tells a wrong password with every try left (the
// device counts its own), never a lock of 0 minutes.
void tst_LoginDev::refusedDeviceLoginIsNoLock()
{
    QCOMPARE(m_svc->SessionLogin(kDecA, 80, "operator", "Operator@123", LOGIN_FORM_FULL_DEVICE, "Decoder Hall A"),
             int(SVC_ERR_WRONG_LOGIN));
    CUserBean attempt;
    // The query also works without a session and then describes the refused attempt, including its
    // user name.
    QCOMPARE(m_svc->SessionQueryUserInfo(attempt), 0);
    QCOMPARE(attempt.strUserName, std::string("operator"));
    QVERIFY(attempt.nRemainTimes > 0);
    QCOMPARE(m_svc->SessionGetLoginStatus(), 0);
    // Switching within a device session: the device answers first.
    QCOMPARE(m_svc->SessionLogin(kDecA, 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Decoder Hall A"), 0);
    CDeviceBean other;
    other.strIp = kDecA;
    other.nPort = 80;
    other.strUser = "admin";
    other.strPassword = "wrong";
    // A failed connection test is only a question to the device: the running session must stay
    // logged in.
    QCOMPARE(m_svc->VerifyLoginDev(other), int(SVC_ERR_WRONG_LOGIN));
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);
}

void tst_LoginDev::deviceSessionUnlock_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("sealed");
    QTest::addColumn<bool>("unlocks");
    QTest::newRow("device password") << "Dec@1234" << false << true;
    // The password may arrive sealed by CCommonUtil::Encrypt or plain; the unlock has to accept
    // both.
    QTest::newRow("device password sealed") << "Dec@1234" << true << true;
    QTest::newRow("wrong password") << "Dec@12345" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // This password opens the server session further down, but a device session must not take it.
    QTest::newRow("server admin's password") << "123456" << false << false;
}

void tst_LoginDev::deviceSessionUnlock()
{
    QFETCH(QString, password);
    QFETCH(bool, sealed);
    QFETCH(bool, unlocks);
    QCOMPARE(m_svc->SessionLogin(kDecA, 80, "admin", "Dec@1234", LOGIN_FORM_FULL_DEVICE, "Decoder Hall A"), 0);
    std::string typed = password.toStdString();
    if (sealed)
        QCOMPARE(CCommonUtil::Encrypt(password.toStdString(), typed), 0);
    // Compared as yes or no, so the test does not depend on which code a refusal returns.
    QCOMPARE(m_svc->SessionUnlock(typed) == 0, unlocks);
    // Neither a right nor a wrong password ends the session.
    QCOMPARE(m_svc->SessionGetLoginStatus(), 1);

    // The device's password does not unlock a later server session.
    QCOMPARE(m_svc->SessionLogout(), 0);
    // After the logout no session is left to unlock, so even the password that was right before is
    // refused.
    QVERIFY(m_svc->SessionUnlock("Dec@1234") != 0);
    QCOMPARE(m_svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, ""), 0);
    QVERIFY(m_svc->SessionUnlock("Dec@1234") != 0);
}

void tst_LoginDev::statusChangeNotified()
{
    EventLog log;
    m_svc->AttachServiceEvent(&log, EVENT_GROUP_DEVICE);
    // The decoder starts as online, so only this call changes anything. Together with the repeat
    // and the unknown address below, three calls must lead to one notice.
    QCOMPARE(svc_test::SetLoginDevStatus(kDecA, 80, 0), 0);
    QCOMPARE(svc_test::SetLoginDevStatus(kDecA, 80, 0), 0);   // no change, no notice
    QCOMPARE(svc_test::SetLoginDevStatus("192.168.99.9", 80, 0), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(log.Count(EVENT_LOGIN_DEVICES_CHANGED), 1);
    QCOMPARE(List(DEV_SUBTYPE_DECODER).front().nStatus, 0);
    CDeviceBean d = Record("x", kDecA, 80, 0, "admin", "Dec@1234");
    // The connection test follows the new status: the right credentials now end in a network
    // error.
    QCOMPARE(m_svc->VerifyLoginDev(d), int(SVC_ERR_NETWORK));
    m_svc->DetachServiceEvent(&log, EVENT_GROUP_DEVICE);
}

void tst_LoginDev::failureLeavesListEmpty()
{
    // The list is filled first, so finding it empty after the failed call shows that old entries
    // were cleared and not left behind.
    std::list<CDeviceBean> lst = List(DEV_SUBTYPE_DECODER);
    QVERIFY(!lst.empty());
    svc_test::FailOperation("GetLoginDevList", SVC_ERR_DB_OPERATE, 1);
    m_svc->GetLoginDevList(DEV_SUBTYPE_DECODER, lst, true, true);
    QVERIFY(lst.empty());
    svc_test::FailOperation("AddLoginDev", SVC_ERR_DB_OPERATE, 1);
    CDeviceBean d = Record("L", kDecLobby, 80, DEV_SUBTYPE_DECODER, "admin", "x");
    QCOMPARE(m_svc->AddLoginDev(d), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(d.lDevId, qint64(0));
    // The failed add must leave no half-made entry in the list.
    QVERIFY(!Find(List(DEV_SUBTYPE_DECODER), kDecLobby));
}

void tst_LoginDev::discoveryAnswersOnLibraryThread()
{
    DiscoveryLog log;
    // Attached before the search starts, because answers come in on another thread and the first
    // could otherwise be missed.
    m_svc->DevOnvifAttachEvent(&log);
    QCOMPARE(m_svc->DevOnvifDiscovery(), 0);
    // The macro evaluates the lambda again and again for up to 3 seconds. The lock is held only
    // while the size is read, so Update can add answers between two looks.
    QTRY_COMPARE_WITH_TIMEOUT(
        [&log] {
            std::lock_guard<std::mutex> lock(log.mutex);
            return int(log.found.size());
        }(),
        13, 3000);
    // Detached before the results are read, so that no later answer changes them and the service
    // drops its pointer to this stack object.
    m_svc->DevOnvifDetachEvent(&log);
    std::lock_guard<std::mutex> lock(log.mutex);
    // The five online login devices, and the eight encoder-side devices of
    // the local segment from the site's discovery list.
    int nLogin = 0;
    for (const CDiscoveryBean& found : log.found)
        nLogin += found.nDevSubType >= DEV_SUBTYPE_DECODER ? 1 : 0;
    QCOMPARE(nLogin, 5);
    bool sawLobby = false;
    for (size_t i = 0; i < log.found.size(); ++i) {
        // Each answer must have been delivered on a thread other than the test's own, so an
        // observer has to do its own locking.
        QVERIFY(log.threads[i] != QThread::currentThread());
        QVERIFY(log.found[i].strIp != kDecB); // offline: no answer
        if (log.found[i].strIp == kDecLobby) {
            sawLobby = true;
            QCOMPARE(log.found[i].nDevSubType, int(DEV_SUBTYPE_DECODER));
            QCOMPARE(log.found[i].strName, std::string("Decoder Lobby"));
            QCOMPARE(log.found[i].nPort, 80);
        }
    }
    QVERIFY(sawLobby);
}

// Runs the tests with a QCoreApplication, so they have an event loop but need no display.
QTEST_GUILESS_MAIN(tst_LoginDev)
void tst_LoginDev::optionalTextsMayBeAbsent_data()
{
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("model") << QStringList{"model"};
    QTest::newRow("serial") << QStringList{"serial"};
    QTest::newRow("version") << QStringList{"version"};
    // "null model" is no key of the site file. Removing it does nothing; it only tells the test to
    // put a JSON null where the model was.
    QTest::newRow("all three, and a null model") << QStringList{"model", "serial", "version", "null model"};
}

// Every login device of the site without the texts it may leave out: the
// service starts and lists the devices with those texts empty.
void tst_LoginDev::optionalTextsMayBeAbsent()
{
    QFETCH(QStringList, absent);
    // init has already started the service on the unchanged site, so that setup is dropped and a
    // new one made, this time without starting.
    LeaveDemoSite();
    QVERIFY(UseDemoSite());
    QJsonObject site = demo_service::SiteJson();
    QJsonArray devices = site.value(QStringLiteral("login_devices")).toArray();
    QVERIFY(!devices.isEmpty());
    for (int i = 0; i < devices.size(); ++i) {
        // Qt's JSON values are copies. The changed object has to go back into the array, and the
        // array back into the site, or the edits are lost.
        QJsonObject o = devices.at(i).toObject();
        for (const QString& key : absent)
            o.remove(key);
        if (absent.contains(QStringLiteral("null model")))
            o.insert(QStringLiteral("model"), QJsonValue::Null);
        devices.replace(i, o);
    }
    site.insert(QStringLiteral("login_devices"), devices);
    const QString file = m_dir->filePath(QStringLiteral("site.json"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(site).toJson());
    f.close();
    // Has to come before StartupService, so that the service starts with the changed file.
    svc_test::SetSiteFile(file);

    QCOMPARE(m_svc->StartupService(), 0);
    const std::optional<CDeviceBean> dec = Find(List(DEV_SUBTYPE_DECODER), kDecA);
    QVERIFY(dec);
    QCOMPARE(dec->strName, std::string("Decoder Hall A"));
    m_svc->CleanupService();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("SELECT model, serial, version FROM network_devices WHERE ip = ?")));
        q.addBindValue(QString::fromLatin1(kDecA));
        QVERIFY(q.exec());
        QVERIFY(q.next());
        const char* aKeys[] = {"model", "serial", "version"};
        for (int i = 0; i < 3; ++i) {
            // A missing text is stored as an empty string and not as NULL, also when the site file
            // gave null.
            QVERIFY(!q.value(i).isNull());
            // Checks both directions. In the row "serial", i = 1 must be empty, while model and
            // version must still hold a text.
            QCOMPARE(q.value(i).toString().isEmpty(), absent.contains(QLatin1String(aKeys[i])));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

#include "tst_logindev.moc"
