#pragma once
// Asks the service for the face capacity of devices on a worker thread.

#include "framework/taskthread.h"
#include "svc/face/beans_face.h"

#include <list>

class DevMonitorCapacityThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevMonitorCapacityThread(std::list<qint64> devIds);
    // After the thread has ended (GUI thread).
    const std::list<CDevMonitorCapacityInfo>& Result() const { return m_lstCapacity; }

protected:
    int DoTask() override;

private:
    const std::list<qint64> m_lstDevId;
    std::list<CDevMonitorCapacityInfo> m_lstCapacity;
};
