#include "behaviourseed.h"

#include "svc/alarm/beans_alarm.h"
#include "svc/core/queryrun.h"
#include "svc/core/svcconfig.h"

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <random>

namespace BehaviourSeed {

namespace {
std::atomic<bool> g_inTests{false};
} // namespace

bool Wanted()
{
    return g_inTests.load() || CSvcConfig::Instance().SiteOverride().isEmpty();
}

void SetInTests(bool on)
{
    g_inTests.store(on);
}

bool InsertHistory(QSqlDatabase& db, const std::vector<Camera>& cameras, int days, int perDay, N_TIME_T now,
                   QString& error)
{
    if (cameras.empty() || days <= 0 || perDay <= 0)
        return true;
    QSqlQuery alarm(db), name(db);
    if (!alarm.prepare(QStringLiteral("INSERT INTO alarms (alarm_type, sub_type, level, source_id, chn_id, alarm_time,"
                                      " source_name, has_picture) VALUES (?, 0, ?, ?, ?, ?, ?, 1)"))
        || !name.prepare(QStringLiteral("INSERT OR IGNORE INTO alarm_source_names (name) VALUES (?)"))) {
        error = alarm.lastError().text();
        return false;
    }
    std::mt19937 random(20261219u);
    const int types[] = {ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE};
    const N_TIME_T from = now - static_cast<N_TIME_T>(days) * 86400;
    const int spacing = 86400 / perDay;
    for (const Camera& cam : cameras) {
        if (!RunWithValues(name, {cam.strName}, error))
            return false;
        for (int type : types) {
            for (N_TIME_T slot = from; slot + spacing <= now; slot += spacing) {
                const N_TIME_T t = slot + static_cast<N_TIME_T>(random() % static_cast<unsigned>(spacing));
                if (!RunWithValues(alarm, {type, static_cast<int>(random() % 5), cam.lChnId, cam.lChnId, t,
                                           cam.strName},
                                   error))
                    return false;
            }
        }
    }
    return true;
}

} // namespace BehaviourSeed
