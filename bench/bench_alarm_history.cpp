// The alarm history over 1,000,000 stored alarms (30 days), against the same
// searches over the first 10,000 stored in the same run: a search's count
// and first page (a day, all 30 days, with filters, by source name),
// paging to page 1,000, and the export of 100,000 alarms to CSV with
// progress (records per second). Then a correctness check: the pages
// follow one another newest first and the file holds every record.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_alarm_history [alarms]

#include "bench_median.h"
#include "alarm/history/alarmrecord_exportthread.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const N_TIME_T kNow = 1797076800;
const N_TIME_T kDays = 30;

CAlarmQueryCondItem Item(int nKey, int nOperator, const std::string& strValue)
{
    CAlarmQueryCondItem item;
    item.nKey = nKey;
    item.nOperator = nOperator;
    item.strValue = strValue;
    return item;
}

CAlarmQueryCond Range(N_TIME_T from, N_TIME_T to)
{
    CAlarmQueryCond cond;
    cond.lstItem.push_back(Item(5, 3, std::to_string(from)));
    cond.lstItem.push_back(Item(5, 4, std::to_string(to)));
    cond.lstItem.push_back(Item(5, 7, std::to_string(to)));
    return cond;
}

// What the results part does for a new search: the count, then page 1.
double Search(CAlarmQueryCond cond, unsigned int& total)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    return bench::MedianMs([&] {
        cond.nStart = 0;
        cond.nCount = 20;
        pSvc->AlarmQueryElement(cond, total);
        std::list<CAlarmBean> page;
        pSvc->AlarmQueryElement(cond, page);
    });
}

double Page(CAlarmQueryCond cond, quint32 nPage)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    return bench::MedianMs([&] {
        cond.nStart = (nPage - 1) * 20;
        cond.nCount = 20;
        std::list<CAlarmBean> page;
        pSvc->AlarmQueryElement(cond, page);
    });
}

struct Row
{
    const char* name;
    CAlarmQueryCond cond;
};

std::vector<Row> Rows()
{
    CAlarmQueryCond day = Range(kNow - 86400, kNow);
    CAlarmQueryCond all = Range(kNow - kDays * 86400, kNow);
    CAlarmQueryCond filtered = all;
    filtered.lstItem.push_front(Item(8, 9, "0,1,2"));
    filtered.lstItem.push_front(Item(9, 0, "0"));
    filtered.lstItem.push_front(Item(6, 9, "501,904,905"));
    CAlarmQueryCond levels = all;
    levels.lstItem.push_front(Item(8, 9, "3,4"));
    CAlarmQueryCond open = all;
    open.lstItem.push_front(Item(9, 0, "0"));
    CAlarmQueryCond source = all;
    source.lstItem.push_front(Item(7, 5, "Lobby"));
    return {{"today", day}, {"30 days", all}, {"30 days, type+state+level", filtered},
            {"30 days, level", levels},      {"30 days, not acknowledged", open},
            {"30 days, source name", source}};
}

