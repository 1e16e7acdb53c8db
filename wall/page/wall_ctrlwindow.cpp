/*
 * Drives the window page of the wall control panel: it shows the state of the selected sub-window
 * and turns clicks into signals for the owner. SetCurPane is the way in for a selection; it
 * refreshes the buttons that depend on the whole window first, then picks one of four modes
 * (patrol, playback, live, idle) for the rest. The chosen play type is kept, and later clicks on
 * the play and patrol buttons are read against it. The step list is the exception to the signals,
 * as its actions call the pane directly. The timeline and the volume pop-up are built on first
 * need.
 */
#include "wall/page/wall_ctrlwindow.h"
#include "framework/window_front.h"
#include "ui_wall_ctrlwindow.h"

#include "framework/txt_rc.h"
#include "video/timeline/playbacktimelineform.h"
#include "sequence/patrol_list.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_audiovolume.h"
#include "wall/wall_log.h"
#include "video/playctrl_layout.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {


// Slider position -> speed code.
const PLAYBACK_SPEED_E kCtrlWndSpeeds[WallCtrlWindow::SPEED_STEPS] = {
    PBSPEED_FB_256, PBSPEED_FB_128, PBSPEED_FB_64, PBSPEED_FB_32, PBSPEED_FB_16, PBSPEED_FB_8, PBSPEED_FB_4,
    PBSPEED_B_2,    PBSPEED_B_1,    PBSPEED_F_1_4, PBSPEED_F_1_2, PBSPEED_F_1,   PBSPEED_F_2,  PBSPEED_FF_4,
    PBSPEED_FF_8,   PBSPEED_FF_16,  PBSPEED_FF_32, PBSPEED_FF_64, PBSPEED_FF_128, PBSPEED_FF_256};

} // namespace

