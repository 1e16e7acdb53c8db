/*
 * Carries out playback, search, tag and lock requests by calling the service manager and reports
 * most outcomes through signals. For playback, a list of record segments is first reduced to one
 * run with a span and a start instant; PlayRun then starts it, sets the speed and brings the pane
 * in step with the master. The synchronisation switch, reference point and tolerance are kept
 * between calls, so a later start or seek uses them too. Day searches go through SearchDay, which
 * also feeds search-and-play.
 */
#include "video_background.h"

#include "record_search.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void DayOfTime(N_TIME_T lTime, N_TIME_T& lBegin, N_TIME_T& lEnd)
{
    RecordSearch::DayRange(RecordSearch::DateOf(lTime), lBegin, lEnd);
}

bool IsForward(int nSpeed)
{
    // Any answer other than 1 counts as reverse play.
    return CCommonUtil::IsPlayForward(nSpeed) == 1;
}

QDate DateOfTag(const CPlaybackTagInfo& oTag)
{
    // A tag belongs to the day of its own time, whichever day is on show.
    return RecordSearch::DateOf(oTag.lTagTime);
}

std::list<qint64> ToStdList(const QList<CHN_ID>& lstChnId)
{
    // The service calls take a std::list of plain 64-bit ids.
    return std::list<qint64>(lstChnId.begin(), lstChnId.end());
}

// The day's search span; false for a source other than the centre, which
// alone keeps tags and locks.
bool CentreDaySpan(uint src, const QDate& oDate, N_TIME_T& lBegin, N_TIME_T& lEnd)
{
    if (src != RECORD_SRC_CENTER)
        return false;
    RecordSearch::DayRange(oDate, lBegin, lEnd);
    return true;
}

// Every asked channel has an entry in the answer, empty when nothing was found.
template <typename Map>
void AddAskedChannels(Map& mapResult, const std::list<qint64>& lstChn)
{
    for (qint64 lChnId : lstChn)
        mapResult[lChnId];
}

// Shared by all instances and set through a static method, possibly from another thread than the
// one that reads it, hence atomic.
std::atomic<int> g_nPlaybackAnswerDelayMs{0};

} // namespace

VideoBackground::VideoBackground(QObject* parent)
    : QObject(parent)
{
    RegisterVideoMetaTypes();
}

VideoBackground::~VideoBackground() = default;

// ---- run choice -------------------------------------------------------------

int VideoBackground::SpeedMargin(int nSpeed)
{
    const double dFactor =
        CCommonUtil::GetPlaybackSpeedMagnification(static_cast<tagPlaybackSpeed>(nSpeed));
    // Three seconds multiplied by the speed factor and cut to whole seconds: a factor of 4.0 gives
    // 12, a factor of 0.5 gives 1.
    return static_cast<int>(dFactor * 3.0);
}

// Expects the segments in ascending time. Going forward with play time 1000 and margin 3, take
// segments 0-900 (key 1), 950-1200 and 1200-1500 (key 2) and 1500-1600 (key 3), all inside the
// day. The first ends too early, the second starts the run, the third extends it and the fourth
// ends it by its other key. The result is the span 950-1500, started at 1000.
VideoBackground::CPlayRun VideoBackground::ChooseRun(const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, int nSpeed,
                                                     bool bSmart)
{
    CPlayRun oRun;
    N_TIME_T lDayBegin = 0;
    N_TIME_T lDayEnd = 0;
    DayOfTime(lPlayTime, lDayBegin, lDayEnd);
    const int nMargin = SpeedMargin(nSpeed);
    // Smart playback is treated as forward whatever the speed says.
    const bool bForward = bSmart || IsForward(nSpeed);

    auto startsRun = [&](const CRecordBean& oSeg, N_TIME_T lStart) {
        oRun.bFound = true;
        // The run is cut to the day of the play time, so a recording that passes midnight is
        // played only up to that day's limit.
        oRun.lBegin = std::max(lDayBegin, oSeg.nStartTime);
        oRun.lEnd = std::min(lDayEnd, oSeg.nEndTime);
        oRun.nRunKey = oSeg.nRunKey;
        oRun.nRecordSrc = oSeg.nRecordSrc;
        oRun.lStart = lStart;
    };
    // A segment wholly outside the day would give a span that ends before it
    // begins: it is never part of the run.
    auto outsideDay = [&](const CRecordBean& oSeg) {
        return oSeg.nEndTime < lDayBegin || oSeg.nStartTime > lDayEnd;
    };

    if (bForward)
    {
        for (const CRecordBean& oSeg : lstRecord)
        {
            // A segment with less than the margin left after the play time is passed over, so play
            // does not begin on a tail that is over almost at once.
            if (oSeg.nRecordType == RECORD_TYPE_SMART || oSeg.nEndTime - nMargin < lPlayTime || outsideDay(oSeg))
                continue;
            // A segment that contains the play time restarts the run even if an earlier one had
            // begun it. If none contains it, the first usable segment after the gap is taken and
            // play starts at its beginning.
            if (oSeg.IsInRange(lPlayTime) || !oRun.bFound)
                startsRun(oSeg, std::max(lPlayTime, oSeg.nStartTime));
            else if (oSeg.nRunKey != oRun.nRunKey)
                break;
            else
                oRun.lEnd = std::min(lDayEnd, oSeg.nEndTime);
        }
    }
    else
    {
        // The mirror of the forward case: from the newest segment back, moving the run's beginning
        // earlier while the key stays the same.
        for (auto it = lstRecord.rbegin(); it != lstRecord.rend(); ++it)
        {
            const CRecordBean& oSeg = *it;
            if (oSeg.nRecordType == RECORD_TYPE_SMART || oSeg.nStartTime - nMargin > lPlayTime || outsideDay(oSeg))
                continue;
            // A play time after the segment's end starts three seconds before that end: for an end
            // of 500 and a play time of 600 the start is 497.
            if (oSeg.IsInRange(lPlayTime) || !oRun.bFound)
                startsRun(oSeg, std::min(lPlayTime, oSeg.nEndTime - 3));
            else if (oSeg.nRunKey != oRun.nRunKey)
                break;
            else
                oRun.lBegin = std::max(lDayBegin, oSeg.nStartTime);
        }
    }
    return oRun;
}

