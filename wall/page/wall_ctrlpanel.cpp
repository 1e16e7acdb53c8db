/*
 * Runs the tool strip and the stacked pages that control one wall canvas, handing button clicks to
 * the current scene, screen or pane. SetWallScene copies the wall's data, capability and mode out
 * of the scene, and UpdateToolButtons and ApplyWndCtrl decide from these copies what is offered.
 * SetCurPane sets the selection on which the window page's slots act. The pages are built on first
 * use, so settings made earlier are kept in members and applied when the window page appears. The
 * scene, screen and pane are borrowed: the panel never deletes them.
 */
#include "wall_ctrlpanel.h"
#include "framework/window_front.h"
#include "ui_wall_ctrlpanel.h"

#include "framework/txt_rc.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_ctrlsceneplan.h"
#include "wall/page/wall_ctrlwindow.h"
#include "wall/wall_log.h"
#include "video/playctrl_layout.h"

#include <QButtonGroup>
#include <QHideEvent>
#include <QShowEvent>

namespace {

// Fixes the source tag of the panel's log entries, so a caller gives just its line and a text.
void PanelLog(int nLine, const char* pszText)
{
    WallLog("wall_ctrlpanel", 4, nLine, QString::fromLatin1(pszText));
}

// The layouts the pop-up offers for splitting the whole wall (21: rows by
// columns, on a row of its own).
const QList<int>& WallSplitLayouts()
{
    static const QList<int> lst{21, 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    return lst;
}

} // namespace

WallCtrlPanel::WallCtrlPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlPanel)
{
    // setupUi connects the on_..._clicked slots by the object names from the form. The renaming
    // below must stay after it, or those slots would no longer be found.
    ui->setupUi(this);
    setObjectName(QStringLiteral("WallCtrlPanel"));
    // A subclass of QWidget does not paint a style sheet background by itself; this attribute
    // makes it do so.
    setAttribute(Qt::WA_StyledBackground, true);
    ui->frame_1->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->divider_2->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnSave->setObjectName(QStringLiteral("btnSavePanel"));
    ui->btnAudioManager->setObjectName(QStringLiteral("btnAudioManager"));
    ui->btnSplit->setObjectName(QStringLiteral("btnSplitPanel"));
    ui->btnOpen->setObjectName(QStringLiteral("btnOpenWnd"));
    ui->btnClose->setObjectName(QStringLiteral("btnClosePanel"));
    ui->btnSplitJoint->setObjectName(QStringLiteral("btnSplitJointPanel"));
    ui->btnPreview->setObjectName(QStringLiteral("btnPreviewPanel"));
    ui->btnStopPreview->setObjectName(QStringLiteral("btnStopPreviewPanel"));
    ui->btnBorder->setObjectName(QStringLiteral("btnBorder"));
    ui->btnEnable->setObjectName(QStringLiteral("btnEnalePanel"));
    ui->btnDisable->setObjectName(QStringLiteral("btnDisablePanel"));
    ui->btnLock->setObjectName(QStringLiteral("btnLockPanel"));
    ui->btnUnlock->setObjectName(QStringLiteral("btnUnlockPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("btnPlayPanel"));
    ui->btnStop->setObjectName(QStringLiteral("btnStopPanel"));
    ui->btnSortByPos->setObjectName(QStringLiteral("btnSortByPosition"));
    ui->btnResetSwitch->setObjectName(QStringLiteral("btnResetSwitchPanel"));
    ui->btnEnlarge->setObjectName(QStringLiteral("btnEnlargePanel"));
    ui->btnNarrow->setObjectName(QStringLiteral("btnNarrowPanel"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancelPane"));
    ui->btnOK->setObjectName(QStringLiteral("btnOKPane"));
    ui->frame_3->setObjectName(QStringLiteral("WallCtrlPanelFrame"));
    // The three page buttons share one name, so one style rule covers them all. Code has to tell
    // them apart by their pointers.
    for (QPushButton* pBtn : {ui->btnWindow, ui->btnLED, ui->btnMap})
        pBtn->setObjectName(QStringLiteral("btnWindowPanel"));

    // The LED button shows with an LED wall; the background image page's
    // button shows for walls with pictures (RefreshMapPage).
    ui->btnOK->hide();
    ui->btnCancel->hide();
    ui->btnMap->hide();
    ui->btnLED->hide();
    ui->btnBorder->setCheckable(true);

    m_pLayoutPop = new PlayCtrlLayout(this, false);
    m_pLayoutPop->hide();
    m_pLayoutPop->SetShownLayouts(WallSplitLayouts());

    // Two overloads share this name: the one without an argument opens or closes the pop-up, the
    // one with a layout splits the wall.
    connect(ui->btnSplit, &QPushButton::clicked, this, QOverload<>::of(&WallCtrlPanel::OnSplitScene));
    connect(m_pLayoutPop, &PlayCtrlLayout::OnClickLayout, this,
            QOverload<VIDEO_LAYOUT_E>::of(&WallCtrlPanel::OnSplitScene));
    connect(ui->btnOK, &QPushButton::clicked, this, &WallCtrlPanel::OnConfirm);
    connect(ui->btnCancel, &QPushButton::clicked, this, &WallCtrlPanel::OnCancel);

    m_pPageGroup = new QButtonGroup(this);
    // In an exclusive group, checking one page button unchecks the others, which ShowCtrlPage
    // relies on.
    m_pPageGroup->setExclusive(true);
    for (QPushButton* pBtn : {ui->btnWindow, ui->btnLED, ui->btnMap}) {
        pBtn->setCheckable(true);
        m_pPageGroup->addButton(pBtn);
    }
}

WallCtrlPanel::~WallCtrlPanel()
{
    // Deleting a child before its parent is fine in Qt, as the child takes itself off the parent's
    // list. Deleting ui frees just the structure of pointers; the widgets in it go with the panel.
    delete m_pLayoutPop;
    delete ui;
}

// Maps a show type to its page: 0 windows, 1 LEDs, 2 background images. A page that does not exist
// yet is built here, which is why a const method casts its constness away. Any other number gives
// null, and ShowCtrlPage then falls back to page 0.
QWidget* WallCtrlPanel::GetPage(int nType) const
{
    auto* pSelf = const_cast<WallCtrlPanel*>(this);
    if (nType == 2) {
        if (!m_pMapPage)
            pSelf->SetUpMapPage();
        return m_pMapPage;
    }
    if (nType == 1) {
        if (!m_pLedPage)
            pSelf->SetUpLedPage();
        return m_pLedPage;
    }
    return nType == 0 ? WndPage() : nullptr;
}

// Builds the window page at the first call and returns the same one afterwards. Its signals are
// connected here once, so they must not be connected again elsewhere.
WallCtrlWindow* WallCtrlPanel::WndPage() const
{
    if (m_pWndPage)
        return m_pWndPage;
    auto* pSelf = const_cast<WallCtrlPanel*>(this);
    m_pWndPage = new WallCtrlWindow(ui->stackedWidget);
    m_pWndPage->setObjectName(QStringLiteral("oWindow"));
    ui->stackedWidget->addWidget(m_pWndPage);
    WallCtrlWindow* pWnd = m_pWndPage;
    connect(pWnd, &WallCtrlWindow::maximize, pSelf, &WallCtrlPanel::OnMaximize);
    connect(pWnd, &WallCtrlWindow::close_wnd, pSelf, &WallCtrlPanel::OnCloseWnd);
    connect(pWnd, &WallCtrlWindow::set_layout, pSelf, &WallCtrlPanel::OnSetLayout);
    connect(pWnd, &WallCtrlWindow::set_bottom, pSelf, &WallCtrlPanel::OnSetBottom);
    connect(pWnd, &WallCtrlWindow::set_top, pSelf, &WallCtrlPanel::OnSetTop);
    connect(pWnd, &WallCtrlWindow::set_lock, pSelf, &WallCtrlPanel::OnSetLock);
    connect(pWnd, &WallCtrlWindow::live_view, pSelf, &WallCtrlPanel::OnLiveView);
    connect(pWnd, &WallCtrlWindow::play_back, pSelf, &WallCtrlPanel::OnPlayback);
    connect(pWnd, &WallCtrlWindow::stop_play, pSelf, &WallCtrlPanel::OnStopPlay);
    connect(pWnd, &WallCtrlWindow::set_Sound, pSelf, &WallCtrlPanel::OnSetSound);
    connect(pWnd, &WallCtrlWindow::set_SoundVolume, pSelf, &WallCtrlPanel::OnSetSoundVolume);
    connect(pWnd, &WallCtrlWindow::sig_Audio, pSelf, &WallCtrlPanel::OnAudio);
    connect(pWnd, &WallCtrlWindow::pause_play, pSelf, &WallCtrlPanel::OnPausePlay);
    connect(pWnd, &WallCtrlWindow::speed_play, pSelf, &WallCtrlPanel::OnSpeedPlay);
    connect(pWnd, &WallCtrlWindow::play_record, pSelf, &WallCtrlPanel::play_record);
    connect(pWnd, &WallCtrlWindow::get_play_time, pSelf, &WallCtrlPanel::get_play_time);
    connect(pWnd, &WallCtrlWindow::patrol_prev, pSelf, &WallCtrlPanel::OnPreviousPatrol);
    connect(pWnd, &WallCtrlWindow::patrol_next, pSelf, &WallCtrlPanel::OnNextPatrol);
    connect(pWnd, &WallCtrlWindow::patrol_pause, pSelf, &WallCtrlPanel::OnPausePatrol);
    connect(pWnd, &WallCtrlWindow::onlin_changeslider, pSelf, &WallCtrlPanel::OnlinemousePressEvent);
    // The new page catches up with what was set before it existed, first the wall's settings and
    // then the selected pane. m_pWndPage has to be assigned by now, because ApplyWndCtrl does
    // nothing without it.
    pSelf->ApplyWndCtrl();
    pWnd->SetCurPane(m_pCurPane);
    return m_pWndPage;
}

// Can be called at any time: without a page it returns, and WndPage calls it again once the page
// is there.
void WallCtrlPanel::ApplyWndCtrl()
{
    if (!m_pWndPage)
        return;
    // Until SetWallScene has run there is no wall to describe, so the page keeps the settings it
    // was built with.
    if (m_bWndCtrlSet) {
        // In scene mode 0 the first two arguments are false whatever the wall type and capability
        // say.
        const bool bPicker = m_nSceneMode == 0;
        m_pWndPage->SetWndCtrl(m_oWallInfo.GetType() == VIDEOWALL_TYPE_RXC && !bPicker,
                               m_oCapability.IsRoaming() && !bPicker, m_bAudioOut, m_nSceneMode);
        m_pWndPage->SetPlaybackSupport(WallCtrlWindow::PlaybackSupportOf(m_oCapability));
    }
    // Hiding comes last, because SetWndCtrl is also given the audio state and the request to hide
    // must win over it.
    if (m_bWndAudioHidden)
        m_pWndPage->SetAudioVisible(false);
}

WallCtrlScenePlan* WallCtrlPanel::GetScenePlanPage() const
{
    if (!m_pPlanPage) {
        // The window page stays the stack's first.
        WndPage();
        m_pPlanPage = new WallCtrlScenePlan(ui->stackedWidget);
        m_pPlanPage->setObjectName(QStringLiteral("oScenePlan"));
        ui->stackedWidget->addWidget(m_pPlanPage);
        // The page starts with the wall known so far; SetWallScene passes on later ones. The page
        // is added to the stack but not made current.
        m_pPlanPage->SetWallId(m_oWallInfo.lWallId);
    }
    return m_pPlanPage;
}

QPushButton* WallCtrlPanel::GetSaveBtn() const
{
    return ui->btnSave;
}

QPushButton* WallCtrlPanel::GetSplitJointBtn() const
{
    return ui->btnSplitJoint;
}

QPushButton* WallCtrlPanel::GetSortByPosBtn() const
{
    return ui->btnSortByPos;
}

QPushButton* WallCtrlPanel::GetBorderBtn() const
{
    return ui->btnBorder;
}

// ---- attaching a canvas -----------------------------------------------------------

void WallCtrlPanel::SetWallScene(WallScene* pScene)
{
    m_pCurScene = pScene;
    int nShowType = 0;
    if (pScene) {
        // Fills the three copies that the rest of this method and the tool buttons work from, so
        // it has to come before them.
        pScene->GetWallInfo(m_oWallInfo, m_oCapability, m_nSceneMode);
        nShowType = pScene->GetShowType();
        if (m_pPlanPage)
            m_pPlanPage->SetWallId(m_oWallInfo.lWallId);
        m_bAudioOut = pScene->HasAudioOut();
    }
    AttachLedList(pScene);
    // Without a valid wall id the whole panel is disabled, not just its single tools.
    setEnabled(m_oWallInfo.lWallId > 0);
    ui->btnLED->setVisible(m_oCapability.nMaxLed > 0);
    RefreshMapPage();
    // ShowCtrlPage may settle on another page than the one asked for. If the canvas reports type
    // 5, page 0 is shown, m_nShowType becomes 0 and the canvas is set to 0 as well.
    ShowCtrlPage(nShowType);
    // A show type without its page: the canvas edits the windows the panel shows.
    if (pScene && m_nShowType != nShowType)
        pScene->SetShowType(m_nShowType);

    // The window buttons follow the wall (the audio button again too).
    m_bWndCtrlSet = true;
    // A new attachment cancels an earlier HideWndAudio, so a caller that wants the button hidden
    // must ask again after SetWallScene.
    m_bWndAudioHidden = false;
    ApplyWndCtrl();
}

void WallCtrlPanel::SetScenePtr(WallScene* pScene)
{
    // Swaps the pointer alone. The wall data, the pages and the buttons stay as they are, unlike
    // with SetWallScene.
    m_pCurScene = pScene;
}

void WallCtrlPanel::SetCurPane(WallPane* pPane)
{
    // The screen is taken from the pane, so the two belong together, and a null pane clears both.
    m_pCurPane = pPane;
    m_pCurScreen = pPane ? pPane->GetScreen() : nullptr;
    // Clearing the selection does not build a page that nobody has opened; a real pane does.
    if (pPane || m_pWndPage)
        WndPage()->SetCurPane(pPane);
}

// Hands the same pane over again so that the page reads its state anew. The slots below call it
// after they have changed the pane or its screen.
void WallCtrlPanel::RefreshWndPage()
{
    WndPage()->SetCurPane(m_pCurPane);
}

void WallCtrlPanel::OnFinishPlayback(WallPane* pPane)
{
    // Other panes may finish too, but the page shows just the selected one. The null test keeps a
    // null pane from matching an empty selection.
    if (pPane && pPane == m_pCurPane)
        RefreshWndPage();
}

void WallCtrlPanel::OnRefreshPlayTime(N_TIME_T tTime, WallPane* pPane)
{
    // Times of panes that are not selected are dropped, or the page would show the time of another
    // window.
    if (pPane && pPane == m_pCurPane)
        WndPage()->SetPlayTime(tTime);
}

// ---- pages and tools ----------------------------------------------------------------

void WallCtrlPanel::ShowCtrlPage(int nType)
{
    QWidget* pPage = GetPage(nType);
    if (!pPage) {
        nType = 0;
        pPage = GetPage(0);
    }
    // Stored before UpdateToolButtons runs, because that method and the close button decide by it.
    m_nShowType = nType;
    ui->stackedWidget->setCurrentWidget(pPage);
    ui->frame_1->show();
    ui->btnWindow->setEnabled(true);
    ui->btnLED->setEnabled(true);
    // The order follows the page numbers of GetPage. The index stays within 0 to 2, as GetPage
    // gives a page for these numbers only and the fallback is 0.
    QPushButton* const arrPageBtn[] = {ui->btnWindow, ui->btnLED, ui->btnMap};
    arrPageBtn[nType]->setChecked(true);
    UpdateToolButtons();
}

// Works out each tool's visibility from the scene mode, the wall's capability and type, and the
// page shown. In mode 1 on a wall with roaming but no splicing, page 0 shows split, open, lock,
// unlock and close but no splice button. On page 1, close stays and the enable and disable buttons
// come in.
void WallCtrlPanel::UpdateToolButtons()
{
    const bool bRoaming = m_oCapability.IsRoaming() != 0;
    const bool bSplice = m_oCapability.IsSplice() != 0;
    const bool bPicker = m_nSceneMode == 0;
    const bool bAlarm = m_nSceneMode == 2;
    const bool bPage0 = m_nShowType == 0;
    const bool bPage1 = m_nShowType == 1;
    const bool bPage2 = m_nShowType == 2;
    const tagVideoWallType enType = m_oWallInfo.GetType();

    const bool bWndTools = !bPicker && bRoaming && bPage0;
    for (QPushButton* pBtn : {ui->btnSplit, ui->btnOpen, ui->btnLock, ui->btnUnlock})
        pBtn->setVisible(bWndTools);
    ui->btnClose->setVisible(!bPicker && bRoaming && !bPage2);
    ui->btnSplitJoint->setVisible(!bPicker && bSplice && bPage0);
    // SetSaveVisible takes effect through this line; mode 2 and the image page hide the button
    // whatever was set.
    ui->btnSave->setVisible(!bAlarm && m_bShowSave && !bPage2);
    ui->divider->setVisible(!bAlarm);
    ui->divider_2->setVisible(!bAlarm && m_bAudioOut && bPage0);
    ui->btnAudioManager->setVisible(!bAlarm && m_bAudioOut && bPage0 && enType == VIDEOWALL_TYPE_RXC);
    ui->btnSortByPos->setVisible(!bPicker && enType != VIDEOWALL_TYPE_DECODER && bPage0);
    for (QPushButton* pBtn : {ui->btnPlay, ui->btnStop, ui->btnPreview, ui->btnStopPreview})
        pBtn->setVisible(bPage0);
    ui->btnEnable->setVisible(bPage1);
    ui->btnDisable->setVisible(bPage1);

    // One button serves two pages, so its tip follows the page just as on_btnClose_clicked does.
    // Page 2 needs no tip because the button is hidden there.
    if (bPage0)
        ui->btnClose->setToolTip(tr("Close All Windows"));
    else if (bPage1)
        ui->btnClose->setToolTip(tr("Delete All LEDs"));
}

void WallCtrlPanel::OnPageButton(int nType)
{
    if (!m_pCurScene) {
        PanelLog(__LINE__, "pCurScene is null");
        return;
    }
    if (nType == 0)
        ui->btnClose->setToolTip(tr("Close All Windows"));
    else if (nType == 1)
        ui->btnClose->setToolTip(tr("Delete All LEDs"));
    QWidget* pPage = GetPage(nType);
    // This must be found out before ShowCtrlPage makes the page current, or each click would look
    // like one on the open page. With the window page open, a click on its own button folds the
    // stack away, while a click on the LED button keeps it open and changes the page.
    const bool bFold = ui->stackedWidget->isVisible() && pPage && ui->stackedWidget->currentWidget() == pPage;
    ui->stackedWidget->setVisible(!bFold);
    ShowCtrlPage(nType);
    // The canvas gets m_nShowType and not nType, since ShowCtrlPage may have fallen back to page
    // 0.
    m_pCurScene->SetShowType(m_nShowType);
}

void WallCtrlPanel::on_btnWindow_clicked()
{
    OnPageButton(0);
}

void WallCtrlPanel::on_btnLED_clicked()
{
    OnPageButton(1);
}

void WallCtrlPanel::on_btnMap_clicked()
{
    OnPageButton(2);
}

// Switches between the usual tools and a bare panel with OK and Cancel. On the way back the tools
// are worked out anew instead of just shown, so those the wall does not support stay hidden. The
// page stack is shown again even if it was folded before.
void WallCtrlPanel::SetNormalMode(bool bNormal)
{
    if (bNormal) {
        ui->frame_3->show();
        ui->stackedWidget->show();
        UpdateToolButtons();
    } else {
        ui->frame_3->hide();
        ui->stackedWidget->hide();
        // The list type is spelled out because buttons and dividers have different classes and no
        // common type could be deduced.
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui->btnSave, ui->btnSplit, ui->btnClose, ui->btnLock, ui->btnPlay, ui->btnStop, ui->btnOpen,
                 ui->btnUnlock, ui->btnEnable, ui->btnDisable, ui->btnSortByPos, ui->btnSplitJoint,
                 ui->btnAudioManager, ui->divider, ui->divider_2})
            pWidget->hide();
    }
    ui->btnOK->setVisible(!bNormal);
    ui->btnCancel->setVisible(!bNormal);
}

void WallCtrlPanel::OnConfirm()
{
    // Sent first, while the check boxes have not been cleared; the order of the three signals
    // matters to receivers connected directly.
    emit play_WndsPatrol();
    emit hide_CheckBox();
    emit clear_CheckBox();
    SetNormalMode(true);
}

// Ends the selection as OnConfirm does, but without the patrol signal.
void WallCtrlPanel::OnCancel()
{
    emit hide_CheckBox();
    emit clear_CheckBox();
    SetNormalMode(true);
}

// Both values strip the panel down; bEnable just decides whether saving is enabled and whether the
// preview buttons show. SetWallScene works out the tools again and would bring hidden ones back,
// so call this after it.
void WallCtrlPanel::SetKvmMode(bool bEnable)
{
    ui->frame_3->hide();
    ui->stackedWidget->hide();
    ui->btnSave->setVisible(m_bShowSave);
    ui->btnSave->setEnabled(bEnable);
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui->btnSplit, ui->btnClose, ui->btnLock, ui->btnPlay, ui->btnStop, ui->btnOpen, ui->btnUnlock,
             ui->btnEnable, ui->btnDisable, ui->btnSortByPos, ui->btnSplitJoint, ui->btnAudioManager, ui->divider,
             ui->divider_2, ui->btnOK, ui->btnCancel, ui->btnBorder})
        pWidget->hide();
    ui->btnPreview->setVisible(bEnable);
    ui->btnStopPreview->setVisible(bEnable);
}

