// CServiceManager: the cloud account of the device management page, its own
// and shared cloud devices, their management in this client and the shares.
#include "svc/servicemanager.h"

#include "cloudstore.h"
#include "mycloudstore.h"
#include "svc/core/nametext.h"
#include "svc/core/passwordhash.h"
#include "svc/core/secretbox.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/device/devicestore.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUrl>

#define MYCLOUD_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_mycloud", __LINE__, text)

namespace {

constexpr int kErrNotAuthorized = 5010;    // "User has not been authorized."
constexpr int kErrNoUser = 5012;           // "The user does not exist."
constexpr int kErrShareSelf = 2052;        // "Cannot share with yourself."
constexpr int kErrDevLimit = 11605;        // "The number of devices reached the upper limit."
constexpr int kEventCloudChanged = 2;      // group 0: the cloud devices changed
constexpr int kOfflineStatus = 2035;

QAtomicInt g_refreshDelayMs(300);
QAtomicInt g_rebootDelayMs(4000);

QString loginUser(CServiceManagerPrivate& d)
{
    QMutexLocker lock(&d.myCloudMutex);
    return d.myCloudUser;
}

QString plainPassword(const char* password, bool& ok)
{
    ok = true;
    const std::string text = password ? password : "";
    if (!CSecretBox::IsSealed(text))
        return QString::fromStdString(text);
    std::string opened;
    ok = CSecretBox::Open(text, opened) == SVC_OK;
    return QString::fromStdString(opened);
}

// The account of either region, by name.
int findAccount(CStore& store, const QString& name, qint64& id, QString& hash)
{
    int rc = CCloudStore::FindAccount(store, 1, name, id, hash);
    if (rc == SVC_ERR_NOT_FOUND)
        rc = CCloudStore::FindAccount(store, 0, name, id, hash);
    return rc;
}

// An address for a cloud device that came without one.
QString installAddress(const CDeviceBean& dev)
{
    const QHostAddress ip(QString::fromStdString(dev.strIp));
    if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isNull())
        return ip.toString();
    const quint32 n = quint32(dev.lDevId % 65000) + 1;
    return QStringLiteral("100.64.%1.%2").arg(n / 254).arg(n % 254 + 1);
}

QStringList rightsOf(const std::string& rights)
{
    return QString::fromStdString(rights).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

int CServiceManager::MyCloudLogin(const char* user, const char* password)
{
    CServiceManagerPrivate::Call call(*d, "MyCloudLogin");
    if (call.rc)
        return SvcOps::Log(*d, "MyCloudLogin", call.rc);
    const QString name = QString::fromUtf8(user ? user : "").trimmed();
    if (name.isEmpty())
        return SvcOps::Log(*d, "MyCloudLogin", SVC_ERR_INVALID_PARAM);
    qint64 accountId = 0;
    QString hash;
    const int rc = findAccount(*d->store, name, accountId, hash);
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        return SvcOps::Log(*d, "MyCloudLogin", rc, name);
    bool opened = false;
    const QString plain = plainPassword(password, opened);
    if (rc == SVC_ERR_NOT_FOUND) {
        static const QString dummy = CPasswordHash::Make(QStringLiteral("-"));
        CPasswordHash::Verify(plain, dummy);
        MYCLOUD_LOG(3, QStringLiteral("Cloud device login refused: unknown account"));
        return SvcOps::Log(*d, "MyCloudLogin", SVC_ERR_WRONG_LOGIN, name);
    }
    if (!opened || !CPasswordHash::Verify(plain, hash)) {
        MYCLOUD_LOG(3, QStringLiteral("Cloud device login refused: wrong password for account %1").arg(accountId));
        return SvcOps::Log(*d, "MyCloudLogin", SVC_ERR_WRONG_LOGIN, name);
    }
    {
        QMutexLocker lock(&d->myCloudMutex);
        d->myCloudUser = name;
    }
    // Devices managed before (or by the site) join the installation now.
    std::list<qint64> pending;
    if (CMyCloudStore::ManagedWithoutDevice(*d->store, name, pending) == SVC_OK) {
        for (qint64 id : pending)
            MyCloudJoin(name, id);
    }
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "MyCloudLogin", SVC_OK, name);
}

