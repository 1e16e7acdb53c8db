#include "alarmhistory_querytask.h"

#include "svc/servicemanager.h"

AlarmHistoryQueryTask::AlarmHistoryQueryTask(const CAlarmQueryCond& cond, bool bCount, unsigned int nTotal,
                                             int nPage, int nPerPage, int nGeneration)
    : m_cond(cond), m_bCount(bCount), m_nTotal(nTotal), m_nPage(nPage), m_nPerPage(qMax(1, nPerPage)),
      m_nGeneration(nGeneration)
{
}

int AlarmHistoryQueryTask::PageCount(unsigned int nTotal, int nPerPage)
{
    const unsigned int per = static_cast<unsigned int>(qMax(1, nPerPage));
    return qMax(1, static_cast<int>((nTotal + per - 1) / per));
}

int AlarmHistoryQueryTask::DoTask()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_bCount) {
        unsigned int total = 0;
        if (int rc = pSvc->AlarmQueryElement(m_cond, total)) {
            m_bCountFailed = true;
            return rc;
        }
        m_nTotal = total;
    }
    m_nPage = qBound(1, m_nPage, PageCount(m_nTotal, m_nPerPage));
    const unsigned int start = static_cast<unsigned int>(m_nPage - 1) * static_cast<unsigned int>(m_nPerPage);
    m_cond.nStart = start;
    m_cond.nCount = m_nTotal > start ? qMin<unsigned int>(m_nTotal - start, static_cast<unsigned int>(m_nPerPage)) : 0;
    std::list<CAlarmBean> page;
    if (int rc = pSvc->AlarmQueryElement(m_cond, page))
        return rc;
    for (const CAlarmBean& a : page)
        m_listAlarm << a;
    return 0;
}
