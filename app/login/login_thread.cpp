#include "login_thread.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"

#include <QAtomicInteger>
#include <QDeadlineTimer>

namespace {
QAtomicInteger<quint64> s_nNextSerial(0);
} // namespace

LoginThread::LoginThread(std::string strIp, int nPort, std::string strUser, std::string strPassword,
                         int nCloudRegion, bool bCloud, bool bRetry)
    : m_strIp(std::move(strIp))
    , m_nPort(nPort)
    , m_strUser(std::move(strUser))
    , m_strPassword(std::move(strPassword))
    , m_nCloudRegion(nCloudRegion)
    , m_bCloud(bCloud)
    , m_bRetry(bRetry)
    , m_nSerial(++s_nNextSerial)
{
}

LoginThread::~LoginThread()
{
    std::fill(m_strPassword.begin(), m_strPassword.end(), '\0');
}

void LoginThread::Stop()
{
    QMutexLocker locker(&m_oWaitLock);
    OnSetStop(true);
    m_oWake.wakeAll();
}

int LoginThread::Attempts() const
{
    QMutexLocker locker(&m_oWaitLock);
    return m_nAttempts;
}

int LoginThread::DoTask()
{
    // A cloud-account login is never retried.
    if (m_bRetry && !m_bCloud)
        return LoginWithRetry();
    return Attempt();
}

int LoginThread::LoginWithRetry()
{
    int nResult = -1;
    for (int nRound = 0; nRound < kMaxAttempts; ++nRound) {
        if (IsStop())
            break;
        nResult = Attempt();
        if (nResult == SVC_OK || nRound + 1 == kMaxAttempts)
            break;
        if (!WaitForRetry())
            break;
    }
    return nResult;
}

int LoginThread::Attempt()
{
    {
        QMutexLocker locker(&m_oWaitLock);
        ++m_nAttempts;
    }
    if (m_fnAttempt)
        return m_fnAttempt();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_bCloud)
        return pSvc->SessionLoginCloud(m_nCloudRegion, m_strUser, m_strPassword);
    return pSvc->SessionLogin(m_strIp, m_nPort, m_strUser, m_strPassword, LOGIN_FORM_SERVER, std::string());
}

bool LoginThread::WaitForRetry()
{
    QMutexLocker locker(&m_oWaitLock);
    QDeadlineTimer deadline(m_nRetryMs);
    while (!IsStop()) {
        if (!m_oWake.wait(&m_oWaitLock, deadline))
            return !IsStop();
    }
    return false;
}
