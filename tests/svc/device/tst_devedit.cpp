// Device management in the service: adding (one, a range, a batch),
// changing and deleting devices with their channels, the rights, the
// address checks, channel synchronisation, PTZ channel settings, the
// device's web page and the notices of each change.

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/recplan/beans_recplan.h"
#include "svc/wall/beans_wall.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "tests/demo_service.h"
#include "tests/svc/raw_store.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Exercises adding, changing, deleting and synchronising devices through the service, and checks
// both the stored records and the notices sent. init() gives each test, and each data row, a new
// folder with the demo site, an admin login and an attached EventLog; cleanup() undoes this. A
// typical test passes a list to DevAddElement, takes the new ids from that list and reads the
// records back by id. Tests that look at notices call WaitForEvents first, then read the log,
// whose mutex lets notices arrive on another thread. The two migration tests stop the service,
// rewrite its store with SQL and start it again.
class EventLog : public IObserver<CEventBean>
{
public:
    // Stores a copy of the event, so the log does not depend on pEvent after the call returns.
    void Update(CEventBean* pEvent) override
    {
        QMutexLocker lock(&m_mutex);
        m_lst << *pEvent;
    }
    // The event types in order of arrival, which lets a test compare a whole sequence in one step.
    QList<int> Codes()
    {
        QMutexLocker lock(&m_mutex);
        QList<int> out;
        for (const CEventBean& e : m_lst)
            out << e.nType;
        return out;
    }
    // Returns a copy made under the lock, so the caller can walk it while further events come in.
    QList<CEventBean> Events()
    {
        QMutexLocker lock(&m_mutex);
        return m_lst;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lst.clear();
    }

private:
    QMutex m_mutex;
    QList<CEventBean> m_lst;
};

// Builds a device that passes the add checks if name, address and port do. The id is -1 until
// DevAddElement writes the real one into the list entry. The fixed password is what the password
// tests expect to get back after decryption.
CDeviceBean NewDev(const char* name, const char* ip, int type = 2, int port = 80)
{
    CDeviceBean dev;
    dev.lDevId = -1;
    dev.strName = name;
    dev.strIp = ip;
    dev.nPort = port;
    dev.strUser = "admin";
    dev.strPassword = "Secret#1";
    dev.nDevType = type;
    return dev;
}

QList<qint64> ChnIds(const std::list<CChannelBean>& lst)
{
    QList<qint64> out;
    for (const CChannelBean& c : lst)
        out << c.lChnId;
    return out;
}

} // namespace

class tst_DevEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addChecks_data();
    void addChecks();
    void addsWithCamerasAndConnects();
    void addsWithoutCredentials();
    void addedCamerasOfferWhatSeededOnesDo();
    void addedDecoderConnectsWithOutputs();
    void camerasAddedBeforeMigrate();
    void decodersAddedBeforeMigrate();
    void rangeAddAppliesPtzToEach();
    void batchChecksEveryAddress();
    void modifyKeepsStoredPassword();
    void deleteRemovesChannelsAtomically();
    void rightsChecked_data();
    void rightsChecked();
    void syncChannels();
    void remoteConfig();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    CServiceManager* m_svc = nullptr;
    // Registered with the service by pointer, so it has to stay alive from init() to the detach in
    // cleanup(). One log serves all tests, which is why init() empties it.
    EventLog m_events;
};

// QtTest calls this before each test function and each data row, so no test sees devices that
// another one added.
void tst_DevEdit::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Set before the service starts, so that added devices connect without a delay and the tests
    // can wait for the result.
    svc_test::SetDevConnectDelay(0);
    QCOMPARE(demo_service::StartOnDemoSite(m_dir->path()), 0);
    m_svc = CServiceManager::GetInstance();
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    // Lets notices still under way from start and login arrive before the log is cleared;
    // otherwise they would turn up in a test's exact event list.
    QVERIFY(svc_test::WaitForEvents());
    m_events.Clear();
}

// Runs after a failed test too, so what a test left set is cleared here: the URL opener of
// remoteConfig, and the forced failure of deleteRemovesChannelsAtomically.
void tst_DevEdit::cleanup()
{
    // The detach needs the instance, so it comes before Drop; the folder goes last, once the
    // service no longer uses it.
    m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    svc_test::SetUrlOpener(nullptr);
    svc_test::SetDevConnectDelay(-1);
    svc_test::ClearFailures();
    demo_service::Drop();
    m_dir.reset();
}

