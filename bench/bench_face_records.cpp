// The face record searches and the record export over a large store: the
// count and first page of 32 (with face and library pictures) of six
// searches, and page 1,000, first over the first 10,000 records stored
// (the baseline), then over 1,000,000 records spread over 30 days; then the
// export of about 100,000 records with pictures: its rate, its progress
// reports and the longest gap of the GUI event loop while it runs.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_face_records [records]

#include "bench_timing.h"

#include "face/record/face_recordexport.h"
#include "face/record/face_recordquery.h"
#include "svc/recognition/recognition_testseam.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// 2026-03-10 15:00 UTC.
constexpr N_TIME_T kNow = 1773154800;

// One search to time, run unchanged on both store sizes. pszName points at string literals, so
// copying a Search is harmless.
struct Search
{
    const char* pszName;
    tagFaceRecordType type;
    CAlarmQueryCond cond;
};

// Midnight in local time, counted back from the day of kNow. On a machine set to UTC, 6 gives
// 2026-03-04 00:00, which with DayEnd spans seven whole days, today included; that is why 30 days
// are asked for as 29.
QDateTime DayStart(int back)
{
    return QDateTime(QDateTime::fromSecsSinceEpoch(kNow).date().addDays(-back), QTime(0, 0));
}

// The last second of the day of kNow, not kNow itself, so the range covers that whole day.
QDateTime DayEnd()
{
    return QDateTime(QDateTime::fromSecsSinceEpoch(kNow).date(), QTime(23, 59, 59));
}

// One AlarmInputs is changed from step to step and turned into a condition each time, so the order
// matters: a field set for one search stays set until it is cleared. The two sample records supply
// values that occur in the store.
std::vector<Search> Searches(const CFaceRecordLogInfo& match, const CFaceRecordLogInfo& pass)
{
    using namespace FaceRecordQuery;
    std::vector<Search> out;
    AlarmInputs in;
    in.nPageSize = 32;
    in.start = DayStart(6);
    in.end = DayEnd();
    out.push_back({"last 7 days, match alarms", FACE_RECORD_ALARM, AlarmCondition(in)});
    // The 30-day start and bMoreOption stay in force for all the alarm searches that follow.
    in.start = DayStart(29);
    in.bMoreOption = true;
    // At most the first three characters: "Alexander" would give "Ale", and a shorter name is used
    // whole.
    in.strName = QString::fromStdString(match.strName).left(3);
    out.push_back({"last 30 days, name part", FACE_RECORD_ALARM, AlarmCondition(in)});
    // Without this the gender search would still be narrowed by the name part; nGender is put back
    // below for the same reason.
    in.strName.clear();
    in.nGender = kGenderFemale;
    out.push_back({"last 30 days, gender", FACE_RECORD_ALARM, AlarmCondition(in)});
    in.nGender = kGenderAll;
    in.strSource = QString::fromStdString(match.strAlarmSource);
    out.push_back({"last 30 days, alarm source", FACE_RECORD_ALARM, AlarmCondition(in)});
    out.push_back({"pass-through by source", FACE_RECORD_PASS,
                   PassCondition(DayStart(29), DayEnd(), QString::fromStdString(pass.strAlarmSource), 32)});
    Search page = {"pass-through, page 1,000", FACE_RECORD_PASS, PassCondition(DayStart(29), DayEnd(), QString(), 32)};
    // nStart counts records, not pages: page 1,000 starts at 999 * 32 = 31,968. That lies beyond
    // the 10,000 records of the baseline store, so the baseline time for this search is not that
    // of a full page.
    page.cond.nStart = 999 * 32;
    out.push_back(page);
    return out;
}

// Median of five runs of the search, in ms; total and records returned.
double Time(const Search& s, unsigned int& total, int& returned)
{
    bench::Figures f;
    for (int i = 0; i < 5; ++i) {
        std::list<CFaceRecordLogInfo> lst;
        QElapsedTimer t;
        t.start();
        CServiceManager::GetInstance()->FaceAlarmGetElement(s.cond, s.type, total, lst);
        f.Add(bench::MsSince(t));
        returned = int(lst.size());
    }
    return f.Median();
}

// Fetches a single record of the type as a sample for the search values, with no time range set.
// An empty answer gives a default record, whose strings are empty.
CFaceRecordLogInfo First(tagFaceRecordType type)
{
    CAlarmQueryCond cond;
    cond.nCount = 1;
    if (type == FACE_RECORD_ALARM) {
        CAlarmQueryCondItem item;
        item.nKey = 6;
        item.strValue = "911";
        cond.lstItem.push_back(item);
    }
    unsigned int total = 0;
    std::list<CFaceRecordLogInfo> lst;
    CServiceManager::GetInstance()->FaceAlarmGetElement(cond, type, total, lst);
    return lst.empty() ? CFaceRecordLogInfo() : lst.front();
}

} // namespace

