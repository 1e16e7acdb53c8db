// Saved scenes of the walls and the scene and view sequence plans.

#include "svc/servicemanager.h"

#include "planstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/wallstore.h"

namespace {

// A refused or failed plan operation, logged with the plan's name or id.
template <typename Subject>
int planLogged(int rc, int line, const char* operation, const Subject& subject)
{
    return LogOperationResult(rc, "servicemanager_plans", line, operation, QStringLiteral("[%1]").arg(subject));
}

} // namespace

int CServiceManager::VideoWallGetSceneList(qint64 wallId, std::list<CVideoWallSceneInfo>& lstScene)
{
    lstScene.clear();
    SVC_CALL("VideoWallGetSceneList");
    SVC_NEED_WALL(wallId);
    return CPlanStore::Scenes(*d->store, wallId, lstScene);
}

int CServiceManager::VideoWallAddScene(qint64 wallId, CVideoWallSceneInfo& scene)
{
    SVC_CALL("VideoWallAddScene");
    SVC_NEED_WALL(wallId);
    SVC_NEED_WALL_EDIT("VideoWallAddScene");
    CRXCCapability cap;
    int rc = CWallStore::Capability(*d->store, wallId, cap);
    if (rc == SVC_OK)
        rc = CPlanStore::AddScene(*d->store, wallId, scene, cap.nMaxScene);
    if (rc != SVC_OK)
        return rc;
    d->Emit(EVENT_WALL_CHANGED_2, EVENT_GROUP_WALL, wallId, WALL_EVENT_ADDED, scene.m_lSceneId);
    return SVC_OK;
}

int CServiceManager::ScenePlanGetList(qint64 wallId, std::list<CPatrolPlanInfo>& lstPlan)
{
    lstPlan.clear();
    SVC_CALL("ScenePlanGetList");
    SVC_NEED_WALL(wallId);
    return CPlanStore::Plans(*d->store, PLAN_TYPE_SCENE, wallId, lstPlan);
}

int CServiceManager::ScenePlanAddElement(qint64 wallId, CPatrolPlanInfo& plan)
{
    SVC_CALL("ScenePlanAddElement");
    SVC_NEED_WALL(wallId);
    const int rc = CPlanStore::AddPlan(*d->store, PLAN_TYPE_SCENE, wallId, plan);
    if (rc != SVC_OK)
        return planLogged(rc, __LINE__, "ScenePlanAddElement", QString::fromStdString(plan.strPlanName));
    d->Emit(EVENT_SCENE_PLANS_CHANGED, EVENT_GROUP_SCENE_PLAN, plan.lPlanId, 0, wallId);
    return SVC_OK;
}

int CServiceManager::ScenePlanModifyElement(qint64 wallId, CPatrolPlanInfo& plan)
{
    SVC_CALL("ScenePlanModifyElement");
    SVC_NEED_WALL(wallId);
    const int rc = CPlanStore::ModifyPlan(*d->store, PLAN_TYPE_SCENE, wallId, plan);
    if (rc != SVC_OK)
        return planLogged(rc, __LINE__, "ScenePlanModifyElement", plan.lPlanId);
    d->Emit(EVENT_SCENE_PLANS_CHANGED, EVENT_GROUP_SCENE_PLAN, plan.lPlanId, 2, wallId);
    return SVC_OK;
}

int CServiceManager::ScenePlanDeleteElement(qint64 wallId, qint64 planId)
{
    SVC_CALL("ScenePlanDeleteElement");
    SVC_NEED_WALL(wallId);
    const int rc = CPlanStore::DeletePlan(*d->store, PLAN_TYPE_SCENE, wallId, planId);
    if (rc != SVC_OK)
        return rc;
    d->Emit(EVENT_SCENE_PLANS_CHANGED, EVENT_GROUP_SCENE_PLAN, planId, 1, wallId);
    return SVC_OK;
}

int CServiceManager::ViewPlanGetList(std::list<CPatrolPlanInfo>& lstPlan)
{
    lstPlan.clear();
    SVC_CALL("ViewPlanGetList");
    return CPlanStore::Plans(*d->store, PLAN_TYPE_VIEW, -1, lstPlan);
}

int CServiceManager::ViewPlanAddElement(CPatrolPlanInfo& plan)
{
    SVC_CALL("ViewPlanAddElement");
    const int rc = CPlanStore::AddPlan(*d->store, PLAN_TYPE_VIEW, -1, plan);
    if (rc != SVC_OK)
        return planLogged(rc, __LINE__, "ViewPlanAddElement", QString::fromStdString(plan.strPlanName));
    d->Emit(EVENT_VIEW_PLANS_CHANGED, EVENT_GROUP_VIEW_PLAN, plan.lPlanId, 0);
    return SVC_OK;
}

int CServiceManager::ViewPlanModifyElement(CPatrolPlanInfo& plan)
{
    SVC_CALL("ViewPlanModifyElement");
    const int rc = CPlanStore::ModifyPlan(*d->store, PLAN_TYPE_VIEW, -1, plan);
    if (rc != SVC_OK)
        return planLogged(rc, __LINE__, "ViewPlanModifyElement", plan.lPlanId);
    d->Emit(EVENT_VIEW_PLANS_CHANGED, EVENT_GROUP_VIEW_PLAN, plan.lPlanId, 2);
    return SVC_OK;
}

int CServiceManager::ViewPlanDeleteElement(qint64 planId)
{
    SVC_CALL("ViewPlanDeleteElement");
    const int rc = CPlanStore::DeletePlan(*d->store, PLAN_TYPE_VIEW, -1, planId);
    if (rc != SVC_OK)
        return rc;
    d->Emit(EVENT_VIEW_PLANS_CHANGED, EVENT_GROUP_VIEW_PLAN, planId, 1);
    return SVC_OK;
}
