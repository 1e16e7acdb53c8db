// Video files of recordings: written at the stream's size and frame rate
// for the span asked (read back with libavformat apart from the program),
// refused when damaged or foreign, and played in a window from their
// decoded pictures: length, seek, pause and frame steps.

#include "tests/svc/demosite_fixture.h"
#include "tests/crafted_video.h"
#include "tests/phone_video.h"
#include "tests/stays_still.h"
#include "tests/video_probe.h"

#include "svc/resultcode.h"
#include "svc/video/frame_painter.h"
#include "svc/video/local_file.h"
#include "svc/video/video_file.h"
#include "svc/core/core_testseam.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const CHN_ID kChn = MakeChnId(1, 101);      // "A Entrance"
const qint64 kBeginMs = QDateTime(QDate(2026, 12, 10), QTime(9, 30)).toMSecsSinceEpoch();

class Pane : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::black); }
};

CVideoFileSpec specOf(int stream, qint64 lengthMs)
{
    CVideoFileSpec spec;
    spec.lChnId = kChn;
    spec.strName = QStringLiteral("A Entrance");
    spec.nStream = stream;
    spec.nBeginMs = kBeginMs;
    spec.nLengthMs = lengthMs;
    spec.nFps = 25;
    return spec;
}

// The generated picture a recording with these settings holds at media time ms.
QImage expectedPicture(const CVideoFileSpec& spec, qint64 ms, const QSize& size)
{
    CFrameState state;
    state.lChnId = spec.lChnId;
    state.strName = spec.strName;
    state.nStream = spec.nStream;
    state.resolution = CFramePainter::Resolution(spec.nStream);
    CFramePainter::AtTime(state, spec.nBeginMs + ms);
    return CFramePainter::Picture(state, size);
}

// Mean difference of the grey levels of two pictures, on a grid of points.
double difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(x.size());
    double sum = 0;
    int n = 0;
    for (int row = 2; row < x.height(); row += 4) {
        for (int col = 2; col < x.width(); col += 4) {
            sum += qAbs(qGray(x.pixel(col, row)) - qGray(y.pixel(col, row)));
            ++n;
        }
    }
    return n ? sum / n : 255;
}

// The largest share of the pixels of one of the 16 x 16 blocks two pictures
// of one size are coded in that differ by more than 24 levels of green (most
// of the grey level), on every second pixel of each second row. A clip's
// coding softens edges (a fifth of a block with text); a block left from an
// earlier frame differs more.
double worstBlockDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 1;
    const int columns = (x.width() + 15) / 16;
    std::vector<int> differing(static_cast<size_t>(columns));
    std::vector<int> sampled(static_cast<size_t>(columns));
    double worst = 0;
    for (int top = 0; top < x.height(); top += 16) {
        std::fill(differing.begin(), differing.end(), 0);
        std::fill(sampled.begin(), sampled.end(), 0);
        for (int row = top; row < qMin(x.height(), top + 16); row += 2) {
            const uchar* p = x.constScanLine(row);
            const uchar* q = y.constScanLine(row);
            for (int col = 0; col < x.width(); col += 2) {
                const int d = int(p[col * 4 + 1]) - int(q[col * 4 + 1]);
                differing[size_t(col / 16)] += qAbs(d) > 24 ? 1 : 0;
                ++sampled[size_t(col / 16)];
            }
        }
        for (int c = 0; c < columns; ++c)
            worst = qMax(worst, double(differing[size_t(c)]) / sampled[size_t(c)]);
    }
    return worst;
}

// The log lines captured that name the file, with their levels.
QStringList refusalsOf(const QString& file)
{
    QStringList out;
    for (const svc_test::LogLine& line : svc_test::CapturedLog()) {
        if (line.text.contains(file))
            out << QStringLiteral("[%1] %2").arg(line.level).arg(line.text);
    }
    return out;
}

} // namespace

