#pragma once
// Worker threads of the cloud device page: login, logout, refresh,
// management changes and time synchronisation.

#include "framework/taskthread.h"
#include "svc/beans.h"

#include <QString>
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

// Sets the clocks of the devices one after the other; a stop between two
// devices ends the run. Counts what succeeded and failed.
class CloudTimeSyncThread : public TaskThread
{
    Q_OBJECT
public:
    explicit CloudTimeSyncThread(std::list<DEV_ID> lstId);
    int Succeeded() const { return m_nOk; }
    int Failed() const { return m_nFailed; }

protected:
    int DoTask() override;

private:
    std::list<DEV_ID> m_lstId;
    int m_nOk = 0;
    int m_nFailed = 0;
};
