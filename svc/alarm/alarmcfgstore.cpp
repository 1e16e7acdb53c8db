/*
 * Reads and writes the alarm configuration in the store's SQL tables: settings of alarm inputs,
 * linkages, and the states of outputs and alarm points. Nothing is kept between calls; all state
 * lives in the tables. Inputs, linkages and outputs that have no row read as defaults instead of
 * errors. For a site file, ParseSite checks the whole alarm section first, and InsertSite then
 * writes the result.
 */
#include "alarmcfgstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const quint32 kDeviceLinkage = 0x4000;

QString cfgText(const std::string& s)
{
    return QString::fromStdString(s);
}

// The channels of a type of a device as numbered resources.
int cfgResources(CStore& store, DEV_ID devId, int chnType, std::list<CResourceBean>& out)
{
    out.clear();
    // The device is looked up first, so that an unknown one gives an error while a known one
    // without such channels gives SVC_OK and an empty list.
    QSqlQuery dev;
    if (int rc = FirstRow(RunStoreQuery(store, dev, QStringLiteral("SELECT 1 FROM devices WHERE id = ?"), {devId})
                              == SVC_OK,
                          dev))
        return rc;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT chn_no, name FROM channels WHERE device_id = ? AND chn_type = ?"
                                              " ORDER BY chn_no"),
                               {devId, chnType}))
        return rc;
    ReadRows(q, out, [](const QSqlQuery& r) {
        CResourceBean b;
        // Channel numbers count from 1 and resource ids from 0: channel 3 becomes id 2.
        // SetOutputState makes the opposite step.
        b.lId = r.value(0).toLongLong() - 1;
        b.strName = r.value(1).toString().toStdString();
        return b;
    });
    return SVC_OK;
}

bool cfgExec(QSqlQuery& q, const QVariantList& values)
{
    QString error;
    return RunWithValues(q, values, error);
}

} // namespace

int CAlarmCfgStore::Inputs(CStore& store, DEV_ID devId, std::list<CResourceBean>& out)
{
    return cfgResources(store, devId, CHANNEL_TYPE_ALARM_IN, out);
}

int CAlarmCfgStore::Outputs(CStore& store, DEV_ID devId, std::list<CResourceBean>& out)
{
    return cfgResources(store, devId, CHANNEL_TYPE_ALARM_OUT, out);
}

int CAlarmCfgStore::InputParams(CStore& store, DEV_ID devId, std::list<tagAlarmInputParam>& out)
{
    out.clear();
    std::list<CResourceBean> inputs;
    if (int rc = Inputs(store, devId, inputs))
        return rc;
    QSqlQuery q;
    // Collected aside, so that a query failing halfway leaves out empty instead of partly filled.
    std::list<tagAlarmInputParam> result;
    for (const CResourceBean& in : inputs) {
        tagAlarmInputParam p;
        p.lInputId = in.lId;
        if (int rc = RunStoreQuery(store, q,
                                   QStringLiteral("SELECT enable, reserved, contact_mode, name, alarm_id"
                                                  " FROM alarm_input_cfg WHERE device_id = ? AND input_id = ?"),
                                   {devId, in.lId}))
            return rc;
        if (q.next()) {
            p.nEnable = q.value(0).toInt();
            p.nReserved = q.value(1).toInt();
            p.nContactMode = q.value(2).toInt();
            p.strName = q.value(3).toString().toStdString();
            p.strAlarmId = q.value(4).toString().toStdString();
        } else {
            // Never configured: enabled, normally open, named as the input.
            p.nEnable = 1;
            p.nContactMode = 1;
            p.strName = in.strName;
        }
        result.push_back(p);
    }
    out.swap(result);
    return SVC_OK;
}

