// CServiceManager: sessions and settings records.
#include "svc/face/face_templateserver.h"
#include "svc/settings/settingsarchive.h"
#include "svc/oplog/oplog.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/servicemanager.h"
#include "svc/alarm/alarmcenter.h"

#include "svc/core/failureinjector.h"
#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/favourite/favouritestore.h"
#include "logindevstore.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/store.h"

#include <QFileInfo>
#include <QThread>

// ---- sessions -----------------------------------------------------------------

int CServiceManager::SessionLogin(const std::string& address, int port, const std::string& user,
                                  const std::string& password, tagLoginFormMode mode, const std::string& text)
{
    const int rc = SessionLoginRun(address, port, user, password, mode, text);
    const QString name = QString::fromStdString(user);
    return OpLog::Logged(*d, rc, rc == 0 ? 0 : 1, name, rc == 0 ? QString() : QString::number(rc), QString(), name);
}

int CServiceManager::SessionLoginRun(const std::string& address, int port, const std::string& user,
                                     const std::string& password, tagLoginFormMode mode, const std::string& text)
{
    CServiceManagerPrivate::Call call(*d, "SessionLogin");
    if (call.rc)
        return call.rc;
    // A login over an open session (a user switch) replaces it only once it
    // has succeeded; a failed one leaves it whole.
    CUserBean leaving;
    const bool replacing = d->session.LoggedIn() && d->session.QueryUserInfo(leaving) == SVC_OK;
    const int rc = mode == LOGIN_FORM_FULL_DEVICE ? LoginDevSession(address, port, user, password, text)
                                                  : LoginServerSession(address, port, user, password, mode, text);
    if (rc == SVC_OK && replacing) {
        // What ran under the replaced session ends with it, and its logout
        // is logged before the new login.
        EndSessionWork();
        const QString name = QString::fromStdString(leaving.strUserName);
        OpLog::Write(*d, SVC_OK, 2, name, QString(), QString(), name);
    }
    return rc;
}

int CServiceManager::LoginServerSession(const std::string& address, int port, const std::string& user,
                                        const std::string& password, tagLoginFormMode mode, const std::string& text)
{
    CServiceManagerPrivate* priv = d.get();
    const int rc = d->session.Login(*d->store, address, port, user, password, mode, text, [priv](int step) {
        priv->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, step);
    });
    // An imported configuration takes effect with this session.
    if (rc == SVC_OK)
        CSettingsRecords::ApplyStaged(*d->store);
    // The member templates are downloaded from the session's web address.
    if (rc == SVC_OK)
        CFaceTemplateServer::Instance().Start(FaceTemplateListenPort(port), CFaceTemplateServer::WebFolder());
    return rc;
}

int CServiceManager::LoginDevSession(const std::string& address, int port, const std::string& user,
                                     const std::string& password, const std::string& text)
{
    d->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, 1);
    if (const int delay = CLoginDevStore::ConnectDelay())
        QThread::msleep(static_cast<unsigned long>(delay));
    CLoginDevStore::ConnectInfo device;
    // A device of the list logs in with its stored password.
    const std::string typed = CLoginDevStore::PasswordFor(*d->store, address, port, password);
    const int rc = CLoginDevStore::Connect(*d->store, address, port, user, typed, &device);
    if (rc != SVC_OK) {
        if (!d->session.LoggedIn())
            d->session.DeviceLoginFailed(address, port, user);
        return rc;
    }
    d->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, 2);
    CUserBean u;
    u.strUserName = user;
    u.nUserLevel = 1;
    u.strServerIp = address;
    u.nPort = port;
    u.nLoginMode = 1;
    u.strDevName = text.empty() ? device.name : text;
    u.strDevModel = device.model;
    u.strDevVersion = device.version;
    u.nRemainTimes = CSession::kMaxTries;
    u.nLockMinutes = CSession::kLockMinutes;
    u.nWallRight = 1;
    d->session.StartDeviceSession(u, typed);
    d->Emit(EVENT_LOGIN_PROGRESS, EVENT_GROUP_LOGIN, 3);
    return SVC_OK;
}

