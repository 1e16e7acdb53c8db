#include "view_panel.h"

#include "view_log.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "trees/tree_panel_form.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/panels/groupinfo.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(CEventBean*)

namespace {

const int kViewBtnMenu = 0;
const int kViewBtnPlay = 1;

} // namespace

ViewPanel::Editor& ViewPanel::CurrentEditor()
{
    static Editor fn;
    return fn;
}

void ViewPanel::SetEditor(Editor fn)
{
    CurrentEditor() = std::move(fn);
}

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<CEventBean*>("CEventBean*");
    setObjectName(QStringLiteral("ViewPanel"));
    resize(435, 413);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    AddRightButtonRow(new QHBoxLayout(frame), frame, {&btnAdd, &btnEdit, &btnDel});
    pLayout->addWidget(frame);
    const SearchTreePanel body = AddSearchTreePanel(this, pLayout, 5, QMargins(7, 7, 7, 9));
    oSearchEdit = body.pSearch;
    treeView = body.pTree;
    NameSceneButtons(frame, btnAdd, btnEdit, btnDel);
    btnAdd->setToolTip(tr("Add"));
    btnEdit->setToolTip(tr("Edit"));
    btnDel->setToolTip(tr("Delete"));
    btnAdd->setVisible(HasEditor());
    btnEdit->setVisible(HasEditor());

    connect(treeView, &TreeViewEx::click_left_button, this, &ViewPanel::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &ViewPanel::OnMouseOverTreeButton);
    connect(treeView, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnPlayView);
    connect(treeView, &QAbstractItemView::clicked, this, &ViewPanel::on_treeView_clicked);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &ViewPanel::on_Filter);
    connect(this, &ViewPanel::report_event, this, &ViewPanel::OnEventReport, Qt::QueuedConnection);
    connect(btnAdd, &QPushButton::clicked, this, &ViewPanel::on_btnAdd_clicked);
    connect(btnEdit, &QPushButton::clicked, this, &ViewPanel::on_btnEdit_clicked);
    connect(btnDel, &QPushButton::clicked, this, &ViewPanel::on_btnDel_clicked);

    m_pModel = new TreeModel(treeView, false, nullptr);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(false, false, treeView));
    m_pRename = new QAction(tr("Rename"), this);
    m_pDelete = new QAction(tr("Delete"), this);
    connect(m_pRename, &QAction::triggered, this, &ViewPanel::OnEdit);
    connect(m_pDelete, &QAction::triggered, this, &ViewPanel::OnDelete);

    RefreshViews();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VIEW);
}

ViewPanel::~ViewPanel()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VIEW);
    treeView->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
}

void ViewPanel::Update(CEventBean* pEvent)
{
    // Library thread: hand a copy on (by value: a notice queued for a panel
    // that is gone is freed with the queue).
    if (pEvent && pEvent->nType == EVENT_VIEWS_CHANGED)
        emit report_event(*pEvent);
}

void ViewPanel::OnEventReport(const CEventBean& /*oEvent*/)
{
    RefreshViews();
}

void ViewPanel::ResetPanel()
{
    oSearchEdit->ClearText();
    m_strFilter.clear();
    treeView->reset();
    treeView->expandAll();
}

void ViewPanel::SetEditVisible(bool bVisible)
{
    frame->setVisible(bVisible);
    m_pRename->setEnabled(bVisible);
    m_pDelete->setEnabled(bVisible);
}

void ViewPanel::RefreshViews()
{
    LoadViewList();
}

void ViewPanel::LoadViewList()
{
    m_pModel->BeginReload(true, true);
    std::list<CViewBean> lstView;
    if (CServiceManager::GetInstance()->ViewQueryElement(lstView, 1) == 0) {
        for (const CViewBean& oView : lstView) {
            if (oView.nKind == 0)
                continue;
            CTreeItemBean bean;
            bean.varId = QVariant(qint64(oView.lViewId));
            bean.strText = QString::fromStdString(oView.strName);
            TreeItem proto;
            proto.SetBean(bean);
            proto.SetButtons({qMakePair(kViewBtnMenu, QStringLiteral(":/pic/tree/menu_normal.png")),
                              qMakePair(kViewBtnPlay, QStringLiteral(":/pic/tree/play_normal.png"))});
            proto.SetHoverIcons({QStringLiteral(":/pic/tree/menu_active.png"),
                                 QStringLiteral(":/pic/tree/play_active.png")});
            m_pModel->AppendItem(&proto, nullptr);
        }
    }
    m_pModel->EndReload(true, true);
    if (!m_strFilter.isEmpty())
        m_pModel->FilterItems(m_strFilter);
}

