/*
 * Shows the custom views in a table and starts adding, editing and deleting them. m_lstView is the
 * shared state: the page fills it from the service, and the model works on it through a pointer.
 * The buttons send their changes to the service, directly or through the editor, and do not query
 * the list again. A change notice does that: Update passes it through a queued signal to
 * OnReportEvent, which calls RefreshList.
 */
#include "viewconfig_form.h"

#include "viewconfig_dlg.h"
#include "viewconfig_model.h"

#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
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

ViewConfigForm::ViewConfigForm(QWidget* parent) : PageForm(parent)
{
    // The queued report_event connection has to copy its argument into the event queue, and Qt can
    // do that only for a registered type.
    qRegisterMetaType<CEventBean>("CEventBean");
    setObjectName(QStringLiteral("ViewConfigForm"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(pFrame);
    auto* pInner = new QVBoxLayout(pFrame);
    pInner->setSpacing(10);
    pInner->setContentsMargins(10, 10, 10, 10);
    auto* pRow = new QHBoxLayout;
    btnAdd = CustomIconBtn::MakeToolButton("btnAdd", tr("Add"), "add", pFrame);
    btnEdit = CustomIconBtn::MakeToolButton("btnEdit", tr("Edit"), "edit", pFrame);
    btnDel = CustomIconBtn::MakeToolButton("btnDel", tr("Delete"), "del", pFrame);
    for (CustomIconBtn* pBtn : {btnAdd, btnEdit, btnDel})
        pRow->addWidget(pBtn);
    pRow->addStretch(1);
    oSearchEdit = new SearchEdit(pFrame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->setFixedWidth(155);
    pRow->addWidget(oSearchEdit);
    pInner->addLayout(pRow);
    oTableView = new TableViewEx(pFrame);
    oTableView->setObjectName(QStringLiteral("oTableView"));
    oTableView->setFrameShape(QFrame::NoFrame);
    oTableView->setSortingEnabled(false);
    pInner->addWidget(oTableView);

    // The model keeps the address of m_lstView, so the list may change its content but the page
    // must outlive the model.
    m_pModel = new ViewConfigModel(oTableView, &m_lstView);
    oTableView->setModel(m_pModel);
    oTableView->setItemDelegate(new NoFocusDelegate(oTableView));
    oTableView->setColumnWidth(0, 20);
    oTableView->setColumnWidth(1, 150);

    connect(oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &ViewConfigForm::onTableViewHeaderClicked);
    connect(oTableView, &QAbstractItemView::entered, this, &ViewConfigForm::mouseEnterEncView);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &ViewConfigForm::onFilter);
    connect(btnAdd, &QAbstractButton::clicked, this, &ViewConfigForm::on_btnAdd_clicked);
    connect(btnEdit, &QAbstractButton::clicked, this, &ViewConfigForm::on_btnEdit_clicked);
    connect(btnDel, &QAbstractButton::clicked, this, &ViewConfigForm::on_btnDel_clicked);
    // Queued, so the reload runs later from the page's event loop and not inside the service's
    // call to Update.
    connect(this, &ViewConfigForm::report_event, this, &ViewConfigForm::OnReportEvent, Qt::QueuedConnection);

    RefreshList();
    // Attached last, when the table, the model and the first list exist for a notice to work on.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VIEW);
}

ViewConfigForm::~ViewConfigForm()
{
    // Torn down in reverse: first the notices stop, then the table lets go of the model, and then
    // the model is deleted. m_lstView, which the model points to, is destroyed only after this
    // body.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VIEW);
    oTableView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

void ViewConfigForm::Update(CEventBean* pEvent)
{
    // Other events of the group and a null pointer are ignored.
    if (pEvent && pEvent->nType == EVENT_VIEWS_CHANGED)
        emit report_event(*pEvent); // by value: freed with the queue if the page goes first
}

void ViewConfigForm::OnReportEvent(const CEventBean&)
{
    RefreshList();
}

void ViewConfigForm::RefreshList()
{
    // Remembered because rebuilding the rows can move the scroll position. If the new list is
    // shorter, the scroll bar limits the old value to its new range.
    const int nPos = oTableView->verticalScrollBar()->value();
    m_lstView.clear();
    std::list<CViewBean> lstView;
    const int nRet = CServiceManager::GetInstance()->ViewQueryElement(lstView, 1);
    if (nRet != 0) {
        // The emptied list reaches the table at once; the checks stay.
        m_pModel->Refresh();
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    for (const CViewBean& oView : lstView) {
        // Views of other kinds are left out here, so they can be neither edited nor deleted from
        // this page.
        if (oView.nKind == VIEW_KIND_CUSTOM)
            m_lstView.append(oView);
    }
    m_pModel->Refresh();
    oTableView->verticalScrollBar()->setValue(nPos);
    m_pModel->m_setCheck.clear();
}

void ViewConfigForm::onTableViewHeaderClicked(int nColumn)
{
    if (nColumn == 0)
        m_pModel->CheckAll();
}

void ViewConfigForm::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void ViewConfigForm::onFilter(QString str)
{
    m_pModel->Filter(str);
}

void ViewConfigForm::on_btnAdd_clicked()
{
    ViewConfigDlg oDlg(nullptr, this);
    oDlg.exec();
}

void ViewConfigForm::on_btnEdit_clicked()
{
    if (m_pModel->m_setCheck.size() != 1) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return;
    }
    for (const CViewBean& oView : m_lstView) {
        if (m_pModel->m_setCheck.contains(oView.lViewId)) {
            // exec runs its own event loop, in which a queued notice can rebuild m_lstView. The
            // editor therefore gets a copy, and the method returns at once without touching oView
            // or the loop again.
            CViewBean oCopy = oView;
            ViewConfigDlg oDlg(&oCopy, this);
            oDlg.exec();
            return;
        }
    }
}

void ViewConfigForm::on_btnDel_clicked()
{
    if (m_pModel->m_setCheck.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one item."));
        return;
    }
    // Only the answer 1 goes on to delete; closing or declining leaves the checks in place.
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                             tr("Deleting the item(s) may affect existing services. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> lstItem;
    // Walks the list and not the check set, so only ids that are still listed are sent, in table
    // order.
    for (const CViewBean& oView : m_lstView) {
        if (m_pModel->m_setCheck.contains(oView.lViewId)) {
            CBatchTaskResult oItem;
            oItem.lId = oView.lViewId;
            lstItem.push_back(oItem);
        }
    }
    const int nRet = CServiceManager::GetInstance()->ViewDelElements(lstItem);
    PopInfo::GetInstance()->ShowBatchResult(nRet, lstItem);
    // The checks go whether or not the deletion succeeded. The rows themselves stay until the
    // service's notice reloads the list.
    m_pModel->m_setCheck.clear();
    m_pModel->Refresh();
}
