#pragma once
// Record searches over several recording sources at once: one task per
// source (or per channel and source) on Qt's global thread pool, merged per
// source in the order 1, 2, 4. The calling thread waits for all tasks.

#include "video_types.h"

class QDate;

// What one source answered.
struct CSourceSearchResult
{
    RECORD_SRC_E enSrc = RECORD_SRC_NONE;
    int nRet = 0;
    RECORD_LIST lstRecord;
};

// The merged answer of a search over sources: the sources that answered 0
// (with their records, possibly none) and whether any source failed.
struct CMultiSourceResult
{
    SrcRecordMap mapResult;
    bool bSomeFailed = false;
};

class RecordSearch
{
public:
    // The sources 1, 2, 4 set in the mask, in that order; other bits are ignored.
    static QList<RECORD_SRC_E> SourcesOf(uint ulMask);

    // The local date of a time.
    static QDate DateOf(N_TIME_T lTime);
    // The first and the last second of the date's local day (23 to 25 hours
    // long where the clocks change).
    static void DayRange(const QDate& oDate, N_TIME_T& lBegin, N_TIME_T& lEnd);

    // Searches the request's first channel on every source of the mask in
    // parallel (the request's own source is ignored) and merges the answers.
    static CMultiSourceResult SearchSources(const CSearchRecordInfo& oRequest, uint ulMask);

    // The first of the sources 1, 2, 4 whose list holds a record overlapping
    // the day of the date; RECORD_SRC_NONE when there is none.
    static RECORD_SRC_E FirstSourceWithRecord(const SrcRecordMap& mapResult, const QDate& oDate);

    // Every channel of the request on every source of the mask, in parallel.
    // An entry per channel and source.
    static ChnSrcRecordMap SearchAlarmRecords(const CSearchRecordInfo& oRequest, uint ulMask);

    // The month overview of the query over the sources of the mask. Day
    // states merge as 1 over 2 over none.
    static CRecMonthResult QueryMonthStatus(const CRecMonthInfo& oQuery, uint ulMask);
    static void MergeMonthStatus(const QList<CRecMonthResult>& lstAnswers, const CRecMonthInfo& oQuery,
                                 CRecMonthResult& oMerged);

    // Searches the channel's span (type 20) over the sources of the mask and
    // copies the records of the first source (order 1, 2, 4) that answered 0
    // with at least one record into pOut; pFoundSrc (optional) gets that
    // source. 0 then, or 0 with pOut untouched when nothing was found; 1 when
    // every source failed or the mask names none of 1, 2, 4.
    static int SearchSync(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulMask, RECORD_LIST* pOut,
                          RECORD_SRC_E* pFoundSrc = nullptr);
};
