/*
 * Builds and drives the operator wall page: channels and scenes on the left, walls in the centre,
 * the KVM group tree on the right. InitPage reads the user's rights and loads the walls; from then
 * on control comes from widget signals and from service notices, which reach the GUI thread
 * through a queued signal. OnSwitchWall is where the wall area, menu, scene panel and control
 * panel are brought onto the same wall. The scene panel is built late, so the state meant for it
 * is also kept in members. Walls are looked up again by id after a dialog or task during which
 * they may have gone.
 */
#include "kvm_walloperateform.h"

#include "groups/group_tk_import.h"

#include "framework/deferred_build.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "trees/searchedit.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_configdlg.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_rights.h"
#include "wall/page/wall_scenepanel.h"
#include "wall/page/wall_switchscene_thread.h"
#include "wall/page/wall_videowall.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The nKvmState value at which OnSwitchWall puts the control panel into KVM mode; any other value
// takes it out.
const int kKvmReady = 2;
const int kOrgTypeKvm = 8;
const int kOrgTypeSignalSource = 2;
// Channel notices arriving within this time of the first one share a single refresh.
const int kRefreshDelayMs = 1000;
const int kSidePanelWidth = 300;
// Top groups have depth 0 and a group at depth 10 is still shown, so the tree has at most eleven
// levels of groups.
const int kMaxGroupDepth = 10;
const int kErrNoWall = 2;

void KvmLog(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "kvm_walloperateform", nLine, strText);
}

void ShowError(int nRet)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

QFrame* NewFrame(QWidget* parent, const char* name)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QLatin1String(name));
    return pFrame;
}

} // namespace

// The order matters: SetupForm makes the widgets that the connections use, the tree model must
// exist before ReloadKvmGroupTree uses it, and the relay comes after both, so that a notice finds
// a page it can update.
KVM_WallOperateForm::KVM_WallOperateForm(QWidget* parent)
    : PageForm(parent)
{
    SetupForm();
    m_pWallArea->SetWallMode(1);

    connect(m_pBtnAddWallRXC, &QPushButton::clicked, this, &KVM_WallOperateForm::OnAddKVMWall);
    connect(m_pBtnAddWallgroud, &QPushButton::clicked, this, &KVM_WallOperateForm::OnAddKVMWall);
    connect(m_pBtnGroupManage, &QPushButton::clicked, this, &KVM_WallOperateForm::OnBtnKVMGroupClick);
    connect(m_pChnPanel, &WallChnPanel::WallGroupManage, this, &KVM_WallOperateForm::OnWallGroupManage);
    connect(m_pChnPanel, &WallChnPanel::sigDoublePlayToSelScreen, this,
            &KVM_WallOperateForm::OnDoublePlayToSelScreenn);
    connect(m_pKvmTree, &TreeViewEx::click_left_button, this, &KVM_WallOperateForm::onKVMTreeCheck_changed);
    connect(m_pSearch, &SearchEdit::input_changed, this, &KVM_WallOperateForm::onFilterKVMModel);
    connect(m_pCtrlPanel->GetSaveBtn(), &QPushButton::clicked, this, &KVM_WallOperateForm::OnSaveScene);
    connect(m_pWallMenu, &WallAddWallBtn::sig_EditWall, this, &KVM_WallOperateForm::OnEditWall);
    connect(m_pWallMenu, &WallAddWallBtn::sig_DelWall, this, &KVM_WallOperateForm::OnDelWall);
    connect(m_pWallArea, &WallArea::finish_playback, m_pCtrlPanel, &WallCtrlPanel::OnFinishPlayback);
    connect(m_pWallArea, &WallArea::refresh_play_time, m_pCtrlPanel, &WallCtrlPanel::OnRefreshPlayTime);
    // The form listens to its own signal. Emitting it on the library thread only queues a copy of
    // the notice, and OnReportEvent runs later in the form's thread, where widgets may be touched.
    connect(this, &KVM_WallOperateForm::report_event1, this, &KVM_WallOperateForm::OnReportEvent,
            Qt::QueuedConnection);

    m_pCtrlPanel->SetKvmMode(false);

    // The side bar is in no layout: it is placed by hand over oSidebarframe, which has the same
    // width and keeps that strip free to the left of the stack.
    m_pSidebar = new Sidebar(m_pLeftFrame, true);
    m_pSidebar->setGeometry(0, 0, Sidebar::kNarrowWidth, 400);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, &KVM_WallOperateForm::slotSidebarClick);
    m_pSidebar->SetBtnVisible(SIDEBAR_BTN_CHANNEL, true);
    m_pSidebar->SetBtnVisible(SIDEBAR_BTN_SCENE, true);
    m_pSidebar->SelectBtn(SIDEBAR_BTN_CHANNEL);
    m_pStack->setCurrentWidget(m_pChnPanel);

    // With no wall loaded yet this takes the empty branch, so the wall widgets and side panels
    // stay hidden until InitPage loads the walls.
    RefreshWallPanels();

    m_pChnPanel->show();
    m_pChnPanel->ShowGroupManage(true);
    m_pChnPanel->HidePlayBtn();
    m_pChnPanel->GetChannelPanel()->OnShowColFlag(false);

    m_pKVMModel = new TreeModel(m_pKvmTree, true, this);
    m_pKvmTree->setModel(m_pKVMModel);
    m_pKvmTree->setItemDelegate(new TreeItemDelegate(false, false, m_pKvmTree));
    m_pKvmTree->SetExpandable(true);
    ReloadKvmGroupTree();

    m_lstEventGroup = {EVENT_GROUP_WALL, EVENT_GROUP_DECODER, EVENT_GROUP_DEVICE};
    m_pRelay = new WallNoticeRelay(m_lstEventGroup, this);
    // Emitted on the library thread; report_event1 hands it to the GUI thread.
    connect(m_pRelay, &WallNoticeRelay::report_event, this, &KVM_WallOperateForm::report_event1,
            Qt::DirectConnection);

    // Builds the scene panel ahead of its first use. If the side bar asks for it earlier,
    // GetScenePanel builds it then and this step just finds it there.
    m_pDeferred = new DeferredBuild(this);
    m_pDeferred->Add([this] { GetScenePanel(); });
}