// SetWallScene decides the LED button's visibility again, so this holds until the next call of it.
void WallCtrlPanel::HideLedPage()
{
    ui->btnLED->hide();
    if (m_pLedPage)
        m_pLedPage->hide();
}

void WallCtrlPanel::HideWndAudio()
{
    // The wish is kept in a flag, so it also works before the window page has been built.
    m_bWndAudioHidden = true;
    ApplyWndCtrl();
}

void WallCtrlPanel::SetSaveVisible(bool bShow)
{
    // Only stores the choice; the button follows at the next UpdateToolButtons or SetKvmMode.
    m_bShowSave = bShow;
}

void WallCtrlPanel::SetWinCodeChecked(bool bChecked)
{
    // setChecked does not emit clicked, so handlers of a real click are not started by this.
    ui->btnBorder->setChecked(bChecked);
}

void WallCtrlPanel::showEvent(QShowEvent* event)
{
    // The page below is not built when the stack was hidden explicitly, as SetKvmMode and
    // SetNormalMode(false) do.
    QWidget::showEvent(event);
    // Shown before any canvas came: the stack holds the window page.
    if (!ui->stackedWidget->isHidden())
        WndPage();
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(ui->btnOK);
}

void WallCtrlPanel::hideEvent(QHideEvent* event)
{
    // The pop-up is placed by screen coordinates and should not stay open without the button it
    // belongs to.
    m_pLayoutPop->hide();
    QWidget::hideEvent(event);
}

