#pragma once
// Schedule copies to other cameras as background tasks: one worker thread
// takes the copies in turn and the targets of a copy one after the other.
// Each target's result is handed to the copy's report function, in the
// order of the targets; every target gets one, also when the copy ends
// early (its session ended, the service stops).

#include <QtGlobal>

#include <functional>
#include <list>

class CRecPlanCopyTasks
{
public:
    // Configures one target: its result code. Sets ended when the copy
    // cannot go on (the remaining targets then get the same code unasked).
    using Apply = std::function<int(qint64 target, bool& ended)>;
    // index: 1-based place of the target in the list.
    using Report = std::function<void(int index, qint64 target, int result)>;

    static CRecPlanCopyTasks& Instance();

    // A new task id (1, 2, ...).
    int NextTaskId();
    // Queues a copy; returns at once.
    void Queue(const std::list<qint64>& targets, const Apply& apply, const Report& report);
    // Ends the queued and running copies (their remaining targets get
    // code 1) and waits until the worker is idle.
    void StopAll();
    // Waits up to ms until no copy is queued or running.
    bool WaitIdle(int ms);

    // Tests: the time one target takes (negative: the default 100 ms), and
    // a hold: while held no further target is configured.
    static void SetStepDelay(int ms);
    static void Hold(bool hold);

private:
    CRecPlanCopyTasks();
    ~CRecPlanCopyTasks();
    struct Data;
    Data* d;
};