// Builds the panel on the first call and returns the same one afterwards. Rights and wall id may
// have been set before it existed, so they are applied here from m_nSceneBtns and m_lSceneWallId;
// without that a late panel would not know its wall.
WallScenePanel* KVM_WallOperateForm::GetScenePanel() const
{
    if (m_pScenePanel)
        return m_pScenePanel;
    // The method is const for its callers, but the slots connected below are not, so they need a
    // non-const receiver.
    auto* pSelf = const_cast<KVM_WallOperateForm*>(this);
    m_pScenePanel = new WallScenePanel(m_pStack);
    m_pScenePanel->setObjectName(QStringLiteral("oScene"));
    m_pScenePanel->SetPlanMode(true);
    m_pStack->addWidget(m_pScenePanel);
    connect(m_pScenePanel, &WallScenePanel::add_scene, pSelf, &KVM_WallOperateForm::OnAddScene);
    connect(m_pScenePanel, &WallScenePanel::edit_scene, pSelf, &KVM_WallOperateForm::OnEditScene);
    connect(m_pScenePanel, &WallScenePanel::del_scene, pSelf, &KVM_WallOperateForm::OnDelScene);
    connect(m_pScenePanel, &WallScenePanel::switch_scene, pSelf, &KVM_WallOperateForm::OnSwitchscene);
    // Three states: negative means InitPage has not stored the right yet and the panel keeps its
    // own default, 0 hides the buttons, 1 shows them.
    if (m_nSceneBtns >= 0)
        m_pScenePanel->SetButtonsVisible(m_nSceneBtns != 0);
    // Negative means no wall has been switched to yet.
    if (m_lSceneWallId >= 0)
        m_pScenePanel->SetWallId(m_lSceneWallId);
    return m_pScenePanel;
}

KVM_WallOperateForm::~KVM_WallOperateForm()
{
    // The keyword box that holds the focus clears itself when the page
    // goes; that must not reach this half-destroyed page.
    disconnect(m_pSearch, nullptr, this, nullptr);
    // No notice reaches a page half gone.
    delete m_pRelay;
    m_pRelay = nullptr;
    // The side bar is a child of m_pLeftFrame. Deleting it here takes it out of its parent, so Qt
    // does not delete it a second time with the frame.
    delete m_pSidebar;
}

