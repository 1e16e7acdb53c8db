/*
 * Combines the user's own wall flag, a device capability and the per-operation rights from
 * UserRights into yes or no answers for the wall pages.
 */
#include "wall/page/wall_rights.h"

#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/wall/beans_wall.h"
#include "svc/session/optable.h"

namespace WallRights {

bool MayEditWalls()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean oUser;
    if (pSvc->SessionQueryUserInfo(oUser) != 0)
        return true;
    CRXCCapability oCap;
    pSvc->GhDevGetCap(0, oCap);
    // The user's flag counts only if the capability is set: nUserWallRight 1 with nWallRight 0
    // gives false, while nUserWallRight 0 gives true for either flag.
    return oCap.nUserWallRight != 0 ? oUser.nWallRight != 0 : true;
}

bool MayChangeWalls()
{
    return MayEditWalls() && UserRights::MayCall("VideoWallAddWall");
}

bool MayEditScenes()
{
    return MayEditWalls() && UserRights::MayCall("VideoWallSaveScene");
}

bool MayEditKvmGroups()
{
    return MayEditWalls() && UserRights::Holds(SvcOps::kWallManage);
}

bool MayOperate()
{
    return UserRights::MayCall("VideoWallRealPlay");
}

bool MayControlScreens()
{
    return UserRights::MayCall("VideoWallManualSwitchPower");
}

bool MayEditChannelGroups()
{
    return UserRights::Holds(SvcOps::kDevManage);
}

} // namespace WallRights
