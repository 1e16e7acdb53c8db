#pragma once
// One request of the history results on a worker thread: optionally the
// count of the condition, then one page of it. The page is brought into
// the range of the count first, so a page that no longer exists after a
// recount gives the last one.

#include "framework/taskthread.h"
#include "svc/alarm/beans_alarm.h"

#include <QList>

class AlarmHistoryQueryTask : public TaskThread
{
    Q_OBJECT
public:
    AlarmHistoryQueryTask(const CAlarmQueryCond& cond, bool bCount, unsigned int nTotal, int nPage, int nPerPage,
                          int nGeneration);

    // The page count of a total: at least 1.
    static int PageCount(unsigned int nTotal, int nPerPage);

    bool IsCount() const { return m_bCount; }
    bool CountFailed() const { return m_bCountFailed; }
    unsigned int Total() const { return m_nTotal; }
    int Page() const { return m_nPage; }
    int Generation() const { return m_nGeneration; }
    const CAlarmQueryCond& Cond() const { return m_cond; }
    const QList<CAlarmBean>& Alarms() const { return m_listAlarm; }

protected:
    int DoTask() override;

private:
    CAlarmQueryCond m_cond;
    bool m_bCount = false;
    bool m_bCountFailed = false;
    unsigned int m_nTotal = 0;
    int m_nPage = 1;
    int m_nPerPage = 20;
    int m_nGeneration = 0;
    QList<CAlarmBean> m_listAlarm;
};