// Only creates and arranges widgets; signals are connected in the constructor and data is loaded
// later. The three panes enter the splitter in the order left, centre, right, and both the stretch
// factors below and SetSidePanelsVisible address them by that position.
void KVM_WallOperateForm::SetupForm()
{
    setObjectName(QStringLiteral("KVM_WallOperateForm"));
    setWindowTitle(QStringLiteral("KVM_WallOperateForm"));
    resize(988, 561);
    auto* pTop = new QVBoxLayout(this);
    pTop->setObjectName(QStringLiteral("verticalLayout_3"));
    pTop->setContentsMargins(0, 0, 0, 0);
    pTop->setSpacing(0);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("OperPanel"));
    m_pSplitter->setHandleWidth(1);
    m_pSplitter->setOpaqueResize(true);
    m_pSplitter->setChildrenCollapsible(true);
    m_pSplitter->setFrameShape(QFrame::StyledPanel);
    m_pSplitter->setFrameShadow(QFrame::Plain);
    m_pSplitter->setLineWidth(0);
    pTop->addWidget(m_pSplitter);

    // Left: side bar and the channel and scene panels.
    auto* pLeft = new QWidget(m_pSplitter);
    pLeft->setObjectName(QStringLiteral("layoutWidget_2"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    m_pLeftFrame = NewFrame(pLeft, "PanelBackgroudWall");
    pLeftLayout->addWidget(m_pLeftFrame);
    auto* pLeftRow = new QHBoxLayout(m_pLeftFrame);
    pLeftRow->setContentsMargins(0, 0, 0, 0);
    pLeftRow->setSpacing(0);
    QFrame* pSidebarFrame = NewFrame(m_pLeftFrame, "oSidebarframe");
    pSidebarFrame->setFixedWidth(Sidebar::kNarrowWidth);
    pSidebarFrame->setFrameShape(QFrame::StyledPanel);
    pSidebarFrame->setFrameShadow(QFrame::Raised);
    m_pStack = new QStackedWidget(m_pLeftFrame);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    // Its tree is made on a worker: the page shows meanwhile.
    m_pChnPanel = new WallChnPanel(m_pStack, true);
    m_pChnPanel->setObjectName(QStringLiteral("oTKGroup"));
    m_pStack->addWidget(m_pChnPanel);
    pLeftRow->addWidget(pSidebarFrame);
    pLeftRow->addWidget(m_pStack);

    // Centre: the add panel, or the wall menu row, the walls and the control panel.
    QFrame* pCentre = NewFrame(m_pSplitter, "frameWallVideo");
    auto* pCentreLayout = new QVBoxLayout(pCentre);
    pCentreLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pCentreLayout->setContentsMargins(0, 0, 0, 0);
    pCentreLayout->setSpacing(0);
    // Shares the centre column with pOperate below. RefreshWallPanels hides this panel once there
    // is a wall, and hides the contents of pOperate while there is none.
    m_pAddPanel = NewFrame(pCentre, "PanelBackgroudWall");
    auto* pAddGrid = new QGridLayout(m_pAddPanel);
    pAddGrid->setSpacing(6);
    pAddGrid->setHorizontalSpacing(40);
    pAddGrid->setContentsMargins(11, 11, 11, 11);
    m_pBtnAddWallRXC = new QPushButton(QStringLiteral(" ") + tr("Operator"), m_pAddPanel);
    m_pBtnAddWallRXC->setObjectName(QStringLiteral("btnAddWallRXC"));
    m_pBtnAddWallRXC->setIconSize(QSize(24, 24));
    // Expanding spacers on all four sides of the middle cell keep the button centred at its own
    // size.
    pAddGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    pAddGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    pAddGrid->addWidget(m_pBtnAddWallRXC, 1, 1);
    pAddGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    pAddGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    pCentreLayout->addWidget(m_pAddPanel);

    QFrame* pOperate = NewFrame(pCentre, "FrameWallOperate");
    auto* pOperateLayout = new QVBoxLayout(pOperate);
    pOperateLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    pOperateLayout->setContentsMargins(0, 0, 0, 0);
    pOperateLayout->setSpacing(0);
    m_pOperateGround = NewFrame(pOperate, "frameWallOperateground");
    m_pOperateGround->setMinimumWidth(20);
    auto* pMenuRow = new QHBoxLayout(m_pOperateGround);
    pMenuRow->setContentsMargins(0, 0, 0, 0);
    m_pWallMenu = new WallAddWallBtn(m_pOperateGround);
    m_pWallMenu->setObjectName(QStringLiteral("btnWallMenu"));
    m_pBtnAddWallgroud = new QPushButton(m_pOperateGround);
    m_pBtnAddWallgroud->setObjectName(QStringLiteral("btnAddWallgroud"));
    pMenuRow->addWidget(m_pWallMenu);
    pMenuRow->addWidget(m_pBtnAddWallgroud);
    pMenuRow->addStretch(1);
    pOperateLayout->addWidget(m_pOperateGround);
    m_pVideoWallPanel = new QWidget(pOperate);
    m_pVideoWallPanel->setObjectName(QStringLiteral("oVideoWallPanel"));
    auto* pWallLayout = new QVBoxLayout(m_pVideoWallPanel);
    pWallLayout->setObjectName(QStringLiteral("verticalLayout_9"));
    pWallLayout->setContentsMargins(0, 0, 0, 0);
    pWallLayout->setSpacing(0);
    m_pWallArea = new WallArea(m_pVideoWallPanel);
    m_pWallArea->setObjectName(QStringLiteral("oWallArea"));
    m_pCtrlPanel = new WallCtrlPanel(m_pVideoWallPanel);
    m_pCtrlPanel->setObjectName(QStringLiteral("oCtrlPanel"));
    pWallLayout->addWidget(m_pWallArea, 1);
    pWallLayout->addWidget(m_pCtrlPanel);
    pOperateLayout->addWidget(m_pVideoWallPanel, 1);
    pCentreLayout->addWidget(pOperate, 1);

    // Right: the KVM group tree.
    auto* pRight = new QWidget(m_pSplitter);
    pRight->setObjectName(QStringLiteral("widget"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    pRightLayout->setSpacing(0);
    QFrame* pTitle = NewFrame(pRight, "frame_2");
    pTitle->setMinimumHeight(25);
    auto* pTitleRow = new QHBoxLayout(pTitle);
    auto* pGroupLabel = new QLabel(tr("Operator Group"), pTitle);
    pGroupLabel->setObjectName(QStringLiteral("lblKVMGroup"));
    m_pBtnGroupManage = new QPushButton(pTitle);
    m_pBtnGroupManage->setObjectName(QStringLiteral("btnGroupManage"));
    m_pBtnGroupManage->setToolTip(tr("Group Management"));
    m_pBtnGroupManage->setIcon(QIcon(QStringLiteral(":/pic/wallpage/group_manage_normal.png")));
    pTitleRow->addWidget(pGroupLabel);
    pTitleRow->addStretch(1);
    pTitleRow->addWidget(m_pBtnGroupManage);
    pRightLayout->addWidget(pTitle);
    m_pSearch = new SearchEdit(pRight);
    m_pSearch->setObjectName(QStringLiteral("widget_2"));
    m_pSearch->setMinimumHeight(25);
    pRightLayout->addWidget(m_pSearch);
    m_pKvmTree = new TreeViewEx(pRight);
    m_pKvmTree->setObjectName(QStringLiteral("treeKVMGroup"));
    pRightLayout->addWidget(m_pKvmTree, 1);

    // Extra width goes to the centre pane alone; the side panes keep theirs when the window grows.
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setStretchFactor(2, 0);
}

// ---- page ---------------------------------------------------------------------

void KVM_WallOperateForm::InitPage()
{
    // m_bEditable has to be set before ReloadWalls at the end, because the add panel and the wall
    // menu are set up from it on that path.
    CUserBean oUser;
    CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
    m_bEditable = oUser.nWallRight != 0;
    ReloadKvmGroupTree();
    m_pChnPanel->GetChannelPanel()->ResetTree();
    // What the service would refuse is not offered: scenes and KVM groups
    // need the wall right, signal-source groups the device management right.
    const bool bSceneEdit = WallRights::MayEditScenes();
    // Kept as well as applied, since the scene panel may not be built yet; GetScenePanel applies
    // it later.
    m_nSceneBtns = bSceneEdit ? 1 : 0;
    if (m_pScenePanel)
        m_pScenePanel->SetButtonsVisible(bSceneEdit);
    m_pCtrlPanel->SetSaveVisible(bSceneEdit);
    m_pBtnGroupManage->setVisible(WallRights::MayEditKvmGroups());
    m_pChnPanel->ShowGroupManage(WallRights::MayEditChannelGroups());
    m_pBtnAddWallgroud->setVisible(m_bEditable);
    ReloadWalls();
}

// The first click on the scene button may be what builds the scene panel. Buttons other than these
// two leave the stack on its present page.
void KVM_WallOperateForm::slotSidebarClick(SIDEBAR_BTN_E eBtn)
{
    if (eBtn == SIDEBAR_BTN_CHANNEL)
        m_pStack->setCurrentWidget(m_pChnPanel);
    else if (eBtn == SIDEBAR_BTN_SCENE)
        m_pStack->setCurrentWidget(GetScenePanel());
}

void KVM_WallOperateForm::RefreshTvwallModel(bool IsDecodeSupported)
{
    Q_UNUSED(IsDecodeSupported);
    m_pSidebar->SelectBtn(SIDEBAR_BTN_SIGNAL_SOURCE);
    slotSidebarClick(SIDEBAR_BTN_SIGNAL_SOURCE);
}

WallVideoWall* KVM_WallOperateForm::CurVideoWall() const
{
    return m_pWallArea->GetCurVideoWall();
}

// Answers -1 with no current wall. OnReportEvent passes on only ids above 0, so the comparison in
// OnWallUpdate cannot match by accident.
WALL_ID KVM_WallOperateForm::GetCurWallId() const
{
    WallVideoWall* pWall = CurVideoWall();
    return pWall ? pWall->GetWallId() : -1;
}

// ---- walls --------------------------------------------------------------------

void KVM_WallOperateForm::ReloadWalls()
{
    // The old walls go before the read, so a failed read leaves an empty page, and
    // RefreshWallPanels then arranges it as one without walls.
    m_pWallArea->ClearWalls();
    std::list<CVideoWallInfo> lstWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetList(lstWall);
    if (nRet != 0) {
        ShowError(nRet);
        RefreshWallPanels();
        return;
    }
    // Points into lstWall, which outlives its use below. The first KVM wall becomes the current
    // one, whichever was shown before: with KVM walls 5 and 9 and a wall 7 of another type, 5 and
    // 9 are added and 5 is shown.
    const CVideoWallInfo* pFirst = nullptr;
    for (const CVideoWallInfo& oWall : lstWall) {
        if (oWall.nType != VIDEOWALL_TYPE_KVM)
            continue;
        AddKvmWall(oWall);
        if (!pFirst)
            pFirst = &oWall;
    }
    RefreshWallPanels();
    if (pFirst)
        OnSwitchWall(*pFirst);
}

// Adding a wall twice does no harm. That matters because a wall created here is added by
// AfterKvmWallAdded and can be announced again by a WALL_EVENT_ADDED notice.
void KVM_WallOperateForm::AddKvmWall(CVideoWallInfo oWall)
{
    if (m_pWallArea->FindVideoWall(oWall.lWallId)) {
        KvmLog(3, __LINE__, QStringLiteral("KVM Wall [%1] has exist").arg(oWall.lWallId));
        return;
    }
    m_pWallArea->AddWall(oWall, true, true);
    // A KVM canvas: no windows drawn by mouse, drops only while the wall is ready.
    if (WallVideoWall* pWall = m_pWallArea->FindVideoWall(oWall.lWallId))
        pWall->GetWallScene()->SetKvmMode(true);
    // This leaves the menu on the wall just added. The callers go on to RefreshWallPanels, which
    // puts it back on the current wall through OnSwitchWall.
    m_pWallMenu->SetWallInfo(oWall, m_bEditable, true);
}

// Chooses between two layouts: without walls only the add panel can show, and only to a user who
// may edit; with walls the add panel gives way to the menu row, the walls, the control panel and
// the side panels. Call it after any change to the set of walls.
void KVM_WallOperateForm::RefreshWallPanels()
{
    if (m_pWallArea->GetWallCount() == 0) {
        m_pAddPanel->setVisible(m_bEditable);
        m_pWallArea->hide();
        m_pCtrlPanel->hide();
        SetSidePanelsVisible(false);
        m_pVideoWallPanel->hide();
        m_pOperateGround->hide();
        return;
    }
    m_pAddPanel->hide();
    m_pWallArea->show();
    m_pVideoWallPanel->show();
    m_pOperateGround->show();
    m_pCtrlPanel->show();
    SetSidePanelsVisible(true);
    // Applies the current wall again from its stored data, which also clears the screen selection.
    // OnSwitchWall must therefore never call RefreshWallPanels, or the two would call each other
    // without end.
    if (WallVideoWall* pWall = CurVideoWall())
        OnSwitchWall(pWall->GetWallInfo());
}

// At a width of 988 the panes get 300, 388 and 300; below 600 the centre is held at 0 instead of
// going negative. Hiding gives the sides size 0, which works because SetupForm made the splitter's
// children collapsible.
void KVM_WallOperateForm::SetSidePanelsVisible(bool bVisible)
{
    const int nWidth = width();
    if (bVisible)
        m_pSplitter->setSizes({kSidePanelWidth, qMax(0, nWidth - 2 * kSidePanelWidth), kSidePanelWidth});
    else
        m_pSplitter->setSizes({0, nWidth, 0});
    m_pLeftFrame->setVisible(bVisible);
}

// Makes oWall the current wall and brings the panels onto it. SetCurWall must come first, as
// CurVideoWall below asks the area for the result. oWall is a copy, so callers may pass data held
// by a list or by the wall itself.
void KVM_WallOperateForm::OnSwitchWall(CVideoWallInfo oWall)
{
    m_pWallArea->SetCurWall(oWall);
    m_pWallMenu->SetWallInfo(oWall, m_bEditable, true);
    // With no current wall in the area there is no scene to hand on, so the scene and control
    // panels are left as they were.
    WallVideoWall* pWall = CurVideoWall();
    if (!pWall)
        return;
    // Remembered even without a scene panel, so that one built later starts on this wall.
    m_lSceneWallId = oWall.lWallId;
    if (m_pScenePanel)
        m_pScenePanel->SetWallId(oWall.lWallId);
    m_pCtrlPanel->SetScenePtr(pWall->GetWallScene());
    // The state comes from the oWall passed in, so it is as fresh as the caller's copy: state 2
    // turns KVM mode on, any other turns it off.
    m_pCtrlPanel->SetKvmMode(oWall.nKvmState == kKvmReady);
    if (WallScene* pScene = pWall->GetWallScene()) {
        pScene->ClearSelScreen();
        pScene->UpdateAudioOut();
    }
    RefreshTvwallModel(pWall->GetRXCCapability().bDecodeSupport != 0);
}

// The dialog gets no scene and the id -1 because there is no wall yet. Only the accepted result,
// 1, goes further; its wall data is read while the dialog still exists.
void KVM_WallOperateForm::OnAddKVMWall()
{
    WallConfigDlg oDlg(VIDEOWALL_TYPE_KVM, nullptr, -1, this);
    if (oDlg.exec() != 1)
        return;
    AfterKvmWallAdded(oDlg.GetWallInfo());
}

// The wall has to be in the area before it can become current. RefreshWallPanels reapplies the
// wall that was current until now, so the switch to the new one comes last.
void KVM_WallOperateForm::AfterKvmWallAdded(CVideoWallInfo oWall)
{
    AddKvmWall(oWall);
    RefreshWallPanels();
    OnSwitchWall(oWall);
}

void KVM_WallOperateForm::OnEditWall(WALL_ID lWallId)
{
    WallVideoWall* pWall = m_pWallArea->FindVideoWall(lWallId);
    if (!pWall)
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                             tr("When the KVM is modified, all current settings of the KVM will be lost. Click "
                                "OK to continue, or click Cancel to return."))
        != 1)
        return;
    // The answer may have taken a while: the wall may have gone meanwhile.
    pWall = m_pWallArea->FindVideoWall(lWallId);
    if (!pWall)
        return;
    WallConfigDlg oDlg(pWall->GetWallInfo().nType, pWall->GetWallScene(), lWallId, this);
    // The result is not read: the page takes over a changed wall through the WALL_EVENT_CHANGED
    // notice in OnWallUpdate.
    oDlg.exec();
}

// The service deletes in batches, so a list of one is sent, and the same list then feeds the
// per-wall result message. The wall is not taken off the page here; that happens when the deletion
// notice makes OnReportEvent reload the walls.
void KVM_WallOperateForm::OnDelWall(WALL_ID lWallId)
{
    std::list<CBatchTaskResult> lstWall(1);
    lstWall.front().lId = lWallId;
    const int nRet = CServiceManager::GetInstance()->VideoWallDelWall(lstWall);
    if (nRet != 0) {
        ShowError(nRet);
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(lstWall, false);
}

// ---- KVM group tree -----------------------------------------------------------

void KVM_WallOperateForm::ReloadKvmGroupTree()
{
    // Rebuilds the whole tree between BeginReload and EndReload. The error branch does not return
    // early, so that EndReload runs after a failed read too.
    m_pKVMModel->SetCheckable(false);
    m_pKVMModel->BeginReload(true, true);
    std::list<COrgBean> lstOrg;
    const int nRet = CServiceManager::GetInstance()->OrgGetSubOrgList(0, lstOrg, kOrgTypeKvm);
    if (nRet != 0) {
        ShowError(nRet);
    } else {
        for (const COrgBean& oOrg : lstOrg) {
            // Id 0 stands for the top level just read; AddKvmGroupNode would read that same level
            // again beneath it.
            if (oOrg.lOrgId != 0)
                AddKvmGroupNode(oOrg, nullptr, 0);
        }
    }
    m_pKVMModel->EndReload(false, false);
}

// Adds the group, then its subgroups by recursion, then its walls, so subgroups stand above walls
// in each group. A group at depth 10 still gets its walls, but its subgroups are no longer read.
// If a read yields nothing, the node just has fewer children.
void KVM_WallOperateForm::AddKvmGroupNode(const COrgBean& oOrg, TreeItem* pParent, int nDepth)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> lstWall;
    pSvc->OrgGetKVMWallList(oOrg.lOrgId, lstWall);
    std::list<COrgBean> lstSub;
    if (nDepth < kMaxGroupDepth)
        pSvc->OrgGetSubOrgList(oOrg.lOrgId, lstSub, kOrgTypeKvm);
    CTreeItemBean oBean;
    oBean.varId = qint64(oOrg.lOrgId);
    oBean.lNodeType = TREE_NODE_ORG;
    oBean.nKind = oOrg.nOrgType;
    // The group with this code is shown under a translated label instead of its stored name.
    oBean.strText = oOrg.strCode == "$$ORG_TVWall" ? tr("Root") : QString::fromStdString(oOrg.strName);
    TreeItem oProto;
    oProto.SetIcon(QStringLiteral(":/pic/tree_node/group_new_normal.png"));
    oProto.SetBean(oBean);
    // oProto is a local that ends with this call, so the children are hung under the item
    // AppendItem returns.
    TreeItem* pItem = m_pKVMModel->AppendItem(&oProto, pParent);
    for (const COrgBean& oSub : lstSub)
        AddKvmGroupNode(oSub, pItem, nDepth + 1);
    for (const CVideoWallInfo& oWall : lstWall)
        AddKvmWallNode(oWall, pItem);
}

// The id and node type stored here are what onKVMTreeCheck_changed reads back: the type tells a
// wall from a group, and the id is used to fetch the wall.
void KVM_WallOperateForm::AddKvmWallNode(const CVideoWallInfo& oWall, TreeItem* pParent)
{
    CTreeItemBean oBean;
    oBean.varId = qint64(oWall.lWallId);
    oBean.lNodeType = TREE_NODE_OPERATOR_WALL;
    oBean.strText = QString::fromStdString(oWall.strName);
    TreeItem oProto;
    oProto.SetIcon(QStringLiteral(":/pic/tree_node/wall.png"));
    oProto.SetBean(oBean);
    m_pKVMModel->AppendItem(&oProto, pParent);
}

// Clicks on groups or outside any item do nothing. The node holds just an id and a name, so the
// wall is read from the service, which also gives OnSwitchWall a current KVM state.
void KVM_WallOperateForm::onKVMTreeCheck_changed(long nBtn, QModelIndex& index)
{
    Q_UNUSED(nBtn);
    TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem || pItem->GetBean().lNodeType != TREE_NODE_OPERATOR_WALL)
        return;
    CVideoWallInfo oWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(pItem->GetBean().varId.toLongLong(), oWall);
    if (nRet != 0) {
        // An unread wall is not switched to.
        ShowError(nRet);
        return;
    }
    OnSwitchWall(oWall);
}

