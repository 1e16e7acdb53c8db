#pragma once
// For tests that need an alarm plan at work: one enabled plan (all-day
// template) with one rule of an alarm type on a source, playing one camera;
// and an observer that keeps the alarms the service raises.

#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <QMutex>
#include <QPair>

#include <list>
#include <string>

namespace alarm_plan_test {

// Adds and enables the plan; its id, or 0 when the service refused.
inline qint64 AddEnabledPlan(const std::string& strName, int nType, qint64 lSource, qint64 lLiveChn, int nPlayTime)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CAlarmLinkRule rule;
    rule.m_oAlarmSrc.nAlarmType = nType;
    rule.m_oAlarmSrc.lSrcId = lSource;
    CLinkLiveBean live;
    live.m_lChnId = lLiveChn;
    live.m_nPlayTime = nPlayTime;
    rule.m_lstLinkLive.push_back(live);
    CAlarmPlanBean plan;
    plan.m_strName = strName;
    plan.m_lTemplateId = 1;
    plan.m_lstLinkRule.push_back(rule);
    if (pSvc->AlarmAddPlan(plan) != 0)
        return 0;
    std::list<CAlarmPlanInfo> lstPlans;
    if (pSvc->AlarmGetAllPlans(lstPlans) != 0)
        return 0;
    std::list<CBatchTaskResult> lstItems(1);
    for (const CAlarmPlanInfo& p : lstPlans) {
        if (p.m_strName == strName)
            lstItems.front().lId = p.m_lPlanId;
    }
    if (lstItems.front().lId == 0 || pSvc->AlarmEnablePlan(1, lstItems) != 0 || lstItems.front().nResult != 0)
        return 0;
    return lstItems.front().lId;
}

// Keeps the type and source of each alarm the service raises.
class AlarmRecorder : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean* a) override
    {
        QMutexLocker lock(&m_mutex);
        m_alarms << qMakePair(a->nAlarmType, qint64(a->lSourceId));
    }
    QList<QPair<int, qint64>> Alarms()
    {
        QMutexLocker lock(&m_mutex);
        return m_alarms;
    }

private:
    QMutex m_mutex;
    QList<QPair<int, qint64>> m_alarms;
};

} // namespace alarm_plan_test
