/*
 * Downloads one file at a time over HTTP on a thread of its own and reports success only if the
 * status is 2xx, the header gave a length and exactly that many bytes were written. The
 * constructor moves the object to the thread, where the network objects are made, used and
 * deleted. slotStartLoad opens the file and the request, and slotNetReplyReadyRead carries the
 * data across. Once a request runs, its end, an error, a stall, a cancel or an exceeded limit all
 * pass through slotNetReplyFinished to Finish, which sends the one result.
 */
#include "onlineload.h"

#include "framework/project_dir.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

namespace {

// A refusal is a small JSON object; the head of an answer that starts like
// one is held back until it parses or grows past this.
constexpr int kMaxHeadBytes = 64 * 1024;

void log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "networkImport_dlg", nLine, strText);
}

// Tells whether the first non-blank byte is "{": "\r\n{" gives true and "PK" false. Empty or blank
// data gives true, so the caller keeps holding it back.
bool startsLikeObject(const QByteArray& data)
{
    for (char c : data) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '{';
    }
    return true; // only blanks so far
}

} // namespace

// No Qt parent: the object moves to its own thread.
COnlineLoad::COnlineLoad(QObject* parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
    m_strDownloadDir = CentralProjectDir() + QStringLiteral("download/");
    // Noted before the move, so that slotRelease can hand the object back to its creator's thread.
    m_pOwnerThread = QThread::currentThread();
    m_pThread = new QThread;
    m_pThread->setObjectName(QStringLiteral("COnlineLoad"));
    m_pThread->start(QThread::InheritPriority);
    moveToThread(m_pThread);
    // Queued, so the slot runs on the new thread once its event loop is up; the manager and the
    // timer must be created on the thread that uses them.
    connect(this, &COnlineLoad::sigIniNetwork, this, &COnlineLoad::slotIniNetwork, Qt::QueuedConnection);
    emit sigIniNetwork();
}

COnlineLoad::~COnlineLoad()
{
    // The manager and timer must also be deleted on their own thread, hence the blocking call. The
    // test avoids waiting for a thread that has ended or for itself. The call is by name, so
    // slotRelease has to stay a slot.
    if (m_pThread->isRunning() && QThread::currentThread() != m_pThread)
        QMetaObject::invokeMethod(this, "slotRelease", Qt::BlockingQueuedConnection);
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
}

void COnlineLoad::SetDownloadDir(const QString& strDir)
{
    QMutexLocker lock(&m_oDirMutex);
    m_strDownloadDir = strDir;
}

QString COnlineLoad::DownloadDir() const
{
    QMutexLocker lock(&m_oDirMutex);
    return m_strDownloadDir;
}

void COnlineLoad::slotIniNetwork()
{
    // Called by the queued signal and again by slotStartLoad; whichever comes first does the work.
    if (m_pManager)
        return;
    m_pReply = nullptr;
    m_nCurPercent = -1;
    m_pFile = nullptr;
    m_pManager = new QNetworkAccessManager;
    m_pStallTimer = new QTimer;
    m_pStallTimer->setSingleShot(true);
    connect(m_pStallTimer, &QTimer::timeout, this, &COnlineLoad::slotCheckTimer);
}

void COnlineLoad::slotRelease()
{
    // Ends the reply while its manager still exists, which also removes the partial file.
    if (m_pReply)
        Fail(QStringLiteral("the dialog closed"));
    delete m_pManager;
    m_pManager = nullptr;
    delete m_pStallTimer;
    m_pStallTimer = nullptr;
    delete m_pFile;
    m_pFile = nullptr;
    // Deleted by its creator once the thread has ended.
    moveToThread(m_pOwnerThread);
}

void COnlineLoad::slotStartLoad(QUrl url, QString fileName)
{
    slotIniNetwork();
    if (m_pReply) {
        // One download at a time; the running one goes on.
        log(3, __LINE__, QStringLiteral("A project download is running already"));
        // Carries the name of the refused request, not of the running one.
        emit sigDownloadFinish(false, fileName);
        return;
    }
    m_strFileName = fileName;
    m_strFailure.clear();
    m_head.clear();
    // Minus one stands for a length not known yet.
    m_nTotal = -1;
    m_nWritten = 0;
    m_nCurPercent = -1;

    // A bare name only: the file lies directly in the download folder.
    const QString strDir = DownloadDir();
    const QString strBare = QFileInfo(fileName).fileName();
    // "a/b.zip" is refused because its bare name is "b.zip". mkpath comes last, so a refused name
    // creates no folder.
    if (strBare.isEmpty() || strBare != fileName || strBare == QLatin1String("..") || !QDir().mkpath(strDir)) {
        log(4, __LINE__, QStringLiteral("Failed to download project.") + QStringLiteral(" (no usable file name or folder)"));
        emit sigDownloadFinish(false, fileName);
        return;
    }
    m_pFile = new QFile(QDir(strDir).filePath(strBare));
    // Truncating drops an earlier file of the same name at once, even if this download then fails.
    if (!m_pFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log(4, __LINE__, QStringLiteral("Failed to download project.") + QStringLiteral(" (%1)").arg(m_pFile->errorString()));
        delete m_pFile;
        m_pFile = nullptr;
        emit sigDownloadFinish(false, fileName);
        return;
    }

    QNetworkRequest request(url);
    // A fresh connection, no cached credentials.
    m_pManager->clearAccessCache();
    m_pManager->clearConnectionCache();
    m_pReply = m_pManager->get(request);
    // Limits what the reply keeps in memory; the transfer goes on only as slotNetReplyReadyRead
    // empties it.
    m_pReply->setReadBufferSize(kReplyBuffer);
    connect(m_pReply, &QNetworkReply::downloadProgress, this, &COnlineLoad::slotDownloadProgress);
    connect(m_pReply, &QNetworkReply::finished, this, &COnlineLoad::slotNetReplyFinished);
    connect(m_pReply, &QNetworkReply::readyRead, this, &COnlineLoad::slotNetReplyReadyRead);

    m_bSuccess = true;
    m_bFirstChunk = true;
    m_pStallTimer->start(qMax(1, m_nStallMs.load()));
}

