#pragma once
// The library's alarm type tables: the type codes of each type group, the
// sub-types of alarm control panels and door access, which types name a
// device as their source and which report the end of a condition.

#include <QtGlobal>
#include <list>
#include <string>

namespace AlarmTypes {

// The type codes of a group (5000..5008) in display order; empty for
// another group. Groups 5005 and 5006 list sub-type codes.
std::list<qint64> GroupTypes(int group);
// True for the codes of the door access family, 100400..100999; every
// other sub-type code is an alarm control panel's.
bool IsDoorSubType(qint64 code);
// True when the type is one the library raises or stores.
bool IsKnownType(int type);
// Non-zero when the source of an alarm of this type is a device: the
// device-level types (1..35) and any source id without a channel number.
int IsDeviceAlarm(int type, qint64 sourceId);
// Non-zero for the types that report the end of a condition.
int IsRecoverAlarm(int type);
// Every sub-type code, ascending.
std::list<qint64> SubTypes();
// 0 and the UTF-8 name of a sub-type; 8 for an unknown code.
int SubTypeName(qint64 code, std::string& name);

} // namespace AlarmTypes
