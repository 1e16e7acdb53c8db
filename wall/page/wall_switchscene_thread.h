#pragma once
// Switches a wall to one of its scenes on a worker thread. The wall id is
// taken from the container when the task is made, so the task holds no
// pointer to it.

#include "framework/taskthread.h"
#include "svc/core/beans_core.h"

class WallVideoWall;

class SwitchSceneThread : public TaskThread
{
    Q_OBJECT
public:
    // Without a container the task answers 2.
    SwitchSceneThread(WallVideoWall* pWall, COMMON_ID lSceneId);

    WALL_ID GetWallId() const { return m_lWallId; }
    COMMON_ID GetSceneId() const { return m_lSceneId; }

protected:
    int DoTask() override;

private:
    const WALL_ID m_lWallId;
    const COMMON_ID m_lSceneId;
};
