/*
 * Stores the scenes of video walls and the sequence plans of scenes and views. Both plan kinds
 * share seq_plans, told apart by plan_type, and scene plans also by their wall; the items of a
 * plan lie in seq_plan_items. AddPlan and ModifyPlan first check the record alone, then open a
 * transaction, check owner and name, and write the plan row and its items before one commit. Thus
 * a plan and its items change together, and a caller's record receives its new id only after the
 * commit.
 */
#include "planstore.h"

#include "svc/commonutil.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace {

// Applies to the interval list and the time table separately.
const int kPlanMaxItems = 1024;
const int kPlanMaxName = 64;
const int kPlanMaxRemark = 128;
const int kPlanMinInterval = 30;
const int kPlanMaxInterval = 86400;
const int kPlanErrRange = 14;           // "Range exceeded."

bool planExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "planstore", line, "plan store query");
}

// Counts UTF-16 units, not bytes: a character of three UTF-8 bytes counts 1, one outside the basic
// plane counts 2.
int planNameLength(const std::string& text)
{
    return QString::fromStdString(text).length();
}

// The wall exists: 0, 8, or a store code.
int planWallExists(QSqlDatabase& db, qint64 wallId)
{
    QSqlQuery q;
    return FirstRow(planExec(db, q, QStringLiteral("SELECT 1 FROM walls WHERE id = ?"), {wallId}, __LINE__), q);
}

// The plan rows of one opener: the scene plans of a wall, or the view plans.
QString planOwnerWhere()
{
    // Takes two values in this order: plan type, wall id. Type 0 with wall 3 selects the scene
    // plans of wall 3; type 1 selects all view plans, and the wall value is bound but has no
    // effect. The brackets keep the OR apart from conditions that callers append with AND.
    return QStringLiteral(" plan_type = ? AND (plan_type = 1 OR wall_id = ?)");
}

// Plan names must be unique within one wall's scene plans or within the view plans, so two walls
// may use the same name. The plan planId itself is left out, which lets a modified plan keep its
// name; AddPlan passes -1, as it has no row yet.
int planNameFree(QSqlDatabase& db, int planType, qint64 wallId, const std::string& name, qint64 planId)
{
    QSqlQuery q;
    const bool ran = planExec(db, q,
                              QStringLiteral("SELECT 1 FROM seq_plans WHERE") + planOwnerWhere()
                                  + QStringLiteral(" AND name = ? AND id <> ? LIMIT 1"),
                              {planType, wallId, QString::fromStdString(name), planId}, __LINE__);
    return NoRow(ran, q, SVC_ERR_NAME_EXISTS);
}

// Replaces all items of the plan by deleting and inserting again. It must run inside the caller's
// transaction, because a failure halfway leaves the old items deleted and the new ones incomplete.
// Both lists are written whatever the plan mode is, so the list of the mode not in use is kept as
// well.
bool planWriteItems(QSqlDatabase& db, qint64 planId, const CPatrolPlanInfo& plan)
{
    QSqlQuery del(db);
    if (!planExec(db, del, QStringLiteral("DELETE FROM seq_plan_items WHERE plan_id = ?"), {planId}, __LINE__))
        return false;
    int pos = 0;
    for (qint64 id : plan.intervalInfo.lstResId) {
        QSqlQuery ins(db);
        if (!planExec(db, ins,
                      QStringLiteral("INSERT INTO seq_plan_items (plan_id, kind, pos, res_id) VALUES (?, 0, ?, ?)"),
                      {planId, pos++, id}, __LINE__))
            return false;
    }
    // Positions start again for the second kind. Interval items 7 and 9 become kind 0 at positions
    // 0 and 1, and the first time table row becomes kind 1 at position 0.
    pos = 0;
    for (const CPatrolTimeTableInfo& entry : plan.timeTableInfo.lstTimeTable) {
        QSqlQuery ins(db);
        if (!planExec(db, ins,
                      QStringLiteral("INSERT INTO seq_plan_items (plan_id, kind, pos, res_id, start_time)"
                                     " VALUES (?, 1, ?, ?, ?)"),
                      {planId, pos++, entry.lResId, QString::fromStdString(entry.strStartTime)}, __LINE__))
            return false;
    }
    return true;
}

