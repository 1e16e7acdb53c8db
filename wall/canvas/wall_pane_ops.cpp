// What the operator does with a sub-window beyond playing into it: close,
// pause, the local preview's entry points, presets, pushing a live session
// of the operator's screen to the wall, the audio output, the alarm window,
// the context menu, the mouse and the preview's event filter.

#include "wall_pane.h"
#include "wall_trace.h"

#include "wall/wall_log.h"
#include "wall_panestatus.h"
#include "wall_screen.h"

#include "svc/servicemanager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "framework/ptz_offer.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

// The volume a new audio output starts with, and the volume of an output
// the wall's list does not name.
const int kDefaultVolume = 50;

// Three play types count as live; everything else, wall playback included, gets neither a live
// preview from StartLivePreview nor the preview and PTZ entries in the context menu.
bool IsLiveType(int nPlayType)
{
    return nPlayType == WALL_PLAY_LIVE || nPlayType == WALL_PLAY_ALARM_LIVE || nPlayType == WALL_PLAY_LOCAL_INPUT;
}

} // namespace

// The actions are made once, at the first context menu, with m_pActPreview standing for the whole
// set. They belong to the pane and not to the menu, because each menu is destroyed after use while
// the actions and their connections are used again.
void WallPane::CreateActions()
{
    if (m_pActPreview)
        return;
    m_pActPreview = new QAction(tr("Preview"), this);
    m_pActPtz = new QAction(tr("PTZ Control"), this);
    m_pActSetAlarm = new QAction(tr("Set Alarming Window"), this);
    m_pActCancelAlarm = new QAction(tr("Cancel Alarming Window"), this);
    m_pActRecover = new QAction(tr("Resume Previous Video"), this);
    m_pActWndInfo = new QAction(tr("Window Info"), this);
    m_pActAudio = new QAction(tr("Audio"), this);
    // The tick only shows the state: BuildContextMenu sets it from HasAudioOut(), and OnAudio
    // decides by HasAudioOut() too, not by the checked flag of the action.
    m_pActAudio->setCheckable(true);
    connect(m_pActPreview, &QAction::triggered, this, &WallPane::OnPreview);
    connect(m_pActPtz, &QAction::triggered, this, &WallPane::OnShowPtz);
    connect(m_pActSetAlarm, &QAction::triggered, this, &WallPane::OnSetAlarmWnd);
    connect(m_pActCancelAlarm, &QAction::triggered, this, &WallPane::OnCancelAlarmWnd);
    connect(m_pActRecover, &QAction::triggered, this, &WallPane::recover_play);
    connect(m_pActWndInfo, &QAction::triggered, this, &WallPane::OnWndInfo);
    connect(m_pActAudio, &QAction::triggered, this, &WallPane::OnAudio);
}

// ---- close, pause ----------------------------------------------------------------

void WallPane::OnClose()
{
    // Closing goes in two steps: while the preview is shown, the first close ends only the
    // preview, and it takes another close to reach the sub-window on the wall.
    if (!IsPreviewVisible()) {
        if (m_pCloseStatus)
            m_pCloseStatus->hide();
        CloseSubWnd();
        // The strips follow what the sub-window holds now, also when the stop
        // failed and the sub-window still plays.
        RefreshStyle(false);
    } else {
        // Only the preview closes; the sub-window goes on playing on the wall.
        m_pVideoPlay->Close();
        // The preview's close_wnd signal is connected to OnHidePreview, so Close() may have hidden
        // it already. The check keeps show_ptz(false) from being sent a second time.
        if (!m_pVideoPlay->isHidden())
            OnHidePreview();
    }
    emit pane_selected(this, false);
}

// A patrol is paused for the whole screen and reports 0; the sub-window's own playback is left
// alone in that case. OnResume mirrors this.
int WallPane::OnPause()
{
    if (IsInPatrol()) {
        m_pScreen->PauseSeqDisplay(true);
        return 0;
    }
    return PausePlayback(true);
}

int WallPane::OnResume()
{
    if (IsInPatrol()) {
        m_pScreen->PauseSeqDisplay(false);
        return 0;
    }
    return PausePlayback(false);
}

// Returns the wall's error, or 0. If the wall refuses, the method leaves before the preview is
// touched, so both keep the same state. For a sub-window that is not in playback, or in scene mode
// 2, only the preview is paused or resumed.
int WallPane::PausePlayback(bool bPause)
{
    // The wall's playback first; the preview follows what the wall does.
    if (m_oSubWndInfo.nPlayType == WALL_PLAY_PLAYBACK && m_nSceneMode != 2) {
        const int nRet = CServiceManager::GetInstance()->VideoWallPausePlayback(
            m_lWallId, m_nWndId, GetSubWndIndex(), m_oSubWndInfo.nSessionId, bPause);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return nRet;
        }
        m_bPlaybackPaused = bPause;
    }
    // A missing preview is logged but is no failure for the caller, since the wall may already
    // have done what was asked.
    if (!m_pVideoPlay) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pVideoPlay is null"));
        return 0;
    }
    m_pVideoPlay->GetPlaybackMgr()->PausePlay(bPause);
    return 0;
}

