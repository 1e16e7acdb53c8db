#pragma once
// The session worker of one video pane. It lives on a thread of its own and
// makes the pane's blocking service calls: live, recorded and file sessions,
// seeking, speed, pause and steps, record searches over several sources,
// month overviews, tags, locks, two-way audio and sound. Requests arrive by
// queued signals; answers leave by queued signals.
//
// Requests and answers carry their records by value: one still queued when
// its receiver goes is freed with the queue.

#include "sync_clock.h"
#include "video_types.h"

#include <QDate>
#include <QObject>

struct CMultiSourceResult;

class VideoBackground : public QObject
{
    Q_OBJECT
public:
    // A run of segments chosen for playing.
    struct CPlayRun
    {
        bool bFound = false;
        int nRunKey = 0;
        N_TIME_T lBegin = 0;  // span to play
        N_TIME_T lEnd = 0;
        N_TIME_T lStart = 0;  // where playback begins
        int nRecordSrc = RECORD_SRC_NONE;
    };

    // What keeping a synchronised pane in step with the master clock does
    // with its session, in this order.
    struct CSyncStep
    {
        int nSpeed = 0;       // the speed to set (0: keep; setting one resumes)
        qint64 nSeekMs = -1;  // the time to move to (-1: stay)
        int nPause = -1;      // 1 pause, 0 resume, -1 leave as it is
    };

    explicit VideoBackground(QObject* parent = nullptr);
    ~VideoBackground() override;

    // Searches the span of a channel over the sources of the mask with type
    // 20 and waits for the answer (OnSearchInstant runs it on the worker for
    // the pane's instant playback). 0 with the records of the first source (order 1, 2, 4)
    // that found any copied to pOut, and that source in pFoundSrc; 0 with
    // pOut untouched when nothing was found; 1 when every source failed.
    int SearchRecordSync(CHN_ID lChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint ulSrc, RECORD_LIST* pOut,
                         RECORD_SRC_E* pFoundSrc = nullptr);

    bool IsSync() const { return m_bSync; }

    // For tests only: how long (ms) every worker waits before each
    // finish_playback answer; 0 unless a test sets it.
    static void SetPlaybackAnswerDelay(int nMs);

