// Sequences on the wall: a sequence on the selected window (with the windows
// already running the same one), on windows picked by check box, or on the
// whole wall with the sequence bar over the wall area.

#include "wall/page/wall_operateform.h"
#include "ui_wall_operateform.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/waitwidget.h"
#include "sequence/patrol_panel.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/sceneplanpanel.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_custommenu.h"
#include "wall/page/wall_patrolprogress.h"
#include "wall/page/wall_videowall.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

// Runs sequences in two scopes. For single windows it builds a CPatrolSceneWndsBindInfo, has the
// service start it, and then plays it by lBindId. For the whole wall it hands the sequence to the
// canvas after switching on its group status. Window picking is a mode that OnPatrolToSelScreen
// enters and OnHideCheckBox leaves. The bar, m_bPatrolShown and the edit part of the wall's button
// change together in ShowPatrolBar, and scene notices bring the bar in line with the service
// through ReloadWallScene and UpdatePatrolBar.
void PatrolPageLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "wall_operateform.cpp", nLine, strText);
}

void PatrolPageWarn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

void PatrolPageError(int nRet)
{
    PatrolPageWarn(TxtErrCode::GetInstance()->GetErrText(nRet));
}

} // namespace

// ---- a sequence on the selected window ---------------------------------------------

// Starts the binding in the service and keeps it in the canvas; a refusal
// is shown.
bool WallOperateForm::StartPatrolBinding(WallScene* pScene, CPatrolSceneWndsBindInfo& oBind)
{
    // The page never sets oBind.lBindId itself, so callers read it only after this call has
    // succeeded.
    const int nRet = CServiceManager::GetInstance()->VideoWallStartPatrolToScene(m_lCurWallId, oBind);
    if (nRet != 0) {
        PatrolPageError(nRet);
        return false;
    }
    // Added only once the service has accepted the binding, so a refused one leaves no entry in
    // the canvas.
    pScene->AddPatrolBindInfo(oBind);
    return true;
}

// Plays a started binding; a refusal is shown.
bool WallOperateForm::PlayPatrolBinding(qint64 lBindId)
{
    const int nRet = CServiceManager::GetInstance()->VideoWallPatrolPlayControl(m_lCurWallId, lBindId, PATROL_CMD_PLAY);
    if (nRet != 0) {
        PatrolPageError(nRet);
        return false;
    }
    return true;
}

void WallOperateForm::OnPlayPatrol(COMMON_ID lResId)
{
    WallScene* pScene = CurScene();
    WallScreen* pScreen = pScene ? pScene->GetSelScreen() : nullptr;
    if (!pScreen)
        return;

    // The windows related to the selected one get the new sequence along with it, in one binding.
    QList<WallScreen*> lstRelated;
    pScene->GetRelatedWnds(pScreen, lstRelated);

    CPatrolSceneWndsBindInfo oBind;
    oBind.lSeqId = lResId;
    // A window without related ones is entered by hand: window 7 gives lstWndId {7} and nWndCount
    // 1. Otherwise FillPatrolBindWnds fills the binding from the list.
    if (lstRelated.isEmpty()) {
        oBind.lstWndId.push_back(pScreen->GetWndId());
        oBind.nWndCount = 1;
    } else {
        pScene->FillPatrolBindWnds(oBind, lstRelated);
    }

    // The window's old binding goes; the new one takes its windows.
    pScene->DeletePatrolBindInfo(pScene->FindPatrolOfWnd(pScreen->GetWndId()));

    // The short circuit matters: play is asked for only with the id of a binding that was started.
    // The windows get their binding id after both calls succeeded.
    if (!StartPatrolBinding(pScene, oBind) || !PlayPatrolBinding(oBind.lBindId))
        return;

    // A window alone in its sequence keeps the binding id as well.
    if (lstRelated.isEmpty())
        lstRelated.append(pScreen);
    pScene->SetPatrolOfWnds(oBind.lBindId, lstRelated);
    pScene->ShowRelatedWnds(pScreen, true);
}

// ---- picking windows ----------------------------------------------------------------

void WallOperateForm::OnPatrolToSelScreen()
{
    WallScene* pScene = SceneWithWindows(true);
    if (!pScene)
        return;
    // Start of the picking mode. Each change made from here to the end of the method has its
    // reverse in OnHideCheckBox, so a setting added here needs its reverse there as well.
    pScene->SetShowCheckBox(true);
    pScene->ShowWndCheckBoxes();
    ui->oCtrlPanel->SetNormalMode(false);
    ui->oMenuPanel->SetAddMode(false);
    SetOtherWallsVisible(m_lCurWallId, false);
}

WallScene* WallOperateForm::SceneWithWindows(bool bLogNoScene)
{
    // A page with no current wall returns null without a log line or a notice, whatever
    // bLogNoScene says.
    if (!CurVideoWall())
        return nullptr;
    WallScene* pScene = CurScene();
    if (!pScene) {
        if (bLogNoScene)
            PatrolPageLog(4, __LINE__, QStringLiteral("pScene is null"));
        return nullptr;
    }
    if (pScene->IsSceneEmpty()) {
        PatrolPageWarn(tr("Please open window(s) first."));
        return nullptr;
    }
    return pScene;
}

