// The playback page: its form, modes, sources, channel selection, searches,
// month marks and the results coming back from the panes.

#include "playback/page/playback_form.h"

#include "playback/page/playback_videomanager.h"
#include "playback/page/rcdtype_combobox.h"

#include "favourites/channelcollect_dialog.h"
#include "favourites/collect_panel.h"
#include "framework/deferred_build.h"
#include "framework/session_events.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "video/views/view_panel.h"
#include "playback/playback_fileview.h"
#include "playback/playback_lockfile.h"
#include "playback/playback_log.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_rightpanel.h"
#include "playback/playback_tagview.h"
#include "playback/playback_videochnpanel.h"
#include "video/timeline/playbacktimelineform.h"
#include "playback/smart_search.h"
#include "svc/commonutil.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/video_playstatusbean.h"
#include "widgets/time/custom_calendar.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "widgets/buttons/panelctrl_btn_group.h"
#include "widgets/pictures/showpicturewidget.h"
#include "video/zoom_preview_widget.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace PlaybackRules;

// A macro and not a function, so that __LINE__ gives the line of the call that logs.
#define PB_LOG(level, text) PlaybackLog("playback_form", (level), __LINE__, (text))

namespace {

QString InvalidPane(int nPane)
{
    return QStringLiteral("Invalid pane [%1]").arg(nPane);
}

QString InvalidType(int nType)
{
    return QStringLiteral("Invalid playback type [%1]").arg(nType);
}

// The pane loops and the check in ConnectPane run up to VideoManager::kPlaybackPanes, while kPanes
// is the page's own constant. The build stops if one is changed without the other.
static_assert(int(PlayBackForm::kPanes) == int(VideoManager::kPlaybackPanes), "one flag a pane");

} // namespace

// BuildForm has to come first, since the later steps use its widgets. ConnectParts comes late: the
// calendar's first date and the first pane selection are set before their signals have a receiver
// here, so no search or month query can start from a half-built page.
PlayBackForm::PlayBackForm(int nScreen, QWidget* parent)
    : PageForm(parent)
    , m_nScreen(nScreen)
{
    // A custom type must be registered by name before Qt can carry it in a queued signal.
    qRegisterMetaType<PlaybackRules::DownloadRequest>("PlaybackRules::DownloadRequest");
    BuildForm();

    // 1. Sources and the radio buttons.
    m_pSourceGroup = new QButtonGroup(this);
    // Checking one source button unchecks the other. The two click handlers rely on this when the
    // operator refuses the switch: they check the former button again and the clicked one goes off
    // by itself.
    m_pSourceGroup->setExclusive(true);
    for (QPushButton* pBtn : {btnDeviceRecord, btnLocalRecord}) {
        pBtn->setCheckable(true);
        m_pSourceGroup->addButton(pBtn);
    }
    btnDeviceRecord->setChecked(true);
    radioBtnRecord->setChecked(true);
    oDivider->setCheckable(true);

    // 2. The panel buttons; the favourites and views panels are built when
    // first shown or asked for.
    btnGroup->SetPanel(oGroupPanel);
    btnCollect->SetPanelMaker([this] { return FavouritesPanel(); });
    btnView->SetPanelMaker([this] { return ViewsPanel(); });
    for (PanelCtrlBtn* pBtn : {btnGroup, btnCollect, btnView}) {
        pBtn->SetParentPanel(stackedWidget);
        pBtn->setCheckable(true);
        channel_collect->AddCtrlBtn(pBtn);
    }
    channel_collect->InitGroup();
    btnGroup->setChecked(true);

    // 3. The smart area and the grid: the first layout's panes now, the
    // others four at a time after the page is shown.
    m_pSmartSearch = new CSmartSearch(this);
    m_pDeferred = new DeferredBuild(this);
    oVideoPlay->Init(m_nScreen, false, 0);
    // GetPane returns null for panes that are not made yet. They are skipped here and get their
    // status in BuildSparePanes.
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        if (VideoPlay* pPane = oVideoPlay->GetPane(i))
            pPane->RefreshPlayStatus();
    }
    // The number is a total and not a step: the queued tasks are BuildSparePanes(8), then
    // BuildSparePanes(12), and so on. It is captured by value because the loop variable is gone
    // when the task runs.
    for (int n = 8; n <= VideoManager::kPlaybackPanes; n += 4)
        m_pDeferred->Add([this, n] { BuildSparePanes(n); });
    oVideoPlay->SetSelPane(0);

    // 4. Timers and start state.
    m_pPanelTimer = new QTimer(this);
    m_pPanelTimer->setInterval(200);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    stackedWidget->setCurrentWidget(oGroupPanel);

    // 5. Type 0; the timeline has a row for each storage.
    oSearchResult->SetRowsVisible(true, true, true);
    oPlayCtrl->SetPlaybackType(kTypeNormal);
    oRcdType->SelectValue(kTypeNormal);
    // QComboBox emits activated for a choice made by the user, not for an index set in code. That
    // is why OnPageClose calls OnSetPlaybackType itself after it has reset the box.
    connect(oRcdType, QOverload<int>::of(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);
    UpdatePanels();

    // 6. The day; the range edits take it when they are built.
    const QDate oToday = Today();
    m_oRangeDay = oToday;
    // Noon stays inside the chosen day even in time zones where a clock change skips midnight.
    oCalendar->SetDateTime(QDateTime(oToday, QTime(12, 0)));

    // 7. The timeline's previews and the timer that lets them follow a newly
    // selected pane.
    m_pDeferred->Add([this] {
        // The pointer is taken by reference so that the new widget is stored in m_arrZoom; a plain
        // copy would leave the array unchanged.
        for (ZoomPreviewWidget*& pZoom : m_arrZoom) {
            pZoom = new ZoomPreviewWidget(this);
            pZoom->CreatePane();
        }
    });
    m_pDeferred->Add([this] { BuildTimeRange(); });
    m_pZoomTimer = new QTimer(this);
    m_pZoomTimer->setSingleShot(true);
    m_pZoomTimer->setInterval(kZoomDelayMs);
    connect(m_pZoomTimer, &QTimer::timeout, this, &PlayBackForm::OnZoomTimeOut);

    // 8. Connections, the right panel, pane 0.
    ConnectParts();
    // Both calls end up in RefreshRightPanel and the panel code, which needs the finished form.
    // ApplyPlaybackType tells the parts the type; SetLayoutForType then picks the grid and whether
    // the right panel starts open.
    ApplyPlaybackType(kTypeNormal);
    SetLayoutForType(kTypeNormal);
    RefreshRightPanel();
    // The earlier SetSelPane(0) ran before sel_pane_refresh was connected to this page.
    oVideoPlay->SetSelPane(0);
}

// The two connections come from the SessionEvents singleton, which is not a child of this page, so
// they are cut before the page's members go. If ConnectSessionEvents never ran, the handles are
// empty and disconnect simply returns false.
PlayBackForm::~PlayBackForm()
{
    disconnect(m_connHideCollect);
    disconnect(m_connHideColBtn);
}

// Takes the time from CCommonUtil and turns the seconds into a date in this machine's time zone.
// The constructor and OnPageClose both use it for the calendar and the range day, so the two start
// from the same day.
QDate PlayBackForm::Today()
{
    N_TIME_T lNow = 0;
    CCommonUtil::GetCurTime(lNow);
    return QDateTime::fromSecsSinceEpoch(lNow).date();
}

