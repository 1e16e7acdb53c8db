/*
 * Edits one view in a modal dialog. m_oView is the working copy, while the windows in m_arrPanes
 * hold the resources as the user works: LoadView spreads the copy over them, and GatherView
 * collects them again just before the service call in the OK handler. Drops, the batch button and
 * a window's close button go through AddResItem and DelResItem, which mark and unmark resources in
 * the two trees. m_pCurPane ties the windows to the resource list below them and stays null until
 * a window is selected.
 */
#include "viewconfig_dlg.h"

#include "svc/session/optable.h"
#include "view_layout.h"
#include "video/views/view_log.h"
#include "viewconfig_pane.h"
#include "viewconfig_panel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "video/layout_manager.h"
#include "video/views/view_panel.h"
#include "sequence/patrol_list.h"
#include "sequence/patrol_panel.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"
#include "video/playctrl_layout.h"
#include "widgets/inputs/playselectstream.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* titleButton(QWidget* pParent, const QString& strText)
{
    auto* pBtn = new QPushButton(strText, pParent);
    pBtn->setObjectName(QStringLiteral("PanelCtrl"));
    return pBtn;
}

} // namespace

// The steps build on each other: BuildForm creates the widgets that the later steps use, and
// LoadView needs the windows and the layout manager to be in place.
ViewConfigDlg::ViewConfigDlg(CViewBean* pView, QWidget* parent) : DialogEx(parent)
{
    // 1. The form.
    BuildForm();
    oNameEdit->SetInputLimit(1, 64, 1);
    oDescEdit->SetLimit(128, 0);
    oPatrolList->SetEditMode(false);
    // Qt matches slots such as on_btnOK_clicked by object name at the moment of this call.
    // BuildForm therefore names the button btnOK, and the renaming to btnOk has to wait until the
    // connection exists.
    QMetaObject::connectSlotsByName(this);
    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(btnOK);

    // 2. Rights.
    const bool bSeqShow = UserRights::Holds(SvcOps::kScenePlan);
    const bool bSeqEdit = UserRights::MayCall("PatrolModifyElement");
    // Hiding the sequence tree does not change the view: LoadView still puts saved sequences into
    // their windows.
    btnPatrolTitle->setVisible(bSeqShow);
    oPatrol->setVisible(bSeqShow);
    oPatrol->SetEditVisible(bSeqEdit);

    // 3., 4. The windows and their layout manager.
    QList<QWidget*> lstPanes;
    // Index, array slot and list position are the same number for each window. OnSetLayout
    // compares the index with the window count and OnBatchAdd uses it as the start for
    // FillWindows, so the three must stay equal.
    for (int i = 0; i < kWindows; ++i) {
        auto* pPane = new ViewConfigPane(this);
        pPane->SetIndex(i);
        pPane->hide();
        connect(pPane, &ViewConfigPane::bind_res, this, &ViewConfigDlg::OnBindRes);
        connect(pPane, &ViewConfigPane::sel_pane, this, &ViewConfigDlg::OnSelPane);
        connect(pPane, &ViewConfigPane::del_res, this, &ViewConfigDlg::DelResItem);
        connect(pPane, &ViewConfigPane::batch_add, this, &ViewConfigDlg::OnDragAdd);
        m_arrPanes[i] = pPane;
        lstPanes << pPane;
    }
    m_pLayoutMgr = new LayoutManager(gridLayout);
    m_pLayoutMgr->SetPanes(lstPanes);

    // 5. Connections.
    connect(oLayoutCtrl, &ViewLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    // The picker's choice does not pass through the bar's own signal, so it is connected
    // separately; both end in the same slot.
    connect(oLayoutCtrl->GetLayoutPicker(), &PlayCtrlLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(oPatrolList, &PatrolList::change_stream, this, &ViewConfigDlg::OnChangeStream);
    connect(oPatrolList, &PatrolList::change_preset, this, &ViewConfigDlg::OnChangePreset);
    connect(oPatrolList, &PatrolList::delete_all, this, &ViewConfigDlg::OnDeleteAll);
    connect(btnToAll, &QPushButton::clicked, this, &ViewConfigDlg::OnBatchAdd);

    // 6., 7.
    m_bAdd = pView == nullptr;
    // The caller's bean stays as it was, whatever the user does here. For a new view, LoadView
    // works on the default-built m_oView.
    if (pView)
        m_oView = *pView;
    LoadView();
    // 8.
    oPatrol->ResetModelLater();
}

ViewConfigDlg::~ViewConfigDlg()
{
    // Deleted in the destructor body, while the grid and the windows still exist; the QWidget base
    // destructor destroys those afterwards.
    delete m_pLayoutMgr;
    m_pLayoutMgr = nullptr;
}

void ViewConfigDlg::InstallAsViewEditor()
{
    // The lambda captures nothing, so it can outlive any dialog. The result of exec is not
    // reported back, because the OK handler has already sent the view to the service by then.
    ViewPanel::SetEditor([](CViewBean* pView, QWidget* pParent) {
        ViewConfigDlg oDlg(pView, pParent);
        oDlg.exec();
    });
}

void ViewConfigDlg::BuildForm()
{
    SetTitle(tr("View Info"));
    setWindowTitle(tr("View Info"));
    resize(1100, 760);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(15);
    // Only the top margin is replaced; the other three are read back and kept.
    pRoot->setContentsMargins(pRoot->contentsMargins().left(), 40, pRoot->contentsMargins().right(),
                              pRoot->contentsMargins().bottom());

    auto* pNameRow = new QHBoxLayout;
    pNameRow->addWidget(new QLabel(tr("Name"), this));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    oNameEdit->setFixedWidth(200);
    pNameRow->addWidget(oNameEdit);
    pNameRow->addStretch(1);
    pRoot->addLayout(pNameRow);

    auto* pColumns = new QHBoxLayout;
    pColumns->setSpacing(10);
    auto* pLeft = new QFrame(this);
    pLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    pLeft->setFixedWidth(280);
    auto* pLeftCol = new QVBoxLayout(pLeft);
    pLeftCol->setSpacing(0);
    pLeftCol->setContentsMargins(0, 0, 0, 0);
    btnChnTitle = titleButton(pLeft, tr("Video Channel"));
    pLeftCol->addWidget(btnChnTitle);
    auto* pTools = new QFrame(pLeft);
    pTools->setObjectName(QStringLiteral("ScenePanelFrame"));
    auto* pToolRow = new QHBoxLayout(pTools);
    pToolRow->setContentsMargins(0, 0, 0, 0);
    pToolRow->addStretch(1);
    btnToAll = new QPushButton(pTools);
    btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    btnToAll->setToolTip(tr("Batch Add"));
    pToolRow->addWidget(btnToAll);
    pLeftCol->addWidget(pTools);
    oChn = new ViewConfigPanel(pLeft);
    oChn->setObjectName(QStringLiteral("oChn"));
    // Stretch factors 3 here and 2 for the sequence tree share the spare height: of 500 spare
    // pixels the channel tree gets about 300 and the sequence tree about 200, as far as their size
    // limits allow.
    pLeftCol->addWidget(oChn, 3);
    btnPatrolTitle = titleButton(pLeft, tr("Sequence Resource"));
    pLeftCol->addWidget(btnPatrolTitle);
    oPatrol = new PatrolPanel(pLeft);
    oPatrol->setObjectName(QStringLiteral("oPatrol"));
    pLeftCol->addWidget(oPatrol, 2);
    pColumns->addWidget(pLeft);

    auto* pRight = new QFrame(this);
    pRight->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pRightCol = new QVBoxLayout(pRight);
    gridLayout = new QGridLayout;
    gridLayout->setSpacing(0);
    pRightCol->addLayout(gridLayout, 1);
    oLayoutCtrl = new ViewLayout(pRight);
    oLayoutCtrl->setObjectName(QStringLiteral("oLayoutCtrl"));
    oLayoutCtrl->setFixedHeight(42);
    pRightCol->addWidget(oLayoutCtrl);
    oPatrolList = new PatrolList(pRight);
    oPatrolList->setObjectName(QStringLiteral("oPatrolList"));
    oPatrolList->setFixedHeight(150);
    pRightCol->addWidget(oPatrolList);
    pColumns->addWidget(pRight, 1);
    pRoot->addLayout(pColumns, 1);

    auto* pDescRow = new QHBoxLayout;
    pDescRow->addWidget(new QLabel(tr("Remarks"), this));
    oDescEdit = new MulitLineEdit(this);
    oDescEdit->setObjectName(QStringLiteral("oDescEdit"));
    oDescEdit->setFixedHeight(60);
    pDescRow->addWidget(oDescEdit);
    pRoot->addLayout(pDescRow);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    btnOK = new QPushButton(tr("OK"), this);
    // This name is needed by connectSlotsByName in the constructor; with another one,
    // on_btnOK_clicked would not be connected.
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(btnOK);
    pButtons->addWidget(btnCancel);
    pRoot->addLayout(pButtons);
}

void ViewConfigDlg::LoadView()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    oNameEdit->setText(QString::fromStdString(m_oView.strName));
    oDescEdit->setPlainText(QString::fromStdString(m_oView.strDesc));
    m_pLayoutMgr->SetLayout(m_oView.nLayout, false);
    oPatrolList->SetVideoLayout(static_cast<tagVideoLayout>(m_oView.nLayout));
    for (int i = 0; i < kWindows; ++i) {
        // The map may have gaps. A window without an entry keeps the state it was created with.
        auto it = m_oView.mapRes.find(i);
        if (it == m_oView.mapRes.end())
            continue;
        // A result of 0 only withholds the mark in the tree; the window receives the stored
        // resource either way.
        if (pSvc->ViewCheckLinkChannel(it->second) != 0)
            AddResItem(it->second);
        m_arrPanes[i]->SetRes(it->second);
    }
}

void ViewConfigDlg::AddResItem(CViewRes oViewRes)
{
    if (oViewRes.nResType == VIEWRES_SEQUENCE) {
        oPatrol->AddPatrolId(static_cast<int>(oViewRes.nPatrolId));
        oPatrol->ResetModelLater();
    } else {
        oChn->AddBindMark(oViewRes.oChnRes.lChnId);
        oChn->RefreshTree();
    }
}

// Counterpart of AddResItem. It changes only the tree marks, so the caller still has to give the
// window its new content.
void ViewConfigDlg::DelResItem(CViewRes oViewRes)
{
    if (oViewRes.nResType == VIEWRES_SEQUENCE) {
        oPatrol->RemovePatrolId(static_cast<int>(oViewRes.nPatrolId));
        oPatrol->ResetModelLater();
    } else {
        oChn->RemoveBindMark(oViewRes.oChnRes.lChnId);
        oChn->RefreshTree();
    }
}

void ViewConfigDlg::OnBindRes(ViewConfigPane* pPane, CViewRes oViewRes)
{
    OnSelPane(pPane);
    AddResItem(oViewRes);
    // OnSelPane returns early when this window is already current, so the list is loaded here for
    // the new resource.
    oPatrolList->LoadPatrol(pPane, oViewRes);
}

void ViewConfigDlg::OnSelPane(ViewConfigPane* pPane)
{
    if (!pPane)
        return;
    // The tree selection follows the window even if it is already current, so a second click
    // brings its resource back into view in the tree. The list is reloaded only when the current
    // window changes.
    if (pPane->IsBound()) {
        const CViewRes oRes = pPane->GetRes();
        if (oRes.nResType == VIEWRES_SEQUENCE)
            oPatrol->SelectPatrol(static_cast<int>(oRes.nPatrolId));
        else
            oChn->SelectChannel(oRes.oChnRes.lChnId);
    }
    if (pPane == m_pCurPane)
        return;
    if (m_pCurPane)
        m_pCurPane->SetSelected(false);
    m_pCurPane = pPane;
    m_pCurPane->SetSelected(true);
    CViewRes oRes = m_pCurPane->GetRes();
    oPatrolList->LoadPatrol(m_pCurPane, oRes);
}

void ViewConfigDlg::OnDragAdd(QList<CHN_ID>& oChnList, int lStream, int lPaneId)
{
    FillWindows(oChnList, lStream, lPaneId);
    oChn->UncheckAll();
    // The number comes from the signal, so it is checked before it is used as an array index.
    if (lPaneId >= 0 && lPaneId < kWindows)
        OnSelPane(m_arrPanes[lPaneId]);
}

void ViewConfigDlg::OnSetLayout(VIDEO_LAYOUT_E enLayout)
{
    const int nLayout = static_cast<int>(enLayout);
    // Values outside 0 to 29 are logged and dropped, and the old layout stays. For example, 30 is
    // refused and 29 goes through.
    if (nLayout < 0 || nLayout > 29) {
        ViewLog("viewconfig_dlg", 3, __LINE__, QStringLiteral("Invalid layout [%1]").arg(nLayout));
        return;
    }
    m_pLayoutMgr->SetLayout(nLayout, false);
    // Must follow SetLayout, because GetWndNum has to answer for the new layout. With window 5
    // current, a change to four windows moves the selection to window 0, while window 3 would stay
    // selected.
    if (m_pCurPane && m_pCurPane->GetIndex() >= m_pLayoutMgr->GetWndNum())
        OnSelPane(m_arrPanes[0]);
    oPatrolList->SetVideoLayout(enLayout);
}

void ViewConfigDlg::OnChangeStream(void* pOwner, int nStream)
{
    // The owner is the window that was handed to LoadPatrol. The cast from void* is valid only if
    // exactly a ViewConfigPane pointer was passed in.
    auto* pPane = static_cast<ViewConfigPane*>(pOwner);
    if (!pPane)
        return;
    // The resource is read, changed in one field and written back whole, so the other fields
    // survive. SetRes also refreshes the caption and the style.
    CViewRes oRes = pPane->GetRes();
    oRes.oChnRes.nStream = nStream;
    pPane->SetRes(oRes);
}

void ViewConfigDlg::OnChangePreset(void* pOwner, CHN_ID lChnId, int nPreset)
{
    auto* pPane = static_cast<ViewConfigPane*>(pOwner);
    if (!pPane)
        return;
    CViewRes oRes = pPane->GetRes();
    oRes.oChnRes.lChnId = lChnId;
    oRes.oChnRes.nPreset = nPreset;
    pPane->SetRes(oRes);
}

void ViewConfigDlg::OnDeleteAll(void* pOwner)
{
    auto* pPane = static_cast<ViewConfigPane*>(pOwner);
    if (pPane)
        pPane->SetRes(CViewRes());
}

void ViewConfigDlg::OnBatchAdd()
{
    QList<qint64> lstChn;
    if (!oChn->GetCheckedChnIds(lstChn, true, false))
        return;
    // Without a current window there is no starting point for the fill, so the user is told before
    // the stream dialog opens.
    if (!m_pCurPane) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select a window."));
        return;
    }
    PlaySelectStream oDlg(this);
    // 1 is QDialog::Accepted; any other result leaves the windows and the check marks as they are.
    if (oDlg.exec() != 1)
        return;
    FillWindows(lstChn, oDlg.GetStream(), m_pCurPane->GetIndex());
    oChn->UncheckAll();
    // The current window stays the same here, so OnSelPane would not reload the list; it is loaded
    // directly.
    CViewRes oRes = m_pCurPane->GetRes();
    oPatrolList->LoadPatrol(m_pCurPane, oRes);
}