WallCtrlWindow::WallCtrlWindow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlWindow)
{
    ui->setupUi(this);

    // The renaming has to follow setupUi, which ends by connecting slots such as on_btn1_clicked
    // to the buttons by object name. Renamed earlier, the buttons would lose those slots. The C++
    // members keep their old names.
    ui->btn1->setObjectName("WallScreen1");
    ui->btn4->setObjectName("WallScreen4");
    ui->btn9->setObjectName("WallScreen9");
    ui->btn16->setObjectName("WallScreen16");
    ui->btnLayout->setObjectName("WallScreenLayout");
    ui->btnFull->setObjectName("WallFullScreen");
    ui->btnFull->setCheckable(true);
    ui->btnPlay->setObjectName("WallBtnPlay");
    ui->btnStop->setObjectName("WallBtnStop");
    ui->btnLock->setObjectName("WallBtnLock");
    ui->btnLock->setCheckable(true);
    ui->btnBottom->setObjectName("WallBtnBottom");
    ui->btnTop->setObjectName("WallBtnTop");
    ui->btnAudio->setObjectName("WallBtnAudio");
    // Four buttons share this object name on purpose of lookup by style: one id selector covers
    // them all, so none can be addressed alone by name.
    ui->btnLive->setObjectName("WallbtnPlayback");
    ui->btnPlayback->setObjectName("WallbtnPlayback");
    ui->btnStatus->setObjectName("WallbtnPlayback");
    ui->btnClose->setObjectName("WallbtnPlayback");
    ui->frame->setObjectName("FrameCtrlWindow");
    ui->label_speed->setObjectName("WallPlayBackSpeed");
    ui->btn_PatrolPause->setObjectName("GHPatrolPlay");
    ui->btn_PatrolPrev->setObjectName("GHPatrolPrevious");
    ui->btn_PatrolNext->setObjectName("GHPatrolNext");
    ui->sldSpeed->setObjectName("PlaybackSpeed");

    ui->oPatrolList->SetEditMode(false);
    ui->oPatrolList->SetCheckPtzRight(true);

    // Slider positions index kCtrlWndSpeeds, which lists 20 speeds from fastest backward to
    // fastest forward. Position 0 is PBSPEED_FB_256, 11 is PBSPEED_F_1 and 19 is PBSPEED_FF_256.
    // The table and SPEED_STEPS have to change together.
    ui->sldSpeed->setRange(0, SPEED_STEPS - 1);

    m_nPlayType = PLAYTYPE_NONE;
    m_pLayoutPop = new PlayCtrlLayout(this, false);
    m_pLayoutPop->hide();
    ui->btnStatus->hide();

    CVideoWallInfo oWall;
    CRXCCapability oCap;
    // Gives a first value for playback support; SetPlaybackSupport can replace it later.
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    m_bPlaybackSupport = PlaybackSupportOf(oCap);

    connect(ui->btnFull, &QPushButton::clicked, this, &WallCtrlWindow::maximize);
    connect(ui->btnClose, &QPushButton::clicked, this, &WallCtrlWindow::close_wnd);
    connect(ui->btnStop, &QPushButton::clicked, this, &WallCtrlWindow::stop_play);
    connect(ui->btnLive, &QPushButton::clicked, this, &WallCtrlWindow::live_view);
    connect(ui->btnPlayback, &QPushButton::clicked, this, &WallCtrlWindow::play_back);
    connect(m_pLayoutPop, &PlayCtrlLayout::OnClickLayout, this, &WallCtrlWindow::set_layout);
    connect(ui->oPatrolList, &PatrolList::change_stream, this, &WallCtrlWindow::OnChangeStream);
    connect(ui->oPatrolList, &PatrolList::change_preset, this, &WallCtrlWindow::OnChangePreset);
    connect(ui->oPatrolList, &PatrolList::delete_all, this, &WallCtrlWindow::OnDeleteAll);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &WallCtrlWindow::OnSpeedChanged);
    connect(ui->btn_PatrolPrev, &QPushButton::clicked, this, &WallCtrlWindow::patrol_prev);
    connect(ui->btn_PatrolNext, &QPushButton::clicked, this, &WallCtrlWindow::patrol_next);
    // The volume pop-up opens on hover, which a button has no signal for, so eventFilter watches
    // for the enter event.
    ui->btnAudio->installEventFilter(this);
}

// The pop-ups are children of this widget too; deleting them here takes them off the child list,
// so Qt does not delete them again. The audio pop-up may still be null, which delete accepts. The
// timeline is left to its parent.
WallCtrlWindow::~WallCtrlWindow()
{
    delete m_pAudioPop;
    delete m_pLayoutPop;
    delete ui;
}

// Returns the timeline, building it on the first call, so callers may use the result unchecked.
// Code that must not create one tests m_pTimeline instead, as HideTimeline and IsTimelineShown do.
PlayBackTimelineForm* WallCtrlWindow::GetTimeline() const
{
    if (m_pTimeline)
        return m_pTimeline;
    auto* pSelf = const_cast<WallCtrlWindow*>(this);
    // Above the button frame.
    m_pTimeline = new PlayBackTimelineForm(pSelf);
    m_pTimeline->setObjectName(QStringLiteral("oTimeline"));
    m_pTimeline->setMinimumSize(QSize(0, 48));
    m_pTimeline->setMaximumSize(QSize(16777215, 48));
    // Qt shows a child added to the layout of a visible parent unless it was hidden explicitly.
    // Without this the timeline would pop up in modes that do not want it.
    if (!m_bTimelineWanted)
        m_pTimeline->hide();
    m_pTimeline->SetPanelVisible(false);
    m_pTimeline->SetTitleVisible(false);
    m_pTimeline->SetSearchVisible(true);
    m_pTimeline->SetFreeScroll(true);
    ui->verticalLayout_2->insertWidget(0, m_pTimeline);
    connect(m_pTimeline, &PlayBackTimelineForm::playRecord, pSelf, &WallCtrlWindow::play_record);
    connect(m_pTimeline, &PlayBackTimelineForm::get_play_time, pSelf, &WallCtrlWindow::get_play_time);
    connect(m_pTimeline, &PlayBackTimelineForm::click_search, pSelf, &WallCtrlWindow::play_back);
    connect(m_pTimeline, &PlayBackTimelineForm::time_changeslider, pSelf, &WallCtrlWindow::onlin_changeslider);
    connect(m_pTimeline, &PlayBackTimelineForm::time_changeslider, pSelf, &WallCtrlWindow::OnlinemousePressEvent);
    // If the page is not visible yet, the timeline appears together with it.
    if (m_bTimelineWanted && isVisible())
        m_pTimeline->show();
    return m_pTimeline;
}

