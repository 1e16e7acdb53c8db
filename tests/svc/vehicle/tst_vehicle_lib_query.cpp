// Vehicle library member searches: the criteria, the library argument,
// the order by id and the paging of VehicleQueryLib, VehicleQueryElement
// and VehicleGetElement; the photos and names they answer.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/vehicle/vehiclelib_test_util.h"

#include "svc/core/idkey.h"
#include "svc/resultcode.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vehiclelib_test;

using Items = std::list<CAlarmQueryCondItem>;
// Test columns keep their values in QVariant, so Qt's meta-type system has to know this list type
// before addColumn<Items> and QFETCH can use it.
Q_DECLARE_METATYPE(Items)

class tst_VehicleLibQuery : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    // A library of known members for the searches: plates and codes.
    qint64 m_lib = 0;
    // Ids in the order the plates were given to Add; the "expected" columns hold positions in this
    // list, because ids exist only at run time.
    QList<qint64> m_ids;

    // Fills m_lib and m_ids for the row that runs. After the plate, Vehicle takes plate colour,
    // vehicle colour, index, photo, plate type and vehicle type: the 3 of ZX9_12 answers key 21,
    // the 10 of 粤C88888 key 19. Reordering the plates shifts the positions that query_data
    // expects.
    void addSearchLibrary()
    {
        m_lib = NewLib(m_svc, "Search");
        QVERIFY(m_lib != 0);
        m_ids = Add(m_svc, m_lib,
                    {Vehicle("京A12345", 4, 1), Vehicle("京B12399", 5, 2), Vehicle("沪A00001", 4, 2),
                     Vehicle("ZX9_12", 1, 1, 0, QByteArray(), 3), Vehicle("ZX9%34", 1, 3),
                     Vehicle("粤C88888", 4, 1, 0, QByteArray(), 0, 10)});
        QCOMPARE(m_ids.size(), 6);
        QVERIFY(!m_ids.contains(0));
    }

