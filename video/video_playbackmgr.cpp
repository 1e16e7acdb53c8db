/*
 * Turns the operations on one pane into signals for its session worker and folds the worker's
 * answers back into the pane's state. PlayRecord is the centre: it seeks in the running session,
 * plays a day from the per-date record cache, or asks for a search that plays afterwards. The
 * answer slots store channel, source and results, then emit refresh signals. m_bRecordMode decides
 * whether Replay repeats the current record or goes through PlayRecord, and m_bSlider whether
 * UpdateByPlayState starts the slider timer. ResetPlayback raises a session serial, so late
 * answers can be told from new ones.
 */
#include "video_playbackmgr.h"

#include "record_search.h"
#include "video_playstatusbean.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "video_playbackmgr", nLine, strText);
}

// Midnight in local time, which QDateTime assumes by default, in epoch seconds.
N_TIME_T DayStart(const QDate& oDate)
{
    return QDateTime(oDate, QTime(0, 0, 0)).toSecsSinceEpoch();
}

// A request for one channel's day (the worker sets the span).
CSearchRecordInfo DayRequest(CHN_ID lChnId, int nType)
{
    CSearchRecordInfo oRequest;
    oRequest.lstChnId = {lChnId};
    oRequest.nRecordType = nType;
    return oRequest;
}

// A record that ends after the day's start and begins before its end.
bool HasRecordInDay(const RECORD_LIST& lstRecord, N_TIME_T lDayBegin, N_TIME_T lDayEnd)
{
    for (const CRecordBean& oRec : lstRecord)
    {
        // Both comparisons are strict, so touching the day's edge does not count: for a day
        // 1000..2000 a record 900..1000 is outside, while 900..1001 is inside.
        if (oRec.nEndTime > lDayBegin && oRec.nStartTime < lDayEnd)
            return true;
    }
    return false;
}

} // namespace

VideoPlaybackMgr::VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hWnd, int nWndId, QObject* parent)
    : QObject(parent)
    , m_pStatus(status)
    , m_hWnd(hWnd)
    , m_nWndId(nWndId)
    , m_oDate(QDate::currentDate())
{
    // Queued signals need their argument types known to Qt's meta-type system before the first one
    // is sent.
    RegisterVideoMetaTypes();
    // With an empty 0..0 span OnTimeOut emits no position until a record is set.
    m_oCurRecord.first.nStartTime = 0;
    m_oCurRecord.first.nEndTime = 0;
}

VideoPlaybackMgr::~VideoPlaybackMgr()
{
    if (m_pTimer)
    {
        m_pTimer->stop();
        // The timer is also a QObject child of this object; deleting it here detaches it from the
        // parent, so it is not deleted twice.
        delete m_pTimer;
        m_pTimer = nullptr;
    }
}

// ---- the pane state record ----------------------------------------------------

int VideoPlaybackMgr::PlayType() const
{
    return m_pStatus ? m_pStatus->GetPlayStatus().nPlayType : PLAYTYPE_NONE;
}

bool VideoPlaybackMgr::IsSessionPlaying() const
{
    const int nType = PlayType();
    // A range test: it relies on the play types between these two enumerators being session plays
    // too.
    return nType >= VIDEO_PLAY_RECORD_3 && nType <= VIDEO_PLAY_RECORD_SPEED;
}

CHN_ID VideoPlaybackMgr::StatusChannel() const
{
    return m_pStatus ? m_pStatus->GetPlayStatus().lChnId : -1;
}

N_TIME_T VideoPlaybackMgr::SpanBegin() const
{
    return m_pStatus ? m_pStatus->GetPlayStatus().nBeginTime : 0;
}

N_TIME_T VideoPlaybackMgr::SpanEnd() const
{
    return m_pStatus ? m_pStatus->GetPlayStatus().nEndTime : 0;
}

// Both ends count as inside. Without a status record the span is 0..0, so a real play time falls
// outside and leads to a new play instead of a seek.
bool VideoPlaybackMgr::InSessionSpan(N_TIME_T lTime) const
{
    return SpanBegin() <= lTime && lTime <= SpanEnd();
}

