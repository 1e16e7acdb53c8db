#pragma once
// One poll of the follow-up of a monitoring task's deployment: the
// service's progress read, and the count of polls without a change of the
// percentage after which the follow-up gives up.

class TaskProgressPoll
{
public:
    enum Step
    {
        kFailed,    // the read failed: Code() says why
        kDone,      // at 100
        kMoving,    // below 100, changed or not yet stalled
        kStalled,   // the same percentage for the stall limit of polls
    };

    explicit TaskProgressPoll(int nStallPolls) : m_nStallPolls(nStallPolls) {}

    // A new follow-up: no percentage seen, no poll counted.
    void Reset();
    // Reads the progress into nPercent and counts the poll.
    Step Poll(int& nPercent);
    int Code() const { return m_nCode; }

private:
    int m_nStallPolls;
    int m_nLast = -1;
    int m_nSame = 0;
    int m_nCode = 0;
};
