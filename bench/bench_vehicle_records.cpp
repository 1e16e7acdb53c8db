// The vehicle record searches over 1,000,000 pass-through and 100,000 alarm
// records (30 days), against the same searches over the first 10,000 stored
// in the same run: a search's count and first page of 20 with the plate
// pictures (today, 30 days, plate "A12", camera "Gate" with a blue plate,
// match alarms for "Stolen Vehicle"), page 1,000, one scene picture, and
// the export of 100,000 records with their plate pictures (records per
// second, the longest gap between progress reports and between GUI timer
// ticks). Then a correctness check: pages follow one another newest first
// and the file holds every record.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_vehicle_records [records]

#include "bench_median.h"
#include "vehicle/record/vehicle_recordcond.h"
#include "vehicle/record/vehicle_recordexport.h"
#include "vehicle/vehicle_form.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The service clock is pinned to this second in main, so the seeded records and the search ranges
// end at the same moment in each run.
const N_TIME_T kNow = 1797076800;
const N_TIME_T kDays = 30;

struct Row
{
    const char* name;
    tagVehicleRecordType type;
    CAlarmQueryCond cond;
};

// Finds a reason's code by comparing the text with the form's own labels for codes 0 to 9, so the
// search uses the same numbering as the form. A text that matches no label also gives 0.
int ReasonCode(const QString& text)
{
    for (int i = 0; i < 10; ++i) {
        if (VehicleForm::MonitorReasonText(i) == text)
            return i;
    }
    return 0;
}

// Each later filter is a copy of an earlier one with a few fields changed, so plate, gate and
// stolen inherit the 30-day range from all. The order matters: PrintSearches and main take
// Rows()[1] as the plain 30-day search.
std::vector<Row> Rows()
{
    VehicleRecordFilter today;
    today.start = QDateTime::fromSecsSinceEpoch(kNow - 86400);
    today.end = QDateTime::fromSecsSinceEpoch(kNow);
    VehicleRecordFilter all = today;
    all.start = QDateTime::fromSecsSinceEpoch(kNow - kDays * 86400);
    VehicleRecordFilter plate = all;
    plate.strPlate = "A12";
    VehicleRecordFilter gate = all;
    gate.strCamera = QStringLiteral("Gate");
    gate.nPlateColor = 4; // blue
    VehicleRecordFilter stolen = all;
    stolen.nAlarmKind = 0;
    stolen.nReason = ReasonCode(QStringLiteral("Stolen Vehicle"));
    // The 20 is the page size, and the offsets passed to Query are multiples of it; change them
    // together.
    return {{"today", VEHICLE_RECORD_PASS, VehicleRecordCond::Build(today, 20)},
            {"30 days", VEHICLE_RECORD_PASS, VehicleRecordCond::Build(all, 20)},
            {"30 days, plate A12", VEHICLE_RECORD_PASS, VehicleRecordCond::Build(plate, 20)},
            {"30 days, Gate + blue", VEHICLE_RECORD_PASS, VehicleRecordCond::Build(gate, 20)},
            {"30 days, match, Stolen Vehicle", VEHICLE_RECORD_ALARM, VehicleRecordCond::Build(stolen, 20)}};
}

// Returns the median time of the search from offset start. Each timed run overwrites total and
// *pOut, so they hold the last run's answer. Copying into pOut happens inside the timed part, so a
// time taken with pOut set includes that copy.
double Query(const Row& row, quint32 start, unsigned& total, std::list<CVehicleRecordLogInfo>* pOut = nullptr)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    return bench::MedianMs([&] {
        // A copy, so the start offset set here does not stay in the caller's row.
        CAlarmQueryCond cond = row.cond;
        cond.nStart = start;
        std::list<CVehicleRecordLogInfo> page;
        pSvc->VehicleRecordGetElement(cond, row.type, total, page);
        if (pOut)
            *pOut = page;
    });
}

