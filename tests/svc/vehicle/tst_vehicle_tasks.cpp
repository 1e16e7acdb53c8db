// Vehicle monitoring tasks: the checks of a write, the demo tasks, the
// background work on the service's clock (one at a time), the monitor flags
// at its end and the notices that reach the library and the task groups.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "tests/rights_matrix.h"
#include "svc/vehicle/vehicletaskstore.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/face/beans_face.h"
#include "svc/face/face_testseam.h"
#include "svc/session/session_testseam.h"

#include <QtTest>
#include <atomic>
#include <functional>
#include <set>

namespace {

// The demo libraries and vehicles: vehicle n lies in library 2 + n % 4.
constexpr qint64 kRoot = 1, kStolen = 2, kSuspects = 3, kStaff = 4, kVisitors = 5, kEmpty = 6;
// Vehicle ids start above 2^32, so an id squeezed into 32 bits anywhere on its way fails these
// tests: vehicle(0) is 4294967396, which would come back as 100.
constexpr qint64 kMemberBase = (qint64(1) << 32) + 100;
// The four demo tasks take consecutive ids from here, in the order demoTasks lists them, and other
// tests reach them as kFirstTask + 1 to + 3. The value 2147483649 is already past the largest
// signed 32-bit number.
constexpr qint64 kFirstTask = (qint64(1) << 31) + 1;

// The id is computed, not looked up, so an n beyond the demo vehicles gives a well-formed id of no
// vehicle; addChecks uses vehicle(5000) that way.
qint64 vehicle(int n)
{
    return kMemberBase + n;
}

// Atomic because the clock callback may read it on a service thread while the test moves it
// forward.
std::atomic<qint64> g_now{1800000000};

// A task that passes every check of an add unless the caller spoils one field. The period brackets
// the instant the test clock starts at; the task id, the enable flag and the vehicle count keep
// the bean's defaults.
CVehicleTaskInfo libraryTask(const std::string& name, qint64 lib, int alarmType = 0, int reason = 4)
{
    CVehicleTaskInfo t;
    t.strTaskName = name;
    t.nStartTime = 978307200;
    t.nEndTime = 2114380799;
    t.nAlarmType = alarmType;
    t.nMonitorReason = reason;
    t.lLibId = lib;
    return t;
}

// The library is 0 because a task names either a library or single vehicles, and one with both is
// refused. The vehicles are consecutive, so first 0 and count 33 gives vehicles 0 to 32, spread
// over all four filled libraries.
CVehicleTaskInfo vehicleTask(const std::string& name, int first, int count, int alarmType = 0)
{
    CVehicleTaskInfo t = libraryTask(name, 0, alarmType);
    // The plate texts stay empty on purpose: the service fills them in from the ids, which
    // addChecks verifies on reading back.
    for (int n = first; n < first + count; ++n)
        t.mapVehicles[vehicle(n)] = std::string();
    t.nVehicleCount = count;
    return t;
}

// The answer code is dropped, so a refused read can show only in what the list holds. Tests that
// care about the code call the service directly.
std::list<CVehicleTaskInfo> tasks(CServiceManager* svc)
{
    std::list<CVehicleTaskInfo> out;
    svc->VehicleGetTaskList(out);
    return out;
}

// The pointer leads into the caller's list, so that list must be a variable that outlives it;
// passing the result of tasks() directly would leave it dangling.
const CVehicleTaskInfo* named(const std::list<CVehicleTaskInfo>& lst, const std::string& name)
{
    for (const CVehicleTaskInfo& t : lst)
        if (t.strTaskName == name)
            return &t;
    return nullptr;
}

// Reads the flags through the test seam, not from the tasks, so a test sees what the finished
// background work really set.
std::set<qint64> monitoredLibs()
{
    std::set<qint64> libs, members;
    svc_test::VehicleMonitorFlags(libs, members);
    return libs;
}

std::set<qint64> monitoredMembers()
{
    std::set<qint64> libs, members;
    svc_test::VehicleMonitorFlags(libs, members);
    return members;
}

// Gives -1 when the call is refused, which no comparison with 0 or 100 can mistake for progress.
// Vehicle tasks have no progress call of their own here: they share the one of the face tasks.
int progress(CServiceManager* svc)
{
    int p = -1;
    return svc->FaceGetTaskProgress(p) == 0 ? p : -1;
}

} // namespace

