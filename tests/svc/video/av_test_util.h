/*
 * Two recorders copy the CEventBean notices they are shown into lists guarded by a mutex, so a
 * test can read them while another thread delivers. The play recorder can also park the delivering
 * thread: a test calls Hold(true), waits in WaitEntered until a callback has arrived, and lets
 * that callback go with Release.
 */
#pragma once
// Helpers shared by the play-session tests.

#include "svc/observer.h"
#include "svc/core/beans_core.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QStringList>

#include <atomic>

// Keeps every per-window notice it gets; can hold the delivery thread.
class PlayEventRecorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* pData) override
    {
        {
            // The inner block drops the lock before the wait below. Kept across it, the lock would
            // block Events, Count, Of and Clear while the callback is parked.
            QMutexLocker lock(&m_mutex);
            m_events.append(*pData);
        }
        if (m_hold.load()) {
            m_entered.release();
            m_release.acquire();
        }
    }
    QList<CEventBean> Events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    int Count(int code) const
    {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const CEventBean& e : m_events)
            n += e.nType == code ? 1 : 0;
        return n;
    }
    QList<CEventBean> Of(int code) const
    {
        QMutexLocker lock(&m_mutex);
        QList<CEventBean> out;
        for (const CEventBean& e : m_events) {
            if (e.nType == code)
                out.append(e);
        }
        return out;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_events.clear();
    }
    // While held, each callback waits for Release() after signalling Entered.
    void Hold(bool on) { m_hold.store(on); }
    bool WaitEntered(int ms) { return m_entered.tryAcquire(1, ms); }
    // Hold(false) does not wake a callback that already waits; it needs a Release. A Release made
    // early stays as a permit for the next wait.
    void Release() { m_release.release(); }

private:
    mutable QMutex m_mutex;
    QList<CEventBean> m_events;
    std::atomic<bool> m_hold{false};
    QSemaphore m_entered;
    QSemaphore m_release;
};

// Observer of service groups that keeps copies of what it gets.
class GroupEventRecorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* pData) override
    {
        QMutexLocker lock(&m_mutex);
        m_events.append(*pData);
        // The string is copied during the callback; the bean kept in m_events holds just the
        // pointer value.
        if (pData->nType == 72 && pData->lParam2)
            m_paths.append(*reinterpret_cast<const QString*>(pData->lParam2));
    }
    QList<CEventBean> Events() const
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    QStringList Paths() const
    {
        QMutexLocker lock(&m_mutex);
        return m_paths;
    }

private:
    mutable QMutex m_mutex;
    QList<CEventBean> m_events;
    QStringList m_paths;
};
