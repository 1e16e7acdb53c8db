// The pane following its session: the refresh from the library's play
// status, the per-pane notices, the message / "No Video" / "Resume" areas,
// the tooltip, the overlay geometry and the result handlers.

#include "video_play.h"

#include "custom_slider.h"
#include "pane_mouseptz.h"
#include "pane_smartsearch.h"
#include "playing_channels.h"
#include "video_label.h"
#include "video_playbackmgr.h"
#include "video_playctrl.h"
#include "video_playmanualstatus.h"
#include "video_playstatus.h"
#include "video_playstatusbean.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/audio/beans_audio.h"
#include "svc/device/beans_device.h"
#include "video/screen_ids.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_play",
                            nLine, strText);
}

} // namespace

void VideoPlay::RefreshPlayStatus()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();

    // Whether every play request had been served before the status is read
    // (taken first: the worker may serve one while the status is read).
    const bool bAllServed = m_pUnservedPlays->n == 0;

    // 1. The result is not looked at: a fresh record goes on, filled or not.
    CPlayStatusBean oStatus;
    pSvc->AvPlayGetStatus(m_hWnd, oStatus);
    m_pStatusBean->UpdateStatus(oStatus, m_bLive);
    const int nPlayType = m_pStatusBean->GetPlayType();
    // The record now shows what the requests sent so far led to.
    if (bAllServed)
    {
        m_bPlayPending = false;
        m_bStopPending = false;
    }

    // 2.
    m_pPlaybackMgr->UpdateByPlayState();

    // 3. Never paint over the library's video; a lost stream has none, and
    // the pane shows its state instead.
    m_pVideoArea->setUpdatesEnabled(!m_pStatusBean->IsPlaying() || nPlayType == PLAYTYPE_LIVE_LOST);

    // 4.
    ResetPanel();
    RefreshToolTip();

    // 5.
    unsigned int nCaps = 0;
    if (pSvc->AvPlayGetCapability(m_hWnd, &nCaps) != 0)
        nCaps = 0;
    m_pStatusBean->UpdateCapability(static_cast<int>(nCaps), m_bLive, m_nScreen);
    // Restarts the timer; stopping it stands for the pointer leaving.
    if (m_pPtzManager)
        m_pPtzManager->StartCursorTimer();

    // 6.
    if (nPlayType == PLAYTYPE_NONE)
    {
        m_pPlayCtrl->hide();
        m_pPlayStatus->ShowCloseLater(false);
        m_pPlayStatus->hide();
    }
    else if (nPlayType == PLAYTYPE_RECORD && m_bLive && (nCaps & AVCAP_INTERCOM))
    {
        CVoiceStateInfo oVoice;
        pSvc->AvGetVoiceStatus(oVoice);
        bool bOn = false;
        CChannelBean oChn;
        if (oVoice.oIntercom.IsIntercom() && pSvc->GetChnInfo(oStatus.lChnId, oChn) == 0)
            bOn = oVoice.oIntercom.lChnId == oChn.lChnId;
        m_pPlayCtrl->btnIntercom->setChecked(bOn);
    }

    // 7.
    if (nPlayType == PLAYTYPE_RECORD_SPEED)
    {
        m_pPlayCtrl->btnSpeed->show();
        tagPlaybackSpeed eSpeed = static_cast<tagPlaybackSpeed>(PLAY_SPEED_NORMAL);
        if (pSvc->AvGetPlaySpeed(m_hWnd, eSpeed) == 0)
            m_pPlayCtrl->SetSpeed(static_cast<int>(eSpeed));
    }
    else
    {
        m_pPlayCtrl->btnSpeed->hide();
    }

    // 8.
    if (m_nScreen == ScreenId::kFaceLive || m_nScreen == ScreenId::kMixedLive || m_nScreen == ScreenId::kVehicleLive)
        emit playstatus_changed(static_cast<VIDEO_PLAY_TYPE_E>(nPlayType), oStatus.lChnId, m_hWnd);

    // 9.
    UpdatePlayingMarks();

    // Buttons whose dialog or PTZ manager is not there stay hidden.
    HideUnhookedButtons();
}

