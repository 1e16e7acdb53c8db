// The vehicle member import through the real store: a member file of N
// lines (default 10,000) with N JPEG photos of about 30 KB in its
// "VehicleImage" folder imported into an empty library by the import worker
// on its thread, each new vehicle assigned to the library through the member
// page's slot, with its progress and the longest GUI event, against the same
// N vehicles added by direct BatchAddVehicle and VehicleWipeVehicleInfo
// calls in the same run; VehicleQueryLib's first page of 16 over 100,000
// members (no criteria, a plate part, a colour); an edit and a live plate
// match of a member of those 100,000 against the same in a demo library of
// 50; then 4N lines (naming the same photos in turn) into a library that
// already holds 6N, their time per line (and processor time per line)
// against the first import's; the export of the first import's members.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_vehicle_import [lines]

#include "bench_demo_site.h"
#include "bench_median.h"
#include "bench_timing.h"

#include "framework/csv_writer.h"
#include "vehicle/lib/vehicle_exportmember.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "svc/recognition/beans_recognition.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

qint64 AddLib(const QString& strName)
{
    CVehicleLibInfo lib;
    lib.strLibName = strName.toStdString();
    if (Svc()->VehicleAddLib(lib) != 0)
        return -1;
    std::list<CVehicleLibInfo> lst;
    Svc()->VehicleGetAllLib(lst);
    for (const CVehicleLibInfo& l : lst) {
        if (l.strLibName == lib.strLibName)
            return l.lLibId;
    }
    return -1;
}

int CountOf(qint64 lLibId)
{
    CVehicleLibInfo lib;
    return Svc()->VehicleGetLibInfo(lLibId, lib) == 0 ? lib.nVehicleCount : -1;
}

// A 320 x 240 picture of noise and bands, about 30 KB as a JPEG.
QByteArray Photo(quint32 nSeed)
{
    QRandomGenerator rng(nSeed);
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < 240; ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 320; ++x) {
            const int n = int(rng.bounded(64));
            pLine[x] = qRgb((x + n) & 0xff, (y * 2 + n) & 0xff, (x + y + int(nSeed)) & 0xff);
        }
    }
    QByteArray ba;
    QBuffer buf(&ba);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPG", 80);
    return ba;
}

void Drain(const std::function<bool()>& fnDone)
{
    while (!fnDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The demo's parking gate camera, which reads plates, and its library
// "Stolen Vehicles" of 50 members.
const CHN_ID kGate = MakeChnId(1, 103);
constexpr qint64 kDemoLib = 2;

// Writes the member file of nLines lines (plates prefix + number); line i
// names the photo v<i % nPhotos>.jpg.
bool WriteMembers(const QString& strPath, const QString& strPrefix, int nLines, int nPhotos)
{
    QFile csv(strPath);
    if (!csv.open(QIODevice::WriteOnly))
        return false;
    csv.write(CsvWriter::Bom());
    csv.write(CsvWriter::Line(VehicleMemberCsv::ExportHeader()));
    for (int i = 0; i < nLines; ++i) {
        CVehicleInfo info;
        info.strPlateNo = QStringLiteral("%1%2").arg(strPrefix).arg(i, 6, 10, QLatin1Char('0')).toStdString();
        info.nPlateColor = i % 20;
        info.nPlateType = i % 23;
        info.nVehicleColor = (i * 7) % 20;
        csv.write(CsvWriter::Line(
            VehicleMemberCsv::ExportFields(info, VehicleMemberCsv::PhotoCell(QStringLiteral("v%1.jpg").arg(i % nPhotos)))));
    }
    return csv.error() == QFile::NoError;
}

struct ImportRun
{
    double dSeconds = 0;
    double dCpuSeconds = 0;     // of the whole process, photo checks included
    double dLongestGui = 0;
    int nProgress = 0, nUpdates = 0, nFailed = 0;
    qint64 nLongestQuiet = 0;
    QString strEnd;
};

// The import worker on its thread over the file into lLib, assigning through
// the member page.
ImportRun ImportFile(VehicleLibForm& page, qint64 lLib, const QString& strFile)
{
    ImportRun run;
    QThread thread;
    VehicleImportBackground worker(lLib);
    worker.moveToThread(&thread);
    QObject::connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, &page, &VehicleLibForm::slot_OnWipeVehicleLib,
                     Qt::DirectConnection);
    thread.start();
    bool bDone = false;
    QElapsedTimer t;
    qint64 nLastProgress = 0;
    QObject::connect(&worker, &VehicleImportBackground::set_progress, bench::App(), [&](int n) {
        run.nProgress = n;
        ++run.nUpdates;
        run.nLongestQuiet = std::max(run.nLongestQuiet, t.elapsed() - nLastProgress);
        nLastProgress = t.elapsed();
    });
    QObject::connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), bench::App(),
                     [&](CVehicleInfo, QString) { ++run.nFailed; });
    // The run's end: the bar full, then its notice (the finished text with
    // the counts, or why the file was not read). A full library's notice
    // comes before the end.
    QObject::connect(&worker, qOverload<QString>(&VehicleImportBackground::show_error_msg), bench::App(), [&](QString s) {
        if (run.nProgress == 100) {
            run.strEnd = s;
            bDone = true;
        }
    });
    bench::App()->ResetLongest();
    const double dCpu0 = bench::CpuSeconds();
    t.start();
    QMetaObject::invokeMethod(&worker, [&] { worker.OnImportFile(strFile); }, Qt::QueuedConnection);
    Drain([&] { return bDone; });
    run.dSeconds = t.elapsed() / 1000.0;
    run.dCpuSeconds = bench::CpuSeconds() - dCpu0;
    run.dLongestGui = bench::App()->Longest();
    thread.quit();
    thread.wait();
    return run;
}

