// CServiceManager: cloud accounts, their devices, the NAT probe and the
// installer paths of the matching client version.
#include "svc/servicemanager.h"

#include "cloudstore.h"
#include "svc/core/failureinjector.h"
#include "svc/core/passwordhash.h"
#include "svc/resultcode.h"
#include "svc/core/secretbox.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/session/rightcheck.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#define CLOUD_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_cloud", __LINE__, text)

namespace {

constexpr int kErrNotAuthorized = 5010;    // "User has not been authorized."
constexpr int kErrNoUser = 5012;           // "The user does not exist."
constexpr int kEventCloudChanged = 2;      // group 0: the cloud devices changed
constexpr int kDefaultNatDelayMs = 600;

struct Simulation
{
    QMutex mutex;
    int natResult = SVC_OK;
    int natType = 6;                       // port restricted cone NAT
    int natDelayMs = kDefaultNatDelayMs;
    CVMSVerInfo verInfo;
};

Simulation& simulation()
{
    static Simulation s;
    return s;
}

bool knownRegion(int region)
{
    return region == 0 || region == 1;
}

QString plainPassword(const std::string& password, bool& ok)
{
    ok = true;
    if (!CSecretBox::IsSealed(password))
        return QString::fromStdString(password);
    std::string opened;
    ok = CSecretBox::Open(password, opened) == SVC_OK;
    return QString::fromStdString(opened);
}

QString webUrl(const QString& address, int port)
{
    const QHostAddress ip(address);
    const QString host = ip.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(address) : address;
    return QStringLiteral("http://%1:%2").arg(host).arg(port);
}

} // namespace

int CServiceManager::SessionLoginCloud(int region, const std::string& account, const std::string& password)
{
    CServiceManagerPrivate::Call call(*d, "SessionLoginCloud");
    if (call.rc)
        return call.rc;
    // A new attempt replaces the account logged in so far, also when it fails.
    d->session.SetCloudAccount(0);
    const QString name = QString::fromStdString(account).trimmed();
    if (!knownRegion(region) || name.isEmpty())
        return SVC_ERR_INVALID_PARAM;

    qint64 accountId = 0;
    QString hash;
    const int rc = CCloudStore::FindAccount(*d->store, region, name, accountId, hash);
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        return rc;
    bool opened = false;
    const QString plain = plainPassword(password, opened);
    if (rc == SVC_ERR_NOT_FOUND) {
        // As slow as a wrong password, so that timing does not tell accounts.
        static const QString dummy = CPasswordHash::Make(QStringLiteral("-"));
        CPasswordHash::Verify(plain, dummy);
        CLOUD_LOG(3, QStringLiteral("Cloud login refused: unknown account in region %1").arg(region));
        return SVC_ERR_WRONG_LOGIN;
    }
    if (!opened || !CPasswordHash::Verify(plain, hash)) {
        CLOUD_LOG(3, QStringLiteral("Cloud login refused: wrong password for account %1").arg(accountId));
        return SVC_ERR_WRONG_LOGIN;
    }
    if (CPasswordHash::NeedsRehash(hash)) {
        // An older hash form is replaced now that the password is known.
        const QString fresh = CPasswordHash::Make(plain);
        if (fresh.isEmpty() || CCloudStore::SetAccountHash(*d->store, accountId, fresh) != SVC_OK)
            CLOUD_LOG(4, QStringLiteral("Cannot renew the password hash of cloud account %1").arg(accountId));
    }
    d->session.SetCloudAccount(accountId);
    CLOUD_LOG(2, QStringLiteral("Cloud account %1 logged in (region %2)").arg(accountId).arg(region));
    return SVC_OK;
}

int CServiceManager::SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& lstDev)
{
    lstDev.clear();
    CServiceManagerPrivate::Call call(*d, "SessiongGetCloudDeviceInfo");
    if (call.rc)
        return call.rc;
    const qint64 accountId = d->session.CloudAccount();
    if (accountId == 0)
        return kErrNotAuthorized;
    return CCloudStore::Devices(*d->store, accountId, lstDev);
}

