/*
 * Lists the sequences in a table and runs the commands on them. LoadList refills m_lstPatrol from
 * the service, and the model, which is given a pointer to that list, is refreshed afterwards; the
 * checked ids are kept in the model's m_setCheck. The commands do not change the list themselves.
 * A change notice from the service enters at Update, is passed on through the queued report_event
 * and ends in LoadList.
 */
#include "patrol_form.h"

#include "patrol_model.h"
#include "patrol_runner.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

PatrolForm::PatrolForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("PatrolForm"));
    resize(631, 375);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(pFrame);
    auto* pInner = new QVBoxLayout(pFrame);
    pInner->setSpacing(10);
    pInner->setContentsMargins(10, 10, 10, 10);
    auto* pRow = new QHBoxLayout;
    btnAdd = CustomIconBtn::MakeToolButton("btnAdd", tr("Add"), "add", pFrame);
    btnEdit = CustomIconBtn::MakeToolButton("btnEdit", tr("Edit"), "edit", pFrame);
    btnDel = CustomIconBtn::MakeToolButton("btnDel", tr("Delete"), "del", pFrame);
    btnEnable = CustomIconBtn::MakeToolButton("btnEnable", tr("Enable"), "enable", pFrame);
    btnDisable = CustomIconBtn::MakeToolButton("btnDisable", tr("Disable"), "disable", pFrame);
    for (CustomIconBtn* pBtn : {btnAdd, btnEdit, btnDel, btnEnable, btnDisable})
        pRow->addWidget(pBtn);
    auto* pSearchRow = new QHBoxLayout;
    pSearchRow->addStretch();
    oSearchEdit = new SearchEdit(pFrame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->setMinimumWidth(180);
    pSearchRow->addWidget(oSearchEdit);
    pRow->addLayout(pSearchRow, 1);
    pInner->addLayout(pRow);
    oTableView = new TableViewEx(pFrame);
    oTableView->setObjectName(QStringLiteral("oTableView"));
    oTableView->setFrameShape(QFrame::NoFrame);
    pInner->addWidget(oTableView);
    connect(btnAdd, &QAbstractButton::clicked, this, &PatrolForm::on_btnAdd_clicked);
    connect(btnEdit, &QAbstractButton::clicked, this, &PatrolForm::on_btnEdit_clicked);
    connect(btnDel, &QAbstractButton::clicked, this, &PatrolForm::on_btnDel_clicked);
    connect(btnEnable, &QAbstractButton::clicked, this, &PatrolForm::on_btnEnable_clicked);
    connect(btnDisable, &QAbstractButton::clicked, this, &PatrolForm::on_btnDisable_clicked);

    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    btnEdit->setObjectName(QStringLiteral("btnPatrolEdit"));

    // The model gets the address of m_lstPatrol, so a change to the list has to be followed by
    // Refresh. The destructor deletes the model by hand.
    m_pModel = new PatrolModel(oTableView, &m_lstPatrol, nullptr);
    oTableView->setModel(m_pModel);
    oTableView->SetCheckable(true);
    oTableView->setColumnWidth(0, 20);
    oTableView->setColumnWidth(1, 150);
    oTableView->setColumnWidth(2, 200);

    btnEnable->hide();
    btnDisable->hide();

    connect(oTableView, &QAbstractItemView::entered, this, &PatrolForm::mouseEnterEncView);
    connect(oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &PatrolForm::onTableViewHeaderClicked);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &PatrolForm::onFilter);
    // Queued, so Update returns at once and the reload runs later in the page's own thread,
    // whichever thread delivered the notice. A direct connection would touch the widgets from the
    // caller's thread.
    connect(this, &PatrolForm::report_event, this, &PatrolForm::OnReportEvent, Qt::QueuedConnection);

    LoadList();
    // Attached last, so that a notice finds the table, the model and the connections in place.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_SEQUENCE);
}

PatrolForm::~PatrolForm()
{
    // Detached first, so that no new notice is sent to a page being taken apart. The view lets go
    // of the model before it is deleted, because the view itself is a child widget and lives on
    // until the base class destructor.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_SEQUENCE);
    oTableView->setModel(nullptr);
    delete m_pModel;
}

