// Mixed-traffic live reports: kind-2 subscriptions drive the generator, the
// reports reach group 26 only as code 104 with their payload, only for
// subscribed reporting channels the session may see; the snapshots are
// stored; the scene key table; the vehicle makes.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/mixed/mixed_testseam.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"
#include "svc/recognition/beans_recognition.h"

#include <QImage>
#include <QSet>
#include <QMutex>
#include <QtTest>

namespace {

// Drives live reports by hand and checks what arrives and what is stored. Each test, and each data
// row, gets a fresh demo site from init() with a fixed clock and a generator that moves when told
// to. The usual path is SmartSubscribe, then AdvanceMixedGenerator with a time in milliseconds,
// which answers how many reports it raised, then delivered() to wait for the bus, and then the
// lists that ReportRecorder copied. Tests of payloads and pictures take reports straight from
// MakeMixedReport, which needs no subscription.
constexpr N_TIME_T kNow = 1800000000;
const CHN_ID kChaoyang = MakeChnId(1, 203);     // 朝阳前门, its device offline
const CHN_ID kShanghai = MakeChnId(1, 105);     // 上海大门
const CHN_ID kRoof = MakeChnId(1, 204);         // Roof Overview
const CHN_ID kLevelNorth = MakeChnId(3, 103);   // flag 2: reports nothing
const CHN_ID kAEntrance = MakeChnId(1, 101);    // flag 0
const CHN_ID kRamp = MakeChnId(7, 103);         // Parking Ramp, its device offline

// Makes up window handles that tell subscribers apart: window(0) is 0x2000, window(1) is 0x2010.
// No window stands behind them, so they must not be dereferenced.
void* window(int n)
{
    return reinterpret_cast<void*>(quintptr(0x2000 + n * 16));
}

// Copies each report during the callback, as the live page does.
class ReportRecorder : public IObserver<CEventBean>
{
public:
    // Runs on the bus's side while the test thread sleeps in delivered(), hence the lock here and
    // in the getters.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        // Every code is noted, even of an event without payload, so a test can see an event that
        // should not have come to its group.
        m_codes << e->nType;
        // lParam2 carries the payload's address and lParam1 the channel. Both lists grow together,
        // so the same index means the same report.
        if (e->nType == EVENT_MIXED_REPORT && e->lParam2) {
            m_reports << *reinterpret_cast<const CStructDataInfo*>(e->lParam2);
            m_channels << e->lParam1;
        }
    }
    // Returns a copy made under the lock, so the caller can walk it while further reports come in.
    QList<CStructDataInfo> Reports()
    {
        QMutexLocker lock(&m_mutex);
        return m_reports;
    }
    QList<qint64> Channels()
    {
        QMutexLocker lock(&m_mutex);
        return m_channels;
    }
    QList<int> Codes()
    {
        QMutexLocker lock(&m_mutex);
        return m_codes;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_reports.clear();
        m_channels.clear();
        m_codes.clear();
    }

private:
    QMutex m_mutex;
    QList<CStructDataInfo> m_reports;
    QList<qint64> m_channels;
    QList<int> m_codes;
};

// The cameras of the stored records of every kind between from and to.
QSet<qint64> camerasOfRecords(CServiceManager* svc, N_TIME_T from, N_TIME_T to)
{
    CAlarmQueryCond cond;
    cond.nStart = 0;
    // One page of at most 1000 records is read for each kind, so cameras seen just in later
    // records are missing; keep the range short.
    cond.nCount = 1000;
    cond.lstItem.push_back({5, 3, std::to_string(from)});
    cond.lstItem.push_back({5, 4, std::to_string(to)});
    QSet<qint64> out;
    int total = 0;
    QList<CStructFaceRecordLogInfo> faces;
    QList<CStructNoMotorVheicleRecordLogInfo> nonMotor;
    QList<CStructVehicleRecordLogInfo> vehicles;
    // A failed search gives a set holding only -1. Callers should also ask for a camera that must
    // be there, as a check for absent ones alone would pass on it.
    if (svc->GetFaceRecordByDetail(cond, total, faces) || svc->GetNonVehicleRecordByDetail(cond, total, nonMotor)
        || svc->GetVehicleRecordByDetail(cond, total, vehicles))
        return {-1};
    for (const auto& r : faces)
        out << r.channelId;
    for (const auto& r : nonMotor)
        out << r.channelId;
    for (const auto& r : vehicles)
        out << r.channelId;
    return out;
}

