#pragma once
// Download tasks.

#include "svc/core/beans_core.h"
#include "svc/video/beans_video.h"

#include <QtGlobal>
#include <string>

// ---- downloads ---------------------------------------------------------------------

enum tagDownloadSpeed : int {
    DOWNLOAD_SPEED_NORMAL = 0,
    DOWNLOAD_SPEED_HIGH = 1,
    DOWNLOAD_SPEED_TOP = 2
};

// States of a download task.
enum {
    DOWNLOAD_STATE_RUNNING = 0,
    DOWNLOAD_STATE_FINISHED = 1,
    DOWNLOAD_STATE_STOPPED = 2,     // stopped or failed (nResult tells)
    DOWNLOAD_STATE_WAITING = 3,
    DOWNLOAD_STATE_NO_RECORD = 4
};

// Task progress of group 14: code 74, lParam1 task id, lParam3 1 with lParam2
// pointing to a CDownloadTaskBean (valid during the callback).
enum {
    EVENT_TASK_PROGRESS = 74
};

struct CBatchTaskInfoBean
{
    qint64 nTaskId = 0;
    int nProgress = 0;          // 0..100
    int nState = DOWNLOAD_STATE_WAITING;
    qint64 nTotalSize = 0;      // bytes
    qint64 nDoneSize = 0;       // bytes written so far
    qint64 nRate = 0;           // bytes per second
};

struct CDownloadTaskBean : CBatchTaskInfoBean
{
    CHN_ID lChnId = 0;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    std::string strSavePath;    // folder, UTF-8
    std::string strFileName;    // file name in that folder, UTF-8
    int nSpeed = DOWNLOAD_SPEED_NORMAL;
    int nRecordSrc = RECSRC_NONE;
    int nRecordType = RECTYPE_ALL;
    int nResult = 0;            // 0, or the code a stopped task failed with
};
