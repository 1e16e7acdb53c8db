#include "ptzstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

bool ptzRun(QSqlQuery& q, int line)
{
    return RunLoggedQuery(q, "ptzstore", line, "PTZ query");
}

} // namespace

int CPtzStore::SetPreset(CStore& store, CHN_ID chnId, int presetNo, const QString& name, const CPtzPosition& pos)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery upd(tx.Db());
    upd.prepare(QStringLiteral("UPDATE ptz_presets SET name = ?, pan = ?, tilt = ?, zoom = ? WHERE chn_id = ? AND preset_no = ?"));
    for (const QVariant& v : QVariantList{name, pos.dPan, pos.dTilt, pos.dZoom, chnId, presetNo})
        upd.addBindValue(v);
    if (!ptzRun(upd, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (upd.numRowsAffected() == 0) {
        QSqlQuery ins(tx.Db());
        ins.prepare(QStringLiteral("INSERT INTO ptz_presets (chn_id, preset_no, name, sort_order, pan, tilt, zoom)"
                                   " VALUES (?, ?, ?, (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM ptz_presets WHERE chn_id = ?), ?, ?, ?)"));
        for (const QVariant& v : QVariantList{chnId, presetNo, name, chnId, pos.dPan, pos.dTilt, pos.dZoom})
            ins.addBindValue(v);
        if (!ptzRun(ins, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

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

int CPtzStore::Cruises(CStore& store, CHN_ID chnId, std::list<CCruiseBean>& out)
{
    out.clear();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT route_no FROM ptz_cruises WHERE chn_id = ? ORDER BY route_no"),
                               {chnId}))
        return rc;
    std::list<int> numbers;
    while (q.next())
        numbers.push_back(q.value(0).toInt());
    std::list<CCruiseBean> result;
    for (int no : numbers) {
        CCruiseBean c;
        if (int rc = Cruise(store, chnId, no, c))
            return rc;
        result.push_back(c);
    }
    out.swap(result);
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
    while (p.next()) {
        CTrackBean t;
        t.nIndex = p.value(0).toInt();
        t.nPauseTime = p.value(1).toInt();
        t.nSpeed = p.value(2).toInt();
        t.nPresetNo = p.value(3).toInt();
        t.nReserved = p.value(4).toInt();
        c.lstTrack.push_back(t);
    }
    out = c;
    return SVC_OK;
}

int CPtzStore::WriteCruise(CStore& store, CHN_ID chnId, const CCruiseBean& cruise, bool bReplace, const QString& track)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery has(tx.Db());
    has.prepare(QStringLiteral("SELECT 1 FROM ptz_cruises WHERE chn_id = ? AND route_no = ?"));
    has.addBindValue(chnId);
    has.addBindValue(cruise.nRouteNo);
    if (!ptzRun(has, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const bool exists = has.next();
    has.finish();
    if (bReplace && !exists)
        return SVC_ERR_ROUTE_NOT_FOUND;
    if (!bReplace && exists)
        return SVC_ERR_EXISTS;
    QSqlQuery del(tx.Db());
    del.prepare(QStringLiteral("DELETE FROM ptz_cruises WHERE chn_id = ? AND route_no = ?"));
    del.addBindValue(chnId);
    del.addBindValue(cruise.nRouteNo);
    if (!ptzRun(del, __LINE__))
        return SVC_ERR_DB_OPERATE;
    QSqlQuery ins(tx.Db());
    ins.prepare(QStringLiteral("INSERT INTO ptz_cruises (chn_id, route_no, name, track) VALUES (?, ?, ?, ?)"));
    for (const QVariant& v : QVariantList{chnId, cruise.nRouteNo, QString::fromStdString(cruise.strName), track.isNull() ? QStringLiteral("") : track})
        ins.addBindValue(v);
    if (!ptzRun(ins, __LINE__))
        return SVC_ERR_DB_OPERATE;
    int idx = 0;
    for (const CTrackBean& t : cruise.lstTrack) {
        QSqlQuery pt(tx.Db());
        pt.prepare(QStringLiteral("INSERT INTO ptz_cruise_points (chn_id, route_no, idx, preset_no, pause_time, speed, reserved)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : QVariantList{chnId, cruise.nRouteNo, idx++, t.nPresetNo, t.nPauseTime, t.nSpeed, t.nReserved})
            pt.addBindValue(v);
        if (!ptzRun(pt, __LINE__))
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
    QSqlQuery q;
    return RunStoreQuery(store, q,
                         QStringLiteral("INSERT OR REPLACE INTO ptz_guards (chn_id, enabled, mode, target_id, idle_time)"
                                        " VALUES (?, ?, ?, ?, ?)"),
                         {chnId, guard.bEnable, guard.nMode, guard.nTargetId, guard.nIdleTime});
}