qint64 ViewPanel::GetSelViewId() const
{
    TreeItem* pItem = treeView->GetCurrentItem();
    return pItem ? pItem->GetBean().varId.toLongLong() : -1;
}

void ViewPanel::PlayViewById(qint64 lViewId)
{
    CViewBean oView;
    if (CServiceManager::GetInstance()->ViewGetElement(lViewId, oView) != 0)
        return;
    setCurView(oView);
    emit play_view(oView);
}

void ViewPanel::setCurView(CViewBean /*oView*/)
{
    RefreshViews();
}

void ViewPanel::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    if (nBtn == kViewBtnMenu) {
        auto* pMenu = new QMenu(this);
        pMenu->addAction(m_pRename);
        pMenu->addAction(m_pDelete);
        pMenu->exec(QCursor::pos());
        delete pMenu;
    } else if (nBtn == kViewBtnPlay) {
        TreeItem* pItem = TreeModel::ItemOf(index);
        CViewBean oView;
        if (pItem && CServiceManager::GetInstance()->ViewGetElement(pItem->GetBean().varId.toLongLong(), oView) == 0)
            OnPlayView(index);
    }
}

void ViewPanel::on_Filter(QString str)
{
    m_strFilter = str;
    m_pModel->FilterItems(str);
}

void ViewPanel::OnPlayView(QModelIndex& index)
{
    if (!index.isValid()) {
        ViewLog("view_panel", 3, __LINE__, QStringLiteral("Invalid index"));
        return;
    }
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        ViewLog("view_panel", 4, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    PlayViewById(pItem->GetBean().varId.toLongLong());
}

void ViewPanel::OnEdit()
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem)
        return;
    const qint64 lViewId = pItem->GetBean().varId.toLongLong();
    GroupInfo oDlg(this);
    oDlg.setWindowTitle(tr("Edit View Name"));
    oDlg.SetTitle(tr("Edit View Name"));
    oDlg.SetName(pItem->GetText());
    if (oDlg.exec() != 1)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CViewBean oView;
    if (pSvc->ViewGetElement(lViewId, oView) != 0)
        return;
    oView.strName = oDlg.GetName().toUtf8().toStdString();
    const int nRet = pSvc->ViewModifyElement(oView);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("View modified successfully.")));
}

void ViewPanel::OnDelete()
{
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return;
    }
    const qint64 lViewId = pItem->GetBean().varId.toLongLong();
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> lstItem(1);
    lstItem.front().lId = lViewId;
    const int nRet = CServiceManager::GetInstance()->ViewDelElements(lstItem);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    if (lstItem.front().nResult != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(lstItem.front().nResult));
        return;
    }
    emit delete_view(lViewId);
}

void ViewPanel::OnMouseOverTreeButton(int nBtn)
{
    if (nBtn == kViewBtnMenu)
        QToolTip::showText(QCursor::pos(), tr("Menu"));
    else if (nBtn == kViewBtnPlay)
        QToolTip::showText(QCursor::pos(), tr("Play"));
}

void ViewPanel::on_treeView_clicked(QModelIndex /*index*/)
{
    if (GetSelViewId() != -1)
        emit selview_changed();
}

void ViewPanel::on_btnAdd_clicked()
{
    if (HasEditor())
        CurrentEditor()(nullptr, this);
}

void ViewPanel::on_btnEdit_clicked()
{
    if (!HasEditor())
        return;
    TreeItem* pItem = treeView->GetCurrentItem();
    if (!pItem) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return;
    }
    CViewBean oView;
    const int nRet = CServiceManager::GetInstance()->ViewGetElement(pItem->GetBean().varId.toLongLong(), oView);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    CurrentEditor()(&oView, this);
}

void ViewPanel::on_btnDel_clicked()
{
    OnDelete();
}
