// People counting searches of the service: the counting channels, sums by
// local calendar units (a daylight-saving day included), the 60-unit limit,
// offline devices, counts that grow with the clock and the right.

#include "../demosite_fixture.h"

#include "svc/counting/countingdata.h"
#include "svc/counting/counting_testseam.h"

#include <QDateTime>
#include <QtTest>

#include <ctime>
#include <numeric>

namespace {

// Turns local wall-clock times into the seconds used for the searches and for the clock. init
// starts a newly seeded service at g_now before each test, cond describes a report and run takes
// it from the start of the search to its records. Tests move time by assigning g_now, and cleanup
// puts it back to 10:30 on 13 March 2024. Because at works in local time, initTestCase has to set
// the time zone before it is first used.
N_TIME_T at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime).toSecsSinceEpoch();
}

const qint64 kEntrance = MakeChnId(1, 101);   // "Remote Domain", counting
const qint64 kBEntrance = MakeChnId(1, 102);  // "Remote Domain", counting
const qint64 kParking = MakeChnId(1, 103);    // counting, device offline
const qint64 kStairs = MakeChnId(5, 101);     // not counting

// A global, so that the clock function in init can read it without a capture. The function looks
// at it on each call, so an assignment moves the service's time at once.
N_TIME_T g_now = 0;

// The type picks the unit: 0 minutes, 1 hours, 2 days, 3 months. The end is not part of the span,
// so a whole day runs from its midnight to the next.
CTrafficStatisticsCond cond(const std::list<qint64>& chns, int type, N_TIME_T from, N_TIME_T to)
{
    CTrafficStatisticsCond c;
    c.lstChnId = chns;
    c.nStatMode = 2;
    c.nReportType = type;
    c.nStartTime = from;
    c.nEndTime = to;
    return c;
}

} // namespace

class TestPeopleCounting : public QObject, public DemoSiteFixture
{
    Q_OBJECT

    // Runs a whole search: its start code, then the records.
    int run(CTrafficStatisticsCond c, std::list<CTrafficStatisticsData>& out)
    {
        out.clear();
        qint64 id = 0;
        // A refused start ends the run with its code, and out stays empty.
        if (int rc = m_svc->AvSearchPassengerFlow(c, id))
            return rc;
        // Polls up to 500 times, 2 ms apart, so for about a second at least before it goes on to
        // fetch the records.
        for (int i = 0; i < 500; ++i) {
            unsigned progress = 0;
            if (int rc = m_svc->AvGetTreafficSearchPro(id, progress))
                return rc;
            if (progress == 100)
                break;
            QThread::msleep(2);
        }
        const int rc = m_svc->AvGetTrafficData(id, out);
        // The records have been copied out by now and the search can be given up; its id is not
        // used again.
        m_svc->AvStopTrafficSearch(id);
        return rc;
    }

private slots:
    void initTestCase()
    {
        // tzset makes the C library take up the new zone. Berlin has the clock changes that the
        // 23-hour and 25-hour rows rely on.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        g_now = at(2024, 3, 13, 10, 30);
    }
    void init()
    {
        // Clock and seeding come before StartupService, because the start writes the history
        // behind it from them. With 10 days the oldest is 3 March.
        svc_test::SetClock([] { return g_now; });
        svc_test::SeedCountingHistory(true, 10);
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // The service goes first, so that it does not run on with the real clock or without the
        // seeding.
        LeaveDemoSite();
        svc_test::SeedCountingHistory(false);
        svc_test::SetClock(nullptr);
        g_now = at(2024, 3, 13, 10, 30);
    }