// Used with bShow false while windows are picked: the given wall keeps its button and loses only
// the menu part, while the buttons of the other walls disappear whole. This leaves no other wall
// button to click during the picking.
void WallOperateForm::SetOtherWallsVisible(WALL_ID lWallId, bool bShow)
{
    for (auto it = m_mapWallBtn.cbegin(); it != m_mapWallBtn.cend(); ++it) {
        if (it.key() == lWallId)
            it.value()->SetMenuBtnVisible(bShow);
        else
            it.value()->setVisible(bShow);
    }
    // Kept even when the sequence panel does not exist yet, so that the state is known when the
    // panel is made. The pointer is tested directly because Patrols() would build the panel just
    // for this.
    m_nPatrolBtnsEnabled = bShow ? 1 : 0;
    if (m_pPatrol)
        m_pPatrol->SetButtonsEnabled(bShow);
}

void WallOperateForm::OnCheckAll(bool bIsChecked)
{
    if (WallScene* pScene = CurScene())
        pScene->CheckAllWnds(bIsChecked);
}

void WallOperateForm::OnClearCheckBox()
{
    if (WallScene* pScene = CurScene())
        pScene->ClearWndCheckBoxes();
}

// Binds the checked windows to the sequence selected in the panel. The checks run from sequence to
// canvas to checked windows, and nothing is changed until all three have passed.
void WallOperateForm::OnPlayWndsPatrol()
{
    qint64 lSeqId = -1;
    if (!Patrols()->GetSelPatrolId(&lSeqId, true))
        return;
    WallScene* pScene = SceneWithWindows(false);
    if (!pScene)
        return;
    QList<WallScreen*> lstChecked = pScene->GetCheckedWnds();
    if (lstChecked.isEmpty()) {
        PatrolPageWarn(tr("Please select at least one window."));
        return;
    }
    // The checked windows leave their earlier sequences before the new binding is filled, so that
    // a window does not stay listed in two.
    pScene->RemoveWndsFromPatrol(lstChecked);

    CPatrolSceneWndsBindInfo oBind;
    oBind.lSeqId = lSeqId;
    pScene->FillPatrolBindWnds(oBind, lstChecked);
    if (!StartPatrolBinding(pScene, oBind))
        return;
    // Here the windows get the binding id before play is requested, while OnPlayPatrol sets it
    // after play has succeeded.
    pScene->SetPatrolOfWnds(oBind.lBindId, lstChecked);
    if (!PlayPatrolBinding(oBind.lBindId))
        return;
    pScene->ShowRelatedWnds(pScene->GetSelScreen(), true);
}

