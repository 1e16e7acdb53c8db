/*
 * Keeps folders at 0700 and files at 0600 through direct POSIX calls. The two Make functions pass
 * the narrow mode to the creating call itself, so a new entry is at no moment open to others,
 * while the Restrict functions correct what already exists and report nothing. The database and
 * tree variants only choose paths and hand them on.
 */
#include "privatefiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SvcPrivateFiles {

bool MakeFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QByteArray native = QFile::encodeName(clean);
    struct stat st;
    if (::stat(native.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    // For "/data" the slash is at 0, so there is no parent to make.
    if (slash > 0 && !QDir().mkpath(clean.left(slash)))
        return false;
    // EEXIST is accepted because another process may have made the path since the first look; the
    // stat below then decides whether it is a folder.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RestrictFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath()));
    struct stat st;
    // lstat does not follow a link, so a link at the path is left alone. The mask 07777 takes in
    // the setgid bit too: 02700 is also set back to 0700.
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && !(st.st_mode & S_ISVTX) && (st.st_mode & 07777) != S_IRWXU)
        ::chmod(native.constData(), S_IRWXU);
}

bool MakeFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    return true;
}

void Restrict(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != (S_IRUSR | S_IWUSR))
        ::chmod(native.constData(), S_IRUSR | S_IWUSR);
}

void RestrictDatabase(const QString& databaseFile)
{
    Restrict(databaseFile);
    // A companion file that is missing fails the lstat in Restrict and is passed over.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        Restrict(databaseFile + QLatin1String(suffix));
}

void RestrictTree(const QString& path)
{
    RestrictFolder(path);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            continue;
        if (info.isDir())
            RestrictFolder(entry);
        else
            Restrict(entry);
    }
}

void RestrictNewFiles()
{
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace SvcPrivateFiles
