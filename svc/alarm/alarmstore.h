#pragma once
// The alarm records of the store (table alarms): each raised alarm is
// written once and acknowledged later by a user with remarks. Every source
// name written is kept in alarm_source_names for the name searches.

#include "svc/alarm/beans_alarm.h"

#include <QString>
#include <list>
#include <string>
#include <vector>

class CStore;
struct CAlarmFilter;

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

    // The alarms matching the filter: their number, and the window of
    // count records from start, newest first (ties by id, newest first).
    // A window that starts where one of the last windows of the same filter
    // ended continues from that window's last record; any write to the
    // alarms forgets where windows ended.
    static int Count(CStore& store, const CAlarmFilter& filter, unsigned int& total);
    static int Page(CStore& store, const CAlarmFilter& filter, quint32 start, quint32 count,
                    std::list<CAlarmBean>& page);

    // Writes every alarm in one transaction (times in seconds, one per
    // alarm), then applies the retention limit once.
    static int AddMany(CStore& store, const std::vector<CAlarmBean>& alarms, const std::vector<N_TIME_T>& times);

    // The store keeps at most this many alarms; the oldest go first.
    static void SetRetention(qint64 maxAlarms);
    static qint64 Retention();
    static const qint64 kDefaultRetention = 2000000;

private:
    static void ForgetWindows();
};
