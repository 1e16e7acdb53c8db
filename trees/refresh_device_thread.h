#pragma once
// Worker of the device panel's "Refresh" button: asks the service to refresh
// every device and then gives it a moment before the waiting overlay goes.
// The result is the service's answer, so a refused refresh reaches the
// operator.

#include "framework/taskthread.h"

class RefreshDeviceThread : public TaskThread
{
    Q_OBJECT
public:
    enum
    {
        kPauseMs = 2000
    };

    // nPauseMs: the pause after a successful request (a stop request cuts it
    // short).
    explicit RefreshDeviceThread(int nPauseMs = kPauseMs);

protected:
    int DoTask() override;

private:
    int m_nPauseMs;
};
