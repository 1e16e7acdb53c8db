// Audio outputs of the wall canvas: the wall's output channels and their
// names, the channel the wall's sub-windows send their sound to, moving or
// removing those outputs when the operator picks another channel, and
// handing every sub-window pane its output.

#include "wall_scene.h"
#include "wall_readscope.h"
#include "wall_scene_p.h"

#include "wall_audioinfo.h"
#include "wall_batchoperateaudio_thread.h"
#include "wall_screen.h"

#include "svc/servicemanager.h"

#include <memory>

using namespace wall_scene_p;

namespace {

// The value travels as a plain int from ChooseAudioChannel to the task thread, and
// OnOperateFinished compares the thread's answer with it.
enum AudioOp
{
    AUDIO_OP_DELETE = 0,
    AUDIO_OP_SET = 1
};

// Removes another wall's output so that this wall can take its channel.
void FreeAudioOut(CVideoWallAudioOut oOut)
{
    const qint64 lChn = oOut.oAudioOut.lChnId;
    const int nRet = CServiceManager::GetInstance()->VideoWallDeleteSubWndAudioOut(oOut.lWallId, oOut.nWndId,
                                                                                   oOut.nSubWndId, oOut.oAudioOut);
    // A failure is logged and not passed on: both callers carry on and mark the channel as this
    // wall's.
    if (nRet != 0)
        Log(4, __LINE__, QStringLiteral("Failed to free audio channel %1 of wall %2 (%3)")
                             .arg(lChn)
                             .arg(oOut.lWallId)
                             .arg(nRet));
}

} // namespace

// ---- channels -----------------------------------------------------------------

void WallScene::LoadAudioChannels()
{
    // The chosen channel belongs to one wall: another wall starts without.
    if (m_lAudioChnWall != m_oWallInfo.lWallId) {
        m_lAudioChn = 0;
        m_lAudioChnWall = m_oWallInfo.lWallId;
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    bool bEmpty = true;
    // bAudioPort picks one of two sources, and only that one's list is refreshed. AudioChannelIds
    // and BuildAudioChannelMap must test the same flag, or they would read the list that was not
    // fetched here.
    if (m_oCapability.bAudioPort != 0) {
        m_lstAudioPort.clear();
        nRet = pSvc->VideoWallGetAudioOutChnInfoList(m_oWallInfo.lWallId, m_lstAudioPort);
        bEmpty = m_lstAudioPort.empty();
    } else {
        m_lstAudioChnId.clear();
        nRet = pSvc->VideoWallGetAudioOutChnlList(m_oWallInfo.lWallId, m_lstAudioChnId);
        bEmpty = m_lstAudioChnId.empty();
    }
    if (nRet != 0) {
        m_bHasAudioOut = false;
        Log(4, __LINE__, QStringLiteral("Failed to get the audio outputs of wall %1 (%2)")
                             .arg(m_oWallInfo.lWallId)
                             .arg(nRet));
        ShowErrNotice(nRet);
        return;
    }
    // An empty list is no error: the wall then simply has no audio output, and no notice appears.
    m_bHasAudioOut = !bEmpty;
    if (m_bHasAudioOut)
        BuildAudioChannelMap();
}

// Returns a new list by value, so a caller may loop over it while the members change. Port numbers
// are widened to qint64, the key type of the channel map.
std::list<qint64> WallScene::AudioChannelIds() const
{
    if (m_oCapability.bAudioPort == 0)
        return m_lstAudioChnId;
    std::list<qint64> lstId;
    for (const CAudioPortInfo& oPort : m_lstAudioPort)
        lstId.push_back(qint64(oPort.nPortId));
    return lstId;
}

// Needs the window panes in place, because the in-use marks come from their records. The
// FindAudioOut calls also adjust m_lAudioChn, so building the map can settle which channel the
// wall uses.
void WallScene::BuildAudioChannelMap()
{
    m_mapAudioChn.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CAudioOutInfo oScratch;
    if (m_oCapability.bAudioPort != 0) {
        for (const CAudioPortInfo& oPort : m_lstAudioPort) {
            const qint64 lId = qint64(oPort.nPortId);
            WallAudioChannel oChn;
            oChn.strName = QString::fromStdString(oPort.strName);
            oChn.bInUse = FindAudioOut(lId, oScratch);
            m_mapAudioChn.insert(std::make_pair(lId, oChn));
        }
        return;
    }
    // Ports bring their names along; plain channel ids need one service request each for the name.
    for (const qint64 lId : m_lstAudioChnId) {
        std::string strName;
        pSvc->GetTkAudioChnName(m_oWallInfo.lWallId, lId, strName);
        WallAudioChannel oChn;
        oChn.strName = QString::fromStdString(strName);
        oChn.bInUse = FindAudioOut(lId, oScratch);
        m_mapAudioChn.insert(std::make_pair(lId, oChn));
    }
}

// More than a lookup: a channel used by one of this wall's windows becomes m_lAudioChn. With
// m_lAudioChn 4, finding 6 on another wall leaves 4 in place, finding 4 there resets it to 0, and
// finding 6 in this wall's own windows makes it 6.
bool WallScene::FindAudioOut(const qint64& lChn, CAudioOutInfo& oOut)
{
    CVideoWallAudioOut oFound;
    if (FindAudioOutInWnds(lChn, oFound)) {
        oOut = oFound.oAudioOut;
        m_lAudioChn = oOut.lChnId;
        return true;
    }
    if (FindAudioOutInOtherWall(lChn, oFound)) {
        // Only the wall's own channel, now serving another wall, is lost;
        // another wall's use of some other channel says nothing about ours.
        if (lChn == m_lAudioChn)
            m_lAudioChn = 0;
        oOut = oFound.oAudioOut;
        return true;
    }
    return false;
}

bool WallScene::FindAudioOutInWnds(const qint64& lChn, CVideoWallAudioOut& oOut)
{
    // Sub-windows without an output carry a channel of 0 or less, so a search for 0 would
    // otherwise match the first of them.
    if (lChn <= 0)
        return false;
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        const CVideoWallSceneWndBean* pWnd = pScreen->CollectWndBean();
        for (const auto& oEntry : pWnd->m_mapSubWnd) {
            if (oEntry.second.oAudioOut.lChnId != lChn)
                continue;
            oOut.lWallId = m_oWallInfo.lWallId;
            oOut.nWndId = pWnd->m_nWndId;
            oOut.nSubWndId = oEntry.first;
            oOut.oAudioOut = oEntry.second.oAudioOut;
            return true;
        }
    }
    return false;
}

