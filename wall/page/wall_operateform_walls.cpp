// The wall operation page: the wall list, switching, adding, editing and
// deleting walls.

#include "wall_operateform.h"
#include "ui_wall_operateform.h"

#include "framework/deferred_build.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_configdlg.h"
#include "wall/page/sceneplanpanel.h"
#include "wall/page/sidebar.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_custommenu.h"
#include "wall/page/wall_localchn.h"
#include "wall/page/wall_scenepanel.h"
#include "wall/page/wall_videowall.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

// A macro, so that __LINE__ gives the line of the call that logs and not one fixed line in a
// helper.
#define OPERWALLS_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "wall_operateform.cpp", __LINE__, text)

namespace {

// Walls on the page, and walls on decoding cards, at most.
const int kOperMaxWallTabs = 20;
const int kOperMaxCardWalls = 2;

// OnSwitchWall compares a button's whole style sheet with these two texts to tell whether it is
// already styled, so nothing else may set a style sheet on the wall buttons.
const char* const kOperCurWallStyle = "QPushButton{background-color: #62A8F6; color:#FFFFFF;}"
                                      "                                      "
                                      "QFrame{background-color: #62A8F6;}";
const char* const kOperOtherWallStyle = "QPushButton{background-color: #333333; color:#999999;}"
                                        "                                      "
                                        "QFrame{background-color: #333333;}";

void OperShowWarning(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

void OperShowHint(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText));
}

} // namespace

// Rebuilds the page from the service's list. A failed read is shown and then treated as an empty
// list, which leaves the page with its add panel.
void WallOperateForm::LoadWalls()
{
    HidePtz(true);
    ClearWalls();

    std::list<CVideoWallInfo> lstWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetList(lstWall);
    if (nRet != 0) {
        OperShowWarning(TxtErrCode::GetInstance()->GetErrText(nRet));
        lstWall.clear();
    }
    // A page still to be shown makes the first wall's canvas now, the
    // others' after it shows; a shown page makes them all now.
    bool bNow = true;
    for (const CVideoWallInfo& oWall : lstWall) {
        if (oWall.GetType() == VIDEOWALL_TYPE_KVM)
            continue;
        AddWallButton(oWall, bNow);
        // The task carries only the id. If the canvas was made earlier on demand, or the wall was
        // deleted before the task runs, AddPendingWall no longer finds the id and does nothing.
        if (!bNow) {
            const WALL_ID lWallId = oWall.lWallId;
            m_pDeferred->Add([this, lWallId] { AddPendingWall(lWallId); });
        }
        // KVM walls skip this line, so the first wall that gets a button also gets its canvas. On
        // a hidden page with a KVM wall followed by walls 2, 3 and 4, wall 2 is built now while 3
        // and 4 wait.
        bNow = isVisible();
    }
    UpdateWallPanels();
    for (const CVideoWallInfo& oWall : lstWall) {
        if (oWall.GetType() != VIDEOWALL_TYPE_KVM) {
            // UpdateWallPanels switched to it already when it is current.
            if (oWall.lWallId != m_lCurWallId)
                OnSwitchWall(oWall);
            break;
        }
    }
}

// Empties the page for a reload. Clearing m_lstPendingWalls also turns deferred tasks of the
// previous load into no-ops, unless the new load queues the same id again.
void WallOperateForm::ClearWalls()
{
    // The canvases go at once: nothing may keep pointing into them.
    DetachFromWall(-1);
    for (WallAddWallBtn* pBtn : qAsConst(m_mapWallBtn)) {
        ui->oMenuPanel->RemoveBtnWidget(pBtn);
        delete pBtn;
    }
    m_mapWallBtn.clear();
    ui->oMenuPanel->ClearBtns();
    m_lstPendingWalls.clear();
    ui->oWallArea->ClearWalls();
    m_lCurWallId = -1;
}

