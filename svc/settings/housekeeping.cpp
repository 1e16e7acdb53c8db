// What records 7 and 10 make the service do on its clock: drop operation-log
// records and alarms older than their retention (at start, then once a
// day), and synchronise the online devices' time at each interval while
// automatic time sync is on (one operation-log line per run).

#include "settingsrecords.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/settings/settings_testseam.h"

#include <QDateTime>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const int kLogTimeSyncCode = 251;
const N_TIME_T kDay = 86400;

struct State
{
    QMutex mutex;
    const void* store = nullptr;    // the store the times below belong to
    N_TIME_T lastRetention = 0;
    N_TIME_T lastSync = 0;
};

State& state()
{
    static State s;
    return s;
}

// Days kept for a retention code; 0 for "Permanent" (the count limits only).
int retentionDays(int code)
{
    switch (code) {
    case 0: return 10;
    case 1: return 30;
    case 2: return 60;
    default: return 0;
    }
}

void housekeepingLog(int level, int line, const QString& text)
{
    CServiceManager::SysLog(0, nullptr, level, "housekeeping", line, text);
}

void applyRetention(CServiceManagerPrivate& d, N_TIME_T now)
{
    CLogParam rec;
    if (CSettingsRecords::Get(d.store.get(), SYSCFG_LOG, &rec, &typeid(CLogParam)) != SVC_OK)
        return;
    QSqlDatabase db = d.store->Connection();
    if (const int days = retentionDays(rec.nOpLogRetention)) {
        const QString cutoff = QDateTime::fromSecsSinceEpoch(now - days * kDay, Qt::UTC)
                                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM op_log WHERE log_time < ?"));
        q.addBindValue(cutoff);
        if (!q.exec())
            housekeepingLog(4, __LINE__, QStringLiteral("Removing old operation-log records failed"));
        else if (q.numRowsAffected() > 0)
            d.Emit(EVENT_OPERATION_LOG_PURGED, EVENT_GROUP_OPERATION_LOG, q.numRowsAffected());
    }
    if (const int days = retentionDays(rec.nAlarmLogRetention)) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM alarms WHERE alarm_time < ?"));
        q.addBindValue(static_cast<qint64>(now - days * kDay));
        if (!q.exec())
            housekeepingLog(4, __LINE__, QStringLiteral("Removing old alarms failed"));
    }
}

int syncDeviceTimes(CServiceManagerPrivate& d)
{
    QSqlQuery q(d.store->Connection());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM devices WHERE status = 1")) || !q.next())
        return -1;
    const int count = q.value(0).toInt();
    // Under the session's user, whose log views show it.
    OpLog::Write(d, SVC_OK, kLogTimeSyncCode, QString::number(count));
    return count;
}

} // namespace

// One step on the service's clock; run each second while the service runs.
void SettingsHousekeepingStep(CServiceManagerPrivate& d)
{
    if (!d.store)
        return;
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const N_TIME_T now = CSvcConfig::Instance().Now();
    if (s.store != d.store.get()) {
        s.store = d.store.get();
        s.lastRetention = 0;
        s.lastSync = now;
    }
    if (s.lastRetention == 0 || now - s.lastRetention >= kDay || now < s.lastRetention) {
        s.lastRetention = now;
        applyRetention(d, now);
    }
    CServiceParam svc;
    if (CSettingsRecords::Get(d.store.get(), SYSCFG_SERVICE, &svc, &typeid(CServiceParam)) != SVC_OK
        || svc.bAutoTimeSync != 1 || svc.nSyncInterval <= 0) {
        s.lastSync = now;
        return;
    }
    if (now - s.lastSync >= static_cast<N_TIME_T>(svc.nSyncInterval) * 60 || now < s.lastSync) {
        s.lastSync = now;
        syncDeviceTimes(d);
    }
}

namespace svc_test {

int StepSettingsHousekeeping()
{
    return WithRunning([](CServiceManagerPrivate& d) {
        SettingsHousekeepingStep(d);
        return int(SVC_OK);
    });
}

} // namespace svc_test
