/*
 * Resolves a picture cell to an existing file and picks file names that do not collide. Resolving
 * asks the file system, while naming only compares strings with the caller's set. That set is the
 * only state carried between calls, so one set has to serve all names meant for the same folder.
 */
#include "framework/member_files.h"

#include "svc/resultcode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kPictureMissing = 2145;

// Inside strDir (both canonical).
bool IsInside(const QString& strPath, const QString& strDir)
{
    // The closing slash keeps a sibling out: "/a/pics2/x.png" starts with "/a/pics" but not with
    // "/a/pics/".
    return strPath.startsWith(strDir.endsWith(QLatin1Char('/')) ? strDir : strDir + QLatin1Char('/'));
}

} // namespace

namespace MemberFiles {

int ResolvePicture(const QString& strCell, const QString& strCsvDir, QString& strPath)
{
    strPath.clear();
    QString strCandidate;
    if (QDir::isAbsolutePath(strCell)) {
        strCandidate = strCell;
    } else {
        const QString strDir = QFileInfo(strCsvDir).canonicalFilePath();
        QString strRel = strCell;
        strRel.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // canonicalFilePath() is empty for a path that does not exist, so a missing file is
        // reported as missing even when its path leads out of the folder.
        const QString strCanonical = QFileInfo(strDir + QLatin1Char('/') + strRel).canonicalFilePath();
        if (strDir.isEmpty() || strCanonical.isEmpty())
            return kPictureMissing;
        if (!IsInside(strCanonical, strDir))
            return kPictureOutside;
        strCandidate = strCanonical;
    }
    const QFileInfo info(strCandidate);
    if (!info.exists() || !info.isFile())
        return kPictureMissing;
    strPath = strCandidate;
    return 0;
}

QString OutsideText()
{
    return QCoreApplication::translate("MemberFiles",
                                       "The picture lies outside the folder of the file to import.");
}

QString UniqueName(const QString& strName, qint64 lId, QSet<QString>& lstUsed)
{
    QString strFile = strName;
    strFile.replace(QLatin1Char('\\'), QLatin1Char('/'));
    strFile = strFile.mid(strFile.lastIndexOf(QLatin1Char('/')) + 1);
    if (strFile.isEmpty() || strFile == QLatin1String(".") || strFile == QLatin1String(".."))
        return QString();
    if (lstUsed.contains(strFile)) {
        // A dot in first place starts no extension. With id 7, a taken "a.jpg" becomes "a_7.jpg",
        // then "a_7_2.jpg"; a taken ".png" becomes ".png_7".
        const int nDot = strFile.lastIndexOf(QLatin1Char('.'));
        const QString strSuffix = QStringLiteral("_%1").arg(lId);
        const QString strBase = nDot > 0 ? strFile.left(nDot) : strFile;
        const QString strExt = nDot > 0 ? strFile.mid(nDot) : QString();
        QString strTry = strBase + strSuffix + strExt;
        for (int n = 2; lstUsed.contains(strTry); ++n)
            strTry = strBase + strSuffix + QStringLiteral("_%1").arg(n) + strExt;
        strFile = strTry;
    }
    lstUsed.insert(strFile);
    return strFile;
}

} // namespace MemberFiles
