#pragma once
// The raw answer of an HTTP server on 127.0.0.1 to one request, read until
// the server closes (empty when nothing listens).

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

namespace test_http {

inline QByteArray Ask(int nPort, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(nPort));
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(request);
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer + socket.readAll();
}

} // namespace test_http