class tst_VideoFile : public QObject, public DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changedPartsMakeTheWholePicture_data();
    void changedPartsMakeTheWholePicture();
    void writesStreamSizeRateAndSpan_data();
    void writesStreamSizeRateAndSpan();
    void everyFrameShowsItsTime();
    void stoppedWriteLeavesNothing();
    void unwritableFolderLeavesNothing();
    void refusesDamagedAndForeignFiles_data();
    void refusesDamagedAndForeignFiles();
    void craftedFilesAnswerAtOnce_data();
    void craftedFilesAnswerAtOnce();
    void fileTurnedFifoIsNotWaitedOn_data();
    void fileTurnedFifoIsNotWaitedOn();
    void playsDecodedPictures();
    void encoderDefaultsPlayByTheirTimes_data();
    void encoderDefaultsPlayByTheirTimes();
    void stepsGoFrameToFrame_data();
    void stepsGoFrameToFrame();
    void turnedVideoShowsUpright_data();
    void turnedVideoShowsUpright();

private:
    // The test's files, apart from the service's data.
    QString folder() const { return m_dir->path() + QStringLiteral("/files"); }
    QString path(const QString& name) const { return folder() + QLatin1Char('/') + name; }
    // Shows pane at size and plays file in it: the pane's window handle;
    // nullptr when the pane does not show or the service refuses the file.
    void* playShown(Pane& pane, const QSize& size, const QString& file);
};

void* tst_VideoFile::playShown(Pane& pane, const QSize& size, const QString& file)
{
    pane.resize(size);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return nullptr;
    void* hwnd = reinterpret_cast<void*>(pane.winId());
    return m_svc->AvFilePlay(hwnd, file) == int(SVC_OK) ? hwnd : nullptr;
}

void tst_VideoFile::init()
{
    QVERIFY(UseDemoSite());
    // Real sizes and frame rates: the spans here are short.
    svc_test::SetQuickVideoFiles(false);
    svc_test::ResetVideo();
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QVERIFY(QDir().mkpath(folder()));
}

void tst_VideoFile::cleanup()
{
    svc_test::ResetVideo();
    LeaveDemoSite();
}

void tst_VideoFile::changedPartsMakeTheWholePicture_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("osd");
    QTest::addColumn<bool>("ptz");

    QTest::newRow("main stream") << 0 << false << false;
    QTest::newRow("third stream") << 2 << false << false;
    QTest::newRow("sub stream with an OSD time") << 1 << true << false;
    QTest::newRow("PTZ camera standing turned") << 1 << false << true;
}

// Frame after frame, drawing only what changed gives the picture drawn whole.
void tst_VideoFile::changedPartsMakeTheWholePicture()
{
    QFETCH(int, stream);
    QFETCH(bool, osd);
    QFETCH(bool, ptz);

    CFrameState state;
    state.lChnId = kChn;
    state.strName = QStringLiteral("A Entrance");
    state.nStream = stream;
    state.resolution = CFramePainter::Resolution(stream);
    if (ptz) {
        state.bPtz = true;
        state.dPan = 60;
        state.dTilt = 5;
        state.dZoom = 1.5;
    }
    if (osd) {
        CEncodeOsdText text;
        text.pos = QPoint(5000, 5000);
        text.items.append(qMakePair(2, QString()));
        state.osd.append(text);
    }
    const QSize size = state.resolution;
    QImage incremental(size, QImage::Format_RGB32);
    CFrameState previous = state;
    // Across a second's change, at 25 frames a second.
    for (int i = 0; i < 40; ++i) {
        CFramePainter::AtTime(state, kBeginMs + 600 + i * 40);
        CFramePainter::Draw(incremental, state,
                            i == 0 ? QRegion(incremental.rect()) : CFramePainter::Changed(previous, state, size));
        previous = state;
        if (i % 4 == 0 || i == 39)
            QVERIFY2(incremental == CFramePainter::Picture(state, size), qPrintable(QString::number(i)));
    }
}

