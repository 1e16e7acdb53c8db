#pragma once
// Seams into the access domain for tests and benchmarks only.

#include "svc/core/beans_core.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Door access control: renames a department (group 0 code 35 follows; 2
// for a name with ",").
int SetDepartmentName(qint64 deptId, const QString& name);

// Replaces every passage with these, in order: personNo names a person of
// the store (empty: unidentified).
struct AcsPassage
{
    N_TIME_T time = 0;
    CHN_ID door = 0;
    int direction = 0;
    QString personNo;
};
int SetAcsPassages(const std::list<AcsPassage>& passages);

// Replaces persons and passages with count generated passages of persons
// generated employees over the days before now (for benchmarks).
int GenerateAcsPassages(int persons, int count, int days, N_TIME_T now, quint32 seed = 1);

// The next row of an access table ("acs_blacklist", "acs_groups") gets
// an id above lastId (ids beyond 32 bits); 2 for another table.
int SetAcsLastId(const QString& table, qint64 lastId);

// Gives the person of number personNo the id newId (its passages follow);
// later persons get ids above the highest. 8 without such a person.
int SetAcsPersonId(const QString& personNo, qint64 newId);

// Renames the person of number personNo (passages keep their name); 8
// without such a person.
int SetAcsPersonName(const QString& personNo, const QString& name);

// The portraits asked of AcsPhotos::Portrait in this process (drawn or
// kept), or of those the ones asked on the application's thread.
int AcsPortraitsAsked(bool onAppThread = false);

} // namespace svc_test
