#include "task_progress.h"

#include "svc/servicemanager.h"

void TaskProgressPoll::Reset()
{
    m_nLast = -1;
    m_nSame = 0;
    m_nCode = 0;
}

TaskProgressPoll::Step TaskProgressPoll::Poll(int& nPercent)
{
    nPercent = 0;
    m_nCode = CServiceManager::GetInstance()->FaceGetTaskProgress(nPercent);
    if (m_nCode != 0)
        return kFailed;
    if (nPercent >= 100)
        return kDone;
    if (nPercent != m_nLast) {
        m_nLast = nPercent;
        m_nSame = 0;
    } else if (++m_nSame >= m_nStallPolls) {
        return kStalled;
    }
    return kMoving;
}
