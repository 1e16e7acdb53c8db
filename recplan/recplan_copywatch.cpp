/*
 * Turns task events from the service into progress and result signals for the copies being
 * followed. Update only builds a notice by value and emits report_event, and the queued connection
 * takes it to OnEventReport on the thread this object lives on. Watch, Forget and OnEventReport
 * share m_mapTasks without a lock, so they must stay on that one thread.
 */
#include "recplan_copywatch.h"

#include "svc/servicemanager.h"
#include "svc/download/beans_download.h"
#include "svc/recplan/beans_recplan.h"

#include <list>

RecPlanCopyWatch::RecPlanCopyWatch(QObject* parent) : QObject(parent)
{
    // A queued connection stores its arguments by meta type, so the notice type must be registered
    // before the first event.
    qRegisterMetaType<RecPlanCopyNotice>("RecPlanCopyNotice");
    qRegisterMetaType<RecPlanCopyResult>("RecPlanCopyResult");
    connect(this, &RecPlanCopyWatch::report_event, this, &RecPlanCopyWatch::OnEventReport, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK);
}

RecPlanCopyWatch::~RecPlanCopyWatch()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK);
}

void RecPlanCopyWatch::Update(CEventBean* pEvent)
{
    // The payloads live only during this call: copy what is needed.
    if (!pEvent || pEvent->nType != EVENT_TASK_PROGRESS || !pEvent->lParam2)
        return;
    RecPlanCopyNotice oNotice;
    oNotice.nKind = static_cast<int>(pEvent->lParam3);
    if (oNotice.nKind == 2) {
        const auto* pTargets = reinterpret_cast<const std::list<qint64>*>(pEvent->lParam2);
        oNotice.nTaskId = static_cast<int>(pEvent->lParam1);
        oNotice.lstTargets = QList<qint64>(pTargets->begin(), pTargets->end());
    } else if (oNotice.nKind == 3) {
        const auto* pDone = reinterpret_cast<const CNewSubRecplanBean*>(pEvent->lParam2);
        oNotice.nTaskId = pDone->nTaskId;
        oNotice.lDevId = pDone->lDevId;
        oNotice.nResult = pDone->nResult;
    } else {
        return;
    }
    emit report_event(oNotice);
}

void RecPlanCopyWatch::Watch(int nTaskId, const QList<qint64>& lstTargets)
{
    if (nTaskId <= 0 || lstTargets.isEmpty())
        return;
    Task& task = m_mapTasks[nTaskId];
    task.lstTargets = lstTargets;
    task.oResult.nTaskId = nTaskId;
    emit progress(DoneCount(), TargetCount());
}

void RecPlanCopyWatch::Forget()
{
    m_mapTasks.clear();
}

int RecPlanCopyWatch::DoneCount() const
{
    int nDone = 0;
    for (const Task& task : m_mapTasks)
        nDone += task.nDone;
    return nDone;
}

int RecPlanCopyWatch::TargetCount() const
{
    int nTotal = 0;
    for (const Task& task : m_mapTasks)
        nTotal += task.lstTargets.size();
    return nTotal;
}

void RecPlanCopyWatch::OnEventReport(const RecPlanCopyNotice& oNotice)
{
    // Only the cameras of the copies followed count, each once.
    auto it = m_mapTasks.find(oNotice.nTaskId);
    // A notice counts only if it names the camera at position nDone. With targets 5 and 9 and
    // nDone 1, a second notice for 5 is ignored and 9 ends the copy.
    if (oNotice.nKind != 3 || it == m_mapTasks.end() || it->nDone >= it->lstTargets.size()
        || it->lstTargets.at(it->nDone) != oNotice.lDevId)
        return;
    Task& task = *it;
    ++task.nDone;
    if (oNotice.nResult == 0)
        ++task.oResult.nSucceeded;
    else
        task.oResult.lstFailed.append(qMakePair(oNotice.lDevId, oNotice.nResult));
    if (task.nDone < task.lstTargets.size()) {
        emit progress(DoneCount(), TargetCount());
        return;
    }
    // The result is copied out because erase destroys the task. Erasing before the signals keeps
    // the ended copy out of the counts and of IsRunning; after the last copy, progress reports 0
    // of 0.
    const RecPlanCopyResult oResult = task.oResult;
    m_mapTasks.erase(it);
    emit progress(DoneCount(), TargetCount());
    emit finished(oResult);
}
