#include "taskthread.h"

#include <QReadLocker>
#include <QWriteLocker>

TaskThread::TaskThread()
    : QThread(nullptr)
{
    // Queued to this object: an abandoned task deleted at once takes its
    // pending call along, one deleted later is known by its flag.
    connect(this, &QThread::finished, this, [this]() {
        if (!m_bAbandoned)
            emit sig_Ended();
    });
}

TaskThread::~TaskThread() = default;

int TaskThread::GetResult() const
{
    return m_lRet;
}

bool TaskThread::IsStop() const
{
    QReadLocker locker(&m_oLock);
    return m_bStop;
}

void TaskThread::OnSetStop(bool bStop)
{
    QWriteLocker locker(&m_oLock);
    m_bStop = bStop;
}

void TaskThread::run()
{
    m_lRet = DoTask();
}

void TaskThread::Abandon()
{
    OnSetStop(true);
    m_bAbandoned = true;
    // Connect before looking at the state: a thread that is still running at
    // the check emits finished() only afterwards, so deleteLater is queued.
    connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    if (!isRunning())
        delete this; // never started, or finished (the destructor waits out the last steps)
}
