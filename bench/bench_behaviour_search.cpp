// Behaviour searches on a generated site with 64 analysing cameras and
// 1,000,000 stored alarms over 30 days (about one in ten of type 904 or 905
// on those cameras), against the same searches over the first 10,000 stored
// in the same run: start to progress 100 and the first page of 12 with
// pictures (one type, 16 cameras, 7 days), the last page of that search and
// page 1,000 of a 30-day search, the GUI thread's longest event-loop gap
// while pages are fetched on the pool, and the export of about 10,000
// records with pictures (records per second, memory growth).
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_behaviour_search [alarms]

#include "behaviour/behavior_common.h"
#include "behaviour/behaviorexportthread.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "bench_timing.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const N_TIME_T kNow = 1797076800;
const N_TIME_T kDay = 86400;
const auto kType = static_cast<tagAlarmType>(904);

// The analysing cameras: the first 64 channels of the generated site.
QList<qint64> cameras(int count)
{
    QList<qint64> out;
    for (int i = 0; i < count; ++i)
        out << MakeChnId(1 + i % 16, 1 + i / 16);
    return out;
}

CBehaviorStartCond cond(const QList<qint64>& chns, N_TIME_T days)
{
    CBehaviorStartCond c;
    c.lstChnId = chns;
    c.nChnCount = chns.size();
    c.nStartTime = kNow - days * kDay;
    c.nEndTime = kNow;
    return c;
}

// Starts a search and polls it to 100: its handle, 0 on failure.
unsigned startAndWait(const CBehaviorStartCond& c)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    unsigned handle = 0;
    if (svc->BehaviorSearchStart(kType, c, handle) != 0)
        return 0;
    for (;;) {
        unsigned progress = 0;
        if (svc->BehaviorGetSearchPro(kType, handle, progress) != 0)
            return 0;
        if (progress == 100)
            return handle;
        QThread::usleep(200);
    }
}

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Heap bytes in use, in kB (the store's memory-mapped file and page cache,
// which RSS also counts, are not records held).
long heapKb()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Figures
{
    double firstPage = 0;   // start to 100 and page 1 with pictures
    double lastPage = 0;    // the 7-day search's last page
    quint32 lastPageNo = 0;
    double page1000 = 0;    // page 1,000 (or the last) of the 30-day search
    quint32 page1000No = 0;
    double gap = 0;         // the GUI thread's longest event while pages load
    double gapBare = 0;     // the same loop without fetches
    int total7 = 0;
    int total30 = 0;
};

double page(unsigned handle, quint32 no)
{
    std::vector<double> v;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        CBehaviorSearchResult res;
        CServiceManager::GetInstance()->BehaviorGetSearchData(kType, CBehaviorSearchInfo(handle, 12, (no - 1) * 12), res);
        QList<CBehaviorBean> rows;
        Behavior::ParseSearchResult(res, "NVR", kType, rows);
        v.push_back(ms(t));
    }
    return median(v);
}

// The GUI loop's longest event over 1.5 s, while fetch() runs on the pool
// again and again (none when null).
double loopGap(const std::function<void()>& fetch)
{
    std::atomic<bool> stop{false};
    QFuture<void> f;
    if (fetch)
        f = QtConcurrent::run([&] {
            while (!stop.load())
                fetch();
        });
    QTimer tick;
    tick.start(1);
    QObject::connect(&tick, &QTimer::timeout, [] {});
    bench::App()->ResetLongest();
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    const double longest = bench::App()->Longest();
    stop = true;
    f.waitForFinished();
    return longest;
}

Figures measure(const char* szStore)
{
    Figures fig;
    const CBehaviorStartCond week = cond(cameras(16), 7);
    std::vector<double> v;
    unsigned handle = 0;
    for (int i = 0; i < 5; ++i) {
        if (handle)
            CServiceManager::GetInstance()->BehaviorSearchStop(kType, handle);
        QElapsedTimer t;
        t.start();
        handle = startAndWait(week);
        CBehaviorSearchResult res;
        CServiceManager::GetInstance()->BehaviorGetSearchData(kType, CBehaviorSearchInfo(handle, 12, 0), res);
        QList<CBehaviorBean> rows;
        Behavior::ParseSearchResult(res, "NVR", kType, rows);
        v.push_back(ms(t));
        fig.total7 = res.nTotal;
    }
    fig.firstPage = median(v);
    fig.lastPageNo = std::max<quint32>(1, (fig.total7 + 11) / 12);
    fig.lastPage = page(handle, fig.lastPageNo);
    const unsigned month = startAndWait(cond(cameras(64), 30));
    CBehaviorSearchResult res;
    CServiceManager::GetInstance()->BehaviorGetSearchData(kType, CBehaviorSearchInfo(month, 0, 0), res);
    fig.total30 = res.nTotal;
    fig.page1000No = std::min<quint32>(1000, std::max<quint32>(1, (fig.total30 + 11) / 12));
    fig.page1000 = page(month, fig.page1000No);
    CServiceManager::GetInstance()->BehaviorSearchStop(kType, month);
    fig.gapBare = loopGap(nullptr);
    quint32 next = 0;
    fig.gap = loopGap([&] {
        CBehaviorSearchResult r;
        CServiceManager::GetInstance()->BehaviorGetSearchData(kType, CBehaviorSearchInfo(handle, 12, (next++ % fig.lastPageNo) * 12), r);
        QList<CBehaviorBean> rows;
        Behavior::ParseSearchResult(r, "NVR", kType, rows);
    });
    CServiceManager::GetInstance()->BehaviorSearchStop(kType, handle);
    std::printf("  %-10s 16 cameras, 7 days: %6d found; start to 100 + page 1 with pictures %8.2f ms\n", szStore,
                fig.total7, fig.firstPage);
    std::printf("  %-10s last page (%u) of it                                      %8.2f ms\n", szStore,
                fig.lastPageNo, fig.lastPage);
    std::printf("  %-10s 64 cameras, 30 days: %6d found; page %u                    %8.2f ms\n", szStore, fig.total30,
                fig.page1000No, fig.page1000);
    std::printf("  %-10s GUI loop's longest event while pages load on the pool %8.2f ms (idle loop %.2f ms)\n",
                szStore, fig.gap, fig.gapBare);
    return fig;
}

