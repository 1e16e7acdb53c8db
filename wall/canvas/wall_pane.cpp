/*
 * Runs one sub-window of a wall window: it takes dropped cameras, local inputs and sequences, asks
 * the service to play or stop them, and keeps what is bound and playing in m_oSubWndInfo. Ordinary
 * play goes from PlayStream, which stops the old content first, to PlayChannel, which builds the
 * request for a worker; OnTaskResult later brings the worker's record back. Alarm video is started
 * directly in StartLinkLive. OnStop picks the service call from the play type in the record, and
 * hands over to the screen while a sequence runs. SetSubWndInfo replaces the record from outside.
 */
#include "wall_pane.h"
#include "wall_readscope.h"

#include "wall_dropplay_thread.h"
#include "wall_panestatus.h"
#include "wall/wall_log.h"
#include "wall_scene.h"
#include "wall_screen.h"
#include "alarm_ghwall_ini.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include "trees/treeviewex.h"
#include "video/video_play.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace {

// Set by PlayChannel itself when the live right is missing, before any play request is made.
const int kErrNoLivePrivilege = 2026;

// What a drag carries for a pane: 0 nothing usable.
int DragKind(const QMimeData* pMime)
{
    if (!pMime)
        return 0;
    bool bOk = false;
    // The drag's content travels as dynamic properties of the mime object. Without a numeric type
    // property toInt reports failure, and the drag is refused.
    const int nType = pMime->property("type").toInt(&bOk);
    if (!bOk)
        return 0;
    if (nType == TreeViewEx::DRAG_TYPE_NODE) {
        const int nNode = pMime->property("lNodeType").toInt();
        if (nNode == TREE_NODE_CAMERA || nNode == TREE_NODE_LOCAL_INPUT || nNode == TREE_NODE_SEQUENCE)
            return TreeViewEx::DRAG_TYPE_NODE;
        return 0;
    }
    // Convertibility is tested here so that dropEvent can take the list out without a check of its
    // own.
    if (nType == TreeViewEx::DRAG_TYPE_CHECKED && pMime->property("idList").canConvert<QList<qint64>>())
        return TreeViewEx::DRAG_TYPE_CHECKED;
    return 0;
}

} // namespace

WallPane::WallPane(qint64 lWallId, int nWndId, int nSceneMode, WallScreen* pScreen)
    : WaitTaskWidget(pScreen, false, true)
{
    // The destructor makes the matching call with false.
    KeepTexts(true);
    setObjectName(QStringLiteral("WallPane"));
    setMouseTracking(true);
    setAcceptDrops(true);
    m_pScreen = pScreen;
    m_lWallId = lWallId;
    m_nWndId = nWndId;
    m_nSceneMode = nSceneMode;

    // A pane without a screen keeps the default wall type; the play methods test the pointer again
    // for the same reason.
    if (m_pScreen)
        m_nWallType = static_cast<int>(m_pScreen->GetWallType());
    setMinimumSize(24, 24);

    CVideoWallInfo oWall;
    CRXCCapability oCap;
    WallReadScope::WallCap(oWall, oCap);
    m_bPreviewCap = oCap.bPreview != 0;

    RefreshStyle(false);
}

WallPane::~WallPane()
{
    delete m_pVideoPlay;
    m_pVideoPlay = nullptr;
    KeepTexts(false);
}

int WallPane::GetSubWndIndex() const
{
    return m_oSubWndInfo.nSubWndId;
}

QMap<RECORD_SRC_E, RECORD_LIST>* WallPane::GetRecordList(RECORD_SRC_E& enSrc)
{
    // The caller gets a pointer to the pane's own map, not a copy: it must not delete it or use it
    // after the pane is gone.
    enSrc = static_cast<RECORD_SRC_E>(m_nRecordSrc);
    return &m_mapRecord;
}

