// Scene sequence plans running on the walls: control and the stepping that
// switches the walls' scenes as they fall due.

#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"

#include "sceneplanrun.h"
#include "svc/core/queryrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/wall/wall_testseam.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ordered display switchings (servicemanager_screenpower.cpp).
void ScreenPowerStep(CServiceManagerPrivate& d);
// Views switched by running view plans (servicemanager_viewplanrun.cpp).
void ViewPlanStep(CServiceManagerPrivate& d);
// Walls whose alarm-to-wall task is over (servicemanager_alarmtask.cpp).
void AlarmTaskStep(CServiceManagerPrivate& d);
// Log retention and device time sync (settings/housekeeping.cpp).
void SettingsHousekeepingStep(CServiceManagerPrivate& d);

namespace {

// One control or step at a time, so that a due scene is switched once.
QMutex g_scenePlanMutex;

// Switches the due scenes (of one wall, or all for -1) and tells the
// observers as a scene switch does. Runs under the life-cycle lock.
int scenePlanStep(CServiceManagerPrivate& d, WALL_ID wallId)
{
    std::list<CScenePlanRun::Switch> switches;
    int rc = SVC_OK;
    {
        QMutexLocker lock(&g_scenePlanMutex);
        rc = CScenePlanRun::Step(*d.store, wallId, [] { return CSvcConfig::Instance().Now(); }, switches);
    }
    for (const CScenePlanRun::Switch& sw : switches) {
        d.EmitWnds(sw.wallId, sw.removed, WALL_EVENT_DELETED);
        d.EmitWnds(sw.wallId, sw.added, WALL_EVENT_ADDED);
        d.EmitCurScene(sw.wallId);
    }
    if (rc != SVC_OK)
        LogOperationResult(rc, "servicemanager_sceneplan", __LINE__, "ScenePlanStep");
    return rc;
}

// Steps the running plans once a second while the service runs.
struct ScenePlanTicker
{
    std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    bool stopping = false;

    // A service never cleaned up still ends its thread at exit.
    ~ScenePlanTicker()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }
};

ScenePlanTicker& scenePlanTicker()
{
    static ScenePlanTicker ticker;
    return ticker;
}

void scenePlanTick()
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    if (!d)
        return;
    CServiceManagerPrivate::LifeReadLock lock(d);
    if (d->started.load()) {
        scenePlanStep(*d, -1);
        ScreenPowerStep(*d);
        ViewPlanStep(*d);
        AlarmTaskStep(*d);
        SettingsHousekeepingStep(*d);
    }
}

} // namespace

void StartScenePlanTicker()
{
    ScenePlanTicker& t = scenePlanTicker();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (t.thread.joinable())
        return;
    t.stopping = false;
    t.thread = std::thread([&t] {
        std::unique_lock<std::mutex> wait(t.mutex);
        while (!t.stopping) {
            t.wake.wait_for(wait, std::chrono::seconds(1));
            if (t.stopping)
                break;
            wait.unlock();
            scenePlanTick();
            wait.lock();
        }
    });
}

void StopScenePlanTicker()
{
    ScenePlanTicker& t = scenePlanTicker();
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        t.stopping = true;
        thread = std::move(t.thread);
    }
    t.wake.notify_all();
    if (thread.joinable())
        thread.join();
}

int CServiceManager::ScenePlanCtrled(qint64 wallId, const CSeqPlanPlayCtrlInfo& ctrl)
{
    SVC_CALL("ScenePlanCtrled");
    SVC_NEED_WALL(wallId);
    std::list<qint64> changed;
    int rc = SVC_OK;
    {
        QMutexLocker lock(&g_scenePlanMutex);
        rc = CScenePlanRun::Control(*d->store, wallId, ctrl, CSvcConfig::Instance().Now(), changed);
    }
    if (rc != SVC_OK)
        return LogOperationResult(rc, "servicemanager_sceneplan", __LINE__, "ScenePlanCtrled",
                                  QStringLiteral("[%1 %2]").arg(ctrl.lPlanId).arg(ctrl.nCtrl));
    for (qint64 planId : changed)
        d->Emit(EVENT_SCENE_PLANS_CHANGED, EVENT_GROUP_SCENE_PLAN, planId, 2, wallId);
    // A started plan shows its first scene at once.
    if (ctrl.nCtrl == SEQ_PLAN_CTRL_START)
        scenePlanStep(*d, wallId);
    return SVC_OK;
}

namespace svc_test {

int StepScenePlans()
{
    return WithRunning([](CServiceManagerPrivate& d) { return scenePlanStep(d, -1); });
}

int SetWallSceneCtrl(WALL_ID wallId, int value)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        QSqlQuery q;
        const int rc = RunStoreQuery(*d.store, q, QStringLiteral("UPDATE walls SET scene_ctrl = ? WHERE id = ?"),
                                     {value, wallId});
        if (rc != SVC_OK)
            return rc;
        return q.numRowsAffected() == 1 ? int(SVC_OK) : int(SVC_ERR_NOT_FOUND);
    });
}

} // namespace svc_test
