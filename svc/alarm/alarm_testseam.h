#pragma once
// Seams into the alarm domain for tests and benchmarks only.

#include "svc/alarm/beans_alarm.h"
#include "svc/core/beans_core.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Alarm-to-wall tasks: restores the walls whose task play time is over at
// the clock's present time, as the library does each second (0, 1 before
// start-up); the task a wall shows now, 0 for none.
int StepAlarmTasks();
qint64 AlarmTaskOnWall(WALL_ID wallId);

// Alarms: one alarm raised as the generator raises them, from a given
// source (a channel id, or a device id for device-level types). With no
// live links given, the source's rule links the source channel (30 s) and,
// for an alarm input or a device, the device's first camera; with no voice
// texts, the rule's one template. Delivered to the AlarmAttachEvent
// observers, to group 4 code 42 when live video is linked and to group 5
// code 43 when a sound is linked. 0 with the new id, 1 before start-up, 2
// for an unknown type or a level outside 0..4, 8 for an unknown source.
struct AlarmSpec
{
    int nAlarmType = ALARM_TYPE_MOTION_START;
    int nSubType = 0;
    int nLevel = 0;
    qint64 lSourceId = 0;
    bool bLinkLive = true;
    bool bLinkSound = true;
    std::list<CLinkLiveBean> lstLive;       // empty: the source's rule
    std::list<std::string> lstVoiceText;    // empty: the source's rule
};
int FireAlarm(const AlarmSpec& spec, qint64* pAlarmId = nullptr);

// One alarm of the generator's own choice (source, type, level).
int FireRandomAlarm(qint64* pAlarmId = nullptr);

// The generator's rate in alarms per minute (0 off). A negative value
// restores the default: the site file's "alarmsPerMinute", but off while
// a test has pointed the service at a site file (SetSiteFile).
void SetAlarmRate(double perMinute);
double AlarmRate();

// Writes count alarms of the demo cameras (types, levels and cameras drawn
// from the seed) straight into the store in one transaction, their times
// spread evenly from..to; no observer hears of them. 0, 1 before start-up,
// 2 for a negative count or to < from.
// With behaviourShare >= 0 that share of the alarms are of types 904 and
// 905 on the analysing cameras (none without such cameras) and the others
// of the remaining types on any camera.
int StoreAlarms(int count, N_TIME_T from, N_TIME_T to, unsigned int seed = 1, double behaviourShare = -1);

// The most alarms the store keeps (the oldest go first); 0 or less
// restores the default of 2,000,000.
void SetAlarmRetention(qint64 maxAlarms);

} // namespace svc_test
