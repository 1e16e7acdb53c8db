// People counting on a generated site with one month of per-minute counts
// for 64 channels (64 x 43,200 = 2,764,800 values): for the 64 channels, by
// day over the month (30 units), by hour over the last 60 hours and by
// minute over the last hour: the start, progress 100 and the fetch, the
// table of 64 x units rows built and shown, InitAxis + SetChartData + replot,
// a pointer move over 60 bar pairs and the GUI thread's longest event-loop
// gap during a report; against the same reports for one channel in the
// same run.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_people_counting

#include "counting/customplotex.h"
#include "counting/passenger_model.h"
#include "counting/passenger_report.h"
#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/counting/counting_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "bench_timing.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The instant returned by the clock that main hands to SetClock. It is set before the service
// starts, stays fixed for the whole run, and ends the hour and minute reports.
N_TIME_T g_now = 0;

// Taken from nanoseconds to keep the fraction: 1,500,000 ns gives 1.5, where elapsed() would give
// whole milliseconds.
double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

struct Figures
{
    double start = 0, fetch = 0, table = 0, chart = 0, pointer = 0, gap = 0;
};

// Runs one search and times its stages one after another, reusing one timer that is restarted
// before each stage. type is 2 for days, 1 for hours and 0 for minutes, and units is the number of
// such steps between from and to, so the two must agree.
Figures report(const std::list<qint64>& chns, int type, N_TIME_T from, N_TIME_T to, int units)
{
    Figures f;
    CServiceManager* svc = CServiceManager::GetInstance();
    CTrafficStatisticsCond cond;
    cond.lstChnId = chns;
    cond.nStatMode = 2;
    cond.nReportType = type;
    cond.nStartTime = from;
    cond.nEndTime = to;
    qint64 id = 0;
    // Events left by an earlier report are handled before the gap is reset, so that their time
    // does not count in this one.
    bench::Drain();
    bench::App()->ResetLongest();
    QElapsedTimer t;
    t.start();
    if (svc->AvSearchPassengerFlow(cond, id) != 0)
        return f;
    f.start = ms(t);
    t.restart();
    std::list<CTrafficStatisticsData> records;
    // Polled from the event loop as the page does (here every 5 ms).
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    // A failed progress query ends the wait just as 100 does, otherwise the loop would run on
    // without end. The records are fetched before the search is stopped, while its id is still in
    // use. The first look comes about 5 ms after the start, so even an instant search shows a
    // fetch of roughly that length.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        unsigned progress = 0;
        if (svc->AvGetTreafficSearchPro(id, progress) != 0 || progress == 100) {
            svc->AvGetTrafficData(id, records);
            svc->AvStopTrafficSearch(id);
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    f.fetch = ms(t);
    // Read before the table and chart are built, so time they block the thread is not part of this
    // gap.
    f.gap = bench::App()->Longest();

    // Summing and creating the view fall between two timings and count in neither.
    CTrafficStatisticsData sum;
    PassengerReport::SumRecords(sum, units, records);
    QList<CPassengerInfo> rows;
    TableViewEx view;
    // The model gets the address of rows, which is still empty here. The list must outlive the
    // model, and Refresh has to follow once it is filled.
    CPassengerModelEx model(&view, &rows);
    view.setModel(&model);
    view.resize(1000, 400);
    view.show();
    t.restart();
    rows = PassengerReport::RowsByChannel(type, units, records, from,
                                          [](qint64 chn) { return "Camera " + std::to_string(chn); });
    model.Refresh();
    // Painting is left to the event loop, so without this the figure would miss showing the rows.
    bench::Drain();
    f.table = ms(t);

    CustomPlotEx chart;
    chart.resize(1200, 400);
    chart.show();
    // The first showing of the chart is finished before the timer restarts, unlike that of the
    // table, whose pending events are timed.
    bench::Drain();
    t.restart();
    chart.SetShowEnter(true);
    chart.SetShowLeft(true);
    // The chart gets the sum over the channels, so its number of bars follows the units and not
    // the channels: 64 channels by day still give 30 steps.
    chart.SetTrafficData(sum);
    chart.SetReportType(type);
    chart.SetTimeRange(from, to);
    chart.InitAxis(sum.nCount, CustomPlotEx::GetMaxCount(sum.nEnterNum, sum.nLeftNum, int(sum.nCount)));
    chart.SetCurveMode(false);
    chart.SetChartData(true, true, false, sum);
    f.chart = ms(t);
    t.restart();
    // The middle of the 1200 x 400 chart.
    chart.PointerAt(600, 200);
    f.pointer = ms(t);
    return f;
}

void print(const char* what, const Figures& f)
{
    std::printf("    %-28s start %6.2f ms  progress+fetch %7.1f ms  table %6.1f ms  chart %6.1f ms  pointer %5.1f ms"
                "  GUI gap %5.1f ms\n",
                what, f.start, f.fetch, f.table, f.chart, f.pointer, f.gap);
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    QTemporaryDir oDir;
    QJsonObject site = CSiteGenerator::Generate(8, 16, 7);
    const QString siteFile = oDir.filePath(QStringLiteral("site.json"));
    QString error;
    if (!CSiteFile::Save(site, siteFile, error)) {
        std::fprintf(stderr, "site not written: %s\n", qPrintable(error));
        return 1;
    }
    // Clock, data path and site file are all set before StartupService, so the service finds them
    // when it starts.
    g_now = QDateTime(QDate(2026, 3, 31), QTime(12, 0)).toSecsSinceEpoch();
    svc_test::SetDataPath(oDir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(siteFile);
    svc_test::SetAlarmRate(0);
    svc_test::SetClock([] { return g_now; });
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->StartupService() != 0
        || pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "service start or login failed\n");
        return 1;
    }
    // Pairs run from (1, 1) to (16, 4) without a repeat; i = 17, for example, gives MakeChnId(2,
    // 2).
    std::list<qint64> all;
    for (int i = 0; i < 64; ++i)
        all.push_back(MakeChnId(1 + i % 16, 1 + i / 16));
    // Noon to noon over 30 days of 1,440 minutes gives the 43,200 minutes, where no clock change
    // falls in between.
    const N_TIME_T monthStart = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toSecsSinceEpoch();
    QElapsedTimer t;
    t.start();
    if (svc_test::StoreCounts(all, monthStart, g_now) != 0) {
        std::fprintf(stderr, "counts not stored\n");
        return 1;
    }
    std::printf("people counting benchmark (64 channels x 43,200 minutes = 2,764,800 values)\n");
    std::printf("  stored the month in %.0f ms\n", ms(t));
    // The days run from midnight while the counts begin at noon, so the first day holds only half
    // a day of data.
    const N_TIME_T dayStart = QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T dayEnd = QDateTime(QDate(2026, 3, 31), QTime(0, 0)).toSecsSinceEpoch();
    const N_TIME_T hourEnd = g_now;
    const N_TIME_T hourStart = hourEnd - 60 * 3600;
    const N_TIME_T minuteStart = g_now - 3600;
    // units must match the span at the given type: 60 hours are 216,000 s, which at 3,600 s a unit
    // makes 60.
    struct Case
    {
        const char* name;
        int type;
        N_TIME_T from, to;
        int units;
    } cases[] = {{"by day, 30 days", 2, dayStart, dayEnd, 30},
                 {"by hour, 60 hours", 1, hourStart, hourEnd, 60},
                 {"by minute, 60 minutes", 0, minuteStart, g_now, 60}};
    bool met = true;
    for (const Case& c : cases) {
        std::printf("  %s\n", c.name);
        // The single channel goes first, so one-time costs of first use land in the baseline.
        const Figures one = report({all.front()}, c.type, c.from, c.to, c.units);
        const Figures many = report(all, c.type, c.from, c.to, c.units);
        print("1 channel (baseline)", one);
        print("64 channels", many);
        // The floor of 0.01 ms keeps a baseline near zero from blowing up the ratio: 0.5 ms
        // against 0.004 ms prints 50, not 125.
        std::printf("    ratios 64 / 1: start %.1f, fetch %.1f, table %.1f, chart %.1f, gap %.1f\n",
                    many.start / std::max(0.01, one.start), many.fetch / std::max(0.01, one.fetch),
                    many.table / std::max(0.01, one.table), many.chart / std::max(0.01, one.chart),
                    many.gap / std::max(0.01, one.gap));
        // Only the 64-channel figures are judged, and one miss in any case holds to the end.
        met = met && many.start < 20 && many.fetch < 1000 && many.table < 100 && many.chart < 50
              && many.pointer < 16 && many.gap < 50;
    }
    std::printf("  targets (start < 20 ms, fetch < 1 s, table < 100 ms, chart < 50 ms, pointer < 16 ms,"
                " GUI gap < 50 ms): %s\n",
                met ? "met" : "MISSED");
    // A missed target is only printed; the exit code is 1 for a failed setup alone.
    pSvc->SessionLogout();
    return 0;
}