// Takes the whole day as the span as soon as one segment of that day lies in the play direction.
// Asked for 10:00 going forward with a single segment from 14:00 to 15:00, it returns the full day
// with the start left at 10:00; the gap is not skipped here.
VideoBackground::CPlayRun VideoBackground::ChooseDayRecord(const RECORD_LIST& lstRecord, N_TIME_T lPlayTime,
                                                           int nSpeed)
{
    CPlayRun oRun;
    N_TIME_T lDayBegin = 0;
    N_TIME_T lDayEnd = 0;
    DayOfTime(lPlayTime, lDayBegin, lDayEnd);
    const bool bForward = IsForward(nSpeed);
    for (const CRecordBean& oSeg : lstRecord)
    {
        const bool bOverlaps = oSeg.nEndTime >= lDayBegin && oSeg.nStartTime <= lDayEnd;
        const bool bAhead = bForward ? oSeg.nEndTime > lPlayTime : oSeg.nStartTime < lPlayTime;
        if (bOverlaps && bAhead)
        {
            oRun.bFound = true;
            oRun.lBegin = lDayBegin;
            oRun.lEnd = lDayEnd;
            oRun.lStart = lPlayTime;
            // Play from the source the segment was found in.
            oRun.nRecordSrc = oSeg.nRecordSrc != RECORD_SRC_NONE ? oSeg.nRecordSrc : RECORD_SRC_DEVICE;
            break;
        }
    }
    return oRun;
}

// Chooses a run inside one record from its segments, which must be in ascending time. Unlike
// ChooseRun it limits the span by the record instead of the day, and going forward the span begins
// no earlier than the requested time.
VideoBackground::CPlayRun VideoBackground::ChooseRecordRun(const CRecordBean& oRecord, const RECORD_LIST& lstRecord,
                                                           N_TIME_T lStartTime, int nSpeed)
{
    CPlayRun oRun;
    oRun.nRecordSrc = oRecord.nRecordSrc;
    if (lstRecord.empty())
        return oRun;
    const bool bForward = IsForward(nSpeed);
    // Zero means no particular instant: the first segment is played from its start, or in reverse
    // the last one from its end. Segments 100-200 and 200-300 give 100-200 going forward and
    // 200-300 started at 300 in reverse.
    if (lStartTime == 0)
    {
        const CRecordBean& oSeg = bForward ? lstRecord.front() : lstRecord.back();
        oRun.bFound = true;
        oRun.lBegin = oSeg.nStartTime;
        oRun.lEnd = oSeg.nEndTime;
        oRun.nRunKey = oSeg.nRunKey;
        oRun.lStart = bForward ? oSeg.nStartTime : oSeg.nEndTime;
        return oRun;
    }

    const int nMargin = SpeedMargin(nSpeed);
    oRun.lStart = lStartTime;
    if (bForward)
    {
        for (const CRecordBean& oSeg : lstRecord)
        {
            if (oSeg.nEndTime - nMargin < lStartTime)
                continue;
            // With segments 100-200 and 200-300 in a record 100-300, a start at 250 and a margin
            // of 3, the first segment is skipped since 197 is below 250. The second contains 250
            // and gives the span 250-300.
            if (oSeg.IsInRange(lStartTime) || !oRun.bFound)
            {
                oRun.bFound = true;
                oRun.lBegin = std::max(lStartTime, oSeg.nStartTime);
                oRun.lEnd = std::min(oSeg.nEndTime, oRecord.nEndTime);
                oRun.nRunKey = oSeg.nRunKey;
            }
            else if (oSeg.nStartTime >= oRecord.nEndTime || oSeg.nRunKey != oRun.nRunKey)
                break;
            else
                oRun.lEnd = std::min(oSeg.nEndTime, oRecord.nEndTime);
        }
    }
    else
    {
        for (auto it = lstRecord.rbegin(); it != lstRecord.rend(); ++it)
        {
            const CRecordBean& oSeg = *it;
            if (oSeg.nStartTime - nMargin > lStartTime)
                continue;
            if (oSeg.IsInRange(lStartTime) || !oRun.bFound)
            {
                oRun.bFound = true;
                oRun.lBegin = std::max(oSeg.nStartTime, oRecord.nStartTime);
                oRun.lEnd = std::min(lStartTime, oSeg.nEndTime);
                oRun.nRunKey = oSeg.nRunKey;
            }
            else if (oSeg.nEndTime <= oRecord.nStartTime || oSeg.nRunKey != oRun.nRunKey)
                break;
            else
                oRun.lBegin = std::max(oSeg.nStartTime, oRecord.nStartTime);
        }
    }
    return oRun;
}

