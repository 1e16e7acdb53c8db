// Plate records: the search by its criteria, its order, window and total,
// its rights and channels; the plate and scene pictures, the members, the
// provinces and the demo records.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/resultcode.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/vehicle/vehicle_pictures.h"
#include "svc/recognition/beans_recognition.h"

#include <QHash>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

// The moment the fixed clock shows during the tests; init() installs it and cleanup() takes it
// away. The fixture's record times are written relative to it, so expected lists and counts do not
// depend on the day the tests run.
constexpr N_TIME_T kNow = 1800000000;
// 2^32, the offset of the record and member ids. An id cut to 32 bits anywhere on the way would
// lose it: kBase + 5 would come back as 5, and offsetsOf() would give a negative number instead of
// 5.
constexpr qint64 kBase = qint64(1) << 32;
constexpr qint64 kMember = kBase + 100;     // the first demo member
// Both gates are channels of device 103, the device that offlineCameraSeesNothing looks for with
// DevIdOfChn and that historyBesideLivePlates sets to status 1. Changing the device here means
// changing it there too.
const CHN_ID kGateIn = MakeChnId(1, 103);
const CHN_ID kGateOut = MakeChnId(2, 103);

// One search criterion. The keys used below are 4 camera, 5 time, 6 alarm type, 18 plate, 19
// vehicle type, 20 plate colour, 22 vehicle colour and 23 cause; the operators are 0 equal, 3
// from, 4 to, 5 contains and 7 for the closing time item. Values travel as text, numbers and times
// included.
struct Item
{
    int key;
    int op;
    QString value;
};
using Items = QList<Item>;
using Ids = QList<qint64>;

// Builds the service's condition from test items, in their order. The default window of 100 is
// larger than the whole fixture, so a test that leaves it out sees every match, and the total must
// equal the list's size.
CAlarmQueryCond condOf(const Items& items, quint32 start = 0, quint32 count = 100)
{
    CAlarmQueryCond cond;
    cond.nStart = start;
    cond.nCount = count;
    for (const Item& i : items)
        cond.lstItem.push_back({i.key, i.op, i.value.toStdString()});
    return cond;
}

// Turns the results into small numbers, keeping the order of the list. Comparing with an Ids list
// therefore checks the sorting as well as which records were found.
Ids offsetsOf(const std::list<CVehicleRecordLogInfo>& records)
{
    Ids out;
    for (const CVehicleRecordLogInfo& r : records)
        out << r.lRecordId - kBase;
    return out;
}

// Builds the INSERT for one record with id kBase + offset. Plate type 1, speed 60 and speed unit 0
// are the same for each record made here.
QString recordSql(qint64 offset, int kind, int alarmType, N_TIME_T t, CHN_ID chn, const QString& camera,
                  const QString& plate, int plateColor, int vehicleType, int vehicleColor, int reason, qint64 member)
{
    // The texts go into the SQL unescaped, so camera and plate must not hold a single quote. A
    // percent sign followed by a digit is not possible in them either, since the later arg() calls
    // would fill it as a marker; "50%_1" passes because an underscore follows. Both picture seeds
    // come from the offset, for example 36 and 70 for offset 5.
    return QStringLiteral("INSERT INTO vehicle_records (id, kind, alarm_type, snap_time, chn_id, camera, plate,"
                          " plate_color, plate_type, vehicle_type, vehicle_color, speed, speed_unit, member_id, reason,"
                          " plate_seed, scene_seed) VALUES (%1, %2, %3, %4, %5, '%6', '%7', %8, 1, %9, %10, 60, 0,"
                          " %11, %12, %13, %14)")
        .arg(kBase + offset).arg(kind).arg(alarmType).arg(qint64(t)).arg(chn).arg(camera, plate)
        .arg(plateColor).arg(vehicleType).arg(vehicleColor).arg(member).arg(reason).arg(offset * 7 + 1)
        .arg(offset * 13 + 5);
}

// Tries ids upwards until one satisfies the predicate. There is no upper limit, so it ends only
// because such ids turn up regularly; failureShares checks that at least one in 250 does.
qint64 firstId(bool (*pred)(qint64), qint64 from)
{
    for (qint64 id = from;; ++id)
        if (pred(id))
            return id;
}

} // namespace

// Needed for QFETCH and addColumn to carry Items in a QVariant. The macro has to stand at global
// scope and before the first use; Ids needs none, as Qt knows a list of qint64 by itself.
Q_DECLARE_METATYPE(Items)

