/*
 * Runs the main window: it lays out title bar, page area and status bar, builds pages on demand
 * and carries a login session from ShowFrame(true) to ShowFrame(false). CreatePages marks which
 * page slots may be opened, RestorePages opens the tabs, and BuildPage fills a slot when a tab bar
 * or GetPage needs the page. The slot table m_arrPages is shared with the bars of the auxiliary
 * windows. While m_nLayoutBusy is above zero, tab changes made by code do not lead to a layout
 * save. Service events and alarms come in through observers and go on as queued signals.
 */
#include "frame.h"
#include "framework/window_front.h"
#include "layout_writer.h"
#include "project_unpacker.h"

#include "central/centralcontrol_form.h"

#include "auxiliarymonitorform.h"
#include "app/login/checkinput_thread.h"
#include "customform.h"
#include "customtabwidget.h"
#include "app/startup/decomprefile_thread.h"
#include "framecentral.h"
#include "framestatue.h"
#include "playback/task/task_window.h"
#include "frametitle.h"
#include "app/login/login_dlg.h"
#include "app/home/map_hooks_install.h"
#include "app/home/module_access.h"
#include "app/home/page_factory.h"
#include "title_devswitch.h"

#include "alarm/alarm_viewwidget.h"
#include "alarm/alarmrecord_form.h"
#include "framework/celebrate.h"
#include "framework/session_events.h"
#include "framework/csubject.h"
#include "framework/mymessagbox.h"
#include "framework/project_dir.h"
#include "framework/pageform.h"
#include "framework/polish_watch.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "widgets/pictures/picture_decode.h"
#include "framework/window_edge_resizer.h"
#include "live/live_form.h"
#include "playback/multi_downloadchnpanel.h"
#include "playback/multi_downloadwindow.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/pinyin_manager.h"
#include "widgets/dialogs/reimportform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QScreen>
#include <QSettings>
#include <QStackedLayout>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <list>

// A macro rather than a function, so that __LINE__ and the thread id are those of the place that
// logs.
#define FRAME_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "frame", __LINE__, text)

namespace {

// Replacements for the message box, the clock and the download state, set through the static
// setters at the end. While one is empty, the real source answers.
std::function<int(const QString&)> g_fnQuestion;
std::function<QDate()> g_fnToday;
std::function<bool()> g_fnDownloading;
bool g_bBuildAllAtStart = false;
bool g_bDropPagesAtOnce = false;
// Replaces the project folder while not empty. File names are appended to it directly, so it has
// to end with a separator.
QString g_strProjectDir;

// Stored outside any group this key holds one page number. The key of the same name inside a
// user's group holds a list with one entry per window.
const char kCurrentPage[] = "CurrentPage";
const char kProjectTime[] = "Project_Modify_Time";

// Callers take exactly 1 as yes; whatever else comes back counts as a refusal.
int askYesNo(const QString& strText)
{
    if (g_fnQuestion)
        return g_fnQuestion(strText);
    return MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText);
}

// Tests answer through SetDownloadQuery; otherwise the task window tells.
bool downloadsRunning(const FrameStatue* pStatus)
{
    if (g_fnDownloading)
        return g_fnDownloading();
    return pStatus && pStatus->GetTaskWindow() && pStatus->GetTaskWindow()->IsDownloading();
}

QString configFile()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// The capability of each page that CreatePages builds, in creation steps
// (progress number, then pairs of capability and page).
struct CreateStep
{
    // Handed to the login dialog before the pages of the step are handled. The steps run 1 to 11
    // and then 16; ShowFrame goes on with 27 and ShowNow with 28.
    int nProgress;
    std::vector<std::pair<tagUiCapability, TAB_PAGE_E>> lstPairs;
};

// Built once, on first use. The order of the rows is the order in which pages are handled, and a
// page without a row is not made available by CreatePages. The four live pages share one
// capability, so a login gets them together or not at all.
const std::vector<CreateStep>& createSteps()
{
    static const std::vector<CreateStep> steps = {
        {1, {{UI_CAP_CONTROL_PANEL, TAB_PAGE_HOME}}},
        {2,
         {{UI_CAP_LIVE, TAB_PAGE_LIVE1},
          {UI_CAP_LIVE, TAB_PAGE_LIVE2},
          {UI_CAP_LIVE, TAB_PAGE_LIVE3},
          {UI_CAP_LIVE, TAB_PAGE_LIVE4}}},
        {3, {{UI_CAP_PLAYBACK, TAB_PAGE_PLAYBACK}}},
        {4, {{UI_CAP_ALARM_CONFIG, TAB_PAGE_ALARM_CONFIG}}},
        {5, {{UI_CAP_ALARM_RECORD, TAB_PAGE_ALARM_RECORD}}},
        {6, {{UI_CAP_EMAP, TAB_PAGE_EMAP}}},
        {7, {{UI_CAP_VIEW, TAB_PAGE_VIEW_CONFIG}}},
        {8, {{UI_CAP_WALL, TAB_PAGE_WALL_OPERATE}, {UI_CAP_SCREEN_CONTROL, TAB_PAGE_WALL_CONFIG}}},
        {9, {{UI_CAP_SEQUENCE, TAB_PAGE_PATROL}}},
        {10, {{UI_CAP_AUDIO, TAB_PAGE_AUDIO}}},
        // Behaviour search (page 19) and the alarm control panel (page 15) are
        // created by their capabilities too, so that their buttons lead
        // somewhere once the pages exist.
        {11,
         {{UI_CAP_PEOPLE_COUNTING, TAB_PAGE_PASSENGER},
          {UI_CAP_ALARM_HOST, TAB_PAGE_ALARM_HOST},
          {UI_CAP_DEVICE, TAB_PAGE_DEV_MANAGE},
          {UI_CAP_USER, TAB_PAGE_USER_MANAGE},
          {UI_CAP_RECORD_SCHEDULE, TAB_PAGE_REC_PLAN},
          {UI_CAP_OPLOG, TAB_PAGE_LOG},
          {UI_CAP_RESOURCE_ID, TAB_PAGE_RES_ORDER},
          {UI_CAP_OPERATOR_CONTROL, TAB_PAGE_KVM_WALL},
          {UI_CAP_BEHAVIOUR, TAB_PAGE_BEHAVIOR},
          {UI_CAP_FACE, TAB_PAGE_FACE},
          {UI_CAP_LPR, TAB_PAGE_VEHICLE},
          {UI_CAP_ACCESS, TAB_PAGE_ACCESS_CTRL},
          {UI_CAP_MIXED, TAB_PAGE_MIX_DETECTION}}},
        {16, {{UI_CAP_ENV_CONTROL, TAB_PAGE_CENTRAL_CONTROL}}},
    };
    return steps;
}

FrameStatueAlarm toStatusAlarm(const CAlarmBean& alarm)
{
    FrameStatueAlarm a;
    a.nType = alarm.nAlarmType;
    a.lSubType = alarm.nSubType;
    a.nLevel = alarm.nLevel;
    a.strTime = QString::fromStdString(alarm.strAlarmTime);
    a.strSource = QString::fromStdString(alarm.strSource);
    a.nCount = alarm.nAlarmCount;
    return a;
}

// Reads stored page lists leniently: empty parts and parts that are not numbers are dropped, and
// the rest is kept. "0_3__x_5" split at '_' gives 0, 3 and 5. The range is not checked here, so
// callers have to do that.
QList<int> splitNumbers(const QString& strText, QChar sep)
{
    QList<int> lst;
    for (const QString& strPart : strText.split(sep, Qt::SkipEmptyParts)) {
        bool bOk = false;
        const int n = strPart.toInt(&bOk);
        if (bOk)
            lst.append(n);
    }
    return lst;
}

// The reverse of splitNumbers: 0, 3 and 5 become "0_3_5". An empty list gives an empty text, which
// still takes its place in the list of windows that SaveScreenLayout joins.
QString joinNumbers(const QList<int>& lst, QChar sep)
{
    QStringList parts;
    for (int n : lst)
        parts << QString::number(n);
    return parts.join(sep);
}

} // namespace

