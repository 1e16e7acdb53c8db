/*
 * Lays out the mute buttons, volume sliders and start/stop buttons, and translates between them
 * and the voice state. SetVoiceState is the way in: it sets the buttons for the current mode first
 * and derives the sliders from them. The slots are the way out: each reads the control the
 * operator has just changed and emits one signal. The two directions are kept apart by listening
 * to clicked rather than toggled and by blocking the sliders' signals while a state is shown.
 */
#include "intercom_playctrl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A slider between two vertical spacers, beside its mute button.
QHBoxLayout* volumeGroup(QPushButton* pBtn, QSlider* pSlider, const char* pszColumn)
{
    // The row is made without a parent; the caller's addLayout takes ownership. Equal expanding
    // spacers above and below hold the slider at mid-height beside its button.
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(10);
    pRow->addWidget(pBtn);
    auto* pColumn = new QVBoxLayout;
    pColumn->setObjectName(QLatin1String(pszColumn));
    pColumn->setSpacing(0);
    pColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pColumn->addWidget(pSlider);
    pColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pRow->addLayout(pColumn);
    return pRow;
}

QPushButton* checkableButton(QWidget* parent, const char* pszName)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QLatin1String(pszName));
    // A checkable button flips before clicked is emitted, so the slots read the state the operator
    // wants, not the one before the click.
    pBtn->setCheckable(true);
    pBtn->setFocusPolicy(Qt::NoFocus);
    return pBtn;
}

QSlider* volumeSlider(QWidget* parent)
{
    auto* pSlider = new QSlider(Qt::Horizontal, parent);
    pSlider->setObjectName(QStringLiteral("hsliderPublic"));
    pSlider->setMinimumSize(120, 0);
    // Volumes run from 0 to 255. QSlider clamps to its range, so a value of 300 would show as 255.
    pSlider->setRange(0, 255);
    pSlider->setSingleStep(1);
    return pSlider;
}

} // namespace

