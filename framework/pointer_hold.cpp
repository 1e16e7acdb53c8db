#include "framework/pointer_hold.h"

#include <QCursor>
#include <QWidget>

namespace {

constexpr int kCheckMs = 200;

} // namespace

PointerHold::PointerHold(QWidget* pWatched, QObject* parent) : QObject(parent), m_pWatched(pWatched)
{
    m_oTimer.setInterval(kCheckMs);
    connect(&m_oTimer, &QTimer::timeout, this, &PointerHold::Check);
}

bool PointerHold::Held()
{
    if (!Over())
        return false;
    if (!m_oTimer.isActive())
        m_oTimer.start();
    return true;
}

bool PointerHold::Over() const
{
    return m_pWatched && m_pWatched->isVisible() && m_pWatched->rect().contains(m_pWatched->mapFromGlobal(QCursor::pos()));
}

void PointerHold::Check()
{
    if (Over())
        return;
    m_oTimer.stop();
    emit released();
}
