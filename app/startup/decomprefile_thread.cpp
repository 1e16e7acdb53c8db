#include "decomprefile_thread.h"

#include "svc/core/zipio.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void logLine(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "decomprefile_thread", nLine, strText);
}

// Moves every item of srcDir into dstDir, replacing items of the same name.
// Old items are set aside first and put back when a move fails.
bool swapIn(const QString& strSrcDir, const QString& strDstDir, const QString& strBackupDir, QString* pError)
{
    const QStringList items =
        QDir(strSrcDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QStringList lstMovedAside, lstMovedIn;
    bool bOk = true;
    for (const QString& strItem : items) {
        const QString strDst = strDstDir + QLatin1Char('/') + strItem;
        if (QFileInfo::exists(strDst) || QFileInfo(strDst).isSymLink()) {
            if (!QDir().rename(strDst, strBackupDir + QLatin1Char('/') + strItem)) {
                *pError = QStringLiteral("cannot replace %1").arg(strItem);
                bOk = false;
                break;
            }
            lstMovedAside << strItem;
        }
        if (!QDir().rename(strSrcDir + QLatin1Char('/') + strItem, strDst)) {
            *pError = QStringLiteral("cannot move %1 into place").arg(strItem);
            bOk = false;
            break;
        }
        lstMovedIn << strItem;
    }
    if (!bOk) {
        for (const QString& strItem : lstMovedIn)
            QDir().rename(strDstDir + QLatin1Char('/') + strItem, strSrcDir + QLatin1Char('/') + strItem);
        for (const QString& strItem : lstMovedAside)
            QDir().rename(strBackupDir + QLatin1Char('/') + strItem, strDstDir + QLatin1Char('/') + strItem);
    }
    return bOk;
}

} // namespace

void DecompreFileThread::SetPaths(const QString& strArchive, const QString& strTargetDir)
{
    m_strArchive = strArchive;
    m_strTarget = strTargetDir;
}

QString DecompreFileThread::TimeText(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy_MM_dd_HH:mm:ss"));
}

DecompreFileThread::Decision DecompreFileThread::Decide(bool bDeviceLogin, bool bArchive, bool bBuild,
                                                        const QString& strArchiveTime, const QString& strStoredTime)
{
    if (!bDeviceLogin || (!bArchive && !bBuild))
        return ShowNow;
    const bool bChanged = !bBuild || strArchiveTime != strStoredTime;
    // Without an archive there is nothing to unpack: show what there is.
    if (bChanged && bArchive)
        return UnpackFirst;
    return ShowAndReload;
}

bool DecompreFileThread::IsSafeEntry(const QString& strName)
{
    if (strName.isEmpty() || strName.contains(QLatin1Char('\\')) || strName.contains(QChar(0)))
        return false;
    if (strName.startsWith(QLatin1Char('/')) || (strName.size() >= 2 && strName.at(1) == QLatin1Char(':')))
        return false;
    for (const QString& strPart : strName.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (strPart == QLatin1String(".."))
            return false;
    }
    // The archive itself is never replaced by one of its entries.
    const QString strClean = QDir::cleanPath(strName);
    return strClean != QLatin1String(".") && strClean.compare(QLatin1String("project.zip"), Qt::CaseInsensitive) != 0;
}