    void countingChannelsOfTheDemo()
    {
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->DevGetChannelList(101, static_cast<tagChannelType>(0), 3, chns), 0);
        QList<qint64> counting;
        for (const CChannelBean& c : chns)
            if (c.nCountAbility != 0)
                counting << c.lChnId;
        // The lists are compared in order, so the channels must also come in this sequence.
        QCOMPARE(counting, (QList<qint64>{MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(6, 101)}));
    }

    void unitsOfAReport_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("units");
        QTest::newRow("60 minutes") << 0 << at(2024, 3, 12, 10) << at(2024, 3, 12, 11) << 0 << 60;
        // One unit more than the 60 allowed; the whole search is refused and not cut down to 60.
        QTest::newRow("61 minutes") << 0 << at(2024, 3, 12, 10) << at(2024, 3, 12, 11, 1) << 2 << 0;
        QTest::newRow("empty range") << 1 << at(2024, 3, 12, 10) << at(2024, 3, 12, 10) << 2 << 0;
        QTest::newRow("reversed range") << 1 << at(2024, 3, 12, 10) << at(2024, 3, 12, 8) << 2 << 0;
        QTest::newRow("24 hours") << 1 << at(2024, 3, 12) << at(2024, 3, 13) << 0 << 24;
        // The clock goes forward on 31 March 2024, so the two midnights are 82800 seconds apart:
        // 23 hourly units, and in the next row still one day.
        QTest::newRow("23-hour day by hour") << 1 << at(2024, 3, 31) << at(2024, 4, 1) << 0 << 23;
        QTest::newRow("23-hour day by day") << 2 << at(2024, 3, 31) << at(2024, 4, 1) << 0 << 1;
        // The clock goes back on this day: 90000 seconds between the midnights make 25 units.
        QTest::newRow("25-hour day by hour") << 1 << at(2023, 10, 29) << at(2023, 10, 30) << 0 << 25;
        QTest::newRow("a week by day") << 2 << at(2024, 3, 6) << at(2024, 3, 13) << 0 << 7;
        // November, December, January and February; 1 March is the end and opens no fifth unit.
        QTest::newRow("Nov to Feb by month") << 3 << at(2023, 11, 1) << at(2024, 3, 1) << 0 << 4;
        QTest::newRow("60 months") << 3 << at(2019, 1, 1) << at(2024, 1, 1) << 0 << 60;
        QTest::newRow("61 months") << 3 << at(2019, 1, 1) << at(2024, 2, 1) << 2 << 0;
        QTest::newRow("unknown type") << 4 << at(2024, 3, 12) << at(2024, 3, 13) << 2 << 0;
    }
    void unitsOfAReport()
    {
        QFETCH(int, type);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(int, rc);
        QFETCH(int, units);
        std::list<CTrafficStatisticsData> out;
        QCOMPARE(run(cond({kEntrance}, type, from, to), out), rc);
        if (rc != 0)
            return;
        QCOMPARE(int(out.size()), 1);
        QCOMPARE(int(out.front().nCount), units);
        QCOMPARE(out.front().nResult, 1);
    }

    // Yesterday by hour: a day curve with its peaks, quiet nights, left
    // never above entered; the day report and the minute reports agree.
    void aDayByHourMatchesDayAndMinutes()
    {
        std::list<CTrafficStatisticsData> hours, day, minutes;
        QCOMPARE(run(cond({kEntrance, kBEntrance}, 1, at(2024, 3, 12), at(2024, 3, 13)), hours), 0);
        QCOMPARE(run(cond({kEntrance, kBEntrance}, 2, at(2024, 3, 12), at(2024, 3, 13)), day), 0);
        QCOMPARE(run(cond({kEntrance}, 0, at(2024, 3, 12, 9), at(2024, 3, 12, 10)), minutes), 0);
        QCOMPARE(int(hours.size()), 2);
        // Walks along with the hourly report, as both searches name the two channels in the same
        // order.
        auto dayIt = day.begin();
        for (const CTrafficStatisticsData& h : hours) {
            QCOMPARE(h.nResult, 1);
            QCOMPARE(h.strChnName.empty(), false);
            quint64 entered = 0, left = 0;
            for (int i = 0; i < 24; ++i) {
                entered += h.nEnterNum[i];
                left += h.nLeftNum[i];
            }
            QVERIFY(left <= entered);
            // The + 1 keeps the test meaningful for an empty night hour: with 0 at night the
            // opening hour still needs more than 5, with 2 more than 15.
            QVERIFY(h.nEnterNum[9] > 5 * (h.nEnterNum[3] + 1));   // opening against the night
            QVERIFY(h.nEnterNum[18] > h.nEnterNum[15]);           // evening peak
            // A report of one day has a single unit, so its sum stands at index 0.
            QCOMPARE(quint64(dayIt->nEnterNum[0]), entered);
            QCOMPARE(quint64(dayIt->nLeftNum[0]), left);
            ++dayIt;
        }
        quint64 nine = 0;
        for (int i = 0; i < 60; ++i)
            nine += minutes.front().nEnterNum[i];
        // The minutes run from 9:00 to 10:00 and must add up to hour 9 of the same channel, which
        // was asked for first.
        QCOMPARE(quint64(hours.front().nEnterNum[9]), nine);
    }

    void sundaysAreQuiet()
    {
        std::list<CTrafficStatisticsData> week;
        QCOMPARE(run(cond({kEntrance}, 2, at(2024, 3, 4), at(2024, 3, 11)), week), 0);
        const CTrafficStatisticsData& r = week.front();
        // The week begins on Monday 4 March, so index 6 is Sunday and index 2 is Wednesday.
        QVERIFY(r.nEnterNum[6] * 2 < r.nEnterNum[2]); // Sunday 10 March against Wednesday
    }

    void offlineAndOtherChannelsAreNotCounted()
    {
        std::list<CTrafficStatisticsData> out;
        // An offline channel, one that does not count and an unknown id do not make the search
        // fail. Each gets its record, in the order asked, with nResult 0 and 24 empty units.
        QCOMPARE(run(cond({kParking, kStairs, 999999, kEntrance}, 1, at(2024, 3, 12), at(2024, 3, 13)), out), 0);
        QCOMPARE(int(out.size()), 4);
        std::vector<CTrafficStatisticsData> v(out.begin(), out.end());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(v[i].nResult, 0);
            QCOMPARE(v[i].nCount, 24u);
            for (int u = 0; u < 24; ++u)
                QCOMPARE(v[i].nEnterNum[u] + v[i].nLeftNum[u], 0u);
        }
        QCOMPARE(v[3].nResult, 1);
    }

    // An offline camera counts nobody from the start on: the hours it was
    // offline stay empty once its device is back, the hours before the
    // start keep their history and it counts again from then on.
    void offlineCameraCountsNobodyAfterTheStart()
    {
        // The clock is moved after the history is complete, so the fill is not still at work when
        // time jumps.
        QTRY_VERIFY_WITH_TIMEOUT(!svc_test::CountingHistoryFilling(), 30000);
        const auto today = cond({kParking}, 1, at(2024, 3, 13), at(2024, 3, 14));
        std::list<CTrafficStatisticsData> out;
        g_now = at(2024, 3, 13, 13, 0);
        QCOMPARE(run(today, out), 0);
        QCOMPARE(out.front().nResult, 0);
        // The device comes back at 13:00, which leaves hours 11 and 12 wholly offline and hour 13
        // wholly online.
        QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
        g_now = at(2024, 3, 13, 14, 0);
        QCOMPARE(run(today, out), 0);
        const CTrafficStatisticsData& r = out.front();
        QCOMPARE(r.nResult, 1);
        // Sums hours 0 to 9. Hour 10 is left out because the service started at 10:30, in the
        // middle of it.
        QVERIFY(std::accumulate(r.nEnterNum, r.nEnterNum + 10, 0u) > 0);
        for (int h : {11, 12})
            QCOMPARE(r.nEnterNum[h] + r.nLeftNum[h], 0u);
        QVERIFY(r.nEnterNum[13] > 0);
    }

    // Minutes are added as they pass, never ahead of the clock.
    void todayGrowsWithTheClock()
    {
        std::list<CTrafficStatisticsData> before, after;
        const auto today = cond({kEntrance}, 1, at(2024, 3, 13), at(2024, 3, 14));
        QCOMPARE(run(today, before), 0);
        QVERIFY(before.front().nEnterNum[9] > 0);
        // At 10:30 hour 10 is half counted, so the empty hours begin at 11.
        for (int h = 11; h < 24; ++h)
            QCOMPARE(before.front().nEnterNum[h], 0u);
        g_now = at(2024, 3, 13, 13, 0);
        QCOMPARE(run(today, after), 0);
        QCOMPARE(after.front().nEnterNum[9], before.front().nEnterNum[9]);
        QVERIFY(after.front().nEnterNum[10] > before.front().nEnterNum[10]);
        QVERIFY(after.front().nEnterNum[12] > 0);
        // At 13:00 sharp no minute of hour 13 has passed yet.
        QCOMPARE(after.front().nEnterNum[13], 0u);
    }

    void stoppedAndUnknownIds()
    {
        CTrafficStatisticsCond c = cond({kEntrance}, 1, at(2024, 3, 12), at(2024, 3, 13));
        qint64 id = 0;
        QCOMPARE(m_svc->AvSearchPassengerFlow(c, id), 0);
        QVERIFY(id > 0);
        QCOMPARE(m_svc->AvStopTrafficSearch(id), 0);
        unsigned progress = 0;
        // A stopped id is answered with 8, just like the one below that was never given out.
        QCOMPARE(m_svc->AvGetTreafficSearchPro(id, progress), 8);
        std::list<CTrafficStatisticsData> out;
        QCOMPARE(m_svc->AvGetTrafficData(id, out), 8);
        QCOMPARE(m_svc->AvGetTrafficData(-5, out), 8);
        QVERIFY(out.empty());
        CTrafficStatisticsCond none = cond({}, 1, at(2024, 3, 12), at(2024, 3, 13));
        QCOMPARE(m_svc->AvSearchPassengerFlow(none, id), 2);
        // id still held the number of the first search, so 0 shows that a refused start clears it.
        QCOMPARE(id, 0);
    }

    // The first start writes the history behind it, also when the service
    // stops in between and starts again: every day as its curve gives.
    void historyWrittenBehindTheStart_data()
    {
        QTest::addColumn<bool>("bStopAtOnce");
        QTest::newRow("written") << false;
        QTest::newRow("stopped at once, started again") << true;
    }
    void historyWrittenBehindTheStart()
    {
        QFETCH(bool, bStopAtOnce);
        if (bStopAtOnce) {
            // Restarts while the history may still be being written; the login is needed again for
            // the searches below.
            QCOMPARE(Restart(), 0);
            QCOMPARE(demo_service::LoginAdmin(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!svc_test::CountingHistoryFilling(), 30000);
        // the oldest day, a Sunday, yesterday
        for (const QDate& day : {QDate(2024, 3, 3), QDate(2024, 3, 10), QDate(2024, 3, 12)}) {
            const N_TIME_T from = at(day.year(), day.month(), day.day());
            const N_TIME_T to = at(day.year(), day.month(), day.day() + 1);
            // The expected curve is worked out for the same minutes, 1440 on these days, and the
            // weekday as Qt counts it, with 7 for Sunday.
            std::vector<quint32> entered, left;
            CountingData::DayCurve(kEntrance, from, int((to - from) / 60), day.dayOfWeek(), entered, left);
            std::list<CTrafficStatisticsData> out;
            QCOMPARE(run(cond({kEntrance}, 2, from, to), out), 0);
            // The quint64(0) makes the sum run in 64 bits, as accumulate adds in the type of its
            // start value.
            QCOMPARE(quint64(out.front().nEnterNum[0]), std::accumulate(entered.begin(), entered.end(), quint64(0)));
            QCOMPARE(quint64(out.front().nLeftNum[0]), std::accumulate(left.begin(), left.end(), quint64(0)));
        }
    }

    void refusedWithoutPermission13()
    {
        // The role is changed while the admin is still logged in, and the login as operator then
        // works with the reduced rights.
        QCOMPARE(svc_test::SetRolePermissions(2, {0, 1}), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        CTrafficStatisticsCond c = cond({kEntrance}, 1, at(2024, 3, 12), at(2024, 3, 13));
        qint64 id = 0;
        QCOMPARE(m_svc->AvSearchPassengerFlow(c, id), 5070);
        std::list<CTrafficStatisticsData> out;
        // No search was started, yet the answer is 5070 and not the 8 for an unknown id: the right
        // is checked before the id.
        QCOMPARE(m_svc->AvGetTrafficData(1, out), 5070);
    }
};

QTEST_GUILESS_MAIN(TestPeopleCounting)
#include "tst_people_counting.moc"
