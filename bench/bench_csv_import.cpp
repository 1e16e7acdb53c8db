// The CSV reader and the vehicle member import over a member file of some
// 10 MB (default), clean and with one stray quote in its first cell, in the
// same run: the reader alone over each file (median of three reads) and the
// import worker over each, its adds answered at once without the service;
// the stray-quote file against the clean one as ratios.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_csv_import [megabytes]

#include "framework/csv_reader.h"
#include "framework/csv_writer.h"
#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_membercsv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes every vehicle at once, as a library with room would.
class AcceptingImport : public VehicleImportBackground
{
public:
    // The import worker with only its add step replaced, so parsing and checking stay in the
    // measured time.
    AcceptingImport() : VehicleImportBackground(7) {}

protected:
    int AddOne(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult) override
    {
        // Each vehicle gets result 0 and the next id, starting from 1. The result carries the
        // vehicle's own nIndex, which ties it to its line.
        for (const CVehicleInfo& info : lstInfo) {
            CBatchTaskResult res;
            res.lIndex = info.nIndex;
            res.lId = ++m_lNextId;
            res.nResult = 0;
            lstResult.push_back(res);
        }
        return 0;
    }

private:
    qint64 m_lNextId = 0;
};

// Writes a header and then lines until nBytes is reached, so the file can be longer by part of a
// line. nRows counts the data lines without the header.
bool WriteMembers(const QString& strPath, qint64 nBytes, bool bStrayQuote, int& nRows)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray ba = CsvWriter::Bom() + CsvWriter::Line(VehicleMemberCsv::ExportHeader());
    nRows = 0;
    while (ba.size() < nBytes) {
        // The plates run P1000000, P1000001 and so on, so no two are equal. A line is 23 bytes,
        // which makes about 455,900 lines in 10 MB.
        const QByteArray baPlate = "P" + QByteArray::number(nRows + 1000000);
        // The stray quote stands before the first plate only and is never closed:
        // "P1000000,Blue,,White, is the first data line.
        ba += (nRows == 0 && bStrayQuote ? "\"" : "") + baPlate + ",Blue,,White,\r\n";
        ++nRows;
    }
    // A short write, for example on a full disk, counts as a failure too.
    return file.write(ba) == ba.size();
}

double Median(std::vector<double> lst)
{
    // Sorts its own copy. The list must not be empty; for three reads index 1 is the middle one.
    std::sort(lst.begin(), lst.end());
    return lst[lst.size() / 2];
}

// Seconds to read every record of the file; nRecords the records read.
double ReadAll(const QString& strPath, int& nRecords)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The clock starts once the file is open, so only the reader's own work is timed.
    QElapsedTimer t;
    t.start();
    CsvReader reader(&file);
    QStringList lstField;
    nRecords = 0;
    while (reader.ReadRecord(lstField))
        ++nRecords;
    return t.nsecsElapsed() / 1e9;
}

struct ImportRun
{
    double dSeconds = 0;
    int nRefused = 0;
    QString strNotice;
};

ImportRun Import(const QString& strPath)
{
    ImportRun run;
    // Declared after run, so the worker goes first and its connections never outlive what they
    // write to.
    AcceptingImport worker;
    // The signal has two overloads. The one with a vehicle comes once for each refusal and is
    // counted; the one with text alone brings the notice, of which the last is kept.
    QObject::connect(&worker, qOverload<CVehicleInfo, QString>(&VehicleImportBackground::show_error_msg),
                     [&](CVehicleInfo, QString) { ++run.nRefused; });
    QObject::connect(&worker, qOverload<QString>(&VehicleImportBackground::show_error_msg),
                     [&](QString str) { run.strNotice = str; });
    QElapsedTimer t;
    t.start();
    // Called directly on this thread, so both lambdas have run by the time it returns.
    worker.OnImportFile(strPath);
    run.dSeconds = t.nsecsElapsed() / 1e9;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // An argument that is not a number reads as 0 and gives files with the header alone.
    const double dMegabytes = argc > 1 ? QByteArray(argv[1]).toDouble() : 10.0;
    const qint64 nBytes = qint64(dMegabytes * 1024 * 1024);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString strClean = dir.filePath(QStringLiteral("clean.csv"));
    const QString strStray = dir.filePath(QStringLiteral("stray.csv"));
    int nRows = 0, nStrayRows = 0;
    if (!WriteMembers(strClean, nBytes, false, nRows) || !WriteMembers(strStray, nBytes, true, nStrayRows))
        return 1;
    std::printf("member files of %.1f MB, %d data lines each; the second opens a quote in its first cell\n",
                nBytes / 1048576.0, nRows);

    std::vector<double> lstClean, lstStray;
    int nCleanRecords = 0, nStrayRecords = 0;
    // The two files take turns, so that a drift in the machine's speed touches both alike.
    for (int i = 0; i < 3; ++i) {
        lstClean.push_back(ReadAll(strClean, nCleanRecords));
        lstStray.push_back(ReadAll(strStray, nStrayRecords));
    }
    const double dClean = Median(lstClean);
    const double dStray = Median(lstStray);
    std::printf("reader, clean file:  %.3f s (%d records)\n", dClean, nCleanRecords);
    std::printf("reader, stray quote: %.3f s (%d records)\n", dStray, nStrayRecords);
    std::printf("reader, stray quote / clean = %.2f\n", dClean > 0 ? dStray / dClean : 0);

    const ImportRun clean = Import(strClean);
    const ImportRun stray = Import(strStray);
    std::printf("import, clean file:  %.3f s: %s\n", clean.dSeconds, qPrintable(clean.strNotice));
    std::printf("import, stray quote: %.3f s: %s\n", stray.dSeconds, qPrintable(stray.strNotice));
    std::printf("import, stray quote / clean = %.2f\n", clean.dSeconds > 0 ? stray.dSeconds / clean.dSeconds : 0);
    // The header is a record too: with 3 data lines the reader must give 4 records, and the import
    // must end in " 2 added, 1 refused.". So the quote may cost its own line but no other, and the
    // clean file may lose none.
    const bool bCounts = nStrayRecords == nRows + 1 && stray.nRefused == 1 && clean.nRefused == 0
                         && stray.strNotice.endsWith(QStringLiteral(" %1 added, 1 refused.").arg(nRows - 1));
    std::printf("every line read and counted with the stray quote: %s\n", bCounts ? "yes" : "NO");
    // Exit code 2 stands for wrong counts, 1 for a failed set-up. The times never decide the code.
    return bCounts ? 0 : 2;
}
