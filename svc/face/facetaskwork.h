#pragma once
// The one piece of background work of the recognition tasks, for the task
// operations of other modules: under CFaceTaskStore::Lock() they Settle
// what is over, start their own work (CFaceTaskStore::StartWork) and, once
// the lock is given back, Publish what ended.

#include "facetaskstore.h"

namespace FaceTaskWork {

struct Settled
{
    bool ended = false;
    CFaceTaskStore::WorkEnded by;
};

Settled Settle(CServiceManagerPrivate& d);
void Publish(CServiceManagerPrivate& d, const Settled& settled);

} // namespace FaceTaskWork
