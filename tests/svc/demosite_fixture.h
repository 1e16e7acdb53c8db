#pragma once
// Set-up shared by the service tests: each test gets a service instance of
// its own on a fresh data folder with the demo site.

#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class DemoSiteFixture
{
protected:
    // Points the service at a new empty data folder and the demo site and
    // takes the instance into m_svc, not started. False when the folder
    // cannot be made.
    bool UseDemoSite()
    {
        m_dir.reset(new QTemporaryDir);
        if (!m_dir->isValid())
            return false;
        svc_test::SetDataPath(m_dir->path() + QStringLiteral("/"));
        svc_test::SetSiteFile(QStringLiteral(SVC_DEMO_SITE));
        m_svc = CServiceManager::GetInstance();
        return true;
    }

    // Drops the instance, the injected failures, the paths and the folder.
    void LeaveDemoSite()
    {
        svc_test::ClearFailures();
        CServiceManager::DelInstance();
        m_svc = nullptr;
        svc_test::SetDataPath(QString());
        svc_test::SetSiteFile(QString());
        m_dir.reset();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    CServiceManager* m_svc = nullptr;
};
