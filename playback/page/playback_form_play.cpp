// The playback page: playing from the timeline, synchronised playback on the
// timeline's clock, pause, speed, stop, steps, 30-second jumps, listed
// recordings, the control bar's state, full screen and the smart search.

#include "playback/page/playback_form.h"

#include "playback/page/playback_videomanager.h"

#include "playback/playback_fileview.h"
#include "playback/playback_log.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "video/timeline/playbacktimelinedelegate.h"
#include "video/timeline/playbacktimelineform.h"
#include "playback/smart_search.h"
#include "svc/commonutil.h"
#include "widgets/panels/form_full_screen.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "video/record_search.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "video/zoom_preview_widget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace PlaybackRules;

// The macro takes __LINE__ where it is used, so a log entry carries the caller's line.
#define PB_LOG(level, text) PlaybackLog("playback_form", (level), __LINE__, (text))

namespace {

// True for file and record playback only. A pane in live view or in PLAYTYPE_RECORD_SPEED gives
// false, so the loops that pause, resume, change the speed or send the clock pass over it.
bool HasSession(int nState)
{
    return nState == PLAYTYPE_FILE || nState == PLAYTYPE_RECORD;
}

} // namespace

// lTime starts at 0 and is returned as the timeline left it. OnSyncPlay reads 0 as no usable time.
N_TIME_T PlayBackForm::TimelinePlayPos()
{
    N_TIME_T lTime = 0;
    oSearchResult->GetPlayTime(lTime);
    return lTime;
}

void PlayBackForm::RefreshPlayCtrl()
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    VideoPlay* pPane = Pane(nPane);
    CPlayStatusBean oStatus = pPane->GetStatusBean()->GetPlayStatus();
    // In sync mode the bar shows the page's common state and speed instead of the selected pane's
    // own. Only the local copy of the status is changed.
    if (m_nPlaybackType == kTypeNormal && m_bSync) {
        oStatus.nPlayType = PLAYTYPE_RECORD;
        oStatus.bPlaying = m_bSyncPaused ? 0 : 1;
        oStatus.bPause = m_bSyncPaused ? 1 : 0;
        oStatus.nSpeed = m_nSyncSpeed;
    }
    VideoPlaybackMgr* m = pPane->GetPlaybackMgr();
    // A lock begin of -1 counts as no lock being marked.
    const bool bLocking = m->GetLockBegin() != -1;
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapRecords;
    oRightPanel->m_pFileView->GetRecords(&mapRecords);
    // Stays true until a non-empty list is found for a channel whose record can be read. The inner
    // break leaves only the loop over the sources, so the outer condition tests the flag as well.
    bool bNoRecord = true;
    for (auto it = mapRecords.constBegin(); it != mapRecords.constEnd() && bNoRecord; ++it) {
        CChannelBean oChn;
        if (CServiceManager::GetInstance()->GetChnInfo(it.key(), oChn) != 0)
            continue;
        for (const RECORD_LIST& lst : it.value()) {
            if (!lst.empty()) {
                bNoRecord = false;
                break;
            }
        }
    }
    oPlayCtrl->RefreshCtrlState(m_bSync, static_cast<RECORD_SRC_E>(m->GetPlaySrc()), bNoRecord, oStatus, bLocking);
}