void CServiceManager::MyCloudLogout()
{
    CServiceManagerPrivate::Call call(*d, "MyCloudLogout");
    if (call.rc)
        return;
    QString was;
    {
        QMutexLocker lock(&d->myCloudMutex);
        was.swap(d->myCloudUser);
    }
    if (was.isEmpty())
        return;
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    SvcOps::Log(*d, "MyCloudLogout", SVC_OK, was, QString(), QString(), 271);
}

int CServiceManager::MyCloudRefresh()
{
    int delayMs = 0;
    {
        CServiceManagerPrivate::Call call(*d, "MyCloudRefresh");
        if (call.rc)
            return call.rc;
        if (loginUser(*d).isEmpty())
            return kErrNotAuthorized;
        delayMs = g_refreshDelayMs.loadAcquire();
    }
    // The cloud answers after a moment; not under the life-cycle lock.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < delayMs) {
        if (!d->started.load())
            return SVC_ERR_FAILED;
        QThread::msleep(static_cast<unsigned long>(qBound<qint64>(1, delayMs - timer.elapsed(), 20)));
    }
    CServiceManagerPrivate::Call call(*d, "MyCloudRefresh");
    if (call.rc)
        return call.rc;
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SVC_OK;
}

int CServiceManager::MyCloudGetLoginUser(std::string& user)
{
    user.clear();
    CServiceManagerPrivate::Call call(*d, "MyCloudGetLoginUser");
    if (call.rc)
        return call.rc;
    const QString name = loginUser(*d);
    if (name.isEmpty())
        return kErrNotAuthorized;
    user = name.toStdString();
    return SVC_OK;
}

void CServiceManager::MyCloudGotoWebUrl(int page)
{
    QUrl url;
    {
        CServiceManagerPrivate::Call call(*d, "MyCloudGotoWebUrl");
        if (call.rc)
            return;
        if (page != 0 && page != 1)
            return;
        // The addresses are settings of the service (record 10).
        CServiceParam param;
        CSettingsRecords::Get(d->store.get(), SYSCFG_SERVICE, &param, &typeid(CServiceParam));
        url = QUrl(QString::fromStdString(page == 0 ? param.strCloudRegisterUrl : param.strCloudPasswordUrl));
    }
    // A machine without a browser just opens nothing.
    if (!SvcOpenUrl(url))
        MYCLOUD_LOG(3, QStringLiteral("No browser opened %1").arg(url.toString()));
}

std::string CServiceManager::MyCloudGetAlias(qint64 devId)
{
    CServiceManagerPrivate::Call call(*d, "MyCloudGetAlias");
    if (call.rc)
        return std::string();
    const QString account = loginUser(*d);
    QString alias;
    if (account.isEmpty() || CMyCloudStore::Alias(*d->store, account, devId, alias) != SVC_OK)
        return std::string();
    return alias.toStdString();
}

int CServiceManager::MyCloudRenameDevice(qint64 devId, const char* name, int sync)
{
    CServiceManagerPrivate::Call call(*d, "MyCloudRenameDevice");
    if (call.rc)
        return SvcOps::Log(*d, "MyCloudRenameDevice", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "MyCloudRenameDevice", kErrNotAuthorized);
    if (const int rc = SvcNames::Check(QString::fromUtf8(name ? name : ""), "name"))
        return SvcOps::Log(*d, "MyCloudRenameDevice", rc, QString::fromUtf8(name ? name : ""));
    const QString text = QString::fromUtf8(name ? name : "").trimmed();
    if (text.isEmpty() || text.size() > CMyCloudStore::kMaxName)
        return SvcOps::Log(*d, "MyCloudRenameDevice", SVC_ERR_INVALID_PARAM, text);
    CDeviceBean dev;
    int rc = CMyCloudStore::Record(*d->store, account, devId, CSvcConfig::Instance().Now(), dev);
    if (rc != SVC_OK)
        return SvcOps::Log(*d, "MyCloudRenameDevice", rc, text);
    rc = CMyCloudStore::SetAlias(*d->store, account, devId, text);
    // Only an own device is renamed on the cloud.
    if (rc == SVC_OK && sync && dev.strOwner.empty())
        rc = CMyCloudStore::RenameOnCloud(*d->store, devId, text);
    if (rc == SVC_OK && dev.lRelateId > 0) {
        if (CMyCloudStore::SetInstallDevice(*d->store, dev.lRelateId, 0, text) == SVC_OK)
            d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    }
    if (rc == SVC_OK)
        d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "MyCloudRenameDevice", rc, QString::fromStdString(dev.strName), text);
}