// ---- the selected window and sub-window ---------------------------------------------

WallScreen* WallCtrlPanel::NeedScreen()
{
    // __LINE__ is taken here, so the log entry points to this helper and not to the slot that
    // called it.
    if (!m_pCurScreen)
        PanelLog(__LINE__, "pCurScreen is null");
    return m_pCurScreen;
}

WallPane* WallCtrlPanel::NeedPane()
{
    if (!m_pCurPane)
        PanelLog(__LINE__, "pCurPane is null");
    return m_pCurPane;
}

WallScene* WallCtrlPanel::NeedScene(const char* pszMissing)
{
    // The caller passes the text, as the line number is the same for all callers.
    if (!m_pCurScene)
        PanelLog(__LINE__, pszMissing);
    return m_pCurScene;
}

// The scene comes from the selected screen, not from m_pCurScene. A result that is not null also
// means that m_pCurScreen is set, so the patrol slots use it without a test. A screen that is not
// in patrol is skipped without a log entry.
WallScene* WallCtrlPanel::PatrolScene()
{
    if (!m_pCurScreen || !m_pCurScreen->IsInPatrol())
        return nullptr;
    return m_pCurScreen->GetScene();
}

void WallCtrlPanel::OnMaximize()
{
    // The screen is tested first, so with both missing just the missing screen is logged.
    if (!NeedScreen() || !NeedScene("m_pCurScene is null"))
        return;
    m_pCurScene->MaximizeWnd(m_pCurScreen);
}

