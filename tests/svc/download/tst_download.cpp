// Clip downloads: a task per request, progress through group 14 code 74, a
// real file in the download folder, failures reported as failures.

#include "tests/svc/demosite_fixture.h"

#include "svc/download/downloadtasks.h"
#include "svc/resultcode.h"
#include "svc/video/video_file.h"
#include "svc/video/video_testseam.h"
#include "svc/settings/beans_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <mutex>
#include <thread>
#include <vector>

namespace {

const CHN_ID kChn = MakeChnId(2, 101);
// The tests' idea of today. init sets the manual clock to noon of this day, so past and future do
// not depend on the day the tests run.
const QDate kToday(2026, 12, 10);

// Midnight in local time, in seconds since the epoch, as a QDateTime built from date and time
// alone is local.
N_TIME_T dayBegin(const QDate& d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// Copies every task record it is shown (the record lives only during the call).
class TaskLog : public IObserver<CEventBean>
{
public:
    // Counts each notice before any filter, so that a test expecting silence sees every kind of
    // event in the attached group. Only progress events that carry a task record are stored. The
    // lock lets notices come from another thread than the one that reads the log.
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++notices;
        // lParam2 carries the address of the record as a number, so it is checked for zero before
        // the cast below.
        if (e->nType != EVENT_TASK_PROGRESS || e->lParam3 != 1 || !e->lParam2)
            return;
        CDownloadTaskBean task = *reinterpret_cast<const CDownloadTaskBean*>(e->lParam2);
        // The id comes twice, in the event and in the record. A record where the two differ is not
        // stored, and a test waiting for that task would run into its timeout.
        if (task.nTaskId == e->lParam1)
            tasks.push_back(task);
    }
    // Returns a copy, so the caller can walk through the history without the lock while further
    // notices arrive.
    std::vector<CDownloadTaskBean> Of(qint64 taskId)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<CDownloadTaskBean> out;
        for (const CDownloadTaskBean& t : tasks) {
            if (t.nTaskId == taskId)
                out.push_back(t);
        }
        return out;
    }
    // The ids in order of their first notice.
    std::vector<qint64> Ids()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<qint64> ids;
        for (const CDownloadTaskBean& t : tasks) {
            if (std::find(ids.begin(), ids.end(), t.nTaskId) == ids.end())
                ids.push_back(t.nTaskId);
        }
        return ids;
    }
    // Any state other than waiting or running counts as an end, be it finished, stopped or without
    // a recording. The whole history is searched, so a stopped task still counts as ended while it
    // is downloaded again. Of takes the mutex, which is not recursive, so this method must not
    // hold it.
    bool Ended(qint64 taskId)
    {
        for (const CDownloadTaskBean& t : Of(taskId)) {
            if (t.nState != DOWNLOAD_STATE_WAITING && t.nState != DOWNLOAD_STATE_RUNNING)
                return true;
        }
        return false;
    }
    int Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return notices;
    }
    std::mutex mutex;
    std::vector<CDownloadTaskBean> tasks;
    int notices = 0;
};

} // namespace

// AvRecordStartDownload gives back only a code, so the tests learn of a task through m_log, which
// is attached to the task events: they start a download, wait until the log shows an id with an
// end state, then check the recorded history and the files on disk. One log serves all tests in
// turn, and cleanup empties it after each of them.
class tst_Download : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesClipAndFinishes();
    void twoTasksTwoFiles();
    void fileOfChosenFormat_data();
    void fileOfChosenFormat();
    void refused_data();
    void refused();
    void noRecordingReported();
    void weekSpanDownloads();
    void searchFromManyThreads();
    void writeFailureReported();
    void failureInjected();
    void stopThenDownloadAgain();
    void clearForgetsTask();
    void controlRefused();

private:
    // A span of a past day that lies inside a recorded segment of kChn.
    bool recordedSpan(N_TIME_T& begin, N_TIME_T& end);
    // The task whose first notice came last, or 0 while no task has been seen.
    qint64 lastTaskId();
    // A download with long steps, surely still running when the test acts on it.
    bool startSlowDownload(qint64& id);
    // Ends with a slash, so a file name can be appended directly and the text equals the save path
    // reported by the task.
    QString downloads() const { return m_dir->path() + QStringLiteral("/clips/"); }

    TaskLog m_log;
};

