#pragma once
// Seams into the oplog domain for tests and benchmarks only.

#include "svc/oplog/beans_oplog.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Operation log: the number of records kept (a value below 1 restores
// the default, 2,000,000); records appended in one go as the service writes
// them (group 27 code 31 when old ones went). 1 before start-up.
void SetOperationLogLimit(qint64 limit);
int AddOperationLogs(const std::list<CLogBean>& records, const QString& devName = QString());

} // namespace svc_test
