// Audio output of a wall window: the wall's output handed to the window's
// sub-window panes, and the canvas's channel asked for by a pane.

#include "wall_screen.h"

#include "wall_pane.h"
#include "wall_scene.h"

void WallScreen::SetAudioOut(CVideoWallAudioOut& oOut)
{
    if (m_bPanesPending) {
        // Panes not built yet take the output with their records.
        const int nCount = PaneCountOf(m_oWndBean.m_nLayout);
        for (int i = 0; i < nCount; ++i) {
            auto it = m_oWndBean.m_mapSubWnd.find(i);
            const int nSub = it != m_oWndBean.m_mapSubWnd.end() ? it->second.nSubWndId : i;
            const bool bOut = oOut.nWndId == GetWndId() && oOut.nSubWndId == nSub;
            if (it == m_oWndBean.m_mapSubWnd.end()) {
                if (!bOut)
                    continue;
                CVideoWallSceneSubWndInfo oEmpty;
                oEmpty.nSubWndId = i;
                it = m_oWndBean.m_mapSubWnd.emplace(i, oEmpty).first;
            }
            it->second.oAudioOut = bOut ? oOut.oAudioOut : CAudioOutInfo();
        }
        return;
    }
    // Only the panes whose output changes are styled again.
    for (WallPane* pPane : qAsConst(m_lstPane)) {
        CVideoWallSceneSubWndInfo& oSub = pPane->GetSubWndInfo();
        const bool bOut = oOut.nWndId == GetWndId() && oOut.nSubWndId == pPane->GetSubWndIndex();
        const CAudioOutInfo oNew = bOut ? oOut.oAudioOut : CAudioOutInfo();
        if (oSub.oAudioOut == oNew)
            continue;
        oSub.oAudioOut = oNew;
        pPane->RefreshStyle(false);
    }
}

qint64 WallScreen::GetAudioChn()
{
    WallScene* pScene = GetScene();
    return pScene ? pScene->GetAudioChn() : -1;
}

bool WallScreen::HasAudioChn()
{
    WallScene* pScene = GetScene();
    return pScene && pScene->HasAudioChn();
}

bool WallScreen::HasAudioOut()
{
    WallScene* pScene = GetScene();
    return pScene && pScene->HasAudioOut();
}

bool WallScreen::ChooseAudioChannel(qint64& lChn)
{
    WallScene* pScene = GetScene();
    return pScene && pScene->ChooseAudioChannel(lChn);
}