void tst_DevEdit::addChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("result");

    // The accepted case. Each row below changes one field of it, so the expected code can come
    // from that field alone: 2 for name or port, 5045 for the form of the address, 2032 for an
    // address already taken.
    QTest::newRow("fine") << "Gate" << "192.0.2.50" << 80 << 0;
    QTest::newRow("empty name") << "" << "192.0.2.50" << 80 << 2;
    QTest::newRow("65-character name") << QString(65, QLatin1Char('n')) << "192.0.2.50" << 80 << 2;
    QTest::newRow("port 0") << "Gate" << "192.0.2.50" << 0 << 2;
    // Together with port 0 this tests both edges: the first values outside 1 to 65535.
    QTest::newRow("port 65536") << "Gate" << "192.0.2.50" << 65536 << 2;
    QTest::newRow("not an address") << "Gate" << "camera.local" << 80 << 5045;
    QTest::newRow("all zero") << "Gate" << "0.0.0.0" << 80 << 5045;
    QTest::newRow("address in use") << "Gate" << "192.0.2.21" << 80 << 2032;
}

void tst_DevEdit::addChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, ip);
    QFETCH(int, port);
    QFETCH(int, result);
    std::list<qint64> before;
    QCOMPARE(m_svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, before), 0);
    // The temporary byte arrays live until the end of this statement, long enough for NewDev to
    // copy the text into the bean.
    std::list<CDeviceBean> lst{NewDev(name.toUtf8().constData(), ip.toUtf8().constData(), 2, port)};
    QCOMPARE(m_svc->DevAddElement(lst), result);
    std::list<qint64> after;
    QCOMPARE(m_svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, after), 0);
    // The count grows by one for the accepted row and stays the same for refused ones, so a
    // refused device is not left half stored.
    QCOMPARE(after.size(), before.size() + (result == 0 ? 1 : 0));
}

// Follows two devices of different types from the add to the online state: type 2 ends up with one
// camera, type 1 with four.
void tst_DevEdit::addsWithCamerasAndConnects()
{
    std::list<CDeviceBean> lst{NewDev("Gate", "192.0.2.50", 2), NewDev("Store", "192.0.2.51", 1, 8000)};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    // The call fills in the ids in the list it was given, in place of the -1 from NewDev.
    const qint64 ipc = lst.front().lDevId, nvr = lst.back().lDevId;
    QVERIFY(ipc > 0 && nvr > 0 && ipc != nvr);
    QVERIFY(svc_test::WaitForEvents());
    // 33 and 34 for the add, then the connect: 0 with the state, 33, 34.
    QList<CEventBean> events = m_events.Events();
    // The notice of the add has to come before those of the connects, so that a receiver knows the
    // device when its state arrives.
    QCOMPARE(events.first().nType, int(EVENT_DEVICES_CHANGED));
    int nOnline = 0;
    for (const CEventBean& e : events) {
        // lParam1 carries the device id and lParam2 the new state, 1 being online. Counting
        // matches leaves open which of the two devices connects first.
        if (e.nType == EVENT_DEVICE_STATUS && e.lParam2 == 1 && (e.lParam1 == ipc || e.lParam1 == nvr))
            ++nOnline;
    }
    QCOMPARE(nOnline, 2);

    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(ipc, dev), 0);
    QCOMPARE(dev.nStatus, 1);
    QCOMPARE(dev.nDevType, 2);
    QCOMPARE(dev.strUser, std::string("admin"));
    // Stored sealed, and it opens to what was given.
    QVERIFY(dev.strPassword != "Secret#1");
    std::string clear;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(dev.strPassword, clear), 0);
    QCOMPARE(clear, std::string("Secret#1"));

    std::list<CChannelBean> chn;
    QCOMPARE(m_svc->DevGetChannelList(ipc, CHANNEL_TYPE_VIDEO, 0, chn), 0);
    QCOMPARE(int(chn.size()), 1);
    QCOMPARE(chn.front().nStatus, 1);
    // chn still holds the one camera from the call before. Exactly 4 shows that the call replaces
    // the list: appending would give 5.
    QCOMPARE(m_svc->DevGetChannelList(nvr, CHANNEL_TYPE_VIDEO, 0, chn), 0);
    QCOMPARE(int(chn.size()), 4);
    std::map<qint64, std::list<CCameraInfo>> cams;
    QCOMPARE(m_svc->DevGetAllDevAndCameraMap(cams), 0);
    // The index operator adds an empty list for a missing device, so that case fails as 0 against
    // 4.
    QCOMPARE(int(cams[nvr].size()), 4);
    QVERIFY(m_svc->IsDevIpAddressExists(lst.front().strIp));
}

