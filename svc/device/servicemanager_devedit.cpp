// Device management: adding, changing, deleting devices and their channels,
// the channel synchronisation and the device's own web page.

#include "svc/oplog/oplog.h"
#include "devicestore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/session/userstore.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace {

// Carries out device edits against the store and tells listeners about them. Adding, changing and
// deleting are split in two: the outer method writes the operation log, and its Run method checks
// the input, changes the store and sends events only after that change succeeded. A new device
// starts with known status 0, and connectLater sets it to 1 after a delay. Synchronising and
// opening the web page need status 1 and answer SVC_ERR_NETWORK before that. The last added
// devices and the URL opener are shared state, each under its own mutex.
constexpr int kDefaultConnectDelayMs = 1500;

std::atomic<int> g_connectDelayMs{kDefaultConnectDelayMs};

QMutex g_lastAddedMutex;
std::list<CDeviceBean> g_lastAdded;

QMutex g_openerMutex;
std::function<bool(const QUrl&)> g_urlOpener;

int devEditLogged(int rc, int line, const char* operation, const QString& subject = QString())
{
    return LogOperationResult(rc, "servicemanager_devedit", line, operation, subject);
}

// Stops at the first bad record and returns its code. An empty list passes, so the caller has to
// reject that itself.
int checkRecords(const std::list<CDeviceBean>& lstDev)
{
    for (const CDeviceBean& dev : lstDev) {
        if (const int rc = CDeviceStore::CheckRecord(dev))
            return rc;
    }
    return SVC_OK;
}

// Brings the new devices online, as a reachable device connects.
// A decoder's coming online reaches the decoder trees too.
void connectLater(const std::list<qint64>& ids, const std::list<qint64>& decoders)
{
    // The id lists are captured by value because the caller's lists are gone by the time the timer
    // fires.
    auto connectAll = [ids, decoders] {
        // Looked up when the lambda runs rather than captured, since the manager may have gone
        // during the delay. Without one there is nothing to update.
        CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
        if (!d)
            return;
        for (qint64 id : ids)
            d->SetDeviceStatus(id, 1);
        for (qint64 id : decoders)
            d->Emit(EVENT_DECODER_CHANNELS_CHANGED, EVENT_GROUP_DECODER, id);
    };
    const int delay = g_connectDelayMs.load();
    // Without an application object there is no event loop to fire a timer, so the devices connect
    // at once on the calling thread. A delay of 0 takes the same path.
    if (delay <= 0 || !QCoreApplication::instance()) {
        connectAll();
        return;
    }
    QObject* app = QCoreApplication::instance();
    // A single-shot timer needs a thread with an event loop, which the caller's may lack. The
    // queued call therefore starts it on the application object's thread, and with app as its
    // context the timer can't fire once that object is destroyed.
    QMetaObject::invokeMethod(app, [app, delay, connectAll] { QTimer::singleShot(delay, app, connectAll); },
                              Qt::QueuedConnection);
}

