#pragma once
// Worker threads of the cloud device page: login, logout, refresh,
// management changes and time synchronisation.

#include "framework/taskthread.h"
#include "svc/core/beans_core.h"

#include <QAtomicInt>
#include <QList>
#include <QString>
#include <QThread>
#include <list>

class DevCloudLoginThread : public TaskThread
{
    Q_OBJECT
public:
    DevCloudLoginThread(QString user, QString password);

protected:
    int DoTask() override;

private:
    QString m_strUser;
    QString m_strPassword;
};

class DevCloudLogoutThread : public TaskThread
{
    Q_OBJECT
protected:
    int DoTask() override;
};

class DevCloudRefreshThread : public TaskThread
{
    Q_OBJECT
protected:
    int DoTask() override;
};

class DevCloudManageThread : public TaskThread
{
    Q_OBJECT
public:
    DevCloudManageThread(std::list<DEV_ID> lstId, bool bManage);

protected:
    int DoTask() override;

private:
    std::list<DEV_ID> m_lstId;
    bool m_bManage;
};

// Sets the clocks of the devices one after the other, whatever each one
// answers; Stop() ends the walk before its next device. Counts what
// succeeded and failed in the last run. Its owner reports the end through
// finished().
class CloudTimeSyncThread : public QThread
{
    Q_OBJECT
public:
    CloudTimeSyncThread();
    // Called before start(), never while the thread runs.
    virtual void SetDevList(const QList<DEV_ID>& lstDevice);
    virtual void Stop();
    int Succeeded() const { return m_nOk.loadAcquire(); }
    int Failed() const { return m_nFailed.loadAcquire(); }

protected:
    void run() override;

private:
    QList<DEV_ID> m_lstDevice;
    QAtomicInt m_nStop{0};
    QAtomicInt m_nOk{0};
    QAtomicInt m_nFailed{0};
};
