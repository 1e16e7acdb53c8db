// The cloud devices of the device management page in the service: login,
// the four device sets and their one-set forms, management within its limit
// and the installation's devices that follow it, adding by register code and
// deleting, renaming, sharing and withdrawing, restart and time sync, the
// notices of each change, the rights and the log lines.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/cloud/beans_cloud.h"
#include "svc/settings/beans_settings.h"
#include "svc/view/beans_view.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The demo account starts with six devices of its own, 7700000001 to 7700000006, and three shared
// with it, from 7700000101 on. The sizes and id lists in the tests below rest on these numbers.
const char* kDemo = "demo@cloud.example";
const char* kPartner = "partner@cloud.example";
constexpr qint64 kLobby = 7700000001;     // managed, time sync
constexpr qint64 kYard = 7700000002;      // managed NVR
constexpr qint64 kKiosk = 7700000003;     // offline on the cloud
constexpr qint64 kDock = 7700000004;      // time sync
constexpr qint64 kOffice = 7700000005;    // shared with the partner
constexpr qint64 kShop = 7700000101;      // the partner's, shared with demo
// The tests run on this fixed clock, so an end such as kNow + 86400 always lies in the future
// whatever the real date is.
constexpr N_TIME_T kNow = 1767225600;     // 2026-01-01 00:00 UTC

// Keeps the order of the list, so comparing the result checks the order of the devices too.
QList<qint64> idsOf(const std::list<CDeviceBean>& lst)
{
    QList<qint64> out;
    for (const CDeviceBean& d : lst)
        out << d.lDevId;
    return out;
}

// "name/cameras" of the installation's cloud devices, sorted.
QStringList installNames(CServiceManager* svc)
{
    // The keys are the installation's own device ids, which differ from the cloud ids above;
    // DevCloud beans refer to them through lRelateId.
    std::map<qint64, std::list<CCameraInfo>> map;
    svc->DevGetAllDevAndCameraMap(map);
    QStringList out;
    for (const auto& entry : map) {
        CDeviceBean d;
        // Leaves out encoders that did not come from the cloud, and devices that can no longer be
        // read.
        if (svc->DevGetElement(entry.first, d) == 0 && IsCloudDevType(d.nDevType)) {
            std::list<CChannelBean> chns;
            svc->DevGetChannelList(entry.first, CHANNEL_TYPE_VIDEO, 0, chns);
            out << QStringLiteral("%1/%2").arg(QString::fromStdString(d.strName)).arg(chns.size());
        }
    }
    // Sorted by text, so the expected lists do not depend on the ids the installation gave out.
    out.sort();
    return out;
}

// The device is not part of the request; it goes to MyCloudShareDevice() as a separate argument.
CShareDevInfo share(const char* to, const char* rights, N_TIME_T until, const char* remarks = "")
{
    CShareDevInfo s;
    s.strShareTo = to;
    s.strRights = rights;
    s.nValidUntil = until;
    s.strRemarks = remarks;
    return s;
}

using Op = std::function<int(CServiceManager*)>;

} // namespace

// Lets an Op be stored in a test data column and read back with QFETCH. The macro specialises a
// template of Qt, so it has to stand outside the anonymous namespace and before the first use of
// the type.
Q_DECLARE_METATYPE(Op)