// Gives a wall its button at once and its canvas either now or later. A wall waiting in
// m_lstPendingWalls therefore has a button but no canvas yet.
void WallOperateForm::AddWallButton(const CVideoWallInfo& oWall, bool bCanvas)
{
    // A wall made in the dialog can arrive twice, through AddWallAndSwitch and through the added
    // event in OnWallChanged. Whichever comes second stops here, before a second canvas or button
    // is made.
    if (m_mapWallBtn.contains(oWall.lWallId)) {
        OPERWALLS_LOG(3, QStringLiteral("wall %1 already has a button").arg(oWall.lWallId));
        return;
    }
    if (bCanvas) {
        CVideoWallInfo oCopy = oWall;
        ui->oWallArea->AddWall(oCopy, m_bOperate, false);
    } else {
        m_lstPendingWalls.push_back(oWall.lWallId);
    }
    auto* pBtn = new WallAddWallBtn(oWall, m_bWallEdit, this, false);
    connect(pBtn, &WallAddWallBtn::sig_EditWall, this, &WallOperateForm::OnEditWall);
    connect(pBtn, &WallAddWallBtn::sig_DelWall, this, &WallOperateForm::OnDelWall);
    connect(pBtn, &WallAddWallBtn::sig_SelWall, this, &WallOperateForm::OnSwitchWall);
    m_mapWallBtn.insert(oWall.lWallId, pBtn);
    ui->oMenuPanel->AddWallBtn(pBtn);
}

// Makes the canvas of a wall that is still waiting for one. For any other id it does nothing, so
// callers need not check first.
void WallOperateForm::AddPendingWall(WALL_ID lWallId)
{
    const auto it = std::find(m_lstPendingWalls.begin(), m_lstPendingWalls.end(), lWallId);
    if (it == m_lstPendingWalls.end())
        return;
    // Taken off the list before the read, so a wall that cannot be read leaves it too. Otherwise
    // the loop in AddPendingWalls would never end.
    m_lstPendingWalls.erase(it);
    // As the service has it now: notices meanwhile are in it.
    CVideoWallInfo oWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
    if (nRet != 0) {
        OPERWALLS_LOG(4, QStringLiteral("wall %1 unreadable: %2").arg(lWallId).arg(nRet));
        return;
    }
    ui->oWallArea->AddWall(oWall, m_bOperate, false);
}

void WallOperateForm::AddPendingWalls()
{
    // Each call removes the front entry whether or not its wall can be read. The id is passed by
    // value, so erasing the entry does not disturb it.
    while (!m_lstPendingWalls.empty())
        AddPendingWall(m_lstPendingWalls.front());
}

void WallOperateForm::AddPendingWallsFor(const WallNotice& oNotice)
{
    // A canvas made later reads its wall as the service has it then: only
    // the walls a notice names need theirs now (0 and -1 name every wall).
    std::list<WALL_ID> lstNamed;
    // An audio change names its wall in lParam1, the three list events name theirs in the entries.
    // Any other event builds every waiting canvas.
    switch (oNotice.oEvent.nType) {
    case EVENT_WALL_AUDIO_CHANGED:
        lstNamed.push_back(oNotice.oEvent.lParam1);
        break;
    case EVENT_WALL_SCENES_CHANGED:
    case EVENT_WALL_WNDS_CHANGED:
    case EVENT_WALL_PICTURES_CHANGED:
        for (const CEventRes& oRes : oNotice.lstEntries)
            lstNamed.push_back(oRes.lWallId);
        break;
    default:
        AddPendingWalls();
        return;
    }
    // Repeated ids do no harm, as the second finds nothing pending. With entries 5, 5, 0 wall 5 is
    // built once, then the 0 builds all the rest and ends the loop.
    for (const WALL_ID lWallId : lstNamed) {
        if (lWallId == 0 || lWallId == -1) {
            AddPendingWalls();
            return;
        }
        AddPendingWall(lWallId);
    }
}

// Counts waiting walls as well, so the limit on adding walls does not depend on how far the
// deferred building has got: 3 canvases and 4 waiting walls make 7.
int WallOperateForm::WallCount() const
{
    return ui->oWallArea->GetWallCount() + static_cast<int>(m_lstPendingWalls.size());
}

// The switch comes last because UpdateWallPanels may itself switch to the wall the area held as
// current before.
void WallOperateForm::AddWallAndSwitch(const CVideoWallInfo& oWall)
{
    AddWallButton(oWall);
    UpdateWallPanels();
    OnSwitchWall(oWall);
}

