// The three mixed-traffic record searches against a small known store: each
// key alone, time bounds inclusive, the one-week limit, texts taken
// literally, makes as one list, newest first across pages, totals, windows
// past the end, rights and the session's channels; stored records in bulk.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/mixed/mixed_testseam.h"
#include "svc/resultcode.h"
#include "tests/rights_matrix.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The service clock is pinned to this value in initTestCase, so every stored time and search bound
// below is a fixed distance from it.
constexpr N_TIME_T kNow = 1800000000;
constexpr N_TIME_T kWeek = 604800;
// Stored ids are this base plus a small offset. The base lies above the 32-bit range, so an id
// narrowed anywhere on its way back would no longer give its offset in offsetsOf.
constexpr qint64 kBase = 9000000000LL;
// Fixture records are spread over these two channels. onlyVisibleChannels later leaves the
// operator just the first one.
const CHN_ID kChaoyang = MakeChnId(1, 203);
const CHN_ID kRoof = MakeChnId(1, 204);

// One search criterion as the service takes it: a numeric key, a numeric operator and the value as
// text, even for codes and times.
struct Item
{
    int key;
    int op;
    QString value;
};
using Items = QList<Item>;
using Offsets = QList<int>;

// The week before now, as the client closes its items.
Items week(const Items& criteria, N_TIME_T from = kNow - kWeek, N_TIME_T to = kNow)
{
    // The criteria stay in front and the time items follow. Tests that need something after the
    // closing item append it to the returned list.
    Items out = criteria;
    // Key 5 carries the time range: operator 3 is the lower bound, 4 the upper bound, and 7 closes
    // the list with an empty value.
    out << Item{5, 3, QString::number(from)} << Item{5, 4, QString::number(to)} << Item{5, 7, QString()};
    return out;
}

// Items are passed on in the order given, which the "other order" rows depend on. The default
// window is the first 20 records, more than any fixture table holds, so a default search returns
// all its matches in one page.
CAlarmQueryCond condOf(const Items& items, quint32 start = 0, quint32 count = 20)
{
    CAlarmQueryCond c;
    c.nStart = start;
    c.nCount = count;
    for (const Item& i : items)
        c.lstItem.push_back({i.key, i.op, i.value.toStdString()});
    return c;
}

// The eleven codes must come in the order of the columns from age_group to bag. They are joined
// into one placeholder, so a missing or extra code makes the INSERT fail rather than shift
// silently.
QString faceSql(int offset, N_TIME_T t, CHN_ID chn, const QString& camera, QList<int> codes)
{
    // age, gender, nation, glasses, sleeve, upper, trousers, lower, shoes, hair, bag
    QStringList v;
    for (int c : codes)
        v << QString::number(c);
    // Camera and codes are filled in by one arg call, which replaces both in a single pass, so a
    // percent sign in the camera text is not taken for a placeholder. The scene seed 17 comes back
    // in faceFields as the end of the picture's reference.
    return QStringLiteral("INSERT INTO mixed_face_records (id, snap_time, chn_id, camera, age_group, gender, nation,"
                          " glasses, sleeve, upper_color, trousers, lower_color, shoes, hair, bag, face_seed,"
                          " person_seed, scene_seed) VALUES (%1, %2, %3, '%4', %5, 11, 13, 17)")
        .arg(kBase + offset).arg(t).arg(chn).arg(camera, v.join(QLatin1Char(',')));
}

// Builds one INSERT for the record and one for each rider, each ended by a semicolon. useFixture
// splits the result at semicolons, so no text passed in may contain one.
QString nonMotorSql(int offset, N_TIME_T t, CHN_ID chn, const QString& camera, int speed, int direction, int type,
                    const QList<QList<int>>& riders)
{
    // rider: gender, age, sleeve, upper, trousers, lower, hat, shoes, hair, bag
    QString first = QStringLiteral("NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL");
    // The record row repeats the first rider's codes in its r_ columns. Without riders they stay
    // NULL, which equals no code, not even 0: record 12 is therefore not found by "rider age 0".
    if (!riders.isEmpty()) {
        QStringList v;
        const QList<int>& r = riders.first();
        // Index 6, the hat, is skipped because the record row has no column for it. The rider
        // 2,3,2,4,2,1,0,1,1,2 thus becomes 2,3,2,4,2,1,1,1,2.
        for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9})
            v << QString::number(r.at(i));
        first = v.join(QLatin1Char(','));
    }
    QString sql = QStringLiteral("INSERT INTO mixed_nonmotor_records (id, snap_time, chn_id, camera, speed_level,"
                                 " direction, nonmotor_type, riders, r_gender, r_age_group, r_sleeve, r_upper_color,"
                                 " r_trousers, r_lower_color, r_shoes, r_hair, r_bag, pic_seed, scene_seed)"
                                 " VALUES (%1, %2, %3, '%4', %5, %6, %7, %8, %9, 21, 23);")
                      .arg(kBase + offset).arg(t).arg(chn).arg(camera).arg(speed).arg(direction).arg(type)
                      .arg(riders.size()).arg(first);
    // The index counts from 0 in list order, and the riders test expects them back in that order.
    // Here all ten codes are written, the hat included.
    for (int k = 0; k < riders.size(); ++k) {
        QStringList v;
        for (int c : riders.at(k))
            v << QString::number(c);
        sql += QStringLiteral("INSERT INTO mixed_riders (record_id, idx, gender, age_group, sleeve, upper_color,"
                              " trousers, lower_color, hat, shoes, hair, bag) VALUES (%1, %2, %3);")
                   .arg(kBase + offset).arg(k).arg(v.join(QLatin1Char(',')));
    }
    return sql;
}

