#include "recplancopy.h"

#include "svc/resultcode.h"

#include <QElapsedTimer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace {

const int kCopyStepDelayMs = 100;

std::atomic<int> g_copyStepDelayMs{-1};
std::atomic<bool> g_copyHeld{false};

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
        QElapsedTimer waited;
        waited.start();
        while (!stopping.load() && (g_copyHeld.load() || waited.elapsed() < delay))
            QThread::msleep(static_cast<unsigned long>(qBound<qint64>(1, delay - waited.elapsed(), 5)));
        return !stopping.load();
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
    d->stopping.store(true);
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
    d->stopping.store(true);
    d->pool.waitForDone();
    d->stopping.store(false);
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
    g_copyHeld.store(hold);
}