// The four sources listed are kept. Any other value, such as that of a tag with no source set, is
// sent to the centre.
int VideoBackground::TagEditSource(const CPlaybackTagInfo& oTag)
{
    switch (oTag.nRecordSrc)
    {
    case RECORD_SRC_CENTER:
    case RECORD_SRC_DEVICE:
    case RECORD_SRC_BACKUP:
    case RECORD_SRC_LOCAL:
        return oTag.nRecordSrc;
    default:
        return RECORD_SRC_CENTER;
    }
}

// Works out what a pane needs to match the master without calling the service. A speed of 0, a
// negative seek or a negative pause in the result means that nothing is to be done for that item,
// which is how KeepInStep reads it.
VideoBackground::CSyncStep VideoBackground::SyncStep(const CPlayStatusBean& oSession, qint64 nPaneMs,
                                                     const CSyncPoint& oRef, qint64 nMasterMs, qint64 nToleranceMs)
{
    CSyncStep oStep;
    const bool bForward = IsForward(oRef.nSpeed);
    const qint64 nFirstMs = oSession.nBeginTime * 1000;
    // The end is given in whole seconds and its last second belongs to the run: a session from 100
    // to 200 covers 100000 to 200999 ms.
    const qint64 nLastMs = oSession.nEndTime * 1000 + 999;
    if (oSession.nSpeed != oRef.nSpeed)
        oStep.nSpeed = oRef.nSpeed;
    // After a speed change the pane counts as running, so a pane that has to wait is told to pause
    // again, even if it was paused before.
    const bool bPaused = oStep.nSpeed == 0 && oSession.bPause != 0;
    bool bWait = !oRef.bRunning;
    qint64 nTargetMs = nMasterMs;
    // For a run of 100000 to 200999 ms going forward, a master at 95000 holds the pane paused at
    // 100000, and a master at 250000 sends it to 200999 without a pause. In reverse the two ends
    // change places.
    if (bForward ? nMasterMs < nFirstMs : nMasterMs > nLastMs)
    {
        // The master has not reached this run: wait at its first frame.
        nTargetMs = bForward ? nFirstMs : nLastMs;
        bWait = true;
    }
    else if (bForward ? nMasterMs > nLastMs : nMasterMs < nFirstMs)
    {
        // The master has left it: play out its last frame.
        nTargetMs = bForward ? nLastMs : nFirstMs;
    }
    // Small differences are left alone, since a seek for each of them would keep interrupting the
    // picture.
    if (std::llabs(nPaneMs - nTargetMs) > nToleranceMs)
        oStep.nSeekMs = nTargetMs;
    // A command is issued only when the state has to change, so repeated calls do not repeat a
    // pause.
    if (bPaused != bWait)
        oStep.nPause = bWait ? 1 : 0;
    return oStep;
}

// ---- sessions ---------------------------------------------------------------

void VideoBackground::OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, int nStream)
{
    // The pane learns the session state from its own pane events.
    Svc()->AvPlayLive(nChnId, pPlayWnd, nStream);
}

void VideoBackground::OnChangeStream(N_HWND pPlayWnd, int nStream, bool bTip)
{
    // Only a successful change with bTip set is announced; a failure raises no signal from here.
    if (Svc()->AvRealPlayChangeStream(pPlayWnd, nStream) == 0 && bTip)
        emit finish_changestream(nStream);
}

void VideoBackground::OnStopPlay(N_HWND pPlayWnd)
{
    Svc()->AvStopPlay(pPlayWnd);
}

void VideoBackground::OnPausePlay(N_HWND pPlayWnd, bool bPause)
{
    Svc()->AvPausePlay(pPlayWnd, bPause ? 1 : 0);
}

void VideoBackground::OnSetPlaySpeed(N_HWND pPlayWnd, int nSpeed)
{
    Svc()->AvSpeedPlay(pPlayWnd, static_cast<tagPlaybackSpeed>(nSpeed));
}

void VideoBackground::OnSetPlayPos(N_TIME_T lTime, N_HWND pPlayWnd)
{
    Svc()->AvSetPlayTime(pPlayWnd, lTime);
    // A synchronised pane is drawn back to the master if the new position is outside the
    // tolerance. The signal below still carries the requested time.
    KeepInStep(pPlayWnd);
    emit finish_onsetplaypos(lTime);
}

