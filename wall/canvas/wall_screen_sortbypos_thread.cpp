/*
 * Sends the window list to the service edit by edit; a refused edit is noted and skipped, so
 * DoTask returns 0 even when some or all edits failed.
 */
#include "wall_screen_sortbypos_thread.h"

#include "svc/servicemanager.h"

WallScreenSortByPosThread::WallScreenSortByPosThread(qint64 lWallId, const QList<CVideoWallSceneWndInfo>& lstWnd)
    : m_lWallId(lWallId), m_lstWnd(lstWnd)
{
}

int WallScreenSortByPosThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CVideoWallSceneWndInfo& oWnd : m_lstWnd) {
        const int nRet = pSvc->VideoWallEditSceneWnd(m_lWallId, oWnd);
        if (nRet != 0) {
            NoteFailure(nRet);
            continue;
        }
        emit edit_finished(oWnd);
    }
    return 0;
}