int CServiceManager::MyCloudShareDevice(qint64 devId, const CShareDevInfo& share)
{
    CServiceManagerPrivate::Call call(*d, "MyCloudShareDevice");
    if (call.rc)
        return SvcOps::Log(*d, "MyCloudShareDevice", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "MyCloudShareDevice", kErrNotAuthorized);
    const QString to = QString::fromStdString(share.strShareTo).trimmed();
    const N_TIME_T now = CSvcConfig::Instance().Now();
    CDeviceBean dev;
    int rc = CMyCloudStore::Record(*d->store, account, devId, now, dev);
    if (rc == SVC_OK && !dev.strOwner.empty())
        rc = SVC_ERR_NOT_FOUND;                 // only own devices are shared
    if (rc == SVC_OK && to.isEmpty())
        rc = SVC_ERR_INVALID_PARAM;
    if (rc == SVC_OK && to.compare(account, Qt::CaseInsensitive) == 0)
        rc = kErrShareSelf;
    if (rc == SVC_OK) {
        qint64 id = 0;
        QString hash;
        rc = findAccount(*d->store, to, id, hash);
        if (rc == SVC_ERR_NOT_FOUND)
            rc = kErrNoUser;
    }
    if (rc == SVC_OK && !rightsOf(dev.strShareRights).contains(QString::fromStdString(share.strRights)))
        rc = SVC_ERR_INVALID_PARAM;
    if (rc == SVC_OK && (share.nValidUntil <= now || QString::fromStdString(share.strRemarks).size() > CMyCloudStore::kMaxRemarks))
        rc = SVC_ERR_INVALID_PARAM;
    if (rc == SVC_OK)
        rc = CMyCloudStore::AddShare(*d->store, account, devId, share);
    if (rc == SVC_OK)
        d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "MyCloudShareDevice", rc, QString::fromStdString(dev.strName), to);
}

int CServiceManager::MyCloudUnShareDevice(const CShareDevInfo& share)
{
    CServiceManagerPrivate::Call call(*d, "MyCloudUnShareDevice");
    if (call.rc)
        return SvcOps::Log(*d, "MyCloudUnShareDevice", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "MyCloudUnShareDevice", kErrNotAuthorized);
    bool ok = false;
    const qint64 shareId = QString::fromStdString(share.strShareId).toLongLong(&ok);
    const int rc = ok ? CMyCloudStore::RemoveShare(*d->store, account, shareId) : int(SVC_ERR_NOT_FOUND);
    if (rc == SVC_OK)
        d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "MyCloudUnShareDevice", rc, QString::fromStdString(share.strDevName),
                       QString::fromStdString(share.strShareTo));
}

int CServiceManager::MyCloudUnShareDevice(qint64 devId)
{
    CServiceManagerPrivate::Call call(*d, "MyCloudUnShareDevice");
    if (call.rc)
        return SvcOps::Log(*d, "MyCloudUnShareDevice", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "MyCloudUnShareDevice", kErrNotAuthorized);
    CDeviceBean dev;
    const N_TIME_T now = CSvcConfig::Instance().Now();
    int rc = CMyCloudStore::Record(*d->store, account, devId, now, dev);
    int removed = 0;
    if (rc == SVC_OK)
        rc = CMyCloudStore::RemoveShares(*d->store, account, devId, removed);
    if (rc == SVC_OK && removed == 0)
        rc = SVC_ERR_NOT_FOUND;
    if (rc == SVC_OK) {
        // A shared device no longer shared leaves the management.
        if (dev.nManaged && !dev.strOwner.empty())
            MyCloudLeave(account, devId, dev.lRelateId);
        d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    }
    return SvcOps::Log(*d, "MyCloudUnShareDevice", rc, QString::fromStdString(dev.strName));
}