void tst_VideoFile::writesStreamSizeRateAndSpan_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<qint64>("lengthMs");
    QTest::addColumn<QString>("format");

    QTest::newRow("main stream, mp4") << 0 << QStringLiteral("mp4") << qint64(2000) << QStringLiteral("mov,mp4");
    QTest::newRow("sub stream, ts") << 1 << QStringLiteral("ts") << qint64(3000) << QStringLiteral("mpegts");
    QTest::newRow("third stream, avi, not whole seconds") << 2 << QStringLiteral("avi") << qint64(1520)
                                                          << QStringLiteral("avi");
    // Longer than one part that an encoder writes: the parts make one stream.
    QTest::newRow("third stream, mp4, several parts") << 2 << QStringLiteral("mp4") << qint64(25000)
                                                      << QStringLiteral("mov,mp4");
}

void tst_VideoFile::writesStreamSizeRateAndSpan()
{
    QFETCH(int, stream);
    QFETCH(QString, suffix);
    QFETCH(qint64, lengthMs);
    QFETCH(QString, format);

    const CVideoFileSpec spec = specOf(stream, lengthMs);
    const QString file = path(QStringLiteral("clip.") + suffix);
    QList<int> progress;
    qint64 size = 0;
    QCOMPARE(CVideoFile::Write(file, spec, [&](int percent) { progress << percent; return true; }, &size),
             int(SVC_OK));
    QCOMPARE(size, QFileInfo(file).size());
    QVERIFY(!progress.isEmpty());
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));

    const ProbedVideo probed = ProbeVideo(file);
    QVERIFY(probed.bOpened);
    QVERIFY2(probed.strFormat.startsWith(format), qPrintable(probed.strFormat));
    QCOMPARE(probed.strCodec, CVideoFile::EncoderName() == QLatin1String("libx264") ? QStringLiteral("h264")
                                                                                      : QStringLiteral("mpeg4"));
    QCOMPARE(probed.size, CFramePainter::Resolution(stream));
    QCOMPARE(qRound(probed.dFps), 25);
    // One frame every 40 ms of the span; the duration within a frame or two.
    QCOMPARE(probed.nPackets, int((lengthMs + 20) / 40));
    // A key frame every two seconds.
    QCOMPARE(probed.nKeyPackets, int((lengthMs + 1999) / 2000));
    QVERIFY2(qAbs(probed.nDurationMs - lengthMs) <= 80, qPrintable(QString::number(probed.nDurationMs)));

    // What the file tells of its recording.
    CVideoFileInfo info;
    QCOMPARE(CVideoFile::Probe(file, info), int(SVC_OK));
    QCOMPARE(info.size, probed.size);
    QCOMPARE(info.lChnId, kChn);
    QCOMPARE(info.nBeginMs, kBeginMs);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
}

// Each decoded frame of a main-stream clip is the picture of its time, block
// by block: where the crossing element moved and where the time under the
// picture changed, across key frames and the parts encoded apart (only the
// blocks that changed are coded anew).
void tst_VideoFile::everyFrameShowsItsTime()
{
    // Past the first part of five key-frame intervals.
    const CVideoFileSpec spec = specOf(0, 10600);
    const QString file = path(QStringLiteral("clip.mp4"));
    QCOMPARE(CVideoFile::Write(file, spec), int(SVC_OK));
    const ProbedVideo probed = ProbeVideo(file);
    QCOMPARE(probed.strCodec, QStringLiteral("h264"));
    QCOMPARE(probed.nPackets, 265);
    QCOMPARE(probed.nKeyPackets, 6);
    QVERIFY2(qAbs(probed.nDurationMs - spec.nLengthMs) <= 40, qPrintable(QString::number(probed.nDurationMs)));
    // The first frames, the time's change, a key frame, the next part (from
    // frame 250) and the last frames.
    const auto looked = [](int i) {
        return i < 12 || (i >= 24 && i < 27) || (i >= 49 && i < 52) || (i >= 248 && i < 253) || i >= 262;
    };
    const QList<QImage> frames = DecodeVideo(file, looked);
    QCOMPARE(frames.size(), 265);
    const QSize size = CFramePainter::Resolution(0);
    for (int i = 0; i < frames.size(); ++i) {
        if (!looked(i))
            continue;
        QCOMPARE(frames[i].size(), size);
        const double worst = worstBlockDifference(frames[i], expectedPicture(spec, i * 40, size));
        QVERIFY2(worst < 0.3, qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(worst)));
    }
}

