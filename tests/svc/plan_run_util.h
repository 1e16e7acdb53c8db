#pragma once
// For the tests of running sequence plans (view plans on live pages, scene
// plans on walls): the notices as pairs by code, and the records of an
// interval plan and of a control.

#include "svc/sequence/beans_sequence.h"
#include "svc/observer.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>

#include <list>

namespace plan_test {

using Pairs = QList<QPair<qint64, qint64>>;

// Keeps each notice as its code, lParam1 and lParam3, or lParam2 instead of
// lParam3 for the code given (whose page is its second parameter).
class PairNotices : public IObserver<CEventBean>
{
public:
    explicit PairNotices(int nSecondInParam2 = -1) : m_nSecondInParam2(nSecondInParam2) {}

    void Update(CEventBean* pData) override
    {
        QMutexLocker lock(&m_mutex);
        m_seen.append({pData->nType, pData->lParam1, pData->nType == m_nSecondInParam2 ? pData->lParam2 : pData->lParam3});
    }
    // (lParam1, lParam3 or lParam2) of the notices of code, in their order.
    Pairs Of(int code) const
    {
        QMutexLocker lock(&m_mutex);
        Pairs out;
        for (const Seen& s : m_seen) {
            if (s.code == code)
                out.append(qMakePair(s.first, s.second));
        }
        return out;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_seen.clear();
    }

private:
    struct Seen
    {
        int code;
        qint64 first;
        qint64 second;
    };
    const int m_nSecondInParam2;
    mutable QMutex m_mutex;
    QList<Seen> m_seen;
};

// A plan that steps through the resources (views or scenes) every 30 s.
inline CPatrolPlanInfo IntervalPlan(const char* name, const std::list<qint64>& resources)
{
    CPatrolPlanInfo p;
    p.strPlanName = name;
    p.nPlanMode = PLAN_MODE_INTERVAL;
    p.intervalInfo.nInterval = 30;
    p.intervalInfo.lstResId = resources;
    return p;
}

// The control ctrl (SEQ_PLAN_CTRL_*) of a plan.
inline CSeqPlanPlayCtrlInfo PlanCtrl(qint64 planId, int ctrl)
{
    CSeqPlanPlayCtrlInfo c;
    c.lPlanId = planId;
    c.nCtrl = ctrl;
    return c;
}

} // namespace plan_test
