/*
 * Stores a record and runs the service's connection test on it in the worker thread.
 */
#include "fullmode_verifythread.h"

#include "svc/servicemanager.h"

VerifyThread::VerifyThread() = default;

VerifyThread::~VerifyThread() = default;

void VerifyThread::SetDevice(CDeviceBean oDevice)
{
    m_oDevice = oDevice;
}

int VerifyThread::DoTask()
{
    return CServiceManager::GetInstance()->VerifyLoginDev(m_oDevice);
}
