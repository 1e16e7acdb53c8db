#include "video_manager.h"

#include "grid_panels.h"
#include "video_camerainfo.h"
#include "video_play.h"
#include "video_playstatusbean.h"
#include "video_seqdisplay.h"

#include "video/layout_manager.h"
#include "framework/deferred_build.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/settings/beans_settings.h"
#include "video/screen_ids.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "pane_mouseptz.h"

namespace {

// The panes' frame; the selected pane's frames carry kSelectedProp.
const char kPaneStyle[] = "#VideoFrame{border:1px solid #666666;}"
                          "#VideoFrame[paneSelected=\"true\"]{border:2px solid #FF9933;}";
// Must stay the same word as in the selector of kPaneStyle, or selected frames lose their border.
const char kSelectedProp[] = "paneSelected";

// Marks the pane's frames selected or not. Only the frames are styled again,
// not the whole pane as a sheet of its own would.
void ShowSelected(VideoPlay* pPane, bool bSelected)
{
    for (QWidget* pFrame : pPane->findChildren<QWidget*>(QStringLiteral("VideoFrame")))
    {
        // A property never set reads as false, so clearing a frame that was never selected costs
        // no restyling.
        if (pFrame->property(kSelectedProp).toBool() == bSelected)
            continue;
        pFrame->setProperty(kSelectedProp, bSelected);
        // A frame not yet polished picks the property up when it is first styled, so setting it is
        // enough.
        if (!pFrame->testAttribute(Qt::WA_WState_Polished))
            continue;
        // Qt doesn't match a sheet's property selectors again when a property changes; taking the
        // style off and putting it on makes it do so.
        pFrame->style()->unpolish(pFrame);
        pFrame->style()->polish(pFrame);
        // The border width changes the frame's margins.
        QEvent oChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(pFrame, &oChange);
        pFrame->updateGeometry();
        pFrame->update();
    }
}

// Callers pass __LINE__ themselves, so the entry carries the line of the event and not that of
// this helper.
void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_manager",
                            nLine, strText);
}

// The stream a pane plays as the grid names it: 10 when it adapts.
int CurrentStream(VideoPlay* pPane)
{
    const CPlayStatusBean& oStatus = pPane->GetPlayStatus();
    return oStatus.bAutoStream ? VIDEO_STREAM_ADAPT : oStatus.nStream;
}

} // namespace

VideoManager::VideoManager(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoManager"));
    resize(400, 300);
    setWindowTitle(QString());
    // The panes' frame, for all of them at once before any exists: a sheet
    // set on a built pane styles every widget in it again. The selected
    // pane carries its own.
    setStyleSheet(QLatin1String(kPaneStyle));
    m_pVLayout = new QVBoxLayout(this);
    m_pVLayout->setSpacing(0);
    m_pVLayout->setContentsMargins(0, 0, 0, 0);
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setSpacing(0);
    m_pVLayout->addLayout(m_pGridLayout);
}

VideoManager::~VideoManager()
{
    ClosePanes(CLOSE_WAIT_MS);
    // Taken by reference so that each slot is null once its pane is gone, and a loop over m_pPanes
    // run meanwhile skips it.
    for (VideoPlay*& pPane : m_pPanes)
    {
        delete pPane;
        pPane = nullptr;
    }
    delete m_pLayoutManager;
    m_pLayoutManager = nullptr;
    delete m_pFisheye;
    m_pFisheye = nullptr;
    // The PTZ panel's widget owns the panel.
    delete m_pPtzWidget;
    m_pPtzWidget = nullptr;
    m_pPtz = nullptr;
    delete m_pCameraInfo;
    m_pCameraInfo = nullptr;
    delete btnPrev;
    delete btnNext;
    delete PerLabel;
}

// Works in two passes: every pane is told to close first and only then waited for, so the panes
// wind down side by side. nMsec is the limit for the whole grid, not for each pane.
bool VideoManager::ClosePanes(int nMsec)
{
    for (VideoPlay* pPane : m_pPanes)
    {
        if (pPane)
            pPane->BeginClose();
    }
    QElapsedTimer oTimer;
    oTimer.start();
    bool bAll = true;
    for (VideoPlay* pPane : m_pPanes)
    {
        if (!pPane)
            continue;
        // What is left of the shared limit: with 3000 ms given and 1200 ms gone, the next pane may
        // take 1800 ms. Once the time is used up, the remaining panes are asked with 0.
        const int nLeft = qMax(0, nMsec - static_cast<int>(oTimer.elapsed()));
        // WaitClosed stands on the left so that it still runs for the later panes after one has
        // failed; the other way round, && would skip it.
        bAll = pPane->WaitClosed(nLeft) && bAll;
    }
    if (!bAll)
        Log(2, __LINE__, QStringLiteral("Screen [%1]: panes still closing after %2 ms").arg(m_nScreen).arg(nMsec));
    return bAll;
}

