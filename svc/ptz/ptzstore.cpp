/*
 * Reads and writes the PTZ tables with one SQL statement or a few per call; the class keeps no
 * state of its own. Single statements go through RunStoreQuery, whose error code is handed on to
 * the caller. SetPreset and WriteCruise need several statements that belong together, so they open
 * a CWriteTx, run each one through ptzRun on its connection and return before Commit when one
 * fails. Apart from the names, values are stored as they come: ranges and the state of the channel
 * are for the caller to check first.
 */
#include "ptzstore.h"

#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace {

// Runs one statement of an open write transaction. The line comes from the caller's __LINE__,
// since one taken here would be the same for every statement.
bool ptzRun(QSqlDatabase& db, QSqlQuery& q, int line, const QString& sql, const QVariantList& values)
{
    return RunLoggedSql(db, q, sql, values, "ptzstore", line, "PTZ query");
}

// A route point from the columns idx, pause_time, speed, preset_no and
// reserved, the first at column col.
CTrackBean ptzReadPoint(const QSqlQuery& q, int col)
{
    // Cruises passes col 1 because its column 0 is the route number; Cruise passes 0. Both SELECT
    // lists must keep the five columns in this order, as they are read by position.
    CTrackBean t;
    t.nIndex = q.value(col).toInt();
    t.nPauseTime = q.value(col + 1).toInt();
    t.nSpeed = q.value(col + 2).toInt();
    t.nPresetNo = q.value(col + 3).toInt();
    t.nReserved = q.value(col + 4).toInt();
    return t;
}

} // namespace

// Tries an UPDATE first and inserts only when that finds no row. An existing preset so keeps its
// sort_order, which the UPDATE leaves alone.
int CPtzStore::SetPreset(CStore& store, CHN_ID chnId, int presetNo, const QString& name, const CPtzPosition& pos)
{
    if (const int rc = SvcNames::Check(name, "strName"))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery upd;
    if (!ptzRun(tx.Db(), upd, __LINE__,
                QStringLiteral("UPDATE ptz_presets SET name = ?, pan = ?, tilt = ?, zoom = ? WHERE chn_id = ? AND preset_no = ?"),
                {name, pos.dPan, pos.dTilt, pos.dZoom, chnId, presetNo}))
        return SVC_ERR_DB_OPERATE;
    // No row matched the channel and number, so the preset is new.
    if (upd.numRowsAffected() == 0) {
        QSqlQuery ins;
        // A new preset goes to the end of the channel's order: the first one gets 0 + 1 = 1, and
        // one added when the highest is 7 gets 8. chnId is bound twice, for the row and for the
        // subquery.
        if (!ptzRun(tx.Db(), ins, __LINE__,
                    QStringLiteral("INSERT INTO ptz_presets (chn_id, preset_no, name, sort_order, pan, tilt, zoom)"
                                   " VALUES (?, ?, ?, (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM ptz_presets WHERE chn_id = ?), ?, ?, ?)"),
                    {chnId, presetNo, name, chnId, pos.dPan, pos.dTilt, pos.dZoom}))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

// Touches the preset row only. Route points may go on naming the number; PtzStartCruise copes with
// a point whose preset is gone.
int CPtzStore::DelPreset(CStore& store, CHN_ID chnId, int presetNo)
{
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("DELETE FROM ptz_presets WHERE chn_id = ? AND preset_no = ?"),
                               {chnId, presetNo}))
        return rc;
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_NOT_FOUND;
}

int CPtzStore::PresetPosition(CStore& store, CHN_ID chnId, int presetNo, CPtzPosition& pos)
{
    // Reset first, so both error returns leave the rest position (0, 0, zoom 1) and no value from
    // an earlier call.
    pos = CPtzPosition();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT pan, tilt, zoom FROM ptz_presets WHERE chn_id = ? AND preset_no = ?"),
                               {chnId, presetNo}))
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    pos.dPan = q.value(0).toDouble();
    pos.dTilt = q.value(1).toDouble();
    pos.dZoom = q.value(2).toDouble();
    return SVC_OK;
}

// Reads routes and points in two queries and joins them in memory, so a route without points is
// still listed. The result is built in a local list and swapped in at the end, which leaves out
// empty when the second query fails.
int CPtzStore::Cruises(CStore& store, CHN_ID chnId, std::list<CCruiseBean>& out)
{
    out.clear();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT route_no, name FROM ptz_cruises WHERE chn_id = ? ORDER BY route_no"),
                               {chnId}))
        return rc;
    std::list<CCruiseBean> routes;
    ReadRows(q, routes, [](const QSqlQuery& r) {
        CCruiseBean c;
        c.nRouteNo = r.value(0).toInt();
        c.strName = r.value(1).toString().toStdString();
        return c;
    });
    QSqlQuery p;
    if (int rc = RunStoreQuery(store, p,
                               QStringLiteral("SELECT route_no, idx, pause_time, speed, preset_no, reserved"
                                              " FROM ptz_cruise_points WHERE chn_id = ? ORDER BY route_no, idx"),
                               {chnId}))
        return rc;
    // Rows arrive ordered by idx within each route, so appending keeps the order of the points.
    std::map<int, std::list<CTrackBean>> points;
    while (p.next())
        points[p.value(0).toInt()].push_back(ptzReadPoint(p, 1));
    // For a route without points, such as the recorded patrol, operator[] creates an empty list.
    for (CCruiseBean& c : routes)
        c.lstTrack = points[c.nRouteNo];
    out.swap(routes);
    return SVC_OK;
}

