// The live view page: construction, wiring, login, closing.

#include "live_form.h"

#include "history_panel.h"
#include "live_playctrl.h"
#include "live_videochn_panel.h"

#include "video/views/view_panel.h"
#include "live/view/viewplan_panel.h"

#include "favourites/collect_panel.h"
#include "sequence/patrol_panel.h"
#include "framework/session_events.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "video/live_video_manager.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "widgets/buttons/panelctrl_btn_group.h"
#include "widgets/buttons/panelctrl_btn_group_panel.h"
#include "video/playctrl_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Gives the widget a vertical layout without gaps or margins. The widget owns the layout and must
// not have one yet, as Qt refuses a second.
QVBoxLayout* tightColumn(QWidget* pWidget)
{
    auto* pLayout = new QVBoxLayout(pWidget);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

} // namespace

LiveForm::LiveForm(qint64 lLiveId, int /*nReserved*/, QWidget* parent)
    : PageForm(parent)
    , m_lLiveId(lLiveId)
{
    // Qt can queue a signal argument only if its type is registered, so this comes before
    // ConnectParts makes the queued connection and before the events are attached.
    qRegisterMetaType<CEventBean>("CEventBean");
    // Creates the widgets that the rest of the constructor names, binds and connects, so it has to
    // come first.
    BuildForm();

    // Five frames share one object name, so a single style sheet rule reaches them all. A search
    // by that name cannot tell them apart.
    oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    oRightPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    up_frame->setObjectName(QStringLiteral("PanelBackgroud"));
    bottom_frame->setObjectName(QStringLiteral("PanelBackgroud"));
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    oTitle->setObjectName(QStringLiteral("LiveTitle"));
    oTitleText->setObjectName(QStringLiteral("LiveTitleText"));
    oTitle->hide();

    oCollect->SetCheckable(false);

    struct Binding
    {
        PanelCtrlBtn* pBtn;
        QWidget* pPanel;
        QStackedWidget* pStack;
        const char* szName;
        QString strTip;
    };
    // Ties each button to the page it opens and the stack that holds the page. The rows without a
    // name are the two point buttons, which lead to the channel page above and the sequence page
    // below. A button's object name can differ from its member name: btnGroup becomes "btnChannel"
    // and btnPatrol becomes "btnPatrol1".
    const Binding arrBindings[] = {
        {point1, oGroup, up_stackedWidget, nullptr, QString()},
        {btnGroup, oGroup, up_stackedWidget, "btnChannel", tr("Video Channel")},
        {point2, oPatrol, bottom_stackedWidget, nullptr, QString()},
        {btnHistory, oHistory, up_stackedWidget, "btnHistory", tr("History")},
        {btnPatrol, oPatrol, bottom_stackedWidget, "btnPatrol1", tr("Sequence Resource")},
        {btnCollect, oCollect, up_stackedWidget, "btnCollect", tr("Favorites")},
    };
    for (const Binding& b : arrBindings) {
        b.pBtn->SetPanel(b.pPanel);
        b.pBtn->SetParentPanel(b.pStack);
        // Point buttons skip this: they get no name or tool tip here and are not made checkable.
        if (b.szName) {
            b.pBtn->setObjectName(QLatin1String(b.szName));
            b.pBtn->setToolTip(b.strTip);
            b.pBtn->setCheckable(true);
        }
    }
    BindViewButtons();

    channel_collect_history->setObjectName(QStringLiteral("PanelCtrl"));
    view_patrol->setObjectName(QStringLiteral("PanelCtrl"));
    // The channel button's own toggle runs before the group switches pages.
    connect(btnGroup, &QPushButton::clicked, this, &LiveForm::on_btnGroup_clicked);
    // Added after the connection above because Qt runs the slots of one signal in the order they
    // were connected. Whatever the group connects to the click comes second.
    for (PanelCtrlBtn* pBtn : {btnGroup, btnCollect, btnHistory})
        channel_collect_history->AddCtrlBtn(pBtn);
    // Each group gets its buttons and its point button before InitGroup runs on it.
    channel_collect_history->m_pPointBtn = point1;
    channel_collect_history->InitGroup();
    view_patrol->AddCtrlBtn(btnView);
    view_patrol->AddCtrlBtn(btnPatrol);
    view_patrol->AddCtrlBtn(btnViewPlan);
    view_patrol->m_pPointBtn = point2;
    view_patrol->InitGroup();

    m_pGroupPanel = new PanelCtrlBtnGroupPanel(this);
    m_pGroupPanel->AddGroup(channel_collect_history);
    m_pGroupPanel->AddGroup(view_patrol);

    // The page starts with the upper group open on the channel page and the lower one closed.
    // Stack visibility, point styles and the checked button are set separately here, so a change
    // to one needs the others changed with it.
    bottom_stackedWidget->hide();
    oGroup->show();
    point1->setStyleSheet(PanelCtrlBtnGroup::OpenPointStyle());
    point2->setStyleSheet(PanelCtrlBtnGroup::ClosedPointStyle());
    btnGroup->setChecked(true);

    oCollect->SetModuleType(1);
    oCollect->SetDragEnabled(true, false, false);
    oCollect->SetShowPreviewBtn(false);

    // The channel panel's tree reads the shared registry of playing
    // channels, which the panes of the live screens feed.
    LiveVideoBasePanel::FollowLivePanes();
    connect(oGroup, &DevicePanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);

    m_bFullScreen = false;
    // -1 stands for no current view; OnPageClose returns to it.
    m_lCurViewId = -1;
    // Extra width goes to the right side only: the left panel keeps its width when the window
    // grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    blankFrame->hide();
    oPlayCtrl->installEventFilter(this);
    blankFrame->installEventFilter(this);

    m_pFullTimer = new QTimer(this);
    // Fires once per start, and starting it again while it runs begins the delay anew.
    m_pFullTimer->setSingleShot(true);
    m_pFullTimer->setInterval(kFullScreenDelayMs);
    connect(m_pFullTimer, &QTimer::timeout, this, &LiveForm::OnFullScreenTimeout);

    // The page's first layout is usually a restored view's, set before it
    // shows: the default layout's other panes come after the show.
    oVideoPlay->Init(static_cast<int>(m_lLiveId), true, 0, true);
    ConnectParts();
    ConnectViewPanels();
    // Comes after the connections, so that any selection signal it causes already finds the trees
    // and the play bar listening.
    oVideoPlay->SetSelPane(0);

    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Attached last, so an event can only meet a page that is fully built. The destructor detaches
    // both groups before it deletes the play bar.
    pSvc->AttachServiceEvent(this, EVENT_GROUP_LIVE);
    pSvc->AttachServiceEvent(this, EVENT_GROUP_LIVE_2);
}

