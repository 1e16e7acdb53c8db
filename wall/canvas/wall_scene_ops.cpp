// Window operations of the wall canvas: layer order, maximise and restore,
// closing windows, stopping and replaying everything, locking, numbering by
// position, playing channel lists into consecutive sub-windows, and the task
// threads' results.

#include "wall_scene.h"
#include "wall_scene_p.h"

#include "wall_batchoperateaudio_thread.h"
#include "wall_batchplay_thread.h"
#include "wall_pane.h"
#include "wall_screen.h"
#include "wall_screen_sortbypos_thread.h"
#include "wall_screen_stopall_thread.h"

#include "framework/mymessagbox.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"

#include <QTimer>

#include <algorithm>
#include <list>
#include <vector>

using namespace wall_scene_p;

namespace {

// Also the window in which repeated requests merge: starting a running single-shot timer begins
// the wait anew.
const int kRefreshDelayMs = 200;
// Walls with more screens than this are reloaded after a window is maximised.
const qint64 kReloadScreens = 64;

// One handler for the whole process, created on first use. It is returned by reference so that
// SetQuestionHandler can assign to it; while it is empty, questions go to the message box.
std::function<int(const QString&)>& QuestionHandler()
{
    static std::function<int(const QString&)> s_fn;
    return s_fn;
}

// A decoder's local input, of either kind.
bool IsLocalInput(const CChannelBean& oChn)
{
    return oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT || oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

// The local-input form of a live request.
void SetLocalInputForm(CVideoWallLiveParam& oParam, const CChannelBean& oChn)
{
    // Both kinds of local input are sent as CHANNEL_TYPE_LOCAL_INPUT_2, whichever of the two the
    // channel record carries.
    oParam.nPlayType = WALL_PLAY_LOCAL_INPUT;
    oParam.nChnType = CHANNEL_TYPE_LOCAL_INPUT_2;
    oParam.nSignalState = oChn.bHasSignal;
    oParam.nInputState = oChn.nInterfaceType;
}

} // namespace

// ---- set-up and helpers -------------------------------------------------------

void WallScene::SetUpOps()
{
    // The static makes the registration run once, however many canvases are set up. Queued
    // connections copy their arguments and need the types to be registered, and the results of the
    // play and numbering threads arrive that way.
    static const bool s_bRegistered = [] {
        qRegisterMetaType<CVideoWallSceneSubWndInfo>("CVideoWallSceneSubWndInfo");
        qRegisterMetaType<CVideoWallSceneWndInfo>("CVideoWallSceneWndInfo");
        return true;
    }();
    Q_UNUSED(s_bRegistered)

    m_pRefreshTimer = new QTimer(this);
    // ApplyWndZoom starts this timer without checking it, so SetUpOps has to run before any window
    // is maximised.
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshDelayMs);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &WallScene::OnRefreshAllDelay);
}

void WallScene::SetQuestionHandler(std::function<int(const QString&)> fnHandler)
{
    // Passing an empty function brings the message box back.
    QuestionHandler() = std::move(fnHandler);
}

int WallScene::AskYesNo(const QString& strText)
{
    const std::function<int(const QString&)>& fnAsk = QuestionHandler();
    return fnAsk ? fnAsk(strText) : MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText);
}

// Takes every pane with this id off the canvas. Pointers held elsewhere in the canvas are cleared
// here as well, so a further member that keeps a pane needs its line in this loop.
void WallScene::RemoveScreens(int nWndId)
{
    // Runs backwards because removeAt shifts the entries behind the removed one; going forwards
    // would skip a pane.
    for (int i = m_lstScreen.size() - 1; i >= 0; --i) {
        WallScreen* pScreen = m_lstScreen.at(i);
        if (pScreen->GetWndId() != nWndId)
            continue;
        m_lstScreen.removeAt(i);
        if (m_pSelScreen == pScreen)
            m_pSelScreen = nullptr;
        if (m_pDelayRefreshScreen == pScreen)
            m_pDelayRefreshScreen = nullptr;
        // The pane may be the sender of the signal being handled: nothing of
        // it reaches the canvas any more, and it goes once control returns.
        disconnect(pScreen, nullptr, this, nullptr);
        disconnect(this, nullptr, pScreen, nullptr);
        pScreen->hide();
        pScreen->deleteLater();
    }
}