void VideoBackground::OnGetPlayTime(N_HWND pPlayWnd)
{
    N_TIME_T lTime = 0;
    // A failed query is reported as time 0, whatever the call may have left in the variable.
    if (Svc()->AvGetPlayTime(pPlayWnd, lTime) != 0)
        lTime = 0;
    emit finish_get_play_time(lTime);
}

// Stores the master's reference point and the tolerance before using them, because later seeks and
// starts call KeepInStep without supplying either. The threshold is in milliseconds; zero or less
// falls back to one frame interval.
void VideoBackground::OnSyncPlayTime(N_HWND pPlayWnd, const CSyncPoint& oRef, N_TIME_T lThrethold)
{
    m_oSyncRef = oRef;
    m_nSyncToleranceMs = lThrethold > 0 ? lThrethold : qint64(SyncClock::kFrameIntervalMs);
    KeepInStep(pPlayWnd);
}

// Applies one correction to a pane. It does nothing while synchronisation is off, before a
// reference has arrived, for sessions of a type below PLAYTYPE_FILE, for smart playback, or when
// the service cannot give the pane's status or time.
void VideoBackground::KeepInStep(N_HWND pPlayWnd)
{
    if (!m_bSync || !m_oSyncRef.IsSet())
        return;
    CPlayStatusBean oSession;
    qint64 nPaneMs = 0;
    if (Svc()->AvPlayGetStatus(pPlayWnd, oSession) != 0 || oSession.nPlayType < PLAYTYPE_FILE
        || oSession.bSmart != 0 || Svc()->AvGetPlayTimeMs(pPlayWnd, nPaneMs) != 0)
        return;
    // Read after the service calls above, so that the time they took is already included in the
    // master's position.
    const qint64 nMasterMs = m_oSyncRef.MediaAt(SyncClock::NowMs());
    const CSyncStep oStep = SyncStep(oSession, nPaneMs, m_oSyncRef, nMasterMs, m_nSyncToleranceMs);
    // Speed, seek and pause go in this order: SyncStep counts the pane as running after a speed
    // change, and a waiting pane has to be on its target frame before it is stopped.
    if (oStep.nSpeed != 0)
        Svc()->AvSpeedPlay(pPlayWnd, static_cast<tagPlaybackSpeed>(oStep.nSpeed));
    if (oStep.nSeekMs >= 0)
        Svc()->AvSetPlayTimeMs(pPlayWnd, oStep.nSeekMs);
    if (oStep.nPause >= 0)
        Svc()->AvPausePlay(pPlayWnd, oStep.nPause);
}

void VideoBackground::OnStepBack(N_HWND pPlayWnd)
{
    Svc()->AvStepBack(pPlayWnd);
}

void VideoBackground::OnStepForward(N_HWND pPlayWnd)
{
    Svc()->AvStepForward(pPlayWnd);
}

void VideoBackground::OnGotoPreset(CHN_ID nChn, int nPreset)
{
    Svc()->PtzGotoPreset(nChn, nPreset);
}

void VideoBackground::OnPlayTrans(N_HWND pPlayWnd, CHN_ID nChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime,
                                  uint lPlaySrc, uint ulSession)
{
    const int nRet = Svc()->AvPlayTransByTime(pPlayWnd, nChnId, lBeginTime, lEndTime,
                                              static_cast<tagRecordSrc>(lPlaySrc), ulSession);
    // The result code goes out for success and failure alike, with the source that was asked for.
    AnswerPlayback(nChnId, nRet, lPlaySrc);
}

void VideoBackground::OnStartIntercom(N_HWND pPlayWnd)
{
    // Starting and stopping an intercom answer through the same signal, which carries just the
    // result code.
    emit finish_playsound(Svc()->AvStartIntercom(pPlayWnd));
}

void VideoBackground::OnStartIntercom(CHN_ID lChnId)
{
    emit finish_playsound(Svc()->AvStartIntercom(lChnId));
}

void VideoBackground::OnStopIntercom()
{
    emit finish_playsound(Svc()->AvStopIntercom());
}

void VideoBackground::OnStartSound(N_HWND pPlayWnd)
{
    Svc()->AvStartSound(pPlayWnd);
}

void VideoBackground::OnStopSound()
{
    Svc()->AvStopSound();
}

void VideoBackground::OnPlayEvent(N_HWND pPlayWnd, const CEventBean& oEvent)
{
    // The service takes a pointer to a modifiable event, so it is given a local copy that lives
    // until this slot returns.
    CEventBean oCopy(oEvent);
    Svc()->AvOnReportEvent(pPlayWnd, &oCopy);
}

void VideoBackground::OnSetSync(bool bSync)
{
    m_bSync = bSync;
    // Forgetting the reference means that switching synchronisation on again moves no pane until a
    // new OnSyncPlayTime arrives.
    if (!bSync)
        m_oSyncRef = CSyncPoint();
}

void VideoBackground::OnEndSession(uint nSerial)
{
    // Hands the serial back. Reached through a queued connection, it runs after the requests
    // queued before it, so the signal marks the point where their work here is done.
    emit session_ended(nSerial);
}

// ---- playback ---------------------------------------------------------------

void VideoBackground::SetPlaybackAnswerDelay(int nMs)
{
    g_nPlaybackAnswerDelayMs = nMs;
}