// Chooses between the empty page and the working page, and must run after walls are added or
// removed. With a current wall it ends in OnSwitchWall, so each such call also sets up the side
// panels again.
void WallOperateForm::UpdateWallPanels()
{
    // Without a canvas the page shows the next wall's.
    if (ui->oWallArea->GetWallCount() == 0)
        AddPendingWalls();
    // Asked again because the call above may have made canvases. The count is still 0 when nothing
    // was waiting or none of the waiting walls could be read.
    if (ui->oWallArea->GetWallCount() == 0) {
        ui->AddWallPanel->show();
        ui->btnAddWall->setVisible(m_bWallEdit);
        ui->oMenuPanel->hide();
        ui->oWallArea->hide();
        ui->oCtrlPanel->hide();
        ui->oVideoWallPanel->hide();
        SetResourceAreaVisible(false);
        return;
    }
    ui->AddWallPanel->hide();
    ui->oMenuPanel->show();
    ui->oWallArea->show();
    ui->oVideoWallPanel->show();
    ui->oCtrlPanel->setVisible(m_bOperate);
    SetResourceAreaVisible(m_bOperate);
    if (WallVideoWall* pWall = CurVideoWall())
        OnSwitchWall(pWall->GetWallInfo());
}

// Shares the width between the resource area and the walls. A page 1500 wide is split into 300 and
// 1200 when shown, 0 and 1500 when hidden.
void WallOperateForm::SetResourceAreaVisible(bool bShow)
{
    const int nWidth = geometry().width();
    if (bShow)
        ui->OperPanel->setSizes({300, nWidth - 300});
    else
        ui->OperPanel->setSizes({0, nWidth});
    ui->frame->setVisible(bShow);
}

// Makes a wall current: its canvas is built if still waiting, the buttons are restyled, the area
// is switched, and then the control panel, scene plan, patrol bar, sidebar and local channel
// panels are pointed at it.
void WallOperateForm::OnSwitchWall(CVideoWallInfo oWall)
{
    const WALL_ID lWallId = oWall.lWallId;
    // Must come before SetCurWall, so that the area has a canvas for this wall to switch to.
    AddPendingWall(lWallId);
    for (auto it = m_mapWallBtn.constBegin(); it != m_mapWallBtn.constEnd(); ++it) {
        const bool bCur = it.key() == lWallId;
        // A restyle costs: none for a button that has its style already.
        const QLatin1String strStyle(bCur ? kOperCurWallStyle : kOperOtherWallStyle);
        if (it.value()->styleSheet() != strStyle)
            it.value()->setStyleSheet(strStyle);
        if (bCur)
            ui->oMenuPanel->SetCurWall(lWallId);
    }
    ui->oWallArea->SetCurWall(oWall);
    WallVideoWall* pWall = CurVideoWall();
    // The panels and m_lCurWallId follow only when the area really shows the requested wall. If
    // its canvas could not be made, they stay with the wall they had.
    if (pWall && pWall->GetWallId() == lWallId) {
        m_lCurWallId = lWallId;
        if (m_pScenes)
            m_pScenes->SetWallId(lWallId);
        WallScene* pScene = pWall->GetWallScene();
        ui->oCtrlPanel->SetWallScene(pScene);
        const CRXCCapability& oCap = pWall->GetRXCCapability();
        ui->oScenePlan->SetWallId(lWallId, oCap.nMaxScenePlan);
        if (pScene) {
            pScene->ClearSelScreen();
            int nCount = 0;
            // The result of the query is not looked at: if it leaves both values alone, the count
            // of 0 tells UpdatePatrolBar that no patrol is running.
            tagPatrolStatus nStatus = 255;
            CServiceManager::GetInstance()->GetPatrolStatus(lWallId, nCount, nStatus);
            UpdatePatrolBar(nCount != 0, nStatus);
            pScene->UpdateAudioOut();
        }
        RefreshTvwallModel(oCap.bDecodeSupport != 0);
        SetLocalChnWall(lWallId);
        if (m_bOsdCap)
            LoadWindowCodeState();
        // The selection went with ClearSelScreen.
        RefreshSelPane(nullptr);
    }
    HidePtz(true);
}

// Fits the sidebar to the wall. Without decoding the channel and patrol buttons go and the signal
// sources are opened. Since OnSwitchWall calls this, each switch puts the sidebar back on its
// first choice.
void WallOperateForm::RefreshTvwallModel(bool IsDecodeSupported)
{
    m_pSidebar->SetBtnVisible(SIDEBAR_BTN_CHANNEL, IsDecodeSupported);
    m_pSidebar->SetBtnVisible(SIDEBAR_BTN_PATROL, IsDecodeSupported);
    const SIDEBAR_BTN_E eBtn = IsDecodeSupported ? SIDEBAR_BTN_CHANNEL : SIDEBAR_BTN_SIGNAL_SOURCE;
    m_pSidebar->SelectBtn(eBtn);
    slotSidebarClick(eBtn);
}

