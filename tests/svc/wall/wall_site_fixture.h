#pragma once
// Set-up shared by the wall service tests: the demo site's service started
// with an observer of its wall notices, and live requests for the 3 x 3 RXC
// wall.

#include "tests/svc/demosite_fixture.h"
#include "wall_notices.h"
#include "tests/wall_live_request.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtTest>

class WallSiteFixture : protected DemoSiteFixture
{
protected:
    // The 3 x 3 RXC wall of decoder 302, its windows and cameras of the site.
    static constexpr qint64 kRxcWall = 2;
    static constexpr int kSplitWnd = 1;     // layout 3, "A Entrance" live in sub-window 0
    static constexpr int kEmptyWnd = 2;     // single, nothing bound
    static constexpr int kInputWnd = 3;     // single, local input playing
    static inline const CHN_ID kA1 = MakeChnId(1, 101);
    static inline const CHN_ID kB1 = MakeChnId(1, 102);
    static inline const CHN_ID kParkingIn = MakeChnId(1, 103);   // its recorder is offline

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

    // Sub-window subWnd of window wndId of the RXC wall as the service
    // reports it; an empty record when there is none.
    CVideoWallSceneSubWndInfo SubWnd(int wndId, int subWnd)
    {
        CVideoWallSceneWndBean wnd;
        if (m_svc->VideoWallGetSceneWnd(kRxcWall, wndId, wnd) != 0 || !wnd.m_mapSubWnd.count(subWnd))
            return CVideoWallSceneSubWndInfo();
        return wnd.m_mapSubWnd.at(subWnd);
    }

    // Runs sql with values on the store of the stopped service behind its
    // back; the rows it changed, -1 when it fails.
    int RunOnStoppedStore(const QString& sql, const QVariantList& values = QVariantList())
    {
        int rows = -1;
        OnStoreFile(sql, values, [&](QSqlQuery& q) { rows = q.numRowsAffected(); });
        return rows;
    }

    // The first value of the first row sql with values gives on the store
    // file, read beside the service; an invalid value when there is none.
    QVariant StoredValue(const QString& sql, const QVariantList& values = QVariantList())
    {
        QVariant value;
        OnStoreFile(sql, values, [&](QSqlQuery& q) {
            if (q.next())
                value = q.value(0);
        });
        return value;
    }

    // A live request for a sub-window of the RXC wall.
    static CVideoWallLiveParam LiveRequest(int wndId, int subWnd, CHN_ID chn, int stream = 1)
    {
        return wall_request::Live(kRxcWall, wndId, subWnd, chn, stream);
    }

    wall_test::WallNotices m_notices;

private:
    // Runs sql with values on a connection of its own to the store file and
    // hands the query that ran to done.
    template <typename Done>
    void OnStoreFile(const QString& sql, const QVariantList& values, Done done)
    {
        const QString connection = QStringLiteral("wall_site_fixture_raw");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.prepare(sql)) {
                    for (const QVariant& v : values)
                        q.addBindValue(v);
                    if (q.exec())
                        done(q);
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
};
