// Writing video files: a clip of one camera's main stream (10 minutes by
// default) written as the service writes downloads, its time and its ratio
// to real time against the target (under 30 s for 10 minutes on two cores:
// run it as `taskset -c 0,1 bench_clip_write`); the baseline in the same
// run: drawing every frame whole, as a writer without the changed-region
// drawing would, for the same frame count. Then the longest stretch the GUI
// thread spends in one event while four live panes play, without and with a
// download of two minutes running (target under 50 ms).
//
//   bench_clip_write [minutes]

#include "bench_demo_site.h"
#include "bench_timing.h"

#include "svc/download/downloadtasks.h"
#include "svc/video/frame_painter.h"
#include "svc/video/video_file.h"
#include "svc/video/beans_video.h"
#include "svc/settings/beans_settings.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QPainter>
#include <QRasterWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

class Pane : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::black); }
};

// A recorded span of two minutes of the channel on one of the last days.
bool recordedSpan(CServiceManager* svc, CHN_ID chn, N_TIME_T& begin, N_TIME_T& end)
{
    const QDate today = QDate::currentDate();
    for (int back = 1; back <= 14; ++back) {
        RECORD_LIST list;
        const N_TIME_T day = QDateTime(today.addDays(-back), QTime(0, 0)).toSecsSinceEpoch();
        if (svc->AvSearchRecord(chn, RECSRC_DEVICE, RECTYPE_ALL, day, day + 86399, list) != SVC_OK)
            return false;
        for (const CRecordBean& r : list) {
            if (r.nEndTime - r.nStartTime >= 130) {
                begin = r.nStartTime + 5;
                end = begin + 120;
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchApp app(argc, argv);
    const int minutes = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    if (!bench::StartService(dir.path())) {
        std::fprintf(stderr, "service start failed\n");
        return 1;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    const std::vector<CHN_ID> channels = bench::OnlineChannels(svc);
    if (channels.empty()) {
        std::fprintf(stderr, "no online channel\n");
        return 1;
    }
    CChannelBean chn;
    svc->GetChnInfo(channels.front(), chn);

    CVideoFileSpec spec;
    spec.lChnId = chn.lChnId;
    spec.strName = QString::fromStdString(chn.strName);
    spec.nStream = 0;
    spec.nFps = CVideoFile::StreamFps(chn, 0);
    spec.nBeginMs = QDateTime(QDate(2026, 12, 1), QTime(10, 0)).toMSecsSinceEpoch();
    spec.nLengthMs = minutes * 60000LL;
    const QSize size = CVideoFile::FrameSize(spec);
    const qint64 frames = spec.nLengthMs * spec.nFps / 1000;

    // Baseline: every frame drawn whole (no encoding), for the same frames.
    {
        CFrameState state;
        state.lChnId = spec.lChnId;
        state.strName = spec.strName;
        state.resolution = size;
        QImage picture(size, QImage::Format_RGB32);
        const qint64 sample = qMin<qint64>(frames, 500);
        QElapsedTimer t;
        t.start();
        for (qint64 i = 0; i < sample; ++i) {
            CFramePainter::AtTime(state, spec.nBeginMs + i * 1000 / spec.nFps);
            CFramePainter::Draw(picture, state, QRegion(picture.rect()));
        }
        const double perFrame = t.nsecsElapsed() / 1e9 / sample;
        std::printf("baseline: drawing whole %dx%d frames alone: %.2f ms a frame, %.1f s for %lld frames\n",
                    size.width(), size.height(), perFrame * 1000, perFrame * frames, static_cast<long long>(frames));
        // What the writer draws and converts: only what changed.
        std::vector<uchar> yuv(size.width() * size.height() * 3 / 2);
        uchar* const planes[3] = {yuv.data(), yuv.data() + size.width() * size.height(),
                                  yuv.data() + size.width() * size.height() * 5 / 4};
        const int strides[3] = {size.width(), size.width() / 2, size.width() / 2};
        CFrameState previous = state;
        t.restart();
        for (qint64 i = 0; i < sample; ++i) {
            CFramePainter::AtTime(state, spec.nBeginMs + i * 1000 / spec.nFps);
            const QRegion changed = CFramePainter::Changed(previous, state, size);
            CFramePainter::Draw(picture, state, changed);
            for (const QRect& r : changed)
                CFramePainter::ToYuv420(picture, r, planes, strides);
            previous = state;
        }
        const double changedFrame = t.nsecsElapsed() / 1e9 / sample;
        std::printf("drawing and converting only what changed: %.2f ms a frame (%.1f x less)\n",
                    changedFrame * 1000, perFrame / changedFrame);
    }

    const QString path = dir.path() + QStringLiteral("/clip.mp4");
    const double cpu0 = bench::CpuSeconds();
    QElapsedTimer t;
    t.start();
    qint64 bytes = 0;
    const int rc = CVideoFile::Write(path, spec, std::function<bool(int)>(), &bytes);
    const double secs = t.nsecsElapsed() / 1e9;
    const double cpu = bench::CpuSeconds() - cpu0;
    if (rc != SVC_OK) {
        std::fprintf(stderr, "the clip was not written: %d\n", rc);
        return 1;
    }
    CVideoFileInfo info;
    CVideoFile::Probe(path, info);
    std::printf("clip of %d min, main stream %dx%d at %d fps, %s: written in %.1f s (CPU %.1f s), "
                "%.1f x real time, %.1f MB; target: under %d s\n",
                minutes, size.width(), size.height(), spec.nFps, qPrintable(CVideoFile::EncoderName()), secs, cpu,
                spec.nLengthMs / 1000.0 / secs, bytes / 1e6, minutes * 3);
    std::printf("probed: %s %dx%d %.2f fps, %.2f s\n", qPrintable(info.strCodec), info.size.width(),
                info.size.height(), info.dFps, info.nDurationMs / 1000.0);

    // Four live panes drawn on the GUI thread.
    std::vector<std::unique_ptr<Pane>> panes;
    for (int i = 0; i < 4; ++i) {
        auto pane = std::make_unique<Pane>();
        pane->resize(480, 270);
        pane->setPosition((i % 2) * 480, (i / 2) * 270);
        pane->show();
        svc->AvPlayLive(channels[i % channels.size()], reinterpret_cast<void*>(pane->winId()), 1);
        panes.push_back(std::move(pane));
    }
    bench::RunFor(1000);
    bench::App()->ResetLongest();
    bench::RunFor(3000);
    const double idle = bench::App()->Longest();

    CRecordCfgParam cfg;
    svc->GetSysConfig(SYSCFG_RECORD, cfg);
    cfg.strDownloadPath = dir.path() + QStringLiteral("/clips/");
    svc->SetSysConfig(SYSCFG_RECORD, cfg);
    N_TIME_T begin = 0, end = 0;
    if (!recordedSpan(svc, chn.lChnId, begin, end)) {
        std::fprintf(stderr, "no recorded span\n");
        return 1;
    }
    bench::App()->ResetLongest();
    QElapsedTimer d;
    d.start();
    if (svc->AvRecordStartDownload(chn.lChnId, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP) != SVC_OK) {
        std::fprintf(stderr, "the download did not start\n");
        return 1;
    }
    while (!CDownloadTasks::Instance().WaitIdle(0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double during = bench::App()->Longest();
    std::printf("longest GUI stretch with 4 live panes: %.1f ms without a download, %.1f ms during a 2-minute "
                "download (%.1f s); target: under 50 ms\n",
                idle, during, d.elapsed() / 1000.0);
    for (auto& pane : panes)
        svc->AvStopPlay(reinterpret_cast<void*>(pane->winId()));
    svc->CleanupService();
    return 0;
}
