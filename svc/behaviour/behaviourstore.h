#pragma once
// The stored alarms a behaviour search reads: one alarm type on a set of
// channels in a time range (both ends included), in time order.

#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <list>

class CStore;

struct CBehaviourFilter
{
    int nType = 0;
    QList<qint64> lstChnId;
    N_TIME_T nFrom = 0;
    N_TIME_T nTo = 0;
};

// One alarm found, with its time in seconds.
struct CBehaviourHit
{
    CAlarmBean alarm;
    N_TIME_T time = 0;
};

namespace BehaviourStore {

enum
{
    kMaxChannels = 512
};

int Count(CStore& store, const CBehaviourFilter& filter, int& total);
// The alarms count from start, with source, time text and picture flag.
int Page(CStore& store, const CBehaviourFilter& filter, quint32 start, quint32 count, std::list<CBehaviourHit>& page);

} // namespace BehaviourStore
