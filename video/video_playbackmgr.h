#pragma once
// The playback state of one video pane: which channel, date, source, record
// type and record the pane plays, the search results known per date, the tags
// and locks per date, the clip and lock marks, and the in-pane time slider.
// It turns its callers' operations into requests to the pane's session
// worker (VideoBackground) and the worker's answers into refresh signals that
// end with the pane index. Lives on the GUI thread.
//
// Requests to the worker and its answers carry values (queued). The
// references and pointers that the refresh signals carry are valid only
// while the signal is being delivered: receivers connect directly and copy
// what they keep.

#include "sync_clock.h"
#include "video_types.h"

#include <QDate>
#include <QObject>
#include <QPoint>

class QTimer;
class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject
{
    Q_OBJECT
public:
    VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hWnd, int nWndId, QObject* parent = nullptr);
    ~VideoPlaybackMgr() override;

    // Searches and playing.
    int GetDateRecord(QDate oDate, QMap<RECORD_SRC_E,RECORD_LIST>* pOut);
    void SearchRecord(CHN_ID lChnId, uint nSrc, int nType, QDate oDate);
    void SearchLocalRecord(QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd);
    void SearchPicture(QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd);
    void SearchAlarmRecord(QList<CHN_ID>& lstChn, uint nSrc, int nType, N_TIME_T lBegin, N_TIME_T lEnd);
    void SearchAndPlayback(CHN_ID lChnId, uint nSrc, int nType, QDate oDate);
    // The macro-block array (SMART_MACRO_BLOCKS entries, may be null) is
    // copied; the caller may change or free it at once.
    void SmartSearch(CHN_ID lChnId, uint nSrc, QDate oDate, N_BOOL* pMacroBlock, int lSensitiveValue,
                     bool bSmartOnly);
    void SearchRecDailyStatus(uint nSrc, CRecMonthInfo& oInfo);
    void InstantPlayback(CHN_ID lChnId, RECORD_LIST lstRecord, N_TIME_T lBegin, N_TIME_T lEnd);
    void PlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc, int nSpeed, bool bSmart, bool bForce, bool bSeekOnly);
    void PlayRecordByTime(CRecordBean* pRecord, N_TIME_T lTime);
    void PlayRecordByFile(CRecordBean* pRecord);
    void Replay(N_TIME_T lTime, bool bSmart, bool bForce);
    // A tick of the sync clock oRef: a pane that plays a run containing its
    // own play time hands the clock to its worker, which keeps the session
    // within lThreshold ms of it; any other pane plays from the clock's time.
    void SyncPlayTime(RECORD_SRC_E enSrc, const CSyncPoint& oRef, N_TIME_T lThreshold);
    // The sync clock changed (started, paused, resumed, new speed): the
    // worker takes it and brings a playing session in step at once.
    void SetSyncClock(const CSyncPoint& oRef);
    void SetPlaySpeed(int nSpeed);
    void PausePlay(bool bPause);
    void SetSync(bool bSync);
    void GetPlayTime();
    QDate GetPlayDate();
    void FindRecordSrc(QDate& oDate, int& nSrc);
    bool HasDateRecord(QDate oDate, RECORD_SRC_E enSrc);
    bool IsDayWithoutRecord();
    // Synchronised and idle with nothing left to play on the clock's day:
    // the pane waits for the clock and says "No Video".
    bool IsWaitingForClock() const { return m_bWaitingForClock; }
    void ResetPlayback();
    void SetSliderMode(bool bSlider);
    void StepSliderTime(int nSeconds, int* pPos);
    void StopSliderTimer();
    void UpdateByPlayState();

    // Tags, locks and marks.
    void GetDateTags(QDate oDate, RECORDTAG_LIST* pOut);
    void GetDateLocks(QDate oDate, RECORDLOCK_LIST* pOut);
    void AddTag(CPlaybackTagInfo& oTag, uint nSrc);
    void ModifyDelTag(CPlaybackTagInfo& oTag, bool bDel, bool bList);
    void SearchTags(QList<CHN_ID>& lstChn, uint nSrc, N_TIME_T lBegin, N_TIME_T lEnd, QString strKeyWords);
    void SearchLocks(QList<CHN_ID>& lstChn, uint nSrc, N_TIME_T lBegin, N_TIME_T lEnd);
    void AddLock(CPlaybackLockInfo& oLock);
    void DelLock(CPlaybackLockInfo& oLock);
    void MarkClip(bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime);
    void MarkLock(bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime);

    // State.
    N_HWND GetHwnd() const { return m_hWnd; }
    int GetPaneIndex() const { return m_nWndId; }
    void SetPaneIndex(int nWndId) { m_nWndId = nWndId; }
    void SetHwnd(N_HWND hWnd) { m_hWnd = hWnd; }
    CHN_ID GetChannel() const { return m_lChnId; }
    uint GetPlaySrc() const { return m_nPlaySrc; }
    int GetRecordType() const { return m_nRecordType; }
    QDate GetDate() const { return m_oDate; }
    const QPair<CRecordBean,RECORD_LIST>& GetCurRecord() const { return m_oCurRecord; }
    bool IsSliderMode() const { return m_bSlider; }
    bool IsRecordMode() const { return m_bRecordMode; }
    bool IsSliderTimerActive() const;
    N_TIME_T GetClipBegin() const { return m_lClipBegin; }
    N_TIME_T GetLockBegin() const { return m_lLockBegin; }
    const QMap<QDate,QMap<RECORD_SRC_E,RECORD_LIST> >& GetRecordCache() const { return m_mapRecord; }
    const QMap<QDate,RECORDTAG_LIST>& GetTagCache() const { return m_mapTag; }
    const QMap<QDate,RECORDLOCK_LIST>& GetLockCache() const { return m_mapLock; }

    // The worker's answers reach their slots through this: one sent before
    // the worker saw the end of the pane's session (ResetPlayback), an
    // answer of the ended session, is dropped.
    template <typename... Args>
    auto OfSession(void (VideoPlaybackMgr::*pSlot)(Args...))
    {
        return [this, pSlot](Args... args) {
            if (m_nSessionSeen == m_nSession)
                (this->*pSlot)(args...);
        };
    }

    // Whether nSpeed is a playback speed code (1..7, 101..107, 201..208,
    // 301..308).
    static bool IsValidSpeed(int nSpeed);

    // Slider positions 0..1000 over a span, in integer arithmetic.
    static N_TIME_T SliderTime(N_TIME_T lBegin, N_TIME_T lEnd, int nPos);
    static int SliderPos(N_TIME_T lBegin, N_TIME_T lEnd, N_TIME_T lTime);

