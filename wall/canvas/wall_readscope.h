#pragma once
// Service reads shared within one synchronous refresh of many sub-window
// panes (a scene rebuilt, the audio marks of a wall, a burst of window
// changes): while a WallReadScope lives on the GUI thread, a channel record
// or the audio output list is read from the service once and reused. Outside
// a scope, and on other threads, every read goes to the service.

#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"

#include <list>
#include <map>

class WallReadScope
{
public:
    WallReadScope();
    ~WallReadScope();
    WallReadScope(const WallReadScope&) = delete;
    WallReadScope& operator=(const WallReadScope&) = delete;

    // CServiceManager::GetChnInfo, shared within a scope.
    static int ChnInfo(CHN_ID lChnId, CChannelBean& oChn);
    // CServiceManager::VideoWallGetAudioOutInfoList, shared within a scope.
    static int AudioOutList(std::map<qint64, std::list<CVideoWallAudioOut>>& mapOut);
    // CServiceManager::VideoWallGetCap, shared within a scope per wall id.
    static int WallCap(CVideoWallInfo& oWall, CRXCCapability& oCap);
};
