// The online project import on a generated archive (default 200 MB in
// 2,000 stored files) served by the demo visual programming server on
// 127.0.0.1: the download by COnlineLoad, the copy by CopyFileThread and the
// unpack by DecompreFileThread, each against a plain baseline run in the
// same process (a QNetworkAccessManager download into a QFile, QFile::copy,
// a plain extraction). Prints the rates and their ratios, the
// resident memory growth during each step and the longest gap of the GUI
// thread's event loop.
//
//   bench_central_import [--mb N] [--files N]
//
// Targets: each step at least 0.7 of its baseline, memory growth below
// 32 MB, no GUI-thread gap above 50 ms.

#include "app/startup/decomprefile_thread.h"
#include "central/copyfile_thread.h"
#include "svc/core/zipio.h"
#include "central/networkimport_dlg.h"
#include "central/onlineload.h"
#include "svc/visualserver/visualserver.h"

#include "bench_timing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The ampersand, space and hash have special meaning in a URL, so the code reaches the server
// unchanged only when DownloadUrl escapes them. The same string also yields the download's file
// name through FileNameFor.
const QString kCode = QStringLiteral("bench&code #1");

// The kernel gives the figure in kB, hence the factor: a line "VmRSS:   51200 kB" is cut after the
// colon, trimmed and split to "51200", which returns 52428800. An unreadable file or an absent
// line gives 0.
qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of 0, so the text is read whole before it is split instead
    // of relying on the size.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// Watches the GUI thread while a step runs: the longest gap between the
// ticks of a 1 ms timer and the highest resident size.
class Watch
{
public:
    // The timer ticks only while the GUI thread's event loop runs, so a Watch measures something
    // only while waitFor pumps events.
    Watch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 nNow = m_clock.nsecsElapsed();
            // The gap includes the timer's own 1 ms: ticks at 10 ms and 37 ms count as 27 ms.
            m_dGapMs = std::max(m_dGapMs, (nNow - m_nLast) / 1e6);
            m_nLast = nNow;
            // Resident size is sampled at every tenth tick only, because reading /proc each
            // millisecond would load the very thread being measured.
            if (++m_nTicks % 10 == 0)
                m_nPeak = std::max(m_nPeak, residentBytes());
        });
    }
    // The base size is taken before the clock starts, and m_nLast = 0 matches the clock's zero, so
    // the wait for the first tick counts as a gap too. The application's own longest event is
    // reset as well, since GapMs combines both.
    void Start()
    {
        m_nBase = residentBytes();
        m_nPeak = m_nBase;
        m_dGapMs = 0;
        m_clock.start();
        m_nLast = 0;
        bench::App()->ResetLongest();
        m_timer.start();
    }
    // The last sample gives a step too short for ten ticks a memory reading as well.
    void Stop()
    {
        m_timer.stop();
        m_nPeak = std::max(m_nPeak, residentBytes());
    }
    // The application's figure is read live, not frozen by Stop, so call this right after Stop,
    // before further events are processed.
    double GapMs() const { return std::max(m_dGapMs, bench::App()->Longest()); }
    // Not negative, because the peak starts at the base and only rises.
    double GrowthMb() const { return (m_nPeak - m_nBase) / 1048576.0; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    // Time of the previous tick in nanoseconds on m_clock.
    qint64 m_nLast = 0;
    qint64 m_nBase = 0;
    qint64 m_nPeak = 0;
    long m_nTicks = 0;
    double m_dGapMs = 0;
};

