// Saved scenes of the walls: current scene, renaming, deleting, saving the
// present windows and switching a wall to a scene.

#include "svc/servicemanager.h"

#include "svc/core/servicemanager_p.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "wallscenestore.h"

// Asks the store for the wall's current scene and returns the store's code unchanged; nothing is
// announced, since nothing changes.
int CServiceManager::VideoWallGetCurSceneInfo(qint64 wallId, CVideoWallSceneInfo& scene)
{
    // Cleared before anything else, so a call that ends early or fails never hands back what the
    // caller had in the structure.
    scene = CVideoWallSceneInfo();
    SVC_CALL("VideoWallGetCurSceneInfo");
    SVC_NEED_WALL(wallId);
    return CWallSceneStore::CurScene(*d->store, wallId, scene);
}

// Works like VideoWallGetCurSceneInfo, but the caller names the scene; the id is looked up
// together with the wall, and the result is cleared first here as well.
int CServiceManager::VideoWallGetSceneInfo(qint64 wallId, qint64 sceneId, CVideoWallSceneInfo& scene)
{
    scene = CVideoWallSceneInfo();
    SVC_CALL("VideoWallGetSceneInfo");
    SVC_NEED_WALL(wallId);
    return CWallSceneStore::Scene(*d->store, wallId, sceneId, scene);
}

// On success the scene also serves as output: it gets the wall's id, and one changed event goes
// out with the scene's id. A failed rename returns before both steps, so observers hear nothing.
int CServiceManager::VideoWallEditSceneName(qint64 wallId, CVideoWallSceneInfo& scene)
{
    SVC_CALL("VideoWallEditSceneName");
    SVC_NEED_WALL(wallId);
    SVC_NEED_WALL_EDIT("VideoWallEditSceneName");
    const int rc = CWallSceneStore::Rename(*d->store, wallId, scene);
    if (rc != SVC_OK)
        return rc;
    // The argument decides the wall, whatever wall id the caller had put into the structure.
    scene.m_lWallId = wallId;
    d->Emit(EVENT_WALL_CHANGED_2, EVENT_GROUP_WALL, wallId, WALL_EVENT_CHANGED, scene.m_lSceneId);
    return SVC_OK;
}

// Deletes several scenes in one call. The list carries the scenes in and goes to the store for the
// results, while the store reports separately which scenes really went and whether the current
// scene changed; the events rest on those two reports, not on the caller's list.
int CServiceManager::VideoWallDelScene(qint64 wallId, std::list<CBatchTaskResult>& lstScene)
{
    SVC_CALL_ITEMS("VideoWallDelScene", lstScene);
    SVC_NEED_WALL_ITEMS(wallId, lstScene);
    // A refusal also has to reach the single entries, so the code goes through RefuseItems with
    // the list instead of being returned directly.
    if (const int rightRc = SvcRights::RequireWallEdit(*d, "VideoWallDelScene"))
        return SvcRights::RefuseItems(rightRc, lstScene);
    std::list<COMMON_ID> deleted;
    bool curChanged = false;
    const int rc = CWallSceneStore::Delete(*d->store, wallId, lstScene, deleted, curChanged);
    // An overall failure returns before any event, even if the store had already put ids into the
    // deleted list.
    if (rc != SVC_OK)
        return rc;
    // One event covers the whole batch. It names the scene only if exactly one went: deleting
    // scene 5 sends id 5, deleting 5 and 7 sends a single event with id 0, and an empty list sends
    // none. An observer that gets 0 can't tell from the event which scenes are gone.
    if (!deleted.empty())
        d->Emit(EVENT_WALL_CHANGED_2, EVENT_GROUP_WALL, wallId, WALL_EVENT_DELETED,
                deleted.size() == 1 ? deleted.front() : 0);
    // The current scene has an event of its own, sent after the deletion event and only when the
    // store reports a change.
    if (curChanged)
        d->EmitCurScene(wallId);
    return SVC_OK;
}

// Has the store save the wall under the given scene id. The store sets curChanged, which alone
// decides whether observers are told.
int CServiceManager::VideoWallSaveScene(qint64 wallId, qint64 sceneId)
{
    SVC_CALL("VideoWallSaveScene");
    SVC_NEED_WALL(wallId);
    SVC_NEED_WALL_EDIT("VideoWallSaveScene");
    bool curChanged = false;
    const int rc = CWallSceneStore::Save(*d->store, wallId, sceneId, curChanged);
    if (rc != SVC_OK)
        return rc;
    // A save that leaves the current scene as it was sends no event from here.
    if (curChanged)
        d->EmitCurScene(wallId);
    return SVC_OK;
}

// Switches the wall to a scene. The store does the whole switch first and lists the windows that
// went and those that came; observers are told only after it has succeeded.
int CServiceManager::VideoWallEnableScene(qint64 wallId, qint64 sceneId)
{
    SVC_CALL("VideoWallEnableScene");
    SVC_NEED_WALL(wallId);
    std::list<int> removed;
    std::list<int> added;
    const int rc = CWallSceneStore::Enable(*d->store, wallId, sceneId, removed, added);
    if (rc != SVC_OK)
        return rc;
    // Removed windows are announced before added ones. If a window id is in both lists, say 3,
    // observers see 3 deleted and then added and end up with the window; the other order would
    // leave them without it.
    d->EmitWnds(wallId, removed, WALL_EVENT_DELETED);
    d->EmitWnds(wallId, added, WALL_EVENT_ADDED);
    // Sent last, when the window events are out, and without a condition, so enabling the scene
    // that is already current announces it again.
    d->EmitCurScene(wallId);
    return SVC_OK;
}
