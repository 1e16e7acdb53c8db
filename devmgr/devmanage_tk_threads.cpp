#include "devmanage_tk_threads.h"

#include "svc/servicemanager.h"

namespace {
std::list<qint64> toStdList(const QList<qint64>& lst)
{
    return std::list<qint64>(lst.begin(), lst.end());
}
} // namespace

DevTKAddTKThread::DevTKAddTKThread(const std::list<CDeviceBean>& lstDev, int nCount)
    : m_lstDev(lstDev)
    , m_nCount(nCount)
{
}

int DevTKAddTKThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = pSvc->DevAddElement(m_lstDev);
    if (nRet != 0)
        return nRet;
    std::list<CDeviceBean> lstAdded;
    pSvc->GetDevIDInfoList(lstAdded);
    for (CDeviceBean& dev : lstAdded) {
        if (dev.lstPtzChannels.empty()) {
            m_bNoPtz = true;
            continue;
        }
        std::list<CDeviceChannel> lstChn = dev.lstPtzChannels;
        const int nPtz = pSvc->SetChlDetailList(dev.lDevId, lstChn);
        if (nPtz != 0 && m_nPtzRc == 0)
            m_nPtzRc = nPtz;
    }
    return 0;
}

DevTKDeleteThread::DevTKDeleteThread(const QList<qint64>& lstId)
    : m_lstId(lstId)
{
}

int DevTKDeleteThread::DoTask()
{
    std::list<qint64> lst = toStdList(m_lstId);
    return CServiceManager::GetInstance()->DevDelElements(lst);
}

DevTKModifyThread::DevTKModifyThread(const CDeviceBean& dev)
    : m_oDev(dev)
{
}

int DevTKModifyThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = pSvc->DevModifyElement(m_oDev);
    if (nRet != 0)
        return nRet;
    std::list<CDeviceChannel> lstChn = m_oDev.lstPtzChannels;
    if (lstChn.empty())
        m_bNoPtz = true;
    else
        m_nPtzRc = pSvc->SetChlDetailList(m_oDev.lDevId, lstChn);
    return 0;
}

DevTKSyncThread::DevTKSyncThread(const QList<qint64>& lstId)
    : m_lstId(lstId)
{
}

int DevTKSyncThread::DoTask()
{
    std::list<qint64> lst = toStdList(m_lstId);
    return CServiceManager::GetInstance()->DevSyncChannelInfo(lst);
}

DevTKRenameThread::DevTKRenameThread(const std::list<CDeviceResource>& lstChn)
    : m_lstChn(lstChn)
{
}

int DevTKRenameThread::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const CDeviceResource& r : m_lstChn) {
        if (!r.bModified)
            continue;
        CChannelBean chn;
        int nRet = pSvc->GetChnInfo(r.nId, chn);
        if (nRet == 0) {
            chn.strName = r.strName;
            nRet = pSvc->ModifyChnInfo(chn);
        }
        if (nRet != 0)
            return nRet;
        ++m_nRenamed;
    }
    return 0;
}