// Puts the window together and connects its parts, but builds no page. The pages and tabs of a
// session come later, through CreatePages and ShowFrame(true).
Frame::Frame(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
{
    // Needed for the queued signals report_event and sigAlarm_report: Qt copies queued arguments
    // through its meta-type system.
    qRegisterMetaType<CEventBean>("CEventBean");
    qRegisterMetaType<CAlarmBean>("CAlarmBean");
    RegisterTabPageMetaType();
    MapHooksInstall::Install();

    // The form: title bar, page area and status bar.
    resize(1078, 768);
    setMinimumSize(1078, 728);
    setObjectName(QStringLiteral("CustomTabPane"));
    setWindowIcon(FileIcon(QStringLiteral("pic/custom/Tarnu.ico")));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_pMainLayout->setSpacing(0);
    QMargins margins = m_pMainLayout->contentsMargins();
    margins.setBottom(1);
    m_pMainLayout->setContentsMargins(margins);
    pOuter->addLayout(m_pMainLayout);
    m_pTitle = new FrameTitle(this);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pTitle->setFixedHeight(69);
    m_pCentral = new FrameCentral(this);
    m_pCentral->setObjectName(QStringLiteral("body"));
    m_pStatus = new FrameStatue(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pStatus->setFixedHeight(40);
    m_pMainLayout->addWidget(m_pTitle);
    m_pMainLayout->addWidget(m_pCentral, 1);
    m_pMainLayout->addWidget(m_pStatus);

    m_pLoginDlg = LoginDlg::GetInstance();
    m_pLoginDlg->SetProgress(1);

    // Tiles, menus and restored tabs offer only what the user may open.
    CustomForm::SetAccessCheck(&ModuleAccess::CheckModuleAccess);
    // Closed pages wait beside the stack, not moved in and out of it.
    CCustomTabWidget::SetMainWindow(PageParent());
    CCustomTabWidget::SetPageBuilder([this](int nPage) { return IsPageAvailable(nPage); },
                                     [this](int nPage) -> QWidget* { return BuildPage(nPage); });
    CCustomTabWidget* pTab = GetTabWidget();
    pTab->SetStackedLayout(m_pCentral->GetStackedLayout());
    pTab->Init(m_arrPages, true);
    pTab->InitActionGroup();

    m_pCelebrate = new Celebrate;
    m_pCelebrate->AttachTo(this);
    m_pCelebrate->hide();

    connect(m_pStatus, &FrameStatue::sigShow_alarm_record, this, &Frame::slotResetAlarmRecordTab);
    // The download window's favourites follow the login's favourites root.
    connect(SessionEvents::GetInstance(), &SessionEvents::hide_collect, m_pStatus, &FrameStatue::OnHideCollect);
    connect(SessionEvents::GetInstance(), &SessionEvents::hide_chn_col_btn, m_pStatus,
            &FrameStatue::OnHideChnCollectButton);

    // Done while the window has not been shown yet, because changing the flags of a visible window
    // hides it.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // Frameless: the window resizes itself by its edges and corners.
    new WindowEdgeResizer(this, [this] { return !m_bMax; });
    // After the window's flags: the pop-up view's panes make native windows,
    // which would make this one's too, framed.
    InitAlarmParts();
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_CUSTOMIZED, info);
    setWindowTitle(QString::fromStdString(info.strSoftwareName) + QString(12, QLatin1Char(' ')));

    // sig_Unpacked stores the time of the archive, sig_Settled reloads the project page after
    // success and failure alike, and sig_ShowWindow completes a ShowFrame(true) that returned
    // early to unpack first.
    m_pUnpacker = std::make_unique<ProjectUnpacker>([this] { return isHidden(); });
    connect(m_pUnpacker.get(), &ProjectUnpacker::sig_Unpacked, this, &Frame::OnProjectUnpacked);
    connect(m_pUnpacker.get(), &ProjectUnpacker::sig_Failed, this, &Frame::OnProjectUnpackFailed);
    connect(m_pUnpacker.get(), &ProjectUnpacker::sig_QueuedRunStarts, this, &Frame::ShowCentralUnpacking);
    // After a failed run too: the old project stayed in place.
    connect(m_pUnpacker.get(), &ProjectUnpacker::sig_Settled, this, &Frame::ReloadCentralProject);
    connect(m_pUnpacker.get(), &ProjectUnpacker::sig_ShowWindow, this, &Frame::ShowNow);

    // Asked for from the title bar; hidden until then.
    m_pReimportForm = new ReimportForm(this);
    m_pReimportForm->hide();
    connect(m_pReimportForm, &ReimportForm::sigManualImport, this, &Frame::slotOnManualImport);
    connect(m_pReimportForm, &ReimportForm::sigNetworkImport, this, &Frame::slotOnNetworkImport);
    connect(m_pTitle, &FrameTitle::sigReimport, this, &Frame::slotReImportProject);

    connect(m_pTitle, &FrameTitle::showMax, this, &Frame::showMax);
    connect(m_pTitle, &FrameTitle::showMin, this, &Frame::showMin);
    connect(m_pTitle, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(m_pTitle, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(m_pTitle, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(m_pTitle, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(m_pTitle, &FrameTitle::retun_login, this, &Frame::onReturnLoginForm);
    // The title bar's device switcher of direct device sessions.
    m_pTitle->SetDeviceSwitcher(new FullModeSwitchDevList(nullptr));
    connect(m_pTitle, &FrameTitle::sigFullModeLogin, this, &Frame::slotOnSwitchDev);
    connect(m_pTitle, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(m_pCentral, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(pTab, &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    m_pLayoutWriter = std::make_unique<LayoutWriter>();
    m_pLayoutTimer = new QTimer(this);
    m_pLayoutTimer->setObjectName(QStringLiteral("layoutSaveTimer"));
    // Each change starts the timer afresh, so a burst of moves and tab changes ends in one save,
    // kLayoutSaveDelayMs after the last of them.
    m_pLayoutTimer->setSingleShot(true);
    m_pLayoutTimer->setInterval(kLayoutSaveDelayMs);
    connect(m_pLayoutTimer, &QTimer::timeout, this, &Frame::SaveLayoutIfShown);
    connect(pTab, &CCustomTabWidget::sigLayoutChanged, this, &Frame::ScheduleLayoutSave);
    // Queued, so the message is shown from the window's own event loop, whichever thread the
    // service calls Update on.
    connect(this, &Frame::report_event, this, &Frame::OnReportEvent, Qt::QueuedConnection);
    if (QButtonGroup* pMenuGroup = m_pTitle->GetMenuButtonGroup())
        connect(pMenuGroup, &QButtonGroup::idClicked, this, &Frame::showTab_slot);

    PinyinManager::GetInstance();

    // The window observes two kinds of beans, and the cast picks the base for events. A result of
    // 0 means attached; the destructor detaches only then, with the same pointer and group.
    if (CServiceManager::GetInstance()->AttachServiceEvent(static_cast<IObserver<CEventBean>*>(this),
                                                           EVENT_GROUP_MAIN_WINDOW)
        == 0)
        m_bEventAttached = true;
    connect(this, &Frame::sigAlarm_report, this, &Frame::slotOnAlarmReport, Qt::QueuedConnection);
    GetAlarmSubject()->Attach(this);

    // The idle lock: the watcher checks the lock settings every 3 s.
    CCheckInputThread* pWatcher = CCheckInputThread::GetInstance();
    pWatcher->SetLockedQuery([this] {
        return m_pLoginDlg && m_pLoginDlg->isVisible() && m_pLoginDlg->GetDlgMode() == LoginDlg::ModeLock;
    });
    connect(pWatcher, &CCheckInputThread::sigLock, this, &Frame::OnIdleLock);
    if (!pWatcher->isRunning())
        pWatcher->start();
    pWatcher->StartCheck();
}

// Stops the sources that call into the window first (idle watcher, service events, alarms), then
// takes down windows, pages and threads while the members they work with still exist.
Frame::~Frame()
{
    CCheckInputThread::ReleaseInstance();
    if (m_bEventAttached)
        CServiceManager::GetInstance()->DetachServiceEvent(static_cast<IObserver<CEventBean>*>(this),
                                                           EVENT_GROUP_MAIN_WINDOW);
    GetAlarmSubject()->Detach(this);
    // The pop-up goes with the window's children: where it stands is kept
    // now, while this window is whole.
    if (m_pAlarmView) {
        if (m_pAlarmView->isVisible())
            KeepAlarmViewPlace();
        m_pAlarmView->disconnect(this);
    }
    // The auxiliary windows were given m_arrPages, so they go before the table is emptied below.
    for (AuxiliaryMonitorForm* pAux : m_lstAux)
        delete pAux;
    m_lstAux.clear();
    for (QWidget*& pPage : m_arrPages) {
        delete pPage;
        pPage = nullptr;
    }
    // Pages of the last session not deleted yet go while the window is whole.
    m_vecAfterDrop.clear();
    // An entry whose page is already gone yields null, and deleting null does nothing.
    while (!m_lstDropped.isEmpty())
        delete m_lstDropped.takeFirst().data();
    {
        QMutexLocker lock(&m_oThreadMutex);
        for (QThread* pThread : qAsConst(m_lstTransfer)) {
            // Disconnected first, so that no further finished signal is sent here for a thread
            // about to be deleted. wait() has no time limit: a thread that heeds neither the
            // interruption request nor quit() keeps the destructor waiting.
            pThread->disconnect(this);
            pThread->requestInterruption();
            pThread->quit();
            pThread->wait();
            delete pThread;
        }
        m_lstTransfer.clear();
    }
    // An unpacking in progress ends on its own; its outcome is dropped.
    m_pUnpacker.reset();
    delete m_pCelebrate;
}

CCustomTabWidget* Frame::GetTabWidget() const
{
    return m_pTitle->GetTabWidget();
}

PageForm* Frame::GetPage(int nPage)
{
    if (nPage < 0 || nPage >= TAB_PAGE_COUNT)
        return nullptr;
    if (m_arrPages[nPage] || !m_arrAvailable[nPage])
        return static_cast<PageForm*>(m_arrPages[nPage]);
    // A tab that waits for the page gets it in its place.
    QList<CCustomTabWidget*> lstBars{GetTabWidget()};
    for (AuxiliaryMonitorForm* pAux : m_lstAux)
        lstBars << pAux->GetTabWidget();
    for (CCustomTabWidget* pBar : lstBars) {
        if (pBar->GetOpenPages().contains(nPage)) {
            pBar->BuildOpenPage(nPage);
            return FindPage(nPage);
        }
    }
    return BuildPage(nPage);
}

// Pages get the widget of the page stack as parent, so that putting them into the stack moves
// nothing. Without a page area or stack widget the window itself serves.
QWidget* Frame::PageParent() const
{
    QStackedLayout* pStack = m_pCentral ? m_pCentral->GetStackedLayout() : nullptr;
    return pStack && pStack->parentWidget() ? pStack->parentWidget() : const_cast<Frame*>(this);
}

// Never builds. Null can therefore also mean that the page is available but has not been shown or
// asked for yet.
PageForm* Frame::FindPage(int nPage) const
{
    if (nPage < 0 || nPage >= TAB_PAGE_COUNT)
        return nullptr;
    return static_cast<PageForm*>(m_arrPages[nPage]);
}

// True for a page that is built or may be built. The range is tested before the tables are read,
// so numbers from stored settings can be passed in as they are.
bool Frame::IsPageAvailable(int nPage) const
{
    return nPage >= 0 && nPage < TAB_PAGE_COUNT && (m_arrPages[nPage] || m_arrAvailable[nPage]);
}

// A built page knows its own state. An unbuilt one has no object to ask, so its number is looked
// up in the bars of this window and of the auxiliary windows.
bool Frame::IsPageOpen(int nPage) const
{
    if (PageForm* pPage = FindPage(nPage))
        return pPage->IsOpened();
    if (GetTabWidget()->GetOpenPages().contains(nPage))
        return true;
    for (AuxiliaryMonitorForm* pAux : m_lstAux) {
        if (pAux->GetOpenPages().contains(nPage))
            return true;
    }
    return false;
}

void Frame::SetBuildAllAtStart(bool bAll)
{
    g_bBuildAllAtStart = bAll;
}

void Frame::SetDropPagesAtOnce(bool bAtOnce)
{
    g_bDropPagesAtOnce = bAtOnce;
}

// Fills the slot of a page once; later calls return the same object. When the factory gives
// nothing, the page is marked unavailable, so it is not tried again until CreatePage marks it
// anew.
PageForm* Frame::BuildPage(int nPage)
{
    if (nPage < 0 || nPage >= TAB_PAGE_COUNT)
        return nullptr;
    if (m_arrPages[nPage])
        return static_cast<PageForm*>(m_arrPages[nPage]);
    if (!m_arrAvailable[nPage])
        return nullptr;
    const auto ePage = static_cast<TAB_PAGE_E>(nPage);
    // Built where the tab stack keeps it, so its widgets are polished once
    // (each move of a built page applies the style sheet to all of them
    // again); those polished before a name or property of theirs changed
    // are polished again.
    PolishWatch oWatch;
    PageForm* pPage = PageFactory::NewPage(ePage, this);
    if (!pPage) {
        m_arrAvailable[nPage] = false;
        return nullptr;
    }
    pPage->SetPageType(ePage);
    if (pPage->parentWidget() != PageParent())
        pPage->setParent(PageParent());
    oWatch.Repolish(pPage);
    pPage->hide();
    connect(pPage, &PageForm::sig_full_screen, this, &Frame::OnVideoFullScreen, Qt::UniqueConnection);
    // Entered in the table before InitPage runs, so that code asking for this page during its
    // initialisation finds it and does not build a second one.
    m_arrPages[nPage] = pPage;
    // Built after the login's initialisation: initialised now, and shown
    // with the live view kept for it.
    if (m_bPagesInitialised) {
        pPage->InitPage();
        auto it = m_mapPendingViews.find(nPage);
        if (it != m_mapPendingViews.end()) {
            // Copied and taken out of the map before it is played: erasing ends the iterator, and
            // a view left in the map would start again if the page were ever rebuilt. For a page
            // that is not a LiveForm the entry is just dropped.
            CViewBean oView = it->second;
            m_mapPendingViews.erase(it);
            if (auto* pLive = qobject_cast<LiveForm*>(pPage))
                pLive->OnPlayView(oView);
        }
    }
    return pPage;
}

int Frame::CheckPageAccess(TAB_PAGE_E ePage)
{
    return ModuleAccess::CheckPageAccess(ePage);
}

int Frame::CheckModuleAccess(PAGE_BTN_E eBtn)
{
    return ModuleAccess::CheckModuleAccess(eBtn);
}

int Frame::CheckModuleDiskMode(PAGE_BTN_E eBtn)
{
    return ModuleAccess::CheckModuleDiskMode(eBtn);
}

void Frame::SetLogoStyle(QString strStyle)
{
    m_strLogoStyle = strStyle;
    m_pTitle->SetLogoStyle(strStyle);
}

// ---- pages -----------------------------------------------------------------------

void Frame::CreatePages()
{
    // The last session's pages go before any of this one is built.
    while (!m_lstDropped.isEmpty())
        DeleteDroppedPage();
    // Goes through the whole table at each call, so pages the previous user had and this one lacks
    // are removed here as well.
    for (const CreateStep& step : createSteps()) {
        m_pLoginDlg->SetProgress(step.nProgress);
        for (const auto& pair : step.lstPairs)
            CreatePage(pair.first, pair.second);
    }
}

// Brings one slot in line with the user's capability. With it (not 0) the page becomes available,
// provided the factory knows it; without it the tab, the waiting live view and the page itself go.
// A page already built is kept for reuse in the first case.
void Frame::CreatePage(tagUiCapability nCapability, TAB_PAGE_E ePage)
{
    QWidget*& pSlot = m_arrPages[ePage];
    if (CServiceManager::GetInstance()->GetUiCapability(nCapability) != 0) {
        // Built when first shown (or asked for); all at once on request.
        // The alarm records page is built at once: its latest alarms are
        // what hands every new alarm to the status bar, the pop-up view
        // and the alarm sound.
        m_arrAvailable[ePage] = pSlot || PageFactory::HasPage(ePage);
        if (g_bBuildAllAtStart || ePage == TAB_PAGE_ALARM_RECORD)
            BuildPage(ePage);
        return;
    }
    // Its tab (or the stand-in of an unbuilt page) goes with it.
    const bool bWas = pSlot || m_arrAvailable[ePage];
    m_arrAvailable[ePage] = false;
    m_mapPendingViews.erase(ePage);
    if (bWas)
        DetachPage(ePage, true);
    // Comes after DetachPage, so no stack or tab still holds the page when it dies. For an unbuilt
    // page the slot is null and nothing happens.
    delete pSlot;
    pSlot = nullptr;
}

// Closes the main bar's tabs and moves the built pages to m_lstDropped. The slots are null at
// once, so new pages can be built into them, while the old widgets are deleted bit by bit in
// DeleteDroppedPage.
void Frame::DropPages()
{
    // While this count is above zero, ScheduleLayoutSave and SaveLayoutIfShown do nothing. Each
    // increment needs its decrement on the way out, or layout saving stays off.
    ++m_nLayoutBusy;
    CCustomTabWidget* pTab = GetTabWidget();
    // GetOpenPages returns a list of its own, so removing tabs does not disturb the loop.
    for (int nPage : pTab->GetOpenPages())
        pTab->RemovePage(static_cast<TAB_PAGE_E>(nPage), true);
    // A timer is started only if the list was empty before. Otherwise one is already pending for
    // the older pages and goes on with the longer list.
    const bool bWasIdle = m_lstDropped.isEmpty();
    for (QWidget*& pPage : m_arrPages) {
        if (pPage) {
            pPage->hide();
            m_lstDropped.append(pPage);
        }
        pPage = nullptr;
    }
    --m_nLayoutBusy;
    if (g_bDropPagesAtOnce) {
        while (!m_lstDropped.isEmpty())
            DeleteDroppedPage();
    } else if (bWasIdle && !m_lstDropped.isEmpty()) {
        QTimer::singleShot(0, this, &Frame::DeleteDroppedPage);
    }
}

// Deletes one page and, while entries remain, asks for another turn of the event loop, so the
// window stays responsive between deletions. Entries that became null are skipped in the same
// turn. Once the list is empty, the functions kept by WhenPagesDropped run.
void Frame::DeleteDroppedPage()
{
    while (!m_lstDropped.isEmpty()) {
        QWidget* pPage = m_lstDropped.takeFirst();
        if (pPage) {
            delete pPage;
            break;
        }
    }
    if (!m_lstDropped.isEmpty()) {
        QTimer::singleShot(0, this, &Frame::DeleteDroppedPage);
        return;
    }
    std::vector<std::function<void()>> vecThen;
    // Swapped out before the calls: a function may register another one without changing the
    // vector being walked, and a timer that fires later finds nothing to run twice.
    vecThen.swap(m_vecAfterDrop);
    for (const auto& fnThen : vecThen)
        fnThen();
}

// Runs fnThen inside this call when no dropped page is waiting, otherwise after the last one is
// deleted. Callers must be ready for both.
void Frame::WhenPagesDropped(std::function<void()> fnThen)
{
    if (m_lstDropped.isEmpty())
        fnThen();
    else
        m_vecAfterDrop.push_back(std::move(fnThen));
}

// The user noted by ShowFrame(true) comes first, so the layout is stored under the user it belongs
// to even when the service's session has changed in the meantime. The session is asked only while
// no such user is noted.
CUserBean Frame::ShownUser() const
{
    if (!m_oShownUser.strUserName.empty())
        return m_oShownUser;
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return user;
}

// Takes the page out of the bars without deleting it. bClose tells closing from moving: a moved
// page is about to be added to another window, so the auxiliary window is not asked to close the
// tab.
void Frame::DetachPage(TAB_PAGE_E ePage, bool bClose)
{
    CCustomTabWidget* pTab = GetTabWidget();
    if (pTab->GetOpenPages().contains(ePage))
        pTab->RemovePage(ePage, bClose);
    for (AuxiliaryMonitorForm* pAux : m_lstAux) {
        if (!pAux->GetOpenPages().contains(ePage))
            continue;
        if (bClose)
            pAux->CloseTab(ePage);
        else
            pAux->GetTabWidget()->RemovePage(ePage, false);
    }
}

// Auxiliary windows are asked first, so a page open there is raised where it stands instead of
// being pulled into the main bar. Next comes an existing tab of the main bar, and a new tab is
// opened only as the last resort.
void Frame::GotoPage(TAB_PAGE_E ePage)
{
    for (AuxiliaryMonitorForm* pAux : m_lstAux) {
        if (pAux->ShowPage(ePage, false, true)) {
            pAux->raise();
            WindowFront::Activate(pAux);
            return;
        }
    }
    CCustomTabWidget* pTab = GetTabWidget();
    if (pTab->ShowPage(ePage, false, true))
        return;
    if (IsPageAvailable(ePage))
        pTab->OpenPage(ePage, false, false);
}

void Frame::CloseAllPages()
{
    // Downloads stop while the service still reports them.
    if (m_pStatus && m_pStatus->GetTaskWindow())
        m_pStatus->GetTaskWindow()->StopAllDownloads();
    // The pages of the auxiliary windows stay out of the main bar, and the
    // emptied layout is not saved.
    ++m_nLayoutBusy;
    CCustomTabWidget* pTab = GetTabWidget();
    const QList<int> lstOpen = pTab->GetOpenPages();
    // From the last tab down to index 1; the first tab stays. With pages 0, 3 and 5 open, 5 and
    // then 3 are removed and 0 is left.
    for (int i = lstOpen.size() - 1; i >= 1; --i)
        pTab->RemovePage(static_cast<TAB_PAGE_E>(lstOpen.at(i)), true);
    while (!m_lstAux.isEmpty()) {
        // Taken from the end until none is left, instead of looping over the list, because closing
        // a window shortens the list through OnDeleteAuxScreen.
        AuxiliaryMonitorForm* pAux = m_lstAux.last();
        pAux->close_slot();
        // close_slot asks to be deleted; a window that did not is taken off
        // all the same.
        if (m_lstAux.contains(pAux))
            OnDeleteAuxScreen(pAux->winId());
    }
    --m_nLayoutBusy;
}

// ---- module buttons ------------------------------------------------------------

void Frame::showTab_slot(int nBtn)
{
    // The number comes straight from a button group or the home button. It has to map to a known
    // action and pass the access check before it opens anything.
    const PAGE_BTN_E eBtn = static_cast<PAGE_BTN_E>(nBtn);
    const ModuleBtn::BtnAction eAction = ModuleBtn::GetBtnAction(eBtn);
    if (eAction == ModuleBtn::ActionNone) {
        FRAME_LOG(3, QStringLiteral("Invalid btn [%1]").arg(nBtn));
        return;
    }
    // Buttons are offered only when usable; a stale or forged one opens nothing.
    if (ModuleAccess::CheckModuleAccess(eBtn) != 1) {
        FRAME_LOG(3, QStringLiteral("No access to btn [%1]").arg(nBtn));
        return;
    }
    switch (eAction) {
    case ModuleBtn::ActionLive:
        OnShowLive();
        break;
    case ModuleBtn::ActionDialog:
        PageFactory::RunDialog(eBtn, this);
        break;
    default:
        GotoPage(ModuleBtn::GetBtnPage(eBtn));
        break;
    }
}

// Opens the first live page that is usable and not open yet, and remembers it. With LIVE1 and
// LIVE2 open, it opens LIVE3. When all usable ones are open, it goes back to the one opened last.
void Frame::OnShowLive()
{
    for (int nPage = TAB_PAGE_LIVE1; nPage <= TAB_PAGE_LIVE4; ++nPage) {
        if (IsPageAvailable(nPage) && !IsPageOpen(nPage)) {
            GotoPage(static_cast<TAB_PAGE_E>(nPage));
            m_nLastLivePage = nPage;
            return;
        }
    }
    GotoPage(static_cast<TAB_PAGE_E>(m_nLastLivePage));
}

// ---- showing and hiding ----------------------------------------------------------

void Frame::ShowFrame(bool bShow)
{
    if (!bShow) {
        // A second logout does nothing; otherwise the emptied bars could be saved over the stored
        // layout.
        if (isHidden())
            return;
        // The steps depend on their order: layout and current page are saved while the tabs exist,
        // the tabs close before their pages are dropped, and m_oShownUser is cleared last because
        // the layout is saved under that user.
        SaveScreenLayout();
        // No session, no alarms: the pop-up, its video and the sound end.
        SetAlarmsActive(false);
        hide();
        SaveCurrentPage();
        CloseAllPages();
        DropPages();
        // The next login reads the live views again.
        m_mapPendingViews.clear();
        m_bPagesInitialised = false;
        m_oShownUser = CUserBean();
        return;
    }
    if (isVisible())
        return;
    CServiceManager::GetInstance()->SessionQueryUserInfo(m_oShownUser);
    SetAlarmsActive(true);
    m_pLoginDlg->SetProgress(27);
    RestorePages();
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    QSettings settings(configFile(), QSettings::IniFormat);
    const QString strArchive = ProjectDir() + QStringLiteral("project.zip");
    const QFileInfo archive(strArchive);
    const DecompreFileThread::Decision eDecision = DecompreFileThread::Decide(
        user.nLoginMode == 1, archive.exists(), QFileInfo::exists(ProjectDir() + QStringLiteral("build")),
        archive.exists() ? DecompreFileThread::TimeText(archive.lastModified()) : QString(),
        settings.value(QLatin1String(kProjectTime)).toString());
    // The window stays hidden here. ShowNow runs later, when the unpacker sends sig_ShowWindow.
    if (eDecision == DecompreFileThread::UnpackFirst) {
        m_pUnpacker->StartThenShow(strArchive, ProjectDir());
        return;
    }
    if (eDecision == DecompreFileThread::ShowAndReload)
        ReloadCentralProject();
    ShowNow();
}

void Frame::ShowNow()
{
    m_pLoginDlg->SetProgress(28);
    // Not moved yet (neither by a restored layout nor by the operator).
    if (!testAttribute(Qt::WA_Moved))
        PlaceFirstTime();
    show();
    raise();
    WindowFront::Activate(this);
    FRAME_LOG(2, QStringLiteral("Main window shown"));
}

// Opens the session's tabs in stages: tabs no longer allowed go, the home page opens, a current
// page is chosen, the built pages are initialised, and then the user's stored windows are applied.
// Availability must have been set by CreatePages before, since a page that is not available gets
// no tab.
void Frame::RestorePages()
{
    ++m_nLayoutBusy;
    QSettings settings(configFile(), QSettings::IniFormat);
    const QString strCurrent = settings.value(QLatin1String(kCurrentPage)).toString();
    CCustomTabWidget* pTab = GetTabWidget();
    // Off until the InitPage loop below is done: a page built in between is initialised by that
    // loop, and with the flag on BuildPage would initialise it a first time already.
    m_bPagesInitialised = false;
    // Pages the previous user had open and this one may not open are closed.
    for (int nPage : pTab->GetOpenPages()) {
        if (!IsPageAvailable(nPage) || ModuleAccess::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)) != 1)
            pTab->RemovePage(static_cast<TAB_PAGE_E>(nPage), true);
    }
    // The home page, then the tabs of the user's last session in their order
    // (RestoreScreenLayout); every other page is a tile or a menu entry away.
    // Building everything at start opens every usable page, as before.
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage) {
        // In the normal case the loop ends at the first page that is not the home page, so it
        // needs the home page to be number 0.
        if (nPage != TAB_PAGE_HOME && !g_bBuildAllAtStart)
            break;
        if (IsPageAvailable(nPage) && ModuleAccess::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)) == 1)
            pTab->OpenPage(static_cast<TAB_PAGE_E>(nPage), true, false);
    }
    // The page that was current comes back; with the user's own layout
    // stored, in its place there (RestoreScreenLayout).
    settings.beginGroup(UserGroup());
    // A stored page list means that RestoreScreenLayout will open this user's tabs. The current
    // page is then only selected, because opening it would add a tab that the stored layout may
    // not have.
    const bool bUserLayout = !settings.value(QStringLiteral("LastOpenPage")).toString().isEmpty();
    settings.endGroup();
    bool bOk = false;
    // Nothing stored means page 0. Text that is not a number also yields 0 but leaves bOk false,
    // and then no page is chosen below.
    const int nCurrent = strCurrent.isEmpty() ? 0 : strCurrent.toInt(&bOk);
    if (bUserLayout && (strCurrent.isEmpty() || bOk))
        pTab->SelectPage(nCurrent);
    else if ((strCurrent.isEmpty() || bOk) && IsPageAvailable(nCurrent)
        && ModuleAccess::CheckPageAccess(static_cast<TAB_PAGE_E>(nCurrent)) == 1)
        pTab->OpenPage(static_cast<TAB_PAGE_E>(nCurrent), true, false);
    m_pStatus->InitStatus();
    m_pTitle->InitTitle();
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage) {
        if (PageForm* pPage = FindPage(nPage))
            pPage->InitPage();
    }
    // Pages built from here on are initialised as they are built.
    m_bPagesInitialised = true;
    RestoreScreenLayout();
    // The page on screen is built before the window shows; the others when
    // they are first shown.
    pTab->BuildCurrentPage();
    --m_nLayoutBusy;
}

// Callers run this before CloseAllPages, since closing tabs can change which page is current.
void Frame::SaveCurrentPage()
{
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kCurrentPage), QString::number(GetTabWidget()->GetCurrentPage()));
}