// Creates the widgets and their layouts but connects nothing. Each widget has a parent, which
// deletes it. Three things are left out on purpose and made on demand: the favourites panel, the
// views panel and the two edits inside oTimeRange. Their pointers may therefore still be null
// after this call.
void PlayBackForm::BuildForm()
{
    resize(724, 457);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);

    SearchType = new QFrame(this);
    auto* pTop = new QHBoxLayout(SearchType);
    pTop->setContentsMargins(0, 0, 0, 0);
    // Each widget takes the name the style sheet knows it by as it is made:
    // one renamed after its polish would be styled a second time.
    btnDeviceRecord = new QPushButton(tr("Device"), SearchType);
    btnDeviceRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    btnLocalRecord = new QPushButton(tr("Local"), SearchType);
    btnLocalRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    for (QPushButton* pBtn : {btnDeviceRecord, btnLocalRecord}) {
        pBtn->setMinimumWidth(80);
        pTop->addWidget(pBtn);
    }
    pTop->addStretch();
    pMain->addWidget(SearchType);

    splitter = new QSplitter(Qt::Horizontal, this);
    pMain->addWidget(splitter, 1);

    // The left panel.
    oLeftPanel = new QFrame(splitter);
    oLeftPanel->setObjectName(QStringLiteral("oLeftPanel"));
    auto* pLeft = new QVBoxLayout(oLeftPanel);
    pLeft->setContentsMargins(0, 0, 0, 0);
    pLeft->setSpacing(2);
    oFrameRcdType = new QFrame(oLeftPanel);
    auto* pType = new QHBoxLayout(oFrameRcdType);
    pType->setContentsMargins(4, 4, 4, 4);
    oRcdType = new RcdTypeComboBox(oFrameRcdType);
    oRcdType->setObjectName(QStringLiteral("oRcdType"));
    oRcdType->setMinimumWidth(135);
    pType->addWidget(oRcdType);
    pLeft->addWidget(oFrameRcdType);

    frame = new QFrame(oLeftPanel);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pFrame = new QVBoxLayout(frame);
    pFrame->setContentsMargins(0, 0, 0, 0);
    pFrame->setSpacing(0);
    channel_collect = new PanelCtrlBtnGroup(frame);
    channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    auto* pBtns = new QHBoxLayout(channel_collect);
    pBtns->setContentsMargins(0, 0, 0, 0);
    btnGroup = new PanelCtrlBtn(channel_collect);
    btnCollect = new PanelCtrlBtn(channel_collect);
    btnView = new PanelCtrlBtn(channel_collect);
    btnGroup->setObjectName(QStringLiteral("btnChannel"));
    btnCollect->setObjectName(QStringLiteral("btnCollect"));
    btnView->setObjectName(QStringLiteral("btnView"));
    btnGroup->setToolTip(tr("Video Channel"));
    btnCollect->setToolTip(tr("Favorites"));
    btnView->setToolTip(tr("View"));
    for (PanelCtrlBtn* pBtn : {btnGroup, btnCollect, btnView})
        pBtns->addWidget(pBtn);
    pBtns->addStretch();
    pFrame->addWidget(channel_collect);
    stackedWidget = new QStackedWidget(frame);
    // Its tree is made on a worker: the page shows meanwhile.
    oGroupPanel = new PlaybackVideoChnPanel(stackedWidget, true);
    oGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    stackedWidget->addWidget(oGroupPanel);
    pFrame->addWidget(stackedWidget, 1);
    pLeft->addWidget(frame, 1);

    btnTime = new QPushButton(tr("Search Time"), oLeftPanel);
    btnTime->setObjectName(QStringLiteral("PanelCtrl"));
    pLeft->addWidget(btnTime);
    oTimePanel = new QFrame(oLeftPanel);
    oTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    oTimePanel->setMinimumHeight(100);
    oTimePanel->setMaximumHeight(300);
    auto* pTime = new QVBoxLayout(oTimePanel);
    pTime->setContentsMargins(4, 4, 4, 4);
    oCalendar = new CustomCalendar(oTimePanel);
    oCalendar->setMinimumHeight(230);
    pTime->addWidget(oCalendar);
    // The range's edits are built when the range is first needed.
    oTimeRange = new QFrame(oTimePanel);
    oTimeRange->hide();
    pTime->addWidget(oTimeRange);
    pLeft->addWidget(oTimePanel);

    oRadioBtnPanel = new QFrame(oLeftPanel);
    auto* pRadio = new QHBoxLayout(oRadioBtnPanel);
    radioBtnRecord = new QRadioButton(tr("Recording"), oRadioBtnPanel);
    radioBtnPicture = new QRadioButton(tr("Picture"), oRadioBtnPanel);
    pRadio->addWidget(radioBtnRecord);
    pRadio->addWidget(radioBtnPicture);
    pLeft->addWidget(oRadioBtnPanel);
    frame_tagKeyWords = new QFrame(oLeftPanel);
    frame_tagKeyWords->hide();
    pLeft->addWidget(frame_tagKeyWords);
    btnQuery = new QPushButton(tr("Search"), oLeftPanel);
    btnQuery->setObjectName(QStringLiteral("btnPublic"));
    pLeft->addWidget(btnQuery);

    // The right side.
    oRightWidtPanel = new QWidget(splitter);
    auto* pRight = new QVBoxLayout(oRightWidtPanel);
    pRight->setContentsMargins(0, 0, 0, 0);
    pRight->setSpacing(0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(0);
    oPicturePanel = new CShowPictureWidget(oRightWidtPanel);
    oVideoPlay = new PlaybackVideoManager(oRightWidtPanel);
    oVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    oDivider = new QPushButton(oRightWidtPanel);
    oDivider->setObjectName(QStringLiteral("btnRightPanelCtrl"));
    oDivider->setFixedWidth(10);
    oRightPanel = new PlaybackRightPanel(oRightWidtPanel);
    oRightPanel->setFixedWidth(222);
    // The picture panel and the video grid share the row with equal stretch. UpdatePanels shows
    // one and hides the other, so the visible one takes the whole width.
    pRow->addWidget(oPicturePanel, 1);
    pRow->addWidget(oVideoPlay, 1);
    pRow->addWidget(oDivider);
    pRow->addWidget(oRightPanel);
    pRight->addLayout(pRow, 1);
    oPlayCtrl = new PlaybackPlayctrl(oRightWidtPanel);
    oPlayCtrl->setObjectName(QStringLiteral("PanelBackgroud"));
    pRight->addWidget(oPlayCtrl);
    oSearchResult = new PlayBackTimelineForm(oRightWidtPanel);
    oSearchResult->setMaximumHeight(144);
    pRight->addWidget(oSearchResult);
}

