// Time spans handed to the service: the one check of their bounds, and every
// call that takes a span walked through the extreme values (the lowest and
// highest 64-bit times, -1, times past 9999, an end before the begin, a span
// a second over the call's limit). Each bad span gets the call's answer and
// nothing is found, opened, stored or started. Runs clean under the
// sanitizers (scripts/sanitize.sh).

#include "tests/svc/demosite_fixture.h"

#include "svc/beans.h"
#include "svc/core/timespan.h"
#include "svc/download/downloadtasks.h"
#include "svc/resultcode.h"
#include "svc/video/video_testseam.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

namespace {

// The spans here hang on a clock fixed at kNow. check and read try TimeSpan on its own. Calls
// builds a table of service calls, each wrapped in a Run that makes the call, reports through
// found what came of it and closes or deletes what must not stay for the next row. calls_data
// crosses that table with the extreme spans, and calls compares both the answer and found.
// initTestCase sets up the clocks, the visitor, the group and the task observer that the wrappers
// lean on, and cleanupTestCase lets go of the observer and the clocks once the downloads are idle.
constexpr N_TIME_T kNow = 1800000000;
constexpr N_TIME_T kDay = 86400;
constexpr N_TIME_T kWeek = 7 * kDay;
// These are the ends of the 64-bit type, not of the accepted times. kMax - kMin does not fit in a
// qint64, so a span has to pass its bounds before its length may be worked out.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// The last second of 9999 and the first of 10000 (UTC).
constexpr N_TIME_T kLast9999 = Q_INT64_C(253402300799);
// The first second that is refused; accepted times run from 0 to kLast9999, both included.
constexpr N_TIME_T kFirst10000 = kLast9999 + 1;
// An int because the rc columns are declared int, and a data row has to be given exactly the type
// of its column.
constexpr int kBad = SVC_ERR_INVALID_PARAM;

// A made-up handle: playing, SessionState and AvStopPlay must all get this same value to speak of
// one window. It is const and not constexpr because a constant expression may not contain
// reinterpret_cast.
void* const kWnd = reinterpret_cast<void*>(quintptr(0x2001));
const CHN_ID kEntrance = MakeChnId(1, 101);     // "A Entrance": recordings, counting, analysis
const CHN_ID kWallCamera = MakeChnId(1, 102);
constexpr qint64 kRxcWall = 2;                  // window 1 split, sub-window 1 free

// Every download task noticed, by its id.
class TaskIds : public IObserver<CEventBean>
{
public:
    // Keeps the id in lParam1 of progress notices and ignores other events of the group. The id is
    // stored once however many notices a task sends, so Count gives tasks and not notices.
    void Update(CEventBean* e) override
    {
        if (e->nType != EVENT_TASK_PROGRESS)
            return;
        // Taken after the type test, so unrelated events never wait for a thread that is in Count.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_ids.begin(), m_ids.end(), e->lParam1) == m_ids.end())
            m_ids.push_back(e->lParam1);
    }
    // Polled by the download wrapper while notices may still be coming in, hence the lock around a
    // mere size.
    int Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_ids.size());
    }

private:
    std::mutex m_mutex;
    std::vector<qint64> m_ids;
};

// Builds a query with two items under the same key, one for each end of the span, told apart by
// their operator. The times travel as decimal text, so kMin arrives as "-9223372036854775808" and
// the call has to parse it before it can judge it. The default operators suit most wrappers;
// AcsFindInoutRecord passes its own pair.
CAlarmQueryCond timeCond(N_TIME_T from, N_TIME_T to, int fromOp = 3, int toOp = 4)
{
    CAlarmQueryCond c;
    // At most 20 records are asked for; the ByDetail wrappers hold the size of the returned list
    // against this same number, so the two must change together.
    c.nCount = 20;
    c.lstItem.push_back({kRecordTimeKey, fromOp, std::to_string(from)});
    c.lstItem.push_back({kRecordTimeKey, toOp, std::to_string(to)});
    return c;
}

// A call taking a span: found tells what it gave back or made (records,
// an open session, a stored lock, a started search).
using Run = std::function<int(CServiceManager*, N_TIME_T begin, N_TIME_T end, int& found)>;

