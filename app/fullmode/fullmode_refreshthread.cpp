/*
 * Reads the device list on a worker thread, with the mutex guarding parameters and result.
 */
#include "fullmode_refreshthread.h"

#include "svc/servicemanager.h"

#include <QMutexLocker>

RefreshDevListThread::RefreshDevListThread() = default;

RefreshDevListThread::~RefreshDevListThread() = default;

void RefreshDevListThread::SetParam(int nDevSubType, bool bForced)
{
    QMutexLocker lock(&m_mutex);
    m_nDevSubType = nDevSubType;
    m_bForced = bForced;
}

int RefreshDevListThread::DoTask()
{
    QMutexLocker lock(&m_mutex);
    CServiceManager::GetInstance()->GetLoginDevList(static_cast<tagDevSubType>(m_nDevSubType), m_lstDev, true,
                                                    m_bForced);
    // Emitted with m_mutex held: a directly connected slot that calls SetParam would deadlock.
    emit sigGetLoginDevFinished(m_lstDev);
    return 0;
}