int CServiceManager::MyCloudGetShareList(std::list<CShareDevInfo>& lstShare)
{
    lstShare.clear();
    SVC_CALL("MyCloudGetShareList");
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return kErrNotAuthorized;
    return CMyCloudStore::Shares(*d->store, account, lstShare);
}

int CServiceManager::DevGetCloudDeviceList(std::list<CDeviceBean>& lstAll, std::list<CDeviceBean>& lstShared,
                                           std::list<CDeviceBean>& lstManaged,
                                           std::list<CDeviceBean>& lstSharedManaged)
{
    lstAll.clear();
    lstShared.clear();
    lstManaged.clear();
    lstSharedManaged.clear();
    SVC_CALL("DevGetCloudDeviceList");
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return kErrNotAuthorized;
    return CMyCloudStore::Lists(*d->store, account, CSvcConfig::Instance().Now(), lstAll, lstShared, lstManaged,
                                lstSharedManaged);
}

int CServiceManager::DevGetCloudDeviceList(tagDevCloudType type, std::list<CDeviceBean>& lstDev)
{
    std::list<CDeviceBean> sets[4];
    const int rc = DevGetCloudDeviceList(sets[0], sets[1], sets[2], sets[3]);
    lstDev.clear();
    if (rc != SVC_OK)
        return rc;
    if (type < DEV_CLOUD_ALL || type > DEV_CLOUD_SHARED_MANAGED)
        return SVC_ERR_INVALID_PARAM;
    lstDev.swap(sets[type]);
    return SVC_OK;
}

int CServiceManager::MyCloudJoin(const QString& account, qint64 devId)
{
    CDeviceBean cloud;
    int cameras = 1;
    int rc = CMyCloudStore::Record(*d->store, account, devId, CSvcConfig::Instance().Now(), cloud, nullptr, &cameras);
    if (rc != SVC_OK)
        return rc;
    const QString alias = [&] {
        QString a;
        CMyCloudStore::Alias(*d->store, account, devId, a);
        return a;
    }();
    CDeviceBean inst;
    inst.strName = alias.isEmpty() ? cloud.strName : alias.toStdString();
    inst.strIp = installAddress(cloud).toStdString();
    inst.nPort = 80;
    inst.nDevType = cameras > 1 ? 1 : 2;
    inst.strModel = cloud.strModel;
    inst.strDevId = cloud.strRegCode;
    inst.strDevDesc = "cloud";
    std::list<CDeviceBean> added{inst};
    rc = CDeviceStore::Add(*d->store, added);
    if (rc != SVC_OK) {
        MYCLOUD_LOG(4, QStringLiteral("Cloud device %1 cannot join the installation: %2").arg(devId).arg(rc));
        return rc;
    }
    const qint64 installId = added.front().lDevId;
    CMyCloudStore::SetInstallDevice(*d->store, installId, cloud.nDevType, QString());
    rc = CMyCloudStore::SetManaged(*d->store, account, devId, 1, installId);
    {
        QMutexLocker lock(&d->statusMutex);
        d->knownStatus[installId] = 0;
    }
    d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    if (cloud.nCloudOnline)
        d->SetDeviceStatus(installId, 1);
    return rc;
}

int CServiceManager::MyCloudLeave(const QString& account, qint64 devId, qint64 installId)
{
    CDeviceBean cloud;
    if (installId <= 0 && CMyCloudStore::Record(*d->store, account, devId, CSvcConfig::Instance().Now(), cloud) == SVC_OK)
        installId = cloud.lRelateId;
    const int rc = CMyCloudStore::SetManaged(*d->store, account, devId, 0, 0);
    if (installId > 0 && CDeviceStore::Delete(*d->store, {installId}) == SVC_OK) {
        {
            QMutexLocker lock(&d->statusMutex);
            d->knownStatus.erase(installId);
        }
        d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
        d->Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    }
    return rc;
}

