#pragma once
// The service's asynchronous searches: a search is a job of one login,
// named by a handle, run once on a library worker. Its progress climbs over
// a few polls and reaches 100 only when the job has finished; its results
// stay until the search is stopped. An unknown or stopped handle answers 8;
// handles are never reused; a search of an ended login answers 8 and is
// dropped; a login holds at most kMaxOpen searches (14 beyond).
//
// Every member is safe from any thread at once. The job runs without the
// engine's lock held.

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class CAsyncSearches
{
public:
    enum
    {
        kMaxOpen = 16,
        kProgressStep = 50 // percent a poll adds while the job runs or after it ended
    };

    // The work of one search, run once on a worker; it answers a result
    // code. cancelled turns true when the search is stopped meanwhile.
    class Job
    {
    public:
        virtual ~Job() = default;
        virtual int Run(const std::atomic<bool>& cancelled) = 0;
    };

    CAsyncSearches();
    ~CAsyncSearches();
    CAsyncSearches(const CAsyncSearches&) = delete;
    CAsyncSearches& operator=(const CAsyncSearches&) = delete;

    // Opens a search of login owner and queues its job: 0 and the handle,
    // 14 when the login holds kMaxOpen searches already, 1 after StopAll.
    int Start(quint64 owner, std::shared_ptr<Job> job, unsigned& handle);
    // The search's progress (0..100): 0, or 8 for an unknown or stopped
    // handle or another login's; the job's own code when it failed (the
    // search stays open until stopped).
    int Progress(quint64 owner, unsigned handle, unsigned& progress);
    // The job of a finished search, for reading its results: 0, 8 as for
    // Progress, 2 while it still runs, the job's code when it failed.
    int Finished(quint64 owner, unsigned handle, std::shared_ptr<Job>& job);
    // Ends the search: 0, or 8 for an unknown handle or another login's.
    int Stop(quint64 owner, unsigned handle);
    // Drops every search not of login owner (a logout or a new login).
    void KeepOnly(quint64 owner);
    // Open searches of the login.
    int OpenCount(quint64 owner);
    // Stops every search and waits for the jobs that run; later starts
    // answer 1 until Restart.
    void StopAll();
    void Restart();

    // The worker that runs jobs; tests may replace it by a synchronous one.
    using Runner = std::function<void(std::function<void()>)>;
    void SetRunner(Runner runner);

private:
    struct Search;
    void Execute(const std::shared_ptr<Search>& search);
    std::shared_ptr<Search> Find(quint64 owner, unsigned handle, int& rc);

    QMutex m_mutex;
    QWaitCondition m_idle;
    std::map<unsigned, std::shared_ptr<Search>> m_searches;
    unsigned m_nextHandle = 1;
    int m_running = 0;
    bool m_stopped = false;
    Runner m_runner;
};