bool DecompreFileThread::Unpack(const QString& strArchive, const QString& strTargetDir, QString* pError,
                                const Limits& oLimits, bool* pOverLimit)
{
    QString strDummy;
    if (!pError)
        pError = &strDummy;
    pError->clear();
    bool bDummy = false;
    if (!pOverLimit)
        pOverLimit = &bDummy;
    *pOverLimit = false;
    auto overLimit = [pError, pOverLimit](const QString& strWhy) {
        *pError = strWhy;
        *pOverLimit = true;
        return false;
    };
    // What the bytes unpacked may come to for nPacked packed bytes.
    auto ratioAllows = [&oLimits](qint64 nUnpacked, qint64 nPacked) {
        return nUnpacked <= oLimits.nRatioFreeBytes
               || nUnpacked <= qint64(oLimits.nMaxRatio) * qMax<qint64>(1, nPacked);
    };
    const qint64 nArchiveBytes = QFileInfo(strArchive).size();
    if (!QFileInfo(strArchive).isFile()) {
        *pError = QStringLiteral("no archive %1").arg(strArchive);
        return false;
    }
    if (!QDir().mkpath(strTargetDir)) {
        *pError = QStringLiteral("cannot create %1").arg(strTargetDir);
        return false;
    }
    CZipReader zip(strArchive);
    if (!zip.IsOpen()) {
        *pError = QStringLiteral("not a readable zip archive (%1)").arg(zip.Error());
        return false;
    }
    // Unpack beside the target, on the same file system, and swap in at the end.
    QTemporaryDir stage(QDir(strTargetDir).filePath(QStringLiteral(".unpack-XXXXXX")));
    QTemporaryDir backup(QDir(strTargetDir).filePath(QStringLiteral(".previous-XXXXXX")));
    if (!stage.isValid() || !backup.isValid()) {
        *pError = QStringLiteral("cannot create a temporary folder in %1").arg(strTargetDir);
        return false;
    }
    const QDir stageDir(stage.path());
    int nEntries = 0;
    qint64 nTotal = 0;
    for (bool bMore = zip.First(); bMore; bMore = zip.Next()) {
        CZipReader::Entry info;
        if (!zip.Current(info)) {
            *pError = QStringLiteral("unreadable entry");
            return false;
        }
        if (!IsSafeEntry(info.name)) {
            *pError = QStringLiteral("unsafe entry \"%1\"").arg(info.name);
            return false;
        }
        if (info.IsLink()) {
            *pError = QStringLiteral("link entry \"%1\"").arg(info.name);
            return false;
        }
        if (info.IsEncrypted()) {
            *pError = QStringLiteral("encrypted entry \"%1\"").arg(info.name);
            return false;
        }
        if (++nEntries > oLimits.nMaxEntries)
            return overLimit(QStringLiteral("more than %1 entries").arg(oLimits.nMaxEntries));
        // The headers' sizes first (a quick refusal), then the bytes as they come.
        const qint64 nPacked = qint64(qMin<quint64>(info.packedSize, quint64(nArchiveBytes)));
        if (info.size > quint64(oLimits.nMaxTotalBytes - nTotal))
            return overLimit(QStringLiteral("\"%1\" takes the unpacked size over %2 bytes")
                                 .arg(info.name)
                                 .arg(oLimits.nMaxTotalBytes));
        if (!ratioAllows(qint64(qMin<quint64>(info.size, quint64(oLimits.nMaxTotalBytes))), nPacked))
            return overLimit(QStringLiteral("\"%1\" unpacks to more than %2 times its packed size")
                                 .arg(info.name)
                                 .arg(oLimits.nMaxRatio));
        const QString strPath = stageDir.filePath(QDir::cleanPath(info.name));
        if (info.IsFolder()) {
            if (!QDir().mkpath(strPath)) {
                *pError = QStringLiteral("cannot create folder \"%1\"").arg(info.name);
                return false;
            }
            continue;
        }
        if (!QDir().mkpath(QFileInfo(strPath).absolutePath())) {
            *pError = QStringLiteral("cannot create folder for \"%1\"").arg(info.name);
            return false;
        }
        QFile out(strPath);
        if (!zip.OpenEntry() || !out.open(QIODevice::WriteOnly)) {
            *pError = QStringLiteral("cannot unpack \"%1\"").arg(info.name);
            return false;
        }
        char buffer[64 * 1024];
        qint64 nRead = 0;
        qint64 nEntryBytes = 0;
        while ((nRead = zip.Read(buffer, sizeof(buffer))) > 0) {
            nEntryBytes += nRead;
            nTotal += nRead;
            if (nTotal > oLimits.nMaxTotalBytes)
                return overLimit(
                    QStringLiteral("the archive unpacks to more than %1 bytes").arg(oLimits.nMaxTotalBytes));
            if (!ratioAllows(nEntryBytes, nPacked) || !ratioAllows(nTotal, nArchiveBytes))
                return overLimit(QStringLiteral("\"%1\" unpacks to more than %2 times its packed size")
                                     .arg(info.name)
                                     .arg(oLimits.nMaxRatio));
            if (out.write(buffer, nRead) != nRead) {
                *pError = QStringLiteral("cannot write \"%1\"").arg(info.name);
                return false;
            }
        }
        if (!zip.CloseEntry() || nRead < 0) {
            *pError = QStringLiteral("damaged entry \"%1\"").arg(info.name);
            return false;
        }
        if (!out.flush()) {
            *pError = QStringLiteral("cannot write \"%1\"").arg(info.name);
            return false;
        }
        out.close();
    }
    if (zip.Error() != 0) {
        *pError = QStringLiteral("damaged archive (%1)").arg(zip.Error());
        return false;
    }
    if (nEntries == 0) {
        *pError = QStringLiteral("empty archive");
        return false;
    }
    return swapIn(stage.path(), QDir(strTargetDir).absolutePath(), backup.path(), pError);
}

int DecompreFileThread::DoTask()
{
    m_bOk = false;
    m_strError.clear();
    m_dtArchive = QFileInfo(m_strArchive).lastModified();
    m_bOk = Unpack(m_strArchive, m_strTarget, &m_strError, Limits(), &m_bOverLimit);
    if (!m_bOk)
        logLine(4, __LINE__, QStringLiteral("Unpacking %1 failed: %2").arg(m_strArchive, m_strError));
    return m_bOk ? 0 : 1;
}