void WallCtrlPanel::OnCloseWnd()
{
    if (WallScreen* pScreen = NeedScreen())
        pScreen->OnClose();
}

void WallCtrlPanel::OnSetBottom()
{
    if (WallScreen* pScreen = NeedScreen())
        pScreen->SetBottom();
}

void WallCtrlPanel::OnSetTop()
{
    if (WallScreen* pScreen = NeedScreen())
        pScreen->SetTop();
}

void WallCtrlPanel::OnSetLock()
{
    WallScreen* pScreen = NeedScreen();
    if (!pScreen)
        return;
    pScreen->ToggleLock();
    // The page shows the lock state, so it has to read it again after the toggle.
    RefreshWndPage();
}

void WallCtrlPanel::OnSetLayout(VIDEO_LAYOUT_E enLayout)
{
    if (!NeedScreen() || !NeedScene("pCurScene is null"))
        return;
    // The scene checks the window count of the new layout first; if it refuses, the screen keeps
    // its layout.
    if (m_pCurScene->CheckLayoutWndCount(m_pCurScreen, enLayout))
        m_pCurScreen->SetLayout(enLayout);
}

void WallCtrlPanel::OnLiveView()
{
    WallPane* pPane = NeedPane();
    if (!pPane)
        return;
    pPane->Replay();
    RefreshWndPage();
}

