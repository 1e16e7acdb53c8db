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

CloudTimeSyncThread::CloudTimeSyncThread(std::list<DEV_ID> lstId)
    : m_lstId(std::move(lstId))
{
}

int CloudTimeSyncThread::DoTask()
{
    int nLast = 0;
    for (DEV_ID id : m_lstId) {
        if (IsStop())
            break;
        const int nRet = CServiceManager::GetInstance()->DevSyncTime(id);
        if (nRet == 0) {
            ++m_nOk;
        } else {
            ++m_nFailed;
            nLast = nRet;
        }
    }
    return nLast;
}
