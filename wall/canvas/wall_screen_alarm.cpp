// The alarm window: marking a window as the one that takes alarm video,
// taking it over for an alarm-linked channel (its layout, sequence and
// sub-windows saved in "AlarmLinkGh.ini" first) and giving it back.

#include "wall_screen.h"
#include "wall/wall_log.h"

#include "svc/servicemanager.h"
#include "alarm_ghwall_ini.h"
#include "wall_pane.h"
#include "wall_scene.h"

namespace {

// Scene mode of a window given back after an alarm: treated like the wall
// operation mode by every later check.
const int kRecoveredSceneMode = -1;

// Result code shown when a window to give back has no sub-window pane.
const int kErrNoPane = 1;

} // namespace

bool WallScreen::IsStoreWindow() const
{
    const CAlarmGHWallIni& oIni = *CAlarmGHWallIni::GetInstance();
    return oIni.m_oWndInfo.lTVWallId == m_lWallId
           && oIni.m_oWndInfo.lWndId == static_cast<qint64>(m_oWndBean.m_nWndId);
}

void WallScreen::SetAlarmScreen(bool bAlarm)
{
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    if (bAlarm)
    {
        pIni->ReadCfg(CAlarmGHWallIni::SECTION_ALL);
        if (!IsStoreWindow())
        {
            // What is saved belongs to the window marked before: it never
            // goes back into this one.
            pIni->m_oAlarmInfo.bIsAlarming = false;
            pIni->m_oWndInfo.nPaneLayout = CTKWndIniInfo().nPaneLayout;
            pIni->m_nGroupId = -1;
            pIni->m_nGroupKind = CAlarmGHWallIni::GROUP_KIND_UNKNOWN;
            pIni->m_lSeqId = -1;
            pIni->m_mapPaneParm.clear();
            pIni->WriteCfg(CAlarmGHWallIni::SECTION_PATROL);
            pIni->WriteCfg(CAlarmGHWallIni::SECTION_PANES);
        }
        pIni->m_oWndInfo.lTVWallId = m_lWallId;
        pIni->m_oWndInfo.lWndId = m_oWndBean.m_nWndId;
        pIni->WriteCfg(CAlarmGHWallIni::SECTION_ALARM);
        pIni->WriteCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    }
    else
    {
        RecoverAlarmScreen();
    }
    m_bAlarmScreen = bAlarm;
    PlaceLabelIcons();
}

void WallScreen::NotifyAlarmScreen()
{
    emit alarm_screen_changed();
}

void WallScreen::CancelAlarmScreen()
{
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    if (m_bAlarmTakeover)
    {
        RecoverAlarmScreen();
        // Given back only when the recovery went through; otherwise the
        // mark and the saved state stay for another try.
        if (m_bAlarmTakeover && IsStoreWindow() && pIni->m_oAlarmInfo.bIsAlarming)
            return;
    }
    pIni->Reset();
    m_bAlarmScreen = false;
    PlaceLabelIcons();
}

void WallScreen::TakeOverForAlarm(qint64 lChn)
{
    RestoreFull();
    SaveAlarmRecover();
    SetLayout(static_cast<VIDEO_LAYOUT_E>(0));
    if (Panes().isEmpty())
    {
        WallLog("wall_screen_alarm", 4, __LINE__,
                QStringLiteral("No pane for alarm chn [%1] in wnd [%2]").arg(lChn).arg(m_oWndBean.m_nWndId));
        return;
    }
    WallPane* pPane = m_lstPane.first();
    pPane->StartLinkLive(lChn);
    m_bAlarmTakeover = true;
    m_oWndBean.m_mapSubWnd[0] = pPane->GetSubWndInfo();
}

void WallScreen::SaveAlarmRecover()
{
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    pIni->ReadCfg(CAlarmGHWallIni::SECTION_ALARM);
    pIni->ReadCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    // Saved once per alarm: a later takeover keeps the state from before the first.
    if (pIni->m_oAlarmInfo.bIsAlarming || !IsStoreWindow() || m_bAlarmTakeover)
        return;

    pIni->m_oWndInfo.nPaneLayout = m_oWndBean.m_nLayout;
    int nKind = CAlarmGHWallIni::GROUP_KIND_UNKNOWN;
    qint64 lSeqId = -1;
    pIni->m_nGroupId = GetRecoverGroupId(m_oWndBean.m_lSeqId, nKind, lSeqId);
    pIni->m_nGroupKind = nKind;
    pIni->m_lSeqId = lSeqId;
    pIni->m_mapPaneParm = CollectWndBean()->m_mapSubWnd;
    pIni->WriteCfg(CAlarmGHWallIni::SECTION_ALL);
}

qint64 WallScreen::GetRecoverGroupId(qint64 lBindId, int& nKind, qint64& lSeqId)
{
    nKind = CAlarmGHWallIni::GROUP_KIND_UNKNOWN;
    lSeqId = -1;
    if (lBindId <= 0)
        return lBindId;
    WallScene* pScene = GetScene();
    if (!pScene)
    {
        nKind = CAlarmGHWallIni::GROUP_KIND_BINDING;
        return lBindId;
    }
    CPatrolSceneWndsBindInfo oBind;
    if (pScene->GetPatrolBindInfo(lBindId, oBind) == 0 && oBind.lSeqId > 0)
        lSeqId = oBind.lSeqId;
    // A window alone in its binding saves the sequence: the binding is gone
    // when the window comes back. A shared binding lives on in the others.
    if (oBind.lstWndId.size() == 1 && lSeqId > 0)
    {
        nKind = CAlarmGHWallIni::GROUP_KIND_SEQUENCE;
        return lSeqId;
    }
    nKind = CAlarmGHWallIni::GROUP_KIND_BINDING;
    return lBindId;
}