QString Frame::UserGroup()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return UserGroupOf(user);
}

// Server and user name together name the settings group, so the same user name on two servers
// keeps two layouts. Saving and restoring must build the name the same way, which is why both go
// through here.
QString Frame::UserGroupOf(const CUserBean& user)
{
    return QString::fromStdString(user.strServerIp) + QLatin1Char('_') + QString::fromStdString(user.strUserName);
}

// Rebuilds the windows of the user's last session from three texts whose entries are separated by
// '%', the main window first. "0_3%5" as pages with "3%5" as current pages gives a main window
// with pages 0 and 3, 3 in front, and one auxiliary window with page 5.
void Frame::RestoreScreenLayout()
{
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.beginGroup(UserGroup());
    const QString strOpen = settings.value(QStringLiteral("LastOpenPage")).toString();
    const QString strCurrent = settings.value(QStringLiteral("CurrentPage")).toString();
    const QString strPos = settings.value(QStringLiteral("LastScreenPos")).toString();
    settings.endGroup();

    struct Place
    {
        int nScreen;
        QPoint pt;
        bool bMax;
    };
    QList<Place> lstPlaces;
    for (const QString& strPart : strPos.split(QLatin1Char('%'), Qt::SkipEmptyParts)) {
        const QStringList fields = strPart.split(QLatin1Char('_'));
        // An entry reads screen, x, y and maximised: "1_200_-40_0" is screen 1 at 200, -40, not
        // maximised. Entries without exactly four fields are passed over.
        if (fields.size() != 4)
            continue;
        lstPlaces.append({fields.at(0).toInt(), QPoint(fields.at(1).toInt(), fields.at(2).toInt()),
                          fields.at(3) != QLatin1String("0")});
    }
    const QStringList lstCurrent = strCurrent.split(QLatin1Char('%'));
    const QStringList lstScreens = strOpen.isEmpty() ? QStringList() : strOpen.split(QLatin1Char('%'));
    const QList<QScreen*> screens = QGuiApplication::screens();
    QPoint ptCascade = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry().center()
                                                        : QPoint(0, 0);
    // Only windows with both a page list and a current page are restored. The empty text is tested
    // on its own because splitting it gives one empty entry, which would count as a window.
    const int nCount = qMin(lstScreens.size(), strCurrent.isEmpty() ? 0 : lstCurrent.size());
    int nMainCurrent = -1;
    for (int i = 0; i < nCount; ++i) {
        QList<int> lstPages;
        for (int nPage : splitNumbers(lstScreens.at(i), QLatin1Char('_'))) {
            // Stored numbers may no longer fit this login, so numbers out of range, unavailable or
            // forbidden pages and repeats are left out.
            if (nPage >= 0 && nPage < TAB_PAGE_COUNT && IsPageAvailable(nPage)
                && ModuleAccess::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)) == 1 && !lstPages.contains(nPage))
                lstPages.append(nPage);
        }
        if (lstPages.isEmpty())
            continue;
        bool bOk = false;
        // A current page that was left out, or is no number, gives way to the first page kept:
        // pages 0 and 3 with current page 7 show page 0.
        int nCurrent = lstCurrent.at(i).toInt(&bOk);
        if (!bOk || !lstPages.contains(nCurrent))
            nCurrent = lstPages.first();
        QWidget* pWindow = this;
        AuxiliaryMonitorForm* pAux = nullptr;
        if (i == 0) {
            CCustomTabWidget* pTab = GetTabWidget();
            for (int nPage : lstPages)
                pTab->OpenPage(static_cast<TAB_PAGE_E>(nPage), true, false);
            pTab->SelectPage(nCurrent);
            nMainCurrent = nCurrent;
        } else {
            pAux = NewAuxWindow();
            for (int nPage : lstPages) {
                // A page sits in one window only: take it from the others first.
                DetachPage(static_cast<TAB_PAGE_E>(nPage), false);
                pAux->AddPage(static_cast<TAB_PAGE_E>(nPage));
            }
            pAux->ShowPage(static_cast<TAB_PAGE_E>(nCurrent), true, false);
            // Shown with its current page built; its other pages wait.
            pAux->GetTabWidget()->BuildCurrentPage();
            pAux->show();
            pWindow = pAux;
        }
        if (!lstPlaces.isEmpty()) {
            const Place place = lstPlaces.takeFirst();
            // A place on a screen number that no longer exists is replaced by the centre of the
            // primary screen. Each further window replaced this way goes 30 pixels to the right
            // and down, so that they do not hide one another.
            if (place.nScreen >= 0 && place.nScreen < screens.size()) {
                pWindow->move(place.pt);
            } else {
                pWindow->move(ptCascade - QPoint(pWindow->width() / 2, pWindow->height() / 2));
                ptCascade += QPoint(30, 30);
            }
            // Maximising comes after the move, because Frame::showMax notes the position at that
            // moment as the one to return to and fills the screen the window stands on.
            if (place.bMax) {
                if (pAux)
                    pAux->showMax(true);
                else
                    showMax(true);
            }
        }
    }
    // Taking pages out of the main bar made its home page current.
    if (nMainCurrent >= 0)
        GetTabWidget()->SelectPage(nMainCurrent);
    RestoreLiveViews();
}

