/*
 * Registers itself for the task event group while it lives and keeps a copy of each reported task
 * under a mutex, so a test can read the results through Tasks() while events may still arrive.
 */
#pragma once
// Collects the download tasks the service reports (group 14, code 74), in
// the order they first appeared, each with its last record.

#include "svc/servicemanager.h"
#include "svc/download/beans_download.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

class TaskWatch : public IObserver<CEventBean>
{
public:
    TaskWatch() { CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK); }
    ~TaskWatch() override { CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK); }

    void Update(CEventBean* pData) override
    {
        // lParam2 carries the bean's address as a number, so zero is ruled out before the cast.
        if (pData->nType != EVENT_TASK_PROGRESS || pData->lParam3 != 1 || !pData->lParam2)
            return;
        const auto* pTask = reinterpret_cast<const CDownloadTaskBean*>(pData->lParam2);
        QMutexLocker oLock(&m_oMutex);
        if (!m_mapTasks.contains(pTask->nTaskId))
            m_lstOrder << pTask->nTaskId;
        // A repeated id overwrites its copy but keeps its place in the order list.
        m_mapTasks[pTask->nTaskId] = *pTask;
    }

    QList<CDownloadTaskBean> Tasks()
    {
        // Waits before locking: Update() needs the same mutex.
        svc_test::WaitForEvents();
        QMutexLocker oLock(&m_oMutex);
        QList<CDownloadTaskBean> lst;
        for (qint64 nId : qAsConst(m_lstOrder))
            lst << m_mapTasks.value(nId);
        return lst;
    }

private:
    QMutex m_oMutex;
    QList<qint64> m_lstOrder;
    QMap<qint64, CDownloadTaskBean> m_mapTasks;
};
