#pragma once
// Seams into the cloud domain for tests and benchmarks only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Cloud: what GetNatType answers (result, NAT type) and how long the probe
// takes (a negative delay restores the default 600 ms); the installer paths
// GetVMSVersionInfo reports (default empty); the online state of a cloud
// device in every account (group 0 code 2 when it changed; 8 for an unknown
// device, 1 before start-up).
void SetNatTypeAnswer(int result, int type, int delayMs);
void SetVmsVersionInfo(const std::string& path32, const std::string& path64);
int SetCloudDeviceStatus(const std::string& devId, int status);

// Cloud devices of the device management page: the delays of MyCloudRefresh
// and of a restart's return online (ms); count devices of owner ('' = not
// yet added register codes), managed or not. 1 before start-up.
void SetMyCloudDelays(int refreshMs, int rebootMs);
int SeedMyCloudDevices(const std::string& owner, int count, int managed);

} // namespace svc_test
