/*
 * Keeps the plans of one wall in a map, shows them as tree rows and sends start, pause, resume and
 * stop to the service. Play clicks and double clicks meet in PlayOrPause, which picks the control
 * from the current plan and its state. After a successful control the listed copy is changed, the
 * page is told by signal and the rows are rebuilt. Service notices take another path: Update
 * queues them to OnEventReport, which loads the list afresh. Both paths share m_mapPlan and
 * m_lCurPlanId, so a pointer into the map must not be held across a reload.
 */
#include "sceneplanpanel.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "sequence/patrol_plandlg.h"
#include "trees/tree_panel_form.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Button numbers as the tree reports them in its click and hover signals; play and stop are also
// given to SetPlanRowLook, so both sides must agree.
const int kPlanBtnMenu = 0;
const int kPlanBtnPlay = 1;
const int kPlanBtnStop = 2;
// Values of nPlayState. LoadPlanList treats anything but stopped as in use.
const int kPlanRunning = 0;
const int kPlanStopped = 1;
const int kPlanPaused = 2;

void planPanelWarn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

} // namespace

ScenePlanPanel::ScenePlanPanel(QWidget* parent) : QWidget(parent)
{
    // 1. The form.
    setObjectName(QStringLiteral("ScenePlanPanel"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    AddRightButtonRow(new QHBoxLayout(frame), frame, {&btnAdd, &btnEdit, &btnDel});
    pLayout->addWidget(frame);
    const SearchTreePanel body = AddSearchTreePanel(this, pLayout, 2, QMargins(0, 0, 0, 0));
    oSearchEdit = body.pSearch;
    oSearchEdit->setMinimumHeight(25);
    treeView = body.pTree;
    NameSceneButtons(frame, btnAdd, btnEdit, btnDel);
    btnAdd->setToolTip(tr("Add"));
    btnEdit->setToolTip(tr("Edit"));
    btnDel->setToolTip(tr("Delete"));

    // 2. Connections.
    connect(treeView, &TreeViewEx::click_left_button, this, &ScenePlanPanel::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_double_click, this, &ScenePlanPanel::onTreeItemDoubleClicked);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &ScenePlanPanel::on_Filter);
    // Queued, so the reload runs later from the event loop and not inside the service's call to
    // Update. Qt copies the event for this, which needs CEventBean to be a registered metatype.
    connect(this, &ScenePlanPanel::report_event, this, &ScenePlanPanel::OnEventReport, Qt::QueuedConnection);
    connect(treeView, &TreeViewEx::mouse_over_item, this, &ScenePlanPanel::OnMouseOverTreeButton);
    connect(btnAdd, &QPushButton::clicked, this, &ScenePlanPanel::OnAdd);
    connect(btnEdit, &QPushButton::clicked, this, &ScenePlanPanel::OnEdit);
    connect(btnDel, &QPushButton::clicked, this, &ScenePlanPanel::OnDelete);

    // 3. Model, delegate and dragging.
    m_pModel = new TreeModel(treeView, false, nullptr);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    treeView->SetDragEnabled(true, true, false, true);

    // 4., 5.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_SCENE_PLAN);
    ResetModel();
}

ScenePlanPanel::~ScenePlanPanel()
{
    // Detaching comes first, so that no notice arrives while the model is being taken down; the
    // view then lets go of the model before it is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_SCENE_PLAN);
    treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

void ScenePlanPanel::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == EVENT_SCENE_PLANS_CHANGED)
        emit report_event(*pEvent);
}

// The wall id must be set before LoadPlanList, which asks the service by it. The closing
// notification brings the page in line with the new wall: with no plan in use there it gets a stop
// signal carrying the new id.
void ScenePlanPanel::SetWallId(WALL_ID lWallId, int nMaxPlan)
{
    m_lCurPlanId = -1;
    m_lWallId = lWallId;
    m_nMaxPlan = nMaxPlan;
    LoadPlanList();
    ResetModel();
    NotifyPlanState();
}

bool ScenePlanPanel::IsIdle() const
{
    return !HasCurrent();
}

// Cuts the id to int as the map keys are, so a row id and a full id find the same plan: 4294967301
// (2^32 + 5) and 5 both look up key 5. The pointer is valid until that entry is erased or the map
// is cleared.
CPatrolPlanInfo* ScenePlanPanel::Listed(qint64 lPlanId)
{
    auto it = m_mapPlan.find(int(lPlanId));
    return it == m_mapPlan.end() ? nullptr : &it->second;
}