// Called once, from the constructor, after the smart search and the panel timer exist, because
// both are used here as senders. A second call would double the connections made here, apart from
// those of the panes, which ConnectPane guards. The favourites and views panels connect themselves
// when they are built.
void PlayBackForm::ConnectParts()
{
    connect(btnQuery, &QPushButton::clicked, this, &PlayBackForm::on_btnQuery_clicked);
    connect(btnDeviceRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(btnLocalRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    connect(radioBtnRecord, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(radioBtnPicture, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(oGroupPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    connect(oGroupPanel, &PlaybackVideoChnPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(btnGroup, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelGroup);
    connect(btnView, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelView);
    connect(oGroupPanel, &DevicePanel::open_collect_dialog, this, &PlayBackForm::OnOpenCollectDialog);
    // FavouritesPanel() and not oCollect: the pointer is null until the panel is first needed, and
    // a channel can be removed from the tree before that.
    connect(oGroupPanel, &DevicePanel::del_collect_chn, this,
            [this](CHN_ID lChnId) { FavouritesPanel()->OnDeleteOneChn(lChnId); });
    connect(oDivider, &QPushButton::clicked, this, &PlayBackForm::on_oDivider_clicked);
    connect(oCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackForm::OnCalendarCurrentPageChanged);

    // The timeline.
    connect(oSearchResult, &PlayBackTimelineForm::date_changed, this, &PlayBackForm::OnCurDateChanged);
    connect(oSearchResult, &PlayBackTimelineForm::pop_calendar_daliyrec, this, &PlayBackForm::OnPopCalendarDailyRec);
    connect(oSearchResult, &PlayBackTimelineForm::playRecord, this, &PlayBackForm::OnPlayRecord);
    connect(oSearchResult, &PlayBackTimelineForm::playSyncRecord, this, &PlayBackForm::OnPlaySyncRecord);
    connect(oSearchResult, &PlayBackTimelineForm::sync_play_time, this, &PlayBackForm::OnSyncPlayTime);
    connect(oSearchResult, &PlayBackTimelineForm::get_play_time, this, &PlayBackForm::OnGetPlayTime);
    connect(oSearchResult, &PlayBackTimelineForm::show_lock, this, &PlayBackForm::OnShowLock);
    connect(oSearchResult, &PlayBackTimelineForm::sig_bar_zoom_preview, this, &PlayBackForm::OnBarZoomPreview);
    connect(oSearchResult, &PlayBackTimelineForm::sig_bar_zoom_preview_hide, this,
            &PlayBackForm::OnBarZoomPreviewHide);
    connect(oSearchResult, &PlayBackTimelineForm::play_record_zoom_preview, this,
            &PlayBackForm::OnPlayRecordZoomPreview);

    // The control bar.
    PlaybackPlayctrlForm* c = oPlayCtrl->ui;
    connect(oPlayCtrl, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
    connect(oPlayCtrl, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(oPlayCtrl, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(oPlayCtrl, &PlaybackPlayctrl::smart_area, this, &PlayBackForm::OnDrawSmartArea);
    connect(oPlayCtrl, &PlaybackPlayctrl::clear_all_area, this, &PlayBackForm::OnClearOrFullScreenDraw);
    connect(oPlayCtrl, &PlaybackPlayctrl::samrtrecord_search, this, &PlayBackForm::OnSmartRecordSearch);
    connect(oPlayCtrl, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);
    connect(c->btnStop, &QPushButton::clicked, this, &PlayBackForm::OnStop);
    connect(c->btnCloseAll, &QPushButton::clicked, this, &PlayBackForm::OnCloseAll);
    connect(c->btnStepBack, &QPushButton::clicked, this, &PlayBackForm::OnStepBack);
    connect(c->btnStepForward, &QPushButton::clicked, this, &PlayBackForm::OnStepForward);
    connect(c->btnBack30s, &QPushButton::clicked, this, &PlayBackForm::OnBack30s);
    connect(c->btnForward30s, &QPushButton::clicked, this, &PlayBackForm::OnForward30s);
    connect(c->btnFull, &QPushButton::clicked, this, &PlayBackForm::OnFullScreen);
    connect(c->btnTag, &QPushButton::clicked, this, &PlayBackForm::OnQuickTag);
    connect(c->btnTagDetail, &QPushButton::clicked, this, &PlayBackForm::OnDetailTag);
    connect(c->btnSnapAll, &QPushButton::clicked, oVideoPlay, &VideoManager::OnClickSnapAll);
    connect(m_pSmartSearch, &CSmartSearch::smartarea_draw, oPlayCtrl, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(oPlayCtrl, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(this, &PlayBackForm::download_requested, this, &PlayBackForm::OnRunDownloadDialog);

    // The grid.
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &PlayBackForm::OnFullScreen);
    connect(oVideoPlay, &VideoManager::close_all_panel, this, &PlayBackForm::OnCloseAll);
    connect(oVideoPlay, &VideoManager::sel_pane_refresh, this, &PlayBackForm::OnSelPaneRefresh);

    // The right panel.
    connect(oRightPanel, &PlaybackRightPanel::sigPlayRecordByTime, this, &PlayBackForm::slotPlayRecordByTime);
    connect(oRightPanel, &PlaybackRightPanel::sigPlayRecordByFile, this, &PlayBackForm::slotPlayRecordByFile);
    connect(oRightPanel, &PlaybackRightPanel::play_tagtime, this, &PlayBackForm::OnPlayTagTime);
    connect(oRightPanel, &PlaybackRightPanel::modify_del_tag, this, &PlayBackForm::OnModifyOrDelTag);
    connect(oRightPanel, &PlaybackRightPanel::show_lock, this, &PlayBackForm::OnShowLock);
    connect(oRightPanel, &PlaybackRightPanel::unlock_record, this, &PlayBackForm::OnUnlockRecord);

    connect(oPicturePanel, &CShowPictureWidget::mouse_move, this, &PlayBackForm::OnMouseMoveInPane);
    connect(m_pPanelTimer, &QTimer::timeout, this, &PlayBackForm::OnShowPanelTimeout);

    // Panes that do not exist yet are passed over without being marked as connected, so
    // BuildSparePanes can connect them later.
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i)
        ConnectPane(i);
}

// Builds the panel on the first call and returns the same one afterwards. Code that only wants to
// know whether there are checks to read or clear tests oCollect instead, so that it does not build
// a panel just to find it empty. The const_cast is there because connect needs a receiver that is
// not const.
CollectPanel* PlayBackForm::FavouritesPanel() const
{
    if (oCollect)
        return oCollect;
    auto* pSelf = const_cast<PlayBackForm*>(this);
    oCollect = new CollectPanel(stackedWidget);
    oCollect->setObjectName(QStringLiteral("oCollect"));
    oCollect->SetModuleType(6);
    // SetFavouritesCheckable may have been called before the panel existed; the value it kept is
    // applied here.
    oCollect->SetCheckable(m_bCollectCheckable);
    oCollect->SetDragEnabled(false, false, false);
    stackedWidget->addWidget(oCollect);
    connect(oCollect, &CollectPanel::check_changed, pSelf, &PlayBackForm::OnColCheckedChanged);
    connect(oCollect, &CollectPanel::select_chn, pSelf, &PlayBackForm::GetSelSmartChn);
    return oCollect;
}

// Builds the views panel on the first call, like FavouritesPanel, and applies the edit right if it
// is already known.
ViewPanel* PlayBackForm::ViewsPanel() const
{
    if (oView)
        return oView;
    auto* pSelf = const_cast<PlayBackForm*>(this);
    oView = new ViewPanel(stackedWidget);
    oView->setObjectName(QStringLiteral("oView"));
    // InitPage stores 0 or 1 here. While the value is negative the right has not been asked for,
    // and the panel keeps its own default.
    if (m_bViewEdit >= 0)
        oView->SetEditVisible(m_bViewEdit != 0);
    stackedWidget->addWidget(oView);
    connect(oView, &ViewPanel::play_view, pSelf, &PlayBackForm::OnViewRecordSearch);
    return oView;
}

// Remembers the state as well as applying it. If smart search is chosen before the favourites were
// ever opened, false is kept here and FavouritesPanel picks it up when it makes the panel.
void PlayBackForm::SetFavouritesCheckable(bool bCheckable)
{
    m_bCollectCheckable = bCheckable;
    if (oCollect)
        oCollect->SetCheckable(bCheckable);
}

// Brings the queued build steps forward for a caller that cannot wait for them. Pane depends on it
// when it is asked for a pane that has not been made yet.
void PlayBackForm::BuildRest() const
{
    if (m_pDeferred)
        m_pDeferred->Finish();
}

// nCount is the number of panes wanted in total. The loop starts again at 0 each time: ConnectPane
// skips the panes it has already done, and refreshing the status of an older pane again only
// repeats its display. The second loop condition keeps the index within the grid, whatever count
// is passed.
void PlayBackForm::BuildSparePanes(int nCount)
{
    oVideoPlay->MakePanes(nCount);
    for (int i = 0; i < nCount && i < VideoManager::kPlaybackPanes; ++i) {
        ConnectPane(i);
        if (VideoPlay* pPane = oVideoPlay->GetPane(i))
            pPane->RefreshPlayStatus();
    }
}

// May be called repeatedly for the same pane. The flag in m_arrConnected is set only once both the
// pane and its playback manager exist, so a call that comes too early can be repeated, while a
// call after success does nothing. Without the flag, each signal would run its slot twice after
// BuildSparePanes has gone over the first panes again.
void PlayBackForm::ConnectPane(int nPane)
{
    if (nPane < 0 || nPane >= VideoManager::kPlaybackPanes || m_arrConnected[nPane])
        return;
    VideoPlay* pPane = oVideoPlay->GetPane(nPane);
    VideoPlaybackMgr* m = pPane ? pPane->GetPlaybackMgr() : nullptr;
    if (!pPane || !m)
        return;
    m_arrConnected[nPane] = true;
    // refresh_record is overloaded in the manager and OnRefreshRecord in this page, so a bare
    // member address would be ambiguous. The casts to these types choose the overload; their
    // parameter lists must match the signal declarations exactly.
    typedef void (VideoPlaybackMgr::*DayRecords)(QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int);
    typedef void (VideoPlaybackMgr::*LocalRecords)(std::map<CHN_ID, RECORD_LIST>&);
    typedef void (VideoPlaybackMgr::*DayTags)(QDate, RECORDTAG_LIST&, int);
    typedef void (VideoPlaybackMgr::*DayLocks)(QDate, RECORDLOCK_LIST&, int);
    typedef void (VideoPlaybackMgr::*Finished)(RECORD_SRC_E, int);
    typedef void (PlayBackForm::*OnDay)(QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int);
    typedef void (PlayBackForm::*OnLocal)(std::map<CHN_ID, RECORD_LIST>&);
    // The managers of the different panes share the same slots. Where it matters which pane
    // answered, the signal carries the pane number and the slot compares it with SelPane().
    connect(m, static_cast<DayRecords>(&VideoPlaybackMgr::refresh_record), this,
            static_cast<OnDay>(&PlayBackForm::OnRefreshRecord));
    connect(m, static_cast<LocalRecords>(&VideoPlaybackMgr::refresh_record), this,
            static_cast<OnLocal>(&PlayBackForm::OnRefreshRecord));
    connect(m, &VideoPlaybackMgr::refresh_picture, this, &PlayBackForm::OnRefreshPicture);
    connect(m, &VideoPlaybackMgr::refresh_alarmrecord, this, &PlayBackForm::OnRefreshAlarmRec);
    connect(m, static_cast<DayTags>(&VideoPlaybackMgr::refresh_recordTags), this, &PlayBackForm::OnRefreshRecordTag);
    connect(m, static_cast<DayLocks>(&VideoPlaybackMgr::refresh_recordLocks), this,
            &PlayBackForm::OnRefreshRecordLock);
    connect(m, &VideoPlaybackMgr::refresh_dailyrecresult, this, &PlayBackForm::OnRefreshDailyRecResult);
    connect(m, &VideoPlaybackMgr::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
    connect(m, static_cast<Finished>(&VideoPlaybackMgr::finish_playback), this, &PlayBackForm::OnFinshRecPlay);
    connect(m, &VideoPlaybackMgr::finish_close_playback, this, &PlayBackForm::OnFinishClosePlayBack);
    connect(m, &VideoPlaybackMgr::add_taginfo, this, &PlayBackForm::OnFinishAddTag);
    connect(m, &VideoPlaybackMgr::setRecordLockBeginTime, this, &PlayBackForm::OnSetRecordLockStartTime);
    connect(m, &VideoPlaybackMgr::record_Lock, this, &PlayBackForm::OnSetRecordLock);
    connect(m, &VideoPlaybackMgr::add_lockinfo, this, &PlayBackForm::OnFinishAddLock);
    connect(m, &VideoPlaybackMgr::finish_del_lock, this, &PlayBackForm::OnFinishDelLock);
    connect(m, &VideoPlaybackMgr::setDownloadBeginTime, this, &PlayBackForm::OnSetDowStartTime);
    connect(m, &VideoPlaybackMgr::resetDownloadStatus, this, &PlayBackForm::OnSetDowEndTime);
    connect(m, &VideoPlaybackMgr::setBtnLockStatus, oPlayCtrl, &PlaybackPlayctrl::OnSetBtnLockStatus);
    connect(m, &VideoPlaybackMgr::playback_preview, this, &PlayBackForm::OnPlayBackPreview);
    connect(m, &VideoPlaybackMgr::playback_preview_hide, this, &PlayBackForm::OnBarZoomPreviewHide);
    connect(pPane, &VideoPlay::play_record, this, &PlayBackForm::OnPlayWndRecord);
    connect(pPane, &VideoPlay::mouse_move_in_pane, this, &PlayBackForm::OnMouseMoveInPane);
    connect(pPane, &VideoPlay::record_cut, this, &PlayBackForm::OnRecordCut);
}

// ---- state --------------------------------------------------------------------------------

int PlayBackForm::SelPane() const
{
    return oVideoPlay->GetSelPaneIndex();
}

// Returns null for an index outside the grid. For an index inside it that has no pane yet, the
// remaining build steps are run first. A loop over the whole grid, as in OnCloseAll or
// RefreshBoundChannels, therefore ends the gradual construction of the page at once.
VideoPlay* PlayBackForm::Pane(int nPane) const
{
    if (nPane < 0 || nPane >= VideoManager::kPlaybackPanes)
        return nullptr;
    if (!oVideoPlay->GetPane(nPane))
        BuildRest();
    return oVideoPlay->GetPane(nPane);
}

VideoPlaybackMgr* PlayBackForm::PaneMgr(int nPane) const
{
    VideoPlay* pPane = Pane(nPane);
    return pPane ? pPane->GetPlaybackMgr() : nullptr;
}

QWidget* PlayBackForm::TimeRangePanel() const
{
    return oTimeRange;
}

// The edits may still be waiting in the deferred queue, so the getter builds them before handing
// one out. SearchAlarm and SearchLocal read the range through these getters for that reason.
CustomDateTimeEdit* PlayBackForm::StartEdit() const
{
    BuildTimeRange();
    return oStartTime;
}

CustomDateTimeEdit* PlayBackForm::EndEdit() const
{
    BuildTimeRange();
    return oEndTime;
}

// Does nothing once the edits exist, so the deferred task, the getters and UpdatePanels can each
// call it without knowing which came first.
void PlayBackForm::BuildTimeRange() const
{
    if (oStartTime)
        return;
    auto* pRange = new QVBoxLayout(oTimeRange);
    pRange->setContentsMargins(0, 0, 0, 0);
    pRange->addWidget(new QLabel(tr("Start Time"), oTimeRange));
    oStartTime = new CustomDateTimeEdit(oTimeRange);
    pRange->addWidget(oStartTime);
    pRange->addWidget(new QLabel(tr("End Time"), oTimeRange));
    oEndTime = new CustomDateTimeEdit(oTimeRange);
    pRange->addWidget(oEndTime);
    for (CustomDateTimeEdit* pEdit : {oStartTime, oEndTime}) {
        pEdit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        pEdit->SetCalendarMode(2);
        pEdit->SetTimeFormat(0);
    }
    // The edits take m_oRangeDay as it is now, which may be newer than the day the page was
    // created, since OnPageClose updates it even when there are no edits.
    ResetTimeRange();
}

// Sets the range to one whole day, 00:00:00 to 23:59:59, which is 86399 seconds on a day without a
// clock change. Callers that want another day set m_oRangeDay first. Without edits there is
// nothing to do, because BuildTimeRange ends with this call.
void PlayBackForm::ResetTimeRange() const
{
    if (!oStartTime)
        return;
    oStartTime->setDateTime(QDateTime(m_oRangeDay, QTime(0, 0, 0)));
    oEndTime->setDateTime(QDateTime(m_oRangeDay, QTime(23, 59, 59)));
}

QWidget* PlayBackForm::PicturePanel() const
{
    return oPicturePanel;
}

// After true, the caller may use PaneMgr(nPane) without a null check, as OnPopCalendarDailyRec and
// ShowDayResult do. The check goes through Pane, so it can also cause missing panes to be built.
// On failure it logs the index at the level given and shows the operator nothing.
bool PlayBackForm::ValidPane(int nPane, int nLevel)
{
    if (PaneMgr(nPane))
        return true;
    PB_LOG(nLevel, InvalidPane(nPane));
    return false;
}

int PlayBackForm::PaneState(int nPane) const
{
    VideoPlay* pPane = Pane(nPane);
    return pPane ? pPane->GetStatusBean()->GetPlayStatus().nPlayType : PLAYTYPE_NONE;
}

// The bounds keep the result between 1 and the number of panes, so it can be used as a loop limit
// over pane indexes even if the layout lookup gives 0 or a larger number.
int PlayBackForm::WndCountOfLayout() const
{
    const int nCount = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(oVideoPlay->GetLayout()));
    return qBound(1, nCount, int(VideoManager::kPlaybackPanes));
}

void PlayBackForm::ShowNotice(const QString& strText, PopMsg::Kind nKind)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText, QString(), -1, QString()));
}

// ---- page hooks ---------------------------------------------------------------------------

void PlayBackForm::InitPage()
{
    oGroupPanel->ResetTree();
    // The views panel's add, edit, rename and delete follow right 9.
    m_bViewEdit = UserRights::MayCall("ViewModifyElement");
    if (oView)
        oView->SetEditVisible(m_bViewEdit);
}

// The old connections are dropped first, so calling this again does not make the slots run twice.
// The second connection ends at the channel tree and not at this page, which is why both handles
// are kept and cut explicitly.
void PlayBackForm::ConnectSessionEvents()
{
    disconnect(m_connHideCollect);
    disconnect(m_connHideColBtn);
    SessionEvents* pEvents = SessionEvents::GetInstance();
    m_connHideCollect = connect(pEvents, &SessionEvents::hide_collect, this, &PlayBackForm::OnHideShowCollectPanel);
    m_connHideColBtn =
        connect(pEvents, &SessionEvents::hide_chn_col_btn, oGroupPanel, &PlaybackVideoChnPanel::OnShowColFlag);
}

// Brings the page back to an empty normal playback on today's date. Smart drawing is ended and
// taken off pane 0 before the panes are stopped, and the record type is reset last through
// OnSetPlaybackType, which sets up panels, layout and selection for it.
void PlayBackForm::OnPageClose()
{
    if (m_pSmartSearch) {
        m_pSmartSearch->SetAllCells(true);
        if (m_pSmartSearch->IsDrawing())
            m_pSmartSearch->SetDrawing(false);
        if (VideoPlay* p0 = Pane(0))
            p0->SetSmartSearch(false, nullptr);
    }
    OnCloseAll();
    oSearchResult->ResetData();
    oGroupPanel->ResetTree();
    oCalendar->ClearRecMonthResult();
    const QDate oToday = Today();
    // Has to be set before ResetTimeRange, which reads it.
    m_oRangeDay = oToday;
    ResetTimeRange();
    oCalendar->SetDateTime(QDateTime(oToday, QTime(12, 0)));
    ClearPictures();
    oRcdType->SelectValue(kTypeNormal);
    oRcdType->setEnabled(true);
    // OnSetPlaybackType returns early when the type has not changed. With -1 here it runs in full,
    // even if the page was in normal playback already.
    m_nPlaybackType = -1;
    OnSetPlaybackType(oRcdType->currentIndex());
    m_bSync = false;
    m_nSyncSpeed = PLAY_SPEED_NORMAL;
    m_bSyncPaused = true;
}

// Stops the panes and empties the result views. Waiting sync joins are forgotten first, so that a
// search result arriving late does not start a closed pane on the common clock. In sync mode the
// timeline's clock is paused and set to 0, but m_bSync itself is kept: leaving sync mode is up to
// the caller.
void PlayBackForm::OnCloseAll()
{
    m_setSyncJoin.clear();
    if (m_bSync) {
        m_bSyncPaused = true;
        oSearchResult->SetSyncPaused(true);
        oSearchResult->SetSyncTime(0);
    }
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        if (VideoPlay* pPane = Pane(i)) {
            pPane->StopPlay();
            pPane->GetPlaybackMgr()->ResetPlayback();
        }
    }
    ClearRecordData();
}

void PlayBackForm::ClearRecordData()
{
    oRightPanel->m_pFileView->Clear();
    oRightPanel->m_pTagView->ClearTags();
    oRightPanel->m_pLockView->Clear();
    oSearchResult->ClearData();
    PB_LOG(3, QStringLiteral("PlayBackForm::ClearRecordData"));
}

void PlayBackForm::ClearPictures()
{
    oPicturePanel->Clear();
}

// ---- modes and sources -----------------------------------------------------------------------

void PlayBackForm::SetSmartMode(bool bOn)
{
    // The grid's flag and pane 0 are switched together. When the mode ends, pane 0 is given null
    // in place of the smart search object.
    oVideoPlay->m_bSmartMode = bOn;
    if (VideoPlay* p0 = Pane(0))
        p0->SetSmartSearch(bOn, bOn ? m_pSmartSearch : nullptr);
}

// The index is ignored; the type is read from the current item's data, so the order of the entries
// in the box does not matter. Choosing the same type again returns early and keeps the results on
// screen.
void PlayBackForm::OnSetPlaybackType(int /*nIndex*/)
{
    const int nType = ToPlaybackType(oRcdType->currentData(Qt::UserRole).toInt());
    if (nType == m_nPlaybackType)
        return;
    if (nType != kTypeSmart && m_pSmartSearch->IsDrawing())
        m_pSmartSearch->SetDrawing(false);
    OnCloseAll();
    m_nPlaybackType = nType;
    // Cleared only after OnCloseAll, which resets the timeline's sync clock on the condition that
    // m_bSync is still set.
    m_bSync = false;
    oSearchResult->ResetData();
    m_lstSelChn.clear();
    oCalendar->ClearRecMonthResult();
    SetSmartMode(nType == kTypeSmart);
    ApplyPlaybackType(nType);
    SetLayoutForType(nType);
    oVideoPlay->SetSelPane(0);
}

// m_nPlaybackType must already hold the new type: UpdatePanels works from the member and not from
// nType. The mode handlers set the member first for this reason.
void PlayBackForm::ApplyPlaybackType(int nType)
{
    UpdatePanels();
    oGroupPanel->SetPlaybackType(nType);
    oSearchResult->SetRecordType(nType);
    oRightPanel->SetPlaybackType(nType);
    oPlayCtrl->SetPlaybackType(nType);
    RefreshPlayCtrl();
}

// Chooses the grid layout, whether favourites can be checked, and whether the right panel is open.
// The two local types do not touch m_bRightPanelShown, so a panel the operator has folded away
// stays folded when the page turns to local files, whereas the other types open it again.
void PlayBackForm::SetLayoutForType(int nType)
{
    switch (nType) {
    case kTypeNormal:
        SetFavouritesCheckable(true);
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
        m_bRightPanelShown = true;
        break;
    case kTypeSmart:
        // A smart search works on one channel, taken from the selected tree item by GetSelSmartChn
        // and GetTreeCurChannel, so check boxes would have no effect.
        SetFavouritesCheckable(false);
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
        if (VideoPlay* p0 = Pane(0))
            CServiceManager::GetInstance()->AvSetRenderScale(p0->GetHwnd(), 0);
        m_bRightPanelShown = true;
        break;
    case kTypeEvent:
    case kTypeVca:
        SetFavouritesCheckable(true);
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
        m_bRightPanelShown = true;
        break;
    case kTypeLocalRecord:
    case kTypeLocalPicture:
        SetFavouritesCheckable(true);
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
        break;
    default:
        break;
    }
    RefreshRightPanel();
}

// Works out what is visible from the source, the full-screen state and the type, and can be called
// at any time after one of them changes. The record type box belongs to the device source and the
// two radio buttons to the local one. An unknown type is logged and leaves the centre as it was.
void PlayBackForm::UpdatePanels()
{
    frame_tagKeyWords->hide();
    oRadioBtnPanel->setVisible(m_nSource == kSourceLocal);
    oFrameRcdType->setVisible(m_nSource != kSourceLocal);
    // Outside full screen the bars are shown. In full screen they appear only while m_bPanelsShown
    // is set, and the left panel stays hidden even then.
    const bool bBars = !m_bFullScreen || m_bPanelsShown;
    oLeftPanel->setVisible(!m_bFullScreen);
    oPlayCtrl->setVisible(bBars);
    switch (m_nPlaybackType) {
    case kTypeNormal:
    case kTypeSmart:
        oSearchResult->setVisible(bBars);
        oCalendar->show();
        oTimeRange->hide();
        oVideoPlay->show();
        oPicturePanel->hide();
        // Hidden directly, because RefreshRightPanel returns at once for the smart type and would
        // leave the divider and the panel as the former type had them.
        if (m_nPlaybackType == kTypeSmart) {
            oDivider->hide();
            oRightPanel->hide();
        } else {
            RefreshRightPanel();
        }
        break;
    case kTypeEvent:
    case kTypeVca:
    case kTypeLocalRecord:
    case kTypeLocalPicture:
        oSearchResult->hide();
        RefreshRightPanel();
        oCalendar->hide();
        // The edits may not have been built yet; without this call the frame would appear empty.
        BuildTimeRange();
        oTimeRange->show();
        oVideoPlay->setVisible(m_nPlaybackType != kTypeLocalPicture);
        oPicturePanel->setVisible(m_nPlaybackType == kTypeLocalPicture);
        break;
    default:
        PB_LOG(3, InvalidType(m_nPlaybackType));
        break;
    }
}

// Puts the panel and its divider in line with m_bRightPanelShown. The divider is checked while the
// panel is folded away, so the button's state is the reverse of the flag. A click on the divider
// changes only the flag and then comes here.
void PlayBackForm::RefreshRightPanel()
{
    if (m_nPlaybackType == kTypeSmart)
        return;
    oDivider->show();
    oRightPanel->setVisible(m_bRightPanelShown);
    oDivider->setChecked(!m_bRightPanelShown);
}

void PlayBackForm::on_oDivider_clicked()
{
    m_bRightPanelShown = !m_bRightPanelShown;
    RefreshRightPanel();
}

// Clicking the source already in use does nothing. Otherwise the operator has to agree first,
// because the switch discards the results; the device type is then taken from the record type box.
void PlayBackForm::OnBtnDeviceRecordClicked()
{
    if (m_nSource == kSourceDevice)
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                             tr("Switching the source will clear current search results. Continue?"))
        != 1) {
        // The click has already checked the device button. Checking the local one again in the
        // exclusive group undoes that, and since the handlers listen to clicked, setChecked does
        // not start a second switch.
        btnLocalRecord->setChecked(true);
        return;
    }
    if (m_nPlaybackType == kTypeLocalPicture) {
        ClearPictures();
        // After a picture search the marks in the tree come from the list that was searched
        // (MarkSearched). They are taken from the panes again here.
        RefreshBoundChannels();
    } else {
        OnCloseAll();
    }
    m_nSource = kSourceDevice;
    m_nSyncSpeed = PLAY_SPEED_NORMAL;
    // The box keeps its value while it is hidden in local mode. With event search chosen before
    // the switch to local files, the page returns to event search.
    m_nPlaybackType = ToPlaybackType(oRcdType->currentData(Qt::UserRole).toInt());
    oRcdType->setEnabled(true);
    oRightPanel->SetPlaybackType(kTypeEvent);
    if (m_nPlaybackType != kTypeSmart && m_pSmartSearch->IsDrawing())
        m_pSmartSearch->SetDrawing(false);
    SetSmartMode(m_nPlaybackType == kTypeSmart);
    ApplyPlaybackType(m_nPlaybackType);
    SetLayoutForType(m_nPlaybackType);
    oVideoPlay->SetSelPane(0);
}

// The counterpart of OnBtnDeviceRecordClicked. The type comes from the radio buttons here, and the
// channel selection and month marks are dropped, since the local types search by a time range and
// not by a calendar day.
void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (m_nSource == kSourceLocal)
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindOkCancel,
                             tr("Switching the source will clear current search results. Continue?"))
        != 1) {
        btnDeviceRecord->setChecked(true);
        return;
    }
    m_nSource = kSourceLocal;
    m_nPlaybackType = radioBtnRecord->isChecked() ? kTypeLocalRecord : kTypeLocalPicture;
    OnCloseAll();
    m_nSyncSpeed = PLAY_SPEED_NORMAL;
    m_bSync = false;
    oSearchResult->ResetData();
    m_lstSelChn.clear();
    oCalendar->ClearRecMonthResult();
    if (m_pSmartSearch->IsDrawing())
        m_pSmartSearch->SetDrawing(false);
    SetSmartMode(false);
    ApplyPlaybackType(m_nPlaybackType);
    SetLayoutForType(m_nPlaybackType);
}