// One row of the table in Calls, from which calls_data makes ten test rows, or eleven when nLimit
// is set. nBegin and nEnd also supply the good half of the rows in which only one end is bad, so
// they must form a span the call accepts.
struct Call
{
    const char* pName;
    N_TIME_T nBegin;        // a span it takes
    N_TIME_T nEnd;
    // False does not mean that nothing is found: the row then accepts either outcome and checks
    // just the answer.
    bool bFinds;            // that span surely finds or makes something
    int nReversed;          // its answer to an end before the begin (0: nothing found)
    N_TIME_T nLimit;        // its longest span (0: none)
    // Does not follow from nLimit alone: AvAddRecordLock has no limit in the table and still
    // refuses this span.
    int nWidest;            // its answer to 1970..9999
    Run run;
};

} // namespace

// Lets a Run be stored in a test data column. The macro has to stand at global scope, which is why
// it follows the unnamed namespace.
Q_DECLARE_METATYPE(Run)

class tst_TimeSpans : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void read_data();
    void read();

    // Qt Test runs this before the first test function, wherever it stands among the slots.
    void initTestCase();
    void cleanupTestCase();
    void calls_data();
    void calls();
    void monthOutsideTheYears_data();
    void monthOutsideTheYears();

private:
    QList<Call> Calls();

    TaskIds m_tasks;
    // Set by initTestCase together with m_group. The permission wrapper reads both through this
    // when its row runs, not when the table is built.
    qint64 m_visitor = 0;
    qint64 m_group = 0;
};

void tst_TimeSpans::check_data()
{
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("order");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("rc");
    // The orders go through the table as int and are cast back in check, which spares the enum a
    // metatype declaration.
    const int any = int(TimeSpan::Order::Any), notBefore = int(TimeSpan::Order::EndNotBefore),
              after = int(TimeSpan::Order::EndAfter);
    // Both outermost accepted seconds in one span, with limit 0 meaning that no length is too
    // long.
    QTest::newRow("1970 to 9999") << qint64(0) << kLast9999 << after << qint64(0) << 0;
    QTest::newRow("begin -1") << qint64(-1) << qint64(10) << any << qint64(0) << kBad;
    QTest::newRow("end in 10000") << qint64(0) << kFirst10000 << any << qint64(0) << kBad;
    QTest::newRow("lowest begin") << kMin << qint64(10) << any << qint64(0) << kBad;
    QTest::newRow("highest end") << qint64(10) << kMax << any << qint64(0) << kBad;
    // With Any an end before the begin is no error: 10 to 5 passes here and is refused by the next
    // row under EndNotBefore.
    QTest::newRow("reversed, any order") << qint64(10) << qint64(5) << any << qint64(0) << 0;
    QTest::newRow("reversed") << qint64(10) << qint64(5) << notBefore << qint64(0) << kBad;
    QTest::newRow("empty") << qint64(10) << qint64(10) << notBefore << qint64(0) << 0;
    QTest::newRow("empty, end after") << qint64(10) << qint64(10) << after << qint64(0) << kBad;
    // The limit itself is still allowed: 100 to 604900 is exactly 604800 seconds. The next row
    // begins at 99, which makes 604801 and is refused.
    QTest::newRow("the limit") << qint64(100) << qint64(100) + kWeek << after << kWeek << 0;
    QTest::newRow("a second over") << qint64(99) << qint64(100) + kWeek << after << kWeek << kBad;
    // From 604900 back to 99 is 604801 seconds the wrong way. Under Any the limit counts forward
    // length only, so the distance backwards does not make it fail.
    QTest::newRow("reversed past the limit") << qint64(100) + kWeek << qint64(99) << any << kWeek << 0;
}

void tst_TimeSpans::check()
{
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(int, order);
    QFETCH(qint64, limit);
    QFETCH(int, rc);
    QCOMPARE(TimeSpan::Check(begin, end, TimeSpan::Order(order), limit), rc);
}

void tst_TimeSpans::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    QTest::newRow("a time") << "1800000000" << true << qint64(1800000000);
    QTest::newRow("blanks around") << " 42 " << true << qint64(42);
    QTest::newRow("last of 9999") << "253402300799" << true << kLast9999;
    QTest::newRow("first of 10000") << "253402300800" << false << qint64(0);
    QTest::newRow("-1") << "-1" << false << qint64(0);
    QTest::newRow("highest") << "9223372036854775807" << false << qint64(0);
    // One more than the highest 64-bit value, so it must be refused as text and not wrap round to
    // a negative time or stop at the maximum.
    QTest::newRow("past 64 bits") << "9223372036854775808" << false << qint64(0);
    QTest::newRow("lowest") << "-9223372036854775808" << false << qint64(0);
    QTest::newRow("not a number") << "12a" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
}