int main(int argc, char** argv)
{
    // Line buffering shows each result as it is printed, even through a pipe. setvbuf has to come
    // before any other use of stdout.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bench::BenchApp app(argc, argv);
    const qint64 records = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    QTemporaryDir dir;
    // The service's clock is fixed at the same kNow that DayStart and DayEnd count from, so the
    // ranges fit whatever day the bench is run.
    svc_test::SetClock([] { return kNow; });
    svc_test::SetDataPath(dir.path() + QStringLiteral("/data/"));
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0
        || svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    // The store may already hold records after startup, and only the difference is seeded: with
    // 250 present, 9,750 are added to reach 10,000.
    const qint64 demo = svc_test::FaceRecordCount();
    QElapsedTimer seedTimer;
    seedTimer.start();
    if (svc_test::SeedFaceRecords(10000 - demo, 1) != 0)
        return 1;
    const CFaceRecordLogInfo match = First(FACE_RECORD_ALARM), pass = First(FACE_RECORD_PASS);
    // Built once from the small store and reused, so both passes run identical conditions and
    // baseline[i] belongs to searches[i].
    const std::vector<Search> searches = Searches(match, pass);
    std::vector<double> baseline;
    std::printf("face record searches (count and first page of 32 with pictures), median of 5\n");
    for (const Search& s : searches) {
        unsigned int total = 0;
        int returned = 0;
        baseline.push_back(Time(s, total, returned));
        std::printf("  10,000 records   %-28s %8.1f ms  total %u, %d returned\n", s.pszName, baseline.back(), total,
                    returned);
    }
    seedTimer.restart();
    // Adds to the 10,000 already there: the default of 1,000,000 seeds 990,000 more.
    if (svc_test::SeedFaceRecords(records - 10000, 2) != 0)
        return 1;
    std::printf("seeded %lld more records in %.1f s\n", records - 10000, seedTimer.elapsed() / 1000.0);
    for (size_t i = 0; i < searches.size(); ++i) {
        unsigned int total = 0;
        int returned = 0;
        const double ms = Time(searches[i], total, returned);
        std::printf("  %lld records %-28s %8.1f ms  total %u, %d returned, %.1f x baseline%s\n", records,
                    searches[i].pszName, ms, total, returned, baseline[i] > 0 ? ms / baseline[i] : 0.0,
                    ms < 200 ? "" : "  (over 200 ms)");
    }

    // The export: pass-through records of the last days, about 100,000.
    const int days = int(qBound<qint64>(1, 100000 * 30 / qMax<qint64>(records, 1), 30));
    ExportRecordPassingThread thread;
    // days - 1 because today counts as one: 3 days start two days back.
    thread.SetCondition(FaceRecordQuery::PassCondition(DayStart(days - 1), DayEnd(), QString(), 32));
    int progress = 0;
    QObject::connect(&thread, &SuperExportThread::sig_progress, [&progress](int) { ++progress; });
    bool finished = false;
    int result = -1;
    QObject::connect(&thread, &SuperExportThread::sig_exprotfinished,
                     [&](QString, QString, QString, int r) {
                         finished = true;
                         result = r;
                     });
    thread.SetExportFile(dir.path() + QStringLiteral("/export/Pass-Thru Records.csv"));
    QDir().mkpath(dir.path() + QStringLiteral("/export"));
    QElapsedTimer t;
    t.start();
    // Drops the stalls of seeding and searching, which ran on this thread, so the gap printed
    // belongs to the export.
    app.ResetLongest();
    thread.start();
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // Once this returns, the thread can no longer change result or progress, and it can be
    // destroyed.
    thread.wait();
    const double secs = t.elapsed() / 1000.0;
    // Asks again with the export's range and a page of one, just to get the total for the rate:
    // 100,000 records in 40 s are 2,500 a second.
    std::list<CFaceRecordLogInfo> none;
    unsigned int total = 0;
    svc->FaceAlarmGetElement(FaceRecordQuery::PassCondition(DayStart(days - 1), DayEnd(), QString(), 1),
                             FACE_RECORD_PASS, total, none);
    std::printf("export of %u pass-through records (%d days) with pictures: result %d, %.1f s, %.0f records/s, "
                "%d progress reports, longest GUI gap %.1f ms\n",
                total, days, result, secs, secs > 0 ? total / secs : 0.0, progress, app.Longest());
    // Logging out needs the instance, so it comes before DelInstance; svc must not be used after
    // that.
    svc->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}
