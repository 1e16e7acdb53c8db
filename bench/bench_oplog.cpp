// The operation log with 1,000,000 records: a filtered query and its first
// page as the demo administrator sees them (level 1: the own and the
// operators' records), against the unfiltered query of a super
// administrator's view; then the CSV export of 100,000 records on its worker
// thread with the rate, against fetching the same pages without writing.
// Last a correctness check of what was exported.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_oplog [records]

#include "bench_demo_site.h"

#include "oplog/log_export_thread.h"
#include "oplog/log_form.h"
#include "svc/oplog/oplog.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Query plus first page of 20; milliseconds, -1 on failure.
double firstPageMs(const QString& condition, unsigned& count)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QElapsedTimer t;
    t.start();
    if (pSvc->LogQueryElement(condition.toUtf8().constData(), &count) != 0)
        return -1;
    std::list<CLogBean> page;
    if (pSvc->LogGetElement(0, 20, page) != 0 || (count > 0 && page.empty()))
        return -1;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int nRecords = argc > 1 ? std::max(1000, atoi(argv[1])) : 1000000;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (!dir.isValid() || !bench::StartService(dir.path()))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    // Records over 100 days, a tenth each of ten users (two operators), codes
    // of every kind.
    const char* users[] = {"admin", "operator", "root", "guard1", "guard2", "night", "day", "op7", "op8", "op9"};
    const N_TIME_T t0 = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    QElapsedTimer fill;
    fill.start();
    std::list<CLogBean> batch;
    for (int i = 0; i < nRecords; ++i) {
        CLogBean r;
        r.nLogCode = (i * 7) % 122;
        OpLog::Classify(r.nLogCode, r.nLogType, r.nLogModule);
        r.strUserName = users[i % 10];
        r.nResult = i % 13 == 0 ? 5070 : 0;
        r.strParam1 = "Camera " + std::to_string(i % 500);
        r.strLogTime = QDateTime::fromSecsSinceEpoch(t0 + N_TIME_T(i) * 8640000 / nRecords, Qt::UTC)
                           .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                           .toStdString();
        batch.push_back(r);
        if (batch.size() == 50000 || i + 1 == nRecords) {
            if (svc_test::AddOperationLogs(batch, QStringLiteral("NVR %1").arg(i % 7)) != 0) {
                std::fprintf(stderr, "cannot store the records\n");
                return 1;
            }
            batch.clear();
        }
    }
    std::printf("stored %d records in %.1f s\n", nRecords, fill.nsecsElapsed() / 1e9);

    CUserBean me;
    pSvc->SessionQueryUserInfo(me);
    std::list<CUserBean> lstUsers;
    pSvc->UserQueryNames(lstUsers);
    const QString filtered = LogForm::UserRestriction(
        me, lstUsers,
        QStringLiteral("fl_log_type= 1 AND fl_log_user LIKE '%oper%' ESCAPE '\\'AND fl_log_time BETWEEN "
                       "'2025-02-01 00:00:00' AND '2025-03-01 00:00:00' "));
    std::vector<double> base, filt;
    unsigned baseCount = 0, filtCount = 0;
    for (int run = 0; run < 7; ++run) {
        base.push_back(firstPageMs(QString(), baseCount));
        filt.push_back(firstPageMs(filtered, filtCount));
    }
    std::printf("first page, level-1 view of all records (baseline): %8.1f ms median (%u found)\n", medianOf(base),
                baseCount);
    std::printf("first page, filtered query:                         %8.1f ms median (%u found)  target < 200 ms\n",
                medianOf(filt), filtCount);

    // 100,000 records: the operator's in a time span.
    const QString span = LogForm::UserRestriction(
        me, lstUsers, QStringLiteral("fl_log_user = 'operator' "));
    unsigned exportCount = 0;
    if (firstPageMs(span, exportCount) < 0)
        return 1;
    QElapsedTimer fetch;
    fetch.start();
    unsigned fetched = 0;
    for (unsigned start = 0; start < exportCount; start += LogExportThread::kPageSize) {
        std::list<CLogBean> page;
        pSvc->LogGetElement(static_cast<int>(start), LogExportThread::kPageSize, page);
        fetched += static_cast<unsigned>(page.size());
    }
    const double fetchMs = fetch.nsecsElapsed() / 1e6;
    LogExportThread exporter;
    int progressSignals = 0;
    QObject::connect(&exporter, &SuperExportThread::sig_progress, [&](int) { ++progressSignals; });
    const QString file = dir.filePath(QStringLiteral("log.csv"));
    exporter.SetExportFile(file);
    exporter.SetTotal(exportCount);
    QElapsedTimer run;
    run.start();
    exporter.start();
    while (!exporter.wait(5))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double exportMs = run.nsecsElapsed() / 1e6;
    std::printf("fetch of %u records in pages of %u (baseline):    %8.1f ms\n", fetched, LogExportThread::kPageSize,
                fetchMs);
    std::printf("export of %u records to CSV on the worker:         %8.1f ms, %.0f records/s, %d progress reports\n",
                exporter.Written(), exportMs, exporter.Written() / (exportMs / 1000.0), progressSignals);

    // Check: one line per record plus the header.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    qint64 lines = 0;
    while (!f.atEnd()) {
        f.readLine();
        ++lines;
    }
    const bool ok = exporter.Written() == exportCount && lines == qint64(exportCount) + 1 && fetched == exportCount;
    std::printf("check: %lld lines for %u records: %s\n", lines, exportCount, ok ? "ok" : "WRONG");
    pSvc->SessionLogout();
    pSvc->CleanupService();
    return ok ? 0 : 1;
}