void KVM_WallOperateForm::onFilterKVMModel(QString strText)
{
    m_pKVMModel->FilterItems(strText);
}

// The dialog's result is not read and nothing is reloaded here; the tree is rebuilt by the notices
// handled in OnReportEvent.
void KVM_WallOperateForm::OnBtnKVMGroupClick()
{
    GroupTkImport oDlg(this, kOrgTypeKvm);
    oDlg.exec();
}

void KVM_WallOperateForm::OnWallGroupManage()
{
    GroupTkImport oDlg(this, kOrgTypeSignalSource);
    oDlg.exec();
}

// ---- scenes -------------------------------------------------------------------

void KVM_WallOperateForm::OnSaveScene()
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->SaveScene();
    else
        KvmLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

// Only the low 32 bits of lCount are passed on: 0x100000003 would arrive as 3.
void KVM_WallOperateForm::OnAddScene(COMMON_ID lCount)
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->AddScene(int(lCount & 0xffffffff), true);
    else
        KvmLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

void KVM_WallOperateForm::OnEditScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->EditSceneName(lSceneId, true);
    else
        KvmLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

void KVM_WallOperateForm::OnDelScene(COMMON_ID lSceneId)
{
    if (WallVideoWall* pWall = CurVideoWall())
        pWall->DelScene(lSceneId);
    else
        KvmLog(4, __LINE__, QStringLiteral("pCurWall is null"));
}