// Appends one time per row and then the deep page's. Calls for different stores therefore fill
// vectors of equal length and order, which main divides index by index.
void PrintSearches(const char* szStore, std::vector<double>& out)
{
    for (const Row& row : Rows()) {
        unsigned total = 0;
        const double ms = Query(row, 0, total);
        out.push_back(ms);
        std::printf("  %-10s %-32s count %8u + page 1: %8.2f ms\n", szStore, row.name, total, ms);
    }
    unsigned total = 0;
    // Offsets count from zero: 999 * 20 = 19,980 skips 999 full pages.
    const double ms = Query(Rows()[1], 999 * 20, total);
    out.push_back(ms);
    std::printf("  %-10s page 1,000 of the 30 days                              : %8.2f ms\n", szStore, ms);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Ten in eleven records are taken to be pass-through, so the minimum of 22,000 gives about
    // 20,000 of them, just enough to fill page 1,000. Text that is not a number reads as 0 and is
    // raised to the minimum.
    const qint64 nRecords = argc > 1 ? std::max<qint64>(22000, std::atoll(argv[1])) : 1100000;
    QTemporaryDir oDir;
    svc_test::SetDataPath(oDir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QCoreApplication::applicationDirPath() + QStringLiteral("/site/demo_site.json"));
    svc_test::SetAlarmRate(0);
    svc_test::SetClock([] { return kNow; });
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->StartupService() != 0
        || pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    const N_TIME_T from = kNow - kDays * 86400;
    QElapsedTimer t;
    t.start();
    svc_test::StoreVehicleRecords(11000, from, kNow, 7);
    std::printf("vehicle records benchmark\n");
    std::printf("  stored 11,000 records (about 10,000 pass-through) in %.0f ms\n", t.nsecsElapsed() / 1e6);
    std::vector<double> base;
    // The small store has to be measured before the next batch goes in, because both batches share
    // one store.
    PrintSearches("10,000", base);

    t.restart();
    svc_test::StoreVehicleRecords(nRecords - 11000, from, kNow, 11);
    const double storeMs = t.nsecsElapsed() / 1e6;
    std::printf("  stored %lld more records in %.0f ms (%.0f records/s)\n", nRecords - 11000, storeMs,
                (nRecords - 11000) / (storeMs / 1000));
    std::vector<double> large;
    PrintSearches("1,000,000", large);
    std::printf("  ratios large / 10,000:");
    // The floor of 0.01 ms avoids a division by zero when a small search is too quick to measure.
    for (size_t i = 0; i < base.size(); ++i)
        std::printf(" %.1f", large[i] / std::max(0.01, base[i]));
    std::printf("\n");

    // One scene picture.
    unsigned total = 0;
    std::list<CVehicleRecordLogInfo> first;
    Query(Rows()[1], 0, total, &first);
    if (!first.empty()) {
        CVehicleRecordLogInfo rec = first.front();
        const double ms = bench::MedianMs([&] {
            // Emptied before each run so that no run starts with the picture of the one before;
            // the last run's picture stays for the size printed below.
            rec.baBigPicData.clear();
            pSvc->VehicleGetRecordPicSingle(rec);
        });
        std::printf("  one scene picture (%d bytes): %.2f ms\n", int(rec.baBigPicData.size()), ms);
    }

    // Export: the newest 100,000 pass-through records.
    VehicleRecordFilter span;
    span.end = QDateTime::fromSecsSinceEpoch(kNow);
    // Scales the 30 days to the part expected to hold 100,000 pass-through records, assuming an
    // even spread. With 1,100,000 records, 2,592,000 s * 100,000 / 1,000,000 = 259,200 s, or three
    // days. With fewer than 100,000 pass-through records the span exceeds 30 days and takes in all
    // of them.
    span.start = QDateTime::fromSecsSinceEpoch(kNow - N_TIME_T(double(kDays * 86400) * 100000 / (nRecords * 10 / 11)));
    const CAlarmQueryCond exportCond = VehicleRecordCond::Build(span, 20);
    VehicleRecordExportThread exporter(VEHICLE_RECORD_PASS);
    exporter.SetQueryCond(exportCond);
    const QString file = oDir.filePath(QStringLiteral("passing.csv"));
    exporter.SetExportFile(file);
    int progressSignals = 0;
    int result = -1;
    double longestProgressGap = 0, longestTickGap = 0;
    QElapsedTimer progressClock, tickClock;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestTickGap = std::max(longestTickGap, tickClock.nsecsElapsed() / 1e6);
        tickClock.restart();
    });
    // With no context object, the lambda runs directly in whichever thread emits the signal. Its
    // counters are read only after exporter.wait().
    QObject::connect(&exporter, &SuperExportThread::sig_progress, [&](int) {
        ++progressSignals;
        longestProgressGap = std::max(longestProgressGap, progressClock.nsecsElapsed() / 1e6);
        progressClock.restart();
    });
    QObject::connect(&exporter, &SuperExportThread::sig_exprotfinished, [&](QString, QString, QString, int r) {
        result = r;
        loop.quit();
    });
    t.restart();
    // Both clocks start before the thread, so the wait for the first report and the first tick
    // counts as a gap too.
    progressClock.start();
    tickClock.start();
    tick.start();
    exporter.start();
    loop.exec();
    tick.stop();
    const double exportMs = t.nsecsElapsed() / 1e6;
    // The finished signal can arrive while the thread is still winding up; it must have ended
    // before its figures are read and exporter is destroyed.
    exporter.wait();
    unsigned exportTotal = 0;
    {
        std::list<CVehicleRecordLogInfo> page;
        CAlarmQueryCond c = exportCond;
        // One row is enough here, as only the total for the exported range is wanted.
        c.nCount = 1;
        pSvc->VehicleRecordGetElement(c, VEHICLE_RECORD_PASS, exportTotal, page);
    }
    std::printf("  export of %u records with plate pictures: %.0f ms, %.0f records/s, %d progress reports,"
                " longest gap %.0f ms; GUI timer longest gap %.1f ms; result %d\n",
                exportTotal, exportMs, exportTotal / (exportMs / 1000), progressSignals, longestProgressGap,
                longestTickGap, result);

    // Correctness: page 1,000 follows page 999, the file holds every record.
    bool ok = result == SuperExportThread::EXPORT_SUCCEEDED;
    std::list<CVehicleRecordLogInfo> p999, p1000;
    Query(Rows()[1], 998 * 20, total, &p999);
    Query(Rows()[1], 999 * 20, total, &p1000);
    // Newest first, with equal times ordered by falling record id: at the same second, id 501
    // ending one page and 500 starting the next passes, the reverse fails.
    ok = ok && p999.size() == 20 && p1000.size() == 20
         && (p999.back().nSnapTime > p1000.front().nSnapTime
             || (p999.back().nSnapTime == p1000.front().nSnapTime
                 && p999.back().lRecordId > p1000.front().lRecordId));
    QFile f(file);
    int lines = 0;
    if (f.open(QIODevice::ReadOnly))
        lines = f.readAll().count("\r\n");
    // The extra line is the heading, so 100,000 records need 100,001 line ends. A file that cannot
    // be opened leaves lines at 0 and fails.
    ok = ok && lines == int(exportTotal) + 1;
    std::printf("  check: pages in order and %d lines for %u records: %s\n", lines, exportTotal, ok ? "ok" : "FAILED");
    pSvc->CleanupService();
    CServiceManager::DelInstance();
    // Cleared only after the service is gone, so shutdown still runs on the fixed clock.
    svc_test::SetClock(nullptr);
    return ok ? 0 : 1;
}
