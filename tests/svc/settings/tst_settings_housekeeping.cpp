// Log retention and device time sync on the service's clock: operation-log
// records and alarms older than the retention go, "Permanent" keeps them;
// time sync writes one line per interval while it is on.
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/settings/settings_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

const N_TIME_T kT0 = 1767225600; // 2026-01-01 00:00:00 UTC
const N_TIME_T kDay = 86400;
// Atomic because the service reads the clock on its own threads while a test moves it.
std::atomic<N_TIME_T> g_now{kT0};

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Selects with an empty filter and then fetches the lines. A failed query gives an empty list,
// which the counting helpers report as 0.
std::list<CLogBean> allLogLines()
{
    unsigned count = 0;
    std::list<CLogBean> lst;
    if (svc()->LogQueryElement("", &count) == 0)
        svc()->LogGetElement(0, 0, lst);
    return lst;
}

// Compares the stored time as text in UTC, to the second, so every line written within that second
// counts.
int linesAt(N_TIME_T t)
{
    const std::string text =
        QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    int n = 0;
    for (const CLogBean& b : allLogLines())
        n += b.strLogTime == text ? 1 : 0;
    return n;
}

int linesOfCode(int code)
{
    int n = 0;
    for (const CLogBean& b : allLogLines())
        n += b.nLogCode == code ? 1 : 0;
    return n;
}

// Joins two conditions on the same key, one with from and one with to, so only alarms that meet
// both are counted.
unsigned alarmsBetween(N_TIME_T from, N_TIME_T to)
{
    CAlarmQueryCond cond;
    for (auto item : {std::make_pair(3, from), std::make_pair(4, to)}) {
        CAlarmQueryCondItem i;
        i.nKey = 5;
        i.nOperator = item.first;
        i.strValue = std::to_string(item.second);
        cond.lstItem.push_back(i);
    }
    unsigned total = 0;
    svc()->AlarmQueryElement(cond, total);
    return total;
}

} // namespace

// One service runs for all tests here, so log lines and alarms of earlier rows stay in the store.
// init() resets only the settings and the clock.
class tst_SettingsHousekeeping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void retention_data();
    void retention();
    void timeSync();

private:
    QTemporaryDir m_oDir;
};

void tst_SettingsHousekeeping::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    // The clock is set before the service starts, so the service never runs on real time.
    svc_test::SetClock([] { return g_now.load(); });
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    svc_test::SetAlarmRate(0);
}

void tst_SettingsHousekeeping::cleanupTestCase()
{
    // Stops the service's threads (the template server among them) before
    // the process ends.
    svc()->CleanupService();
    svc_test::SetClock(nullptr);
}

void tst_SettingsHousekeeping::init()
{
    // Moved 100 days back first, so whatever the resets and this step write is dated well away
    // from the 40, 20 and 5 day marks that retention() counts.
    g_now = kT0 - 100 * kDay;
    QCOMPARE(svc()->ResetSysConfig(SYSCFG_LOG), 0);
    QCOMPARE(svc()->ResetSysConfig(SYSCFG_SERVICE), 0);
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
}

void tst_SettingsHousekeeping::retention_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kept");   // of the lines written 40, 20 and 5 days before
    QTest::newRow("10 days") << 0 << 1;
    QTest::newRow("30 days") << 1 << 2;
    QTest::newRow("60 days") << 2 << 3;
    QTest::newRow("Permanent") << 3 << 3;
}

void tst_SettingsHousekeeping::retention()
{
    QFETCH(int, code);
    QFETCH(int, kept);
    // Each store of record 7 writes one line at the clock's time.
    const N_TIME_T arrAges[] = {40, 20, 5};
    for (N_TIME_T age : arrAges) {
        // The code (0 to 3) is added as seconds, so linesAt() finds only this row's lines even
        // though earlier rows wrote at the same ages.
        g_now = kT0 - age * kDay + code; // apart per row
        CLogParam keep;
        // 3 is "Permanent", so lines written for one age are not removed while the others are
        // prepared.
        keep.nOpLogRetention = 3;
        keep.nAlarmLogRetention = age == 40 ? 2 : 3;
        QCOMPARE(svc()->SetSysConfig(SYSCFG_LOG, keep), 0);
        QCOMPARE(svc_test::StoreAlarms(2, kT0 - age * kDay, kT0 - age * kDay + 1, 7), 0);
    }
    const unsigned nOldAlarms = alarmsBetween(kT0 - 41 * kDay, kT0 - 39 * kDay);
    QVERIFY(nOldAlarms >= 2);
    CLogParam rec;
    rec.nOpLogRetention = code;
    rec.nAlarmLogRetention = code;
    g_now = kT0 - kDay;
    QCOMPARE(svc()->SetSysConfig(SYSCFG_LOG, rec), 0);
    // Measured from here, 30 days remove the line of 40 days and keep those of 20 and 5, so kept
    // is 2. With 10 days only the newest remains.
    g_now = kT0 + code;
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    int nKept = 0;
    for (N_TIME_T age : arrAges)
        nKept += linesAt(kT0 - age * kDay + code);
    QCOMPARE(nKept, kept);
    QCOMPARE(alarmsBetween(kT0 - 6 * kDay, kT0 - 4 * kDay) >= 2u, true);
    // Alarms of 40 days survive only with 60 days or "Permanent", the rows where kept is 3; those
    // of 20 days survive from 30 days upward.
    QCOMPARE(alarmsBetween(kT0 - 41 * kDay, kT0 - 39 * kDay) > 0, kept == 3);
    QCOMPARE(alarmsBetween(kT0 - 21 * kDay, kT0 - 19 * kDay) > 0, kept >= 2);
}

void tst_SettingsHousekeeping::timeSync()
{
    g_now = kT0;
    CServiceParam rec;
    rec.bAutoTimeSync = 1;
    rec.nSyncInterval = 15;
    QCOMPARE(svc()->SetSysConfig(SYSCFG_SERVICE, rec), 0);
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    // Counted after the first step, so a line written when the sync was switched on belongs to the
    // base.
    const int nBefore = linesOfCode(251);
    // One minute short of the interval, so no line may be added.
    g_now = kT0 + 14 * 60;
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    QCOMPARE(linesOfCode(251), nBefore);
    g_now = kT0 + 15 * 60;
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    // The second step at the same time must add nothing: the interval runs anew from the sync just
    // done.
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    QCOMPARE(linesOfCode(251), nBefore + 1);
    for (const CLogBean& b : allLogLines()) {
        if (b.nLogCode == 251)
            QVERIFY2(QString::fromStdString(b.strParam1).toInt() > 0, b.strParam1.c_str());
    }
    g_now = kT0 + 30 * 60;
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    QCOMPARE(linesOfCode(251), nBefore + 2);
    rec.bAutoTimeSync = 0;
    QCOMPARE(svc()->SetSysConfig(SYSCFG_SERVICE, rec), 0);
    // Two full intervals after the last sync, so a line would be due if the switch were still on.
    g_now = kT0 + 60 * 60;
    QCOMPARE(svc_test::StepSettingsHousekeeping(), 0);
    QCOMPARE(linesOfCode(251), nBefore + 2);
}

QTEST_GUILESS_MAIN(tst_SettingsHousekeeping)
#include "tst_settings_housekeeping.moc"