// A device with neither user nor password is accepted, and the password stays empty in the store
// instead of becoming a sealed empty text.
void tst_DevEdit::addsWithoutCredentials()
{
    CDeviceBean dev = NewDev("Open", "192.0.2.52");
    dev.strUser.clear();
    dev.strPassword.clear();
    std::list<CDeviceBean> lst{dev};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    CDeviceBean stored;
    QCOMPARE(m_svc->DevGetElement(lst.front().lDevId, stored), 0);
    QVERIFY(stored.strUser.empty() && stored.strPassword.empty());
}

// Compares a newly added camera with one the site came with, so that the rest of the program can
// treat both alike.
void tst_DevEdit::addedCamerasOfferWhatSeededOnesDo()
{
    std::list<CDeviceBean> lst{NewDev("Gate", "192.0.2.50", 2)};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    // A channel id is made from the channel number and the device id, so the camera can be
    // addressed without listing the device's channels.
    const CHN_ID cam = MakeChnId(1, lst.front().lDevId);
    CChannelBean added, seeded;
    QCOMPARE(m_svc->GetChnInfo(cam, added), 0);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 204), seeded), 0);  // "Roof Overview", an IPC of the site
    // Live, playback, recording schedule, camera alarm linkage; configuration.
    for (quint32 bit : {0x1u, 0x2u, 0x1000u, 0x2000u})
        QVERIFY2(added.ulAbility & bit, qPrintable(QString::number(bit, 16)));
    // Only this one bit has to agree; other feature bits may differ between the two cameras.
    QCOMPARE(added.nFeature & 0x8000, seeded.nFeature & 0x8000);
    QCOMPARE(added.nPrivilege, seeded.nPrivilege);
    // It takes a schedule and is filed where the logical trees find it.
    CLocalRecordPlanBean plan;
    QCOMPARE(m_svc->CameraGetDefaultLocalRecordPlan(cam, plan), 0);
    // The default plan is written back unchanged, so a refusal here would be about the camera, not
    // the plan.
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(cam, plan), 0);
    std::list<CChannelBean> filed;
    // 0x1000 is the recording schedule bit from the loop above, used here to ask folder 1 for its
    // video channels.
    QCOMPARE(m_svc->OrgGetLogicChnList(1, CHANNEL_TYPE_VIDEO, 0x1000, filed), 0);
    bool found = false;
    for (const CChannelBean& c : filed)
        found = found || c.lChnId == cam;
    QVERIFY(found);
}

// A store written when added cameras got live and playback only (ability
// 3): they take what an added camera offers now; seeded cameras keep theirs.
void tst_DevEdit::camerasAddedBeforeMigrate()
{
    // Adds the camera the present way first; its record is then the measure for the migrated one.
    std::list<CDeviceBean> lst{NewDev("Gate", "192.0.2.50", 2)};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    const CHN_ID cam = MakeChnId(1, lst.front().lDevId);
    CChannelBean fresh, seeded;
    QCOMPARE(m_svc->GetChnInfo(cam, fresh), 0);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), seeded), 0);
    // The observer is detached and the service stopped before the store is changed, so the SQL
    // does not run beside a service that uses the same file.
    m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    m_svc->CleanupService();
    // Turns one camera back into its older form and sets the store's version number to 59. SQLite
    // keeps user_version for the application, and the next start goes by it to bring the store up
    // to date.
    QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                       {QStringLiteral("UPDATE channels SET ability = 3, privilege = 3, feature = 0 WHERE id = %1").arg(cam),
                        QStringLiteral("PRAGMA user_version = 59")}));
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Attached again because cleanup() detaches this log at the end of every test.
    m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    CChannelBean migrated, seededAfter;
    QCOMPARE(m_svc->GetChnInfo(cam, migrated), 0);
    // The camera had ability 3 a moment ago, so equality with the fresh record shows that the
    // start rewrote it.
    QCOMPARE(migrated.ulAbility, fresh.ulAbility);
    QCOMPARE(migrated.nPrivilege, fresh.nPrivilege);
    QCOMPARE(migrated.nFeature, fresh.nFeature);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), seededAfter), 0);
    // The seeded camera was not touched by the SQL, so any difference here would come from a
    // migration that reaches too far.
    QCOMPARE(seededAfter.ulAbility, seeded.ulAbility);
    QCOMPARE(seededAfter.nFeature, seeded.nFeature);
}