void tst_VideoFile::stoppedWriteLeavesNothing()
{
    const QString file = path(QStringLiteral("stopped.mp4"));
    int calls = 0;
    QCOMPARE(CVideoFile::Write(file, specOf(1, 2000), [&](int percent) { ++calls; return percent < 50; }),
             int(SVC_ERR_STOPPED));
    QVERIFY(calls > 1);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
}

void tst_VideoFile::unwritableFolderLeavesNothing()
{
    QFile blocker(path(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(CVideoFile::Write(path(QStringLiteral("blocker/clip.mp4")), specOf(2, 1000)), int(SVC_ERR_WRITE_FILE));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("blocker")});
    // An empty span is no recording.
    QCOMPARE(CVideoFile::Write(path(QStringLiteral("empty.mp4")), specOf(2, 0)), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("empty.mp4"))));
}

void tst_VideoFile::refusesDamagedAndForeignFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");    // in the refusal's log line

    const QString unread = QStringLiteral("its container cannot be read");
    QTest::newRow("missing") << QStringLiteral("missing") << int(SVC_ERR_FILE_MISSING)
                             << QStringLiteral("it does not exist");
    QTest::newRow("empty") << QStringLiteral("empty") << int(SVC_ERR_FILE_CORRUPTED) << unread;
    QTest::newRow("random bytes") << QStringLiteral("random") << int(SVC_ERR_FILE_CORRUPTED) << unread;
    QTest::newRow("text") << QStringLiteral("text") << int(SVC_ERR_FILE_CORRUPTED) << unread;
    QTest::newRow("mp4 cut in half") << QStringLiteral("truncated") << int(SVC_ERR_FILE_CORRUPTED) << unread;
    QTest::newRow("mp4 header only") << QStringLiteral("header") << int(SVC_ERR_FILE_CORRUPTED) << unread;
}

void tst_VideoFile::refusesDamagedAndForeignFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, reason);

    const QString file = path(QStringLiteral("bad.mp4"));
    QByteArray content;
    if (kind == QLatin1String("random")) {
        QRandomGenerator random(7);
        for (int i = 0; i < 200000; ++i)
            content.append(char(random.bounded(256)));
    } else if (kind == QLatin1String("text")) {
        content = "channel,begin,end\n1,2,3\n";
    } else if (kind == QLatin1String("truncated") || kind == QLatin1String("header")) {
        const QString good = path(QStringLiteral("good.mp4"));
        QCOMPARE(CVideoFile::Write(good, specOf(1, 2000)), int(SVC_OK));
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        content = in.readAll();
        content.truncate(kind == QLatin1String("header") ? 48 : content.size() / 2);
    }
    if (kind != QLatin1String("missing")) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    CVideoFileInfo info;
    QCOMPARE(CVideoFile::Probe(file, info), result);
    QCOMPARE(info.nDurationMs, qint64(0));

    // A window playing live goes on as it was.
    void* hwnd = reinterpret_cast<void*>(quintptr(0x3001));
    QCOMPARE(m_svc->AvPlayLive(kChn, hwnd, 1), int(SVC_OK));
    svc_test::StartLogCapture();
    const auto stopCapture = qScopeGuard([] { svc_test::StopLogCapture(); });
    QCOMPARE(m_svc->AvFilePlay(hwnd, file), result);
    QCOMPARE(refusalsOf(file).size(), 1);
    QVERIFY2(refusalsOf(file).first().contains(reason), qPrintable(refusalsOf(file).first()));
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(hwnd, st), int(SVC_OK));
    QCOMPARE(st.nPlayType, int(PLAYTYPE_LIVE));
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
}

void tst_VideoFile::craftedFilesAnswerAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");
    for (const crafted_video::Case& c : crafted_video::Cases())
        QTest::newRow(c.pName) << QString::fromLatin1(c.pName) << c.nResult << QString::fromLatin1(c.pReason);
}

