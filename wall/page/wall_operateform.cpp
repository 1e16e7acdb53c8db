// The wall operation page: construction, rights, service notices, side bar,
// favourites and life cycle.

#include "svc/session/optable.h"
#include "wall_operateform.h"

#include "wall/page/wall_rights.h"

#include "groups/group_tk_import.h"
#include "ui_wall_operateform.h"

#include "favourites/channelcollect_dialog.h"
#include "favourites/collect_panel.h"
#include "framework/deferred_build.h"
#include "framework/session_events.h"
#include "framework/waitwidget.h"
#include "sequence/patrol_panel.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/sceneplanpanel.h"
#include "wall/page/sidebar.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_custommenu.h"
#include "wall/page/wall_localchn.h"
#include "wall/page/wall_patrolprogress.h"
#include "wall/page/wall_scenepanel.h"
#include "wall/page/wall_tk_ptz.h"
#include "wall/page/wall_videowall.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHideEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

// Has to stay a macro: __LINE__ then gives the line of the log call, where a function would report
// its own. The thread id is that of the caller.
#define OPERATEFORM_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "wall_operateform.cpp", __LINE__, text)

namespace {

// The side bar sits outside the frame's layout: it keeps the frame's height.
class OperSidebarFitter : public QObject
{
public:
    // The fitter is a child of the bar, so nobody keeps a pointer to it: deleting the bar deletes
    // it too, and Qt then drops it from the frame's event filters. The geometry is set once here
    // because the frame may get no resize event for some time.
    OperSidebarFitter(QWidget* pFrame, Sidebar* pBar)
        : QObject(pBar)
        , m_pBar(pBar)
    {
        pFrame->installEventFilter(this);
        m_pBar->setGeometry(0, 0, m_pBar->width(), pFrame->height());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is installed on the frame alone, which is what makes the cast to QWidget
        // valid. The bar is raised each time because it lies over the frame's laid out children
        // and could end up beneath them. Returning false lets the frame handle the event as usual.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto* pFrame = static_cast<QWidget*>(watched);
            m_pBar->setGeometry(0, 0, m_pBar->width(), pFrame->height());
            m_pBar->raise();
        }
        return false;
    }

private:
    Sidebar* m_pBar;
};

// Delay in milliseconds between the first channel notice of a burst and the one refresh that
// answers the whole burst.
const int kOperNoticeCollectMs = 1000;

} // namespace

