// Sequences bound to windows of the canvas's scene: the stored bindings, the
// windows that run one sequence together (drawn with the related border),
// picking windows by check box, the play commands of a window's sequence and
// the sequence shown over the whole wall.

#include "wall_scene.h"
#include "wall_scene_p.h"

#include "wall_pane.h"
#include "wall_screen.h"

#include "svc/servicemanager.h"
#include "svc/sequence/beans_sequence.h"

#include <algorithm>

using namespace wall_scene_p;

namespace {

// Kinds of change of a sequence notice.
const qint64 kSeqDeleted = 1;
const qint64 kSeqChanged = 2;

bool Lists(const CPatrolSceneWndsBindInfo& oBind, int nWndId)
{
    return std::find(oBind.lstWndId.begin(), oBind.lstWndId.end(), nWndId) != oBind.lstWndId.end();
}

} // namespace

// ---- bookkeeping --------------------------------------------------------------------

bool WallScene::HasPatrolBindInfo(qint64 lBindId)
{
    for (const CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (oBind.lBindId == lBindId)
            return true;
    }
    return false;
}

void WallScene::AddPatrolBindInfo(CPatrolSceneWndsBindInfo& oBind)
{
    if (HasPatrolBindInfo(oBind.lBindId))
        return;
    CPatrolSceneWndsBindInfo oCopy = oBind;
    oCopy.nWndCount = int(oCopy.lstWndId.size());
    m_oScene.m_lstPatrol.push_back(oCopy);
    m_oScene.m_nPatrolCount = int(m_oScene.m_lstPatrol.size());
}

void WallScene::UpdatePatrolBindInfo(CPatrolSceneWndsBindInfo& oBind)
{
    // A binding not stored yet is added, also beside other bindings.
    if (!HasPatrolBindInfo(oBind.lBindId)) {
        AddPatrolBindInfo(oBind);
        return;
    }
    for (CPatrolSceneWndsBindInfo& oStored : m_oScene.m_lstPatrol) {
        if (oStored.lBindId != oBind.lBindId)
            continue;
        oStored = oBind;
        oStored.nWndCount = int(oStored.lstWndId.size());
    }
}

int WallScene::GetPatrolBindInfo(qint64 lBindId, CPatrolSceneWndsBindInfo& oBind)
{
    for (const CPatrolSceneWndsBindInfo& oStored : m_oScene.m_lstPatrol) {
        if (oStored.lBindId == lBindId) {
            oBind = oStored;
            return 0;
        }
    }
    return -1;
}

qint64 WallScene::FindPatrolOfWnd(int nWndId)
{
    for (const CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (Lists(oBind, nWndId))
            return oBind.lBindId;
    }
    return -1;
}

void WallScene::GetRelatedWnds(WallScreen* pScreen, QList<WallScreen*>& lstOut)
{
    if (!pScreen)
        return;
    const int nWndId = pScreen->GetWndId();
    for (const CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (!Lists(oBind, nWndId))
            continue;
        for (WallScreen* pOther : qAsConst(m_lstScreen)) {
            if (Lists(oBind, pOther->GetWndId()))
                lstOut.append(pOther);
        }
        return;
    }
}

void WallScene::FillPatrolBindWnds(CPatrolSceneWndsBindInfo& oBind, QList<WallScreen*>& lstWnd)
{
    for (WallScreen* pScreen : qAsConst(lstWnd)) {
        if (pScreen)
            oBind.lstWndId.push_back(pScreen->GetWndId());
    }
    oBind.nWndCount = int(oBind.lstWndId.size());
}

void WallScene::SetPatrolOfWnds(qint64 lBindId, QList<WallScreen*>& lstWnd)
{
    for (WallScreen* pScreen : qAsConst(lstWnd)) {
        if (!pScreen)
            continue;
        if (lBindId != -1)
            pScreen->GetWndBean().m_lSeqId = lBindId;
        pScreen->RefreshLayout();
    }
}