// The newest member of the library (its id is the highest).
qint64 NewestMember(qint64 lLib)
{
    int nTotal = 0;
    CAlarmQueryCond cond;
    cond.nCount = 1;
    std::list<CVehicleInfo> lst;
    if (Svc()->VehicleQueryElement(cond, lLib, nTotal) != 0 || nTotal < 1)
        return 0;
    cond.nStart = quint32(nTotal - 1);
    Svc()->VehicleQueryLib(cond, lLib, nTotal, lst);
    return lst.empty() ? 0 : lst.front().lMemberId;
}

// Median milliseconds of 21 edits of the member, each to a plate of its own.
double EditMs(qint64 lMember, const QString& strPrefix)
{
    CVehicleInfo info;
    if (Svc()->VehicleGetMemberInfo(lMember, info) != 0)
        return -1;
    bench::Figures ms;
    for (int i = 0; i < 21; ++i) {
        info.strPlateNo = QStringLiteral("%1%2").arg(strPrefix).arg(i, 3, 10, QLatin1Char('0')).toStdString();
        QElapsedTimer t;
        t.start();
        if (Svc()->VehicleEditMemberInfo(info) != 0)
            return -1;
        ms.Add(t.nsecsElapsed() / 1e6);
    }
    return ms.Median();
}

// Median milliseconds of 21 plates of the member raised on the gate, each a
// match; bMatched false when one was not.
double MatchMs(qint64 lMember, bool& bMatched)
{
    bench::Figures ms;
    bMatched = true;
    for (int i = 0; i < 21; ++i) {
        CVehicleRecordLogInfo rec;
        QElapsedTimer t;
        t.start();
        const int rc = svc_test::RaiseVehicleResult(kGate, lMember, std::string(), &rec);
        ms.Add(t.nsecsElapsed() / 1e6);
        bMatched = bMatched && rc == 0 && rec.nRecordType == CVehicleRecordLogInfo::kMatch && rec.lMemberId == lMember;
    }
    return ms.Median();
}