// Clearing the wish matters even when no timeline exists: a later GetTimeline or showEvent would
// otherwise bring one up.
void WallCtrlWindow::HideTimeline()
{
    m_bTimelineWanted = false;
    if (m_pTimeline)
        m_pTimeline->hide();
}

bool WallCtrlWindow::IsTimelineShown() const
{
    // Also false while the page itself is hidden, since isVisible takes the parents into account.
    return m_pTimeline && m_pTimeline->isVisible();
}

PatrolList* WallCtrlWindow::GetStepList() const { return ui->oPatrolList; }

bool WallCtrlWindow::PlaybackSupportOf(const CRXCCapability& oCap)
{
    return oCap.bPreview != 0;
}

// Position 11 gives PBSPEED_F_1; -1 and 20 lie outside the table and give PBSPEED_NONE.
PLAYBACK_SPEED_E WallCtrlWindow::SpeedCode(int nPos)
{
    if (nPos < 0 || nPos >= SPEED_STEPS)
        return PBSPEED_NONE;
    return kCtrlWndSpeeds[nPos];
}

QString WallCtrlWindow::SpeedLabel(int nPos)
{
    if (nPos < 0 || nPos >= SPEED_STEPS)
        return QString();
    return TxtRc::PlaySpeedText(kCtrlWndSpeeds[nPos]) + QLatin1Char('x');
}

// A null pane clears the page. The window part runs first because the pane part has the last word
// on shared controls: it may turn the audio button on, or off again for a patrol.
void WallCtrlWindow::SetCurPane(WallPane* pPane)
{
    WallScreen* pScreen = pPane ? pPane->GetScreen() : nullptr;
    RefreshScreen(pScreen);
    RefreshPane(pScreen, pPane);
}

void WallCtrlWindow::SetWndCtrl(bool bFull, bool bRoaming, bool bAudio, int nSceneMode)
{
    ui->btnTop->setVisible(bRoaming);
    ui->btnBottom->setVisible(bRoaming);
    ui->btnLock->setVisible(bRoaming);
    ui->btnClose->setVisible(bRoaming);
    ui->btnFull->setVisible(bFull);
    // Audio needs both flags and a scene mode other than 2: with bFull and bAudio true, mode 1
    // shows the button and mode 2 hides it.
    ui->btnAudio->setVisible(bFull && bAudio && nSceneMode != 2);
    // Read again by ShowDecodeButtons, so the playback button follows a new mode only at the next
    // pane refresh.
    m_nSceneMode = nSceneMode;
}

// Stores the flag only; the buttons change at the next SetCurPane.
void WallCtrlWindow::SetPlaybackSupport(bool bSupport) { m_bPlaybackSupport = bSupport; }

void WallCtrlWindow::SetPlayTime(const N_TIME_T& lTime) { GetTimeline()->SetPlayPos(lTime); }

// Holds until the next SetWndCtrl, which sets the same visibility from its own arguments.
void WallCtrlWindow::SetAudioVisible(bool bVisible) { ui->btnAudio->setVisible(bVisible); }

