/*
 * Recognises a recording by its leading marker and reads the key=value lines after it into a
 * CLocalFileInfo. Both functions open the file afresh and share only the marker. The result is
 * collected in a local struct and handed out once the checks have passed, so a refused file leaves
 * the caller's struct at its defaults.
 */
#include "local_file.h"

#include "../resultcode.h"
#include "svc/core/regularfile.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

namespace {

const QByteArray kMagic("WCREC 1\n");

} // namespace

bool CLocalFile::IsOwn(const QString& path)
{
    QFile file;
    return SvcRegularFile::Open(path, file) == SvcRegularFile::Opened::Yes && file.read(kMagic.size()) == kMagic;
}

int CLocalFile::Read(const QString& path, CLocalFileInfo& info)
{
    info = CLocalFileInfo();
    QFile file;
    if (SvcRegularFile::Open(path, file) != SvcRegularFile::Opened::Yes)
        return SVC_ERR_FILE_MISSING;
    if (file.read(kMagic.size()) != kMagic)
        return SVC_ERR_MEDIA_DATA;
    CLocalFileInfo read;
    bool haveChannel = false, haveBegin = false, haveEnd = false;
    // An empty line or the end of the file ends the header. At most 16 lines are read, so a long
    // run of other data cannot keep the loop going.
    for (int lines = 0; lines < 16; ++lines) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.isEmpty())
            break;
        const int eq = line.indexOf('=');
        // Refuses a line without '=' or with an empty key. An unknown key is skipped, and of a
        // repeated key the last value counts.
        if (eq <= 0)
            return SVC_ERR_MEDIA_DATA;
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
            return SVC_ERR_MEDIA_DATA;
    }
    if (!haveChannel || !haveBegin || !haveEnd || read.nEnd < read.nBegin)
        return SVC_ERR_MEDIA_DATA;
    // Millisecond arithmetic on the span stays far from overflowing.
    if (read.nBegin < 0 || read.nEnd > kMaxTime || read.nEnd - read.nBegin > kMaxLength)
        return SVC_ERR_MEDIA_DATA;
    info = read;
    return SVC_OK;
}
