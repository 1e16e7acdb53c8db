#pragma once
// Operation-log lines of the installation's groups: channel groups and KVM
// groups are changes of the installation and each leaves a line with the
// names used; the user's own favourite folders leave none.

#include <QSet>
#include <QString>

#include <list>

class CServiceManagerPrivate;

namespace GroupLog {

enum Code {
    kAdd = 6,           // "add group(%1)"
    kModify = 7,        // "modify group(%1)"
    kDelete = 8,        // "delete group(%1)"
    kAddMembers = 158,  // "add channels(%1) to group(%2)"
    kRemoveMembers = 159, // "remove channels(%1) from group(%2)"
};

// Whether an organisation type has log lines.
bool LoggedType(int orgType);
// The type of a stored organisation, -1 when it cannot be read.
int TypeOf(CServiceManagerPrivate& d, qint64 orgId);
// The stored name of an organisation, else its id.
QString NameOf(CServiceManagerPrivate& d, qint64 orgId);
// The names of channels (or, for a KVM group, walls), comma-separated.
QString MemberNames(CServiceManagerPrivate& d, int orgType, const QSet<qint64>& ids);
// Writes the line when the type is logged; returns rc.
int Write(CServiceManagerPrivate& d, int orgType, int rc, int code, const QString& param1,
          const QString& param2 = QString());

} // namespace GroupLog