void tst_Download::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    // The clock is set before the service starts, so the service sees the fixed day from its first
    // moment.
    svc_test::UseManualClock(QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    // The settings are read, changed in one field and written back whole, which leaves the other
    // fields as they were.
    CRecordCfgParam cfg;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    cfg.strDownloadPath = downloads();
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    // Attached last, so the log begins empty of anything the setup may have caused.
    QCOMPARE(m_svc->AttachServiceEvent(&m_log, EVENT_GROUP_TASK), 0);
}

void tst_Download::cleanup()
{
    // Let running tasks end before the folder goes.
    QTRY_VERIFY_WITH_TIMEOUT(m_log.Ids().empty() || m_log.Ended(m_log.Ids().back()), 5000);
    // The service holds a plain pointer to the log, so it is detached before the records are
    // cleared. The check lets cleanup pass when there is no service.
    if (m_svc)
        m_svc->DetachServiceEvent(&m_log, EVENT_GROUP_TASK);
    // A record left here would make Ids in the next test report a task that the test never
    // started.
    m_log.tasks.clear();
    m_log.notices = 0;
    // Takes back the step delay set by a test, which would otherwise slow down or speed up the
    // downloads of the next one.
    CDownloadTasks::SetStepDelay(-1);
    svc_test::ResetVideo();
    LeaveDemoSite();
}

bool tst_Download::startSlowDownload(qint64& id)
{
    // Set before the download starts, so that its steps already run with the long delay.
    CDownloadTasks::SetStepDelay(5000);
    N_TIME_T begin = 0, end = 0;
    if (!recordedSpan(begin, end))
        return false;
    if (m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_NORMAL) != SVC_OK)
        return false;
    // Returns only after the first notice, since the id is not known earlier and the caller needs
    // it to stop or clear the task.
    if (!QTest::qWaitFor([this] { return lastTaskId() != 0; }, 5000))
        return false;
    id = lastTaskId();
    return true;
}

// Picks 90 seconds that begin 10 seconds into a segment of at least 120. A segment from 1000 to
// 1120 gives 1010 to 1100, so at least 20 seconds remain behind it and the span touches neither
// edge.
bool tst_Download::recordedSpan(N_TIME_T& begin, N_TIME_T& end)
{
    // Some days have no recordings: the latest past day that has.
    for (int back = 1; back <= 14; ++back) {
        RECORD_LIST list;
        const N_TIME_T day = dayBegin(kToday.addDays(-back));
        // 86399 seconds after midnight is the last second of the day. A failed search ends the
        // attempt at once, whereas a day without a long enough segment only moves on to the day
        // before.
        if (m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, day, day + 86399, list) != SVC_OK)
            return false;
        for (const CRecordBean& r : list) {
            if (r.nEndTime - r.nStartTime >= 120) {
                begin = r.nStartTime + 10;
                end = begin + 90;
                return true;
            }
        }
    }
    return false;
}

qint64 tst_Download::lastTaskId()
{
    const std::vector<qint64> ids = m_log.Ids();
    return ids.empty() ? 0 : ids.back();
}

