/*
 * Drives live results for one kind of recognition: the loop member keeps the schedule and calls
 * back into this class for intervals, due channels and the periodic resync. The channels come from
 * one subscription registry that all kinds share, and a derived class supplies IntervalOf and
 * RaiseDue.
 */
#include "livegenerator.h"

#include "recognitionkinds.h"
#include "svc/core/servicemanager_p.h"
#include "svc/resultcode.h"
#include "svc/session/rightcheck.h"

#include <mutex>

CSmartSubscriptions& CLiveGenerator::Subscriptions()
{
    static CSmartSubscriptions s_subscriptions;
    return s_subscriptions;
}

CLiveGenerator::CLiveGenerator(int kind, int resyncMs)
    : m_kind(kind),
      m_loop({[this](qint64 chn, quint64 n) { return IntervalOf(chn, n); },
              [this](const CLiveSchedule::Due& due) { return RaiseAll(due); },
              resyncMs > 0 ? std::function<void()>([this] { FollowLocked(); }) : nullptr, resyncMs})
{
    // Made before any generator, so that it outlives them all.
    Subscriptions();
}

CLiveGenerator::~CLiveGenerator() = default;

void CLiveGenerator::FollowLocked()
{
    m_loop.SyncLocked(Subscriptions().Channels(m_kind));
}

// BeforeFollow runs without the loop's mutex, FollowingLocked with it held. Notify comes after the
// release, so that a woken thread can take the mutex.
void CLiveGenerator::SubscriptionsChanged()
{
    const std::set<qint64> channels = Subscriptions().Channels(m_kind);
    BeforeFollow(channels);
    {
        std::lock_guard<std::mutex> lock(m_loop.Mutex());
        FollowingLocked();
        m_loop.SyncLocked(channels);
    }
    m_loop.Notify();
}

void CLiveGenerator::SetManual(bool manual)
{
    m_loop.SetManual(manual);
}

int CLiveGenerator::Advance(int ms)
{
    return m_loop.Advance(ms);
}

// Returns how many results were raised. The read lock comes before the check of started and store,
// and is held until the last channel is done.
int CLiveGenerator::RaiseAll(const CLiveSchedule::Due& due)
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    if (!d)
        return 0;
    CServiceManagerPrivate::LifeReadLock life(d);
    if (!d->started.load() || !d->store)
        return 0;
    // A user whose role lost the kind's live right sees no more results.
    CUserBean user;
    if (d->session.LoggedIn() && d->session.QueryUserInfo(user) == SVC_OK
        && !SvcRights::Holds(*d->store, user, RecognitionKinds::Of(m_kind)->right))
        return 0;
    int raised = 0;
    for (const auto& item : due) {
        if (RaiseDue(*d, item.first, item.second) == SVC_OK)
            ++raised;
    }
    return raised;
}