int CServiceManager::SessionLogout()
{
    // Without a session nothing ends and nothing is logged (the record of a
    // failed login is no session).
    CUserBean leaving;
    const bool open = d->session.LoggedIn() && d->session.QueryUserInfo(leaving) == SVC_OK;
    const int rc = SessionLogoutRun();
    if (!open)
        return rc;
    const QString name = QString::fromStdString(leaving.strUserName);
    return OpLog::Logged(*d, rc, 2, name, QString(), QString(), name);
}

int CServiceManager::SessionLogoutRun()
{
    CServiceManagerPrivate::Call call(*d, "SessionLogout");
    if (call.rc)
        return call.rc;
    d->session.Logout();
    EndSessionWork();
    return SVC_OK;
}

void CServiceManager::EndSessionWork()
{
    // The searches of an ended session end (only the current session's stay).
    d->searches.KeepOnly(d->session.Generation());
    // And its live recognition subscriptions.
    SmartSubscribeClear();
}

int CServiceManager::SessionGetLoginStatus()
{
    CServiceManagerPrivate::Call call(*d, "SessionGetLoginStatus");
    if (call.rc)
        return 0;
    return d->session.LoggedIn() ? 1 : 0;
}

int CServiceManager::SessionUnlock(const std::string& password)
{
    CUserBean user;
    const bool open = d->session.LoggedIn() && d->session.QueryUserInfo(user) == SVC_OK;
    bool locked = false;
    const int rc = SessionUnlockRun(password, locked);
    if (rc == SVC_OK || !open)
        return rc;
    // A refused unlock is logged as the failed login it counts as.
    const QString name = QString::fromStdString(user.strUserName);
    const int logged = OpLog::Logged(*d, rc, 1, name, QString::number(rc), QString(), name);
    // A user it leaves locked is out, as at the login form: the session ends
    // (its logout logged after the refusal), whatever the client does next.
    if (locked)
        SessionLogout();
    return logged;
}

int CServiceManager::SessionUnlockRun(const std::string& password, bool& locked)
{
    locked = false;
    CServiceManagerPrivate::Call call(*d, "SessionUnlock");
    if (call.rc)
        return call.rc;
    return d->session.Unlock(*d->store, password, locked);
}

int CServiceManager::SessionSetCallBack()
{
    CServiceManagerPrivate::Call call(*d, "SessionSetCallBack");
    if (call.rc)
        return call.rc;
    return d->session.LoggedIn() ? SVC_OK : SVC_ERR_FAILED;
}

int CServiceManager::SwitchUserInitialize()
{
    CServiceManagerPrivate::Call call(*d, "SwitchUserInitialize");
    if (call.rc)
        return call.rc;
    // The demo installation's data is ready as soon as the session is.
    return d->session.LoggedIn() ? SVC_OK : SVC_ERR_FAILED;
}

int CServiceManager::SubscribePushInfo()
{
    CServiceManagerPrivate::Call call(*d, "SubscribePushInfo");
    if (call.rc)
        return 0;
    return CSession::SubscribePush();
}

int CServiceManager::IsStandby()
{
    CServiceManagerPrivate::Call call(*d, "IsStandby");
    if (call.rc)
        return 0;
    return CSession::Standby();
}

int CServiceManager::SessionQueryUserInfo(CUserBean& user)
{
    user = CUserBean();
    CServiceManagerPrivate::Call call(*d, "SessionQueryUserInfo");
    if (call.rc)
        return call.rc;
    return d->session.QueryUserInfo(user);
}

int CServiceManager::GetCollectRoot(qint64& root)
{
    root = -1;
    CServiceManagerPrivate::Call call(*d, "GetCollectRoot");
    if (call.rc)
        return call.rc;
    return CFavouriteStore::Root(*d->store, root);
}

// ---- settings records -------------------------------------------------------------

int CServiceManager::GetSysConfig(int type, void* rec)
{
    return GetSysConfigOf(type, rec, nullptr);
}

int CServiceManager::SetSysConfig(int type, const void* rec)
{
    return SetSysConfigOf(type, rec, nullptr);
}