void WallOperateForm::OnHideCheckBox()
{
    WallScene* pScene = CurScene();
    if (!pScene) {
        PatrolPageLog(4, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    pScene->HideWndCheckBoxes();
    pScene->SetShowCheckBox(false);
    ui->oMenuPanel->SetAddMode(true);
    SetOtherWallsVisible(m_lCurWallId, true);
    // The wall is read again as the last step, when the check boxes are gone and the normal
    // buttons are back.
    RefreshCurWall();
}

// ---- the whole-wall sequence ----------------------------------------------------------

void WallOperateForm::OnPatrolToWall()
{
    qint64 lSeqId = -1;
    if (!Patrols()->GetSelPatrolId(&lSeqId, true))
        return;
    WallScene* pScene = SceneWithWindows(true);
    if (!pScene)
        return;
    // The group status must be on before the sequence starts. If the canvas refuses it, the bar
    // has not been touched yet and nothing needs undoing.
    if (!pScene->SetGroupPatrolStatus(true))
        return;

    // While StartSeqDisplay runs, the bar is visible but shows paused with its pause button
    // locked, so no pause can be requested for a sequence that has not started. Both settings are
    // released after a successful start.
    ShowPatrolBar(true);
    m_pPatrolProgress->SetPaused(true);
    m_pPatrolProgress->SetPauseDisabled(true);
    if (!pScene->StartSeqDisplay(lSeqId)) {
        // Nothing runs: the group goes off again and the bar goes away.
        pScene->SetGroupPatrolStatus(false);
        ShowPatrolBar(false);
        return;
    }
    m_pPatrolProgress->SetPaused(false);
    m_pPatrolProgress->SetPauseDisabled(false);
}

void WallOperateForm::OnPausePatrol(bool bPause)
{
    if (!CurVideoWall()) {
        PatrolPageLog(4, __LINE__, QStringLiteral("pCurWall is null"));
        return;
    }
    WallScene* pScene = CurScene();
    if (!pScene) {
        PatrolPageLog(4, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    // The bar follows the scene notice that the change causes.
    pScene->PauseSeqDisplay(bPause);
}

void WallOperateForm::OnStopPatrol()
{
    if (!CurVideoWall()) {
        PatrolPageLog(4, __LINE__, QStringLiteral("pCurWall is null"));
        return;
    }
    WallScene* pScene = CurScene();
    if (!pScene) {
        PatrolPageLog(4, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    // The sequence stops first and the group status goes off second. If either step fails the
    // method returns here: the bar stays and no overlay appears.
    if (!pScene->StopSeqDisplay() || !pScene->SetGroupPatrolStatus(false))
        return;

    // The overlay is attached to the top-level window and sized to it, so it covers the whole
    // window and not just this page.
    QWidget* pTop = window();
    m_pWaitWidget->AttachTo(pTop);
    m_pWaitWidget->setGeometry(0, 0, pTop->width(), pTop->height());
    m_pWaitWidget->show();
    m_pWaitWidget->raise();
    // Marks the overlay as waiting. It ends in one of two ways, whichever comes first: a scene
    // notice reaches UpdatePatrolBar, or the timer fires OnRefreshScreen after 5000 ms.
    m_bWaitStop = 1;
    ShowPatrolBar(false);
    // One timer: a second stop starts the five seconds again.
    if (!m_pStopWaitTimer) {
        m_pStopWaitTimer = new QTimer(this);
        m_pStopWaitTimer->setObjectName(QStringLiteral("stopWaitTimer"));
        m_pStopWaitTimer->setSingleShot(true);
        connect(m_pStopWaitTimer, &QTimer::timeout, this, &WallOperateForm::OnRefreshScreen);
    }
    m_pStopWaitTimer->start(kStopWaitMs);
}

// The fallback for a stop that no scene notice has confirmed in time. With m_bWaitStop at 0 the
// wait has already ended, and the wall is not read again.
void WallOperateForm::OnRefreshScreen()
{
    if (!m_bWaitStop)
        return;
    m_pWaitWidget->hide();
    m_bWaitStop = 0;
    RefreshCurWall();
}

void WallOperateForm::ReloadWallScene(WALL_ID lWallId, int nKind, quint64 nHeard)
{
    // Only a notice that the wall's scene was set leads to a reload; other kinds end here.
    if (nKind != 2)
        return;
    // A notice heard before the end of a switch read the wall's scene is
    // in that read; not while window changes wait in the queue, which the
    // reload would take in.
    const bool bRead = nHeard != 0 && lWallId == m_lSwitchReadWallId && nHeard <= m_nSwitchReadHeard
                       && !ui->oWallArea->HasQueuedSceneWnds();
    // Example: the switch's read stored 12 in m_nSwitchReadHeard. For the same wall and an empty
    // window queue, a notice with nHeard 12 is covered by that read and skips the reload, while 13
    // came later and reloads. An nHeard of 0 has no place in this order and therefore reloads.
    if (!bRead) {
        ui->oWallArea->ReloadCurScene(lWallId);
        // Tells OnTaskResult that the scene of the running switch is on screen already, so it can
        // skip a second full read.
        if (lWallId == m_lSwitchWallId && lWallId == m_lCurWallId)
            m_bSwitchNoticeShown = true;
    }
    // The bar belongs to the current wall, so a notice for another wall must not change it. A
    // skipped reload still gets this far, because the sequence status is asked for separately.
    if (lWallId != m_lCurWallId || !CurScene())
        return;
    int nCount = 0;
    tagPatrolStatus eStatus = 255;
    CServiceManager::GetInstance()->GetPatrolStatus(lWallId, nCount, eStatus);
    // A count of 0 hides the bar. If the service leaves the status at its initial 255, the bar
    // shows paused, since only status 1 counts as playing.
    UpdatePatrolBar(nCount != 0, eStatus);
}

void WallOperateForm::UpdatePatrolBar(bool bRunning, int nStatus)
{
    // A running scene sequence plan has its own bar.
    ShowPatrolBar(bRunning && ui->oScenePlan->IsIdle());
    // The scene notice has arrived before the timer, so the overlay goes now. Stopping the timer
    // saves a wakeup that would find nothing to do.
    if (m_bWaitStop) {
        m_pWaitWidget->hide();
        m_bWaitStop = 0;
        if (m_pStopWaitTimer)
            m_pStopWaitTimer->stop();
    }
    m_pPatrolProgress->SetPaused(nStatus != 1);
    m_pPatrolProgress->SetPauseDisabled(false);
}

// Editing the current wall is hidden exactly while the bar is shown. The button is looked up by
// m_lCurWallId, so the call affects whichever wall is current at that moment.
void WallOperateForm::ShowPatrolBar(bool bShow)
{
    m_pPatrolProgress->setVisible(bShow);
    if (WallAddWallBtn* pBtn = GetWallBtn(m_lCurWallId))
        pBtn->SetEditVisible(!bShow);
    m_bPatrolShown = bShow ? 1 : 0;
}
