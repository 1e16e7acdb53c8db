// The playback page: tags, locks, clips and the download request.

#include "playback/page/playback_form.h"

#include "playback/page/playback_videomanager.h"

#include "playback/playback_customtag.h"
#include "playback/playback_fileview.h"
#include "playback/playback_lockdetail.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_log.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"
#include "video/timeline/playbacktimelineform.h"
#include "playback/record_download.h"
#include "svc/commonutil.h"
#include "video/record_search.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"

#include <QPushButton>

using namespace PlaybackRules;

// Turns requests made on the playing panes into tag, lock, clip and download work. Most handlers
// take the selected pane, check it with ValidPane, and hand the work to that pane's playback
// manager. The OnFinish handlers then bring the right panel's lists, and for locks the timeline
// too, in line with the result. Times come from the timeline or from the pane itself, depending on
// the operation and on whether synchronised playback is on. Downloads are first gathered into a
// request, filtered by channel rights, and then emitted as a signal.
#define PB_LOG(level, text) PlaybackLog("playback_form", (level), __LINE__, (text))

namespace {

// Shared by the clip and download checks, so both refusals show the same translated text.
QString NoRightText()
{
    return QCoreApplication::translate("PlayBackForm", "You do not have permission for this operation.");
}

} // namespace

// ---- tags -----------------------------------------------------------------------------------

bool PlayBackForm::CanTag()
{
    // The timeline's source decides here, not the pane's: any source but the centre is refused
    // with only a log entry and no notice to the operator.
    if (oSearchResult->GetPlaySrc() != RECORD_SRC_CENTER) {
        PB_LOG(2, QStringLiteral("Dev tag record not support"));
        return false;
    }
    return ValidPane(SelPane(), 4);
}

void PlayBackForm::OnQuickTag()
{
    if (!CanTag())
        return;
    AddTag(QStringLiteral("TAG"), TimelinePlayPos());
}

// Playback is held while the dialog is open and resumed afterwards only if it was running before,
// so a pause the operator made stays in place.
void PlayBackForm::OnDetailTag()
{
    if (!CanTag())
        return;
    const bool bWasPaused = IsSyncOrPanePaused();
    if (!bWasPaused)
        OnPausePlay(false);
    // Read once, after the pause and before the dialog, so the tag keeps the moment shown when it
    // was asked for, however long the typing takes.
    const N_TIME_T lTime = TimelinePlayPos();
    PlaybackCustomTag oDialog(this);
    oDialog.SetTagInfo(QString(), lTime);
    if (oDialog.exec() == 1) {
        QString strName;
        oDialog.GetTagName(strName);
        AddTag(strName, lTime);
    }
    if (!bWasPaused)
        OnPausePlay(true);
}

// Adds one tag at the same time to each recording pane in sync, or to the selected pane alone
// otherwise. With panes 0 and 2 playing recordings in sync, two tags are sent, each with its own
// pane's channel. A time of zero or less adds nothing.
void PlayBackForm::AddTag(const QString& strName, N_TIME_T lTime)
{
    if (lTime <= 0)
        return;
    auto addOne = [&](int nPane, int nSrc) {
        VideoPlay* pPane = Pane(nPane);
        CPlaybackTagInfo oTag;
        oTag.lChnId = pPane->GetStatusBean()->GetPlayStatus().lChnId;
        // The play status may carry no channel, so the manager's channel stands in for it.
        if (oTag.lChnId <= 0)
            oTag.lChnId = pPane->GetPlaybackMgr()->GetChannel();
        oTag.lTagTime = lTime;
        oTag.strTagName = strName.toStdString();
        pPane->GetPlaybackMgr()->AddTag(oTag, static_cast<uint>(nSrc));
    };
    if (m_bSync) {
        for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
            // Panes in another state are passed over, which also keeps addOne away from panes that
            // play no recording.
            if (PaneState(i) == PLAYTYPE_RECORD)
                addOne(i, oSearchResult->GetPlaySrc());
        }
    } else {
        // Outside sync the source is the pane's own; in sync it is the timeline's, the same for
        // all tagged panes.
        addOne(SelPane(), static_cast<int>(PaneMgr(SelPane())->GetPlaySrc()));
    }
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& oTagInfo, int nPaneId)
{
    // The selection may have moved while the tag was being stored; a result for another pane must
    // not change the lists now shown.
    if (nPaneId != SelPane())
        return;
    // Stored before the tag list is switched to, so the new tag is already known as the one to
    // select when the list opens.
    oRightPanel->m_pTagView->SetPendingSelection(oTagInfo);
    oRightPanel->SetTagBtnChecked(true);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& oTag, bool bDel)
{
    if (VideoPlaybackMgr* m = PaneMgr(SelPane()))
        m->ModifyDelTag(oTag, bDel, false);
}

