#include "alarmplanstore.h"
#include "alarmtaskstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

bool planExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "alarmplanstore", line, "alarm plan query");
}

QJsonObject actBase(const CLinkActBean& a)
{
    return {{QStringLiteral("k1"), QString::number(a.m_lKey1)},
            {QStringLiteral("k2"), QString::number(a.m_lKey2)},
            {QStringLiteral("k3"), QString::number(a.m_lKey3)},
            {QStringLiteral("v"), a.m_nValue},
            {QStringLiteral("t"), QString::fromStdString(a.m_strText)}};
}

void readBase(const QJsonObject& o, CLinkActBean& a)
{
    a.m_lKey1 = o.value(QLatin1String("k1")).toString(QStringLiteral("-1")).toLongLong();
    a.m_lKey2 = o.value(QLatin1String("k2")).toString(QStringLiteral("-1")).toLongLong();
    a.m_lKey3 = o.value(QLatin1String("k3")).toString(QStringLiteral("-1")).toLongLong();
    a.m_nValue = o.value(QLatin1String("v")).toInt(0);
    a.m_strText = o.value(QLatin1String("t")).toString().toStdString();
}

// Ids travel as text: JSON numbers lose 64-bit precision.
qint64 idOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString().toLongLong();
}

CAlarmPlanInfo infoFrom(const QSqlQuery& q)
{
    CAlarmPlanInfo p;
    p.m_lPlanId = q.value(0).toLongLong();
    p.m_strName = q.value(1).toString().toStdString();
    p.m_lTemplateId = q.value(2).toLongLong();
    p.m_lEnable = q.value(3).toInt();
    p.m_lSoundEnable = q.value(4).toInt();
    p.m_strSoundText = q.value(5).toString().toStdString();
    p.m_strRemark = q.value(6).toString().toStdString();
    return p;
}

const char kPlanColumns[] = "id, name, template_id, enable, sound_enable, sound_text, remark";

