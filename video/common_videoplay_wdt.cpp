/*
 * Builds a single playback pane with a control bar and turns button clicks into calls on the pane
 * and its playback manager. Two flags steer it: m_bHasRecord says whether there is something to
 * play or download, m_bPaused whether play resumes or starts afresh. Speed changes run from the
 * slider through OnSpeedChanged and the changePlaySpeed signal to OnSpeedPlay. In full screen the
 * event filter swaps the control bar with a thin strip.
 */
#include "video/common_videoplay_wdt.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "video/screen_ids.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "video/record_cut.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The line number is a parameter so that __LINE__ is taken at the caller and the log names the
// place that reported.
void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "common_videoplay_wdt", nLine, strText);
}

// The slider position is the index into this table, so the order is what the operator sees. It has
// 20 entries, positions 0 to 19; PBSPEED_F_1 is at index 11.
const PLAYBACK_SPEED_E s_arrSpeed[] = {
    PBSPEED_FB_256, PBSPEED_FB_128, PBSPEED_FB_64, PBSPEED_FB_32, PBSPEED_FB_16, PBSPEED_FB_8, PBSPEED_B_4,
    PBSPEED_B_2,    PBSPEED_B_1,    PBSPEED_F_1_4, PBSPEED_F_1_2, PBSPEED_F_1,   PBSPEED_F_2,  PBSPEED_F_4,
    PBSPEED_FF_8,   PBSPEED_FF_16,  PBSPEED_FF_32, PBSPEED_FF_64, PBSPEED_FF_128, PBSPEED_FF_256};

QPushButton* MakeButton(QWidget* pParent, const char* pName, bool bCheckable, const QString& strTip)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(QLatin1String(pName));
    pButton->setFixedSize(24, 24);
    pButton->setIconSize(QSize(16, 16));
    pButton->setCheckable(bCheckable);
    pButton->setChecked(false);
    pButton->setToolTip(strTip);
    return pButton;
}

} // namespace

// The vector is built on the first call and then kept, so the returned reference stays valid while
// the program runs.
const QVector<PLAYBACK_SPEED_E>& CommonVideoPlayWdt::SpeedTable()
{
    static const QVector<PLAYBACK_SPEED_E> s_vecSpeed(std::begin(s_arrSpeed), std::end(s_arrSpeed));
    return s_vecSpeed;
}

// SetupForm has to come first, since it creates the widgets that the rest of the constructor uses
// through ui.
CommonVideoPlayWdt::CommonVideoPlayWdt(QWidget* parent)
    : QWidget(parent)
    , ui(new Form)
{
    SetupForm();
    // Hiding the slider does not switch it off: SetSliderSpeed still moves it, and a changed value
    // still reaches OnSpeedChanged.
    ui->sldSpeed->hide();
    ui->label_speed->clear();

    m_pVideoPlay = new VideoPlay(false, 0, ScreenId::kSinglePane, ui->oVideoPlay, 4);
    ui->videoPlay_horizontalLayout->addWidget(m_pVideoPlay);

    ui->sldSpeed->setRange(0, SpeedTable().size() - 1);
    {
        // The initial position shows no speed text.
        const QSignalBlocker oBlock(ui->sldSpeed);
        SetSliderSpeed(PBSPEED_F_1);
    }

    // Both widgets are watched because eventFilter needs the Leave of the bar and the Enter of the
    // strip.
    ui->frameVideoCtrl->installEventFilter(this);
    ui->blankframe->installEventFilter(this);
    ui->frameVideoCtrl->show();
    ui->blankframe->hide();
    // Nothing plays yet: play shows, pause does not.
    ui->btnPause->hide();

    // A play request from the pane itself takes the same path as the play button; its int argument
    // is not used.
    connect(m_pVideoPlay, &VideoPlay::play_record, this, [this](int) { OnBtnPlayClicked(); });
    // The widget listens to its own signal, so a speed change reaches the pane and outside
    // listeners by the same route.
    connect(this, &CommonVideoPlayWdt::changePlaySpeed, this, &CommonVideoPlayWdt::OnSpeedPlay);
    connect(ui->btnPrevFrame, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPrevFrameClicked);
    connect(ui->btnPlay, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPlayClicked);
    connect(ui->btnPause, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPauseClicked);
    connect(ui->btnStop, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnStopClicked);
    connect(ui->btnNextFrame, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnNextFrameClicked);
    connect(ui->btnBackDownload, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnBackDownloadClicked);
    connect(ui->btnBackFullScreen, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnBackFullScreenClicked);
    // Connected after the starting position is set, so setup sends no speed to the pane.
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &CommonVideoPlayWdt::OnSpeedChanged);
}