void WallPane::SetSubWndInfo(CVideoWallSceneSubWndInfo* pInfo)
{
    if (!pInfo)
        return;
    // An equal record leaves the preview and the rights alone, so repeated updates with the same
    // content do not interrupt anything.
    if (*pInfo == m_oSubWndInfo) {
        if (IsInPatrol()) {
            SetErrCode(0);
            // Repainted only when the lines change.
            const int nLayout = static_cast<int>(m_pScreen->GetLayout());
            if (!m_bDrawLines || m_nLinesLayout != nLayout) {
                m_nLinesLayout = nLayout;
                m_bDrawLines = true;
                update();
            }
        }
    } else {
        // Another playback (or none) is not paused by this pane.
        m_bPlaybackPaused = m_bPlaybackPaused && pInfo->nPlayType == WALL_PLAY_PLAYBACK
                            && pInfo->nSessionId == m_oSubWndInfo.nSessionId;
        // Must follow the pause test above, which compares the new session with the old one:
        // paused on session 7, a playback record with session 7 stays paused, one with session 8
        // does not.
        m_oSubWndInfo = *pInfo;
        SetErrCode(0);
        // The local preview belongs to the previous content, so it is closed as soon as the record
        // differs.
        if (m_pVideoPlay)
            m_pVideoPlay->Close();
        ReadChnRights(m_oSubWndInfo.lChnId);
    }
    RefreshStyle(false);
}

void WallPane::ClearRecord()
{
    m_bPlaybackPaused = false;
    m_oSubWndInfo = CVideoWallSceneSubWndInfo();
    // Marks the pane as holding no sub-window; GetSubWndIndex returns -1 from here until another
    // record is set.
    m_oSubWndInfo.nSubWndId = -1;
    m_nErrCode = 0;
    if (m_pVideoPlay)
        m_pVideoPlay->Close();
    // Channel 0 counts as unbound, which sets the rights to 0.
    ReadChnRights(0);
}

void WallPane::PlayStream(CHN_ID lChnId, int nStream, int nChnType)
{
    // The old content must be stopped before new content starts. If the stop is refused, nothing
    // is played, and the local-input mark is dropped so that it cannot affect a later request.
    if (OnStop() != 0) {
        m_bLocalInput = false;
        return;
    }
    if (!m_pScreen) {
        m_bLocalInput = false;
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    // A channel played into the window ends the window's sequence binding.
    if (WallScene* pScene = m_pScreen->GetScene()) {
        QList<WallScreen*> lstSelf{m_pScreen};
        pScene->RemoveWndsFromPatrol(lstSelf);
    }
    PlayChannel(lChnId, nStream, nChnType);
}

void WallPane::PlayChannel(CHN_ID lChnId, int nStream, int nChnType)
{
    // The local-input form holds for this one request only.
    const bool bLocalInput = m_bLocalInput;
    // Cleared before the first return, so no way out of this method leaves the mark set for the
    // next channel.
    m_bLocalInput = false;
    if (!m_pScreen) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    if (nChnType == CHANNEL_TYPE_LOCAL_INPUT)
        oChn.nChnType = CHANNEL_TYPE_LOCAL_INPUT;
    pSvc->GetChnInfo(lChnId, oChn);
    m_nChnRights = oChn.nPrivilege;

    // Bit 0 of the rights is the live privilege: rights of 6 are refused, 7 pass. The refused
    // channel is still written to the record, with no play type, so the pane holds the channel
    // that its error refers to.
    if (!(m_nChnRights & 1)) {
        m_oSubWndInfo.lChnId = lChnId;
        m_oSubWndInfo.nStream = nStream;
        m_oSubWndInfo.nPlayType = WALL_PLAY_NONE;
        SetErrCode(kErrNoLivePrivilege);
        WallLog("wall_pane", 2, __LINE__, QStringLiteral("Chn [%1] no live privilege").arg(lChnId));
        return;
    }

    CVideoWallLiveParam oParam;
    oParam.lWallId = m_lWallId;
    oParam.nWndId = m_nWndId;
    oParam.nSubWndId = GetSubWndIndex();
    oParam.lChnId = lChnId;
    if (bLocalInput || oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2) {
        oParam.nPlayType = WALL_PLAY_LOCAL_INPUT;
        oParam.nChnType = CHANNEL_TYPE_LOCAL_INPUT_2;
        oParam.nSignalState = oChn.bHasSignal;
        oParam.nInputState = oChn.nInterfaceType;
    }

    int nSendStream = nStream;
    // The adaptive stream is settled in steps. If the wall can choose by itself, the value goes
    // out unchanged; otherwise the configured stream type is used, and if that is adaptive too,
    // the screen's layout decides.
    if (nStream == VIDEO_STREAM_ADAPT) {
        CVideoWallInfo oWall;
        CRXCCapability oCap;
        pSvc->VideoWallGetCap(oWall, oCap);
        if (!oCap.bAutoStream) {
            CVideoParam oVideo;
            pSvc->GetSysConfig(SYSCFG_VIDEO, &oVideo);
            nSendStream = oVideo.nStreamType;
            if (nSendStream == VIDEO_STREAM_ADAPT)
                CCommonUtil::SwitchStreamId(m_pScreen->GetLayout(), nSendStream);
        }
    }

    // This channel type is sent with stream 0 and skips the query for supported streams.
    if (oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT) {
        nSendStream = 0;
    } else if (!pSvc->GetRealSupportStream(oChn, nSendStream)) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("Unsupported encoding format"));
        m_oSubWndInfo.lChnId = lChnId;
        m_oSubWndInfo.nStream = nSendStream;
    }
    oParam.nStream = nSendStream;

    CDeviceBean oDev;
    pSvc->DevGetElement(oChn.nDevId, oDev);
    oParam.nTransport = oDev.nProtocol == 2 ? oDev.nGbTransProtocol : oDev.nTransProtocol;

    // The method returns without waiting for playback to begin. The outcome arrives in
    // OnTaskResult, and the record takes its playing state only there.
    StartTask(new WallDropPlayThread(oParam, m_nSceneMode));
}

