// Scenes, scene sequence plans and window codes: scene requests go to the
// current wall's container, a scene switch runs as a task behind the page's
// waiting overlay, the scene-plan bar follows the plan panel, and the window
// codes (the decoder's number on each wall window) are switched per wall.

#include "wall/page/wall_operateform.h"
#include "ui_wall_operateform.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_splitdlg.h"
#include "wall/page/sceneplanpanel.h"
#include "wall/page/sidebar.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_noticerelay.h"
#include "wall/page/wall_patrolprogress.h"
#include "wall/page/wall_switchscene_thread.h"
#include "wall/page/wall_videowall.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QThread>

namespace {

// Passes scene requests to the current wall's container and keeps the page's view of scenes, plans
// and window codes in line with the service. A scene switch spans two methods: OnSwitchscene
// starts the task, notes the wall and holds back window notices, and OnTaskResult shows the new
// scene and releases them. In between, ReloadWallScene may show the scene first and report it
// through m_bSwitchNoticeShown. Window codes are read back after each attempt to set them, so
// m_mapWndCode follows the service and not the request.
void ScenePageLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "wall_operateform.cpp", nLine, strText);
}

// The window-code entry as the page sends it: one entry at (1, 1) with one
// item of the window-code kind.
void FillWndCodeEntry(tagOsdContent& oContent)
{
    // nOsdEnable is deliberately not written here: slotSetWindowBorder calls this on the stored
    // entry and then flips the value it finds there.
    oContent.nOsdCount = 1;
    tagOsdContentItem& oItem = oContent.arrItem[0];
    oItem.nItemFlag = 1;
    oItem.nPosX = 1;
    oItem.nPosY = 1;
    oItem.nOsdKind = OSD_KIND_WND_CODE;
}

} // namespace

// ---- scenes -------------------------------------------------------------------------

void WallOperateForm::OnSaveScene()
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->SaveScene();
    else
        ScenePageLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

void WallOperateForm::OnAddScene(COMMON_ID lCount)
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->AddScene(int(lCount), false);
    else
        ScenePageLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

void WallOperateForm::OnEditScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->EditSceneName(lSceneId, false);
    else
        ScenePageLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

void WallOperateForm::OnDelScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->DelScene(lSceneId);
    else
        ScenePageLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

void WallOperateForm::OnSwitchscene(COMMON_ID lSceneId)
{
    WallVideoWall* pWall = CurVideoWall();
    if (!pWall) {
        ScenePageLog(4, __LINE__, QStringLiteral("pWall is null"));
        return;
    }
    // Refused by the overlay while another task runs.
    const bool bIdle = !IsTaskRunning();
    StartTask(new SwitchSceneThread(pWall, lSceneId));
    // Idle before and running after means that the task started is this one. If another task was
    // already running, its marks must stay as they are, because OnTaskResult will read them when
    // it ends.
    if (bIdle && IsTaskRunning()) {
        // The switch's window notices wait for the new scene.
        m_lSwitchWallId = pWall->GetWallId();
        m_bSwitchNoticeShown = false;
        ui->oWallArea->HoldSceneWnds(true);
    }
}

void WallOperateForm::OnTaskResult(int nRet, TaskThread* pThread)
{
    Q_UNUSED(pThread);
    // Both marks are copied and cleared first, so a scene notice handled from here on is not
    // counted towards the finished switch. An lSwitched of -1 means that the task was not a switch
    // noted by OnSwitchscene.
    const WALL_ID lSwitched = m_lSwitchWallId;
    const bool bShown = m_bSwitchNoticeShown;
    m_lSwitchWallId = -1;
    m_bSwitchNoticeShown = false;
    if (nRet == 0) {
        // The scene notice of the switch read and showed the scene already
        // (an earlier notice is followed by the switch's own one).
        if (bShown && lSwitched == m_lCurWallId && CurScene()) {
            WallScene* pScene = CurScene();
            pScene->ReclaimAudioChannel();
            ui->oCtrlPanel->SetWallScene(pScene);
            RefreshSelPane(nullptr);
        } else {
            // The counter is taken before the read, not after it. A notice that arrives during the
            // read then has a higher number and still causes a reload; taken afterwards, the
            // counter would wrongly cover it.
            m_lSwitchReadWallId = m_lCurWallId;
            m_nSwitchReadHeard = WallNoticeRelay::Heard();
            RefreshCurWall(true);
            // The full read already includes the window changes queued for this wall, so they are
            // dropped instead of being applied on top. If the user has moved to another wall
            // meanwhile, the read was for that one and the switched wall's queue is kept.
            if (lSwitched == m_lCurWallId)
                ui->oWallArea->DropQueuedSceneWnds(lSwitched);
        }
    } else {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
    }
    // Released last, after the queue was dropped, and after a failed switch too; otherwise window
    // notices would stay held back. A task that set no hold leaves it alone.
    if (lSwitched >= 0)
        ui->oWallArea->HoldSceneWnds(false);
}

