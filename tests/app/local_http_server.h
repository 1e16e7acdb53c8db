/*
 * Listens on a free loopback port, collects what a client sends until the blank line after its
 * headers, and hands the request's path to Serve(), which answers through Reply(). Start() has to
 * succeed before Port() and Url() give a usable address. It all runs on signals, so the thread
 * needs a running event loop. nRequests and paths record a request before Serve() runs.
 */
#pragma once
// For tests: a tiny HTTP server on 127.0.0.1 answered by hand. A subclass
// answers each request by its path in Serve(); Reply() sends a whole answer
// and closes the connection.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// nSize bytes that repeat every nPeriod bytes, starting at cSeed.
inline QByteArray TestBody(int nSize, char cSeed, int nPeriod)
{
    QByteArray data(nSize, '\0');
    // TestBody(5, 'a', 3) gives "abcab"; nPeriod must not be 0.
    for (int i = 0; i < nSize; ++i)
        data[i] = static_cast<char>(cSeed + i % nPeriod);
    return data;
}

class LocalHttpServerBase : public QObject
{
public:
    int nRequests = 0;
    QStringList paths;

    LocalHttpServerBase()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
                connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { OnData(pSocket); });
                connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
            }
        });
    }

    bool Start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    int Port() const { return m_server.serverPort(); }
    QString Url(const QString& strPath) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(strPath);
    }

    static void Reply(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& data,
                      const QByteArray& extraHeaders = QByteArray())
    {
        pSocket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(data.size())
                       + "\r\nConnection: close\r\n" + extraHeaders + "\r\n");
        pSocket->write(data);
        // Bytes still waiting to be written go out before the socket closes, so the answer is not
        // cut off.
        pSocket->disconnectFromHost();
    }

protected:
    virtual void Serve(QTcpSocket* pSocket, const QByteArray& path) = 0;

private:
    void OnData(QTcpSocket* pSocket)
    {
        QByteArray& buf = m_pending[pSocket];
        buf += pSocket->readAll();
        if (!buf.contains("\r\n\r\n"))
            return;
        // "GET /a HTTP/1.1" gives "/a"; a line without a space gives an empty path.
        const QByteArray path = buf.left(buf.indexOf("\r\n")).split(' ').value(1);
        // Ends the life of what buf refers to; path is a copy and stays valid.
        m_pending.remove(pSocket);
        ++nRequests;
        paths << QString::fromLatin1(path);
        Serve(pSocket, path);
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
