/*
 * Checks the service manager's queries, failure paths and device events against the demo site,
 * reached through the inherited m_svc. init() prepares the site before each test row and, except
 * for callsBeforeStartup, starts the service; cleanup() leaves the site again. Many tests hand in
 * outputs that already hold junk, so a call that fails to replace them is noticed. allQueries()
 * puts the queries into one common form, which lets the tests for a stopped service and for
 * injected failures run the same list. The event tests collect notices in a DeviceObserver from
 * another thread, and the last two tests check what calls answer while the service is stopping or
 * its instance is being deleted.
 */
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

using ChannelNamesByDevice = QMap<qint64, QStringList>;

namespace {

// One received event, with its fields copied out of the bean so that a test can look at them after
// Update() has returned. The thread is the one Update() ran on, which refreshAllEmitsLater
// compares with its own.
struct Seen
{
    int code;
    qint64 p1;
    qint64 p2;
    QThread* thread;
};

// Update() runs on a thread other than the test's, so seen is only touched with the mutex held.
// Tests poll with Count(), which leaves the list alone, and then collect with Take(), which
// empties it.
class DeviceObserver : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(Seen{e->nType, e->lParam1, e->lParam2, QThread::currentThread()});
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size();
    }
    std::vector<Seen> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Swapping under the lock hands over everything received so far and leaves seen empty in
        // one step. No event is lost or returned twice, and the next Take() holds only what came
        // after this one.
        std::vector<Seen> out;
        out.swap(seen);
        return out;
    }
    std::mutex mutex;
    std::vector<Seen> seen;
};

// Keeps the order of the list, so comparing the names also checks the order the service answers
// in. fromStdString reads the bytes as UTF-8, which the Chinese names rely on. devNames and
// chnNames work the same way.
QStringList orgNames(const std::list<COrgBean>& list)
{
    QStringList names;
    for (const COrgBean& o : list)
        names << QString::fromStdString(o.strName);
    return names;
}

QStringList devNames(const std::list<CDeviceBean>& list)
{
    QStringList names;
    for (const CDeviceBean& d : list)
        names << QString::fromStdString(d.strName);
    return names;
}

QStringList chnNames(const std::list<CChannelBean>& list)
{
    QStringList names;
    for (const CChannelBean& c : list)
        names << QString::fromStdString(c.strName);
    return names;
}

// Every query, called with junk-filled outputs; answers the code and whether
// all outputs came back empty.
using Query = std::function<int(CServiceManager*, bool& empty)>;

