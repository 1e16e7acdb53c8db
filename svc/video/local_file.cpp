#include "local_file.h"

#include "../resultcode.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kMagic("WCREC 1\n");

// Opens path for reading only when it is a regular file (a fifo's open waits
// for a writer): opened without waiting and checked again, should it have
// changed between the two looks.
bool openRegular(const QString& path, QFile& file)
{
    if (!QFileInfo(path).isFile())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool CLocalFile::IsOwn(const QString& path)
{
    QFile file;
    return openRegular(path, file) && file.read(kMagic.size()) == kMagic;
}

int CLocalFile::Read(const QString& path, CLocalFileInfo& info)
{
    info = CLocalFileInfo();
    QFile file;
    if (!openRegular(path, file))
        return 5009;
    if (file.read(kMagic.size()) != kMagic)
        return 8013;
    CLocalFileInfo read;
    bool haveChannel = false, haveBegin = false, haveEnd = false;
    for (int lines = 0; lines < 16; ++lines) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.isEmpty())
            break;
        const int eq = line.indexOf('=');
        if (eq <= 0)
            return 8013;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        bool ok = true;
        if (key == "channel") {
            read.lChnId = value.toLongLong(&ok);
            haveChannel = ok;
        } else if (key == "name") {
            read.strName = QUrl::fromPercentEncoding(value);
        } else if (key == "begin") {
            read.nBegin = value.toLongLong(&ok);
            haveBegin = ok;
        } else if (key == "end") {
            read.nEnd = value.toLongLong(&ok);
            haveEnd = ok;
        } else if (key == "stream") {
            read.nStream = value.toInt(&ok);
        }
        if (!ok)
            return 8013;
    }
    if (!haveChannel || !haveBegin || !haveEnd || read.nEnd < read.nBegin)
        return 8013;
    // Millisecond arithmetic on the span stays far from overflowing.
    if (read.nBegin < 0 || read.nEnd > kMaxTime || read.nEnd - read.nBegin > kMaxLength)
        return 8013;
    info = read;
    return SVC_OK;
}
