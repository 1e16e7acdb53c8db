#pragma once
// The behaviour alarms a site seeds: for each analysing camera, alarms of
// types 904 and 905 with pictures over the days before the seeding.

#include "svc/core/beans_core.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace BehaviourSeed {

struct Camera
{
    CHN_ID lChnId = 0;
    QString strName;
};

// perDay alarms of each type a day and camera over the days days before
// now, at spread times; false with the driver's error.
bool InsertHistory(QSqlDatabase& db, const std::vector<Camera>& cameras, int days, int perDay, N_TIME_T now,
                   QString& error);

// Whether a site seeds its behaviour history: always in the program; while
// a test has pointed the service at a site file only after SetInTests(true).
bool Wanted();
void SetInTests(bool on);

} // namespace BehaviourSeed
