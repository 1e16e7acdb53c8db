#pragma once
// Workers of device management: a TaskThread that runs one service call
// given as a function, and a wait for such a call that keeps the GUI
// thread's event loop running.

#include "framework/taskthread.h"

#include <functional>

class DevFnTask : public TaskThread
{
    Q_OBJECT
public:
    explicit DevFnTask(std::function<int()> fnTask);

protected:
    int DoTask() override;

private:
    std::function<int()> m_fnTask;
};

// Runs fnTask on a worker and answers its result; events keep being handled
// meanwhile, pBusy (when given) is disabled until the call returns.
int DevRunTask(std::function<int()> fnTask, QWidget* pBusy = nullptr);