// A store written when an added decoder got no outputs and stayed offline:
// it connects with four outputs in the decoder output folder; the seeded
// decoders keep theirs.
void tst_DevEdit::decodersAddedBeforeMigrate()
{
    std::list<CDeviceBean> lst{NewDev("Decoder 3", "192.0.2.60", 4, 6000)};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    const DEV_ID dec = lst.front().lDevId;
    std::list<CChannelBean> seeded;
    // The outputs of a seeded decoder before the restart, kept to show that the migration neither
    // adds to them nor renumbers them.
    QCOMPARE(m_svc->DevGetChannelList(301, CHANNEL_TYPE_DECODER_OUTPUT, 0, seeded), 0);
    m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    m_svc->CleanupService();
    // The folder entries go first because their DELETE finds the outputs through the channels
    // table. With the channels deleted first, the inner SELECT would be empty and the folder would
    // keep entries for outputs that no longer exist.
    QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                       {QStringLiteral("DELETE FROM org_channels WHERE chn_id IN"
                                       " (SELECT id FROM channels WHERE device_id = %1)").arg(dec),
                        QStringLiteral("DELETE FROM channels WHERE device_id = %1").arg(dec),
                        QStringLiteral("UPDATE devices SET status = 0 WHERE id = %1").arg(dec),
                        QStringLiteral("PRAGMA user_version = 60")}));
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(dec, dev), 0);
    // Status was set to 0 in the store, and the test does not wait for events, so the decoder must
    // be online again once start and login have returned.
    QCOMPARE(dev.nStatus, 1);
    std::list<CChannelBean> outputs;
    QCOMPARE(m_svc->DevGetChannelList(dec, CHANNEL_TYPE_DECODER_OUTPUT, 0, outputs), 0);
    QCOMPARE(int(outputs.size()), 4);
    QCOMPARE(QString::fromStdString(outputs.back().strName), QStringLiteral("Decoder 3 Output 4"));
    QCOMPARE(outputs.back().lChnId, MakeChnId(4, dec));
    std::list<CChannelBean> folder;
    QCOMPARE(m_svc->OrgGetLogicChnList(1040, CHANNEL_TYPE_DECODER_OUTPUT, 0, folder), 0);
    // The last four entries of the folder must be the new outputs in the same order. With 10
    // entries, for example, mid(6) gives entries 6 to 9, so the new ones stand behind the seeded
    // ones.
    QCOMPARE(ChnIds(folder).mid(ChnIds(folder).size() - 4), ChnIds(outputs));
    std::list<CChannelBean> seededAfter;
    QCOMPARE(m_svc->DevGetChannelList(301, CHANNEL_TYPE_DECODER_OUTPUT, 0, seededAfter), 0);
    QCOMPARE(ChnIds(seededAfter), ChnIds(seeded));
}

