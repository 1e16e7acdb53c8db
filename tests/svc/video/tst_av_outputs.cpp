// Where the client's own files go: snapshots and local recordings follow the
// stored snapshot and recording settings; downloads end with the service.

#include "av_test_util.h"
#include "tests/svc/demosite_fixture.h"
#include "tests/stays_still.h"

#include "svc/download/downloadtasks.h"
#include "svc/resultcode.h"
#include "svc/core/filenamepart.h"
#include "svc/video/video_file.h"
#include "svc/video/video_testseam.h"
#include "svc/settings/beans_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtTest>

#include <limits>

namespace {

// A plain number serves as the window handle: no window is created for it here, and the tests use
// it to name one play session.
void* const kWnd = reinterpret_cast<void*>(quintptr(0x2001));
const CHN_ID kChn = MakeChnId(1, 101);      // online
// The manual clock starts at noon of this day, so file names, search ranges and the past days of
// the download test can be worked out from it.
const QDate kToday(2026, 12, 10);

// Copies the download task records it is shown.
class TaskRecorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        // The task is read through the pointer in lParam2 and copied within the callback. Other
        // events of the group and null pointers are passed over.
        if (e->nType == EVENT_TASK_PROGRESS && e->lParam3 == 1 && e->lParam2)
            m_tasks.append(*reinterpret_cast<const CDownloadTaskBean*>(e->lParam2));
    }
    QList<CDownloadTaskBean> Tasks() const
    {
        QMutexLocker lock(&m_mutex);
        return m_tasks;
    }
    // Looks through the whole history, not just the latest record: once a running state was seen
    // the answer stays true, even after the task has ended.
    bool Running() const
    {
        QMutexLocker lock(&m_mutex);
        for (const CDownloadTaskBean& t : m_tasks) {
            if (t.nState == DOWNLOAD_STATE_RUNNING)
                return true;
        }
        return false;
    }

private:
    mutable QMutex m_mutex;
    QList<CDownloadTaskBean> m_tasks;
};

// Walks the folder recursively and lists files, not folders. A folder that does not exist gives an
// empty list, so an isEmpty check holds both for a folder never made and for one made but left
// without files.
QStringList filesBelow(const QString& dir)
{
    QStringList out;
    const QDir root(dir);
    for (const QFileInfo& fi : root.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            out += filesBelow(fi.filePath());
        else
            out += fi.filePath();
    }
    return out;
}

} // namespace

class tst_AvOutputs : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void snapshotFollowsSettings_data();
    void snapshotFollowsSettings();
    void recordingFollowsSettings_data();
    void recordingFollowsSettings();
    void unwritableFolderFails_data();
    void unwritableFolderFails();
    void recordingFolderGoneAtStop();
    void downloadEndsWithService();

private:
    QString path(const QString& rel) const { return m_dir->path() + QLatin1Char('/') + rel; }
    // A folder that cannot be created: it lies below a plain file.
    QString blockedFolder();
    bool setSnapshot(const QString& folder, int format);
    bool setRecording(const QString& folder, int format);
};

// The folders and the clock are set after the reset and before the service starts, so a test
// begins at 12:00:00 with known defaults.
void tst_AvOutputs::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    svc_test::UseManualClock(QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch());
    // The folders of never-stored records: nothing may land there.
    svc_test::SetSnapshotDir(path(QStringLiteral("default-snap")));
    svc_test::SetRecordDir(path(QStringLiteral("default-rec")));
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

// Downloads are stopped first, while the demo site still stands. The step delay is set through a
// static call and would otherwise carry over from downloadEndsWithService into a later test.
void tst_AvOutputs::cleanup()
{
    CDownloadTasks::Instance().StopAll(2000);
    CDownloadTasks::SetStepDelay(-1);
    svc_test::ResetVideo();
    LeaveDemoSite();
}

// An empty answer means the blocking file itself could not be written; the caller must check for
// that before it stores the path as a setting.
QString tst_AvOutputs::blockedFolder()
{
    QFile blocker(path(QStringLiteral("blocker")));
    if (!blocker.open(QIODevice::WriteOnly))
        return QString();
    blocker.close();
    return path(QStringLiteral("blocker/sub/"));
}

