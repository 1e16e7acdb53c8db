// Recording schedules in the service: plans of cameras, templates, the
// copy to other cameras, and recordings that follow the schedule.
#include "tests/svc/demosite_fixture.h"

#include "svc/recplan/plan_rules.h"
#include "svc/resultcode.h"

#include <QDate>
#include <QDateTime>
#include <QtTest>

#include <atomic>
#include <mutex>

namespace {

const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);

CPlanBean onePeriod(int day, const char* start, const char* end)
{
    CPlanBean plan = PlanRules::WorkDay();
    for (CDayPlanBean& d : plan.arrDayPlan) {
        for (CTimeSectBean& t : d.arrTimeSect)
            t.strStartTime = t.strEndTime = "00:00:00";
    }
    plan.arrDayPlan[day].arrTimeSect[0].strStartTime = start;
    plan.arrDayPlan[day].arrTimeSect[0].strEndTime = end;
    return plan;
}

class CopyWatcher : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        if (e->nType != EVENT_TASK_PROGRESS)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        if (e->lParam3 == 2)
            ++started;
        else if (e->lParam3 == 3)
            done.push_back(*reinterpret_cast<const CNewSubRecplanBean*>(e->lParam2));
    }
    std::mutex mutex;
    int started = 0;
    std::vector<CNewSubRecplanBean> done;
};

} // namespace

class tst_RecPlan : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkRefusesMalformed_data();
    void checkRefusesMalformed();
    void planRoundTrip();
    void defaultPlanIsAllDay();
    void channelsWithoutScheduleRefused();
    void templates();
    void templateNames_data();
    void templateNames();
    void copyReportsEveryCamera();
    void recordingsFollowSchedule();

private:
    int login(const std::string& user, const std::string& pwd)
    {
        return m_svc->SessionLogin("127.0.0.1", 9000, user, pwd, LOGIN_FORM_SERVER, std::string());
    }
};

void tst_RecPlan::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_RecPlan::cleanup()
{
    m_svc->SessionLogout();
    m_svc->CleanupService();
    svc_test::SetClock(nullptr);
    LeaveDemoSite();
}

void tst_RecPlan::checkRefusesMalformed_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("start2");
    QTest::addColumn<QString>("end2");
    QTest::addColumn<int>("rc");
    QTest::newRow("whole day") << "00:00:00" << "24:00:00" << "00:00:00" << "00:00:00" << 0;
    QTest::newRow("two apart") << "08:00:00" << "12:00:00" << "12:01:00" << "18:00:00" << 0;
    QTest::newRow("touching") << "08:00:00" << "12:00:00" << "12:00:00" << "18:00:00" << 2;
    QTest::newRow("overlap") << "08:00:00" << "13:00:00" << "12:00:00" << "18:00:00" << 2;
    QTest::newRow("backwards") << "12:00:00" << "08:00:00" << "00:00:00" << "00:00:00" << 2;
    QTest::newRow("past the day") << "08:00:00" << "25:00:00" << "00:00:00" << "00:00:00" << 2;
    QTest::newRow("garbage") << "8 o'clock" << "12:00:00" << "00:00:00" << "00:00:00" << 2;
}

void tst_RecPlan::checkRefusesMalformed()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, start2);
    QFETCH(QString, end2);
    QFETCH(int, rc);
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.oPlan = onePeriod(3, start.toLatin1().constData(), end.toLatin1().constData());
    plan.oPlan.arrDayPlan[3].arrTimeSect[1].strStartTime = start2.toStdString();
    plan.oPlan.arrDayPlan[3].arrTimeSect[1].strEndTime = end2.toStdString();
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnA, plan), rc);
}

