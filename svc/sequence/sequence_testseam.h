#pragma once
// Seams into the sequence domain for tests and benchmarks only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// View plans: switches the live pages whose running plan is due another
// view at the clock's present time, as the library does each second.
int StepViewPlans();

} // namespace svc_test