void WallOperateForm::SetLocalChnWall(WALL_ID lWallId)
{
    for (WallLocalChn* pPanel : m_arrLocalChn) {
        if (pPanel)
            pPanel->SetWall(lWallId);
    }
}

// Makes the control panel let go of a wall's scene; a negative id stands for whatever wall it
// holds. It has to run before the canvas is removed, since the wall is looked up in the area to
// compare scenes.
void WallOperateForm::DetachFromWall(WALL_ID lWallId)
{
    WallScene* pAttached = ui->oCtrlPanel->GetWallScene();
    bool bAttached = pAttached != nullptr;
    if (lWallId >= 0) {
        WallVideoWall* pWall = ui->oWallArea->FindVideoWall(lWallId);
        bAttached = pWall && pAttached && pWall->GetWallScene() == pAttached;
    }
    HidePtz(true);
    // With a given id, a scene of another wall is left alone. With -1 a pane left without a scene
    // gets past this test and is cleared below.
    if (!bAttached && ui->oCtrlPanel->GetCurPane() == nullptr)
        return;
    if (bAttached || lWallId < 0) {
        ui->oCtrlPanel->SetCurPane(nullptr);
        ui->oCtrlPanel->SetWallScene(nullptr);
    }
}

// Applies a wall event to the page. The wall is read afresh from the service, so the page shows
// its present state rather than what the event was sent for.
void WallOperateForm::OnWallChanged(WALL_ID lWallId, int nKind)
{
    CVideoWallInfo oWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
    if (nRet != 0) {
        // A deleted wall cannot be read any more: it goes by its id. An
        // added or edited wall that cannot be read would come out empty.
        if (nKind != WALL_EVENT_DELETED) {
            OPERWALLS_LOG(4, QStringLiteral("wall %1 unreadable: %2").arg(lWallId).arg(nRet));
            return;
        }
        oWall = CVideoWallInfo();
        oWall.lWallId = lWallId;
    }
    if (oWall.GetType() == VIDEOWALL_TYPE_KVM)
        return;
    switch (nKind) {
    case WALL_EVENT_ADDED:
        AddWallButton(oWall);
        UpdateWallPanels();
        break;
    case WALL_EVENT_CHANGED:
        // The canvas is updated first, so that OnRefreshCtrlpanel hands the control panel the
        // scene the wall has afterwards.
        ui->oWallArea->UpdateWall(oWall);
        OnEditWallBtn(oWall);
        OnRefreshCtrlpanel(lWallId);
        break;
    case WALL_EVENT_DELETED:
        // The order matters: the id leaves the waiting list so that UpdateWallPanels does not try
        // to build it, the control panel lets go before the canvas is removed, and the panels are
        // set last, when the area no longer holds the wall.
        m_lstPendingWalls.remove(lWallId);
        OnDelWallBtn(lWallId);
        // The container and everything in it goes at once.
        DetachFromWall(lWallId);
        if (m_lCurWallId == lWallId)
            m_lCurWallId = -1;
        ui->oWallArea->RemoveWall(lWallId);
        UpdateWallPanels();
        break;
    default:
        break;
    }
}

void WallOperateForm::OnEditWallBtn(CVideoWallInfo oWall)
{
    WallAddWallBtn* pBtn = m_mapWallBtn.value(oWall.lWallId, nullptr);
    if (!pBtn)
        return;
    pBtn->OnEditWallInfo(oWall);
    ui->oMenuPanel->RefreshBtns();
}

// Takes the button off the page at once but deletes it only when control is back in the event
// loop, so one of its own signals may still be on the stack. The map entry goes now, which lets
// the same id be added again.
void WallOperateForm::OnDelWallBtn(WALL_ID lWallId)
{
    WallAddWallBtn* pBtn = m_mapWallBtn.value(lWallId, nullptr);
    if (!pBtn)
        return;
    ui->oMenuPanel->RemoveWallBtn(pBtn);
    pBtn->hide();
    m_mapWallBtn.remove(lWallId);
    pBtn->deleteLater();
}

void WallOperateForm::OnRefreshCtrlpanel(WALL_ID lWallId)
{
    WallVideoWall* pWall = CurVideoWall();
    // A change to another wall must not pull the control panel away from the one being shown.
    if (pWall && pWall->GetWallId() == lWallId)
        ui->oCtrlPanel->SetWallScene(pWall->GetWallScene());
}