int CServiceManager::DevUpdateManageState(std::list<qint64>& lstDevId, int manage)
{
    CServiceManagerPrivate::Call call(*d, "DevUpdateManageState");
    if (call.rc)
        return SvcOps::Log(*d, "DevUpdateManageState", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "DevUpdateManageState", kErrNotAuthorized);
    if (lstDevId.empty() || (manage != 0 && manage != 1))
        return SvcOps::Log(*d, "DevUpdateManageState", SVC_ERR_INVALID_PARAM);
    const N_TIME_T now = CSvcConfig::Instance().Now();
    std::list<qint64> change;
    QSet<qint64> seen;
    for (qint64 id : lstDevId) {
        CDeviceBean dev;
        if (const int rc = CMyCloudStore::Record(*d->store, account, id, now, dev))
            return SvcOps::Log(*d, "DevUpdateManageState", rc, QString::number(lstDevId.size()));
        if (!seen.contains(id) && (dev.nManaged != 0) != (manage != 0))
            change.push_back(id);
        seen.insert(id);
    }
    if (manage) {
        int managed = 0;
        if (const int rc = CMyCloudStore::CountManaged(*d->store, account, managed))
            return SvcOps::Log(*d, "DevUpdateManageState", rc);
        if (managed + int(change.size()) > CMyCloudStore::kMaxManaged)
            return SvcOps::Log(*d, "DevUpdateManageState", kErrDevLimit, QString::number(change.size()));
    }
    int rc = SVC_OK;
    for (qint64 id : change) {
        const int one = manage ? MyCloudJoin(account, id) : MyCloudLeave(account, id);
        if (one != SVC_OK)
            rc = one;
    }
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "DevUpdateManageState", rc, QString::number(change.size()),
                       manage ? QStringLiteral("1") : QStringLiteral("0"), QString(), manage ? 272 : 273);
}

int CServiceManager::DevAddElement(CDeviceBean& dev, int /*nOrgId*/)
{
    CServiceManagerPrivate::Call call(*d, "DevAddElement");
    if (call.rc)
        return SvcOps::Log(*d, "DevAddElement", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "DevAddElement", kErrNotAuthorized);
    const QString code = QString::fromStdString(dev.strRegCode).trimmed();
    const QString name = QString::fromStdString(dev.strName).trimmed();
    if (const int rc = SvcNames::Check(dev.strName, "strName"))
        return SvcOps::Log(*d, "DevAddElement", rc, name);
    if (code.isEmpty() || code.size() > CMyCloudStore::kMaxRegCode || name.size() > CMyCloudStore::kMaxName)
        return SvcOps::Log(*d, "DevAddElement", SVC_ERR_INVALID_PARAM, name);
    qint64 id = 0;
    const int rc = CMyCloudStore::Claim(*d->store, account, code, name, id);
    if (rc != SVC_OK)
        return SvcOps::Log(*d, "DevAddElement", rc, name);
    dev.lDevId = id;
    d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE, id);
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "DevAddElement", SVC_OK, name, QString(), QString(), 274);
}

bool CServiceManager::MyCloudOwnsAll(const std::list<qint64>& lstDevId)
{
    if (lstDevId.empty())
        return false;
    CServiceManagerPrivate::Call call(*d, "MyCloudGetAlias");
    if (call.rc)
        return false;
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return false;
    for (qint64 id : lstDevId) {
        CDeviceBean dev;
        if (CMyCloudStore::Record(*d->store, account, id, CSvcConfig::Instance().Now(), dev) != SVC_OK
            || !dev.strOwner.empty())
            return false;
    }
    return true;
}