void PlayBackForm::OnPlayRecord(N_TIME_T lPlayTime, RECORD_SRC_E enSrc)
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    // Smart playback uses pane 0 whichever pane is selected, and drops a time outside the page
    // date's day.
    if (m_nPlaybackType == kTypeSmart) {
        N_TIME_T lFirst = 0;
        N_TIME_T lLast = 0;
        RecordSearch::DayRange(m_oPageDate, lFirst, lLast);
        if (lPlayTime < lFirst || lPlayTime > lLast)
            return;
        VideoPlay* p0 = Pane(0);
        VideoPlaybackMgr* m = p0->GetPlaybackMgr();
        m->SetSync(false);
        tagRecordSrc enPlaying = RECSRC_NONE;
        CServiceManager::GetInstance()->AvGetPlaySrc(p0->GetHwnd(), enPlaying);
        // The two source enums are different types, hence the comparison as int. If pane 0 already
        // plays this source, a plain seek is enough. Otherwise a new smart search runs when the
        // day has recordings from the source, and sig_norecord is sent when it has none. The
        // requested time is used only by the seek.
        if (static_cast<int>(enPlaying) == static_cast<int>(enSrc)) {
            m->PlayRecord(lPlayTime, enSrc, 0, true, false, false);
        } else if (m->HasDateRecord(m_oPageDate, enSrc)) {
            SmartSearch(true, enSrc);
        } else {
            emit m->sig_norecord();
        }
        return;
    }
    // Outside smart mode the selected pane leaves the common clock first and then plays at the
    // speed its own status holds.
    VideoPlaybackMgr* m = PaneMgr(nPane);
    m->SetSync(false);
    m->PlayRecord(lPlayTime, enSrc, Pane(nPane)->GetStatusBean()->GetPlayStatus().nSpeed, false, false, false);
}

// Starts every pane of the current layout that has a channel, all at the same time, source and
// common speed. It does nothing outside sync mode.
void PlayBackForm::OnPlaySyncRecord(N_TIME_T lPlayTime, RECORD_SRC_E enPlaySrc)
{
    if (!m_bSync)
        return;
    // Cleared before RefreshPlayCtrl runs at the end, which derives the playing and paused flags
    // from it.
    m_bSyncPaused = false;
    // The clock point is read once before the loop, so all panes get the same reference however
    // long each start takes.
    const CSyncPoint oRef = oSearchResult->GetSyncPoint();
    const int nCount = WndCountOfLayout();
    for (int i = 0; i < nCount; ++i) {
        VideoPlaybackMgr* m = PaneMgr(i);
        if (!m || m->GetChannel() <= 0)
            continue;
        m->SetSync(true);
        // The worker has the new clock before the play, and the pane joins it.
        m->SetSyncClock(oRef);
        m->PlayRecord(lPlayTime, enPlaySrc, m_nSyncSpeed, false, false, false);
    }
    RefreshPlayCtrl();
    oRightPanel->m_pFileView->SetPlayTime(lPlayTime);
}

// Brings the layout's panes to the timeline's clock. The panes get the clock point and the
// threshold, while lStdTime goes only to the recordings list.
void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E enPlaySrc, N_TIME_T lStdTime, N_TIME_T lThreshold)
{
    if (!m_bSync)
        return;
    const CSyncPoint oRef = oSearchResult->GetSyncPoint();
    const int nCount = WndCountOfLayout();
    for (int i = 0; i < nCount; ++i) {
        VideoPlaybackMgr* m = PaneMgr(i);
        if (!m || m->GetChannel() <= 0)
            continue;
        m->SetSync(true);
        m->SyncPlayTime(enPlaySrc, oRef, lThreshold);
    }
    oRightPanel->m_pFileView->SetPlayTime(lStdTime);
}

// Brings a single pane onto the running clock, for example one that gets its channel while the
// others already play. It needs sync mode, a channel, a clock that is set and a pane inside the
// current layout. One frame interval is the threshold.
void PlayBackForm::JoinSyncClock(int nPane)
{
    VideoPlaybackMgr* m = PaneMgr(nPane);
    const CSyncPoint oRef = oSearchResult->GetSyncPoint();
    if (!m_bSync || !m || m->GetChannel() <= 0 || !oRef.IsSet() || nPane >= WndCountOfLayout())
        return;
    m->SetSync(true);
    m->SyncPlayTime(oSearchResult->m_enSyncSrc, oRef, N_TIME_T(SyncClock::kFrameIntervalMs));
}

// Goes through all kPlaybackPanes panes, not just those of the layout, so a pane outside the
// current layout that still has a session gets the clock too.
void PlayBackForm::SendSyncClock()
{
    const CSyncPoint oRef = oSearchResult->GetSyncPoint();
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        if (HasSession(PaneState(i)))
            PaneMgr(i)->SetSyncClock(oRef);
    }
}

