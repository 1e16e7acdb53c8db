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
#include <utility>

class WallReadScope
{
public:
    // The audio output list and wall capabilities read in the scopes of one
    // piece of work spread over several turns (a scene built a share per
    // turn), kept between them; Clear() when the service tells of a change.
    class Kept
    {
    public:
        void Clear();

    private:
        friend class WallReadScope;
        int nClears = 0;    // a scope running through a Clear() keeps nothing
        bool bAudioRead = false;
        int nAudioRet = 0;
        std::map<qint64, std::list<CVideoWallAudioOut>> mapAudio;
        std::map<WALL_ID, std::pair<int, CRXCCapability>> mapCap;
    };

    WallReadScope();
    // An outermost scope starts with what pKept holds and leaves its audio
    // and capability reads there; nested in another scope, a plain one.
    explicit WallReadScope(Kept* pKept);
    ~WallReadScope();
    WallReadScope(const WallReadScope&) = delete;
    WallReadScope& operator=(const WallReadScope&) = delete;

    // CServiceManager::GetChnInfo, shared within a scope.
    static int ChnInfo(CHN_ID lChnId, CChannelBean& oChn);
    // CServiceManager::VideoWallGetAudioOutInfoList, shared within a scope.
    static int AudioOutList(std::map<qint64, std::list<CVideoWallAudioOut>>& mapOut);
    // CServiceManager::VideoWallGetCap, shared within a scope per wall id.
    static int WallCap(CVideoWallInfo& oWall, CRXCCapability& oCap);

private:
    Kept* m_pKept = nullptr;
    int m_nClears = 0;
};