WallOperateForm::WallOperateForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::WallOperateForm)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroudWall"));
    ui->AddWallPanel->setObjectName(QStringLiteral("PanelBackgroudWall"));
    ui->frameOperate->setObjectName(QStringLiteral("FrameWallOperate"));
    ui->btnAddWall->setObjectName(QStringLiteral("btnAddWallRXC"));
    ui->btnAddWall->setText(QStringLiteral(" ") + tr("Video Wall"));

    ui->oWallArea->SetWallMode(1);
    ui->OperPanel->setStretchFactor(0, 0);
    ui->OperPanel->setStretchFactor(1, 1);

    // Starting values until InitPage reads the user's rights. The wall id -1 stands for no wall
    // yet; Scenes and LocalChn test for it before they load anything.
    m_bOperate = true;
    m_bWallEdit = true;
    m_lCurWallId = -1;
    m_bPatrolShown = 0;
    m_bWaitStop = 0;
    m_bChnRefresh = 0;
    m_bDecChnRefresh = 0;

    // The one hop to the GUI thread: the relay's signal is passed on directly on the library
    // thread, and this queued connection delivers it to the handler that touches the widgets.
    connect(this, &WallOperateForm::report_event, this, &WallOperateForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->oWallArea, &WallArea::select_changed, this, &WallOperateForm::OnSelChanged);
    connect(ui->oWallArea, &WallArea::sel_chn, this, &WallOperateForm::OnSelCamera);
    // The choice is stored even when the patrol panel has not been built; Patrols applies it once
    // the panel exists. Calling Patrols here instead would build the panel early.
    connect(ui->oWallArea, &WallArea::sel_patrol, this, [this](qint64 lPatrolId) {
        m_lSelPatrol = lPatrolId;
        if (m_pPatrol)
            m_pPatrol->OnSetSelectPatrol(static_cast<int>(lPatrolId));
    });
    connect(ui->oWallArea, &WallArea::finish_playback, ui->oCtrlPanel, &WallCtrlPanel::OnFinishPlayback);
    connect(ui->oWallArea, &WallArea::refresh_play_time, ui->oCtrlPanel, &WallCtrlPanel::OnRefreshPlayTime);
    connect(ui->oWallArea, &WallArea::refreshctrlpanel, this, &WallOperateForm::OnRefreshCtrlpanel);
    connect(ui->oWallArea, &WallArea::support_ptz, this, &WallOperateForm::OnSupportPtz);
    connect(ui->oWallArea, &WallArea::show_ptz, this, &WallOperateForm::OnShowPtz);
    connect(ui->oCtrlPanel, &WallCtrlPanel::play_record, this, &WallOperateForm::OnPlayRecord);
    connect(ui->oCtrlPanel, &WallCtrlPanel::get_play_time, this, &WallOperateForm::OnGetPlayTime);
    connect(ui->oGroup, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(ui->oGroup, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(ui->oCtrlPanel->GetSaveBtn(), &QPushButton::clicked, this, &WallOperateForm::OnSaveScene);
    connect(ui->oCtrlPanel->GetSplitJointBtn(), &QPushButton::clicked, this, &WallOperateForm::OnSplitJoint);
    connect(ui->oCtrlPanel->GetSortByPosBtn(), &QPushButton::clicked, this, &WallOperateForm::OnSortByPos);
    connect(ui->oCtrlPanel->GetBorderBtn(), &QPushButton::clicked, this, &WallOperateForm::slotSetWindowBorder);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_dc, this, &WallOperateForm::OnAddWallDC);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_gh, this, &WallOperateForm::OnAddWallGH);
    connect(ui->oMenuPanel, &WallCustomMenu::add_wall_card, this, &WallOperateForm::OnAddWallCard);
    connect(ui->oMenuPanel, &WallCustomMenu::sig_swichwall, this, &WallOperateForm::OnSwitchWall);
    connect(ui->oMenuPanel, &WallCustomMenu::sig_check_all, this, &WallOperateForm::OnCheckAll);
    connect(ui->oCtrlPanel, &WallCtrlPanel::play_WndsPatrol, this, &WallOperateForm::OnPlayWndsPatrol);
    connect(ui->oCtrlPanel, &WallCtrlPanel::hide_CheckBox, this, &WallOperateForm::OnHideCheckBox);
    connect(ui->oCtrlPanel, &WallCtrlPanel::clear_CheckBox, this, &WallOperateForm::OnClearCheckBox);

    // The side bar: the channel panel first.
    m_pSidebar = new Sidebar(ui->frame, false);
    new OperSidebarFitter(ui->frame, m_pSidebar);
    for (SIDEBAR_BTN_E eBtn : {SIDEBAR_BTN_CHANNEL, SIDEBAR_BTN_PATROL, SIDEBAR_BTN_SCENE, SIDEBAR_BTN_SCENE_PLAN})
        m_pSidebar->SetBtnVisible(eBtn, true);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, &WallOperateForm::slotSidebarClick);
    m_pSidebar->SelectBtn(SIDEBAR_BTN_CHANNEL);
    // Called directly so that the channel panel is the current page from the start, whether or not
    // SelectBtn emits a press.
    slotSidebarClick(SIDEBAR_BTN_CHANNEL);
    RefreshSelPane(nullptr);

    // Favourites.
    connect(ui->oGroup, &WallChnPanel::del_collect_chn, this,
            [this](CHN_ID lChnId) { Collect()->OnDeleteOneChn(lChnId); });
    connect(ui->oGroup, &WallChnPanel::open_collect_dialog, this, &WallOperateForm::OnOpenCollectDialog);

    UpdateWallPanels();

    connect(ui->oTKGroup, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(ui->oTKGroup, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(ui->oTKGroup, &WallChnPanel::WallGroupManage, this, &WallOperateForm::OnWallGroupManage);
    connect(ui->oTKGroup, &WallChnPanel::sigDoublePlayToSelScreen, this, &WallOperateForm::OnDoublePlayToSelScreenn);
    ui->oTKGroup->ShowGroupManage();
    ui->oTKGroup->GetChannelPanel()->OnShowColFlag(false);

    tagOsdCapabilities stOsd;
    // Zeroed first: if the service fills nothing in, nWndCode stays 0 and the border button is
    // hidden.
    memset(static_cast<void*>(&stOsd), 0, sizeof(stOsd));
    CServiceManager::GetInstance()->DecGetOsdCapability(0, stOsd);
    m_bOsdCap = stOsd.nWndCode != 0;
    ui->oCtrlPanel->GetBorderBtn()->setVisible(m_bOsdCap);

    m_pPatrolProgress = new WallPatrolProgress(ui->oVideoWallPanel);
    m_pPatrolProgress->hide();
    connect(m_pPatrolProgress, &WallPatrolProgress::stop_progress, this, &WallOperateForm::OnStopPatrol);
    connect(m_pPatrolProgress, &WallPatrolProgress::pause_progress, this, &WallOperateForm::OnPausePatrol);
    m_pScenePlanProgress = new WallPatrolProgress(ui->oVideoWallPanel);
    m_pScenePlanProgress->hide();
    connect(m_pScenePlanProgress, &WallPatrolProgress::stop_progress, this, &WallOperateForm::OnProcessScenePlanStop);
    connect(m_pScenePlanProgress, &WallPatrolProgress::pause_progress, this,
            &WallOperateForm::OnProcessScenePlanPause);
    connect(ui->oWallArea, &WallArea::stop_patrol, this, &WallOperateForm::OnProcessScenePlanStop);
    connect(ui->oWallArea, &WallArea::pause_patrol, this, &WallOperateForm::OnProcessScenePlanPause);
    connect(ui->oScenePlan, &ScenePlanPanel::signal_PlayScenePlan, this, &WallOperateForm::OnPlayScenesPlan);
    connect(ui->oScenePlan, &ScenePlanPanel::signal_StopScenePlan, this, &WallOperateForm::OnStopScenesPlan);
    connect(ui->oScenePlan, &ScenePlanPanel::signal_PauseScenePlan, this, &WallOperateForm::OnPauseScenesPlan);

    m_pWaitWidget = new WaitWidget(false);
    m_pWaitWidget->hide();

    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallOperateForm::OnAddWallGH);

    // Service notices: copied on the library thread, handled here.
    m_lstEventGroup = {EVENT_GROUP_WALL, EVENT_GROUP_DECODER, EVENT_GROUP_DEVICE};
    // The relay attaches to the service in its own constructor, so notices may come from here on.
    // They wait in the event queue until this constructor has returned to the event loop.
    m_pRelay = new WallNoticeRelay(m_lstEventGroup, this);
    // Direct on purpose: the default connection type would queue here as well, since the emitting
    // thread is not the page's, and each notice would pass through the event queue twice.
    connect(m_pRelay, &WallNoticeRelay::report_event, this, &WallOperateForm::report_event, Qt::DirectConnection);

    // The panels behind the side bar, after the page shows.
    m_pDeferred = new DeferredBuild(this);
    // Each step only calls the accessors, which return at once when a click on the side bar has
    // already built the panel. Keeping two steps splits the building work instead of doing it in
    // one go.
    m_pDeferred->Add([this] {
        Patrols();
        Scenes();
    });
    m_pDeferred->Add([this] {
        Collect();
        LocalChn(0);
        LocalChn(1);
    });
}

