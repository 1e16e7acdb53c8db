#include "wall/page/wall_rights.h"

#include "svc/servicemanager.h"

namespace {

const int kRightScreenControl = 7;
const int kRightWallOperate = 8;
const int kRightGroupEdit = 32;

// The service checks nothing without a session (its own callers).
bool Holds(int nPermission)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean oUser;
    return pSvc->SessionQueryUserInfo(oUser) != 0 || pSvc->SessionQueryUserPermission(nPermission) != 0;
}

} // namespace

namespace WallRights {

bool MayEditWalls()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean oUser;
    if (pSvc->SessionQueryUserInfo(oUser) != 0)
        return true;
    CRXCCapability oCap;
    pSvc->GhDevGetCap(0, oCap);
    return oCap.nUserWallRight != 0 ? oUser.nWallRight != 0 : true;
}

bool MayOperate()
{
    return Holds(kRightWallOperate);
}

bool MayControlScreens()
{
    return Holds(kRightScreenControl);
}

bool MayEditChannelGroups()
{
    return Holds(kRightGroupEdit);
}

} // namespace WallRights