// Probing and playing a crafted file answers without waiting on it: a fifo
// is never opened, a picture larger than 8K is refused before anything is
// decoded, and of many streams only the first video stream is read. A file
// refused writes one log line with the reason.
void tst_VideoFile::craftedFilesAnswerAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, reason);

    const QString file = crafted_video::Make(QDir(folder()), kind);
    if (file.isEmpty() && kind != QLatin1String("fifo") && !avcodec_find_encoder_by_name("libx264"))
        QSKIP("no H.264 encoder");
    QVERIFY2(!file.isEmpty(), "the file could not be made");

    void* hwnd = reinterpret_cast<void*>(quintptr(0x3002));
    svc_test::StartLogCapture();
    const auto stopCapture = qScopeGuard([] { svc_test::StopLogCapture(); });
    std::atomic<bool> done{false};
    int probed = -1, played = -1, length = 0;
    std::thread call([&] {
        CVideoFileInfo info;
        probed = CVideoFile::Probe(file, info);
        played = m_svc->AvFilePlay(hwnd, file);
        if (played == SVC_OK)
            m_svc->AvGetFileTime(hwnd, length);
        done = true;
    });
    // A reader waiting in the fifo's open lets a writer open it without
    // waiting; the writer then ends the wait.
    bool readerWaited = false;
    const auto fifoReaderWaits = [&] {
        if (kind != QLatin1String("fifo"))
            return false;
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(done || (readerWaited = fifoReaderWaits()), 60000);
    if (readerWaited) {
        // Released over and over until the call has returned.
        while (!done)
            fifoReaderWaits();
    }
    call.join();
    QVERIFY2(!readerWaited, "the fifo was opened and waited on");
    QCOMPARE(probed, result);
    QCOMPARE(played, result);
    const QStringList refusals = refusalsOf(file);
    if (result == SVC_OK) {
        QCOMPARE(refusals, QStringList());
    } else {
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().startsWith(QLatin1String("[3] ")) && refusals.first().contains(reason),
                 qPrintable(refusals.first()));
    }
    CPlayStatusBean st;
    if (result == SVC_OK) {
        QVERIFY(length >= 1);
        QCOMPARE(m_svc->AvPlayGetStatus(hwnd, st), int(SVC_OK));
        QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
    } else {
        QVERIFY(!svc_test::SessionState(hwnd, st));
    }
}

void tst_VideoFile::fileTurnedFifoIsNotWaitedOn_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("video file") << true;
    QTest::newRow("recording of an earlier version") << false;
}

// A regular file replaced by a fifo after it was looked at by its name is
// refused as no regular file, its open not waiting for a writer: the local
// video files and the recordings of earlier versions go through one opener.
void tst_VideoFile::fileTurnedFifoIsNotWaitedOn()
{
    QFETCH(bool, video);

    const QString file = path(QStringLiteral("Turned.mp4"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("WCREC 1\n") > 0);
    plain.close();
    std::atomic<bool> turned{false};
    svc_test::BeforeNextRegularOpen([&](const QString& opened) {
        turned = opened == file && QFile::remove(file) && ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
    });
    const auto clearSeam = qScopeGuard([] { svc_test::BeforeNextRegularOpen(nullptr); });

    std::atomic<bool> done{false};
    int result = -1;
    QString refusal;
    std::thread call([&] {
        if (video) {
            CVideoFileInfo info;
            result = CVideoFile::Probe(file, info, &refusal);
        } else {
            CLocalFileInfo info;
            result = CLocalFile::Read(file, info);
        }
        done = true;
    });
    // An open waiting in the fifo for a writer is let go (a writer opened
    // and closed again), so that the call returns whatever it answers.
    while (!done) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        std::this_thread::yield();
    }
    call.join();
    QVERIFY2(turned, "the file was not replaced between the two looks");
    QCOMPARE(result, int(SVC_ERR_FILE_MISSING));
    if (video)
        QCOMPARE(refusal, QStringLiteral("it is no regular file"));
}