void WallScene::DeletePatrolBindInfo(qint64 lBindId)
{
    if (lBindId == -1)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (auto it = m_oScene.m_lstPatrol.begin(); it != m_oScene.m_lstPatrol.end();) {
        if (it->lBindId != lBindId) {
            ++it;
            continue;
        }
        // Dropped here whatever the service answers.
        const int nRet = pSvc->VideoWallDeletePatrolToScene(m_oWallInfo.lWallId, lBindId);
        if (nRet != 0)
            Log(4, __LINE__, QStringLiteral("Failed to delete sequence binding %1 (%2)").arg(lBindId).arg(nRet));
        it = m_oScene.m_lstPatrol.erase(it);
    }
    m_oScene.m_nPatrolCount = int(m_oScene.m_lstPatrol.size());
}

void WallScene::ClearPatrolBindInfo()
{
    m_oScene.m_lstPatrol.clear();
    m_oScene.m_nPatrolCount = 0;
}

void WallScene::SortWndsByNo(QList<WallScreen*>& lstWnd)
{
    std::stable_sort(lstWnd.begin(), lstWnd.end(), &WallScene::LessByWndNo);
}

QList<WallScreen*>& WallScene::GetCheckedWnds()
{
    m_lstCheckedScreen.clear();
    for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
        if (pScreen->IsChecked())
            m_lstCheckedScreen.append(pScreen);
    }
    SortWndsByNo(m_lstCheckedScreen);
    return m_lstCheckedScreen;
}

void WallScene::FindScreens(QList<int>& lstId, QList<WallScreen*>& lstOut)
{
    for (int nId : qAsConst(lstId)) {
        for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
            if (pScreen->GetWndId() == nId)
                lstOut.append(pScreen);
        }
    }
}

// ---- binding changes sent to the service --------------------------------------------

qint64 WallScene::TakeWndFromPatrolBind(int nWndId)
{
    for (CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (!Lists(oBind, nWndId))
            continue;
        oBind.lstWndId.remove(nWndId);
        oBind.nWndCount = int(oBind.lstWndId.size());
        return oBind.lBindId;
    }
    return -1;
}

int WallScene::PruneBindWnds(qint64 lBindId)
{
    int nCount = 0;
    for (CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (oBind.lBindId != lBindId)
            continue;
        oBind.lstWndId.remove_if([this](int nId) { return FindScreen(nId) == nullptr; });
        oBind.nWndCount = int(oBind.lstWndId.size());
        nCount = oBind.nWndCount;
    }
    return nCount;
}

void WallScene::RemoveWndsFromPatrol(QList<WallScreen*>& lstWnd)
{
    QList<qint64> lstBind;
    for (WallScreen* pScreen : qAsConst(lstWnd)) {
        if (!pScreen)
            continue;
        const qint64 lBindId = TakeWndFromPatrolBind(pScreen->GetWndId());
        if (lBindId != -1 && !lstBind.contains(lBindId))
            lstBind.append(lBindId);
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (qint64 lBindId : qAsConst(lstBind)) {
        // A window closed meanwhile (a service notice) is not sent again.
        PruneBindWnds(lBindId);
        CPatrolSceneWndsBindInfo oBind;
        if (GetPatrolBindInfo(lBindId, oBind) != 0)
            continue;
        if (oBind.nWndCount == 0) {
            DeletePatrolBindInfo(lBindId);
            continue;
        }
        int nRet = pSvc->VideoWallModifyPatrolToScene(m_oWallInfo.lWallId, oBind);
        if (nRet == 0)
            nRet = pSvc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, lBindId, PATROL_CMD_PLAY);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
    }
}

void WallScene::GetBindsOfPatrol(qint64 lSeqId, std::list<CPatrolSceneWndsBindInfo>& lstOut)
{
    for (const CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (oBind.lSeqId == lSeqId)
            lstOut.push_back(oBind);
    }
}