// A speed that is not in the table leaves the slider and label as they were.
void WallCtrlWindow::SetSpeed(PLAYBACK_SPEED_E enSpeed)
{
    for (int i = 0; i < SPEED_STEPS; ++i) {
        if (kCtrlWndSpeeds[i] == enSpeed) {
            // Showing the speed is no request for it: nothing goes back to the pane.
            const QSignalBlocker oBlock(ui->sldSpeed);
            ui->sldSpeed->setValue(i);
            // OnSpeedChanged does not run while the slider's signals are blocked, so the label is
            // set here.
            ui->label_speed->setText(SpeedLabel(i));
            return;
        }
    }
}

void WallCtrlWindow::on_btn1_clicked() { emit set_layout(VLAYOUT_1); }
void WallCtrlWindow::on_btn4_clicked() { emit set_layout(VLAYOUT_4); }
void WallCtrlWindow::on_btn9_clicked() { emit set_layout(VLAYOUT_9); }
void WallCtrlWindow::on_btn16_clicked() { emit set_layout(VLAYOUT_16); }

void WallCtrlWindow::on_btnLayout_clicked()
{
    // The button works as a toggle: a second click closes the pop-up.
    if (m_pLayoutPop->isVisible()) {
        m_pLayoutPop->hide();
        return;
    }
    // The buttons sit in the frame below the timeline.
    QPoint oPos = mapToGlobal(ui->btnLayout->pos());
    // pos() is relative to the button's frame but is mapped as if relative to this widget, so the
    // timeline's height above the frame has to be added.
    if (IsTimelineShown())
        oPos.ry() += m_pTimeline->height();
    // Leaves a gap of 5 pixels above the button. With a mapped y of 852, a timeline 48 high and a
    // pop-up 200 high, the top lands at 852 + 48 - 200 - 5 = 695.
    m_pLayoutPop->move(oPos.x(), oPos.y() - m_pLayoutPop->height() - 5);
    m_pLayoutPop->show();
    m_pLayoutPop->raise();
    m_pLayoutPop->adjustSize();
}

// A checkable button has already toggled when clicked arrives, so isChecked is the new state:
// checked means run, and pause_play(false) goes out. An idle window starts live view instead; for
// live types no signal is sent.
void WallCtrlWindow::on_btnPlay_clicked()
{
    if (m_nPlayType == PLAYTYPE_NONE)
        emit live_view();
    else if (m_nPlayType == PLAYTYPE_PLAYBACK || m_nPlayType == PLAYTYPE_PATROL)
        emit pause_play(!ui->btnPlay->isChecked());
    RefreshPlayTip();
}

void WallCtrlWindow::OnChangeStream(N_LPVOID pItem, int nStream)
{
    // The list hands back an untyped pointer and the cast checks nothing, so pItem must be a
    // WallPane or null. The same holds for the two slots below.
    WallPane* pPane = static_cast<WallPane*>(pItem);
    if (!pPane)
        return;
    // Only the stream changes; the channel is the one the pane already has.
    pPane->PlayStream(pPane->GetSubWndInfo().lChnId, nStream, 0);
}

void WallCtrlWindow::OnChangePreset(N_LPVOID pItem, CHN_ID lChnId, int nPreset)
{
    WallPane* pPane = static_cast<WallPane*>(pItem);
    if (!pPane)
        return;
    pPane->GotoPreset(lChnId, nPreset);
}

void WallCtrlWindow::OnDeleteAll(N_LPVOID pItem)
{
    WallPane* pPane = static_cast<WallPane*>(pItem);
    if (!pPane)
        return;
    pPane->CloseSubWnd();
}

void WallCtrlWindow::on_btnBottom_clicked() { emit set_bottom(); }
void WallCtrlWindow::on_btnTop_clicked() { emit set_top(); }

void WallCtrlWindow::on_btnLock_clicked()
{
    emit set_lock();
    // Slots connected directly have run by the time emit returns, so the tip reflects any change
    // they made to the button's check state.
    RefreshLockTip();
}