void tst_DevEdit::addedDecoderConnectsWithOutputs()
{
    // A second log, because m_events is attached for the device group only. It is local, so it has
    // to be detached before this function returns.
    EventLog decoderEvents;
    m_svc->AttachServiceEvent(&decoderEvents, EVENT_GROUP_DECODER);
    std::list<CDeviceBean> lst{NewDev("Decoder 3", "192.0.2.60", 4, 6000)};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    const DEV_ID dec = lst.front().lDevId;
    QVERIFY(svc_test::WaitForEvents());
    // Detached before the comparisons below, since a failing QCOMPARE returns at once and would
    // leave the service with a pointer to a destroyed log.
    m_svc->DetachServiceEvent(&decoderEvents, EVENT_GROUP_DECODER);
    // The decoder trees (group 2) hear of its outputs, and again once it is online.
    QCOMPARE(decoderEvents.Codes(), (QList<int>{EVENT_DECODER_CHANNELS_CHANGED, EVENT_DECODER_CHANNELS_CHANGED}));
    QCOMPARE(decoderEvents.Events().first().lParam1, dec);
    QCOMPARE(decoderEvents.Events().last().lParam1, dec);
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(dec, dev), 0);
    QCOMPARE(dev.nStatus, 1);
    // The test gives only type 4 and leaves bDecoder alone, so the service has to supply this
    // flag.
    QVERIFY(dev.bDecoder);
    std::list<CChannelBean> outputs;
    QCOMPARE(m_svc->DevGetChannelList(dec, CHANNEL_TYPE_DECODER_OUTPUT, 0, outputs), 0);
    QCOMPARE(int(outputs.size()), 4);
    QCOMPARE(QString::fromStdString(outputs.front().strName), QStringLiteral("Decoder 3 Output 1"));
    QCOMPARE(outputs.front().nStatus, 1);
    // It drives the formats a seeded output without a list of its own does.
    CChannelBean seeded;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 301), seeded), 0);
    // Two empty lists would be equal as well, so the comparison below means something only after
    // this check.
    QVERIFY(!outputs.front().lstOutFmt.empty());
    QCOMPARE(outputs.front().lstOutFmt, seeded.lstOutFmt);
    std::list<CChannelBean> cameras;
    // A decoder has outputs but no cameras; asking for the video type must not return the outputs.
    QCOMPARE(m_svc->DevGetChannelList(dec, CHANNEL_TYPE_VIDEO, 0, cameras), 0);
    QVERIFY(cameras.empty());
    // Filed with the seeded outputs in the decoder output folder.
    std::list<CChannelBean> folder;
    QCOMPARE(m_svc->OrgGetLogicChnList(1040, CHANNEL_TYPE_DECODER_OUTPUT, 0, folder), 0);
    QCOMPARE(folder.back().lChnId, outputs.back().lChnId);
}

// Adds three devices in one call, each asking for PTZ on its channel 2, and checks that the wish
// reaches the right channel of each device.
void tst_DevEdit::rangeAddAppliesPtzToEach()
{
    std::list<CDeviceBean> lst;
    for (int i = 0; i < 3; ++i) {
        // Gives addresses ending in 60, 61 and 62. All three share one name: the address has to be
        // unique, the name does not.
        CDeviceBean dev = NewDev("Dome", QStringLiteral("192.0.2.%1").arg(60 + i).toUtf8().constData(), 1, 8000);
        CDeviceChannel c;
        // The device has no id yet, so the channel id is built with device 0. The add has to
        // replace it with the real device id while keeping channel number 2.
        c.lChnId = MakeChnId(2, 0);
        c.bPtz = 1;
        dev.lstPtzChannels.push_back(c);
        lst.push_back(dev);
    }
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    std::list<CDeviceBean> added;
    // Answers with the devices of the add just made, not the whole site, hence exactly 3.
    QCOMPARE(m_svc->GetDevIDInfoList(added), 0);
    QCOMPARE(int(added.size()), 3);
    for (const CDeviceBean& dev : added) {
        QCOMPARE(int(dev.lstPtzChannels.size()), 1);
        QCOMPARE(dev.lstPtzChannels.front().lChnId, MakeChnId(2, dev.lDevId));
        // The password was given in the add but is not handed out with this list.
        QVERIFY(dev.strPassword.empty());
        CChannelBean chn;
        QCOMPARE(m_svc->GetChnInfo(MakeChnId(2, dev.lDevId), chn), 0);
        QCOMPARE(chn.bPtz, 1);
        // Channel 1 was not named in the request, so it must stay without PTZ.
        QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, dev.lDevId), chn), 0);
        QCOMPARE(chn.bPtz, 0);
    }
    // A setting changes the named channels only; another device's channel is refused.
    const qint64 first = added.front().lDevId;
    // Swaps the two settings, 1 on and 2 off, so both directions of the change are covered by one
    // call.
    std::list<CDeviceChannel> ptz{CDeviceChannel{MakeChnId(1, first), 1}, CDeviceChannel{MakeChnId(2, first), 0}};
    QCOMPARE(m_svc->SetChlDetailList(first, ptz), 0);
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, first), chn), 0);
    QCOMPARE(chn.bPtz, 1);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(2, first), chn), 0);
    QCOMPARE(chn.bPtz, 0);
    // Channel 1 of device 101 exists, but it does not belong to the device named in the call, so
    // the answer is 8.
    std::list<CDeviceChannel> other{CDeviceChannel{MakeChnId(1, 101), 1}};
    QCOMPARE(m_svc->SetChlDetailList(first, other), 8);
}

