/*
 * Offers switches and volume sliders for speaker and microphone in a pop-up and passes the user's
 * changes straight to the service. Button clicks are connected by object name, slider changes by
 * explicit connects. SetState works the other way round and shows given values with the sliders'
 * signals blocked.
 */
#include "video_volume.h"
#include "framework/window_front.h"

#include "svc/servicemanager.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

QSlider* MakeSlider(QWidget* pParent, const QString& strName)
{
    QSlider* pSlider = new QSlider(Qt::Horizontal, pParent);
    pSlider->setObjectName(strName);
    pSlider->setMinimumWidth(150);
    // With tracking on, valueChanged fires during a drag and not just on release, so the service
    // follows the handle.
    pSlider->setTracking(true);
    pSlider->setTickPosition(QSlider::NoTicks);
    return pSlider;
}

} // namespace

VideoVolume::VideoVolume(bool bSpeaker, bool bMic, QWidget* parent)
    : VideoPopup(parent)
{
    setObjectName(QStringLiteral("VideoVolume"));
    resize(199, 62);
    setMinimumSize(150, 50);
    setWindowTitle(tr("Volume"));
    QFrame* pFrame = Frame();
    QGridLayout* pGrid = new QGridLayout(pFrame);
    pGrid->setContentsMargins(2, 2, 2, 2);

    btnSpeaker = new QPushButton(pFrame);
    btnSpeaker->setObjectName(QStringLiteral("btnSpeaker"));
    btnSpeaker->setMinimumSize(24, 24);
    btnSpeaker->setMaximumSize(24, 42);
    sldSpeaker = MakeSlider(pFrame, QStringLiteral("sldSpeaker"));
    btnMic = new QPushButton(pFrame);
    btnMic->setObjectName(QStringLiteral("btnMic"));
    btnMic->setFixedSize(24, 24);
    sldMic = MakeSlider(pFrame, QStringLiteral("sldMic"));
    pGrid->addWidget(btnSpeaker, 0, 0);
    pGrid->addWidget(sldSpeaker, 0, 1);
    pGrid->addWidget(btnMic, 1, 0);
    pGrid->addWidget(sldMic, 1, 1);

    // The buttons must still bear the names that on_btnSpeaker_clicked and on_btnMic_clicked are
    // matched against; they are renamed only after this. Both sliders then share one name, so an
    // object name no longer tells them apart.
    QMetaObject::connectSlotsByName(this);
    btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    btnMic->setObjectName(QStringLiteral("Mic"));
    sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    sldMic->setObjectName(QStringLiteral("hsliderPublic"));

    btnSpeaker->setCheckable(true);
    btnMic->setCheckable(true);
    for (QSlider* p : {sldSpeaker, sldMic}) {
        p->setRange(0, 255);
        p->setSingleStep(1);
    }
    // With only one device offered, both buttons go and its slider stays alone: bSpeaker true and
    // bMic false leaves just sldSpeaker. With both false no control is shown.
    if (!bMic) {
        btnMic->hide();
        sldMic->hide();
        btnSpeaker->hide();
    }
    if (!bSpeaker) {
        btnSpeaker->hide();
        sldSpeaker->hide();
        btnMic->hide();
    }
    connect(sldSpeaker, &QSlider::valueChanged, this, &VideoVolume::OnSldSpeakerValueChanged);
    connect(sldMic, &QSlider::valueChanged, this, &VideoVolume::OnSldMicValueChanged);
    UpdateToolTips();
    adjustSize();
}

VideoVolume::~VideoVolume() = default;

void VideoVolume::SetState(bool bSpeakerOn, int nSpeakerVolume, bool bMicOn, int nMicVolume)
{
    // The values come from the service: showing them must not send them back.
    const QSignalBlocker speakerBlocker(sldSpeaker);
    const QSignalBlocker micBlocker(sldMic);
    // setChecked emits toggled but not clicked, so the click slots don't run and the buttons need
    // no blocker.
    btnSpeaker->setChecked(bSpeakerOn);
    sldSpeaker->setEnabled(bSpeakerOn);
    sldSpeaker->setValue(nSpeakerVolume);
    // Read back from the slider, because setValue clamps to 0 to 255: a volume of 300 shows as
    // 255.
    sldSpeaker->setToolTip(QString::number(sldSpeaker->value()));
    btnMic->setChecked(bMicOn);
    sldMic->setEnabled(bMicOn);
    sldMic->setValue(nMicVolume);
    sldMic->setToolTip(QString::number(sldMic->value()));
    UpdateToolTips();
}

void VideoVolume::on_btnSpeaker_clicked(bool checked)
{
    // The argument is the state after the click, which the button has only because the constructor
    // made it checkable.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (checked)
        pSvc->AvSpeakerOpen();
    else
        pSvc->AvSpeakerClose();
    // The slider can be moved only while its switch is on, the same rule that SetState applies.
    sldSpeaker->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::on_btnMic_clicked(bool checked)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (checked)
        pSvc->AvMicOpen();
    else
        pSvc->AvMicClose();
    sldMic->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::OnSldSpeakerValueChanged(int nValue)
{
    sldSpeaker->setToolTip(QString::number(nValue));
    WindowFront::Activate(this);
    CServiceManager::GetInstance()->AvSetSpeakerVolume(nValue);
}

void VideoVolume::OnSldMicValueChanged(int nValue)
{
    sldMic->setToolTip(QString::number(nValue));
    WindowFront::Activate(this);
    CServiceManager::GetInstance()->AvSetMicVolume(nValue);
}

void VideoVolume::UpdateToolTips()
{
    // The text names what the next click will do, not the present state, so it must be refreshed
    // after each change of a button.
    btnMic->setToolTip(btnMic->isChecked() ? tr("Turn MIC Off") : tr("Turn MIC On"));
    btnSpeaker->setToolTip(btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}
