/*
 * Serves one project archive through a loopback HTTP server to callers that give the configured
 * download code. StartFromSite takes port and code from the site document and passes them to
 * Start, which builds the request handler and gives it to m_server. The handler works on its own
 * copies of code and archive path, so requests share no changing state with this class. Stop,
 * IsRunning and Port just forward to m_server.
 */
#include "visualserver.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

// A macro rather than a function, so that __LINE__ gives the line of the logging call.
#define VS_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, "visualserver", \
                            __LINE__, text)

namespace {

const char kPath[] = "/RIVO/V1.0/File/DownloadProject";

} // namespace

CVisualServer::CVisualServer() : m_server(QStringLiteral("VisualServer")) {}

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
    // A missing or non-integer port such as 80.5 becomes -1 and fails the range check below; 0 is
    // refused here too, although Start accepts it.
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
    using Server = CLoopbackHttpServer;
    // Captured by value because the handler is still called after Start has returned and its
    // arguments are gone.
    const auto serve = [strCode, strArchive](const QByteArray& target) {
        // The target has only path and query, so a host is put in front to parse it:
        // "?downloadCode=a%2Bb" then compares as "a+b".
        const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target), QUrl::StrictMode);
        if (!url.isValid() || url.path() != QLatin1String(kPath))
            return Server::Refusal(Server::Style::Json, 404, "not found");
        const QUrlQuery query(url);
        Server::Reply reply;
        reply.status = "200 OK";
        reply.type = "application/json";
        // A missing or wrong code keeps HTTP status 200 and carries 404 only in the JSON body,
        // unlike a wrong path.
        if (!query.hasQueryItem(QStringLiteral("downloadCode"))
            || query.queryItemValue(QStringLiteral("downloadCode"), QUrl::FullyDecoded) != strCode) {
            reply.body = Server::JsonBody(404, "download code not found");
            return reply;
        }
        // Opened anew for each request, so an archive removed since the start gives 500; the reply
        // takes over the open file.
        auto file = std::make_unique<QFile>(strArchive);
        if (!file->open(QIODevice::ReadOnly)) {
            VS_LOG(4, QStringLiteral("Visual programming server: the project archive %1 cannot be read: %2")
                          .arg(strArchive, file->errorString()));
            return Server::Refusal(Server::Style::Json, 500, "project not available");
        }
        reply.type = "application/zip";
        reply.file = std::move(file);
        return reply;
    };
    QString strError;
    if (!m_server.Start(nPort, serve, Server::Style::Json, &strError)) {
        VS_LOG(3, QStringLiteral("Visual programming server not started on 127.0.0.1:%1: %2").arg(nPort).arg(strError));
        return false;
    }
    // Logs the port actually bound, which differs from nPort when that is 0.
    VS_LOG(2, QStringLiteral("Visual programming server listening on 127.0.0.1:%1").arg(m_server.Port()));
    return true;
}

void CVisualServer::Stop()
{
    m_server.Stop();
}

bool CVisualServer::IsRunning() const
{
    return m_server.IsRunning();
}

int CVisualServer::Port() const
{
    return m_server.Port();
}