// Removes the panes of the windows whose result is 0 and keeps the others, so the canvas goes on
// showing what was not deleted. Returns false if even one was kept.
bool WallScene::RemoveDeletedScreens(const std::list<CBatchTaskResult>& lstItem)
{
    bool bAll = true;
    for (const CBatchTaskResult& oResult : lstItem) {
        if (oResult.nResult != 0) {
            Log(3, __LINE__,
                QStringLiteral("Del wall screen [%1] failed (ret: %2)").arg(oResult.lId).arg(oResult.nResult));
            bAll = false;
            continue;
        }
        RemoveScreens(int(oResult.lId));
    }
    return bAll;
}

WallScreen* WallScene::FindScreen(int nWndId)
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        if (pScreen->GetWndId() == nWndId)
            return pScreen;
    }
    return nullptr;
}

// ---- layers -----------------------------------------------------------------------

void WallScene::SetWndLayer(WallScreen* pScreen, int nLayer)
{
    // Where windows cannot roam, and in KVM mode, the layer silently stays as it is. The caller
    // gets no result, so a layer counter may advance although the window's layer did not.
    if (!pScreen || !m_oCapability.IsRoaming() || m_bKvmMode)
        return;
    if (m_nSceneMode != 2) {
        // The service is asked first, and the pane takes the layer only after it agreed, so a
        // refusal leaves the two in step.
        const int nRet =
            CServiceManager::GetInstance()->VideoWallSetLayer(m_oWallInfo.lWallId, pScreen->GetWndId(), nLayer);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
    }
    pScreen->SetLayer(nLayer);
}

void WallScene::OnScreenToTop(WallScreen* pScreen)
{
    if (!pScreen || !m_oCapability.IsRoaming() || m_bKvmMode || m_oCapability.bOverlap == 0)
        return;
    // m_nNextLayer - 1 is the last layer handed out. With m_nNextLayer at 8, a window on layer 7
    // is already on top, and neither a request nor a new layer is spent on it.
    if (pScreen->GetLayer() >= m_nNextLayer - 1)
        return;
    SetWndLayer(pScreen, m_nNextLayer);
    ++m_nNextLayer;
    SortByLayer();
}

void WallScene::OnScreenToBottom(WallScreen* pScreen)
{
    if (!pScreen || !m_oCapability.IsRoaming() || m_bKvmMode)
        return;
    // Starts from the top of the range, so a window on any lower layer replaces it in the loop.
    int nLowest = LAYER_HIGHEST;
    for (WallScreen* pOther : qAsConst(m_lstScreen)) {
        if (pOther->GetLayer() < nLowest)
            nLowest = pOther->GetLayer();
    }
    // With the lowest layer at 5 the window goes to 4. The loop includes the window itself, so
    // sending the bottom one down again uses up another layer; SortByLayer renumbers all windows
    // once LAYER_LOWEST is passed.
    SetWndLayer(pScreen, nLowest - 1);
    SortByLayer();
}

// ---- maximise and restore ----------------------------------------------------------