void tst_TimeSpans::read()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    // Starts at 0, which is also the value expected of refused texts: a text such as "12a" must
    // not leave the 12 behind.
    N_TIME_T t = 0;
    QCOMPARE(TimeSpan::Read(text.toStdString(), t), ok);
    QCOMPARE(t, value);
}

void tst_TimeSpans::initTestCase()
{
    QVERIFY(UseDemoSite());
    // The service's clock and the manual video clock are set to the same second before
    // StartupService, so what is made at the start is dated against kNow. AdvanceClock later moves
    // playback on.
    svc_test::SetClock([] { return kNow; });
    svc_test::ResetVideo();
    svc_test::UseManualClock(kNow);
    QCOMPARE(m_svc->StartupService(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // The configuration is read first and written back with just the download path changed, so the
    // other recording settings stay as the service had them.
    CRecordCfgParam cfg;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, cfg), 0);
    cfg.strDownloadPath = m_dir->path() + QStringLiteral("/clips/");
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, cfg), 0);
    // Attached before a download is started, so that no task's notice can be missed. The service
    // gets a pointer to m_tasks, which has to live until the detach in cleanupTestCase.
    QCOMPARE(m_svc->AttachServiceEvent(&m_tasks, EVENT_GROUP_TASK), 0);
    CAcsPersonInfo visitor;
    visitor.strName = "Tess Span";
    visitor.nIdType = ACS_ID_PASSPORT;
    visitor.strIdNumber = "TS0001";
    QCOMPARE(m_svc->AcsAddPersonInfo(visitor), 0);
    // AcsAddPersonInfo writes the new id into the object it is given, so it can be read from
    // there.
    m_visitor = visitor.lPersonId;
    QList<CAcsPermissionGroupInfo> groups;
    m_svc->AcsGetPermissionGroupList(groups);
    QVERIFY(!groups.isEmpty());
    m_group = groups.first().lGroupId;
}

void tst_TimeSpans::cleanupTestCase()
{
    // Downloads end before their folder goes.
    QVERIFY(CDownloadTasks::Instance().WaitIdle(10000));
    m_svc->DetachServiceEvent(&m_tasks, EVENT_GROUP_TASK);
    svc_test::ResetVideo();
    svc_test::UseRealClock();
    svc_test::SetClock(nullptr);
    LeaveDemoSite();
}