void PlayBackForm::OnGetPlayTime()
{
    const int nPane = SelPane();
    if (m_nPlaybackType == kTypeEvent || !PaneMgr(nPane))
        return;
    PaneMgr(nPane)->GetPlayTime();
}

// The marker and the list show one pane's position, so a time from any other pane is dropped.
void PlayBackForm::OnSetPlayPos(N_TIME_T lTime, int nId)
{
    if (nId != SelPane())
        return;
    oSearchResult->SetPlayPos(lTime);
    oRightPanel->m_pFileView->SetPlayTime(lTime);
}

// Switching on picks one master time and source and restarts playback from there on the timeline.
// Switching off lets each pane go on alone.
void PlayBackForm::OnSyncPlay(bool bSync)
{
    N_TIME_T lMaster = 0;
    RECORD_SRC_E enMasterSrc = RECORD_SRC_DEVICE;
    if (bSync) {
        // The master time: where the selected pane plays, else the timeline's
        // marker. Every pane starts there together, on one clock.
        const int nSel = SelPane();
        // The checks run in this order so that the service is asked for a time only when the pane
        // is valid and has a session. A failed query or a time of 0 falls back to the marker.
        const bool bSelPlays = ValidPane(nSel, 3) && HasSession(PaneState(nSel))
            && CServiceManager::GetInstance()->AvGetPlayTime(Pane(nSel)->GetHwnd(), lMaster) == 0 && lMaster > 0;
        if (bSelPlays) {
            const uint nSrc = PaneMgr(nSel)->GetPlaySrc();
            // Only these three sources are taken over; with any other value the master source
            // stays RECORD_SRC_DEVICE.
            if (nSrc == RECORD_SRC_CENTER || nSrc == RECORD_SRC_DEVICE || nSrc == RECORD_SRC_BACKUP)
                enMasterSrc = static_cast<RECORD_SRC_E>(nSrc);
        } else {
            // Reset because the query above may have left a value behind, and the loop runs only
            // while it is 0. The marker is read only if some pane has a session; with none,
            // lMaster stays 0 and nothing is started below.
            lMaster = 0;
            for (int i = 0; i < VideoManager::kPlaybackPanes && lMaster == 0; ++i) {
                if (HasSession(PaneState(i)))
                    lMaster = TimelinePlayPos();
            }
        }
        // Paused until a play really starts: OnPlaySyncRecord clears the flag. With no master time
        // the bar keeps showing the paused state.
        m_bSyncPaused = true;
        oSearchResult->m_enSyncSrc = enMasterSrc;
        oSearchResult->SetPlaySrc(enMasterSrc);
    } else {
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            // The panes play on their own again.
            PaneMgr(i)->SetSync(false);
            // Panes with a session are resumed even if the common state was paused.
            if (HasSession(PaneState(i)))
                PaneMgr(i)->PausePlay(false);
        }
        oSearchResult->SetSyncPaused(true);
    }
    // Must be set before the timeline is told to play, because OnPlaySyncRecord and OnSyncPlayTime
    // return at once while it is false.
    m_bSync = bSync;
    oSearchResult->SetSync(bSync);
    if (bSync && lMaster > 0)
        oSearchResult->OnPlayRecord(lMaster, enMasterSrc);
    RefreshPlayCtrl();
}

// In sync mode the common flag decides, whatever the selected pane's status says. Without a pane
// the answer is false.
bool PlayBackForm::IsSyncOrPanePaused()
{
    if (m_bSync)
        return m_bSyncPaused;
    VideoPlay* pPane = Pane(SelPane());
    return pPane && pPane->GetStatusBean()->GetPlayStatus().bPause != 0;
}

