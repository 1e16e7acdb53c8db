/*
 * Builds a small frameless pop-up with a speaker button and a slider, and turns what the operator
 * does with them into signals. State comes in through SetAudioState, which blocks the slider's
 * signal so that loading is not reported back. That call and a click on the button both tie the
 * slider's enabled state to the button. The widget filters its own events to hide itself on
 * deactivation.
 */
#include "wall_audiovolume.h"
#include "framework/window_front.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

WallAudioVolume::WallAudioVolume(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallAudioVolume"));
    resize(199, 62);
    setMinimumSize(150, 50);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(tr("Volume"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    auto* pGrid = new QGridLayout(frame);
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setContentsMargins(2, 2, 2, 2);
    btnSpeaker = new QPushButton(frame);
    btnSpeaker->setObjectName(QStringLiteral("btnSpeaker"));
    btnSpeaker->setMinimumSize(24, 24);
    btnSpeaker->setMaximumSize(24, 42);
    pGrid->addWidget(btnSpeaker, 0, 0);
    sldSpeaker = new QSlider(Qt::Horizontal, frame);
    sldSpeaker->setObjectName(QStringLiteral("sldSpeaker"));
    sldSpeaker->setTickPosition(QSlider::NoTicks);
    sldSpeaker->setTracking(true);
    sldSpeaker->setFixedWidth(150);
    sldSpeaker->setToolTip(QString());
    pGrid->addWidget(sldSpeaker, 0, 1);
    pOuter->addWidget(frame);
    // Finds on_btnSpeaker_clicked through the child named btnSpeaker, so it has to run before the
    // button is renamed below.
    QMetaObject::connectSlotsByName(this);

    btnSpeaker->setCheckable(true);
    btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    sldSpeaker->setObjectName(QStringLiteral("hsliderPublic"));
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    // Set before the connect below, so this start value is not reported. A new slider's range is 0
    // to 99, so 50 is valid before setRange.
    sldSpeaker->setValue(50);
    sldSpeaker->setSingleStep(1);
    sldSpeaker->setRange(0, 100);
    connect(sldSpeaker, &QSlider::valueChanged, this, &WallAudioVolume::OnSldSpeakerValueChanged);

    installEventFilter(this);
    adjustSize();
}

WallAudioVolume::~WallAudioVolume() = default;

void WallAudioVolume::SetAudioState(bool bOn, int nVolume)
{
    {
        // Unblocked, a changed value would run OnSldSpeakerValueChanged, which activates the
        // window and emits setsldSpeakerValue.
        const QSignalBlocker blocker(sldSpeaker);
        sldSpeaker->setValue(nVolume);
    }
    btnSpeaker->setChecked(bOn);
    sldSpeaker->setEnabled(bOn);
    // The blocked slot would have set this tooltip. Reading the value back shows the clamped one:
    // 120 gives "100".
    sldSpeaker->setToolTip(QString::number(sldSpeaker->value()));
    RefreshSpeakerTip();
}

// Bound to clicked, which setChecked does not emit, so SetAudioState never ends up here.
void WallAudioVolume::on_btnSpeaker_clicked(bool checked)
{
    emit setSpeaker(checked);
    sldSpeaker->setEnabled(checked);
    RefreshSpeakerTip();
}

void WallAudioVolume::OnSldSpeakerValueChanged(int action)
{
    Q_UNUSED(action);
    const int nValue = sldSpeaker->value();
    sldSpeaker->setToolTip(QString::number(nValue));
    WindowFront::Activate(sldSpeaker->window());
    emit setsldSpeakerValue(nValue);
}

void WallAudioVolume::RefreshSpeakerTip()
{
    btnSpeaker->setToolTip(btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

bool WallAudioVolume::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == this && ev->type() == QEvent::WindowDeactivate) {
        hide();
        // Returning true ends the handling of this event; other events go on as usual.
        return true;
    }
    return false;
}