// Waits until the bus has handed over everything raised so far.
bool delivered()
{
    // Gives up after 200 waits of 5 ms, about a second. Call it before reading a recorder, and
    // before clearing one, or reports still on their way turn up in the next step.
    for (int i = 0; i < 200; ++i) {
        if (svc_test::HeldMixedReports() == 0)
            return true;
        QThread::msleep(5);
    }
    return false;
}

} // namespace

// The recorders are members and outlive a single test, so cleanup() has to empty them; the rest of
// the state is built anew by init().
class tst_MixedLive : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private:
    ReportRecorder m_mixed;     // group 26
    ReportRecorder m_others;    // the face and vehicle groups

    // Role 2 is the operator's. The rights are set before the login, so the session begins with
    // them.
    void asOperator(const std::list<int>& permissions)
    {
        QCOMPARE(svc_test::SetRolePermissions(2, permissions), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    }

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        // Set before the start, because the start time divides the history: offline cameras have
        // records before it and none after.
        svc_test::SetClock([] { return kNow; });
        QCOMPARE(m_svc->StartupService(), 0);
        // From here on reports come from AdvanceMixedGenerator alone, which makes their number
        // countable. subscriptionRights sets this again after it restarts the service.
        svc_test::SetMixedGeneratorManual(true);
        m_svc->AttachServiceEvent(&m_mixed, EVENT_GROUP_MIXED_LIVE);
        std::list<tagEventGroup> others{EVENT_GROUP_FACE_LIVE, EVENT_GROUP_VEHICLE_LIVE};
        m_svc->AttachServiceEvent(&m_others, others);
    }
    void cleanup()
    {
        // Ends the subscriptions first, then detaches the recorders, and empties them last, so
        // that no report arrives in a recorder already cleared.
        m_svc->SmartSubscribeClear();
        m_svc->DetachServiceEvent(&m_mixed, EVENT_GROUP_MIXED_LIVE);
        std::list<tagEventGroup> others{EVENT_GROUP_FACE_LIVE, EVENT_GROUP_VEHICLE_LIVE};
        m_svc->DetachServiceEvent(&m_others, others);
        m_mixed.Clear();
        m_others.Clear();
        svc_test::SetMixedGeneratorManual(false);
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    void flagOfDemoChannels_data()
    {
        // As the rows of reportsOfSubscriptions show, channels with flag 1 report, while 0 and 2
        // do not. The flag is independent of the device's state: 朝阳前门 has 1 though its device is
        // offline.
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<int>("flag");
        QTest::newRow("朝阳前门") << qint64(kChaoyang) << 1;
        QTest::newRow("Roof Overview") << qint64(kRoof) << 1;
        QTest::newRow("上海大门") << qint64(kShanghai) << 1;
        QTest::newRow("Parking Ramp") << qint64(MakeChnId(7, 103)) << 1;
        QTest::newRow("B Loading Bay") << qint64(MakeChnId(5, 102)) << 1;
        QTest::newRow("Parking Level -1 North") << qint64(kLevelNorth) << 2;
        QTest::newRow("A Entrance") << qint64(kAEntrance) << 0;
    }
    void flagOfDemoChannels()
    {
        QFETCH(qint64, chn);
        QFETCH(int, flag);
        CChannelBean bean;
        QCOMPARE(m_svc->GetChnInfo(chn, bean), 0);
        QCOMPARE(bean.nMixDetect, flag);
    }

    // Reports come for subscribed reporting channels only, to group 26 only.
    void reportsOfSubscriptions_data()
    {
        QTest::addColumn<QList<qint64>>("subscribed");
        QTest::addColumn<QList<qint64>>("reporting");
        QTest::newRow("one camera") << QList<qint64>{kShanghai} << QList<qint64>{kShanghai};
        QTest::newRow("two cameras") << QList<qint64>{kShanghai, kRoof} << QList<qint64>{kShanghai, kRoof};
        // Two windows on one camera: the number of reports has to stay within the bounds for a
        // single camera.
        QTest::newRow("two panes, one camera") << QList<qint64>{kRoof, kRoof} << QList<qint64>{kRoof};
        QTest::newRow("flag 2") << QList<qint64>{kLevelNorth} << QList<qint64>{};
        QTest::newRow("flag 0") << QList<qint64>{kAEntrance} << QList<qint64>{};
        QTest::newRow("none") << QList<qint64>{} << QList<qint64>{};
    }
    void reportsOfSubscriptions()
    {
        QFETCH(QList<qint64>, subscribed);
        QFETCH(QList<qint64>, reporting);
        // The answer 1 means accepted. Channels with flag 0 or 2 are accepted as well; they just
        // bring no reports.
        for (int i = 0; i < subscribed.size(); ++i)
            QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, subscribed.at(i), window(i)), 1);
        const int sent = svc_test::AdvanceMixedGenerator(30000);
        QVERIFY(delivered());
        const QList<qint64> channels = m_mixed.Channels();
        // Each report raised has to arrive exactly once and with its payload, as the recorder
        // lists a channel only together with one.
        QCOMPARE(channels.size(), sent);
        // 2 to 6 s apart: five to fifteen reports in 30 s per camera.
        for (qint64 chn : reporting) {
            const int n = int(channels.count(chn));
            QVERIFY2(n >= 5 && n <= 15, qPrintable(QString::number(n)));
        }
        // For the rows that expect no reporting camera, this fails on the first report that
        // arrives.
        for (qint64 chn : channels)
            QVERIFY(reporting.contains(chn));
        for (int code : m_mixed.Codes())
            QCOMPARE(code, int(EVENT_MIXED_REPORT));
        // The second recorder listens to the face and vehicle groups, so it would show a report
        // that strayed there.
        QVERIFY(!m_others.Codes().contains(EVENT_MIXED_REPORT));
    }

    void offlineCameraReportsNothing()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kShanghai, window(0)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kRoof, window(1)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kChaoyang, window(2)), 1);
        // Taken offline after its subscription was accepted, so the state has to be looked at when
        // reports are made, not just when subscribing. 朝阳前门 was offline from the outset.
        QCOMPARE(svc_test::SetDeviceStatus(105, 0), 0);
        QVERIFY(svc_test::AdvanceMixedGenerator(30000) > 0);
        QVERIFY(delivered());
        QVERIFY(!m_mixed.Channels().contains(kShanghai));
        QVERIFY(!m_mixed.Channels().contains(kChaoyang));
        // The online camera proves that the generator ran; without it the two checks above could
        // pass on silence.
        QVERIFY(m_mixed.Channels().contains(kRoof));
    }

    // The history filled at the first use after a start: up to the start
    // every reporting camera's, from the start on the online cameras' only.
    void offlineCameraFillsNoHistoryAfterTheStart()
    {
        // The service started at kNow. The clock has to move before the first use, since that use
        // fills the history up to the time it finds.
        svc_test::SetClock([] { return kNow + 4 * 3600; });
        QVERIFY(svc_test::MixedRecordCount(MIXED_RECORD_VEHICLE) > 0);
        // The two ranges meet at the start without overlapping: this one ends at kNow - 1, the
        // next begins at kNow.
        const QSet<qint64> before = camerasOfRecords(m_svc, kNow - 4 * 3600, kNow - 1);
        QVERIFY(before.contains(kChaoyang) && before.contains(kRamp) && before.contains(kRoof));
        const QSet<qint64> after = camerasOfRecords(m_svc, kNow, kNow + 4 * 3600);
        QVERIFY(after.contains(kRoof) && after.contains(kShanghai));
        QVERIFY(!after.contains(kChaoyang));
        QVERIFY(!after.contains(kRamp));
    }

    void reportContents()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kShanghai, window(0)), 1);
        // At 2 to 6 s apart, 120 s bring about 20 to 60 reports from one camera, enough for each
        // kind of content to turn up.
        QVERIFY(svc_test::AdvanceMixedGenerator(120000) > 10);
        QVERIFY(delivered());
        int faces = 0, persons = 0, nonMotor = 0, vehicles = 0, bareFaces = 0, high = 0;
        for (const CStructDataInfo& r : m_mixed.Reports()) {
            QVERIFY(r.persons.size() <= 3);
            QVERIFY(r.nonMotorVehicles.size() <= 2);
            QVERIFY(r.vehicles.size() <= 2);
            for (const CStructPersonInfo& p : r.persons) {
                QCOMPARE(p.cameraName, QStringLiteral("上海大门"));
                // The clock stands still while the generator is moved on, so reports 120 s apart
                // carry the same time.
                QCOMPARE(p.snapTime, kNow);
                QVERIFY(p.id != 0);
                // Counts ids above 2147483648, which do not fit a signed 32-bit integer; some must
                // occur, so that code cutting ids short is noticed.
                high += p.id > (qint64(1) << 31);
                ++persons;
            }
            for (const CStructFaceInfo& f : r.faces) {
                QVERIFY(f.id != 0);
                // The scene comes as a key, not as a picture; GetSystemPicture turns it into one,
                // as sceneKeys tests.
                QVERIFY(QString::fromStdString(f.scenePicture.strUrl).startsWith(QLatin1String("mix:scene:")));
                ++faces;
            }
            for (const CStructNonMotorVehicleInfo& v : r.nonMotorVehicles) {
                QVERIFY(v.riders.size() <= 2);
                QVERIFY(v.id != 0);
                ++nonMotor;
            }
            for (const CStructVehicleInfo& v : r.vehicles) {
                QVERIFY(v.id != 0);
                QVERIFY(!v.logoCode.isEmpty());
                ++vehicles;
            }
        }
        QVERIFY(faces > 0 && persons > 0 && nonMotor > 0 && vehicles > 0);
        QVERIFY(high > 0);
        // A few reports carry faces whose persons are not made out.
        for (quint64 n = 0; n < 200; ++n) {
            CStructDataInfo r;
            QCOMPARE(svc_test::MakeMixedReport(kRoof, n, r), 0);
            bareFaces += r.persons.isEmpty() && !r.faces.isEmpty();
        }
        // Fewer than 50 in 200 keeps such reports below a quarter.
        QVERIFY(bareFaces > 0 && bareFaces < 50);
    }

    void noneAfterUnsubscribing()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kShanghai, window(0)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kRoof, window(1)), 1);
        QVERIFY(svc_test::AdvanceMixedGenerator(10000) > 0);
        // The window names the subscription to end, so the one of window(1) on the other camera
        // goes on.
        QVERIFY(m_svc->SmartUnsubscribe(SMART_SUBSCRIBE_STRUCT, window(0)));
        // Reports raised before the unsubscribing may still be under way; they have to be in
        // before Clear(), or they would look like reports that came after it.
        QVERIFY(delivered());
        m_mixed.Clear();
        svc_test::AdvanceMixedGenerator(30000);
        QVERIFY(delivered());
        // The remaining camera has to go on reporting, otherwise the absence of the other one
        // would prove nothing.
        QVERIFY(!m_mixed.Channels().isEmpty());
        QVERIFY(!m_mixed.Channels().contains(kShanghai));
        // The face page's clear ends these too.
        m_svc->SmartSubscribeClear();
        m_mixed.Clear();
        QCOMPARE(svc_test::AdvanceMixedGenerator(30000), 0);
        QVERIFY(delivered());
        QVERIFY(m_mixed.Reports().isEmpty());
    }

    // Every snapshot is stored: a person with its face once, a face without
    // its person too.
    void snapshotsStored()
    {
        // These counts also bring about the first use that fills the demo's history, so the
        // history is not mistaken for stored snapshots in the comparison below.
        const qint64 faces0 = svc_test::MixedRecordCount(MIXED_RECORD_FACE);
        const qint64 nonMotor0 = svc_test::MixedRecordCount(MIXED_RECORD_NONMOTOR);
        const qint64 vehicles0 = svc_test::MixedRecordCount(MIXED_RECORD_VEHICLE);
        QVERIFY(faces0 > 1000 && nonMotor0 > 1000 && vehicles0 > 1000);     // the demo's history
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kRoof, window(0)), 1);
        QVERIFY(svc_test::AdvanceMixedGenerator(60000) > 0);
        QVERIFY(delivered());
        qint64 faceRecords = 0, nonMotor = 0, vehicles = 0;
        for (const CStructDataInfo& r : m_mixed.Reports()) {
            // A person and its face share an id and make one record. Persons 11 and 12 with faces
            // 11 and 13 give the set {11, 12, 13}, so three records. The set is made anew for each
            // report.
            QSet<qint64> ids;
            for (const CStructPersonInfo& p : r.persons)
                ids << p.id;
            for (const CStructFaceInfo& f : r.faces)
                ids << f.id;
            faceRecords += ids.size();
            nonMotor += r.nonMotorVehicles.size();
            vehicles += r.vehicles.size();
        }
        QCOMPARE(svc_test::MixedRecordCount(MIXED_RECORD_FACE), faces0 + faceRecords);
        QCOMPARE(svc_test::MixedRecordCount(MIXED_RECORD_NONMOTOR), nonMotor0 + nonMotor);
        QCOMPARE(svc_test::MixedRecordCount(MIXED_RECORD_VEHICLE), vehicles0 + vehicles);

        // A chosen payload of faces alone is filed face by face.
        CStructDataInfo payload;
        // The two faces are default-made and thus alike, yet two records are expected. kRoof is
        // still subscribed, which RaiseMixedReport asks for.
        payload.faces << CStructFaceInfo() << CStructFaceInfo();
        const qint64 before = svc_test::MixedRecordCount(MIXED_RECORD_FACE);
        QCOMPARE(svc_test::RaiseMixedReport(kRoof, payload, true), 0);
        QCOMPARE(svc_test::MixedRecordCount(MIXED_RECORD_FACE), before + 2);
    }

    void chosenPayload()
    {
        CStructDataInfo payload;
        CStructPersonInfo p;
        // Beyond 4294967296, so an id passed on in 32 bits anywhere along the way would come out
        // changed.
        p.id = 9000000000LL;
        p.cameraName = QStringLiteral("chosen");
        payload.persons << p;
        CStructVehicleInfo v;
        v.id = 7;
        v.plateNo = QStringLiteral("京A12345");
        payload.vehicles << v;
        QCOMPARE(svc_test::RaiseMixedReport(kShanghai, payload), SVC_ERR_NOT_FOUND);   // not subscribed
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kShanghai, window(0)), 1);
        QCOMPARE(svc_test::RaiseMixedReport(kShanghai, payload), 0);
        QVERIFY(delivered());
        const QList<CStructDataInfo> reports = m_mixed.Reports();
        // Exactly one: the attempt before the subscription must not have left a report behind.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().persons.size(), 1);
        QCOMPARE(reports.first().persons.first().id, 9000000000LL);
        QCOMPARE(reports.first().vehicles.first().plateNo, QStringLiteral("京A12345"));
        QCOMPARE(svc_test::HeldMixedReports(), 0);
    }

    // Permission 30 and the channel's live privilege; channels of the role.
    void subscriptionRights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("privilege");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("answer");
        // In these rows privilege 7 includes the live privilege; 6, which lacks the lowest bit,
        // does not.
        QTest::newRow("30") << QList<int>{0, 30} << 7 << false << 1;
        QTest::newRow("without 30") << QList<int>{0, 31} << 7 << false << 0;
        QTest::newRow("no live privilege") << QList<int>{0, 30} << 6 << false << 0;
        // Rights and privilege are in order here; the role's channel list alone has to cause the
        // refusal.
        QTest::newRow("channel not of the role") << QList<int>{0, 30} << 7 << true << 0;
    }
    void subscriptionRights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, privilege);
        QFETCH(bool, limited);
        QFETCH(int, answer);
        if (limited) {
            // The role's channels are written straight into the file, so the service is stopped
            // for it and started again. The role is limited to kRoof, which leaves kShanghai
            // outside.
            m_svc->CleanupService();
            QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                               {QStringLiteral("UPDATE roles SET res_limited = 1 WHERE id = 2"),
                                QStringLiteral("DELETE FROM role_resources WHERE role_id = 2 AND kind = 0"),
                                QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level)"
                                               " VALUES (2, 0, %1, 1)")
                                    .arg(kRoof)}));
            QCOMPARE(m_svc->StartupService(), 0);
            svc_test::SetMixedGeneratorManual(true);
        }
        QCOMPARE(svc_test::SetChannelPrivilege(kShanghai, privilege), 0);
        asOperator(std::list<int>(permissions.begin(), permissions.end()));
        // A refusal is the answer 0 and not an error code, so the expected answer also serves as
        // the length of the list below.
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kShanghai, window(0)), answer);
        std::list<qint64> list;
        QCOMPARE(m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_STRUCT, list), 0);
        QCOMPARE(int(list.size()), answer);
        svc_test::AdvanceMixedGenerator(20000);
        QVERIFY(delivered());
        // A refused subscription must bring no reports either, not just a refusing answer.
        QCOMPARE(m_mixed.Reports().isEmpty(), answer == 0);
    }

    // A role that loses 30 hears no more reports.
    void reportsStopWithTheRight()
    {
        // Here the right is lost while the session and its subscription last, so it has to be
        // checked again when reports are raised.
        asOperator({0, 30});
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, kShanghai, window(0)), 1);
        QVERIFY(svc_test::AdvanceMixedGenerator(10000) > 0);
        // Waits for the reports raised while the right was still there, so that Clear() below
        // removes them all.
        QVERIFY(delivered());
        QCOMPARE(svc_test::SetRolePermissions(2, {0, 31}), 0);
        m_mixed.Clear();
        QCOMPARE(svc_test::AdvanceMixedGenerator(20000), 0);
        QVERIFY(delivered());
        QVERIFY(m_mixed.Reports().isEmpty());
    }

    void sceneKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rc");
        // A null key stands for one taken from a generated report; the other rows give theirs
        // literally.
        QTest::newRow("a report's key") << QString() << 0;
        QTest::newRow("empty") << QStringLiteral("") << 2145;
        QTest::newRow("prefix alone") << QStringLiteral("mix:scene:") << 2145;
        QTest::newRow("not a number") << QStringLiteral("mix:scene:abc") << 2145;
        QTest::newRow("zero") << QStringLiteral("mix:scene:0") << 2145;
        QTest::newRow("negative") << QStringLiteral("mix:scene:-5") << 2145;
        // QString's own number conversion skips blanks at the ends, so the key has to be checked
        // more strictly than that.
        QTest::newRow("trailing space") << QStringLiteral("mix:scene:12 ") << 2145;
        // 23 digits, while a signed 64-bit number has at most 19.
        QTest::newRow("too large") << QStringLiteral("mix:scene:99999999999999999999999") << 2145;
        QTest::newRow("upper case") << QStringLiteral("MIX:SCENE:12") << 2145;
        // This row and the next three ask for files and addresses: nothing but the prefix with a
        // positive number may lead to a picture, and nothing may follow the number.
        QTest::newRow("file url") << QStringLiteral("file:///etc/passwd") << 2145;
        QTest::newRow("http url") << QStringLiteral("http://127.0.0.1/scene.jpg") << 2145;
        QTest::newRow("path") << QStringLiteral("/tmp/scene.jpg") << 2145;
        QTest::newRow("key then path") << QStringLiteral("mix:scene:12/../../etc/passwd") << 2145;
    }
    void sceneKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, rc);
        CAlarmSnapshotPic pic;
        // isNull and not isEmpty, so that the row "empty" is still sent as a key.
        if (key.isNull()) {
            CStructDataInfo report;
            // Goes through the report numbers until one has a vehicle. A failing call leaves the
            // test, so an error does not make this loop endless.
            for (quint64 n = 0; report.vehicles.isEmpty(); ++n)
                QCOMPARE(svc_test::MakeMixedReport(kShanghai, n, report), 0);
            pic = report.vehicles.first().scenePicture;
        } else {
            pic.strUrl = key.toStdString();
        }
        CPicFile file;
        // Filled beforehand, so that a refusal which leaves old bytes in place is noticed.
        file.baData = "stale";
        QCOMPARE(m_svc->GetSystemPicture(pic, file), rc);
        if (rc != 0) {
            QVERIFY(file.baData.isEmpty());
            return;
        }
        const QImage scene = QImage::fromData(file.baData);
        QCOMPARE(scene.size(), QSize(1280, 720));
        // Asking again with the same key has to give the same bytes.
        CPicFile again;
        QCOMPARE(m_svc->GetSystemPicture(pic, again), 0);
        QCOMPARE(again.baData, file.baData);
    }

    void pictureRights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("rc");
        // Either right is enough for scene pictures, whereas subscribing asks for 30.
        QTest::newRow("30") << QList<int>{30} << 0;
        QTest::newRow("31") << QList<int>{31} << 0;
        QTest::newRow("neither") << QList<int>{0, 22} << int(SVC_ERR_NO_PERMISSION);
    }
    void pictureRights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, rc);
        asOperator(std::list<int>(permissions.begin(), permissions.end()));
        CAlarmSnapshotPic pic;
        // No report of this test carried this number; a well-formed key gives a picture all the
        // same.
        pic.strUrl = "mix:scene:12345";
        CPicFile file;
        QCOMPARE(m_svc->GetSystemPicture(pic, file), rc);
        // The picture is empty exactly when the request is refused.
        QCOMPARE(file.baData.isEmpty(), rc != 0);
    }

    // Every picture of many reports is a whole JPEG or none at all (a
    // missing one), never bytes that do not decode.
    void reportPicturesWhole()
    {
        static const CPictureGate::Kind kind{{"jpeg"}, CPictureGate::Largest(), 1, 2, 3};
        int whole = 0, missing = 0;
        QStringList bad;
        // Sorts each picture into missing, whole or bad. Bad ones are collected with their report
        // number rather than failing at once, so the message can name several.
        const auto check = [&](const QByteArray& data, const char* what, quint64 n) {
            if (data.isEmpty()) {
                ++missing;
                return;
            }
            if (CPictureGate::Check(data, kind) == 0)
                ++whole;
            else
                bad << QStringLiteral("%1 of report %2").arg(QLatin1String(what)).arg(n);
        };
        for (quint64 n = 0; n < 400; ++n) {
            CStructDataInfo r;
            QCOMPARE(svc_test::MakeMixedReport(kRoof, n, r), 0);
            for (const CStructFaceInfo& f : r.faces) {
                check(f.facePicture, "face", n);
                check(f.personPicture, "person", n);
            }
            for (const CStructPersonInfo& p : r.persons) {
                check(p.facePicture, "face", n);
                check(p.personPicture, "person", n);
            }
            for (const CStructNonMotorVehicleInfo& v : r.nonMotorVehicles)
                check(v.nonMotorPicture, "rider", n);
            for (const CStructVehicleInfo& v : r.vehicles) {
                check(v.vehiclePicture, "vehicle", n);
                check(v.platePicture, "plate", n);
            }
        }
        // Names the first five at most. The numbers can be given to MakeMixedReport again to look
        // at a report.
        QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 5).join(QStringLiteral(", "))));
        // Keeps the test from passing on missing pictures alone: more than one whole picture per
        // report on average.
        QVERIFY(whole > 400);
        QVERIFY(missing < whole);
    }

    // Pictures of a report decode (a few are empty on purpose), each in the
    // proportions of what it shows.
    void reportPictures()
    {
        int drawn = 0, missing = 0;
        for (quint64 n = 0; n < 40; ++n) {
            CStructDataInfo r;
            QCOMPARE(svc_test::MakeMixedReport(kRoof, n, r), 0);
            for (const CStructNonMotorVehicleInfo& v : r.nonMotorVehicles) {
                // Empty data gives a null image. It is counted as missing and skipped, as its
                // width of 0 would fail the size check.
                const QImage img = QImage::fromData(v.nonMotorPicture);
                if (img.isNull()) {
                    ++missing;
                    continue;
                }
                ++drawn;
                QVERIFY(img.width() > 140 && img.width() < 230 && img.height() > 130 && img.height() < 215);
            }
            for (const CStructPersonInfo& p : r.persons) {
                const QImage img = QImage::fromData(p.personPicture);
                if (!img.isNull())
                    QVERIFY(img.height() > img.width());
            }
            for (const CStructVehicleInfo& v : r.vehicles) {
                const QImage img = QImage::fromData(v.vehiclePicture);
                // Cut out taller than wide, as the cards show it.
                if (!img.isNull())
                    QVERIFY(img.width() > 150 && img.width() < 190 && img.height() > img.width());
            }
        }
        QVERIFY(drawn > 10);
        // Whole-number division: with 30 drawn the bound is 7, so at most 6 may be missing. Both
        // numbers cover the non-motor pictures alone.
        QVERIFY(missing < drawn / 4);
        CStructDataInfo none;
        // A channel with flag 0 has no reports to make, even when asked directly and without a
        // subscription.
        QCOMPARE(svc_test::MakeMixedReport(kAEntrance, 0, none), SVC_ERR_NOT_FOUND);
    }

    void makes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rc");
        QTest::newRow("first") << QStringLiteral("1") << 0;
        QTest::newRow("last") << QStringLiteral("40") << 0;
        // 17 and 33 are in the list of ids but have no name, and answer just as an id that is not
        // listed. They are the two failures makeList counts.
        QTest::newRow("listed without a name") << QStringLiteral("17") << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("the other without a name") << QStringLiteral("33") << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("a code the table lacks") << QStringLiteral("900") << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("one past") << QStringLiteral("41") << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("empty") << QString() << int(SVC_ERR_NOT_FOUND);
    }
    void makes()
    {
        QFETCH(QString, id);
        QFETCH(int, rc);
        m_svc->InitCarLogo();
        // Filled beforehand: a failed lookup has to empty the name, not leave the previous one
        // standing.
        QString name = QStringLiteral("stale");
        QCOMPARE(m_svc->VehicleGetCarLogoName(id, name), rc);
        QCOMPARE(name.isEmpty(), rc != 0);
    }

    void makeList()
    {
        std::list<QString> ids;
        QCOMPARE(m_svc->VehicleGetCarLogoIdList(ids), 0);
        QCOMPARE(int(ids.size()), 40);
        QSet<QString> names;
        int failed = 0;
        for (const QString& id : ids) {
            QString name;
            if (m_svc->VehicleGetCarLogoName(id, name) != 0)
                ++failed;
            else
                names << name;
        }
        QCOMPARE(failed, 2);
        // The names are in a set, so 38 also says that no two makes share a name: 40 ids less the
        // 2 without one.
        QCOMPARE(names.size(), 38);
    }
};

QTEST_GUILESS_MAIN(tst_MixedLive)
#include "tst_mixed_live.moc"
