#pragma once
// Seams into the settings domain for tests and benchmarks only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Log retention and device time sync as the library runs them each second
// on its clock (0; 1 before start-up).
int StepSettingsHousekeeping();

} // namespace svc_test
