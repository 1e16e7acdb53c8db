#pragma once
// Operation-log lines of the installation's groups: channel groups and KVM
// groups are changes of the installation and each leaves a line with the
// names used; the user's own favourite folders leave none.

#include <QSet>
#include <QString>

#include <list>

class CServiceManagerPrivate;

namespace GroupLog {

// Whether an organisation type has log lines.
bool LoggedType(int orgType);
// The type of a stored organisation, -1 when it cannot be read.
int TypeOf(CServiceManagerPrivate& d, qint64 orgId);
// The stored name of an organisation, else its id.
QString NameOf(CServiceManagerPrivate& d, qint64 orgId);
// The names of channels (or, for a KVM group, walls), comma-separated.
QString MemberNames(CServiceManagerPrivate& d, int orgType, const QSet<qint64>& ids);
// Writes the line of the operation's row in the rights table when the type
// is logged; returns rc.
int Write(CServiceManagerPrivate& d, const char* op, int orgType, int rc, const QString& param1,
          const QString& param2 = QString());

} // namespace GroupLog