// The hundreds of the code choose the group and the remainder is the step. 107 is group 1, step 7,
// and valid; 108 is rejected because groups 0 and 1 end at step 7, while 208 is valid. Zero and
// negative codes are rejected.
bool VideoPlaybackMgr::IsValidSpeed(int nSpeed)
{
    const int nStep = nSpeed % 100;
    switch (nSpeed / 100)
    {
    case 0:
    case 1:
        return nSpeed > 0 && nStep >= PBSPEED_F_1_4 && nStep <= PBSPEED_F_16;
    case 2:
    case 3:
        return nStep >= 1 && nStep <= 8;
    default:
        return false;
    }
}

int VideoPlaybackMgr::StatusSpeed() const
{
    // An idle pane's record says 0, which the worker would take for a play
    // backwards: start such a pane at normal speed.
    const int nSpeed = m_pStatus ? m_pStatus->GetPlayStatus().nSpeed : PLAY_SPEED_NORMAL;
    return IsValidSpeed(nSpeed) ? nSpeed : PLAY_SPEED_NORMAL;
}

void VideoPlaybackMgr::SetStatusSpeed(int nSpeed)
{
    if (m_pStatus)
        m_pStatus->GetPlayStatus().nSpeed = nSpeed;
}

void VideoPlaybackMgr::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

void VideoPlaybackMgr::ShowInfo(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText));
}

// ---- slider -------------------------------------------------------------------

N_TIME_T VideoPlaybackMgr::SliderTime(N_TIME_T lBegin, N_TIME_T lEnd, int nPos)
{
    // Multiplying before dividing keeps the fraction: for a span 1000..4600 position 250 gives
    // 1000 + 3600 * 250 / 1000 = 1900. The position is not clamped.
    return lBegin + (lEnd - lBegin) * nPos / 1000;
}

// The division truncates, so a round trip may lose a few seconds: in a span 1000..4600 time 2000
// gives 277, and SliderTime turns 277 into 1997. A time outside the span gives a position outside
// 0..1000.
int VideoPlaybackMgr::SliderPos(N_TIME_T lBegin, N_TIME_T lEnd, N_TIME_T lTime)
{
    // An empty or reversed span would divide by zero or flip the sign.
    if (lEnd <= lBegin)
        return 0;
    return static_cast<int>((lTime - lBegin) * 1000 / (lEnd - lBegin));
}

bool VideoPlaybackMgr::IsSliderTimerActive() const
{
    return m_pTimer && m_pTimer->isActive();
}

// Records the mode without touching the timer; UpdateByPlayState reads it the next time it runs.
void VideoPlaybackMgr::SetSliderMode(bool bSlider)
{
    m_bSlider = bSlider;
}

// The -1 is sent just when a running timer is stopped, so repeated calls while idle emit nothing.
void VideoPlaybackMgr::StopSliderTimer()
{
    if (m_pTimer && m_pTimer->isActive())
    {
        m_pTimer->stop();
        emit refresh_slider(-1);
    }
}

// To be called after the play state or m_bSlider changed. An idle pane loses its pending clip and
// lock marks and its slider timer; a playing one in slider mode gets a timer that ticks once a
// second.
void VideoPlaybackMgr::UpdateByPlayState()
{
    if (!IsSessionPlaying())
    {
        MarkClip(false, true, false, 0);
        MarkLock(false, true, false, 0);
        StopSliderTimer();
        return;
    }
    if (!m_bSlider)
        return;
    // Created on first use and then kept, so the timeout is connected once. Starting it while it
    // is active merely restarts the interval.
    if (!m_pTimer)
    {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &VideoPlaybackMgr::OnTimeOut);
    }
    m_pTimer->start(1000);
}

void VideoPlaybackMgr::OnTimeOut()
{
    N_TIME_T lTime = 0;
    // A failed read skips this tick; the timer goes on and the next tick tries again.
    if (CServiceManager::GetInstance()->AvGetPlayTime(m_hWnd, lTime) != 0)
        return;
    const N_TIME_T lBegin = m_oCurRecord.first.nStartTime;
    const N_TIME_T lEnd = m_oCurRecord.first.nEndTime;
    if (lEnd > lBegin)
        emit refresh_slider(SliderPos(lBegin, lEnd, lTime));
}

// The position covers the whole current record, while the running session may cover another span.
// Inside the session's span a seek is enough; outside it the record is played anew from that time.
void VideoPlaybackMgr::OnSetPlayPos(int nPos)
{
    const N_TIME_T lTime = SliderTime(m_oCurRecord.first.nStartTime, m_oCurRecord.first.nEndTime, nPos);
    if (!InSessionSpan(lTime))
        PlayRecordByTime(&m_oCurRecord.first, lTime);
    else
        emit set_play_pos(lTime, m_hWnd);
}

