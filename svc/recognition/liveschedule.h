#pragma once
// The generator loop shared by the live results: a thread, a per-channel
// schedule of due times and result numbers on the steady or a manual clock,
// and the manual seam that runs what a span of time would bring.

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

class CLiveSchedule
{
public:
    // Channels with their result number, the earliest first.
    using Due = std::vector<std::pair<qint64, quint64>>;
    struct Hooks
    {
        // The wait before result n of a channel (the lock held).
        std::function<int(qint64 chn, quint64 n)> intervalOf;
        // Raises the due results (the lock not held); answers those raised.
        std::function<int(const Due& due)> raiseDue;
        // Optional: follows the channels again on every round of the
        // thread, at least every resyncMs, and before Advance (lock held).
        std::function<void()> resyncLocked;
        int resyncMs = 0;
    };

    explicit CLiveSchedule(Hooks hooks);
    ~CLiveSchedule();
    CLiveSchedule(const CLiveSchedule&) = delete;
    CLiveSchedule& operator=(const CLiveSchedule&) = delete;

    std::mutex& Mutex() { return m_mutex; }

    // With Mutex() held.
    qint64 NowLocked() const;
    // Drops the channels gone, schedules the new ones from now.
    void SyncLocked(const std::set<qint64>& channels);
    // Empties the schedule, and the result numbers when counters.
    void ClearLocked(bool counters);
    // Starts the thread unless it runs.
    void StartThreadLocked();

    // Ends the thread; locked runs with Mutex() held before the join.
    void Stop(bool clearCounters, const std::function<void()>& locked = nullptr);
    void Notify() { m_wake.notify_all(); }

    // Manual clock: nothing from the thread; Advance raises what ms would
    // bring, one result at a time in time order, on the caller's thread.
    void SetManual(bool manual);
    int Advance(int ms);

private:
    struct Slot
    {
        qint64 dueMs = 0;
        quint64 n = 0;
    };
    Due TakeDueLocked(qint64 now, bool one);
    void Run();

    Hooks m_hooks;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_manual = false;
    qint64 m_manualMs = 0;
    std::map<qint64, Slot> m_schedule;
    // Result numbers stay while the service runs.
    std::map<qint64, quint64> m_counters;
};
