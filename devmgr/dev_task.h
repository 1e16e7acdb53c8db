#pragma once
// Workers of device management: the shared function task under the names
// device management uses.

#include "framework/fn_task.h"

using DevFnTask = FnTask;

// Runs fnTask on a worker and answers its result; events keep being handled
// meanwhile, pBusy (when given) is disabled until the call returns.
inline int DevRunTask(std::function<int()> fnTask, QWidget* pBusy = nullptr)
{
    return RunFnTask(std::move(fnTask), pBusy);
}