bool COnlineLoad::WriteOut(const char* pData, qint64 nSize)
{
    // Tested before writing: with a limit of 100 and 90 written, a piece of 20 fails and none of
    // it reaches the file. After false the caller must return at once, since Fail may already have
    // deleted the file object and cleared the reply.
    if (m_nWritten + nSize > m_nMaxBytes.load()) {
        Fail(QStringLiteral("the answer is larger than %1 bytes").arg(m_nMaxBytes.load()));
        return false;
    }
    if (m_pFile->write(pData, nSize) != nSize) {
        Fail(QStringLiteral("writing the file failed: %1").arg(m_pFile->errorString()));
        return false;
    }
    m_nWritten += nSize;
    return true;
}

void COnlineLoad::slotNetReplyReadyRead()
{
    // A finished reply is read only when slotNetReplyFinished calls in for the rest, which
    // m_bFinishing marks.
    if (!m_pFile || !m_pReply || (!m_pReply->isRunning() && !m_bFinishing))
        return;
    // An error answer is not the project: read past, reported at the end.
    const int nStatus = m_pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 means that none is known, so the data is not judged by it here.
    if (nStatus != 0 && (nStatus < 200 || nStatus > 299)) {
        m_pReply->readAll();
        m_bSuccess = false;
        return;
    }
    // Each arrival restarts the full interval. The timer is already stopped during the final read,
    // and the isActive() test keeps it so.
    if (m_pReply->bytesAvailable() > 0 && m_pStallTimer->isActive())
        m_pStallTimer->start();
    char buf[kReadSize];
    while (m_pReply && m_pReply->bytesAvailable() > 0) {
        const qint64 n = m_pReply->read(buf, sizeof buf);
        if (n <= 0)
            break;
        if (!m_bFirstChunk) {
            if (!WriteOut(buf, n))
                return;
            continue;
        }
        // Held back until it is clear what the answer is. A refusal arriving in two pieces fails
        // to parse after the first, stays in m_head and is recognised once the second completes
        // it.
        m_head.append(buf, int(n));
        if (startsLikeObject(m_head)) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(m_head, &error);
            if (error.error == QJsonParseError::NoError && doc.isObject()) {
                // The server's refusal: nothing is written.
                Fail(QStringLiteral("the server refused the download"));
                return;
            }
            // Up to 65536 bytes an unparsed "{" text waits for more; beyond that it is taken as
            // file content.
            if (m_head.size() <= kMaxHeadBytes)
                continue;
        }
        m_bFirstChunk = false;
        // Copied first, because m_head is emptied before the bytes are written.
        const QByteArray head = m_head;
        m_head.clear();
        if (!WriteOut(head.constData(), head.size()))
            return;
    }
    // What arrived is on disk.
    if (m_pFile && !m_bFirstChunk)
        m_pFile->flush();
}

void COnlineLoad::slotDownloadProgress(qlonglong nReceived, qlonglong nTotal)
{
    if (!m_pReply)
        return;
    // The length comes from the answer's header; a report before it (or of
    // an answer without one) carries none.
    const QVariant vLength = m_pReply->header(QNetworkRequest::ContentLengthHeader);
    Q_UNUSED(nTotal)
    if (vLength.isValid())
        m_nTotal = vLength.toLongLong();
    // A declared length over the limit ends the download without waiting for the data.
    if (m_nTotal > m_nMaxBytes.load() || nReceived > m_nMaxBytes.load()) {
        Fail(QStringLiteral("the answer is larger than %1 bytes").arg(m_nMaxBytes.load()));
        return;
    }
    // Without a positive length there is no percentage, and the division below would fail on 0.
    if (m_nTotal <= 0)
        return;
    // Whole-number division rounds down: 512 of 2048 bytes is 25, and 1999 of 2000 is still 99.
    const qint64 nPercent = qBound<qint64>(0, nReceived * 100 / m_nTotal, 100);
    // Starts at -1, so 0 is reported too, while repeated values are not sent across threads again.
    if (nPercent != m_nCurPercent) {
        m_nCurPercent = nPercent;
        emit sigDownloadProgress(nPercent);
    }
}

