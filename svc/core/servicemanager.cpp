/*
 * Runs the service's life cycle and answers its organisation, device, channel and preset calls.
 * StartupService opens and seeds the store before it sets started; CleanupService clears started,
 * stops the workers and closes the store last. Service calls hold the lifecycle lock for reading
 * through a Call, which also decides by its rc whether the operation may go on. Answers come from
 * the tree cache or the store, and channel lists then pass the session's scope. Notices leave
 * through the bus, to the groups CEventRoutes gives for their code.
 */
#include "svc/servicemanager.h"
#include "svc/audio/voice_talk.h"
#include "svc/counting/countingdata.h"
#include "svc/alarm/alarmcenter.h"
#include "svc/alarm/alarmcfgstore.h"
#include "svc/alarm/alarmtaskrun.h"
#include "svc/cleanup_hooks.h"
#include "svc/mixed/mixedlive.h"
#include "svc/recognition/facelive.h"
#include "svc/cloud/mycloudstore.h"

#include "svc/commonutil.h"
#include "svc/device/devicemap.h"
#include "svc/emap/emapalarms.h"
#include "svc/download/downloadtasks.h"
#include "svc/video/video_file_jobs.h"
#include "svc/recplan/recplancopy.h"
#include "eventroutes.h"
#include "failureinjector.h"
#include "privatefiles.h"
#include "secretbox.h"
#include "svc/resultcode.h"
#include "svc/vehicle/vehiclestore.h"
#include "svc/vehicle/vehicletaskstore.h"
#include "svcconfig.h"
#include "svc/ptz/ptz_sim.h"
#include "servicemanager_p.h"
#include "svc/netkb/netkbnotices.h"
#include "svc/access/accessstore.h"
#include "svc/oplog/oplog.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/site/sitefile.h"

#include <QMutex>
#include "svc/visualserver/visualserver.h"
#include "svc/face/face_templateserver.h"
#include "svc/wall/sceneplanrun.h"
#include "store.h"
#include "svclog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

// A macro, so that __LINE__ is the line of the log call itself.
#define SVC_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager", __LINE__, text)

namespace {

// The organisation that stands for every signal source.
constexpr ORG_ID kSignalSourceOrgId = 1;

// Guards g_instance. ReportEventW holds it for a whole publish, so DelInstance cannot take the
// instance away in the middle of one.
QMutex g_instanceMutex;
CServiceManager* g_instance = nullptr;

QMutex g_hookMutex;
// Built on first use, so the vector exists whichever code adds the first hook. Callers hold
// g_hookMutex.
std::vector<std::function<void()>>& cleanupHooks()
{
    static std::vector<std::function<void()>> s_hooks;
    return s_hooks;
}

std::vector<long long> groupKeys(const std::list<tagEventGroup>& groups)
{
    std::vector<long long> keys;
    keys.reserve(groups.size());
    for (tagEventGroup g : groups)
        keys.push_back(static_cast<long long>(g));
    return keys;
}

} // namespace

// ---- CServiceManagerPrivate -------------------------------------------------

CServiceManagerPrivate::CServiceManagerPrivate() = default;
CServiceManagerPrivate::~CServiceManagerPrivate() = default;

namespace {
// Service calls this thread is inside of: an operation that calls another
// one holds the lifecycle lock already. Locking it again could wait behind
// a stop of the service that waits for the first lock, for good.
thread_local int t_callDepth = 0;
} // namespace

// A null d makes the lock do nothing; a nested Call passes null that way.
CServiceManagerPrivate::LifeReadLock::LifeReadLock(CServiceManagerPrivate* d) : m_d(d)
{
    if (!m_d)
        return;
    // Counted before the wait for the lock, so that ~CServiceManager also sees a thread that has
    // not got the lock yet.
    ++m_d->lifeUsers;
    m_d->lifecycle.lockForRead();
}

CServiceManagerPrivate::LifeReadLock::~LifeReadLock()
{
    if (!m_d)
        return;
    // The lock is released before the count falls. The other way round, the destructor could see 0
    // and free the lock while this thread is still unlocking it.
    m_d->lifecycle.unlock();
    --m_d->lifeUsers;
}