void VideoManager::Init(int nScreen, bool bLive, int nPaneCount, bool bSparesLater)
{
    m_nScreen = nScreen;
    m_bLive = bLive;
    // Needed before SetDefaultLayout, because SetPaneLayout refuses to work without the layout
    // manager.
    InitHelpers();
    m_bPromising = bSparesLater;
    SetDefaultLayout();
    m_bPromising = false;
    const int nCount = qBound(0, nPaneCount, static_cast<int>(MAX_PANES));
    for (int i = 0; i < nCount; ++i)
        CreatePane(i);
    // Once for the whole batch and before the refresh below, so the service knows the window
    // handles when the panes update their status.
    PanesAdded();
    for (int i = 0; i < nCount; ++i)
    {
        if (m_pPanes[i])
            m_pPanes[i]->RefreshPlayStatus();
    }
    if (HasPromised())
    {
        m_pSpares = new DeferredBuild(this);
        AddSpareStep();
    }
}

bool VideoManager::HasPromised() const
{
    return std::any_of(std::begin(m_pHolders), std::end(m_pHolders), [](const QWidget* p) { return p != nullptr; });
}

void VideoManager::AddSpareStep()
{
    m_pSpares->Add([this]() {
        if (BuildNextPromised())
            AddSpareStep();
    });
}

bool VideoManager::BuildNextPromised()
{
    for (int i = 0; i < MAX_PANES; ++i)
    {
        if (BuildPromised(i))
            return HasPromised();
    }
    return false;
}

// For a single pane. A caller with several uses BuildPromisedPane for each and then PanesAdded
// once, as showEvent does.
bool VideoManager::BuildPromised(int nPane)
{
    if (!BuildPromisedPane(nPane))
        return false;
    PanesAdded();
    m_pPanes[nPane]->RefreshPlayStatus();
    return true;
}

bool VideoManager::BuildPromisedPane(int nPane)
{
    // False also for a pane that already exists, so asking twice is harmless and the caller skips
    // the follow-up work.
    if (nPane < 0 || nPane >= MAX_PANES || m_pPanes[nPane] || !m_pHolders[nPane])
        return false;
    CreatePane(nPane);
    // The states every pane got while this one was only promised.
    m_pPanes[nPane]->SetFullScreen(m_bFullScreen);
    m_pPanes[nPane]->SetMaximized(m_bMaxPane);
    return true;
}

// Must follow every CreatePane, which only fills the arrays: this hands the handles to the service
// and the widgets to the layout manager.
void VideoManager::PanesAdded()
{
    CServiceManager::GetInstance()->AvSetScreenWnd(m_nScreen, m_hPaneWnds);
    UpdateLayoutPanes();
    if (!m_bHolderPlaced || !m_pLayoutManager)
        return;
    // Cleared before GetPane below, which may build the selected pane and so run this method again
    // with the flag set anew.
    m_bHolderPlaced = false;
    // In the maximized view the pane is maximized again, since Refresh would bring the whole
    // layout back.
    if (m_bMaxPane && GetPane(m_nSelPane))
        m_pLayoutManager->MaximizePane(m_nSelPane);
    else
        m_pLayoutManager->Refresh();
}

