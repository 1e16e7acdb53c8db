// The sequence bound to a wall window: starting one on the window, joining a
// kept binding again, stopping, pausing the window's sequence display, and
// the state and name the panes and the control panel show.

#include "wall_screen.h"
#include "wall/wall_log.h"

#include "ui_wall_screen.h"
#include "svc/servicemanager.h"
#include "svc/sequence/beans_sequence.h"
#include "wall_pane.h"
#include "wall_scene.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// Binds one window alone to the sequence on the service, stepping at the
// sequence's stay time; the service's answer. oBind receives the binding.
int BindAlone(qint64 lWallId, int nWndId, COMMON_ID lSeqId, CPatrolSceneWndsBindInfo& oBind)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    oBind = CPatrolSceneWndsBindInfo();
    oBind.lSeqId = lSeqId;
    CPatrolBean oPatrol;
    if (pSvc->PatrolGetElement(lSeqId, oPatrol) == 0)
        oBind.nStayTime = oPatrol.nInterval;
    oBind.lstWndId.push_back(nWndId);
    oBind.nWndCount = 1;
    return pSvc->VideoWallStartPatrolToScene(lWallId, oBind);
}

} // namespace

void WallScreen::ReloadAfterPatrol(qint64 lBindId)
{
    // The service's record of the window, with the window's own lock flag.
    if (m_nSceneMode != 2)
    {
        CVideoWallSceneWndBean oRead;
        const int nRet = CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_lWallId, m_oWndBean.m_nWndId, oRead);
        if (nRet == 0)
        {
            const bool bLocked = m_oWndBean.m_nLocked != 0;
            m_oWndBean = oRead;
            m_oWndBean.m_nLocked = bLocked ? 1 : 0;
        }
        else
        {
            WallLog("wall_screen", 4, __LINE__,
                QStringLiteral("Failed to get wnd %1 (%2)").arg(m_oWndBean.m_nWndId).arg(nRet));
        }
    }
    m_oWndBean.m_lSeqId = lBindId;
    if (lBindId <= 0)
        m_oWndBean.m_bSeqPaused = 0;

    // With a sequence only the first pane shows.
    RefreshLayout();

    if (m_lstPlaced.isEmpty())
        return;
    if (WallPane* pFirst = m_lstPlaced.first().first)
    {
        onPaneSelected(pFirst, false);
        pFirst->RefreshStyle(false);
    }
}

void WallScreen::StartPatrol(COMMON_ID lSeqId)
{
    // What an alarm put on the window stops first.
    if (IsAlarmTakeover())
        StopPlay();
    WallScene* pScene = GetScene();
    if (!pScene)
        return;
    ++m_nPatrolStarts;

    // The window leaves any binding it is in.
    QList<WallScreen*> lstSelf{this};
    pScene->RemoveWndsFromPatrol(lstSelf);

    CPatrolSceneWndsBindInfo oBind;
    const int nRet = BindAlone(m_lWallId, m_oWndBean.m_nWndId, lSeqId, oBind);
    if (nRet != 0)
    {
        ShowErrNotice(nRet);
        // Out of the old binding all the same: the window runs no sequence.
        if (IsInPatrol())
            ReloadAfterPatrol(-1);
        return;
    }
    pScene->AddPatrolBindInfo(oBind);
    CServiceManager::GetInstance()->VideoWallPatrolPlayControl(m_lWallId, oBind.lBindId, PATROL_CMD_PLAY);
    ReloadAfterPatrol(oBind.lBindId);
}