// The switch runs as a task, and its outcome comes back to OnTaskResult; nothing on the page
// changes before that.
void KVM_WallOperateForm::OnSwitchscene(COMMON_ID lSceneId)
{
    WallVideoWall* pWall = CurVideoWall();
    if (!pWall) {
        KvmLog(4, __LINE__, QStringLiteral("pWall is null"));
        return;
    }
    // The task keeps the wall's id only: the container may go meanwhile.
    StartTask(new SwitchSceneThread(pWall, lSceneId));
}

// The wall id is taken from the task, since the user may have moved to another wall while it ran.
// A task of another type makes the cast null, and the current wall is used instead. After an error
// the scene is not reloaded.
void KVM_WallOperateForm::OnTaskResult(int nRet, TaskThread* pThread)
{
    auto* pSwitch = qobject_cast<SwitchSceneThread*>(pThread);
    if (nRet != 0) {
        ShowError(nRet);
        return;
    }
    AfterSceneSwitch(pSwitch ? pSwitch->GetWallId() : GetCurWallId());
}

void KVM_WallOperateForm::AfterSceneSwitch(WALL_ID lWallId)
{
    // Found again here, on the GUI thread, by the switched wall's id.
    WallVideoWall* pWall = m_pWallArea->FindVideoWall(lWallId);
    if (!pWall) {
        KvmLog(4, __LINE__, QStringLiteral("pWall is null"));
        return;
    }
    WallScene* pScene = pWall->GetWallScene();
    if (!pScene) {
        KvmLog(4, __LINE__, QStringLiteral("pScene is null"));
        return;
    }
    pScene->LoadCurScene();
    // The control panel follows the current wall only. If the scene was switched on wall 5 and the
    // user now looks at wall 9, wall 5 reloads its scene and the panel stays with wall 9.
    if (pWall == CurVideoWall())
        m_pCtrlPanel->SetScenePtr(pScene);
}