void VideoManager::InitHelpers()
{
    // The layout manager is created further down and marks the helpers as built, so a second call
    // does nothing.
    if (m_pLayoutManager)
        return;
    if (const GridPanels::PtzPanelFactory& fnPtz = GridPanels::PtzPanel())
    {
        m_pPtz = fnPtz();
        m_pPtzWidget = m_pPtz ? m_pPtz->Widget() : nullptr;
        // A panel without a widget counts as no panel. So m_pPtz set means m_pPtzWidget is set
        // too, which ResetPanes relies on when it tests only the first.
        if (!m_pPtzWidget)
            m_pPtz = nullptr;
    }
    // The PTZ panel floats over the page beside the grid, as the fisheye
    // panel does once built.
    if (parentWidget() && m_pPtzWidget)
        m_pPtzWidget->setParent(parentWidget());
    if (m_pPtzWidget)
        m_pPtzWidget->hide();

    // The paging controls stay hidden until ShowPrevNext is asked for them in the maximized view.
    btnPrev = new QPushButton(this);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPrev->setFixedSize(64, 64);
    btnPrev->hide();
    btnNext = new QPushButton(this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setFixedSize(64, 64);
    btnNext->hide();
    PerLabel = new QLabel(this);
    PerLabel->setObjectName(QStringLiteral("PerLabel"));
    PerLabel->setFixedSize(48, 22);
    PerLabel->setAlignment(Qt::AlignCenter);
    PerLabel->hide();

    m_pLayoutManager = new LayoutManager(m_pGridLayout);

    connect(btnPrev, &QPushButton::clicked, this, &VideoManager::OnPre);
    connect(btnNext, &QPushButton::clicked, this, &VideoManager::OnNext);
    if (m_pPtz)
    {
        GridPtzPanel::Notify oNotify;
        oNotify.fnSizeChanged = [this]() { resetPtzPos(); };
        oNotify.fnClosed = [this]() {
            // Goes over the array and not through GetPane, so closing the panel doesn't build
            // promised panes.
            for (VideoPlay* pPane : m_pPanes)
            {
                if (pPane && pPane->GetPtzManager())
                    pPane->GetPtzManager()->ptzClosedSlot();
            }
        };
        m_pPtz->SetNotify(oNotify);
    }
}

// Builds the panel on first demand and returns null before Init. Code that only hides or moves it
// tests m_pFisheye directly, so as not to create it for that.
CFisheyeEx* VideoManager::GetFisheyePanel()
{
    if (!m_pFisheye && m_pLayoutManager)
    {
        m_pFisheye = new CFisheyeEx(nullptr);
        if (parentWidget())
            m_pFisheye->setParent(parentWidget());
        m_pFisheye->hide();
        connect(m_pFisheye, &CFisheyeEx::fisheye_fixptzmode, this, &VideoManager::OnSetFisheyeFixPtzMode);
    }
    return m_pFisheye;
}

// Built on first demand like the fisheye panel, but as a child of the grid itself; null before
// Init.
VideoCameraInfo* VideoManager::GetCameraInfo()
{
    if (!m_pCameraInfo && m_pLayoutManager)
    {
        m_pCameraInfo = new VideoCameraInfo(this);
        m_pCameraInfo->hide();
    }
    return m_pCameraInfo;
}

// Fills one cell and connects its pane, and does nothing if the cell already has one. The caller
// must run PanesAdded afterwards.
void VideoManager::CreatePane(int nPane)
{
    if (nPane < 0 || nPane >= MAX_PANES)
    {
        Log(3, __LINE__, QStringLiteral("Invalid pane [%1]").arg(nPane));
        return;
    }
    if (m_pPanes[nPane])
        return;
    if (QWidget* pHolder = m_pHolders[nPane])
    {
        // The layout takes the pane in the stand-in's place (PanesAdded).
        m_bHolderPlaced = m_bHolderPlaced || m_pGridLayout->indexOf(pHolder) >= 0;
        // Cleared before the pane is built, so a GetPane for this index in the meantime doesn't
        // take it for promised and build it a second time.
        m_pHolders[nPane] = nullptr;
        delete pHolder;
    }
    // Created inside the grid (hidden) so that its native window is a child
    // window from the start and keeps its handle when the layout shows it.
    VideoPlay* pPane = new VideoPlay(m_bLive, nPane, m_nScreen, this, 4);
    pPane->hide();
    // Stored before ConnectPane, which looks the pane up by its index and would otherwise refuse
    // it.
    m_pPanes[nPane] = pPane;
    m_hPaneWnds[nPane] = pPane->GetHwnd();
    connect(pPane, &VideoPlay::hwnd_changed, this, &VideoManager::OnPaneHwndChanged);
    ConnectPane(nPane);
}

void VideoManager::CreatePanes(int nCount)
{
    bool bCreated = false;
    for (int i = 0; i < nCount && i < MAX_PANES; ++i)
    {
        if (m_pPanes[i])
            continue;
        if (m_bPromising && i > 0)
        {
            // Promised: a bare stand-in holds its cell.
            if (!m_pHolders[i])
            {
                m_pHolders[i] = new QWidget(this);
                m_pHolders[i]->hide();
                bCreated = true;
            }
            continue;
        }
        CreatePane(i);
        bCreated = true;
    }
    if (!bCreated)
        return;
    PanesAdded();
}

void VideoManager::UpdateLayoutPanes()
{
    if (!m_pLayoutManager)
        return;
    QList<QWidget*> lstPanes;
    for (int i = 0; i < MAX_PANES; ++i)
    {
        if (m_pPanes[i])
            lstPanes.append(m_pPanes[i]);
        else if (m_pHolders[i])
            lstPanes.append(m_pHolders[i]);
    }
    m_pLayoutManager->SetPanes(lstPanes);
}

void VideoManager::ConnectPane(int nPane)
{
    if (!IsValidPane(nPane))
        return;
    VideoPlay* pPane = m_pPanes[nPane];
    // By signature, so that a subclass's own slot of the same name receives.
    connect(pPane, SIGNAL(swap_wnd(int, int)), this, SLOT(OnSwapWnd(int, int)));
    connect(pPane, SIGNAL(click_pane(int)), this, SLOT(SetSelPane(int)));
    connect(pPane, SIGNAL(double_click_pane(int)), this, SLOT(OnDoubleClickPane(int)));
    // Without a PTZ panel or a configuration dialog nobody listens, and the
    // pane leaves those entries out of its menu and bar.
    if (m_pPtz)
        connect(pPane, SIGNAL(show_ptz(int)), this, SLOT(OnShowPtz(int)));
    connect(pPane, SIGNAL(full_screen()), this, SIGNAL(sig_full_screen()));
    connect(pPane, SIGNAL(close_all_inthread()), this, SLOT(OnCloseAllInThread()));
    if (GridPanels::SysConfig())
        connect(pPane, SIGNAL(sys_config()), this, SLOT(OnSysCfg()));
    connect(pPane, SIGNAL(close_wnd(int)), this, SLOT(OnCloseWnd(int)));
    connect(pPane, SIGNAL(view_CameraInfo(int)), this, SLOT(OnViewCameraInfo(int)));
    connect(pPane, SIGNAL(size_changed(int)), this, SLOT(resetPtzPos(int)));
    connect(pPane, SIGNAL(show_fisheye(int)), this, SLOT(onShowFisheye(int)));
    connect(pPane, SIGNAL(refresh_status(int)), this, SLOT(OnRefreshPlayStatus(int)));
    connect(pPane, SIGNAL(set_panestyle(int)), this, SLOT(UpdatePaneSelStatus(int)));
    connect(pPane, SIGNAL(playstatus_changed(VIDEO_PLAY_TYPE_E, CHN_ID, N_HWND)), this,
            SIGNAL(playstatus_changed(VIDEO_PLAY_TYPE_E, CHN_ID, N_HWND)));
    connect(pPane, SIGNAL(snap_all()), this, SLOT(OnClickSnapAll()));
    connect(pPane, SIGNAL(mouse_move_in_pane(QPoint)), this, SLOT(OnMouseMoveInPane(QPoint)));
    // The pane is the context object, so the connection ends with it. Its PTZ manager is looked up
    // when the signal comes, as it may be null.
    connect(this, &VideoManager::ptzOpened, pPane, [pPane]() {
        if (PaneMousePtz* pPtz = pPane->GetPtzManager())
            pPtz->ptzOpenedSlot();
    });
}

// True means m_pPanes[nPane] is set, so callers index the array directly afterwards. The check can
// itself build the pane, since it goes through GetPane; a refusal is logged.
bool VideoManager::IsValidPane(int nPane) const
{
    if (GetPane(nPane))
        return true;
    Log(3, __LINE__, QStringLiteral("Invalid pane [%1]").arg(nPane));
    return false;
}

// Although const, this may build a pane, tell the service and arrange the layout again. Code that
// must not cause that reads m_pPanes itself and checks for null.
VideoPlay* VideoManager::GetPane(int nPane) const
{
    if (nPane < 0 || nPane >= MAX_PANES)
        return nullptr;
    // A promised pane is there for every caller: built on first demand.
    if (!m_pPanes[nPane] && m_pHolders[nPane])
        const_cast<VideoManager*>(this)->BuildPromised(nPane);
    return m_pPanes[nPane];
}

int VideoManager::GetPaneCount() const
{
    int n = 0;
    for (int i = 0; i < MAX_PANES; ++i)
        n += m_pPanes[i] || m_pHolders[i] ? 1 : 0;
    return n;
}

N_HWND VideoManager::GetPaneWnd(int nPane) const
{
    // GetPane comes first because a promised pane has its handle in the array only after it is
    // built.
    return GetPane(nPane) ? m_hPaneWnds[nPane] : nullptr;
}

int VideoManager::WndCountOf(int nLayout)
{
    int n = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(nLayout));
    // Layouts 22 to 29 count as nine windows when the lookup gives 0; any other layout without a
    // count stays 0, which StepMaxPane handles.
    if (n == 0 && nLayout >= 22 && nLayout <= 29)
        n = 9;
    return n;
}

