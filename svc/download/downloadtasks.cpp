/*
 * Runs clip downloads on a small thread pool and tells their progress by events. Start registers a
 * task, reports it waiting and queues Run, which passes the timed steps, writes the video file and
 * ends the task; Finish sends its reports without a worker. Report stores the latest record and
 * sends a pointer to a separate copy. Stops are cooperative: Stop, Clear and StopAll set flags
 * that the worker polls. One mutex guards the maps, the sent records and the id counter; it is
 * released before an event goes out, so a handler can call back in.
 */
#include "downloadtasks.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/video/video_file.h"
#include "svc/video/video_file_jobs.h"
#include "svc/core/filenamepart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <map>
#include <memory>

#define DOWNLOAD_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "downloadtasks", __LINE__, text)

namespace {

const int kProgressSteps = 4;
// The share of the progress that the transfer's steps take.
const int kStepsShare = 30;
// Records of sent notices stay valid this long: far beyond any delivery.
const qint64 kKeepMs = 60000;

std::atomic<int> g_stepDelayMs{-1};

int stepDelayMs(int speed)
{
    if (g_stepDelayMs.load() >= 0)
        return g_stepDelayMs.load();
    switch (speed) {
    case DOWNLOAD_SPEED_TOP:
        return 5;
    case DOWNLOAD_SPEED_HIGH:
        return 20;
    default:
        return 40;
    }
}

} // namespace

struct CDownloadTasks::Data
{
    mutable QMutex mutex;
    std::map<qint64, CDownloadTaskBean> tasks;
    // Stop flags of the waiting and running tasks.
    std::map<qint64, std::shared_ptr<std::atomic<bool>>> active;
    // The records the sent notices point to, oldest first.
    std::deque<std::pair<qint64, std::shared_ptr<CDownloadTaskBean>>> sent;
    QElapsedTimer clock;
    qint64 nextId = 1;
    std::atomic<bool> stopping{false};
    QThreadPool pool;

    Data()
    {
        clock.start();
        // Two clips are written at once; a third task stays waiting until a thread is free.
        pool.setMaxThreadCount(2);
    }
    ~Data() { pool.waitForDone(); }

    // The id of a task to register: wanted when it names a task that has
    // ended (it runs again under its id), else a new one. Under mutex.
    qint64 idFor(qint64 wanted)
    {
        // With task 5 ended, a wish for 5 gets 5; while 5 is still active, or once it was cleared,
        // the next new id is used. Ids start at 1, so 0 can stand for no wish.
        if (wanted > 0 && tasks.count(wanted) && !active.count(wanted))
            return wanted;
        return nextId++;
    }
};

CDownloadTasks& CDownloadTasks::Instance()
{
    static CDownloadTasks instance;
    return instance;
}

CDownloadTasks::CDownloadTasks()
    : d(new Data)
{
}

void CDownloadTasks::Report(const CDownloadTaskBean& task)
{
    // The event carries only an address, so the copy is held by this pointer during the call and
    // by sent afterwards.
    auto record = std::make_shared<CDownloadTaskBean>(task);
    {
        QMutexLocker lock(&d->mutex);
        // A cleared task is forgotten: nothing more is told of it.
        if (task.nState != DOWNLOAD_STATE_WAITING && !d->tasks.count(task.nTaskId))
            return;
        d->tasks[task.nTaskId] = task;
        const qint64 now = d->clock.elapsed();
        // Entries are appended under the mutex with a monotonic time, so the loop can stop at the
        // first one young enough. Old records go only when a later report comes.
        while (!d->sent.empty() && now - d->sent.front().first > kKeepMs)
            d->sent.pop_front();
        d->sent.emplace_back(now, record);
    }
    CServiceManager::ReportEventW(
        CEventBean(EVENT_TASK_PROGRESS, task.nTaskId, reinterpret_cast<qint64>(record.get()), 1), EVENT_GROUP_TASK);
}

