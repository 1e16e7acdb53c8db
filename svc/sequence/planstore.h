#pragma once
// Saved scenes of the walls and the scene and view sequence plans in the
// store. Every function checks its input and answers a result code.

#include "svc/sequence/beans_sequence.h"
#include "svc/wall/beans_wall.h"

#include <list>

class CStore;

class CPlanStore
{
public:
    static int Scenes(CStore& store, qint64 wallId, std::list<CVideoWallSceneInfo>& out);
    // Name 1..64 characters, not blank (2); 8 for an unknown wall; 2033 when
    // the wall has a scene of that name (letter case counts); 14 when it
    // holds maxScenes already. Writes the new id.
    static int AddScene(CStore& store, qint64 wallId, CVideoWallSceneInfo& scene, int maxScenes);

    // wallId: the wall of a scene plan, -1 for view plans.
    static int Plans(CStore& store, int planType, qint64 wallId, std::list<CPatrolPlanInfo>& out);
    // The checks of the plan operations (servicemanager.h); Add writes the
    // new id into plan.
    static int AddPlan(CStore& store, int planType, qint64 wallId, CPatrolPlanInfo& plan);
    static int ModifyPlan(CStore& store, int planType, qint64 wallId, const CPatrolPlanInfo& plan);
    static int DeletePlan(CStore& store, int planType, qint64 wallId, qint64 planId);

    // The field checks alone (no store): 0 or 2.
    static int CheckPlan(const CPatrolPlanInfo& plan);
};
