#include "viewplanrun.h"

#include "planstore.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/sceneplanrun.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

bool vprExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "viewplanrun", line, "view plan run query");
}

// The page's run: plan and pause moment; SVC_OK, 8 without a run, or a store code.
int vprRun(QSqlDatabase& db, int liveId, qint64& planId, N_TIME_T& pausedAt)
{
    QSqlQuery q(db);
    const int rc = FirstRow(
        vprExec(db, q, QStringLiteral("SELECT plan_id, paused_at FROM view_plan_runs WHERE live_id = ?"), {liveId},
                __LINE__),
        q);
    if (rc == SVC_OK) {
        planId = q.value(0).toLongLong();
        pausedAt = q.value(1).toLongLong();
    }
    return rc;
}

int vprIsViewPlan(QSqlDatabase& db, qint64 planId)
{
    QSqlQuery q(db);
    return FirstRow(vprExec(db, q, QStringLiteral("SELECT 1 FROM seq_plans WHERE id = ? AND plan_type = ?"),
                            {planId, int(PLAN_TYPE_VIEW)}, __LINE__),
                    q);
}

} // namespace

int CViewPlanRun::State(CStore& store, int liveId, qint64 planId)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return kStopped;
    qint64 runPlan = 0;
    N_TIME_T pausedAt = 0;
    if (vprRun(db, liveId, runPlan, pausedAt) != SVC_OK || runPlan != planId)
        return kStopped;
    return pausedAt > 0 ? kPaused : kRunning;
}

int CViewPlanRun::Control(CStore& store, int liveId, const CSeqPlanPlayCtrlInfo& ctrl, N_TIME_T now,
                          std::list<qint64>& changed)
{
    changed.clear();
    if (ctrl.nCtrl < SEQ_PLAN_CTRL_STOP || ctrl.nCtrl > SEQ_PLAN_CTRL_RESUME)
        return SVC_ERR_INVALID_PARAM;
    std::list<qint64> touched;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        if (int found = vprIsViewPlan(db, ctrl.lPlanId))
            return found;
        qint64 runPlan = 0;
        N_TIME_T pausedAt = 0;
        const int runRc = vprRun(db, liveId, runPlan, pausedAt);
        if (runRc != SVC_OK && runRc != SVC_ERR_NOT_FOUND)
            return runRc;
        const bool ours = runRc == SVC_OK && runPlan == ctrl.lPlanId;
        QSqlQuery q(db);
        switch (ctrl.nCtrl) {
        case SEQ_PLAN_CTRL_START:
            if (runRc == SVC_OK && !ours)
                touched.push_back(runPlan);
            if (!vprExec(db, q,
                         QStringLiteral("INSERT OR REPLACE INTO view_plan_runs (live_id, plan_id, started_at,"
                                        " paused_at, shown_view) VALUES (?, ?, ?, 0, 0)"),
                         {liveId, ctrl.lPlanId, now}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            touched.push_back(ctrl.lPlanId);
            return int(SVC_OK);
        case SEQ_PLAN_CTRL_STOP:
            if (!ours)
                return int(SVC_OK);
            if (!vprExec(db, q, QStringLiteral("DELETE FROM view_plan_runs WHERE live_id = ?"), {liveId}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            touched.push_back(ctrl.lPlanId);
            return int(SVC_OK);
        case SEQ_PLAN_CTRL_PAUSE:
            if (!ours)
                return int(SVC_ERR_INVALID_PARAM);
            if (pausedAt > 0)
                return int(SVC_OK);
            if (!vprExec(db, q, QStringLiteral("UPDATE view_plan_runs SET paused_at = ? WHERE live_id = ?"),
                         {std::max<N_TIME_T>(1, now), liveId}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            touched.push_back(ctrl.lPlanId);
            return int(SVC_OK);
        default: // resume
            if (!ours)
                return int(SVC_ERR_INVALID_PARAM);
            if (pausedAt == 0)
                return int(SVC_OK);
            // The paused time does not count.
            if (!vprExec(db, q,
                         QStringLiteral("UPDATE view_plan_runs SET started_at = started_at + MAX(0, ? - paused_at),"
                                        " paused_at = 0 WHERE live_id = ?"),
                         {now, liveId}, __LINE__))
                return int(SVC_ERR_DB_OPERATE);
            touched.push_back(ctrl.lPlanId);
            return int(SVC_OK);
        }
    });
    if (rc == SVC_OK)
        changed.swap(touched);
    return rc;
}

int CViewPlanRun::Step(CStore& store, int liveId, const std::function<N_TIME_T()>& clock,
                       std::list<Switch>& switches)
{
    switches.clear();
    struct Run
    {
        int liveId = 0;
        qint64 planId = 0;
        CScenePlanRun::Timing timing;
        qint64 shown = 0;
    };
    std::vector<Run> runs;
    {
        QSqlQuery q;
        const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("SELECT live_id, plan_id, started_at, shown_view FROM view_plan_runs"
                                                    " WHERE paused_at = 0 AND (? = -1 OR live_id = ?) ORDER BY live_id"),
                                     {liveId, liveId});
        if (rc != SVC_OK)
            return rc;
        while (q.next()) {
            Run r;
            r.liveId = q.value(0).toInt();
            r.planId = q.value(1).toLongLong();
            r.timing.startedAt = q.value(2).toLongLong();
            r.shown = q.value(3).toLongLong();
            runs.push_back(r);
        }
    }
    if (runs.empty())
        return SVC_OK;
    std::list<CPatrolPlanInfo> plans;
    if (int rc = CPlanStore::Plans(store, PLAN_TYPE_VIEW, -1, plans))
        return rc;
    const N_TIME_T now = clock();
    std::list<Switch> done;
    for (const Run& run : runs) {
        const auto plan = std::find_if(plans.begin(), plans.end(),
                                       [&run](const CPatrolPlanInfo& p) { return p.lPlanId == run.planId; });
        if (plan == plans.end())
            continue;
        const qint64 due = CScenePlanRun::DueScene(*plan, run.timing, now);
        if (due <= 0 || due == run.shown)
            continue;
        QSqlQuery up;
        if (RunStoreQuery(store, up, QStringLiteral("UPDATE view_plan_runs SET shown_view = ? WHERE live_id = ?"),
                          {due, run.liveId})
            != SVC_OK)
            return SVC_ERR_DB_OPERATE;
        done.push_back({run.liveId, run.planId, due});
    }
    switches.swap(done);
    return SVC_OK;
}
