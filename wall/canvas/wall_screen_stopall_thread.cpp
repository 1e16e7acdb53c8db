/*
 * Works through the stop requests and picks the service call by bSeq: nonzero stops the sequence
 * display, addressed by window id alone, zero stops play in one sub-window. A refusal never ends
 * the loop, and DoTask still returns 0.
 */
#include "wall_screen_stopall_thread.h"

#include "svc/servicemanager.h"

WallScreenStopAllThread::WallScreenStopAllThread(const QList<CVideoWallStopParam>& lstParam)
    : m_lstParam(lstParam)
{
}

int WallScreenStopAllThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const CVideoWallStopParam& oParam : qAsConst(m_lstParam)) {
        int nRet = 0;
        if (oParam.bSeq != 0)
            nRet = pSvc->VideoWallStopSeqDisplay(oParam.lWallId, qint64(oParam.nWndId), RESOURCE_TYPE_WINDOW);
        else
            nRet = pSvc->VideoWallStopPlay(oParam.lWallId, oParam.nWndId, oParam.nSubWndId);
        if (nRet != 0) {
            NoteFailure(nRet);
            continue;
        }
        emit stop_play_finished(oParam.nWndId, oParam.nSubWndId);
    }
    return 0;
}