// Leaves the outcome in rc; the operation must return it when it is not 0, and keep the object
// until its own end, since the read lock goes with it. An outer call finds depth 0, takes the lock
// and raises the depth to 1; a call nested in it finds 1, passes null and is not outermost.
CServiceManagerPrivate::Call::Call(CServiceManagerPrivate& d, const char* operation)
    : m_lock(t_callDepth > 0 ? nullptr : &d)
{
    outermost = t_callDepth == 0;
    ++t_callDepth;
    // Read only once the lock is held. A call that sees true here keeps the store open until it
    // ends, because CleanupService closes the store under the write lock and has to wait for this
    // reader.
    if (!d.started.load())
        rc = SVC_ERR_FAILED;
    else
        rc = CFailureInjector::Take(operation);
    // The right of a changing operation, from the one table; the service's
    // own work inside an operation is not asked again.
    if (rc == SVC_OK && outermost && d.store) {
        const SvcOps::OpRow* row = SvcOps::Find(operation);
        if (row)
            OpLog::SkipNextRefusal(-1);
        // Only a row that is found and not marked byArgs is checked here; otherwise rc stays
        // SVC_OK. A negative logCode keeps a refusal out of the operation log.
        if (row && !row->byArgs) {
            rc = SvcOps::Require(d, *row);
            // A refused change is logged as failed.
            if (rc != SVC_OK && row->logCode >= 0)
                SvcOps::LogRefusal(d, *row, rc);
        }
    }
}

CServiceManagerPrivate::Call::~Call()
{
    --t_callDepth;
}

// Returns rc unchanged, so a caller can wrap its return value in it. Operation "SetDeviceStatus"
// with subject "7" and rc 2 logs "SetDeviceStatus 7 failed: 2" at level 3, as 2 is the invalid
// parameter; other failures are logged at level 4.
int LogOperationResult(int rc, const char* source, int line, const char* operation, const QString& subject)
{
    if (rc != SVC_OK) {
        const QString what = subject.isEmpty() ? QLatin1String(operation)
                                               : QStringLiteral("%1 %2").arg(QLatin1String(operation), subject);
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(),
                                rc == SVC_ERR_INVALID_PARAM ? 3 : 4, source, line,
                                QStringLiteral("%1 failed: %2").arg(what).arg(rc));
    }
    return rc;
}

// Null before the first GetInstance and after DelInstance. The mutex covers only the reading of
// the pointer and does not keep the instance alive for the caller.
CServiceManagerPrivate* CServiceManagerPrivate::Current()
{
    QMutexLocker lock(&g_instanceMutex);
    return g_instance ? g_instance->d.get() : nullptr;
}

void CServiceManagerPrivate::Emit(int code, tagEventGroup group, qint64 p1, qint64 p2, qint64 p3)
{
    // A change of one wall (lParam1) reaches only a session whose role sees it.
    const bool bHiddenWall = (code == EVENT_WALL_CHANGED || code == EVENT_WALL_CHANGED_2) && group == EVENT_GROUP_WALL
                             && p1 > 0 && !SvcRights::SessionScope(*this).SeesWall(p1);
    if (!bHiddenWall)
        bus.Publish(CEventBean(code, p1, p2, p3), CEventRoutes::GroupsFor(code, group));
    // Asked for a hidden wall's change as well, since only the bus notice above is held back. A 0
    // from FollowCode publishes nothing.
    if (const qint64 what = NetKBNotices::FollowCode(code, group))
        NetKBNotices::Publish(*this, what);
}

void CServiceManagerPrivate::EmitWnds(WALL_ID wallId, const std::list<int>& wndIds, int kind)
{
    EmitItems(EVENT_WALL_WNDS_CHANGED, wallId, std::list<qint64>(wndIds.begin(), wndIds.end()), kind);
}

// An empty list sends no notice at all, so callers need not test for one.
void CServiceManagerPrivate::EmitItems(int code, WALL_ID wallId, const std::list<qint64>& ids, int kind)
{
    // Notices of a wall reach only a session whose role sees it.
    if (ids.empty() || !SvcRights::SessionScope(*this).SeesWall(wallId))
        return;
    auto list = std::make_shared<std::list<CEventRes>>();
    for (qint64 id : ids) {
        CEventRes res;
        res.lId = id;
        res.lWallId = wallId;
        list->push_back(res);
    }
    // The event carries the list's bare address as a number, which owns nothing. The shared
    // pointer is therefore handed to Publish beside it; with no other owner the list would be
    // destroyed when this method returns.
    bus.Publish(CEventBean(code, reinterpret_cast<qint64>(list.get()), kind, 0),
                CEventRoutes::GroupsFor(code, EVENT_GROUP_WALL), list);
}