void WallPane::PlayLocalInput(CHN_ID lChnId)
{
    // PlayStream has no parameter for the local-input form, so it travels in this member until
    // PlayChannel takes it. Each early return below has to reset it.
    m_bLocalInput = true;
    if (!m_pScreen) {
        m_bLocalInput = false;
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    CChannelBean oChn;
    oChn.nChnType = CHANNEL_TYPE_LOCAL_INPUT;
    if (CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) != 0) {
        m_bLocalInput = false;
        return;
    }
    PlayStream(lChnId, VIDEO_STREAM_ADAPT, CHANNEL_TYPE_LOCAL_INPUT);
    // Emitted here rather than in dropEvent, whose local-input branch therefore sends no signal of
    // its own.
    emit pane_selected(this, false);
}

void WallPane::StartSequence(qint64 lSequenceId)
{
    // The sequence runs on the whole window.
    if (!m_pScreen) {
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("pScreen is null"));
        return;
    }
    m_pScreen->StartPatrol(lSequenceId);
}

// Starts alarm video on the calling thread, without the worker used by PlayChannel. The return
// value is 1 without a screen and otherwise 0, even when the service refuses; that refusal shows
// in the error code and in the play type WALL_PLAY_NONE.
int WallPane::StartLinkLive(CHN_ID lChnId)
{
    OnStop();
    if (!m_pScreen)
        return 1;

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    oChn.nChnType = CHANNEL_TYPE_VIDEO;
    pSvc->GetChnInfo(lChnId, oChn);

    CVideoWallLiveParam oParam;
    oParam.lWallId = m_lWallId;
    oParam.nWndId = m_nWndId;
    oParam.nSubWndId = GetSubWndIndex();
    oParam.lChnId = lChnId;
    oParam.nPlayType = WALL_PLAY_ALARM_LIVE;
    int nStream = VIDEO_STREAM_ADAPT;
    CCommonUtil::SwitchWallStreamId(m_pScreen->GetLayout(), nStream);
    if (!pSvc->GetRealSupportStream(oChn, nStream))
        WallLog("wall_pane", 4, __LINE__, QStringLiteral("Unsupported encoding format"));
    oParam.nStream = nStream;

    m_oSubWndInfo.lChnId = lChnId;
    m_oSubWndInfo.nChnType = 0;
    m_oSubWndInfo.nStream = nStream;

    const int nRet = pSvc->VideoWallStartLive(oParam);
    if (nRet != 0) {
        m_oSubWndInfo.nSessionId = -1;
        m_oSubWndInfo.nPlayType = WALL_PLAY_NONE;
    } else {
        m_bAlarmLive = true;
        // The task number is read after the start call and kept as the session id, which OnStop
        // needs to end this alarm video.
        m_oSubWndInfo.nSessionId = oParam.nTaskNo;
        m_oSubWndInfo.nPlayType = WALL_PLAY_ALARM_LIVE;
    }

    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    pIni->m_oAlarmInfo.bIsAlarming = true;
    pIni->m_oAlarmInfo.nTaskNo = oParam.nTaskNo;
    pIni->WriteCfg(CAlarmGHWallIni::SECTION_ALARM);

    SetErrCode(nRet);
    RefreshStatus();
    RefreshStyle(false);
    return 0;
}

