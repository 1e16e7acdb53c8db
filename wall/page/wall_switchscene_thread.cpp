/*
 * Enables a scene through the service; a null container becomes wall id -1, and a negative id ends
 * the task before that call.
 */
#include "wall_switchscene_thread.h"

#include "wall_videowall.h"

#include "svc/servicemanager.h"

namespace {

const int kErrNoWall = 2;

} // namespace

SwitchSceneThread::SwitchSceneThread(WallVideoWall* pWall, COMMON_ID lSceneId)
    : m_lWallId(pWall ? pWall->GetWallId() : -1)
    , m_lSceneId(lSceneId)
{
}

int SwitchSceneThread::DoTask()
{
    if (m_lWallId < 0)
        return kErrNoWall;
    return CServiceManager::GetInstance()->VideoWallEnableScene(m_lWallId, m_lSceneId);
}
