// Door access control on 1,000,000 generated passages of 2,000 persons over a
// year through 200 doors of 50 controllers: the 30-day record search (count
// plus the first page of 20 rows with both photos decoded and shown), a name
// "contains" search, a jump to the last page, attendance for 30 days (the
// service and the tab's first page), the door table of 200 doors and the
// CSV export of 100,000 passages (rate, progress reports and the longest
// GUI-thread gap), against a plain count of the passage table measured in
// the same run.
//
// With "visitors" first: on 50,000 persons and 10,000 registered visitors,
// the visitor search (count plus the first page), the person search by
// name, the delivery state of a group of 500 doors (first page of 20) and
// a registration with six photos of 512 KiB (add plus permissions), against
// a count of the person table measured in the same run.
//
// Usage: bench_access [passages] [persons] [repetitions] [exported]
//        bench_access visitors [persons] [visitors] [repetitions]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_demo_site.h"
#include "access/accessctrl_attendance.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_export.h"
#include "access/accessctrl_inoutrecord.h"
#include "widgets/time/commondatetimeedit.h"
#include "widgets/time/customdatetimeedit.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/commonutil.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/tables/customtablewdt.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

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

constexpr int kControllers = 50;

// A small generated site with the access part and controllers of 4 doors
// each in one organisation; that organisation's id, 0 when it fails.
qint64 StartAccessSite(const QString& dir, int persons, int controllers = kControllers)
{
    QJsonObject site = CSiteGenerator::Generate(2, 2, 1);
    CSiteGenerator::AddAccess(site, persons, 0, 1);
    QJsonArray devices = site.value(QLatin1String("devices")).toArray();
    const QJsonObject first = devices.last().toObject();
    const qint64 org = first.value(QLatin1String("org")).toVariant().toLongLong();
    const qint64 firstId = first.value(QLatin1String("id")).toVariant().toLongLong();
    QJsonObject access = site.value(QLatin1String("access")).toObject();
    QJsonArray states = access.value(QLatin1String("doors")).toArray();
    for (int i = 1; i < controllers; ++i) {
        QJsonObject dev = first;
        dev.insert(QStringLiteral("id"), firstId + i);
        dev.insert(QStringLiteral("name"), QStringLiteral("Access Controller %1").arg(i + 1));
        devices.append(dev);
        for (int no = 1; no <= 4; ++no)
            states.append(QJsonObject{{QStringLiteral("device"), firstId + i}, {QStringLiteral("no"), no},
                                      {QStringLiteral("state"), no % 2}});
    }
    site.insert(QStringLiteral("devices"), devices);
    access.insert(QStringLiteral("doors"), states);
    site.insert(QStringLiteral("access"), access);
    const QString file = dir + QStringLiteral("/site.json");
    QString error;
    if (!CSiteFile::Save(site, file, error, false)) {
        fprintf(stderr, "cannot write the site: %s\n", qPrintable(error));
        return 0;
    }
    svc_test::SetDataPath(dir + QStringLiteral("/data/"));
    svc_test::SetSiteFile(file);
    if (CServiceManager::GetInstance()->StartupService() != 0) {
        fprintf(stderr, "the service did not start\n");
        return 0;
    }
    return org;
}

QByteArray PaddedJpeg(int bytes, int seed)
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(seed * 40 % 360, 200, 200));
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return data + QByteArray(bytes - data.size(), '\0');
}

CAlarmQueryCondItem Item(int key, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.nKey = key;
    i.nOperator = op;
    i.strValue = value;
    return i;
}

