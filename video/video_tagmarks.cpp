// The pane playback state's tags, locks and the clip and lock marks.

#include "video_playbackmgr.h"

#include "record_search.h"
#include "video_playstatusbean.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <algorithm>

namespace {

// Inserts before the first entry with a later time: equal times keep their
// arrival order.
void InsertTag(RECORDTAG_LIST& lstTag, const CPlaybackTagInfo& oTag)
{
    // The list must already be in time order. With times 10, 20, 20, 30 a new 20 goes in just
    // before the 30; when no entry is later, find_if returns end and the tag is appended.
    auto it = std::find_if(lstTag.begin(), lstTag.end(),
                           [&](const CPlaybackTagInfo& o) { return o.lTagTime > oTag.lTagTime; });
    lstTag.insert(it, oTag);
}

void InsertLock(RECORDLOCK_LIST& lstLock, const CPlaybackLockInfo& oLock)
{
    // Same rule as for tags, keyed on the start time; the end time plays no part in the order.
    auto it = std::find_if(lstLock.begin(), lstLock.end(),
                           [&](const CPlaybackLockInfo& o) { return o.nStartTime > oLock.nStartTime; });
    lstLock.insert(it, oLock);
}

void SortTags(RECORDTAG_LIST& lstTag)
{
    // std::list::sort is stable, so tags with equal times keep the order of the answer, which
    // matches what InsertTag does.
    lstTag.sort([](const CPlaybackTagInfo& a, const CPlaybackTagInfo& b) { return a.lTagTime < b.lTagTime; });
}

void SortLocks(RECORDLOCK_LIST& lstLock)
{
    lstLock.sort(
        [](const CPlaybackLockInfo& a, const CPlaybackLockInfo& b) { return a.nStartTime < b.nStartTime; });
}

// The dates a lock touches, from its begin's to its end's.
QList<QDate> DatesOf(const CPlaybackLockInfo& oLock)
{
    // A lock from Monday 23:00 to Tuesday 01:00 gives both days. An invalid begin date, or an end
    // on an earlier day than the begin, gives an empty list, and the callers' loops then do
    // nothing.
    QList<QDate> lstDate;
    const QDate oLast = RecordSearch::DateOf(oLock.nEndTime);
    QDate oDate = RecordSearch::DateOf(oLock.nStartTime);
    for (; oDate.isValid() && oDate <= oLast; oDate = oDate.addDays(1))
        lstDate.append(oDate);
    return lstDate;
}

// A copy of an answer map with every channel's list sorted.
template <typename List, typename Sort>
std::map<CHN_ID, List> SortedCopy(const std::map<CHN_ID, List>& mapResult, Sort sort)
{
    // The sort works in place and the answer is const, hence the copy.
    std::map<CHN_ID, List> mapCopy = mapResult;
    for (auto& oEntry : mapCopy)
        sort(oEntry.second);
    return mapCopy;
}

} // namespace

// ---- requests -----------------------------------------------------------------

template <typename List>
bool VideoPlaybackMgr::LookupDay(const QMap<QDate, List>& mapCache, QDate oDate, List* pOut)
{
    // True means that the caller has nothing to search for: the day was cached or there is no
    // channel. The date becomes the current one in either case, even on a miss. pOut may be null.
    m_oDate = oDate;
    if (pOut)
        pOut->clear();
    // Without a channel a search would have no target, so this counts as answered and pOut stays
    // empty.
    if (m_lChnId < 0)
        return true;
    // constFind adds no entry for a missing day. A cached empty list is still a hit, so a day
    // known to have no tags or locks isn't searched again.
    auto it = mapCache.constFind(oDate);
    if (it == mapCache.constEnd())
        return false;
    if (pOut)
        *pOut = it.value();
    // Sent on a cache hit only; a miss has returned above and leaves the rest to the search.
    emit reset_panel();
    return true;
}

void VideoPlaybackMgr::GetDateTags(QDate oDate, RECORDTAG_LIST* pOut)
{
    // Only centre storage is searched. OnFinishTagSearch is what puts the answer into m_mapTag.
    if (!LookupDay(m_mapTag, oDate, pOut))
        emit search_tags(m_lChnId, oDate, static_cast<uint>(RECORD_SRC_CENTER));
}

void VideoPlaybackMgr::GetDateLocks(QDate oDate, RECORDLOCK_LIST* pOut)
{
    if (!LookupDay(m_mapLock, oDate, pOut))
        emit search_locks(m_lChnId, oDate, static_cast<uint>(RECORD_SRC_CENTER));
}

void VideoPlaybackMgr::AddTag(CPlaybackTagInfo& oTag, uint nSrc)
{
    // The cache isn't touched by the request; OnFinishAddTag inserts the tag once the answer
    // reports success.
    emit add_tag(oTag, nSrc);
}

void VideoPlaybackMgr::ModifyDelTag(CPlaybackTagInfo& oTag, bool bDel, bool bList)
{
    emit modify_del_tag(oTag, bDel, bList);
}