// Collects the layout here, where the widgets can be read, and leaves the writing to
// m_pLayoutWriter. With bWait the writer is also flushed before returning; the timed save passes
// false so as not to hold up the window.
void Frame::SaveScreenLayout(bool bWait)
{
    // This save covers the change the timer was waiting for.
    m_pLayoutTimer->stop();
    // Without a session there is no user to save for.
    const CUserBean user = ShownUser();
    if (user.strUserName.empty())
        return;
    QStringList lstOpen, lstCurrent, lstPos;
    auto screenOf = [](QWidget* pWindow) {
        QScreen* pScreen = pWindow->screen();
        // indexOf gives -1 for a screen that is not in the list. It becomes 0, so restoring does
        // not take the number for a screen that is gone.
        return qMax(0, QGuiApplication::screens().indexOf(pScreen));
    };
    auto place = [&](QWidget* pWindow, bool bMax) {
        return QStringLiteral("%1_%2_%3_%4")
            .arg(screenOf(pWindow))
            .arg(pWindow->pos().x())
            .arg(pWindow->pos().y())
            .arg(bMax ? 1 : 0);
    };
    // The three lists are filled in step, the main window first and then m_lstAux in order,
    // because restoring matches their entries by position.
    lstOpen << joinNumbers(GetTabWidget()->GetOpenPages(), QLatin1Char('_'));
    lstCurrent << QString::number(GetTabWidget()->GetCurrentPage());
    lstPos << place(this, m_bMax);
    for (AuxiliaryMonitorForm* pAux : m_lstAux) {
        lstOpen << joinNumbers(pAux->GetOpenPages(), QLatin1Char('_'));
        lstCurrent << QString::number(pAux->GetCurrentPage());
        lstPos << place(pAux, pAux->IsMaximized());
    }
    LayoutWriter::Layout oLayout;
    oLayout.strConfigFile = configFile();
    oLayout.strGroup = UserGroupOf(user);
    oLayout.strOpen = lstOpen.join(QLatin1Char('%'));
    oLayout.strCurrent = lstCurrent.join(QLatin1Char('%'));
    oLayout.strPos = lstPos.join(QLatin1Char('%'));
    oLayout.strScreenFile = ScreenFilePathOf(user.strUserName);
    oLayout.mapViews = CurrentLiveViews();
    m_pLayoutWriter->Post(std::move(oLayout));
    if (bWait)
        m_pLayoutWriter->Flush();
}

