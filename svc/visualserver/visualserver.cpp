#include "visualserver.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>


#define VS_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "visualserver", \
                            __LINE__, text)

namespace {

constexpr int kMaxHeaderBytes = 8 * 1024;
constexpr int kChunkBytes = 64 * 1024;
// Bytes kept queued in a socket while an archive is sent.
constexpr qint64 kQueuedBytes = 256 * 1024;
constexpr int kIdleMs = 15000;

const char kPath[] = "/RIVO/V1.0/File/DownloadProject";

QByteArray jsonBody(int nCode, const char* szMessage)
{
    QJsonObject o;
    o.insert(QStringLiteral("code"), nCode);
    o.insert(QStringLiteral("message"), QString::fromLatin1(szMessage));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

// Lives on the server's thread.
class CVisualServerWorker : public QObject
{
public:
    CVisualServerWorker(const QString& strCode, const QString& strArchive)
        : m_strCode(strCode), m_strArchive(strArchive)
    {
    }

    // Runs on the server's thread.
    bool Listen(int nPort)
    {
        m_pServer.reset(new QTcpServer);
        connect(m_pServer.get(), &QTcpServer::newConnection, this, &CVisualServerWorker::OnConnection);
        if (!m_pServer->listen(QHostAddress::LocalHost, quint16(nPort))) {
            VS_LOG(3, QStringLiteral("Visual programming server not started on 127.0.0.1:%1: %2")
                          .arg(nPort)
                          .arg(m_pServer->errorString()));
            m_pServer.reset();
            return false;
        }
        VS_LOG(2, QStringLiteral("Visual programming server listening on 127.0.0.1:%1").arg(m_pServer->serverPort()));
        return true;
    }
    int Port() const { return m_pServer ? m_pServer->serverPort() : 0; }

    void Close()
    {
        m_pServer.reset();
        for (QTcpSocket* pSocket : m_conns.keys()) {
            disconnect(pSocket, nullptr, this, nullptr);
            delete pSocket;
        }
        m_conns.clear();
    }

private:
    struct Conn
    {
        QByteArray request;
        QFile* file = nullptr; // a child of the socket
        bool answered = false;
        QTimer* idle = nullptr;
    };

    void OnConnection()
    {
        while (QTcpSocket* pSocket = m_pServer->nextPendingConnection()) {
            Conn& c = m_conns[pSocket];
            c.idle = new QTimer(pSocket);
            c.idle->setSingleShot(true);
            connect(c.idle, &QTimer::timeout, pSocket, &QTcpSocket::abort);
            c.idle->start(kIdleMs);
            connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { OnData(pSocket); });
            connect(pSocket, &QTcpSocket::bytesWritten, this, [this, pSocket] { SendMore(pSocket); });
            connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] {
                m_conns.remove(pSocket);
                pSocket->deleteLater();
            });
        }
    }

    void Answer(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& type, const QByteArray& body)
    {
        pSocket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                       + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        pSocket->write(body);
        pSocket->disconnectFromHost();
    }

    void OnData(QTcpSocket* pSocket)
    {
        auto it = m_conns.find(pSocket);
        if (it == m_conns.end())
            return;
        Conn& c = it.value();
        if (c.answered) {
            pSocket->readAll();
            return;
        }
        c.request += pSocket->readAll();
        const int nEnd = c.request.indexOf("\r\n\r\n");
        if (nEnd < 0) {
            if (c.request.size() > kMaxHeaderBytes) {
                c.answered = true;
                Answer(pSocket, "431 Request Header Fields Too Large", "application/json",
                       jsonBody(431, "request too large"));
            }
            return;
        }
        c.answered = true;
        const QList<QByteArray> line = c.request.left(c.request.indexOf("\r\n")).split(' ');
        c.request.clear();
        if (line.size() != 3 || !line.at(2).startsWith("HTTP/1.")) {
            Answer(pSocket, "400 Bad Request", "application/json", jsonBody(400, "bad request"));
            return;
        }
        if (line.at(0) != "GET") {
            Answer(pSocket, "405 Method Not Allowed", "application/json", jsonBody(405, "method not allowed"));
            return;
        }
        const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(line.at(1)), QUrl::StrictMode);
        if (!url.isValid() || url.path() != QLatin1String(kPath)) {
            Answer(pSocket, "404 Not Found", "application/json", jsonBody(404, "not found"));
            return;
        }
        const QUrlQuery query(url);
        if (!query.hasQueryItem(QStringLiteral("downloadCode"))
            || query.queryItemValue(QStringLiteral("downloadCode"), QUrl::FullyDecoded) != m_strCode) {
            Answer(pSocket, "200 OK", "application/json", jsonBody(404, "download code not found"));
            return;
        }
        c.file = new QFile(m_strArchive, pSocket);
        if (!c.file->open(QIODevice::ReadOnly)) {
            VS_LOG(4, QStringLiteral("Visual programming server: the project archive %1 cannot be read: %2")
                          .arg(m_strArchive, c.file->errorString()));
            delete c.file;
            c.file = nullptr;
            Answer(pSocket, "500 Internal Server Error", "application/json", jsonBody(500, "project not available"));
            return;
        }
        pSocket->write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: "
                       + QByteArray::number(c.file->size()) + "\r\nConnection: close\r\n\r\n");
        SendMore(pSocket);
    }

    void SendMore(QTcpSocket* pSocket)
    {
        auto it = m_conns.find(pSocket);
        if (it == m_conns.end())
            return;
        Conn& c = it.value();
        c.idle->start(kIdleMs);
        if (!c.file)
            return;
        QByteArray buf(kChunkBytes, Qt::Uninitialized);
        while (pSocket->bytesToWrite() < kQueuedBytes) {
            const qint64 n = c.file->read(buf.data(), buf.size());
            if (n <= 0) {
                if (n < 0)
                    pSocket->abort();
                else
                    pSocket->disconnectFromHost();
                delete c.file;
                c.file = nullptr;
                return;
            }
            pSocket->write(buf.constData(), n);
        }
    }

    const QString m_strCode;
    const QString m_strArchive;
    std::unique_ptr<QTcpServer> m_pServer;
    QHash<QTcpSocket*, Conn> m_conns;
};

