#pragma once
// Set-up shared by the service tests: each test gets a service instance of
// its own on a fresh data folder with the demo site.

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "../demo_service.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// The channel ids of a channel list, in its order.
inline QList<qint64> ChnIdsOf(const std::list<CChannelBean>& lst)
{
    QList<qint64> out;
    for (const CChannelBean& c : lst)
        out << c.lChnId;
    return out;
}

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
        demo_service::UseDemoSite(m_dir->path());
        m_svc = CServiceManager::GetInstance();
        return true;
    }

    // Runs call on a thread of its own. When that call reads the library's
    // clock, a stop of the service starts and waits for it; then inside runs
    // on the calling thread. A call and a stop that block each other cannot
    // be ended: the process exits with a failure line. False when the stop
    // did not finish.
    bool RunWhileServiceStops(const std::function<void()>& call, const std::function<void()>& inside = {})
    {
        std::unique_ptr<QThread> stopper(QThread::create([this] { m_svc->CleanupService(); }));
        std::atomic<QThread*> worker{nullptr};
        svc_test::SetClock([&]() -> N_TIME_T {
            if (QThread::currentThread() == worker.load() && !stopper->isRunning() && !stopper->isFinished()) {
                stopper->start();
                QThread::msleep(300);
                if (inside)
                    inside();
            }
            return 1800000000;
        });
        std::unique_ptr<QThread> caller(QThread::create(call));
        worker = caller.get();
        caller->start();
        if (!caller->wait(10000)) {
            std::fprintf(stderr, "FAIL: a service call and the service stop block each other\n");
            std::_Exit(1);
        }
        const bool stopped = stopper->wait(10000);
        svc_test::SetClock(nullptr);
        return stopped;
    }

    // Drops the instance, the injected failures, the paths and the folder.
    void LeaveDemoSite()
    {
        svc_test::ClearFailures();
        demo_service::Drop();
        m_svc = nullptr;
        m_dir.reset();
    }

    // Stops the service and starts it again on the same data; the answer of
    // the start (0 when it runs).
    int Restart()
    {
        m_svc->CleanupService();
        return m_svc->StartupService();
    }

    // Stops the service, writes value under key in the settings table of its
    // store behind its back and starts it again; false when a step fails.
    bool WriteStoredSetting(const QString& key, const QString& value)
    {
        const QString connection = QStringLiteral("demosite_fixture_raw");
        m_svc->CleanupService();
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->path() + QStringLiteral("/wallclient.db"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
                q.addBindValue(key);
                q.addBindValue(value);
                ok = q.exec();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return ok && m_svc->StartupService() == 0;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    CServiceManager* m_svc = nullptr;
};