// Needs six codes in the order given below; at() asserts in debug builds if fewer are passed. The
// make is stored as text, so it is quoted. Later arg calls scan the plate again, so it may hold a
// percent sign but not one followed by a digit.
QString vehicleSql(int offset, N_TIME_T t, CHN_ID chn, const QString& camera, const QString& plate, QList<int> codes,
                   const QString& logo)
{
    // plate colour, plate type, vehicle type, vehicle colour, speed level, direction
    return QStringLiteral("INSERT INTO mixed_vehicle_records (id, snap_time, chn_id, camera, plate, plate_color,"
                          " plate_type, vehicle_type, vehicle_color, speed, speed_unit, speed_level, direction,"
                          " logo_code, pic_seed, plate_seed, scene_seed) VALUES (%1, %2, %3, '%4', '%5', %6, %7, %8,"
                          " %9, 42.5, 0, %10, %11, '%12', 43, 47, 41)")
        .arg(kBase + offset).arg(t).arg(chn).arg(camera, plate)
        .arg(codes.at(0)).arg(codes.at(1)).arg(codes.at(2)).arg(codes.at(3)).arg(codes.at(4)).arg(codes.at(5))
        .arg(logo);
}

// Works for all three record types, as it needs nothing but their id. The order is kept, so
// comparing the result checks the sorting as well as the selection.
template <typename List>
Offsets offsetsOf(const List& records)
{
    Offsets out;
    for (const auto& r : records)
        out << int(r.id - kBase);
    return out;
}

} // namespace

// Lets QTest keep the list in a data column and QFETCH read it back. It specialises a Qt template
// and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Items)