QList<Call> tst_TimeSpans::Calls()
{
    // The last three days: recordings of the demo's cameras, records of
    // every kind, a week at most.
    const N_TIME_T b = kNow - 3 * kDay, e = kNow;
    // A recorded session: open, a tick of its clock, then closed.
    const auto played = [](CServiceManager* svc, int rc, int& found) {
        svc_test::AdvanceClock(40);
        CPlayStatusBean status;
        // Asks for the session itself and not just the answer, so a refused span that opened one
        // all the same would show as 1.
        found = svc_test::SessionState(kWnd, status) ? 1 : 0;
        // Stops the window whatever the answer was, since the following rows play in the same one.
        svc->AvStopPlay(kWnd);
        return rc;
    };
    return {
        {"AvSearchRecord", b, e, true, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::list<CRecordBean> list;
             const int rc = svc->AvSearchRecord(kEntrance, RECSRC_DEVICE, RECTYPE_ALL, from, to, list);
             found = int(list.size());
             return rc;
         }},
        {"AvSmartRecordSearch", b, e, true, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::list<CRecordBean> list;
             const int rc = svc->AvSmartRecordSearch(kEntrance, RECSRC_DEVICE, from, to, nullptr, 50, list);
             found = int(list.size());
             return rc;
         }},
        {"AvSearchSnap", b, e, false, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::map<qint64, std::list<CSnapBean>> snaps;
             const int rc = svc->AvSearchSnap({kEntrance}, from, to, snaps);
             found = 0;
             // Counts the pictures and not the map's entries, so a channel listed with an empty
             // list adds nothing.
             for (const auto& chn : snaps)
                 found += int(chn.second.size());
             return rc;
         }},
        {"AvSearchRecordTags", b, e, false, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::string words;
             std::list<CPlaybackTagInfo> tags;
             const int rc = svc->AvSearchRecordTags(kEntrance, RECSRC_CENTER, from, to, words, tags);
             found = int(tags.size());
             return rc;
         }},
        {"AvSearchChnsRecTags", b, e, false, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::map<qint64, std::list<CPlaybackTagInfo>> tags;
             const int rc = svc->AvSearchChnsRecTags({kEntrance}, RECSRC_CENTER, from, to, std::string(), tags);
             // Here the channels in the map are counted, so a refused span must not leave even an
             // empty entry for the channel.
             found = int(tags.size());
             return rc;
         }},
        {"AvSearchLockedRecord", b, e, false, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::list<CPlaybackLockInfo> locks;
             const int rc = svc->AvSearchLockedRecord(kEntrance, from, to, RECSRC_CENTER, locks);
             found = int(locks.size());
             return rc;
         }},
        {"AvSearchLockedRecord of channels", b, e, false, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             std::map<qint64, std::list<CPlaybackLockInfo>> locks;
             // The map for the result selects the overload that takes several channels; the
             // wrapper before this one passes a list and gets the one for a single channel.
             const int rc = svc->AvSearchLockedRecord({kEntrance}, from, to, RECSRC_CENTER, locks);
             found = int(locks.size());
             return rc;
         }},
        {"AvAddRecordLock", e - 600, e, true, kBad, 0, kBad,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             CPlaybackLockInfo lock;
             lock.lChnId = kEntrance;
             lock.nStartTime = from;
             lock.nEndTime = to;
             const int rc = svc->AvAddRecordLock(lock);
             // A lock counts as stored when the call has filled in its id. It is deleted at once,
             // so the next row and later searches do not meet it.
             found = lock.strLockId.empty() ? 0 : 1;
             if (found)
                 svc->AvDeleteReordLock(lock);
             return rc;
         }},
        {"AvRecordPlay", b, e, true, kBad, 0, 0,
         [played](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             CVideoRecordParam p;
             p.lChnId = kEntrance;
             p.nBeginTime = from;
             p.nEndTime = to;
             p.nRecordSrc = RECSRC_DEVICE;
             return played(svc, svc->AvRecordPlay(kWnd, p), found);
         }},
        {"AvPlayTransByTime", b, e, true, kBad, 0, 0,
         [played](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             return played(svc, svc->AvPlayTransByTime(kWnd, kEntrance, from, to, RECSRC_DEVICE, 0), found);
         }},
        {"AvRecordStartDownload", e - 2 * kDay, e - 2 * kDay + 2, true, kBad, kWeek, kBad,
         [this](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             // The count before the call is the base for what follows, since tasks of earlier rows
             // stay in m_tasks.
             const int before = m_tasks.Count();
             const int rc = svc->AvRecordStartDownload(kEntrance, RECSRC_DEVICE, RECTYPE_ALL, from, to,
                                                       DOWNLOAD_SPEED_NORMAL);
             // A task of two seconds after it: once its notice is in, one of
             // a task made by the call would be too.
             if (svc->AvRecordStartDownload(kEntrance, RECSRC_DEVICE, RECTYPE_ALL, kNow - kDay, kNow - kDay + 2,
                                            DOWNLOAD_SPEED_NORMAL)
                     != SVC_OK
                 || !QTest::qWaitFor([&] { return m_tasks.Count() > before + (rc == SVC_OK ? 1 : 0); }, 5000))
                 return -1;
             found = m_tasks.Count() - before - 1;
             return rc;
         }},
        {"VideoWallPlaybackByTime", b, e, true, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             CVideoWallPlaybackParam p;
             p.lWallId = kRxcWall;
             p.nWndId = 1;
             p.nSubWndId = 1;
             p.lChnId = kWallCamera;
             p.nStartTime = from;
             p.nEndTime = to;
             p.nRecordSrc = RECSRC_DEVICE;
             const int rc = svc->VideoWallPlaybackByTime(p);
             // The session id comes back inside the parameter. A session that was opened is
             // stopped again, because the other rows use the same sub-window.
             found = p.nSessionId > 0 ? 1 : 0;
             if (found)
                 svc->VideoWallStopPlayback(p.lWallId, p.nWndId, p.nSubWndId, p.nSessionId);
             return rc;
         }},
        {"AvSearchPassengerFlow", e - 5 * 3600, e, true, kBad, 60 * 3600, kBad,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             CTrafficStatisticsCond c;
             c.lstChnId = {kEntrance};
             c.nStatMode = 2;
             // By hour, the limit of 60 * 3600 seconds in this row of the table is 60 units. The
             // span it takes has 5, and the row a second over asks for 216001 seconds.
             c.nReportType = ReportType::kByHour;
             c.nStartTime = from;
             c.nEndTime = to;
             // Must start at 0, as this is how a refused search is told from a started one.
             qint64 id = 0;
             const int rc = svc->AvSearchPassengerFlow(c, id);
             found = id != 0 ? 1 : 0;
             if (found)
                 svc->AvStopTrafficSearch(id);
             return rc;
         }},
        {"BehaviorSearchStart", b, e, true, kBad, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             CBehaviorStartCond c;
             c.lstChnId = {kEntrance};
             c.nChnCount = 1;
             c.nStartTime = from;
             c.nEndTime = to;
             unsigned handle = 0;
             const int rc = svc->BehaviorSearchStart(ALARM_TYPE_INTRUSION, c, handle);
             found = handle != 0 ? 1 : 0;
             // The handle is given back with the alarm type it was started under.
             if (found)
                 svc->BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle);
             return rc;
         }},
        {"GetFaceRecordByDetail", e - kDay, e, true, 0, kWeek, kBad,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             QList<CStructFaceRecordLogInfo> records;
             // found goes straight to the call as its total. calls starts it at -1, so the service
             // has to write 0 even when it refuses the span; otherwise the row fails.
             const int rc = svc->GetFaceRecordByDetail(timeCond(from, to), found, records);
             // Total and page must agree: 57 found means 20 records, 7 found means 7, and a
             // reversed span answered with success must have an empty list. A mismatch gives -1 in
             // place of the answer.
             return rc == SVC_OK && records.size() != qMin(found, 20) ? -1 : rc;
         }},
        {"GetNonVehicleRecordByDetail", e - kDay, e, true, 0, kWeek, kBad,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             QList<CStructNoMotorVheicleRecordLogInfo> records;
             const int rc = svc->GetNonVehicleRecordByDetail(timeCond(from, to), found, records);
             return rc == SVC_OK && records.size() != qMin(found, 20) ? -1 : rc;
         }},
        {"GetVehicleRecordByDetail", e - kDay, e, true, 0, kWeek, kBad,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             QList<CStructVehicleRecordLogInfo> records;
             const int rc = svc->GetVehicleRecordByDetail(timeCond(from, to), found, records);
             return rc == SVC_OK && records.size() != qMin(found, 20) ? -1 : rc;
         }},
        {"FaceAlarmGetElement", b, e, true, 0, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             unsigned total = 0;
             std::list<CFaceRecordLogInfo> records;
             const int rc = svc->FaceAlarmGetElement(timeCond(from, to), FACE_RECORD_PASS, total, records);
             found = int(total);
             return rc;
         }},
        {"VehicleRecordGetElement", b, e, true, 0, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             unsigned total = 0;
             std::list<CVehicleRecordLogInfo> records;
             const int rc = svc->VehicleRecordGetElement(timeCond(from, to), VEHICLE_RECORD_PASS, total, records);
             found = int(total);
             return rc;
         }},
        {"AlarmQueryElement", b, e, false, 0, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             unsigned total = 0;
             // This call returns a total and no records, so the total is all there is to check.
             const int rc = svc->AlarmQueryElement(timeCond(from, to), total);
             found = int(total);
             return rc;
         }},
        {"AcsFindInoutRecord", b, e, true, 0, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             unsigned total = 0;
             std::list<CAcsPersonInoutRrecord> records;
             // The same kind of condition as above, but this call takes the operators ACS_OP_FROM
             // and ACS_OP_END.
             const int rc = svc->AcsFindInoutRecord(timeCond(from, to, ACS_OP_FROM, ACS_OP_END), records, total);
             found = int(total);
             return rc;
         }},
        {"AcsQueryAttendanceRecord", b, e, true, 0, 0, 0,
         [](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             unsigned total = 0;
             std::list<CAttendanceRecord> records;
             const int rc = svc->AcsQueryAttendanceRecord(timeCond(from, to), total, records);
             found = int(total);
             return rc;
         }},
        {"AcsSetPersonPermission", e - 60, e + 3600, true, kBad, 0, 0,
         [this](CServiceManager* svc, N_TIME_T from, N_TIME_T to, int& found) {
             CAcsPersonPermissionInfo perm;
             perm.lPersonId = m_visitor;
             perm.uStartTime = from;
             perm.uEndTime = to;
             perm.listGroups << CAcsPermissionGroup{m_group, QString()};
             const int rc = svc->AcsSetPersonPermission(perm);
             // The permission is read back because the answer alone would not show whether a
             // refused span had been stored. Permissions are not undone between rows; what an
             // earlier row left behind does not equal the refused span, so found stays 0.
             CAcsPersonPermissionInfo stored;
             if (svc->AcsGetPersonPermission(m_visitor, stored) != SVC_OK)
                 return -1;
             found = stored.uStartTime == from && stored.uEndTime == to ? 1 : 0;
             return rc;
         }},
    };
}

