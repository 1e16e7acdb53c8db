// The people counting charts and report logic: the tick bridge, the
// real-time window, range checks, quick ranges, sums, chart ranges and
// labels, bars, table rows, export titles and the CSV file.

#include "counting/customplotex.h"
#include "counting/customplotreal.h"
#include "counting/passenger_real.h"
#include "counting/passenger_report.h"
#include "counting/qcp_bridge.h"
#include "counting/qcp_include.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// Local time in the zone that initTestCase() sets. Without a time it is midnight, the border of
// days and months in the tables below.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// The remaining count is an unsigned difference, so callers keep l no larger than e; otherwise it
// would wrap to a huge number.
CPassengerRealData sample(quint32 e, quint32 l, const char* time = "")
{
    CPassengerRealData s;
    s.nEnterCount = e;
    s.nLeftCount = l;
    s.nRemainCount = e - l;
    s.strTime = time;
    return s;
}

// Fills all 60 units even when count is smaller. The units past count therefore hold plausible
// numbers, and code that reads too far gives a wrong sum instead of a lucky zero. In unit i the
// entered count is base + i and the left count is i.
CTrafficStatisticsData record(qint64 id, quint32 count, quint32 base, int result = 1)
{
    CTrafficStatisticsData r;
    r.lChnId = id;
    r.nCount = count;
    r.nResult = result;
    for (quint32 i = 0; i < 60; ++i) {
        r.nEnterNum[i] = base + i;
        r.nLeftNum[i] = i;
    }
    return r;
}

} // namespace