CommonVideoPlayWdt::~CommonVideoPlayWdt()
{
    // The pane goes first, while the widgets around it still exist. Deleting ui frees only the
    // struct of pointers; the widgets are children and go with the QWidget base.
    delete m_pVideoPlay;
    m_pVideoPlay = nullptr;
    delete ui;
}

// Stacks title row, video area and control bar with stretch 1:6:1. The strip blankframe sits
// inside the video area, so it can be visible while the control bar is hidden.
void CommonVideoPlayWdt::SetupForm()
{
    setObjectName(QStringLiteral("CommonVideoPlayWdt"));
    resize(396, 350);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);

    ui->frameback = new QFrame(this);
    ui->frameback->setObjectName(QStringLiteral("frameback"));
    ui->frameback->setFrameShape(QFrame::NoFrame);
    ui->horizontalLayout_18 = new QHBoxLayout(ui->frameback);
    ui->horizontalLayout_18->setSpacing(6);
    ui->horizontalLayout_18->setContentsMargins(10, 0, 269, 0);
    ui->labelback = new QLabel(tr("Alarm Video"), ui->frameback);
    ui->labelback->setObjectName(QStringLiteral("labelback"));
    QFont oFont = ui->labelback->font();
    oFont.setPixelSize(12);
    ui->labelback->setFont(oFont);
    ui->horizontalLayout_18->addWidget(ui->labelback);

    ui->oVideoPlay = new QWidget(this);
    ui->oVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    ui->verticalLayout_2 = new QVBoxLayout(ui->oVideoPlay);
    ui->verticalLayout_2->setSpacing(0);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->videoPlay_horizontalLayout = new QHBoxLayout;
    ui->videoPlay_horizontalLayout->setSpacing(0);
    ui->verticalLayout_2->addLayout(ui->videoPlay_horizontalLayout);
    ui->blankframe = new QFrame(ui->oVideoPlay);
    ui->blankframe->setObjectName(QStringLiteral("blankframe"));
    ui->blankframe->setFrameShape(QFrame::NoFrame);
    // A fixed height keeps a strip that the pointer can enter once the control bar has gone.
    ui->blankframe->setFixedHeight(5);
    ui->verticalLayout_2->addWidget(ui->blankframe);

    ui->frameVideoCtrl = new QFrame(this);
    ui->frameVideoCtrl->setObjectName(QStringLiteral("frameVideoCtrl"));
    ui->frameVideoCtrl->setMaximumHeight(44);
    ui->horizontalLayout_13 = new QHBoxLayout(ui->frameVideoCtrl);
    ui->horizontalLayout_13->setSpacing(6);
    ui->horizontalLayout_13->setContentsMargins(0, 0, 0, 0);
    QWidget* pBar = ui->frameVideoCtrl;
    // A checkable button flips its check mark before clicked is emitted, which is why the handlers
    // below set the mark themselves.
    ui->btnPrevFrame = MakeButton(pBar, "btnPrevFrame", true, tr("Rewind by Frame"));
    ui->btnPlay = MakeButton(pBar, "btnPlay", true, tr("Play"));
    ui->btnPause = MakeButton(pBar, "btnPause", false, tr("Pause"));
    ui->btnStop = MakeButton(pBar, "btnStop", true, tr("Stop"));
    ui->btnNextFrame = MakeButton(pBar, "btnNextFrame", true, tr("Forward by Frame"));
    ui->sldSpeed = new QSlider(Qt::Horizontal, pBar);
    ui->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->sldSpeed->setFixedWidth(105);
    // A click in the slider's groove moves one table entry; the Qt default of 10 would jump over
    // half the table.
    ui->sldSpeed->setPageStep(1);
    ui->sldSpeed->setToolTip(tr("Speed"));
    ui->label_speed = new QLabel(pBar);
    ui->label_speed->setObjectName(QStringLiteral("LabelSpeed"));
    ui->label_speed->setMinimumSize(13, 9);
    // Object names can differ from the members: this button is found as "btnDownload", the next
    // one as "btnVCAFullScreen".
    ui->btnBackDownload = MakeButton(pBar, "btnDownload", true, tr("Download"));
    ui->btnBackFullScreen = MakeButton(pBar, "btnVCAFullScreen", true, tr("Full Screen"));
    // The casts give the braced list one element type; mixed pointer types would not compile.
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->btnPrevFrame), static_cast<QWidget*>(ui->btnPlay),
                             static_cast<QWidget*>(ui->btnPause), static_cast<QWidget*>(ui->btnStop),
                             static_cast<QWidget*>(ui->btnNextFrame), static_cast<QWidget*>(ui->sldSpeed),
                             static_cast<QWidget*>(ui->label_speed)})
        ui->horizontalLayout_13->addWidget(pWidget);
    ui->horizontalLayout_13->addStretch(1);
    ui->horizontalLayout_13->addWidget(ui->btnBackDownload);
    ui->horizontalLayout_13->addWidget(ui->btnBackFullScreen);

    ui->verticalLayout->addWidget(ui->frameback, 1);
    ui->verticalLayout->addWidget(ui->oVideoPlay, 6);
    ui->verticalLayout->addWidget(ui->frameVideoCtrl, 1);
}