void PlayBackForm::OnPlayTagTime(N_TIME_T lTime, int nAdvance)
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    // The speed last chosen on the control bar.
    const int nSpeed = m_nSyncSpeed;
    // The start depends on direction as well as on the advance, so the speed is reduced to forward
    // or not before it is passed on.
    const N_TIME_T lStart = TagPlayStart(lTime, nAdvance, CCommonUtil::IsPlayForward(nSpeed) != 0);
    // In sync the jump goes through the timeline, so that it isn't made on one pane alone;
    // otherwise the manager leaves sync mode and plays directly.
    if (m_bSync) {
        oSearchResult->OnPlayRecord(lStart, RECORD_SRC_CENTER);
        return;
    }
    VideoPlaybackMgr* m = PaneMgr(nPane);
    m->SetSync(false);
    m->PlayRecord(lStart, RECORD_SRC_CENTER, nSpeed, false, false, false);
}

// ---- locks ----------------------------------------------------------------------------------

bool PlayBackForm::MarkTimeOf(int nPane, N_TIME_T& lTime)
{
    // Where the pane plays: the timeline's marker follows it only once a
    // second, and in sync it shows the master clock.
    lTime = 0;
    VideoPlay* pPane = Pane(nPane);
    // Zero is the call's success code, but a time of zero still counts as no answer. If the pane
    // reports 5000, the result is true with 5000; if the call fails outside sync, it is false with
    // 0.
    if (pPane && CServiceManager::GetInstance()->AvGetPlayTime(pPane->GetHwnd(), lTime) == 0 && lTime > 0)
        return true;
    lTime = m_bSync ? TimelinePlayPos() : 0;
    return m_bSync;
}

void PlayBackForm::OnLockRecord(bool bStart)
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    N_TIME_T lTime = 0;
    const bool bUseTime = MarkTimeOf(nPane, lTime);
    // The time counts only when bUseTime is true.
    PaneMgr(nPane)->MarkLock(bStart, false, bUseTime, lTime);
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T lTime, int nPane)
{
    if (nPane != SelPane())
        return;
    // A new start drops the previous end: after a span of 400 to 600, a start at 1000 leaves 1000
    // and 0.
    oSearchResult->m_nLockBegin = lTime;
    oSearchResult->m_nLockEnd = 0;
}

void PlayBackForm::OnSetRecordLock(N_TIME_T lBegin, N_TIME_T lEnd)
{
    // The span comes from the manager of the pane that ended it.
    auto* m = qobject_cast<VideoPlaybackMgr*>(sender());
    // The sender is known only while a manager's signal is being handled; in a plain call the cast
    // gives null and the selected pane is used.
    const int nPane = m ? m->GetPaneIndex() : SelPane();
    if (!ValidPane(nPane, 3))
        return;
    m = PaneMgr(nPane);
    CPlaybackLockInfo oLock;
    oLock.lChnId = Pane(nPane)->GetStatusBean()->GetPlayStatus().lChnId;
    if (oLock.lChnId <= 0)
        oLock.lChnId = m->GetChannel();
    oLock.nRecordSrc = static_cast<int>(m->GetPlaySrc());
    oLock.nStartTime = lBegin;
    oLock.nEndTime = lEnd;
    PlaybackLockDetail oDialog(this);
    oDialog.SetLockInfo(oLock);
    // A cancelled dialog adds no lock; otherwise the values as edited in the dialog are sent, not
    // the ones it was opened with.
    if (oDialog.exec() != 1)
        return;
    CPlaybackLockInfo oEdited = oDialog.GetLockInfo();
    m->AddLock(oEdited);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int nPaneId)
{
    if (nPaneId != SelPane())
        return;
    oRightPanel->m_pLockView->SelectLock(&oLockInfo);
    oSearchResult->OnShowLock(&oLockInfo);
    oRightPanel->SetLockBtnChecked(true);
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* pLockInfo)
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    if (!pLockInfo) {
        PB_LOG(4, QStringLiteral("pLockInfo is null"));
        return;
    }
    PaneMgr(nPane)->DelLock(*pLockInfo);
}

void PlayBackForm::OnFinishDelLock(int nPaneId, CPlaybackLockInfo& oInfo)
{
    // As with adding, only a result for the selected pane touches the list and the timeline.
    if (nPaneId != SelPane())
        return;
    oRightPanel->m_pLockView->RemoveLock(&oInfo);
    oSearchResult->OnDelLock(oInfo);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* pLockInfo)
{
    if (!pLockInfo) {
        PB_LOG(4, QStringLiteral("pLockInfo is null"));
        return;
    }
    oRightPanel->m_pLockView->SelectLock(pLockInfo);
    oSearchResult->OnShowLock(pLockInfo);
}