void WallScene::MaximizeWnd(WallScreen* pScreen)
{
    if (!pScreen) {
        Log(3, __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    bool bChecked = false;
    bool bEnabled = false;
    pScreen->GetFullState(bChecked, bEnabled);
    if (!bEnabled)
        return;

    CVideoWallSceneWndBean& oRec = pScreen->GetWndBean();
    if (m_nSceneMode == 2) {
        // Only the canvas holds the window: a split window becomes a single
        // pane, a single pane grows to the screens it touches.
        if (oRec.m_nLayout != 0)
            pScreen->SetLayout(static_cast<VIDEO_LAYOUT_E>(0));
        else
            pScreen->SetWndArea(GetCoveredScreens(oRec.m_rcWnd), true);
        return;
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    const qint64 lWallId = m_oWallInfo.lWallId;
    const int nWndId = oRec.m_nWndId;
    const int nSplit = oRec.m_nSplitIndex;
    tagZoomMode enZoom = ZOOM_MODE_NONE;
    int nRet = 0;
    bool bKnownState = true;
    bool bReload = false;
    // The third argument's last flag asks for 1 to maximise and 0 to restore. In the normal state
    // the layout decides: an undivided window grows as a whole, a split one enlarges only the
    // sub-window at its split index.
    switch (oRec.m_nMaxState) {
    case WALL_MAX_SCREENS:
    case WALL_MAX_WALL:
        nRet = pSvc->VideoWallMaxWnd(lWallId, nWndId, 0, enZoom);
        break;
    case WALL_MAX_NONE:
        if (oRec.m_nLayout == 0) {
            nRet = pSvc->VideoWallMaxWnd(lWallId, nWndId, 1, enZoom);
            // The comparison is strict: a wall of 8 by 8 screens is not reloaded, one of 8 by 9,
            // with 72 screens, is.
            bReload = qint64(m_oWallInfo.nColumns) * m_oWallInfo.nRows > kReloadScreens;
        } else {
            nRet = pSvc->VideoWallMaxSubWnd(lWallId, nWndId, nSplit, 1);
        }
        break;
    case WALL_MAX_SUB_WND:
        nRet = pSvc->VideoWallMaxSubWnd(lWallId, nWndId, nSplit, 0);
        break;
    default:
        bKnownState = false;
        break;
    }
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }

    if (bKnownState) {
        pScreen->UpdateMaxState(nSplit, enZoom);
    } else {
        // A state the window cannot be in: shown as not maximised.
        Log(3, __LINE__, QStringLiteral("Invalid max state [%1] of wnd %2").arg(oRec.m_nMaxState).arg(nWndId));
        oRec.m_nMaxState = WALL_MAX_NONE;
    }
    // Reads m_nMaxState from the record, so it has to follow UpdateMaxState or the reset to
    // WALL_MAX_NONE.
    ApplyWndZoom(pScreen);

    // The reload may replace any window's panes, pScreen's among them: it
    // waits until control returns, since the request may come from inside
    // that window (its sub-window's context menu).
    if (bReload)
        QMetaObject::invokeMethod(this, [this] { LoadCurScene(); }, Qt::QueuedConnection);
}

void WallScene::ApplyWndZoom(WallScreen* pScreen)
{
    if (!pScreen)
        return;
    const CVideoWallSceneWndBean& oRec = pScreen->GetWndBean();
    // Remembered so that a pane which was already hidden does not appear through the hide and
    // setVisible around the resize below.
    const bool bShown = !pScreen->isHidden();
    if (oRec.m_nMaxState == WALL_MAX_SCREENS || oRec.m_nMaxState == WALL_MAX_WALL) {
        const QRectF oArea =
            oRec.m_nMaxState == WALL_MAX_SCREENS ? GetCoveredScreens(oRec.m_rcWnd) : GetWholeWall();
        pScreen->hide();
        pScreen->SetWndArea(oArea, false);
        pScreen->setVisible(bShown);
    } else if (m_nSceneMode == 2) {
        pScreen->SetWndArea(oRec.m_rcWnd, false);
    } else {
        CVideoWallSceneWndBean oRead;
        // On restoring, the area comes from the service rather than from the pane's record. If the
        // read fails, the pane keeps the rectangle it shows now.
        const int nRet = ReadWnd(oRec.m_nWndId, oRead);
        if (nRet == 0)
            pScreen->SetWndArea(oRead.m_rcWnd, false);
        else
            Log(4, __LINE__, QStringLiteral("Failed to get wnd %1 (%2)").arg(oRec.m_nWndId).arg(nRet));
    }

    pScreen->CollectWndBean();
    // Only one pane can wait for the timer. When two split windows are changed within the delay,
    // the second takes the pointer and restarts the wait, and only that one is refreshed by the
    // timer.
    m_pDelayRefreshScreen = pScreen;
    if (pScreen->GetLayout() != 0)
        m_pRefreshTimer->start(kRefreshDelayMs);
    else
        pScreen->RefreshLayout();
}

void WallScene::OnRefreshAllDelay()
{
    // The window may have been closed since the timer started.
    if (!m_pDelayRefreshScreen)
        return;
    // RemoveScreens nulls the pointer when the pane is closed, which is what makes the test above
    // sufficient.
    m_pDelayRefreshScreen->RefreshLayout();
    OnRefreshAudioInfo();
}

void WallScene::OnMaxWnd(WallScreen* pScreen)
{
    MaximizeWnd(pScreen);
}

void WallScene::OnPaneDoubleClicked(WallScreen* pScreen)
{
    MaximizeWnd(pScreen);
}

// ---- closing windows --------------------------------------------------------------

void WallScene::OnScreenClosed(WallScreen* pScreen)
{
    if (!pScreen) {
        Log(3, __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    // The delete request takes a list and reports per window, so even a single window is wrapped
    // in one. The return value covers the request as a whole; the result of each window is read
    // from the list afterwards.
    std::list<CBatchTaskResult> lstItem;
    CBatchTaskResult oItem;
    oItem.lId = qint64(pScreen->GetWndId());
    lstItem.push_back(oItem);

    // The window leaves its sequence binding first.
    QList<WallScreen*> lstClosed{pScreen};
    RemoveWndsFromPatrol(lstClosed);

    if (m_nSceneMode != 2) {
        const int nRet = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_oWallInfo.lWallId, lstItem);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
    }

    // Only what the service deleted goes; the selection goes with its pane.
    RemoveDeletedScreens(lstItem);
    // The scene list is rebuilt before the signal goes out, so a receiver that looks at it no
    // longer finds the closed window.
    CollectScene();
    emit select_changed();
}

// Returns true only when no window is left, which SplitScene relies on before it opens its own
// set. An already empty canvas counts as success.
bool WallScene::DeleteAllWnds()
{
    // In this mode the windows exist only on the canvas, so there is nothing the service could
    // refuse and the result is certain.
    if (m_nSceneMode == 2) {
        ClearWndPanes();
        CollectScene();
        ClearPatrolBindInfo();
        emit select_changed();
        return true;
    }

    std::list<CBatchTaskResult> lstItem;
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        CBatchTaskResult oItem;
        oItem.lId = qint64(pScreen->GetWndId());
        lstItem.push_back(oItem);
    }
    if (lstItem.empty())
        return true;

    // A copy, so that RemoveWndsFromPatrol does not work on the live pane list.
    QList<WallScreen*> lstAll = m_lstScreen;
    RemoveWndsFromPatrol(lstAll);
    const int nRet = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_oWallInfo.lWallId, lstItem);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return false;
    }

    // A window the service kept keeps its pane.
    const bool bAll = RemoveDeletedScreens(lstItem);
    // The layer counter starts over only on an empty canvas. If a window was kept, restarting at
    // LAYER_FIRST could put new windows on its layer or below it.
    if (m_lstScreen.isEmpty()) {
        m_pSelScreen = nullptr;
        m_nNextLayer = LAYER_FIRST;
    }
    CollectScene();
    ClearPatrolBindInfo();
    emit select_changed();
    return bAll;
}

