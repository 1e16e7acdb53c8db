/*
 * Shows a page's view sequence plans in a tree and turns clicks on its buttons into service
 * commands for that page. A service notice reaches Update, which only emits a queued signal; the
 * slot behind it reloads the plan map, rebuilds the tree and tells the page to play or stop. The
 * play and stop buttons go through StartPlan, StopPlan, PausePlan and ResumePlan, which touch the
 * current plan id only after the service took the command. Plan states are not stored: they are
 * asked from the service each time a row is built, a button is clicked or a tip is shown.
 */
#include "viewplan_panel.h"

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

// Button numbers given to SetPlanRowLook when a row is built and compared again in the click and
// hover slots, so both sides must agree.
const int kPlanBtnPlay = 0;
const int kPlanBtnStop = 1;
// The two states of StateOf that count as current; whatever else it returns is treated as stopped.
const int kPlanRunning = 0;
const int kPlanPaused = 2;

} // namespace

ViewPlanPanel::ViewPlanPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewPlanPanel"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    AddRightButtonRow(new QHBoxLayout(frame), frame, {&btnAdd, &btnEdit, &btnDel});
    pLayout->addWidget(frame);
    const SearchTreePanel body = AddSearchTreePanel(this, pLayout, 2, QMargins(0, 0, 0, 0));
    body.pFrame->setFrameShape(QFrame::NoFrame);
    oSearchEdit = body.pSearch;
    oSearchEdit->setMinimumHeight(25);
    treeView = body.pTree;

    m_lCurPlanId = -1;
    connect(treeView, &TreeViewEx::click_left_button, this, &ViewPlanPanel::on_pushTreeItemButton);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &ViewPlanPanel::on_Filter);
    // Queued, so the reload runs later in the panel's own thread and not inside the service's call
    // to Update, whichever thread that call comes from.
    connect(this, &ViewPlanPanel::report_event, this, &ViewPlanPanel::OnEventReport, Qt::QueuedConnection);
    connect(treeView, &TreeViewEx::mouse_over_item, this, &ViewPlanPanel::OnMouseOverTreeButtonItem);
    NameSceneButtons(frame, btnAdd, btnEdit, btnDel);
    btnAdd->setToolTip(tr("Add"));
    btnEdit->setToolTip(tr("Edit"));
    btnDel->setToolTip(tr("Delete"));
    connect(btnAdd, &QPushButton::clicked, this, &ViewPlanPanel::OnAdd);
    connect(btnEdit, &QPushButton::clicked, this, &ViewPlanPanel::OnEdit);
    connect(btnDel, &QPushButton::clicked, this, &ViewPlanPanel::OnDelete);

    m_pModel = new TreeModel(treeView, false, nullptr);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    treeView->SetDragEnabled(true, true, false, true);
    // Attached last, when the model and the queued connection that a notice relies on exist.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VIEW_PLAN);
}