void VideoBackground::AnswerPlayback(CHN_ID lChnId, int nRet, uint ulSrc)
{
    // A delay of 0 means no wait. Any other value blocks the thread running this object, and with
    // it the requests queued behind this one.
    if (const int nDelayMs = g_nPlaybackAnswerDelayMs.load())
        QThread::msleep(static_cast<unsigned long>(nDelayMs));
    emit finish_playback(lChnId, nRet, ulSrc);
}

// Starts the run and returns the service's code; reporting that code is left to the caller. The
// segment list comes by value and is moved into the parameters, so the caller's own list stays
// intact.
int VideoBackground::PlayRun(N_HWND pPlayWnd, CHN_ID lChnId, const CPlayRun& oRun, int nRecordSrc, int nRecordType,
                             bool bSmart, RECORD_LIST lstSegments, int nSpeed)
{
    CVideoRecordParam oParam;
    oParam.nRunKey = oRun.nRunKey;
    oParam.lChnId = lChnId;
    oParam.nBeginTime = oRun.lBegin;
    oParam.nEndTime = oRun.lEnd;
    oParam.nStartTime = oRun.lStart;
    oParam.nRecordSrc = nRecordSrc;
    oParam.nRecordType = nRecordType;
    oParam.nSmart = bSmart ? 1 : 0;
    oParam.lstRecord = std::move(lstSegments);
    const int nRet = Svc()->AvRecordPlay(pPlayWnd, oParam);
    if (nRet == 0)
    {
        if (bSmart)
        {
            emit finish_smartplay(0);
        }
        else
        {
            // The speed is applied to the session just started, so it has to follow a successful
            // AvRecordPlay. Smart playback skips both this and the synchronisation.
            Svc()->AvSpeedPlay(pPlayWnd, static_cast<tagPlaybackSpeed>(nSpeed));
            // A synchronised pane joins the master at once.
            KeepInStep(pPlayWnd);
        }
    }
    return nRet;
}

// Callers return right after this, so a request without a run produces no finish_playback.
void VideoBackground::ReportNoRun(N_HWND pPlayWnd)
{
    // Synchronised panes just stop; a pane on its own says so.
    if (m_bSync)
        Svc()->AvStopPlay(pPlayWnd);
    else
        emit sig_norecord();
}

// Replaces the requested time by the master's current one when both lie in the same day. Asked for
// 10:00 with the master at 14:30 that day, it gives 14:30; with the master in another day, 10:00
// stays, because the run is chosen within the day of the time returned here.
N_TIME_T VideoBackground::SyncedPlayTime(N_TIME_T lPlayTime) const
{
    if (!m_bSync || !m_oSyncRef.IsSet())
        return lPlayTime;
    const N_TIME_T lMaster = m_oSyncRef.MediaAt(SyncClock::NowMs()) / 1000;
    N_TIME_T lDayBegin = 0;
    N_TIME_T lDayEnd = 0;
    DayOfTime(lPlayTime, lDayBegin, lDayEnd);
    return lMaster >= lDayBegin && lMaster <= lDayEnd ? lMaster : lPlayTime;
}

void VideoBackground::OnPlayback(CHN_ID lChnId, const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, uint enSrc,
                                 int enType, N_HWND pPlayWnd, int nSpeed, bool bSmart)
{
    // Smart playback keeps its own time, just as KeepInStep leaves smart sessions alone.
    if (!bSmart)
        lPlayTime = SyncedPlayTime(lPlayTime);
    const CPlayRun oRun = ChooseRun(lstRecord, lPlayTime, nSpeed, bSmart);
    if (!oRun.bFound)
    {
        ReportNoRun(pPlayWnd);
        return;
    }
    const int nRet = PlayRun(pPlayWnd, lChnId, oRun, static_cast<int>(enSrc), enType, bSmart, lstRecord, nSpeed);
    AnswerPlayback(lChnId, nRet, enSrc);
}

// Plays over the whole day and takes the source from the segment found, not from the caller. The
// time is not moved to the master beforehand; KeepInStep inside PlayRun does that once the session
// has started.
void VideoBackground::OnPlayback(CHN_ID lChnId, const RECORD_LIST& lstRecord, N_TIME_T lPlayTime, N_HWND pPlayWnd,
                                 int nSpeed)
{
    const CPlayRun oRun = ChooseDayRecord(lstRecord, lPlayTime, nSpeed);
    if (!oRun.bFound)
    {
        ReportNoRun(pPlayWnd);
        return;
    }
    const int nRet = PlayRun(pPlayWnd, lChnId, oRun, oRun.nRecordSrc, RECORD_TYPE_NORMAL, false, lstRecord, nSpeed);
    AnswerPlayback(lChnId, nRet, static_cast<uint>(oRun.nRecordSrc));
}