// Runs for slider moves that should reach the player; SetSpeed blocks the signal, so merely
// displaying a speed sends no request.
void WallCtrlWindow::OnSpeedChanged(int nPos)
{
    if (nPos < 0 || nPos >= SPEED_STEPS)
        return;
    ui->label_speed->setText(SpeedLabel(nPos));
    emit speed_play(kCtrlWndSpeeds[nPos]);
}

void WallCtrlWindow::on_btnAudio_clicked() { emit sig_Audio(); }

void WallCtrlWindow::on_btn_PatrolPause_clicked()
{
    if (m_nPlayType == PLAYTYPE_PATROL)
        emit patrol_pause(!ui->btn_PatrolPause->isChecked());
    RefreshPatrolTips();
}

void WallCtrlWindow::OnlinemousePressEvent(bool /*bClicked*/)
{
    // The panel acts on the relayed onlin_changeslider.
}

// Built on the first hover over an enabled audio button. Its signals are relayed unchanged, so the
// owner applies the sound settings.
WallAudioVolume* WallCtrlWindow::GetAudioPop() const
{
    if (m_pAudioPop)
        return m_pAudioPop;
    auto* pSelf = const_cast<WallCtrlWindow*>(this);
    m_pAudioPop = new WallAudioVolume(pSelf);
    m_pAudioPop->hide();
    connect(m_pAudioPop, &WallAudioVolume::setsldSpeakerValue, pSelf, &WallCtrlWindow::set_SoundVolume);
    connect(m_pAudioPop, &WallAudioVolume::setSpeaker, pSelf, &WallCtrlWindow::set_Sound);
    return m_pAudioPop;
}

bool WallCtrlWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The pop-up needs a current audio channel and a window that is not running a sequence.
    if (pWatched == ui->btnAudio && pEvent->type() == QEvent::Enter && m_oAudioOut.lChnId > 0 && !m_bInPatrol) {
        if (m_pAudioPop)
            m_pAudioPop->hide();
        if (ui->btnAudio->isEnabled()) {
            // Called for its side effect: it makes sure m_pAudioPop is set for the lines below.
            GetAudioPop();
            const QPoint oTopLeft = ui->btnAudio->mapToGlobal(QPoint(0, 0));
            // Centres the pop-up over the button: a button at x 500 and 40 wide with a pop-up 100
            // wide gives 500 + 20 - 50 = 470. Its bottom edge touches the button's top.
            const int nX = oTopLeft.x() + ui->btnAudio->width() / 2 - m_pAudioPop->width() / 2;
            const int nY = oTopLeft.y() - m_pAudioPop->height();
            m_pAudioPop->move(nX, nY);
            m_pAudioPop->SetAudioState(m_oAudioOut.nMute == 0, m_oAudioOut.nVolume);
            m_pAudioPop->show();
        }
    }
    // The event is passed on, not consumed, so the button still gets its own hover handling.
    return QWidget::eventFilter(pWatched, pEvent);
}

void WallCtrlWindow::showEvent(QShowEvent* pEvent)
{
    // Shown before any refresh: the bar comes with its (empty) timeline.
    if (m_bTimelineWanted && !m_pTimeline)
        GetTimeline()->show();
    QWidget::showEvent(pEvent);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(ui->btnLive);
}

void WallCtrlWindow::hideEvent(QHideEvent* pEvent)
{
    // eventFilter hides the pop-up only on a new enter event, so it has to be closed here when the
    // page goes away.
    if (m_pAudioPop)
        m_pAudioPop->hide();
    QWidget::hideEvent(pEvent);
}

// ---- refresh ------------------------------------------------------------------------