// Walls are searched in ascending id order and the first match wins. This wall's entry is skipped,
// as FindAudioOutInWnds covers its windows from the panes' own records.
bool WallScene::FindAudioOutInOtherWall(const qint64& lChn, CVideoWallAudioOut& oOut)
{
    if (lChn <= 0)
        return false;
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapOut);
    for (const auto& oWall : mapOut) {
        if (oWall.first == m_oWallInfo.lWallId)
            continue;
        for (const CVideoWallAudioOut& oItem : oWall.second) {
            if (oItem.oAudioOut.lChnId == lChn) {
                oOut = oItem;
                return true;
            }
        }
    }
    return false;
}

// Leaves at most one channel marked. With channels 3, 5 and 8, passing 5 marks 5 and clears the
// other two; 0 or less clears all three.
void WallScene::MarkAudioChannel(const qint64& lChn)
{
    for (auto& oEntry : m_mapAudioChn)
        oEntry.second.bInUse = lChn > 0 && oEntry.first == lChn;
}

// ---- the sub-windows' outputs ---------------------------------------------------

void WallScene::OnRefreshAudioInfo()
{
    // Panes still to be built read the outputs anew.
    m_oBuildReads.Clear();
    // Every pane's refresh reads the same list and channels: once here.
    const WallReadScope oReads;
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    WallReadScope::AudioOutList(mapOut);
    CVideoWallAudioOut oWallOut;
    // When the service lists nothing for this wall, oWallOut stays default-constructed and the
    // panes are handed that.
    const auto it = mapOut.find(m_oWallInfo.lWallId);
    if (it != mapOut.end()) {
        for (const CVideoWallAudioOut& oItem : it->second)
            oWallOut = oItem;
    }

    // The scene's window records are rebuilt from the panes, each collected after its SetAudioOut,
    // so that they include the refreshed output. They end up in the order of m_lstScreen.
    m_oScene.m_lstWnd.clear();
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        pScreen->SetAudioOut(oWallOut);
        m_oScene.m_lstWnd.push_back(*pScreen->CollectWndBean());
    }
    emit select_changed();
}

void WallScene::UpdateAudioOut()
{
    const WallReadScope oReads;
    // Must come before the search below, which reads the panes' records that this call renews.
    OnRefreshAudioInfo();
    // Ports count as much as channel ids: a decoder reporting ports must
    // keep its marks too.
    bool bFound = false;
    CAudioOutInfo oInfo;
    for (const qint64 lId : AudioChannelIds()) {
        if (FindAudioOut(lId, oInfo)) {
            MarkAudioChannel(oInfo.lChnId);
            bFound = true;
        }
    }
    if (!bFound)
        MarkAudioChannel(0);
}