void tst_VideoFile::playsDecodedPictures()
{
    const CVideoFileSpec spec = specOf(1, 3000);
    const QString file = path(QStringLiteral("Recording.mp4"));
    QCOMPARE(CVideoFile::Write(file, spec), int(SVC_OK));

    svc_test::UseManualClock(QDateTime(QDate(2026, 12, 11), QTime(8, 0)).toSecsSinceEpoch());
    Pane pane;
    void* hwnd = playShown(pane, QSize(352, 288), file);
    QVERIFY(hwnd);
    int length = 0;
    QCOMPARE(m_svc->AvGetFileTime(hwnd, length), int(SVC_OK));
    QCOMPARE(length, 3);
    CPlayStatusBean st;
    QCOMPARE(m_svc->AvPlayGetStatus(hwnd, st), int(SVC_OK));
    QCOMPARE(st.lChnId, kChn);
    QCOMPARE(st.nEndTime, N_TIME_T(3));

    // The picture shown is the file's at the media time: nearer to it than
    // to the picture a second away.
    const auto showsAt = [&](qint64 ms) {
        const QImage shown = svc_test::LastFrame(hwnd);
        if (shown.isNull())
            return false;
        const double here = difference(shown, expectedPicture(spec, ms, shown.size()));
        const double away = difference(shown, expectedPicture(spec, ms < 1500 ? ms + 1000 : ms - 1000, shown.size()));
        return here < 3 && here < away;
    };
    QTRY_VERIFY_WITH_TIMEOUT(showsAt(0), 5000);
    svc_test::AdvanceClock(1200);
    QTRY_VERIFY_WITH_TIMEOUT(showsAt(1200), 5000);

    // Seek back, pause, step a frame on and back.
    QCOMPARE(m_svc->AvSetPlayTimeMs(hwnd, 400), int(SVC_OK));
    QCOMPARE(m_svc->AvPausePlay(hwnd, 1), int(SVC_OK));
    svc_test::AdvanceClock(1000);
    QCOMPARE(svc_test::SessionMediaMs(hwnd), qint64(400));
    QTRY_VERIFY_WITH_TIMEOUT(showsAt(400), 5000);
    QCOMPARE(m_svc->AvStepForward(hwnd), int(SVC_OK));
    QCOMPARE(m_svc->AvStepForward(hwnd), int(SVC_OK));
    QCOMPARE(svc_test::SessionMediaMs(hwnd), qint64(480));
    QCOMPARE(m_svc->AvStepBack(hwnd), int(SVC_OK));
    QCOMPARE(svc_test::SessionMediaMs(hwnd), qint64(440));
    QCOMPARE(m_svc->AvSetPlayTimeMs(hwnd, 2500), int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(showsAt(2500), 5000);

    // A damaged file in its place changes nothing.
    const QString bad = path(QStringLiteral("bad.ts"));
    QFile out(bad);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, '\x47'));
    out.close();
    QCOMPARE(m_svc->AvFilePlay(hwnd, bad), int(SVC_ERR_FILE_CORRUPTED));
    QCOMPARE(m_svc->AvGetFileTime(hwnd, length), int(SVC_OK));
    QCOMPARE(length, 3);
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
}

void tst_VideoFile::encoderDefaultsPlayByTheirTimes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<qint64>("startMs");     // the time stamp of the first frame
    QTest::addColumn<int>("keyInterval");   // frames from key frame to key frame (0: the encoder's own)

    QTest::newRow("ts") << QStringLiteral("mpegts") << false << qint64(0) << 0;
    QTest::newRow("ts with AAC") << QStringLiteral("mpegts") << true << qint64(0) << 0;
    // As ffmpeg's own program writes a .ts.
    QTest::newRow("ts from 1.4 s with AAC") << QStringLiteral("mpegts") << true << qint64(1400) << 0;
    QTest::newRow("ts, a key frame a second") << QStringLiteral("mpegts") << false << qint64(0) << 25;
    QTest::newRow("mp4") << QStringLiteral("mp4") << false << qint64(0) << 0;
    QTest::newRow("mp4 with AAC") << QStringLiteral("mp4") << true << qint64(0) << 0;
}

