/*
 * Moves SQLite WAL checkpoints off the committing threads onto one background thread. Request
 * files an owner's database as pending, and Run takes pending owners one at a time and checkpoints
 * each over a connection it keeps for that owner. Finish checkpoints on the caller's own
 * connection instead, and Forget shuts an owner out and closes the kept connection. One mutex
 * guards the bookkeeping but is released during SQLite calls, with m_busy and m_finishing marking
 * the owners in use.
 */
#include "walcheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

std::atomic<int> g_request{1000};
std::atomic<int> g_inline{24000};
std::atomic<quint64> g_done{0};

class Checkpointer
{
public:
    void Request(unsigned owner, const char* file)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_forgotten.count(owner) || !file || !*file)
            return;
        // Keyed by owner, so several requests before the thread gets to them end in one pass.
        m_pending[owner] = file;
        // The thread starts with the first accepted request; a process that makes none has no
        // extra thread.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_wake.notify_one();
    }

    void Finish(unsigned owner, sqlite3* db, const char* name)
    {
        // After the thread's pass, if one is under way: a checkpoint cannot
        // run beside another, and this one must finish the log. The thread
        // leaves the owner alone meanwhile; other commits are not held up.
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // A waiting request is dropped, as the checkpoint below does its work.
            m_pending.erase(owner);
            m_idle.wait(lock, [&] { return m_busy != owner && !m_finishing.count(owner); });
            m_finishing.insert(owner);
        }
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing.erase(owner);
        m_idle.notify_all();
        // Requests for this owner that came in meanwhile were passed over by the thread; without
        // this wake-up they would lie until another request arrives.
        m_wake.notify_one();
    }

    void Forget(unsigned owner)
    {
        sqlite3* db = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Marked before the wait, which releases the mutex: otherwise a new request could slip
            // in and reopen the file after the connection is closed.
            m_forgotten.insert(owner);
            m_pending.erase(owner);
            m_idle.wait(lock, [&] { return m_busy != owner && !m_finishing.count(owner); });
            const auto it = m_connections.find(owner);
            if (it != m_connections.end()) {
                db = it->second;
                // Taken out of the map under the lock, so this call alone owns the connection and
                // can close it outside the lock.
                m_connections.erase(it);
            }
        }
        if (db)
            sqlite3_close(db);
    }

    // Lifts an earlier Forget. No connection is opened here; the next request leads to that.
    void Allow(unsigned owner)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_forgotten.erase(owner);
    }

private:
    // Runs until the process ends; waits while nothing is asked.
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            auto next = m_pending.end();
            // Owners inside Finish are skipped but stay pending: with 3 and 7 pending and 3
            // finishing, 7 is taken and 3 waits. The iterator stays valid because the lock is held
            // from the search to the erase.
            m_wake.wait(lock, [&] {
                next = std::find_if(m_pending.begin(), m_pending.end(),
                                    [this](const std::pair<const unsigned, std::string>& p) {
                                        return !m_finishing.count(p.first);
                                    });
                return next != m_pending.end();
            });
            const unsigned owner = next->first;
            const std::string file = next->second;
            m_pending.erase(next);
            m_busy = owner;
            // Looked up with count first, as operator[] alone would leave a null entry for an
            // unknown owner.
            sqlite3* db = m_connections.count(owner) ? m_connections[owner] : nullptr;
            lock.unlock();
            // If opening fails the request is simply used up, and the owner's next one tries
            // again.
            if (!db)
                db = Open(file);
            if (db)
                Checkpoint(db);
            lock.lock();
            if (db)
                m_connections[owner] = db;
            m_busy = 0;
            // All waiters are woken because Finish and Forget calls for different owners may share
            // this condition.
            m_idle.notify_all();
        }
    }

    static sqlite3* Open(const std::string& file)
    {
        sqlite3* db = nullptr;
        // Without the create flag a missing file is an error and is not made anew. SQLite may hand
        // out a handle even on failure, so it is closed here too.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        // A first read finds the file in WAL mode: till then a checkpoint
        // does nothing.
        if (sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        return db;
    }

    static void Checkpoint(sqlite3* db)
    {
        // A passive checkpoint does not wait for readers or writers. It can succeed with frames
        // left in the log, and such a pass is counted as well.
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
            g_done.fetch_add(1);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<unsigned, std::string> m_pending;
    std::map<unsigned, sqlite3*> m_connections;
    std::set<unsigned> m_forgotten;
    // Owners whose committing connection checkpoints itself just now.
    std::set<unsigned> m_finishing;
    // The owner whose pass is running, 0 for none; owner numbers therefore have to be non-zero.
    unsigned m_busy = 0;
    std::thread m_thread;
};

// Never destroyed: its thread waits on it until the process ends.
Checkpointer& instance()
{
    static Checkpointer* const checkpointer = new Checkpointer;
    return *checkpointer;
}

} // namespace

namespace WalCheckpointer {

Frames Limits()
{
    Frames f;
    f.request = g_request.load();
    f.inlineCheckpoint = g_inline.load();
    return f;
}

// A limit of zero or less goes back to its default. The two are stored one after the other, so a
// concurrent Limits() may see one new and one old value.
void SetLimits(const Frames& frames)
{
    const Frames defaults;
    g_request = frames.request > 0 ? frames.request : defaults.request;
    g_inline = frames.inlineCheckpoint > 0 ? frames.inlineCheckpoint : defaults.inlineCheckpoint;
}

void Request(unsigned owner, const char* file)
{
    instance().Request(owner, file);
}

void Finish(unsigned owner, sqlite3* db, const char* name)
{
    instance().Finish(owner, db, name);
}

void Forget(unsigned owner)
{
    instance().Forget(owner);
}

void Allow(unsigned owner)
{
    instance().Allow(owner);
}

// Counts the background thread's successful passes; those made by Finish are not included.
quint64 Done()
{
    return g_done.load();
}

} // namespace WalCheckpointer
