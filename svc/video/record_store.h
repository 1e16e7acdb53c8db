#pragma once
// The recordings of the simulated installation: segments per channel,
// source and local day, made deterministically (seeded by channel, source and
// day) on first query and kept in the store; tags, locks, the month overview,
// smart-search hits and the client's own local recordings (source 8).
//
// The current day is made up to "now" on every query and kept only once it
// is over; later days have no recordings.

#include "svc/video/beans_video.h"

#include <vector>

class CStore;

class CRecordStore
{
public:
    // The segments a day would have, in time order (no store involved).
    static std::vector<CRecordBean> GenerateDay(CHN_ID chnId, int src, N_TIME_T dayStart);

    // Segments that overlap [begin, end] of every source bit of src (1, 2, 4,
    // 8) and of the type (20 = all, 10 = all analysis kinds 10..19), in time
    // order. At most 62 days are looked at. 2 for a span that TimeSpan::Check
    // refuses (begin after end, a bound outside 1970..9999).
    static int Search(CStore& store, CHN_ID chnId, int src, int type, N_TIME_T begin, N_TIME_T end, N_TIME_T now,
                      std::list<CRecordBean>& out);
    // Motion hits that lie in recordings of src, type 5, in time order.
    static int SmartSearch(CStore& store, CHN_ID chnId, int src, N_TIME_T begin, N_TIME_T end, const int* grid,
                           int sensitivity, N_TIME_T now, std::list<CRecordBean>& out);
    // Day states of a month over the query's channels: 1 a day with event,
    // motion, alarm or analysis recordings, 2 a day with normal ones only.
    static int MonthStatus(CStore& store, const CRecMonthInfo& info, N_TIME_T now, CRecMonthResult& out);

    // A finished local recording (source 8).
    static int AddLocalRecording(CStore& store, const CRecordBean& rec);

    static int AddTag(CStore& store, CPlaybackTagInfo& tag, int src, std::string& tagId);
    static int RenameTag(CStore& store, const CPlaybackTagInfo& tag);
    static int DeleteTag(CStore& store, const CPlaybackTagInfo& tag);
    // src 0 = any source; key words: the name contains them (any case).
    static int SearchTags(CStore& store, CHN_ID chnId, int src, N_TIME_T begin, N_TIME_T end, const std::string& keyWords,
                          std::list<CPlaybackTagInfo>& out);

    static int AddLock(CStore& store, CPlaybackLockInfo& lock);
    static int DeleteLock(CStore& store, const CPlaybackLockInfo& lock);
    // Locks that overlap [begin, end]; src 0 = any source.
    static int SearchLocks(CStore& store, CHN_ID chnId, N_TIME_T begin, N_TIME_T end, int src,
                           std::list<CPlaybackLockInfo>& out);

    // Test seams: whether missing days are made (on by default), and the
    // number of stored segments.
    static void SetGeneration(bool on);
    static qint64 StoredSegmentCount(CStore& store);
};
