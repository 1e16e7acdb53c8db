// The vehicle libraries' notices (group 19): 92 (library, 0 added or
// renamed / 1 deleted), 93 (the vehicles, 1), 94 (the libraries whose
// contents changed), 100 when tasks lose vehicles; the caller's own
// changes included. And what the monitoring tasks tell the libraries.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/vehicle/vehiclelib_test_util.h"

#include "svc/resultcode.h"
#include "svc/vehicle/vehiclelibstore.h"
#include "svc/session/session_testseam.h"

#include <QMutex>
#include <QtTest>

using namespace vehiclelib_test;

namespace {

// Keeps each notice as text, the lists of 93 and 94 copied while valid.
class Recorder : public IObserver<CEventBean>
{
public:
    // Turns a notice into text that a test can compare. For 93 and 94, lParam1 is a pointer to a
    // list of ids, so a 93 for ids 5 and 6 with lParam2 1 becomes "93[5,6](1)". Other types print
    // both parameters as numbers, such as "92(4,0)".
    void Update(CEventBean* e) override
    {
        QString text;
        if (e->nType == 93 || e->nType == 94) {
            const auto* ids = reinterpret_cast<const std::list<CEventRes>*>(e->lParam1);
            QStringList parts;
            for (const CEventRes& r : *ids)
                parts << QString::number(r.lId);
            text = QStringLiteral("%1[%2](%3)").arg(e->nType).arg(parts.join(QLatin1Char(','))).arg(e->lParam2);
        } else {
            text = QStringLiteral("%1(%2,%3)").arg(e->nType).arg(e->lParam1).arg(e->lParam2);
        }
        // Locked only once the text is finished. The mutex lets a notice arrive on one thread
        // while the test calls Take() on another.
        QMutexLocker lock(&m_mutex);
        m_notices << text;
    }
    // Returns the notices and empties the record, so each call yields only what has arrived since
    // the one before.
    QStringList Take()
    {
        QMutexLocker lock(&m_mutex);
        QStringList out = m_notices;
        m_notices.clear();
        return out;
    }

private:
    QMutex m_mutex;
    QStringList m_notices;
};

// Joins ids in the order given, in the same form Recorder uses between its brackets. The expected
// lists must therefore be in the order the service reports.
QString ids(const QList<qint64>& list)
{
    QStringList parts;
    for (qint64 id : list)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// Members of demo library lib (2 to 5), in id order.
QList<qint64> demoMembersOf(qint64 lib)
{
    QList<qint64> out;
    // Demo members are dealt out to libraries 2 to 5 in turn: members 0, 4 and 8 belong to library
    // 2, members 1, 5 and 9 to library 3.
    for (int n = 0; n < kDemoMembers; ++n)
        if (2 + n % 4 == lib)
            out << Member(n);
    return out;
}

// Tasks as the task side describes them: the libraries and vehicles used.
struct FakeTasks
{
    QMutex mutex;
    std::set<qint64> libs;
    std::set<qint64> vehicles;
    QList<qint64> dropped;

    // Builds callbacks that answer from the sets above and ignore the database handed to them.
    // They capture this, so the object must outlive every use of the links; cleanup() replaces
    // them before it clears the sets.
    CVehicleTaskLinks Links()
    {
        CVehicleTaskLinks l;
        l.libraryInUse = [this](QSqlDatabase&, qint64 lib) {
            QMutexLocker lock(&mutex);
            return libs.count(lib) > 0;
        };
        l.vehiclesWatched = [this](QSqlDatabase&, const std::vector<qint64>& list, std::set<qint64>& watched) {
            QMutexLocker lock(&mutex);
            // Only adds to the caller's set and leaves what is already there.
            for (qint64 id : list)
                if (vehicles.count(id))
                    watched.insert(id);
            return true;
        };
        l.dropVehicles = [this](QSqlDatabase&, const std::vector<qint64>& list, bool& changed) {
            QMutexLocker lock(&mutex);
            changed = false;
            for (qint64 id : list) {
                // erase() returns how many entries it removed, so only ids that were in a task are
                // noted in dropped and set changed. Vehicles 4 and 8 with only 4 in use give
                // dropped {4} and changed true.
                if (vehicles.erase(id)) {
                    dropped << id;
                    changed = true;
                }
            }
            return true;
        };
        return l;
    }
};

} // namespace

class tst_VehicleLibNotices : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    Recorder m_recorder;
    FakeTasks m_tasks;

private slots:
    void init()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // Lets the events of startup and login pass before the recorder is attached, so that they
        // do not mix with the notices under test.
        QVERIFY(svc_test::WaitForEvents());
        // The library side alone: tasks as this test sets them, not the demo's.
        CVehicleLibStore::SetTaskLinks(m_tasks.Links());
        QCOMPARE(m_svc->AttachServiceEvent(&m_recorder, EVENT_GROUP_VEHICLE_LIB), 0);
    }
    void cleanup()
    {
        // Detaches before emptying the record, so that nothing of this test is carried into the
        // next. The recorder and the tasks are members shared by all the tests of the class.
        m_svc->DetachServiceEvent(&m_recorder, EVENT_GROUP_VEHICLE_LIB);
        m_recorder.Take();
        CVehicleLibStore::SetTaskLinks(CVehicleTaskLinks());
        m_tasks.libs.clear();
        m_tasks.vehicles.clear();
        m_tasks.dropped.clear();
        LeaveDemoSite();
    }

    void notices_data()
    {
        // The number selects the case in notices(). Each case makes its changes and fills
        // expected; the comparison after the switch is common to all.
        QTest::addColumn<int>("which");
        QTest::newRow("library added") << 0;
        QTest::newRow("library renamed") << 1;
        QTest::newRow("empty library deleted") << 2;
        QTest::newRow("library deleted, vehicles kept") << 3;
        QTest::newRow("library deleted with its vehicles") << 4;
        QTest::newRow("root emptied") << 5;
        QTest::newRow("vehicles added") << 6;
        QTest::newRow("vehicles added to the root") << 7;
        QTest::newRow("vehicle edited") << 8;
        QTest::newRow("vehicles deleted") << 9;
        QTest::newRow("vehicles assigned") << 10;
        QTest::newRow("vehicles removed") << 11;
        QTest::newRow("refused and failed changes") << 12;
    }
    void notices()
    {
        QFETCH(int, which);
        QStringList expected;
        std::list<CBatchTaskResult> results;
        switch (which) {
        case 0: {
            const qint64 lib = NewLib(m_svc, "Notices");
            QVERIFY(lib != 0);
            expected << QStringLiteral("92(%1,0)").arg(lib);
            break;
        }
        case 1: {
            CVehicleLibInfo lib;
            QCOMPARE(m_svc->VehicleGetLibInfo(kStaff, lib), 0);
            lib.strLibName = "Staff";
            QCOMPARE(m_svc->VehicleEditLib(lib), 0);
            expected << QStringLiteral("92(%1,0)").arg(kStaff);
            break;
        }
        case 2:
            // The library held nothing, yet it is still listed in 94 after the 92.
            QCOMPARE(m_svc->VehicleDeleteLib(kEmpty, 1), 0);
            expected << QStringLiteral("92(%1,1)").arg(kEmpty) << QStringLiteral("94[%1](0)").arg(kEmpty);
            break;
        case 3:
            // With 0 the vehicles survive, so there is no 93, and the root's contents count as
            // unchanged: 94 names the deleted library alone.
            QCOMPARE(m_svc->VehicleDeleteLib(kStaff, 0), 0);
            expected << QStringLiteral("92(%1,1)").arg(kStaff) << QStringLiteral("94[%1](0)").arg(kStaff);
            break;
        case 4: {
            // Puts one vehicle of kStaff into kVisitors as well. Deleting kStaff together with its
            // vehicles then also takes one out of kVisitors, which is why 94 lists that library
            // beside kStaff and the root.
            std::list<qint64> one{Member(2)};
            QCOMPARE(m_svc->VehicleWipeVehicleInfo(one, kVisitors, results), 0);
            QVERIFY(svc_test::WaitForEvents());
            // Drops the notice of the assignment above, which is only preparation.
            m_recorder.Take();
            QCOMPARE(m_svc->VehicleDeleteLib(kStaff, 1), 0);
            expected << QStringLiteral("92(%1,1)").arg(kStaff)
                     << QStringLiteral("93[%1](1)").arg(ids(demoMembersOf(kStaff)))
                     << QStringLiteral("94[%1](0)").arg(ids({kRoot, kStaff, kVisitors}));
            break;
        }
        case 5: {
            QList<qint64> all;
            for (int n = 0; n < kDemoMembers; ++n)
                all << Member(n);
            // For the root even 0 deletes the vehicles: 93 lists all of them. 94 names the root
            // and the four libraries that had members, but not kEmpty.
            QCOMPARE(m_svc->VehicleDeleteLib(kRoot, 0), 0);
            expected << QStringLiteral("92(1,1)") << QStringLiteral("93[%1](1)").arg(ids(all))
                     << QStringLiteral("94[%1](0)").arg(ids({kRoot, kStolen, kSuspects, kStaff, kVisitors}));
            break;
        }
        case 6:
            // The second vehicle has an empty plate and is refused, but still gets an entry in the
            // result, hence size 2. The one that was added is enough for a notice, and it changes
            // the root as well as kStaff.
            QCOMPARE(Add(m_svc, kStaff, {Vehicle("京A1"), Vehicle("")}).size(), 2);
            expected << QStringLiteral("94[%1](0)").arg(ids({kRoot, kStaff}));
            break;
        case 7:
            // Here the target is the root itself, so it is listed just once.
            QCOMPARE(Add(m_svc, kRoot, {Vehicle("京A1")}).size(), 1);
            expected << QStringLiteral("94[1](0)");
            break;
        case 8: {
            // Reads the whole record before changing one field, so the rest is written back as it
            // was. An edit moves no vehicle between libraries, so there is a 93 but no 94.
            CVehicleInfo v;
            QCOMPARE(m_svc->VehicleGetMemberInfo(Member(8), v), 0);
            v.nPlateColor = 1;
            QCOMPARE(m_svc->VehicleEditMemberInfo(v), 0);
            expected << QStringLiteral("93[%1](1)").arg(Member(8));
            break;
        }
        case 9: {
            // The 77 does not fail the batch and does not appear in 93. Members 8 and 9 sit in
            // libraries 2 and 3 (2 + 8 % 4 and 2 + 9 % 4), so 94 names both of these and the root.
            std::list<qint64> list{Member(8), Member(9), 77};
            QCOMPARE(m_svc->BatchVehicleDelete(list, results), 0);
            expected << QStringLiteral("93[%1](1)").arg(ids({Member(8), Member(9)}))
                     << QStringLiteral("94[%1](0)").arg(ids({kRoot, kStolen, kSuspects}));
            break;
        }
        case 10: {
            // Assigning alters only the target library. The vehicles themselves and the root stay
            // as they are, so there is no 93 here; vehiclesInTasks() shows the case where one is
            // sent.
            std::list<qint64> list{Member(8), Member(9), 77};
            QCOMPARE(m_svc->VehicleWipeVehicleInfo(list, kEmpty, results), 0);
            expected << QStringLiteral("94[%1](0)").arg(kEmpty);
            break;
        }
        case 11: {
            // Taking a vehicle out of a library leaves the vehicle in place, so only that library
            // is reported.
            std::list<qint64> list{Member(8)};
            QCOMPARE(m_svc->VehicleWipeInfoCancel(list, kStolen, results), 0);
            expected << QStringLiteral("94[%1](0)").arg(kStolen);
            break;
        }
        case 12: {
            // Expected stays empty: none of these calls may send a notice, whether it is refused,
            // adds nothing or succeeds without changing anything.
            CVehicleLibInfo lib;
            lib.strLibName = "Visitors";
            QCOMPARE(m_svc->VehicleAddLib(lib), int(SVC_ERR_NAME_EXISTS));
            QCOMPARE(m_svc->VehicleDeleteLib(99, 1), int(SVC_ERR_NOT_FOUND));
            QCOMPARE(Add(m_svc, kStaff, {Vehicle("")}), (QList<qint64>{0}));
            std::list<qint64> list{Member(1)};
            QCOMPARE(m_svc->VehicleWipeVehicleInfo(list, kSuspects, results), 0);   // there already
            QCOMPARE(svc_test::SetRolePermissions(2, {26}), 0);
            // Comes last because the calls after it run as the operator, whose role has just been
            // cut down.
            QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
            QCOMPARE(m_svc->VehicleDeleteLib(kStaff, 1), int(SVC_ERR_NO_PERMISSION));
            break;
        }
        }
        QVERIFY(svc_test::WaitForEvents());
        // Compares the whole sequence, so a missing, additional or reordered notice fails the
        // test.
        QCOMPARE(m_recorder.Take().join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }

    // A library a task uses: counted as in use, not deleted (2125).
    void libraryInUse_data()
    {
        QTest::addColumn<qint64>("lib");
        QTest::addColumn<int>("withVehicles");
        QTest::newRow("library") << kStolen << 1;
        QTest::newRow("library, vehicles kept") << kStolen << 0;
        QTest::newRow("the root") << kRoot << 0;
    }
    void libraryInUse()
    {
        QFETCH(qint64, lib);
        QFETCH(int, withVehicles);
        m_tasks.libs = {lib};
        CVehicleLibStore::SetTaskLinks(m_tasks.Links());
        QVERIFY(m_svc->isVehicleLibMonitor(lib));
        QVERIFY(!m_svc->isVehicleLibMonitor(kEmpty));
        CVehicleLibInfo info;
        // The use must show in the single read and in the full list alike, and in the list for
        // this library alone.
        QCOMPARE(m_svc->VehicleGetLibInfo(lib, info), 0);
        QCOMPARE(info.nMonitor, 1);
        std::list<CVehicleLibInfo> libs;
        m_svc->VehicleGetAllLib(libs);
        for (const CVehicleLibInfo& l : libs)
            QCOMPARE(l.nMonitor, l.lLibId == lib ? 1 : 0);
        // Taken before the refused delete and compared after it, to show that the refusal left the
        // store as it was and not half changed.
        const QByteArray before = svc_test::StoreFingerprint();
        QCOMPARE(m_svc->VehicleDeleteLib(lib, withVehicles), int(SVC_ERR_VEHICLE_LIB_IN_USE));
        QCOMPARE(svc_test::StoreFingerprint(), before);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_recorder.Take(), QStringList());
        // Without a vehicle right the answer is false.
        QCOMPARE(svc_test::SetRolePermissions(2, {0}), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        QVERIFY(!m_svc->isVehicleLibMonitor(lib));
    }

    // Vehicles a task uses show it, and leave the tasks when deleted.
    void vehiclesInTasks()
    {
        // Members 0 and 4 are both in library 2, as is member 8. The first page of three therefore
        // holds two vehicles in use and one that is not, giving 1, 1, 0.
        m_tasks.vehicles = {Member(0), Member(4)};
        CVehicleLibStore::SetTaskLinks(m_tasks.Links());
        int total = 0;
        std::list<CVehicleInfo> page;
        QCOMPARE(m_svc->VehicleQueryLib(Cond(0, 3), kStolen, total, page), 0);
        QList<int> monitor;
        for (const CVehicleInfo& v : page)
            monitor << v.nMonitor;
        QCOMPARE(IdsOf(page), (QList<qint64>{Member(0), Member(4), Member(8)}));
        QCOMPARE(monitor, (QList<int>{1, 1, 0}));
        QVERIFY(svc_test::WaitForEvents());
        m_recorder.Take();
        std::list<qint64> list{Member(4), Member(8)};
        std::list<CBatchTaskResult> results;
        QCOMPARE(m_svc->BatchVehicleDelete(list, results), 0);
        // Both vehicles are deleted, but only member 4 was in a task, so it alone is dropped.
        QCOMPARE(m_tasks.dropped, (QList<qint64>{Member(4)}));
        QVERIFY(svc_test::WaitForEvents());
        // Only looks for the 100 among the notices, because the deletion reports its vehicles and
        // libraries too.
        QVERIFY(m_recorder.Take().contains(QStringLiteral("100(-1,0)")));
        // Assigning into a library a task uses changes the vehicles' state: 93.
        m_tasks.libs = {kEmpty};
        std::list<qint64> one{Member(1)};
        // The same kind of call as "vehicles assigned" in notices(), where 94 came alone. With the
        // target library in use, the vehicle becomes watched, so a 93 for it comes first.
        QCOMPARE(m_svc->VehicleWipeVehicleInfo(one, kEmpty, results), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_recorder.Take(), (QStringList{QStringLiteral("93[%1](1)").arg(Member(1)),
                                                 QStringLiteral("94[%1](0)").arg(kEmpty)}));
    }
};

QTEST_GUILESS_MAIN(tst_VehicleLibNotices)
#include "tst_vehicle_lib_notices.moc"
