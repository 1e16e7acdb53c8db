// The mixed-traffic record searches over 1,000,000 records of each kind
// (faces, non-motor vehicles, vehicles; ten days), against the same searches
// over the first 10,000 of each stored in the same run: the count and first
// page of 20 with their pictures over one day and over the full week, with
// two attributes, with a plate part and with three makes, and page 500 of
// the week's vehicle search (these calls run on the GUI thread), each also
// as its count alone. Then a correctness check: the pages of the week follow
// one another newest first; last the first search after a restart, and
// the one that builds the digests again.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_mixed_records [records per kind]

#include "bench_median.h"
#include "svc/mixed/mixed_testseam.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const N_TIME_T kNow = 1797076800;
const N_TIME_T kDays = 10;
const N_TIME_T kWeek = 7 * 86400;

struct Row
{
    const char* name;
    int kind;
    CAlarmQueryCond cond;
};

CAlarmQueryCond Cond(N_TIME_T span, std::list<CAlarmQueryCondItem> items, quint32 start = 0)
{
    CAlarmQueryCond c;
    c.nStart = start;
    c.nCount = 20;
    c.lstItem = items;
    c.lstItem.push_back({5, 3, std::to_string(kNow - span)});
    c.lstItem.push_back({5, 4, std::to_string(kNow)});
    c.lstItem.push_back({5, 7, std::string()});
    return c;
}

std::vector<Row> Rows()
{
    return {
        {"faces, one day", MIXED_RECORD_FACE, Cond(86400, {})},
        {"faces, week", MIXED_RECORD_FACE, Cond(kWeek, {})},
        {"faces, week, female + sunglasses", MIXED_RECORD_FACE, Cond(kWeek, {{16, 0, "2"}, {35, 0, "2"}})},
        {"non-motor, one day", MIXED_RECORD_NONMOTOR, Cond(86400, {})},
        {"non-motor, week", MIXED_RECORD_NONMOTOR, Cond(kWeek, {})},
        {"non-motor, week, rider female + red", MIXED_RECORD_NONMOTOR, Cond(kWeek, {{16, 0, "2"}, {37, 0, "4"}})},
        {"vehicles, one day", MIXED_RECORD_VEHICLE, Cond(86400, {{47, 5, "1"}})},
        {"vehicles, week", MIXED_RECORD_VEHICLE, Cond(kWeek, {{47, 5, "1"}})},
        {"vehicles, week, white + saloon", MIXED_RECORD_VEHICLE, Cond(kWeek, {{47, 5, "1"}, {22, 0, "1"}, {19, 0, "2"}})},
        {"vehicles, week, plate part A1", MIXED_RECORD_VEHICLE, Cond(kWeek, {{47, 5, "1"}, {18, 5, "A1"}})},
        {"vehicles, week, three makes", MIXED_RECORD_VEHICLE, Cond(kWeek, {{47, 5, "1"}, {46, 9, "3,5,12"}})},
        {"vehicles, week, page 500", MIXED_RECORD_VEHICLE, Cond(kWeek, {{47, 5, "1"}}, 499 * 20)},
    };
}

// One call; its total and the (time, id) of its records.
int Run(const Row& row, int& total, std::vector<std::pair<N_TIME_T, qint64>>* keys = nullptr)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = 0;
    if (row.kind == MIXED_RECORD_FACE) {
        QList<CStructFaceRecordLogInfo> r;
        rc = svc->GetFaceRecordByDetail(row.cond, total, r);
        for (const auto& x : r)
            if (keys)
                keys->emplace_back(x.snapTime, x.id);
    } else if (row.kind == MIXED_RECORD_NONMOTOR) {
        QList<CStructNoMotorVheicleRecordLogInfo> r;
        rc = svc->GetNonVehicleRecordByDetail(row.cond, total, r);
        for (const auto& x : r)
            if (keys)
                keys->emplace_back(x.snapTime, x.id);
    } else {
        QList<CStructVehicleRecordLogInfo> r;
        rc = svc->GetVehicleRecordByDetail(row.cond, total, r);
        for (const auto& x : r)
            if (keys)
                keys->emplace_back(x.snapTime, x.id);
    }
    return rc;
}

// Each search with its first page, and its count alone (no page asked).
void PrintSearches(const char* store, std::vector<double>& out)
{
    for (const Row& row : Rows()) {
        int total = 0;
        const double ms = bench::MedianMs([&] { Run(row, total); });
        Row countOnly = row;
        countOnly.cond.nCount = 0;
        int counted = 0;
        const double countMs = bench::MedianMs([&] { Run(countOnly, counted); });
        out.push_back(ms);
        std::printf("  %-10s %-40s total %8d: %8.2f ms (count alone %6.2f ms)\n", store, row.name, total, ms,
                    countMs);
    }
}

