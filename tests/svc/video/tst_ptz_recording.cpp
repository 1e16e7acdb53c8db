// Recordings of a PTZ camera: the local recording and the download of the
// seconds the camera was moved (read back with libavformat apart from the
// program), and their playback, show what the live pane showed then.

#include "av_test_util.h"
#include "tests/svc/demosite_fixture.h"
#include "tests/video_probe.h"

#include "svc/download/downloadtasks.h"
#include "svc/ptz/beans_ptz.h"
#include "svc/resultcode.h"
#include "svc/settings/beans_settings.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtTest>

#include <functional>
#include <map>

namespace {

void* const kWnd = reinterpret_cast<void*>(quintptr(0x2101));
void* const kPlayWnd = reinterpret_cast<void*>(quintptr(0x2102));
const CHN_ID kPtz = MakeChnId(1, 201);      // IPC Lobby PTZ
const QDate kDay(2026, 12, 10);

// The moments (ms after the recording began) that are compared: before the
// camera moves, while it turns right (or stands at preset 1) and after it
// stopped at 60 degrees (or went to preset 2).
const qint64 kMoments[] = {0, 2000, 4000};
const qint64 kLengthMs = 5000;

// Mean difference of the grey levels of two pictures, both made small
// (smoothed) so that coding and the drawing size of texts hardly count.
double difference(const QImage& a, const QImage& b)
{
    const auto small = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(QSize(80, 45), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage x = small(a);
    const QImage y = small(b);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qGray(x.pixel(col, row)) - qGray(y.pixel(col, row)));
    }
    return sum / (x.width() * x.height());
}

// Copies the download task records it is shown.
class TaskRecorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        if (e->nType == EVENT_TASK_PROGRESS && e->lParam3 == 1 && e->lParam2)
            m_tasks.append(*reinterpret_cast<const CDownloadTaskBean*>(e->lParam2));
    }
    // The record of the first task that ended (finished, stopped or without recording).
    bool Ended(CDownloadTaskBean& out) const
    {
        QMutexLocker lock(&m_mutex);
        for (const CDownloadTaskBean& t : m_tasks) {
            if (t.nState != DOWNLOAD_STATE_WAITING && t.nState != DOWNLOAD_STATE_RUNNING) {
                out = t;
                return true;
            }
        }
        return false;
    }

private:
    mutable QMutex m_mutex;
    QList<CDownloadTaskBean> m_tasks;
};

} // namespace

class tst_PtzRecording : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesShowThePtzView_data();
    void filesShowThePtzView();
    void playbackShowsThePtzView_data();
    void playbackShowsThePtzView();

private:
    QString path(const QString& rel) const { return m_dir->path() + QLatin1Char('/') + rel; }
    // Starts at a second of the PTZ camera's device recordings, plays it live
    // and records it locally while the camera turns right from 1 s to 3 s
    // (speed 5: 30 degrees a second), or goes to preset 1 at 1 s and to
    // preset 2 at 3 s; m_shown holds the live picture at each moment. Ends
    // 6 s later with the local recording written.
    void recordWhileTurning(bool presets = false);
    QString downloaded();
    void compareWithShown(const std::function<QImage(qint64)>& pictureAt);

    N_TIME_T m_begin = 0;
    QString m_local;
    std::map<qint64, QImage> m_shown;
};

void tst_PtzRecording::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    svc_test::UseManualClock(QDateTime(kDay, QTime(23, 0)).toSecsSinceEpoch());
    svc_test::SetRecordDir(path(QStringLiteral("rec")));
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    CRecordCfgParam cfg;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    cfg.strDownloadPath = path(QStringLiteral("downloads/"));
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    m_shown.clear();
    m_local.clear();
}

void tst_PtzRecording::cleanup()
{
    CDownloadTasks::Instance().StopAll(2000);
    CDownloadTasks::SetStepDelay(-1);
    svc_test::ResetVideo();
    LeaveDemoSite();
}

void tst_PtzRecording::recordWhileTurning(bool presets)
{
    // A device recording of the day that covers the seconds.
    const N_TIME_T day = QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch();
    RECORD_LIST list;
    QCOMPARE(m_svc->AvSearchRecord(kPtz, RECSRC_DEVICE, RECTYPE_ALL, day, day + 23 * 3600, list), int(SVC_OK));
    m_begin = 0;
    for (const CRecordBean& r : list) {
        if (r.nEndTime - r.nStartTime >= 60) {
            m_begin = r.nStartTime + 10;
            break;
        }
    }
    QVERIFY(m_begin != 0);
    svc_test::UseManualClock(m_begin);

    GroupEventRecorder live;
    QCOMPARE(m_svc->AttachServiceEvent(&live, EVENT_GROUP_LIVE), int(SVC_OK));
    QCOMPARE(m_svc->AvPlayLive(kPtz, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStartRecord(kWnd), int(SVC_OK));
    qint64 at = 0;
    const auto until = [&](qint64 ms) {
        svc_test::AdvanceClock(ms - at);
        at = ms;
    };
    until(kMoments[0]);
    m_shown[kMoments[0]] = svc_test::LastFrame(kWnd);
    until(1000);
    QCOMPARE(presets ? m_svc->PtzGotoPreset(kPtz, 1) : m_svc->PtzSetCommand(kPtz, PTZ_RIGHT), int(SVC_OK));
    until(kMoments[1]);
    m_shown[kMoments[1]] = svc_test::LastFrame(kWnd);
    until(3000);
    QCOMPARE(presets ? m_svc->PtzGotoPreset(kPtz, 2) : m_svc->PtzSetCommand(kPtz, PTZ_STOP), int(SVC_OK));
    until(kMoments[2]);
    m_shown[kMoments[2]] = svc_test::LastFrame(kWnd);
    until(kLengthMs);
    QCOMPARE(m_svc->AvStopRecord(kWnd), int(SVC_OK));
    // The camera keeps still afterwards; later seconds pass.
    until(kLengthMs + 6000);
    QVERIFY(svc_test::WaitForLocalRecordings());
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&live, EVENT_GROUP_LIVE);
    QCOMPARE(live.Paths().size(), 1);
    m_local = live.Paths().first();
    for (const auto& shown : m_shown)
        QVERIFY(!shown.second.isNull());
}

