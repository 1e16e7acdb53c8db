#pragma once
// Delivers notices to observers on a thread of its own.
//
// Observers register per key (an event group, a window handle, ...). A notice
// published to several keys reaches each observer once. Callbacks run without
// any lock of the bus held, so an observer may attach, detach or publish from
// inside Update. Detach returns only when no callback for that observer is
// running or will run for the keys it left; a detach from inside the
// observer's own callback just removes it. Stop drops what is still queued and
// returns after the callback in flight, if any, has ended.

#include "svc/observer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

template <class T, class Key = long long>
class CEventBus
{
public:
    using Observer = IObserver<T>;

    enum Result { Ok = 0, NullObserver = 2, NotAttached = 8 };

    CEventBus() : m_state(std::make_shared<State>()) {}
    ~CEventBus() { Stop(); }

    CEventBus(const CEventBus&) = delete;
    CEventBus& operator=(const CEventBus&) = delete;

    // Starts the delivery thread; harmless when it runs already.
    void Start()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_thread.joinable())
            return;
        m_state->stopping = false;
        const unsigned generation = ++m_state->generation;
        std::shared_ptr<State> state = m_state;
        m_thread = std::thread([state, generation] { Run(state, generation); });
        m_state->threadId = m_thread.get_id();
    }

    // Drops queued notices and ends the thread. No callback runs after this
    // returns (unless it is called from a callback, which cannot wait for itself).
    void Stop()
    {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            if (!m_thread.joinable())
                return;
            m_state->stopping = true;
            ++m_state->generation;
            m_state->queue.clear();
            m_state->finished = m_state->enqueued;
            thread = std::move(m_thread);
        }
        m_state->wake.notify_all();
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->threadId = std::thread::id();
        m_state->idle.notify_all();
    }

    bool IsRunning() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_thread.joinable() && !m_state->stopping;
    }

    // True on the delivery thread.
    bool IsDeliveryThread() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->threadId == std::this_thread::get_id();
    }

    int Attach(Observer* observer, const std::vector<Key>& keys)
    {
        if (!observer)
            return NullObserver;
        std::lock_guard<std::mutex> lock(m_state->mutex);
        std::vector<Key>& mine = m_state->subscriptions[observer];
        for (const Key& key : keys) {
            if (std::find(mine.begin(), mine.end(), key) == mine.end())
                mine.push_back(key);
        }
        if (mine.empty())
            m_state->subscriptions.erase(observer);
        return Ok;
    }

    int Detach(Observer* observer, const std::vector<Key>& keys)
    {
        if (!observer)
            return NullObserver;
        std::unique_lock<std::mutex> lock(m_state->mutex);
        auto it = m_state->subscriptions.find(observer);
        bool removed = false;
        if (it != m_state->subscriptions.end()) {
            std::vector<Key>& mine = it->second;
            for (const Key& key : keys) {
                auto pos = std::find(mine.begin(), mine.end(), key);
                if (pos != mine.end()) {
                    mine.erase(pos);
                    removed = true;
                }
            }
            if (mine.empty())
                m_state->subscriptions.erase(it);
        }
        // Wait for a callback of this observer that is running on the
        // delivery thread, unless this is that callback.
        if (m_state->callbackThread != std::this_thread::get_id()) {
            m_state->idle.wait(lock, [this, observer] { return m_state->current != observer; });
        }
        return removed ? Ok : NotAttached;
    }

    // Queues a notice for the observers of the keys. The holder keeps alive
    // whatever the notice's parameters point to until delivery has ended.
    void Publish(const T& notice, const std::vector<Key>& keys, std::shared_ptr<const void> holder = nullptr)
    {
        Item item;
        item.notice = std::make_shared<T>(notice);
        item.keys = keys;
        item.holder = std::move(holder);
        Enqueue(std::move(item));
    }

    // Runs a task on the delivery thread, in queue order.
    void Post(std::function<void()> task)
    {
        Item item;
        item.task = std::move(task);
        Enqueue(std::move(item));
    }

    // Waits until everything queued so far has been delivered. False on
    // time-out, when the bus is stopped with work left, or on the delivery
    // thread itself.
    bool WaitIdle(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        if (m_state->threadId == std::this_thread::get_id()
            || m_state->callbackThread == std::this_thread::get_id())
            return false;
        const unsigned long long target = m_state->enqueued;
        return m_state->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [this, target] { return m_state->finished >= target || m_state->stopping; })
               && m_state->finished >= target;
    }

private:
    struct Item
    {
        std::shared_ptr<T> notice;
        std::vector<Key> keys;
        std::shared_ptr<const void> holder;
        std::function<void()> task;
        unsigned long long serial = 0;
    };

    struct State
    {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<Item> queue;
        // Each observer with the keys it is attached to.
        std::map<Observer*, std::vector<Key>> subscriptions;
        Observer* current = nullptr;
        std::thread::id callbackThread;
        unsigned generation = 0;
        bool stopping = false;
        std::thread::id threadId;
        unsigned long long enqueued = 0;
        unsigned long long finished = 0;
    };

    void Enqueue(Item&& item)
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            if (!m_thread.joinable() || m_state->stopping)
                return;
            item.serial = ++m_state->enqueued;
            m_state->queue.push_back(std::move(item));
        }
        m_state->wake.notify_one();
    }

    static bool Subscribed(const State& state, Observer* observer, const std::vector<Key>& keys)
    {
        auto it = state.subscriptions.find(observer);
        if (it == state.subscriptions.end())
            return false;
        for (const Key& key : keys) {
            if (std::find(it->second.begin(), it->second.end(), key) != it->second.end())
                return true;
        }
        return false;
    }

    static void Run(std::shared_ptr<State> state, unsigned generation)
    {
        std::unique_lock<std::mutex> lock(state->mutex);
        auto live = [&state, generation] { return state->generation == generation; };
        for (;;) {
            state->wake.wait(lock, [&] { return !live() || !state->queue.empty(); });
            if (!live())
                break;
            Item item = std::move(state->queue.front());
            state->queue.pop_front();
            const unsigned long long serial = item.serial;

            if (item.task) {
                lock.unlock();
                item.task();
                lock.lock();
            } else {
                // Each observer once, checked again right before its call: an
                // earlier callback may have detached it.
                std::vector<Observer*> targets;
                for (const auto& entry : state->subscriptions) {
                    if (Subscribed(*state, entry.first, item.keys))
                        targets.push_back(entry.first);
                }
                for (Observer* observer : targets) {
                    if (!live())
                        break;
                    if (!Subscribed(*state, observer, item.keys))
                        continue;
                    state->current = observer;
                    state->callbackThread = std::this_thread::get_id();
                    T copy = *item.notice;
                    lock.unlock();
                    observer->Update(&copy);
                    lock.lock();
                    state->current = nullptr;
                    state->callbackThread = std::thread::id();
                    state->idle.notify_all();
                }
            }
            // The payload holder may free memory: not under the lock.
            lock.unlock();
            item = Item();
            lock.lock();
            if (live() && serial > state->finished)
                state->finished = serial;
            state->idle.notify_all();
        }
        state->idle.notify_all();
    }

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
