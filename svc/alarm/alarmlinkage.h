#pragma once
// What a raised alarm does by the linkage stored for its source: the linked
// cameras it shows live and the alarm outputs it triggers.

#include "svc/alarm/beans_alarm.h"

#include <list>
#include <string>

class CServiceManagerPrivate;

namespace AlarmLinkage {

// Whether a camera keeps its own linkage of the type: every camera alarm,
// not the device alarms (1..35) nor the alarm inputs (601, 602), which the
// device keeps (an input by its name).
bool PerCamera(int alarmType);
// The id a linkage of the type set for the element (a device, a camera or
// another channel) is kept under: a camera itself for PerCamera types,
// else its device.
qint64 LinkIdOf(int alarmType, qint64 elementId);

// The linkage key of an alarm source: the camera itself (PerCamera), else
// the source's device and, for an alarm input, the input's name.
void KeyOf(CServiceManagerPrivate& d, int alarmType, qint64 sourceId, DEV_ID& linkId, std::string& input);

// When a linkage is stored for the alarm's source and type, triggers its
// alarm outputs (group 0 code 39 for each that changes), fills lstLive with
// its live actions and answers true; false (and nothing done) otherwise.
bool Apply(CServiceManagerPrivate& d, int alarmType, qint64 sourceId, std::list<CLinkLiveBean>& lstLive);

} // namespace AlarmLinkage