// pPos is read as the old position and receives the new one. In a record 1000..4600, position 250
// plus 60 seconds is time 1960, hence position 266. When the step leaves the session's span, a new
// play is requested and *pPos stays as it was.
void VideoPlaybackMgr::StepSliderTime(int nSeconds, int* pPos)
{
    if (!pPos)
        return;
    const N_TIME_T lBegin = m_oCurRecord.first.nStartTime;
    const N_TIME_T lEnd = m_oCurRecord.first.nEndTime;
    const N_TIME_T lTime = nSeconds + SliderTime(lBegin, lEnd, *pPos);
    if (!InSessionSpan(lTime))
    {
        PlayRecordByTime(&m_oCurRecord.first, lTime);
        return;
    }
    emit set_play_pos(lTime, m_hWnd);
    *pPos = SliderPos(lBegin, lEnd, lTime);
}

// Maps the hovered position to a time for the preview; playback is not moved.
void VideoPlaybackMgr::SliderTimeOut(QPoint pt, int nPos)
{
    emit playback_preview(SliderTime(m_oCurRecord.first.nStartTime, m_oCurRecord.first.nEndTime, nPos), pt);
}

void VideoPlaybackMgr::MouseOnSliderMove()
{
    emit playback_preview_hide();
}

// ---- searches -----------------------------------------------------------------

int VideoPlaybackMgr::GetDateRecord(QDate oDate, QMap<RECORD_SRC_E,RECORD_LIST>* pOut)
{
    // The return value tells whether the answer is complete: 1 for a cached day or a pane without
    // channel, 0 when a search was sent and pOut is still empty. The date is taken over in each
    // case.
    m_oDate = oDate;
    if (pOut)
        pOut->clear();
    if (m_lChnId < 0)
        return 1;
    // Being in the cache is what counts: a searched day whose lists are empty is not searched
    // again.
    auto it = m_mapRecord.constFind(oDate);
    if (it != m_mapRecord.constEnd())
    {
        if (pOut)
            *pOut = it.value();
        emit reset_panel();
        return 1;
    }
    SearchRecord(m_lChnId, RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP, m_nRecordType, oDate);
    return 0;
}

void VideoPlaybackMgr::SearchRecord(CHN_ID lChnId, uint nSrc, int nType, QDate oDate)
{
    // Kept because GetDateRecord and PlayRecord reuse this type for the searches they start
    // themselves.
    m_nRecordType = nType;
    emit search_record(lChnId, oDate, nSrc, nType);
}

void VideoPlaybackMgr::SearchLocalRecord(QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd)
{
    emit search_record_local(lstChn, lBegin, lEnd);
}

void VideoPlaybackMgr::SearchPicture(QList<CHN_ID>& lstChn, N_TIME_T lBegin, N_TIME_T lEnd)
{
    emit search_picture(lstChn, lBegin, lEnd);
}

void VideoPlaybackMgr::SearchAlarmRecord(QList<CHN_ID>& lstChn, uint nSrc, int nType, N_TIME_T lBegin,
                                         N_TIME_T lEnd)
{
    CSearchRecordInfo oRequest;
    oRequest.lstChnId.assign(lstChn.begin(), lstChn.end());
    oRequest.nRecordType = nType;
    oRequest.nBeginTime = lBegin;
    oRequest.nEndTime = lEnd;
    emit search_alarmrec(oRequest, nSrc);
}

void VideoPlaybackMgr::SearchAndPlayback(CHN_ID lChnId, uint nSrc, int nType, QDate oDate)
{
    // Day playback rather than one record: a later Replay goes through PlayRecord, and no slider
    // timer is started.
    m_bSlider = false;
    m_bRecordMode = false;
    m_nRecordType = nType;
    emit search_and_playback(DayRequest(lChnId, nType), nSrc, oDate, m_hWnd, StatusSpeed(), 0);
}

