// Lookups by a plate's key: the check of an add and of an edit and the live
// match take as many steps in a large library as in a small one; the
// plate-part search reads the keys as a set (or, in a library small against
// the installation, with its own members), never one key per member it
// walks.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/store_statements.h"
#include "tests/svc/vehicle/vehiclelib_test_util.h"

#include "svc/core/idkey.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/resultcode.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QtTest>

using namespace vehiclelib_test;
using store_statements::Statements;

namespace plate_lookups {

const CHN_ID kGate = MakeChnId(1, 103);
constexpr N_TIME_T kInstant = 1800000000;
// Members seeded into the library between the two rounds.
constexpr int kMore = 2000;

enum Lookup
{
    AddNew,
    AddTaken,
    Edit,
    LiveMember,
    LiveStranger
};

// A plate of round r that no demo or seeded vehicle has ("ZZ" never starts
// one).
std::string Plate(int round, int n)
{
    return QStringLiteral("ZZ%1%2").arg(round).arg(n, 3, 10, QLatin1Char('0')).toStdString();
}

} // namespace plate_lookups

using namespace plate_lookups;

class tst_VehiclePlateLookups : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    QString m_failure;

    // Empty, with the reason in m_failure.
    Statements failed(const QString& why)
    {
        m_failure = why;
        return {};
    }

    // One lookup of round r into "Stolen Vehicles", watched: its statements
    // (none when it did not do what it should).
    Statements lookup(Lookup kind, int round)
    {
        Statements watched;
        std::list<CBatchTaskResult> results;
        const auto addOne = [&](const std::string& plate) {
            std::list<CVehicleInfo> one{Vehicle(plate)};
            m_svc->BatchAddVehicle(kStolen, one, results);
            return results.size() == 1 ? results.front() : CBatchTaskResult();
        };
        switch (kind) {
        case AddNew:
        case AddTaken: {
            if (kind == AddTaken && addOne(Plate(round, 1)).nResult != 0)
                return failed(QStringLiteral("the first add failed"));
            watched = svc_test::WatchStoreStatements([&] { addOne(Plate(round, 1)); });
            const int want = kind == AddNew ? 0 : int(SVC_ERR_EXISTS);
            if (results.size() != 1 || results.front().nResult != want)
                return failed(QStringLiteral("the add did not answer %1").arg(want));
            break;
        }
        case Edit: {
            const CBatchTaskResult added = addOne(Plate(round, 2));
            CVehicleInfo v;
            if (added.nResult != 0 || m_svc->VehicleGetMemberInfo(added.lId, v) != 0)
                return failed(QStringLiteral("the vehicle to edit was not added"));
            v.strPlateNo = Plate(round, 3);
            int rc = -1;
            watched = svc_test::WatchStoreStatements([&] { rc = m_svc->VehicleEditMemberInfo(v); });
            if (rc != 0)
                return failed(QStringLiteral("the edit answered %1").arg(rc));
            break;
        }
        case LiveMember:
        case LiveStranger: {
            qint64 member = 0;
            if (kind == LiveMember && (member = addOne(Plate(round, 4)).lId) == 0)
                return failed(QStringLiteral("the vehicle to watch was not added"));
            CVehicleRecordLogInfo sent;
            int rc = -1;
            watched = svc_test::WatchStoreStatements(
                [&] { rc = svc_test::RaiseVehicleResult(kGate, 0, Plate(round, kind == LiveMember ? 4 : 5), &sent); });
            // "Stolen Vehicles" is watched by a match task; a not-match task
            // is in use too.
            if (rc != 0 || sent.nRecordType != (member ? 0 : 1) || sent.lMemberId != member)
                return failed(QStringLiteral("the plate raised %1 with type %2 and vehicle %3")
                                  .arg(rc)
                                  .arg(sent.nRecordType)
                                  .arg(sent.lMemberId));
            break;
        }
        }
        return watched;
    }

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);     // the parking NVR comes online
        svc_test::SetVehicleGeneratorManual(true);
        svc_test::SetClock([] { return kInstant; });
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGate, reinterpret_cast<void*>(0x2000)), 1);
    }
    void cleanup()
    {
        m_svc->SmartSubscribeClear();
        svc_test::SetVehicleGeneratorManual(false);
        svc_test::SetClock(nullptr);
        LeaveDemoSite();
    }

    void keyLookupsStayFlat_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("add of a new plate") << int(AddNew);
        QTest::newRow("add of a plate the library has") << int(AddTaken);
        QTest::newRow("edit to a new plate") << int(Edit);
        QTest::newRow("live plate of a watched vehicle") << int(LiveMember);
        QTest::newRow("live plate of no vehicle") << int(LiveStranger);
    }
    // The same lookup before and after the library grew forty-fold: the
    // vehicles of the plate's key are found first, never every member.
    void keyLookupsStayFlat()
    {
        QFETCH(int, kind);
        const Statements small = lookup(Lookup(kind), 0);
        QVERIFY2(!small.isEmpty(), qPrintable(m_failure));
        QCOMPARE(svc_test::SeedVehicleMembers(kStolen, kMore, 7), 0);
        QCOMPARE(CountOf(m_svc, kStolen), kDemoMembers / 4 + kMore + (kind == LiveStranger ? 0 : 1));
        const Statements large = lookup(Lookup(kind), 1);
        QVERIFY2(!large.isEmpty(), qPrintable(m_failure));
        const qint64 before = store_statements::Steps(small), after = store_statements::Steps(large);
        QVERIFY2(after < before + before / 2,
                 qPrintable(QStringLiteral("%1 steps at %2 members, %3 at %4:\n%5")
                                .arg(before)
                                .arg(kDemoMembers / 4)
                                .arg(after)
                                .arg(kDemoMembers / 4 + kMore)
                                .arg(store_statements::Describe(large))));
    }

    void plateSearchReadsKeysAsASet_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("part");
        // With 2,000 more members "Stolen Vehicles" is about as large as the
        // installation; "Staff Cars" is small against it.
        QTest::newRow("root") << kRoot << false << "A1";
        QTest::newRow("root, with a colour") << kRoot << true << "A1";
        QTest::newRow("large library") << kStolen << false << "A1";
        QTest::newRow("large library, with a colour") << kStolen << true << "A1";
        QTest::newRow("small library") << kStaff << false << "1";
        QTest::newRow("small library, with a colour") << kStaff << true << "1";
    }
    // The members whose key holds the part, and no walk over every member
    // with a key read for each.
    void plateSearchReadsKeysAsASet()
    {
        QFETCH(qint64, lib);
        QFETCH(bool, colour);
        QFETCH(QString, part);
        QCOMPARE(svc_test::SeedVehicleMembers(kStolen, kMore, 7), 0);
        // What the search must find, from every member of the library.
        QList<qint64> expected;
        for (quint32 start = 0;; start += 1000) {
            int all = 0;
            std::list<CVehicleInfo> members;
            QCOMPARE(m_svc->VehicleQueryLib(Cond(start, 1000), lib, all, members), 0);
            for (const CVehicleInfo& v : members) {
                if (IdKey::Key(QString::fromStdString(v.strPlateNo)).contains(IdKey::Key(part))
                    && (!colour || v.nPlateColor == 4))
                    expected << v.lMemberId;
            }
            if (members.size() < 1000)
                break;
        }
        QVERIFY(expected.size() > 1);
        std::list<CAlarmQueryCondItem> items{{18, 5, part.toStdString()}};
        if (colour)
            items.push_back({20, 0, "4"});
        int rc = -1, found = -1;
        std::list<CVehicleInfo> page;
        const Statements watched = svc_test::WatchStoreStatements(
            [&] { rc = m_svc->VehicleQueryLib(Cond(0, 16, items), lib, found, page); });
        QCOMPARE(rc, 0);
        QCOMPARE(found, expected.size());
        QCOMPARE(IdsOf(page), expected.mid(0, 16));
        const Statements searches = store_statements::Naming(watched, QStringLiteral("vehicle_member_keys"));
        QCOMPARE(searches.size(), 2);   // the count and the page
        const QStringList members{"m", "vehicle_members", "l", "vehicle_lib_members"};
        const QStringList keys{"k", "vehicle_member_keys"};
        for (const svc_test::StoreStatement& s : searches) {
            for (const QString& line : s.plan)
                QVERIFY2(!store_statements::Scans(line, members), qPrintable(store_statements::Describe({s})));
            QVERIFY2(store_statements::ReadsPerRow(s.plan, keys).isEmpty(), qPrintable(store_statements::Describe({s})));
        }
    }
};

QTEST_GUILESS_MAIN(tst_VehiclePlateLookups)
#include "tst_vehicle_plate_lookups.moc"
