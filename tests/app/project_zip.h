#pragma once
// For tests: writes a project archive.

#include "svc/core/zipio.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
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

// The project folder below strDir ("<strDir>/project/") with an old project
// already unpacked: build/<strOldFile> holding "old project"; empty when it
// cannot be made.
inline QString OldProject(const QString& strDir, const QString& strOldFile)
{
    const QString strProject = strDir + QStringLiteral("/project/");
    if (!QDir().mkpath(strProject + QStringLiteral("build")))
        return QString();
    QFile old(strProject + QStringLiteral("build/") + strOldFile);
    if (!old.open(QIODevice::WriteOnly) || old.write("old project") != 11)
        return QString();
    return strProject;
}

} // namespace project_zip