// A batch is all or nothing. In each of the three batches the first device could be added alone,
// so an unchanged device list shows that the second one's error held back both.
void tst_DevEdit::batchChecksEveryAddress()
{
    std::list<qint64> before;
    QCOMPARE(m_svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, before), 0);
    // Twice the same new address in one batch, and one in use: nothing added.
    std::list<CDeviceBean> twice{NewDev("A", "192.0.2.70"), NewDev("B", "192.0.2.70")};
    // The address is not in the store yet, so this result requires comparing the entries of the
    // batch with each other.
    QCOMPARE(m_svc->DevAddElement(twice), 2032);
    std::list<CDeviceBean> used{NewDev("A", "192.0.2.71"), NewDev("B", "192.0.2.11")};
    QCOMPARE(m_svc->DevAddElement(used), 2032);
    std::list<CDeviceBean> bad{NewDev("A", "192.0.2.72"), NewDev("B", "192.0.2.73", 2, 0)};
    QCOMPARE(m_svc->DevAddElement(bad), 2);
    std::list<qint64> after;
    QCOMPARE(m_svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, after), 0);
    // Compares the ids themselves and their order, which is stricter than the count in addChecks.
    QCOMPARE(after, before);
    QVERIFY(!m_svc->IsDevIpAddressExists(twice.front().strIp));
    QVERIFY(m_events.Codes().isEmpty());
}

void tst_DevEdit::modifyKeepsStoredPassword()
{
    std::list<CDeviceBean> lst{NewDev("Gate", "192.0.2.50")};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(lst.front().lDevId, dev), 0);
    dev.strName = "Gate 2";
    dev.nPort = 8080;
    // An empty password in a change means that the stored one is kept, so a caller can edit name
    // or port without knowing it.
    dev.strPassword.clear();
    QCOMPARE(m_svc->DevModifyElement(dev), 0);
    CDeviceBean after;
    QCOMPARE(m_svc->DevGetElement(dev.lDevId, after), 0);
    QCOMPARE(after.strName, std::string("Gate 2"));
    QCOMPARE(after.nPort, 8080);
    std::string clear;
    // Decrypting shows that the stored text is still the sealed form of the first password, not
    // the seal of an empty one.
    QCOMPARE(CCommonUtil::ClearTextDecrypt(after.strPassword, clear), 0);
    QCOMPARE(clear, std::string("Secret#1"));
    // A new password replaces it; another device's address is refused.
    after.strPassword = "Other#2";
    QCOMPARE(m_svc->DevModifyElement(after), 0);
    QCOMPARE(m_svc->DevGetElement(dev.lDevId, after), 0);
    QCOMPARE(CCommonUtil::ClearTextDecrypt(after.strPassword, clear), 0);
    QCOMPARE(clear, std::string("Other#2"));
    after.strIp = "192.0.2.11";
    QCOMPARE(m_svc->DevModifyElement(after), 2032);
    // The copy still holds the refused address, so it gets a free one; the 8 can then come only
    // from the unknown id.
    CDeviceBean unknown = after;
    unknown.lDevId = 999999;
    unknown.strIp = "192.0.2.99";
    QCOMPARE(m_svc->DevModifyElement(unknown), 8);
}

void tst_DevEdit::deleteRemovesChannelsAtomically()
{
    std::list<CDeviceBean> lst{NewDev("Gate", "192.0.2.50")};
    QCOMPARE(m_svc->DevAddElement(lst), 0);
    const qint64 id = lst.front().lDevId;
    QVERIFY(svc_test::WaitForEvents());
    // Drops the notices of the add and the connect, so that the list compared after the delete
    // holds only the delete's own.
    m_events.Clear();
    // One unknown id: nothing is deleted.
    std::list<qint64> withUnknown{id, 999999};
    // The known id stands first, so deleting one by one up to the error would already have removed
    // the device read next.
    QCOMPARE(m_svc->DevDelElements(withUnknown), 8);
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(id, dev), 0);
    QVERIFY(m_events.Codes().isEmpty());

    std::list<qint64> ids{id};
    QCOMPARE(m_svc->DevDelElements(ids), 0);
    QCOMPARE(m_svc->DevGetElement(id, dev), 8);
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, id), chn), 8);
    QVERIFY(svc_test::WaitForEvents());
    // Exactly these two, in this order: the device is gone, then its channels.
    QCOMPARE(m_events.Codes(), (QList<int>{EVENT_DEVICES_CHANGED, EVENT_CHANNELS_CHANGED}));
    // A forced failure is answered as it is.
    svc_test::FailOperation("DevDelElements", 1001, 1);
    std::list<qint64> nvr{101};
    QCOMPARE(m_svc->DevDelElements(nvr), 1001);
    // The device is still there after the forced failure, so an error code from the delete means
    // that nothing was removed.
    QCOMPARE(m_svc->DevGetElement(101, dev), 0);
}