// Exports the 30-day search of as many cameras as give about 10,000
// records: records, seconds, records per second, memory growth (kB).
void exportRun(const char* szStore, const QString& strDir, int want)
{
    int chns = 1;
    int total = 0;
    unsigned handle = 0;
    for (; chns <= 64; ++chns) {
        if (handle)
            CServiceManager::GetInstance()->BehaviorSearchStop(kType, handle);
        handle = startAndWait(cond(cameras(chns), 30));
        CBehaviorSearchResult res;
        CServiceManager::GetInstance()->BehaviorGetSearchData(kType, CBehaviorSearchInfo(handle, 0, 0), res);
        total = res.nTotal;
        if (total >= want)
            break;
    }
    BehaviorExportThread exporter;
    const QString file = strDir + QStringLiteral("/Behavior Records.csv");
    exporter.SetExportFile(file);
    exporter.SetSearchInfo(handle, kType, 1, QStringLiteral("NVR"), {});
    int signals_ = 0, last = -1, result = -1;
    long peak = 0, peakRss = 0;
    const long before = heapKb(), beforeRss = rssKb();
    QEventLoop loop;
    QObject::connect(&exporter, &SuperExportThread::sig_progress, [&](int p) {
        ++signals_;
        last = p;
        peak = std::max(peak, heapKb());
        peakRss = std::max(peakRss, rssKb());
    });
    QObject::connect(&exporter, &SuperExportThread::sig_exprotfinished, [&](QString, QString, QString, int r) {
        result = r;
        loop.quit();
    });
    QElapsedTimer t;
    t.start();
    exporter.start();
    loop.exec();
    const double sec = ms(t) / 1000;
    std::printf("  %-10s export of %d records with pictures (%d cameras): %.1f s, %.0f records/s, %d progress"
                " signals (last %d%%), result %d, heap growth %ld kB (RSS with the mapped store %ld kB)\n",
                szStore, total, std::min(chns, 64), sec, total / std::max(0.001, sec), signals_, last, result,
                std::max(0L, peak - before), std::max(0L, peakRss - beforeRss));
    CServiceManager::GetInstance()->BehaviorSearchStop(kType, handle);
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    const int nAlarms = argc > 1 ? std::max(20000, std::atoi(argv[1])) : 1000000;
    QTemporaryDir oDir;
    QJsonObject site = CSiteGenerator::Generate(8, 16, 7);
    CSiteGenerator::MarkAnalysing(site, 64);
    const QString siteFile = oDir.filePath(QStringLiteral("site.json"));
    QString error;
    if (!CSiteFile::Save(site, siteFile, error)) {
        std::fprintf(stderr, "site not written: %s\n", qPrintable(error));
        return 1;
    }
    svc_test::SetDataPath(oDir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(siteFile);
    svc_test::SetAlarmRate(0);
    svc_test::SetClock([] { return kNow; });
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->StartupService() != 0
        || pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    const N_TIME_T from = kNow - 30 * kDay;
    std::printf("behaviour search benchmark (generated site: 128 cameras, 64 analysing)\n");
    QElapsedTimer t;
    t.start();
    svc_test::StoreAlarms(10000, from, kNow, 7, 0.1);
    std::printf("  stored 10,000 alarms in %.0f ms\n", ms(t));
    const Figures base = measure("10,000");
    QTemporaryDir baseOut;
    exportRun("10,000", baseOut.path(), 10000);

    t.restart();
    svc_test::StoreAlarms(nAlarms - 10000, from, kNow, 11, 0.1);
    std::printf("  stored %d more alarms in %.0f ms\n", nAlarms - 10000, ms(t));
    const Figures large = measure("1,000,000");
    std::printf("  ratios 1,000,000 / 10,000: first page %.1f, last page %.1f, page %u %.1f, GUI gap %.1f\n",
                large.firstPage / std::max(0.01, base.firstPage), large.lastPage / std::max(0.01, base.lastPage),
                large.page1000No, large.page1000 / std::max(0.01, base.page1000), large.gap / std::max(0.01, base.gap));
    std::printf("  targets: first page < 500 ms: %s; page 1,000 < 200 ms: %s; GUI gap < 50 ms: %s\n",
                large.firstPage < 500 ? "met" : "MISSED", large.page1000 < 200 ? "met" : "MISSED",
                large.gap < 50 ? "met" : "MISSED");
    QTemporaryDir out;
    exportRun("1,000,000", out.path(), 10000);
    pSvc->SessionLogout();
    CServiceManager::DelInstance();
    return 0;
}
