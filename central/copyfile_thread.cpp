/*
 * Copies an archive in pieces through a QSaveFile, which replaces the target only at commit.
 * slotCopy answers each request with one signal, good or bad, and the form's count of pending
 * copies relies on that.
 */
#include "copyfile_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

CopyFileThread::CopyFileThread(QObject* parent)
    : QObject(parent)
{
}

bool CopyFileThread::CopyInto(const QString& strSource, const QString& strProjectDir, QString* pError)
{
    auto fail = [pError](const QString& strWhy) {
        if (pError)
            *pError = strWhy;
        return false;
    };
    if (!QDir().mkpath(strProjectDir))
        return fail(QStringLiteral("cannot make the project folder"));
    const QString strTarget = QDir(strProjectDir).filePath(QStringLiteral("project.zip"));
    // Links and ".." are resolved, so the target is recognised under another path too. A missing
    // target gives an empty path, which cannot equal the source checked here.
    const QString strCanonical = QFileInfo(strSource).canonicalFilePath();
    if (strCanonical.isEmpty())
        return fail(QStringLiteral("the archive does not exist"));
    // The archive in place already: unpacked again, nothing copied.
    if (strCanonical == QFileInfo(strTarget).canonicalFilePath())
        return true;
    QFile oIn(strSource);
    if (!oIn.open(QIODevice::ReadOnly))
        return fail(oIn.errorString());
    QSaveFile oOut(strTarget);
    if (!oOut.open(QIODevice::WriteOnly))
        return fail(oOut.errorString());
    // Pieces of 1048576 bytes: an archive of 2.5 MiB can take reads of 1, 1 and 0.5 MiB, then a
    // read of 0 ends the loop.
    QByteArray buf(1 << 20, Qt::Uninitialized);
    while (true) {
        const qint64 n = oIn.read(buf.data(), buf.size());
        if (n < 0)
            return fail(oIn.errorString());
        if (n == 0)
            break;
        if (oOut.write(buf.constData(), n) != n)
            return fail(oOut.errorString());
    }
    if (!oOut.commit())
        return fail(oOut.errorString());
    return true;
}

void CopyFileThread::slotCopy(const QString& strSource, const QString& strProjectDir)
{
    QString strError;
    const bool bOk = CopyInto(strSource, strProjectDir, &strError);
    emit sigCopyFinished(bOk, strError);
}