void VideoPlaybackMgr::SearchTags(QList<CHN_ID>& lstChn, uint nSrc, N_TIME_T lBegin, N_TIME_T lEnd,
                                  QString strKeyWords)
{
    emit search_tags(lstChn, lBegin, lEnd, nSrc, strKeyWords);
}

void VideoPlaybackMgr::SearchLocks(QList<CHN_ID>& lstChn, uint nSrc, N_TIME_T lBegin, N_TIME_T lEnd)
{
    emit search_locks(lstChn, lBegin, lEnd, nSrc);
}

void VideoPlaybackMgr::AddLock(CPlaybackLockInfo& oLock)
{
    emit add_lock(oLock);
}

void VideoPlaybackMgr::DelLock(CPlaybackLockInfo& oLock)
{
    emit del_lock(oLock);
}

// ---- answers ------------------------------------------------------------------

bool VideoPlaybackMgr::AnswerUsable(int lRet)
{
    // For the answers to add, change and delete requests: a failure is shown to the user and the
    // caller then leaves its cache as it is. The search answers test lRet themselves and show no
    // error.
    if (lRet != 0)
        ShowError(lRet);
    return lRet == 0;
}

void VideoPlaybackMgr::OnFinishTagSearch(int lRet, QDate oDate, const RECORDTAG_LIST& lstTagList)
{
    // A failed search keeps the cached day and the current date, and sends no refresh.
    if (lRet != 0)
        return;
    RECORDTAG_LIST lstTag = lstTagList;
    SortTags(lstTag);
    m_mapTag.insert(oDate, lstTag);
    m_oDate = oDate;
    emit refresh_recordTags(oDate, m_mapTag[oDate], m_nWndId);
}

void VideoPlaybackMgr::OnFinishTagsSearch(const ChnTagMap& mapResult)
{
    // Results over several channels are only sorted and passed on; m_mapTag, which is keyed by
    // date alone, stays out of it.
    ChnTagMap mapCopy = SortedCopy(mapResult, SortTags);
    emit refresh_recordTags(mapCopy);
}

void VideoPlaybackMgr::OnFinishAddTag(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo)
{
    if (!AnswerUsable(lRet))
        return;
    InsertTag(m_mapTag[oDate], oTagInfo);
    CPlaybackTagInfo oTag = oTagInfo;
    emit add_taginfo(oTag, m_nWndId);
    emit refresh_recordTags(oDate, m_mapTag[oDate], m_nWndId);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo, bool bDel)
{
    if (!AnswerUsable(lRet))
        return;
    auto itDay = m_mapTag.find(oDate);
    // A day that isn't cached has nothing to update, so this ends without a refresh.
    if (itDay == m_mapTag.end())
    {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                                "video_playbackmgr", __LINE__, QStringLiteral("modify del tag not find in map"));
        return;
    }
    RECORDTAG_LIST& lstTag = itDay.value();
    // Matched by id, because a change may have moved the tag's time. Erasing it and inserting it
    // anew keeps the list sorted. An unknown id alters nothing, but the refresh still goes out.
    auto it = std::find_if(lstTag.begin(), lstTag.end(),
                           [&](const CPlaybackTagInfo& o) { return o.strTagId == oTagInfo.strTagId; });
    if (it != lstTag.end())
    {
        lstTag.erase(it);
        // A changed tag goes back in time order.
        if (!bDel)
            InsertTag(lstTag, oTagInfo);
    }
    emit refresh_recordTags(oDate, lstTag, m_nWndId);
}

void VideoPlaybackMgr::OnFinishModifyDelTag(int lRet, const CPlaybackTagInfo& oTagInfo, bool bDel)
{
    // This overload gets no date, so it leaves m_mapTag alone and only reports the outcome.
    if (!AnswerUsable(lRet))
        return;
    CPlaybackTagInfo oCopy = oTagInfo;
    emit finish_tag_modify(oCopy, bDel);
}

void VideoPlaybackMgr::OnFinishLockSearch(int lRet, QDate oDate, const RECORDLOCK_LIST& lstLockList)
{
    // Unlike a tag search, a failed lock search still sends a refresh, with an empty list. Nothing
    // is cached then, so a day not cached before will be searched again by GetDateLocks.
    RECORDLOCK_LIST lstLock;
    if (lRet == 0)
    {
        lstLock = lstLockList;
        SortLocks(lstLock);
        m_mapLock.insert(oDate, lstLock);
    }
    m_oDate = oDate;
    emit refresh_recordLocks(oDate, lstLock, m_nWndId);
}

void VideoPlaybackMgr::OnFinishLockSearch(const ChnLockMap& mapResult)
{
    ChnLockMap mapCopy = SortedCopy(mapResult, SortLocks);
    emit refresh_recordLocks(mapCopy);
}

