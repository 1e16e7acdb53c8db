/*
 * Builds the button strip from a table, turns sound, intercom, speed and linkage choices into
 * signals, and keeps the information label current. The pop-ups are created on first use; a speed
 * or linkage setting that arrives earlier waits in a field and is applied at creation. One timer
 * drives the label: ShowBar or a show event starts it, HideBar or a hide event stops it. HideBar
 * only lowers the widget, which stays visible to Qt, so m_bHidden follows ShowBar and HideBar and
 * not the show and hide events.
 */
#include "video_playctrl.h"

#include "widgets/inputs/stream_names.h"
#include "svc/servicemanager.h"
#include "svc/audio/beans_audio.h"
#include "video/video_camerainfo.h"
#include "video/video_linkball.h"
#include "video/video_speed.h"
#include "video/video_volume.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

namespace {

const int kRefreshMs = 200;
const int kBarHeight = 22;

// One row per button. BuildForm uses it to create the button and store it through the member
// pointer; the constructor walks the same rows again to rename. The tooltips are only marked for
// translation here, under the context that tr() of VideoPlayCtrl looks up later, so both must name
// the same class.
struct ButtonDef
{
    QPushButton* VideoPlayCtrl::*member;
    const char* formName;
    const char* styleName;
    bool checkable;
    const char* toolTip; // null: none
};

// Form order, left to right.
const ButtonDef kButtons[] = {
    {&VideoPlayCtrl::btnPlay, "btnPlay", "Resume1", true, QT_TRANSLATE_NOOP("VideoPlayCtrl", "Play")},
    {&VideoPlayCtrl::btnSnap, "btnSnap", "Snapshot", false, QT_TRANSLATE_NOOP("VideoPlayCtrl", "Snapshot")},
    {&VideoPlayCtrl::btnRec, "btnRec", "RecordStart", true,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Start Local Recording")},
    {&VideoPlayCtrl::btnFisheye, "btnFisheye", "FishEye", false,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Fisheye Control")},
    {&VideoPlayCtrl::btnPtz, "btnPtz", "Ptz", false, QT_TRANSLATE_NOOP("VideoPlayCtrl", "PTZ Control")},
    {&VideoPlayCtrl::btnZoom, "btnZoom", "ZoomStart", true,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Enable Digital Zoom")},
    {&VideoPlayCtrl::btnCut, "btnCut", "CutBegin", true, QT_TRANSLATE_NOOP("VideoPlayCtrl", "Start Clipping")},
    {&VideoPlayCtrl::btnSound, "btnSound", "Sound", true, nullptr},
    {&VideoPlayCtrl::btnIntercom, "btnIntercom", "Intercom", true, nullptr},
    {&VideoPlayCtrl::btnPlayBack, "btnPlayBack", "InstantPlayback", false,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Instant Playback")},
    {&VideoPlayCtrl::btnStop, "btnStop", "StopInstantPlayback", false,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Stop Instant Playback")},
    {&VideoPlayCtrl::btnAlarmOut, "btnAlarmOut", "AlarmOut", false,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Alarm Output Control")},
    {&VideoPlayCtrl::btnImageEnhance, "btnImageEnhance", "ImageEnhance", false,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Video Setting")},
    {&VideoPlayCtrl::btn5ePTZ, "btn5ePTZ", "5ePTZ", true, QT_TRANSLATE_NOOP("VideoPlayCtrl", "Tracking Mode")},
    {&VideoPlayCtrl::btnLinkBall, "btnLinkBall", "btnLinkBall", false,
     QT_TRANSLATE_NOOP("VideoPlayCtrl", "Auto-Track")},
    {&VideoPlayCtrl::btnSpeed, "btnSpeed", "PlaybackSpeed", false, QT_TRANSLATE_NOOP("VideoPlayCtrl", "Speed")},
};

} // namespace

// BuildForm must come first, because all later steps use the button pointers it fills. The
// renaming must follow connectSlotsByName: btnSpeed ends up as "PlaybackSpeed", and under that
// name on_btnSpeed_clicked would not be found.
VideoPlayCtrl::VideoPlayCtrl(N_HWND hWnd, bool bLive, QWidget* parent)
    : QWidget(parent)
    , m_hWnd(hWnd)
    , m_bLive(bLive)
{
    BuildForm();
    m_pTimer = new QTimer;
    connect(m_pTimer, &QTimer::timeout, this, &VideoPlayCtrl::OnUpdateCamInfo);

    // Slots named after the form's widgets are bound under the form names;
    // the style names set afterwards serve the style sheet.
    QMetaObject::connectSlotsByName(this);
    for (const ButtonDef& def : kButtons)
        (this->*def.member)->setObjectName(QLatin1String(def.styleName));
    // Has its row and its place in the layout like the others, but starts hidden until it is shown
    // explicitly.
    btnImageEnhance->hide();

    setAttribute(Qt::WA_NativeWindow);
    // Both buttons are checkable, so clicked carries the state after the toggle. A setChecked()
    // from code does not emit clicked and therefore sends no request.
    connect(btnSound, &QPushButton::clicked, this, &VideoPlayCtrl::OnSoundClicked);
    connect(btnIntercom, &QPushButton::clicked, this, &VideoPlayCtrl::OnIntercomClicked);
    // The pointer entering a button is reported to that button, so the bar has to watch the two
    // through eventFilter.
    btnSound->installEventFilter(this);
    btnIntercom->installEventFilter(this);
}

VideoPlayCtrl::~VideoPlayCtrl()
{
    // The timer was created without a parent, so it is freed here. A pop-up that was never opened
    // is still null, which delete ignores.
    delete m_pTimer;
    delete m_pSoundVolume;
    delete m_pIntercomVolume;
    delete m_pSpeed;
}

// The slot is a reference to the member pointer, so the new pop-up is stored in the field itself
// and the next call returns the same object.
VideoVolume* VideoPlayCtrl::Volume(VideoVolume*& pSlot, bool bIntercom)
{
    if (!pSlot) {
        pSlot = new VideoVolume(true, bIntercom, this);
        pSlot->hide();
    }
    return pSlot;
}

VideoVolume* VideoPlayCtrl::SoundVolume()
{
    return Volume(m_pSoundVolume, false);
}

VideoVolume* VideoPlayCtrl::IntercomVolume()
{
    return Volume(m_pIntercomVolume, true);
}

VideoSpeed* VideoPlayCtrl::SpeedPopup()
{
    if (!m_pSpeed) {
        m_pSpeed = new VideoSpeed(this);
        m_pSpeed->hide();
        // The remembered index is set before the signal is connected, so building the pop-up
        // cannot send a speed to the pane.
        m_pSpeed->SetIndex(m_nSpeedIndex);
        connect(m_pSpeed, &VideoSpeed::setPlaySpeed, this, &VideoPlayCtrl::setPlaySpeed);
    }
    return m_pSpeed;
}

VideoLinkBall* VideoPlayCtrl::LinkBallPopup()
{
    if (!m_pLinkBall) {
        m_pLinkBall = new VideoLinkBall(this);
        m_pLinkBall->hide();
        // Makes up for a SetLinkManualVisible(false) that came before the pop-up existed.
        if (!m_bLinkManualVisible)
            m_pLinkBall->SetManualVisible(false);
        connect(m_pLinkBall, &VideoLinkBall::sig_SelLinkType, this, &VideoPlayCtrl::OnSelLinkType);
    }
    return m_pLinkBall;
}

void VideoPlayCtrl::HidePopups()
{
    // Reads the fields and not the accessors, which would build the pop-ups just to hide them. The
    // casts give the list one common element type.
    for (QWidget* p : {static_cast<QWidget*>(m_pSoundVolume), static_cast<QWidget*>(m_pIntercomVolume),
                       static_cast<QWidget*>(m_pSpeed)}) {
        if (p)
            p->hide();
    }
}

void VideoPlayCtrl::BuildForm()
{
    setObjectName(QStringLiteral("VideoPlayCtrl"));
    resize(614, kBarHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumHeight(kBarHeight);
    setMaximumHeight(kBarHeight);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (const ButtonDef& def : kButtons) {
        QPushButton* pButton = new QPushButton(this);
        pButton->setObjectName(QLatin1String(def.formName));
        pButton->setCheckable(def.checkable);
        // The sound and intercom rows have no tooltip; hovering over them while checked opens a
        // volume pop-up instead.
        if (def.toolTip)
            pButton->setToolTip(tr(def.toolTip));
        pLayout->addWidget(pButton);
        this->*def.member = pButton;
    }
    btnSpeed->setText(QStringLiteral("1x"));
    // The expanding spacer takes the spare width, which keeps the buttons at the left and the
    // label at the right end.
    pLayout->addItem(new QSpacerItem(514, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labCamInfo = new QLabel(this);
    labCamInfo->setObjectName(QStringLiteral("labCamInfo"));
    QFont font = labCamInfo->font();
    font.setFamily(QStringLiteral("微软雅黑"));
    labCamInfo->setFont(font);
    pLayout->addWidget(labCamInfo);
    pLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void VideoPlayCtrl::ShowBar()
{
    // The first timer tick comes only after a full interval, so the label is filled at once.
    OnUpdateCamInfo();
    m_pTimer->start(kRefreshMs);
    raise();
    m_bHidden = false;
}

void VideoPlayCtrl::HideBar()
{
    // Lowering causes no hide event, so the timer and the pop-ups have to be dealt with here as
    // well.
    m_pTimer->stop();
    HidePopups();
    lower();
    m_bHidden = true;
}

void VideoPlayCtrl::SetSpeed(int nSpeed)
{
    // A negative index marks a code outside the speed table; button text, saved index and slider
    // then all stay as they were. A valid index is saved even without a pop-up, for SpeedPopup to
    // use later.
    const int nIndex = VideoSpeed::IndexOfCode(nSpeed);
    if (nIndex < 0)
        return;
    btnSpeed->setText(VideoSpeed::SpeedLabel(nSpeed));
    // The code is already in force: the slider follows without sending it.
    m_nSpeedIndex = nIndex;
    if (m_pSpeed)
        m_pSpeed->SetIndex(nIndex);
}

// Changes only the picture and tooltip of the button and emits nothing, so it can be used to
// display a mode without requesting it. Any value other than manual, click or rectangle gets the
// automatic picture.
void VideoPlayCtrl::SetLinkType(int nType)
{
    QString strPicture;
    QString strTip;
    switch (nType) {
    case VIDEO_LINK_MANUAL:
        strPicture = QStringLiteral(":/pic/video/link_manual.png");
        strTip = tr("Track");
        break;
    case VIDEO_LINK_CLICK:
        strPicture = QStringLiteral(":/pic/video/link_click.png");
        strTip = tr("Link");
        break;
    case VIDEO_LINK_RECT:
        strPicture = QStringLiteral(":/pic/video/link_rect.png");
        strTip = tr("Drag to Zoom");
        break;
    default:
        strPicture = QStringLiteral(":/pic/video/link_auto.png");
        strTip = tr("Auto-Track ");
        break;
    }
    btnLinkBall->setStyleSheet(QStringLiteral("QPushButton{min-height:24px;max-height:24px;min-width:24px;"
                                              "max-width:24px;background-image:url(%1);border:none;}"
                                              "QPushButton:hover{background-color:#62a8f6;}")
                                   .arg(strPicture));
    btnLinkBall->setToolTip(strTip);
}

void VideoPlayCtrl::SetLinkManualVisible(bool bVisible)
{
    m_bLinkManualVisible = bVisible;
    if (m_pLinkBall)
        m_pLinkBall->SetManualVisible(bVisible);
}

// Without a resolution the whole text is empty, even if a rate is known. With "1920x1080" and "2M"
// a playback bar gives "(1920x1080, 2M)", while a live bar puts the stream name in front of the
// bracket. An empty rate drops the comma too.
QString VideoPlayCtrl::CamInfoText(bool bLive, const QString& strResolution, const QString& strRate, int nStream)
{
    if (strResolution.isEmpty())
        return QString();
    QString strText = bLive ? StreamNames::Name(unsigned(nStream)) : QString();
    strText += QLatin1Char('(') + strResolution;
    if (!strRate.isEmpty())
        strText += QStringLiteral(", ") + strRate;
    strText += QLatin1Char(')');
    return strText;
}

void VideoPlayCtrl::SetCamInfoText(const QString& strResolution, const QString& strRate, int nStream)
{
    labCamInfo->setText(CamInfoText(m_bLive, strResolution, strRate, nStream));
}

// Only emits the request; the checked state of the sound button is not touched here.
void VideoPlayCtrl::StopSound()
{
    emit set_sound(false);
}

void VideoPlayCtrl::on_btnSpeed_clicked()
{
    VideoSpeed* pSpeed = SpeedPopup();
    // The button's position is relative to the bar, hence the mapping to global coordinates.
    // Subtracting the pop-up's height puts its lower edge at the top of the button.
    const QPoint pt = mapToGlobal(btnSpeed->pos());
    pSpeed->move(pt.x(), pt.y() - pSpeed->height());
    pSpeed->show();
}

void VideoPlayCtrl::on_btnLinkBall_clicked()
{
    VideoLinkBall* pLink = LinkBallPopup();
    const QPoint pt = mapToGlobal(btnLinkBall->pos());
    pLink->move(pt.x(), pt.y() - pLink->height());
    pLink->show();
}

// Switching off also closes the volume pop-up, since eventFilter opens it only for a checked
// button. The field is tested directly so that switching off never builds one.
void VideoPlayCtrl::OnSoundClicked(bool bOn)
{
    emit set_sound(bOn);
    if (!bOn && m_pSoundVolume)
        m_pSoundVolume->hide();
}

void VideoPlayCtrl::OnIntercomClicked(bool bOn)
{
    emit set_intercom(bOn);
    if (!bOn && m_pIntercomVolume)
        m_pIntercomVolume->hide();
}

// The user's choice in the pop-up: the button is updated first, then the choice is passed on to
// the holder.
void VideoPlayCtrl::OnSelLinkType(VIDEO_LINK_BALL_E eType)
{
    SetLinkType(eType);
    emit sigSelLinkType(eType);
}

// Works in bar coordinates and maps at the end. For a button at x 100, 24 wide, and a pop-up 60
// wide, the centre is 111 and the pop-up starts at 81. With the button's top at 0 and a height of
// 80, y is -80, just above the bar.
QPoint VideoPlayCtrl::PopupAbove(QPushButton* pButton, QWidget* pPopup, bool bCentred) const
{
    const QRect rc = pButton->geometry();
    const int x = bCentred ? rc.center().x() - pPopup->width() / 2 : rc.left();
    return mapToGlobal(QPoint(x, rc.top() - pPopup->height()));
}

// Keeps at most one of the two volume pop-ups open. pHide may be null when the other was never
// built, whereas pShow must exist. The voice state is read anew on each showing, so the sliders
// start from the service's values and not from the last ones displayed.
void VideoPlayCtrl::ShowVolume(VideoVolume* pShow, VideoVolume* pHide, QPushButton* pButton, bool bIntercom)
{
    if (pHide)
        pHide->hide();
    pShow->move(PopupAbove(pButton, pShow, true));
    CVoiceStateInfo state;
    CServiceManager::GetInstance()->AvGetVoiceStatus(state);
    if (bIntercom)
        pShow->SetState(state.oIntercom.bSpeakerOn != 0, state.nSpeakerVol, state.oIntercom.bMicOn != 0,
                        state.nMicVol);
    else
        pShow->SetState(true, state.nSpeakerVol, false, state.nMicVol);
    pShow->show();
}

bool VideoPlayCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // The pop-up to show comes from its accessor, which builds it if needed; the other is passed
    // as the bare field and may be null. The event is only observed and still goes on to the base
    // class.
    if (event->type() == QEvent::Enter) {
        if (watched == btnSound && btnSound->isChecked())
            ShowVolume(SoundVolume(), m_pIntercomVolume, btnSound, false);
        else if (watched == btnIntercom && btnIntercom->isChecked())
            ShowVolume(IntercomVolume(), m_pSoundVolume, btnIntercom, true);
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPlayCtrl::OnUpdateCamInfo()
{
    QString strResolution;
    QString strRate;
    VideoCameraInfo::GetResolutionText(m_hWnd, strResolution);
    VideoCameraInfo::GetBitRateText(m_hWnd, strRate);
    // The service writes into a separate variable, so a failed call leaves the adaptive stream as
    // the value shown, whatever it did to nRead.
    int nStream = VIDEO_STREAM_ADAPT;
    int nRead = VIDEO_STREAM_ADAPT;
    if (CServiceManager::GetInstance()->AvGetCurStreamID(m_hWnd, nRead) == 0)
        nStream = nRead;
    SetCamInfoText(strResolution, strRate, nStream);
}

// Covers the widget being shown by Qt without ShowBar. Starting a timer that already runs merely
// restarts its interval.
void VideoPlayCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    OnUpdateCamInfo();
    m_pTimer->start(kRefreshMs);
}

// Without this the hidden bar would go on querying the service at every tick.
void VideoPlayCtrl::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    HidePopups();
    QWidget::hideEvent(event);
}

// The base class would ignore the press and so let it travel on to the parent widget; this empty
// handler leaves it accepted, and it ends here.
void VideoPlayCtrl::mousePressEvent(QMouseEvent* /*event*/)
{
    // Presses on the free area neither select nor drag the pane.
}

void VideoPlayCtrl::enterEvent(QEvent* event)
{
    // A widget without a cursor of its own takes over its parent's, so the arrow is set explicitly
    // for the bar.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}
