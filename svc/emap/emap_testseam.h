#pragma once
// Seams into the emap domain for tests and benchmarks only.

#include "svc/emap/beans_emap.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Replaces the e-map settings record and reports notice 62.
int SetEmapConfig(const CEmapConfigBean& config);

} // namespace svc_test