void ViewConfigDlg::FillWindows(const QList<CHN_ID>& lstChn, int nStream, int nStart)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CHN_ID lChnId : lstChn) {
        // Tested for each channel, because nStart moves on with every window filled. With four
        // windows, a start at 2 and three channels, windows 2 and 3 are filled and the third
        // channel is dropped. The kWindows limit protects the array on its own.
        if (nStart < 0 || nStart >= m_pLayoutMgr->GetWndNum() || nStart >= kWindows)
            return;
        ViewConfigPane* pPane = m_arrPanes[nStart];
        // The old resource's mark must go before SetRes overwrites the only record of what the
        // window held.
        if (pPane->IsBound())
            DelResItem(pPane->GetRes());
        // This local hides the channel tree member of the same name inside the loop. AddResItem
        // and DelResItem still reach the member.
        CChannelBean oChn;
        pSvc->GetChnInfo(lChnId, oChn);
        int nUse = nStream;
        if (!pSvc->GetRealSupportStream(oChn, nUse)) {
            ViewLog("viewconfig_dlg", 4, __LINE__, QStringLiteral("Unsupported encoding format"));
            nUse = 10;
        }
        CViewRes oRes;
        oRes.nResType = VIEWRES_CHANNEL;
        oRes.nPatrolId = -1;
        oRes.oChnRes.lChnId = lChnId;
        oRes.oChnRes.nStream = nUse;
        pPane->SetRes(oRes);
        // SetRes works out the bound flag again from the resource, so SetBound has to come after
        // it.
        pPane->SetBound(true);
        AddResItem(oRes);
        ++nStart;
    }
}