void VideoPlaybackMgr::SmartSearch(CHN_ID lChnId, uint nSrc, QDate oDate, N_BOOL* pMacroBlock,
                                   int lSensitiveValue, bool bSmartOnly)
{
    m_bSlider = false;
    m_bRecordMode = false;
    // OnFinishSmartPlay checks this type before it reports success.
    m_nRecordType = RECORD_TYPE_SMART;
    MacroBlocks vecBlocks;
    if (pMacroBlock)
        vecBlocks = MacroBlocks(pMacroBlock, pMacroBlock + SMART_MACRO_BLOCKS);
    emit record_smartsearch(lChnId, oDate, nSrc, m_hWnd, vecBlocks, lSensitiveValue, bSmartOnly);
}

void VideoPlaybackMgr::SearchRecDailyStatus(uint nSrc, CRecMonthInfo& oInfo)
{
    // A fresh object, so that just these four fields of the caller's oInfo reach the worker.
    CRecMonthInfo oQuery;
    oQuery.lstChnId = oInfo.lstChnId;
    oQuery.nYear = oInfo.nYear;
    oQuery.nMonth = oInfo.nMonth;
    oQuery.nRequester = oInfo.nRequester;
    emit searchrec_dailystatus(nSrc, oQuery);
}

// ---- playing ------------------------------------------------------------------

void VideoPlaybackMgr::InstantPlayback(CHN_ID lChnId, RECORD_LIST lstRecord, N_TIME_T lBegin, N_TIME_T lEnd)
{
    // The given range becomes the current record's span, so the slider runs from lBegin to lEnd
    // even when the list holds several records. Play starts at normal speed, whatever the status
    // record says.
    m_lChnId = lChnId;
    m_bSlider = true;
    m_bRecordMode = true;
    m_oCurRecord.first.lChnId = lChnId;
    m_oCurRecord.first.nStartTime = lBegin;
    m_oCurRecord.first.nEndTime = lEnd;
    emit play_record(lChnId, lstRecord, lBegin, m_hWnd, PLAY_SPEED_NORMAL);
}

void VideoPlaybackMgr::PlayRecord(N_TIME_T lTime, RECORD_SRC_E enSrc, int nSpeed, bool bSmart, bool bForce,
                                  bool bSeekOnly)
{
    // Playing needs a channel and one definite source; NONE and ALL are ignored.
    if (m_lChnId < 0 || enSrc == RECORD_SRC_NONE || enSrc == RECORD_SRC_ALL)
        return;
    // This path comes first and does not compare lTime with the session's span.
    if (bSeekOnly)
    {
        emit set_play_pos(lTime, m_hWnd);
        return;
    }
    // The same source with a time inside the running span needs a seek, not a new session. bForce
    // skips this shortcut for callers such as OnFinishSmartSearch, where the play must restart
    // although source and time may match.
    if (!bForce && static_cast<uint>(enSrc) == m_nPlaySrc && InSessionSpan(lTime))
    {
        emit set_play_pos(lTime, m_hWnd);
        return;
    }
    m_bSlider = false;
    m_bRecordMode = false;
    if (!IsValidSpeed(nSpeed))
        nSpeed = PLAY_SPEED_NORMAL;
    // Stored before the request goes out, since Replay later takes its speed from the status
    // record.
    SetStatusSpeed(nSpeed);

    const QDate oDate = RecordSearch::DateOf(lTime);
    auto it = m_mapRecord.constFind(oDate);
    if (it != m_mapRecord.constEnd())
    {
        auto itSrc = it.value().constFind(enSrc);
        if (itSrc != it.value().constEnd())
        {
            emit play_record(m_lChnId, itSrc.value(), lTime, static_cast<uint>(enSrc), m_nRecordType, m_hWnd,
                             nSpeed, bSmart);
            return;
        }
        // The day is cached but lacks this source: a smart play ends here, a normal one falls
        // through to the search below.
        if (bSmart)
            return;
        Log(3, __LINE__, QStringLiteral("chn[%1] of src [%2] no record").arg(m_lChnId).arg(enSrc));
    }
    // The day or the source is not known yet: search it and play from the
    // time asked, not from the day's start.
    emit search_and_playback(DayRequest(m_lChnId, m_nRecordType), static_cast<uint>(enSrc), oDate, m_hWnd, nSpeed,
                             lTime);
}

