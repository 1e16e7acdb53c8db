#pragma once
// Inside of CServiceManager: the store, the notice bus and the service state.

#include "eventbus.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/encode/beans_encode.h"
#include "svc/search/asyncsearch.h"
#include "svc/session/rightcheck.h"
#include "svc/session/session.h"
#include "treecache.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QUrl>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

class CStore;

class CServiceManagerPrivate
{
public:
    CServiceManagerPrivate();
    ~CServiceManagerPrivate();

    // Held for the duration of one operation: answers 1 before start-up and
    // the forced code of a failure injected for the operation.
    // The lifecycle lock held for reading; null takes nothing. While it is
    // held or waited for, the thread counts in lifeUsers, so that the
    // instance is not deleted under a thread that began a call before the
    // service was stopped.
    class LifeReadLock
    {
    public:
        explicit LifeReadLock(CServiceManagerPrivate* d);
        ~LifeReadLock();
        LifeReadLock(const LifeReadLock&) = delete;
        LifeReadLock& operator=(const LifeReadLock&) = delete;

    private:
        CServiceManagerPrivate* m_d;
    };

    class Call
    {
    public:
        Call(CServiceManagerPrivate& d, const char* operation);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        int rc = 0;
        bool outermost = false;   // not the service's own call inside another

    private:
        LifeReadLock m_lock;
    };

    // Publishes a notice to its group and the groups that share its code.
    void Emit(int code, tagEventGroup group, qint64 p1 = 0, qint64 p2 = 0, qint64 p3 = 0);
    // Code 49 (windows of a wall added 0, deleted 1, changed 2) with the
    // window ids; nothing for an empty list. The id list lives until the
    // notice has been delivered.
    void EmitWnds(WALL_ID wallId, const std::list<int>& wndIds, int kind);
    // A notice whose lParam1 lists items of one wall (CEventRes: lId the
    // item, lWallId the wall) and whose lParam2 is the kind; nothing for an
    // empty list. The list lives until the notice has been delivered.
    void EmitItems(int code, WALL_ID wallId, const std::list<qint64>& ids, int kind);
    // Code 47 (the wall's current scene changed, kind 2) with the wall in
    // one CEventRes (lId and lWallId).
    void EmitCurScene(WALL_ID wallId);

    // Changes a device's online state: code 0 (device, state), 33 and 34 in
    // group 0 when it changed.
    int SetDeviceStatus(DEV_ID devId, int status);
    // Re-reads device states on the library thread (DevRefreshAll).
    void RefreshDevices();

    // The running instance's private part, or null.
    static CServiceManagerPrivate* Current();

    QReadWriteLock lifecycle;
    // Threads holding or waiting for lifecycle through LifeReadLock.
    std::atomic<int> lifeUsers{0};
    std::atomic<bool> started{false};
    // The clock second up to which the walls' timed display switching has
    // been carried out; 0 until the first step after start-up.
    N_TIME_T powerPlanChecked = 0;
    // The demo's plate records are brought up to the present by the first
    // use of the plate records after a start (FillVehicleDemo).
    std::atomic<bool> vehicleDemoPending{false};
    // The clock at the start: what the demo fills after it, offline
    // cameras did not see.
    std::atomic<qint64> startedAt{0};
    QMutex vehicleDemoMutex;
    // The people-counting history a first start left to be written.
    std::thread countingFill;
    std::atomic<bool> countingFillStop{false};
    std::atomic<bool> countingFilling{false};
    std::unique_ptr<CStore> store;
    CEventBus<CEventBean> bus;

    QMutex statusMutex;
    std::map<DEV_ID, int> knownStatus;

    CSession session;

    // Organisations, devices and channels for the tree queries.
    CTreeCache treeCache;
    // What the session's role sees (SvcRights::SessionScope).
    SvcRights::ScopeCache scopeCache;

    // The window-code display of each wall, as its decoder holds it while
    // the service runs (DevSetOsdContentInfo with a wall id).
    QMutex wndCodeMutex;
    std::map<WALL_ID, tagOsdContent> wndCodes;

    // The cloud account logged in on the device management page ('' none).
    QMutex myCloudMutex;
    QString myCloudUser;

    // The background searches of the logins (behaviour, people counting).
    CAsyncSearches searches;
};

namespace svc_test {
// Runs fn on the running service with its store under the lifecycle lock;
// 1 before start-up.
int WithRunning(const std::function<int(CServiceManagerPrivate&)>& fn);
} // namespace svc_test

// A window id from a 64-bit id: window ids are int, so a wider id (or one
// below 1) names no window and gives 0.
inline int WndIdOf(qint64 id)
{
    return id > 0 && id <= 0x7fffffff ? static_cast<int>(id) : 0;
}

// Logs a refused (level 3 for code 2) or failed (level 4) operation under
// the source file name, as "<operation> <subject> failed: <code>" (subject
// names what it acted on; may be empty), and passes its code on.
int LogOperationResult(int rc, const char* source, int line, const char* operation,
                       const QString& subject = QString());

// Opens a web address through the platform's browser (the test seam's opener
// when one is set); false when nothing opened it.
bool SvcOpenUrl(const QUrl& url);

// LogOperationResult for an operation on one wall sub-window.
int LogSubWndResult(int rc, const char* source, int line, const char* operation, WALL_ID wallId, int wndId,
                    int subWnd);

// Opens an operation of CServiceManager (its d holds the inside) and returns
// the call's code when the operation may not run.
#define SVC_CALL(name)                           \
    CServiceManagerPrivate::Call call(*d, name); \
    if (call.rc)                                 \
        return call.rc

// Every item of a batch carries the refusal of a right.
inline int RefusedItems(int rc, std::list<CBatchTaskResult>& items)
{
    if (rc == SVC_ERR_NO_PERMISSION) {
        for (CBatchTaskResult& item : items)
            item.nResult = rc;
    }
    return rc;
}

// SVC_CALL for a batch operation over items.
#define SVC_CALL_ITEMS(name, items)                  \
    CServiceManagerPrivate::Call call(*d, name);     \
    if (call.rc)                                     \
        return RefusedItems(call.rc, items)
