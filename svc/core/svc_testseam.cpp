/*
 * Lets tests steer the running service and look into it. One kind of call hands a switch straight
 * to the class that owns it, such as log capture, injected failures, paths and the clock. The
 * other kind works on the current service manager, mostly through WithRunning, which takes the
 * life lock, checks the state and then runs a lambda; withStore narrows that to the store. Some
 * calls that change rows also emit the matching event, so listeners can follow the change.
 */
#include "svc/settings/settingsrecords.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/video/video_testseam.h"
#include "svc/core/passwordhash.h"
#include "svc/core/queryrun.h"
#include "svc/encode/encodestore.h"

#include "svc/session/rightsstore.h"
#include "svc/session/userstore.h"

#include "eventroutes.h"
#include "failureinjector.h"
#include "svc/session/logindevstore.h"
#include "svc/resultcode.h"
#include "servicemanager_p.h"
#include "store.h"
#include "svcconfig.h"
#include "svclog.h"
#include "svc/wall/wallstore.h"

#include <QSqlQuery>

namespace svc_test {

void StartLogCapture()
{
    CSvcLog::StartCapture();
}

// Copies what has been captured so far, in the order written. Nothing is taken out, so a later
// call during the same capture returns these lines again, followed by the newer ones.
QList<LogLine> CapturedLog()
{
    QList<LogLine> lines;
    const QList<CSvcLog::Entry> entries = CSvcLog::Captured();
    lines.reserve(entries.size());
    for (const CSvcLog::Entry& e : entries)
        lines.append(LogLine{e.level, e.source, e.line, e.text});
    return lines;
}

void StopLogCapture()
{
    CSvcLog::StopCapture();
}

void SetEncodeRecords(CHN_ID chnId, const tagVideoCapabilityInfo* cap, const tagVideoStreamInfoList* streams)
{
    CEncodeStore::SetTestRecords(chnId, cap, streams);
}

void FailOperation(const char* operation, int code, int times)
{
    CFailureInjector::Set(operation, code, times);
}

void ClearFailures()
{
    CFailureInjector::Clear();
}

void InjectEvent(const CEventBean& event, tagEventGroup group)
{
    CServiceManager::ReportEventW(event, group);
}

// False when the bus does not become idle in time, but also when there is no current manager; a
// false answer alone does not prove that events are still under way.
bool WaitForEvents(int timeoutMs)
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    return d && d->bus.WaitIdle(timeoutMs);
}

// Uses the manager's own operation instead of writing to the store, and leaves any check beyond
// the manager's existence to it.
int SetDeviceStatus(DEV_ID devId, int status)
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    return d ? d->SetDeviceStatus(devId, status) : SVC_ERR_FAILED;
}

// Started and store are tested after the lock is taken, and fn runs while it is still held; a test
// before the lock could be outdated by the time fn uses the store. The result of fn is passed
// through, so SVC_ERR_FAILED can come from here or from fn.
int WithRunning(const std::function<int(CServiceManagerPrivate&)>& fn)
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    if (!d)
        return SVC_ERR_FAILED;
    CServiceManagerPrivate::LifeReadLock lock(d);
    if (!d->started.load() || !d->store)
        return SVC_ERR_FAILED;
    return fn(*d);
}

// Runs fn on the running store; 1 before start-up.
static int withStore(const std::function<int(CStore&)>& fn)
{
    return WithRunning([&](CServiceManagerPrivate& p) { return fn(*p.store); });
}

int SetChannelPrivilege(CHN_ID chnId, int privilege)
{
    // The int casts below give each return the same type, which a lambda without a declared return
    // type needs.
    return WithRunning([&](CServiceManagerPrivate& p) {
        QSqlQuery q(p.store->Connection());
        q.prepare(QStringLiteral("UPDATE channels SET privilege = ? WHERE id = ?"));
        q.addBindValue(privilege);
        q.addBindValue(chnId);
        if (!q.exec())
            return int(SVC_ERR_DB_OPERATE);
        // SQLite counts a matched row even when its value stays the same, so zero rows means an
        // unknown channel. Writing the same privilege again succeeds and emits the event once
        // more.
        if (q.numRowsAffected() < 1)
            return int(SVC_ERR_NOT_FOUND);
        p.Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
        return int(SVC_OK);
    });
}

int SetWallAutoStream(bool supported)
{
    return withStore([&](CStore& store) { return store.SetWallAutoStream(supported); });
}

int SetWallDecoding(WALL_ID wallId, bool supported)
{
    return withStore([&](CStore& store) { return store.SetWallDecoding(wallId, supported); });
}

int SetWallPreviewCap(int chnPreview, int inputPreview, int previewOverride, int inputCfg)
{
    return withStore([&](CStore& store) {
        return CWallStore::SetPreviewCapability(store, chnPreview, inputPreview, previewOverride, inputCfg);
    });
}

// The wall is read first, so a failed lookup returns its code and emits nothing. Channel
// 4294967301 (2^32 + 5) goes out as 5 and 1; a receiver gets it back as (1 << 32) + 5.
int RaiseWallAlarm(WALL_ID wallId, CHN_ID chnId)
{
    return WithRunning([&](CServiceManagerPrivate& d) {
        CVideoWallInfo wall;
        const int rc = CWallStore::Wall(*d.store, wallId, wall);
        if (rc)
            return rc;
        // The channel id travels split: low 32 bits, then high 32 bits.
        d.Emit(EVENT_WALL_ALARM_PLAY, EVENT_GROUP_WALL, qint64(quint32(quint64(chnId))),
               qint64(quint32(quint64(chnId) >> 32)), wallId);
        return 0;
    });
}