void WallCtrlPanel::OnPlayback()
{
    WallPane* pPane = NeedPane();
    if (!pPane)
        return;
    pPane->OnSearchRecord();
    RefreshWndPage();
}

void WallCtrlPanel::OnPausePlay(bool bPause)
{
    WallPane* pPane = NeedPane();
    if (!pPane)
        return;
    if (bPause)
        pPane->OnPause();
    else
        pPane->OnResume();
}

void WallCtrlPanel::OnStopPlay()
{
    WallPane* pPane = NeedPane();
    // OnStop returning 0 is taken as success. Otherwise the page is left as it is, and OnSetSound
    // follows the same rule.
    if (pPane && pPane->OnStop() == 0)
        RefreshWndPage();
}

void WallCtrlPanel::OnSetSound(bool bOn)
{
    WallPane* pPane = NeedPane();
    if (pPane && pPane->SetAudioEnabled(bOn) == 0)
        RefreshWndPage();
}

void WallCtrlPanel::OnSetSoundVolume(qint32 nVolume)
{
    if (WallPane* pPane = NeedPane())
        pPane->SetAudioVolume(nVolume);
}

void WallCtrlPanel::OnSpeedPlay(PLAYBACK_SPEED_E enSpeed)
{
    if (WallPane* pPane = NeedPane())
        pPane->SetPreviewSpeed(enSpeed);
}

