/*
 * Decides whether a file can be opened by looking for an xdg-open executable and then for a
 * program registered for one of the file's MIME types. Types and their aliases are compared as
 * plain strings, first with the association lists and last with the .desktop files, and the first
 * hit ends the search. Nothing is cached, so a query reads the files afresh. A replacement check,
 * once set, bypasses both steps.
 */
#include "platform/file_programs.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace {

// As a function-local static the object is built on first use, so SetCheck() works even when
// called during static initialization.
std::function<bool(const QString&)>& TheCheck()
{
    static std::function<bool(const QString&)> s_fn;
    return s_fn;
}

// The entries "type=a.desktop;b.desktop;" of the ini-like file's groups
// that name programs for a type (removed associations are not read).
bool ListsProgram(const QString& strFile, const QSet<QString>& types)
{
    QFile oFile(strFile);
    if (!oFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream oIn(&oFile);
    bool bGroupCounts = false;
    while (!oIn.atEnd()) {
        const QString strLine = oIn.readLine().trimmed();
        if (strLine.startsWith(QLatin1Char('['))) {
            // Any other group switches reading on. Entries before the first header are ignored,
            // because the flag starts as false.
            bGroupCounts = strLine != QLatin1String("[Removed Associations]");
            continue;
        }
        const int nEq = strLine.indexOf(QLatin1Char('='));
        // A position of 0 would mean an empty type name; -1 means the line has no "=".
        if (!bGroupCounts || nEq <= 0)
            continue;
        if (types.contains(strLine.left(nEq).trimmed()) && !strLine.mid(nEq + 1).trimmed().isEmpty())
            return true;
    }
    return false;
}

// A .desktop file whose MimeType line names one of the types.
bool DesktopFileLists(const QString& strFile, const QSet<QString>& types)
{
    QFile oFile(strFile);
    if (!oFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream oIn(&oFile);
    while (!oIn.atEnd()) {
        const QString strLine = oIn.readLine().trimmed();
        if (!strLine.startsWith(QLatin1String("MimeType=")))
            continue;
        // 9 is the length of "MimeType=". "MimeType=video/mp4;audio/ogg;" gives two types; the
        // empty part after the last ";" is skipped.
        for (const QString& strType : strLine.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (types.contains(strType.trimmed()))
                return true;
        }
    }
    return false;
}

bool RegisteredProgram(const QString& strPath)
{
    // A name may stand for several types (".ts": a recording or a
    // translation): a program for any of them counts.
    const QMimeDatabase oDb;
    QList<QMimeType> lstTypes = oDb.mimeTypesForFileName(strPath);
    // This lookup may also read the file's content, so a name without a known extension can still
    // get a type.
    lstTypes << oDb.mimeTypeForFile(strPath);
    QSet<QString> types;
    for (const QMimeType& oType : lstTypes) {
        types.insert(oType.name());
        // A program may be registered under an alias instead of the type's main name.
        for (const QString& strAlias : oType.aliases())
            types.insert(strAlias);
    }

    QStringList lstLists;
    for (const QString& strDir : QStandardPaths::standardLocations(QStandardPaths::ConfigLocation))
        lstLists << strDir + QStringLiteral("/mimeapps.list");
    const QStringList lstAppDirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& strDir : lstAppDirs)
        lstLists << strDir + QStringLiteral("/mimeapps.list") << strDir + QStringLiteral("/mimeinfo.cache");
    for (const QString& strList : lstLists) {
        if (ListsProgram(strList, types))
            return true;
    }
    for (const QString& strDir : lstAppDirs) {
        for (const QString& strName : QDir(strDir).entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
            if (DesktopFileLists(strDir + QLatin1Char('/') + strName, types))
                return true;
        }
    }
    return false;
}

} // namespace

namespace FilePrograms {

bool HasProgramFor(const QString& strPath)
{
    if (TheCheck())
        return TheCheck()(strPath);
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    return RegisteredProgram(strPath);
}

void SetCheck(std::function<bool(const QString&)> fn)
{
    TheCheck() = std::move(fn);
}

} // namespace FilePrograms