void WallCtrlWindow::RefreshScreen(WallScreen* pScreen)
{
    // Stays empty without a window, which makes RefreshLayoutBtns disable every layout button.
    QList<int> lstLayout;
    if (!pScreen) {
        ui->btnBottom->setEnabled(false);
        ui->btnTop->setEnabled(false);
        ui->btnLock->setChecked(false);
        ui->btnLock->setEnabled(false);
        ui->btnFull->setChecked(false);
        ui->btnFull->setEnabled(false);
        ui->btnStatus->setEnabled(false);
        ui->btnClose->setEnabled(false);
        ui->btnAudio->setEnabled(false);
    } else {
        std::list<tagVideoLayout> lstItems;
        pScreen->GetLayoutItems(lstItems);
        for (tagVideoLayout enLayout : lstItems)
            lstLayout << static_cast<int>(enLayout);
        ui->btnBottom->setEnabled(true);
        ui->btnTop->setEnabled(true);
        bool bChecked = true;
        bool bEnabled = true;
        pScreen->GetLockState(bChecked, bEnabled);
        // setChecked does not raise clicked, so showing the state sends no lock request back. The
        // full screen button below relies on the same.
        ui->btnLock->setChecked(bChecked);
        ui->btnLock->setEnabled(bEnabled);
        // Both flags are reset so that the lock's answers cannot carry over into the full screen
        // state.
        bChecked = true;
        bEnabled = true;
        pScreen->GetFullState(bChecked, bEnabled);
        ui->btnFull->setChecked(bChecked);
        ui->btnFull->setEnabled(bEnabled);
        ui->btnStatus->setEnabled(true);
        ui->btnClose->setEnabled(true);
        RefreshLockTip();
        RefreshPatrolTips();
    }
    RefreshLayoutBtns(lstLayout);
}

void WallCtrlWindow::RefreshLayoutBtns(const QList<int>& lstLayout)
{
    ui->btn1->setEnabled(lstLayout.contains(VLAYOUT_1));
    ui->btn4->setEnabled(lstLayout.contains(VLAYOUT_4));
    ui->btn9->setEnabled(lstLayout.contains(VLAYOUT_9));
    ui->btn16->setEnabled(lstLayout.contains(VLAYOUT_16));
    // The pop-up button stays usable when the window offers only layouts that have no button of
    // their own here.
    ui->btnLayout->setEnabled(!lstLayout.isEmpty());
    m_pLayoutPop->SetShownLayouts(lstLayout);
}

void WallCtrlWindow::RefreshPane(WallScreen* pScreen, WallPane* pPane)
{
    m_nPlayType = PLAYTYPE_NONE;
    if (pPane)
        m_nPlayType = pPane->GetSubWndInfo().nPlayType;
    if (pScreen)
        m_bInPatrol = pScreen->IsInPatrol();

    CViewRes oRes;
    if (pScreen && m_bInPatrol) {
        // A running sequence overrides the pane's own play type, so this branch is tested before
        // playback and live.
        m_nPlayType = PLAYTYPE_PATROL;
        oRes.nResType = VIEWRES_SEQUENCE;
        oRes.nPatrolId = pScreen->GetPatrolId();
        WallScene* pScene = pScreen->GetScene();
        CPatrolSceneWndsBindInfo oBind;
        // The list wants the sequence's id. If the window reports 7 and its binding has lSeqId 3,
        // sequence 3 is loaded; when the lookup returns -1, the 7 stays.
        if (pScene && pScene->GetPatrolBindInfo(oRes.nPatrolId, oBind) != -1)
            oRes.nPatrolId = oBind.lSeqId;
        ShowPatrolMode(pScreen);
    } else if (m_nPlayType == PLAYTYPE_PLAYBACK && pPane) {
        ShowPlaybackMode(pPane);
    } else if ((m_nPlayType == PLAYTYPE_LIVE || m_nPlayType == PLAYTYPE_LIVE_ALARM) && pPane) {
        const CVideoWallSceneSubWndInfo& oInfo = pPane->GetSubWndInfo();
        oRes.nResType = VIEWRES_CHANNEL;
        oRes.oChnRes.lChnId = oInfo.lChnId;
        oRes.oChnRes.nStream = oInfo.nStream;
        oRes.oChnRes.nPreset = oInfo.nPreset;
        ShowLiveMode(pPane);
    } else {
        ShowIdleMode(pPane);
    }

    ui->oPatrolList->SetStreamEnable(m_bPlaybackSupport);
    // In playback and idle modes oRes is still as constructed, so the list is loaded without a
    // channel or sequence from here.
    ui->oPatrolList->LoadPatrol(pPane, oRes);
}