void CServiceManagerPrivate::EmitCurScene(WALL_ID wallId)
{
    if (!SvcRights::SessionScope(*this).SeesWall(wallId))
        return;
    auto list = std::make_shared<std::list<CEventRes>>();
    CEventRes res;
    res.lId = wallId;
    res.lWallId = wallId;
    list->push_back(res);
    bus.Publish(CEventBean(EVENT_WALL_SCENES_CHANGED, reinterpret_cast<qint64>(list.get()), WALL_EVENT_CHANGED, 0),
                CEventRoutes::GroupsFor(EVENT_WALL_SCENES_CHANGED, EVENT_GROUP_WALL), list);
}

// Stores a status of 0 or 1 and announces it only when the store reports a real change; setting
// the same status again returns SVC_OK without a notice.
int CServiceManagerPrivate::SetDeviceStatus(DEV_ID devId, int status)
{
    Call call(*this, "SetDeviceStatus");
    if (call.rc)
        return call.rc;
    if (status != 0 && status != 1)
        return SVC_ERR_INVALID_PARAM;
    bool changed = false;
    const int rc = store->SetDeviceStatus(devId, status, changed);
    if (rc != SVC_OK || !changed)
        return rc;
    {
        QMutexLocker lock(&statusMutex);
        // Remembered here so that the next RefreshDevices finds the same value and does not
        // announce this change a second time.
        knownStatus[devId] = status;
    }
    Emit(EVENT_DEVICE_STATUS, EVENT_GROUP_DEVICE, devId, status);
    Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    SvcAudio::Recheck(*this);
    return SVC_OK;
}

// Compares the store's statuses with those last known and announces the differences. DevRefreshAll
// posts it to the bus, so it takes the read lock itself and checks started again: the service may
// have stopped since the posting. It uses no Call, hence no right is asked.
void CServiceManagerPrivate::RefreshDevices()
{
    LifeReadLock lock(this);
    if (!started.load())
        return;
    std::map<DEV_ID, int> now;
    if (store->DeviceStatuses(now) != SVC_OK)
        return;
    std::vector<std::pair<DEV_ID, int>> changes;
    {
        QMutexLocker statusLock(&statusMutex);
        for (const auto& entry : now) {
            auto it = knownStatus.find(entry.first);
            // A device seen for the first time is remembered but not announced as a status change.
            // With 5:1 and 6:0 known and 5:0, 6:0 and 7:1 read, only device 5 is added to changes.
            if (it != knownStatus.end() && it->second != entry.second)
                changes.emplace_back(entry.first, entry.second);
        }
        // The swap replaces the whole map, so devices that are gone from the store are forgotten
        // too. The mutex is released before the notices below go out.
        knownStatus.swap(now);
    }
    for (const auto& change : changes)
        Emit(EVENT_DEVICE_STATUS, EVENT_GROUP_DEVICE, change.first, change.second);
    // These two go out even when no status differs, as the lists themselves may have changed.
    Emit(EVENT_DEVICES_CHANGED, EVENT_GROUP_DEVICE);
    Emit(EVENT_CHANNELS_CHANGED, EVENT_GROUP_DEVICE);
    if (!changes.empty())
        SvcAudio::Recheck(*this);
}

// ---- life cycle ---------------------------------------------------------------

CServiceManager::CServiceManager()
    : d(new CServiceManagerPrivate)
{
}

CServiceManager::~CServiceManager()
{
    CleanupService();
    // A thread that began a call before the stop may still wait for the
    // lock; it is answered 1 and leaves. The lock goes only after it.
    QElapsedTimer waited;
    waited.start();
    // Waits for at most 10 seconds, in steps of a millisecond, for lifeUsers to reach 0.
    while (d->lifeUsers.load() > 0 && waited.elapsed() < 10000)
        QThread::msleep(1);
    if (d->lifeUsers.load() > 0) {
        // The state is leaked rather than freed: the threads still inside would otherwise work on
        // a destroyed lock.
        SVC_LOG(5, QStringLiteral("%1 thread(s) still inside the service after 10 s; its state is left")
                       .arg(d->lifeUsers.load()));
        (void)d.release();
    }
}

// Makes the instance on first use but does not start it; calls are answered SVC_ERR_FAILED until
// StartupService succeeds. After DelInstance the next call makes a new, stopped instance.
CServiceManager* CServiceManager::GetInstance()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_instance)
        g_instance = new CServiceManager;
    return g_instance;
}