// Each branch checks both the radio button and the type in force, so a click on the active button
// discards nothing. Leaving recordings stops the panes; leaving pictures clears the picture panel.
// SetLayoutForType is not needed, because both local types use the same layout settings.
void PlayBackForm::OnRadioBtnClicked()
{
    if (radioBtnPicture->isChecked() && m_nPlaybackType == kTypeLocalRecord) {
        OnCloseAll();
        m_nPlaybackType = kTypeLocalPicture;
    } else if (radioBtnRecord->isChecked() && m_nPlaybackType == kTypeLocalPicture) {
        ClearPictures();
        RefreshBoundChannels();
        m_nPlaybackType = kTypeLocalRecord;
    }
    ApplyPlaybackType(m_nPlaybackType);
}

// ---- channels ---------------------------------------------------------------------------------

QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<CHN_ID> lstIds;
    // Smart search does not use check boxes; SearchSmart asks the tree for its current item.
    if (m_nPlaybackType == kTypeSmart)
        return lstIds;
    // The checks are read from the panel in front. Checks left in the other panel are not mixed
    // in.
    if (oGroupPanel->isVisibleTo(stackedWidget) && stackedWidget->currentWidget() == oGroupPanel)
        oGroupPanel->GetCheckedChnIds(lstIds, false, true);
    else if (oCollect)
        oCollect->GetCheckedChnIds(lstIds, false);
    // The list is cut after the notice and the search goes on with the channels at the front.
    // SetSelChannels handles the same limit differently: it puts the check boxes right as well.
    if (lstIds.size() > kMaxChannels) {
        ShowNotice(tr("Up to %1 video channels are allowed at a time.").arg(int(kMaxChannels)));
        lstIds = lstIds.mid(0, kMaxChannels);
    }
    return lstIds;
}