bool WallScene::AskDeleteAllWnds()
{
    // Nothing to close means nothing to ask, and the caller may go on as after a successful close.
    if (m_lstScreen.isEmpty())
        return true;
    const QString strText = tr("Close all windows on this wall?");
    const std::function<int(const QString&)>& fnAsk = QuestionHandler();
    const int nAnswer = fnAsk ? fnAsk(strText) : MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText);
    // Only the answer 1 closes the windows; any other value, from the handler or the message box,
    // counts as a no.
    if (nAnswer != 1)
        return false;
    return DeleteAllWnds();
}

// ---- stopping and playing everything ---------------------------------------------

void WallScene::StopAll()
{
    // Collects one request per playing sub-window, but a single one for a window that runs a
    // sequence. A worker thread sends them, and each pane changes only when OnStopPlayFinished
    // reports back. In scene mode 2 the panes are changed directly and this list stays empty.
    QList<CVideoWallStopParam> lstStop;
    const QList<WallScreen*> lstScreen = m_lstScreen;
    for (WallScreen* pScreen : lstScreen) {
        if (pScreen->IsInPatrol()) {
            // The binding listing the window goes (in every scene mode).
            DeletePatrolBindInfo(FindPatrolOfWnd(pScreen->GetWndId()));
            if (m_nSceneMode == 2) {
                // The window exists only here: it leaves its sequence at once.
                CVideoWallSceneWndBean oCopy = *pScreen->CollectWndBean();
                oCopy.m_lSeqId = -1;
                pScreen->SetWndBean(oCopy);
                continue;
            }
            // The binding changes once the service has stopped the sequence.
            CVideoWallStopParam oStop;
            oStop.lWallId = m_oWallInfo.lWallId;
            oStop.nWndId = pScreen->GetWndId();
            // A sequence is stopped for the window as a whole, so the request names sub-window 0
            // and is marked by bSeq.
            oStop.nSubWndId = 0;
            oStop.bSeq = 1;
            lstStop.append(oStop);
            continue;
        }

        ForPickedSubWnds(
            pScreen, [](const CVideoWallSceneSubWndInfo& oSub) { return oSub.nPlayType != WALL_PLAY_NONE; },
            WALL_PLAY_NONE, [&](int nSubWnd, const CVideoWallSceneSubWndInfo&) {
                CVideoWallStopParam oStop;
                oStop.lWallId = m_oWallInfo.lWallId;
                oStop.nWndId = pScreen->GetWndId();
                oStop.nSubWndId = nSubWnd;
                oStop.bSeq = 0;
                lstStop.append(oStop);
            });
    }

    if (lstStop.isEmpty())
        return;
    auto* pThread = new WallScreenStopAllThread(lstStop);
    // Queued, so the handler runs in the canvas's own thread, where the panes may be touched.
    connect(pThread, &WallScreenStopAllThread::stop_play_finished, this, &WallScene::OnStopPlayFinished,
            Qt::QueuedConnection);
    StartTask(pThread);
}