// Reads the stored record, changes two fields and writes it back, so the other snapshot settings
// keep their values. False means that either the read or the write failed.
bool tst_AvOutputs::setSnapshot(const QString& folder, int format)
{
    CSnapshotParam cfg;
    if (m_svc->GetSysConfig(SYSCFG_SNAPSHOT, cfg) != SVC_OK)
        return false;
    cfg.strSavePath = folder;
    cfg.nPicFormat = format;
    return m_svc->SetSysConfig(SYSCFG_SNAPSHOT, cfg) == SVC_OK;
}

// Works as setSnapshot does, on the recording record; the download path in the same record is left
// as it was.
bool tst_AvOutputs::setRecording(const QString& folder, int format)
{
    CRecordCfgParam cfg;
    if (m_svc->GetSysConfig(SYSCFG_RECORD, cfg) != SVC_OK)
        return false;
    cfg.strLocalRecPath = folder;
    cfg.nLocalRecFormat = format;
    return m_svc->SetSysConfig(SYSCFG_RECORD, cfg) == SVC_OK;
}

// Format 0 stands for bmp and 1 for jpeg. The test relies on there being just these two values
// when it switches to the other one with 1 - format.
void tst_AvOutputs::snapshotFollowsSettings_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("decodedAs");

    QTest::newRow("bmp, new nested folder") << QStringLiteral("shots/a/b") << 0 << QStringLiteral("bmp")
                                            << QByteArray("bmp");
    QTest::newRow("jpeg, trailing slash") << QStringLiteral("pictures/") << 1 << QStringLiteral("jpg")
                                          << QByteArray("jpeg");
}

void tst_AvOutputs::snapshotFollowsSettings()
{
    QFETCH(QString, folder);
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, decodedAs);

    QVERIFY(setSnapshot(path(folder), format));
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QString file;
    QCOMPARE(m_svc->AvSnapshot(kWnd, 1, file), int(SVC_OK));
    QVERIFY2(QFile::exists(file), qPrintable(file));
    // Both sides go through absolutePath, which drops a trailing slash, so the row with
    // "pictures/" compares equal too.
    QCOMPARE(QFileInfo(file).absolutePath(), QDir(path(folder)).absolutePath());
    QCOMPARE(QFileInfo(file).suffix(), suffix);
    QImageReader reader(file);
    QCOMPARE(reader.format(), decodedAs);
    // A right suffix says nothing about the content, so the file is decoded as well.
    QVERIFY(!reader.read().isNull());
    QVERIFY(filesBelow(path(QStringLiteral("default-snap"))).isEmpty());

    // A changed record takes effect at the next snapshot.
    QVERIFY(setSnapshot(path(QStringLiteral("later")), 1 - format));
    QString second;
    QCOMPARE(m_svc->AvSnapshot(kWnd, 0, second), int(SVC_OK));
    QCOMPARE(QFileInfo(second).absolutePath(), QDir(path(QStringLiteral("later"))).absolutePath());
    // The stored format went from 0 to 1 or from 1 to 0, so a repeated suffix would mean the old
    // record was still in use.
    QVERIFY(QFileInfo(second).suffix() != suffix);

    // The snapshot search looks where the snapshots went.
    std::map<qint64, std::list<CSnapBean>> found;
    QCOMPARE(m_svc->AvSearchSnap({kChn}, 0, std::numeric_limits<qint32>::max(), found), int(SVC_OK));
    // Two snapshots were taken but one is expected: the first lies in the earlier folder, which
    // the search no longer covers once the setting has changed.
    QCOMPARE(found[kChn].size(), size_t(1));
    QCOMPARE(QString::fromStdString(found[kChn].front().strFilePath), QFileInfo(second).absoluteFilePath());
}

// The two format values are 0 and 3, so 3 - format in the test gives the other one: 0 becomes 3
// and 3 becomes 0.
void tst_AvOutputs::recordingFollowsSettings_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("mp4") << 0 << QStringLiteral("mp4");
    QTest::newRow("avi") << 3 << QStringLiteral("avi");
}