void WallPane::Replay()
{
    // Stopping leaves the channel and stream in the record, so a stopped sub-window can be
    // replayed. The values are passed by copy, which keeps them steady while PlayStream stops the
    // old content.
    PlayStream(m_oSubWndInfo.lChnId, m_oSubWndInfo.nStream, m_oSubWndInfo.nChnType);
}

void WallPane::ReplayBound()
{
    // Ids of 0 and below mean that no channel is bound.
    if (m_oSubWndInfo.lChnId > 0)
        Replay();
}

void WallPane::BatchPlay(QList<CHN_ID>& lstChn, int nStream, bool bScreen)
{
    // Starts nothing itself: the receiver of the signal gets the channel list together with this
    // pane's sub-window index.
    emit batch_play(static_cast<COMMON_ID>(GetSubWndIndex()), lstChn, nStream, bScreen);
}

// Returns 0 when there was nothing to stop or the stop succeeded, otherwise the error code. On an
// error the record is left untouched, so the pane still describes what is playing and the stop can
// be tried again.
int WallPane::OnStop()
{
    // A window that runs a sequence stops the sequence.
    if (IsInPatrol())
        return m_pScreen->OnStopPatrol();
    const int nPlayType = m_oSubWndInfo.nPlayType;
    if (nPlayType == WALL_PLAY_NONE)
        return 0;

    int nRet = 0;
    // In scene mode 2 no request is sent: the result stays 0 and only the pane's own state is
    // reset below.
    if (m_nSceneMode != 2) {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        const int nSub = GetSubWndIndex();
        switch (nPlayType) {
        case WALL_PLAY_LIVE:
        case WALL_PLAY_LOCAL_INPUT:
            nRet = pSvc->VideoWallStopPlay(m_lWallId, m_nWndId, nSub);
            break;
        // Playback and alarm video are stopped by session id as well as by position; live video
        // and local input need only the position.
        case WALL_PLAY_PLAYBACK:
            nRet = pSvc->VideoWallStopPlayback(m_lWallId, m_nWndId, nSub, m_oSubWndInfo.nSessionId);
            break;
        case WALL_PLAY_ALARM_LIVE:
            nRet = pSvc->VideoWallStopLinkLive(m_lWallId, m_nWndId, nSub, m_oSubWndInfo.nSessionId);
            break;
        default:
            break;
        }
    }
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return nRet;
    }
    if (nPlayType == WALL_PLAY_ALARM_LIVE) {
        // Only an alarm that has ended gives the window back: a refused stop
        // keeps the takeover and the state saved before it.
        if (m_pScreen)
            m_pScreen->ClearAlarmTakeover();
        m_bAlarmLive = false;
    }
    // The channel and stream stay in the record on purpose: stopping ends the play, while
    // UnbindChannel ends the binding.
    m_oSubWndInfo.nPlayType = WALL_PLAY_NONE;
    m_oSubWndInfo.nSessionId = 0;
    m_oSubWndInfo.nPreset = 0;
    m_bPlaybackPaused = false;
    RefreshStyle(false);
    return 0;
}

void WallPane::UnbindChannel()
{
    // The request still needs the old channel id and stream, so the record is cleared only after
    // it.
    if (m_nSceneMode != 2)
        CServiceManager::GetInstance()->VideoWallSubWndBindChn(m_lWallId, m_nWndId, GetSubWndIndex(),
                                                               m_oSubWndInfo.lChnId, m_oSubWndInfo.nStream, 0);
    m_oSubWndInfo.lChnId = 0;
    m_nChnRights = 0;
    SetErrCode(0);
}