int CServiceManager::SessionLoginCloudDev(CCloudDevBean& dev)
{
    CServiceManagerPrivate::Call call(*d, "SessionLoginCloudDev");
    if (call.rc)
        return call.rc;
    const qint64 accountId = d->session.CloudAccount();
    if (accountId == 0)
        return kErrNotAuthorized;
    d->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, 1);
    CCloudDevBean listed;
    int rc = CCloudStore::FindDevice(*d->store, accountId, dev.strDevId, listed);
    if (rc != SVC_OK)
        return rc;
    if (listed.nStatus != 1) {
        CLOUD_LOG(3, QStringLiteral("Cloud device %1 is offline").arg(QString::fromStdString(listed.strDevId)));
        return SVC_ERR_NETWORK;
    }
    d->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, 2);

    CUserBean user;
    rc = CCloudStore::FindUser(*d->store, QString::fromStdString(listed.strUser), user);
    if (rc == SVC_ERR_NOT_FOUND)
        return kErrNoUser;
    if (rc != SVC_OK)
        return rc;
    QString address;
    int port = 0;
    CSession::ServerOf(*d->store, address, port);
    user.strServerIp = address.toStdString();
    user.nPort = port;
    user.nLoginMode = 0;
    user.strDevName = listed.strDevName;
    CSession::ServerFacts(*d->store, user);
    user.nRemainTimes = CSession::kMaxTries;
    user.nLockMinutes = CSession::kLockMinutes;
    user.strClientVersion = QCoreApplication::applicationVersion().toStdString();
    user.strWebUrl = webUrl(address, port).toStdString();
    user.nWallRight = SvcRights::RoleEditsWalls(*d->store, user.nRoleId) ? 1 : 0;
    d->session.OpenVouched(user);
    dev = listed;
    d->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, 3);
    return SVC_OK;
}

int CServiceManager::GetNatType(int region, int& type)
{
    type = 0;
    int result = SVC_OK;
    int answer = 0;
    int delayMs = 0;
    {
        CServiceManagerPrivate::Call call(*d, "GetNatType");
        if (call.rc)
            return call.rc;
        if (!knownRegion(region))
            return SVC_ERR_INVALID_PARAM;
        Simulation& s = simulation();
        QMutexLocker lock(&s.mutex);
        result = s.natResult;
        answer = s.natType;
        delayMs = s.natDelayMs;
    }
    // The probe takes its time; not under the library's life-cycle lock, so
    // that a service stop does not wait for it.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < delayMs) {
        if (!d->started.load())
            return SVC_ERR_FAILED;
        QThread::msleep(static_cast<unsigned long>(qBound<qint64>(1, delayMs - timer.elapsed(), 20)));
    }
    if (result != SVC_OK)
        return result;
    type = answer;
    return SVC_OK;
}

int CServiceManager::GetVMSVersionInfo(const CLoginServerInfo& server, CCloudDevBean cloudDev, bool cloudLogin,
                                       CVMSVerInfo& info)
{
    Q_UNUSED(server);
    Q_UNUSED(cloudDev);
    Q_UNUSED(cloudLogin);
    info = CVMSVerInfo();
    CServiceManagerPrivate::Call call(*d, "GetVMSVersionInfo");
    if (call.rc)
        return call.rc;
    if (!d->session.LoggedIn())
        return SVC_ERR_FAILED;
    Simulation& s = simulation();
    QMutexLocker lock(&s.mutex);
    info = s.verInfo;
    return SVC_OK;
}

// ---- test seams ----------------------------------------------------------------

namespace svc_test {

void SetNatTypeAnswer(int result, int type, int delayMs)
{
    Simulation& s = simulation();
    QMutexLocker lock(&s.mutex);
    s.natResult = result;
    s.natType = type;
    s.natDelayMs = delayMs < 0 ? kDefaultNatDelayMs : delayMs;
}

void SetVmsVersionInfo(const std::string& path32, const std::string& path64)
{
    Simulation& s = simulation();
    QMutexLocker lock(&s.mutex);
    s.verInfo.strPath32 = path32;
    s.verInfo.strPath64 = path64;
}

int SetCloudDeviceStatus(const std::string& devId, int status)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        if (status != 0 && status != 1)
            return int(SVC_ERR_INVALID_PARAM);
        bool changed = false;
        const int rc = CCloudStore::SetDeviceStatus(*d.store, devId, status, changed);
        if (rc == SVC_OK && changed)
            d.Emit(kEventCloudChanged, EVENT_GROUP_DEVICE);
        return rc;
    });
}

} // namespace svc_test
