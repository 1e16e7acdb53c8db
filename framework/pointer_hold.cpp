/*
 * Polls the cursor every 200 ms from a true Held() until it is found outside the watched widgets,
 * then emits released() once.
 */
#include "framework/pointer_hold.h"

#include <QCursor>
#include <QWidget>

namespace {

constexpr int kCheckMs = 200;

} // namespace

PointerHold::PointerHold(const QList<QWidget*>& watched, QObject* parent) : QObject(parent)
{
    for (QWidget* pWidget : watched)
        m_lstWatched << pWidget;
    m_oTimer.setInterval(kCheckMs);
    connect(&m_oTimer, &QTimer::timeout, this, &PointerHold::Check);
}

bool PointerHold::Held()
{
    if (!Over())
        return false;
    // Starting a running timer resets it, so frequent calls would keep postponing Check().
    if (!m_oTimer.isActive())
        m_oTimer.start();
    return true;
}

bool PointerHold::Over() const
{
    const QPoint pos = QCursor::pos();
    for (const QPointer<QWidget>& pWatched : m_lstWatched) {
        if (pWatched && pWatched->isVisible() && pWatched->rect().contains(pWatched->mapFromGlobal(pos)))
            return true;
    }
    return false;
}

void PointerHold::Check()
{
    if (Over())
        return;
    // Stopped before the signal, so a slot that calls Held() can start it again.
    m_oTimer.stop();
    emit released();
}