// The list is built anew on each call but in a fixed order, so an index stored by a _data function
// picks the same query in the test. The ids passed in exist on the demo site, because
// failureInjection also expects each query to answer 0 once no failure is set.
QList<QPair<QString, Query>> allQueries()
{
    QList<QPair<QString, Query>> q;
    q << qMakePair(QStringLiteral("OrgGetOrgList"), Query([](CServiceManager* s, bool& empty) {
             // Three default beans stand in for old content. If the call left the list untouched,
             // l.empty() would be false and the test would fail.
             std::list<COrgBean> l(3);
             const int rc = s->OrgGetOrgList(1, l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("OrgGetRootOrgList"), Query([](CServiceManager* s, bool& empty) {
             std::list<qint64> l{1, 2};
             const int rc = s->OrgGetRootOrgList(l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("OrgGetSubOrgList"), Query([](CServiceManager* s, bool& empty) {
             std::list<COrgBean> l(2);
             const int rc = s->OrgGetSubOrgList(1, l, ORG_TYPE_NORMAL);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("OrgGetOrgBean"), Query([](CServiceManager* s, bool& empty) {
             COrgBean o;
             o.lOrgId = 99;
             o.strName = "junk";
             const int rc = s->OrgGetOrgBean(1, o);
             // A single bean has no empty(), so the fields filled with junk above are checked for
             // their blank values instead.
             empty = o.lOrgId == 0 && o.strName.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("OrgGetDevList"), Query([](CServiceManager* s, bool& empty) {
             std::list<CDeviceBean> l(2);
             const int rc = s->OrgGetDevList(2, l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("OrgGetLogicChnList"), Query([](CServiceManager* s, bool& empty) {
             std::list<CChannelBean> l(2);
             const int rc = s->OrgGetLogicChnList(1, CHANNEL_TYPE_VIDEO, 0, l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("OrgGetExtChnList"), Query([](CServiceManager* s, bool& empty) {
             std::list<CChannelBean> l(2);
             const int rc = s->OrgGetExtChnList(1, CHANNEL_TYPE_SIGNAL_SOURCE, 0, l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("DevGetElement"), Query([](CServiceManager* s, bool& empty) {
             CDeviceBean d;
             d.lDevId = 5;
             d.strName = "junk";
             d.lstPtzChannels.resize(2);
             const int rc = s->DevGetElement(101, d);
             // A blank device has id 0 but type -1, so the type is not compared with 0. The PTZ
             // list is checked as well, since it was resized to two entries above.
             empty = d.lDevId == 0 && d.strName.empty() && d.lstPtzChannels.empty() && d.nDevType == -1;
             return rc;
         }));
    q << qMakePair(QStringLiteral("DevGetDeviceList"), Query([](CServiceManager* s, bool& empty) {
             std::list<qint64> l{1};
             const int rc = s->DevGetDeviceList(DEVICE_TYPE_ENCODER, l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("DevGetChannelList"), Query([](CServiceManager* s, bool& empty) {
             std::list<CChannelBean> l(4);
             const int rc = s->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0, l);
             empty = l.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("GetChnInfo"), Query([](CServiceManager* s, bool& empty) {
             CChannelBean c;
             c.lChnId = 3;
             c.strName = "junk";
             c.lstStream.resize(1);
             const int rc = s->GetChnInfo(MakeChnId(1, 101), c);
             // The stream list counts as output too: its one junk entry has to be gone along with
             // the id and the name.
             empty = c.lChnId == 0 && c.strName.empty() && c.lstStream.empty();
             return rc;
         }));
    // Rows of overloads carry the operation's name as their first word.
    q << qMakePair(QStringLiteral("DevGetChannelList set"), Query([](CServiceManager* s, bool& empty) {
             // The junk sits under key 5, which is not among the devices asked for. Overwriting
             // the entries of 101 and 102 would therefore not be enough; the map itself has to be
             // cleared.
             std::map<qint64, std::list<CChannelBean>> m{{5, std::list<CChannelBean>(2)}};
             const int rc = s->DevGetChannelList(QSet<qint64>{101, 102}, CHANNEL_TYPE_VIDEO, 0, m);
             empty = m.empty();
             return rc;
         }));
    q << qMakePair(QStringLiteral("DevRefreshAll"), Query([](CServiceManager* s, bool& empty) {
             // This operation has no output to inspect, so it reports empty as true and passes the
             // check shared by all rows.
             empty = true;
             return s->DevRefreshAll();
         }));
    return q;
}

} // namespace

// QObject has to be the first base class for moc. The fixture base supplies m_svc and the helpers
// for entering and leaving the demo site. Qt Test runs the private slots as tests, takes rows from
// the slot with the same name plus _data, and calls init() and cleanup() around every row.
class tst_ServiceManager : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void callsBeforeStartup_data();
    void callsBeforeStartup();

    void topOrganisations();
    void subOrganisations_data();
    void subOrganisations();
    void subOrganisationsByType();
    void logicalRoots();
    void logicalChannels_data();
    void logicalChannels();
    void devicesOfOrganisation_data();
    void devicesOfOrganisation();
    void deviceElement();
    void deviceLists_data();
    void deviceLists();
    void channelsOfDevice_data();
    void channelsOfDevice();
    void channelsOfDevices_data();
    void channelsOfDevices();
    void channelsOfDevicesOfflineState();
    void channelInfo();
    void channelInfoOfOfflineDevice();
    void channelInfoNotFound_data();
    void channelInfoNotFound();
    void deviceRecordThroughChannelInfo();

    void failureInjection_data();
    void failureInjection();
    void failureInjectionCount();

    void refreshAllEmitsLater();
    void statusChangeEmits();
    void unchangedStatusEmitsNothing();
    void callsAfterCleanup();
    void nestedCallWhileTheServiceStops();
    void callWaitingWhileTheInstanceGoes();
};

void tst_ServiceManager::init()
{
    QVERIFY(UseDemoSite());
    // Wrapping the name in a QByteArray compares the text; two plain char pointers would only be
    // compared by address. callsBeforeStartup needs the service prepared but not started, so it
    // skips the startup below.
    if (QByteArray(QTest::currentTestFunction()) != "callsBeforeStartup") {
        // Capture begins before the startup and ends after the log has been copied, so the lines
        // of a failed start can be shown in the test's message.
        svc_test::StartLogCapture();
        const int rc = m_svc->StartupService();
        const QList<svc_test::LogLine> log = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        // On failure the message shows the last two log lines, joined by a bar, or just the one
        // there is. With no line at all it shows the code, since last() must not be called on an
        // empty list.
        QVERIFY2(rc == 0, qPrintable(log.isEmpty() ? QString::number(rc) : (log.size() > 1 ? log.at(log.size() - 2).text + QStringLiteral(" | ") : QString()) + log.last().text));
    }
}

void tst_ServiceManager::cleanup()
{
    LeaveDemoSite();
}

void tst_ServiceManager::callsBeforeStartup_data()
{
    QTest::addColumn<int>("index");
    const auto queries = allQueries();
    // Only the position goes into the table. The test calls allQueries() again and takes the query
    // at that position; the query's name serves as the row's label.
    for (int i = 0; i < queries.size(); ++i)
        QTest::newRow(qPrintable(queries.at(i).first)) << i;
}

void tst_ServiceManager::callsBeforeStartup()
{
    QFETCH(int, index);
    bool empty = false;
    // A query on a service that was not started must fail and still clear its outputs. Starting
    // with empty as false makes sure the query itself has to set it.
    QCOMPARE(allQueries().at(index).second(m_svc, empty), int(SVC_ERR_FAILED));
    QVERIFY(empty);
}

void tst_ServiceManager::topOrganisations()
{
    std::list<COrgBean> top(1);
    // Id 0 stands for the level above all organisations. The same 0 comes back as the parent id of
    // each entry, which the loop below checks.
    QCOMPARE(m_svc->OrgGetOrgList(0, top), 0);
    // The physical tree first, then the logical folders.
    QCOMPARE(orgNames(top), (QStringList{"Headquarters", "Signal Source", "IPC", "Input Node", "Favorites", "TVWall"}));
    QCOMPARE(top.front().lOrgId, 13);
    for (const COrgBean& o : top)
        QCOMPARE(o.lParentId, 0);
}

void tst_ServiceManager::subOrganisations_data()
{
    QTest::addColumn<qint64>("org");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QStringList>("names");

    // All seven children are listed whatever their type; subOrganisationsByType splits the same
    // seven into six normal ones and one domain.
    QTest::newRow("headquarters in stored order")
        << qint64(13) << 0
        << QStringList{"Building A", "Building B", "Parking", QStringLiteral("北京分部"), QStringLiteral("上海分部"),
                       "Control Room", "Remote Domain"};
    QTest::newRow("second level") << qint64(14) << 0 << QStringList{"Lobby"};
    QTest::newRow("chinese branch") << qint64(6) << 0 << QStringList{QStringLiteral("朝阳办公区")};
    // An organisation without children is a success with an empty list. Only an id that does not
    // exist, as in the next row, is answered with an error.
    QTest::newRow("leaf") << qint64(10) << 0 << QStringList{};
    QTest::newRow("unknown") << qint64(999) << int(SVC_ERR_NOT_FOUND) << QStringList{};
}

void tst_ServiceManager::subOrganisations()
{
    QFETCH(qint64, org);
    QFETCH(int, rc);
    QFETCH(QStringList, names);
    std::list<COrgBean> list;
    QCOMPARE(m_svc->OrgGetOrgList(org, list), rc);
    QCOMPARE(orgNames(list), names);
    for (const COrgBean& o : list)
        QCOMPARE(o.lParentId, org);
}

void tst_ServiceManager::subOrganisationsByType()
{
    std::list<COrgBean> list;
    // The same list is passed to every call here, so the test also shows that results replace the
    // old content. After this call it holds one entry; if the next one appended, its size would be
    // 7 instead of 6.
    QCOMPARE(m_svc->OrgGetSubOrgList(13, list, ORG_TYPE_DOMAIN), 0);
    QCOMPARE(orgNames(list), QStringList{"Remote Domain"});
    QCOMPARE(list.front().nOrgType, int(ORG_TYPE_DOMAIN));
    QCOMPARE(m_svc->OrgGetSubOrgList(13, list, ORG_TYPE_NORMAL), 0);
    QCOMPARE(list.size(), size_t(6));
    // The six top entries of topOrganisations divide by type: three are normal and, in the next
    // query, three are channel groups.
    QCOMPARE(m_svc->OrgGetSubOrgList(0, list, ORG_TYPE_NORMAL), 0);
    QCOMPARE(orgNames(list), (QStringList{"Headquarters", "Favorites", "TVWall"}));
    QCOMPARE(m_svc->OrgGetSubOrgList(0, list, ORG_TYPE_CHANNEL_GROUP), 0);
    QCOMPARE(orgNames(list), (QStringList{"Signal Source", "IPC", "Input Node"}));
    QCOMPARE(m_svc->OrgGetSubOrgList(1030, list, ORG_TYPE_FAVORITE), 0);
    QCOMPARE(orgNames(list), (QStringList{"Entrances", "Server Rooms"}));
    // A type that no child has is not an error: the answer is 0 with an empty list, as for a leaf.
    QCOMPARE(m_svc->OrgGetSubOrgList(13, list, ORG_TYPE_KVM), 0);
    QVERIFY(list.empty());
    QCOMPARE(m_svc->OrgGetSubOrgList(4242, list, ORG_TYPE_NORMAL), int(SVC_ERR_NOT_FOUND));
}

void tst_ServiceManager::logicalRoots()
{
    std::list<qint64> roots{7};
    QCOMPARE(m_svc->OrgGetRootOrgList(roots), 0);
    // Five roots against six top entries: Headquarters, id 13, belongs to the physical tree and is
    // left out here. The 7 put in beforehand must be gone.
    QCOMPARE(QList<qint64>(roots.begin(), roots.end()), (QList<qint64>{1, 2, 3, 1030, 1040}));

    // Special folders carry their code.
    std::list<COrgBean> top;
    QCOMPARE(m_svc->OrgGetOrgList(0, top), 0);
    QStringList codes;
    for (const COrgBean& o : top)
        codes << QString::fromStdString(o.strCode);
    QCOMPARE(codes, (QStringList{"", "", "", "$$ORG_KVMIN", "$$ORG_Favorite", "$$ORG_TVWall"}));

    // A logical folder holds no devices; its sub-folders are listed like organisations.
    std::list<CDeviceBean> devices(1);
    QCOMPARE(m_svc->OrgGetDevList(1, devices), 0);
    QVERIFY(devices.empty());
    std::list<COrgBean> sub;
    QCOMPARE(m_svc->OrgGetOrgList(1, sub), 0);
    // The logical folder repeats five of the seven names under Headquarters. Control Room and
    // Remote Domain have no counterpart in it.
    QCOMPARE(orgNames(sub), (QStringList{"Building A", "Building B", "Parking", QStringLiteral("北京分部"),
                                         QStringLiteral("上海分部")}));
}

void tst_ServiceManager::logicalChannels_data()
{
    QTest::addColumn<qint64>("org");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QStringList>("names");

    // Folders 1 and 2 hold the same two channels in opposite order, so the order comes from the
    // folder and not from the device. Lobby PTZ is on device 201 and Roof Overview on 204; sorting
    // by device would put Lobby PTZ first in both rows.
    QTest::newRow("folder in filed order") << qint64(1) << 0 << 0u << 0 << QStringList{"Roof Overview", "Lobby PTZ"};
    QTest::newRow("audio mask") << qint64(2) << 0 << 0x200u << 0 << QStringList{"Lobby PTZ", "Roof Overview"};
    // The folder has channels, but none of type 1, so the answer is 0 with an empty list.
    QTest::newRow("other type") << qint64(1) << 1 << 0u << 0 << QStringList{};
    QTest::newRow("local inputs") << qint64(3) << 10 << 0u << 0
                                  << QStringList{"Decoder 1 Input HDMI", "Decoder 1 Input VGA", "Decoder 2 Input DVI",
                                                 "Decoder 2 Input SDI"};
    // The folder gathers the outputs of two decoders, all of Decoder 1 before those of Decoder 2:
    // 4 + 9 = 13 names.
    QTest::newRow("outputs of the wall folder") << qint64(1040) << 1 << 0u << 0
                                                << QStringList{"Decoder 1 Output 1", "Decoder 1 Output 2",
                                                               "Decoder 1 Output 3", "Decoder 1 Output 4",
                                                               "Decoder 2 Output 1", "Decoder 2 Output 2",
                                                               "Decoder 2 Output 3", "Decoder 2 Output 4",
                                                               "Decoder 2 Output 5", "Decoder 2 Output 6",
                                                               "Decoder 2 Output 7", "Decoder 2 Output 8",
                                                               "Decoder 2 Output 9"};
    // The id is known, so the call succeeds, but the physical tree has no channels filed in it.
    // Device 13's own camera is found through OrgGetDevList instead.
    QTest::newRow("physical organisation has none") << qint64(13) << 0 << 0u << 0 << QStringList{};
    QTest::newRow("physical building has none") << qint64(14) << 0 << 0u << 0 << QStringList{};
    QTest::newRow("unknown") << qint64(4242) << 0 << 0u << int(SVC_ERR_NOT_FOUND) << QStringList{};
}

void tst_ServiceManager::logicalChannels()
{
    QFETCH(qint64, org);
    QFETCH(int, type);
    QFETCH(uint, mask);
    QFETCH(int, rc);
    QFETCH(QStringList, names);
    std::list<CChannelBean> list(2);
    // The table stores plain ints, because they need no registration as a column type; the cast
    // turns them into the enum the call takes.
    QCOMPARE(m_svc->OrgGetLogicChnList(org, tagChannelType(type), mask, list), rc);
    QCOMPARE(chnNames(list), names);
    for (const CChannelBean& c : list)
        QCOMPARE(c.nChnType, type);
}

void tst_ServiceManager::devicesOfOrganisation_data()
{
    QTest::addColumn<qint64>("org");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("building a") << qint64(14) << 0 << QStringList{"NVR Building A", "Access Controller A"};
    QTest::newRow("parking: nvr and ipc") << qint64(16) << 0 << QStringList{"NVR Parking", "IPC Parking Barrier"};
    // Only devices filed directly in the organisation are listed. The recorder of Building A does
    // not appear here although the building lies below Headquarters.
    QTest::newRow("headquarters itself") << qint64(13) << 0 << QStringList{"IPC Roof"};
    QTest::newRow("decoders") << qint64(8) << 0 << QStringList{"Decoder 1", "Decoder 2"};
    QTest::newRow("domain has none") << qint64(9) << 0 << QStringList{};
    QTest::newRow("unknown") << qint64(999) << int(SVC_ERR_NOT_FOUND) << QStringList{};
}

void tst_ServiceManager::devicesOfOrganisation()
{
    QFETCH(qint64, org);
    QFETCH(int, rc);
    QFETCH(QStringList, names);
    std::list<CDeviceBean> list(1);
    QCOMPARE(m_svc->OrgGetDevList(org, list), rc);
    QCOMPARE(devNames(list), names);
    for (const CDeviceBean& d : list)
        QCOMPARE(d.lOrgId, org);
}

void tst_ServiceManager::deviceElement()
{
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(101, dev), 0);
    QCOMPARE(QString::fromStdString(dev.strName), QStringLiteral("NVR Building A"));
    QCOMPARE(dev.nDevType, 1);
    QCOMPARE(dev.nStatus, 1);
    QCOMPARE(dev.bDecoder, 0);
    QCOMPARE(QString::fromStdString(dev.strIp), QStringLiteral("192.0.2.11"));
    // The element brings its PTZ channels along. Recorder 101 has one, channel 1, the same channel
    // that channelInfo finds with bPtz set.
    QCOMPARE(dev.lstPtzChannels.size(), size_t(1));
    QCOMPARE(dev.lstPtzChannels.front().lChnId, MakeChnId(1, 101));

    // dev still holds recorder 101 at this point, so a field the call did not fill would show the
    // recorder's value.
    QCOMPARE(m_svc->DevGetElement(301, dev), 0);
    QCOMPARE(dev.nDevType, 4);
    QCOMPARE(dev.bDecoder, 1);

    QCOMPARE(m_svc->DevGetElement(103, dev), 0);
    QCOMPARE(dev.nStatus, 0);

    // A channel id is not a device id; its widened low 32 bits are.
    QCOMPARE(m_svc->DevGetElement(MakeChnId(1, 101), dev), int(SVC_ERR_NOT_FOUND));
    // dev held recorder 103 before the failed call. The id of 0 shows that a failure blanks the
    // bean and does not leave the last device in it.
    QCOMPARE(dev.lDevId, 0);
    QCOMPARE(m_svc->DevGetElement(DevIdOfChn(MakeChnId(1, 101)), dev), 0);
    QCOMPARE(dev.lDevId, 101);
    QCOMPARE(m_svc->DevGetElement(999, dev), int(SVC_ERR_NOT_FOUND));
    QVERIFY(dev.strName.empty());
}

void tst_ServiceManager::deviceLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QList<qint64>>("ids");

    // The encoder group covers the recorders, 101 to 105, as well as the cameras, 201 to 204.
    QTest::newRow("encoders") << int(DEVICE_TYPE_ENCODER) << 0
                              << QList<qint64>{101, 102, 103, 104, 105, 201, 202, 203, 204};
    QTest::newRow("decoders") << int(DEVICE_TYPE_DECODER) << 0 << QList<qint64>{301, 302};
    QTest::newRow("access control") << int(DEVICE_TYPE_ACCESS) << 0 << QList<qint64>{601, 602};
    // A value that is no known group is refused as a wrong parameter, which differs from a known
    // group without devices. The list is cleared in this case too, so the 77 put in by the test is
    // gone.
    QTest::newRow("unknown type") << 5 << int(SVC_ERR_INVALID_PARAM) << QList<qint64>{};
}

void tst_ServiceManager::deviceLists()
{
    QFETCH(int, type);
    QFETCH(int, rc);
    QFETCH(QList<qint64>, ids);
    std::list<qint64> list{77};
    QCOMPARE(m_svc->DevGetDeviceList(tagDeviceType(type), list), rc);
    QCOMPARE(QList<qint64>(list.begin(), list.end()), ids);
}

void tst_ServiceManager::channelsOfDevice_data()
{
    QTest::addColumn<qint64>("dev");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QStringList>("names");

    const QStringList a{"A Entrance", "A Lobby", "A Corridor 1F", "A Corridor 2F", "A Stairs", "A Elevator Hall",
                        "A Server Room", "A Roof"};
    // A mask of 0 filters nothing: all eight channels of the recorder are returned.
    QTest::newRow("all video in order") << qint64(101) << 0 << 0u << 0 << a;
    QTest::newRow("live and playback mask") << qint64(101) << 0 << 3u << 0 << a;
    // With the audio bit set in the mask, two of the eight channels are left, still in display
    // order.
    QTest::newRow("audio mask") << qint64(101) << 0 << 0x200u << 0 << QStringList{"A Entrance", "A Lobby"};
    QTest::newRow("alarm linkage mask") << qint64(101) << 0 << 0x2000u << 0 << QStringList{"A Entrance"};
    // The recorder exists but has no channel of this type, so this is a success with no names,
    // unlike the unknown device further down.
    QTest::newRow("no outputs on a recorder") << qint64(101) << 1 << 0u << 0 << QStringList{};
    QTest::newRow("decoder outputs") << qint64(301) << 1 << 0u << 0
                                     << QStringList{"Decoder 1 Output 1", "Decoder 1 Output 2", "Decoder 1 Output 3",
                                                    "Decoder 1 Output 4"};
    QTest::newRow("decoder local inputs") << qint64(301) << 8 << 0u << 0
                                          << QStringList{"Decoder 1 HDMI In 1", "Decoder 1 HDMI In 2"};
    QTest::newRow("chinese names") << qint64(104) << 0 << 0x200u << 0 << QStringList{QStringLiteral("会议室")};
    QTest::newRow("unknown device") << qint64(999) << 0 << 0u << int(SVC_ERR_NOT_FOUND) << QStringList{};
    QTest::newRow("channel id is no device") << qint64(MakeChnId(1, 101)) << 0 << 0u << int(SVC_ERR_NOT_FOUND)
                                             << QStringList{};
}

void tst_ServiceManager::channelsOfDevice()
{
    QFETCH(qint64, dev);
    QFETCH(int, type);
    QFETCH(uint, mask);
    QFETCH(int, rc);
    QFETCH(QStringList, names);
    std::list<CChannelBean> list(2);
    QCOMPARE(m_svc->DevGetChannelList(dev, tagChannelType(type), mask, list), rc);
    QCOMPARE(chnNames(list), names);
    for (const CChannelBean& c : list) {
        QCOMPARE(c.nDevId, dev);
        // The device can be read from the bean's field or worked out from the channel id; both
        // have to agree with the device asked for.
        QCOMPARE(DevIdOfChn(c.lChnId), dev);
        QCOMPARE(c.nChnType, type);
    }
}

void tst_ServiceManager::channelsOfDevices_data()
{
    QTest::addColumn<QList<qint64>>("devices");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("mask");
    // Expected: per device id, the names in display order.
    QTest::addColumn<ChannelNamesByDevice>("expected");

    const QStringList a{"A Entrance", "A Lobby", "A Corridor 1F", "A Corridor 2F", "A Stairs", "A Elevator Hall",
                        "A Server Room", "A Roof"};
    const QStringList b{"B Entrance", "B Reception", "B Meeting Room", "B Corridor", "B Loading Bay", "B Warehouse",
                        "B Back Door", "B Canteen"};
    QTest::newRow("two recorders") << QList<qint64>{102, 101} << 0 << 0u
                                   << ChannelNamesByDevice{{101, a}, {102, b}};
    QTest::newRow("mask narrows") << QList<qint64>{101, 102, 201} << 0 << 0x200u
                                  << ChannelNamesByDevice{{101, {"A Entrance", "A Lobby"}},
                                                               {102, {"B Reception"}},
                                                               {201, {"Lobby PTZ"}}};
    // Recorder 101 has no outputs, and the map has no key for it at all. Callers have to look a
    // device up and not assume that each id they passed is present.
    QTest::newRow("devices without such channels get no entry")
        << QList<qint64>{101, 301} << 1 << 0u
        << ChannelNamesByDevice{{301, {"Decoder 1 Output 1", "Decoder 1 Output 2", "Decoder 1 Output 3",
                                            "Decoder 1 Output 4"}}};
    // Four of the five ids name no device and are dropped without an error, so the call still
    // answers 0. The query for a single device reports SVC_ERR_NOT_FOUND for such ids.
    QTest::newRow("unknown ids and channel ids are skipped")
        << QList<qint64>{999, MakeChnId(1, 101), -4, 0, 204} << 0 << 0u
        << ChannelNamesByDevice{{204, {"Roof Overview"}}};
    QTest::newRow("empty set") << QList<qint64>{} << 0 << 0u << ChannelNamesByDevice{};
}

void tst_ServiceManager::channelsOfDevices()
{
    QFETCH(QList<qint64>, devices);
    QFETCH(int, type);
    QFETCH(uint, mask);
    // The alias keeps a comma out of the macro: with QMap<qint64, QStringList> written here, the
    // preprocessor would see three arguments where QFETCH takes two.
    QFETCH(ChannelNamesByDevice, expected);
    // Device 77 is not asked for in any row, so if the call kept this entry, the comparison with
    // the expected map would fail.
    std::map<qint64, std::list<CChannelBean>> map{{77, std::list<CChannelBean>(1)}};
    QCOMPARE(m_svc->DevGetChannelList(QSet<qint64>(devices.begin(), devices.end()), tagChannelType(type), mask, map), 0);
    ChannelNamesByDevice got;
    for (const auto& entry : map) {
        got.insert(entry.first, chnNames(entry.second));
        for (const CChannelBean& c : entry.second) {
            QCOMPARE(c.nDevId, entry.first);
            QCOMPARE(c.nChnType, type);
        }
    }
    QCOMPARE(got, expected);

    // The same as one query per device.
    for (const auto& entry : map) {
        // Only devices that got an entry are asked again, because for the skipped ids the single
        // query would answer with an error.
        std::list<CChannelBean> one;
        QCOMPARE(m_svc->DevGetChannelList(entry.first, tagChannelType(type), mask, one), 0);
        QCOMPARE(chnNames(one), chnNames(entry.second));
    }
}

void tst_ServiceManager::channelsOfDevicesOfflineState()
{
    // Many devices at once: more ids than one statement binds.
    QSet<qint64> ids{103, 101};
    // This adds 1000 ids that no device has, 100000 to 100999. Together with the two real ones the
    // call gets 1002 ids and must find exactly two devices, wherever these fall in the set.
    for (qint64 id = 100000; id < 101000; ++id)
        ids.insert(id);
    std::map<qint64, std::list<CChannelBean>> map;
    QCOMPARE(m_svc->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 0, map), 0);
    QCOMPARE(map.size(), size_t(2));
    // The parking recorder is offline: its channels are too, "not connected".
    for (const CChannelBean& c : map.at(103)) {
        QCOMPARE(c.nStatus, 0);
        QCOMPARE(c.nSignalState, 1);
    }
    QCOMPARE(map.at(101).front().nStatus, 1);
    QCOMPARE(map.at(101).back().nStatus, 0); // "A Roof" is offline itself
}

void tst_ServiceManager::channelInfo()
{
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), chn), 0);
    QCOMPARE(QString::fromStdString(chn.strName), QStringLiteral("A Entrance"));
    QCOMPARE(chn.lChnId, MakeChnId(1, 101));
    QCOMPARE(chn.nDevId, 101);
    QCOMPARE(chn.lChnDevId, 101);
    QCOMPARE(chn.nChnType, int(CHANNEL_TYPE_VIDEO));
    QCOMPARE(chn.nStatus, 1);
    QCOMPARE(chn.bPtz, 1);
    // The four rights are separate bits, so the expected value is 1 + 2 + 4 + 8 = 15 and no
    // further right may be set.
    QCOMPARE(chn.nPrivilege, 1 | 2 | 4 | 8);  // live, playback, download, PTZ
    // Only the audio bit is tested, since the ability value may carry others. It agrees with
    // channelsOfDevice, where the audio mask returns this channel.
    QVERIFY(chn.ulAbility & 0x200);
    QCOMPARE(chn.lstStream.size(), size_t(2));

    // An offline camera on an online recorder.
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(8, 101), chn), 0);
    QCOMPARE(chn.nStatus, 0);
    // Signal state 2 belongs to a camera that is offline by itself. When the whole recorder is
    // offline the state is 1, as channelInfoOfOfflineDevice shows.
    QCOMPARE(chn.nSignalState, 2);

    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 201), chn), 0);
    QCOMPARE(chn.bIpc, 1);

    // The call is given no channel type, so the id alone has to lead to a decoder output as well
    // as to a video channel.
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(3, 301), chn), 0);
    QCOMPARE(chn.nChnType, int(CHANNEL_TYPE_DECODER_OUTPUT));
}

void tst_ServiceManager::channelInfoOfOfflineDevice()
{
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(2, 103), chn), 0);
    // The recorder's state decides here: with device 103 offline, its channel is reported offline
    // too.
    QCOMPARE(chn.nStatus, 0);
    QCOMPARE(chn.nSignalState, 1);
}

void tst_ServiceManager::channelInfoNotFound_data()
{
    QTest::addColumn<qint64>("id");
    // Recorder 101 has channels 1 to 8, so 9 is the first number past the end.
    QTest::newRow("channel number past the device's") << qint64(MakeChnId(9, 101));
    QTest::newRow("unknown device") << qint64(MakeChnId(1, 999));
    QTest::newRow("zero") << qint64(0);
    // This is a bare device id with no channel number in it. Such ids are accepted when the device
    // exists, see deviceRecordThroughChannelInfo, but 999 does not.
    QTest::newRow("unknown device record") << qint64(999);
}

void tst_ServiceManager::channelInfoNotFound()
{
    QFETCH(qint64, id);
    CChannelBean chn;
    chn.strName = "junk";
    QCOMPARE(m_svc->GetChnInfo(id, chn), int(SVC_ERR_NOT_FOUND));
    QVERIFY(chn.strName.empty());
    QCOMPARE(chn.lChnId, 0);
}

void tst_ServiceManager::deviceRecordThroughChannelInfo()
{
    CChannelBean chn;
    // Given a device id, the call describes the device itself in a channel bean: all three ids are
    // 101 and the name is the recorder's.
    QCOMPARE(m_svc->GetChnInfo(101, chn), 0);
    QCOMPARE(chn.lChnId, 101);
    QCOMPARE(chn.nDevId, 101);
    QCOMPARE(chn.lChnDevId, 101);
    QCOMPARE(QString::fromStdString(chn.strName), QStringLiteral("NVR Building A"));
}

void tst_ServiceManager::failureInjection_data()
{
    QTest::addColumn<int>("index");
    const auto queries = allQueries();
    for (int i = 0; i < queries.size(); ++i)
        QTest::newRow(qPrintable(queries.at(i).first)) << i;
}

void tst_ServiceManager::failureInjection()
{
    QFETCH(int, index);
    const auto query = allQueries().at(index);
    // The failure is set by operation name, which is the first word of the label:
    // "DevGetChannelList set" becomes "DevGetChannelList". Both overloads therefore fail under the
    // same name.
    svc_test::FailOperation(query.first.section(QLatin1Char(' '), 0, 0).toLatin1().constData(), SVC_ERR_SERVER_BUSY);
    bool empty = false;
    QCOMPARE(query.second(m_svc, empty), int(SVC_ERR_SERVER_BUSY));
    QVERIFY(empty);
    QCOMPARE(query.second(m_svc, empty), int(SVC_ERR_SERVER_BUSY));   // until cleared

    // Other operations are not affected.
    const auto other = allQueries().at((index + 1) % allQueries().size());
    // The neighbour in the list must be a different operation. The two DevGetChannelList rows
    // share one name and would fail together, so they must not stand next to each other;
    // GetChnInfo lies between them. The remainder sends the last row back to the first.
    QCOMPARE(other.second(m_svc, empty), 0);

    svc_test::ClearFailures();
    // The query now fills its outputs, so only the code is compared and not the empty flag.
    QCOMPARE(query.second(m_svc, empty), 0);
}

void tst_ServiceManager::failureInjectionCount()
{
    // The third argument limits the failure to two calls. Without it, as in failureInjection, the
    // failure stays until ClearFailures().
    svc_test::FailOperation("GetChnInfo", SVC_ERR_TIMEOUT, 2);
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), chn), int(SVC_ERR_TIMEOUT));
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), chn), int(SVC_ERR_TIMEOUT));
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), chn), 0);
    QCOMPARE(chn.nDevId, 101);
}