void tst_AvOutputs::recordingFollowsSettings()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);

    GroupEventRecorder live;
    // Attached before the recording starts, so that the notice carrying the file path cannot be
    // missed.
    QCOMPARE(m_svc->AttachServiceEvent(&live, EVENT_GROUP_LIVE), int(SVC_OK));
    const QString folder = path(QStringLiteral("clips/local"));
    QVERIFY(setRecording(folder, format));
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStartRecord(kWnd), int(SVC_OK));
    // The folder is made at the start.
    QVERIFY(QFileInfo(folder).isDir());
    // A record changed while recording leaves this recording where it began.
    QVERIFY(setRecording(path(QStringLiteral("elsewhere")), 3 - format));
    // Moves the manual clock by 7000 ms without waiting that long; the duration check below
    // expects this figure.
    svc_test::AdvanceClock(7000);
    QCOMPARE(m_svc->AvStopRecord(kWnd), int(SVC_OK));
    // Both waits come before the detach and before Paths is read, since the file and its notice
    // may be finished after AvStopRecord has returned.
    QVERIFY(svc_test::WaitForLocalRecordings());
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&live, EVENT_GROUP_LIVE);

    QCOMPARE(live.Paths().size(), 1);
    const QString file = live.Paths().first();
    QCOMPARE(QFileInfo(file).absolutePath(), QDir(folder).absolutePath());
    QCOMPARE(QFileInfo(file).suffix(), suffix);
    // Named by the channel and the date and time it began, as snapshots are.
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(kChn, chn), int(SVC_OK));
    // The digits are the date 20261210, the time 120000 and the milliseconds 000. A name taken
    // from the stop would end in 120007000 instead, as the clock has moved seven seconds by then.
    QCOMPARE(QFileInfo(file).completeBaseName(),
             ChannelFilePart(QString::fromStdString(chn.strName), kChn) + QStringLiteral("_20261210120000000"));
    // A video of the seven seconds.
    CVideoFileInfo info;
    QCOMPARE(CVideoFile::Probe(file, info), int(SVC_OK));
    QCOMPARE(info.lChnId, kChn);
    // Accepts 6600 to 7400 ms, since a video's length need not match the clock to the millisecond.
    QVERIFY2(qAbs(info.nDurationMs - 7000) <= 400, qPrintable(QString::number(info.nDurationMs)));
    // Comparing the whole list also shows that no intermediate file was left beside the finished
    // one.
    QCOMPARE(filesBelow(folder), QStringList{file});
    QVERIFY(filesBelow(path(QStringLiteral("default-rec"))).isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("elsewhere"))));
}

void tst_AvOutputs::unwritableFolderFails_data()
{
    QTest::addColumn<bool>("snapshot");

    QTest::newRow("snapshot") << true;
    QTest::newRow("local recording") << false;
}

// One body serves both kinds of output. The setting itself is accepted; the blocked folder shows
// up when it is used, as 2078 from the snapshot and as 8010 from the start of the recording.
void tst_AvOutputs::unwritableFolderFails()
{
    QFETCH(bool, snapshot);

    const QString blocked = blockedFolder();
    QVERIFY(!blocked.isEmpty());
    QVERIFY(snapshot ? setSnapshot(blocked, 1) : setRecording(blocked, 0));
    GroupEventRecorder live;
    QCOMPARE(m_svc->AttachServiceEvent(&live, EVENT_GROUP_LIVE), int(SVC_OK));
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    if (snapshot) {
        // Filled beforehand, so that the empty check below proves the failed call cleared the
        // name.
        QString file = QStringLiteral("stale");
        QCOMPARE(m_svc->AvSnapshot(kWnd, 1, file), 2078);
        QVERIFY(file.isEmpty());
    } else {
        QCOMPARE(m_svc->AvStartRecord(kWnd), 8010);
        // Nothing was started: there is nothing to stop.
        QCOMPARE(m_svc->AvStopRecord(kWnd), int(SVC_ERR_NOT_FOUND));
    }
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&live, EVENT_GROUP_LIVE);
    QVERIFY(live.Paths().isEmpty());
    // Searches the whole site folder, not just the blocked one, so a file that fell back to a
    // default folder would be noticed. The suffix filter leaves out the blocker and the site's own
    // other files.
    QCOMPARE(filesBelow(m_dir->path()).filter(QRegularExpression(QStringLiteral("\\.(jpg|bmp|ts|mp4)$"))),
             QStringList());
}