void VideoManager::CloseAllPanes()
{
    if (m_nScreen == -1)
    {
        Log(3, __LINE__, QStringLiteral("Invalid screen [%1]").arg(m_nScreen));
        return;
    }
    // In a playback grid this only emits close_all_panel and stops nothing itself; the default
    // layout is set in both cases.
    OnCloseAllInThread();
    SetDefaultLayout();
}

void VideoManager::SetFullScreen(bool bFull)
{
    // Kept as well as passed on, because panes still promised receive it later in
    // BuildPromisedPane.
    m_bFullScreen = bFull;
    for (VideoPlay* pPane : m_pPanes)
    {
        if (pPane)
            pPane->SetFullScreen(bFull);
    }
}

void VideoManager::SetPaneLayoutByNum(int nWndNum)
{
    SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(LayoutManager::GetLayoutByNum(nWndNum)));
}

void VideoManager::ClosePane(int nPane)
{
    if (!IsValidPane(nPane))
        return;
    m_pPanes[nPane]->StopPlay();
    // repaint() draws at once, so the stopped picture is replaced before the panels are dealt
    // with.
    m_pPanes[nPane]->repaint();
    OnCloseWnd(nPane);
}

// Writes an entry for every index below MAX_PANES. Cells outside the layout, and panes not built
// yet, get a default CViewRes; taking the view builds nothing.
void VideoManager::GetCurrentView(CViewBean& oView)
{
    oView.mapRes.clear();
    const int nLayout = m_pLayoutManager ? m_pLayoutManager->GetLayout() : m_nLayout;
    const int nCount = WndCountOf(nLayout);
    for (int i = 0; i < MAX_PANES; ++i)
    {
        CViewRes oRes;
        if (i < nCount && m_pPanes[i])
            m_pPanes[i]->GetPaneRes(oRes);
        oView.mapRes[i] = oRes;
    }
    oView.nLayout = nLayout;
}