void tst_Download::writesClipAndFinishes()
{
    N_TIME_T begin = 0, end = 0;
    QVERIFY(recordedSpan(begin, end));
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_HIGH),
             int(SVC_OK));
    // The download runs on after the call has returned, so the test polls until the log shows the
    // end.
    QTRY_VERIFY_WITH_TIMEOUT(lastTaskId() != 0 && m_log.Ended(lastTaskId()), 5000);
    const std::vector<CDownloadTaskBean> seen = m_log.Of(lastTaskId());

    // Waiting, downloading with rising progress, finished at 100.
    QCOMPARE(seen.front().nState, int(DOWNLOAD_STATE_WAITING));
    QCOMPARE(seen.back().nState, int(DOWNLOAD_STATE_FINISHED));
    QCOMPARE(seen.back().nProgress, 100);
    QCOMPARE(seen.back().nResult, int(SVC_OK));
    // Starts below zero so that a first record with 0 passes. Equal values in a row are allowed, a
    // step back is not.
    int progress = -1;
    bool running = false;
    for (const CDownloadTaskBean& t : seen) {
        QVERIFY(t.nProgress >= progress);
        progress = t.nProgress;
        running = running || t.nState == DOWNLOAD_STATE_RUNNING;
        QCOMPARE(t.lChnId, kChn);
        QCOMPARE(t.nSpeed, int(DOWNLOAD_SPEED_HIGH));
    }
    // Without this a task that jumped from waiting straight to finished would pass.
    QVERIFY(running);

    // The file is in record 3's download folder and holds the span.
    const CDownloadTaskBean& done = seen.back();
    QCOMPARE(QString::fromStdString(done.strSavePath), downloads());
    const QString path = downloads() + QString::fromStdString(done.strFileName);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // The reported total must be the real size on disk, and the done size must have reached it.
    QCOMPARE(QFileInfo(path).size(), done.nTotalSize);
    QCOMPARE(done.nDoneSize, done.nTotalSize);
    CVideoFileInfo info;
    QCOMPARE(CVideoFile::Probe(path, info), int(SVC_OK));
    QCOMPARE(info.lChnId, kChn);
    // The task works in seconds, the file header in milliseconds, and the start must fit exactly.
    QCOMPARE(info.nBeginMs, begin * 1000);
    // The span's length, within a frame.
    QVERIFY2(qAbs(info.nDurationMs - (end - begin) * 1000) <= qRound(1000 / info.dFps),
             qPrintable(QString::number(info.nDurationMs)));
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(kChn, chn), int(SVC_OK));
    QCOMPARE(info.strName, QString::fromStdString(chn.strName));
}

// The container the recording settings choose, H.264 in either; the README
// names each container the program writes.
void tst_Download::fileOfChosenFormat_data()
{
    QTest::addColumn<int>("nFormat");
    QTest::addColumn<QString>("strSuffix");
    // 0 and 3 are the values of the download format setting that select these two containers.
    QTest::newRow("mp4") << 0 << "mp4";
    QTest::newRow("avi") << 3 << "avi";
}

void tst_Download::fileOfChosenFormat()
{
    QFETCH(int, nFormat);
    QFETCH(QString, strSuffix);
    CRecordCfgParam cfg;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    cfg.nDownloadFormat = nFormat;
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    N_TIME_T begin = 0, end = 0;
    QVERIFY(recordedSpan(begin, end));
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_HIGH),
             int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(lastTaskId() != 0 && m_log.Ended(lastTaskId()), 5000);
    // A copy and not a reference: the vector returned by Of is gone at the end of this statement.
    const CDownloadTaskBean done = m_log.Of(lastTaskId()).back();
    QCOMPARE(done.nState, int(DOWNLOAD_STATE_FINISHED));
    const QString path = downloads() + QString::fromStdString(done.strFileName);
    QCOMPARE(QFileInfo(path).suffix(), strSuffix);
    CVideoFileInfo info;
    // The suffix shows only the name. Probe reads the file itself and has to recognise it in
    // either container.
    QCOMPARE(CVideoFile::Probe(path, info), int(SVC_OK));
    QCOMPARE(info.strCodec, QStringLiteral("h264"));
    QVERIFY(info.nDurationMs > 0);
    // WC_SOURCE_DIR must be a string literal set by the build, as it is joined with the path here.
    // The text looked for is, for example, ".mp4 files", so a change to that wording in the README
    // fails this test.
    QFile readme(QStringLiteral(WC_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString strReadme = QString::fromUtf8(readme.readAll());
    QVERIFY2(strReadme.contains(QLatin1Char('.') + strSuffix + QLatin1String(" files")), qPrintable(strSuffix));
}

void tst_Download::twoTasksTwoFiles()
{
    N_TIME_T begin = 0, end = 0;
    QVERIFY(recordedSpan(begin, end));
    // The same request twice makes two tasks; equal requests are not merged.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP),
                 int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(m_log.Ids().size() == 2 && m_log.Ended(m_log.Ids()[0]) && m_log.Ended(m_log.Ids()[1]),
                             5000);
    const std::vector<qint64> ids = m_log.Ids();
    QVERIFY(ids[0] != ids[1]);
    const std::string first = m_log.Of(ids[0]).back().strFileName;
    const std::string second = m_log.Of(ids[1]).back().strFileName;
    QVERIFY(!first.empty() && !second.empty());
    // Both clips have the same camera and span, so a name built from these alone would let the
    // second file overwrite the first.
    QVERIFY(first != second);
    // Exactly two files also means that no temporary file is left beside the clips.
    QCOMPARE(QDir(downloads()).entryList(QDir::Files).size(), 2);
}

void tst_Download::refused_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("from");      // seconds after the recorded span's start
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("expected");
    // Typed copies of the constants, because a value streamed into a row must have exactly the
    // type of its column. Despite its name, ok holds the code of an invalid parameter, which most
    // rows expect.
    const qint64 c = kChn;
    const int d = RECSRC_DEVICE, all = RECTYPE_ALL, ok = SVC_ERR_INVALID_PARAM;
    QTest::newRow("empty span") << c << d << all << 0 << 0 << 0 << ok;
    QTest::newRow("end before begin") << c << d << all << 60 << 0 << 0 << ok;
    // 7 * 86400 + 1 = 604801 seconds is one more than the limit; weekSpanDownloads shows that
    // 604800 are accepted.
    QTest::newRow("more than a week") << c << d << all << 0 << 7 * 86400 + 1 << 0 << ok;
    QTest::newRow("source 3") << c << 3 << all << 0 << 60 << 0 << ok;
    QTest::newRow("local source") << c << int(RECSRC_LOCAL) << all << 0 << 60 << 0 << ok;
    QTest::newRow("type 7") << c << d << 7 << 0 << 60 << 0 << ok;
    QTest::newRow("speed 3") << c << d << all << 0 << 60 << 3 << ok;
    // This row and the next have a proper span, source, type and speed, so only the channel can be
    // the reason for the different code.
    QTest::newRow("unknown camera") << qint64(MakeChnId(42, 101)) << d << all << 0 << 60 << 0 << 2019;
    QTest::newRow("decoder output") << qint64(MakeChnId(1, 301)) << d << all << 0 << 60 << 0 << 2019;
}