int CServiceManager::GetSysConfigOf(int type, void* rec, const std::type_info* recType)
{
    // Not through Call: records 13 and 14 are served before start-up too.
    CServiceManagerPrivate::LifeReadLock lock(d.get());
    int injected = CFailureInjector::Take("GetSysConfig");
    if (!injected)
        injected = CFailureInjector::Take(QStringLiteral("GetSysConfig.%1").arg(type).toLatin1().constData());
    if (int rc = injected) {
        CSettingsRecords::Clear(type, rec, recType);
        return rc;
    }
    CStore* store = d->started.load() ? d->store.get() : nullptr;
    const int rc = CSettingsRecords::Get(store, type, rec, recType);
    if (rc != SVC_OK) {
        CSettingsRecords::Clear(type, rec, recType);
        return rc;
    }
    // The mail account's sealed password leaves the store only for a user
    // who may configure the client (who edits and tests the account); as
    // with every right, nothing is checked without a session.
    if (type == SYSCFG_EMAIL) {
        CUserBean user;
        const bool session = store && d->session.LoggedIn() && d->session.QueryUserInfo(user) == SVC_OK;
        if (session && !SvcRights::Holds(*store, user, SvcOps::kClientConfig))
            static_cast<CEmailParam*>(rec)->strMailPassword.clear();
    }
    return rc;
}

int CServiceManager::SetSysConfigOf(int type, const void* rec, const std::type_info* recType)
{
    CServiceManagerPrivate::Call call(*d, "SetSysConfig");
    if (call.rc)
        return call.rc;
    // The configuration records ask the client configuration right; the
    // records the client keeps for itself (start-up form, lock) do not.
    const int code = OpLog::SysConfigCode(type);
    if (code >= 0) {
        if (const int rightRc = SvcOps::RequireRight(*d, "SetSysConfig", SvcOps::kClientConfig))
            return SvcOps::Log(*d, "SetSysConfig", rightRc, QString(), QString(), QString(), code);
    }
    // Tests fail one record type alone ("SetSysConfig.<type>").
    int rc = CFailureInjector::Take(QStringLiteral("SetSysConfig.%1").arg(type).toLatin1().constData());
    if (rc == SVC_OK)
        rc = CSettingsRecords::Set(*d->store, type, rec, recType);
    if (rc == SVC_OK && type == SYSCFG_ALARM)
        CAlarmCenter::Instance().SettingsChanged(*d, static_cast<const CAlarmParam*>(rec)->bEnableSound);
    return SvcOps::Log(*d, "SetSysConfig", rc, QString(), QString(), QString(),
                       code >= 0 ? code : OpLog::OwnRecordCode(type));
}

int CServiceManager::ResetSysConfig(int type)
{
    CServiceManagerPrivate::Call call(*d, "ResetSysConfig");
    if (call.rc)
        return call.rc;
    const int code = OpLog::SysConfigCode(type);
    if (code >= 0) {
        if (const int rightRc = SvcOps::RequireRight(*d, "ResetSysConfig", SvcOps::kClientConfig))
            return SvcOps::Log(*d, "ResetSysConfig", rightRc, QString(), QString(), QString(), code);
    }
    const int rc = CSettingsRecords::Reset(*d->store, type);
    if (rc == SVC_OK && type == SYSCFG_ALARM)
        CAlarmCenter::Instance().SettingsChanged(*d, CAlarmParam().bEnableSound);
    return SvcOps::Log(*d, "ResetSysConfig", rc, QString(), QString(), QString(),
                       code >= 0 ? code : OpLog::OwnRecordCode(type));
}

int CServiceManager::ExportSysConfig(const QString& file)
{
    CServiceManagerPrivate::Call call(*d, "ExportSysConfig");
    if (call.rc)
        return call.rc;
    return SvcOps::Log(*d, "ExportSysConfig", CSettingsArchive::Export(*d->store, file), QFileInfo(file).fileName());
}

int CServiceManager::ImportSysConfig(const QString& file)
{
    CServiceManagerPrivate::Call call(*d, "ImportSysConfig");
    if (call.rc)
        return call.rc;
    return SvcOps::Log(*d, "ImportSysConfig", CSettingsArchive::Import(*d->store, file), QFileInfo(file).fileName());
}

int CServiceManager::SetGpuMode(int enable, tagGpuAbleState& state)
{
    state = tagGpuAbleState();
    CServiceManagerPrivate::Call call(*d, "SetGpuMode");
    if (call.rc)
        return call.rc;
    if (enable != 1)
        return SVC_ERR_INVALID_PARAM;
    state = CSettingsRecords::GpuState();
    return SVC_OK;
}
