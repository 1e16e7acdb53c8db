#pragma once
// The saved scenes of the walls beyond their names: the windows each scene
// keeps, the wall's current scene, renaming, deleting, saving the present
// windows into a scene and switching a wall to a scene. Every change runs in
// one write transaction and changes nothing on failure.

#include "svc/wall/beans_wall.h"

#include <list>

class CStore;

class CWallSceneStore
{
public:
    // The wall's current scene (id 0 and an empty name when it has none).
    // 8 for an unknown wall.
    static int CurScene(CStore& store, WALL_ID wallId, CVideoWallSceneInfo& out);
    // 8 for an unknown wall or a scene that is not the wall's.
    static int Scene(CStore& store, WALL_ID wallId, COMMON_ID sceneId, CVideoWallSceneInfo& out);
    // New name of scene.m_lSceneId: 1..64 characters, not blank (2); 2033
    // when another scene of the wall has it (letter case counts).
    static int Rename(CStore& store, WALL_ID wallId, const CVideoWallSceneInfo& scene);
    // Item code 8 for an id that names no scene of the wall (or one listed
    // again), 0 for a deleted one; deleted: the ids deleted. 8 for an
    // unknown wall. A deleted current scene leaves the wall without one.
    static int Delete(CStore& store, WALL_ID wallId, std::list<CBatchTaskResult>& items,
                      std::list<COMMON_ID>& deleted, bool& curChanged);
    // Keeps the wall's present windows (and the channels bound to their
    // sub-windows) in the scene, which becomes the current one.
    static int Save(CStore& store, WALL_ID wallId, COMMON_ID sceneId, bool& curChanged);
    // Replaces the wall's windows by those kept in the scene (their
    // sequences and playbacks end; live channels play again) and makes the
    // scene current. removed / added: the window ids before and after.
    static int Enable(CStore& store, WALL_ID wallId, COMMON_ID sceneId, std::list<int>& removed,
                      std::list<int>& added);
    // A scene name the store takes: 1..64 characters, not blank.
    static bool IsValidName(const std::string& name);
};