void tst_Download::refused()
{
    QFETCH(qint64, chn);
    QFETCH(int, src);
    QFETCH(int, type);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, speed);
    QFETCH(int, expected);
    N_TIME_T begin = 0, end = 0;
    QVERIFY(recordedSpan(begin, end));
    // The offsets count from a span that is really recorded, so a refusal cannot come from missing
    // recordings. The casts carry values such as type 7 and speed 3, which are meant to be out of
    // range, through to the service.
    QCOMPARE(m_svc->AvRecordStartDownload(chn, src, static_cast<tagRecordType>(type), begin + from, begin + to,
                                          static_cast<tagDownloadSpeed>(speed)),
             expected);
    // Events still under way are delivered first; without this a late notice would arrive after
    // the count was checked.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_log.Count(), 0);
    QVERIFY(!QDir(downloads()).exists() || QDir(downloads()).entryList(QDir::Files).isEmpty());
}

void tst_Download::noRecordingReported()
{
    // Tomorrow has no recordings yet.
    const N_TIME_T begin = dayBegin(kToday.addDays(1)) + 3600;
    // The request itself succeeds. That nothing is recorded comes out only in the task's last
    // state.
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, begin + 600, DOWNLOAD_SPEED_NORMAL),
             int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(lastTaskId() != 0 && m_log.Ended(lastTaskId()), 5000);
    const std::vector<CDownloadTaskBean> seen = m_log.Of(lastTaskId());
    QCOMPARE(seen.back().nState, int(DOWNLOAD_STATE_NO_RECORD));
    // Told as waiting first, as every task, so that the task window lists it.
    QCOMPARE(seen.front().nState, int(DOWNLOAD_STATE_WAITING));
    for (const CDownloadTaskBean& t : seen)
        QVERIFY(t.nState != DOWNLOAD_STATE_FINISHED);
    QVERIFY(!QDir(downloads()).exists() || QDir(downloads()).entryList(QDir::Files).isEmpty());
}

