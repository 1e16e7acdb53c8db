#include "liveschedule.h"

#include <algorithm>
#include <chrono>

namespace {

qint64 liveSteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CLiveSchedule::CLiveSchedule(Hooks hooks) : m_hooks(std::move(hooks)) {}

CLiveSchedule::~CLiveSchedule()
{
    Stop(false);
}

qint64 CLiveSchedule::NowLocked() const
{
    return m_manual ? m_manualMs : liveSteadyMs();
}

void CLiveSchedule::SyncLocked(const std::set<qint64>& channels)
{
    for (auto it = m_schedule.begin(); it != m_schedule.end();)
        it = channels.count(it->first) ? std::next(it) : m_schedule.erase(it);
    const qint64 now = NowLocked();
    for (qint64 chn : channels) {
        if (m_schedule.count(chn))
            continue;
        Slot s;
        s.n = m_counters[chn];
        s.dueMs = now + m_hooks.intervalOf(chn, s.n);
        m_schedule[chn] = s;
    }
}

void CLiveSchedule::ClearLocked(bool counters)
{
    m_schedule.clear();
    if (counters)
        m_counters.clear();
}

void CLiveSchedule::StartThreadLocked()
{
    if (m_thread.joinable())
        return;
    m_stopping = false;
    m_thread = std::thread([this] { Run(); });
}

void CLiveSchedule::Stop(bool clearCounters, const std::function<void()>& locked)
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        thread = std::move(m_thread);
        if (locked)
            locked();
        ClearLocked(clearCounters);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

CLiveSchedule::Due CLiveSchedule::TakeDueLocked(qint64 now, bool one)
{
    Due due;
    for (;;) {
        auto first = m_schedule.end();
        for (auto it = m_schedule.begin(); it != m_schedule.end(); ++it) {
            if (it->second.dueMs <= now && (first == m_schedule.end() || it->second.dueMs < first->second.dueMs))
                first = it;
        }
        if (first == m_schedule.end())
            break;
        const qint64 chn = first->first;
        Slot& s = first->second;
        due.emplace_back(chn, s.n);
        s.n += 1;
        m_counters[chn] = s.n;
        s.dueMs += m_hooks.intervalOf(chn, s.n);
        if (one)
            break;
    }
    return due;
}

void CLiveSchedule::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        qint64 next = 0;
        if (m_hooks.resyncLocked) {
            if (m_manual) {
                m_wake.wait(lock);
                continue;
            }
            m_hooks.resyncLocked();
            next = liveSteadyMs() + m_hooks.resyncMs;
        } else {
            if (m_manual || m_schedule.empty()) {
                m_wake.wait(lock);
                continue;
            }
            next = m_schedule.begin()->second.dueMs;
        }
        for (const auto& s : m_schedule)
            next = std::min(next, s.second.dueMs);
        const qint64 now = liveSteadyMs();
        if (next > now) {
            m_wake.wait_for(lock, std::chrono::milliseconds(next - now));
            continue;
        }
        const Due due = TakeDueLocked(now, false);
        lock.unlock();
        m_hooks.raiseDue(due);
        lock.lock();
    }
}

void CLiveSchedule::SetManual(bool manual)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_manual == manual)
            return;
        // The due times move to the other clock.
        const qint64 from = NowLocked();
        m_manual = manual;
        const qint64 to = NowLocked();
        for (auto& s : m_schedule)
            s.second.dueMs += to - from;
    }
    m_wake.notify_all();
}

int CLiveSchedule::Advance(int ms)
{
    int raised = 0;
    qint64 target = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_manual)
            return 0;
        if (m_hooks.resyncLocked)
            m_hooks.resyncLocked();
        target = m_manualMs + std::max(ms, 0);
    }
    // One result at a time, in time order, so the clock stands at each.
    for (;;) {
        Due due;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            qint64 next = target;
            for (const auto& s : m_schedule)
                next = std::min(next, s.second.dueMs);
            m_manualMs = std::max(m_manualMs, next);
            due = TakeDueLocked(m_manualMs, true);
            if (due.empty()) {
                m_manualMs = target;
                break;
            }
        }
        raised += m_hooks.raiseDue(due);
    }
    return raised;
}