// bPlay is true to play and false to pause, the reverse of PausePlay's argument, hence the
// negations.
void PlayBackForm::OnPausePlay(bool bPlay)
{
    if (m_bSync) {
        m_bSyncPaused = !bPlay;
        oSearchResult->SetSyncPaused(m_bSyncPaused);
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            if (HasSession(PaneState(i)))
                PaneMgr(i)->PausePlay(!bPlay);
        }
        // Each pane paused or resumed at its own instant: line them up.
        SendSyncClock();
    } else if (VideoPlaybackMgr* m = PaneMgr(SelPane())) {
        const int nState = PaneState(SelPane());
        if (HasSession(nState)) {
            m->PausePlay(!bPlay);
        } else if (bPlay && nState != PLAYTYPE_LIVE && nState != PLAYTYPE_RECORD_SPEED) {
            N_TIME_T lMarker = 0;
            oSearchResult->GetPlayTime(lMarker);
            QDate oDate = RecordSearch::DateOf(lMarker);
            int nSrc = static_cast<int>(m->GetPlaySrc());
            // When the manager's source is none of the three playable ones, FindRecordSrc is asked
            // with the day of the marker. A value of 0 or less starts nothing.
            if (nSrc != RECORD_SRC_CENTER && nSrc != RECORD_SRC_DEVICE && nSrc != RECORD_SRC_BACKUP)
                m->FindRecordSrc(oDate, nSrc);
            if (nSrc > 0)
                OnPlayRecord(lMarker, static_cast<RECORD_SRC_E>(nSrc));
        }
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnPlayWndRecord(int nPaneId)
{
    // The selection comes first because OnPausePlay works on the selected pane. In sync mode it
    // resumes all panes with a session instead.
    oVideoPlay->SetSelPane(nPaneId);
    OnPausePlay(true);
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E enSpeed)
{
    // Kept outside sync mode too, so a later synchronised start, which passes m_nSyncSpeed, uses
    // the speed chosen last.
    m_nSyncSpeed = enSpeed;
    oSearchResult->SetPlaySpeed(enSpeed);
    if (m_bSync) {
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            if (HasSession(PaneState(i)))
                PaneMgr(i)->SetPlaySpeed(enSpeed);
        }
        // The timeline already has the new speed, so the point read here is taken after the change
        // and not before it.
        SendSyncClock();
    } else if (HasSession(PaneState(SelPane()))) {
        PaneMgr(SelPane())->SetPlaySpeed(enSpeed);
    }
}

// In sync mode every pane is stopped, with or without a session, and the timeline's clock is
// paused and set to 0. m_bSync itself stays on, so the page is still in sync mode after a stop.
void PlayBackForm::OnStop()
{
    if (m_bSync) {
        m_bSyncPaused = true;
        oSearchResult->SetSyncPaused(true);
        oSearchResult->SetSyncTime(0);
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            if (VideoPlay* pPane = Pane(i))
                pPane->StopPlay();
        }
    } else if (VideoPlay* pPane = Pane(SelPane())) {
        pPane->StopPlay();
    }
    RefreshPlayCtrl();
}

void PlayBackForm::OnStepBack()
{
    // Stepping is for PLAYTYPE_RECORD alone; HasSession would also let file playback through.
    if (PaneState(SelPane()) != PLAYTYPE_RECORD)
        return;
    Pane(SelPane())->StepBack();
    RefreshPlayCtrl();
}

void PlayBackForm::OnStepForward()
{
    if (PaneState(SelPane()) != PLAYTYPE_RECORD)
        return;
    Pane(SelPane())->StepForward();
    RefreshPlayCtrl();
}

void PlayBackForm::OnBack30s()
{
    SeekBy(-30);
}

void PlayBackForm::OnForward30s()
{
    SeekBy(30);
}