void tst_Download::writeFailureReported()
{
    // The download folder lies under a plain file: it cannot be made.
    QFile blocker(m_dir->path() + QStringLiteral("/blocker"));
    // Opening for writing creates the file, and it stays on disk after the close, so the path set
    // below leads through something that is not a folder.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CRecordCfgParam cfg;
    QCOMPARE(m_svc->GetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));
    cfg.strDownloadPath = m_dir->path() + QStringLiteral("/blocker/clips/");
    QCOMPARE(m_svc->SetSysConfig(SYSCFG_RECORD, cfg), int(SVC_OK));

    N_TIME_T begin = 0, end = 0;
    QVERIFY(recordedSpan(begin, end));
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP),
             int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(lastTaskId() != 0 && m_log.Ended(lastTaskId()), 5000);
    const std::vector<CDownloadTaskBean> seen = m_log.Of(lastTaskId());
    // There is no failure state of its own here: the task ends as stopped, and nResult tells the
    // cause.
    QCOMPARE(seen.back().nState, int(DOWNLOAD_STATE_STOPPED));
    QCOMPARE(seen.back().nResult, int(SVC_ERR_IO));
    QVERIFY(seen.back().nProgress < 100);
    for (const CDownloadTaskBean& t : seen)
        QVERIFY(t.nState != DOWNLOAD_STATE_FINISHED);
}

void tst_Download::failureInjected()
{
    N_TIME_T begin = 0, end = 0;
    // The span is found before any failure is armed, because recordedSpan itself searches the
    // device source.
    QVERIFY(recordedSpan(begin, end));
    // Armed for one call only, so the second download gets past it and meets the failure of the
    // source, which holds until it is set back to 0.
    svc_test::FailOperation("AvRecordStartDownload", int(SVC_ERR_SERVER_BUSY), 1);
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP),
             int(SVC_ERR_SERVER_BUSY));
    svc_test::FailSource(RECSRC_DEVICE, int(SVC_ERR_NETWORK));
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP),
             int(SVC_ERR_NETWORK));
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_log.Count(), 0);
    // Cleared first, so the error after CleanupService can come only from the service being down.
    svc_test::FailSource(RECSRC_DEVICE, 0);
    m_svc->CleanupService();
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP),
             int(SVC_ERR_FAILED));
}

void tst_Download::stopThenDownloadAgain()
{
    qint64 id = 0;
    QVERIFY(startSlowDownload(id));
    QCOMPARE(m_svc->BatchTaskStop(id), int(SVC_OK));
    QTRY_VERIFY_WITH_TIMEOUT(m_log.Ended(id), 5000);
    QCOMPARE(m_log.Of(id).back().nState, int(DOWNLOAD_STATE_STOPPED));
    // A stopped download leaves no partial file behind.
    QVERIFY(!QDir(downloads()).exists() || QDir(downloads()).entryList(QDir::Files).isEmpty());
    // Stopping an ended task changes nothing.
    QCOMPARE(m_svc->BatchTaskStop(id), int(SVC_OK));

    // The delay of 5000 is still set from the start of the test, and the second run has to finish
    // within the timeout.
    CDownloadTasks::SetStepDelay(0);
    CDownloadTaskBean task;
    // The id alone is enough to name the task; the call fills in its state.
    task.nTaskId = id;
    QCOMPARE(m_svc->AvRecordReDownload(task), int(SVC_OK));
    QCOMPARE(task.nTaskId, id);
    QCOMPARE(task.nState, int(DOWNLOAD_STATE_WAITING));
    // Waits for the latest state and not for Ended, which is already true from the stop and would
    // let the test go on too early.
    QTRY_COMPARE_WITH_TIMEOUT(m_log.Of(id).back().nState, int(DOWNLOAD_STATE_FINISHED), 5000);
    QCOMPARE(m_log.Ids().size(), size_t(1));     // the same task, no new one
    // One file after both runs: the stopped one added nothing.
    QCOMPARE(QDir(downloads()).entryList(QDir::Files).size(), 1);
    // A finished task is not downloaded again.
    QCOMPARE(m_svc->AvRecordReDownload(task), int(SVC_ERR_INVALID_PARAM));
}