void WallScene::ForPickedSubWnds(WallScreen* pScreen,
                                 const std::function<bool(const CVideoWallSceneSubWndInfo&)>& fnPick,
                                 int nEditorPlayType,
                                 const std::function<void(int, const CVideoWallSceneSubWndInfo&)>& fnRequest)
{
    // Works on a copy of the record, since replacing the pane's record while walking its
    // sub-window map would invalidate the loop. In scene mode 2 the copy goes back once after the
    // loop; otherwise it is only read, and each picked sub-window is handed to fnRequest.
    CVideoWallSceneWndBean oCopy = *pScreen->CollectWndBean();
    bool bChanged = false;
    for (auto& oEntry : oCopy.m_mapSubWnd) {
        if (!fnPick(oEntry.second))
            continue;
        if (m_nSceneMode == 2) {
            oEntry.second.nPlayType = nEditorPlayType;
            bChanged = true;
        } else {
            fnRequest(oEntry.first, oEntry.second);
        }
    }
    if (bChanged)
        pScreen->SetWndBean(oCopy);
}

void WallScene::OnStopPlayFinished(int nWndId, int nSubWnd)
{
    // The result arrives later than the request, so the window may have been closed in between.
    WallScreen* pScreen = FindScreen(nWndId);
    if (!pScreen)
        return;
    CVideoWallSceneWndBean oCopy = *pScreen->CollectWndBean();
    // The sequence filled the sub-windows, so the whole map is emptied along with the binding and
    // nSubWnd is not looked at.
    if (pScreen->IsInPatrol()) {
        oCopy.m_lSeqId = -1;
        oCopy.m_mapSubWnd.clear();
        pScreen->SetWndBean(oCopy);
        return;
    }
    auto it = oCopy.m_mapSubWnd.find(nSubWnd);
    if (it == oCopy.m_mapSubWnd.end())
        return;
    it->second.nPlayType = WALL_PLAY_NONE;
    pScreen->UpdateSubWnd(&it->second, 0);
}

// Starts the channel of each stopped sub-window again with its stored stream. In scene mode 2
// ForPickedSubWnds only marks these sub-windows as live and adds no request.
void WallScene::PlayAll()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QList<CVideoWallLiveParam> lstParam;
    const QList<WallScreen*> lstScreen = m_lstScreen;
    for (WallScreen* pScreen : lstScreen) {
        // Only a stopped sub-window with a channel: what plays (a local
        // input, a playback, an alarm-linked live) is left alone.
        ForPickedSubWnds(
            pScreen,
            [](const CVideoWallSceneSubWndInfo& oSub) { return oSub.lChnId > 0 && oSub.nPlayType == WALL_PLAY_NONE; },
            WALL_PLAY_LIVE, [&](int nSubWnd, const CVideoWallSceneSubWndInfo& oSub) {
                CVideoWallLiveParam oParam;
                oParam.lWallId = m_oWallInfo.lWallId;
                oParam.nWndId = pScreen->GetWndId();
                oParam.nSubWndId = nSubWnd;
                oParam.lChnId = oSub.lChnId;
                oParam.nStream = oSub.nStream;
                CChannelBean oChn;
                pSvc->GetChnInfo(oSub.lChnId, oChn);
                if (IsLocalInput(oChn))
                    SetLocalInputForm(oParam, oChn);
                lstParam.append(oParam);
            });
    }

    StartBatchPlay(lstParam);
}