void CServiceManager::DelInstance()
{
    // The pointer is taken out under the mutex and deleted outside it. The destructor stops and
    // waits for workers, and one that calls Current needs the same mutex; holding it here could
    // block both for good. From the exchange on, Current answers null.
    CServiceManager* instance = nullptr;
    {
        QMutexLocker lock(&g_instanceMutex);
        instance = g_instance;
        g_instance = nullptr;
    }
    delete instance;
}

void CServiceManager::SysLog(qint64 processId, void* threadId, int level, const char* sourceFile, int line,
                             const QString& text)
{
    CSvcLog::Write(processId, threadId, level, sourceFile, line, text);
}

namespace {

// The demo visual programming server, when the site file names one; a port
// in use is logged and left (tests in parallel share the demo site).
void StartVisualServer()
{
    QFile file(CCommonUtil::GetSiteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that is not JSON gives an empty object, so a broken site file ends at the next check
    // like one without the entry.
    const QJsonObject site = QJsonDocument::fromJson(file.readAll()).object();
    if (!site.contains(QStringLiteral("visualServer")))
        return;
    CVisualServer::Instance().StartFromSite(site, CCommonUtil::GetModulePath() + QStringLiteral("demo/central_project.zip"));
}

// The counting history of a first start, written behind it.
void StartCountingFill(CServiceManagerPrivate& d)
{
    // Both flags are set before the thread exists: a stop left from an earlier run would end the
    // new fill, and the thread may clear countingFilling at once.
    d.countingFillStop.store(false);
    d.countingFilling.store(true);
    CStore* store = d.store.get();
    // The thread keeps a bare store pointer, so StopCountingFill must join it before the store is
    // reset. The join also matters for the next start, because assigning over a std::thread that
    // is still joinable terminates the program.
    d.countingFill = std::thread([&d, store] {
        if (CountingData::FillHistory(*store, CountingData::HistoryDays(), d.startedAt.load(), d.countingFillStop) != SVC_OK)
            SVC_LOG(4, QStringLiteral("The people-counting history was not written; a search writes its own"));
        d.countingFilling.store(false);
    });
}

void StopCountingFill(CServiceManagerPrivate& d)
{
    d.countingFillStop.store(true);
    // Not joinable when no fill was started; joining then would throw.
    if (d.countingFill.joinable())
        d.countingFill.join();
    d.countingFilling.store(false);
}

} // namespace

namespace {

// Has a mutex of its own, so StartupFailure can answer while StartupService still holds the
// lifecycle lock.
QMutex g_startupFailureMutex;
QString g_startupFailure;

void setStartupFailure(const QString& why)
{
    QMutexLocker lock(&g_startupFailureMutex);
    g_startupFailure = why;
}

} // namespace

QString CServiceManager::StartupFailure() const
{
    QMutexLocker lock(&g_startupFailureMutex);
    return g_startupFailure;
}

// Returns SVC_OK at once when the service already runs. The store is prepared in a local pointer
// and moved into d only after each required step has succeeded, so a failed start leaves d without
// a new store and can be tried again.
int CServiceManager::StartupService()
{
    setStartupFailure(QString());
    if (int rc = CFailureInjector::Take("StartupService")) {
        setStartupFailure(QStringLiteral("Service start-up refused with code %1").arg(rc));
        SVC_LOG(5, QStringLiteral("Service start-up refused with code %1").arg(rc));
        return rc;
    }
    QWriteLocker lock(&d->lifecycle);
    if (d->started.load())
        return SVC_OK;

    const QString dataPath = CCommonUtil::GetDefaultDataPath();
    // What the client writes is its user's alone; earlier versions left the
    // data folder and its files readable by all.
    SvcPrivateFiles::RestrictNewFiles();
    SvcPrivateFiles::RestrictTree(dataPath);
    // KeyFilePath also makes the key's folder when it is missing, so the folder exists from here
    // on even if no key file does.
    SvcPrivateFiles::Restrict(CSecretBox::KeyFilePath());
    const QString dbFile = dataPath + QStringLiteral("wallclient.db");
    std::unique_ptr<CStore> store(new CStore(dbFile));
    int rc = store->Open();
    QString why;
    if (rc == SVC_OK)
        rc = CSiteFile::SeedIfEmpty(*store, CCommonUtil::GetSiteFilePath(), &why);
    // The demo's plate cameras and libraries; a failure leaves them.
    if (rc == SVC_OK && CVehicleStore::KeepDemoSeeded(*store) != SVC_OK)
        SVC_LOG(4, QStringLiteral("The demo plate cameras and libraries were not set up"));
    // Read before the service counts as started: they are the baseline against which
    // RefreshDevices later finds changes. A failure here fails the start.
    std::map<DEV_ID, int> statuses;
    if (rc == SVC_OK)
        rc = store->DeviceStatuses(statuses);
    if (rc != SVC_OK) {
        store->Close();
        const QString failed = QStringLiteral("Service start-up failed with code %1 (database %2)").arg(rc).arg(dbFile);
        SVC_LOG(5, failed);
        // The seeding's own reason, when it gave one, is what StartupFailure shows; the log keeps
        // the general text with the code and the database path.
        setStartupFailure(why.isEmpty() ? failed : why);
        return rc;
    }
    {
        QMutexLocker statusLock(&d->statusMutex);
        d->knownStatus.swap(statuses);
    }
    // The caches may still describe the store of an earlier run.
    d->treeCache.Clear();
    d->scopeCache.Clear();
    EmapAlarms::Reset();
    d->store = std::move(store);
    d->powerPlanChecked = 0;
    d->vehicleDemoPending.store(true);
    d->startedAt.store(CSvcConfig::Instance().Now());
    CVehicleTaskStore::LinkLibraries();
    d->bus.Start();
    d->searches.Restart();
    // Set only once the store and the bus are in place. The write lock is held until this method
    // returns, so a Call made by another thread, a worker started below included, waits until the
    // start is complete.
    d->started.store(true);
    StartScenePlanTicker();
    StartCountingFill(*d);
    CAlarmCenter::Instance().Start();
    StartVisualServer();
    CFaceTemplateServer::BuildTemplates(CFaceTemplateServer::WebFolder());
    CFaceLive::Instance().Start();
    CMixedLive::Instance().Start();
    SVC_LOG(2, QStringLiteral("Service started (database %1)").arg(dbFile));
    return SVC_OK;
}

// Hooks are never taken out of the list and run at each CleanupService, also at one for a service
// that never started. A hook must therefore bear being called more than once.
void svc_hooks::AddCleanupHook(const std::function<void()>& fn)
{
    QMutexLocker lock(&g_hookMutex);
    cleanupHooks().push_back(fn);
}

// Runs on request and again from the destructor. The hooks come first, while started is still
// true, so they can still make service calls. On a second run the exchange gives false, which
// leaves out the alarm step and the log line, while the stops below are repeated.
void CServiceManager::CleanupService()
{
    std::vector<std::function<void()>> hooks;
    {
        QMutexLocker lock(&g_hookMutex);
        hooks = cleanupHooks();
    }
    // Called without the lock: a hook may wait for a worker that calls in.
    for (const std::function<void()>& fn : hooks)
        fn();
    // New calls answer 1 from here on; notices still queued are dropped.
    const bool wasStarted = d->started.exchange(false);
    StopScenePlanTicker();
    // Walls showing an alarm task get their own windows back.
    if (wasStarted && d->store)
        AlarmTaskRun::Step(*d, 0, true);
    CAlarmCenter::Instance().Stop();
    CVisualServer::Instance().Stop();
    CFaceTemplateServer::Instance().Stop();
    CFaceLive::Instance().Stop();
    CMixedLive::Instance().Stop();
    SvcAudio::Reset();
    // Downloads end while the bus still runs, so none of their notices
    // reaches a service started again later.
    CDownloadTasks::Instance().StopAll(2000);
    // Local recordings still being written are finished first, if they can be soon.
    CVideoFileJobs::Instance().StopAll(5000);
    CRecPlanCopyTasks::Instance().StopAll();
    d->searches.StopAll();
    // Joins the fill while the store it writes to still exists; the store is reset further down.
    StopCountingFill(*d);
    // Stopped before the write lock is taken. Work posted to the bus, such as RefreshDevices,
    // wants the read lock, and a stop that waited for it with the write lock held would never end.
    d->bus.Stop();
    // Waits for the calls already inside; those that come later find started false.
    QWriteLocker lock(&d->lifecycle);
    d->session.Reset();
    d->treeCache.Clear();
    d->scopeCache.Clear();
    EmapAlarms::Reset();
    // Null when no start succeeded or the service was cleaned up before.
    if (d->store) {
        d->store->Close();
        d->store.reset();
    }
    if (wasStarted)
        SVC_LOG(2, QStringLiteral("Service stopped"));
}

// ---- notices ----------------------------------------------------------------

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup group)
{
    // The overload takes a non-const reference, so the single group needs a named list.
    std::list<tagEventGroup> groups{group};
    return AttachServiceEvent(pObserver, groups);
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* pObserver, std::list<tagEventGroup>& groups)
{
    // Makes no Call, so attaching is not refused because the service is stopped.
    if (int rc = CFailureInjector::Take("AttachServiceEvent"))
        return rc;
    return d->bus.Attach(pObserver, groupKeys(groups));
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup group)
{
    std::list<tagEventGroup> groups{group};
    return DetachServiceEvent(pObserver, groups);
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* pObserver, std::list<tagEventGroup>& groups)
{
    return d->bus.Detach(pObserver, groupKeys(groups));
}