// ---- clips and download -----------------------------------------------------------------------

void PlayBackForm::OnRecordCut(bool bCutting, int nId)
{
    // The pane is the one named by the signal, which need not be the selected one.
    if (!ValidPane(nId, 3))
        return;
    VideoPlaybackMgr* m = PaneMgr(nId);
    // A clip is a download: the pane's own channel must allow it.
    if (bCutting && !ChannelMayDownload(m->GetChannel())) {
        ShowNotice(NoRightText(), PopMsg::Kind::Failure);
        return;
    }
    N_TIME_T lTime = 0;
    const bool bUseTime = MarkTimeOf(nId, lTime);
    m->MarkClip(bCutting, false, bUseTime, lTime);
}

void PlayBackForm::OnSetDowStartTime(N_TIME_T lTime, int nPane)
{
    if (nPane == SelPane())
        oSearchResult->m_nDownloadBegin = lTime;
}

void PlayBackForm::OnSetDowEndTime(int nPane)
{
    // -1 marks that no download start is set.
    if (nPane == SelPane())
        oSearchResult->m_nDownloadBegin = -1;
}

void PlayBackForm::OnRecordDownload()
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    // Without marks the span is the whole day the pane's manager is on, not the calendar's day.
    RecordSearch::DayRange(PaneMgr(nPane)->GetDate(), lBegin, lEnd);
    OnDownloadRecrod(nPane, lBegin, lEnd);
}

void PlayBackForm::OnDownloadRecrod(int nPane, N_TIME_T lBegin, N_TIME_T lEnd)
{
    DownloadRequest oRequest;
    if (BuildDownloadRequest(nPane, lBegin, lEnd, oRequest))
        emit download_requested(oRequest);
}

void PlayBackForm::OnRunDownloadDialog(const DownloadRequest& oRequest)
{
    // Only the pane's own channel may be downloaded by time.
    CRecordBean oCurrent = oRequest.oCurrent;
    // The request is const, so the copy is cleared: channel 0 means no channel, and any span left
    // in the record then belongs to none.
    if (!oRequest.bHasCurrent)
        oCurrent.lChnId = 0;
    RecordDownload oDlg(oRequest.mapRecords, oCurrent, oRequest.mapTags, oRequest.mapLocks, oRequest.nPlaybackType,
                        this);
    oDlg.exec();
}

// Fills the request from the right panel's file, tag and lock lists, keeping the channels that
// ChannelMayDownload accepts. A pane without a channel still yields a request, only without a
// current recording; a refused channel ends the whole build.
bool PlayBackForm::BuildDownloadRequest(int nPane, N_TIME_T lBegin, N_TIME_T lEnd, DownloadRequest& oOut)
{
    // Reset first, so a reused object carries nothing over and a false return leaves it at its
    // defaults.
    oOut = DownloadRequest();
    if (!ValidPane(nPane, 3))
        return false;
    VideoPlaybackMgr* m = PaneMgr(nPane);
    const CHN_ID lChnId = m->GetChannel();
    // The pane's current recording needs the right of its own channel.
    if (lChnId > 0 && !ChannelMayDownload(lChnId)) {
        ShowNotice(NoRightText(), PopMsg::Kind::Failure);
        return false;
    }
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapRecords;
    oRightPanel->m_pFileView->GetRecords(&mapRecords);
    CollectDownloadRecords(mapRecords, ChannelMayDownload, oOut.mapRecords);
    if (lChnId > 0) {
        oOut.oCurrent.lChnId = lChnId;
        oOut.oCurrent.nStartTime = lBegin;
        oOut.oCurrent.nEndTime = lEnd;
        oOut.oCurrent.nRecordSrc = static_cast<int>(m->GetPlaySrc());
        oOut.oCurrent.nRecordType = m->GetRecordType();
        oOut.bHasCurrent = true;
    }
    const std::map<CHN_ID, RECORDTAG_LIST> mapTags = oRightPanel->m_pTagView->GetTagMap();
    CollectDownloadTags(mapTags, ChannelMayDownload, oOut.mapTags);
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks;
    oRightPanel->m_pLockView->GetLocks(&mapLocks);
    CollectDownloadLocks(mapLocks, ChannelMayDownload, oOut.mapLocks);
    oOut.nPlaybackType = m_nPlaybackType;
    // Over recordings, the list the operator has open offers its tags or locks.
    if (m_nPlaybackType == kTypeNormal) {
        if (oRightPanel->ui->btnRecTag->isChecked())
            oOut.nPlaybackType = kDownloadTags;
        else if (oRightPanel->ui->btnRecLock->isChecked())
            oOut.nPlaybackType = kDownloadLocks;
    }
    return true;
}