public slots:
    // The worker reached the end of session nSerial: its later answers
    // belong to the sessions after it.
    void OnSessionEnded(uint nSerial);
    void OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapResult);
    void OnFinishSearch(const ChnRecordMap& mapResult);
    void OnFinishSearch(const ChnSnapMap& mapResult);
    void OnFinishSearch(const RecordPair& oResult);
    void OnFinishAlarmSearch(const ChnSrcRecordMap& mapResult);
    void OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapComResult,
                             const SrcRecordPair& oSmartResult, bool bSmartOnly);
    void OnFinishPlayback(CHN_ID lChnId, int lRet, uint ulPlaySrc);
    void OnFinishRecFilePlayback(CHN_ID lChnId, int lRet, uint lPlaySrc);
    void OnFinishSmartPlay(int lRet);
    void OnFinishGetPlayTime(N_TIME_T lTime);
    void OnFinshRecDailyStatus(const CRecMonthResult& oResult);
    // The worker's answer to a local file it opened in the window.
    void OnFinishPlayFile(N_HWND hWnd, int nRet);
    void OnTimeOut();
    void OnSetPlayPos(int nPos);
    void SliderTimeOut(QPoint pt, int nPos);
    void MouseOnSliderMove();

    void OnFinishTagSearch(int lRet, QDate oDate, const RECORDTAG_LIST& lstTagList);
    void OnFinishTagsSearch(const ChnTagMap& mapResult);
    void OnFinishAddTag(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo);
    void OnFinishModifyDelTag(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo, bool bDel);
    void OnFinishModifyDelTag(int lRet, const CPlaybackTagInfo& oTagInfo, bool bDel);
    void OnFinishLockSearch(int lRet, QDate oDate, const RECORDLOCK_LIST& lstLockList);
    void OnFinishLockSearch(const ChnLockMap& mapResult);
    void OnFinishAddLock(int lRet, const CPlaybackLockInfo& oLockInfo);
    void OnFinishDelLock(int lRet, const CPlaybackLockInfo& oLockInfo);