void WallCtrlWindow::ShowPatrolMode(WallScreen* pScreen)
{
    if (!pScreen) {
        LogWarn("pScreen is null");
        return;
    }
    HideTimeline();
    ui->btnLive->hide();
    ShowPlaybackButton(m_bPlaybackSupport, false);
    // In this mode pausing belongs to btn_PatrolPause, so the ordinary play button is switched
    // off.
    ui->btnPlay->setEnabled(false);
    ui->btnPlay->setChecked(false);
    ui->btnStop->setEnabled(true);
    // Must come before setChecked, which a button that is not checkable ignores.
    ui->btn_PatrolPause->setCheckable(true);
    ui->btn_PatrolPause->setChecked(!pScreen->IsPatrolPaused());
    SetPatrolButtonsVisible(true);
    HideSpeed();
    ui->btnAudio->setEnabled(false);
    RefreshPlayTip();
    RefreshPatrolTips();
}

void WallCtrlWindow::ShowPlaybackMode(WallPane* pPane)
{
    if (!pPane) {
        LogWarn("pPane is null");
        return;
    }
    const bool bPreview = pPane->IsPreviewVisible();
    // The timeline and the pause control are offered only while the pane's preview is visible;
    // otherwise the page keeps just live, stop and audio.
    if (bPreview) {
        CViewRes oRes;
        pPane->GetViewRes(oRes);
        RECORD_SRC_E enSrc = RECORD_SRC_NONE;
        QMap<RECORD_SRC_E, RECORD_LIST>* pMap = pPane->GetRecordList(enSrc);
        GetTimeline()->SetRecordResult(oRes.oChnRes.lChnId, *pPane->GetPlaybackDate(), pMap, RECORD_TYPE_NORMAL, -1);
        m_pTimeline->SetPlaySrc(enSrc);
        ShowTimelineRows(static_cast<int>(enSrc));
        // The play button follows the playback: checked while it runs, so
        // that a paused playback can be resumed from here.
        ui->btnPlay->setCheckable(true);
        ui->btnPlay->setEnabled(true);
        ui->btnPlay->setChecked(!pPane->IsPlaybackPaused());
    } else {
        HideTimeline();
        ui->btnPlay->setEnabled(false);
        ui->btnPlay->setChecked(false);
        HideSpeed();
    }
    const int nRight = pPane->GetChnRights();
    ui->btnLive->show();
    // Bit 0x1 of the channel rights allows live view and bit 0x2 playback. Rights of 2 therefore
    // leave this button grey, while the playback button in the decode modes is enabled.
    ui->btnLive->setEnabled((nRight & 0x1) != 0);
    ui->btnPlayback->hide();
    ui->btnStop->setEnabled(true);
    ui->btnAudio->setEnabled(true);
    m_oAudioOut = pPane->GetSubWndInfo().oAudioOut;
    RefreshPlayTip();
}

void WallCtrlWindow::ShowTimelineRows(int nRecordSrc)
{
    // For these two values the timeline keeps its present visibility and rows.
    if (nRecordSrc == RECORD_SRC_NONE || nRecordSrc == RECORD_SRC_ALL)
        return;
    GetTimeline()->SetRowsVisible(false, (nRecordSrc & RECORD_SRC_DEVICE) != 0, false);
    // Set after GetTimeline, which may just have built the timeline hidden. The flag lets it
    // reappear with the page if the page is hidden now.
    m_bTimelineWanted = true;
    m_pTimeline->show();
}

