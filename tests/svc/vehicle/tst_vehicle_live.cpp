// Live plates: kind-1 subscriptions drive the generator, the tasks in use
// decide match (918), not-match (923) or a plain passage, every passage is
// stored (alarms also as alarm records) and the records sent to group 24
// are freed after delivery.

#include "tests/alarm_plan_util.h"
#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/resultcode.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/face/face_testseam.h"

#include <QMutex>
#include <QtTest>

namespace {

// MakeChnId's second argument is the device, the same 103 that init() brings online; the first is
// the channel on it. All three channels thus go on and off together.
const CHN_ID kGateIn = MakeChnId(1, 103);
const CHN_ID kGateOut = MakeChnId(2, 103);
const CHN_ID kLevelNorth = MakeChnId(3, 103);   // reads no plates
// Equals 4294967396, too wide for 32 bits. An id cut to an int anywhere on the way would come back
// as 100 + n and fail the member comparisons.
constexpr qint64 kMemberBase = (qint64(1) << 32) + 100;
// Equals 2147483649, one step past what a signed 32-bit int can hold, so task ids must stay 64-bit
// too.
constexpr qint64 kFirstTask = (qint64(1) << 31) + 1;
// The service clock is frozen at this value, so snap times can be compared exactly and a test can
// query for just the records it made.
constexpr N_TIME_T kNow = 1800000000;

// Vehicle n lies in library 2 + n % 4: 2 Stolen Vehicles, 3 Suspects,
// 4 Staff Cars (2, 6 and 10 watched by "Staff Cars Only"), 5 Visitors.
qint64 vehicle(int n)
{
    // For example vehicle(5) is 4294967401 and lies in library 2 + 5 % 4 = 3, Suspects. The range
    // isn't checked: seamRefusals uses vehicle(9000) as an id that belongs to no vehicle.
    return kMemberBase + n;
}

void* window(int n)
{
    return reinterpret_cast<void*>(quintptr(0x2000 + n * 16));
}

// Copies each plate record during the callback, as the live page does.
class PlateRecorder : public IObserver<CEventBean>
{
public:
    // The record behind lParam2 is freed after delivery, so keeping the pointer would leave it
    // dangling; the copy is what the tests read later. The lock lets the callback run on another
    // thread than the test.
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        if (e->nType == 99 && e->lParam2)
            m_records << *reinterpret_cast<const CVehicleRecordLogInfo*>(e->lParam2);
        else
            ++m_other;
    }
    // Returns a copy taken under the lock, so a test can loop over it while further plates arrive.
    QList<CVehicleRecordLogInfo> Records()
    {
        QMutexLocker lock(&m_mutex);
        return m_records;
    }
    int Other()
    {
        QMutexLocker lock(&m_mutex);
        return m_other;
    }
    // Resets both fields under one lock, so no event can fall between the two resets.
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_records.clear();
        m_other = 0;
    }

private:
    // Guards both fields below. It isn't recursive, so the methods that take it must not call each
    // other.
    QMutex m_mutex;
    QList<CVehicleRecordLogInfo> m_records;
    // Events of another type, and events of type 99 that carry no record.
    int m_other = 0;
};

} // namespace