void VideoPlay::UpdatePlayingMarks()
{
    if (!PlayingChannels::KeepsMarks(m_nScreen))
        return;
    PlayingChannels* pMarks = PlayingChannels::Instance();
    if (m_pStatusBean->IsPlaying())
        pMarks->Set(m_nScreen, m_hWnd, m_pStatusBean->GetPlayStatus().lChnId);
    else
        pMarks->Clear(m_nScreen, m_hWnd);
}

void VideoPlay::Update(CEventBean* pData)
{
    // Library thread: test, copy, queue; nothing else.
    if (!pData || pData->nType < EVENT_PLAY_STATUS || pData->nType > EVENT_PLAY_REPLAY)
        return;
    emit report_event(*pData);
}

void VideoPlay::OnReportEvent(const CEventBean& oEvent)
{
    switch (oEvent.nType)
    {
    case EVENT_PLAY_STATUS:
        RefreshPlayStatus();
        emit refresh_status(m_nPaneIndex);
        break;
    case EVENT_PLAY_ERROR:
        setErrMsg(static_cast<qint32>(oEvent.lParam2 & 0xffffffff));
        break;
    case EVENT_PLAY_SPAN_END:
    {
        const CHN_ID lChnId = m_pPlaybackMgr->GetChannel();
        if (lChnId > 0)
        {
            CChannelBean oChn;
            if (CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) != 0
                || (oChn.nRecordSrc & (RECORD_SRC_DEVICE | RECORD_SRC_BACKUP)) == 0)
                m_pPlaybackMgr->ResetPlayback();
        }
        // A closing pane's worker takes no more requests (nor their copies).
        if (!m_bCloseBegun)
            emit play_event(m_hWnd, oEvent);
        break;
    }
    case EVENT_PLAY_END:
        if (!m_bCloseBegun)
            emit play_event(m_hWnd, oEvent);
        break;
    case EVENT_PLAY_REPLAY:
        m_pPlaybackMgr->Replay(static_cast<N_TIME_T>(static_cast<qint32>(oEvent.lParam3 & 0xffffffff)),
                               m_pStatusBean->GetPlayStatus().bSmart != 0, true);
        break;
    default:
        break;
    }
}

CHN_ID VideoPlay::MessageChannel() const
{
    return m_bLive ? m_pStatusBean->GetPlayStatus().lChnId : m_pPlaybackMgr->GetChannel();
}

void VideoPlay::setErrMsg(int nCode)
{
    if (nCode != 0)
    {
        // A live request refused before any session opened (no right, a
        // channel not the role's) names the channel asked for.
        const bool bRefused = m_bLive && m_pStatusBean->GetPlayType() == PLAYTYPE_NONE && m_lRequestedLive > 0;
        const CHN_ID lChnId = bRefused ? m_lRequestedLive : MessageChannel();
        CChannelBean oChn;
        if (lChnId > 0 && CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0)
        {
            m_strMessage = QString::fromStdString(oChn.strName) + QStringLiteral(":")
                           + TxtErrCode::GetInstance()->GetErrTextInSentence(nCode);
            m_bRefusedLive = bRefused;
            resetErrorMsg();
            m_pPlayCtrl->hide();
        }
    }
    else
    {
        m_strMessage.clear();
        m_pLabel->clear();
        m_bRefusedLive = false;
    }
    ResetPanel();
}