class tst_VehicleTasks : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    // The clock is replaced before the fixture starts listening, so the service runs on g_now from
    // then on. The value is set anew for each test because progressOnTheClock moves it.
    void init()
    {
        g_now = 1800000000;
        svc_test::SetClock([] { return N_TIME_T(g_now.load()); });
        StartListening(EVENT_GROUP_VEHICLE_TASK);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    // The reverse order of init: listening stops first, and only then is the test clock taken
    // away.
    void cleanup()
    {
        StopListening();
        svc_test::SetClock(nullptr);
    }

    void demoTasks()
    {
        const std::list<CVehicleTaskInfo> lst = tasks(m_svc);
        QCOMPARE(int(lst.size()), 4);
        struct Want
        {
            const char* name;
            int enable, alarmType, reason;
            qint64 lib;
            int vehicles;
        };
        // The row order matters, as ids are checked by counting up from kFirstTask. "Staff Cars
        // Only" is the one task with single vehicles, hence library 0, and as a not-match task
        // (alarm type 1) it carries 65535 in place of a reason.
        const Want wants[] = {{"Stolen Vehicles", 1, 0, 2, kStolen, 0},
                              {"Suspects at the Gates", 1, 0, 3, kSuspects, 0},
                              {"Staff Cars Only", 1, 1, 65535, 0, 3},
                              {"Visitors", 0, 0, 4, kVisitors, 0}};
        qint64 id = kFirstTask;
        for (const Want& w : wants) {
            const CVehicleTaskInfo* t = named(lst, w.name);
            QVERIFY2(t, w.name);
            QCOMPARE(t->lTaskId, id++);
            QCOMPARE(t->nEnable, w.enable);
            QCOMPARE(t->nAlarmType, w.alarmType);
            QCOMPARE(t->nMonitorReason, w.reason);
            QCOMPARE(t->lLibId, w.lib);
            QCOMPARE(int(t->mapVehicles.size()), w.vehicles);
            QCOMPARE(t->nVehicleCount, w.vehicles);
            for (const auto& v : t->mapVehicles) {
                CVehicleInfo info;
                QCOMPARE(m_svc->VehicleGetMemberInfo(v.first, info), 0);
                QCOMPARE(v.second, info.strPlateNo);    // the plate text travels with the task
                // Each vehicle of the task must be a staff car: vehicle n lies in library 2 + n %
                // 4, so library 4 means a remainder of 2, as with vehicle(2).
                QCOMPARE(int((v.first - kMemberBase) % 4), int(kStaff - 2));
            }
        }
        // The libraries in use carry the monitor flag; "Visitors" is off.
        QCOMPARE(monitoredLibs(), (std::set<qint64>{kStolen, kSuspects}));
        // Vehicles are flagged by two routes: through a monitored library, as vehicle(0), or by
        // being named in an enabled task, as vehicle(2), whose library itself has no flag.
        const std::set<qint64> members = monitoredMembers();
        QVERIFY(members.count(vehicle(0)));     // Stolen Vehicles
        QVERIFY(members.count(vehicle(2)));     // a staff car of the single-vehicle task
        QVERIFY(!members.count(vehicle(3)));    // Visitors
    }

    // The number in "which" selects the case in addChecks, so the two must be changed together.
    // Limits are tested in pairs, the last value accepted and the first refused: 64 and 65, 128
    // and 129, 32 and 33.
    void addChecks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("rc");
        QTest::newRow("library task") << 0 << 0;
        QTest::newRow("32 vehicles") << 1 << 0;
        QTest::newRow("empty name") << 2 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("blank name") << 3 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("64 characters") << 4 << 0;
        QTest::newRow("65 characters") << 5 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("name taken") << 6 << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("name taken after trimming") << 7 << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("128 characters of remarks") << 8 << 0;
        QTest::newRow("129 characters of remarks") << 9 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("neither library nor vehicles") << 10 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("library and vehicles") << 11 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown library") << 12 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("33 vehicles") << 13 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown vehicle") << 14 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("alarm type 2") << 15 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("match reason 6") << 16 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty library") << 17 << 0;
        QTest::newRow("chinese name of 64 characters") << 18 << 0;
        QTest::newRow("end before start") << 19 << int(SVC_ERR_INVALID_PARAM);
    }
    void addChecks()
    {
        QFETCH(int, which);
        QFETCH(int, rc);
        // Row 0 has no case below and adds this task as it stands; the others change it first.
        CVehicleTaskInfo t = libraryTask("Gate Watch", kStolen);
        switch (which) {
        // Vehicles 0 to 31 are eight from each of four libraries, so a task may mix vehicles of
        // several libraries.
        case 1: t = vehicleTask("Gate Watch", 0, 32); break;
        case 2: t.strTaskName.clear(); break;
        case 3: t.strTaskName = "   "; break;
        case 4: t.strTaskName = std::string(64, 'n'); break;
        case 5: t.strTaskName = std::string(65, 'n'); break;
        case 6: t.strTaskName = "Visitors"; break;
        case 7: t.strTaskName = " Visitors "; break;
        // The limit counts characters, not bytes: this character takes three bytes in UTF-8, so
        // the accepted text is 384 bytes long. Case 18 does the same for the name, with 192 bytes.
        case 8: t.strRemarks = QString(128, QChar(0x5907)).toStdString(); break;
        case 9: t.strRemarks = std::string(129, 'r'); break;
        case 10: t.lLibId = 0; break;
        case 11: t.mapVehicles[vehicle(1)] = std::string(); break;
        case 12: t.lLibId = 999; break;
        case 13: t = vehicleTask("Gate Watch", 0, 33); break;
        // Two known vehicles and one unknown: a single bad id refuses the whole task instead of
        // being left out.
        case 14: t = vehicleTask("Gate Watch", 0, 2); t.mapVehicles[vehicle(5000)] = std::string(); break;
        case 15: t.nAlarmType = 2; break;
        case 16: t.nMonitorReason = 6; break;
        case 17: t.lLibId = kEmpty; break;
        case 18: t.strTaskName = QString(64, QChar(0x8f66)).toStdString(); break;
        case 19: std::swap(t.nStartTime, t.nEndTime); break;
        }
        // Taken before the add, so that a refused add can be shown to have left the store exactly
        // as it was.
        const QByteArray before = svc_test::StoreFingerprint();
        QCOMPARE(m_svc->VehicleAddTaskInfo(t), rc);
        if (rc != 0) {
            QCOMPARE(t.lTaskId, qint64(-1));
            QCOMPARE(svc_test::StoreFingerprint(), before);
            QCOMPARE(progress(m_svc), 100);     // no work started
            return;
        }
        // A new id lies above those of the four demo tasks, the last of which is kFirstTask + 3.
        QVERIFY(t.lTaskId > kFirstTask + 3);
        CVehicleTaskInfo read;
        QCOMPARE(m_svc->VehicleGetTaskInfo(t.lTaskId, read), 0);
        QCOMPARE(read.strTaskName, t.strTaskName);
        QCOMPARE(read.strRemarks, t.strRemarks);
        // Fixed values will do here, since the only row that alters the period is refused and has
        // returned above.
        QCOMPARE(read.nStartTime, N_TIME_T(978307200));
        QCOMPARE(read.nEndTime, N_TIME_T(2114380799));
        // The count must agree with the vehicles read back: 32 for the row of 32 vehicles and 0
        // for a library task, whose map stays empty even though its library has members.
        QCOMPARE(read.nVehicleCount, int(read.mapVehicles.size()));
        QCOMPARE(read.mapVehicles.size(), t.mapVehicles.size());
        for (const auto& v : read.mapVehicles)
            QVERIFY(!v.second.empty());
    }

    // Reason 3 is a valid one, but with alarm type 1 it is replaced by 65535, both in the caller's
    // record and in the stored one.
    void notMatchStoresNoReason()
    {
        CVehicleTaskInfo t = libraryTask("Strangers", kStaff, 1, 3);
        QCOMPARE(m_svc->VehicleAddTaskInfo(t), 0);
        QCOMPARE(t.nMonitorReason, 65535);
        CVehicleTaskInfo read;
        QCOMPARE(m_svc->VehicleGetTaskInfo(t.lTaskId, read), 0);
        QCOMPARE(read.nMonitorReason, 65535);
        QCOMPARE(read.nAlarmType, 1);
    }

    void sixteenTasksAtMost()
    {
        int added = 0;
        for (int i = 0; i < 12; ++i) {
            CVehicleTaskInfo t = libraryTask("Task " + std::to_string(i), kRoot);
            QCOMPARE(m_svc->VehicleAddTaskInfo(t), 0);
            // Without this the next add would be answered with SVC_ERR_TASK_DEPLOYING, as only one
            // piece of work runs at a time. It also lets the add after the loop reach the check
            // for a full list.
            QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
            ++added;
        }
        // The 4 demo tasks and the 12 added ones.
        QCOMPARE(int(tasks(m_svc).size()), 16);
        CVehicleTaskInfo t = libraryTask("One too many", kRoot);
        QCOMPARE(m_svc->VehicleAddTaskInfo(t), int(SVC_ERR_TASKS_FULL));
        QCOMPARE(added, 12);
    }

    void unknownTasks_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::newRow("2^32 + 1") << (qint64(1) << 32) + 1;
        QTest::newRow("0") << qint64(0);
        QTest::newRow("-1") << qint64(-1);
    }
    void unknownTasks()
    {
        QFETCH(qint64, id);
        CVehicleTaskInfo t;
        QCOMPARE(m_svc->VehicleGetTaskInfo(id, t), int(SVC_ERR_VEHICLE_TASK_NOT_FOUND));
        t = libraryTask("Renamed", kStolen);
        t.lTaskId = id;
        QCOMPARE(m_svc->VehicleModifyTaskInfo(t), int(SVC_ERR_VEHICLE_TASK_NOT_FOUND));
        std::list<CBatchTaskResult> items(1);
        items.front().lId = id;
        // The call itself succeeds; the unknown id is reported on its item only. As nothing was
        // deleted, no work starts and the progress stays at 100.
        QCOMPARE(m_svc->VehicleDeleteTaskInfoList(items), 0);
        QCOMPARE(items.front().nResult, int(SVC_ERR_VEHICLE_TASK_NOT_FOUND));
        QCOMPARE(progress(m_svc), 100);
    }

    // The whole record is written: a rename keeps the period and the reason,
    // a switch off takes the library's flag away at the end of the work.
    void modifyKeepsTheRecord()
    {
        // Read first, because a modify writes every field: a record built from scratch would
        // overwrite the period and the reason as well.
        CVehicleTaskInfo t;
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 1, t), 0);
        t.strTaskName = "Suspects at Gate 2";
        t.nEnable = 0;
        QCOMPARE(m_svc->VehicleModifyTaskInfo(t), 0);
        CVehicleTaskInfo read;
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 1, read), 0);
        QCOMPARE(read.strTaskName, std::string("Suspects at Gate 2"));
        QCOMPARE(read.nMonitorReason, 3);
        QCOMPARE(read.nEnable, 0);
        QCOMPARE(read.lLibId, kSuspects);
        QCOMPARE(read.nStartTime, t.nStartTime);
        QCOMPARE(read.nEndTime, t.nEndTime);
        // The flags change only when the work is over.
        QVERIFY(monitoredLibs().count(kSuspects));
        // Ends the work, which brings the flags up to date and also frees the way for the second
        // modify below.
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        QCOMPARE(monitoredLibs(), (std::set<qint64>{kStolen}));
        // The single vehicles of a modified task: its plates again.
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 2, t), 0);
        // The map is ordered by id, so this removes vehicle(2), the lowest staff car. vehicle(14)
        // takes its place, which keeps the count at 3.
        t.mapVehicles.erase(t.mapVehicles.begin());
        t.mapVehicles[vehicle(14)] = std::string();
        QCOMPARE(m_svc->VehicleModifyTaskInfo(t), 0);
        QCOMPARE(t.nVehicleCount, 3);
        QCOMPARE(t.nMonitorReason, 65535);
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 2, read), 0);
        QVERIFY(read.mapVehicles.count(vehicle(14)));
        QVERIFY(!read.mapVehicles.count(vehicle(2)));
        QVERIFY(!read.mapVehicles.at(vehicle(14)).empty());
    }

    // An unknown id between two known ones must not stop the items after it. The items come back
    // in their order, each with its own code, and a deleted one also with the task's name.
    void deletePerItem()
    {
        std::list<CBatchTaskResult> items(3);
        auto it = items.begin();
        (it++)->lId = kFirstTask;
        (it++)->lId = (qint64(1) << 32) + 1;
        it->lId = kFirstTask + 3;
        QCOMPARE(m_svc->VehicleDeleteTaskInfoList(items), 0);
        QList<int> codes;
        for (const CBatchTaskResult& r : items)
            codes << r.nResult;
        QCOMPARE(codes, (QList<int>{0, int(SVC_ERR_VEHICLE_TASK_NOT_FOUND), 0}));
        QCOMPARE(items.front().strName, std::string("Stolen Vehicles"));
        QCOMPARE(int(tasks(m_svc).size()), 2);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        // "Visitors" was off and had no flag to lose, and the remaining task of single vehicles
        // flags no library, so only the suspects' library is left.
        QCOMPARE(monitoredLibs(), (std::set<qint64>{kSuspects}));
        // An empty list is refused as a whole, unlike a list of unknown ids.
        std::list<CBatchTaskResult> none;
        QCOMPARE(m_svc->VehicleDeleteTaskInfoList(none), int(SVC_ERR_INVALID_PARAM));
    }

    // 20 to 35 % a second on the service's clock, one piece of work at a
    // time, 100 when idle; the end notices once.
    void progressOnTheClock()
    {
        QCOMPARE(progress(m_svc), 100);
        CVehicleTaskInfo t = libraryTask("Visitors at the Gate", kVisitors);
        QCOMPARE(m_svc->VehicleAddTaskInfo(t), 0);
        QCOMPARE(progress(m_svc), 0);
        int last = 0;
        // Two seconds bring 40 to 70 %, so the work is surely still running for the refusals
        // checked below.
        for (int s = 1; s <= 2; ++s) {
            g_now += 1;
            const int p = progress(m_svc);
            QVERIFY2(p - last >= 20 && p - last <= 35, qPrintable(QString::number(p - last)));
            last = p;
        }
        // Another write, also one of the face tasks, waits for this one.
        CVehicleTaskInfo second = libraryTask("Second", kStaff);
        QCOMPARE(m_svc->VehicleAddTaskInfo(second), int(SVC_ERR_TASK_DEPLOYING));
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kFirstTask;
        // Here the whole call is refused, and the items carry the same code, although the task
        // exists.
        QCOMPARE(m_svc->VehicleDeleteTaskInfoList(items), int(SVC_ERR_TASK_DEPLOYING));
        QCOMPARE(items.front().nResult, int(SVC_ERR_TASK_DEPLOYING));
        CFaceTaskInfo face;
        face.m_strTaskName = "Face during vehicle work";
        face.m_lLibId = 2;
        face.m_listDevId = {101};
        QCOMPARE(m_svc->FaceAddTaskInfo(face), int(SVC_ERR_TASK_DEPLOYING));
        // While the work runs there is no end notice and no flag on the new task's library; both
        // come with its end.
        QCOMPARE(m_events.Count(100), 0);
        QVERIFY(!monitoredLibs().count(kVisitors));
        // Five seconds in all: even at the slowest rate, 5 times 20 %, the work is complete.
        g_now += 3;
        QCOMPARE(progress(m_svc), 100);
        // The notices arrive from another thread, so the check waits in the event loop instead of
        // comparing at once.
        QTRY_COMPARE(m_events.Count(100), 1);
        // 92 follows 100 on the library's thread.
        QTRY_COMPARE(m_events.Count(92), 1);
        QCOMPARE(m_events.Of(92).front().lParam2, qint64(0));
        QVERIFY(monitoredLibs().count(kVisitors));
        // Asking again after the end must not send the notice a second time.
        QCOMPARE(progress(m_svc), 100);
        QCOMPARE(m_events.Count(100), 1);
        // The very task refused above is now accepted, so the refusal came from the running work
        // and not from the task.
        QCOMPARE(m_svc->VehicleAddTaskInfo(second), 0);
    }

    // 92 and 100 reach groups 19 and 25, each once to an observer of both,
    // from the service and from the page's ReportEventW.
    void noticesReachBothGroups_data()
    {
        QTest::addColumn<bool>("fromPage");
        QTest::newRow("end of the work") << false;
        QTest::newRow("the page's report") << true;
    }
    void noticesReachBothGroups()
    {
        QFETCH(bool, fromPage);
        // "both" is attached to the two groups and must still count each notice once, while "lib"
        // and "task" show that either group alone is enough.
        PlayEventRecorder lib, task, both;
        m_svc->AttachServiceEvent(&lib, EVENT_GROUP_VEHICLE_LIB);
        m_svc->AttachServiceEvent(&both, EVENT_GROUP_VEHICLE_LIB);
        m_svc->AttachServiceEvent(&both, EVENT_GROUP_VEHICLE_TASK);
        m_svc->AttachServiceEvent(&task, EVENT_GROUP_VEHICLE_TASK);
        if (fromPage) {
            // Reported to the task group only; the observer of the library group must receive it
            // all the same.
            CServiceManager::ReportEventW(CEventBean(92, -1, 0, -1), EVENT_GROUP_VEHICLE_TASK);
            CServiceManager::ReportEventW(CEventBean(100, -1, 0, -1), EVENT_GROUP_VEHICLE_TASK);
        } else {
            CVehicleTaskInfo t = libraryTask("Visitors at the Gate", kVisitors);
            QCOMPARE(m_svc->VehicleAddTaskInfo(t), 0);
            QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        }
        for (PlayEventRecorder* r : {&lib, &task, &both}) {
            QTRY_COMPARE(r->Count(100), 1);
            QTRY_COMPARE(r->Count(92), 1);
        }
        m_svc->DetachServiceEvent(&lib, EVENT_GROUP_VEHICLE_LIB);
        m_svc->DetachServiceEvent(&both, EVENT_GROUP_VEHICLE_LIB);
        m_svc->DetachServiceEvent(&both, EVENT_GROUP_VEHICLE_TASK);
        m_svc->DetachServiceEvent(&task, EVENT_GROUP_VEHICLE_TASK);
    }

    // What the library store asks of the tasks, on its own connection.
    void libraryLinks()
    {
        // This read has the demo tasks written to the database before the service is stopped and
        // the file is opened directly.
        CVehicleTaskInfo t;
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 2, t), 0);    // the demo is seeded
        m_svc->CleanupService();
        const QString name = QStringLiteral("library_links");
        {
            // The connection lives in its own block because Qt requires every QSqlDatabase copy to
            // be gone before removeDatabase is called with its name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QVERIFY(CVehicleTaskStore::LibMonitored(db, kStolen));
            QVERIFY(!CVehicleTaskStore::LibMonitored(db, kVisitors));   // its task is off
            // Two different questions: a library is monitored only through an enabled task, but in
            // use as soon as any task names it, even one that is off.
            QVERIFY(CVehicleTaskStore::LibInUse(db, kVisitors));        // but named
            QVERIFY(!CVehicleTaskStore::LibInUse(db, kEmpty));
            std::set<qint64> watched;
            // vehicle(0) is watched through its library and vehicle(2) by name; vehicle(3) belongs
            // to "Visitors", whose task is off, and is left out.
            QVERIFY(CVehicleTaskStore::VehiclesWatched(db, {vehicle(0), vehicle(3), vehicle(2)}, watched));
            QCOMPARE(watched, (std::set<qint64>{vehicle(0), vehicle(2)}));
            bool changed = false;
            // No task names vehicle(3) singly, so the change comes from vehicle(2) alone. Dropping
            // that one again still succeeds but reports no change: the return value tells of
            // failure, "changed" of an effect.
            QVERIFY(CVehicleTaskStore::DropVehicles(db, {vehicle(2), vehicle(3)}, changed));
            QVERIFY(changed);
            QVERIFY(CVehicleTaskStore::DropVehicles(db, {vehicle(2)}, changed));
            QVERIFY(!changed);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // The restarted service must read what was written past it: the staff task has 2 of its 3
        // vehicles left. The restart also calls for a new login.
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask + 2, t), 0);
        QCOMPARE(t.nVehicleCount, 2);
        QVERIFY(!t.mapVehicles.count(vehicle(2)));
    }

    // Changes need 28, reads 25 or 28, the progress any recognition right.
    void rights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("poll");
        // The first list holds rights that are all needed, the second rights of which one is
        // enough. Right 25 therefore reads and polls but cannot write, 21 and 26 only poll, and 1
        // is refused everything.
        const rights_matrix::Need read{{}, {25, 28}};
        const rights_matrix::Need write{{28}, {}};
        const rights_matrix::Need poll{{}, rights_matrix::Span(20, 29)};
        const QList<rights_matrix::Role> roles = {{QStringLiteral("tasks"), {28}},
                                                  {QStringLiteral("libraries"), {25}},
                                                  {QStringLiteral("live only"), {26}},
                                                  {QStringLiteral("face tasks"), {21}},
                                                  {QStringLiteral("none"), {1}}};
        for (const rights_matrix::Role& role : roles)
            QTest::newRow(qPrintable(role.name))
                << role.rights << rights_matrix::Expect(role.rights, read) << rights_matrix::Expect(role.rights, write)
                << rights_matrix::Expect(role.rights, poll);
    }
    void rights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, read);
        QFETCH(int, write);
        QFETCH(int, poll);
        // The role is changed while the administrator from init is still logged in; the login as
        // operator then takes up the new rights.
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        std::list<CVehicleTaskInfo> lst;
        QCOMPARE(m_svc->VehicleGetTaskList(lst), read);
        CVehicleTaskInfo t;
        QCOMPARE(m_svc->VehicleGetTaskInfo(kFirstTask, t), read);
        const QByteArray before = svc_test::StoreFingerprint();
        t = libraryTask("Operator's task", kVisitors);
        QCOMPARE(m_svc->VehicleAddTaskInfo(t), write);
        if (write != 0)
            QCOMPARE(svc_test::StoreFingerprint(), before);
        // Ends the work of an add that was allowed, so the delete below is judged by its right and
        // not refused for running work. It answers 0 as well when the add was refused and nothing
        // had started.
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kFirstTask + 3;
        // Lacking the right refuses the call as a whole, whereas an unknown task would only mark
        // its item.
        QCOMPARE(m_svc->VehicleDeleteTaskInfoList(items), write);
        int p = -1;
        QCOMPARE(m_svc->FaceGetTaskProgress(p), poll);
    }
};

// Runs on a QCoreApplication, which needs no display but still gives the event loop that the
// waiting checks depend on. The moc file is included after it because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_VehicleTasks)
#include "tst_vehicle_tasks.moc"