void WallScene::StartBatchPlay(const QList<CVideoWallLiveParam>& lstParam)
{
    // The normal case in scene mode 2, where PlayAll and OnBatchPlay change the records and gather
    // no requests.
    if (lstParam.isEmpty())
        return;
    auto* pThread = new WallBatchPlayThread(lstParam);
    // OnOperateFinished has two overloads, one for played sub-windows and one for renumbered
    // windows, so the wanted one has to be named.
    connect(pThread, &WallBatchPlayThread::play_finished, this,
            qOverload<const CVideoWallSceneSubWndInfo&, int, int>(&WallScene::OnOperateFinished),
            Qt::QueuedConnection);
    StartTask(pThread);
}

void WallScene::OnOperateFinished(const CVideoWallSceneSubWndInfo& oSub, int nWndId, int nErr)
{
    if (WallScreen* pScreen = FindScreen(nWndId)) {
        // UpdateSubWnd takes a non-const pointer, while the signal's argument is const.
        CVideoWallSceneSubWndInfo oCopy = oSub;
        pScreen->UpdateSubWnd(&oCopy, nErr);
    }
}

// ---- lock, numbering, window codes ------------------------------------------------

void WallScene::LockAll()
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        bool bChecked = false;
        bool bEnabled = false;
        pScreen->GetLockState(bChecked, bEnabled);
        // ToggleLock flips the state, so a window that is locked already must be left out or it
        // would be unlocked.
        if (bEnabled && !bChecked)
            pScreen->ToggleLock();
    }
    emit select_changed();
}

void WallScene::UnlockAll()
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        bool bChecked = false;
        bool bEnabled = false;
        pScreen->GetLockState(bChecked, bEnabled);
        // A window that only looks locked (it cannot roam, or KVM mode) has
        // no lock to undo: toggling it would lock it.
        if (bEnabled && bChecked && pScreen->GetWndBean().m_nLocked != 0)
            pScreen->ToggleLock();
    }
    emit select_changed();
}

// Numbers the windows from 1 by rows: top edge first, left edge within the same top. The tops are
// compared exactly, so a window only slightly higher than its neighbour comes before it even when
// it lies further right.
void WallScene::SortByPos()
{
    if (m_oWallInfo.GetType() == VIDEOWALL_TYPE_DECODER)
        return;
    CollectScene();
    std::vector<CVideoWallSceneWndBean> lstWnd(m_oScene.m_lstWnd.begin(), m_oScene.m_lstWnd.end());
    // Windows with left and top at (5000, 0), (0, 5000) and (0, 0) get the numbers 2, 3 and 1.
    // Being stable, the sort keeps windows with the same corner in their previous order.
    std::stable_sort(lstWnd.begin(), lstWnd.end(), [](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        return a.m_rcWnd.top() < b.m_rcWnd.top()
               || (a.m_rcWnd.top() == b.m_rcWnd.top() && a.m_rcWnd.left() < b.m_rcWnd.left());
    });

    QList<CVideoWallSceneWndInfo> lstChange;
    int nNo = 1;
    for (CVideoWallSceneWndBean& oWnd : lstWnd) {
        // Only windows whose number really changes are passed on: if the order already reads 1, 3,
        // 2, two requests are made and the first window is left out.
        if (oWnd.m_nWndNo != nNo) {
            oWnd.m_nWndNo = nNo;
            lstChange.append(oWnd);
        }
        ++nNo;
    }
    if (lstChange.isEmpty())
        return;

    if (m_nSceneMode == 2) {
        for (const CVideoWallSceneWndInfo& oInfo : qAsConst(lstChange)) {
            const QList<WallScreen*> lstScreen = m_lstScreen;
            for (WallScreen* pScreen : lstScreen) {
                if (pScreen->GetWndId() != oInfo.m_nWndId)
                    continue;
                CVideoWallSceneWndBean oCopy = *pScreen->CollectWndBean();
                oCopy.m_nWndNo = oInfo.m_nWndNo;
                pScreen->SetWndBean(oCopy);
            }
        }
        CollectScene();
        return;
    }

    auto* pThread = new WallScreenSortByPosThread(m_oWallInfo.lWallId, lstChange);
    connect(pThread, &WallScreenSortByPosThread::edit_finished, this,
            qOverload<const CVideoWallSceneWndInfo&>(&WallScene::OnOperateFinished), Qt::QueuedConnection);
    StartTask(pThread);
}