// Turns a row's cut id back into the one to send, for example 5 into 4294967301 if that plan is
// listed. An id that is not listed is returned unchanged.
qint64 ScenePlanPanel::FullId(qint64 lPlanId)
{
    const CPatrolPlanInfo* pPlan = Listed(lPlanId);
    return pPlan ? pPlan->lPlanId : lPlanId;
}

void ScenePlanPanel::LoadPlanList()
{
    // Cleared before the request, so a failed load also leaves the list empty instead of showing
    // the plans of the wall before.
    m_mapPlan.clear();
    std::list<CPatrolPlanInfo> lst;
    // A failed load leaves no plan current.
    m_lCurPlanId = -1;
    if (CServiceManager::GetInstance()->ScenePlanGetList(m_lWallId, lst) != 0)
        return;
    for (const CPatrolPlanInfo& plan : lst)
        m_mapPlan.emplace(int(plan.lPlanId), plan);
    // The map runs in ascending key order: with 3 stopped, 7 paused and 9 running, plan 7 becomes
    // current.
    for (const auto& entry : m_mapPlan) {
        if (entry.second.nPlayState != kPlanStopped) {
            m_lCurPlanId = entry.second.lPlanId;
            break;
        }
    }
}

void ScenePlanPanel::AddPlanItem(const CPatrolPlanInfo& plan)
{
    const QString strName = QString::fromStdString(plan.strPlanName);
    CTreeItemBean bean;
    bean.varId = QVariant(int(plan.lPlanId));
    // Plan 3 named Evening reads "3 Evening"; number 0 means no number and shows the name alone.
    // The name is filled in last, so a "%1" inside it stays as typed.
    bean.strText = plan.nPlanNo != 0 ? QStringLiteral("%1 %2").arg(plan.nPlanNo).arg(strName) : strName;
    bean.lNodeType = TREE_NODE_SCENE_PLAN;
    TreeItem proto;
    proto.SetBean(bean);
    SetPlanRowLook(proto, plan.nPlayState, QStringLiteral("sceneplan"), kPlanBtnPlay, kPlanBtnStop);
    m_pModel->AppendItem(&proto, nullptr);
}

void ScenePlanPanel::ResetModel()
{
    if (!m_pModel) {
        planPanelWarn(QStringLiteral("pModel is null"));
        return;
    }
    m_pModel->BeginReload(true, true);
    for (const auto& entry : m_mapPlan)
        AddPlanItem(entry.second);
    m_pModel->EndReload(true, false);
    treeView->expandAll();
    // The rows are new after a rebuild, so the kept search text has to be applied again or the
    // search would be lost after each action.
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

void ScenePlanPanel::NotifyPlanState()
{
    // A current id that is no longer listed counts as stopped. A state other than the three known
    // ones sends no signal.
    const CPatrolPlanInfo* pPlan = HasCurrent() ? Listed(m_lCurPlanId) : nullptr;
    if (!pPlan || pPlan->nPlayState == kPlanStopped) {
        emit signal_StopScenePlan(m_lWallId);
        return;
    }
    if (pPlan->nPlayState == kPlanRunning)
        emit signal_PlayScenePlan(m_lWallId, *pPlan);
    else if (pPlan->nPlayState == kPlanPaused)
        emit signal_PauseScenePlan(*pPlan);
}

bool ScenePlanPanel::StartScenePlan(qint64 lPlanId)
{
    CPatrolPlanInfo* pPlan = Listed(lPlanId);
    if (pPlan) {
        // Only interval and 24-hour plans are checked for being empty; the user may still start an
        // empty one. Declining returns before anything is sent or changed.
        const bool bEmpty = (pPlan->nPlanMode == PLAN_MODE_INTERVAL && pPlan->intervalInfo.lstResId.empty())
            || (pPlan->nPlanMode == PLAN_MODE_24H && pPlan->timeTableInfo.lstTimeTable.empty());
        if (bEmpty && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("No scenes in the plan. Continue?")) != 1)
            return false;
    }
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = FullId(lPlanId);
    ctrl.nCtrl = SEQ_PLAN_CTRL_START;
    // On failure the current plan and its listed state stay as they were.
    if (CServiceManager::GetInstance()->ScenePlanCtrled(m_lWallId, ctrl) != 0) {
        planPanelWarn(tr("Failed to start scene sequence."));
        return false;
    }
    m_lCurPlanId = ctrl.lPlanId;
    // Looked up again instead of reusing the first pointer, which would dangle if the list had
    // been reloaded since.
    pPlan = Listed(lPlanId);
    if (pPlan) {
        pPlan->nPlayState = kPlanRunning;
        emit signal_PlayScenePlan(m_lWallId, *pPlan);
    }
    ResetModel();
    return true;
}

