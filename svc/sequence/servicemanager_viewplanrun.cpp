// View sequence plans running on the live pages: control, state and the
// stepping that switches the pages' views as they fall due.

#include "svc/servicemanager.h"

#include "viewplanrun.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/sequence/sequence_testseam.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// One control or step at a time, so that a due view is switched once.
QMutex g_viewPlanMutex;

int viewPlanStep(CServiceManagerPrivate& d, int liveId)
{
    std::list<CViewPlanRun::Switch> switches;
    int rc = SVC_OK;
    {
        QMutexLocker lock(&g_viewPlanMutex);
        rc = CViewPlanRun::Step(*d.store, liveId, [] { return CSvcConfig::Instance().Now(); }, switches);
    }
    for (const CViewPlanRun::Switch& sw : switches)
        d.Emit(EVENT_VIEW_PLAN_SWITCH, EVENT_GROUP_LIVE, sw.viewId, sw.liveId, sw.planId);
    if (rc != SVC_OK)
        LogOperationResult(rc, "servicemanager_viewplanrun", __LINE__, "ViewPlanStep");
    return rc;
}

} // namespace

// Called by the library's one-second ticker under the life-cycle lock.
void ViewPlanStep(CServiceManagerPrivate& d)
{
    viewPlanStep(d, -1);
}

int CServiceManager::ViewPlanGetRunningPlan(int liveId, qint64 planId)
{
    CServiceManagerPrivate::Call call(*d, "ViewPlanGetRunningPlan");
    if (call.rc)
        return CViewPlanRun::kStopped;
    return CViewPlanRun::State(*d->store, liveId, planId);
}

int CServiceManager::ViewPlanCtrled(int liveId, const CSeqPlanPlayCtrlInfo& ctrl)
{
    SVC_CALL("ViewPlanCtrled");
    std::list<qint64> changed;
    int rc = SVC_OK;
    {
        QMutexLocker lock(&g_viewPlanMutex);
        rc = CViewPlanRun::Control(*d->store, liveId, ctrl, CSvcConfig::Instance().Now(), changed);
    }
    if (rc != SVC_OK)
        return LogOperationResult(rc, "servicemanager_viewplanrun", __LINE__, "ViewPlanCtrled",
                                  QStringLiteral("[%1 %2 %3]").arg(liveId).arg(ctrl.lPlanId).arg(ctrl.nCtrl));
    for (qint64 planId : changed)
        d->Emit(EVENT_VIEW_PLANS_CHANGED, EVENT_GROUP_VIEW_PLAN, planId, 2, liveId);
    // A started plan shows its first view at once.
    if (ctrl.nCtrl == SEQ_PLAN_CTRL_START)
        viewPlanStep(*d, liveId);
    return SVC_OK;
}

namespace svc_test {

int StepViewPlans()
{
    return WithRunning([](CServiceManagerPrivate& d) { return viewPlanStep(d, -1); });
}

} // namespace svc_test
