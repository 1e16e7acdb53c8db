#pragma once
// Workers of the camera and recorder list: add, delete, modify, channel
// synchronisation and channel renaming, each answering the service's code.

#include "framework/taskthread.h"

#include "svc/device/beans_device.h"

#include <QList>
#include <list>

// Adds the records, then applies each added device's PTZ channel settings.
class DevTKAddTKThread : public TaskThread
{
    Q_OBJECT
public:
    DevTKAddTKThread(const std::list<CDeviceBean>& lstDev, int nCount);
    // After a successful add: the first failed PTZ setting (0 none) and
    // whether some added device had no PTZ channel.
    int PtzResult() const { return m_nPtzRc; }
    bool HadNoPtz() const { return m_bNoPtz; }

protected:
    int DoTask() override;

private:
    std::list<CDeviceBean> m_lstDev;
    int m_nCount;
    int m_nPtzRc = 0;
    bool m_bNoPtz = false;
};

class DevTKDeleteThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevTKDeleteThread(const QList<qint64>& lstId);

protected:
    int DoTask() override;

private:
    QList<qint64> m_lstId;
};

// Stores the edited record, then its channels' PTZ settings.
class DevTKModifyThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevTKModifyThread(const CDeviceBean& dev);
    int PtzResult() const { return m_nPtzRc; }
    bool HadNoPtz() const { return m_bNoPtz; }

protected:
    int DoTask() override;

private:
    CDeviceBean m_oDev;
    int m_nPtzRc = 0;
    bool m_bNoPtz = false;
};

class DevTKSyncThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevTKSyncThread(const QList<qint64>& lstId);

protected:
    int DoTask() override;

private:
    QList<qint64> m_lstId;
};

// Renames the changed channels in order, each read first so that only its
// name changes; stops at the first failure.
class DevTKRenameThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevTKRenameThread(const std::list<CDeviceResource>& lstChn);
    int Renamed() const { return m_nRenamed; }

protected:
    int DoTask() override;

private:
    std::list<CDeviceResource> m_lstChn;
    int m_nRenamed = 0;
};