void WallCtrlPanel::OnAudio()
{
    if (WallPane* pPane = NeedPane())
        pPane->OnAudio();
}

void WallCtrlPanel::OnlinemousePressEvent(bool bClicked)
{
    // Seeks only when the flag is true. A missing pane is passed over without a log entry, unlike
    // in the slots that use NeedPane.
    if (bClicked && m_pCurPane)
        m_pCurPane->SeekWallPlayback();
}

void WallCtrlPanel::OnPausePatrol(bool bPause)
{
    if (WallScene* pScene = PatrolScene())
        pScene->PausePatrol(m_pCurScreen, bPause);
}

void WallCtrlPanel::OnPreviousPatrol()
{
    if (WallScene* pScene = PatrolScene())
        pScene->PreviousPatrol(m_pCurScreen);
}

void WallCtrlPanel::OnNextPatrol()
{
    if (WallScene* pScene = PatrolScene())
        pScene->NextPatrol(m_pCurScreen);
}

// ---- whole-wall tools -----------------------------------------------------------------

void WallCtrlPanel::OnSplitScene()
{
    // A second click on the split button closes the pop-up.
    if (m_pLayoutPop->isVisible()) {
        m_pLayoutPop->hide();
        return;
    }
    const QPoint ptBtn = ui->btnSplit->mapToGlobal(QPoint(0, 0));
    // Puts the pop-up above the button with a gap of 5 pixels: with the button's top at 900 and a
    // height of 300, it starts at 595.
    m_pLayoutPop->move(ptBtn.x(), ptBtn.y() - m_pLayoutPop->height() - 5);
    m_pLayoutPop->show();
    m_pLayoutPop->raise();
}

