#pragma once
// For tests under a window manager (cmake/xvfb_run.sh --wm): stops the
// manager of this program's display for a while, as a loaded machine does
// when the manager falls behind the program, and lets it go on again.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <signal.h>
#include <sys/types.h>

namespace wm_pause {

// The openbox process serving our DISPLAY, 0 without one.
inline pid_t ManagerPid()
{
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    const QStringList procs = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& strPid : procs) {
        bool bNumber = false;
        const pid_t pid = strPid.toInt(&bNumber);
        if (!bNumber)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "openbox")
            continue;
        QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
        if (env.open(QIODevice::ReadOnly) && env.readAll().split('\0').contains(display))
            return pid;
    }
    return 0;
}

// Stops the manager while it lives (the destructor lets it go on), and for
// at most kMaxPause: a manager that lags, not one that died, so that a test
// whose program waits on the manager meanwhile fails on its checks instead
// of hanging until the suite's timeout.
class Stopped
{
public:
    static constexpr std::chrono::milliseconds kMaxPause{3000};

    explicit Stopped(pid_t pid) : m_pid(pid)
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGSTOP);
        m_watchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait_for(lock, kMaxPause, [this] { return m_bDone; });
            ::kill(m_pid, SIGCONT);
        });
    }
    ~Stopped() { Resume(); }
    void Resume()
    {
        if (m_watchdog.joinable()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_bDone = true;
            }
            m_cond.notify_all();
            m_watchdog.join();
        }
        m_pid = 0;
    }
    Stopped(const Stopped&) = delete;
    Stopped& operator=(const Stopped&) = delete;

private:
    pid_t m_pid;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_bDone = false;
    std::thread m_watchdog;
};

} // namespace wm_pause
