// Recorded video on a sub-window: the record query, the wall playback with
// its local preview of the same session, seeking and the preview's speed.

#include "wall_pane.h"

#include "wall/wall_log.h"
#include "wall_panestatus.h"
#include "wall_queryrecord.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include "video/video_play.h"
#include "video/record_search.h"
#include "video/video_playbackmgr.h"

#include <QDateTime>

namespace {

const int kChnPlaybackBit = 2;   // bit 1 of the channel rights
const int kCtrlSeek = 2;

// The last second of the date's local day.
N_TIME_T DayEnd(const QDate& oDate)
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(oDate, lBegin, lEnd);
    return lEnd;
}

} // namespace

void WallPane::OnSearchRecord()
{
    RunRecordQuery(m_oSubWndInfo.lChnId, m_nChnRights);
}

int WallPane::SearchRecord(CHN_ID lChnId)
{
    // The rights of the channel asked for, not of the bound one.
    CChannelBean oChn;
    if (lChnId != -1)
        CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
    return RunRecordQuery(lChnId, oChn.nPrivilege);
}

int WallPane::RunRecordQuery(CHN_ID lChnId, int nRights)
{
    if (lChnId == -1) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("Invalid chn [%1]").arg(lChnId));
        return 0;
    }
    if (!(nRights & kChnPlaybackBit)) {
        WallLog("wall_pane", 2, __LINE__, QStringLiteral("Chn [%1] no playback privilege").arg(lChnId));
        return 0;
    }
    if (!m_pQueryDlg)
        m_pQueryDlg = new WallQueryRecord(this);
    m_pQueryDlg->SetChannel(lChnId);
    const int nRet = m_pQueryDlg->exec();
    if (nRet != 1)
        return nRet;
    if (PlaybackByTime(m_pQueryDlg) == 0) {
        if (m_pStatus)
            m_pStatus->raise();
        if (m_pCloseStatus)
            m_pCloseStatus->raise();
    }
    return 0;
}

int WallPane::PlaybackByTime(WallQueryRecord* pDlg)
{
    if (!pDlg) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("Dlg is null"));
        return 1;
    }
    // The preview's session, read while the dialog still knows it.
    const unsigned int nSession = pDlg->GetPlaySessionId();
    const CHN_ID lChnId = pDlg->GetChannel();

    // What plays must end first; the stop has shown its error.
    const int nStop = OnStop();
    if (nStop != 0)
        return nStop;

    m_pPlayDlg = pDlg;
    m_oPlaybackDate = pDlg->GetDate();
    RECORD_SRC_E enSrc = static_cast<RECORD_SRC_E>(m_nRecordSrc);
    pDlg->GetRecord(m_mapRecord, enSrc);
    m_nRecordSrc = enSrc;
    m_lPlaybackStart = pDlg->GetStartTime();

    CVideoWallPlaybackParam oParam;
    oParam.lWallId = m_lWallId;
    oParam.nWndId = m_nWndId;
    oParam.nSubWndId = GetSubWndIndex();
    oParam.lChnId = lChnId;
    oParam.nStartTime = m_lPlaybackStart;
    oParam.nEndTime = DayEnd(m_oPlaybackDate);
    oParam.nRecordType = RECORD_TYPE_NORMAL;
    oParam.nRecordSrc = m_nRecordSrc;
    oParam.nSessionId = static_cast<int>(nSession);
    const int nRet = CServiceManager::GetInstance()->VideoWallPlaybackByTime(oParam);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return nRet;
    }

    if (lChnId != m_oSubWndInfo.lChnId) {
        // The new channel's input state too, as the wall records it: a
        // record that differs from the wall's would close the preview at
        // the wall's next notice.
        CChannelBean oChn;
        CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
        m_oSubWndInfo.lChnId = lChnId;
        m_oSubWndInfo.nChnType = 0;
        m_oSubWndInfo.nSignalState = oChn.bHasSignal;
        m_oSubWndInfo.nInputState = oChn.nInterfaceType;
        ReadChnRights(lChnId);
    }
    m_oSubWndInfo.nPlayType = WALL_PLAY_PLAYBACK;
    m_oSubWndInfo.nSessionId = oParam.nSessionId;
    m_bPlaybackPaused = false;
    m_oSubWndInfo.nStream = VIDEO_STREAM_MAIN;
    m_oSubWndInfo.nPreset = 0;
    SetErrCode(0);

    // The local preview plays the same session from the same start.
    if (m_pVideoPlay)
        m_pVideoPlay->SetLive(false);
    else
        CreatePreview(false);
    ShowPreview(14);
    m_pVideoPlay->GetPlaybackMgr()->OnFinishRecSearch(lChnId, 0, m_oPlaybackDate, m_mapRecord);
    m_pVideoPlay->PlayTrans(lChnId, oParam.nStartTime, oParam.nEndTime, static_cast<uint>(m_nRecordSrc),
                            static_cast<uint>(oParam.nSessionId));

    emit start_preview();
    RefreshStyle(false);
    return 0;
}