// Only sends the control; the caller changes the listed state and signals the page after a true
// result. m_lCurPlanId already holds the full id, so FullId is not needed.
bool ScenePlanPanel::ControlCurrent(int nCtrl, const QString& strFailure)
{
    if (!HasCurrent())
        return false;
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = m_lCurPlanId;
    ctrl.nCtrl = nCtrl;
    if (CServiceManager::GetInstance()->ScenePlanCtrled(m_lWallId, ctrl) != 0) {
        planPanelWarn(strFailure);
        return false;
    }
    return true;
}

bool ScenePlanPanel::StopScenePlan()
{
    if (!ControlCurrent(SEQ_PLAN_CTRL_STOP, tr("Failed to stop scene sequence.")))
        return false;
    // The lookup needs m_lCurPlanId, so the id is cleared only after it.
    if (CPatrolPlanInfo* pPlan = Listed(m_lCurPlanId)) {
        pPlan->nPlayState = kPlanStopped;
        emit signal_StopScenePlan(m_lWallId);
    }
    m_lCurPlanId = -1;
    ResetModel();
    return true;
}

bool ScenePlanPanel::PauseScenePlan()
{
    if (!ControlCurrent(SEQ_PLAN_CTRL_PAUSE, tr("Failed to pause scene sequence.")))
        return false;
    // A paused plan stays current: IsIdle remains false, and the plan can be neither edited nor
    // deleted until it is stopped.
    if (CPatrolPlanInfo* pPlan = Listed(m_lCurPlanId)) {
        pPlan->nPlayState = kPlanPaused;
        emit signal_PauseScenePlan(*pPlan);
    }
    ResetModel();
    return true;
}

bool ScenePlanPanel::ResumeScenePlan()
{
    if (!ControlCurrent(SEQ_PLAN_CTRL_RESUME, tr("Failed to resume scene sequence.")))
        return false;
    if (CPatrolPlanInfo* pPlan = Listed(m_lCurPlanId)) {
        pPlan->nPlayState = kPlanRunning;
        // Resuming sends the same signal as starting, so a listener cannot tell the two apart by
        // it.
        emit signal_PlayScenePlan(m_lWallId, *pPlan);
    }
    ResetModel();
    return true;
}

// With plan 7 running, a play on 7 pauses it and a play on 9 only warns, since 7 has to be stopped
// first. With no current plan, 9 is started.
void ScenePlanPanel::PlayOrPause(qint64 lRowId)
{
    if (IsCurrent(lRowId)) {
        const CPatrolPlanInfo* pPlan = Listed(lRowId);
        // A current plan missing from the list is taken as running, so the play button pauses it.
        const int nState = pPlan ? pPlan->nPlayState : kPlanRunning;
        if (nState == kPlanRunning)
            PauseScenePlan();
        else if (nState == kPlanStopped)
            StartScenePlan(lRowId);
        else if (nState == kPlanPaused)
            ResumeScenePlan();
    } else if (HasCurrent()) {
        planPanelWarn(tr("Scene sequence is already started."));
        return;
    } else {
        StartScenePlan(lRowId);
    }
    ResetModel();
}

void ScenePlanPanel::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem)
        return;
    const int nId = pItem->GetBean().varId.toInt();
    if (nBtn == kPlanBtnPlay) {
        if (nId >= 0)
            PlayOrPause(nId);
    } else if (nBtn == kPlanBtnStop && nId >= 0) {
        // StopScenePlan tells the page once.
        if (IsCurrent(nId))
            StopScenePlan();
        // Runs for a row that is not current too: nothing is sent then, and the rows are just
        // rebuilt.
        ResetModel();
    }
}

void ScenePlanPanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (pItem)
        PlayOrPause(pItem->GetBean().varId.toLongLong());
}

