#pragma once
// The service library pointed at the demo site with its data in a given
// folder, and the demo site's administrator login; shared by the tests of
// several folders.

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/session/beans_session.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLatin1Char>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace demo_service {

// The demo site's file.
inline QString SiteFile()
{
    return QStringLiteral(WC_SOURCE_DIR "/svc/data/demo_site.json");
}

// The demo site as read from its file; empty when it cannot be read.
inline QJsonObject SiteJson()
{
    QFile oFile(SiteFile());
    if (!oFile.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(oFile.readAll()).object();
}

// Points the service at the data folder strDataDir and the demo site.
// Passwords are hashed at Argon2id's least cost and video files written
// small (svc_test::SetQuickVideoFiles) until Drop(): every test's first
// login renews the demo users' stored hashes.
inline void UseDemoSite(const QString& strDataDir)
{
    svc_test::SetDataPath(strDataDir + QLatin1Char('/'));
    svc_test::SetSiteFile(SiteFile());
    svc_test::SetQuickPasswordHashes(true);
    svc_test::SetQuickVideoFiles(true);
}

// UseDemoSite, then starts the service; its answer (0 when it runs).
inline int StartOnDemoSite(const QString& strDataDir)
{
    UseDemoSite(strDataDir);
    return CServiceManager::GetInstance()->StartupService();
}

// Drops the service and forgets its data folder and site file; hashes
// take their full cost again.
inline void Drop()
{
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
    svc_test::SetQuickPasswordHashes(false);
    svc_test::SetQuickVideoFiles(false);
}

// Logs in to the demo site's server as user; the service's answer (0 on
// success).
inline int Login(const char* user, const char* password)
{
    return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, user, password, LOGIN_FORM_SERVER,
                                                        std::string());
}

// Logs the session's user out, then logs in as user; the answer of the login.
inline int Relogin(const char* user, const char* password)
{
    CServiceManager::GetInstance()->SessionLogout();
    return Login(user, password);
}

// Logs in to the demo site's server as its administrator; the service's
// answer (0 on success).
inline int LoginAdmin()
{
    return Login("admin", "123456");
}

// Adds a channel group named name under parent (0: the top); its id, or -1
// when the service refuses it.
inline ORG_ID AddChannelGroup(ORG_ID parent, const char* name)
{
    COrgBean g;
    g.lParentId = parent;
    g.nOrgType = ORG_TYPE_CHANNEL_GROUP;
    g.strName = name;
    return CServiceManager::GetInstance()->AddOrgInfo(g) == 0 ? g.lOrgId : -1;
}

// A test's service on the demo site, with its data in a fresh temporary
// folder for each Start(); Stop() drops it with any failures a test forced.
class Fixture
{
public:
    int Start()
    {
        m_dir.reset(new QTemporaryDir);
        return StartOnDemoSite(m_dir->path());
    }
    void Stop()
    {
        svc_test::ClearFailures();
        Drop();
        m_dir.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace demo_service
