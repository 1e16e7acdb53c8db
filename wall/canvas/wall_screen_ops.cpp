// What a wall window changes on the decoder and how its record follows: the
// split layout, the lock, the maximise state after the canvas maximised or
// restored it, the layer, top and bottom, the split layouts it may take and
// its entries in the sub-window context menu.

#include "wall_screen.h"
#include "wall/wall_log.h"

#include "ui_wall_screen.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "wall_pane.h"
#include "wall_scene.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// Position units of one screen column or row.
const double kScreenUnits = 10080.0;

// Split modes of the decoder (CRXCCapability::nSplitMode).
const int kSplitNone = 0;
const int kSplitOneScreen = 1;

// The number of sub-windows of a layout, counted as the pane builder counts them.
int SubWndCount(int nLayout)
{
    WallScreen::LayoutGrid oGrid;
    if (WallScreen::GetLayoutGrid(nLayout, oGrid))
        return oGrid.lstCells.size();
    return std::max(0, CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(nLayout)));
}

}  // namespace

void WallScreen::SetLayout(VIDEO_LAYOUT_E enLayout)
{
    // An alarm holds the window in one sub-window until it is given back.
    if (m_bAlarmTakeover && m_oWndBean.m_nLayout == 0)
    {
        WallLog("wall_screen", 3, __LINE__,
                QStringLiteral("Layout of wnd %1 kept while an alarm holds it").arg(m_oWndBean.m_nWndId));
        return;
    }

    // Only the window's own record changes in the alarm-to-wall task editor.
    if (m_nSceneMode == 2)
    {
        CVideoWallSceneWndBean oBean = m_oWndBean;
        oBean.m_nLayout = enLayout;
        oBean.m_mapSubWnd.clear();
        SetWndBean(oBean);
        return;
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nWndId = m_oWndBean.m_nWndId;

    // Leave a maximised state first.
    bool bMaxLeft = false;
    if (m_oWndBean.m_nMaxState == WALL_MAX_SCREENS || m_oWndBean.m_nMaxState == WALL_MAX_WALL)
    {
        // The decoder keeps the window where it is shown now.
        m_oWndBean.m_rcWnd = GetArea();
        pSvc->VideoWallEditSceneWnd(m_lWallId, m_oWndBean);
        tagZoomMode enZoom = ZOOM_MODE_SCREENS;
        pSvc->VideoWallMaxWnd(m_lWallId, nWndId, 0, enZoom);
        m_oWndBean.m_nMaxState = WALL_MAX_NONE;
        bMaxLeft = true;
    }
    else if (m_oWndBean.m_nMaxState == WALL_MAX_SUB_WND)
    {
        pSvc->VideoWallMaxSubWnd(m_lWallId, nWndId, m_oWndBean.m_nSplitIndex, 0);
        m_oWndBean.m_nMaxState = WALL_MAX_NONE;
        bMaxLeft = true;
    }

    const int nRet = pSvc->VideoWallSetLayout(m_lWallId, nWndId, enLayout);
    if (nRet != 0)
    {
        WallLog("wall_screen", 4, __LINE__,
                QStringLiteral("Set layout %1 of wnd %2 failed (ret: %3)").arg(enLayout).arg(nWndId).arg(nRet));
        ShowErrNotice(nRet);
        // The maximise left above stays left: show the window where it is now.
        WallScene* pScene = GetScene();
        if (bMaxLeft && pScene)
            pScene->ApplyWndZoom(this);
        return;
    }

    CVideoWallSceneWndBean oFresh;
    const int nRead = pSvc->VideoWallGetSceneWnd(m_lWallId, nWndId, oFresh);
    if (nRead != 0)
    {
        // Keep what the window knows, with the layout the decoder took; the
        // sub-windows beyond the new count are gone.
        WallLog("wall_screen", 4, __LINE__, QStringLiteral("Failed to get wnd %1 (ret: %2)").arg(nWndId).arg(nRead));
        oFresh = *CollectWndBean();
        oFresh.m_nLayout = enLayout;
        const int nCount = SubWndCount(enLayout);
        for (auto it = oFresh.m_mapSubWnd.begin(); it != oFresh.m_mapSubWnd.end();)
        {
            if (it->first < 0 || it->first >= nCount)
                it = oFresh.m_mapSubWnd.erase(it);
            else
                ++it;
        }
    }

    bool bChecked = false;
    bool bEnabled = false;
    GetLockState(bChecked, bEnabled);
    SetLockIcon(bChecked);

    if (WallScene* pScene = GetScene())
        pScene->ApplyWndZoom(this);

    SetWndBean(oFresh);
}

void WallScreen::ToggleLock()
{
    const int nLocked = m_oWndBean.m_nLocked == 0 ? 1 : 0;
    if (m_nSceneMode != 2)
    {
        const int nRet = CServiceManager::GetInstance()->VideoWallSetLocked(m_lWallId, m_oWndBean.m_nWndId, nLocked);
        if (nRet != 0)
        {
            WallLog("wall_screen", 4, __LINE__,
                QStringLiteral("Set lock %1 of wnd %2 failed (ret: %3)").arg(nLocked).arg(m_oWndBean.m_nWndId).arg(nRet));
            ShowErrNotice(nRet);
            return;
        }
    }
    m_oWndBean.m_nLocked = nLocked;
    UpdateCoord();
}

void WallScreen::UpdateMaxState(int nSplitIndex, tagZoomMode enZoom)
{
    switch (m_oWndBean.m_nMaxState)
    {
    case WALL_MAX_NONE:
        if (m_oWndBean.m_nLayout == 0)
        {
            m_oWndBean.m_nMaxState = enZoom == ZOOM_MODE_WALL ? WALL_MAX_WALL : WALL_MAX_SCREENS;
        }
        else
        {
            m_oWndBean.m_nMaxState = WALL_MAX_SUB_WND;
            m_oWndBean.m_nSplitIndex = nSplitIndex;
        }
        break;
    default:
        // Restored: from the window or sub-window maximised, or an unknown state.
        m_oWndBean.m_nMaxState = WALL_MAX_NONE;
        break;
    }

    bool bChecked = false;
    bool bEnabled = false;
    GetLockState(bChecked, bEnabled);
    SetLockIcon(bChecked);
    emit ScreenSelected(this, true);
}

bool WallScreen::GetLayoutItems(std::list<tagVideoLayout>& lstLayout)
{
    const int nSplitMode = m_pCapability ? m_pCapability->nSplitMode : kSplitNone;
    if (nSplitMode == kSplitNone)
    {
        lstLayout.clear();
        return true;
    }
    const QRectF& rc = m_oWndBean.m_rcWnd;
    if (nSplitMode == kSplitOneScreen && (rc.width() - 1 > kScreenUnits || rc.height() - 1 > kScreenUnits))
    {
        lstLayout.clear();
        return true;
    }

    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    pSvc->VideoWallGetWall(m_lWallId, oWall);
    if (oWall.lDevId == 0)
    {
        lstLayout.clear();
        pSvc->RxcGetLayoutItems(0, lstLayout);
        return true;
    }

    CChannelBean oChn;
    oChn.nChnType = 1;
    const int nRet = pSvc->GetChnInfo(m_oWndBean.m_lDevId, oChn);
    if (nRet != 0)
    {
        WallLog("wall_screen", 4, __LINE__,
            QStringLiteral("Failed to get layouts of device %1 (ret: %2)").arg(m_oWndBean.m_lDevId).arg(nRet));
        ShowErrNotice(8);
        return false;
    }
    lstLayout = oChn.lstLayout;
    return true;
}

void WallScreen::SetLayer(int nLayer)
{
    m_oWndBean.m_nLayer = nLayer;
}

void WallScreen::SetTop()
{
    emit wnd_to_top(this);
}

void WallScreen::SetBottom()
{
    emit wnd_to_bottom(this);
}

void WallScreen::RaiseAll()
{
    raise();
    RaisePanes();
}

void WallScreen::RaisePanes()
{
    QList<QWidget*> lstPlaced;
    for (const auto& oPlace : qAsConst(m_lstPlaced))
        lstPlaced.append(oPlace.first);
    // The frame holds panes only: spares hidden above them do not count
    // (the panes of a grid never overlap).
    RaiseInOrder(lstPlaced, true);
}

void WallScreen::RefreshPanes()
{
    for (WallPane* pPane : qAsConst(Panes()))
    {
        pPane->SetErrCode(pPane->GetErrCode());
        pPane->RefreshStyle(false);
    }
}

void WallScreen::StylePanes(bool bRelated)
{
    for (WallPane* pPane : Panes()) {
        pPane->RefreshStyle(bRelated);
        pPane->SetErrCode(0);
    }
}

// ---- menu ---------------------------------------------------------------------------------

void WallScreen::OnContextMenu(QMenu& oMenu)
{
    if (m_nWallType != VIDEOWALL_TYPE_RXC || !IsRoaming())
        return;
    oMenu.addAction(m_pActTop);
    oMenu.addAction(m_pActBottom);

    bool bChecked = false;
    bool bEnabled = false;
    GetLockState(bChecked, bEnabled);
    if (bEnabled)
    {
        m_pActLock->setChecked(bChecked);
        oMenu.addAction(m_pActLock);
    }
    GetFullState(bChecked, bEnabled);
    if (bEnabled)
    {
        m_pActFull->setChecked(bChecked);
        oMenu.addAction(m_pActFull);
    }
}

void WallScreen::OnSetTop()
{
    SetTop();
}

void WallScreen::OnSetBottom()
{
    SetBottom();
}

void WallScreen::OnSetLock()
{
    ToggleLock();
    emit ScreenSelected(this, false);
}

void WallScreen::MaxScreen()
{
    emit maximize_wnd(this);
}