// A save is pending from the first change until the writer is done: first the timer runs, then the
// writer is busy.
bool Frame::IsLayoutSavePending() const
{
    return m_pLayoutTimer->isActive() || m_pLayoutWriter->Busy();
}

// Changes made while the window is hidden, or while code rearranges the tabs, are ignored, so a
// half-restored or emptied layout does not replace the stored one. Starting a running timer
// restarts it.
void Frame::ScheduleLayoutSave()
{
    if (m_nLayoutBusy == 0 && isVisible())
        m_pLayoutTimer->start();
}

// Tests the same conditions again, since the window may have been hidden between the start of the
// timer and its end.
void Frame::SaveLayoutIfShown()
{
    if (m_nLayoutBusy == 0 && isVisible())
        SaveScreenLayout(false);
}

// Centres the window on the primary screen. At 1078 by 768 on an available area of 1024 by 700
// starting at 0, 0, the centred corner would be negative, so it is held at 0, 0, and the window is
// then maximised because it does not fit.
void Frame::PlaceFirstTime()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return;
    const QRect rcAvailable = pScreen->availableGeometry();
    QRect rc(QPoint(0, 0), size());
    rc.moveCenter(rcAvailable.center());
    // A window larger than the screen keeps its title bar on it.
    move(qMax(rc.left(), rcAvailable.left()), qMax(rc.top(), rcAvailable.top()));
    if (width() > rcAvailable.width() || height() > rcAvailable.height())
        showMax(true);
}