void tst_TimeSpans::calls_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("finds");     // 0 nothing, 1 something, -1 either
    for (const Call& c : Calls()) {
        // The typed parameters turn plain numbers such as -1 and 0 into qint64, which the columns
        // insist on. Unless told otherwise a row expects that nothing is found.
        const auto row = [&](const char* what, qint64 begin, qint64 end, int rc, int finds = 0) {
            QTest::addRow("%s, %s", c.pName, what) << c.run << begin << end << rc << finds;
        };
        // The end minus this begin already overflows, and so does the row with both extremes;
        // under the sanitizers a subtraction made too early would be reported.
        row("lowest begin", kMin, c.nEnd, kBad);
        row("highest end", c.nBegin, kMax, kBad);
        row("begin -1", -1, c.nEnd, kBad);
        row("0 to the highest", 0, kMax, kBad);
        row("both extremes", kMin, kMax, kBad);
        // Just 60 seconds long, so it can fail by its position alone and not by any limit on
        // length.
        row("near the highest", kMax - 60, kMax, kBad);
        row("in 10000", kFirst10000, kFirst10000 + 60, kBad);
        // The call's own good span turned round. Where nReversed is 0 the call succeeds, but still
        // has to find nothing.
        row("end before begin", c.nEnd, c.nBegin, c.nReversed);
        // The widest span inside the bounds. What it finds is left open, as it depends on the
        // call.
        row("1970 to 9999", 0, kLast9999, c.nWidest, -1);
        // Ends at the good end and begins limit + 1 seconds earlier. For a week that is 604801
        // seconds.
        if (c.nLimit > 0)
            row("a second over the limit", c.nEnd - c.nLimit - 1, c.nEnd, kBad);
        // Shows that the refusals above come from the spans and not from a wrapper that could
        // never succeed.
        row("a span it takes", c.nBegin, c.nEnd, SVC_OK, c.bFinds ? 1 : -1);
    }
}