// lTime 0 together with a record makes that record the current one. With another time pRecord is
// ignored and m_oCurRecord is played from lTime, as the slider methods need.
void VideoPlaybackMgr::PlayRecordByTime(CRecordBean* pRecord, N_TIME_T lTime)
{
    m_bSlider = true;
    m_bRecordMode = true;
    if (lTime == 0 && pRecord)
    {
        // pRecord may point at m_oCurRecord itself, as in Replay, so its value is copied before
        // the members change.
        const CRecordBean oRecord = *pRecord;
        m_oCurRecord.first = oRecord;
        // The list belonged to the former record; OnFinishSearch fills it again for the new one.
        m_oCurRecord.second.clear();
    }
    emit play_record(m_oCurRecord, lTime, m_hWnd, StatusSpeed());
}

void VideoPlaybackMgr::PlayRecordByFile(CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    m_bSlider = true;
    const CRecordBean oRecord = *pRecord;
    m_oCurRecord.first = oRecord;
    m_oCurRecord.second.clear();
    emit sigPlayRecordByFile(m_oCurRecord.first, m_hWnd, StatusSpeed());
}

void VideoPlaybackMgr::Replay(N_TIME_T lTime, bool bSmart, bool bForce)
{
    if (m_bRecordMode)
    {
        PlayRecordByTime(&m_oCurRecord.first, lTime);
        // Must follow PlayRecordByTime, which switches slider mode on.
        m_bSlider = false;
        return;
    }
    PlayRecord(lTime, static_cast<RECORD_SRC_E>(m_nPlaySrc), StatusSpeed(), bSmart, bForce, false);
}

void VideoPlaybackMgr::SyncPlayTime(RECORD_SRC_E enSrc, const CSyncPoint& oRef, N_TIME_T lThreshold)
{
    // The clock works in milliseconds, the play times and spans here in seconds.
    const N_TIME_T lRefTime = oRef.MediaAt(SyncClock::NowMs()) / 1000;
    if (IsSessionPlaying())
    {
        N_TIME_T lTime = 0;
        // The master long past the run played (a run started before the
        // pane joined the clock): a later run of the day is played at once.
        const bool bForward = CCommonUtil::IsPlayForward(oRef.nSpeed) == 1;
        // One second of slack keeps rounding from counting as leaving. Forward with a span ending
        // at 5000, the clock has left from 5002 on; backwards with a span beginning at 4000, from
        // 3998 down.
        const bool bLeft = bForward ? lRefTime > SpanEnd() + 1 : lRefTime + 1 < SpanBegin();
        // The worker keeps adjusting the present session while its play time is readable and
        // inside its span, unless the clock has left that span and another run can take over.
        if (CServiceManager::GetInstance()->AvGetPlayTime(m_hWnd, lTime) == 0 && InSessionSpan(lTime)
            && (!bLeft || !HasRunFrom(lRefTime, enSrc, oRef.nSpeed)))
        {
            emit sync_play_time(m_hWnd, oRef, lThreshold);
            return;
        }
    }
    // The pane's date follows the clock, also across midnight.
    m_oDate = RecordSearch::DateOf(lRefTime);
    // Nothing left to play on the clock's day: no request every tick; the
    // pane says so while it waits.
    if (!HasRunFrom(lRefTime, enSrc, oRef.nSpeed))
    {
        if (!m_bWaitingForClock)
        {
            m_bWaitingForClock = true;
            emit reset_panel();
        }
        return;
    }
    StopWaitingForClock();
    // The clock goes out before the play request; queued requests keep their order, so the worker
    // has it when the play arrives.
    emit sync_play_time(m_hWnd, oRef, lThreshold);
    PlayRecord(lRefTime, enSrc, oRef.nSpeed, false, false, false);
    emit reset_panel();
}

bool VideoPlaybackMgr::HasRunFrom(N_TIME_T lTime, RECORD_SRC_E enSrc, int nSpeed) const
{
    auto it = m_mapRecord.constFind(RecordSearch::DateOf(lTime));
    // Unknown counts as true, so that SyncPlayTime goes on to PlayRecord, which starts the missing
    // search. A source searched and found empty gives false.
    if (it == m_mapRecord.constEnd() || !it.value().contains(enSrc))
        return true;
    const bool bForward = CCommonUtil::IsPlayForward(nSpeed) == 1;
    const RECORD_LIST& lstRecord = it.value()[enSrc];
    return std::any_of(lstRecord.begin(), lstRecord.end(), [&](const CRecordBean& oRec) {
        // Smart records do not count. At time 5000 going forward, a record 4000..5000 is over
        // while 4000..5001 still has something to play; backwards a record must start before 5000.
        return oRec.nRecordType != RECORD_TYPE_SMART && (bForward ? oRec.nEndTime > lTime : oRec.nStartTime < lTime);
    });
}

