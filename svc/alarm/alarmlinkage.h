#pragma once
// What a raised alarm does by the linkage stored for its source: the linked
// cameras it shows live and the alarm outputs it triggers.

#include "svc/beans.h"

#include <list>
#include <string>

class CServiceManagerPrivate;

namespace AlarmLinkage {

// The linkage key of an alarm source: the source's device and, for an
// alarm input, the input's name.
void KeyOf(CServiceManagerPrivate& d, int alarmType, qint64 sourceId, DEV_ID& linkId, std::string& input);

// When a linkage is stored for the alarm's source and type, triggers its
// alarm outputs (group 0 code 39 for each that changes), fills lstLive with
// its live actions and answers true; false (and nothing done) otherwise.
bool Apply(CServiceManagerPrivate& d, int alarmType, qint64 sourceId, std::list<CLinkLiveBean>& lstLive);

} // namespace AlarmLinkage
