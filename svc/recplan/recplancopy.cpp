#include "recplancopy.h"

#include "svc/resultcode.h"

#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

const int kCopyStepDelayMs = 100;

std::atomic<int> g_copyStepDelayMs{-1};
// The hold and the stop wake a pausing worker.
std::mutex g_copyMutex;
std::condition_variable g_copyWake;
bool g_copyHeld = false;

} // namespace

struct CRecPlanCopyTasks::Data
{
    QThreadPool pool;
    std::atomic<int> nextTaskId{0};
    std::atomic<bool> stopping{false};

    Data() { pool.setMaxThreadCount(1); }
    ~Data() { pool.waitForDone(); }

    // The time of one target (and any hold); false when the copies stop.
    bool Pause()
    {
        const int delay = g_copyStepDelayMs.load() >= 0 ? g_copyStepDelayMs.load() : kCopyStepDelayMs;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
        std::unique_lock<std::mutex> lock(g_copyMutex);
        g_copyWake.wait_until(lock, until, [this] { return stopping.load(); });
        g_copyWake.wait(lock, [this] { return stopping.load() || !g_copyHeld; });
        return !stopping.load();
    }

    void SetStopping(bool stop)
    {
        {
            std::lock_guard<std::mutex> lock(g_copyMutex);
            stopping.store(stop);
        }
        g_copyWake.notify_all();
    }

    void Run(const std::list<qint64>& targets, const Apply& apply, const Report& report)
    {
        bool ended = false;
        int endRc = SVC_OK;
        int index = 0;
        for (qint64 target : targets) {
            ++index;
            if (!ended && !Pause()) {
                ended = true;
                endRc = SVC_ERR_FAILED;
            }
            int rc = endRc;
            if (!ended) {
                rc = apply(target, ended);
                if (ended)
                    endRc = rc;
            }
            report(index, target, rc);
        }
    }
};

CRecPlanCopyTasks& CRecPlanCopyTasks::Instance()
{
    static CRecPlanCopyTasks instance;
    return instance;
}

CRecPlanCopyTasks::CRecPlanCopyTasks()
    : d(new Data)
{
}

CRecPlanCopyTasks::~CRecPlanCopyTasks()
{
    d->SetStopping(true);
    delete d;
}

int CRecPlanCopyTasks::NextTaskId()
{
    return ++d->nextTaskId;
}

void CRecPlanCopyTasks::Queue(const std::list<qint64>& targets, const Apply& apply, const Report& report)
{
    Data* data = d;
    d->pool.start(QRunnable::create([data, targets, apply, report]() { data->Run(targets, apply, report); }));
}

void CRecPlanCopyTasks::StopAll()
{
    d->SetStopping(true);
    d->pool.waitForDone();
    d->SetStopping(false);
}

bool CRecPlanCopyTasks::WaitIdle(int ms)
{
    return d->pool.waitForDone(ms);
}

void CRecPlanCopyTasks::SetStepDelay(int ms)
{
    g_copyStepDelayMs.store(ms);
}

void CRecPlanCopyTasks::Hold(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(g_copyMutex);
        g_copyHeld = hold;
    }
    g_copyWake.notify_all();
}
