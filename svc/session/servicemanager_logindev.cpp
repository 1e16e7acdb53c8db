// CServiceManager: login devices of the full mode and device discovery.
#include "svc/servicemanager.h"

#include "svc/core/eventbus.h"
#include "logindevstore.h"
#include "svc/device/discoverynet.h"
#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"

#include <QThread>

namespace {

// Discovery answers reach their observers on a thread of their own.
CEventBus<CDiscoveryBean>& DiscoveryBus()
{
    // Built on first use and shared by the whole process, so an observer gets the answers of
    // searches started through any CServiceManager object.
    static CEventBus<CDiscoveryBean> s_bus;
    return s_bus;
}

// Attach, detach and publish must use this same key list, otherwise answers miss their observers
// or a detach leaves one attached.
const std::vector<long long> kDiscoveryKeys{0};

// Tells the observers of login devices about a change that succeeded.
int announced(CServiceManagerPrivate& p, int rc, qint64 devId)
{
    // Emits only on success and passes rc through, so a caller can wrap the store call in its
    // return statement.
    if (rc == SVC_OK)
        p.Emit(EVENT_LOGIN_DEVICES_CHANGED, EVENT_GROUP_DEVICE, devId);
    return rc;
}

void publishAnswers(const std::list<CDiscoveryBean>& found)
{
    // Started here as well as on attach, because a search may run before any observer has
    // attached.
    DiscoveryBus().Start();
    for (const CDiscoveryBean& answer : found)
        DiscoveryBus().Publish(answer, kDiscoveryKeys);
}

} // namespace

void CServiceManager::GetLoginDevList(tagDevSubType subType, std::list<CDeviceBean>& lstDev, bool bFromWorker,
                                      bool bForced)
{
    // Both reloads read the same store; neither flag changes the answer.
    Q_UNUSED(bFromWorker);
    Q_UNUSED(bForced);
    // Cleared before the call opens, so a refused call hands back an empty list and not the
    // caller's old entries.
    lstDev.clear();
    CServiceManagerPrivate::Call call(*d, "GetLoginDevList");
    if (call.rc)
        return;
    CLoginDevStore::List(*d->store, subType, lstDev);
}

int CServiceManager::AddLoginDev(CDeviceBean& dev)
{
    CServiceManagerPrivate::Call call(*d, "AddLoginDev");
    if (call.rc)
        return call.rc;
    // The store works on a copy, so a failed add leaves the caller's bean as it was. On success
    // only the new id and the full-mode mark are copied back.
    CDeviceBean added = dev;
    const int rc = CLoginDevStore::Add(*d->store, added);
    if (rc != SVC_OK)
        return rc;
    dev.lDevId = added.lDevId;
    dev.nFullMode = 1;
    d->Emit(EVENT_LOGIN_DEVICES_CHANGED, EVENT_GROUP_DEVICE, added.lDevId);
    return SVC_OK;
}

int CServiceManager::ModifyLoginDev(qint64 devId, CDeviceBean dev)
{
    CServiceManagerPrivate::Call call(*d, "ModifyLoginDev");
    if (call.rc)
        return call.rc;
    return announced(*d, CLoginDevStore::Modify(*d->store, devId, dev), devId);
}

int CServiceManager::DelLoginDev(qint64 devId)
{
    CServiceManagerPrivate::Call call(*d, "DelLoginDev");
    if (call.rc)
        return call.rc;
    return announced(*d, CLoginDevStore::Remove(*d->store, devId), devId);
}

int CServiceManager::VerifyLoginDev(CDeviceBean dev)
{
    CServiceManagerPrivate::Call call(*d, "VerifyLoginDev");
    if (call.rc)
        return call.rc;
    // The delay blocks the calling thread; a delay of 0 skips the sleep.
    if (const int delay = CLoginDevStore::ConnectDelay())
        QThread::msleep(static_cast<unsigned long>(delay));
    return CLoginDevStore::Connect(*d->store, dev.strIp, dev.nPort, dev.strUser, dev.strPassword);
}