// A match task in use now over the library, after the monitor flags it
// leaves are written (for at most a minute); false when it was refused.
bool WatchLibrary(qint64 lLib, const std::string& strName)
{
    CVehicleTaskInfo task;
    task.strTaskName = strName;
    task.nStartTime = N_TIME_T(QDateTime::currentSecsSinceEpoch()) - 3600;
    task.nEndTime = task.nStartTime + 2 * 86400;
    task.nAlarmType = 0;
    task.nMonitorReason = 1;
    task.lLibId = lLib;
    if (Svc()->VehicleAddTaskInfo(task) != 0)
        return false;
    QElapsedTimer t;
    t.start();
    for (int nPercent = 0; Svc()->FaceGetTaskProgress(nPercent) == 0 && nPercent < 100 && t.elapsed() < 60000;)
        QThread::msleep(50);
    return true;
}

double QueryMs(qint64 lLib, const std::list<CAlarmQueryCondItem>& lstItem, int& nTotal)
{
    CAlarmQueryCond cond;
    cond.nStart = 0;
    cond.nCount = 16;
    cond.lstItem = lstItem;
    std::list<CVehicleInfo> lst;
    QElapsedTimer t;
    t.start();
    Svc()->VehicleQueryLib(cond, lLib, nTotal, lst);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    const int nLines = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (!dir.isValid() || !bench::StartService(dir.path() + "/svc"))
        return 1;
    if (Svc()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }

    // The photos (a pool of 64 pictures, one file each line of the first
    // file) and the two member files.
    const QString strFiles = dir.path() + "/files";
    QDir().mkpath(strFiles + "/VehicleImage");
    std::vector<QByteArray> pool;
    for (quint32 i = 0; i < 64; ++i)
        pool.push_back(Photo(i + 1));
    qint64 nBytes = 0;
    QElapsedTimer gen;
    gen.start();
    for (int i = 0; i < nLines; ++i) {
        const QByteArray& ba = pool[size_t(i) % pool.size()];
        nBytes += ba.size();
        QFile pic(strFiles + QStringLiteral("/VehicleImage/v%1.jpg").arg(i));
        if (!pic.open(QIODevice::WriteOnly) || pic.write(ba) != ba.size())
            return 1;
    }
    const QString strFirst = strFiles + "/Vehicle Info.csv";
    const QString strSecond = strFiles + "/Vehicle Info more.csv";
    if (!WriteMembers(strFirst, QStringLiteral("IMP"), nLines, nLines)
        || !WriteMembers(strSecond, QStringLiteral("BIG"), 4 * nLines, nLines))
        return 1;
    std::printf("generated %d and %d lines and %d photos (%.1f KB average) in %.1f s\n", nLines, 4 * nLines, nLines,
                nBytes / 1024.0 / std::max(1, nLines), gen.elapsed() / 1000.0);

    // The first file into an empty library.
    VehicleLibForm page;
    const qint64 lImport = AddLib("Imported");
    const ImportRun first = ImportFile(page, lImport, strFirst);
    const double dImport = first.dSeconds;
    const double dImportGap = first.dLongestGui;
    const int nProgress = first.nProgress, nUpdates = first.nUpdates, nFailed = first.nFailed;
    const qint64 nLongestQuiet = first.nLongestQuiet;
    const int nImported = CountOf(lImport);
    if (!first.strEnd.startsWith(VehicleImportBackground::FinishedText())) {
        std::fprintf(stderr, "import ended with: %s\n", qPrintable(first.strEnd));
        return 1;
    }

    // The same vehicles added directly.
    const qint64 lDirect = AddLib("Direct");
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < nLines; ++i) {
        CVehicleInfo info;
        info.nIndex = 1;
        info.strPlateNo = "DIR" + std::to_string(i);
        info.strPicName = QStringLiteral("d%1.jpg").arg(i);
        info.baPicData = pool[size_t(i) % pool.size()];
        std::list<CVehicleInfo> lst{info};
        std::list<CBatchTaskResult> res;
        Svc()->BatchAddVehicle(lDirect, lst, res);
        if (!res.empty() && res.front().nResult == 0) {
            std::list<qint64> ids{res.front().lId};
            std::list<CBatchTaskResult> wipe(1);
            wipe.front().lId = res.front().lId;
            Svc()->VehicleWipeVehicleInfo(ids, lDirect, wipe);
        }
    }
    const double dDirect = t.elapsed() / 1000.0;

    // The first page of 16 over 100,000 members.
    const qint64 lBig = AddLib("Hundred Thousand");
    t.restart();
    svc_test::SeedVehicleMembers(lBig, 100000, 11);
    const double dSeed = t.elapsed() / 1000.0;
    int nAll = 0, nPart = 0, nColour = 0;
    const double dAll = QueryMs(lBig, {}, nAll);
    const double dPart = QueryMs(lBig, {{18, 5, "A1"}}, nPart);
    const double dColour = QueryMs(lBig, {{20, 0, "4"}}, nColour);

    // An edit and a live match of the newest member of the library of
    // 100,000 (the last a walk over the library looks at), against the same
    // in a demo library of 50.
    svc_test::SetDeviceStatus(103, 1);      // the parking recorder comes online
    svc_test::SetVehicleGeneratorManual(true);
    Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, kGate, reinterpret_cast<N_HWND>(quintptr(0x9001)));
    const bool bWatched = WatchLibrary(lBig, "Bench hundred thousand") && WatchLibrary(kDemoLib, "Bench demo");
    const qint64 lNewest = NewestMember(lBig), lDemoNewest = NewestMember(kDemoLib);
    const double dEditSmall = EditMs(lDemoNewest, QStringLiteral("EDS"));
    const double dEditLarge = EditMs(lNewest, QStringLiteral("EDL"));
    bool bMatchSmall = false, bMatchLarge = false;
    const double dMatchSmall = MatchMs(lDemoNewest, bMatchSmall);
    const double dMatchLarge = MatchMs(lNewest, bMatchLarge);
    Svc()->SmartSubscribeClear();
    svc_test::SetVehicleGeneratorManual(false);

    // The second file, four times as long, into a library of six times as
    // many members: 10N in the end.
    svc_test::SetVehicleLibLimit(std::max(100000, 10 * nLines));
    const qint64 lLarge = AddLib("Ten Times");
    t.restart();
    svc_test::SeedVehicleMembers(lLarge, 6 * nLines, 13);
    const double dSeedLarge = t.elapsed() / 1000.0;
    const ImportRun second = ImportFile(page, lLarge, strSecond);
    const int nLarge = CountOf(lLarge);
    if (!second.strEnd.startsWith(VehicleImportBackground::FinishedText()) || second.nFailed != 0) {
        std::fprintf(stderr, "second import ended with: %s (%d refused)\n", qPrintable(second.strEnd), second.nFailed);
        return 1;
    }
    const double dPerLine = dImport / std::max(1, nLines) * 1000;
    const double dPerLineLarge = second.dSeconds / std::max(1, 4 * nLines) * 1000;
    const double dCpuPerLine = first.dCpuSeconds / std::max(1, nLines) * 1000;
    const double dCpuPerLineLarge = second.dCpuSeconds / std::max(1, 4 * nLines) * 1000;
    // What the library list reads on the notices of an import.
    std::list<CVehicleLibInfo> lstLibs;
    const double dLibList = bench::MedianMs([&] { Svc()->VehicleGetAllLib(lstLibs); });

    // One window of 32 members with photos, as the export reads them.
    double dWindow = 0;
    {
        int nTotal = 0;
        CAlarmQueryCond cond;
        cond.nStart = 64;
        cond.nCount = 32;
        std::list<CVehicleInfo> lst;
        QElapsedTimer w;
        w.start();
        Svc()->VehicleQueryLib(cond, lImport, nTotal, lst);
        dWindow = w.nsecsElapsed() / 1e6;
    }
    std::printf("a window of 32 members with photos: %.1f ms\n", dWindow);

    // The export of the imported members with their photos.
    QDir().mkpath(dir.path() + "/out");
    ExportVehicleInfoThread exporter(dir.path() + "/out/Vehicle Info.csv", nImported, lImport);
    bool bExported = false, bOk = false;
    QObject::connect(&exporter, &ExportVehicleInfoThread::sigExportSuccess, &app, [&](QString) {
        bExported = bOk = true;
    });
    QObject::connect(&exporter, &ExportVehicleInfoThread::sigExportFail, &app, [&] { bExported = true; });
    bench::App()->ResetLongest();
    t.restart();
    exporter.start();
    Drain([&] { return bExported; });
    exporter.wait();
    const double dExport = t.elapsed() / 1000.0;
    const double dExportGap = bench::App()->Longest();

    std::printf("import of %d lines: %.2f s (%d vehicles in the library, %d refused, last progress %d, %d updates, "
                "longest quiet %.2f s), longest GUI event %.1f ms\n",
                nLines, dImport, nImported, nFailed, nProgress, nUpdates, nLongestQuiet / 1000.0, dImportGap);
    std::printf("direct BatchAddVehicle + VehicleWipeVehicleInfo x %d: %.2f s; import / direct = %.2f\n", nLines,
                dDirect, dDirect > 0 ? dImport / dDirect : 0);
    std::printf("import of %d lines into a library of %d (seeded in %.1f s): %.2f s (%d vehicles in the library, "
                "longest GUI event %.1f ms)\n",
                4 * nLines, 6 * nLines, dSeedLarge, second.dSeconds, nLarge, second.dLongestGui);
    std::printf("the library list with its counts then: %.1f ms (median of 5)\n", dLibList);
    std::printf("per line: %.3f ms into the empty library, %.3f ms into the large one; large / empty = %.2f\n",
                dPerLine, dPerLineLarge, dPerLine > 0 ? dPerLineLarge / dPerLine : 0);
    std::printf("processor time per line: %.3f ms into the empty library, %.3f ms into the large one; "
                "large / empty = %.2f\n",
                dCpuPerLine, dCpuPerLineLarge, dCpuPerLine > 0 ? dCpuPerLineLarge / dCpuPerLine : 0);
    std::printf("edit of a member (median of 21): %.2f ms at %d members, %.2f ms at 50; ratio %.2f\n", dEditLarge,
                nAll, dEditSmall, dEditSmall > 0 ? dEditLarge / dEditSmall : 0);
    std::printf("live plate match (median of 21): %.2f ms at %d members%s, %.2f ms at 50%s; ratio %.2f\n", dMatchLarge,
                nAll, bMatchLarge ? "" : " (NOT MATCHED)", dMatchSmall, bMatchSmall ? "" : " (NOT MATCHED)",
                dMatchSmall > 0 ? dMatchLarge / dMatchSmall : 0);
    std::printf("100,000 members seeded in %.1f s; first page of 16: %.1f ms (total %d), plate part %.1f ms "
                "(total %d), colour %.1f ms (total %d)\n",
                dSeed, dAll, nAll, dPart, nPart, dColour, nColour);
    std::printf("export of %d members with photos: %.2f s (%s, %.0f members/s), longest GUI event %.1f ms\n",
                nImported, dExport, bOk ? "succeeded" : "FAILED", dExport > 0 ? nImported / dExport : 0, dExportGap);
    const bool bQuery = std::max({dAll, dPart, dColour}) < 100;
    std::printf("targets: import < 5.5 s %s, large / empty per line < 1.5 %s, edit < 5 ms %s, live match < 5 ms %s, "
                "plate part < 50 ms %s, progress at least once a second %s, GUI event < 50 ms %s, "
                "first page < 100 ms %s\n",
                dImport < 5.5 ? "met" : "MISSED", dPerLineLarge < 1.5 * dPerLine ? "met" : "MISSED",
                dEditLarge >= 0 && dEditLarge < 5 ? "met" : "MISSED",
                bWatched && bMatchLarge && dMatchLarge < 5 ? "met" : "MISSED", dPart < 50 ? "met" : "MISSED",
                nLongestQuiet <= 1000 ? "met" : "MISSED",
                std::max(dImportGap, dExportGap) < 50 ? "met" : "MISSED",
                bQuery ? "met" : "MISSED");
    Svc()->CleanupService();
    return 0;
}