// Appends to the plan's two lists, so the record must come with both empty, as Plans passes it.
// The sort by kind and pos restores the order in which planWriteItems stored them.
bool planReadItems(QSqlDatabase& db, CPatrolPlanInfo& plan)
{
    QSqlQuery q(db);
    if (!planExec(db, q,
                  QStringLiteral("SELECT kind, res_id, start_time FROM seq_plan_items WHERE plan_id = ?"
                                 " ORDER BY kind, pos"),
                  {plan.lPlanId}, __LINE__))
        return false;
    while (q.next()) {
        if (q.value(0).toInt() == 0) {
            plan.intervalInfo.lstResId.push_back(q.value(1).toLongLong());
        } else {
            CPatrolTimeTableInfo entry;
            entry.lResId = q.value(1).toLongLong();
            entry.strStartTime = q.value(2).toString().toStdString();
            plan.timeTableInfo.lstTimeTable.push_back(entry);
        }
    }
    return true;
}

// The plan exists for this opener: 0, 8 or a store code.
int planOwned(QSqlDatabase& db, int planType, qint64 wallId, qint64 planId)
{
    QSqlQuery q;
    // A plan that exists but belongs to another wall or is of the other kind answers like a
    // missing one. The plan id is bound first, since its placeholder stands before those of
    // planOwnerWhere.
    return FirstRow(planExec(db, q, QStringLiteral("SELECT 1 FROM seq_plans WHERE id = ? AND") + planOwnerWhere(),
                             {planId, planType, wallId}, __LINE__),
                    q);
}

// Scene plans need an existing wall; view plans take none.
int planCheckOwner(QSqlDatabase& db, int planType, qint64 wallId)
{
    // The wall id of a view plan is not looked at, whatever the caller passed.
    if (planType == PLAN_TYPE_VIEW)
        return SVC_OK;
    if (planType != PLAN_TYPE_SCENE)
        return SVC_ERR_INVALID_PARAM;
    return planWallExists(db, wallId);
}

} // namespace

int CPlanStore::Scenes(CStore& store, qint64 wallId, std::list<CVideoWallSceneInfo>& out)
{
    out.clear();
    QSqlQuery q;
    // An unknown wall simply matches no rows, so it answers SVC_OK with an empty list.
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT s.id, s.name, s.scene_no, s.id = w.cur_scene_id FROM wall_scenes s"
                                                " JOIN walls w ON w.id = s.wall_id WHERE s.wall_id = ?"
                                                " ORDER BY s.sort_order, s.id"),
                                 {wallId});
    if (rc != SVC_OK)
        return rc;
    ReadRows(q, out, [wallId](QSqlQuery& row) {
        CVideoWallSceneInfo s;
        s.m_lSceneId = row.value(0).toLongLong();
        s.m_lWallId = wallId;
        s.m_strName = row.value(1).toString().toStdString();
        s.m_nNum = row.value(2).toInt();
        // If the wall has no current scene, a NULL cur_scene_id makes the comparison NULL, which
        // reads as 0: no scene is active.
        s.m_nActive = row.value(3).toInt() != 0 ? 1 : 0;
        return s;
    });
    return SVC_OK;
}

