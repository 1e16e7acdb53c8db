#include "sceneplanrun.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/sequence/planstore.h"
#include "wallscenestore.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

const int kSprStateRunning = 0;
const int kSprStateStopped = 1;
const int kSprStatePaused = 2;

bool sprExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "sceneplanrun", line, "scene plan run query");
}

// Seconds since local midnight of t.
int sprTimeOfDay(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).time().msecsSinceStartOfDay() / 1000;
}

// The play state of a scene plan of the wall: 0, 8 or a store code.
int sprPlanState(QSqlDatabase& db, WALL_ID wallId, qint64 planId, int& state)
{
    QSqlQuery q(db);
    const int rc = FirstRow(sprExec(db, q,
                                    QStringLiteral("SELECT play_state FROM seq_plans WHERE id = ? AND plan_type = ?"
                                                   " AND wall_id = ?"),
                                    {planId, int(PLAN_TYPE_SCENE), wallId}, __LINE__),
                            q);
    if (rc == SVC_OK)
        state = q.value(0).toInt();
    return rc;
}

bool sprSetState(QSqlDatabase& db, qint64 planId, int state)
{
    QSqlQuery q(db);
    return sprExec(db, q, QStringLiteral("UPDATE seq_plans SET play_state = ? WHERE id = ?"), {state, planId},
                   __LINE__);
}

} // namespace

int CScenePlanRun::DueIndex(const CPatrolPlanInfo& plan, const Timing& timing, N_TIME_T now)
{
    const N_TIME_T at = timing.pausedAt > 0 ? timing.pausedAt : now;
    if (plan.nPlanMode == PLAN_MODE_INTERVAL) {
        const qint64 n = qint64(plan.intervalInfo.lstResId.size());
        if (n == 0)
            return -1;
        const qint64 interval = std::max(1, plan.intervalInfo.nInterval);
        const qint64 elapsed = std::max<qint64>(0, at - timing.startedAt);
        return int((elapsed / interval) % n);
    }
    const int tod = sprTimeOfDay(at);
    int best = -1;
    int bestStart = -1;
    int last = -1;
    int lastStart = -1;
    int i = 0;
    for (const CPatrolTimeTableInfo& entry : plan.timeTableInfo.lstTimeTable) {
        const QTime t = QTime::fromString(QString::fromStdString(entry.strStartTime), QStringLiteral("hh:mm:ss"));
        if (t.isValid()) {
            const int start = t.msecsSinceStartOfDay() / 1000;
            if (start <= tod && start > bestStart) {
                best = i;
                bestStart = start;
            }
            if (start > lastStart) {
                last = i;
                lastStart = start;
            }
        }
        ++i;
    }
    // Before the day's first start the day's last entry still runs.
    return best >= 0 ? best : last;
}

qint64 CScenePlanRun::DueScene(const CPatrolPlanInfo& plan, const Timing& timing, N_TIME_T now)
{
    const int index = DueIndex(plan, timing, now);
    if (index < 0)
        return 0;
    if (plan.nPlanMode == PLAN_MODE_INTERVAL) {
        auto it = plan.intervalInfo.lstResId.begin();
        std::advance(it, index);
        return *it;
    }
    auto it = plan.timeTableInfo.lstTimeTable.begin();
    std::advance(it, index);
    return it->lResId;
}