void ScenePlanPanel::OnMouseOverTreeButton(int nBtn, QModelIndex& index)
{
    QString strTip;
    if (nBtn == kPlanBtnMenu) {
        strTip = tr("Menu");
    } else if (nBtn == kPlanBtnPlay) {
        strTip = tr("Play");
        TreeItem* pItem = TreeModel::ItemOf(index);
        const qint64 lRowId = pItem ? pItem->GetBean().varId.toLongLong() : -1;
        // Only the current plan's row can read Pause or Resume; the other rows keep Play.
        const CPatrolPlanInfo* pPlan = IsCurrent(lRowId) ? Listed(lRowId) : nullptr;
        if (pPlan && pPlan->nPlayState == kPlanRunning)
            strTip = tr("Pause");
        else if (pPlan && pPlan->nPlayState == kPlanPaused)
            strTip = tr("Resume");
    } else if (nBtn == kPlanBtnStop) {
        strTip = tr("Stop");
    }
    // An unknown button number leaves the text empty and shows no tip.
    if (!strTip.isEmpty())
        QToolTip::showText(QCursor::pos(), strTip);
}

bool ScenePlanPanel::CurrentRow(qint64& lRowId)
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        planPanelWarn(tr("Please select one item."));
        return false;
    }
    // Cut to int to match the map keys; callers that talk to the service go through FullId.
    lRowId = int(pItem->GetBean().varId.toLongLong());
    return true;
}

void ScenePlanPanel::OnAdd()
{
    // m_nMaxPlan is 0 until SetWallId, so adding is refused before a wall is set. With a limit of
    // 4, the fifth plan is refused.
    if (int(m_mapPlan.size()) >= m_nMaxPlan) {
        planPanelWarn(tr("No more scene sequence plans allowed."));
        return;
    }
    PatrolPlanDlg dlg(nullptr, m_lWallId, &m_mapPlan, this, 0, false);
    if (dlg.exec() != 1)
        return;
    const CPatrolPlanInfo plan = dlg.GetPlanInfo();
    // If a reload has already listed this id, emplace keeps that entry.
    m_mapPlan.emplace(int(plan.lPlanId), plan);
    ResetModel();
}

void ScenePlanPanel::OnEdit()
{
    qint64 lRowId = 0;
    if (!CurrentRow(lRowId))
        return;
    if (IsCurrent(lRowId)) {
        planPanelWarn(tr("Cannot edit a scene sequence that is in use."));
        return;
    }
    const CPatrolPlanInfo* pPlan = Listed(lRowId);
    if (!pPlan)
        return;
    // The dialog works on a copy, because a pointer into the map would not survive a reload while
    // the dialog is open.
    const CPatrolPlanInfo copy = *pPlan;
    PatrolPlanDlg dlg(&copy, m_lWallId, &m_mapPlan, this, 0, false);
    if (dlg.exec() != 1)
        return;
    const CPatrolPlanInfo plan = dlg.GetPlanInfo();
    // The plan is looked up anew by the id the dialog returns; if it has left the list meanwhile,
    // nothing is written back.
    if (CPatrolPlanInfo* pListed = Listed(plan.lPlanId))
        *pListed = plan;
    ResetModel();
}

void ScenePlanPanel::OnDelete()
{
    qint64 lRowId = 0;
    if (!CurrentRow(lRowId))
        return;
    if (IsCurrent(lRowId)) {
        planPanelWarn(tr("Cannot delete a scene sequence that is in use."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    // The service deletes first and the map follows only on success, so a refused delete keeps its
    // row.
    const int nCode = CServiceManager::GetInstance()->ScenePlanDeleteElement(m_lWallId, FullId(lRowId));
    if (nCode != 0) {
        planPanelWarn(TxtErrCode::GetInstance()->GetErrText(nCode));
        return;
    }
    m_mapPlan.erase(int(lRowId));
    ResetModel();
}

void ScenePlanPanel::on_Filter(QString str)
{
    m_strFilter = str;
    m_pModel->FilterItems(str);
}

// The event's content is not used: any scene-plan change reloads the whole list of the set wall
// and works out the current plan anew, so changes made elsewhere reach the page too.
void ScenePlanPanel::OnEventReport(const CEventBean&)
{
    LoadPlanList();
    ResetModel();
    NotifyPlanState();
}