void WallScene::OnOperateFinished(const CVideoWallSceneWndInfo& oInfo)
{
    const QList<WallScreen*> lstScreen = m_lstScreen;
    for (WallScreen* pScreen : lstScreen) {
        if (pScreen->GetWndId() != oInfo.m_nWndId)
            continue;
        CVideoWallSceneWndBean oCopy = *pScreen->CollectWndBean();
        // Replaces just the base part of the record, so the sub-windows and what plays in them
        // survive the renumbering.
        static_cast<CVideoWallSceneWndInfo&>(oCopy) = oInfo;
        pScreen->SetWndBean(oCopy);
    }
}

void WallScene::SetShowWndCode(bool bShow)
{
    // Kept as well as passed on, because CreateScreen gives this value to windows opened later.
    m_bShowWndCode = bShow;
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->SetShowWndCode(bShow);
}

void WallScene::RefreshAllPanes()
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->RefreshPanes();
}

void WallScene::ClearAlarmScreens()
{
    // A window an alarm took over is given back; the store itself stays.
    const QList<WallScreen*> lstScreen = m_lstScreen;
    for (WallScreen* pScreen : lstScreen)
        pScreen->SetAlarmScreen(false);
}

// ---- playing channel lists ------------------------------------------------------

void WallScene::OnBatchPlay(WallScreen* pStart, COMMON_ID lStartSub, QList<CHN_ID>& lstChn, int nStream,
                            bool bOnlyThis)
{
    if (!pStart) {
        Log(3, __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    // The tree's list may change while the requests are built.
    const QList<CHN_ID> lstChannel = lstChn;

    // 1. The windows to fill, by window number.
    QList<WallScreen*> lstTarget;
    if (bOnlyThis) {
        lstTarget.append(pStart);
    } else {
        // Collects the windows from the start window's number upwards, each inserted at its place
        // by number. With windows 5, 2 and 3 in the list and a start at 3, the order is 3, 5.
        const int nStartNo = pStart->GetWndNo();
        for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
            if (pScreen->GetWndNo() < nStartNo)
                continue;
            int nAt = 0;
            while (nAt < lstTarget.size() && lstTarget.at(nAt)->GetWndNo() < pScreen->GetWndNo())
                ++nAt;
            lstTarget.insert(nAt, pScreen);
        }
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The capability is read at most once per call, and only if the adaptive stream was asked for,
    // so a long channel list does not repeat the request.
    bool bCapRead = false;
    bool bAutoStream = false;
    QList<CVideoWallLiveParam> lstParam;
    bool bBoundSeen = false;
    int nChn = 0;

    // 2. Walk the channels window by window.
    for (WallScreen* pScreen : qAsConst(lstTarget)) {
        if (nChn >= lstChannel.size())
            break;
        CVideoWallSceneWndBean oCopy = *pScreen->CollectWndBean();
        for (auto& oEntry : oCopy.m_mapSubWnd) {
            if (nChn >= lstChannel.size())
                break;
            // Skips the sub-windows before the starting one. This concerns the first window alone,
            // since lStartSub is set to 0 after it: starting at sub-window 2 of a window with 0 to
            // 3 places two channels there, and the third goes to the next window's first
            // sub-window.
            if (qint64(oEntry.first) < qint64(lStartSub))
                continue;
            const CHN_ID lChnId = lstChannel.at(nChn);
            CChannelBean oChn;
            pSvc->GetChnInfo(lChnId, oChn);

            int nUseStream = nStream;
            if (nStream == VIDEO_STREAM_ADAPT) {
                if (!bCapRead) {
                    CVideoWallInfo oWall;
                    CRXCCapability oCap;
                    pSvc->VideoWallGetCap(oWall, oCap);
                    bAutoStream = oCap.bAutoStream != 0;
                    bCapRead = true;
                }
                if (!bAutoStream) {
                    CVideoParam oVideo;
                    pSvc->GetSysConfig(SYSCFG_VIDEO, oVideo);
                    // If the configured type is adaptive too, the stream is chosen by the split of
                    // the window being filled; otherwise the configured type is used for each
                    // channel.
                    if (oVideo.nStreamType == VIDEO_STREAM_ADAPT)
                        CCommonUtil::SwitchStreamId(oCopy.m_nLayout, nUseStream);
                    else
                        nUseStream = oVideo.nStreamType;
                }
            }
            // A failure is only logged: the channel keeps its place and is still requested or
            // recorded with nUseStream.
            if (!pSvc->GetRealSupportStream(oChn, nUseStream))
                Log(4, __LINE__, QStringLiteral("Unsupported encoding format"));

            if (m_nSceneMode == 2) {
                oEntry.second.lChnId = lChnId;
                oEntry.second.nStream = nUseStream;
                oEntry.second.nPlayType = WALL_PLAY_LIVE;
            } else {
                CVideoWallLiveParam oParam;
                oParam.lWallId = m_oWallInfo.lWallId;
                oParam.nWndId = oCopy.m_nWndId;
                oParam.nSubWndId = oEntry.first;
                oParam.lChnId = lChnId;
                oParam.nStream = nUseStream;
                if (IsLocalInput(oChn))
                    SetLocalInputForm(oParam, oChn);
                lstParam.append(oParam);
            }
            // Reached only once a channel has been placed, so the binding goes only for windows
            // that really receive one.
            if (oCopy.m_lSeqId > 0) {
                bBoundSeen = true;
                oCopy.m_lSeqId = -1;
            }
            // Advances only when a sub-window was filled. Channels left over after the last window
            // are dropped, and sub-windows left over after the last channel keep what they have.
            ++nChn;
        }
        // 3. A window taken out of its sequence gets its record back; the
        // other windows of that sequence lose the related border.
        if (m_nSceneMode == 2 || bBoundSeen) {
            QList<WallScreen*> lstRelated;
            // The related windows are found through the shared sequence, so they have to be
            // collected before the window is taken out of it.
            GetRelatedWnds(pScreen, lstRelated);
            QList<WallScreen*> lstSelf{pScreen};
            RemoveWndsFromPatrol(lstSelf);
            for (WallScreen* pRelated : qAsConst(lstRelated)) {
                if (pRelated != pStart)
                    pRelated->StylePanes(false);
            }
            // Written after the window has left its sequence, so the record that remains is the
            // one with the new channels and without the sequence id.
            pScreen->SetWndBean(oCopy);
        }
        lStartSub = 0;
    }

    StartBatchPlay(lstParam);
}

// ---- small relays ---------------------------------------------------------------

void WallScene::OnStartPreview()
{
    SortByLayer();
}

void WallScene::OnSupportPtz(WallScreen* pScreen)
{
    // Only the selected window may speak for the canvas here; a signal from another pane is
    // dropped so that it does not change controls meant for the selection.
    if (pScreen && pScreen == m_pSelScreen)
        emit support_ptz(pScreen);
}

void WallScene::OnShowPtz(WallScreen* pScreen, bool bShow)
{
    if (pScreen && pScreen == m_pSelScreen)
        emit show_ptz(pScreen, bShow);
}

// ---- task results ---------------------------------------------------------------

void WallScene::OnTaskResult(int nRet, TaskThread* pThread)
{
    // Common end of the worker threads. For a batch the last error of its items takes precedence,
    // and nRet is used only when no item left one, so a single notice appears however many items
    // failed.
    int nErr = 0;
    // The cast gives null for a task that is no batch, and then only nRet counts.
    if (auto* pBatch = qobject_cast<WallBatchTaskThread*>(pThread)) {
        nErr = pBatch->GetLastError();
        if (pBatch->GetFailCount() > 0) {
            Log(4, __LINE__,
                QStringLiteral("%1 of %2 %3 failed (last: %4)")
                    .arg(pBatch->GetFailCount())
                    .arg(pBatch->GetItemCount())
                    .arg(QLatin1String(pBatch->ItemKind()))
                    .arg(nErr));
        }
    }
    if (nErr == 0)
        nErr = nRet;
    if (nErr != 0)
        ShowErrNotice(nErr);
    // A refused audio item sent no finish signal: the marks follow what the
    // service holds now.
    if (auto* pAudio = qobject_cast<WallBatchOperateAudioThread*>(pThread)) {
        if (pAudio->GetFailCount() > 0)
            UpdateAudioOut();
    }
    // Done after success and failure alike, since part of a batch may have changed panes before
    // another item failed.
    CollectScene();
}