// Keeps m_lstSelChn in step with the tree for the month marks. In the other types a check has no
// effect until Search is pressed.
void PlayBackForm::OnChnCheckedChanged()
{
    if (m_nPlaybackType != kTypeNormal)
        return;
    QList<CHN_ID> lstIds;
    oGroupPanel->GetCheckedChnIds(lstIds, false, true);
    SetSelChannels(lstIds, true);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_nPlaybackType != kTypeNormal)
        return;
    QList<CHN_ID> lstIds;
    if (oCollect)
        oCollect->GetCheckedChnIds(lstIds, false);
    SetSelChannels(lstIds, false);
}

// Takes over the channels checked in the tree or in the favourites; both write the same
// m_lstSelChn, so the last panel used decides. Above the limit, the channels chosen earlier stay
// and new ones are added until the list is full. With kMaxChannels already chosen and one more
// checked, nothing is added and SetCheckedIds removes the new check. The month marks are then
// queried for the result.
void PlayBackForm::SetSelChannels(const QList<CHN_ID>& lstIds, bool bFromTree)
{
    if (lstIds.size() <= kMaxChannels) {
        // An unchanged list ends here, which saves a month query when a panel reports the same
        // checks twice.
        if (lstIds == m_lstSelChn)
            return;
        m_lstSelChn = lstIds;
    } else {
        ShowNotice(tr("Up to %1 video channels are allowed at a time.").arg(int(kMaxChannels)));
        for (CHN_ID lId : lstIds) {
            if (m_lstSelChn.size() >= kMaxChannels)
                break;
            if (!m_lstSelChn.contains(lId))
                m_lstSelChn.append(lId);
        }
        // A copy is handed over because changing the checks can bring a check_changed signal back
        // into this method, which may assign m_lstSelChn while the panel is still reading its
        // list.
        QList<CHN_ID> lstKeep = m_lstSelChn;
        if (bFromTree)
            oGroupPanel->SetCheckedIds(lstKeep, 3);
        else
            FavouritesPanel()->SetCheckedIds(lstKeep, 3);
    }
    RefreshMonthStatus();
}