void CServiceManager::ReportEventW(const CEventBean& event, tagEventGroup group)
{
    // Held during the publish to keep the instance alive. QMutex is not recursive by default, so
    // nothing that Publish runs on this thread may call GetInstance or Current. Without an
    // instance the event is dropped; none is made for it.
    QMutexLocker lock(&g_instanceMutex);
    if (g_instance)
        g_instance->d->bus.Publish(event, CEventRoutes::GroupsFor(event.nType, group));
}

// ---- organisations, devices, channels -------------------------------------------

int CServiceManager::OrgGetOrgList(ORG_ID orgId, std::list<COrgBean>& lstOrg)
{
    lstOrg.clear();
    CServiceManagerPrivate::Call call(*d, "OrgGetOrgList");
    if (call.rc)
        return call.rc;
    // The physical tree (ordinary and domain organisations), then the
    // logical folders; from the library's copy of the tree.
    int rc = SVC_OK;
    // Get answers null on failure and leaves the reason in rc.
    const auto tree = d->treeCache.Get(*d->store, rc);
    if (!tree)
        return rc;
    // 0 passes without a look-up, any other id must be known. A known organisation without
    // children gives SVC_OK and an empty list.
    if (orgId != 0 && !tree->orgType.contains(orgId))
        return SVC_ERR_NOT_FOUND;
    const auto it = tree->children.constFind(orgId);
    if (it != tree->children.constEnd())
        lstOrg.assign(it->begin(), it->end());
    return SVC_OK;
}

