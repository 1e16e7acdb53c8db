// The member CSV import: a file of N rows (default 10,000) with N generated
// JPEG portraits in its "Image" folder imported into an empty library by
// the import worker on its thread, with its progress and the longest gap of
// the GUI event loop, against the same N BatchAddFace calls made directly
// in the same run; then the export of the imported members with their
// pictures.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_face_import [rows]

#include "bench_demo_site.h"

#include "face/lib/face_exportmember.h"
#include "face/lib/face_importdlg.h"
#include "framework/csv_writer.h"
#include "svc/face/face_portrait.h"
#include "svc/session/beans_session.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

// The service hands the new id back in lib.m_lLibId, so that field is read only after FaceAddLib
// has returned 0; a refused add gives -1.
qint64 AddLib(const QString& strName)
{
    CFaceLibInfo lib;
    lib.m_strLibName = strName;
    return CServiceManager::GetInstance()->FaceAddLib(lib) == 0 ? lib.m_lLibId : -1;
}

// Runs the event loop with a 5 ms ticker until fnDone; the longest gap
// between ticks.
double LongestGap(const std::function<bool()>& fnDone)
{
    QElapsedTimer clock;
    clock.start();
    // Starting from the clock's own first reading makes the wait for the first tick count as a gap
    // too. A quiet loop reports about 5 ms, the ticker's interval, so only what lies above that is
    // a stall.
    qint64 nLast = clock.nsecsElapsed();
    double dWorst = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 nNow = clock.nsecsElapsed();
        // Nanoseconds over 1e6 are milliseconds: ticks at 10,000,000 and 47,000,000 ns give a gap
        // of 37 ms. A tick held up by a long handler arrives late, and that lateness is what gets
        // measured.
        dWorst = std::max(dWorst, (nNow - nLast) / 1e6);
        nLast = nNow;
    });
    ticker.start();
    // Blocks for the next event as the program's loop does; the ticker
    // wakes it at least every 5 ms.
    while (!fnDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return dWorst;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and std::max lifts it to 1, so there is at least
    // one row.
    const int nRows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    if (!dir.isValid() || !bench::StartService(dir.path() + "/svc"))
        return 1;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER, std::string()) != 0) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    const QString strFiles = dir.path() + "/files";
    QDir().mkpath(strFiles + "/Image");
    QFile csv(strFiles + "/members.csv");
    if (!csv.open(QIODevice::WriteOnly))
        return 1;
    // A byte order mark counts as one only at the very start of a file, so it goes out before the
    // header.
    csv.write(CsvWriter::Bom());
    // The nine columns here and the nine values of each row below must keep the same order.
    csv.write(CsvWriter::Line({"Name", "Gender", "Date of Birth", "Nationality", "Province", "City", "ID Type",
                               "ID No.", "Image Path"}));
    // The portraits stay in memory so that the direct adds later use the very bytes the import
    // reads from disk.
    std::vector<QByteArray> pictures;
    QElapsedTimer gen;
    gen.start();
    for (int i = 0; i < nRows; ++i) {
        // Alternates 1 and 2: row 0 is 1 and written as Male, row 1 is 2 and written as Female.
        // The direct adds use the same formula.
        const int nGender = 1 + i % 2;
        pictures.push_back(FacePortrait::Render(quint64(0xB0000) + quint64(i), 1, nGender));
        const QString strName = QStringLiteral("p%1.jpg").arg(i);
        QFile pic(strFiles + "/Image/" + strName);
        // A short write counts as a failure as well. The file is flushed and closed when pic
        // leaves the loop body.
        if (!pic.open(QIODevice::WriteOnly) || pic.write(pictures.back()) != pictures.back().size())
            return 1;
        csv.write(CsvWriter::Line({QStringLiteral("Person %1").arg(i), nGender == 1 ? "Male" : "Female", "1990/1/5",
                                   "", "", "", "ID Card", QStringLiteral("IMP%1").arg(i), "Image/" + strName}));
    }
    // Closing flushes the buffered rows; the worker opens the file by its path and would otherwise
    // miss the last ones.
    csv.close();
    std::printf("generated %d rows and portraits in %.1f s\n", nRows, gen.elapsed() / 1000.0);

    // The import worker on its thread.
    const qint64 lImport = AddLib("Imported");
    QThread thread;
    ImportBackground worker(lImport);
    // From here on, calls queued to the worker run on the thread, leaving the GUI thread free to
    // tick.
    worker.moveToThread(&thread);
    thread.start();
    int nProgress = 0, nUpdates = 0, nFailed = 0;
    bool bDone = false;
    // With app as the context object, signals from the worker's thread are queued to the GUI
    // thread. The counters are therefore touched by one thread and need no lock.
    QObject::connect(&worker, &ImportBackground::set_progress, &app, [&](int n) {
        nProgress = n;
        ++nUpdates;
    });
    QStringList lstRefused;
    QObject::connect(&worker, &ImportBackground::show_failed_rows, &app, [&](QList<FaceImportFailure> lst) {
        nFailed += lst.size();
        for (const FaceImportFailure& f : lst)
            lstRefused << QStringLiteral("%1 (%2): %3").arg(QString::fromStdString(f.oFace.m_strName), f.oFace.m_strPicName, f.strError);
    });
    // The message text is ignored: whatever it says, it ends the wait. Queued signals arrive in
    // the order they were sent, so progress and refusals sent before it are already counted.
    QObject::connect(&worker, qOverload<QString>(&ImportBackground::show_error_msg), &app,
                     [&](QString) { bDone = true; });
    QElapsedTimer t;
    t.start();
    // Queued to the worker's thread; a plain call would run the import on the GUI thread and block
    // the loop being measured.
    QMetaObject::invokeMethod(&worker, [&] { worker.OnImportFile(strFiles + "/members.csv"); }, Qt::QueuedConnection);
    const double dGap = LongestGap([&] { return bDone; });
    const double dImport = t.elapsed() / 1000.0;
    // The thread must have ended before worker and thread are destroyed at the end of main; Qt
    // aborts when a running QThread is destroyed.
    thread.quit();
    thread.wait();
    CFaceLibInfo lib;
    pSvc->FaceGetLibInfo(lImport, lib);

    // The same adds made directly.
    const qint64 lDirect = AddLib("Direct");
    t.restart();
    for (int i = 0; i < nRows; ++i) {
        CFaceInfo face;
        face.m_lIndex = 1;
        face.m_strName = "Direct " + std::to_string(i);
        face.m_nGender = 1 + i % 2;
        // The same date as 1990/1/5 in the CSV, given here in the form without separators.
        face.m_strBirthday = "19900105";
        face.m_strIdNo = "DIR" + std::to_string(i);
        face.m_strPicName = QStringLiteral("d%1.jpg").arg(i);
        face.m_byPicData = pictures[size_t(i)];
        // A list of one for each call, so the loop pays the full cost of a call for every member.
        std::list<CFaceInfo> lst{face};
        std::list<CBatchTaskResult> res;
        pSvc->BatchAddFace(lDirect, lst, res);
    }
    const double dDirect = t.elapsed() / 1000.0;

    // The export of the imported members.
    ExportFaceInfoThread exporter;
    CAlarmQueryCond cond;
    cond.lstItem.push_back({24, 0, std::to_string(lImport)});
    exporter.SetQuery(lImport, cond);
    // -1 means still running; the wait below ends on a code of 0 or more.
    int nResult = -1;
    QObject::connect(&exporter, &SuperExportThread::sig_exprotfinished, &app,
                     [&](QString, QString, QString, int n) { nResult = n; });
    t.restart();
    exporter.SetExportFile(dir.path() + "/out/export.csv");
    QDir().mkpath(dir.path() + "/out");
    exporter.start();
    const double dExportGap = LongestGap([&] { return nResult >= 0; });
    const double dExport = t.elapsed() / 1000.0;

    std::printf("import of %d rows: %.2f s (%d members added, %d refused, last progress %d, %d updates), "
                "longest GUI gap %.1f ms\n",
                nRows, dImport, lib.m_nFaceCount, nFailed, nProgress, nUpdates, dGap);
    for (const QString& strRefused : lstRefused)
        std::printf("  refused: %s\n", qPrintable(strRefused));
    // elapsed() counts whole milliseconds, so a very small run can take 0 and needs the guard. An
    // import of 12 s against 8 s direct prints 1.50.
    std::printf("direct BatchAddFace x %d: %.2f s; import / direct = %.2f\n", nRows, dDirect,
                dDirect > 0 ? dImport / dDirect : 0);
    std::printf("export of %d members with pictures: %.2f s (result %d), longest GUI gap %.1f ms\n",
                lib.m_nFaceCount, dExport, nResult, dExportGap);
    // The gap verdict takes the worse of the two runs: 12 ms and 61 ms is a miss. Verdicts are
    // only printed; the exit code stays 0.
    std::printf("targets: import < 10 s %s, export < 5 s %s, GUI gap < 50 ms %s\n", dImport < 10 ? "met" : "MISSED",
                dExport < 5 ? "met" : "MISSED", std::max(dGap, dExportGap) < 50 ? "met" : "MISSED");
    pSvc->CleanupService();
    return 0;
}