// Builds the panel on first use and returns the same one afterwards. Settings that arrived earlier
// were kept in members and are applied here; a negative value means nothing was set, so the panel
// keeps its own default. A new setting for this panel needs both halves: a stored value and its
// use here.
PatrolPanel* WallOperateForm::Patrols()
{
    if (m_pPatrol)
        return m_pPatrol;
    m_pPatrol = new PatrolPanel(ui->stackedWidget);
    m_pPatrol->setObjectName(QStringLiteral("oPatrol"));
    ui->stackedWidget->addWidget(m_pPatrol);
    connect(m_pPatrol, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(m_pPatrol, &PatrolPanel::PatrolToSel, this, &WallOperateForm::OnPatrolToSelScreen);
    connect(m_pPatrol, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    m_pPatrol->SetPlayBtnVisible(true);
    if (m_nPatrolEdit >= 0)
        m_pPatrol->SetEditVisible(m_nPatrolEdit != 0);
    if (m_nPatrolBtnsEnabled >= 0)
        m_pPatrol->SetButtonsEnabled(m_nPatrolBtnsEnabled != 0);
    if (m_lSelPatrol >= 0)
        m_pPatrol->OnSetSelectPatrol(static_cast<int>(m_lSelPatrol));
    return m_pPatrol;
}

// Built on first use like the patrol panel. A wall chosen before that is handed over here, because
// the panel was not there to be told of the switch.
WallScenePanel* WallOperateForm::Scenes()
{
    if (m_pScenes)
        return m_pScenes;
    m_pScenes = new WallScenePanel(ui->stackedWidget);
    m_pScenes->setObjectName(QStringLiteral("oScene"));
    ui->stackedWidget->addWidget(m_pScenes);
    connect(m_pScenes, &WallScenePanel::switch_scene, this, &WallOperateForm::OnSwitchscene);
    connect(m_pScenes, &WallScenePanel::add_scene, this, &WallOperateForm::OnAddScene);
    connect(m_pScenes, &WallScenePanel::edit_scene, this, &WallOperateForm::OnEditScene);
    connect(m_pScenes, &WallScenePanel::del_scene, this, &WallOperateForm::OnDelScene);
    if (m_nSceneBtns >= 0)
        m_pScenes->SetButtonsVisible(m_nSceneBtns != 0);
    if (m_lCurWallId >= 0)
        m_pScenes->SetWallId(m_lCurWallId);
    return m_pScenes;
}

CollectPanel* WallOperateForm::Collect()
{
    if (m_pCollect)
        return m_pCollect;
    m_pCollect = new CollectPanel(ui->stackedWidget);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    ui->stackedWidget->addWidget(m_pCollect);
    m_pCollect->SetModuleType(3);
    return m_pCollect;
}

WallLocalChn* WallOperateForm::LocalChn(int nWhich)
{
    // A reference to the array slot, so the assignment below is what stores the new panel; with a
    // plain pointer copy each call would build another. An index of 0 takes the first slot, any
    // other value the second.
    WallLocalChn*& pPanel = m_arrLocalChn[nWhich == 0 ? 0 : 1];
    if (pPanel)
        return pPanel;
    pPanel = new WallLocalChn(ui->stackedWidget);
    pPanel->setObjectName(nWhich == 0 ? QStringLiteral("oLocalchn") : QStringLiteral("oLocalchn1"));
    ui->stackedWidget->addWidget(pPanel);
    // A panel built after the wall was chosen would otherwise stay empty until the next switch;
    // without a wall there is nothing to load.
    if (m_lCurWallId >= 0)
        pPanel->SetWall(m_lCurWallId);
    return pPanel;
}

WallOperateForm::~WallOperateForm()
{
    // These two come from SessionEvents, which is not a child of the page, so the loop over the
    // children below does not reach them.
    disconnect(m_connHideCollect);
    disconnect(m_connHideColBtn);
    // The children outlive this destructor: none may call back into the page.
    const QList<QObject*> lstChildren = findChildren<QObject*>();
    // Cuts only what leads from a child into this page. Connections between two children stay, and
    // Qt removes them when either end is destroyed.
    for (QObject* pChild : lstChildren)
        QObject::disconnect(pChild, nullptr, this, nullptr);
    // Unregisters at once: no notice reaches a page half gone.
    delete m_pRelay;
    m_pRelay = nullptr;
    delete m_pTkPtz;
    m_pTkPtz = nullptr;
    // Both progress widgets are children of the video wall panel. Deleting them here takes them
    // out of their parent's list, so they are not deleted a second time with it.
    delete m_pPatrolProgress;
    m_pPatrolProgress = nullptr;
    delete m_pScenePlanProgress;
    m_pScenePlanProgress = nullptr;
    // No parent was passed when it was created, so the page has to delete it itself.
    delete m_pWaitWidget;
    m_pWaitWidget = nullptr;
    delete m_pSidebar;
    m_pSidebar = nullptr;
    // The buttons are the page's: the bar only lays them out.
    qDeleteAll(m_mapWallBtn);
    m_mapWallBtn.clear();
    // Frees only the struct of pointers; the widgets go later, with the QWidget base. Nothing
    // after this line may use ui.
    delete ui;
    ui = nullptr;
}

void WallOperateForm::ConnectSessionEvents()
{
    // The old connections are cut first, so a second call does not make each signal arrive twice.
    // On the first call the handles are empty and disconnect does nothing.
    disconnect(m_connHideCollect);
    disconnect(m_connHideColBtn);
    SessionEvents* pEvents = SessionEvents::GetInstance();
    m_connHideCollect = connect(pEvents, &SessionEvents::hide_collect, this, &WallOperateForm::OnHideShowCollectPanel);
    // Goes straight to the channel panel, not through the page; that is why its handle is kept and
    // cut separately.
    m_connHideColBtn = connect(pEvents, &SessionEvents::hide_chn_col_btn, ui->oGroup, &WallChnPanel::hide_chn_col_btn);
}

// Applies the rights of the current user to the page. Panels that may not exist yet get theirs in
// two ways: the value is stored for the accessor that builds the panel, and set at once if the
// panel is there. The walls are loaded last, when the edit and operate flags already hold the new
// rights.
void WallOperateForm::InitPage()
{
    ui->oTKGroup->GetChannelPanel()->ResetTree();

    m_bWallEdit = WallRights::MayChangeWalls();
    m_bOperate = WallRights::MayOperate();

    ui->btnAddWall->setVisible(m_bWallEdit);
    ui->oMenuPanel->SetAddBtnVisible(m_bWallEdit);
    m_nSceneBtns = WallRights::MayEditScenes() ? 1 : 0;
    if (m_pScenes)
        m_pScenes->SetButtonsVisible(m_nSceneBtns != 0);
    ui->oCtrlPanel->SetSaveVisible(WallRights::MayEditScenes());

    m_pSidebar->SetBtnVisible(SIDEBAR_BTN_SCENE_PLAN, UserRights::Holds(SvcOps::kScenePlan));
    m_nPatrolEdit = UserRights::MayCall("PatrolModifyElement") ? 1 : 0;
    if (m_pPatrol)
        m_pPatrol->SetEditVisible(m_nPatrolEdit != 0);

    LoadWalls();
}

// Runs on the GUI thread with a notice that owns its data, so the change list is read from
// lstEntries; for the codes that carry one, the relay has set lParam1 to 0.
void WallOperateForm::OnReportEvent(WallNotice oNotice)
{
    // Every canvas concerned takes its part of a notice.
    AddPendingWallsFor(oNotice);
    const CEventBean& oEvent = oNotice.oEvent;
    switch (oEvent.nType) {
    case EVENT_WALL_ALARM_PLAY: {
        // The 64 bit channel id comes in two halves, the high one in lParam2: halves 1 and 2 give
        // (1 << 32) | 2 = 4294967298. The masks matter: a low half with its top bit set may arrive
        // sign extended and would otherwise overwrite the high half with ones.
        const CHN_ID lChnId = (static_cast<qint64>(oEvent.lParam2 & 0xffffffff) << 32)
                              | static_cast<qint64>(oEvent.lParam1 & 0xffffffff);
        ui->oWallArea->PlayAlarmChn(lChnId);
        break;
    }
    case EVENT_CHANNELS_CHANGED:
        // The first notice starts the timer and sets the flag; those that follow before it fires
        // find the flag set and are covered by the same refresh.
        if (!m_bChnRefresh) {
            m_bChnRefresh = 1;
            QTimer::singleShot(kOperNoticeCollectMs, this, SLOT(OnRefreshChn()));
        }
        break;
    case EVENT_DECODER_CHANNELS_CHANGED:
        // Has a flag of its own, so a pending channel refresh does not swallow a decoder notice,
        // whose refresh is a different one.
        if (!m_bDecChnRefresh) {
            m_bDecChnRefresh = 1;
            QTimer::singleShot(kOperNoticeCollectMs, this, SLOT(OnDecChnUpdate()));
        }
        break;
    case EVENT_WALL_CHANGED:
        // A positive lParam1 names the changed wall and only that one is handled; with 0 or a
        // negative value no single wall is named and the whole list is loaded again.
        if (oEvent.lParam1 > 0)
            OnWallChanged(oEvent.lParam1, oNotice.Kind());
        else
            LoadWalls();
        break;
    case EVENT_WALL_SCENES_CHANGED:
        // One notice can list several walls, so each entry is reloaded by its own wall id. The
        // count goes along with it to place the notice among the others heard.
        for (const CEventRes& oRes : oNotice.lstEntries)
            ReloadWallScene(oRes.lWallId, oNotice.Kind(), oNotice.nHeard);
        break;
    case EVENT_WALL_AUDIO_CHANGED:
        ui->oWallArea->UpdateAudioOut(oEvent.lParam1);
        break;
    case EVENT_WALL_WNDS_CHANGED:
        // Queued per wall: a burst of window notices rebuilds each canvas once.
        ui->oWallArea->QueueSceneWnds(oNotice.lstEntries, oNotice.Kind());
        break;
    case EVENT_WALL_PICTURES_CHANGED:
        ui->oWallArea->UpdateBaseMaps(oNotice.lstEntries, oNotice.Kind());
        break;
    default:
        // LED changes reach the canvases through their own observers; the
        // other codes are not this page's.
        break;
    }
}

void WallOperateForm::OnRefreshChn()
{
    ui->oWallArea->RefreshPanes();
    ui->oWallArea->RepaintWalls();
    // Lets the next channel notice start a new delay. Were it left set, no later notice would lead
    // to a refresh.
    m_bChnRefresh = 0;
    OPERATEFORM_LOG(1, QStringLiteral("channels refreshed"));
}

void WallOperateForm::OnDecChnUpdate()
{
    // Only repaints; unlike OnRefreshChn, it leaves the panes as they are.
    ui->oWallArea->RepaintWalls();
    m_bDecChnRefresh = 0;
    OPERATEFORM_LOG(1, QStringLiteral("decoder channels refreshed"));
}

// Shows the panel that belongs to a button. The accessors build a panel that is not there yet, so
// a click ahead of the deferred build still works. A button without a case leaves the current
// panel in place.
void WallOperateForm::slotSidebarClick(SIDEBAR_BTN_E eBtn)
{
    QWidget* pPanel = nullptr;
    switch (eBtn) {
    case SIDEBAR_BTN_CHANNEL:
        pPanel = ui->oTKGroup;
        break;
    case SIDEBAR_BTN_FAVORITE:
        pPanel = Collect();
        break;
    case SIDEBAR_BTN_PATROL:
        pPanel = Patrols();
        break;
    case SIDEBAR_BTN_SIGNAL_SOURCE:
        pPanel = LocalChn(0);
        break;
    case SIDEBAR_BTN_SCENE:
        pPanel = Scenes();
        break;
    case SIDEBAR_BTN_SCENE_PLAN:
        pPanel = ui->oScenePlan;
        break;
    default:
        break;
    }
    if (pPanel)
        ui->stackedWidget->setCurrentWidget(pPanel);
}

void WallOperateForm::OnHideShowCollectPanel(bool bShow)
{
    // The value is used as it stands: true shows the favourites button and false hides it,
    // whatever the signal's name suggests.
    m_pSidebar->SetBtnVisible(SIDEBAR_BTN_FAVORITE, bShow);
}

void WallOperateForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    // A negative id is no channel, and no dialog opens. Otherwise exec keeps the caller here until
    // the dialog is closed.
    if (lChnId < 0)
        return;
    ChannelCollectDialog oDlg(lChnId, 3, this);
    oDlg.exec();
}

void WallOperateForm::OnWallGroupManage()
{
    GroupTkImport oDlg(this, GroupTkImport::kOrgTypeChannel);
    oDlg.exec();
}

void WallOperateForm::hideEvent(QHideEvent* event)
{
    // Qt can also send this event when the window is minimised, not just when another page is
    // shown.
    HidePtz(true);
    PageForm::hideEvent(event);
}

// Loads the current wall's scene again and hands it to the control panel. With no wall or no scene
// it logs and returns early, so the control panel keeps the scene it had. The scene is loaded
// before the panel gets it, and the selected pane is reset last, since the earlier selection
// belongs to the state before the load.
void WallOperateForm::RefreshCurWall(bool bKeepShown)
{
    WallVideoWall* pWall = CurVideoWall();
    if (!pWall) {
        OPERATEFORM_LOG(4, QStringLiteral("pWall is null"));
        return;
    }
    WallScene* pScene = pWall->GetWallScene();
    if (!pScene) {
        OPERATEFORM_LOG(4, QStringLiteral("pScene is null"));
        return;
    }
    pScene->LoadCurScene(bKeepShown);
    pScene->ReclaimAudioChannel();
    ui->oCtrlPanel->SetWallScene(pScene);
    RefreshSelPane(nullptr);
}

WallVideoWall* WallOperateForm::CurVideoWall() const
{
    return ui->oWallArea->GetCurVideoWall();
}

// Gives null both when no wall is current and when the wall has no scene, so callers need a single
// check.
WallScene* WallOperateForm::CurScene() const
{
    WallVideoWall* pWall = CurVideoWall();
    return pWall ? pWall->GetWallScene() : nullptr;
}