void VideoPlaybackMgr::OnFinishAddLock(int lRet, const CPlaybackLockInfo& oLockInfo)
{
    if (!AnswerUsable(lRet))
        return;
    CPlaybackLockInfo oLock = oLockInfo;
    // A lock is stored whole under each day it touches, so OnFinishDelLock has to walk the same
    // days to remove it.
    for (const QDate& oDate : DatesOf(oLock))
    {
        RECORDLOCK_LIST& lstLock = m_mapLock[oDate];
        InsertLock(lstLock, oLock);
        emit refresh_recordLocks(oDate, lstLock, m_nWndId);
    }
    emit add_lockinfo(oLock, m_nWndId);
}

void VideoPlaybackMgr::OnFinishDelLock(int lRet, const CPlaybackLockInfo& oLockInfo)
{
    if (!AnswerUsable(lRet))
        return;
    CPlaybackLockInfo oLock = oLockInfo;
    for (const QDate& oDate : DatesOf(oLock))
    {
        // Looked up with find, since operator[] would create an empty list that LookupDay would
        // later take for a cached day.
        auto itDay = m_mapLock.find(oDate);
        if (itDay != m_mapLock.end())
        {
            RECORDLOCK_LIST& lstLock = itDay.value();
            auto it = std::find(lstLock.begin(), lstLock.end(), oLock);
            if (it != lstLock.end())
                lstLock.erase(it);
        }
        emit finish_del_lock(m_nWndId, oLock);
    }
}

// ---- marks --------------------------------------------------------------------

void VideoPlaybackMgr::CancelClip()
{
    // -1 stands for no pending begin; Mark tests for it both when the other mark starts and when
    // this one ends.
    m_lClipBegin = -1;
    if (m_pStatus)
        m_pStatus->SetClipping(false);
    emit resetDownloadStatus(m_nWndId);
}

void VideoPlaybackMgr::CancelLock()
{
    if (m_pStatus)
        m_pStatus->SetRecordLocking(false);
    emit setBtnLockStatus(false);
    m_lLockBegin = -1;
    emit setRecordLockBeginTime(-1, m_nWndId);
}

bool VideoPlaybackMgr::MarkTime(bool bUseTime, N_TIME_T lTime, N_TIME_T& lMarkTime)
{
    // A time given by the caller is taken as it is; otherwise the pane's current play time is
    // asked for. On false the user has been told, and Mark returns before it changes any state.
    if (bUseTime)
    {
        lMarkTime = lTime;
        return true;
    }
    lMarkTime = 0;
    if (CServiceManager::GetInstance()->AvGetPlayTime(m_hWnd, lMarkTime) != 0)
    {
        ShowInfo(tr("Failed to get playing time."));
        return false;
    }
    return true;
}

void VideoPlaybackMgr::MarkClip(bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime)
{
    Mark(true, bStart, bCancel, bUseTime, lTime);
}

void VideoPlaybackMgr::MarkLock(bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime)
{
    Mark(false, bStart, bCancel, bUseTime, lTime);
}

// Clip and lock share this two-call protocol: a call with bStart stores the begin, and a later
// call without it closes the span and sends it. bCancel overrides the other arguments and needs no
// time.
void VideoPlaybackMgr::Mark(bool bClip, bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime)
{
    if (bCancel)
    {
        bClip ? CancelClip() : CancelLock();
        return;
    }
    N_TIME_T lMarkTime = 0;
    if (!MarkTime(bUseTime, lTime, lMarkTime))
        return;
    if (m_pStatus)
        bClip ? m_pStatus->SetClipping(bStart) : m_pStatus->SetRecordLocking(bStart);
    // A reference, so the code below reads and resets the begin of whichever mark is meant.
    N_TIME_T& lOwnBegin = bClip ? m_lClipBegin : m_lLockBegin;
    if (bStart)
    {
        // The marks exclude each other.
        if (bClip && m_lLockBegin != -1)
            CancelLock();
        else if (!bClip && m_lClipBegin != -1)
            CancelClip();
        // A second start without an end in between simply replaces the begin.
        lOwnBegin = lMarkTime;
        if (bClip)
            emit setDownloadBeginTime(lMarkTime, m_nWndId);
        else
            emit setRecordLockBeginTime(lMarkTime, m_nWndId);
        return;
    }
    // Copied first, because lOwnBegin refers to the member that the next line resets. The reset
    // comes before the checks, so a rejected span ends the mark as well.
    const N_TIME_T lBegin = lOwnBegin;
    lOwnBegin = -1;
    if (bClip)
        emit resetDownloadStatus(m_nWndId);
    else
        emit setRecordLockBeginTime(-1, m_nWndId);
    // The span goes out in time order; an empty span is no span.
    if (StatusChannel() <= 0 || lBegin == -1 || lMarkTime == -1 || lBegin == lMarkTime)
    {
        // An end without a start lands here, since its begin is still -1.
        ShowInfo(tr("Invalid parameters."));
        return;
    }
    // The end may lie before the begin, for instance after seeking back: a begin of 500 and an end
    // of 200 go out as 200 to 500.
    const N_TIME_T lFrom = std::min(lBegin, lMarkTime);
    const N_TIME_T lTo = std::max(lBegin, lMarkTime);
    if (bClip)
        emit record_cut(lFrom, lTo);
    else
        emit record_Lock(lFrom, lTo);
}
