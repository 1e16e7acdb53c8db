#pragma once
// Seams into the session domain for tests and benchmarks only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// The service's table of operations (svc/session/optable.h): right -1
// (own) and -2 (open) ask none; join 0 alone, 1 or second, 2 and second, 3
// any from right to second; byArgs: the operation picks the right from its
// arguments.
struct OperationRow
{
    QString op;
    int right = -1;
    int second = -1;
    int join = 0;
    int logCode = -1;
    bool byArgs = false;
    QString why;    // why an open or own read asks no right
};
QList<OperationRow> OperationRows();

// A digest of every stored table but the operation log: equal digests mean
// nothing was changed. Empty before start-up.
QByteArray StoreFingerprint();

} // namespace svc_test
