#include "wall_dropplay_thread.h"

#include "svc/servicemanager.h"

WallDropPlayThread::WallDropPlayThread(CVideoWallLiveParam oParam, int nSceneMode)
    : m_oParam(oParam), m_nSceneMode(nSceneMode)
{
}

int WallDropPlayThread::DoTask()
{
    m_oSubWndInfo.nSubWndId = m_oParam.nSubWndId;
    m_oSubWndInfo.lChnId = m_oParam.lChnId;
    m_oSubWndInfo.nStream = m_oParam.nStream;
    m_oSubWndInfo.nChnType = m_oParam.nChnType;

    int nRet = 0;
    // The alarm-to-wall task editor only builds the record.
    if (m_nSceneMode != 2)
        nRet = CServiceManager::GetInstance()->VideoWallRealPlay(m_oParam);

    // The call leaves the input state (and, for a live, its session number)
    // in the request; the record takes them whatever the result.
    m_oSubWndInfo.nSignalState = m_oParam.nSignalState;
    m_oSubWndInfo.nInputState = m_oParam.nInputState;
    if (nRet == 0) {
        m_oSubWndInfo.nPlayType = m_oParam.nPlayType;
        m_oSubWndInfo.nSessionId = m_oParam.nTaskNo;
    } else {
        m_oSubWndInfo.nPlayType = WALL_PLAY_NONE;
    }
    return nRet;
}