VideoPlay* VideoManager::GetSelPane() const
{
    return GetPane(m_nSelPane);
}

// Picks the pane for the next stream: the selected one if maximized or idle, else the first idle
// one shown, else the selected one again. With four shown, pane 2 selected and only pane 1 idle,
// it returns 1; with all four playing, it returns 2. Promised panes met on the way are built.
VideoPlay* VideoManager::GetPlayPane() const
{
    if (!m_pLayoutManager)
        return nullptr;
    VideoPlay* pSel = GetPane(m_nSelPane);
    if (m_bMaxPane)
        return pSel;
    const int nShown = m_pLayoutManager->GetWndNum();
    if (pSel && pSel->GetPlayStatus().nPlayType == VIDEO_PLAY_NONE && !pSel->isHidden())
        return pSel;
    for (int i = 0; i < nShown && i < MAX_PANES; ++i)
    {
        VideoPlay* pPane = GetPane(i);
        if (pPane && pPane->GetPlayStatus().nPlayType == VIDEO_PLAY_NONE)
            return pPane;
    }
    // Everything shown is playing, so the selected pane is reused, but only if the layout shows
    // it; pane 0 is the last resort.
    if (pSel && m_nSelPane < nShown)
        return pSel;
    return GetPane(0);
}

void VideoManager::SetSelPane(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    // Only the marking and the statistics depend on a change. The panels and signals below also
    // run when the same pane is selected again, so a repeated call refreshes them.
    if (nPaneId != m_nSelPane)
    {
        UpdatePaneSelStatus(nPaneId);
        UpdateCameraInfo(nPaneId);
    }
    VideoPlay* pPane = m_pPanes[nPaneId];
    // A copy, so the channel sent below is that of this moment even if UpdateSelPanels leads to a
    // change in the pane.
    const CPlayStatusBean oStatus = pPane->GetPlayStatus();
    UpdateSelPanels(oStatus.nPlayType);
    emit sel_chn(oStatus.lChnId);
    emit sel_pane_refresh();
    if (VideoSeqDisplay* pSeq = pPane->GetSeqDisplay())
    {
        if (pSeq->GetPatrolId() != -1)
            emit sel_patrol(static_cast<int>(pSeq->GetPatrolId()));
    }
}

void VideoManager::UpdatePaneSelStatus(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    // Done while m_nSelPane still names the old pane. If it is the same pane, its mark is taken
    // off and then set again from its present state.
    if (VideoPlay* pOld = GetPane(m_nSelPane))
    {
        ShowSelected(pOld, false);
        pOld->ResetMouseMode();
    }
    m_nSelPane = nPaneId;
    VideoPlay* pPane = m_pPanes[nPaneId];
    // A pane whose status reports IsPlayerAjust becomes the selected one but gets no selected
    // border.
    ShowSelected(pPane, !pPane->GetPlayStatus().IsPlayerAjust());
}

void VideoManager::SetPaneLayout(VIDEO_LAYOUT_E nLayout)
{
    int nNum = static_cast<int>(nLayout);
    if (nNum < 0 || nNum > 29)
    {
        Log(3, __LINE__, QStringLiteral("Invalid layout [%1]").arg(nNum));
        return;
    }
    if (!m_pLayoutManager)
    {
        Log(3, __LINE__, QStringLiteral("Invalid screen [%1]").arg(m_nScreen));
        return;
    }
    if (!m_bLive && WndCountOf(nNum) > kPlaybackPanes)
    {
        // A playback grid has 16 panes: a larger layout (a view's) shows 16.
        Log(3, __LINE__, QStringLiteral("Layout [%1] has more than %2 windows").arg(nNum).arg(int(kPlaybackPanes)));
        // This is a layout number, not a window count.
        nNum = 15;
    }
    // Leaves the maximized view first, so that neither the flag nor the panes still say maximized
    // when the new layout is set.
    LeaveMaximize();
    const int nCount = WndCountOf(nNum);
    // Before SetLayout, so that the layout manager already has a widget for each cell it is about
    // to place.
    CreatePanes(nCount);
    m_pLayoutManager->SetLayout(nNum, false);
    m_nLayout = nNum;
    CServiceManager::GetInstance()->SetLastScreenState(m_nScreen, static_cast<tagVideoLayout>(m_nLayout), -1);
    SendLayout();
    // A selection outside the new layout moves to pane 0: with pane 8 selected, a layout of four
    // windows selects 0, while pane 3 would stay.
    if (m_nSelPane >= nCount)
        SetSelPane(0);
    if (m_pPtzWidget && m_pPtzWidget->isVisible())
        MovePtz(m_nSelPane);
    if (m_pFisheye && m_pFisheye->isVisible())
        MoveFisheye(m_nSelPane);
}