int CServiceManager::OrgGetRootOrgList(std::list<qint64>& lstRoot)
{
    lstRoot.clear();
    CServiceManagerPrivate::Call call(*d, "OrgGetRootOrgList");
    if (call.rc)
        return call.rc;
    return d->store->LogicalRootIds(lstRoot);
}

int CServiceManager::OrgGetSubOrgList(ORG_ID parentId, std::list<COrgBean>& lstOrg, unsigned orgType)
{
    lstOrg.clear();
    CServiceManagerPrivate::Call call(*d, "OrgGetSubOrgList");
    if (call.rc)
        return call.rc;
    if (parentId != 0) {
        COrgBean parent;
        if (int rc = d->store->OrgBean(parentId, parent))
            return rc;
    }
    std::list<COrgBean> all;
    // Two queries for the same type, differing only in the flag: the entries found with false come
    // first in the answer, those found with true after them.
    int rc = d->store->OrgChildren(parentId, {static_cast<int>(orgType)}, false, lstOrg);
    if (rc != SVC_OK)
        return rc;
    rc = d->store->OrgChildren(parentId, {static_cast<int>(orgType)}, true, all);
    if (rc != SVC_OK) {
        // Drops the first query's entries, so a failure never hands out half a list.
        lstOrg.clear();
        return rc;
    }
    lstOrg.splice(lstOrg.end(), all);
    return SVC_OK;
}

int CServiceManager::OrgGetOrgBean(ORG_ID orgId, COrgBean& org)
{
    org = COrgBean();
    CServiceManagerPrivate::Call call(*d, "OrgGetOrgBean");
    if (call.rc)
        return call.rc;
    return d->store->OrgBean(orgId, org);
}

int CServiceManager::OrgGetDevList(ORG_ID orgId, std::list<CDeviceBean>& lstDev)
{
    lstDev.clear();
    CServiceManagerPrivate::Call call(*d, "OrgGetDevList");
    if (call.rc)
        return call.rc;
    int rc = SVC_OK;
    const auto tree = d->treeCache.Get(*d->store, rc);
    if (!tree)
        return rc;
    const auto type = tree->orgType.constFind(orgId);
    if (type == tree->orgType.constEnd())
        return SVC_ERR_NOT_FOUND;
    // A domain organisation answers an empty list and SVC_OK, whatever the tree holds; only an
    // unknown id is an error.
    if (type.value() == ORG_TYPE_DOMAIN)
        return SVC_OK;
    const auto it = tree->devices.constFind(orgId);
    if (it != tree->devices.constEnd())
        lstDev.assign(it->begin(), it->end());
    return SVC_OK;
}

