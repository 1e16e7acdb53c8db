// Audio output of a wall window: the wall's output handed to the window's
// sub-window panes, and the canvas's channel asked for by a pane.

#include "wall_screen.h"

#include "wall_pane.h"
#include "wall_scene.h"

void WallScreen::SetAudioOut(CVideoWallAudioOut& oOut)
{
    for (WallPane* pPane : qAsConst(Panes())) {
        CVideoWallSceneSubWndInfo& oSub = pPane->GetSubWndInfo();
        if (oOut.nWndId == GetWndId() && oOut.nSubWndId == pPane->GetSubWndIndex())
            oSub.oAudioOut = oOut.oAudioOut;
        else
            oSub.oAudioOut = CAudioOutInfo();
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