int readRules(QSqlDatabase& db, qint64 planId, std::list<CAlarmLinkRule>& out)
{
    QSqlQuery q;
    if (!planExec(db, q,
                  QStringLiteral("SELECT id, alarm_type, sub_type, src_id, link_src, acts FROM alarm_plan_rules"
                                 " WHERE plan_id = ? ORDER BY pos"),
                  {planId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CAlarmLinkRule> rules;
    while (q.next()) {
        CAlarmLinkRule r;
        r.m_lRuleId = q.value(0).toLongLong();
        r.m_oAlarmSrc.nAlarmType = q.value(1).toInt();
        r.m_oAlarmSrc.nSubType = q.value(2).toInt();
        r.m_oAlarmSrc.lSrcId = q.value(3).toLongLong();
        r.m_bLinkAlarmSrc = q.value(4).toInt() != 0;
        if (!CAlarmPlanStore::ActsFromText(q.value(5).toString(), r))
            return SVC_ERR_DB_OPERATE;
        rules.push_back(r);
    }
    out.swap(rules);
    return SVC_OK;
}

int writePlan(QSqlDatabase& db, qint64& planId, const CAlarmPlanBean& plan)
{
    QSqlQuery q;
    const QString name = QString::fromStdString(plan.m_strName).trimmed();
    if (!planExec(db, q, QStringLiteral("SELECT 1 FROM alarm_plans WHERE name = ? AND id != ?"), {name, planId},
                  __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.next())
        return SVC_ERR_NAME_EXISTS;
    const QVariantList fields = {name,
                                 plan.m_lTemplateId,
                                 plan.m_lEnable ? 1 : 0,
                                 plan.m_lSoundEnable ? 1 : 0,
                                 QString::fromStdString(plan.m_strSoundText),
                                 QString::fromStdString(plan.m_strRemark)};
    // The rule id of each source kept from the stored plan.
    std::map<std::tuple<int, int, qint64>, qint64> keptIds;
    if (planId < 0) {
        if (!planExec(db, q,
                      QStringLiteral("INSERT INTO alarm_plans (name, template_id, enable, sound_enable, sound_text,"
                                     " remark) VALUES (?, ?, ?, ?, ?, ?)"),
                      fields, __LINE__))
            return SVC_ERR_DB_OPERATE;
        planId = q.lastInsertId().toLongLong();
    } else {
        QVariantList values = fields;
        values << planId;
        if (!planExec(db, q,
                      QStringLiteral("UPDATE alarm_plans SET name = ?, template_id = ?, enable = ?, sound_enable = ?,"
                                     " sound_text = ?, remark = ? WHERE id = ?"),
                      values, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (q.numRowsAffected() < 1)
            return SVC_ERR_NOT_FOUND;
        if (!planExec(db, q,
                      QStringLiteral("SELECT id, alarm_type, sub_type, src_id FROM alarm_plan_rules WHERE plan_id = ?"),
                      {planId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        while (q.next())
            keptIds[std::make_tuple(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toLongLong())] =
                q.value(0).toLongLong();
        if (!planExec(db, q, QStringLiteral("DELETE FROM alarm_plan_rules WHERE plan_id = ?"), {planId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    int pos = 0;
    for (const CAlarmLinkRule& r : plan.m_lstLinkRule) {
        const CAlarmSrcBean& s = r.m_oAlarmSrc;
        const auto kept = keptIds.find(std::make_tuple(s.nAlarmType, s.nSubType, s.lSrcId));
        const QVariant ruleId = kept != keptIds.end() ? QVariant(kept->second) : QVariant();
        if (!planExec(db, q,
                      QStringLiteral("INSERT INTO alarm_plan_rules (id, plan_id, pos, alarm_type, sub_type, src_id,"
                                     " link_src, acts) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {ruleId, planId, pos++, s.nAlarmType, s.nSubType, s.lSrcId, r.m_bLinkAlarmSrc ? 1 : 0,
                       CAlarmPlanStore::ActsToText(r)},
                      __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

} // namespace

QString CAlarmPlanStore::ActsToText(const CAlarmLinkRule& rule)
{
    QJsonArray live, preset, out, wall;
    for (const CLinkLiveBean& a : rule.m_lstLinkLive) {
        QJsonObject o = actBase(a);
        o.insert(QStringLiteral("chn"), QString::number(a.m_lChnId));
        o.insert(QStringLiteral("time"), a.m_nPlayTime);
        live.append(o);
    }
    for (const CLinkPresetBean& a : rule.m_lstLinkPreset) {
        QJsonObject o = actBase(a);
        o.insert(QStringLiteral("chn"), QString::number(a.m_lChnId));
        o.insert(QStringLiteral("preset"), a.m_nPresetNo);
        o.insert(QStringLiteral("ptext"), QString::fromStdString(a.m_strPresetText));
        preset.append(o);
    }
    for (const CLinkSwitchBean& a : rule.m_lstLinkSwitch) {
        QJsonObject o = actBase(a);
        o.insert(QStringLiteral("chn"), QString::number(a.m_lChnId));
        o.insert(QStringLiteral("sv"), a.m_nSwitchValue);
        o.insert(QStringLiteral("stext"), QString::fromStdString(a.m_strSwitchText));
        out.append(o);
    }
    for (const CLinkWallBean& a : rule.m_lstLinkWall)
        wall.append(QJsonObject{{QStringLiteral("task"), QString::number(a.m_nTaskId)},
                                {QStringLiteral("time"), a.m_nPlayTime}});
    const QJsonObject all{{QStringLiteral("live"), live},
                          {QStringLiteral("preset"), preset},
                          {QStringLiteral("switch"), out},
                          {QStringLiteral("wall"), wall}};
    return QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

bool CAlarmPlanStore::ActsFromText(const QString& text, CAlarmLinkRule& rule)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return false;
    const QJsonObject all = doc.object();
    rule.m_lstLinkLive.clear();
    rule.m_lstLinkPreset.clear();
    rule.m_lstLinkSwitch.clear();
    rule.m_lstLinkWall.clear();
    for (const QJsonValue& v : all.value(QLatin1String("live")).toArray()) {
        const QJsonObject o = v.toObject();
        CLinkLiveBean a;
        readBase(o, a);
        a.m_lChnId = idOf(o, "chn");
        a.m_nPlayTime = o.value(QLatin1String("time")).toInt(30);
        rule.m_lstLinkLive.push_back(a);
    }
    for (const QJsonValue& v : all.value(QLatin1String("preset")).toArray()) {
        const QJsonObject o = v.toObject();
        CLinkPresetBean a;
        readBase(o, a);
        a.m_lChnId = idOf(o, "chn");
        a.m_nPresetNo = o.value(QLatin1String("preset")).toInt();
        a.m_strPresetText = o.value(QLatin1String("ptext")).toString().toStdString();
        rule.m_lstLinkPreset.push_back(a);
    }
    for (const QJsonValue& v : all.value(QLatin1String("switch")).toArray()) {
        const QJsonObject o = v.toObject();
        CLinkSwitchBean a;
        readBase(o, a);
        a.m_lChnId = idOf(o, "chn");
        a.m_nSwitchValue = o.value(QLatin1String("sv")).toInt(-1);
        a.m_strSwitchText = o.value(QLatin1String("stext")).toString().toStdString();
        rule.m_lstLinkSwitch.push_back(a);
    }
    for (const QJsonValue& v : all.value(QLatin1String("wall")).toArray()) {
        const QJsonObject o = v.toObject();
        CLinkWallBean a;
        a.m_nTaskId = idOf(o, "task");
        a.m_nPlayTime = o.value(QLatin1String("time")).toInt(30);
        rule.m_lstLinkWall.push_back(a);
    }
    return true;
}

int CAlarmPlanStore::AllPlans(CStore& store, std::list<CAlarmPlanInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!planExec(db, q, QStringLiteral("SELECT %1 FROM alarm_plans ORDER BY id").arg(QLatin1String(kPlanColumns)), {},
                  __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, infoFrom);
    return SVC_OK;
}

int CAlarmPlanStore::Plan(CStore& store, qint64 planId, CAlarmPlanBean& out)
{
    out = CAlarmPlanBean();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = planExec(
        db, q, QStringLiteral("SELECT %1 FROM alarm_plans WHERE id = ?").arg(QLatin1String(kPlanColumns)), {planId},
        __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    CAlarmPlanBean plan;
    static_cast<CAlarmPlanInfo&>(plan) = infoFrom(q);
    if (const int rc = readRules(db, planId, plan.m_lstLinkRule))
        return rc;
    out = plan;
    return SVC_OK;
}

int CAlarmPlanStore::Store(CStore& store, qint64& planId, const CAlarmPlanBean& plan)
{
    qint64 id = planId;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) { return writePlan(db, id, plan); });
    if (rc == SVC_OK)
        planId = id;
    return rc;
}

int CAlarmPlanStore::Delete(CStore& store, qint64 planId, std::string& name)
{
    name.clear();
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        const bool ran = planExec(db, q, QStringLiteral("SELECT name FROM alarm_plans WHERE id = ?"), {planId}, __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
        name = q.value(0).toString().toStdString();
        if (!planExec(db, q, QStringLiteral("DELETE FROM alarm_plan_rules WHERE plan_id = ?"), {planId}, __LINE__)
            || !planExec(db, q, QStringLiteral("DELETE FROM alarm_plans WHERE id = ?"), {planId}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

int CAlarmPlanStore::SetEnable(CStore& store, qint64 planId, int enable, std::string& name)
{
    name.clear();
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        const bool ran = planExec(db, q, QStringLiteral("SELECT name FROM alarm_plans WHERE id = ?"), {planId}, __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
        name = q.value(0).toString().toStdString();
        if (!planExec(db, q, QStringLiteral("UPDATE alarm_plans SET enable = ? WHERE id = ?"), {enable ? 1 : 0, planId},
                      __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

int CAlarmPlanStore::NameFree(CStore& store, qint64 planId, const QString& name)
{
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT 1 FROM alarm_plans WHERE name = ? AND id != ?"),
                                 {name.trimmed(), planId});
    if (rc != SVC_OK)
        return rc;
    return q.next() ? int(SVC_ERR_NAME_EXISTS) : int(SVC_OK);
}

int CAlarmPlanStore::EnabledRules(CStore& store, int alarmType, int subType, qint64 srcId, std::list<Match>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = RunStoreQuery(
        store, q,
        QStringLiteral("SELECT p.id, p.name, p.template_id, p.enable, p.sound_enable, p.sound_text, p.remark,"
                       " r.id, r.link_src, r.acts FROM alarm_plan_rules r JOIN alarm_plans p ON p.id = r.plan_id"
                       " WHERE r.src_id = ? AND r.alarm_type = ? AND r.sub_type = ? AND p.enable = 1"
                       " ORDER BY p.id, r.pos"),
        {srcId, alarmType, subType});
    if (rc != SVC_OK)
        return rc;
    while (q.next()) {
        Match m;
        m.plan = infoFrom(q);
        m.rule.m_lRuleId = q.value(7).toLongLong();
        m.rule.m_oAlarmSrc.nAlarmType = alarmType;
        m.rule.m_oAlarmSrc.nSubType = subType;
        m.rule.m_oAlarmSrc.lSrcId = srcId;
        m.rule.m_bLinkAlarmSrc = q.value(8).toInt() != 0;
        if (!ActsFromText(q.value(9).toString(), m.rule))
            continue;
        out.push_back(m);
    }
    return SVC_OK;
}

int CAlarmPlanStore::SubTypes(CStore& store, int group, std::list<qint64>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc =
        RunStoreQuery(store, q, QStringLiteral("SELECT code FROM alarm_subtype_groups WHERE grp = ? ORDER BY pos"), {group});
    if (rc != SVC_OK)
        return rc;
    ReadRows(q, out, [](const QSqlQuery& row) { return row.value(0).toLongLong(); });
    return SVC_OK;
}

int CAlarmPlanStore::SetSubTypes(CStore& store, int group, const std::list<qint64>& codes)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        if (!planExec(db, q, QStringLiteral("DELETE FROM alarm_subtype_groups WHERE grp = ?"), {group}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        int pos = 0;
        for (qint64 code : codes) {
            if (!planExec(db, q,
                          QStringLiteral("INSERT OR IGNORE INTO alarm_subtype_groups (grp, code, pos) VALUES (?, ?, ?)"),
                          {group, code, pos++}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

void CAlarmPlanStore::Features(CStore& store, QList<int>& features, int& extAlarm)
{
    features.clear();
    extAlarm = 0;
    QSqlQuery q;
    if (RunStoreQuery(store, q,
                      QStringLiteral("SELECT EXISTS (SELECT 1 FROM devices WHERE dev_type IN (64, 4096)),"
                                     " EXISTS (SELECT 1 FROM devices WHERE dev_type = 8192),"
                                     " EXISTS (SELECT 1 FROM channels WHERE chn_type = ?)"),
                      {int(CHANNEL_TYPE_EXT_ALARM)})
            != SVC_OK
        || !q.next())
        return;
    if (q.value(0).toInt())
        features << 10;
    if (q.value(1).toInt())
        features << 14;
    extAlarm = q.value(2).toInt();
}

namespace {

bool siteChannel(const QJsonObject& o, const QString& path, const QHash<qint64, int>& channels, int type,
                 qint64& out, QString& error)
{
    qint64 dev = 0, no = 0;
    if (!JsonInt(o, "device", path, qint64(1), qint64(0x7fffffff), true, 0, dev, error)
        || !JsonInt(o, "no", path, qint64(1), qint64(0x7fffffff), true, 0, no, error))
        return false;
    out = MakeChnId(no, dev);
    if (channels.value(out, -1) != type)
        return JsonFail(error, QStringLiteral("%1 names no channel of type %2 of the site").arg(path).arg(type));
    return true;
}

} // namespace

bool CAlarmPlanStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    QJsonArray plans;
    if (!JsonList(root, "alarmPlans", QString(), false, plans, error))
        return false;
    const QHash<qint64, int> channels = SiteChannelTypes(root);
    Site site;
    if (!CAlarmTaskStore::ParseSite(root, site.tasks, error))
        return false;
    for (int i = 0; i < plans.size(); ++i) {
        const QString path = QStringLiteral("alarmPlans[%1]").arg(i);
        QJsonObject o;
        QString name, sound, remark;
        CAlarmPlanBean plan;
        QJsonArray rules;
        if (!JsonObjectAt(plans, i, path, o, error) || !JsonText(o, "name", path, true, true, name, error)
            || !JsonInt(o, "template", path, qint64(0), qint64(19), false, 1, plan.m_lTemplateId, error)
            || !JsonInt(o, "enable", path, 0, 1, false, 1, plan.m_lEnable, error)
            || !JsonInt(o, "sound", path, 0, 1, false, 0, plan.m_lSoundEnable, error)
            || !JsonText(o, "soundText", path, false, false, sound, error)
            || !JsonText(o, "remark", path, false, false, remark, error) || !JsonList(o, "rules", path, false, rules, error))
            return false;
        plan.m_strName = name.trimmed().toStdString();
        plan.m_strSoundText = sound.toStdString();
        plan.m_strRemark = remark.toStdString();
        for (int j = 0; j < rules.size(); ++j) {
            const QString rpath = QStringLiteral("%1.rules[%2]").arg(path).arg(j);
            QJsonObject r;
            CAlarmLinkRule rule;
            qint64 dev = 0, no = 0;
            int link = 0;
            QJsonArray live, presets, outputs, walls;
            if (!JsonObjectAt(rules, j, rpath, r, error)
                || !JsonInt(r, "type", rpath, 1, 100000, true, 0, rule.m_oAlarmSrc.nAlarmType, error)
                || !JsonInt(r, "subType", rpath, 0, 0x7fffffff, false, 0, rule.m_oAlarmSrc.nSubType, error)
                || !JsonInt(r, "device", rpath, qint64(1), qint64(0x7fffffff), true, 0, dev, error)
                || !JsonInt(r, "no", rpath, qint64(0), qint64(0x7fffffff), false, 0, no, error)
                || !JsonInt(r, "linkSource", rpath, 0, 1, false, 0, link, error)
                || !JsonList(r, "live", rpath, false, live, error) || !JsonList(r, "presets", rpath, false, presets, error)
                || !JsonList(r, "outputs", rpath, false, outputs, error)
                || !JsonList(r, "walls", rpath, false, walls, error))
                return false;
            rule.m_oAlarmSrc.lSrcId = no > 0 ? MakeChnId(no, dev) : dev;
            if (no > 0 && !channels.contains(rule.m_oAlarmSrc.lSrcId))
                return JsonFail(error, QStringLiteral("%1 names no channel of the site").arg(rpath));
            rule.m_bLinkAlarmSrc = link != 0;
            for (int k = 0; k < live.size(); ++k) {
                const QString apath = QStringLiteral("%1.live[%2]").arg(rpath).arg(k);
                QJsonObject a;
                CLinkLiveBean b;
                if (!JsonObjectAt(live, k, apath, a, error)
                    || !siteChannel(a, apath, channels, CHANNEL_TYPE_VIDEO, b.m_lChnId, error)
                    || !JsonInt(a, "time", apath, 5, 3600, false, 30, b.m_nPlayTime, error))
                    return false;
                rule.m_lstLinkLive.push_back(b);
            }
            for (int k = 0; k < presets.size(); ++k) {
                const QString apath = QStringLiteral("%1.presets[%2]").arg(rpath).arg(k);
                QJsonObject a;
                CLinkPresetBean b;
                if (!JsonObjectAt(presets, k, apath, a, error)
                    || !siteChannel(a, apath, channels, CHANNEL_TYPE_VIDEO, b.m_lChnId, error)
                    || !JsonInt(a, "preset", apath, 1, 255, true, 0, b.m_nPresetNo, error))
                    return false;
                rule.m_lstLinkPreset.push_back(b);
            }
            for (int k = 0; k < outputs.size(); ++k) {
                const QString apath = QStringLiteral("%1.outputs[%2]").arg(rpath).arg(k);
                QJsonObject a;
                CLinkSwitchBean b;
                if (!JsonObjectAt(outputs, k, apath, a, error)
                    || !siteChannel(a, apath, channels, CHANNEL_TYPE_ALARM_OUT, b.m_lChnId, error))
                    return false;
                rule.m_lstLinkSwitch.push_back(b);
            }
            for (int k = 0; k < walls.size(); ++k) {
                const QString apath = QStringLiteral("%1.walls[%2]").arg(rpath).arg(k);
                QJsonObject a;
                CLinkWallBean b;
                if (!JsonObjectAt(walls, k, apath, a, error)
                    || !JsonInt(a, "task", apath, qint64(1), qint64(0x7fffffff), true, 0, b.m_nTaskId, error)
                    || !JsonInt(a, "time", apath, 5, 3600, false, 30, b.m_nPlayTime, error))
                    return false;
                if (std::none_of(site.tasks.begin(), site.tasks.end(),
                                 [&](const CVideoWallScene& t) { return t.m_lSceneId == b.m_nTaskId; }))
                    return JsonFail(error, QStringLiteral("%1 names no alarm task of the site").arg(apath));
                rule.m_lstLinkWall.push_back(b);
            }
            plan.m_lstLinkRule.push_back(rule);
        }
        site.plans << plan;
    }
    out = site;
    return true;
}

bool CAlarmPlanStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    if (!CAlarmTaskStore::InsertSite(db, site.tasks, error))
        return false;
    for (const CAlarmPlanBean& plan : site.plans) {
        qint64 id = -1;
        if (writePlan(db, id, plan) != SVC_OK) {
            error = QStringLiteral("alarm plan %1 could not be stored").arg(QString::fromStdString(plan.m_strName));
            return false;
        }
    }
    return true;
}