signals:
    // The session nSerial ended; queued behind its requests, the worker
    // answers session_ended.
    void end_session(uint nSerial);
    void setDownloadBeginTime(N_TIME_T lTime, int nWndId);
    void resetDownloadStatus(int nWndId);
    void refresh_play_time(N_TIME_T lTime, int nWndId);
    void finish_playback();
    void finish_playback(RECORD_SRC_E enSrc, int nWndId);
    void refresh_record(QDate& oDate, QMap<RECORD_SRC_E,RECORD_LIST>* pResult, int nWndId);
    void refresh_record(std::map<CHN_ID,RECORD_LIST>& mapResult);
    void refresh_picture(std::map<CHN_ID,SNAP_LIST>& mapResult);
    void refresh_alarmrecord(QMap<CHN_ID,QMap<RECORD_SRC_E,RECORD_LIST> >* pResult);
    void record_cut(N_TIME_T lBegin, N_TIME_T lEnd);
    void finish_setchannel();
    void finish_close_playback();
    void set_err_msg(int nCode);
    void reset_panel();
    void refresh_slider(int nPos);
    void refresh_recordTags(std::map<CHN_ID,RECORDTAG_LIST>& mapResult);
    void refresh_recordTags(QDate oDate, RECORDTAG_LIST& lstTag, int nWndId);
    void refresh_recordLocks(QDate oDate, RECORDLOCK_LIST& lstLock, int nWndId);
    void refresh_recordLocks(std::map<CHN_ID,RECORDLOCK_LIST>& mapResult);
    void add_taginfo(CPlaybackTagInfo& oTag, int nWndId);
    void refresh_dailyrecresult(CRecMonthResult& oResult);
    void add_lockinfo(CPlaybackLockInfo& oLock, int nWndId);
    void sig_norecord();
    // lPlayTime: where to play from (0: the day's first recording).
    void search_and_playback(const CSearchRecordInfo& oSearchInfo, uint ulSrc, QDate oDate, N_HWND hWnd, int nSpeed,
                             N_TIME_T lPlayTime);
    void search_record(CHN_ID lChnId, QDate oDate, uint ulSrc, int nType);
    void search_record_local(const QList<CHN_ID>& lstChnId, N_TIME_T lBegin, N_TIME_T lEnd);
    void search_picture(const QList<CHN_ID>& lstChnId, N_TIME_T lBegin, N_TIME_T lEnd);
    void search_alarmrec(const CSearchRecordInfo& oSearchInfo, uint ulSrc);
    void play_record(CHN_ID lChnId, const RECORD_LIST& lstRecord, N_TIME_T lTime, uint ulSrc, int nType,
                     N_HWND hWnd, int nSpeed, bool bSmart);
    void play_record(CHN_ID lChnId, const RECORD_LIST& lstRecord, N_TIME_T lTime, N_HWND hWnd, int nSpeed);
    void get_play_time(N_HWND hWnd);
    void sync_play_time(N_HWND hWnd, const CSyncPoint& oRef, N_TIME_T lThreshold);
    void set_play_speed(N_HWND hWnd, int nSpeed);
    void play_record(const RecordPair& oRecord, N_TIME_T lTime, N_HWND hWnd, int nSpeed);
    void sigPlayRecordByFile(const CRecordBean& oRecord, N_HWND hWnd, int nSpeed);
    void set_play_pos(N_TIME_T lTime, N_HWND hWnd);
    void pause_play(N_HWND hWnd, bool bPause);
    // Carries a copy of the macro-block array (empty: none).
    void record_smartsearch(CHN_ID lChnId, QDate oDate, uint ulSrc, N_HWND hWnd, const MacroBlocks& vecMacroBlock,
                            int lSensitiveValue, bool bSmartOnly);
    void smartplay_success();
    void add_tag(const CPlaybackTagInfo& oTag, uint ulSrc);
    void search_tags(const QList<CHN_ID>& lstChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulSrc, QString strKeyWords);
    void modify_del_tag(const CPlaybackTagInfo& oTag, bool bDel, bool bList);
    void search_tags(CHN_ID lChnId, QDate oDate, uint ulSrc);
    void finish_tag_modify(CPlaybackTagInfo& oTag, bool bDel);
    void sig_setsync(bool bSync);
    void searchrec_dailystatus(uint ulSrc, const CRecMonthInfo& oInfo);
    void setRecordLockBeginTime(N_TIME_T lTime, int nWndId);
    void record_Lock(N_TIME_T lBegin, N_TIME_T lEnd);
    void search_locks(CHN_ID lChnId, QDate oDate, uint src);
    void add_lock(const CPlaybackLockInfo& oLock);
    void del_lock(const CPlaybackLockInfo& oLock);
    void finish_del_lock(int nWndId, CPlaybackLockInfo& oLock);
    void search_locks(const QList<CHN_ID>& lstChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulSrc);
    void setBtnLockStatus(bool bCheck);
    void playback_preview(N_TIME_T lTime, QPoint pt);
    void finish_setplaypos(N_TIME_T lTime);
    void playback_preview_hide();