QString tst_PtzRecording::downloaded()
{
    CDownloadTasks::SetStepDelay(0);
    TaskRecorder tasks;
    if (m_svc->AttachServiceEvent(&tasks, EVENT_GROUP_TASK) != SVC_OK)
        return QString();
    const int rc = m_svc->AvRecordStartDownload(kPtz, RECSRC_DEVICE, RECTYPE_ALL, m_begin,
                                                m_begin + kLengthMs / 1000, DOWNLOAD_SPEED_TOP);
    CDownloadTaskBean ended;
    const bool done = rc == SVC_OK && QTest::qWaitFor([&]() { return tasks.Ended(ended); }, 20000);
    m_svc->DetachServiceEvent(&tasks, EVENT_GROUP_TASK);
    if (!done || ended.nState != DOWNLOAD_STATE_FINISHED)
        return QString();
    return path(QStringLiteral("downloads/")) + QString::fromStdString(ended.strFileName);
}

void tst_PtzRecording::filesShowThePtzView_data()
{
    QTest::addColumn<bool>("presets");
    QTest::addColumn<bool>("download");
    QTest::newRow("turned, local recording") << false << false;
    QTest::newRow("turned, download of the recorded seconds") << false << true;
    QTest::newRow("presets, local recording") << true << false;
    QTest::newRow("presets, download of the recorded seconds") << true << true;
}

// The picture of each moment matches the live picture of that moment, and
// not those of the other moments (the camera pointed elsewhere).
void tst_PtzRecording::compareWithShown(const std::function<QImage(qint64)>& pictureAt)
{
    for (qint64 ms : kMoments) {
        const QImage picture = pictureAt(ms);
        QVERIFY2(!picture.isNull(), qPrintable(QString::number(ms)));
        const double same = difference(picture, m_shown[ms]);
        QVERIFY2(same < 6, qPrintable(QStringLiteral("%1 ms: %2").arg(ms).arg(same)));
        for (qint64 other : kMoments) {
            const double elsewhere = difference(picture, m_shown[other]);
            QVERIFY2(other == ms || elsewhere > same + 2,
                     qPrintable(QStringLiteral("%1 ms: %2, against %3 ms: %4").arg(ms).arg(same).arg(other).arg(elsewhere)));
        }
    }
}

void tst_PtzRecording::filesShowThePtzView()
{
    QFETCH(bool, presets);
    QFETCH(bool, download);
    recordWhileTurning(presets);
    if (QTest::currentTestFailed())
        return;
    const QString file = download ? downloaded() : m_local;
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));

    // Still an H.264 video of the five seconds.
    const ProbedVideo probed = ProbeVideo(file);
    QVERIFY(probed.bOpened);
    QCOMPARE(probed.strCodec, QStringLiteral("h264"));
    QVERIFY2(qAbs(probed.nDurationMs - kLengthMs) <= 400, qPrintable(QString::number(probed.nDurationMs)));
    const QList<QImage> frames = DecodeVideo(file, [](int) { return true; });
    QVERIFY(frames.size() >= 5);
    compareWithShown([&frames](qint64 ms) { return frames.value(int(ms * frames.size() / kLengthMs)); });
}

void tst_PtzRecording::playbackShowsThePtzView_data()
{
    QTest::addColumn<int>("src");
    QTest::newRow("device recording") << int(RECSRC_DEVICE);
    QTest::newRow("local recording") << int(RECSRC_LOCAL);
}

void tst_PtzRecording::playbackShowsThePtzView()
{
    QFETCH(int, src);
    recordWhileTurning();
    if (QTest::currentTestFailed())
        return;
    // Playback opened at the moment's second (the clock stands still).
    compareWithShown([this, src](qint64 ms) {
        CVideoRecordParam p;
        p.lChnId = kPtz;
        p.nBeginTime = m_begin;
        p.nEndTime = m_begin + kLengthMs / 1000;
        p.nStartTime = m_begin + ms / 1000;
        p.nRecordSrc = src;
        p.nRecordType = RECTYPE_ALL;
        if (m_svc->AvRecordPlay(kPlayWnd, p) != SVC_OK || svc_test::SessionMediaMs(kPlayWnd) != m_begin * 1000 + ms)
            return QImage();
        return svc_test::LastFrame(kPlayWnd);
    });
}

// An executable of its own: it links FFmpeg's libraries for its probe, which
// the other service tests' bundle must not map (they bring the OpenCL loader).
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    tst_PtzRecording test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ptz_recording.moc"
