/*
 * Lists the enabled sequences in a searchable tree and turns button and mouse actions into
 * dialogs, service calls or signals to the owner. A change in the service arrives in Update, which
 * merely emits report_event; the queued connection leads to OnEventReport, and ResetModel rebuilds
 * the tree. Add, edit and delete don't alter the rows themselves but leave that to a rebuild. The
 * keyword and the list of bound ids are kept outside the model, so each rebuild can apply them
 * again.
 */
#include "patrol_panel.h"

#include "patrol_runner.h"
#include "trees/tree_panel_form.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

PatrolPanel::PatrolPanel(QWidget* parent) : QWidget(parent)
{
    // 1. The form.
    setObjectName(QStringLiteral("PatrolPanel"));
    resize(400, 300);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    auto* pOuter = new QHBoxLayout(frame);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    // The row helper gets the addresses of the button members; they have to be set here, before
    // the names, tooltips and connections below use them.
    AddRightButtonRow(pRow, frame, {&btnAdd, &btnEdit, &btnDel, &btnPatrolToSel, &btnPatrolToAll});
    pOuter->addLayout(pRow);
    pLayout->addWidget(frame);
    const SearchTreePanel body = AddSearchTreePanel(this, pLayout, 5, QMargins(7, 9, 7, 7));
    oSearchEdit = body.pSearch;
    treeView = body.pTree;

    NameSceneButtons(frame, btnAdd, btnEdit, btnDel);
    btnPatrolToSel->setObjectName(QStringLiteral("btnPlayToScreen"));
    btnPatrolToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    btnAdd->setToolTip(tr("Add"));
    btnEdit->setToolTip(tr("Edit"));
    btnDel->setToolTip(tr("Delete"));
    btnPatrolToSel->setToolTip(tr("Play on Screen"));
    btnPatrolToAll->setToolTip(tr("Play on Wall"));

    // 2. Connections.
    connect(treeView, &TreeViewEx::click_left_button, this, &PatrolPanel::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_double_click, this, &PatrolPanel::OnDoubleClickItem);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &PatrolPanel::on_Filter);
    // Queued, so the rebuild runs in the panel's own thread whichever thread calls Update; widgets
    // may be touched only there.
    connect(this, &PatrolPanel::report_event, this, &PatrolPanel::OnEventReport, Qt::QueuedConnection);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &PatrolPanel::OnMouseOverTreeButton);
    connect(btnAdd, &QPushButton::clicked, this, &PatrolPanel::OnAdd);
    connect(btnEdit, &QPushButton::clicked, this, &PatrolPanel::OnEdit);
    connect(btnDel, &QPushButton::clicked, this, &PatrolPanel::OnDelete);
    connect(btnPatrolToSel, &QPushButton::clicked, this, &PatrolPanel::PatrolToSel);
    connect(btnPatrolToAll, &QPushButton::clicked, this, &PatrolPanel::PatrolToAll);

    // 3. Model, delegate and dragging.
    m_pModel = new TreeModel(treeView, false, nullptr);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    treeView->SetDragEnabled(true, true, false, true);

    // 4., 5.
    ResetModel();
    // Attached last, so that the view and the model already exist when the first event comes in.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_SEQUENCE);
}

PatrolPanel::~PatrolPanel()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_SEQUENCE);
    // The view is a child widget and is destroyed only after this body, so it has to let go of the
    // model before the delete.
    treeView->setModel(nullptr);
    delete m_pModel;
}

void PatrolPanel::Update(CEventBean* pEvent)
{
    // The queued signal carries a copy of the event, so pEvent needn't live until the slot runs. A
    // null pointer or another event type is ignored.
    if (pEvent && pEvent->nType == EVENT_SEQUENCES_CHANGED)
        emit report_event(*pEvent);
}

void PatrolPanel::OnEventReport()
{
    ResetModel();
}

void PatrolPanel::ResetModel()
{
    if (!m_pModel) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "patrol_panel",
                                __LINE__, "pModel is null");
        return;
    }
    // EndReload below is reached even if the query fails, which keeps the pair balanced; no rows
    // are appended in that case.
    m_pModel->BeginReload(true, true);
    std::list<CPatrolBean> lst;
    if (CServiceManager::GetInstance()->PatrolQueryElement(lst, 1) == 0) {
        for (const CPatrolBean& p : lst) {
            if (!p.bEnable)
                continue;
            // Tree and bind list use int ids, so only the low 32 bits are kept: 4294967301, which
            // is 2^32 + 5, would become 5.
            const int nId = int(p.lId & 0xffffffff);
            CTreeItemBean bean;
            bean.varId = nId;
            bean.lNodeType = TREE_NODE_SEQUENCE;
            bean.strText = QString::fromStdString(p.strName);
            TreeItem proto;
            proto.SetBean(bean);
            proto.SetIcon(QStringLiteral(":/pic/tree_node/patrol_res.png"));
            if (m_listBindId.contains(nId))
                proto.SetOverlayIcons({QStringLiteral(":/pic/status/res_bind.png")});
            m_pModel->AppendItem(&proto, nullptr);
        }
    }
    m_pModel->EndReload(true, true);
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