void tst_RecPlan::planRoundTrip()
{
    CLocalRecordPlanBean before;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnA, before), 0);
    QCOMPARE(before.nEnable, 0);
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.nSupportHoliday = 1;
    plan.oPlan = onePeriod(1, "08:00:00", "09:30:00");
    CExPlanBean ex;
    ex.strDate = "2025-12-25";
    ex.arrTimeSect[0].strStartTime = "10:00:00";
    ex.arrTimeSect[0].strEndTime = "11:00:00";
    plan.oPlan.lstExPlan.push_back(ex);
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnA, plan), 0);
    CLocalRecordPlanBean after;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnA, after), 0);
    QCOMPARE(after.nEnable, 1);
    QVERIFY(!(after.oPlan != plan.oPlan));
    // Two holiday dates alike are refused, nothing stored.
    plan.oPlan.lstExPlan.push_back(ex);
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(kChnA, plan), 2);
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnA, after), 0);
    QCOMPARE(after.oPlan.lstExPlan.size(), size_t(1));
}

void tst_RecPlan::defaultPlanIsAllDay()
{
    CLocalRecordPlanBean plan;
    QCOMPARE(m_svc->CameraGetDefaultLocalRecordPlan(kChnA, plan), 0);
    QCOMPARE(plan.nEnable, 1);
    for (const CDayPlanBean& day : plan.oPlan.arrDayPlan) {
        QCOMPARE(day.arrTimeSect[0].strStartTime, std::string("00:00:00"));
        QCOMPARE(day.arrTimeSect[0].strEndTime, std::string("24:00:00"));
    }
}

void tst_RecPlan::channelsWithoutScheduleRefused()
{
    CLocalRecordPlanBean plan;
    // A device id is no camera; an unknown channel neither.
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(1, plan), int(SVC_ERR_NO_CAMERA));
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(MakeChnId(999, 1), plan), int(SVC_ERR_NO_CAMERA));
    std::list<CChannelBean> lstChn;
    QCOMPARE(m_svc->DevGetChannelList(101, CHANNEL_TYPE_VIDEO, 0x1000, lstChn), 0);
    QVERIFY(!lstChn.empty());
}

void tst_RecPlan::templates()
{
    std::list<qint64> ids;
    QCOMPARE(m_svc->TempQueryElement(ids), 0);
    QVERIFY(ids.size() >= 3);
    QCOMPARE(ids.front(), qint64(1));
    CPlanTemplateBean workDay;
    QCOMPARE(m_svc->TempGetElement(2, workDay), 0);
    QCOMPARE(workDay.oPlan.arrDayPlan[1].arrTimeSect[0].strStartTime, std::string("08:00:00"));
    QCOMPARE(workDay.oPlan.arrDayPlan[6].arrTimeSect[0].strEndTime, std::string("00:00:00"));
    // The built-in ones are read-only.
    workDay.strTemplateName = "Mine";
    QCOMPARE(m_svc->TempModifyElement(workDay), int(SVC_ERR_NOT_SUPPORTED));
    CPlanTemplateBean tpl;
    QCOMPARE(m_svc->TempGetElement(3, tpl), 0);
    tpl.strTemplateName = "Nights";
    tpl.oPlan = onePeriod(5, "20:00:00", "24:00:00");
    QCOMPARE(m_svc->TempModifyElement(tpl), 0);
    CPlanTemplateBean back;
    QCOMPARE(m_svc->TempGetElement(3, back), 0);
    QVERIFY(!(back != tpl));
    QCOMPARE(m_svc->TempGetElement(42, back), int(SVC_ERR_NOT_FOUND));
}

void tst_RecPlan::templateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rc");
    QTest::newRow("empty") << QString() << 2;
    QTest::newRow("blanks") << QStringLiteral("   ") << 2;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << 2;
    QTest::newRow("64 characters") << QString(64, QLatin1Char('x')) << 0;
    QTest::newRow("another's") << QStringLiteral("Taken") << int(SVC_ERR_NAME_EXISTS);
}

void tst_RecPlan::templateNames()
{
    QFETCH(QString, name);
    QFETCH(int, rc);
    CPlanTemplateBean other;
    QCOMPARE(m_svc->TempGetElement(4, other), 0);
    other.strTemplateName = "Taken";
    QCOMPARE(m_svc->TempModifyElement(other), 0);
    CPlanTemplateBean tpl;
    QCOMPARE(m_svc->TempGetElement(3, tpl), 0);
    tpl.strTemplateName = name.toStdString();
    QCOMPARE(m_svc->TempModifyElement(tpl), rc);
    CPlanTemplateBean back;
    QCOMPARE(m_svc->TempGetElement(3, back), 0);
    QCOMPARE(back.strTemplateName, rc == 0 ? tpl.strTemplateName : std::string());
}