// Writes a default only where the key is absent or empty, so an icon already chosen stays. The
// keys go into whatever group the caller has open in settings.
void Frame::InitMapIconKeys(QSettings& settings)
{
    static const std::pair<const char*, const char*> kDefaults[] = {
        {"AreaIcon", "1001"}, {"PtzIcon", "1002"}, {"UnPtzIcon", "1006"}, {"AlarmIcon", "1012"}, {"AccessIcon", "1013"}};
    for (const auto& entry : kDefaults) {
        if (settings.value(QLatin1String(entry.first)).toString().isEmpty())
            settings.setValue(QLatin1String(entry.first), QLatin1String(entry.second));
    }
}

// ---- central-control project ---------------------------------------------------

QString Frame::ProjectDir()
{
    if (!g_strProjectDir.isEmpty())
        return g_strProjectDir;
    return CentralProjectDir();
}

// Either the archive or the unpacked build folder is enough for a project to count as present.
bool Frame::IsProjectMissing() const
{
    return !QFileInfo::exists(ProjectDir() + QStringLiteral("project.zip"))
           && !QFileInfo::exists(ProjectDir() + QStringLiteral("build"));
}

// Without a build folder the answer is yes, whatever the times say. Otherwise the archive's time
// is compared with the stored text. No archive gives an empty text, the same that SaveProjectTime
// stores for it, so that case counts as unchanged.
bool Frame::IsProjectChanged() const
{
    if (!QFileInfo::exists(ProjectDir() + QStringLiteral("build")))
        return true;
    const QFileInfo archive(ProjectDir() + QStringLiteral("project.zip"));
    const QString strTime = archive.exists() ? DecompreFileThread::TimeText(archive.lastModified()) : QString();
    QSettings settings(configFile(), QSettings::IniFormat);
    return strTime != settings.value(QLatin1String(kProjectTime)).toString();
}

