#pragma once
// Tasks and helpers shared by the framework tests.

#include "framework/taskthread.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// What a task did, kept beyond the task object's lifetime.
struct TaskProbe
{
    std::atomic<int> nRuns{0};
    std::atomic<bool> bStopSeen{false};
    std::atomic<bool> bGateOpen{false}; // the task returns once this is set
    std::atomic<bool> bEntered{false};  // DoTask has begun

    void Open() { bGateOpen = true; }
};

// Returns nRet once the probe's gate opens; with bPollStop it also returns
// early (with -100) when asked to stop. Gives up after 10 s so that a broken
// test cannot hang.
class GateTask : public TaskThread
{
public:
    GateTask(int nRet, std::shared_ptr<TaskProbe> pProbe, bool bPollStop = false)
        : m_nRet(nRet)
        , m_pProbe(std::move(pProbe))
        , m_bPollStop(bPollStop)
    {
    }

    int m_nOutput = 0; // an output member the handler reads

protected:
    int DoTask() override
    {
        ++m_pProbe->nRuns;
        m_pProbe->bEntered = true;
        QElapsedTimer timer;
        timer.start();
        while (!m_pProbe->bGateOpen && timer.elapsed() < 10000) {
            if (m_bPollStop && IsStop()) {
                m_pProbe->bStopSeen = true;
                return -100;
            }
            QThread::msleep(1);
        }
        m_nOutput = m_nRet * 10;
        return m_nRet;
    }

private:
    int m_nRet;
    std::shared_ptr<TaskProbe> m_pProbe;
    bool m_bPollStop;
};

// A task that returns at once.
inline GateTask* NewQuickTask(int nRet, const std::shared_ptr<TaskProbe>& pProbe)
{
    pProbe->Open();
    return new GateTask(nRet, pProbe);
}

// A task owner (WaitTaskWidget, WaitTaskDialog or a class derived from them)
// that records every result it receives.
template <class Base>
class ResultProbe : public Base
{
public:
    using Base::Base;

    struct Call
    {
        int nRet = 0;
        bool bThreadAlive = false;
        bool bOverlayShown = false;
        bool bRunning = false;
        int nOutput = 0;
    };

    QList<Call> m_lstCalls;
    int* m_pCallCounter = nullptr; // outlives the owner
    std::function<void(TaskThread*)> m_fnOnResult;
    QPointer<TaskThread> m_pLastThread;

protected:
    void OnTaskResult(int nRet, TaskThread* pThread) override
    {
        if (m_pCallCounter)
            ++*m_pCallCounter;
        Call call;
        call.nRet = nRet;
        call.bThreadAlive = !QPointer<TaskThread>(pThread).isNull();
        call.bOverlayShown = this->IsWaitShown();
        call.bRunning = this->IsTaskRunning();
        if (auto* pGate = dynamic_cast<GateTask*>(pThread))
            call.nOutput = pGate->m_nOutput;
        m_lstCalls.append(call);
        m_pLastThread = pThread;
        if (m_fnOnResult) {
            const auto fnOnResult = m_fnOnResult; // may delete this: touch nothing afterwards
            fnOnResult(pThread);
        }
    }
};
