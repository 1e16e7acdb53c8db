#include "wall_batchoperateaudio_thread.h"

#include "svc/servicemanager.h"

WallBatchOperateAudioThread::WallBatchOperateAudioThread(const std::list<CVideoWallAudioOut>& lstAudioOut, int nOp)
    : m_lstAudioOut(lstAudioOut), m_nOp(nOp)
{
}

int WallBatchOperateAudioThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CVideoWallAudioOut& oOut : m_lstAudioOut) {
        if (m_nOp != 0)
            m_nLastResult = pSvc->VideoWallSetSubWndAudioOut(oOut.lWallId, oOut.nWndId, oOut.nSubWndId, oOut.oAudioOut);
        else
            m_nLastResult =
                pSvc->VideoWallDeleteSubWndAudioOut(oOut.lWallId, oOut.nWndId, oOut.nSubWndId, oOut.oAudioOut);
        // The outputs of the others were removed before the task began: a
        // refusal must not leave them without one.
        if (m_nLastResult != 0)
            NoteFailure(m_nLastResult);
    }
    if (GetFailCount() > 0)
        return GetLastError();
    emit opera_audio_finished(m_nOp);
    return 0;
}
