#include "devcloud_threads.h"

#include "svc/servicemanager.h"

DevCloudLoginThread::DevCloudLoginThread(QString user, QString password)
    : m_strUser(std::move(user))
    , m_strPassword(std::move(password))
{
}

int DevCloudLoginThread::DoTask()
{
    return CServiceManager::GetInstance()->MyCloudLogin(m_strUser.toUtf8().constData(),
                                                        m_strPassword.toUtf8().constData());
}

int DevCloudLogoutThread::DoTask()
{
    CServiceManager::GetInstance()->MyCloudLogout();
    return 0;
}

int DevCloudRefreshThread::DoTask()
{
    return CServiceManager::GetInstance()->MyCloudRefresh();
}

DevCloudManageThread::DevCloudManageThread(std::list<DEV_ID> lstId, bool bManage)
    : m_lstId(std::move(lstId))
    , m_bManage(bManage)
{
}

int DevCloudManageThread::DoTask()
{
    return CServiceManager::GetInstance()->DevUpdateManageState(m_lstId, m_bManage ? 1 : 0);
}

CloudTimeSyncThread::CloudTimeSyncThread() = default;

void CloudTimeSyncThread::SetDevList(const QList<DEV_ID>& lstDevice)
{
    m_lstDevice = lstDevice;
}

void CloudTimeSyncThread::Stop()
{
    m_nStop.storeRelease(1);
}

void CloudTimeSyncThread::run()
{
    const QList<DEV_ID> lstDevice = m_lstDevice;
    m_nOk.storeRelease(0);
    m_nFailed.storeRelease(0);
    for (DEV_ID id : lstDevice) {
        if (m_nStop.loadAcquire() == 1)
            break;
        if (CServiceManager::GetInstance()->DevSyncTime(id) == 0)
            m_nOk.fetchAndAddOrdered(1);
        else
            m_nFailed.fetchAndAddOrdered(1);
    }
}