bool Store(qint64 count, quint64 seed)
{
    for (int kind : {int(MIXED_RECORD_FACE), int(MIXED_RECORD_NONMOTOR), int(MIXED_RECORD_VEHICLE)})
        if (svc_test::StoreMixedRecords(kind, count, kNow - kDays * 86400, kNow, seed + quint64(kind)) != 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const qint64 records = argc > 1 ? std::max<qint64>(20000, std::atoll(argv[1])) : 1000000;
    QTemporaryDir dir;
    svc_test::SetDataPath(dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(QCoreApplication::applicationDirPath() + QStringLiteral("/site/demo_site.json"));
    svc_test::SetAlarmRate(0);
    svc_test::SetClock([] { return kNow; });
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0
        || svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    std::printf("mixed-traffic records benchmark\n");
    QElapsedTimer t;
    t.start();
    if (!Store(10000, 7)) {
        std::fprintf(stderr, "storing failed\n");
        return 1;
    }
    std::printf("  stored 10,000 records of each kind (and the demo's history) in %.0f ms\n", t.nsecsElapsed() / 1e6);
    std::vector<double> base;
    PrintSearches("10,000", base);

    t.restart();
    if (!Store(records - 10000, 11)) {
        std::fprintf(stderr, "storing failed\n");
        return 1;
    }
    const double storeMs = t.nsecsElapsed() / 1e6;
    std::printf("  stored %lld more of each kind in %.0f ms (%.0f records/s)\n", records - 10000, storeMs,
                3.0 * double(records - 10000) / (storeMs / 1000));
    std::vector<double> large;
    PrintSearches("large", large);
    double worst = 0;
    std::printf("  ratios large / 10,000:");
    for (size_t i = 0; i < base.size(); ++i) {
        std::printf(" %.1f", large[i] / std::max(0.01, base[i]));
        worst = std::max(worst, large[i]);
    }
    std::printf("\n  slowest large search: %.2f ms (target under 100 ms)\n", worst);

    // Correctness: the first 100 pages of each week search, newest first.
    bool ordered = true;
    for (const Row& row : Rows()) {
        if (std::string(row.name).find("week") == std::string::npos || row.cond.nStart != 0)
            continue;
        std::vector<std::pair<N_TIME_T, qint64>> keys;
        int total = 0;
        for (quint32 page = 0; page < 100; ++page) {
            Row r = row;
            r.cond.nStart = page * 20;
            std::vector<std::pair<N_TIME_T, qint64>> one;
            if (Run(r, total, &one) != 0) {
                ordered = false;
                break;
            }
            keys.insert(keys.end(), one.begin(), one.end());
            if (one.size() < 20)
                break;
        }
        for (size_t i = 1; i < keys.size(); ++i)
            if (!(keys[i - 1] > keys[i]))
                ordered = false;
        if (keys.size() < std::min<size_t>(2000, size_t(total)))
            ordered = false;
    }
    std::printf("  pages newest first without gaps or repeats: %s\n", ordered ? "yes" : "NO");

    // The first search after a start also checks the kept counts once.
    svc->CleanupService();
    if (svc->StartupService() != 0
        || svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service restart or login failed\n");
        return 1;
    }
    t.restart();
    int firstTotal = 0;
    const int firstRc = Run(Rows()[2], firstTotal);
    std::printf("  first search after a start (%s): %.2f ms, total %d\n", Rows()[2].name, t.nsecsElapsed() / 1e6,
                firstTotal);
    if (firstRc != 0)
        ordered = false;

    // Once after an update from a store without the digests (or writes of
    // another program): the first search builds them from the records.
    svc->CleanupService();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        db.setDatabaseName(dir.path() + QStringLiteral("/wallclient.db"));
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("INSERT OR IGNORE INTO mixed_digest_stale (kind) VALUES (1), (2), (3)")))
            ordered = false;
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));
    if (svc->StartupService() != 0
        || svc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service restart or login failed\n");
        return 1;
    }
    t.restart();
    int rebuiltTotal = 0;
    if (Run(Rows()[2], rebuiltTotal) != 0 || rebuiltTotal != firstTotal)
        ordered = false;
    std::printf("  first search building the digests again: %.0f ms, total %d\n", t.nsecsElapsed() / 1e6,
                rebuiltTotal);
    svc->CleanupService();
    return ordered ? 0 : 1;
}
