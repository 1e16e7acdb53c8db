#include "cloud_nat_type_thread.h"

#include "svc/servicemanager.h"

GetNatTypeThread::GetNatTypeThread(int nRegion, QObject* parent)
    : QThread(parent)
    , m_nRegion(nRegion)
{
}

void GetNatTypeThread::run()
{
    int nType = -1;
    const int nRet = CServiceManager::GetInstance()->GetNatType(m_nRegion, nType);
    emit nat_type(nRet != 0 ? 1 : nType);
}
