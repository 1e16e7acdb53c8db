#pragma once
// Scene sequence plans running on their walls.
//
// A wall runs one scene plan at a time: starting a plan stops the wall's
// other running or paused plan. A running plan switches its wall to the
// scene that is due (CWallSceneStore::Enable) whenever Step finds it differs
// from the scene it switched to last:
// - interval mode: scene (elapsed / interval) mod n of its n scenes, elapsed
//   counted from the start without the paused time;
// - 24-hour mode: the entry whose start time (local time of day) came last,
//   the day's last entry before the day's first start time.
// A paused plan holds its scene. A plan without scenes, or whose due scene no
// longer exists, leaves the wall as it is. Times are the library clock.

#include "svc/sequence/beans_sequence.h"

#include <functional>
#include <list>

class CStore;

class CScenePlanRun
{
public:
    // What a plan's run holds: the start (moved on by the paused time at a
    // resume) and the moment it was paused (0 while running).
    struct Timing
    {
        N_TIME_T startedAt = 0;
        N_TIME_T pausedAt = 0;
    };
    // The index into the plan's interval list or timetable due at now (a
    // paused run counts at its pause); -1 for a plan without items.
    static int DueIndex(const CPatrolPlanInfo& plan, const Timing& timing, N_TIME_T now);
    // The scene id due, 0 for none.
    static qint64 DueScene(const CPatrolPlanInfo& plan, const Timing& timing, N_TIME_T now);

    // Start, stop, pause or resume (CSeqPlanPlayCtrlInfo) a scene plan of the
    // wall: 8 for an unknown wall or a plan not the wall's, 2 for another
    // control code or for pausing or resuming a stopped plan. Stopping a
    // stopped plan, pausing a paused one and resuming a running one change
    // nothing. Starting a running plan starts it afresh. changed: the plans
    // whose state changed.
    static int Control(CStore& store, WALL_ID wallId, const CSeqPlanPlayCtrlInfo& ctrl, N_TIME_T now,
                       std::list<qint64>& changed);

    // A wall switched to a scene by its plan, with the windows before and
    // after.
    struct Switch
    {
        WALL_ID wallId = 0;
        qint64 planId = 0;
        qint64 sceneId = 0;
        std::list<int> removed;
        std::list<int> added;
    };
    // Switches every wall (wallId -1) or one wall whose running plan is due
    // another scene at now(), which is asked only while a plan runs.
    static int Step(CStore& store, WALL_ID wallId, const std::function<N_TIME_T()>& now,
                    std::list<Switch>& switches);
};

// The thread that steps the running plans each second while the service runs
// (started and stopped with the service).
void StartScenePlanTicker();
void StopScenePlanTicker();