bool ViewConfigDlg::CheckStreams()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The cap keeps the index inside m_arrPanes. qMin wants both arguments of one type, hence the
    // cast of the enum value.
    const int nCount = qMin(m_pLayoutMgr->GetWndNum(), int(kWindows));
    for (int i = 0; i < nCount; ++i) {
        const CViewRes oRes = m_arrPanes[i]->GetRes();
        // Only camera windows are checked: a sequence window's channel
        // fields are no camera of the view.
        if (oRes.nResType != VIEWRES_CHANNEL || oRes.oChnRes.lChnId <= 0)
            continue;
        CChannelBean oChn;
        pSvc->GetChnInfo(oRes.oChnRes.lChnId, oChn);
        // Only the yes or no counts here; the value left in nStream is not stored, unlike in
        // FillWindows.
        int nStream = 0;
        if (!pSvc->GetRealSupportStream(oChn, nStream)) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("At least one camera does not support any stream types. Please check camera settings."));
            return false;
        }
    }
    return true;
}

void ViewConfigDlg::GatherView()
{
    const int nCount = m_pLayoutMgr->GetWndNum();
    // All 64 entries are written, so leftovers from a larger layout do not survive. With four
    // windows, entries 0 to 3 come from the windows and 4 to 63 become default resources.
    for (int i = 0; i < kWindows; ++i)
        m_oView.mapRes[i] = i < nCount ? m_arrPanes[i]->GetRes() : CViewRes();
    m_oView.strName = oNameEdit->text().toUtf8().toStdString();
    m_oView.strDesc = oDescEdit->GetText().toUtf8().toStdString();
    m_oView.nLayout = m_pLayoutMgr->GetLayout();
}

void ViewConfigDlg::on_btnOK_clicked()
{
    // The checks run before GatherView, so a refused OK leaves m_oView untouched. The first
    // failure ends the attempt, and a stream problem is therefore reported before an empty name.
    if (!CustomEdit::CheckEntries(this))
        return;
    if (!CheckStreams())
        return;
    if (oNameEdit->text().isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please enter the view name."));
        return;
    }
    GatherView();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    int nRet = 0;
    if (m_bAdd) {
        // A new view goes out with id -1 and the custom kind, the kind that the management page
        // lists. When changing a view, both values stay as copied from the caller.
        m_oView.lViewId = -1;
        m_oView.nKind = VIEW_KIND_CUSTOM;
        nRet = pSvc->ViewAddElement(m_oView);
    } else {
        nRet = pSvc->ViewModifyElement(m_oView);
    }
    // On an error the dialog stays open with everything entered, so the user can correct it and
    // press OK again.
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}

void ViewConfigDlg::on_btnCancel_clicked()
{
    reject();
}