// Plays one record, optionally from an instant inside it. An empty segment list is looked up first
// over the record's own times.
void VideoBackground::OnPlayback(const RecordPair& oRequest, N_TIME_T lStarTime, N_HWND pPlayWnd, int nSpeed)
{
    const CRecordBean& oRecord = oRequest.first;
    RECORD_LIST lstSeg = oRequest.second;
    const uint ulSrc = static_cast<uint>(oRecord.nRecordSrc);
    if (lstSeg.empty())
    {
        const int nRet = Svc()->AvSearchRecord(oRecord.lChnId, static_cast<tagRecordSrc>(oRecord.nRecordSrc),
                                               RECTYPE_ALL, oRecord.nStartTime, oRecord.nEndTime, lstSeg);
        if (nRet != 0 || lstSeg.empty())
        {
            AnswerPlayback(oRecord.lChnId, nRet, ulSrc);
            return;
        }
        // Sent before playing starts, so that the receiver has the segments and can include them
        // in a later request, which then skips the search.
        emit finish_search(RecordPair(oRecord, lstSeg));
    }

    const CPlayRun oRun = ChooseRecordRun(oRecord, lstSeg, lStarTime, nSpeed);
    if (!oRun.bFound)
    {
        emit sig_norecord();
        return;
    }
    const int nRet = PlayRun(pPlayWnd, oRecord.lChnId, oRun, oRecord.nRecordSrc, oRecord.nRecordType, false,
                             RECORD_LIST(), nSpeed);
    if (nRet == 5)
        emit sigShowMessage(5);
    // A seek inside the record reports its new position only when playing
    // started; a failure is reported as such.
    if (lStarTime != 0 && nRet == 0)
        emit finish_onsetplaypos(lStarTime);
    else
        AnswerPlayback(oRecord.lChnId, nRet, ulSrc);
}

// Plays the record as a single run over its full length, without a segment search, starting from
// its end when the speed is a reverse one.
void VideoBackground::OnPlaybackByFile(const CRecordBean& oRecord, N_HWND pPlayWnd, int nSpeed)
{
    CPlayRun oRun;
    oRun.bFound = true;
    oRun.lBegin = oRecord.nStartTime;
    oRun.lEnd = oRecord.nEndTime;
    oRun.lStart = IsForward(nSpeed) ? oRecord.nStartTime : oRecord.nEndTime;
    const int nRet = PlayRun(pPlayWnd, oRecord.lChnId, oRun, oRecord.nRecordSrc, oRecord.nRecordType, false,
                             RECORD_LIST{oRecord}, nSpeed);
    emit finish_fileplayback(oRecord.lChnId, nRet, static_cast<uint>(oRecord.nRecordSrc));
}

void VideoBackground::OnPlayFile(N_HWND pPlayWnd, const QString& strPath)
{
    emit finish_playfile(pPlayWnd, CServiceManager::GetInstance()->AvFilePlay(pPlayWnd, strPath));
}

// ---- tags and locks -----------------------------------------------------------

void VideoBackground::OnAddTag(const CPlaybackTagInfo& oTagInfo, uint enSrc)
{
    CPlaybackTagInfo oTag = oTagInfo;
    oTag.nRecordSrc = static_cast<int>(enSrc);
    // The id argument is the copy's own field, so whatever the service writes there goes out with
    // finish_addtag.
    const int nRet = Svc()->AvAddChnTag(oTag, static_cast<tagRecordSrc>(enSrc), oTag.strTagId);
    emit finish_addtag(nRet, DateOfTag(oTag), oTag);
}

void VideoBackground::OnModifyOrDelTag(const CPlaybackTagInfo& oTagInfo, bool bDel, bool bList)
{
    CPlaybackTagInfo oTag = oTagInfo;
    // The edit goes to the source the tag is filed under.
    const tagRecordSrc enSrc = static_cast<tagRecordSrc>(TagEditSource(oTag));
    const int nRet = bDel ? Svc()->AvDeleteTag(oTag, enSrc) : Svc()->AvModifyTagName(oTag, enSrc);
    // The two forms of the signal differ in the date: a request from a list gets none, any other
    // gets the day of the tag.
    if (bList)
        emit finish_modify_del(nRet, oTag, bDel);
    else
        emit finish_modify_del(nRet, DateOfTag(oTag), oTag, bDel);
}

void VideoBackground::OnSearchOneChnIdTag(CHN_ID lChnId, QDate oDate, uint src)
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    // For a source other than the centre no signal is emitted, so a caller must not wait for an
    // answer.
    if (!CentreDaySpan(src, oDate, lBegin, lEnd))
        return;
    RECORDTAG_LIST lstTag;
    std::string strKeyWords;
    const int nRet = Svc()->AvSearchRecordTags(lChnId, RECSRC_CENTER, lBegin, lEnd, strKeyWords, lstTag);
    // The date is returned with the tags so that the receiver can tell which day they belong to if
    // it has moved on.
    emit finish_tagsearch(nRet, oDate, lstTag);
}

void VideoBackground::OnSearchRecordTags(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime,
                                         uint enSrc, QString strKeyWords)
{
    const std::list<qint64> lstChn = ToStdList(lstChnId);
    ChnTagMap mapTag;
    // The answer carries no result code; a channel the service did not fill arrives with an empty
    // list.
    Svc()->AvSearchChnsRecTags(lstChn, static_cast<tagRecordSrc>(enSrc), lBeginTime, lEndTime,
                               strKeyWords.toStdString(), mapTag);
    AddAskedChannels(mapTag, lstChn);
    emit finish_tagsearch(mapTag);
}

