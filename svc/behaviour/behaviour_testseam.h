#pragma once
// Seams into the behaviour domain for tests and benchmarks only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Whether a site file's "vcaHistory" is seeded while a test has pointed
// the service at a site file (off by default: tests count their alarms).
void SeedVcaHistory(bool on);

} // namespace svc_test