void VideoPlaybackMgr::SetSyncClock(const CSyncPoint& oRef)
{
    emit sync_play_time(m_hWnd, oRef, SyncClock::kFrameIntervalMs);
}

void VideoPlaybackMgr::SetPlaySpeed(int nSpeed)
{
    // Compares with the raw stored code, not StatusSpeed(): a stored 0 differs from normal speed,
    // so a request for normal speed still goes out.
    const int nStored = m_pStatus ? m_pStatus->GetPlayStatus().nSpeed : PLAY_SPEED_NORMAL;
    if (nSpeed == nStored || PlayType() == PLAYTYPE_NONE)
        return;
    SetStatusSpeed(nSpeed);
    emit set_play_speed(m_hWnd, nSpeed);
}

void VideoPlaybackMgr::PausePlay(bool bPause)
{
    emit pause_play(m_hWnd, bPause);
}

void VideoPlaybackMgr::StopWaitingForClock()
{
    if (!m_bWaitingForClock)
        return;
    m_bWaitingForClock = false;
    // "No Video" goes with the wait.
    emit set_err_msg(0);
}

void VideoPlaybackMgr::SetSync(bool bSync)
{
    if (!bSync)
        StopWaitingForClock();
    // The page sets it at every tick of the sync clock: only changes go out.
    if (bSync == m_bSync)
        return;
    m_bSync = bSync;
    emit sig_setsync(bSync);
}

void VideoPlaybackMgr::GetPlayTime()
{
    if (m_lChnId < 0)
        return;
    // A playing pane's time comes later through OnFinishGetPlayTime; an idle one reports 0 at once
    // by the same signal.
    if (IsSessionPlaying())
        emit get_play_time(m_hWnd);
    else
        emit refresh_play_time(0, m_nWndId);
}

// Not a plain getter: during record playback it updates m_oDate from the play time, since playing
// may have crossed midnight. A failed read or time 0 keeps the former date.
QDate VideoPlaybackMgr::GetPlayDate()
{
    if (PlayType() == VIDEO_PLAY_RECORD)
    {
        N_TIME_T lTime = 0;
        if (CServiceManager::GetInstance()->AvGetPlayTime(m_hWnd, lTime) == 0 && lTime > 0)
            m_oDate = RecordSearch::DateOf(lTime);
    }
    return m_oDate;
}

// nSrc is changed only when a source is found: the one being played if it is a single known
// source, otherwise the first with a record on oDate. On failure the caller's value stays.
void VideoPlaybackMgr::FindRecordSrc(QDate& oDate, int& nSrc)
{
    if (m_nPlaySrc == RECORD_SRC_CENTER || m_nPlaySrc == RECORD_SRC_DEVICE || m_nPlaySrc == RECORD_SRC_BACKUP)
    {
        nSrc = static_cast<int>(m_nPlaySrc);
        return;
    }
    auto it = m_mapRecord.constFind(oDate);
    if (it == m_mapRecord.constEnd())
    {
        Log(3, __LINE__, QStringLiteral("fail find Chn record [%1]  playSrc[%2]").arg(oDate.toString()).arg(nSrc));
        return;
    }
    const RECORD_SRC_E enFirst = RecordSearch::FirstSourceWithRecord(it.value(), oDate);
    if (enFirst != RECORD_SRC_NONE)
        nSrc = enFirst;
}

// False has two meanings: an uncached day returns it silently, while a cached day with nothing
// from this source also emits sig_norecord.
bool VideoPlaybackMgr::HasDateRecord(QDate oDate, RECORD_SRC_E enSrc)
{
    auto it = m_mapRecord.constFind(oDate);
    if (it == m_mapRecord.constEnd())
        return false;
    if (!it.value().value(enSrc).empty())
        return true;
    emit sig_norecord();
    return false;
}

