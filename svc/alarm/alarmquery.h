#pragma once
// The alarm search conditions: each criterion of a CAlarmQueryCond is read
// against a table of keys and operators and becomes a bound SQL clause on
// the alarms table. Values are parsed, never pasted into the statement.
//
// Keys: 0 the server's own alarms ("1") or the others ("0"), operator 0;
// 5 alarm time in seconds, operators 3 (from), 4 and 7 (to); 6 alarm type,
// 8 level, 14 sub-type, operators 0 (one number) and 9 (comma list);
// 7 source name and 10 acknowledging user, operators 0 (equal) and 5
// (contains); 9 acknowledged state "0" or "1", operator 0.

#include "svc/core/beans_core.h"

#include <QString>
#include <QVariantList>

struct CAlarmFilter
{
    QString strWhere;       // "" or " WHERE ..." with ? placeholders
    QVariantList lstValues; // bound in order
};

namespace AlarmQuery {

enum
{
    kMaxListItems = 512,
    kMaxTextBytes = 256,
    kMaxPageSize = 5000
};

// 0 with the filter; 2 for an unknown key or operator, a value that is not
// what the key takes, a list or text too long.
int Parse(const CAlarmQueryCond& cond, CAlarmFilter& filter);

} // namespace AlarmQuery
