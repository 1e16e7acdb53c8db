#pragma once
// Worker of the connection test of the direct-login device dialog: one
// VerifyLoginDev call with a copy of the record; the result code is the
// task's result.

#include "framework/taskthread.h"
#include "svc/device/beans_device.h"

class VerifyThread : public TaskThread
{
    Q_OBJECT
public:
    VerifyThread();
    ~VerifyThread() override;

    // GUI thread, before the start: the record to test (a copy).
    void SetDevice(CDeviceBean oDevice);

protected:
    int DoTask() override;

private:
    CDeviceBean m_oDevice;
};