bool openUrl(const QUrl& url)
{
    // The opener is copied under the lock and called after its release, so a slow opener blocks
    // nobody and one that calls SetUrlOpener doesn't deadlock.
    std::function<bool(const QUrl&)> opener;
    {
        QMutexLocker lock(&g_openerMutex);
        opener = g_urlOpener;
    }
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace

// Gives code outside this source file the same opener, a replaced one included, as openUrl itself
// has internal linkage.
bool SvcOpenUrl(const QUrl& url)
{
    return openUrl(url);
}

int CServiceManager::DevAddElement(std::list<CDeviceBean>& lstDev)
{
    return SvcOps::Logged(*d, "DevAddElement", DevAddElementRun(lstDev), OpLog::NamesText(lstDev),
                          OpLog::AddressesText(lstDev));
}

int CServiceManager::DevAddElementRun(std::list<CDeviceBean>& lstDev)
{
    SVC_CALL("DevAddElement");
    if (lstDev.empty())
        return devEditLogged(SVC_ERR_INVALID_PARAM, __LINE__, "DevAddElement");
    // All records are checked before the first is stored, so one bad record in a list of five
    // means none is added.
    if (const int rc = checkRecords(lstDev))
        return devEditLogged(rc, __LINE__, "DevAddElement");
    // Work goes on in a copy, and the caller's list is swapped only after the store accepted the
    // devices. A failed add thus leaves it as it was passed in.
    std::list<CDeviceBean> added = lstDev;
    const int rc = CDeviceStore::Add(*d->store, added);
    if (rc != SVC_OK)
        return devEditLogged(rc, __LINE__, "DevAddElement");
    std::list<qint64> connecting, decoders, newIds;
    for (const CDeviceBean& dev : added)
        newIds.push_back(dev.lDevId);
    // Roles that hold every camera hold the new ones too.
    if (const int grantRc = CUserStore::ExtendFullRoles(*d->store, newIds))
        devEditLogged(grantRc, __LINE__, "DevAddElement");
    for (CDeviceBean& dev : added) {
        // The PTZ channels are taken from the stored record. If it can't be read, the device keeps
        // the list it came with.
        CDeviceBean stored;
        if (d->store->Device(dev.lDevId, stored) == SVC_OK)
            dev.lstPtzChannels = stored.lstPtzChannels;
        // Cleared before the copy goes into the last added list and back to the caller, so neither
        // carries the password.
        dev.strPassword.clear();
        connecting.push_back(dev.lDevId);
        if (dev.bDecoder)
            decoders.push_back(dev.lDevId);
    }
    {
        QMutexLocker lock(&g_lastAddedMutex);
        // Replaces the list instead of appending: after adding two devices and then one,
        // GetDevIDInfoList returns just the one.
        g_lastAdded = added;
    }
    {
        QMutexLocker lock(&d->statusMutex);
        // The status starts at 0 before any event goes out. The lock covers only this loop and is
        // released before Emit is called.
        for (const CDeviceBean& dev : added)
            d->knownStatus[dev.lDevId] = 0;
    }
    lstDev.swap(added);
    d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    // The decoder trees hear of the new decoders' outputs.
    for (qint64 id : decoders)
        d->Emit(EVENT_DECODER_CHANNELS_CHANGED, EVENT_GROUP_DECODER, id);
    // This has to come last. With a delay of 0 it sets status 1 right here, and the 0 written
    // above would otherwise overwrite what is known of the connected device.
    connectLater(connecting, decoders);
    return SVC_OK;
}

int CServiceManager::DevModifyElement(CDeviceBean& dev)
{
    return SvcOps::Logged(*d, "DevModifyElement", DevModifyElementRun(dev), QString::fromStdString(dev.strName),
                          QString::fromStdString(dev.strIp), QString::fromStdString(dev.strName));
}

int CServiceManager::DevModifyElementRun(CDeviceBean& dev)
{
    SVC_CALL("DevModifyElement");
    const QString subject = QStringLiteral("device %1").arg(dev.lDevId);
    // An id with a channel number belongs to a channel, not a device, so it counts as not found
    // just like 0 or a negative id.
    if (dev.lDevId <= 0 || ChnNoOfChn(dev.lDevId) != 0)
        return devEditLogged(SVC_ERR_NOT_FOUND, __LINE__, "DevModifyElement", subject);
    if (const int rc = CDeviceStore::CheckRecord(dev))
        return devEditLogged(rc, __LINE__, "DevModifyElement", subject);
    if (const int rc = CDeviceStore::Modify(*d->store, dev))
        return devEditLogged(rc, __LINE__, "DevModifyElement", subject);
    d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    return SVC_OK;
}

int CServiceManager::DevDelElements(std::list<qint64>& lstDevId)
{
    // Cloud devices of the logged-in cloud account go back to the cloud.
    if (MyCloudOwnsAll(lstDevId))
        return MyCloudDelDevices(lstDevId);
    // The names and addresses of the devices, read before they go.
    QStringList names, addresses;
    {
        // The block ends this call before DevDelElementsRun opens its own.
        CServiceManagerPrivate::Call call(*d, "OpLog");
        for (qint64 id : lstDevId) {
            CDeviceBean dev;
            // An unknown device still adds one entry to both lists, so they stay in step. For ids
            // 5 and 7 with 7 unknown, the names read "Gate,7" and the second address is empty.
            const bool known = !call.rc && d->store->Device(id, dev) == SVC_OK;
            names << (known ? QString::fromStdString(dev.strName) : QString::number(id));
            addresses << (known ? QString::fromStdString(dev.strIp) : QString());
        }
    }
    return SvcOps::Logged(*d, "DevDelElements", DevDelElementsRun(lstDevId), names.join(QLatin1Char(',')),
                          addresses.join(QLatin1Char(',')));
}

int CServiceManager::DevDelElementsRun(std::list<qint64>& lstDevId)
{
    SVC_CALL("DevDelElements");
    if (lstDevId.empty())
        return devEditLogged(SVC_ERR_INVALID_PARAM, __LINE__, "DevDelElements");
    if (const int rc = CDeviceStore::Delete(*d->store, lstDevId))
        return devEditLogged(rc, __LINE__, "DevDelElements");
    {
        // Forgotten only after the store deleted the devices, so a failed delete leaves their
        // known status in place.
        QMutexLocker lock(&d->statusMutex);
        for (qint64 id : lstDevId)
            d->knownStatus.erase(id);
    }
    d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    return SVC_OK;
}

namespace {

// The names of devices (their ids when unknown), inside a call.
QString deviceNames(CServiceManagerPrivate& d, const std::list<qint64>& ids)
{
    QStringList names;
    for (qint64 id : ids) {
        CDeviceBean dev;
        names << (d.store->Device(id, dev) == SVC_OK ? QString::fromStdString(dev.strName) : QString::number(id));
    }
    return names.join(QLatin1Char(','));
}

} // namespace

// The synchronisation consists of checking that each device is known and has status 1, then
// sending one channels event. The first device that fails ends it, and no event goes out even if
// those before it passed.
int CServiceManager::DevSyncChannelInfo(std::list<qint64>& lstDevId)
{
    QString names;
    const int result = [&]() -> int {
        SVC_CALL("DevSyncChannelInfo");
        // Read before the checks, so the log entry names the devices when one of them fails.
        names = deviceNames(*d, lstDevId);
        if (lstDevId.empty())
            return devEditLogged(SVC_ERR_INVALID_PARAM, __LINE__, "DevSyncChannelInfo");
        for (qint64 id : lstDevId) {
            CDeviceBean dev;
            const QString subject = QStringLiteral("device %1").arg(id);
            if (const int rc = d->store->Device(id, dev))
                return devEditLogged(rc, __LINE__, "DevSyncChannelInfo", subject);
            if (dev.nStatus != 1)
                return devEditLogged(SVC_ERR_NETWORK, __LINE__, "DevSyncChannelInfo", subject);
        }
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "DevSyncChannelInfo", result, names);

}

int CServiceManager::DevRefreshDeviceList(tagDeviceType type)
{
    SVC_CALL("DevRefreshDeviceList");
    // The type is only checked. RefreshDevices takes no argument, so both types lead to the same
    // refresh, and the result returned here doesn't tell how it went.
    if (type != DEVICE_TYPE_ENCODER && type != DEVICE_TYPE_DECODER)
        return SVC_ERR_INVALID_PARAM;
    CServiceManagerPrivate* priv = d.get();
    d->bus.Post([priv] { priv->RefreshDevices(); });
    return SVC_OK;
}

int CServiceManager::GetDevIDInfoList(std::list<CDeviceBean>& lstDev)
{
    // Emptied first, so a call that fails leaves no old entries behind.
    lstDev.clear();
    SVC_CALL("GetDevIDInfoList");
    QMutexLocker lock(&g_lastAddedMutex);
    lstDev = g_lastAdded;
    return SVC_OK;
}

int CServiceManager::SetChlDetailList(qint64 devId, std::list<CDeviceChannel>& lstChn)
{
    QString names;
    const int result = [&]() -> int {
        SVC_CALL("SetChlDetailList");
        // Resolved before the change, so a refused one is logged with the device's name too, or
        // with its id if it is unknown.
        names = deviceNames(*d, {devId});
        const QString subject = QStringLiteral("device %1").arg(devId);
        if (const int rc = CDeviceStore::SetPtz(*d->store, devId, lstChn))
            return devEditLogged(rc, __LINE__, "SetChlDetailList", subject);
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "SetChlDetailList", result, names);

}

bool CServiceManager::IsDevIpAddressExists(std::string& strIp)
{
    CServiceManagerPrivate::Call call(*d, "IsDevIpAddressExists");
    if (call.rc)
        return false;
    bool used = false;
    // A failed query gives false, just as an unused address does, so false doesn't prove that the
    // address is free.
    return CDeviceStore::AddressUsed(*d->store, strIp, 0, used) == SVC_OK && used;
}

int CServiceManager::DevGotoRemoteConfig(qint64 devId, int /*nKind*/)
{
    SVC_CALL("DevGotoRemoteConfig");
    const QString subject = QStringLiteral("device %1").arg(devId);
    CDeviceBean dev;
    if (devId <= 0 || ChnNoOfChn(devId) != 0)
        return devEditLogged(SVC_ERR_NOT_FOUND, __LINE__, "DevGotoRemoteConfig", subject);
    if (const int rc = d->store->Device(devId, dev))
        return devEditLogged(rc, __LINE__, "DevGotoRemoteConfig", subject);
    // Tested before the status: a device without an address has no page to open whether it is
    // online or not.
    if (dev.strIp.empty())
        return devEditLogged(SVC_ERR_NOT_SUPPORTED, __LINE__, "DevGotoRemoteConfig", subject);
    if (dev.nStatus != 1)
        return devEditLogged(SVC_ERR_NETWORK, __LINE__, "DevGotoRemoteConfig", subject);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QString::fromStdString(dev.strIp));
    // Port 80 is what http uses by default, so it is left out, as is an unset port of 0. A port of
    // 8080 is written into the URL.
    if (dev.nPort > 0 && dev.nPort != 80)
        url.setPort(dev.nPort);
    url.setPath(QStringLiteral("/"));
    return openUrl(url) ? int(SVC_OK) : devEditLogged(SVC_ERR_NOT_SUPPORTED, __LINE__, "DevGotoRemoteConfig", subject);
}

namespace svc_test {

void SetDevConnectDelay(int ms)
{
    // A negative value restores the default of 1500 ms, and 0 makes connectLater run at once.
    g_connectDelayMs.store(ms < 0 ? kDefaultConnectDelayMs : ms);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    // Passing an empty function brings back the desktop's own handler, as openUrl falls back to
    // it.
    QMutexLocker lock(&g_openerMutex);
    g_urlOpener = std::move(opener);
}

} // namespace svc_test