LiveForm::~LiveForm()
{
    // Both connections start at an object that is shared and not owned by the page. If
    // ConnectSessionEvents never ran, the handles are empty and disconnecting them does nothing.
    disconnect(m_connHideCollect);
    disconnect(m_connHideColBtn);
    // The channel panel is still alive here; as a child widget it is deleted only after this body,
    // by the base class.
    LiveVideoBasePanel::UnregisterPanel(oGroup);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->DetachServiceEvent(this, EVENT_GROUP_LIVE_2);
    pSvc->DetachServiceEvent(this, EVENT_GROUP_LIVE);
    // The bar may float as a window of its own.
    delete oPlayCtrl;
    oPlayCtrl = nullptr;
}

void LiveForm::BuildForm()
{
    setObjectName(QStringLiteral("LiveForm"));
    resize(943, 512);
    QVBoxLayout* pPage = tightColumn(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    pPage->addWidget(splitter);

    oLeftPanel = new QWidget(splitter);
    oLeftPanel->setObjectName(QStringLiteral("oLeftPanel"));
    oLeftframe = new QFrame(oLeftPanel);
    oLeftframe->setLineWidth(1);
    tightColumn(oLeftPanel)->addWidget(oLeftframe);
    QVBoxLayout* pLeft = tightColumn(oLeftframe);

    // Builds one half of the left side: a row with the page buttons, a stretch and the point
    // button at the right end, and the page stack below. The buttons do not exist yet, so the list
    // holds the addresses of the member pointers and the loop writes the new buttons through them.
    // The group, point and stack members are set through references in the same way.
    auto makeGroup = [this](QFrame* pHost, PanelCtrlBtnGroup*& pGroup, const QList<PanelCtrlBtn**>& lstBtns,
                            PanelCtrlBtn*& pPoint, QStackedWidget*& pStack) {
        QVBoxLayout* pColumn = tightColumn(pHost);
        pGroup = new PanelCtrlBtnGroup(pHost);
        pGroup->setMinimumHeight(30);
        pGroup->setFrameShape(QFrame::NoFrame);
        auto* pRow = new QHBoxLayout(pGroup);
        pRow->setSpacing(0);
        pRow->setContentsMargins(0, 0, 0, 0);
        for (PanelCtrlBtn** ppBtn : lstBtns) {
            *ppBtn = new PanelCtrlBtn(pGroup);
            pRow->addWidget(*ppBtn);
        }
        pRow->addStretch(1);
        pPoint = new PanelCtrlBtn(pGroup);
        pPoint->setMaximumWidth(24);
        pRow->addWidget(pPoint);
        pColumn->addWidget(pGroup);
        pStack = new QStackedWidget(pHost);
        pColumn->addWidget(pStack);
    };

    up_frame = new QFrame(oLeftframe);
    pLeft->addWidget(up_frame);
    makeGroup(up_frame, channel_collect_history, {&btnGroup, &btnCollect, &btnHistory}, point1, up_stackedWidget);
    btnGroup->setObjectName(QStringLiteral("btnGroup"));
    oHistory = new HistoryPanel(up_stackedWidget);
    oCollect = new CollectPanel(up_stackedWidget);
    oGroup = new LiveVideoChnPanel(up_stackedWidget);
    oHistory->setObjectName(QStringLiteral("oHistory"));
    oCollect->setObjectName(QStringLiteral("oCollect"));
    oGroup->setObjectName(QStringLiteral("oGroup"));
    up_stackedWidget->addWidget(oHistory);
    up_stackedWidget->addWidget(oCollect);
    up_stackedWidget->addWidget(oGroup);
    // Index 2 is the channel panel, by the order of the three calls above: history 0, favorites 1,
    // channels 2. Inserting a page before it means changing this number.
    up_stackedWidget->setCurrentIndex(2);

    bottom_frame = new QFrame(oLeftframe);
    pLeft->addWidget(bottom_frame);
    makeGroup(bottom_frame, view_patrol, {&btnView, &btnPatrol, &btnViewPlan}, point2, bottom_stackedWidget);
    BuildViewPanels();
    oPatrol = new PatrolPanel(bottom_stackedWidget);
    oPatrol->setObjectName(QStringLiteral("oPatrol"));
    bottom_stackedWidget->addWidget(oPatrol);

    oRightPanel = new QWidget(splitter);
    QVBoxLayout* pRight = tightColumn(oRightPanel);
    oTitle = new QFrame(oRightPanel);
    oTitleText = new QLabel(oTitle);
    (new QVBoxLayout(oTitle))->addWidget(oTitleText);
    pRight->addWidget(oTitle);
    frame = new QFrame(oRightPanel);
    frame->setLineWidth(1);
    auto* pGrid = new QVBoxLayout(frame);
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(1, 1, 1, 0);
    oVideoPlay = new LiveVideoManager(frame);
    oVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    // The stretch gives the video area all spare height; the strip below it stays 5 pixels high.
    pGrid->addWidget(oVideoPlay, 1);
    blankFrame = new QFrame(frame);
    blankFrame->setObjectName(QStringLiteral("blankFrame"));
    blankFrame->setFixedHeight(5);
    pGrid->addWidget(blankFrame);
    pRight->addWidget(frame, 1);
    oPlayCtrl = new LivePlayCtrl(oRightPanel);
    oPlayCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
    pRight->addWidget(oPlayCtrl);
}

void LiveForm::ConnectParts()
{
    // Queued, so the slot runs later from the event loop of the page's own thread, whichever
    // thread emits the signal.
    connect(this, &LiveForm::report_event, this, &LiveForm::OnReportEvent, Qt::QueuedConnection);
    // A double click in the favorites takes the same path as one in the channel tree. With oGroup
    // as the context object, the connection ends when that panel is deleted.
    connect(oCollect, &CollectPanel::connect_live, oGroup,
            [this](QModelIndex& index) { oGroup->onTreeItemDoubleClicked(index); });
    connect(oGroup, &DevicePanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(oHistory, &HistoryPanel::play_live, oVideoPlay, &LiveVideoManager::OnPlayHistory);
    connect(this, &LiveForm::recover_history, oHistory, &HistoryPanel::AddHistoryItems);
    connect(oGroup, &DevicePanel::del_collect_chn, oCollect, &CollectPanel::OnDeleteOneChn);
    connect(oGroup, &LiveVideoBasePanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oCollect, &CollectPanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoBasePanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(oPatrol, &PatrolPanel::play_Patrol, oVideoPlay, &LiveVideoManager::OnPlayPatrol);
    connect(oPlayCtrl->GetLayoutPicker(), &PlayCtrlLayout::OnClickLayout, oVideoPlay, &VideoManager::SetPaneLayout);
    // Closes a loop with play_live above: what the panes report as played goes into the history,
    // and a channel picked there goes back to the panes.
    connect(oVideoPlay, &LiveVideoManager::record_history, oHistory, &HistoryPanel::AddHistoryItems);
    connect(oPlayCtrl->btnFull, &QPushButton::clicked, this, &LiveForm::OnFullScreen);
    connect(oPlayCtrl->btnStop, &QPushButton::clicked, oVideoPlay, &VideoManager::OnCloseAllInThread);
    connect(oPlayCtrl->btnSnapAll, &QPushButton::clicked, oVideoPlay, &VideoManager::OnClickSnapAll);
    connect(oPlayCtrl->btnNext, &QPushButton::clicked, this, &LiveForm::OnNext);
    connect(oPlayCtrl->btnPause, &QPushButton::clicked, this, &LiveForm::OnPause);
    connect(oPlayCtrl->btnPrev, &QPushButton::clicked, this, &LiveForm::OnPrev);
    connect(oPlayCtrl->btnResume, &QPushButton::clicked, this, &LiveForm::OnResume);
    UserRights::Guard(oPlayCtrl->btnSaveAs, "ViewAddElement");
    connect(oPlayCtrl->btnSaveAs, &QPushButton::clicked, this, &LiveForm::onSaveAsView);
    // The way back from the panes: selecting one moves the selection in the channel and sequence
    // trees, and the play bar is brought up to date.
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    connect(oVideoPlay, &VideoManager::sel_patrol, oPatrol, &PatrolPanel::OnSetSelectPatrol);
    connect(oVideoPlay, &VideoManager::sel_pane_refresh, this, &LiveForm::updatePlayCtrl);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &LiveForm::OnFullScreen);
}

void LiveForm::ConnectSessionEvents()
{
    // Dropping the earlier connections first makes it possible to call this more than once.
    // Otherwise each signal would run its slot once per call.
    disconnect(m_connHideCollect);
    disconnect(m_connHideColBtn);
    SessionEvents* pEvents = SessionEvents::GetInstance();
    m_connHideCollect = connect(pEvents, &SessionEvents::hide_collect, this, &LiveForm::OnHideShowCollectPanel);
    m_connHideColBtn = connect(pEvents, &SessionEvents::hide_chn_col_btn, oGroup, &LiveVideoChnPanel::OnShowColFlag);
}

QWidget* LiveForm::GetBlankFrame() const
{
    return blankFrame;
}

QWidget* LiveForm::GetLeftPanel() const
{
    return oLeftPanel;
}

PanelCtrlBtn* LiveForm::GetButton(const char* szDesignerName) const
{
    // Compares the text, not the pointer. The names expected here are those of the members, not
    // the object names set by the constructor: "btnGroup" finds the channel button, while
    // "btnChannel" gives null.
    const QByteArray strName(szDesignerName);
    if (strName == "btnGroup")
        return btnGroup;
    if (strName == "btnCollect")
        return btnCollect;
    if (strName == "btnHistory")
        return btnHistory;
    if (strName == "btnPatrol")
        return btnPatrol;
    if (strName == "btnView")
        return btnView;
    if (strName == "btnViewPlan")
        return btnViewPlan;
    if (strName == "point1")
        return point1;
    if (strName == "point2")
        return point2;
    return nullptr;
}

void LiveForm::GetCurView(CViewBean& oView)
{
    oVideoPlay->GetCurrentView(oView);
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& lstChn)
{
    emit recover_history(lstChn);
}

void LiveForm::AlarmReport(CAlarmBean* pAlarm)
{
    oVideoPlay->ReportAlarm(pAlarm);
}

void LiveForm::OnPlayView(CViewBean& oView)
{
    // Set before playing starts, so code that runs during the call already sees the new view id.
    m_lCurViewId = oView.lViewId;
    oVideoPlay->OnPlayView(oView);
}

void LiveForm::InitPage()
{
    oGroup->ResetTree();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The views panel follows permissions 9 and 10, the sequence tree 11
    // and 12.
    InitViewPanels();
    // Two separate rights: one decides whether the sequence button is in the group, the other only
    // whether editing is offered inside the panel. Both are read again on every call, so a change
    // of user takes effect.
    const bool bSeqEdit = UserRights::MayCall("PatrolModifyElement");
    const bool bSeqShow = UserRights::Holds(SvcOps::kScenePlan);
    // The constructor has already put this button into the group, so AddCtrlBtn has to cope with
    // one that is there.
    if (bSeqShow)
        view_patrol->AddCtrlBtn(btnPatrol);
    else
        view_patrol->RemoveCtrlBtn(btnPatrol);
    oPatrol->SetEditVisible(bSeqEdit);

    // Rights are applied to a closed page too; the last screen state is restored only to an open
    // one.
    if (!IsOpened())
        return;
    // Starting values that stand if the call below leaves them alone: layout 3 and view id 0.
    tagVideoLayout eLayout = static_cast<tagVideoLayout>(3);
    qint64 lViewId = 0;
    pSvc->GetLastScreenState(static_cast<int>(m_lLiveId), eLayout, lViewId);
    oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(eLayout));
    // A local bean that hides the panel member of the same name, the one OnPageClose resets.
    CViewBean oView;
    // Reading the view only proves that it still exists: its id is remembered but the view is not
    // played here. If the read fails, m_lCurViewId keeps its value, which is -1 after construction
    // or a close.
    if (pSvc->ViewGetElement(lViewId, oView) == 0)
        m_lCurViewId = lViewId;
}

void LiveForm::OnPageClose()
{
    // The panes are closed first, while the trees still hold their nodes.
    oVideoPlay->CloseAllPanes();
    oView->ResetPanel();
    oGroup->ResetTree();
    m_lCurViewId = -1;
    // A name that is set marks view plan state to be cleared. StopPlan needs a plan id above 0,
    // but OnViewPlanStop runs either way: on screen 2 with plan id 0, only OnViewPlanStop(2, 0) is
    // called.
    if (!m_strViewSeqName.isEmpty()) {
        if (oViewPlan->CurPlanId() > 0)
            oViewPlan->StopPlan();
        OnViewPlanStop(static_cast<int>(m_lLiveId), 0);
    }
}