// A file as libx264 writes it by its own defaults (B-frames, one key frame in
// the file) shows its first picture at once and each picture at its time:
// it stays on the picture while the clock stands, goes with the clock and
// shows the picture of the time it is set to, decoded from a key frame
// before it.
void tst_VideoFile::encoderDefaultsPlayByTheirTimes()
{
    QFETCH(QString, format);
    QFETCH(bool, sound);
    QFETCH(qint64, startMs);
    QFETCH(int, keyInterval);

    if (!avcodec_find_encoder_by_name("libx264"))
        QSKIP("no H.264 encoder");
    const QByteArray formatName = format.toLatin1();
    BarVideo spec;
    spec.pFormat = formatName.constData();
    spec.nWidth = 320;
    spec.nHeight = 180;
    spec.nFps = 25;
    spec.nFrames = 75;
    spec.nBarWidth = 16;
    spec.nBarStep = 4;      // across the picture in 76 frames: no jump, no second key frame
    spec.bSound = sound;
    spec.bEncoderDefaults = true;
    spec.nKeyInterval = keyInterval;
    spec.nStartMs = startMs;
    const QString file = path(format == QLatin1String("mp4") ? QStringLiteral("clip.mp4") : QStringLiteral("clip.ts"));
    QVERIFY(WriteBarVideo(file, spec));
    const ProbedVideo probed = ProbeVideo(file);
    QCOMPARE(probed.nPackets, 75);
    QVERIFY2(keyInterval ? probed.nKeyPackets >= 75 / keyInterval : probed.nKeyPackets == 1,
             qPrintable(QString::number(probed.nKeyPackets)));
    QVERIFY(probed.nReordered > 0);

    svc_test::UseManualClock(QDateTime(QDate(2026, 12, 11), QTime(8, 0)).toSecsSinceEpoch());
    Pane pane;
    void* hwnd = playShown(pane, QSize(spec.nWidth, spec.nHeight), file);
    QVERIFY(hwnd);
    int length = 0;
    QCOMPARE(m_svc->AvGetFileTime(hwnd, length), int(SVC_OK));
    QCOMPARE(length, 3);

    // The frame whose bar the picture shown has; -1 without one.
    const auto shownFrame = [&]() {
        const QImage shown = svc_test::LastFrame(hwnd).convertToFormat(QImage::Format_RGB32);
        if (shown.isNull())
            return -1;
        double sum = 0;
        int n = 0;
        for (int y = shown.height() * 2 / 5; y < shown.height() * 3 / 5; ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (qGray(shown.pixel(x, y)) > 150) {
                    sum += x;
                    ++n;
                }
            }
        }
        if (n == 0)
            return -1;
        const double centre = sum / n * spec.nWidth / shown.width();
        return qRound((centre - spec.nBarWidth / 2.0) / spec.nBarStep);
    };
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 0, 5000);
    QVERIFY2(test_wait::StaysStill([&] { return shownFrame() == 0; }, 200), "the pictures ran on without the clock");
    svc_test::AdvanceClock(1000);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 25, 5000);
    svc_test::AdvanceClock(1000);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 50, 5000);
    // Back and on again.
    QCOMPARE(m_svc->AvSetPlayTimeMs(hwnd, 440), int(SVC_OK));
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 11, 5000);
    svc_test::AdvanceClock(2000);
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 61, 5000);
    // Back, past a key frame where there is one a second.
    QCOMPARE(m_svc->AvSetPlayTimeMs(hwnd, 2200), int(SVC_OK));
    QTRY_COMPARE_WITH_TIMEOUT(shownFrame(), 55, 5000);
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
}

void tst_VideoFile::stepsGoFrameToFrame_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<QList<qint64>>("steps");    // the media times after one, two, three steps on

    QTest::newRow("25 fps") << 25 << QList<qint64>{40, 80, 120};
    QTest::newRow("30 fps: a frame is 33.3 ms") << 30 << QList<qint64>{33, 67, 100};
    QTest::newRow("60 fps: a frame is 16.7 ms") << 60 << QList<qint64>{17, 33, 50};
}