int CAlarmCfgStore::SetInputParam(CStore& store, DEV_ID devId, const tagAlarmInputParam& param)
{
    std::list<CResourceBean> inputs;
    if (int rc = Inputs(store, devId, inputs))
        return rc;
    bool known = false;
    for (const CResourceBean& in : inputs)
        known = known || in.lId == param.lInputId;
    if (!known)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = SvcNames::Check(param.strName, "strName"))
        return rc;
    // Lengths are counted on the QString, in UTF-16 units, not on the UTF-8 bytes: 20 letters of
    // two bytes each make 40 bytes and still pass this test.
    if ((param.nContactMode != 1 && param.nContactMode != 2) || cfgText(param.strName).size() > 20
        || cfgText(param.strAlarmId).size() > 20)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    // INSERT OR REPLACE serves the first write and later ones alike. It writes the whole row, so
    // param must carry all its fields, not just the changed ones.
    return RunStoreQuery(store, q,
                         QStringLiteral("INSERT OR REPLACE INTO alarm_input_cfg (device_id, input_id, enable, reserved,"
                                        " contact_mode, name, alarm_id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {devId, param.lInputId, param.nEnable != 0 ? 1 : 0, param.nReserved, param.nContactMode,
                          cfgText(param.strName), cfgText(param.strAlarmId)});
}

int CAlarmCfgStore::Link(CStore& store, qint64 linkId, int alarmType, const std::string& input, CAlarmLinkActCfg& out)
{
    // out is cleared at once and assigned at the end, so a failed query leaves it empty. No stored
    // linkage also gives an empty out with SVC_OK; HasLink tells that apart from a linkage with no
    // actions.
    out.Clear();
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT send_mail FROM alarm_links WHERE link_id = ? AND alarm_type = ?"
                                              " AND input_name = ?"),
                               {linkId, alarmType, cfgText(input)}))
        return rc;
    if (!q.next())
        return SVC_OK;
    CAlarmLinkActCfg cfg;
    // Read before q runs the next query, which discards this row.
    cfg.nSendMail = q.value(0).toInt();
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT element_id, to_wall, preset_no, live_time, alarm_out, preset_name,"
                                              " out_name FROM alarm_link_acts WHERE link_id = ? AND alarm_type = ?"
                                              " AND input_name = ?"),
                               {linkId, alarmType, cfgText(input)}))
        return rc;
    while (q.next()) {
        CAlarmLinkActBean b;
        b.lChnId = q.value(0).toLongLong();
        b.nToWall = q.value(1).toInt();
        b.nPresetNo = q.value(2).toInt();
        b.nLiveTime = q.value(3).toInt();
        b.nAlarmOut = q.value(4).toInt();
        b.strPresetName = q.value(5).toString().toStdString();
        b.strAlarmOutName = q.value(6).toString().toStdString();
        cfg.mapLinkAct[b.lChnId] = b;
    }
    out = cfg;
    return SVC_OK;
}

int CAlarmCfgStore::HasLink(CStore& store, qint64 linkId, int alarmType, const std::string& input, bool& has)
{
    has = false;
    QSqlQuery q;
    if (int rc = RunStoreQuery(store, q,
                               QStringLiteral("SELECT 1 FROM alarm_links WHERE link_id = ? AND alarm_type = ?"
                                              " AND input_name = ?"),
                               {linkId, alarmType, cfgText(input)}))
        return rc;
    has = q.next();
    return SVC_OK;
}

