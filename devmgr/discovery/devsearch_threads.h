#pragma once
// Workers of the device search dialog: the search of the network, and the
// batch add of found IPC and NVR devices.

#include "framework/taskthread.h"
#include "svc/device/beans_device.h"

#include <QMetaType>
#include <QMutex>
#include <list>

Q_DECLARE_METATYPE(DEV_COMMDEVICES)

// Registers "DEV_COMMDEVICES&" for the queued result signal.
void RegisterDiscoveryTypes();

class SendProbeThread : public TaskThread
{
    Q_OBJECT
public:
    SendProbeThread(DevSearchCond cond, DEV_COMMDEVICES& lst, void* pOwner);

    const DevSearchCond& Condition() const { return m_cond; }

signals:
    void sig_DevSearchFinished(DEV_COMMDEVICES& oDeviceList);

protected:
    int DoTask() override;

private:
    QMutex m_mutex;
    DEV_COMMDEVICES m_lstDevices;
    DevSearchCond m_cond;
    void* m_pOwner;
};

// Adds the devices at once (all or none); the service's code is the result.
class DevBatchAddThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevBatchAddThread(std::list<CDeviceBean> lstDev);

    const std::list<CDeviceBean>& Devices() const { return m_lstDevices; }

protected:
    int DoTask() override;

private:
    std::list<CDeviceBean> m_lstDevices;
};
