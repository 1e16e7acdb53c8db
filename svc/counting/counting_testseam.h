#pragma once
// Seams into the counting domain for tests and benchmarks only.

#include "svc/core/beans_core.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Whether a site file's counting channels get their history of days days
// (0: the default of 90) of per-minute counts while a test has pointed the
// service at a site file (off by default). The days also bound how far back
// a search adds the counts of minutes that passed.
void SeedCountingHistory(bool on, int days = 0);

// Whether the history a first start seeded is still being written behind it.
bool CountingHistoryFilling();

// Marks the channels as counting and writes their per-minute counts of
// from..to (whole minutes) in one transaction: 0, 1 before start-up, 2 for
// to < from.
int StoreCounts(const std::list<qint64>& chnIds, N_TIME_T from, N_TIME_T to);

} // namespace svc_test