// ---- local live preview ------------------------------------------------------------

void WallPane::StartLivePreview(int nStream)
{
    // OnPreviewAll asks without looking at the play type, so panes with nothing live to show drop
    // out here.
    if (!IsLiveType(m_oSubWndInfo.nPlayType))
        return;
    // PlaybackByTime uses the same preview object and leaves it with SetLive(false), so an
    // existing one must be switched back to live before it plays a channel.
    if (!m_pVideoPlay)
        CreatePreview(true);
    else
        m_pVideoPlay->SetLive(true);
    ShowPreview(13);
    m_pVideoPlay->PlayLive(m_oSubWndInfo.lChnId, nStream);
    // The strips share the pane with the preview and would lie under it once it is shown, so they
    // are lifted above it again.
    if (m_pCloseStatus)
        m_pCloseStatus->raise();
    if (m_pStatus)
        m_pStatus->raise();
    emit start_preview();
}

void WallPane::OnPreview()
{
    StartLivePreview(m_oSubWndInfo.nStream);
}

// The preview started here takes the sub stream whatever stream the wall plays, unlike OnPreview,
// which takes the sub-window's own. Switching off closes only the local preview; the wall goes on
// playing.
void WallPane::OnPreviewAll(bool bOn)
{
    if (bOn)
        StartLivePreview(VIDEO_STREAM_SUB);
    else if (m_pVideoPlay)
        m_pVideoPlay->Close();
}

// Narrower than IsLiveType: an alarm live or a local input gives false. IsPreviewVisible() must
// stay ahead of the last call, as it also checks that m_pVideoPlay exists.
bool WallPane::IsPreviewSupportPtz()
{
    return m_oSubWndInfo.nPlayType == WALL_PLAY_LIVE && IsPreviewVisible() && m_pVideoPlay->IsSupportPtz();
}

// A preview that exists but is hidden gives a null handle too.
N_HWND WallPane::GetPreviewHwnd() const
{
    return IsPreviewVisible() ? m_pVideoPlay->GetHwnd() : nullptr;
}

void WallPane::OnClickPreview()
{
    emit pane_selected(this, false);
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}

// ---- alarm window ---------------------------------------------------------------------

void WallPane::OnSetAlarmWnd()
{
    if (m_pScreen)
        m_pScreen->NotifyAlarmScreen();
}

void WallPane::OnCancelAlarmWnd()
{
    // Without a screen nothing changes, the alarm flag included.
    if (!m_pScreen)
        return;
    m_bAlarmLive = false;
    m_pScreen->CancelAlarmScreen();
    RefreshStatus();
}

// ---- presets, sessions, view resource ---------------------------------------------------

void WallPane::GotoPreset(CHN_ID lChnId, int nPreset)
{
    // In scene mode 2 no camera is moved; the preset is only noted in the sub-window's record,
    // from which GetViewRes passes it on.
    if (m_nSceneMode != 2) {
        const int nRet = CServiceManager::GetInstance()->PtzGotoPreset(lChnId, nPreset);
        if (nRet != 0)
            ShowErrNotice(nRet);
    }
    m_oSubWndInfo.nPreset = nPreset;
}

void WallPane::PlayTransByWnd(N_HWND hWnd)
{
    // The service works on a local copy of the session id, which is stored only after success. A
    // failed push therefore leaves the sub-window with the session it had.
    unsigned nSession = static_cast<unsigned>(m_oSubWndInfo.nSessionId);
    const int nRet = CServiceManager::GetInstance()->AvPlayTransByWnd(hWnd, m_lWallId, m_nWndId,
                                                                      GetSubWndIndex(), nSession);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    m_oSubWndInfo.nSessionId = static_cast<int>(nSession);
}

// A patrol goes before the channel: its id is filled in and oChnRes stays as the caller passed it,
// so nResType must be read first.
void WallPane::GetViewRes(CViewRes& oRes)
{
    if (IsInPatrol()) {
        oRes.nResType = VIEWRES_SEQUENCE;
        oRes.nPatrolId = m_pScreen->GetPatrolId();
        return;
    }
    oRes.nResType = VIEWRES_CHANNEL;
    oRes.oChnRes.lChnId = m_oSubWndInfo.lChnId;
    oRes.oChnRes.nStream = m_oSubWndInfo.nStream;
    oRes.oChnRes.nPreset = m_oSubWndInfo.nPreset;
}

