#include "local_file.h"

#include "../resultcode.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

const QByteArray kMagic("WCREC 1\n");
const int kPacket = 188;

} // namespace

int CLocalFile::Write(const QString& path, const CLocalFileInfo& info, qint64* size)
{
    if (size)
        *size = 0;
    QByteArray header = kMagic;
    header += "channel=" + QByteArray::number(info.lChnId) + '\n';
    header += "name=" + QUrl::toPercentEncoding(info.strName) + '\n';
    header += "begin=" + QByteArray::number(info.nBegin) + '\n';
    header += "end=" + QByteArray::number(info.nEnd) + '\n';
    header += "stream=" + QByteArray::number(info.nStream) + '\n';
    header += '\n';

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SVC_ERR_IO;
    file.write(header);
    // Four packets per second of recording, at most ten minutes' worth.
    const qint64 packets = qBound<qint64>(1, (info.nEnd - info.nBegin + 1) * 4, 2400);
    QByteArray packet(kPacket, '\0');
    for (qint64 i = 0; i < packets; ++i) {
        packet[0] = 0x47;
        for (int b = 1; b < kPacket; ++b)
            packet[b] = static_cast<char>((i * 31 + b * 7 + info.lChnId) & 0xff);
        file.write(packet);
    }
    if (!file.commit())
        return SVC_ERR_IO;
    if (size)
        *size = header.size() + packets * kPacket;
    return SVC_OK;
}

int CLocalFile::Read(const QString& path, CLocalFileInfo& info)
{
    info = CLocalFileInfo();
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return 5009;
    if (!file.open(QIODevice::ReadOnly))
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
