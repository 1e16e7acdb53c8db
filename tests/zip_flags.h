#pragma once
// For tests: sets the "encrypted" bit of a zip entry's flags, in its local
// header and in the central directory, leaving its bytes as they are (a
// reader that takes no password then reads them whole and finds their
// checksum right).

#include <QByteArray>
#include <QString>

namespace zip_flags {

inline quint16 Le16(const QByteArray& data, int at)
{
    return quint16(quint8(data.at(at)) | (quint8(data.at(at + 1)) << 8));
}

// The headers of the entry named strName flagged; how many were changed
// (2 for an entry written once).
inline int FlagEncrypted(QByteArray& data, const QString& strName)
{
    const QByteArray name = strName.toUtf8();
    int nChanged = 0;
    // signature, offset of the flags, of the name's length, of the name
    const struct
    {
        const char* sig;
        int flags;
        int nameLength;
        int nameAt;
    } kinds[] = {{"PK\x03\x04", 6, 26, 30}, {"PK\x01\x02", 8, 28, 46}};
    for (const auto& k : kinds) {
        for (int at = data.indexOf(k.sig); at >= 0; at = data.indexOf(k.sig, at + 4)) {
            if (at + k.nameAt > data.size())
                break;
            const int nLength = Le16(data, at + k.nameLength);
            if (data.mid(at + k.nameAt, nLength) != name)
                continue;
            data[at + k.flags] = char(quint8(data.at(at + k.flags)) | 1);
            ++nChanged;
        }
    }
    return nChanged;
}

} // namespace zip_flags