void VideoBackground::OnSearchOneChnLock(CHN_ID lChnId, QDate oDate, uint src)
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    // As with the tags, another source than the centre ends the request without a signal.
    if (!CentreDaySpan(src, oDate, lBegin, lEnd))
        return;
    RECORDLOCK_LIST lstLock;
    const int nRet = Svc()->AvSearchLockedRecord(lChnId, lBegin, lEnd, RECSRC_CENTER, lstLock);
    emit finish_locksearch(nRet, oDate, lstLock);
}

void VideoBackground::OnSearchRecordLocks(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime,
                                          uint enSrc)
{
    const std::list<qint64> lstChn = ToStdList(lstChnId);
    ChnLockMap mapLock;
    // The service's code is not passed on here either; the receiver sees just the map.
    Svc()->AvSearchLockedRecord(lstChn, lBeginTime, lEndTime, static_cast<tagRecordSrc>(enSrc), mapLock);
    AddAskedChannels(mapLock, lstChn);
    emit finish_locksearch(mapLock);
}

void VideoBackground::OnAddLock(const CPlaybackLockInfo& oLockInfo)
{
    CPlaybackLockInfo oLock = oLockInfo;
    // The service is given a copy, and that copy goes out with the result code.
    const int nRet = Svc()->AvAddRecordLock(oLock);
    emit finish_addlock(nRet, oLock);
}

void VideoBackground::OnDelLock(const CPlaybackLockInfo& oLockInfo)
{
    CPlaybackLockInfo oLock = oLockInfo;
    const int nRet = Svc()->AvDeleteReordLock(oLock);
    emit finish_dellock(nRet, oLock);
}

// ---- searches -----------------------------------------------------------------

int VideoBackground::SearchRecordSync(CHN_ID lChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint ulSrc,
                                      RECORD_LIST* pOut, RECORD_SRC_E* pFoundSrc)
{
    return RecordSearch::SearchSync(lChnId, lBeginTime, lEndTime, ulSrc, pOut, pFoundSrc);
}

void VideoBackground::OnSearchInstant(CHN_ID lChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint ulSrc)
{
    RECORD_LIST lstResult;
    const int nRet = SearchRecordSync(lChnId, lBeginTime, lEndTime, ulSrc, &lstResult);
    // Channel and both bounds are repeated in the answer, so the receiver can match it to its
    // request.
    emit finish_instant_search(lChnId, nRet, lBeginTime, lEndTime, lstResult);
}

void VideoBackground::SearchDayTagsAndLocks(CHN_ID lChnId, const QDate& oDate)
{
    // Two separate answers follow, the tags before the locks.
    OnSearchOneChnIdTag(lChnId, oDate, RECORD_SRC_CENTER);
    OnSearchOneChnLock(lChnId, oDate, RECORD_SRC_CENTER);
}

void VideoBackground::OnStartSearch(CHN_ID lChnId, QDate oDate, uint enSrc, int lType)
{
    CSearchRecordInfo oRequest;
    oRequest.lstChnId = {lChnId};
    oRequest.nRecordType = lType;
    CMultiSourceResult oMerged;
    // The merged result is not needed here; the receivers get it through the signals of SearchDay.
    SearchDay(lChnId, oDate, enSrc, oRequest, oMerged);
}

// Searches one day and leaves its bounds in oRequest and the records in oMerged for the caller.
// finish_recsearch goes out once in either case, before the tags and locks. The returned source is
// the first one with a record on that day, or RECORD_SRC_NONE.
RECORD_SRC_E VideoBackground::SearchDay(CHN_ID lChnId, QDate oDate, uint enSrc, CSearchRecordInfo& oRequest,
                                        CMultiSourceResult& oMerged)
{
    RecordSearch::DayRange(oDate, oRequest.nBeginTime, oRequest.nEndTime);
    oMerged = RecordSearch::SearchSources(oRequest, enSrc);
    const RECORD_SRC_E enFirst = RecordSearch::FirstSourceWithRecord(oMerged.mapResult, oDate);
    if (enFirst == RECORD_SRC_NONE)
    {
        // Code 1 means that nothing was found and at least one source failed. If another source
        // did deliver records, the failure is not reported and the code is 0.
        emit finish_recsearch(lChnId, oMerged.bSomeFailed ? 1 : 0, oDate, oMerged.mapResult);
        return enFirst;
    }
    emit finish_recsearch(lChnId, 0, oDate, oMerged.mapResult);
    // Tags and locks are looked up only when the centre is the source that comes first.
    if (enFirst == RECORD_SRC_CENTER)
        SearchDayTagsAndLocks(lChnId, oDate);
    return enFirst;
}