void tst_RecPlan::copyReportsEveryCamera()
{
    CopyWatcher watcher;
    QCOMPARE(m_svc->AttachServiceEvent(&watcher, EVENT_GROUP_TASK), 0);
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.oPlan = onePeriod(2, "06:00:00", "07:00:00");
    std::list<qint64> targets{kChnB, MakeChnId(999, 1)};
    QCOMPARE(m_svc->CopyRecplan(targets, plan, 0), int(SVC_ERR_NO_CAMERA));
    QTRY_VERIFY([&] {
        std::lock_guard<std::mutex> lock(watcher.mutex);
        return watcher.done.size() == 2;
    }());
    m_svc->DetachServiceEvent(&watcher, EVENT_GROUP_TASK);
    QCOMPARE(watcher.started, 1);
    QCOMPARE(watcher.done[0].lChnId, kChnB);
    QCOMPARE(watcher.done[0].nResult, 0);
    QCOMPARE(watcher.done[1].nResult, int(SVC_ERR_NO_CAMERA));
    CLocalRecordPlanBean back;
    QCOMPARE(m_svc->CameraGetLocalRecordPlan(kChnB, back), 0);
    QVERIFY(!(back.oPlan != plan.oPlan));
}

void tst_RecPlan::recordingsFollowSchedule()
{
    // A Wednesday two days back, all of it over.
    const QDate day(2025, 3, 12);
    const N_TIME_T dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    svc_test::SetClock([dayStart] { return dayStart + 3 * 86400; });
    auto recordedSeconds = [&](CHN_ID chn, N_TIME_T from, N_TIME_T to) {
        std::list<CRecordBean> lst;
        if (m_svc->AvSearchRecord(chn, tagRecordSrc(RECSRC_DEVICE), tagRecordType(RECTYPE_ALL), dayStart, dayStart + 86399, lst) != 0)
            return qint64(-1);
        qint64 total = 0;
        for (const CRecordBean& r : lst) {
            const qint64 b = std::max<qint64>(r.nStartTime, from), e = std::min<qint64>(r.nEndTime, to);
            if (b <= e)
                total += e - b + 1;
        }
        return total;
    };
    // Find a camera whose Wednesday has recordings without a schedule.
    CHN_ID chn = 0;
    for (int dev = 1; dev <= 3 && !chn; ++dev) {
        for (int no = 101; no <= 104 && !chn; ++no) {
            if (recordedSeconds(MakeChnId(dev, no), dayStart, dayStart + 86399) > 3600)
                chn = MakeChnId(dev, no);
        }
    }
    QVERIFY(chn);
    const qint64 unscheduled = recordedSeconds(chn, dayStart, dayStart + 86399);
    // Another camera gets a schedule of 12:00 to 15:00 on Wednesdays: the
    // day was recorded under it (days are made once, when first asked for).
    const CHN_ID other = chn == kChnA ? kChnB : kChnA;
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    plan.oPlan = onePeriod(3, "12:00:00", "15:00:00");
    QCOMPARE(m_svc->CameraSetLocalRecordPlan(other, plan), 0);
    const qint64 outside = recordedSeconds(other, dayStart, dayStart + 12 * 3600 - 1)
                           + recordedSeconds(other, dayStart + 15 * 3600, dayStart + 86399);
    QCOMPARE(outside, qint64(0));
    QVERIFY(recordedSeconds(other, dayStart, dayStart + 86399) <= 3 * 3600);
    // The camera without a schedule records as before.
    QCOMPARE(recordedSeconds(chn, dayStart, dayStart + 86399), unscheduled);
}

QTEST_GUILESS_MAIN(tst_RecPlan)
#include "tst_recplan.moc"