// Takes the time the archive has now, while OnProjectUnpacked stores the time it is handed. Use
// this one only when the archive in the folder is the one in use.
void Frame::SaveProjectTime()
{
    const QFileInfo archive(ProjectDir() + QStringLiteral("project.zip"));
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kProjectTime),
                      archive.exists() ? DecompreFileThread::TimeText(archive.lastModified()) : QString());
}

void Frame::slotDecompression()
{
    ShowCentralUnpacking();
    m_pUnpacker->Start(ProjectDir() + QStringLiteral("project.zip"), ProjectDir());
}

// Touches the page only if it is built already: FindPage gives null otherwise, and qobject_cast
// passes null through. Showing progress is no reason to build it.
void Frame::ShowCentralUnpacking()
{
    if (auto* pPage = qobject_cast<CentralControlForm*>(FindPage(TAB_PAGE_CENTRAL_CONTROL)))
        pPage->ShowUnpacking();
}

void Frame::ReloadCentralProject()
{
    if (auto* pPage = qobject_cast<CentralControlForm*>(FindPage(TAB_PAGE_CENTRAL_CONTROL)))
        pPage->ReloadProject();
}

void Frame::OnProjectUnpacked(const QDateTime& dtArchive)
{
    // The time of the archive that was unpacked, not of a newer one.
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kProjectTime), DecompreFileThread::TimeText(dtArchive));
}

void Frame::OnProjectUnpackFailed(const QString& strError, bool bOverLimit)
{
    FRAME_LOG(4, QStringLiteral("Project unpacking failed: %1").arg(strError));
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::Kind::Failure, bOverLimit
                      ? tr("The project file was refused: it unpacks to too many files or too much data.")
                      : tr("Failed to unpack the project file.")));
}

void Frame::slotReImportProject()
{
    m_pReimportForm->show();
    m_pReimportForm->raise();
    WindowFront::Activate(m_pReimportForm);
}

void Frame::slotOnManualImport()
{
    // The central-control page runs the import itself; without it the
    // choice only closes the form.
    m_pReimportForm->close();
    // GetPage rather than FindPage, because the import needs the page: it is built here if it has
    // not been shown yet.
    if (auto* pPage = qobject_cast<CentralControlForm*>(GetPage(TAB_PAGE_CENTRAL_CONTROL)))
        pPage->OnpbManualImport();
    GotoPage(TAB_PAGE_CENTRAL_CONTROL);
}

void Frame::slotOnNetworkImport()
{
    m_pReimportForm->close();
    if (auto* pPage = qobject_cast<CentralControlForm*>(GetPage(TAB_PAGE_CENTRAL_CONTROL)))
        pPage->OnpbNetworkImport();
    GotoPage(TAB_PAGE_CENTRAL_CONTROL);
}

// Hands the thread over to the window, which deletes it once it has finished or in the destructor;
// the caller must not delete it. Add it before it ends, because its finished signal starts the
// clean-up. Null and threads already listed are ignored, so the signal is connected once.
void Frame::AddTransferThread(QThread* pThread)
{
    if (!pThread)
        return;
    QMutexLocker lock(&m_oThreadMutex);
    if (m_lstTransfer.contains(pThread))
        return;
    m_lstTransfer.append(pThread);
    connect(pThread, &QThread::finished, this, &Frame::OnTransferFinished, Qt::QueuedConnection);
}

int Frame::TransferThreadCount()
{
    QMutexLocker lock(&m_oThreadMutex);
    return m_lstTransfer.size();
}

// Goes through the whole list instead of asking which thread sent the signal. If two threads end
// close together, the first call may remove both, and the second then finds nothing to do.
void Frame::OnTransferFinished()
{
    QMutexLocker lock(&m_oThreadMutex);
    for (auto it = m_lstTransfer.begin(); it != m_lstTransfer.end();) {
        QThread* pThread = *it;
        if (pThread->isFinished()) {
            disconnect(pThread, &QThread::finished, this, &Frame::OnTransferFinished);
            delete pThread;
            it = m_lstTransfer.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- window commands ---------------------------------------------------------------

void Frame::showMax(bool bMax)
{
    if (bMax) {
        m_bMax = true;
        // Size and position are noted before showMaximized changes them; the other branch brings
        // them back.
        m_rcSaved = rect();
        m_ptSaved = pos();
        showMaximized();
        // The available geometry leaves out the task bar, which a maximised frameless window could
        // otherwise cover.
        if (QScreen* pScreen = screen())
            setGeometry(pScreen->availableGeometry());
        m_pTitle->SetMaxState(true);
        const int nWidth = screen() ? screen()->availableGeometry().width() : width();
        MyMessagBox::GetInstance()->SetMainWindow(this, nWidth);
    } else {
        m_bMax = false;
        showNormal();
        // m_rcSaved comes from rect(), so its corner is 0, 0 and only its size is of use; the move
        // below puts the window back in its place.
        setGeometry(m_rcSaved);
        move(m_ptSaved);
        m_pTitle->SetMaxState(false);
    }
}

void Frame::showMin()
{
    showMinimized();
}

// True when the caller may go on: nothing is downloading, or the operator accepts that the
// downloads stop. Nothing is stopped here; CloseAllPages does that.
bool Frame::ConfirmSessionChange()
{
    if (!downloadsRunning(m_pStatus))
        return true;
    return askYesNo(tr("All current recording download task(s) will stop. Continue?")) == 1;
}

void Frame::OnSwitchUser()
{
    if (ConfirmSessionChange())
        m_pLoginDlg->ShowForMode(LoginDlg::ModeSwitchUser, static_cast<unsigned>(-1));
}

void Frame::OnSwitchCloudDev()
{
    if (ConfirmSessionChange())
        m_pLoginDlg->ShowForMode(LoginDlg::ModeSwitchCloudDev, static_cast<unsigned>(-1));
}

void Frame::OnLockUser()
{
    m_pLoginDlg->ShowForMode(LoginDlg::ModeLock, static_cast<unsigned>(-1));
}

// The watcher knows nothing of the window, so its signal is ignored while the window is hidden,
// nobody is logged in or the lock dialog is already up.
void Frame::OnIdleLock()
{
    if (!isVisible() || CServiceManager::GetInstance()->SessionGetLoginStatus() == 0)
        return;
    if (m_pLoginDlg->isVisible() && m_pLoginDlg->GetDlgMode() == LoginDlg::ModeLock)
        return;
    OnLockUser();
}

void Frame::onReturnLoginForm()
{
    if (ConfirmSessionChange())
        m_pLoginDlg->ReturnLoginForm();
}

void Frame::slotOnSwitchDev(bool bLogout, CDeviceBean oDev)
{
    m_pLoginDlg->FullModeLogin(bLogout, oDev);
}

// Asks one question, the one about downloads if any are running. Saving comes before closing,
// because closing empties the bars. exit() only tells the event loop to end, so this method still
// returns normally.
void Frame::OnExit()
{
    const QString strQuestion = downloadsRunning(m_pStatus) ? tr("All current recording download task(s) will stop. Continue?")
                                                   : tr("Are you sure you want to log out?");
    if (askYesNo(strQuestion) != 1)
        return;
    SaveScreenLayout();
    SaveCurrentPage();
    CloseAllPages();
    QCoreApplication::exit(0);
}

// Makes an empty window without a parent, lists it and connects it; the caller adds the pages and
// shows it. The window stays in m_lstAux until OnDeleteAuxScreen or the destructor deletes it.
AuxiliaryMonitorForm* Frame::NewAuxWindow()
{
    auto* pAux = new AuxiliaryMonitorForm(m_arrPages, nullptr);
    m_lstAux.append(pAux);
    connect(pAux, &AuxiliaryMonitorForm::delete_aux_screen, this, &Frame::OnDeleteAuxScreen);
    connect(pAux, &AuxiliaryMonitorForm::dragTab_out, this, &Frame::OnDragTabOut);
    connect(pAux, &AuxiliaryMonitorForm::pages_released, this, &Frame::OnAuxPagesReleased);
    connect(pAux->GetTabWidget(), &CCustomTabWidget::sigLayoutChanged, this, &Frame::ScheduleLayoutSave);
    // Its moves and maximising change the saved places.
    pAux->installEventFilter(this);
    return pAux;
}

// The dragged tab may belong to a page that is not built yet, so GetPage builds it first; if that
// fails, the tab stays where it is. The page leaves its old bar before the new window takes it,
// since it may sit in one stack only.
void Frame::OnDragTabOut(TAB_PAGE_E ePage)
{
    if (!GetPage(ePage))
        return;
    DetachPage(ePage, false);
    AuxiliaryMonitorForm* pAux = NewAuxWindow();
    pAux->AddPage(ePage);
    pAux->show();
    ScheduleLayoutSave();
}

// Taken off the list and disconnected before it is hidden, so that its last signals no longer
// reach this window and the next save leaves it out.
void Frame::OnDeleteAuxScreen(WId id)
{
    for (int i = 0; i < m_lstAux.size(); ++i) {
        AuxiliaryMonitorForm* pAux = m_lstAux.at(i);
        if (pAux->winId() != id)
            continue;
        m_lstAux.removeAt(i);
        pAux->disconnect(this);
        pAux->GetTabWidget()->disconnect(this);
        pAux->removeEventFilter(this);
        pAux->hide();
        ScheduleLayoutSave();
        // The window may be inside its own close event or click.
        pAux->deleteLater();
        return;
    }
}

// Takes the pages of a closed auxiliary window back as tabs. If the main bar holds 0 and 3 with 3
// in front and a window with 5 and 7 closes, 5 and 7 are added and 3 stays in front.
void Frame::OnAuxPagesReleased(QList<int> lstPages, int nCurrent)
{
    // Closing every window (logout, exit) keeps the pages out of the main bar.
    if (m_nLayoutBusy > 0)
        return;
    CCustomTabWidget* pTab = GetTabWidget();
    // Noted before the loop, because opening pages changes the tabs and may change the current
    // page.
    const QList<int> lstMain = pTab->GetOpenPages();
    const int nMainCurrent = pTab->GetCurrentPage();
    for (int nPage : lstPages) {
        if (!IsPageAvailable(nPage) || IsPageOpen(nPage))
            continue;
        // The home page goes back to the front, the others behind the tabs.
        pTab->OpenPage(static_cast<TAB_PAGE_E>(nPage), nPage != TAB_PAGE_HOME, false);
    }
    // The main window keeps its current page; an emptied one shows the
    // page that was current in the closed window.
    if (lstMain.contains(nMainCurrent))
        pTab->SelectPage(nMainCurrent);
    else
        pTab->SelectPage(nCurrent);
}

// An auxiliary window reacts when the page is its current one, the main window when the page has a
// tab in its bar. The plain hide() here is no logout: it does not go through ShowFrame, so session
// and pages stay.
void Frame::OnVideoFullScreen(TAB_PAGE_E ePage, bool bFull)
{
    for (AuxiliaryMonitorForm* pAux : m_lstAux) {
        if (pAux->GetCurrentPage() == ePage)
            pAux->OnVideoFullScreen(bFull);
    }
    if (GetTabWidget()->GetOpenPages().contains(ePage)) {
        if (bFull)
            hide();
        else
            show();
    }
}

// Does for a close request what OnExit does for the exit button. On a refusal the event is
// ignored, which keeps the window open.
void Frame::closeEvent(QCloseEvent* event)
{
    const QString strQuestion = downloadsRunning(m_pStatus) ? tr("All current recording download task(s) will stop. Continue?")
                                                   : tr("Are you sure you want to log out?");
    if (askYesNo(strQuestion) != 1) {
        event->ignore();
        return;
    }
    SaveScreenLayout();
    SaveCurrentPage();
    CloseAllPages();
    event->accept();
    QCoreApplication::exit(0);
}

// Runs whenever the window is shown, also on return from full-screen video, so a login lost while
// it was hidden is noticed here.
void Frame::showEvent(QShowEvent* event)
{
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() == 0)
        m_pLoginDlg->ShowForMode(LoginDlg::ModeRelogin, 3);
    WaitTaskWidget::showEvent(event);
}

// Keeps the overlay as large as the window. The test covers a resize that comes before the
// constructor has made the overlay.
void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_pCelebrate)
        m_pCelebrate->setGeometry(0, 0, width(), height());
}

