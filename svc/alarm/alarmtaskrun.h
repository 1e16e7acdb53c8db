#pragma once
// Alarm-to-wall tasks running on their walls. An alarm whose plan rules
// name tasks puts each task on its wall for the rule's play time: the
// wall's windows are kept aside, the task's windows open with their cameras
// playing and the alarm text shows as a temporary text LED of the wall
// (kept in memory only, listed with the wall's LEDs while it plays);
// when the time is over the kept windows come back. Another alarm during
// the play time extends it (a different task of the same wall takes over,
// the windows kept aside stay those from before the first task).

#include "svc/alarm/beans_alarm.h"
#include "svc/wall/beans_wall.h"

#include <QString>

#include <list>

class CServiceManagerPrivate;

namespace AlarmTaskRun {

// The alarm text with ${0} the alarm source, ${1} the alarm time, ${2}
// the alarm type.
QString Expand(const QString& text, const QString& source, const QString& time, const QString& type);

// The tasks of the alarm's matching rules, started or extended.
void Apply(CServiceManagerPrivate& d, const CAlarmBean& alarm, N_TIME_T now,
           const std::list<CLinkWallBean>& lstWall);

// Restores the walls whose play time is over (all of them with force).
void Step(CServiceManagerPrivate& d, N_TIME_T now, bool force = false);

// The alarm text banner of the task playing on the wall (bAlarmText 1).
bool Banner(WALL_ID wallId, CVideoWallLEDBean& led);

// The wall a task is shown on now, or 0.
qint64 RunningTask(WALL_ID wallId);

} // namespace AlarmTaskRun