int CPlanStore::AddScene(CStore& store, qint64 wallId, CVideoWallSceneInfo& scene, int maxScenes)
{
    if (const int rc = SvcNames::Check(scene.m_strName, "m_strName"))
        return rc;
    const int len = planNameLength(scene.m_strName);
    // Trimming serves the test only: a name of nothing but blanks is refused, while blanks around
    // other text are stored as given.
    if (len < 1 || len > kPlanMaxName || QString::fromStdString(scene.m_strName).trimmed().isEmpty()
        || scene.m_nNum < 0)
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    if (int rc = planWallExists(tx.Db(), wallId))
        return rc;
    // One name per wall (letter case counts); no more than the decoder keeps.
    QSqlQuery dup(tx.Db());
    // Both subqueries come back in a single row, the count in column 0 and the name test in column
    // 1, so a missing row can only be a store error.
    if (!planExec(tx.Db(), dup,
                  QStringLiteral("SELECT (SELECT COUNT(*) FROM wall_scenes WHERE wall_id = ?),"
                                 " EXISTS (SELECT 1 FROM wall_scenes WHERE wall_id = ? AND name = ?)"),
                  {wallId, wallId, QString::fromStdString(scene.m_strName)}, __LINE__)
        || !dup.next())
        return SVC_ERR_DB_OPERATE;
    // Tested before the limit, so a duplicate name on a full wall answers that the name exists.
    if (dup.value(1).toInt() != 0)
        return SVC_ERR_NAME_EXISTS;
    // With maxScenes 16, a wall holding 15 scenes takes one more and a wall holding 16 is refused.
    if (dup.value(0).toInt() >= maxScenes)
        return kPlanErrRange;
    QSqlQuery ins(tx.Db());
    // The new scene sorts last. The maximum is taken over the scenes of all walls, so one wall's
    // values ascend but may have gaps: after a highest value of 7 the next is 8, and the first
    // scene in an empty table gets 1.
    if (!planExec(tx.Db(), ins,
                  QStringLiteral("INSERT INTO wall_scenes (wall_id, name, scene_no, sort_order)"
                                 " VALUES (?, ?, ?, (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM wall_scenes))"),
                  {wallId, QString::fromStdString(scene.m_strName), scene.m_nNum}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    const qint64 id = ins.lastInsertId().toLongLong();
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Written after the commit, so on failure the caller's record keeps its former ids.
    scene.m_lSceneId = id;
    scene.m_lWallId = wallId;
    return SVC_OK;
}

// Looks at the record only and needs no store, so AddPlan and ModifyPlan call it before they open
// a transaction.
int CPlanStore::CheckPlan(const CPatrolPlanInfo& plan)
{
    if (const int rc = SvcNames::Check(plan.strPlanName, "strPlanName"))
        return rc;
    const int nameLen = planNameLength(plan.strPlanName);
    if (nameLen < 1 || nameLen > kPlanMaxName || QString::fromStdString(plan.strPlanName).trimmed().isEmpty())
        return SVC_ERR_INVALID_PARAM;
    if (planNameLength(plan.strRemark) > kPlanMaxRemark)
        return SVC_ERR_INVALID_PARAM;
    if (plan.nPlanMode != PLAN_MODE_INTERVAL && plan.nPlanMode != PLAN_MODE_24H)
        return SVC_ERR_INVALID_PARAM;
    if (plan.nPlanNo < 0)
        return SVC_ERR_INVALID_PARAM;
    // Checked in 24-hour mode too, since the interval is stored with either mode; the default of
    // 30 passes.
    if (plan.intervalInfo.nInterval < kPlanMinInterval || plan.intervalInfo.nInterval > kPlanMaxInterval)
        return SVC_ERR_INVALID_PARAM;
    if (plan.intervalInfo.lstResId.size() > size_t(kPlanMaxItems)
        || plan.timeTableInfo.lstTimeTable.size() > size_t(kPlanMaxItems))
        return SVC_ERR_INVALID_PARAM;
    for (qint64 id : plan.intervalInfo.lstResId) {
        if (id <= 0)
            return SVC_ERR_INVALID_PARAM;
    }
    for (const CPatrolTimeTableInfo& entry : plan.timeTableInfo.lstTimeTable) {
        if (entry.lResId <= 0)
            return SVC_ERR_INVALID_PARAM;
    }
    // The time table must be cyclic only when the plan uses it. An interval plan may carry a table
    // that fails this test, and it is stored along with the plan.
    if (plan.nPlanMode == PLAN_MODE_24H && !CCommonUtil::IsCyclicTimeTable(plan.timeTableInfo.lstTimeTable))
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

int CPlanStore::Plans(CStore& store, int planType, qint64 wallId, std::list<CPatrolPlanInfo>& out)
{
    out.clear();
    QSqlQuery q;
    const int rc = RunStoreQuery(store, q,
                                 QStringLiteral("SELECT id, name, remark, play_state, plan_mode, interval_s, plan_no FROM seq_plans"
                                                " WHERE")
                                     + planOwnerWhere() + QStringLiteral(" ORDER BY sort_order, id"),
                                 {planType, wallId});
    if (rc != SVC_OK)
        return rc;
    // Collected in a local list and swapped in at the end, so a failed item query leaves out empty
    // and not half filled.
    std::list<CPatrolPlanInfo> plans;
    ReadRows(q, plans, [](QSqlQuery& row) {
        CPatrolPlanInfo p;
        p.lPlanId = row.value(0).toLongLong();
        p.strPlanName = row.value(1).toString().toStdString();
        p.strRemark = row.value(2).toString().toStdString();
        p.nPlayState = row.value(3).toInt();
        p.nPlanMode = row.value(4).toInt();
        p.intervalInfo.nInterval = row.value(5).toInt();
        p.nPlanNo = row.value(6).toInt();
        return p;
    });
    QSqlDatabase db = store.Connection();
    // The items are read after all plan rows have been fetched, with one further query for each
    // plan.
    for (CPatrolPlanInfo& p : plans) {
        if (!planReadItems(db, p))
            return SVC_ERR_DB_OPERATE;
    }
    out.swap(plans);
    return SVC_OK;
}

int CPlanStore::AddPlan(CStore& store, int planType, qint64 wallId, CPatrolPlanInfo& plan)
{
    if (int rc = CheckPlan(plan))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    if (int rc = planCheckOwner(tx.Db(), planType, wallId))
        return rc;
    // View plans are stored under wall -1 whatever wall the caller names; ModifyPlan and
    // DeletePlan map the id in the same way.
    const qint64 owner = planType == PLAN_TYPE_VIEW ? -1 : wallId;
    if (int rc = planNameFree(tx.Db(), planType, owner, plan.strPlanName, -1))
        return rc;
    QSqlQuery ins(tx.Db());
    // The play state is the fixed value 1, stopped, and not plan.nPlayState. The new plan sorts
    // behind all existing plans of both kinds.
    if (!planExec(tx.Db(), ins,
                  QStringLiteral("INSERT INTO seq_plans (plan_type, wall_id, name, remark, play_state, plan_mode,"
                                 " interval_s, plan_no, sort_order) VALUES (?, ?, ?, ?, 1, ?, ?, ?,"
                                 " (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM seq_plans))"),
                  {planType, owner, QString::fromStdString(plan.strPlanName), QString::fromStdString(plan.strRemark),
                   plan.nPlanMode, plan.intervalInfo.nInterval, plan.nPlanNo},
                  __LINE__))
        return SVC_ERR_DB_OPERATE;
    const qint64 id = ins.lastInsertId().toLongLong();
    // The items need the key of the row just inserted. The commit is tried only when all items
    // were written.
    if (!planWriteItems(tx.Db(), id, plan) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    plan.lPlanId = id;
    plan.nPlayState = 1;
    return SVC_OK;
}

int CPlanStore::ModifyPlan(CStore& store, int planType, qint64 wallId, const CPatrolPlanInfo& plan)
{
    if (int rc = CheckPlan(plan))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    if (int rc = planCheckOwner(tx.Db(), planType, wallId))
        return rc;
    const qint64 owner = planType == PLAN_TYPE_VIEW ? -1 : wallId;
    // The UPDATE below selects by id alone, so this check is what keeps a plan of another wall or
    // kind from being changed, and what reports an unknown id: an UPDATE that matches no row is no
    // error. It comes before the name test, so an unknown plan answers not found even if the name
    // is in use.
    if (int rc = planOwned(tx.Db(), planType, owner, plan.lPlanId))
        return rc;
    if (int rc = planNameFree(tx.Db(), planType, owner, plan.strPlanName, plan.lPlanId))
        return rc;
    QSqlQuery upd(tx.Db());
    // Play state and sort order are not touched: an edited plan keeps both, and plan.nPlayState is
    // ignored.
    if (!planExec(tx.Db(), upd,
                  QStringLiteral("UPDATE seq_plans SET name = ?, remark = ?, plan_mode = ?, interval_s = ?, plan_no = ?"
                                 " WHERE id = ?"),
                  {QString::fromStdString(plan.strPlanName), QString::fromStdString(plan.strRemark), plan.nPlanMode,
                   plan.intervalInfo.nInterval, plan.nPlanNo, plan.lPlanId},
                  __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (!planWriteItems(tx.Db(), plan.lPlanId, plan) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

int CPlanStore::DeletePlan(CStore& store, int planType, qint64 wallId, qint64 planId)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_OPERATE;
    const qint64 owner = planType == PLAN_TYPE_VIEW ? -1 : wallId;
    // The wall needs no check of its own, because a wall without plans matches no row here. The
    // deletes below go by plan id alone and rely on this test.
    if (int rc = planOwned(tx.Db(), planType, owner, planId))
        return rc;
    QSqlQuery del(tx.Db());
    // Rows that refer to the plan go before the plan row itself, so at no step does an item or run
    // name a plan that is gone.
    if (!planExec(tx.Db(), del, QStringLiteral("DELETE FROM seq_plan_items WHERE plan_id = ?"), {planId}, __LINE__)
        || !planExec(tx.Db(), del, QStringLiteral("DELETE FROM scene_plan_runs WHERE plan_id = ?"), {planId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    QSqlQuery delPlan(tx.Db());
    if (!planExec(tx.Db(), delPlan, QStringLiteral("DELETE FROM seq_plans WHERE id = ?"), {planId}, __LINE__)
        || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}