class tst_MyCloud : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The clock, the delays and the log capture are set
    // before StartListening(), so they already apply to whatever it sets off.
    void init()
    {
        svc_test::SetClock([] { return kNow; });
        svc_test::SetMyCloudDelays(0, 0);
        svc_test::StartLogCapture();
        StartListening(EVENT_GROUP_DEVICE);
        // A check that fails inside a called helper returns from that helper alone and not from
        // init(). The state is therefore asked for here, and the captured log is printed to show
        // why the setup failed.
        if (QTest::currentTestFailed()) {
            for (const auto& l : svc_test::CapturedLog())
                qWarning() << l.text;
        }
    }
    // The clock is put back after listening has ended, which also undoes the later time that
    // unshare() sets.
    void cleanup()
    {
        StopListening();
        svc_test::SetClock(nullptr);
    }

    // The account name is matched without regard to case, the password exactly. An unknown account
    // gives the same code as a wrong password, so the answer does not reveal which names exist.
    void login_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::newRow("right") << "demo@cloud.example" << "Cloud@123" << 0;
        QTest::newRow("name in capitals") << "DEMO@cloud.example" << "Cloud@123" << 0;
        QTest::newRow("wrong password") << "demo@cloud.example" << "cloud@123" << int(SVC_ERR_WRONG_LOGIN);
        QTest::newRow("unknown account") << "nobody@cloud.example" << "Cloud@123" << int(SVC_ERR_WRONG_LOGIN);
        QTest::newRow("no name") << "" << "Cloud@123" << int(SVC_ERR_INVALID_PARAM);
    }
    void login()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, code);
        std::string who;
        // No user may be logged in yet, otherwise the check after the login could pass on a
        // leftover.
        QVERIFY(m_svc->MyCloudGetLoginUser(who) != 0);
        QCOMPARE(m_svc->MyCloudLogin(user.toUtf8().constData(), password.toUtf8().constData()), code);
        // The user query and the device list have to agree with the login result; a refused login
        // gives no user and an empty list.
        QCOMPARE(m_svc->MyCloudGetLoginUser(who) == 0, code == 0);
        std::list<CDeviceBean> all;
        QCOMPARE(m_svc->DevGetCloudDeviceList(DEV_CLOUD_ALL, all) == 0, code == 0);
        QCOMPARE(all.size(), code == 0 ? size_t(6) : size_t(0));
        // Called after refused logins too, where it must leave things as they are.
        m_svc->MyCloudLogout();
        QVERIFY(m_svc->MyCloudGetLoginUser(who) != 0);
    }

    // The four-list form gives what each one-list form gives.
    void fourSetsEqualOneSets()
    {
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        // The order is own devices, shared with the account, managed, and shared and managed. It
        // matches the values 0 to 3 that the loop casts to tagDevCloudType.
        std::list<CDeviceBean> sets[4];
        QCOMPARE(m_svc->DevGetCloudDeviceList(sets[0], sets[1], sets[2], sets[3]), 0);
        for (int t = 0; t < 4; ++t) {
            std::list<CDeviceBean> one;
            QCOMPARE(m_svc->DevGetCloudDeviceList(tagDevCloudType(t), one), 0);
            QCOMPARE(idsOf(one), idsOf(sets[t]));
        }
        // The first set holds the account's own devices and not the ones shared with it. kOffice
        // stays in it although it is shared with the partner.
        QCOMPARE(idsOf(sets[0]), (QList<qint64>{kLobby, kYard, kKiosk, kDock, kOffice, 7700000006}));
        QCOMPARE(idsOf(sets[1]), (QList<qint64>{kShop, 7700000102, 7700000103}));
        QCOMPARE(idsOf(sets[2]), (QList<qint64>{kLobby, kYard}));
        QVERIFY(sets[3].empty());
        const CDeviceBean& shop = sets[1].front();
        QCOMPARE(shop.strOwner, std::string(kPartner));
        // unshare() sets the clock one second past this end to see the share disappear.
        QCOMPARE(shop.nValidUntil, N_TIME_T(4102444800));
        QCOMPARE(sets[0].front().strShareRights, std::string("Live View;Playback;PTZ"));
        QCOMPARE(sets[0].front().nStatus, 1);
        // The third own device is kKiosk, which is offline.
        QVERIFY(std::next(sets[0].begin(), 2)->nStatus != 1);
        // Managed demo devices joined the installation at login.
        QCOMPARE(installNames(m_svc), (QStringList{"Lobby Cloud IPC/1", "Yard Cloud NVR/4"}));
    }

    // At most 64 devices can be managed. The demo account manages two from the start, so 58 seeded
    // ones make 60: four more reach 64 and pass, a fifth would make 65 and gives 11605. With 62
    // seeded the limit is already reached, and naming a managed device again still succeeds.
    void manageLimit_data()
    {
        QTest::addColumn<int>("seeded");       // managed devices besides the demo's two
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("code");
        QTest::newRow("60 + 4") << 58 << 4 << 0;
        QTest::newRow("60 + 5") << 58 << 5 << 11605;
        QTest::newRow("already managed do not count") << 62 << 0 << 0;
    }
    void manageLimit()
    {
        QFETCH(int, seeded);
        QFETCH(int, added);
        QFETCH(int, code);
        // Seeding happens before the login, first devices that are managed already, then eight
        // unmanaged ones to choose from.
        QCOMPARE(svc_test::SeedMyCloudDevices(kDemo, seeded, 1), 0);
        QCOMPARE(svc_test::SeedMyCloudDevices(kDemo, 8, 0), 0);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        std::list<CDeviceBean> all, managed;
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_ALL, all);
        // Every request also names a device that is managed already, which must not use up a
        // place.
        std::list<qint64> ids{kLobby};      // managed already
        for (const CDeviceBean& d : all) {
            // ids starts with one entry, so the size check lets in exactly "added" more: with 4 it
            // stops at five entries, with 0 it takes none. The bound on the id skips the demo
            // account's own unmanaged devices, such as kDock.
            if (!d.nManaged && int(ids.size()) <= added && d.lDevId > 7700000202)
                ids.push_back(d.lDevId);
        }
        QCOMPARE(m_svc->DevUpdateManageState(ids, 1), code);
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_MANAGED, managed);
        // A request over the limit is refused as a whole. In the row "60 + 5" the count stays at
        // 60; the four that would have fitted are not taken either.
        QCOMPARE(int(managed.size()), 2 + seeded + (code == 0 ? added : 0));
    }

    // An account can own 1024 devices: with 1023 the next one still fits, with 1024 it is refused
    // with 11605.
    void deviceLimit_data()
    {
        QTest::addColumn<int>("owned");
        QTest::addColumn<int>("code");
        QTest::newRow("1023 owned") << 1023 << 0;
        QTest::newRow("1024 owned") << 1024 << 11605;
    }
    void deviceLimit()
    {
        QFETCH(int, owned);
        QFETCH(int, code);
        // Six devices are there without seeding, so 1017 are added to reach 1023.
        QCOMPARE(svc_test::SeedMyCloudDevices(kDemo, owned - 6, 0), 0);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        CDeviceBean dev;
        dev.strRegCode = "CLDNEW000201";
        dev.strName = "Added";
        QCOMPARE(m_svc->DevAddElement(dev, -1), code);
    }

    // Management puts the device and its cameras among the installation's
    // encoders; release takes them out. Notices 2, 33 and 34.
    void manageJoinsInstallation()
    {
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        // Drops the login's notices received so far. Some may still arrive later, which is why the
        // checks below ask for at least one notice and not for an exact number.
        m_events.Clear();
        // One device of the account's own and one shared with it, so both managed sets are
        // affected.
        std::list<qint64> ids{kDock, kShop};
        QCOMPARE(m_svc->DevUpdateManageState(ids, 1), 0);
        // Notices arrive through the event loop; QTRY_VERIFY keeps it running until they are there
        // or the time is up.
        QTRY_VERIFY(m_events.Count(2) >= 1);
        QTRY_VERIFY(m_events.Count(EVENT_DEVICES_CHANGED) >= 1);
        QTRY_VERIFY(m_events.Count(EVENT_CHANNELS_CHANGED) >= 1);
        QCOMPARE(installNames(m_svc),
                 (QStringList{"Dock Cloud IPC/1", "Lobby Cloud IPC/1", "Partner Shop IPC/1", "Yard Cloud NVR/4"}));
        std::list<CDeviceBean> sharedManaged;
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_SHARED_MANAGED, sharedManaged);
        QCOMPARE(idsOf(sharedManaged), (QList<qint64>{kShop}));
        // lRelateId links a managed cloud device to the device that stands for it in the
        // installation. DevGetElement() takes this id, not the cloud id.
        const qint64 installId = sharedManaged.front().lRelateId;
        QVERIFY(installId > 0);
        CDeviceBean inst;
        QCOMPARE(m_svc->DevGetElement(installId, inst), 0);
        QCOMPARE(inst.nDevType, DEV_TYPE_CLOUD_FIRST + 1);

        // kYard was managed since the login and is released along with the two new ones. kLobby is
        // not named and has to stay.
        std::list<qint64> release{kDock, kShop, kYard};
        QCOMPARE(m_svc->DevUpdateManageState(release, 0), 0);
        QCOMPARE(installNames(m_svc), (QStringList{"Lobby Cloud IPC/1"}));
        // The installation device is removed with the release, so an id kept from before no longer
        // finds anything.
        QCOMPARE(m_svc->DevGetElement(installId, inst), int(SVC_ERR_NOT_FOUND));
    }

    void addByRegisterCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result");
        QTest::newRow("unclaimed") << "CLDNEW000202" << 0;
        QTest::newRow("unknown") << "CLDNOPE" << 2037;
        // This code belongs to a device the account already has; deleteDevices() shows that it
        // becomes free again.
        QTest::newRow("already added") << "CLD8A1F0001" << 2070;
        // The length is checked as a parameter: a code that is too long gives another result than
        // one that is merely unknown.
        QTest::newRow("31 characters") << QString(31, QLatin1Char('C')) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty") << "" << int(SVC_ERR_INVALID_PARAM);
    }
    void addByRegisterCode()
    {
        QFETCH(QString, code);
        QFETCH(int, result);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        // The login's own notices are delivered before counting starts.
        QVERIFY(svc_test::WaitForEvents());
        // WaitForEvents() lets the service finish delivering; the event loop then has to run once
        // so that notices queued for this thread reach m_events before Clear(). The exact count of
        // one further down depends on it.
        QCoreApplication::processEvents();
        m_events.Clear();
        CDeviceBean dev;
        dev.strRegCode = code.toStdString();
        dev.strName = "Porch IPC";
        QCOMPARE(m_svc->DevAddElement(dev, -1), result);
        std::list<CDeviceBean> all;
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_ALL, all);
        // A refused code leaves the six devices as they were.
        QCOMPARE(int(all.size()), result == 0 ? 7 : 6);
        if (result == 0) {
            // DevAddElement() writes the id of the new device back into dev.
            QCOMPARE(dev.lDevId, qint64(7700000202));
            // The new device comes last in the list and carries the name given here.
            QCOMPARE(all.back().strName, std::string("Porch IPC"));
            QTRY_COMPARE(m_events.Count(EVENT_DEVICES_CHANGED), 1);
            QCOMPARE(m_events.Of(EVENT_DEVICES_CHANGED).front().lParam1, qint64(7700000202));
        }
    }

    // Deleting gives the devices back to the cloud: notice 33 with the id
    // and 1 for each; a managed one leaves the installation too.
    void deleteDevices()
    {
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        m_events.Clear();
        // kLobby is online and managed, kKiosk is offline and not managed; both can be deleted in
        // one call.
        std::list<qint64> ids{kLobby, kKiosk};
        QCOMPARE(m_svc->DevDelElements(ids), 0);
        // The same event type also reports other changes to devices, so just the notices with 1 in
        // lParam2 are counted as deletions.
        auto gone = [this] {
            QList<qint64> out;
            for (const CEventBean& e : m_events.Of(EVENT_DEVICES_CHANGED)) {
                if (e.lParam2 == 1)
                    out << e.lParam1;
            }
            return out;
        };
        // Expects one notice for each device, in the order of the request.
        QTRY_COMPARE(gone(), (QList<qint64>{kLobby, kKiosk}));
        std::list<CDeviceBean> all;
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_ALL, all);
        QCOMPARE(idsOf(all), (QList<qint64>{kYard, kDock, kOffice, 7700000006}));
        // kLobby had joined the installation at the login and is gone from it as well.
        QCOMPARE(installNames(m_svc), (QStringList{"Yard Cloud NVR/4"}));
        // The code can be added again.
        CDeviceBean dev;
        dev.strRegCode = "CLD8A1F0001";
        QCOMPARE(m_svc->DevAddElement(dev, -1), 0);
    }

    void rename_data()
    {
        QTest::addColumn<qint64>("dev");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sync");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("cloudName");
        // Without sync the new name is kept as an alias here, and the cloud list still shows the
        // old one.
        QTest::newRow("local only") << kDock << "Dock East" << 0 << 0 << "Dock Cloud IPC";
        QTest::newRow("synced") << kDock << "Dock East" << 1 << 0 << "Dock East";
        // Syncing a device of another account is no error: the alias is set, but the name on the
        // cloud remains the owner's.
        QTest::newRow("shared stays on the cloud") << kShop << "Shop" << 1 << 0 << "Partner Shop IPC";
        // 64 characters are the longest name accepted; the next row has one more and is refused.
        QTest::newRow("64 characters") << kDock << QString(64, QLatin1Char('n')) << 0 << 0 << "Dock Cloud IPC";
        QTest::newRow("65 characters") << kDock << QString(65, QLatin1Char('n')) << 0 << int(SVC_ERR_INVALID_PARAM)
                                       << "Dock Cloud IPC";
        // Nothing is left after trimming, so the name counts as empty.
        QTest::newRow("blank") << kDock << "  " << 0 << int(SVC_ERR_INVALID_PARAM) << "Dock Cloud IPC";
        // The empty cloud name tells rename() that there is no device to look up afterwards.
        QTest::newRow("unknown device") << qint64(99) << "x" << 0 << int(SVC_ERR_NOT_FOUND) << QString();
    }
    void rename()
    {
        QFETCH(qint64, dev);
        QFETCH(QString, name);
        QFETCH(int, sync);
        QFETCH(int, code);
        QFETCH(QString, cloudName);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        QCOMPARE(m_svc->MyCloudRenameDevice(dev, name.toUtf8().constData(), sync), code);
        // The alias is stored without surrounding blanks. A refused rename leaves no alias behind.
        QCOMPARE(QString::fromStdString(m_svc->MyCloudGetAlias(dev)), code == 0 ? name.trimmed() : QString());
        if (cloudName.isEmpty())
            return;
        std::list<CDeviceBean> all, shared;
        std::list<CDeviceBean> managed, sharedManaged;
        m_svc->DevGetCloudDeviceList(all, shared, managed, sharedManaged);
        // Moves the shared devices to the end of the own ones, because the row for kShop has to be
        // found there.
        all.splice(all.end(), shared);
        for (const CDeviceBean& d : all) {
            if (d.lDevId == dev)
                QCOMPARE(QString::fromStdString(d.strName), cloudName);
        }
    }

    void shareDevice_data()
    {
        QTest::addColumn<qint64>("dev");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<qint64>("until");
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<int>("code");
        const qint64 later = kNow + 86400;
        QTest::newRow("shared") << kDock << kPartner << "PTZ" << later << "30 characters remarks........" << 0;
        // The check for sharing with oneself ignores case: the name is the demo account's own,
        // written with capitals.
        QTest::newRow("with yourself") << kDock << "Demo@Cloud.example" << "PTZ" << later << "" << 2052;
        QTest::newRow("unknown account") << kDock << "who@cloud.example" << "PTZ" << later << "" << 5012;
        QTest::newRow("rights not offered") << kDock << kPartner << "Delete" << later << "" << 2;
        // A share carries a single right; a list joined with semicolons is refused even though
        // both names exist.
        QTest::newRow("two rights at once") << kDock << kPartner << "Live View;Playback" << later << "" << 2;
        // The end has to lie after the present moment; an end equal to the clock is refused.
        QTest::newRow("end now") << kDock << kPartner << "PTZ" << qint64(kNow) << "" << 2;
        QTest::newRow("31 characters remarks") << kDock << kPartner << "PTZ" << later << QString(31, 'r') << 2;
        // Being shared with the account is not enough to pass a device on, so kShop is answered
        // like a device that was not found among its own.
        QTest::newRow("not own") << kShop << kPartner << "Live View" << later << "" << 8;
    }
    void shareDevice()
    {
        QFETCH(qint64, dev);
        QFETCH(QString, to);
        QFETCH(QString, rights);
        QFETCH(qint64, until);
        QFETCH(QString, remarks);
        QFETCH(int, code);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        const CShareDevInfo s = share(to.toUtf8().constData(), rights.toUtf8().constData(), until,
                                      remarks.toUtf8().constData());
        QCOMPARE(m_svc->MyCloudShareDevice(dev, s), code);
        std::list<CShareDevInfo> lst;
        QCOMPARE(m_svc->MyCloudGetShareList(lst), 0);
        // One share, that of kOffice, exists from the start, so success makes two and a refusal
        // leaves one.
        QCOMPARE(int(lst.size()), code == 0 ? 2 : 1);
        if (code == 0) {
            // The new share is appended to the list, with the device's name filled in by the
            // service.
            QCOMPARE(lst.back().strDevName, std::string("Dock Cloud IPC"));
            QCOMPARE(lst.back().nValidUntil, N_TIME_T(until));
            // The partner sees it among the devices shared with it.
            m_svc->MyCloudLogout();
            // Logs in as the receiving account, since the devices shared with it appear in its own
            // list alone.
            QCOMPARE(m_svc->MyCloudLogin(kPartner, "Partner@123"), 0);
            std::list<CDeviceBean> shared;
            m_svc->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared);
            // kOffice was shared earlier but comes second: the expected order follows the ids, not
            // the time of sharing.
            QCOMPARE(idsOf(shared), (QList<qint64>{kDock, kOffice}));
        }
    }

    // A listed share is withdrawn by its id; an expired share lists nothing.
    void unshare()
    {
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        std::list<CShareDevInfo> lst;
        QCOMPARE(m_svc->MyCloudGetShareList(lst), 0);
        QCOMPARE(int(lst.size()), 1);
        // A copy and not a reference, because lst is filled again below while listed is still
        // needed.
        CShareDevInfo listed = lst.front();
        QCOMPARE(listed.strShareTo, std::string(kPartner));
        QCOMPARE(m_svc->MyCloudUnShareDevice(listed), 0);
        // The share is gone after the first call, so withdrawing it twice is reported and not
        // silently accepted.
        QCOMPARE(m_svc->MyCloudUnShareDevice(listed), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(m_svc->MyCloudGetShareList(lst), 0);
        QVERIFY(lst.empty());

        // Withdrawing a device shared with the account, managed here.
        std::list<qint64> ids{kShop};
        QCOMPARE(m_svc->DevUpdateManageState(ids, 1), 0);
        // This form takes a device id and is used from the receiving side: the account gives up a
        // device that another one shared with it.
        QCOMPARE(m_svc->MyCloudUnShareDevice(kShop), 0);
        std::list<CDeviceBean> shared;
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared);
        // The device leaves the shared set and, since it was managed, the installation too.
        QCOMPARE(idsOf(shared), (QList<qint64>{7700000102, 7700000103}));
        QVERIFY(!installNames(m_svc).contains(QStringLiteral("Partner Shop IPC/1")));

        // Past its end a share is gone from the lists.
        svc_test::SetClock([] { return N_TIME_T(4102444801); });
        m_svc->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared);
        // The clock now stands one second past 4102444800. 7700000102 has dropped out without any
        // call to withdraw it, while the share of 7700000103 still holds.
        QCOMPARE(idsOf(shared), (QList<qint64>{7700000103}));
    }

    void rebootAndTimeSync()
    {
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        QCOMPARE(m_svc->DevSyncTime(kLobby), 0);
        // kYard is managed and still refused, so time synchronisation depends on the device's
        // capability and not on management.
        QCOMPARE(m_svc->DevSyncTime(kYard), int(SVC_ERR_NOT_SUPPORTED));
        // The offline kKiosk gives "not supported" for the time but a network error for the
        // restart below, so the two calls do not fail alike.
        QCOMPARE(m_svc->DevSyncTime(kKiosk), int(SVC_ERR_NOT_SUPPORTED));
        QCOMPARE(m_svc->DevRebootSystem(kKiosk), int(SVC_ERR_NETWORK));
        m_events.Clear();
        QCOMPARE(m_svc->DevRebootSystem(kLobby), 0);
        // Collects the reported states of kLobby alone, as other devices may send the same event
        // type.
        auto states = [this] {
            QList<qint64> out;
            for (const CEventBean& e : m_events.Of(EVENT_DEVICE_STATUS)) {
                if (e.lParam1 == kLobby)
                    out << e.lParam2;
            }
            return out;
        };
        // A restart shows as two notices in this order: first the device becomes unreachable, then
        // it is online again with status 1.
        QTRY_COMPARE(states(), (QList<qint64>{SVC_ERR_NETWORK, 1}));
    }

    // The device's own record (GetChnInfo with a device id) carries the
    // capability word of the cloud device that joined as it; other devices
    // and released ones have no time synchronisation bit.
    void timeSyncCapability_data()
    {
        // Two rows use devices that are managed from the login on, two use devices taken into
        // management by the test, one of them shared by the partner.
        QTest::addColumn<qint64>("cloudId");
        QTest::addColumn<bool>("timeSync");
        QTest::newRow("managed with the bit") << kLobby << true;
        QTest::newRow("managed without it") << kYard << false;
        QTest::newRow("taken into management") << kDock << true;
        QTest::newRow("shared, taken into management") << kShop << true;
    }
    void timeSyncCapability()
    {
        QFETCH(qint64, cloudId);
        QFETCH(bool, timeSync);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        std::list<qint64> ids{cloudId};
        // For kLobby and kYard this changes nothing and still returns 0, so all rows can take the
        // same path.
        QCOMPARE(m_svc->DevUpdateManageState(ids, 1), 0);
        std::list<CDeviceBean> all, shared, managed, sharedManaged;
        QCOMPARE(m_svc->DevGetCloudDeviceList(all, shared, managed, sharedManaged), 0);
        // kShop appears in the shared and managed set, the others in the managed one; joining them
        // lets one search cover every row.
        managed.splice(managed.end(), sharedManaged);
        const auto it = std::find_if(managed.begin(), managed.end(),
                                     [cloudId](const CDeviceBean& d) { return d.lDevId == cloudId; });
        QVERIFY(it != managed.end());
        // GetChnInfo() is asked with the installation's id, because the record belongs to the
        // device that joined there and not to the cloud entry.
        const qint64 installId = it->lRelateId;
        QVERIFY(installId > 0);
        CChannelBean chn;
        QCOMPARE(m_svc->GetChnInfo(installId, chn), 0);
        QCOMPARE(chn.lChnId, installId);
        QCOMPARE((chn.nCapability & CLOUD_CAP_TIME_SYNC) != 0, timeSync);
        // A camera of it is a channel, not the device's own record.
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->DevGetChannelList(installId, CHANNEL_TYPE_VIDEO, 0, chns), 0);
        QVERIFY(!chns.empty());
        QCOMPARE(m_svc->GetChnInfo(chns.front().lChnId, chn), 0);
        // chn still holds the device's record from before, so a capability word of 0 shows that
        // the call overwrote it.
        QCOMPARE(chn.nCapability, 0u);
        // Released, the installation device is gone with its bit.
        std::list<qint64> release{cloudId};
        QCOMPARE(m_svc->DevUpdateManageState(release, 0), 0);
        // The id was valid a moment ago; after the release the lookup fails.
        QCOMPARE(m_svc->GetChnInfo(installId, chn), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(chn.nCapability, 0u);
    }

    // A device of the installation that is no cloud device has no bit.
    void timeSyncCapabilityOfOtherDevices()
    {
        // No cloud login takes place here, so the records must be readable without one.
        std::map<qint64, std::list<CCameraInfo>> map;
        QCOMPARE(m_svc->DevGetAllDevAndCameraMap(map), 0);
        // Counts the devices really examined. Without it, an installation of cloud devices alone
        // would pass with nothing checked.
        int nChecked = 0;
        for (const auto& entry : map) {
            CDeviceBean d;
            if (m_svc->DevGetElement(entry.first, d) != 0 || IsCloudDevType(d.nDevType))
                continue;
            CChannelBean chn;
            QCOMPARE(m_svc->GetChnInfo(entry.first, chn), 0);
            QCOMPARE(chn.nCapability, 0u);
            ++nChecked;
        }
        QVERIFY(nChecked > 0);
    }

    void refreshAndUrls()
    {
        // Refreshing needs a cloud login and answers 5010 without one.
        QCOMPARE(m_svc->MyCloudRefresh(), 5010);
        QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        // Waits for the notice that the login itself causes. If it came after Clear(), it would be
        // counted as the one of the refresh.
        QTRY_COMPARE(m_events.Count(2), 1);
        m_events.Clear();
        QCOMPARE(m_svc->MyCloudRefresh(), 0);
        QTRY_COMPARE(m_events.Count(2), 1);
        QList<QUrl> opened;
        // The opener replaces the browser and notes each address. It keeps a reference to the
        // local list, so it has to be unset before the test ends.
        svc_test::SetUrlOpener([&opened](const QUrl& u) {
            opened << u;
            return false;                       // no browser: harmless
        });
        m_svc->MyCloudGotoWebUrl(0);
        m_svc->MyCloudGotoWebUrl(1);
        m_svc->MyCloudGotoWebUrl(7);
        // Three calls but two addresses: page 7 does not exist and opens nothing.
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0] != opened[1]);
        // The addresses are the service's settings.
        CServiceParam param;
        QCOMPARE(m_svc->GetSysConfig(SYSCFG_SERVICE, param), 0);
        QCOMPARE(opened[0], QUrl(QString::fromStdString(param.strCloudRegisterUrl)));
        QCOMPARE(opened[1], QUrl(QString::fromStdString(param.strCloudPasswordUrl)));
        // The new addresses must be used by the next calls at once, without a new login or a
        // restart of the service.
        param.strCloudRegisterUrl = "https://cloud.site.local/signup";
        param.strCloudPasswordUrl = "http://cloud.site.local:8080/reset";
        QCOMPARE(m_svc->SetSysConfig(SYSCFG_SERVICE, param), 0);
        opened.clear();
        m_svc->MyCloudGotoWebUrl(0);
        m_svc->MyCloudGotoWebUrl(1);
        svc_test::SetUrlOpener(nullptr);
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://cloud.site.local/signup"), QUrl("http://cloud.site.local:8080/reset")}));
    }

    // The operator may not log in to the cloud or change anything there;
    // each refusal writes its line.
    void rights_data()
    {
        // Each row holds the operation itself, so that rights() can run the same call first as
        // operator and then as admin, together with the code its log line has to carry.
        QTest::addColumn<Op>("op");
        QTest::addColumn<int>("logCode");
        QTest::newRow("login") << Op([](CServiceManager* s) { return s->MyCloudLogin(kDemo, "Cloud@123"); }) << 270;
        QTest::newRow("manage") << Op([](CServiceManager* s) {
            std::list<qint64> ids{kDock};
            return s->DevUpdateManageState(ids, 1);
        }) << 272;
        QTest::newRow("rename") << Op([](CServiceManager* s) { return s->MyCloudRenameDevice(kDock, "x", 0); }) << 276;
        QTest::newRow("reboot") << Op([](CServiceManager* s) { return s->DevRebootSystem(kDock); }) << 277;
        QTest::newRow("time sync") << Op([](CServiceManager* s) { return s->DevSyncTime(kDock); }) << 278;
        QTest::newRow("share") << Op([](CServiceManager* s) {
            // Ten seconds after the fixed clock is a valid end, so the admin's call does not fail
            // because of the time.
            return s->MyCloudShareDevice(kDock, share(kPartner, "PTZ", kNow + 10));
        }) << 279;
        // kOffice is the device the demo account already shares, so there is something to
        // withdraw.
        QTest::newRow("unshare") << Op([](CServiceManager* s) { return s->MyCloudUnShareDevice(kOffice); }) << 280;
    }
    void rights()
    {
        QFETCH(Op, op);
        QFETCH(int, logCode);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        // The operator has no cloud login either, yet the answer is the missing right: that check
        // comes before the one for the login.
        QCOMPARE(op(m_svc), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(lastCloudLine().nLogCode, logCode);
        QCOMPARE(lastCloudLine().nResult, int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        // The row with code 270 is itself the login; the other operations need one before they can
        // succeed.
        if (logCode != 270)
            QCOMPARE(m_svc->MyCloudLogin(kDemo, "Cloud@123"), 0);
        // The same call with the same arguments now succeeds, which shows that the refusal was due
        // to the user's rights.
        QCOMPARE(op(m_svc), 0);
        QCOMPARE(lastCloudLine().nLogCode, logCode);
        QCOMPARE(lastCloudLine().nResult, 0);
    }

private:
    // Finds the log line of the latest cloud operation. Lines with codes outside 270 to 289, such
    // as those of the logins to the service, are passed over.
    CLogBean lastCloudLine()
    {
        unsigned count = 0;
        // The query comes first, as it selects the lines that LogGetElement() then hands out.
        m_svc->LogQueryElement("", &count);
        std::list<CLogBean> lst;
        m_svc->LogGetElement(0, 0, lst);
        // The first match is returned as the latest, which relies on the lines coming newest
        // first.
        for (const CLogBean& b : lst) {
            if (b.nLogCode >= 270 && b.nLogCode <= 289)
                return b;
        }
        // With no cloud line in the log an empty bean is returned, and the comparisons in rights()
        // decide.
        return CLogBean();
    }
};

QTEST_GUILESS_MAIN(tst_MyCloud)
#include "tst_mycloud.moc"