private slots:
    // QtTest calls this before every data row, not once per function, so each row starts the
    // service and logs in anew. Totals such as 200 rely on no row leaving members behind for the
    // next.
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { LeaveDemoSite(); }

    // Each criterion is a key, an operator and a value. Key 18 is the plate and takes operator 5,
    // a part of the text; keys 19 to 22 are numbers and take operator 0, equality. A refused row
    // expects an empty list, which query() also reads as total 0.
    void query_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QList<int>>("expected");     // positions in m_ids
        QTest::newRow("no criteria") << Items{} << 0 << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("plate part") << Items{{18, 5, "123"}} << 0 << QList<int>{0, 1};
        QTest::newRow("province alone") << Items{{18, 5, "京"}} << 0 << QList<int>{0, 1};
        QTest::newRow("province and number") << Items{{18, 5, "京A"}} << 0 << QList<int>{0};
        QTest::newRow("lower case letters") << Items{{18, 5, "zx9"}} << 0 << QList<int>{3, 4};
        // Punctuation is no part of a plate: never a wildcard either.
        QTest::newRow("underscore no wildcard") << Items{{18, 5, "9_1"}} << 0 << QList<int>{3};
        // Without its punctuation the part reads 93, which is in ZX934 but not in ZX912.
        QTest::newRow("percent no wildcard") << Items{{18, 5, "9%3"}} << 0 << QList<int>{4};
        // The escaped bytes are the UTF-8 form of a full width z. Width, case and the hyphen must
        // all drop out of the comparison for this to find both ZX9 plates.
        QTest::newRow("hyphen and full width") << Items{{18, 5, "\xef\xbd\x9a-x9"}} << 0 << QList<int>{3, 4};
        QTest::newRow("vehicle type") << Items{{19, 0, "10"}} << 0 << QList<int>{5};
        QTest::newRow("plate colour") << Items{{20, 0, "4"}} << 0 << QList<int>{0, 2, 5};
        QTest::newRow("plate type") << Items{{21, 0, "3"}} << 0 << QList<int>{3};
        QTest::newRow("vehicle colour") << Items{{22, 0, "2"}} << 0 << QList<int>{1, 2};
        // Plate colour 4 leaves positions 0, 2 and 5, vehicle colour 1 leaves 0 and 5, and the
        // part "8" leaves only 5.
        QTest::newRow("all must hold") << Items{{20, 0, "4"}, {22, 0, "1"}, {18, 5, "8"}} << 0 << QList<int>{5};
        QTest::newRow("nothing matches") << Items{{18, 5, "QQQ"}} << 0 << QList<int>{};
        QTest::newRow("unknown key") << Items{{23, 0, "1"}} << int(SVC_ERR_INVALID_PARAM) << QList<int>{};
        QTest::newRow("plate with operator 0") << Items{{18, 0, "京A12345"}} << int(SVC_ERR_INVALID_PARAM)
                                               << QList<int>{};
        QTest::newRow("colour with operator 5") << Items{{20, 5, "4"}} << int(SVC_ERR_INVALID_PARAM) << QList<int>{};
        QTest::newRow("colour not a number") << Items{{20, 0, "blue"}} << int(SVC_ERR_INVALID_PARAM) << QList<int>{};
        // One character more than the 14 a plate may have.
        QTest::newRow("plate part too long") << Items{{18, 5, std::string(15, 'A')}} << int(SVC_ERR_INVALID_PARAM)
                                             << QList<int>{};
    }
    // Runs the same criteria through the paged search and through the count. The page size of 16
    // exceeds the six members, so the total and the page length must agree.
    void query()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(QList<int>, expected);
        addSearchLibrary();
        QList<qint64> ids;
        for (int pos : expected)
            ids << m_ids.at(pos);
        // Starts at -1 so that a refused search has to write the 0 itself; a total left untouched
        // would fail the comparison below.
        int total = -1;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 16, items), m_lib, total, page), rc);
        QCOMPARE(IdsOf(page), ids);
        QCOMPARE(total, ids.size());
        int count = -1;
        QCOMPARE(m_svc->VehicleQueryElement(Cond(0, 16, items), m_lib, count), rc);
        QCOMPARE(count, ids.size());
        // The same criteria over the root find the same members among all.
        if (rc == 0 && !items.empty()) {
            // The root also holds the 200 demo vehicles, some of which may match too, so only
            // containment is checked. A page of 1000 is large enough for all 206 members, so no
            // match can fall on a later page.
            QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 1000, items), kRoot, total, page), 0);
            for (qint64 id : ids)
                QVERIFY(IdsOf(page).contains(id));
        }
    }

    void libraryArgument_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("total");
        QTest::newRow("root") << kRoot << 0 << 200;
        QTest::newRow("library") << kSuspects << 0 << 50;
        QTest::newRow("empty library") << kEmpty << 0 << 0;
        // -1 is no shorthand for all libraries; searching everything takes the root's id.
        QTest::newRow("none (-1)") << qint64(-1) << int(SVC_ERR_NOT_FOUND) << 0;
        QTest::newRow("unknown") << qint64(12345) << int(SVC_ERR_NOT_FOUND) << 0;
    }
    void libraryArgument()
    {
        QFETCH(qint64, lib);
        QFETCH(int, rc);
        QFETCH(int, total);
        int n = -1;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 16), lib, n, page), rc);
        QCOMPARE(n, total);
        QCOMPARE(int(page.size()), qMin(total, 16));
        // The list still holds the page of the search before. The call must replace it: appending
        // would give 32 members for the root instead of 16.
        QCOMPARE(m_svc->VehicleGetElement(0, 16, lib, page), rc);
        QCOMPARE(int(page.size()), qMin(total, 16));
    }

    // Pages of 16 over 40 members: stable order by id; VehicleGetElement
    // reads the same order and nothing past the end.
    // A library holding most vehicles is searched through the members'
    // indexes: the same matches, order and totals as a walk over all of it
    // (plates compared by their keys).
    void largeLibrary_data()
    {
        // Rows may use keys 18, 20 and 22 only, since the walk in largeLibrary() evaluates just
        // these; for another key it would count every member as a match.
        QTest::addColumn<Items>("items");
        QTest::newRow("no criteria") << Items{};
        QTest::newRow("vehicle colour") << Items{{22, 0, "3"}};
        QTest::newRow("plate part") << Items{{18, 5, "A"}};
        QTest::newRow("plate colour and part") << Items{{20, 0, "4"}, {18, 5, "1"}};
    }
    void largeLibrary()
    {
        QFETCH(Items, items);
        QCOMPARE(svc_test::SeedVehicleMembers(kEmpty, 200, 3), 0);
        std::list<CVehicleInfo> all;
        // The reference for the search: all 200 seeded members read without criteria, in id order,
        // with a count well above their number.
        QCOMPARE(m_svc->VehicleGetElement(0, 1000, kEmpty, all), 0);
        QCOMPARE(int(all.size()), 200);
        QList<qint64> expected;
        // Works out the expected matches by hand. Both the plate and the searched part go through
        // IdKey::Key, so they are compared in the same normalised form, and every criterion has to
        // hold.
        for (const CVehicleInfo& v : all) {
            bool match = true;
            for (const CAlarmQueryCondItem& item : items) {
                if (item.nKey == 18)
                    match = match
                            && IdKey::Key(QString::fromStdString(v.strPlateNo))
                                   .contains(IdKey::Key(QString::fromStdString(item.strValue)));
                else if (item.nKey == 20)
                    match = match && v.nPlateColor == std::stoi(item.strValue);
                else if (item.nKey == 22)
                    match = match && v.nVehicleColor == std::stoi(item.strValue);
            }
            if (match)
                expected << v.lMemberId;
        }
        // Without a match the comparisons below would hold for an empty answer and prove nothing.
        QVERIFY(!expected.isEmpty());
        int total = 0;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 16, items), kEmpty, total, page), 0);
        QCOMPARE(total, expected.size());
        QCOMPARE(IdsOf(page), expected.mid(0, 16));
        // The total covers all matches, whatever the page. With 16 matches or fewer, mid(16, 16)
        // is empty and the second page must be empty too.
        QCOMPARE(m_svc->VehicleQueryLib(Cond(16, 16, items), kEmpty, total, page), 0);
        QCOMPARE(IdsOf(page), expected.mid(16, 16));
        // The demo members of other libraries never come along.
        for (const CVehicleInfo& v : page)
            QVERIFY(v.lMemberId > Member(kDemoMembers - 1));
    }

    // A site file's "vehicleMembers" reach the root once, at the first use
    // of the libraries; a restart on the same store adds none.
    void siteMembers_data()
    {
        // "root" is the expected member count of the root: the 200 demo vehicles plus the
        // section's count, so 40 gives 240. It stays unused where the service must not start.
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("root");
        QTest::newRow("40 members") << R"({"count": 40, "seed": 5})" << true << 240;
        QTest::newRow("none") << R"({"count": 0})" << true << 200;
        QTest::newRow("too many") << R"({"count": 1000001})" << false << -1;
        QTest::newRow("not an object") << R"(12)" << false << -1;
    }
    void siteMembers()
    {
        QFETCH(QString, section);
        QFETCH(bool, starts);
        QFETCH(int, root);
        // init() has already started the service, so it is stopped before the site file and the
        // data path change under it.
        m_svc->CleanupService();
        QFile demo(QStringLiteral(SVC_DEMO_SITE));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QJsonObject site = QJsonDocument::fromJson(demo.readAll()).object();
        // A JSON document holds an array or an object at its top level, so a bare 12 would not
        // parse alone. Wrapped in brackets and taken out again, any kind of value can be inserted.
        site.insert(QStringLiteral("vehicleMembers"), QJsonDocument::fromJson(("[" + section + "]").toUtf8()).array().at(0));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("site.json"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(site).toJson());
        // Closing writes out the buffered text; the service must find the complete file when it
        // starts.
        out.close();
        QTemporaryDir data;
        svc_test::SetDataPath(data.path() + QLatin1Char('/'));
        svc_test::SetSiteFile(file);
        QCOMPARE(m_svc->StartupService() == 0, starts);
        if (!starts)
            return;
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(CountOf(m_svc, kRoot), root);
        QCOMPARE(CountOf(m_svc, kStaff), 50);
        // The second start uses the same data path and site file. If the section were applied
        // again, the first row would count 280 instead of 240.
        m_svc->CleanupService();
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(CountOf(m_svc, kRoot), root);
        // The service stops before the two temporary directories go out of scope and are deleted
        // with the files it works on.
        m_svc->CleanupService();
    }

    // The library has 40 members, so the page from 32 holds the remaining 8. Where "size" is 0 the
    // value of "first" does not matter. A start past the end and a count of 0 are answered with
    // success and an empty page.
    void paging_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");     // position of the first member
        QTest::addColumn<int>("size");
        QTest::newRow("first page") << 0 << 16 << 0 << 16;
        QTest::newRow("second page") << 16 << 16 << 16 << 16;
        QTest::newRow("last page") << 32 << 16 << 32 << 8;
        QTest::newRow("one at the end") << 39 << 1 << 39 << 1;
        QTest::newRow("past the end") << 40 << 16 << 0 << 0;
        QTest::newRow("far past the end") << 4000 << 16 << 0 << 0;
        QTest::newRow("count 0") << 0 << 0 << 0 << 0;
    }
    void paging()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, size);
        const qint64 lib = NewLib(m_svc, "Paging");
        std::list<CVehicleInfo> vehicles;
        for (int i = 0; i < 40; ++i)
            vehicles.push_back(Vehicle("苏E" + std::to_string(10000 + i)));
        const QList<qint64> ids = Add(m_svc, lib, vehicles);
        QCOMPARE(ids.size(), 40);
        // Shows that ids grow in the order of insertion; only then can ids.mid(first, size) stand
        // for a page ordered by id.
        QList<qint64> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(ids, sorted);
        int total = 0;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(quint32(start), quint32(count)), lib, total, page), 0);
        QCOMPARE(total, 40);
        QCOMPARE(IdsOf(page), ids.mid(first, size));
        QCOMPARE(m_svc->VehicleGetElement(start, count, lib, page), 0);
        QCOMPARE(IdsOf(page), ids.mid(first, size));
    }

    void getElementArguments()
    {
        std::list<CVehicleInfo> page;
        // A negative start or count is refused, unlike a start past the end, which is an empty
        // page.
        QCOMPARE(m_svc->VehicleGetElement(-1, 1, kRoot, page), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(m_svc->VehicleGetElement(0, -1, kRoot, page), int(SVC_ERR_INVALID_PARAM));
        QVERIFY(page.empty());
        // Export reads one member at a time; the demo photos come along.
        QCOMPARE(m_svc->VehicleGetElement(0, 1, kStaff, page), 0);
        QCOMPARE(IdsOf(page), (QList<qint64>{Member(2)}));
    }

    void photoNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");     // %1: the member id
        QTest::newRow("plain") << "car.jpg" << "car.jpg";
        QTest::newRow("relative path") << "../x.jpg" << "x.jpg";
        QTest::newRow("windows path") << "C:\\pics\\y.jpg" << "y.jpg";
        // Where no file name remains after the path is cut off, the stored name is built from the
        // member id.
        QTest::newRow("empty") << "" << "%1.jpg";
        QTest::newRow("dot") << "." << "%1.jpg";
        QTest::newRow("dot dot") << "a/.." << "%1.jpg";
    }
    void photoNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        // The name goes with a photo, so one is given here; an edit without a photo leaves the
        // member without a name as well.
        CVehicleInfo v = Vehicle("京A54321", 4, 1, 0, Jpeg());
        v.strPicName = given;
        std::list<CVehicleInfo> vehicles{v};
        std::list<CBatchTaskResult> results;
        m_svc->BatchAddVehicle(kStaff, vehicles, results);
        QCOMPARE(CodesOf(results), (QList<int>{0}));
        CVehicleInfo back;
        QCOMPARE(m_svc->VehicleGetMemberInfo(results.front().lId, back), 0);
        // arg() is applied only to rows with the %1 marker, as QString::arg warns when there is
        // nothing to replace.
        QCOMPARE(back.strPicName, stored.contains(QLatin1String("%1")) ? stored.arg(results.front().lId) : stored);
    }

    // Seeded members go to the root and the library, photos from the pool.
    void seeded()
    {
        QCOMPARE(svc_test::SeedVehicleMembers(kEmpty, 30, 7), 0);
        // The refused seeding must add nothing: the root count of 230 below is the 200 demo
        // vehicles plus the first 30 only.
        QCOMPARE(svc_test::SeedVehicleMembers(99, 30, 7), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(CountOf(m_svc, kEmpty), 30);
        QCOMPARE(CountOf(m_svc, kRoot), 230);
        int total = 0;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 30), kEmpty, total, page), 0);
        QCOMPARE(int(page.size()), 30);
        for (const CVehicleInfo& v : page) {
            // These three bytes open every JPEG file, so a missing photo or one of another format
            // fails here.
            QCOMPARE(v.baPicData.left(3), QByteArray::fromHex("ffd8ff"));
            QVERIFY(!v.strPlateNo.empty());
        }
    }
};

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_VehicleLibQuery)
#include "tst_vehicle_lib_query.moc"