// Moves by a signed number of seconds: with the marker at 1000, a step back asks for 970. Event,
// local and VCA playback hand the offset itself to the pane, while normal and smart playback turn
// it into an absolute time.
void PlayBackForm::SeekBy(int nSeconds)
{
    const int nPane = SelPane();
    VideoPlay* pPane = Pane(nPane);
    if (!pPane)
        return;
    const N_TIME_T lPos = TimelinePlayPos();
    switch (m_nPlaybackType) {
    case kTypeEvent:
    case kTypeLocalRecord:
    case kTypeVca: {
        // SeekBySlider takes a pointer, so it gets a local copy; the value is not read again
        // afterwards.
        int nMove = nSeconds;
        pPane->SeekBySlider(&nMove);
        break;
    }
    case kTypeNormal:
    case kTypeSmart:
        if (m_bSync) {
            // In sync mode the jump goes through the timeline, so the common position moves and
            // not just one pane's.
            oSearchResult->OnPlayRecord(lPos + nSeconds, oSearchResult->GetPlaySrc());
        } else if (PaneState(nPane) == PLAYTYPE_RECORD) {
            VideoPlaybackMgr* m = pPane->GetPlaybackMgr();
            // A new play at the shifted time does the seek, keeping the pane's source and speed.
            m->PlayRecord(lPos + nSeconds, static_cast<RECORD_SRC_E>(m->GetPlaySrc()),
                          pPane->GetStatusBean()->GetPlayStatus().nSpeed, false, false, false);
            RefreshPlayCtrl();
        }
        break;
    default:
        PB_LOG(3, QStringLiteral("Invalid playback type [%1]").arg(m_nPlaybackType));
        break;
    }
}

void PlayBackForm::slotPlayRecordByTime(CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    // Normal playback goes through the timeline, which gets only the start time and the source.
    // The other types hand the whole record to pane 0.
    if (m_nPlaybackType == kTypeNormal) {
        oSearchResult->OnPlayRecord(pRecord->nStartTime, static_cast<RECORD_SRC_E>(pRecord->nRecordSrc));
        return;
    }
    if (VideoPlaybackMgr* m = PaneMgr(0))
        m->PlayRecordByTime(pRecord, 0);
    // BuildRest has to come before m_arrZoom is used, since the entries can still be null until
    // then.
    BuildRest();
    m_arrZoom[0]->SetPlayRecord(pRecord);
}

void PlayBackForm::slotPlayRecordByFile(CRecordBean* pRecFile)
{
    if (!pRecFile)
        return;
    // The same split as in slotPlayRecordByTime, but the zoom preview is not given the record.
    if (m_nPlaybackType == kTypeNormal) {
        oSearchResult->OnPlayRecord(pRecFile->nStartTime, static_cast<RECORD_SRC_E>(pRecFile->nRecordSrc));
        return;
    }
    if (VideoPlaybackMgr* m = PaneMgr(0))
        m->PlayRecordByFile(pRecFile);
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E enSrc, int nPanelId)
{
    // The timeline, the right panel and the bar describe the selected pane, so the end of another
    // pane's start changes nothing.
    if (nPanelId != SelPane())
        return;
    oSearchResult->SetPlaySrc(enSrc);
    oRightPanel->SetPlaySrc(enSrc);
    RefreshPlayCtrl();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    oSearchResult->SetPlaySrc(RECORD_SRC_NONE);
    oRightPanel->SetPlaySrc(RECORD_SRC_NONE);
}

void PlayBackForm::OnSelPaneRefresh()
{
    VideoPlaybackMgr* m = PaneMgr(SelPane());
    if (!m)
        return;
    // Starting a running timer restarts it, so quick changes of pane put off the timeout until
    // kZoomDelayMs after the last one.
    m_pZoomTimer->start(kZoomDelayMs);
    // In sync mode the page date stays put. Otherwise it follows the selected pane: the date being
    // played first, then the pane's own date, and the old page date if neither is valid.
    if (!m_bSync) {
        const QDate oDate = m->GetPlayDate().isValid() ? m->GetPlayDate() : m->GetDate();
        if (oDate.isValid())
            m_oPageDate = oDate;
    }
    if (m_nPlaybackType == kTypeNormal && m_oPageDate.isValid())
        ShowDayResult(m_oPageDate);
    RefreshPlayCtrl();
}

// ---- zoom previews ---------------------------------------------------------------------------------

int PlayBackForm::PreviewOfSrc(RECORD_SRC_E enSrc)
{
    // The previews are indexed like the timeline's rows.
    return PlayBackTimelineDelegate::RowOfSrc(enSrc);
}

