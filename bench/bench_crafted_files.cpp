// Crafted local video files probed and played in a window: for each the
// answer, the time of the probe, of AvFilePlay, until its first picture and
// of AvStopPlay, and the peak memory over the start (VmHWM, reset before
// each file), against a plain two-second recording of the program (the
// baseline, in the same run). A fifo reader that waits is let go and shown
// as "waited". Run it under the offscreen platform; it prints its figures.
//
//   bench_crafted_files

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "svc/resultcode.h"
#include "svc/video/video_file.h"
#include "svc/video/video_testseam.h"
#include "tests/crafted_video.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRasterWindow>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The native window whose winId serves as the play handle in measure(). It paints only a black
// ground over its own size.
class Pane : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::black); }
};

// kB of a /proc/self/status line ("VmHWM", "VmRSS").
qint64 statusKb(const char* key)
{
    // The first line that begins with key wins. The cut skips the key and one more character, so
    // for "VmRSS:" and a line "VmRSS:", tab, "51200 kB" the tab goes too and 51200 is returned. -1
    // means that the file did not open or has no such line.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(strlen(key)) + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    // Writing 5 here makes the kernel set VmHWM back to the current resident size, so the next
    // peak read belongs to one file alone.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Row
{
    // A pictureMs of -1 means that no picture came. print() then shows "-" and counts the picture
    // as 0 ms.
    int probe = -1, play = -1;
    double probeMs = 0, playMs = 0, pictureMs = -1, stopMs = 0;
    qint64 peakMb = 0;
    bool waited = false;
};

Row measure(CServiceManager* svc, Pane& pane, const QString& file, bool fifo)
{
    Row row;
    void* hwnd = reinterpret_cast<void*>(pane.winId());
    std::atomic<bool> done{false}, waited{false};
    // Runs beside the calls below, because a reader's open of a fifo can block this thread until a
    // writer appears. For other files the loop ends at once.
    std::thread watch([&] {
        const QByteArray name = QFile::encodeName(file);
        while (fifo && !done) {
            // With O_NONBLOCK this open fails as long as nobody has the fifo open for reading.
            // When it succeeds a reader was there, and the close gives it end of file instead of
            // an endless wait.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                waited = true;
            }
            std::this_thread::yield();
        }
    });
    resetPeak();
    // Taken after the reset, so that the difference to the later peak is the growth caused by this
    // file.
    const qint64 before = statusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    CVideoFileInfo info;
    row.probe = CVideoFile::Probe(file, info);
    row.probeMs = t.nsecsElapsed() / 1e6;
    t.restart();
    row.play = svc->AvFilePlay(hwnd, file);
    row.playMs = t.nsecsElapsed() / 1e6;
    if (row.play == SVC_OK) {
        t.restart();
        // The event loop has to turn while waiting. After 20 s without a picture the wait ends and
        // pictureMs stays -1.
        while (svc_test::LastFrame(hwnd).isNull() && t.elapsed() < 20000)
            bench::RunFor(5);
        if (!svc_test::LastFrame(hwnd).isNull())
            row.pictureMs = t.nsecsElapsed() / 1e6;
    }
    t.restart();
    svc->AvStopPlay(hwnd);
    row.stopMs = t.nsecsElapsed() / 1e6;
    // Whole megabytes, rounded down: a growth of 50000 kB gives 48.
    row.peakMb = (statusKb("VmHWM:") - before) / 1024;
    // The order matters: without done the fifo loop would never end and join() would hang. The
    // thread uses locals of this call, so it must end before the return.
    done = true;
    watch.join();
    row.waited = waited;
    return row;
}

void print(const char* name, const Row& row, double baseMs)
{
    const QString picture = row.pictureMs < 0 ? QStringLiteral("-") : QString::number(row.pictureMs, 'f', 1);
    // The last figure is the sum of the four times over the baseline's sum: 2 + 3 + 40 + 5 ms
    // against 25 ms gives 2.0.
    std::printf("%-26s %6d %6d %9.1f %9.1f %9s %8.1f %8lld %8.1f%s\n", name, row.probe, row.play, row.probeMs,
                row.playMs, qPrintable(picture), row.stopMs, row.peakMb,
                baseMs > 0 ? (row.probeMs + row.playMs + qMax(0.0, row.pictureMs) + row.stopMs) / baseMs : 0.0,
                row.waited ? "  waited" : "");
    // Flushed row by row, so the finished rows are out even if a later file ends the process.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    QTemporaryDir dir;
    if (!bench::StartService(dir.path())) {
        std::fprintf(stderr, "service start failed\n");
        return 1;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const QDir files(dir.path());
    Pane pane;
    pane.resize(352, 288);
    pane.show();

    CVideoFileSpec spec;
    spec.lChnId = MakeChnId(1, 101);
    spec.strName = QStringLiteral("A Entrance");
    spec.nStream = 1;
    spec.nBeginMs = QDateTime(QDate(2026, 12, 10), QTime(9, 30)).toMSecsSinceEpoch();
    spec.nLengthMs = 2000;
    const QString baseline = files.filePath(QStringLiteral("baseline.mp4"));
    if (CVideoFile::Write(baseline, spec) != SVC_OK) {
        std::fprintf(stderr, "baseline not written\n");
        return 1;
    }
    std::printf("%-26s %6s %6s %9s %9s %9s %8s %8s %8s\n", "file", "probe", "play", "probe ms", "play ms",
                "pic ms", "stop ms", "peak MB", "x base");
    const Row base = measure(svc, pane, baseline, false);
    const double baseMs = base.probeMs + base.playMs + qMax(0.0, base.pictureMs) + base.stopMs;
    print("baseline 2 s mp4", base, baseMs);
    for (const crafted_video::Case& c : crafted_video::Cases()) {
        const QString kind = QString::fromLatin1(c.pName);
        const QString file = crafted_video::Make(files, kind);
        // An empty path means that the case could not be made here; the run goes on with the next
        // one.
        if (file.isEmpty()) {
            std::printf("%-26s not made\n", c.pName);
            continue;
        }
        print(c.pName, measure(svc, pane, file, kind == QLatin1String("fifo")), baseMs);
    }
    svc->CleanupService();
    return 0;
}
