#pragma once
// The member CSV templates of the demo and the read-only web responder
// that hands them out: FaceTemplate_Eng.zip and FaceTemplate_Chs.zip (a
// CSV with the template header and two sample rows, an "Image" folder with
// their portraits) below "<data>/web/program/sysres/facetemplate/", served
// over HTTP GET on 127.0.0.1 only, on a thread of its own. Only files below
// the web folder are answered; paths are normalised, nothing is listed.

#include "svc/core/loopbackhttp.h"

#include <QMutex>
#include <QString>

class CFaceTemplateServer
{
public:
    CFaceTemplateServer();
    ~CFaceTemplateServer();
    CFaceTemplateServer(const CFaceTemplateServer&) = delete;
    CFaceTemplateServer& operator=(const CFaceTemplateServer&) = delete;

    static CFaceTemplateServer& Instance();

    // The folder served ("<data>/web").
    static QString WebFolder();
    // Writes the two template archives below strWebFolder when absent;
    // false when one cannot be written.
    static bool BuildTemplates(const QString& strWebFolder);
    // The archive's bytes (bChinese: the Chinese header and samples).
    static QByteArray TemplateArchive(bool bChinese);

    // Listens on 127.0.0.1:nPort (0: any free port) for strWebFolder; a
    // port in use is logged and leaves the download off (false). Already
    // listening there: nothing.
    bool Start(int nPort, const QString& strWebFolder);
    void Stop();
    // The port listened on, 0 when not listening.
    int Port() const;

private:
    QMutex m_oMutex;
    CLoopbackHttpServer m_server;
    QString m_strFolder;
};

// The port to listen on after a login to nSessionPort (the tests' seam
// may pick another).
int FaceTemplateListenPort(int nSessionPort);