    // The margin in seconds within which a segment still counts as reached
    // at the given speed: three times its speed factor.
    static int SpeedMargin(int nSpeed);
    // The run of the day of lPlayTime that holds it or follows it in the
    // playing direction; segments of type 5 are never part of it.
    static CPlayRun ChooseRun(const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, int nSpeed, bool bSmart);
    // The first segment of the day of lPlayTime still ahead in the playing
    // direction; the run spans the whole day and keeps the segment's source.
    static CPlayRun ChooseDayRecord(const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, int nSpeed);
    // The run inside one record's span from lStartTime (0: the record's start).
    static CPlayRun ChooseRecordRun(const CRecordBean& oRecord, const RECORD_LIST& lstRecord, N_TIME_T lStartTime,
                                    int nSpeed);
    // The source a tag's rename or removal goes to: the one it is filed
    // under (centre storage when it names none).
    static int TagEditSource(const CPlaybackTagInfo& oTag);
    // How a session (its status record and its time in ms) follows the
    // master at nMasterMs: inside its run it moves to the master once it is
    // more than nToleranceMs off; a run the master has not reached yet waits
    // paused at its first frame; a run the master has left plays out from
    // its last frame, so that the library goes on to the next run.
    static CSyncStep SyncStep(const CPlayStatusBean& oSession, qint64 nPaneMs, const CSyncPoint& oRef,
                              qint64 nMasterMs, qint64 nToleranceMs);

signals:
    void finish_recsearch(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapResult);
    void finish_search(const ChnRecordMap& mapResult);
    void finish_search(const ChnSnapMap& mapResult);
    void finish_search(const RecordPair& oResult);
    void finish_alarmrec_search(const ChnSrcRecordMap& mapResult);
    void finish_playback(CHN_ID lChnId, int lRet, uint enSrc);
    void finish_fileplayback(CHN_ID lChnId, int lRet, uint ulPlaySrc);
    void finish_playfile(N_HWND pPlayWnd, int lRet);
    void finish_playsound(int lRet);
    void finish_get_play_time(N_TIME_T lTime);
    void finish_smartsearch(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapComResult,
                            const SrcRecordPair& oSmartResult, bool bSmartOnly);
    void finish_smartplay(int lRet);
    void finish_tagsearch(int lRet, QDate oDate, const RECORDTAG_LIST& lstResult);
    void finish_tagsearch(const ChnTagMap& mapResult);
    void finish_addtag(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo);
    void finish_modify_del(int lRet, QDate oDate, const CPlaybackTagInfo& oTagInfo, bool bDel);
    void finish_modify_del(int lRet, const CPlaybackTagInfo& oTagInfo, bool bDel);
    void sig_norecord();
    void finish_rec_dailystatus(const CRecMonthResult& oResult);
    void finish_locksearch(int lRet, QDate oDate, const RECORDLOCK_LIST& lstResult);
    void finish_locksearch(const ChnLockMap& mapResult);
    void finish_addlock(int lRet, const CPlaybackLockInfo& oLockInfo);
    void finish_dellock(int lRet, const CPlaybackLockInfo& oLockInfo);
    void finish_onsetplaypos(N_TIME_T lTime);
    void finish_changestream(int nStream);
    void sigShowMessage(int nCode);
    // Answer of OnSearchInstant: 0 with the records found (possibly none), 1
    // when every source failed.
    void finish_instant_search(CHN_ID lChnId, int lRet, N_TIME_T lBeginTime, N_TIME_T lEndTime,
                               const RECORD_LIST& lstResult);
    // Answer of OnEndSession, after every answer to the requests before it.
    void session_ended(uint nSerial);

public slots:
    // Sessions.
    void OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, int nStream);
    void OnChangeStream(N_HWND pPlayWnd, int nStream, bool bTip);
    void OnStopPlay(N_HWND pPlayWnd);
    void OnPausePlay(N_HWND pPlayWnd, bool bPause);
    void OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed);
    void OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd);
    void OnGetPlayTime(N_HWND pPlayWnd);
    // Keeps a synchronised pane in step with the master clock oRef, now and
    // after every later play or seek (lThrethold: the drift allowed, ms).
    void OnSyncPlayTime(N_HWND pPlayWnd, const CSyncPoint& oRef, N_TIME_T lThrethold);
    void OnStepBack(N_HWND pPlayWnd);
    void OnStepForward(N_HWND pPlayWnd);
    void OnGotoPreset(CHN_ID nChn, int nPreset);
    void OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint lPlaySrc,
                     uint ulSession);
    void OnStartIntercom(N_HWND pPlayWnd);
    void OnStartIntercom(CHN_ID lChnId);
    void OnStopIntercom();
    void OnStartSound(N_HWND pPlayWnd);
    void OnStopSound();
    void OnPlayEvent(N_HWND pPlayWnd, const CEventBean& oEvent);
    void OnSetSync(bool bSync);
    // The pane ended its session nSerial; answered by session_ended.
    void OnEndSession(uint nSerial);

    // Playback.
    void OnPlayback(CHN_ID lChnId, const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, uint enSrc, int enType,
                    N_HWND pPlayWnd, int nSpeed, bool bSmart);
    void OnPlayback(CHN_ID lChnId, const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, N_HWND pPlayWnd, int nSpeed);
    void OnPlayback(const RecordPair& oRecord, N_TIME_T lStarTime, N_HWND pPlayWnd, int nSpeed);
    void OnPlaybackByFile(const CRecordBean& oRecord, N_HWND pPlayWnd, int nSpeed);
    // A local video file: opened here, never on the GUI thread.
    void OnPlayFile(N_HWND pPlayWnd, const QString& strPath);

    // Tags and locks.
    void OnAddTag(const CPlaybackTagInfo& oTagInfo, uint enSrc);
    void OnModifyOrDelTag(const CPlaybackTagInfo& oTagInfo, bool bDel, bool bList);
    void OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src);
    void OnSearchRecordTags(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc,
                            QString strKeyWords);
    void OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src);
    void OnSearchRecordLocks(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc);
    void OnAddLock(const CPlaybackLockInfo& oLockInfo);
    void OnDelLock(const CPlaybackLockInfo& oLockInfo);

    // Searches.
    void OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType);
    // Plays from lPlayTime, or from the day's start when it is 0 or outside the day.
    void OnSearchAndPlayback(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc, QDate oDate, N_HWND pPlayWnd,
                             int nSpeed, N_TIME_T lPlayTime);
    void OnSmartSearch(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd,
                       const MacroBlocks& vecMacroBlock, int lSensitiveValue, bool bSmartOnly);
    void OnAlarmRecordSearch(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc);
    void OnStartSearchLocalRec(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime);
    void OnStartSearchPic(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime);
    void OnSearchRecDailyStatus(uint ulSearchSrc, const CRecMonthInfo& oMonthInfo);
    // The instant playback's search of a span over the sources of the mask,
    // answered by finish_instant_search.
    void OnSearchInstant(CHN_ID lChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint ulSrc);

private:
    // Emits finish_playback (after the test delay, when one is set).
    void AnswerPlayback(CHN_ID lChnId, int nRet, uint ulSrc);
    // Emits the day's source-1 tags and locks of the channel.
    void SearchDayTagsAndLocks(CHN_ID lChnId, const QDate& oDate);
    // Searches oRequest's channel over oDate in the sources enSrc and reports
    // it (finish_recsearch, then the day's tags and locks when the centre has
    // recordings); the first source with a recording, RECORD_SRC_NONE without.
    RECORD_SRC_E SearchDay(CHN_ID lChnId, QDate oDate, uint enSrc, CSearchRecordInfo& oRequest,
                           CMultiSourceResult& oMerged);
    // Opens the run in the window and, on success, sets the speed (a smart
    // playback reports its start instead). The service's result.
    int PlayRun(N_HWND pPlayWnd, CHN_ID lChnId, const CPlayRun& oRun, int nRecordSrc, int nRecordType, bool bSmart,
                RECORD_LIST lstSegments, int nSpeed);
    // No run fits the request.
    void ReportNoRun(N_HWND pPlayWnd);
    // The time a play request starts from: a synchronised pane's from the
    // master's time when that lies on the same day, so a late request or
    // the replay of a next run joins the master at once.
    N_TIME_T SyncedPlayTime(N_TIME_T lPlayTime) const;
    // A synchronised pane's session follows the master clock.
    void KeepInStep(N_HWND pPlayWnd);

    bool m_bSync = false;
    CSyncPoint m_oSyncRef;
    qint64 m_nSyncToleranceMs = SyncClock::kFrameIntervalMs;
};
