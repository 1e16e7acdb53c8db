#pragma once
// A list of observers that a producer notifies on its own thread. Attach and
// Detach may be called from any thread; Notify calls every attached
// observer under the list's recursive mutex, so an observer may detach
// itself (or another) from inside its callback.

#include "svc/alarm/beans_alarm.h"
#include "svc/observer.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <vector>

template <class T>
class CSubject
{
public:
    // 0 attached, 2 null observer, 7 already attached.
    int Attach(IObserver<T>* pObserver)
    {
        if (!pObserver)
            return 2;
        QMutexLocker lock(&m_mutex);
        if (std::find(m_observers.begin(), m_observers.end(), pObserver) != m_observers.end())
            return 7;
        m_observers.push_back(pObserver);
        return 0;
    }

    // 0 detached, 2 null observer, 8 not attached.
    int Detach(IObserver<T>* pObserver)
    {
        if (!pObserver)
            return 2;
        QMutexLocker lock(&m_mutex);
        auto it = std::find(m_observers.begin(), m_observers.end(), pObserver);
        if (it == m_observers.end())
            return 8;
        m_observers.erase(it);
        return 0;
    }

    void Notify(T* pData)
    {
        QMutexLocker lock(&m_mutex);
        // A copy: callbacks may change the list.
        const std::vector<IObserver<T>*> observers = m_observers;
        for (IObserver<T>* pObserver : observers) {
            if (std::find(m_observers.begin(), m_observers.end(), pObserver) != m_observers.end())
                pObserver->Update(pData);
        }
    }

    int Count() const
    {
        QMutexLocker lock(&m_mutex);
        return static_cast<int>(m_observers.size());
    }

private:
    mutable QMutex m_mutex{QMutex::Recursive};
    std::vector<IObserver<T>*> m_observers;
};

// The process-wide subject through which the alarm center hands on every
// new alarm (created on first use).
CSubject<CAlarmBean>* GetAlarmSubject();
