#pragma once
// A live request for one sub-window of a wall, as the wall tests send it.

#include "svc/wall/beans_wall.h"

namespace wall_request {

inline CVideoWallLiveParam Live(qint64 lWallId, int nWnd, int nSubWnd, CHN_ID lChnId, int nStream)
{
    CVideoWallLiveParam oParam;
    oParam.lWallId = lWallId;
    oParam.nWndId = nWnd;
    oParam.nSubWndId = nSubWnd;
    oParam.lChnId = lChnId;
    oParam.nStream = nStream;
    return oParam;
}

} // namespace wall_request
