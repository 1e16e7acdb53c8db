#pragma once
// What the enabled alarm plans do when an alarm arrives: the rules of the
// alarm's source and type in plans whose time template covers the alarm's
// time give their live channels, turn their PTZ cameras to the presets,
// trigger their alarm outputs and, with the plan's sound on, add the plan's
// content text with its expressions filled in.

#include "svc/alarm/beans_alarm.h"
#include "svc/recplan/beans_recplan.h"

#include <QString>

#include <list>
#include <string>

class CServiceManagerPrivate;
class QDateTime;

namespace AlarmPlanRun {

constexpr int kMaxRules = 128;
constexpr int kMaxActsPerRule = 16;
constexpr int kMaxActsPerPlan = 256;

// The values of the content's expressions ${0}..${4}.
struct Values
{
    QString org, device, source, time, type;
};

// text with ${0}..${4} replaced by the values; anything else stays as it is.
QString Expand(const QString& text, const Values& values);

// A readable summary of a week's periods ("Mon-Fri 08:00-18:00").
QString WeekSummary(const CPlanBean& plan);

// Whether the schedule covers the local time.
bool Covers(const CPlanBean& plan, const QDateTime& local);

// Applies the plans to a stored alarm: appends the live channels not
// listed yet and the content texts of plans with their sound on; true when
// a plan matched.
bool Apply(CServiceManagerPrivate& d, const CAlarmBean& alarm, qint64 now, std::list<CLinkLiveBean>& lstLive,
           std::list<std::string>& lstText);

// The alarm-to-wall actions of the rules Apply would use (those of
// plans whose template covers the time), in plan order.
std::list<CLinkWallBean> WallActions(CServiceManagerPrivate& d, const CAlarmBean& alarm, qint64 now);

} // namespace AlarmPlanRun
