// Face monitoring task writes and their deployment: the checks, one
// deployment at a time on the service's clock, the per-device results
// (offline, capacity, poor picture), withdrawal and the end notices.

#include "tests/svc/notices_fixture.h"
#include "tests/svc/face/face_test_util.h"
#include "tests/svc/face/face_pictures.h"
#include "tests/svc/raw_store.h"

#include "svc/face/face_detector.h"
#include "svc/resultcode.h"
#include "svc/face/face_testseam.h"
#include "tests/rights_matrix.h"

#include <QtTest>
#include <atomic>
#include <map>

using namespace face_test;

namespace {

constexpr qint64 kNvrA = 101, kNvrB = 102, kLobbyIpc = 201, kBarrier = 202, kChaoyang = 203;

// The service's time in these tests, in seconds, moved only by the tests. It is atomic because the
// service may read it from another thread while a test moves it.
std::atomic<qint64> g_now{1800000000};

// A task that is switched on and valid as it stands; the tests spoil or replace single fields. Its
// time span contains the start value of g_now, since 1800000000 lies between the two limits.
CFaceTaskInfo libraryTask(const std::string& name, qint64 lib, std::list<qint64> devs)
{
    CFaceTaskInfo t;
    t.m_nStatus = 1;
    t.m_strTaskName = name;
    t.m_nStartTime = 978307200;
    t.m_nEndTime = 2114380799;
    t.m_lLibId = lib;
    t.m_listDevId = std::move(devs);
    return t;
}

// The same task with single faces in place of a library. Library id 0 means none, and the faces
// are the keys of a map, so a face given twice would count once.
CFaceTaskInfo faceTask(const std::string& name, std::list<qint64> faces, std::list<qint64> devs)
{
    CFaceTaskInfo t = libraryTask(name, 0, std::move(devs));
    for (qint64 f : faces)
        t.m_mapFace[f] = std::string();
    return t;
}

// Both ends are included, so members(1, 32) is the largest list a face task takes and members(1,
// 33) is one too many.
std::list<qint64> members(int first, int last)
{
    std::list<qint64> out;
    for (int n = first; n <= last; ++n)
        out.push_back(Member(n));
    return out;
}

// Device id -> (max, used).
std::map<qint64, QPair<int, int>> capacity(CServiceManager* svc, std::list<qint64> devs)
{
    std::list<CDevMonitorCapacityInfo> out;
    std::map<qint64, QPair<int, int>> m;
    // A refused call leaves the map empty. The tests look devices up with at(), which throws for a
    // missing one, so a failure can't be mistaken for zeros.
    if (svc->GetDevMonitorCapacity(0, devs, out) == 0)
        for (const CDevMonitorCapacityInfo& c : out)
            m[c.m_lDevId] = qMakePair(c.m_nMaxNum, c.m_nUsedNum);
    return m;
}

// Device id -> result codes of its members, in order.
std::map<qint64, QList<int>> results(CServiceManager* svc)
{
    std::list<CFaceTaskDevResultInfo> out;
    std::map<qint64, QList<int>> m;
    // As with the capacity, a refused call gives an empty map, and a later at() then ends the
    // test.
    if (svc->FaceGetTaskResult(out) == 0)
        for (const CFaceTaskDevResultInfo& d : out)
            m[d.m_lDevId] = CodesOf(d.m_listResult);
    return m;
}

QList<int> codesOf(const QList<CEventBean>& events)
{
    QList<int> out;
    for (const CEventBean& e : events)
        out << e.nType;
    return out;
}

int count(const QList<int>& codes, int code)
{
    // std::count gives a wider signed type, while QCOMPARE wants the same type on both sides,
    // hence the cast to int.
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

} // namespace

// Time stands still unless a test moves it, so a deployment that was started stays running. A test
// ends it either by adding to g_now or with CompleteFaceDeployment, and must do so before the next
// change, which would otherwise be refused.
class tst_FaceTasks : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts at the same second, however far the one before it moved the clock.
        g_now = 1800000000;
        svc_test::SetClock([] { return N_TIME_T(g_now.load()); });
        StartListening(EVENT_GROUP_FACE_TASK);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // Listening ends first, and only then is the test's clock taken away.
        StopListening();
        svc_test::SetClock(nullptr);
    }

    void demoCapacity()
    {
        const auto c = capacity(m_svc, {kNvrA, kNvrB, kLobbyIpc, kBarrier, kChaoyang, 999});
        QCOMPARE(int(c.size()), 5);     // the unknown device is left out
        QCOMPARE(c.at(kNvrA), qMakePair(500, 10));    // two of the Watch List's 12 have poor pictures
        QCOMPARE(c.at(kNvrB), qMakePair(16, 0));      // "VIP Faces" is off
        QCOMPARE(c.at(kLobbyIpc), qMakePair(40, 35));  // one of the 36 has a poor picture
        QCOMPARE(c.at(kBarrier), qMakePair(0, 0));    // no face capability
        QCOMPARE(c.at(kChaoyang).first, 40);
        CDeviceBean dev;
        QCOMPARE(m_svc->DevGetElement(kNvrA, dev), 0);
        // The ability bit agrees with the capacity: it is set on the device with 500 places and
        // clear on the one with none.
        QVERIFY(dev.ulAbility & 0x40000);
        QCOMPARE(m_svc->DevGetElement(kBarrier, dev), 0);
        QVERIFY(!(dev.ulAbility & 0x40000));
    }

    void addChecks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("rc");
        QTest::newRow("library task") << 0 << 0;
        QTest::newRow("face task of 32") << 1 << 0;
        QTest::newRow("empty name") << 2 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("65 characters") << 3 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("64 characters") << 4 << 0;
        QTest::newRow("name taken") << 5 << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("neither library nor faces") << 6 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("library and faces") << 7 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("empty library") << 8 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("33 faces") << 9 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown face") << 10 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("no device") << 11 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("device without the capability") << 12 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("same device twice") << 13 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown device") << 14 << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("another alarm type") << 15 << int(SVC_ERR_INVALID_PARAM);
    }
    // The base task passes as it is (case 0). The other cases change one thing in it or put a face
    // task in its place, so the expected code can be traced to that one difference.
    void addChecks()
    {
        QFETCH(int, which);
        QFETCH(int, rc);
        CFaceTaskInfo t = libraryTask("New Task", kVisitors, {kNvrA});
        switch (which) {
        case 1: t = faceTask("Faces", members(1, 32), {kNvrA}); break;
        // Blanks alone count as an empty name.
        case 2: t.m_strTaskName = "   "; break;
        case 3: t.m_strTaskName = std::string(65, 'x'); break;
        case 4: t.m_strTaskName = std::string(64, 'x'); break;
        // The spaces around the name don't make it a new one: it still collides with the demo's
        // "Staff - Lobby".
        case 5: t.m_strTaskName = " Staff - Lobby "; break;
        // The base task holds no faces, so without its library nothing is left to watch for.
        case 6: t.m_lLibId = 0; break;
        case 7: t.m_mapFace[Member(1)] = std::string(); break;
        case 8: t.m_lLibId = kContractors; break;
        case 9: t = faceTask("Faces", members(1, 33), {kNvrA}); break;
        // The first face exists and the second does not; one unknown face is enough to refuse the
        // whole task.
        case 10: t = faceTask("Faces", {Member(1), 4294967399LL}, {kNvrA}); break;
        case 11: t.m_listDevId.clear(); break;
        case 12: t.m_listDevId = {kBarrier}; break;
        case 13: t.m_listDevId = {kNvrA, kNvrA}; break;
        case 14: t.m_listDevId = {999}; break;
        case 15: t.m_nAlarmType = 2; break;
        }
        std::list<CFaceTaskInfo> before;
        m_svc->FaceGetTaskListAll(before);
        QCOMPARE(m_svc->FaceAddTaskInfo(t), rc);
        std::list<CFaceTaskInfo> after;
        m_svc->FaceGetTaskListAll(after);
        // A refused task must not leave anything in the list either.
        QCOMPARE(after.size(), before.size() + (rc == 0 ? 1 : 0));
        if (rc == 0) {
            // The call writes the new id back into t. It lies above 2147483648, so it doesn't fit
            // a signed 32-bit number and has to be passed on as qint64.
            QVERIFY(t.m_lTaskId > (qint64(1) << 31));
            CFaceTaskInfo stored;
            QCOMPARE(m_svc->FaceGetTaskInfo(t.m_lTaskId, stored), 0);
            QCOMPARE(stored.m_lLibId, t.m_lLibId);
            QCOMPARE(stored.m_mapFace.size(), t.m_mapFace.size());
            QCOMPARE(stored.m_listDevId, t.m_listDevId);
        }
    }

    // The demo brings three tasks, so 13 more reach the limit of 16 and the next one is refused.
    // Deleting one makes room again.
    void sixteenTasks()
    {
        for (int i = 0; i < 13; ++i) {
            CFaceTaskInfo t = faceTask("Task " + std::to_string(i), {Member(1 + i)}, {kNvrA});
            QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
            // Each deployment has to be over before the next task is added, or the answer would be
            // that one is still running.
            QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        }
        CFaceTaskInfo t = faceTask("Task 17", {Member(20)}, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), int(SVC_ERR_TASKS_FULL));
        std::list<CBatchTaskResult> del(1);
        del.front().lId = face_test::kTaskVip;
        QCOMPARE(m_svc->FaceDeleteTaskInfoList(del), 0);
        QCOMPARE(del.front().nResult, 0);
        // The deletion starts a deployment too, which must end before the refused task is tried
        // again.
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
    }

    void progressOnTheClock()
    {
        int p = -1;
        QCOMPARE(m_svc->FaceGetTaskProgress(p), 0);
        QCOMPARE(p, 100);   // nothing runs
        CFaceTaskInfo t = libraryTask("Visitors", kVisitors, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        QCOMPARE(m_svc->FaceGetTaskProgress(p), 0);
        QCOMPARE(p, 0);
        int last = 0, steps = 0, stepsToEnd = 0;
        // One second per round. Until 99 is reached, each second must add between 20 and 35
        // percent; after that the value may only stand still or rise.
        while (p < 100) {
            ++g_now;
            ++steps;
            // Here p is still the value of the round before, so the end was reached one step
            // earlier. With 25, 50, 75, 99 the fifth round records 4. If p jumps straight to 100,
            // the loop ends first and the line after it records the steps.
            if (p >= 99 && stepsToEnd == 0)
                stepsToEnd = steps - 1;
            QCOMPARE(m_svc->FaceGetTaskProgress(p), 0);
            // 99: the time is over but the states are still being written.
            QVERIFY2(p >= 99 ? p >= last : p - last >= 20 && p - last <= 35, qPrintable(QString::number(p - last)));
            last = p;
        }
        if (stepsToEnd == 0)
            stepsToEnd = steps;
        // Counts the seconds until the time was over, without the rounds spent waiting at 99.
        QVERIFY2(stepsToEnd >= 3 && stepsToEnd <= 5, qPrintable(QString::number(stepsToEnd)));
        QCOMPARE(m_svc->FaceGetTaskProgress(p), 0);
        QCOMPARE(p, 100);
        QCOMPARE(count(results(m_svc).at(kNvrA), 0), 20);
    }

    // While the first task is being deployed, adding, changing, deleting and retrying are all
    // refused with the same code.
    void oneDeploymentAtATime()
    {
        CFaceTaskInfo t = libraryTask("Visitors", kVisitors, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        CFaceTaskInfo other = faceTask("Other", {Member(1)}, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(other), int(SVC_ERR_TASK_DEPLOYING));
        CFaceTaskInfo stored;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskStaff, stored), 0);
        stored.m_nStatus = 0;
        QCOMPARE(m_svc->FaceModifyTaskInfo(stored), int(SVC_ERR_TASK_DEPLOYING));
        std::list<CBatchTaskResult> del(1);
        del.front().lId = kTaskVip;
        m_svc->FaceDeleteTaskInfoList(del);
        // A deletion is answered item by item, so the refusal is read from the item.
        QCOMPARE(del.front().nResult, int(SVC_ERR_TASK_DEPLOYING));
        std::list<CFaceTaskConfigMemberInfo> inc;
        QCOMPARE(m_svc->FaceIncrementTaskInfo(kTaskStaff, MONITOR_TYPE_FACE, inc), int(SVC_ERR_TASK_DEPLOYING));
        // Its time over, the next change runs.
        g_now += 10;
        // Ten seconds are more than the five that progressOnTheClock allows for this same task.
        QCOMPARE(m_svc->FaceAddTaskInfo(other), 0);
    }

    // The demo's "Visitors" (20 members) on NVR Building A (500) and B (16).
    void capacityLimit()
    {
        CFaceTaskInfo t = libraryTask("Visitors", kVisitors, {kNvrA, kNvrB});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        const auto r = results(m_svc);
        QCOMPARE(count(r.at(kNvrA), 0), 20);
        QCOMPARE(count(r.at(kNvrB), 0), 16);
        // B takes 16 members and has no place for the other 4; they get their own code while A
        // still takes all 20.
        QCOMPARE(count(r.at(kNvrB), int(SVC_ERR_DEVICE_FACES_FULL)), 4);
        const auto c = capacity(m_svc, {kNvrA, kNvrB});
        // Places are counted per task: Member(52) is in both Visitors and the Watch List, yet the
        // two numbers are simply added.
        QCOMPARE(c.at(kNvrA).second, 10 + 20);
        QCOMPARE(c.at(kNvrB).second, 16);
        std::list<CFaceTaskConfigMemberInfo> page;
        QCOMPARE(m_svc->FaceTaskConfigGetElement(0, 50, MONITOR_TYPE_FACE, t.m_lTaskId, page), 0);
        QCOMPARE(int(page.size()), 20);
        QCOMPARE(page.front().m_listDevInfo.front().m_nStatus, 1);
        // The last member is on A but found no place on B. One device without it is enough to make
        // the member's own status 0, while the first member, on both, has 1.
        QCOMPARE(page.back().m_listDevInfo.back().m_nStatus, 0);
        QCOMPARE(page.back().m_nStatus, 0);
        QCOMPARE(page.front().m_nStatus, 1);
        // The library now shows its monitor sign.
        CFaceLibInfo lib;
        QCOMPARE(m_svc->FaceGetLibInfo(kVisitors, lib), 0);
        QVERIFY(lib.m_bMonitor);
    }

    void offlineAndPoorPicture()
    {
        // The store is written directly, so the service is stopped before and started after. That
        // ends the login from init(), which is why the administrator logs in again.
        m_svc->CleanupService();
        QVERIFY(RunOnStore(m_dir->path() + QStringLiteral("/wallclient.db"),
                           {QStringLiteral("UPDATE face_members SET poor_picture = 1 WHERE id = %1").arg(Member(3))}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        CFaceTaskInfo t = faceTask("Faces", {Member(2), Member(3)}, {kChaoyang, kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        const auto r = results(m_svc);
        // On the offline camera both members get the offline code, even Member(3) with the poor
        // picture: the device's state comes before the picture's.
        QCOMPARE(r.at(kChaoyang), (QList<int>{int(SVC_ERR_CAMERA_OFFLINE), int(SVC_ERR_CAMERA_OFFLINE)}));
        QCOMPARE(r.at(kNvrA), (QList<int>{0, int(SVC_ERR_LOW_QUALITY)}));
        std::list<CFaceTaskDevResultInfo> full;
        QCOMPARE(m_svc->FaceGetTaskResult(full), 0);
        QCOMPARE(full.front().m_lDevId, kChaoyang);     // the task's device order
        QCOMPARE(full.back().m_listResult.front().lId, Member(2));
        QVERIFY(!full.back().m_listResult.front().strName.empty());
    }

    // A photo stored without a face (before the check looked for one) is
    // never deployed: the member's result says why.
    void facelessPhotoNotDeployed()
    {
        QVERIFY(StoreFacelessPhoto(Member(3), QSize(640, 480)));
        // StoreFacelessPhoto restarted the service, so the login from init() no longer holds.
        QCOMPARE(demo_service::LoginAdmin(), 0);
        CFaceTaskInfo t = faceTask("Faces", {Member(2), Member(3)}, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        const auto r = results(m_svc);
        QCOMPARE(r.at(kNvrA), (QList<int>{0, int(SVC_ERR_NO_FACE)}));
    }

    // The detector looks at a stored photo once, however often the tasks
    // that hold it are deployed again.
    void storedPhotoLookedAtOnce()
    {
        // The size differs from the one in the test before, so these are other bytes and the
        // detector can't have seen them yet.
        QVERIFY(StoreFacelessPhoto(Member(4), QSize(648, 486)));
        QCOMPARE(demo_service::LoginAdmin(), 0);
        const int before = FaceDetector::Runs();
        CFaceTaskInfo t = faceTask("Faces", {Member(2), Member(4)}, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        // Only the name changes, but each change deploys the task again: four deployments in all
        // with the first.
        for (int i = 0; i < 3; ++i) {
            CFaceTaskInfo again;
            QCOMPARE(m_svc->FaceGetTaskInfo(t.m_lTaskId, again), 0);
            again.m_strTaskName = "Faces " + std::to_string(i);
            QCOMPARE(m_svc->FaceModifyTaskInfo(again), 0);
            QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        }
        QCOMPARE(results(m_svc).at(kNvrA), (QList<int>{0, int(SVC_ERR_NO_FACE)}));
        // One run in total, for the faceless photo. Member(2), whose picture was not replaced,
        // adds none.
        QCOMPARE(FaceDetector::Runs() - before, 1);
    }

    // Switching the task off must show in three places: the camera's used places, the member's
    // monitor mark and the library's.
    void switchOffWithdraws()
    {
        CFaceInfo member;
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(1), member), 0);
        QCOMPARE(member.m_nMonitor, 1);
        CFaceTaskInfo t;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskStaff, t), 0);
        t.m_nStatus = 0;
        QCOMPARE(m_svc->FaceModifyTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        QCOMPARE(capacity(m_svc, {kLobbyIpc}).at(kLobbyIpc).second, 0);
        QCOMPARE(m_svc->FaceGetMemberInfo(Member(1), member), 0);
        QCOMPARE(member.m_nMonitor, 0);
        CFaceLibInfo lib;
        QCOMPARE(m_svc->FaceGetLibInfo(kStaff, lib), 0);
        QVERIFY(!lib.m_bMonitor);
        // On again: the 36 members are back on the camera.
        t.m_nStatus = 1;
        QCOMPARE(m_svc->FaceModifyTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        QCOMPARE(capacity(m_svc, {kLobbyIpc}).at(kLobbyIpc).second, 35);
    }

    void modifyChecks()
    {
        CFaceTaskInfo t;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskStaff, t), 0);
        // A fresh copy for each refusal, so that t stays as stored for the change that is meant to
        // succeed.
        CFaceTaskInfo other = t;
        other.m_nAlarmType = 0;     // it was created with 1
        QCOMPARE(m_svc->FaceModifyTaskInfo(other), int(SVC_ERR_INVALID_PARAM));
        other = t;
        other.m_lTaskId = (qint64(1) << 32) + 1;
        QCOMPARE(m_svc->FaceModifyTaskInfo(other), int(SVC_ERR_TASK_NOT_FOUND));
        // Devices changed: the old camera's members are withdrawn.
        t.m_strTaskName = "Staff - Building A";
        t.m_listDevId = {kNvrA};
        QCOMPARE(m_svc->FaceModifyTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        const auto c = capacity(m_svc, {kNvrA, kLobbyIpc});
        QCOMPARE(c.at(kLobbyIpc).second, 0);
        // The 35 usable members of Staff move over and join the 10 that A already held.
        QCOMPARE(c.at(kNvrA).second, 10 + 35);
        CFaceTaskInfo stored;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskStaff, stored), 0);
        QCOMPARE(stored.m_strTaskName, std::string("Staff - Building A"));
    }

    void deleteItems()
    {
        std::list<CBatchTaskResult> del(2);
        del.front().lId = kTaskStaff;
        del.back().lId = (qint64(1) << 32) + 1;
        // The call answers 0 although the second item fails; an unknown task shows only in that
        // item's own result.
        QCOMPARE(m_svc->FaceDeleteTaskInfoList(del), 0);
        QCOMPARE(CodesOf(del), (QList<int>{0, int(SVC_ERR_TASK_NOT_FOUND)}));
        // The places are free at once, before the withdrawal has run to its end.
        QCOMPARE(capacity(m_svc, {kLobbyIpc}).at(kLobbyIpc).second, 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        const auto r = results(m_svc);
        QCOMPARE(r.at(kLobbyIpc).size(), 35);      // withdrawn from the camera
        CFaceTaskInfo gone;
        // Reading a deleted task answers the general "not found", whereas changing or deleting an
        // unknown one answers the task's own code.
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskStaff, gone), int(SVC_ERR_NOT_FOUND));
        std::list<CBatchTaskResult> none;
        QCOMPARE(m_svc->FaceDeleteTaskInfoList(none), int(SVC_ERR_INVALID_PARAM));
    }

    void increment()
    {
        CFaceTaskInfo t = libraryTask("Visitors", kVisitors, {kNvrA, kNvrB});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        // Room on B for two: one listed with B, one with no device at all.
        CFaceTaskInfo vip;
        QCOMPARE(m_svc->FaceGetTaskInfo(kTaskVip, vip), 0);
        std::list<CBatchTaskResult> del(1);
        del.front().lId = t.m_lTaskId;
        std::list<CFaceTaskConfigMemberInfo> page;
        // Skips the 16 members that B took and fetches the 4 it had no room for.
        QCOMPARE(m_svc->FaceTaskConfigGetElement(16, 4, MONITOR_TYPE_FACE, t.m_lTaskId, page), 0);
        QCOMPARE(int(page.size()), 4);
        std::list<CFaceTaskConfigMemberInfo> retry(2);
        retry.front().m_lMemberId = page.front().m_lMemberId;
        CFaceTaskConfigDevInfo b;
        b.m_lDevId = kNvrB;
        retry.front().m_listDevInfo.push_back(b);
        retry.back().m_lMemberId = page.back().m_lMemberId;
        QCOMPARE(m_svc->FaceIncrementTaskInfo(t.m_lTaskId, MONITOR_TYPE_FACE, retry), 0);
        QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        const auto r = results(m_svc);
        // Only what was asked for is tried again: the member listed with B gives one result, and
        // the one without a device gives none.
        QCOMPARE(int(r.size()), 1);
        QCOMPARE(r.at(kNvrB), QList<int>{int(SVC_ERR_DEVICE_FACES_FULL)});     // B is still full
    }

    void endNotices()
    {
        CFaceTaskInfo t = libraryTask("Visitors", kVisitors, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), 0);
        // Waits for the notices of the addition itself and drops them, so that only those of the
        // end are compared.
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
        int p = 0;
        g_now += 10;
        QCOMPARE(m_svc->FaceGetTaskProgress(p), 0);
        QCOMPARE(p, 100);
        QVERIFY(svc_test::WaitForEvents());
        // The end of the deployment gives exactly one 95 and then one 88, as Visitors is monitored
        // from now on.
        QCOMPARE(codesOf(m_events.Events()), (QList<int>{95, 88}));
        m_events.Clear();
        QCOMPARE(m_svc->FaceGetTaskProgress(p), 0);     // nothing more ends
        QVERIFY(svc_test::WaitForEvents());
        QVERIFY(codesOf(m_events.Events()).isEmpty());
    }

    void rights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("read");
        // Changes need 21, reads any face right.
        const rights_matrix::Need change{{21}, {}};
        const rights_matrix::Need read{{}, rights_matrix::Span(20, 24)};
        const QList<rights_matrix::Role> roles = {{QStringLiteral("tasks"), {21}},
                                                  {QStringLiteral("libraries only"), {20}},
                                                  {QStringLiteral("pass-thru records only"), {24}},
                                                  {QStringLiteral("no face right"), {0, 1}}};
        // The expected codes are worked out from the role: {21} may do both, {20} and {24} may
        // only read, and {0, 1} may do neither.
        for (const rights_matrix::Role& role : roles)
            QTest::newRow(qPrintable(role.name)) << role.rights << rights_matrix::Expect(role.rights, change)
                                                 << rights_matrix::Expect(role.rights, read);
    }
    void rights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, change);
        QFETCH(int, read);
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        // The permissions are set before the new login, so the operator's session begins with
        // them.
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        CFaceTaskInfo t = libraryTask("Forged", kVisitors, {kNvrA});
        QCOMPARE(m_svc->FaceAddTaskInfo(t), change);
        std::list<CFaceTaskInfo> tasks;
        QCOMPARE(m_svc->FaceGetTaskListAll(tasks), read);
        // The three demo tasks, plus the new one if it was accepted: 4 for {21}, 3 for {20} and
        // none where reading is refused.
        QCOMPARE(int(tasks.size()), read == 0 ? 3 + (change == 0 ? 1 : 0) : 0);
        std::list<CBatchTaskResult> del(1);
        del.front().lId = kTaskVip;
        // Only an accepted task started a deployment, and it must be over or the deletion would be
        // refused for that reason instead.
        if (change == 0)
            QCOMPARE(svc_test::CompleteFaceDeployment(), 0);
        QCOMPARE(m_svc->FaceDeleteTaskInfoList(del), change);
        int p = 0;
        QCOMPARE(m_svc->FaceGetTaskProgress(p), read);
        std::list<CDevMonitorCapacityInfo> cap;
        QCOMPARE(m_svc->GetDevMonitorCapacity(0, {kNvrA}, cap), read);
    }

private:
    // With the service stopped, the member's stored photo becomes a gradient
    // of the size (a photo of the user's, no face), then the service starts.
    bool StoreFacelessPhoto(qint64 lMember, const QSize& size)
    {
        m_svc->CleanupService();
        const QByteArray sky = face_pictures::encoded(face_pictures::gradient(size.width(), size.height()));
        // Without identity and rendering the picture no longer counts as a generated one. The hex
        // digits contain no percent sign, so the second arg() can only fill the member's place. If
        // the write fails, the service is not started and the answer is false.
        return RunOnStore(m_dir->path() + QStringLiteral("/wallclient.db"),
                          {QStringLiteral("UPDATE face_pictures SET data = X'%1', identity = NULL, rendering = NULL"
                                          " WHERE id = (SELECT pic_id FROM face_members WHERE id = %2)")
                               .arg(QString::fromLatin1(sky.toHex()))
                               .arg(lMember)})
               && m_svc->StartupService() == 0;
    }
};

QTEST_GUILESS_MAIN(tst_FaceTasks)
#include "tst_face_tasks.moc"
