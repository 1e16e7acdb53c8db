/*
 * Lets the first client of a user own a local server and later ones find it. The constructor
 * derives the name, tries to connect and listens under that name itself only when nobody answers.
 * A later connection arrives in newLocalConnection, which drops it and activates the main window.
 * notify sees events on their way to the receiver and announces input from there.
 */
#include "singleapplication.h"
#include "framework/window_front.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const int kConnectWaitMs = 500;

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(getuid());
#else
    QString strUser = QString::fromLocal8Bit(qgetenv("USERNAME"));
    // Characters outside this set are dropped, so "user 1" becomes "user1".
    strUser.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    return strUser;
#endif
}

} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_strServerName = ServerNameFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    QLocalSocket oSocket;
    oSocket.connectToServer(m_strServerName, QIODevice::ReadWrite);
    if (oSocket.waitForConnected(kConnectWaitMs)) {
        m_bRunning = true;
        return;
    }

    m_pLocalServer = new QLocalServer(this);
    // Only this user may connect.
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (!m_pLocalServer->listen(m_strServerName)
        && m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a client that did not end cleanly.
        QLocalServer::removeServer(m_strServerName);
        m_pLocalServer->listen(m_strServerName);
    }
}

QString SingleApplication::ServerNameFor(const QString& strExeName)
{
    const QString strRuntime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // For an executable "client" and user id 1000 this gives a path such as /run/user/1000/client;
    // without the folder the name is "client-1000".
    if (!strRuntime.isEmpty() && QFileInfo(strRuntime).isDir())
        return QDir(strRuntime).filePath(strExeName);
    return strExeName + QLatin1Char('-') + userTag();
}

bool SingleApplication::notify(QObject* pReceiver, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    // The signal goes out before the event is delivered. One press can pass here for the window
    // and again for the widget in it, so receivers must bear repeats.
    if (eType == QEvent::MouseButtonPress || eType == QEvent::KeyPress || eType == QEvent::ApplicationActivate)
        emit sigAppInput();
    return QApplication::notify(pReceiver, pEvent);
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket* pSocket = m_pLocalServer->nextPendingConnection();
    if (!pSocket)
        return;
    // What the other instance sends is not read: no wait on this thread.
    pSocket->abort();
    pSocket->deleteLater();
    // Null until SetMainWindow was called. The pointer does not notice the window's deletion, so
    // it has to be reset before that.
    if (m_pMainWindow) {
        m_pMainWindow->raise();
        WindowFront::Activate(m_pMainWindow);
    }
}
