#include "checkinput_thread.h"

#include "platform/idle_time.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

namespace {

CCheckInputThread* s_pInstance = nullptr;
QMutex s_createMutex;

const int kCheckMs = 3000;
const unsigned kMaxMinutes = 60;

} // namespace

CCheckInputThread* CCheckInputThread::GetInstance()
{
    if (!s_pInstance) {
        QMutexLocker lock(&s_createMutex);
        if (!s_pInstance)
            s_pInstance = new CCheckInputThread;
    }
    return s_pInstance;
}

void CCheckInputThread::ReleaseInstance()
{
    QMutexLocker lock(&s_createMutex);
    if (!s_pInstance)
        return;
    s_pInstance->StopCheck();
    s_pInstance->Quit();
    delete s_pInstance;
    s_pInstance = nullptr;
}

CCheckInputThread::CCheckInputThread()
{
    IdleTime::InstallInputFilter();
}

CCheckInputThread::~CCheckInputThread()
{
    Quit();
}

void CCheckInputThread::StartCheck()
{
    if (m_nTimerId == 0)
        m_nTimerId = startTimer(kCheckMs, Qt::CoarseTimer);
}

void CCheckInputThread::StopCheck()
{
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void CCheckInputThread::Quit()
{
    {
        QMutexLocker lock(&m_oRunMutex);
        m_bWoken = true;
        m_oWake.wakeAll();
    }
    wait();
}

void CCheckInputThread::SetLockedQuery(std::function<bool()> fnLocked)
{
    m_fnLocked = std::move(fnLocked);
}

void CCheckInputThread::run()
{
    {
        QMutexLocker lock(&m_oRunMutex);
        // A wake before the wait began is not lost.
        while (!m_bWoken)
            m_oWake.wait(&m_oRunMutex);
    }
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 1, "checklock_thread",
                            __LINE__, QStringLiteral("task thread quit normally"));
}

bool CCheckInputThread::CheckNow()
{
    CLockAppParam param;
    if (CServiceManager::GetInstance()->GetSysConfig(SYSCFG_LOCK, param) != 0 || param.bLockApp == 0
        || param.nLockMinutes == 0 || param.nLockMinutes > kMaxMinutes) {
        m_bFired = false;
        return false;
    }
    const quint32 nIdleMs = IdleTime::IdleMs();
    if (nIdleMs < param.nLockMinutes * 60000u) {
        // New input: the next idle period may ask again.
        m_bFired = false;
        return false;
    }
    if (m_bFired || (m_fnLocked && m_fnLocked()))
        return false;
    m_bFired = true;
    emit sigLock();
    return true;
}

bool CCheckInputThread::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        QMutexLocker lock(&m_oRunMutex);
        m_bWoken = true;
        m_oWake.wakeAll();
        return true;
    }
    if (event->type() == QEvent::Timer && static_cast<QTimerEvent*>(event)->timerId() == m_nTimerId
        && m_nTimerId != 0) {
        CheckNow();
        return true;
    }
    // Everything else (deferred deletes, meta-calls, ...) is Qt's.
    return QThread::event(event);
}