void PlayBackForm::GetSelSmartChn(CHN_ID lChnId)
{
    if (m_nPlaybackType != kTypeSmart)
        return;
    m_lstSelChn = QList<CHN_ID>{lChnId};
    RefreshMonthStatus();
}

// Runs the handler directly and does not rely on the tree to report checks that were set in code.
// If the tree does report them too, SetSelChannels sees the same list and stops.
void PlayBackForm::SelectChannels(const QList<CHN_ID>& lstChn)
{
    oGroupPanel->SetCheckedIds(lstChn, 3);
    OnChnCheckedChanged();
}

void PlayBackForm::RefreshBoundChannels()
{
    // The channel tree marks what the panes hold.
    QList<CHN_ID> lstBound;
    for (int i = 0; i < VideoManager::kPlaybackPanes; ++i) {
        VideoPlaybackMgr* m = PaneMgr(i);
        if (m && m->GetChannel() > 0 && !lstBound.contains(m->GetChannel()))
            lstBound << m->GetChannel();
    }
    // Runs after each day result, so the tree is redrawn only when SetBoundChannels returns true.
    if (oGroupPanel->SetBoundChannels(lstBound))
        oGroupPanel->RefreshTree();
}

// ---- month marks -------------------------------------------------------------------------------

void PlayBackForm::RefreshMonthStatus()
{
    // Without channels there is nothing to ask for, and marks of the former selection would be
    // misleading. This comes before the type check, so the marks are cleared in any type.
    if (m_lstSelChn.isEmpty()) {
        oCalendar->ClearRecMonthResult();
        return;
    }
    if (m_nPlaybackType != kTypeNormal && m_nPlaybackType != kTypeSmart)
        return;
    int nYear = 0;
    int nMonth = 0;
    oCalendar->GetCurYearMonth(nYear, nMonth);
    // Takes the same route as turning a page of the calendar, with the month on display.
    OnCalendarCurrentPageChanged(nYear, nMonth);
}

void PlayBackForm::OnCalendarCurrentPageChanged(int nYear, int nMonth)
{
    CRecMonthInfo oInfo;
    oInfo.lstChnId.assign(m_lstSelChn.begin(), m_lstSelChn.end());
    oInfo.nYear = nYear;
    oInfo.nMonth = nMonth;
    // The number travels with the request and comes back in the result. OnRefreshDailyRecResult
    // uses it to tell the page's calendar (0) from the one that pops up in the timeline (1).
    oInfo.nRequester = 0;
    QueryMonthStatus(oInfo);
}

// The timeline's calendar shows the month for the selected pane's channel and not for the channels
// checked on the left. If the pane holds no channel, the request goes out with an empty list.
void PlayBackForm::OnPopCalendarDailyRec(QDate oDate)
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 4))
        return;
    CRecMonthInfo oInfo;
    oInfo.nRequester = 1;
    oInfo.nYear = oDate.year();
    oInfo.nMonth = oDate.month();
    const CHN_ID lChnId = PaneMgr(nPane)->GetChannel();
    if (lChnId > 0)
        oInfo.lstChnId.push_back(lChnId);
    QueryMonthStatus(oInfo);
}

// Month marks exist only for the two types that search by day. The other types show the time range
// in place of the calendar, so the request is dropped.
void PlayBackForm::QueryMonthStatus(CRecMonthInfo& oInfo)
{
    if (m_nPlaybackType != kTypeNormal && m_nPlaybackType != kTypeSmart)
        return;
    const uint nSrc = m_nPlaybackType == kTypeNormal ? 7 : 3;
    // Pane 0's manager is used whichever pane is selected: the request names its channels itself,
    // and the answer finds its calendar through nRequester.
    if (VideoPlaybackMgr* m = PaneMgr(0))
        m->SearchRecDailyStatus(nSrc, oInfo);
}