void WallOperateForm::OnSplitJoint()
{
    if (!CurVideoWall())
        return;
    WallScene* pScene = CurScene();
    if (!pScene) {
        ScenePageLog(4, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    // exec() runs its own event loop, so walls and canvases can change before it returns.
    WallSplitDlg oDlg(pScene->GetCurScene(), 1, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    // The canvas may have gone with its wall while the dialog was open.
    pScene = CurScene();
    if (!pScene)
        return;
    // The scene is loaded first; then the control panel and the selected pane are refreshed from
    // the reloaded canvas.
    pScene->LoadCurScene();
    ui->oCtrlPanel->SetWallScene(pScene);
    RefreshSelPane(nullptr);
}

void WallOperateForm::OnSortByPos()
{
    // Window codes are switched off before the windows are sorted. Without the capability, with a
    // border button that is not checkable, or without a button for the wall, this step is skipped
    // and only the sorting runs.
    if (m_bOsdCap && ui->oCtrlPanel->GetBorderBtn()->isCheckable() && GetWallBtn(m_lCurWallId)) {
        tagOsdContent& oContent = m_mapWndCode[m_lCurWallId];
        oContent.nOsdCount = 1;
        oContent.arrItem[0].nOsdEnable = 0;
        oContent.arrItem[0].nOsdKind = OSD_KIND_WND_CODE;
        if (CServiceManager::GetInstance()->DevSetOsdContentInfo(m_lCurWallId, oContent) != 0)
            ScenePageLog(4, __LINE__, QStringLiteral("DevSetOsdContentInfo Fail!"));
        // This call may erase or overwrite the map entry that oContent refers to, so the reference
        // must not be used after it.
        LoadWindowCodeState();
        if (!CurVideoWall())
            return;
        WallScene* pScene = CurScene();
        if (!pScene)
            return;
        // The codes are hidden on the page even if the service refused the request or the read
        // just reported them as shown.
        pScene->SetShowWndCode(false);
        ShowWindowCodeState(false);
    }
    WallScene* pScene = CurScene();
    if (!pScene) {
        ScenePageLog(4, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    pScene->SortByPos();
}

// ---- window codes -------------------------------------------------------------------

void WallOperateForm::slotSetWindowBorder()
{
    if (!GetWallBtn(m_lCurWallId))
        return;
    tagOsdContent& oContent = m_mapWndCode[m_lCurWallId];
    FillWndCodeEntry(oContent);
    // Flips the stored state: 0 becomes 1, and any other value becomes 0.
    oContent.arrItem[0].nOsdEnable = oContent.arrItem[0].nOsdEnable == 0 ? 1 : 0;
    // Copied now because LoadWindowCodeState below can erase the entry behind oContent.
    const bool bShow = oContent.arrItem[0].nOsdEnable != 0;

    const int nRet = CServiceManager::GetInstance()->DevSetOsdContentInfo(m_lCurWallId, oContent);
    if (nRet != 0)
        ScenePageLog(4, __LINE__, QStringLiteral("DevSetOsdContentInfo Fail!"));
    // What the decoder holds now; after a refused switch that read is what
    // the button shows, not the state asked for.
    LoadWindowCodeState();
    if (nRet != 0)
        return;
    // After a successful request the canvas and the button get the requested state once more, so
    // they show it even if the read in between failed.
    if (WallScene* pScene = CurScene()) {
        pScene->SetShowWndCode(bShow);
        ShowWindowCodeState(bShow);
    }
}

void WallOperateForm::LoadWindowCodeState()
{
    // Without a button the id does not belong to a wall on the page, for instance the initial -1,
    // so neither the service nor the map is touched.
    if (!GetWallBtn(m_lCurWallId))
        return;
    tagOsdContent oRequest;
    FillWndCodeEntry(oRequest);
    oRequest.nQueryType = OSD_KIND_WND_CODE;
    const int nRet = CServiceManager::GetInstance()->DevGetOsdContentInfo(m_lCurWallId, oRequest);
    if (nRet == SVC_ERR_NOT_SUPPORTED) {
        // This wall's decoder has no window codes: none are shown, and the
        // button does not keep the previous wall's state.
        m_mapWndCode.erase(m_lCurWallId);
        if (WallScene* pScene = CurScene()) {
            pScene->SetShowWndCode(false);
            ShowWindowCodeState(false);
        }
        return;
    }
    // Unlike "not supported", any other error says nothing about the codes, so the map, the canvas
    // and the button keep what they had.
    if (nRet != 0) {
        ScenePageLog(4, __LINE__, QStringLiteral("DevGetOsdContentInfo Fail!"));
        return;
    }
    // Stored even when the wall has no canvas yet; only the display part below needs one.
    m_mapWndCode[m_lCurWallId] = oRequest;
    const bool bShown = oRequest.arrItem[0].nOsdEnable != 0;
    if (WallScene* pScene = CurScene()) {
        pScene->SetShowWndCode(bShown);
        ShowWindowCodeState(bShown);
    }
}

void WallOperateForm::ShowWindowCodeState(bool bShown)
{
    ui->oCtrlPanel->SetWinCodeChecked(bShown);
    ui->oCtrlPanel->GetBorderBtn()->setToolTip(bShown ? tr("Hide Win Code") : tr("Show Win Code"));
}

// ---- scene sequence plans -------------------------------------------------------------

void WallOperateForm::OnPlayScenesPlan(WALL_ID lWallId, CPatrolPlanInfo oInfo)
{
    // While a plan runs, the side bar is inactive and the wall cannot be edited from its menu.
    // OnStopScenesPlan reverses both for the wall id it is given.
    Q_UNUSED(oInfo);
    m_pScenePlanProgress->show();
    m_pScenePlanProgress->SetPaused(false);
    m_pScenePlanProgress->SetPauseDisabled(false);
    m_pSidebar->SetActive(false);
    SetWallEditable(lWallId, false);
}

void WallOperateForm::OnPauseScenesPlan(CPatrolPlanInfo oInfo)
{
    Q_UNUSED(oInfo);
    m_pScenePlanProgress->SetPaused(true);
}

void WallOperateForm::OnStopScenesPlan(WALL_ID lWallId)
{
    m_pScenePlanProgress->hide();
    m_pSidebar->SetActive(true);
    SetWallEditable(lWallId, true);
}

void WallOperateForm::SetWallEditable(WALL_ID lWallId, bool bEdit)
{
    if (WallAddWallBtn* pBtn = GetWallBtn(lWallId))
        pBtn->SetEditInMenu(bEdit);
}

void WallOperateForm::OnProcessScenePlanPause(bool bPause)
{
    // The bar changes only after the plan panel has accepted the request, so a refused pause or
    // resume leaves it showing the state before the click.
    if (bPause) {
        if (ui->oScenePlan->PauseScenePlan())
            m_pScenePlanProgress->SetPaused(true);
    } else if (ui->oScenePlan->ResumeScenePlan()) {
        m_pScenePlanProgress->SetPaused(false);
    }
}

void WallOperateForm::OnProcessScenePlanStop()
{
    // If the panel refuses to stop the plan, the bar stays and the scene is not read.
    if (!ui->oScenePlan->StopScenePlan())
        return;
    m_pScenePlanProgress->hide();
    WallVideoWall* pWall = ui->oWallArea->FindVideoWall(m_lCurWallId);
    if (!pWall)
        return;
    CVideoWallScene oScene;
    // Kind 2 passes the filter in ReloadWallScene, and the omitted nHeard defaults to 0, so the
    // reload is not skipped as already read. If the wall is the current one, the same call also
    // updates the sequence bar, which may show again now that the plan has stopped.
    if (CServiceManager::GetInstance()->VideoWallGetCurScene(m_lCurWallId, pWall->GetWallInfo().GetType(), oScene) == 0)
        ReloadWallScene(oScene.m_lWallId, 2);
}
