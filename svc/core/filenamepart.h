#pragma once
// The part of a snapshot, recording or clip file name that names its
// channel: the channel's name made safe for the file system (characters the
// file systems refuse and control characters become "_", outer spaces and
// dots go, at most 64 characters), or the channel id when nothing is left.

#include <QString>

inline QString ChannelFilePart(const QString& strName, qint64 chnId)
{
    static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(strName.size());
    for (const QChar ch : strName)
        out += (ch.unicode() < 0x20 || ch.unicode() == 0x7f || kRefused.contains(ch)) ? QLatin1Char('_') : ch;
    out = out.left(64);
    int begin = 0;
    int end = out.size();
    while (begin < end && (out.at(begin) == QLatin1Char(' ') || out.at(begin) == QLatin1Char('.')))
        ++begin;
    while (end > begin && (out.at(end - 1) == QLatin1Char(' ') || out.at(end - 1) == QLatin1Char('.')))
        --end;
    out = out.mid(begin, end - begin);
    return out.isEmpty() ? QString::number(chnId) : out;
}