bool VideoPlaybackMgr::IsDayWithoutRecord()
{
    auto it = m_mapRecord.constFind(m_oDate);
    // An uncached day counts as empty here, unlike in HasRunFrom, where unknown counts as
    // playable.
    if (it == m_mapRecord.constEnd())
        return true;
    N_TIME_T lDayBegin = 0;
    N_TIME_T lDayEnd = 0;
    RecordSearch::DayRange(m_oDate, lDayBegin, lDayEnd);
    for (RECORD_SRC_E enSrc : RecordSearch::SourcesOf(RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP))
    {
        // Tests for overlap with the day, as a cached list that is not empty may hold records
        // lying outside it. A source missing from the map yields an empty list.
        if (HasRecordInDay(it.value().value(enSrc), lDayBegin, lDayEnd))
            return false;
    }
    return true;
}

void VideoPlaybackMgr::ResetPlayback()
{
    // Raised before the next session can send requests. If the serial goes from 4 to 5, OfSession
    // drops answers until OnSessionEnded brings 5. After two resets in a row, 5 and 6, answers
    // arriving between the two ends are dropped as well.
    emit end_session(++m_nSession);
    m_bWaitingForClock = false;
    m_lChnId = -1;
    m_nPlaySrc = RECORD_SRC_NONE;
    m_mapRecord.clear();
    // The date outlives the reset, as do the record type and m_oCurRecord; the signals below send
    // empty data for that date.
    QDate oDate = GetPlayDate();
    SrcRecordMap mapEmpty;
    emit refresh_record(oDate, &mapEmpty, m_nWndId);
    m_mapTag.clear();
    m_mapLock.clear();
    RECORDTAG_LIST lstTag;
    RECORDLOCK_LIST lstLock;
    emit refresh_recordTags(oDate, lstTag, m_nWndId);
    emit refresh_recordLocks(oDate, lstLock, m_nWndId);
    emit finish_setchannel();
    emit finish_close_playback();
    emit set_err_msg(0);
}

// ---- answers of the worker ----------------------------------------------------

void VideoPlaybackMgr::OnSessionEnded(uint nSerial)
{
    // This slot must not be connected through OfSession, whose check would drop the very call that
    // makes the serials equal again.
    m_nSessionSeen = nSerial;
}

void VideoPlaybackMgr::OnFinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapResult)
{
    // Channel and date are taken over even when the search failed, so the pane can ask again for
    // them.
    m_lChnId = lChnId;
    m_oDate = oDate;
    if (lRet != 0)
    {
        emit set_err_msg(lRet);
        return;
    }
    SrcRecordMap mapDay = mapResult;
    auto it = m_mapRecord.find(oDate);
    if (it == m_mapRecord.end())
    {
        m_mapRecord.insert(oDate, mapDay);
    }
    else
    {
        // Merges by source: one in the answer replaces its cached list, the others stay. An answer
        // for the device alone keeps the cached centre list, and receivers get the merged day.
        for (auto itSrc = mapDay.constBegin(); itSrc != mapDay.constEnd(); ++itSrc)
            it.value().insert(itSrc.key(), itSrc.value());
        mapDay = it.value();
    }
    emit refresh_record(oDate, &mapDay, m_nWndId);
    emit set_err_msg(0);
}

void VideoPlaybackMgr::OnFinishSearch(const ChnRecordMap& mapResult)
{
    // The refresh signal takes a non-const reference, so receivers are given a local copy.
    ChnRecordMap mapCopy = mapResult;
    emit refresh_record(mapCopy);
}

void VideoPlaybackMgr::OnFinishSearch(const ChnSnapMap& mapResult)
{
    ChnSnapMap mapCopy = mapResult;
    emit refresh_picture(mapCopy);
}

void VideoPlaybackMgr::OnFinishSearch(const RecordPair& oResult)
{
    // The list is kept only if the pane still has the same record; otherwise the answer belongs to
    // one replaced meanwhile.
    if (oResult.first == m_oCurRecord.first)
        m_oCurRecord.second = oResult.second;
}

void VideoPlaybackMgr::OnFinishAlarmSearch(const ChnSrcRecordMap& mapResult)
{
    ChnSrcRecordMap mapCopy = mapResult;
    emit refresh_alarmrecord(&mapCopy);
}

