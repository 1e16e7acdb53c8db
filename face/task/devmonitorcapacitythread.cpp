/*
 * Passes the device ids fixed at construction to one service query, which fills m_lstCapacity.
 */
#include "face/task/devmonitorcapacitythread.h"

#include "svc/servicemanager.h"

DevMonitorCapacityThread::DevMonitorCapacityThread(std::list<qint64> devIds) : m_lstDevId(std::move(devIds)) {}

int DevMonitorCapacityThread::DoTask()
{
    return CServiceManager::GetInstance()->GetDevMonitorCapacity(0, m_lstDevId, m_lstCapacity);
}
