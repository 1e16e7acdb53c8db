#include "wall_batchplay_thread.h"

#include "svc/servicemanager.h"

WallBatchPlayThread::WallBatchPlayThread(const QList<CVideoWallLiveParam>& lstParam)
    : m_lstParam(lstParam)
{
}

int WallBatchPlayThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CVideoWallLiveParam& oParam : m_lstParam) {
        // Whatever played there goes first; a sub-window that played nothing
        // answers too, so the result is not looked at.
        pSvc->VideoWallStopPlay(oParam.lWallId, oParam.nWndId, oParam.nSubWndId);

        CVideoWallSceneSubWndInfo oSub;
        oSub.nSubWndId = oParam.nSubWndId;
        oSub.lChnId = oParam.lChnId;
        oSub.nStream = oParam.nStream;

        const int nRet = pSvc->VideoWallRealPlay(oParam);
        if (nRet == 0) {
            // The call leaves the play type, channel kind, task number and
            // input state it used in the request.
            oSub.nPlayType = oParam.nPlayType;
            oSub.nChnType = oParam.nChnType;
            oSub.nSessionId = oParam.nTaskNo;
            oSub.nSignalState = oParam.nSignalState;
            oSub.nInputState = oParam.nInputState;
        } else {
            oSub.nPlayType = WALL_PLAY_NONE;
            NoteFailure(nRet);
        }
        emit play_finished(oSub, oParam.nWndId, nRet);
    }
    return 0;
}