qint64 CDownloadTasks::Start(const Job& job, CDownloadTaskBean* reported)
{
    Job queued = job;
    // Shared by the map and the worker, so the flag outlives its map entry.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    {
        QMutexLocker lock(&d->mutex);
        queued.task.nTaskId = d->idFor(queued.task.nTaskId);
        // Active before the waiting report, so a handler of that notice can already stop the task.
        d->active[queued.task.nTaskId] = stop;
    }
    queued.task.nState = DOWNLOAD_STATE_WAITING;
    queued.task.nProgress = 0;
    queued.task.nDoneSize = 0;
    queued.task.nResult = SVC_OK;
    Report(queued.task);
    if (reported)
        *reported = queued.task;
    const qint64 id = queued.task.nTaskId;
    d->pool.start(QRunnable::create([this, queued, stop]() { Run(queued, stop); }));
    return id;
}

qint64 CDownloadTasks::Finish(const CDownloadTaskBean& task, int state, int result, CDownloadTaskBean* reported)
{
    CDownloadTaskBean done = task;
    {
        QMutexLocker lock(&d->mutex);
        done.nTaskId = d->idFor(done.nTaskId);
    }
    // Every task is first told as waiting: a list that shows the tasks it
    // was told of from then on also shows this one.
    done.nState = DOWNLOAD_STATE_WAITING;
    done.nResult = SVC_OK;
    Report(done);
    done.nState = state;
    done.nResult = result;
    Report(done);
    if (reported)
        *reported = done;
    return done.nTaskId;
}

void CDownloadTasks::Run(Job job, std::shared_ptr<std::atomic<bool>> stop)
{
    CDownloadTaskBean& task = job.task;
    const auto stopped = [this, &stop] { return stop->load() || d->stopping.load(); };
    // The task leaves the active ones with its last report.
    const auto end = [this, &task](int state, int result) {
        task.nState = state;
        task.nResult = result;
        {
            // Leaving active comes before the last report: whoever learns of the end can start the
            // task again at once and keep its id.
            QMutexLocker lock(&d->mutex);
            d->active.erase(task.nTaskId);
        }
        Report(task);
    };
    task.nState = DOWNLOAD_STATE_RUNNING;
    // The transfer's start takes its steps (by the task's speed), then the
    // clip is encoded: progress goes up to 30 % in the steps, then with the frames.
    const int delay = stepDelayMs(task.nSpeed);
    QElapsedTimer took;
    took.start();
    for (int step = 0; step < kProgressSteps && !stopped(); ++step) {
        // Integer steps: 0, 7, 15 and 22 %.
        task.nProgress = step * kStepsShare / kProgressSteps;
        task.nDoneSize = 0;
        Report(task);
        QElapsedTimer waited;
        waited.start();
        // Sleeps last about 10 ms at most, so a stop is noticed soon. The lower bound of 1 matters
        // when the delay runs out between the check and the subtraction: a negative rest would
        // become a huge unsigned time.
        while (!stopped() && waited.elapsed() < delay)
            QThread::msleep(static_cast<unsigned long>(qBound<qint64>(1, delay - waited.elapsed(), 10)));
    }
    if (stopped()) {
        end(DOWNLOAD_STATE_STOPPED, SVC_OK);
        return;
    }

    int rc = SVC_OK;
    QString path;
    if (!QDir().mkpath(job.strFolder)) {
        rc = SVC_ERR_IO;
    } else {
        path = FileNameFor(job.strFolder, task.lChnId, job.strChnName, task.nStartTime, task.nEndTime, job.nFormat);
        CVideoFileSpec spec;
        spec.lChnId = task.lChnId;
        spec.strName = job.strChnName;
        spec.nStream = job.nStream;
        spec.nFps = job.nFps;
        spec.bPtz = job.bPtz;
        spec.nBeginMs = task.nStartTime * 1000;
        spec.nLengthMs = (task.nEndTime - task.nStartTime) * 1000;
        qint64 size = 0;
        int shown = kStepsShare;
        rc = CVideoFile::Write(path, spec, [&](int percent) {
            // Maps the writer's 0..100 onto 30..99: 50 gives 30 + 50 * 69 / 100 = 64. The value
            // 100 is kept for the finished file, and a report goes out only when the whole number
            // has grown.
            const int now = kStepsShare + percent * (99 - kStepsShare) / 100;
            if (now > shown) {
                shown = now;
                task.nProgress = now;
                Report(task);
            }
            return !stopped();
        }, &size);
        // FileNameFor reserved the path, so it is released whether the write succeeded, failed or
        // was stopped.
        CVideoFileJobs::Instance().Release(path);
        if (rc == SVC_OK) {
            task.strFileName = QFileInfo(path).fileName().toStdString();
            task.nTotalSize = size;
            task.nDoneSize = size;
            // The time counts from before the steps: 5000000 bytes in 2500 ms give 2000000 bytes
            // per second. At least 1 ms avoids a division by zero.
            task.nRate = size * 1000 / qMax<qint64>(1, took.elapsed());
        }
    }
    if (rc == SVC_ERR_STOPPED) {
        end(DOWNLOAD_STATE_STOPPED, SVC_OK);
        return;
    }
    if (rc != SVC_OK) {
        DOWNLOAD_LOG(4, QStringLiteral("Download task %1 of channel %2 failed: %3 (folder %4)")
                            .arg(task.nTaskId)
                            .arg(task.lChnId)
                            .arg(rc)
                            .arg(job.strFolder));
        end(DOWNLOAD_STATE_STOPPED, rc);
        return;
    }
    task.nProgress = 100;
    end(DOWNLOAD_STATE_FINISHED, SVC_OK);
    DOWNLOAD_LOG(2, QStringLiteral("Download task %1 wrote %2").arg(task.nTaskId).arg(path));
}

