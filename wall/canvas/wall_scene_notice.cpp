// Window change notices handed in by the wall operation page: a window of
// this wall was added, deleted or changed elsewhere, and the canvas follows.

#include "wall_scene.h"
#include "wall_readscope.h"
#include "wall_scene_p.h"

#include "wall_screen.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include <limits>

using namespace wall_scene_p;

namespace {

enum {
    WND_ADDED = 0,
    WND_DELETED = 1,
    WND_CHANGED = 2
};

} // namespace

bool WallScene::UpdateWnds(std::map<COMMON_ID, COMMON_ID>& wndToWall, int nChangeType)
{
    const WallReadScope oReads;
    bool bChanged = false;
    for (const auto& oEntry : wndToWall) {
        const COMMON_ID lWallId = oEntry.second;
        if (lWallId != 0 && lWallId != -1 && lWallId != m_oWallInfo.lWallId)
            continue;
        if (RefreshWnd(oEntry.first, nChangeType))
            bChanged = true;
    }
    if (bChanged)
        CollectScene();
    return bChanged;
}

bool WallScene::RefreshWnd(COMMON_ID lWndId, int nChangeType)
{
    bool bSort = false;
    bool bShow = false;
    const bool bChanged = ApplyWndChange(lWndId, nChangeType, bSort, bShow);
    if (bSort)
        SortByLayer();
    if (bShow)
        SetShowType(3);
    return bChanged;
}

bool WallScene::ApplyWndChanges(const std::map<COMMON_ID, int>& mapWndChange)
{
    // The changed windows' panes share their channel and audio output reads.
    const WallReadScope oReads;
    // Several windows' records come in one read of the wall's list, made
    // when the first of them is needed.
    WndBatchReads oBatch;
    if (mapWndChange.size() > 1)
        m_pWndReads = &oBatch;
    struct ReadsReset
    {
        WndBatchReads*& pReads;
        ~ReadsReset() { pReads = nullptr; }
    } oReset{m_pWndReads};
    bool bChanged = false;
    bool bSort = false;
    bool bShow = false;
    for (const auto& oEntry : mapWndChange) {
        int nChangeType = oEntry.second;
        if (nChangeType == WND_CHANGE_SYNC) {
            const bool bShown = oEntry.first >= std::numeric_limits<int>::min()
                && oEntry.first <= std::numeric_limits<int>::max() && FindScreen(int(oEntry.first));
            nChangeType = bShown ? WND_CHANGED : WND_ADDED;
        }
        if (ApplyWndChange(oEntry.first, nChangeType, bSort, bShow))
            bChanged = true;
    }
    // Layers, show type and the scene record once for the whole batch.
    if (bSort)
        SortByLayer();
    if (bShow)
        SetShowType(3);
    if (bChanged)
        CollectScene();
    return bChanged;
}

bool WallScene::ApplyWndChange(COMMON_ID lWndId, int nChangeType, bool& bSort, bool& bShow)
{
    WallScreen* pScreen = nullptr;
    for (WallScreen* pCandidate : qAsConst(m_lstScreen)) {
        if (pCandidate->GetWndId() == lWndId) {
            pScreen = pCandidate;
            break;
        }
    }
    if (!pScreen) {
        if (nChangeType != WND_ADDED)
            return false;
        // Window ids are 32-bit: a wider id must not be read as another window.
        if (lWndId < std::numeric_limits<int>::min() || lWndId > std::numeric_limits<int>::max()) {
            Log(4, __LINE__, QStringLiteral("Failed to add wnd %1").arg(lWndId));
            return false;
        }
        CVideoWallSceneWndBean oRecord;
        const int nRet = ReadWnd(int(lWndId), oRecord);
        if (nRet != 0) {
            Log(4, __LINE__, QStringLiteral("Failed to add wnd %1").arg(lWndId));
            return false;
        }
        CreateScreen(oRecord);
        if (m_nNextLayer < oRecord.m_nLayer)
            m_nNextLayer = oRecord.m_nLayer + 1;
        // The new pane was appended on top: a lower layer goes below.
        bSort = true;
        bShow = true;
        return true;
    }

    switch (nChangeType) {
    case WND_CHANGED: {
        // A failed read keeps the pane with the record it has.
        CVideoWallSceneWndBean oRecord;
        const int nRet = ReadWnd(int(lWndId), oRecord);
        if (nRet != 0) {
            Log(4, __LINE__, QStringLiteral("Failed to get wnd %1").arg(lWndId));
            return false;
        }
        pScreen->SetWndBean(oRecord);
        pScreen->UpdateCoord();
        ApplyWndZoom(pScreen);
        if (m_nNextLayer < oRecord.m_nLayer)
            m_nNextLayer = oRecord.m_nLayer + 1;
        bSort = true;
        return true;
    }
    case WND_DELETED:
        if (m_pSelScreen == pScreen)
            ClearSelScreen();
        m_lstScreen.removeAll(pScreen);
        delete pScreen;
        return true;
    default: // added: already shown
        return false;
    }
}

int WallScene::ReadWnd(int nWndId, CVideoWallSceneWndBean& oWnd) const
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_pWndReads && !m_pWndReads->bTried) {
        m_pWndReads->bTried = true;
        std::list<CVideoWallSceneWndBean> lstWnd;
        if (pSvc->VideoWallGetSceneWndList(m_oWallInfo.lWallId, lstWnd) == 0) {
            for (CVideoWallSceneWndBean& oItem : lstWnd)
                m_pWndReads->mapWnd[oItem.m_nWndId] = std::move(oItem);
            m_pWndReads->bRead = true;
        }
    }
    if (!m_pWndReads || !m_pWndReads->bRead)
        return pSvc->VideoWallGetSceneWnd(m_oWallInfo.lWallId, nWndId, oWnd);
    const auto it = m_pWndReads->mapWnd.find(nWndId);
    if (it == m_pWndReads->mapWnd.end()) {
        oWnd = CVideoWallSceneWndBean();
        return SVC_ERR_NOT_FOUND;
    }
    oWnd = it->second;
    return 0;
}