int CPtzStore::Cruise(CStore& store, CHN_ID chnId, int routeNo, CCruiseBean& out, QString* track)
{
    out = CCruiseBean();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT name, track FROM ptz_cruises WHERE chn_id = ? AND route_no = ?"),
                               {chnId, routeNo}))
        return rc;
    if (!q.next())
        return SVC_ERR_ROUTE_NOT_FOUND;
    // Filled aside and copied to out only after the points were read, so a failing second query
    // doesn't leave a route without its points.
    CCruiseBean c;
    c.nRouteNo = routeNo;
    c.strName = q.value(0).toString().toStdString();
    if (track)
        *track = q.value(1).toString();
    QSqlQuery p;
    if (int rc = RunStoreQuery(store, p,
                               QStringLiteral("SELECT idx, pause_time, speed, preset_no, reserved FROM ptz_cruise_points"
                                              " WHERE chn_id = ? AND route_no = ? ORDER BY idx"),
                               {chnId, routeNo}))
        return rc;
    ReadRows(p, c.lstTrack, [](const QSqlQuery& r) { return ptzReadPoint(r, 0); });
    out = c;
    return SVC_OK;
}

// Replaces the route as a whole, by delete and insert in one transaction. An error on the way
// returns before Commit.
int CPtzStore::WriteCruise(CStore& store, CHN_ID chnId, const CCruiseBean& cruise, bool bReplace, const QString& track)
{
    if (const int rc = SvcNames::Check(cruise.strName, "strName"))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery has;
    if (!ptzRun(tx.Db(), has, __LINE__, QStringLiteral("SELECT 1 FROM ptz_cruises WHERE chn_id = ? AND route_no = ?"),
                {chnId, cruise.nRouteNo}))
        return SVC_ERR_DB_OPERATE;
    const bool exists = has.next();
    // Ends the SELECT, so that it isn't still active while the same table is changed and the
    // transaction committed.
    has.finish();
    if (bReplace && !exists)
        return SVC_ERR_ROUTE_NOT_FOUND;
    if (!bReplace && exists)
        return SVC_ERR_EXISTS;
    // The old points go with the route.
    QSqlQuery write;
    // For a new route the DELETE matches nothing. No statement here names ptz_cruise_points for
    // deletion, so removing the old points rests on the database doing it with the route row. A
    // null track, the default argument, would be bound as SQL NULL and is therefore swapped for a
    // non-null string.
    if (!ptzRun(tx.Db(), write, __LINE__, QStringLiteral("DELETE FROM ptz_cruises WHERE chn_id = ? AND route_no = ?"),
                {chnId, cruise.nRouteNo})
        || !ptzRun(tx.Db(), write, __LINE__,
                   QStringLiteral("INSERT INTO ptz_cruises (chn_id, route_no, name, track) VALUES (?, ?, ?, ?)"),
                   {chnId, cruise.nRouteNo, QString::fromStdString(cruise.strName), track.isNull() ? QStringLiteral("") : track}))
        return SVC_ERR_DB_OPERATE;
    // Points are numbered by their place in the list and nIndex is ignored: three points get 0, 1,
    // 2 whatever they carry.
    int idx = 0;
    for (const CTrackBean& t : cruise.lstTrack) {
        if (!ptzRun(tx.Db(), write, __LINE__,
                    QStringLiteral("INSERT INTO ptz_cruise_points (chn_id, route_no, idx, preset_no, pause_time, speed, reserved)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {chnId, cruise.nRouteNo, idx++, t.nPresetNo, t.nPauseTime, t.nSpeed, t.nReserved}))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CPtzStore::DelCruise(CStore& store, CHN_ID chnId, int routeNo)
{
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q, QStringLiteral("DELETE FROM ptz_cruises WHERE chn_id = ? AND route_no = ?"),
                               {chnId, routeNo}))
        return rc;
    return q.numRowsAffected() > 0 ? SVC_OK : SVC_ERR_ROUTE_NOT_FOUND;
}

int CPtzStore::Guard(CStore& store, CHN_ID chnId, CWatchBean& out)
{
    out = CWatchBean();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT enabled, mode, target_id, idle_time FROM ptz_guards WHERE chn_id = ?"),
                               {chnId}))
        return rc;
    // A missing row is no error: out keeps its defaults and the call succeeds.
    if (q.next()) {
        out.bEnable = q.value(0).toInt();
        out.nMode = q.value(1).toInt();
        out.nTargetId = q.value(2).toInt();
        out.nIdleTime = q.value(3).toInt();
    }
    return SVC_OK;
}

int CPtzStore::SetGuard(CStore& store, CHN_ID chnId, const CWatchBean& guard)
{
    // Replacing relies on chn_id being unique in ptz_guards; that keeps one guard per channel.
    QSqlQuery q;
    return RunStoreQuery(store, q,
                         QStringLiteral("INSERT OR REPLACE INTO ptz_guards (chn_id, enabled, mode, target_id, idle_time)"
                                        " VALUES (?, ?, ?, ?, ?)"),
                         {chnId, guard.bEnable, guard.nMode, guard.nTargetId, guard.nIdleTime});
}
