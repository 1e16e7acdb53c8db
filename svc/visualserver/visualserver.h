#pragma once
// The demo visual programming server: hands out the central-control project
// archive over HTTP on 127.0.0.1 only, on a thread of its own.
//
//   GET /RIVO/V1.0/File/DownloadProject?downloadCode=<code>
//
// answers the archive (with its length) for the configured code, and the
// JSON object {"code": 404, "message": "download code not found"} for any
// other code. Other paths get 404, other methods 405, both as JSON.

#include "svc/core/loopbackhttp.h"

#include <QJsonObject>
#include <QString>

class CVisualServer
{
public:
    CVisualServer();
    ~CVisualServer();
    CVisualServer(const CVisualServer&) = delete;
    CVisualServer& operator=(const CVisualServer&) = delete;

    // The service's server, started from the site file.
    static CVisualServer& Instance();

    // Starts on the port of the site's "visualServer" object; nothing when
    // the site names none or the archive is missing. A port in use is
    // logged and left (false).
    bool StartFromSite(const QJsonObject& site, const QString& strArchive);
    // Listens on 127.0.0.1:nPort (0: any free port). False when it cannot
    // listen; running already on another setting restarts it.
    bool Start(int nPort, const QString& strCode, const QString& strArchive);
    void Stop();

    bool IsRunning() const;
    // The port listened on, 0 when not running.
    int Port() const;

private:
    CLoopbackHttpServer m_server;
};
