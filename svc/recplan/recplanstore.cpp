#include "recplanstore.h"

#include "svc/video/play_engine.h"

#include "plan_rules.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char kRecPlanStoreSource[] = "recplanstore";

bool recPlanExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, kRecPlanStoreSource, line, "recording schedule query");
}

} // namespace

int CRecPlanStore::TemplateIds(CStore& store, std::list<qint64>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!recPlanExec(db, q, QStringLiteral("SELECT id FROM rec_templates ORDER BY id"), {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    ReadRows(q, out, [](const QSqlQuery& row) { return row.value(0).toLongLong(); });
    return SVC_OK;
}

int CRecPlanStore::Template(CStore& store, qint64 id, CPlanTemplateBean& out)
{
    out = CPlanTemplateBean();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = recPlanExec(db, q, QStringLiteral("SELECT name, plan FROM rec_templates WHERE id = ?"), {id}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    CPlanTemplateBean t;
    t.lTemplateId = id;
    t.strTemplateName = q.value(0).toString().toStdString();
    if (!PlanRules::FromText(q.value(1).toString(), t.oPlan))
        return SVC_ERR_DB_OPERATE;
    // The built-in schedules are not stored.
    if (id == 1)
        t.oPlan = PlanRules::AllDay();
    else if (id == 2)
        t.oPlan = PlanRules::WorkDay();
    out = t;
    return SVC_OK;
}

int CRecPlanStore::ModifyTemplate(CStore& store, const CPlanTemplateBean& tpl)
{
    if (const int rc = SvcNames::Check(tpl.strTemplateName, "strTemplateName"))
        return rc;
    const QString name = QString::fromStdString(tpl.strTemplateName).trimmed();
    if (tpl.lTemplateId == 1 || tpl.lTemplateId == 2)
        return SVC_ERR_NOT_SUPPORTED;
    if (name.isEmpty() || name.size() > 64 || PlanRules::Check(tpl.oPlan) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    bool ran = recPlanExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM rec_templates WHERE id = ?"), {tpl.lTemplateId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    ran = recPlanExec(tx.Db(), q, QStringLiteral("SELECT 1 FROM rec_templates WHERE name = ? AND id != ?"),
               {name, tpl.lTemplateId}, __LINE__);
    if (const int rc = NoRow(ran, q, SVC_ERR_NAME_EXISTS))
        return rc;
    if (!recPlanExec(tx.Db(), q, QStringLiteral("UPDATE rec_templates SET name = ?, plan = ? WHERE id = ?"),
              {name, PlanRules::ToText(tpl.oPlan), tpl.lTemplateId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? SVC_OK : SVC_ERR_DB_OPERATE;
}

int CRecPlanStore::Plan(CStore& store, CHN_ID chnId, CLocalRecordPlanBean& out, bool& found)
{
    out = CLocalRecordPlanBean();
    found = false;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran = recPlanExec(db, q,
                          QStringLiteral("SELECT enable, support_storage, support_holiday, src_type, src_id, plan"
                                         " FROM rec_plans WHERE chn_id = ?"),
                          {chnId}, __LINE__);
    if (!ran)
        return SVC_ERR_DB_OPERATE;
    CLocalRecordPlanBean p;
    p.nSupportHoliday = 1;
    if (q.next()) {
        found = true;
        p.nEnable = q.value(0).toInt();
        p.nSupportStorage = q.value(1).toInt();
        p.nSupportHoliday = q.value(2).toInt();
        p.oStoreSrc.nSrcType = q.value(3).toInt();
        p.oStoreSrc.lSrcId = q.value(4).toLongLong();
        if (!PlanRules::FromText(q.value(5).toString(), p.oPlan))
            return SVC_ERR_DB_OPERATE;
    }
    out = p;
    return SVC_OK;
}

int CRecPlanStore::SetPlan(CStore& store, CHN_ID chnId, const CLocalRecordPlanBean& plan)
{
    if (PlanRules::Check(plan.oPlan) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    const QString text = PlanRules::ToText(plan.oPlan);
    // The schedule takes effect now, unless the same one was on already.
    QSqlQuery q;
    if (!recPlanExec(db, q, QStringLiteral("SELECT 1 FROM rec_plans WHERE chn_id = ? AND enable = 1 AND plan = ?"),
                     {chnId, text}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const bool unchanged = plan.nEnable && q.next();
    q.finish();
    // The plan and the moment it took effect are stored together or not at all.
    if (!db.transaction())
        return SVC_ERR_DB_OPERATE;
    const bool ok =
        recPlanExec(db, q,
                    QStringLiteral("INSERT OR REPLACE INTO rec_plans (chn_id, enable, support_storage, support_holiday,"
                                   " src_type, src_id, plan) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {chnId, plan.nEnable ? 1 : 0, plan.nSupportStorage, plan.nSupportHoliday, plan.oStoreSrc.nSrcType,
                     plan.oStoreSrc.lSrcId, text},
                    __LINE__)
        && (unchanged
            || recPlanExec(db, q, QStringLiteral("INSERT OR REPLACE INTO rec_plan_since (chn_id, set_time) VALUES (?, ?)"),
                           {chnId, plan.nEnable ? CPlayEngine::Instance().WallMs() / 1000 : 0}, __LINE__));
    q.finish();
    if (!ok || !db.commit()) {
        db.rollback();
        return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

bool CRecPlanStore::RecordingSchedule(QSqlDatabase& db, CHN_ID chnId, CPlanBean& out, N_TIME_T* pSince)
{
    out = CPlanBean();
    if (pSince)
        *pSince = 0;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT p.enable, p.plan, COALESCE(s.set_time, 0) FROM rec_plans p"
                             " LEFT JOIN rec_plan_since s ON s.chn_id = p.chn_id WHERE p.chn_id = ?"));
    q.addBindValue(chnId);
    if (!q.exec() || !q.next())
        return false;
    if (q.value(0).toInt() != 0) {
        PlanRules::FromText(q.value(1).toString(), out);
        if (pSince)
            *pSince = q.value(2).toLongLong();
    }
    return true;
}
