#pragma once
// For tests: writes a project archive.

#include "svc/core/zipio.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace project_zip {

using Entries = QList<QPair<QString, QByteArray>>;

// A zip archive with the given entries (a name ending in "/" is a folder).
inline bool Write(const QString& strPath, const Entries& entries)
{
    CZipWriter zip(strPath);
    for (const auto& entry : entries) {
        if (!zip.Add(entry.first, entry.first.endsWith(QLatin1Char('/')) ? QByteArray() : entry.second))
            return false;
    }
    return zip.Close();
}

} // namespace project_zip