// Qt Test runs init() and cleanup() around every test function and again for each data row, so
// each row starts with a newly started service, an admin login and no subscriptions.
class tst_VehicleLive : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);     // the parking NVR comes online
        // In manual mode plates come only when a test raises one or advances the generator, so the
        // exact counts below don't depend on how long the test takes.
        svc_test::SetVehicleGeneratorManual(true);
        svc_test::SetClock([] { return kNow; });
        m_svc->AttachServiceEvent(&m_rec, EVENT_GROUP_VEHICLE_LIVE);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    // Undoes init() and whatever seams a test has set. The plate interval and the record cap are
    // not set in init(), so a value left here would reach the next test: generator(), for one,
    // counts on the default rate.
    void cleanup()
    {
        m_svc->SmartSubscribeClear();
        // Detached before the recorder is cleared, so no further event can put records back for
        // the next row.
        m_svc->DetachServiceEvent(&m_rec, EVENT_GROUP_VEHICLE_LIVE);
        m_rec.Clear();
        svc_test::SetVehicleGeneratorManual(false);
        svc_test::SetVehiclePlateInterval(0, 0);
        svc_test::SetVehicleRecordCap(0);
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    // What the demo's tasks in use make of a plate.
    void tasksFire_data()
    {
        // A member of 0 means the plate text decides; otherwise the plate is left empty and comes
        // from the vehicle's library entry. Type 0 is a match, 1 a not-match and 2 a plain
        // passage.
        QTest::addColumn<qint64>("member");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("alarmType");
        // vehicle(0) is in library 2 and vehicle(5) in library 3; in both match rows the expected
        // reason equals the library number.
        QTest::newRow("Stolen Vehicles member") << vehicle(0) << QString() << 0 << 2 << 918;
        QTest::newRow("Suspects member") << vehicle(5) << QString() << 0 << 3 << 918;
        // Being known to the "Staff Cars Only" task keeps this car from counting as a stranger,
        // but it is no match either, so nothing fires.
        QTest::newRow("watched staff car") << vehicle(2) << QString() << 2 << 0 << 0;
        // 2 + 14 % 4 = 4, so this is a staff car as well, but not one of the watched 2, 6 and 10.
        // Being in a library isn't enough: the not-match task fires as for an unknown plate.
        QTest::newRow("staff car not watched") << vehicle(14) << QString() << 1 << 65535 << 923;
        QTest::newRow("Visitors member (task off)") << vehicle(3) << QString() << 1 << 65535 << 923;
        QTest::newRow("plate of no vehicle") << qint64(0) << QStringLiteral("京Z00001") << 1 << 65535 << 923;
    }
    void tasksFire()
    {
        QFETCH(qint64, member);
        QFETCH(QString, plate);
        QFETCH(int, type);
        QFETCH(int, reason);
        QFETCH(int, alarmType);
        // Must come before the raise: without a subscription on the channel the seam answers
        // SVC_ERR_NOT_FOUND, as seamRefusals shows.
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), 1);
        CVehicleRecordLogInfo sent;
        QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, member, plate.toStdString(), &sent), 0);
        QCOMPARE(sent.nRecordType, type);
        // Only a match names the member. The staff cars and the visitor are raised by their id,
        // yet their records must carry 0.
        QCOMPARE(sent.lMemberId, type == 0 ? member : qint64(0));
        QCOMPARE(sent.nMonitorReason, reason);
        QCOMPARE(sent.lChannelId, qint64(kGateIn));
        QCOMPARE(sent.strChnName, std::string("Parking Gate In"));
        QCOMPARE(sent.nSnapTime, kNow);
        // A car park gate's speed, in km/h.
        QCOMPARE(sent.nSpeedUnit, 0);
        QVERIFY2(sent.fSpeed >= 3 && sent.fSpeed <= 18, qPrintable(QString::number(sent.fSpeed)));
        QVERIFY(!sent.baSmallPicData.isEmpty());
        QVERIFY(sent.baBigPicData.isEmpty());   // the scene comes on demand
        if (member > 0) {
            CVehicleInfo info;
            QCOMPARE(m_svc->VehicleGetMemberInfo(member, info), 0);
            QCOMPARE(sent.strPlateNo, info.strPlateNo);
        } else {
            QCOMPARE(QString::fromStdString(sent.strPlateNo), plate);
        }
        // Delivery is asynchronous to the raise, so this polls until the record has arrived
        // instead of checking once.
        QTRY_COMPARE(m_rec.Records().size(), 1);
        const CVehicleRecordLogInfo got = m_rec.Records().front();
        QCOMPARE(got.lRecordId, sent.lRecordId);
        QCOMPARE(got.baSmallPicData, sent.baSmallPicData);
        // Polled as well, since the service may free the record a little after Update() has
        // returned.
        QTRY_COMPARE(svc_test::HeldVehicleResults(), 0);

        // Every passage is a pass-through record, an alarm also an alarm record.
        CAlarmQueryCond cond;
        // The condition on kNow keeps the demo's older records out. Without any condition the same
        // query finds more than ten passages, as recordCap shows, and the total of 1 could not be
        // expected.
        cond.nStart = 0;
        cond.nCount = 5;
        CAlarmQueryCondItem from;
        from.nKey = 5;
        from.nOperator = 3;
        from.strValue = std::to_string(kNow);
        cond.lstItem.push_back(from);
        unsigned total = 0;
        std::list<CVehicleRecordLogInfo> found;
        QCOMPARE(m_svc->VehicleRecordGetElement(cond, VEHICLE_RECORD_PASS, total, found), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(found.front().strPlateNo, sent.strPlateNo);
        QCOMPARE(m_svc->VehicleRecordGetElement(cond, VEHICLE_RECORD_ALARM, total, found), 0);
        // The pass-through record exists for all types; the alarm record only for types 0 and 1.
        QCOMPARE(int(total), type == 2 ? 0 : 1);
        if (type != 2) {
            const CVehicleRecordLogInfo& alarm = found.front();
            // For an alarm, the id in the record sent live is that of the stored alarm record, so
            // a receiver can look it up directly.
            QCOMPARE(alarm.lRecordId, sent.lRecordId);
            QCOMPARE(alarm.nRecordType, type);
            QCOMPARE(alarm.nMonitorReason, reason);
            QCOMPARE(alarm.lMemberId, sent.lMemberId);
            Q_UNUSED(alarmType);
        }
        // Only the id is filled in; the call looks up the record by it and adds the scene picture.
        CVehicleRecordLogInfo scene;
        scene.lRecordId = sent.lRecordId;
        const int rc = m_svc->VehicleGetRecordPicSingle(scene);
        QVERIFY(rc == 0 || rc == SVC_ERR_INVALID_PARAM);    // a few records have no scene
        // FF D8 are the first two bytes of every JPEG file.
        if (rc == 0)
            QVERIFY(scene.baBigPicData.startsWith("\xff\xd8"));
    }

    // A plate read in another spelling of a watched member's plate is that
    // member: the match compares by the plate's key.
    void matchBySpelling_data()
    {
        QTest::addColumn<int>("spelling");
        QTest::newRow("lower case") << 0;
        QTest::newRow("full width") << 1;
        QTest::newRow("hyphen after the province") << 2;
    }
    void matchBySpelling()
    {
        QFETCH(int, spelling);
        CVehicleInfo info;
        QCOMPARE(m_svc->VehicleGetMemberInfo(vehicle(0), info), 0);
        // Decoded from UTF-8 first, so that the province is a single QChar at index 0 and the loop
        // below can work character by character.
        const QString stored = QString::fromStdString(info.strPlateNo);
        QString plate;
        for (int i = 0; i < stored.size(); ++i) {
            const QChar c = stored.at(i);
            // Full-width forms lie 0xFEE0 above printable ASCII: 'A' 0x41 becomes 0xFF21. The
            // province character is outside that range and stays as it is in all three spellings.
            if (spelling == 0)
                plate += c.toLower();
            else if (spelling == 1 && c.unicode() > 0x20 && c.unicode() < 0x7f)
                plate += QChar(char16_t(c.unicode() + 0xFEE0));
            else
                plate += c;
            if (spelling == 2 && i == 0)
                plate += QLatin1Char('-');
        }
        // If the respelling changed nothing, the match below would prove nothing about comparing
        // by key.
        QVERIFY(plate != stored);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), 1);
        CVehicleRecordLogInfo sent;
        // Raised with member 0, so the service has only the respelled plate to find vehicle(0) by.
        QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, 0, plate.toStdString(), &sent), 0);
        QCOMPARE(sent.nRecordType, 0);
        QCOMPARE(sent.lMemberId, vehicle(0));
        QCOMPARE(sent.nMonitorReason, 2);
    }

    // A match (918) and a not-match (923) are alarms of the camera when an
    // enabled alarm plan links that type for it; a plain passage never is.
    void linkedResultsAreAlarms_data()
    {
        QTest::addColumn<qint64>("member");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("type");
        QTest::newRow("Stolen Vehicles member") << vehicle(0) << QString() << 918;
        QTest::newRow("plate of no vehicle") << qint64(0) << QStringLiteral("京Z00003") << 923;
    }
    void linkedResultsAreAlarms()
    {
        QFETCH(qint64, member);
        QFETCH(QString, plate);
        QFETCH(int, type);
        alarm_plan_test::AlarmRecorder oAlarms;
        m_svc->AlarmAttachEvent(&oAlarms);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), 1);
        CVehicleRecordLogInfo sent;
        QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, member, plate.toStdString(), &sent), 0);
        QVERIFY(sent.nRecordType != 2);
        // Waiting for the live record first gives the empty alarm list its meaning: the result was
        // delivered and still raised no alarm, because no plan links its type yet.
        QTRY_COMPARE(m_rec.Records().size(), 1);
        QVERIFY(oAlarms.Alarms().isEmpty());

        QVERIFY(alarm_plan_test::AddEnabledPlan("Plates at the gate", type, kGateIn, kGateIn, 20) > 0);
        // The same raise as before; the plan is the only difference, so it must be what turns the
        // result into an alarm.
        QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, member, plate.toStdString(), &sent), 0);
        QTRY_COMPARE(oAlarms.Alarms().size(), 1);
        QCOMPARE(oAlarms.Alarms().first(), qMakePair(type, qint64(kGateIn)));
        // A watched staff car passes as a plain passage: no alarm.
        QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, vehicle(2), std::string(), &sent), 0);
        QCOMPARE(sent.nRecordType, 2);
        // Two earlier results plus this one. Only once the third has arrived does an alarm count
        // still at 1 show that the passage raised none.
        QTRY_COMPARE(m_rec.Records().size(), 3);
        QCOMPARE(oAlarms.Alarms().size(), 1);
        m_svc->AlarmDetachEvent(&oAlarms);
    }

    // The not-match task switched off: a plate of no vehicle fires nothing.
    void taskSwitchedOff()
    {
        CVehicleTaskInfo t;
        // Task 2147483651 is the not-match task, the one that gives type 1 in tasksFire.
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 2, t), 0);
        t.nEnable = 0;
        QCOMPARE(m_svc->VehicleModifyTaskInfo(t), 0);
        // Done between the task edit and the first plate, so that the results below are judged
        // with the task off.
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateOut, window(1)), 1);
        CVehicleRecordLogInfo sent;
        QCOMPARE(svc_test::RaiseVehicleResult(kGateOut, 0, "京Z00002", &sent), 0);
        QCOMPARE(sent.nRecordType, 2);
        // vehicle(4) lies in library 2 + 4 % 4 = 2, Stolen Vehicles. It still matches, so
        // switching off one task leaves the others working.
        QCOMPARE(svc_test::RaiseVehicleResult(kGateOut, vehicle(4), std::string(), &sent), 0);
        QCOMPARE(sent.nRecordType, 0);
    }

    void seamRefusals_data()
    {
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<bool>("subscribe");
        QTest::addColumn<qint64>("member");
        QTest::addColumn<int>("rc");
        QTest::newRow("not subscribed") << qint64(kGateIn) << false << qint64(0) << int(SVC_ERR_NOT_FOUND);
        // Subscribing to this channel succeeds; it is the raise that is refused.
        QTest::newRow("reads no plates") << qint64(kLevelNorth) << true << qint64(0) << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("unknown vehicle") << qint64(kGateIn) << true << vehicle(9000) << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("camera offline") << qint64(kGateIn) << true << qint64(0) << int(SVC_ERR_CAMERA_OFFLINE);
    }
    void seamRefusals()
    {
        QFETCH(qint64, chn);
        QFETCH(bool, subscribe);
        QFETCH(qint64, member);
        QFETCH(int, rc);
        if (subscribe)
            QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, chn, window(1)), 1);
        // The device goes offline only after the subscription was accepted. Advancing 20 s must
        // then give no plates, where an online gate would give at least four, and raising one by
        // hand is refused too.
        if (rc == SVC_ERR_CAMERA_OFFLINE) {
            QCOMPARE(svc_test::SetDeviceStatus(103, 0), 0);
            QCOMPARE(svc_test::AdvanceVehicleGenerator(20000), 0);
        }
        QCOMPARE(svc_test::RaiseVehicleResult(chn, member), rc);
        QCOMPARE(m_rec.Records().size(), 0);
    }

    // One plate every 2 to 5 s per subscribed plate channel, none after the
    // last window is gone; about 30 % of vehicles of the libraries.
    void generator()
    {
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(2)), 1);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateOut, window(3)), 1);
        // A face subscription on another device. It must add no plates: each record below has to
        // come from one of the two gates.
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_FACE, MakeChnId(1, 101), window(4)), 1);
        const int raised = svc_test::AdvanceVehicleGenerator(300000);
        // In 300 s one channel reads 60 plates at 5 s apart and 150 at 2 s apart, hence 120 to 300
        // for two gates. The second window on Gate In must not add to that.
        QVERIFY2(raised >= 2 * 60 && raised <= 2 * 150, qPrintable(QString::number(raised)));
        QTRY_COMPARE(m_rec.Records().size(), raised);
        int gateIn = 0, matches = 0, snapshots = 0;
        for (const CVehicleRecordLogInfo& r : m_rec.Records()) {
            QVERIFY(r.lChannelId == kGateIn || r.lChannelId == kGateOut);
            gateIn += r.lChannelId == kGateIn ? 1 : 0;
            matches += r.nRecordType == 0 ? 1 : 0;
            snapshots += r.bSnapshot ? 1 : 0;
        }
        QVERIFY(gateIn > raised / 4 && gateIn < raised * 3 / 4);   // once per channel, not per window
        // Staff cars and visitors come from libraries too but don't match, so matches stay below
        // the share of library vehicles. With 170 plates, 9 to 55 matches pass.
        QVERIFY2(matches > raised / 20 && matches < raised / 3, qPrintable(QString::number(matches)));
        QVERIFY(snapshots > raised * 3 / 4 && snapshots < raised);
        // One window of Gate In left: it goes on; none left: it stops.
        QVERIFY(m_svc->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, window(1)));
        QVERIFY(m_svc->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, window(3)));
        // All earlier records were waited for above, so after this only new ones can appear and
        // the loop below may demand Gate In alone.
        m_rec.Clear();
        QVERIFY(svc_test::AdvanceVehicleGenerator(30000) > 0);
        QTRY_VERIFY(!m_rec.Records().isEmpty());
        for (const CVehicleRecordLogInfo& r : m_rec.Records())
            QCOMPARE(r.lChannelId, qint64(kGateIn));
        QVERIFY(m_svc->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, window(2)));
        // The face subscription of window(4) is still in place here, so it doesn't keep the plate
        // generator going.
        QCOMPARE(svc_test::AdvanceVehicleGenerator(30000), 0);
        QTRY_COMPARE(svc_test::HeldVehicleResults(), 0);
    }

    // A kind-1 subscription needs permission 26; without it nothing comes.
    void subscriptionRights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("answer");
        QTest::newRow("live vehicles") << QList<int>{26} << 1;
        QTest::newRow("vehicle tasks only") << QList<int>{28, 25} << 0;
        QTest::newRow("live faces only") << QList<int>{22} << 0;
    }
    void subscriptionRights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, answer);
        // The operator's rights come from role 2, so they are set before the login that replaces
        // the admin session of init().
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), answer);
        std::list<qint64> list;
        // A refused subscription must leave no entry behind, so the list has as many channels as
        // the answer says.
        QCOMPARE(m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, list), 0);
        QCOMPARE(int(list.size()), answer);
        // 20 s at the default rate gives at least four plates, so zero can only mean that the
        // channel isn't subscribed.
        QCOMPARE(svc_test::AdvanceVehicleGenerator(20000) > 0, answer == 1);
    }

    // The seam's rate replaces 2 to 5 s: a plate every interval exactly.
    void plateInterval_data()
    {
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // 60 s at exactly 200 ms is 300 plates, so low and high are the same. For 1 to 2 s it is
        // 60 / 2 = 30 up to 60 / 1 = 60.
        QTest::newRow("5 a second") << 200 << 200 << 300 << 300;
        QTest::newRow("1 to 2 s") << 1000 << 2000 << 30 << 60;
        // An interval that isn't accepted falls back to 2 to 5 s instead of being clamped: 60 / 5
        // = 12 up to 60 / 2 = 30 plates.
        QTest::newRow("too fast: the default") << 10 << 10 << 12 << 30;
        QTest::newRow("reversed: the default") << 3000 << 1000 << 12 << 30;
    }
    void plateInterval()
    {
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(int, low);
        QFETCH(int, high);
        svc_test::SetVehiclePlateInterval(minMs, maxMs);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), 1);
        const int raised = svc_test::AdvanceVehicleGenerator(60000);
        QVERIFY2(raised >= low && raised <= high, qPrintable(QString::number(raised)));
    }

    // Beyond the cap the oldest records of a kind go, the newest stay.
    void recordCap()
    {
        // No conditions this time: the demo's history has to count, since it is what the cap must
        // push out first.
        CAlarmQueryCond cond;
        cond.nStart = 0;
        cond.nCount = 1000;
        unsigned before = 0;
        std::list<CVehicleRecordLogInfo> found;
        QCOMPARE(m_svc->VehicleRecordGetElement(cond, VEHICLE_RECORD_PASS, before, found), 0);
        QVERIFY(before > 10);   // the demo's history
        svc_test::SetVehicleRecordCap(3);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(1)), 1);
        QList<qint64> sent;
        for (int i = 0; i < 5; ++i) {
            CVehicleRecordLogInfo r;
            QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, 0, "京Z1000" + std::to_string(i), &r), 0);
            // Newest first, the order in which the query returns records.
            sent.prepend(r.lRecordId);
        }
        unsigned total = 0;
        QCOMPARE(m_svc->VehicleRecordGetElement(cond, VEHICLE_RECORD_PASS, total, found), 0);
        QCOMPARE(total, 3u);
        QList<std::string> plates;
        for (const CVehicleRecordLogInfo& r : found)
            plates << r.strPlateNo;
        // Of 10000 to 10004 the last three remain. The clock stands still, so all five share one
        // snap time and their order can't come from the time alone.
        QCOMPARE(plates, (QList<std::string>{"京Z10004", "京Z10003", "京Z10002"}));
        QCOMPARE(m_svc->VehicleRecordGetElement(cond, VEHICLE_RECORD_ALARM, total, found), 0);
        // Passages and alarms are capped separately: three of each are kept, not three in total.
        QCOMPARE(total, 3u);    // the not-match task fired on each
        QCOMPARE(found.front().lRecordId, sent.front());
    }

    // A role limited to some channels subscribes only to those.
    void onlyVisibleChannels()
    {
        // The observer is detached and the service stopped before the store is edited; the restart
        // below then reads the changed role.
        m_svc->DetachServiceEvent(&m_rec, EVENT_GROUP_VEHICLE_LIVE);
        m_svc->CleanupService();
        // The old channel rows are deleted before the one for Gate In is inserted, so that it is
        // the only channel left to role 2.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE roles SET res_limited = 1 WHERE id = 2"),
                            QStringLiteral("DELETE FROM role_resources WHERE role_id = 2 AND kind = 0"),
                            QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level)"
                                           " VALUES (2, 0, %1, 1)")
                                .arg(kGateIn)}));
        QCOMPARE(m_svc->StartupService(), 0);
        // The restart replaces the one in init(), so the observer is attached and the device
        // brought online again. cleanup() then finds the same state as after any other test.
        m_svc->AttachServiceEvent(&m_rec, EVENT_GROUP_VEHICLE_LIVE);
        QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
        QCOMPARE(svc_test::SetRolePermissions(2, {26}), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        // Permission 26 is granted, so only the channel limit can be the reason for this refusal.
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateOut, window(1)), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, window(2)), 1);
        std::list<qint64> list;
        QCOMPARE(m_svc->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, list), 0);
        QCOMPARE(list, std::list<qint64>{kGateIn});
    }

private:
    // One recorder serves all tests and outlives each of them, so cleanup() has to empty it
    // between rows.
    PlateRecorder m_rec;
};

// Runs the tests with an event loop but without a GUI. The include below is needed because a class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_VehicleLive)
#include "tst_vehicle_live.moc"