// The index page counts as one of the nFiles, so nFiles - 1 parts of nBytes / nFiles bytes follow.
// With 200 MB and 2,000 files that is 1,999 parts of 104,857 bytes, slightly under the size asked
// for.
bool makeArchive(const QString& strPath, qint64 nBytes, int nFiles)
{
    zipFile zip = zipOpen64(QFile::encodeName(strPath).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const qint64 nEach = std::max<qint64>(1, nBytes / nFiles);
    QByteArray data(int(nEach), Qt::Uninitialized);
    // The fixed seed repeats the same pseudo-random sequence in every run, which keeps runs
    // comparable.
    QRandomGenerator rng(42);
    // Opens, writes and closes one entry, as a zip writer holds one open entry at a time. The &&
    // chain stops at the first call that fails.
    auto add = [zip](const QString& strName, const QByteArray& content) {
        zip_fileinfo info{};
        info.tmz_date.tm_year = 2026;
        // Months count from 0 but days from 1, so the zeroed structure already means January while
        // the day has to be set.
        info.tmz_date.tm_mday = 1;
        // Stored: what a built project of pictures and scripts mostly is.
        return zipOpenNewFileInZip64(zip, strName.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0)
                   == ZIP_OK
               && zipWriteInFileInZip(zip, content.constData(), unsigned(content.size())) == ZIP_OK
               && zipCloseFileInZip(zip) == ZIP_OK;
    };
    bool bOk = add(QStringLiteral("build/index.html"), "<html><body>bench</body></html>");
    for (int i = 1; bOk && i < nFiles; ++i) {
        rng.fillRange(reinterpret_cast<quint32*>(data.data()), int(data.size() / 4));
        bOk = add(QStringLiteral("build/assets/part%1.bin").arg(i, 4, 10, QLatin1Char('0')), data);
    }
    // zipClose stands on the left of the && so that the archive is closed even when adding an
    // entry failed.
    return zipClose(zip, nullptr) == ZIP_OK && bOk;
}

// Pumps the GUI thread's events until fnDone holds; false means the timeout passed first (ten
// minutes by default). The condition is tested before any event is handled, and it has to be
// changed by something these events deliver or by another thread.
bool waitFor(const std::function<bool()>& fnDone, int nTimeoutMs = 600000)
{
    QElapsedTimer t;
    t.start();
    while (!fnDone()) {
        if (t.elapsed() > nTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Plain extraction of every entry.
bool extractPlain(const QString& strArchive, const QString& strDir)
{
    CZipReader zip(strArchive);
    if (!zip.IsOpen())
        return false;
    QByteArray buf(1 << 16, Qt::Uninitialized);
    for (bool b = zip.First(); b; b = zip.Next()) {
        CZipReader::Entry entry;
        if (!zip.Current(entry))
            return false;
        const QString strOut = QDir(strDir).filePath(entry.name);
        // makeArchive writes no directory entries, so a folder such as build/assets has to be
        // created from the file's path. mkpath also succeeds when the folder exists.
        QDir().mkpath(QFileInfo(strOut).absolutePath());
        QFile out(strOut);
        if (!zip.OpenEntry() || !out.open(QIODevice::WriteOnly))
            return false;
        qint64 n;
        while ((n = zip.Read(buf.data(), buf.size())) > 0)
            out.write(buf.constData(), n);
        zip.CloseEntry();
    }
    return true;
}

// Both rates use the same byte count, so the ratio equals dBaseMs / dMs: 200 MB in 500 ms against
// 400 ms is 400 and 500 MB/s, ratio 0.80. The targets are only printed and do not affect the exit
// code.
void printStep(const char* szName, qint64 nBytes, double dMs, double dBaseMs, double dGrowthMb, double dGapMs)
{
    const double dRate = nBytes / 1048576.0 / (dMs / 1000.0);
    const double dBase = nBytes / 1048576.0 / (dBaseMs / 1000.0);
    std::printf("%-9s %9.1f MB/s   baseline %9.1f MB/s   ratio %.2f (target >= 0.70)", szName, dRate, dBase,
                dRate / dBase);
    std::printf("   memory +%.1f MB (< 32)   GUI gap %.1f ms (<= 50)\n", dGrowthMb, dGapMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    int nMb = 200;
    int nFiles = 2000;
    const QStringList args = app.arguments();
    // Stopping one short of the end keeps at(i + 1) in range, so an option without a value is
    // ignored. Text that is not a number converts to 0 and is raised to the minimum.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--mb"))
            nMb = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--files"))
            nFiles = std::max(2, args.at(i + 1).toInt());
    }
    // Declared before the server and the other users of its files, so the directory is deleted
    // after they are gone.
    QTemporaryDir oDir;
    if (!oDir.isValid())
        return 1;
    const QString strArchive = oDir.filePath(QStringLiteral("source.zip"));
    std::printf("generating %d MB in %d stored files...\n", nMb, nFiles);
    std::fflush(stdout);
    if (!makeArchive(strArchive, qint64(nMb) * 1048576, nFiles)) {
        std::fprintf(stderr, "cannot write the archive\n");
        return 1;
    }
    // The real size, zip headers included: it verifies the download and is the byte count behind
    // all the printed rates.
    const qint64 nSize = QFileInfo(strArchive).size();
    std::printf("archive %.1f MB\n", nSize / 1048576.0);

    CVisualServer oServer;
    if (!oServer.Start(0, kCode, strArchive)) {
        std::fprintf(stderr, "cannot start the server\n");
        return 1;
    }
    // The server was started with port 0, so the URL can be built only now that its actual port is
    // known.
    const QUrl url = NetworkImportDlg::DownloadUrl(QStringLiteral("127.0.0.1"), QString::number(oServer.Port()), kCode);
    Watch oWatch;
    QElapsedTimer t;
    const QString strDownloadDir = oDir.filePath(QStringLiteral("project/download"));
    const QString strName = NetworkImportDlg::FileNameFor(kCode);
    const QString strDownloaded = QDir(strDownloadDir).filePath(strName);
    // The trailing slash matters, because file names are appended to this path by plain
    // concatenation.
    const QString strProject = oDir.filePath(QStringLiteral("project/"));

    // Each step and its baseline alternate for kRounds rounds; medians are
    // printed (the machine may be shared), growth and gaps are the worst.
    const int kRounds = 3;
    bench::Figures oDown, oBaseDown, oCopy, oBaseCopy, oUnpack, oBaseUnpack;
    double dGrowth[3] = {0, 0, 0};
    double dGap[3] = {0, 0, 0};
    // nStep is 0 for download, 1 for copy and 2 for unpack, as in the calls to printStep at the
    // end.
    auto note = [&](int nStep) {
        dGrowth[nStep] = std::max(dGrowth[nStep], oWatch.GrowthMb());
        dGap[nStep] = std::max(dGap[nStep], oWatch.GapMs());
    };
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        // Download: a plain access manager into a file, then COnlineLoad.
        {
            const QString strBaseFile = oDir.filePath(QStringLiteral("baseline.zip"));
            QNetworkAccessManager oManager;
            QFile oOut(strBaseFile);
            if (!oOut.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 1;
            t.start();
            QNetworkReply* pReply = oManager.get(QNetworkRequest(url));
            QObject::connect(pReply, &QNetworkReply::readyRead, [&] { oOut.write(pReply->readAll()); });
            if (!waitFor([pReply] { return pReply->isFinished(); }))
                return 1;
            // Picks up bytes that arrived after the last readyRead; closing the file then flushes
            // its buffer within the measured time.
            oOut.write(pReply->readAll());
            oOut.close();
            oBaseDown.Add(t.nsecsElapsed() / 1e6);
            // oOut is destroyed before oManager, so a reply left to its manager would outlive the
            // file its lambda writes to.
            delete pReply;
            QFile::remove(strBaseFile);
        }
        {
            COnlineLoad oLoad;
            oLoad.SetDownloadDir(strDownloadDir);
            bool bDone = false;
            bool bOk = false;
            QObject::connect(&oLoad, &COnlineLoad::sigDownloadFinish, &app, [&](bool b, const QString&) {
                bDone = true;
                bOk = b;
            });
            waitFor([] { return true; });
            oWatch.Start();
            t.start();
            // Queued, so the slot runs inside waitFor, where the watch is already ticking. The
            // slot is found by name at run time, so its name and argument types must match
            // exactly.
            QMetaObject::invokeMethod(&oLoad, "slotStartLoad", Qt::QueuedConnection, Q_ARG(QUrl, url),
                                      Q_ARG(QString, strName));
            if (!waitFor([&bDone] { return bDone; }))
                return 1;
            oDown.Add(t.nsecsElapsed() / 1e6);
            oWatch.Stop();
            note(0);
            if (!bOk || QFileInfo(strDownloaded).size() != nSize) {
                std::fprintf(stderr, "the download failed\n");
                return 1;
            }
        }

        // Copy: QFile::copy, then CopyFileThread on its thread.
        {
            const QString strBaseCopy = oDir.filePath(QStringLiteral("copy_baseline.zip"));
            // QFile::copy refuses to overwrite an existing target.
            QFile::remove(strBaseCopy);
            t.start();
            if (!QFile::copy(strDownloaded, strBaseCopy))
                return 1;
            oBaseCopy.Add(t.nsecsElapsed() / 1e6);
            QFile::remove(strBaseCopy);
        }
        {
            QThread oThread;
            CopyFileThread oCopyWorker;
            oCopyWorker.moveToThread(&oThread);
            oThread.start();
            bool bDone = false;
            bool bOk = false;
            // With app as the context object the lambda runs on the GUI thread, although the
            // worker emits from oThread, so the two flags need no lock.
            QObject::connect(&oCopyWorker, &CopyFileThread::sigCopyFinished, &app, [&](bool b, const QString&) {
                bDone = true;
                bOk = b;
            });
            oWatch.Start();
            t.start();
            QMetaObject::invokeMethod(&oCopyWorker, "slotCopy", Qt::QueuedConnection, Q_ARG(QString, strDownloaded),
                                      Q_ARG(QString, strProject));
            if (!waitFor([&bDone] { return bDone; }))
                return 1;
            oCopy.Add(t.nsecsElapsed() / 1e6);
            oWatch.Stop();
            note(1);
            // A QThread must not be destroyed while running, so the thread is ended before this
            // block closes.
            oThread.quit();
            oThread.wait();
            if (!bOk)
                return 1;
        }

        // Unpack: a plain extraction, then DecompreFileThread.
        {
            const QString strPlain = oDir.filePath(QStringLiteral("plain"));
            t.start();
            // Reads the project.zip that the copy step left in strProject, so the order of the
            // steps matters.
            if (!extractPlain(strProject + QStringLiteral("project.zip"), strPlain))
                return 1;
            oBaseUnpack.Add(t.nsecsElapsed() / 1e6);
            QDir(strPlain).removeRecursively();
        }
        {
            DecompreFileThread oUnpackThread;
            oUnpackThread.SetPaths(strProject + QStringLiteral("project.zip"), strProject);
            bool bDone = false;
            QObject::connect(&oUnpackThread, &TaskThread::sig_Ended, &app, [&] { bDone = true; });
            oWatch.Start();
            t.start();
            oUnpackThread.start();
            if (!waitFor([&bDone] { return bDone; }))
                return 1;
            oUnpack.Add(t.nsecsElapsed() / 1e6);
            oWatch.Stop();
            note(2);
            // The signal can arrive before run() has returned, so the thread is joined before its
            // result is read and the object destroyed.
            oUnpackThread.wait();
            if (!oUnpackThread.Succeeded()) {
                std::fprintf(stderr, "unpacking failed: %s\n", qPrintable(oUnpackThread.ErrorText()));
                return 1;
            }
        }
        // Removes the unpacked tree and the download so that the next round creates them anew.
        QDir(strProject + QStringLiteral("build")).removeRecursively();
        QFile::remove(strDownloaded);
    }
    std::printf("medians of %d rounds\n", kRounds);
    printStep("download", nSize, oDown.Median(), oBaseDown.Median(), dGrowth[0], dGap[0]);
    printStep("copy", nSize, oCopy.Median(), oBaseCopy.Median(), dGrowth[1], dGap[1]);
    printStep("unpack", nSize, oUnpack.Median(), oBaseUnpack.Median(), dGrowth[2], dGap[2]);
    oServer.Stop();
    return 0;
}