void WallScene::DeleteBindsOfPatrol(qint64 lSeqId)
{
    if (lSeqId == -1)
        return;
    std::list<CPatrolSceneWndsBindInfo> lstBind;
    GetBindsOfPatrol(lSeqId, lstBind);
    for (const CPatrolSceneWndsBindInfo& oBind : lstBind) {
        DeletePatrolBindInfo(oBind.lBindId);
        // The windows of a binding that is gone run no sequence any more.
        for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
            if (pScreen->GetPatrolId() != oBind.lBindId)
                continue;
            pScreen->GetWndBean().m_lSeqId = -1;
            pScreen->GetWndBean().m_bSeqPaused = 0;
            pScreen->RefreshLayout();
            pScreen->StylePanes(false);
        }
    }
}

void WallScene::RestartBindsOfPatrol(qint64 lSeqId)
{
    if (lSeqId == -1)
        return;
    std::list<CPatrolSceneWndsBindInfo> lstBind;
    GetBindsOfPatrol(lSeqId, lstBind);
    if (lstBind.empty())
        return;
    // One stay time for every binding of the sequence.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CPatrolBean oPatrol;
    if (pSvc->PatrolGetElement(lSeqId, oPatrol) != 0)
        return;
    for (CPatrolSceneWndsBindInfo& oBind : lstBind) {
        oBind.nStayTime = oPatrol.nInterval;
        int nRet = pSvc->VideoWallModifyPatrolToScene(m_oWallInfo.lWallId, oBind);
        if (nRet == 0)
            nRet = pSvc->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, oBind.lBindId, PATROL_CMD_PLAY);
        if (nRet != 0) {
            ShowErrNotice(nRet);
            return;
        }
    }
}

void WallScene::UpdateBindInfo(CEventBean oEvent)
{
    // The notice carries the sequence id in its low 32 bits.
    const qint64 lSeqId = qint64(qint32(quint32(quint64(oEvent.lParam1) & 0xffffffffu)));
    if (oEvent.lParam2 == kSeqDeleted)
        DeleteBindsOfPatrol(lSeqId);
    else if (oEvent.lParam2 == kSeqChanged)
        RestartBindsOfPatrol(lSeqId);
}

// ---- display ------------------------------------------------------------------------

void WallScene::ShowRelatedWnds(WallScreen* pScreen, bool bSelect)
{
    if (!pScreen)
        return;
    QList<WallScreen*> lstRelated;
    GetRelatedWnds(pScreen, lstRelated);
    if (lstRelated.isEmpty())
        lstRelated.append(pScreen);
    pScreen->SetSelected(bSelect);
    for (WallScreen* pOther : qAsConst(lstRelated))
        pOther->StylePanes(pOther != pScreen);
}

void WallScene::OnDrawRelatedWnds(WallScreen* pOld, WallScreen* pNew)
{
    if (!pNew)
        return;
    // The old window may have been closed while the selection moved.
    if (pOld && !m_lstScreen.contains(pOld))
        pOld = nullptr;
    if (pOld && pOld->IsInPatrol()) {
        QList<WallScreen*> lstRelated;
        GetRelatedWnds(pOld, lstRelated);
        bool bSameSequence = false;
        for (WallScreen* pScreen : qAsConst(lstRelated)) {
            if (pScreen->GetWndId() == pNew->GetWndId())
                bSameSequence = true;
        }
        if (bSameSequence && pNew->GetWndId() != pOld->GetWndId()) {
            pOld->StylePanes(true);
            return;
        }
        for (WallScreen* pScreen : qAsConst(lstRelated))
            pScreen->StylePanes(false);
    }
    if (pNew->IsInPatrol())
        ShowRelatedWnds(pNew, true);
}

void WallScene::SortPatrolBindWnds(CPatrolSceneWndsBindInfo& oBind, QList<WallScreen*>& lstWnd)
{
    for (int nId : oBind.lstWndId) {
        for (WallScreen* pScreen : qAsConst(m_lstScreen)) {
            if (pScreen->GetWndId() != nId || lstWnd.contains(pScreen))
                continue;
            pScreen->CollectWndBean();
            lstWnd.append(pScreen);
        }
    }
    SortWndsByNo(lstWnd);
    oBind.lstWndId.clear();
    for (WallScreen* pScreen : qAsConst(lstWnd))
        oBind.lstWndId.push_back(pScreen->GetWndId());
    // The count follows the list: windows without a pane are no longer bound.
    oBind.nWndCount = int(oBind.lstWndId.size());
}