void tst_DevEdit::rightsChecked_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("add") << "add";
    QTest::newRow("modify") << "modify";
    QTest::newRow("delete") << "delete";
    QTest::newRow("sync") << "sync";
    QTest::newRow("ptz") << "ptz";
}

// Tries each changing operation as a user without the right. The arguments are otherwise usable,
// so the code 5070 comes from the rights check.
void tst_DevEdit::rightsChecked()
{
    QFETCH(QString, operation);
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    QCOMPARE(m_svc->SessionQueryUserPermission(32), 0);
    CDeviceBean nvr;
    // Reading is still open to this user; the record also serves as the state to compare with
    // afterwards.
    QCOMPARE(m_svc->DevGetElement(101, nvr), 0);
    int rc = 0;
    std::list<qint64> ids{101};
    if (operation == QLatin1String("add")) {
        std::list<CDeviceBean> lst{NewDev("Gate", "192.0.2.50")};
        rc = m_svc->DevAddElement(lst);
    } else if (operation == QLatin1String("modify")) {
        CDeviceBean dev = nvr;
        dev.strName = "Renamed";
        rc = m_svc->DevModifyElement(dev);
    } else if (operation == QLatin1String("delete")) {
        rc = m_svc->DevDelElements(ids);
    } else if (operation == QLatin1String("sync")) {
        rc = m_svc->DevSyncChannelInfo(ids);
    } else {
        std::list<CDeviceChannel> ptz{CDeviceChannel{MakeChnId(1, 101), 1}};
        rc = m_svc->SetChlDetailList(101, ptz);
    }
    QCOMPARE(rc, 5070);
    // These checks run for every row: the read covers the delete, the name covers the change and
    // the free address covers the add.
    CDeviceBean after;
    QCOMPARE(m_svc->DevGetElement(101, after), 0);
    QCOMPARE(after.strName, nvr.strName);
    std::string strNew("192.0.2.50");
    QVERIFY(!m_svc->IsDevIpAddressExists(strNew));
}

void tst_DevEdit::syncChannels()
{
    std::list<qint64> ids{101, 102};
    QCOMPARE(m_svc->DevSyncChannelInfo(ids), 0);
    QVERIFY(svc_test::WaitForEvents());
    // Two devices were synchronised in one call, yet one notice is sent for the call, not one per
    // device.
    QCOMPARE(m_events.Codes(), QList<int>{EVENT_CHANNELS_CHANGED});
    std::list<qint64> offline{103};
    // Device 103 exists but is offline, which is told apart from an id that does not exist: 2035
    // against 8.
    QCOMPARE(m_svc->DevSyncChannelInfo(offline), 2035);
    std::list<qint64> unknown{999999};
    QCOMPARE(m_svc->DevSyncChannelInfo(unknown), 8);
}

void tst_DevEdit::remoteConfig()
{
    QList<QUrl> opened;
    // The replacement opener records the address instead of starting a browser. It refers to the
    // local list, so it must not stay set after the test; cleanup() removes it.
    svc_test::SetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    QCOMPARE(m_svc->DevGotoRemoteConfig(101, 0), 0);
    // The address is built from the device's own IP and port, here 8000, not the usual web port.
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://192.0.2.11:8000/"))});
    QCOMPARE(m_svc->DevGotoRemoteConfig(103, 0), 2035);
    QCOMPARE(m_svc->DevGotoRemoteConfig(999999, 0), 8);
    // Still one entry: the two refused calls did not reach the opener.
    QCOMPARE(opened.size(), 1);
    svc_test::SetUrlOpener([](const QUrl&) { return false; });
    // An opener that reports failure is passed on to the caller as 4, although the device itself
    // is online.
    QCOMPARE(m_svc->DevGotoRemoteConfig(101, 0), 4);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(tst_DevEdit)
#include "tst_devedit.moc"