CVisualServer::CVisualServer() = default;

CVisualServer::~CVisualServer()
{
    Stop();
}

CVisualServer& CVisualServer::Instance()
{
    static CVisualServer server;
    return server;
}

bool CVisualServer::StartFromSite(const QJsonObject& site, const QString& strArchive)
{
    const QJsonValue v = site.value(QStringLiteral("visualServer"));
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    const int nPort = o.value(QStringLiteral("port")).toInt(-1);
    const QString strCode = o.value(QStringLiteral("downloadCode")).toString();
    if (nPort < 1 || nPort > 65535 || strCode.isEmpty()) {
        VS_LOG(3, QStringLiteral("Visual programming server: the site file gives no usable port and code"));
        return false;
    }
    // Without a project to hand out the port stays free for a server that has one.
    if (!QFileInfo(strArchive).isFile()) {
        VS_LOG(3, QStringLiteral("Visual programming server not started: no project archive %1").arg(strArchive));
        return false;
    }
    return Start(nPort, strCode, strArchive);
}

bool CVisualServer::Start(int nPort, const QString& strCode, const QString& strArchive)
{
    QMutexLocker lock(&m_oMutex);
    StopLocked();
    if (nPort < 0 || nPort > 65535)
        return false;
    auto* pThread = new QThread;
    pThread->setObjectName(QStringLiteral("VisualServer"));
    auto* pWorker = new CVisualServerWorker(strCode, strArchive);
    pWorker->moveToThread(pThread);
    pThread->start();
    bool bOk = false;
    int nListening = 0;
    QMetaObject::invokeMethod(
        pWorker,
        [pWorker, nPort, &bOk, &nListening] {
            bOk = pWorker->Listen(nPort);
            nListening = pWorker->Port();
        },
        Qt::BlockingQueuedConnection);
    m_pThread = pThread;
    m_pWorker = pWorker;
    m_nPort = nListening;
    if (!bOk)
        StopLocked();
    return bOk;
}

void CVisualServer::Stop()
{
    QMutexLocker lock(&m_oMutex);
    StopLocked();
}

void CVisualServer::StopLocked()
{
    if (!m_pThread)
        return;
    CVisualServerWorker* pWorker = m_pWorker;
    QMetaObject::invokeMethod(
        pWorker,
        [pWorker] {
            pWorker->Close();
            delete pWorker;
        },
        Qt::BlockingQueuedConnection);
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
    m_pWorker = nullptr;
    m_nPort = 0;
}

bool CVisualServer::IsRunning() const
{
    QMutexLocker lock(&m_oMutex);
    return m_pThread != nullptr;
}

int CVisualServer::Port() const
{
    QMutexLocker lock(&m_oMutex);
    return m_nPort;
}