bool PatrolPanel::SelectPatrol(int nId)
{
    // Wrapped as an int, the same type that ResetModel stores in varId.
    return m_pModel->SetCurrentItem(QVariant(nId), TREE_NODE_SEQUENCE, QModelIndex());
}

void PatrolPanel::ResetModelLater()
{
    // Each call starts its own timer, so three quick calls give three rebuilds. Qt drops a pending
    // one if the panel is destroyed first.
    QTimer::singleShot(500, this, &PatrolPanel::ResetModel);
}

bool PatrolPanel::GetSelPatrolId(qint64* pId, bool bWarn)
{
    const QVariant varId = m_pModel->GetCurrentId();
    // Only -1 means that nothing is selected; 0 passes as an id. A caller that just wants the
    // answer can pass null, and on failure *pId keeps its value.
    if (varId.toLongLong() != -1) {
        if (pId)
            *pId = varId.toLongLong();
        return true;
    }
    if (bWarn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select one sequence resource.")));
    return false;
}

void PatrolPanel::AddPatrolId(int nId)
{
    // Takes effect at the next ResetModel, which sets the overlay icon. Duplicates are kept: an id
    // added twice has to be removed twice before the icon goes.
    m_listBindId.append(nId);
}

void PatrolPanel::RemovePatrolId(int nId)
{
    m_listBindId.removeOne(nId);
}

void PatrolPanel::SetPlayBtnVisible(bool bVisible)
{
    // Only remembered here; the buttons change when SetEditVisible is called next.
    m_bPlayBtnVisible = bVisible;
}

void PatrolPanel::SetEditVisible(bool bVisible)
{
    // The button bar disappears only when neither group is wanted. With play buttons on and
    // editing off, btnPatrolToSel alone remains, as btnPatrolToAll is hidden in either case.
    if (m_bPlayBtnVisible || bVisible) {
        frame->show();
        btnAdd->setVisible(bVisible);
        btnDel->setVisible(bVisible);
        btnEdit->setVisible(bVisible);
        btnPatrolToAll->hide();
        btnPatrolToSel->setVisible(m_bPlayBtnVisible);
    } else {
        frame->hide();
    }
}

void PatrolPanel::SetButtonsEnabled(bool bEnabled)
{
    // btnPatrolToSel isn't in this list and keeps its state.
    for (QPushButton* pBtn : {btnAdd, btnEdit, btnDel, btnPatrolToAll})
        pBtn->setEnabled(bEnabled);
}

void PatrolPanel::on_Filter(QString str)
{
    // Stored as well as applied, because ResetModel needs the keyword after it has refilled the
    // tree.
    m_strFilter = str;
    m_pModel->FilterItems(str);
}

void PatrolPanel::OnAdd()
{
    // The result is a limit to report, not a success code: a negative value shows nothing, while
    // 64 would give "Up to 64 sequence resources are allowed."
    const int nMax = patrol_runner::RunNewPatrolDlg(this);
    if (nMax >= 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Up to %1 sequence resources are allowed.").arg(nMax)));
}

void PatrolPanel::OnEdit()
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select one item.")));
        return;
    }
    // The tree row holds just id and name, so the full sequence is fetched before the dialog
    // opens; if that fails, no dialog appears.
    CPatrolBean oPatrol;
    if (CServiceManager::GetInstance()->PatrolGetElement(pItem->Record().varId.toLongLong(), oPatrol) != 0)
        return;
    patrol_runner::RunPatrolDlg(&oPatrol, this);
}

void PatrolPanel::OnDelete()
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select one item.")));
        return;
    }
    // Read before the question is asked: while the box waits, a queued ResetModel can run, and
    // pItem may no longer be valid afterwards.
    const qint64 lId = pItem->Record().varId.toLongLong();
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> lst(1);
    lst.front().lId = lId;
    const int nRet = CServiceManager::GetInstance()->PatrolDelElements(lst);
    // The call can fail as a whole or for this one entry. The call's own code wins; with nRet 0
    // and nResult 7, the text for 7 is shown.
    const int nCode = nRet != 0 ? nRet : lst.front().nResult;
    if (nCode != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
        return;
    }
    // Reached only after both codes were 0, so the owner hears of completed deletions alone.
    emit delete_Patrol(lId);
}

void PatrolPanel::OnDoubleClickItem(QModelIndex& index)
{
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem)
        return;
    const qint64 lId = pItem->Record().varId.toLongLong();
    if (lId >= 0)
        emit play_Patrol(lId);
}

void PatrolPanel::OnSetSelectPatrol(int nId)
{
    // Rebuilt first, so that a sequence added since the last fill has a row that can be selected.
    ResetModel();
    SelectPatrol(nId);
}

void PatrolPanel::on_pushTreeItemButton(long /*nBtn*/, QModelIndex& /*index*/) {}

void PatrolPanel::OnMouseOverTreeButton(int /*nBtn*/) {}
