#pragma once
// Seams into the device domain for tests and benchmarks only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Device management: the time a newly added encoder takes to connect
// (0: at once, within DevAddElement; -1 restores the default), and the
// opener of device web pages (null restores the platform's browser).
void SetDevConnectDelay(int ms);
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

// Device discovery: how a search waits for the answers of the simulated
// network (called with each gap in ms until the probe's window is over);
// null restores the real sleep.
void SetDiscoveryWait(std::function<void(int ms)> wait);

} // namespace svc_test