int WallPane::CloseSubWnd()
{
    // Stop first, then unbind: a refused stop ends the close here and the channel stays bound.
    const int nRet = OnStop();
    if (nRet != 0)
        return nRet;
    UnbindChannel();
    return 0;
}

void WallPane::OnTaskResult(int nRet, TaskThread* pThread)
{
    // Results of other kinds of task are ignored.
    auto* pPlay = dynamic_cast<WallDropPlayThread*>(pThread);
    if (!pPlay)
        return;
    // The worker knows nothing of the sub-window's audio output and preset:
    // they stay with the sub-window.
    const CAudioOutInfo oAudioOut = m_oSubWndInfo.oAudioOut;
    const int nPreset = m_oSubWndInfo.nPreset;
    // Taken over whatever the result code says, so after a failed start too the pane holds the
    // worker's version of the record.
    m_oSubWndInfo = pPlay->GetSubWndInfo();
    m_oSubWndInfo.oAudioOut = oAudioOut;
    m_oSubWndInfo.nPreset = nPreset;
    emit pane_selected(this, false);
    SetErrCode(nRet);
    RefreshStyle(false);
}

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only after the drag was accepted, so unusable content is turned away on
    // entry.
    if (DragKind(event->mimeData()) == 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallPane::dropEvent(QDropEvent* event)
{
    // Starts each drop without a leftover local-input mark, which would otherwise turn a dropped
    // camera into a local input.
    m_bLocalInput = false;
    const QMimeData* pMime = event->mimeData();
    const int nKind = DragKind(pMime);
    if (nKind == 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();

    if (nKind == TreeViewEx::DRAG_TYPE_CHECKED) {
        // The ids travel by value; the raw list address in "id" is never read.
        QList<CHN_ID> lstChn = pMime->property("idList").value<QList<qint64>>();
        BatchPlay(lstChn, VIDEO_STREAM_ADAPT, true);
        emit pane_selected(this, false);
        return;
    }

    const qint64 lId = pMime->property("id").toLongLong();
    switch (pMime->property("lNodeType").toInt()) {
    case TREE_NODE_CAMERA:
        PlayStream(lId, VIDEO_STREAM_ADAPT, 0);
        emit pane_selected(this, false);
        break;
    case TREE_NODE_LOCAL_INPUT:
        PlayLocalInput(lId);
        break;
    case TREE_NODE_SEQUENCE: {
        CPatrolBean oPatrol;
        CServiceManager::GetInstance()->PatrolGetElement(lId, oPatrol);
        // An empty sequence is started only after a confirmation.
        if (oPatrol.vecRes.empty()) {
            // A wall notice may close the window while the operator answers.
            const QPointer<WallPane> pSelf(this);
            // The guarded pointer turns null if the pane was destroyed while the question was
            // open. It has to be tested before StartSequence, which uses members.
            if (WallScene::AskYesNo(tr("No channel in the sequence resource. Continue?")) != 1 || !pSelf)
                break;
        }
        StartSequence(lId);
        break;
    }
    default:
        break;
    }
}

void WallPane::RefreshRights()
{
    if (m_oSubWndInfo.lChnId <= 0) {
        m_nChnRights = 0;
        return;
    }
    CChannelBean oChn;
    // A failed lookup gives rights of 0, so rights from an earlier reading do not outlive it.
    m_nChnRights = CServiceManager::GetInstance()->GetChnInfo(m_oSubWndInfo.lChnId, oChn) == 0 ? oChn.nPrivilege : 0;
}

void WallPane::ReadChnRights(CHN_ID lChnId)
{
    // An unbound sub-window has no rights.
    if (lChnId <= 0) {
        m_nChnRights = 0;
        return;
    }
    CChannelBean oChn;
    WallReadScope::ChnInfo(lChnId, oChn);
    if (oChn.nPrivilege != 0)
        m_nChnRights = oChn.nPrivilege;
}
