#pragma once
// What the alarms tell the maps: a new alarm of a source, acknowledged
// alarms. Spots of the source report group 9 code 58 (lParam1 the map
// holding the spot, lParam2 the spot). Called inside an operation's call.

#include <QtGlobal>
#include <list>

class CServiceManagerPrivate;

namespace EmapAlarms {

// time: the alarm's, in seconds.
void Raised(CServiceManagerPrivate& d, qint64 alarmId, qint64 sourceId, qint64 time);
void Checked(CServiceManagerPrivate& d, const std::list<qint64>& alarmIds);
// Forgets the maps held in memory (service start and stop).
void Reset();

} // namespace EmapAlarms
