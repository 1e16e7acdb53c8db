#pragma once
// Worker of a direct-login device list: reads the login devices of one sub
// type from the service and hands a copy to the list (queued signal).

#include "framework/taskthread.h"
#include "svc/device/beans_device.h"

#include <QMutex>

class RefreshDevListThread : public TaskThread
{
    Q_OBJECT
public:
    RefreshDevListThread();
    ~RefreshDevListThread() override;

    // GUI thread, while the worker does not run.
    void SetParam(int nDevSubType, bool bForced);

signals:
    void sigGetLoginDevFinished(DEV_LOGINCOMMDEVICES& lstDev);

protected:
    int DoTask() override;

private:
    QMutex m_mutex;
    DEV_LOGINCOMMDEVICES m_lstDev;
    int m_nDevSubType = -1;
    bool m_bForced = false;
};