int CAlarmCfgStore::SetLink(CStore& store, qint64 linkId, int alarmType, const std::string& input,
                            const CAlarmLinkActCfg& cfg)
{
    // Replaces the whole linkage in one transaction: the old actions and head row go, then the new
    // head row and one row per action come in. If a step fails, the old linkage stays. The four
    // queries must use the connection on which the transaction was opened to belong to it.
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    if (!db.transaction())
        return SVC_ERR_DB_OPERATE;
    QSqlQuery delActs(db), delLink(db), link(db), act(db);
    // These three values lead the placeholder list of all four statements, so the inserts just
    // append their own columns to it.
    const QVariantList key = {linkId, alarmType, cfgText(input)};
    bool ok = delActs.prepare(QStringLiteral("DELETE FROM alarm_link_acts WHERE link_id = ? AND alarm_type = ?"
                                             " AND input_name = ?"))
              && delLink.prepare(QStringLiteral("DELETE FROM alarm_links WHERE link_id = ? AND alarm_type = ?"
                                                " AND input_name = ?"))
              && link.prepare(QStringLiteral("INSERT INTO alarm_links (link_id, alarm_type, input_name, send_mail)"
                                             " VALUES (?, ?, ?, ?)"))
              && act.prepare(QStringLiteral("INSERT INTO alarm_link_acts (link_id, alarm_type, input_name, element_id,"
                                            " to_wall, preset_no, live_time, alarm_out, preset_name, out_name)"
                                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
              && cfgExec(delActs, key) && cfgExec(delLink, key)
              && cfgExec(link, key + QVariantList{cfg.nSendMail == 1 ? 1 : 0});
    // An empty map leaves just the head row: HasLink then reports a linkage though Link returns no
    // actions.
    for (auto it = cfg.mapLinkAct.begin(); ok && it != cfg.mapLinkAct.end(); ++it) {
        const CAlarmLinkActBean& b = it->second;
        // The map key, not b.lChnId, is stored as the element id, and Link returns it as lChnId. A
        // wall flag other than 1 is stored as 0.
        ok = cfgExec(act, key + QVariantList{it->first, b.nToWall == 1 ? 1 : 0, b.nPresetNo, b.nLiveTime, b.nAlarmOut,
                                          cfgText(b.strPresetName), cfgText(b.strAlarmOutName)});
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

int CAlarmCfgStore::SetOutputState(CStore& store, DEV_ID devId, int outputNo, int state, CHN_ID& outChn, bool& changed)
{
    changed = false;
    // Output numbers count from 0 and channel numbers from 1, so output 0 is channel 1 of the
    // device. outChn is set even when the lookup below fails.
    outChn = MakeChnId(outputNo + 1, devId);
    QSqlQuery q;
    // Finds the channel by id and type, so a channel of another kind is refused. An output with no
    // stored state counts as 1: setting it to 1 the first time gives changed = false, setting it
    // to 0 gives true.
    if (int rc = FirstRow(RunStoreQuery(store, q,
                                        QStringLiteral("SELECT COALESCE((SELECT state FROM alarm_out_states"
                                                       " WHERE chn_id = c.id), 1) FROM channels c"
                                                       " WHERE c.id = ? AND c.chn_type = ?"),
                                        {outChn, int(CHANNEL_TYPE_ALARM_OUT)})
                              == SVC_OK,
                          q))
        return rc;
    // Must be read before q is reused for the write. If that write fails, changed may already be
    // true, so test the result code first.
    changed = q.value(0).toInt() != state;
    return RunStoreQuery(store, q, QStringLiteral("INSERT OR REPLACE INTO alarm_out_states (chn_id, state) VALUES (?, ?)"),
                         {outChn, state});
}

int CAlarmCfgStore::Point(CStore& store, CHN_ID chnId, int& isGroup, int& state)
{
    isGroup = 0;
    state = 0;
    QSqlQuery q;
    // The join demands that the channel exists too, so a point row without its channel is not
    // found.
    if (int rc = FirstRow(RunStoreQuery(store, q,
                                        QStringLiteral("SELECT p.is_group, p.state FROM alarm_points p"
                                                       " JOIN channels c ON c.id = p.chn_id WHERE p.chn_id = ?"),
                                        {chnId})
                              == SVC_OK,
                          q))
        return rc;
    isGroup = q.value(0).toInt();
    state = q.value(1).toInt();
    return SVC_OK;
}

int CAlarmCfgStore::SetPointState(CStore& store, CHN_ID chnId, int state)
{
    // An UPDATE that matches no row is no error in SQL, so an id without a point row changes
    // nothing. This method adds no row; InsertSite does that.
    QSqlQuery q;
    return RunStoreQuery(store, q, QStringLiteral("UPDATE alarm_points SET state = ? WHERE chn_id = ?"), {state, chnId});
}

void CAlarmCfgStore::Fill(CStore& store, CChannelBean& chn)
{
    QSqlQuery q;
    // Channel number 0 stands for the device itself, whose id then serves as device_id in the
    // query. The device gets the linkage bit as soon as one of its channels has it; the bit is
    // added here, not taken away.
    if (ChnNoOfChn(chn.lChnId) == 0) {
        if (RunStoreQuery(store, q,
                          QStringLiteral("SELECT 1 FROM channels WHERE device_id = ? AND (ability & ?) != 0 LIMIT 1"),
                          {chn.lChnId, qint64(kDeviceLinkage)})
                == SVC_OK
            && q.next())
            chn.ulAbility |= kDeviceLinkage;
        return;
    }
    if (chn.nChnType == CHANNEL_TYPE_ALARM_POINT) {
        int isGroup = 0, state = 0;
        if (Point(store, chn.lChnId, isGroup, state) == SVC_OK) {
            chn.nIsGroup = isGroup;
            chn.nPointState = state;
        }
    } else if (chn.nChnType == CHANNEL_TYPE_ALARM_OUT) {
        // The same default of 1 that SetOutputState assumes for an output with no stored state.
        chn.nAlarmOutState = 1;
        if (RunStoreQuery(store, q, QStringLiteral("SELECT state FROM alarm_out_states WHERE chn_id = ?"), {chn.lChnId})
                == SVC_OK
            && q.next())
            chn.nAlarmOutState = q.value(0).toInt();
    }
}

void CAlarmCfgStore::Fill(CStore& store, std::list<CChannelBean>& lstChn)
{
    for (CChannelBean& chn : lstChn) {
        // Filtered here so that a long camera list costs no queries. Entries of other types stay
        // as they are, without the device bit the single form can add.
        if (chn.nChnType == CHANNEL_TYPE_ALARM_POINT || chn.nChnType == CHANNEL_TYPE_ALARM_OUT)
            Fill(store, chn);
    }
}

bool CAlarmCfgStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    // Stays empty unless the whole section passes; the result is built in site and handed over at
    // the end.
    out = Site();
    const QJsonObject cfg = root.value(QLatin1String("alarmConfig")).toObject();
    const QHash<qint64, int> channels = SiteChannelTypes(root);
    QJsonArray hosts, points;
    const QString path = QStringLiteral("alarmConfig");
    if (!JsonList(cfg, "hosts", path, false, hosts, error) || !JsonList(cfg, "points", path, false, points, error))
        return false;
    Site site;
    for (int i = 0; i < hosts.size(); ++i) {
        const QString itemPath = QStringLiteral("alarmConfig.hosts[%1]").arg(i);
        QJsonObject o;
        SiteHost h;
        if (!JsonObjectAt(hosts, i, itemPath, o, error)
            || !JsonInt(o, "device", itemPath, qint64(1), qint64(0x7fffffff), true, 0, h.lDevId, error)
            || !JsonInt(o, "category", itemPath, 3, 6, false, 3, h.nCategory, error))
            return false;
        // The range check above lets 4 and 5 through, so they are turned away here. A host without
        // a category gets 3.
        if (h.nCategory != 3 && h.nCategory != 6)
            return JsonFail(error, QStringLiteral("%1.category must be 3 or 6").arg(itemPath));
        site.hosts << h;
    }
    for (int i = 0; i < points.size(); ++i) {
        const QString itemPath = QStringLiteral("alarmConfig.points[%1]").arg(i);
        QJsonObject o;
        qint64 dev = 0, no = 0;
        SitePoint p;
        if (!JsonObjectAt(points, i, itemPath, o, error)
            || !JsonInt(o, "device", itemPath, qint64(1), qint64(0x7fffffff), true, 0, dev, error)
            || !JsonInt(o, "no", itemPath, qint64(1), qint64(0x7fffffff), true, 0, no, error)
            || !JsonInt(o, "partition", itemPath, 0, 1, false, 0, p.nIsGroup, error)
            || !JsonInt(o, "state", itemPath, 0, 3, false, 1, p.nState, error))
            return false;
        p.lChnId = MakeChnId(no, dev);
        // value() gives -1 for an id the site does not list, so an unknown channel fails in the
        // same test as one of another type.
        if (channels.value(p.lChnId, -1) != CHANNEL_TYPE_ALARM_POINT)
            return JsonFail(error, QStringLiteral("%1 names no alarm point of the site").arg(itemPath));
        site.points << p;
    }
    out = site;
    return true;
}

bool CAlarmCfgStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    // Opens no transaction of its own: rows written before a failure stay unless the caller rolls
    // back. The devices must be in the table already, because the UPDATE for a host without a row
    // would change nothing.
    QSqlQuery host(db), point(db);
    if (!host.prepare(QStringLiteral("UPDATE devices SET dev_kind = ? WHERE id = ?"))
        || !point.prepare(QStringLiteral("INSERT OR REPLACE INTO alarm_points (chn_id, is_group, state) VALUES (?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteHost& h : site.hosts) {
        if (!RunWithValues(host, {h.nCategory, h.lDevId}, error))
            return false;
    }
    for (const SitePoint& p : site.points) {
        if (!RunWithValues(point, {p.lChnId, p.nIsGroup, p.nState}, error))
            return false;
    }
    return true;
}
