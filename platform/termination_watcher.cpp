/*
 * Carries a termination signal into the Qt event loop: the handler writes one byte to a
 * non-blocking pipe, a socket notifier reports the pipe readable, and the slot empties it, sets
 * the flag, emits the signal and ends the loops.
 */
#include "platform/termination_watcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_arrPipe[2] = {-1, -1};
std::atomic<bool> g_bRequested{false};

void OnTerminationSignal(int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int nSavedErrno = errno;
    const char c = 1;
    // A full pipe already holds a request: nothing is lost.
    [[maybe_unused]] const ssize_t n = ::write(g_arrPipe[1], &c, 1);
    errno = nSavedErrno;
}

} // namespace

bool TerminationWatcher::Install()
{
    if (g_arrPipe[0] >= 0)
        return true;
    int arrPipe[2];
    if (::pipe2(arrPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    // Stored before the handlers are armed, since the handler writes to this pipe.
    g_arrPipe[0] = arrPipe[0];
    g_arrPipe[1] = arrPipe[1];
    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_handler = OnTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int nSig : kSignals)
        ::sigaction(nSig, &sa, nullptr);
    return true;
}

bool TerminationWatcher::IsRequested()
{
    return g_bRequested.load();
}

TerminationWatcher::TerminationWatcher(QObject* parent)
    : QObject(parent)
{
    if (!Install())
        return;
    m_pNotifier = new QSocketNotifier(g_arrPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TerminationWatcher::OnPipeReadable);
}

TerminationWatcher::~TerminationWatcher() = default;

void TerminationWatcher::OnPipeReadable()
{
    char buf[64];
    // Reads until the pipe is empty; leftover bytes would activate the notifier again.
    while (::read(g_arrPipe[0], buf, sizeof(buf)) > 0) {
    }
    g_bRequested.store(true);
    emit sigTerminationRequested();
    QCoreApplication::exit(0);
}