// ---- picking a channel ---------------------------------------------------------

void WallScene::OpenAudioManager()
{
    // The choice is not needed here: ChooseAudioChannel itself stores and applies it.
    qint64 lChn = 0;
    ChooseAudioChannel(lChn);
}

bool WallScene::ChooseAudioChannel(qint64& lChn)
{
    qint64 lSel = 0;
    {
        // The inner block destroys the dialog before the overwrite question can open.
        std::unique_ptr<WallAudioInfo> pDlg(new WallAudioInfo(nullptr));
        pDlg->SetAudioInfo(m_lAudioChn, &m_mapAudioChn);
        if (RunDialog(pDlg.get()) != 1)
            return false;
        lSel = pDlg->GetSelAudioChn();
    }
    // Picking the channel already in use counts as no change, so no output is removed and set
    // again.
    if (lSel == m_lAudioChn)
        return false;
    lChn = lSel;

    CVideoWallAudioOut oOther;
    // A choice of 0 or less, which removes the outputs, finds nothing here and so never raises the
    // question.
    if (FindAudioOutInOtherWall(lSel, oOther)) {
        CVideoWallInfo oWall;
        CServiceManager::GetInstance()->VideoWallGetWall(oOther.lWallId, oWall);
        const QString strText = tr("The audio channel has been configured in %1, overwrite the configuration ?")
                                    .arg(QString::fromStdString(oWall.strName));
        if (AskYesNo(strText) != 1)
            return false;
        FreeAudioOut(oOther);
    }

    // Set before the batch call, which reads the new channel from this member.
    m_lAudioChn = lSel;
    BatchOperateAudio(lSel > 0 ? AUDIO_OP_SET : AUDIO_OP_DELETE);
    MarkAudioChannel(m_lAudioChn);
    return true;
}

// Takes the channel back without asking, unlike ChooseAudioChannel. With no channel chosen nothing
// is found, and the marks are cleared.
void WallScene::ReclaimAudioChannel()
{
    CVideoWallAudioOut oOther;
    if (FindAudioOutInOtherWall(m_lAudioChn, oOther))
        FreeAudioOut(oOther);
    MarkAudioChannel(m_lAudioChn);
}

void WallScene::BatchOperateAudio(int nOp)
{
    std::list<CVideoWallAudioOut> lstOut;
    // In the task editor the list stays empty, so no output is touched on the service; only the
    // chosen channel and its mark change.
    if (m_nSceneMode != 2) {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
            const CVideoWallSceneWndBean* pWnd = pScreen->CollectWndBean();
            for (const auto& oEntry : pWnd->m_mapSubWnd) {
                // Only sub-windows that already have an output are handled, so changing the
                // channel gives no sound to the others.
                if (oEntry.second.oAudioOut.lChnId <= 0)
                    continue;
                CVideoWallAudioOut oOut;
                oOut.lWallId = m_oWallInfo.lWallId;
                oOut.nWndId = pWnd->m_nWndId;
                oOut.nSubWndId = oEntry.first;
                oOut.oAudioOut = oEntry.second.oAudioOut;
                if (nOp == AUDIO_OP_SET) {
                    // The old output goes before the task sets the new one.
                    CAudioOutInfo oOld = oEntry.second.oAudioOut;
                    // Example: moving from channel 5 to 7 deletes the output with 5 here, and the
                    // task's entry then carries 7. For a removal the entry keeps 5, the channel to
                    // delete.
                    pSvc->VideoWallDeleteSubWndAudioOut(oOut.lWallId, oOut.nWndId, oOut.nSubWndId, oOld);
                    oOut.oAudioOut.lChnId = m_lAudioChn;
                }
                lstOut.push_back(oOut);
            }
        }
    }
    // Without a thread OnOperateFinished is not called from here, so ChooseAudioChannel sets the
    // mark itself.
    if (lstOut.empty())
        return;

    auto* pThread = new WallBatchOperateAudioThread(lstOut, nOp);
    // The name has several overloads; qOverload picks the one taking the operation.
    connect(pThread, &WallBatchOperateAudioThread::opera_audio_finished, this,
            qOverload<int>(&WallScene::OnOperateFinished));
    StartTask(pThread);
}

void WallScene::OnOperateFinished(int nOp)
{
    UpdateAudioOut();
    // After a removal the marks are cleared whatever the refresh found, including another wall's
    // use of a channel.
    if (nOp == AUDIO_OP_DELETE)
        MarkAudioChannel(0);
}