int CServiceManager::OrgGetExtChnList(ORG_ID orgId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManagerPrivate::Call call(*d, "OrgGetExtChnList");
    if (call.rc)
        return call.rc;
    if (type == CHANNEL_TYPE_SIGNAL_SOURCE) {
        // Organisation 1 stands for every signal source of the installation;
        // another folder answers the local inputs filed in it.
        bool logical = false;
        // A failed look-up does not end the call: it falls through to the tree below, as an
        // organisation that is not logical does.
        if (orgId != kSignalSourceOrgId && d->store->OrgIsLogical(orgId, logical) == SVC_OK && logical) {
            for (int inputType : {int(CHANNEL_TYPE_LOCAL_INPUT), int(CHANNEL_TYPE_LOCAL_INPUT_2)}) {
                std::list<CChannelBean> part;
                if (const int rc = d->store->OrgChannels(orgId, inputType, mask, part))
                    return rc;
                lstChn.splice(lstChn.end(), part);
            }
            SvcRights::SessionScope(*d).KeepListed(lstChn);
            return SVC_OK;
        }
        int rc = SVC_OK;
        const auto tree = d->treeCache.Get(*d->store, rc);
        if (!tree)
            return rc;
        // Organisation 1 is passed on as 0, other ids as they are. The mask plays no part on this
        // path.
        rc = device_map::SignalSources(*tree, orgId == kSignalSourceOrgId ? 0 : orgId, lstChn);
        SvcRights::SessionScope(*d).KeepListed(lstChn);
        return rc;
    }
    const int rc = d->store->OrgChannels(orgId, type, mask, lstChn);
    SvcRights::SessionScope(*d).KeepListed(lstChn);
    return rc;
}

int CServiceManager::DevGetElement(DEV_ID devId, CDeviceBean& dev)
{
    dev = CDeviceBean();
    CServiceManagerPrivate::Call call(*d, "DevGetElement");
    if (call.rc)
        return call.rc;
    // A channel id is not a device id: callers widen its low 32 bits first.
    if (ChnNoOfChn(devId) != 0 || devId <= 0)
        return SVC_ERR_NOT_FOUND;
    return d->store->Device(devId, dev);
}

int CServiceManager::DevGetDeviceList(tagDeviceType type, std::list<qint64>& lstDevId)
{
    lstDevId.clear();
    CServiceManagerPrivate::Call call(*d, "DevGetDeviceList");
    if (call.rc)
        return call.rc;
    // Another class is an error here, not an empty list.
    if (type != DEVICE_TYPE_ENCODER && type != DEVICE_TYPE_DECODER && type != DEVICE_TYPE_ACCESS)
        return SVC_ERR_INVALID_PARAM;
    return d->store->DeviceIdsOfClass(type, lstDevId);
}

namespace {

// The recording download asks with mask 4: the channels whose recordings
// play back.
unsigned DownloadMaskToAbility(unsigned mask)
{
    // Only a mask of exactly 4 is turned into 2; 6, for example, stays 6.
    return mask == 0x4 ? 0x2 : mask;
}

} // namespace

int CServiceManager::DevGetChannelList(DEV_ID devId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManagerPrivate::Call call(*d, "DevGetChannelList");
    if (call.rc)
        return call.rc;
    // Takes device ids only: a channel id has a channel number other than 0 and is not found.
    if (ChnNoOfChn(devId) != 0 || devId <= 0)
        return SVC_ERR_NOT_FOUND;
    const int rc = d->store->Channels(devId, type, DownloadMaskToAbility(mask), lstChn);
    // The scope goes first, so the two fills work only on channels the session may see.
    SvcRights::SessionScope(*d).KeepListed(lstChn);
    CAlarmCfgStore::Fill(*d->store, lstChn);
    CAccessStore::Fill(*d->store, lstChn);
    return rc;
}