// Each step shows the file's next frame: the steps do not drift off the
// frames of a rate whose frame is no whole number of milliseconds.
void tst_VideoFile::stepsGoFrameToFrame()
{
    QFETCH(int, fps);
    QFETCH(QList<qint64>, steps);

    CVideoFileSpec spec = specOf(2, 2000);
    spec.nFps = fps;
    const QString file = path(QStringLiteral("steps.mp4"));
    QCOMPARE(CVideoFile::Write(file, spec), int(SVC_OK));
    void* hwnd = reinterpret_cast<void*>(quintptr(0x3002));
    QCOMPARE(m_svc->AvFilePlay(hwnd, file), int(SVC_OK));
    QCOMPARE(m_svc->AvPausePlay(hwnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvSetPlayTimeMs(hwnd, 0), int(SVC_OK));
    for (qint64 expected : steps) {
        QCOMPARE(m_svc->AvStepForward(hwnd), int(SVC_OK));
        QCOMPARE(svc_test::SessionMediaMs(hwnd), expected);
    }
    // And back the same way.
    for (int i = steps.size() - 2; i >= -1; --i) {
        QCOMPARE(m_svc->AvStepBack(hwnd), int(SVC_OK));
        QCOMPARE(svc_test::SessionMediaMs(hwnd), i >= 0 ? steps[i] : qint64(0));
    }
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
}

void tst_VideoFile::turnedVideoShowsUpright_data()
{
    QTest::addColumn<int>("turn");      // clockwise, as the file's display matrix asks
    QTest::addColumn<QPointF>("bar");   // where the first frame's bar shows, as shares of the picture

    // The bar stands at the left edge of the stored picture.
    QTest::newRow("as stored") << 0 << QPointF(0.02, 0.5);
    QTest::newRow("held upright: a quarter clockwise") << 90 << QPointF(0.5, 0.02);
    QTest::newRow("upside down") << 180 << QPointF(0.98, 0.5);
    QTest::newRow("a quarter anticlockwise") << 270 << QPointF(0.5, 0.98);
}

// A phone's video shows as the phone was held: the player turns each
// picture as the file's display matrix says.
void tst_VideoFile::turnedVideoShowsUpright()
{
    QFETCH(int, turn);
    QFETCH(QPointF, bar);

    const QString file = path(QStringLiteral("VID_%1.mp4").arg(turn));
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(WritePhoneVideo(file, 1, turn));
    Pane pane;
    void* hwnd = playShown(pane, turn % 180 ? QSize(180, 320) : QSize(320, 180), file);
    QVERIFY(hwnd);
    QCOMPARE(m_svc->AvPausePlay(hwnd, 1), int(SVC_OK));
    QCOMPARE(m_svc->AvSetPlayTimeMs(hwnd, 0), int(SVC_OK));
    // The centre of the bright pixels of the picture shown, in a cross
    // through its middle that the pane's texts in the corners leave free.
    const auto barAt = [&](QPointF& at) {
        const QImage shown = svc_test::LastFrame(hwnd);
        if (shown.isNull())
            return false;
        const int w = shown.width(), h = shown.height();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool inCross = (x > w * 0.35 && x < w * 0.65) || (y > h * 0.3 && y < h * 0.7);
                if (inCross && qGray(shown.pixel(x, y)) > 180) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
        if (n == 0)
            return false;
        at = QPointF(sx / n / w, sy / n / h);
        return true;
    };
    QPointF at;
    const auto barWhereExpected = [&] {
        return barAt(at) && qAbs(at.x() - bar.x()) < 0.05 && qAbs(at.y() - bar.y()) < 0.05;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(barWhereExpected(), qPrintable(QStringLiteral("bar at %1, %2").arg(at.x()).arg(at.y())),
                              5000);
    QCOMPARE(m_svc->AvStopPlay(hwnd), int(SVC_OK));
}

// An executable of its own: it links FFmpeg's libraries for its probe, which
// the other service tests' bundle must not map (they bring the OpenCL loader).
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    tst_VideoFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_video_file.moc"