// Only stores a copy; playback starts when play is pressed.
void CommonVideoPlayWdt::SetRecordBean(const CRecordBean& oRecord)
{
    m_oRecord = oRecord;
    m_bHasRecord = true;
}

void CommonVideoPlayWdt::FinishRecSearch(CHN_ID lChnId, int lRet, QDate oDate,
                                         const QMap<RECORD_SRC_E,RECORD_LIST>& mapRecords)
{
    m_pVideoPlay->GetPlaybackMgr()->OnFinishRecSearch(lChnId, lRet, oDate, mapRecords);
}

// Puts the bar into its stopped look. Stop is disabled and shown checked whatever bEnable says, as
// nothing runs that could be stopped. The full-screen button is left as it is.
void CommonVideoPlayWdt::ResetCtrlState(bool bEnable)
{
    ui->btnPrevFrame->setEnabled(bEnable);
    ui->btnPlay->setEnabled(bEnable);
    ui->btnNextFrame->setEnabled(bEnable);
    ui->sldSpeed->setEnabled(bEnable);
    ui->btnBackDownload->setEnabled(bEnable);
    ui->btnStop->setEnabled(false);
    ui->btnStop->setChecked(true);
    ui->btnPlay->show();
    ui->btnPlay->setChecked(false);
    ui->btnPause->hide();
}

// Records the state and updates the button; it resizes nothing. The flag is what makes eventFilter
// start hiding the bar.
void CommonVideoPlayWdt::SetFullScreenState(bool bOn)
{
    m_bFullScreen = bOn;
    ui->btnBackFullScreen->setChecked(bOn);
    ui->btnBackFullScreen->setToolTip(bOn ? tr("Exit Full Screen") : tr("Full Screen"));
}

// The strip gets the opposite value, so either it or the control bar is shown.
void CommonVideoPlayWdt::SetPlayAreaHidden(bool bHide)
{
    ui->frameback->setHidden(bHide);
    ui->frameVideoCtrl->setHidden(bHide);
    ui->blankframe->setHidden(!bHide);
}

// Sets only the flag and the buttons and does not call the playback manager. Play shows for both
// values; the flag decides whether the next press resumes or starts the record.
void CommonVideoPlayWdt::SetPaused(bool bPaused)
{
    m_bPaused = bPaused;
    ui->btnPlay->show();
    ui->btnPause->hide();
}

void CommonVideoPlayWdt::StopPane(bool bClose)
{
    if (bClose)
        m_pVideoPlay->OnClickClose();
    else
        m_pVideoPlay->StopPlay();
}

void CommonVideoPlayWdt::ClosePlay()
{
    StopPane(true);
    // A new alarm without recordings must not play the previous alarm's video.
    m_oRecord = CRecordBean();
    // Play and download test this flag, not the content of the emptied record.
    m_bHasRecord = false;
}

// QSlider reports only real changes, so asking for the position it already has sends no speed to
// the pane.
void CommonVideoPlayWdt::SetSliderSpeed(PLAYBACK_SPEED_E enSpeed)
{
    const int nPos = SpeedTable().indexOf(enSpeed);
    if (nPos >= 0)
        ui->sldSpeed->setValue(nPos);
}

void CommonVideoPlayWdt::ShowPlayButton()
{
    ui->btnPlay->show();
    ui->btnPlay->setChecked(false);
    ui->btnPause->hide();
}

