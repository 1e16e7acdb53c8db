#pragma once
// View sequence plans running on live pages.
//
// A live page (its live id) runs one view plan at a time: starting a plan on
// a page ends whatever ran there. A running plan switches its page to the
// view that is due (the timing of CScenePlanRun::DueScene) whenever Step
// finds it differs from the view it switched to last; a paused plan holds
// its view. Times are the library clock.

#include "svc/sequence/beans_sequence.h"

#include <functional>
#include <list>

class CStore;

class CViewPlanRun
{
public:
    enum
    {
        kRunning = 0,
        kStopped = 1,
        kPaused = 2
    };

    // The plan's state on the page: kRunning, kPaused or kStopped (also for
    // an unknown plan or a failed read).
    static int State(CStore& store, int liveId, qint64 planId);

    // Start, stop, pause or resume a view plan on the page: 8 for a plan
    // that is no view plan, 2 for another code or for pausing or resuming a
    // plan that does not run there. Stopping a stopped plan, pausing a
    // paused one and resuming a running one change nothing; starting a
    // running plan starts it afresh. changed: the plans whose state changed.
    static int Control(CStore& store, int liveId, const CSeqPlanPlayCtrlInfo& ctrl, N_TIME_T now,
                       std::list<qint64>& changed);

    // A page switched to a view by its plan.
    struct Switch
    {
        int liveId = 0;
        qint64 planId = 0;
        qint64 viewId = 0;
    };
    // The pages (every one for liveId -1) whose running plan is due another
    // view at now(), which is asked only while a plan runs; their shown view
    // is updated.
    static int Step(CStore& store, int liveId, const std::function<N_TIME_T()>& now, std::list<Switch>& switches);
};