void WallOperateForm::OnAddWallDC()
{
    if (WallCount() >= kOperMaxWallTabs) {
        OperShowHint(tr("No more video walls allowed."));
        return;
    }
    RunAddWallDialog(VIDEOWALL_TYPE_DECODER);
}

// The limit here is the one the device reports, checked in CheckWallLimit, not the page's own
// maximum.
void WallOperateForm::OnAddWallGH()
{
    if (!CheckWallLimit())
        return;
    RunAddWallDialog(VIDEOWALL_TYPE_RXC);
}

void WallOperateForm::OnAddWallCard()
{
    if (WallCount() >= kOperMaxWallTabs) {
        OperShowHint(tr("No more video walls allowed."));
        return;
    }
    // Second limit, on top of the one for the page: the service counts the card walls, and a third
    // is refused.
    if (CServiceManager::GetInstance()->GetCardVideoWallCount() >= kOperMaxCardWalls) {
        OperShowHint(tr("No more decoding card video walls allowed."));
        return;
    }
    RunAddWallDialog(VIDEOWALL_TYPE_CARD);
}

void WallOperateForm::RunAddWallDialog(int nWallType)
{
    // No scene and the id -1 open the dialog for a new wall; OnEditWall passes both for an
    // existing one.
    WallConfigDlg oDlg(nWallType, nullptr, -1, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    AddWallAndSwitch(oDlg.GetWallInfo());
}

// Compares the walls on the first listed device with its capability. With nMaxWall 4, a device
// holding 3 walls passes and one holding 4 is refused. Without a device the wall count is 0 and
// the default nMaxWall decides.
bool WallOperateForm::CheckWallLimit()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstDev;
    const int nRet = pSvc->DevGetDeviceList(static_cast<tagDeviceType>(1), lstDev);
    if (nRet != 0) {
        // Refused or failed: the operator learns why nothing opens.
        OperShowWarning(TxtErrCode::GetInstance()->GetErrText(nRet));
        return false;
    }
    CRXCCapability oCap;
    int nWalls = 0;
    if (!lstDev.empty()) {
        pSvc->GhDevGetCap(lstDev.front(), oCap);
        nWalls = pSvc->VideoWallGetDevWallNum(lstDev.front());
    }
    if (nWalls < oCap.nMaxWall)
        return true;
    OperShowWarning(tr("Up to %1 video walls are allowed.").arg(oCap.nMaxWall));
    return false;
}

void WallOperateForm::OnEditWall(WALL_ID lWallId)
{
    // The dialog works on the wall's scene, so a wall still waiting for its canvas gets it now.
    AddPendingWall(lWallId);
    WallVideoWall* pWall = ui->oWallArea->FindVideoWall(lWallId);
    if (!pWall)
        return;
    const int nAnswer = MyMessagBox::ShowMsg(
        MyMessagBox::KindOkCancel,
        tr("When the video wall is modified, all current settings of the video wall will be lost. Click OK to "
           "continue, or click Cancel to return."));
    if (nAnswer != QDialog::Accepted)
        return;
    // The box ran an event loop: the wall may have gone meanwhile.
    pWall = ui->oWallArea->FindVideoWall(lWallId);
    if (!pWall)
        return;
    WallConfigDlg oDlg(pWall->GetWallInfo().nType, pWall->GetWallScene(), lWallId, this);
    // The result is not used here: the canvas, the button and the control panel are brought up to
    // date by the changed event in OnWallChanged.
    oDlg.exec();
}

// Only asks the service to delete the wall. The button and the canvas go when the deleted event
// reaches OnWallChanged, so a refused request leaves the page's walls as they were.
void WallOperateForm::OnDelWall(WALL_ID lWallId)
{
    std::list<CBatchTaskResult> lstBatch;
    CBatchTaskResult oItem;
    oItem.lId = lWallId;
    lstBatch.push_back(oItem);
    const int nRet = CServiceManager::GetInstance()->VideoWallDelWall(lstBatch);
    if (nRet != 0) {
        OperShowWarning(TxtErrCode::GetInstance()->GetErrText(nRet));
        if (lWallId == m_lCurWallId && m_bPatrolShown)
            ShowPatrolBar(false);
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(lstBatch, false);
}