int SetUiCapability(int capability, bool offered)
{
    return withStore([&](CStore& store) { return CRightsStore::SetCapability(store, capability, offered); });
}

int SetRolePermissions(qint64 roleId, const std::list<int>& permissions)
{
    return withStore([&](CStore& store) { return CRightsStore::SetRolePermissions(store, roleId, permissions); });
}

// Replaces the role's channel levels instead of merging them: with {5:2, 6:1} stored, passing
// {5:1} leaves just channel 5 at level 1. An empty map removes them all.
int SetRoleChannels(qint64 roleId, const std::map<qint64, int>& levels)
{
    return withStore([&](CStore& store) {
        CRoleBean role;
        // Ends with the lookup's code before the write transaction starts, so no rows are written
        // for a role that could not be read.
        if (const int rc = CUserStore::Role(store, roleId, role))
            return rc;
        return RunInWriteTx(store, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // Restricted to kind 0, the kind inserted below; the role's rows of other kinds stay.
            q.prepare(QStringLiteral("DELETE FROM role_resources WHERE role_id = ? AND kind = 0"));
            q.addBindValue(roleId);
            if (!q.exec())
                return int(SVC_ERR_DB_OPERATE);
            for (const auto& level : levels) {
                q.prepare(QStringLiteral("INSERT INTO role_resources (role_id, kind, res_id, level) VALUES (?, 0, ?, ?)"));
                q.addBindValue(roleId);
                q.addBindValue(level.first);
                q.addBindValue(level.second);
                if (!q.exec())
                    return int(SVC_ERR_DB_OPERATE);
            }
            return int(SVC_OK);
        });
    });
}

int RolePermissions(qint64 roleId, std::list<int>& permissions)
{
    // Cleared before the running check, so that a failed call does not leave the caller with
    // permissions from an earlier one.
    permissions.clear();
    return withStore([&](CStore& store) { return CRightsStore::RolePermissions(store, roleId, permissions); });
}

int SetDiskMode(int value)
{
    return withStore([&](CStore& store) { return CRightsStore::SetDiskMode(store, value); });
}

void SetModulePath(const QString& path)
{
    CSvcConfig::Instance().SetModuleOverride(path);
}

void SetDataPath(const QString& path)
{
    CSvcConfig::Instance().SetDataOverride(path);
}

void SetSiteFile(const QString& path)
{
    CSvcConfig::Instance().SetSiteOverride(path);
}

// An empty function brings the system time back.
void SetClock(std::function<N_TIME_T()> clock)
{
    CSvcConfig::Instance().SetClock(std::move(clock));
}

} // namespace svc_test

namespace svc_test {

// Ends the session first and emits afterwards, so listeners find it already ended. The push flag
// picks the event; reason and rights travel with it in both cases.
int EndSession(int reason, qint64 rights, bool push)
{
    CServiceManagerPrivate* d = CServiceManagerPrivate::Current();
    if (!d)
        return SVC_ERR_FAILED;
    CServiceManagerPrivate::LifeReadLock lock(d);
    // End() is not reached before start-up. When it answers false the call fails and no event goes
    // out.
    if (!d->started.load() || !d->session.End())
        return SVC_ERR_FAILED;
    d->Emit(push ? EVENT_SESSION_PUSHED_END : EVENT_SESSION_ENDED, EVENT_GROUP_SESSION, reason, 0, rights);
    return SVC_OK;
}

void SetSubscribePush(int value)
{
    CSession::SetSubscribePush(value);
}

void SetStandby(int value)
{
    CSession::SetStandby(value);
}

void SetConnectTimeout(int ms)
{
    CSession::SetConnectTimeout(ms);
}

void SetQuickPasswordHashes(bool quick)
{
    CPasswordHash::SetQuickForTests(quick);
}

int SetLoginDevStatus(const std::string& ip, int port, int status)
{
    return WithRunning([&](CServiceManagerPrivate& p) {
        bool changed = false;
        const int rc = CLoginDevStore::SetNetworkStatus(*p.store, ip, port, status, changed);
        // Setting the status a device already has succeeds silently; the event is tied to a real
        // change.
        if (rc == SVC_OK && changed)
            p.Emit(EVENT_LOGIN_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
        return rc;
    });
}

std::string StoredLoginDevPassword(const std::string& ip, int port)
{
    std::string password = "<none>";
    WithRunning([&](CServiceManagerPrivate& p) {
        bool exists = false;
        if (CLoginDevStore::Exists(*p.store, ip, port, -1, exists) == SVC_OK && exists)
            password = CLoginDevStore::PasswordFor(*p.store, ip, port, USER_PASSWORD_PLACEHOLDER);
        return SVC_OK;
    });
    return password;
}

void SetLoginDevDelay(int ms)
{
    CLoginDevStore::SetConnectDelay(ms);
}

void SetNoGpu(bool none)
{
    CSettingsRecords::SetNoGpu(none);
}

} // namespace svc_test