// Plays one channel in the selected window and asks the user to select one if there is none.
// BatchPlay takes a list, hence the list of one.
void KVM_WallOperateForm::OnDoublePlayToSelScreenn(CHN_ID lChnId)
{
    WallPane* pPane = m_pWallArea->GetSelPane(false);
    if (!pPane) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select a window.")));
        return;
    }
    // The capability is asked for with a default wall record, not with the current wall; it
    // decides between the adaptive and the main stream.
    CVideoWallInfo oNoWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oNoWall, oCap);
    QList<CHN_ID> lstChn {lChnId};
    pPane->BatchPlay(lstChn, oCap.bAutoStream ? VIDEO_STREAM_ADAPT : VIDEO_STREAM_MAIN, false);
    m_pChnPanel->GetChannelPanel()->UncheckAll();
}

// ---- notices ------------------------------------------------------------------

void KVM_WallOperateForm::OnReportEvent(WallNotice oNotice)
{
    switch (oNotice.Code()) {
    case EVENT_CHANNELS_CHANGED:
    case EVENT_DECODER_CHANNELS_CHANGED_2:
        // The first notice starts the timer and later ones are absorbed without restarting it, so
        // a steady stream cannot put the refresh off. Notices at 0, 300 and 900 ms give one
        // refresh at about 1000 ms. With this as the timer's context, Qt drops the call if the
        // page is destroyed first.
        if (!m_bRefreshPending) {
            m_bRefreshPending = true;
            QTimer::singleShot(kRefreshDelayMs, this, &KVM_WallOperateForm::OnRefreshChn);
        }
        break;
    case EVENT_ORGS_CHANGED:
        ReloadKvmGroupTree();
        break;
    case EVENT_WALL_CHANGED: {
        const WALL_ID lWallId = oNotice.oEvent.lParam1;
        const int nKind = oNotice.Kind();
        // An id of 0 or less names no single wall, and a deleted wall can no longer be read, so
        // both cases reload the full list.
        if (lWallId <= 0 || nKind == WALL_EVENT_DELETED)
            ReloadWalls();
        else
            OnWallUpdate(lWallId, nKind);
        // The tree lists walls by name under their groups, so it is rebuilt for each kind of wall
        // change.
        ReloadKvmGroupTree();
        break;
    }
    case EVENT_WALL_SCENES_CHANGED:
        if (oNotice.Kind() == 2) {
            for (const CEventRes& oRes : oNotice.lstEntries)
                m_pWallArea->ReloadCurScene(oRes.lId);
        }
        break;
    case EVENT_WALL_WNDS_CHANGED:
        m_pWallArea->UpdateSceneWnds(&oNotice.lstEntries, oNotice.Kind());
        break;
    default:
        break;
    }
}

