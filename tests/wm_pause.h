#pragma once
// For tests under a window manager (cmake/xvfb_run.sh --wm): stops the
// manager of this program's display for a while, as a loaded machine does
// when the manager falls behind the program, and lets it go on again.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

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

// Stops the manager while it lives (the destructor lets it go on).
class Stopped
{
public:
    explicit Stopped(pid_t pid) : m_pid(pid)
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    ~Stopped() { Resume(); }
    void Resume()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }
    Stopped(const Stopped&) = delete;
    Stopped& operator=(const Stopped&) = delete;

private:
    pid_t m_pid;
};

} // namespace wm_pause