int RunVisitors(int persons, int visitors, int reps)
{
    QTemporaryDir dir;
    const int controllers = 125; // 500 doors
    if (StartAccessSite(dir.path(), 0, controllers) == 0
        || CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER,
                                                        std::string()) != 0) {
        fprintf(stderr, "the service does not start\n");
        return 1;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const N_TIME_T now = QDateTime::currentSecsSinceEpoch();
    QElapsedTimer gen;
    gen.start();
    if (svc_test::GenerateAcsPassages(persons, 1000, 30, now) != 0) {
        fprintf(stderr, "generating the persons failed\n");
        return 1;
    }
    std::list<qint64> devs;
    svc->DevGetDeviceList(tagDeviceType(7), devs);
    CAcsPermissionGroupInfo group;
    group.strGroupName = QStringLiteral("All doors");
    group.uTemplateId = 1;
    for (qint64 dev : devs) {
        for (int no = 1; no <= 4; ++no)
            group.lstChnId << MakeChnId(no, dev);
    }
    if (svc->AcsAddPermissionGroup(group) != 0) {
        fprintf(stderr, "the group of %d doors was refused\n", group.lstChnId.size());
        return 1;
    }
    const QByteArray small = PaddedJpeg(2000, 1);
    qint64 lastVisitor = 0;
    for (int i = 0; i < visitors; ++i) {
        CAcsPersonInfo p;
        p.strName = QStringLiteral("Visitor %1").arg(i + 1).toStdString();
        p.strIdNumber = std::to_string(100000 + i);
        p.strIntervieweeName = QStringLiteral("Person %1").arg(i % persons + 1).toStdString();
        p.listPictures << CPicFile{QString(), small};
        if (const int rc = svc->AcsAddPersonInfo(p)) {
            fprintf(stderr, "registering visitor %d failed: %d\n", i + 1, rc);
            return 1;
        }
        lastVisitor = p.lPersonId;
    }
    CAcsPersonPermissionInfo perm;
    perm.lPersonId = lastVisitor;
    perm.uStartTime = now;
    perm.uEndTime = now + 3600;
    perm.listGroups << CAcsPermissionGroup{group.lGroupId, group.strGroupName};
    svc->AcsSetPersonPermission(perm);
    printf("generated %d persons, %d visitors and a group of %d doors in %.1f s\n", persons, visitors,
           group.lstChnId.size(), gen.elapsed() / 1000.0);

    const double baseline = timeMs(reps, [&] {
        std::list<CAcsPersonBasicInfo> lst;
        unsigned total = 0;
        CAlarmQueryCond cond;     // no criteria, no rows: the plain count
        svc->AcsFindPersonList(cond, total, lst);
    });
    unsigned visitorTotal = 0;
    const double search = timeMs(reps, [&] {
        CAlarmQueryCond cond;
        cond.nCount = 20;
        std::list<CAcsPersonRegisterRecord> lst;
        svc->AcsFindPersonRegisterRecord(cond, lst, visitorTotal);
    });
    unsigned nameTotal = 0;
    const double byName = timeMs(reps, [&] {
        CAlarmQueryCond cond;
        cond.nCount = 20;
        cond.lstItem.push_back(Item(26, 0, "1"));
        cond.lstItem.push_back(Item(27, 5, "Wang 42"));
        std::list<CAcsPersonBasicInfo> lst;
        svc->AcsFindPersonList(cond, nameTotal, lst);
    });
    unsigned doorTotal = 0;
    size_t doorRows = 0;
    const double delivery = timeMs(reps, [&] {
        CAlarmQueryCond cond;
        cond.nCount = 20;
        cond.lstItem.push_back(Item(48, 0, std::to_string(lastVisitor)));
        std::list<CAcsVisitorPermissionStatus> lst;
        svc->AcsSearchVisitorPermissionStatus(group.lGroupId, cond, lst, doorTotal);
        doorRows = lst.size();
    });
    int registerRc = 0;
    const double registration = timeMs(reps, [&] {
        CAcsPersonInfo p;
        p.strName = "Six Photos";
        p.strIdNumber = "X1";
        for (int i = 0; i < 6; ++i)
            p.listPictures << CPicFile{QString(), PaddedJpeg(524288, i)};
        registerRc |= svc->AcsAddPersonInfo(p);
        CAcsPersonPermissionInfo pp = perm;
        pp.lPersonId = p.lPersonId;
        registerRc |= svc->AcsSetPersonPermission(pp);
    });
    printf("baseline: count of the person table             %8.1f ms\n", baseline);
    printf("visitor search, count + first page (of %u)    %8.1f ms  (x%.1f, target 200)\n", visitorTotal, search,
           search / baseline);
    printf("person search by name (%u matches)              %8.1f ms  (x%.1f, target 100)\n", nameTotal, byName,
           byName / baseline);
    printf("delivery state, %zu rows of %u doors            %8.1f ms  (x%.1f, target 100)\n", doorRows, doorTotal,
           delivery, delivery / baseline);
    printf("registration, six photos of 512 KiB: %s     %8.1f ms  (x%.1f, target 500)\n",
           registerRc == 0 ? "stored" : "FAILED", registration, registration / baseline);
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "visitors")
        return RunVisitors(argc > 2 ? atoi(argv[2]) : 50000, argc > 3 ? atoi(argv[3]) : 10000,
                           argc > 4 ? atoi(argv[4]) : 5);
    const int passages = argc > 1 ? atoi(argv[1]) : 1000000;
    const int persons = argc > 2 ? atoi(argv[2]) : 2000;
    const int reps = argc > 3 ? atoi(argv[3]) : 5;
    const int exported = argc > 4 ? atoi(argv[4]) : 100000;
    QTemporaryDir dir;
    const qint64 doorOrg = StartAccessSite(dir.path(), persons);
    if (doorOrg == 0 || CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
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
    // The attendance tab's first page (the table's model refreshed).
    CAccessCtrlAttendance attTab;
    attTab.resize(1400, 900);
    attTab.show();
    attTab.slotbtnLastThirtyClicked();
    const double attendanceTab = timeMs(reps, [&] {
        attTab.OnQueryClicked();
        app.processEvents();
    });
    const int attRows = attTab.Records().size();

    // The door table of 200 doors.
    AccessCtrlChnForm doorForm;
    doorForm.resize(1400, 900);
    doorForm.show();
    const double doorTable = timeMs(reps, [&] {
        doorForm.slotSelChanged(doorOrg);
        app.processEvents();
    });
    const int doorRows = doorForm.Table()->rowCount();

    // Export: the newest passages up to about `exported`, from a range of
    // whole days, while a 5 ms GUI timer measures the longest gap.
    const double perDay = double(passages) / 365.0;
    const int days = qMax(1, int(exported / perDay + 0.5));
    const QDateTime to = QDateTime::fromSecsSinceEpoch(now);
    tab.StartEdit()->setDateTime(to.addDays(-days));
    tab.EndEdit()->setDateTime(to.addSecs(1));
    tab.on_btnQuery_clicked();
    const unsigned exportTotal = tab.PageBar()->GetTotalNum();
    int progressReports = 0;
    int exportResult = -1;
    AccessExportThread* pThread = tab.Exporter()->EnsureThread();
    QObject::connect(pThread, &SuperExportThread::sig_progress, &app, [&](int) { ++progressReports; },
                     Qt::QueuedConnection);
    QObject::connect(tab.Exporter(), &AccessExportRunner::finished, &app, [&](int r) { exportResult = r; });
    QElapsedTimer gapClock, exportClock;
    qint64 maxGap = 0, lastTick = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
        const qint64 t = gapClock.elapsed();
        maxGap = qMax(maxGap, t - lastTick);
        lastTick = t;
    });
    gapClock.start();
    ticker.start();
    exportClock.start();
    tab.StartExport(dir.path() + QStringLiteral("/export.csv"));
    while (exportResult < 0)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double exportMs = exportClock.nsecsElapsed() / 1e6;
    ticker.stop();
    const double rate = exportTotal / (exportMs / 1000.0);

    printf("baseline: plain count of the passage table      %8.1f ms\n", baseline);
    printf("30-day search, count + first page (%d rows of %u) %8.1f ms  (x%.1f, target 200)\n", rows, total, search,
           search / baseline);
    printf("name contains \"Alex\" (%u matches)               %8.1f ms  (x%.1f, target 300)\n", nameTotal, name,
           name / baseline);
    printf("jump to the last page                           %8.1f ms  (x%.1f, target 200)\n", lastPage, lastPage / baseline);
    printf("attendance 30 days, first page (%u rows)        %8.1f ms  (x%.1f, target 500)\n", attTotal, attendance,
           attendance / baseline);
    printf("attendance tab, first page (%d rows)             %8.1f ms  (x%.1f, target 500)\n", attRows, attendanceTab,
           attendanceTab / baseline);
    printf("door table of %d doors                          %8.1f ms  (x%.1f, target 200)\n", doorRows, doorTable,
           doorTable / baseline);
    printf("export of %u passages: %s in %.0f ms, %.0f rows/s, %d progress reports,\n"
           "  longest GUI-thread gap %lld ms (target 50)\n",
           exportTotal, exportResult == 0 ? "succeeded" : "FAILED", exportMs, rate, progressReports,
           static_cast<long long>(maxGap));
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