bool CDownloadTasks::Task(qint64 taskId, CDownloadTaskBean& out) const
{
    QMutexLocker lock(&d->mutex);
    const auto it = d->tasks.find(taskId);
    if (it == d->tasks.end()) {
        out = CDownloadTaskBean();
        return false;
    }
    out = it->second;
    return true;
}

void CDownloadTasks::SetStepDelay(int ms)
{
    g_stepDelayMs.store(ms);
}

bool CDownloadTasks::IsActive(qint64 taskId) const
{
    QMutexLocker lock(&d->mutex);
    return d->active.count(taskId) != 0;
}

int CDownloadTasks::Stop(qint64 taskId)
{
    QMutexLocker lock(&d->mutex);
    if (!d->tasks.count(taskId))
        return SVC_ERR_NOT_FOUND;
    const auto it = d->active.find(taskId);
    // Only the flag is set here; the stopped report comes from the worker. A waiting task needs a
    // free thread first, then ends without running its steps.
    if (it != d->active.end())
        it->second->store(true);
    return SVC_OK;
}

int CDownloadTasks::Clear(qint64 taskId)
{
    QMutexLocker lock(&d->mutex);
    // With the record gone, Report drops whatever the worker still sends, though IsActive stays
    // true until the worker ends.
    if (!d->tasks.erase(taskId))
        return SVC_ERR_NOT_FOUND;
    const auto it = d->active.find(taskId);
    if (it != d->active.end())
        it->second->store(true);
    return SVC_OK;
}

bool CDownloadTasks::StopAll(int ms)
{
    // Queued tasks see this flag too and end as stopped once a thread takes them; it is lowered
    // again so later tasks can run.
    d->stopping.store(true);
    const bool idle = d->pool.waitForDone(ms);
    d->stopping.store(false);
    return idle;
}

bool CDownloadTasks::WaitIdle(int ms)
{
    return d->pool.waitForDone(ms);
}

QString CDownloadTasks::FileNameFor(const QString& folder, CHN_ID chnId, const QString& chnName, N_TIME_T begin,
                                    N_TIME_T end, int format)
{
    const QString stamp = QStringLiteral("yyyyMMddhhmmss");
    const QString base = QStringLiteral("%1_%2_%3")
                             .arg(ChannelFilePart(chnName, chnId))
                             .arg(QDateTime::fromSecsSinceEpoch(begin).toString(stamp),
                                  QDateTime::fromSecsSinceEpoch(end).toString(stamp));
    // Format 3 gives avi, any other value mp4. The stamps are in local time.
    return CVideoFileJobs::Instance().Reserve(folder, base, format == 3 ? QStringLiteral("avi") : QStringLiteral("mp4"));
}
