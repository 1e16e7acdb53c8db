/*
 * Builds a frameless dialog whose one frame fills it without margins, and watches its own events
 * so that it hides on deactivation.
 */
#include "video_popup.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>

VideoPopup::VideoPopup(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("PopWindBackgroud"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(m_pFrame);
    installEventFilter(this);
}

VideoPopup::~VideoPopup() = default;

bool VideoPopup::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends delivery here, so the widget's own handlers don't see the deactivation;
    // other events go on to the base class.
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