class tst_VehicleRecords : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private:
    // Ids of two fixture records whose scene picture fails, one as missing and one as undecodable.
    // They are 0 until useFixture() has picked them, so scenePicture calls that first.
    qint64 m_missing = 0;
    qint64 m_broken = 0;

    // Replaces the demo records with a small known set.
    void useFixture()
    {
        // The statements below change the store file directly, so the service is stopped before
        // them and started again after them.
        m_svc->CleanupService();
        // Both searches start at offset 1000, clear of the fixture's offsets 1 to 8 and of 999,
        // which scenePicture uses as an id without a record.
        m_missing = firstId(&VehiclePictures::SceneMissing, kBase + 1000);
        m_broken = firstId(&VehiclePictures::SceneBroken, kBase + 1000);
        // Kind 0 is a passage, kind 1 an alarm. Records 2 and 3 share a time so that the order of
        // ties is tested, and record 4 lies on Gate Out's channel under another camera name that
        // holds backslashes. A failed check here leaves only this helper, not the test that called
        // it.
        QVERIFY(RunOnStore(
            m_dir->filePath(QStringLiteral("wallclient.db")),
            {QStringLiteral("DELETE FROM vehicle_records"),
             // The demo's records count as generated up to now.
             QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('vehicle_demo_filled_to', '%1')")
                 .arg(kNow),
             recordSql(1, 0, 0, kNow - 100, kGateIn, "Gate In", "京A12345", 4, 9, 0, 0, 0),
             recordSql(2, 0, 0, kNow - 50, kGateOut, "Gate Out", "沪B50%_1", 5, 10, 1, 0, 0),
             recordSql(3, 0, 0, kNow - 50, kGateIn, "Gate In", "苏CA1234", 4, 9, 1, 0, 0),
             recordSql(4, 0, 0, kNow, kGateOut, "Barrier\\\\1", "京B00001", 8, 12, 0, 0, 0),
             recordSql(5, 1, 918, kNow - 10, kGateIn, "Gate In", "京A12345", 4, 9, 0, 2, kMember),
             recordSql(6, 1, 923, kNow - 5, kGateOut, "Gate Out", "粤Z99999", 5, 9, 0, 0, 0),
             recordSql(7, 1, 918, kNow - 1, kGateOut, "Gate Out", "京A77777", 4, 9, 0, 3, kMember + 1),
             // Outside both kinds: reached only by id.
             recordSql(m_missing - kBase, 2, 0, kNow - 1000, kGateIn, "Gate In", "京A00000", 4, 9, 0, 0, 0),
             recordSql(m_broken - kBase, 2, 0, kNow - 1000, kGateIn, "Gate In", "京A00001", 4, 9, 0, 0, 0)}));
        QCOMPARE(m_svc->StartupService(), 0);
    }

    // Replaces the permissions of role 2 and then logs in as the operator, in this order, so that
    // the session begins with the new rights.
    void asOperator(const std::list<int>& permissions)
    {
        QCOMPARE(svc_test::SetRolePermissions(2, permissions), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so every row
    // begins with a demo store of its own. The clock is set before the service starts, because the
    // start must already see kNow.
    void init()
    {
        QVERIFY(UseDemoSite());
        svc_test::SetClock([] { return kNow; });
        QCOMPARE(m_svc->StartupService(), 0);
    }
    // Runs after each test function and data row. Tests that move the clock forward rely on this
    // to put it back.
    void cleanup()
    {
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    // A refused search and a search without a match both give an empty id list; only the rc
    // column, 2 or 0, tells them apart.
    void search_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<Ids>("ids");
        const QString now = QString::number(kNow);
        // This is exactly the time of records 2 and 3. They are expected in both the "from" and
        // the "to" row, which makes both limits inclusive.
        const QString before = QString::number(kNow - 50);
        // Newest first, and for equal times the higher id first: 4 at kNow, then 3 and 2 at kNow -
        // 50, then 1 at kNow - 100.
        QTest::newRow("nothing") << 0 << Items{} << 0 << Ids{4, 3, 2, 1};
        QTest::newRow("as the page sends it")
            << 0 << Items{{47, 5, "0"}, {5, 3, "0"}, {5, 4, now}, {5, 7, ""}} << 0 << Ids{4, 3, 2, 1};
        QTest::newRow("from") << 0 << Items{{5, 3, before}} << 0 << Ids{4, 3, 2};
        QTest::newRow("to") << 0 << Items{{5, 4, before}} << 0 << Ids{3, 2, 1};
        QTest::newRow("camera") << 0 << Items{{4, 5, "Gate In"}} << 0 << Ids{3, 1};
        QTest::newRow("camera backslash") << 0 << Items{{4, 5, "\\"}} << 0 << Ids{4};
        // The part may lie anywhere in the plate: A12 is found in 京A12345 and in 苏CA1234.
        QTest::newRow("plate") << 0 << Items{{18, 5, "A12"}} << 0 << Ids{3, 1};
        QTest::newRow("plate, full") << 0 << Items{{18, 5, "京A12345"}} << 0 << Ids{1};
        // Records 5 and 7 and the two picture records also have plates of this province, but they
        // are of other kinds and must not appear among the passages.
        QTest::newRow("plate province") << 0 << Items{{18, 5, "京"}} << 0 << Ids{4, 1};
        // Only record 2 holds a percent sign. Taken as a wildcard, it would find all four
        // passages.
        QTest::newRow("percent literal") << 0 << Items{{18, 5, "%"}} << 0 << Ids{2};
        QTest::newRow("underscore literal") << 0 << Items{{18, 5, "_"}} << 0 << Ids{2};
        QTest::newRow("vehicle type") << 0 << Items{{19, 0, "12"}} << 0 << Ids{4};
        QTest::newRow("plate colour") << 0 << Items{{20, 0, "5"}} << 0 << Ids{2};
        QTest::newRow("vehicle colour") << 0 << Items{{22, 0, "1"}} << 0 << Ids{3, 2};
        // Criteria are joined by AND. Records 2 and 3 both have vehicle colour 1 and a Gate
        // camera, and of these only 3 has plate colour 4.
        QTest::newRow("combined") << 0 << Items{{4, 5, "Gate"}, {20, 0, "4"}, {22, 0, "1"}} << 0 << Ids{3};
        QTest::newRow("no match") << 0 << Items{{18, 5, "XYZ"}} << 0 << Ids{};
        QTest::newRow("plate, lower case") << 0 << Items{{18, 5, "a12"}} << 0 << Ids{3, 1};
        QTest::newRow("plate, two characters") << 0 << Items{{18, 5, "A1"}} << 0 << Ids{3, 1};
        QTest::newRow("plate, percent in a long part") << 0 << Items{{18, 5, "50%_"}} << 0 << Ids{2};
        // Record 2 holds B50, so an underscore read as "any character" would find it; the empty
        // result proves it is compared literally.
        QTest::newRow("plate, underscore taken literally") << 0 << Items{{18, 5, "B5_"}} << 0 << Ids{};
        QTest::newRow("plate, quote") << 0 << Items{{18, 5, "A\"1"}} << 0 << Ids{};
        // Several items with the same key narrow the result as well: 苏CA1234 has A12 but not 345,
        // so only record 1 stays.
        QTest::newRow("two plate parts") << 0 << Items{{18, 5, "A12"}, {18, 5, "345"}} << 0 << Ids{1};
        QTest::newRow("plate and camera") << 0 << Items{{18, 5, "A12"}, {4, 5, "In"}} << 0 << Ids{3, 1};
        // Gate Out's channel also had a "Barrier" name.
        QTest::newRow("camera, a channel of two names") << 0 << Items{{4, 5, "Gate"}} << 0 << Ids{3, 2, 1};
        // Record 4 is found by the name stored with it, although its channel is the one records 2,
        // 6 and 7 call Gate Out. Letter case does not matter for camera names either.
        QTest::newRow("camera, the other name") << 0 << Items{{4, 5, "barrier"}} << 0 << Ids{4};
        QTest::newRow("camera, percent literal") << 0 << Items{{4, 5, "%"}} << 0 << Ids{};
        QTest::newRow("camera, unknown") << 0 << Items{{4, 5, "Nowhere"}} << 0 << Ids{};
        QTest::newRow("two camera parts") << 0 << Items{{4, 5, "Gate"}, {4, 5, "Out"}} << 0 << Ids{2};
        QTest::newRow("camera and plate colour") << 0 << Items{{4, 5, "Gate"}, {20, 0, "4"}} << 0 << Ids{3, 1};
        QTest::newRow("alarms, camera") << 1 << Items{{4, 5, "Gate Out"}} << 0 << Ids{7, 6};
        // Alarm type and cause belong to alarms. For passages they are refused, not ignored, so a
        // caller does not get an unfiltered list by mistake.
        QTest::newRow("pass: alarm type refused") << 0 << Items{{6, 0, "918"}} << 2 << Ids{};
        QTest::newRow("pass: cause refused") << 0 << Items{{23, 0, "2"}} << 2 << Ids{};
        QTest::newRow("unknown key") << 0 << Items{{99, 0, "1"}} << 2 << Ids{};
        // A known key is not enough: the camera key is accepted with the contains operator and
        // refused with equal.
        QTest::newRow("unknown operator") << 0 << Items{{4, 0, "Gate"}} << 2 << Ids{};
        // The closing time item is valid only with an empty value, as in the row "as the page
        // sends it".
        QTest::newRow("closing item with a value") << 0 << Items{{5, 7, "1"}} << 2 << Ids{};
        QTest::newRow("time not a number") << 0 << Items{{5, 3, "soon"}} << 2 << Ids{};
        // The whole text has to be a number. Reading just the leading 1 would turn this into a
        // valid search.
        QTest::newRow("code not a number") << 0 << Items{{19, 0, "1 OR 1=1"}} << 2 << Ids{};
        QTest::newRow("alarms") << 1 << Items{} << 0 << Ids{7, 6, 5};
        QTest::newRow("match alarms") << 1 << Items{{6, 0, "918"}} << 0 << Ids{7, 5};
        QTest::newRow("no-match alarms") << 1 << Items{{6, 0, "923"}} << 0 << Ids{6};
        QTest::newRow("cause") << 1 << Items{{6, 0, "918"}, {23, 0, "2"}} << 0 << Ids{5};
        QTest::newRow("other alarm type") << 1 << Items{{6, 0, "917"}} << 2 << Ids{};
        QTest::newRow("unknown kind") << 5 << Items{} << 2 << Ids{};
    }
    // The total starts at 99, so rows that expect no ids also prove that the service writes 0 on
    // an empty result and on a refusal, instead of leaving the caller's value.
    void search()
    {
        QFETCH(int, kind);
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(Ids, ids);
        useFixture();
        unsigned int total = 99;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf(items), tagVehicleRecordType(kind), total, records), rc);
        QCOMPARE(offsetsOf(records), ids);
        QCOMPARE(total, unsigned(ids.size()));
    }

    // The plate parts and camera names follow inserts, changes and deletions.
    void lookupsFollowTheRecords()
    {
        useFixture();
        m_svc->CleanupService();
        // Covers one update, one deletion and one insertion under an id that was just freed. The
        // last statement is the FTS5 integrity check; with rank 1 it also compares an
        // external-content index with its content table, and a mismatch makes the statement, and
        // so RunOnStore, fail.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE vehicle_records SET plate = '京Q88888', camera = 'Lane 9'"
                                           " WHERE id = %1").arg(kBase + 1),
                            QStringLiteral("DELETE FROM vehicle_records WHERE id = %1").arg(kBase + 3),
                            recordSql(3, 0, 0, kNow - 20, kGateIn, "Gate In", "津D00088", 4, 9, 1, 0, 0),
                            QStringLiteral("INSERT INTO vehicle_plate_fts (vehicle_plate_fts, rank)"
                                           " VALUES ('integrity-check', 1)")}));
        QCOMPARE(m_svc->StartupService(), 0);
        // A12 must find nothing now, as record 1 has a new plate and record 3 was replaced. 888
        // finds only record 1, because 津D00088 ends in just two eights. The literal with byte
        // escapes is split before its last 0, since a hex escape would otherwise swallow that
        // digit.
        const std::vector<std::pair<Items, Ids>> cases = {
            {{{18, 5, "A12"}}, {}}, {{{18, 5, "888"}}, {1}}, {{{18, 5, "D00"}}, {3}},
            {{{18, 5, "\xef\xbd\x84\xef\xbc\x90" "0"}}, {3}},
            {{{4, 5, "Lane"}}, {1}}, {{{4, 5, "Gate In"}}, {3}}};
        for (const auto& c : cases) {
            unsigned int total = 99;
            std::list<CVehicleRecordLogInfo> records;
            QCOMPARE(m_svc->VehicleRecordGetElement(condOf(c.first), VEHICLE_RECORD_PASS, total, records), 0);
            QCOMPARE(offsetsOf(records), c.second);
            QCOMPARE(total, unsigned(c.second.size()));
        }
    }

    // A store of before the lookups gets them for the records it holds.
    void lookupsOnAnOlderStore()
    {
        useFixture();
        m_svc->CleanupService();
        // The triggers go before the tables, or the INSERT of record 8 would fire a trigger on a
        // table that is gone. Record 8 is thus in no lookup, and only a rebuild from the records
        // themselves can make it searchable. The lowered user_version is what marks the store as
        // an older one for the start.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("DROP TRIGGER vehicle_records_fts_ins"),
                            QStringLiteral("DROP TRIGGER vehicle_records_fts_del"),
                            QStringLiteral("DROP TRIGGER vehicle_records_fts_upd"),
                            QStringLiteral("DROP TRIGGER vehicle_records_cam_ins"),
                            QStringLiteral("DROP TRIGGER vehicle_records_cam_upd"),
                            QStringLiteral("DROP TABLE vehicle_plate_fts"),
                            QStringLiteral("DROP TABLE vehicle_record_cameras"),
                            QStringLiteral("DROP INDEX vehicle_records_kind_chn"),
                            QStringLiteral("DROP INDEX vehicle_records_kind_cause"),
                            recordSql(8, 0, 0, kNow - 30, kGateOut, "Side Lane", "晋A12000", 4, 9, 0, 0, 0),
                            QStringLiteral("PRAGMA user_version = 102")}));
        QCOMPARE(m_svc->StartupService(), 0);
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{18, 5, "A12"}}), VEHICLE_RECORD_PASS, total, records), 0);
        // Record 8 at kNow - 30 comes before 3 at kNow - 50, so the record added without lookups
        // takes its normal place in the order.
        QCOMPARE(offsetsOf(records), (Ids{8, 3, 1}));
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{4, 5, "Side"}}), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(offsetsOf(records), (Ids{8}));
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{4, 5, "Gate"}}), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(offsetsOf(records), (Ids{3, 2, 1}));
    }

    void fieldsAndPlatePicture()
    {
        useFixture();
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        // Alarm type 918 fits records 5 and 7; cause 2 leaves record 5 alone.
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{6, 0, "918"}, {23, 0, "2"}}), VEHICLE_RECORD_ALARM, total,
                                                records),
                 0);
        // Has to come before front(), which is undefined on an empty list.
        QCOMPARE(int(records.size()), 1);
        const CVehicleRecordLogInfo& r = records.front();
        QCOMPARE(r.lRecordId, kBase + 5);
        QCOMPARE(r.lMemberId, kMember);
        QCOMPARE(r.nSnapTime, kNow - 10);
        QCOMPARE(QString::fromStdString(r.strPlateNo), QStringLiteral("京A12345"));
        QCOMPARE(QString::fromStdString(r.strChnName), QStringLiteral("Gate In"));
        QCOMPARE(r.lChannelId, kGateIn);
        // The stored alarm type 918 is reported as a match record.
        QCOMPARE(r.nRecordType, int(CVehicleRecordLogInfo::kMatch));
        QCOMPARE(r.nMonitorReason, 2);
        QCOMPARE(r.strSmallPicName, QStringLiteral("%1_plate.jpg").arg(kBase + 5));
        // A search fills in the small plate picture only. The scene picture is fetched one record
        // at a time through VehicleGetRecordPicSingle.
        QVERIFY(r.baBigPicData.isEmpty());
        const QImage plate = QImage::fromData(r.baSmallPicData, "JPG");
        QCOMPARE(plate.size(), QSize(VehiclePictures::kPlateWidth, VehiclePictures::kPlateHeight));
        // The same record again: the same bytes.
        std::list<CVehicleRecordLogInfo> again;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{6, 0, "918"}, {23, 0, "2"}}), VEHICLE_RECORD_ALARM, total,
                                                again),
                 0);
        QCOMPARE(again.front().baSmallPicData, r.baSmallPicData);
    }

    // The rows cut windows out of the fixture's passages, whose full order is 4, 3, 2, 1.
    void window_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("count");
        QTest::addColumn<Ids>("ids");
        QTest::newRow("first two") << 0u << 2u << Ids{4, 3};
        QTest::newRow("middle") << 1u << 2u << Ids{3, 2};
        QTest::newRow("last, short") << 3u << 2u << Ids{1};
        QTest::newRow("past the end") << 4u << 20u << Ids{};
        // The value fits quint32 but not a signed 32-bit integer, where it would become -294967296
        // and could pass for a start before the first record.
        QTest::newRow("far past the end") << 4000000000u << 20u << Ids{};
        // A count of 0 returns no records but still the total; several tests below use this to
        // count cheaply.
        QTest::newRow("none wanted") << 0u << 0u << Ids{};
        QTest::newRow("huge page") << 0u << 4000000000u << Ids{4, 3, 2, 1};
    }
    void window()
    {
        QFETCH(quint32, start);
        QFETCH(quint32, count);
        QFETCH(Ids, ids);
        useFixture();
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, start, count), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(offsetsOf(records), ids);
        // The total counts every match, whatever part of it the window shows, even when the window
        // lies past the end.
        QCOMPARE(total, 4u);
    }

    // Permission 27 opens the passages and 29 the alarms, each without the other. Either of them,
    // or 25 alone, is enough for the member's data; the face permissions 20 and 24 open none of
    // it.
    void rights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("passRc");
        QTest::addColumn<int>("alarmRc");
        QTest::addColumn<int>("memberRc");
        const int no = SVC_ERR_NO_PERMISSION;
        QTest::newRow("25 only") << QList<int>{25} << no << no << 0;
        QTest::newRow("27") << QList<int>{27} << 0 << no << 0;
        QTest::newRow("29") << QList<int>{29} << no << 0 << 0;
        QTest::newRow("face only") << QList<int>{20, 24} << no << no << no;
    }
    void rights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, passRc);
        QFETCH(int, alarmRc);
        QFETCH(int, memberRc);
        useFixture();
        // Comes after useFixture(), which stops and starts the service.
        asOperator(std::list<int>(permissions.begin(), permissions.end()));
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}), VEHICLE_RECORD_PASS, total, records), passRc);
        QCOMPARE(int(records.size()), passRc ? 0 : 4);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}), VEHICLE_RECORD_ALARM, total, records), alarmRc);
        // The list still holds the result of the first search here. The second one has to replace
        // it: 3 records and not 7 when both are allowed, and none when the alarms are refused.
        QCOMPARE(int(records.size()), alarmRc ? 0 : 3);
        CVehicleInfo member;
        QCOMPARE(m_svc->VehicleGetMemberInfo(kMember, member), memberRc);
    }

    void onlyVisibleChannels()
    {
        useFixture();
        m_svc->CleanupService();
        // Limits role 2 to listed resources, removes its channels and gives back Gate In alone, so
        // that everything of Gate Out has to disappear for the operator.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE roles SET res_limited = 1 WHERE id = 2"),
                            QStringLiteral("DELETE FROM role_resources WHERE role_id = 2 AND kind = 0"),
                            QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level)"
                                           " VALUES (2, 0, %1, 1)")
                                .arg(kGateIn)}));
        QCOMPARE(m_svc->StartupService(), 0);
        asOperator({27, 29});
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(offsetsOf(records), (Ids{3, 1}));
        // The total is limited like the list; a total of 4 would reveal that records of hidden
        // channels exist.
        QCOMPARE(total, 2u);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}), VEHICLE_RECORD_ALARM, total, records), 0);
        QCOMPARE(offsetsOf(records), (Ids{5}));
    }

    void scenePicture()
    {
        useFixture();
        CVehicleRecordLogInfo rec;
        // Only the id is filled in, so the service has to find the record and its picture by that
        // alone.
        rec.lRecordId = kBase + 4;
        QCOMPARE(m_svc->VehicleGetRecordPicSingle(rec), 0);
        const QImage scene = QImage::fromData(rec.baBigPicData, "JPG");
        QCOMPARE(scene.size(), QSize(VehiclePictures::kSceneWidth, VehiclePictures::kSceneHeight));
        CVehicleRecordLogInfo again;
        again.lRecordId = kBase + 4;
        QCOMPARE(m_svc->VehicleGetRecordPicSingle(again), 0);
        QCOMPARE(again.baBigPicData, rec.baBigPicData);
        CVehicleRecordLogInfo other;
        other.lRecordId = kBase + 1;
        QCOMPARE(m_svc->VehicleGetRecordPicSingle(other), 0);
        QVERIFY(other.baBigPicData != rec.baBigPicData);

        CVehicleRecordLogInfo unknown;
        unknown.lRecordId = kBase + 999;
        // Old picture data in the caller's object must be cleared when the call fails, so that it
        // cannot be shown as the picture of this record.
        unknown.baBigPicData = "old";
        QCOMPARE(m_svc->VehicleGetRecordPicSingle(unknown), int(SVC_ERR_VEHICLE_RECORD_NOT_FOUND));
        QVERIFY(unknown.baBigPicData.isEmpty());
        CVehicleRecordLogInfo missing;
        // This record exists, so the error differs from the one for an unknown id: the record is
        // there, its picture is not.
        missing.lRecordId = m_missing;
        QCOMPARE(m_svc->VehicleGetRecordPicSingle(missing), int(SVC_ERR_INVALID_PARAM));
        QVERIFY(missing.baBigPicData.isEmpty());
        CVehicleRecordLogInfo broken;
        broken.lRecordId = m_broken;
        // The call succeeds and delivers bytes, but they do not decode as JPG. A caller has to
        // check the decoding and not just the result code.
        QCOMPARE(m_svc->VehicleGetRecordPicSingle(broken), 0);
        QVERIFY(!broken.baBigPicData.isEmpty());
        QVERIFY(QImage::fromData(broken.baBigPicData, "JPG").isNull());
    }

    void failureShares()
    {
        int missing = 0, broken = 0;
        // Over 10000 ids the accepted shares are between 1 and 3 percent for missing scenes and
        // between 0.4 and 1.6 percent for broken ones.
        for (qint64 id = kBase + 1; id <= kBase + 10000; ++id) {
            missing += VehiclePictures::SceneMissing(id) ? 1 : 0;
            broken += VehiclePictures::SceneBroken(id) ? 1 : 0;
            // An id must not be both, otherwise useFixture() could pick the same id for its two
            // picture records and the second INSERT would clash.
            QVERIFY(!(VehiclePictures::SceneMissing(id) && VehiclePictures::SceneBroken(id)));
        }
        QVERIFY2(missing > 100 && missing < 300, qPrintable(QString::number(missing)));
        QVERIFY2(broken > 40 && broken < 160, qPrintable(QString::number(broken)));
    }

    // On a plate picture the province's character keeps to its cell: all of
    // it left of the letter after it, with a blank column between.
    void plateProvinceApart()
    {
        auto draw = [](const QString& plate) {
            QImage img(440, 140, QImage::Format_RGB32);
            img.fill(Qt::black);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            VehiclePictures::DrawPlate(p, QRectF(0, 0, 440, 140), plate, 4);
            return img;
        };
        // The same plate is drawn with and without its province, a space taking the character's
        // place. What differs between the two images is then the province's own strokes.
        const QImage both = draw(QStringLiteral("川A8QGN2")), letter = draw(QStringLiteral(" A8QGN2"));
        // With WC_SHOT_DIR set, the drawing is saved there for a look by eye; the checks do not
        // depend on it.
        if (!qEnvironmentVariableIsEmpty("WC_SHOT_DIR"))
            both.save(QDir(qEnvironmentVariable("WC_SHOT_DIR")).filePath(QStringLiteral("plate_province.png")));
        // One pixel above the rows of the characters gives the plate's background. A pixel counts
        // as ink when its grey value is more than 40 away from that, which leaves out faint
        // antialiased edges.
        const QRgb back = both.pixel(both.width() / 2, 20);
        auto ink = [&](const QImage& img, int x) {
            for (int y = 30; y < 115; ++y)
                if (qAbs(qGray(img.pixel(x, y)) - qGray(back)) > 40)
                    return true;
            return false;
        };
        // Spans the first two of 7.5 equal character widths on the middle 86 percent of the plate,
        // the province and the letter after it. At 440 pixels that is column 30 up to, but not
        // including, 130.
        const int from = int(440 * 0.07), to = from + int(440 * 0.86 / 7.5 * 2);
        // The start values stand for "nothing found": with -1 the check after the loop fails if no
        // province was drawn.
        int firstLetter = to, lastProvince = -1;
        // A column with ink of the letter is counted for the letter only, so this loop cannot see
        // an overlap. The pixel count below does that.
        for (int x = from; x < to; ++x) {
            if (ink(letter, x))
                firstLetter = qMin(firstLetter, x);
            else if (ink(both, x))
                lastProvince = x;
        }
        QVERIFY2(lastProvince > from, "the province's character is drawn");
        // Columns of the letter that the province's strokes cover too.
        int shared = 0;
        for (int x = firstLetter; x < to; ++x) {
            for (int y = 30; y < 115; ++y) {
                // Blank with the letter alone but inked in the full plate: such a pixel belongs to
                // the province, inside the letter's columns.
                if (qAbs(qGray(letter.pixel(x, y)) - qGray(back)) <= 40
                    && qAbs(qGray(both.pixel(x, y)) - qGray(back)) > 40)
                    ++shared;
            }
        }
        // Asks for one blank column at least: with the letter starting at column 80, the province
        // may reach 78 but not 79.
        QVERIFY2(lastProvince < firstLetter - 1 && shared == 0,
                 qPrintable(QStringLiteral("province to %1, letter from %2, %3 pixels under the letter")
                                .arg(lastProvince).arg(firstLetter).arg(shared)));
    }

    void pictureDeterminism_data()
    {
        QTest::addColumn<int>("plateColor");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("blue") << 4 << quint64(1);
        QTest::newRow("yellow") << 5 << quint64(2);
        QTest::newRow("green") << 8 << quint64(3);
        // A colour code without an entry must still give a picture, and the same one each time.
        QTest::newRow("out of table") << 77 << quint64(4);
    }
    void pictureDeterminism()
    {
        QFETCH(int, plateColor);
        QFETCH(quint64, seed);
        // Equal arguments must give equal bytes, not just similar images. The two checks after it
        // make sure that the seed and the province really enter the picture.
        const QByteArray a = VehiclePictures::Plate(QStringLiteral("京A1B2C3"), plateColor, seed);
        const QByteArray b = VehiclePictures::Plate(QStringLiteral("京A1B2C3"), plateColor, seed);
        QCOMPARE(a, b);
        QVERIFY(a != VehiclePictures::Plate(QStringLiteral("京A1B2C3"), plateColor, seed + 1000));
        QVERIFY(a != VehiclePictures::Plate(QStringLiteral("沪A1B2C3"), plateColor, seed));
        const QByteArray photo = VehiclePictures::MemberPhoto(QStringLiteral("京A1B2C3"), plateColor, 3, 9, seed);
        QCOMPARE(QImage::fromData(photo, "JPG").size(),
                 QSize(VehiclePictures::kPhotoWidth, VehiclePictures::kPhotoHeight));
        QCOMPARE(VehiclePictures::MemberPhoto(QStringLiteral("京A1B2C3"), plateColor, 3, 9, seed), photo);
    }

    void members()
    {
        int withPhoto = 0, without = 0;
        for (qint64 id = kMember; id < kMember + 200; ++id) {
            CVehicleInfo m;
            QCOMPARE(m_svc->VehicleGetMemberInfo(id, m), 0);
            QCOMPARE(m.lMemberId, id);
            const QString plate = QString::fromStdString(m.strPlateNo);
            QVERIFY2(QRegularExpression(QStringLiteral("^.[A-Z][0-9A-Z]{5}$")).match(plate).hasMatch(),
                     qPrintable(plate));
            // A member without a photo has a null byte array. Whatever is not null has to decode
            // as an image.
            if (m.baPicData.isNull()) {
                ++without;
            } else {
                ++withPhoto;
                QVERIFY(!QImage::fromData(m.baPicData, "JPG").isNull());
            }
        }
        QVERIFY(withPhoto > 100);
        QVERIFY(without > 10);
        CVehicleInfo m;
        // Put in beforehand to show that a failed call empties the member object it was given.
        m.strPlateNo = "old";
        QCOMPARE(m_svc->VehicleGetMemberInfo(kMember + 100000, m), int(SVC_ERR_NOT_FOUND));
        QVERIFY(m.strPlateNo.empty());
    }

    void provinces()
    {
        std::list<std::string> list;
        QCOMPARE(m_svc->VehicleGetPlateProvince(list), 0);
        QStringList texts;
        for (const std::string& s : list)
            texts << QString::fromStdString(s);
        // Joining the entries compares content and order in one step. The size check after it
        // catches an entry holding several characters, which the joined text would hide.
        QCOMPARE(texts.join(QString()), QStringLiteral("京津冀晋蒙辽吉黑沪苏浙皖闽赣鲁豫鄂湘粤桂琼渝川贵云藏陕甘青宁新"));
        QCOMPARE(texts.size(), 31);
    }

    void demoRecords()
    {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        const QString dayAgo = QString::number(kNow - 86400);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 20), VEHICLE_RECORD_PASS, total, records), 0);
        QVERIFY2(total > 2000 && total < 20000, qPrintable(QString::number(total)));
        QCOMPARE(int(records.size()), 20);
        // Starting from kNow also rules out records in the future; after that each record may be
        // at most as new as the one before it.
        N_TIME_T last = kNow;
        for (const CVehicleRecordLogInfo& r : records) {
            QVERIFY(r.nSnapTime <= last);
            // The demo's history reaches back less than 30 days, 2592000 seconds.
            QVERIFY(r.nSnapTime > kNow - 30 * 86400);
            QVERIFY(r.lRecordId > kBase);
            last = r.nSnapTime;
        }
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{5, 3, dayAgo}}, 0, 20), VEHICLE_RECORD_ALARM, total, records),
                 0);
        QVERIFY2(total > 200, qPrintable(QString::number(total)));
        // A restart at the same time adds nothing; later, the gap is filled.
        unsigned int before = 0;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 1), VEHICLE_RECORD_PASS, before, records), 0);
        QCOMPARE(Restart(), 0);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 1), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(total, before);
        svc_test::SetClock([] { return kNow + 3600; });
        QCOMPARE(Restart(), 0);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 1), VEHICLE_RECORD_PASS, total, records), 0);
        // One hour later, at least 11 new passages must have been filled in, and the newest has to
        // lie after the old time, not only inside the old range.
        QVERIFY(total >= before + 11);
        QVERIFY(records.front().nSnapTime > kNow);
    }

    // Plates the live view stores before the first search do not stand for
    // the demo's history: the search still finds 30 days, and after a later
    // start the days in between.
    void historyBesideLivePlates_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::newRow("first start") << 0;
        QTest::newRow("start two days later") << 2;
    }
    void historyBesideLivePlates()
    {
        QFETCH(int, daysLater);
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        const N_TIME_T now = kNow + N_TIME_T(daysLater) * 86400;
        // For the later start, this search creates the history up to kNow first. Then the clock
        // moves and the service restarts, which leaves two days without records. In the other row
        // no search runs before the live plate is stored.
        if (daysLater > 0) {
            QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 1), VEHICLE_RECORD_PASS, total, records), 0);
            svc_test::SetClock([now] { return now; });
            QCOMPARE(Restart(), 0);
        }
        QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // In manual mode the only live plate is the one raised below, which the last check relies
        // on when it expects a total of 1.
        svc_test::SetVehicleGeneratorManual(true);
        // A made-up address with no object behind it. It can serve only as the identity of the
        // subscriber and must not be dereferenced.
        void* const pane = reinterpret_cast<void*>(quintptr(0x2010));
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGateIn, pane), 1);
        QCOMPARE(svc_test::RaiseVehicleResult(kGateIn, 0, "京Z00001"), 0);
        m_svc->SmartSubscribeClear();
        svc_test::SetVehicleGeneratorManual(false);
        // The oldest day of the 30 and the days since the previous start.
        const N_TIME_T firstDay = daysLater > 0 ? kNow + 1 : now - 30 * 86400 + 300;
        // Both rows look at exactly one day: from 5 minutes after the 30-day limit, or from the
        // second after kNow. Live plates mistaken for finished history would leave that day nearly
        // empty.
        const Items range{{5, 3, QString::number(firstDay)}, {5, 4, QString::number(firstDay + 86400)}};
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf(range, 0, 0), VEHICLE_RECORD_PASS, total, records), 0);
        QVERIFY2(total >= 250, qPrintable(QString::number(total)));
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf(range, 0, 0), VEHICLE_RECORD_ALARM, total, records), 0);
        QVERIFY2(total >= 1, qPrintable(QString::number(total)));
        // The plate of the live view is there once, beside them.
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{18, 5, "京Z00001"}}, 0, 10), VEHICLE_RECORD_PASS, total,
                                                records), 0);
        QCOMPARE(total, 1u);
    }

    // Generated plates read as real ones (no I or O), and a plate keeps its
    // vehicle in every record.
    void demoPlatesKeepTheirVehicle()
    {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        const QRegularExpression rx(QStringLiteral("^[京津冀晋蒙辽吉黑沪苏浙皖闽赣鲁豫鄂湘粤桂琼渝川贵云藏陕甘青宁新]"
                                                   "[A-HJ-NP-Z][0-9A-HJ-NP-Z]{5}$"));
        // Maps each plate to the vehicle it was first seen with. It is kept across both kinds, so
        // an alarm is also compared with a passage of the same plate.
        QHash<QString, QString> vehicleOf;
        int repeated = 0;
        for (int kind : {int(VEHICLE_RECORD_PASS), int(VEHICLE_RECORD_ALARM)}) {
            QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 3000), tagVehicleRecordType(kind), total, records),
                     0);
            QVERIFY(records.size() > 100);
            for (const CVehicleRecordLogInfo& r : records) {
                const QString plate = QString::fromStdString(r.strPlateNo);
                QVERIFY2(rx.match(plate).hasMatch(), qPrintable(plate));
                // Joins vehicle type, vehicle colour, plate colour and plate type into one text,
                // so one comparison covers all four and the failure message shows both sides.
                const QString vehicle = QStringLiteral("%1/%2/%3/%4")
                                            .arg(r.nVehicleType).arg(r.nVehicleColor).arg(r.nPlateColor)
                                            .arg(r.nPlateType);
                auto it = vehicleOf.find(plate);
                if (it == vehicleOf.end()) {
                    vehicleOf.insert(plate, vehicle);
                    continue;
                }
                ++repeated;
                QVERIFY2(*it == vehicle, qPrintable(plate + ": " + *it + " and " + vehicle));
            }
        }
        // Members' plates come back often: the rule was tried.
        QVERIFY2(repeated > 50, qPrintable(QString::number(repeated)));
    }

    // An offline camera sees nothing: the records filled for the time since
    // the start (the first search six hours later) are of online cameras
    // alone; before the start, every camera has its history.
    void offlineCameraSeesNothing()
    {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        // The service started at kNow in init() and no search has run yet. Moving the clock now
        // makes the first search fill six hours after the start.
        svc_test::SetClock([] { return kNow + 6 * 3600; });
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({{5, 4, QString::number(kNow)}}, 0, 500), VEHICLE_RECORD_PASS,
                                                total, records), 0);
        int offline = 0;
        for (const CVehicleRecordLogInfo& r : records)
            offline += DevIdOfChn(r.lChannelId) == 103 ? 1 : 0;
        QVERIFY2(offline > 0, "the offline camera's history");
        // The lower limit is inclusive, so one second is added to leave out records of the start
        // time itself, which belong to the history.
        const Items after{{5, 3, QString::number(kNow + 1)}};
        for (int kind : {int(VEHICLE_RECORD_PASS), int(VEHICLE_RECORD_ALARM)}) {
            QCOMPARE(m_svc->VehicleRecordGetElement(condOf(after, 0, 1000), tagVehicleRecordType(kind), total,
                                                    records), 0);
            // Makes sure that the loop below has something to check. Alarms are rarer, so no
            // minimum is asked of them.
            if (kind == VEHICLE_RECORD_PASS)
                QVERIFY2(total > 10, qPrintable(QString::number(total)));
            for (const CVehicleRecordLogInfo& r : records)
                QVERIFY2(DevIdOfChn(r.lChannelId) != 103, qPrintable(QString::fromStdString(r.strChnName) + " " + QString::number(qint64(r.nSnapTime - kNow))));
        }
    }

    // The demo's plate cameras stand at car park gates: slow passages, in km/h.
    void demoSpeeds()
    {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        for (int kind : {int(VEHICLE_RECORD_PASS), int(VEHICLE_RECORD_ALARM)}) {
            QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 1000), tagVehicleRecordType(kind), total, records),
                     0);
            QVERIFY(records.size() > 100);
            for (const CVehicleRecordLogInfo& r : records) {
                QCOMPARE(r.nSpeedUnit, 0);
                QVERIFY2(r.fSpeed >= 3 && r.fSpeed <= 18, qPrintable(QString::number(r.fSpeed)));
            }
        }
    }

    // A store filled before the fill kept its mark gets the slots it lacks, no slot twice.
    void olderStoreWithoutFillMark()
    {
        unsigned int before = 0, total = 0;
        std::list<CVehicleRecordLogInfo> records;
        // The first search fills the demo's history, so this total is the complete one that the
        // store has to reach again.
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 0), VEHICLE_RECORD_PASS, before, records), 0);
        m_svc->CleanupService();
        // Removes the mark and the records of the last day, passages and alarms alike. An equal
        // total afterwards shows both that the missing slots were filled and that the older ones,
        // still present, were not filled twice.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("DELETE FROM settings WHERE key = 'vehicle_demo_filled_to'"),
                            QStringLiteral("DELETE FROM vehicle_records WHERE snap_time > %1").arg(kNow - 86400)}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 0), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(total, before);
    }

    // All three channels belong to device 103, so the ability to read plates has to be decided for
    // each channel and not for the device.
    void plateCameras_data()
    {
        QTest::addColumn<qint64>("chn");
        QTest::addColumn<bool>("plates");
        QTest::newRow("Parking Gate In") << qint64(kGateIn) << true;
        QTest::newRow("Parking Gate Out") << qint64(kGateOut) << true;
        QTest::newRow("Parking Level -1 North") << qint64(MakeChnId(3, 103)) << false;
    }
    void plateCameras()
    {
        QFETCH(qint64, chn);
        QFETCH(bool, plates);
        CChannelBean bean;
        QCOMPARE(m_svc->GetChnInfo(chn, bean), 0);
        QCOMPARE(bean.nVehicleAbility != 0, plates);
    }

    void storeRecords()
    {
        unsigned int pass = 0, alarm = 0;
        std::list<CVehicleRecordLogInfo> records;
        // The day lies about 70 days before the demo's history begins, so only the 500 records
        // stored here can fall into the range.
        const Items range{{5, 3, QString::number(kNow - 100 * 86400)}, {5, 4, QString::number(kNow - 99 * 86400)}};
        QCOMPARE(svc_test::StoreVehicleRecords(500, kNow - 100 * 86400, kNow - 99 * 86400, 7), 0);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf(range, 0, 0), VEHICLE_RECORD_PASS, pass, records), 0);
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf(range, 0, 0), VEHICLE_RECORD_ALARM, alarm, records), 0);
        QCOMPARE(pass + alarm, 500u);
        // The stored records are divided between the kinds, with passages in the majority.
        QVERIFY(alarm > 0 && pass > alarm);
        QCOMPARE(svc_test::StoreVehicleRecords(-1, kNow, kNow, 1), int(SVC_ERR_INVALID_PARAM));
    }

    void injectedFailure()
    {
        // Makes the next call fail with code 5, once: the second search below succeeds again
        // without any reset.
        svc_test::FailOperation("VehicleRecordGetElement", 5, 1);
        // Set to 7 so that a failing call has to bring the total back to 0 itself.
        unsigned int total = 7;
        std::list<CVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}), VEHICLE_RECORD_PASS, total, records), 5);
        QCOMPARE(total, 0u);
        QVERIFY(records.empty());
        QCOMPARE(m_svc->VehicleRecordGetElement(condOf({}, 0, 1), VEHICLE_RECORD_PASS, total, records), 0);
        QCOMPARE(int(records.size()), 1);
    }
};

// Supplies main() with an application object, which drawing text on the pictures requires. The moc
// output is included below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(tst_VehicleRecords)
#include "tst_vehiclerecords.moc"