// ---- audio output -------------------------------------------------------------------------

bool WallPane::HasAudioOut() const
{
    // An output counts as set when its channel id is above 0. Clearing it by assigning
    // CAudioOutInfo() relies on the default id not being above 0.
    return m_oSubWndInfo.oAudioOut.lChnId > 0;
}

// Switches the output off if the sub-window has one, otherwise on. The service is asked first in
// both directions, and on its error the record stays unchanged.
void WallPane::OnAudio()
{
    if (m_nSceneMode == 2)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nSub = GetSubWndIndex();
    if (HasAudioOut()) {
        CAudioOutInfo oOut = m_oSubWndInfo.oAudioOut;
        const int nRet = pSvc->VideoWallDeleteSubWndAudioOut(m_lWallId, m_nWndId, nSub, oOut);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
        m_oSubWndInfo.oAudioOut = CAudioOutInfo();
    } else {
        if (!m_pScreen) {
            WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
            return;
        }
        CAudioOutInfo oOut;
        // An audio channel the screen already has is taken over with its listed volume; only
        // without one is the operator asked.
        if (m_pScreen->HasAudioChn()) {
            oOut.lChnId = m_pScreen->GetAudioChn();
            oOut.nVolume = GetAudioVolume(oOut.lChnId);
        } else {
            // A wall notice may close the window while the operator chooses.
            const QPointer<WallPane> pSelf(this);
            qint64 lChn = 0;
            const bool bChosen = m_pScreen->ChooseAudioChannel(lChn);
            // This check must come before any member is used again, because the pane may be gone
            // once the dialog returns. A cancelled choice or an id of 0 or below ends here without
            // a message.
            if (!pSelf || !bChosen || lChn <= 0)
                return;
            oOut.lChnId = lChn;
            oOut.nVolume = kDefaultVolume;
        }
        const int nRet = pSvc->VideoWallSetSubWndAudioOut(m_lWallId, m_nWndId, nSub, oOut);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
        // The canvas hands every pane its entry (UpdateAudioOut).
        emit refresh_audioInfo();
    }
    // After a delete HasAudioOut() is already false. After a set it turns true only once
    // UpdateAudioOut has stored the new entry, because the branch above does not write the record
    // itself.
    if (m_pVideoPlay)
        m_pVideoPlay->SetSoundState(HasAudioOut());
    RefreshStyle(false);
    emit pane_selected(this, true);
}

// Looks the output up in the list of this wall. If output 7 is listed with volume 30, asking for 7
// gives 30 and asking for 8 gives 50; a failed query or a wall without entries gives 50 as well.
int WallPane::GetAudioVolume(qint64 lOutputId)
{
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    if (CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapOut) != 0)
        return kDefaultVolume;
    const auto it = mapOut.find(m_lWallId);
    if (it == mapOut.end())
        return kDefaultVolume;
    for (const CVideoWallAudioOut& oItem : it->second) {
        if (oItem.oAudioOut.lChnId == lOutputId)
            return oItem.oAudioOut.nVolume;
    }
    return kDefaultVolume;
}

int WallPane::SetAudioEnabled(bool bOn)
{
    if (m_nSceneMode != 2) {
        CAudioOutInfo oOut = m_oSubWndInfo.oAudioOut;
        // The flag is stored the other way round: bOn true gives nMute 0, false gives 1. The copy
        // carries the channel and volume along, since the service receives the whole entry.
        oOut.nMute = bOn ? 0 : 1;
        const int nRet =
            CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(m_lWallId, m_nWndId, GetSubWndIndex(), oOut);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return nRet;
        }
        m_oSubWndInfo.oAudioOut.nMute = oOut.nMute;
    }
    emit pane_selected(this, true);
    return 0;
}

void WallPane::SetAudioVolume(int nVolume)
{
    // Scene mode 2 keeps the volume in the record alone; otherwise the record follows only after
    // the service has accepted the value.
    if (m_nSceneMode == 2) {
        m_oSubWndInfo.oAudioOut.nVolume = nVolume;
    } else {
        CAudioOutInfo oOut = m_oSubWndInfo.oAudioOut;
        oOut.nVolume = nVolume;
        const int nRet =
            CServiceManager::GetInstance()->VideoWallSetSubWndAudioOut(m_lWallId, m_nWndId, GetSubWndIndex(), oOut);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
        m_oSubWndInfo.oAudioOut.nVolume = nVolume;
    }
    emit pane_selected(this, true);
}

