#pragma once
// The live results of one recognition kind: the channels subscribed for it
// in the live registry, their schedule (CLiveSchedule: a thread, or the
// manual clock of the tests) and the round that raises the due results for
// the session while the service runs and its user holds the kind's right.
// Each kind gives the wait before a result and the making of one.

#include "liveschedule.h"
#include "smartsubscriptions.h"

#include <QtGlobal>

#include <set>

class CServiceManagerPrivate;

class CLiveGenerator
{
public:
    // The subscriptions of every kind (the live pages' windows).
    static CSmartSubscriptions& Subscriptions();

    // The kind's subscriptions changed: the schedule follows.
    void SubscriptionsChanged();

    // Manual clock for tests: nothing from the thread; Advance runs what ms
    // would bring on the caller's thread and answers the results raised.
    void SetManual(bool manual);
    int Advance(int ms);

protected:
    // resyncMs > 0: the thread follows the registry on every round, at
    // least that often, and before every Advance.
    CLiveGenerator(int kind, int resyncMs);
    // A kind ends the thread in its own destructor, while it can still raise.
    virtual ~CLiveGenerator();
    CLiveGenerator(const CLiveGenerator&) = delete;
    CLiveGenerator& operator=(const CLiveGenerator&) = delete;

    // The wait before result n of a channel (Loop().Mutex() held).
    virtual int IntervalOf(qint64 chn, quint64 n) const = 0;
    // Raises result n of a channel (the service's lifecycle lock held);
    // SVC_OK when it was sent.
    virtual int RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n) = 0;
    // Before the schedule follows channels, the lock not held.
    virtual void BeforeFollow(const std::set<qint64>& channels) { Q_UNUSED(channels); }
    // Before the schedule follows the subscriptions changed (lock held).
    virtual void FollowingLocked() {}

    CLiveSchedule& Loop() { return m_loop; }
    // The schedule follows the kind's subscribed channels (lock held).
    void FollowLocked();

private:
    int RaiseAll(const CLiveSchedule::Due& due);

    const int m_kind;
    CLiveSchedule m_loop;
};