void tst_ServiceManager::refreshAllEmitsLater()
{
    DeviceObserver obs;
    QCOMPARE(m_svc->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);
    QCOMPARE(m_svc->DevRefreshAll(), 0);
    // The refresh returns before its events arrive, so the test polls for them. Waiting for all
    // events afterwards gives a surplus one time to arrive; otherwise the exact count of 2 could
    // pass too early.
    QTRY_VERIFY_WITH_TIMEOUT(obs.Count() >= 2, 5000);
    QVERIFY(svc_test::WaitForEvents());
    const std::vector<Seen> seen = obs.Take();
    QCOMPARE(seen.size(), size_t(2));
    QCOMPARE(seen[0].code, int(EVENT_DEVICES_CHANGED));
    QCOMPARE(seen[1].code, int(EVENT_CHANNELS_CHANGED));
    for (const Seen& s : seen)
        QVERIFY(s.thread != QThread::currentThread());
    m_svc->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);
}

void tst_ServiceManager::statusChangeEmits()
{
    // The second observer listens to another event group and is there to show that device events
    // do not reach it.
    DeviceObserver obs, wall;
    QCOMPARE(m_svc->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&wall, EVENT_GROUP_WALL), 0);

    // Device 103 starts offline, so this is a real change. It gives three events in a fixed order:
    // the status notice with the device id and the new status, then the two change notices.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    QVERIFY(svc_test::WaitForEvents());
    std::vector<Seen> seen = obs.Take();
    QCOMPARE(seen.size(), size_t(3));
    QCOMPARE(seen[0].code, int(EVENT_DEVICE_STATUS));
    QCOMPARE(seen[0].p1, 103);
    QCOMPARE(seen[0].p2, 1);
    QCOMPARE(seen[1].code, int(EVENT_DEVICES_CHANGED));
    QCOMPARE(seen[2].code, int(EVENT_CHANNELS_CHANGED));
    QVERIFY(wall.Take().empty());

    CChannelBean chn;
    // The queries have to show the new state as well. The same channel is offline in
    // channelInfoOfOfflineDevice, before any change.
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(2, 103), chn), 0);
    QCOMPARE(chn.nStatus, 1);
    CDeviceBean dev;
    QCOMPARE(m_svc->DevGetElement(103, dev), 0);
    QCOMPARE(dev.nStatus, 1);

    QCOMPARE(svc_test::SetDeviceStatus(101, 0), 0);
    QVERIFY(svc_test::WaitForEvents());
    // The earlier events were taken out above, so these three belong to the second change alone,
    // this time from online to offline.
    seen = obs.Take();
    QCOMPARE(seen.size(), size_t(3));
    QCOMPARE(seen[0].p1, 101);
    QCOMPARE(seen[0].p2, 0);
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), chn), 0);
    QCOMPARE(chn.nStatus, 0);

    // A refresh after the change reports no further status notice.
    QCOMPARE(m_svc->DevRefreshAll(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(obs.Count() >= 2, 5000);
    QVERIFY(svc_test::WaitForEvents());
    seen = obs.Take();
    // Two events and not three: the status changed before the refresh and has been reported
    // already.
    QCOMPARE(seen.size(), size_t(2));
    QCOMPARE(seen[0].code, int(EVENT_DEVICES_CHANGED));

    m_svc->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    m_svc->DetachServiceEvent(&wall, EVENT_GROUP_WALL);
}

void tst_ServiceManager::unchangedStatusEmitsNothing()
{
    DeviceObserver obs;
    m_svc->AttachServiceEvent(&obs, EVENT_GROUP_DEVICE);
    // Device 101 is online already, so setting it to 1 succeeds without an event. The next two
    // calls are refused, for an unknown device and for a status of 7, and must stay silent too.
    QCOMPARE(svc_test::SetDeviceStatus(101, 1), 0);
    QCOMPARE(svc_test::SetDeviceStatus(999, 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc_test::SetDeviceStatus(101, 7), int(SVC_ERR_INVALID_PARAM));
    // An empty list only proves something once pending events have had their chance to arrive.
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(obs.Take().empty());
    m_svc->DetachServiceEvent(&obs, EVENT_GROUP_DEVICE);
}

void tst_ServiceManager::callsAfterCleanup()
{
    m_svc->CleanupService();
    const auto queries = allQueries();
    for (const auto& q : queries) {
        // Reset for each query, so that a result left by the one before cannot pass for this
        // one's.
        bool empty = false;
        QCOMPARE(q.second(m_svc, empty), int(SVC_ERR_FAILED));
        QVERIFY2(empty, qPrintable(q.first));
    }
    QCOMPARE(svc_test::SetDeviceStatus(101, 0), int(SVC_ERR_FAILED));
    // And it starts again.
    QCOMPARE(m_svc->StartupService(), 0);
    std::list<COrgBean> top;
    QCOMPARE(m_svc->OrgGetOrgList(0, top), 0);
    QCOMPARE(top.front().lOrgId, 13);
}

void tst_ServiceManager::callWaitingWhileTheInstanceGoes()
{
    // One operation holds the service (inside the clock) while the instance
    // is deleted on another thread; a second call then waits for the lock.
    // The deletion waits for both; the second is answered 1.
    std::atomic<bool> release{false};
    // Set before the thread starts, so the clock knows which thread to stop. Other threads that
    // ask for the time get it at once.
    std::atomic<QThread*> holder{nullptr};
    std::atomic<bool> held{false};
    // The clock refers to local variables of this test, so it has to be taken out again before the
    // function ends, and only after the threads using it are done.
    svc_test::SetClock([&]() -> N_TIME_T {
        if (QThread::currentThread() == holder.load()) {
            held = true;
            while (!release.load())
                QThread::msleep(1);
        }
        return 1800000000;
    });
    // -1 means no answer yet and differs from the code expected below, so a call that never
    // finished would be noticed.
    int first = -1;
    std::unique_ptr<QThread> pHolder(QThread::create([&] { first = m_svc->VideoWallPatrolPlayControl(2, 999, 1); }));
    holder = pHolder.get();
    pHolder->start();
    // The deletion may start only after the first operation is stopped inside the clock. Otherwise
    // it could get the lock first and there would be nothing to wait for.
    QTRY_VERIFY(held.load());
    std::unique_ptr<QThread> pDeleter(QThread::create([] { CServiceManager::DelInstance(); }));
    pDeleter->start();
    // Nothing visible tells that a thread is waiting for a lock, so a short sleep gives the
    // deletion time to get there before the second call begins.
    QThread::msleep(100); // the deletion waits for the write lock
    CServiceManager* pSvc = m_svc;
    int second = -1;
    std::unique_ptr<QThread> pSecond(QThread::create([&] {
        CChannelBean chn;
        second = pSvc->GetChnInfo(MakeChnId(1, 101), chn);
    }));
    pSecond->start();
    QTRY_VERIFY(pSecond->isRunning());
    QThread::msleep(200); // the second call waits behind the writer
    release = true;
    // The waits are limited, so a deadlock ends as a failed check and not as a test that hangs.
    QVERIFY(pHolder->wait(10000));
    QVERIFY(pSecond->wait(10000));
    QVERIFY(pDeleter->wait(20000));
    svc_test::SetClock(nullptr);
    // The instance has been deleted, so the pointer must not keep its address for what runs later,
    // such as cleanup().
    m_svc = nullptr;
    QCOMPARE(second, int(SVC_ERR_FAILED));
    QCOMPARE(first, int(SVC_ERR_NOT_FOUND));
}

void tst_ServiceManager::nestedCallWhileTheServiceStops()
{
    // An operation holds the service when a stop begins, and calls another
    // operation on the same thread.
    int nested = -1;
    int outer = -1;
    // The first function is the outer operation, and the second makes the inner call while that
    // operation still holds the service. The inner one must not queue behind the stop, because the
    // stop itself waits for the outer operation to end.
    QVERIFY(RunWhileServiceStops([&] { outer = m_svc->VideoWallPatrolPlayControl(2, 999, 1); },
                                 [&] {
                                     CChannelBean chn;
                                     nested = m_svc->GetChnInfo(MakeChnId(1, 101), chn);
                                 }));
    // The inner call returns (as any call once the stop began) instead of
    // waiting for good; the outer one ends normally.
    QCOMPARE(nested, int(SVC_ERR_FAILED));
    QCOMPARE(outer, int(SVC_ERR_NOT_FOUND));
    // The stop went through after the operation.
    CChannelBean after;
    // Here the service is stopped but its instance still exists, so m_svc can be called and
    // answers with an error.
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 101), after), int(SVC_ERR_FAILED));
}

// This main function creates a QCoreApplication, so the tests need no display. The moc file is
// included below because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_ServiceManager)
#include "tst_servicemanager.moc"