// Both ids must match. For sub-window 1 of window 3, an entry for (3, 1) is taken over, while one
// for (3, 2) clears the output held so far. Each call decides anew.
void WallPane::UpdateAudioOut(int nWndId, CVideoWallAudioOut& oOut)
{
    if (oOut.nWndId == nWndId && oOut.nSubWndId == GetSubWndIndex())
        m_oSubWndInfo.oAudioOut = oOut.oAudioOut;
    else
        m_oSubWndInfo.oAudioOut = CAudioOutInfo();
    if (m_pVideoPlay)
        m_pVideoPlay->SetSoundState(HasAudioOut());
    RefreshStyle(false);
}

// ---- context menu, mouse, event filter ------------------------------------------------------

void WallPane::BuildContextMenu(QMenu& oMenu)
{
    CreateActions();
    if (IsLiveType(m_oSubWndInfo.nPlayType)) {
        CChannelBean oChn;
        CServiceManager::GetInstance()->GetChnInfo(m_oSubWndInfo.lChnId, oChn);
        // The KVM page has no PTZ panel.
        const bool bPtz = OffersPtzControl(oChn) && !(m_pScreen && m_pScreen->IsKvmMode());
        // With the preview hidden, the channel alone decides about PTZ. With it shown, the preview
        // must support PTZ too, and the Preview entry is left out.
        if (!IsPreviewVisible()) {
            if (m_bPreviewCap)
                oMenu.addAction(m_pActPreview);
            if (bPtz)
                oMenu.addAction(m_pActPtz);
        } else if (bPtz && m_pVideoPlay->IsSupportPtz()) {
            oMenu.addAction(m_pActPtz);
        }
    }
    if (!oMenu.isEmpty())
        oMenu.addSeparator();
    // Receivers add their entries while the signal is being sent, so these land between the two
    // separators. The menu is passed by reference and must be filled before the emit returns.
    emit screen_contextmenuevent(oMenu);
    oMenu.addSeparator();
    if (m_nWallType == VIDEOWALL_TYPE_RXC && m_nSceneMode != 2) {
        if (m_pScreen && !m_pScreen->IsInPatrol() && m_pScreen->HasAudioOut()) {
            m_pActAudio->setChecked(HasAudioOut());
            oMenu.addAction(m_pActAudio);
        }
        oMenu.addAction(m_pActWndInfo);
    }
}

void WallPane::contextMenuEvent(QContextMenuEvent* event)
{
    // Not the pane's child: a wall notice may close the window while an
    // entry's dialog runs, and the menu must outlive its own exec().
    const std::unique_ptr<QMenu> pMenu(new QMenu);
    BuildContextMenu(*pMenu);
    // A menu of separators only shows nothing.
    bool bEntries = false;
    for (QAction* pAction : pMenu->actions())
        bEntries = bEntries || !pAction->isSeparator();
    if (bEntries)
        pMenu->exec(event->globalPos());
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    const WallTrace oTrace("WallPane::mousePressEvent,");
    // The rights are refreshed before the signals go out, so that receivers who ask the pane find
    // current ones.
    RefreshRights();
    // The modifiers must be exactly Ctrl: Ctrl+Shift, or Ctrl with the right button, selects the
    // pane like a plain press.
    const bool bMulti = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, bMulti);
    emit sel_chn(m_oSubWndInfo.lChnId);
    emit support_ptz();
    // The window moves itself on the same press.
    event->ignore();
}

// Release and move are ignored like the press, so Qt passes them to the parent and a move begun
// there can go on and end.
void WallPane::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit pane_double_click();
}

// Returning true ends the event here, false lets the preview handle it. CreatePreview installs the
// filter on the preview; events of other objects go to the base class.
bool WallPane::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pVideoPlay || watched != m_pVideoPlay)
        return WaitTaskWidget::eventFilter(watched, event);
    // While m_bDrawing is set, no event reaches the preview, whatever its type.
    if (m_bDrawing)
        return true;

    // The pane's handlers take the preview's input; the event is accepted so
    // that it does not travel on to the pane a second time.
    const QEvent::Type enType = event->type();
    bool bTaken = true;
    switch (enType) {
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Enter:
        enterEvent(event);
        break;
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        // A refused drag stays refused.
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    // Double click, enter, drag and drop are taken in a fixed window too; press, release, move and
    // context menu wait for the check below.
    default:
        bTaken = false;
        break;
    }
    // A fixed window leaves the rest of the input to the preview itself.
    if (!bTaken && m_pScreen && m_pScreen->IsFixed())
        return false;
    if (!bTaken) {
        switch (enType) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::ContextMenu:
            contextMenuEvent(static_cast<QContextMenuEvent*>(event));
            break;
        // Events such as paint and resize must reach the preview untouched.
        default:
            return false;
        }
    }
    // The mouse handlers above leave the event ignored for the pane's own case; accepting it here
    // overrides that.
    event->accept();
    return true;
}