void WallCtrlWindow::ShowLiveMode(WallPane* pPane)
{
    if (!pPane) {
        LogWarn("pPane is null");
        return;
    }
    // Live is already decoding, so start is off and stop is on.
    ShowDecodeButtons(pPane->GetChnRights(), false, true);
    ui->btnAudio->setEnabled(true);
    m_oAudioOut = pPane->GetSubWndInfo().oAudioOut;
}

void WallCtrlWindow::ShowIdleMode(WallPane* pPane)
{
    // Also reached by a pane whose play type has no mode of its own. Without a pane the rights are
    // 0, which disables both start and playback.
    const int nRight = pPane ? pPane->GetChnRights() : 0;
    ShowDecodeButtons(nRight, (nRight & 0x1) != 0, false);
    if (pPane) {
        ui->btnAudio->setEnabled(true);
        m_oAudioOut = pPane->GetSubWndInfo().oAudioOut;
    } else {
        // Drops the previous pane's audio state, which the hover pop-up would otherwise go on
        // using.
        m_oAudioOut = CAudioOutInfo();
    }
}

// The live and idle modes: no timeline, patrol or speed controls; the
// playback button follows the channel rights nRight.
void WallCtrlWindow::ShowDecodeButtons(int nRight, bool bPlayEnabled, bool bStopEnabled)
{
    HideTimeline();
    ui->btnLive->hide();
    ShowPlaybackButton(m_nSceneMode != 2 && m_bPlaybackSupport, (nRight & 0x2) != 0);
    // Here the button is a plain start button, not a pause toggle. Making it uncheckable also
    // clears a check mark left by playback, and ShowPlaybackMode makes it checkable again.
    ui->btnPlay->setCheckable(false);
    ui->btnPlay->setEnabled(bPlayEnabled);
    ui->btnPlay->setToolTip(tr("Start Decoding"));
    ui->btnStop->setEnabled(bStopEnabled);
    SetPatrolButtonsVisible(false);
    HideSpeed();
}

void WallCtrlWindow::ShowPlaybackButton(bool bShow, bool bEnabled)
{
    if (bShow) {
        ui->btnPlayback->show();
        ui->btnPlayback->setEnabled(bEnabled);
    } else {
        ui->btnPlayback->hide();
    }
}

void WallCtrlWindow::SetPatrolButtonsVisible(bool bVisible)
{
    ui->btn_PatrolPause->setVisible(bVisible);
    ui->btn_PatrolPrev->setVisible(bVisible);
    ui->btn_PatrolNext->setVisible(bVisible);
}

void WallCtrlWindow::HideSpeed()
{
    ui->sldSpeed->hide();
    ui->label_speed->hide();
}

// ---- tool tips ----------------------------------------------------------------------

void WallCtrlWindow::RefreshPlayTip()
{
    // The tip names what the next click does: a checked button is running, so it offers Pause. The
    // patrol button below follows the same rule.
    ui->btnPlay->setToolTip(ui->btnPlay->isChecked() ? tr("Pause") : tr("Play"));
}

void WallCtrlWindow::RefreshLockTip()
{
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Unlock") : tr("Lock"));
}

void WallCtrlWindow::RefreshPatrolTips()
{
    ui->btn_PatrolPause->setToolTip(ui->btn_PatrolPause->isChecked() ? tr("Pause") : tr("Resume"));
    ui->btn_PatrolPrev->setToolTip(tr("Previous"));
    ui->btn_PatrolNext->setToolTip(tr("Next"));
}

void WallCtrlWindow::LogWarn(const char* pszText)
{
    // __LINE__ expands here, so every caller logs the same line number and the text has to tell
    // the cases apart.
    WallLog("wall_ctrlwindow", 4, __LINE__, QString::fromLatin1(pszText));
}