// Answers for many devices at once from the tree's copy. An unknown device is left out without an
// error.
int CServiceManager::DevGetChannelList(const QSet<qint64>& setDevId, tagChannelType type, unsigned mask,
                                       std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
    CServiceManagerPrivate::Call call(*d, "DevGetChannelList");
    if (call.rc)
        return call.rc;
    int rc = SVC_OK;
    const auto tree = d->treeCache.Get(*d->store, rc);
    if (!tree)
        return rc;
    std::map<qint64, std::list<CChannelBean>> result;
    mask = DownloadMaskToAbility(mask);
    for (qint64 id : setDevId) {
        const auto it = tree->channels.constFind(id);
        if (it == tree->channels.constEnd())
            continue;
        std::list<CChannelBean>* pList = nullptr;
        for (const CChannelBean& chn : *it) {
            // Mask 0 lets every ability through; otherwise one shared bit is enough, so mask 6
            // accepts a channel with ability 2.
            if (chn.nChnType != type || (mask != 0 && (chn.ulAbility & mask) == 0))
                continue;
            // The entry is made at the first match, so a device with no matching channel has no
            // key in the result. The pointer stays valid as more devices are added, since std::map
            // does not move its elements.
            if (!pList)
                pList = &result[id];
            pList->push_back(chn);
        }
    }
    SvcRights::SessionScope(*d).KeepListed(result);
    if (type == CHANNEL_TYPE_DOOR) {
        for (auto& entry : result)
            CAccessStore::Fill(*d->store, entry.second);
    }
    mapChn.swap(result);
    return SVC_OK;
}

int CServiceManager::GetChnInfo(CHN_ID chnId, CChannelBean& chn)
{
    chn = CChannelBean();
    CServiceManagerPrivate::Call call(*d, "GetChnInfo");
    if (call.rc)
        return call.rc;
    if (DevIdOfChn(chnId) <= 0)
        return SVC_ERR_NOT_FOUND;
    // Channels are answered from the tree's copy in memory while it holds
    // the store's version; a device's own record from the store.
    int rc = SVC_ERR_NOT_FOUND;
    if (ChnNoOfChn(chnId) != 0) {
        // Kept apart from rc: a tree that cannot be read only sends the call to the store.
        int cacheRc = SVC_OK;
        const std::shared_ptr<const CTreeSnapshot> snap = d->treeCache.Get(*d->store, cacheRc);
        // The empty iterator merely gives both branches one type; it is not compared, because snap
        // is tested first.
        const auto list = snap ? snap->channels.constFind(DevIdOfChn(chnId)) : QHash<DEV_ID, std::vector<CChannelBean>>::const_iterator();
        if (snap && list != snap->channels.constEnd()) {
            const auto it = std::find_if(list->begin(), list->end(),
                                         [chnId](const CChannelBean& c) { return c.lChnId == chnId; });
            if (it != list->end()) {
                // A copy, since the snapshot is shared and const; the fields filled in below
                // change only the caller's bean.
                chn = *it;
                rc = SVC_OK;
            }
        }
    }
    // rc began as not found, so a device's own record, a missing tree and a channel absent from
    // the tree all come here.
    if (rc != SVC_OK)
        rc = d->store->Channel(chnId, chn);
    if (rc == SVC_OK) {
        CAlarmCfgStore::Fill(*d->store, chn);
        CAccessStore::Fill(*d->store, chn);
    }
    // A device's own record carries the capability word of its cloud device.
    if (rc == SVC_OK && ChnNoOfChn(chnId) == 0)
        CMyCloudStore::InstallCapability(*d->store, chnId, chn.nCapability);
    // Recorded video channels play frame by frame.
    if (rc == SVC_OK)
        chn.bFrameStep = chn.nChnType == CHANNEL_TYPE_VIDEO ? 1 : 0;
    if (rc == SVC_OK && chn.bPtz) {
        chn.nPtzSpeed = CPtzSim::Speed(chnId);
        chn.bTrackCruise = 1;
    }
    return rc;
}

int CServiceManager::DevRefreshAll()
{
    CServiceManagerPrivate::Call call(*d, "DevRefreshAll");
    if (call.rc)
        return call.rc;
    CServiceManagerPrivate* priv = d.get();
    // SVC_OK means only that the refresh was posted; its notices follow later. The bare pointer
    // relies on CleanupService stopping the bus before the destructor frees the state.
    d->bus.Post([priv] { priv->RefreshDevices(); });
    return SVC_OK;
}

// ---- PTZ ------------------------------------------------------------------------

int CServiceManager::PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& lstPreset)
{
    lstPreset.clear();
    CServiceManagerPrivate::Call call(*d, "PtzGetPresetList");
    if (call.rc)
        return call.rc;
    // Presets belong to a channel, so a device's own id, with channel number 0, is not found.
    if (ChnNoOfChn(chnId) == 0 || DevIdOfChn(chnId) <= 0)
        return SVC_ERR_NOT_FOUND;
    return d->store->PtzPresets(chnId, lstPreset);
}

// Walls: servicemanager_wall.cpp.