bool WallScreen::RejoinPatrol(qint64 lBindId, qint64 lSeqId)
{
    WallScene* pScene = GetScene();
    if (!pScene)
        return false;
    ++m_nPatrolStarts;

    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nWndId = m_oWndBean.m_nWndId;
    CPatrolSceneWndsBindInfo oBind;
    int nRet = 0;
    if (lBindId > 0 && pScene->GetPatrolBindInfo(lBindId, oBind) == 0)
    {
        // The binding the window shared is still there: the window joins it
        // (once, also when the binding still lists it).
        if (std::find(oBind.lstWndId.begin(), oBind.lstWndId.end(), nWndId) == oBind.lstWndId.end())
            oBind.lstWndId.push_back(nWndId);
        oBind.nWndCount = int(oBind.lstWndId.size());
        nRet = pSvc->VideoWallModifyPatrolToScene(m_lWallId, oBind);
        if (nRet != 0)
        {
            ShowErrNotice(nRet);
            return false;
        }
        pScene->UpdatePatrolBindInfo(oBind);
    }
    else
    {
        // A binding of its own for the sequence.
        nRet = BindAlone(m_lWallId, nWndId, lSeqId, oBind);
        if (nRet != 0)
        {
            ShowErrNotice(nRet);
            return false;
        }
        pScene->AddPatrolBindInfo(oBind);
    }
    pSvc->VideoWallPatrolPlayControl(m_lWallId, oBind.lBindId, PATROL_CMD_PLAY);
    ReloadAfterPatrol(oBind.lBindId);
    return true;
}

int WallScreen::OnStopPatrol()
{
    if (WallScene* pScene = GetScene())
    {
        QList<WallScreen*> lstRelated;
        pScene->GetRelatedWnds(this, lstRelated);
        QList<WallScreen*> lstSelf{this};
        pScene->RemoveWndsFromPatrol(lstSelf);
        for (WallScreen* pOther : qAsConst(lstRelated))
        {
            if (pOther != this)
                pOther->StylePanes(false);
        }
    }
    ReloadAfterPatrol(-1);
    return 0;
}

void WallScreen::StopPlay()
{
    if (!IsInPatrol())
    {
        const QList<WallPane*> lstPane = Panes();
        for (WallPane* pPane : lstPane)
            pPane->OnStop();
        return;
    }
    // The sequence stops once control returns, unless a sequence was started
    // on the window meanwhile.
    const int nStarts = m_nPatrolStarts;
    QPointer<WallScreen> pSelf(this);
    QTimer::singleShot(0, this, [pSelf, nStarts]() {
        if (pSelf && pSelf->m_nPatrolStarts == nStarts && pSelf->IsInPatrol())
            pSelf->OnStopPatrol();
    });
}

void WallScreen::PauseSeqDisplay(bool bPause)
{
    if (m_nSceneMode != 2)
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        const int nWndId = m_oWndBean.m_nWndId;
        const int nRet = bPause ? pSvc->VideoWallPauseSeqDisplay(m_lWallId, nWndId, RESOURCE_TYPE_WINDOW)
                                : pSvc->VideoWallResumeSeqDisplay(m_lWallId, nWndId, RESOURCE_TYPE_WINDOW);
        if (nRet != 0)
        {
            ShowErrNotice(nRet);
            return;
        }
    }
    m_oWndBean.m_bSeqPaused = bPause ? 1 : 0;
}

bool WallScreen::IsPatrolPaused()
{
    WallScene* pScene = GetScene();
    if (!IsInPatrol() || !pScene)
        return false;
    CPatrolSceneWndsBindInfo oBind;
    if (pScene->GetPatrolBindInfo(m_oWndBean.m_lSeqId, oBind) != 0)
        return false;
    return oBind.nPlayState == PATROL_STATE_PAUSED;
}

QString WallScreen::GetPatrolName()
{
    WallScene* pScene = GetScene();
    if (!pScene)
        return QString();
    CPatrolSceneWndsBindInfo oBind;
    if (pScene->GetPatrolBindInfo(pScene->FindPatrolOfWnd(m_oWndBean.m_nWndId), oBind) != 0)
        return QString();
    CPatrolBean oPatrol;
    if (CServiceManager::GetInstance()->PatrolGetElement(oBind.lSeqId, oPatrol) != 0)
        return QString();
    return QString::fromStdString(oPatrol.strName);
}