int CScenePlanRun::Control(CStore& store, WALL_ID wallId, const CSeqPlanPlayCtrlInfo& ctrl, N_TIME_T now,
                           std::list<qint64>& changed)
{
    changed.clear();
    if (ctrl.nCtrl < SEQ_PLAN_CTRL_STOP || ctrl.nCtrl > SEQ_PLAN_CTRL_RESUME)
        return SVC_ERR_INVALID_PARAM;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlDatabase& db = tx.Db();
    int state = kSprStateStopped;
    if (int rc = sprPlanState(db, wallId, ctrl.lPlanId, state))
        return rc;
    std::list<qint64> touched;
    QSqlQuery q(db);
    bool ok = true;
    switch (ctrl.nCtrl) {
    case SEQ_PLAN_CTRL_START: {
        // The wall's other plan ends first.
        QSqlQuery others(db);
        if (!sprExec(db, others,
                     QStringLiteral("SELECT id FROM seq_plans WHERE plan_type = ? AND wall_id = ? AND id <> ?"
                                    " AND play_state <> ?"),
                     {int(PLAN_TYPE_SCENE), wallId, ctrl.lPlanId, kSprStateStopped}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        std::vector<qint64> ids;
        while (others.next())
            ids.push_back(others.value(0).toLongLong());
        for (qint64 id : ids) {
            ok = ok && sprSetState(db, id, kSprStateStopped)
                && sprExec(db, q, QStringLiteral("DELETE FROM scene_plan_runs WHERE plan_id = ?"), {id}, __LINE__);
            touched.push_back(id);
        }
        ok = ok && sprSetState(db, ctrl.lPlanId, kSprStateRunning)
            && sprExec(db, q,
                       QStringLiteral("INSERT OR REPLACE INTO scene_plan_runs (plan_id, wall_id, started_at,"
                                      " paused_at, shown_scene) VALUES (?, ?, ?, 0, 0)"),
                       {ctrl.lPlanId, wallId, now}, __LINE__);
        touched.push_back(ctrl.lPlanId);
        break;
    }
    case SEQ_PLAN_CTRL_STOP:
        if (state == kSprStateStopped)
            break;
        ok = sprSetState(db, ctrl.lPlanId, kSprStateStopped)
            && sprExec(db, q, QStringLiteral("DELETE FROM scene_plan_runs WHERE plan_id = ?"), {ctrl.lPlanId},
                       __LINE__);
        touched.push_back(ctrl.lPlanId);
        break;
    case SEQ_PLAN_CTRL_PAUSE:
        if (state == kSprStateStopped)
            return SVC_ERR_INVALID_PARAM;
        if (state == kSprStatePaused)
            break;
        ok = sprSetState(db, ctrl.lPlanId, kSprStatePaused)
            && sprExec(db, q, QStringLiteral("UPDATE scene_plan_runs SET paused_at = ? WHERE plan_id = ?"),
                       {std::max<N_TIME_T>(1, now), ctrl.lPlanId}, __LINE__);
        touched.push_back(ctrl.lPlanId);
        break;
    case SEQ_PLAN_CTRL_RESUME:
        if (state == kSprStateStopped)
            return SVC_ERR_INVALID_PARAM;
        if (state == kSprStateRunning)
            break;
        // The paused time does not count.
        ok = sprSetState(db, ctrl.lPlanId, kSprStateRunning)
            && sprExec(db, q,
                       QStringLiteral("UPDATE scene_plan_runs SET started_at = started_at + MAX(0, ? - paused_at),"
                                      " paused_at = 0 WHERE plan_id = ?"),
                       {now, ctrl.lPlanId}, __LINE__);
        touched.push_back(ctrl.lPlanId);
        break;
    default:
        break;
    }
    if (!ok || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    changed.swap(touched);
    return SVC_OK;
}

int CScenePlanRun::Step(CStore& store, WALL_ID wallId, const std::function<N_TIME_T()>& clock,
                        std::list<Switch>& switches)
{
    switches.clear();
    struct Run
    {
        qint64 planId = 0;
        WALL_ID wallId = 0;
        Timing timing;
        qint64 shown = 0;
    };
    std::vector<Run> runs;
    {
        QSqlQuery q;
        const int rc = RunStoreQuery(store, q,
                                     QStringLiteral("SELECT p.id, p.wall_id, r.started_at, r.shown_scene"
                                                    " FROM seq_plans p JOIN scene_plan_runs r ON r.plan_id = p.id"
                                                    " WHERE p.plan_type = ? AND p.play_state = ?"
                                                    " AND (? = -1 OR p.wall_id = ?) ORDER BY p.id"),
                                     {int(PLAN_TYPE_SCENE), kSprStateRunning, wallId, wallId});
        if (rc != SVC_OK)
            return rc;
        while (q.next()) {
            Run r;
            r.planId = q.value(0).toLongLong();
            r.wallId = q.value(1).toLongLong();
            r.timing.startedAt = q.value(2).toLongLong();
            r.shown = q.value(3).toLongLong();
            runs.push_back(r);
        }
    }
    if (runs.empty())
        return SVC_OK;
    const N_TIME_T now = clock();
    std::list<Switch> done;
    for (const Run& run : runs) {
        std::list<CPatrolPlanInfo> plans;
        if (int rc = CPlanStore::Plans(store, PLAN_TYPE_SCENE, run.wallId, plans))
            return rc;
        const auto plan = std::find_if(plans.begin(), plans.end(),
                                       [&run](const CPatrolPlanInfo& p) { return p.lPlanId == run.planId; });
        if (plan == plans.end())
            continue;
        const qint64 due = DueScene(*plan, run.timing, now);
        if (due <= 0 || due == run.shown)
            continue;
        Switch sw;
        sw.wallId = run.wallId;
        sw.planId = run.planId;
        sw.sceneId = due;
        const int rc = CWallSceneStore::Enable(store, run.wallId, due, sw.removed, sw.added);
        if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
            return rc;
        // A scene that is gone is passed over until the next one is due.
        QSqlDatabase db = store.Connection();
        QSqlQuery up(db);
        if (!sprExec(db, up, QStringLiteral("UPDATE scene_plan_runs SET shown_scene = ? WHERE plan_id = ?"),
                     {due, run.planId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (rc == SVC_OK)
            done.push_back(sw);
    }
    switches.swap(done);
    return SVC_OK;
}