void PlayBackForm::OnRefreshDailyRecResult(CRecMonthResult& oResult)
{
    if (oResult.nRequester == 0)
        oCalendar->SetRecMonthResult(oResult);
    else if (oResult.nRequester == 1)
        oSearchResult->GetCalendar()->SetRecMonthResult(oResult);
}

// ---- the query ---------------------------------------------------------------------------------

void PlayBackForm::on_btnQuery_clicked()
{
    // With the views panel in front, Search plays the selected view and ends there; checks made in
    // the tree or the favourites are not used. Nothing happens if no view is selected or it cannot
    // be loaded.
    if (oView && stackedWidget->currentWidget() == oView) {
        const qint64 lViewId = oView->GetSelViewId();
        CViewBean oViewBean;
        if (lViewId != -1 && CServiceManager::GetInstance()->ViewGetElement(lViewId, oViewBean) == 0)
            OnViewRecordSearch(oViewBean);
        return;
    }
    QList<CHN_ID> lstIds = GetSelIdList();
    // Nothing checked: the channels the panes hold are searched again, on
    // the calendar's day now.
    if (lstIds.isEmpty() && m_nPlaybackType == kTypeNormal && SearchShownPanesAgain())
        return;
    // Smart search passes with an empty list, since SearchSmart finds its channel itself and shows
    // its own notice if there is none.
    if (lstIds.isEmpty() && m_nPlaybackType != kTypeSmart) {
        ShowNotice(tr("Please select video channels."));
        return;
    }
    Dispatch(lstIds);
}

void PlayBackForm::Dispatch(QList<CHN_ID>& lstIds)
{
    switch (m_nPlaybackType) {
    case kTypeNormal:
        SearchNormal(lstIds);
        break;
    case kTypeSmart:
        SearchSmart();
        break;
    case kTypeEvent:
    case kTypeVca:
        SearchAlarm(lstIds);
        break;
    case kTypeLocalRecord:
        SearchLocal(lstIds, false);
        break;
    case kTypeLocalPicture:
        SearchLocal(lstIds, true);
        break;
    default:
        PB_LOG(3, InvalidType(m_nPlaybackType));
        break;
    }
}

// Puts the channels into consecutive panes, starting at the selected one, and searches each for
// the calendar's day. Channels that would go beyond the last pane are left out.
void PlayBackForm::SearchNormal(QList<CHN_ID>& lstIds)
{
    const int nSel = SelPane();
    if (!ValidPane(nSel, 3))
        return;
    const QDate oDate = oCalendar->GetSelectedDate();
    oSearchResult->SetDate(oDate);
    // Set before the first search starts: OnRefreshRecord and the tag and lock slots drop a result
    // whose day differs from m_oPageDate.
    m_oPageDate = oDate;
    const int nRecordType = ToRecordType(kTypeNormal);
    // The device's recordings; a click on another storage's row of the
    // timeline searches that storage.
    const uint nSources = RECORD_SRC_DEVICE;
    // nLast is the last pane filled. With pane 2 selected and three channels, panes 2, 3 and 4 are
    // used and nLast ends at 4, so a layout with fewer than five windows is enlarged to hold five.
    // With pane 0 selected and no channels, as for a view without any, it stays at -1 and the
    // layout is left alone.
    int nLast = nSel - 1;
    for (CHN_ID lChnId : lstIds) {
        const int nPane = nLast + 1;
        if (nPane >= VideoManager::kPlaybackPanes)
            break;
        nLast = nPane;
        SearchInPane(nPane, lChnId, nSources, nRecordType, oDate);
    }
    oCalendar->ClearRecMonthResult();
    if (nLast >= 0 && VideoManager::WndCountOf(oVideoPlay->GetLayout()) < nLast + 1)
        oVideoPlay->SetPaneLayoutByNum(nLast + 1);
    // With the checks gone, the next press of Search finds an empty list and takes the route
    // through SearchShownPanesAgain: the same channels on the day then chosen.
    oGroupPanel->UncheckAll();
    if (oCollect)
        oCollect->UncheckAll();
}

// The pane must exist; both callers check the index or the manager beforehand. Without sync the
// pane searches and starts playing by itself. In sync mode it only searches, and OnRefreshRecord
// joins it to the common clock when the records are there.
void PlayBackForm::SearchInPane(int nPane, CHN_ID lChnId, uint nSources, int nRecordType, const QDate& oDate)
{
    VideoPlay* pPane = Pane(nPane);
    VideoPlaybackMgr* m = pPane->GetPlaybackMgr();
    // The pane's session of the earlier search goes: the new one replaces it.
    pPane->StopPlay();
    m->ResetPlayback();
    m->SetSync(m_bSync);
    // A mark left by an earlier search in this pane is taken away first, in case sync has been
    // switched off since.
    m_setSyncJoin.remove(nPane);
    if (m_bSync) {
        // Marked before the search starts, so that the mark is found even if the result comes back
        // during the call.
        m_setSyncJoin.insert(nPane);
        m->SearchRecord(lChnId, nSources, nRecordType, oDate);
    } else
        m->SearchAndPlayback(lChnId, nSources, nRecordType, oDate);
}

// Repeats the search for channels already on screen, each in its own pane. In a layout of four
// windows with channels in panes 0 and 2, those two are searched and the others are left alone.
// Panes beyond the current layout are not considered. Returns false if no pane holds a channel,
// and the caller then asks the operator to select some.
bool PlayBackForm::SearchShownPanesAgain()
{
    const QDate oDate = oCalendar->GetSelectedDate();
    // The channels are collected before the first search, because SearchInPane resets the manager
    // they are read from.
    QList<QPair<int, CHN_ID>> lstPanes;
    const int nCount = qMin(WndCountOfLayout(), int(VideoManager::kPlaybackPanes));
    for (int i = 0; i < nCount; ++i) {
        if (VideoPlaybackMgr* m = PaneMgr(i)) {
            if (m->GetChannel() > 0)
                lstPanes << qMakePair(i, m->GetChannel());
        }
    }
    if (lstPanes.isEmpty())
        return false;
    oSearchResult->SetDate(oDate);
    m_oPageDate = oDate;
    for (const auto& oPane : qAsConst(lstPanes))
        SearchInPane(oPane.first, oPane.second, RECORD_SRC_DEVICE, ToRecordType(kTypeNormal), oDate);
    oCalendar->ClearRecMonthResult();
    return true;
}

// Gives the highlighted channel, not the checked ones. If the tree is not in front the favourites
// are asked; without a favourites panel the result is -1, which SearchSmart treats as no
// selection.
CHN_ID PlayBackForm::GetTreeCurChannel()
{
    if (stackedWidget->currentWidget() == oGroupPanel)
        return oGroupPanel->GetCurrentId(3);
    return oCollect ? oCollect->GetCurrentId(3) : CHN_ID(-1);
}

// Smart search uses pane 0 alone. The day is set on the timeline and in m_oPageDate before the
// search, so that its results pass the date test in the refresh slots.
void PlayBackForm::SearchSmart()
{
    const CHN_ID lChnId = GetTreeCurChannel();
    if (lChnId < 0) {
        ShowNotice(tr("Please select video channels."));
        return;
    }
    const QDate oDate = oCalendar->GetSelectedDate();
    oSearchResult->SetDate(oDate);
    m_oPageDate = oDate;
    VideoPlay* p0 = Pane(0);
    if (!p0)
        return;
    p0->StopPlay();
    p0->GetPlaybackMgr()->ResetPlayback();
    SmartSearch(false, 3);
}

// Searches the time range for the event types. One call on pane 0's manager covers the whole list
// of channels, and the results arrive together in OnRefreshAlarmRec, which fills the file list.
void PlayBackForm::SearchAlarm(QList<CHN_ID>& lstIds)
{
    const N_TIME_T lStart = StartEdit()->dateTime().toSecsSinceEpoch();
    const N_TIME_T lEnd = EndEdit()->dateTime().toSecsSinceEpoch();
    const QString strError = CheckSearchTime(lStart, lEnd, kMaxAlarmSpan);
    if (!strError.isEmpty()) {
        ShowNotice(strError);
        return;
    }
    // Comes after the range check, so a range that is refused leaves the present results on
    // screen.
    OnCloseAll();
    const int nRecordType = ToRecordType(oRcdType->currentData(Qt::UserRole).toInt());
    if (VideoPlaybackMgr* m = PaneMgr(0))
        m->SearchAlarmRecord(lstIds, RECORD_SRC_DEVICE, nRecordType, lStart, lEnd);
    MarkSearched(lstIds);
}