void WallCtrlPanel::OnSplitScene(VIDEO_LAYOUT_E enLayout)
{
    if (!NeedScene("pCurScene is null"))
        return;
    // The copies are read again before the split, but the tool buttons are not worked out anew.
    m_pCurScene->GetWallInfo(m_oWallInfo, m_oCapability, m_nSceneMode);
    m_pCurScene->SplitScene(enLayout);
}

void WallCtrlPanel::on_btnPlay_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->PlayAll();
}

void WallCtrlPanel::on_btnStop_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->StopAll();
}

void WallCtrlPanel::on_btnLock_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->LockAll();
}

void WallCtrlPanel::on_btnUnlock_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->UnlockAll();
}

void WallCtrlPanel::on_btnOpen_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->OpenWndByCoord();
}

// Acts on the page shown: windows on page 0, LEDs on page 1, nothing on page 2. The second branch
// tests the scene again, because the first one also fails when the scene is missing.
void WallCtrlPanel::on_btnClose_clicked()
{
    // Windows close after the operator's yes; LEDs go at once.
    if (NeedScene("pCurScene is null") && m_nShowType == 0)
        m_pCurScene->AskDeleteAllWnds();
    else if (m_pCurScene && m_nShowType == 1)
        m_pCurScene->DeleteAllLeds();
}

void WallCtrlPanel::on_btnAudioManager_clicked()
{
    if (!NeedScene("pCurScene is null"))
        return;
    m_pCurScene->OpenAudioManager();
    // Attaching the same scene again reads the wall and its audio output anew, so the audio tools
    // match what the manager left behind. The effects of SetWallScene apply here too, including
    // the end of HideWndAudio.
    SetWallScene(m_pCurScene);
}

void WallCtrlPanel::on_btnPreview_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->StartPreviewAll();
}

void WallCtrlPanel::on_btnStopPreview_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->StopPreviewAll();
}

void WallCtrlPanel::on_btnResetSwitch_clicked()
{
    // The three sizing buttons test the pointer directly, so without a canvas they do nothing and
    // log nothing.
    if (m_pCurScene)
        m_pCurScene->ResetSize();
}

void WallCtrlPanel::on_btnEnlarge_clicked()
{
    if (m_pCurScene)
        m_pCurScene->on_enLargeBtn_clicked();
}

void WallCtrlPanel::on_btnNarrow_clicked()
{
    if (m_pCurScene)
        m_pCurScene->on_narrowBtn_clicked();
}