// The folder is good at the start and unusable at the stop. The stop must then report the failure
// and still end the recording, without a path notice and without a search entry.
void tst_AvOutputs::recordingFolderGoneAtStop()
{
    const QString folder = path(QStringLiteral("rec"));
    QVERIFY(setRecording(folder, 0));
    GroupEventRecorder live;
    QCOMPARE(m_svc->AttachServiceEvent(&live, EVENT_GROUP_LIVE), int(SVC_OK));
    QCOMPARE(m_svc->AvPlayLive(kChn, kWnd, 0), int(SVC_OK));
    QCOMPARE(m_svc->AvStartRecord(kWnd), int(SVC_OK));
    svc_test::AdvanceClock(3000);
    // The folder is replaced by a plain file while recording.
    QVERIFY(QDir(folder).removeRecursively());
    // A file of the same name keeps the folder from simply being made again when the recording is
    // stopped.
    QFile plain(folder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QCOMPARE(m_svc->AvStopRecord(kWnd), 8010);
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&live, EVENT_GROUP_LIVE);
    QVERIFY(live.Paths().isEmpty());
    // Not filed as a local recording either, and the recording has ended.
    const N_TIME_T noon = QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch();
    RECORD_LIST local;
    // The recording ran from 12:00:00 to 12:00:03, well inside the minute on either side of noon
    // that is searched.
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_LOCAL, RECTYPE_ALL, noon - 60, noon + 60, local), int(SVC_OK));
    QVERIFY(local.empty());
    // The failed stop has already ended the recording, so a second one finds nothing.
    QCOMPARE(m_svc->AvStopRecord(kWnd), int(SVC_ERR_NOT_FOUND));
}

// Stops the service in the middle of a running download, then starts it again and checks that the
// old task neither reports nor leaves a file.
void tst_AvOutputs::downloadEndsWithService()
{
    CRecordCfgParam cfg;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    const QString clips = path(QStringLiteral("downloads/"));
    cfg.strDownloadPath = clips;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));

    // A recorded span of a past day.
    N_TIME_T begin = 0, end = 0;
    // Goes back day by day, for at most 14 days. The break leaves just the inner loop; the outer
    // one ends because begin is no longer 0.
    for (int back = 1; back <= 14 && !begin; ++back) {
        const N_TIME_T day = QDateTime(kToday.addDays(-back), QTime(0, 0)).toSecsSinceEpoch();
        RECORD_LIST list;
        QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, day, day + 86399, list), int(SVC_OK));
        for (const CRecordBean& r : list) {
            // With at least 120 seconds, the span from 10 to 100 seconds after the start lies
            // wholly inside the record. A record starting at 1000 gives 1010 to 1100.
            if (r.nEndTime - r.nStartTime >= 120) {
                begin = r.nStartTime + 10;
                end = begin + 90;
                break;
            }
        }
    }
    QVERIFY(begin != 0);

    // Each of the four steps takes 250 ms: the task runs about a second.
    CDownloadTasks::SetStepDelay(250);
    TaskRecorder before;
    QCOMPARE(m_svc->AttachServiceEvent(&before, EVENT_GROUP_TASK), int(SVC_OK));
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_NORMAL),
             int(SVC_OK));
    // The cleanup must meet a task that is at work, so the test waits for a running state. This
    // also ensures that Tasks().first() below has an element.
    QTRY_VERIFY_WITH_TIMEOUT(before.Running(), 3000);
    const qint64 taskId = before.Tasks().first().nTaskId;

    m_svc->CleanupService();
    // The task has ended by the time the cleanup returns, stopped, no file.
    QVERIFY(!CDownloadTasks::Instance().IsActive(taskId));
    CDownloadTaskBean last;
    QVERIFY(CDownloadTasks::Instance().Task(taskId, last));
    QCOMPARE(last.nState, int(DOWNLOAD_STATE_STOPPED));
    m_svc->DetachServiceEvent(&before, EVENT_GROUP_TASK);

    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    // A new recorder starts empty, so a record it receives after the restart can come from nothing
    // but the old task.
    TaskRecorder after;
    QCOMPARE(m_svc->AttachServiceEvent(&after, EVENT_GROUP_TASK), int(SVC_OK));
    // Longer than the whole task would have taken.
    test_wait::StaysStill(1300);
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&after, EVENT_GROUP_TASK);
    QCOMPARE(after.Tasks().size(), 0);
    QVERIFY(filesBelow(clips).isEmpty());
}

QTEST_MAIN(tst_AvOutputs)
#include "tst_av_outputs.moc"
