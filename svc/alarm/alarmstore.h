#pragma once
// The alarm records of the store (table alarms): each raised alarm is
// written once and acknowledged later by a user with remarks.

#include "svc/beans.h"

#include <list>
#include <string>

class CStore;

class CAlarmStore
{
public:
    // Writes the alarm (lAlarmId is set from the store); time in seconds.
    static int Add(CStore& store, CAlarmBean& alarm, N_TIME_T time);
    static int Get(CStore& store, qint64 alarmId, CAlarmBean& alarm);
    // The newest alarm of the source and type at that time; 8 when none.
    static int Find(CStore& store, qint64 sourceId, N_TIME_T time, int type, CAlarmBean& alarm);
    // Acknowledges every listed alarm by the user with the remarks, all or
    // nothing: 2 for an empty list, 8 when an id is unknown.
    static int Check(CStore& store, const std::list<qint64>& ids, const std::string& user, N_TIME_T time,
                     const std::string& remarks);
};
