/*
 * Records a refused item: the latest code replaces the earlier one, the count grows.
 */
#include "wall_batchtask_thread.h"

void WallBatchTaskThread::NoteFailure(int nRet)
{
    m_nLastError = nRet;
    ++m_nFailCount;
}