void VideoManager::SendLayout()
{
    const int nShown = m_pLayoutManager->GetWndNum();
    const int nLayout = ServiceLayout();
    // Differs only when one pane of a larger layout is shown. With layout 3, one window shown and
    // pane 2 selected, the service gets layout 0 and only pane 2 changes its stream. If pane 0 is
    // selected, the loop below reaches it, as its count is then 1.
    const int nTarget = nLayout != m_pLayoutManager->GetLayout() ? m_nSelPane : -1;
    CServiceManager::GetInstance()->AvSetLayout(m_nScreen, static_cast<tagVideoLayout>(nLayout));
    if (nTarget >= 1 && nTarget < MAX_PANES)
    {
        if (m_pPanes[nTarget])
            m_pPanes[nTarget]->ChangeStream(VIDEO_STREAM_ADAPT, true);
        return;
    }
    for (int i = 0; i < nShown && i < MAX_PANES; ++i)
    {
        if (m_pPanes[i])
            m_pPanes[i]->ChangeStream(VIDEO_STREAM_ADAPT, true);
    }
}

int VideoManager::ServiceLayout() const
{
    // A single shown pane is a one-pane layout for the service.
    const int nLayout = m_pLayoutManager->GetLayout();
    // Layout 3 with four windows shown stays 3, and with one window shown it becomes 0.
    return nLayout != 0 && m_pLayoutManager->GetWndNum() == 1 ? 0 : nLayout;
}

void VideoManager::SetDefaultLayout()
{
    if (m_nScreen == ScreenId::kFaceLive)
        SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
    else if (m_nScreen == ScreenId::kMixedLive)
        SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(1));
    else
        SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
}

void VideoManager::SetPerLabel(int nPane, int nCount, int nExtra)
{
    // Panes count from 0 here and from 1 on the label: pane 2 of 9 reads "3/9".
    const QString strText = QStringLiteral("%1/%2").arg(nPane + 1).arg(nCount);
    PerLabel->setText(strText);
    PerLabel->setFixedWidth(QFontMetrics(QApplication::font()).boundingRect(strText).width() + nExtra);
}

// Switches between the layout and the single pane. The stream is raised on the way in and put back
// on the way out; the service and the selection follow once the layout manager has its new state.
void VideoManager::OnDoubleClickPane(int nPane)
{
    if (!m_pLayoutManager || !IsValidPane(nPane))
        return;
    if (m_bMaxPane)
    {
        const int nLayout = m_pLayoutManager->GetLayout();
        // Fills any cell still missing among the nine before the layout is shown again.
        if (nLayout >= 22 && nLayout <= 29)
            CreatePanes(WndCountOf(nLayout));
        m_pLayoutManager->Refresh();
        m_bMaxPane = false;
        RestorePaneStream(nPane, true);
        ShowPrevNext(false);
    }
    else
    {
        m_pLayoutManager->MaximizePane(nPane);
        m_bMaxPane = true;
        PromotePaneStream(nPane, true);
        SetPerLabel(nPane, WndCountOf(m_pLayoutManager->GetLayout()), 6);
    }
    for (VideoPlay* pPane : m_pPanes)
    {
        if (pPane)
            pPane->SetMaximized(m_bMaxPane);
    }
    // After the layout manager has changed, because ServiceLayout reads the number of windows now
    // shown.
    CServiceManager::GetInstance()->AvSetLayout(m_nScreen, static_cast<tagVideoLayout>(ServiceLayout()));
    SetSelPane(nPane);
}

