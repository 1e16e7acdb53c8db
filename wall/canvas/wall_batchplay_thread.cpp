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

        auto* pSub = new CVideoWallSceneSubWndInfo;
        pSub->nSubWndId = oParam.nSubWndId;
        pSub->lChnId = oParam.lChnId;
        pSub->nStream = oParam.nStream;

        const int nRet = pSvc->VideoWallRealPlay(oParam);
        if (nRet == 0) {
            // The call leaves the play type, channel kind, task number and
            // input state it used in the request.
            pSub->nPlayType = oParam.nPlayType;
            pSub->nChnType = oParam.nChnType;
            pSub->nSessionId = oParam.nTaskNo;
            pSub->nSignalState = oParam.nSignalState;
            pSub->nInputState = oParam.nInputState;
        } else {
            pSub->nPlayType = WALL_PLAY_NONE;
            NoteFailure(nRet);
        }
        emit play_finished(pSub, oParam.nWndId, nRet);
    }
    return 0;
}