class tst_MixedRecords : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private:
    // Replaces the demo's records with a small known set.
    void useFixture()
    {
        // The rows are replaced directly in the store file, so the service is stopped first and
        // started again once they are in.
        m_svc->CleanupService();
        // Faces 2 and 3 share one time, so their order shows how ties are broken. Face 4 lies
        // exactly at now, and face 5 ten seconds before the week, so the default range leaves it
        // out.
        QStringList sql{QStringLiteral("DELETE FROM mixed_face_records"), QStringLiteral("DELETE FROM mixed_nonmotor_records"),
                        QStringLiteral("DELETE FROM mixed_riders"), QStringLiteral("DELETE FROM mixed_vehicle_records"),
                        // age, gender, nation, glasses, sleeve, upper, trousers, lower, shoes, hair, bag
                        faceSql(1, kNow - 100, kChaoyang, QStringLiteral("朝阳前门"), {3, 2, 1, 2, 1, 4, 2, 1, 1, 1, 0}),
                        faceSql(2, kNow - 50, kRoof, QStringLiteral("Roof Overview"), {0, 1, 0, 0, 2, 5, 1, 9, 2, 2, 2}),
                        faceSql(3, kNow - 50, kRoof, QStringLiteral("Gate 50%_x"), {5, 0, 2, 1, 0, 0, 0, 0, 0, 0, 1}),
                        faceSql(4, kNow, kRoof, QStringLiteral("Roof\\Overview"), {1, 1, 0, 3, 1, 20, 1, 21, 2, 1, 2}),
                        faceSql(5, kNow - kWeek - 10, kRoof, QStringLiteral("Roof Overview"), {3, 2, 1, 2, 1, 4, 2, 1, 1, 1, 0})};
        // rider: gender, age, sleeve, upper, trousers, lower, hat, shoes, hair, bag
        sql += nonMotorSql(11, kNow - 30, kChaoyang, QStringLiteral("朝阳前门"), 3, 4, 4,
                           {{2, 3, 2, 4, 2, 1, 0, 1, 1, 2}, {1, 4, 1, 1, 1, 1, 0, 2, 2, 0}})
                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A record with no riders, so its rider columns are NULL, while the next one has a rider
        // whose codes are 0 apart from the gender. The pair tells an absent code from a stored 0.
        sql += nonMotorSql(12, kNow - 20, kRoof, QStringLiteral("Roof Overview"), 0, 0, 0, {})
                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        sql += nonMotorSql(13, kNow - 10, kRoof, QStringLiteral("Roof Overview"), 2, 5, 1,
                           {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}})
                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // plate colour, plate type, vehicle type, vehicle colour, speed level, direction
        sql << vehicleSql(21, kNow - 40, kChaoyang, QStringLiteral("朝阳前门"), QStringLiteral("京A12345"),
                          {0, 1, 2, 3, 4, 5}, QStringLiteral("3"))
            << vehicleSql(22, kNow - 30, kRoof, QStringLiteral("Roof Overview"), QStringLiteral("沪B50%_1"),
                          {5, 0, 10, 0, 0, 9}, QStringLiteral("5"))
            << vehicleSql(23, kNow - 20, kRoof, QStringLiteral("Roof Overview"), QStringLiteral("苏CA1234"),
                          {1, 1, 2, 4, 2, 5}, QStringLiteral("12"))
            << vehicleSql(24, kNow - 10, kRoof, QStringLiteral("Roof Overview"), QString(), {0, 2, 28, 19, 1, 0},
                          QStringLiteral("900"));
        // A failed check returns from this helper only. initTestCase calls it as its last step, so
        // nothing there goes on with a half-filled store, and QTest then skips the tests.
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")), sql));
        QCOMPARE(m_svc->StartupService(), 0);
    }

    // The operator's rights come from role 2, so they are set before the login. The session lasts
    // until cleanup() logs it out.
    void asOperator(const std::list<int>& permissions)
    {
        QCOMPARE(svc_test::SetRolePermissions(2, permissions), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
    }

private slots:
    // The searches change nothing: one store for all of them.
    void initTestCase()
    {
        // The clock is fixed before the first start, so the service never runs on the real time in
        // these tests. The lambda captures nothing because kNow is a constant expression.
        QVERIFY(UseDemoSite());
        svc_test::SetClock([] { return kNow; });
        QCOMPARE(m_svc->StartupService(), 0);
        useFixture();
    }
    void cleanupTestCase()
    {
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }
    void cleanup()
    {
        // QTest calls this after each data row too, so a session opened for one row of rights does
        // not reach the next, nor the operator's channel limit the bulk test.
        m_svc->SessionLogout();
    }

    // Each row gives the items, the expected result code and the expected offsets in order, newest
    // first.
    void faces_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<Offsets>("ids");
        const int bad = SVC_ERR_INVALID_PARAM;
        // Face 5 is too old. Faces 3 and 2 have the same time, and the higher id comes first.
        QTest::newRow("the week") << week({}) << 0 << Offsets{4, 3, 2, 1};
        // Both bounds equal the time of faces 2 and 3, so they are found only if neither bound is
        // exclusive.
        QTest::newRow("bounds inclusive") << week({}, kNow - 50, kNow - 50) << 0 << Offsets{3, 2};
        // The range runs from now minus 604810 to now minus 10, which is 604800 seconds and just
        // allowed. Face 5 lies on the lower bound and is included, while face 4 at now is outside.
        QTest::newRow("exactly one week") << week({}, kNow - kWeek - 10, kNow - 10) << 0 << Offsets{3, 2, 1, 5};
        // One second earlier at the start makes the span 604801, and the search is refused instead
        // of being cut to a week.
        QTest::newRow("a second more") << week({}, kNow - kWeek - 11, kNow - 10) << bad << Offsets{};
        // A start after the end is not an error; it simply matches nothing. Storing in bulk
        // differs, since StoreMixedRecords refuses such a range.
        QTest::newRow("reversed range") << week({}, kNow, kNow - 100) << 0 << Offsets{};
        QTest::newRow("no bounds") << Items{} << bad << Offsets{};
        // A lower bound alone is refused, as the length of the range cannot be checked without an
        // end.
        QTest::newRow("no end") << Items{{5, 3, QString::number(kNow - 10)}} << bad << Offsets{};
        QTest::newRow("gender 2") << week({{16, 0, "2"}}) << 0 << Offsets{1};
        // If 0 meant "any", all four faces of the week would come back instead of face 3.
        QTest::newRow("gender 0 is a value") << week({{16, 0, "0"}}) << 0 << Offsets{3};
        QTest::newRow("age 0") << week({{34, 0, "0"}}) << 0 << Offsets{2};
        QTest::newRow("glasses 3") << week({{35, 0, "3"}}) << 0 << Offsets{4};
        QTest::newRow("sleeve 2") << week({{36, 0, "2"}}) << 0 << Offsets{2};
        QTest::newRow("upper colour 20") << week({{37, 0, "20"}}) << 0 << Offsets{4};
        QTest::newRow("trousers 1") << week({{38, 0, "1"}}) << 0 << Offsets{4, 2};
        QTest::newRow("lower colour 21") << week({{39, 0, "21"}}) << 0 << Offsets{4};
        QTest::newRow("shoes 2") << week({{41, 0, "2"}}) << 0 << Offsets{4, 2};
        QTest::newRow("hair 1") << week({{42, 0, "1"}}) << 0 << Offsets{4, 1};
        QTest::newRow("bag 0") << week({{43, 0, "0"}}) << 0 << Offsets{1};
        QTest::newRow("two codes") << week({{16, 0, "1"}, {43, 0, "2"}}) << 0 << Offsets{4, 2};
        QTest::newRow("two codes, other order") << week({{43, 0, "2"}, {16, 0, "1"}}) << 0 << Offsets{4, 2};
        QTest::newRow("time items first") << (week({}) << Item{16, 0, "1"}) << 0 << Offsets{4, 2};
        QTest::newRow("camera contains") << week({{4, 5, "Roof"}}) << 0 << Offsets{4, 2};
        QTest::newRow("camera in Chinese") << week({{4, 5, "朝阳"}}) << 0 << Offsets{1};
        // Just one camera name, "Gate 50%_x", contains a percent sign. As a wildcard it would
        // match all four faces.
        QTest::newRow("% taken literally") << week({{4, 5, "%"}}) << 0 << Offsets{3};
        QTest::newRow("_ taken literally") << week({{4, 5, "0%_"}}) << 0 << Offsets{3};
        // The value is f, one backslash and O. It is found in face 4's "Roof\Overview" but not in
        // the "Roof Overview" of face 2.
        QTest::newRow("\\ taken literally") << week({{4, 5, "f\\O"}}) << 0 << Offsets{4};
        // The text is looked for as it stands: no camera contains it, so the search succeeds with
        // no records rather than failing or returning everything.
        QTest::newRow("quote") << week({{4, 5, "' OR 1=1 --"}}) << 0 << Offsets{};
        // The records do store a nation code, but a key the search does not offer is an error and
        // is not ignored.
        QTest::newRow("ethnicity has no key") << week({{40, 0, "1"}}) << bad << Offsets{};
        QTest::newRow("plate key is the vehicles'") << week({{18, 5, "A"}}) << bad << Offsets{};
        QTest::newRow("unknown operator") << week({{16, 1, "1"}}) << bad << Offsets{};
        QTest::newRow("not a code") << week({{16, 0, "male"}}) << bad << Offsets{};
        // week() has already added a valid closing item; the second one, which carries a value,
        // makes the whole search fail.
        QTest::newRow("closing item with a value") << (week({}) << Item{5, 7, "1"}) << bad << Offsets{};
    }
    void faces()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(Offsets, ids);
        // The total starts at -1 so that a search which never writes it cannot pass, neither on
        // success nor on failure.
        int total = -1;
        QList<CStructFaceRecordLogInfo> records;
        QCOMPARE(m_svc->GetFaceRecordByDetail(condOf(items), total, records), rc);
        QCOMPARE(offsetsOf(records), ids);
        // Total and page size agree here because every result fits into the default window;
        // windows() covers the case where they differ.
        QCOMPARE(total, rc ? 0 : ids.size());
    }

    // The gender filter picks face 1 alone, whose codes differ enough to reveal most mixed-up
    // columns.
    void faceFields()
    {
        int total = 0;
        QList<CStructFaceRecordLogInfo> records;
        QCOMPARE(m_svc->GetFaceRecordByDetail(condOf(week({{16, 0, "2"}})), total, records), 0);
        QCOMPARE(records.size(), 1);
        const CStructFaceRecordLogInfo& r = records.first();
        QCOMPARE(r.cameraName, QStringLiteral("朝阳前门"));
        QCOMPARE(r.snapTime, kNow - 100);
        QCOMPARE(r.channelId, kChaoyang);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QList<int>{r.ageGroup, r.gender, r.nation, r.glasses, r.sleeve, r.upperColor, r.trousers,
                             r.lowerColor, r.shoes, r.hair, r.bag}),
                 (QList<int>{3, 2, 1, 2, 1, 4, 2, 1, 1, 1, 0}));
        // Face and person pictures arrive as image bytes within the record. The scene comes only
        // as a reference, which GetSystemPicture turns into the picture.
        QVERIFY(!QImage::fromData(r.facePicture).isNull());
        QVERIFY(!QImage::fromData(r.personPicture).isNull());
        QCOMPARE(QString::fromStdString(r.scenePicture.strUrl), QStringLiteral("mix:scene:17"));
        CPicFile scene;
        QCOMPARE(m_svc->GetSystemPicture(r.scenePicture, scene), 0);
        QCOMPARE(QImage::fromData(scene.baData).size(), QSize(1280, 720));
    }

    // Rider keys are matched against the first rider only, while direction, speed and type belong
    // to the record itself.
    void nonMotor_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<Offsets>("ids");
        const int bad = SVC_ERR_INVALID_PARAM;
        QTest::newRow("the week") << week({}) << 0 << Offsets{13, 12, 11};
        QTest::newRow("first rider female") << week({{16, 0, "2"}}) << 0 << Offsets{11};
        // The second rider of 11 is male: riders after the first do not count.
        QTest::newRow("first rider male") << week({{16, 0, "1"}}) << 0 << Offsets{13};
        // Record 12 has no rider and is not returned, although 0 is the code searched for.
        QTest::newRow("rider age 0") << week({{34, 0, "0"}}) << 0 << Offsets{13};
        QTest::newRow("rider sleeve 2") << week({{36, 0, "2"}}) << 0 << Offsets{11};
        QTest::newRow("rider upper colour 4") << week({{37, 0, "4"}}) << 0 << Offsets{11};
        QTest::newRow("rider trousers 2") << week({{38, 0, "2"}}) << 0 << Offsets{11};
        QTest::newRow("rider lower colour 0") << week({{39, 0, "0"}}) << 0 << Offsets{13};
        QTest::newRow("rider shoes 1") << week({{41, 0, "1"}}) << 0 << Offsets{11};
        QTest::newRow("rider hair 0") << week({{42, 0, "0"}}) << 0 << Offsets{13};
        QTest::newRow("rider bag 2") << week({{43, 0, "2"}}) << 0 << Offsets{11};
        // This code sits on the record, so record 12 is found although it has no riders.
        QTest::newRow("direction 0") << week({{33, 0, "0"}}) << 0 << Offsets{12};
        QTest::newRow("speed 2") << week({{44, 0, "2"}}) << 0 << Offsets{13};
        QTest::newRow("type 4") << week({{45, 0, "4"}}) << 0 << Offsets{11};
        QTest::newRow("camera") << week({{4, 5, "Roof"}}) << 0 << Offsets{13, 12};
        // The keys allowed depend on the kind of record: 35 is valid in the face search and an
        // error here.
        QTest::newRow("glasses are the faces'") << week({{35, 0, "1"}}) << bad << Offsets{};
        QTest::newRow("a vehicle key") << week({{19, 0, "1"}}) << bad << Offsets{};
    }
    void nonMotor()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(Offsets, ids);
        int total = -1;
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        QCOMPARE(m_svc->GetNonVehicleRecordByDetail(condOf(items), total, records), rc);
        QCOMPARE(offsetsOf(records), ids);
        QCOMPARE(total, rc ? 0 : ids.size());
    }

    // A filter sees the first rider only, but a returned record carries all of them: none for 12,
    // and both for 11 in their stored order.
    void riders()
    {
        int total = 0;
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        QCOMPARE(m_svc->GetNonVehicleRecordByDetail(condOf(week({})), total, records), 0);
        QCOMPARE(offsetsOf(records), (Offsets{13, 12, 11}));
        QCOMPARE(records.at(1).riders.size(), 0);
        QCOMPARE(records.at(2).riders.size(), 2);
        const PersonAttr& a = records.at(2).riders.at(0);
        const PersonAttr& b = records.at(2).riders.at(1);
        QCOMPARE((QList<int>{a.gender, a.ageGroup, a.sleeve, a.upperColor, a.trousers, a.lowerColor, a.shoes, a.hair, a.bag}),
                 (QList<int>{2, 3, 2, 4, 2, 1, 1, 1, 2}));
        QCOMPARE(b.gender, 1);
        QCOMPARE(b.ageGroup, 4);
        QCOMPARE(records.at(2).nonMotorType, 4);
        QCOMPARE(records.at(2).direction, 4);
        QCOMPARE(records.at(2).speedLevel, 3);
    }

    // Vehicles 24 to 21 run from newest to oldest. Vehicle 24 has no plate and a make code of 900,
    // which the plate and make rows use.
    void vehicles_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<Offsets>("ids");
        const int bad = SVC_ERR_INVALID_PARAM;
        QTest::newRow("the week") << week({}) << 0 << Offsets{24, 23, 22, 21};
        // Key 47 is accepted and narrows nothing: the result equals that of the plain week.
        QTest::newRow("key 47 first") << week({{47, 5, "1"}}) << 0 << Offsets{24, 23, 22, 21};
        // The part may lie anywhere in the plate: A123 is in both 京A12345 and 苏CA1234.
        QTest::newRow("plate part") << week({{18, 5, "A123"}}) << 0 << Offsets{23, 21};
        // Full-width letters and digits are matched as their ordinary forms, so this finds the
        // same two plates as the row above.
        QTest::newRow("plate part in full width") << week({{18, 5, "Ａ１２３"}}) << 0 << Offsets{23, 21};
        QTest::newRow("province") << week({{18, 5, "京"}}) << 0 << Offsets{21};
        QTest::newRow("% in a plate") << week({{18, 5, "%"}}) << 0 << Offsets{22};
        // As a wildcard for one character this would also match the A1 in plates 21 and 23.
        QTest::newRow("_ in a plate") << week({{18, 5, "_1"}}) << 0 << Offsets{22};
        // The value is a comma-separated list, and a vehicle matches if its make is any of the
        // entries. Vehicle 24 with make 900 is left out.
        QTest::newRow("three makes") << week({{46, 9, "3,5,12"}}) << 0 << Offsets{23, 22, 21};
        QTest::newRow("one make") << week({{46, 9, "5"}}) << 0 << Offsets{22};
        // Blanks around each entry are dropped before comparing, so this reads as 3 and 12.
        QTest::newRow("makes with spaces") << week({{46, 9, " 3 , 12 "}}) << 0 << Offsets{23, 21};
        QTest::newRow("a make not in the table") << week({{46, 9, "900"}}) << 0 << Offsets{24};
        // The whole text counts as one make code, which no vehicle has, so the result is empty and
        // not an error.
        QTest::newRow("makes as SQL") << week({{46, 9, "3') OR ('1'='1"}}) << 0 << Offsets{};
        // A list with no entry left in it is refused rather than treated as any make.
        QTest::newRow("no make") << week({{46, 9, ","}}) << bad << Offsets{};
        QTest::newRow("vehicle type 2") << week({{19, 0, "2"}}) << 0 << Offsets{23, 21};
        QTest::newRow("plate colour 0") << week({{20, 0, "0"}}) << 0 << Offsets{24, 21};
        QTest::newRow("plate type 1") << week({{21, 0, "1"}}) << 0 << Offsets{23, 21};
        QTest::newRow("vehicle colour 19") << week({{22, 0, "19"}}) << 0 << Offsets{24};
        QTest::newRow("direction 9") << week({{33, 0, "9"}}) << 0 << Offsets{22};
        QTest::newRow("speed 0") << week({{44, 0, "0"}}) << 0 << Offsets{22};
        // Criteria must all hold: the letter A alone would give 23 and 21, and make 12 leaves 23.
        // The next row swaps the two and expects the same.
        QTest::newRow("plate and make") << week({{18, 5, "A"}, {46, 9, "12"}}) << 0 << Offsets{23};
        QTest::newRow("make and plate") << week({{46, 9, "12"}, {18, 5, "A"}}) << 0 << Offsets{23};
        QTest::newRow("plate with another operator") << week({{18, 0, "A"}}) << bad << Offsets{};
        QTest::newRow("a rider key") << week({{16, 0, "1"}}) << bad << Offsets{};
    }
    void vehicles()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(Offsets, ids);
        int total = -1;
        QList<CStructVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf(items), total, records), rc);
        QCOMPARE(offsetsOf(records), ids);
        QCOMPARE(total, rc ? 0 : ids.size());
    }

    void vehicleFields()
    {
        int total = 0;
        QList<CStructVehicleRecordLogInfo> records;
        QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf(week({{18, 5, "京"}})), total, records), 0);
        QCOMPARE(records.size(), 1);
        const CStructVehicleRecordLogInfo& r = records.first();
        QCOMPARE(QString::fromStdString(r.plateNo), QStringLiteral("京A12345"));
        QCOMPARE((QList<int>{r.plateColor, r.plateType, r.vehicleType, r.vehicleColor, r.speedLevel, r.direction}),
                 (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(r.logoCode, QStringLiteral("3"));
        // 42.5 has an exact binary form, so storing it and reading it back as a float loses
        // nothing.
        QCOMPARE(r.speed, 42.5f);
        QVERIFY(!QImage::fromData(r.vehiclePicture).isNull());
        QVERIFY(!QImage::fromData(r.platePicture).isNull());
    }

    // Windows of the newest-first list: pages follow one another.
    void windows_data()
    {
        // The windows cut the list 4, 3, 2, 1. Start is a zero-based position in it and not a page
        // number, so start 3 with count 5 gives just face 1.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<Offsets>("ids");
        QTest::newRow("first two") << 0 << 2 << Offsets{4, 3};
        QTest::newRow("next two") << 2 << 2 << Offsets{2, 1};
        QTest::newRow("last one") << 3 << 5 << Offsets{1};
        QTest::newRow("past the end") << 4 << 20 << Offsets{};
        QTest::newRow("far past the end") << 1000 << 20 << Offsets{};
        // A count of 0 yields no records, not an unlimited list, and the total is still reported.
        QTest::newRow("no records wanted") << 0 << 0 << Offsets{};
    }
    void windows()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(Offsets, ids);
        int total = -1;
        QList<CStructFaceRecordLogInfo> records;
        QCOMPARE(m_svc->GetFaceRecordByDetail(condOf(week({}), quint32(start), quint32(count)), total, records), 0);
        QCOMPARE(offsetsOf(records), ids);
        // The total counts all matches whatever the window, even when the window lies past the
        // end.
        QCOMPARE(total, 4);
    }

    // A failed search leaves the caller's outputs empty.
    void failureLeavesOutputsEmpty()
    {
        // Both outputs start out filled, so the test fails if the search returns early without
        // clearing them.
        int total = 5;
        QList<CStructVehicleRecordLogInfo> records;
        records << CStructVehicleRecordLogInfo();
        // Without any items there is no time range, which is what makes this search invalid. The
        // cast gives QCOMPARE two values of the same type.
        QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf({}), total, records), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(total, 0);
        QVERIFY(records.isEmpty());
    }

    void rights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("rc");
        // The searches need 31.
        const rights_matrix::Need search{{31}, {}};
        const QList<rights_matrix::Role> roles = {{QStringLiteral("31"), {31}},
                                                  {QStringLiteral("30 only"), {0, 30}},
                                                  {QStringLiteral("every other recognition right"),
                                                   rights_matrix::Span(20, 30)}};
        // Expect works out the result code from the role's rights and the need above, so a new
        // role needs no hand-written code.
        for (const rights_matrix::Role& role : roles)
            QTest::newRow(qPrintable(role.name)) << role.rights << rights_matrix::Expect(role.rights, search);
    }
    void rights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, rc);
        // The three searches share one right, so each must give the same code: all its fixture
        // records or, when refused, none.
        asOperator(std::list<int>(permissions.begin(), permissions.end()));
        int total = -1;
        QList<CStructFaceRecordLogInfo> faces;
        QList<CStructNoMotorVheicleRecordLogInfo> nonMotor;
        QList<CStructVehicleRecordLogInfo> vehicles;
        QCOMPARE(m_svc->GetFaceRecordByDetail(condOf(week({})), total, faces), rc);
        QCOMPARE(faces.size(), rc ? 0 : 4);
        QCOMPARE(m_svc->GetNonVehicleRecordByDetail(condOf(week({})), total, nonMotor), rc);
        QCOMPARE(nonMotor.size(), rc ? 0 : 3);
        QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf(week({})), total, vehicles), rc);
        QCOMPARE(vehicles.size(), rc ? 0 : 4);
    }

    // Limits the operator's role: no later test logs in as the operator.
    void onlyVisibleChannels()
    {
        // The role is changed directly in the store, so the service is stopped around it as in
        // useFixture. The role is marked as limited, its old channel entries are removed and
        // kChaoyang is entered as the only one.
        m_svc->CleanupService();
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("UPDATE roles SET res_limited = 1 WHERE id = 2"),
                            QStringLiteral("DELETE FROM role_resources WHERE role_id = 2 AND kind = 0"),
                            QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level)"
                                           " VALUES (2, 0, %1, 1)")
                                .arg(kChaoyang)}));
        QCOMPARE(m_svc->StartupService(), 0);
        asOperator({31});
        int total = -1;
        QList<CStructFaceRecordLogInfo> faces;
        QCOMPARE(m_svc->GetFaceRecordByDetail(condOf(week({})), total, faces), 0);
        // Of the four faces in the week, only face 1 is on the permitted channel. The total is 1
        // as well, so it does not reveal records the user may not see.
        QCOMPARE(offsetsOf(faces), (Offsets{1}));
        QCOMPARE(total, 1);
        QList<CStructVehicleRecordLogInfo> vehicles;
        // Three vehicles match this camera text, but all are on the other channel. The search
        // succeeds and finds nothing, with no error for the hidden ones.
        QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf(week({{4, 5, "Roof"}})), total, vehicles), 0);
        QVERIFY(vehicles.isEmpty());
        QCOMPARE(total, 0);
    }

    // Bulk records: counted within their range, pages newest first.
    void storedInBulk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("faces") << int(MIXED_RECORD_FACE);
        QTest::newRow("non-motor vehicles") << int(MIXED_RECORD_NONMOTOR);
        QTest::newRow("vehicles") << int(MIXED_RECORD_VEHICLE);
    }
    void storedInBulk()
    {
        QFETCH(int, kind);
        // Before the week the other searches read.
        const N_TIME_T from = kNow - 9 * 86400, to = kNow - 8 * 86400;
        // Counted first because the fixture's own records are still in the table; only the
        // increase is compared.
        const qint64 before = svc_test::MixedRecordCount(kind);
        QCOMPARE(svc_test::StoreMixedRecords(kind, 500, from, to, 7), 0);
        QCOMPARE(svc_test::MixedRecordCount(kind), before + 500);
        // An unknown kind and a reversed range are both refused. The totals of exactly 500 below
        // also show that these calls added nothing to the range.
        QCOMPARE(svc_test::StoreMixedRecords(0, 5, from, to, 7), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(svc_test::StoreMixedRecords(kind, 5, to, from, 7), int(SVC_ERR_INVALID_PARAM));
        const Items items = week({}, from, to);
        std::vector<std::pair<N_TIME_T, qint64>> seen;
        int total = -1;
        // Starts run from 0 to 500, which makes eleven pages: ten full ones and a last, empty one
        // that must still report the total.
        for (quint32 start = 0; start < 520; start += 50) {
            QList<std::pair<N_TIME_T, qint64>> page;
            if (kind == MIXED_RECORD_FACE) {
                QList<CStructFaceRecordLogInfo> r;
                QCOMPARE(m_svc->GetFaceRecordByDetail(condOf(items, start, 50), total, r), 0);
                for (const auto& x : r)
                    page << std::make_pair(x.snapTime, x.id);
            } else if (kind == MIXED_RECORD_NONMOTOR) {
                QList<CStructNoMotorVheicleRecordLogInfo> r;
                QCOMPARE(m_svc->GetNonVehicleRecordByDetail(condOf(items, start, 50), total, r), 0);
                for (const auto& x : r)
                    page << std::make_pair(x.snapTime, x.id);
            } else {
                QList<CStructVehicleRecordLogInfo> r;
                QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf(items, start, 50), total, r), 0);
                for (const auto& x : r)
                    page << std::make_pair(x.snapTime, x.id);
            }
            QCOMPARE(total, 500);
            seen.insert(seen.end(), page.begin(), page.end());
        }
        QCOMPARE(int(seen.size()), 500);
        // Pairs compare by time first and then by id, so this demands newest first with the higher
        // id leading on equal times. Being strict, it also fails if a record appears on two pages.
        for (size_t i = 1; i < seen.size(); ++i)
            QVERIFY(seen[i - 1] > seen[i]);
        // The list is sorted by now, so checking its first and last entries bounds all the times
        // between them.
        QVERIFY(seen.front().first <= to && seen.back().first >= from);
    }

    // Last: a store of its own, seeded from a site file that asks for
    // records of each kind (as wallclient-sitegen --mixed-records writes).
    void siteFileSeedsRecords()
    {
        // Leaving and entering again gives up the store used so far. The service is not started
        // until the new site file is in place.
        LeaveDemoSite();
        QVERIFY(UseDemoSite());
        QFile in(QStringLiteral(SVC_DEMO_SITE));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QJsonObject site = QJsonDocument::fromJson(in.readAll()).object();
        // Only this entry is added; the rest of the demo site stays as read. It asks for 300
        // records of each kind over two days.
        site.insert(QStringLiteral("mixedRecords"),
                    QJsonObject{{QStringLiteral("count"), 300}, {QStringLiteral("days"), 2}});
        const QString file = m_dir->filePath(QStringLiteral("mixed_site.json"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(site).toJson());
        // Closing writes out what is still buffered. Without it the service could read a cut-off
        // file, as the object lives until the test ends.
        out.close();
        // Has to come before the start, which is when the records are seeded from the site file.
        svc_test::SetSiteFile(file);
        QCOMPARE(m_svc->StartupService(), 0);
        for (int kind : {int(MIXED_RECORD_FACE), int(MIXED_RECORD_NONMOTOR), int(MIXED_RECORD_VEHICLE)})
            QVERIFY(svc_test::MixedRecordCount(kind) >= 300);
        int total = 0;
        QList<CStructVehicleRecordLogInfo> vehicles;
        // Covers just the two days asked for, so the total also shows that the seeded records lie
        // near the pinned now. The page stops at condOf's default of 20.
        QCOMPARE(m_svc->GetVehicleRecordByDetail(condOf(week({}, kNow - 2 * 86400, kNow)), total, vehicles), 0);
        QVERIFY(total >= 300);
        QCOMPARE(vehicles.size(), 20);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code is included after it.
QTEST_MAIN(tst_MixedRecords)
#include "tst_mixed_records.moc"
