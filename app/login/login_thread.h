#pragma once
// Worker of one blocking login: the server login, the cloud-account login,
// or the retried server login of the automatic reconnection. The retry
// waits between attempts on a condition that Stop() wakes, so a cancelled
// reconnection ends as soon as the attempt in flight returns.

#include "framework/taskthread.h"

#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <string>

class LoginThread : public TaskThread
{
    Q_OBJECT
public:
    enum
    {
        kMaxAttempts = 3,
        kRetryIntervalMs = 10000
    };

    LoginThread(std::string strIp, int nPort, std::string strUser, std::string strPassword, int nCloudRegion,
                bool bCloud, bool bRetry);
    ~LoginThread() override;

    // Sets the stop flag and wakes a retry wait. Any thread.
    void Stop();

    // A number unique to this worker within the process.
    quint64 Serial() const { return m_nSerial; }
    // Attempts made so far (worker thread writes, read after the end).
    int Attempts() const;
    bool IsRetry() const { return m_bRetry; }
    bool IsCloud() const { return m_bCloud; }
    const std::string& Address() const { return m_strIp; }
    int Port() const { return m_nPort; }
    const std::string& User() const { return m_strUser; }
    const std::string& Password() const { return m_strPassword; }

    // Test seams: the wait between attempts, and the attempt itself (the
    // service's login by default).
    void SetRetryInterval(int nMs) { m_nRetryMs = nMs; }
    void SetAttempt(std::function<int()> fnAttempt) { m_fnAttempt = std::move(fnAttempt); }

protected:
    int DoTask() override;
    int LoginWithRetry();

private:
    int Attempt();
    // Waits up to the retry interval; false when a stop request ended it.
    bool WaitForRetry();

    std::string m_strIp;
    int m_nPort = 0;
    std::string m_strUser;
    std::string m_strPassword;
    int m_nCloudRegion = 0;
    bool m_bCloud = false;
    bool m_bRetry = false;

    quint64 m_nSerial = 0;
    int m_nRetryMs = kRetryIntervalMs;
    std::function<int()> m_fnAttempt;
    mutable QMutex m_oWaitLock; // guards m_nAttempts and the wait
    QWaitCondition m_oWake;
    int m_nAttempts = 0;
};