void WallScreen::RestoreFull()
{
    if (m_oWndBean.m_nFull == 0)
        return;
    if (m_nSceneMode != 2)
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        if (m_oWndBean.m_nLayout == 0)
        {
            tagZoomMode enZoom = ZOOM_MODE_SCREENS;
            pSvc->VideoWallMaxWnd(m_lWallId, m_oWndBean.m_nWndId, 0, enZoom);
        }
        else if (!IsInPatrol() && m_pSelPane)
        {
            pSvc->VideoWallMaxSubWnd(m_lWallId, m_oWndBean.m_nWndId, m_pSelPane->GetSubWndIndex(), 0);
        }
    }
    m_oWndBean.m_nFull = 0;
}

void WallScreen::RecoverAlarmScreen()
{
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    pIni->ReadCfg(CAlarmGHWallIni::SECTION_ALL);
    if (!IsStoreWindow() || !pIni->m_oAlarmInfo.bIsAlarming)
        return;

    // The saved state, before a pane's stop of the alarm live clears the flags.
    const bool bTakeover = m_bAlarmTakeover;
    const int nLayout = pIni->m_oWndInfo.nPaneLayout;
    const qint64 lGroupId = pIni->m_nGroupId;
    const int nKind = pIni->m_nGroupKind;
    const qint64 lSeqId = pIni->m_lSeqId;
    const std::map<int, CVideoWallSceneSubWndInfo> mapPanes = pIni->m_mapPaneParm;

    StopPlay();

    const int nRet = CServiceManager::GetInstance()->VideoWallSetLayout(
        m_lWallId, m_oWndBean.m_nWndId, static_cast<tagVideoLayout>(nLayout));
    if (nRet != 0)
    {
        WallLog("wall_screen_alarm", 4, __LINE__,
                QStringLiteral("Recover layout %1 of wnd %2 failed (ret: %3)")
                    .arg(nLayout)
                    .arg(m_oWndBean.m_nWndId)
                    .arg(nRet));
        ShowErrNotice(nRet);
        // Still taken over: the recovery can be tried again.
        m_bAlarmTakeover = bTakeover;
        pIni->m_oAlarmInfo.bIsAlarming = true;
        pIni->WriteCfg(CAlarmGHWallIni::SECTION_ALARM);
        return;
    }

    m_nSceneMode = kRecoveredSceneMode;
    m_oWndBean.m_nLayout = nLayout;
    RefreshLayout();

    if (lGroupId >= 1)
    {
        switch (nKind)
        {
        case CAlarmGHWallIni::GROUP_KIND_SEQUENCE:
            RejoinPatrol(-1, lSeqId > 0 ? lSeqId : lGroupId);
            break;
        case CAlarmGHWallIni::GROUP_KIND_BINDING:
            RejoinPatrol(lGroupId, lSeqId);
            break;
        default:
            // Written without the kind: a binding when the canvas keeps one
            // with that id, else a sequence.
            RejoinPatrol(lGroupId, lGroupId);
            break;
        }
    }
    else
    {
        m_oWndBean.m_mapSubWnd = mapPanes;
        if (Panes().isEmpty())
        {
            WallLog("wall_screen_alarm", 4, __LINE__,
                    QStringLiteral("No pane to recover in wnd [%1]").arg(m_oWndBean.m_nWndId));
            ShowErrNotice(kErrNoPane);
        }
        else
        {
            RecoverPanes();
        }
        ReloadWndBean();
    }

    ClearAlarmTakeover();
}

void WallScreen::RecoverPanes()
{
    Panes();
    for (int i = 0; i < m_lstPane.size(); ++i)
    {
        WallPane* pPane = m_lstPane.at(i);
        auto it = m_oWndBean.m_mapSubWnd.find(i);
        if (!pPane || it == m_oWndBean.m_mapSubWnd.end())
            continue;
        CVideoWallSceneSubWndInfo oInfo = it->second;
        pPane->SetSubWndInfo(&oInfo);
        pPane->ReplayBound();
    }
}

void WallScreen::ClearAlarmTakeover()
{
    m_bAlarmTakeover = false;
    // The store's alarm is the marked window's: a window the mark has left
    // must not end the alarm shown there now.
    if (!IsStoreWindow())
        return;
    CAlarmGHWallIni* pIni = CAlarmGHWallIni::GetInstance();
    pIni->m_oAlarmInfo.bIsAlarming = false;
    pIni->WriteCfg(CAlarmGHWallIni::SECTION_ALARM);
}

void WallScreen::ReloadWndBean()
{
    const bool bLocked = m_oWndBean.m_nLocked != 0;
    const bool bFull = m_oWndBean.m_nFull != 0;
    CVideoWallSceneWndBean oFresh;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_lWallId, m_oWndBean.m_nWndId, oFresh);
    if (nRet != 0)
    {
        // A failed re-read keeps what the window knows.
        WallLog("wall_screen_alarm", 4, __LINE__,
                QStringLiteral("Failed to get wnd %1 (ret: %2)").arg(m_oWndBean.m_nWndId).arg(nRet));
        return;
    }
    m_oWndBean = oFresh;
    m_oWndBean.m_nLocked = bLocked ? 1 : 0;
    m_oWndBean.m_nFull = bFull ? 1 : 0;
}

void WallScreen::OnRecoverPlay()
{
    RecoverAlarmScreen();
}