// Reads the wall afresh and leaves walls of other types alone. Added and changed walls are applied
// only after a successful read, while the on and off cases take the new state from the notice's
// kind.
void KVM_WallOperateForm::OnWallUpdate(WALL_ID lWallId, int enOpMode)
{
    CVideoWallInfo oWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall);
    if (oWall.nType != VIDEOWALL_TYPE_KVM)
        return;
    switch (enOpMode) {
    case WALL_EVENT_ADDED:
        if (nRet == 0) {
            // Does nothing if the add dialog has already put the wall in. The current wall is not
            // replaced by the new one here.
            AddKvmWall(oWall);
            RefreshWallPanels();
        }
        break;
    case WALL_EVENT_CHANGED:
        if (nRet == 0) {
            // Must come before RefreshWallPanels, which reapplies the current wall from the data
            // the area holds.
            m_pWallArea->UpdateWall(oWall);
            RefreshWallPanels();
        }
        break;
    case WALL_EVENT_KVM_ON:
    case WALL_EVENT_KVM_OFF:
        // The panel shows the current wall: another wall's state waits for
        // the switch to it, which reads it afresh.
        if (lWallId == GetCurWallId())
            m_pCtrlPanel->SetKvmMode(enOpMode == WALL_EVENT_KVM_ON);
        break;
    default:
        break;
    }
}

// Runs when the delay started in OnReportEvent is over. Clearing m_bRefreshPending lets the next
// channel notice start a new timer; if it stayed set, later channel notices would no longer
// refresh the page.
void KVM_WallOperateForm::OnRefreshChn()
{
    m_pWallArea->RefreshPanes();
    m_pWallArea->RepaintWalls();
    ReloadKvmGroupTree();
    m_bRefreshPending = false;
}
