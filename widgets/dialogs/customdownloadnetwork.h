#pragma once
// Fetches the file at one URL (HTTP GET) into a local file and reports the
// outcome by signal. The data goes to a temporary file beside the target,
// which replaces the target only when the whole transfer succeeded: a
// failed or cancelled download leaves no file behind and an existing file
// at the save path untouched. One download at a time per downloader.

#include <QNetworkAccessManager>
#include <QObject>
#include <QSaveFile>
#include <QString>

class QNetworkReply;

class CustomDownloadNetWork : public QObject
{
    Q_OBJECT
public:
    // Time without any data after which a transfer is abandoned.
    static constexpr int kDefaultTransferTimeoutMs = 30000;

    explicit CustomDownloadNetWork(QObject* parent = nullptr);
    ~CustomDownloadNetWork() override;

    void SetUrl(const QString& strUrl);
    void SetSavePath(const QString& strPath);
    void SetTransferTimeout(int nMs);

    // Starts the download. A save path that cannot be written shows a
    // message and sends nothing; no signal follows. Ignored (logged) while
    // a download is running.
    void DownloadFileByUrl();
    bool IsDownloading() const { return m_pNetworkReply != nullptr; }

signals:
    void sigDownloadSuccess(QString strPath);
    void sigDownloadFail();
    // Bytes received so far and the total (-1 when the server gives none).
    void sigDownloadProgress(qint64 nReceived, qint64 nTotal);

private slots:
    void slotDownloadReadyRead();
    void slotDownloadFinished();

private:
    bool OpenSaveFile();
    // Drops the temporary file, ends the reply and reports the failure.
    void Fail(const QString& strWhy);
    void EndReply();

    QString m_strUrl;
    QString m_strSavePath;
    QSaveFile m_file;
    QNetworkAccessManager m_manager;
    QNetworkReply* m_pNetworkReply = nullptr;
    int m_nTransferTimeoutMs = kDefaultTransferTimeoutMs;
    bool m_bWriteFailed = false;
};