void VideoBackground::OnSearchAndPlayback(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc, QDate oDate,
                                          N_HWND pPlayWnd, int nSpeed, N_TIME_T lPlayTime)
{
    // Works for exactly one channel; a request with none or several is dropped without a signal.
    if (oSearchInfo.lstChnId.size() != 1)
        return;
    CSearchRecordInfo oRequest = oSearchInfo;
    const CHN_ID lChnId = oRequest.lstChnId.front();
    CMultiSourceResult oMerged;
    const RECORD_SRC_E enFirst = SearchDay(lChnId, oDate, ulSearchSrc, oRequest, oMerged);
    if (enFirst == RECORD_SRC_NONE)
        return;
    // SearchDay has set the times in oRequest to the bounds of oDate, so the test is against that
    // day and not the times the caller passed in. A play time outside it, such as 0, becomes the
    // start of the day.
    const bool bInDay = lPlayTime >= oRequest.nBeginTime && lPlayTime <= oRequest.nEndTime;
    OnPlayback(lChnId, oMerged.mapResult.value(enFirst), bInDay ? lPlayTime : oRequest.nBeginTime,
               static_cast<uint>(enFirst), oRequest.nRecordType, pPlayWnd, nSpeed, false);
}

void VideoBackground::OnSmartSearch(CHN_ID lChnId, QDate oDate, uint ulSearchSrc, N_HWND pPlayWnd,
                                    const MacroBlocks& vecMacroBlock, int lSensitiveValue, bool bSmartOnly)
{
    Q_UNUSED(pPlayWnd);
    // The service reads SMART_MACRO_BLOCKS entries; a short array counts as none.
    MacroBlocks vecBlocks = vecMacroBlock;
    // Points into the local copy, which therefore has to live until the smart search has returned.
    N_BOOL* pBlocks = vecBlocks.size() >= SMART_MACRO_BLOCKS ? vecBlocks.data() : nullptr;
    CSearchRecordInfo oRequest;
    oRequest.lstChnId = {lChnId};
    oRequest.nRecordType = RECORD_TYPE_NORMAL;
    RecordSearch::DayRange(oDate, oRequest.nBeginTime, oRequest.nEndTime);

    SrcRecordMap mapCommon;
    // In a smart-only search the requested source is used as it is. Otherwise the normal records
    // are searched first, and the first source that has some for the day is the one examined.
    uint ulSmartSrc = ulSearchSrc;
    if (!bSmartOnly)
    {
        const CMultiSourceResult oMerged = RecordSearch::SearchSources(oRequest, ulSearchSrc);
        mapCommon = oMerged.mapResult;
        const RECORD_SRC_E enFirst = RecordSearch::FirstSourceWithRecord(oMerged.mapResult, oDate);
        if (enFirst == RECORD_SRC_NONE)
        {
            // With no normal records there is nothing to examine, and the request is answered by
            // finish_recsearch instead of finish_smartsearch.
            emit finish_recsearch(lChnId, oMerged.bSomeFailed ? 1 : 0, oDate, oMerged.mapResult);
            return;
        }
        ulSmartSrc = enFirst;
    }
    SrcRecordPair oSmart(static_cast<RECORD_SRC_E>(ulSmartSrc), RECORD_LIST());
    const int nRet =
        Svc()->AvSmartRecordSearch(lChnId, static_cast<tagRecordSrc>(ulSmartSrc), oRequest.nBeginTime,
                                   oRequest.nEndTime, pBlocks, lSensitiveValue, oSmart.second);
    // In a smart-only search mapCommon is empty because no normal search was made; the flag lets
    // the receiver tell that from a day without records.
    emit finish_smartsearch(lChnId, nRet, oDate, mapCommon, oSmart, bSmartOnly);
}

void VideoBackground::OnAlarmRecordSearch(const CSearchRecordInfo& oSearchInfo, uint ulSearchSrc)
{
    // An empty channel list ends the request without a signal.
    if (oSearchInfo.lstChnId.empty())
        return;
    emit finish_alarmrec_search(RecordSearch::SearchAlarmRecords(oSearchInfo, ulSearchSrc));
}

void VideoBackground::OnStartSearchLocalRec(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime)
{
    ChnRecordMap mapRecord;
    for (CHN_ID lChnId : lstChnId)
    {
        // A channel listed twice is searched once. One without local records still gets an entry
        // with an empty list.
        if (mapRecord.count(lChnId))
            continue;
        RECORD_LIST lstRecord;
        Svc()->AvSearchRecord(lChnId, RECSRC_LOCAL, RECTYPE_ALL, lBeginTime, lEndTime, lstRecord);
        mapRecord.emplace(lChnId, std::move(lstRecord));
    }
    emit finish_search(mapRecord);
}

void VideoBackground::OnStartSearchPic(const QList<CHN_ID>& lstChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime)
{
    ChnSnapMap mapSnap;
    // The map goes out as the service filled it; channels without pictures are not added, unlike
    // in the tag and lock searches.
    Svc()->AvSearchSnap(ToStdList(lstChnId), lBeginTime, lEndTime, mapSnap);
    emit finish_search(mapSnap);
}

void VideoBackground::OnSearchRecDailyStatus(uint ulSearchSrc, const CRecMonthInfo& oMonthInfo)
{
    emit finish_rec_dailystatus(RecordSearch::QueryMonthStatus(oMonthInfo, ulSearchSrc));
}
