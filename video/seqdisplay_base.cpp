#include "seqdisplay_base.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "video_manager",
                            nLine, strText);
}

} // namespace

SeqDisplayBase::SeqDisplayBase(const QString& strStopLog, QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer)
    , m_strStopLog(strStopLog)
{
    connect(m_pTimer, &QTimer::timeout, this, &SeqDisplayBase::OnTimeout);
}

SeqDisplayBase::~SeqDisplayBase()
{
    delete m_pTimer;
}

void SeqDisplayBase::BeginRun(int nInterval, const QString& strStartLog)
{
    m_bPaused = false;
    m_bRunning = true;
    // A zero interval would show a new page on every pass of the event loop.
    m_nInterval = qMax(1, nInterval);
    Log(2, __LINE__, strStartLog);
}

void SeqDisplayBase::StartTimer()
{
    m_pTimer->start(m_nInterval * 1000);
}

void SeqDisplayBase::StopTimer()
{
    m_pTimer->stop();
}

void SeqDisplayBase::StepAndRearm(int nStep)
{
    if (!m_bRunning)
        return;
    if (Step(nStep) && !m_bPaused)
        StartTimer();
}

void SeqDisplayBase::Next()
{
    StepAndRearm(1);
}

void SeqDisplayBase::Prev()
{
    StepAndRearm(-1);
}

void SeqDisplayBase::OnTimeout()
{
    Next();
}

void SeqDisplayBase::TogglePause()
{
    if (!m_bRunning)
        return;
    m_bPaused = !m_bPaused;
    if (m_bPaused)
        StopTimer();
    else
        StartTimer();
}

void SeqDisplayBase::Stop()
{
    Log(2, __LINE__, m_strStopLog);
    Clear();
    m_bPaused = false;
    m_bRunning = false;
    StopTimer();
}

bool SeqDisplayBase::IsRunning() const
{
    return m_bRunning;
}

bool SeqDisplayBase::IsPaused() const
{
    return m_bPaused;
}

bool SeqDisplayBase::IsTimerActive() const
{
    return m_pTimer->isActive();
}

int SeqDisplayBase::RemainingTime() const
{
    return m_pTimer->remainingTime();
}
