/*
 * Turns mouse movement over a slider into signals carrying a per-mille position. Each move stores
 * position and screen point and restarts a single-shot timer; if the mouse rests long enough,
 * OnTimeOut reports the stored values.
 */
#include "custom_slider.h"

#include <QMouseEvent>
#include <QTimer>

CustomSlider::CustomSlider(Qt::Orientation eOrientation, QWidget* parent)
    : QSlider(eOrientation, parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(HOVER_MS);
    connect(m_pTimer, &QTimer::timeout, this, &CustomSlider::OnTimeOut);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_NativeWindow);
}

CustomSlider::~CustomSlider() = default;

// For x = 150 in a width of 400 the result is 375.
int CustomSlider::PosOf(int x, int nWidth)
{
    if (nWidth <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(x) / nWidth * 1000.0);
}

void CustomSlider::OnTimeOut()
{
    emit sliderTimeout(m_oGlobalPt, m_nPos);
}

void CustomSlider::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QSlider::enterEvent(event);
}

void CustomSlider::leaveEvent(QEvent* event)
{
    // An inactive timer means no preview request is pending, so leaving then emits nothing.
    if (m_pTimer->isActive())
    {
        m_pTimer->stop();
        emit mousemove();
    }
    QSlider::leaveEvent(event);
}

void CustomSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_nPos = PosOf(event->pos().x(), width());
    m_oGlobalPt = event->globalPos();
    m_pTimer->start(HOVER_MS);
    emit mousemove();
    QSlider::mouseMoveEvent(event);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    emit moveToPos(PosOf(event->pos().x(), width()));
    QSlider::mouseReleaseEvent(event);
}

void CustomSlider::showEvent(QShowEvent* event)
{
    // The base handling is left out on purpose: the pane places the slider.
    Q_UNUSED(event);
}
