// Clip downloads of recordings.

#include "svc/servicemanager.h"

#include "downloadtasks.h"
#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/oplog/oplog.h"
#include "svc/video/play_engine.h"
#include "svc/video/record_store.h"
#include "svc/video/video_file.h"
#include "svc/video/video_sim.h"

#include <QCoreApplication>
#include <QThread>

#define DL_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_download", __LINE__, text)

namespace {

// A week: the longest range the multi-channel download asks for at once.
const N_TIME_T kMaxSpan = 7 * 86400;

bool validSource(int src)
{
    return src == RECSRC_CENTER || src == RECSRC_DEVICE || src == RECSRC_BACKUP;
}

// Two ranges are accepted; a type above RECTYPE_SMART and below RECTYPE_VCA is refused.
bool validType(int type)
{
    return (type >= RECTYPE_NORMAL && type <= RECTYPE_SMART) || (type >= RECTYPE_VCA && type <= RECTYPE_ALL);
}

// Checks a download request and hands it to a task: a new one, or the
// stopped task reuseId again. The store is read here; the worker needs none.
int startDownload(CStore& store, qint64 chnId, int recordSrc, int type, N_TIME_T start, N_TIME_T end, int speed,
                  qint64 reuseId, CDownloadTaskBean& reported)
{
    qint64 taskId = 0;
    CChannelBean chn;
    if (store.Channel(chnId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO) {
        DL_LOG(3, QStringLiteral("Download refused: no camera %1").arg(chnId));
        return SVC_ERR_NO_CAMERA;
    }
    // Checked before the task is registered: a refusal here or below sends no task notice, and a
    // stopped task being rerun keeps its old record.
    if (!validSource(recordSrc) || !validType(type) || speed < DOWNLOAD_SPEED_NORMAL || speed > DOWNLOAD_SPEED_TOP
        || TimeSpan::Check(start, end, TimeSpan::Order::EndAfter, kMaxSpan) != SVC_OK) {
        DL_LOG(3, QStringLiteral("Download refused: channel %1 source %2 type %3 span %4..%5 speed %6")
                      .arg(chnId)
                      .arg(recordSrc)
                      .arg(type)
                      .arg(start)
                      .arg(end)
                      .arg(speed));
        return SVC_ERR_INVALID_PARAM;
    }
    if (int rc = CVideoSim::SourceFailure(recordSrc))
        return rc;
    CRecordCfgParam cfg;
    if (int rc = CSettingsRecords::Get(&store, SYSCFG_RECORD, &cfg, &typeid(CRecordCfgParam)))
        return rc;

    std::list<CRecordBean> segments;
    const N_TIME_T now = CPlayEngine::Instance().WallMs() / 1000;
    if (int rc = CRecordStore::Search(store, chnId, recordSrc, type, start, end, now, segments))
        return rc;

    CDownloadTaskBean task;
    task.nTaskId = reuseId;
    task.lChnId = chnId;
    task.nSpeed = speed;
    task.nRecordSrc = recordSrc;
    task.nRecordType = type;
    task.nStartTime = start;
    task.nEndTime = end;
    task.strSavePath = cfg.strDownloadPath.toStdString();
    // A rerun whose recording has gone meanwhile takes this way too, and its id changes from
    // stopped to no record.
    if (segments.empty()) {
        // The span holds no recording: the task ends at once and says so.
        taskId = CDownloadTasks::Instance().Finish(task, DOWNLOAD_STATE_NO_RECORD, SVC_OK, &reported);
        DL_LOG(2, QStringLiteral("Download task %1: no recording of channel %2 in %3..%4")
                      .arg(taskId)
                      .arg(chnId)
                      .arg(start)
                      .arg(end));
        return SVC_OK;
    }
    // The clip covers the recorded part of the span.
    task.nStartTime = qMax(start, segments.front().nStartTime);
    // The start above relies on the first segment being the earliest; the end does not rely on
    // order and takes the latest. Asked for 100..200 with segments 120..150 and 140..180, the clip
    // is 120..180.
    N_TIME_T last = segments.front().nEndTime;
    for (const CRecordBean& seg : segments)
        last = qMax(last, seg.nEndTime);
    task.nEndTime = qMin(end, last);

    CDownloadTasks::Job job;
    job.task = task;
    job.strFolder = cfg.strDownloadPath;
    job.strChnName = QString::fromStdString(chn.strName);
    job.nFormat = cfg.nDownloadFormat;
    // nStream keeps its default 0, so the rate is read for the same stream the worker writes.
    job.nFps = CVideoFile::StreamFps(chn, job.nStream);
    job.bPtz = chn.bPtz != 0;
    taskId = CDownloadTasks::Instance().Start(job, &reported);
    DL_LOG(2, QStringLiteral("Download task %1: channel %2 %3..%4 into %5")
                  .arg(taskId)
                  .arg(chnId)
                  .arg(task.nStartTime)
                  .arg(task.nEndTime)
                  .arg(cfg.strDownloadPath));
    return SVC_OK;
}

} // namespace

int CServiceManager::AvRecordStartDownload(qint64 chnId, int recordSrc, tagRecordType type, N_TIME_T start,
                                           N_TIME_T end, tagDownloadSpeed speed)
{
    // The lambda turns every early return into one result, so refusals are passed to LoggedChannel
    // just as successes are.
    const int result = [&]() -> int {
        SVC_CALL("AvRecordStartDownload");
        if (int rc = SvcRights::SessionScope(*d).RequireChannel(chnId))
            return rc;
        CDownloadTaskBean reported;
        // Reuse id 0 asks for a new task, as idFor takes up only positive ids. The waiting record
        // is not needed here.
        return startDownload(*d->store, chnId, recordSrc, type, start, end, speed, 0, reported);
    }();
    return SvcOps::LoggedChannel(*d, "AvRecordStartDownload", result, chnId);
}

int CServiceManager::BatchTaskStop(qint64 taskId)
{
    const int result = [&]() -> int {
        SVC_CALL("BatchTaskStop");
        // SVC_OK means the stop was asked for, or the task had already ended; the worker reports
        // the stopped state later.
        return CDownloadTasks::Instance().Stop(taskId);
    }();
    return SvcOps::Logged(*d, "BatchTaskStop", result);
}

int CServiceManager::AvRecordDownloadTaskClear(qint64 taskId)
{
    SVC_CALL("AvRecordDownloadTaskClear");
    return CDownloadTasks::Instance().Clear(taskId);
}

// Reads only task.nTaskId from the caller; the rest comes from the stored record, so changes made
// in the caller's copy have no effect. On success task becomes the newly reported record, on
// failure it stays untouched.
int CServiceManager::AvRecordReDownload(CDownloadTaskBean& task)
{
    // Declared outside the lambda because the log needs its channel; for an unknown id Task resets
    // it, so channel 0 is logged.
    CDownloadTaskBean stored;
    const int result = [&]() -> int {
        SVC_CALL("AvRecordReDownload");
        if (!CDownloadTasks::Instance().Task(task.nTaskId, stored))
            return SVC_ERR_NOT_FOUND;
        // Both tests are needed. While Start is registering a rerun, the id is already active but
        // the record still says stopped; while a task is ending, it is no longer active but the
        // record may not say stopped yet.
        if (stored.nState != DOWNLOAD_STATE_STOPPED || CDownloadTasks::Instance().IsActive(stored.nTaskId))
            return SVC_ERR_INVALID_PARAM;
        CDownloadTaskBean reported;
        // The stored span is the one already trimmed to the recordings. A task asked for 100..200
        // and cut to 120..180 is searched again in 120..180 only.
        const int rc = startDownload(*d->store, stored.lChnId, stored.nRecordSrc, stored.nRecordType, stored.nStartTime,
                                     stored.nEndTime, stored.nSpeed, stored.nTaskId, reported);
        if (rc == SVC_OK)
            task = reported;
        return rc;
    }();
    return SvcOps::LoggedChannel(*d, "AvRecordReDownload", result, stored.lChnId);
}