// Handles three cases: neither paused nor a record set, which is refused; paused, which resumes;
// otherwise the stored record is started.
void CommonVideoPlayWdt::OnBtnPlayClicked()
{
    if (!m_bPaused && !m_bHasRecord)
    {
        // Nothing to start: keep the stopped look instead of pretending to play.
        ui->btnPlay->setChecked(false);
        Log(3, __LINE__, QStringLiteral("No record to play"));
        return;
    }
    ui->btnPlay->hide();
    ui->btnPause->show();
    ui->btnStop->setEnabled(true);
    ui->btnStop->setChecked(false);
    if (m_bPaused)
    {
        m_bPaused = false;
        m_pVideoPlay->GetPlaybackMgr()->PausePlay(false);
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->PlayRecordByFile(&m_oRecord);
}

void CommonVideoPlayWdt::OnBtnPauseClicked()
{
    m_bPaused = true;
    ShowPlayButton();
    m_pVideoPlay->GetPlaybackMgr()->PausePlay(true);
}

// Clearing the pause flag makes the next play start the record instead of resuming. The click has
// already checked the stop button, which matches the stopped look.
void CommonVideoPlayWdt::OnBtnStopClicked()
{
    m_bPaused = false;
    ShowPlayButton();
    ui->btnStop->setEnabled(false);
    StopPane(false);
}

void CommonVideoPlayWdt::OnBtnPrevFrameClicked()
{
    ui->btnStop->setChecked(false);
    // isHidden reports only an explicit hide of the button itself, so the test also holds while
    // the whole control bar is hidden.
    if (ui->btnPlay->isHidden())
    {
        ui->btnPlay->show();
        ui->btnPause->hide();
    }
    ui->btnPlay->setChecked(false);
    m_pVideoPlay->StepBack();
}

void CommonVideoPlayWdt::OnBtnNextFrameClicked()
{
    ui->btnStop->setChecked(false);
    if (ui->btnPlay->isHidden())
    {
        ui->btnPlay->show();
        ui->btnPause->hide();
    }
    ui->btnPlay->setChecked(false);
    m_pVideoPlay->StepForward();
}

void CommonVideoPlayWdt::OnBtnBackDownloadClicked()
{
    if (!m_bHasRecord)
    {
        ui->btnBackDownload->setChecked(false);
        Log(3, __LINE__, QStringLiteral("No record to download"));
        return;
    }
    // The dialog starts with the record's own channel, time range, source and type.
    RecordCut oDialog(m_oRecord.lChnId, m_oRecord.nStartTime, m_oRecord.nEndTime,
                      static_cast<uint>(m_oRecord.nRecordSrc), m_oRecord.nRecordType, this);
    // exec returns when the dialog is closed, so the button stays checked until then.
    oDialog.exec();
    ui->btnBackDownload->setChecked(false);
}

// Only passes the wish on. The click has flipped the button already; SetFullScreenState sets it to
// the actual state.
void CommonVideoPlayWdt::OnBtnBackFullScreenClicked()
{
    emit btnPlayBackFullScreenClicked();
}

// Position 11 gives the text of PBSPEED_F_1 followed by "x" and then sends that speed; 20 would be
// past the table and is ignored.
void CommonVideoPlayWdt::OnSpeedChanged(int lValue)
{
    const QVector<PLAYBACK_SPEED_E>& vecSpeed = SpeedTable();
    if (lValue < 0 || lValue >= vecSpeed.size())
        return;
    ui->label_speed->setText(TxtRc::PlaySpeedText(vecSpeed.at(lValue)) + QStringLiteral("x"));
    emit changePlaySpeed(vecSpeed.at(lValue));
}

void CommonVideoPlayWdt::OnSpeedPlay(PLAYBACK_SPEED_E enSpeed)
{
    m_pVideoPlay->GetPlaybackMgr()->SetPlaySpeed(enSpeed);
}

// Acts only in full screen and consumes nothing here: the base class gives the result, so the
// watched widgets still get their events.
bool CommonVideoPlayWdt::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFullScreen)
    {
        if (watched == ui->frameVideoCtrl && event->type() == QEvent::Leave)
        {
            ui->frameVideoCtrl->hide();
            ui->blankframe->show();
        }
        else if (watched == ui->blankframe && event->type() == QEvent::Enter)
        {
            ui->frameVideoCtrl->show();
            ui->blankframe->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}