private:
    // The pane state record's play status fields.
    int PlayType() const;
    bool IsSessionPlaying() const;
    CHN_ID StatusChannel() const;
    N_TIME_T SpanBegin() const;
    N_TIME_T SpanEnd() const;
    bool InSessionSpan(N_TIME_T lTime) const;
    // The record's speed, normal speed when it holds no valid code.
    int StatusSpeed() const;
    void SetStatusSpeed(int nSpeed);

    // Whether the day of lTime holds a recording of the source still ahead in
    // the playing direction (true while the day or source is not searched).
    bool HasRunFrom(N_TIME_T lTime, RECORD_SRC_E enSrc, int nSpeed) const;
    // Ends the wait for the clock, and with it the pane's "No Video".
    void StopWaitingForClock();
    void CancelClip();
    void CancelLock();
    // The clip mark (bClip) or the lock mark.
    void Mark(bool bClip, bool bStart, bool bCancel, bool bUseTime, N_TIME_T lTime);
    // The mark's time: the given one, or the session's, read from the service.
    bool MarkTime(bool bUseTime, N_TIME_T lTime, N_TIME_T& lMarkTime);
    // Makes oDate the pane's date and copies its cached list into pOut
    // (cleared first); false when the pane has a channel and the day is not
    // cached, so it must be searched.
    template <typename List>
    bool LookupDay(const QMap<QDate, List>& mapCache, QDate oDate, List* pOut);
    // Shows the error of a failed answer; true when the answer succeeded.
    bool AnswerUsable(int lRet);
    void ShowError(int nCode);
    void ShowInfo(const QString& strText);

    VideoPlayStatusBean* m_pStatus = nullptr;
    N_HWND m_hWnd = nullptr;
    int m_nWndId = 0;
    CHN_ID m_lChnId = -1;
    uint m_nPlaySrc = RECORD_SRC_NONE;
    int m_nRecordType = RECORD_TYPE_NORMAL;
    QDate m_oDate;
    N_TIME_T m_lClipBegin = -1;
    N_TIME_T m_lLockBegin = -1;
    QMap<QDate,RECORDTAG_LIST> m_mapTag;
    QMap<QDate,RECORDLOCK_LIST> m_mapLock;
    QMap<QDate,QMap<RECORD_SRC_E,RECORD_LIST> > m_mapRecord;
    QPair<CRecordBean,RECORD_LIST> m_oCurRecord;
    QTimer* m_pTimer = nullptr;
    bool m_bSlider = false;
    bool m_bRecordMode = false;
    bool m_bSync = false;       // as the worker was last told
    bool m_bWaitingForClock = false;
    uint m_nSession = 0;        // serial of the present session
    uint m_nSessionSeen = 0;    // the last session end the worker reached
};
