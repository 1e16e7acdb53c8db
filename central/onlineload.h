#pragma once
// Downloads a central-control project archive with one HTTP GET into a file
// of the download folder, on a thread of its own (the access manager, the
// reply, the file and the stall timer all live there). The answer is
// streamed to the file in 4096-byte reads.
//
// A download fails (sigDownloadFinish(false, name), the file removed) on a
// transport or HTTP error, an answer without a length, a first chunk that is
// a JSON object (the server's refusal), no byte for the stall interval, more
// than kMaxBytes announced or received, fewer bytes than announced, an
// unopenable file, and a cancel. Every started download sends one result.
//
// Destroyed from the thread that created it: the objects on the worker's
// thread are released there, then the thread is stopped.

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class QTimer;

class COnlineLoad : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr int kDefaultStallMs = 30000;
    // The file is written in reads of kReadSize; the reply holds at most
    // kReplyBuffer bytes not yet read.
    static constexpr int kReadSize = 4096;
    static constexpr int kReplyBuffer = 1024 * 1024;

    explicit COnlineLoad(QObject* parent = nullptr);
    ~COnlineLoad() override;

    // The folder the downloads are written to (made when missing); set
    // before a download starts. Default: "project/download/" beside the program.
    void SetDownloadDir(const QString& strDir);
    QString DownloadDir() const;
    // No byte for this long stalls a download (tests shorten it).
    void SetStallInterval(int nMs) { m_nStallMs.store(nMs); }
    // The size limit (tests lower it).
    void SetMaxBytes(qint64 nBytes) { m_nMaxBytes.store(nBytes); }

    QThread* WorkerThread() const { return m_pThread; }

public slots:
    void slotStartLoad(QUrl url, QString fileName);
    void slotCancelDownload();
    void slotIniNetwork();
    void slotDownloadProgress(qlonglong nReceived, qlonglong nTotal);
    void slotNetReplyReadyRead();
    void slotNetReplyFinished();
    void slotCheckTimer();

signals:
    void sigIniNetwork();
    void sigDownloadProgress(qlonglong nPercent);
    void sigDownloadFinish(bool bOk, QString fileName);

private slots:
    void slotRelease();

private:
    bool WriteOut(const char* pData, qint64 nSize);
    // Ends the running download: the reply aborted, the result sent.
    void Fail(const QString& strWhy);
    void Finish(bool bOk);

    QNetworkReply* m_pReply = nullptr;
    QNetworkAccessManager* m_pManager = nullptr;
    QThread* m_pThread = nullptr;
    QThread* m_pOwnerThread = nullptr;
    QFile* m_pFile = nullptr;
    QTimer* m_pStallTimer = nullptr;
    qint64 m_nCurPercent = -1;
    qint64 m_nTotal = -1;
    qint64 m_nWritten = 0;
    bool m_bSuccess = false;
    bool m_bFirstChunk = true;
    QByteArray m_head;
    QString m_strFileName;
    QString m_strFailure;
    mutable QMutex m_oDirMutex;
    QString m_strDownloadDir;
    bool m_bFinishing = false;
    std::atomic<int> m_nStallMs{kDefaultStallMs};
    std::atomic<qint64> m_nMaxBytes{kMaxBytes};
};