void WallScene::RefreshPatrolBinds()
{
    for (CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        QList<WallScreen*> lstWnd;
        SortPatrolBindWnds(oBind, lstWnd);
        for (WallScreen* pScreen : qAsConst(lstWnd))
            pScreen->StylePanes(false);
    }
    m_oScene.m_nPatrolCount = int(m_oScene.m_lstPatrol.size());
}

// ---- picking windows by check box -------------------------------------------------------

void WallScene::SetShowCheckBox(bool bShow)
{
    m_bCheckBoxMode = bShow;
}

void WallScene::ShowWndCheckBoxes()
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->ShowCheckBox();
}

void WallScene::HideWndCheckBoxes()
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->HideCheckBox();
}

void WallScene::ClearWndCheckBoxes()
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->ClearCheck();
}

void WallScene::CheckAllWnds(bool bChecked)
{
    for (WallScreen* pScreen : qAsConst(m_lstScreen))
        pScreen->SetChecked(bChecked);
}

// ---- play control of a window's sequence ------------------------------------------------

bool WallScene::SendPatrolCommand(WallScreen* pScreen, int nCommand)
{
    if (!pScreen) {
        Log(3, __LINE__, QStringLiteral("pScreen == NULL"));
        return false;
    }
    const qint64 lBindId = FindPatrolOfWnd(pScreen->GetWndId());
    const int nRet = CServiceManager::GetInstance()->VideoWallPatrolPlayControl(m_oWallInfo.lWallId, lBindId, nCommand);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return false;
    }
    return true;
}

void WallScene::NextPatrol(WallScreen* pScreen)
{
    SendPatrolCommand(pScreen, PATROL_CMD_NEXT);
}

void WallScene::PreviousPatrol(WallScreen* pScreen)
{
    SendPatrolCommand(pScreen, PATROL_CMD_PREVIOUS);
}

void WallScene::PausePatrol(WallScreen* pScreen, bool bPause)
{
    if (!SendPatrolCommand(pScreen, bPause ? PATROL_CMD_PAUSE : PATROL_CMD_RESUME))
        return;
    const qint64 lBindId = FindPatrolOfWnd(pScreen->GetWndId());
    for (CPatrolSceneWndsBindInfo& oBind : m_oScene.m_lstPatrol) {
        if (oBind.lBindId == lBindId)
            oBind.nPlayState = bPause ? PATROL_STATE_PAUSED : PATROL_STATE_RESUMED;
    }
}

// ---- the whole-wall sequence ------------------------------------------------------------

bool WallScene::SetGroupPatrolStatus(bool bOn)
{
    // The whole group id, as the other group calls send it.
    const int nRet = CServiceManager::GetInstance()->VideoWallSetGroupPatrolStatus(
        m_oWallInfo.lWallId, m_oScene.m_lGroupId, bOn ? 1 : 0);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return false;
    }
    return true;
}

bool WallScene::StartSeqDisplay(COMMON_ID lResId)
{
    const int nRet = CServiceManager::GetInstance()->VideoWallStartSeqDisplay(
        m_oWallInfo.lWallId, m_oScene.m_lGroupId, lResId, RESOURCE_TYPE_WALL_GROUP);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return false;
    }
    return true;
}

void WallScene::PauseSeqDisplay(bool bPause)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet =
        bPause ? pSvc->VideoWallPauseSeqDisplay(m_oWallInfo.lWallId, m_oScene.m_lGroupId, RESOURCE_TYPE_WALL_GROUP)
               : pSvc->VideoWallResumeSeqDisplay(m_oWallInfo.lWallId, m_oScene.m_lGroupId, RESOURCE_TYPE_WALL_GROUP);
    if (nRet != 0)
        ShowErrNotice(nRet);
}

bool WallScene::StopSeqDisplay()
{
    const int nRet = CServiceManager::GetInstance()->VideoWallStopSeqDisplay(m_oWallInfo.lWallId, m_oScene.m_lGroupId,
                                                                             RESOURCE_TYPE_WALL_GROUP);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return false;
    }
    return true;
}