IntercomPlayCtrl::IntercomPlayCtrl(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IntercomPlayCtrl"));
    resize(782, 60);
    setMinimumSize(0, 60);
    // Equal minimum and maximum heights fix the bar at 60 pixels; 16777215 is Qt's largest widget
    // size, so the width stays free.
    setMaximumSize(16777215, 60);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Raised);
    pOuter->addWidget(m_pFrame);

    m_pBtnSpeakerVol = checkableButton(m_pFrame, "Speaker1");
    m_pSldSpeaker = volumeSlider(m_pFrame);
    m_pBtnMicVol = checkableButton(m_pFrame, "Mic1");
    m_pSldMic = volumeSlider(m_pFrame);
    m_pBtnSpeaker = checkableButton(m_pFrame, "SpeakerOn");
    m_pBtnMic = checkableButton(m_pFrame, "MicOn");

    auto* pRow = new QHBoxLayout(m_pFrame);
    pRow->setSpacing(60);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->addItem(new QSpacerItem(101, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRow->addLayout(volumeGroup(m_pBtnSpeakerVol, m_pSldSpeaker, "verticalLayout_2"));
    pRow->addLayout(volumeGroup(m_pBtnMicVol, m_pSldMic, "verticalLayout_3"));
    pRow->addWidget(m_pBtnSpeaker);
    pRow->addWidget(m_pBtnMic);
    pRow->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // clicked comes from a user's click and not from setChecked(), so SetVoiceState can set the
    // buttons without sending requests. valueChanged has no such distinction, which is why the
    // sliders need blockers there.
    connect(m_pBtnMic, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnMic_clicked);
    connect(m_pBtnSpeaker, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnSpeaker_clicked);
    connect(m_pBtnMicVol, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnMicVol_clicked);
    connect(m_pBtnSpeakerVol, &QPushButton::clicked, this, &IntercomPlayCtrl::on_btnSpeakerVol_clicked);
    connect(m_pSldMic, &QSlider::valueChanged, this, &IntercomPlayCtrl::onMicVolChanged);
    connect(m_pSldSpeaker, &QSlider::valueChanged, this, &IntercomPlayCtrl::onSpeakerVolChanged);
    m_bIntercom = true;
}

void IntercomPlayCtrl::SetIntercomMode(bool bIntercom)
{
    m_bIntercom = bIntercom;
}

void IntercomPlayCtrl::SetVoiceState(const CVoiceStateInfo* pInfo)
{
    if (!pInfo)
        return;
    if (m_bIntercom) {
        const CIntercomInfo& o = pInfo->oIntercom;
        const bool bOn = o.IsIntercom();
        // Checked means off. With two-way audio running and bMicOn 0 the button is checked and can
        // be clicked; with none running it is checked too, but disabled.
        m_pBtnMicVol->setChecked(!bOn || o.bMicOn == 0);
        m_pBtnMicVol->setEnabled(bOn);
        m_pBtnSpeakerVol->setChecked(!bOn || o.bSpeakerOn == 0);
        m_pBtnSpeakerVol->setEnabled(bOn);
        // Checked while audio runs, so the operator's click unchecks it and sends bStart false.
        m_pBtnMic->setChecked(bOn);
        m_pBtnMic->setEnabled(bOn);
        m_pBtnMic->setToolTip(bOn ? tr("Stop Two-way Audio") : tr("Start Two-way Audio"));
        m_pBtnMic->show();
        m_pBtnSpeaker->hide();
    } else {
        const CBroadcastInfo& o = pInfo->oBroadcast;
        const bool bOn = o.IsBroadcast();
        m_pBtnMicVol->setChecked(!bOn || o.bMicOn == 0);
        m_pBtnMicVol->setEnabled(bOn);
        m_pBtnSpeakerVol->setChecked(!bOn || o.bSpeakerOn == 0);
        // A broadcast needs a voice channel as well before its speaker can be switched: with
        // nVoiceChnId 0 the button stays disabled even while the broadcast runs.
        m_pBtnSpeakerVol->setEnabled(bOn && o.nVoiceChnId > 0);
        m_pBtnSpeaker->setChecked(bOn);
        // Enabled also when idle, because in this mode the same button starts the broadcast.
        m_pBtnSpeaker->setEnabled(true);
        m_pBtnSpeaker->setToolTip(bOn ? tr("Stop Voice Broadcast") : tr("Start Voice Broadcast"));
        m_pBtnSpeaker->show();
        m_pBtnMic->hide();
    }
    // The state's volumes are shown, not sent back: only the operator's
    // moves become volume requests.
    const QSignalBlocker micBlock(m_pSldMic);
    // Both blockers last to the end of the method, so they cover each setValue below.
    const QSignalBlocker speakerBlock(m_pSldSpeaker);
    // Read back from the button, so this part must follow the mode branches. It serves both modes:
    // a checked button, whether muted or idle, disables its slider.
    const bool bMicOff = m_pBtnMicVol->isChecked();
    m_pBtnMicVol->setToolTip(bMicOff ? tr("Turn MIC On") : tr("Turn MIC Off"));
    m_pSldMic->setEnabled(!bMicOff);
    m_pSldMic->setValue(pInfo->nMicVol);
    // The slot that normally updates the tooltip is blocked here, so it is set by hand, from
    // value() so that it shows the number after clamping.
    m_pSldMic->setToolTip(QString::number(m_pSldMic->value()));
    const bool bSpeakerOff = m_pBtnSpeakerVol->isChecked();
    m_pBtnSpeakerVol->setToolTip(bSpeakerOff ? tr("Turn Audio On") : tr("Turn Audio Off"));
    m_pSldSpeaker->setEnabled(!bSpeakerOff);
    m_pSldSpeaker->setValue(pInfo->nSpeakerVol);
    m_pSldSpeaker->setToolTip(QString::number(m_pSldSpeaker->value()));
}

void IntercomPlayCtrl::on_btnMic_clicked()
{
    // The second argument forces the stop, so the operator's click also ends two-way audio that a
    // live pane started.
    emit ctrl_intercom(m_pBtnMic->isChecked(), true);
}

void IntercomPlayCtrl::on_btnSpeaker_clicked()
{
    emit ctrl_broadcast(m_pBtnSpeaker->isChecked());
}

void IntercomPlayCtrl::on_btnMicVol_clicked()
{
    // The button has already flipped: a click on an unchecked one, with the microphone on, sends
    // set_mute(true).
    emit set_mute(m_pBtnMicVol->isChecked());
}

void IntercomPlayCtrl::on_btnSpeakerVol_clicked()
{
    emit set_silent(m_pBtnSpeakerVol->isChecked());
}

void IntercomPlayCtrl::onMicVolChanged(int value)
{
    // A change of value while the slider is disabled is not passed on as a volume request.
    if (!m_pSldMic->isEnabled())
        return;
    m_pSldMic->setToolTip(QString::number(value));
    emit set_mic_vol(value);
}

void IntercomPlayCtrl::onSpeakerVolChanged(int value)
{
    if (!m_pSldSpeaker->isEnabled())
        return;
    m_pSldSpeaker->setToolTip(QString::number(value));
    emit set_speaker_vol(value);
}
