#include "deferred_build.h"

#include <QEvent>
#include <QTimer>

DeferredBuild::DeferredBuild(QWidget* pOwner)
    : QObject(pOwner)
    , m_pOwner(pOwner)
{
    m_oTimer.setSingleShot(true);
    m_oTimer.setInterval(0);
    connect(&m_oTimer, &QTimer::timeout, this, &DeferredBuild::RunQueued);
    if (pOwner)
        pOwner->installEventFilter(this);
}

void DeferredBuild::Add(std::function<void()> fnStep)
{
    if (!fnStep)
        return;
    m_steps.push_back(std::move(fnStep));
    m_bSignalled = false;
    if (m_bStarted)
        RunNext();
    else if (m_pOwner && m_pOwner->isVisible())
        Start();
}

void DeferredBuild::Finish()
{
    while (!m_steps.empty())
        RunStep();
    if (!m_bRunning && !m_bSignalled) {
        m_bSignalled = true;
        emit built();
    }
}

bool DeferredBuild::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pOwner && pEvent->type() == QEvent::Show && !m_bStarted)
        Start();
    return QObject::eventFilter(pWatched, pEvent);
}

void DeferredBuild::Start()
{
    m_bStarted = true;
    if (m_pOwner)
        m_pOwner->removeEventFilter(this);
    RunNext();
}

void DeferredBuild::RunNext()
{
    if (m_bQueued)
        return;
    m_bQueued = true;
    // A zero timer, not a queued call: it fires after the events already
    // posted (the first paint among them) and after the timers due before
    // it, so that a step does not run in the same turn as the paint.
    m_oTimer.start();
}

void DeferredBuild::RunQueued()
{
    m_bQueued = false;
    if (m_steps.empty())
        return;
    RunStep();
    if (!m_steps.empty())
        RunNext();
    else if (!m_bRunning && !m_bSignalled) {
        m_bSignalled = true;
        emit built();
    }
}

void DeferredBuild::RunStep()
{
    std::function<void()> fnStep = std::move(m_steps.front());
    m_steps.pop_front();
    const bool bOuter = !m_bRunning;
    m_bRunning = true;
    fnStep();
    if (bOuter)
        m_bRunning = false;
}
