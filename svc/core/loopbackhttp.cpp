#include "loopbackhttp.h"

#include "exitstops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>


namespace {

constexpr int kMaxHeaderBytes = 8 * 1024;
constexpr int kChunkBytes = 64 * 1024;
// Bytes kept queued in a socket while a file is sent.
constexpr qint64 kQueuedBytes = 256 * 1024;
constexpr int kIdleMs = 15000;

QByteArray statusLine(int nCode)
{
    switch (nCode) {
    case 200: return "200 OK";
    case 400: return "400 Bad Request";
    case 404: return "404 Not Found";
    case 405: return "405 Method Not Allowed";
    case 431: return "431 Request Header Fields Too Large";
    default: return "500 Internal Server Error";
    }
}

} // namespace

// Lives on the server's thread.
class CLoopbackHttpWorker : public QObject
{
public:
    CLoopbackHttpWorker(CLoopbackHttpServer::Handler handler, CLoopbackHttpServer::Style style)
        : m_handler(std::move(handler)), m_style(style)
    {
    }

    bool Listen(int nPort, QString& strError)
    {
        m_pServer.reset(new QTcpServer);
        connect(m_pServer.get(), &QTcpServer::newConnection, this, &CLoopbackHttpWorker::OnConnection);
        if (!m_pServer->listen(QHostAddress::LocalHost, quint16(nPort))) {
            strError = m_pServer->errorString();
            m_pServer.reset();
            return false;
        }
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
        QIODevice* file = nullptr; // a child of the socket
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

    static void WriteHead(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& type, qint64 nLength)
    {
        pSocket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                       + QByteArray::number(nLength) + "\r\nConnection: close\r\n\r\n");
    }

    void Answer(QTcpSocket* pSocket, Conn& c, CLoopbackHttpServer::Reply reply)
    {
        if (reply.file) {
            WriteHead(pSocket, reply.status, reply.type, reply.file->size());
            c.file = reply.file.release();
            c.file->setParent(pSocket);
            SendMore(pSocket);
            return;
        }
        WriteHead(pSocket, reply.status, reply.type, reply.body.size());
        pSocket->write(reply.body);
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
                Answer(pSocket, c, CLoopbackHttpServer::Refusal(m_style, 431, "request too large"));
            }
            return;
        }
        c.answered = true;
        const QList<QByteArray> line = c.request.left(c.request.indexOf("\r\n")).split(' ');
        c.request.clear();
        if (line.size() != 3 || !line.at(2).startsWith("HTTP/1.")) {
            Answer(pSocket, c, CLoopbackHttpServer::Refusal(m_style, 400, "bad request"));
            return;
        }
        if (line.at(0) != "GET") {
            Answer(pSocket, c, CLoopbackHttpServer::Refusal(m_style, 405, "method not allowed"));
            return;
        }
        Answer(pSocket, c, m_handler(line.at(1)));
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

    const CLoopbackHttpServer::Handler m_handler;
    const CLoopbackHttpServer::Style m_style;
    std::unique_ptr<QTcpServer> m_pServer;
    QHash<QTcpSocket*, Conn> m_conns;
};

CLoopbackHttpServer::CLoopbackHttpServer(const QString& strThreadName) : m_strThreadName(strThreadName) {}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    Stop();
}

bool CLoopbackHttpServer::Start(int nPort, Handler handler, Style style, QString* pError)
{
    QMutexLocker lock(&m_oMutex);
    StopLocked();
    if (nPort < 0 || nPort > 65535) {
        if (pError)
            *pError = QStringLiteral("no such port");
        return false;
    }
    auto* pThread = new QThread;
    pThread->setObjectName(m_strThreadName);
    auto* pWorker = new CLoopbackHttpWorker(std::move(handler), style);
    pWorker->moveToThread(pThread);
    pThread->start();
    bool bOk = false;
    int nListening = 0;
    QString strError;
    QMetaObject::invokeMethod(
        pWorker,
        [&] {
            bOk = pWorker->Listen(nPort, strError);
            nListening = pWorker->Port();
        },
        Qt::BlockingQueuedConnection);
    m_pThread = pThread;
    m_pWorker = pWorker;
    m_nPort = nListening;
    if (!bOk) {
        StopLocked();
        if (pError)
            *pError = strError;
        return false;
    }
    // stopped before the application's globals go
    exit_stops::Add(this, [this] { Stop(); });
    return true;
}

void CLoopbackHttpServer::Stop()
{
    QMutexLocker lock(&m_oMutex);
    StopLocked();
}

void CLoopbackHttpServer::StopLocked()
{
    if (!m_pThread)
        return;
    exit_stops::Remove(this);
    CLoopbackHttpWorker* pWorker = m_pWorker;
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

bool CLoopbackHttpServer::IsRunning() const
{
    QMutexLocker lock(&m_oMutex);
    return m_pThread != nullptr;
}

int CLoopbackHttpServer::Port() const
{
    QMutexLocker lock(&m_oMutex);
    return m_nPort;
}

QByteArray CLoopbackHttpServer::JsonBody(int nCode, const QByteArray& message)
{
    QJsonObject o;
    o.insert(QStringLiteral("code"), nCode);
    o.insert(QStringLiteral("message"), QString::fromUtf8(message));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

CLoopbackHttpServer::Reply CLoopbackHttpServer::Refusal(Style style, int nCode, const QByteArray& message)
{
    Reply reply;
    reply.status = statusLine(nCode);
    if (style == Style::Json) {
        reply.type = "application/json";
        reply.body = JsonBody(nCode, message);
    } else {
        reply.type = "text/plain";
        reply.body = message;
    }
    return reply;
}

CLoopbackHttpServer::Handler CLoopbackHttpServer::FilesBelow(const QString& strRoot, Style style)
{
    return [strRoot, style](const QByteArray& target) {
        const QString strFile = FileBelow(strRoot, target);
        auto file = std::make_unique<QFile>(strFile);
        if (strFile.isEmpty() || !file->open(QIODevice::ReadOnly))
            return Refusal(style, 404, "not found");
        Reply reply;
        reply.status = "200 OK";
        reply.type = "application/octet-stream";
        reply.file = std::move(file);
        return reply;
    };
}

QString CLoopbackHttpServer::FileBelow(const QString& strRoot, const QByteArray& target)
{
    // Only a path (origin form) is a name below the root.
    if (!target.startsWith('/'))
        return QString();
    const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target), QUrl::StrictMode);
    if (!url.isValid())
        return QString();
    const QString strDecoded = url.path(QUrl::FullyDecoded);
    if (strDecoded.contains(QChar(0)))
        return QString();
    const QString strPath = QDir::cleanPath(strDecoded);
    if (!strPath.startsWith(QLatin1Char('/')) || strPath.contains(QLatin1String("..")))
        return QString();
    const QString strCanonicalRoot = QFileInfo(strRoot).canonicalFilePath();
    const QFileInfo info(strRoot + strPath);
    const QString strFile = info.canonicalFilePath();
    if (strCanonicalRoot.isEmpty() || strFile.isEmpty() || !info.isFile()
        || !strFile.startsWith(strCanonicalRoot + QLatin1Char('/')))
        return QString();
    return strFile;
}