// The inverse of PreviewOfSrc: index 1 gives RECORD_SRC_DEVICE. The array must keep the order of
// the timeline's rows, or a preview would play the wrong source. An index out of range gives
// RECORD_SRC_NONE.
RECORD_SRC_E PlayBackForm::SrcOfPreview(int nIndex)
{
    static const RECORD_SRC_E arrSrc[kZoomPreviews] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP};
    return nIndex >= 0 && nIndex < kZoomPreviews ? arrSrc[nIndex] : RECORD_SRC_NONE;
}

// Builds the previews if needed, so the caller gets null only for an index out of range, such as
// -1.
ZoomPreviewWidget* PlayBackForm::ZoomPreview(int nIndex) const
{
    BuildRest();
    return nIndex >= 0 && nIndex < kZoomPreviews ? m_arrZoom[nIndex] : nullptr;
}

void PlayBackForm::PreviewsFollow(VideoPlay* pPane)
{
    BuildRest();
    if (!pPane)
        return;
    // All previews follow the same pane, each with a different source.
    for (int i = 0; i < kZoomPreviews; ++i)
        m_arrZoom[i]->PreviewAt(pPane, SrcOfPreview(i));
}

void PlayBackForm::OnBarZoomPreview(QPoint oPos)
{
    BuildRest();
    for (ZoomPreviewWidget* pZoom : m_arrZoom) {
        pZoom->SetStyleSheet(QStringLiteral("border:2px solid #FFD493"));
        // Centred on the position and ending 20 pixels above it: for (500, 400) the box runs from
        // 360 to 640 across and from 220 to 380 down.
        pZoom->SetPreviewGeometry(oPos.x() - 140, oPos.y() - 180, 280, 160);
    }
}

void PlayBackForm::OnPlayRecordZoomPreview(N_TIME_T lTime, RECORD_SRC_E enSrc)
{
    ZoomPreviewWidget* pZoom = ZoomPreview(PreviewOfSrc(enSrc));
    if (!pZoom)
        return;
    // Undoes the flag set by OnBarZoomPreviewHide before the preview is asked to play.
    pZoom->SetNoShow(false);
    pZoom->PlayAt(lTime, enSrc);
}

void PlayBackForm::OnBarZoomPreviewHide()
{
    for (ZoomPreviewWidget* pZoom : m_arrZoom) {
        // This slot does not call BuildRest, so hiding before the previews exist must skip null
        // entries.
        if (!pZoom)
            continue;
        pZoom->SetNoShow(true);
        pZoom->hide();
    }
}

void PlayBackForm::OnPlayBackPreview(N_TIME_T lTime, QPoint oPos)
{
    BuildRest();
    ZoomPreviewWidget* pZoom = m_arrZoom[0];
    // The same box as on the bar, but 170 up with a height of 160, so it ends 10 pixels above the
    // position.
    pZoom->SetPreviewGeometry(oPos.x() - 140, oPos.y() - 170, 280, 160);
    pZoom->SetStyleSheet(QStringLiteral("border:1px solid #575757"));
    pZoom->SetNoShow(false);
    pZoom->PlayFileAt(lTime);
}

void PlayBackForm::OnZoomTimeOut()
{
    VideoPlaybackMgr* m = PaneMgr(SelPane());
    // On a day without recordings the previews keep the pane they had.
    if (m && !m->IsDayWithoutRecord())
        PreviewsFollow(Pane(SelPane()));
}

// ---- full screen ----------------------------------------------------------------------------------

void PlayBackForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        m_bFullScreen = true;
        // The panels are marked hidden before UpdatePanels applies the state; OnMouseMoveInPane
        // brings them back.
        m_bPanelsShown = false;
        UpdatePanels();
        FormFullScreen::Enter(this);
        // Entering is finished 100 ms later in OnFullScreenTimeout, which sends the signal.
        // Leaving sends it at once.
        QTimer::singleShot(100, this, &PlayBackForm::OnFullScreenTimeout);
    } else {
        m_bFullScreen = false;
        UpdatePanels();
        FormFullScreen::Leave(this);
        emit sig_full_screen(GetPageType(), false);
        m_pPanelTimer->stop();
    }
    oPlayCtrl->SetFullScreenState(m_bFullScreen);
    oVideoPlay->SetFullScreen(m_bFullScreen);
}