int CServiceManager::MyCloudDelDevices(std::list<qint64>& lstDevId)
{
    CServiceManagerPrivate::Call call(*d, "DevDelElements");
    if (call.rc)
        return SvcOps::Log(*d, "DevDelElements", call.rc);
    const QString account = loginUser(*d);
    int rc = SVC_OK;
    QStringList names;
    for (qint64 id : lstDevId) {
        CDeviceBean dev;
        if (CMyCloudStore::Record(*d->store, account, id, CSvcConfig::Instance().Now(), dev) != SVC_OK)
            continue;
        if (dev.nManaged)
            MyCloudLeave(account, id);
        const int one = CMyCloudStore::Release(*d->store, account, id);
        if (one != SVC_OK) {
            rc = one;
            continue;
        }
        names << QString::fromStdString(dev.strName);
        d->Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE, id, 1);
    }
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    return SvcOps::Log(*d, "DevDelElements", rc, names.join(QLatin1Char(',')), QString(), QString(), 275);
}

int CServiceManager::DevRebootSystem(qint64 devId)
{
    CServiceManagerPrivate::Call call(*d, "DevRebootSystem");
    if (call.rc)
        return SvcOps::Log(*d, "DevRebootSystem", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "DevRebootSystem", kErrNotAuthorized);
    CDeviceBean dev;
    int rc = CMyCloudStore::Record(*d->store, account, devId, CSvcConfig::Instance().Now(), dev);
    if (rc == SVC_OK && !dev.nCloudOnline)
        rc = kOfflineStatus;
    if (rc != SVC_OK)
        return SvcOps::Log(*d, "DevRebootSystem", rc, QString::fromStdString(dev.strName));
    CMyCloudStore::SetOnline(*d->store, devId, 0);
    d->Emit(EVENT_DEVICE_STATUS, EVENT_GROUP_DEVICE, devId, kOfflineStatus);
    if (dev.lRelateId > 0)
        d->SetDeviceStatus(dev.lRelateId, 0);
    d->Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
    const qint64 installId = dev.lRelateId;
    auto online = [devId, installId](CServiceManagerPrivate& r) {
        CMyCloudStore::SetOnline(*r.store, devId, 1);
        r.Emit(EVENT_DEVICE_STATUS, EVENT_GROUP_DEVICE, devId, 1);
        if (installId > 0)
            r.SetDeviceStatus(installId, 1);
        r.Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
        return 0;
    };
    const int delay = g_rebootDelayMs.loadAcquire();
    QObject* app = QCoreApplication::instance();
    if (!app) {
        online(*d);
    } else {
        // Back online a moment later, on the application's thread.
        QMetaObject::invokeMethod(
            app, [app, delay, online] { QTimer::singleShot(delay, app, [online] { svc_test::WithRunning(online); }); },
            Qt::QueuedConnection);
    }
    return SvcOps::Log(*d, "DevRebootSystem", SVC_OK, QString::fromStdString(dev.strName));
}

int CServiceManager::DevSyncTime(qint64 devId)
{
    CServiceManagerPrivate::Call call(*d, "DevSyncTime");
    if (call.rc)
        return SvcOps::Log(*d, "DevSyncTime", call.rc);
    const QString account = loginUser(*d);
    if (account.isEmpty())
        return SvcOps::Log(*d, "DevSyncTime", kErrNotAuthorized);
    CDeviceBean dev;
    quint32 capability = 0;
    int rc = CMyCloudStore::Record(*d->store, account, devId, CSvcConfig::Instance().Now(), dev, &capability);
    if (rc == SVC_OK && !(capability & CLOUD_CAP_TIME_SYNC))
        rc = SVC_ERR_NOT_SUPPORTED;
    if (rc == SVC_OK && !dev.nCloudOnline)
        rc = kOfflineStatus;
    return SvcOps::Log(*d, "DevSyncTime", rc, QString::fromStdString(dev.strName));
}

namespace svc_test {

void SetMyCloudDelays(int refreshMs, int rebootMs)
{
    g_refreshDelayMs.storeRelease(qMax(0, refreshMs));
    g_rebootDelayMs.storeRelease(qMax(0, rebootMs));
}

int SeedMyCloudDevices(const std::string& owner, int count, int managed)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        return CMyCloudStore::SeedDevices(*d.store, QString::fromStdString(owner), count, managed);
    });
}

} // namespace svc_test