int CServiceManager::LoginDevCheckExist(CDeviceBean& dev)
{
    CServiceManagerPrivate::Call call(*d, "LoginDevCheckExist");
    if (call.rc)
        return call.rc;
    bool exists = false;
    if (int rc = CLoginDevStore::Exists(*d->store, dev.strIp, dev.nPort, dev.nDevSubType, exists))
        return rc;
    // Finding the device is reported as an error code: SVC_OK means that the address and sub type
    // are still free.
    return exists ? SVC_ERR_EXISTS : SVC_OK;
}

int CServiceManager::GetDevInfoByIpPort(CDeviceBean& dev)
{
    // Address and port are saved first, because they are both the search key and all that is kept
    // of the input when the lookup fails.
    const std::string ip = dev.strIp;
    const int port = dev.nPort;
    CDeviceBean found;
    int rc = SVC_OK;
    {
        CServiceManagerPrivate::Call call(*d, "GetDevInfoByIpPort");
        rc = call.rc ? call.rc : CLoginDevStore::ByAddress(*d->store, ip, port, found);
    }
    if (rc != SVC_OK) {
        // Drops whatever the lookup may have filled in before it failed. The caller's bean is then
        // overwritten too: it keeps address and port, and its other fields return to their
        // defaults.
        found = CDeviceBean();
        found.strIp = ip;
        found.nPort = port;
    }
    dev = found;
    return rc;
}

void CServiceManager::DevOnvifAttachEvent(IObserver<CDiscoveryBean>* pObserver)
{
    DiscoveryBus().Start();
    DiscoveryBus().Attach(pObserver, kDiscoveryKeys);
}

void CServiceManager::DevOnvifDetachEvent(IObserver<CDiscoveryBean>* pObserver)
{
    // Must name the observer and keys given on attach.
    DiscoveryBus().Detach(pObserver, kDiscoveryKeys);
}

int CServiceManager::DevOnvifDiscovery()
{
    // Declared outside the block so that the answers outlive the call, which ends before they are
    // published.
    std::list<CDiscoveryBean> found;
    {
        CServiceManagerPrivate::Call call(*d, "DevOnvifDiscovery");
        if (call.rc)
            return call.rc;
        if (int rc = CLoginDevStore::NetworkDevices(*d->store, found))
            return rc;
        std::list<CDiscoveryNet::Device> encoders;
        if (int rc = CDiscoveryNet::Range(*d->store, 0, 0, encoders))
            return rc;
        // Only entries of device class 0 are taken from this source; the login devices above are
        // added unfiltered.
        for (const CDiscoveryNet::Device& dev : encoders) {
            if (dev.bean.nDevClass == 0)
                found.push_back(dev.bean);
        }
    }
    // Reached only when both sources were read, so an error in either one publishes nothing, not
    // even the answers already collected.
    publishAnswers(found);
    return SVC_OK;
}

int CServiceManager::DevOnvifDiscovery(unsigned int nStartIp, unsigned int nEndIp)
{
    std::list<CDiscoveryBean> found;
    {
        CServiceManagerPrivate::Call call(*d, "DevOnvifDiscovery");
        if (call.rc)
            return call.rc;
        // Equal bounds are allowed and search a single address; only a reversed range is rejected.
        if (nStartIp > nEndIp)
            return SVC_ERR_INVALID_PARAM;
        std::list<CDiscoveryBean> logins;
        if (int rc = CLoginDevStore::NetworkDevices(*d->store, logins))
            return rc;
        for (const CDiscoveryBean& dev : logins) {
            const quint32 ip = CDiscoveryNet::IpValue(dev.strIp);
            // The login devices come without a range, so they are filtered here, with both ends
            // included: 10 to 20 keeps 10 and 20 and drops 21. The encoder query below gets the
            // bounds itself.
            if (ip >= nStartIp && ip <= nEndIp)
                found.push_back(dev);
        }
        std::list<CDiscoveryNet::Device> encoders;
        if (int rc = CDiscoveryNet::Range(*d->store, nStartIp, nEndIp, encoders))
            return rc;
        for (const CDiscoveryNet::Device& dev : encoders) {
            if (dev.bean.nDevClass == 0)
                found.push_back(dev.bean);
        }
    }
    // Published after the call has closed, as in the search without a range.
    publishAnswers(found);
    return SVC_OK;
}