void COnlineLoad::slotCheckTimer()
{
    // No byte within the interval.
    if (m_pReply)
        Fail(QStringLiteral("no data for %1 ms").arg(m_nStallMs.load()));
}

void COnlineLoad::Fail(const QString& strWhy)
{
    m_bSuccess = false;
    // The first reason stays; the error that abort() causes would otherwise hide it.
    if (m_strFailure.isEmpty())
        m_strFailure = strWhy;
    // While the reply is being finished, the flag and the reason are enough: slotNetReplyFinished
    // reads them and ends the download itself.
    if (!m_pReply || m_bFinishing)
        return;
    if (m_pReply->isRunning())
        m_pReply->abort(); // finishes the reply at once
    // Still set if the reply had ended before its finished signal was handled; after abort() that
    // handler has normally cleared it.
    if (m_pReply)
        slotNetReplyFinished();
}

void COnlineLoad::slotNetReplyFinished()
{
    if (m_pStallTimer)
        m_pStallTimer->stop();
    if (!m_pReply || m_bFinishing)
        return;
    // Keeps Fail, called from the steps below, from starting this routine a second time.
    m_bFinishing = true;
    QNetworkReply* pReply = m_pReply;
    const QNetworkReply::NetworkError eError = pReply->error();
    const int nStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant vLength = pReply->header(QNetworkRequest::ContentLengthHeader);
    if (vLength.isValid())
        m_nTotal = vLength.toLongLong();
    if (m_nTotal > m_nMaxBytes.load())
        Fail(QStringLiteral("the answer is larger than %1 bytes").arg(m_nMaxBytes.load()));
    // What the reply still holds goes to the file.
    if (eError == QNetworkReply::NoError && m_bSuccess) {
        slotNetReplyReadyRead();
        // The answer ended while its head was still held, being blank or an unfinished "{" text.
        // It is no refusal, so it is written and judged by the length check.
        if (m_bSuccess && m_bFirstChunk && !m_head.isEmpty()) {
            m_bFirstChunk = false;
            const QByteArray head = m_head;
            m_head.clear();
            WriteOut(head.constData(), head.size());
        }
    }
    // Keeps late signals of this reply away from the next download. It is deleted later because
    // this may be running inside one of its own signals.
    disconnect(pReply, nullptr, this, nullptr);
    pReply->close();
    pReply->deleteLater();
    m_pReply = nullptr;

    bool bOk = m_bSuccess;
    if (eError != QNetworkReply::NoError) {
        bOk = false;
        if (m_strFailure.isEmpty())
            m_strFailure = QStringLiteral("network error %1").arg(int(eError));
    } else if (nStatus < 200 || nStatus > 299) {
        bOk = false;
        if (m_strFailure.isEmpty())
            m_strFailure = QStringLiteral("HTTP status %1").arg(nStatus);
    } else if (bOk && (m_nTotal <= 0 || m_nWritten != m_nTotal)) {
        // With a header of 1000 and 990 bytes written, the reason reads "990 of 1000 bytes
        // arrived". An answer without a length fails as well, since it cannot be checked for
        // completeness.
        bOk = false;
        m_strFailure = m_nTotal <= 0 ? QStringLiteral("the answer carries no length")
                                     : QStringLiteral("%1 of %2 bytes arrived").arg(m_nWritten).arg(m_nTotal);
    }
    m_bFinishing = false;
    Finish(bOk);
}

void COnlineLoad::Finish(bool bOk)
{
    if (m_pFile) {
        // Buffered data can still fail to reach the disk, so success is decided only after this
        // flush.
        if (bOk && !m_pFile->flush()) {
            bOk = false;
            m_strFailure = m_pFile->errorString();
        }
        m_pFile->close();
        if (!bOk)
            m_pFile->remove();
        delete m_pFile;
        m_pFile = nullptr;
    }
    if (!bOk) {
        log(4, __LINE__, QStringLiteral("Project download failed: %1").arg(m_strFailure));
    } else
        log(2, __LINE__, QStringLiteral("Project downloaded (%1 bytes)").arg(m_nWritten));
    m_head.clear();
    // Sent last, when the file is closed or removed and the members are ready for another start.
    emit sigDownloadFinish(bOk, m_strFileName);
}

void COnlineLoad::slotCancelDownload()
{
    // Removes the partial file before returning, so the dialog blocked on this slot goes on only
    // afterwards. With no download running, no result is sent.
    if (m_pReply)
        Fail(QStringLiteral("cancelled"));
    if (m_pStallTimer)
        m_pStallTimer->stop();
}
