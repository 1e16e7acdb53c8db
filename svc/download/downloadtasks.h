#pragma once
// Clip download tasks: each writes the clip of a span into a video file
// (video_file.h), on a worker thread of its own pool, and reports
// its progress as group 14 code 74 (lParam1 task id, lParam2 -> the task
// record, lParam3 1): waiting, downloading with progress, then finished or
// stopped with the failure code in nResult. The worker touches no store:
// everything it needs is gathered before it starts.

#include "svc/download/beans_download.h"

#include <QString>

#include <atomic>
#include <memory>

class CDownloadTasks
{
public:
    // What a task writes: the clip of [nBegin, nEnd] of a channel.
    struct Job
    {
        CDownloadTaskBean task;     // nTaskId is assigned by Start
        QString strFolder;          // the download folder, ending with "/"
        QString strChnName;
        int nStream = 0;
        int nFps = 25;              // the stream's frame rate
        bool bPtz = false;          // a PTZ camera
        int nFormat = 0;            // 0 ".mp4", 3 ".avi"
    };

    static CDownloadTasks& Instance();

    // Registers the task (state waiting), reports it and queues its worker.
    // Answers the task id: a new one, or job.task.nTaskId when that names a
    // stopped task, which then runs again under its id. reported: the
    // waiting record as reported.
    qint64 Start(const Job& job, CDownloadTaskBean* reported = nullptr);
    // Registers a task that ends at once in the state given (no recording):
    // reports it waiting, then in that state. Answers the task id (task.nTaskId as for Start).
    qint64 Finish(const CDownloadTaskBean& task, int state, int result, CDownloadTaskBean* reported = nullptr);

    // The task's last reported record; false for an unknown id.
    bool Task(qint64 taskId, CDownloadTaskBean& out) const;
    // Whether the task is waiting or running.
    bool IsActive(qint64 taskId) const;
    // Stops a waiting or running task (it reports state stopped); 0, or 8
    // for an unknown task. A task that has ended stays as it is.
    int Stop(qint64 taskId);
    // Forgets a task: no notice of it follows. 0, or 8 for an unknown task.
    int Clear(qint64 taskId);
    // Asks running workers to stop and waits up to ms for all of them.
    bool StopAll(int ms);
    // Waits up to ms until no worker runs.
    bool WaitIdle(int ms);

    // Tests: the time each of the four progress steps takes (negative: by
    // the task's speed, 40, 20 or 5 ms).
    static void SetStepDelay(int ms);

    // The path of a new file for the clip in the folder, taken until its
    // write ends (CVideoFileJobs::Release).
    static QString FileNameFor(const QString& folder, CHN_ID chnId, const QString& chnName, N_TIME_T begin,
                               N_TIME_T end, int format);

private:
    CDownloadTasks();
    void Report(const CDownloadTaskBean& task);
    void Run(Job job, std::shared_ptr<std::atomic<bool>> stop);

    struct Data;
    Data* d;
};