ViewPlanPanel::~ViewPlanPanel()
{
    // Notices are cut off first. The tree view is a child widget that outlives this body, so it
    // lets go of the model before the model is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VIEW_PLAN);
    treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

void ViewPlanPanel::Update(CEventBean* pEvent)
{
    // Only the event's type is read and the pointer is not passed on, so nothing depends on the
    // event after this call.
    if (pEvent && pEvent->nType == EVENT_VIEW_PLANS_CHANGED)
        emit report_event();
}

void ViewPlanPanel::SetLiveId(qint64 lLiveId)
{
    m_lLiveId = lLiveId;
    // A new page shows its plans at once, not only after the first notice.
    OnEventReport();
}

void ViewPlanPanel::OnEventReport()
{
    // The order matters: the rows and the signal to the page are both made from the map that
    // LoadPlans fills.
    LoadPlans();
    ResetModel();
    SyncRunningPlan();
}

int ViewPlanPanel::StateOf(qint64 lPlanId) const
{
    return CServiceManager::GetInstance()->ViewPlanGetRunningPlan(static_cast<int>(m_lLiveId), lPlanId);
}

void ViewPlanPanel::LoadPlans()
{
    m_mapPlan.clear();
    // The current plan follows the page: the plan running or paused there,
    // else none (also when the service ended it, or the list failed).
    m_lCurPlanId = -1;
    std::list<CPatrolPlanInfo> lstPlan;
    // On failure the map stays empty, so the tree is then rebuilt without rows and SyncRunningPlan
    // reports a stop.
    if (CServiceManager::GetInstance()->ViewPlanGetList(lstPlan) != 0)
        return;
    for (const CPatrolPlanInfo& oPlan : lstPlan) {
        m_mapPlan.emplace(oPlan.lPlanId, oPlan);
        const int nState = StateOf(oPlan.lPlanId);
        // The first match in the service's order wins: if plan 7 is listed as paused before plan 3
        // as running, 7 becomes current.
        if (m_lCurPlanId < 0 && (nState == kPlanRunning || nState == kPlanPaused))
            m_lCurPlanId = oPlan.lPlanId;
    }
}

void ViewPlanPanel::AddPlanNode(const CPatrolPlanInfo& oPlan)
{
    const int nState = StateOf(oPlan.lPlanId);
    CTreeItemBean bean;
    bean.varId = QVariant(qint64(oPlan.lPlanId));
    bean.lNodeType = TREE_NODE_VIEW_PLAN;
    bean.strText = QString::fromStdString(oPlan.strPlanName);
    TreeItem proto;
    proto.SetBean(bean);
    SetPlanRowLook(proto, nState, QStringLiteral("viewplan"), kPlanBtnPlay, kPlanBtnStop);
    m_pModel->AppendItem(&proto, nullptr);
}

void ViewPlanPanel::ResetModel()
{
    m_pModel->ClearItems(false);
    for (const auto& entry : m_mapPlan)
        AddPlanNode(entry.second);
    m_pModel->ResetAndExpand();
    treeView->expandAll();
    // The rebuilt rows do not carry the filter typed earlier, so it is applied again.
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

// Walks the plans by ascending id up to the first that is running or paused. A running one is
// announced to the page; a paused one ends the search without a signal. Only when neither is found
// does the page get a stop, with -1 in place of a plan id.
void ViewPlanPanel::SyncRunningPlan()
{
    for (auto& entry : m_mapPlan) {
        const int nState = StateOf(entry.first);
        if (nState == kPlanRunning) {
            // The signal takes a non-const reference, so a slot gets a copy and cannot change the
            // map.
            CPatrolPlanInfo oCopy = entry.second;
            emit signal_PlayViewPlan(static_cast<int>(m_lLiveId), oCopy);
            return;
        }
        if (nState == kPlanPaused)
            return;
    }
    emit signal_StopViewPlan(static_cast<int>(m_lLiveId), -1);
}

CPatrolPlanInfo ViewPlanPanel::PlanCopy(qint64 lPlanId) const
{
    auto it = m_mapPlan.find(lPlanId);
    // An unknown id gives a default-constructed plan instead of an error.
    return it == m_mapPlan.end() ? CPatrolPlanInfo() : it->second;
}

// Sends one command for a plan on this page. A non-zero result shows the given failure text and
// returns false, on which StartPlan and StopPlan leave the current plan as it was.
bool ViewPlanPanel::SendCtrl(qint64 lPlanId, int nCtrl, const QString& strFailure)
{
    CSeqPlanPlayCtrlInfo oCtrl;
    oCtrl.lPlanId = lPlanId;
    oCtrl.nCtrl = nCtrl;
    if (CServiceManager::GetInstance()->ViewPlanCtrled(static_cast<int>(m_lLiveId), oCtrl) != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, strFailure);
        return false;
    }
    return true;
}

bool ViewPlanPanel::StartPlan(qint64 lPlanId)
{
    if (!SendCtrl(lPlanId, SEQ_PLAN_CTRL_START, tr("Failed to start view sequence.")))
        return false;
    // Set before the signal, so a slot that asks for the current plan already sees the new one.
    m_lCurPlanId = lPlanId;
    CPatrolPlanInfo oCopy = PlanCopy(lPlanId);
    emit signal_PlayViewPlan(static_cast<int>(m_lLiveId), oCopy);
    return true;
}

// Emits no signal itself. Since the current id is -1 on success, the callers in this class pass
// the row's own id to signal_StopViewPlan.
bool ViewPlanPanel::StopPlan()
{
    if (!SendCtrl(m_lCurPlanId, SEQ_PLAN_CTRL_STOP, tr("Failed to stop view sequence.")))
        return false;
    m_lCurPlanId = -1;
    return true;
}

bool ViewPlanPanel::PausePlan()
{
    // The current plan id stays, so the next click on the same play button finds the plan and
    // resumes it.
    return SendCtrl(m_lCurPlanId, SEQ_PLAN_CTRL_PAUSE, tr("Failed to pause view sequence."));
}

bool ViewPlanPanel::ResumePlan()
{
    return SendCtrl(m_lCurPlanId, SEQ_PLAN_CTRL_RESUME, tr("Failed to resume view sequence."));
}

void ViewPlanPanel::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem)
        return;
    const qint64 lPlanId = pItem->GetBean().varId.toLongLong();
    if (lPlanId < 0)
        return;
    if (nBtn == kPlanBtnPlay) {
        // Play on the current plan is a toggle decided by the state at the moment of the click:
        // running pauses, paused resumes, and a plan that has ended meanwhile starts again.
        if (m_lCurPlanId > 0 && lPlanId == m_lCurPlanId) {
            const int nState = StateOf(lPlanId);
            if (nState == kPlanRunning)
                PausePlan();
            else if (nState == kPlanPaused)
                ResumePlan();
            else
                StartPlan(lPlanId);
        } else if (m_lCurPlanId > 0) {
            // One plan at a time: with plan 5 current, Play on plan 9 shows this notice and sends
            // nothing.
            PopInfo::Notify(PopMsg::Kind::Failure, tr("View sequence is already started."));
            return;
        } else {
            StartPlan(lPlanId);
        }
        // Rebuilt after a failed command too, so the row shows the state the service reports.
        ResetModel();
    } else if (nBtn == kPlanBtnStop) {
        // The order of the conditions matters: the command goes out only for the current plan, and
        // the page is told only once the service took it.
        if (m_lCurPlanId > 0 && lPlanId == m_lCurPlanId && StopPlan())
            emit signal_StopViewPlan(static_cast<int>(m_lLiveId), lPlanId);
        ResetModel();
    }
}

