#pragma once
// The playback page's plain rules: the selector's values as playback types
// and record type codes, the search span checks, the day clamp of a tag's
// start and the download request, which keeps
// only the channels the operator may download.

#include "svc/video/beans_video.h"
#include "video/video_types.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <functional>
#include <map>

namespace PlaybackRules {

enum {
    kTypeNormal = 0,
    kTypeSmart = 300,
    kTypeEvent = 1000,
    kTypeLocalRecord = 2000,
    kTypeLocalPicture = 2001,
    kTypeVca = 3000,
    kDownloadTags = 100,        // the download dialog offers the tags
    kDownloadLocks = 200,       // ... or the locks
    kSourceDevice = 2,
    kSourceLocal = 8,
    kMaxChannels = 16,
    kMaxAlarmSpan = 604800,     // one week in seconds
    kDownloadRight = 4          // bit of the channel record's rights word
};

// The playback type of a selector value; 0 (logged) for an unknown one.
int ToPlaybackType(int nValue);
// The record type code a search with the selector value passes on; 20
// (logged) for an unknown one.
int ToRecordType(int nValue);

// Empty when the span may be searched, else the notice to show. nLimit <= 0:
// no upper limit.
QString CheckSearchTime(N_TIME_T lStart, N_TIME_T lEnd, N_TIME_T nLimit);

// The time kept inside the local day of oDate (00:00:00 .. 23:59:59).
N_TIME_T ClampToDay(N_TIME_T lTime, const QDate& oDate);
// The start of a tag's play: nAdvance seconds before the tag forward, after
// it backward, inside the tag's day.
N_TIME_T TagPlayStart(N_TIME_T lTagTime, int nAdvance, bool bForward);

// Whether a channel may be downloaded.
typedef std::function<bool(CHN_ID)> RightCheck;
// The service's answer: the channel record is read and its rights word has
// bit 4.
bool ChannelMayDownload(CHN_ID lChnId);

// What the download dialog is handed.
struct DownloadRequest
{
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapRecords;
    CRecordBean oCurrent;
    bool bHasCurrent = false;   // the current recording's channel may be downloaded
    std::map<CHN_ID, RECORDTAG_LIST> mapTags;
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks;
    int nPlaybackType = 0;
};

void CollectDownloadRecords(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> >& mapIn, const RightCheck& fnMay,
                            QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> >& mapOut);
void CollectDownloadTags(const std::map<CHN_ID, RECORDTAG_LIST>& mapIn, const RightCheck& fnMay,
                         std::map<CHN_ID, RECORDTAG_LIST>& mapOut);
void CollectDownloadLocks(const std::map<CHN_ID, RECORDLOCK_LIST>& mapIn, const RightCheck& fnMay,
                          std::map<CHN_ID, RECORDLOCK_LIST>& mapOut);

} // namespace PlaybackRules