void WallPane::PlayPreviewAt(N_TIME_T lTime)
{
    m_lSeekTime = lTime;
    if (!m_pVideoPlay) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    VideoPlaybackMgr* pMgr = m_pVideoPlay->GetPlaybackMgr();
    pMgr->SetSync(false);
    // A preview handed its session by the wall playback knows no source of
    // its own: the playback's applies.
    uint nSrc = pMgr->GetPlaySrc();
    if (nSrc == RECORD_SRC_NONE)
        nSrc = static_cast<uint>(m_nRecordSrc);
    pMgr->PlayRecord(lTime, static_cast<RECORD_SRC_E>(nSrc), 0, false, false, true);
}

void WallPane::SeekWallPlayback()
{
    // The playback may have come from another owner's dialog (the wall
    // control panel's): the one it came from holds its date and recordings.
    if (!m_pPlayDlg) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("Dlg is null"));
        return;
    }
    m_oPlaybackDate = m_pPlayDlg->GetDate();
    RECORD_SRC_E enSrc = static_cast<RECORD_SRC_E>(m_nRecordSrc);
    m_pPlayDlg->GetRecord(m_mapRecord, enSrc);
    m_nRecordSrc = enSrc;
    m_lNowTime = QDateTime::currentSecsSinceEpoch();
    if (m_lSeekTime >= m_lNowTime) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("No recording for the specified time.")));
        return;
    }

    CVideoWallPlaybackParam oParam;
    oParam.lWallId = m_lWallId;
    oParam.nWndId = m_nWndId;
    oParam.nSubWndId = GetSubWndIndex();
    oParam.lChnId = m_oSubWndInfo.lChnId;
    oParam.nStartTime = m_lSeekTime;
    oParam.nEndTime = DayEnd(m_oPlaybackDate);
    oParam.nRecordType = RECORD_TYPE_NORMAL;
    oParam.nRecordSrc = m_nRecordSrc;
    oParam.nCtrlType = kCtrlSeek;
    oParam.nSessionId = m_oSubWndInfo.nSessionId;
    oParam.nSeekTime = m_lSeekTime;
    const int nRet = CServiceManager::GetInstance()->VideoWallControlPlayback(oParam);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    m_oSubWndInfo.nPlayType = WALL_PLAY_PLAYBACK;
    m_oSubWndInfo.nStream = VIDEO_STREAM_MAIN;
    m_oSubWndInfo.nPreset = 0;
}

void WallPane::SetPreviewSpeed(int nSpeedCode)
{
    if (m_oSubWndInfo.nPlayType == WALL_PLAY_PLAYBACK && m_nSceneMode != 2) {
        const int nRet = CServiceManager::GetInstance()->VideoWallSetPlaybackSpeed(
            m_lWallId, m_nWndId, GetSubWndIndex(), m_oSubWndInfo.nSessionId, nSpeedCode);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
    }
    if (!m_pVideoPlay) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->SetPlaySpeed(nSpeedCode);
}

void WallPane::RefreshPlayTime()
{
    if (m_pVideoPlay)
        m_pVideoPlay->GetPlaybackMgr()->GetPlayTime();
}