void VideoPlay::ResetPanel()
{
    enum Area { MESSAGE, NO_VIDEO, RESUME };
    Area eArea = MESSAGE;
    if (m_pStatusBean->GetPlayType() != PLAYTYPE_NONE)
    {
        eArea = MESSAGE;
    }
    else if (m_bLive || m_pPlaybackMgr->GetChannel() <= 0)
    {
        // A refused live request says why, as a playback pane does.
        eArea = m_bRefusedLive && !m_strMessage.isEmpty() ? MESSAGE : NO_VIDEO;
    }
    else if (!m_strMessage.isEmpty() && !m_pPlaybackMgr->IsWaitingForClock())
    {
        eArea = MESSAGE;
    }
    else if (!m_pPlaybackMgr->IsWaitingForClock() && !m_pPlaybackMgr->IsDayWithoutRecord())
    {
        eArea = RESUME;
    }
    else
    {
        m_strMessage = tr("No Video");
        resetErrorMsg();
        eArea = MESSAGE;
    }
    m_pLabel->setVisible(eArea == MESSAGE);
    m_pNoVideo->setVisible(eArea == NO_VIDEO);
    m_pPlayRec->setVisible(eArea == RESUME);
    update();
}

void VideoPlay::resetErrorMsg()
{
    // The label shows the message elided in the middle to the pane's width.
    const int nWidth = qMax(0, width() - 10);
    m_pLabel->setText(m_pLabel->fontMetrics().elidedText(m_strMessage, Qt::ElideMiddle, nWidth));
}

void VideoPlay::RefreshToolTip()
{
    const CHN_ID lChnId = MessageChannel();
    CChannelBean oChn;
    if (lChnId > 0 && CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0)
        setToolTip(QString::fromStdString(oChn.strName));
    else
        setToolTip(tr("Window%1").arg(m_nPaneIndex + 1));
}

void VideoPlay::ResizeCtrlStatus()
{
    const int nBarHeight = m_pPlayCtrl->height();
    m_pPlayCtrl->setGeometry(1, height() - nBarHeight - 1, width(), nBarHeight);
    const int nSliderY = m_pPlayCtrl->IsBarHidden() ? height() - 8 : height() - nBarHeight - 8;
    m_pSlider->setGeometry(1, nSliderY, width(), 8);
    m_pPlayStatus->move(width() - m_pPlayStatus->width(), 1);
}

void VideoPlay::ResizeCtrlManual()
{
    m_pManualStatus->move(0, 1);
}

void VideoPlay::OnNoRecord()
{
    PopInfo::Notify(PopMsg::Kind::Info, tr("No recording for the specified time."));
}

void VideoPlay::OnRefreshSlider(int nPos)
{
    if (nPos < 0)
    {
        m_pSlider->hide();
        return;
    }
    m_pSlider->setValue(nPos);
    m_pSlider->show();
}

void VideoPlay::OnFinishChangeStream(int nStream)
{
    switch (nStream)
    {
    case VIDEO_STREAM_MAIN:
        PopInfo::Notify(PopMsg::Kind::Info, tr("Switched to main stream successfully."));
        break;
    case VIDEO_STREAM_SUB:
        PopInfo::Notify(PopMsg::Kind::Info, tr("Switched to sub stream successfully."));
        break;
    case VIDEO_STREAM_THIRD:
        PopInfo::Notify(PopMsg::Kind::Info, tr("Switched to third stream successfully."));
        break;
    default:
        break;
    }
}

void VideoPlay::OnFinishPlaySound(int nCode)
{
    if (nCode != 0)
        ShowErrorNotice(nCode);
}

void VideoPlay::slotShowMessage(int nCode)
{
    if (nCode == 5)
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Insufficient memory."));
}

void VideoPlay::OnOpenSmartAreaDrea()
{
    if (!m_pSmartSearch)
    {
        Log(3, __LINE__, QStringLiteral("SmartSearch is null"));
        return;
    }
    SetSmartAreaStatus(true);
}

void VideoPlay::OnClickPlayRecord()
{
    emit play_record(m_nPaneIndex);
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!m_bLive)
        m_pPlaybackMgr->ResetPlayback();
    emit close_wnd(m_nPaneIndex);
}

void VideoPlay::Ondisplay()
{
    m_oRecordTime = m_oRecordTime.addSecs(1);
    m_pPlayStatus->labelRecTime->setText(m_oRecordTime.toString(QStringLiteral("hh:mm:ss")));
}

void VideoPlay::OnAlarmdisplay()
{
    m_pPlayStatus->SetAlarm(false);
}
