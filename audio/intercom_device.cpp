/*
 * Builds a framed, centred label and accepts audio channels dropped on it. Both drag handlers put
 * the same question to the payload through IsAudioNode, so a drag refused on entry is refused on
 * drop too, and an accepted drop leaves the widget only as the play_audio signal.
 */
#include "intercom_device.h"

#include "voice_calls.h"

#include "trees/tree_node_type.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

const int kTreeNodeDrag = 1002;

} // namespace

IntercomDevice::IntercomDevice(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IntercomDeviceForm"));
    resize(441, 320);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("VideoFrame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(pFrame);
    auto* pLabel = new QLabel(pFrame);
    pLabel->setObjectName(QStringLiteral("IntercomDevice"));
    auto* pCentre = new QHBoxLayout(pFrame);
    pCentre->setAlignment(Qt::AlignCenter);
    pCentre->addWidget(pLabel);
    setAcceptDrops(true);
}

bool IntercomDevice::IsAudioNode(const QMimeData* pMime)
{
    // The test reads dynamic properties set on the mime object, not its data formats. A "type"
    // that was never set converts to 0, which does not match 1002.
    return pMime && pMime->property("type").toInt() == kTreeNodeDrag
           && pMime->property("lNodeType").toInt() == TREE_NODE_AUDIO;
}

void IntercomDevice::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    if (IsAudioNode(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void IntercomDevice::dropEvent(QDropEvent* event)
{
    if (!IsAudioNode(event->mimeData())) {
        event->ignore();
        return;
    }
    // setDropAction with plain accept() reports a move whatever action was proposed;
    // acceptProposedAction() would take the proposed one.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit play_audio(AudioUi::IdOf(event->mimeData()->property("id")));
}