void PrintSearches(const char* szStore, std::vector<double>& out)
{
    for (const Row& row : Rows()) {
        unsigned int total = 0;
        const double ms = Search(row.cond, total);
        out.push_back(ms);
        std::printf("  %-10s search %-28s count %8u + page 1: %8.2f ms\n", szStore, row.name, total, ms);
    }
    const double ms = Page(Rows()[1].cond, 1000);
    out.push_back(ms);
    std::printf("  %-10s page 1,000 of the 30 days                            : %8.2f ms\n", szStore, ms);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int nAlarms = argc > 1 ? std::max(20000, std::atoi(argv[1])) : 1000000;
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

    // The baseline: 10,000 alarms over the 30 days.
    const N_TIME_T from = kNow - kDays * 86400;
    QElapsedTimer t;
    t.start();
    svc_test::StoreAlarms(10000, from, kNow, 7);
    const double baseStoreMs = t.nsecsElapsed() / 1e6;
    std::printf("alarm history benchmark\n");
    std::printf("  stored 10,000 alarms in %.0f ms\n", baseStoreMs);
    std::vector<double> base;
    PrintSearches("10,000", base);

    t.restart();
    svc_test::StoreAlarms(nAlarms - 10000, from, kNow, 11);
    const double storeMs = t.nsecsElapsed() / 1e6;
    std::printf("  stored %d more alarms in one transaction in %.0f ms (%.0f records/s)\n", nAlarms - 10000, storeMs,
                (nAlarms - 10000) / (storeMs / 1000));
    std::vector<double> large;
    PrintSearches("1,000,000", large);
    std::printf("  ratios 1,000,000 / 10,000:");
    for (size_t i = 0; i < base.size(); ++i)
        std::printf(" %.1f", large[i] / std::max(0.01, base[i]));
    std::printf("\n");

    // Export: the newest 100,000 (about 3 days of the 30).
    CAlarmQueryCond exportCond = Range(kNow - N_TIME_T(double(kDays * 86400) * 100000 / nAlarms), kNow);
    unsigned int exportTotal = 0;
    pSvc->AlarmQueryElement(exportCond, exportTotal);
    // The baseline of the export: the same records read in windows of 200.
    t.restart();
    {
        CAlarmQueryCond read = exportCond;
        read.nCount = 200;
        for (quint32 start = 0; start < exportTotal; start += 200) {
            read.nStart = start;
            std::list<CAlarmBean> page;
            pSvc->AlarmQueryElement(read, page);
        }
    }
    const double readMs = t.nsecsElapsed() / 1e6;
    std::printf("  reading %u alarms in windows of 200: %.0f ms, %.0f records/s\n", exportTotal, readMs,
                exportTotal / (readMs / 1000));
    AlarmRecordExportThread exporter;
    exporter.SetCondition(exportCond);
    const QString file = oDir.filePath(QStringLiteral("alarms.csv"));
    exporter.SetExportFile(file);
    int progressSignals = 0;
    int lastPercent = -1;
    int result = -1;
    QEventLoop loop;
    QObject::connect(&exporter, &SuperExportThread::sig_progress, [&](int p) {
        ++progressSignals;
        lastPercent = p;
    });
    QObject::connect(&exporter, &SuperExportThread::sig_exprotfinished,
                     [&](QString, QString, QString, int r) {
                         result = r;
                         loop.quit();
                     });
    t.restart();
    exporter.start();
    loop.exec();
    const double exportMs = t.nsecsElapsed() / 1e6;
    exporter.wait();
    std::printf("  export of %u alarms to CSV: %.0f ms, %.0f records/s, %d progress reports, last %d%%, result %d\n",
                exportTotal, exportMs, exportTotal / (exportMs / 1000), progressSignals, lastPercent, result);

    // Correctness: page 1,000 follows page 999, the file holds every record.
    bool ok = result == SuperExportThread::EXPORT_SUCCEEDED;
    CAlarmQueryCond all = Rows()[1].cond;
    std::list<CAlarmBean> p999;
    std::list<CAlarmBean> p1000;
    all.nCount = 20;
    all.nStart = 998 * 20;
    pSvc->AlarmQueryElement(all, p999);
    all.nStart = 999 * 20;
    pSvc->AlarmQueryElement(all, p1000);
    ok = ok && p999.size() == 20 && p1000.size() == 20
         && (p999.back().strAlarmTime > p1000.front().strAlarmTime
             || (p999.back().strAlarmTime == p1000.front().strAlarmTime
                 && p999.back().lAlarmId > p1000.front().lAlarmId));
    QFile f(file);
    int lines = 0;
    if (f.open(QIODevice::ReadOnly))
        lines = f.readAll().count('\n');
    ok = ok && lines == int(exportTotal) + 1;
    std::printf("  check: pages in order and %d lines for %u records: %s\n", lines, exportTotal, ok ? "ok" : "FAILED");
    pSvc->CleanupService();
    CServiceManager::DelInstance();
    svc_test::SetClock(nullptr);
    return ok ? 0 : 1;
}
