#include "devsearch_threads.h"

#include "svc/servicemanager.h"

#include <QMutexLocker>

void RegisterDiscoveryTypes()
{
    qRegisterMetaType<DEV_COMMDEVICES>("DEV_COMMDEVICES");
    qRegisterMetaType<DEV_COMMDEVICES>("DEV_COMMDEVICES&");
}

SendProbeThread::SendProbeThread(DevSearchCond cond, DEV_COMMDEVICES& lst, void* pOwner)
    : m_lstDevices(lst)
    , m_cond(std::move(cond))
    , m_pOwner(pOwner)
{
}

int SendProbeThread::DoTask()
{
    QMutexLocker lock(&m_mutex);
    const DevSearchCond cond = m_cond;
    const int nRet = CServiceManager::GetInstance()->DevDiscovery(cond, m_lstDevices);
    if (nRet != 0)
        return nRet;
    emit sig_DevSearchFinished(m_lstDevices);
    return 0;
}

DevBatchAddThread::DevBatchAddThread(std::list<CDeviceBean> lstDev)
    : m_lstDevices(std::move(lstDev))
{
}

int DevBatchAddThread::DoTask()
{
    return CServiceManager::GetInstance()->DevAddElement(m_lstDevices);
}