void ViewPlanPanel::on_Filter(QString str)
{
    // Kept for ResetModel, which applies it to the rebuilt rows.
    m_strFilter = str;
    m_pModel->FilterItems(str);
}

void ViewPlanPanel::OnMouseOverTreeButtonItem(int nBtn, QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    // No item under the pointer gives -1 and leaves by the same exit as a negative id.
    const qint64 lPlanId = pItem ? pItem->GetBean().varId.toLongLong() : -1;
    if (lPlanId < 0)
        return;
    QString strTip;
    if (nBtn == kPlanBtnPlay) {
        strTip = tr("Play");
        if (lPlanId == m_lCurPlanId) {
            const int nState = StateOf(lPlanId);
            if (nState == kPlanRunning)
                strTip = tr("Pause");
            else if (nState == kPlanPaused)
                strTip = tr("Resume");
        }
    } else if (nBtn == kPlanBtnStop) {
        strTip = tr("Stop");
    }
    if (!strTip.isEmpty())
        QToolTip::showText(QCursor::pos(), strTip);
}

bool ViewPlanPanel::CurrentRow(qint64& lPlanId)
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return false;
    }
    lPlanId = pItem->GetBean().varId.toLongLong();
    return true;
}

std::map<int, CPatrolPlanInfo> ViewPlanPanel::EditorPlans() const
{
    std::map<int, CPatrolPlanInfo> mapOut;
    for (const auto& entry : m_mapPlan)
        mapOut.emplace(static_cast<int>(entry.first), entry.second);
    return mapOut;
}

void ViewPlanPanel::OnAdd()
{
    if (m_mapPlan.size() >= size_t(kMaxPlans)) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("No more view sequence plans allowed."));
        return;
    }
    const std::map<int, CPatrolPlanInfo> mapPlans = EditorPlans();
    PatrolPlanDlg oDlg(nullptr, -1, &mapPlans, this, 1, false);
    if (oDlg.exec() != 1)
        return;
    const CPatrolPlanInfo oPlan = oDlg.GetPlanInfo();
    // Added to the map at once, so the row appears without waiting for a notice; emplace leaves an
    // entry with the same id untouched.
    m_mapPlan.emplace(oPlan.lPlanId, oPlan);
    ResetModel();
}

void ViewPlanPanel::OnEdit()
{
    qint64 lPlanId = 0;
    if (!CurrentRow(lPlanId))
        return;
    auto it = m_mapPlan.find(lPlanId);
    if (it == m_mapPlan.end())
        return;
    // The dialog runs an event loop in which a queued notice can reload the map, which would make
    // the iterator invalid. The dialog therefore works on a copy, and the plan is looked up again
    // afterwards.
    const CPatrolPlanInfo oCopy = it->second;
    const std::map<int, CPatrolPlanInfo> mapPlans = EditorPlans();
    PatrolPlanDlg oDlg(&oCopy, -1, &mapPlans, this, 1, false);
    if (oDlg.exec() != 1)
        return;
    const CPatrolPlanInfo oPlan = oDlg.GetPlanInfo();
    auto itEdited = m_mapPlan.find(oPlan.lPlanId);
    if (itEdited != m_mapPlan.end())
        itEdited->second = oPlan;
    ResetModel();
}

void ViewPlanPanel::OnDelete()
{
    qint64 lPlanId = 0;
    if (!CurrentRow(lPlanId))
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    // The running plan is stopped on the page first; a plan that cannot be
    // stopped is not deleted.
    if (lPlanId >= 0 && lPlanId == m_lCurPlanId) {
        if (!StopPlan())
            return;
        emit signal_StopViewPlan(static_cast<int>(m_lLiveId), lPlanId);
    }
    const int nRet = CServiceManager::GetInstance()->ViewPlanDeleteElement(lPlanId);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        // The plan may have been stopped just before, so the rows are rebuilt even though it was
        // not deleted.
        ResetModel();
        return;
    }
    m_mapPlan.erase(lPlanId);
    ResetModel();
}
