#include "customdownloadnetwork.h"

#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

#define DOWNLOAD_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "customdownloadnetwork", __LINE__, text)

CustomDownloadNetWork::CustomDownloadNetWork(QObject* parent)
    : QObject(parent)
{
    // Follow redirects that do not lower security (http -> https, same
    // scheme); anything else ends as a failure instead of saving the
    // redirect page as the file.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

CustomDownloadNetWork::~CustomDownloadNetWork()
{
    if (m_pNetworkReply) {
        m_pNetworkReply->disconnect(this);
        m_pNetworkReply->abort();
        m_pNetworkReply->deleteLater();
        m_pNetworkReply = nullptr;
    }
    // An uncommitted QSaveFile removes its temporary file when destroyed.
}

void CustomDownloadNetWork::SetUrl(const QString& strUrl)
{
    m_strUrl = strUrl;
}

void CustomDownloadNetWork::SetSavePath(const QString& strPath)
{
    m_strSavePath = strPath;
}

void CustomDownloadNetWork::SetTransferTimeout(int nMs)
{
    m_nTransferTimeoutMs = nMs;
}

bool CustomDownloadNetWork::OpenSaveFile()
{
    m_file.setFileName(m_strSavePath);
    m_bWriteFailed = false;
    if (!m_strSavePath.isEmpty() && m_file.open(QIODevice::WriteOnly))
        return true;
    DOWNLOAD_LOG(3, QStringLiteral("Cannot write %1: %2").arg(m_strSavePath, m_file.errorString()));
    MyMessagBox::ShowMsg(MyMessagBox::KindOk,
                         tr("You have no write permission to the directory. Please choose a different path."));
    return false;
}

void CustomDownloadNetWork::DownloadFileByUrl()
{
    if (m_pNetworkReply) {
        DOWNLOAD_LOG(3, QStringLiteral("DownloadFileByUrl ignored: a download is running"));
        return;
    }
    if (!OpenSaveFile())
        return;

    const QUrl oUrl = QUrl::fromUserInput(m_strUrl);
    QNetworkRequest request(oUrl);
    request.setTransferTimeout(m_nTransferTimeoutMs);
    m_pNetworkReply = m_manager.get(request);
    DOWNLOAD_LOG(2, QStringLiteral("DownloadFileByUrl begin (oUrl: %1)").arg(oUrl.toString(QUrl::RemoveUserInfo)));

    connect(m_pNetworkReply, &QNetworkReply::readyRead, this, &CustomDownloadNetWork::slotDownloadReadyRead);
    connect(m_pNetworkReply, &QNetworkReply::finished, this, &CustomDownloadNetWork::slotDownloadFinished);
    connect(m_pNetworkReply, &QNetworkReply::downloadProgress, this, &CustomDownloadNetWork::sigDownloadProgress);
}

void CustomDownloadNetWork::slotDownloadReadyRead()
{
    if (!m_pNetworkReply || m_bWriteFailed)
        return;
    const QByteArray data = m_pNetworkReply->readAll();
    if (m_file.write(data) != data.size()) {
        // Disk full or the like: stop at once rather than fetch the rest.
        m_bWriteFailed = true;
        m_pNetworkReply->abort();
    }
}

void CustomDownloadNetWork::EndReply()
{
    m_pNetworkReply->close();
    m_pNetworkReply->deleteLater();
    m_pNetworkReply = nullptr;
}

void CustomDownloadNetWork::Fail(const QString& strWhy)
{
    DOWNLOAD_LOG(2, strWhy);
    // Discards the temporary file; the target stays as it was.
    m_file.cancelWriting();
    m_file.commit();
    EndReply();
    emit sigDownloadFail();
}

void CustomDownloadNetWork::slotDownloadFinished()
{
    if (!m_pNetworkReply)
        return;
    // Data that arrived together with the end of the transfer.
    if (m_pNetworkReply->bytesAvailable() > 0)
        slotDownloadReadyRead();

    if (m_bWriteFailed) {
        Fail(QStringLiteral("Writing %1 failed: %2").arg(m_file.fileName(), m_file.errorString()));
        return;
    }
    if (m_pNetworkReply->error() != QNetworkReply::NoError) {
        Fail(QStringLiteral(" (m_pNetworkReply->error(): %1)").arg(m_pNetworkReply->error()));
        return;
    }
    // A redirect that was not followed, or any other answer than 2xx.
    const QVariant status = m_pNetworkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        Fail(QStringLiteral("DownloadFileByUrl: HTTP status %1").arg(status.toInt()));
        return;
    }
    // The path being written, even if the owner has set another meanwhile.
    const QString strWritten = m_file.fileName();
    // A failed commit removes the temporary file itself.
    if (!m_file.commit()) {
        DOWNLOAD_LOG(2, QStringLiteral("Cannot replace %1: %2").arg(strWritten, m_file.errorString()));
        EndReply();
        emit sigDownloadFail();
        return;
    }
    EndReply();
    emit sigDownloadSuccess(strWritten);
}