void VideoPlaybackMgr::OnFinishSmartSearch(CHN_ID lChnId, int lRet, QDate oDate, const SrcRecordMap& mapComResult,
                                           const SrcRecordPair& oSmartResult, bool bSmartOnly)
{
    SrcRecordMap mapCommon = mapComResult;
    m_lChnId = lChnId;
    m_oDate = oDate;
    if (lRet != 0)
    {
        emit set_err_msg(lRet);
        return;
    }
    // A smart-only answer builds on the day's cached common records. A full one brings new common
    // records and replaces the whole cache, including the other days.
    if (bSmartOnly)
    {
        auto it = m_mapRecord.constFind(oDate);
        if (it != m_mapRecord.constEnd())
            mapCommon = it.value();
        else
            Log(4, __LINE__, QStringLiteral("fail find common record(date: %1)").arg(oDate.toString("dd.MM.yyyy")));
    }
    else
    {
        m_mapRecord.clear();
        m_mapRecord.insert(oDate, mapCommon);
    }
    auto itSrc = mapCommon.find(oSmartResult.first);
    if (itSrc != mapCommon.end())
    {
        // Set here because Replay at the end takes its source from this member.
        m_nPlaySrc = oSmartResult.first;
        // Smart records are appended to the local copy alone; the cache keeps the common records.
        for (const CRecordBean& oRec : oSmartResult.second)
            itSrc.value().push_back(oRec);
    }
    else
    {
        Log(4, __LINE__,
            QStringLiteral("fail find related src record(date: %1, src: %2)")
                .arg(oDate.toString("dd.MM.yyyy"))
                .arg(oSmartResult.first));
    }
    emit refresh_record(oDate, &mapCommon, m_nWndId);
    // SmartSearch left record mode, so this goes through PlayRecord. It is forced because the same
    // source and time may already be playing, which would end in a mere seek.
    Replay(DayStart(oDate), true, true);
}

void VideoPlaybackMgr::OnFinishPlayback(CHN_ID lChnId, int lRet, uint ulPlaySrc)
{
    m_lChnId = lChnId;
    m_nPlaySrc = ulPlaySrc;
    // Sent on success too, where code 0 clears an earlier message.
    emit set_err_msg(lRet);
    emit finish_playback(static_cast<RECORD_SRC_E>(ulPlaySrc), m_nWndId);
    emit finish_playback();
    if (m_bSlider && lRet == 0)
        emit refresh_slider(0);
}

void VideoPlaybackMgr::OnFinishRecFilePlayback(CHN_ID lChnId, int lRet, uint lPlaySrc)
{
    m_lChnId = lChnId;
    m_nPlaySrc = lPlaySrc;
    if (lRet == 0)
        emit refresh_slider(0);
    emit set_err_msg(lRet);
}

void VideoPlaybackMgr::OnFinishSmartPlay(int lRet)
{
    // The type may have changed since the request; a pane that has moved on to another search
    // reports nothing.
    if (lRet == 0 && m_nRecordType == RECORD_TYPE_SMART)
        emit smartplay_success();
}

void VideoPlaybackMgr::OnFinishGetPlayTime(N_TIME_T lTime)
{
    emit refresh_play_time(lTime, m_nWndId);
}

void VideoPlaybackMgr::OnFinshRecDailyStatus(const CRecMonthResult& oResult)
{
    CRecMonthResult oCopy = oResult;
    emit refresh_dailyrecresult(oCopy);
}

void VideoPlaybackMgr::OnFinishPlayFile(N_HWND hWnd, int nRet)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // A file that cannot be played (missing, damaged, not a video) leaves
    // the pane as it was and shows nothing; the service's log says why.
    if (nRet)
        return;
    // The file's session may have been stopped or replaced meanwhile.
    int nLength = 1;
    if (pSvc->AvGetFileTime(hWnd, nLength) != 0)
        return;
    CRecordBean oRecord;
    // The file is shown as a record running from 0 to its length, so slider positions map to
    // offsets within the file.
    oRecord.nStartTime = 0;
    oRecord.nEndTime = nLength;
    m_oCurRecord.first = oRecord;
    m_oCurRecord.second.clear();
    tagPlaybackSpeed enSpeed = PBSPEED_F_1;
    // Takes over the speed the service reports for the window; SetPlaySpeed drops it when it
    // equals the stored one or the pane is idle.
    if (pSvc->AvGetPlaySpeed(hWnd, enSpeed) == 0)
        SetPlaySpeed(enSpeed);
    // The record span and both flags must be set before UpdateByPlayState, which reads m_bSlider
    // to decide on the timer whose ticks use that span.
    m_bSlider = true;
    m_bRecordMode = true;
    UpdateByPlayState();
}