// Moves a maximized pane to the main stream if the settings, the channel and the pane's state
// allow it. RestorePaneStream undoes it.
void VideoManager::PromotePaneStream(int nPane, bool bTip)
{
    VideoPlay* pPane = GetPane(nPane);
    if (!pPane)
        return;
    // Saved before any of the checks below can return, so RestorePaneStream compares with this
    // pane's stream and not with that of an earlier one.
    m_nLastStream = CurrentStream(pPane);
    if (m_nLastStream == VIDEO_STREAM_MAIN)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoParam oParam;
    pSvc->GetSysConfig(0, &oParam);
    const CPlayStatusBean& oStatus = pPane->GetPlayStatus();
    // A pane that is recording keeps its stream, and so does one that isn't playing; playback
    // grids never switch.
    if (oStatus.bLocalRecord || oStatus.bManualRecord || !oStatus.bPlaying || !oParam.bMaxWndMainStream || !m_bLive)
        return;
    CChannelBean oChn;
    if (pSvc->GetChnInfo(oStatus.lChnId, oChn) != 0)
        return;
    int nStream = VIDEO_STREAM_MAIN;
    // Needs a true result and nStream still at main after the call; otherwise the pane stays as it
    // is.
    if (pSvc->GetRealSupportStream(oChn, nStream) && nStream == VIDEO_STREAM_MAIN)
        pPane->ChangeStream(VIDEO_STREAM_MAIN, bTip);
}

void VideoManager::RestorePaneStream(int nPane, bool bTip)
{
    VideoPlay* pPane = GetPane(nPane);
    // If the pane was never raised, the streams are equal and nothing is sent. An adaptive pane
    // goes back to adaptive, since that is what CurrentStream reported.
    if (pPane && m_nLastStream != CurrentStream(pPane))
        pPane->ChangeStream(m_nLastStream, bTip);
}

// Brings the layout back without touching streams or selection; SetPaneLayout sets the streams
// itself afterwards. Callers make sure the layout manager exists.
void VideoManager::LeaveMaximize()
{
    if (!m_bMaxPane)
        return;
    m_pLayoutManager->Refresh();
    m_bMaxPane = false;
    for (VideoPlay* pPane : m_pPanes)
    {
        if (pPane)
            pPane->SetMaximized(false);
    }
}

void VideoManager::OnMouseMoveInPane(QPoint pos)
{
    if (!m_pLayoutManager)
        return;
    const int nWidth = width();
    // The paging zones are the outer quarters of the grid: at a width of 800, x from 0 to 200 and
    // from 600 to 800.
    const bool bLeft = pos.x() >= 0 && pos.x() <= nWidth / 4;
    const bool bRight = pos.x() >= nWidth * 3 / 4 && pos.x() <= nWidth;
    const bool bInside = pos.y() >= 0 && pos.y() <= height();
    // Called for every move, so leaving the zones hides the controls again. Layout 0 has no other
    // pane to page to.
    ShowPrevNext(m_bMaxPane && m_pLayoutManager->GetLayout() != 0 && bInside && (bLeft || bRight));
}

void VideoManager::leaveEvent(QEvent* event)
{
    if (btnPrev)
        ShowPrevNext(false);
    QWidget::leaveEvent(event);
}

void VideoManager::ShowPrevNext(bool bShow)
{
    // btnPrev stands for all three controls, which InitHelpers creates together.
    if (!btnPrev)
        return;
    btnPrev->setVisible(bShow);
    btnNext->setVisible(bShow);
    PerLabel->setVisible(bShow);
    if (!bShow)
        return;
    // Panes are siblings of the controls and may lie above them, so the controls are raised each
    // time they are shown.
    btnPrev->raise();
    btnNext->raise();
    PerLabel->raise();
    MovePrevNext();
}

void VideoManager::MovePrevNext()
{
    btnPrev->move(1, (height() - btnPrev->height()) / 2);
    btnNext->move(width() - btnNext->width() - 1, (height() - btnNext->height()) / 2);
    PerLabel->move((width() - PerLabel->width()) / 2, height() - PerLabel->height() - 1);
}

void VideoManager::OnNext()
{
    StepMaxPane(1);
}

void VideoManager::OnPre()
{
    StepMaxPane(-1);
}

void VideoManager::StepMaxPane(int nStep)
{
    if (!m_pLayoutManager)
        return;
    // While m_nSelPane still names the pane being left, and before PromotePaneStream overwrites
    // the saved stream.
    RestorePaneStream(m_nSelPane, false);
    const int n = WndCountOf(m_pLayoutManager->GetLayout());
    if (n > 0)
    {
        // Adding n keeps the sum from going negative, so paging wraps at both ends: with 9 panes,
        // 0 back gives 8 and 8 forward gives 0.
        const int nPane = (n + m_nSelPane + nStep) % n;
        // Called for its effect: a promised pane is built now, before it is maximized.
        GetPane(nPane);
        PromotePaneStream(nPane, false);
        m_pLayoutManager->MaximizePane(nPane);
        SetPerLabel(nPane, n, 12);
        SetSelPane(nPane);
        return;
    }
    // The layout has no window count to page through, so the grid goes to layout 11 with nine
    // panes and leaves the maximized state.
    CreatePanes(9);
    m_pLayoutManager->SetLayout(11, true);
    m_bMaxPane = false;
    ShowPrevNext(false);
}

