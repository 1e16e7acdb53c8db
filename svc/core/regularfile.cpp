/*
 * Opens a path for reading after two checks that it is a regular file: by name, so that a fifo or
 * device is normally not opened at all, and by fstat on the descriptor, which cannot be redirected
 * by a change of the path. On success the QFile owns the descriptor; on a failure after the open
 * it is closed here.
 */
#include "regularfile.h"

#include "core_testseam.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests only: runs once between the look at the name and the open.
QMutex g_beforeOpenMutex;
std::function<void(const QString&)> g_beforeOpen;
std::atomic<bool> g_hasBeforeOpen{false};

void runBeforeOpen(const QString& path)
{
    if (!g_hasBeforeOpen.load())
        return;
    std::function<void(const QString&)> fn;
    {
        QMutexLocker lock(&g_beforeOpenMutex);
        fn.swap(g_beforeOpen);
        g_hasBeforeOpen = false;
    }
    if (fn)
        fn(path);
}

} // namespace

namespace svc_test {

void BeforeNextRegularOpen(std::function<void(const QString&)> fn)
{
    QMutexLocker lock(&g_beforeOpenMutex);
    g_beforeOpen = std::move(fn);
    g_hasBeforeOpen = bool(g_beforeOpen);
}

} // namespace svc_test

SvcRegularFile::Opened SvcRegularFile::Open(const QString& path, QFile& file)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Opened::Missing;
    if (!info.isFile())
        return Opened::NotRegular;
    runBeforeOpen(path);
    // With O_NONBLOCK a fifo that took the path's place after the first look opens at once instead
    // of waiting for a writer; the fstat then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Opened::Missing : Opened::Unreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Opened::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Opened::Unreadable;
    }
    return Opened::Yes;
}