void tst_Download::clearForgetsTask()
{
    qint64 id = 0;
    QVERIFY(startSlowDownload(id));
    QCOMPARE(m_svc->AvRecordDownloadTaskClear(id), int(SVC_OK));
    // First the worker comes to rest, then the events it has sent are delivered. The other way
    // round, a notice sent after the delivery could be missed.
    QVERIFY(CDownloadTasks::Instance().WaitIdle(5000));
    QVERIFY(svc_test::WaitForEvents());
    // No notice after the clear: the last one seen is not an end.
    QVERIFY(!m_log.Ended(id));
    // The first clear has removed the task, so a second one and a new download both fail to find
    // it.
    QCOMPARE(m_svc->AvRecordDownloadTaskClear(id), int(SVC_ERR_NOT_FOUND));
    CDownloadTaskBean task;
    task.nTaskId = id;
    QCOMPARE(m_svc->AvRecordReDownload(task), int(SVC_ERR_NOT_FOUND));
    m_log.tasks.clear();    // nothing left running for cleanup to wait for
}

void tst_Download::controlRefused()
{
    QCOMPARE(m_svc->BatchTaskStop(987654), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->AvRecordDownloadTaskClear(987654), int(SVC_ERR_NOT_FOUND));
    CDownloadTaskBean task;
    task.nTaskId = 987654;
    QCOMPARE(m_svc->AvRecordReDownload(task), int(SVC_ERR_NOT_FOUND));
    // The call hands back the injected code, whatever it would have said about the id.
    svc_test::FailOperation("BatchTaskStop", int(SVC_ERR_SERVER_BUSY), 1);
    QCOMPARE(m_svc->BatchTaskStop(1), int(SVC_ERR_SERVER_BUSY));
}

// A week's span, the longest the multi-channel download asks for, is one
// task whose file covers the recorded part.
void tst_Download::weekSpanDownloads()
{
    const N_TIME_T end = dayBegin(kToday);
    // 7 * 86400 = 604800 seconds back from this morning's midnight, exactly the longest span
    // allowed.
    const N_TIME_T begin = end - 7 * 86400;
    QCOMPARE(m_svc->AvRecordStartDownload(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP),
             int(SVC_OK));
    // Twice the usual timeout, as the task has a whole week to go through.
    QTRY_VERIFY_WITH_TIMEOUT(lastTaskId() != 0 && m_log.Ended(lastTaskId()), 10000);
    const CDownloadTaskBean last = m_log.Of(lastTaskId()).back();
    QCOMPARE(last.nState, int(DOWNLOAD_STATE_FINISHED));
    QVERIFY(QFile::exists(downloads() + QString::fromStdString(last.strFileName)));
}

// Searches from several threads at once answer what one thread answers.
void tst_Download::searchFromManyThreads()
{
    const QList<CHN_ID> chns = {MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(2, 101), MakeChnId(2, 102)};
    const N_TIME_T end = dayBegin(kToday);
    const N_TIME_T begin = end - 7 * 86400;
    // Puts the return code and every segment into one text, so two searches can be compared at
    // once. It makes no test checks itself: a failing QCOMPARE would only leave the lambda, not
    // the test.
    auto search = [&](CHN_ID chn) {
        RECORD_LIST list;
        const int rc = m_svc->AvSearchRecord(chn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, list);
        QStringList out(QString::number(rc));
        for (const CRecordBean& r : list)
            out << QStringLiteral("%1-%2-%3").arg(r.nStartTime).arg(r.nEndTime).arg(r.nRecordType);
        return out.join(QLatin1Char(','));
    };
    QStringList serial;
    for (CHN_ID chn : chns)
        serial << search(chn);
    // Four searches that found nothing would yield little more than their codes, and equal empty
    // answers would prove nothing.
    QVERIFY(serial.join(QString()).size() > 40);
    const int kRuns = 32;
    // Sized before the threads start, so each writes to its own element without a lock and the
    // vector never moves.
    std::vector<QString> parallel(kRuns);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRuns; ++i)
        threads.emplace_back([&, i] { parallel[i] = search(chns[i % chns.size()]); });
    // All threads are joined before the first comparison: a failing QCOMPARE returns from the
    // test, and destroying a thread that is still joinable ends the program.
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kRuns; ++i)
        QCOMPARE(parallel[i], serial[i % chns.size()]);
}

QTEST_GUILESS_MAIN(tst_Download)
#include "tst_download.moc"
