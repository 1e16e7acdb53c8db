// Door access control on 1,000,000 generated passages of 2,000 persons over a
// year: the 30-day record search (count plus the first page of 20 rows with
// both photos decoded and shown), a name "contains" search, a jump to the
// last page, and attendance for 30 days, against a plain count of the
// passage table measured in the same run.
//
// Usage: bench_access [passages] [persons] [repetitions]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_demo_site.h"
#include "access/accessctrl_inoutrecord.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "svc/commonutil.h"
#include "widgets/commonpagecontrolwdt.h"
#include "widgets/customtablewdt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double timeMs(int reps, const std::function<void()>& fn)
{
    std::vector<double> ms;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int passages = argc > 1 ? atoi(argv[1]) : 1000000;
    const int persons = argc > 2 ? atoi(argv[2]) : 2000;
    const int reps = argc > 3 ? atoi(argv[3]) : 5;
    QTemporaryDir dir;
    if (!bench::StartService(dir.path()) || CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        fprintf(stderr, "the service does not start\n");
        return 1;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    QElapsedTimer gen;
    gen.start();
    const N_TIME_T now = QDateTime::currentSecsSinceEpoch();
    if (svc_test::GenerateAcsPassages(persons, passages, 365, now) != 0) {
        fprintf(stderr, "generating the passages failed\n");
        return 1;
    }
    printf("generated %d passages of %d persons in %.1f s\n", passages, persons, gen.elapsed() / 1000.0);

    const double baseline = timeMs(reps, [&] {
        std::list<CAcsPersonInoutRrecord> lst;
        unsigned total = 0;
        CAlarmQueryCond cond;     // no criteria, no rows: the plain count
        svc->AcsFindInoutRecord(cond, lst, total);
    });
    AccessCtrlInoutRecord tab;
    tab.resize(1400, 900);
    tab.show();
    tab.slotbtnLastThirtyClicked();
    const double search = timeMs(reps, [&] {
        tab.on_btnQuery_clicked();
        app.processEvents();
    });
    const unsigned total = tab.PageBar()->GetTotalNum();
    const int rows = tab.Table()->rowCount();
    tab.NameEdit()->setText(QStringLiteral("Alex"));
    const double name = timeMs(reps, [&] {
        tab.on_btnQuery_clicked();
        app.processEvents();
    });
    const unsigned nameTotal = tab.PageBar()->GetTotalNum();
    tab.NameEdit()->clear();
    tab.on_btnQuery_clicked();
    const uint last = (total - 1) / 20 * 20;
    const double lastPage = timeMs(reps, [&] {
        tab.OnPageChangeSearch(last, 20);
        app.processEvents();
    });
    CAlarmQueryCond att;
    att.nCount = 20;
    QDateTime start, end;
    CCommonUtil::SetDateTimeByType(3, start, end);
    for (const auto& kv : {std::make_pair(3, start), std::make_pair(4, end)}) {
        CAlarmQueryCondItem i;
        i.nKey = 5;
        i.nOperator = kv.first;
        i.strValue = std::to_string(kv.second.toSecsSinceEpoch());
        att.lstItem.push_back(i);
    }
    unsigned attTotal = 0;
    const double attendance = timeMs(reps, [&] {
        std::list<CAttendanceRecord> lst;
        svc->AcsQueryAttendanceRecord(att, attTotal, lst);
    });
    printf("baseline: plain count of the passage table      %8.1f ms\n", baseline);
    printf("30-day search, count + first page (%d rows of %u) %8.1f ms  (x%.1f, target 200)\n", rows, total, search,
           search / baseline);
    printf("name contains \"Alex\" (%u matches)               %8.1f ms  (x%.1f, target 300)\n", nameTotal, name,
           name / baseline);
    printf("jump to the last page                           %8.1f ms  (x%.1f, target 200)\n", lastPage, lastPage / baseline);
    printf("attendance 30 days, first page (%u rows)        %8.1f ms  (x%.1f, target 500)\n", attTotal, attendance,
           attendance / baseline);
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
