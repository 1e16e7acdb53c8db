#pragma once
// The monitoring tasks' writes and their deployment to the devices: one
// deployment at a time, advancing on the service's clock; when it ends its
// members' states on the devices are written and its results kept for
// FaceGetTaskResult. Every call is serialised by one lock, also the
// capacity query of the task wizard's worker thread.

#include "svc/face/beans_face.h"

#include <QMutex>
#include <functional>
#include <list>
#include <string>

class CServiceManagerPrivate;
class CStore;

class CFaceTaskStore
{
public:
    enum
    {
        kAbilityFaceMonitor = 0x40000,
        kMaxTasks = 16,
        kMaxTaskNameLength = 64,
        kMaxFaces = 32,
        kMaxDevices = 5,
    };

    // Serialises the task calls (held by the operations).
    static QMutex& Lock();

    // Writes checked: 2 a bad name, kind, object or device list; 2033 the
    // name taken; 2104 the 17th task; 2119 an unknown task (modify).
    static int AddTask(CStore& store, CFaceTaskInfo& task);
    static int ModifyTask(CStore& store, CFaceTaskInfo& task, CFaceTaskInfo& before);
    // 2119 unknown; name the deleted task's name.
    static int DeleteTask(CStore& store, qint64 taskId, std::string& name);

    // What a finished piece of work of another module publishes, once the
    // task lock is given back.
    using WorkEnded = std::function<void(CServiceManagerPrivate&)>;

    // Deployment: 2113 while one runs (Settle first).
    static int StartTask(CStore& store, qint64 taskId, qint64 now);
    // Only the listed members of the task on the listed devices of it.
    static int StartIncrement(CStore& store, qint64 taskId, const std::list<CFaceTaskConfigMemberInfo>& members,
                              qint64 now);
    // Withdraws the members of a deleted task (states already gone).
    static void StartWithdrawal(const std::list<CFaceTaskDevResultInfo>& withdrawn, qint64 now);
    // Takes the states of a task out of the store, as results of 0 per device.
    static int TakeStates(CStore& store, qint64 taskId, std::list<CFaceTaskDevResultInfo>& withdrawn);
    // Work of another module as the one piece of background work: it
    // progresses as a deployment does, has no device results, and its end
    // runs ended (2113 while one runs).
    static int StartWork(qint64 now, WorkEnded ended);
    static bool Running();
    // 0..100, 100 when nothing runs.
    static int Progress(qint64 now);
    // Ends a deployment whose time is over (force: at once): true when one
    // ended. Its states are written on a worker thread from its start; this
    // waits for that only when the worker is slower than the deployment.
    // ended receives what a piece of work of another module publishes
    // (empty for a face deployment).
    static bool Settle(CStore& store, qint64 now, bool force = false, WorkEnded* ended = nullptr);
    static void LastResult(std::list<CFaceTaskDevResultInfo>& out);
    // Forgets everything (a new service instance).
    static void Reset();

    static int Capacity(CStore& store, const std::list<qint64>& devIds, std::list<CDevMonitorCapacityInfo>& out);
};