// The local counterpart of SearchAlarm, with the same order: check the range, close, search
// through pane 0, mark the channels. Pictures come back through OnRefreshPicture, recordings
// through the OnRefreshRecord overload that takes a map.
void PlayBackForm::SearchLocal(QList<CHN_ID>& lstIds, bool bPicture)
{
    const N_TIME_T lStart = StartEdit()->dateTime().toSecsSinceEpoch();
    const N_TIME_T lEnd = EndEdit()->dateTime().toSecsSinceEpoch();
    const QString strError = CheckSearchTime(lStart, lEnd, 0);
    if (!strError.isEmpty()) {
        ShowNotice(strError);
        return;
    }
    OnCloseAll();
    if (VideoPlaybackMgr* m = PaneMgr(0)) {
        if (bPicture)
            m->SearchPicture(lstIds, lStart, lEnd);
        else
            m->SearchLocalRecord(lstIds, lStart, lEnd);
    }
    MarkSearched(lstIds);
}

// One manager has searched for the whole list, so the panes do not show which channels were
// included. The marks are therefore set from the list and not through RefreshBoundChannels. The
// checks are cleared for the next choice.
void PlayBackForm::MarkSearched(const QList<CHN_ID>& lstIds)
{
    oGroupPanel->SetBoundChannels(lstIds);
    oGroupPanel->RefreshTree();
    oGroupPanel->UncheckAll();
    if (oCollect)
        oCollect->UncheckAll();
}

void PlayBackForm::OnViewRecordSearch(CViewBean& oView)
{
    if (m_nPlaybackType == kTypeNormal)
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(oView.nLayout));
    OnCloseAll();
    // SearchNormal fills the panes from the selected one on, so a view has to start at pane 0.
    if (SelPane() != 0)
        oVideoPlay->SetSelPane(0);
    const int nWnd = qMin(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(oView.nLayout)),
                          int(kMaxChannels));
    QList<CHN_ID> lstIds;
    // Only windows inside the view's layout count, and the break relies on the entries coming in
    // ascending window order. Windows without a channel are not kept as gaps: a view with channels
    // in windows 0 and 3 gives a list of two, which SearchNormal puts into panes 0 and 1.
    for (auto it = oView.mapRes.begin(); it != oView.mapRes.end() && lstIds.size() < nWnd; ++it) {
        if (it->first >= nWnd)
            break;
        if (it->second.nResType == VIEWRES_CHANNEL && it->second.oChnRes.lChnId > 0)
            lstIds.append(it->second.oChnRes.lChnId);
    }
    if (m_nPlaybackType == kTypeSmart) {
        PB_LOG(3, InvalidType(m_nPlaybackType));
        return;
    }
    Dispatch(lstIds);
}

void PlayBackForm::OnBtnSelGroup()
{
    // Applies only when coming from the views panel, since m_bViewMode is cleared right after. A
    // view may have set more than 16 windows; a layout of 16 or fewer is kept.
    if (m_nPlaybackType == kTypeNormal && m_bViewMode && VideoManager::WndCountOf(oVideoPlay->GetLayout()) > 16)
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
    m_bViewMode = false;
}

void PlayBackForm::OnBtnSelView()
{
    m_bViewMode = true;
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    ChannelCollectDialog oDialog(lChnId, 2, this);
    oDialog.exec();
}

void PlayBackForm::OnHideShowCollectPanel(bool bShow)
{
    btnCollect->setVisible(bShow);
}

// ---- results -----------------------------------------------------------------------------------

void PlayBackForm::OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nPane)
{
    // Done before the filter below, because a result for a pane in the background can also change
    // which channels the panes hold.
    RefreshBoundChannels();
    // remove returns true only if the pane was waiting, so it joins the clock once for each
    // search, and does so even when it is not the selected pane.
    if (m_setSyncJoin.remove(nPane))
        JoinSyncClock(nPane);
    // The timeline and the lists show one pane and one day, so other results are not displayed
    // here. ShowDayResult reads them from the pane's manager when they are wanted. For the event
    // type the day is not compared, since its recordings come from a time range.
    if (nPane != SelPane() || (m_nPlaybackType != kTypeEvent && oDate != m_oPageDate))
        return;
    VideoPlaybackMgr* m = PaneMgr(nPane);
    if (!m)
        return;
    oSearchResult->SetRecordResult(m->GetChannel(), oDate, pRecords, m->GetRecordType(),
                                   static_cast<int>(m->GetClipBegin()));
    oRightPanel->m_pFileView->SetDayRecords(m->GetChannel(), oDate, pRecords);
    PreviewsFollow(Pane(nPane));
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> >* pRecords)
{
    if (pRecords)
        oRightPanel->m_pFileView->SetRecords(*pRecords);
    RefreshPlayCtrl();
}

// The local results have no source level, so each list is filed under RECORD_SRC_LOCAL. The file
// view then receives the same structure as from an event search.
void PlayBackForm::OnRefreshRecord(std::map<CHN_ID, RECORD_LIST>& mapRecords)
{
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapAll;
    for (const auto& e : mapRecords)
        mapAll[e.first].insert(RECORD_SRC_LOCAL, e.second);
    oRightPanel->m_pFileView->SetRecords(mapAll);
    RefreshPlayCtrl();
}

void PlayBackForm::OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& mapPictures)
{
    oPicturePanel->SetPictures(mapPictures);
}

void PlayBackForm::OnRefreshRecordTag(QDate oDate, RECORDTAG_LIST& lstTags, int nPane)
{
    // The same filter as for the recordings, so tags never appear beside another pane's records.
    if (nPane != SelPane() || (m_nPlaybackType != kTypeEvent && oDate != m_oPageDate))
        return;
    VideoPlaybackMgr* m = PaneMgr(nPane);
    if (!m)
        return;
    const CHN_ID lChnId = m->GetChannel();
    oRightPanel->m_pTagView->SetDayTags(lChnId, oDate, lstTags, static_cast<int>(m->GetPlaySrc()));
    oSearchResult->SetTagList(lChnId, oDate, lstTags);
}

// Follows the same pane and day rule as the recordings. The timeline is given the day as well,
// while the lock view takes the list for the channel alone.
void PlayBackForm::OnRefreshRecordLock(QDate oDate, RECORDLOCK_LIST& lstLocks, int nPane)
{
    if (nPane != SelPane() || (m_nPlaybackType != kTypeEvent && oDate != m_oPageDate))
        return;
    if (!ValidPane(nPane, 3))
        return;
    const CHN_ID lChnId = PaneMgr(nPane)->GetChannel();
    oRightPanel->m_pLockView->SetChannelLocks(lChnId, lstLocks);
    oSearchResult->SetLockList(lChnId, oDate, lstLocks);
}

// Fills the timeline and the three lists from what the selected pane's manager returns for this
// day. It gives the views the same data as the refresh slots do, but as one step, so records, tags
// and locks change together. Days without results pass empty lists, which replace the content of
// the former day.
void PlayBackForm::ShowDayResult(const QDate& oDate)
{
    const int nPane = SelPane();
    if (!ValidPane(nPane, 3))
        return;
    VideoPlaybackMgr* m = PaneMgr(nPane);
    QMap<RECORD_SRC_E, RECORD_LIST> mapRecords;
    RECORDTAG_LIST lstTags;
    RECORDLOCK_LIST lstLocks;
    m->GetDateRecord(oDate, &mapRecords);
    m->GetDateTags(oDate, &lstTags);
    m->GetDateLocks(oDate, &lstLocks);
    const CHN_ID lChnId = m->GetChannel();
    oRightPanel->m_pFileView->SetDayRecords(lChnId, oDate, &mapRecords);
    oRightPanel->m_pTagView->SetDayTags(lChnId, oDate, lstTags, static_cast<int>(m->GetPlaySrc()));
    oRightPanel->m_pLockView->SetChannelLocks(lChnId, lstLocks);
    oSearchResult->SetRecordResult(lChnId, oDate, &mapRecords, m->GetRecordType(),
                                   static_cast<int>(m->GetClipBegin()));
    oSearchResult->SetTagList(lChnId, oDate, lstTags);
    oSearchResult->SetLockList(lChnId, oDate, lstLocks);
    // The start of a lock being set belongs to the pane's manager, so it is read again for the
    // pane now shown, while the end is reset.
    oSearchResult->m_nLockBegin = static_cast<int>(m->GetLockBegin());
    oSearchResult->m_nLockEnd = 0;
    oSearchResult->SetPlaySrc(static_cast<RECORD_SRC_E>(m->GetPlaySrc()));
}

void PlayBackForm::OnCurDateChanged(QDate oDate)
{
    // Changed even if no pane is selected. From here on, results that are still on their way for
    // the former day are dropped by the refresh slots.
    m_oPageDate = oDate;
    if (SelPane() >= 0) {
        ShowDayResult(oDate);
        RefreshPlayCtrl();
    }
}