// A bad span gets the call's answer and nothing comes of it; the span of the
// last row finds or makes what the call is for.
void tst_TimeSpans::calls()
{
    QFETCH(Run, run);
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(int, rc);
    QFETCH(int, finds);
    // Neither a count nor "nothing", so a wrapper that leaves it alone fails the rows that expect
    // 0 and those that expect a find.
    int found = -1;
    QCOMPARE(run(m_svc, begin, end, found), rc);
    if (finds > 0)
        QVERIFY2(found > 0, qPrintable(QString::number(found)));
    else if (finds == 0)
        QCOMPARE(found, 0);
}

void tst_TimeSpans::monthOutsideTheYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("rc");
    QTest::newRow("1969") << 1969 << kBad;
    QTest::newRow("10000") << 10000 << kBad;
    QTest::newRow("highest year") << std::numeric_limits<int>::max() << kBad;
    QTest::newRow("lowest year") << std::numeric_limits<int>::min() << kBad;
    // kNow lies in January 2027, so December 2026 is the last whole month before the clock and has
    // recordings.
    QTest::newRow("2026") << 2026 << 0;
}

// The month overview takes a calendar month of the years the service keeps.
void tst_TimeSpans::monthOutsideTheYears()
{
    QFETCH(int, year);
    QFETCH(int, rc);
    CRecMonthInfo info;
    info.nYear = year;
    // The end of December lies in the following year. For the highest int, year + 1 would
    // overflow, so the year has to be refused before such a step.
    info.nMonth = 12;
    info.lstChnId = {kEntrance};
    info.nRecordSrc = RECSRC_DEVICE;
    CRecMonthResult result;
    QCOMPARE(m_svc->AvQureryRecordMonthStatus(info, result), rc);
    // Counts the days with any state at all; a refused month must leave the whole array at 0.
    const int recorded = int(std::count_if(std::begin(result.arrDayStatus), std::end(result.arrDayStatus),
                                           [](int state) { return state != 0; }));
    if (rc == SVC_OK)
        QVERIFY(recorded > 0);
    else
        QCOMPARE(recorded, 0);
}

// Runs with a QCoreApplication and no GUI, which still provides the event loop that qWaitFor
// needs.
QTEST_GUILESS_MAIN(tst_TimeSpans)
#include "tst_time_spans.moc"
