#include "wall/page/wall_ctrlwindow.h"
#include "ui_wall_ctrlwindow.h"

#include "framework/txt_rc.h"
#include "playback/playbacktimelineform.h"
#include "sequence/patrol_list.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_audiovolume.h"
#include "wall/wall_log.h"
#include "widgets/playctrl_layout.h"

#include <QEvent>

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
    ui->oTimeline->SetPanelVisible(false);
    ui->oTimeline->SetTitleVisible(false);
    ui->oTimeline->SetSearchVisible(true);
    ui->oTimeline->SetFreeScroll(true);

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

    ui->sldSpeed->setRange(0, SPEED_STEPS - 1);

    m_pAudioPop = new WallAudioVolume(this);
    m_pAudioPop->hide();
    m_nPlayType = PLAYTYPE_NONE;
    m_pLayoutPop = new PlayCtrlLayout(this, false);
    m_pLayoutPop->hide();
    ui->btnStatus->hide();

    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);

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
    connect(ui->oTimeline, &PlayBackTimelineForm::playRecord, this, &WallCtrlWindow::play_record);
    connect(ui->oTimeline, &PlayBackTimelineForm::get_play_time, this, &WallCtrlWindow::get_play_time);
    connect(ui->oTimeline, &PlayBackTimelineForm::click_search, this, &WallCtrlWindow::play_back);
    connect(ui->oTimeline, &PlayBackTimelineForm::time_changeslider, this, &WallCtrlWindow::onlin_changeslider);
    connect(ui->oTimeline, &PlayBackTimelineForm::time_changeslider, this, &WallCtrlWindow::OnlinemousePressEvent);
    connect(ui->btn_PatrolPrev, &QPushButton::clicked, this, &WallCtrlWindow::patrol_prev);
    connect(ui->btn_PatrolNext, &QPushButton::clicked, this, &WallCtrlWindow::patrol_next);
    connect(m_pAudioPop, &WallAudioVolume::setsldSpeakerValue, this, &WallCtrlWindow::set_SoundVolume);
    connect(m_pAudioPop, &WallAudioVolume::setSpeaker, this, &WallCtrlWindow::set_Sound);
    ui->btnAudio->installEventFilter(this);
}

WallCtrlWindow::~WallCtrlWindow()
{
    delete m_pAudioPop;
    delete m_pLayoutPop;
    delete ui;
}

PlayBackTimelineForm* WallCtrlWindow::GetTimeline() const { return ui->oTimeline; }
PatrolList* WallCtrlWindow::GetStepList() const { return ui->oPatrolList; }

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
    ui->btnAudio->setVisible(bFull && bAudio && nSceneMode != 2);
    m_nSceneMode = nSceneMode;
}

void WallCtrlWindow::SetPlaybackSupport(bool bSupport) { m_bPlaybackSupport = bSupport; }

void WallCtrlWindow::SetPlayTime(const N_TIME_T& lTime) { ui->oTimeline->SetPlayPos(lTime); }

void WallCtrlWindow::SetAudioVisible(bool bVisible) { ui->btnAudio->setVisible(bVisible); }

void WallCtrlWindow::SetSpeed(PLAYBACK_SPEED_E enSpeed)
{
    for (int i = 0; i < SPEED_STEPS; ++i) {
        if (kCtrlWndSpeeds[i] == enSpeed) {
            ui->sldSpeed->setValue(i);
            return;
        }
    }
}

void WallCtrlWindow::on_btn1_clicked() { emit set_layout(VLAYOUT_1); }
void WallCtrlWindow::on_btn4_clicked() { emit set_layout(VLAYOUT_4); }
void WallCtrlWindow::on_btn9_clicked() { emit set_layout(VLAYOUT_9); }
void WallCtrlWindow::on_btn16_clicked() { emit set_layout(VLAYOUT_16); }

void WallCtrlWindow::on_btnLayout_clicked() {}

void WallCtrlWindow::on_btnPlay_clicked() {}

void WallCtrlWindow::OnChangeStream(N_LPVOID, int) {}

void WallCtrlWindow::OnChangePreset(N_LPVOID, CHN_ID, int) {}

void WallCtrlWindow::OnDeleteAll(N_LPVOID) {}

void WallCtrlWindow::on_btnBottom_clicked() { emit set_bottom(); }
void WallCtrlWindow::on_btnTop_clicked() { emit set_top(); }

void WallCtrlWindow::on_btnLock_clicked()
{
    emit set_lock();
    RefreshLockTip();
}

void WallCtrlWindow::OnSpeedChanged(int nPos)
{
    if (nPos < 0 || nPos >= SPEED_STEPS)
        return;
    ui->label_speed->setText(SpeedLabel(nPos));
    emit speed_play(kCtrlWndSpeeds[nPos]);
}

void WallCtrlWindow::on_btnAudio_clicked() { emit sig_Audio(); }

void WallCtrlWindow::on_btn_PatrolPause_clicked() {}

void WallCtrlWindow::OnlinemousePressEvent(bool) {}

bool WallCtrlWindow::eventFilter(QObject* pWatched, QEvent* pEvent) { return QWidget::eventFilter(pWatched, pEvent); }

void WallCtrlWindow::showEvent(QShowEvent* pEvent) { QWidget::showEvent(pEvent); }

void WallCtrlWindow::hideEvent(QHideEvent* pEvent)
{
    m_pAudioPop->hide();
    QWidget::hideEvent(pEvent);
}

void WallCtrlWindow::RefreshScreen(WallScreen*) {}
void WallCtrlWindow::RefreshPane(WallScreen*, WallPane*) {}
void WallCtrlWindow::RefreshLayoutBtns(const QList<int>&) {}
void WallCtrlWindow::ShowPatrolMode(WallScreen*) {}
void WallCtrlWindow::ShowPlaybackMode(WallPane*) {}
void WallCtrlWindow::ShowLiveMode(WallPane*) {}
void WallCtrlWindow::ShowIdleMode(WallPane*) {}
void WallCtrlWindow::ShowTimelineRows(int) {}
void WallCtrlWindow::RefreshPlayTip() {}
void WallCtrlWindow::RefreshLockTip() {}
void WallCtrlWindow::RefreshPatrolTips() {}
void WallCtrlWindow::LogWarn(const char* pszText) { WallLog("wall_ctrlwindow", 4, __LINE__, QString::fromLatin1(pszText)); }
