// The vehicle member import: a member file of N lines (default 10,000) with
// N JPEG photos of about 30 KB in its "VehicleImage" folder imported into a
// library other than the root by the import worker on its thread, each new
// vehicle assigned to the library through the member page's slot, with its
// progress and the longest GUI event, against the same N vehicles added by
// direct BatchAddVehicle and VehicleWipeVehicleInfo calls in the same run;
// then VehicleQueryLib's first page of 16 over 100,000 members (no criteria,
// a plate part, a colour) and the export of the imported members.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_vehicle_import [lines]

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "framework/csv_writer.h"
#include "vehicle/lib/vehicle_exportmember.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_libform.h"
#include "vehicle/lib/vehicle_membercsv.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QBuffer>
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

    // The member file and its photos (a pool of 64 pictures, one file each).
    const QString strFiles = dir.path() + "/files";
    QDir().mkpath(strFiles + "/VehicleImage");
    std::vector<QByteArray> pool;
    for (quint32 i = 0; i < 64; ++i)
        pool.push_back(Photo(i + 1));
    qint64 nBytes = 0;
    QFile csv(strFiles + "/Vehicle Info.csv");
    if (!csv.open(QIODevice::WriteOnly))
        return 1;
    csv.write(CsvWriter::Bom());
    csv.write(CsvWriter::Line(VehicleMemberCsv::ExportHeader()));
    QElapsedTimer gen;
    gen.start();
    for (int i = 0; i < nLines; ++i) {
        const QByteArray& ba = pool[size_t(i) % pool.size()];
        nBytes += ba.size();
        const QString strName = QStringLiteral("v%1.jpg").arg(i);
        QFile pic(strFiles + "/VehicleImage/" + strName);
        if (!pic.open(QIODevice::WriteOnly) || pic.write(ba) != ba.size())
            return 1;
        CVehicleInfo info;
        info.strPlateNo = QStringLiteral("IMP%1").arg(i, 6, 10, QLatin1Char('0')).toStdString();
        info.nPlateColor = i % 20;
        info.nPlateType = i % 23;
        info.nVehicleColor = (i * 7) % 20;
        csv.write(CsvWriter::Line(VehicleMemberCsv::ExportFields(info, VehicleMemberCsv::PhotoCell(strName))));
    }
    csv.close();
    std::printf("generated %d lines and photos (%.1f KB average) in %.1f s\n", nLines,
                nBytes / 1024.0 / std::max(1, nLines), gen.elapsed() / 1000.0);

    // The import worker on its thread, assigning through the member page.
    VehicleLibForm page;
    const qint64 lImport = AddLib("Imported");
    QThread thread;
    VehicleImportBackground worker(lImport);
    worker.moveToThread(&thread);
    QObject::connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, &page, &VehicleLibForm::slot_OnWipeVehicleLib,
                     Qt::DirectConnection);
    thread.start();
    int nProgress = 0, nUpdates = 0, nFailed = 0;
    bool bDone = false;
    QElapsedTimer t;
    qint64 nLastProgress = 0, nLongestQuiet = 0;
    QObject::connect(&worker, &VehicleImportBackground::set_progress, &app, [&](int n) {
        nProgress = n;
        ++nUpdates;
        nLongestQuiet = std::max(nLongestQuiet, t.elapsed() - nLastProgress);
        nLastProgress = t.elapsed();
    });
    QObject::connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg), &app,
                     [&](CVehicleInfo, QString) { ++nFailed; });
    // The run's end: the bar full, then its notice (the finished text with
    // the counts, or why the file was not read). A full library's notice
    // comes before the end.
    QString strEnd;
    QObject::connect(&worker, qOverload<QString>(&VehicleImportBackground::show_error_msg), &app, [&](QString s) {
        if (nProgress == 100) {
            strEnd = s;
            bDone = true;
        }
    });
    bench::App()->ResetLongest();
    t.start();
    QMetaObject::invokeMethod(&worker, [&] { worker.OnImportFile(strFiles + "/Vehicle Info.csv"); },
                              Qt::QueuedConnection);
    Drain([&] { return bDone; });
    const double dImport = t.elapsed() / 1000.0;
    const double dImportGap = bench::App()->Longest();
    thread.quit();
    thread.wait();
    const int nImported = CountOf(lImport);
    if (!strEnd.startsWith(VehicleImportBackground::FinishedText())) {
        std::fprintf(stderr, "import ended with: %s\n", qPrintable(strEnd));
        return 1;
    }

    // The same vehicles added directly.
    const qint64 lDirect = AddLib("Direct");
    t.restart();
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
    std::printf("100,000 members seeded in %.1f s; first page of 16: %.1f ms (total %d), plate part %.1f ms "
                "(total %d), colour %.1f ms (total %d)\n",
                dSeed, dAll, nAll, dPart, nPart, dColour, nColour);
    std::printf("export of %d members with photos: %.2f s (%s, %.0f members/s), longest GUI event %.1f ms\n",
                nImported, dExport, bOk ? "succeeded" : "FAILED", dExport > 0 ? nImported / dExport : 0, dExportGap);
    const bool bQuery = std::max({dAll, dPart, dColour}) < 100;
    std::printf("targets: import < 8 s %s, progress at least once a second %s, GUI event < 50 ms %s, "
                "first page < 100 ms %s\n",
                dImport < 8 ? "met" : "MISSED", nLongestQuiet <= 1000 ? "met" : "MISSED",
                std::max(dImportGap, dExportGap) < 50 ? "met" : "MISSED", bQuery ? "met" : "MISSED");
    Svc()->CleanupService();
    return 0;
}