void PlayBackForm::OnFullScreenTimeout()
{
    // Full screen may have been left again within the 100 ms; announcing it now would contradict
    // the signal already sent.
    if (!m_bFullScreen)
        return;
    emit sig_full_screen(GetPageType(), true);
    FormFullScreen::ShowOverScreen(this);
}

void PlayBackForm::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only ever leaves full screen, as OnFullScreen would otherwise toggle into it. The
    // base class gets the key either way.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
    PageForm::keyReleaseEvent(event);
}

void PlayBackForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    PageForm::showEvent(event);
}

void PlayBackForm::OnMouseMoveInPane()
{
    if (!m_bFullScreen)
        return;
    // While the bar is visible, a movement only restarts the count towards hiding. Otherwise the
    // panels are shown and the timer is started.
    if (oPlayCtrl->isVisible()) {
        m_nHideCount = 0;
        return;
    }
    m_bPanelsShown = true;
    UpdatePanels();
    m_nHideCount = 0;
    m_pPanelTimer->start();
}

void PlayBackForm::OnShowPanelTimeout()
{
    if (m_nPlaybackType == kTypeSmart)
        return;
    // The count goes from 0 to 15 over fifteen timeouts, so the panels can go at the sixteenth
    // without a mouse movement.
    if (m_nHideCount <= 14) {
        ++m_nHideCount;
        return;
    }
    // A mouse resting on the bar or the timeline sends no movement from a pane, so its position is
    // checked here and the count begins anew.
    if (PlaybackPlayctrl::IsMouseIn(oPlayCtrl) || PlaybackPlayctrl::IsMouseIn(oSearchResult)) {
        m_nHideCount = 0;
        return;
    }
    m_bPanelsShown = false;
    UpdatePanels();
    m_nHideCount = 0;
    m_pPanelTimer->stop();
}

// ---- smart search -----------------------------------------------------------------------------------

void PlayBackForm::OnDrawSmartArea(bool bDraw)
{
    if (VideoPlay* p0 = Pane(0))
        p0->SetSmartAreaStatus(bDraw);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool bFull)
{
    if (!m_pSmartSearch->IsDrawing())
        return;
    // The cells are changed first, because SendAreaGrid passes on the grid as it then stands.
    m_pSmartSearch->SetAllCells(bFull);
    m_pSmartSearch->SendAreaGrid();
}

void PlayBackForm::OnSmartRecordSearch(bool bSmartOnly)
{
    SmartSearch(bSmartOnly, oSearchResult->GetPlaySrc());
}

// With bSmartOnly the search uses pane 0's channel and the given source. Without it, the channel
// is the one current in the tree, and nSrc is ignored in favour of the fixed value 3.
void PlayBackForm::SmartSearch(bool bSmartOnly, int nSrc)
{
    VideoPlaybackMgr* m = PaneMgr(0);
    if (!m)
        return;
    const int nSensitivity = oPlayCtrl->GetSensitivity();
    const CHN_ID lChnId = bSmartOnly ? m->GetChannel() : GetTreeCurChannel();
    const uint nSources = bSmartOnly ? static_cast<uint>(nSrc) : 3u;
    // The grid is flattened row by row: cell (r, c) lies at r * COLS + c, so (1, 0) comes right
    // after the first row. The buffer is gone when this method returns, so the manager may use the
    // pointer only during the call.
    std::vector<N_BOOL> vecCells(CSmartSearch::ROWS * CSmartSearch::COLS);
    for (int r = 0; r < CSmartSearch::ROWS; ++r)
        for (int c = 0; c < CSmartSearch::COLS; ++c)
            vecCells[r * CSmartSearch::COLS + c] = m_pSmartSearch->IsCellOn(r, c) ? 1 : 0;
    m->SmartSearch(lChnId, nSources, m_oPageDate, vecCells.data(), nSensitivity, bSmartOnly);
}