// Most checks call static functions with fixed times and numbers, so no service or database is
// needed; the rest build a real chart and read back its axes, ticks and bars. The records and
// samples come from the helpers above, whose regular numbers let each expected value be worked out
// by hand.
class TestCountingCharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A zone with summer time gives days of 23 hours (31 March 2024) and 25 hours (29 October
        // 2023), which several tests rely on. tzset() makes the C library read the new value, and
        // both must happen before the first local time is built.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // The steps leave room for about seven or eight intervals: 10 / 1.5 is 6.7, 60 / 8 is 7.5, and
    // 12 / 1.5 and 120 / 15 are both 8. Steps such as 1.5 and 8 are wanted, not only the usual 1,
    // 2 and 5.
    void autoTickStep_data()
    {
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("step");
        QTest::newRow("0..10") << 10.0 << 1.5;
        QTest::newRow("0..12") << 12.0 << 1.5;
        QTest::newRow("0..60") << 60.0 << 8.0;
        QTest::newRow("0..120") << 120.0 << 15.0;
    }
    void autoTickStep()
    {
        QFETCH(double, range);
        QFETCH(double, step);
        QCOMPARE(QcpBridge::AutoTickStep(range), step);
    }

    // Positions and labels are paired by index, so position 1 must show "a" and not the empty
    // first text.
    void labelsByPosition()
    {
        QCustomPlot plot;
        QcpBridge::SetTickLabels(plot.xAxis, {0, 1, 2}, {QString(), QStringLiteral("a"), QStringLiteral("b")});
        // The cast gives null if the axis has some other kind of ticker, which the next check
        // reports before the pointer is used.
        auto text = plot.xAxis->ticker().dynamicCast<QCPAxisTickerText>();
        QVERIFY(text);
        QCOMPARE(text->ticks().value(1), QStringLiteral("a"));
        QCOMPARE(text->ticks().value(2), QStringLiteral("b"));
        // With the automatic step off, the given 3 is used as it is.
        QcpBridge::SetAutoTickStep(plot.xAxis, false, 3);
        QCOMPARE(QcpBridge::TickStep(plot.xAxis), 3.0);
        // The range is set before the automatic step is asked for, as the step follows from it: 60
        // gives 8.
        plot.yAxis->setRange(0, 60);
        QcpBridge::SetAutoTickStep(plot.yAxis, true);
        QCOMPARE(QcpBridge::TickStep(plot.yAxis), 8.0);
    }

    // The rows fit a fifth of headroom with the fraction dropped and a minimum of 10. So 101 gives
    // 121.2 and then 121, 9 gives 10.8 and then 10, and 8 gives 9.6, which is raised to 10.
    void realTopValue_data()
    {
        QTest::addColumn<uint>("largest");
        QTest::addColumn<uint>("top");
        QTest::newRow("0") << 0u << 10u;
        QTest::newRow("8") << 8u << 10u;
        QTest::newRow("9") << 9u << 10u;
        QTest::newRow("100") << 100u << 120u;
        QTest::newRow("101") << 101u << 121u;
    }
    void realTopValue()
    {
        QFETCH(uint, largest);
        QFETCH(uint, top);
        // The larger of entered and left counts.
        QCOMPARE(CustomPlotReal::TopValue({sample(largest / 2, 0), sample(largest, largest / 3)}), top);
        // The same result from a single sample shows that the smaller one above added nothing, so
        // the top comes from the largest value and not from a sum.
        QCOMPARE(CustomPlotReal::TopValue({sample(largest, 0)}), top);
    }

    // The label for the last sample stays empty until the window is full: 3 samples give "t0" and
    // nothing, 7 give "t0" and "t6". The eighth pushes out the oldest, so the labels become "t1"
    // and "t7".
    void sevenSampleWindow_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("0") << 0 << 0 << QString() << QString();
        QTest::newRow("3") << 3 << 3 << "t0" << QString();
        QTest::newRow("7") << 7 << 7 << "t0" << "t6";
        QTest::newRow("8") << 8 << 7 << "t1" << "t7";
    }
    void sevenSampleWindow()
    {
        QFETCH(int, added);
        QFETCH(int, kept);
        QFETCH(QString, first);
        QFETCH(QString, last);
        CustomPlotReal chart;
        // Connected before the axes are set up, so the single label signal expected from setup and
        // drawing together is caught.
        QSignalSpy spy(&chart, &CustomPlotReal::update_axislabel);
        for (int i = 0; i < added; ++i)
            chart.AddSample(sample(10 + i, i, qPrintable(QStringLiteral("t%1").arg(i))));
        chart.SetupAxes();
        chart.DrawSeries();
        QCOMPARE(chart.Samples().size(), kept);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), first);
        QCOMPARE(spy.at(0).at(1).toString(), last);
        QCOMPARE(chart.Plot()->graph(0)->data()->size(), kept);
        if (kept > 0) {
            // Keys are places in the window, not sample numbers. After 8 samples, "t1" stands at
            // key 0 and "t7" at key 6.
            QCOMPARE(chart.Plot()->graph(0)->data()->at(0)->key, 0.0);
            QCOMPARE(chart.Plot()->graph(0)->data()->at(kept - 1)->key, double(kept - 1));
        }
    }

    // The codes in the rc column: 0 is a valid range, 1 is more than 60 units, 2 is less than one
    // unit or an end before the beginning, and 3 is a type the check does not take. Only rows with
    // 0 have a start and a stop; the others leave them invalid.
    void checkRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("units");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("stop");
        const QDateTime none;
        // Exactly 60 units are allowed, as many as the arrays of a record hold; one minute more
        // gives code 1.
        QTest::newRow("minutes 60") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 11) << 0 << 60 << at(2024, 3, 7, 10)
                                    << at(2024, 3, 7, 11);
        QTest::newRow("minutes 61") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 11, 1) << 1 << 0 << none << none;
        // Half a minute holds no full unit, so it counts as empty although the end is later.
        QTest::newRow("same minute") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 10).addSecs(30) << 2 << 0 << none
                                     << none;
        QTest::newRow("negative") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 8) << 2 << 0 << none << none;
        // By day only the dates count, so an end at 9:00 before a beginning at 15:00 is still one
        // valid day. The end day is included, which puts the stop at the next midnight.
        QTest::newRow("same day") << 2 << at(2024, 3, 7, 15) << at(2024, 3, 7, 9) << 0 << 1 << at(2024, 3, 7)
                                  << at(2024, 3, 8);
        // This day has only 23 hours. Dividing its seconds by 86400 would give 0 days, so days
        // must be counted by the calendar.
        QTest::newRow("23-hour day") << 2 << at(2024, 3, 31) << at(2024, 3, 31) << 0 << 1 << at(2024, 3, 31)
                                     << at(2024, 4, 1);
        // Both end months are included: November, December, January and February make 4, and the
        // stop is 1 March. The days of the month, 20 and 3, play no part.
        QTest::newRow("Nov to Feb") << 3 << at(2023, 11, 20) << at(2024, 2, 3) << 0 << 4 << at(2023, 11, 1)
                                    << at(2024, 3, 1);
        QTest::newRow("60 months") << 3 << at(2019, 1, 1) << at(2023, 12, 1) << 0 << 60 << at(2019, 1, 1)
                                   << at(2024, 1, 1);
        QTest::newRow("61 months") << 3 << at(2019, 1, 1) << at(2024, 1, 1) << 1 << 0 << none << none;
        QTest::newRow("other type") << 5 << at(2019, 1, 1) << at(2024, 1, 1) << 3 << 0 << none << none;
    }
    void checkRange()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, rc);
        QFETCH(int, units);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, stop);
        // Start values that no row expects, so the checks can tell a written result from an
        // untouched one.
        N_TIME_T s = -1, e = -1;
        int n = -7;
        QCOMPARE(PassengerReport::CheckRange(type, begin, end, s, e, n), rc);
        // The number of units is written on failure too: it must change from -7 to 0.
        QCOMPARE(n, units);
        if (rc == 0) {
            QCOMPARE(s, start.toSecsSinceEpoch());
            QCOMPARE(e, stop.toSecsSinceEpoch());
        } else {
            // On failure the times must keep the caller's values.
            QCOMPARE(s, N_TIME_T(-1));
            QCOMPARE(e, N_TIME_T(-1));
        }
    }

    void quickRanges_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("units");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("today") << 0 << at(2024, 3, 7, 15) << 1 << 24 << at(2024, 3, 7) << at(2024, 3, 8);
        // Units are counted in real hours, so the day on which the clocks go forward has 23 and
        // not 24.
        QTest::newRow("today of 23 hours") << 0 << at(2024, 3, 31, 15) << 1 << 23 << at(2024, 3, 31) << at(2024, 4, 1);
        // Today is the last of the seven days: 1 to 7 March, with the end at the midnight after
        // it.
        QTest::newRow("last 7") << 1 << at(2024, 3, 7, 15) << 2 << 7 << at(2024, 3, 1) << at(2024, 3, 8);
        // From 12 March to 10 April are 30 days, 20 in March and 10 in April. Going back 29 times
        // 86400 seconds from midnight on 10 April would reach 23:00 on 11 March, an hour too
        // early, because the clocks changed in between.
        QTest::newRow("last 30 over a change") << 2 << at(2024, 4, 10, 1) << 2 << 30 << at(2024, 3, 12)
                                               << at(2024, 4, 11);
    }
    void quickRanges()
    {
        QFETCH(int, button);
        QFETCH(QDateTime, now);
        QFETCH(int, type);
        QFETCH(int, units);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        N_TIME_T s = 0, e = 0;
        int t = -1, n = -1;
        PassengerReport::QuickRange(button, now.toSecsSinceEpoch(), s, e, t, n);
        QCOMPARE(t, type);
        QCOMPARE(n, units);
        QCOMPARE(s, start.toSecsSinceEpoch());
        QCOMPARE(e, end.toSecsSinceEpoch());
    }

    // The day runs from one local midnight to the next, whatever its length. On 29 October 2023,
    // midnight plus 86400 seconds is only 23:00, so the 23:30 of the last row would fall outside
    // its own day.
    void realDayRoll_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("plain day") << at(2024, 3, 7, 23, 59) << at(2024, 3, 7) << at(2024, 3, 8);
        QTest::newRow("23 hours") << at(2024, 3, 31, 22) << at(2024, 3, 31) << at(2024, 4, 1);
        QTest::newRow("25 hours") << at(2023, 10, 29, 23, 30) << at(2023, 10, 29) << at(2023, 10, 30);
    }
    void realDayRoll()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        N_TIME_T s = 0, e = 0;
        PassengerReal::DayOf(now.toSecsSinceEpoch(), s, e);
        QCOMPARE(s, start.toSecsSinceEpoch());
        QCOMPARE(e, end.toSecsSinceEpoch());
    }

    // More people can be counted leaving than entering. The left count is then lowered to the
    // entered count, so that the remaining number, an unsigned value, becomes 0 instead of
    // wrapping.
    void realSampleClampsLeft()
    {
        std::list<CTrafficStatisticsData> recs{record(1, 24, 0), record(2, 1, 0)};
        recs.front().nEnterNum[0] = 0;
        for (int i = 0; i < 60; ++i)
            recs.front().nEnterNum[i] = 0;
        // Entered 0, left 0+1+...+23 on channel 1: left shown as entered.
        const CPassengerRealData s = PassengerReal::MakeSample(recs, "now");
        QCOMPARE(s.nEnterCount, 0u);
        QCOMPARE(s.nLeftCount, 0u);
        QCOMPARE(s.nRemainCount, 0u);
        // The normal case, where nothing is lowered. Each channel has 24 units with a base of 10,
        // so it enters 24 * 10 + 276 = 516 and leaves 276, where 276 is 0 + 1 + ... + 23. Two
        // channels leave 480 remaining.
        std::list<CTrafficStatisticsData> two{record(1, 24, 10), record(2, 24, 10)};
        const CPassengerRealData t = PassengerReal::MakeSample(two, "now");
        QCOMPARE(t.nEnterCount, 2u * (24 * 10 + 276));
        QCOMPARE(t.nLeftCount, 2u * 276);
        QCOMPARE(t.nRemainCount, 2u * 240);
    }

    void sumRecords()
    {
        // The same object is used for all the sums on purpose: each call has to clear what the one
        // before it left behind.
        CTrafficStatisticsData sum;
        // A long report first, then a shorter one: nothing stale stays.
        PassengerReport::SumRecords(sum, 60, {record(1, 60, 100)});
        QCOMPARE(sum.nCount, 60u);
        // The last unit of the long report: 100 + 59.
        QCOMPARE(sum.nEnterNum[59], 159u);
        // Three records of different length, for a report of 10 units. The second ends after 4
        // units, although its array goes on, and the third claims 70, more than an array holds.
        // Neither may add anything beyond its own count or the report's.
        PassengerReport::SumRecords(sum, 10, {record(1, 10, 1), record(2, 4, 1), record(3, 70, 1)});
        // The count follows the requested units, not the longest record.
        QCOMPARE(sum.nCount, 10u);
        // Unit 0 holds 1 in each record, giving 3; unit 3 holds 4 in each, giving 12.
        QCOMPARE(sum.nEnterNum[0], 3u);
        QCOMPARE(sum.nEnterNum[3], 3u * 4);
        QCOMPARE(sum.nEnterNum[4], 2u * 5); // the short record ends at 4 units
        // These units held values from the 60-unit report and must be zero again.
        QCOMPARE(sum.nEnterNum[10], 0u);
        QCOMPARE(sum.nEnterNum[59], 0u);
        // Then a longer one again: the units beyond the short report are fresh.
        PassengerReport::SumRecords(sum, 30, {record(1, 30, 0)});
        QCOMPARE(sum.nEnterNum[20], 20u);
        QCOMPARE(sum.nLeftNum[29], 29u);
        // A request for 99 units is cut to the 60 that the arrays can hold.
        PassengerReport::SumRecords(sum, 99, {record(1, 99, 0)});
        QCOMPARE(sum.nCount, 60u);
    }

    // The upper end is the number of units plus 0.6, but the view is never narrower than 7 units
    // nor wider than 30: 3 units give 7.6 and 45 give 30.6. Above 20 units the labels are turned
    // by 60 degrees.
    void chartRanges_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("rotation");
        QTest::newRow("3") << 3 << 7.6 << 0.0;
        QTest::newRow("20") << 20 << 20.6 << 0.0;
        QTest::newRow("21") << 21 << 21.6 << 60.0;
        QTest::newRow("45") << 45 << 30.6 << 60.0;
    }
    void chartRanges()
    {
        QFETCH(int, units);
        QFETCH(double, upper);
        QFETCH(double, rotation);
        CustomPlotEx chart;
        chart.resize(900, 400);
        CTrafficStatisticsData data = record(1, units, 0);
        // Report type and start time are set before the axis, because the tick labels are made
        // from them.
        chart.SetReportType(1);
        chart.SetTimeRange(at(2024, 3, 7, 8).toSecsSinceEpoch(), 0);
        chart.SetTrafficData(data);
        chart.InitAxis(units, 50);
        chart.SetChartData(true, true, true, data);
        // Units are counted from 1, so a lower end of 0.5 leaves half a unit of space before the
        // first bar.
        QCOMPARE(chart.Plot()->xAxis->range().lower, 0.5);
        QCOMPARE(chart.Plot()->xAxis->range().upper, upper);
        // The largest value, 50, gets a fifth of headroom, which makes 60; the automatic step for
        // that range is then 8.
        QCOMPARE(chart.Plot()->yAxis->range().upper, 60.0);
        QCOMPARE(chart.Plot()->xAxis->tickLabelRotation(), rotation);
        auto text = chart.Plot()->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
        QVERIFY(text);
        QCOMPARE(text->ticks().value(0), QString());
        // The report starts at 8:00 and an hour is named by its end, so the first unit is "09".
        QCOMPARE(text->ticks().value(1), QStringLiteral("09"));
        // One tick more than there are units, because position 0 has an entry with an empty label.
        QCOMPARE(text->ticks().size(), units + 1);
        QCOMPARE(QcpBridge::TickStep(chart.Plot()->yAxis), 8.0);
        if (units == 45) {
            // Scrolling to 15 shows the last 30 of the 45 units: from 15 - 0.5 to 15 + 30.6.
            // Labels exist only for the visible part, 14 to 45, so the ticker is fetched again
            // before it is checked.
            chart.OnXAxisChanged(15);
            QCOMPARE(chart.Plot()->xAxis->range().lower, 14.5);
            QCOMPARE(chart.Plot()->xAxis->range().upper, 45.6);
            text = chart.Plot()->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
            QCOMPARE(text->ticks().firstKey(), 14.0);
            QCOMPARE(text->ticks().lastKey(), 45.0);
            // Scrolling back to 0 must give the first view again, beginning at 0.5 and not at
            // -0.5.
            chart.OnXAxisChanged(0);
            QCOMPARE(chart.Plot()->xAxis->range().lower, 0.5);
            QCOMPARE(chart.Plot()->xAxis->range().upper, 30.6);
        }
    }

    // A count of zero still gets a bar 5 pixels high, so that it can be seen and pointed at. The
    // window has to be shown and drawn first, because turning pixels into axis values needs the
    // real size of the plot.
    void barsAreAtLeastFivePixels()
    {
        CustomPlotEx chart;
        chart.resize(900, 400);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        CTrafficStatisticsData data = record(1, 3, 0);
        data.nEnterNum[0] = 0;
        chart.SetTrafficData(data);
        chart.InitAxis(3, 100);
        // Drawn once before the bars are set, so the axis already has its final pixel size when
        // the smallest height is worked out.
        chart.Plot()->replot();
        chart.SetChartData(true, false, false, data);
        const double v = chart.EnterBars()->data()->at(0)->value;
        QCPAxis* y = chart.Plot()->yAxis;
        // Pixel rows count downwards, so the zero line has the larger value and the difference is
        // positive.
        QVERIFY(qAbs(y->coordToPixel(0) - y->coordToPixel(v) - 5) < 0.01);
        // A single series is 0.5 wide. Two series are 0.3 wide each and move 0.2 to either side of
        // the unit: around unit 1 they cover 0.65 to 0.95 and 1.05 to 1.35, which keeps them
        // apart.
        QCOMPARE(chart.EnterBars()->width(), 0.5);
        chart.SetChartData(true, true, false, data);
        QCOMPARE(chart.EnterBars()->width(), 0.3);
        QCOMPARE(chart.EnterBars()->data()->at(0)->key, 0.8);
        QCOMPARE(chart.LeftBars()->data()->at(0)->key, 1.2);
    }

    // Unit 3 is split at its centre: up to and including 3.0 the hit belongs to the entered bar,
    // and anything to the right of it does not.
    void barHalfHit_data()
    {
        QTest::addColumn<double>("c");
        QTest::addColumn<bool>("enter");
        QTest::newRow("left edge") << 2.51 << true;
        QTest::newRow("centre") << 3.0 << true;
        QTest::newRow("right half") << 3.01 << false;
        QTest::newRow("right edge") << 3.49 << false;
    }
    void barHalfHit()
    {
        QFETCH(double, c);
        QFETCH(bool, enter);
        QCOMPARE(CustomPlotEx::HitsEnterBar(3, c), enter);
    }

    // Months and days name the unit itself, so index 1 is the start date and index 3 from November
    // is January. Minutes and hours name the end of the unit, so index 1 after 10:00 is 10:01. The
    // short form drops the year, and an unknown type gives an empty text.
    void positionTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shortForm");
        QTest::addColumn<QString>("text");
        QTest::newRow("month roll-over") << 3 << at(2023, 11, 1) << 3 << false << "2024/01";
        QTest::newRow("day 1") << 2 << at(2024, 3, 1) << 1 << false << "2024/03/01";
        QTest::newRow("day short") << 2 << at(2024, 3, 1) << 7 << true << "03/07";
        QTest::newRow("minute 1") << 0 << at(2024, 3, 7, 10) << 1 << false << "2024/03/07 10:01";
        QTest::newRow("hour 1") << 1 << at(2024, 3, 7, 8) << 1 << false << "2024/03/07 09";
        QTest::newRow("other") << 7 << at(2024, 3, 7, 8) << 1 << false << QString();
    }
    void positionTexts()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, start);
        QFETCH(int, index);
        QFETCH(bool, shortForm);
        QFETCH(QString, text);
        QCOMPARE(CustomPlotEx::XAxisText(type, index, start.toSecsSinceEpoch(), shortForm), text);
    }

    void tableRowsInBothOrders()
    {
        // Three channels with the results 1, 0 and 2; only 1 is shown as succeeded. The bases 0,
        // 100 and 200 reveal from a number alone which channel a row came from.
        std::list<CTrafficStatisticsData> recs{record(11, 24, 0), record(12, 24, 100, 0), record(13, 24, 200, 2)};
        const N_TIME_T start = at(2024, 3, 7, 8).toSecsSinceEpoch();
        // Ordered by channel, the rows 0 to 23 belong to channel 11, 24 to 47 to channel 12 and 48
        // to 71 to channel 13. Row 50 is therefore the third hour of channel 13, with 200 + 2
        // entered.
        const QList<CPassengerInfo> byChn = PassengerReport::RowsByChannel(
            1, 24, recs, start, [](qint64 id) { return id == 12 ? std::string("12") : "Cam " + std::to_string(id); });
        QCOMPARE(byChn.size(), 72);
        QCOMPARE(QString::fromStdString(byChn.at(0).strStatTime), QStringLiteral("2024/03/07 09"));
        QCOMPARE(QString::fromStdString(byChn.at(23).strChnName), QStringLiteral("Cam 11"));
        QCOMPARE(QString::fromStdString(byChn.at(24).strChnName), QStringLiteral("12"));
        QCOMPARE(QString::fromStdString(byChn.at(24).strResult), QStringLiteral("Failed"));
        QCOMPARE(QString::fromStdString(byChn.at(0).strResult), QStringLiteral("Succeeded"));
        QCOMPARE(QString::fromStdString(byChn.at(50).strEnterNum), QStringLiteral("202"));
        // Ordered by time, the three channels follow each other within each hour. Row 2 is channel
        // 13 in the first hour, row 3 is channel 11 in the second, and row 5 is channel 13 again,
        // whose result 2 counts as failed. No function for names is passed, so the default one has
        // to give "Cam 13".
        const QList<CPassengerInfo> byTime = PassengerReport::RowsByTime(1, 24, recs, start);
        QCOMPARE(byTime.size(), 72);
        QCOMPARE(QString::fromStdString(byTime.at(2).strChnName), QStringLiteral("Cam 13"));
        QCOMPARE(QString::fromStdString(byTime.at(2).strStatTime), QStringLiteral("2024/03/07 09"));
        QCOMPARE(QString::fromStdString(byTime.at(3).strStatTime), QStringLiteral("2024/03/07 10"));
        QCOMPARE(QString::fromStdString(byTime.at(5).strResult), QStringLiteral("Failed"));
    }

    // The end of a range is the first moment after it. Titles by day and by month name the last
    // unit covered, so an end of 8 March reads as 03-07 and one of 1 March as 2024-02; titles by
    // minute give the end as it is. Times use a dash instead of a colon, which some file systems
    // do not allow in names.
    void exportTitles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("title");
        QTest::newRow("by day") << 2 << at(2024, 3, 1) << at(2024, 3, 8) << "By Day_2024-03-01_2024-03-07";
        QTest::newRow("by minute") << 0 << at(2024, 3, 7, 10) << at(2024, 3, 7, 11)
                                   << "By Minute_2024-03-07 10-00_2024-03-07 11-00";
        QTest::newRow("by month") << 3 << at(2023, 11, 1) << at(2024, 3, 1) << "By Month_2023-11_2024-02";
        QTest::newRow("reset") << 4 << at(2023, 11, 1) << at(2024, 3, 1) << QString();
    }
    void exportTitles()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, title);
        QCOMPARE(PassengerReport::ExportTitle(type, start.toSecsSinceEpoch(), end.toSecsSinceEpoch()), title);
    }

    void csvQuotesAndReportsFailure()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("report.csv"));
        CPassengerInfo row;
        // Holds the separator itself, so the field has to be quoted to stay one column.
        row.strChnName = "Gate, North";
        row.strStatTime = "2024/03/07 09";
        // A spreadsheet would run a field that begins with an equals sign as a formula, so it must
        // not be written unchanged.
        row.strEnterNum = "=1+2";
        row.strLeftNum = "3";
        row.strResult = "Succeeded";
        QString error;
        QVERIFY(PassengerReport::WriteCsv(file, QStringLiteral("By Hour_x"), {"a", "b", "c", "d", "e"}, {row}, error));
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // Read as raw bytes, so the byte order mark and the line ends can be checked. The expected
        // text is written as two literals because the B of "By" would otherwise be read as another
        // digit of the last hex escape.
        const QByteArray bytes = in.readAll();
        // As every export: byte order mark, then the report's name; owner-only.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "By Hour_x\r\n"));
        QCOMPARE(in.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        const QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines.size() >= 3);
        QVERIFY(lines.at(2).startsWith("\"Gate, North\","));
        QVERIFY(!lines.at(2).contains(",=1+2"));
        // The folders do not exist and are not created: the call must return false and leave a
        // text that can be shown to the user.
        QVERIFY(!PassengerReport::WriteCsv(dir.filePath(QStringLiteral("no/such/dir/x.csv")), QStringLiteral("t"),
                                           {"a"}, {row}, error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestCountingCharts)
#include "tst_counting_charts.moc"