void VideoManager::OnSwapWnd(int nSrc, int nDes)
{
    if (!IsValidPane(nSrc) || !IsValidPane(nDes) || nSrc == nDes)
        return;
    VideoPlay* pSrc = m_pPanes[nSrc];
    VideoPlay* pDes = m_pPanes[nDes];
    // Index, pane and handle change places together. If one were left out, the pane's signals
    // would name a cell that holds the other pane.
    pSrc->SetPaneIndex(nDes);
    pDes->SetPaneIndex(nSrc);
    m_pPanes[nSrc] = pDes;
    m_pPanes[nDes] = pSrc;
    m_hPaneWnds[nSrc] = pDes->GetHwnd();
    m_hPaneWnds[nDes] = pSrc->GetHwnd();
    // Checked before SwapPane, while both panes are still where the layout had them; a pane
    // outside the layout has index -1.
    const bool bBothPlaced = m_pGridLayout->indexOf(pSrc) >= 0 && m_pGridLayout->indexOf(pDes) >= 0;
    m_pLayoutManager->SwapPane(pSrc, pDes);
    if (!bBothPlaced)
    {
        // The engine exchanged nothing: give it the panes in their new order.
        UpdateLayoutPanes();
        m_pLayoutManager->Refresh();
    }
    // The selection follows the moved pane to its new cell.
    m_nSelPane = nDes;
    CServiceManager::GetInstance()->AvSetScreenWnd(m_nScreen, m_hPaneWnds);
    // The panels refer to panes by index, and these indexes now name other panes, so both panels
    // are hidden.
    if (m_pPtzWidget)
        m_pPtzWidget->hide();
    if (m_pFisheye)
        m_pFisheye->hide();
}

void VideoManager::OnPaneHwndChanged(int nPane)
{
    VideoPlay* pPane = GetPane(nPane);
    // Accepts the change only from the pane that holds this index now; called directly and not by
    // a signal, sender() is null and nothing happens.
    if (!pPane || pPane != sender())
        return;
    m_hPaneWnds[nPane] = pPane->GetHwnd();
    CServiceManager::GetInstance()->AvSetScreenWnd(m_nScreen, m_hPaneWnds);
}

void VideoManager::OnCloseAllInThread()
{
    // A playback grid leaves the stopping to whoever receives the signal; its panes and panels are
    // not touched here.
    if (!m_bLive)
    {
        emit close_all_panel();
        return;
    }
    for (VideoPlay* pPane : m_pPanes)
    {
        if (pPane)
            pPane->StopPlay();
    }
    ResetPanes();
}

void VideoManager::ResetPanes()
{
    if (m_pLayoutManager)
        LeaveMaximize();
    if (m_pFisheye)
    {
        m_pFisheye->SetOpen(false);
        m_pFisheye->hide();
    }
    if (m_pPtz)
    {
        m_pPtz->SetOpen(false);
        m_pPtzWidget->hide();
    }
}

void VideoManager::OnCloseWnd(int nWndId)
{
    // Only a panel that belongs to the closed pane goes; one opened for another pane stays.
    if (m_pPtzWidget && m_pPtzWidget->isVisible() && m_nPtzPane == nWndId)
        m_pPtzWidget->hide();
    if (m_pFisheye && m_pFisheye->isVisible() && m_pFisheye->GetPane() == nWndId)
        m_pFisheye->hide();
}

void VideoManager::showEvent(QShowEvent* event)
{
    // The promised panes the layout shows are built before the first paint.
    QList<int> lstBuilt;
    for (int i = 0; i < MAX_PANES; ++i)
    {
        if (m_pHolders[i] && m_pGridLayout->indexOf(m_pHolders[i]) >= 0 && BuildPromisedPane(i))
            lstBuilt.append(i);
    }
    if (!lstBuilt.isEmpty())
    {
        // Once for all of them, so the layout is not arranged again for each pane, and before
        // their status is refreshed.
        PanesAdded();
        for (int i : lstBuilt)
            m_pPanes[i]->RefreshPlayStatus();
    }
    QWidget::showEvent(event);
}

void VideoManager::hideEvent(QHideEvent* event)
{
    // Hidden, the panels go back to the grid's parent (a panel placed beside
    // the grid may float in its window), so they go with the grid.
    for (QWidget* pPanel : {m_pPtzWidget, static_cast<QWidget*>(m_pFisheye)})
    {
        if (!pPanel)
            continue;
        // Hidden before it changes parent, and the parent is changed only if the panel has one
        // other than the grid's.
        pPanel->hide();
        if (parentWidget() && pPanel->parentWidget() && pPanel->parentWidget() != parentWidget())
            pPanel->setParent(parentWidget());
    }
    // close() and not hide(), so that wdtClosed reaches its receivers.
    if (m_pCameraInfo)
        m_pCameraInfo->close();
    QWidget::hideEvent(event);
}
