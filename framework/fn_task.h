#pragma once
// A TaskThread that runs one service call given as a function, and a wait
// for such a call that keeps the GUI thread's event loop running.

#include "framework/taskthread.h"

#include <functional>

class QWidget;

class FnTask : public TaskThread
{
    Q_OBJECT
public:
    explicit FnTask(std::function<int()> fnTask);

protected:
    int DoTask() override;

private:
    std::function<int()> m_fnTask;
};

// Runs fnTask on a worker and answers its result; events other than user
// input keep being handled meanwhile, pBusy (when given) is disabled until
// the call returns.
int RunFnTask(std::function<int()> fnTask, QWidget* pBusy = nullptr);