// The stored layout holds positions but no sizes, so a move schedules a save and a resize does
// not.
void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    ScheduleLayoutSave();
}

// Only listens: the event goes on to the base class and is not swallowed here.
bool Frame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Watched: the auxiliary windows (from NewAuxWindow until deleted).
    if ((pEvent->type() == QEvent::Move || pEvent->type() == QEvent::WindowStateChange)
        && qobject_cast<AuxiliaryMonitorForm*>(pWatched))
        ScheduleLayoutSave();
    return WaitTaskWidget::eventFilter(pWatched, pEvent);
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers wanted = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    const QDate today = g_fnToday ? g_fnToday() : QDate::currentDate();
    // Masking with wanted requires Ctrl, Shift and Alt together and lets further modifiers pass.
    // The overlay appears in July only.
    if (event->key() == Qt::Key_C && (event->modifiers() & wanted) == wanted && today.month() == 7) {
        m_pCelebrate->setGeometry(0, 0, width(), height());
        m_pCelebrate->show();
        m_pCelebrate->raise();
    }
}

// ---- service events and alarms -------------------------------------------------

void Frame::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case EVENT_ALARM_PRESET_FAILED:
    case EVENT_ALARM_OUTPUT_FAILED:
    case EVENT_GENERAL_ERROR:
        // The signal carries a copy, because the queued handler runs after this call, when pEvent
        // may no longer be valid.
        emit report_event(*pEvent);
        break;
    default:
        break;
    }
}

// lParam2 is read as an error code in all three cases; lParam1 is looked up as a device in the two
// alarm cases only.
void Frame::OnReportEvent(const CEventBean& oEvent)
{
    switch (oEvent.nType) {
    case EVENT_ALARM_PRESET_FAILED:
    case EVENT_ALARM_OUTPUT_FAILED: {
        CDeviceBean dev;
        CServiceManager::GetInstance()->DevGetElement(oEvent.lParam1, dev);
        const QString strErr = TxtErrCode::GetInstance()->GetErrTextInSentence(static_cast<int>(oEvent.lParam2));
        const QString strText = oEvent.nType == EVENT_ALARM_PRESET_FAILED
                                    ? tr("Failed to go to the alarm-triggered preset of %1(%2).")
                                    : tr("Failed to trigger alarm output of %1(%2).");
        // Name and error text go in with a single arg call. Chained calls would take a "%2" inside
        // a device name for a place to fill.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText.arg(QString::fromStdString(dev.strName), strErr)));
        break;
    }
    case EVENT_GENERAL_ERROR:
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(static_cast<int>(oEvent.lParam2))));
        break;
    default:
        break;
    }
}

// Emits a copy as well, for the same reason as with events: the queued slot runs later, and the
// caller keeps its alarm.
void Frame::Update(CAlarmBean* pAlarm)
{
    if (pAlarm)
        emit sigAlarm_report(*pAlarm);
}

void Frame::slotOnAlarmReport(const CAlarmBean& oAlarm)
{
    m_pStatus->ShowAlarm(toStatusAlarm(oAlarm));
    ReportAlarmToLivePages(oAlarm);
}

// Shows the page before choosing its tab, so the page is already in a window when SetCurrentTab
// runs.
void Frame::slotResetAlarmRecordTab()
{
    GotoPage(TAB_PAGE_ALARM_RECORD);
    if (auto* pAlarmPage = qobject_cast<AlarmRecordForm*>(GetPage(TAB_PAGE_ALARM_RECORD)))
        pAlarmPage->SetCurrentTab(0);
    WindowFront::Activate(this);
}

// ---- seams -----------------------------------------------------------------------------

void Frame::SetQuestionHandler(std::function<int(const QString&)> fnHandler)
{
    // Passing an empty function brings the message box back.
    g_fnQuestion = std::move(fnHandler);
}

void Frame::SetDateSource(std::function<QDate()> fnToday)
{
    g_fnToday = std::move(fnToday);
}

void Frame::SetProjectDirOverride(const QString& strDir)
{
    // An empty text goes back to CentralProjectDir().
    g_strProjectDir = strDir;
}

void Frame::SetDownloadQuery(std::function<bool()> fnDownloading)
{
    g_fnDownloading = std::move(fnDownloading);
}