// A null event and other event types are ignored. The queued signal carries a copy, so pEvent need
// not stay valid after the call.
void PatrolForm::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == EVENT_SEQUENCES_CHANGED)
        emit report_event(*pEvent);
}

void PatrolForm::OnReportEvent()
{
    LoadList();
}

void PatrolForm::LoadList()
{
    // Read before the list is emptied and put back after the refresh, when the scroll range fits
    // the new rows again. If there are fewer rows than before, the scroll bar limits the value to
    // its new maximum.
    const int nPos = oTableView->verticalScrollBar()->value();
    m_lstPatrol.clear();
    std::list<CPatrolBean> lst;
    const int nRet = CServiceManager::GetInstance()->PatrolQueryElement(lst, 1);
    // Check marks do not survive a reload, whether it succeeds or not, so no id of a vanished
    // sequence stays checked.
    m_pModel->m_setCheck.clear();
    if (nRet != 0) {
        // The list is already empty here; the refresh makes the table show that instead of rows
        // that no longer exist.
        m_pModel->Refresh();
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    for (const CPatrolBean& p : lst)
        m_lstPatrol.append(p);
    m_pModel->Refresh();
    oTableView->verticalScrollBar()->setValue(nPos);
}

void PatrolForm::onTableViewHeaderClicked(int nColumn)
{
    // Column 0 holds the check boxes; a press on another header does nothing here.
    if (nColumn == 0)
        m_pModel->ToggleCheckAll();
}

void PatrolForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void PatrolForm::onFilter(QString str)
{
    m_pModel->Filter(str);
}

void PatrolForm::on_btnAdd_clicked()
{
    const int nMax = patrol_runner::RunNewPatrolDlg(this);
    // A result of 0 or more is reported as the limit on sequences; a negative one needs no
    // message.
    if (nMax >= 0)
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Up to %1 sequence resources are allowed.").arg(nMax));
}

void PatrolForm::on_btnEdit_clicked()
{
    if (m_pModel->m_setCheck.size() != 1) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return;
    }
    for (const CPatrolBean& p : m_lstPatrol) {
        if (m_pModel->m_setCheck.contains(p.lId)) {
            // A reload while the dialog is open would clear m_lstPatrol and leave a pointer into
            // it dangling, so the dialog gets a copy. For the same reason p is not used after the
            // call.
            const CPatrolBean oCopy = p;
            patrol_runner::RunPatrolDlg(&oCopy, this);
            return;
        }
    }
}

// Walks the list and not the set of ids, so an id that is no longer in m_lstPatrol is left out.
// Only lId is filled in.
std::list<CBatchTaskResult> PatrolForm::CheckedItems() const
{
    std::list<CBatchTaskResult> lst;
    for (const CPatrolBean& p : m_lstPatrol) {
        if (m_pModel->m_setCheck.contains(p.lId)) {
            CBatchTaskResult item;
            item.lId = p.lId;
            lst.push_back(item);
        }
    }
    return lst;
}

void PatrolForm::on_btnDel_clicked()
{
    if (m_pModel->m_setCheck.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Deleting the item(s) may affect existing services. Continue?"))
        != 1)
        return;
    // Collected after the question, so a reload that took place while the message box was open is
    // taken into account.
    std::list<CBatchTaskResult> lst = CheckedItems();
    const int nRet = CServiceManager::GetInstance()->PatrolDelElements(lst);
    PopInfo::GetInstance()->ShowBatchResult(nRet, lst);
    // Cleared whatever the result was, so a second delete needs a fresh choice. The rows
    // themselves go with the next LoadList.
    m_pModel->m_setCheck.clear();
}

// Shared by both buttons, with 1 to enable and 0 to disable. Unlike a delete, this leaves the
// check marks alone, so the choice holds until the next reload.
void PatrolForm::BatchEnable(int nEnable)
{
    if (m_pModel->m_setCheck.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one item."));
        return;
    }
    std::list<CBatchTaskResult> lst = CheckedItems();
    const int nRet = CServiceManager::GetInstance()->PatrolEnable(nEnable, lst);
    PopInfo::GetInstance()->ShowBatchResult(nRet, lst);
}

void PatrolForm::on_btnEnable_clicked()
{
    BatchEnable(1);
}

void PatrolForm::on_btnDisable_clicked()
{
    BatchEnable(0);
}
