#pragma once
// Set-up shared by the wall service tests: the demo site's service started
// with an observer of its wall notices, and live requests for the 3 x 3 RXC
// wall.

#include "demosite_fixture.h"
#include "wall_notices.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtTest>

class WallSiteFixture : protected DemoSiteFixture
{
protected:
    // The 3 x 3 RXC wall of decoder 302.
    static constexpr qint64 kRxcWall = 2;

    // Starts the service on the demo site and attaches m_notices to its wall
    // notices (init).
    void StartWallSite()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(m_svc->AttachServiceEvent(&m_notices, EVENT_GROUP_WALL), 0);
    }

    // Detaches m_notices and drops the service (cleanup).
    void LeaveWallSite()
    {
        if (m_svc)
            m_svc->DetachServiceEvent(&m_notices, EVENT_GROUP_WALL);
        m_notices.Clear();
        LeaveDemoSite();
    }

    // Forgets the notices, once those queued so far have been delivered;
    // false when they were not delivered in time.
    bool ClearNotices()
    {
        const bool bDelivered = svc_test::WaitForEvents();
        m_notices.Clear();
        return bDelivered;
    }

    // The notices 49 delivered so far as "kind:wnd@wall,..." texts; one
    // "notices not delivered" line when the deliveries do not finish.
    QStringList WndNoticeTexts()
    {
        if (!svc_test::WaitForEvents())
            return QStringList(QStringLiteral("notices not delivered"));
        QStringList out;
        for (const wall_test::SeenNotice& n : m_notices.Of(EVENT_WALL_WNDS_CHANGED)) {
            QStringList items;
            for (const auto& i : n.items)
                items << QStringLiteral("%1@%2").arg(i.first).arg(i.second);
            out << QStringLiteral("%1:%2").arg(n.kind).arg(items.join(QLatin1Char(',')));
        }
        return out;
    }

    // Runs sql with values on the store of the stopped service behind its
    // back; the rows it changed, -1 when it fails.
    int RunOnStoppedStore(const QString& sql, const QVariantList& values = QVariantList())
    {
        const QString connection = QStringLiteral("wall_site_fixture_raw");
        int rows = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.prepare(sql)) {
                    for (const QVariant& v : values)
                        q.addBindValue(v);
                    if (q.exec())
                        rows = q.numRowsAffected();
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return rows;
    }

    // A live request for a sub-window of the RXC wall.
    static CVideoWallLiveParam LiveRequest(int wndId, int subWnd, CHN_ID chn, int stream = 1)
    {
        CVideoWallLiveParam p;
        p.lWallId = kRxcWall;
        p.nWndId = wndId;
        p.nSubWndId = subWnd;
        p.lChnId = chn;
        p.nStream = stream;
        return p;
    }

    wall_test::WallNotices m_notices;
};
